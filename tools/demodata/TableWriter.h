#pragma once

#include "PoemPlan.h"

#include <QString>
#include <cstdint>

namespace corvane::demodata {

// Writes one correspondence table: one line per row of the poem where a
// witness of the table has a laisse, cells "SIGLUM=NNN" joined by tabs with
// the reference laisse numbers written with at least three digits. A witness
// lacking the passage gets the entry "0" or, now and then, an empty entry; a
// reference laisse spanning several rows stands in each of them; a fragment
// is named only around the rows it covers. *rows receives the line count.
[[nodiscard]] bool writeTable(const QString& path, const PoemPlan& poem, const TablePlan& table,
                              std::int64_t* rows, QString* error);

} // namespace corvane::demodata
