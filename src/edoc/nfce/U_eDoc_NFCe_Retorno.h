#pragma once

#include "edoc/U_eDoc_Manager.h"
#include "edoc/U_eDoc_Status.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace korva {

// What a coupon is sent as: NFC-e, NF-e, CF-e SAT.
enum TTipoEnvioNFCe { teNFCE, TeNFE, TeCFE };
// Who drives the point-of-sale operations; decides what the log keeps.
enum TOrigemEnvio_Log { oePDV, oeGerenciadoreDOC, oeThreadEnvio };
// tcBDE: the session database; tcDBE: the second connection (Global_Library).
enum TTipoConexao { tcBDE, tcDBE };

// One coupon being written and sent.
struct TNFCe {
    double id_NFCe = 0;
    QStringList NFCe;
    QString chave_acesso;
    QString situacao;
    QString descricao_situacao;
    TTipoEnvioNFCe TipoEnvio = teNFCE;
};

// The readers of the manager's NFC-e replies: no database, no network.

// The status reply parsed; a missing marker counts as position 0, and a mode
// text it does not know leaves Modo as given.
TStatusNFCe ValidarStatusNFCe(const QString& retorno, TStatusNFCe result = {});
// The authorised XML without its CDATA wrapping.
QString limparXMLRetorno(QString xml);
// The first line of a consultation in the order of its Campos, with the
// state as the coupon takes it. descricao gives a state's name.
void lerRetornoManagerNFCe(const QString& retorno, const QString& delimitador, TRetornoManager& r, double idCupom,
                           const std::function<QString(const QString&)>& descricao);
// The consultation's reply read as lerRetornoManagerNFCe, then the
// contingency acknowledgement of the mode's name.
void interpretarRetornoNFCe(const QString& retorno, const QString& delimitador, const QString& modo,
                            TTipoEnvioNFCe tipo, double idCupom, TRetornoManager& r,
                            const std::function<QString(const QString&)>& descricao);

// The follow-up replies (field 1, field 2, the rest), by the delimiter.
// Cancellation: protocol, code, description.
void lerRetornoCancelamentoNFCe(const QString& retorno, const QString& delimitador, TRetornoManager& r);
// Voiding: protocol, code, description, and the whole reply.
void lerRetornoInutilizacaoNFCe(const QString& retorno, const QString& delimitador, TRetornoManager& r);
// Raises the text after the second delimiter unless the voiding was accepted:
// "|102|" and no exception or rejection marker.
void validaRetornoInutilizacaoNFCe(const QString& retorno, const QString& delimitador);

} // namespace korva
