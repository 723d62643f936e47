#include "launcher/base/ClienteWeb.h"

#include "launcher/base/Configuracion.h"
#include "launcher/base/Sesion.h"
#include "launcher/base/Textos.h"
#include "runtime/net/HttpLoader.h"

#include <QJsonDocument>

namespace launcher {

QJsonObject Respuesta::json() const {
    return QJsonDocument::fromJson(cuerpo).object();
}

QString Respuesta::errorDelServicio() const {
    const QJsonValue error = json().value("error");
    if (!error.isString() && !error.isDouble())
        return {};
    const QString palabras = comoTexto(error);
    return palabras.trimmed().isEmpty() ? QString() : palabras;
}

Ref<rt::HttpLoader> ClienteWeb::pedir(const rt::HttpRequest& peticion, AlTerminar alTerminar) {
    const auto cargador = make<rt::HttpLoader>();
    sujetar(*cargador, alTerminar);
    try {
        cargador->load(peticion);
    } catch (const rt::Error& error) {
        alTerminar({.fin = Respuesta::Fin::SinPedir, .error = error});
    }
    return cargador;
}

Ref<rt::HttpLoader> ClienteWeb::pedirBreve(rt::HttpRequest peticion, AlTerminar alTerminar) {
    peticion.maxBody = MAX_RESPUESTA;
    peticion.deadline = PLAZO_RESPUESTA;
    return pedir(peticion, std::move(alTerminar));
}

// Only the answer to the request that carried the form tells what the service made of it: a portal or a
// moved address that sends the app on without it may well answer {"ok":true}.
void ClienteWeb::api(const QString& ruta, const rt::FormFields& datos, AlTerminar alTerminar, Espera espera) {
    rt::HttpRequest peticion{.url = configuracion_->servidor() + ruta,
                             .method = rt::HttpMethod::Post,
                             .fields = {{"v", configuracion_->version()}},
                             .headers = {cabeceraApp(), {"X-Quenfield-Clave", CLAVE_APP}},
                             .maxBody = MAX_RESPUESTA,
                             .deadline = espera == Espera::Breve ? PLAZO_RESPUESTA : 0,
                             .redirectMayDropForm = false};
    for (const auto& [nombre, valor] : datos)
        peticion.fields.set(nombre, valor);
    if (sesion_->abierta())
        peticion.headers.push_back({"X-Nox-Sesion", sesion_->token()});
    pedir(peticion, std::move(alTerminar));
}

rt::HttpHeader ClienteWeb::cabeceraApp() const {
    return {"X-Quenfield-App", "android/" + configuracion_->version()};
}

// The loader keeps itself alive while it works, and so its listeners hold the callback until the end.
void ClienteWeb::sujetar(rt::HttpLoader& cargador, const AlTerminar& alTerminar) {
    const auto terminarCon = [&](const char* tipo, Respuesta::Fin fin) {
        const auto terminar = [this, &cargador, alTerminar, fin, inicio = now()](rt::Event& evento) {
            Respuesta respuesta{.fin = fin, .estado = cargador.status(), .duracion = now() - inicio};
            if (const auto* fallo = dynamic_cast<rt::ErrorEvent*>(&evento))
                respuesta.error = rt::Error("Error", fallo->number(), fallo->text());
            const auto& enLaRed = cargador.networkFailure();
            if (fin == Respuesta::Fin::Fallo && !enLaRed)
                respuesta.fin = Respuesta::Fin::EstadoError;
            // What came before a failure in the network is no answer, however whole it looks.
            if (!enLaRed)
                respuesta.cuerpo = cargador.data();
            alTerminar(respuesta);
        };
        cargador.addEventListener(tipo, {this, terminar});
    };
    terminarCon(rt::Event::COMPLETE, Respuesta::Fin::Completa);
    terminarCon(rt::IOErrorEvent::IO_ERROR, Respuesta::Fin::Fallo);
    terminarCon(rt::SecurityErrorEvent::SECURITY_ERROR, Respuesta::Fin::Seguridad);
}

} // namespace launcher
