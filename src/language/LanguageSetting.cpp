/*
 * Finds, reads and writes the file holding the language choice. read accepts only a lower-case
 * code of two or three letters or DesignedChoice, and returns empty for anything else. write
 * removes the file for an empty choice and otherwise saves the choice on one line.
 */
#include "language/LanguageSetting.h"

#include "language/Languages.h"
#include "session/SavedText.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// Only the first bytes are read: a code is a few letters.
constexpr qint64 HeadBytes = 64;

bool sensible(const QString& choice) {
    static const QRegularExpression code(u"^[a-z]{2,3}$"_s);
    // Anything else, such as "fr_FR" or a stray line, reads as no choice.
    return choice == DesignedChoice || code.match(choice).hasMatch();
}

} // namespace

QString LanguageSetting::folder(const QString& preferencesRoot) {
    return QDir(QDir(preferencesRoot).filePath(u"Belmor_SoftWare"_s)).filePath(u"Corvane"_s);
}

QString LanguageSetting::filePath(const QString& preferenceFolder) {
    return QDir(preferenceFolder).filePath(u"Language.txt"_s);
}

QString LanguageSetting::read(const QString& file) {
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return {};
    const QString choice =
        QString::fromUtf8(input.read(HeadBytes)).section(u'\n', 0, 0).trimmed().toLower();
    return sensible(choice) ? choice : QString();
}

bool LanguageSetting::write(const QString& file, const QString& choice, QString* errorString) {
    if (choice.isEmpty()) {
        // A missing file already means no choice, so it counts as success.
        if (!QFile::exists(file) || QFile::remove(file))
            return true;
        if (errorString)
            *errorString = QFile(file).errorString();
        return false;
    }
    // Creates the folder and its parents when absent; SaveTextFile then reports any failure to
    // write.
    QDir().mkpath(QFileInfo(file).absolutePath());
    return SaveTextFile(file, choice + u'\n', errorString);
}

} // namespace corvane
