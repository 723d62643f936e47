#pragma once

#include <QStringList>

namespace launcher {

/// Collects the first few measurements of a run, for one journal line.
class PrimerasMedidas {
public:
    explicit PrimerasMedidas(int cuantas) : cuantas_(cuantas) {}

    /// True for the one measurement that completes the collection.
    bool completaCon(qint64 medida) {
        if (medidas_.size() == cuantas_)
            return false;
        medidas_ << QString::number(medida);
        return medidas_.size() == cuantas_;
    }

    QString texto() const { return medidas_.join(", "); }

private:
    int cuantas_;
    QStringList medidas_;
};

} // namespace launcher
