/*
 * Runs loaders and sockets over real connections to small servers on this machine, some of them
 * speaking TLS. Servers and clients share one thread, so nothing moves unless `runUntil` turns the
 * Qt event loop and the runtime's scheduler. Bytes travel in real time while time-outs follow the
 * rig's virtual clock, which tests skip forward by hand. The tests cover broken answers, reuse of
 * connections, time and memory limits, certificates and plain sockets.
 */
#include "runtime/net/SystemTransport.h"

#include "runtime/net/HttpLoader.h"
#include "runtime/net/Socket.h"
#include "runtime/storage/FileIo.h"
#include "tests/runtime/net/NetLog.h"
#include "tests/support/Certificate.h"
#include "tests/support/TestDevice.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QScopeGuard>
#include <QSslKey>
#include <QSslServer>
#include <QTimer>

namespace {

using namespace rt;

/// Answers each request with the given bytes, so that it can break the protocol in any way.
class ScriptedServer {
public:
    // Takes the listening server from outside so that a TLS server can stand in for the plain one.
    explicit ScriptedServer(std::unique_ptr<QTcpServer> server = std::make_unique<QTcpServer>())
        : server_(std::move(server)) {
        server_->listen(QHostAddress::LocalHost);
        QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, [this] { accept(); });
    }

    int port() const { return server_->serverPort(); }
    QString address(const char* origin = "http://127.0.0.1") const {
        return format("{}:{}/", origin, port());
    }

    /// The last one is repeated.
    QByteArrayList answers;
    // Hangs up after each answer; Qt first sends what is still waiting to be written.
    bool hangsUp = false;
    QByteArray received;
    int connections = 0;

private:
    void accept() {
        QTcpSocket* socket = server_->nextPendingConnection();
        ++connections;
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
            const QByteArray bytes = socket->readAll();
            received += bytes;
            // Without a blank line in the bytes just read there is no answer, so bulk data is
            // merely collected. An empty list makes a silent peer, whereas a list with one empty
            // answer still hangs up if told to.
            if (!bytes.contains("\r\n\r\n") || answers.isEmpty())
                return;
            socket->write(answers.size() > 1 ? answers.takeFirst() : answers.first());
            if (hangsUp)
                socket->disconnectFromHost();
        });
    }

    std::unique_ptr<QTcpServer> server_;
};

/// Answers every request with a body that goes on until the server has sent `limit` bytes, then hangs up.
class EndlessServer {
public:
    EndlessServer(QByteArray head, QByteArray piece, qint64 limit)
        : head_(std::move(head)), piece_(std::move(piece)), limit_(limit) {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::pendingConnectionAvailable, [this] { accept(); });
    }

    QString address() const { return format("http://127.0.0.1:{}/", server_.serverPort()); }
    qint64 sent() const { return sent_; }

private:
    void accept() {
        QTcpSocket* socket = server_.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
            socket->readAll();
            socket->write(head_);
            more(*socket);
        });
        // Each time the peer takes some bytes, the buffer is filled again.
        QObject::connect(socket, &QTcpSocket::bytesWritten, [this, socket] { more(*socket); });
    }

    // A few pieces ahead of the peer, so that the server itself holds little.
    void more(QTcpSocket& socket) {
        constexpr qint64 AHEAD = 4 * 1024 * 1024;
        // The state is checked on each round because a socket that has closed buffers nothing
        // more, and the loop would not end.
        while (socket.state() == QTcpSocket::ConnectedState && socket.bytesToWrite() < AHEAD) {
            // The count runs over all connections of this server and is never set back.
            if (sent_ >= limit_)
                return socket.disconnectFromHost();
            sent_ += socket.write(piece_);
        }
    }

    QTcpServer server_;
    QByteArray head_;
    QByteArray piece_;
    qint64 limit_;
    qint64 sent_ = 0;
};

/// Answers every request with a head that promises a long body, and then sends a byte of it every few
/// milliseconds.
class DrippingServer {
public:
    DrippingServer() {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::pendingConnectionAvailable, [this] { accept(); });
        drip_.callOnTimeout([this] {
            // Qt may delete a socket at any time after it closes; the pointer is then null and is
            // skipped.
            for (const QPointer<QTcpSocket>& socket : sockets_) {
                if (socket && socket->state() == QTcpSocket::ConnectedState)
                    socket->write("x");
            }
        });
        drip_.start(std::chrono::milliseconds(5));
    }

    QString address() const { return format("http://127.0.0.1:{}/", server_.serverPort()); }

private:
    void accept() {
        QTcpSocket* socket = server_.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
            socket->readAll();
            // At a byte every five milliseconds this body would take over eight minutes, so no
            // test sees it end.
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n");
            sockets_.emplace_back(socket);
        });
    }

    QTcpServer server_;
    QTimer drip_;
    std::vector<QPointer<QTcpSocket>> sockets_;
};

/// The resident memory of this process.
qint64 residentBytes() {
    QFile statm("/proc/self/statm");
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    return statm.readAll().split(' ').value(1).toLongLong() * 4096;
}

// The header comes without its line break. The default sets a cookie, so that a test can see
// whether the client ever sends it back.
QByteArray answer(int status, const QByteArray& body, const QString& header = "Set-Cookie: a=b") {
    return format("HTTP/1.1 {} X\r\n{}\r\nContent-Length: {}\r\n\r\n", status, header, body.size()).toUtf8() +
           body;
}

/// A runtime on the real network. The clock stays virtual, so no time-out fires unless a test moves it.
class RealNetwork {
public:
    explicit RealNetwork(test::Rig& rig)
        : runtime_(Platform{rig.clock(), rig.device(), *transport_, {}, {}, true}), log(rig, *loader) {}

    bool runUntil(const std::function<bool()>& condition) {
        // Real time, unlike the clock of the rig: it bounds how long a hanging test can take. Its
        // own event also wakes the loop below when nothing else happens.
        QTimer patience;
        patience.setSingleShot(true);
        patience.start(std::chrono::seconds(30));
        // Due work runs before each look at the condition, because what arrives from the network
        // may only take effect through the scheduler.
        for (runtime_.scheduler().runDue(); !condition() && patience.isActive();
             runtime_.scheduler().runDue())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // Asked again, since the loop also ends when patience runs out.
        return condition();
    }

    QString fetch(const HttpRequest& request) {
        loader->load(request);
        EXPECT_TRUE(runUntil([&] { return !loader->isLoading(); }));
        return log.take();
    }

private:
    std::unique_ptr<Transport> transport_ = makeSystemTransport();
    Runtime runtime_;

public:
    Ref<HttpLoader> loader = runtime_.createDomain()->make<HttpLoader>();
    test::NetLog log;
};

struct SystemTransportTest : testing::Test {
    test::Rig rig;
    ScriptedServer server;
    RealNetwork net{rig};
};

TEST_F(SystemTransportTest, ErrorStatusesDeliverTheirBodyOverOneConnection) {
    for (const int status : {200, 404, 400, 401, 403, 426, 500}) {
        server.answers = {answer(status, "the body")};
        // Other than in the case of a broken answer, an error status keeps its body: a 404 logs
        // "404 #2032" and the data is still there.
        EXPECT_EQ(net.fetch({server.address(), HttpMethod::Post, {{"a", "+"}}, {{"X-App", "1"}}}),
                  format("{} {}", status, status == 200 ? "complete" : "#2032"));
        EXPECT_EQ(net.loader->data(), "the body") << status;
    }
    EXPECT_TRUE(server.received.contains("X-App: 1\r\n") && server.received.contains("\r\n\r\na=%2B"));
    // Every answer set a cookie, and no later request returned it.
    EXPECT_FALSE(server.received.contains("Cookie"));
    EXPECT_EQ(server.connections, 1);
}

TEST_F(SystemTransportTest, ABrokenAnswerIsAFailure) {
    server.hangsUp = true;
    for (const QByteArray& broken :
         {answer(200, "the body").chopped(3), answer(200, "the body").chopped(8),
          QByteArray("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nab\r\n"),
          QByteArray("no protocol at all\r\n\r\n"), QByteArray()}) {
        server.answers = {broken};
        EXPECT_THAT(net.fetch({server.address() + "?key=secret"}), test::HasText("#2032"))
            << broken.toStdString();
        EXPECT_THAT(net.log.lastError(), testing::Not(test::HasText("secret")));
    }
}

TEST_F(SystemTransportTest, AConnectionThatTheServerHasDroppedIsReplaced) {
    server.hangsUp = true;
    server.answers = {answer(200, "the body")};
    // After each answer the server closes, so a kept connection is dead by the next request. That
    // must lead to a new connection and not to an error.
    for (int request = 0; request < 3; ++request)
        EXPECT_EQ(net.fetch({server.address()}), "200 complete");

    // With neither a length nor chunks, the hang-up is what completes the body.
    server.answers = {"HTTP/1.1 200 OK\r\n\r\nuntil the end"};
    EXPECT_EQ(net.fetch({server.address()}), "200 complete");
    EXPECT_EQ(net.loader->data(), "until the end");
}

TEST_F(SystemTransportTest, ASilentPeerTimesOut) {
    net.loader->load({server.address()});
    // The request must have arrived before the clock jumps, so that it is the wait for the answer
    // that times out.
    ASSERT_TRUE(net.runUntil([&] { return !server.received.isEmpty(); }));
    rig.clock().skip(60'000);
    ASSERT_TRUE(net.runUntil([&] { return !net.loader->isLoading(); }));
    EXPECT_EQ(net.log.take(), "#2032");
}

TEST_F(SystemTransportTest, ADeadlineEndsAnAnswerThatDripsPastTheIdleTimeOut) {
    DrippingServer dripping;
    // Ten seconds go by on the clock before each byte that arrives: two minutes in all.
    const auto dripForTwoMinutes = [&] {
        for (int step = 0; step < 12 && net.loader->isLoading(); ++step) {
            // Waiting for a new byte after each skip lets the idle count start again before the
            // next ten seconds go by.
            const qint64 before = net.loader->bytesLoaded();
            rig.clock().skip(10'000);
            EXPECT_TRUE(
                net.runUntil([&] { return net.loader->bytesLoaded() > before || !net.loader->isLoading(); }));
        }
    };
    net.loader->load({.url = dripping.address()});
    dripForTwoMinutes();
    EXPECT_TRUE(net.loader->isLoading()) << "every byte is a sign of life";
    EXPECT_EQ(net.log.take(), "200");
    net.loader->close();

    net.loader->load({.url = dripping.address(), .deadline = 60'000});
    // The loop stops early here, as soon as the deadline has ended the request.
    dripForTwoMinutes();
    EXPECT_EQ(net.log.take(), "200 #2032");
    EXPECT_THAT(net.log.lastError(), test::HasText("timed out"));
    EXPECT_EQ(net.loader->data(), "");
}

TEST_F(SystemTransportTest, ARedirectLeavesTheHeadersBehind) {
    ScriptedServer other;
    other.answers = {answer(200, "there")};
    // The other server differs only in its port, which is enough to make it another origin.
    server.answers = {answer(302, "moved", "Location: " + other.address())};
    EXPECT_EQ(net.fetch({.url = server.address(), .headers = {{"X-Session", "s"}}}), "200 complete");
    EXPECT_EQ(net.loader->data(), "there");
    EXPECT_FALSE(other.received.contains("X-Session"));
}

TEST_F(SystemTransportTest, AnEndlessAnswerIsCutOffAtItsLimitAndMemoryStaysLow) {
    constexpr qint64 GIGABYTE = 1024 * 1024 * 1024;
    constexpr qint64 MEGABYTE = 1024 * 1024;
    const QByteArray piece(MEGABYTE, 'x');
    EndlessServer chunked("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n",
                          "100000\r\n" + piece + "\r\n", GIGABYTE);
    EndlessServer unbounded("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n", piece, GIGABYTE);
    for (const auto& [server, limit] :
         {std::pair{&chunked, 8 * MEGABYTE}, {&unbounded, 8 * MEGABYTE}, {&chunked, 0}}) {
        const qint64 before = residentBytes();
        qint64 most = before;
        net.loader->load({.url = server->address(), .maxBody = limit});
        EXPECT_TRUE(net.runUntil([&] {
            // The condition runs on every turn of the loop, which makes it a place to sample the
            // peak while the body arrives.
            most = std::max(most, residentBytes());
            return !net.loader->isLoading();
        }));
        EXPECT_EQ(net.log.take(), "200 #2032");
        EXPECT_THAT(net.log.lastError(), test::HasText("answer too large"));
        EXPECT_EQ(net.loader->data(), "");
        EXPECT_LT(most - before, 200 * MEGABYTE) << limit;
        EXPECT_LT(server->sent(), GIGABYTE) << "the answer was cut off before the server tired";
    }
}

TEST_F(SystemTransportTest, AConnectionThatHasLongBeenQuietIsNotReliedOn) {
    server.answers = {answer(200, "the body")};
    // Pauses in milliseconds and the connections seen so far. Twenty seconds of quiet still allow
    // reuse; after two minutes a new connection is made although the server never closed the old
    // one.
    for (const auto& [pause, connections] : {std::pair{0, 1}, {20'000, 1}, {20'000, 1}, {120'000, 2}}) {
        rig.clock().skip(pause);
        EXPECT_EQ(net.fetch({server.address()}), "200 complete");
        EXPECT_EQ(server.connections, connections);
    }
}

struct SecureTransportTest : SystemTransportTest {
    std::unique_ptr<QTcpServer> listener() const {
        QSslConfiguration identity;
        identity.setLocalCertificate(QSslCertificate(*readFile(certificate.file())));
        identity.setPrivateKey(QSslKey(*readFile(certificate.keyFile()), QSsl::Rsa));
        // The server asks its clients for no certificate; only the client checks one.
        identity.setPeerVerifyMode(QSslSocket::VerifyNone);
        auto listener = std::make_unique<QSslServer>();
        listener->setSslConfiguration(identity);
        return listener;
    }

    RealNetwork trustingNetwork() {
        // OpenSSL looks in this variable for its trusted certificates. It is set only while the
        // network is being built, so the transport has to pick them up then. Afterwards the old
        // value returns, or the variable goes if there was none.
        const QByteArray before = qgetenv("SSL_CERT_FILE");
        const auto restore = qScopeGuard(
            [&] { before.isNull() ? qunsetenv("SSL_CERT_FILE") : qputenv("SSL_CERT_FILE", before); });
        qputenv("SSL_CERT_FILE", certificate.file().toLocal8Bit());
        // Built directly in the caller's member and never moved, as the listeners of its log point
        // into it. The guard restores the variable only after that.
        return RealNetwork(rig);
    }

    // The server reads the files of this certificate, the address needs the server's port, and the
    // trusting network needs the certificate, so the order of these members matters.
    const test::Certificate certificate{"DNS:localhost"};
    ScriptedServer secure{listener()};
    const QString address = secure.address("https://localhost");
    RealNetwork trusting = trustingNetwork();
};

TEST_F(SecureTransportTest, OnlyATrustedCertificateForThatHostIsAccepted) {
    secure.answers = {answer(200, "safe"), answer(302, "", "Location: " + server.address())};
    using Kind = NetworkFailure::Kind;
    EXPECT_EQ(net.fetch({address}), "#2032");
    EXPECT_EQ(net.loader->networkFailure()->kind, Kind::Untrusted);
    // The certificate is trusted here but names only "localhost", so the same server under its
    // number is refused.
    EXPECT_EQ(trusting.fetch({secure.address("https://127.0.0.1")}), "#2032");
    EXPECT_EQ(trusting.loader->networkFailure()->kind, Kind::Untrusted);
    // Both clients gave up before sending a request, so the first scripted answer is still
    // waiting.
    EXPECT_EQ(secure.received, "");
    // The temporary server is gone at the end of this line, which leaves a port where nobody
    // listens.
    const int unusedPort = ScriptedServer().port();
    EXPECT_EQ(net.fetch({format("https://127.0.0.1:{}/", unusedPort)}), "#2032");
    EXPECT_EQ(net.loader->networkFailure()->kind, Kind::InputOutput) << "nothing refused, nobody there";
    EXPECT_EQ(trusting.fetch({address}), "200 complete");
    // The second answer redirects from https to plain http. It is refused before any connection to
    // that server is made.
    EXPECT_EQ(trusting.fetch({address}), "#2032");
    EXPECT_EQ(server.connections, 0);
}

TEST_F(SecureTransportTest, LargeBodiesArriveWholeOverOneConnectionOrFail) {
    const QByteArray body = QByteArray("0123456").repeated(3'000'000);
    const QByteArray sized = answer(200, body);
    const QByteArray chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n" +
                               ("1b58\r\n" + body.first(0x1b58) + "\r\n").repeated(3'000) + "0\r\n\r\n";
    for (const bool hangsUp : {false, true}) {
        secure.hangsUp = hangsUp;
        for (const QByteArray& whole : {sized, chunked}) {
            secure.answers = {whole};
            EXPECT_EQ(trusting.fetch({address}), "200 complete");
            // Compared outside the macro, so that a mismatch does not print both bodies.
            EXPECT_TRUE(trusting.loader->data() == body);
        }
        // The first round needs one connection. The second starts on that same one, which the
        // server then closes, so its other request opens the second.
        EXPECT_EQ(secure.connections, hangsUp ? 2 : 1);
    }
    for (const QByteArray& whole : {sized, chunked}) {
        // The server still hangs up after each answer. One missing byte must fail, be it the last
        // of the body or the last of the closing chunk.
        secure.answers = {whole.chopped(1)};
        EXPECT_EQ(trusting.fetch({address}), "200 #2032");
    }
}

TEST_F(SystemTransportTest, SocketsCarryEverythingBeforeTheyClose) {
    const auto socket = net.loader->make<Socket>();
    test::NetLog log(rig, *socket);
    const auto sendOnNewConnection = [&](const QByteArray& bytes) {
        socket->connect("127.0.0.1", server.port());
        ASSERT_TRUE(net.runUntil([&] { return socket->connected(); }));
        socket->write(bytes);
    };

    const QByteArray bulk(8'000'000, 'x');
    sendOnNewConnection(bulk);
    // Closing right after a large write must not drop what is still waiting to be sent.
    socket->close();
    EXPECT_TRUE(net.runUntil([&] { return server.received.size() == bulk.size(); }));

    server.answers = {"bye"};
    server.hangsUp = true;
    sendOnNewConnection("hello\r\n\r\n");
    ASSERT_TRUE(net.runUntil([&] { return !socket->connected(); }));
    // What the peer sent before it hung up can still be read afterwards.
    EXPECT_EQ(socket->readAll(), "bye");

    const int unusedPort = ScriptedServer().port();
    socket->connect("127.0.0.1", unusedPort);
    ASSERT_TRUE(net.runUntil([&] { return !log.lastError().isEmpty(); }));
    // The first connection logs no "close", because the socket closed it itself; only the peer's
    // hang-up is reported.
    EXPECT_EQ(log.take(), "connect connect close #2031");
}

} // namespace
