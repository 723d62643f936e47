/*
 * Shortens diagnostic texts by dropping whole lines or blocks of characters and measuring again
 * until they fit. A text to be sent has to meet two limits, its length and its length once
 * percent-encoded, where an «á» takes six characters (%C3%A1).
 */
#include "launcher/shell/diagnostico/RecorteDiag.h"

#include <algorithm>

namespace launcher {

namespace {

constexpr int MAX_CARACTERES = 44'000;
constexpr int MAX_CODIFICADOS = 58'000;

constexpr int LINEAS_POR_CORTE = 20;
constexpr int CARACTERES_POR_CORTE = 4000;
/// Journals of no more lines than these are not cut.
constexpr int LINEAS_DE_ANTERIOR = 38;
constexpr int LINEAS_DE_DIARIO = 60;
constexpr int LINEAS_DE_ARRANQUE = 8;

struct Extremos {
    qsizetype primeras;
    qsizetype ultimas;
};

constexpr int MAX_LINEAS_PANEL = 260;
constexpr Extremos EN_PANEL{8, 250};
constexpr Extremos EN_CORREO{16, 30};
constexpr int MAX_CORREO = 1800;

bool cabe(const QString& texto) {
    return texto.size() <= MAX_CARACTERES && codificarUri(texto).size() <= MAX_CODIFICADOS;
}

QString extracto(const QStringList& lineas, Extremos extremos) {
    // Keeps the two ends from overlapping. For a mail, 100 lines give the first 16 and those from
    // 70 on; with 40 the tail starts at 16, not at 10, so no line appears twice.
    const qsizetype cola = std::max(extremos.primeras, lineas.size() - extremos.ultimas);
    return lineas.mid(0, extremos.primeras).join('\n') + "\n…\n" + lineas.mid(cola).join('\n');
}

} // namespace

QByteArray codificarUri(const QString& texto) {
    return texto.toUtf8().toPercentEncoding("!*'()");
}

QString componerInforme(const QStringList& cabecera, QStringList diario, const QString& anterior) {
    QStringList previas = anterior.split('\n');
    while (true) {
        QString texto = (cabecera + diario).join('\n');
        if (!anterior.isEmpty())
            texto += "\n════ Registro de la vez anterior (no llegó a arrancar) ════\n" + previas.join('\n');

        if (cabe(texto))
            return texto;
        if (previas.size() > LINEAS_DE_ANTERIOR)
            previas.remove(0, LINEAS_POR_CORTE);
        else if (diario.size() > LINEAS_DE_DIARIO)
            diario.remove(LINEAS_DE_ARRANQUE, LINEAS_POR_CORTE);
        else
            return texto;
    }
}

QString recortarTras(QString texto, int conservados) {
    // A text that does not fit has over 6,400 characters, as one takes at most nine encoded. The
    // 4000 removed therefore never reach its end. Each further round also swallows the previous
    // ellipsis, leaving just one.
    while (!cabe(texto))
        texto.replace(conservados, CARACTERES_POR_CORTE, "\n…");
    return texto;
}

QString extractoDePanel(const QString& informe) {
    const QStringList lineas = informe.split('\n');
    return lineas.size() > MAX_LINEAS_PANEL ? extracto(lineas, EN_PANEL) : informe;
}

QString extractoDeCorreo(const QString& informe) {
    return extracto(informe.split('\n'), EN_CORREO).left(MAX_CORREO);
}

} // namespace launcher
