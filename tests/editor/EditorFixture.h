#pragma once

#include "support/DataFixture.h"

#include <QByteArray>
#include <QString>

namespace corvane::test {

// The small data set of DataFixture made clean for the checker: V7 gets a
// text file, and the table PTL names only laisses 001 and 002, which every
// witness has in its reference numbering. The data folder is root/Data.
inline void writeCleanDataSet(const QString& root) {
    writeSmallDataSet(root);
    writeFile(root, QStringLiteral("Data/Manuscripts/V7/Texte.txt"),
              "1r\t1\t1\tone\n1r\t1\t2\ttwo\n1v\t2\t3\tthree\n1v\t2\t4\tfour\n");
    writeFile(root, QStringLiteral("Data/Correspondances/PTL.txt"),
              "P=001\tT=001\tL=001\n"
              "P=002\tT=002\tL=0\n"
              "P=002\tT=\tL=002\n");
}

} // namespace corvane::test
