#include "bench/Ratio.h"
#include "framework/loader/LoaderSavingManager.h"
#include "runtime/storage/FileIo.h"
#include "runtime/storage/Files.h"
#include "runtime/storage/LocalObjects.h"
#include "tests/support/Rig.h"

#include <QDirIterator>
#include <QElapsedTimer>

#include <stdexcept>

namespace bench {
namespace {

constexpr int ROUNDS = 500;
constexpr int INDEX_ENTRIES = 4000;
constexpr int FILE_SIZE = 16 * 1024;
constexpr char ADDRESS[] = "http://localhost/resa/images/written.png";

/// A file cache with a large index, into which one file is written again and again.
class FullCache {
public:
    FullCache() {
        cache().setup();
        const auto index = rig_.service<rt::LocalObjects>().open("orvik/files")->data()->value("data");
        for (int number = 0; number < INDEX_ENTRIES; ++number)
            index.set(rt::format("resa-images-equip-{}-png", number), digestOf(number));
        cache().checkCloseShardObject();
    }

    /// Each version has other bytes, or there would be nothing to write.
    void queueNextVersion() {
        ++version_;
        cache().discardFile(ADDRESS);
        cache().cacheFile(ADDRESS, QByteArray(FILE_SIZE, static_cast<char>(version_)), digestOf(version_));
        cache().saveFilesToLocal();
    }

    void runWriter() {
        if (!rig_.advanceUntil([this] { return !cache().hasFileToSave(); }))
            throw std::runtime_error("The file was not written.");
    }

    /// Once the index is in place.
    std::map<QString, QByteArray> storedFiles() {
        rig_.service<rt::Files>().storage().writer().settleAll();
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

    /// As in the app, where the index waits for the disk on a thread of its own.
    test::Rig rig_{false};
    int version_ = 0;
};

double nanosecondsOf(const std::function<void()>& work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return static_cast<double>(timer.nsecsElapsed());
}

double medianOf(std::vector<double> times) {
    std::ranges::sort(times);
    return times[times.size() / 2];
}

// The speed of a disk drifts from second to second, so the two sides take turns.
const Ratio cacheWrite("cache_write", [] {
    FullCache cache;
    std::vector<double> writerFrames;
    std::vector<double> plainWrites;
    for (int round = 0; round < ROUNDS; ++round) {
        cache.queueNextVersion();
        writerFrames.push_back(nanosecondsOf([&] { cache.runWriter(); }));

        const auto files = cache.storedFiles();
        if (files.size() != 2)
            throw std::runtime_error("The cache should consist of the index and one file.");
        plainWrites.push_back(nanosecondsOf([&] {
            for (const auto& [path, bytes] : files)
                rt::replaceFile(path, bytes);
        }));
    }
    return medianOf(writerFrames) / medianOf(plainWrites);
});

} // namespace
} // namespace bench
