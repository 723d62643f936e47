/*
 * Publishes the eight direction constants by name, so that code looking them up through the
 * runtime gets the same numbers as C++ code using Directions. A constant added to the struct is
 * reachable by name only once it has a line in this chain.
 */
#include "framework/utils/Directions.h"

#include "framework/CodeUnit.h"
#include "runtime/core/DefineClass.h"

namespace framework {

namespace {
const auto registration = rt::defineClass<Directions>(codeUnit, "com.fennick.utils.Directions")
                              .constant("DIRECTION_T", Directions::DIRECTION_T)
                              .constant("DIRECTION_L", Directions::DIRECTION_L)
                              .constant("DIRECTION_R", Directions::DIRECTION_R)
                              .constant("DIRECTION_B", Directions::DIRECTION_B)
                              .constant("DIRECTION_TL", Directions::DIRECTION_TL)
                              .constant("DIRECTION_TR", Directions::DIRECTION_TR)
                              .constant("DIRECTION_BL", Directions::DIRECTION_BL)
                              .constant("DIRECTION_BR", Directions::DIRECTION_BR);
} // namespace

} // namespace framework
