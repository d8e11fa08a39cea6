/*
 * Gives the fuzz targets their shared plumbing: wrapping raw input without a copy, writing file
 * contents into one scratch folder per process, splitting one input into several contents, and
 * silencing Qt's output. The scratch folder is created lazily on first use, and every write goes
 * through it, so no write can come before the folder exists.
 */
#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>

namespace corvane::fuzz {

QByteArray bytes(const uint8_t* data, size_t size) {
    // No copy is made, so the result is only valid while the caller's buffer lives.
    return QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
}

QString scratchFolder() {
    // Built once per process; destroying the QTemporaryDir at exit removes the folder.
    static const std::unique_ptr<QTemporaryDir> folder = [] {
        const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm")
                                                                       : QDir::tempPath();
        auto dir = std::make_unique<QTemporaryDir>(base + QStringLiteral("/corvane-fuzz-XXXXXX"));
        if (!dir->isValid())
            std::abort(); // nothing can be fuzzed without somewhere to write
        return dir;
    }();
    return folder->path();
}

QString writeScratchFile(const QString& name, const QByteArray& content) {
    const QString path = scratchFolder() + QLatin1Char('/') + name;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(content) != content.size())
        std::abort();
    return path;
}

QByteArrayList splitParts(const QByteArray& input, int count) {
    QByteArrayList parts = input.split('\x01');
    // Surplus parts fold back into the last one: "a\x01b\x01c" with count 2 becomes "a" and
    // "b\x01c".
    while (parts.size() > count) {
        const QByteArray last = parts.takeLast();
        parts.last() += '\x01' + last;
    }
    while (parts.size() < count)
        parts.append(QByteArray());
    return parts;
}

QString demoDataFolder() {
    return QStringLiteral(CORVANE_FUZZ_DEMO_DATA);
}

void quietLogging() {
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    // The empty handler drops any message the filter rules still let through.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

} // namespace corvane::fuzz
