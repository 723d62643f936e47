/*
 * Builds an interface layer out of four child layers, one for each side, and stores them in an
 * array indexed by the side constants, which both the public lookup and the base class's
 * containerFor read.
 */
#include "framework/ui/core/UISpriteLayer.h"

#include "framework/CodeUnit.h"
#include "runtime/core/DefineClass.h"

namespace framework {

namespace {
const auto registration =
    rt::defineClass<UISpriteLayer, SpriteLayer>(codeUnit, "com.fennick.ui.core.UISpriteLayer")
        .constructor()
        .constant("UP_CONTAINER", UISpriteLayer::UP_CONTAINER)
        .constant("RIGHT_CONTAINER", UISpriteLayer::RIGHT_CONTAINER)
        .constant("DOWN_CONTAINER", UISpriteLayer::DOWN_CONTAINER)
        .constant("LEFT_CONTAINER", UISpriteLayer::LEFT_CONTAINER)
        .method("getContainerByType", &UISpriteLayer::getContainerByType);
}

void UISpriteLayer::construct() {
    SpriteLayer::construct();
    // The list sets the order of creation and the constant picks the array slot, so the two orders
    // may differ.
    for (const int side : {DOWN_CONTAINER, RIGHT_CONTAINER, UP_CONTAINER, LEFT_CONTAINER})
        containers_[side] = addNew<SpriteLayer>();
}

// Codes such as -1 and 4 give an empty reference instead of reading past the array.
rt::Ref<SpriteLayer> UISpriteLayer::getContainerByType(int type) const {
    return type >= 0 && type < std::ssize(containers_) ? containers_[type] : nullptr;
}

} // namespace framework
