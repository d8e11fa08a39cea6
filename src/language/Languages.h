#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace corvane {

// The languages Corvane is translated into, and the choice of the one it
// speaks. The captions written in the code (Japanese menu titles, English
// instructions, the French title) are the design; a translation replaces them
// only when the reader's language has one. The C and POSIX locales, and any
// language without a translation, keep the design.
struct Translation {
    QString code;       // ISO 639-1, as in the file name corvane_<code>.qm
    QString nativeName; // how the language names itself, for the Language menu
};

// English, French, German and Italian, in the Language menu's order.
[[nodiscard]] const QList<Translation>& AvailableTranslations();

// What the settings may hold: no entry follows the system, "designed" keeps
// the design whatever the system says, a code picks that translation.
inline constexpr QStringView DesignedChoice = u"designed";

// The translation to load, or an empty string for the design. choice is the
// stored choice (empty: follow the system); messagesLocale the name of the
// locale messages are shown in (LC_ALL, else LC_MESSAGES, else LANG); and
// uiLanguages the system's languages in order of preference (as QLocale
// gives them, LANGUAGE first). As gettext does, a C or POSIX messages locale
// (or none) keeps the design and disregards the preference list.
[[nodiscard]] QString ChooseTranslation(const QString& choice, const QString& messagesLocale,
                                        const QStringList& uiLanguages);

// The same for this process's environment and system locale.
[[nodiscard]] QString ChooseTranslation(const QString& choice);

} // namespace corvane
