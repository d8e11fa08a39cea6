#pragma once

#include <QByteArray>

namespace corvane::test {

// The table PTL: five rows aligning three witnesses, laisse 003 of P and 002
// of L standing in two rows each, L without a laisse in row 1 and T without a
// cell in row 4.
inline const QByteArray workedExample = "P=001\tT=001\tL=001\n"
                                        "P=002\tT=002\tL=0\n"
                                        "P=003\tT=003\tL=002\n"
                                        "P=003\tT=004\tL=002\n"
                                        "P=004\tL=003\n";

} // namespace corvane::test
