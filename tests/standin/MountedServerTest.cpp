/*
 * Sends the mounted server one web request and one game-socket message through the rig's test
 * transport, then advances virtual time until the socket's close arrives.
 */
#include "tests/support/Rig.h"
#include "tests/support/StandinServer.h"
#include "tests/support/TestTransport.h"

#include <gmock/gmock.h>

namespace standin {
namespace {

TEST(MountedServerTest, AnswersOverTheTestTransport) {
    test::Rig rig;
    Server& server = test::mountStandinServer(rig);
    QByteArray body;
    QByteArray echo;
    bool closed = false;

    const auto exchange = rig.transport().send(
        *rig.observer(),
        {"POST",
         QUrl(server.addresses().web + "/api/app/entrar"),
         {{"X-Quenfield-Clave", build::CLAVE_APP}},
         "usuario=ana&clave=demo1234"},
        {[] {}, [](int, const rt::HttpHeaders&) {}, [&](const QByteArray& bytes) { body += bytes; }, [] {}});
    const auto connection = rig.transport().connect(
        *rig.observer(), server.addresses().host(), server.addresses().gamePort,
        {[] {}, [&](const QByteArray& bytes) { echo += bytes; }, [&] { closed = true; }});
    connection->write(GameMessage{.code = GameMessage::Echo}.encode());
    // The cut is asked for before any virtual time passes, yet the echo is still expected below:
    // what was written before the cut has to be answered before the close.
    server.gameSocket().cut();

    // The answers are checked only after this wait, which lasts at most the default 60'000 ms of
    // virtual time.
    ASSERT_TRUE(rig.advanceUntil([&] { return closed; }));
    EXPECT_TRUE(body.contains("token"));
    EXPECT_EQ(GameMessage::take(echo).value().code, GameMessage::EchoAnswer);
}

} // namespace
} // namespace standin
