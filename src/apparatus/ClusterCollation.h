#pragma once

#include "apparatus/Apparatus.h"

#include <QList>
#include <QSet>
#include <QString>

namespace corvane {

struct Synopsis;

// One base laisse of a cluster: where its lines stand in the merged base
// column and which witnesses are collated there.
struct ClusterLaisse {
    qsizetype slot = -1; // its place in the apparatus's laisses; -1 context outside the range
    qsizetype firstLine = 0;
    qsizetype lineCount = 0;
    QSet<QString> collated; // sigla whose text is at the place
};

// Turns a collated synopsis of one or more consecutive base laisses (a
// cluster: no witness's laisse reaches over its bounds) into the verses of
// the critical text with their entries: the variation units inside each
// verse, whole verses a witness lacks (om.), verses it adds (add., after the
// base verse before them), and a lacking verse that the same witness adds
// elsewhere in the cluster (a transposition). The verses go to
// laisses[slot].verses of out, context laisses are dropped.
void CollateCluster(const Synopsis& merged, const QList<ClusterLaisse>& laisses,
                    bool orthographicTier, QList<ApparatusLaisse>& out);

} // namespace corvane
