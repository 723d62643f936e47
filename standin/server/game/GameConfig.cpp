/*
 * Builds the loader's nested XML configuration from the server's base address and the login
 * cipher's public key. Shared settings come first, then one NODE for each entry of SITES, and the
 * nodes differ only in their site id.
 */
#include "standin/server/game/GameConfig.h"

#include "standin/server/core/Http.h"
#include "standin/server/resources/Texts.h"

namespace standin {
namespace {

QString setting(const QString& name, const QString& value) {
    return xmlElement(name, {{"value", value}});
}

// The key's two numbers travel as Base64 of their big-endian bytes. They must come from the cipher
// that later decrypts the login, or it could not be read.
QString siteSettings(const Addresses& addresses, const LoginCipher& cipher) {
    return setting("CLIENT_LOGIN_NAME", "Quenfield") + setting("SITE", addresses.web + "/") +
           setting("STEAMSITE", addresses.web + "/#/steam") +
           xmlElement("RSAKey", {{"PublicKeyModulus", cipher.modulus().toBase64()},
                                 {"publicExponent", cipher.exponent().toBase64()}}) +
           xmlElement("SWITCHS", {{"FILTER_TRIM", "true"}});
}

} // namespace

QString gameConfig(const Addresses& addresses, const LoginCipher& cipher) {
    QString config = setting("REQUEST_PATH", addresses.web + paths::REQUESTS);
    config += setting("TEMPLATE_PATH", addresses.web + paths::TEMPLATES);
    config += setting("ResourcePath", addresses.web + paths::RESOURCES);
    config += setting("Backup_ResourcePath", addresses.web + paths::RESOURCES);
    config += setting("LANGUAGE", LANGUAGE);
    config += setting("VERSION", "1");
    config += xmlElement("SocktPath", {{"value", ""}, {"SocketPort", ""}});
    config += xmlElement("update", {}, xmlElement("version", {{"from", "0"}, {"to", "1"}}));
    for (const char* site : SITES)
        config += xmlElement("NODE", {{"site", site}}, siteSettings(addresses, cipher));
    // The collected text is markup already, so it goes in as content, which is not escaped again.
    return xmlElement("root", {}, xmlElement("config", {}, config));
}

} // namespace standin
