/*
 * Runs the outside integrations that accompany the sending of invoices: card payments, credit
 * analysis, trip monitoring and traceability, plus the printing of the commitment term. Nearly all
 * steps read the invoices from clause list 1, so the selection must have been made before they are
 * called. They differ in how a failure counts: some mark the invoice through
 * setarSituacaoNFeProcessamento and go on, revalidation and cancellation throw to the caller, and
 * others just write to the centre's log. An abort by the user passes through them all.
 */
#include "edoc/actions/U_eDoc_Integracoes.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "edoc/U_eDoc.h"
#include "edoc/nfe/U_eDoc_NFe_Situacao.h"
#include "framework/U_ImprimeDocumento.h"
#include "integrations/clientes/ClientesIntegracao.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace korva {

namespace {

db::Session& sessao() { return *db::Session::defaultSession(); }

// The authorised invoices of the selection sold by an integrated card.
const QString kSqlVendasCartao = uR"sql(SELECT DISTINCT /*PRG# 8125*/ NF.ID_NOTA_FISCAL,
       concat(NF.ESPECIE, ' ', NF.NUMERO) DOCUMENTO, NS.SEQUENCIAL_PEDIDO, EC.TIPO_INTEGRACAO_API, NF.VALOR_TOTAL
  FROM KORVA_NFE.NOTA_FISCAL NF
  JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL
  JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
  JOIN KORVA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA
 WHERE NF.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM KORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 1)
   AND NF.SITUACAO = 'A'
   AND EC.TIPO = 'CT'
   AND EC.TIPO_INTEGRACAO_API = 1
 ORDER BY NF.ID_NOTA_FISCAL)sql"_s;

// The newest F operation of the order; the ID breaks ties between records of the same date, so the
// choice does not vary from run to run. Besides the text it brings the raw status, which is what
// verificarPreAutorizacaoCartao tests. A status outside 1 to 7 is described by the ELSE text.
const QString kSqlHistoricoCartao = uR"sql(SELECT H.VIGENCIA_AUTORIZACAO, H.VALOR, H.STATUS,
       CASE H.STATUS WHEN 1 THEN 'Pendente' WHEN 2 THEN 'Pago' WHEN 3 THEN 'Negado' WHEN 4 THEN 'Expirado'
                     WHEN 5 THEN 'Cancelado' WHEN 6 THEN 'Não Finalizado' WHEN 7 THEN 'Autorizado'
                     ELSE 'Chargeback' END DESCRICAO_STATUS
  FROM KORVA_VEN.HISTORICO_TRANSACAO_CARTAO H
 WHERE H.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND H.OPERACAO = 'F'
 ORDER BY H.DATA DESC, H.ID_HISTORICO_TRANSACAO_CARTAO DESC
 LIMIT 1)sql"_s;

// Per load list of the selection's invoices (its master for a cargo
// transfer): the switches, its open and printed invoices and its trip's state.
const QString kSqlViagens = uR"sql(SELECT /*PRG# 8125*/ R.SEQUENCIAL_ROMANEIO, R.CODIGO_EMPRESA,
       NVL(PV.UTILIZA_MONITORAMENTO_VIAGEM, 0) UTILIZA_MONITORAMENTO_VIAGEM,
       NVL(T.UTILIZA_SISTEMA_MONITORAMENTO, 0) UTILIZA_SISTEMA_MONITORAMENTO,
       (SELECT count(*) FROM KORVA_MAT.NOTA_SAIDA N
         WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND NVL(N.SITUACAO, 'G') = 'G') POSSUI_NOTA_PENDENTES,
       (SELECT count(*) FROM KORVA_MAT.NOTA_SAIDA N
         WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO AND N.SITUACAO = 'I') POSSUI_NOTA_APROVADAS,
       NVL(R.STATUS_MONITORAMENTO, 'P') STATUS_MONITORAMENTO, R.PROTOCOLO_ENVIO_MONI
  FROM KORVA_VEN.ROMANEIO R
  LEFT JOIN KORVA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA
  LEFT JOIN KORVA_VEN.PARAMETROS PV ON PV.CODIGO_EMPRESA = R.CODIGO_EMPRESA
 WHERE R.SEQUENCIAL_ROMANEIO IN (
         SELECT CASE WHEN NVL(RS.TRANSBORDO_CARGA, 0) = 1 AND RS.SEQUENCIAL_ROMANEIO_MESTRE IS NOT NULL
                     THEN RS.SEQUENCIAL_ROMANEIO_MESTRE ELSE RS.SEQUENCIAL_ROMANEIO END
           FROM KORVA_MAT.NOTA_SAIDA NS
           JOIN KORVA_VEN.ROMANEIO RS ON RS.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO
          WHERE NS.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM KORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 1))
 ORDER BY R.SEQUENCIAL_ROMANEIO)sql"_s;

const QString kSqlSafeTrace = uR"sql(SELECT DISTINCT NS.SEQUENCIAL_ROMANEIO
  FROM KORVA_MAT.NOTA_SAIDA NS
  JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
 WHERE NS.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM KORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 1)
   AND NS.SITUACAO = 'I'
   AND NVL(C.ATIVO_SAFE_TRACE, 0) = 1
 ORDER BY NS.SEQUENCIAL_ROMANEIO)sql"_s;

// The selection's invoices of customers whose credit Supplier Pay analyses;
// :FILTRAR_AUTORIZADA 1 only those the service takes (authorised, FS-DA by
// the credit type's rule).
const QString kSqlSupplierPayClientes = uR"sql(SELECT DISTINCT /*PRG# 8125*/ NF.ID_NOTA_FISCAL,
       concat(NF.ESPECIE, ' ', NF.NUMERO) DOCUMENTO
  FROM KORVA_NFE.NOTA_FISCAL NF
  JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL
  JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
  LEFT JOIN KORVA_FIN.TIPO_ANALISE_CREDITO T ON T.FORMA_ANALISE_CREDITO = NVL(C.FORMA_ANALISE_CREDITO, 0)
 WHERE NF.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM KORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 1)
   AND NVL(C.FORMA_ANALISE_CREDITO, 0) = 2
   AND (:FILTRAR_AUTORIZADA = 0
        OR (NF.SITUACAO = 'A' AND NF.FORMA_EMISSAO <> 5)
        OR (NVL(T.SUPPLIER_ENVIO_NFE_FSDA, 0) = 0 AND NF.SITUACAO = 'A' AND NF.FORMA_EMISSAO = 5)
        OR (NVL(T.SUPPLIER_ENVIO_NFE_FSDA, 0) = 1 AND NF.FORMA_EMISSAO = 5 AND NF.SITUACAO IN ('P', 'A')))
 ORDER BY NF.ID_NOTA_FISCAL)sql"_s;

// Asks whether there is still something to cancel at the service: the order must have a
// transaction code, the invoice a cancellation date and the service's own cancellation date must
// be empty. Once that last date is filled the query finds nothing, so a repeated call does no
// harm.
const QString kSqlSupplierNotaCancelamento = uR"sql(SELECT NF.ID_NOTA_FISCAL
  FROM KORVA_NFE.NOTA_FISCAL NF
  JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL
  JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE
  JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
 WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
   AND NVL(C.FORMA_ANALISE_CREDITO, 0) = 2
   AND P.SUPPLIER_CODIGO_TRANSACAO IS NOT NULL
   AND NF.DATA_CANCELAMENTO IS NOT NULL
   AND NF.SUPPLIER_PAY_DATA_CANCELADA IS NULL
 LIMIT 1)sql"_s;

// what() is read as UTF-8 because the messages thrown in this file come from toStdString(), which
// writes UTF-8; the accents of the Portuguese texts survive the round trip.
QString texto(const std::exception& e) { return QString::fromUtf8(e.what()); }

// Pass 0 before authorisation, when the situation must not matter, and 1 afterwards. With 1, an
// invoice with FORMA_EMISSAO 5 and SITUACAO P comes if its credit type has SUPPLIER_ENVIO_NFE_FSDA
// 1; with that switch at 0 it has to wait for SITUACAO A.
db::Result notasSupplierPay(int filtrarAutorizada)
{
    db::Params p;
    p.add(u"FILTRAR_AUTORIZADA"_s).setAsInteger(filtrarAutorizada);
    return sessao().exec(kSqlSupplierPayClientes, p);
}

// One row of kSqlViagens. The members stand in the order of the query's columns because viagens()
// fills them by position: moving a member or a column alone would mix up the values.
struct Viagem {
    double romaneio = 0;
    double empresa = 0;
    // rest comes from the company's UTILIZA_MONITORAMENTO_VIAGEM and soap from the carrier's
    // UTILIZA_SISTEMA_MONITORAMENTO. They are independent, and each selects the trips of a
    // different client.
    bool rest = false;
    bool soap = false;
    int pendentes = 0;
    int impressas = 0;
    QString status;
    QString protocolo;
};

// Reads the trips anew at each call, so a state changed by an earlier step is seen by the next. A
// switch is on only for the exact text 1; the query turns a missing one into 0.
QList<Viagem> viagens()
{
    const db::Result r = sessao().exec(kSqlViagens);
    QList<Viagem> v;
    for (int i = 0; i < r.rows(); ++i)
        v.append({r.text(i, 0).toDouble(), r.text(i, 1).toDouble(), r.text(i, 2) == u"1"_s, r.text(i, 3) == u"1"_s,
                  r.text(i, 4).toInt(), r.text(i, 5).toInt(), r.text(i, 6), r.text(i, 7)});
    return v;
}

// The company of the active list's current row.
double empresaAtual(TF_eDoc& centro)
{
    db::Query* lista = centro.queryAtiva();
    if (lista && lista->active() && !lista->isEmpty() && lista->findField(u"CODIGO_EMPRESA"_s))
        return lista->fieldByName(u"CODIGO_EMPRESA"_s).asFloat();
    // Used when no list is open, the list has no rows or it lacks the company's column.
    return centro.vCodigoEmpresa;
}

} // namespace

// Checks that the card of each order still covers its invoice. The checkout is consulted first and
// the order's latest history record judged after; an invoice that fails is marked and logged, and
// the loop goes on with the next. Nothing is returned: the caller finds the outcome in the
// invoice's situation.
void IntegracoesCentro::verificarPreAutorizacaoCartao()
{
    db::Query vendas;
    vendas.setSql(kSqlVendasCartao);
    vendas.open();
    if (vendas.isEmpty())
        return;
    // One checkout for every invoice of the run.
    const std::unique_ptr<CheckoutCartao> checkout = criaCheckoutCartao();
    for (; !vendas.eof(); vendas.next()) {
        const double id = vendas.fieldByName(u"ID_NOTA_FISCAL"_s).asFloat();
        const double pedido = vendas.fieldByName(u"SEQUENCIAL_PEDIDO"_s).asFloat();
        const QString textoPedido = db::floatToStr(pedido);
        m_centro.exibirLog(u"Integração Vendas Cartão - Consultando Pagamento ..."_s +
                               vendas.fieldByName(u"DOCUMENTO"_s).asString(),
                           Qt::black);
        // The single way out for a refusal, so the mark on the invoice and the red line in the log
        // cannot come apart.
        const auto recusa = [&](const QString& linha) {
            setarSituacaoNFeProcessamento(id);
            m_centro.exibirLog(linha, Qt::red);
        };
        try {
            const QString resposta = checkout->ConsultarPagamentoCheckoutOrderNumber(pedido);
            // An answer other than OK is thrown to the handler below, which refuses the invoice
            // just as it does for a failure of the call itself.
            if (resposta != u"OK"_s)
                throw std::runtime_error(resposta.toStdString());
            db::Query h;
            h.setSql(kSqlHistoricoCartao);
            h.paramByName(u"SEQUENCIAL_PEDIDO"_s).setAsFloat(pedido);
            h.open();
            // The history is read after the consultation has answered, so that a record written by
            // it is taken into account.
            const db::Field& vigencia = h.fieldByName(u"VIGENCIA_AUTORIZACAO"_s);
            const int status = int(h.fieldByName(u"STATUS"_s).asInteger());
            const double total = vendas.fieldByName(u"VALOR_TOTAL"_s).asFloat();
            const double valor = h.fieldByName(u"VALOR"_s).asFloat();
            // The tests run in this order and the first that fails gives the only message. Expiry
            // is judged by the server's date, not the workstation's, and is skipped when the
            // authorisation has no end date. Status 2 or 7 passes. The amount may equal the
            // authorised one: 1,000.00 against 1,000.00 passes, 1,050.00 against 1,000.00 is
            // refused.
            if (!vigencia.isNull() && DataServidor() > vigencia.asDateTime())
                recusa(u"A Pré Autorização do Cartão de Crédito do Pedido "_s + textoPedido + u" expirou!"_s);
            else if (status != 2 && status != 7)
                recusa(u"A Pré Autorização do Cartão de Crédito do Pedido "_s + textoPedido + u" está com status ("_s +
                       h.fieldByName(u"DESCRICAO_STATUS"_s).asString() + u')');
            else if (total > valor)
                recusa(u"O Valor da Nota Fiscal ("_s + db::formatFloat(u"#,##0.00"_s, total) +
                       u") ultrapassa o valor Pré Autorizado no Cartão de Crédito ("_s +
                       db::formatFloat(u"#,##0.00"_s, valor) + u')');
        } catch (const ui::SilentAbort&) {
            throw;
        } catch (const std::exception& e) {
            recusa(MensagemPacote(texto(e)));
        }
    }
}

// Captures the card transactions of the authorised invoices. It takes its rows from the same query
// as verificarPreAutorizacaoCartao but calls the checkout once per invoice and does not look at
// the history.
void IntegracoesCentro::capturarVendasCartao()
{
    db::Query vendas;
    vendas.setSql(kSqlVendasCartao);
    vendas.open();
    if (vendas.isEmpty())
        return;
    // Created after the empty test, so a selection without card sales does not set up a checkout
    // at all.
    const std::unique_ptr<CheckoutCartao> checkout = criaCheckoutCartao();
    for (; !vendas.eof(); vendas.next()) {
        const double id = vendas.fieldByName(u"ID_NOTA_FISCAL"_s).asFloat();
        m_centro.exibirLog(u"Integração Vendas Cartão - Atualizando valor da transação ..."_s +
                               vendas.fieldByName(u"DOCUMENTO"_s).asString(),
                           Qt::black);
        QString resposta;
        try {
            resposta = checkout->CapturarTransacao(vendas.fieldByName(u"SEQUENCIAL_PEDIDO"_s).asFloat());
        } catch (const ui::SilentAbort&) {
            throw;
        } catch (const std::exception& e) {
            // The error's text takes the place of the answer, so a refusal by the service and a
            // failed call share the branch below: the invoice is marked and the message logged.
            resposta = texto(e);
        }
        if (resposta == u"OK"_s) {
            m_centro.exibirLog(u"Integração Vendas Cartão - Transação OK"_s, QColor(Qt::darkGreen));
        } else {
            setarSituacaoNFeProcessamento(id);
            m_centro.exibirLog(MensagemPacote(resposta), Qt::red);
        }
    }
}

// Validates the credit again before the lot is sent. It asks for the invoices with 0, as they need
// not be authorised yet. The first failure throws and ends the method: with 3 invoices and an
// error on the second, the third is not tried.
void IntegracoesCentro::revalidarSupplierPay()
{
    const db::Result notas = notasSupplierPay(0);
    for (int i = 0; i < notas.rows(); ++i) {
        m_centro.exibirLog(u"Supplier Pay - Validando Pré-Autorizações..."_s + notas.text(i, 1), Qt::black);
        try {
            sessao().call(u"korva_ven.pkg_supplier_pay__revalidarpreautorizacao"_s, {notas.text(i, 0).toDouble()});
        } catch (const ui::SilentAbort&) {
            throw;
        } catch (const std::exception& e) {
            // The lot does not go.
            throw std::runtime_error(MensagemPacote(texto(e)).toStdString());
        }
        m_centro.exibirLog(QString(), QColor(Qt::darkGreen));
        m_centro.exibirLog(u"Supplier Pay - Pré-Autorizações - Ok"_s, QColor(Qt::darkGreen));
    }
}

// Sends the billing of the invoices the service takes. In contrast to revalidarSupplierPay, a
// failure marks that invoice, is logged and leaves the others to be sent.
void IntegracoesCentro::enviarFaturamentoSupplierPay()
{
    const db::Result notas = notasSupplierPay(1);
    for (int i = 0; i < notas.rows(); ++i) {
        const double id = notas.text(i, 0).toDouble();
        m_centro.exibirLog(u"Supplier Pay - Enviando Faturamento ..."_s + notas.text(i, 1), Qt::black);
        try {
            sessao().call(u"korva_ven.pkg_supplier_pay__enviarfaturamento"_s, {id});
            m_centro.exibirLog(u"Supplier Pay - Faturamento OK"_s, QColor(Qt::darkGreen));
        } catch (const ui::SilentAbort&) {
            throw;
        } catch (const std::exception& e) {
            setarSituacaoNFeProcessamento(id);
            m_centro.exibirLog(MensagemPacote(texto(e)), Qt::red);
        }
    }
}

// Asks for the payment slips of the same set of invoices as the billing. A failure here is logged
// without marking the invoice, so its situation stays as it was.
void IntegracoesCentro::solicitarBoletosSupplierPay()
{
    const db::Result notas = notasSupplierPay(1);
    for (int i = 0; i < notas.rows(); ++i) {
        m_centro.exibirLog(u"Supplier Pay - Solicitando Boletos ..."_s + notas.text(i, 1), Qt::black);
        try {
            sessao().call(u"korva_ven.pkg_supplier_pay__solicitarboletos"_s, {notas.text(i, 0).toDouble()});
            m_centro.exibirLog(u"Supplier Pay - Boletos Ok"_s, QColor(Qt::darkGreen));
        } catch (const ui::SilentAbort&) {
            throw;
        } catch (const std::exception& e) {
            m_centro.exibirLog(MensagemPacote(texto(e)), Qt::red);
        }
    }
}

// Cancels the billing of one invoice, given by its id and not through the selection. An invoice
// with nothing to cancel returns without a line in the log, so callers need not test for it first.
void IntegracoesCentro::cancelarSupplierPay(double id_nota_fiscal)
{
    db::Params p;
    p.add(u"ID_NOTA_FISCAL"_s).setAsFloat(id_nota_fiscal);
    if (sessao().exec(kSqlSupplierNotaCancelamento, p).rows() == 0)
        return;
    m_centro.exibirLog(u"Supplier Pay - Solicitando Cancelamento ..."_s, Qt::black);
    try {
        // The call has a transaction of its own. The mark in the handler below is made after that
        // transaction has ended, so it does not depend on the failed work.
        sessao().transact(
            [&] { sessao().call(u"korva_ven.pkg_supplier_pay__cancelarfaturamento"_s, {id_nota_fiscal}); });
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (const std::exception& e) {
        setarSituacaoNFeProcessamento(id_nota_fiscal);
        // Thrown on so that the caller learns of the failure; the invoice has already been marked
        // by then.
        throw std::runtime_error(MensagemPacote(texto(e)).toStdString());
    }
    m_centro.exibirLog(u"Supplier Pay - Cancelamento Ok"_s, QColor(Qt::darkGreen));
}

// Sends the trips of carriers that use the monitoring system. A trip goes when its state is P,
// which the query also gives for an empty one, and no invoice of its load list is open: with 3
// printed and 1 in G it waits. One trip's failure does not hold back the next.
void IntegracoesCentro::enviarXmlViagemMonitoramento()
{
    QList<Viagem> lista;
    for (const Viagem& v : viagens())
        if (v.soap && v.pendentes == 0 && v.status == u"P"_s)
            lista.append(v);
    if (lista.isEmpty())
        return;
    const std::unique_ptr<ViagemMonitoramento> cliente = criaViagemMonitoramento();
    const double empresa = empresaAtual(m_centro);
    for (const Viagem& v : lista) {
        const QString romaneio = db::floatToStr(v.romaneio);
        m_centro.exibirLog(u" "_s, Qt::black);
        m_centro.exibirLog(u"Iniciando o envio do XML da Viagem... Romaneio: "_s + romaneio, Qt::black);
        try {
            const RetornoViagem r = cliente->EnviaViagemMonitoramento(v.romaneio, empresa);
            // A status below 1 is the service's own refusal, returned with a message; failures of
            // the call itself arrive as exceptions and are logged by the last handler.
            if (r.status < 1) {
                m_centro.exibirLog(u"Erro: "_s + r.mensagem, Qt::red);
            } else {
                m_centro.exibirLog(u"Envio do XML Concluído!"_s, QColor(Qt::darkGreen));
                m_centro.exibirLog(r.mensagem, QColor(Qt::darkGreen));
            }
        } catch (const ui::SilentAbort&) {
            throw;
        } catch (const std::exception& e) {
            m_centro.exibirLog(u"Falha ao enviar o XML da Viagem Monitoramento do Romaneio: "_s + romaneio +
                                   u". Erro: "_s + texto(e),
                               Qt::red);
        }
    }
}

// Sends the trips of companies with the trip monitoring switch, through a different client from
// enviarXmlViagemMonitoramento. The load list must likewise have no open invoice. The first line
// of the log is written before the list is tested, so it appears even when there is nothing to
// send.
void IntegracoesCentro::enviarViagemMonitoramento()
{
    QList<Viagem> lista;
    // A trip in any other state was sent before (or is on its way): not again.
    for (const Viagem& v : viagens())
        if (v.rest && v.pendentes == 0 && (v.status == u"P"_s || v.status.trimmed() == u"0"_s))
            lista.append(v);
    m_centro.exibirLog(u"Iniciando Integração Trafegus"_s, Qt::black);
    if (lista.isEmpty())
        return;
    const std::unique_ptr<IntegracaoViagens> cliente = criaIntegracaoViagens();
    // The trip screen runs unshown: while the centre shows, its lines come here.
    if (m_centro.isVisible()) {
        // The callback keeps a reference to the centre itself, which outlives the client: the
        // client is a local and is destroyed when this method ends.
        TF_eDoc& centro = m_centro;
        cliente->setLogCentro([&centro](const QString& t, const QColor& cor) { centro.exibirLog(t, cor); });
    }
    const double empresa = empresaAtual(m_centro);
    for (const Viagem& v : lista) {
        const QString romaneio = db::floatToStr(v.romaneio);
        m_centro.exibirLog(u" "_s, Qt::black);
        try {
            // Filled by enviar in both outcomes: it holds the text logged after a success or the
            // reason shown after a refusal.
            QString retorno;
            if (cliente->enviar(empresa, v.romaneio, retorno)) {
                m_centro.exibirLog(u"Envio da Integração da Viagem Concluída!"_s, QColor(Qt::darkGreen));
                m_centro.exibirLog(retorno, QColor(Qt::darkGreen));
            } else {
                m_centro.exibirLog(u"Erro: "_s + retorno, Qt::red);
            }
        } catch (const ui::SilentAbort&) {
            throw;
        } catch (const std::exception& e) {
            m_centro.exibirLog(u"Falha ao enviar o integração da Viagem Monitoramento do Romaneio: "_s + romaneio +
                                   u". Erro: "_s + texto(e),
                               Qt::red);
        }
    }
}

void IntegracoesCentro::cancelarViagemMonitoramento()
{
    QList<Viagem> lista;
    for (const Viagem& v : viagens())
        if (v.soap && v.pendentes == 0 && (v.status == u"A"_s || v.status == u"M"_s) && v.impressas == 0)
            lista.append(v);
    if (lista.isEmpty())
        return;
    const std::unique_ptr<ViagemMonitoramento> cliente = criaViagemMonitoramento();
    const double empresa = empresaAtual(m_centro);
    for (const Viagem& v : lista) {
        const QString romaneio = db::floatToStr(v.romaneio);
        m_centro.exibirLog(QString(), Qt::black);
        m_centro.exibirLog(u"Iniciando o cancelamento da Integração da Viagem..."_s, Qt::black);
        try {
            // The protocol stored with the load list identifies the trip to be cancelled, so it is
            // passed along with the load list's number.
            const RetornoViagem r = cliente->CancelaViagemMonitoramento(v.protocolo, v.romaneio, QString(), true,
                                                                        empresa);
            if (r.status < 1) {
                m_centro.exibirLog(u"Erro: "_s + r.mensagem, Qt::red);
            } else {
                m_centro.exibirLog(u"Integração Viagem Cancelada! "_s + r.mensagem, QColor(Qt::darkGreen));
                m_centro.exibirLog(r.mensagem, QColor(Qt::darkGreen));
            }
        } catch (const ui::SilentAbort&) {
            throw;
        } catch (const std::exception& e) {
            m_centro.exibirLog(u"Falha ao enviar o XML da Viagem Monitoramento do Romaneio: "_s + romaneio +
                                   u". Erro: "_s + texto(e),
                               Qt::red);
        }
    }
}

// Sends the load lists that hold printed invoices of customers with traceability. The try is
// inside the loop, so a load list that fails leaves no success line and the next one is still
// sent.
void IntegracoesCentro::enviarSafeTrace()
{
    const db::Result r = sessao().exec(kSqlSafeTrace);
    if (r.rows() == 0)
        return;
    const std::unique_ptr<RastreabilidadeSafeTrace> cliente = criaSafeTrace();
    const double empresa = empresaAtual(m_centro);
    for (int i = 0; i < r.rows(); ++i) {
        m_centro.exibirLog(u" "_s, Qt::black);
        m_centro.exibirLog(u"Iniciando o envio do XML da Safe Trace... Romaneio: "_s + r.text(i, 0), Qt::black);
        try {
            cliente->EnviaRomaneioSafeTrace(r.text(i, 0).toDouble(), empresa);
            m_centro.exibirLog(u"Envio do XML Concluído!"_s, QColor(Qt::darkGreen));
        } catch (const ui::SilentAbort&) {
            // Placed before the general handler, which drops what it catches: an abort has to end
            // the whole run.
            throw;
        } catch (const std::exception&) {
            // The traceability service's failures do not stop the send.
        }
    }
}

void IntegracoesCentro::btnMonitoramentoClick()
{
    if (!ui::Dialogs::instance().question(u"Confirma o envio do XML Viagem para Monitoramento?"_s))
        return;
    // Refills the list of selected invoices after the user has confirmed, because viagens() reads
    // that list and not the grid.
    m_centro.selecionarNFe();
    enviarXmlViagemMonitoramento();
}

// The selection's load lists as one text, without repeats and in numeric order: invoices of 120,
// 125 and 120 give 120 and 125, with a line break between them. Invoices without a load list are
// left out, so the text can be empty.
QString IntegracoesCentro::romaneiosDaSelecao()
{
    const db::Result r = sessao().exec(
        u"SELECT DISTINCT NS.SEQUENCIAL_ROMANEIO FROM KORVA_MAT.NOTA_SAIDA NS "
        u"WHERE NS.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM KORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 1) "
        u"AND NS.SEQUENCIAL_ROMANEIO IS NOT NULL ORDER BY NS.SEQUENCIAL_ROMANEIO"_s);
    QStringList romaneios;
    for (int i = 0; i < r.rows(); ++i)
        romaneios << r.text(i, 0);
    return romaneios.join(u"\r\n"_s);
}

// Prints the commitment term for the selection's load lists, using the document set in the
// company's sales parameters. The parameters are tested before the selection is made, so a missing
// setting is reported without doing that work.
void IntegracoesCentro::btnTermoCompromissoClick()
{
    db::Query& p = *m_centro.Q_ParametrosVendas;
    if (!p.active()) {
        db::Query* lista = m_centro.queryAtiva();
        // The query needs its company before it is opened: the one of the list's current row, or
        // the centre's own when no row is at hand. A query that is already open is used as it
        // stands.
        p.paramByName(u"codigo_empresa"_s)
            .setAsFloat(lista && lista->active() && !lista->isEmpty()
                            ? lista->fieldByName(u"CODIGO_EMPRESA"_s).asFloat()
                            : m_centro.vCodigoEmpresa);
        p.open();
    }
    const db::Field* documento = p.findField(u"ID_DOCUMENTO_TERMO_COMPROMISSO"_s);
    // Covers a company without a parameter row, a query without this column and a document not
    // chosen yet; the user gets the same message for the three.
    if (p.isEmpty() || !documento || documento->isNull()) {
        ui::Dialogs::instance().warning(
            u"É necessário parametrizar o documento referente ao Termo de Compromisso nos Parâmetros Comerciais aba "
            u"Faturamento. Verifique!"_s);
        return;
    }
    const double id = documento->asFloat();
    m_centro.selecionarNFe();
    const QString romaneios = romaneiosDaSelecao();
    // No selected invoice has a load list, so there is nothing to print and the method ends
    // quietly.
    if (romaneios.isEmpty())
        return;
    db::Params parametros;
    parametros.add(u"SEQUENCIAL_ROMANEIO"_s).setAsString(romaneios);
    // The print form is used without being shown. Its own print button is passed as the one
    // pressed, and the load lists go in as a single parameter, so one call serves them together.
    TF_ImprimeDocumento tela(&m_centro);
    tela.ImprimeDocumentoSemTela(id, parametros, tela.B_Imprime);
}

} // namespace korva
