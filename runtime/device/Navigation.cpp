/*
 * Checks an address by its kind before handing it to the system's shell. Both public functions
 * work out a verdict first and pass it to one shared function, which throws or opens.
 */
#include "runtime/device/Navigation.h"

#include "runtime/core/Error.h"
#include "runtime/device/Device.h"

#include <QUrl>
#include <QUrlQuery>

namespace rt {

namespace {

bool isWebAddress(const QUrl& url) {
    return (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

bool isPlainMailLink(const QUrl& url) {
    static const QStringList fields{"to", "cc", "subject", "body"};
    if (url.scheme() != "mailto")
        return false;
    // Names are compared decoded and in lower case, so neither "Subject" nor a percent-encoded
    // spelling escapes the comparison. A link without a query has no items and passes.
    const auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
    return std::all_of(items.begin(), items.end(),
                       [](const auto& item) { return fields.contains(item.first.toLower()); });
}

/// The one way out to the system's browser and mailer: every address is checked here.
void open(const Object& caller, const QString& address, const QString& window, bool allowed,
          const char* refusal) {
    if (!allowed)
        throw Error("SecurityError", errors::badArgument, refusal);
    deviceOf(caller).shell().open(address, window);
}

} // namespace

void navigateTo(const Object& caller, const QString& address, const QString& window) {
    open(caller, address, window, isWebAddress(QUrl(address)), "Only web addresses can be opened.");
}

void openMailLink(const Object& caller, const QString& link) {
    open(caller, link, "_blank", isPlainMailLink(QUrl(link)),
         "A mail link may name only its recipients, subject and body.");
}

} // namespace rt
