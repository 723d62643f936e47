#pragma once

#include "launcher/base/Capas.h"

#include <vector>

namespace rt {
class Class;
}

namespace launcher {

/// The instances of a class on the stage, in drawing order. The stage's children are level 0. The search
/// enters neither the launcher's layers nor what it has found.
std::vector<Ref<rt::DisplayObject>> instanciasEnPantalla(const rt::Class& clase, const Capas& capas,
                                                         int ultimoNivel);

} // namespace launcher
