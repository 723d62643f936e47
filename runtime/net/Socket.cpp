/*
 * Runs a TCP connection on the platform's transport and turns its callbacks into events. connect
 * sets the deadline and a reference to itself, keepAlive_; close undoes both, and onClosed and
 * fail call it before they dispatch.
 */
#include "runtime/net/Socket.h"

#include "runtime/core/Runtime.h"
#include "runtime/net/FailureReport.h"

#include <limits>

namespace rt {

void Socket::connect(const QString& host, int port) {
    if (host.isEmpty() || port < 1 || port > std::numeric_limits<quint16>::max())
        throw Error("ArgumentError", errors::badArgument, format("{}:{} is no socket address.", host, port));
    // close gives up keepAlive_, which may be the last reference; this one holds the socket until
    // keepAlive_ is set again.
    const Ref<Socket> self = this;
    close();
    // Done here and not in close, so that bytes can still be read after the connection has ended.
    unread_.clear();
    if (isSilenced())
        return;

    host_ = host;
    keepAlive_ = self;
    deadline_ = after(timeout_, [this] { fail({"timed out"}); });
    Transport::ConnectionHandlers handlers{
        .connected = [this] { onConnected(); },
        .received = [this](const QByteArray& bytes) { onReceived(bytes); },
        .closed = [this] { onClosed(); },
        .failed = [this](const NetworkFailure& failure) { fail(failure); },
    };
    connection_ = runtime().platform().transport.connect(*this, host, port, std::move(handlers));
}

void Socket::close() {
    // Released only on return, after the members below have been used.
    const Ref<Socket> self = std::move(keepAlive_);
    connected_ = false;
    connection_.reset();
    deadline_.cancel();
}

void Socket::write(const QByteArray& bytes) {
    if (!connected_)
        throw Error("IOError", errors::socketNotConnected, "The socket is not connected.");
    connection_->write(bytes);
}

void Socket::onConnected() {
    deadline_.cancel();
    connected_ = true;
    dispatch(Event::CONNECT);
}

void Socket::onReceived(const QByteArray& bytes) {
    unread_ += bytes;
    // Reports the size of this piece, not of all that is unread.
    dispatch<ProgressEvent>(ProgressEvent::SOCKET_DATA, bytes.size(), 0);
}

void Socket::onClosed() {
    close();
    dispatch(Event::CLOSE);
}

void Socket::fail(const NetworkFailure& failure) {
    close();
    dispatchFailure(*this, failure, IOErrorEvent::socketError, host_);
}

} // namespace rt
