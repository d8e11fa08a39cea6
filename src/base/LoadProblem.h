#pragma once

#include <QList>
#include <QString>
#include <functional>

namespace corvane {

// A fault found while loading the data set that does not stop the program: a
// missing witness folder or index file, an index line with too few fields.
// Start-up collects them so the window can show them together in one message
// and the command line can print them.
struct LoadProblem {
    QString file;    // native path of the file (or folder) concerned
    qint64 line = 0; // 1-based line number; 0 when the problem is the whole file
    QString what;    // English sentence, e.g. "missing index file"

    friend bool operator==(const LoadProblem&, const LoadProblem&) = default;
};

using LoadProblems = QList<LoadProblem>;

// One text for all problems: one line each, "file:line: what", cut after
// maxLines with "... and N more problems".
[[nodiscard]] QString DescribeLoadProblems(const LoadProblems& problems, qsizetype maxLines = 20);

// Shows a message to the user and waits until it is dismissed (a modal box in
// the window, a line on stderr for the command line, a recorder in tests).
using MessageSink = std::function<void(const QString& message)>;

} // namespace corvane
