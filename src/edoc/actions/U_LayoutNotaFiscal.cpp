/*
 * Maintains the invoice layouts: a list of codes and descriptions, a detail form for one of them
 * and a text window for the layout itself. The detail form edits the list's current row through
 * the list's own data source, so both share one dataset. Opening a layout saves a pending row,
 * loads the stored bytes into m_modelo and shows them in the modal text window. On closing, that
 * window hands changed text back through its salvar callback, which checks the text against the
 * report queries before writing it. A refused text keeps the window open.
 */
#include "edoc/actions/U_LayoutNotaFiscal.h"

#include "core/U_KORVA.h"
#include "db/Dataset.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Session.h"
#include "edoc/actions/U_eDoc_Formulario_Sql.h"
#include "framework/DetailSave.h"
#include "framework/RelatorioModelo.h"
#include "print/CurrentPrinter.h"
#include "print/FormularioPapel.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace korva {

namespace {

const QString kSqlLista = QStringLiteral(
    "SELECT /*PRG# 8187*/ ID_LAYOUT_NOTA_FISCAL, DESCRICAO FROM KORVA_FIS.LAYOUT_NOTA_FISCAL "
    "ORDER BY ID_LAYOUT_NOTA_FISCAL");
// Finds the layout by its description and also fetches the id, which the later UPDATE uses as its
// key. The list query leaves the LAYOUT column out, so contents are loaded for one layout at a
// time.
const QString kSqlModelo = QStringLiteral(
    "SELECT /*PRG# 8188*/ ID_LAYOUT_NOTA_FISCAL, DESCRICAO, LAYOUT FROM KORVA_FIS.LAYOUT_NOTA_FISCAL "
    "WHERE DESCRICAO = :DESCRICAO");
const QString kSqlGravaModelo = QStringLiteral(
    "UPDATE /*PRG# 8189*/ KORVA_FIS.LAYOUT_NOTA_FISCAL SET LAYOUT = :LAYOUT "
    "WHERE ID_LAYOUT_NOTA_FISCAL = :ID_LAYOUT_NOTA_FISCAL");
// The IVA withholding receipt a layout of receipts reads.
const QString kSqlComprovanteRetencao = QStringLiteral(R"sql(SELECT /*PRG# 8197*/ CR.ID_COMPROVANTE_RETENCAO_IVA,
       CR.NUMERO_COMPROVANTE, CR.DATA_PAGAMENTO, F.RAZAO_SOCIAL, F.CGC CNPJ, CR.DATA_COMPROVANTE,
       korva_fis.pkg_comprovante_retencao_iva__retorna_titulos_comprovante(CR.ID_COMPROVANTE_RETENCAO_IVA) TITULOS,
       CR.VALOR_TRANSACAO, CR.VALOR_IVA_INCLUIDO, CR.VALOR_TOTAL_TRANSACAO, CR.VALOR_RETIDO_5, CR.VALOR_RETIDO_10,
       COALESCE(CR.VALOR_RETIDO_5, 0) + COALESCE(CR.VALOR_RETIDO_10, 0) VALOR_TOTAL_RETIDO,
       korva.extenso_espanhol(COALESCE(CR.VALOR_RETIDO_5, 0) + COALESCE(CR.VALOR_RETIDO_10, 0), CR.CODIGO_INDICE)
         VALOR_TOTAL_EXTENSO,
       PR.ID_LAYOUT_COMPROVANTE_RETENCAO, PR.PERCENTUAL_RETENCAO_5, PR.PERCENTUAL_RETENCAO_10, I.CIFRA
  FROM KORVA_FIS.RELACIONAMENTO_RETENCAO_IVA RR
  JOIN KORVA_FIS.COMPROVANTE_RETENCAO_IVA CR ON CR.ID_COMPROVANTE_RETENCAO_IVA = RR.ID_COMPROVANTE_RETENCAO_IVA
  LEFT JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = CR.CODIGO_FORNECEDOR
  LEFT JOIN KORVA_FIS.PARAMETRO_RETENCAO_IVA PR ON PR.CODIGO_EMPRESA = CR.CODIGO_EMPRESA
  LEFT JOIN KORVA_FIN.INDICE I ON I.CODIGO_INDICE = CR.CODIGO_INDICE
 WHERE RR.ID_RELACIONAMENTO_RETENCAO_IVA = :ID_RELACIONAMENTO_RETENCAO_IVA)sql");

// Field names are plain ASCII, while titles carry accents ("Código") and must be decoded as UTF-8.
ui::DatasetModel::Column coluna(const char* campo, const char* titulo, int largura)
{
    ui::DatasetModel::Column c;
    c.fieldName = QString::fromLatin1(campo);
    c.title = QString::fromUtf8(titulo);
    c.width = largura;
    return c;
}

} // namespace

// ---- The list ----

TF_LayoutNotaFiscal::TF_LayoutNotaFiscal(QWidget* parent) : TF_EntryGrid5(parent)
{
    setObjectName(QStringLiteral("F_LayoutNotaFiscal"));
    setWindowTitle(QStringLiteral("Layout Nota Fiscal"));
    ToolBarBand::setButtonVisible(B_Pesquisa_Principal, false);
    ToolBarBand::setButtonVisible(B_Print, false);
    Imprime1->setVisible(false);
    MainTable.setSql(kSqlLista);
    UPD_MainTable.insertSQL = {QStringLiteral(
        "INSERT INTO /*PRG# 8187*/ KORVA_FIS.LAYOUT_NOTA_FISCAL (ID_LAYOUT_NOTA_FISCAL, DESCRICAO) "
        "VALUES (:ID_LAYOUT_NOTA_FISCAL, :DESCRICAO)")};
    // Writes the description alone, so renaming a layout leaves its LAYOUT column as it is. The
    // OLD_ parameter addresses the row by the key it was read with.
    UPD_MainTable.modifySQL = {QStringLiteral(
        "UPDATE /*PRG# 8187*/ KORVA_FIS.LAYOUT_NOTA_FISCAL SET DESCRICAO = :DESCRICAO "
        "WHERE ID_LAYOUT_NOTA_FISCAL = :OLD_ID_LAYOUT_NOTA_FISCAL")};
    UPD_MainTable.deleteSQL = {QStringLiteral(
        "DELETE /*PRG# 8187*/ FROM KORVA_FIS.LAYOUT_NOTA_FISCAL WHERE ID_LAYOUT_NOTA_FISCAL = :OLD_ID_LAYOUT_NOTA_FISCAL")};
    // Gives the new row its code from the sequence at once, so the read-only code edit in the
    // detail form shows it before saving.
    MainTable.afterInsert = [](db::Dataset& d) {
        d.fieldByName(QStringLiteral("ID_LAYOUT_NOTA_FISCAL"))
            .setAsFloat(ProximoSequencial(QStringLiteral("KORVA_FIS.SQ_LAYOUT_NOTA_FISCAL")));
    };

    DBGrid1 = new ui::DBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(&DS_MainTable);
    DBGrid1->setReadOnly(true);
    DBGrid1->setColumns({coluna("ID_LAYOUT_NOTA_FISCAL", "Código", 80), coluna("DESCRICAO", "Descrição", 360)});
    Grid = DBGrid1;
    mainLayout()->addWidget(DBGrid1, 1);
    // A double click takes the same path as the change button, including its test for an empty
    // list.
    ui::on(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { B_AlteraClick(DBGrid1); });

    F_LayoutNotaFiscalDetalhe = new TF_LayoutNotaFiscalDetalhe(this);
    resize(520, 420);
}

// The detail form's edits point at DS_MainTable, a member of this form. Left to Qt, the child
// would be deleted in the QWidget destructor, after the members are gone, so it is deleted here
// while they still exist.
TF_LayoutNotaFiscal::~TF_LayoutNotaFiscal()
{
    MainTable.afterInsert = nullptr;
    delete F_LayoutNotaFiscalDetalhe;
}

// Defines nothing when there is no printer. Both measures are multiplied by ten: 210 by 297 is
// passed on as 2100 by 2970.
void TF_LayoutNotaFiscal::SetCustomForm(const QString& FormName, int ax, int ay)
{
    if (print::CurrentPrinter::none())
        return;
    print::FormulariosPapel::define(FormName, QSizeF(ax * 10.0, ay * 10.0));
}

void TF_LayoutNotaFiscal::FormShow(QObject* Sender)
{
    TF_EntryGrid5::FormShow(Sender);
    // Closed and opened again so that each showing of the form reads the table afresh.
    MainTable.close();
    MainTable.open();
}

void TF_LayoutNotaFiscal::B_NovoClick(QObject*)
{
    F_LayoutNotaFiscalDetalhe->NovoRegistro(MainTable);
}

void TF_LayoutNotaFiscal::B_AlteraClick(QObject*)
{
    // Without a row there is nothing for the detail form to edit, so the click does nothing.
    if (MainTable.isEmpty())
        return;
    F_LayoutNotaFiscalDetalhe->AlteraRegistro(MainTable);
}

void TF_LayoutNotaFiscal::B_ExcluiClick(QObject*)
{
    if (MainTable.isEmpty())
        return;
    F_LayoutNotaFiscalDetalhe->ExcluiRegistro(MainTable, true, 0);
}

// ---- The designer ----

TF_GeradorRelatorios::TF_GeradorRelatorios(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("F_GeradorRelatorios"));
    setWindowTitle(QStringLiteral("Gerador de Relatórios"));
    auto* lay = new QVBoxLayout(this);
    Memo = new QPlainTextEdit(this);
    Memo->setObjectName(QStringLiteral("Memo"));
    Memo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Each line of the layout stays on one line on screen, however long it is.
    Memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    lay->addWidget(Memo, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    B_Fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    B_Fechar->setObjectName(QStringLiteral("B_Fechar"));
    botoes->addWidget(B_Fechar);
    lay->addLayout(botoes);
    // Goes through close(), so the button meets the same question as the window's own close box.
    ui::on(B_Fechar, &QAbstractButton::clicked, this, [this] { close(); });
    setWindowState(Qt::WindowMaximized);
}

// Relies on the document's modified flag, which the opener must clear after filling in the text.
bool TF_GeradorRelatorios::alterado() const { return Memo->document()->isModified(); }

// Returns true when the window may close. Unchanged text passes without a question, No drops the
// changes, Cancel stays, and Yes depends on the save succeeding.
bool TF_GeradorRelatorios::DesignerClose()
{
    if (!alterado())
        return true;
    const int resposta = ui::Dialogs::instance().message(QStringLiteral("Deseja salvar as alterações?"),
                                                         ui::MsgType::Confirmation, ui::Yes | ui::No | ui::Cancel);
    if (resposta == ui::Cancel)
        return false;
    // With no salvar set, Yes counts as a failed save and the window stays open with its text.
    if (resposta == ui::Yes && !(salvar && salvar(Memo->toPlainText().toUtf8())))
        return false;
    // Reached after a good save or a No. Clearing the flag keeps a second pass through here from
    // asking again.
    Memo->document()->setModified(false);
    return true;
}

// Qt sends the Escape key here and not through closeEvent, so the question has to be asked in both
// places.
void TF_GeradorRelatorios::reject()
{
    ui::guard([this] {
        if (DesignerClose())
            QDialog::reject();
    });
}

void TF_GeradorRelatorios::closeEvent(QCloseEvent* event)
{
    // Starts as false, so if DesignerClose throws before giving an answer the window stays open
    // and the text is kept.
    bool fecha = false;
    ui::guard([&] { fecha = DesignerClose(); });
    if (fecha) {
        event->accept();
        // Calls the base version by name, since this class's reject() would run DesignerClose once
        // more. It also ends the modal loop with a rejected result.
        QDialog::reject();
    } else {
        event->ignore();
    }
}

// ---- The detail ----

TF_LayoutNotaFiscalDetalhe::TF_LayoutNotaFiscalDetalhe(TF_LayoutNotaFiscal* lista) : TF_DetailGrid5(lista)
{
    setObjectName(QStringLiteral("F_LayoutNotaFiscalDetalhe"));
    setWindowTitle(QStringLiteral("Detalhes Layout Nota Fiscal"));
    // These queries are members held by value. They are destroyed before the QObject base deletes
    // its children, and each leaves its parent's list as it goes, so the parent never deletes them
    // itself.
    for (db::Query* q : {&Q_NotaFiscal, &Q_ItemNota, &Q_Imprime_Comprovante_Retencao, &pp_Reports})
        q->setParent(this);
    Q_NotaFiscal.setObjectName(QStringLiteral("Q_NotaFiscal"));
    Q_ItemNota.setObjectName(QStringLiteral("Q_ItemNota"));
    Q_Imprime_Comprovante_Retencao.setObjectName(QStringLiteral("Q_Imprime_Comprovante_Retencao"));
    pp_Reports.setObjectName(QStringLiteral("pp_Reports"));
    pp_Reports.setSql(kSqlModelo);

    auto* grade = new QHBoxLayout;
    grade->addWidget(new QLabel(QStringLiteral("Código"), this));
    DBEdit1 = new ui::DBEdit(this);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    // Bound to the list's data source: what is typed here changes the current row of the list's
    // own dataset.
    DBEdit1->setDataSource(&lista->DS_MainTable);
    DBEdit1->setDataField(QStringLiteral("ID_LAYOUT_NOTA_FISCAL"));
    DBEdit1->setReadOnly(true);
    QFont negrito = DBEdit1->font();
    negrito.setBold(true);
    DBEdit1->setFont(negrito);
    DBEdit1->setStyleSheet(QStringLiteral("color: navy"));
    DBEdit1->setMaximumWidth(90);
    grade->addWidget(DBEdit1);
    grade->addWidget(new QLabel(QStringLiteral("Descrição"), this));
    DBEdit2 = new ui::DBEdit(this);
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    DBEdit2->setDataSource(&lista->DS_MainTable);
    DBEdit2->setDataField(QStringLiteral("DESCRICAO"));
    DBEdit2->setCharCase(ui::CharCase::Upper);
    DBEdit2->setMaxLength(40);
    grade->addWidget(DBEdit2, 1);
    mainLayout()->addLayout(grade);
    auto* linha = new QHBoxLayout;
    B_AbrirArquivo = new QPushButton(QStringLiteral("A&brir Arquivo"), this);
    B_AbrirArquivo->setObjectName(QStringLiteral("B_AbrirArquivo"));
    linha->addWidget(B_AbrirArquivo);
    linha->addStretch(1);
    mainLayout()->addLayout(linha);
    mainLayout()->addStretch(1);
    FirstTabField = DBEdit2;
    ui::on(B_AbrirArquivo, &QAbstractButton::clicked, this, [this] { B_AbrirArquivoClick(B_AbrirArquivo); });
    resize(520, 160);
}

// Detaches the sources before closing the queries, so the closing does not reach whatever is bound
// to the sources. pp_Reports is left out because LoadReport closes it itself.
void TF_LayoutNotaFiscalDetalhe::DestroiFonteDados()
{
    for (ui::DataSource* ds : {&DS_NotaFiscal, &DS_ItemNota, &DS_Imprime_Comprovante_Retencao})
        ds->setDataset(nullptr);
    for (db::Query* q : {&Q_NotaFiscal, &Q_ItemNota, &Q_Imprime_Comprovante_Retencao})
        q->close();
}

// Sets text, then parameters, then attaches the sources, since setSql has to come before
// paramByName can find the new text's parameters. It opens nothing and gives each id the value 0.
void TF_LayoutNotaFiscalDetalhe::AtualizaQuerysReport()
{
    // The same texts and parameters as the print run, so a layout sees its fields.
    Q_NotaFiscal.setSql(kSqlNotaFiscalFormulario);
    Q_ItemNota.setSql(kSqlItemNotaFormulario);
    Q_Imprime_Comprovante_Retencao.setSql(kSqlComprovanteRetencao);
    Q_NotaFiscal.paramByName(QStringLiteral("id_nota_fiscal")).setAsFloat(0);
    Q_ItemNota.paramByName(QStringLiteral("id_nota_fiscal")).setAsFloat(0);
    Q_Imprime_Comprovante_Retencao.paramByName(QStringLiteral("ID_RELACIONAMENTO_RETENCAO_IVA")).setAsFloat(0);
    DS_NotaFiscal.setDataset(&Q_NotaFiscal);
    DS_ItemNota.setDataset(&Q_ItemNota);
    DS_Imprime_Comprovante_Retencao.setDataset(&Q_Imprime_Comprovante_Retencao);
}

// Needed before LoadReport, which leaves m_modelo alone when no layout is stored. Without this, a
// new layout would open with the text of the one viewed before.
void TF_LayoutNotaFiscalDetalhe::NewReport()
{
    m_modelo.clear();
}

// Leaves pp_Reports open on purpose: gravaModelo takes the id of the layout to update from its
// current row.
void TF_LayoutNotaFiscalDetalhe::LoadReport()
{
    pp_Reports.close();
    pp_Reports.paramByName(QStringLiteral("DESCRICAO")).setAsString(MainTable->fieldByName(QStringLiteral("DESCRICAO")).asString());
    pp_Reports.open();
    if (!pp_Reports.isEmpty() && !pp_Reports.fieldByName(QStringLiteral("LAYOUT")).isNull())
        m_modelo = pp_Reports.fieldByName(QStringLiteral("LAYOUT")).asBytes();
}

// The object is built only for its constructor, which throws FormatoNaoSuportado for a layout it
// cannot handle, and is then dropped. The names are those by which a layout refers to the three
// queries.
void TF_LayoutNotaFiscalDetalhe::verificaModelo(const QByteArray& modelo)
{
    RelatorioModelo verificado(modelo,
                               {{QStringLiteral("RBpp_NotaFiscal"), &Q_NotaFiscal},
                                {QStringLiteral("RBpp_ItemNota"), &Q_ItemNota},
                                {QStringLiteral("RBpp_Imprime_Comprovante_Retencao"), &Q_Imprime_Comprovante_Retencao}},
                               MainTable->fieldByName(QStringLiteral("DESCRICAO")).asString());
}

// The result travels back through salvar to DesignerClose: false keeps the window open with the
// text as typed. Only the unsupported format is handled here; a database error passes on to the
// caller.
bool TF_LayoutNotaFiscalDetalhe::gravaModelo(const QByteArray& modelo)
{
    try {
        verificaModelo(modelo);
    } catch (const RelatorioModelo::FormatoNaoSuportado& e) {
        ui::Dialogs::instance().error(QStringLiteral("O formato do modelo de relatório não é suportado: ") +
                                      QString::fromUtf8(e.what()));
        return false;
    }
    db::Params p;
    p.add(QStringLiteral("LAYOUT")).setAsBlob(modelo);
    p.add(QStringLiteral("ID_LAYOUT_NOTA_FISCAL")).setAsFloat(pp_Reports.fieldByName(QStringLiteral("ID_LAYOUT_NOTA_FISCAL")).asFloat());
    db::Session::defaultSession()->transact([&] { db::Session::defaultSession()->exec(kSqlGravaModelo, p); });
    // Replaced only after the transaction has gone through, so m_modelo does not run ahead of the
    // table.
    m_modelo = modelo;
    return true;
}

// The window lives on the stack for the length of the modal call, so F_Gerador is valid only
// meanwhile. The scope guard resets it even if showModal throws, and, being declared later, does
// so before the window is destroyed.
void TF_LayoutNotaFiscalDetalhe::DesignReport()
{
    TF_GeradorRelatorios gerador(this);
    F_Gerador = &gerador;
    const auto fim = qScopeGuard([this] { F_Gerador = nullptr; });
    // The stored bytes are taken as UTF-8, the counterpart of toUtf8() on saving.
    gerador.Memo->setPlainText(QString::fromUtf8(m_modelo));
    // Loading the text is not a change by the user; with the flag cleared, closing an untouched
    // layout asks nothing.
    gerador.Memo->document()->setModified(false);
    gerador.salvar = [this](const QByteArray& modelo) { return gravaModelo(modelo); };
    ui::Dialogs::instance().showModal(&gerador);
}

// Settles the row first, then rebuilds the report side in a fixed order: clear the old text,
// detach, set up the queries, load, show.
void TF_LayoutNotaFiscalDetalhe::B_AbrirArquivoClick(QObject*)
{
    // Runs the edits' exits first, so that the check below sees a description that was still being
    // typed.
    if (DetailSave::editing(MainTable))
        ExecutaOnExit();
    // The name is asked before the row is saved: a layout is stored by it.
    if (MainTable->fieldByName(QStringLiteral("DESCRICAO")).asString().trimmed().isEmpty()) {
        ui::Dialogs::instance().warning(QStringLiteral("É necessário preencher o campo Descrição! Por favor, verifique!"));
        ui::Abort();
    }
    // Only a new or changed row is saved: opening a stored layout writes
    // nothing, so a user without the templates' role reads it too.
    if (DetailSave::editing(MainTable)) {
        // Brings the edits' contents into the row first; modified() would otherwise miss text not
        // yet passed on.
        MainTable->updateRecord();
        // A new row counts even when modified() is false, because it is not in the table yet.
        if (MainTable->state() == db::DatasetState::Insert || MainTable->modified()) {
            // Saved before LoadReport, which looks the layout up in the table by description: an
            // unsaved new or renamed row would not be found there.
            Grava();
            Altera();
        }
    }
    NewReport();
    DestroiFonteDados();
    AtualizaQuerysReport();
    LoadReport();
    DesignReport();
}

} // namespace korva
