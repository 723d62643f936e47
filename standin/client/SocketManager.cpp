/*
 * Turns the byte stream of one socket into events on a singleton. The manager's logIn hands the
 * login message to the socket object, which keeps it and sends it once the connection is open.
 * Incoming bytes gather there until whole messages can be taken from them, and each message then
 * passes through the manager's receive to the handlers for its code and to the event listeners.
 */
#include "standin/client/SocketManager.h"

#include "runtime/core/DefineClass.h"
#include "runtime/core/Dictionary.h"
#include "standin/client/CodeUnit.h"
#include "standin/client/Managers.h"

namespace standin::client {
namespace {

struct PackageOut final : rt::Object {
    explicit PackageOut(int code, int clientId = 0, int extend1 = 0, int extend2 = 0)
        : message{code, clientId, extend1, extend2} {}

    GameMessage message;
};

const auto packageClass =
    rt::defineClass<PackageOut>(codeUnit, "dravik.comm.PackageOut").constructor<int, int, int, int>();

const auto socketClass =
    rt::defineClass<GameSocket>(codeUnit, "dravik.comm.GameSocket")
        .property("connected", &GameSocket::connected)
        .method("send", [](GameSocket& socket, PackageOut& package) { socket.send(package.message); })
        .method("close", &GameSocket::close);

const auto managerClass =
    rt::defineClass<SocketManager, rt::EventDispatcher>(codeUnit, "dravik.service.managers.SocketManager")
        .singleton("instance")
        .property("socket", &SocketManager::socket)
        .field("acceptData", &SocketManager::acceptData)
        .method("listener", &SocketManager::listener);

} // namespace

void GameSocket::construct() {
    // The login waits for this event because the socket cannot carry it before the connection is
    // open.
    socket_->addEventListener(rt::Event::CONNECT, {this, [this] { send(login_); }});
    socket_->addEventListener(rt::ProgressEvent::SOCKET_DATA, {this, &GameSocket::onData});
    socket_->addEventListener(rt::Event::CLOSE, {this, [this] { close(true); }});
    socket_->addEventListener(rt::IOErrorEvent::IO_ERROR, {this, &GameSocket::onError});
    socket_->addEventListener(rt::SecurityErrorEvent::SECURITY_ERROR, {this, &GameSocket::onError});
}

void GameSocket::connect(const QString& host, int port, const GameMessage& login) {
    login_ = login;
    // Drops a part of a message left by an earlier connection, which would otherwise be read as
    // the start of the new stream.
    received_.clear();
    socket_->connect(host, port);
}

void GameSocket::close(bool announce) {
    socket_->close();
    if (announce)
        singleton<SocketManager>().dispatch(rt::Event::CLOSE);
}

void GameSocket::onData() {
    received_ += socket_->readAll();
    // One read may bring several messages or end in the middle of one. The loop hands on the whole
    // ones, and the rest waits in received_ for more data.
    while (const auto message = GameMessage::take(received_))
        singleton<SocketManager>().receive(*message);
}

void GameSocket::onError(rt::ErrorEvent& event) {
    singleton<SocketManager>().dispatch<rt::ErrorEvent>(rt::ErrorEvent::ERROR, event.text(), event.number());
}

void SocketManager::logIn(const QString& host, int port, int userId, const QString& key) {
    // A new login has to be accepted anew, even if an earlier one was.
    acceptData = false;
    socket_->connect(host, port, {.code = GameMessage::Login, .clientId = userId, .body = key.toUtf8()});
}

void SocketManager::receive(const GameMessage& message) {
    // Set before anyone is told, so handlers of the accepted login already find acceptData true.
    if (message.code == GameMessage::LoginAccepted)
        acceptData = true;
    // Listeners learn only the code and extend1 of a message.
    const auto package = rt::Dictionary::create({{"code", message.code}, {"extend1", message.extend1}});
    const auto event = make<NotificationEvent>(eventTypeOf(message.code), package);
    // values() answers a list of its own, so a handler may call listener during the loop, and the
    // new handler first hears the next message. Qt lists the handler added last first.
    for (const Handler& handler : handlers_.values(message.code))
        handler(event);
    dispatchEvent(event);
}

void SocketManager::sever() {
    // The handlers are kept outside the dispatcher, so the base class would not clear them.
    handlers_.clear();
    EventDispatcher::sever();
}

} // namespace standin::client
