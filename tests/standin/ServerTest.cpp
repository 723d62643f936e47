/*
 * Drives the server's core without any sockets: web requests go straight to `answer`, and the two
 * socket services get a `Peer` whose callbacks record what a client would hear. The helpers play
 * the client's part, with an RSA encryption of their own for the login. A login leaves state in
 * the server that later steps need, so the order within a test matters. Each test has a fresh
 * server.
 */
#include "standin/server/core/Server.h"

#include "BuildSettings.h"
#include "standin/server/core/Bytes.h"

#include <QJsonDocument>
#include <QUrl>

#include <gmock/gmock.h>
#include <openssl/bn.h>
#include <pugixml.hpp>

namespace standin {
namespace {

using Fields = QMap<QString, QString>;

QString xpath(const QByteArray& xml, const char* expression) {
    pugi::xml_document document;
    document.load_string(xml.constData());
    return QString::fromStdString(pugi::xpath_query(expression).evaluate_string(document));
}

// `qUncompress` wants four bytes of expected length before the zlib stream, which the server does
// not send. The length is only a hint, so zeros do, and the buffer grows as needed.
QByteArray inflated(const QByteArray& stream) {
    return qUncompress(QByteArray(sizeof(quint32), '\0') + stream);
}

/// One PKCS #1 v1.5 block, worked out by hand so that it owes nothing to the code under test.
QByteArray encrypted(const QByteArray& text, const QByteArray& modulus, const QByteArray& exponent) {
    const auto number = [](const QByteArray& bytes) {
        return std::shared_ptr<BIGNUM>(
            BN_bin2bn(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size()), nullptr), BN_free);
    };
    // The standard block starts with a zero byte, which a number doesn't show, so the bytes here
    // are one fewer than the modulus has. With a modulus of 128 bytes and a text of 10, that is 1
    // + 115 + 1 + 10 = 127. The text must leave room for the three fixed bytes and the padding.
    const auto block = number('\2' + QByteArray(modulus.size() - text.size() - 3, 'x') + '\0' + text);
    // No bytes give a new number of zero, which only serves as the place for the result.
    const auto result = number({});
    const std::shared_ptr<BN_CTX> context(BN_CTX_new(), BN_CTX_free);
    BN_mod_exp(result.get(), block.get(), number(exponent).get(), number(modulus).get(), context.get());
    QByteArray bytes(modulus.size(), '\0');
    // Pads with zeros on the left. A result that happens to be small would otherwise give a
    // shorter block, and the next one joined to it would start at the wrong place.
    BN_bn2binpad(result.get(), reinterpret_cast<uchar*>(bytes.data()), int(bytes.size()));
    return bytes;
}

/// The far end of a conversation.
struct Client {
    // The callbacks hold `this`, so a client must stay where it is and outlive the conversation
    // that has its peer.
    Peer peer() {
        return {[this](const QByteArray& bytes) { heard += bytes; }, [this] { closed = true; }};
    }

    QByteArray heard;
    bool closed = false;
};

class ServerTest : public testing::Test {
protected:
    QByteArray get(const QString& path, const Fields& fields = {}) {
        return server.answer({"GET", path, fields}).body;
    }

    // Without a token the session header is still sent, but empty. `get` sends no headers at all.
    Response post(const QString& path, const Fields& fields, const QString& token = {},
                  const QString& appKey = build::CLAVE_APP) {
        return server.answer(
            {"POST", path, fields, {{"x-quenfield-clave", appKey}, {"x-nox-sesion", token}}});
    }

    // Empty when the answer holds no token, so a failed sign-in shows up as a refusal in the
    // requests that follow.
    QString signIn() {
        const Response answer =
            post("/api/app/entrar", {{"usuario", demo::ACTIVE}, {"clave", demo::PASSWORD}});
        return QJsonDocument::fromJson(answer.body)["token"].toString();
    }

    /// Posts the plaintext in two blocks, and answers the message.
    QString logIn(const QString& plaintext, const QString& site = "quenfield") {
        const QByteArray config = get("/config.xml");
        // The key is read from the server's own configuration, as base64 in two attributes, so the
        // login also tests that the published key fits the one that decrypts.
        const auto key = [&](const char* path) {
            return QByteArray::fromBase64(xpath(config, path).toLatin1());
        };
        QByteArray blocks;
        // The cut ignores the bars: "three|pieces|only" becomes "three|piec" and "es|only". The
        // fields make sense only once both blocks are decrypted and joined.
        for (const QString& piece : {plaintext.left(10), plaintext.mid(10)})
            blocks += encrypted(piece.toUtf8(), key("//@PublicKeyModulus"), key("//@publicExponent"));
        return xpath(post("/request/login", {{"p", blocks.toBase64()}, {"site", site}}).body, "/*/@message");
    }

    // The third field, 4711, matters beyond the login: its MD5 is the key that the character
    // requests and the game socket must show afterwards.
    QString plaintext(const QString& user) {
        return QString("%1|%2|4711|%3").arg(user, account(user).loginKey).arg(account(user).id);
    }

    // The name must belong to an existing account, because the result is dereferenced unchecked.
    Account& account(const QString& user) { return *server.accounts().named(user); }

    Server server{{"http://127.0.0.1:8000", 843, 5000}, {}};
};

// Each refusal changes one thing in the request that succeeds, so its status belongs to that
// cause: 403 for the app key, 401 for the session, 426 for the version.
TEST_F(ServerTest, ATicketNeedsTheAppKeyAnOpenSessionAndARecentApp) {
    const Fields version{{"v", "1.0.18"}};
    EXPECT_EQ(post("/api/app/entrar", {{"usuario", demo::ACTIVE}, {"clave", "wrong"}}).status, 401);
    const QString token = signIn();

    EXPECT_EQ(post("/api/app/ticket", version, token).status, 200);
    EXPECT_EQ(post("/api/app/ticket", version, token, "another-key").status, 403);
    EXPECT_EQ(post("/api/app/ticket", version, token + "0").status, 401);
    EXPECT_EQ(post("/api/app/ticket", version).status, 401);
    EXPECT_EQ(post("/api/app/ticket", {{"v", "0.9.30"}}, token).status, 426);

    // The token that earned a 200 above must earn a 401 after this, so signing out has to end the
    // session on the server.
    post("/api/app/salir", {}, token);
    EXPECT_EQ(post("/api/app/ticket", version, token).status, 401);
}

TEST_F(ServerTest, TheLoginIsDecryptedCheckedAndQueued) {
    EXPECT_EQ(logIn(plaintext(demo::ACTIVE)), "Login Succeed");
    EXPECT_EQ(logIn(plaintext(demo::ACTIVE), "elsewhere"), "Parameter Site Data Error");
    // Four fields with a wrong key are a refused login; the three fields in the next line are a
    // malformed one, with another message.
    EXPECT_EQ(logIn("ana|not-her-key|4711|1001"), "Login Invalidation");
    EXPECT_EQ(logIn("three|pieces|only"), "Parameter P Data Error");
    // The same login is sent three times and gets a different answer each time, so the server has
    // to remember the account's place between requests.
    for (const char* message : {"2|-2|2", "1|5000|2", "Login Succeed"})
        EXPECT_EQ(logIn(plaintext(demo::QUEUED)), message);
}

TEST_F(ServerTest, ACharacterNeedsTheLoginsKeyAndAFreeName) {
    const auto create = [&](const QString& name, const QString& key) {
        const Fields fields{{"userid", "1003"}, {"username", "clara"}, {"key", key}, {"nickname", name},
                            {"sex", "0"},       {"icon", "4"},         {"camp", "1"}};
        return xpath(get("/request/visualizeregister", fields), "/*/@value") == "true";
    };
    const auto active = [&] { return xpath(get("/loginselectlist", {{"username", "clara"}}), "//@Active"); };
    // Before any login there is no key to match, and an empty one must not pass for it.
    EXPECT_FALSE(create("Clarisa", ""));
    logIn(plaintext(demo::WITHOUT_CHARACTER));

    EXPECT_FALSE(create("Clarisa", md5("4712")));
    // From here on the key is the right one, so only the name can be the reason for a refusal.
    EXPECT_FALSE(create("anariel", md5("4711")));
    EXPECT_FALSE(create("TheAdmin", md5("4711")));
    // The refused attempts must not have left a character behind.
    EXPECT_EQ(active(), "false");
    EXPECT_TRUE(create("Clarisa", md5("4711")));
    EXPECT_EQ(active(), "true");
}

TEST_F(ServerTest, TheListsAndTheDigestHeaderFollowTheFiles) {
    server.resources().set("2.png", "module");
    // Set with a capital, but listed and replaced below as "maps/1.maps": paths are kept in lower
    // case.
    server.resources().set("Maps/1.maps", "map");

    const QString digest =
        xpath(inflated(get("/client/resouececheck.sq")), "//check/Item[@name='2.png']/@md5");
    // Five bytes come before the digest in the header, and the file's content follows it directly.
    // The digest must equal the one in the compressed list.
    EXPECT_EQ(get("/resa/2.png").mid(5), digest.toLatin1() + "module");
    EXPECT_EQ(server.answer({"GET", "/resa/../standin-server"}).status, 404);

    const QString token = signIn();
    const QString list = inflated(post("/api/app/cache", {}, token).body);
    // The last column is the size in bytes, 3 for "map".
    EXPECT_TRUE(list.contains("\nmaps/1.maps\t" + md5("map") + "\t3\n"));
    // The version is the second tab-separated part of the first line: "v777" in "QFCACHE1\tv777".
    // Sending it back asks whether the list is still current, and a changed file must change it.
    const Fields held{{"tengo", list.section('\n', 0, 0).section('\t', 1)}};
    EXPECT_EQ(post("/api/app/cache", held, token).body, "IGUAL");
    server.resources().set("maps/1.maps", "new map");
    EXPECT_NE(post("/api/app/cache", held, token).body, "IGUAL");
}

TEST_F(ServerTest, ThePolicyPortTakesAReportInPiecesButOnlyWithTheAppKey) {
    const auto talk = [&](const QByteArray& bytes) {
        Client client;
        const auto conversation = server.policyPort().accept(client.peer());
        // One byte at a time, so the service has to gather its request over many calls and find
        // the end by itself.
        for (const char byte : bytes)
            conversation->receive(QByteArray(1, byte));
        EXPECT_TRUE(client.closed);
        return client.heard;
    };
    EXPECT_TRUE(talk(QByteArray("<policy-file-request/>") + '\0').startsWith("<cross-domain-policy>"));
    EXPECT_TRUE(talk("QFDIAG1 another-key 1.0.18 1\nx").startsWith("QFDIAG-NO"));
    // The 14 counts the bytes after the first line, not the characters: "manual" and two line
    // breaks make 8, "año" makes 4 because of its two-byte ñ, and the last line break and digit
    // make 2.
    EXPECT_TRUE(talk("QFDIAG1 " + QByteArray(build::CLAVE_APP) + " 1.0.18 14\nmanual\n\naño\n2")
                    .startsWith("QFDIAG-OK "));

    // Only the accepted report may be kept; the one with the wrong key leaves nothing.
    ASSERT_EQ(server.reports().all().size(), 1u);
    EXPECT_EQ(server.reports().all()[0].user, "");
    EXPECT_EQ(server.reports().all()[0].text, "año\n2");
}

TEST_F(ServerTest, ASecondLoginOnTheGameSocketKicksTheFirstAndAFalseOneDoesNot) {
    logIn(plaintext(demo::ACTIVE));
    const auto connect = [&](Client& client, const QString& key) {
        auto conversation = server.gameSocket().accept(client.peer());
        const QByteArray login =
            GameMessage{.code = GameMessage::Login, .clientId = 1001, .body = key.toLatin1()}.encode();
        // The message arrives in two parts, so the socket must wait for the last three bytes
        // before it acts on the login.
        conversation->receive(login.chopped(3));
        conversation->receive(login.right(3));
        return conversation;
    };
    Client first, intruder, second;
    const auto firstConversation = connect(first, md5("4711"));
    // A wrong key for the same account closes only the connection that sent it.
    connect(intruder, md5("0"));
    EXPECT_TRUE(intruder.closed);
    EXPECT_FALSE(first.closed);

    const auto secondConversation = connect(second, md5("4711"));
    // `take` removes the message that it returns, so the two calls also check the order: accepted
    // first, kicked later.
    EXPECT_EQ(GameMessage::take(first.heard).value().code, GameMessage::LoginAccepted);
    EXPECT_EQ(GameMessage::take(first.heard).value().code, GameMessage::OpenedElsewhere);
    EXPECT_TRUE(first.closed);
    // Neither the refused nor the kicked connection may still count.
    EXPECT_EQ(server.gameSocket().openConnections(), 1);
}

} // namespace
} // namespace standin
