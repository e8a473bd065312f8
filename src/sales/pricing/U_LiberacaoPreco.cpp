// The price-release list of a company and the save rules of a release.
#include "sales/pricing/U_LiberacaoPreco.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "sales/pricing/LiberacaoPreco.h"
#include "sales/pricing/U_LiberacaoPrecoDetalhe.h"
#include "sales/pricing/U_LiberacaoPrecoProduto.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>

namespace korva {

// Lists the price releases of one company and applies the rules under which a release is stored.
// The current row of Q_Empresa is the chosen company: it feeds both the parameter of MainTable and
// the company parameters in Q_Parametros, so a change of company has to reach both. The detail
// screen edits MainTable directly; its insert event fills a new record and its before-post event
// checks and completes the record. The screen works on the captioned columns, and the post copies
// them into the plain columns that the write statements read. A failed rule shows its message and
// aborts, which leaves the record unposted.
TF_LiberacaoPreco* F_LiberacaoPreco = nullptr;

namespace {

// The releases of one company with their parties, table, product and
// condition. PRECO_ANTERIOR, PRECO_LIBERADO, DATA_VENCIMENTO and USUARIO
// repeat the captioned columns for the write statements, whose parameters
// are plain names; the save copies the captioned values into them.
QString SqlLiberacoes(const QString& condicaoExtra)
{
    // The condition is the one LEFT JOIN because a release on a "UN" table is stored without a
    // condition, and an inner join would drop it from the list. A null VENDA_LIBERADA reads as 1.
    // condicaoExtra is glued behind the WHERE clause, so it must be empty or start with " AND".
    return QStringLiteral(R"sql(SELECT /*PRG#295*/ L.CODIGO_CLIENTE, L.SEQUENCIAL_PRODUTO, L.CODIGO_REPRESENTANTE,
       L.ID_LIBERACAO_PRECO, L.CODIGO_EMPRESA, L.SEQUENCIAL_TABELA_PRECO, L.ALTERA_COMISSAO,
       L.SEQUENCIAL_CONDICAO_PAGAMENTO, L.COMISSAO, L.PRECO_CUSTO_ANTERIOR, L.PRECO_CUSTO_LIBERADO,
       L.ALTERA_PRECO_CUSTO, L.LIBERADO_PRECO_FORA_ALCADA, L.PESO_MINIMO_LIBERACAO, L.REDE, L.SEQUENCIAL_ITEM_PEDIDO,
       EC.CODIGO_ENTIDADE CODIGO_ENTIDADE_CLIENTE, EC.CPF_CNPJ CGC_CLIENTE, EC.FANTASIA "Cliente",
       EC.NOME RAZAO_SOCIAL_CLIENTE, P.CODIGO_PRODUTO, P.DESCRICAO "Produto",
       ER.CODIGO_ENTIDADE CODIGO_ENTIDADE_REPRESENTANTE, ER.NOME RAZAO_SOCIAL_REPRESENTANTE,
       ER.FANTASIA "Representante", L.DATA_VENCIMENTO "Data", L.PRECO_ANTERIOR "Preço Anterior",
       L.PRECO_LIBERADO "Preço Liberado", L.USUARIO "Usuário Liberação", T.NUMERO_TABELA "Número Tabela",
       T.DESCRICAO "Tabela Preço", NVL(T.VARIACAO_UNIDADE_VENDIDA, 0) VARIACAO_UNIDADE_VENDIDA,
       CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO "Condição Pagamento", NVL(L.VENDA_LIBERADA, 1) VENDA_LIBERADA,
       L.PRECO_ANTERIOR, L.PRECO_LIBERADO, L.DATA_VENCIMENTO, L.USUARIO
  FROM KORVA_VEN.LIBERACAO_PRECO L
  JOIN KORVA_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = L.SEQUENCIAL_TABELA_PRECO
  JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = L.CODIGO_CLIENTE
  JOIN KORVA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = L.CODIGO_REPRESENTANTE
  JOIN KORVA_VEN.ENTIDADE EC ON EC.ID_ENTIDADE = C.ID_ENTIDADE
  JOIN KORVA_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = R.ID_ENTIDADE
  JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
  LEFT JOIN KORVA_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = L.SEQUENCIAL_CONDICAO_PAGAMENTO
 WHERE L.CODIGO_EMPRESA = :CODIGO_EMPRESA)sql")
           + condicaoExtra;
}

// "Data" exists as a name only outside the inner select, which is why both users of this order
// wrap the query in SELECT * FROM (...) X. New releases carry a date without a time, so those of
// one day tie and the higher ID comes first.
const char* const kOrdem = "ORDER BY \"Data\" DESC, ID_LIBERACAO_PRECO DESC";

} // namespace

TCF_LiberacaoPreco::TCF_LiberacaoPreco(QWidget* parent)
    : TF_EntryGrid5(parent), Panel1(new QFrame(this)), Panel2(new QFrame(this))
{
    setWindowTitle(S("Liberação de Preço"));
    // The query is a member and also gets a Qt parent; members are destroyed before the QObject
    // base deletes its children, and a destroyed child leaves its parent's list, so it is not
    // deleted twice.
    Q_Empresa.setParent(this);
    Q_Empresa.setObjectName(QStringLiteral("Q_Empresa"));
    DS_Empresa.setDataset(&Q_Empresa);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* h1 = new QHBoxLayout(Panel1);
    h1->setContentsMargins(6, 2, 6, 2);
    h1->addWidget(new QLabel(S("Empresa"), Panel1));
    DBLookupComboBox1 = new ui::DBLookupComboBox(Panel1);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    // The combo lists the rows of Q_Empresa, whose SQL is set and opened by the derived
    // constructor; the key is the company code and the text shown is the composed RAZAO_SOCIAL.
    DBLookupComboBox1->setListSource(&DS_Empresa);
    DBLookupComboBox1->setKeyField(QStringLiteral("CODIGO_EMPRESA"));
    DBLookupComboBox1->setListField(QStringLiteral("RAZAO_SOCIAL"));
    DBLookupComboBox1->setMinimumWidth(380);
    h1->addWidget(DBLookupComboBox1);
    h1->addStretch(1);

    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(&DS_MainTable);
    // Nothing is typed into the grid: changes go through the detail screen, and a double click
    // opens it.
    DBGrid1->setReadOnly(true);
    // Field names and titles are taken as UTF-8 because several carry accents; read in another
    // encoding, "Preço Anterior" would not match its column.
    const auto coluna = [](const char* campo, const char* titulo, int largura) {
        ui::DatasetModel::Column c;
        c.fieldName = QString::fromUtf8(campo);
        c.title = QString::fromUtf8(titulo);
        c.width = largura;
        return c;
    };
    DBGrid1->setColumns({coluna("Data", "Data", 85), coluna("Cliente", "Cliente", 260),
                         coluna("Produto", "Produto", 280), coluna("Preço Anterior", "Anterior", 95),
                         coluna("Preço Liberado", "Liberado", 95), coluna("Representante", "Representante", 220)});

    Panel2->setObjectName(QStringLiteral("Panel2"));
    auto* h2 = new QHBoxLayout(Panel2);
    h2->setContentsMargins(6, 2, 6, 2);
    SpeedButton1 = new ui::SpeedButton({}, Panel2);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(S("Planilha de Liberação"));
    h2->addWidget(SpeedButton1);
    h2->addStretch(1);
    // The detail screen hides it for tables that do not vary by sold unit.

    mainLayout()->addWidget(Panel1);
    mainLayout()->addWidget(DBGrid1, 1);
    mainLayout()->addWidget(Panel2);
    resize(1100, 600);
}

TF_LiberacaoPreco::TF_LiberacaoPreco(QWidget* parent) : TCF_LiberacaoPreco(parent)
{
    setObjectName(QStringLiteral("F_LiberacaoPreco"));
    for (db::Query* q : {&Q_Parametros, &Q_PermissaoUsuario})
        q->setParent(this);
    Q_Parametros.setObjectName(QStringLiteral("Q_Parametros"));
    Q_PermissaoUsuario.setObjectName(QStringLiteral("Q_PermissaoUsuario"));
    // Only companies for which PERMISSAO_EMPRESA answers 1 are listed. The code is padded to two
    // digits with a blank for the sign, so company 3 shows as "( 03) " and its name; sorting by
    // that text therefore sorts codes up to 99 by number.
    Q_Empresa.setSql(QStringLiteral(
        "SELECT /*PRG#295*/ E.CODIGO_EMPRESA, '(' || TO_CHAR(E.CODIGO_EMPRESA, '09') || ') ' || E.RAZAO_SOCIAL "
        "RAZAO_SOCIAL FROM KORVA_FIS.EMPRESA E WHERE KORVA.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1 ORDER BY 2"));
    Q_Parametros.setSql(QStringLiteral(
        "SELECT /*PRG#295*/ UTILIZA_ORDEM_CARREGAMENTO, CONSULTA_SINTEGRA, CONSULTA_SINTEGRA_MARCHANT, "
        "UTILIZA_FRETE_PEDIDO, DIAS_MAXIMO_ENTREGA, TABELA_PRECO_DESCENTRALIZADA, FILTRO_DIGITACAO_PEDIDO "
        "FROM KORVA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    Q_PermissaoUsuario.setSql(SqlPermissaoForaFaixa());

    MainTable.setSql(QStringList{QStringLiteral("SELECT * FROM ("), SqlLiberacoes({}), QStringLiteral(") X"),
                                 QStringLiteral("/* Clausula ORDER BY */"), QLatin1String(kOrdem)});
    MainTable.setCachedUpdates(true);
    // The list is a join, so the statements name the one table that is written. USUARIO and
    // LIBERADO_PRECO_FORA_ALCADA are absent here and in the update, so what the record holds in
    // them is not sent.
    UPD_MainTable.insertSQL = {QStringLiteral(R"sql(INSERT INTO /*PRG#295*/ KORVA_VEN.LIBERACAO_PRECO
  (ID_LIBERACAO_PRECO, CODIGO_CLIENTE, CODIGO_EMPRESA, CODIGO_REPRESENTANTE, SEQUENCIAL_TABELA_PRECO,
   SEQUENCIAL_CONDICAO_PAGAMENTO, SEQUENCIAL_PRODUTO, PRECO_ANTERIOR, PRECO_LIBERADO, DATA_VENCIMENTO, COMISSAO,
   ALTERA_COMISSAO, PRECO_CUSTO_ANTERIOR, PRECO_CUSTO_LIBERADO, ALTERA_PRECO_CUSTO, VENDA_LIBERADA,
   PESO_MINIMO_LIBERACAO, REDE, SEQUENCIAL_ITEM_PEDIDO)
VALUES (:ID_LIBERACAO_PRECO, :CODIGO_CLIENTE, :CODIGO_EMPRESA, :CODIGO_REPRESENTANTE, :SEQUENCIAL_TABELA_PRECO,
   :SEQUENCIAL_CONDICAO_PAGAMENTO, :SEQUENCIAL_PRODUTO, :PRECO_ANTERIOR, :PRECO_LIBERADO, :DATA_VENCIMENTO,
   :COMISSAO, :ALTERA_COMISSAO, :PRECO_CUSTO_ANTERIOR, :PRECO_CUSTO_LIBERADO, :ALTERA_PRECO_CUSTO, :VENDA_LIBERADA,
   :PESO_MINIMO_LIBERACAO, :REDE, :SEQUENCIAL_ITEM_PEDIDO))sql")};
    // The releaser and the out-of-band mark are the database's: it checks the
    // price against the user's bands and names the user.
    // Once stored, a release keeps its parties, table, product and dates.
    UPD_MainTable.modifySQL = {QStringLiteral(R"sql(UPDATE /*PRG#295*/ KORVA_VEN.LIBERACAO_PRECO SET
   PRECO_LIBERADO = :PRECO_LIBERADO, PRECO_CUSTO_LIBERADO = :PRECO_CUSTO_LIBERADO,
   ALTERA_PRECO_CUSTO = :ALTERA_PRECO_CUSTO, ALTERA_COMISSAO = :ALTERA_COMISSAO, COMISSAO = :COMISSAO,
   VENDA_LIBERADA = :VENDA_LIBERADA, PESO_MINIMO_LIBERACAO = :PESO_MINIMO_LIBERACAO, REDE = :REDE
 WHERE ID_LIBERACAO_PRECO = :OLD_ID_LIBERACAO_PRECO)sql")};
    // The OLD_ parameter carries the key as it was before the edit, as in the update above.
    UPD_MainTable.deleteSQL = {
        QStringLiteral("DELETE /*PRG#295*/ FROM KORVA_VEN.LIBERACAO_PRECO WHERE ID_LIBERACAO_PRECO = :OLD_ID_LIBERACAO_PRECO")};
    // This handler calls MainTableAfterOpen itself and then sets the formats, which need the
    // fields of the opened query. Prices show four places and the commission two.
    MainTable.afterOpen = [this](db::Dataset& d) {
        MainTableAfterOpen(d);
        for (const char* f : {"Preço Anterior", "Preço Liberado", "PRECO_CUSTO_ANTERIOR", "PRECO_CUSTO_LIBERADO"})
            d.fieldByName(S(f)).setDisplayFormat(QStringLiteral("##,###,##0.0000"));
        d.fieldByName(QStringLiteral("COMISSAO")).setDisplayFormat(QStringLiteral("##,###,##0.00"));
    };
    MainTable.afterInsert = [this](db::Dataset& d) { MainTableAfterInsert(d); };
    MainTable.beforePost = [this](db::Dataset& d) { MainTableBeforePost(d); };

    DBGrid1->onTitleClick = [this](int c) { DBGrid1TitleClick(c); };
    // The double click names DBGrid1 as the sender, which B_NovoClick treats like the alter
    // button.
    ui::on(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { B_NovoClick(DBGrid1); });
    ui::on(DBLookupComboBox1, &QComboBox::activated, this, [this] { DBLookupComboBox1CloseUp(); });
    ui::on(SpeedButton1, &QAbstractButton::clicked, this, [this] { SpeedButton1Click(); });

    // The detail screen comes with its own screen; the company's parameters
    // are those of the first company listed until the combo is closed.
    m_detalhe = new TF_LiberacaoPrecoDetalhe(this);
    F_LiberacaoPrecoDetalhe = m_detalhe;
    // The companies must be open before empresaEscolhida is called, since it reads their current
    // row. MainTable only receives its parameter here; the load comes when the screen is shown.
    Q_Empresa.open();
    abreParametros(empresaEscolhida());
    MainTable.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresaEscolhida());
}

TF_LiberacaoPreco::~TF_LiberacaoPreco()
{
    // MainTable belongs to a base class and outlives this part of the object. These two handlers
    // capture this object, so they are detached before the base is torn down.
    MainTable.afterInsert = nullptr;
    MainTable.beforePost = nullptr;
    // The global pointer is cleared only when it points here, so that destroying one instance does
    // not hide another.
    if (F_LiberacaoPreco == this)
        F_LiberacaoPreco = nullptr;
}

// The new company takes effect through the reopening. A null company matches no row, and an empty
// Q_Parametros is read as not decentralised.
void TF_LiberacaoPreco::abreParametros(const QVariant& empresa)
{
    Q_Parametros.close();
    Q_Parametros.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresa);
    Q_Parametros.open();
}

// Reads the row of Q_Empresa and not the key of the combo, so whoever sets the key by code must
// also move the row. The result is null when the user may see no company.
QVariant TF_LiberacaoPreco::empresaEscolhida()
{
    return Q_Empresa.isEmpty() ? QVariant() : Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).value();
}

void TF_LiberacaoPreco::FormShow(QObject* Sender)
{
    TF_EntryGrid5::FormShow(Sender);
    // The list follows the key, as the lookup control's list does.
    DBLookupComboBox1->setKeyValue(EmpresaAtual());
    // The row has to move before the click below, because the search takes its company from
    // empresaEscolhida.
    Q_Empresa.locate(QStringLiteral("CODIGO_EMPRESA"), EmpresaAtual());
    B_Localiza->click();
}

// The query is closed before the parameter changes and then opened again, so the rows shown belong
// to the company now chosen. A null company gives an empty list.
void TF_LiberacaoPreco::B_LocalizaClick(QObject* Sender)
{
    TF_EntryGrid5::B_LocalizaClick(Sender);
    MainTable.close();
    MainTable.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresaEscolhida());
    MainTable.open();
}

// Runs on a choice made by the user, as the activated signal is not sent when the key is set by
// code. The list and the company parameters are both reloaded, since the decentralised-table rule
// is read from the latter.
void TF_LiberacaoPreco::DBLookupComboBox1CloseUp()
{
    B_LocalizaClick(DBLookupComboBox1);
    abreParametros(empresaEscolhida());
}

// One entry for all record actions, told apart by the sender; any other sender does nothing. The
// delete branch tests the button itself because B_ExcluiClick can be called without a click, and a
// disabled button must still stop it.
void TF_LiberacaoPreco::B_NovoClick(QObject* Sender)
{
    TF_LiberacaoPrecoDetalhe* detalhe = m_detalhe;
    if (Sender == B_Novo)
        detalhe->NovoRegistro(MainTable);
    else if (Sender == B_Altera || Sender == DBGrid1)
        detalhe->AlteraRegistro(MainTable);
    else if (Sender == B_Exclui && B_Exclui->isEnabled())
        detalhe->ExcluiRegistro(MainTable, true, 0);
}

// The sender received is ignored and the button passed on, so that B_NovoClick picks the right
// branch whoever called.
void TF_LiberacaoPreco::B_AlteraClick(QObject*) { B_NovoClick(B_Altera); }

void TF_LiberacaoPreco::B_ExcluiClick(QObject*) { B_NovoClick(B_Exclui); }

void TF_LiberacaoPreco::B_PrintClick(QObject* Sender)
{
    Grid = DBGrid1;
    TF_EntryGrid5::B_PrintClick(Sender);
}

void TF_LiberacaoPreco::DBGrid1TitleClick(int Column) { CliqueTitulo(DBGrid1, Column); }

void TF_LiberacaoPreco::SpeedButton1Click()
{
    auto* planilha = new TF_LiberacaoPrecoProduto(this);
    F_LiberacaoPrecoProduto = planilha;
    // Runs on both ways out of the modal screen. The global is cleared before the delete so that
    // it does not point at a destroyed sheet, and the exception is thrown on so that a silent
    // abort still reaches its handler.
    const auto libera = [&] {
        F_LiberacaoPrecoProduto = nullptr;
        delete planilha;
    };
    try {
        ui::Dialogs::instance().showModal(planilha);
    } catch (...) {
        libera();
        throw;
    }
    libera();
    // The sheet works apart from this dataset, so the list is read again for the same company. An
    // exception from the sheet skips this reload.
    MainTable.close();
    MainTable.open();
}

void TF_LiberacaoPreco::MainTableAfterInsert(db::Dataset& d)
{
    const auto f = [&d](const char* nome) -> db::Field& { return d.fieldByName(QString::fromUtf8(nome)); };
    // The key is set as soon as the record is inserted, because the INSERT statement sends it as a
    // value.
    f("ID_LIBERACAO_PRECO").setAsFloat(ProximoSequencial(QStringLiteral("KORVA_VEN.SQ_LIBERACAO_PRECO")));
    f("CODIGO_EMPRESA").setValue(empresaEscolhida());
    // The date is the server's, so the clock of the workstation does not matter, and the time is
    // cut to midnight.
    f("Data").setValue(QDateTime(DataServidor().date(), QTime(0, 0)));
    // Explicit zeros match the unchecked value of the detail screen's boxes. VENDA_LIBERADA
    // matters most: left null, the list would read it back as 1.
    for (const char* zero : {"ALTERA_COMISSAO", "ALTERA_PRECO_CUSTO", "VENDA_LIBERADA", "REDE"})
        f(zero).setAsFloat(0);
    f("Usuário Liberação").setValue(UsuarioBanco());
    // The carry-over below applies only under this one setting; otherwise the new record stays as
    // filled so far.
    if (BuscaConfig(QStringLiteral("calculo_faturamento")).toString() != QLatin1String("METODO_C"))
        return;
    // The next release repeats the newest one's parties, table and condition.
    db::Query u;
    // The same select and order as the list, cut to the first row, give the newest release.
    // Releases of cancelled tables are left out; a null CANCELADO counts as not cancelled.
    u.setSql(QStringList{QStringLiteral("SELECT * FROM ("),
                         SqlLiberacoes(QStringLiteral(" AND NVL(T.CANCELADO, 0) <> 1")), QStringLiteral(") X"),
                         QLatin1String(kOrdem), QStringLiteral("LIMIT 1")});
    u.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(empresaEscolhida());
    u.open();
    if (u.isEmpty())
        return;
    // Keys travel together with their codes and names, because the joined columns of an unsaved
    // record are not filled by the query. Product, prices and quantity are not copied.
    for (const char* c : {"CODIGO_REPRESENTANTE", "CODIGO_CLIENTE", "SEQUENCIAL_TABELA_PRECO",
                          "SEQUENCIAL_CONDICAO_PAGAMENTO", "CODIGO_ENTIDADE_REPRESENTANTE", "Representante",
                          "CODIGO_ENTIDADE_CLIENTE", "Cliente", "Número Tabela", "Tabela Preço", "Condição Pagamento",
                          "CODIGO_CONDICAO_PAGAMENTO"})
        f(c).setValue(u.fieldByName(QString::fromUtf8(c)).value());
}

void TF_LiberacaoPreco::MainTableBeforePost(db::Dataset& d)
{
    const auto f = [&d](const char* nome) -> db::Field& { return d.fieldByName(QString::fromUtf8(nome)); };
    // ui::Abort leaves by an exception, so nothing after a call of erro runs and the post is given
    // up. The rules below rely on this and have no else branches.
    const auto erro = [](const char* texto) {
        ui::Dialogs::instance().error(S(texto));
        ui::Abort();
    };
    // 1-2. The parties must be active entities; a code of no entity too.
    const auto ativa = [](const db::Field& codigo) {
        // The code typed is an entity code, so it is first turned into the entity's ID. An unknown
        // code has no ID and counts as inactive.
        const QVariant id = BuscaValor(QStringLiteral("korva_ven.entidade"), QStringLiteral("id_entidade"),
                                       QStringLiteral("codigo_entidade"), {}, codigo.value());
        return !id.isNull() && EntidadeAtiva(id.toDouble()) != 0;
    };
    if (!f("CODIGO_ENTIDADE_CLIENTE").isNull() && f("CODIGO_ENTIDADE_CLIENTE").asFloat() != 0
        && !ativa(f("CODIGO_ENTIDADE_CLIENTE")))
        erro("Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    if (!f("CODIGO_ENTIDADE_REPRESENTANTE").isNull() && f("CODIGO_ENTIDADE_REPRESENTANTE").asFloat() != 0
        && !ativa(f("CODIGO_ENTIDADE_REPRESENTANTE")))
        erro("Atenção! Esse Agente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");
    if (f("SEQUENCIAL_PRODUTO").isNull())
        erro("Não foi informado o produto. Por favor, verifique!");
    if (f("Preço Liberado").isNull())
        erro("Não foi informado o Preço Liberado. Por favor, verifique!");
    // The mark is reset first, so that one left by an earlier attempt at this save does not
    // survive when the band check no longer sets it.
    f("LIBERADO_PRECO_FORA_ALCADA").setAsFloat(0);
    // 6. The band check reads the table price as it stood before the refresh.
    const double anterior = f("Preço Anterior").asFloat();
    // Only a release below the table price is checked: from 10.00 to 9.50 the bands are walked,
    // while 10.00 to 10.00 or a higher price passes without them.
    if (anterior > f("Preço Liberado").asFloat()) {
        VerificaFaixaLiberacao(anterior, f("Preço Liberado").asFloat(), ModoFaixa::Liberacao, &f("Usuário Liberação"),
                               &f("LIBERADO_PRECO_FORA_ALCADA"), &Q_PermissaoUsuario);
    }
    // 7. The table by its number, of the release's company when decentralised.
    const bool descentralizada = Q_Parametros.active() && !Q_Parametros.isEmpty()
                                 && Q_Parametros.fieldByName(QStringLiteral("TABELA_PRECO_DESCENTRALIZADA")).asInteger() == 1;
    db::Query t;
    // The number is bound as text and cast in the database. When tables are decentralised, the
    // company filter refuses a number that exists only for another company.
    t.setSql(QStringLiteral("SELECT /*PRG#295*/ SEQUENCIAL_TABELA_PRECO, DESCRICAO, TIPO_PRECO FROM "
                            "KORVA_VEN.TABELA_PRECO WHERE NUMERO_TABELA = CAST(:NUMERO AS numeric)")
             + (descentralizada ? QStringLiteral(" AND CODIGO_EMPRESA = :EMPRESA") : QString()));
    t.paramByName(QStringLiteral("NUMERO")).setAsString(f("Número Tabela").asString());
    if (descentralizada)
        t.paramByName(QStringLiteral("EMPRESA")).setValue(f("CODIGO_EMPRESA").value());
    t.open();
    if (t.isEmpty())
        erro("Tabela de Preço não existente ou não permitida para a empresa selecionada! ");
    // 8. A new release, or one moved to another product or table, takes
    // the table price afresh.
    const bool nova = d.state() == db::DatasetState::Insert;
    // On an edit, a change of price or commission alone leaves the stored table price as it was.
    const auto mudou = [&](const char* c) { return f(c).value() != f(c).oldValue(); };
    const bool variacao = f("VARIACAO_UNIDADE_VENDIDA").asFloat() == 1;
    if (nova || mudou("SEQUENCIAL_PRODUTO") || mudou("SEQUENCIAL_TABELA_PRECO")) {
        // The quantity counts only for a table that varies by sold unit; for the others 0 is
        // passed, whatever the record holds. When no price is found, the earlier values stay.
        const PrecoTabela p = ConsultaPrecoTabela(f("SEQUENCIAL_TABELA_PRECO").asFloat(),
                                                  f("SEQUENCIAL_PRODUTO").asFloat(),
                                                  f("SEQUENCIAL_CONDICAO_PAGAMENTO").asFloat(),
                                                  variacao ? f("PESO_MINIMO_LIBERACAO").asFloat() : 0);
        if (p.achou) {
            f("Preço Anterior").setAsFloat(p.preco);
            f("PRECO_CUSTO_ANTERIOR").setAsFloat(p.precoCusto);
        }
    }
    // 9. A "UN" table carries no condition; the others a valid one.
    const QString tipo = BuscaValor(QStringLiteral("KORVA_VEN.TABELA_PRECO"), QStringLiteral("TIPO_PRECO"),
                                    QStringLiteral("SEQUENCIAL_TABELA_PRECO"), {}, f("SEQUENCIAL_TABELA_PRECO").value())
                             .toString();
    // This case comes first because a missing condition is not valid for CondicaoValida, which
    // would refuse a "UN" table. Clearing drops a condition left over from a table chosen before.
    if (tipo == QLatin1String("UN")) {
        f("SEQUENCIAL_CONDICAO_PAGAMENTO").clear();
    } else if (!CondicaoValida(f("CODIGO_CLIENTE").value(), f("SEQUENCIAL_TABELA_PRECO").value(),
                               f("SEQUENCIAL_CONDICAO_PAGAMENTO").value())) {
        ui::Dialogs::instance().warning(S("Esta Condição de Pagamento não está cadastrada para a tabela de preço "
                                          "informada !"));
        ui::Abort();
    }
    // 10. A table varying by sold unit needs the expected quantity.
    if (variacao && f("PESO_MINIMO_LIBERACAO").asFloat() <= 0)
        erro("A Tabela de Preço informada exige que seja informado a Quantidade Prevista. Por favor verifique.");
    // The write statements' own columns.
    f("PRECO_ANTERIOR").setValue(f("Preço Anterior").value());
    f("PRECO_LIBERADO").setValue(f("Preço Liberado").value());
    f("DATA_VENCIMENTO").setValue(f("Data").value());
    f("USUARIO").setValue(f("Usuário Liberação").value());
}

} // namespace korva
