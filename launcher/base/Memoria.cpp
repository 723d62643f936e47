/*
 * Words byte counts in units of 1024 * 1024 with one decimal, and joins three device figures into
 * one line.
 */
#include "launcher/base/Memoria.h"

#include "runtime/core/Runtime.h"
#include "runtime/device/Device.h"

namespace launcher {

QString mb(double bytes) {
    // 1572864 bytes give "1.5 MB".
    return rt::toFixed(bytes / MEGA, 1) + " MB";
}

QString resumenMemoria(const rt::Runtime& runtime) {
    const rt::MemoryFigures cifras = runtime.platform().device.memory().figures();
    return rt::format("total {} · privada {} · libre {}", mb(cifras.total), mb(cifras.privateBytes),
                      mb(cifras.free));
}

} // namespace launcher
