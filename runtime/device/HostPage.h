#pragma once

#include "runtime/core/Value.h"

namespace rt {

/// The web page that hosts the app. Movies reach it through PageBridge.
class HostPage {
public:
    virtual ~HostPage() = default;

    /// `function` is the name of a page function, or the text of one.
    virtual Value call(const QString& function, const Arguments& arguments) = 0;
    virtual void command(const QString& name, const QString& argument) = 0;
    /// From now on the page may call `PageBridge::answer` with that name.
    virtual void expose(const QString& callbackName) = 0;
};

} // namespace rt
