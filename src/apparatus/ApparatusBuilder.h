#pragma once

#include "apparatus/Apparatus.h"

#include <QString>
#include <optional>

namespace corvane {

struct LoadedData;

// Builds the critical text of the request's range of laisses of the base
// with its apparatus. Each base laisse is placed in every witness as the
// synopsis places it (correspondence tables, also through shared witnesses);
// consecutive laisses joined by a witness's laisse that covers both are
// collated together, and so are their neighbours outside the range when a
// witness's laisse reaches over its bounds, so a divided or joined laisse
// never shows its other part as added verses.
//
// nullopt with *error set when the range is empty, the base is unknown, it
// has no laisse in the range or its text cannot be read. Reads the data set
// only, so it may run on any thread.
[[nodiscard]] std::optional<Apparatus> BuildApparatus(const LoadedData& data,
                                                      const ApparatusRequest& request,
                                                      QString* error);

} // namespace corvane
