/*
 * Writes one correspondence table as tab-separated "siglum=number" cells, with one record per
 * alignment row where at least one column shows a laisse. Columns are matched to witnesses or
 * fragments through PoemPlan's lookups. A Random stream named after the table decides where an
 * empty witness cell is left blank instead of "0", and it is drawn only at such cells. The count
 * of records is returned through rows.
 */
#include "TableWriter.h"

#include "LineWriter.h"
#include "Random.h"

namespace corvane::demodata {

namespace {

struct Column {
    // Points into table.columns, which outlives this vector inside writeTable.
    const std::string* siglum;
    const WitnessPlan* witness = nullptr;
    const FragmentPlan* fragment = nullptr;
};

// The fragment's entry at a row: its laisse, "0" just outside the rows it
// covers (where its leaves break off), nothing further away.
bool fragmentEntry(const FragmentPlan& fragment, int row, std::int64_t* entry) {
    const int offset = row - fragment.firstRow;
    const int length = int(fragment.numbers.size());
    if (offset >= 0 && offset < length) {
        *entry = fragment.numbers[std::size_t(offset)];
        return true;
    }
    *entry = 0;
    // With firstRow 123 and 22 numbers, rows 123 to 144 give their numbers, rows 122 and 145 give
    // "0", and other rows give no cell.
    return offset == -1 || offset == length;
}

} // namespace

bool writeTable(const QString& path, const PoemPlan& poem, const TablePlan& table,
                std::int64_t* rows, QString* error) {
    std::vector<Column> columns;
    for (const std::string& siglum : table.columns)
        columns.push_back({&siglum, poem.witness(siglum), poem.fragment(siglum)});

    Random rng(streamSeed(kDemoSeed, table.name, 4));
    LineWriter out(path);
    std::int64_t written = 0;
    std::string line;
    for (int row = 0; row < poem.rows; ++row) {
        bool anyLaisse = false;
        line.clear();
        const auto cell = [&line](const std::string& siglum) {
            if (!line.empty())
                line += '\t';
            line += siglum;
            line += '=';
        };
        for (const Column& column : columns) {
            if (column.witness) {
                const auto& references = column.witness->referencesAtRow[std::size_t(row)];
                anyLaisse = anyLaisse || !references.empty();
                // A divided passage repeats the siglum, one cell for each reference laisse at that
                // row.
                for (const std::int64_t reference : references) {
                    cell(*column.siglum);
                    appendNumber000(line, reference);
                }
                if (references.empty()) {
                    cell(*column.siglum);
                    // In 15% of cases the value is left empty, as "L=" rather than "L=0"; the draw
                    // happens only here, so the order of rows and columns fixes the output.
                    if (!rng.chance(0.15))
                        line += '0';
                }
            } else if (column.fragment) {
                std::int64_t entry = 0;
                if (!fragmentEntry(*column.fragment, row, &entry))
                    continue;
                cell(*column.siglum);
                if (entry == 0)
                    line += '0';
                else
                    appendNumber000(line, entry);
                // A "0" cell at a fragment's edge does not count as a laisse.
                anyLaisse = anyLaisse || entry != 0;
            }
        }
        // A row where every cell is blank or "0" writes no record, so row numbers are not kept in
        // the file.
        if (!anyLaisse)
            continue;
        out.text(line).endRecord();
        ++written;
    }
    // The count covers records handed to the writer, even when finish() then reports a write
    // failure.
    if (rows)
        *rows = written;
    return out.finish(error);
}

} // namespace corvane::demodata
