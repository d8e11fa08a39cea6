#include "MapFixture.h"

#include "base/NumberText.h"
#include "support/DataFixture.h"

namespace corvane::test {

using namespace Qt::Literals::StringLiterals;

void MapFixture::addTable(const QString& name, const QStringList& lines) {
    const QString path =
        writeFile(dir_.path(), name + QStringLiteral(".txt"), lines.join(u'\n').toUtf8());
    Correspondance table(name);
    if (!table.additem(path))
        qFatal("cannot read the table just written");
    data_.Correspondances.append(table);
}

void MapFixture::addWitness(const QString& siglum, const QList<QPair<qint64, qint64>>& ml) {
    auto witness = std::make_shared<ManuscriptObj>();
    witness->MySigla = siglum;
    for (const auto& [own, reference] : ml) {
        witness->EMLdic.insert(NumberText(own), NumberText(reference));
        witness->MELdic.insert(NumberText(reference), NumberText(own));
    }
    data_.ManuscriptDic.set(siglum, witness);
}

// Rows of PTL (places 0-3, 5-6 once PF is laid out):
//   0 P=001 T=001 L=001
//   1 P=002 T=002 L=0     L lacks the passage
//   2 P=003 T=003 L=002
//   3 P=003 T=004 L=003   P's laisse 3 stands for two rows
//   4 P=004 T=0   L=004   T lacks the passage
//   5 P=005 T=005 L=005
// Rows of PF, F a fragment with four laisses:
//   0 P=002 F=001
//   1 P=003 F=002
//   2 P=003 F=0           F lacks the passage
//   3 P=0   F=003         P lacks the passage: a place of its own (4)
//   4 P=004 F=004
// P's own laisses 5 and 6 both stand for reference laisse 5; its own 7 is in
// no table. T's own 4 and 5 stand for reference laisses 5 and 4: its order
// swaps the last two passages it has. L's ML.txt lacks reference laisse 5.
const LoadedData& SmallTradition() {
    static MapFixture f;
    if (f.data().Correspondances.isEmpty()) {
        f.addTable(u"PTL"_s,
                   {u"P=001\tT=001\tL=001"_s, u"P=002\tT=002\tL=0"_s, u"P=003\tT=003\tL=002"_s,
                    u"P=003\tT=004\tL=003"_s, u"P=004\tT=0\tL=004"_s, u"P=005\tT=005\tL=005"_s});
        f.addTable(u"PF"_s, {u"P=002\tF=001"_s, u"P=003\tF=002"_s, u"P=003\tF=0"_s, u"P=0\tF=003"_s,
                             u"P=004\tF=004"_s});
        f.addWitness(u"P"_s, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 5}, {7, 9}});
        f.addWitness(u"T"_s, {{1, 1}, {2, 2}, {3, 3}, {4, 5}, {5, 4}});
        f.addWitness(u"L"_s, {{1, 1}, {2, 2}, {3, 3}, {4, 4}});
    }
    return f.data();
}

} // namespace corvane::test
