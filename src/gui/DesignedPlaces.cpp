/*
 * Holds the main window's design as one static table and answers lookups in it. DesignedPlaces
 * hands out the whole table in build and tab order; findDesignedPlace finds one row by object
 * name. The anchor shorthands name each combination by the first letters of its edges.
 */
#include "gui/DesignedPlaces.h"

#include <QLatin1String>

namespace corvane {

namespace {

// L, T, R and B stand for left, top, right and bottom: LRB stretches with the width and keeps its
// distance to the bottom.
constexpr Anchors LT = AnchorLeft | AnchorTop;
constexpr Anchors TR = AnchorTop | AnchorRight;
constexpr Anchors RB = AnchorRight | AnchorBottom;
constexpr Anchors LB = AnchorLeft | AnchorBottom;
constexpr Anchors LTR = AnchorLeft | AnchorTop | AnchorRight;
constexpr Anchors LRB = AnchorLeft | AnchorRight | AnchorBottom;
// Anchored to all four edges, the main list grows with the window both ways.
constexpr Anchors LTRB = AnchorLeft | AnchorTop | AnchorRight | AnchorBottom;

// In the order the controls are built, which is the order of the tab chain.
const DesignedPlace Places[] = {
    {"MainLB", "corvane::ListBox", {28, 107, 1037, 869}, LTRB},
    {"ManuscriptPU", "QComboBox", {28, 26, 140, 20}, LT},
    {"EditionPU", "QComboBox", {169, 26, 140, 20}, LT},
    {"LaisseVersePU", "QComboBox", {310, 26, 140, 20}, LT},
    {"SearchTF", "corvane::SearchField", {453, 26, 80, 22}, LT},
    {"SearchBT", "QPushButton", {538, 27, 40, 20}, LT},
    {"ST(0)", "corvane::ST", {30, 5, 140, 20}, LT},
    {"ST(1)", "corvane::ST", {172, 5, 140, 20}, LT},
    {"ST(2)", "corvane::ST", {310, 5, 140, 20}, LT},
    {"ST(3)", "corvane::ST", {169, 981, 749, 40}, LRB},
    {"StatusST", "QLineEdit", {28, 82, 1037, 22}, LTR},
    {"CorrespondanceLB(0)", "corvane::CorrespondanceLB", {1080, 107, 300, 200}, TR},
    {"CorrespondanceLB(1)", "corvane::CorrespondanceLB", {1080, 327, 300, 200}, TR},
    {"CorrespondanceLB(2)", "corvane::CorrespondanceLB", {1080, 550, 300, 200}, TR},
    {"CorrespondanceLB(3)", "corvane::CorrespondanceLB", {1080, 779, 300, 200}, TR},
    {"MsST(0)", "corvane::MsST", {1076, 83, 100, 20}, TR},
    {"MsST(1)", "corvane::MsST", {1076, 305, 100, 20}, TR},
    {"MsST(2)", "corvane::MsST", {1076, 528, 100, 20}, TR},
    {"MsST(3)", "corvane::MsST", {1076, 756, 100, 20}, TR},
    {"Canvas1", "corvane::LogoCanvas", {29, 981, 100, 33}, LB},
    {"ST(5)", "corvane::ST", {1076, 5, 302, 71}, TR},
    {"FontPU", "QComboBox", {1188, 990, 118, 20}, RB},
    {"SizePU", "QComboBox", {1321, 989, 58, 20}, RB},
    {"ST(6)", "corvane::ST", {1077, 991, 89, 20}, RB},
    {"CopyBT", "QToolButton", {310, 57, 140, 22}, LT},
    {"PrevNextLaisse(0)", "corvane::PrevNextLaisse", {28, 58, 120, 20}, LT},
    {"PrevNextLaisse(1)", "corvane::PrevNextLaisse", {150, 58, 120, 20}, LT},
    {"ST(7)", "corvane::ST", {590, 5, 447, 70}, TR},
    {"Canvas2", "corvane::LogoCanvas", {965, 981, 100, 33}, RB},
};

} // namespace

std::span<const DesignedPlace> DesignedPlaces() {
    // The span covers a static array, so it and its rows stay valid for the whole run.
    return Places;
}

const DesignedPlace* findDesignedPlace(QStringView name) {
    // A linear scan of the rows compares each name as Latin-1, so the first row with a name is the
    // one returned.
    for (const DesignedPlace& place : Places)
        if (name == QLatin1String(place.name))
            return &place;
    // Null for a name not in the table, so callers must check before using the row.
    return nullptr;
}

} // namespace corvane
