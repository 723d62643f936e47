/*
 * Turns the events of a loader or socket into one short line that a test can compare.
 */
#pragma once

#include "runtime/core/EventDispatcher.h"
#include "runtime/net/NetEvents.h"
#include "tests/support/Testing.h"

namespace test {

/// Notes how a loader or a socket fares, leaving out progress: "200 complete", "connect #2031".
class NetLog {
public:
    NetLog(Rig& rig, rt::EventDispatcher& source) {
        for (const char* type :
             {rt::HttpStatusEvent::HTTP_STATUS, rt::Event::COMPLETE, rt::Event::CONNECT, rt::Event::CLOSE,
              rt::IOErrorEvent::IO_ERROR, rt::SecurityErrorEvent::SECURITY_ERROR})
            source.addEventListener(type, {rig.observer(), [this](rt::Event& event) { note(event); }});
    }

    // Taking empties the list, so that the next call shows only later events. The last error text
    // stays.
    QString take() { return std::exchange(events_, {}).join(' '); }
    const QString& lastError() const { return lastError_; }

private:
    void note(const rt::Event& event) {
        if (const auto* status = dynamic_cast<const rt::HttpStatusEvent*>(&event)) {
            events_ << QString::number(status->status());
        } else if (const auto* error = dynamic_cast<const rt::ErrorEvent*>(&event)) {
            events_ << rt::format("#{}", error->number());
            lastError_ = error->text();
        } else {
            events_ << event.type();
        }
    }

    QStringList events_;
    QString lastError_;
};

} // namespace test
