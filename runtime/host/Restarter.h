#pragma once

#include "runtime/device/NativeExtension.h"

#include <QString>

#include <functional>

namespace rt {

/// The restart extension: "disponible" tells whether the app can restart, and "reiniciar" replaces the
/// process with a new run of the same program, so it returns only when that failed.
class Restarter final : public NativeExtension {
public:
    static constexpr const char* identifier = "com.quenfield.reinicio";

    Restarter();

    /// What must be done before the process ends.
    void setPreparation(std::function<void()> prepare) { prepare_ = std::move(prepare); }
    Value call(const QString& function) override;

private:
    QByteArray program_;
    std::function<void()> prepare_ = [] {};
};

} // namespace rt
