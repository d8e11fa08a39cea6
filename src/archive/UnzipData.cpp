#include "archive/UnzipData.h"

#include "archive/AesAuthentication.h"
#include "archive/EntryName.h"
#include "archive/OutputTree.h"
#include "archive/ArchiveLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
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

QString libzipText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    const QString text = QString::fromUtf8(zip_error_strerror(&error));
    zip_error_fini(&error);
    return text;
}

bool isAes(zip_uint16_t method) {
    return method == ZIP_EM_AES_128 || method == ZIP_EM_AES_192 || method == ZIP_EM_AES_256;
}

// libzip 1.7.3 compares the CRC of AE-2 entries, which carry 0 there, with the
// data's, so each such entry of 20 bytes or more ends in a CRC error after
// its last byte. It reports a failed authentication code the same way, so
// that error, at that place, of an AES entry with 0 for its CRC is the end
// only when the entry's code, checked here, proves the data whole. (libzip
// keeps the AES header's own AE-2 mark to itself.)
bool isAe2FalseCrcError(zip_t* zip, zip_uint64_t index, const zip_stat_t& stat, int code,
                        zip_uint64_t delivered, const QByteArray& password, QString* detail) {
    if (code != ZIP_ER_CRC || !(stat.valid & ZIP_STAT_ENCRYPTION_METHOD) ||
        !isAes(stat.encryption_method) || !(stat.valid & ZIP_STAT_SIZE) ||
        delivered != stat.size || !(stat.valid & ZIP_STAT_CRC) || stat.crc != 0)
        return false;
    return AesEntryAuthentic(zip, index, password, detail);
}

// The most an entry may expand to: its stated size, and never more than
// ExpansionRatio times its compressed size plus ExpansionAllowance, so that
// a few kilobytes cannot fill the disk (a "deflate bomb"). Text expands 3 to
// 10 times; the allowance lets small, very repetitive files through.
constexpr zip_uint64_t ExpansionRatio = 100;
constexpr zip_uint64_t ExpansionAllowance = zip_uint64_t(1) << 20;

bool exceedsExpansionBound(const zip_stat_t& stat, zip_uint64_t size) {
    if ((stat.valid & ZIP_STAT_SIZE) && size > stat.size)
        return true;
    if (!(stat.valid & ZIP_STAT_COMP_SIZE))
        return false;
    const zip_uint64_t compressed = std::min<zip_uint64_t>(stat.comp_size, zip_uint64_t(1) << 50);
    return size > compressed * ExpansionRatio + ExpansionAllowance;
}

QString expansionText(const zip_stat_t& stat) {
    return QStringLiteral("expands beyond %1 bytes from %2 compressed bytes (a size no data file "
                          "reaches)")
        .arg(stat.comp_size * ExpansionRatio + ExpansionAllowance)
        .arg(stat.comp_size);
}

enum class CopyResult { Written, Damaged, WriteFailed, Stopped };

// One entry being copied: where it is in the archive and what it says of
// itself.
struct OpenEntry {
    zip_t* zip;
    zip_uint64_t index;
    zip_file_t* file;
    const zip_stat_t& stat;
    const QByteArray& password;
    const StopCheck& stopRequested;
};

// Copies one opened entry into a file that replaces any item of that name;
// a damaged entry's partial file is discarded. *detail says what was wrong
// with the data, *error the system error of a failed write.
CopyResult copyEntry(const OpenEntry& entry, int folderFd, const QString& leaf, char* buffer,
                     QString* detail, int* error) {
    const zip_stat_t& stat = entry.stat;
    if ((stat.valid & ZIP_STAT_SIZE) && exceedsExpansionBound(stat, stat.size)) {
        *detail = expansionText(stat);
        return CopyResult::Damaged;
    }
    ReplacingFile out(folderFd, QFile::encodeName(leaf));
    if (!out.create(error))
        return CopyResult::WriteFailed;
    zip_uint64_t delivered = 0;
    for (;;) {
        if (entry.stopRequested && entry.stopRequested())
            return CopyResult::Stopped;
        const zip_int64_t read = zip_fread(entry.file, buffer, ChunkSize);
        if (read == 0)
            break;
        if (read < 0) {
            const int code = zip_error_code_zip(zip_file_get_error(entry.file));
            QString authentication;
            if (isAe2FalseCrcError(entry.zip, entry.index, stat, code, delivered, entry.password,
                                   &authentication))
                break;
            *detail = authentication.isEmpty() ? libzipText(code) : authentication;
            return CopyResult::Damaged;
        }
        delivered += zip_uint64_t(read);
        if (exceedsExpansionBound(stat, delivered)) {
            *detail = (stat.valid & ZIP_STAT_SIZE) && delivered > stat.size
                          ? QStringLiteral("more data than its stated %1 bytes").arg(stat.size)
                          : expansionText(stat);
            return CopyResult::Damaged;
        }
        if (!out.write(buffer, read, error))
            return CopyResult::WriteFailed;
    }
    if ((stat.valid & ZIP_STAT_SIZE) && delivered != stat.size) {
        *detail = QStringLiteral("%1 of %2 bytes").arg(delivered).arg(stat.size);
        return CopyResult::Damaged;
    }
    return out.commit(error) ? CopyResult::Written : CopyResult::WriteFailed;
}

ArchiveFault openFault(const QString& archive, int code) {
    switch (code) {
    case ZIP_ER_NOZIP: {
        // A file that begins as a ZIP archive but has no directory at its end
        // was cut short (an interrupted download or copy).
        QFile file(archive);
        if (file.open(QIODevice::ReadOnly) && file.read(4) == QByteArrayLiteral("PK\x03\x04"))
            return ArchiveFault::Truncated;
        return ArchiveFault::NotZip;
    }
    case ZIP_ER_INCONS:
    case ZIP_ER_MULTIDISK:
        return ArchiveFault::Inconsistent;
    default:
        return ArchiveFault::Unreadable;
    }
}

void skip(ExtractionReport& report, const QString& name, SkippedEntry::Reason reason,
          const QString& detail) {
    qCWarning(lcArchive) << "skipped" << name << detail;
    report.skipped.append({name, reason, detail});
}

// An entry stored as a symbolic link (or another special file) by a Unix
// archiver: its data is the link's target, not a data file, and a file of its
// name would stand where later entries may need a folder.
bool isSpecialEntry(zip_t* zip, zip_uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(zip, index, 0, &system, &attributes) != 0 ||
        system != ZIP_OPSYS_UNIX)
        return false;
    const mode_t type = mode_t(attributes >> 16) & S_IFMT;
    return type != 0 && type != S_IFREG && type != S_IFDIR;
}

// The paths below the extraction folder that this extraction's entries made:
// the files written and the folders entered. An entry that clashes with one
// of them (a file where an earlier entry's folder is, a folder where an
// earlier entry's file is) is refused by itself; an item that was there
// before the extraction still ends it, as the folder cannot be used.
struct MadeItems {
    QSet<QString> files;
    QSet<QString> folders;

    static QString joined(const QStringList& folders, qsizetype count) {
        return QStringList(folders.first(count)).join(u'/');
    }
    void addFolders(const QStringList& folders) {
        for (qsizetype depth = 1; depth <= folders.size(); ++depth)
            this->folders.insert(joined(folders, depth));
    }
    // The earlier entry's file that stands where one of these folders would.
    [[nodiscard]] QString fileInTheWay(const QStringList& folders) const {
        for (qsizetype depth = 1; depth <= folders.size(); ++depth)
            if (const QString path = joined(folders, depth); files.contains(path))
                return path;
        return {};
    }
};

// No file may stand for an entry that gave none: an earlier run's file of
// that name would be read as this archive's data.
void removeEarlierFile(int folderFd, const QString& leaf) {
    ::unlinkat(folderFd, QFile::encodeName(leaf).constData(), 0);
}

} // namespace

ExtractionReport UnzipData(const QString& archive, const QString& targetFolder,
                           const QString& password, const QString& onlyFolder,
                           const EntryDone& entryDone, const StopCheck& stopRequested) {
    ExtractionReport report;
    OutputTree tree(targetFolder);
    if (!tree.open(&report.writeError))
        return report;

    int openError = 0;
    const ArchiveHandle zip(
        zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &openError));
    if (!zip) {
        report.fault = openFault(archive, openError);
        report.faultDetail = libzipText(openError);
        qCWarning(lcArchive) << archive << "does not open:" << report.faultDetail;
        return report;
    }

    const QByteArray secret = password.toUtf8();
    const std::unique_ptr<char[]> buffer(new char[ChunkSize]);
    qsizetype attempted = 0;
    qsizetype refusedByPassword = 0;
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    QString lastName;
    MadeItems made;
    // The entry before this one is done, whichever way its turn ended.
    const auto previousDone = [&](zip_int64_t index) {
        return index == 0 || !entryDone || entryDone(index - 1, count, lastName);
    };
    for (zip_int64_t index = 0; index < count; ++index) {
        if (!previousDone(index)) {
            report.cancelled = true;
            return report;
        }
        const char* rawName = zip_get_name(zip.get(), zip_uint64_t(index), ZIP_FL_ENC_GUESS);
        lastName = rawName ? QString::fromUtf8(rawName) : QString();
        if (!rawName) {
            qCWarning(lcArchive, "entry %lld: no name, skipped", qint64(index));
            continue;
        }
        const QString& name = lastName;
        const EntryName parsed = parseEntryName(name);
        if (parsed.isRefused()) {
            skip(report, name, SkippedEntry::Reason::RefusedName, parsed.refusal);
            continue;
        }
        if (!onlyFolder.isEmpty() &&
            (parsed.folders.isEmpty() || parsed.folders.constFirst() != onlyFolder)) {
            if (isMacResourceEntry(name))
                qCDebug(lcArchive) << "skipped" << name;
            else
                skip(report, name, SkippedEntry::Reason::Outside, onlyFolder);
            continue;
        }
        if (!parsed.leaf.isEmpty() && isSpecialEntry(zip.get(), zip_uint64_t(index))) {
            skip(report, name, SkippedEntry::Reason::RefusedName,
                 QStringLiteral("it is a symbolic link or special file, not a data file"));
            continue;
        }
        // The folders of every entry are made, also for the entries skipped below.
        if (const QString clash = made.fileInTheWay(parsed.folders); !clash.isEmpty()) {
            skip(report, name, SkippedEntry::Reason::RefusedName,
                 QStringLiteral("an earlier entry made %1 a file, not a folder").arg(clash));
            continue;
        }
        const int folderFd = tree.enter(parsed.folders, &report.writeError);
        if (folderFd < 0)
            return report;
        made.addFolders(parsed.folders);
        if (isMacResourceEntry(name) || parsed.leaf.isEmpty())
            continue;
        const QString leafPath = QStringList(parsed.folders + QStringList{parsed.leaf}).join(u'/');
        if (made.folders.contains(leafPath)) {
            skip(report, name, SkippedEntry::Reason::RefusedName,
                 QStringLiteral("earlier entries made it a folder"));
            continue;
        }

        ++attempted;
        zip_stat_t stat;
        zip_stat_init(&stat);
        (void)zip_stat_index(zip.get(), zip_uint64_t(index), 0, &stat);
        const EntryHandle entry(
            zip_fopen_index_encrypted(zip.get(), zip_uint64_t(index), 0, secret.constData()));
        if (!entry) {
            const int code = zip_error_code_zip(zip_get_error(zip.get()));
            if (code == ZIP_ER_WRONGPASSWD || code == ZIP_ER_NOPASSWD)
                ++refusedByPassword;
            removeEarlierFile(folderFd, parsed.leaf);
            skip(report, name, SkippedEntry::Reason::WillNotOpen, libzipText(code));
            continue;
        }
        int error = 0;
        QString detail;
        const OpenEntry open{zip.get(), zip_uint64_t(index), entry.get(), stat, secret,
                             stopRequested};
        switch (copyEntry(open, folderFd, parsed.leaf, buffer.get(), &detail, &error)) {
        case CopyResult::Written:
            report.extracted.append(name);
            made.files.insert(leafPath);
            break;
        case CopyResult::Damaged:
            removeEarlierFile(folderFd, parsed.leaf);
            skip(report, name, SkippedEntry::Reason::Damaged, detail);
            break;
        case CopyResult::WriteFailed:
            report.writeError = cannotWrite(tree.path(parsed.folders, parsed.leaf), error);
            return report;
        case CopyResult::Stopped:
            report.cancelled = true;
            return report;
        }
    }
    if (!previousDone(count))
        report.cancelled = true;
    // When most entries refuse the password, it is the wrong one: a wrong
    // traditional password passes the one-byte check of about one entry in
    // 256, and such an entry only yields damaged data.
    if (attempted > 0 && refusedByPassword * 2 > attempted) {
        report.fault = ArchiveFault::NoEntryOpens;
        report.faultDetail = libzipText(ZIP_ER_WRONGPASSWD);
    }
    return report;
}

QStringList ArchiveEntryNames(const QString& archive) {
    int openError = 0;
    const ArchiveHandle zip(
        zip_open(QFile::encodeName(archive).constData(), ZIP_RDONLY, &openError));
    QStringList names;
    if (!zip)
        return names;
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    names.reserve(count);
    for (zip_int64_t index = 0; index < count; ++index) {
        const char* rawName = zip_get_name(zip.get(), zip_uint64_t(index), ZIP_FL_ENC_GUESS);
        names.append(rawName ? QString::fromUtf8(rawName) : QString());
    }
    return names;
}

QString GetPath(const QString& baseFolder, const QString& entryName, QString* errorString) {
    const EntryName parsed = parseEntryName(entryName);
    if (parsed.isRefused()) {
        if (errorString)
            *errorString = refusedNameMessage(entryName, parsed.refusal);
        return {};
    }
    OutputTree tree(baseFolder);
    if (!tree.open(errorString) || tree.enter(parsed.folders, errorString) < 0)
        return {};
    return tree.path(parsed.folders, parsed.leaf);
}

} // namespace corvane
