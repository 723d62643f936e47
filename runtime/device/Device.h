#pragma once

#include "runtime/device/Audio.h"
#include "runtime/device/HostPage.h"
#include "runtime/device/InputDevices.h"
#include "runtime/device/Lifecycle.h"
#include "runtime/device/Memory.h"
#include "runtime/device/NativeExtension.h"
#include "runtime/device/Screen.h"
#include "runtime/device/Shell.h"
#include "runtime/device/System.h"

namespace rt {

class Object;

/// The machine under the runtime, as a set of small facilities. One that the machine lacks reports itself
/// absent, and one that fails throws an Error.
///
/// Plain questions and commands go straight to a facility: `deviceOf(*this).memory().figures()`. Whatever
/// involves events or callbacks goes through a service: Application, SaveDialog, PageBridge, Layers3D.
class Device {
public:
    virtual ~Device() = default;

    virtual Screen& screen() = 0;
    virtual System& system() = 0;
    virtual Memory& memory() = 0;
    virtual Audio& audio() = 0;
    virtual Shell& shell() = 0;
    virtual Lifecycle& lifecycle() = 0;
    virtual Pointer& pointer() = 0;
    virtual TextInput& textInput() = 0;
    /// Null when no web page hosts the app.
    virtual HostPage* page() = 0;
    /// Null when no extension has that identifier.
    virtual NativeExtension* extension(const QString& identifier) = 0;
};

Device& deviceOf(const Object& object);

} // namespace rt
