// The order header's fields the category and the customer switch on: the
// commercial section, the return invoice, the export port, the customer of a
// shipment on behalf of a third party and the reserved invoice number.
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Format.h"
#include "framework/C_PesquisaGlobal5.h"
#include "sales/orders/U_DigitacaoPedido.h"
#include "sales/orders/U_DigitacaoPedidoDetalhe.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/DBMemo.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"
#include "core/Utf8.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace korva {

namespace {

// The search dialog takes a whole text: only stored numbers go into it.
QString n(const QVariant& v) { return db::floatToStr(v.toDouble()); }

// Operators handed to pesquisa: the port search uses this one, while the section, return invoice
// and customer searches use the next.
constexpr int kIniciado = 1;
constexpr int kContendo = 3;

const char kNotaDevolucao[] = "Atenção! Nota de Devolução não está aberta ou não pertence ao cliente informado neste "
                              "pedido! Por favor Verifique!";

// Runs the shared search dialog and hands back the chosen value; callers read a null result as
// nothing chosen and leave the order as it was. The parameters resultado and coluna count the
// statement's columns from 1, so adding or moving a column in a caller's SELECT means changing the
// numbers it passes here.
QVariant pesquisa(const QString& sql, int resultado, int coluna, int operador)
{
    // The dialog is made on the first search and kept in the global, so later searches from any
    // field reuse the same instance.
    if (!F_PesquisaGlobal5)
        F_PesquisaGlobal5 = new TF_PesquisaGlobal5();
    return F_PesquisaGlobal5->Open(sql, resultado, coluna, operador, pgWordSearch);
}

// Makes an edit bound to one field but does not place it: the caller adds it to a layout. With
// leitura set it only displays, as for the descriptions that the exit handlers fill in. A null ds
// leaves the edit without a dataset.
ui::DBEdit* edita(QWidget* pai, const char* nome, const char* campo, ui::DataSource* ds, int largura, bool leitura)
{
    auto* e = new ui::DBEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setDataSource(ds);
    e->setDataField(QLatin1String(campo));
    e->setFixedWidth(largura);
    e->setReadOnly(leitura);
    return e;
}

// Makes only the button. Its click is connected at the end of setupAbas, once the handlers are
// paired with their edits. The hint may hold accented text and goes through S, while the object
// name is plain Latin-1.
ui::SpeedButton* busca(QWidget* pai, const char* nome, const char* dica)
{
    auto* b = new ui::SpeedButton(QStringLiteral("..."), pai);
    b->setObjectName(QLatin1String(nome));
    b->setToolTip(S(dica));
    return b;
}

// Sets the statement before its parameters, because they are looked up by name in it, and opens it
// last. A null value is bound as null, and an SQL equality with null matches no row, so such a
// lookup comes back empty.
db::Query& abre(db::Query& q, const QString& sql, std::initializer_list<std::pair<const char*, QVariant>> valores)
{
    q.setSql(sql);
    for (const auto& [nome, valor] : valores)
        q.paramByName(QLatin1String(nome)).setValue(valor);
    q.open();
    return q;
}

} // namespace

// Builds the controls and then wires them. Panel_Secao and pnlNotaDevolucao must already have a
// QHBoxLayout, since the casts are not checked, and PageControlEntrega must exist because it is
// dereferenced. Tab_Exp and tabRemessaContaOrdem must still be without a layout, as they get
// theirs here.
void TF_DigitacaoPedidoDetalhe::setupAbas()
{
    // Without the order list both sources are null and the controls are built unbound.
    ui::DataSource* ds = F_DigitacaoPedido ? &F_DigitacaoPedido->DS_MainTable : nullptr;
    ui::DataSource* obs = F_DigitacaoPedido ? &F_DigitacaoPedido->DS_Observacoes : nullptr;

    // The section's code and search before its description.
    auto* hs = static_cast<QHBoxLayout*>(Panel_Secao->layout());
    DBEdit9 = edita(Panel_Secao, "DBEdit9", "ID_SECAO_COMERCIAL", ds, 60, false);
    b_secao = busca(Panel_Secao, "b_secao", "Pesquisa a seção comercial");
    // Position 0 of the panel keeps its place. The edit goes in at 1 and the button at 2, so
    // whatever stood at 1 ends up at 3, after both.
    hs->insertWidget(1, DBEdit9);
    hs->insertWidget(2, b_secao);
    hs->addStretch(1);
    auto* hn = static_cast<QHBoxLayout*>(pnlNotaDevolucao->layout());
    DBNotaDevolucao = edita(pnlNotaDevolucao, "DBNotaDevolucao", "NOTA_DEVOLUCAO", ds, 70, false);
    b_nota_dev = busca(pnlNotaDevolucao, "b_nota_dev", "Pesquisa a nota de devolução");
    hn->insertWidget(1, DBNotaDevolucao);
    hn->insertWidget(2, b_nota_dev);

    // "E&xportação".
    auto* ge = new QGridLayout(Tab_Exp);
    DBEdit14 = edita(Tab_Exp, "DBEdit14", "SEQUENCIAL_PORTO", ds, 70, false);
    b_porto = busca(Tab_Exp, "b_porto", "Pesquisa o porto de origem");
    ge->addWidget(new QLabel(S("Porto Origem"), Tab_Exp), 0, 0);
    ge->addWidget(DBEdit14, 0, 1);
    ge->addWidget(b_porto, 0, 2);
    ge->addWidget(edita(Tab_Exp, "DBText7", "DESCRICAO_PORTO", ds, 300, true), 0, 3);
    // Column 4 and row 1 hold no control and take all the spare room, which keeps the port's
    // fields together at the top left.
    ge->setColumnStretch(4, 1);
    ge->setRowStretch(1, 1);

    // "Remessa por Conta e Ordem".
    auto* gr = new QGridLayout(tabRemessaContaOrdem);
    DBEdit15 = edita(tabRemessaContaOrdem, "DBEdit15", "CODIGO_CLIENTE_REMESSA", ds, 70, false);
    SpeedButton4 = busca(tabRemessaContaOrdem, "SpeedButton4", "Pesquisa o cliente da nota de remessa");
    gr->addWidget(new QLabel(S("Cliente Nota Remessa"), tabRemessaContaOrdem), 0, 0);
    gr->addWidget(DBEdit15, 0, 1);
    gr->addWidget(SpeedButton4, 0, 2);
    gr->addWidget(edita(tabRemessaContaOrdem, "DBText8", "RAZAO_CLIENTE_REMESSA", ds, 300, true), 0, 3);
    auto* caixa = new QGroupBox(S("Observação Dados Adic. Nota Remessa"), tabRemessaContaOrdem);
    auto* vc = new QVBoxLayout(caixa);
    DBMemo6 = new ui::DBMemo(caixa);
    DBMemo6->setObjectName(QStringLiteral("DBMemo6"));
    // This memo edits the list's observations, not the order row like its neighbours, so clearing
    // it means putting that other dataset in edit, as AjustaAbasCategoria does.
    DBMemo6->setDataSource(obs);
    DBMemo6->setDataField(QStringLiteral("OBSERVACAO_NOTA_REMESSA"));
    vc->addWidget(DBMemo6);
    // Spans columns 0 to 4, including the stretching one, so the box takes the full width of the
    // tab.
    gr->addWidget(caixa, 1, 0, 1, 5);
    gr->setColumnStretch(4, 1);

    // The reserved invoice number, on "&Entrega" above the place.
    pnlNumeroReservado = new QFrame(Tab_LocalEntrega);
    pnlNumeroReservado->setObjectName(QStringLiteral("pnlNumeroReservado"));
    auto* hr = new QHBoxLayout(pnlNumeroReservado);
    hr->setContentsMargins(0, 0, 0, 0);
    dbtnumres = edita(pnlNumeroReservado, "dbtnumres", "NUMERO_RESERVADO_NOTA", ds, 90, false);
    dbEdtSerieRes = edita(pnlNumeroReservado, "dbEdtSerieRes", "SERIE_RESERVADO_NOTA", ds, 40, false);
    hr->addWidget(new QLabel(S("Número Nota  Fiscal"), pnlNumeroReservado));
    hr->addWidget(dbtnumres);
    hr->addWidget(new QLabel(S("Série"), pnlNumeroReservado));
    hr->addWidget(dbEdtSerieRes);
    hr->addStretch(1);
    // Hidden until ExibeNumeracaoReservada finds that the order's category uses reserved numbers.
    pnlNumeroReservado->setVisible(false);
    // The panel goes into the layout of the page that holds PageControlEntrega. If that page has
    // no vertical layout, the panel stays a child of Tab_LocalEntrega without a place in any
    // layout.
    if (auto* pagina = PageControlEntrega->parentWidget())
        if (auto* v = qobject_cast<QVBoxLayout*>(pagina->layout()))
            v->insertWidget(1, pnlNumeroReservado);

    // Pairs a code's edit with its search button. A typed code reaches the exit handler when the
    // edit is left, and a picked one because the click handler calls that same exit handler
    // itself, so both take the same lookup.
    const auto liga = [this](ui::DBEdit* e, ui::SpeedButton* b, void (TF_DigitacaoPedidoDetalhe::*clique)(),
                             void (TF_DigitacaoPedidoDetalhe::*saida)()) {
        ui::on(b, &QAbstractButton::clicked, this, [this, clique] { (this->*clique)(); });
        ui::ligaTeclaBusca(e, b);
        e->onExit = [this, saida](QObject*) { (this->*saida)(); };
    };
    liga(DBEdit9, b_secao, &TF_DigitacaoPedidoDetalhe::b_secaoClick, &TF_DigitacaoPedidoDetalhe::DBEdit9Exit);
    liga(DBNotaDevolucao, b_nota_dev, &TF_DigitacaoPedidoDetalhe::b_nota_devClick,
         &TF_DigitacaoPedidoDetalhe::DBNotaDevolucaoExit);
    liga(DBEdit14, b_porto, &TF_DigitacaoPedidoDetalhe::b_portoClick, &TF_DigitacaoPedidoDetalhe::DBEdit14Exit);
    liga(DBEdit15, SpeedButton4, &TF_DigitacaoPedidoDetalhe::SpeedButton4Click, &TF_DigitacaoPedidoDetalhe::DBEdit15Exit);

    // A null column in a condition means that it applies to any value, and each filled column must
    // match the order. A row with only CODIGO_CLIENTE = 10 filled applies to every order of
    // customer 10. Where the order's own value is null, the equality is never true, so only
    // conditions that leave that column null pass.
    Q_CondicaoDesconto.setParent(this);
    Q_CondicaoDesconto.setObjectName(QStringLiteral("Q_CondicaoDesconto"));
    Q_CondicaoDesconto.setSql(QStringLiteral(R"sql(SELECT /*PRG#270*/ CD.*
  FROM KORVA_VEN.CONDICAO_DESCONTO CD
 WHERE (CD.CODIGO_EMPRESA IS NULL OR CD.CODIGO_EMPRESA = :p_codigo_empresa)
   AND (CD.CODIGO_CLIENTE IS NULL OR CD.CODIGO_CLIENTE = :p_codigo_cliente)
   AND (CD.CODIGO_REPRESENTANTE IS NULL OR CD.CODIGO_REPRESENTANTE = :p_codigo_representante)
   AND (CD.SEQUENCIAL_ESPECIE_COBRANCA IS NULL OR CD.SEQUENCIAL_ESPECIE_COBRANCA = :p_seq_especie_cobranca)
   AND (CD.SEQUENCIAL_CONDICAO_PAGAMENTO IS NULL OR CD.SEQUENCIAL_CONDICAO_PAGAMENTO = :p_seq_condicao_pagamento)
   AND (CD.ID_SECAO_COMERCIAL IS NULL OR CD.ID_SECAO_COMERCIAL = :p_id_secao_comercial)
 ORDER BY CD.ID_CONDICAO_DESCONTO)sql"));
    // The parameters are filled at each opening, so a change of customer, agent or payment terms
    // counts only after the query is closed and opened again.
    Q_CondicaoDesconto.beforeOpen = [this](db::Dataset& d) { Q_CondicaoDescontoBeforeOpen(d); };
}

// A value into the order only when it differs: an equal write would mark an
// unchanged row as changed.
static void poe(db::Dataset& t, db::Field& f, const QVariant& v)
{
    // The second test treats two nulls as equal even when the variants differ in type, which a
    // plain comparison may not.
    if (f.value() == v || (f.isNull() && v.isNull()))
        return;
    // A row already being inserted or edited keeps its state; an edit starts only from the other
    // states, and only once a real difference is known.
    if (t.state() != db::DatasetState::Edit && t.state() != db::DatasetState::Insert)
        t.edit();
    f.setValue(v);
}

// ---- commercial section ----

void TF_DigitacaoPedidoDetalhe::b_secaoClick()
{
    DBEdit9->setFocus();
    // Lists just the sections linked to the order's customer, the same link that DBEdit9Exit
    // requires, so a picked section is not refused for lacking it. A null customer goes into the
    // text as 0.
    const QString sql = QStringLiteral("SELECT /*PRG#270*/ S.DESCRICAO \"Descrição\", S.ID_SECAO_COMERCIAL \"Código\" FROM "
                                       "KORVA_VEN.SECAO_COMERCIAL S WHERE EXISTS (SELECT 1 FROM "
                                       "KORVA_VEN.SECAO_COMERCIAL_CLIENTE SC WHERE SC.ID_SECAO_COMERCIAL = "
                                       "S.ID_SECAO_COMERCIAL AND SC.CODIGO_CLIENTE = ")
                        + n(campo("CODIGO_CLIENTE").value()) + QStringLiteral(") ORDER BY 1");
    // Searches by column 1, the description, and returns column 2, the code.
    const QVariant codigo = pesquisa(sql, 2, 1, kContendo);
    if (codigo.isNull())
        return;
    poe(*MainTable, campo("ID_SECAO_COMERCIAL"), codigo);
    // Called directly because poe writes the field without the focus leaving the edit, so no exit
    // would follow by itself.
    DBEdit9Exit();
}

// Takes the section's description and the price table agreed for this customer in that section. It
// does nothing unless RegistroAlterado reports the row as changed, so passing through the field of
// an untouched order does not replace its price table.
void TF_DigitacaoPedidoDetalhe::DBEdit9Exit()
{
    if (campo("ID_SECAO_COMERCIAL").isNull() || !RegistroAlterado(MainTable))
        return;
    db::Query q;
    // The inner joins require the customer's link to name an existing price table; a section
    // linked without one gives no row and is treated like an unknown section.
    abre(q, QStringLiteral(R"sql(SELECT /*PRG#270*/ S.DESCRICAO, T.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA, T.DESCRICAO DESCRICAO_TABELA
  FROM KORVA_VEN.SECAO_COMERCIAL_CLIENTE SC
  JOIN KORVA_VEN.SECAO_COMERCIAL S ON S.ID_SECAO_COMERCIAL = SC.ID_SECAO_COMERCIAL
  JOIN KORVA_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = SC.SEQUENCIAL_TABELA_PRECO
 WHERE SC.CODIGO_CLIENTE = :CLIENTE AND SC.ID_SECAO_COMERCIAL = :SECAO)sql"),
         {{"CLIENTE", campo("CODIGO_CLIENTE").value()}, {"SECAO", campo("ID_SECAO_COMERCIAL").value()}});
    // An unknown section changes nothing and says nothing.
    if (q.isEmpty())
        return;
    poe(*MainTable, campo("DESCRICAO_SECAO_COMERCIAL"), q.fieldByName(QStringLiteral("DESCRICAO")).value());
    // The table's key goes with its number: the save writes the key.
    poe(*MainTable, campo("SEQUENCIAL_TABELA_PRECO"), q.fieldByName(QStringLiteral("SEQUENCIAL_TABELA_PRECO")).value());
    poe(*MainTable, campo("NUMERO_TABELA"), q.fieldByName(QStringLiteral("NUMERO_TABELA")).value());
    poe(*MainTable, campo("DESCRICAO_TABELA_PRECO"), q.fieldByName(QStringLiteral("DESCRICAO_TABELA")).value());
    // The section brings its price table along, so both fields become ready together.
    Secao_OK = TabelaPreco_OK = true;
}

// ---- return invoice ----

void TF_DigitacaoPedidoDetalhe::b_nota_devClick()
{
    DBNotaDevolucao->setFocus();
    // Notes of every customer in the order's company are listed, and the left join keeps those
    // without a customer. Whether the note belongs to the order's customer is checked only in
    // DBNotaDevolucaoExit. The NVL on SITUACAO lets a note with a null situation through, since
    // null NOT IN (...) is not true and would drop it.
    const QString sql =
        QStringLiteral("SELECT /*PRG#270*/ NE.SEQUENCIAL_NOTA_ENTRADA \"Chave\", NE.ESPECIE \"Espécie\", NE.SERIE "
                       "\"Série\", NVL(NE.NOTA_ENTRADA, NE.NUMERO_NOTA) \"Documento\", NE.DATA_EMISSAO \"Data Emissão\", "
                       "NE.DATA_ENTRADA \"Data Entrada\", C.CODIGO_CLIENTE \"Código Cliente\", C.RAZAO_SOCIAL \"Razão "
                       "Social\", C.CGC \"CNPJ\" FROM KORVA_MAT.NOTA_ENTRADA NE JOIN KORVA_MAT.CATEGORIA_NOTA_ENTRADA CN "
                       "ON CN.SEQUENCIAL_CATEGORIA = NE.SEQUENCIAL_CATEGORIA LEFT JOIN KORVA_FIN.CLIENTE C ON "
                       "C.CODIGO_CLIENTE = NE.CODIGO_CLIENTE WHERE NE.CODIGO_EMPRESA = ")
        + n(campo("CODIGO_EMPRESA").value())
        + QStringLiteral(" AND NVL(NE.SITUACAO, ' ') NOT IN ('F', 'C') AND CN.SOLICITAR_BOLETIM_OCORRENCIA = 1 ORDER BY "
                         "NE.DATA_ENTRADA DESC NULLS LAST");
    // The search runs on column 4, the document number the user knows, but column 1, the note's
    // key, is what the order stores.
    const QVariant chave = pesquisa(sql, 1, 4, kContendo);
    if (chave.isNull())
        return;
    poe(*MainTable, campo("NOTA_DEVOLUCAO"), chave);
    DBNotaDevolucaoExit();
}

// Checks the note against the order's customer and fills in its description. A key of 0 is not
// checked, nor is a row that is neither in edit nor insert, so merely showing an order never
// raises the message.
void TF_DigitacaoPedidoDetalhe::DBNotaDevolucaoExit()
{
    if (campo("NOTA_DEVOLUCAO").asFloat() == 0 || !(editando() || inserindo()))
        return;
    db::Query q;
    abre(q, QStringLiteral(R"sql(SELECT /*PRG#270*/ NVL(NE.NOTA_ENTRADA, NE.NUMERO_NOTA) NUMERO, NE.SERIE
  FROM KORVA_MAT.NOTA_ENTRADA NE
  JOIN KORVA_MAT.CATEGORIA_NOTA_ENTRADA CN ON CN.SEQUENCIAL_CATEGORIA = NE.SEQUENCIAL_CATEGORIA
 WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :NOTA AND NVL(NE.SITUACAO, ' ') NOT IN ('F', 'C')
   AND CN.SOLICITAR_BOLETIM_OCORRENCIA = 1 AND NE.CODIGO_CLIENTE = :CLIENTE)sql"),
         {{"NOTA", campo("NOTA_DEVOLUCAO").value()}, {"CLIENTE", campo("CODIGO_CLIENTE").value()}});
    if (q.isEmpty()) {
        // Set before the message and the abort, because nothing after ui::Abort runs. The refused
        // key stays in the field for the user to correct.
        NotaDevolucao_Ok = false;
        ui::Dialogs::instance().error(S(kNotaDevolucao));
        ui::Abort();
    }
    // NUMERO is NOTA_ENTRADA, or NUMERO_NOTA when that is null. Number 1234 of series 1 is shown
    // as "Nota: 1234 Série: 1", while NRO_NOTA_DEV below takes the bare number.
    const QString numero = db::floatToStr(q.fieldByName(QStringLiteral("NUMERO")).asFloat());
    poe(*MainTable, campo("DESC_ENTRADA_DEV"),
        QStringLiteral("Nota: ") + numero + QStringLiteral(" Série: ") + q.fieldByName(QStringLiteral("SERIE")).asString());
    poe(*MainTable, campo("NRO_NOTA_DEV"), q.fieldByName(QStringLiteral("NUMERO")).value());
    NotaDevolucao_Ok = true;
    // Comes last, since it decides whether item entry may start and must see the flag just set.
    VerificaProntidao();
}

// ---- tabs and panels of the category ----

void TF_DigitacaoPedidoDetalhe::AjustaAbasCategoria()
{
    // Closed first so that the query runs again with the category the order has now.
    Q_Categoria.close();
    Q_Categoria.paramByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).setValue(campo("SEQUENCIAL_CATEGORIA_PEDIDO").value());
    Q_Categoria.open();
    // The tabs are shown or hidden for any order, but fields are cleared only in a row already in
    // edit or insert, so looking at an order does not change it.
    const bool editavel = editando() || inserindo();
    const int exportacao = PageControl1->indexOf(Tab_Exp);
    // The port is cleared directly rather than through poe: editavel already guarantees a row that
    // can be written, and the null test avoids marking a change where there is none.
    const auto escondeExportacao = [&] {
        PageControl1->setTabVisible(exportacao, false);
        if (editavel && !campo("SEQUENCIAL_PORTO").isNull())
            campo("SEQUENCIAL_PORTO").clear();
    };
    if (Q_Categoria.isEmpty()) {
        escondeExportacao();
        return;
    }
    // Either reason is enough: a category whose SUB_OPERACAO is not EXP still shows the tab when
    // the customer's state is EX. vUf_Cliente must therefore hold the current customer's state
    // before this method is called.
    if (Q_Categoria.fieldByName(QStringLiteral("SUB_OPERACAO")).asString() == QLatin1String("EXP")
        || vUf_Cliente == QLatin1String("EX"))
        PageControl1->setTabVisible(exportacao, true);
    else
        escondeExportacao();
    // Only the value 1 shows the tab; any other hides it.
    const bool remessa = Q_Categoria.fieldByName(QStringLiteral("GERAR_NOTA_REMESSA")).asInteger() == 1;
    PageControl1->setTabVisible(PageControl1->indexOf(tabRemessaContaOrdem), remessa);
    // What follows empties the data behind a hidden tab, so it is skipped when the tab is shown or
    // the row is not being edited.
    if (remessa || !editavel)
        return;
    if (!campo("CODIGO_CLIENTE_REMESSA").isNull())
        campo("CODIGO_CLIENTE_REMESSA").clear();
    // The observations are a separate dataset with their own state, so the order row being in edit
    // does not make them writable. The list must exist here, as its pointer is used without a
    // test.
    db::Query& obs = lista()->Q_Observacoes;
    if (obs.active() && !obs.isEmpty()) {
        db::Field& f = obs.fieldByName(QStringLiteral("OBSERVACAO_NOTA_REMESSA"));
        // Text made only of spaces counts as empty and is left alone, which avoids putting the
        // observations in edit for nothing.
        if (!f.asString().trimmed().isEmpty()) {
            // Only a row being browsed needs edit; one already in edit or insert is written as it
            // stands.
            if (obs.state() == db::DatasetState::Browse)
                obs.edit();
            f.clear();
        }
    }
}

// Shows the reserved number's panel by the order's category. The early return leaves the panel's
// visibility untouched, so it stays hidden as setupAbas left it.
void TF_DigitacaoPedidoDetalhe::ExibeNumeracaoReservada()
{
    // Only companies of that country reserve invoice numbers for orders.
    if (BuscaConfig(QStringLiteral("codigo_pais_empresa")).toDouble() != 5860)
        return;
    // The NVL turns an unset flag into 0, and a null result from the lookup also converts to 0, so
    // both cases hide the panel.
    const int reservada = BuscaValor(QStringLiteral("KORVA_VEN.CATEGORIA_PEDIDO"),
                                     QStringLiteral("NVL(UTILIZA_NUMERACAO_NF_RESERVADA, 0)"),
                                     QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), {},
                                     campo("SEQUENCIAL_CATEGORIA_PEDIDO").value())
                              .toInt();
    pnlNumeroReservado->setVisible(reservada == 1);
}

// ---- port of origin ----

void TF_DigitacaoPedidoDetalhe::b_portoClick()
{
    DBEdit14->setFocus();
    // Searches by column 2, the description, and returns column 1, the port's key. The list does
    // not depend on the order, so every port is offered.
    const QVariant codigo = pesquisa(QStringLiteral("SELECT /*PRG#270*/ SEQUENCIAL_PORTO \"Código\", DESCRICAO "
                                                    "\"Descrição\", UF \"UF\" FROM KORVA_VEN.PORTO ORDER BY DESCRICAO"),
                                     1, 2, kIniciado);
    if (codigo.isNull())
        return;
    poe(*MainTable, campo("SEQUENCIAL_PORTO"), codigo);
    DBEdit14Exit();
}

// Fetches the port's description, provided that both the edit's text and the field are filled.
void TF_DigitacaoPedidoDetalhe::DBEdit14Exit()
{
    if (DBEdit14->text().trimmed().isEmpty() || campo("SEQUENCIAL_PORTO").isNull())
        return;
    const QVariant descricao = BuscaValor(QStringLiteral("KORVA_VEN.PORTO"), QStringLiteral("DESCRICAO"),
                                          QStringLiteral("SEQUENCIAL_PORTO"), {}, campo("SEQUENCIAL_PORTO").value());
    // An unknown port is not refused: its code stays in the order and the description is written
    // empty.
    poe(*MainTable, campo("DESCRICAO_PORTO"), descricao.isNull() ? QVariant(QString()) : descricao);
}

// ---- shipment on behalf of a third party ----

void TF_DigitacaoPedidoDetalhe::SpeedButton4Click()
{
    DBEdit15->setFocus();
    // DISTINCT is needed because the join gives one row per agent link: a customer with three
    // agents would otherwise be listed three times.
    QString sql = QStringLiteral("SELECT /*PRG#270*/ DISTINCT E.CODIGO_ENTIDADE \"Código\", E.FANTASIA \"Fantasia\", "
                                 "E.NOME \"Razão Social\", E.CPF_CNPJ \"CNPJ\" FROM KORVA_FIN.CLIENTE C JOIN "
                                 "KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE JOIN "
                                 "KORVA_FIN.CLIENTE_REPRESENTANTE CR ON CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE");
    // With an agent on the order, only customers whose link to that agent has no exclusion date or
    // user are offered. The ORDER BY is added afterwards because it must follow this optional
    // WHERE; its 2 is the Fantasia column, which the search also uses.
    if (!campo("CODIGO_REPRESENTANTE").isNull())
        sql += QStringLiteral(" WHERE CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL AND "
                              "CR.CODIGO_REPRESENTANTE = ")
               + n(campo("CODIGO_REPRESENTANTE").value());
    sql += QStringLiteral(" ORDER BY 2");
    const QVariant entidade = pesquisa(sql, 1, 2, kContendo);
    if (entidade.isNull())
        return;
    // The search shows entity codes; the order keeps the customer's.
    db::Query q;
    // An entity may have several customers; the lowest code is taken. An entity with customers 12
    // and 30 gives 12.
    abre(q, QStringLiteral("SELECT /*PRG#270*/ C.CODIGO_CLIENTE FROM KORVA_FIN.CLIENTE C JOIN KORVA_VEN.ENTIDADE E ON "
                           "E.ID_ENTIDADE = C.ID_ENTIDADE WHERE E.CODIGO_ENTIDADE = :ENTIDADE ORDER BY 1 LIMIT 1"),
         {{"ENTIDADE", entidade}});
    // If no customer is found, the entity's code itself is written and DBEdit15Exit decides
    // whether it stands.
    poe(*MainTable, campo("CODIGO_CLIENTE_REMESSA"),
        q.isEmpty() ? entidade : q.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value());
    DBEdit15Exit();
}

// Needs no test of the row's state: poe starts an edit only when a value differs, so leaving the
// field with the right name already there changes nothing. The code here is the customer's,
// whether typed or put in by SpeedButton4Click.
void TF_DigitacaoPedidoDetalhe::DBEdit15Exit()
{
    if (campo("CODIGO_CLIENTE_REMESSA").isNull())
        return;
    db::Query q;
    // EXISTS asks for a link with the order's agent that is not excluded, without joining the
    // links, so several links cannot repeat the customer.
    abre(q, QStringLiteral(R"sql(SELECT /*PRG#270*/ E.NOME
  FROM KORVA_FIN.CLIENTE C
  JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE
 WHERE C.CODIGO_CLIENTE = :CLIENTE
   AND EXISTS (SELECT 1 FROM KORVA_FIN.CLIENTE_REPRESENTANTE CR
                WHERE CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND CR.CODIGO_REPRESENTANTE = :REPRESENTANTE
                  AND CR.DATA_EXCLUSAO IS NULL AND CR.USUARIO_EXCLUSAO IS NULL))sql"),
         {{"CLIENTE", campo("CODIGO_CLIENTE_REMESSA").value()}, {"REPRESENTANTE", campo("CODIGO_REPRESENTANTE").value()}});
    if (q.isEmpty()) {
        // No abort: the focus moves on with the field cleared.
        ui::Dialogs::instance().error(S("Cliente não Encontrado"));
        // The name and the code go together, so the name of an earlier customer does not remain
        // beside an empty code.
        poe(*MainTable, campo("RAZAO_CLIENTE_REMESSA"), QVariant());
        poe(*MainTable, campo("CODIGO_CLIENTE_REMESSA"), QVariant());
        return;
    }
    poe(*MainTable, campo("RAZAO_CLIENTE_REMESSA"), q.fieldByName(QStringLiteral("NOME")).value());
}

// ---- discount conditions ----

void TF_DigitacaoPedidoDetalhe::Q_CondicaoDescontoBeforeOpen(db::Dataset&)
{
    // The company of the list's Q_Empresa comes first, when that query is open and has a row;
    // otherwise the order's own company is used.
    TF_DigitacaoPedido* l = lista();
    const QVariant empresa = l && l->Q_Empresa.active() && !l->Q_Empresa.isEmpty()
                                 ? l->Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()
                                 : campo("CODIGO_EMPRESA").value();
    Q_CondicaoDesconto.paramByName(QStringLiteral("p_codigo_empresa")).setValue(empresa);
    Q_CondicaoDesconto.paramByName(QStringLiteral("p_codigo_cliente")).setValue(campo("CODIGO_CLIENTE").value());
    Q_CondicaoDesconto.paramByName(QStringLiteral("p_codigo_representante")).setValue(campo("CODIGO_REPRESENTANTE").value());
    // The names differ on the two sides: the order's ID_ESPECIE_COBRANCA is compared with the
    // condition's SEQUENCIAL_ESPECIE_COBRANCA.
    Q_CondicaoDesconto.paramByName(QStringLiteral("p_seq_especie_cobranca")).setValue(campo("ID_ESPECIE_COBRANCA").value());
    Q_CondicaoDesconto.paramByName(QStringLiteral("p_seq_condicao_pagamento"))
        .setValue(campo("SEQUENCIAL_CONDICAO_PAGAMENTO").value());
    // An order without a section passes null here, which leaves only the conditions that name no
    // section.
    Q_CondicaoDesconto.paramByName(QStringLiteral("p_id_secao_comercial")).setValue(campo("ID_SECAO_COMERCIAL").value());
}

} // namespace korva
