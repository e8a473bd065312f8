#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace korva {

// One MDF-e while it is written and sent.
struct TMDFe {
    int id_mdfe = 0;
    // The tx2 lines of this one MDF-e.
    QStringList MDFe;
    QString chave_acesso;
    QString descricaoFormaEmissao;
    QString situacao;
    QString descricao_situacao;
    QString retorno_completo;
};

// The fields the send path's consultation asks for, in its order.
extern const QString kCamposEnvioMDFe;

// A consultation line whose fields come in the order of campos, put in the
// order the reply reader takes (protocol, key, status code, reason, state,
// e-mail sent, addresses, cancellation date, authorisation date, number,
// series, cancellation protocol, closing date, closing protocol): fields are
// found by their names, so the send path's list, which names no status code,
// reads as the consultation by key does.
QString linhaMDFePorCampos(const QString& campos, const QString& linha, const QString& delimitador);

// The manager's reply to a cancellation event: protocol, status code and
// message, up to the first and second delimiter.
struct RetornoEventoMDFe {
    QString protocolo;
    QString status;
    QString mensagem;
};
RetornoEventoMDFe lerRetornoCancelamentoMDFe(const QString& retorno, const QString& delimitador);

// A technical note is in force when its date is later than 1 January 2021
// and not later than today (the server's).
bool notaTecnicaMDFeVigente(const QDate& vigencia, const QDate& hoje);

} // namespace korva
