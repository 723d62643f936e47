#include "fuzz/support/Fuzzing.h"

#include "gameloader/utils/CrytoUtils.h"
#include "runtime/codec/Xml.h"
#include "runtime/core/Error.h"

// The RSAKey element of a site in the game's configuration, as the loader reads it: its two attributes in
// Base64 make the key, which then encrypts a login as the sign-in does.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto key = rt::Xml::parseUtf8(fuzz::bytes(data, size));
        const auto rsa = gameloader::CrytoUtils::generateRsaKey(key->attribute("PublicKeyModulus"),
                                                                key->attribute("publicExponent"));
        std::ignore = gameloader::CrytoUtils::rsaEncry4(*rsa, "ana:demo1234:0123456789");
    } catch (const rt::Error&) {
    }
    return 0;
}
