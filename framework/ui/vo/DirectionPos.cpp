/*
 * Registers DirectionPos under its qualified name with a constructor and three fields, so that
 * code working by name can create one and reach its offsets and direction.
 */
#include "framework/ui/vo/DirectionPos.h"

#include "framework/CodeUnit.h"
#include "runtime/core/DefineClass.h"

namespace framework {

namespace {
const auto registration = rt::defineClass<DirectionPos>(codeUnit, "com.fennick.ui.vo.DirectionPos")
                              .constructor()
                              .field("offsetX", &DirectionPos::offsetX)
                              .field("offsetY", &DirectionPos::offsetY)
                              .field("direction", &DirectionPos::direction);
}

} // namespace framework
