#include "tests/support/Rig.h"

#include <cstdio>
#include <cstdlib>

namespace test {

// A fault that the rig finds is a finding like any crash, so it ends the run and keeps the input.
void rigFailure(const std::string& message) {
    std::fprintf(stderr, "==rig== %s\n", message.c_str());
    std::abort();
}

} // namespace test
