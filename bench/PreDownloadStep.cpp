// A pre-download step that writes both cache indexes at the largest cache that the launcher keeps, against a
// step that stores a file and writes no index.

#include "bench/Ratio.h"
#include "framework/loader/LoaderSavingManager.h"
#include "framework/ui/ComponentSetting.h"
#include "launcher/companion/cache/CacheJuego.h"
#include "runtime/codec/Compression.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/LocalObjects.h"
#include "tests/launcher_support/App.h"

#include <QElapsedTimer>
#include <QJsonObject>

#include <algorithm>
#include <stdexcept>

namespace bench {
namespace {

/// The most files that the cache keeps while the pre-download is on.
constexpr int CACHED = 60'000;
/// Those that the pre-download still has to fetch: enough for a few index writes, which come every 25 files.
constexpr int MISSING = 150;
constexpr rt::Millis FRAME = 10;

const QString BASE = "https://files.test/res/";
const QString MD5 = "0123456789abcdef0123456789abcdef";

QString relOf(int number) {
    return rt::format("ui/equipo/piezas/imagen_{}.png", number);
}

/// A full cache as an earlier run left it, and a list that names those files and a few more.
void fillCache(test::App& app) {
    QByteArray list = "QFCACHE1\tv001\n";
    QByteArray records = "{";
    rt::Dictionary::Entries held;
    for (int number = 0; number < CACHED + MISSING; ++number) {
        const QString rel = relOf(number);
        list += (rel + '\t' + MD5 + "\t10\n").toUtf8();
        if (number >= CACHED)
            continue;
        records += rt::format(R"({}"{}":[10,1700000000,"{}"])", number > 0 ? "," : "", rel, MD5).toUtf8();
        held.insert(launcher::nombreSO(BASE + rel), MD5);
    }
    app.rig.transport().serve("/api/app/cache", rt::zlibDeflate(list));
    app.writePrivateFile("cache/indice.json", records + "}");
    const auto index = app.rig.service<rt::LocalObjects>().open("orvik/files");
    index->data()->insert("data", rt::Dictionary::create(std::move(held)));
    index->flush();
}

struct Steps {
    std::vector<double> writing;
    std::vector<double> plain;
};

/// Times each frame of the pre-download, sorted by what it wrote: one file, or that and both indexes.
Steps timeSteps() {
    test::App app(false);
    app.setGame(test::testGameMovie("framework"));
    app.rig.transport().serve("https://files.test", QByteArray("0123456789"));
    app.server.webService().settings().ticket["descarga"] = QJsonObject{{"modo", 2}, {"maxMB", 0}};
    fillCache(app);

    app.enterGame();
    app.game().singleton<framework::LoaderSavingManager>().setup();
    app.game().singleton<framework::ComponentSetting>().RESOURCE_PATH = BASE;
    app.game().singleton<framework::ComponentSetting>().md5Dic->insert(BASE + "core.swf", MD5);
    if (!app.waitForLine("archivos por bajar", 120'000))
        throw std::runtime_error("The pre-download did not begin.");

    rt::PrivateFolder& storage = app.rig.service<rt::Files>().storage();
    Steps steps;
    QElapsedTimer timer;
    while (!app.logged("TERMINADA")) {
        const int writes = storage.writeCount();
        timer.start();
        app.rig.advance(FRAME);
        const auto nanoseconds = static_cast<double>(timer.nsecsElapsed());
        // One write is a file; a step that writes the indexes writes both beside it.
        if (const int written = storage.writeCount() - writes; written == 1)
            steps.plain.push_back(nanoseconds);
        else if (written >= 3)
            steps.writing.push_back(nanoseconds);
    }
    if (steps.writing.size() < MISSING / 25 - 1 || steps.plain.size() < MISSING / 2)
        throw std::runtime_error("The pre-download stored too little.");
    return steps;
}

double medianOf(std::vector<double> times) {
    std::ranges::sort(times);
    return times[times.size() / 2];
}

const Ratio preDownloadIndexWrite("predownload_index_write", [] {
    const Steps steps = timeSteps();
    return medianOf(steps.writing) / medianOf(steps.plain);
});

} // namespace
} // namespace bench
