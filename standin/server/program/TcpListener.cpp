/*
 * Listens on a loopback port that the system picks and gives each socket a Conversation made by
 * the Accept function. Incoming bytes go to receive(), and answers return through the Peer's two
 * functions.
 */
#include "standin/server/program/TcpListener.h"

#include <QTcpSocket>

#include <stdexcept>

namespace standin {
namespace {

void converse(QTcpSocket* socket, const TcpListener::Accept& accept) {
    socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    // The socket's slot owns the conversation, so the two end together.
    const std::shared_ptr<Conversation> conversation =
        accept({.send = [socket](const QByteArray& bytes) { socket->write(bytes); },
                .close = [socket] { socket->disconnectFromHost(); }});
    QObject::connect(socket, &QTcpSocket::readyRead,
                     [socket, conversation] { conversation->receive(socket->readAll()); });
    // Deletion waits for the event loop, so a conversation that closes its peer inside receive()
    // is not destroyed in the middle of it.
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

} // namespace

TcpListener::TcpListener() {
    if (!listener_.listen(QHostAddress::LocalHost))
        throw std::runtime_error("Cannot listen: " + listener_.errorString().toStdString());
}

void TcpListener::serve(Accept accept) {
    QObject::connect(&listener_, &QTcpServer::newConnection, [this, accept = std::move(accept)] {
        // One signal may cover several waiting sockets, so all are taken until null comes back.
        while (QTcpSocket* socket = listener_.nextPendingConnection())
            converse(socket, accept);
    });
}

} // namespace standin
