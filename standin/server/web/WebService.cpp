/*
 * Answers the launcher's HTTP requests by method and path, and returns nothing for those outside
 * its paths. Form posts first pass a check of the app key; sign-in and reports are then handled
 * without a session, and the other calls need a token with an owner. The settings are read at each
 * request, so a change to them counts from the next one.
 */
#include "standin/server/web/WebService.h"

#include "BuildSettings.h"
#include "standin/protocol/GameMessage.h"
#include "standin/server/core/Bytes.h"
#include "standin/server/game/GameConfig.h"

#include <QVersionNumber>

namespace standin {
namespace {

constexpr int PREDOWNLOAD_ON_WIFI = 1;
constexpr int PREDOWNLOAD_MEGABYTES = 300;

Response refusal(int status, const QString& error) {
    return Response::json({{"ok", false}, {"error", error}}, status);
}

Response accepted() {
    return Response::json({{"ok", true}});
}

// Works on its own copy of the object. A member is replaced whole, not merged: changing "descarga"
// to {"modo": 2} drops "maxMB" as well, and {"mb": null} removes "mb".
QJsonObject changed(QJsonObject object, const QJsonObject& changes) {
    for (const QString& name : changes.keys()) {
        if (changes[name].isNull())
            object.remove(name);
        else
            object[name] = changes[name];
    }
    return object;
}

} // namespace

// Keeps references to all four arguments, so they must outlive the service.
WebService::WebService(const Addresses& addresses, Accounts& accounts, const Resources& resources,
                       Reports& reports)
    : addresses_(addresses), accounts_(accounts), resources_(resources), reports_(reports) {}

std::optional<Response> WebService::answer(const Request& request) {
    if (request.is("GET", "/"))
        return Response::text("Quenfield's stand-in server. It has its demo accounts only.");
    if (request.is("GET", "/descargas/android.json"))
        return Response::json(manifest());
    if (request.is("GET", "/api/app/ping"))
        return accepted();
    // From here each POST below this prefix gets an answer, if only a refusal or a 404.
    if (request.method == "POST" && request.path.startsWith("/api/app/"))
        return answerForm(request);
    return std::nullopt;
}

Response WebService::answerForm(const Request& request) {
    if (request.header("X-Quenfield-Clave") != build::CLAVE_APP)
        return refusal(status::FORBIDDEN, "App no reconocida.");
    // These two come before the session check: the first is what opens a session, and a report can
    // be sent without one.
    if (request.is("POST", "/api/app/entrar"))
        return signIn(request);
    if (request.is("POST", "/api/app/diagnostico"))
        return storeReport(request);

    // An unknown path is also checked for a session first, so without one it gets 401 and not 404.
    const QString token = request.header("X-Nox-Sesion");
    const Account* account = sessions_.owner(token);
    if (!account)
        return refusal(status::UNAUTHORIZED, "La sesión ya no vale. Inicia sesión otra vez.");
    if (request.is("POST", "/api/app/ticket"))
        return grantTicket(request, *account);
    if (request.is("POST", "/api/app/cache"))
        return resourceList(request);
    if (request.is("POST", "/api/app/pantalla"))
        return accepted();
    if (request.is("POST", "/api/app/salir")) {
        // The next request with this token gets 401, since owner() no longer finds an account for
        // it.
        sessions_.close(token);
        return accepted();
    }
    return Response::notFound();
}

Response WebService::signIn(const Request& request) {
    const Account* account = accounts_.named(request.field("usuario"));
    // An unknown user and a wrong password get the same reply.
    if (!account || account->password != request.field("clave"))
        return refusal(status::UNAUTHORIZED, "Usuario o contraseña incorrectos.");
    return Response::json({{"ok", true},
                           {"token", sessions_.open(*account)},
                           {"usuario", account->user},
                           {"nombre", account->displayName}});
}

Response WebService::grantTicket(const Request& request, const Account& account) const {
    // The minimum comes from the manifest after the settings are applied, so a test can raise it
    // there. Versions compare number by number: 1.0.9 is older than 1.0.18, although it sorts
    // after it as text. A missing "v" counts as older than 1.0.0 and is refused.
    const auto lowest = QVersionNumber::fromString(manifest()["minima"].toString());
    if (QVersionNumber::fromString(request.field("v")) < lowest)
        return refusal(status::UPGRADE_REQUIRED, "Esta versión de la app es demasiado antigua.");
    return Response::json(ticket(account));
}

QJsonObject WebService::ticket(const Account& account) const {
    QJsonObject ticket{
        {"ok", true},
        {"user", account.user},
        {"key", account.loginKey},
        {"site", SITES.front()},
        {"config", addresses_.web + paths::CONFIG},
        {"socket", QJsonObject{{"host", addresses_.host()}, {"port", addresses_.gamePort}}},
        {"descarga", QJsonObject{{"modo", PREDOWNLOAD_ON_WIFI}, {"maxMB", PREDOWNLOAD_MEGABYTES}}},
        {"loading", paths::LOADER_MOVIE},
        {"eco", GameMessage::Echo},
    };
    // Without a loader movie the hash is left out of the ticket.
    if (const auto movie = resources_.file(Resources::LOADER_MOVIE))
        ticket["loadingHash"] = md5(*movie);
    // Applied last, so that a test's changes also win over the computed hash.
    return changed(ticket, settings_.ticket);
}

QJsonObject WebService::manifest() const {
    return changed({{"ok", true},
                    {"version", "1.0.18"},
                    {"minima", "1.0.0"},
                    {"apk", "/descargas/quenfield.apk"},
                    {"mb", 24}},
                   settings_.manifest);
}

Response WebService::storeReport(const Request& request) {
    // Checked before storing: with a limit of 50 the fiftieth report is kept and the next refused.
    // Reports from the policy port are in the same store and count as well.
    if (reports_.all().size() >= settings_.reportLimit)
        return refusal(status::TOO_MANY_REQUESTS, "Ya has enviado demasiados diagnósticos.");
    const QString name = reports_.store(
        {Report::Channel::Web, request.field("motivo"), request.field("usuario"), request.field("texto")});
    return Response::json({{"ok", true}, {"archivo", name}});
}

Response WebService::resourceList(const Request& request) const {
    // Being switched off outranks a preset list, which in turn is sent whatever version the
    // launcher says it has. Only the real list is compared with "tengo", and it is built from the
    // files at each such request, even when the answer is just "IGUAL".
    if (!settings_.cacheOn)
        return Response::bytes("APAGADA");
    if (settings_.cacheList)
        return Response::bytes(*settings_.cacheList);
    const Resources::List list = resources_.resourceList();
    return Response::bytes(request.field("tengo") == list.version ? "IGUAL" : list.bytes);
}

} // namespace standin
