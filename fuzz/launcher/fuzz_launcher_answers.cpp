// The web service's answers, JSON but for the packed list of game files, as the launcher receives them from
// the transport. Each input is the whole body of one answer, and the input's length, modulo the number of
// kinds, picks which: the update manifest (/descargas/android.json), the sign-in (/api/app/entrar), the
// ticket (/api/app/ticket), the list of game files (/api/app/cache), or the answer to a sent diagnosis
// (/api/app/diagnostico). Every other request gets the stand-in server's own answer.
//
// The launcher starts, signs in as the demo account, fetches its ticket and runs until it has seen the loader
// movie come up. The movie is the small test game, not the real one, whose start is left out for speed. A
// diagnosis is sent by hand, since nothing else on this road sends one.

#include "fuzz/launcher/support/LauncherRig.h"
#include "launcher/shell/diagnostico/EnvioDiag.h"
#include "tests/support/TestTransport.h"

namespace {

const char* const ANSWERS[] = {"/descargas/android.json", "/api/app/entrar", "/api/app/ticket",
                               "/api/app/cache", "/api/app/diagnostico"};
/// More than the ticket, the loader movie's download and the game's coming up take.
constexpr rt::Millis PLAYING = 8'000;
/// Enough for the answer, or for the fallback channel that a refusal leads to.
constexpr rt::Millis SENDING = 1'000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::LauncherRig launcher;
    const QString answer = fuzz::pickByLength(ANSWERS, size);
    launcher.rig.transport().serve(
        answer, test::Answer{.body = fuzz::bytes(data, size).toByteArray(),
                             .headers = {{"Content-Type", "application/json; charset=utf-8"}}});
    launcher.start();
    launcher.signIn();
    launcher.play(PLAYING);
    if (answer.endsWith("diagnostico")) {
        launcher.piece<launcher::EnvioDiag>().enviarDiagnostico("manual", false);
        launcher.rig.advance(SENDING);
    }
    return 0;
}
