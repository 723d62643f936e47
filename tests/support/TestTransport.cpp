#include "tests/support/TestTransport.h"

#include "runtime/core/Runtime.h"
#include "runtime/net/Courier.h"

#include <QRandomGenerator>

#include <algorithm>

namespace test {

namespace {

bool matches(const QString& pattern, const QUrl& url) {
    const QString address = url.toString(QUrl::RemoveQuery | QUrl::RemoveFragment);
    if (pattern.isEmpty() || pattern.endsWith('/'))
        return address.contains(pattern, Qt::CaseInsensitive);
    const bool isOrigin = pattern.contains("://") && pattern.count('/') == 2;
    return isOrigin ? (address + '/').startsWith(pattern + '/', Qt::CaseInsensitive)
                    : address.endsWith(pattern, Qt::CaseInsensitive);
}

/// Uses up one turn of the latest rule that applies.
template <class Rule, class Predicate>
std::optional<decltype(Rule::effect)> take(std::vector<Rule>& rules, const Predicate& applies) {
    for (auto rule = rules.rbegin(); rule != rules.rend(); ++rule) {
        if (rule->usesLeft > 0 && applies(rule->key)) {
            --rule->usesLeft;
            return rule->effect;
        }
    }
    return std::nullopt;
}

QByteArray noise(qsizetype size) {
    constexpr qsizetype LEAST = 64;
    QRandomGenerator generator(7);
    QByteArray bytes(std::max(size, LEAST), 0);
    std::ranges::generate(bytes, [&] { return static_cast<char>(generator.generate()); });
    return bytes;
}

/// True when the fault keeps the far side from being reached, in which case the caller has been told.
template <class Handlers>
bool failsOnTheWay(std::optional<Fault> fault, rt::Courier& courier, rt::Millis delay,
                   const Handlers& handlers) {
    if (fault == Fault::Unreachable)
        courier.post(delay, handlers.failed, rt::NetworkFailure{"connection refused"});
    if (fault == Fault::Forbidden)
        courier.post(delay, handlers.failed,
                     rt::NetworkFailure{"not permitted", rt::NetworkFailure::Kind::Security});
    if (fault == Fault::Untrusted)
        courier.post(
            delay, handlers.failed,
            rt::NetworkFailure{"secure connection not trusted", rt::NetworkFailure::Kind::Untrusted});
    return fault == Fault::Unreachable || fault == Fault::Forbidden || fault == Fault::Untrusted ||
           fault == Fault::Stall;
}

class TestExchange final : public rt::Transport::Exchange {
public:
    TestExchange(rt::Object& owner, int& inFlight) : courier(owner), inFlight_(++inFlight) {}
    ~TestExchange() override { --inFlight_; }

    void deliver(Answer answer, std::optional<Fault> fault, rt::Millis latency,
                 const rt::Transport::ExchangeHandlers& handlers) {
        if (fault == Fault::Garbage)
            answer.body = noise(answer.body.size());
        answer.headers.push_back({"Content-Length", QString::number(answer.body.size())});
        if (fault == Fault::Cut || fault == Fault::StallInBody)
            answer.body.truncate(answer.body.size() / 2);

        courier.post(latency, handlers.head, answer.status, answer.headers);
        for (int piece = 0; piece < answer.pieces; ++piece) {
            const qsizetype from = answer.body.size() * piece / answer.pieces;
            const qsizetype to = answer.body.size() * (piece + 1) / answer.pieces;
            if (to > from)
                courier.post(latency * (piece + 1), handlers.body, answer.body.sliced(from, to - from));
        }
        if (fault == Fault::Cut)
            courier.post(latency * answer.pieces, handlers.failed, rt::NetworkFailure{"connection closed"});
        else if (fault != Fault::StallInBody)
            courier.post(latency * answer.pieces, handlers.finished);
    }

    rt::Courier courier;

private:
    int& inFlight_;
};

class TestConnection final : public rt::Transport::Connection {
public:
    TestConnection(rt::Object& owner, rt::Transport::ConnectionHandlers handlers, const rt::Millis& latency,
                   std::shared_ptr<TcpRecord> record)
        : wire_(std::make_shared<Wire>(owner, std::move(handlers), latency, std::move(record))) {}
    ~TestConnection() override { wire_->record->isOpen = false; }

    void open(const std::optional<TestTransport::TcpAcceptor>& acceptor, std::optional<Fault> fault) {
        if (!acceptor && !fault)
            fault = Fault::Unreachable;
        if (failsOnTheWay(fault, wire_->courier, wire_->latency, wire_->handlers))
            return;
        wire_->record->isOpen = true;
        wire_->courier.post(wire_->nextDelay(), wire_->handlers.connected);
        if (fault == Fault::Cut)
            wire_->courier.post(wire_->latency, [peer = peer(false)] { peer.close(); });
        else if (acceptor && fault != Fault::StallInBody)
            receiver_ = (*acceptor)(peer(fault == Fault::Garbage));
    }

    void write(const QByteArray& bytes) override {
        if (!wire_->record->isOpen)
            return;
        wire_->record->received += bytes;
        if (receiver_)
            receiver_(bytes);
    }

private:
    struct Wire {
        Wire(rt::Object& owner, rt::Transport::ConnectionHandlers handlers, const rt::Millis& latency,
             std::shared_ptr<TcpRecord> record)
            : courier(owner), handlers(std::move(handlers)), latency(latency), record(std::move(record)),
              clock(owner.runtime().clock()) {}

        /// The transport's latency of the moment, except that nothing overtakes what was sent before.
        rt::Millis nextDelay() {
            lastArrival = std::max(lastArrival, clock.now() + latency);
            return lastArrival - clock.now();
        }

        rt::Courier courier;
        rt::Transport::ConnectionHandlers handlers;
        const rt::Millis& latency;
        std::shared_ptr<TcpRecord> record;
        const rt::Clock& clock;
        rt::Millis lastArrival = 0;
    };

    TcpPeer peer(bool garbled) const {
        const std::weak_ptr weak = wire_;
        const auto send = [weak, garbled](const QByteArray& bytes) {
            if (const auto wire = weak.lock(); wire && wire->record->isOpen)
                wire->courier.post(wire->nextDelay(), wire->handlers.received,
                                   garbled ? noise(bytes.size()) : bytes);
        };
        const auto close = [weak] {
            if (const auto wire = weak.lock(); wire && std::exchange(wire->record->isOpen, false))
                wire->courier.post(wire->nextDelay(), wire->handlers.closed);
        };
        return {send, close};
    }

    std::shared_ptr<Wire> wire_;
    TestTransport::TcpReceiver receiver_;
};

} // namespace

QByteArray SentRequest::target() const {
    return url.toEncoded(QUrl::RemoveScheme | QUrl::RemoveAuthority | QUrl::RemoveFragment);
}

rt::FormFields SentRequest::fields() const {
    return rt::FormFields::decode(url.query(QUrl::FullyEncoded).toLatin1() + '&' + body);
}

void TestTransport::mount(const QString& pattern, Handler handler, int times) {
    // Shared, so that a handler keeps its state from one request to the next.
    const auto shared = std::make_shared<Handler>(std::move(handler));
    mounts_.push_back({pattern, [shared](const SentRequest& request) { return (*shared)(request); }, times});
}

void TestTransport::serve(const QString& pattern, Answer answer, int times) {
    mounts_.push_back({pattern, [answer](const SentRequest&) { return answer; }, times});
}

void TestTransport::listen(const QString& host, int port, TcpAcceptor acceptor) {
    listeners_.push_back({{host, port}, std::move(acceptor)});
}

void TestTransport::inject(const QString& pattern, Fault fault, int times) {
    faults_.push_back({pattern, fault, times});
}

void TestTransport::injectOnPort(int port, Fault fault, int times) {
    portFaults_.push_back({port, fault, times});
}

void TestTransport::clearFaults() {
    faults_.clear();
    portFaults_.clear();
}

std::vector<SentRequest> TestTransport::requests(const QString& pattern) const {
    std::vector<SentRequest> found;
    std::ranges::copy_if(requests_, std::back_inserter(found),
                         [&](const SentRequest& request) { return matches(pattern, request.url); });
    return found;
}

std::vector<TcpRecord> TestTransport::connections(int port) const {
    std::vector<TcpRecord> found;
    for (const auto& record : connections_) {
        if (port == 0 || record->port == port)
            found.push_back(*record);
    }
    return found;
}

std::unique_ptr<rt::Transport::Exchange>
TestTransport::send(rt::Object& owner, const rt::WireRequest& request, ExchangeHandlers handlers) {
    const SentRequest sent{request, owner.now()};
    requests_.push_back(sent);
    auto exchange = std::make_unique<TestExchange>(owner, inFlight_);

    const auto applies = [&](const QString& pattern) { return matches(pattern, request.url); };
    const auto fault = take(faults_, applies);
    if (failsOnTheWay(fault, exchange->courier, latency_, handlers))
        return exchange;
    if (const auto handler = take(mounts_, applies)) {
        const Answer answer = (*handler)(sent);
        exchange->deliver(answer, fault, answer.latency.value_or(latency_), handlers);
    } else {
        failsOnTheWay(Fault::Unreachable, exchange->courier, latency_, handlers);
    }
    return exchange;
}

std::unique_ptr<rt::Transport::Connection> TestTransport::connect(rt::Object& owner, const QString& host,
                                                                  int port, ConnectionHandlers handlers) {
    const auto record = connections_.emplace_back(std::make_shared<TcpRecord>(TcpRecord{host, port}));
    const auto acceptor = take(listeners_, [&](const std::pair<QString, int>& address) {
        return address.second == port && (address.first.isEmpty() || address.first == host);
    });
    auto connection = std::make_unique<TestConnection>(owner, std::move(handlers), latency_, record);
    connection->open(acceptor, take(portFaults_, [&](int faulty) { return faulty == port; }));
    return connection;
}

} // namespace test
