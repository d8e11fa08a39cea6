#include "text/Folding.h"

#include <QRegularExpression>

namespace corvane::Folding {

using namespace Qt::Literals::StringLiterals;

namespace {

// Keeps text and origin in step while parts of the text are dropped or
// replaced by one character.
class Rewriter {
public:
    explicit Rewriter(MappedText& mapped) : mapped_(mapped) {
        text_.reserve(mapped.text.size());
        origin_.reserve(mapped.text.size());
    }
    void keep(qsizetype from, qsizetype to) {
        text_.append(QStringView(mapped_.text).sliced(from, to - from));
        origin_.append(mapped_.origin.constBegin() + from, mapped_.origin.constBegin() + to);
    }
    void put(QChar ch, qsizetype originOf) {
        text_.append(ch);
        origin_.append(mapped_.origin.at(originOf));
    }
    void finish() {
        mapped_.text = std::move(text_);
        mapped_.origin = std::move(origin_);
    }

private:
    MappedText& mapped_;
    QString text_;
    QList<qsizetype> origin_;
};

// Replaces every match by the character (or removes it when replacement is
// null), as QString::replace with a pattern would, keeping the origins.
void replaceMatches(MappedText& mapped, const QRegularExpression& pattern, QChar replacement) {
    QRegularExpressionMatchIterator matches = pattern.globalMatch(mapped.text);
    if (!matches.hasNext())
        return;
    Rewriter out(mapped);
    qsizetype done = 0;
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        out.keep(done, match.capturedStart(0));
        if (!replacement.isNull())
            out.put(replacement, match.capturedStart(0));
        done = match.capturedEnd(0);
    }
    out.keep(done, mapped.text.size());
    out.finish();
}

void removeChar(MappedText& mapped, QChar ch) {
    if (!mapped.text.contains(ch))
        return;
    Rewriter out(mapped);
    for (qsizetype i = 0; i < mapped.text.size(); ++i)
        if (mapped.text.at(i) != ch)
            out.keep(i, i + 1);
    out.finish();
}

// Recases every match, one after the other, until none is left. Each recasing
// turns capitals of the pattern into small letters, so no match comes back;
// a match that recasing would leave as it is is stepped over. Nothing before
// a recased match changes (letters stay word characters), so searching again
// from its start finds what a search from the line's start would. Recasing
// these letters keeps every length, so the origins stay as they are.
template <typename Recase>
void recaseMatches(QString& line, const QRegularExpression& pattern, Recase recase) {
    qsizetype from = 0;
    while (from <= line.size()) {
        const QRegularExpressionMatch match = pattern.match(line, from);
        if (!match.hasMatch())
            return;
        const QString found = match.captured(0);
        const QString recased = recase(found);
        if (recased == found || recased.size() != found.size()) {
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

bool isMarkedCapital(QChar ch) {
    return (ch >= u'A' && ch <= u'Z') || ch == u'Ä' || ch == u'Ï' || ch == u'Ë' || ch == u'Ö' ||
           ch == u'Ü' || ch == u'É';
}

// Most verses hold no capital word: the pattern is only tried where two such
// capitals stand side by side.
bool hasCapitalPair(const QString& text) {
    for (qsizetype i = 1; i < text.size(); ++i)
        if (isMarkedCapital(text.at(i)) && isMarkedCapital(text.at(i - 1)))
            return true;
    return false;
}

struct MarkingPatterns {
    QRegularExpression verseNumber{u"=\\d+?="_s};
    QRegularExpression numberedBar{u"\\d\\|"_s};
    QRegularExpression dottedCapitals{u"(·[A-Z]+?·)"_s};
    // Accented capitals are letters of the words they stand in, so "ÉCRIT"
    // is one whole word.
    QRegularExpression capitalWord{u"\\b([A-ZÄÏËÖÜÉ][A-ZÄÏËÖÜÉ]+?)\\b"_s,
                                   QRegularExpression::UseUnicodePropertiesOption};
    QRegularExpression spaces{u"  +"_s};
};

// Made once and never destroyed: the search index's threads fold verses
// while the program may be ending. The window system's library calls exit()
// when the display goes away, and patterns destroyed by exit() under a
// thread still matching them corrupted the heap.
const MarkingPatterns& markingPatterns() {
    static const MarkingPatterns* const patterns = new MarkingPatterns;
    return *patterns;
}

} // namespace

MappedText removeMarkingsMapped(const QString& original) {
    const MarkingPatterns& patterns = markingPatterns();
    const QRegularExpression& verseNumber = patterns.verseNumber;
    const QRegularExpression& numberedBar = patterns.numberedBar;
    const QRegularExpression& dottedCapitals = patterns.dottedCapitals;
    const QRegularExpression& capitalWord = patterns.capitalWord;
    const QRegularExpression& spaces = patterns.spaces;

    MappedText mapped{original, QList<qsizetype>(original.size())};
    for (qsizetype i = 0; i < original.size(); ++i)
        mapped.origin[i] = i;

    // Each step is tried only when its marking can be there: the index folds
    // every verse of every witness through here.
    if (mapped.text.contains(u'='))
        replaceMatches(mapped, verseNumber, u' ');
    if (mapped.text.contains(u'|'))
        replaceMatches(mapped, numberedBar, QChar());
    removeChar(mapped, u'\\');
    removeChar(mapped, u'|');
    if (mapped.text.contains(u'·'))
        recaseMatches(mapped.text, dottedCapitals,
                      [](const QString& found) { return found.toLower(); });
    if (hasCapitalPair(mapped.text))
        recaseMatches(mapped.text, capitalWord, titleCase);
    if (mapped.text.contains(u"  "_s))
        replaceMatches(mapped, spaces, u' ');
    return mapped;
}

QString removeMarkings(const QString& original) {
    return removeMarkingsMapped(original).text;
}

} // namespace corvane::Folding
