#pragma once

#include <QStringList>

/// How diagnostic texts are cut down: for sending, for the panel and for a mail.
namespace launcher {

/// As a component of an address.
QByteArray codificarUri(const QString& texto);

/// The report, within the size limits where that can be done. The oldest lines of the previous run go first,
/// and then those of this run that follow its start-up.
QString componerInforme(const QStringList& cabecera, QStringList diario, const QString& anterior);
/// The text within the size limits, with its first `conservados` characters and its end intact.
QString recortarTras(QString texto, int conservados);

/// Few enough lines to be laid out again after every journal line.
QString extractoDePanel(const QString& informe);
/// Short enough for a "mailto:" link.
QString extractoDeCorreo(const QString& informe);

} // namespace launcher
