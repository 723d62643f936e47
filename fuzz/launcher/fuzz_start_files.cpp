// The files that the launcher reads back when it starts: those of its package, and those that an earlier run
// left in its data folder. The program is built once for each group of files, with START_FILES naming the
// group; within a group the input's length, modulo the number of files, picks the one file whose whole
// content the input is. The other files are those of the shipped package, or missing.
//
// The launcher then starts, signs in as the demo account and runs until it has seen the loader movie come up,
// or for some seconds when it does not; the movie is the small test game in place of the real one, for speed.

#include "fuzz/launcher/support/LauncherRig.h"

namespace {

#define PACKAGE_FILES 1
#define SAVED_LOADER 2
#define CACHE_INDEX 3
#define RUN_FILES 4

/// An option stored by an earlier run, or none.
struct Setting {
    const char* key = nullptr;
    const char* value = nullptr;
};

#if START_FILES == PACKAGE_FILES
constexpr Setting SETTING;
constexpr bool IN_PACKAGE = true;
const char* const FILES[] = {"servidor.txt", "app.json", "descriptor.xml"};
#elif START_FILES == SAVED_LOADER
constexpr Setting SETTING;
constexpr bool IN_PACKAGE = false;
const char* const FILES[] = {"cache/loading.txt"};
#elif START_FILES == CACHE_INDEX
// With the cache switched off the index is read at start-up, so that what an earlier run kept is wiped, and
// the notes of what a killed pre-download may have stored and of what a killed trim took out once the game
// is there.
constexpr Setting SETTING{"cache_recursos", "0"};
constexpr bool IN_PACKAGE = false;
const char* const FILES[] = {"cache/pendientes.json", "cache/indice.json", "cache/quitados.json"};
#elif START_FILES == RUN_FILES
constexpr Setting SETTING;
constexpr bool IN_PACKAGE = false;
const char* const FILES[] = {"estado.txt", "reinicio.txt", "diag_actual.txt", "diag_pendiente.txt"};
#else
#error "START_FILES names no group of files"
#endif

constexpr rt::Millis PLAYING = 8'000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::LauncherRig launcher;
    const QString file = fuzz::pickByLength(FILES, size);
    const QByteArray content = fuzz::bytes(data, size).toByteArray();
    if (IN_PACKAGE)
        launcher.writePackageFile(file, content);
    else
        launcher.writePrivateFile(file, content);
    if (SETTING.key)
        launcher.storeSetting(SETTING.key, SETTING.value);
    launcher.start();
    launcher.signIn();
    launcher.play(PLAYING);
    return 0;
}
