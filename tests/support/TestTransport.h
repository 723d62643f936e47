#pragma once

#include "runtime/net/Transport.h"

namespace test {

class TestTransport final : public rt::Transport {};

} // namespace test
