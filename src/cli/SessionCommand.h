#pragma once

// Stub: replaced by the real command.
#include <QTextStream>

namespace corvane {
class ThisApp;
class SessionCommand {
public:
    int run(ThisApp& app, QTextStream& in, QTextStream& out, QTextStream& err);
};
} // namespace corvane
