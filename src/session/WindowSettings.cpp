/*
 * Reads and writes the window's settings file as lines of integers followed by the size box's
 * text. readLines reads at most HeadBytes from the file's start, skips a UTF-8 byte order mark,
 * splits on CR, LF or CR LF and bounds each value by its line's index. read maps those values onto
 * the fields through NumberLines, and write emits the same fields in the same order before saving
 * through SaveTextFile.
 */
#include "session/WindowSettings.h"

#include "base/NumberText.h"
#include "base/ReadOnlyFile.h"
#include "session/ReadingSession.h"
#include "session/SavedText.h"

#include <QDir>
#include <algorithm>
#include <array>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

#ifdef Q_OS_WIN
// The platform's line ending, used only for writing; the reader accepts CR LF, LF and CR alike.
constexpr QStringView LineEnd = u"\r\n";
#else
constexpr QStringView LineEnd = u"\n";
#endif

// The file's numeric lines in their order, for reading and writing alike; the
// ninth line, the size box's text, follows them.
constexpr std::array<qint64 WindowSettings::*, 8> NumberLines = {
    &WindowSettings::left,    &WindowSettings::top,        &WindowSettings::width,
    &WindowSettings::height,  &WindowSettings::witnessRow, &WindowSettings::editionRow,
    &WindowSettings::modeRow, &WindowSettings::fontRow};

// Where the line at the start of text ends: its first CR or LF, or the end.
qsizetype lineEnd(QByteArrayView text) {
    // Returns the index of the terminator, not past it; the caller skips it.
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] == '\n' || text[i] == '\r')
            return i;
    return text.size();
}

// The value of the line at index, within what that line may mean.
qint64 bounded(qsizetype index, qint64 value) {
    if (index < 2)
        return std::clamp(value, -WindowSettings::PositionLimit, WindowSettings::PositionLimit);
    if (index < 4)
        return std::clamp<qint64>(value, 0, WindowSettings::ExtentLimit);
    // A text size of 0 stands for the default size, as any size below does.
    if (index == 8)
        return value <= 0 ? 0
                          : std::clamp<qint64>(value, ReadingSession::SmallestSize,
                                               ReadingSession::LargestSize);
    return value;
}

} // namespace

QString WindowSettings::filePath(const QString& preferenceFolder) {
    return QDir(preferenceFolder).filePath(u"Mainwindow.txt"_s);
}

std::optional<QList<qint64>> WindowSettings::readValues(const QString& file) {
    return readLines(file, LineCount);
}

std::optional<QList<qint64>> WindowSettings::readLines(const QString& file, qsizetype count) {
    ReadOnlyFile in;
    if (!in.open(file))
        return std::nullopt;
    QByteArray head(HeadBytes, Qt::Uninitialized);
    qint64 size = 0;
    // got starts at 1 only to enter the loop; reading stops at HeadBytes or when read returns 0.
    for (qint64 got = 1; got > 0 && size < HeadBytes; size += got) {
        got = in.read(head.data() + size, HeadBytes - size);
        if (got < 0)
            return std::nullopt;
    }
    // Keeps only the bytes actually read, so a short file leaves no uninitialised tail.
    head.truncate(size);

    QByteArrayView rest(head);
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);
    QList<qint64> values;
    // An empty file yields an empty list, not nullopt; lines past count are never parsed.
    while (!rest.isEmpty() && values.size() < count) {
        const qsizetype end = lineEnd(rest);
        values.append(bounded(values.size(), ReadNumber(QString::fromUtf8(rest.first(end)))));
        rest = rest.sliced(end);
        // A CR LF pair is skipped as one terminator, a lone CR or LF as one byte, and nothing at
        // the end of the text. For "5\r\n6", end is 1 and two bytes are skipped; "5\n\r6" instead
        // yields an empty line between.
        rest = rest.sliced(rest.startsWith("\r\n") ? 2 : std::min<qsizetype>(rest.size(), 1));
    }
    return values;
}

std::optional<WindowSettings> WindowSettings::read(const QString& file) {
    const std::optional<QList<qint64>> values = readLines(file, LineCount + 1);
    if (!values)
        return std::nullopt;
    WindowSettings settings;
    // The tenth line is not counted, so linesRead is at most 9.
    settings.linesRead = std::min(values->size(), LineCount);
    // A file without a tenth line keeps wrapping on; only a tenth value of 0 turns it off.
    settings.synopsisWrap = values->size() <= LineCount || values->at(LineCount) != 0;
    // A short file sets only its first fields; the others keep their defaults.
    for (qsizetype line = 0; line < values->size() && line < qsizetype(NumberLines.size()); ++line)
        settings.*NumberLines[std::size_t(line)] = values->at(line);
    // The ninth value becomes text after bounding, so "12.7" reads back as "12" and "-3" as "0".
    // Without a ninth line, sizeText stays empty.
    if (values->size() > qsizetype(NumberLines.size()))
        settings.sizeText = QString::number(values->at(NumberLines.size()));
    return settings;
}

bool WindowSettings::write(const QString& file, QString* errorString) const {
    QString text;
    // The line order matches NumberLines, which read uses as well, so a written file reads back
    // field for field.
    for (qint64 WindowSettings::*line : NumberLines)
        text += NumberText(this->*line) + LineEnd;
    text += sizeText + LineEnd;
    if (!synopsisWrap)
        text += u"0"_s + LineEnd;

    return SaveTextFile(file, text, errorString);
}

} // namespace corvane
