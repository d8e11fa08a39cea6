/*
 * Checks the TEI, LaTeX and HTML writers on apparatus built from two fixtures: the tradition of
 * ApparatusFixture.h and the specials set full of reserved characters. TEI is checked by the
 * external xmllint and by streaming its elements into TeiCounts, whose lists are compared with the
 * apparatus's entries and declared witnesses. LaTeX escaping is compared string by string, and the
 * whole document is compiled by lualatex. Tests that need an external tool which is not installed
 * are skipped rather than failed.
 */
#include "ApparatusFixture.h"
#include "apparatus/ApparatusBuilder.h"
#include "apparatus/ApparatusHtml.h"
#include "apparatus/ApparatusLatex.h"
#include "apparatus/ApparatusTei.h"
#include "startup/LoadedData.h"
#include "support/DataFixture.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

using namespace corvane;
using namespace Qt::Literals::StringLiterals;

namespace {

// Loads root/Data and prints each load message as a warning.
std::shared_ptr<const LoadedData> load(const QString& root) {
    return LoadedData::load(root + u"/Data"_s, [](const QString& m) { qWarning() << m; });
}

// Base P, own laisses 1 to to, orthographic second tier; any failure stops the run with the error.
Apparatus build(const LoadedData& data, qint64 to,
                ApparatusRequest::Style style = ApparatusRequest::Style::Positive) {
    QString error;
    const std::optional<Apparatus> apparatus = BuildApparatus(
        data, {u"P"_s, 1, to, false, style, ApparatusRequest::OrthographicTier::Second}, &error);
    if (!apparatus)
        qFatal("no apparatus: %s", qPrintable(error));
    return *apparatus;
}

// xmllint's verdict on the document: empty when well-formed.
QString xmllintErrors(const QString& xml, const QString& folder) {
    const QString path = test::writeFile(folder, u"tei.xml"_s, xml.toUtf8());
    QProcess lint;
    lint.start(u"xmllint"_s, {u"--noout"_s, path});
    // A run over 60 seconds gives an error string, which fails the comparison with an empty
    // string.
    if (!lint.waitForFinished(60000))
        return u"xmllint did not finish"_s;
    const QString errors = QString::fromUtf8(lint.readAllStandardError());
    // A nonzero exit with an empty stderr still gives a non-empty string, so the comparison fails.
    return lint.exitCode() == 0 ? errors : errors + u" (exit "_s + QString::number(lint.exitCode()) + u')';
}

// What teiCounts gathers from one TEI document.
struct TeiCounts {
    // Number of <app> start elements.
    qsizetype apps = 0;
    // xml:id of each <witness>, prefixed with # to match the tokens of wit attributes.
    QStringList declared;
    // Distinct wit tokens in first-seen order.
    QStringList referenced;
    // Names of lacuna* and wit* elements other than witness, in document order, e.g. witStart,
    // lacunaEnd.
    QStringList milestones;
};

TeiCounts teiCounts(const QString& xml) {
    TeiCounts counts;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        // Only start elements are counted; text, end tags and the rest are skipped.
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QString name = reader.name().toString();
        if (name == u"app")
            ++counts.apps;
        if (name == u"witness")
            counts.declared.append(u'#' + reader.attributes().value(u"xml:id"_s).toString());
        if (name.startsWith(u"lacuna") || name.startsWith(u"wit"))
            if (name != u"witness")
                counts.milestones.append(name);
        // The wit attribute of any element counts; an absent attribute gives an empty string and
        // so no tokens.
        for (const QString& ref :
             reader.attributes().value(u"wit"_s).toString().split(u' ', Qt::SkipEmptyParts))
            if (!counts.referenced.contains(ref))
                counts.referenced.append(ref);
    }
    return counts;
}

} // namespace

// The written forms of the apparatus: TEI well-formed with one <app> per
// entry, every form escaping what its syntax reserves, and the LaTeX
// document compiling where lualatex and reledmac are installed.
class TestApparatusWriters : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    std::shared_ptr<const LoadedData> data_;
    std::shared_ptr<const LoadedData> specials_;

private Q_SLOTS:
    // Both data sets sit in subfolders, tradition and specials, of the one temporary folder.
    void initTestCase() {
        QVERIFY(dir_.isValid());
        test::writeApparatusDataSet(dir_.filePath(u"tradition"_s));
        test::writeSpecialsDataSet(dir_.filePath(u"specials"_s));
        data_ = load(dir_.filePath(u"tradition"_s));
        specials_ = load(dir_.filePath(u"specials"_s));
        QVERIFY(data_ && specials_);
    }

    void teiIsWellFormedWithOneAppPerEntry_data() {
        QTest::addColumn<QString>("which");
        QTest::addColumn<bool>("negative");
        QTest::newRow("tradition, positive") << u"tradition"_s << false;
        QTest::newRow("tradition, negative") << u"tradition"_s << true;
        QTest::newRow("specials") << u"specials"_s << false;
    }
    void teiIsWellFormedWithOneAppPerEntry() {
        QFETCH(QString, which);
        QFETCH(bool, negative);
        // Skipped, not failed, when xmllint is not on PATH.
        if (QStandardPaths::findExecutable(u"xmllint"_s).isEmpty())
            QSKIP("xmllint is not installed");
        // Range 1 to 3; specials has only laisse 1, and numbers past the last laisse are dropped.
        const Apparatus apparatus =
            build(which == u"specials" ? *specials_ : *data_, 3,
                  negative ? ApparatusRequest::Style::Negative : ApparatusRequest::Style::Positive);
        const QString tei = ApparatusToTei(apparatus);
        QCOMPARE(xmllintErrors(tei, dir_.path()), QString());
        const TeiCounts counts = teiCounts(tei);
        // Checked first so that the equality below cannot pass with both counts at zero.
        QVERIFY(apparatus.entryCount() > 0);
        QCOMPARE(counts.apps, apparatus.entryCount());
        // Every witness named in a wit attribute must have a <witness> declaration.
        for (const QString& ref : counts.referenced)
            QVERIFY2(counts.declared.contains(ref), qPrintable(ref));
    }

    void teiBoundsLacunaeAndFragments() {
        // The order follows the tradition's entries: L and O's lacuna start at verse 5, the lacuna
        // and T end at verse 7, and F starts at verse 8.
        const TeiCounts counts = teiCounts(ApparatusToTei(build(*data_, 3)));
        QCOMPARE(counts.milestones,
                 (QStringList{u"witStart"_s, u"lacunaStart"_s, u"lacunaEnd"_s, u"witEnd"_s,
                              u"witStart"_s}));
    }

    void latexEscapesEverySpecial_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        QTest::newRow("ampersand, percent, hash") << u"a & b 10% #1"_s << u"a \\& b 10\\% \\#1"_s;
        QTest::newRow("underscore, braces, dollar") << u"x_y {z} $"_s << u"x\\_y \\{z\\} \\$"_s;
        QTest::newRow("tilde, caret") << u"~a^b"_s << u"\\textasciitilde{}a\\textasciicircum{}b"_s;
        QTest::newRow("backslash") << u"a\\b"_s << u"a\\textbackslash{}b"_s;
        // Square brackets are wrapped in braces, not preceded by a backslash.
        QTest::newRow("brackets") << u"[li]"_s << u"{[}li{]}"_s;
        // A control character becomes a space.
        QTest::newRow("control character") << u"a\u0007b"_s << u"a b"_s;
        // Accented letters and other non-ASCII characters pass through unchanged.
        QTest::newRow("letters kept") << u"Ëé œ ·XV·"_s << u"Ëé œ ·XV·"_s;
    }
    void latexEscapesEverySpecial() {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(LatexEscaped(text), escaped);
    }

    // The verses full of specials come out escaped in every form; none
    // reaches the output raw.
    void specialsAreEscapedInEveryForm_data() {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        // The LaTeX row also checks that the 10/20 variant becomes an \edtext with P as lemma
        // witness, and that the fragment's name comes out escaped.
        QTest::newRow("latex")
            << u"tex"_s
            << QStringList{u"Li \\& "_s, u"\\edtext{10}{\\lemma{10 P}\\Afootnote{20 T}}\\% de"_s,
                           u"\\#sa part\\_e \\{dist\\} \\textasciitilde{}tost \\textasciicircum{} \\$"_s,
                           u"Puis vint {[}\\edtext{li}{\\lemma{li P}\\Afootnote{li dux \\& <bons T}}{]} reis"_s,
                           u"9a\\&b<c\\_\\{d\\} 1 (no text)"_s}
            << QStringList{u" & "_s, u" #sa"_s, u"part_e"_s, u" {dist}"_s, u" ~tost"_s};
        // In TEI the fragment's xml:id differs from its name, which is kept, escaped, as the
        // <witness> element's text.
        QTest::newRow("tei")
            << u"tei"_s
            << QStringList{u"Li &amp; "_s, u"&lt;"_s, u"<rdg wit=\"#T\">li dux &amp; &lt;bons</rdg>"_s,
                           u"<witness xml:id=\"_a_b_c__d_\">9a&amp;b&lt;c_{d}</witness>"_s}
            << QStringList{u"Li & "_s, u"<b>"_s, u"<i>"_s, u"<bons"_s};
        // HTML also escapes double quotes.
        QTest::newRow("html")
            << u"html"_s << QStringList{u"Li &amp; "_s, u"&lt;"_s, u"&quot;x&quot;"_s, u"li dux &amp; &lt;bons"_s}
            << QStringList{u"Li & "_s, u"<bons"_s, u"\"x\""_s};
    }
    void specialsAreEscapedInEveryForm() {
        QFETCH(QString, form);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        const Apparatus apparatus = build(*specials_, 1);
        // Picks the writer from the row's form; the specials data set has a single laisse.
        const QString out = form == u"tex"   ? ApparatusToLatex(apparatus)
                            : form == u"tei" ? ApparatusToTei(apparatus)
                                             : ApparatusToHtml(apparatus);
        // On failure the piece and the whole output are printed.
        for (const QString& piece : present)
            QVERIFY2(out.contains(piece), qPrintable(piece + u"\n"_s + out));
        for (const QString& piece : absent)
            QVERIFY2(!out.contains(piece), qPrintable(piece + u"\n"_s + out));
    }

    // Positive lists the lemma's witnesses with it; negative does not.
    void positiveAndNegativeLatex_data() {
        QTest::addColumn<bool>("negative");
        QTest::addColumn<QString>("note");
        // Positive: the lemma witnesses P O stand inside \lemma.
        QTest::newRow("positive") << false << u"\\edtext{roi}{\\lemma{roi P O}\\Afootnote{duc T}}"_s;
        // Negative: no \lemma at all, only the reading.
        QTest::newRow("negative") << true << u"\\edtext{roi}{\\Afootnote{duc T}}"_s;
    }
    void positiveAndNegativeLatex() {
        QFETCH(bool, negative);
        QFETCH(QString, note);
        // The body alone, without the document preamble.
        const QString tex = ApparatusToLatexBody(
            build(*data_, 3,
                  negative ? ApparatusRequest::Style::Negative : ApparatusRequest::Style::Positive));
        QVERIFY2(tex.contains(note), qPrintable(tex));
        // The orthographic variant Rollant goes to the B footnote series in either style.
        QVERIFY(tex.contains(u"\\Bfootnote{Rollant T}"_s));
        QVERIFY(!tex.contains(u"\\documentclass"_s));
    }

    void latexCompilesWithLualatex() {
        const QString lualatex = QStandardPaths::findExecutable(u"lualatex"_s);
        if (lualatex.isEmpty())
            QSKIP("lualatex is not installed (Debian: texlive-luatex)");
        // reledmac and the packages it loads (xargs comes with texlive-latex-extra).
        for (const QString& package : {u"reledmac.sty"_s, u"xargs.sty"_s}) {
            QProcess which;
            which.start(u"kpsewhich"_s, {package});
            // A lookup that runs past 60 s or prints no path both count as the package being
            // missing.
            if (!which.waitForFinished(60000) || which.readAllStandardOutput().trimmed().isEmpty())
                QSKIP("reledmac cannot be loaded (Debian: texlive-humanities texlive-latex-extra)");
        }
        // Each data set compiles in its own temporary folder, so the two runs' outputs do not mix.
        for (const QString& which : {u"tradition"_s, u"specials"_s}) {
            const Apparatus apparatus = build(which == u"specials" ? *specials_ : *data_, 3);
            QTemporaryDir work;
            test::writeFile(work.path(), u"apparatus.tex"_s, ApparatusToLatex(apparatus).toUtf8());
            QProcess tex;
            tex.setWorkingDirectory(work.path());
            // nonstopmode with halt-on-error makes a LaTeX error end the run with a nonzero exit
            // instead of waiting for input.
            tex.start(lualatex, {u"-interaction=nonstopmode"_s, u"-halt-on-error"_s,
                                 u"apparatus.tex"_s});
            // The run may take up to 280 s.
            QVERIFY(tex.waitForFinished(280000));
            // On failure the last 3000 bytes of the LaTeX output are shown.
            QVERIFY2(tex.exitCode() == 0, tex.readAllStandardOutput().right(3000).constData());
            // A non-empty apparatus.pdf shows that output was written.
            QVERIFY(QFileInfo(work.filePath(u"apparatus.pdf"_s)).size() > 0);
        }
    }
};

// Runs the tests under a non-GUI application object.
QTEST_GUILESS_MAIN(TestApparatusWriters)
#include "tst_apparatuswriters.moc"
