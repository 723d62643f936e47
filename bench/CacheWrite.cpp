#include "bench/Ratio.h"
#include "framework/loader/LoaderSavingManager.h"
#include "runtime/storage/FileIo.h"
#include "runtime/storage/LocalObjects.h"
#include "tests/support/Rig.h"

#include <QDirIterator>

namespace bench {
namespace {

constexpr int INDEX_ENTRIES = 4000;
constexpr int FILE_SIZE = 16 * 1024;
constexpr char ADDRESS[] = "http://localhost/resource/images/written.png";

/// A file cache with a large index, into which one file is written again and again.
class FullCache {
public:
    FullCache() {
        cache().setup();
        const auto index = rig_.service<rt::LocalObjects>().open("orvik/files")->data()->value("data");
        for (int number = 0; number < INDEX_ENTRIES; ++number)
            index.set(rt::format("resource-images-equip-{}-png", number), digestOf(number));
        cache().checkCloseShardObject();
    }

    /// Each version has other bytes, or there would be nothing to write.
    void queueNextVersion() {
        ++version_;
        cache().discardFile(ADDRESS);
        cache().cacheFile(ADDRESS, QByteArray(FILE_SIZE, static_cast<char>(version_)), digestOf(version_));
        cache().saveFilesToLocal();
    }

    bool runWriter() {
        return rig_.advanceUntil([this] { return !cache().hasFileToSave(); });
    }

    std::map<QString, QByteArray> storedFiles() const {
        std::map<QString, QByteArray> files;
        for (QDirIterator walk(rig_.dataDirectory(), QDir::Files, QDirIterator::Subdirectories);
             walk.hasNext();) {
            const QString path = walk.next();
            files[path] = rt::readFile(path).value();
        }
        return files;
    }

private:
    static QString digestOf(int number) { return QString::number(number).rightJustified(32, 'f'); }
    framework::LoaderSavingManager& cache() {
        return rig_.domain().singleton<framework::LoaderSavingManager>();
    }

    test::Rig rig_;
    int version_ = 0;
};

void writerFrame(benchmark::State& state) {
    FullCache cache;
    for (auto _ : state) {
        state.PauseTiming();
        cache.queueNextVersion();
        state.ResumeTiming();
        if (!cache.runWriter())
            state.SkipWithError("The file was not written.");
    }
}

void plainWrites(benchmark::State& state) {
    FullCache cache;
    cache.queueNextVersion();
    cache.runWriter();
    const auto files = cache.storedFiles();
    if (files.size() != 2)
        state.SkipWithError("The cache should consist of the index and one file.");
    for (auto _ : state) {
        for (const auto& [path, bytes] : files)
            rt::replaceFile(path, bytes);
    }
}

const Ratio cacheWrite("cache_write", writerFrame, plainWrites);

} // namespace
} // namespace bench
