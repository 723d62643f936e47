/*
 * Times the download of 2000 files of 16 KiB through the loader queue against the same downloads
 * through a bare QNetworkAccessManager. One server process serves both sides from a temporary
 * folder, and the figure is the quotient of their times. Each side starts its requests, turns the
 * event loop by hand until a Tally has counted every file as ended, and then has the Tally check
 * that all came whole.
 */
#include "bench/Ratio.h"
#include "framework/loader/LoaderManagerII.h"
#include "runtime/core/Runtime.h"
#include "runtime/net/SystemTransport.h"
#include "tests/support/ServerProcess.h"
#include "tests/support/TestDevice.h"
#include "tests/support/VirtualClock.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTemporaryDir>

namespace bench {
namespace {

constexpr int FILE_COUNT = 2000;
constexpr int FILE_SIZE = 16 * 1024;
// Only the bare side uses this: it starts so many requests, and each one that ends starts the
// next.
constexpr int PARALLEL_REQUESTS = 3;

/// Writes the files, and answers their addresses relative to the server's.
QStringList makeFiles(const QTemporaryDir& folder) {
    QStringList paths;
    for (int number = 0; number < FILE_COUNT; ++number) {
        const QString name = rt::format("{}.bin", number);
        QFile file(folder.filePath(name));
        file.open(QIODevice::WriteOnly);
        // The fill byte wraps, so file 256 has the same bytes as file 0. That does no harm, as
        // only sizes are compared.
        file.write(QByteArray(FILE_SIZE, static_cast<char>(number)));
        paths << standin::paths::RESOURCES + name;
    }
    return paths;
}

/// Counts the downloads of one round.
struct Tally {
    int ended = 0;
    int whole = 0;

    void add(const QByteArray& body) {
        ++ended;
        // Adds 1 or 0. A failed or short download still counts as ended, so the waiting loops
        // finish and `check` reports it.
        whole += body.size() == FILE_SIZE;
    }

    void check(benchmark::State& state) const {
        if (whole != FILE_COUNT)
            state.SkipWithError("A download failed.");
    }
};

void awaitEvents() {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Outside `exec`, finished replies would otherwise pile up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void throughTheQueue(benchmark::State& state, const QStringList& addresses) {
    const QTemporaryDir directory;
    test::VirtualClock clock;
    test::TestDevice device;
    const auto transport = rt::makeSystemTransport();
    // Declared after the clock, the device and the transport, so it is destroyed before them.
    rt::Runtime runtime({clock, device, *transport, directory.path(), directory.path()});
    auto& queue = runtime.createDomain()->singleton<framework::LoaderManagerII>();

    for (auto _ : state) {
        // The callbacks hold this by reference, which is sound because the iteration goes on until
        // all 2000 have ended.
        Tally tally;
        const auto count = [&](framework::LoaderInfo&, const rt::Value& bytes) {
            tally.add(bytes.toBytes());
        };
        for (const QString& address : addresses)
            queue.load(address, framework::LoaderInfo::BYTE_LOADER, framework::LoaderPriority::Priority_8,
                       {&queue, count});
        // Nothing here moves the virtual clock on, so only work due by its present time is run.
        // Otherwise the loop sleeps until an event, such as network data, arrives.
        while (tally.ended < FILE_COUNT) {
            if (const auto due = runtime.scheduler().nextDue(); due && *due <= clock.now())
                runtime.scheduler().runDue();
            else
                awaitEvents();
        }
        tally.check(state);
    }
}

void throughBareRequests(benchmark::State& state, const QStringList& addresses) {
    QNetworkAccessManager network;
    for (auto _ : state) {
        Tally tally;
        int started = 0;
        const auto startNext = [&] {
            // Once all are started, the last replies find nothing more to start.
            if (started < FILE_COUNT)
                network.get(QNetworkRequest(addresses[started++] + "?rnd=orvik"));
        };
        // The context of the connection below. Its end at the close of the iteration disconnects
        // the lambda, which would otherwise run again in the next round with a dead `tally`.
        QObject round;
        QObject::connect(&network, &QNetworkAccessManager::finished, &round, [&](QNetworkReply* reply) {
            tally.add(reply->readAll());
            // The reply is still in use by the signal that brought it here; `awaitEvents` carries
            // out the deletion.
            reply->deleteLater();
            startNext();
        });
        for (int request = 0; request < PARALLEL_REQUESTS; ++request)
            startNext();
        while (tally.ended < FILE_COUNT)
            awaitEvents();
        tally.check(state);
    }
}

const Ratio downloadQueue("download_queue", [] {
    const QTemporaryDir folder;
    QStringList addresses = makeFiles(folder);
    const test::ServerProcess server({"--resources", folder.path()});
    for (QString& address : addresses)
        address.prepend(server.addresses().web);
    return secondsPerIteration([&](benchmark::State& state) { throughTheQueue(state, addresses); }) /
           secondsPerIteration([&](benchmark::State& state) { throughBareRequests(state, addresses); });
});

} // namespace
} // namespace bench
