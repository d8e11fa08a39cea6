#pragma once

#include "startup/LoadedData.h"
#include "startup/WitnessRegistry.h"

#include <QTest>

namespace corvane::test {

// Fails the calling test where two loaded data sets differ in anything the
// window or a command could read: every dictionary of every witness, every
// column of every table, the descriptions and the problem list, in order.
inline void compareLoadedData(const LoadedData& actual, const LoadedData& expected) {
    QCOMPARE(actual.ManuscriptDic.size(), expected.ManuscriptDic.size());
    for (const QString& siglum : Sigla()) {
        const ManuscriptObj* a = actual.manuscript(siglum);
        const ManuscriptObj* e = expected.manuscript(siglum);
        QVERIFY2(a && e, qPrintable(siglum));
        QCOMPARE(a->MySigla, e->MySigla);
        QCOMPARE(a->TextFi, e->TextFi);
        QCOMPARE(a->LVdic, e->LVdic);
        QCOMPARE(a->VLdic, e->VLdic);
        QCOMPARE(a->MEVdic, e->MEVdic);
        QCOMPARE(a->MELdic, e->MELdic);
        QCOMPARE(a->EMLdic, e->EMLdic);
        QCOMPARE(a->EMVdic, e->EMVdic);
    }
    QCOMPARE(actual.Correspondances.size(), expected.Correspondances.size());
    for (qsizetype t = 0; t < expected.Correspondances.size(); ++t) {
        const Correspondance& a = actual.Correspondances.at(t);
        const Correspondance& e = expected.Correspondances.at(t);
        QCOMPARE(a.Name, e.Name);
        QCOMPARE(a.Items.size(), e.Items.size());
        for (qsizetype c = 0; c < e.Items.size(); ++c) {
            QCOMPARE(a.Items.at(c).Name, e.Items.at(c).Name);
            QCOMPARE(a.Items.at(c).Supp_LN.toList(), e.Items.at(c).Supp_LN.toList());
            QCOMPARE(a.Items.at(c).Supp_Ref.toList(), e.Items.at(c).Supp_Ref.toList());
            QCOMPARE(a.Items.at(c).RefNumDic.toHash(), e.Items.at(c).RefNumDic.toHash());
        }
    }
    QCOMPARE(actual.DescriptionDic.size(), expected.DescriptionDic.size());
    for (const QString& siglum : Sigla())
        QCOMPARE(actual.DescriptionDic.value(siglum), expected.DescriptionDic.value(siglum));
    QCOMPARE(actual.Problems, expected.Problems);
}

} // namespace corvane::test
