/*
 * Performs one bounded GET, passing once through the loop for each redirect hop. Each pass builds
 * a request with manual redirects, a transfer timeout and an Accept header for the expected kind.
 * It then blocks in a local event loop while a size guard and an optional cancel poll may abort
 * the reply. The answer is judged in a fixed order (refusal, timeout, redirect, HTTP error,
 * network error, content type), and the body is taken only when all of these pass.
 */
#include "facsimile/HttpFetch.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

namespace corvane {

using namespace Qt::Literals::StringLiterals;

namespace {

// Translated in the context "Facsimile", shared with the other files of its kind.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(Facsimile)
};

// Parameters after ';' are dropped and case ignored, so "Image/JPEG; q=1" counts as an image. For
// JSON, any type ending in "+json" is accepted.
bool contentFits(const QString& type, HttpFetch::Expect expect) {
    const QString mime = type.section(u';', 0, 0).trimmed().toLower();
    if (expect == HttpFetch::Expect::Image)
        return mime.startsWith(u"image/"_s);
    return mime == u"application/json"_s || mime == u"application/ld+json"_s ||
           mime.endsWith(u"+json"_s);
}

} // namespace

bool HttpFetch::isFetchable(const QUrl& url) {
    return url.isValid() && (url.scheme() == u"http"_s || url.scheme() == u"https"_s) &&
           !url.host().isEmpty();
}

bool HttpFetch::get(const QUrl& url, Expect expect, QByteArray* body, QString* error,
                    const std::atomic_bool* cancel, const Limits& limits) {
    const QString address = url.toDisplayString();
    if (!isFetchable(url)) {
        *error = Tr::tr("%1: only http and https addresses are fetched").arg(address);
        return false;
    }
    // One manager serves every hop of the call, and each hop's reply is deleted before the next
    // request.
    QNetworkAccessManager manager;
    QUrl next = url;
    // Redirects are followed here, not by Qt, so that each target is checked
    // before anything is sent to it.
    for (int redirects = 0;; ++redirects) {
        QNetworkRequest request(next);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::ManualRedirectPolicy);
        request.setTransferTimeout(limits.timeoutMs);
        request.setRawHeader("Accept", expect == Expect::Image
                                           ? QByteArray("image/*")
                                           : QByteArray("application/ld+json, application/json"));
        QNetworkReply* reply = manager.get(request);
        QEventLoop loop;
        QString refusal;
        // Checking that refusal is still empty keeps the first reason. Aborting finishes the
        // reply, which ends the loop below.
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                         [&](qint64 received, qint64) {
                             if (received > limits.maximumBytes && refusal.isEmpty()) {
                                 refusal = Tr::tr("%1: larger than %2 MB; not fetched")
                                               .arg(address)
                                               .arg(limits.maximumBytes / (1024 * 1024));
                                 reply->abort();
                             }
                         });
        // Connected before the loop runs; the isFinished test below covers a reply that has
        // already finished, whose signal the loop would otherwise wait for.
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QTimer poll;
        if (cancel) {
            // The flag is polled every 25 ms in this thread. Because the reply is the context
            // object, the lambda stops once the reply is deleted.
            QObject::connect(&poll, &QTimer::timeout, reply, [&] {
                if (cancel->load() && refusal.isEmpty()) {
                    refusal = Tr::tr("%1: cancelled").arg(address);
                    reply->abort();
                }
            });
            poll.start(25);
        }
        if (!reply->isFinished())
            loop.exec();
        poll.stop();

        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QString type = reply->header(QNetworkRequest::ContentTypeHeader).toString();
        const QUrl target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        bool ok = false;
        bool again = false;
        // An abort from the size guard or the cancel poll also leaves an error on the reply, so
        // the refusal must be tested first to keep its own message.
        if (!refusal.isEmpty()) {
            *error = refusal;
        } else if (reply->error() == QNetworkReply::OperationCanceledError ||
                   reply->error() == QNetworkReply::TimeoutError) {
            *error = Tr::tr("%1: no answer within %2 s").arg(address).arg(limits.timeoutMs / 1000.0);
        } else if (status >= 300 && status < 400 && target.isValid()) {
            const QUrl resolved = next.resolved(target);
            // Each target is checked before it is followed. redirects counts the hops already
            // followed, so with a limit of 5 the sixth redirect answer is refused.
            if (!isFetchable(resolved))
                *error = Tr::tr("%1: refused a redirect to %2 (only http and https are followed)")
                             .arg(address, resolved.toDisplayString());
            else if (redirects >= limits.maximumRedirects)
                *error = Tr::tr("%1: more than %2 redirects").arg(address).arg(limits.maximumRedirects);
            else {
                next = resolved;
                again = true;
            }
        } else if (status >= 400) {
            *error = Tr::tr("%1: the server answered %2 %3")
                         .arg(address)
                         .arg(status)
                         .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute)
                                  .toString());
        } else if (reply->error() != QNetworkReply::NoError) {
            *error = Tr::tr("%1: %2").arg(address, reply->errorString());
        } else if (!contentFits(type, expect)) {
            *error = Tr::tr("%1: expected %2, the server sent %3")
                         .arg(address, expect == Expect::Image ? Tr::tr("an image") : Tr::tr("JSON"),
                              type.isEmpty() ? Tr::tr("no content type") : type);
        } else {
            *body = reply->readAll();
            ok = true;
        }
        // Deleted here so that only one reply is alive at a time while redirects are followed.
        delete reply;
        // Only a followed redirect goes round again; every other outcome ends the call.
        if (!again)
            return ok;
    }
}

} // namespace corvane
