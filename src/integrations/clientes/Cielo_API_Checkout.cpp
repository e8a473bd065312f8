/*
 * Runs payment link and card transaction operations for an order against the checkout service and
 * records the outcome in the database. Every public operation goes through executa, which reads
 * the order, checks that the operation is allowed, renews the access token if needed, sends the
 * request and hands the reply to one of the Registra functions. Those map the checkout's status
 * codes to the order's state letters and write the order and its history in one transaction.
 * Amounts travel as whole cents, and failures come back as text instead of exceptions.
 */
#include "integrations/clientes/Cielo_API_Checkout.h"

#include "integrations/api/DrovelinCheckout_API_Conn.h"
#include "integrations/clientes/RespostaCheckout.h"

#include "db/Format.h"
#include "db/Params.h"
#include "db/Session.h"
#include "net/HttpClient.h"
#include "core/Utf8.h"

#include <QDateTime>
#include <exception>
#include <optional>
#include <stdexcept>

namespace korva {

namespace {

// Ends the operation with a text for the user: executa catches the exception and returns its
// message.
[[noreturn]] void falha(const QString& texto) { throw std::runtime_error(texto.toStdString()); }

// The order as the checkout reads it; amounts in cents and the weight in
// grams as whole numbers.
const char kPedido[] = R"sql(SELECT P.NUMERO_PEDIDO, P.SEQUENCIAL_PEDIDO, P.ID_LINK, P.ORDER_NUMBER_LINK, P.CARTAO_SITUACAO,
       coalesce(E.TIPO_INTEGRACAO_API, 0) TIPO_INTEGRACAO_API, E.ID_INTEGRACAO_API,
       CAST(round(coalesce(korva_ven.pkg_pedido__busca_valor_pre_autorizacao(P.SEQUENCIAL_PEDIDO), 0) * 100) AS bigint) VALOR_TOTAL,
       CAST(round(korva_ven.calcula_peso_itens_pedido(P.SEQUENCIAL_PEDIDO) * 1000) AS bigint) PESO,
       D.DESCRICAO_PRODUTOS, V.VALOR_ENVIADO, coalesce(T.VALOR_TITULOS, V.VALOR_ENVIADO) VALOR_TOTAL_NOTA
  FROM KORVA_VEN.PEDIDO P
  JOIN KORVA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA
 CROSS JOIN LATERAL (SELECT coalesce((SELECT CAST(round(H.VALOR * 100) AS bigint) FROM KORVA_VEN.HISTORICO_TRANSACAO_CARTAO H
                                       WHERE H.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
                                       ORDER BY H.ID_HISTORICO_TRANSACAO_CARTAO DESC LIMIT 1), 0) VALOR_ENVIADO) V
 CROSS JOIN LATERAL (SELECT CAST(round(sum(TR.VALOR) * 100) AS bigint) VALOR_TITULOS
                       FROM KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R
                       JOIN KORVA_FIN.TITULO_RECEBER TR ON TR.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER
                      WHERE R.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) T
 CROSS JOIN LATERAL (SELECT replace(substr(string_agg(concat(rpad(coalesce(PR.DESCRICAO, ''), 20), ' - ',
                              to_char(CASE WHEN I.EXPEDIDO = 1 AND PR.EMBALAGEM = 'L'
                                           THEN coalesce(nullif(I.QUANTIDADE_PESO, 0), I.QUANTIDADE)
                                           ELSE korva_ven.pkg_pedido__peso_item(I, PR) END, '9G999D000'),
                              '(KG) - ', to_char(round(korva_ven.pkg_pedido__valor_item(I, PR), 2), 'L999G999D00'), '|'), ','),
                              1, 512), '|,', '|') DESCRICAO_PRODUTOS
                       FROM KORVA_VEN.ITEM_PEDIDO I
                       LEFT JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                      WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) D
 WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)sql";

// The history's one writer (an owner routine: the order's company, the server's clock).
const char kHistorico[] = R"sql(SELECT korva_ven.pkg_pedido__grava_historico_cartao(:SEQUENCIAL_PEDIDO, :OPERACAO,
       CAST(:DATA_EVENTO AS timestamp), CAST(:VIGENCIA AS timestamp), CAST(:CENTAVOS AS numeric), :STATUS, :LINK,
       :BANDEIRA, :CODIGO_AUTORIZACAO))sql";

// The order as read at one moment. Amounts are in cents and peso in grams, so 123.45 is held as
// 12345 and 1.5 kg as 1500. It does not follow later updates, so it must be read again after a
// write whose result matters.
struct Pedido {
    double chave = 0;
    QString numero, idLink, orderNumber, cartao, idApi, descricao;
    int tipoIntegracao = 0;
    qint64 valorTotal = 0, peso = 0, valorEnviado = 0, valorNota = 0;
};


// An absent time gives an invalid QVariant, which goes to the database as null. horas moves the
// time forward: 360 adds 15 days.
QVariant momento(const std::optional<QDateTime>& d, qint64 horas = 0)
{
    if (!d)
        return QVariant();
    return d->addSecs(horas * 3600).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString centavos(qint64 c) { return QString::number(c); }

// The history row's values; the unnamed ones go null.
struct Historico {
    // The letters written here are "A" for a link, "P" for an approval found by link, "F" for one
    // found by order number, "V" for a capture and "C" for a refusal, expiry, void or closed link.
    QString operacao;
    int status = 0;
    QVariant dataEvento, vigencia, centavos, link, bandeira, codigo;
};

// Does not open a transaction itself; the callers run it inside theirs, so that the history row
// and the order's new state are kept or dropped together.
void insereHistorico(db::Session& s, double pedido, const Historico& h)
{
    db::Params p;
    p.add(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido);
    p.add(QStringLiteral("OPERACAO"), db::DataType::String).setAsString(h.operacao);
    p.add(QStringLiteral("DATA_EVENTO"), db::DataType::String).setValue(h.dataEvento);
    p.add(QStringLiteral("VIGENCIA"), db::DataType::String).setValue(h.vigencia);
    // The amount is bound as text in cents and cast to numeric by the statement.
    p.add(QStringLiteral("CENTAVOS"), db::DataType::String).setValue(h.centavos);
    p.add(QStringLiteral("STATUS"), db::DataType::Integer).setAsInteger(h.status);
    p.add(QStringLiteral("LINK"), db::DataType::String).setValue(h.link);
    p.add(QStringLiteral("BANDEIRA"), db::DataType::String).setValue(h.bandeira);
    p.add(QStringLiteral("CODIGO_AUTORIZACAO"), db::DataType::String).setValue(h.codigo);
    s.exec(S(kHistorico), p);
}

// The starting parameter set of the order's statements; callers add their own parameters to the
// copy they get.
db::Params chavePedido(double pedido)
{
    db::Params p;
    p.add(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido);
    return p;
}

// The checkout's answer is the one the operation's latest history row
// already holds: with the order's card state already the answer's, a query
// repeated without a change of state records nothing.
bool mesmoEstado(db::Session& s, double pedido, const QString& operacao, int status, qint64 centavos)
{
    db::Params p = chavePedido(pedido);
    p.add(QStringLiteral("OPERACAO"), db::DataType::String).setAsString(operacao);
    const db::Result r = s.exec(
        QStringLiteral("SELECT status, CAST(round(valor * 100) AS bigint) FROM korva_ven.historico_transacao_cartao "
                       "WHERE sequencial_pedido = :SEQUENCIAL_PEDIDO AND operacao = :OPERACAO "
                       "ORDER BY id_historico_transacao_cartao DESC LIMIT 1"),
        p);
    // Both status and amount must match. A null amount never matches, so the answer is then
    // recorded; an amount of 50.00 is compared as 5000.
    return r.rows() > 0 && r.text(0, 0).toInt() == status && !r.isNull(0, 1) && r.text(0, 1).toLongLong() == centavos;
}

// The link, at this amount, is in the order's history already: its query
// neither adds a row nor takes the order's card state back to pending.
bool linkRegistrado(db::Session& s, double pedido, const checkout::Link& l)
{
    // Address and amount must both match, so the same link at a new price counts as new: 12345
    // cents matches a stored 123.45, not 123.50.
    db::Params p = chavePedido(pedido);
    p.add(QStringLiteral("LINK"), db::DataType::String).setAsString(l.url);
    p.add(QStringLiteral("CENTAVOS"), db::DataType::String).setAsString(QString::number(l.centavos));
    return s.exec(QStringLiteral("SELECT 1 FROM korva_ven.historico_transacao_cartao WHERE sequencial_pedido = :SEQUENCIAL_PEDIDO "
                                 "AND operacao = 'A' AND link_preautorizacao = :LINK "
                                 "AND round(valor * 100) = CAST(:CENTAVOS AS numeric) LIMIT 1"),
                  p)
               .rows() > 0;
}

// A void (or a link the checkout closed) is final: an approval answered
// after it is a stale answer and never approves the order again.
bool aprovacaoTardia(const QString& cartao, int status) { return cartao == QLatin1String("C") && (status == 2 || status == 7); }

Pedido lePedido(db::Session& s, double chave)
{
    // Columns are read by position, so the order of the SELECT list in kPedido and the indexes
    // below must change together. Column 1 is passed over because the key is already known.
    const db::Result r = s.exec(S(kPedido), chavePedido(chave));
    if (r.rows() == 0)
        falha(S("Pedido não foi encontrado, Verifique."));
    Pedido p;
    p.chave = chave;
    p.numero = r.text(0, 0);
    p.idLink = r.text(0, 2);
    p.orderNumber = r.text(0, 3);
    p.cartao = r.text(0, 4);
    p.tipoIntegracao = r.text(0, 5).toInt();
    p.idApi = r.text(0, 6);
    // This is the amount a new link asks for.
    p.valorTotal = r.text(0, 7).toLongLong();
    p.peso = r.text(0, 8).toLongLong();
    p.descricao = r.text(0, 9);
    // The amount of the latest history row, or 0 when the order has no history.
    p.valorEnviado = r.text(0, 10).toLongLong();
    // The sum of the order's receivable titles. Without titles it equals valorEnviado, so the
    // later comparison of the two finds no difference.
    p.valorNota = r.text(0, 11).toLongLong();
    return p;
}

// These names are the keys under which the integration's resources are looked up, both to see
// whether one is enabled and to find its service path. Renaming one here breaks the match with the
// stored configuration.
const char* nomeRecurso(TCieloCheckout::Operacao op)
{
    using O = TCieloCheckout::Operacao;
    switch (op) {
    case O::Criar: return "CriarLinkPagamento";
    case O::Atualizar: return "AtualizarLinkPagamento";
    case O::ConsultarLink: return "ConsultarLinkPagamento";
    case O::Excluir: return "ExcluirLinkPagamento";
    case O::Pagamentos: return "ConsultarPagamentoIDLink";
    case O::OrderNumber: return "ConsultarPagamentoCheckoutOrderNumber";
    case O::Capturar: return "CapturarTransacao";
    case O::Cancelar: return "CancelarTransacao";
    }
    return "";
}

// The letter goes to RequestJson both as the operation and as the log's operation. Captures and
// voids count as updates, and the queries share "G".
QString letra(TCieloCheckout::Operacao op)
{
    using O = TCieloCheckout::Operacao;
    switch (op) {
    case O::Criar: return QStringLiteral("I");
    case O::Atualizar:
    case O::Capturar:
    case O::Cancelar: return QStringLiteral("U");
    case O::Excluir: return QStringLiteral("D");
    default: return QStringLiteral("G");
    }
}

// The stored token while it lasts; else a new one from the "Token" resource
// (basic authentication, no log row), kept by its owner routine.
void VerificaToken(TDrovelinCheckoutConn& conn, const QString& idApi)
{
    db::Params p;
    p.add(QStringLiteral("api")).setValue(idApi.toDouble());
    // The database clock decides, not the workstation's. A null validity makes the comparison
    // unknown, so no row comes back and a new token is fetched.
    const db::Result r = conn.sessao().exec(
        QStringLiteral("SELECT 1 FROM korva_mat.integracao_api WHERE id_integracao_api = :api "
                       "AND korva.sysdate() < validade_token"),
        p);
    if (r.rows() > 0)
        return;
    try {
        if (!conn.RecursoHabilitado(idApi, QStringLiteral("Token")))
            falha(QString());
        int status = 0;
        QString resposta;
        const QString servico = conn.RetornaNomeServico(idApi, QStringLiteral("Token"));
        // The token request itself uses basic authentication, since there may be no valid token to
        // send yet.
        const QString res = conn.RequestJson(idApi, QStringLiteral("I"), servico, QString(), QString(),
                                             JsonDocumento::object(), QString(), status, resposta, QStringLiteral("I"),
                                             TAutenticacao::BASIC, false, true);
        // Both tests must pass: the verdict has to be "OK" and the HTTP status in the 200 range.
        // The empty text never reaches the user, because the catch below replaces it.
        if (res != QLatin1String("OK") || status < 200 || status > 299)
            falha(QString());
        const checkout::Token t = checkout::leToken(resposta);
        db::Params g;
        g.add(QStringLiteral("api")).setValue(idApi.toDouble());
        g.add(QStringLiteral("token"), db::DataType::String).setAsString(t.token);
        // The lifetime is counted from the connection's own clock: 3600 seconds received at
        // 10:00:00 give a validity of 11:00:00.
        g.add(QStringLiteral("validade"), db::DataType::String)
            .setAsString(conn.Agora().addSecs(t.segundos).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        conn.sessao().exec(QStringLiteral("SELECT korva_mat.pkg_integracao_api__grava_token(:api, :token, "
                                          "CAST(:validade AS timestamp))"),
                           g);
    } catch (const std::exception&) {
        // Every cause, from a disabled resource to an unreadable reply, ends in this one text.
        falha(S("Falha ao gerar novo token."));
    }
}

// The link's pre-authorisation still valid: the latest validity of its link
// rows, or the delivery date when none has one, not yet past.
bool AutorizacaoVigente(TDrovelinCheckoutConn& conn, double pedido)
{
    // The grouping yields no row for an order without "A" history, so such an order counts as not
    // valid even if its delivery date is still ahead. max skips nulls, so one dated link row is
    // enough to set the delivery date aside.
    return conn.sessao()
               .exec(QStringLiteral(
                         "SELECT 1 FROM korva_ven.historico_transacao_cartao h "
                         "JOIN korva_ven.pedido p ON p.sequencial_pedido = h.sequencial_pedido "
                         "WHERE h.sequencial_pedido = :SEQUENCIAL_PEDIDO AND h.operacao = 'A' "
                         "GROUP BY p.data_entrega "
                         "HAVING coalesce(max(h.vigencia_autorizacao), p.data_entrega) >= korva.sysdate()"),
                     chavePedido(pedido))
               .rows() > 0;
}

// Price and weight go as text holding whole numbers: an order of 123.45 weighing 1.5 kg sends
// "12345" and "1500". showDescription is sent only when the link is created.
JsonDocumento corpoLink(const Pedido& p, bool criar)
{
    JsonDocumento j;
    j["Type"] = "Asset";
    j["name"] = (QStringLiteral("Pedido (") + p.numero + QLatin1Char(')')).toStdString();
    j["description"] = p.descricao.toStdString();
    if (criar)
        j["showDescription"] = "true";
    j["price"] = centavos(p.valorTotal).toStdString();
    j["weight"] = QString::number(p.peso).toStdString();
    // The nested pair becomes an object with one member, not an array of two texts.
    j["shipping"] = JsonDocumento{{"type", "Free"}};
    j["SoftDescriptor"] = (QStringLiteral("Pedido") + p.numero).toStdString();
    return j;
}

void RegistraLinkPagamento(db::Session& s, const Pedido& p, const QString& letraOp, const QString& resposta,
                           bool consulta)
{
    // A removal needs nothing from the reply, so the reply is not parsed. Clearing id_link is what
    // lets a later creation see that no link is open, and the card state "C" makes late approvals
    // be ignored.
    if (letraOp == QLatin1String("D")) {
        s.transact([&] {
            s.exec(QStringLiteral("UPDATE korva_ven.pedido SET id_link = NULL, url_link = NULL, cartao_situacao = 'C' "
                                  "WHERE sequencial_pedido = :SEQUENCIAL_PEDIDO"),
                   chavePedido(p.chave));
            insereHistorico(s, p.chave, {QStringLiteral("C"), 5});
        });
        return;
    }
    const checkout::Link l = checkout::leLink(resposta);
    // Only a query may be skipped, and only when the id is also the one on the order. A created or
    // updated link is recorded even at an unchanged address and amount.
    if (consulta && l.id == p.idLink && linkRegistrado(s, p.chave, l))
        return;
    // The order's link, its history row and the customer notification succeed or fail together.
    s.transact([&] {
        db::Params u = chavePedido(p.chave);
        u.add(QStringLiteral("ID_LINK"), db::DataType::String).setAsString(l.id);
        u.add(QStringLiteral("URL_LINK"), db::DataType::String).setAsString(l.url);
        s.exec(QStringLiteral("UPDATE korva_ven.pedido SET id_link = :ID_LINK, url_link = :URL_LINK, situacao = 'E', "
                              "cartao_situacao = 'P' WHERE sequencial_pedido = :SEQUENCIAL_PEDIDO"),
               u);
        Historico h{QStringLiteral("A"), 1};
        // The link's own expiry wins; without one the validity is 360 hours, or 15 days, from the
        // database clock.
        h.vigencia = l.expira ? momento(l.expira)
                              : s.exec(QStringLiteral("SELECT CAST(korva.sysdate() + interval '360 hours' AS text)")).text(0, 0);
        h.centavos = centavos(l.centavos);
        h.link = l.url;
        insereHistorico(s, p.chave, h);
        s.exec(QStringLiteral("SELECT korva_ven.pkg_pedido__inserir_notificacao_link_pgto(:SEQUENCIAL_PEDIDO)"),
               chavePedido(p.chave));
    });
}

// Records the payment found through the link. Unlike the query by order number, it also sets the
// order's own situation and stores the order number that later captures and voids need.
void RegistraConsultaPagamentos(db::Session& s, const Pedido& p, const QString& resposta)
{
    const checkout::Pagamento pg = checkout::lePagamentos(resposta);
    // A link without any payment yet is a normal answer and leaves the order as it is.
    if (!pg.encontrado)
        return;
    const int codigo = pg.status;
    QString situacao, cartao, operacao;
    // Three letters come out of each code: the order's situation, the card's state and the
    // history's operation. Code 3 shows why they are separate: the order becomes "C", the card "R"
    // and the history "C". Codes outside the list change nothing.
    switch (codigo) {
    case 2:
    case 7: situacao = cartao = QStringLiteral("A"); operacao = QStringLiteral("P"); break;
    case 3: situacao = QStringLiteral("C"); cartao = QStringLiteral("R"); operacao = QStringLiteral("C"); break;
    case 4:
    case 5:
    case 8: situacao = cartao = operacao = QStringLiteral("C"); break;
    default: return;
    }
    // The first test drops an approval that arrives after a void. The second drops a repeat: if
    // the card is already "A" and the latest "P" row has the same code and cents, asking again
    // adds no row.
    if (aprovacaoTardia(p.cartao, codigo) ||
        (p.cartao == cartao && mesmoEstado(s, p.chave, operacao, codigo, pg.centavos)))
        return;
    s.transact([&] {
        // Replication mode is turned on before the writes and off after them; a new write that
        // needs it must stay between the two calls.
        s.exec(QStringLiteral("SELECT korva.pkg_rpl__enable_replication_mode()"));
        db::Params u = chavePedido(p.chave);
        u.add(QStringLiteral("ORDER_NUMBER_LINK"), db::DataType::String).setAsString(pg.orderNumber);
        u.add(QStringLiteral("SITUACAO"), db::DataType::String).setAsString(situacao);
        u.add(QStringLiteral("CARTAO_SITUACAO"), db::DataType::String).setAsString(cartao);
        // A refusal cancels the order without the user's cancel right: the owner's routine writes it.
        s.exec(QStringLiteral("SELECT korva_ven.pkg_pedido__registra_pagamento_cartao(:SEQUENCIAL_PEDIDO, "
                              ":ORDER_NUMBER_LINK, :SITUACAO, :CARTAO_SITUACAO)"),
               u);
        Historico h{operacao, codigo};
        h.dataEvento = momento(pg.criado);
        // The reply's creation time is kept as the event time, while the validity runs 360 hours
        // from the moment of recording.
        h.vigencia = s.exec(QStringLiteral("SELECT CAST(korva.sysdate() + interval '360 hours' AS text)")).text(0, 0);
        h.centavos = centavos(pg.centavos);
        insereHistorico(s, p.chave, h);
        s.exec(QStringLiteral("SELECT korva.pkg_rpl__disable_replication_mode()"));
    });
}

// Records what the checkout says about a known order number. It touches only the card's state and
// the history, never the order's own situation.
void RegistraConsultaOrderNumber(db::Session& s, const Pedido& p, const QString& resposta)
{
    const checkout::Pedido pc = checkout::lePedido(resposta);
    const int codigo = pc.status;
    QString cartao, operacao;
    // The same codes as in the query by link, except that an approval is filed under "F".
    // mesmoEstado looks at one operation at a time, so "P" and "F" rows do not hide each other.
    switch (codigo) {
    case 2:
    case 7: cartao = QStringLiteral("A"); operacao = QStringLiteral("F"); break;
    case 3: cartao = QStringLiteral("R"); operacao = QStringLiteral("C"); break;
    case 4:
    case 5:
    case 8: cartao = operacao = QStringLiteral("C"); break;
    default: return;
    }
    if (aprovacaoTardia(p.cartao, codigo) ||
        (p.cartao == cartao && mesmoEstado(s, p.chave, operacao, codigo, pc.centavos)))
        return;
    s.transact([&] {
        db::Params u = chavePedido(p.chave);
        u.add(QStringLiteral("CARTAO_SITUACAO"), db::DataType::String).setAsString(cartao);
        // The last condition keeps an order already in this state from being rewritten; the
        // history row below is added all the same, for instance when only the amount differs.
        s.exec(QStringLiteral("UPDATE korva_ven.pedido SET cartao_situacao = :CARTAO_SITUACAO "
                              "WHERE sequencial_pedido = :SEQUENCIAL_PEDIDO AND cartao_situacao <> :CARTAO_SITUACAO"),
               u);
        Historico h{operacao, codigo};
        h.dataEvento = momento(pc.evento);
        // Counted from the end time in the reply, not from now: 360 hours later, or null when the
        // reply has no such time.
        h.vigencia = momento(pc.fim, 360);
        h.centavos = centavos(pc.centavos);
        h.bandeira = pc.bandeira;
        h.codigo = pc.codigoAutorizacao;
        insereHistorico(s, p.chave, h);
    });
}

// Serves both operations, because they share the reply's form and differ in the accepted codes and
// the letters written.
void RegistraCapturaCancelamento(db::Session& s, const Pedido& p, bool captura, const QString& resposta)
{
    const qint64 status = checkout::leStatusTransacao(resposta);
    // Only a capture is judged by its code. For a void, code 5 or 8 is not an error.
    if (captura) {
        QString recusa;
        switch (status) {
        case 1:
        case 6: recusa = S("Transação em processamento"); break;
        case 3: recusa = S("Transação não autorizada"); break;
        case 4: recusa = S("Transação expirada"); break;
        case 5: recusa = S("Transação cancelada pelo logista"); break;
        case 8: recusa = S("Transação cancelada pelo cliente"); break;
        default: break;
        }
        // Raised before the transaction starts, so a refused capture leaves the order and its
        // history untouched.
        if (!recusa.isEmpty())
            falha(S("Erro ao capturar a transação: ") + recusa);
    }
    // A code outside 1 to 8 is no known transaction state, so nothing is written for it.
    if (status < 1 || status > 8)
        return;
    s.transact([&] {
        db::Params u = chavePedido(p.chave);
        // A capture leaves the card approved; a void puts it in "C", the state that
        // aprovacaoTardia later treats as final.
        u.add(QStringLiteral("CARTAO_SITUACAO"), db::DataType::String)
            .setAsString(captura ? QStringLiteral("A") : QStringLiteral("C"));
        s.exec(QStringLiteral("UPDATE korva_ven.pedido SET cartao_situacao = :CARTAO_SITUACAO "
                              "WHERE sequencial_pedido = :SEQUENCIAL_PEDIDO"),
               u);
        Historico h{captura ? QStringLiteral("V") : QStringLiteral("C"), int(status)};
        // The amount recorded is the one billed, which can be lower than the amount first
        // authorised.
        h.centavos = centavos(p.valorNota);
        insereHistorico(s, p.chave, h);
    });
}

} // namespace

TCieloCheckout::TCieloCheckout(db::Session* sessao) : m_sessao(sessao) {}

int TCieloCheckout::StatusTransacao(const QString& status)
{
    return checkout::StatusTransacao(status);
}

// The single path behind all public operations. It answers "OK" or the failure's text and lets no
// std::exception out. The steps depend on their order: the checks use the order just read, the
// path uses checked codes, and the database is written only after the checkout has answered.
QString TCieloCheckout::executa(Operacao op, const QString& AIdPedido, QString& AJsonRetorno)
{
    // Emptied first, so that after an early failure the caller does not find a reply from a
    // previous call.
    AJsonRetorno.clear();
    try {
        TDrovelinCheckoutConn conn(m_sessao);
        db::Session& s = conn.sessao();
        bool numero = false;
        const double chave = AIdPedido.trimmed().toDouble(&numero);
        // A text that is no number is looked up as order 0.
        const double pedido = numero ? chave : 0;
        // Runs before lePedido, so that whatever it changes in the order is already in the amounts
        // read next.
        if (op == Operacao::Criar && !AIdPedido.isEmpty() && AIdPedido != QLatin1String("0"))
            s.exec(QStringLiteral("SELECT korva_ven.pkg_pedido__atualiza_perc_pre_autorizacao(:SEQUENCIAL_PEDIDO)"),
                   chavePedido(pedido));
        Pedido p = lePedido(s, pedido);
        // An existing link matters only if a new one will really be requested, hence the check
        // that creation is enabled.
        if (op == Operacao::Criar && p.tipoIntegracao == 1 && !p.idLink.trimmed().isEmpty() &&
            conn.RecursoHabilitado(p.idApi, QString::fromLatin1(nomeRecurso(Operacao::Criar)))) {
            // A second link would leave the first payable and seen nowhere:
            // the first is closed at the checkout before the new one is made.
            if (!conn.RecursoHabilitado(p.idApi, QString::fromLatin1(nomeRecurso(Operacao::Excluir))))
                falha(S("O pedido já possui um link de pagamento e a exclusão de links não está habilitada, Verifique."));
            // The nested call cannot recurse further, because this branch is taken only for Criar.
            // It runs the whole removal, with its own connection object and its own record.
            const QString r = executa(Operacao::Excluir, AIdPedido, AJsonRetorno);
            // If the old link cannot be closed no new one is made, and AJsonRetorno keeps the
            // removal's reply for the caller.
            if (r != QLatin1String("OK"))
                return r;
            AJsonRetorno.clear();
            // The removal has just cleared id_link and changed the card's state, so the copy read
            // before it is out of date.
            p = lePedido(s, pedido);
        }
        // Checked before anything is sent for this operation; the other integration types do not
        // go through this checkout.
        if (p.tipoIntegracao != 1)
            falha(S("Espécie de Cobrança não configurada para Checkout Cielo, Verifique."));
        // These four operations address the link by its id; the remaining ones use the order
        // number or, for Criar, no code at all.
        const bool link = op == Operacao::Atualizar || op == Operacao::ConsultarLink || op == Operacao::Excluir ||
                          op == Operacao::Pagamentos;
        if (link && p.idLink.trimmed().isEmpty())
            falha(S("ID Link Checkout Cielo não localizado, Verifique."));
        if (op == Operacao::OrderNumber && p.orderNumber.isEmpty())
            falha(S("Order Number Link não gerado para o pedido, Verifique."));
        if (op == Operacao::Cancelar && p.cartao == QLatin1String("C"))
            falha(S("A Transação já está cancelado no sistema Cielo, Verifique."));
        const bool transacao = op == Operacao::Capturar || op == Operacao::Cancelar;
        // Billing more than was authorised is refused: 10000 cents sent against an invoice of
        // 12000 stops here. Equal amounts pass.
        if (transacao && p.valorEnviado < p.valorNota)
            falha(S("O Valor Total da Nota Fiscal é maior que o Valor enviado para Pagamento Cartão de Crédito, "
                    "Verifique."));

        // Codes the checkout gave go into the path as one segment each.
        QString parametro;
        if (link)
            parametro = net::HttpClient::pathSegment(p.idLink);
        // Added after the link's id has been encoded as a segment, so this slash stays a path
        // separator.
        if (op == Operacao::Pagamentos)
            parametro += QStringLiteral("/payments");
        if (op == Operacao::OrderNumber)
            parametro = net::HttpClient::pathSegment(p.orderNumber);
        if (transacao) {
            parametro = net::HttpClient::pathSegment(p.orderNumber) +
                        (op == Operacao::Capturar ? QStringLiteral("/capture") : QStringLiteral("/void"));
            // An amount is named only when less than the authorised total is to be moved: 15000
            // sent and 12000 billed give "/capture?amount=12000". With equal amounts the parameter
            // is left out.
            if (p.valorEnviado > p.valorNota)
                parametro += QStringLiteral("?amount=") + centavos(p.valorNota);
        }

        const QString recurso = QString::fromLatin1(nomeRecurso(op));
        const QString l = letra(op);
        if (conn.RecursoHabilitado(p.idApi, recurso)) {
            // Only the payment query depends on the validity of the authorisation; for the other
            // operations the flag is plainly true.
            const bool vigente = op == Operacao::Pagamentos ? AutorizacaoVigente(conn, pedido) : true;
            // Must come before the request, which authenticates with the stored token.
            VerificaToken(conn, p.idApi);
            const QString servico = conn.RetornaNomeServico(p.idApi, recurso);
            // Only creating and updating a link carry data; the other operations send an empty
            // object.
            const JsonDocumento corpo = op == Operacao::Criar || op == Operacao::Atualizar
                                            ? corpoLink(p, op == Operacao::Criar)
                                            : JsonDocumento::object();
            int status = 0;
            const QString r = conn.RequestJson(p.idApi, l, servico, recurso, AIdPedido, corpo, parametro, status,
                                               AJsonRetorno, l, TAutenticacao::OAUTH2,
                                               op == Operacao::Pagamentos, vigente);
            // A refusal ends the operation before any Registra function runs, so the order keeps
            // its state and AJsonRetorno holds whatever the request put there.
            if (r != QLatin1String("OK"))
                return r;
        }

        // A failure while recording is caught below and returned as text, although the checkout
        // has already carried out the request by then.
        switch (op) {
        case Operacao::Criar:
        case Operacao::Atualizar:
        case Operacao::ConsultarLink:
        case Operacao::Excluir:
            // The last argument marks a pure query, the one case where an unchanged link is not
            // recorded again.
            RegistraLinkPagamento(s, p, l, AJsonRetorno, op == Operacao::ConsultarLink);
            break;
        case Operacao::Pagamentos: RegistraConsultaPagamentos(s, p, AJsonRetorno); break;
        case Operacao::OrderNumber: RegistraConsultaOrderNumber(s, p, AJsonRetorno); break;
        case Operacao::Capturar: RegistraCapturaCancelamento(s, p, true, AJsonRetorno); break;
        case Operacao::Cancelar: RegistraCapturaCancelamento(s, p, false, AJsonRetorno); break;
        }
        return QStringLiteral("OK");
    } catch (const std::exception& e) {
        // The messages were built as UTF-8, so they must be read back as UTF-8 to keep their
        // accents.
        return QString::fromUtf8(e.what());
    }
}

// If the order already has a link, that one is closed first, so one call can lead to two
// operations at the checkout.
QString TCieloCheckout::CriarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno)
{
    return executa(Operacao::Criar, AIdPedido, AJsonRetorno);
}

QString TCieloCheckout::AtualizarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno)
{
    return executa(Operacao::Atualizar, AIdPedido, AJsonRetorno);
}

QString TCieloCheckout::ConsultarLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno)
{
    return executa(Operacao::ConsultarLink, AIdPedido, AJsonRetorno);
}

// On success the order loses its link id and address and its card state becomes "C".
QString TCieloCheckout::ExcluirLinkPagamento(const QString& AIdPedido, QString& AJsonRetorno)
{
    return executa(Operacao::Excluir, AIdPedido, AJsonRetorno);
}

QString TCieloCheckout::ConsultarPagamentoIDLink(const QString& AIdPedido, QString& AJsonRetorno)
{
    return executa(Operacao::Pagamentos, AIdPedido, AJsonRetorno);
}

// Works only after a payment query by link has stored the order number.
QString TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber(const QString& AIdPedido, QString& AJsonRetorno)
{
    return executa(Operacao::OrderNumber, AIdPedido, AJsonRetorno);
}

// Charges the billed amount, which may be lower than the authorised one but not higher.
QString TCieloCheckout::CapturarTransacao(const QString& AIdPedido, QString& AJsonRetorno)
{
    return executa(Operacao::Capturar, AIdPedido, AJsonRetorno);
}

// Refused for an order whose card state is already "C", so a void is not sent twice.
QString TCieloCheckout::CancelarTransacao(const QString& AIdPedido, QString& AJsonRetorno)
{
    return executa(Operacao::Cancelar, AIdPedido, AJsonRetorno);
}

// For callers that hold the key as a number. The reply is dropped, and only "OK" or the failure's
// text comes back.
QString TCieloCheckout::ConsultarPagamentoCheckoutOrderNumber(double sequencial_pedido)
{
    QString resposta;
    return ConsultarPagamentoCheckoutOrderNumber(db::floatToStr(sequencial_pedido), resposta);
}

QString TCieloCheckout::CapturarTransacao(double sequencial_pedido)
{
    QString resposta;
    // The key is turned into text because executa takes it in that form, both for its own lookup
    // and for the log.
    return CapturarTransacao(db::floatToStr(sequencial_pedido), resposta);
}

} // namespace korva
