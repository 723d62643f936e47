/*
 * Checks sockets and the policy request against a simulated network with a virtual clock. The
 * fixture has one echoing peer; tests inject faults on its port, move the clock, and look at the
 * events or at the connections that the network recorded.
 */
#include "runtime/net/Socket.h"

#include "runtime/net/SocketPolicy.h"
#include "tests/runtime/net/NetLog.h"
#include "tests/support/TestTransport.h"

namespace {

using namespace rt;
using test::Fault;

struct SocketTest : testing::Test {
    SocketTest() {
        // The peer's own `send` serves as the handler for what it receives, which makes it an
        // echo.
        net.listen("echo", 843, [](test::TcpPeer peer) { return peer.send; });
    }

    test::Rig rig;
    test::TestTransport& net = rig.transport();
};

TEST_F(SocketTest, EachAttemptEndsInItsOwnWay) {
    const auto socket = rig.make<Socket>();
    test::NetLog log(rig, *socket);
    socket->setTimeout(10'000);
    const std::pair<Fault, const char*> cases[] = {{Fault::Unreachable, "#2031"},
                                                   {Fault::Forbidden, "#301"},
                                                   {Fault::Stall, "#2031"},
                                                   {Fault::Cut, "connect close"}};
    for (const auto& [fault, events] : cases) {
        net.injectOnPort(843, fault, 1);
        socket->connect("echo", 843);
        // Exactly the time-out set above, which the stalled attempt needs in full. The same socket
        // then serves the next attempt.
        rig.advance(10'000);
        EXPECT_EQ(log.take(), events);
        EXPECT_THROW(socket->write("late"), Error);
    }
    // Cut to 16 bits this would be 843, where a peer does listen, so the range must be checked on
    // the whole number.
    EXPECT_THROW(socket->connect("echo", 65'536 + 843), Error);
}

TEST_F(SocketTest, AnOpenSocketLivesUntilItsDomainCloses) {
    const auto game = rig.runtime().createDomain();
    Weak<Socket> socket;
    {
        const auto held = game->make<Socket>();
        held->connect("echo", 843);
        socket = held;
    }
    // With `held` gone, only the open connection keeps the socket alive, even through ten idle
    // minutes.
    rig.advance(600'000);
    socket->write("hi");
    rig.advance(100);
    EXPECT_EQ(socket->readAll(), "hi");

    game->close();
    EXPECT_FALSE(net.connections()[0].isOpen);
    // The connection closes together with the domain, but the object may last until the clock next
    // moves.
    rig.advance();
    EXPECT_FALSE(socket);
}

TEST_F(SocketTest, ThePolicyRequestCleansUpSilently) {
    net.injectOnPort(843, Fault::StallInBody, 1);
    // The first request stalls, the second is answered, and the third finds no host. None has a
    // listener to report to.
    for (const char* host : {"echo", "echo", "nowhere"})
        loadSocketPolicy(*rig.observer(), host);
    rig.advance(100);
    // The request ends in a zero byte. The length is given because the text alone would stop
    // before it: 22 characters and the zero make 23.
    EXPECT_EQ(net.connections()[1].received, QByteArray("<policy-file-request/>\0", 23));
    EXPECT_FALSE(net.connections()[1].isOpen);
    // The stalled request gets no further bytes, so it takes a time-out to close it.
    rig.advance(10'000);
    EXPECT_FALSE(net.connections()[0].isOpen);
}

} // namespace
