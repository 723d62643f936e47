#include "launcher/base/Registro.h"

#include "launcher/base/Archivos.h"
#include "launcher/base/Marcha.h"
#include "launcher/base/Textos.h"

#include <QRegularExpression>

namespace launcher {

namespace {

constexpr const char* DIARIO = "diag_actual.txt";
constexpr const char* DIARIO_ANTERIOR = "diag_anterior.txt";
constexpr const char* ESTADO = "estado.txt";
/// The journals whose reports are still owed; there only while one is owed.
constexpr const char* DEBIDOS = "diag_pendiente.txt";
/// The first line of that file. An earlier build wrote only a reason there.
constexpr QLatin1StringView CABECERA_DEBIDOS("debidos 1\n");

/// Far past what the app writes to a journal file, which it starts afresh past 200,000 bytes, or to the list
/// of kept journals; a larger file is damaged, and reads as empty rather than fill the memory at every start.
constexpr qint64 MAX_LEIDO = 8 * 1024 * 1024;
/// The kept journals read back at most, the newest: the app keeps fewer, so a file with more is damaged.
constexpr qsizetype MAX_DEBIDOS_LEIDOS = 16;

constexpr int MAX_PENDIENTE = 100'000;
constexpr int MAX_PASO = 140;
constexpr int MAX_PRIMER_ERROR = 300;
constexpr Millis ENTRE_VOLCADOS = 1000;
/// A stack text of the launcher fits, and the ring of 600 lines stays near a megabyte.
constexpr qsizetype MAX_TEXTO = 2000;

/// A line feed is kept, and so is a tab, which is white space within a line.
bool seEscapa(QChar c) {
    const auto categoria = c.category();
    return (categoria == QChar::Other_Control && c != '\n' && c != '\t') ||
           categoria == QChar::Separator_Line || categoria == QChar::Separator_Paragraph;
}

bool esBlanco(QChar c) {
    return c == ' ' || c == '\t';
}

QString escape(QChar c) {
    if (c == '\r')
        return "\\r";
    const bool corto = c.unicode() < 0x100;
    return QString(corto ? "\\x" : "\\u") +
           QString::number(c.unicode(), 16).rightJustified(corto ? 2 : 4, '0');
}

/// The text keeps its line feeds, but a line after the first begins with white space, so that no line of a
/// text, which may come with a server's answer or a file, can pass for a stamped line of the launcher's own.
/// The other control characters and the line and paragraph separators are written as escapes.
QString enLineasDeDiario(const QString& texto) {
    if (std::none_of(texto.begin(), texto.end(), [](QChar c) { return c == '\n' || seEscapa(c); }))
        return texto;
    QString lineas;
    lineas.reserve(texto.size() + texto.size() / 8);
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c == '\n') {
            lineas += c;
            if (i + 1 == texto.size() || !esBlanco(texto[i + 1]))
                lineas += '\t';
        } else if (seEscapa(c)) {
            lineas += escape(c);
        } else {
            lineas += c;
        }
    }
    return lineas;
}

bool esMotivoDebido(const QString& motivo) {
    return std::ranges::find(Registro::MOTIVOS_DEBIDOS, motivo) != Registro::MOTIVOS_DEBIDOS.end();
}

bool pideInforme(Estado estado) {
    return estado == Estado::Cargando || estado == Estado::CargandoCopia || estado == Estado::Ok;
}

} // namespace

void Registro::paso(const QString& dado, bool esError) {
    const QString texto = acotado(enLineasDeDiario(dado), MAX_TEXTO);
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
    if (pideInforme(estado))
        volcarRegistro();
    archivos_->escribirLinea(ESTADO, rt::toText(estado), Escritura::Nuevo);
}

Registro::Restos Registro::leerRestos() const {
    return {dePalabra<Estado>(sinBlancos(archivos_->leerPrivado(ESTADO, MAX_LEIDO))),
            archivos_->leerPrivado(DIARIO, MAX_LEIDO)};
}

QList<Registro::Debido> Registro::leerDebidos() {
    const QString archivo = archivos_->leerPrivado(DEBIDOS, MAX_LEIDO);
    const QList<Debido> debidos =
        debidosDe(archivo, [this] { return archivos_->leerPrivado(DIARIO_ANTERIOR, MAX_LEIDO); });
    if (!archivo.isEmpty() && !archivo.startsWith(CABECERA_DEBIDOS))
        guardarDebidos(debidos);
    return debidos;
}

void Registro::guardarDebidos(const QList<Debido>& debidos) {
    if (debidos.isEmpty())
        archivos_->borrarPrivado(DEBIDOS);
    else
        archivos_->escribirLinea(DEBIDOS, formaDeDebidos(debidos), Escritura::Nuevo);
}

void Registro::copiarAnterior(const QString& diario) {
    archivos_->escribirLinea(DIARIO_ANTERIOR, diario, Escritura::Nuevo);
}

void Registro::empezarDeCero() {
    archivos_->escribirLinea(DIARIO, {}, Escritura::Nuevo);
    marcarEstado(Estado::Inicio);
}

// Each journal follows its own line "<reason> <tries>", each of its lines behind one blank; so a line that
// begins otherwise starts the next journal, whatever the journals hold.
QString Registro::formaDeDebidos(const QList<Debido>& debidos) {
    QString forma = CABECERA_DEBIDOS;
    for (const Debido& debido : debidos) {
        forma += format("{} {}\n", debido.motivo, debido.intentos);
        for (const QString& linea : debido.diario.split('\n'))
            forma += ' ' + linea + '\n';
    }
    return forma;
}

QList<Registro::Debido> Registro::debidosDe(const QString& archivo,
                                            const std::function<QString()>& anterior) {
    static const QRegularExpression cabecera("^([a-z-]{1,40}) ([0-9]{1,4})$");
    QList<Debido> debidos;
    if (!archivo.startsWith(CABECERA_DEBIDOS)) {
        // An earlier build's: the reason of the one journal that it kept in diag_anterior.txt.
        const QString suyo = sinBlancos(archivo);
        if (esMotivoDebido(suyo))
            debidos.append({suyo, 0, anterior()});
        return debidos;
    }
    // Line by line, without a list of all the lines, and only the newest journals are kept as they come, so
    // that a damaged file of millions of short lines costs no more than its own size.
    bool enUno = false;
    const auto cerrar = [&] {
        if (enUno)
            debidos.last().diario.chop(1); // The line feed after its last line.
    };
    const QStringView resto = QStringView(archivo).sliced(CABECERA_DEBIDOS.size());
    for (qsizetype inicio = 0; inicio <= resto.size();) {
        qsizetype fin = resto.indexOf('\n', inicio);
        if (fin < 0)
            fin = resto.size();
        const QStringView linea = resto.sliced(inicio, fin - inicio);
        inicio = fin + 1;
        if (linea.startsWith(' ')) {
            if (enUno)
                debidos.last().diario.append(linea.sliced(1)).append('\n');
            continue;
        }
        cerrar();
        const QRegularExpressionMatch partes = cabecera.match(linea);
        enUno = partes.hasMatch() && esMotivoDebido(partes.captured(1));
        if (!enUno)
            continue;
        if (debidos.size() == MAX_DEBIDOS_LEIDOS)
            debidos.removeFirst();
        debidos.append({partes.captured(1), partes.captured(2).toInt(), {}});
    }
    cerrar();
    return debidos;
}

} // namespace launcher
