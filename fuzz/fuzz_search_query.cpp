// Search queries as a user may type them, over the index of the demo data:
// any text must give hits or a message, never an SQL error or a crash.
#include "FuzzSupport.h"
#include "search/SearchIndex.h"
#include "search/VerseRecords.h"
#include "startup/LoadedData.h"

#include <cstdlib>

using namespace corvane;

namespace {
std::unique_ptr<SearchIndex> searchIndex;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::quietLogging();
    const auto data = LoadedData::load(fuzz::demoDataFolder(), [](const QString&) {});
    if (!data)
        std::abort();
    searchIndex = SearchIndex::build(ReadVerseRecords(*data));
    if (!searchIndex)
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    SearchQuery query;
    query.spelling = (data[0] & 1) != 0;
    if (data[0] & 2)
        query.witnesses = {QStringLiteral("P"), QStringLiteral("V4")};
    query.text = QString::fromUtf8(fuzz::bytes(data + 1, size - 1));
    const SearchResult result = searchIndex->search(query);
    for (const SearchHit& hit : result.hits) {
        for (const TextSpan& span : SearchIndex::spans(hit))
            if (span.start < 0 || span.length < 0 ||
                span.start + span.length > hit.verse->text.size())
                std::abort();
    }
    return 0;
}
