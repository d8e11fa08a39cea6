/*
 * Reads a witness's ML.txt pairs from both dictionaries into a map from each reference laisse to
 * its own laisses, plus a sorted list of every own laisse. Pairs that do not read as two positive
 * numbers are logged and skipped.
 */
#include "map/OwnNumbering.h"

#include "base/NumberText.h"
#include "map/MapLog.h"
#include "witness/ManuscriptObj.h"

#include <algorithm>

namespace corvane {

OwnNumbering::OwnNumbering(const ManuscriptObj& witness) : siglum_(witness.MySigla) {
    for (auto it = witness.EMLdic.cbegin(); it != witness.EMLdic.cend(); ++it)
        add(ReadNumber(it.key()), ReadNumber(it.value()));
    for (auto it = witness.MELdic.cbegin(); it != witness.MELdic.cend(); ++it)
        add(ReadNumber(it.value()), ReadNumber(it.key()));
    for (QList<qint64>& owns : ownOfReference_)
        std::sort(owns.begin(), owns.end());
    std::sort(own_.begin(), own_.end());
    // A pair found in both dictionaries adds its own number twice; unique leaves one.
    own_.erase(std::unique(own_.begin(), own_.end()), own_.end());
}

void OwnNumbering::add(qint64 own, qint64 reference) {
    if (own <= 0 || reference <= 0) {
        qCWarning(lcMap) << "witness" << siglum_ << "ML.txt pair" << own << reference
                         << "is not two laisse numbers; left out";
        return;
    }
    QList<qint64>& owns = ownOfReference_[reference];
    if (!owns.contains(own))
        owns.append(own);
    own_.append(own);
}

} // namespace corvane
