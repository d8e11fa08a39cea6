// A hostile window settings file: read, then written back and read again; the
// second reading must give what was written.
#include "FuzzSupport.h"
#include "session/WindowSettings.h"

#include <cstdlib>

using namespace corvane;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLogging();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path =
        fuzz::writeScratchFile(QStringLiteral("Mainwindow.txt"), fuzz::bytes(data, size));
    const std::optional<QList<qint64>> values = WindowSettings::readValues(path);
    if (!values)
        std::abort(); // the file exists and is readable
    WindowSettings settings;
    qint64* const fields[] = {&settings.left,    &settings.top,        &settings.width,
                              &settings.height,  &settings.witnessRow, &settings.editionRow,
                              &settings.modeRow, &settings.fontRow};
    for (qsizetype i = 0; i < values->size() && i < qsizetype(std::size(fields)); ++i)
        *fields[i] = values->at(i);
    if (!settings.write(path))
        std::abort();
    const std::optional<QList<qint64>> again = WindowSettings::readValues(path);
    if (!again || again->size() < qsizetype(std::size(fields)))
        std::abort();
    for (qsizetype i = 0; i < qsizetype(std::size(fields)); ++i)
        if (again->at(i) != *fields[i])
            std::abort();
    return 0;
}
