/*
 * Drives the launcher through its start with prepared package files, stored settings and device
 * conditions, then checks what the settings pieces and the log report. Input is put in place
 * before start() or restart(), since the checks look at what the launcher made of it while
 * starting. The encrypted store is the exception: its condition is switched while the launcher
 * runs.
 */
#include "launcher/base/Ajustes.h"
#include "launcher/base/Configuracion.h"
#include "launcher/base/Opciones.h"
#include "runtime/storage/EncryptedStore.h"
#include "runtime/storage/LocalObjects.h"
#include "tests/launcher_support/LauncherTest.h"

namespace test {
namespace {

using launcher::Ajustes;
using launcher::Configuracion;
using Condition = rt::EncryptedStore::Condition;

using Settings = LauncherTest;

TEST_F(Settings, ServidorTxtGivesTheAddressAndThePolicyPort) {
    // The first row loses its blanks and trailing slashes, and 8430 is taken although another
    // politica line stands before it. One digit (7) and six digits (123456) both leave the default
    // 843. An address without a host, or with ftp, falls back to build::SERVIDOR.
    const struct {
        const char* file;
        const char* address;
        int port;
    } cases[] = {
        {" http://a.example:81/x// \r\npolitica=10\r\n politica=8430 ", "http://a.example:81/x", 8430},
        {"politica=99999", build::SERVIDOR, 99999},
        {"https:///nobody\npolitica=7\npolitica=123456", build::SERVIDOR, 843},
        {"ftp://a.example", build::SERVIDOR, 843},
    };
    for (const auto& [file, address, port] : cases) {
        writePackageFile("servidor.txt", file);
        restart();
        EXPECT_EQ(piece<Configuracion>().servidor(), address) << file;
        EXPECT_EQ(piece<Configuracion>().puertoPolitica(), port) << file;
    }
}

TEST_F(Settings, TheDescriptorDecidesTheVariant) {
    rig.device().system().is64Bit = false;
    start();
    EXPECT_EQ(piece<Configuracion>().nombreVariante(), "armv7 univ");

    writePackageFile("app.json", R"({"variante":"gpu"})");
    // An unreadable descriptor counts as render mode ? and so contradicts the gpu of app.json,
    // which must give exactly one error.
    writePackageFile("descriptor.xml", "damaged");
    restart();
    EXPECT_EQ(takeErrors("pero el descriptor da renderMode ? (manda el descriptor)"), 1);

    writePackageFile("descriptor.xml", "<a><versionNumber>2.1</versionNumber><initialWindow><renderMode>GPU</"
                                       "renderMode></initialWindow></a>");
    restart();
    EXPECT_TRUE(logged("inicio de la app 2.1 (arm64 GPU)"));
}

TEST_F(Settings, TheFallbackNeverHoldsTheTokenNorOutlivesTheEncryptedValue) {
    start();
    auto& ajustes = piece<Ajustes>();
    auto& store = rig.service<rt::EncryptedStore>();
    const auto fallback = rig.service<rt::LocalObjects>().open("quenfield", Ajustes::RUTA_PROPIA)->data();

    // Both ways of losing the encrypted store must act alike: the name stays readable, while the
    // token never reaches the fallback.
    for (const Condition condition : {Condition::Failing, Condition::Absent}) {
        store.simulate(condition);
        ajustes.guardar("token", "secret");
        ajustes.guardar("nombre", "Ana");
        EXPECT_EQ(fallback->value("token").toString(), "");
        EXPECT_EQ(ajustes.leer("nombre"), "Ana");

        store.simulate(Condition::Working);
        // Ana was saved while the encrypted store was out, so the working store has no such value
        // and the fallback must not answer for it. Saving an empty name then removes the leftover
        // entry.
        EXPECT_EQ(ajustes.leer("nombre"), "");
        ajustes.guardar("nombre", "");
        EXPECT_FALSE(fallback->contains("nombre"));
    }

    store.simulate(Condition::Absent);
    enterGame();
}

TEST_F(Settings, StoredOptionsAreReadAndUnknownWordsKeepTheDefaults) {
    for (const auto& [key, value] : {std::pair{"hud", "0"},
                                     {"ocultar_chat", "1"},
                                     {"ocultar_misiones", "1"},
                                     {"calidad", "ultra"},
                                     {"efectos", "personal"},
                                     {"cerrar_enviar", "?"},
                                     {"hud_pos", "1.7,-0.2"}})
        storeSetting(key, value);
    start();
    // The stored words ultra, personal and ? are not accepted, so those three settings show their
    // defaults: alta, reducidos and closing on send.
    EXPECT_TRUE(
        logged("ping y FPS no · ocultos misiones+chat · otros jugadores visibles · calidad alta (jugador) · "
               "efectos de combate reducidos · al enviar en el chat se cierra"));
    // Each coordinate is limited to 0..1: 1.7 becomes 1 and -0.2 becomes 0.
    EXPECT_EQ(piece<launcher::Opciones>().hudPos(), QPointF(1, 0));

    for (const char* malformed : {"0.5", ",0.5", "a,b", "1,1,1"}) {
        storeSetting("hud_pos", malformed);
        restart();
        EXPECT_FALSE(piece<launcher::Opciones>().hudPos()) << malformed;
    }
}

TEST_F(Settings, WithoutNativeFieldsTheRuntimesOwnBoxIsUsed) {
    rig.device().textInput().hasNativeFields = false;
    enterGame();
    EXPECT_EQ(takeErrors("el campo de texto nativo no está disponible"), 1);
    EXPECT_TRUE(piece<launcher::Opciones>().modoCaja());
}

} // namespace
} // namespace test
