/*
 * Runs the runtime against a clock that moves only when a test advances it. `start` and `stop`
 * frame one run of the app, and `restart` joins two of them; the directories, device, transport
 * and collected errors belong to the rig and outlast each run. `advanceUntil` goes from one due
 * moment to the next, and `advance` is built on it.
 */
#include "tests/support/Rig.h"

#include "runtime/core/Random.h"
#include "tests/support/TestDevice.h"
#include "tests/support/TestTransport.h"

#include <QDir>

namespace test {

namespace {
class Observer final : public rt::Object {};
} // namespace

Rig::Rig(bool writesInline)
    : device_(std::make_unique<TestDevice>()), transport_(std::make_unique<TestTransport>()),
      writesInline_(writesInline) {
    QDir().mkpath(packageDirectory());
    QDir().mkpath(dataDirectory());
    start();
}

Rig::~Rig() {
    // Stops before the errors are looked at, so that those raised during the shutdown are reported
    // too.
    stop();
    for (const QString& error : uncaughtErrors_)
        rigFailure("Uncaught: " + error.toStdString());
}

void Rig::restart() {
    stop();
    clock_.restartApp();
    start();
}

void Rig::start() {
    runtime_ = std::make_unique<rt::Runtime>(
        rt::Platform{clock_, *device_, *transport_, packageDirectory(), dataDirectory(), writesInline_});
    runtime_->setUnhandledErrorReport([this](const rt::Error& error) { uncaughtErrors_ << error.what(); });
    // The same seed at each start keeps the runs repeatable.
    runtime_->service<rt::Random>().seed(1);
    domain_ = runtime_->createDomain();
    observer_ = make<Observer>();
}

void Rig::stop() {
    // The rig's own references have to go first, or the shutdown would count their objects among
    // the survivors.
    observer_ = nullptr;
    domain_ = nullptr;
    if (const QStringList survivors = runtime_->shutDown(); !survivors.isEmpty())
        rigFailure(std::to_string(survivors.size()) + " objects were never released:\n" +
                   survivors.mid(0, 20).join('\n').toStdString());
    runtime_.reset();
}

void Rig::advance(rt::Millis duration) {
    // The condition never holds, so the whole duration passes.
    std::ignore = advanceUntil([] { return false; }, duration);
}

bool Rig::advanceUntil(const std::function<bool()>& condition, rt::Millis limit) {
    const rt::Millis end = clock_.now() + limit;
    const auto moveTo = [this](rt::Millis moment) {
        // Work that is overdue has its moment in the past, and the clock must not go back for it.
        clock_.skip(std::max<rt::Millis>(0, moment - clock_.now()));
    };
    while (!condition()) {
        const auto due = runtime_->scheduler().nextDue();
        // Work due exactly at the end still runs. When nothing is left until then, the clock goes
        // to the end anyway, and the condition gets a last look.
        if (!due || *due > end) {
            moveTo(end);
            return condition();
        }
        moveTo(*due);
        // The condition is asked again after each round, so time stops at the moment that fulfils
        // it.
        runtime_->scheduler().runDue();
    }
    return true;
}

} // namespace test
