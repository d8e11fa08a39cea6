/*
 * Collects entries in memory through add, addLink and addTree, and writes them all at once with
 * libzip in write. Each entry keeps the password current when it was added, so calling setPassword
 * between adds gives entries different passwords. write makes each entry a folder, a file or a
 * link, then applies its compression and encryption. It keeps going past a failed entry and
 * reports failure through qWarning and its return value.
 */
#include "support/ZipBuilder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>
#include <sys/stat.h>
#include <zip.h>

namespace corvane::test {

ZipBuilder& ZipBuilder::add(const QString& name, const QByteArray& content, Encryption encryption,
                            Compression compression) {
    // password_ is copied now, so a later setPassword does not affect this entry.
    entries_.append({name, content, encryption, compression, password_});
    return *this;
}

ZipBuilder& ZipBuilder::addLink(const QString& name, const QByteArray& target) {
    // Link entries are always stored uncompressed and unencrypted.
    entries_.append({name, target, Encryption::None, Compression::Store, password_, true});
    return *this;
}

ZipBuilder& ZipBuilder::addTree(const QString& folder, Encryption encryption) {
    const QDir base = QFileInfo(folder).absoluteDir();
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    // Sorting makes the entry order independent of the order in which directories are listed.
    files.sort();
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", qPrintable(path));
        // Names are relative to the folder's parent, so ".../Data/Manuscripts/P/LV.txt" becomes
        // "Data/Manuscripts/P/LV.txt".
        add(base.relativeFilePath(path), file.readAll(), encryption);
    }
    return *this;
}

bool ZipBuilder::canWriteTraditional() {
#ifdef ZIP_EM_TRAD_PKWARE
    // The second argument asks whether libzip can encrypt, not only decrypt, with this method. A
    // libzip without the constant gives false.
    return zip_encryption_method_supported(ZIP_EM_TRAD_PKWARE, 1) != 0;
#else
    return false;
#endif
}

bool ZipBuilder::write(const QString& path) const {
    // Removing the file first and opening with ZIP_TRUNCATE means nothing from an earlier archive
    // at this path survives.
    QFile::remove(path);
    int error = 0;
    zip_t* archive =
        zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) {
        qWarning("zip_open %s failed: %d", qPrintable(path), error);
        return false;
    }
    bool ok = true;
    for (const Entry& entry : entries_) {
        const QByteArray password = entry.password.toUtf8();
        const QByteArray name = entry.name.toUtf8();
        // Folder entries take no content, compression or encryption.
        if (entry.name.endsWith(u'/')) {
            if (zip_dir_add(archive, name.constData(), ZIP_FL_ENC_UTF_8) < 0)
                ok = false;
            continue;
        }
        // libzip reads the buffer when the archive is closed, so hand it a copy it owns.
        void* data = entry.content.isEmpty() ? nullptr : malloc(size_t(entry.content.size()));
        if (data)
            memcpy(data, entry.content.constData(), size_t(entry.content.size()));
        zip_source_t* source =
            zip_source_buffer(archive, data, zip_uint64_t(entry.content.size()), data ? 1 : 0);
        const zip_int64_t index = source ? zip_file_add(archive, name.constData(), source,
                                                        ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE)
                                         : -1;
        // When zip_file_add fails, libzip has not taken the source, so it is freed here.
        if (index < 0) {
            zip_source_free(source);
            ok = false;
            continue;
        }
        // The Unix mode goes in the top 16 bits of the external attributes; S_IFLNK with 0777
        // marks a symbolic link.
        if (entry.link && zip_file_set_external_attributes(archive, zip_uint64_t(index), 0,
                                                           ZIP_OPSYS_UNIX,
                                                           zip_uint32_t(S_IFLNK | 0777) << 16) < 0)
            ok = false;
        // Deflate entries keep libzip's default method, so only Store is set.
        if (entry.compression == Compression::Store &&
            zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_STORE, 0) < 0)
            ok = false;
        zip_uint16_t method = ZIP_EM_NONE;
        if (entry.encryption == Encryption::Aes256)
            method = ZIP_EM_AES_256;
#ifdef ZIP_EM_TRAD_PKWARE
        else if (entry.encryption == Encryption::TraditionalPkware)
            method = ZIP_EM_TRAD_PKWARE;
#endif
        // Aes256 is the default in add. The traditional method is used only where the library
        // defines it.
        if (method != ZIP_EM_NONE &&
            zip_file_set_encryption(archive, zip_uint64_t(index), method, password.constData()) < 0)
            ok = false;
    }
    if (!ok)
        qWarning("building %s: %s", qPrintable(path), zip_strerror(archive));
    // The data is only written here. On failure, zip_discard frees the archive without writing.
    if (zip_close(archive) < 0) {
        qWarning("zip_close %s failed: %s", qPrintable(path), zip_strerror(archive));
        zip_discard(archive);
        return false;
    }
    return ok;
}

} // namespace corvane::test
