#include "archive/UnzipData.h"

#include "archive/EntryName.h"
#include "archive/OutputTree.h"
#include "base/Logging.h"

#include <QDir>
#include <QFile>
#include <memory>
#include <zip.h>

namespace corvane {

namespace {

// Each read asks the archive for at most this many bytes, so no entry is ever
// held whole in memory.
constexpr zip_uint64_t ChunkSize = 100000;

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
using ArchiveHandle = std::unique_ptr<zip_t, ArchiveCloser>;
using EntryHandle = std::unique_ptr<zip_file_t, EntryCloser>;

QString cannotWrite(const QString& path, int error) {
    return QStringLiteral("Corvane cannot write the file %1: %2.")
        .arg(QDir::toNativeSeparators(path), SystemErrorText(error));
}

bool isMacResourceEntry(const QString& name) {
    return name.startsWith(u"__MACOSX", Qt::CaseInsensitive);
}

// Copies one opened entry into a file that replaces any item of that name.
// The copy ends at the first read that delivers no bytes or fails. A failed
// read keeps what came before it: libzip 1.7.3 checks the CRC of AE-2 entries
// (AES, as 7-Zip and WinZip write them) although they store 0 there, so every
// such entry of 20 bytes or more ends in a CRC error after its last byte.
bool copyEntry(zip_file_t* entry, int folderFd, const QString& leaf, char* buffer, int* error) {
    ReplacingFile out(folderFd, QFile::encodeName(leaf));
    if (!out.create(error))
        return false;
    for (;;) {
        const zip_int64_t read = zip_fread(entry, buffer, ChunkSize);
        if (read <= 0)
            break;
        if (!out.write(buffer, read, error))
            return false;
    }
    return out.commit(error);
}

void setError(QString* errorString, const QString& text) {
    if (errorString)
        *errorString = text;
}

} // namespace

bool UnzipData(const QString& archive, const QString& targetFolder, const QString& password,
               QString* errorString) {
    OutputTree tree(targetFolder);
    if (!tree.open(errorString))
        return false;

    // An archive that will not open yields no files; start-up then finds no data folder.
    int openError = 0;
    const ArchiveHandle zip(
        zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &openError));
    if (!zip) {
        qCWarning(lcArchive, "%s: cannot open the archive (libzip error %d)", qPrintable(archive),
                  openError);
        return true;
    }

    const QByteArray secret = password.toUtf8();
    const std::unique_ptr<char[]> buffer(new char[ChunkSize]);
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* rawName = zip_get_name(zip.get(), zip_uint64_t(index), ZIP_FL_ENC_GUESS);
        if (!rawName) {
            qCWarning(lcArchive, "entry %lld: no name, skipped", qint64(index));
            continue;
        }
        const QString name = QString::fromUtf8(rawName);
        const EntryName parsed = parseEntryName(name);
        if (parsed.isRefused()) {
            qCWarning(lcArchive, "entry %s: a name that could leave the target folder, skipped",
                      qPrintable(name));
            continue;
        }
        // The folders of every entry are made, also for the entries skipped below.
        const int folderFd = tree.enter(parsed.folders, errorString);
        if (folderFd < 0)
            return false;
        if (isMacResourceEntry(name) || parsed.leaf.isEmpty())
            continue;

        const EntryHandle entry(
            zip_fopen_index_encrypted(zip.get(), zip_uint64_t(index), 0, secret.constData()));
        if (!entry) {
            // Wrong password, unknown method, damaged entry: no file.
            qCWarning(lcArchive, "entry %s: cannot be opened (%s), skipped", qPrintable(name),
                      zip_strerror(zip.get()));
            continue;
        }
        int error = 0;
        if (!copyEntry(entry.get(), folderFd, parsed.leaf, buffer.get(), &error)) {
            setError(errorString, cannotWrite(tree.path(parsed.folders, parsed.leaf), error));
            return false;
        }
    }
    return true;
}

QString GetPath(const QString& baseFolder, const QString& entryName, QString* errorString) {
    const EntryName parsed = parseEntryName(entryName);
    if (parsed.isRefused()) {
        setError(errorString, refusedNameMessage(entryName, parsed.refusal));
        return {};
    }
    OutputTree tree(baseFolder);
    if (!tree.open(errorString) || tree.enter(parsed.folders, errorString) < 0)
        return {};
    return tree.path(parsed.folders, parsed.leaf);
}

} // namespace corvane
