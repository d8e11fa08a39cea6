/*
 * Builds a small apparatus data set in a temporary folder once, loads it, and has each test
 * construct an ApparatusDialog over that data. The tests then read back dialog.request() and
 * dialog.format() after setting the dialog's controls directly. They also watch the OK button's
 * enabled state as the verse range changes. Every test depends on the shared load in initTestCase
 * succeeding.
 */
#include "ApparatusFixture.h"
#include "gui/ApparatusDialog.h"
#include "startup/LoadedData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

// File ▸ Export Apparatus…: the dialog's controls map to the request and the
// format, it opens on the place being read, and it refuses an empty range.
class TestApparatusDialog : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Loaded once in initTestCase and shared by every test; each dialog only reads it through the
    // dereferenced pointer.
    std::shared_ptr<const LoadedData> data_;

    // Takes the first QDialogButtonBox among the dialog's children and asks it for its standard Ok
    // button.
    static QPushButton* okButton(const ApparatusDialog& dialog) {
        return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        test::writeApparatusDataSet(dir_.path());
        // Load messages are only printed, so a load that warns but still returns data lets the
        // tests run; a null result fails at the next line.
        data_ = LoadedData::load(dir_.filePath(u"Data"_s), [](const QString& m) { qWarning() << m; });
        QVERIFY(data_);
    }

    void opensOnThePlaceRead() {
        // The witness is passed as lower-case "t" and comes back as base "T"; from and to both
        // start at the verse passed, 2, so the range is one verse.
        const ApparatusDialog dialog(*data_, u"t"_s, 2);
        const ApparatusRequest request = dialog.request();
        QCOMPARE(request.base, u"T"_s);
        QCOMPARE(request.from, 2);
        QCOMPARE(request.to, 2);
        QVERIFY(!request.reference);
        QCOMPARE(request.style, ApparatusRequest::Style::Positive);
        QCOMPARE(request.orthographic, ApparatusRequest::OrthographicTier::Second);
        QVERIFY(okButton(dialog)->isEnabled());
    }

    // format is the format box's index, 0 to 4; tier is the orthographic box's index, where 1 is
    // expected to mean Omit and 0 Second.
    void controlsMapToTheRequest_data() {
        QTest::addColumn<int>("format");
        QTest::addColumn<bool>("negative");
        QTest::addColumn<int>("tier");
        QTest::addColumn<int>("expectedFormat");
        QTest::newRow("tex, positive") << 0 << false << 0 << int(ApparatusExport::Format::Tex);
        QTest::newRow("body, negative") << 1 << true << 0 << int(ApparatusExport::Format::TexBody);
        QTest::newRow("tei, no spellings") << 2 << false << 1 << int(ApparatusExport::Format::Tei);
        QTest::newRow("pdf") << 3 << true << 1 << int(ApparatusExport::Format::Pdf);
        QTest::newRow("html") << 4 << false << 0 << int(ApparatusExport::Format::Html);
    }
    void controlsMapToTheRequest() {
        QFETCH(int, format);
        QFETCH(bool, negative);
        QFETCH(int, tier);
        QFETCH(int, expectedFormat);
        // The dialog opens on P at verse 1, and every control is then moved away from that, so the
        // request must come from the controls, not from the constructor's arguments.
        ApparatusDialog dialog(*data_, u"P"_s, 1);
        dialog.baseBox()->setCurrentText(u"O"_s);
        dialog.fromBox()->setValue(3);
        dialog.toBox()->setValue(5);
        dialog.referenceBox()->setChecked(true);
        dialog.negativeButton()->setChecked(negative);
        dialog.orthographicBox()->setCurrentIndex(tier);
        dialog.formatBox()->setCurrentIndex(format);
        const ApparatusRequest request = dialog.request();
        QCOMPARE(request.base, u"O"_s);
        QCOMPARE(request.from, 3);
        QCOMPARE(request.to, 5);
        QVERIFY(request.reference);
        QCOMPARE(request.style, negative ? ApparatusRequest::Style::Negative
                                         : ApparatusRequest::Style::Positive);
        QCOMPARE(request.orthographic, tier == 1 ? ApparatusRequest::OrthographicTier::Omit
                                                 : ApparatusRequest::OrthographicTier::Second);
        QCOMPARE(int(dialog.format()), expectedFormat);
        // Every format offered has its suffix.
        QVERIFY(!ApparatusExport::suffixOf(dialog.format()).isEmpty());
    }

    // With from at 3, a to of 2 makes the range empty and disables OK; a to equal to from, one
    // verse, enables it again.
    void emptyRangeCannotBeExported() {
        ApparatusDialog dialog(*data_, u"P"_s, 3);
        dialog.toBox()->setValue(2);
        QVERIFY(!okButton(dialog)->isEnabled());
        dialog.toBox()->setValue(3);
        QVERIFY(okButton(dialog)->isEnabled());
    }
};

QTEST_MAIN(TestApparatusDialog)
#include "tst_apparatusdialog.moc"
