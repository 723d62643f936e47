/*
 * Carries one HTTP request from load to its closing event, following redirects on the way. load
 * prepares the request, starts the watch timer and calls send, whose handlers lead to onHead,
 * onBody and onFinished. onHead either records the answer or replaces the request and sends again.
 * Both fail and an error status end in report, which closes before it dispatches, so that a
 * listener can start the next request at once.
 */
#include "runtime/net/HttpLoader.h"

#include "runtime/core/Runtime.h"
#include "runtime/net/FailureReport.h"
#include "runtime/net/HttpSettings.h"

#include <algorithm>

namespace rt {

namespace {

constexpr int FIRST_ERROR_STATUS = 400;
constexpr int MAX_REDIRECTS = 10;

/// Temporary Redirect and Permanent Redirect; the older statuses turn every request into a GET.
bool keepsMethod(int status) {
    return status == 307 || status == 308;
}

bool isRedirect(int status) {
    return status == 301 || status == 302 || status == 303 || keepsMethod(status);
}

bool isSecure(const QUrl& url) {
    return url.scheme() == u"https";
}

bool isWebAddress(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() && (isSecure(url) || url.scheme() == u"http");
}

// A line break in a name or a value would end the header early and let the rest pass for another
// one, so control characters are refused, except a tab in a value.
bool isWellFormed(const HttpHeader& header) {
    const auto fitsName = [](QChar c) { return c > u' ' && c <= u'~' && c != u':'; };
    const auto fitsValue = [](QChar c) { return c >= u' ' || c == u'\t'; };
    return !header.name.isEmpty() && std::ranges::all_of(header.name, fitsName) &&
           std::ranges::all_of(header.value, fitsValue);
}

HttpHeader formContentType() {
    return {"Content-Type", "application/x-www-form-urlencoded"};
}

// The scheme is not compared: a redirect from http to https on the same host, with no port in
// either address, keeps the headers.
bool isSameServer(const QUrl& one, const QUrl& other) {
    return one.host() == other.host() && one.port() == other.port();
}

WireRequest wireFormOf(const HttpRequest& request, qint64 maxBody) {
    WireRequest wire{toText(request.method), QUrl(request.url), request.headers, {}, maxBody};
    if (request.method == HttpMethod::Post) {
        wire.body = request.fields.encode();
        wire.headers.push_back(formContentType());
    } else if (!request.fields.isEmpty() && wire.url.isValid()) {
        const QString query = wire.url.query(QUrl::FullyEncoded);
        // A query "a=1" with a field b of 2 becomes "a=1&b=2".
        wire.url.setQuery((query.isEmpty() ? query : query + '&') + request.fields.encode());
    }
    return wire;
}

WireRequest redirected(const WireRequest& request, int status, const QUrl& target) {
    WireRequest next{toText(HttpMethod::Get), target, {}, {}, request.maxBody};
    if (isSameServer(request.url, target))
        next.headers = request.headers;
    // Removed first because a GET carries no form; the branch below puts it back just once when
    // the body goes along.
    std::erase(next.headers, formContentType());
    if (keepsMethod(status) && request.method != next.method) {
        next.method = request.method;
        next.body = request.body;
        next.headers.push_back(formContentType());
    }
    return next;
}

} // namespace

void HttpLoader::load(const HttpRequest& request) {
    // Checked before close, so that a throw leaves a running request untouched.
    if (!std::ranges::all_of(request.headers, isWellFormed))
        throw Error("ArgumentError", errors::badArgument, "A request header is malformed.");
    close();
    answer_ = {};
    if (isSilenced())
        return;

    networkFailure_.reset();
    maxBody_ = request.maxBody > 0 ? request.maxBody : service<HttpSettings>().maxBody();
    redirectMayDropForm_ = request.redirectMayDropForm;
    request_ = wireFormOf(request, maxBody_);
    // The fields of a GET are in the query by now, so leaving it out keeps their values out of
    // error texts.
    address_ = request_.url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery | QUrl::RemoveFragment);
    if (!isWebAddress(request_.url)) {
        // Put off by a timer so that the event comes after load has returned; until then the
        // loader counts as loading, and close can still cancel it.
        watch_ = after(0, [this] { fail({"not a web address"}); });
        return;
    }
    redirects_ = 0;
    idleTimeout_ = service<HttpSettings>().idleTimeout();
    lastSignOfLife_ = now();
    deadline_ = request.deadline > 0 ? std::optional(now() + request.deadline) : std::nullopt;
    watchTheClock();
    send();
}

// Keeps answer_ and address_: listeners read the answer after the end, and report quotes the
// address after closing.
void HttpLoader::close() {
    exchange_.reset();
    request_ = {};
    // Last, because the watch may be all that keeps this loader alive.
    watch_.cancel();
}

QString HttpLoader::text() const {
    return QString::fromUtf8(answer_.body);
}

void HttpLoader::send() {
    Transport::ExchangeHandlers handlers{
        .sent = [this] { lastSignOfLife_ = now(); },
        .head = [this](int status, const HttpHeaders& headers) { onHead(status, headers); },
        .body = [this](const QByteArray& bytes) { onBody(bytes); },
        .finished = [this] { onFinished(); },
        .failed = [this](const NetworkFailure& failure) { fail(failure); },
    };
    // After a redirect this runs inside the head handler of the very exchange that the assignment
    // destroys.
    exchange_ = runtime().platform().transport.send(*this, request_, std::move(handlers));
}

// One timer that looks back is cheaper than a new one for every piece of the body.
void HttpLoader::watchTheClock() {
    // With an idle time-out of 60000 and a last byte at 45000, the timer set at 0 fires at 60000,
    // finds the end moved to 105000 and waits another 45000.
    watch_ = after(timeOut() - now(), [this] {
        if (now() >= timeOut())
            fail({"timed out"});
        else
            watchTheClock();
    });
}

Millis HttpLoader::timeOut() const {
    const Millis idleEnd = lastSignOfLife_ + idleTimeout_;
    return deadline_ ? std::min(idleEnd, *deadline_) : idleEnd;
}

void HttpLoader::onHead(int status, const HttpHeaders& headers) {
    lastSignOfLife_ = now();
    if (const QString location = headerValue(headers, "Location"); isRedirect(status) && !location.isEmpty())
        return followRedirect(status, location);
    answer_.status = status;
    // A missing or unreadable length gives 0, which stands for unknown, and a negative one is
    // raised to 0.
    answer_.expectedSize = std::max<qint64>(0, headerValue(headers, "Content-Length").toLongLong());
    dispatch<HttpStatusEvent>(status, headers);
    // A listener to the status event may have closed the loader; the empty exchange_ then keeps a
    // failure from being reported.
    if (answer_.expectedSize > maxBody_ && exchange_)
        fail({"answer too large"});
}

void HttpLoader::followRedirect(int status, const QString& location) {
    const QUrl reference(location);
    const QUrl target = request_.url.resolved(reference);
    // A form sent again to another server could hand it a password.
    const bool movesBody =
        keepsMethod(status) && !request_.body.isEmpty() && !isSameServer(request_.url, target);
    if (!reference.isValid() || !isWebAddress(target) || (isSecure(request_.url) && !isSecure(target)) ||
        movesBody)
        return fail({"unsafe redirect"});
    // The answer at the end of it would then be taken for the answer to a form that never reached it.
    if (!keepsMethod(status) && !request_.body.isEmpty() && !redirectMayDropForm_)
        return fail({"redirect drops the form"});
    // The tenth redirect is still followed; the eleventh fails.
    if (++redirects_ > MAX_REDIRECTS)
        return fail({"too many redirects"});
    request_ = redirected(request_, status, target);
    send();
}

void HttpLoader::onBody(const QByteArray& bytes) {
    lastSignOfLife_ = now();
    // Needed besides the check in onHead, since a chunked answer may state no length. Testing
    // before appending keeps the body within the limit.
    if (bytesLoaded() + bytes.size() > maxBody_)
        return fail({"answer too large"});
    answer_.body += bytes;
    dispatch<ProgressEvent>(ProgressEvent::PROGRESS, bytesLoaded(), bytesTotal());
}

void HttpLoader::onFinished() {
    if (answer_.status >= FIRST_ERROR_STATUS)
        return report({format("HTTP {}", answer_.status)});
    close();
    // Makes the total equal to the bytes loaded, even when no length was announced.
    answer_.expectedSize = bytesLoaded();
    dispatch(Event::COMPLETE);
}

// Whatever came of the body is no answer, and may be huge.
void HttpLoader::fail(const NetworkFailure& failure) {
    answer_.body = {};
    networkFailure_ = failure;
    report(failure);
}

void HttpLoader::report(const NetworkFailure& failure) {
    close();
    dispatchFailure(*this, failure, IOErrorEvent::streamError, address_);
}

} // namespace rt
