#pragma once

#include <QString>

namespace corvane {

// Loads a translation into the running application: Corvane's own messages
// (built into the program from translations/corvane_<code>.ts) and Qt's own
// (the standard buttons and dialogs, from Qt's translations folder), in place
// of any loaded before. An empty code loads nothing: the design's captions. Call it after the
// application object exists and before the first caption is made.
//
// False with *errorString set when Corvane's translation cannot be loaded;
// the design's captions then stay. Qt's own translation is optional: a
// system without it shows Qt's dialogs in English.
[[nodiscard]] bool InstallTranslation(const QString& code, QString* errorString = nullptr);

// Takes out what InstallTranslation put in: the design's captions come back
// for every text made afterwards. InstallTranslation does it first itself.
void RemoveTranslation();

// Whether a translation is loaded, that is whether captions may differ from
// the design's.
[[nodiscard]] bool TranslationInstalled();

// Where the translation of code lies in the program's resources.
[[nodiscard]] QString TranslationResource(const QString& code);

} // namespace corvane
