// corvane-demofacsimiles: draws the invented facsimile of the demo data set
// (see FacsimileMaker.h) into a Facsimiles folder beside Data.zip.
#include "FacsimileMaker.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QTextStream>

using namespace corvane::demodata;

int main(int argc, char* argv[]) {
    // Drawing text needs a platform; the build has no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // This is a GUI application rather than a core one, because drawing text needs the platform
    // chosen just above.
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Draws the invented facsimile of Corvane's demo data set."));
    parser.addHelpOption();
    const QCommandLineOption base(QStringLiteral("base"),
                                  QStringLiteral("Base address of the IIIF tree."),
                                  QStringLiteral("URL"), QStringLiteral("http://127.0.0.1:8000/"));
    const QCommandLineOption folios(QStringLiteral("folios"),
                                    QStringLiteral("Folios drawn per witness."),
                                    QStringLiteral("N"), QStringLiteral("10"));
    parser.addOption(base);
    parser.addOption(folios);
    parser.addPositionalArgument(QStringLiteral("manuscripts"),
                                 QStringLiteral("The demo data set's Data/Manuscripts folder."));
    parser.addPositionalArgument(QStringLiteral("out"), QStringLiteral("The folder to write."));
    // Answers --help by itself and stops on an unknown option.
    parser.process(app);
    const QStringList positional = parser.positionalArguments();
    QTextStream err(stderr);
    // Exactly two positionals are needed; one or three are refused the same way.
    if (positional.size() != 2) {
        err << "corvane-demofacsimiles: give the Manuscripts folder and the folder to write\n";
        return 1;
    }
    FacsimilePlan plan;
    plan.manuscripts = positional.at(0);
    plan.out = positional.at(1);
    // The base is taken as given and not checked here.
    plan.base = QUrl(parser.value(base));
    // toInt gives 0 for text it cannot read, so both --folios abc and --folios -3 draw 1 folio.
    plan.folios = std::max(1, parser.value(folios).toInt());
    QString error;
    // On failure writeFacsimiles fills error, and the tool exits with 1.
    if (!writeFacsimiles(plan, &error)) {
        err << "corvane-demofacsimiles: " << error << '\n';
        return 1;
    }
    return 0;
}
