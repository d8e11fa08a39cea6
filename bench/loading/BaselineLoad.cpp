/*
 * Reads the witness index files, the tables and chosen text lines with std::getline into standard
 * containers. getLine drops a trailing CR, twoFields and splitAt cut records apart, and readIndex
 * hands each record that has a tab to a store callback, so the loaders differ only in which maps
 * they fill.
 */
#include "BaselineLoad.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace corvane::bench {

namespace {

bool getLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line))
        return false;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

// Fields 1 and 2 of a record; false when it has no tab.
bool twoFields(const std::string& line, std::string& first, std::string& second) {
    const auto tab = line.find('\t');
    if (tab == std::string::npos)
        return false;
    const auto end = line.find('\t', tab + 1);
    first.assign(line, 0, tab);
    // The second field runs to the next tab or to the end, so "12\t3,4\tx" gives "12" and "3,4".
    second.assign(line, tab + 1, end == std::string::npos ? std::string::npos : end - tab - 1);
    return true;
}

// A file that cannot be opened yields no records, since the first getline already fails.
template <typename Store> void readIndex(const std::string& path, Store store) {
    std::ifstream in(path, std::ios::binary);
    std::string line, first, second;
    while (getLine(in, line))
        if (twoFields(line, first, second))
            store(first, second);
}

// Empty text gives one empty piece, and "a,,b" gives "a", "", "b".
void splitAt(const std::string& text, char sep, std::vector<std::string>& pieces) {
    pieces.clear();
    std::size_t from = 0;
    for (;;) {
        const auto at = text.find(sep, from);
        pieces.emplace_back(text, from, at == std::string::npos ? std::string::npos : at - from);
        if (at == std::string::npos)
            return;
        from = at + 1;
    }
}

} // namespace

StdWitness LoadWitnessStd(const std::string& folder) {
    StdWitness w;
    readIndex(folder + "/LV.txt", [&](const auto& a, const auto& b) { w.lv[a] = b; });
    readIndex(folder + "/VL.txt", [&](const auto& a, const auto& b) { w.vl[a] = b; });
    // One record fills both directions; a value repeated under several keys keeps the last key in
    // the reversed map, as a repeated key keeps its last value.
    readIndex(folder + "/MV.txt", [&](const auto& a, const auto& b) {
        w.emv[a] = b;
        w.mev[b] = a;
    });
    readIndex(folder + "/ML.txt", [&](const auto& a, const auto& b) {
        w.eml[a] = b;
        w.mel[b] = a;
    });
    return w;
}

std::vector<std::string> ReadFilesStd(const std::vector<std::string>& files) {
    std::vector<std::string> read;
    read.reserve(files.size());
    for (const std::string& file : files) {
        // Opened at the end so tellg gives the size; a failed open gives -1, clamped to 0, so the
        // file reads as an empty string.
        std::ifstream in(file, std::ios::binary | std::ios::ate);
        std::string& bytes = read.emplace_back(
            static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
        in.seekg(0);
        in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    return read;
}

StdTable LoadTableStd(const std::string& file) {
    StdTable table;
    std::ifstream in(file, std::ios::binary);
    std::string line;
    std::vector<std::string> cells, pieces;
    for (std::int64_t row = 0; getLine(in, line); ++row) {
        splitAt(line, '\t', cells);
        for (const std::string& cell : cells) {
            splitAt(cell, '=', pieces);
            if (pieces.size() < 2)
                continue;
            // A new name gets the count of columns before it, so indices follow the order names
            // first appear.
            auto [named, isNew] = table.names.try_emplace(pieces[0], table.columns.size());
            if (isNew)
                table.columns.emplace_back();
            StdColumn& column = table.columns[named->second];
            const std::string& entry = pieces[1];
            // Only an entry's first row counts; later repeats go to suppLN and suppRef side by
            // side and are not joined into byRow.
            if (!column.firstRow.try_emplace(entry, row).second) {
                column.suppLN.push_back(entry);
                column.suppRef.push_back(row);
                continue;
            }
            // Different entries of one column in one row are joined, so "a=x\ta=y" gives "x, y".
            auto [joined, first] = column.byRow.try_emplace(row, entry);
            if (!first)
                joined->second += ", " + entry;
        }
    }
    return table;
}

std::vector<std::vector<std::string>> ReadLinesStd(const std::string& textFile,
                                                   const std::string& positions) {
    std::vector<std::int64_t> wanted;
    std::vector<std::string> pieces;
    // Sorting and removing duplicates lets one pass meet the numbers in file order; strtoll reads
    // an unparsable piece as 0, which lower_bound from 1 then skips.
    splitAt(positions, ',', pieces);
    for (const std::string& piece : pieces)
        wanted.push_back(std::strtoll(piece.c_str(), nullptr, 10));
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());

    std::vector<std::vector<std::string>> lines;
    std::ifstream in(textFile, std::ios::binary);
    std::string line;
    auto next = std::lower_bound(wanted.begin(), wanted.end(), 1);
    // Numbers past the file's last line give no entry.
    for (std::int64_t number = 1; next != wanted.end() && getLine(in, line); ++number) {
        if (number != *next)
            continue;
        splitAt(line, '\t', pieces);
        lines.push_back(pieces);
        ++next;
    }
    return lines;
}

} // namespace corvane::bench
