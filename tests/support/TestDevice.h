#pragma once

#include "runtime/device/Device.h"

namespace test {

class TestDevice final : public rt::Device {};

} // namespace test
