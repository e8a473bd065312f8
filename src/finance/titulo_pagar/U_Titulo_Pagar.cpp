/*
 * Runs the list of titles to pay: it searches, colours the rows, opens or deletes a title through
 * the detail form and writes the audit log. The query text holds optional criteria blocks. The
 * search methods only set parameters and open; Q_TituloPagarBeforeOpen then turns the parameter
 * values and the search box into active blocks, so an open started from another form follows the
 * same rules. The detail form works on the same Q_TituloPagar, which makes its current row shared
 * state. Log texts are taken from that row before it is edited or deleted.
 */
#include "finance/titulo_pagar/U_Titulo_Pagar.h"

#include "core/RelogioLocal.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_DataPagamento.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Detalhe.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Sql.h"
#include "finance/PesquisaTitulos.h"
#include "framework/FormKeyboard.h"
#include "framework/ToolBarBand.h"
#include "framework/WaitCursor.h"
#include "print/PageReport.h"
#include "ui/Abort.h"
#include "ui/Coluna.h"
#include "ui/ComboBox.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>

namespace korva {

using namespace titulo_pagar;
using titulos::Bloco;
using titulos::CampoPesquisa;
using titulos::Conversao;

TF_Titulo_Pagar* F_Titulo_Pagar = nullptr;
TF_Nota_Entrada_Detalhe_Novo* F_Nota_Entrada_Detalhe_Novo = nullptr;

namespace {

// The position in this table is the field's identity: the index of ComboBox1, the number given to
// Bloco and the ranges in comparacao all refer to it. Moving a row means changing the query's
// blocks and comparacao with it. The second column is the query parameter that receives the typed
// value.
const CampoPesquisa kCampos[] = {
    {"Numero_Titulo", "NUMERO_TITULO", Conversao::Texto},
    {"Sequencial_Titulo_Pagar", "CHAVE", Conversao::Numero},
    {"Codigo_Especie", "CODIGO_ESPECIE", Conversao::Texto},
    {"Numero_Titulo_Banco", "NUMERO_TITULO_BANCO", Conversao::Texto},
    {"Favorecido", "FAVORECIDO", Conversao::Texto},
    {"Nome_Fantasia_Fornecedor", "NOME_FANTASIA", Conversao::Texto},
    {"Data_Emissao", "DATA_EMISSAO", Conversao::Data},
    {"Data_Vencimento", "DATA_VENCIMENTO", Conversao::Data},
    {"Data_Baixa", "DATA_BAIXA", Conversao::Data},
    {"Valor", "VALOR", Conversao::Numero},
    {"Código Fornecedor", "CODIGO_FORNECEDOR", Conversao::Texto},
};
constexpr int kNumCampos = int(sizeof(kCampos) / sizeof(kCampos[0]));

QStringList todosOsBlocos()
{
    // The complete set of blocks Q_TituloPagarBeforeOpen switches off before choosing. A block
    // added to the query must be listed here, or it would keep its state from one opening to the
    // next.
    return titulos::TodosOsBlocos(kNumCampos, {"A", "B", "C", "D", "U", "U2", "E", "F", "R"});
}

bool comparacao(int campo)
{
    // Index 1 is the key, 6 to 8 are the dates and 9 is the value, exactly the rows of kCampos not
    // converted as text. These get the comparison operators; the supplier code at 10 is searched
    // as text.
    return campo == 1 || (campo >= 6 && campo <= 9);
}

const char* const kMoeda2[] = {"VALOR", "VALOR_TITULO", "VALOR_PAGO", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO",
                               "DESCONTO", "MULTA", "MORA_DIARIA", "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO",
                               "VALOR_JUROS", "VALOR_CARTEIRA", "TAXA_BOLETO", "VALOR_ATUALIZADO",
                               "VALOR_ATUALIZADO_DOLAR", "VALOR_TOTAL", "VALOR_LIQUIDO_DOLAR", "VALOR_ABERTO"};
const char* const kMoeda4[] = {"VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"};

// The PagFor pictures: a clock awaiting the bank, a check mark otherwise.
QPixmap figura(bool aguardando)
{
    QPixmap p(16, 16);
    // A new pixmap starts with undefined content, so it is cleared before anything is drawn on it.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    if (aguardando) {
        g.setPen(QPen(QColor(0xC0, 0x60, 0x00), 1.5));
        g.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        g.drawLine(QPointF(8, 8), QPointF(8, 4));
        g.drawLine(QPointF(8, 8), QPointF(11, 9));
    } else {
        g.setPen(QPen(QColor(0x20, 0x80, 0x20), 2));
        g.drawLine(QPointF(3, 8), QPointF(7, 12));
        g.drawLine(QPointF(7, 12), QPointF(13, 4));
    }
    return p;
}

// Position of RETORNO in the setColumns list, counted from 0. Inserting or moving a column before
// it requires a new value here, or estiloCelula would draw the pictures over another field.
const int kColunaPagFor = 10;

} // namespace

// Builds the query, the controls and the detail form, and connects them. Q_TituloPagar gets its
// SQL and handlers before the grid is filled from it, and the list, the base class and the detail
// form share it through MainTable.
TF_Titulo_Pagar::TF_Titulo_Pagar(QWidget* parent) : TF_EntryGrid2(parent)
{
    setObjectName(QStringLiteral("F_Titulo_Pagar"));
    setWindowTitle(QStringLiteral("Título a Pagar"));
    // Image1 is the check mark and Image2 the clock; estiloCelula picks Image2 when RETORNO is not
    // 0.
    Image1 = figura(false);
    Image2 = figura(true);

    Q_Empresa = new db::Query(this);
    Q_Empresa->setObjectName(QStringLiteral("Q_Empresa"));
    Q_Empresa->setSql(SqlEmpresa());
    DS_Empresa = new ui::DataSource(Q_Empresa, this);

    Q_BloqueiaAlteracaoTitulo = new db::Query(this);
    Q_BloqueiaAlteracaoTitulo->setObjectName(QStringLiteral("Q_BloqueiaAlteracaoTitulo"));
    Q_BloqueiaAlteracaoTitulo->setSql(SqlBloqueiaAlteracaoTitulo());

    Q_TituloPagar = new db::Query(this);
    Q_TituloPagar->setObjectName(QStringLiteral("Q_TituloPagar"));
    Q_TituloPagar->setSql(SqlTituloPagar());
    Q_TituloPagar->paramByName(QStringLiteral("CHAVE")).setAsFloat(0);
    Q_TituloPagar->paramByName(QStringLiteral("EMPRESA")).setAsFloat(0);
    Q_TituloPagar->paramByName(QStringLiteral("RETORNO_PAGFOR")).setAsFloat(0);
    // Changes are cached and written through the three statements set below, so a new editable
    // column has to be added to those as well as to the select.
    Q_TituloPagar->setCachedUpdates(true);
    db::UpdateSql& u = Q_TituloPagar->updateSql();
    u.insertSQL = InsertTituloPagar();
    u.modifySQL = ModifyTituloPagar();
    u.deleteSQL = DeleteTituloPagar();
    DS_TituloPagar = new ui::DataSource(Q_TituloPagar, this);
    // The criteria are chosen in the open event and not in the search button, so a reopening by
    // the detail form or after generating installments passes through them too.
    Q_TituloPagar->beforeOpen = [this](db::Dataset&) { Q_TituloPagarBeforeOpen(); };
    Q_TituloPagar->afterOpen = [this](db::Dataset&) { Q_TituloPagarAfterOpen(); };
    Q_TituloPagar->beforeDelete = [this](db::Dataset&) { Q_TituloPagarBeforeDelete(); };
    Q_TituloPagar->afterInsert = [this](db::Dataset&) { Q_TituloPagarAfterInsert(); };
    Q_TituloPagar->beforePost = [this](db::Dataset&) { Q_TituloPagarBeforePost(); };
    Q_TituloPagar->afterPost = [this](db::Dataset&) { Q_TituloPagarAfterPost(); };
    Q_TituloPagar->afterEdit = [this](db::Dataset&) { Q_TituloPagarAfterEdit(); };
    MainTable = Q_TituloPagar;

    ToolBarBand::setButtonVisible(B_Filtro, false);
    Filtro1->setVisible(false);
    B_Print->setEnabled(true);
    B_Recibo = Band.addButton(QStringLiteral("B_Recibo"), QStringLiteral("&Recibo"));
    B_Recibo->setToolTip(QStringLiteral("Imprime o recibo de pagamento"));
    b_solicitacao = Band.addButton(QStringLiteral("b_solicitacao"), QStringLiteral("Solicitação de C&heque"));
    ToolBarBand::setButtonVisible(b_solicitacao, false);

    auto* corpo = new QWidget(this);
    auto* v = new QVBoxLayout(corpo);
    v->setContentsMargins(4, 4, 4, 4);
    auto* topo = new QHBoxLayout;
    topo->addWidget(
        titulos::MontaPesquisa(*this, corpo, kCampos, QStringLiteral("Mi&núsculas"), QStringLiteral("&Idêntico")), 1);

    auto* situacao = new QGroupBox(QStringLiteral("Situação"), corpo);
    auto* s = new QGridLayout(situacao);
    const titulos::Situacao marcas = titulos::MontaSituacao(situacao, s);
    CheckBox1 = marcas.abertos;
    CheckBox2 = marcas.liquidados;
    CheckBox3 = marcas.vencidos;
    CheckBox4 = new QCheckBox(QStringLiteral("PagFor"), situacao);
    CheckBox4->setObjectName(QStringLiteral("CheckBox4"));
    s->addWidget(CheckBox4, 0, 3);
    Combo_Empresa = titulos::MontaEmpresa(situacao, s, "Combo_Empresa", DS_Empresa, 3);
    topo->addWidget(situacao);
    v->addLayout(topo);

    DBGrid1 = new ui::DBGrid(corpo);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DS_TituloPagar);
    DBGrid1->setReadOnly(true);
    // The selection is kept by title key.
    DBGrid1->setMultiSelect(true, QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
    const auto coluna = [](const char* campo, const char* titulo, int largura) {
        return ui::ColunaLargura(campo, titulo, largura, false);
    };
    DBGrid1->setColumns({coluna("CODIGO_EMPRESA", "Empresa", 50), coluna("SEQUENCIAL_TITULO_PAGAR", "Chave", 60),
                         coluna("CODIGO_ESPECIE", "Espécie", 45), coluna("NUMERO_TITULO", "Número", 80),
                         coluna("CODIGO_FORNECEDOR", "Fornecedor", 65),
                         coluna("RAZAO_SOCIAL_FORNECEDOR", "Favorecido", 200),
                         coluna("DATA_VENCIMENTO", "Vencimento", 75), coluna("CIFRA", "Moeda", 45),
                         coluna("VALOR", "Valor", 85), coluna("SITUACAO", "Situação", 80),
                         coluna("RETORNO", "PagFor", 40), coluna("VALOR_ATUALIZADO", "Valor Atualizado", 90),
                         coluna("VALOR_PAGO", "Valor Pago", 85), coluna("NUMERO_TITULO_BANCO", "Nº Título Banco", 90),
                         coluna("DATA_VENCIMENTO_ORIGINAL", "Vencto Original", 85),
                         coluna("DATA_BAIXA", "Liquidação", 75), coluna("CODIGO_TIPO_BAIXA", "Tipo Baixa", 60),
                         coluna("DESCRICAO_MODALIDADE_PAGAMENTO", "Modalidade Pagamento", 130),
                         coluna("CODIGO_BANCO_PAGAMENTO", "Banco Pagamento", 90),
                         coluna("CODIGO_AGENCIA_PAGAMENTO", "Agência Pagamento", 90),
                         coluna("NUMERO_CONTA_PAGAMENTO", "Conta Corrente Pagamento", 120),
                         coluna("DOCUMENTO_PAGAMENTO", "Documento Pagamento", 120)});
    // The model asks this function for the pictures and colours of a cell; an invalid value means
    // the grid's normal look.
    DBGrid1->datasetModel()->cellStyle = [this](int row, int column, int role) { return estiloCelula(row, column, role); };
    DBGrid1->onTitleClick = [this](int c) { OnCliqueTitulo(DBGrid1, c); };
    v->addWidget(DBGrid1, 1);
    mainLayout()->addWidget(corpo, 1);
    resize(1200, 600);

    ui::on(B_Pesquisa, &QAbstractButton::clicked, this, [this] { B_PesquisaClick(B_Pesquisa); });
    QAction* f9 = FormKeyboard::addFormKey(this, QStringLiteral("Pesquisar"), QKeySequence(Qt::Key_F9));
    ui::on(f9, &QAction::triggered, this, [this] { B_PesquisaClick(B_Pesquisa); });
    // activated comes only from a choice by the user. Setting the index or key in code does not
    // run these handlers, so FormShow calls ComboBox1Change itself.
    ui::on(Combo_Empresa, &QComboBox::activated, this, [this] { Combo_EmpresaCloseUp(Combo_Empresa); });
    ui::on(ComboBox1, &QComboBox::activated, this, [this] { ComboBox1Change(ComboBox1); });
    ui::on(CheckBox4, &QAbstractButton::clicked, this, [this] { CheckBox4Click(CheckBox4); });
    ui::on(CheckBox2, &QAbstractButton::clicked, this, [this] { CheckBox2Click(CheckBox2); });
    ui::on(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { B_AlteraClick(DBGrid1); });
    ui::on(B_Recibo, &QAbstractButton::clicked, this, [this] { B_ReciboClick(B_Recibo); });
    ui::on(b_solicitacao, &QAbstractButton::clicked, this, [this] { b_solicitacaoClick(b_solicitacao); });

    montaRelatorio();
    F_Titulo_Pagar_Detalhe = new TF_Titulo_Pagar_Detalhe(this);
    // The detail edits the row that is current in this list, on the same dataset, so moving or
    // closing the query here affects it.
    F_Titulo_Pagar_Detalhe->MainTable = Q_TituloPagar;
    F_Titulo_Pagar_DataPagamento = new TF_Titulo_Pagar_DataPagamento(this);
    // Keeps the text as first set. A search changes the active blocks and operators inside the
    // query, and B_PesquisaClick starts again from this copy.
    sql_titulo_pagar = Q_TituloPagar->sqlText();
}

TF_Titulo_Pagar::~TF_Titulo_Pagar()
{
    // The query is closed first, while the detail form that works on it still exists.
    if (MainTable)
        MainTable->close();
    delete F_Titulo_Pagar_Detalhe;
    // The global is cleared only if it points to this window, so that destroying one instance does
    // not drop another.
    if (F_Titulo_Pagar == this)
        F_Titulo_Pagar = nullptr;
}

// Puts the window back to its starting state at each showing: all companies, first search field, a
// fresh search. The rows are loaded before the base class finishes showing the form.
void TF_Titulo_Pagar::FormShow(QObject* Sender)
{
    Q_Empresa->close();
    Q_Empresa->open();
    // 0 stands for all companies: Q_TituloPagarBeforeOpen adds the company criterion only for
    // another value.
    Combo_Empresa->setKeyValue(0);
    ComboBox1->setCurrentIndex(0);
    ComboBox1Change(ComboBox1);
    B_PesquisaClick(B_Pesquisa);
    ToolBarBand::setButtonVisible(B_Recibo, BuscaConfig(QStringLiteral("Recibo_Titulo_Pagar")).toInt() == 1);
    titulo = false;
    utiliza_devolucao = 0;
    // With "T", Q_TituloPagarBeforeDelete refuses titles that came from other screens. The value
    // "O" lifts that refusal.
    v_origem = QStringLiteral("T");
    TF_EntryGrid2::FormShow(Sender);
}

void TF_Titulo_Pagar::B_PesquisaClick(QObject*)
{
    WaitCursor wait;
    db::Query& q = *Q_TituloPagar;
    q.close();
    // Restores the unmodified text, which also undoes a query put in its place or an operator left
    // by the previous search. The parameters are set after it, because they belong to the text
    // just assigned.
    q.setSql(sql_titulo_pagar);
    const auto sn = titulos::SimNao;
    q.paramByName(QStringLiteral("EMPRESA")).setAsFloat(Combo_Empresa->keyValue().toDouble());
    q.paramByName(QStringLiteral("USUARIO")).setAsString(UsuarioBanco().trimmed());
    // Back to 0 because a search by key binds the typed value to this same parameter. A value left
    // from it would be taken by Q_TituloPagarBeforeOpen as a request for one title, and the
    // situation boxes would be ignored.
    q.paramByName(QStringLiteral("CHAVE")).setAsFloat(0);
    q.paramByName(QStringLiteral("ABERTO")).setAsString(sn(CheckBox1));
    q.paramByName(QStringLiteral("LIQUIDADO")).setAsString(sn(CheckBox2));
    q.paramByName(QStringLiteral("VENCIDO")).setAsString(sn(CheckBox3));
    q.paramByName(QStringLiteral("RETORNO_PAGFOR")).setAsFloat(CheckBox4->isChecked() ? 1 : 0);
    titulos::LimpaPesquisa(q, kCampos);
    q.open();
}

void TF_Titulo_Pagar::Combo_EmpresaCloseUp(QObject*)
{
    // Reopens on the current query text instead of restoring it. RETORNO_PAGFOR is not set here,
    // so the PagFor filter stays as the last search left it; the text in the search box is applied
    // again when the query opens.
    db::Query& q = *Q_TituloPagar;
    const auto sn = titulos::SimNao;
    q.close();
    q.paramByName(QStringLiteral("EMPRESA")).setAsFloat(Combo_Empresa->keyValue().toDouble());
    q.paramByName(QStringLiteral("USUARIO")).setAsString(UsuarioBanco().trimmed());
    q.paramByName(QStringLiteral("CHAVE")).setAsFloat(0);
    q.paramByName(QStringLiteral("ABERTO")).setAsString(sn(CheckBox1));
    q.paramByName(QStringLiteral("LIQUIDADO")).setAsString(sn(CheckBox2));
    q.paramByName(QStringLiteral("VENCIDO")).setAsString(sn(CheckBox3));
    q.open();
}

void TF_Titulo_Pagar::ComboBox1Change(QObject*)
{
    titulos::TrocaOperadores(ComboBox2, comparacao(ComboBox1->currentIndex()));
}

void TF_Titulo_Pagar::CheckBox4Click(QObject*)
{
    // Ticking PagFor selects open and overdue titles and drops the settled ones. Unticking it
    // leaves those boxes as they are, and the new set counts from the next search.
    if (!CheckBox4->isChecked())
        return;
    CheckBox1->setChecked(true);
    CheckBox3->setChecked(true);
    CheckBox2->setChecked(false);
}

void TF_Titulo_Pagar::CheckBox2Click(QObject*)
{
    // Only the user's click: the PagFor rule sets the box without a click.
    CheckBox4->setChecked(false);
}

bool TF_Titulo_Pagar::RestringeTitulosUsuario()
{
    // The right is granted only by a value other than 0. A user with no employee row, or with the
    // column empty, is restricted and gets the CRITERIO-U block.
    const QVariant v = BuscaValor(QStringLiteral("KORVA_RH.FUNCIONARIO"), QStringLiteral("VISUALIZAR_TITULO_PAGAR"),
                                  QStringLiteral("USERNAME"), {}, UsuarioBanco().trimmed());
    return v.isNull() || v.toString().trimmed().isEmpty() || v.toDouble() == 0;
}

// The block by the operator (its "==" marks), unless the key's stands already.
void TF_Titulo_Pagar::aplicaPesquisa(int Campo, bool ComBloco)
{
    const QString operador = ComboBox2->currentText();
    // The operator is written into the query text, at the opening of the field's block. It cannot
    // be a parameter, so it has to be in place before the query opens.
    if (ComBloco)
        titulos::AplicaOperador(*Q_TituloPagar, Bloco(Campo) + QStringLiteral("("), operador);
    const CampoPesquisa& c = kCampos[Campo];
    // The typed text goes in as a parameter, after the case option and the operator have been
    // applied to it and it has been converted to the field's type.
    titulos::LigaPesquisa(Q_TituloPagar->paramByName(QString::fromLatin1(c.parametro)), c.conversao,
                          titulos::ValorPesquisa(Word_Search->text(), RadioMaiuscula->isChecked(),
                                                 RadioMinuscula->isChecked(), operador));
}

// Decides which criteria take part in this opening. The inputs are the parameters set by the
// caller, the user's rights and the search box. A non-zero key replaces the situation criteria but
// not the user or company ones.
void TF_Titulo_Pagar::Q_TituloPagarBeforeOpen()
{
    db::Query& q = *Q_TituloPagar;
    // The query text remembers the blocks of the previous opening, so all of them are switched off
    // before the current ones are switched on.
    AtivaBlocoSQL(q, todosOsBlocos(), false);
    // The server's day at midnight, so the comparison with due dates does not depend on the
    // workstation's clock or the time of day.
    q.paramByName(QStringLiteral("HOJE")).setAsDateTime(QDateTime(DataServidor().date(), QTime()));
    q.paramByName(QStringLiteral("USUARIO")).setAsString(UsuarioBanco().trimmed());
    // Parameters that no caller has given a value are cleared, so none is left unbound when the
    // query opens.
    for (db::Param& p : q.params())
        if (!p.isBound())
            p.clear();
    QStringList ativos;
    if (RestringeTitulosUsuario())
        ativos << QStringLiteral("CRITERIO-U");
    // Added at each opening, whatever the user's rights.
    ativos << QStringLiteral("CRITERIO-U2");
    if (q.paramByName(QStringLiteral("EMPRESA")).value().toDouble() != 0)
        ativos << QStringLiteral("CRITERIO-E");
    if (q.paramByName(QStringLiteral("RETORNO_PAGFOR")).value().toDouble() == 1)
        ativos << QStringLiteral("CRITERIO-R");
    const bool comChave = q.paramByName(QStringLiteral("CHAVE")).value().toDouble() != 0;
    if (comChave) {
        ativos << Bloco(1);
    } else {
        // The three flags are joined in the order open, settled, overdue, and BlocosSituacao reads
        // them by that order. The three "S" set by b_parcelaClick have no effect while a key is
        // present.
        ativos << titulos::BlocosSituacao(q.paramByName(QStringLiteral("ABERTO")).value().toString() +
                                          q.paramByName(QStringLiteral("LIQUIDADO")).value().toString() +
                                          q.paramByName(QStringLiteral("VENCIDO")).value().toString());
    }
    const int campo = ComboBox1->currentIndex();
    // An empty search box means no search criterion, whatever field is selected. The range test
    // also covers a combo with nothing selected, whose index is -1.
    const bool pesquisa = !Word_Search->text().isEmpty() && campo >= 0 && campo < kNumCampos;
    // When the title is opened by key and the search field is the key too, its block is already in
    // the list and is not added twice.
    if (pesquisa && !(comChave && campo == 1))
        ativos << Bloco(campo);
    AtivaBlocoSQL(q, ativos, true);
    // A request by key means that one title, so the operator is "=" and not the one in ComboBox2.
    // It is applied after the block has been activated.
    if (comChave)
        titulos::AplicaOperador(q, Bloco(1) + QStringLiteral("("), QStringLiteral("="));
    if (pesquisa)
        aplicaPesquisa(campo, !(comChave && campo == 1));
}

void TF_Titulo_Pagar::Q_TituloPagarAfterOpen()
{
    titulos::FormataMoedas(*Q_TituloPagar, kMoeda2, kMoeda4);
    // No amount of a title to pay is negative: refused as typed.
    const std::pair<const char*, const char*> valores[] = {{"VALOR", "Valor"},         {"DESPESAS", "Despesas"},
                                                           {"MULTA", "Multa"},         {"MORA_DIARIA", "Mora Diária"},
                                                           {"VALOR_JUROS", "Juros"}};
    // A column missing from the current query is passed over, since the text may have been
    // replaced by another select.
    for (const auto& [campo, rotulo] : valores)
        if (db::Field* f = Q_TituloPagar->findField(QString::fromLatin1(campo))) {
            f->setMinValue(0);
            f->setDisplayLabel(QString::fromUtf8(rotulo));
        }
}

// Gives the grid the look of one cell. The PagFor column is handled first and shows a picture; the
// text colour of all columns then depends on the due and settlement dates of the row.
QVariant TF_Titulo_Pagar::estiloCelula(int row, int column, int role) const
{
    db::Query& q = *Q_TituloPagar;
    if (column == kColunaPagFor) {
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignCenter);
        if (role == Qt::DecorationRole) {
            const db::Field* r = q.findField(QStringLiteral("RETORNO"));
            return r && r->valueAt(row).toDouble() != 0 ? Image2 : Image1;
        }
        // The picture stands for the number, so the number itself is not written beside it.
        if (role == Qt::DisplayRole)
            return QString();
    }
    if (role != Qt::ForegroundRole)
        return {};
    const db::Field* vencimento = q.findField(QStringLiteral("DATA_VENCIMENTO"));
    const db::Field* baixa = q.findField(QStringLiteral("DATA_BAIXA"));
    // A settled title keeps the normal colour, and so do the rows of a query without these two
    // columns.
    if (!vencimento || !baixa || !baixa->valueAt(row).isNull())
        return {};
    const QDate dia = vencimento->valueAt(row).toDateTime().date();
    // The workstation's day, as the grid was always painted.
    if (dia.isValid() && dia < RelogioLocal::Agora().date())
        return QColor(Qt::red);
    // Open and not overdue. The test above is strict, so a title due on 10/03 is still blue that
    // day and turns red on 11/03. One without a due date is blue as well.
    return QColor(Qt::blue);
}

// A title with neither approval nor endorsement may be changed freely. Otherwise the company of
// the title decides through ALTERA_TITULO_PAGAR, and a company with no row there does not allow
// it.
bool TF_Titulo_Pagar::AlteracaoPermitida()
{
    db::Query& q = *Q_TituloPagar;
    if (q.fieldByName(QStringLiteral("EXISTE_APROVACAO")).asFloat() <= 0 &&
        q.fieldByName(QStringLiteral("EXISTE_VISTO")).asFloat() <= 0)
        return true;
    // Closed first so that the query runs again for the company of this title and does not answer
    // with the previous one.
    Q_BloqueiaAlteracaoTitulo->close();
    Q_BloqueiaAlteracaoTitulo->paramByName(QStringLiteral("CODIGO_EMPRESA"))
        .setAsFloat(q.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    Q_BloqueiaAlteracaoTitulo->open();
    return !Q_BloqueiaAlteracaoTitulo->isEmpty() &&
           Q_BloqueiaAlteracaoTitulo->fieldByName(QStringLiteral("ALTERA_TITULO_PAGAR")).asFloat() != 0;
}

namespace {

// A column missing from the query gives an empty text, so the log line is still written.
QString valorLog(const db::Query& q, const char* campo)
{
    const db::Field* f = const_cast<db::Query&>(q).findField(QString::fromLatin1(campo));
    return f ? db::formatFloat(QStringLiteral("###,###,##0.00"), f->asFloat()) : QString();
}

QString textoLog(const db::Query& q, const char* campo)
{
    const db::Field* f = const_cast<db::Query&>(q).findField(QString::fromLatin1(campo));
    return f ? f->asString() : QString();
}

QString pecasLog(const db::Query& q)
{
    // The part common to both log texts; each caller puts its own identification before it.
    return QStringLiteral("; Emissao: ") + textoLog(q, "DATA_EMISSAO") + QStringLiteral("; Vencimento: ") +
           textoLog(q, "DATA_VENCIMENTO") + QStringLiteral("; Valor: ") + valorLog(q, "VALOR") +
           QStringLiteral("; Baixa: ") + textoLog(q, "DATA_BAIXA") + QStringLiteral("; Valor Pago: ") +
           valorLog(q, "VALOR_PAGO");
}

} // namespace

QString TF_Titulo_Pagar::TextoLogAlteracao() const
{
    // Describes the title as it stands now. B_AlteraClick calls it before opening the detail, so
    // the log keeps the values from before the change.
    return QStringLiteral("Chave: ") + textoLog(*Q_TituloPagar, "SEQUENCIAL_TITULO_PAGAR") + pecasLog(*Q_TituloPagar) +
           QStringLiteral("; Local de cobrança: ") + textoLog(*Q_TituloPagar, "CODIGO_EMPRESA_LOCAL");
}

QString TF_Titulo_Pagar::TextoLogExclusao() const
{
    return QStringLiteral("Número: ") + textoLog(*Q_TituloPagar, "NUMERO_TITULO") + pecasLog(*Q_TituloPagar);
}

void TF_Titulo_Pagar::Registra_Log_Korva(QString& log, const QString& action, const QString& form)
{
    // The setting works in reverse: 0 turns the log on, while a missing setting or another number
    // turns it off. In that case the text in log is left uncleared.
    const QVariant ativa = BuscaConfig(QStringLiteral("ativa_log_auditoria"));
    if (ativa.isNull() || ativa.toInt() != 0)
        return;
    db::Session& s = *db::Session::defaultSession();
    db::Params p;
    p.add(QStringLiteral("FORM")).setValue(form);
    p.add(QStringLiteral("ACTION")).setValue(action);
    p.add(QStringLiteral("OBSERVACAO")).setValue(log);
    try {
        // Its failure is swallowed: the savepoint keeps an open save usable.
        s.savepointCall([&] {
            s.exec(QStringLiteral("INSERT /*PRG #4043*/ INTO KORVA.LOG_KORVA (USUARIO, DATA, FORM, ACTION, OBSERVACAO) "
                                  "VALUES (upper(session_user), korva.sysdate(), :FORM, :ACTION, :OBSERVACAO)"),
                   p);
        });
    } catch (...) {
    }
    // Reached after a failed insert too, so the same text is not offered again by a later call.
    log.clear();
}

void TF_Titulo_Pagar::B_NovoClick(QObject*)
{
    TF_Titulo_Pagar_Detalhe& d = *F_Titulo_Pagar_Detalhe;
    // Set before NovoRegistro, so the detail already finds the permission when it opens.
    // Installments can be generated from a title being created here, while B_AlteraClick disables
    // that button.
    d.AtivaOuDesativa = true;
    d.b_parcela->setEnabled(true);
    d.NovoRegistro(*Q_TituloPagar);
}

void TF_Titulo_Pagar::B_AlteraClick(QObject*)
{
    if (!Q_TituloPagar->active() || Q_TituloPagar->isEmpty())
        return;
    TF_Titulo_Pagar_Detalhe& d = *F_Titulo_Pagar_Detalhe;
    // Evaluated on the current row. A title that may not be changed is still opened, but for
    // viewing, and then no log text is prepared.
    d.AtivaOuDesativa = AlteracaoPermitida();
    if (d.AtivaOuDesativa)
        Log_Korva = TextoLogAlteracao();
    d.b_parcela->setEnabled(false);
    if (d.AtivaOuDesativa)
        d.AlteraRegistro(*Q_TituloPagar);
    else
        d.ConsultaRegistro(*Q_TituloPagar);
}

void TF_Titulo_Pagar::B_ExcluiClick(QObject*)
{
    if (!Q_TituloPagar->active() || Q_TituloPagar->isEmpty())
        return;
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
    // Taken before the deletion, while the row can still be read. Whether the title may go is
    // decided later, in Q_TituloPagarBeforeDelete.
    Log_Korva = TextoLogExclusao();
    F_Titulo_Pagar_Detalhe->ExcluiRegistro(*Q_TituloPagar);
}

// The last check before a title is deleted. It first looks at where the title came from, then, if
// the approval setting is 1, at its approval records. A refusal shows its reason and aborts, which
// cancels the deletion.
void TF_Titulo_Pagar::Q_TituloPagarBeforeDelete()
{
    db::Query& q = *Q_TituloPagar;
    const QString origem = q.fieldByName(QStringLiteral("ORIGEM")).asString();
    if (v_origem != QLatin1String("O") &&
        (origem == QLatin1String("M") || origem == QLatin1String("T") || origem == QLatin1String("A") ||
         origem == QLatin1String("O"))) {
        ui::Dialogs::instance().information(
            QStringLiteral("Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos e "
                           "Conversão por suas respectivas Telas!"));
        ui::Abort();
    }
    // Without the approval routine there are no further conditions, and the table of approvals is
    // not read.
    if (BuscaConfig(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() != 1)
        return;
    db::Params p;
    p.add(QStringLiteral("CHAVE")).setValue(q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat());
    // Counts the three kinds of record in one query. An aggregate without GROUP BY returns one row
    // even when the title has no records, so reading row 0 below needs no test.
    const db::Result r = db::Session::defaultSession()->exec(
        QStringLiteral("SELECT /*PRG #4043*/ COUNT(*) FILTER (WHERE A.TIPO = 'A'), COUNT(*) FILTER (WHERE A.TIPO = 'V'),"
                       " COUNT(*) FILTER (WHERE A.TIPO = 'R') FROM KORVA_FIN.TITULO_PAGAR_APROVACAO A"
                       " WHERE A.SEQUENCIAL_TITULO_PAGAR = :CHAVE"),
        p);
    // Only the first matching reason is shown, in the order approved, endorsed, rejected. A title
    // with one "V" and one "R" record is refused as endorsed.
    const char* recusa = nullptr;
    if (r.text(0, 0).toInt() > 0)
        recusa = "Atenção! Não é permitido excluir um título já aprovado!";
    else if (r.text(0, 1).toInt() > 0)
        recusa = "Atenção! Não é permitido excluir um título já vistado!";
    else if (r.text(0, 2).toInt() > 0)
        recusa = "Atenção! Não é permitido excluir um título reprovado!";
    if (recusa) {
        ui::Dialogs::instance().information(QString::fromUtf8(recusa));
        ui::Abort();
    }
}

} // namespace korva
