#pragma once

#include <QProcess>

namespace test {

/// Starts a program that cannot outlive this one, even when this one is killed.
void startChild(QProcess& process, const QString& program, const QStringList& arguments = {});

} // namespace test
