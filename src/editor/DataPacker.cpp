#include "editor/DataPacker.h"

#include "editor/PackFiles.h"
#include "editor/TraditionalEntry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <ctime>
#include <zip.h>

namespace corvane {

namespace {

// Translated in the context "DataPacker", shared with the other files of its kind.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(DataPacker)
};

// Noon, 1 January 2024, in local time: libzip writes an entry's date in the
// local time of the machine, so this gives the same stored date and time in
// every time zone.
std::time_t entryTime() {
    std::tm noon{};
    noon.tm_year = 2024 - 1900;
    noon.tm_mon = 0;
    noon.tm_mday = 1;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    return std::mktime(&noon);
}

constexpr zip_uint32_t DeflateLevel = 6;

// The archive must not lie inside the folder it packs (it would overwrite a
// file of the data set, or be packed into itself on the next run). Links on
// the way are resolved as far as the path exists.
bool insideFolder(const QString& archive, const QString& folder) {
    const QString root = QFileInfo(folder).canonicalFilePath();
    QString existing = QFileInfo(archive).absoluteFilePath();
    QString rest;
    while (!QFileInfo::exists(existing) && existing != QDir::rootPath()) {
        const QFileInfo step(existing);
        rest = u'/' + step.fileName() + rest;
        existing = step.absolutePath();
    }
    const QString path = QFileInfo(existing).canonicalFilePath() + rest;
    return !root.isEmpty() && (path == root || path.startsWith(root + u'/'));
}

QString zipError(zip_t* archive) {
    return QString::fromUtf8(zip_strerror(archive));
}

bool addEntry(zip_t* archive, const PackRequest& request, const QString& file, std::time_t mtime,
              QString* error) {
    const QString name = QStringLiteral("Data/") + file;
    const QString path = QDir(request.folder).filePath(file);
    zip_source_t* source = nullptr;
    if (request.encryption == PackRequest::Encryption::Traditional) {
        const std::optional<TraditionalEntry> entry =
            TraditionalEntry::encode(path, name, request.password, mtime, error);
        if (!entry)
            return false;
        source = entry->source(archive);
    } else {
        source = zip_source_file(archive, QFile::encodeName(path).constData(), 0, -1);
    }
    const zip_int64_t index =
        source ? zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) : -1;
    if (index < 0) {
        zip_source_free(source);
        *error = Tr::tr("cannot add %1: %2").arg(name, zipError(archive));
        return false;
    }
    const auto at = zip_uint64_t(index);
    // The traditional entry arrives encrypted: naming the method without a
    // password tells libzip to store it as it is.
    const bool ok =
        request.encryption == PackRequest::Encryption::Traditional
            ? zip_file_set_encryption(archive, at, ZIP_EM_TRAD_PKWARE, nullptr) == 0
            : zip_set_file_compression(archive, at, ZIP_CM_DEFLATE, DeflateLevel) == 0 &&
                  zip_file_set_encryption(archive, at, ZIP_EM_AES_256,
                                          request.password.constData()) == 0;
    if (!ok || zip_file_set_mtime(archive, at, mtime, 0) < 0) {
        *error = Tr::tr("cannot set up %1: %2").arg(name, zipError(archive));
        return false;
    }
    return true;
}

} // namespace

bool PackDataFolder(const PackRequest& request, QString* error) {
    if (request.password.isEmpty()) {
        *error = Tr::tr("the archive password is empty");
        return false;
    }
    if (!QFileInfo(request.folder).isDir()) {
        *error = Tr::tr("%1 is not a folder").arg(QDir::toNativeSeparators(request.folder));
        return false;
    }
    if (insideFolder(request.archive, request.folder)) {
        *error = Tr::tr("the archive %1 would lie inside the folder it packs")
                     .arg(QDir::toNativeSeparators(request.archive));
        return false;
    }
    const QFileInfo target(request.archive);
    if (target.isDir() || target.isSymLink()) {
        *error = Tr::tr("%1 is a folder or a link: the archive is written only as a plain file")
                     .arg(QDir::toNativeSeparators(request.archive));
        return false;
    }
    const std::optional<QStringList> files = ListPackedFiles(request.folder, error);
    if (!files)
        return false;
    if (!QDir().mkpath(target.absolutePath())) {
        *error = Tr::tr("cannot create the folder %1")
                     .arg(QDir::toNativeSeparators(target.absolutePath()));
        return false;
    }

    int code = 0;
    // libzip writes into a temporary file beside the archive and renames it
    // over the archive in zip_close.
    zip_t* archive = zip_open(QFile::encodeName(target.absoluteFilePath()).constData(),
                              ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        zip_error_t zipError;
        zip_error_init_with_code(&zipError, code);
        *error = Tr::tr("cannot create %1: %2")
                     .arg(QDir::toNativeSeparators(request.archive),
                          QString::fromUtf8(zip_error_strerror(&zipError)));
        zip_error_fini(&zipError);
        return false;
    }
    const std::time_t mtime = entryTime();
    for (const QString& file : *files) {
        if (!addEntry(archive, request, file, mtime, error)) {
            zip_discard(archive);
            return false;
        }
    }
    if (zip_close(archive) < 0) {
        *error = Tr::tr("cannot write %1: %2")
                     .arg(QDir::toNativeSeparators(request.archive), zipError(archive));
        zip_discard(archive);
        return false;
    }
    return true;
}

} // namespace corvane
