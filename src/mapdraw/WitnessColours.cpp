#include "mapdraw/WitnessColours.h"

#include "startup/WitnessRegistry.h"

#include <QHash>
#include <array>

namespace corvane {

// A siglum found, in any case, among the registry's sigla followed by "lv" and "F" takes the
// palette colour at its position, as far as the palette reaches. Any other name takes a colour
// chosen by the hash of its case-folded letters, so it keeps that colour but may share it.
QColor WitnessColour(QStringView siglum) {
    static const std::array<QColor, 10> palette{
        QColor(0x4e, 0x79, 0xa7), QColor(0xf2, 0x8e, 0x2b), QColor(0xe1, 0x57, 0x59),
        QColor(0x76, 0xb7, 0xb2), QColor(0x59, 0xa1, 0x4f), QColor(0xed, 0xc9, 0x48),
        QColor(0xb0, 0x7a, 0xa1), QColor(0xff, 0x9d, 0xa7), QColor(0x9c, 0x75, 0x5f),
        QColor(0xba, 0xb0, 0xac)};
    static const QStringList named = Sigla() + QStringList{QStringLiteral("lv"), QStringLiteral("F")};
    const qsizetype at = named.indexOf(siglum.toString(), Qt::CaseInsensitive);
    if (at >= 0 && size_t(at) < palette.size())
        return palette[size_t(at)];
    return palette[qHash(siglum.toString().toCaseFolded(), 0) % palette.size()];
}

} // namespace corvane
