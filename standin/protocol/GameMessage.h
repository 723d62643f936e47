#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

#include <optional>

namespace standin {

/// One message on the game socket. On the wire it is its members in order, big-endian, with a 32-bit length
/// before the body.
struct GameMessage {
    enum Code : qint32 {
        /// Sent first. `clientId` is the user id and the body is the user-info record's `key`.
        Login = 1,
        /// The answer to a good login. A bad one is answered by closing the connection.
        LoginAccepted = 2,
        /// The account has logged in over another connection, and this one is about to be closed.
        OpenedElsewhere = 3842,
        Echo = 32100,
        /// Carries the `extend1` of the echo back.
        EchoAnswer = 32101,
    };

    qint32 code = 0;
    qint32 clientId = 0;
    qint32 extend1 = 0;
    qint32 extend2 = 0;
    QByteArray body;

    QByteArray encode() const {
        QByteArray bytes;
        QDataStream(&bytes, QIODevice::WriteOnly) << code << clientId << extend1 << extend2 << body;
        return bytes;
    }

    /// Removes the first message from the bytes received so far, once all of it is there.
    static std::optional<GameMessage> take(QByteArray& received) {
        GameMessage message;
        QDataStream stream(received);
        stream >> message.code >> message.clientId >> message.extend1 >> message.extend2 >> message.body;
        if (stream.status() != QDataStream::Ok)
            return std::nullopt;
        received.remove(0, stream.device()->pos());
        return message;
    }
};

} // namespace standin
