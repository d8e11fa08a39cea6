/*
 * Serves canned HTTP answers on the loopback address for the tests, driven by the caller's event
 * loop. Each connection's bytes collect in a heap buffer until the blank line that ends the
 * request head. answer then records the request line, looks the path up in answers_ and writes a
 * status line, headers and body before closing the connection. set and serveTree fill answers_
 * beforehand, and start must succeed before base or url carry a usable port.
 */
#include "TestHttpServer.h"

#include <QDirIterator>
#include <QFile>
#include <QTcpSocket>
#include <QTimer>

TestHttpServer::TestHttpServer(QObject* parent) : QObject(parent) {
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            // One buffer per connection; the disconnected handler below deletes it together with
            // the socket.
            auto* buffer = new QByteArray;
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                buffer->append(socket->readAll());
                // The "answered" property keeps it to one answer per connection, even if more
                // bytes arrive after the head; any request body is never looked at.
                if (buffer->contains("\r\n\r\n") && !socket->property("answered").toBool()) {
                    socket->setProperty("answered", true);
                    answer(socket, *buffer);
                }
            });
            connect(socket, &QTcpSocket::disconnected, socket, [socket, buffer] {
                delete buffer;
                socket->deleteLater();
            });
        }
    });
}

bool TestHttpServer::start() {
    return server_.listen(QHostAddress::LocalHost);
}

QByteArray TestHttpServer::base() const {
    return "http://127.0.0.1:" + QByteArray::number(server_.serverPort()) + '/';
}

QUrl TestHttpServer::url(const QString& path) const {
    return QUrl(QString::fromLatin1(base()) + path);
}

void TestHttpServer::serveTree(const QString& folder, const QByteArray& from) {
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        Answer answer;
        answer.body = file.readAll();
        if (path.endsWith(QLatin1String(".json"))) {
            answer.contentType = "application/ld+json";
            // JSON links written for another host are pointed at this server's own port, so a
            // client following them comes back here.
            answer.body.replace(from, base());
        } else if (path.endsWith(QLatin1String(".png"))) {
            answer.contentType = "image/png";
        } else {
            answer.contentType = "image/jpeg";
        }
        set(path.mid(folder.size() + 1), answer);
    }
}

void TestHttpServer::answer(QTcpSocket* socket, const QByteArray& request) {
    const QByteArray line = request.left(request.indexOf("\r\n"));
    requests_.append(line);
    const QList<QByteArray> parts = line.split(' ');
    // The path loses its leading slash: "GET /C/manifest.json HTTP/1.1" gives "C/manifest.json";
    // an unknown path gets the 404 default below.
    QString path = parts.size() >= 2 ? QString::fromUtf8(parts.at(1)).mid(1) : QString();
    const Answer found = answers_.value(path, Answer{404, "text/plain", "not found", {}, 0, -1});
    // The answer is captured by value, so a delayed send still has it after answer has returned.
    auto send = [socket, found] {
        QByteArray head = "HTTP/1.1 " + QByteArray::number(found.status) +
                          (found.status == 200 ? " OK" : found.status == 404 ? " Not Found"
                                                                             : " Moved") +
                          "\r\nConnection: close\r\nContent-Length: " +
                          QByteArray::number(found.body.size()) + "\r\n";
        if (!found.contentType.isEmpty())
            head += "Content-Type: " + found.contentType + "\r\n";
        if (!found.location.isEmpty())
            head += "Location: " + found.location + "\r\n";
        socket->write(head + "\r\n");
        // With sendOnly set, Content-Length still announces the full body while fewer bytes
        // follow.
        socket->write(found.sendOnly >= 0 ? found.body.left(found.sendOnly) : found.body);
        socket->disconnectFromHost();
    };
    if (found.delayMs > 0)
        QTimer::singleShot(found.delayMs, socket, send);
    else
        send();
}
