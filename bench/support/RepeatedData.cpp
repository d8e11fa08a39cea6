/*
 * Writes a copy of a data set whose witness and table files hold their text a given number of
 * times over, with the numbers of each copy shifted past those of the copy before. It works in two
 * passes: measure reads every known file and records the largest number of each kind, kept per
 * witness for its own leaves, laisses, verses and lines and shared across all witnesses and tables
 * for reference laisses and verses; repeat then writes the copies, adding the width of the
 * number's kind times the copy's index. forEachLine and forEachItem cut a file into lines,
 * tab-separated fields and comma-separated items, and split divides an item into prefix, digits
 * and suffix. Files of no known kind are copied unchanged.
 */
#include "RepeatedData.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <algorithm>
#include <array>
#include <vector>

namespace corvane::bench {

namespace {

// What a number in a field counts, and so by how much each copy shifts it:
// a witness's own leaves, laisses, verses and lines, or the reference
// laisses and verses that every witness and table shares.
enum Kind { Keep, Leaf, OwnLaisse, Verse, Line, ReferenceLaisse, ReferenceVerse, KindCount };
using Widths = std::array<qint64, KindCount>;

// The kinds of a file's tab-separated columns; columns past the list take
// the last kind given for them (the tables' every column), or are kept.
struct Layout {
    std::vector<Kind> columns;
    Kind rest = Keep;
};

const QHash<QString, Layout>& witnessLayouts() {
    static const QHash<QString, Layout> layouts{
        {QStringLiteral("Texte.txt"), {{Leaf, OwnLaisse, Verse}, Keep}},
        {QStringLiteral("LV.txt"), {{OwnLaisse, Line}, Keep}},
        {QStringLiteral("VL.txt"), {{Verse, OwnLaisse}, Keep}},
        {QStringLiteral("MV.txt"), {{Verse, ReferenceVerse}, Keep}},
        {QStringLiteral("ML.txt"), {{OwnLaisse, ReferenceLaisse}, Keep}},
    };
    return layouts;
}

// Every column of a table is read as a reference laisse, whatever its siglum.
const Layout kTable{{}, ReferenceLaisse};

Kind kindAt(const Layout& layout, qsizetype column) {
    return column < qsizetype(layout.columns.size()) ? layout.columns[size_t(column)] : layout.rest;
}

// One item of a field: "<prefix=><digits><suffix>", the prefix a table's
// siglum, the suffix a folio's side and column. Only a folio keeps a suffix
// beside its number; any other item with one is no number.
struct Item {
    QByteArrayView prefix;
    QByteArrayView digits;
    QByteArrayView suffix;
};

// With no '=' indexOf gives -1, so the prefix is empty and the whole item is the rest. "P=012"
// gives "P=", "012", ""; a Leaf "12rb" gives "", "12", "rb"; "12rb" of any other kind, a run past
// 15 digits or an item without leading digits comes back whole with no digits, which callers treat
// as no number.
Item split(QByteArrayView item, Kind kind) {
    const qsizetype equals = item.indexOf('=');
    const QByteArrayView prefix = item.first(equals + 1);
    const QByteArrayView rest = item.sliced(equals + 1);
    qsizetype end = 0;
    while (end < rest.size() && rest[end] >= '0' && rest[end] <= '9')
        ++end;
    if (end == 0 || end > 15 || (end < rest.size() && kind != Leaf))
        return {item, {}, {}};
    return {prefix, rest.first(end), rest.sliced(end)};
}

template <typename Visit> void forEachItem(QByteArrayView line, const Layout& layout, Visit visit) {
    qsizetype column = 0;
    // The loop runs while start <= size, so a trailing tab yields a final empty field and an empty
    // line yields one empty field; this keeps every column so the separators can be written back.
    for (qsizetype start = 0; start <= line.size(); ++column) {
        qsizetype tab = line.indexOf('\t', start);
        if (tab < 0)
            tab = line.size();
        const QByteArrayView field = line.sliced(start, tab - start);
        const Kind kind = kindAt(layout, column);
        if (kind == Keep) {
            visit(field, Keep);
        } else {
            // Empty items are visited too: "1,,2" gives "1", "" and "2", so repeat reproduces both
            // commas.
            for (qsizetype from = 0; from <= field.size();) {
                qsizetype comma = field.indexOf(',', from);
                if (comma < 0)
                    comma = field.size();
                visit(field.sliced(from, comma - from), kind);
                from = comma + 1;
            }
        }
        start = tab + 1;
    }
}

template <typename Visit> void forEachLine(const QByteArray& content, Visit visit) {
    // Stopping at size means a final newline adds no empty line, while a last line without one is
    // still visited; repeat ends every line it writes with '\n'.
    for (qsizetype start = 0; start < content.size();) {
        qsizetype end = content.indexOf('\n', start);
        if (end < 0)
            end = content.size();
        visit(QByteArrayView(content).sliced(start, end - start));
        start = end + 1;
    }
}

bool read(const QString& path, QByteArray* content, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    *content = file.readAll();
    return true;
}

bool write(const QString& path, const QByteArray& content, QString* error) {
    // Creates the missing parent folders; a failure there shows up as the open failing below.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
        *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

// The largest number of each kind in the file; a witness's text also counts
// its lines, which its LV.txt lists.
void measure(const QByteArray& content, const Layout& layout, bool isText, Widths& widths) {
    qint64 lines = 0;
    forEachLine(content, [&](QByteArrayView line) {
        // The count of lines of Texte.txt, which the lines listed in LV.txt point into.
        ++lines;
        forEachItem(line, layout, [&](QByteArrayView text, Kind kind) {
            const Item item = split(text, kind);
            // The width is the largest value, not a digit count: a largest verse of 4120 makes
            // copy 2 add 8240 to every verse.
            if (kind != Keep && !item.digits.isEmpty())
                widths[kind] = std::max(widths[kind], item.digits.toLongLong());
        });
    });
    if (isText)
        widths[Line] = std::max(widths[Line], lines);
}

QByteArray repeat(const QByteArray& content, const Layout& layout, const Widths& widths,
                  int times) {
    QByteArray out;
    out.reserve(content.size() * times + times);
    for (int copy = 0; copy < times; ++copy) {
        forEachLine(content, [&](QByteArrayView line) {
            bool firstItem = true;
            forEachItem(line, layout, [&](QByteArrayView text, Kind kind) {
                // Separators come back from the item's place in the line.
                if (!firstItem)
                    out += line[text.data() - line.data() - 1];
                firstItem = false;
                const Item item = split(text, kind);
                const qint64 value = item.digits.isEmpty() ? 0 : item.digits.toLongLong();
                // Zero or no number is written as it stands, so "no laisse" zeros, empty entries
                // and text fields read the same in every copy.
                if (kind == Keep || value <= 0) {
                    out += text;
                    return;
                }
                out += item.prefix;
                // The original digit count is kept as a minimum width: "007" stays "007" in copy 0
                // and becomes "127" in copy 1 with a width of 120, while a longer number keeps all
                // its digits.
                out += QByteArray::number(value + widths[kind] * copy)
                           .rightJustified(item.digits.size(), '0');
                out += item.suffix;
            });
            out += '\n';
        });
    }
    return out;
}

struct WitnessFiles {
    QString folder; // relative to the data folder
    QHash<QString, QByteArray> files;
    Widths widths{};
};

} // namespace

bool WriteRepeatedDataSet(const QString& source, const QString& target, int times, QString* error) {
    const QDir from(source);
    const QDir manuscripts(from.filePath(QStringLiteral("Manuscripts")));
    // A count below one or a source without a Manuscripts folder is refused before anything is
    // written.
    if (times < 1 || !manuscripts.exists()) {
        *error = QStringLiteral("no witnesses in %1").arg(source);
        return false;
    }
    // First every number's range: the reference numbering is shared, so the
    // copies of every witness and table shift it by the same amount.
    Widths shared{};
    QList<WitnessFiles> witnesses;
    for (const QString& siglum : manuscripts.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        WitnessFiles witness{QStringLiteral("Manuscripts/") + siglum, {}, {}};
        for (auto it = witnessLayouts().cbegin(); it != witnessLayouts().cend(); ++it) {
            const QString path = manuscripts.filePath(siglum + u'/' + it.key());
            if (!QFileInfo::exists(path))
                continue;
            // The entry is created before the read, so each file that exists is listed even if
            // empty; a read failure aborts the whole write.
            QByteArray& content = witness.files[it.key()];
            if (!read(path, &content, error))
                return false;
            // Only the text file's line count feeds the Line width.
            measure(content, it.value(), it.key() == QStringLiteral("Texte.txt"), witness.widths);
        }
        // The witness's largest reference numbers are folded into the shared widths, so every
        // witness and table shifts them alike.
        for (const Kind kind : {ReferenceLaisse, ReferenceVerse})
            shared[kind] = std::max(shared[kind], witness.widths[kind]);
        witnesses.append(std::move(witness));
    }
    QHash<QString, QByteArray> tables;
    const QDir tableFolder(from.filePath(QStringLiteral("Correspondances")));
    for (const QString& name : tableFolder.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        QByteArray& content = tables[name];
        if (!read(tableFolder.filePath(name), &content, error))
            return false;
        // Tables feed the shared widths directly, since all their columns are reference laisses.
        measure(content, kTable, false, shared);
    }

    const QDir to(target);
    for (const WitnessFiles& witness : std::as_const(witnesses)) {
        // The witness keeps its own widths for its own numbering but takes the shared ones for
        // reference numbers.
        Widths widths = witness.widths;
        for (const Kind kind : {ReferenceLaisse, ReferenceVerse})
            widths[kind] = shared[kind];
        for (auto it = witness.files.cbegin(); it != witness.files.cend(); ++it)
            if (!write(to.filePath(witness.folder + u'/' + it.key()),
                       repeat(it.value(), witnessLayouts().value(it.key()), widths, times), error))
                return false;
    }
    for (auto it = tables.cbegin(); it != tables.cend(); ++it)
        if (!write(to.filePath(QStringLiteral("Correspondances/") + it.key()),
                   repeat(it.value(), kTable, shared, times), error))
            return false;
    // Files of no known kind are copied as they are.
    QDirIterator rest(source, QDir::Files, QDirIterator::Subdirectories);
    while (rest.hasNext()) {
        const QString relative = from.relativeFilePath(rest.next());
        const QString name = QFileInfo(relative).fileName();
        // Known means exactly Manuscripts/<siglum>/<layout name> or Correspondances/<name>.txt,
        // the files written above; anything deeper, shallower or otherwise named is copied byte
        // for byte.
        const bool known = (relative.startsWith(QStringLiteral("Manuscripts/")) &&
                            witnessLayouts().contains(name) && relative.count(u'/') == 2) ||
                           (relative.startsWith(QStringLiteral("Correspondances/")) &&
                            name.endsWith(QStringLiteral(".txt")) && relative.count(u'/') == 1);
        if (known)
            continue;
        QByteArray content;
        if (!read(rest.filePath(), &content, error) ||
            !write(to.filePath(relative), content, error))
            return false;
    }
    return true;
}

} // namespace corvane::bench
