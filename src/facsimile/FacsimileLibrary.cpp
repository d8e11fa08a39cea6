/*
 * Holds the facsimile origin of each witness in two maps, the user's choices and a fallback
 * scanned from a demo folder, and reads and writes the choices as a tab-separated text file.
 * standard() builds a library from both, origin() looks in the choices first, and source() opens a
 * FacsimileSource for a siglum and keeps it in opened_. One mutex guards all three maps;
 * setChosen() and setFallback() empty opened_ so that sources are opened again from the new
 * origins.
 */
#include "facsimile/FacsimileLibrary.h"

#include "facsimile/FacsimileLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSaveFile>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// Translated in the context "Facsimile", shared with the other files of its kind.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Facsimile)
};

} // namespace

QMap<QString, FacsimileOrigin> FacsimileLibrary::parseSettings(QByteArrayView text,
                                                             const QString& fileName,
                                                             QStringList* problems) {
    QMap<QString, FacsimileOrigin> origins;
    const QString whole = QString::fromUtf8(text);
    // Splitting on LF alone and chopping a final CR below reads both LF and CRLF files; line
    // numbers in messages count from 1.
    const QList<QStringView> lines = QStringView(whole).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QStringView line = lines.at(i);
        if (line.endsWith(u'\r'))
            line.chop(1);
        // Only a '#' in the first column marks a comment; an indented '#' line is parsed as data.
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        const QList<QStringView> fields = line.split(u'\t');
        QString problem;
        // A carriage return left inside the line (not the one of a CRLF end)
        // would not survive being written back: the line is malformed.
        if (fields.size() != 3 || fields.at(0).trimmed().isEmpty() || fields.at(2).isEmpty() ||
            line.contains(u'\r'))
            problem = Tr::tr("%1 line %2: siglum, folder or manifest, and location expected, apart "
                         "by tabs")
                          .arg(fileName)
                          .arg(i + 1);
        else if (fields.at(1) != u"folder"_s && fields.at(1) != u"manifest"_s)
            problem = Tr::tr("%1 line %2: \"%3\" is neither folder nor manifest")
                          .arg(fileName)
                          .arg(i + 1)
                          .arg(fields.at(1));
        if (!problem.isEmpty()) {
            // Each bad line is logged even when no problems list is passed.
            qCWarning(lcFacsimile).noquote() << problem;
            if (problems)
                problems->append(problem);
            continue;
        }
        // The siglum is trimmed but the location is kept as written; a siglum given on two lines
        // keeps the later line, since QMap::insert replaces.
        origins.insert(fields.at(0).trimmed().toString(),
                     {fields.at(1) == u"folder"_s ? FacsimileOrigin::Kind::Folder
                                                  : FacsimileOrigin::Kind::Manifest,
                      fields.at(2).toString()});
    }
    return origins;
}

// Writes one line per witness in siglum order, the order of the QMap; an entry whose siglum or
// location holds a tab or line end is left out without notice rather than written broken.
QByteArray FacsimileLibrary::settingsText(const QMap<QString, FacsimileOrigin>& origins) {
    QString text;
    for (auto it = origins.cbegin(); it != origins.cend(); ++it) {
        // A tab or line end would make another field or line when read back.
        const auto unwritable = [](const QString& field) {
            return field.contains(u'\t') || field.contains(u'\n') || field.contains(u'\r');
        };
        if (unwritable(it.key()) || unwritable(it.value().location))
            continue;
        text += it.key() + u'\t' +
                (it.value().kind == FacsimileOrigin::Kind::Folder ? u"folder"_s : u"manifest"_s) +
                u'\t' + it.value().location + u'\n';
    }
    return text.toUtf8();
}

QString FacsimileLibrary::settingsPath(const QString& preferenceFolder) {
    return QDir(preferenceFolder).filePath(u"Facsimiles.txt"_s);
}

bool FacsimileLibrary::readSettings(const QString& path, QMap<QString, FacsimileOrigin>* origins,
                                    QStringList* problems, QString* error) {
    // Cleared first, so *origins is empty on every failure and for a missing file.
    origins->clear();
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        *error = Tr::tr("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    // The size on disk is checked before anything is read; 1024 * 1024 bytes shows as 1024 KB.
    if (file.size() > MaximumSettingsBytes) {
        *error = Tr::tr("%1 is larger than %2 KB").arg(path).arg(MaximumSettingsBytes / 1024);
        return false;
    }
    *origins = parseSettings(file.readAll(), QFileInfo(path).fileName(), problems);
    return true;
}

bool FacsimileLibrary::writeSettings(const QString& path, const QMap<QString, FacsimileOrigin>& origins,
                                     QString* error) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile writes to a temporary file that commit() moves into place, so a failed write
    // leaves any earlier settings file as it was.
    QSaveFile file(path);
    const QByteArray text = settingsText(origins);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        *error = Tr::tr("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

// Every subfolder becomes an origin named by its folder name, even one holding no images; plain
// files beside the subfolders are ignored.
QMap<QString, FacsimileOrigin> FacsimileLibrary::scanFolder(const QString& folder) {
    QMap<QString, FacsimileOrigin> origins;
    const QDir root(folder);
    for (const QFileInfo& witness : root.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString manifest = QDir(witness.filePath()).filePath(u"manifest.json"_s);
        if (QFileInfo(manifest).isFile())
            origins.insert(witness.fileName(), {FacsimileOrigin::Kind::Manifest, manifest});
        else
            origins.insert(witness.fileName(), {FacsimileOrigin::Kind::Folder, witness.filePath()});
    }
    return origins;
}

// The search follows the order of searchFolders, and only a directory counts: a file named
// Facsimiles is passed over.
QString FacsimileLibrary::findDemoFolder(const QStringList& searchFolders) {
    for (const QString& folder : searchFolders) {
        const QString candidate = QDir(folder).filePath(u"Facsimiles"_s);
        if (QFileInfo(candidate).isDir())
            return candidate;
    }
    return {};
}

std::shared_ptr<FacsimileLibrary> FacsimileLibrary::standard(const QString& preferenceFolder,
                                                             const QStringList& searchFolders,
                                                             QStringList* problems) {
    auto library = std::make_shared<FacsimileLibrary>();
    // With no preference folder the choices stay empty; when the settings file cannot be read, its
    // error joins the problems and the choices are the empty map readSettings left.
    if (!preferenceFolder.isEmpty()) {
        QMap<QString, FacsimileOrigin> chosen;
        QString error;
        if (!readSettings(settingsPath(preferenceFolder), &chosen, problems, &error))
            problems->append(error);
        library->setChosen(chosen);
    }
    if (const QString demo = findDemoFolder(searchFolders); !demo.isEmpty())
        library->setFallback(scanFolder(demo));
    return library;
}

void FacsimileLibrary::setChosen(const QMap<QString, FacsimileOrigin>& chosen) {
    QMutexLocker lock(&mutex_);
    chosen_ = chosen;
    // Dropping the opened sources makes the next source() call reopen under the new choices;
    // sources already handed out live on through their shared pointers.
    opened_.clear();
}

void FacsimileLibrary::setFallback(const QMap<QString, FacsimileOrigin>& fallback) {
    QMutexLocker lock(&mutex_);
    fallback_ = fallback;
    opened_.clear();
}

QMap<QString, FacsimileOrigin> FacsimileLibrary::chosen() const {
    QMutexLocker lock(&mutex_);
    return chosen_;
}

std::optional<FacsimileOrigin> FacsimileLibrary::origin(const QString& siglum) const {
    QMutexLocker lock(&mutex_);
    if (const auto it = chosen_.constFind(siglum); it != chosen_.constEnd())
        return *it;
    if (const auto it = fallback_.constFind(siglum); it != fallback_.constEnd())
        return *it;
    return std::nullopt;
}

QString FacsimileLibrary::noFacsimileMessage(const QString& siglum) {
    return Tr::tr("no images for %1").arg(siglum);
}

std::shared_ptr<const FacsimileSource>
FacsimileLibrary::source(const QString& siglum, QString* error, const std::atomic_bool* cancel) {
    const std::optional<FacsimileOrigin> wanted = origin(siglum);
    if (!wanted) {
        *error = noFacsimileMessage(siglum);
        return nullptr;
    }
    {
        QMutexLocker lock(&mutex_);
        // A kept source is reused only while its origin still equals the current one, so a changed
        // choice reopens even before opened_ is cleared.
        if (const auto it = opened_.constFind(siglum);
            it != opened_.constEnd() && (*it)->origin() == *wanted)
            return *it;
    }
    // Opened outside the lock: a manifest may come over the network.
    auto source = std::make_shared<FacsimileSource>(siglum, *wanted);
    // A failed open is not kept, so the next call tries again.
    if (!source->open(error, cancel))
        return nullptr;
    QMutexLocker lock(&mutex_);
    // Two threads that both missed may each open a source; the later insert replaces the earlier,
    // and each caller gets the source it opened.
    opened_.insert(siglum, source);
    return source;
}

} // namespace corvane
