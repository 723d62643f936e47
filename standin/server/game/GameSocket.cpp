/*
 * Speaks the game's message protocol over whatever transport a Peer stands for. Each Connection
 * enters itself in open_, gathers bytes until it can take messages from them, and passes logins to
 * the GameSocket, which keeps one admitted connection per account. The GameSocket must outlive its
 * connections, since their destructors reach into open_.
 */
#include "standin/server/game/GameSocket.h"

namespace standin {

class GameSocket::Connection final : public Conversation {
public:
    Connection(GameSocket& socket, Peer peer) : socket_(socket), peer_(std::move(peer)) {
        socket_.open_.push_back(this);
    }
    // After close() the entry is gone already, and the erase then finds nothing.
    ~Connection() override { std::erase(socket_.open_, this); }

    void receive(const QByteArray& bytes) override {
        received_ += bytes;
        // The flag is tested again before each message, because a login can close the connection
        // while further messages still wait in received_.
        while (listening_) {
            const auto message = GameMessage::take(received_);
            if (!message)
                return;
            if (message->code == GameMessage::Login)
                socket_.logIn(*this, *message);
            else if (message->code == GameMessage::Echo)
                send({.code = GameMessage::EchoAnswer, .extend1 = message->extend1});
        }
    }

    int userId() const { return userId_; }

    void admit(int userId) {
        userId_ = userId;
        send({.code = GameMessage::LoginAccepted, .clientId = userId});
    }

    void stall() { listening_ = false; }

    // Leaving open_ here is what ends the loops in cut() and kick(), whenever the transport gets
    // round to destroying the object.
    void close() {
        stall();
        std::erase(socket_.open_, this);
        peer_.close();
    }

    void kick() {
        send({.code = GameMessage::OpenedElsewhere});
        close();
    }

private:
    void send(const GameMessage& message) { peer_.send(message.encode()); }

    GameSocket& socket_;
    Peer peer_;
    QByteArray received_;
    int userId_ = 0;
    bool listening_ = true;
};

std::unique_ptr<Conversation> GameSocket::accept(Peer peer) {
    return std::make_unique<Connection>(*this, std::move(peer));
}

void GameSocket::cut() {
    while (!open_.empty())
        open_.back()->close();
}

void GameSocket::kick() {
    while (!open_.empty())
        open_.back()->kick();
}

void GameSocket::stall() {
    for (Connection* connection : open_)
        connection->stall();
}

void GameSocket::logIn(Connection& connection, const GameMessage& login) {
    if (!accounts_.loggedIn(login.clientId, login.body)) {
        connection.close();
        return;
    }
    // The loop runs over a copy, because kick() removes entries from open_.
    for (Connection* other : std::vector(open_)) {
        if (other != &connection && other->userId() == login.clientId)
            other->kick();
    }
    ++acceptedLogins_;
    connection.admit(login.clientId);
}

} // namespace standin
