/*
 * Implements the notes command: a positional action (add, list, remove, search, export or import)
 * with its operands, acting on a notes database opened from --notes or the default path.
 * checkArguments validates the action, its operand count and, for add and export, the options. run
 * relies on this when it takes the first positional argument and dereferences the export format.
 * Only add asks for the data set, through loadsDataFor, so it can refuse places the data lacks and
 * store a hash of the place's text. Failures go to the error stream with status 1, or 2 when a
 * search fails.
 */
#include "cli/NotesCommand.h"

#include "base/NumberText.h"
#include "cli/CliTr.h"
#include "cli/CommandOptions.h"
#include "notes/NotesDatabase.h"
#include "notes/NotesExchange.h"
#include "notes/VerseText.h"
#include "startup/LoadedData.h"

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// This order is the one shown in the positional argument's help and in the missing-action error.
const QStringList& actions() {
    static const QStringList list{u"add"_s,    u"list"_s,   u"remove"_s,
                                  u"search"_s, u"export"_s, u"import"_s};
    return list;
}

// The positional arguments each action takes: at least, at most (-1: any).
std::pair<int, int> operandCount(const QString& action) {
    if (action == u"add" || action == u"search")
        return {1, -1};
    if (action == u"remove" || action == u"import")
        return {1, 1};
    return {0, 0};
}

// A value is accepted only from 1 and only when NumberText gives back exactly the trimmed option
// text, so text written otherwise is refused; *value is set even on failure.
bool readCount(const QCommandLineParser& parser, const QString& option, qint64* value) {
    *value = ReadNumber(parser.value(option));
    return *value >= 1 && NumberText(*value) == parser.value(option).trimmed();
}

// The message is prefixed with the program name and passed through CommandOptions::message under
// "notes"; the default status is 1.
int fail(const CliContext& context, const QString& message, int code = 1) {
    context.err << u"corvane-cli "_s << CommandOptions::message(u"notes"_s, message) << u'\n';
    context.err.flush();
    return code;
}

// --reference wins over --laisse, which wins over --verse; the read results are ignored because
// checkArguments has already validated the numbers.
NotePlace placeOf(const QCommandLineParser& parser) {
    qint64 first = 0;
    qint64 last = 0;
    const QString witness = parser.value(u"witness"_s);
    if (parser.isSet(u"reference"_s)) {
        (void)readCount(parser, u"reference"_s, &first);
        return NotePlace::reference(first);
    }
    if (parser.isSet(u"laisse"_s)) {
        (void)readCount(parser, u"laisse"_s, &first);
        return NotePlace::laisse(witness, first);
    }
    (void)readCount(parser, u"verse"_s, &first);
    // Without --to the range is a single verse: --verse 12 gives 12 to 12.
    last = first;
    if (parser.isSet(u"to"_s))
        (void)readCount(parser, u"to"_s, &last);
    return NotePlace::verses(witness, first, last);
}

// Whether the data set has the place: a typo in a number should not make a
// note nobody will find.
QString placeProblem(const LoadedData& data, const NotePlace& place) {
    if (place.kind == NotePlace::Kind::Reference)
        return {};
    const ManuscriptObj* witness = data.manuscript(place.witness);
    if (!witness)
        return Tr::tr("there is no witness %1").arg(place.witness);
    if (place.kind == NotePlace::Kind::Laisse)
        return witness->LVdic.contains(NumberText(place.first))
                   ? QString()
                   : Tr::tr("%1 has no laisse %2").arg(place.witness).arg(place.first);
    for (qint64 verse = place.first; verse <= place.last; ++verse)
        if (!witness->VLdic.contains(NumberText(verse)))
            return Tr::tr("%1 has no verse %2").arg(place.witness).arg(verse);
    return {};
}

} // namespace

QString NotesCommand::name() const {
    return u"notes"_s;
}

QString NotesCommand::description() const {
    return Tr::tr("Adds, lists, searches, exports and imports the scholar's notes.");
}

QString NotesCommand::details() const {
    return Tr::tr("Actions:\n"
              "  add --witness S --verse N [--to M] [--tag T]... TEXT   prints the new note's id\n"
              "  add --witness S --laisse N TEXT, add --reference N TEXT  a note on a laisse\n"
              "  list [--witness S] [--json]      one note per line (--json: one object per line)\n"
              "  remove ID\n"
              "  search QUERY [--json]            full-text query of the notes and their tags\n"
              "  export --format json|csv|tei --out FILE\n"
              "  import FILE                      merges an export (JSON, CSV or TEI, told by its\n"
              "                                   content or name) by the notes' ids\n"
              "The database is the user's own (as the window uses) unless --notes names "
              "another file. `add` reads the data set to check the place and to keep a hash "
              "of its text, never the text. See docs/notes.md for the formats.\n");
}

void NotesCommand::addArguments(QCommandLineParser& parser) const {
    parser.addOption({u"notes"_s, Tr::tr("use the notes database FILE"), u"FILE"_s});
    parser.addOption({u"witness"_s, Tr::tr("the witness S"), u"S"_s});
    parser.addOption({u"verse"_s, Tr::tr("verse N (own numbering)"), u"N"_s});
    parser.addOption({u"to"_s, Tr::tr("the last verse M of a range"), u"M"_s});
    parser.addOption({u"laisse"_s, Tr::tr("laisse N of the witness (own numbering)"), u"N"_s});
    parser.addOption({u"reference"_s, Tr::tr("laisse N of the reference numbering"), u"N"_s});
    parser.addOption({u"tag"_s, Tr::tr("a tag (may be repeated)"), u"T"_s});
    parser.addOption({u"json"_s, Tr::tr("one JSON object per note and line")});
    parser.addOption({u"format"_s, Tr::tr("export format: json, csv or tei"), u"F"_s});
    parser.addOption({u"out"_s, Tr::tr("the file to export to"), u"FILE"_s});
    parser.addPositionalArgument(u"ACTION"_s, actions().join(u'|'));
}

QString NotesCommand::checkArguments(const QCommandLineParser& parser) const {
    const QStringList positional = parser.positionalArguments();
    // The action must be the first positional argument; anything after it counts as operands.
    if (positional.isEmpty() || !actions().contains(positional.first()))
        return Tr::tr("notes: an action is needed: %1").arg(actions().join(u", "_s));
    const QString action = positional.first();
    const auto [least, most] = operandCount(action);
    const qsizetype operands = positional.size() - 1;
    if (operands < least || (most >= 0 && operands > most))
        return Tr::tr("notes %1: %2 argument(s) expected").arg(action).arg(least);
    // --notes given with an empty value is refused here rather than passed to the database.
    if (parser.isSet(u"notes"_s) && parser.value(u"notes"_s).isEmpty())
        return Tr::tr("notes: --notes needs a file");
    if (action == u"add") {
        qint64 number = 0;
        // Exactly one place option: none, or two at once, is an error.
        const int places = int(parser.isSet(u"verse"_s)) + int(parser.isSet(u"laisse"_s)) +
                           int(parser.isSet(u"reference"_s));
        if (places != 1)
            return Tr::tr("notes add: give one of --verse, --laisse and --reference");
        // --to is checked as a number too, even before the check that it goes with --verse.
        for (const QString& option : {u"verse"_s, u"to"_s, u"laisse"_s, u"reference"_s})
            if (parser.isSet(option) && !readCount(parser, option, &number))
                return Tr::tr("notes add: --%1 needs a number from 1").arg(option);
        // A reference place needs no witness; every other place does.
        if (!parser.isSet(u"reference"_s) && !parser.isSet(u"witness"_s))
            return Tr::tr("notes add: --witness is needed");
        if (parser.isSet(u"to"_s) && !parser.isSet(u"verse"_s))
            return Tr::tr("notes add: --to goes with --verse");
        // This runs only after every number above has been read successfully, so placeOf sees
        // valid values.
        if (const QString problem = placeOf(parser).problem(); !problem.isEmpty())
            return Tr::tr("notes add: %1").arg(problem);
    }
    if (action == u"export") {
        if (!NotesFormatNamed(parser.value(u"format"_s)))
            return Tr::tr("notes export: --format json, csv or tei is needed");
        if (parser.value(u"out"_s).isEmpty())
            return Tr::tr("notes export: --out FILE is needed");
    }
    return {};
}

bool NotesCommand::loadsDataFor(const QCommandLineParser& parser) const {
    // value(0) gives an empty string when no action is given, so this is false then.
    return parser.positionalArguments().value(0) == u"add";
}

int NotesCommand::run(const CliContext& context) const {
    const QCommandLineParser& parser = context.arguments;
    const QStringList positional = parser.positionalArguments();
    const QString action = positional.first();
    const QStringList operands = positional.mid(1);
    NotesDatabase db;
    QString error;
    const QString path =
        parser.isSet(u"notes"_s) ? parser.value(u"notes"_s) : NotesDatabase::defaultPath();
    // The database is opened before any action, so even list fails when it cannot be opened.
    if (!db.open(path, &error))
        return fail(context, error);

    // The lambda prints JSON lines or tab-separated lines depending on --json, and returns 0 so
    // that actions can return its result.
    const auto print = [&](const QList<Note>& notes) {
        for (const Note& note : notes)
            context.out << (parser.isSet(u"json"_s) ? QString::fromUtf8(NoteToJsonLine(note)) : noteLine(note)) << u'\n';
        context.out.flush();
        return 0;
    };

    if (action == u"add") {
        Note note;
        note.place = placeOf(parser);
        // The operands are joined with spaces: add --witness A --verse 3 weak rhyme stores "weak
        // rhyme".
        note.body = operands.join(u' ');
        note.tags = parser.values(u"tag"_s);
        // Without a loaded data set the place is not checked and no hash is stored; the hash is
        // also empty when PlaceTextHash gives none.
        if (context.data) {
            if (const QString problem = placeProblem(*context.data, note.place);
                !problem.isEmpty())
                return fail(context, problem);
            note.textHash = PlaceTextHash(*context.data, note.place).value_or(QString());
        }
        if (!db.addNote(note, &error))
            return fail(context, error);
        // The id is printed after addNote, as the details text announces for add.
        context.out << note.id << u'\n';
        context.out.flush();
        return 0;
    }
    if (action == u"list")
        return print(db.notes(parser.value(u"witness"_s)));
    if (action == u"remove")
        return db.removeNote(operands.first(), &error) ? 0 : fail(context, error);
    if (action == u"search") {
        QList<Note> found;
        if (!db.search(operands.join(u' '), 0, &found, &error))
            return fail(context, error, 2);
        return print(found);
    }
    if (action == u"export") {
        const QByteArray bytes =
            NotesToFormat(db.content(), *NotesFormatNamed(parser.value(u"format"_s)));
        return WriteNotesFile(parser.value(u"out"_s), bytes, &error) ? 0 : fail(context, error);
    }
    // import
    NotesContent content;
    MergeReport report;
    // Both the read and the merge must succeed, and either failure message is marked "(nothing was
    // imported)".
    if (!ReadNotesFile(operands.first(), &content, &error))
        return fail(context, Tr::tr("%1 (nothing was imported)").arg(error));
    if (!db.merge(content, &report, &error))
        return fail(context, Tr::tr("%1 (nothing was imported)").arg(error));
    context.out << Tr::tr("added %1, updated %2, unchanged %3, conflicts %4")
                       .arg(report.added)
                       .arg(report.updated)
                       .arg(report.unchanged)
                       .arg(report.conflicts.size())
                << u'\n';
    // Each conflict is listed with the id of the imported version after the summary line.
    for (const MergeReport::Conflict& conflict : std::as_const(report.conflicts))
        context.out << Tr::tr("conflict: %1 %2 changed on both sides; the imported version is %3")
                           .arg(conflict.what, conflict.id, conflict.copyId)
                    << u'\n';
    context.out.flush();
    return 0;
}

// Newlines in the body become spaces so that each note stays on one line: id, place, tags joined
// by commas, and body, separated by tabs.
QString NotesCommand::noteLine(const Note& note) {
    QString body = note.body;
    body.replace(u'\n', u' ');
    return note.id + u'\t' + note.place.text() + u'\t' + note.tags.join(u", "_s) + u'\t' + body;
}

} // namespace corvane
