/*
 * Gathers the desktop's implementations of the device interfaces as members and hands out
 * references to them. The window facilities serve as screen, pointer and text input, and the Linux
 * system as both system and memory, so those interfaces share one object. The window comes from
 * outside and is kept by reference, so it must outlive the device.
 */
#pragma once

#include "runtime/device/Device.h"
#include "runtime/host/DesktopLifecycle.h"
#include "runtime/host/DesktopShell.h"
#include "runtime/host/LinuxSystem.h"
#include "runtime/host/Restarter.h"
#include "runtime/host/Window.h"
#include "runtime/host/WindowFacilities.h"

namespace rt {

/// A Linux desktop. No page hosts the app there.
class DesktopDevice final : public Device {
public:
    explicit DesktopDevice(Window& window) : windowFacilities_(window), shell_(window) {}

    Screen& screen() override { return windowFacilities_; }
    System& system() override { return system_; }
    Memory& memory() override { return system_; }
    Audio& audio() override { return audio_; }
    Shell& shell() override { return shell_; }
    Lifecycle& lifecycle() override { return lifecycle_; }
    Pointer& pointer() override { return windowFacilities_; }
    TextInput& textInput() override { return windowFacilities_; }
    HostPage* page() override { return nullptr; }
    // Any other identifier gets null. The pointer leads to a member, so the caller must not delete
    // it.
    NativeExtension* extension(const QString& identifier) override {
        return identifier == Restarter::identifier ? &restarter_ : nullptr;
    }

    // The same object that extension() gives, but as its own type, so that the host can reach
    // setPreparation().
    Restarter& restarter() { return restarter_; }

private:
    /// Movies hold no sounds, so the mixer has only its volume to remember.
    class SilentMixer final : public Audio {
    public:
        double volume() const override { return volume_; }
        void setVolume(double volume) override { volume_ = volume; }
        void stopAll() override {}

    private:
        double volume_ = 1;
    };

    WindowFacilities windowFacilities_;
    LinuxSystem system_;
    SilentMixer audio_;
    DesktopShell shell_;
    DesktopLifecycle lifecycle_;
    Restarter restarter_;
};

} // namespace rt
