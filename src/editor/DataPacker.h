#pragma once

#include <QByteArray>
#include <QString>

namespace corvane {

// Packs a data folder (the folder "Data" itself) into the password-protected
// archive the program opens at start: every file as an entry "Data/<path>",
// deflated, in byte order of the names, each with the same fixed date, so
// that the same folder gives the same archive. Traditional PKWARE encryption
// gives the same bytes at every run; AES-256, which libzip salts at random,
// gives the same files but other bytes. The archive is written beside its
// final name and renamed over it only when complete, so a failure leaves an
// earlier archive as it was; missing folders on the archive's way are made.
// The folder packed is never changed.
struct PackRequest {
    enum class Encryption { Traditional, Aes256 };

    QString folder;  // the data folder to pack
    QString archive; // the archive to write
    QByteArray password;
    Encryption encryption = Encryption::Traditional;
};

// Returns false with *error set (one sentence) when nothing was written: an
// empty password, an archive that would lie inside the folder or replace a
// folder, a link or special file in the folder, a file that cannot be read,
// an archive that cannot be written.
[[nodiscard]] bool PackDataFolder(const PackRequest& request, QString* error);

} // namespace corvane
