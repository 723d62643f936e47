#pragma once

#include "launcher/base/Funcion.h"

namespace launcher {

class AvanceCarga;
class BajadaLoading;
class CalidadGrafica;
class CargaJuego;
class MonitorCuadros;
class MusicaAuto;
class RedSeguridad;
class TamanoJuego;
class Ventana;
class VezAnterior;
class Vigilante;

/// Writes the diagnostic texts, cut to a size that can be sent. It never writes to the journal.
class InformeDiag final : public Funcion {
public:
    /// How the run stands, its journal, and that of a previous run which never got its game started.
    QString textoDiagnostico() const;
    /// The journal of an earlier run that never got its game started, and of one that ended abruptly.
    QString textoAnterior(const QString& diario) const;
    QString textoCierre(const QString& diario) const;

private:
    QString lineaApp() const;
    QString lineaEstado() const;
    QString lineaStage() const;
    QString lineaRecorte() const;
    QString lineaRendimiento() const;
    QString estado() const;
    QString avance() const;
    QString conRemite(const QString& aviso, const QString& diario) const;

    Usa<AvanceCarga> avanceCarga_{this};
    Usa<BajadaLoading> bajadaLoading_{this};
    Usa<CalidadGrafica> calidadGrafica_{this};
    Usa<CargaJuego> cargaJuego_{this};
    Usa<MonitorCuadros> monitorCuadros_{this};
    Usa<MusicaAuto> musicaAuto_{this};
    Usa<RedSeguridad> redSeguridad_{this};
    Usa<TamanoJuego> tamanoJuego_{this};
    Usa<Ventana> ventana_{this};
    Usa<VezAnterior> vezAnterior_{this};
    Usa<Vigilante> vigilante_{this};
};

} // namespace launcher
