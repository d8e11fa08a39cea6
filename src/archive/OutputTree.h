#pragma once

#include "base/SystemCall.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

namespace corvane {

// The extraction folder and the chain of folders below it that the last
// entry went through. Entries of one folder follow each other in an archive,
// so the chain is kept open and only the part that differs is walked again.
// Every folder is opened relative to its parent without following symbolic
// links, and the open folders are used by handle afterwards: a link planted
// in the extraction folder, before or during the run, can never carry a
// write outside it. POSIX only, like the rest of the start-up code.
class OutputTree {
public:
    explicit OutputTree(QString baseFolder);
    ~OutputTree();
    OutputTree(const OutputTree&) = delete;
    OutputTree& operator=(const OutputTree&) = delete;

    // Opens the extraction folder itself, which must exist.
    [[nodiscard]] bool open(QString* errorString);

    // Steps into folders below the extraction folder, creating the missing
    // ones; returns the handle of the last one (owned by the tree and valid
    // until the next call), or -1 with *errorString naming the folder.
    [[nodiscard]] int enter(const QStringList& folders, QString* errorString);

    // The path of leaf in folders below the extraction folder ("/" separated).
    [[nodiscard]] QString path(const QStringList& folders, const QString& leaf = {}) const;

private:
    struct Step {
        QString name;
        int fd;
    };
    void closeFrom(std::size_t depth);
    [[nodiscard]] QString cannotCreate(const QStringList& folders, qsizetype depth,
                                       const QString& cause) const;

    QString base_;
    int baseFd_ = -1;
    std::vector<Step> chain_;
};

// One extracted file, written under a temporary name in its folder and
// renamed over the final name when complete. So an earlier file of that
// name is replaced whole (a program that still reads it keeps the old
// content), and a symbolic link of that name is replaced, never followed.
class ReplacingFile {
public:
    ReplacingFile(int folderFd, QByteArray name) : folderFd_(folderFd), name_(std::move(name)) {}
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Each returns false with the system error number in *error.
    [[nodiscard]] bool create(int* error);
    [[nodiscard]] bool write(const char* data, qint64 size, int* error);
    [[nodiscard]] bool commit(int* error);

private:
    void discard();

    int folderFd_;
    QByteArray name_;
    QByteArray tempName_;
    int fd_ = -1;
};

} // namespace corvane
