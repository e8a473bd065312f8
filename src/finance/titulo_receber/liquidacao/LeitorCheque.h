#pragma once

#include "core/PortaSerial.h"

#include <QDialog>
#include <QString>
#include <QVariant>

class QComboBox;
class QLineEdit;

namespace korva {

// The reader row of a workstation (KORVA_PCP.PARAMETRO_BALANCA).
struct ParametroLeitor {
    QString tipo;
    QString porta;
    QVariant velocidade;
    QVariant dados;
    QVariant parada;
    QString paridade;
    QString fluxo;
};

// The reader row of the company and station; false when there is none.
bool LeParametroLeitor(double Empresa, const QString& Estacao, ParametroLeitor& Linha);

// The station's settings over the current ones: a speed or a number of data
// bits not in the lists keeps the current; stop bits other than 1 and 1.5 are
// two; a parity not named is space; a flow control not named keeps the current.
ConfiguracaoSerial AplicaParametroLeitor(ConfiguracaoSerial Atual, const ParametroLeitor& Linha);

// The port settings the user may change by hand ("Configurar").
class TF_ConfiguraPorta : public QDialog {
    Q_OBJECT
public:
    explicit TF_ConfiguraPorta(const ConfiguracaoSerial& Atual, QWidget* parent = nullptr);
    ConfiguracaoSerial configuracao() const;

    QLineEdit* Porta;
    QComboBox* Velocidade;
    QComboBox* Dados;
    QComboBox* Paridade;
    QComboBox* Parada;
    QComboBox* Fluxo;
};

} // namespace korva
