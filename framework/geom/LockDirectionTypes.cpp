/*
 * Publishes the layout codes to the runtime by registering the struct under its qualified name,
 * with one named constant for each code. The registration initialises a namespace-level constant,
 * so it runs during static initialisation and no function has to be called for it.
 */
#include "framework/geom/LockDirectionTypes.h"

#include "framework/CodeUnit.h"
#include "runtime/core/DefineClass.h"

namespace framework {

namespace {
// Each entry pairs a published name with a number taken from the header. A changed number
// therefore carries over by itself, while a new code needs its own entry here. The strings are
// independent of the C++ identifiers, so renaming a member leaves the published name as it was.
const auto registration = rt::defineClass<LockDirectionTypes>(codeUnit, "com.fennick.geom.LockDirectionTypes")
                              .constant("UNLOCK_OUTSIDE", LockDirectionTypes::UNLOCK_OUTSIDE)
                              .constant("UNLOCK", LockDirectionTypes::UNLOCK)
                              .constant("LOCK_T", LockDirectionTypes::LOCK_T)
                              .constant("LOCK_L", LockDirectionTypes::LOCK_L)
                              .constant("LOCK_R", LockDirectionTypes::LOCK_R)
                              .constant("LOCK_B", LockDirectionTypes::LOCK_B)
                              .constant("LOCK_TL", LockDirectionTypes::LOCK_TL)
                              .constant("LOCK_TR", LockDirectionTypes::LOCK_TR)
                              .constant("NO_SCALE_T", LockDirectionTypes::NO_SCALE_T)
                              .constant("NO_SCALE_B", LockDirectionTypes::NO_SCALE_B)
                              .constant("NO_SCALE_L", LockDirectionTypes::NO_SCALE_L)
                              .constant("NO_SCALE_R", LockDirectionTypes::NO_SCALE_R)
                              .constant("NO_SCALE_TL", LockDirectionTypes::NO_SCALE_TL)
                              .constant("NO_SCALE_TR", LockDirectionTypes::NO_SCALE_TR)
                              .constant("NO_SCALE_BL", LockDirectionTypes::NO_SCALE_BL)
                              .constant("NO_SCALE_BR", LockDirectionTypes::NO_SCALE_BR)
                              .constant("NO_SCALE_C", LockDirectionTypes::NO_SCALE_C)
                              .constant("LOCK_OUTER_DOWN", LockDirectionTypes::LOCK_OUTER_DOWN);
} // namespace

} // namespace framework
