// Stub: replaced by the real session.
#include "ui/ReadingSession.h"

#include "app/ThisApp.h"

namespace corvane {
// Keeps app for the session and hands parent to QObject.
ReadingSession::ReadingSession(ThisApp& app, QObject* parent) : QObject(parent), app_(app) {}
// Each of these item lists is empty whatever state the session is in.
QStringList ReadingSession::witnessItems() { return {}; }
QStringList ReadingSession::editionItems() { return {}; }
QStringList ReadingSession::modeItems() { return {}; }
QStringList ReadingSession::sizeItems() { return {}; }
QStringList ReadingSession::copyItems() { return {}; }
// Each of these choices and presses returns false whatever index it is given.
bool ReadingSession::chooseWitness(int) { return false; }
bool ReadingSession::chooseEdition(int) { return false; }
bool ReadingSession::chooseMode(int) { return false; }
// These calls take their arguments and change nothing.
void ReadingSession::setSearchText(const QString&) {}
void ReadingSession::OKpressed() {}
bool ReadingSession::pressPrevNext(int) { return false; }
bool ReadingSession::pickCorrespondence(int, int) { return false; }
bool ReadingSession::selectTextRows(QList<int>) { return false; }
// Gives nullopt for every index.
std::optional<QString> ReadingSession::copy(int) { return std::nullopt; }
void ReadingSession::setSizeText(const QString&) {}
void ReadingSession::GetLaisseText(const QString&, qint64, bool) {}
void ReadingSession::Search(const QString&, qint64) {}
} // namespace corvane
