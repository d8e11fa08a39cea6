// The facsimile dock beside the reader, on the small data set (every verse on
// folio 1r): it follows lookups, clicks in the text list and Back/Forward,
// outlines the selected verses, opens the verse of a zone clicked,
// says when a folio has no image, and leaves the designed controls in place;
// from the keyboard and through the interfaces a screen reader queries.
#include "WindowDriver.h"
#include "WindowFixture.h"
#include "facsimile/FacsimileLibrary.h"
#include "gui/FacsimileDock.h"
#include "gui/FacsimileView.h"
#include "gui/FacsimilesDialog.h"
#include "gui/SynopsisWindow.h"
#include "gui/VerseCellDelegate.h"
#include "synopsis/Synopsis.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QToolButton>

using namespace corvane;
using namespace corvane::test;
using namespace Qt::Literals::StringLiterals;

namespace {

// The zone of verse n on the invented page: one line of 40 pixels each.
QRect zoneOf(int verse) {
    return QRect(20, 40 * verse, 360, 36);
}

} // namespace

class TestFacsimileDock : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<WindowFixture> fixture_;
    std::unique_ptr<MainWindow> window_;
    FacsimileDock* dock_ = nullptr;

    void waitShown(QSignalSpy& spy) {
        QVERIFY(spy.count() > 0 || spy.wait(20000));
        spy.clear();
    }

    // The panel open on verse 2 of P (laisse 1), folio 1r shown.
    FacsimileView* showVerseTwo() {
        QSignalSpy shown(dock_, &FacsimileDock::folioShown);
        window_->activateWindow();
        if (!QTest::qWaitForWindowActive(window_.get()))
            return nullptr;
        window_->showFacsimile();
        window_->manuscriptPU()->setCurrentIndex(0); // P
        window_->laisseVersePU()->setCurrentIndex(ReadingSession::VerseMode);
        lookUp(*window_, u"2"_s);
        if (shown.count() == 0 && !shown.wait(20000))
            return nullptr;
        return dock_->view()->hasImage() ? dock_->view() : nullptr;
    }

private Q_SLOTS:
    void init() {
        fixture_ = std::make_unique<WindowFixture>();
        QTemporaryDir& dir = fixture_->dir;
        QDir().mkpath(dir.filePath(u"images/P"_s));
        QDir().mkpath(dir.filePath(u"images/T"_s));
        QImage page(400, 260, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter(&page).fillRect(zoneOf(1), Qt::black);
        QVERIFY(page.save(dir.filePath(u"images/P/1r.png"_s)));
        // Folios around it, one of them with a line: the page before and
        // after skip those without.
        for (const QString& other : {u"0v"_s, u"1v"_s, u"2r"_s})
            QVERIFY(page.save(dir.filePath(u"images/P/%1.png"_s.arg(other))));
        QByteArray zones = "2r 4 20,40,360,36\n";
        for (int verse = 1; verse <= 4; ++verse) {
            const QRect r = zoneOf(verse);
            zones += u"1r %1 %2,%3,%4,%5\n"_s.arg(verse)
                         .arg(r.x())
                         .arg(r.y())
                         .arg(r.width())
                         .arg(r.height())
                         .toUtf8();
        }
        writeFile(dir.path(), u"images/P/zones.txt"_s, zones);
        QString error;
        QVERIFY(FacsimileLibrary::writeSettings(
            FacsimileLibrary::settingsPath(fixture_->app.PreferenceFolder),
            {{u"P"_s, {FacsimileOrigin::Kind::Folder, dir.filePath(u"images/P"_s)}},
             {u"T"_s, {FacsimileOrigin::Kind::Folder, dir.filePath(u"images/T"_s)}}},
            &error));
        window_ = fixture_->open();
        dock_ = window_->facsimileDock();
        QVERIFY(dock_);
    }

    void cleanup() {
        window_.reset();
        fixture_.reset();
    }

    void followsTheReader() {
        const QRect listBefore = window_->mainLB()->geometry();
        QSignalSpy shown(dock_, &FacsimileDock::folioShown);
        window_->showFacsimile();
        QVERIFY(dock_->isVisible());
        QCOMPARE(window_->mainLB()->geometry(), listBefore); // the designed controls stay

        window_->manuscriptPU()->setCurrentIndex(0); // P
        window_->laisseVersePU()->setCurrentIndex(ReadingSession::VerseMode);
        lookUp(*window_, u"2"_s);
        waitShown(shown);
        FacsimileView* view = dock_->view();
        QVERIFY(view->hasImage());
        QCOMPARE(dock_->shownFolio(), u"1r"_s);
        QCOMPARE(view->highlighted(), QStringList{u"2"_s});

        // Another verse of the same folio: outlined without reloading.
        clickRow(window_->mainLB(), 0);
        QVERIFY(!dock_->loading());
        QCOMPARE(view->highlighted(), QStringList{u"1"_s});
        QTest::qWait(50);
        QCOMPARE(shown.count(), 0);

        // A click on a zone opens its verse as every way into a place does:
        // selected in the text list and recorded in the history.
        QSignalSpy visited(&window_->session(), &ReadingSession::historyChanged);
        const QPoint onZone = view->folioToWidget().map(QRectF(zoneOf(2)).center()).toPoint();
        QTest::mouseClick(view, Qt::LeftButton, {}, onZone);
        QCOMPARE(window_->session().textSelection(), QList<int>{1});
        QCOMPARE(visited.count(), 1);
        QCOMPARE(view->highlighted(), QStringList{u"2"_s});

        // Another laisse, then Back: the outline follows.
        lookUp(*window_, u"4"_s);
        QCOMPARE(view->highlighted(), QStringList{u"4"_s});
        QVERIFY(window_->session().goBack());
        QCOMPARE(view->highlighted(), QStringList{u"2"_s});

        // A line of the folio that belongs to the next laisse opens that laisse.
        QCOMPARE(window_->session().textLaisse(), u"1"_s);
        const QPoint onNext = view->folioToWidget().map(QRectF(zoneOf(3)).center()).toPoint();
        QTest::mouseClick(view, Qt::LeftButton, {}, onNext);
        QCOMPARE(window_->session().textLaisse(), u"2"_s);
        const ReadingSession& session = window_->session();
        QCOMPARE(session.textSelection().size(), 1);
        QCOMPARE(session.textRows().at(session.textSelection().constFirst()).at(2), u"3"_s);
        QCOMPARE(view->highlighted(), QStringList{u"3"_s});

        // A witness whose folder lacks the folio says so.
        window_->manuscriptPU()->setCurrentIndex(1); // T
        lookUp(*window_, u"1"_s);
        waitShown(shown);
        QVERIFY(!view->hasImage());
        QCOMPARE(view->message(), u"no image for folio 1r of T"_s);
        // And a witness without any facsimile.
        window_->manuscriptPU()->setCurrentIndex(2); // L
        lookUp(*window_, u"1"_s);
        waitShown(shown);
        QCOMPARE(view->message(), u"no images for L"_s);
    }

    // The page from the keyboard alone: the arrow keys, Home and End mark a
    // line (the verse looked up first), Return, Enter or Space open its
    // verse in the laisse that holds it, Page Up and Page Down the first
    // line of the folio before or after that has lines (1v has none).
    void keyboardPaths_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("opened"); // laisse and verse shown
        QTest::newRow("Return: the line looked up") << QStringList{u"Return"_s} << u"1 2"_s;
        QTest::newRow("Up") << QStringList{u"Up"_s, u"Space"_s} << u"1 1"_s;
        QTest::newRow("Left as Up, stops at the first")
            << QStringList{u"Left"_s, u"Left"_s, u"Enter"_s} << u"1 1"_s;
        QTest::newRow("Down: a line of the next laisse")
            << QStringList{u"Down"_s, u"Return"_s} << u"2 3"_s;
        QTest::newRow("End, Right stays")
            << QStringList{u"End"_s, u"Right"_s, u"Return"_s} << u"2 4"_s;
        QTest::newRow("Home") << QStringList{u"End"_s, u"Home"_s, u"Return"_s} << u"1 1"_s;
        QTest::newRow("Page Down: the next folio with lines")
            << QStringList{u"PgDown"_s} << u"2 4"_s;
        QTest::newRow("Page Up at the first folio with lines")
            << QStringList{u"PgUp"_s, u"Return"_s} << u"1 2"_s;
    }
    void keyboardPaths() {
        QFETCH(QStringList, keys);
        QFETCH(QString, opened);
        FacsimileView* view = showVerseTwo();
        QVERIFY(view);
        view->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(view->hasFocus());
        QCOMPARE(view->markedZone(), 1);
        for (const QString& key : std::as_const(keys))
            QTest::keyClick(view, Qt::Key(QKeySequence(key)[0].key()));
        const ReadingSession& session = window_->session();
        QCOMPARE(session.textSelection().size(), 1);
        QCOMPARE(session.textLaisse() + u' ' +
                     session.textRows().at(session.textSelection().constFirst()).at(2),
                 opened);
    }

    // The buttons to the folio before and after are enabled only where they
    // lead somewhere: no folio with lines before 1r (0v has none), 2r after
    // it, whose first line opens; nothing for a witness whose folder lacks
    // the folio, or without any facsimile.
    void pageButtonsLeadSomewhere() {
        QVERIFY(showVerseTwo());
        auto* before = dock_->findChild<QToolButton*>(u"FacsimilePageBefore"_s);
        auto* after = dock_->findChild<QToolButton*>(u"FacsimilePageAfter"_s);
        QVERIFY(before && after);
        QCOMPARE(before->isEnabled(), false);
        QCOMPARE(after->isEnabled(), true);
        after->click();
        const ReadingSession& session = window_->session();
        QCOMPARE(session.textSelection().size(), 1);
        QCOMPARE(session.textLaisse() + u' ' +
                     session.textRows().at(session.textSelection().constFirst()).at(2),
                 u"2 4"_s);
        QSignalSpy shown(dock_, &FacsimileDock::folioShown);
        for (const int witness : {1, 2}) { // T, L
            window_->manuscriptPU()->setCurrentIndex(witness);
            lookUp(*window_, u"1"_s);
            waitShown(shown);
            QCOMPARE(before->isEnabled(), false);
            QCOMPARE(after->isEnabled(), false);
        }
    }

    void zoomAndPanKeys() {
        FacsimileView* view = showVerseTwo();
        QVERIFY(view);
        view->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(view->hasFocus());
        const double fitted = view->zoom();
        QTest::keyClick(view, Qt::Key_Plus);
        QVERIFY(view->zoom() > fitted);
        QTest::keyClick(view, Qt::Key_Minus);
        QTest::keyClick(view, Qt::Key_Minus);
        QVERIFY(view->zoom() < fitted);
        QTest::keyClick(view, Qt::Key_0);
        QCOMPARE(view->zoom(), fitted);
        // Ctrl and an arrow show more of that side: the page moves the other way.
        const QPointF centre = view->folioToWidget().map(QPointF(200, 130));
        QTest::keyClick(view, Qt::Key_Right, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_Down, Qt::ControlModifier);
        QCOMPARE(view->folioToWidget().map(QPointF(200, 130)),
                 centre - QPointF(view->width() / 10.0, view->height() / 10.0));
        QCOMPARE(view->markedZone(), 1); // panning marks nothing else
    }

    // What a screen reader reads: the page named by its witness and folio,
    // its lines as children named by their verses (with the text where the
    // reader shows it), the outlined one selected; pressing a line opens it,
    // focusing it marks it as the keys do.
    void screenReaderReadsThePage() {
        FacsimileView* view = showVerseTwo();
        QVERIFY(view);
        QAccessibleInterface* page = QAccessible::queryAccessibleInterface(view);
        QVERIFY(page);
        QCOMPARE(page->role(), QAccessible::Graphic);
        QCOMPARE(page->text(QAccessible::Name), u"Facsimile of P, fol. 1r"_s);
        QVERIFY(!page->text(QAccessible::Description).isEmpty());
        QStringList lines;
        QList<bool> selected;
        for (int index = 0; index < page->childCount(); ++index) {
            QAccessibleInterface* line = page->child(index);
            QCOMPARE(page->indexOfChild(line), index);
            QCOMPARE(line->parent(), page);
            QVERIFY(page->rect().contains(line->rect()));
            lines.append(line->text(QAccessible::Name));
            selected.append(line->state().selected);
        }
        QCOMPARE(lines, (QStringList{u"Verse 1: Verse 1 of P"_s, u"Verse 2: Verse 2 of P"_s,
                                     u"Verse 3"_s, u"Verse 4"_s}));
        QCOMPARE(selected, (QList<bool>{false, true, false, false}));
        const QRect third = page->child(2)->rect();
        QCOMPARE(page->childAt(third.center().x(), third.center().y()), page->child(2));

        page->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(window_->session().textLaisse(), u"2"_s);
        QCOMPARE(window_->session().textSelection(), QList<int>{0});
        page->child(3)->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
        QTRY_VERIFY(view->hasFocus());
        QCOMPARE(view->markedZone(), 3);
        QVERIFY(page->child(3)->state().focused);
        QTest::keyClick(view, Qt::Key_Up);
        QVERIFY(page->child(2)->state().focused);
        QVERIFY(!page->child(3)->state().focused);

        // A witness without images: no lines, the message read instead.
        QSignalSpy shown(dock_, &FacsimileDock::folioShown);
        window_->manuscriptPU()->setCurrentIndex(2); // L
        lookUp(*window_, u"1"_s);
        waitShown(shown);
        QCOMPARE(page->childCount(), 0);
        QCOMPARE(page->text(QAccessible::Name), u"Facsimile of L, fol. 1r"_s);
        QCOMPARE(page->text(QAccessible::Description), u"no images for L"_s);
    }

    // A dark, high-contrast palette set while the page is shown recolours
    // its ground and the outlines in that palette's highlight; the designed
    // palette brings the designed red back.
    void outlinesFollowThePalette() {
        FacsimileView* view = showVerseTwo();
        QVERIFY(view);
        const QRect outlined = view->zoneRect(1);
        const auto outlinePixels = [&](const QColor& colour) {
            const QImage shown = view->grab().toImage();
            int count = 0;
            for (int x = outlined.left(); x <= outlined.right(); ++x)
                for (int y = outlined.top() - 2; y <= outlined.top() + 2; ++y)
                    count += shown.pixelColor(x, y) == colour;
            return count;
        };
        const QColor red = view->ink().outline;
        QVERIFY(outlinePixels(red) > outlined.width() / 2);
        // Set on the window as the application's palette reaches it (the
        // application's own is not passed on before its event loop runs).
        QPalette contrast = QApplication::palette();
        contrast.setColor(QPalette::Window, Qt::black);
        contrast.setColor(QPalette::WindowText, Qt::white);
        contrast.setColor(QPalette::Base, Qt::black);
        contrast.setColor(QPalette::Text, Qt::white);
        contrast.setColor(QPalette::Highlight, QColor(0xff, 0xff, 0x00));
        window_->setPalette(contrast);
        QCOMPARE(view->grab().toImage().pixelColor(1, 1), QColor(Qt::black));
        QVERIFY(outlinePixels(QColor(0xff, 0xff, 0x00)) > outlined.width() / 2);
        QCOMPARE(outlinePixels(red), 0);
        window_->setPalette(QPalette());
        QVERIFY(outlinePixels(red) > outlined.width() / 2);
    }

    void viewControls() {
        QSignalSpy shown(dock_, &FacsimileDock::folioShown);
        window_->showFacsimile();
        lookUp(*window_, u"1"_s);
        waitShown(shown);
        FacsimileView* view = dock_->view();
        QVERIFY(view->hasImage());
        const double fitted = view->zoom();
        view->zoomIn();
        QVERIFY(view->zoom() > fitted);
        view->fit(FacsimileView::Fit::Page);
        QCOMPARE(view->zoom(), fitted);
        // The wheel zooms about the pointer: the folio point under it stays.
        const QPointF anchor(view->width() / 3.0, view->height() / 3.0);
        const QPointF before = view->folioToWidget().inverted().map(anchor);
        QWheelEvent wheel(anchor, view->mapToGlobal(anchor), {}, {0, 240}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &wheel);
        QVERIFY(view->zoom() > fitted);
        const QPointF after = view->folioToWidget().inverted().map(anchor);
        QVERIFY(qAbs(after.x() - before.x()) < 0.5 && qAbs(after.y() - before.y()) < 0.5);
        // A quarter turn lays the page on its side; four bring it back.
        view->rotateQuarter();
        QCOMPARE(view->rotation(), 90);
        const QPointF topLeft = view->folioToWidget().map(QPointF(0, 0));
        const QPointF topRight = view->folioToWidget().map(QPointF(400, 0));
        QVERIFY(qAbs(topLeft.x() - topRight.x()) < 0.5 && topRight.y() > topLeft.y());
        for (int i = 0; i < 3; ++i)
            view->rotateQuarter();
        QCOMPARE(view->rotation(), 0);
        // Brightness and contrast change the page's pixels, not the zones.
        view->fit(FacsimileView::Fit::Page);
        const QPoint paper = view->folioToWidget().map(QPointF(200, 240)).toPoint();
        const int before_ = qGray(view->grab().toImage().pixel(paper));
        view->setBrightness(-60);
        const int darker = qGray(view->grab().toImage().pixel(paper));
        view->setBrightness(0);
        view->setContrast(-80);
        const int flatter = qGray(view->grab().toImage().pixel(paper));
        view->setContrast(0);
        QVERIFY2(darker < before_ - 50 && flatter < before_ - 30,
                 qPrintable(u"%1 %2 %3"_s.arg(before_).arg(darker).arg(flatter)));
        QCOMPARE(qGray(view->grab().toImage().pixel(paper)), before_);
        // A drag pans and selects nothing.
        const QList<int> selection = window_->session().textSelection();
        const QPointF centre = view->folioToWidget().map(QPointF(200, 130));
        QTest::mousePress(view, Qt::LeftButton, {}, view->rect().center());
        QTest::mouseMove(view, view->rect().center() + QPoint(60, 0));
        QTest::mouseRelease(view, Qt::LeftButton, {}, view->rect().center() + QPoint(60, 0));
        QCOMPARE(view->folioToWidget().map(QPointF(200, 130)), centre + QPointF(60, 0));
        QCOMPARE(window_->session().textSelection(), selection);
    }

    // The synopsis sets each verse's line from the page under its text; a
    // witness without images, or without the folio, says so in its column.
    void synopsisStrips() {
        lookUp(*window_, u"1"_s);
        window_->openSynopsis();
        SynopsisWindow* synopsis = window_->synopsisWindow();
        if (!synopsis->synopsis())
            QVERIFY(QSignalSpy(synopsis, &SynopsisWindow::synopsisShown).wait(20000));
        QVERIFY(synopsis->imagesBox()->isVisible());
        QSignalSpy strips(synopsis, &SynopsisWindow::stripsShown);
        synopsis->imagesBox()->setChecked(true);
        QVERIFY(strips.wait(20000));
        const Synopsis& shown = *synopsis->synopsis();
        QTableWidget* table = synopsis->table();
        const qsizetype p = shown.columnOf(u"P");
        const qsizetype t = shown.columnOf(u"T");
        const qsizetype l = shown.columnOf(u"L");
        QVERIFY(p >= 0 && t >= 0 && l >= 0);
        for (qsizetype r = 0; r < shown.rows.size(); ++r) {
            const qsizetype line = shown.rows.at(r).at(p);
            if (line < 0)
                continue;
            const int verse = shown.columns.at(p).lines.at(line).verse.toInt();
            const QImage strip =
                table->item(int(r), int(p))->data(VerseCellDelegate::StripRole).value<QImage>();
            QCOMPARE(strip.size(), zoneOf(verse).size());
            // Only verse 1's line is inked on the invented page.
            QCOMPARE(qGray(strip.pixel(strip.width() / 2, strip.height() / 2)) < 50, verse == 1);
        }
        const auto noteAt = [&](qsizetype column) {
            for (qsizetype r = 0; r < shown.rows.size(); ++r)
                if (shown.rows.at(r).at(column) >= 0)
                    return table->item(int(r), int(column))
                        ->data(VerseCellDelegate::StripNoteRole)
                        .toString();
            return QString();
        };
        QCOMPARE(noteAt(t), u"no image for folio 1r of T"_s);
        QCOMPARE(noteAt(l), u"no images"_s);

        // Wrapped, a line narrows to its column and its row shows it whole;
        // on one line, the column is as wide as the line.
        QVERIFY(synopsis->wrapAction()->isChecked());
        QTRY_COMPARE(table->horizontalScrollBar()->maximum(), 0);
        const QAbstractItemDelegate* delegate = table->itemDelegate();
        for (qsizetype r = 0; r < shown.rows.size(); ++r) {
            if (shown.rows.at(r).at(p) < 0)
                continue;
            QStyleOptionViewItem option;
            option.initFrom(table);
            option.features |= QStyleOptionViewItem::WrapText;
            option.rect = QRect(0, 0, table->columnWidth(int(p)), 1);
            const QSize wanted = delegate->sizeHint(option, table->model()->index(int(r), int(p)));
            QVERIFY2(wanted.width() <= table->columnWidth(int(p)),
                     qPrintable(u"row %1: %2 wide in a column of %3"_s.arg(r)
                                    .arg(wanted.width())
                                    .arg(table->columnWidth(int(p)))));
            QVERIFY(table->rowHeight(int(r)) >= wanted.height());
        }
        synopsis->wrapAction()->trigger();
        QVERIFY(table->columnWidth(int(p)) >= zoneOf(1).width());
    }

    void dialogChoices() {
        FacsimilesDialog dialog({u"P"_s, u"T"_s, u"L"_s},
                                {{u"P"_s, {FacsimileOrigin::Kind::Folder, u"/images/P"_s}}});
        QCOMPARE(dialog.kindBox(0)->currentIndex(), 1);
        QCOMPARE(dialog.locationField(0)->text(), u"/images/P"_s);
        QVERIFY(!dialog.locationField(2)->isEnabled());
        dialog.kindBox(1)->setCurrentIndex(2);
        dialog.locationField(1)->setText(u"  https://h/T/manifest.json "_s);
        dialog.kindBox(2)->setCurrentIndex(1); // a kind without a place chooses nothing
        const QMap<QString, FacsimileOrigin> expected{
            {u"P"_s, {FacsimileOrigin::Kind::Folder, u"/images/P"_s}},
            {u"T"_s, {FacsimileOrigin::Kind::Manifest, u"https://h/T/manifest.json"_s}}};
        QCOMPARE(dialog.chosen(), expected);
        // Each row's controls name their witness to a screen reader.
        for (QWidget* control : dialog.findChildren<QWidget*>()) {
            if (!(control->focusPolicy() & Qt::TabFocus) ||
                qobject_cast<QDialogButtonBox*>(control->parentWidget()))
                continue; // OK and Cancel say enough
            const QString name = QAccessible::queryAccessibleInterface(control)->text(
                qobject_cast<QComboBox*>(control) ? QAccessible::Description : QAccessible::Name);
            QVERIFY2(
                name.endsWith(u" of P"_s) || name.endsWith(u" of T"_s) || name.endsWith(u" of L"_s),
                qPrintable(QString::fromLatin1(control->metaObject()->className()) + u' ' + name));
        }
    }
};

QTEST_MAIN(TestFacsimileDock)
#include "tst_facsimiledock.moc"
