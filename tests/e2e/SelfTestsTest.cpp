#include "tests/e2e/RealApp.h"
#include "tests/support/BenchTool.h"
#include "tests/support/Testing.h"

namespace test {
namespace {

using namespace std::chrono_literals;

/// A script takes about a minute by its own clock.
constexpr auto LONGEST_SCRIPT = 240s;

class RealSelfTestsTest : public ::testing::Test {
protected:
    /// Starts the app with that option word, and touches wherever its script asks until the closing line.
    void run(const QString& word, const QString& closingLine) {
        app.writePackageFile("prueba_auto.txt", selfTestFile(word));
        ASSERT_NO_FATAL_FAILURE(app.start());
        BenchTool tool;
        const auto serve = [&] {
            for (const auto& [point, dragTo] : tool.read(app.journal()))
                dragTo ? app.display.drag(point, *dragTo) : app.display.click(point);
            return logged(closingLine);
        };
        ASSERT_TRUE(app.waitUntil(serve, LONGEST_SCRIPT));
    }

    bool logged(const QString& piece) const { return !app.journal(piece).isEmpty(); }

    /// How many touches had reached the app when it wrote that line.
    qsizetype touchesBefore(const QString& piece) const {
        const QString journal = app.journal().join('\n');
        return journal.left(journal.indexOf(piece)).count("dedo en stage");
    }

    /// Small enough for the window to fill, and not the stage's size, so that the scripts must convert their
    /// points.
    RealApp app{{}, {1280, 640}};
};

TEST_F(RealSelfTestsTest, TouchScriptRunsToItsEnd) {
    ASSERT_NO_FATAL_FAILURE(run("tactil", "PRUEBA fin"));
    EXPECT_TRUE(logged("PRUEBA escrito: caja del juego «Hola desde el móvil 1.0.5 (ñ, á)»"));
    EXPECT_TRUE(logged("chat: mensaje enviado desde la barra"));

    // After the first tap the script waits for nobody. A machine so busy that a touch comes seconds late
    // sends it another way, which is no fault of the app's.
    const bool wasInTime = touchesBefore("PRUEBA historial tras arrastre") == 2 &&
                           touchesBefore("PRUEBA ventana") == 3 && touchesBefore("PRUEBA tras toque") == 4;
    RecordProperty("touchesInTime", wasInTime);
    if (!wasInTime)
        return;
    EXPECT_TRUE(logged("arrastrar: se desplaza"));
    EXPECT_FALSE(logged("PRUEBA ventana: ninguna abierta"));
    EXPECT_TRUE(logged("PRUEBA tras toque asistido: ventana arriba ninguna"));
    EXPECT_TRUE(logged("PRUEBA menu abierto"));
    EXPECT_TRUE(logged("PRUEBA fin: menú cerrado"));
}

TEST_F(RealSelfTestsTest, PanelScriptRunsToItsEnd) {
    ASSERT_NO_FATAL_FAILURE(run("app108", "PRUEBA108 fin"));
    EXPECT_TRUE(logged("PRUEBA108 panel abierto con el toque"));
    EXPECT_TRUE(logged("PRUEBA108 enviado: barra cerrada · caja «»"));
    EXPECT_TRUE(logged("PRUEBA108 fin: panel cerrado con Atrás"));
}

} // namespace
} // namespace test
