/*
 * Chooses which translation to load. A stored code with a translation wins. DesignedChoice, or an
 * unset, C or POSIX messages locale, gives none. Otherwise the first system UI language that has a
 * translation is used. The one-argument ChooseTranslation reads the messages locale from LC_ALL,
 * then LC_MESSAGES, then LANG. An empty result means no translation is installed.
 */
#include "language/Languages.h"

#include <QLocale>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

bool isTranslated(const QString& code) {
    for (const Translation& translation : AvailableTranslations())
        if (translation.code == code)
            return true;
    return false;
}

// "fr_FR.UTF-8@euro", "fr-FR" and "fr" all name French.
QString languageOf(const QString& locale) {
    // "fr_FR.UTF-8@euro" becomes "fr_FR", then "fr".
    QString language = locale.section(u'.', 0, 0).section(u'@', 0, 0);
    language = language.section(u'_', 0, 0).section(u'-', 0, 0);
    return language.toLower();
}

bool keepsDesign(const QString& messagesLocale) {
    const QString language = languageOf(messagesLocale);
    // With such a locale the source texts are kept, and uiLanguages is not consulted.
    return language.isEmpty() || language == u"c" || language == u"posix";
}

QString environment(const char* name) {
    return qEnvironmentVariable(name);
}

} // namespace

const QList<Translation>& AvailableTranslations() {
    static const QList<Translation> translations{
        {u"en"_s, u"English"_s},
        {u"fr"_s, u"Français"_s},
        {u"de"_s, u"Deutsch"_s},
        {u"it"_s, u"Italiano"_s},
    };
    return translations;
}

QString ChooseTranslation(const QString& choice, const QString& messagesLocale,
                          const QStringList& uiLanguages) {
    // DesignedChoice wins over any locale.
    if (choice == DesignedChoice)
        return {};
    // A stored code without a translation (a language dropped since) falls
    // back to the system, as no choice would.
    if (isTranslated(choice))
        return choice;
    // An empty choice reaches here too, since isTranslated("") finds no match.
    if (keepsDesign(messagesLocale))
        return {};
    // Tried in order, so ["de-CH", "fr"] gives "de" by way of languageOf.
    for (const QString& preferred : uiLanguages) {
        const QString language = languageOf(preferred);
        if (isTranslated(language))
            return language;
    }
    return {};
}

QString ChooseTranslation(const QString& choice) {
    QString messagesLocale = environment("LC_ALL");
    // The first non-empty variable wins.
    if (messagesLocale.isEmpty())
        messagesLocale = environment("LC_MESSAGES");
    if (messagesLocale.isEmpty())
        messagesLocale = environment("LANG");
    return ChooseTranslation(choice, messagesLocale, QLocale::system().uiLanguages());
}

} // namespace corvane
