/*
 * Checks one witness folder, Manuscripts/<siglum>, file by file in a fixed order. LV.txt is read
 * first and leaves its laisse keys in laisses_ and each record's highest text line in positions_;
 * VL.txt then checks its laisses against laisses_ and leaves its verse keys in verses_; MV.txt and
 * ML.txt are checked each on its own; Texte.txt last checks verses against verses_ and its line
 * count against positions_. The sets are filled only when their file was read to the end, and each
 * later check that needs one skips when it is empty.
 */
#include "editor/WitnessCheck.h"

#include "base/NumberText.h"
#include "editor/IndexRecords.h"
#include "editor/TextFileScan.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace corvane {

namespace {

// Translated in the context "WitnessCheck", shared with the other files of its kind.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(WitnessCheck)
};

} // namespace

// folder_ is the witness folder relative to the data folder, e.g. "Manuscripts/P" for the siglum
// "P".
WitnessCheck::WitnessCheck(QString dataFolder, QString siglum, Findings* out)
    : dataFolder_(std::move(dataFolder)), siglum_(std::move(siglum)),
      folder_(QStringLiteral("Manuscripts/") + siglum_), out_(out) {}

QString WitnessCheck::shown(const QString& name) const {
    return folder_ + u'/' + name;
}

void WitnessCheck::run() {
    // Without the folder no file of the witness is checked, and the one error stands for all of
    // them.
    if (!QFileInfo(QDir(dataFolder_).filePath(folder_)).isDir()) {
        FileFindings(out_, folder_)
            .error(0, Tr::tr("missing witness folder: the witness %1 has no "
                             "laisses")
                          .arg(siglum_));
        return;
    }
    // The order matters: VL.txt needs laisses_ from LV.txt, and Texte.txt needs verses_ and
    // positions_ from both.
    checkLaisseIndex();
    checkVerseIndex();
    checkTwoWayIndex(QStringLiteral("MV.txt"), Tr::tr("verse"));
    checkTwoWayIndex(QStringLiteral("ML.txt"), Tr::tr("laisse"));
    checkText();
}

// Returns true only when the file exists and TextFileScan read it to the end; a missing optional
// file gives a warning rather than an error.
bool WitnessCheck::scan(
    const QString& name, bool required,
    const std::function<void(FileFindings&, qint64, const QStringList&)>& record) {
    FileFindings out(out_, shown(name));
    const QString path = QDir(dataFolder_).filePath(shown(name));
    if (!QFileInfo::exists(path)) {
        if (required)
            out.error(0, Tr::tr("missing index file: the witness loads without it"));
        else
            out.warning(0, Tr::tr("missing: the program says that the text of %1 is not yet "
                                  "available")
                               .arg(siglum_));
        return false;
    }
    return TextFileScan(path, out).run(
        [&](qint64 line, const QStringList& fields) { record(out, line, fields); });
}

void WitnessCheck::checkLaisseIndex() {
    KeyLines keys;
    QSet<QString> laisses;
    const bool read = scan(
        QStringLiteral("LV.txt"), true,
        [this, &keys, &laisses](FileFindings& out, qint64 line, const QStringList& fields) {
            // Every record that passes CheckTwoFields is tracked, even with a bad key, so a
            // repeated bad key is still reported.
            if (!CheckTwoFields(out, line, fields))
                return;
            const QString& laisse = fields.at(0);
            if (CheckKey(out, line, laisse, Tr::tr("laisse")))
                laisses.insert(laisse);
            if (const qint64 earlier = keys.seen(laisse, line))
                out.error(line, Tr::tr("laisse %1 is also on line %2: this line replaces it, so "
                                       "the lines listed there are never shown")
                                    .arg(laisse, NumberText(earlier)));
            qint64 highest = 0;
            // For "3,12,7" the highest position is 12; a position reading below 1 is reported but
            // still kept by max, where it cannot raise the highest.
            for (const QStringView position : QStringView(fields.at(1)).split(u',')) {
                const qint64 number = ReadNumber(position);
                if (number < 1)
                    out.error(line, Tr::tr("position \"%1\" names no line of Texte.txt")
                                        .arg(position.toString()));
                highest = std::max(highest, number);
            }
            // Kept for checkText, which compares each highest position with the line count of
            // Texte.txt.
            positions_.append({line, highest});
        });
    if (read)
        laisses_ = std::move(laisses);
}

void WitnessCheck::checkVerseIndex() {
    KeyLines keys;
    QSet<QString> verses;
    const bool read =
        scan(QStringLiteral("VL.txt"), true,
             [this, &keys, &verses](FileFindings& out, qint64 line, const QStringList& fields) {
                 if (!CheckTwoFields(out, line, fields))
                     return;
                 const QString& verse = fields.at(0);
                 if (CheckKey(out, line, verse, Tr::tr("verse")))
                     verses.insert(verse);
                 if (const qint64 earlier = keys.seen(verse, line))
                     out.error(line, Tr::tr("verse %1 is also on line %2: this line replaces it")
                                         .arg(verse, NumberText(earlier)));
                 // fields.at(1) is compared exactly as written, since lookups find laisses only by
                 // their exact text.
                 if (laisses_ && !laisses_->contains(fields.at(1)))
                     out.error(line,
                               Tr::tr("laisse \"%1\" is not in LV.txt: looking up verse %2 finds "
                                      "nothing")
                                   .arg(fields.at(1), verse));
             });
    if (read)
        verses_ = std::move(verses);
}

// ML.txt and MV.txt give one dictionary in each direction. A number given
// twice in either field leaves the later record as the answer in that
// direction only, so the two directions stop being each other's inverse.
void WitnessCheck::checkTwoWayIndex(const QString& name, const QString& what) {
    // One KeyLines per direction, since either field repeated breaks the inverse while the other
    // stays unique.
    KeyLines own;
    KeyLines reference;
    scan(name, true, [&](FileFindings& out, qint64 line, const QStringList& fields) {
        if (!CheckTwoFields(out, line, fields))
            return;
        // A bad key is reported but the record still goes on to the duplicate checks.
        CheckKey(out, line, fields.at(0), what);
        CheckKey(out, line, fields.at(1), Tr::tr("reference %1").arg(what));
        if (const qint64 earlier = own.seen(fields.at(0), line))
            out.warning(line, Tr::tr("%1 %2 is also on line %3: only this line's reference "
                                     "number counts for it, so the two directions of the "
                                     "index are not each other's inverse")
                                  .arg(what, fields.at(0), NumberText(earlier)));
        if (const qint64 earlier = reference.seen(fields.at(1), line))
            out.warning(line, Tr::tr("reference %1 %2 is also on line %3: it leads only to "
                                     "this line's %1, so the two directions of the index are "
                                     "not each other's inverse")
                                  .arg(what, fields.at(1), NumberText(earlier)));
    });
}

void WitnessCheck::checkText() {
    qint64 lines = 0;
    const bool read = scan(QStringLiteral("Texte.txt"), false,
                           [&](FileFindings& out, qint64 line, const QStringList& fields) {
                               // The handler sees every line, so the last number seen is the line
                               // count of Texte.txt.
                               lines = line;
                               if (fields.size() < 4) {
                                   out.error(line,
                                             Tr::tr("%1 field(s) instead of four (folio, laisse, "
                                                    "verse, text): the display shows empty "
                                                    "cells")
                                                 .arg(fields.size()));
                                   return;
                               }
                               if (fields.size() > 4)
                                   out.warning(line, Tr::tr("more than four fields: the text after "
                                                            "the fourth tab is not shown"));
                               // The verse field is compared after ReadNumber and NumberText, not
                               // as written.
                               const QString verse = NumberText(ReadNumber(fields.at(2)));
                               if (verses_ && !verses_->contains(verse))
                                   out.error(line,
                                             Tr::tr("verse \"%1\" is not in VL.txt: it cannot "
                                                    "be looked up")
                                                 .arg(fields.at(2)));
                           });
    // Without a full Texte.txt the line count is unknown, so positions are not compared.
    if (!read)
        return;
    // These findings belong to LV.txt, where the positions are written, not to Texte.txt.
    FileFindings out(out_, shown(QStringLiteral("LV.txt")));
    for (const Positions& laisse : std::as_const(positions_))
        if (laisse.highest > lines)
            out.error(laisse.line, Tr::tr("names line %1, but Texte.txt has %2 lines: that line is "
                                          "never shown")
                                       .arg(NumberText(laisse.highest), NumberText(lines)));
}

} // namespace corvane
