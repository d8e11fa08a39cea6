// A hostile notes export file: read as an import would; what is read must
// come out again in every format, and its JSON must read back the same.
#include "FuzzSupport.h"
#include "notes/NotesExchange.h"

#include <cstdlib>

using namespace corvane;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLogging();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    NotesContent content;
    QString error;
    if (!NotesFromJson(fuzz::bytes(data, size), &content, &error)) {
        if (error.isEmpty())
            std::abort(); // a refusal always says why
        return 0;
    }
    const QByteArray json = NotesToJson(content);
    NotesContent again;
    if (!NotesFromJson(json, &again, &error) || NotesToJson(again) != json)
        std::abort();
    (void)NotesToCsv(content);
    (void)NotesToTei(content);
    return 0;
}
