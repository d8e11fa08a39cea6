#pragma once

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace corvane::test {

// The text of each page of a PDF file as pdftotext (poppler-utils) reads it;
// empty when pdftotext is missing or fails (check available() first).
struct PdfText {
    [[nodiscard]] static bool available() {
        return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
    }

    [[nodiscard]] static QStringList pages(const QString& pdf) {
        QProcess process;
        process.start(QStringLiteral("pdftotext"),
                      {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
        if (!process.waitForFinished(60000) || process.exitCode() != 0)
            return {};
        QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
        if (!pages.isEmpty() && pages.constLast().trimmed().isEmpty())
            pages.removeLast(); // pdftotext ends every page with a form feed
        return pages;
    }
};

} // namespace corvane::test
