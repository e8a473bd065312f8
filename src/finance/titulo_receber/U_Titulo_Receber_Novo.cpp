/*
 * Drives the receivable titles list: one query, whose SQL holds optional blocks, is opened by a
 * search, a company change or a caller that sets a key, and each open passes through the same
 * before-open handler, which picks the blocks. That handler reads both the query parameters and
 * the search controls, so both must be ready before the open. New, change and delete are handed to
 * the detail form, which works on this form's query. The constructor creates that detail form and
 * the destructor deletes it.
 */
#include "finance/titulo_receber/U_Titulo_Receber_Novo.h"

#include "core/RelogioLocal.h"
#include "core/U_KORVA.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Query.h"
#include "finance/PesquisaTitulos.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo_Sql.h"
#include "framework/FormKeyboard.h"
#include "framework/ToolBarBand.h"
#include "framework/WaitCursor.h"
#include "print/PageReport.h"
#include "ui/Coluna.h"
#include "ui/ComboBox.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DataSource.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace korva {

using namespace titulo_receber;
using titulos::Bloco;
using titulos::CampoPesquisa;
using titulos::Conversao;

TF_Titulo_Receber_Novo* F_Titulo_Receber_Novo = nullptr;

namespace {

// The search fields: item, the parameter, and how the typed text converts.
const CampoPesquisa kCampos[] = {
    {"Numero Titulo", "NUMERO_TITULO", Conversao::Texto},
    {"Chave", "CHAVE", Conversao::Numero},
    {"Codigo Especie", "CODIGO_ESPECIE", Conversao::Texto},
    {"Numero Titulo Banco", "NUMERO_TITULO_BANCO", Conversao::Texto},
    {"Favorecido", "FAVORECIDO", Conversao::Texto},
    {"Nome Fantasia Cliente", "NOME_FANTAZIA", Conversao::Texto},
    {"Nota Saida", "nota_saida", Conversao::Numero},
    {"Data Emissao", "DATA_EMISSAO", Conversao::Data},
    {"Data Vencimento", "DATA_VENCIMENTO", Conversao::Data},
    {"Vencimento Original", "DATA_VENCIMENTO_ORIGINAL", Conversao::Data},
    {"Data Baixa", "DATA_BAIXA", Conversao::Data},
    {"Valor", "VALOR", Conversao::Numero},
    {"Agente", "AGENTE", Conversao::Texto},
    {"Conta Contabil - Empenho", "EMPENHO", Conversao::Texto},
    {"Borderô", "BORDERO", Conversao::NumeroOuZero},
    {"Código Cliente", "CODIGO_CLIENTE", Conversao::Texto},
    {"Invoice", "NUMERO_INVOICE", Conversao::Texto},
    {"Ordem Venda", "NUMERO_ORDEM_VENDA", Conversao::NumeroOuZero},
};
// 18 is the number of entries in kCampos. A new search field also needs the same limit raised in
// Q_Titulo_ReceberBeforeOpen and, when it is a number or a date, its index in comparacao.
QStringList todosOsBlocos()
{
    return titulos::TodosOsBlocos(18, {"A", "B", "C", "D", "U", "E", "F"});
}

// The indexes are positions in kCampos whose conversion is a number or a date: 1 is Chave, 6 to 11
// run from Nota Saida to Valor, 14 is Borderô and 17 is Ordem Venda. Reordering kCampos breaks
// this.
bool comparacao(int campo)
{
    return campo == 1 || (campo >= 6 && campo <= 11) || campo == 14 || campo == 17;
}

// Both lists go to titulos::FormataMoedas after each open; a new amount column of the query needs
// an entry in one of them to be formatted like the others.
const char* const kMoeda2[] = {"VALOR", "VALOR_CONVERTIDO", "VALOR_CANCELADO", "VALOR_RECEBIDO", "VALOR_LUCRO_PERDA",
                               "ABATIMENTO", "DESCONTO", "MULTA", "VALOR_ATUALIZADO", "VALOR_ABERTO",
                               "VALOR_RECEBIDO_GRID", "VALOR_TOTAL_CONVERTIDO", "VALOR_ATUALIZADO_DOLAR",
                               "VALOR_ABERTO_DOLAR"};
const char* const kMoeda4[] = {"MORA_DIARIA", "VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"};

} // namespace

// Builds the queries with their handlers, then the screen, the two reports and last the detail
// form. The titles query is not opened here: FormShow runs the first search, or a caller sets a
// key and opens the query itself.
TF_Titulo_Receber_Novo::TF_Titulo_Receber_Novo(QWidget* parent) : TF_EntryGrid2(parent)
{
    setObjectName(QStringLiteral("F_Titulo_Receber_Novo"));
    setWindowTitle(QStringLiteral("Títulos a Receber"));

    Q_Empresa = new db::Query(this);
    Q_Empresa->setObjectName(QStringLiteral("Q_Empresa"));
    Q_Empresa->setSql(SqlEmpresa());
    DS_Empresa = new ui::DataSource(Q_Empresa, this);

    Q_Titulo_Receber = new db::Query(this);
    Q_Titulo_Receber->setObjectName(QStringLiteral("Q_Titulo_Receber"));
    Q_Titulo_Receber->setSql(SqlTituloReceber());
    // As designed: key 0, company 43 and status texts of no combination.
    Q_Titulo_Receber->paramByName(QStringLiteral("CHAVE")).setAsFloat(0);
    Q_Titulo_Receber->paramByName(QStringLiteral("EMPRESA")).setAsFloat(43);
    for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        Q_Titulo_Receber->paramByName(QString::fromLatin1(p)).setAsString(QStringLiteral("X"));
    Q_Titulo_Receber->setCachedUpdates(true);
    db::UpdateSql& u = Q_Titulo_Receber->updateSql();
    u.insertSQL = InsertTituloReceber();
    u.modifySQL = ModifyTituloReceber();
    u.deleteSQL = DeleteTituloReceber();
    DS_Titulo_Receber = new ui::DataSource(Q_Titulo_Receber, this);
    Q_Titulo_Receber->beforeOpen = [this](db::Dataset&) { Q_Titulo_ReceberBeforeOpen(); };
    Q_Titulo_Receber->afterOpen = [this](db::Dataset&) { Q_Titulo_ReceberAfterOpen(); };
    Q_Titulo_Receber->afterInsert = [this](db::Dataset&) { Q_Titulo_ReceberAfterInsert(); };
    Q_Titulo_Receber->afterEdit = [this](db::Dataset&) { Q_Titulo_ReceberAfterEdit(); };
    Q_Titulo_Receber->beforePost = [this](db::Dataset&) { Q_Titulo_ReceberBeforePost(); };
    Q_Titulo_Receber->afterPost = [this](db::Dataset&) { Q_Titulo_ReceberAfterPost(); };
    MainTable = Q_Titulo_Receber;

    ToolBarBand::setButtonVisible(B_Filtro, false);
    Filtro1->setVisible(false);
    B_Print->setEnabled(true);
    b_reabertura = Band.addButton(QStringLiteral("b_reabertura"), QStringLiteral("&Reabertura"));
    b_reabertura->setEnabled(false);
    b_exportar = Band.addButton(QStringLiteral("b_exportar"), QStringLiteral("E&xportar"));

    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    v->setContentsMargins(4, 4, 4, 4);
    auto* topo = new QHBoxLayout;
    // MontaPesquisa receives the form itself because it has to fill ComboBox1, ComboBox2,
    // Word_Search, the radio buttons and B_Pesquisa, which are used further down and assigned
    // nowhere else in the constructor.
    topo->addWidget(
        titulos::MontaPesquisa(*this, corpo, kCampos, QStringLiteral("Minúsc&ulas"), QStringLiteral("I&dêntico")), 1);

    auto* situacao = new QGroupBox(QStringLiteral("Situação"), corpo);
    auto* s = new QGridLayout(situacao);
    const titulos::Situacao marcas = titulos::MontaSituacao(situacao, s);
    CheckBox1 = marcas.abertos;
    CheckBox2 = marcas.liquidados;
    CheckBox3 = marcas.vencidos;
    DBLookupComboBox1 = titulos::MontaEmpresa(situacao, s, "DBLookupComboBox1", DS_Empresa, 2);
    topo->addWidget(situacao);
    v->addLayout(topo);

    DBGrid1 = new ui::DBGrid(corpo);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DS_Titulo_Receber);
    DBGrid1->setReadOnly(true);
    const auto coluna = [](const char* campo, const char* titulo, int largura) {
        return ui::ColunaLargura(campo, titulo, largura, false);
    };
    DBGrid1->setColumns({coluna("CODIGO_EMPRESA", "Empresa", 50), coluna("CHAVE", "Chave", 60),
                         coluna("CODIGO_ESPECIE", "Esp.", 35), coluna("NUMERO_TITULO", "Número", 80),
                         coluna("CODIGO_CLIENTE", "Cliente", 55), coluna("DESCRICAO_TITULO", "Favorecido", 220),
                         coluna("CIDADE_CLIENTE", "Cidade", 110), coluna("DATA_VENCIMENTO", "Vencimento", 75),
                         coluna("CIFRA", "Moeda", 45), coluna("VALOR", "Valor", 85),
                         coluna("VALOR_CANCELADO", "Valor Cancelado", 85),
                         coluna("VALOR_RECEBIDO_GRID", "Valor Recebido", 85),
                         coluna("VALOR_ATUALIZADO", "Valor Atualizado", 85), coluna("DATA_EMISSAO", "Emissão", 75),
                         coluna("CODIGO_TIPO_BAIXA", "Tipo Baixa", 60), coluna("CODIGO_EMPENHO", "Empenho", 60),
                         coluna("DATA_BAIXA", "Liquidação", 75),
                         coluna("DESCRICAO_ESPECIE_COBRANCA", "Espécie Cobrança", 120),
                         coluna("SEQUENCIAL_BORDERO", "Borderô", 60)});
    DBGrid1->datasetModel()->cellStyle = [this](int row, int column, int role) { return corDaCelula(row, column, role); };
    DBGrid1->onTitleClick = [this](int c) { OnCliqueTitulo(DBGrid1, c); };
    auto* popup = new QMenu(DBGrid1);
    Exportar1 = popup->addAction(QStringLiteral("Exportar"));
    Exportar1->setObjectName(QStringLiteral("Exportar1"));
    FormKeyboard::setPopupMenu(DBGrid1, popup);
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area Qt gives the menu position in viewport coordinates, so it is mapped from
    // the viewport; mapping from the grid would shift the menu by the header's size.
    connect(DBGrid1, &QWidget::customContextMenuRequested, popup,
            [this, popup](const QPoint& p) { popup->popup(DBGrid1->viewport()->mapToGlobal(p)); });
    v->addWidget(DBGrid1, 1);
    mainLayout()->addWidget(corpo, 1);
    resize(1200, 600);

    ui::on(B_Pesquisa, &QAbstractButton::clicked, this, [this] { B_PesquisaClick(B_Pesquisa); });
    QAction* f9 = FormKeyboard::addFormKey(this, QStringLiteral("Pesquisar"), QKeySequence(Qt::Key_F9));
    ui::on(f9, &QAction::triggered, this, [this] { B_PesquisaClick(B_Pesquisa); });
    ui::on(b_exportar, &QAbstractButton::clicked, this, [this] { b_exportarClick(b_exportar); });
    ui::on(Exportar1, &QAction::triggered, this, [this] { b_exportarClick(Exportar1); });
    ui::on(DBLookupComboBox1, &QComboBox::activated, this, [this] { DBLookupComboBox1Click(DBLookupComboBox1); });
    ui::on(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(ComboBox1); });
    for (QCheckBox* c : {CheckBox1, CheckBox2, CheckBox3})
        ui::on(c, &QAbstractButton::clicked, this, [this, c] { CheckBoxClick(c); });
    ui::on(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { B_AlteraClick(DBGrid1); });

    montaRelatorio();
    montaRelatorioAprovacao();

    // Creation: the detail, the designed text, the companies, the installments' key.
    F_Titulo_Receber_Novo_Detalhe = new TF_Titulo_Receber_Novo_Detalhe(this);
    // Kept before the first open, because the before-open handler switches blocks and operators in
    // the query's text. B_PesquisaClick goes back to this copy for each search.
    sql_anterior = Q_Titulo_Receber->sqlText();
    Q_Empresa->open();
    // Company 0 leaves CRITERIO-E off in Q_Titulo_ReceberBeforeOpen, so the first search is not
    // narrowed to one company.
    DBLookupComboBox1->setKeyValue(0);
    LimpaClausulaIn(33);
}

// The query is closed and the detail deleted while this form is still whole, since the detail
// works on the form and its query. The global pointer is cleared only if it still names this
// instance, so another list that took it over keeps it.
TF_Titulo_Receber_Novo::~TF_Titulo_Receber_Novo()
{
    if (MainTable)
        MainTable->close();
    delete F_Titulo_Receber_Novo_Detalhe;
    if (F_Titulo_Receber_Novo == this)
        F_Titulo_Receber_Novo = nullptr;
}

void TF_Titulo_Receber_Novo::FormShow(QObject* Sender)
{
    B_PesquisaClick(B_Pesquisa);
    TF_EntryGrid2::FormShow(Sender);
    ComboBox1->setCurrentIndex(0);
    // Called by hand because the combo is connected through activated, which Qt emits for a user's
    // choice but not for setCurrentIndex.
    ComboBox1Change(ComboBox1);
}

// Runs a search from the screen: the designed SQL is put back, then company, key and the three
// status flags are set, and the open lets Q_Titulo_ReceberBeforeOpen add the typed search.
void TF_Titulo_Receber_Novo::B_PesquisaClick(QObject*)
{
    WaitCursor wait;
    Q_Titulo_Receber->close();
    Q_Titulo_Receber->setSql(sql_anterior);
    db::Query& q = *Q_Titulo_Receber;
    q.paramByName(QStringLiteral("EMPRESA")).setAsFloat(DBLookupComboBox1->keyValue().toDouble());
    // A key of 0 marks a search rather than an opening by key. Typing 120 under Chave therefore
    // still goes through the search field: block 1 is enabled beside the status blocks, and
    // aplicaPesquisa binds 120 with the chosen operator.
    q.paramByName(QStringLiteral("CHAVE")).setAsFloat(0);
    const auto sn = titulos::SimNao;
    q.paramByName(QStringLiteral("ABERTO")).setAsString(sn(CheckBox1));
    q.paramByName(QStringLiteral("LIQUIDADO")).setAsString(sn(CheckBox2));
    q.paramByName(QStringLiteral("VENCIDO")).setAsString(sn(CheckBox3));
    titulos::LimpaPesquisa(q, kCampos);
    q.open();
}

// Reopens with another company; the status parameters keep the values of the last search.
void TF_Titulo_Receber_Novo::DBLookupComboBox1Click(QObject*)
{
    Q_Titulo_Receber->close();
    Q_Titulo_Receber->paramByName(QStringLiteral("EMPRESA")).setAsFloat(DBLookupComboBox1->keyValue().toDouble());
    Q_Titulo_Receber->open();
}

void TF_Titulo_Receber_Novo::ComboBox1Change(QObject*)
{
    titulos::TrocaOperadores(ComboBox2, comparacao(ComboBox1->currentIndex()));
}

// Keeps at least one status ticked: clearing CheckBox1 as the last one ticks CheckBox2, and
// clearing either of the others ticks CheckBox1. setChecked does not emit clicked, so this handler
// is not entered again.
void TF_Titulo_Receber_Novo::CheckBoxClick(QCheckBox* Sender)
{
    if (CheckBox1->isChecked() || CheckBox2->isChecked() || CheckBox3->isChecked())
        return;
    (Sender == CheckBox1 ? CheckBox2 : CheckBox1)->setChecked(true);
}

// Restricts by default: a user with no value found, or with 0 in VISUALIZAR_TITULO_RECEBER, gets
// the restriction, and only a value other than 0 lifts it.
bool TF_Titulo_Receber_Novo::RestringeTitulosUsuario()
{
    const QVariant v = BuscaValor(QStringLiteral("KORVA_RH.FUNCIONARIO"), QStringLiteral("VISUALIZAR_TITULO_RECEBER"),
                                  QStringLiteral("USERNAME"), {}, UsuarioBanco().trimmed());
    return v.isNull() || v.toDouble() == 0;
}

// The field's block by the operator (its "==" marks) and its parameter.
void TF_Titulo_Receber_Novo::aplicaPesquisa(int Campo, bool ComBloco)
{
    // Campo indexes kCampos without a check, so the caller must keep it within 0 to 17. With
    // ComBloco false the SQL is left alone and only the parameter is bound.
    const QString operador = ComboBox2->currentText();
    if (ComBloco)
        titulos::AplicaOperador(*Q_Titulo_Receber, Bloco(Campo), operador);
    const CampoPesquisa& c = kCampos[Campo];
    titulos::LigaPesquisa(Q_Titulo_Receber->paramByName(QString::fromLatin1(c.parametro)), c.conversao,
                          titulos::ValorPesquisa(Word_Search->text(), RadioMaiuscula->isChecked(),
                                                 RadioMinuscula->isChecked(), operador));
}

// Before every open: the blocks from the status parameters, the key, the
// company, the user's restriction and the search field.
void TF_Titulo_Receber_Novo::Q_Titulo_ReceberBeforeOpen()
{
    db::Query& q = *Q_Titulo_Receber;
    // Every block is switched off first, so that those enabled by an earlier open do not narrow
    // this one.
    AtivaBlocoSQL(q, todosOsBlocos(), false);
    // The server's day at midnight: with a valid date, Qt turns the empty QTime into 00:00. The
    // row colours, in contrast, use the workstation's day.
    q.paramByName(QStringLiteral("HOJE")).setAsDateTime(QDateTime(DataServidor().date(), QTime()));
    q.paramByName(QStringLiteral("USUARIO")).setAsString(UsuarioBanco().trimmed());
    // A caller sets only some of the search parameters.
    for (db::Param& p : q.params())
        if (!p.isBound())
            p.clear();
    QStringList ativos;
    // Decided before the key is looked at, so the restriction also applies to a title opened
    // directly by its key.
    if (RestringeTitulosUsuario())
        ativos << QStringLiteral("CRITERIO-U");
    if (q.paramByName(QStringLiteral("EMPRESA")).value().toDouble() != 0)
        ativos << QStringLiteral("CRITERIO-E");
    const double chave = q.paramByName(QStringLiteral("CHAVE")).value().toDouble();
    const bool comChave = chave != 0;
    if (comChave) {
        ativos << Bloco(1);
    } else {
        // The flags are joined in the order open, settled, overdue, which BlocosSituacao depends
        // on. S in all three gives SSS, while the designed values give XXX, which is no
        // combination.
        ativos << titulos::BlocosSituacao(q.paramByName(QStringLiteral("ABERTO")).value().toString() +
                                          q.paramByName(QStringLiteral("LIQUIDADO")).value().toString() +
                                          q.paramByName(QStringLiteral("VENCIDO")).value().toString());
    }
    const int campo = ComboBox1->currentIndex();
    // Typed text is ignored when a key is given. The index check covers -1, which Qt returns when
    // the combo has no selection.
    const bool pesquisa = !comChave && !Word_Search->text().isEmpty() && campo >= 0 && campo < 18;
    if (pesquisa)
        ativos << Bloco(campo);
    AtivaBlocoSQL(q, ativos, true);
    if (comChave) {
        // An opening by key is always an equality, so the operator combo is reduced to = to match.
        // The blocker keeps the rebuilding of the combo from setting off its signals.
        const QSignalBlocker b(ComboBox2);
        ComboBox2->clear();
        ComboBox2->addItem(QStringLiteral("="));
        titulos::AplicaOperador(q, Bloco(1), QStringLiteral("="));
    }
    if (pesquisa)
        aplicaPesquisa(campo, true);
}

void TF_Titulo_Receber_Novo::Q_Titulo_ReceberAfterOpen()
{
    titulos::FormataMoedas(*Q_Titulo_Receber, kMoeda2, kMoeda4);
    // The check is needed because this handler is installed before the constructor creates the
    // detail form. Each open of the list also reopens the detail's commission data through
    // AbreComissao.
    if (F_Titulo_Receber_Novo_Detalhe)
        F_Titulo_Receber_Novo_Detalhe->AbreComissao();
}

// Colours the text of the whole row, as the column is not used: black when settled, red when
// overdue, blue otherwise. On the 10th, an unsettled title due on the 9th is red and one due on
// the 10th is blue; a title with no due date is blue too.
QVariant TF_Titulo_Receber_Novo::corDaCelula(int row, int, int role) const
{
    if (role != Qt::ForegroundRole)
        return {};
    const db::Query& q = *Q_Titulo_Receber;
    const db::Field* vencimento = const_cast<db::Query&>(q).findField(QStringLiteral("DATA_VENCIMENTO"));
    const db::Field* baixa = const_cast<db::Query&>(q).findField(QStringLiteral("DATA_BAIXA"));
    // Without these columns, the default colour stands.
    if (!vencimento || !baixa)
        return {};
    if (!baixa->valueAt(row).isNull())
        return QColor(Qt::black);
    const QDate dia = vencimento->valueAt(row).toDateTime().date();
    // The workstation's day, as the original painted it.
    if (dia.isValid() && dia < RelogioLocal::Agora().date())
        return QColor(Qt::red);
    return QColor(Qt::blue);
}

void TF_Titulo_Receber_Novo::B_NovoClick(QObject*)
{
    // Installments are offered for a new title only; B_AlteraClick switches the button off again,
    // so both handlers must set it before handing over.
    F_Titulo_Receber_Novo_Detalhe->b_parcela->setEnabled(true);
    F_Titulo_Receber_Novo_Detalhe->NovoRegistro(*Q_Titulo_Receber);
}

// Also reached by double-clicking the grid and by the approval view. A closed or empty list is
// left silently, which keeps the detail from opening without a row.
void TF_Titulo_Receber_Novo::B_AlteraClick(QObject*)
{
    if (!Q_Titulo_Receber->active() || Q_Titulo_Receber->isEmpty())
        return;
    F_Titulo_Receber_Novo_Detalhe->b_parcela->setEnabled(false);
    F_Titulo_Receber_Novo_Detalhe->AlteraRegistro(*Q_Titulo_Receber);
}

void TF_Titulo_Receber_Novo::B_ExcluiClick(QObject*)
{
    if (!Q_Titulo_Receber->active() || Q_Titulo_Receber->isEmpty())
        return;
    F_Titulo_Receber_Novo_Detalhe->ExcluiRegistro(*Q_Titulo_Receber);
}

} // namespace korva
