#include "fuzz/support/Fuzzing.h"

#include "runtime/codec/Xml.h"
#include "runtime/core/Error.h"

// An XML document as the runtime parses it, then every element's attributes and its markup again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto root = rt::Xml::parseUtf8(fuzz::bytes(data, size));
        for (const auto& element : root->descendants()) {
            for (const auto& attribute : element->attributes())
                std::ignore = element->attribute(attribute.name);
        }
        std::ignore = root->toString();
    } catch (const rt::Error&) {
    }
    return 0;
}
