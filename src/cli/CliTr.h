#pragma once

#include <QCoreApplication>

namespace corvane {

// The translation context of the command line's texts outside a class,
// "CorvaneCli": every file of corvane-cli names it through this one struct,
// so that lupdate files each text under the context the program asks for.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(CorvaneCli)
};

} // namespace corvane
