#pragma once

#include "launcher/base/Funcion.h"

namespace rt {
struct Context3DReport;
}

namespace launcher {

/// Journals whether the device gives a 3D context.
class Sonda3D final : public Funcion {
public:
    void probar3D();

private:
    void alResponder(const rt::Context3DReport& informe);

    rt::Task plazo_;
};

} // namespace launcher
