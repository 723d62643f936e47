/*
 * Marks the running test as failed without stopping it, so one rig can report several faults.
 */
#include "tests/support/Rig.h"

#include <gtest/gtest.h>

namespace test {

void rigFailure(const std::string& message) {
    ADD_FAILURE() << message;
}

} // namespace test
