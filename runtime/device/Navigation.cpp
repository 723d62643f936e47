#include "runtime/device/Navigation.h"

#include "runtime/core/Error.h"
#include "runtime/device/Device.h"

#include <QUrl>

namespace rt {

void navigateTo(const Object& caller, const QString& address, const QString& window) {
    const QString scheme = QUrl(address).scheme();
    if (scheme != "http" && scheme != "https" && scheme != "mailto")
        throw Error("SecurityError", errors::badArgument, "Only web and mail addresses can be opened.");
    deviceOf(caller).shell().open(address, window);
}

} // namespace rt
