#pragma once

// The route-monitoring SOAP trip export: a load list sent as a trip with its
// deliveries, invoices and items (ImportarViagem) and withdrawn
// (CancelarViagem); the outcome, the service's trip number and the record
// copies stored on the load list. The routines report through their out code
// and message and raise only when the configuration cannot be read.

#include "integrations/clientes/ClientesIntegracao.h"

#include <QString>

class QColor;
class QTextEdit;

namespace korva {

namespace net::soap {
class Objeto;
}
struct DescritoresRavex;

enum class TServico { ImportarViagem, CancelarViagem };

void EnviaViagemMonitoramento(QString& xmlEnvio, QString& xmlRetorno, int& codigo, double codigo_empresa,
                              double sequencial_romaneio, bool grava, QString& mensagem);
void CancelaViagemMonitoramento(int idViagem, const QString& identificador, const QString& cnpj,
                                double codigo_empresa, QString& xmlRetorno, int& codigo, bool grava,
                                QString& mensagem);
// Fills an empty trip of d from the load list (no header row: nothing set).
void MontaViagemMonitoramento(net::soap::Objeto& viagem, const DescritoresRavex& d, double sequencial_romaneio);
// The record copy of a request (with the login, the password always empty)
// or of a reply, every field of the object's class in order.
QString GeraXMLMonitoramento(const net::soap::Objeto& objeto, const QString& login, TServico servico, bool resposta,
                             const QString& ns);
// The invoice query of one delivery and the item query of one invoice (the
// benchmark prints their plans).
QString SqlNotasMonitoramento();
QString SqlItensMonitoramento();
void GravaEnvioMonitoramento(const QString& xmlEnvio, const QString& xmlRetorno, int codigo,
                             double sequencial_romaneio);
void GravaCancelamentoMonitoramento(int codigo, double sequencial_romaneio);
// One line of a run's log at the end of the control: in the colour given,
// bold for any colour but black; the control takes the focus when it can,
// repaints, and the window's pending messages are processed.
void AdicionaLogMonitoramento(QTextEdit* controle, const QString& texto, const QColor& cor);

// The centre's client over the routines above, with the record flag set.
class ViagemMonitoramentoSoap : public ViagemMonitoramento {
public:
    RetornoViagem EnviaViagemMonitoramento(double sequencial_romaneio, double codigo_empresa) override;
    RetornoViagem CancelaViagemMonitoramento(const QString& protocolo, double sequencial_romaneio, const QString& cnpj,
                                             bool gravaStatus, double codigo_empresa) override;
};

} // namespace korva
