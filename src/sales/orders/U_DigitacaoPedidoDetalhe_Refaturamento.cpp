// Re-invoicing an occurrence report: the header's order closed on the
// report's load list and filled with what the report still owes.
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"

#include "core/Excecao.h"
#include "core/U_KORVA.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Session.h"
#include "sales/orders/Refaturamento.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QBoxLayout>
#include <QDateEdit>

namespace korva {

namespace {

// Builds a named parameter list from a brace list, so each statement below can state its bindings
// beside its text. Names pass through QLatin1String, so they must be plain ASCII. A null QVariant
// is handed on as it is, which is how a missing vehicle detail reaches the INSERT of the load
// list.
db::Params parametros(std::initializer_list<std::pair<const char*, QVariant>> valores)
{
    db::Params p;
    for (const auto& [nome, valor] : valores)
        p.add(QLatin1String(nome)).setValue(valor);
    return p;
}

// The database's error again under the step's own prefix.
[[noreturn]] void relanca(const char* prefixo)
{
    // Call this only from inside a catch block: the text comes from std::current_exception(),
    // which holds nothing outside one. The prefix and the caught text are joined by a carriage
    // return, and the result is a new Exception, so the type of the first error is lost to
    // callers.
    throw Exception(S(prefixo) + u'\r' + ui::exceptionText(std::current_exception()));
}

// The statements of a block in the open transaction, or in one of their own.
void emTransacao(const std::function<void(db::Session&)>& bloco)
{
    // The block runs on the default session, the same one the queries of this unit are expected to
    // share, so reads made inside it see its writes.
    db::Session& s = *db::Session::defaultSession();
    // Only the outermost call owns the transaction. When GravaBoletimPedidoRefaturado runs inside
    // RelacionaPedidoRomaneioRefaturamento, propria is false there: it neither commits nor rolls
    // back, and its error travels up to the outer call, which undoes the load list, the link and
    // the closing together.
    const bool propria = !s.inTransaction();
    if (propria)
        s.startTransaction();
    try {
        bloco(s);
        if (propria)
            s.commit();
    } catch (...) {
        // The state is asked again because the transaction may already be over when the error
        // arrives, for instance after a commit that failed. A nested call leaves the rollback to
        // the owner.
        if (propria && s.inTransaction())
            s.rollback();
        // A bare throw keeps the original exception object, so SilentAbort can still be told apart
        // by the handlers further up.
        throw;
    }
}

const char kItensBoletim[] = R"sql(SELECT /*PRG#270*/ NVL(I.SEQUENCIAL_PRODUTO, B.SEQUENCIAL_PRODUTO) SEQUENCIAL_PRODUTO, BO.OPERACAO,
       BO.ID_BOLETIM_OCORRENCIA_DEV, SUM(B.PESO) PESO_BO, SUM(B.QUANTIDADE) QUANTIDADE_BO,
       B.VALOR_UNITARIO VALOR_UNITARIO_BO,
       SUM(CASE WHEN NVL(B.CODIGO_UNIDADE_MEDIDA, 'KG') = 'KG' THEN B.PESO ELSE B.QUANTIDADE END * B.VALOR_UNITARIO) VALOR_TOTAL_BO,
       NVL(B.CODIGO_UNIDADE_MEDIDA, 'KG') CODIGO_UNIDADE_MEDIDA_BO, NVL(I.TIPO_UNIDADE_MEDIDA, 'P') TIPO_UNIDADE_MEDIDA,
       I.QUANTIDADE_EXPEDIDO, I.UNIDADE_MEDIDA_FATURAMENTO, I.PERMITE_CARREGAR_PRODUCAO_DIA, I.QUANTIDADE_FATURAMENTO,
       I.VALOR_UNITARIO, I.VALOR_UNITARIO_FATURAMENTO, I.VALOR_UNITARIO_TABELA, I.SEQUENCIAL_PRODUTO_FATURAMENTO,
       I.MODO_EMBARQUE, P.PESO_BRUTO, P.QUANTIDADE_EMBALAGEM, BO.TIPO_REFATURAMENTO,
       NVL(PM.RASTREABILIDADE_REFATURAMENTO, 0) RASTREABILIDADE_REFATURAMENTO, B.CLIENTE_DESTINO_REFATURAMENTO,
       KORVA_VEN.PESO_BRUTO_PRODUTO(NVL(I.SEQUENCIAL_PRODUTO, B.SEQUENCIAL_PRODUTO), SUM(B.PESO), 0,
                                    SUM(B.QUANTIDADE)) QUANTIDADE_PESO_BRUTO_BO
  FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM B
  JOIN KORVA_VEN.BOLETIM_OCORRENCIA_DEV BO ON BO.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV
  LEFT JOIN KORVA_VEN.ITEM_PEDIDO I ON I.SEQUENCIAL_ITEM_PEDIDO = B.SEQUENCIAL_ITEM_PEDIDO
  JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = NVL(I.SEQUENCIAL_PRODUTO, B.SEQUENCIAL_PRODUTO)
  LEFT JOIN KORVA_VEN.MOTIVO_DEVOLUCAO_VENDA M ON M.CODIGO_MOTIVO_DEVOLUCAO_VENDA = BO.CODIGO_MOTIVO_DEVOLUCAO_VENDA
  LEFT JOIN KORVA_VEN.PARAMETROS PM ON PM.CODIGO_EMPRESA = BO.CODIGO_EMPRESA
 WHERE B.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV
   AND (B.CLIENTE_DESTINO_REFATURAMENTO = :CLIENTE_REFATURAMENTO OR B.CLIENTE_DESTINO_REFATURAMENTO IS NULL)
 GROUP BY NVL(I.SEQUENCIAL_PRODUTO, B.SEQUENCIAL_PRODUTO), BO.OPERACAO, BO.ID_BOLETIM_OCORRENCIA_DEV, B.VALOR_UNITARIO,
          NVL(B.CODIGO_UNIDADE_MEDIDA, 'KG'), NVL(I.TIPO_UNIDADE_MEDIDA, 'P'), I.QUANTIDADE_EXPEDIDO,
          I.UNIDADE_MEDIDA_FATURAMENTO, I.PERMITE_CARREGAR_PRODUCAO_DIA, I.QUANTIDADE_FATURAMENTO, I.VALOR_UNITARIO,
          I.VALOR_UNITARIO_FATURAMENTO, I.VALOR_UNITARIO_TABELA, I.SEQUENCIAL_PRODUTO_FATURAMENTO, I.MODO_EMBARQUE,
          P.PESO_BRUTO, P.QUANTIDADE_EMBALAGEM, BO.TIPO_REFATURAMENTO, NVL(PM.RASTREABILIDADE_REFATURAMENTO, 0),
          B.CLIENTE_DESTINO_REFATURAMENTO
 ORDER BY 1, B.CLIENTE_DESTINO_REFATURAMENTO)sql";

// These names serve as the fields of Q_IncluirItemRefaturamento, and its INSERT takes its
// parameters by the same names. A column added here must also be added there and filled in
// B_AdicionaItensClick, or it will not reach the table.
const char kColunasItem[] = "SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO, "
                            "TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, PERMITE_CARREGAR_PRODUCAO_DIA, EXPEDIDO, "
                            "UNIDADE_MEDIDA_FATURAMENTO, VALOR_UNITARIO_FATURAMENTO, QUANTIDADE_FATURAMENTO, "
                            "SEQUENCIAL_PRODUTO_FATURAMENTO, VALOR_UNITARIO_TABELA, QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO, "
                            "QUANTIDADE_PESO_BRUTO, TRAVA_QTDE_ITEM_REFATURADO";

// A plate of seven characters as "AAA 9999"; any other kept as typed.
QVariant placa(const QVariant& valor)
{
    // Null stays null rather than turning into an empty text. The length is measured after
    // trimming: "ABC1234" becomes "ABC 1234", while "ABC 1234", already eight characters long,
    // comes back untouched.
    if (valor.isNull())
        return {};
    const QString p = valor.toString().trimmed();
    if (p.size() != 7)
        return valor;
    return p.left(3) + u' ' + p.right(4);
}

QVariant numero(const QVariant& valor) { return valor.isNull() ? QVariant() : QVariant(valor.toDouble()); }

} // namespace

// Finds the load list that further orders of the same report should join. A link counts while its
// order is not in SITUACAO 'F' and has no outgoing invoice in SITUACAO 'C'. If several qualify,
// the one with the lowest link id wins, so repeated calls settle on the same list.
double RomaneioRefaturamentoAberto(double IdBoletimOcorrencia)
{
    db::Query q;
    q.setSql(QStringLiteral(R"sql(SELECT /*PRG#270*/ B.SEQUENCIAL_ROMANEIO FROM KORVA_VEN.BOLETIM_PEDIDO_REFATURADO B
 WHERE B.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV AND B.SEQUENCIAL_ROMANEIO IS NOT NULL
   AND NOT EXISTS (SELECT 1 FROM KORVA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO AND P.SITUACAO = 'F')
   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO AND N.SITUACAO = 'C')
 ORDER BY B.ID_BOLETIM_PEDIDO_REFATURADO LIMIT 1)sql"));
    q.paramByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).setAsFloat(IdBoletimOcorrencia);
    q.open();
    // Zero stands for "no open load list"; the caller tests for exactly that value before creating
    // one.
    return q.isEmpty() ? 0 : q.fields().at(0)->asFloat();
}

// Stores the link between report, load list and order, which RomaneioRefaturamentoAberto later
// reads. It may be called alone or inside a wider transaction.
void GravaBoletimPedidoRefaturado(double SequencialRomaneio, double SequencialPedido, double IdBoletimOcorrencia)
{
    try {
        emTransacao([&](db::Session& s) {
            const db::Params p = parametros({{"BOLETIM", IdBoletimOcorrencia},
                                             {"ROMANEIO", SequencialRomaneio},
                                             {"PEDIDO", SequencialPedido}});
            // The UPDATE sets the order number to the value it already has; what matters is its
            // row count. One row or more means the link exists and the INSERT is skipped, so
            // repeating the call with the same three numbers adds no second row.
            const int feitos = s.exec(QStringLiteral("UPDATE /*PRG#270*/ KORVA_VEN.BOLETIM_PEDIDO_REFATURADO SET "
                                                     "SEQUENCIAL_PEDIDO = :PEDIDO WHERE ID_BOLETIM_OCORRENCIA_DEV = :BOLETIM "
                                                     "AND SEQUENCIAL_ROMANEIO = :ROMANEIO AND SEQUENCIAL_PEDIDO = :PEDIDO"),
                                      p)
                                   .affected();
            if (feitos == 0)
                s.exec(QStringLiteral("INSERT /*PRG#270*/ INTO KORVA_VEN.BOLETIM_PEDIDO_REFATURADO "
                                      "(ID_BOLETIM_PEDIDO_REFATURADO, ID_BOLETIM_OCORRENCIA_DEV, SEQUENCIAL_ROMANEIO, "
                                      "SEQUENCIAL_PEDIDO) VALUES (nextval('korva_ven.sq_boletim_pedido_refaturado'), "
                                      ":BOLETIM, :ROMANEIO, :PEDIDO)"),
                       p);
        });
    } catch (const ui::SilentAbort&) {
        // SilentAbort is let through before the general handler, otherwise relanca would turn a
        // quiet stop into an error message with a prefix.
        throw;
    } catch (const std::exception&) {
        relanca("Problemas ao Relacionar o Pedido Refaturado ao Boletim de Ocorrência! ");
    }
}

// Does its work in one transaction: lock the report, find or create the load list, record the
// link, close the order and hand it to the database routine. Contexto.pedido must already point to
// the order's dataset, positioned on the saved order, since the company, issue date and sales
// region of a new load list are read from it.
void RelacionaPedidoRomaneioRefaturamento(TContextoRefaturamento& Contexto, double SequencialPedido,
                                          double IdBoletimOcorrencia)
{
    db::Dataset& pedido = *Contexto.pedido;
    // The report's row locked first: a second user re-invoicing it at once
    // waits here and then joins this load list.
    emTransacao([&](db::Session& s) {
        s.exec(QStringLiteral("SELECT /*PRG#270*/ 1 FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV WHERE "
                              "ID_BOLETIM_OCORRENCIA_DEV = :BOLETIM FOR UPDATE"),
               parametros({{"BOLETIM", IdBoletimOcorrencia}}));
        // The search has to stay after the lock. Done before it, two users could both read 0 and
        // each create a load list for the same report.
        double romaneio = RomaneioRefaturamentoAberto(IdBoletimOcorrencia);
        if (romaneio == 0) {
            try {
                romaneio = ProximoSequencial(QStringLiteral("Korva_Ven.SQ_Romaneio"));
                const auto& v = Contexto.veiculo;
                // The new load list is dated by the database clock but leaves on the order's issue
                // date. It is inserted with LIBERADO and EXPEDIDO already at 1, and its vehicle,
                // seal and carrier come from the context, not from the order.
                s.exec(QStringLiteral(R"sql(INSERT /*PRG#270*/ INTO KORVA_VEN.ROMANEIO (SEQUENCIAL_ROMANEIO, CODIGO_EMPRESA, DATA,
   DATA_SAIDA, SEQUENCIAL_REGIAO_VENDA, USUARIO_VISTO, PLACA_VEICULO, NUMERO_LACRE, SEQUENCIAL_TRANSPORTADORA, LIBERADO,
   UF_PLACA, PLACA_CARRETA, PLACA_CARRETA2, CODIGO_VEICULO, EXPEDIDO)
 VALUES (:ROMANEIO, :EMPRESA, korva.sysdate(), :DATA_SAIDA, :REGIAO, :USUARIO, :PLACA_VEICULO, :NUMERO_LACRE,
   :TRANSPORTADORA, 1, :UF_PLACA, :PLACA_CARRETA, :PLACA_CARRETA2, :CODIGO_VEICULO, 1))sql"),
                       parametros({{"ROMANEIO", romaneio},
                                   {"EMPRESA", pedido.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()},
                                   {"DATA_SAIDA", pedido.fieldByName(QStringLiteral("DATA_EMISSAO")).value()},
                                   {"REGIAO", pedido.fieldByName(QStringLiteral("SEQUENCIAL_REGIAO_VENDA")).value()},
                                   {"USUARIO", UsuarioBanco()},
                                   {"PLACA_VEICULO", placa(v.placa_veiculo)},
                                   {"NUMERO_LACRE", v.numero_lacre},
                                   {"TRANSPORTADORA", numero(v.sequencial_transportadora)},
                                   {"UF_PLACA", v.uf_placa},
                                   {"PLACA_CARRETA", placa(v.placa_carreta)},
                                   {"PLACA_CARRETA2", placa(v.placa_carreta2)},
                                   {"CODIGO_VEICULO", numero(v.codigo_veiculo)}}));
            } catch (const ui::SilentAbort&) {
                throw;
            } catch (const std::exception&) {
                relanca("Problemas ao Gerar o Romaneio! ");
            }
        }
        // The link goes in before the routine below is called, because that routine accepts only
        // the load list named by this row. It also lets the next order of the report find the
        // list.
        GravaBoletimPedidoRefaturado(romaneio, SequencialPedido, IdBoletimOcorrencia);
        try {
            const db::Params p =
                parametros({{"PEDIDO", SequencialPedido}, {"ROMANEIO", romaneio}, {"BOLETIM", IdBoletimOcorrencia}});
            // Closing gets a parameter list of its own, as p also carries the load list and the
            // report, which this statement does not name.
            s.exec(QStringLiteral("UPDATE /*PRG#270*/ KORVA_VEN.PEDIDO SET FECHADO = 1 WHERE SEQUENCIAL_PEDIDO = :PEDIDO"),
                   parametros({{"PEDIDO", SequencialPedido}}));
            // The owner's routine, as on a load list the route planner holds: only onto the load list the
            // bulletin's row just named.
            s.exec(QStringLiteral("SELECT /*PRG#270*/ KORVA_VEN.PKG_ROMANEIO__REFATURAMENTO_PEDIDO("
                                  "CAST(:ROMANEIO AS numeric), CAST(:PEDIDO AS numeric), CAST(:BOLETIM AS numeric))"),
                   p);
        } catch (const ui::SilentAbort&) {
            throw;
        } catch (const std::exception&) {
            relanca("Problemas ao Relacionar o Pedido com o Romaneio! ");
        }
    });
}

// Copies the report's stored state back into the caller's dataset so that its screen agrees with
// the database. It changes nothing when the report is not found, when no dataset was given, or
// when that dataset is in neither Edit nor Insert, since its fields could not be set then.
void AtualizaSituacaoRefaturamento(TContextoRefaturamento& Contexto)
{
    db::Query q;
    // 'SIM' needs both conditions: REFATURAMENTO 1 with a pending flag of 0 or null. A report with
    // 1 and 1 is still waiting and gives 'NÃO', as does one with REFATURAMENTO 0.
    q.setSql(QStringLiteral(R"sql(SELECT /*PRG#270*/ PENDENTE_REFATURAMENTO,
       CASE WHEN NVL(REFATURAMENTO, 0) = 1 AND NVL(PENDENTE_REFATURAMENTO, 0) = 0 THEN 'SIM' ELSE 'NÃO' END DESC_RAFATURAMENTO
  FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV)sql"));
    q.paramByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).setAsFloat(Contexto.idBoletimOcorrencia);
    q.open();
    db::Dataset* o = Contexto.ocorrencia;
    if (q.isEmpty() || !o || (o->state() != db::DatasetState::Edit && o->state() != db::DatasetState::Insert))
        return;
    for (const char* c : {"PENDENTE_REFATURAMENTO", "DESC_RAFATURAMENTO"})
        o->fieldByName(QLatin1String(c)).setValue(q.fieldByName(QLatin1String(c)).value());
}

// Removes an order that was saved but could not be linked. The link and the lines are deleted
// before the order itself, so no row is left pointing to an order that is gone, and one
// transaction covers all of it.
void DesfazPedidoRefaturamento(TContextoRefaturamento& Contexto, double SequencialPedido)
{
    emTransacao([&](db::Session& s) {
        const db::Params p = parametros({{"PEDIDO", SequencialPedido}});
        // The pending flag is cleared only when opcao is false. AbreRefaturamento sets it to true,
        // so an order undone on that path leaves the report waiting and it can be picked up again.
        if (!Contexto.opcao)
            s.exec(QStringLiteral("UPDATE /*PRG#270*/ KORVA_VEN.BOLETIM_OCORRENCIA_DEV SET PENDENTE_REFATURAMENTO = 0 "
                                  "WHERE ID_BOLETIM_OCORRENCIA_DEV = :BOLETIM"),
                   parametros({{"BOLETIM", Contexto.idBoletimOcorrencia}}));
        s.exec(QStringLiteral("DELETE /*PRG#270*/ FROM KORVA_VEN.BOLETIM_PEDIDO_REFATURADO WHERE SEQUENCIAL_PEDIDO = :PEDIDO"), p);
        s.exec(QStringLiteral("UPDATE /*PRG#270*/ KORVA_VEN.ITEM_PEDIDO SET EXPEDIDO = 0, QUANTIDADE_EXPEDIDO = 0, "
                              "QUANTIDADE_PESO = 0 WHERE SEQUENCIAL_PEDIDO = :PEDIDO"),
               p);
        s.exec(QStringLiteral("DELETE /*PRG#270*/ FROM KORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO"), p);
        s.exec(QStringLiteral("DELETE /*PRG#270*/ FROM KORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :PEDIDO"), p);
    });
    // Runs after the block, so it reads the pending flag as the statements above left it.
    AtualizaSituacaoRefaturamento(Contexto);
}

// Asks the database how much of a product the report still has to re-invoice, as quantity, weight
// and gross weight. B_AdicionaItensClick uses these figures instead of the sums in kItensBoletim,
// which show what the report holds, not what is still owed.
QuantidadeRefaturar spQuantidadeRefaturar(double IdBoletimOcorrencia, double SequencialProduto,
                                          double SequencialPedidoRefatura, const QVariant& ClienteDestino)
{
    db::Query q;
    q.setSql(QStringLiteral("SELECT /*PRG#270*/ P_QUANTIDADE_REFATURAR, P_PESO_REFATURAR, P_QTDE_PESO_BRUTO_REFATURA FROM "
                            "KORVA_VEN.PKG_BOLETIM_PEDIDO_REFATURADO__QUANTIDADEREFATURAMENTO(:P_ID_BOLETIM_OCORRENCIA, "
                            ":P_SEQUENCIAL_PRODUTO, :P_SEQUENCIAL_PEDIDO_REFATURA, :P_CLIENTE_DESTINO)"));
    q.paramByName(QStringLiteral("P_ID_BOLETIM_OCORRENCIA")).setAsFloat(IdBoletimOcorrencia);
    q.paramByName(QStringLiteral("P_SEQUENCIAL_PRODUTO")).setAsFloat(SequencialProduto);
    q.paramByName(QStringLiteral("P_SEQUENCIAL_PEDIDO_REFATURA")).setAsFloat(SequencialPedidoRefatura);
    // The type is declared before the value because the destination customer may be null, and a
    // null alone does not tell the driver which type to bind.
    q.paramByName(QStringLiteral("P_CLIENTE_DESTINO")).setDataType(db::DataType::Float);
    q.paramByName(QStringLiteral("P_CLIENTE_DESTINO")).setValue(numero(ClienteDestino));
    q.open();
    // The result is filled by position, so these three reads must keep the order of the members in
    // QuantidadeRefaturar.
    return {q.fieldByName(QStringLiteral("P_QUANTIDADE_REFATURAR")).asFloat(),
            q.fieldByName(QStringLiteral("P_PESO_REFATURAR")).asFloat(),
            q.fieldByName(QStringLiteral("P_QTDE_PESO_BRUTO_REFATURA")).asFloat()};
}

// Prepares the button and the two datasets used by B_AdicionaItensClick, and must run before that
// handler can be reached. One dataset reads the report's lines; the other receives the new order
// lines.
void TF_DigitacaoPedidoDetalhe::setupRefaturamento(QBoxLayout* linha)
{
    B_AdicionaItens = new ui::SpeedButton(S("Inclui Produto do Boletim de Ocorrência"), gbAdicionaItensBO);
    B_AdicionaItens->setObjectName(QStringLiteral("B_AdicionaItens"));
    linha->addWidget(B_AdicionaItens);
    ui::on(B_AdicionaItens, &QAbstractButton::clicked, this, [this] { B_AdicionaItensClick(); });
    Q_boletim_ocorrencia_dev_item.setParent(this);
    Q_boletim_ocorrencia_dev_item.setObjectName(QStringLiteral("Q_boletim_ocorrencia_dev_item"));
    Q_boletim_ocorrencia_dev_item.setSql(QString::fromUtf8(kItensBoletim));
    // Typed here once, since the order's customer code is bound later as a plain QVariant and may
    // be null.
    Q_boletim_ocorrencia_dev_item.paramByName(QStringLiteral("CLIENTE_REFATURAMENTO")).setDataType(db::DataType::Float);
    Q_IncluirItemRefaturamento.setParent(this);
    Q_IncluirItemRefaturamento.setObjectName(QStringLiteral("Q_IncluirItemRefaturamento"));
    Q_IncluirItemRefaturamento.setSql(QStringLiteral("SELECT /*PRG#270*/ ") + QLatin1String(kColunasItem)
                                      + QStringLiteral(" FROM KORVA_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = "
                                                       ":P_SEQUENCIAL_PEDIDO"));
    // With cached updates a post only stores the row in memory. The AfterPost handler set below
    // sends it to the database, so the two belong together: without that handler no line would be
    // written.
    Q_IncluirItemRefaturamento.setCachedUpdates(true);
    // Every re-invoiced line goes shipped; its shipped quantity whole.
    Q_IncluirItemRefaturamento.updateSql().insertSQL = {QStringLiteral(
        R"sql(INSERT /*PRG#270*/ INTO KORVA_VEN.ITEM_PEDIDO (SEQUENCIAL_ITEM_PEDIDO, SEQUENCIAL_PEDIDO, SEQUENCIAL_PRODUTO,
   QUANTIDADE, VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA, MODO_EMBARQUE, PERMITE_CARREGAR_PRODUCAO_DIA, EXPEDIDO,
   UNIDADE_MEDIDA_FATURAMENTO, VALOR_UNITARIO_FATURAMENTO, QUANTIDADE_FATURAMENTO, SEQUENCIAL_PRODUTO_FATURAMENTO,
   VALOR_UNITARIO_TABELA, QUANTIDADE_EXPEDIDO, QUANTIDADE_PESO, QUANTIDADE_PESO_BRUTO, TRAVA_QTDE_ITEM_REFATURADO)
 VALUES (:SEQUENCIAL_ITEM_PEDIDO, :SEQUENCIAL_PEDIDO, :SEQUENCIAL_PRODUTO, :QUANTIDADE, :VALOR_UNITARIO,
   :TIPO_UNIDADE_MEDIDA, :MODO_EMBARQUE, :PERMITE_CARREGAR_PRODUCAO_DIA, 1, :UNIDADE_MEDIDA_FATURAMENTO,
   :VALOR_UNITARIO_FATURAMENTO, :QUANTIDADE_FATURAMENTO, :SEQUENCIAL_PRODUTO_FATURAMENTO, :VALOR_UNITARIO_TABELA,
   ROUND(ROUND(CAST(:QUANTIDADE_EXPEDIDO AS numeric)) + 0.499), :QUANTIDADE_PESO, :QUANTIDADE_PESO_BRUTO,
   :TRAVA_QTDE_ITEM_REFATURADO))sql")};
    // Posting a row therefore runs in a fixed sequence: the credit check and the order total
    // first, then the write.
    Q_IncluirItemRefaturamento.beforePost = [this](db::Dataset& d) { Q_IncluirItemRefaturamentoBeforePost(d); };
    Q_IncluirItemRefaturamento.afterPost = [this](db::Dataset& d) { Q_IncluirItemRefaturamentoAfterPost(d); };
}

// An empty text from LimiteCreditoUltrapassado means the value fits and the caller carries on.
// Otherwise the user sees the reason, the optional follow-up runs, and ui::Abort stops the
// operation, so code after this call can rely on the limit having been accepted.
void TF_DigitacaoPedidoDetalhe::RecusaLimitesCliente(bool atualizaItem, double valor,
                                                     const std::function<void()>& aposAviso)
{
    const QString recusa = LimiteCreditoUltrapassado(atualizaItem, valor);
    if (recusa.isEmpty())
        return;
    ui::Dialogs::instance().message(recusa, ui::MsgType::Warning, ui::Ok, S(".:: Advertência ::."));
    // The callback may be empty, as in the BeforePost handler below; calling an empty
    // std::function would throw std::bad_function_call.
    if (aposAviso)
        aposAviso();
    ui::Abort();
}

// Checks the new line against the customer's limits and adds its value to the order. Rounding
// comes first, so both use the same figure: 2.5 at 0.25 is 0.625, which counts as 0.62.
void TF_DigitacaoPedidoDetalhe::Q_IncluirItemRefaturamentoBeforePost(db::Dataset& d)
{
    // An order line's value: ties to the even neighbour (Arredonda), as the system states.
    const double valor = Arredonda(d.fieldByName(QStringLiteral("QUANTIDADE")).asFloat()
                                       * d.fieldByName(QStringLiteral("VALOR_UNITARIO")).asFloat(),
                                   2);
    // Only inserted rows with a value above zero are checked. The check stands before the total is
    // touched, so a refused line leaves VALOR_TOTAL as it was.
    if (d.state() == db::DatasetState::Insert && valor > 0)
        RecusaLimitesCliente(true, valor, {});
    // Fields can be set only in an editing state, and the order may be merely browsed when lines
    // are added to it.
    if (MainTable->state() == db::DatasetState::Browse)
        MainTable->edit();
    campo("VALOR_TOTAL").setAsFloat(campo("VALOR_TOTAL").asFloat() + valor);
}

// Writes the posted row at once, then clears it from the cache so the next post does not send it
// again. The duplicate search in B_AdicionaItensClick depends on this, because it looks in the
// table and not in the dataset.
void TF_DigitacaoPedidoDetalhe::Q_IncluirItemRefaturamentoAfterPost(db::Dataset& d)
{
    if (d.updatesPending()) {
        d.applyUpdates();
        d.commitUpdates();
    }
}

// Turns the report into order lines. An order still being typed is first saved and linked to the
// load list; then the tax status is checked, and each product still owed becomes one line. For an
// order already saved and not in edit, the first part is skipped.
void TF_DigitacaoPedidoDetalhe::B_AdicionaItensClick()
{
    TF_DigitacaoPedido* l = lista();
    if (!B_AdicionaItens->isEnabled() || !l || !l->ContextoRefaturamento)
        return;
    TContextoRefaturamento& contexto = *l->ContextoRefaturamento;
    const double boletim = contexto.idBoletimOcorrencia;
    if (editando() || inserindo()) {
        // The order must be in the table before it can be linked: the next step updates its row
        // and records its number.
        gravaComAviso([this] { Grava(); });
        // Gives the linking step the dataset from which it reads company, issue date and region.
        contexto.pedido = MainTable;
        MainTable->edit();
        const double pedido = campo("SEQUENCIAL_PEDIDO").asFloat();
        try {
            RelacionaPedidoRomaneioRefaturamento(contexto, pedido, boletim);
        } catch (const ui::SilentAbort&) {
            throw;
        } catch (const std::exception&) {
            // The text is taken before the undo starts, while the caught exception is still the
            // current one. The failed linking has rolled back its own transaction, but the order
            // was saved earlier, so it has to be deleted separately.
            const QString erro = ui::exceptionText(std::current_exception());
            DesfazPedidoRefaturamento(contexto, pedido);
            // The order is gone: nothing of it is left to save.
            MainTable->cancel();
            exibeMensagem = false;
            ui::Dialogs::instance().error(S("Não foi possível incluir o pedido. ") + u'\r' + erro);
            return;
        }
        // The stored link into the row as read, so a later save keeps it.
        tomaSituacaoGravada({{QStringLiteral("ORDEM_CARREGAMENTO"), 0},
                             {QStringLiteral("SEQUENCIAL_ROMANEIO"),
                              BuscaValor(QStringLiteral("KORVA_VEN.PEDIDO"), QStringLiteral("SEQUENCIAL_ROMANEIO"),
                                         QStringLiteral("SEQUENCIAL_PEDIDO"), QString(), pedido)}});
    }
    const QString sintegra = campo("SITUACAO_SINTEGRA").asString();
    if (sintegra == QLatin1String("B")) {
        ui::Dialogs::instance().error(S("Operação não permitida! O Cliente está com a Situação Bloqueado na Sefaz."));
        ui::Abort();
    }
    // Status "N" leaves the decision to the user, and any answer other than Yes stops here, before
    // a line is added.
    if (sintegra == QLatin1String("N")) {
        if (ui::Dialogs::instance().message(S("Não foi possível consultar o Cliente na Sefaz.") + u'\r'
                                                + S("Deseja continuar a digitação do pedido?") + u'\r'
                                                + S("Obs.: Pode ocasionar problema ao enviar a nota para a Sefaz caso o "
                                                    "cliente tenha restrição."),
                                            ui::MsgType::Confirmation, ui::Yes | ui::No, QStringLiteral(" "))
            != ui::Yes)
            ui::Abort();
        // The database checks the order is a re-invoicing one and names the user.
        db::Params p;
        p.add(QStringLiteral("PEDIDO")).setAsFloat(campo("SEQUENCIAL_PEDIDO").asFloat());
        db::Session::defaultSession()->exec(
            QStringLiteral("SELECT /*PRG#270*/ KORVA_VEN.PKG_PEDIDO__CONTINUA_SEM_SINTEGRA(:PEDIDO)"), p);
        // With "F" in the field neither test above matches, so the question is not repeated on the
        // next click while that value stays.
        campo("SITUACAO_SINTEGRA").setAsString(QStringLiteral("F"));
    }
    const QVariant pedido = campo("SEQUENCIAL_PEDIDO").value();
    db::Query& itens = Q_boletim_ocorrencia_dev_item;
    // Closed and opened again on every click, so the list reflects the report as it is now and the
    // customer currently on the order.
    itens.close();
    itens.paramByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).setAsFloat(boletim);
    itens.paramByName(QStringLiteral("CLIENTE_REFATURAMENTO")).setValue(campo("CODIGO_CLIENTE").value());
    itens.open();
    db::Query& novo = Q_IncluirItemRefaturamento;
    // Stays open between clicks. That does no harm to the result, since the search for existing
    // products queries the table and every appended row gets its order number explicitly.
    if (!novo.active()) {
        novo.paramByName(QStringLiteral("P_SEQUENCIAL_PEDIDO")).setValue(pedido);
        novo.open();
    }
    const auto f = [&itens](const char* c) -> db::Field& { return itens.fieldByName(QLatin1String(c)); };
    for (itens.first(); !itens.eof(); itens.next()) {
        const double produto = f("SEQUENCIAL_PRODUTO").asFloat();
        const QVariant permite = BuscaValor(QStringLiteral("KORVA_VEN.PRODUTO"), QStringLiteral("PERMITE_CARREGAR_PRODUCAO_DIA"),
                                            QStringLiteral("SEQUENCIAL_PRODUTO"), QString(), produto);
        // A product already on the order is not added again.
        bool existente = false;
        try {
            db::Query busca;
            busca.setSql(QStringLiteral("SELECT /*PRG#270*/ SEQUENCIAL_ITEM_PEDIDO FROM KORVA_VEN.ITEM_PEDIDO WHERE "
                                        "SEQUENCIAL_PRODUTO = :PRODUTO AND SEQUENCIAL_PEDIDO = :PEDIDO LIMIT 1"));
            busca.paramByName(QStringLiteral("PRODUTO")).setAsFloat(produto);
            busca.paramByName(QStringLiteral("PEDIDO")).setValue(pedido);
            busca.open();
            existente = !busca.isEmpty();
        } catch (const std::exception&) {
            existente = false;
        }
        // Lines posted earlier in this loop are already in the table and count too. If the report
        // has a product at 5.00 and again at 6.00, it yields two rows here; the first one read
        // makes the line and the second is skipped.
        if (existente)
            continue;
        const QuantidadeRefaturar q =
            spQuantidadeRefaturar(boletim, produto, 0, f("CLIENTE_DESTINO_REFATURAMENTO").value());
        // Both figures must be above zero: 10 pieces with no weight left give no line, and neither
        // does weight without pieces.
        if (q.quantidade <= 0 || q.peso <= 0)
            continue;
        try {
            const double item = ProximoSequencial(QStringLiteral("KORVA_VEN.SQ_ITEM_PEDIDO"));
            // Decides how the line ships. It is true when the company's parameter is on and the
            // original line's MODO_EMBARQUE is not "B". With 10 pieces and 250 of weight owed,
            // true gives mode "L", lock 1 and shipped figures 0 and 0; false gives mode "B", lock
            // 0 and 10 and 250.
            const bool rastreia = f("RASTREABILIDADE_REFATURAMENTO").asInteger() != 0
                                  && f("MODO_EMBARQUE").asString() != QLatin1String("B");
            const auto n = [&novo](const char* c) -> db::Field& { return novo.fieldByName(QLatin1String(c)); };
            novo.append();
            n("SEQUENCIAL_ITEM_PEDIDO").setAsFloat(item);
            n("SEQUENCIAL_PEDIDO").setValue(pedido);
            n("SEQUENCIAL_PRODUTO").setAsFloat(produto);
            // Unit type "P" orders by weight, any other by quantity: with 4 pieces weighing 80,
            // "P" gives 80 and the others give 4. Report lines without an order line arrive as "P"
            // from the query.
            n("QUANTIDADE").setAsFloat(f("TIPO_UNIDADE_MEDIDA").asString() != QLatin1String("P") ? q.quantidade : q.peso);
            n("QUANTIDADE_PESO_BRUTO").setAsFloat(q.pesoBruto);
            n("VALOR_UNITARIO").setValue(f("VALOR_UNITARIO").value());
            n("TIPO_UNIDADE_MEDIDA").setValue(f("TIPO_UNIDADE_MEDIDA").value());
            n("VALOR_UNITARIO_TABELA").setValue(f("VALOR_UNITARIO_TABELA").value());
            n("PERMITE_CARREGAR_PRODUCAO_DIA").setValue(permite);
            n("MODO_EMBARQUE").setAsString(rastreia ? QStringLiteral("L") : QStringLiteral("B"));
            n("TRAVA_QTDE_ITEM_REFATURADO").setAsFloat(rastreia ? 1 : 0);
            // The INSERT rounds this to a whole number: 12.4 becomes 12, then 12.499, and is
            // stored as 12; 12.5 becomes 13 and is stored as 13. The added 0.499 does not lift a
            // whole number, so 0 stays 0.
            n("QUANTIDADE_EXPEDIDO").setAsFloat(rastreia ? 0 : q.quantidade);
            n("QUANTIDADE_PESO").setAsFloat(rastreia ? 0 : q.peso);
            n("UNIDADE_MEDIDA_FATURAMENTO").setValue(f("UNIDADE_MEDIDA_FATURAMENTO").value());
            n("VALOR_UNITARIO_FATURAMENTO").setValue(f("VALOR_UNITARIO_FATURAMENTO").value());
            n("SEQUENCIAL_PRODUTO_FATURAMENTO").setValue(f("SEQUENCIAL_PRODUTO_FATURAMENTO").value());
            // A line without a billing quantity keeps it null. Otherwise the old figure is
            // replaced by the report's own sum, in the report's unit: an order line billed at 100
            // with 20 'KG' on the report gets 20.
            if (f("QUANTIDADE_FATURAMENTO").isNull())
                n("QUANTIDADE_FATURAMENTO").clear();
            else
                n("QUANTIDADE_FATURAMENTO").setAsFloat(f("CODIGO_UNIDADE_MEDIDA_BO").asString() != QLatin1String("KG")
                                                           ? f("QUANTIDADE_BO").asFloat()
                                                           : f("PESO_BO").asFloat());
            novo.post();
        } catch (...) {
            // A row refused before its post finished is still in Insert and is cancelled; one
            // posted but not written is dropped from the cache. Otherwise it would linger in the
            // dataset and be sent with a later line. Lines written earlier in the loop are left in
            // place, and the items are opened again to show them.
            if (novo.state() == db::DatasetState::Insert)
                novo.cancel();
            if (novo.updatesPending())
                novo.cancelUpdates();
            AbreItensPedido();
            throw;
        }
    }
    // Back to the first row to read the company's parameter, which is the same on every row
    // because they all belong to one report.
    itens.first();
    // Emptiness is tested first, so the field is not read without a row. With the parameter off,
    // every line was added with its full shipped figures, so the order itself is marked as
    // shipped; with it on, the order is left unmarked.
    if (itens.isEmpty() || f("RASTREABILIDADE_REFATURAMENTO").asInteger() == 0) {
        db::Session::defaultSession()->exec(
            QStringLiteral("UPDATE /*PRG#270*/ KORVA_VEN.PEDIDO SET EXPEDIDO = 1 WHERE SEQUENCIAL_PEDIDO = :PEDIDO"),
            parametros({{"PEDIDO", pedido}}));
    }
    AbreItensPedido();
}

// Starts re-invoicing without a calling screen: it picks the report, fills the context and opens a
// new order through a list form that is not shown. The query, the context and the form are locals
// linked by pointers, so all use of them must end before this function returns.
void AbreRefaturamento()
{
    // The report a returns screen would hand over: the company's latest one
    // waiting to be re-invoiced, with the vehicle that brought it back.
    db::Query ocorrencia;
    // The highest report id among those flagged for re-invoicing and still pending is taken; older
    // ones wait for a later call.
    ocorrencia.setSql(QStringLiteral(R"sql(SELECT /*PRG#270*/ ID_BOLETIM_OCORRENCIA_DEV, PENDENTE_REFATURAMENTO,
       CASE WHEN NVL(REFATURAMENTO, 0) = 1 AND NVL(PENDENTE_REFATURAMENTO, 0) = 0 THEN 'SIM' ELSE 'NÃO' END DESC_RAFATURAMENTO,
       UF_PLACA, PLACA_VEICULO, PLACA_CARRETA, PLACA_CARRETA2, NUMERO_LACRE, SEQUENCIAL_TRANSPORTADORA, CODIGO_VEICULO
  FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND NVL(REFATURAMENTO, 0) = 1 AND NVL(PENDENTE_REFATURAMENTO, 0) = 1
 ORDER BY ID_BOLETIM_OCORRENCIA_DEV DESC LIMIT 1)sql"));
    ocorrencia.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(EmpresaAtual());
    ocorrencia.open();
    TContextoRefaturamento contexto;
    if (!ocorrencia.isEmpty()) {
        const auto c = [&ocorrencia](const char* n) { return ocorrencia.fieldByName(QLatin1String(n)).value(); };
        contexto.idBoletimOcorrencia = c("ID_BOLETIM_OCORRENCIA_DEV").toDouble();
        contexto.ocorrencia = &ocorrencia;
        // Filled by position, so the seven values must follow the member order of veiculo. They
        // stay as QVariant, with nulls intact, until placa and numero treat them.
        contexto.veiculo = {c("UF_PLACA"),       c("PLACA_VEICULO"),  c("PLACA_CARRETA"),
                            c("PLACA_CARRETA2"), c("NUMERO_LACRE"),   c("SEQUENCIAL_TRANSPORTADORA"),
                            c("CODIGO_VEICULO")};
        contexto.opcao = true;
    }
    // The list unseen in re-invoicing, as the returns screens open it, on a new order.
    TF_DigitacaoPedido lista;
    // The global points to a local object, so it must be reset before that object dies; Fim below
    // takes care of it.
    F_DigitacaoPedido = &lista;
    lista.origem = QStringLiteral("BO");
    // Without a waiting report the pointer is null, and B_AdicionaItensClick then returns without
    // doing anything.
    lista.ContextoRefaturamento = ocorrencia.isEmpty() ? nullptr : &contexto;
    // The server's date is used, not the workstation's, and both ends of the list's period are set
    // to it.
    const QDate hoje = DataServidor().date();
    lista.Data->setDate(hoje);
    lista.DataFinal->setDate(hoje);
    // Clears the global on every way out, exceptions included. Being declared after lista, fim is
    // destroyed first, so F_DigitacaoPedido does not point to a form already destroyed.
    struct Fim {
        ~Fim() { F_DigitacaoPedido = nullptr; }
    } fim;
    lista.B_NovoClick(&lista);
}

} // namespace korva
