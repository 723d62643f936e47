#include "launcher/base/Registro.h"

#include "launcher/base/Archivos.h"
#include "launcher/base/Marcha.h"
#include "launcher/base/Textos.h"

namespace launcher {

namespace {

constexpr const char* DIARIO = "diag_actual.txt";
constexpr const char* DIARIO_ANTERIOR = "diag_anterior.txt";
constexpr const char* ESTADO = "estado.txt";

constexpr int MAX_PENDIENTE = 100'000;
constexpr int MAX_PASO = 140;
constexpr int MAX_PRIMER_ERROR = 300;
constexpr Millis ENTRE_VOLCADOS = 1000;

} // namespace

void Registro::paso(const QString& texto, bool esError) {
    const QString linea = format("+{}s {}{}{}", rt::toFixed((now() - marcha_->t0) / 1000.0, 1),
                                 wallTime().time().toString("HH:mm:ss"), esError ? " ERROR " : " ", texto);
    diagLineas_ << linea;
    if (diagLineas_.size() > MAX_LINEAS)
        diagLineas_.removeFirst();
    if (diagPendiente_.size() < MAX_PENDIENTE)
        diagPendiente_ += linea + '\n';

    if (esError) {
        ++errores_;
        if (primerError_.isEmpty())
            primerError_ = texto.left(MAX_PRIMER_ERROR);
        volcarRegistro();
    }
    penultimoPaso_ = std::exchange(ultimoPaso_, texto.left(MAX_PASO));
    for (const auto& oyente : oyentes_)
        oyente(texto);
}

void Registro::volcarRegistro() {
    diagVolcado_ = now();
    if (!diagPendiente_.isEmpty())
        archivos_->escribirLinea(DIARIO, std::exchange(diagPendiente_, {}), Escritura::Anadir);
}

void Registro::volcarSiToca() {
    if (!diagPendiente_.isEmpty() && now() - diagVolcado_ >= ENTRE_VOLCADOS)
        volcarRegistro();
}

void Registro::marcarEstado(Estado estado) {
    archivos_->escribirLinea(ESTADO, rt::toText(estado), Escritura::Nuevo);
}

Registro::Restos Registro::leerRestos() const {
    return {dePalabra<Estado>(sinBlancos(archivos_->leerPrivado(ESTADO))), archivos_->leerPrivado(DIARIO)};
}

void Registro::conservarAnterior(const QString& diario) {
    archivos_->escribirLinea(DIARIO_ANTERIOR, diario, Escritura::Nuevo);
}

void Registro::empezarDeCero() {
    archivos_->escribirLinea(DIARIO, {}, Escritura::Nuevo);
    marcarEstado(Estado::Inicio);
}

} // namespace launcher
