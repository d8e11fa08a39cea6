/*
 * Implements the pack subcommand: it checks the arguments, takes the password from the build
 * setting or from a password file, runs the data set check on the folder, and only then hands a
 * PackRequest to PackDataFolder. The options are function-local statics, so addArguments registers
 * the same QCommandLineOption objects that run later queries. run stops at the first failure and
 * reports it through one lambda that adds the command's prefix and returns 1. The check must be
 * able to read the folder before its errors and warnings are counted. The password lives only in
 * the request and is not written to either stream.
 */
#include "cli/PackCommand.h"

#include "base/BuildConfig.h"
#include "base/SystemCall.h"
#include "cli/CheckCommand.h"
#include "editor/DataPacker.h"
#include "editor/DataSetCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace corvane {

namespace {

// Translated in the context "PackCommand", shared with the other files of its kind.
struct Tr {
    // No Tr object is ever made; only its static tr() is called, so all strings of this file share
    // one translation context.
    Q_DECLARE_TR_FUNCTIONS(PackCommand)
};

// Built once, on the first call; addArguments and run both call this function, so isSet and value
// in run look up the option that was registered.
const QCommandLineOption& outOption() {
    static const QCommandLineOption option(QStringLiteral("out"), Tr::tr("the archive to write"),
                                           QStringLiteral("FILE"));
    return option;
}

const QCommandLineOption& passwordFileOption() {
    static const QCommandLineOption option(
        QStringLiteral("password-file"),
        Tr::tr("take the password from the first line of F, not from the build setting"),
        QStringLiteral("F"));
    return option;
}

const QCommandLineOption& aesOption() {
    // A flag without a value name: only whether it is set matters.
    static const QCommandLineOption option(
        QStringLiteral("aes"), Tr::tr("encrypt with AES-256 (its random salt makes every archive "
                                      "differ in its bytes)"));
    return option;
}

const QCommandLineOption& forceOption() {
    static const QCommandLineOption option(QStringLiteral("force"),
                                           Tr::tr("pack even when the check finds errors"));
    return option;
}

// The longest password line read; a password file holds one short line.
constexpr qsizetype MaxPasswordLength = 1024;

// The first line of the file, without its line end; the password itself is
// never part of a message. Only a regular file is read (a device such as
// /dev/zero would give endless bytes, a FIFO without a writer would never
// answer), and only its first MaxPasswordLength bytes and a line end.
std::optional<QByteArray> readPassword(const QString& path, QString* error) {
    const QString shown = QDir::toNativeSeparators(path);
    // Each rejection below becomes one return: the message goes to *error and the result is empty,
    // so error must not be null.
    const auto refuse = [&](const QString& why) -> std::optional<QByteArray> {
        *error = Tr::tr("the password file %1 %2").arg(shown, why);
        return std::nullopt;
    };
    // Non-blocking, so that opening a FIFO does not wait for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return refuse(Tr::tr("cannot be read: %1").arg(SystemErrorText(errno)));
    // With AutoCloseHandle the QFile owns fd once open succeeds and closes it when file goes out
    // of scope, on every return below as well. If open fails, the QFile has not taken the
    // descriptor, which is why it is closed by hand.
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return refuse(Tr::tr("cannot be read: %1").arg(file.errorString()));
    }
    struct stat info {};
    // fstat runs on the descriptor already opened, so the type tested is that of the file actually
    // read. O_NONBLOCK let a FIFO open without waiting, and it is refused here before anything is
    // read from it.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return refuse(Tr::tr("is not a regular file"));
    // Two bytes more than the limit leave room for "\r\n" after a line of the longest allowed
    // length. Example: 1024 bytes then "\r\n" reads 1026 bytes; cutting at '\n' leaves 1025,
    // dropping '\r' leaves 1024, which is accepted. A single 2000-byte line reads 1026 bytes with
    // no '\n' and is refused below.
    QByteArray password = file.read(MaxPasswordLength + 2);
    const qsizetype end = password.indexOf('\n');
    // A file with no line end is taken whole, up to the read limit.
    if (end >= 0)
        password.truncate(end);
    if (password.endsWith('\r'))
        password.chop(1);
    if (password.size() > MaxPasswordLength)
        return refuse(Tr::tr("has a first line longer than %1 bytes").arg(MaxPasswordLength));
    if (password.contains('\0'))
        return refuse(Tr::tr("holds a NUL byte in its first line"));
    // This covers both an empty file and a file whose first byte is '\n'.
    if (password.isEmpty())
        return refuse(Tr::tr("is empty: its first line is the password"));
    return password;
}

} // namespace

QString PackCommand::name() const {
    return QStringLiteral("pack");
}

QString PackCommand::description() const {
    return Tr::tr("Checks a data folder, then packs it into the archive the reader opens.");
}

QString PackCommand::details() const {
    return Tr::tr("corvane-cli pack DIR --out Data.zip [--aes] [--password-file F] [--force]\n"
                  "DIR is the folder \"Data\" itself; its files become the entries \"Data/...\",\n"
                  "in a fixed order with one fixed date, so the same folder gives the same\n"
                  "archive. The password is never given on the command line.\n");
}

void PackCommand::addArguments(QCommandLineParser& parser) const {
    parser.addPositionalArgument(QStringLiteral("DIR"), Tr::tr("the data folder to pack"));
    parser.addOption(outOption());
    parser.addOption(aesOption());
    parser.addOption(passwordFileOption());
    parser.addOption(forceOption());
}

QString PackCommand::checkArguments(const QCommandLineParser& parser) const {
    // These two options are refused for pack, because the folder is taken only from DIR.
    if (parser.isSet(QStringLiteral("data")) || parser.isSet(QStringLiteral("archive")))
        return Tr::tr("pack: the folder is given as DIR, not with --data or --archive");
    if (parser.positionalArguments().size() != 1)
        return Tr::tr("pack: give one data folder DIR");
    if (parser.value(outOption()).isEmpty())
        return Tr::tr("pack: give the archive to write with --out FILE");
    // An empty string means the arguments are accepted.
    return {};
}

int PackCommand::run(const CliContext& context) const {
    QTextStream& out = context.out;
    QTextStream& err = context.err;
    const QCommandLineParser& arguments = context.arguments;
    const auto fail = [&err](const QString& message) {
        err << QStringLiteral("corvane-cli pack: ") << message << u'\n';
        err.flush();
        return 1;
    };
    // checkArguments required exactly one positional argument, so constFirst has an element to
    // return.
    const QString folder = arguments.positionalArguments().constFirst();
    PackRequest request;
    request.folder = folder;
    request.archive = arguments.value(outOption());
    // Without --aes the archive uses the traditional encryption.
    request.encryption = arguments.isSet(aesOption()) ? PackRequest::Encryption::Aes256
                                                      : PackRequest::Encryption::Traditional;
    QString error;
    if (!arguments.isSet(passwordFileOption())) {
        request.password = QByteArray(build::DataPassword);
    } else {
        const std::optional<QByteArray> password =
            readPassword(arguments.value(passwordFileOption()), &error);
        if (!password)
            return fail(error);
        request.password = *password;
    }

    // The check runs on the folder before anything is written; if it cannot read the folder at
    // all, nothing is packed and its reason is the message.
    const CheckReport report = CheckDataSet(folder);
    if (!report.readable)
        return fail(report.unreadable);
    const qsizetype errors = report.count(Finding::Severity::Error);
    // Warnings alone do not hold the archive back: only their count is shown.
    if (errors > 0)
        CheckCommand::printText(report, QDir::cleanPath(folder), err);
    else if (!report.findings.isEmpty())
        err << Tr::tr("check: %1 warning(s); corvane-cli --data DIR check lists them")
                   .arg(report.findings.size())
            << u'\n';
    // --force lets a data set with errors through; the report above has already been printed.
    if (errors > 0 && !arguments.isSet(forceOption()))
        return fail(Tr::tr("not packed: the data set has errors (--force packs it anyway)"));

    // PackDataFolder sets error when it fails, and fail passes that text on with status 1.
    if (!PackDataFolder(request, &error))
        return fail(error);
    out << Tr::tr("packed %1 into %2")
               .arg(QDir::toNativeSeparators(folder), QDir::toNativeSeparators(request.archive))
        << u'\n';
    out.flush();
    return 0;
}

} // namespace corvane
