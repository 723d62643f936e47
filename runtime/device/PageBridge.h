#pragma once

#include "runtime/core/Callback.h"

#include <QHash>

namespace rt {

/// Calls to and from the web page that hosts the app. A service. Without a page nothing happens.
class PageBridge final : public Object {
public:
    bool isAvailable() const;

    /// `function` is the name of a page function, or the text of one. Null when the page lacks it or it
    /// fails.
    Value callPage(const QString& function, const Arguments& arguments = {});
    void sendCommand(const QString& name, const QString& argument);
    /// Replaces an earlier callback of that name.
    void addCallback(const QString& name, Callback<void()> callback);

    /// For the page: runs the callback of that name. False when there is none.
    bool answer(const QString& name);

private:
    void sever() override { callbacks_.clear(); }
    void forgetClosedDomains() override;

    QHash<QString, Callback<void()>> callbacks_;
};

} // namespace rt
