/*
 * Queues collection instructions for open receivable titles in memory and, on confirmation, writes
 * them to KORVA_FIN.Instrucao_Titulo. The upper grid shows Q_Titulo, whose SQL is built in layers:
 * a base, the search filter, then the exclusion of titles already queued. The lower grid shows the
 * queue itself, Q_Instrucao. Instruction, species, local company and account are checked as their
 * fields are left; after that, the enabled state of Edit_Especie and the visibility of Panel_Conta
 * decide what a queued row carries. With devolucao set, the search methods step aside and the rows
 * are written without opening a transaction here.
 */
#include "finance/titulo_receber/instrucao/U_Instrucao_Titulo.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/MemTable.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Estilo.h"
#include "finance/titulo_receber/instrucao/U_Instrucao_Titulo_Detalhe.h"
#include "finance/titulo_receber/instrucao/U_Instrucao_Titulo_Pesquisa.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/FormKeyboard.h"
#include "ui/Abort.h"
#include "ui/ComboBox.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBMemo.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>

#include <cmath>

namespace korva {

// Set by the constructor and reset by the destructor, so it is null whenever no instance has been
// created or the last one registered is gone.
TF_Instrucao_Titulo* F_Instrucao_Titulo = nullptr;

namespace {

using titulo_receber::sessao;

const QString kAtencao = QStringLiteral(".:: Atenção ::.");
// OrdenaTituloColuna finds this marker to cut off the previous sort. It must stay different from
// kMarcaOrderBy, which comFiltro writes into the same SQL: because of the extra T, a search for
// one never hits the other.
const QString kMarcaOrdem = QStringLiteral("/* Clausula ORDER BY T */");
const QString kMarcaWhere = QStringLiteral("/* Clausula WHERE */");
const QString kMarcaOrderBy = QStringLiteral("/* Clausula ORDER BY */");
const QString kNenhum = QStringLiteral("< Nenhum >");

// The result columns every base of the title list returns, in the grid's order.
QString colunasTitulo(const QString& Especie, const QString& Favorecido,
                      const QString& Bordero = QStringLiteral("T.SEQUENCIAL_BORDERO"))
{
    // The quoted aliases are a contract: the outer SELECTs filter on "Chave", preencheLinha reads
    // "Numero", "Vencimento", "Valor" and "Favorecido" by name, and FormShow picks a search column
    // by position. The single arg call fills the three places together, so a percent sign inside
    // one of the expressions is not taken for another place.
    return QStringLiteral(
               "SELECT /*PRG# 4075*/ T.SEQUENCIAL_TITULO_RECEBER \"Chave\", T.NUMERO_TITULO \"Numero\",\n"
               "       T.CODIGO_EMPRESA \"Codigo Empresa\", %1 \"Especie\", %2 \"Favorecido\",\n"
               "       T.DATA_VENCIMENTO \"Vencimento\", T.VALOR \"Valor\", T.CODIGO_CLIENTE \"Codigo Cliente\",\n"
               "       T.DATA_EMISSAO \"Data Emissão\", T.ORIGEM \"Origem\", T.CODIGO_BANCO \"Codigo Banco\",\n"
               "       T.ABATIMENTO, T.NUMERO_TITULO_BANCO, %3 \"Borderô\",\n"
               "       korva_fin.pkg_titulo_receber__valor_aberto(T.SEQUENCIAL_TITULO_RECEBER, korva.sysdate()) VALOR_ABERTO\n")
        .arg(Especie, Favorecido, Bordero);
}

// A correlated subquery instead of a join, so a title whose client is not found stays in the list
// with a null name. It needs the title's table or view to carry the alias T.
const QString kFavorecido = QStringLiteral(
    "(SELECT SUBSTR(C.RAZAO_SOCIAL, 1, 40) FROM KORVA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = T.CODIGO_CLIENTE)");

// 0 means any; written so that a bound company reaches the company's index.
const QString kFiltroEmpresa = QStringLiteral(
    "   AND (:empresa::numeric = 0 OR T.CODIGO_EMPRESA = :empresa::numeric)\n"
    "   AND (:codigo_empresa_local::numeric = 0 OR T.CODIGO_EMPRESA_LOCAL = :codigo_empresa_local::numeric)\n");

// The default base, read from the view. Its WHERE is left open at the end, so callers can append
// further AND lines, as sqlPeriodo does.
QString sqlProjetada()
{
    // The view predates the bordereau column of the title.
    return colunasTitulo(QStringLiteral("T.CODIGO_ESPECIE"), kFavorecido,
                         QStringLiteral("(SELECT B.SEQUENCIAL_BORDERO FROM KORVA_FIN.TITULO_RECEBER B"
                                        " WHERE B.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)")) +
           QStringLiteral("  FROM KORVA_FIN.V_TITULO_RECEBER T\n WHERE T.DATA_BAIXA IS NULL\n") + kFiltroEmpresa;
}

// Adds the date range to the default base. Only the column name goes in as text, chosen from two
// constants; the two dates stay parameters that ligaParametros binds while CheckBox1 is checked.
QString sqlPeriodo(bool Vencimento)
{
    // The arg call binds to the literal alone, before the concatenation, so the text from
    // sqlProjetada is not scanned for places to fill.
    return sqlProjetada() + QStringLiteral("   AND T.%1 BETWEEN :data_inicial AND :data_final\n")
                                .arg(Vencimento ? QStringLiteral("DATA_VENCIMENTO") : QStringLiteral("DATA_EMISSAO"));
}

} // namespace

// Open bank-collection titles of orders in a closed load list that were not
// yet sent to the bank by an instruction.
QString SqlPastasFechadas()
{
    // Orders and instructions are tested with EXISTS and NOT EXISTS rather than joined, so a title
    // tied to three orders in closed lists still appears once. An earlier instruction excludes the
    // title only when its type has GERA_REMESSA = 1. The alias E and the open WHERE matter to
    // baseTitulo, which appends a condition on E.CODIGO_ESPECIE.
    return colunasTitulo(QStringLiteral("E.CODIGO_ESPECIE"), kFavorecido) +
           QStringLiteral(
               "  FROM KORVA_FIN.TITULO_RECEBER T\n"
               "  JOIN KORVA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
               "  JOIN KORVA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA\n"
               " WHERE T.DATA_BAIXA IS NULL AND E.REMESSA_BANCARIA = 1 AND EC.TIPO = 'CO'\n"
               "   AND EXISTS (SELECT 1 FROM KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
               "                 JOIN KORVA_VEN.ITEM_ROMANEIO I ON I.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO\n"
               "                 JOIN KORVA_VEN.ROMANEIO RO ON RO.SEQUENCIAL_ROMANEIO = I.SEQUENCIAL_ROMANEIO\n"
               "                WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
               "                  AND RO.DATA_BAIXA IS NOT NULL)\n"
               "   AND NOT EXISTS (SELECT 1 FROM KORVA_FIN.INSTRUCAO_TITULO IT\n"
               "                     JOIN KORVA_FIN.INSTRUCAO_COBRANCA IC\n"
               "                       ON IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA\n"
               "                    WHERE IT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
               "                      AND IC.GERA_REMESSA = 1)\n") +
           kFiltroEmpresa;
}

namespace {

// Writes a whole number without decimals or exponent, for SQL text and edits: 1234567 gives
// "1234567", where the default double format would give "1.23457e+06". Fractions are rounded away,
// so it suits keys and codes, not amounts.
QString numeroTexto(double v) { return QString::number(v, 'f', 0); }

} // namespace

// ---- TContaCorrente ----

void TContaCorrente::carregaDados(double SequencialContaCorrente)
{
    // Loads the account together with its branch and bank in one query. The result columns are
    // read by position below, so the SELECT list and the indexes 0 to 5 must change together.
    db::Params p;
    p.add(QStringLiteral("conta")).setAsFloat(SequencialContaCorrente);
    const db::Result r = sessao().exec(
        QStringLiteral("SELECT /*PRG# 4075*/ CC.NUMERO_CONTA, A.CODIGO_BANCO, CC.NOME, B.NOME, A.CODIGO_AGENCIA, A.NOME"
                       "  FROM KORVA_FIN.CONTA_CORRENTE CC, KORVA_FIN.AGENCIA A, KORVA_FIN.BANCO B"
                       " WHERE CC.SEQUENCIAL_AGENCIA = A.SEQUENCIAL_AGENCIA AND A.CODIGO_BANCO = B.CODIGO_BANCO"
                       "   AND CC.SEQUENCIAL_CONTA_CORRENTE = :conta"),
        p);
    // An unknown key empties the object instead of keeping the previous account.
    // ValidaContaCorrente relies on this: it tests for a key above 0 to know whether the load
    // worked.
    if (!r.rows()) {
        limpaDados();
        return;
    }
    sequencialContaCorrente = SequencialContaCorrente;
    numeroConta = r.text(0, 0).toDouble();
    codigoBanco = r.text(0, 1).toDouble();
    descricaoConta = r.text(0, 2);
    nomeBanco = r.text(0, 3);
    codigoAgencia = r.text(0, 4);
    nomeAgencia = r.text(0, 5);
}

// Key 0 stands for no account selected; ValidaContaCorrente reads it as failure and
// gravaInstrucoes stores it as NULL.
void TContaCorrente::limpaDados()
{
    sequencialContaCorrente = numeroConta = codigoBanco = 0;
    descricaoConta.clear();
    nomeBanco.clear();
    codigoAgencia.clear();
    nomeAgencia.clear();
}

// ---- The screen ----

TF_Instrucao_Titulo::TF_Instrucao_Titulo(QWidget* parent) : TF_Single_Form(parent)
{
    // Order matters in this constructor: the queries and data sources must exist before montaTela
    // hooks the grids and the company combo to them, and the detail dialog needs DS_Instrucao.
    setObjectName(QStringLiteral("F_Instrucao_Titulo"));
    setWindowTitle(QStringLiteral("Instruções"));
    resize(1100, 680);
    F_Instrucao_Titulo = this;
    Q_Empresa = new db::Query(this);
    Q_Empresa->setObjectName(QStringLiteral("Q_Empresa"));
    // The first branch adds company 0, "<Todas>", which the company filter reads as no
    // restriction. The second lists only companies the user has permission for, with the code
    // padded to two digits: company 3 appears as "(03) " and its name.
    Q_Empresa->setSql(QStringLiteral(
        "SELECT /*PRG# 4075*/ 0 CODIGO_EMPRESA, '<Todas>' NOME UNION ALL"
        " SELECT CODIGO_EMPRESA, '(' || TO_CHAR(CODIGO_EMPRESA, 'FM09') || ') ' || RAZAO_SOCIAL"
        "  FROM KORVA_FIS.EMPRESA WHERE korva.permissao_empresa(CODIGO_EMPRESA) = 1 ORDER BY 2"));
    Q_Titulo = new db::Query(this);
    Q_Titulo->setObjectName(QStringLiteral("Q_Titulo"));
    Q_Titulo->setSql(sqlProjetada());
    // The field is looked up with findField and checked for null, so a list SQL without a "Valor"
    // column still opens.
    Q_Titulo->afterOpen = [](db::Dataset& q) {
        if (db::Field* f = q.findField(QStringLiteral("Valor")))
            f->setDisplayFormat(QStringLiteral(",0.00"));
    };
    Q_Instrucao = new db::MemTable(this);
    Q_Instrucao->setObjectName(QStringLiteral("Q_Instrucao"));
    using T = db::DataType;
    // Layout of the in-memory queue. preencheLinha fills these fields by name, gravaInstrucoes
    // reads them back and DBGrid2 shows some of them, so a renamed or dropped field has to be
    // followed in all of those places.
    const struct {
        const char* nome;
        T tipo;
        int tamanho;
    } campos[] = {{"SEQUENCIAL_TITULO_RECEBER", T::Float, 0}, {"NUMERO_TITULO", T::String, 30},
                  {"NUMERO_TITULO_BANCO", T::String, 30},      {"DATA_VENCIMENTO", T::DateTime, 0},
                  {"VALOR", T::Float, 0},                      {"FAVORECIDO", T::String, 40},
                  {"CODIGO_INSTRUCAO_COBRANCA", T::Float, 0},  {"DATA", T::DateTime, 0},
                  {"USUARIO", T::Float, 0},                    {"COMPLEMENTO", T::String, 30},
                  {"DESCRICAO_INSTRUCAO", T::String, 40},      {"ID_ESPECIE_COBRANCA", T::Float, 0},
                  {"OBSERVACAO", T::String, 1024},             {"SEQUENCIAL_CONTA_CORRENTE", T::Float, 0}};
    for (const auto& c : campos)
        Q_Instrucao->addFieldDef(QString::fromLatin1(c.nome), c.tipo, c.tamanho);
    Q_Instrucao->afterOpen = [](db::Dataset& q) {
        q.fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral(",0.00"));
    };
    Q_Parametros = new db::Query(this);
    Q_Parametros->setObjectName(QStringLiteral("Q_Parametros"));
    // Not opened here: the company parameter is bound in FormShow, on each showing, from the
    // company current at that moment.
    Q_Parametros->setSql(QStringLiteral(
        "SELECT /*PRG# 4075*/ * FROM KORVA_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    Q_Parametros_Financeiro = new db::Query(this);
    Q_Parametros_Financeiro->setObjectName(QStringLiteral("Q_Parametros_Financeiro"));
    Q_Parametros_Financeiro->setSql(Q_Parametros->sqlText());
    DS_Empresa = new ui::DataSource(Q_Empresa, this);
    DS_Titulo = new ui::DataSource(Q_Titulo, this);
    DS_Instrucao = new ui::DataSource(Q_Instrucao, this);
    // Until the first search, the searched SQL equals the default base, so Montar_SQL_Titulo has a
    // valid text to wrap even when the user adds a title straight away.
    sql_anterior_titulo = sqlProjetada();
    sql_apos_pesquisa = sql_anterior_titulo;
    montaTela();
    F_Instrucao_Titulo_Detalhe = new TF_Instrucao_Titulo_Detalhe(DS_Instrucao, this);
    Q_Empresa->open();
    // Starts on "<Todas>", since 0 is the key of the extra row in Q_Empresa; the query has to be
    // open for the combo to have that row.
    DBLookupComboBox1->setKeyValue(0);
    // The instruction handler and Atualiza_Dados use this object without a null check, so it must
    // exist before the user can reach the screen.
    contaCorrenteSelecionada = std::make_unique<TContaCorrente>();
}

// The dialog was created with this screen as its parent, so only the global pointer is reset here.
// The screen's own pointer is cleared only if it still refers to this instance; otherwise a newer
// instance would lose its registration.
TF_Instrucao_Titulo::~TF_Instrucao_Titulo()
{
    F_Instrucao_Titulo_Detalhe = nullptr;
    if (F_Instrucao_Titulo == this)
        F_Instrucao_Titulo = nullptr;
}

// Builds the widgets, connects their events and sets the starting state. The CheckBox handlers
// called at the end touch widgets from several sections, so those calls must remain after all the
// widgets are created.
void TF_Instrucao_Titulo::montaTela()
{
    const auto botao = [&](const char* nome, const QString& t) {
        auto* b = new ui::SpeedButton(t, this);
        b->setObjectName(QString::fromLatin1(nome));
        return b;
    };
    const auto edit = [&](const char* nome, int largura) {
        auto* e = new ui::Edit(this);
        e->setObjectName(QString::fromLatin1(nome));
        e->setFixedWidth(largura);
        return e;
    };
    const auto rotulo = [&](const char* nome) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(nome));
        l->setMinimumWidth(180);
        return l;
    };
    auto* topo = new QGridLayout;
    Edit_Instrucao = edit("Edit_Instrucao", 60);
    b_instrucao = botao("b_instrucao", QStringLiteral("..."));
    Lb_Instrucao = rotulo("Lb_Instrucao");
    auto* rotuloInstrucao = new QLabel(QStringLiteral("Ins&trução"), this);
    rotuloInstrucao->setBuddy(Edit_Instrucao);
    topo->addWidget(rotuloInstrucao, 0, 0);
    topo->addWidget(Edit_Instrucao, 0, 1);
    topo->addWidget(b_instrucao, 0, 2);
    topo->addWidget(Lb_Instrucao, 0, 3);
    Edit_Especie = edit("Edit_Especie", 60);
    b_especie = botao("b_especie", QStringLiteral("..."));
    Lb_Especie = rotulo("Lb_Especie");
    auto* rotuloEspecie = new QLabel(QStringLiteral("Espécie Co&brança"), this);
    rotuloEspecie->setBuddy(Edit_Especie);
    topo->addWidget(rotuloEspecie, 0, 4);
    topo->addWidget(Edit_Especie, 0, 5);
    topo->addWidget(b_especie, 0, 6);
    topo->addWidget(Lb_Especie, 0, 7);
    mainLayout()->addLayout(topo);

    Panel_Conta = new QFrame(this);
    Panel_Conta->setObjectName(QStringLiteral("Panel_Conta"));
    auto* conta = new QHBoxLayout(Panel_Conta);
    conta->setContentsMargins(0, 0, 0, 0);
    EdtEmpresaLocal = edit("EdtEmpresaLocal", 50);
    b_pesquisaEmpresaLocal = botao("b_pesquisaEmpresaLocal", QStringLiteral("..."));
    Lb_EmpresaLocal = rotulo("Lb_EmpresaLocal");
    EdtContaCorrente = edit("EdtContaCorrente", 90);
    b_pesquisaContaCorrente = botao("b_pesquisaContaCorrente", QStringLiteral("..."));
    Lb_ContaCorrente = rotulo("Lb_ContaCorrente");
    Lb_Banco = rotulo("Lb_Banco");
    Lb_Agencia = rotulo("Lb_Agencia");
    conta->addWidget(new QLabel(QStringLiteral("Local "), Panel_Conta));
    for (QWidget* w : std::initializer_list<QWidget*>{EdtEmpresaLocal, b_pesquisaEmpresaLocal, Lb_EmpresaLocal})
        conta->addWidget(w);
    conta->addWidget(new QLabel(QStringLiteral("Conta Corrente "), Panel_Conta));
    for (QWidget* w : std::initializer_list<QWidget*>{EdtContaCorrente, b_pesquisaContaCorrente, Lb_ContaCorrente,
                                                      Lb_Banco, Lb_Agencia})
        conta->addWidget(w);
    conta->addStretch(1);
    mainLayout()->addWidget(Panel_Conta);

    auto* filtros = new QGridLayout;
    DBLookupComboBox1 = new ui::DBLookupComboBox(this);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setListSource(DS_Empresa);
    DBLookupComboBox1->setKeyField(QStringLiteral("CODIGO_EMPRESA"));
    DBLookupComboBox1->setListField(QStringLiteral("NOME"));
    auto* rotuloEmpresa = new QLabel(QStringLiteral("E&mpresa"), this);
    rotuloEmpresa->setBuddy(DBLookupComboBox1);
    filtros->addWidget(rotuloEmpresa, 0, 0);
    filtros->addWidget(DBLookupComboBox1, 0, 1, 1, 3);
    CheckBox1 = new QCheckBox(QStringLiteral("Período"), this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    const auto data = [&](const char* nome) {
        auto* d = new QDateEdit(this);
        d->setObjectName(QString::fromLatin1(nome));
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        return d;
    };
    DateEdit1 = data("DateEdit1");
    DateEdit2 = data("DateEdit2");
    RadioVencimento = new QRadioButton(QStringLiteral("Vencimento"), this);
    RadioVencimento->setObjectName(QStringLiteral("RadioVencimento"));
    RadioVencimento->setChecked(true);
    RadioEmissao = new QRadioButton(QStringLiteral("Emissão"), this);
    RadioEmissao->setObjectName(QStringLiteral("RadioEmissao"));
    auto* periodo = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBox1, DateEdit1, DateEdit2, RadioVencimento, RadioEmissao})
        periodo->addWidget(w);
    periodo->addStretch(1);
    filtros->addLayout(periodo, 0, 4, 1, 4);
    CheckBox2 = new QCheckBox(QStringLiteral("Todos os Títulos de Pastas Fechadas"), this);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    cbEspecie = new QCheckBox(QStringLiteral("Espécie"), this);
    cbEspecie->setObjectName(QStringLiteral("cbEspecie"));
    edEspecie = edit("edEspecie", 60);
    SpeedButton1 = botao("SpeedButton1", QStringLiteral("..."));
    Lb_EspecieTitulo = rotulo("Lb_EspecieTitulo");
    auto* pastas = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{CheckBox2, cbEspecie, edEspecie, SpeedButton1, Lb_EspecieTitulo})
        pastas->addWidget(w);
    pastas->addStretch(1);
    filtros->addLayout(pastas, 1, 0, 1, 8);
    ComboBox1 = new ui::ComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new ui::ComboBox(this);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    ComboBox2->addItems(OperadoresPesquisaTitulo());
    Word_Search = edit("Word_Search", 220);
    Word_Search->setCharCase(ui::CharCase::Upper);
    RadioMaiuscula = new QRadioButton(QStringLiteral("&Maiúsculas"), this);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(QStringLiteral("Mi&núsculas"), this);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(QStringLiteral("&Idêntico"), this);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    B_Pesquisa = botao("B_Pesquisa", QStringLiteral("&Pesquisar"));
    SpeedButton2 = botao("SpeedButton2", QStringLiteral("Pesquisar e &Incluir"));
    b_seleciona = botao("b_seleciona", QStringLiteral("Selecionar &Todos"));
    auto* busca = new QHBoxLayout;
    busca->addWidget(new QLabel(QStringLiteral("Filtro"), this));
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox1, ComboBox2, Word_Search, RadioMaiuscula, RadioMinuscula,
                                                      RadioIdentico, B_Pesquisa, SpeedButton2, b_seleciona})
        busca->addWidget(w);
    busca->addStretch(1);
    filtros->addLayout(busca, 2, 0, 1, 8);
    mainLayout()->addLayout(filtros);

    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DS_Titulo);
    DBGrid1->setReadOnly(true);
    // Selection is kept by the value of "Chave". b_adicionaClick therefore gets title keys from
    // selectedKeys and can match them against the rows while it walks the list.
    DBGrid1->setMultiSelect(true, QStringLiteral("Chave"));
    DBGrid1->setColumns({{QStringLiteral("Codigo Empresa"), QStringLiteral("Empresa")},
                         {QStringLiteral("Chave"), QStringLiteral("Chave")},
                         {QStringLiteral("Especie"), QStringLiteral("Esp.")},
                         {QStringLiteral("Numero"), QStringLiteral("Número")},
                         {QStringLiteral("NUMERO_TITULO_BANCO"), QStringLiteral("No Titulo Banco")},
                         {QStringLiteral("Favorecido"), QStringLiteral("Favorecido"), false, {}, Qt::AlignLeft, 260},
                         {QStringLiteral("Vencimento"), QStringLiteral("Vencimento")},
                         {QStringLiteral("Valor"), QStringLiteral("Valor")}});
    mainLayout()->addWidget(DBGrid1, 3);

    b_adiciona = botao("b_adiciona", QStringLiteral("&Adiciona"));
    b_remove = botao("b_remove", QStringLiteral("&Remove"));
    b_confirmar = botao("b_confirmar", QStringLiteral("&Confirmar"));
    Lb_Total = new QLabel(QStringLiteral("0.00"), this);
    Lb_Total->setObjectName(QStringLiteral("Lb_Total"));
    auto* acoes = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{b_adiciona, b_remove, b_confirmar})
        acoes->addWidget(w);
    acoes->addStretch(1);
    acoes->addWidget(new QLabel(QStringLiteral("Total"), this));
    acoes->addWidget(Lb_Total);
    mainLayout()->addLayout(acoes);

    DBGrid2 = new ui::DBGrid(this);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setDataSource(DS_Instrucao);
    DBGrid2->setReadOnly(true);
    DBGrid2->setColumns({{QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QStringLiteral("Chave")},
                         {QStringLiteral("NUMERO_TITULO"), QStringLiteral("Número")},
                         {QStringLiteral("NUMERO_TITULO_BANCO"), QStringLiteral("No Título Banco")},
                         {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("Vencimento")},
                         {QStringLiteral("VALOR"), QStringLiteral("Valor")},
                         {QStringLiteral("DESCRICAO_INSTRUCAO"), QStringLiteral("Instrução")},
                         {QStringLiteral("COMPLEMENTO"), QStringLiteral("Complemento")},
                         {QStringLiteral("OBSERVACAO"), QStringLiteral("Observação"), false, {}, Qt::AlignLeft, 260}});
    mainLayout()->addWidget(DBGrid2, 2);

    ui::ligaTeclaBusca(Edit_Instrucao, b_instrucao);
    ui::ligaTeclaBusca(Edit_Especie, b_especie);
    ui::ligaTeclaBusca(EdtEmpresaLocal, b_pesquisaEmpresaLocal);
    ui::ligaTeclaBusca(EdtContaCorrente, b_pesquisaContaCorrente);
    ui::ligaTeclaBusca(edEspecie, SpeedButton1);
    // Leaving one of these fields runs its check. Setting the text from code is not the same as
    // leaving the field, which is why the search-button handlers call the exit handler themselves
    // after filling the edit.
    Edit_Instrucao->onExit = [this](QObject* s) { Edit_InstrucaoExit(s); };
    Edit_Especie->onExit = [this](QObject* s) { Edit_EspecieExit(s); };
    EdtEmpresaLocal->onExit = [this](QObject* s) { EdtEmpresaLocalExit(s); };
    EdtContaCorrente->onExit = [this](QObject* s) { EdtContaCorrenteExit(s); };
    edEspecie->onExit = [this](QObject* s) { edEspecieExit(s); };
    ui::on(b_instrucao, &QAbstractButton::clicked, this, [this] { b_instrucaoClick(b_instrucao); });
    ui::on(b_especie, &QAbstractButton::clicked, this, [this] { b_especieClick(b_especie); });
    ui::on(b_pesquisaEmpresaLocal, &QAbstractButton::clicked, this,
           [this] { b_pesquisaEmpresaLocalClick(b_pesquisaEmpresaLocal); });
    ui::on(b_pesquisaContaCorrente, &QAbstractButton::clicked, this,
           [this] { b_pesquisaContaCorrenteClick(b_pesquisaContaCorrente); });
    ui::on(CheckBox1, &QAbstractButton::clicked, this, [this] { CheckBox1Click(CheckBox1); });
    ui::on(CheckBox2, &QAbstractButton::clicked, this, [this] { CheckBox2Click(CheckBox2); });
    ui::on(cbEspecie, &QAbstractButton::clicked, this, [this] { cbEspecieClick(cbEspecie); });
    ui::on(SpeedButton1, &QAbstractButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
    ui::on(B_Pesquisa, &QAbstractButton::clicked, this, [this] { B_PesquisaClick(B_Pesquisa); });
    ui::on(SpeedButton2, &QAbstractButton::clicked, this, [this] { SpeedButton2Click(SpeedButton2); });
    ui::on(b_seleciona, &QAbstractButton::clicked, this, [this] { b_selecionaClick(b_seleciona); });
    ui::on(b_adiciona, &QAbstractButton::clicked, this, [this] { b_adicionaClick(b_adiciona); });
    ui::on(b_remove, &QAbstractButton::clicked, this, [this] { b_removeClick(b_remove); });
    ui::on(b_confirmar, &QAbstractButton::clicked, this, [this] { b_confirmarClick(b_confirmar); });
    DBGrid1->onTitleClick = [this](int c) { OrdenaTituloColuna(c); };
    // The grids' pop-up items press the buttons while they are enabled.
    const auto popup = [this](ui::DBGrid* grade, const char* nome, const QString& legenda, const QKeySequence& tecla,
                              ui::SpeedButton* botao, void (TF_Instrucao_Titulo::*acao)(QObject*)) {
        auto* menu = new QMenu(grade);
        QAction* item = menu->addAction(legenda);
        item->setObjectName(QString::fromLatin1(nome));
        item->setShortcut(tecla);
        FormKeyboard::setPopupMenu(grade, menu);
        grade->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(grade, &QWidget::customContextMenuRequested, menu,
                [grade, menu](const QPoint& p) { menu->popup(grade->viewport()->mapToGlobal(p)); });
        // The menu item is not disabled along with its button, so the button's state is tested
        // when the item is triggered. Without the test, the shortcut could add or remove while the
        // button is disabled.
        ui::on(item, &QAction::triggered, this, [this, botao, acao] {
            if (botao->isEnabled())
                (this->*acao)(botao);
        });
    };
    popup(DBGrid1, "Adiciona1", QStringLiteral("&Adiciona"), QKeySequence(Qt::Key_Insert), b_adiciona,
          &TF_Instrucao_Titulo::b_adicionaClick);
    popup(DBGrid2, "Remove1", QStringLiteral("&Remove"), QKeySequence(Qt::CTRL | Qt::Key_Delete), b_remove,
          &TF_Instrucao_Titulo::b_removeClick);
    // Nothing can be added, removed or confirmed yet: abreTitulo enables b_adiciona once the list
    // has rows, totais enables the other two once the queue has rows, and the species field waits
    // for an instruction that changes it.
    for (QWidget* w : std::initializer_list<QWidget*>{b_adiciona, b_remove, b_confirmar, Edit_Especie, b_especie})
        w->setEnabled(false);
    // Both boxes start unchecked, so these calls hide the date controls and the species filter
    // that depend on them.
    CheckBox1Click(CheckBox1);
    CheckBox2Click(CheckBox2);
}

// Resets the screen on each showing. With devolucao set, the title list and the instruction label
// are left as they are; otherwise the default list is opened here.
void TF_Instrucao_Titulo::FormShow(QObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    Panel_Conta->hide();
    // Empties the two key sets in KORVA.CLAUSULA_IN that this screen uses: 0 holds the hits of the
    // search-and-include button, 5 the titles confirmed in returns mode. Left uncleared, keys from
    // an earlier showing would affect the new lists.
    LimpaClausulaIn(0);
    LimpaClausulaIn(5);
    Lb_Especie->setText(kNenhum);
    Edit_Especie->setEnabled(false);
    b_especie->setEnabled(false);
    if (!devolucao) {
        Lb_Instrucao->setText(kNenhum);
        abreTitulo(sql_anterior_titulo);
    }
    // The search columns come from the fields of the open title query, so the list has to be
    // opened before this point.
    ComboBox1->clear();
    ComboBox1->addItems(Q_Titulo->fieldNames());
    // The index is zero-based over the columns of colunasTitulo: "Chave" 0, "Numero" 1, "Codigo
    // Empresa" 2, "Especie" 3, "Favorecido" 4. The search thus starts on the client's name, and a
    // new column placed before it would shift this default.
    ComboBox1->setCurrentIndex(4);
    ComboBox2->setCurrentIndex(0);
    Q_Instrucao->close();
    Q_Instrucao->open();
    b_remove->setEnabled(false);
    b_confirmar->setEnabled(false);
    Q_Parametros->close();
    Q_Parametros->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(EmpresaAtual());
    Q_Parametros->open();
    if (devolucao) {
        Q_Parametros_Financeiro->close();
        Q_Parametros_Financeiro->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(EmpresaAtual());
        Q_Parametros_Financeiro->open();
    }
}

// A close can be refused by FormCloseQuery; the event is then ignored and the screen stays open
// with its queue.
void TF_Instrucao_Titulo::closeEvent(QCloseEvent* event)
{
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    TF_Single_Form::closeEvent(event);
}

// ---- The title list ----

void TF_Instrucao_Titulo::ligaParametros(db::Query& Q)
{
    // Binds whichever of the known parameters the current SQL contains. The bases differ in their
    // parameters, so each is looked up first and a missing one is skipped. Values come from the
    // controls at the moment of opening, except the search value, which Predicado stored earlier.
    db::Params& p = Q.params();
    if (db::Param* e = p.findParam(QStringLiteral("empresa")))
        e->setAsFloat(DBLookupComboBox1->keyValue().toDouble());
    // The local company counts only while the account panel is in use and the field is filled; in
    // other cases 0 lifts the restriction. isVisibleTo(this) tells whether the panel itself was
    // hidden, regardless of whether the whole screen is being displayed.
    if (db::Param* l = p.findParam(QStringLiteral("codigo_empresa_local")))
        l->setAsFloat(Panel_Conta->isVisibleTo(this) && !EdtEmpresaLocal->text().trimmed().isEmpty()
                          ? EdtEmpresaLocal->text().trimmed().toDouble()
                          : 0);
    // Both bounds are bound at midnight, because a valid date combined with an empty QTime gives
    // 00:00.
    if (CheckBox1->isChecked() && p.findParam(QStringLiteral("data_inicial"))) {
        p.paramByName(QStringLiteral("data_inicial")).setAsDateTime(QDateTime(DateEdit1->date(), QTime()));
        p.paramByName(QStringLiteral("data_final")).setAsDateTime(QDateTime(DateEdit2->date(), QTime()));
    }
    if (db::Param* e = p.findParam(QStringLiteral("CODIGO_ESPECIE")))
        e->setAsString(cbEspecie->isChecked() ? edEspecie->text().trimmed() : QString());
    if (db::Param* o = p.findParam(QStringLiteral("SEQUENCIAL_PEDIDO")))
        o->setAsFloat(contextoDevolucao.sequencialPedido);
    if (db::Param* v = p.findParam(QStringLiteral("valor_pesquisa")))
        v->setAsString(m_valor_pesquisa);
}

// Single entry point for changing the title list. The SQL must be set before ligaParametros runs,
// since the parameters are looked up in the new text, and bound before the query opens. The add
// button then follows whether any row came back.
void TF_Instrucao_Titulo::abreTitulo(const QString& Sql)
{
    Q_Titulo->close();
    Q_Titulo->setSql(Sql);
    ligaParametros(*Q_Titulo);
    Q_Titulo->open();
    b_adiciona->setEnabled(!Q_Titulo->isEmpty());
}

// Chooses the base in order of priority: period, closed load lists, default. The two CheckBox
// handlers uncheck each other, so the order does not normally have to settle a conflict.
QString TF_Instrucao_Titulo::baseTitulo() const
{
    if (CheckBox1->isChecked())
        return sqlPeriodo(RadioVencimento->isChecked());
    if (CheckBox2->isChecked())
        return SqlPastasFechadas() +
               (cbEspecie->isChecked() ? QStringLiteral(" AND E.CODIGO_ESPECIE = :CODIGO_ESPECIE\n") : QString());
    return sql_anterior_titulo;
}

// The predicate's value goes as a bound parameter, patterns included.
QString TF_Instrucao_Titulo::Predicado(const QString& Operador, const QString& Valor)
{
    // Besides returning the condition, this stores the value it refers to. ligaParametros binds
    // that value later, so the predicate must be built before the query using it is opened.
    const CondicaoTitulo c = CondicaoPesquisaTitulo(ComboBox1->currentText(), Operador, Valor);
    m_valor_pesquisa = c.valor;
    return c.condicao;
}

// The base with the search filter of the column, operator and value chosen.
QString TF_Instrucao_Titulo::comFiltro(const QString& Base)
{
    // The case choice changes only the typed value, not the column: with lower case chosen,
    // "Silva" is searched as "silva". With neither upper nor lower case chosen, the text is used
    // as typed apart from the trimmed spaces.
    QString valor = Word_Search->text().trimmed();
    if (RadioMaiuscula->isChecked())
        valor = valor.toUpper();
    else if (RadioMinuscula->isChecked())
        valor = valor.toLower();
    const QString predicado = Predicado(ComboBox2->currentText(), valor);
    // The base is wrapped in an outer SELECT because SQL does not let a WHERE refer to the aliases
    // of its own SELECT list; from outside, names such as "Favorecido" are ordinary columns. When
    // no predicate results, the WHERE is left out altogether.
    return QStringLiteral("SELECT * FROM (") + Base + QStringLiteral(") X\n") + kMarcaWhere + u'\n' +
           (predicado.isEmpty() ? QString() : QStringLiteral("WHERE ") + predicado + u'\n') + kMarcaOrderBy + u'\n';
}

// Lists the queued title keys for a NOT IN clause, such as "101,102,205". The rows are read by
// index, without stepping the queue's cursor. An empty queue gives an empty text, and NOT IN () is
// invalid SQL, so both callers test for rows first.
QString TF_Instrucao_Titulo::chavesInstrucao() const
{
    QStringList chaves;
    const int n = Q_Instrucao->recordCount();
    const int campo = Q_Instrucao->findField(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"))->index();
    for (int i = 0; i < n; ++i)
        chaves << numeroTexto(Q_Instrucao->valueAt(i, campo).toDouble());
    return chaves.join(u',');
}

// Reopens the list from the last search minus the titles already queued. Calling it after an
// addition or a removal is what makes a title leave the upper grid or come back to it. It starts
// from sql_apos_pesquisa, so a sort chosen by clicking a column title is not carried over.
void TF_Instrucao_Titulo::Montar_SQL_Titulo()
{
    if (devolucao)
        return;
    QString sql = QStringLiteral("SELECT * FROM ( ") + sql_apos_pesquisa + QStringLiteral(" ) Y\n");
    if (Q_Instrucao->active() && !Q_Instrucao->isEmpty())
        sql += QStringLiteral("WHERE \"Chave\" NOT IN (") + chavesInstrucao() + QStringLiteral(")\n");
    abreTitulo(sql);
}

// Stores the new search before reopening, so later additions and removals refresh the same result
// instead of the default list.
void TF_Instrucao_Titulo::B_PesquisaClick(QObject*)
{
    if (devolucao)
        return;
    sql_apos_pesquisa = comFiltro(baseTitulo());
    Montar_SQL_Titulo();
}

// Searches and adds in one step. The filtered search runs in a separate query, its keys go into
// KORVA.CLAUSULA_IN under key 0, and the visible list becomes the base restricted to those keys.
void TF_Instrucao_Titulo::SpeedButton2Click(QObject*)
{
    if (devolucao)
        return;
    sql_apos_pesquisa.clear();
    const QString base = baseTitulo();
    // The visible list keeps the base but not the search predicate; membership in set 0 selects
    // the rows instead. It can therefore be reopened later without depending on the value typed in
    // the search box.
    sql_apos_pesquisa = QStringLiteral("SELECT * FROM (") + base +
                        QStringLiteral(") X\n WHERE \"Chave\" IN (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 0)\n");
    sql_apos_pesquisa2 = comFiltro(base);
    db::Query busca;
    // Titles already queued are left out of the hits, so they are neither recorded nor counted in
    // achados.
    QString sql = QStringLiteral("SELECT * FROM ( ") + sql_apos_pesquisa2 + QStringLiteral(" ) Y\n");
    if (Q_Instrucao->active() && !Q_Instrucao->isEmpty())
        sql += QStringLiteral("WHERE \"Chave\" NOT IN (") + chavesInstrucao() + QStringLiteral(")\n");
    busca.setSql(sql);
    ligaParametros(busca);
    busca.open();
    int achados = 0;
    for (busca.first(); !busca.eof(); busca.next(), ++achados)
        InsereClausulaIn(0, busca.fieldByName(QStringLiteral("Chave")).value());
    // The keys must be inserted before this call, because the list it opens reads them. Adding is
    // attempted only when this search found something; with no hits the list is just refreshed.
    Montar_SQL_Titulo();
    if (achados > 0)
        b_adicionaClick(SpeedButton2);
}

// Selection works on the dataset's current row, so the cursor has to visit each record. Controls
// are disabled during the walk and the original record is restored before they are enabled again.
void TF_Instrucao_Titulo::b_selecionaClick(QObject*)
{
    if (!Q_Titulo->active())
        return;
    const int atual = Q_Titulo->recNo();
    Q_Titulo->disableControls();
    for (Q_Titulo->first(); !Q_Titulo->eof(); Q_Titulo->next())
        DBGrid1->setCurrentRowSelected(true);
    Q_Titulo->setRecNo(atual);
    Q_Titulo->enableControls();
}

// Sorts in the database by wrapping the current SQL and reopening it. An empty field name or a
// closed list leaves everything unchanged.
void TF_Instrucao_Titulo::OrdenaTituloColuna(int Coluna)
{
    const QString campo = DBGrid1->columnFieldName(Coluna);
    if (campo.isEmpty() || !Q_Titulo->active())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString sql = Q_Titulo->sqlText();
    // On the first sort there is no marker, so the SQL is wrapped in SELECT * FROM (...) X and the
    // marker and ORDER BY follow. On the next sort the text is cut at the marker, leaving the same
    // wrapper ready for a new ORDER BY. Sorting by "Valor" and then "Numero" thus leaves one level
    // of nesting and one sort.
    const int marca = sql.indexOf(kMarcaOrdem);
    if (marca >= 0)
        sql.truncate(marca);
    else
        sql = QStringLiteral("SELECT * FROM (") + sql + QStringLiteral(") X\n");
    sql += kMarcaOrdem + QStringLiteral("\nORDER BY ") + ColunaTitulo(campo);
    // The wait cursor is application-wide and stacked, so it must be restored on the error path
    // too before the exception goes on.
    try {
        abreTitulo(sql);
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
}

// Shows or hides the period controls and starts a newly chosen period at today for both dates.
void TF_Instrucao_Titulo::CheckBox1Click(QObject*)
{
    const bool periodo = CheckBox1->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{DateEdit1, DateEdit2, RadioVencimento, RadioEmissao})
        w->setVisible(periodo);
    if (periodo) {
        DateEdit1->setDate(QDate::currentDate());
        DateEdit2->setDate(QDate::currentDate());
        // setChecked does not emit clicked, so the other box's handler is called by hand to hide
        // its controls. The mutual calls end there: this box's partner is already unchecked when
        // its handler runs, and that handler calls back only if it is checked.
        if (CheckBox2->isChecked()) {
            CheckBox2->setChecked(false);
            CheckBox2Click(CheckBox2);
        }
    }
}

// Each click resets the species filter, whether the box is being checked or unchecked, so an old
// species code cannot stay active behind hidden controls.
void TF_Instrucao_Titulo::CheckBox2Click(QObject*)
{
    const bool pastas = CheckBox2->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{cbEspecie, edEspecie, SpeedButton1, Lb_EspecieTitulo})
        w->setVisible(pastas);
    cbEspecie->setChecked(false);
    edEspecie->clear();
    Lb_EspecieTitulo->clear();
    // Called directly because unchecking the box from code raises no click; it brings the edit and
    // its search button in line with the cleared box.
    cbEspecieClick(cbEspecie);
    if (pastas && CheckBox1->isChecked()) {
        CheckBox1->setChecked(false);
        CheckBox1Click(CheckBox1);
    }
}

void TF_Instrucao_Titulo::cbEspecieClick(QObject*)
{
    titulo_receber::ativa(edEspecie, cbEspecie->isChecked());
    SpeedButton1->setEnabled(cbEspecie->isChecked());
}

// Looks up the description for the typed code and only fills the label: it does not reject an
// unknown code or reopen the list.
void TF_Instrucao_Titulo::edEspecieExit(QObject*)
{
    Lb_EspecieTitulo->setText(BuscaValor(QStringLiteral("KORVA_FIN.especie_titulo"), QStringLiteral("descricao"),
                                         QStringLiteral("codigo_especie"), {}, edEspecie->text().trimmed())
                                  .toString());
}

// Lets the user pick a species from a shared search window. ResultField 2 returns the second
// column, the code; a null result means nothing was chosen and leaves the edit unchanged.
void TF_Instrucao_Titulo::SpeedButton1Click(QObject*)
{
    TF_PesquisaGlobal& p = titulo_receber::pesquisaGlobal();
    p.Query->close();
    p.Query->setSql(QStringLiteral("SELECT DESCRICAO \"Descrição\", CODIGO_ESPECIE \"Código\""
                                   "  FROM KORVA_FIN.especie_titulo ORDER BY 1"));
    p.ResultField = 2;
    p.WordSearch = false;
    const QVariant escolhido = p.Open();
    if (escolhido.isNull())
        return;
    edEspecie->setText(escolhido.toString());
    edEspecieExit(edEspecie);
}

// ---- Instruction, species, local company and account ----

static TF_PesquisaGlobal2& pesquisa2()
{
    // Creates the search window on first use and shares it afterwards through the global pointer.
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    return *F_PesquisaGlobal2;
}

// Ends the running handler after the message. Callers put no return after it and go on to use the
// instruction, so they depend on ui::Abort not coming back to them.
static void recusaPermissao(const QString& Descricao)
{
    ui::Dialogs::instance().information(
        QStringLiteral("Operação não permitida! Usuário: \"%1\", não tem permissão na instrução de cobrança: "
                       "\"%2\".  Por favor, verifique")
            .arg(UsuarioBanco(), Descricao));
    ui::Abort();
}

// Validates the instruction code and decides whether the species field applies. An empty code is
// accepted and shows "< Nenhum >"; an unknown one or one without permission stops here, with the
// label already reset by the first line.
void TF_Instrucao_Titulo::Edit_InstrucaoExit(QObject*)
{
    Lb_Instrucao->setText(kNenhum);
    const QString codigo = Edit_Instrucao->text().trimmed();
    if (codigo.isEmpty())
        return;
    db::Params p;
    p.add(QStringLiteral("codigo"), db::DataType::String).setAsString(codigo);
    // The code column is compared as text, so typing something like "abc" finds no row and gets
    // the invalid-code message instead of a conversion error from the database.
    const db::Result r = sessao().exec(
        QStringLiteral("SELECT /*PRG# 4075*/ CAMPO_MODIFICACAO, DESCRICAO,"
                       " korva_fin.pkg_instrucao_cobranca__permissao_usuario(CODIGO_INSTRUCAO_COBRANCA)"
                       "  FROM KORVA_FIN.INSTRUCAO_COBRANCA WHERE CODIGO_INSTRUCAO_COBRANCA::text = :codigo"),
        p);
    if (!r.rows()) {
        ui::Dialogs::instance().error(QStringLiteral("Instrução cobrança inválida !"));
        Edit_Instrucao->setFocus();
        ui::Abort();
    }
    if (r.text(0, 2).toDouble() == 0)
        recusaPermissao(r.text(0, 1));
    Lb_Instrucao->setText(r.text(0, 1));
    // "I" in CAMPO_MODIFICACAO marks an instruction that changes the collection species. Enabling
    // Edit_Especie is more than display: b_adicionaClick and preencheLinha read its enabled state
    // to tell a species change from other instructions.
    if (r.text(0, 0) == QLatin1String("I")) {
        Edit_Especie->setEnabled(true);
        b_especie->setEnabled(true);
        Edit_Especie->setFocus();
        return;
    }
    // For other instructions the species, local company and account are cleared and the panel
    // hidden. Values left from an earlier species change would otherwise remain on the screen and
    // in contaCorrenteSelecionada.
    Edit_Especie->setEnabled(false);
    b_especie->setEnabled(false);
    for (ui::Edit* e : {EdtEmpresaLocal, EdtContaCorrente, Edit_Especie})
        e->clear();
    for (QLabel* l : {Lb_EmpresaLocal, Lb_ContaCorrente, Lb_Banco, Lb_Agencia})
        l->clear();
    Lb_Especie->clear();
    contaCorrenteSelecionada->limpaDados();
    Panel_Conta->hide();
    if (ComboBox1->isEnabled())
        ComboBox1->setFocus();
}

// Offers only instructions the user may use and, if the company's parameters set a limit, only
// codes up to it. A limit of 50 adds "codigo_instrucao_cobranca <= 50"; a null limit or no
// parameter row adds nothing.
void TF_Instrucao_Titulo::b_instrucaoClick(QObject*)
{
    QString sql = QStringLiteral(
        "SELECT /*PRG# 4075*/ UPPER(DESCRICAO) \"Descrição\", CODIGO_INSTRUCAO_COBRANCA \"Código\""
        "  FROM KORVA_FIN.Instrucao_Cobranca"
        " WHERE korva_fin.pkg_instrucao_cobranca__permissao_usuario(codigo_instrucao_cobranca) = 1");
    // The company's cap is a number read from the database, 0 included.
    if (Q_Parametros->active() && !Q_Parametros->isEmpty() &&
        !Q_Parametros->fieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).isNull())
        sql += QStringLiteral(" AND codigo_instrucao_cobranca <= ") +
               numeroTexto(Q_Parametros->fieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).asFloat());
    // The 2 names the result column, counted from 1: the code. The other search calls follow the
    // same pattern, with 1 for a species or company code and 7 for the account key, so reordering
    // a SELECT list means changing this number.
    const QVariant escolhido = pesquisa2().Open(sql, 2, 1, 1, pgWordSearch);
    if (escolhido.isNull())
        return;
    Edit_Instrucao->setText(numeroTexto(escolhido.toDouble()));
    Edit_InstrucaoExit(Edit_Instrucao);
}

// Requires a species and shows the account panel only for type "CO". The panel's visibility then
// has effects elsewhere: it activates the local company filter, makes b_adicionaClick demand a
// valid account and makes preencheLinha store that account.
void TF_Instrucao_Titulo::Edit_EspecieExit(QObject*)
{
    const QString id = Edit_Especie->text().trimmed();
    if (id.isEmpty()) {
        ui::Dialogs::instance().warning(QStringLiteral("É necessário selecionar uma Espécie Cobrança!"));
        ui::Abort();
    }
    db::Params p;
    p.add(QStringLiteral("id"), db::DataType::String).setAsString(id);
    const db::Result r = sessao().exec(QStringLiteral("SELECT /*PRG# 4075*/ DESCRICAO, TIPO FROM KORVA_FIN.ESPECIE_COBRANCA"
                                                      " WHERE ID_ESPECIE_COBRANCA::text = :id"),
                                       p);
    // Hidden first, so that an unknown species or one of another type does not keep the panel of
    // the previous choice.
    Panel_Conta->hide();
    if (r.rows()) {
        Lb_Especie->setText(r.text(0, 0));
        if (r.text(0, 1) == QLatin1String("CO"))
            Panel_Conta->show();
    }
    Lb_Especie->setText(r.rows() ? r.text(0, 0) : QString());
    if (devolucao)
        propoeInstrucaoDevolucao();
}

void TF_Instrucao_Titulo::b_especieClick(QObject*)
{
    const QVariant escolhido =
        pesquisa2().Open(QStringLiteral("SELECT /*PRG# 4075*/ ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\""
                                        "  FROM KORVA_FIN.ESPECIE_COBRANCA"),
                         1, 2, 1, pgWordSearch);
    if (escolhido.isNull())
        return;
    Edit_Especie->setText(numeroTexto(escolhido.toDouble()));
    Edit_EspecieExit(Edit_Especie);
}

// Serves both the search button and the field exit; Pesquisa tells them apart. An empty field ends
// quietly, while a valid company also repeats the title search, which now binds it as a filter.
void TF_Instrucao_Titulo::PesquisaEmpresaLocal(bool Pesquisa)
{
    const QString lista = QStringLiteral("SELECT /*PRG# 4075*/ CODIGO_EMPRESA \"Código\", RAZAO_SOCIAL \"Razão Social\""
                                         "  FROM KORVA_FIS.empresa ORDER BY 1");
    if (Pesquisa && b_pesquisaEmpresaLocal->isEnabled()) {
        const QVariant escolhido = pesquisa2().Open(lista, 1, 2, 1, pgWordSearch);
        if (!escolhido.isNull())
            EdtEmpresaLocal->setText(numeroTexto(escolhido.toDouble()));
    }
    const QString codigo = EdtEmpresaLocal->text().trimmed();
    if (codigo.isEmpty())
        return;
    bool numero = false;
    const double valor = codigo.toDouble(&numero);
    db::Params p;
    // Text that is not a number is looked up as -1, so it takes the same not-registered path as an
    // unknown code.
    p.add(QStringLiteral("codigo")).setAsFloat(numero ? valor : -1);
    const db::Result r = sessao().exec(
        QStringLiteral("SELECT /*PRG# 4075*/ RAZAO_SOCIAL FROM KORVA_FIS.empresa WHERE CODIGO_EMPRESA = :codigo"), p);
    if (!r.rows()) {
        ui::Dialogs::instance().message(QStringLiteral("Empresa Local não cadastrada!"), ui::MsgType::Warning, ui::Ok,
                                        kAtencao);
        Lb_EmpresaLocal->clear();
        EdtEmpresaLocal->setFocus();
        ui::Abort();
    }
    Lb_EmpresaLocal->setText(r.text(0, 0));
    B_PesquisaClick(B_Pesquisa);
}

void TF_Instrucao_Titulo::EdtEmpresaLocalExit(QObject*) { PesquisaEmpresaLocal(false); }

void TF_Instrucao_Titulo::b_pesquisaEmpresaLocalClick(QObject*) { PesquisaEmpresaLocal(true); }

void TF_Instrucao_Titulo::EdtContaCorrenteExit(QObject*) { ValidaContaCorrente(false); }

void TF_Instrucao_Titulo::b_pesquisaContaCorrenteClick(QObject*) { ValidaContaCorrente(true); }

// Checks that the account fits the species' bank and the local company, loads it into
// contaCorrenteSelecionada and fills the labels. Problems are reported by message and false rather
// than ui::Abort, so b_adicionaClick can stop on the result.
bool TF_Instrucao_Titulo::ValidaContaCorrente(bool Pesquisa)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    const auto aviso = [&](const QString& texto) { d.message(texto, ui::MsgType::Warning, ui::Ok, kAtencao); };
    const QString especie = Edit_Especie->text().trimmed();
    if (especie.isEmpty()) {
        aviso(QStringLiteral("Informe a Epécie de Cobrança!"));
        Edit_Especie->setFocus();
        return false;
    }
    db::Params pe;
    pe.add(QStringLiteral("id"), db::DataType::String).setAsString(especie);
    const db::Result e = sessao().exec(
        QStringLiteral("SELECT /*PRG# 4075*/ CODIGO_BANCO FROM KORVA_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA::text = :id"),
        pe);
    if (!e.rows()) {
        aviso(QStringLiteral("Espécie de Cobrança não cadastrada!"));
        return false;
    }
    // The species must name a bank, since the list of accounts below is limited to that bank.
    if (e.isNull(0, 0)) {
        aviso(QStringLiteral("Banco não informado na Epécie de Cobrança!"));
        return false;
    }
    if (EdtEmpresaLocal->text().trimmed().isEmpty()) {
        d.message(QStringLiteral("Informe a Empresa Local!"), ui::MsgType::Information, ui::Ok, kAtencao);
        return false;
    }
    // Accounts are accepted from the local company itself or from a company that has it registered
    // as a branch in FILIAL. The same text serves the dialog and the validation query, so what can
    // be picked and what can be typed follow one rule.
    const QString lista = QStringLiteral(
        "SELECT /*PRG# 4075*/ CC.NUMERO_CONTA \"Número\", CC.NOME \"Descrição\", B.CODIGO_BANCO \"Banco\","
        " B.NOME \"Nome Banco\", A.CODIGO_AGENCIA \"Agência\", A.NOME \"Nome Agência\","
        " CC.SEQUENCIAL_CONTA_CORRENTE \"Chave\""
        "  FROM KORVA_FIN.CONTA_CORRENTE CC"
        "  JOIN KORVA_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"
        "  JOIN KORVA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO"
        " WHERE A.CODIGO_BANCO = :banco"
        "   AND (CC.CODIGO_EMPRESA = :empresa_local OR CC.CODIGO_EMPRESA IN"
        "        (SELECT F.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :empresa_local))");
    const QString ordem = QStringLiteral(" ORDER BY B.CODIGO_BANCO, CC.NUMERO_CONTA");
    const double banco = e.text(0, 0).toDouble();
    const double local = EdtEmpresaLocal->text().trimmed().toDouble();
    // The search dialog takes a finished text: its two numbers come from the
    // database and the edit's number, never from typed SQL.
    const auto pesquisaLista = [&]() -> double {
        // Works on a copy because replace changes the string in place, and lista is still needed
        // with its parameters for the query below. With bank 1 and company 3, the text ends up
        // containing "A.CODIGO_BANCO = 1" and 3 in both company conditions.
        const QString sql = QString(lista)
                                .replace(QStringLiteral(":banco"), numeroTexto(banco))
                                .replace(QStringLiteral(":empresa_local"), numeroTexto(local)) +
                            ordem;
        const QVariant v = pesquisa2().Open(sql, 7, 1, 1, pgWordSearch);
        return v.isNull() ? 0 : v.toDouble();
    };
    double chave = 0;
    if (Pesquisa && b_pesquisaContaCorrente->isEnabled())
        chave = pesquisaLista();
    // The typed number is required only when the check comes from leaving the field or from
    // adding; the search button may be pressed with the field still empty.
    const QString numero = EdtContaCorrente->text().trimmed();
    if (!Pesquisa && numero.isEmpty()) {
        aviso(QStringLiteral("Conta Corrente não Informada!") + u'\n' +
              QStringLiteral("Preenchimento obrigatório para Instruções de alteração de Espécie de Cobrança."));
        EdtContaCorrente->setFocus();
        return false;
    }
    db::Params p;
    p.add(QStringLiteral("banco")).setAsFloat(banco);
    p.add(QStringLiteral("empresa_local")).setAsFloat(local);
    p.add(QStringLiteral("numero"), db::DataType::String).setAsString(Pesquisa ? QString() : numero);
    // The key from the dialog narrows the query to that one account. When no key was chosen it is
    // 0, which lifts this condition.
    p.add(QStringLiteral("chave")).setAsFloat(chave);
    const db::Result r = sessao().exec(
        QStringLiteral("SELECT \"Chave\" FROM (") + lista + QStringLiteral(") X WHERE (:numero::varchar = ''"
                                                                           " OR \"Número\"::text = :numero::varchar)"
                                                                           " AND (:chave::numeric = 0 OR \"Chave\" = :chave::numeric)"),
        p);
    if (r.rows() == 0) {
        for (QLabel* l : {Lb_ContaCorrente, Lb_Banco, Lb_Agencia})
            l->clear();
        aviso(QStringLiteral("Conta Corrente não cadastrada ou não pertence ao banco da Espécie de Cobrança!"));
        EdtContaCorrente->setFocus();
        return false;
    }
    // One match is taken directly; with two or more, for example the same number in two branches,
    // the user picks from the dialog. Cancelling yields key 0, which fails the test after
    // carregaDados, and the method returns false.
    chave = r.rows() == 1 ? r.text(0, 0).toDouble() : pesquisaLista();
    contaCorrenteSelecionada->carregaDados(chave);
    if (contaCorrenteSelecionada->getSequencialContaCorrente() > 0) {
        const TContaCorrente& c = *contaCorrenteSelecionada;
        Lb_ContaCorrente->setText(c.descricaoConta);
        Lb_Banco->setText(numeroTexto(c.codigoBanco) + QStringLiteral(" - ") + c.nomeBanco);
        Lb_Agencia->setText(c.codigoAgencia + QStringLiteral(" - ") + c.nomeAgencia);
        EdtContaCorrente->setText(numeroTexto(c.numeroConta));
        return true;
    }
    return false;
}

// ---- Adding and removing ----

TF_Instrucao_Titulo::TipoInstrucao TF_Instrucao_Titulo::leTipoInstrucao()
{
    // Reads the instruction type again at the moment of adding and repeats the existence and
    // permission checks, so adding does not depend on the exit handler having run for the code now
    // in the field.
    db::Params p;
    p.add(QStringLiteral("codigo"), db::DataType::String).setAsString(Edit_Instrucao->text().trimmed());
    const db::Result r = sessao().exec(
        QStringLiteral("SELECT /*PRG# 4075*/ GERA_REMESSA, DESCRICAO, TIPO_COMPLEMENTO, COMPLEMENTO,"
                       " korva_fin.pkg_instrucao_cobranca__permissao_usuario(CODIGO_INSTRUCAO_COBRANCA)"
                       "  FROM KORVA_FIN.INSTRUCAO_COBRANCA WHERE CODIGO_INSTRUCAO_COBRANCA::text = :codigo"),
        p);
    if (!r.rows()) {
        ui::Dialogs::instance().error(QStringLiteral("Instrução cobrança inválida !"));
        Edit_Instrucao->setFocus();
        ui::Abort();
    }
    if (r.text(0, 4).toDouble() == 0)
        recusaPermissao(r.text(0, 1));
    TipoInstrucao t;
    t.geraRemessa = r.text(0, 0).toDouble();
    t.descricao = r.text(0, 1);
    t.tipoComplemento = r.text(0, 2);
    t.complemento = r.text(0, 3).toDouble() == 1;
    return t;
}

// A new row with the complement rules of the instruction type.
void TF_Instrucao_Titulo::regraComplemento(const TipoInstrucao& Tipo)
{
    // append leaves the queue on an unposted row, so every caller must end with post or cancel.
    // The mask is reset right after because the one dialog serves all types, and a date mask from
    // the previous instruction would persist.
    Q_Instrucao->append();
    TF_Instrucao_Titulo_Detalhe& dialogo = *F_Instrucao_Titulo_Detalhe;
    dialogo.setMascaraComplemento({});
    db::Field& complemento = Q_Instrucao->fieldByName(QStringLiteral("COMPLEMENTO"));
    if (Tipo.complemento) {
        titulo_receber::ativa(dialogo.DBEdit1, true);
        dialogo.DBEdit1->setReadOnly(false);
        // With a complement required, "D" asks for a date through the mask and "V" gets a fixed
        // "." that cannot be edited; any other type is typed freely. A type without complement
        // also stores "." and has its edit disabled.
        if (Tipo.tipoComplemento == QLatin1String("D")) {
            dialogo.setMascaraComplemento(QStringLiteral("99/99/0000"));
        } else if (Tipo.tipoComplemento == QLatin1String("V")) {
            complemento.setAsString(QStringLiteral("."));
            dialogo.DBEdit1->setReadOnly(true);
        }
    } else {
        complemento.setAsString(QStringLiteral("."));
        titulo_receber::ativa(dialogo.DBEdit1, false);
    }
    // In returns mode the complement is computed by ComplementoDevolucao and replaces whatever the
    // type rules placed in the field.
    if (devolucao)
        complemento.setAsString(ComplementoDevolucao());
}

// The current new row takes the title list's current row.
void TF_Instrucao_Titulo::preencheLinha(const QDateTime& Data, const QVariant& Complemento, const QVariant& Observacao)
{
    // Copies the title and the screen's choices into the row that regraComplemento appended. The
    // title values are copied because the title leaves the upper list once queued, while the lower
    // grid and the running total still need them.
    db::Dataset& i = *Q_Instrucao;
    db::Dataset& t = *Q_Titulo;
    const auto campo = [&i](const char* c) -> db::Field& { return i.fieldByName(QString::fromLatin1(c)); };
    const auto titulo = [&t](const char* c) { return t.fieldByName(QString::fromLatin1(c)).value(); };
    campo("SEQUENCIAL_TITULO_RECEBER").setValue(titulo("Chave"));
    campo("CODIGO_INSTRUCAO_COBRANCA").setAsFloat(Edit_Instrucao->text().trimmed().toDouble());
    campo("DATA").setAsDateTime(Data);
    campo("DESCRICAO_INSTRUCAO").setAsString(Lb_Instrucao->text());
    // Species and account are cleared explicitly when they do not apply. gravaInstrucoes takes a
    // null species as a sign that no species change is involved and skips the fine and interest
    // step.
    if (Edit_Especie->isEnabled())
        campo("ID_ESPECIE_COBRANCA").setAsFloat(Edit_Especie->text().trimmed().toDouble());
    else
        campo("ID_ESPECIE_COBRANCA").clear();
    campo("NUMERO_TITULO").setValue(titulo("Numero"));
    campo("NUMERO_TITULO_BANCO").setValue(titulo("NUMERO_TITULO_BANCO"));
    campo("DATA_VENCIMENTO").setValue(titulo("Vencimento"));
    campo("VALOR").setValue(titulo("Valor"));
    campo("FAVORECIDO").setValue(titulo("Favorecido"));
    if (Panel_Conta->isVisibleTo(this))
        campo("SEQUENCIAL_CONTA_CORRENTE").setAsFloat(contaCorrenteSelecionada->getSequencialContaCorrente());
    else
        campo("SEQUENCIAL_CONTA_CORRENTE").clear();
    // An invalid QVariant means leave the field alone. The single-title path passes {} for both
    // values, so the complement set by regraComplemento survives until the dialog opens.
    if (Complemento.isValid())
        campo("COMPLEMENTO").setValue(Complemento);
    if (Observacao.isValid())
        campo("OBSERVACAO").setValue(Observacao);
}

// The dialog was built on DS_Instrucao, so it works on the queue's current, still unposted row;
// the caller decides between post and cancel from the result.
bool TF_Instrucao_Titulo::dialogoDetalhe()
{
    return ui::Dialogs::instance().showModal(F_Instrucao_Titulo_Detalhe) == QDialog::Accepted;
}

// Shows the running total and ties the remove and confirm buttons to the queue having rows.
// valor_total itself is kept by the add and remove handlers and is not summed again here.
void TF_Instrucao_Titulo::totais()
{
    Lb_Total->setText(QString::number(valor_total, 'f', 2));
    const bool linhas = Q_Instrucao->active() && !Q_Instrucao->isEmpty();
    b_remove->setEnabled(linhas);
    b_confirmar->setEnabled(linhas);
}

// Queues the current title or all the selected ones. The account is checked first if its panel is
// shown, then the instruction type, and only then is a row appended, so a failed check leaves no
// half-filled row behind.
void TF_Instrucao_Titulo::b_adicionaClick(QObject*)
{
    if (Panel_Conta->isVisibleTo(this) && !ValidaContaCorrente(false))
        return;
    const TipoInstrucao tipo = leTipoInstrucao();
    if (!Q_Titulo->active() || Q_Titulo->isEmpty())
        return;
    const bool trocaEspecie = Edit_Especie->isEnabled();
    const QDateTime hoje(QDate::currentDate(), QTime());
    // The reference is taken once and read after each post, when the row just stored is still the
    // current one.
    db::Field& valor = Q_Instrucao->fieldByName(QStringLiteral("VALOR"));
    // With no selection or a single one, the list's current row is used and the dialog opens with
    // that title's data already filled in.
    if (DBGrid1->selectedCount() <= 1) {
        regraComplemento(tipo);
        // A species change needs no dialog: the new species code is stored as the complement and
        // "." as the observation.
        if (trocaEspecie) {
            preencheLinha(hoje, Edit_Especie->text(), QStringLiteral("."));
            Q_Instrucao->post();
        } else {
            preencheLinha(hoje, {}, {});
            if (!dialogoDetalhe()) {
                Q_Instrucao->cancel();
                totais();
                return;
            }
            Q_Instrucao->post();
        }
        valor_total += valor.asFloat();
    } else {
        // For several titles the first appended row serves as a draft: the dialog collects date,
        // complement and observation once, and the loop applies them to each title. Cancelling the
        // dialog discards the draft and queues nothing.
        regraComplemento(tipo);
        Q_Instrucao->fieldByName(QStringLiteral("DATA")).setAsDateTime(hoje);
        QDateTime data = hoje;
        QVariant complemento = Edit_Especie->text(), observacao = QStringLiteral(".");
        if (!trocaEspecie) {
            if (!dialogoDetalhe()) {
                Q_Instrucao->cancel();
                totais();
                return;
            }
            data = Q_Instrucao->fieldByName(QStringLiteral("DATA")).asDateTime();
            complemento = Q_Instrucao->fieldByName(QStringLiteral("COMPLEMENTO")).value();
            observacao = F_Instrucao_Titulo_Detalhe->DBMemo1->text();
        }
        // The selected keys are copied before the cursor starts moving through the list.
        const QVariantList escolhidos = DBGrid1->selectedKeys();
        Q_Titulo->disableControls();
        try {
            for (Q_Titulo->first(); !Q_Titulo->eof(); Q_Titulo->next()) {
                if (!escolhidos.contains(Q_Titulo->fieldByName(QStringLiteral("Chave")).value()))
                    continue;
                preencheLinha(data, complemento, observacao);
                Q_Instrucao->post();
                valor_total += valor.asFloat();
                // Appends the row for the next title, so one is always left over when the loop
                // ends and the cancel below drops it. With three titles selected, four rows are
                // appended, three posted and one cancelled.
                regraComplemento(tipo);
            }
            Q_Instrucao->cancel();
        } catch (...) {
            Q_Titulo->enableControls();
            throw;
        }
        Q_Titulo->enableControls();
    }
    // Runs after the posts, so the new rows are part of the exclusion and the titles just queued
    // disappear from the upper grid.
    Montar_SQL_Titulo();
    totais();
}

// The value is subtracted before the row is deleted, because afterwards the current row is a
// different one or none. Rebuilding the list lets the title appear again if it still matches the
// last search.
void TF_Instrucao_Titulo::b_removeClick(QObject*)
{
    if (Q_Instrucao->active() && !Q_Instrucao->isEmpty()) {
        valor_total -= Q_Instrucao->fieldByName(QStringLiteral("VALOR")).asFloat();
        Q_Instrucao->remove();
        Montar_SQL_Titulo();
    }
    totais();
}

// ---- Confirming ----

void TF_Instrucao_Titulo::gravaInstrucoes()
{
    // Writes each queued row with a new key from the sequence. It opens no transaction of its own:
    // b_confirmarClick supplies one in normal mode, which keeps the instruction and the species
    // step that follows it together.
    db::Session& s = sessao();
    db::Dataset& i = *Q_Instrucao;
    const auto campo = [&i](const char* c) -> db::Field& { return i.fieldByName(QString::fromLatin1(c)); };
    for (i.first(); !i.eof(); i.next()) {
        const double chave = ProximoSequencial(QStringLiteral("KORVA_FIN.sq_instrucao_titulo"));
        db::Params p;
        p.add(QStringLiteral("sequencial_instrucao_receber")).setAsFloat(chave);
        p.add(QStringLiteral("codigo_instrucao_cobranca")).setValue(campo("CODIGO_INSTRUCAO_COBRANCA").value());
        p.add(QStringLiteral("sequencial_titulo_receber")).setValue(campo("SEQUENCIAL_TITULO_RECEBER").value());
        // Only the date part is sent, whatever time the row's field may hold.
        p.add(QStringLiteral("data"), db::DataType::DateTime)
            .setAsDateTime(QDateTime(campo("DATA").asDateTime().date(), QTime()));
        p.add(QStringLiteral("complemento"), db::DataType::String).setValue(campo("COMPLEMENTO").value());
        p.add(QStringLiteral("observacao"), db::DataType::String).setValue(campo("OBSERVACAO").value());
        const double conta = campo("SEQUENCIAL_CONTA_CORRENTE").asFloat();
        // Account 0 means none was chosen and goes in as NULL rather than as a key that refers to
        // no account.
        p.add(QStringLiteral("seq_conta_corrente")).setValue(conta != 0 ? QVariant(conta) : QVariant());
        s.exec(QStringLiteral("INSERT /*PRG# 4075*/ INTO KORVA_FIN.Instrucao_Titulo (sequencial_instrucao_receber,"
                              " codigo_instrucao_cobranca, sequencial_titulo_receber, data, usuario, complemento,"
                              " observacao, seq_conta_corrente) VALUES (:sequencial_instrucao_receber,"
                              " :codigo_instrucao_cobranca, :sequencial_titulo_receber, :data::date, korva.uid(),"
                              " :complemento, :observacao, :seq_conta_corrente)"),
               p);
        // In returns mode the new instruction is linked to the return, and the title's key goes
        // into set 5 so that b_confirmarClick can leave it out of the list. The continue means the
        // fine and interest step does not run in this mode.
        if (devolucao) {
            db::Params d;
            d.add(QStringLiteral("id_devolucao_pedido")).setAsFloat(contextoDevolucao.idDevolucaoPedido);
            d.add(QStringLiteral("sequencial_instrucao_receber")).setAsFloat(chave);
            s.exec(QStringLiteral("SELECT korva_ven.pkg_devolucao_pedido__relaciona_instrucao(:id_devolucao_pedido,"
                                  " :sequencial_instrucao_receber)"),
                   d);
            InsereClausulaIn(5, campo("SEQUENCIAL_TITULO_RECEBER").value());
            continue;
        }
        if (campo("ID_ESPECIE_COBRANCA").isNull())
            continue;
        // A species change gives a manual title of another bank the species' fine and daily interest: written by
        // the database from the instruction just recorded, for users who may not change a title's header.
        db::Params pe;
        // The function receives the key of the instruction inserted above, so that INSERT has to
        // come first and in the same transaction to be visible to it.
        pe.add(QStringLiteral("instrucao")).setAsFloat(chave);
        pe.add(QStringLiteral("especie")).setValue(campo("ID_ESPECIE_COBRANCA").value());
        s.exec(QStringLiteral("SELECT /*PRG# 4075*/ korva_fin.pkg_instrucao_titulo__mora_multa_especie("
                              "CAST(:instrucao AS numeric), CAST(:especie AS numeric))"),
               pe);
    }
}

// Empties the queue and the choices after a confirmation. In returns mode the instruction code is
// kept for the next title, while its label is cleared with the others.
void TF_Instrucao_Titulo::Atualiza_Dados()
{
    Q_Instrucao->close();
    Q_Instrucao->open();
    Q_Instrucao->emptyTable();
    if (!devolucao)
        Edit_Instrucao->clear();
    for (ui::Edit* e : {Edit_Especie, EdtEmpresaLocal, EdtContaCorrente})
        e->clear();
    for (QLabel* l : {Lb_Instrucao, Lb_Especie, Lb_EmpresaLocal, Lb_ContaCorrente, Lb_Banco, Lb_Agencia})
        l->clear();
    contaCorrenteSelecionada->limpaDados();
    Panel_Conta->hide();
    valor_total = 0;
    Lb_Total->setText(QStringLiteral("0.00"));
    b_confirmar->setEnabled(false);
    b_remove->setEnabled(false);
}

// Writes the queue, then clears the screen. An exception leaving the write step skips
// Atualiza_Dados, so the queued rows remain on the screen and can be confirmed again.
void TF_Instrucao_Titulo::b_confirmarClick(QObject*)
{
    if (!Q_Instrucao->active() || Q_Instrucao->isEmpty())
        return;
    // Returns mode works inside the returns process's transaction.
    if (devolucao)
        gravaInstrucoes();
    else
        sessao().transact([this] { gravaInstrucoes(); });
    Atualiza_Dados();
    if (devolucao) {
        // The text is added as a further AND, so m_sql_devolucao has to end inside its WHERE
        // clause and use the alias T for the titles. Set 5 was filled by gravaInstrucoes just
        // before, so the reopened list no longer offers the titles confirmed.
        m_sql_devolucao += QStringLiteral(
            "\nAND T.SEQUENCIAL_TITULO_RECEBER NOT IN(SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 5)");
        abreTitulo(sqlDevolucaoOrdenada());
    } else {
        Edit_Instrucao->setFocus();
    }
    ui::Dialogs::instance().information(QStringLiteral("Operação confirmada !"));
}

} // namespace korva
