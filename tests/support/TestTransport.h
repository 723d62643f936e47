#pragma once

#include "runtime/net/FormFields.h"
#include "runtime/net/Transport.h"

#include <limits>
#include <optional>

namespace test {

/// A request as the far side saw it.
struct SentRequest : rt::WireRequest {
    rt::Millis time = 0;

    QString path() const { return url.path(); }
    /// The path and the query as they stand in the request line.
    QByteArray target() const;
    /// Those of the query, then those of the body.
    rt::FormFields fields() const;
    QString field(const QString& name) const { return fields().value(name); }
    QString header(const QString& name) const { return rt::headerValue(headers, name); }
};

struct Answer {
    int status = 200;
    QByteArray body;
    rt::HttpHeaders headers;
    /// In place of the transport's.
    std::optional<rt::Millis> latency;
    /// The body arrives in so many pieces, one latency apart.
    int pieces = 1;
};

/// What can go wrong. With the first four the far side's handler is never asked.
enum class Fault {
    Unreachable,
    /// A security refusal.
    Forbidden,
    /// The server's certificate is refused.
    Untrusted,
    /// Nothing ever comes back.
    Stall,
    /// Half of the body arrives, and then nothing more. A TCP peer accepts and stays silent.
    StallInBody,
    /// Half of the body arrives, and the connection breaks. A TCP peer accepts and closes at once.
    Cut,
    /// Noise in place of the body, or of all that a TCP peer sends.
    Garbage,
};

/// The far end's grip on a TCP connection. It is harmless to use once the connection has ended.
struct TcpPeer {
    std::function<void(const QByteArray&)> send;
    std::function<void()> close;
};

/// A TCP connection, or an attempt at one, as the far side saw it.
struct TcpRecord {
    QString host;
    int port = 0;
    QByteArray received;
    bool isOpen = false;
};

/// A network on the virtual clock. What is not mounted or listened on is unreachable.
///
/// A pattern picks requests by their address without its query, in any letter case: an origin
/// ("https://localhost:8443") takes all of that server; one that ends in "/" takes every address that holds
/// it; any other ("/api/app/ticket", "config.xml") takes those that end with it; the empty one takes all.
/// Of several mounts, or several faults, the latest wins.
class TestTransport final : public rt::Transport {
public:
    using Handler = std::function<Answer(const SentRequest&)>;
    /// Gets what the app writes. It is destroyed when the connection ends.
    using TcpReceiver = std::function<void(const QByteArray&)>;
    using TcpAcceptor = std::function<TcpReceiver(TcpPeer)>;

    static constexpr int ALWAYS = std::numeric_limits<int>::max();

    /// Mounts a handler, for good or for the next so many requests.
    void mount(const QString& pattern, Handler handler, int times = ALWAYS);
    /// Mounts a fixed answer, for good or for the next so many requests.
    void serve(const QString& pattern, Answer answer, int times = ALWAYS);
    void serve(const QString& pattern, const QByteArray& body) { serve(pattern, Answer{.body = body}); }
    /// An empty host stands for any.
    void listen(const QString& host, int port, TcpAcceptor acceptor);

    void inject(const QString& pattern, Fault fault, int times = ALWAYS);
    void injectOnPort(int port, Fault fault, int times = ALWAYS);
    void clearFaults();

    /// From a request to its answer, from a connect to its result, and from a peer's bytes to their arrival.
    rt::Millis latency() const { return latency_; }
    void setLatency(rt::Millis latency) { latency_ = latency; }

    /// Oldest first, the failed ones included.
    std::vector<SentRequest> requests(const QString& pattern = {}) const;
    int count(const QString& pattern = {}) const { return static_cast<int>(requests(pattern).size()); }
    void forgetRequests() { requests_.clear(); }
    /// Requests that have neither ended nor been aborted.
    int inFlight() const { return inFlight_; }
    /// Those to one port, or with 0 all.
    std::vector<TcpRecord> connections(int port = 0) const;

    std::unique_ptr<Exchange> send(rt::Object& owner, const rt::WireRequest& request,
                                   ExchangeHandlers handlers) override;
    std::unique_ptr<Connection> connect(rt::Object& owner, const QString& host, int port,
                                        ConnectionHandlers handlers) override;

private:
    template <class Key, class Effect>
    struct Rule {
        Key key;
        Effect effect;
        int usesLeft = ALWAYS;
    };

    rt::Millis latency_ = 10;
    std::vector<Rule<QString, Handler>> mounts_;
    std::vector<Rule<QString, Fault>> faults_;
    std::vector<Rule<std::pair<QString, int>, TcpAcceptor>> listeners_;
    std::vector<Rule<int, Fault>> portFaults_;
    std::vector<SentRequest> requests_;
    std::vector<std::shared_ptr<TcpRecord>> connections_;
    int inFlight_ = 0;
};

} // namespace test
