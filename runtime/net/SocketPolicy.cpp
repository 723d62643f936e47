/*
 * Sends one policy request over a socket of its own and discards the reply. The connection is
 * closed at the first zero byte, when it ends or fails, or after ten seconds, whichever comes
 * first.
 */
#include "runtime/net/SocketPolicy.h"

#include "runtime/net/Socket.h"

namespace rt {

namespace {

constexpr Millis PATIENCE = 10'000;

/// One request for a policy. Its deadline keeps it alive.
class PolicyRequest final : public Object {
public:
    void start(const QString& host, int port) {
        socket_->connect(host, port);
        socket_->addEventListener(Event::CONNECT, {this, &PolicyRequest::ask});
        socket_->addEventListener(ProgressEvent::SOCKET_DATA, {this, &PolicyRequest::read});
        for (const char* ending : {Event::CLOSE, IOErrorEvent::IO_ERROR, SecurityErrorEvent::SECURITY_ERROR})
            socket_->addEventListener(ending, {this, &PolicyRequest::finish});
        deadline_ = after(PATIENCE, [this] { finish(); });
    }

private:
    void ask() { socket_->write(socketPolicyRequest()); }

    // The end mark is a single byte, so it cannot be split between two reads, and what came in
    // earlier calls need not be kept.
    void read() {
        if (socket_->readAll().contains('\0'))
            finish();
    }

    void finish() {
        socket_->close();
        deadline_.cancel();
    }

    Ref<Socket> socket_ = make<Socket>();
    Task deadline_;
};

} // namespace

QByteArray socketPolicyRequest() {
    return QByteArray("<policy-file-request/>").append('\0');
}

void loadSocketPolicy(const Object& asker, const QString& host, int port) {
    if (!host.isEmpty())
        asker.make<PolicyRequest>()->start(host, port);
}

} // namespace rt
