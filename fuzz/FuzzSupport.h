#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QString>
#include <cstddef>
#include <cstdint>

namespace corvane::fuzz {

// Shared by the fuzz targets. The parsers under test read files, so each input
// is written to a file in one scratch folder per process (on /dev/shm when it
// exists: a file per run would wear nothing but memory). Log output is
// silenced: a parser that logs every skipped line would spend the run writing.

// The input as bytes, without copying.
[[nodiscard]] QByteArray bytes(const uint8_t* data, size_t size);

// Writes content to name in the scratch folder; returns the file's path.
QString writeScratchFile(const QString& name, const QByteArray& content);

// The scratch folder itself (created on first use, removed at exit).
[[nodiscard]] QString scratchFolder();

// Cuts an input into at most count parts at the byte 0x01, so one input can
// hold several files; missing parts are empty.
[[nodiscard]] QByteArrayList splitParts(const QByteArray& input, int count);

// The demo data set of the build (its "Data" folder), for targets that need a
// loaded data set to drive.
[[nodiscard]] QString demoDataFolder();

// Turns off Qt's log output; call once from LLVMFuzzerInitialize.
void quietLogging();

} // namespace corvane::fuzz
