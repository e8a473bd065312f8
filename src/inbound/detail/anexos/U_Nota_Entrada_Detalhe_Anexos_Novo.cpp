// The files kept with an inbound invoice: the detail's "Anexos" tab and its
// editor. Files live only in the database; opening one writes a private copy
// through the payable titles' opener, so both refuse the same names.
#include "inbound/detail/anexos/U_Nota_Entrada_Detalhe_Anexos_Novo.h"

#include "core/Excecao.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "framework/FormKeyboard.h"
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
#include "ui/TeclaBusca.h"

#include <QAction>
#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

namespace korva {

TF_Nota_Entrada_Detalhe_Anexos_Novo* F_Nota_Entrada_Detalhe_Anexos_Novo = nullptr;

namespace {

// The invoice's own files, then those of its titles: the title that carries
// it (unless due-date rows or a livestock settlement link them), the titles
// of its due-date rows and those paying a settlement of the invoice.
const char* const kSqlNotaEntradaAnexos = R"sql(SELECT /*PRG #1754*/ 'N' TIPO, 'Nota Entrada' ORIGEM, A.DESCRICAO, A.NOME_ARQUIVO,
       A.ID_NOTA_ENTRADA_ANEXOS, A.SEQUENCIAL_NOTA_ENTRADA, A.ID_NOTA_ENTRADA_ANEXOS ID_ANEXO
  FROM KORVA_MAT.NOTA_ENTRADA_ANEXOS A
 WHERE A.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
UNION
SELECT 'T', concat('Título', ' - ', T.NUMERO_TITULO), A.DESCRICAO, A.NOME_ARQUIVO, NULL, NULL, A.ID_TITULO_PAGAR_ANEXOS
  FROM KORVA_FIN.TITULO_PAGAR T
  JOIN KORVA_FIN.TITULO_PAGAR_ANEXOS A ON A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
 WHERE T.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND NOT EXISTS (SELECT 1 FROM KORVA_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)
   AND NOT EXISTS (SELECT 1 FROM KORVA_PEC.ACERTO_FORMA_PAGAMENTO F WHERE F.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)
UNION
SELECT 'T', concat('Título', ' - ', T.NUMERO_TITULO), A.DESCRICAO, A.NOME_ARQUIVO, NULL, NULL, A.ID_TITULO_PAGAR_ANEXOS
  FROM KORVA_MAT.VENCIMENTOS_NOTA V
  JOIN KORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR
  JOIN KORVA_FIN.TITULO_PAGAR_ANEXOS A ON A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
 WHERE V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
UNION
SELECT 'T', concat('Título', ' - ', T.NUMERO_TITULO), A.DESCRICAO, A.NOME_ARQUIVO, NULL, NULL, A.ID_TITULO_PAGAR_ANEXOS
  FROM KORVA_PEC.ACERTO_FORMA_PAGAMENTO F
  JOIN KORVA_PEC.ACERTO AC ON AC.ID_ACERTO = F.ID_ACERTO
  JOIN KORVA_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = F.SEQUENCIAL_TITULO_PAGAR
  JOIN KORVA_FIN.TITULO_PAGAR_ANEXOS A ON A.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR
 WHERE EXISTS (SELECT 1 FROM KORVA_PEC.ACERTO_NOTA_FISCAL AN
                WHERE AN.ID_ACERTO = AC.ID_ACERTO AND AN.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA)
 ORDER BY 1, 7)sql";

constexpr int kColunaArquivo = 2;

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
    auto* corpo = new QWidget(this);
    auto* g = new QGridLayout(corpo);
    auto* rotuloArquivo = new QLabel(QStringLiteral("Arquivo"), corpo);
    g->addWidget(rotuloArquivo, 0, 0);
    edtArquivo = new ui::DBEdit(corpo);
    rotuloArquivo->setBuddy(edtArquivo);
    edtArquivo->setObjectName(QStringLiteral("edtArquivo"));
    edtArquivo->setDataSource(DS_NotaEntradaAnexos);
    edtArquivo->setDataField(QStringLiteral("NOME_ARQUIVO"));
    edtArquivo->setReadOnly(true);
    g->addWidget(edtArquivo, 0, 1);
    B_Anexo = new ui::SpeedButton(QStringLiteral("..."), corpo);
    B_Anexo->setObjectName(QStringLiteral("B_Anexo"));
    g->addWidget(B_Anexo, 0, 2);
    auto* rotuloDescricao = new QLabel(QStringLiteral("Descrição"), corpo);
    g->addWidget(rotuloDescricao, 1, 0, Qt::AlignTop);
    edtDescricao = new ui::DBMemo(corpo);
    rotuloDescricao->setBuddy(edtDescricao);
    edtDescricao->setObjectName(QStringLiteral("edtDescricao"));
    edtDescricao->setDataSource(DS_NotaEntradaAnexos);
    edtDescricao->setDataField(QStringLiteral("DESCRICAO"));
    edtDescricao->setMaxLength(250);
    g->addWidget(edtDescricao, 1, 1, 1, 2);
    mainLayout()->addWidget(corpo, 1);
    resize(520, 260);
    FirstTabField = edtArquivo;
    ui::on(B_Anexo, &QAbstractButton::clicked, this, [this] { B_AnexoClick(B_Anexo); });
    ui::ligaTeclaBusca(edtArquivo, B_Anexo);
    OnCommit = [this](bool Exclusao) {
        if (!Exclusao)
            GravaArquivo();
    };
    F_Nota_Entrada_Detalhe_Anexos_Novo = this;
}

TF_Nota_Entrada_Detalhe_Anexos_Novo::~TF_Nota_Entrada_Detalhe_Anexos_Novo()
{
    if (F_Nota_Entrada_Detalhe_Anexos_Novo == this)
        F_Nota_Entrada_Detalhe_Anexos_Novo = nullptr;
}

void TF_Nota_Entrada_Detalhe_Anexos_Novo::FormShow(QObject* Sender)
{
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
    if (!B_Anexo->isEnabled() || !MainTable)
        return;
    const QString caminho = ui::Dialogs::instance().openFileName(QStringLiteral("Abrir"), QStringLiteral("*.*"));
    if (caminho.isEmpty())
        return;
    arquivoAnexado = caminho;
    if (MainTable->state() != db::DatasetState::Insert && MainTable->state() != db::DatasetState::Edit)
        MainTable->edit();
    MainTable->fieldByName(QStringLiteral("NOME_ARQUIVO")).setAsString(QFileInfo(caminho).fileName());
    edtDescricao->setFocus();
}

// Runs between the row's write and the commit: a file that cannot be read
// undoes the row as well.
void TF_Nota_Entrada_Detalhe_Anexos_Novo::GravaArquivo()
{
    if (arquivoAnexado.isEmpty())
        return;
    QFile arquivo(arquivoAnexado);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(arquivoAnexado, arquivo.errorString()));
    db::Params p;
    p.add(QStringLiteral("ARQUIVO")).setAsBlob(arquivo.readAll());
    p.add(QStringLiteral("ID_NOTA_ENTRADA_ANEXOS"))
        .setAsFloat(MainTable->fieldByName(QStringLiteral("ID_NOTA_ENTRADA_ANEXOS")).asFloat());
    db::Session* s = MainTable->session() ? MainTable->session() : db::Session::defaultSession();
    s->exec(QStringLiteral("UPDATE /*PRG #1754*/ KORVA_MAT.NOTA_ENTRADA_ANEXOS SET ARQUIVO = :ARQUIVO"
                           " WHERE ID_NOTA_ENTRADA_ANEXOS = :ID_NOTA_ENTRADA_ANEXOS"),
            p);
}

// ---- The detail's tab ----

TF_Nota_Entrada_Anexos::TF_Nota_Entrada_Anexos(TF_Nota_Entrada_Detalhe_Novo& detalhe, QWidget* aba)
    : QObject(&detalhe), m_detalhe(detalhe)
{
    Q_NotaEntradaAnexos = new db::Query(&detalhe);
    Q_NotaEntradaAnexos->setObjectName(QStringLiteral("Q_NotaEntradaAnexos"));
    Q_NotaEntradaAnexos->setSql(QString::fromUtf8(kSqlNotaEntradaAnexos));
    Q_NotaEntradaAnexos->setCachedUpdates(true);
    db::UpdateSql& u = Q_NotaEntradaAnexos->updateSql();
    u.insertSQL = QStringList{QStringLiteral(
        "INSERT /*PRG #1754*/ INTO KORVA_MAT.NOTA_ENTRADA_ANEXOS (DESCRICAO, NOME_ARQUIVO, ID_NOTA_ENTRADA_ANEXOS,"
        " SEQUENCIAL_NOTA_ENTRADA) VALUES (:DESCRICAO, :NOME_ARQUIVO, :ID_NOTA_ENTRADA_ANEXOS, :SEQUENCIAL_NOTA_ENTRADA)")};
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
    view_Anexos->setReadOnly(true);
    using ui::ColunaLargura;
    view_Anexos->setColumns({ColunaLargura("ORIGEM", "Origem", 180, true), ColunaLargura("DESCRICAO", "Descrição", 420, true),
                             ColunaLargura("NOME_ARQUIVO", "Arquivo", 260, true)});
    // The file column drawn as a link.
    view_Anexos->datasetModel()->cellStyle = [](int, int column, int role) -> QVariant {
        if (column != kColunaArquivo)
            return {};
        if (role == Qt::ForegroundRole)
            return QColor(Qt::blue);
        if (role == Qt::FontRole) {
            QFont f;
            f.setUnderline(true);
            return f;
        }
        return {};
    };
    h->addWidget(view_Anexos, 1);
    Panel26 = new QWidget(aba);
    Panel26->setObjectName(QStringLiteral("Panel26"));
    auto* botoes = new QVBoxLayout(Panel26);
    botoes->setContentsMargins(0, 0, 0, 0);
    auto botao = [this](const char* nome, const char* dica) {
        auto* b = new ui::SpeedButton(QString::fromUtf8(dica), Panel26);
        b->setObjectName(QLatin1String(nome));
        b->setToolTip(QString::fromUtf8(dica));
        return b;
    };
    B_AdicionaAnexos = botao("B_AdicionaAnexos", "Adiciona Anexo");
    B_ModificaAnexos = botao("B_ModificaAnexos", "Modifica Anexo");
    B_ExcluiAnexos = botao("B_ExcluiAnexos", "Exclui Anexo");
    for (ui::SpeedButton* b : {B_AdicionaAnexos, B_ModificaAnexos, B_ExcluiAnexos})
        botoes->addWidget(b);
    botoes->addStretch(1);
    h->addWidget(Panel26);

    PopupMenuAnexos = new QMenu(view_Anexos);
    MenuAdicionaAnexo = PopupMenuAnexos->addAction(QStringLiteral("Adiciona"));
    MenuAdicionaAnexo->setObjectName(QStringLiteral("MenuAdicionaAnexo"));
    MenuAdicionaAnexo->setShortcut(QKeySequence(Qt::Key_Insert));
    MenuModificaAnexo = PopupMenuAnexos->addAction(QStringLiteral("Modifica"));
    MenuModificaAnexo->setObjectName(QStringLiteral("MenuModificaAnexo"));
    MenuModificaAnexo->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Return));
    MenuExcluiAnexo = PopupMenuAnexos->addAction(QStringLiteral("Exclui"));
    MenuExcluiAnexo->setObjectName(QStringLiteral("MenuExcluiAnexo"));
    MenuExcluiAnexo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    FormKeyboard::setPopupMenu(view_Anexos, PopupMenuAnexos);
    view_Anexos->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view_Anexos, &QWidget::customContextMenuRequested, PopupMenuAnexos,
            [this](const QPoint& p) { PopupMenuAnexos->popup(view_Anexos->viewport()->mapToGlobal(p)); });

    m_tela = std::make_unique<TF_Nota_Entrada_Detalhe_Anexos_Novo>(DS_NotaEntradaAnexos);
    m_tela->MainTable = Q_NotaEntradaAnexos;

    ui::on(B_AdicionaAnexos, &QAbstractButton::clicked, this, [this] { B_AdicionaAnexosClick(B_AdicionaAnexos); });
    ui::on(B_ModificaAnexos, &QAbstractButton::clicked, this, [this] { B_ModificaAnexosClick(B_ModificaAnexos); });
    ui::on(B_ExcluiAnexos, &QAbstractButton::clicked, this, [this] { B_ExcluiAnexosClick(B_ExcluiAnexos); });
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

db::Query& TF_Nota_Entrada_Anexos::Nota() const
{
    return *m_detalhe.Lista->Q_Nota_Entrada;
}

void TF_Nota_Entrada_Anexos::abre()
{
    Q_NotaEntradaAnexos->close();
    Q_NotaEntradaAnexos->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .setValue(Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    Q_NotaEntradaAnexos->open();
    habilitaBotoes();
}

void TF_Nota_Entrada_Anexos::ativaDesativaTela(bool Ativa)
{
    Panel26->setEnabled(Ativa);
    habilitaBotoes();
}

void TF_Nota_Entrada_Anexos::habilitaBotoes()
{
    if (Q_NotaEntradaAnexos->active())
        Q_NotaEntradaAnexosAfterScroll(*Q_NotaEntradaAnexos);
}

// A title's file is opened here, never changed.
void TF_Nota_Entrada_Anexos::Q_NotaEntradaAnexosAfterScroll(db::Dataset& d)
{
    if (!Nota().active() || fechada(Nota().fieldByName(QStringLiteral("SITUACAO")).asString()))
        return;
    const bool propria = !d.isEmpty() && d.fieldByName(QStringLiteral("TIPO")).asString() == QLatin1String("N");
    B_ModificaAnexos->setEnabled(propria);
    B_ExcluiAnexos->setEnabled(propria);
    MenuModificaAnexo->setEnabled(propria);
    MenuExcluiAnexo->setEnabled(propria);
}

void TF_Nota_Entrada_Anexos::Q_NotaEntradaAnexosAfterInsert(db::Dataset& d)
{
    const double id = ProximoSequencial(QStringLiteral("KORVA_MAT.SQ_NOTA_ENTRADA_ANEXOS"));
    d.fieldByName(QStringLiteral("ID_NOTA_ENTRADA_ANEXOS")).setAsFloat(id);
    d.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
        .setValue(Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    d.fieldByName(QStringLiteral("TIPO")).setAsString(QStringLiteral("N"));
    d.fieldByName(QStringLiteral("ORIGEM")).setAsString(QStringLiteral("Nota Entrada"));
    d.fieldByName(QStringLiteral("ID_ANEXO")).setAsFloat(id);
}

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

// The invoice exists before its file does.
void TF_Nota_Entrada_Anexos::gravaCabecalho()
{
    db::Query& n = Nota();
    if (n.state() != db::DatasetState::Edit && n.state() != db::DatasetState::Insert)
        return;
    m_detalhe.Grava();
    if (n.state() != db::DatasetState::Edit && n.state() != db::DatasetState::Insert)
        n.edit();
}

void TF_Nota_Entrada_Anexos::B_AdicionaAnexosClick(QObject*)
{
    if (!B_AdicionaAnexos->isEnabled())
        return;
    gravaCabecalho();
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
    gravaCabecalho();
    m_tela->AlteraRegistro(*Q_NotaEntradaAnexos);
    habilitaBotoes();
}

void TF_Nota_Entrada_Anexos::B_ExcluiAnexosClick(QObject*)
{
    if (!B_ExcluiAnexos->isEnabled() || Q_NotaEntradaAnexos->isEmpty())
        return;
    gravaCabecalho();
    m_tela->ExcluiRegistro(*Q_NotaEntradaAnexos, true, 0);
    habilitaBotoes();
}

void TF_Nota_Entrada_Anexos::view_AnexosDblClick(QObject* Sender)
{
    B_ModificaAnexosClick(Sender);
}

void TF_Nota_Entrada_Anexos::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(QObject*)
{
    if (!Q_NotaEntradaAnexos->active() || Q_NotaEntradaAnexos->isEmpty())
        return;
    titulo_pagar::AbreAnexo(Q_NotaEntradaAnexos->fieldByName(QStringLiteral("TIPO")).asString(),
                            Q_NotaEntradaAnexos->fieldByName(QStringLiteral("ID_ANEXO")).asFloat());
}

} // namespace korva
