#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace corvane::bench {

// What a plain standard-library program would do with the same files: read
// them with std::getline and keep the same dictionaries in std containers.
// It knows only LF line ends (a CR before it is dropped) and compares
// column names exactly: the yardstick, not a second implementation.

using StdDic = std::unordered_map<std::string, std::string>;

struct StdWitness {
    StdDic lv, vl, emv, mev, eml, mel;
};

struct StdColumn {
    std::unordered_map<std::string, std::int64_t> firstRow;
    std::unordered_map<std::int64_t, std::string> byRow;
    std::vector<std::string> suppLN;
    std::vector<std::int64_t> suppRef;
};

struct StdTable {
    std::unordered_map<std::string, std::size_t> names;
    std::vector<StdColumn> columns;
};

StdWitness LoadWitnessStd(const std::string& folder);

// The floor under any loading: the files' bytes read whole into memory,
// nothing more. Returns them.
std::vector<std::string> ReadFilesStd(const std::vector<std::string>& files);
StdTable LoadTableStd(const std::string& file);

// The lines of the text file whose numbers (from 1) the comma-separated list
// names, in file order, each cut at tabs; stops after the last wanted line.
std::vector<std::vector<std::string>> ReadLinesStd(const std::string& textFile,
                                                   const std::string& positions);

} // namespace corvane::bench
