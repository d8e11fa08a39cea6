#pragma once

#include <QList>
#include <QString>

namespace corvane {

// One inconsistency the checker found in a data set. An error is something a
// reader of the data will meet as a wrong or missing answer; a warning is data
// that is unusual but still gives the right answers. The file is named
// relative to the data folder ("Manuscripts/P/LV.txt"), with "/" separators,
// so reports read the same for a folder and for an archive.
struct Finding {
    enum class Severity { Warning, Error };

    QString file;    // relative to the data folder; "" for the folder itself
    qint64 line = 0; // 1-based; 0 when the finding concerns the whole file
    Severity severity = Severity::Error;
    QString message;

    friend bool operator==(const Finding&, const Finding&) = default;
};

using Findings = QList<Finding>;

// "error" or "warning", as reports print it.
[[nodiscard]] QString SeverityName(Finding::Severity severity);

// "ROOT/FILE:LINE: severity: message" (":LINE" left out for whole files);
// root is put before the file name, e.g. the folder as the user named it.
[[nodiscard]] QString FindingText(const Finding& finding, const QString& root);

// Collects the findings of one file, so a check names its file once.
class FileFindings {
public:
    FileFindings(Findings* out, QString file) : out_(out), file_(std::move(file)) {}

    void error(qint64 line, const QString& message) {
        out_->append({file_, line, Finding::Severity::Error, message});
    }
    void warning(qint64 line, const QString& message) {
        out_->append({file_, line, Finding::Severity::Warning, message});
    }
    [[nodiscard]] const QString& file() const { return file_; }

private:
    Findings* out_;
    QString file_;
};

} // namespace corvane
