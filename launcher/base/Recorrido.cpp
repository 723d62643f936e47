/*
 * Collects a class's instances by walking the display tree depth first from the stage, down to a
 * given level.
 */
#include "launcher/base/Recorrido.h"

#include "runtime/core/Class.h"
#include "runtime/display/Stage.h"

namespace launcher {

std::vector<Ref<rt::DisplayObject>> instanciasEnPantalla(const rt::Class& clase, const Capas& capas,
                                                         int ultimoNivel) {
    std::vector<Ref<rt::DisplayObject>> halladas;
    const auto buscar = [&](const auto& seguir, const rt::DisplayObject& padre, int nivel) -> void {
        for (const Ref<rt::DisplayObject>& hijo : padre.childSpan()) {
            // Tested before esMia, so a launcher layer that is itself an instance is still
            // returned.
            if (clase.isInstance(hijo))
                halladas.push_back(hijo);
            else if (nivel < ultimoNivel && !capas.esMia(*hijo))
                seguir(seguir, *hijo, nivel + 1);
        }
    };
    buscar(buscar, capas.service<rt::Stage>(), 0);
    return halladas;
}

} // namespace launcher
