// The current mapping screen's boxes of what a category demands besides
// purchase orders: the occurrence reports of returned goods, the purchase
// orders of animals and the expense contract.
#include "inbound/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/MemTable.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal5.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"
#include "core/Utf8.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace korva {

namespace {

// Fills three boxes of the mapping screen with what the user picks: return reports, animal
// purchase orders and an expense contract. Both Add buttons work the same way: a global search
// returns a key, a second query reads that record again, and a copy is appended to the memory
// table behind the box's grid. The contract box has no table and works on edit fields, where
// picking and typing both end in edtContratoExit. criaExigencias has to run first, because it
// creates the buttons and grids that the handlers use. The SQL here only reads, so additions and
// deletions stay in the memory tables.
const QString kPerguntaExclusao = QStringLiteral("Confirma exclusão do registro selecionado?");

// An entity may have several customer rows; btnAdicionaBOClick reads just the first, so the
// ordering settles on the lowest code. CGC is fetched as well because branches point to their head
// office through CGC_MATRIZ.
const QString kSqlClienteBO = QStringLiteral(
    "SELECT /*PRG #1754*/ CODIGO_CLIENTE, CGC FROM KORVA_FIN.CLIENTE WHERE ID_ENTIDADE = :ID_ENTIDADE"
    " ORDER BY CODIGO_CLIENTE");

// The customer's (and its branches') reports of returns not yet tied to an invoice.
const QString kSqlBoletins = S(
    "SELECT /*PRG #1754*/ B.ID_BOLETIM_OCORRENCIA_DEV \"Número\", B.DATA \"Data\", B.SEQUENCIAL_PEDIDO \"Pedido\","
    " CASE WHEN B.GERA_RECEPCAO_FISICA = 1 THEN 'Sim' ELSE 'Não' END \"Efetuar Devolução Física\","
    " C.CODIGO_CLIENTE \"Código\", C.RAZAO_SOCIAL \"Cliente\""
    "  FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV B JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = B.CODIGO_CLIENTE"
    " WHERE B.NOTA_ENTRADA = 0 AND B.OPERACAO <> 'R' AND B.CODIGO_EMPRESA = :CODIGO_EMPRESA"
    "   AND (C.CODIGO_CLIENTE = :CODIGO_CLIENTE OR C.CGC_MATRIZ = :CGC)"
    " ORDER BY B.ID_BOLETIM_OCORRENCIA_DEV");

// The inner join to the items makes a report without items come back empty, which the caller turns
// into a warning. The left join keeps a report whose order has no outgoing invoice. Rows multiply:
// 3 items and 2 invoices give 6 rows, and the caller takes the first, which holds the invoice with
// the lowest SEQUENCIAL_NOTA_SAIDA.
const QString kSqlBoletimItens = QStringLiteral(
    "SELECT /*PRG #1754*/ B.ID_BOLETIM_OCORRENCIA_DEV, B.DATA, B.SEQUENCIAL_PEDIDO, B.GERA_RECEPCAO_FISICA, B.OPERACAO,"
    " N.NOTA_SAIDA"
    "  FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV B"
    "  JOIN KORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM I ON I.ID_BOLETIM_OCORRENCIA_DEV = B.ID_BOLETIM_OCORRENCIA_DEV"
    "  LEFT JOIN KORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO"
    " WHERE B.ID_BOLETIM_OCORRENCIA_DEV = :ID AND B.OPERACAO <> 'R'"
    " ORDER BY I.ID_BOLETIM_OCORRENCIA_DEV_ITEM, N.SEQUENCIAL_NOTA_SAIDA");

// Shared by the list and the single-order query so that both see the same orders. The joins are
// inner: an order lacking its property, its breeder or the breeder's entity appears in neither.
const QString kJuncaoGado = QStringLiteral(
    "  FROM KORVA_PEC.ORDEM_COMPRA_GADO O"
    "  JOIN KORVA_PEC.PROPRIEDADE_RURAL R ON R.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL"
    "  JOIN KORVA_PEC.PECUARISTA P ON P.ID_PECUARISTA = R.ID_PECUARISTA"
    "  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = P.ID_ENTIDADE");

// A null total counts as 0 and is left out along with the zero ones. The value is turned into text
// for display only, with room for nine integer digits; the number itself is read later through
// kSqlOrdemGado.
const QString kSqlOrdensGado =
    S("SELECT /*PRG #1754*/ O.ID_ORDEM_COMPRA_GADO \"Número\","
      " TO_CHAR(COALESCE(O.VALOR_TOTAL, 0), 'FM999G999G999D90') \"Valor\", P.ID_PECUARISTA \"Código\","
      " E.NOME \"Pecuarista\", R.DESCRICAO \"Propriedade\"")
    + kJuncaoGado
    + QStringLiteral(" WHERE COALESCE(O.VALOR_TOTAL, 0) > 0 ORDER BY O.DATA_EMISSAO DESC NULLS LAST, O.ID_ORDEM_COMPRA_GADO DESC");

// Finds the order by key alone and returns VALOR_TOTAL as a number, unlike the formatted text of
// the list.
const QString kSqlOrdemGado = QStringLiteral("SELECT /*PRG #1754*/ O.ID_ORDEM_COMPRA_GADO, E.NOME, R.DESCRICAO, O.VALOR_TOTAL")
                              + kJuncaoGado + QStringLiteral(" WHERE O.ID_ORDEM_COMPRA_GADO = :ID");

// A contract's titles still open and tied to no other invoice.
const QString kPendente = QStringLiteral(
    "COALESCE((SELECT SUM(T.VALOR) FROM KORVA_FIN.TITULO_PAGAR T"
    "           WHERE T.ID_CONTRATO = C.ID_CONTRATO AND T.DATA_BAIXA IS NULL"
    "             AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_ENTRADA N"
    "                              WHERE N.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR"
    "                                AND N.SEQUENCIAL_NOTA_ENTRADA IS DISTINCT FROM T.SEQUENCIAL_NOTA_ENTRADA)), 0)");

// The pending sum is computed in the inner select so that the outer one can both filter it as a
// number and format it. With open titles of 100 and 50, the 50 already on another invoice, the
// contract is listed with 100.00; if both were taken, the sum would be null, become 0 and drop the
// contract.
const QString kSqlContratos =
    S("SELECT /*PRG #1754*/ \"Contrato\", \"Descrição\", \"Tipo\", \"Descrição Tipo\","
      " TO_CHAR(PENDENTE, 'FM999G999G990D90') \"Valor Pendente\" FROM ("
      " SELECT C.ID_CONTRATO \"Contrato\", C.DESCRICAO \"Descrição\", C.ID_TIPO_CONTRATO \"Tipo\","
      " TC.DESCRICAO \"Descrição Tipo\", ")
    + kPendente
    + QStringLiteral(" PENDENTE FROM KORVA_FIN.CONTRATO C"
                     "  LEFT JOIN KORVA_FIN.TIPO_CONTRATO TC ON TC.ID_TIPO_CONTRATO = C.ID_TIPO_CONTRATO"
                     " WHERE C.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR) X WHERE PENDENTE > 0 ORDER BY 1");

// Applies the same pending rule as the list to a number typed by hand, so a contract with nothing
// left to pay returns no row and therefore no description.
const QString kSqlContrato = QStringLiteral("SELECT /*PRG #1754*/ C.DESCRICAO FROM KORVA_FIN.CONTRATO C"
                                            " WHERE C.ID_CONTRATO = :ID_CONTRATO AND ")
                             + kPendente + QStringLiteral(" > 0");

ui::SpeedButton* botao(QWidget* pai, const char* nome, const char* texto)
{
    auto* b = new ui::SpeedButton(S(texto), pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

// Installs the layout on the box itself, so the box must arrive without one: Qt keeps a single
// layout per widget. The buttons are created beforehand by the caller, which keeps their pointers,
// and are only placed here. The grid is read-only, leaving them as the user's way to change the
// rows.
ui::DBGrid* gradeCaixa(QGroupBox* caixa, const char* nome, db::MemTable* tabela, QObject* dono,
                       const QList<ui::DatasetModel::Column>& colunas, ui::SpeedButton* adiciona,
                       ui::SpeedButton* exclui)
{
    auto* v = new QVBoxLayout(caixa);
    auto* g = new ui::DBGrid(caixa);
    g->setObjectName(QLatin1String(nome));
    g->setDataSource(new ui::DataSource(tabela, dono));
    g->setReadOnly(true);
    g->setColumns(colunas);
    v->addWidget(g, 1);
    auto* h = new QHBoxLayout;
    h->addWidget(adiciona);
    h->addWidget(exclui);
    // Takes up the spare width, keeping the two buttons together at the left.
    h->addStretch(1);
    v->addLayout(h);
    return g;
}

// Asked, then the current row deleted (an empty table raises its own error).
void excluiAposPergunta(db::MemTable& t)
{
    // Any answer other than Yes, including closing the question, leaves the table untouched.
    if (ui::Dialogs::instance().message(kPerguntaExclusao, ui::MsgType::Confirmation, ui::Yes | ui::No) != ui::Yes)
        return;
    t.remove();
}

// Runs the search in one form shared through a global pointer, created at first use and kept for
// later searches. Callers must test the result for null or invalid, which they take as nothing
// chosen, before using it as a key.
QVariant pesquisa(const QString& sql, int campoPadrao, const db::Params& ps)
{
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    return F_PesquisaGlobal5->Open(sql, 1, campoPadrao, 1, pgWordSearch, {}, ps);
}

} // namespace

// Expects the group boxes, both memory tables and edtContrato to exist already. The buttons of
// each box come before its grid because gradeCaixa lays them out.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::criaExigencias()
{
    btnAdicionaBO = botao(GBBoletimOcorrencia, "btnAdicionaBO", "Adicionar");
    btnExcluiBO = botao(GBBoletimOcorrencia, "btnExcluiBO", "Excluir");
    view_BoletimOcorrencia = gradeCaixa(GBBoletimOcorrencia, "view_BoletimOcorrencia", RxMemoryBO, this,
                                        {ui::Coluna("ID_BOLETIM_OCORRENCIA_DEV", "B.O."), ui::Coluna("DATA", "Data"),
                                         ui::Coluna("SEQUENCIAL_PEDIDO", "Pedido"), ui::Coluna("NF", "N.F."),
                                         ui::Coluna("TIPO_DEVOLUCAO", "Tipo Devolução")},
                                        btnAdicionaBO, btnExcluiBO);
    btnAdicionaOcAnimais = botao(GBOrdemCompraAnimais, "btnAdicionaOcAnimais", "Adicionar");
    btnExcluiOcAnimais = botao(GBOrdemCompraAnimais, "btnExcluiOcAnimais", "Excluir");
    grd_OrdCompAnimais = gradeCaixa(GBOrdemCompraAnimais, "grd_OrdCompAnimais", RxMemoryOcAnimais, this,
                                    {ui::Coluna("ID_ORDEM_COMPRA_GADO", "Número"), ui::Coluna("PECUARISTA", "Pecuarista"),
                                     ui::Coluna("PROPRIEDADE", "Propriedade"), ui::Coluna("VALOR_TOTAL", "Valor Total")},
                                    btnAdicionaOcAnimais, btnExcluiOcAnimais);
    // Runs at each opening of the table, when its fields can be looked up, so it must be assigned
    // before the table is opened.
    RxMemoryOcAnimais->afterOpen = [](db::Dataset& t) {
        t.fieldByName(QStringLiteral("VALOR_TOTAL")).setDisplayFormat(QStringLiteral(" ,0.00;-,0.00"));
    };
    btnContrato = botao(GBContratoDespesa, "btnContrato", "...");
    // The contract box, unlike the other two, already has its layout; the button joins it at row
    // 0, column 3, and only if that layout is a grid.
    if (auto* g = qobject_cast<QGridLayout*>(GBContratoDespesa->layout()))
        g->addWidget(btnContrato, 0, 3);
    ui::ligaTeclaBusca(edtContrato, btnContrato);
    edtContrato->onExit = [this](QObject* s) { edtContratoExit(s); };

    ui::on(btnAdicionaBO, &QAbstractButton::clicked, this, [this] { btnAdicionaBOClick(btnAdicionaBO); });
    ui::on(btnExcluiBO, &QAbstractButton::clicked, this, [this] { btnExcluiBOClick(btnExcluiBO); });
    ui::on(btnAdicionaOcAnimais, &QAbstractButton::clicked, this, [this] { btnAdicionaOcAnimaisClick(btnAdicionaOcAnimais); });
    ui::on(btnExcluiOcAnimais, &QAbstractButton::clicked, this, [this] { btnExcluiOcAnimaisClick(btnExcluiOcAnimais); });
    ui::on(btnContrato, &QAbstractButton::clicked, this, [this] { btnContratoClick(btnContrato); });
}

// Finds the entity's customer, offers that customer's open reports and copies the chosen one. Each
// way out comes before the append, so a missing customer, a cancelled search or a report without
// items leaves RxMemoryBO as it was.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnAdicionaBOClick(QObject*)
{
    db::Query c(this);
    c.setSql(kSqlClienteBO);
    c.paramByName(QStringLiteral("ID_ENTIDADE")).setAsFloat(IdEntidade);
    c.open();
    if (c.isEmpty()) {
        // The customer is kept in members, so the one found by an earlier click is wiped here and
        // cannot pass for the current one.
        ClienteBOCodigo = 0;
        ClienteBOCnpj.clear();
        ui::Dialogs::instance().warning(S("Cliente não encontrado! "));
        return;
    }
    ClienteBOCodigo = c.fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat();
    ClienteBOCnpj = c.fieldByName(QStringLiteral("CGC")).asString();
    db::Params ps;
    ps.add(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(CodigoEmpresa);
    ps.add(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(ClienteBOCodigo);
    ps.add(QStringLiteral("CGC")).setAsString(ClienteBOCnpj);
    const QVariant escolhido = pesquisa(kSqlBoletins, 1, ps);
    if (escolhido.isNull() || !escolhido.isValid())
        return;
    db::Query b(this);
    b.setSql(kSqlBoletimItens);
    b.paramByName(QStringLiteral("ID")).setAsFloat(escolhido.toDouble());
    b.open();
    if (b.isEmpty()) {
        ui::Dialogs::instance().warning(S("Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. "));
        return;
    }
    db::MemTable& t = *RxMemoryBO;
    const auto f = [&b](const char* c) -> db::Field& { return b.fieldByName(QLatin1String(c)); };
    t.append();
    // Copied as a variant so that null stays null; a report whose order has no outgoing invoice
    // gets a null NF rather than 0.
    t.fieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).setValue(f("ID_BOLETIM_OCORRENCIA_DEV").value());
    t.fieldByName(QStringLiteral("DATA")).setValue(f("DATA").value());
    t.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(f("SEQUENCIAL_PEDIDO").value());
    t.fieldByName(QStringLiteral("DESC_RECEPCAO_FISICA"))
        .setAsString(f("GERA_RECEPCAO_FISICA").asInteger() == 1 ? QStringLiteral("Sim") : S("Não"));
    t.fieldByName(QStringLiteral("NF")).setValue(f("NOTA_SAIDA").value());
    const QString operacao = f("OPERACAO").asString();
    // "I" gives Integral and "P" gives Parcial; another code leaves the text empty instead of
    // stopping the addition.
    t.fieldByName(QStringLiteral("TIPO_DEVOLUCAO"))
        .setAsString(operacao == QLatin1String("I")   ? QStringLiteral("Integral")
                     : operacao == QLatin1String("P") ? QStringLiteral("Parcial")
                                                      : QString());
    t.post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnExcluiBOClick(QObject*)
{
    excluiAposPergunta(*RxMemoryBO);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnAdicionaOcAnimaisClick(QObject*)
{
    grd_OrdCompAnimais->setFocus();
    // The search takes no parameters: the orders offered are not narrowed by supplier or company.
    const QVariant escolhido = pesquisa(kSqlOrdensGado, 4, {});
    if (escolhido.isNull() || !escolhido.isValid())
        return;
    db::Query o(this);
    o.setSql(kSqlOrdemGado);
    o.paramByName(QStringLiteral("ID")).setAsFloat(escolhido.toDouble());
    o.open();
    // The order may have vanished between the search and this read; nothing is appended then, and
    // no message is shown.
    if (o.isEmpty())
        return;
    db::MemTable& t = *RxMemoryOcAnimais;
    t.append();
    t.fieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).setValue(o.fieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).value());
    // Names are cut to 100 characters and properties to 40, so a 45-character description loses
    // its last 5.
    t.fieldByName(QStringLiteral("PECUARISTA")).setAsString(o.fieldByName(QStringLiteral("NOME")).asString().left(100));
    t.fieldByName(QStringLiteral("PROPRIEDADE")).setAsString(o.fieldByName(QStringLiteral("DESCRICAO")).asString().left(40));
    t.fieldByName(QStringLiteral("VALOR_TOTAL")).setAsFloat(o.fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat());
    t.post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnExcluiOcAnimaisClick(QObject*)
{
    excluiAposPergunta(*RxMemoryOcAnimais);
}

namespace {

// Clears the five fields together, so that the instalment, value and due date of a former contract
// never remain beside an empty number.
void limpaContrato(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& t)
{
    for (ui::Edit* e : {t.edtContrato, t.txtContrato, t.edtParcela, t.txtValor, t.edtDataVencimento})
        e->clear();
}

} // namespace

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnContratoClick(QObject*)
{
    if (edtContrato->isEnabled() && edtContrato->isVisible())
        edtContrato->setFocus();
    // kSqlContratos filters by supplier, so without one there is nothing to search. The exit
    // handler repeats this test because a number can also be typed without the button.
    if (codFornec <= 0) {
        limpaContrato(*this);
        ui::Dialogs::instance().warning(S("É necessário informar o fornecedor!"));
        return;
    }
    db::Params ps;
    ps.add(QStringLiteral("CODIGO_FORNECEDOR")).setAsFloat(codFornec);
    const QVariant escolhido = pesquisa(kSqlContratos, 1, ps);
    if (escolhido.isNull() || !escolhido.isValid())
        return;
    edtContrato->setText(escolhido.toString());
    // Setting the text does not make the field lose focus, so the exit handler is called by hand
    // to fetch the description.
    edtContratoExit(edtContrato);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtContratoExit(QObject*)
{
    const double contrato = TextoParaValor(edtContrato->text(), 0);
    // Tested before the supplier, so leaving the field empty clears the contract quietly instead
    // of warning about a missing supplier.
    if (contrato <= 0) {
        limpaContrato(*this);
        return;
    }
    if (codFornec <= 0) {
        limpaContrato(*this);
        ui::Dialogs::instance().warning(S("É necessário informar o fornecedor!"));
        return;
    }
    db::Query q(this);
    q.setSql(kSqlContrato);
    q.paramByName(QStringLiteral("ID_CONTRATO")).setAsFloat(contrato);
    q.open();
    // A contract that is not found or has nothing pending only blanks the description; the typed
    // number stays and no message appears.
    txtContrato->setText(q.isEmpty() ? QString() : q.fields().at(0)->asString());
    if (edtParcela->isEnabled() && edtParcela->isVisible())
        edtParcela->setFocus();
}

} // namespace korva
