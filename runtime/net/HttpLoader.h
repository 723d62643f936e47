#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/net/HttpRequest.h"
#include "runtime/net/NetEvents.h"
#include "runtime/net/Transport.h"

namespace rt {

/// Makes one HTTP request at a time, and can be used again. It keeps itself alive while a request is pending
/// (but not its listeners' receivers).
///
/// Events, never before `load` has returned: HTTP_STATUS with the headers, PROGRESS for each piece of the
/// body, and then exactly one of
/// - COMPLETE;
/// - IO_ERROR #2032: a status above 399 (its body is in `data`), or a failure in the network, which keeps no
///   body: no connection, an untrusted certificate, a cut body, the idle time-out, the request's deadline, a
///   body longer than the request's limit, a redirect that must not be followed (one that would leave the
///   form behind, unless the request allows it), or an address that is not HTTP(S);
/// - SECURITY_ERROR: the system did not let the app make the request.
///
/// A listener may call `load` or `close`; the request before then says nothing more.
class HttpLoader final : public EventDispatcher {
public:
    /// Throws an Error, and starts nothing, when a header is malformed.
    void load(const HttpRequest& request);
    /// Harmless when nothing is pending.
    void close();
    bool isLoading() const { return watch_.isPending(); }

    /// 0 until the answer's headers have arrived.
    int status() const { return answer_.status; }
    const QByteArray& data() const { return answer_.body; }
    /// The body as UTF-8, without a byte-order mark.
    QString text() const;
    qint64 bytesLoaded() const { return answer_.body.size(); }
    /// 0 while the size is not known.
    qint64 bytesTotal() const { return answer_.expectedSize; }
    /// What ended the last request in the network. Empty while it is pending, and when it completed or ended
    /// on an error status.
    const std::optional<NetworkFailure>& networkFailure() const { return networkFailure_; }

private:
    struct Answer {
        int status = 0;
        qint64 expectedSize = 0;
        QByteArray body;
    };

    void silence() override { close(); }

    void send();
    void watchTheClock();
    /// When the request fails unless it shows a sign of life first.
    Millis timeOut() const;
    void onHead(int status, const HttpHeaders& headers);
    void onBody(const QByteArray& bytes);
    void onFinished();
    void followRedirect(int status, const QString& location);
    void fail(const NetworkFailure& failure);
    void report(const NetworkFailure& failure);

    WireRequest request_;
    /// What errors quote: the address that was asked for, without its query.
    QString address_;
    int redirects_ = 0;
    Answer answer_;
    qint64 maxBody_ = 0;
    bool redirectMayDropForm_ = true;
    std::optional<NetworkFailure> networkFailure_;
    std::unique_ptr<Transport::Exchange> exchange_;
    Millis idleTimeout_ = 0;
    Millis lastSignOfLife_ = 0;
    /// When the request must have ended, if it has a deadline.
    std::optional<Millis> deadline_;
    Task watch_;
};

} // namespace rt
