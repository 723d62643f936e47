#include "launcher/base/Registro.h"

#include "launcher/base/Archivos.h"
#include "launcher/base/Marcha.h"
#include "launcher/base/Textos.h"

namespace launcher {

namespace {

constexpr const char* DIARIO = "diag_actual.txt";
constexpr const char* DIARIO_ANTERIOR = "diag_anterior.txt";
constexpr const char* ESTADO = "estado.txt";
/// The reason of the report still owed for the kept journal; there only while one is owed.
constexpr const char* DEBIDO = "diag_pendiente.txt";

constexpr int MAX_PENDIENTE = 100'000;
constexpr int MAX_PASO = 140;
constexpr int MAX_PRIMER_ERROR = 300;
constexpr Millis ENTRE_VOLCADOS = 1000;
/// A stack text of the launcher fits, and the ring of 600 lines stays near a megabyte.
constexpr qsizetype MAX_TEXTO = 2000;

bool seEscapa(QChar c) {
    const auto categoria = c.category();
    return categoria == QChar::Other_Control || categoria == QChar::Separator_Line ||
           categoria == QChar::Separator_Paragraph;
}

QString escape(QChar c) {
    switch (c.unicode()) {
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    default:
        const bool corto = c.unicode() < 0x100;
        return QString(corto ? "\\x" : "\\u") +
               QString::number(c.unicode(), 16).rightJustified(corto ? 2 : 4, '0');
    }
}

/// Each entry is one line of the file, whatever the text holds: a line break or another control character,
/// which may come with a server's answer or a file, is written as an escape and so cannot start a line that
/// would pass for one of the launcher's own.
QString enUnaLineaDeDiario(const QString& texto) {
    if (std::none_of(texto.begin(), texto.end(), seEscapa))
        return texto;
    QString linea;
    linea.reserve(texto.size() + texto.size() / 8);
    for (const QChar c : texto) {
        if (seEscapa(c))
            linea += escape(c);
        else
            linea += c;
    }
    return linea;
}

} // namespace

void Registro::paso(const QString& dado, bool esError) {
    const QString texto = acotado(enUnaLineaDeDiario(dado), MAX_TEXTO);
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
    Restos restos{dePalabra<Estado>(sinBlancos(archivos_->leerPrivado(ESTADO))),
                  archivos_->leerPrivado(DIARIO)};
    restos.motivoDebido = sinBlancos(archivos_->leerPrivado(DEBIDO));
    if (!restos.motivoDebido.isEmpty())
        restos.diarioDebido = archivos_->leerPrivado(DIARIO_ANTERIOR);
    return restos;
}

// The journal is written before its debt, so that a run killed in between leaves the previous files as
// they were, and the next start does the same again.
void Registro::conservarAnterior(const QString& diario, const QString& motivoDebido) {
    archivos_->escribirLinea(DIARIO_ANTERIOR, diario, Escritura::Nuevo);
    if (motivoDebido.isEmpty())
        saldarAnterior();
    else
        archivos_->escribirLinea(DEBIDO, motivoDebido, Escritura::Nuevo);
}

void Registro::saldarAnterior() {
    archivos_->borrarPrivado(DEBIDO);
}

void Registro::empezarDeCero() {
    archivos_->escribirLinea(DIARIO, {}, Escritura::Nuevo);
    marcarEstado(Estado::Inicio);
}

} // namespace launcher
