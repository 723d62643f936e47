// Many runs of the real app on one data folder, each ended at a random moment, most by SIGKILL: every journal
// that a run left to be reported must reach the web service.
//
// QUENFIELD_SOAK_RUNS (24 by default) and QUENFIELD_SOAK_SECONDS (120) bound the soak, whichever ends it
// first; QUENFIELD_SOAK_SEED (1) picks the moments. The figures are printed at the end.

#include "tests/e2e/RealApp.h"
#include "tests/e2e/Tripwire.h"
#include "tests/support/Testing.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QRegularExpression>
#include <QThread>

#include <iostream>
#include <optional>
#include <random>

namespace test {
namespace {

using namespace std::chrono_literals;

int setting(const char* name, int usual) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok ? value : usual;
}

/// The end of a journal, which the report of it must end with.
constexpr qsizetype END = 1500;
/// The journals that the app keeps at most.
constexpr int BOUND = 3;

/// A journal that the next start must report.
struct Owed {
    QString reason;
    QString end;
};

/// As the app tells a journal whose own report arrived, from its stamped lines.
bool sentItsOwn(const QString& journal) {
    static const QRegularExpression stamp(R"(^\+\d+\.\ds \d\d:\d\d:\d\d (ERROR )?)");
    const QStringList lines = journal.split('\n');
    bool own = false;
    for (const QString& line : lines.last(std::min<qsizetype>(lines.size(), 300))) {
        const QRegularExpressionMatch stamped = stamp.match(line);
        if (!stamped.hasMatch())
            continue;
        const QString text = line.sliced(stamped.capturedEnd());
        if (text.startsWith("enviando el diagnóstico ("))
            own = !text.contains("(sesion-anterior") && !text.contains("(cierre-inesperado");
        else if (own && text.startsWith("diagnóstico enviado"))
            return true;
    }
    return false;
}

enum class Ending { StartUp, StartScreen, FirstSecondOfPlay, Playing, Quit, WhileSending, Sender };

class KillSoak : public ::testing::Test {
protected:
    /// The moments that each run may end at, with their weights; a run whose end would leave more journals
    /// owed than the app keeps lives until it has sent them.
    Ending pick() {
        if (pending().size() >= BOUND)
            return Ending::Sender;
        static const std::vector<std::pair<Ending, int>> weights{
            {Ending::StartUp, 14}, {Ending::StartScreen, 18}, {Ending::FirstSecondOfPlay, 16},
            {Ending::Playing, 30}, {Ending::Quit, 8},         {Ending::WhileSending, 14}};
        int roll = between(0, 99);
        for (const auto& [ending, weight] : weights) {
            if ((roll -= weight) < 0)
                return ending;
        }
        return Ending::Playing;
    }

    /// Ends one run as picked, and notes what it leaves owed.
    void run(Ending ending) {
        const bool afterKill = lastWasKill_;
        QElapsedTimer sinceStart;
        if (ending == Ending::StartUp) {
            app.launch();
            sinceStart.start();
            const int wait = between(0, 1500);
            if (between(0, 1)) {
                sleep(wait);
                killAt(sinceStart, afterKill);
            } else {
                sleep(wait);
                tripwire(Tripwire::Change::FileMovedIn, sinceStart, afterKill);
            }
        } else {
            ASSERT_NO_FATAL_FAILURE(app.start());
            sinceStart.start();
            switch (ending) {
            case Ending::StartScreen:
                sleep(between(0, 3000) - sinceStart.elapsed());
                killAt(sinceStart, afterKill);
                break;
            case Ending::FirstSecondOfPlay:
                app.play();
                sleep(between(0, 1000));
                killAt(sinceStart, afterKill);
                break;
            case Ending::Playing:
                app.play();
                sleep(between(1000, 10'000));
                killAt(sinceStart, afterKill);
                break;
            case Ending::Quit:
                app.play();
                sleep(between(0, 8000));
                app.quit();
                lastWasKill_ = false;
                break;
            case Ending::WhileSending:
                if (between(0, 1))
                    app.play();
                sleep(between(2500, 4500) - sinceStart.elapsed());
                tripwire(Tripwire::Change::FileMovedInOrDeleted, sinceStart, afterKill);
                break;
            default:
                if (between(0, 1))
                    app.play();
                sleep(between(6000, 9000));
                killAt(sinceStart, afterKill);
            }
        }
        ++runs_;
        note();
    }

    /// The run's end leaves its journal owed when the next start is to report it.
    void note() {
        const QString state = app.privateFile("estado.txt").simplified();
        const QString journal = app.privateFile("diag_actual.txt");
        const bool loading = state == "cargando" || state == "cargando-copia";
        if (journal.isEmpty() || !(loading || state == "ok") || (loading && sentItsOwn(journal)))
            return;
        const Owed owed{loading ? "sesion-anterior" : "cierre-inesperado", journal.right(END)};
        // A start that was killed before it emptied the journal file left it as it found it.
        if (!owed_.empty() && owed_.back().reason == owed.reason && owed_.back().end == owed.end)
            return;
        owed_.push_back(owed);
    }

    std::vector<QJsonValue> reports() {
        const QJsonArray all = app.server.status()["reports"].toArray();
        return {all.begin(), all.end()};
    }

    /// How many reports of the journal arrived.
    static int received(const Owed& owed, const std::vector<QJsonValue>& reports) {
        return static_cast<int>(std::ranges::count_if(reports, [&](const QJsonValue& report) {
            return report["reason"].toString() == owed.reason && report["text"].toString().endsWith(owed.end);
        }));
    }

    std::vector<Owed> pending() {
        const auto all = reports();
        std::vector<Owed> left;
        std::ranges::copy_if(owed_, std::back_inserter(left),
                             [&](const Owed& owed) { return received(owed, all) == 0; });
        return left;
    }

    int between(int low, int high) { return std::uniform_int_distribution(low, high)(random_); }

    RealApp app{{"--delay", "100", "--report-limit", "1000000"}};
    int runs_ = 0;
    int kills_ = 0;
    int quickKillsAfterKill_ = 0;
    std::vector<Owed> owed_;

private:
    static void sleep(qint64 milliseconds) {
        if (milliseconds > 0)
            QThread::msleep(milliseconds);
    }

    void killAt(const QElapsedTimer& sinceStart, bool afterKill) {
        const qint64 alive = sinceStart.elapsed();
        app.kill();
        counted(alive, afterKill);
    }

    /// Kills at the next such change of the data folder, or within four seconds.
    void tripwire(Tripwire::Change change, const QElapsedTimer& sinceStart, bool afterKill) {
        {
            const Tripwire wire(app.processId(), app.dataFolder(), change);
            std::ignore = app.waitUntil([] { return false; }, 4s);
        }
        const qint64 alive = sinceStart.elapsed();
        app.kill();
        counted(alive, afterKill);
    }

    void counted(qint64 alive, bool afterKill) {
        ++kills_;
        quickKillsAfterKill_ += afterKill && alive < 3000;
        lastWasKill_ = true;
    }

    std::mt19937 random_{static_cast<std::mt19937::result_type>(setting("QUENFIELD_SOAK_SEED", 1))};
    bool lastWasKill_ = false;
};

TEST_F(KillSoak, EveryOwedJournalReachesTheWebService) {
    const int most = setting("QUENFIELD_SOAK_RUNS", 24);
    const qint64 budget = setting("QUENFIELD_SOAK_SECONDS", 120) * 1000LL;
    QElapsedTimer soak;
    soak.start();

    // The first run signs in, so that the others find the session remembered.
    ASSERT_NO_FATAL_FAILURE(app.start());
    ASSERT_NO_FATAL_FAILURE(app.signIn());
    ASSERT_TRUE(app.waitUntil([&] { return app.privateFile("estado.txt") == "ok"; }));
    QThread::msleep(between(0, 3000));
    app.kill();
    ++runs_;
    ++kills_;
    note();
    while (runs_ < most && soak.elapsed() < budget)
        ASSERT_NO_FATAL_FAILURE(run(pick()));

    // A last run lives until everything owed has arrived.
    ASSERT_NO_FATAL_FAILURE(app.start());
    std::ignore = app.waitUntil([&] { return pending().empty(); }, 60s);
    app.quit();

    const auto all = reports();
    int repeated = 0;
    int lost = 0;
    for (const Owed& owed : owed_) {
        const int copies = received(owed, all);
        repeated += std::max(0, copies - 1);
        lost += copies == 0;
    }
    const QString figures =
        rt::format("{} runs, {} killed ({} within 3 s of a start that followed a kill); {} journals owed, {} "
                   "received, {} "
                   "reports repeated, {} lost; {} reports in all, in {} s",
                   runs_ + 1, kills_, quickKillsAfterKill_, owed_.size(),
                   static_cast<int>(owed_.size()) - lost, repeated, lost, all.size(), soak.elapsed() / 1000);
    std::cout << "Kill soak: " << figures.toStdString() << std::endl;
    RecordProperty("figures", figures.toStdString());
    EXPECT_EQ(lost, 0);
    EXPECT_GT(owed_.size(), 0u);
}

} // namespace
} // namespace test
