#include "witness/ManuscriptObj.h"

#include "base/LineReader.h"
#include "base/NumberText.h"

#include <QDir>
#include <QFileInfo>

namespace corvane {

namespace {

// A damaged file could otherwise fill the start-up report with one line per
// record; past this many the rest are only counted.
constexpr qsizetype MaxListedLines = 100;

class ProblemLog {
public:
    ProblemLog(LoadProblems* problems, const QString& path)
        : problems_(problems), path_(QDir::toNativeSeparators(path)) {}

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

    ~ProblemLog() {
        if (unlisted_ > 0)
            add(0, NumberText(unlisted_) + u" more lines with fewer than two fields skipped");
    }

private:
    LoadProblems* problems_;
    QString path_;
    qsizetype listed_ = 0;
    qint64 unlisted_ = 0;
};

// Reads one index file from its first to its last line and hands fields 1 and
// 2 of every record, decoded, to store, after telling reserve about how many
// records to expect. A record without a tab has no second field: it is
// skipped and reported, and loading goes on.
template <typename Reserve, typename Store>
void ReadIndexFile(const QString& path, LoadProblems* problems, Reserve reserve, Store store) {
    ProblemLog log(problems, path);
    if (!QFileInfo::exists(path)) {
        log.add(0, QStringLiteral("missing index file"));
        return;
    }
    LineReader reader(path);
    if (!reader.isOpen()) {
        log.add(0, u"index file cannot be read: " + reader.errorString());
        return;
    }
    reserve(reader.expectedLines());
    QByteArrayView line;
    QByteArrayView first;
    QByteArrayView second;
    while (reader.readLine(line)) {
        if (!TakePiece(line, '\t', first)) {
            log.addLine(reader.lineNumber(), first.isEmpty()
                                                 ? QStringLiteral("blank line skipped")
                                                 : QStringLiteral("line without a tab skipped"));
            continue;
        }
        TakePiece(line, '\t', second);
        store(QString::fromUtf8(first), QString::fromUtf8(second));
    }
    if (reader.failed())
        log.add(reader.lineNumber(), u"reading stopped early: " + reader.errorString());
}

} // namespace

ManuscriptObj::ManuscriptObj(const QString& siglum, const QString& manuscriptsFolder,
                             LoadProblems* problems)
    : MySigla(siglum) {
    const QDir folder(QDir(manuscriptsFolder).filePath(siglum));
    TextFi = folder.filePath(QStringLiteral("Texte.txt"));

    if (!QFileInfo(folder.path()).isDir()) {
        ProblemLog(problems, folder.path()).add(0, QStringLiteral("missing witness folder"));
        return;
    }

    ReadIndexFile(
        folder.filePath(QStringLiteral("LV.txt")), problems,
        [this](qsizetype n) { LVdic.reserve(n); },
        [this](QString laisse, QString lines) {
            LVdic.insert(std::move(laisse), std::move(lines));
        });
    ReadIndexFile(
        folder.filePath(QStringLiteral("VL.txt")), problems,
        [this](qsizetype n) { VLdic.reserve(n); },
        [this](QString verse, QString laisse) {
            VLdic.insert(std::move(verse), std::move(laisse));
        });
    // One pass fills both directions: each dictionary still sees the records
    // in file order, so the later record wins in each, as two passes would
    // give, and a faulty line is reported once.
    ReadIndexFile(
        folder.filePath(QStringLiteral("MV.txt")), problems,
        [this](qsizetype n) {
            EMVdic.reserve(n);
            MEVdic.reserve(n);
        },
        [this](QString own, QString reference) {
            EMVdic.insert(own, reference);
            MEVdic.insert(std::move(reference), std::move(own));
        });
    ReadIndexFile(
        folder.filePath(QStringLiteral("ML.txt")), problems,
        [this](qsizetype n) {
            EMLdic.reserve(n);
            MELdic.reserve(n);
        },
        [this](QString own, QString reference) {
            EMLdic.insert(own, reference);
            MELdic.insert(std::move(reference), std::move(own));
        });
}

} // namespace corvane
