// The session command's input lines over the demo data: any line, any order of
// actions, must give an answer or an error message and leave a session that
// still answers.
#include "FuzzSupport.h"
#include "cli/SessionCommand.h"
#include "session/ReadingSession.h"
#include "startup/LoadedData.h"

#include <cstdlib>

using namespace corvane;

namespace {
std::shared_ptr<const LoadedData> demoData;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLogging();
    demoData = LoadedData::load(fuzz::demoDataFolder(), [](const QString&) {});
    if (!demoData || demoData->ManuscriptDic.isEmpty())
        std::abort(); // the build's demo data must be there
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReadingSession session(demoData);
    const QString input = QString::fromUtf8(fuzz::bytes(data, size));
    int actions = 0;
    for (const QString& line : input.split(QLatin1Char('\n'))) {
        const QString action = line.trimmed();
        if (action.isEmpty() || action.startsWith(QLatin1Char('#')))
            continue;
        (void)SessionCommand::execute(session, action);
        if (++actions == 64)
            break;
    }
    (void)session.status();
    return 0;
}
