#include "ArchivePacker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <ctime>
#include <zip.h>

namespace corvane::demodata {

namespace {

// Noon, 1 January 2024 (UTC): one date for every entry, so the archive's
// listing does not change from build to build. Noon keeps the date the same
// whatever the time zone that libzip converts it in.
constexpr std::time_t kEntryTime = 1704110400;

// zlib's usual balance: level 9 makes the archive barely smaller and takes
// several times longer on the large benchmark scales.
constexpr zip_uint32_t kDeflateLevel = 6;

bool fail(QString* error, const QString& message) {
    if (error)
        *error = message;
    return false;
}

} // namespace

bool packArchive(const QString& root, const QStringList& files, const QString& archivePath,
                 const QByteArray& password, QString* error) {
    if (password.isEmpty())
        return fail(error, QStringLiteral("the archive password is empty"));
    const QFileInfo target(archivePath);
    if (!QDir().mkpath(target.absolutePath()))
        return fail(error,
                    QStringLiteral("cannot create the folder %1").arg(target.absolutePath()));

    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(target.absoluteFilePath()).constData(),
                              ZIP_CREATE | ZIP_TRUNCATE, &code);
    if (!archive) {
        zip_error_t zipError;
        zip_error_init_with_code(&zipError, code);
        const QString message =
            QStringLiteral("cannot create %1: %2")
                .arg(archivePath, QString::fromUtf8(zip_error_strerror(&zipError)));
        zip_error_fini(&zipError);
        return fail(error, message);
    }

    const QDir base(root);
    for (const QString& name : files) {
        const QByteArray path = QFile::encodeName(base.filePath(name));
        zip_source_t* source = zip_source_file(archive, path.constData(), 0, -1);
        const zip_int64_t index =
            source ? zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8)
                   : -1;
        if (index < 0) {
            zip_source_free(source);
            const QString message = QStringLiteral("cannot add %1: %2")
                                        .arg(name, QString::fromUtf8(zip_strerror(archive)));
            zip_discard(archive);
            return fail(error, message);
        }
        const auto entry = zip_uint64_t(index);
        if (zip_set_file_compression(archive, entry, ZIP_CM_DEFLATE, kDeflateLevel) < 0 ||
            zip_file_set_encryption(archive, entry, ZIP_EM_AES_256, password.constData()) < 0 ||
            zip_file_set_mtime(archive, entry, kEntryTime, 0) < 0) {
            const QString message = QStringLiteral("cannot set up %1: %2")
                                        .arg(name, QString::fromUtf8(zip_strerror(archive)));
            zip_discard(archive);
            return fail(error, message);
        }
    }

    // The files are read and compressed here, one after the other.
    if (zip_close(archive) < 0) {
        const QString message = QStringLiteral("cannot write %1: %2")
                                    .arg(archivePath, QString::fromUtf8(zip_strerror(archive)));
        zip_discard(archive);
        return fail(error, message);
    }
    return true;
}

} // namespace corvane::demodata
