/*
 * Turns the signals of one QTcpSocket into handler calls posted through the courier. When the
 * socket reports an error, the bytes still buffered are posted first and the signals cut next, so
 * that `closed` or `failed` is the last call.
 */
#include "runtime/net/SystemConnection.h"

#include <QTcpSocket>
#include <QTimer>

namespace rt {

namespace {

/// How long a closed connection may take to send what is left.
constexpr std::chrono::seconds LINGER{30};

} // namespace

SystemConnection::SystemConnection(Object& owner, QTcpSocket& socket, Transport::ConnectionHandlers handlers)
    : socket_(socket), handlers_(std::move(handlers)), courier_(owner) {
    QObject::connect(&socket, &QTcpSocket::connected, &context_, [this] {
        socket_.setSocketOption(QTcpSocket::LowDelayOption, 1);
        courier_.post(0, handlers_.connected);
    });
    QObject::connect(&socket, &QTcpSocket::readyRead, &context_, [this] { passBytes(); });
    QObject::connect(&socket, &QTcpSocket::errorOccurred, &context_, [this] { passEnd(); });
}

// The signals are cut first, so that closing the socket tells the handlers nothing. With bytes
// still unsent the socket outlives this object, which is why both deletions hang on the socket
// itself: it goes once disconnected, or after LINGER if the other end stops reading.
SystemConnection::~SystemConnection() {
    socket_.disconnect(&context_);
    if (socket_.bytesToWrite() == 0) {
        socket_.abort();
        socket_.deleteLater();
        return;
    }
    QObject::connect(&socket_, &QTcpSocket::disconnected, &socket_, &QObject::deleteLater);
    QTimer::singleShot(LINGER, &socket_, &QObject::deleteLater);
    socket_.disconnectFromHost();
}

// Bytes written before the connection stands, or after it has ended, are dropped and not queued.
void SystemConnection::write(const QByteArray& bytes) {
    if (socket_.state() != QTcpSocket::ConnectedState)
        return;
    socket_.write(bytes);
    socket_.flush();
}

void SystemConnection::passBytes() {
    if (socket_.bytesAvailable() > 0)
        courier_.post(0, handlers_.received, socket_.readAll());
}

void SystemConnection::passEnd() {
    passBytes();
    socket_.disconnect(&context_);
    if (socket_.error() == QTcpSocket::RemoteHostClosedError)
        return courier_.post(0, handlers_.closed);
    const bool isForbidden = socket_.error() == QTcpSocket::SocketAccessError;
    courier_.post(0, handlers_.failed,
                  NetworkFailure{socket_.errorString(), isForbidden ? NetworkFailure::Kind::Security
                                                                    : NetworkFailure::Kind::InputOutput});
}

} // namespace rt
