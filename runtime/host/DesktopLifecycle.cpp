/*
 * Holds one screen saver inhibition at a time over the session's message bus. Turning keep-awake
 * on stores the number that the reply brings, and turning it off hands that number back. A failure
 * on the bus is silent, so the flag tells what was asked for and not what the screen saver did.
 */
#include "runtime/host/DesktopLifecycle.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QTimer>

namespace rt {

namespace {

// Blocks for 200 milliseconds at most. The empty message makes an invalid QDBusReply, just as an
// error does.
QDBusMessage askScreenSaver(const QString& method, const QVariantList& arguments) {
    constexpr int patienceMillis = 200;
    constexpr const char* name = "org.freedesktop.ScreenSaver";
    // Without an address, connecting would start a message bus.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return {};
    QDBusMessage call = QDBusMessage::createMethodCall(name, "/org/freedesktop/ScreenSaver", name, method);
    call.setArguments(arguments);
    return QDBusConnection::sessionBus().call(call, QDBus::Block, patienceMillis);
}

} // namespace

void DesktopLifecycle::setKeepAwake(bool keepAwake) {
    // A second Inhibit would overwrite the first number, which could then never be given back.
    if (std::exchange(keepsAwake_, keepAwake) == keepAwake)
        return;
    if (keepAwake) {
        const QDBusReply<unsigned> reply =
            askScreenSaver("Inhibit", {QCoreApplication::applicationName(), "Playing"});
        if (reply.isValid())
            inhibition_ = reply.value();
    } else if (const auto inhibition = std::exchange(inhibition_, std::nullopt)) {
        askScreenSaver("UnInhibit", {*inhibition});
    }
}

void DesktopLifecycle::quit() {
    // Posted, so that it also holds when the event loop has not begun yet.
    QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(); });
}

} // namespace rt
