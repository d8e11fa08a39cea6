#pragma once

#include "print/PrintedPages.h"

#include <QList>
#include <QStringList>

namespace corvane {

class ReadingSession;

// The laisse the reader shows, as it is printed: its lines (folio, laisse,
// verse, text, as the text list has them), the witness, the line that says
// where the reader is and the citation line ("P 12-34") heading the page.
struct PrintedLaisse {
    QString witness;
    QString location;
    QString citation;
    QList<QStringList> rows;
};

[[nodiscard]] std::unique_ptr<PrintedPages> LaissePages(const PrintedLaisse& laisse);

// The laisse the session's text list shows, with its citation line as the
// copy form "arranged with verse numbers" makes it; no rows when it shows none.
[[nodiscard]] PrintedLaisse LaisseOfSession(const ReadingSession& session);

} // namespace corvane
