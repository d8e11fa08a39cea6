#include "session/ReadingSession.h"

#include "base/NumberText.h"
#include "base/SameElements.h"
#include "session/CopyForms.h"
#include "session/SessionLog.h"
#include "startup/LoadedData.h"
#include "startup/WitnessRegistry.h"
#include "witness/LaisseText.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <limits>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// The witnesses that the witness menu names but does not open for reading:
// choosing one shows its description and clears the menu.
bool isUnreadable(const QString& siglum) {
    return siglum == u"C" || siglum == u"V7" || siglum == u"V4";
}

std::optional<QString> lookup(const ManuscriptObj::Dic& dic, const QString& key) {
    const auto it = dic.constFind(key);
    if (it == dic.cend())
        return std::nullopt;
    return it.value();
}

// A row of the text list: the line's first four fields, missing ones empty.
QStringList textRow(const QStringList& fields) {
    QStringList row = fields.mid(0, 4);
    while (row.size() < 4)
        row.append(QString());
    return row;
}

// Previous/next laisse must not overflow on a laisse number that was read
// at the very end of the 64-bit range.
qint64 step(qint64 from, int direction) {
    if (direction < 0)
        return from == std::numeric_limits<qint64>::min() ? from : from - 1;
    return from == std::numeric_limits<qint64>::max() ? from : from + 1;
}

bool validMenuPosition(int position, qsizetype itemCount) {
    return position >= -1 && position < itemCount;
}

} // namespace

ReadingSession::ReadingSession(std::shared_ptr<const LoadedData> data, QObject* parent)
    : QObject(parent), data_(std::move(data)), status_(data_ ? initialStatus() : noDataStatus()),
      sizeText_(u"12"_s), appliedSize_(12) {
    for (CorrespondenceList& list : lists_)
        list.title = untitledList();
}

bool ReadingSession::isUnreadableWitness(int position) {
    return isUnreadable(witnessItems().value(position));
}

QStringList ReadingSession::witnessItems() {
    return Sigla();
}

// Dravelle's is the edition's name, the same in every language.
QStringList ReadingSession::editionItems() {
    return {tr("Electronic Edition"), u"Dravelle"_s};
}

QStringList ReadingSession::modeItems() {
    return {tr("Laisse"), tr("Verse")};
}

QStringList ReadingSession::sizeItems() {
    QStringList items;
    for (int size = SmallestSize; size <= LargestSize; size += 2)
        items.append(QString::number(size));
    return items;
}

QStringList ReadingSession::copyItems() {
    return {tr("1: Row data."), tr("2: Remove markings."), tr("3: Arrange for citation.")};
}

QString ReadingSession::initialStatus() {
    return tr("You can get the laisse text from laisse of verse number.");
}

QString ReadingSession::noDataStatus() {
    return tr("No data set is loaded: there is nothing to read.");
}

QString ReadingSession::untitledList() {
    return tr("名称未設定");
}

// When start-up could not find the data, there are no witnesses and no
// descriptions: every handler then stops before it reads them.
bool ReadingSession::hasRegistries() const {
    return data_ != nullptr;
}

void ReadingSession::setStatus(const QString& text) {
    if (status_ == text)
        return;
    status_ = text;
    Q_EMIT statusChanged();
}

void ReadingSession::clearTextRows() {
    textRows_.clear();
    textSelection_.clear();
    textSigla_.clear();
    textLaisse_.clear();
    markedVerse_ = -1;
    ++textRevision_;
}

bool ReadingSession::chooseWitness(int position) {
    const QStringList items = witnessItems();
    if (!validMenuPosition(position, items.size()))
        return false;
    if (position == witnessMenu_)
        return true;
    witnessMenu_ = position;
    Q_EMIT witnessMenuChanged();
    if (position < 0 || !hasRegistries())
        return true;

    const QString siglum = items.at(position);
    setStatus(data_->DescriptionDic.value(siglum));
    if (isUnreadable(siglum)) {
        // Clearing the menu runs this handler again, which stops at once.
        witnessMenu_ = -1;
        Q_EMIT witnessMenuChanged();
        return true;
    }
    currentSigla_ = siglum;
    return true;
}

bool ReadingSession::chooseEdition(int position) {
    if (!validMenuPosition(position, editionItems().size()))
        return false;
    edition_ = position;
    return true;
}

bool ReadingSession::chooseMode(int position) {
    if (!validMenuPosition(position, modeItems().size()))
        return false;
    mode_ = position;
    return true;
}

void ReadingSession::setSearchText(const QString& text) {
    searchText_ = text;
}

void ReadingSession::OKpressed() {
    if (witnessMenu_ < 0 || !hasRegistries())
        return;
    // Back to the menu's witness after a correspondence list or an opened
    // place switched to another: the status line then speaks of it again, as
    // choosing it in the menu does, not of the witness left.
    const QString menuWitness = witnessItems().at(witnessMenu_);
    if (!currentSigla_.isEmpty() && currentSigla_ != menuWitness)
        setStatus(data_->DescriptionDic.value(menuWitness));
    currentSigla_ = menuWitness;
    const qint64 number = ReadNumber(searchText_);
    if (number == 0)
        return;
    if (mode_ == VerseMode) {
        lookUpVerse(number);
        return;
    }
    const QString laisse = NumberText(number);
    GetLaisseText(laisse, -1, false);
    // Under the reference edition the typed number is already a reference number.
    Search(laisse, edition_ == DravelleEdition ? ReferenceNumbering : OwnNumbering);
    visitCurrentPlace();
}

// A typed verse is a verse of the numbering the edition menu names: under the
// reference edition MEVdic first turns it into the witness's own verse, whose
// laisse is then shown in the witness's own numbering.
void ReadingSession::lookUpVerse(qint64 verse) {
    const ManuscriptObj* witness = data_->manuscript(currentSigla_);
    if (!witness) {
        clearTextRows();
        Q_EMIT textChanged();
        return;
    }
    const QString typed = NumberText(verse);
    const bool reference = edition_ == DravelleEdition;
    const std::optional<QString> ownVerse = reference ? lookup(witness->MEVdic, typed) : typed;
    const std::optional<QString> laisse =
        ownVerse ? lookup(witness->VLdic, *ownVerse) : std::nullopt;
    if (!laisse) {
        clearTextRows();
        Q_EMIT textChanged();
        setStatus(tr("Verse %1 does not exist.").arg(typed));
        return;
    }
    if (reference)
        GetLaisseText(*laisse, ReadNumber(*ownVerse), true);
    else
        GetLaisseText(*laisse, verse, false);
    Search(*laisse, OwnNumbering);
    visitCurrentPlace();
}

bool ReadingSession::pressPrevNext(int index) {
    if (index != PreviousButton && index != NextButton)
        return false;
    if (!hasRegistries())
        return true;
    GetLaisseText(NumberText(step(currentLaisseNum_, index == PreviousButton ? -1 : 1)), 0, true);
    // Stepping through laisses moves the place being read; Back then returns
    // to where the reader was before the lookup, not laisse by laisse.
    if (!textSigla_.isEmpty()) {
        ReadingPlace place = currentPlace();
        if (const ReadingPlace* now = history_.current()) {
            place.pickedList = now->pickedList;
            place.pickedRow = now->pickedRow;
        }
        history_.replaceCurrent(place);
        Q_EMIT historyChanged();
    }
    return true;
}

void ReadingSession::GetLaisseText(const QString& laisseText, qint64 markVerse, bool ownNumbering) {
    if (!hasRegistries())
        return;
    showLaisse(laisseText, markVerse, ownNumbering);
    Q_EMIT textChanged();
}

void ReadingSession::showLaisse(const QString& laisseText, qint64 markVerse, bool ownNumbering) {
    clearTextRows();
    // Set before any check: the previous/next buttons count from the number
    // asked for, even when it names no laisse.
    currentLaisseNum_ = ReadNumber(laisseText);

    const ManuscriptObj* witness = data_->manuscript(currentSigla_);
    if (!witness)
        return;

    QString key = laisseText;
    if (edition_ == DravelleEdition && !ownNumbering) {
        const std::optional<QString> own = lookup(witness->MELdic, laisseText);
        if (!own) {
            setStatus(tr("Laisse %1 does not exist.").arg(NumberText(currentLaisseNum_)));
            return;
        }
        key = *own;
    }
    const std::optional<QString> positions = lookup(witness->LVdic, key);
    if (!positions) {
        setStatus(tr("Laisse %1 does not exist.").arg(key));
        return;
    }
    if (witness->TextFi.isEmpty() || !QFileInfo(witness->TextFi).isFile()) {
        setStatus(tr("Sorry, the text of %1 is not yet available.").arg(witness->MySigla));
        return;
    }
    QString readError;
    const std::optional<QList<QStringList>> lines =
        ReadLaisseLines(*witness, WantedLines(*positions), &readError);
    if (!lines) {
        // Said as a missing text is, with the reason, rather than an empty
        // list under the status of the place before.
        qCWarning(lcSession, "cannot read laisse %s of %s from %s: %s", qPrintable(key),
                  qPrintable(witness->MySigla), qPrintable(witness->TextFi), qPrintable(readError));
        setStatus(tr("The text of %1 cannot be read: %2").arg(witness->MySigla, readError));
        return;
    }

    textSigla_ = currentSigla_;
    textLaisse_ = key;
    int selected = -1;
    textRows_.reserve(lines->size());
    for (const QStringList& fields : *lines) {
        const QStringList row = textRow(fields);
        // The last row of the verse is the one marked.
        if (ReadNumber(row.at(2)) == markVerse)
            selected = static_cast<int>(textRows_.size());
        textRows_.append(row);
    }
    if (selected >= 0) {
        textSelection_ = {selected};
        markedVerse_ = markVerse;
    }
}

bool ReadingSession::selectTextRows(QList<int> rows) {
    for (const int row : std::as_const(rows))
        if (row < 0 || row >= textRows_.size())
            return false;
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (sameElements(rows, textSelection_))
        return true;
    textSelection_ = rows;
    Q_EMIT textChanged();
    return true;
}

std::optional<QString> ReadingSession::copy(int position) {
    if (position < 0 || position >= copyItems().size() || textSelection_.isEmpty())
        return std::nullopt;
    QStringList lines;
    CopyList(textRows_, textSelection_, lines);
    if (position >= 1)
        Copy_RemoveMarking(lines);
    if (position >= 2)
        Copy_ArrangeVerseNum(lines, textSigla_);
    clipboard_ = lines.join(u'\n');
    Q_EMIT clipboardChanged();
    return clipboard_;
}

void ReadingSession::setSizeText(const QString& text) {
    sizeText_ = text;
    // A negative or unreadable size gives the lists their default size.
    const double size = ReadDecimal(text);
    appliedSize_ = std::isfinite(size) && size > 0 ? size : 0;
    Q_EMIT sizeChanged();
}

} // namespace corvane
