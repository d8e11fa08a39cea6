#include "language/Translators.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QList>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// The translators this file installed; the application object owns them, so
// one deleted with an application object is simply gone from here.
QList<QPointer<QTranslator>>& installed() {
    static QList<QPointer<QTranslator>> translators;
    return translators;
}

void install(QTranslator* translator) {
    QCoreApplication::installTranslator(translator);
    installed().append(translator);
}

} // namespace

void RemoveTranslation() {
    for (const QPointer<QTranslator>& translator : std::as_const(installed())) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    installed().clear();
}

bool TranslationInstalled() {
    for (const QPointer<QTranslator>& translator : std::as_const(installed()))
        if (translator)
            return true;
    return false;
}

QString TranslationResource(const QString& code) {
    return u":/i18n/corvane_%1.qm"_s.arg(code);
}

bool InstallTranslation(const QString& code, QString* errorString) {
    RemoveTranslation();
    if (code.isEmpty())
        return true;
    auto* application = QCoreApplication::instance();
    auto* own = new QTranslator(application);
    if (!own->load(TranslationResource(code))) {
        delete own;
        if (errorString)
            *errorString = u"No translation for the language \"%1\"."_s.arg(code);
        return false;
    }
    install(own);
    // Qt's own texts in the same language; qtbase holds the widgets' ones.
    auto* qt = new QTranslator(application);
    if (qt->load(QLocale(code), u"qtbase"_s, u"_"_s,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        install(qt);
    else
        delete qt;
    return true;
}

} // namespace corvane
