#pragma once

#include "launcher/base/Pieza.h"
#include "runtime/core/Callback.h"
#include "runtime/net/HttpRequest.h"

#include <QJsonObject>

namespace rt {
class HttpLoader;
}

namespace launcher {

class Configuracion;
class Sesion;

/// How a request ended.
struct Respuesta {
    enum class Fin {
        Completa,
        /// The whole answer came, with a status above 399.
        EstadoError,
        /// No connection, a cut or overlong body, a time-out: there is no body.
        Fallo,
        Seguridad,
        /// It could not even be started.
        SinPedir,
    };

    Fin fin = Fin::Completa;
    /// 0 when none came.
    int estado = 0;
    /// Also that of an error status.
    QByteArray cuerpo;
    /// What went wrong, unless the request completed.
    std::optional<rt::Error> error;
    Millis duracion = 0;

    bool completa() const { return fin == Fin::Completa; }
    /// The whole answer came, whatever its status.
    bool llego() const { return completa() || fin == Fin::EstadoError; }
    QString textoError() const { return error ? error->message() : QString(); }
    /// Empty when the body is not a JSON object.
    QJsonObject json() const;
    /// The words that the service gives in its `error`, or "" when it gives none: a member that is neither
    /// a text nor a number (`false`, say, as some services write where there was no error), or only blanks,
    /// has none to show.
    QString errorDelServicio() const;
};

/// Makes all of the launcher's HTTP requests. Each calls back exactly once, unless its loader is closed.
class ClienteWeb final : public Pieza {
public:
    /// The longest answer that the web service gives, for every request to it; downloads take the runtime's.
    /// The resource list is the longest: 60000 entries compress to some 2 MB.
    static constexpr qint64 MAX_RESPUESTA = 8 * 1024 * 1024;
    /// How long a small answer may take as a whole. The idle time-out alone would let a server that sends a
    /// byte every few seconds keep the start screen busy for good.
    static constexpr Millis PLAZO_RESPUESTA = 60'000;

    /// How long the answer of a request may take.
    enum class Espera {
        /// A small answer: PLAZO_RESPUESTA for all of it.
        Breve,
        /// A long one, which a slow network may take minutes over: only the idle time-out applies.
        Larga,
    };

    using AlTerminar = rt::Callback<void(const Respuesta&)>;

    /// Any request, as it is given. One that cannot be started calls back at once.
    Ref<rt::HttpLoader> pedir(const rt::HttpRequest& peticion, AlTerminar alTerminar);
    /// The same for a small answer, such as a probe's: at most MAX_RESPUESTA bytes within PLAZO_RESPUESTA.
    Ref<rt::HttpLoader> pedirBreve(rt::HttpRequest peticion, AlTerminar alTerminar);
    /// Posts a form to a path of the web service, with the app's version, its key and the session.
    /// Its answers are small, so a longer one is taken for a broken or hostile server. A redirect that would
    /// drop the form (301, 302, 303) is a failure in the network.
    void api(const QString& ruta, const rt::FormFields& datos, AlTerminar alTerminar,
             Espera espera = Espera::Breve);

    /// The header that names the app and its version.
    rt::HttpHeader cabeceraApp() const;

private:
    void sujetar(rt::HttpLoader& cargador, const AlTerminar& alTerminar);

    Usa<Configuracion> configuracion_{this};
    Usa<Sesion> sesion_{this};
};

} // namespace launcher
