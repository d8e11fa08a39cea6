#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace corvane::test {

// Builds ZIP archives for tests with libzip: entries in the order added,
// each stored or deflated, each with no, traditional (when the library can
// write it) or AES-256 encryption.
class ZipBuilder {
public:
    enum class Encryption { None, Aes256, TraditionalPkware };
    enum class Compression { Deflate, Store };

    explicit ZipBuilder(QString password = {}) : password_(std::move(password)) {}

    // A folder entry when name ends in "/".
    ZipBuilder& add(const QString& name, const QByteArray& content = {},
                    Encryption encryption = Encryption::Aes256,
                    Compression compression = Compression::Deflate);

    // The password of the entries added from now on (7-Zip lets each entry
    // have its own).
    ZipBuilder& setPassword(const QString& password) {
        password_ = password;
        return *this;
    }

    // An entry that a Unix archiver stores for a symbolic link: its data is
    // the link's target, its attributes say "link".
    ZipBuilder& addLink(const QString& name, const QByteArray& target);

    // Adds every file below folder, named relative to folder's parent folder
    // (so the folder ".../Data" gives entries "Data/...").
    ZipBuilder& addTree(const QString& folder, Encryption encryption = Encryption::Aes256);

    // Writes the archive; returns false with a message through qWarning.
    [[nodiscard]] bool write(const QString& path) const;

    static bool canWriteTraditional();

private:
    struct Entry {
        QString name;
        QByteArray content;
        Encryption encryption;
        Compression compression;
        QString password;
        bool link = false;
    };
    QString password_;
    QList<Entry> entries_;
};

} // namespace corvane::test
