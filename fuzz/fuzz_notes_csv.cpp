// A hostile CSV file given to the notes import (NotesRoundTrip.h).
#include "NotesRoundTrip.h"

using namespace corvane;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLogging();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    return fuzz::notesRoundTrip(data, size, &NotesFromCsv, &NotesToCsv);
}
