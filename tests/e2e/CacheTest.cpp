#include "runtime/codec/Compression.h"
#include "runtime/storage/FileIo.h"
#include "tests/e2e/RealApp.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/ResourceLists.h"
#include "tests/support/Testing.h"

#include <QFile>

namespace test {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool INSTRUMENTED = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool INSTRUMENTED = true;
#else
constexpr bool INSTRUMENTED = false;
#endif
#else
constexpr bool INSTRUMENTED = false;
#endif

class RealCacheTest : public ::testing::Test {
protected:
    QByteArray savedList() const {
        QFile file(app.dataFolder() + "/cache/lista.bin");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void answerList(const QByteArray& body) {
        const QString file = files_.filePath("lista");
        rt::replaceFile(file, body);
        ASSERT_EQ(app.server.command("list " + file.toUtf8()), "ok");
    }

    /// One start on the remembered session, up to the pre-download's queue: how far the memory rose.
    double riseUpToTheQueue(const QString& listLine) {
        app.start();
        const PeakMemory memory(app.processId());
        app.play();
        EXPECT_TRUE(app.waitForLine("cola hecha"));
        const double rise = memory.riseMb();
        EXPECT_TRUE(app.waitForLine(listLine));
        app.quit();
        return rise;
    }

    RealApp app;

private:
    QTemporaryDir files_;
};

/// Answers of a few kilobytes that inflate into millions of entries or fields.
TEST_F(RealCacheTest, AListOfMillionsStoresNothingAndTheMemoryStaysLow) {
    ASSERT_NO_FATAL_FAILURE(app.start());
    ASSERT_NO_FATAL_FAILURE(app.signIn());
    ASSERT_TRUE(app.waitForLine("JUEGO ARRANCADO"));
    app.quit();
    const QByteArray saved = savedList();
    ASSERT_FALSE(saved.isEmpty());

    const std::pair<QByteArray, const char*> answers[] = {
        {rt::zlibDeflate("QFCACHE1\tv002\n" + QByteArray("a\tabc\t1\n").repeated(4'000'000)),
         "más de 100000 archivos"},
        {rt::zlibDeflate("QFCACHE1\tv002\na" + QByteArray(15'000'000, '\t')),
         "una línea tiene más de 4 campos"},
    };
    for (const auto& [body, why] : answers) {
        SCOPED_TRACE(why);
        ASSERT_NO_FATAL_FAILURE(answerList(body));
        ASSERT_NO_FATAL_FAILURE(app.start());
        const PeakMemory memory(app.processId());
        app.play();
        ASSERT_TRUE(app.waitForLine(QString("caché de recursos: lista del servidor ilegible: ") + why));
        const double rise = memory.riseMb();
        RecordProperty(why, qPrintable(rt::format("{} MB more at the most", rt::toFixed(rise, 1))));
        EXPECT_LT(rise, 100);
        EXPECT_TRUE(app.waitForLine("esta partida sin caché de recursos"));
        EXPECT_TRUE(app.waitForLine("JUEGO ARRANCADO"));
        app.quit();
        EXPECT_EQ(savedList(), saved);
    }
}

/// The held list, the versions that it adds to the game's table and the pre-download's queue, beside a start
/// with the service's own small list.
TEST_F(RealCacheTest, ALargeListCostsInProportionToItsText) {
    ASSERT_EQ(app.server.command(R"(ticket {"descarga": {"modo": 2, "maxMB": 300}})"), "ok");
    // What is freed is then given back, as without the instrumentation, though every block costs more: the
    // list of short paths costs some 1.3 times as much.
    const double instrumentation = INSTRUMENTED ? 1.5 : 1;
    if (INSTRUMENTED) {
        app.environment.insert("ASAN_OPTIONS",
                               app.environment.value("ASAN_OPTIONS") + ":quarantine_size_mb=0");
    }
    ASSERT_NO_FATAL_FAILURE(app.start());
    ASSERT_NO_FATAL_FAILURE(app.signIn());
    ASSERT_TRUE(app.waitForLine("cola hecha"));
    app.quit();
    const double ownList = riseUpToTheQueue("se pueden guardar en el móvil");
    RecordProperty("own list", qPrintable(rt::format("{} MB", rt::toFixed(ownList, 1))));

    struct Case {
        int entries;
        int pathBytes;
        /// The most that the list may cost, in times its text.
        double times;
    };
    // Just above what they cost. Each entry costs the game's table the characters of its key and version and
    // a slot, and the list those of its `rel` and version again and a record: for a short path some 220 bytes
    // against a line of some 80, so there the list costs most times its text.
    for (const auto [entries, pathBytes, times] :
         {Case{7'700, 4'000, 2.2}, Case{100'000, 273, 2.5}, Case{100'000, 40, 3.1}}) {
        const QByteArray text = resourceListText(entries, pathBytes);
        const QString name = rt::format("{} x {} bytes", entries, pathBytes);
        SCOPED_TRACE(name.toStdString());
        ASSERT_NO_FATAL_FAILURE(answerList(rt::zlibDeflate(text)));
        // The service sends this list whatever the phone holds: without a saved one the run reads a single
        // list, as when the service answers that the saved one still holds.
        QFile::remove(app.dataFolder() + "/cache/lista.bin");
        const double cost =
            riseUpToTheQueue(rt::format("{} archivos se pueden guardar en el móvil", entries)) - ownList;
        const double textMb = static_cast<double>(text.size()) / (1024 * 1024);
        RecordProperty(
            name.toStdString(),
            qPrintable(rt::format("{} MB for {} MB of text", rt::toFixed(cost, 1), rt::toFixed(textMb, 1))));
        EXPECT_LT(cost, times * instrumentation * textMb);
    }
}

} // namespace
} // namespace test
