/*
 * Writes the generated data set under a root folder by walking the PoemPlan for the given scale:
 * one folder per witness under Data/Manuscripts, then one file per table under
 * Data/Correspondances. writeWitness and writeTable do the writing. This code makes the folders,
 * collects counts into a DataSetSummary and lists every file relative to root. The first failure
 * stops the run with its message in error, and files already written stay in place.
 */
#include "DemoData.h"

#include "PoemPlan.h"
#include "TableWriter.h"
#include "WitnessWriter.h"

#include <QDir>

namespace corvane::demodata {

namespace {

// QDir::mkpath also succeeds when the folder already exists, so rerunning over the same root is
// not an error.
bool makeFolder(const QString& path, QString* error) {
    if (QDir().mkpath(path))
        return true;
    if (error)
        *error = QStringLiteral("cannot create the folder %1").arg(path);
    return false;
}

} // namespace

bool writeDataSet(const QString& root, int scale, DataSetSummary* summary, QString* error) {
    // A scale of 0 or below is refused before anything is written.
    if (scale < 1) {
        if (error)
            *error = QStringLiteral("the scale must be at least 1");
        return false;
    }
    DataSetSummary result;
    const QDir base(root);
    const PoemPlan poem = makePoemPlan(scale);

    for (const WitnessPlan& plan : poem.witnesses) {
        const QString siglum = QString::fromStdString(plan.siglum);
        const QString relative = QStringLiteral("Data/Manuscripts/") + siglum;
        if (!makeFolder(base.filePath(relative), error))
            return false;
        WitnessCounts counts;
        if (!writeWitness(base.filePath(relative), plan, &counts, error))
            return false;
        result.witnesses.append({siglum, counts.laisses, counts.verses, plan.hasText});
        QStringList names{QStringLiteral("LV.txt"), QStringLiteral("VL.txt"),
                          QStringLiteral("MV.txt"), QStringLiteral("ML.txt")};
        // Texte.txt is listed only when the plan has a text, and it goes ahead of the four index
        // files.
        if (plan.hasText)
            names.prepend(QStringLiteral("Texte.txt"));
        for (const QString& name : names)
            result.files.append(relative + u'/' + name);
    }

    const QString tables = QStringLiteral("Data/Correspondances");
    if (!makeFolder(base.filePath(tables), error))
        return false;
    for (const TablePlan& table : poem.tables) {
        const QString name = QString::fromStdString(table.name);
        const QString relative = tables + u'/' + name + QStringLiteral(".txt");
        std::int64_t rows = 0;
        if (!writeTable(base.filePath(relative), poem, table, &rows, error))
            return false;
        result.tables.append({name, rows});
        result.files.append(relative);
    }

    // summary is filled only on success, so after a failure the caller's summary is left
    // untouched.
    if (summary)
        *summary = std::move(result);
    return true;
}

} // namespace corvane::demodata
