/*
 * Hosts a FacsimileView under a toolbar and caption and feeds it folios from the FacsimileLibrary.
 * showPlace stores the text list's rows and selection and derives the highlighted verses and the
 * context verses from them. It then either re-highlights the folio already shown or starts a load.
 * startLoading numbers the request, makes a fresh cancel flag and runs the source lookup and image
 * load on the global thread pool. The result is queued back to the GUI thread, where finishLoading
 * drops it unless its number is still the latest. pages_, filled by each finished load, drives the
 * folio buttons and Page Up and Page Down through stepTarget, which emit verseClicked and do not
 * load anything themselves.
 */
#include "gui/FacsimileDock.h"

#include "facsimile/FacsimileLibrary.h"
#include "gui/FacsimileView.h"
#include "gui/FocusRing.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QSlider>
#include <QThreadPool>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

// An auto-raised button whose tooltip also serves as its accessible name.
QToolButton* button(QWidget* parent, const QString& name, const QString& text, const QString& tip) {
    auto* made = new QToolButton(parent);
    made->setObjectName(name);
    made->setText(text);
    made->setToolTip(tip);
    made->setAccessibleName(tip); // the symbols say little when spoken
    made->setAutoRaise(true);
    return made;
}

// The range -100 to 100 matches the clamp in FacsimileView::setBrightness and setContrast; 0
// leaves the image unchanged.
QSlider* slider(QWidget* parent, const QString& name, const QString& tip) {
    auto* made = new QSlider(Qt::Horizontal, parent);
    made->setObjectName(name);
    made->setRange(-100, 100);
    made->setValue(0);
    made->setToolTip(tip);
    made->setAccessibleName(tip);
    made->setMaximumWidth(90);
    return made;
}

} // namespace

FacsimileDock::FacsimileDock(std::shared_ptr<FacsimileLibrary> library, QWidget* parent)
    : QDockWidget(tr("Facsimile"), parent), library_(std::move(library)) {
    setObjectName(QStringLiteral("FacsimileDock"));
    auto* panel = new QWidget(this);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(4);
    auto* bar = new QHBoxLayout;
    bar->setSpacing(2);
    view_ = new FacsimileView(panel);
    FocusRing::install(view_);
    QToolButton* zoomOut =
        button(panel, QStringLiteral("FacsimileZoomOut"), QStringLiteral("−"), tr("Zoom out (-)"));
    QToolButton* zoomIn =
        button(panel, QStringLiteral("FacsimileZoomIn"), QStringLiteral("+"), tr("Zoom in (+)"));
    QToolButton* fitWidth =
        button(panel, QStringLiteral("FacsimileFitWidth"), tr("Width"), tr("Fit the width"));
    QToolButton* fitPage =
        button(panel, QStringLiteral("FacsimileFitPage"), tr("Page"), tr("Fit the page"));
    QToolButton* rotate =
        button(panel, QStringLiteral("FacsimileRotate"), QStringLiteral("⟳"), tr("Rotate by 90°"));
    // Kept as members so that updatePageButtons can enable and disable them after each load.
    QToolButton* before = before_ = button(panel, QStringLiteral("FacsimilePageBefore"),
                                           QStringLiteral("◀"), tr("The folio before (Page Up)"));
    QToolButton* after = after_ = button(panel, QStringLiteral("FacsimilePageAfter"),
                                         QStringLiteral("▶"), tr("The folio after (Page Down)"));
    brightness_ = slider(panel, QStringLiteral("FacsimileBrightness"), tr("Brightness"));
    contrast_ = slider(panel, QStringLiteral("FacsimileContrast"), tr("Contrast"));
    for (QWidget* control : {static_cast<QWidget*>(zoomOut), static_cast<QWidget*>(zoomIn),
                             static_cast<QWidget*>(fitWidth), static_cast<QWidget*>(fitPage),
                             static_cast<QWidget*>(rotate), static_cast<QWidget*>(before),
                             static_cast<QWidget*>(after)})
        bar->addWidget(control);
    bar->addSpacing(8);
    bar->addWidget(new QLabel(QStringLiteral("☀"), panel));
    bar->addWidget(brightness_);
    bar->addWidget(new QLabel(QStringLiteral("◐"), panel));
    bar->addWidget(contrast_);
    bar->addStretch();
    caption_ = new QLabel(panel);
    caption_->setObjectName(QStringLiteral("FacsimileCaption"));
    caption_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addLayout(bar);
    column->addWidget(caption_);
    column->addWidget(view_, 1);
    setWidget(panel);

    connect(zoomOut, &QToolButton::clicked, view_, &FacsimileView::zoomOut);
    connect(zoomIn, &QToolButton::clicked, view_, &FacsimileView::zoomIn);
    connect(fitWidth, &QToolButton::clicked, view_,
            [this] { view_->fit(FacsimileView::Fit::Width); });
    connect(fitPage, &QToolButton::clicked, view_,
            [this] { view_->fit(FacsimileView::Fit::Page); });
    connect(rotate, &QToolButton::clicked, view_, &FacsimileView::rotateQuarter);
    connect(brightness_, &QSlider::valueChanged, view_, &FacsimileView::setBrightness);
    connect(contrast_, &QSlider::valueChanged, view_, &FacsimileView::setContrast);
    // The buttons take the same path as Page Up and Page Down from the view, which arrive through
    // pageStepRequested.
    connect(before, &QToolButton::clicked, this, [this] { stepPage(-1); });
    connect(after, &QToolButton::clicked, this, [this] { stepPage(1); });
    connect(view_, &FacsimileView::verseClicked, this, &FacsimileDock::verseClicked);
    connect(view_, &FacsimileView::pageStepRequested, this, &FacsimileDock::stepPage);
    view_->setMessage(tr("Look up a laisse to see its folio."));
    // pages_ is still empty here, so both folio buttons start disabled.
    updatePageButtons();
}

FacsimileDock::~FacsimileDock() {
    // Raising the flag lets a load under way stop early; its late answer is dropped through the
    // QPointer in startLoading.
    cancelLoading();
}

void FacsimileDock::cancelLoading() {
    // The worker holds its own copy of the flag, so it still sees true after the dock's share is
    // reset.
    if (loading_)
        loading_->store(true);
    loading_.reset();
}

void FacsimileDock::showPlace(const QString& siglum, const QList<QStringList>& rows,
                              const QList<int>& selection) {
    // Stored so that reload can show the same place again.
    rows_ = rows;
    selection_ = selection;
    siglum_ = siglum;
    // No rows: any load is cancelled and shownFolio_ is cleared, so the next place always loads.
    if (rows.isEmpty()) {
        cancelLoading();
        shownFolio_.clear();
        caption_->clear();
        view_->setMessage(tr("No laisse is shown."));
        updatePageButtons();
        return;
    }
    // The folio comes from the first selected row, else from row 0. For example, a selection of
    // {5, 7} shows row 5's folio. Columns are 0 folio, 2 verse and 3 text; value() gives an empty
    // string for a short row.
    const int anchor = selection.isEmpty() ? 0 : selection.constFirst();
    const QString folio = rows.value(anchor).value(0).trimmed();
    verses_.clear();
    for (const int row : selection)
        verses_.append(rows.value(row).value(2).trimmed());
    context_.clear();
    QHash<QString, QString> texts;
    // Every row's verse joins the context. A verse repeated in the rows keeps the text of its last
    // row.
    for (const QStringList& row : rows) {
        context_.append(row.value(2).trimmed());
        texts.insert(row.value(2).trimmed(), row.value(3).trimmed());
    }
    view_->setLineTexts(texts);
    // Same folio and witness: only the outlines move. If that folio is still loading,
    // finishLoading applies the updated verses_ when its result arrives.
    if (folio == shownFolio_ && siglum == shownSiglum_) {
        view_->setHighlighted(verses_, context_); // the same page: no reloading
        return;
    }
    startLoading(siglum, folio);
}

void FacsimileDock::reload() {
    // Clearing both makes showPlace start a fresh load even for the folio already shown.
    shownFolio_.clear();
    shownSiglum_.clear();
    showPlace(siglum_, rows_, selection_);
}

void FacsimileDock::startLoading(const QString& siglum, const QString& folio) {
    // Any earlier load is cancelled first, so at most one flag is live at a time.
    cancelLoading();
    shownSiglum_ = siglum;
    shownFolio_ = folio;
    // The caption names the folio while it loads.
    caption_->setText(tr("%1, fol. %2").arg(siglum, folio));
    view_->setPageName(caption_->text());
    view_->setMessage(tr("Loading folio %1 of %2…").arg(folio, siglum));
    // Each load gets the next number; finishLoading ignores any answer whose number is no longer
    // request_.
    const quint64 request = ++request_;
    auto cancel = std::make_shared<std::atomic_bool>(false);
    loading_ = cancel;
    updatePageButtons();
    // The worker must not touch the dock. It carries a QPointer to detect that the dock was
    // deleted, and its own copy of the library pointer.
    QPointer<FacsimileDock> self(this);
    const std::shared_ptr<FacsimileLibrary> library = library_;
    QThreadPool::globalInstance()->start([self, library, cancel, request, siglum, folio] {
        QString error;
        QImage image;
        QSize size;
        QList<QPair<QString, QRect>> zones;
        QList<QPair<QString, QString>> pages;
        // A null source leaves error set and both image and pages empty.
        const std::shared_ptr<const FacsimileSource> source =
            library->source(siglum, &error, cancel.get());
        if (source) {
            // Each folio of the witness is listed with its first zone's verse, or an empty string
            // when it has no zones.
            for (const Folio& each : source->folios())
                pages.append(
                    {each.name, each.zones.isEmpty() ? QString() : each.zones.constFirst().verse});
            if (const Folio* found = source->folio(folio)) {
                size = found->size;
                for (const FolioZone& zone : found->zones)
                    zones.append({zone.verse, zone.rect});
                (void)source->loadImage(*found, {}, 0, &image, &error, cancel.get());
            } else {
                // A folio missing from the source shows the source's own message instead of an
                // image.
                error = source->noImageMessage(folio);
            }
        }
        // A cancelled load posts nothing at all.
        if (cancel->load())
            return;
        // Delivered in the window's thread, where the dock may be gone by then.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [=] {
                if (self)
                    self->finishLoading(request, siglum, folio, image, size, zones, pages, error);
            },
            Qt::QueuedConnection);
    });
}

void FacsimileDock::finishLoading(quint64 request, const QString& siglum, const QString& folio,
                                  const QImage& image, QSize folioSize,
                                  const QList<QPair<QString, QRect>>& zones,
                                  const QList<QPair<QString, QString>>& pages,
                                  const QString& error) {
    if (request != request_)
        return; // a newer place was asked for meanwhile
    // Clearing the flag lets stepTarget answer again.
    loading_.reset();
    // pages_ is updated even when the image failed, so the folio buttons still work from a folio
    // without an image.
    pages_ = pages;
    if (image.isNull()) {
        view_->setMessage(error);
    } else {
        view_->setImage(image, folioSize, zones);
        // Highlighting after setImage brings the first highlighted zone into view at the new fit.
        view_->setHighlighted(verses_, context_);
    }
    caption_->setText(tr("%1, fol. %2").arg(siglum, folio));
    view_->setPageName(caption_->text());
    updatePageButtons();
    Q_EMIT folioShown();
}

QString FacsimileDock::stepTarget(int step) const {
    if (loading_ || step == 0)
        return {}; // pages_ still lists the folios of the page before
    qsizetype at = -1;
    // Finds the shown folio in the list; if the name occurs twice, the last match wins.
    for (qsizetype page = 0; page < pages_.size(); ++page)
        if (pages_.at(page).first == shownFolio_)
            at = page;
    if (at < 0)
        return {};
    // Walks in steps of step, skipping folios without lines. For example, with pages [("1r","1"),
    // ("1v",""), ("2r","14")] and 1r shown, a step of 1 skips 1v and returns "14".
    for (qsizetype page = at + step; page >= 0 && page < pages_.size(); page += step)
        if (!pages_.at(page).second.isEmpty())
            return pages_.at(page).second;
    return {};
}

void FacsimileDock::updatePageButtons() {
    before_->setEnabled(!stepTarget(-1).isEmpty());
    after_->setEnabled(!stepTarget(1).isEmpty());
}

bool FacsimileDock::stepPage(int step) {
    // Only the target verse is emitted here; nothing is loaded by this method.
    const QString verse = stepTarget(step);
    if (verse.isEmpty())
        return false;
    Q_EMIT verseClicked(verse);
    return true;
}

} // namespace corvane
