/*
 * Implements session. Lines are read from an input stream and each is cut into a command word and
 * its arguments; the word is looked up in the Actions table, and the matching handler is applied
 * to a ReadingSession. After each line, either the session's state or an error is written as one
 * line of JSON. Each handler returns an error text or nothing. The static run and execute work
 * with any session and any streams; the instance run binds them to the context's data and standard
 * streams. State carries from line to line, so order matters: for example witness P, type 12, then
 * ok.
 */
#include "cli/SessionCommand.h"

#include "base/JsonWriter.h"
#include "cli/SessionJson.h"
#include "session/ReadingSession.h"

#include <QCoreApplication>
#include <QList>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// One input line cut into its command word, the verbatim text after the
// first space, and the space-separated arguments.
struct InputLine {
    QString word;
    // Kept verbatim, with its inner and trailing spaces, for type and size, which take their text
    // as it stands.
    QString rest;
    QStringList args;
};

// Leading spaces and tabs are skipped, but only a space ends the word. Example: "  type  a b"
// gives start 2 and space 6, so word "type", rest " a b", args ["a", "b"]. A line with no space
// after the word gives an empty rest and no args.
InputLine cut(const QString& line) {
    qsizetype start = 0;
    while (start < line.size() && (line[start] == u' ' || line[start] == u'\t'))
        ++start;
    const qsizetype space = line.indexOf(u' ', start);
    InputLine input;
    input.word = line.mid(start, space < 0 ? -1 : space - start);
    if (space >= 0) {
        input.rest = line.mid(space + 1);
        input.args = input.rest.split(u' ', Qt::SkipEmptyParts);
    }
    return input;
}

std::optional<int> toInt(const QString& text) {
    bool ok = false;
    // toInt reads base 10; text that is not a number, or is outside int, makes ok false.
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The arguments as integers, or the error to print.
std::optional<QString> readInts(const InputLine& input, qsizetype count, QList<int>& values) {
    // A count of -1 accepts any number of arguments, none included, as select needs.
    if (count >= 0 && input.args.size() != count)
        return input.word + u": expects "_s + QString::number(count) +
               (count == 1 ? u" number"_s : u" numbers"_s);
    for (const QString& arg : input.args) {
        const std::optional<int> value = toInt(arg);
        if (!value)
            return input.word + u": not a number: "_s + arg;
        values.append(*value);
    }
    return std::nullopt;
}

// The session method is passed as a pointer to member; its false result means the menu has no such
// position.
std::optional<QString> choose(const InputLine& input, bool (ReadingSession::*action)(int),
                              ReadingSession& session) {
    QList<int> values;
    if (std::optional<QString> error = readInts(input, 1, values))
        return error;
    if (!(session.*action)(values.at(0)))
        return input.word + u": no position "_s + input.args.at(0);
    return std::nullopt;
}

std::optional<QString> noArguments(const InputLine& input) {
    if (!input.args.isEmpty())
        return input.word + u": takes no argument"_s;
    return std::nullopt;
}

using Result = std::optional<QString>;

Result chooseWitness(ReadingSession& session, const InputLine& input) {
    if (input.args.size() != 1)
        return u"witness: expects one siglum"_s;
    // The siglum must match a witness item exactly, case included; indexOf gives -1 otherwise.
    const qsizetype position = ReadingSession::witnessItems().indexOf(input.args.at(0));
    if (position < 0)
        return u"witness: no item "_s + input.args.at(0);
    session.chooseWitness(static_cast<int>(position));
    return std::nullopt;
}

Result pressOk(ReadingSession& session, const InputLine& input) {
    if (Result error = noArguments(input))
        return error;
    session.OKpressed();
    return std::nullopt;
}

template <int Button> Result pressPrevNext(ReadingSession& session, const InputLine& input) {
    if (Result error = noArguments(input))
        return error;
    // Button is 0 for prev and 1 for next, as the table instantiates it.
    session.pressPrevNext(Button);
    return std::nullopt;
}

// back and forward: through the places looked up or opened from a list.
template <bool Back> Result goThroughHistory(ReadingSession& session, const InputLine& input) {
    if (Result error = noArguments(input))
        return error;
    // goBack and goForward return false when the history holds no place in that direction.
    if (!(Back ? session.goBack() : session.goForward()))
        return Back ? u"back: no place to go back to"_s : u"forward: no place to go forward to"_s;
    return std::nullopt;
}

// open: a place as a search hit, the map or a synopsis row opens it, both
// numbers in the witness's own numbering.
Result open(ReadingSession& session, const InputLine& input) {
    if (input.args.size() < 2 || input.args.size() > 3)
        return u"open: expects a siglum, a laisse and, if wanted, a verse"_s;
    const QString& siglum = input.args.at(0);
    if (!ReadingSession::witnessItems().contains(siglum))
        return u"open: no witness "_s + siglum;
    bool laisseOk = false;
    // The laisse must be a whole number of at least 1; a verse left out stays 0, and openPlace
    // receives 0 for it.
    const qint64 laisse = input.args.at(1).toLongLong(&laisseOk);
    if (!laisseOk || laisse < 1)
        return u"open: not a laisse number: "_s + input.args.at(1);
    qint64 verse = 0;
    if (input.args.size() == 3) {
        bool verseOk = false;
        verse = input.args.at(2).toLongLong(&verseOk);
        if (!verseOk || verse < 1)
            return u"open: not a verse number: "_s + input.args.at(2);
    }
    if (!session.openPlace(siglum, laisse, verse))
        return session.data() ? u"open: the data set holds no witness "_s + siglum
                              : u"open: no data set is loaded"_s;
    return std::nullopt;
}

Result pick(ReadingSession& session, const InputLine& input) {
    QList<int> values;
    if (Result error = readInts(input, 2, values))
        return error;
    // The first number is the list and the second the row; the help gives -1 as the row that
    // clears the list.
    if (!session.pickCorrespondence(values.at(0), values.at(1)))
        return u"pick: no row "_s + input.args.at(1) + u" in list "_s + input.args.at(0);
    return std::nullopt;
}

Result select(ReadingSession& session, const InputLine& input) {
    QList<int> values;
    // Any count is read, zero included; the help says an empty selection clears it.
    if (Result error = readInts(input, -1, values))
        return error;
    if (!session.selectTextRows(values))
        return u"select: no such row in the text list"_s;
    return std::nullopt;
}

Result copy(ReadingSession& session, const InputLine& input) {
    QList<int> values;
    if (Result error = readInts(input, 1, values))
        return error;
    // The index is checked against the copy menu before copy is called, so an out-of-range item is
    // an error rather than a call.
    if (values.at(0) < 0 || values.at(0) >= ReadingSession::copyItems().size())
        return u"copy: no item "_s + input.args.at(0);
    // With nothing selected the clipboard is left alone; that is no error.
    (void)session.copy(values.at(0));
    return std::nullopt;
}

// One action of the input language: its word, its syntax and help for the
// usage text, and what it does. This one table serves both.
struct Action {
    const char16_t* word;
    const char16_t* syntax;
    // A translation key only; inputHelp translates it in the "corvane-cli" context when the text
    // is built.
    const char* help;
    Result (*run)(ReadingSession&, const InputLine&);
};

// Lambdas without captures convert to the plain function pointer in run. The rows' order is the
// order of the help text, and execute takes the first row whose word matches.
const Action Actions[] = {
    {u"witness", u"witness S",
     QT_TRANSLATE_NOOP("corvane-cli", "choose S (P, T, L, C, V7, V4, O) in the witness menu"),
     chooseWitness},
    {u"edition", u"edition N",
     QT_TRANSLATE_NOOP("corvane-cli",
                       "choose position N of the edition menu (0 Electronic Edition, 1 Dravelle)"),
     [](ReadingSession& session, const InputLine& input) {
         return choose(input, &ReadingSession::chooseEdition, session);
     }},
    {u"mode", u"mode N",
     QT_TRANSLATE_NOOP("corvane-cli", "choose position N of the Laisse/Verse menu"),
     [](ReadingSession& session, const InputLine& input) {
         return choose(input, &ReadingSession::chooseMode, session);
     }},
    {u"type", u"type TEXT", QT_TRANSLATE_NOOP("corvane-cli", "set the search field to TEXT"),
     [](ReadingSession& session, const InputLine& input) -> Result {
         session.setSearchText(input.rest);
         return std::nullopt;
     }},
    {u"ok", u"ok", QT_TRANSLATE_NOOP("corvane-cli", "press OK"), pressOk},
    {u"prev", u"prev", QT_TRANSLATE_NOOP("corvane-cli", "press the previous laisse button"),
     pressPrevNext<0>},
    {u"next", u"next", QT_TRANSLATE_NOOP("corvane-cli", "press the next laisse button"),
     pressPrevNext<1>},
    {u"back", u"back",
     QT_TRANSLATE_NOOP("corvane-cli",
                       "go back to the place read before (looked up or opened from a list)"),
     goThroughHistory<true>},
    {u"forward", u"forward",
     QT_TRANSLATE_NOOP("corvane-cli", "go forward again to the place left with back"),
     goThroughHistory<false>},
    {u"open", u"open S L [V]",
     QT_TRANSLATE_NOOP(
         "corvane-cli",
         "open laisse L of witness S, verse V selected (its own numbering), as a search hit or "
         "the map opens it"),
     open},
    {u"pick", u"pick L R",
     QT_TRANSLATE_NOOP("corvane-cli",
                       "select row R of correspondence list L (0 to 3); R = -1 clears it"),
     pick},
    {u"select", u"select R ...",
     QT_TRANSLATE_NOOP("corvane-cli", "make these rows the text list's selection (none: clear it)"),
     select},
    {u"copy", u"copy N",
     QT_TRANSLATE_NOOP("corvane-cli", "choose item N (0, 1, 2) of the copy button's menu"), copy},
    {u"size", u"size TEXT", QT_TRANSLATE_NOOP("corvane-cli", "set the size box's text to TEXT"),
     [](ReadingSession& session, const InputLine& input) -> Result {
         session.setSizeText(input.rest);
         return std::nullopt;
     }},
};

} // namespace

QString SessionCommand::name() const {
    return u"session"_s;
}

QString SessionCommand::description() const {
    return QCoreApplication::translate(
        "corvane-cli", "Reads the actions of a reader from standard input, one per line, and "
                       "prints the window's state as one line of JSON after each.");
}

QString SessionCommand::details() const {
    return QCoreApplication::translate("corvane-cli",
                                       "Input of the session command, one action per line:") +
           u'\n' + inputHelp();
}

QString SessionCommand::inputHelp() {
    QString text;
    for (const Action& action : Actions)
        text += u"  "_s + QString::fromUtf16(action.syntax).leftJustified(16) +
                QCoreApplication::translate("corvane-cli", action.help) + u'\n';
    return text;
}

std::optional<QString> SessionCommand::execute(ReadingSession& session, const QString& line) {
    // The word is compared exactly, case included; a blank word, from a line of spaces and tabs
    // alone, is reported as an unknown command.
    const InputLine input = cut(line);
    for (const Action& action : Actions)
        if (input.word == action.word)
            return action.run(session, input);
    return u"unknown command: "_s + input.word;
}

int SessionCommand::run(const CliContext& context) const {
    // context.data may be null; commands that need data, such as open, then report that no data
    // set is loaded.
    ReadingSession session(context.data);
    return run(session, context.in, context.out);
}

int SessionCommand::run(ReadingSession& session, QTextStream& in, QTextStream& out) {
    QString line;
    while (in.readLineInto(&line)) {
        // A '#' marks a comment only in the first column; "  # note" is cut into the word "#" and
        // reported as an unknown command.
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        if (const std::optional<QString> error = execute(session, line))
            out << ErrorJson(*error) << u'\n';
        else
            out << SessionStateJson(session) << u'\n';
        // Flushed after every line, so a process feeding input reads each answer before it sends
        // the next line.
        out.flush();
    }
    // The status is 0 even when lines failed; failures appear only as error lines in the output.
    return 0;
}

} // namespace corvane
