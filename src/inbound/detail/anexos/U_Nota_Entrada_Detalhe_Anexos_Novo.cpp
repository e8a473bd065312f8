// The files kept with an inbound invoice: the detail's "Anexos" tab and its
// editor. Files live only in the database; opening one writes a private copy
// through the payable titles' opener, so both refuse the same names.
#include "inbound/detail/anexos/U_Nota_Entrada_Detalhe_Anexos_Novo.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "inbound/detail/AbaDetalhe.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "ui/Abort.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBMemo.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace korva {

// Shows, adds, changes, deletes and opens the files attached to an inbound invoice. The tab object
// holds the query, the grid and a single editor screen, and takes the invoice's key and state from
// the header query of the list. Its add, change and delete handlers first have the header saved,
// then pass the query to the editor, whose commit hook stores the chosen file's bytes after the
// row. The query's own events give a new row its keys, refuse an incomplete one and adjust the
// buttons to the current row.
TF_Nota_Entrada_Detalhe_Anexos_Novo* F_Nota_Entrada_Detalhe_Anexos_Novo = nullptr;

namespace {


// Zero-based position of NOME_ARQUIVO in the view_Anexos column list: Origem is 0, Descrição 1,
// Arquivo 2. The link style and the click handler both compare against it, so reordering the
// columns means changing it too.
constexpr int kColunaArquivo = 2;

// True for the three states in which the scroll handler leaves the buttons untouched. Other
// values, an empty one included, count as open.
bool fechada(const QString& situacao)
{
    return situacao == QLatin1String("F") || situacao == QLatin1String("C") || situacao == QLatin1String("R");
}

} // namespace

// ---- The editor ----

TF_Nota_Entrada_Detalhe_Anexos_Novo::TF_Nota_Entrada_Detalhe_Anexos_Novo(ui::DataSource* DS_NotaEntradaAnexos)
    // No parent: the detail finds its own controls by name.
    : TF_DetailGrid5(nullptr)
{
    setObjectName(QStringLiteral("F_Nota_Entrada_Detalhe_Anexos_Novo"));
    setWindowTitle(QStringLiteral("Detalhes Anexos"));
    // The shared builder creates the controls on this screen, bound to the given data source, and
    // hands back pointers to them. They are stored before anything below uses them.
    const titulo_pagar::CamposAnexo campos =
        titulo_pagar::MontaEditorAnexo(*this, DS_NotaEntradaAnexos, "edtArquivo", "edtDescricao");
    edtArquivo = campos.Arquivo;
    B_Anexo = campos.Botao;
    edtDescricao = campos.Descricao;
    FirstTabField = edtArquivo;
    ui::on(B_Anexo, &QAbstractButton::clicked, this, [this] { B_AnexoClick(B_Anexo); });
    // Called for deletions too, where there is no content left to write, hence the flag test.
    OnCommit = [this](bool Exclusao) {
        if (!Exclusao)
            GravaArquivo();
    };
    F_Nota_Entrada_Detalhe_Anexos_Novo = this;
}

TF_Nota_Entrada_Detalhe_Anexos_Novo::~TF_Nota_Entrada_Detalhe_Anexos_Novo()
{
    // Cleared only while it still points here, so destroying one editor does not wipe the pointer
    // to a later one.
    if (F_Nota_Entrada_Detalhe_Anexos_Novo == this)
        F_Nota_Entrada_Detalhe_Anexos_Novo = nullptr;
}

void TF_Nota_Entrada_Detalhe_Anexos_Novo::FormShow(QObject* Sender)
{
    // Without this, a path picked during an earlier showing would be written into the row edited
    // now.
    arquivoAnexado.clear();
    edtArquivo->setFocus();
    TF_DetailGrid5::FormShow(Sender);
}

void TF_Nota_Entrada_Detalhe_Anexos_Novo::B_NovoClick(QObject* Sender)
{
    edtArquivo->setFocus();
    TF_DetailGrid5::B_NovoClick(Sender);
}

void TF_Nota_Entrada_Detalhe_Anexos_Novo::B_AnexoClick(QObject*)
{
    // MainTable is set by the tab after construction, so a click with no table behind it does
    // nothing.
    if (!B_Anexo->isEnabled() || !MainTable)
        return;
    const QString caminho = titulo_pagar::EscolheArquivoAnexo(*MainTable);
    // An empty path means nothing was chosen; an earlier choice stays in force.
    if (caminho.isEmpty())
        return;
    // Just the path is remembered here. The bytes are handled at the commit step, in GravaArquivo.
    arquivoAnexado = caminho;
    edtDescricao->setFocus();
}

// Runs between the row's write and the commit: a file that cannot be read
// undoes the row as well.
void TF_Nota_Entrada_Detalhe_Anexos_Novo::GravaArquivo()
{
    // "N" is the same mark that a new row gets in TIPO, meaning the invoice's own file and not a
    // title's. The path may be empty, when a change picked no new file.
    titulo_pagar::GravaConteudoAnexo(*MainTable, QStringLiteral("N"), arquivoAnexado);
}

// ---- The detail's tab ----

TF_Nota_Entrada_Anexos::TF_Nota_Entrada_Anexos(TF_Nota_Entrada_Detalhe_Novo& detalhe, QWidget* aba)
    : QObject(&detalhe), m_detalhe(detalhe)
{
    // The detail is this query's parent, while the data source below belongs to the tab object.
    Q_NotaEntradaAnexos = new db::Query(&detalhe);
    Q_NotaEntradaAnexos->setObjectName(QStringLiteral("Q_NotaEntradaAnexos"));
    Q_NotaEntradaAnexos->setSql(titulo_pagar::SqlAnexosNotaEntrada());
    // Posted rows wait in memory until the updates are applied, and then go out through the three
    // statements below.
    Q_NotaEntradaAnexos->setCachedUpdates(true);
    db::UpdateSql& u = Q_NotaEntradaAnexos->updateSql();
    // TIPO, ORIGEM and ID_ANEXO are filled on insert for the screen but are not stored by this
    // statement, and neither is the file's content.
    u.insertSQL = QStringList{QStringLiteral(
        "INSERT /*PRG #1754*/ INTO KORVA_MAT.NOTA_ENTRADA_ANEXOS (DESCRICAO, NOME_ARQUIVO, ID_NOTA_ENTRADA_ANEXOS,"
        " SEQUENCIAL_NOTA_ENTRADA) VALUES (:DESCRICAO, :NOME_ARQUIVO, :ID_NOTA_ENTRADA_ANEXOS, :SEQUENCIAL_NOTA_ENTRADA)")};
    // The OLD_ parameter carries the key as it was read, so the row is found by its original id.
    // The link to the invoice is not among the columns changed.
    u.modifySQL = QStringList{QStringLiteral(
        "UPDATE /*PRG #1754*/ KORVA_MAT.NOTA_ENTRADA_ANEXOS SET DESCRICAO = :DESCRICAO, NOME_ARQUIVO = :NOME_ARQUIVO"
        " WHERE ID_NOTA_ENTRADA_ANEXOS = :OLD_ID_NOTA_ENTRADA_ANEXOS")};
    u.deleteSQL = QStringList{QStringLiteral("DELETE /*PRG #1754*/ FROM KORVA_MAT.NOTA_ENTRADA_ANEXOS"
                                             " WHERE ID_NOTA_ENTRADA_ANEXOS = :OLD_ID_NOTA_ENTRADA_ANEXOS")};
    Q_NotaEntradaAnexos->afterInsert = [this](db::Dataset& d) { Q_NotaEntradaAnexosAfterInsert(d); };
    Q_NotaEntradaAnexos->beforePost = [this](db::Dataset& d) { Q_NotaEntradaAnexosBeforePost(d); };
    Q_NotaEntradaAnexos->afterScroll = [this](db::Dataset& d) { Q_NotaEntradaAnexosAfterScroll(d); };
    DS_NotaEntradaAnexos = new ui::DataSource(Q_NotaEntradaAnexos, this);

    auto* h = new QHBoxLayout(aba);
    h->setContentsMargins(2, 2, 2, 2);
    view_Anexos = new ui::DBGrid(aba);
    view_Anexos->setObjectName(QStringLiteral("view_Anexos"));
    view_Anexos->setDataSource(DS_NotaEntradaAnexos);
    // Rows are changed through the editor, where the checks and the file step run, and not in the
    // grid.
    view_Anexos->setReadOnly(true);
    using ui::ColunaLargura;
    view_Anexos->setColumns({ColunaLargura("ORIGEM", "Origem", 180, true), ColunaLargura("DESCRICAO", "Descrição", 420, true),
                             ColunaLargura("NOME_ARQUIVO", "Arquivo", 260, true)});
    // The row index is ignored: the link look depends on the column alone, so files of both
    // origins look clickable.
    view_Anexos->datasetModel()->cellStyle = [](int, int column, int role) {
        return titulo_pagar::EstiloLinkAnexo(column, role, kColunaArquivo);
    };
    h->addWidget(view_Anexos, 1);
    Panel26 = new QWidget(aba);
    Panel26->setObjectName(QStringLiteral("Panel26"));
    auto* botoes = new QVBoxLayout(Panel26);
    botoes->setContentsMargins(0, 0, 0, 0);
    B_AdicionaAnexos = nota_entrada::BotaoDaAba(Panel26, "B_AdicionaAnexos", "Adiciona Anexo");
    B_ModificaAnexos = nota_entrada::BotaoDaAba(Panel26, "B_ModificaAnexos", "Modifica Anexo");
    B_ExcluiAnexos = nota_entrada::BotaoDaAba(Panel26, "B_ExcluiAnexos", "Exclui Anexo");
    for (ui::SpeedButton* b : {B_AdicionaAnexos, B_ModificaAnexos, B_ExcluiAnexos})
        botoes->addWidget(b);
    botoes->addStretch(1);
    h->addWidget(Panel26);
    // The three action pointers are filled in the same order as the entries, so the two lists must
    // stay in step.
    PopupMenuAnexos = nota_entrada::MenuDaGrade(view_Anexos,
                                                {{"MenuAdicionaAnexo", "Adiciona", Qt::Key_Insert},
                                                 {"MenuModificaAnexo", "Modifica", Qt::ALT | Qt::Key_Return},
                                                 {"MenuExcluiAnexo", "Exclui", Qt::CTRL | Qt::Key_Delete}},
                                                {&MenuAdicionaAnexo, &MenuModificaAnexo, &MenuExcluiAnexo});

    // The editor has no parent widget, so m_tela owns it. It needs the data source, which is why
    // it is built this late.
    m_tela = std::make_unique<TF_Nota_Entrada_Detalhe_Anexos_Novo>(DS_NotaEntradaAnexos);
    m_tela->MainTable = Q_NotaEntradaAnexos;

    ui::on(B_AdicionaAnexos, &QAbstractButton::clicked, this, [this] { B_AdicionaAnexosClick(B_AdicionaAnexos); });
    ui::on(B_ModificaAnexos, &QAbstractButton::clicked, this, [this] { B_ModificaAnexosClick(B_ModificaAnexos); });
    ui::on(B_ExcluiAnexos, &QAbstractButton::clicked, this, [this] { B_ExcluiAnexosClick(B_ExcluiAnexos); });
    // Menu and buttons share their handlers, and those test the button. A shortcut therefore does
    // nothing while its button, or the panel around it, is disabled.
    ui::on(MenuAdicionaAnexo, &QAction::triggered, this, [this] { B_AdicionaAnexosClick(MenuAdicionaAnexo); });
    ui::on(MenuModificaAnexo, &QAction::triggered, this, [this] { B_ModificaAnexosClick(MenuModificaAnexo); });
    ui::on(MenuExcluiAnexo, &QAction::triggered, this, [this] { B_ExcluiAnexosClick(MenuExcluiAnexo); });
    ui::on(view_Anexos, &QAbstractItemView::doubleClicked, this, [this] { view_AnexosDblClick(view_Anexos); });
    ui::on(view_Anexos, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        if (i.column() == kColunaArquivo)
            cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(view_Anexos);
    });
}

TF_Nota_Entrada_Anexos::~TF_Nota_Entrada_Anexos() = default;

// Looked up through the list at each call, so no second pointer to the header query is kept here.
db::Query& TF_Nota_Entrada_Anexos::Nota() const
{
    return *m_detalhe.Lista->Q_Nota_Entrada;
}

void TF_Nota_Entrada_Anexos::abre()
{
    // Closed first, so that the open below runs again with the header's present key.
    Q_NotaEntradaAnexos->close();
    Q_NotaEntradaAnexos->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .setValue(Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    Q_NotaEntradaAnexos->open();
    habilitaBotoes();
}

void TF_Nota_Entrada_Anexos::ativaDesativaTela(bool Ativa)
{
    // Disabling the panel disables the buttons inside it. The menu actions are not its children;
    // for them the handlers' test of the button does the work.
    Panel26->setEnabled(Ativa);
    habilitaBotoes();
}

void TF_Nota_Entrada_Anexos::habilitaBotoes()
{
    // A closed query has no current row to judge by, so the buttons stay as they are.
    if (Q_NotaEntradaAnexos->active())
        Q_NotaEntradaAnexosAfterScroll(*Q_NotaEntradaAnexos);
}

// A title's file is opened here, never changed.
void TF_Nota_Entrada_Anexos::Q_NotaEntradaAnexosAfterScroll(db::Dataset& d)
{
    // With SITUACAO "F", "C" or "R" nothing is switched here, and what can be clicked depends on
    // the panel.
    if (!Nota().active() || fechada(Nota().fieldByName(QStringLiteral("SITUACAO")).asString()))
        return;
    // The empty test comes first: without a row there is nothing to change or delete. A title's
    // row has another TIPO and also gives false.
    const bool propria = !d.isEmpty() && d.fieldByName(QStringLiteral("TIPO")).asString() == QLatin1String("N");
    // Under a disabled panel this does not make the button usable, since a Qt child follows its
    // parent's disabled state.
    B_ModificaAnexos->setEnabled(propria);
    B_ExcluiAnexos->setEnabled(propria);
    MenuModificaAnexo->setEnabled(propria);
    MenuExcluiAnexo->setEnabled(propria);
}

void TF_Nota_Entrada_Anexos::Q_NotaEntradaAnexosAfterInsert(db::Dataset& d)
{
    // The key is drawn when the row is created, not when it is saved, so it is known before the
    // content step. A cancelled insert leaves a gap in the sequence.
    const double id = ProximoSequencial(QStringLiteral("KORVA_MAT.SQ_NOTA_ENTRADA_ANEXOS"));
    d.fieldByName(QStringLiteral("ID_NOTA_ENTRADA_ANEXOS")).setAsFloat(id);
    d.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .setValue(Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    // TIPO, ORIGEM and ID_ANEXO imitate what a read row carries, so the new row counts as the
    // invoice's own and its file can be opened without reading the list again.
    d.fieldByName(QStringLiteral("TIPO")).setAsString(QStringLiteral("N"));
    d.fieldByName(QStringLiteral("ORIGEM")).setAsString(QStringLiteral("Nota Entrada"));
    d.fieldByName(QStringLiteral("ID_ANEXO")).setAsFloat(id);
}

// Checks the file first, then the description; text made of spaces counts as empty. There is no
// return after the message because Abort leaves by an exception, which stops the post.
void TF_Nota_Entrada_Anexos::Q_NotaEntradaAnexosBeforePost(db::Dataset& d)
{
    ui::Dialogs& dlg = ui::Dialogs::instance();
    if (d.fieldByName(QStringLiteral("NOME_ARQUIVO")).asString().trimmed().isEmpty()) {
        dlg.error(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."));
        ui::Abort();
    }
    if (d.fieldByName(QStringLiteral("DESCRICAO")).asString().trimmed().isEmpty()) {
        dlg.error(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique."));
        ui::Abort();
    }
}

void TF_Nota_Entrada_Anexos::B_AdicionaAnexosClick(QObject*)
{
    if (!B_AdicionaAnexos->isEnabled())
        return;
    // The invoice exists before its file does.
    nota_entrada::GravaCabecalhoAntes(m_detalhe, false);
    // The rows may have been loaded for another key. If the query was opened with a null key and
    // the header now has 1200, the two differ and the list is read again before the insert.
    if (Q_NotaEntradaAnexos->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value()
        != Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value())
        abre();
    m_tela->NovoRegistro(*Q_NotaEntradaAnexos);
    habilitaBotoes();
}

void TF_Nota_Entrada_Anexos::B_ModificaAnexosClick(QObject*)
{
    if (!B_ModificaAnexos->isEnabled() || Q_NotaEntradaAnexos->isEmpty())
        return;
    // As when adding, the header is saved before the editor starts its own save.
    nota_entrada::GravaCabecalhoAntes(m_detalhe, false);
    m_tela->AlteraRegistro(*Q_NotaEntradaAnexos);
    habilitaBotoes();
}

void TF_Nota_Entrada_Anexos::B_ExcluiAnexosClick(QObject*)
{
    if (!B_ExcluiAnexos->isEnabled() || Q_NotaEntradaAnexos->isEmpty())
        return;
    nota_entrada::GravaCabecalhoAntes(m_detalhe, false);
    m_tela->ExcluiRegistro(*Q_NotaEntradaAnexos, true, 0);
    habilitaBotoes();
}

void TF_Nota_Entrada_Anexos::view_AnexosDblClick(QObject* Sender)
{
    // Goes through the button's test, so double-clicking a title's file does not open the editor.
    B_ModificaAnexosClick(Sender);
}

void TF_Nota_Entrada_Anexos::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(QObject*)
{
    if (!Q_NotaEntradaAnexos->active() || Q_NotaEntradaAnexos->isEmpty())
        return;
    // The rows come from two sources, so the id is passed together with its TIPO. The invoice's
    // state is not asked: files of a closed invoice can be opened as well.
    titulo_pagar::AbreAnexo(Q_NotaEntradaAnexos->fieldByName(QStringLiteral("TIPO")).asString(),
                            Q_NotaEntradaAnexos->fieldByName(QStringLiteral("ID_ANEXO")).asFloat());
}

} // namespace korva
