// The baseline process for process.sh: loads a data folder's index files and
// tables with std::getline into standard containers (BaselineLoad.h), as a
// plain standard-library program would, and quits.
//   bench_loading_baseline DATA_FOLDER
#include "BaselineLoad.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

using namespace corvane::bench;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_loading_baseline DATA_FOLDER\n");
        return 2;
    }
    const std::filesystem::path data(argv[1]);
    std::vector<StdWitness> witnesses;
    for (const char* siglum : {"P", "T", "L", "C", "V7", "V4", "O"})
        witnesses.push_back(LoadWitnessStd((data / "Manuscripts" / siglum).string()));
    std::vector<StdTable> tables;
    for (const auto& entry : std::filesystem::directory_iterator(data / "Correspondances"))
        if (entry.path().extension() == ".txt")
            tables.push_back(LoadTableStd(entry.path().string()));
    std::size_t records = 0;
    for (const StdWitness& w : witnesses)
        records +=
            w.lv.size() + w.vl.size() + w.emv.size() + w.mev.size() + w.eml.size() + w.mel.size();
    std::printf("%zu witness records, %zu tables\n", records, tables.size());
    return 0;
}
