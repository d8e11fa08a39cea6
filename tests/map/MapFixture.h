#pragma once

#include "startup/LoadedData.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

namespace corvane::test {

// Small invented data sets for the map: correspondence tables written as
// files and read the way start-up reads them, and witnesses whose ML.txt
// pairs are stored the way their loader stores them.
class MapFixture {
public:
    // A table from its lines, cells separated by TAB.
    void addTable(const QString& name, const QStringList& lines);
    // A witness with the (own, reference) pairs of its ML.txt, in file order.
    void addWitness(const QString& siglum, const QList<QPair<qint64, qint64>>& ml);

    [[nodiscard]] const LoadedData& data() const { return data_; }

private:
    QTemporaryDir dir_;
    LoadedData data_;
};

// The small tradition the map's tests share (see MapFixture.cpp): tables PTL
// and PF, witnesses P, T, L with their ML.txt pairs, the fragment F.
[[nodiscard]] const LoadedData& SmallTradition();

} // namespace corvane::test
