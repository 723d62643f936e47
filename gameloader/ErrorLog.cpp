/*
 * Sends a message to the server address named in the configuration, as one request whose answer is
 * not looked at here.
 */
#include "gameloader/ErrorLog.h"

#include "gameloader/CodeUnit.h"
#include "gameloader/GameConfig.h"
#include "runtime/core/DefineClass.h"
#include "runtime/core/Random.h"
#include "runtime/net/HttpLoader.h"

namespace gameloader {

namespace {

constexpr int reportLevel = 5000;

const auto registration =
    rt::defineClass<ErrorLog>(codeUnit, "ErrorLog").staticMethod("sendLog", &ErrorLog::sendLog);

} // namespace

// REQUEST_PATH is joined to the name with nothing between, so it must bring its own closing slash.
// Without a configuration it is empty, and only the bare name is left as the address.
void ErrorLog::sendLog(int user, const QString& msg, const rt::Ref<rt::Xml>& xml) const {
    make<rt::HttpLoader>()->load({.url = configValue(xml, "REQUEST_PATH") + "logReuest",
                                  .fields = {{"level", reportLevel},
                                             {"text", rt::format("UserId:{}  {}", user, msg)},
                                             {"ran", service<rt::Random>().next()}}});
}

} // namespace gameloader
