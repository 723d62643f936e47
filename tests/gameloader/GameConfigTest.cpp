/*
 * Checks which addresses the conversion to HTTPS rewrites and which it leaves alone, the root
 * element's own among them.
 */
#include "gameloader/GameConfig.h"

#include "tests/support/Testing.h"

namespace gameloader {
namespace {

TEST(GameConfigTest, SecuresTheAddressesBelowTheRoot) {
    const rt::Ref<rt::Xml> root = rt::Xml::parse(R"(
        <root value="http://own:8080/">
          <a value="http://a:8080/http:8080" other="http://b/"><b><c root="http://c/" source="HTTP://d/"/></b></a>
          <secure value="https://e:8080/"/>
        </root>)");

    configConvertToHTTPS(*root);

    EXPECT_EQ(root->attribute("value"), "http://own:8080/");
    // Only the leading scheme and the port after the host change; the same text later in the path
    // stays.
    EXPECT_EQ(configValue(root, "a"), "https://a/http:8080");
    EXPECT_EQ(root->child("a")->attribute("other"), "http://b/");
    EXPECT_EQ(root->descendant("c")->attribute("root"), "https://c/");
    EXPECT_EQ(root->descendant("c")->attribute("source"), "HTTP://d/");
    // An address that is already https still loses its port.
    EXPECT_EQ(configValue(root, "secure"), "https://e/");
}

} // namespace
} // namespace gameloader
