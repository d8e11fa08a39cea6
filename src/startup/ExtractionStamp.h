#pragma once

#include <QString>
#include <optional>

namespace corvane {

// The note an instance leaves beside the "Data" folder it extracted without
// fault: which archive file it came from (device, inode, size, modification
// time). A starting instance that finds others running reads their data only
// when the note names the very archive it would extract itself; without the
// note nobody reads the folder, and it is extracted afresh. It lies in the
// working folder beside the lock files, where no extracted entry can reach.
class ExtractionStamp {
public:
    explicit ExtractionStamp(const QString& workFolder);

    // The archive's identity as the note states it, or "" when it cannot be had.
    [[nodiscard]] static QString identity(const QString& archive);

    // The identity the note holds; nullopt when there is no note.
    [[nodiscard]] std::optional<QString> read() const;
    // Both false, with *errorString set, when the note cannot be written or stays.
    [[nodiscard]] bool write(const QString& identity, QString* errorString) const;
    [[nodiscard]] bool remove(QString* errorString) const;

private:
    QString path_;
};

} // namespace corvane
