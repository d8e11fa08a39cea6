/*
 * Formats load problems as one "file:line: what" line each, leaving out the line when it is 0.
 * Problems beyond maxLines are counted in one closing line.
 */
#include "base/LoadProblem.h"

#include "base/NumberText.h"

namespace corvane {

QString DescribeLoadProblems(const LoadProblems& problems, qsizetype maxLines) {
    QStringList lines;
    // A negative maxLines counts as 0, so only the count line is written; 23 problems at 20 leave
    // "... and 3 more problems".
    const qsizetype shown = std::min(problems.size(), std::max<qsizetype>(maxLines, 0));
    for (qsizetype i = 0; i < shown; ++i) {
        const LoadProblem& p = problems[i];
        QString where = p.file;
        if (p.line > 0)
            where += u':' + NumberText(p.line);
        lines << where + u": " + p.what;
    }
    const qsizetype rest = problems.size() - shown;
    if (rest == 1)
        lines << QStringLiteral("... and 1 more problem");
    else if (rest > 1)
        lines << u"... and " + NumberText(rest) + u" more problems";
    return lines.join(u'\n');
}

} // namespace corvane
