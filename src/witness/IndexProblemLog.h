#pragma once

#include "base/LoadProblem.h"
#include "base/NumberText.h"

#include <QDir>

namespace corvane {

// Collects the faults met while loading one witness file or folder. A
// damaged file could otherwise fill the start-up report with one line per
// record; past MaxListedLines the rest are only counted.
class IndexProblemLog {
public:
    static constexpr qsizetype MaxListedLines = 100;

    IndexProblemLog(LoadProblems* problems, const QString& path)
        : problems_(problems), path_(QDir::toNativeSeparators(path)) {}
    IndexProblemLog(const IndexProblemLog&) = delete;
    IndexProblemLog& operator=(const IndexProblemLog&) = delete;

    void add(qint64 line, const QString& what) {
        if (problems_)
            problems_->append({path_, line, what});
    }

    void addLine(qint64 line, const QString& what) {
        if (listed_ < MaxListedLines) {
            add(line, what);
            ++listed_;
        } else {
            ++unlisted_;
        }
    }

    ~IndexProblemLog() {
        if (unlisted_ > 0)
            add(0, NumberText(unlisted_) + u" more lines with fewer than two fields skipped");
    }

private:
    LoadProblems* problems_;
    QString path_;
    qsizetype listed_ = 0;
    qint64 unlisted_ = 0;
};

} // namespace corvane
