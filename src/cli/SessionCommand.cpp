#include "cli/SessionCommand.h"

#include "cli/SessionJson.h"
#include "session/ReadingSession.h"
#include "startup/ThisApp.h"

#include <QList>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// One input line cut into its command word, the verbatim text after the
// first space, and the space-separated arguments.
struct InputLine {
    QString word;
    QString rest;
    QStringList args;
};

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
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The arguments as integers, or the error to print.
std::optional<QString> readInts(const InputLine& input, qsizetype count, QList<int>& values) {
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

} // namespace

QString SessionCommand::name() {
    return u"session"_s;
}

QString SessionCommand::description() {
    return u"Reads the actions of a reader from standard input, one per line, and prints the "
           u"window's state as one line of JSON after each."_s;
}

QString SessionCommand::inputHelp() {
    return u"  witness S       choose S (P, T, L, C, V7, V4, O) in the witness menu\n"
           u"  edition N       choose position N of the edition menu (0 Electronic Edition, "
           u"1 Dravelle)\n"
           u"  mode N          choose position N of the Laisse/Verse menu\n"
           u"  type TEXT       set the search field to TEXT\n"
           u"  ok              press OK\n"
           u"  prev, next      press the previous / next laisse button\n"
           u"  pick L R        select row R of correspondence list L (0 to 3); R = -1 clears it\n"
           u"  select R ...    make these rows the text list's selection (none: clear it)\n"
           u"  copy N          choose item N (0, 1, 2) of the copy button's menu\n"
           u"  size TEXT       set the size box's text to TEXT\n"_s;
}

std::optional<QString> SessionCommand::execute(ReadingSession& session, const QString& line) {
    const InputLine input = cut(line);
    const QString& word = input.word;

    if (word == u"witness") {
        if (input.args.size() != 1)
            return u"witness: expects one siglum"_s;
        const qsizetype position = ReadingSession::witnessItems().indexOf(input.args.at(0));
        if (position < 0)
            return u"witness: no item "_s + input.args.at(0);
        session.chooseWitness(static_cast<int>(position));
        return std::nullopt;
    }
    if (word == u"edition")
        return choose(input, &ReadingSession::chooseEdition, session);
    if (word == u"mode")
        return choose(input, &ReadingSession::chooseMode, session);
    if (word == u"type") {
        session.setSearchText(input.rest);
        return std::nullopt;
    }
    if (word == u"size") {
        session.setSizeText(input.rest);
        return std::nullopt;
    }
    if (word == u"ok") {
        if (std::optional<QString> error = noArguments(input))
            return error;
        session.OKpressed();
        return std::nullopt;
    }
    if (word == u"prev" || word == u"next") {
        if (std::optional<QString> error = noArguments(input))
            return error;
        session.pressPrevNext(word == u"prev" ? 0 : 1);
        return std::nullopt;
    }
    if (word == u"pick") {
        QList<int> values;
        if (std::optional<QString> error = readInts(input, 2, values))
            return error;
        if (!session.pickCorrespondence(values.at(0), values.at(1)))
            return u"pick: no row "_s + input.args.at(1) + u" in list "_s + input.args.at(0);
        return std::nullopt;
    }
    if (word == u"select") {
        QList<int> values;
        if (std::optional<QString> error = readInts(input, -1, values))
            return error;
        if (!session.selectTextRows(values))
            return u"select: no such row in the text list"_s;
        return std::nullopt;
    }
    if (word == u"copy") {
        QList<int> values;
        if (std::optional<QString> error = readInts(input, 1, values))
            return error;
        if (values.at(0) < 0 || values.at(0) >= ReadingSession::copyItems().size())
            return u"copy: no item "_s + input.args.at(0);
        // With nothing selected the clipboard is left alone; that is no error.
        (void)session.copy(values.at(0));
        return std::nullopt;
    }
    return u"unknown command: "_s + word;
}

int SessionCommand::run(const ThisApp& app, QTextStream& in, QTextStream& out, QTextStream& err) {
    Q_UNUSED(err);
    ReadingSession session(app.data());
    QString line;
    while (in.readLineInto(&line)) {
        if (line.trimmed().isEmpty() || line.startsWith(u'#'))
            continue;
        if (const std::optional<QString> error = execute(session, line))
            out << SessionErrorJson(*error) << u'\n';
        else
            out << SessionStateJson(session) << u'\n';
        out.flush();
    }
    return 0;
}

} // namespace corvane
