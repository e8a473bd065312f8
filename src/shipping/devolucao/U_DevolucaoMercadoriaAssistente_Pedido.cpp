// The wizard's order dataset: the return's order read, the new order that
// re-invoices the returned goods inserted, defaulted and checked before it is
// written; and page 4's step that opens the return order entry on it.
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "finance/titulo_receber/instrucao/U_Instrucao_Titulo.h"
#include "shipping/devolucao/ConsultaDevolucao.h"
#include "shipping/devolucao/RegrasPedidoDevolucao.h"
#include "shipping/devolucao/U_DevolucaoDigitacaoPedido.h"
#include "shipping/devolucao/U_DevolucaoMercadoriaAssistente.h"
#include "ui/Abort.h"
#include "ui/DBEdit.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QScopeGuard>

#include <memory>

namespace korva {

using devolucao::existe;
using namespace devolucao;

namespace {

// Reads one order into a cached dataset, fills in the defaults of a new one and refuses a post
// that breaks a sales rule. criaPedido builds the dataset and hooks its events; b_PedidoClick then
// opens the return's order, empties the list kept under key 0 and hands the dataset to the entry
// screen. An insert there runs Q_PedidoAfterInsert, and a post runs Q_PedidoBeforePost, which
// reads the screen through the global F_DevolucaoDigitacaoPedido and leaves by ui::Abort on a
// refusal. chavePendente carries the order's key from that check to GravaChavePendente, so the key
// can be listed again once the transaction is over.
const QString kSemRegiao = QStringLiteral(" Este cliente não tem uma região de venda cadastrada.\r Cadastre uma região "
                                          "para o cliente ou informe uma região \r na tela de seleção de pedidos.");
const QString kAgenteInvalido = QStringLiteral("Este não é um agente válido! ");
const QString kClienteAgente = QStringLiteral("Este Cliente não pertence ao Agente informado! ");
const QString kSecao = QStringLiteral("Seção inválida para o cliente informado !");

// The order's own columns (its VALOR_TOTAL is the items' sum, below).
const char kColunas[] = R"sql(P.SEQUENCIAL_PEDIDO, P.NUMERO_PEDIDO, P.CODIGO_EMPRESA, P.DATA_EMISSAO,
       P.SEQUENCIAL_CATEGORIA_PEDIDO, P.CODIGO_CLIENTE, P.SEQUENCIAL_TABELA_PRECO, P.SEQUENCIAL_CONDICAO_PAGAMENTO,
       P.CODIGO_REPRESENTANTE, P.DATA_CHEGADA, P.OBSERVACAO, P.OBSERVACAO_NOTA, P.USUARIO_DIGITACAO, P.FORMA_PEDIDO,
       P.ID_ESPECIE_COBRANCA, P.SEQUENCIAL_REGIAO_VENDA, P.DATA_CANCELAMENTO, P.DATA_ENTREGA, P.ID_SECAO_COMERCIAL,
       P.ID_EQUIPE_VENDA, P.DESCONTO_PROMOCIONAL, P.DESCONTO_CONCEDIDO, P.DESCONTO_DUPLICATA, P.DESCONTO_ESPECIAL,
       P.PEDIDO_CLIENTE, P.MERCADO, P.SITUACAO, P.ORDEM_CARREGAMENTO, P.COMISSAO, P.SEQUENCIAL_COTA,
       P.SEQUENCIAL_REDESPACHO, P.PREFERENCIA_FATURAMENTO, P.VALOR_FRETE, P.CODIGO_NATUREZA_OPERACAO,
       P.CODIGO_NATUREZA_REMESSA, P.PERCENTUAL_FATURAMENTO, P.PERCENTUAL_RECEBIMENTO, P.SEQUENCIAL_ROMANEIO,
       TRUNC(P.DATA_EMISSAO) EMISSAO, RV.NOME REGIAO_VENDA, EC.CODIGO_ENTIDADE CODIGO_ENTIDADE_CLIENTE,
       EC.CPF_CNPJ CGC_CLIENTE, EC.FANTASIA NOME_FANTASIA_CLIENTE, EC.NOME RAZAO_SOCIAL_CLIENTE,
       C.SEQUENCIAL_SITUACAO_CLIENTE, C.SEQUENCIAL_TABELA_PRECO TABELA_CLIENTE, SC.DESCRICAO DESCRICAO_SITUACAO_CLIENTE,
       TP.NUMERO_TABELA, TP.DESCRICAO DESCRICAO_TABELA_PRECO, CP.CODIGO_CONDICAO_PAGAMENTO,
       CP.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO, ER.CODIGO_ENTIDADE CODIGO_ENTIDADE_REPRESENTANTE,
       R.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE, ER.FANTASIA NOME_FANTASIA_REPRESENTANTE,
       ESP.DESCRICAO DESCRICAO_ESPECIE_COBRANCA, CAT.DESCRICAO DESCRICAO_CATEGORIA,
       NVL((SELECT SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN I.QUANTIDADE * PR.PESO_LIQUIDO * I.VALOR_UNITARIO
                            ELSE I.QUANTIDADE * I.VALOR_UNITARIO END)
              FROM KORVA_VEN.ITEM_PEDIDO I JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
             WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO), 0) VALOR_TOTAL,
       NVL((SELECT ECR.PEDIDO_MINIMO FROM KORVA_FIN.ESPECIE_COBRANCA_REPRES ECR
             WHERE ECR.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
               AND ECR.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA), 0) PEDIDO_MINIMO,
       (SELECT COUNT(*) FROM KORVA_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) QUANTIA_ITENS,
       (SELECT COUNT(*) FROM KORVA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO) NOTA_SAIDA,
       NVL((SELECT SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN I.QUANTIDADE ELSE PR.PESO_LIQUIDO * I.QUANTIDADE END)
              FROM KORVA_VEN.ITEM_PEDIDO I JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
             WHERE I.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO), 0) PESO,
       RO.NUMERO_LACRE, EMP.RAZAO_SOCIAL, SEC.DESCRICAO DESCRICAO_SECAO_COMERCIAL, R.PERCENTUAL_LIMITE_PEDIDO)sql";

// Only the load list and the commercial section are outer joins. An order with no match in one of
// the other tables, such as one without a region, price table or payment condition, is not
// returned at all, so those keys must be filled before the order is written.
const char kTabelas[] = R"sql(KORVA_VEN.PEDIDO P
          JOIN KORVA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
          JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
          JOIN KORVA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = P.SEQUENCIAL_TABELA_PRECO
          JOIN KORVA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO
          JOIN KORVA_VEN.CATEGORIA_PEDIDO CAT ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
          JOIN KORVA_FIN.SITUACAO_CLIENTE SC ON SC.ID_SITUACAO_CLIENTE = C.ID_SITUACAO_CLIENTE
          JOIN KORVA_FIN.ESPECIE_COBRANCA ESP ON ESP.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA
          JOIN KORVA_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = R.ID_ENTIDADE
          JOIN KORVA_VEN.ENTIDADE EC ON EC.ID_ENTIDADE = C.ID_ENTIDADE
          JOIN KORVA_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = P.SEQUENCIAL_REGIAO_VENDA
          JOIN KORVA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = P.CODIGO_EMPRESA
          LEFT JOIN KORVA_VEN.ROMANEIO RO ON RO.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO
          LEFT JOIN KORVA_VEN.SECAO_COMERCIAL SEC ON SEC.ID_SECAO_COMERCIAL = P.ID_SECAO_COMERCIAL)sql";

// The text is a union because the team is optional: the first half takes orders with a null
// ID_EQUIPE_VENDA, the second joins the team and so takes only orders that have one. No order can
// come from both halves. The typed nulls in the first half stand in for the team columns so that
// both halves have the same shape.
QString sqlPedido()
{
    // VALOR_TOTAL prices a 'U' item by weight: 10 units of 2.5 kg at 4.00 give 10 * 2.5 * 4 = 100,
    // while another type gives 10 * 4 = 40. SITUACAO_PEDIDO is 'C' only with at least one item and
    // a total that reaches the minimum, so an order without items is 'E' even when the minimum is
    // 0. An outgoing invoice wins over a load list in CONDICAO_PEDIDO. The outer filter drops
    // situation 'C' but keeps a null one, thanks to the NVL.
    QString s = QStringLiteral(R"sql(SELECT /* PRG #5123 */ X.*,
       CASE WHEN X.QUANTIA_ITENS > 0 AND X.VALOR_TOTAL >= X.PEDIDO_MINIMO THEN 'C' ELSE 'E' END SITUACAO_PEDIDO,
       CASE WHEN X.NOTA_SAIDA > 0 THEN 'FATURADO' WHEN X.SEQUENCIAL_ROMANEIO IS NULL THEN 'ABERTO'
            ELSE 'EXPEDIDO' END CONDICAO_PEDIDO,
       SUM(X.VALOR_TOTAL) OVER () VALOR_TOTAL_GERAL, SUM(X.PESO) OVER () TOTAL_PESO, COUNT(*) OVER () TOTAL_PEDIDO
  FROM (SELECT {COLUNAS},
               CAST(NULL AS numeric) CODIGO_EQUIPE_VENDA, CAST(NULL AS varchar) DESCRICAO_EQUIPE_VENDA
          FROM {TABELAS}
         WHERE P.SEQUENCIAL_PEDIDO > 0
           AND P.SEQUENCIAL_PEDIDO = CAST(:SEQUENCIAL_PEDIDO AS numeric)
           AND P.ID_EQUIPE_VENDA IS NULL
        UNION ALL
        SELECT {COLUNAS},
               EV.CODIGO_EQUIPE_VENDA, EV.DESCRICAO DESCRICAO_EQUIPE_VENDA
          FROM {TABELAS}
          JOIN KORVA_VEN.EQUIPE_VENDA EV ON EV.ID_EQUIPE_VENDA = P.ID_EQUIPE_VENDA
         WHERE P.SEQUENCIAL_PEDIDO > 0
           AND P.SEQUENCIAL_PEDIDO = CAST(:SEQUENCIAL_PEDIDO AS numeric)) X
 WHERE NVL(X.SITUACAO, ' ') <> 'C')sql");
    // The replacement acts on both halves of the union at once, so a column added to kColunas
    // keeps them aligned. A column written into one half by hand has to be added to the other in
    // the same position.
    s.replace(QStringLiteral("{COLUNAS}"), QString::fromLatin1(kColunas));
    s.replace(QStringLiteral("{TABELAS}"), QString::fromLatin1(kTabelas));
    return s;
}

// Discounts left null are stored as 0 and a null customer order number as 'S/N'. MERCADO,
// SITUACAO, ORDEM_CARREGAMENTO and the two percentages have no such fallback here, so they depend
// on the defaults that Q_PedidoAfterInsert puts in the row.
const QString kInsert = QStringLiteral(R"sql(INSERT /* PRG #5123 */ INTO KORVA_VEN.PEDIDO
  (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, DATA_EMISSAO, SEQUENCIAL_CATEGORIA_PEDIDO, CODIGO_CLIENTE,
   SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_REPRESENTANTE, DATA_CHEGADA, OBSERVACAO,
   OBSERVACAO_NOTA, USUARIO_DIGITACAO, FORMA_PEDIDO, ID_ESPECIE_COBRANCA, SEQUENCIAL_REGIAO_VENDA, DATA_CANCELAMENTO,
   DATA_ENTREGA, ID_SECAO_COMERCIAL, ID_EQUIPE_VENDA, DESCONTO_PROMOCIONAL, DESCONTO_CONCEDIDO, DESCONTO_DUPLICATA,
   DESCONTO_ESPECIAL, PEDIDO_CLIENTE, MERCADO, SITUACAO, ORDEM_CARREGAMENTO, PERCENTUAL_FATURAMENTO,
   PERCENTUAL_RECEBIMENTO)
VALUES
  (:SEQUENCIAL_PEDIDO, :NUMERO_PEDIDO, :CODIGO_EMPRESA, :DATA_EMISSAO, :SEQUENCIAL_CATEGORIA_PEDIDO, :CODIGO_CLIENTE,
   :SEQUENCIAL_TABELA_PRECO, :SEQUENCIAL_CONDICAO_PAGAMENTO, :CODIGO_REPRESENTANTE, :DATA_CHEGADA, :OBSERVACAO,
   :OBSERVACAO_NOTA, :USUARIO_DIGITACAO, :FORMA_PEDIDO, :ID_ESPECIE_COBRANCA, :SEQUENCIAL_REGIAO_VENDA,
   :DATA_CANCELAMENTO, :DATA_ENTREGA, :ID_SECAO_COMERCIAL, :ID_EQUIPE_VENDA,
   NVL(CAST(:DESCONTO_PROMOCIONAL AS numeric), 0), NVL(CAST(:DESCONTO_CONCEDIDO AS numeric), 0),
   NVL(CAST(:DESCONTO_DUPLICATA AS numeric), 0), NVL(CAST(:DESCONTO_ESPECIAL AS numeric), 0),
   NVL(CAST(:PEDIDO_CLIENTE AS varchar), 'S/N'), :MERCADO, :SITUACAO, :ORDEM_CARREGAMENTO, :PERCENTUAL_FATURAMENTO,
   :PERCENTUAL_RECEBIMENTO))sql");

// The order's number, company, situation, loading order and percentages are absent from the SET
// list: a change to them in the dataset is not written by an update. On the other hand commission,
// quota, redispatch, freight and the two operation natures are written only here, not by the
// insert.
const QString kModify = QStringLiteral(R"sql(UPDATE /* PRG #5123 */ KORVA_VEN.PEDIDO SET
   DATA_EMISSAO = :DATA_EMISSAO, SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO,
   CODIGO_CLIENTE = :CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO,
   SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE,
   DATA_CHEGADA = :DATA_CHEGADA, OBSERVACAO = :OBSERVACAO, OBSERVACAO_NOTA = :OBSERVACAO_NOTA,
   USUARIO_DIGITACAO = :USUARIO_DIGITACAO, FORMA_PEDIDO = :FORMA_PEDIDO, ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA,
   SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA, DATA_CANCELAMENTO = :DATA_CANCELAMENTO,
   DATA_ENTREGA = :DATA_ENTREGA, ID_SECAO_COMERCIAL = :ID_SECAO_COMERCIAL, ID_EQUIPE_VENDA = :ID_EQUIPE_VENDA,
   DESCONTO_PROMOCIONAL = NVL(CAST(:DESCONTO_PROMOCIONAL AS numeric), 0),
   DESCONTO_CONCEDIDO = NVL(CAST(:DESCONTO_CONCEDIDO AS numeric), 0),
   DESCONTO_DUPLICATA = NVL(CAST(:DESCONTO_DUPLICATA AS numeric), 0),
   DESCONTO_ESPECIAL = NVL(CAST(:DESCONTO_ESPECIAL AS numeric), 0),
   PEDIDO_CLIENTE = NVL(CAST(:PEDIDO_CLIENTE AS varchar), 'S/N'), MERCADO = NVL(CAST(:MERCADO AS varchar), 'I'),
   COMISSAO = NVL(CAST(:COMISSAO AS numeric), 0), SEQUENCIAL_COTA = :SEQUENCIAL_COTA,
   SEQUENCIAL_REDESPACHO = :SEQUENCIAL_REDESPACHO, PREFERENCIA_FATURAMENTO = :PREFERENCIA_FATURAMENTO,
   VALOR_FRETE = :VALOR_FRETE, CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO,
   CODIGO_NATUREZA_REMESSA = :CODIGO_NATUREZA_REMESSA
 WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO)sql");

const QString kDelete =
    QStringLiteral("DELETE /* PRG #5123 */ FROM KORVA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO");

// The sales teams of the database user (:USUARIO), with a code (:CODIGO) or all.
const char kEquipesUsuario[] = R"sql(SELECT DISTINCT EV.CODIGO_EQUIPE_VENDA, EV.ID_EQUIPE_VENDA, EV.DESCRICAO
  FROM KORVA_VEN.EQUIPE_VENDA EV
  JOIN KORVA_VEN.EQUIPE_VENDA_USUARIO EU ON EU.ID_EQUIPE_VENDA = EV.ID_EQUIPE_VENDA
 WHERE EU.USERNAME = :USUARIO)sql";

// The categories each filter allows, for the company (:EMPRESA).
QString sqlCategoria(int filtro)
{
    // A category with PERMISSAO_EMPRESA null or 0 is open to every company; with another value it
    // needs a row that links it to the order's company. This condition is added whatever the
    // filter.
    const QString empresa = QStringLiteral(R"sql(
   AND (NVL(C.PERMISSAO_EMPRESA, 0) = 0
        OR EXISTS (SELECT 1 FROM KORVA_VEN.CATEGORIA_PEDIDO_EMPRESA E
                    WHERE E.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO
                      AND E.CODIGO_EMPRESA = :EMPRESA)))sql");
    const QString representante = QStringLiteral(
        "EXISTS (SELECT 1 FROM KORVA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE R WHERE R.SEQUENCIAL_CATEGORIA_PEDIDO = "
        "C.SEQUENCIAL_CATEGORIA_PEDIDO AND R.CODIGO_REPRESENTANTE = :REPRESENTANTE)");
    const QString cliente = QStringLiteral(
        "EXISTS (SELECT 1 FROM KORVA_VEN.CATEGORIA_PEDIDO_CLIENTE K WHERE K.SEQUENCIAL_CATEGORIA_PEDIDO = "
        "C.SEQUENCIAL_CATEGORIA_PEDIDO AND K.CODIGO_CLIENTE = :CLIENTE)");
    // Filter 0 asks for a link to the agent, 1 for a link to the customer, and the rest accept
    // either one. For a category linked only to the customer, filter 0 refuses, while 1, 2 and 3
    // accept. The caller binds all four values each time, although filter 0 has no :CLIENTE in its
    // text and filter 1 no :REPRESENTANTE.
    QString vinculo;
    switch (filtro) {
    case 0: vinculo = representante; break;
    case 1: vinculo = cliente; break;
    default: vinculo = QStringLiteral("(%1 OR %2)").arg(representante, cliente); break;
    }
    return QStringLiteral("SELECT 1 FROM KORVA_VEN.CATEGORIA_PEDIDO C WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = :CATEGORIA"
                          " AND %1")
               .arg(vinculo) +
           empresa;
}

// The cases must follow those of sqlCategoria, or the user is told about the wrong link. Each text
// also names the company, because the query does not tell which of its two conditions failed.
QString textoCategoria(int filtro)
{
    switch (filtro) {
    case 0: return QStringLiteral("Esta não é uma Categoria válida para o Agente, ou não permitida para a Empresa do Pedido!");
    case 1:
        return QStringLiteral("Esta não é uma Categoria válida para o Cliente, ou não permitida para a Empresa do Pedido!!");
    default:
        return QStringLiteral(
            "Esta não é uma Categoria válida para o Agente/Cliente, ou não permitida para a Empresa do Pedido!!");
    }
}

// The checks in Q_PedidoBeforePost have no return after a refusal: they count on this call not
// coming back. That holds because ui::Abort leaves by unwinding, which is also what makes
// [[noreturn]] true and stops the post.
[[noreturn]] void recusa(const QString& texto, ui::MsgType tipo)
{
    ui::Dialogs::instance().message(texto, tipo, ui::Ok);
    ui::Abort();
}

void focaEquipe()
{
    // The team field may be hidden or gone; the refusal stands anyway.
    if (F_DevolucaoDigitacaoPedido && F_DevolucaoDigitacaoPedido->dbEquipeVenda->isVisible())
        F_DevolucaoDigitacaoPedido->dbEquipeVenda->setFocus();
}

} // namespace

// Must run before AbrePedido and b_PedidoClick, which use Q_Pedido without testing it. The query
// and its data source are both owned by the wizard.
void TF_DevolucaoMercadoriaAssistente::criaPedido()
{
    Q_Pedido = new db::Query(this);
    Q_Pedido->setObjectName(QStringLiteral("Q_Pedido"));
    Q_Pedido->setSql(sqlPedido());
    // The SELECT is a union over many joined tables, so a change cannot be written back through
    // it. Changes are held in the cache and written to PEDIDO alone, by the three statements set
    // below.
    Q_Pedido->setCachedUpdates(true);
    db::UpdateSql& u = Q_Pedido->updateSql();
    u.insertSQL = kInsert.split(u'\n');
    u.modifySQL = kModify.split(u'\n');
    u.deleteSQL = kDelete.split(u'\n');
    Q_Pedido->afterInsert = [this](db::Dataset& d) { Q_PedidoAfterInsert(d); };
    Q_Pedido->beforePost = [this](db::Dataset& d) { Q_PedidoBeforePost(d); };
    // Display formats belong to the fields of the open result, so they are set again at each open.
    // They change only what is shown: money with two decimals, weight with one, and the stored
    // values keep their precision.
    Q_Pedido->afterOpen = [](db::Dataset& d) {
        for (const char* c : {"VALOR_TOTAL", "VALOR_TOTAL_GERAL"})
            d.fieldByName(QString::fromLatin1(c)).setDisplayFormat(QStringLiteral(",0.00"));
        d.fieldByName(QStringLiteral("TOTAL_PESO")).setDisplayFormat(QStringLiteral(",0.0"));
    };
    DS_Pedido = new ui::DataSource(Q_Pedido, this);
}

// The dataset is closed first so that the new key takes effect on the open. The SELECT demands a
// key above 0, so passing 0 gives an empty dataset, which can still take a new order.
void TF_DevolucaoMercadoriaAssistente::AbrePedido(double SequencialPedido)
{
    Q_Pedido->close();
    Q_Pedido->paramByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(SequencialPedido);
    Q_Pedido->open();
}

// The order's key comes in as a plain number because the order itself may still be only in the
// dataset. Both dates are taken from the database clock, and the two statuses start at 0.
void TF_DevolucaoMercadoriaAssistente::I_OcorrenciaPedido(double Id, double SequencialPedido, double CodigoEmpresa,
                                                          const QString& Usuario)
{
    devolucao::passo([&] {
        devolucao::executa(QStringLiteral("INSERT INTO KORVA_VEN.OCORRENCIA_PEDIDO (id_ocorrencia_pedido, "
                                          "sequencial_pedido, codigo_empresa, usuario_ult_alt_pedido, data_ult_alteracao, "
                                          "DATA_PEDIDO, status_pedido, status_faturamento) VALUES (:id, :pedido, "
                                          ":empresa, :usuario, korva.sysdate(), korva.sysdate(), 0, 0)"),
                           {{"id", Id}, {"pedido", SequencialPedido}, {"empresa", CodigoEmpresa}, {"usuario", Usuario}});
    });
}

void TF_DevolucaoMercadoriaAssistente::Q_PedidoAfterInsert(db::Dataset& d)
{
    // Without a context the company is 0, and that value goes both into the search for the
    // sequence name and into the order.
    const double empresa = Contexto ? Contexto->CodigoEmpresa : 0;
    const auto f = [&d](const char* c) -> db::Field& { return d.fieldByName(QString::fromLatin1(c)); };
    QString sequencia = db::firstValue(QStringLiteral("SELECT SQ_PEDIDO FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :empresa"),
                              {{"empresa", empresa}})
                            .toString()
                            .trimmed();
    // The company may name its own sequence for orders. A null, empty or blank setting, which the
    // trim reduces to an empty text, falls back to the common one.
    if (sequencia.isEmpty())
        sequencia = QStringLiteral("Korva_Ven.SQ_Pedido");
    // The key is taken at insert, not at post, because it is needed earlier: by the occurrence
    // below, and by the same-day check and the key 0 list in Q_PedidoBeforePost. It is also kept
    // in the member, and the order number starts out equal to it.
    pedido = ProximoSequencial(sequencia);
    f("SEQUENCIAL_PEDIDO").setAsFloat(pedido);
    f("NUMERO_PEDIDO").setAsFloat(pedido);
    f("CODIGO_EMPRESA").setAsFloat(empresa);
    f("USUARIO_DIGITACAO").setAsString(UsuarioBanco());
    f("MERCADO").setAsString(QStringLiteral("I"));
    f("SITUACAO").setAsString(QStringLiteral("A"));
    // Only the day is kept: 14:35 becomes 00:00 of the same date. Arrival and issue therefore
    // start equal and can be compared as dates.
    const QDateTime hoje(DataServidor().date(), QTime(0, 0));
    f("DATA_CHEGADA").setAsDateTime(hoje);
    f("DATA_EMISSAO").setAsDateTime(hoje);
    f("PERCENTUAL_FATURAMENTO").setAsFloat(0);
    f("PERCENTUAL_RECEBIMENTO").setAsFloat(0);
    f("ORDEM_CARREGAMENTO").setAsFloat(0);
    // toInt gives 0 for a missing or non-numeric setting, so an occurrence is written only when
    // the setting is exactly 1.
    v_controla_numeracao_pedido = BuscaConfig(QStringLiteral("CONTROLA_NUMERACAO_PEDIDO")).toInt();
    // The occurrence goes before the order exists: it has no link to it.
    if (v_controla_numeracao_pedido == 1)
        I_OcorrenciaPedido(ProximoSequencial(QStringLiteral("KORVA_VEN.SQ_OCORRENCIA_PEDIDO")), pedido, empresa,
                           UsuarioBanco());
}

// Each check either passes, perhaps filling a field, or leaves by ui::Abort so that the post does
// not happen. The order matters: the region, price table and payment condition are resolved before
// the checks that use their keys. Fields filled before a refusal keep their new values in the row
// being edited.
void TF_DevolucaoMercadoriaAssistente::Q_PedidoBeforePost(db::Dataset& d)
{
    // Cleared before the first check, so that a refusal further down cannot leave the key of an
    // earlier save waiting.
    chavePendente = 0;
    TF_DevolucaoDigitacaoPedido* tela = F_DevolucaoDigitacaoPedido;
    // With no entry screen open the filter is empty. The team is then cleared, the region check is
    // skipped, the price table is checked as if its button were on, and the payment species is
    // checked against the agent.
    const QString filtro = tela ? tela->vFiltro_digitacao_pedido : QString();
    const auto f = [&d](const char* c) -> db::Field& { return d.fieldByName(QString::fromLatin1(c)); };
    // These copies are taken once, before the checks. A step that changed the customer, agent or
    // company field would also have to refresh them, since the later queries use the copies.
    const QVariant cliente = f("CODIGO_CLIENTE").value();
    const QVariant representante = f("CODIGO_REPRESENTANTE").value();
    const QVariant empresa = f("CODIGO_EMPRESA").value();
    const QString usuario = UsuarioBanco();

    // Sales channel of the agent.
    f("FORMA_PEDIDO").setValue(BuscaValor(QStringLiteral("KORVA_FIN.REPRESENTANTE"), QStringLiteral("VENDA_PADRAO"),
                                          QStringLiteral("CODIGO_REPRESENTANTE"), {}, representante));

    // Another order of the customer on the same day, for a new order only.
    if (d.state() == db::DatasetState::Insert && devolucao::PedidoDoClienteNoDia(cliente, f("SEQUENCIAL_PEDIDO").value()) &&
        ui::Dialogs::instance().message(kMesmaData, ui::MsgType::Confirmation, ui::Yes | ui::No) != ui::Yes)
        ui::Abort();

    // A blocked customer.
    if (devolucao::ClienteBloqueado(cliente))
        recusa(kBloqueado, ui::MsgType::Error);

    // This tests the customer by its code; a later check does the same by the entity code shown on
    // the screen. Both must hold, so an order whose two customer fields name different customers
    // passes only if the agent serves both.
    if (!existe(QStringLiteral("SELECT 1 FROM KORVA_FIN.CLIENTE_REPRESENTANTE WHERE CODIGO_CLIENTE = :cliente"
                               " AND CODIGO_REPRESENTANTE = :representante"),
                {{"cliente", cliente}, {"representante", representante}}))
        recusa(kNaoRepresentante, ui::MsgType::Error);

    // The customer's region when the order has none.
    if (f("SEQUENCIAL_REGIAO_VENDA").isNull() || f("SEQUENCIAL_REGIAO_VENDA").asFloat() == 0) {
        const QVariant regiao = BuscaValor(QStringLiteral("KORVA_FIN.CLIENTE"), QStringLiteral("SEQUENCIAL_REGIAO_VENDA"),
                                           QStringLiteral("CODIGO_CLIENTE"), {}, cliente);
        if (regiao.isNull() || !regiao.isValid() || regiao.toString().isEmpty())
            recusa(kSemRegiao, ui::MsgType::Information);
        // The filled region serves the region check further down as well as the save. It also lets
        // the order be read back, since the SELECT joins the region without an outer join.
        f("SEQUENCIAL_REGIAO_VENDA").setValue(regiao);
    }

    // The sales team, by the entry's filter.
    if (filtro != QLatin1String("E")) {
        f("ID_EQUIPE_VENDA").setValue(QVariant());
    } else if (!f("CODIGO_EQUIPE_VENDA").isNull() && f("CODIGO_EQUIPE_VENDA").asFloat() != 0) {
        // The screen supplies the team's code, but the order stores its ID. The search is limited
        // to the teams of the database user, so an unknown code and another user's team end in the
        // same refusal.
        const db::Result r =
            devolucao::executa(QString::fromLatin1(kEquipesUsuario) + QStringLiteral(" AND EV.CODIGO_EQUIPE_VENDA = :codigo"),
                               {{"USUARIO", usuario}, {"codigo", f("CODIGO_EQUIPE_VENDA").asFloat()}});
        if (r.rows() == 0) {
            ui::Dialogs::instance().message(QStringLiteral("O usuário \"%1\" não possui permissão de cadastro de pedidos\n"
                                                           "na Equipe de Venda informada ou a equipe de venda não existe."
                                                           "\n\nInforme uma Equipe de Venda válida!")
                                                .arg(usuario),
                                            ui::MsgType::Information, ui::Ok);
            // The focus must move after the message and before the abort, since nothing after
            // ui::Abort runs. That is why recusa, which joins the two, is not used here.
            focaEquipe();
            ui::Abort();
        }
        // Columns are read by position in kEquipesUsuario: 0 is the code, 1 the ID and 2 the
        // description. A change to that select list has to be carried to these reads and to those
        // of the next branch.
        f("ID_EQUIPE_VENDA").setAsFloat(r.text(0, 1).toDouble());
        f("DESCRICAO_EQUIPE_VENDA").setAsString(r.text(0, 2));
    } else {
        // No code was given, so the user's teams decide: none refuses the order, exactly one is
        // filled in silently, and two or more make the user choose.
        const db::Result r = devolucao::executa(QString::fromLatin1(kEquipesUsuario), {{"USUARIO", usuario}});
        if (r.rows() == 0)
            recusa(QStringLiteral("O usuário \"%1\" não possui permissão de cadastro de pedidos\nem nenhuma Equipe de "
                                  "Venda. Complemente o cadastro de Equipe de Vendas por usuários.")
                       .arg(usuario),
                   ui::MsgType::Information);
        if (r.rows() > 1) {
            ui::Dialogs::instance().message(QStringLiteral("O usuário \"%1\" possui permissão de cadastro de pedidos \n"
                                                           "em várias Equipes de Vendas. Informe a Equipe de Vendas para "
                                                           "continuar.")
                                                .arg(usuario),
                                            ui::MsgType::Information, ui::Ok);
            focaEquipe();
            ui::Abort();
        }
        f("CODIGO_EQUIPE_VENDA").setAsFloat(r.text(0, 0).toDouble());
        f("ID_EQUIPE_VENDA").setAsFloat(r.text(0, 1).toDouble());
        f("DESCRICAO_EQUIPE_VENDA").setAsString(r.text(0, 2));
    }

    // The category, by the company's filter.
    const int filtroCategoria =
        db::firstValue(QStringLiteral("SELECT FILTRO_CATEGORIA_PEDIDO FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :empresa"),
              {{"empresa", empresa}})
            .toInt();
    // Only filters 0 to 3 are checked; a company turns the check off with a value outside that
    // range, such as 4 or -1. A null setting reads as 0 and so applies the agent's filter, not
    // none.
    if (filtroCategoria >= 0 && filtroCategoria <= 3 &&
        !existe(sqlCategoria(filtroCategoria), {{"CATEGORIA", f("SEQUENCIAL_CATEGORIA_PEDIDO").value()},
                                                 {"REPRESENTANTE", representante},
                                                 {"CLIENTE", cliente},
                                                 {"EMPRESA", empresa}}))
        recusa(textoCategoria(filtroCategoria), ui::MsgType::Information);

    // The price table of that number, the agent's while its button is on.
    const bool descentralizada =
        db::firstValue(QStringLiteral("SELECT TABELA_PRECO_DESCENTRALIZADA FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :empresa"),
              {{"empresa", empresa}})
            .toInt() == 1;
    // The same fragment narrows both the search for the table and the check of the agent's link,
    // so the two cannot disagree about which company's tables count.
    const QString daEmpresa = descentralizada ? QStringLiteral(" AND T.CODIGO_EMPRESA = :empresa") : QString();
    // The key is found again from the number at each post, replacing what the row held. Several
    // tables may share a number: if number 5 belongs to keys 12 and 40, the ordering and the limit
    // pick 12 each time.
    f("SEQUENCIAL_TABELA_PRECO")
        .setValue(db::firstValue(QStringLiteral("SELECT T.SEQUENCIAL_TABELA_PRECO FROM KORVA_VEN.TABELA_PRECO T WHERE T.NUMERO_TABELA "
                                       "= :numero") +
                            daEmpresa + QStringLiteral(" ORDER BY T.SEQUENCIAL_TABELA_PRECO LIMIT 1"),
                        {{"numero", f("NUMERO_TABELA").value()}, {"empresa", empresa}}));
    const bool botaoTabela = !tela || tela->B_TabelaPreco->isEnabled();
    if (botaoTabela &&
        !existe(QStringLiteral("SELECT 1 FROM KORVA_VEN.TABELA_PRECO_REPRESENTANTE R JOIN KORVA_VEN.TABELA_PRECO T"
                               " ON T.SEQUENCIAL_TABELA_PRECO = R.SEQUENCIAL_TABELA_PRECO"
                               " WHERE R.CODIGO_REPRESENTANTE = :representante AND T.SEQUENCIAL_TABELA_PRECO = :tabela") +
                    daEmpresa,
                {{"representante", representante}, {"tabela", f("SEQUENCIAL_TABELA_PRECO").value()}, {"empresa", empresa}}))
        recusa(kTabelaRepresentante, ui::MsgType::Error);

    // The payment condition, allowed by the customer's situation.
    f("SEQUENCIAL_CONDICAO_PAGAMENTO")
        .setValue(BuscaValor(QStringLiteral("KORVA_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                             QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), {}, f("CODIGO_CONDICAO_PAGAMENTO").value()));
    // The condition's key was looked up from its code just above, so this tests what will be
    // saved, not a key left from an earlier choice. The customer's situation is read from the
    // database at this moment.
    if (!existe(QStringLiteral("SELECT 1 FROM KORVA_FIN.CONDICAO_SITUACAO S JOIN KORVA_FIN.CLIENTE C"
                               " ON C.SEQUENCIAL_SITUACAO_CLIENTE = S.SEQUENCIAL_SITUACAO_CLIENTE"
                               " WHERE S.SEQUENCIAL_CONDICAO_PAGAMENTO = :condicao AND C.CODIGO_CLIENTE = :cliente"),
                {{"condicao", f("SEQUENCIAL_CONDICAO_PAGAMENTO").value()}, {"cliente", cliente}}))
        recusa(kCondicao, ui::MsgType::Error);

    // The payment species: the customer's own or the agent's.
    const QVariant especie = f("ID_ESPECIE_COBRANCA").value();
    // A non-zero flag on the entry screen makes the customer's own list the only one that counts:
    // a species allowed only to the agent is then refused. With the flag at 0, or without a
    // screen, only the agent's list is looked at.
    if (tela && tela->especie_pagamento_cliente != 0) {
        if (!existe(QStringLiteral("SELECT 1 FROM KORVA_FIN.ESPECIE_COBRANCA_CLIENTE WHERE ID_ESPECIE_COBRANCA = :especie"
                                   " AND CODIGO_CLIENTE = :cliente"),
                    {{"especie", especie}, {"cliente", cliente}}))
            recusa(kEspecieCliente, ui::MsgType::Error);
    } else if (!existe(QStringLiteral("SELECT 1 FROM KORVA_FIN.ESPECIE_COBRANCA_REPRES WHERE ID_ESPECIE_COBRANCA = :especie"
                                      " AND CODIGO_REPRESENTANTE = :representante"),
                       {{"especie", especie}, {"representante", representante}})) {
        recusa(kEspecieRepresentante, ui::MsgType::Error);
    }

    // The agent of the order's region, under the region filter.
    if (filtro == QLatin1String("R")) {
        // When the user may see every order, :todas is 1 and the user name no longer matters. The
        // EXISTS still needs at least one user linked to the region, so a region without users is
        // refused even then.
        const bool todas = tela && tela->VisualizarPedidos();
        if (!existe(QStringLiteral("SELECT 1 FROM KORVA_FIN.REPRESENTANTE R"
                                   " JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE"
                                   " JOIN KORVA_FIN.REGIAO_REPRESENTANTE RR ON RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE"
                                   " JOIN KORVA_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA"
                                   " WHERE E.CODIGO_ENTIDADE = :entidade AND RV.SEQUENCIAL_REGIAO_VENDA = :regiao"
                                   " AND EXISTS (SELECT 1 FROM KORVA_FIN.REGIAO_USUARIO U"
                                   " WHERE U.SEQUENCIAL_REGIAO_VENDA = RV.SEQUENCIAL_REGIAO_VENDA"
                                   " AND (CAST(:todas AS numeric) = 1 OR U.USERNAME = :usuario))"),
                    {{"entidade", f("CODIGO_ENTIDADE_REPRESENTANTE").value()},
                     {"regiao", f("SEQUENCIAL_REGIAO_VENDA").value()},
                     {"todas", todas ? 1 : 0},
                     {"usuario", usuario}}))
            recusa(kAgenteInvalido, ui::MsgType::Information);
    }

    // The customer's entity belongs to the agent.
    if (!existe(QStringLiteral("SELECT 1 FROM KORVA_FIN.CLIENTE_REPRESENTANTE CR"
                               " JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = CR.CODIGO_CLIENTE"
                               " JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE"
                               " WHERE E.CODIGO_ENTIDADE = :entidade AND CR.CODIGO_REPRESENTANTE = :representante"),
                {{"entidade", f("CODIGO_ENTIDADE_CLIENTE").value()}, {"representante", representante}}))
        recusa(kClienteAgente, ui::MsgType::Information);

    // The close links every order of key 0 to the load list it makes; the row
    // stands even when a check after this one refuses the save.
    chavePendente = devolucao::sessao().inTransaction() ? f("SEQUENCIAL_PEDIDO").asFloat() : 0;
    // Inside a transaction a rollback would also remove this row, so the key is remembered for
    // GravaChavePendente. For example, order 8123 refused by the section check below leaves
    // chavePendente at 8123. Outside a transaction the row does not hang on a later rollback, and
    // the key stays 0 so that it is not written twice.
    devolucao::passo([&] { InsereClausulaIn(0, f("SEQUENCIAL_PEDIDO").value()); });

    // The commercial section, only one of the customer's.
    const bool temSecoes = existe(
        QStringLiteral("SELECT 1 FROM KORVA_VEN.SECAO_COMERCIAL_CLIENTE WHERE CODIGO_CLIENTE = :cliente"), {{"cliente", cliente}});
    // A section is tested only when the customer has sections and the order names one. A customer
    // with sections may still leave it empty, and for a customer without sections a value in the
    // field is cleared, not refused.
    if (temSecoes && !f("ID_SECAO_COMERCIAL").isNull()) {
        if (!existe(QStringLiteral("SELECT 1 FROM KORVA_VEN.SECAO_COMERCIAL_CLIENTE WHERE CODIGO_CLIENTE = :cliente"
                                   " AND ID_SECAO_COMERCIAL = :secao"),
                    {{"cliente", cliente}, {"secao", f("ID_SECAO_COMERCIAL").value()}}))
            recusa(kSecao, ui::MsgType::Error);
    } else {
        f("ID_SECAO_COMERCIAL").setValue(QVariant());
    }
}

// Call it once the transaction has ended. With one still open the key is dropped without being
// written, and a later call finds 0. Clearing the member before the write also means that a failed
// write is not tried again by the next call.
void TF_DevolucaoMercadoriaAssistente::GravaChavePendente()
{
    const double chave = chavePendente;
    chavePendente = 0;
    if (chave != 0 && !devolucao::sessao().inTransaction())
        devolucao::passo([chave] { InsereClausulaIn(0, chave); });
}

void TF_DevolucaoMercadoriaAssistente::b_PedidoClick(QObject*)
{
    // The page moves on after the step, also when it fails.
    const auto avanca = qScopeGuard([this] {
        SpeedButton16->setEnabled(false);
        SpeedButton15->setEnabled(true);
    });
    // The return's own order is loaded first, and the new one is then inserted into this same
    // dataset. Without a context the key is 0 and the dataset opens empty.
    AbrePedido(Contexto ? Contexto->sequencialPedido : 0);
    // Must come before the entry screen, whose saves add their orders to key 0. Left uncleared,
    // orders from an earlier pass would also be linked to the load list made at the close.
    devolucao::passo([] { LimpaClausulaIn(0); });
    auto tela = std::make_unique<TF_DevolucaoDigitacaoPedido>(this, this);
    // The global has to be set before NovoRegistro, because the dataset's events read the filter,
    // the price table button and the payment flag through it.
    F_DevolucaoDigitacaoPedido = tela.get();
    // Declared after tela, so it runs first on the way out: the global is null before the screen
    // is destroyed, also when an exception passes through. In the other order, focaEquipe and
    // Q_PedidoBeforePost could test a pointer to a dead screen.
    const auto solta = qScopeGuard([] { F_DevolucaoDigitacaoPedido = nullptr; });
    // The screen lives only until this function returns, so the entry must be finished when this
    // call comes back.
    tela->NovoRegistro(*Q_Pedido);
}

} // namespace korva
