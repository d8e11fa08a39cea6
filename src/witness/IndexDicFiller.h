#pragma once

#include "base/LoadProblem.h"
#include "witness/IndexDic.h"

namespace corvane {

// Loads one index file of a witness into its dictionaries: the file is read
// in one go into one buffer, which the dictionaries then share, and each
// record goes into the table of offsets without being copied or decoded; or,
// when the file is numbers to numbers, into the numeric form, and the buffer
// is let go.
class IndexDicFiller {
public:
    // Fills forward (field 1 -> field 2) and, when given, backward (field 2 ->
    // field 1) from the file, replacing what they held. Lines end at LF, CR LF
    // or CR; a UTF-8 byte-order mark at the start is skipped; fields past the
    // second are ignored; a later record of a key wins. A line without a tab is
    // skipped and reported, and loading goes on; a missing or unreadable file
    // is reported and leaves both empty.
    static void Load(const QString& path, LoadProblems* problems, IndexDic& forward,
                     IndexDic* backward = nullptr);
};

} // namespace corvane
