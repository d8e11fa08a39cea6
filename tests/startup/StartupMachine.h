/*
 * Test fixture that puts the program, temporary and preferences folders start-up needs under one
 * QTemporaryDir, so all of them are removed with the Machine. It collects start-up's messages
 * through sink(), names the archive, work and data paths tests inspect, and builds the encrypted
 * Data.zip from the small data set.
 */
#pragma once

#include "base/BuildConfig.h"
#include "base/LoadProblem.h"
#include "startup/StartupPaths.h"
#include "support/DataFixture.h"
#include "support/ZipBuilder.h"

#include <QDir>
#include <QList>
#include <QTemporaryDir>
#include <QTest>
#include <utility>

namespace corvane::test {

// A program folder, a temporary folder and a preferences folder of their own.
struct Machine {
    QTemporaryDir root;
    StartupPaths paths;
    QStringList messages;

    // The three folders are created here, because StartupPaths only names them.
    Machine() {
        for (const char* name : {"program", "temp", "config"})
            QDir(root.path()).mkdir(QString::fromLatin1(name));
        paths.programFolder = root.filePath(QStringLiteral("program"));
        paths.tempFolder = root.filePath(QStringLiteral("temp"));
        paths.preferencesRoot = root.filePath(QStringLiteral("config"));
    }

    // The lambda keeps a pointer to this Machine, so it must not be called after the Machine is
    // destroyed.
    MessageSink sink() {
        return [this](const QString& message) {
            messages << message;
        };
    }

    QString archive() const { return paths.programFolder + QStringLiteral("/Data.zip"); }
    // Where the tests look for extracted data: a work folder inside tempFolder, with the data set
    // in its Data subfolder.
    QString work() const { return paths.tempFolder + QStringLiteral("/CorvaneData"); }
    QString data() const { return work() + QStringLiteral("/Data"); }
    QString preferences() const {
        return paths.preferencesRoot + QStringLiteral("/Belmor_SoftWare/Corvane");
    }

    // Data.zip made from the small data set and the extra entries after it,
    // AES-encrypted with the build's password.
    void writeDataArchive(const QList<std::pair<QString, QByteArray>>& extra = {}) const {
        QTemporaryDir tree;
        writeSmallDataSet(tree.path());
        ZipBuilder builder(QString::fromUtf8(build::DataPassword));
        builder.addTree(tree.filePath(QStringLiteral("Data")));
        // Extra entries are added after the tree as raw bytes under any name given, including
        // names outside Data.
        for (const auto& [name, content] : extra)
            builder.add(name, content);
        // QVERIFY in a helper returns only from this function on failure; the calling test goes on
        // unless it checks QTest::currentTestFailed.
        QVERIFY(builder.write(archive()));
    }
};

} // namespace corvane::test
