#include "tests/support/StandinServer.h"

#include "tests/support/Rig.h"
#include "tests/support/TestTransport.h"

#include <memory>

namespace test {

Answer relay(standin::Server& server, const SentRequest& sent) {
    auto request = standin::Request::parse(sent.method, sent.target(), sent.body);
    for (const auto& [name, value] : sent.headers)
        request.headers.insert(name.toLower(), value);
    const standin::Response response = server.answer(request);
    return {.status = response.status,
            .body = response.body,
            .headers = {{"Content-Type", response.contentType}}};
}

namespace {

template <class Port>
TestTransport::TcpAcceptor acceptorFor(Port& port) {
    return [&port](TcpPeer peer) {
        const std::shared_ptr<standin::Conversation> conversation = port.accept({peer.send, peer.close});
        return [conversation](const QByteArray& bytes) { conversation->receive(bytes); };
    };
}

} // namespace

standin::Server& mountStandinServer(Rig& rig, const standin::Addresses& addresses) {
    // The mount owns the server, and the transport outlives every connection.
    const auto server = std::make_shared<standin::Server>(addresses, standin::Server::builtResourceFolder());
    TestTransport& transport = rig.transport();
    transport.mount(addresses.web, [server](const SentRequest& sent) { return relay(*server, sent); });
    transport.listen(addresses.host(), addresses.policyPort, acceptorFor(server->policyPort()));
    transport.listen(addresses.host(), addresses.gamePort, acceptorFor(server->gameSocket()));
    return *server;
}

} // namespace test
