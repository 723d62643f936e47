/*
 * Starts the server as a program of its own and talks to it over real sockets: one long HTTP form,
 * and one echo followed by a cut. The results are then checked through the program's own status
 * command.
 */
#include "BuildSettings.h"
#include "standin/protocol/GameMessage.h"
#include "tests/support/ServerProcess.h"

#include <QJsonArray>
#include <QTcpSocket>
#include <QUrl>

#include <gmock/gmock.h>

namespace standin {
namespace {

TEST(ServerProgramTest, TakesALongReportOverRealHttp) {
    test::ServerProcess server;
    const QString text = QString("línea + 1\n").repeated(5000);
    // The "+" has to travel as %2B, since a bare one means a space in a form. Each repeat of ten
    // characters becomes 23 bytes, so the body has 20 + 5000 * 23 = 115020 bytes.
    const QByteArray form = "motivo=manual&texto=" + QUrl::toPercentEncoding(text);

    QTcpSocket socket;
    socket.connectToHost(server.addresses().host(), QUrl(server.addresses().web).port());
    socket.write("POST /api/app/diagnostico HTTP/1.1\r\nConnection: close\r\n"
                 "Content-Type: application/x-www-form-urlencoded\r\nX-Quenfield-Clave: " +
                 QByteArray(build::CLAVE_APP) + "\r\nContent-Length: " + QByteArray::number(form.size()) +
                 "\r\n\r\n" + form);
    // Nothing waits for the connection before this: the socket buffers what is written while it
    // connects, and this call connects and sends first.
    ASSERT_TRUE(socket.waitForReadyRead());

    EXPECT_TRUE(socket.readAll().startsWith("HTTP/1.1 200"));
    EXPECT_TRUE(server.status()["reports"].toArray().at(0)["text"] == text);
}

TEST(ServerProgramTest, EchoesOnTheGameSocketUntilItIsToldToCut) {
    test::ServerProcess server;
    QTcpSocket socket;
    socket.connectToHost(server.addresses().host(), server.addresses().gamePort);
    socket.write(GameMessage{.code = GameMessage::Echo, .extend1 = 7}.encode());
    ASSERT_TRUE(socket.waitForReadyRead());
    QByteArray answer = socket.readAll();
    EXPECT_EQ(GameMessage::take(answer).value().extend1, 7);

    EXPECT_EQ(server.command("cut"), "ok");
    EXPECT_TRUE(socket.waitForDisconnected());
    // The default of -1 makes a missing field fail instead of passing as 0.
    EXPECT_EQ(server.status()["gameConnections"].toInt(-1), 0);
}

} // namespace
} // namespace standin
