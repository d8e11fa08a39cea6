#pragma once

#include <QString>

namespace corvane {

// The reader's choice of language, kept in a file of its own ("Language.txt",
// one line) in the preferences folder beside the window's settings, so that
// the window's settings file keeps its nine lines. It is read before any
// window exists: the language must be set before the first caption is made.
struct LanguageSetting {
    // The preferences folder of a per-user configuration root, as start-up
    // makes it, and the file in it.
    [[nodiscard]] static QString folder(const QString& preferencesRoot);
    [[nodiscard]] static QString filePath(const QString& preferenceFolder);

    // The stored choice: a language code, "designed", or empty (follow the
    // system) when there is no file or it holds nothing sensible.
    [[nodiscard]] static QString read(const QString& file);

    // Writes the choice; an empty one removes the file. False with
    // *errorString set on failure; the previous file then stays.
    [[nodiscard]] static bool write(const QString& file, const QString& choice,
                                    QString* errorString = nullptr);
};

} // namespace corvane
