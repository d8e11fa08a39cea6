#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <utility>

namespace corvane {

// One place of the poem on the map's axis: an alignment row of one of the
// correspondence tables (rows of different tables that name the same laisse
// of a shared witness are one place).
struct MapPlace {
    qint32 table = 0; // index in PoemMap::tableNames of the table whose row made it
    qint64 row = 0;   // that row, counted from 0
};

// What sets a cell apart on the drawing.
enum MapCellFlag : quint8 {
    OutOfOrder = 1,    // moved against the order of the places (a transposition)
    OneForSeveral = 2, // its own laisse stands at several places
    SeveralForOne = 4, // its place holds several of the witness's laisses
    NoOwnLaisse = 8,   // the reference laisse has no own number in ML.txt
};

// One laisse of a witness at one place: the link between the place track and
// the own-order track of its band.
struct MapCell {
    qint32 place = 0;     // index in PoemMap::places
    qint64 reference = 0; // the laisse in the witness's reference numbering
    qint64 own = 0;       // its own number; 0 when unknown
    qint32 ownSlot = -1;  // the cell whose position it takes on the own-order track
    quint16 part = 0;     // its share of the place's width: part of parts
    quint16 parts = 1;
    quint8 flags = 0; // MapCellFlag bits
};

// A run of places, first and last included.
struct PlaceRun {
    qint32 first = 0;
    qint32 last = 0;
    friend bool operator==(const PlaceRun&, const PlaceRun&) = default;
};

// One witness as the map draws it. Cells are sorted by place, then reference,
// then own number. A fragment (a column of the tables without a witness
// object) has no numbering of its own: the tables' numbers stand for it.
struct WitnessBand {
    QString siglum;
    bool hasData = false;      // a witness object (ML.txt) backs the own numbers
    QList<MapCell> cells;      // the place track
    QList<qint32> slotCell;    // per cell position on the own-order track: the cell there, or -1
    QList<qint32> shifted;     // cells whose own-order position is not their place's
    QList<PlaceRun> lacunae;   // places its tables record it without a laisse
    QList<qint64> unplacedOwn; // own laisses of ML.txt that no table places
    qsizetype outOfOrder = 0;  // cells flagged OutOfOrder
    qsizetype ownLaisses = 0;  // distinct own (fragments: reference) laisses placed

    // The cells at a place, as a range [first, second) of cells.
    [[nodiscard]] std::pair<qsizetype, qsizetype> cellsAt(qint32 place) const;
    // The places that hold the own laisse, ascending, each once.
    [[nodiscard]] QList<qint32> placesOf(qint64 own) const;
};

// The shape of the whole tradition: the places of the poem in the order of
// the correspondence tables and one band per witness named in them. Built
// once from the loaded data (see MapBuilder.h) and read-only afterwards.
struct PoemMap {
    QStringList tableNames;   // in loading order
    QList<MapPlace> places;   // the axis, in the poem's order
    QList<WitnessBand> bands; // registry order, then the other columns

    // The band of the siglum (letter case ignored), or -1.
    [[nodiscard]] int bandIndex(QStringView siglum) const;
};

} // namespace corvane
