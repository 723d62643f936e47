#pragma once

#include "runtime/core/Dictionary.h"

namespace framework {

/// The display parameters of the avatar resources, for the game client.
class LoaderHeaderList final : public rt::Object {
public:
    /// From a resource's address, in normal form, to the Dictionary of its header.
    rt::Ref<rt::Dictionary> avatarShowNamePos = rt::Dictionary::create();
};

} // namespace framework
