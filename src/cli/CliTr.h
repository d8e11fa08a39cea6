#pragma once

#include <QCoreApplication>

namespace corvane {

// The translation context "CorvaneCli" of the command line's texts outside a
// class: one struct for every file that uses it, so that lupdate files each
// text under the context the program asks for.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(CorvaneCli)
};

} // namespace corvane
