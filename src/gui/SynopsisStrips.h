#pragma once

#include <QImage>
#include <QList>
#include <QString>
#include <atomic>

namespace corvane {

class FacsimileLibrary;
struct Synopsis;

// One cell of the synoptic table under its transcription: the verse's line
// cut from its witness's folio, or why there is none.
struct SynopsisStrip {
    int row = 0;
    int column = 0;
    QImage image; // null when note says why
    QString note;
};

// The lines of every aligned verse cut from the witnesses' folios (rows and
// columns as the synopsis numbers them). A witness without a facsimile
// gives "no images" in each of its cells; a folio its facsimile lacks, the
// message naming it. Runs on a worker thread; stops early when cancelled.
[[nodiscard]] QList<SynopsisStrip> CutSynopsisStrips(const Synopsis& synopsis,
                                                     FacsimileLibrary& library,
                                                     const std::atomic_bool* cancel = nullptr);

} // namespace corvane
