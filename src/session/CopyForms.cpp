#include "session/CopyForms.h"

#include "base/NumberText.h"

#include <QRegularExpression>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// Recases every match, one after the other, until none is left. Each recasing
// turns capitals of the pattern into small letters, so no match comes back;
// a match that recasing would leave as it is is stepped over. Nothing before
// a recased match changes (letters stay word characters), so searching again
// from its start finds what a search from the line's start would.
template <typename Recase>
void recaseMatches(QString& line, const QRegularExpression& pattern, Recase recase) {
    qsizetype from = 0;
    while (from <= line.size()) {
        const QRegularExpressionMatch match = pattern.match(line, from);
        if (!match.hasMatch())
            return;
        const QString found = match.captured(0);
        const QString recased = recase(found);
        if (recased == found) {
            from = match.capturedEnd(0) + (found.isEmpty() ? 1 : 0);
            continue;
        }
        line.replace(match.capturedStart(0), match.capturedLength(0), recased);
        from = match.capturedStart(0);
    }
}

QString titleCase(const QString& word) {
    return word.left(1).toUpper() + word.mid(1).toLower();
}

} // namespace

void CopyList(const QList<QStringList>& rows, const QList<int>& selectedRows, QStringList& lines) {
    for (qsizetype row = 0; row < rows.size(); ++row)
        if (selectedRows.contains(static_cast<int>(row)))
            lines.append(rows.at(row).join(u'\t'));
}

void Copy_RemoveMarking(QStringList& lines) {
    static const QRegularExpression verseNumber(u"=\\d+?="_s);
    static const QRegularExpression numberedBar(u"\\d\\|"_s);
    static const QRegularExpression dottedCapitals(u"(·[A-Z]+?·)"_s);
    // Accented capitals are letters of the words they stand in, so "ÉCRIT"
    // is one whole word.
    static const QRegularExpression capitalWord(u"\\b([A-ZÄÏËÖÜÉ][A-ZÄÏËÖÜÉ]+?)\\b"_s,
                                                QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression spaces(u"  +"_s);

    for (QString& line : lines) {
        line.replace(verseNumber, u" "_s);
        line.remove(numberedBar);
        line.remove(u'\\');
        line.remove(u'|');
        recaseMatches(line, dottedCapitals, [](const QString& found) { return found.toLower(); });
        recaseMatches(line, capitalWord, titleCase);
        line.replace(spaces, u" "_s);
    }
}

void Copy_ArrangeVerseNum(QStringList& lines, const QString& sigla) {
    if (lines.isEmpty())
        return;
    const auto field = [](const QString& line, qsizetype index) {
        const QList<QStringView> fields = QStringView(line).split(u'\t');
        return index < fields.size() ? fields.at(index) : QStringView();
    };
    const qint64 first = ReadNumber(field(lines.constFirst(), 2));
    const qint64 last = ReadNumber(field(lines.constLast(), 2));
    for (QString& line : lines)
        line = field(line, 3).toString();
    lines.append(sigla + u' ' + NumberText(first) + u'-' + NumberText(last));
}

} // namespace corvane
