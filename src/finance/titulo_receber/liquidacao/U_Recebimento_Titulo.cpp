/*
 * Runs the settlement screen: the user lists open titles by a criterion, chooses a settlement type
 * and settles one or several of them. The searches end in abreTitulos, which fills
 * Q_Titulo_Aberto; Edit3Exit validates the type and sets v_tipo_baixa, on which the rest depends.
 * B_BaixarClick empties work_recebimento, checks the run and opens Q_Parametros, then goes to
 * baixaDireta or baixaPorFormulario. Both build rows with criaLinhaTrabalho and show them through
 * Q_Recebimento_Titulo. Handlers stop a refused action by throwing ui::SilentAbort after the
 * message, so code after such a call runs only on success.
 */
#include "finance/titulo_receber/liquidacao/U_Recebimento_Titulo.h"

#include "core/U_KORVA.h"
#include "core/U_KORVA_Tela.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Estilo.h"
#include "finance/titulo_receber/liquidacao/ApoioRecebimento.h"
#include "finance/titulo_receber/liquidacao/RecebimentoBanco.h"
#include "finance/titulo_receber/liquidacao/TravaTitulos.h"
#include "finance/titulo_receber/liquidacao/U_Recebimento_Titulo_Banco.h"
#include "finance/titulo_receber/liquidacao/U_Recebimento_Titulo_Cheque.h"
#include "finance/titulo_receber/liquidacao/U_Recebimento_Titulo_Conversao.h"
#include "finance/titulo_receber/liquidacao/U_Recebimento_Titulo_Liquidados.h"
#include "framework/C_EntryGrid2.h"
#include "ui/Abort.h"
#include "ui/ComboBox.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QAction>
#include <utility>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>

#include <memory>

namespace korva {

// Points to the current screen; the destructor resets it only when it still points to the window
// being destroyed.
TF_Recebimento_Titulo* F_Recebimento_Titulo = nullptr;

namespace {

using titulo_receber::sessao;

const QString kInexistente = QStringLiteral("Título receber inexistente nesta empresa ou já liquidado !");
const QString kInexistenteNumero = QStringLiteral("Título receber inexistente nesta empresa ou já liquidado!");
const QString kInexistenteBanco = QStringLiteral("Título receber inexistente nesta empresa!");
const QString kTipoInvalido = QStringLiteral("Tipo de baixa inválida !");
const QString kSoTipos = QStringLiteral("Só serão permitidas os tipos de baixa 'Cheque Pré-Datado', 'Banco', "
                                        "'Cancelamento', 'Desconto Folha', 'Conversão' e 'A Vista'.");
const QString kEspecie =
    QStringLiteral("O tipo de baixa selecionado não é permitido para a espécie de cobrança do(s) título(s): ");
const QString kParametros = QStringLiteral("Atenção! É preciso configurar a tabela de parâmetros financeiros!");
const QString kDatas = QStringLiteral("Data Inicial não pode ser maior que Data Final !");
const QString kMascara = QStringLiteral("##,###,##0.00");

// The order must match the enum below: the combo box is filled from this array and its index is
// compared with the Criterio values.
const char* const kCriterios[] = {"Chave", "Número Título", "Código Barras", "Cliente", "Representante", "Período"};
enum Criterio { Chave, NumeroTitulo, CodigoBarras, Cliente, Representante, Periodo };

// The list's VALOR_ABERTO is computed afresh from the title, while the value saved at listing time
// stays in the work table's own column for the lock's comparison. The left joins keep a row whose
// accounts are not set. The text ends within its WHERE clause, so a filter is added with a leading
// AND.
const QString kSqlTrabalho = QStringLiteral(
    "SELECT /*PRG# 4610*/ W.SEQUENCIAL_MOVIMENTO_BANCARIO, W.SEQUENCIAL_CHEQUE_PRE, W.SEQUENCIAL_TITULO_RECEBER,\n"
    "       W.CONTA_ACRESCIMO1, W.CODIGO_TIPO_BAIXA, W.VALOR_BRUTO, W.VALOR_LIQUIDO, W.ACRESCIMO1, W.ACRESCIMO2,\n"
    "       W.DESCONTO1, W.DESCONTO2, W.DATA, W.CONTA_ACRESCIMO2, W.CONTA_DESCONTO1, W.CONTA_DESCONTO2, W.OBSERVACAO,\n"
    "       T.CODIGO_CLIENTE, T.CODIGO_EMPENHO, T.CODIGO_EMPRESA, T.CODIGO_INDICE, T.NUMERO_TITULO,\n"
    "       T.DATA_VENCIMENTO, T.DATA_DESCONTO, T.DESCONTO, T.VALOR, T.CODIGO_REPRESENTANTE, T.ID_ESPECIE_COBRANCA,\n"
    "       E.CODIGO_ESPECIE, CA1.CONTA CONTA_CA1, CA2.CONTA CONTA_CA2, CD1.CONTA CONTA_CD1, CD2.CONTA CONTA_CD2,\n"
    "       korva_fin.pkg_titulo_receber__valor_aberto(T.SEQUENCIAL_TITULO_RECEBER, '9999-12-31'::timestamp)"
    " VALOR_ABERTO,\n"
    "       NVL(W.ACRESCIMO1 + W.ACRESCIMO2, 0) ACRESCIMOS, NVL(W.DESCONTO1 + W.DESCONTO2, 0) DESCONTOS\n"
    "  FROM WORK_RECEBIMENTO W\n"
    "  JOIN KORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = W.SEQUENCIAL_TITULO_RECEBER\n"
    "  LEFT JOIN KORVA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
    "  LEFT JOIN KORVA_FIS.CONTA_CONTABIL CA1 ON CA1.CODIGO_CONTA_CONTABIL = W.CONTA_ACRESCIMO1\n"
    "  LEFT JOIN KORVA_FIS.CONTA_CONTABIL CA2 ON CA2.CODIGO_CONTA_CONTABIL = W.CONTA_ACRESCIMO2\n"
    "  LEFT JOIN KORVA_FIS.CONTA_CONTABIL CD1 ON CD1.CODIGO_CONTA_CONTABIL = W.CONTA_DESCONTO1\n"
    "  LEFT JOIN KORVA_FIS.CONTA_CONTABIL CD2 ON CD2.CODIGO_CONTA_CONTABIL = W.CONTA_DESCONTO2\n"
    " WHERE W.SEQUENCIAL_TITULO_RECEBER > 0 AND W.SEQUENCIAL_MOVIMENTO_BANCARIO > 0 AND W.SEQUENCIAL_CHEQUE_PRE > 0\n");

// The work row's key is its three sequence columns, as they were.
const QString kOnde = QStringLiteral(
    " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO"
    "   AND SEQUENCIAL_CHEQUE_PRE = :OLD_SEQUENCIAL_CHEQUE_PRE"
    "   AND SEQUENCIAL_TITULO_RECEBER = :OLD_SEQUENCIAL_TITULO_RECEBER");
// Does not touch the work table's valor_aberto, so editing a row in a dialog can't refresh the
// value TravaTitulosLiquidacao compares against. kOnde must be appended, as without it the
// statement would update every work row.
const QString kModifica = QStringLiteral(
    "UPDATE WORK_RECEBIMENTO SET SEQUENCIAL_MOVIMENTO_BANCARIO = :SEQUENCIAL_MOVIMENTO_BANCARIO,"
    " SEQUENCIAL_CHEQUE_PRE = :SEQUENCIAL_CHEQUE_PRE, SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER,"
    " CONTA_ACRESCIMO1 = :CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA = :CODIGO_TIPO_BAIXA, VALOR_BRUTO = :VALOR_BRUTO,"
    " VALOR_LIQUIDO = :VALOR_LIQUIDO, ACRESCIMO1 = :ACRESCIMO1, ACRESCIMO2 = :ACRESCIMO2, DESCONTO1 = :DESCONTO1,"
    " DESCONTO2 = :DESCONTO2, DATA = date_trunc('day', :DATA::timestamp), CONTA_ACRESCIMO2 = :CONTA_ACRESCIMO2,"
    " CONTA_DESCONTO1 = :CONTA_DESCONTO1, CONTA_DESCONTO2 = :CONTA_DESCONTO2, OBSERVACAO = :OBSERVACAO");

// An account number is the company's or of a company of which it is a branch.
const QString kChaveConta = QStringLiteral(
    "(SELECT min(C.CODIGO_CONTA_CONTABIL) FROM KORVA_FIS.CONTA_CONTABIL C"
    "  WHERE C.CONTA = %1 AND (C.CODIGO_EMPRESA = :EMPRESA_CONTA"
    "     OR C.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM KORVA_FIS.FILIAL F"
    "                              WHERE F.CODIGO_EMPRESA_FILIAL = :EMPRESA_CONTA)))");

// Turns the keys into the inside of an IN list, such as 12,845. An empty list gives empty text,
// which is not valid between the parentheses, so callers pass at least one key.
QString chaves(const QList<double>& l)
{
    QStringList s;
    for (double v : l)
        s << QString::number(v, 'f', 0);
    return s.join(u',');
}

double numero(db::Query& q, const char* campo)
{
    return q.fieldByName(QString::fromLatin1(campo)).asFloat();
}

// Formats the fields that exist and passes over names the dataset lacks.
void mascara(db::Dataset& q, std::initializer_list<const char*> campos)
{
    for (const char* c : campos)
        if (db::Field* f = q.findField(QString::fromLatin1(c)))
            f->setDisplayFormat(kMascara);
}

} // namespace

// Creates the datasets first, then their data sources, then the widgets in montaTela, which need
// both. No dataset is opened here; FormShow and the searches do that.
TF_Recebimento_Titulo::TF_Recebimento_Titulo(QWidget* parent) : TF_Single_Form(parent)
{
    setObjectName(QStringLiteral("F_Recebimento_Titulo"));
    setWindowTitle(QStringLiteral("Liquidação de Títulos"));
    resize(1000, 620);
    Q_Local = new db::Query(this);
    Q_Local->setObjectName(QStringLiteral("Q_Local"));
    Q_Local->setSql(QStringLiteral(
        "SELECT /*PRG# 4610*/ CODIGO_EMPRESA, '(' || TO_CHAR(CODIGO_EMPRESA, 'FM09') || ') ' || RAZAO_SOCIAL NOME"
        "  FROM KORVA_FIS.EMPRESA WHERE korva.permissao_empresa(CODIGO_EMPRESA) = 1 ORDER BY 2"));
    Q_Empresa = new db::Query(this);
    Q_Empresa->setObjectName(QStringLiteral("Q_Empresa"));
    // Code 0 is the entry for all companies and works because the title list's condition accepts
    // any company when :EMPRESA is 0. ORDER BY 2 sorts the whole union by name, not just its
    // second half.
    Q_Empresa->setSql(QStringLiteral(
        "SELECT /*PRG# 4610*/ 0 CODIGO_EMPRESA, '(0) <Todas> ' NOME UNION ALL"
        " SELECT CODIGO_EMPRESA, '(' || TO_CHAR(CODIGO_EMPRESA, 'FM09') || ') ' || RAZAO_SOCIAL"
        "  FROM KORVA_FIS.EMPRESA WHERE korva.permissao_empresa(CODIGO_EMPRESA) = 1 ORDER BY 2"));
    Q_Titulo_Aberto = new db::Query(this);
    Q_Titulo_Aberto->setObjectName(QStringLiteral("Q_Titulo_Aberto"));
    Q_Titulo_Aberto->setSql(SqlTitulosAbertos());
    Q_Titulo_Aberto->afterOpen = [](db::Dataset& q) {
        mascara(q, {"VALOR", "VALOR_ABERTO", "VALOR_ATUALIZADO", "VALOR_MULTA", "VALOR_MORA"});
    };
    Q_Recebimento_Titulo = new db::Query(this);
    Q_Recebimento_Titulo->setObjectName(QStringLiteral("Q_Recebimento_Titulo"));
    Q_Recebimento_Titulo->setSql(kSqlTrabalho);
    // Edits made in the dialogs stay in the dataset until they are applied with the statements
    // reabreTrabalho assigns.
    Q_Recebimento_Titulo->setCachedUpdates(true);
    Q_Recebimento_Titulo->afterOpen = [](db::Dataset& q) {
        mascara(q, {"VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2", "VALOR",
                    "VALOR_ABERTO", "ACRESCIMOS", "DESCONTOS"});
        // A receipt, an addition or a discount is never negative: refused as
        // typed, so it never grows the title's open value.
        const std::pair<const char*, const char*> digitados[] = {
            {"VALOR_BRUTO", "Bruto"},           {"VALOR_LIQUIDO", "Líquido"},   {"ACRESCIMO1", "Acréscimo 1"},
            {"ACRESCIMO2", "Acréscimo 2"},      {"DESCONTO1", "Desconto 1"},    {"DESCONTO2", "Desconto 2"}};
        for (const auto& [campo, rotulo] : digitados)
            if (db::Field* f = q.findField(QString::fromLatin1(campo))) {
                f->setMinValue(0);
                f->setDisplayLabel(QString::fromUtf8(rotulo));
            }
    };
    // The user edits account numbers, but the table stores account keys; the translation happens
    // before each post.
    Q_Recebimento_Titulo->beforePost = [this](db::Dataset&) { contasParaChaves(*Q_Recebimento_Titulo); };
    Q_Parametros = new db::Query(this);
    Q_Parametros->setObjectName(QStringLiteral("Q_Parametros"));
    // P.* brings the keys of the default accounts, and the joins add their numbers, which
    // criaLinhaTrabalho uses. With left joins an unset account doesn't lose the row, so an empty
    // result means that the company has no parameter row at all.
    Q_Parametros->setSql(QStringLiteral(
        "SELECT /*PRG# 4610*/ P.*, CA1.CONTA CONTA_CA1, CA2.CONTA CONTA_CA2, CD1.CONTA CONTA_CD1, CD2.CONTA CONTA_CD2"
        "  FROM KORVA_FIN.PARAMETROS P"
        "  LEFT JOIN KORVA_FIS.CONTA_CONTABIL CA1 ON CA1.CODIGO_CONTA_CONTABIL = P.REC_ACRESCIMO1"
        "  LEFT JOIN KORVA_FIS.CONTA_CONTABIL CA2 ON CA2.CODIGO_CONTA_CONTABIL = P.REC_ACRESCIMO2"
        "  LEFT JOIN KORVA_FIS.CONTA_CONTABIL CD1 ON CD1.CODIGO_CONTA_CONTABIL = P.REC_DESCONTO1"
        "  LEFT JOIN KORVA_FIS.CONTA_CONTABIL CD2 ON CD2.CODIGO_CONTA_CONTABIL = P.REC_DESCONTO2"
        " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    Q_Movimento = new db::Query(this);
    Q_Movimento->setObjectName(QStringLiteral("Q_Movimento"));
    PreparaMovimento(*Q_Movimento);
    // A new movement belongs to the company of the current work row's title.
    Q_Movimento->afterInsert = [this](db::Dataset& m) {
        if (Q_Recebimento_Titulo->active() && !Q_Recebimento_Titulo->isEmpty())
            m.fieldByName(QStringLiteral("CODIGO_EMPRESA"))
                .setAsFloat(Q_Recebimento_Titulo->fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    };
    DS_Local = new ui::DataSource(Q_Local, this);
    DS_Empresa = new ui::DataSource(Q_Empresa, this);
    DS_Titulo_Aberto = new ui::DataSource(Q_Titulo_Aberto, this);
    DS_Recebimento_Titulo = new ui::DataSource(Q_Recebimento_Titulo, this);
    Q_Cheque_Pre = new db::Query(this);
    Q_Cheque_Pre->setObjectName(QStringLiteral("Q_Cheque_Pre"));
    PreparaChequePre(*this);
    DS_Cheque_Pre = new ui::DataSource(Q_Cheque_Pre, this);
    // The unfiltered texts are kept here. Filters are added to these and not to a dataset's
    // current text, so the filter of one search never piles up on the next.
    sql_anterior_cheque = Q_Cheque_Pre->sqlText();
    sql_anterior = kSqlTrabalho;
    sql_anterior_titulo = SqlTitulosAbertos();
    montaTela();
}

TF_Recebimento_Titulo::~TF_Recebimento_Titulo()
{
    // The base date's edit may lose the focus while the window is taken down.
    QObject::disconnect(DataBase, nullptr, this, nullptr);
    // Another instance may have taken over the global by now, and its pointer must survive this
    // destructor.
    if (F_Recebimento_Titulo == this)
        F_Recebimento_Titulo = nullptr;
}

// Builds the widgets first and connects their signals afterwards, so that filling them doesn't run
// handlers that use widgets not yet created.
void TF_Recebimento_Titulo::montaTela()
{
    auto* topo = new QGridLayout;
    // A label's "&" takes the user to the field it names.
    const auto rotulo = [&](const QString& t, int l, int c, QWidget* campo = nullptr) {
        auto* r = new QLabel(t, this);
        r->setBuddy(campo);
        topo->addWidget(r, l, c);
    };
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
    const auto data = [&](const char* nome) {
        auto* d = new QDateEdit(this);
        d->setObjectName(QString::fromLatin1(nome));
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setCalendarPopup(true);
        return d;
    };
    DBLookupComboBox1 = new ui::DBLookupComboBox(this);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setListSource(DS_Local);
    DBLookupComboBox1->setKeyField(QStringLiteral("CODIGO_EMPRESA"));
    DBLookupComboBox1->setListField(QStringLiteral("NOME"));
    DBLookupComboBox2 = new ui::DBLookupComboBox(this);
    DBLookupComboBox2->setObjectName(QStringLiteral("DBLookupComboBox2"));
    DBLookupComboBox2->setListSource(DS_Empresa);
    DBLookupComboBox2->setKeyField(QStringLiteral("CODIGO_EMPRESA"));
    DBLookupComboBox2->setListField(QStringLiteral("NOME"));
    rotulo(QStringLiteral("&Local"), 0, 0, DBLookupComboBox1);
    topo->addWidget(DBLookupComboBox1, 0, 1, 1, 3);
    rotulo(QStringLiteral("&Empresa"), 0, 4, DBLookupComboBox2);
    topo->addWidget(DBLookupComboBox2, 0, 5, 1, 3);
    DataBase = data("DataBase");
    rotulo(QStringLiteral("Data Base"), 1, 0);
    topo->addWidget(DataBase, 1, 1);
    ComboBox1 = new ui::ComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The first item added makes a QComboBox select index 0 and emit currentIndexChanged.
    // ComboBox1Change isn't connected yet, which matters because it touches edits created further
    // down.
    for (const char* c : kCriterios)
        ComboBox1->addItem(QString::fromUtf8(c));
    rotulo(QStringLiteral("&Critério"), 1, 2, ComboBox1);
    topo->addWidget(ComboBox1, 1, 3);
    Edit1 = edit("Edit1", 110);
    Edit4 = edit("Edit4", 160);
    Edit2 = edit("Edit2", 80);
    b_cliente = botao("b_cliente", QStringLiteral("..."));
    Label_Nome = new QLabel(this);
    Label_Nome->setObjectName(QStringLiteral("Label_Nome"));
    Label_Mes = new QLabel(QStringLiteral("Mês &Vencimento"), this);
    Edit_Mes = edit("Edit_Mes", 40);
    DateEdit1 = data("DateEdit1");
    DateEdit2 = data("DateEdit2");
    Label_Mes->setBuddy(Edit_Mes);
    b_executa = botao("b_executa", QStringLiteral("Pesquisa"));
    auto* criterio = new QHBoxLayout;
    // The inputs of all criteria share one row; ComboBox1Change shows those of the chosen
    // criterion and hides the rest.
    for (QWidget* w : std::initializer_list<QWidget*>{Edit1, Edit4, Edit2, b_cliente, Label_Nome, Label_Mes, Edit_Mes,
                                                      DateEdit1, DateEdit2, b_executa})
        criterio->addWidget(w);
    criterio->addStretch(1);
    topo->addLayout(criterio, 1, 4, 1, 4);
    Edit3 = edit("Edit3", 60);
    b_tipobaixa = botao("b_tipobaixa", QStringLiteral("..."));
    ui::ligaTeclaBusca(Edit3, b_tipobaixa);
    ui::ligaTeclaBusca(Edit2, b_cliente);
    Label_Tipo = new QLabel(this);
    Label_Tipo->setObjectName(QStringLiteral("Label_Tipo"));
    rotulo(QStringLiteral("Tipo de Baixa"), 2, 0);
    topo->addWidget(Edit3, 2, 1);
    topo->addWidget(b_tipobaixa, 2, 2);
    topo->addWidget(Label_Tipo, 2, 3, 1, 3);
    B_Baixar = botao("B_Baixar", QStringLiteral("&Baixar"));
    B_Detalhes = botao("B_Detalhes", QStringLiteral("&Detalhes"));
    topo->addWidget(B_Baixar, 2, 6);
    topo->addWidget(B_Detalhes, 2, 7);
    mainLayout()->addLayout(topo);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    DBGrid1 = new ui::DBGrid(PageControl1);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DS_Titulo_Aberto);
    DBGrid1->setReadOnly(true);
    DBGrid1->setColumns({{QStringLiteral("CODIGO_EMPRESA"), QStringLiteral("Empresa")},
                         {QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QStringLiteral("Chave")},
                         {QStringLiteral("CODIGO_ESPECIE"), QStringLiteral("Espécie")},
                         {QStringLiteral("NUMERO_TITULO"), QStringLiteral("Título")},
                         {QStringLiteral("DESCRICAO"), QStringLiteral("Favorecido"), false, {}, Qt::AlignLeft, 260},
                         {QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("Vencimento")},
                         {QStringLiteral("VALOR"), QStringLiteral("Valor")},
                         {QStringLiteral("VALOR_ABERTO"), QStringLiteral("Valor Aberto")},
                         {QStringLiteral("VALOR_ATUALIZADO"), QStringLiteral("Valor Atualizado")}});
    PageControl1->addTab(DBGrid1, QStringLiteral("Títulos Pendentes"));
    Liquidados = new TS_Titulos_Liquidados(this, PageControl1);
    PageControl1->addTab(Liquidados, QStringLiteral("Títulos Liquidados"));
    // Returning to the first tab sets the details button from the state of the list, which may
    // have changed meanwhile. Entering the other tab turns it off, because it acts on the current
    // row of DBGrid1, and hands over to Liquidados.
    ui::on(PageControl1, &QTabWidget::currentChanged, this, [this](int pagina) {
        if (pagina == 0) {
            B_Detalhes->setEnabled(Q_Titulo_Aberto->active() && !Q_Titulo_Aberto->isEmpty());
            return;
        }
        B_Detalhes->setEnabled(false);
        Liquidados->Entra();
    });
    mainLayout()->addWidget(PageControl1, 1);

    DBGrid1->onTitleClick = [this](int c) { TF_EntryGrid2::OrdenaGridColuna(DBGrid1, c); };
    // The company filter follows the local company chosen.
    ui::on(DBLookupComboBox1, &QComboBox::activated, this,
           [this] { DBLookupComboBox2->setKeyValue(DBLookupComboBox1->keyValue()); });
    // Connected only now that the combo box is filled and the widgets the handler shows or hides
    // exist.
    ui::on(ComboBox1, &QComboBox::currentIndexChanged, this, [this] { ComboBox1Change(ComboBox1); });
    Edit1->onExit = [this](QObject* s) { Edit1Exit(s); };
    Edit4->onExit = [this](QObject* s) { Edit4Exit(s); };
    // The first tab's menu; off on the settled tab, whose own "Executa Consulta" takes F9 there.
    auto* executa = new QAction(QStringLiteral("Executa Consulta"), this);
    executa->setShortcut(QKeySequence(Qt::Key_F9));
    auto* insere = new QAction(QStringLiteral("Insere Títulos"), this);
    insere->setShortcut(QKeySequence(Qt::Key_Insert));
    for (QAction* a : {executa, insere}) {
        // The shortcut works while the focus is in this window or one of its children. Both
        // actions are also added to the window itself, since a QAction without a widget has no
        // active shortcut.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
    }
    // F9 does nothing under the criteria that hide the search button, as those add titles one at a
    // time. The click handler may throw, and an exception must not pass through Qt's signal
    // delivery, so it runs inside ui::guard.
    connect(executa, &QAction::triggered, this, [this] {
        if (b_executa->isVisible())
            ui::guard([this] { b_executaClick(b_executa); });
    });
    // Insert does the same as leaving the visible edit: it adds the typed title to the list. Under
    // the criteria that show neither edit it has no effect.
    connect(insere, &QAction::triggered, this, [this] {
        if (Edit1->isVisible())
            ui::guard([this] { Edit1Exit(Edit1); });
        else if (Edit4->isVisible())
            ui::guard([this] { Edit4Exit(Edit4); });
    });
    ui::on(PageControl1, &QTabWidget::currentChanged, this, [executa, insere](int pagina) {
        executa->setEnabled(pagina == 0);
        insere->setEnabled(pagina == 0);
    });
    Edit2->onExit = [this](QObject* s) { Edit2Exit(s); };
    // Leaving the month starts the search, so client, month and result follow without a click on
    // the button. With no code typed, b_executaClick returns at once.
    Edit_Mes->onExit = [this](QObject* s) { b_executaClick(s); };
    Edit3->onExit = [this](QObject* s) { Edit3Exit(s); };
    ui::on(DataBase, &QDateEdit::editingFinished, this, [this] { DataBaseExit(DataBase); });
    ui::on(b_cliente, &QAbstractButton::clicked, this, [this] { b_clienteClick(b_cliente); });
    ui::on(b_executa, &QAbstractButton::clicked, this, [this] { b_executaClick(b_executa); });
    ui::on(b_tipobaixa, &QAbstractButton::clicked, this, [this] { b_tipobaixaClick(b_tipobaixa); });
    ui::on(B_Baixar, &QAbstractButton::clicked, this, [this] { B_BaixarClick(B_Baixar); });
    ui::on(B_Detalhes, &QAbstractButton::clicked, this, [this] { B_DetalhesClick(B_Detalhes); });
    // Uses the button's enabled state as its condition, so a double click on an empty or closed
    // list does not reach B_DetalhesClick.
    ui::on(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        if (B_Detalhes->isEnabled())
            B_DetalhesClick(DBGrid1);
    });
}

// With devolucao set, the criterion and dates already on the screen are kept and the search runs
// at once. Otherwise the screen is reset to the user's company, all companies in the filter, the
// server's date and the key criterion.
void TF_Recebimento_Titulo::FormShow(QObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    PageControl1->setCurrentIndex(0);
    Q_Empresa->close();
    Q_Empresa->open();
    if (devolucao) {
        b_executaClick(b_executa);
    } else {
        Q_Local->close();
        Q_Local->open();
        // Setting the value from code doesn't emit activated, so the handler that copies this
        // company into the filter stays silent. The filter therefore begins at 0, all companies,
        // until the user picks a local company.
        DBLookupComboBox1->setKeyValue(EmpresaAtual());
        DBLookupComboBox2->setKeyValue(0);
        DataBase->setDate(DataServidor().date());
        // Remembers the date just set, so leaving the field unchanged does not reopen the list.
        v_data_base = DataBase->date();
        ComboBox1->setCurrentIndex(Chave);
        // Called directly because setCurrentIndex emits nothing when the index is already 0, and
        // the widgets of the criterion would then not be shown or cleared.
        ComboBox1Change(ComboBox1);
        B_Detalhes->setEnabled(false);
        // Stays off until Edit3Exit has accepted a settlement type.
        B_Baixar->setEnabled(false);
    }
    db::Result r = sessao().exec(QStringLiteral("select cancelar_liquidacao from korva_rh.funcionario"
                                                " where username = upper(session_user)"));
    // A user without a row, or with a null in it, gets 0.
    permite_cancelar = r.rows() && !r.isNull(0, 0) ? r.text(0, 0).toInt() : 0;
    if (!devolucao)
        DataBase->setFocus();
}

// With devolucao set, FormShow doesn't open the list of local companies, so the company comes from
// the current title. The result then depends on the row Q_Titulo_Aberto stands on, and while that
// dataset is closed or empty the combo box is used after all.
double TF_Recebimento_Titulo::EmpresaLocal() const
{
    if (devolucao && Q_Titulo_Aberto->active() && !Q_Titulo_Aberto->isEmpty())
        return Q_Titulo_Aberto->fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).asFloat();
    return DBLookupComboBox1->keyValue().toDouble();
}

// Text that is empty or not a number gives 0, which the callers treat as no type chosen.
double TF_Recebimento_Titulo::CodigoTipoBaixa() const
{
    return Edit3->text().trimmed().toDouble();
}

// All searches pass through here. Filtro must begin with AND, and Binds sets the parameters that
// the filter itself brings in, after the new text is in place and before the dataset opens.
void TF_Recebimento_Titulo::abreTitulos(const QString& Filtro, const std::function<void(db::Query&)>& Binds)
{
    db::Query& q = *Q_Titulo_Aberto;
    q.close();
    q.setSql(sql_anterior_titulo + Filtro);
    q.paramByName(QStringLiteral("DATA_BASE")).setAsDateTime(QDateTime(DataBase->date(), QTime()));
    q.paramByName(QStringLiteral("EMPRESA")).setAsFloat(DBLookupComboBox2->keyValue().toDouble());
    // 0 switches the local company condition off, so with devolucao set, titles of any local
    // company are listed.
    q.paramByName(QStringLiteral("LOCAL")).setAsFloat(devolucao ? 0 : DBLookupComboBox1->keyValue().toDouble());
    if (Binds)
        Binds(q);
    q.open();
    // The details button needs both the first tab and at least one row.
    B_Detalhes->setEnabled(PageControl1->currentIndex() == 0 && !q.isEmpty());
}

// Lists the titles again after the base date changed or a settlement ended, so that days late,
// charges and updated values are computed anew. The period criterion repeats the whole search with
// the dates now on screen; the others keep their text and parameters and get only a new DATA_BASE.
void TF_Recebimento_Titulo::Reativa_Sql(QObject*)
{
    if (ComboBox1->currentIndex() == Periodo) {
        b_executaClick(b_executa);
    } else if (Q_Titulo_Aberto->active()) {
        const QDateTime base(DataBase->date(), QTime());
        Q_Titulo_Aberto->close();
        Q_Titulo_Aberto->paramByName(QStringLiteral("DATA_BASE")).setAsDateTime(base);
        Q_Titulo_Aberto->open();
    }
    B_Detalhes->setEnabled(PageControl1->currentIndex() == 0 && Q_Titulo_Aberto->active() &&
                           !Q_Titulo_Aberto->isEmpty());
}

// Starts the new criterion with an empty list. The keys gathered in clausula_in_titulo go first,
// or the next title typed would bring back those of the earlier criterion.
void TF_Recebimento_Titulo::ComboBox1Change(QObject*)
{
    clausula_in_titulo.clear();
    Q_Titulo_Aberto->close();
    const int c = ComboBox1->currentIndex();
    const bool pessoa = c == Cliente || c == Representante;
    Edit1->setVisible(c == Chave);
    Edit4->setVisible(c == NumeroTitulo || c == CodigoBarras);
    for (QWidget* w : std::initializer_list<QWidget*>{Edit2, b_cliente, Label_Nome, Label_Mes, Edit_Mes})
        w->setVisible(pessoa);
    DateEdit1->setVisible(c == Periodo);
    DateEdit2->setVisible(c == Periodo);
    b_executa->setVisible(pessoa || c == Periodo);
    Edit1->clear();
    Edit4->clear();
    Edit2->clear();
    Label_Nome->clear();
    // Month 0 means every month.
    Edit_Mes->setText(QStringLiteral("0"));
    B_Detalhes->setEnabled(false);
}

// Finds one title and adds it to those already listed. Condicao is a column name placed in the
// text, so it must come from code and not from user input; Valor is bound as a parameter. Aberto
// limits the search to titles without a data_baixa. When several titles share the value, only the
// one with the lowest key is taken.
void TF_Recebimento_Titulo::insereTitulo(const QString& Condicao, const QString& Valor, const QString& Mensagem,
                                         bool Aberto)
{
    db::Params p;
    p.add(QStringLiteral("valor"), db::DataType::String).setAsString(Valor);
    p.add(QStringLiteral("empresa")).setAsFloat(DBLookupComboBox2->keyValue().toDouble());
    p.add(QStringLiteral("local")).setAsFloat(EmpresaLocal());
    db::Result r = sessao().exec(
        QStringLiteral("SELECT /*PRG# 4610*/ sequencial_titulo_receber FROM korva_fin.titulo_receber"
                       " WHERE %1 = :valor AND (codigo_empresa = :empresa OR :empresa::numeric = 0)"
                       "   AND codigo_empresa_local = :local %2 ORDER BY sequencial_titulo_receber LIMIT 1")
            .arg(Condicao, Aberto ? QStringLiteral("AND data_baixa IS NULL") : QString()),
        p);
    if (!r.rows()) {
        ui::Dialogs::instance().error(Mensagem);
        throw ui::SilentAbort();
    }
    const QString chave = r.text(0, 0);
    // Compares whole entries: with 12,845 in the list, 84 counts as new although its digits occur
    // in 845. Typing a listed title again changes nothing.
    if (!clausula_in_titulo.split(u',', Qt::SkipEmptyParts).contains(chave))
        clausula_in_titulo += (clausula_in_titulo.isEmpty() ? QString() : QStringLiteral(",")) + chave;
    // Reopens with all keys gathered so far, so after 12 and then 845 both are shown. The list has
    // at least one key here, so the parentheses are never empty.
    abreTitulos(QStringLiteral("AND SEQUENCIAL_TITULO_RECEBER IN (") + clausula_in_titulo + u')', {});
}

// Runs when the user leaves the key edit and on Insert. An empty or zero key is ignored, so the
// field can be passed through. After a refusal the text stays for correction; after success it is
// cleared, and in both cases the focus returns for the next entry.
void TF_Recebimento_Titulo::Edit1Exit(QObject*)
{
    const double chave = Edit1->text().trimmed().toDouble();
    if (chave == 0)
        return;
    try {
        insereTitulo(QStringLiteral("sequencial_titulo_receber"), QString::number(chave, 'f', 0), kInexistente, true);
    } catch (const ui::SilentAbort&) {
        Edit1->setFocus();
        throw;
    }
    Edit1->clear();
    Edit1->setFocus();
}

void TF_Recebimento_Titulo::Edit4Exit(QObject*)
{
    const QString texto = Edit4->text().trimmed();
    if (texto.isEmpty())
        return;
    // A bar code is searched in numero_titulo_banco without the condition on data_baixa, so the
    // row is found even if it has one. A title number is searched in numero_titulo among open
    // titles only. Each has its own message.
    const bool banco = ComboBox1->currentIndex() == CodigoBarras;
    try {
        insereTitulo(banco ? QStringLiteral("numero_titulo_banco") : QStringLiteral("numero_titulo"), texto,
                     banco ? kInexistenteBanco : kInexistenteNumero, !banco);
    } catch (const ui::SilentAbort&) {
        Edit4->setFocus();
        throw;
    }
    Edit4->clear();
    Edit4->setFocus();
}

// Shows the name for the typed code, taken from the client or the representative table according
// to the criterion. A null result empties the label.
void TF_Recebimento_Titulo::Edit2Exit(QObject*)
{
    const bool cliente = ComboBox1->currentIndex() == Cliente;
    const QVariant nome = BuscaValor(cliente ? QStringLiteral("KORVA_FIN.CLIENTE") : QStringLiteral("KORVA_FIN.REPRESENTANTE"),
                                     QStringLiteral("RAZAO_SOCIAL"),
                                     cliente ? QStringLiteral("CODIGO_CLIENTE") : QStringLiteral("CODIGO_REPRESENTANTE"),
                                     QString(), Edit2->text().trimmed().toDouble());
    Label_Nome->setText(nome.toString());
}

void TF_Recebimento_Titulo::b_clienteClick(QObject*)
{
    TF_PesquisaGlobal& p = titulo_receber::pesquisaGlobal();
    const bool cliente = ComboBox1->currentIndex() == Cliente;
    p.Query->close();
    // The code must stay the second column, because ResultField 2 picks the value returned to
    // Edit2. The two tables name their third column differently, so one text with the table name
    // swapped would not do.
    p.Query->setSql(cliente ? QStringLiteral("SELECT razao_social \"Razão Social\", codigo_cliente \"Código\","
                                             " nome_fantazia \"Fantasia\" FROM KORVA_FIN.Cliente"
                                             " WHERE upper(razao_social) LIKE :wordsearch ORDER BY 1")
                            : QStringLiteral("SELECT razao_social \"Razão Social\", codigo_representante \"Código\","
                                             " nome_fantasia \"Fantasia\" FROM KORVA_FIN.Representante"
                                             " WHERE upper(razao_social) LIKE :wordsearch ORDER BY 1"));
    p.ResultField = 2;
    p.WordSearch = true;
    const QVariant escolhido = p.Open();
    if (escolhido.isNull())
        return;
    Edit2->setText(escolhido.toString());
    // Setting the text from code is not leaving the edit, so the name is looked up by an explicit
    // call.
    Edit2Exit(Edit2);
}

// Searches by person or by period. Under the other criteria, whose titles come in through
// insereTitulo, it only returns to the first tab.
void TF_Recebimento_Titulo::b_executaClick(QObject*)
{
    const int c = ComboBox1->currentIndex();
    if (c == Cliente || c == Representante) {
        const double codigo = Edit2->text().trimmed().toDouble();
        if (codigo == 0)
            return;
        const int mes = Edit_Mes->text().trimmed().toInt();
        // The month is bound as two digits. For 3 the parameter is 03 and only titles due in March
        // match, of whatever year; for 0 it is 00 and DECODE compares the month with itself, so
        // each month matches.
        abreTitulos(QStringLiteral("AND %1 = :codigo AND TO_CHAR(Data_Vencimento, 'MM') ="
                                   " DECODE(:MES::varchar, '00', TO_CHAR(Data_Vencimento, 'MM'), :MES::varchar) ")
                        .arg(c == Cliente ? QStringLiteral("CODIGO_CLIENTE") : QStringLiteral("CODIGO_REPRESENTANTE")),
                    [&](db::Query& q) {
                        q.paramByName(QStringLiteral("codigo")).setAsFloat(codigo);
                        q.paramByName(QStringLiteral("MES")).setAsString(QStringLiteral("%1").arg(mes, 2, 10, QChar(u'0')));
                    });
    } else if (c == Periodo) {
        // Equal dates pass and list a single day. For a reversed range the start is pulled to the
        // end date, and the list is closed so that no earlier result stays under the new dates.
        if (DateEdit2->date() < DateEdit1->date()) {
            ui::Dialogs::instance().error(kDatas);
            DateEdit1->setDate(DateEdit2->date());
            DateEdit1->setFocus();
            Q_Titulo_Aberto->close();
            throw ui::SilentAbort();
        }
        abreTitulos(QStringLiteral(" AND (DATA_VENCIMENTO BETWEEN :INICIAL AND :FINAL) "), [&](db::Query& q) {
            q.paramByName(QStringLiteral("INICIAL")).setAsDateTime(QDateTime(DateEdit1->date(), QTime()));
            q.paramByName(QStringLiteral("FINAL")).setAsDateTime(QDateTime(DateEdit2->date(), QTime()));
        });
    }
    // Matters when the search was started from the other tab: abreTitulos then left the details
    // button off, and this change of tab enables it through currentChanged. On the first tab
    // already, no signal is sent and abreTitulos has set the button.
    PageControl1->setCurrentIndex(0);
}

void TF_Recebimento_Titulo::DataBaseExit(QObject* Sender)
{
    // editingFinished comes on Enter and again on loss of focus. The comparison lets only a real
    // change of date reopen the list.
    if (DataBase->date() == v_data_base)
        return;
    v_data_base = DataBase->date();
    Reativa_Sql(Sender);
}

// Validates the type code and prepares the grid for it. N, D and F settle the current title alone,
// so marking is off; B, C and V can take several, so rows can be marked. The button for settling
// is enabled only at the end, after every check has passed.
void TF_Recebimento_Titulo::Edit3Exit(QObject*)
{
    const double codigo = CodigoTipoBaixa();
    if (codigo == 0) {
        B_Baixar->setEnabled(false);
        return;
    }
    // The same condition goes into both lookups below, so a type that is not for receipts or not
    // permitted to the user yields no TIPO and is refused.
    const QString condicao = QStringLiteral("RECEBER = 1 AND korva_fin.pkg_tipo_baixa__permissao_usuario(codigo_tipo_baixa) = 1");
    const QString descricao = BuscaValor(QStringLiteral("KORVA_FIN.TIPO_BAIXA"), QStringLiteral("DESCRICAO"),
                                         QStringLiteral("CODIGO_TIPO_BAIXA"), condicao, codigo).toString();
    v_tipo_baixa = BuscaValor(QStringLiteral("KORVA_FIN.TIPO_BAIXA"), QStringLiteral("TIPO"),
                              QStringLiteral("CODIGO_TIPO_BAIXA"), condicao, codigo).toString();
    Label_Tipo->setText(descricao);
    // Must come before the tests with contains: every string contains the empty one, so an empty
    // type would pass as N, D or F.
    if (v_tipo_baixa.isEmpty()) {
        B_Baixar->setEnabled(false);
        throw ui::SilentAbort();
    }
    // Switching the mode clears the marks; the run's own re-check keeps them.
    if (QStringLiteral("NDF").contains(v_tipo_baixa)) {
        if (DBGrid1->multiSelect())
            DBGrid1->setMultiSelect(false);
    } else if (QStringLiteral("BCV").contains(v_tipo_baixa)) {
        if (!DBGrid1->multiSelect())
            DBGrid1->setMultiSelect(true, QStringLiteral("SEQUENCIAL_TITULO_RECEBER"));
    } else {
        ui::Dialogs::instance().information(kTipoInvalido + u'\n' + kSoTipos);
        B_Baixar->setEnabled(false);
        Edit3->setFocus();
        throw ui::SilentAbort();
    }
    B_Baixar->setEnabled(true);
}

void TF_Recebimento_Titulo::b_tipobaixaClick(QObject*)
{
    TF_PesquisaGlobal& p = titulo_receber::pesquisaGlobal();
    p.Query->close();
    // Offers just what Edit3Exit accepts: the same receipt flag and permission, and the six type
    // letters it knows. The code is the second column, as ResultField expects.
    p.Query->setSql(QStringLiteral(
        "SELECT /*PRG# 4610*/ Descricao \"Descrição\", Codigo_Tipo_Baixa \"Código\","
        " DECODE(Tipo, 'C', 'Cheque Pré-Datado', 'B', 'Banco', 'N', 'Cancelamento', 'D', 'A Vista',"
        " 'F', 'Desconto Folha', 'V', 'Conversão', NULL) \"Tipo\""
        "  FROM KORVA_FIN.Tipo_Baixa WHERE upper(Descricao) LIKE :wordsearch AND Tipo IN ('C','B','N','D','F','V')"
        "   AND RECEBER = 1 AND korva_fin.pkg_tipo_baixa__permissao_usuario(codigo_tipo_baixa) = 1 ORDER BY 1"));
    p.ResultField = 2;
    p.WordSearch = true;
    const QVariant escolhido = p.Open();
    if (escolhido.isNull())
        return;
    Edit3->setText(escolhido.toString());
    // The chosen code goes through the same check as a typed one, which also sets v_tipo_baixa and
    // the grid's mode.
    Edit3Exit(Edit3);
}

// Returns an empty list when marking is off, which callers read as the current row only.
QList<double> TF_Recebimento_Titulo::titulosMarcados() const
{
    QList<double> l;
    if (DBGrid1->multiSelect())
        for (const QVariant& v : DBGrid1->selectedKeys())
            l << v.toDouble();
    return l;
}

// Prepares and starts one settlement run. The checks come before the first work row is built, so a
// refusal here leaves work_recebimento empty or as it was. After the run the list is read again;
// an exception on the way skips that.
void TF_Recebimento_Titulo::B_BaixarClick(QObject*)
{
    if (CodigoTipoBaixa() == 0) {
        ui::Dialogs::instance().information(kTipoInvalido);
        B_Baixar->setEnabled(false);
        Edit3->setFocus();
        throw ui::SilentAbort();
    }
    // Checks the type again, since the code may have changed after the last check. From here on
    // v_tipo_baixa is one of the six letters and matches the code in Edit3.
    Edit3Exit(Edit3);
    if (!Q_Titulo_Aberto->active() || Q_Titulo_Aberto->isEmpty())
        return;
    // Clears what an earlier run left behind. The later steps read the work table without a run
    // number, so old rows would be settled along with the new ones.
    sessao().exec(QStringLiteral("delete from work_recebimento"));
    // Kept because later steps move the dataset's current row; the row is located again before the
    // run starts.
    const double atual = numero(*Q_Titulo_Aberto, "SEQUENCIAL_TITULO_RECEBER");
    QList<double> marcados = titulosMarcados();
    const bool varios = QStringLiteral("BCV").contains(v_tipo_baixa);
    const int c = ComboBox1->currentIndex();
    // The titles the run settles, the current one included, get the species check.
    QList<double> daCorrida = varios ? marcados : QList<double>{};
    // Adds the current title if nothing is marked, or if the titles were typed in one by one. With
    // 12 and 30 marked and 845 current, the key criterion gives all three, the client criterion
    // only 12 and 30. baixaPorFormulario chooses by the same rule, and the two must stay in step
    // or a title would be settled without this check.
    if (!varios || marcados.isEmpty() || ((c == Chave || c == NumeroTitulo || c == CodigoBarras) &&
                                          !marcados.contains(atual)))
        daCorrida << atual;
    // The query below reads its titles from korva.clausula_in under chave 1, so the same number is
    // used to clear and to fill the list.
    LimpaClausulaIn(1);
    for (double t : daCorrida)
        InsereClausulaIn(1, t);
    db::Params p;
    p.add(QStringLiteral("tipo")).setAsFloat(CodigoTipoBaixa());
    db::Result r = sessao().exec(
        QStringLiteral("SELECT /*PRG# 4610*/ string_agg(DISTINCT t.numero_titulo, ', ') FROM korva_fin.titulo_receber t"
                       " WHERE t.sequencial_titulo_receber IN (SELECT c.numero FROM korva.clausula_in c WHERE c.chave = 1)"
                       "   AND t.id_especie_cobranca IN (SELECT e.id_especie_cobranca"
                       "         FROM korva_fin.tipo_baixa_especie_cobranca e WHERE e.codigo_tipo_baixa = :tipo)"),
        p);
    // string_agg without matching rows yields one row with a null, which means that nothing is
    // refused. The table tipo_baixa_especie_cobranca thus holds the combinations that are not
    // allowed: a match is a refusal, and the message lists the titles concerned.
    if (!r.isNull(0, 0)) {
        ui::Dialogs::instance().information(kEspecie + r.text(0, 0) + u'!');
        throw ui::SilentAbort();
    }
    // criaLinhaTrabalho reads its charge and discount rules from this row, so the run can't go on
    // without it.
    Q_Parametros->close();
    Q_Parametros->paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(EmpresaLocal());
    Q_Parametros->open();
    if (Q_Parametros->isEmpty()) {
        ui::Dialogs::instance().warning(kParametros);
        throw ui::SilentAbort();
    }
    // Both branches take the current row as the title to start from.
    Q_Titulo_Aberto->locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), atual);
    if (varios)
        baixaPorFormulario();
    else
        baixaDireta();
    Reativa_Sql(this);
}

// Builds the proposed amounts of one title and inserts them as a work row, which the dialogs then
// let the user change. Needs Q_Titulo_Aberto open with the title in it and Q_Parametros on its
// row. It moves the current row of the title list.
void TF_Recebimento_Titulo::criaLinhaTrabalho(double Titulo)
{
    db::Query& t = *Q_Titulo_Aberto;
    t.locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), Titulo);
    db::Query& par = *Q_Parametros;
    const auto flag = [&](const char* c) { return par.fieldByName(QString::fromLatin1(c)).asFloat() == 1; };
    // For a full return with type D, F or N the row is created with zero amounts and no accounts,
    // and the calculation below is skipped.
    const bool zera = devolucao_integral && QStringLiteral("DFN").contains(v_tipo_baixa);
    double a1 = 0, a2 = 0, d1 = 0, d2 = 0, bruto = 0, liquido = 0;
    QVariant ca1, ca2, cd1, cd2;
    if (!zera) {
        bruto = numero(t, "VALOR_ABERTO");
        liquido = numero(t, "VALOR_ATUALIZADO");
        ca1 = par.fieldByName(QStringLiteral("CONTA_CA1")).value();
        ca2 = par.fieldByName(QStringLiteral("CONTA_CA2")).value();
        cd1 = par.fieldByName(QStringLiteral("CONTA_CD1")).value();
        cd2 = par.fieldByName(QStringLiteral("CONTA_CD2")).value();
        // Each parameter flag sends a charge to one of the two addition fields. With a fine of
        // 2.00 flagged for the first and interest of 0.50 flagged for the second, a1 is 2.00 and
        // a2 is 0.50. A title that isn't late on the base date gets neither.
        if (numero(t, "DIAS_ATRASO") > 0) {
            const double multa = numero(t, "VALOR_MULTA"), mora = numero(t, "VALOR_MORA");
            a1 += flag("REC_ACRESCIMO1_MULTA") ? multa : 0;
            a1 += flag("REC_ACRESCIMO1_MORA") ? mora : 0;
            a2 += flag("REC_ACRESCIMO2_MULTA") ? multa : 0;
            a2 += flag("REC_ACRESCIMO2_MORA") ? mora : 0;
        }
        const db::Field& limite = t.fieldByName(QStringLiteral("DATA_DESCONTO"));
        // The discount still applies on the limit date itself, and a title without a limit gets
        // none. DESCONTO is a percentage of the open value: 5 on 200.00 gives 10.00.
        if (!limite.isNull() && DataBase->date() <= limite.asDateTime().date()) {
            const double desconto = numero(t, "DESCONTO") / 100 * bruto;
            d1 += flag("REC_DESCONTO1_DESCONTO_ATE") ? desconto : 0;
            d2 += flag("REC_DESCONTO2_DESCONTO_ATE") ? desconto : 0;
        }
        // ABATIMENTO is an amount, not a percentage, and does not depend on the discount date. It
        // is added to a discount already in the same field.
        d1 += flag("REC_DESCONTO1_ABATIMENTO") ? numero(t, "ABATIMENTO") : 0;
        d2 += flag("REC_DESCONTO2_ABATIMENTO") ? numero(t, "ABATIMENTO") : 0;
    }
    // A zero amount stores no account, whatever the parameters name.
    const auto conta = [](double valor, const QVariant& numero) {
        return valor == 0 || numero.isNull() || numero.toDouble() == 0 ? QVariant() : numero;
    };
    db::Params p;
    p.add(QStringLiteral("titulo")).setAsFloat(Titulo);
    p.add(QStringLiteral("tipo")).setAsFloat(CodigoTipoBaixa());
    p.add(QStringLiteral("bruto")).setAsFloat(bruto);
    p.add(QStringLiteral("liquido")).setAsFloat(liquido);
    p.add(QStringLiteral("a1")).setAsFloat(a1);
    p.add(QStringLiteral("a2")).setAsFloat(a2);
    p.add(QStringLiteral("d1")).setAsFloat(d1);
    p.add(QStringLiteral("d2")).setAsFloat(d2);
    p.add(QStringLiteral("data"), db::DataType::DateTime).setAsDateTime(QDateTime(DataBase->date(), QTime()));
    p.add(QStringLiteral("ca1")).setValue(conta(a1, ca1));
    p.add(QStringLiteral("ca2")).setValue(conta(a2, ca2));
    p.add(QStringLiteral("cd1")).setValue(conta(d1, cd1));
    p.add(QStringLiteral("cd2")).setValue(conta(d2, cd2));
    // Bound once for the four account subqueries in the insert. A null account number matches no
    // row there, and min then gives null, so the column stays empty.
    p.add(QStringLiteral("EMPRESA_CONTA")).setAsFloat(EmpresaLocal());
    // The open value as listed: the lock refuses the title when it changed since.
    p.add(QStringLiteral("aberto")).setValue(t.fieldByName(QStringLiteral("VALOR_ABERTO")).value());
    // The movement and cheque numbers start as 1, a placeholder that satisfies the conditions
    // above zero in kSqlTrabalho and the filter on 1 in baixaPorFormulario. On the bank path
    // GravaRecebimentoBanco replaces the first with the real key.
    sessao().exec(QStringLiteral("INSERT /*PRG# 4610*/ INTO work_recebimento (sequencial_movimento_bancario,"
                                 " sequencial_cheque_pre, sequencial_titulo_receber, conta_acrescimo1, codigo_tipo_baixa,"
                                 " valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, data,"
                                 " conta_acrescimo2, conta_desconto1, conta_desconto2, valor_aberto)"
                                 " VALUES (1, 1, :titulo, %1, :tipo, :bruto, :liquido, :a1, :a2, :d1, :d2,"
                                 " date_trunc('day', :data::timestamp), %2, %3, %4, :aberto::numeric)")
                      .arg(kChaveConta.arg(QStringLiteral(":ca1::numeric")), kChaveConta.arg(QStringLiteral(":ca2::numeric")),
                           kChaveConta.arg(QStringLiteral(":cd1::numeric")), kChaveConta.arg(QStringLiteral(":cd2::numeric"))),
                  p);
}

// Fills the account keys from the account numbers before a work row is posted. The second loop has
// to follow the first, because it removes keys the first has just set: with account 310 typed and
// ACRESCIMO1 at 0, the key is looked up and then cleared.
void TF_Recebimento_Titulo::contasParaChaves(db::Query& q)
{
    const char* const pares[][2] = {{"CONTA_CA1", "CONTA_ACRESCIMO1"}, {"CONTA_CA2", "CONTA_ACRESCIMO2"},
                                    {"CONTA_CD1", "CONTA_DESCONTO1"}, {"CONTA_CD2", "CONTA_DESCONTO2"}};
    for (const auto& par : pares) {
        db::Field& numeroConta = q.fieldByName(QString::fromLatin1(par[0]));
        db::Field& chave = q.fieldByName(QString::fromLatin1(par[1]));
        // No number, or 0, means no account, and the old key must go with it.
        if (numeroConta.isNull() || numeroConta.asFloat() == 0) {
            chave.clear();
            continue;
        }
        db::Params p;
        p.add(QStringLiteral("numero")).setAsFloat(numeroConta.asFloat());
        p.add(QStringLiteral("EMPRESA_CONTA")).setAsFloat(EmpresaLocal());
        db::Result r = sessao().exec(QStringLiteral("SELECT ") + kChaveConta.arg(QStringLiteral(":numero::numeric")), p);
        // min returns one row even when no account matches, so testing for null is enough. An
        // unknown number therefore clears the key without a message.
        if (r.isNull(0, 0))
            chave.clear();
        else
            chave.setAsFloat(r.text(0, 0).toDouble());
    }
    // A zero amount keeps no account.
    const char* const valores[][2] = {{"ACRESCIMO1", "CONTA_ACRESCIMO1"}, {"ACRESCIMO2", "CONTA_ACRESCIMO2"},
                                      {"DESCONTO1", "CONTA_DESCONTO1"}, {"DESCONTO2", "CONTA_DESCONTO2"}};
    for (const auto& v : valores)
        if (q.fieldByName(QString::fromLatin1(v[0])).asFloat() == 0)
            q.fieldByName(QString::fromLatin1(v[1])).clear();
}

// Shows the work rows chosen by Filtro, which must begin with AND. No insert statement is
// assigned, because new rows come from criaLinhaTrabalho's own INSERT; the dialogs change or
// delete existing ones.
void TF_Recebimento_Titulo::reabreTrabalho(const QString& Filtro)
{
    db::Query& w = *Q_Recebimento_Titulo;
    w.close();
    w.setSql(sql_anterior + Filtro);
    w.updateSql().modifySQL = QStringList{kModifica + kOnde};
    w.updateSql().deleteSQL = QStringList{QStringLiteral("DELETE FROM WORK_RECEBIMENTO") + kOnde};
    w.open();
}

// Settles the current title alone. The user edits its work row in the detail dialog, and on
// confirmation the row's values are written to RECEBIMENTO_FATURA, with no bank movement or
// cheque.
void TF_Recebimento_Titulo::baixaDireta()
{
    const double titulo = numero(*Q_Titulo_Aberto, "SEQUENCIAL_TITULO_RECEBER");
    criaLinhaTrabalho(titulo);
    // The select gives the work table the alias W, and PostgreSQL then no longer accepts the full
    // table name, hence the replacement.
    reabreTrabalho(QStringLiteral("AND WORK_RECEBIMENTO.SEQUENCIAL_TITULO_RECEBER IN (%1)").arg(titulo, 0, 'f', 0)
                       .replace(QStringLiteral("WORK_RECEBIMENTO."), QStringLiteral("W.")));
    int tag = 0;
    {
        auto detalhe = std::make_unique<TF_Recebimento_Titulo_Banco_Detalhe>(this, this);
        // The global is valid only while this block's dialog lives, so it is reset on the normal
        // path and on an exception alike.
        F_Recebimento_Titulo_Banco_Detalhe = detalhe.get();
        detalhe->AdrockDBDateTimeEdit1->setEnabled(true);
        detalhe->AdrockDBDateTimeEdit1->setStyleSheet(titulo_receber::branco());
        try {
            detalhe->AlteraRegistro(*Q_Recebimento_Titulo);
        } catch (...) {
            F_Recebimento_Titulo_Banco_Detalhe = nullptr;
            throw;
        }
        // Read before the block ends, because the dialog is destroyed there.
        tag = detalhe->Tag;
        F_Recebimento_Titulo_Banco_Detalhe = nullptr;
    }
    // Only Tag 1 leads to a receipt; with another value nothing is written and the work row
    // remains until the next run.
    if (tag == 1) {
        db::Query& w = *Q_Recebimento_Titulo;
        db::Params p;
        for (const char* c : {"SEQUENCIAL_TITULO_RECEBER", "CONTA_ACRESCIMO1", "CODIGO_TIPO_BAIXA", "VALOR_BRUTO",
                              "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2", "DATA",
                              "CONTA_ACRESCIMO2", "CONTA_DESCONTO1", "CONTA_DESCONTO2", "OBSERVACAO"}) {
            // The parameters take their names and types from the dataset's fields, so the values
            // are those the user left in the row. The names in the list must match the
            // placeholders of the insert below.
            const db::Field& f = w.fieldByName(QString::fromLatin1(c));
            p.add(QString::fromLatin1(c), f.dataType()).setValue(f.value());
        }
        db::Session& s = sessao();
        try {
            recebimento::EmTransacao(s, !s.inTransaction(), [&] {
                // Comes before the insert, in the same transaction, so the title stays locked
                // until the receipt is stored. The check compares with the work row's
                // valor_aberto, which criaLinhaTrabalho saved.
                TravaTitulosLiquidacao(s, {titulo});
                s.exec(QStringLiteral(
                           "INSERT /*PRG# 4610*/ INTO KORVA_FIN.RECEBIMENTO_FATURA (SEQUENCIAL_TITULO_RECEBER,"
                           " CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2,"
                           " DESCONTO1, DESCONTO2, DATA, CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2, OBSERVACAO)"
                           " VALUES (:SEQUENCIAL_TITULO_RECEBER, :CONTA_ACRESCIMO1, :CODIGO_TIPO_BAIXA, :VALOR_BRUTO,"
                           " :VALOR_LIQUIDO, :ACRESCIMO1, :ACRESCIMO2, :DESCONTO1, :DESCONTO2,"
                           " date_trunc('day', :DATA::timestamp), :CONTA_ACRESCIMO2, :CONTA_DESCONTO1,"
                           " :CONTA_DESCONTO2, :OBSERVACAO)"),
                       p);
            });
        } catch (...) {
            // Puts the unfiltered text back before the exception goes on, as the normal path does
            // below.
            Q_Recebimento_Titulo->setSql(sql_anterior);
            throw;
        }
    }
    Q_Recebimento_Titulo->setSql(sql_anterior);
}

// Settles through one of three dialogs: B opens the bank dialog, C the cheque dialog and V the
// conversion. The work rows are built and totalled first, since the dialogs work on them.
void TF_Recebimento_Titulo::baixaPorFormulario()
{
    const int c = ComboBox1->currentIndex();
    const double atual = numero(*Q_Titulo_Aberto, "SEQUENCIAL_TITULO_RECEBER");
    QList<double> titulos;
    if (DBGrid1->selectedCount() == 0) {
        titulos << atual;
    } else {
        db::Query& t = *Q_Titulo_Aberto;
        const QList<double> marcados = titulosMarcados();
        // Walks the list by index, so the current row stays put and the titles keep the order of
        // the grid. Since each row is tested once, a title that is both marked and current is
        // taken once.
        for (int i = 0; i < t.recordCount(); ++i) {
            const double k = t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).valueAt(i).toDouble();
            if (marcados.contains(k) ||
                (k == atual && (c == Chave || c == NumeroTitulo || c == CodigoBarras)))
                titulos << k;
        }
    }
    double total = 0;
    for (double k : titulos)
        criaLinhaTrabalho(k);
    // The marks are already copied into titulos, so they can go now and don't carry over to the
    // next run.
    DBGrid1->clearSelectedRows();
    reabreTrabalho(QStringLiteral("AND (W.SEQUENCIAL_MOVIMENTO_BANCARIO = 1) AND W.SEQUENCIAL_TITULO_RECEBER IN (") +
                   chaves(titulos) + u')');
    db::Query& w = *Q_Recebimento_Titulo;
    // Adds up the net amounts of the work rows, not of the title list. It is the total the bank
    // dialog shows when it opens.
    for (int i = 0; i < w.recordCount(); ++i)
        total += w.fieldByName(QStringLiteral("VALOR_LIQUIDO")).valueAt(i).toDouble();
    try {
        if (v_tipo_baixa == QLatin1String("B")) {
            auto banco = std::make_unique<TF_Recebimento_Titulo_Banco>(this);
            F_Recebimento_Titulo_Banco = banco.get();
            banco->DateEdit1->setDate(DataBase->date());
            banco->Label9->setText(db::formatFloat(QStringLiteral("#,###,###,##0.00"), total));
            // A single title gives its own number as the document; two or more give DIVERSOS.
            banco->Edit7->setText(w.recordCount() < 2 ? w.fieldByName(QStringLiteral("NUMERO_TITULO")).asString()
                                                      : QStringLiteral("DIVERSOS"));
            db::Params p;
            p.add(QStringLiteral("codigo_empresa")).setAsFloat(EmpresaLocal());
            db::Result r = sessao().exec(
                QStringLiteral("select empresa.codigo_historico_recebimento CODIGO_HISTORICO, indice.codigo_indice,"
                               " indice.descricao  from korva_fin.indice, korva_fis.empresa"
                               " where indice.codigo_indice = empresa.codigo_indice"
                               "   and empresa.codigo_empresa = :codigo_empresa"),
                p);
            // Proposes the company's history code for receipts. The query joins the company with
            // its index, so without one there is no row, and both the code and the index
            // description stay blank.
            banco->Edit5->setText(r.rows() ? r.text(0, 0) : QString());
            banco->Edit5Exit(banco->Edit5, false);
            banco->Label14->setText(r.rows() ? r.text(0, 2) : QString());
            Q_Movimento->close();
            // A null key matches no movement, so the dataset opens empty, as GravaRecebimentoBanco
            // needs it for its insert.
            Q_Movimento->paramByName(QStringLiteral("sequencial_movimento_bancario")).clear();
            Q_Movimento->open();
            banco->operacao = QStringLiteral("N");
            ui::Dialogs::instance().showModal(banco.get());
            F_Recebimento_Titulo_Banco = nullptr;
        } else if (v_tipo_baixa == QLatin1String("C")) {
            // The list shows only the cheques this run adds.
            const double ultima = sessao().nextval(QStringLiteral("korva_fin.sq_cheque_pre"));
            // Within this block c is the cheque dataset and hides the criterion index declared
            // above.
            db::Query& c = *Q_Cheque_Pre;
            c.close();
            // Starts again from the saved text before the parameters are set, so nothing from an
            // earlier run's text remains.
            c.setSql(sql_anterior_cheque);
            c.paramByName(QStringLiteral("ultima_sequence")).setAsFloat(ultima);
            c.paramByName(QStringLiteral("DATA")).setDataType(db::DataType::DateTime);
            c.paramByName(QStringLiteral("DATA")).setAsDateTime(QDateTime(DataBase->date(), QTime()));
            c.open();
            auto cheque = std::make_unique<TF_Recebimento_Titulo_Cheque>(this);
            F_Recebimento_Titulo_Cheque = cheque.get();
            cheque->operacao_cheque = QStringLiteral("N");
            ui::Dialogs::instance().showModal(cheque.get());
            F_Recebimento_Titulo_Cheque = nullptr;
        } else {
            // A conversion takes titles of one client only. The clients are read through the work
            // rows, so the check covers exactly the titles of this run.
            const db::Result r = sessao().exec(QStringLiteral(
                "select distinct t.codigo_cliente from work_recebimento w, korva_fin.titulo_receber t"
                " where t.sequencial_titulo_receber = w.sequencial_titulo_receber"));
            if (r.rows() > 1) {
                // The work rows stay until the next run.
                ui::Dialogs::instance().error(QStringLiteral("ATENÇÃO: Os titulos devem ser do mesmo cliente !"));
                throw ui::SilentAbort();
            }
            auto conversao = std::make_unique<TF_Recebimento_Titulo_Conversao>(this);
            F_Recebimento_Titulo_Conversao = conversao.get();
            conversao->Q_Titulo_Destino->close();
            conversao->Q_Titulo_Destino->open();
            ui::Dialogs::instance().showModal(conversao.get());
            F_Recebimento_Titulo_Conversao = nullptr;
        }
    } catch (...) {
        // The dialog has already been destroyed when the handler runs, and the handler can't tell
        // which one was open, so all three globals are reset rather than leave one dangling.
        F_Recebimento_Titulo_Banco = nullptr;
        F_Recebimento_Titulo_Cheque = nullptr;
        F_Recebimento_Titulo_Conversao = nullptr;
        Q_Recebimento_Titulo->setSql(sql_anterior);
        throw;
    }
    Q_Recebimento_Titulo->setSql(sql_anterior);
}

// Shows the current title in the detail window of the title screen. The list form is created only
// to hold the query and is not shown; it lives until this method returns.
void TF_Recebimento_Titulo::B_DetalhesClick(QObject*)
{
    db::Query& a = *Q_Titulo_Aberto;
    auto lista = std::make_unique<TF_Titulo_Receber_Novo>();
    F_Titulo_Receber_Novo = lista.get();
    db::Query& q = *lista->Q_Titulo_Receber;
    q.close();
    // Takes the company from the title itself, because the screen's company filter may be 0 for
    // all.
    q.paramByName(QStringLiteral("EMPRESA")).setAsFloat(numero(a, "CODIGO_EMPRESA"));
    q.paramByName(QStringLiteral("CHAVE")).setAsFloat(numero(a, "SEQUENCIAL_TITULO_RECEBER"));
    for (const char* s : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        q.paramByName(QString::fromLatin1(s)).setAsString(QStringLiteral("S"));
    try {
        q.open();
        // The titles' list leaves out a title without a commitment: no empty record is opened for it.
        if (q.isEmpty()) {
            ui::Dialogs::instance().information(QStringLiteral("O título %1 não tem conta e não pode ser exibido.")
                                                    .arg(a.fieldByName(QStringLiteral("NUMERO_TITULO")).asString()));
            // Each way out of this method resets the global, as the form it points to is destroyed
            // on return.
            F_Titulo_Receber_Novo = nullptr;
            return;
        }
        TF_Titulo_Receber_Novo_Detalhe* d = F_Titulo_Receber_Novo_Detalhe;
        HabilitaControles(d, false);
        // Must follow the general disabling, so that the user can still leave the window.
        d->B_Sair->setEnabled(true);
        // Shown as it is stored: the title is never put in edit here.
        d->ConsultaRegistro(q);
    } catch (...) {
        F_Titulo_Receber_Novo = nullptr;
        throw;
    }
    F_Titulo_Receber_Novo = nullptr;
}

} // namespace korva
