#include "tests/road/RoadTest.h"

#include <QRegularExpression>

namespace test {
namespace {

using Channel = standin::Report::Channel;

constexpr const char* ENDPOINT = "/api/app/diagnostico";
constexpr int POLICY_PORT = 843;

/// A run that ended while loading and left its journal for the next start to report.
QByteArray loadingJournal(const QString& run) {
    return rt::format("+0.1s 09:00:00 inicio de la app 1.0.18 · servidor https://x\n"
                      "+9.0s 09:00:09 la vez {}\n",
                      run)
        .toUtf8();
}

/// Reports of the web service and of the fallback channel, as the administrator finds them, over the
/// service's diagnostic endpoint and a fallback port that the test may shape.
struct Reports : RoadTest {
    void endRun(const QString& run) {
        kill();
        writePrivateFile("estado.txt", "cargando");
        writePrivateFile("diag_actual.txt", loadingJournal(run));
    }

    /// The fallback channel refuses every report.
    void refuseOnTheFallback() {
        transport.listen({}, POLICY_PORT, [](TcpPeer peer) {
            peer.send(QByteArray("QFDIAG-NO no se guarda\0", 23));
            return [](const QByteArray&) {};
        });
    }

    /// The service's own answer, after so long.
    void answerLate(rt::Millis latency, int times = 1) {
        transport.mount(
            ENDPOINT,
            [this, latency](const SentRequest& sent) {
                Answer answer = relay(server, sent);
                answer.latency = latency;
                return answer;
            },
            times);
    }

    /// The reasons and runs of the reports that tried to carry an earlier run's journal, in order.
    QStringList tried() {
        QStringList runs;
        static const QRegularExpression run("la vez (\\w+)\n");
        for (const SentRequest& request : transport.requests(ENDPOINT)) {
            const QRegularExpressionMatch found = run.match(request.field("texto"));
            if (found.hasMatch())
                runs << request.field("motivo") + " " + found.captured(1);
        }
        return runs;
    }

    const std::vector<standin::Report>& received() { return server.reports().all(); }
};

// What the rig found: journal A is owed and its report takes 20 s; at 10 s the player's «Enviar» starts and
// fails on both channels; A's report arrives at 23 s; the run dies while loading. That run has not been sent.
TEST_F(Reports, AnOlderReportThatArrivesLateIsNotTakenForTheRunsOwn) {
    allowErrors("843");
    allowErrors("HTTP 503");
    endRun("A");
    answerLate(20'000);
    transport.inject("config.xml", Fault::Stall);
    start();
    signIn();
    ASSERT_TRUE(waitForLine("enviando el diagnóstico (sesion-anterior"));
    rig.advance(7000);
    refuseOnTheFallback();
    transport.serve(ENDPOINT, {.status = 503, .body = "<html>Service Unavailable</html>"}, 1);
    tap("Diagnóstico");
    tap("Enviar");
    rig.advance(14'000);
    ASSERT_TRUE(logged("el servidor rechazó el diagnóstico por el 843"));
    ASSERT_TRUE(logged("diagnóstico enviado por HTTPS"));
    EXPECT_TRUE(
        shows("No se pudo enviar (el servidor rechazó el diagnóstico por el 843: QFDIAG-NO no se guarda)"))
        << "the older report's arrival is not told as the player's";
    EXPECT_FALSE(shows("Enviado"));
    ASSERT_EQ(privateFile("estado.txt"), "cargando");
    ASSERT_EQ(received().size(), 1u);

    kill();
    transport.clearFaults();
    start();
    EXPECT_TRUE(shows("se envía solo"));
    rig.advance(3000);
    ASSERT_EQ(received().size(), 2u) << "A is not sent again, and the run that sent it is";
    EXPECT_EQ(received()[1].reason, "sesion-anterior");
    EXPECT_THAT(received()[1].text, HasText("enviando el diagnóstico (manual, "));
    EXPECT_FALSE(received()[1].text.contains("la vez A\n"));
}

// Only the service settles a report. What a gateway, a portal or a proxy answers in its place leaves the
// journal owed, as a failure in the network does, for three starts at most; the service's own refusals
// settle it at once. The fallback is tried after each. An `ok` that is not plainly true leaves a doubt,
// which is no delivery either.
TEST_F(Reports, OnlyTheServicesOwnRefusalSettlesAnOwedJournal) {
    allowErrors("no llegó por HTTPS");
    allowErrors("843");
    transport.injectOnPort(POLICY_PORT, Fault::Unreachable);
    struct Case {
        int status;
        const char* body;
        int tries;
    };
    std::vector<Case> cases;
    for (const int status : {500, 502, 503, 504, 511, 407, 408})
        cases.push_back({status, R"({"error":"no"})", 3});
    for (const int status : {400, 403, 404, 410})
        cases.push_back({status, R"({"error":"no"})", 1});
    for (const char* body :
         {"<html>Bienvenido a la red</html>", R"({"ok":"false","archivo":"x.txt"})", R"({"ok":1})"})
        cases.push_back({200, body, 3});
    for (const auto& [status, body, tries] : cases) {
        endRun("A");
        writePrivateFile("diag_pendiente.txt", {});
        transport.forgetRequests();
        transport.serve(ENDPOINT, {.status = status, .body = body});
        int fallbacks = 0;
        for (int i = 0; i < 4; ++i) {
            start();
            rig.advance(20'000);
            fallbacks += count("el puerto 843 tampoco responde");
            if (i == 2) {
                EXPECT_EQ(logged("(sesion-anterior) se deja sin enviar: no llegó en 3 intentos"), tries == 3)
                    << status << body;
            }
            kill();
        }
        EXPECT_EQ(tried(), QStringList(tries, "sesion-anterior A")) << status << body;
        EXPECT_EQ(fallbacks, tries) << status << body;
    }
}

// A redirect that drops the report is no delivery of it, wherever it leads and whatever is said there: the
// report takes the fallback, and a journal stays owed while that fails. One that carries the report to the
// same server delivers it.
TEST_F(Reports, ARedirectThatDropsTheReportIsAFailedSend) {
    allowErrors("no llegó por HTTPS (HTTP 0)");
    allowErrors("843");
    const QString elsewhere = "https://portal.example/gracias";
    const QString samePlace = server.addresses().web + "/api/app/recibido";
    for (const QString& target : {elsewhere, samePlace})
        transport.serve(target, R"({"ok":true,"archivo":"falso.txt"})");

    endRun("A");
    transport.serve(ENDPOINT, {.status = 302, .headers = {{"Location", elsewhere}}});
    transport.injectOnPort(POLICY_PORT, Fault::Unreachable);
    for (int i = 0; i < 2; ++i) {
        start();
        rig.advance(20'000);
        kill();
    }
    EXPECT_EQ(tried(), QStringList(2, "sesion-anterior A"));
    EXPECT_EQ(takeErrors("no llegó por HTTPS (HTTP 0)"), 2);
    transport.clearFaults();
    answerLate(10, TestTransport::ALWAYS);
    start();
    rig.advance(5000);
    ASSERT_EQ(received().size(), 1u);
    EXPECT_EQ(received()[0].reason, "sesion-anterior");

    tap("Diagnóstico");
    for (const int status : {301, 302, 303}) {
        for (const QString& target : {elsewhere, samePlace}) {
            const std::string context = std::to_string(status) + " " + target.toStdString();
            const size_t before = received().size();
            transport.serve(ENDPOINT, {.status = status, .headers = {{"Location", target}}}, 1);
            forgetJournal();
            tap("Enviar");
            rig.advance(1000);
            EXPECT_EQ(journal("diagnóstico enviado"),
                      QStringList{rt::format("diagnóstico enviado por el puerto 843 (diagnostico-{}.txt)",
                                             before + 1)})
                << context;
            EXPECT_EQ(takeErrors("el diagnóstico no llegó por HTTPS (HTTP 0)"), 1) << context;
            EXPECT_TRUE(shows("Enviado por el canal de respaldo (puerto 843).")) << context;
            ASSERT_EQ(received().size(), before + 1) << context;
            EXPECT_EQ(received().back().channel, Channel::PolicyPort) << context;
        }
    }
    EXPECT_EQ(transport.count(elsewhere) + transport.count(samePlace), 0);

    transport.serve(ENDPOINT, {.status = 307, .headers = {{"Location", ENDPOINT + QString("?otra=1")}}}, 1);
    tap("Enviar");
    rig.advance(1000);
    EXPECT_TRUE(shows("Enviado. El administrador lo verá en /admin → Reportes ("));
    EXPECT_EQ(received().back().channel, Channel::Web);
    EXPECT_EQ(received().back().reason, "manual");
}

} // namespace
} // namespace test
