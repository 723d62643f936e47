/*
 * Holds the parts of the conversions that need no template.
 */
#include "runtime/core/Convert.h"

namespace rt {

void throwWrongType(const Value& value, const char* wanted) {
    throw Error("TypeError", errors::wrongType, format("This {} is not {}.", value.typeName(), wanted));
}

const Value& detail::argumentAt(const Arguments& arguments, std::size_t index) {
    // Static, so that the reference returned for a missing argument stays valid.
    static const Value missing;
    return index < arguments.size() ? arguments[index] : missing;
}

} // namespace rt
