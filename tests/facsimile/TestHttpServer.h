#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QUrl>

// A small HTTP/1.1 server on 127.0.0.1 for the facsimile tests, run by the
// test's own event loop: each path answers as set up (status, content type,
// body, a delay, a body cut short of its announced length); every request
// line is recorded, so a test can see which methods reached the server.
class TestHttpServer : public QObject {
    Q_OBJECT

public:
    struct Answer {
        int status = 200;
        QByteArray contentType;
        QByteArray body;
        QByteArray location; // for a redirect
        int delayMs = 0;
        qsizetype sendOnly = -1; // bytes of the body sent before the connection closes
    };

    explicit TestHttpServer(QObject* parent = nullptr);

    [[nodiscard]] bool start();
    [[nodiscard]] QUrl url(const QString& path) const;
    [[nodiscard]] QByteArray base() const; // "http://127.0.0.1:PORT/"

    void set(const QString& path, const Answer& answer) { answers_.insert(path, answer); }
    // Serves every file below folder at its relative path, replacing the text
    // `from` in JSON files with this server's base address.
    void serveTree(const QString& folder, const QByteArray& from);
    void stop() { server_.close(); }

    [[nodiscard]] const QList<QByteArray>& requests() const { return requests_; }

private:
    void answer(class QTcpSocket* socket, const QByteArray& request);

    QTcpServer server_;
    QHash<QString, Answer> answers_;
    QList<QByteArray> requests_;
};
