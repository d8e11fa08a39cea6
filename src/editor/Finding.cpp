/*
 * Turns a finding into the line a report prints: the root, the file joined to it by QDir, ":LINE"
 * only when the line is positive, then the severity name and the message.
 */
#include "editor/Finding.h"

#include "base/NumberText.h"

#include <QDir>

namespace corvane {

QString SeverityName(Finding::Severity severity) {
    return severity == Finding::Severity::Error ? QStringLiteral("error")
                                                : QStringLiteral("warning");
}

QString FindingText(const Finding& finding, const QString& root) {
    QString where = root;
    // An empty root leaves the file name alone, with no leading separator; an empty file name
    // leaves just the root.
    if (!finding.file.isEmpty())
        where = root.isEmpty() ? finding.file : QDir(root).filePath(finding.file);
    if (finding.line > 0)
        where += u':' + NumberText(finding.line);
    return where + u": " + SeverityName(finding.severity) + u": " + finding.message;
}

} // namespace corvane
