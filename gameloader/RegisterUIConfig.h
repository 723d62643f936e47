#pragma once

#include "runtime/codec/Xml.h"

namespace gameloader {

/// The style sheet of character creation. It is built in, because the UI archive arrives only later.
class RegisterUIConfig final : public rt::Object {
public:
    RegisterUIConfig() = delete;

    /// A new copy each time.
    static rt::Ref<rt::Xml> getXML();
};

} // namespace gameloader
