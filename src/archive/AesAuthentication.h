#pragma once

#include <QByteArray>
#include <QString>

struct zip;

namespace corvane {

// The authentication code of a WinZip AES entry, checked by Corvane itself.
// AE-2 entries (the kind 7-Zip and WinZip write, and libzip too) carry no CRC:
// their HMAC-SHA1 over the encrypted data is the only proof that the data is
// whole. libzip 1.7.3 reports a failed code with the same error as the false
// CRC error it gives every intact AE-2 entry, so that error alone cannot tell
// a damaged entry from a sound one; this check can.
//
// Reads the entry's raw bytes (salt, password check, encrypted data, code) in
// chunks, derives the keys from the password (PBKDF2-HMAC-SHA1, 1000 rounds,
// as the format prescribes) and compares the codes. Returns false with
// *detail saying why when the entry is not AES, cannot be read or its code
// does not match.
[[nodiscard]] bool AesEntryAuthentic(zip* archive, quint64 index, const QByteArray& password,
                                     QString* detail);


} // namespace corvane
