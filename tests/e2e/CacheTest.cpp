#include "runtime/codec/Compression.h"
#include "runtime/storage/FileIo.h"
#include "tests/e2e/RealApp.h"
#include "tests/support/PeakMemory.h"
#include "tests/support/Testing.h"

#include <QFile>

namespace test {
namespace {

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

} // namespace
} // namespace test
