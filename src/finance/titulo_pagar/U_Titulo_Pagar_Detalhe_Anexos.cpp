// The files kept with a payable title: the detail's "Anexos" tab, its editor
// and the window of an inbound invoice's files. Files live only in the
// database; opening one writes a copy into the session's private folder.
#include "finance/titulo_pagar/U_Titulo_Pagar_Detalhe_Anexos.h"

#include "core/Excecao.h"
#include "core/PastaPrivada.h"
#include "core/Shell.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "finance/titulo_pagar/U_Titulo_Pagar.h"
#include "finance/titulo_pagar/U_Titulo_Pagar_Detalhe.h"
#include "framework/FormKeyboard.h"
#include "framework/PreencheDocumento.h"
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
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

namespace korva {

// The one editor the detail uses for its attachments, null until montaAnexos creates it. An
// attachment is stored in two steps: the grid's query writes the row with its name and
// description, then GravaConteudoAnexo writes the file's bytes into that row by its key. Between
// choosing a file and storing it, this form holds nothing but the path.
TF_Titulo_Pagar_Detalhe_Anexos* F_Titulo_Pagar_Detalhe_Anexos = nullptr;

namespace {

// The contents column ARQUIVO is left out, so listing a title's attachments doesn't load the
// files; AbreAnexo fetches one file by its key when it is opened. AbreAnexos binds CHAVE, and
// gravaParaAnexo later compares it with the title's key to tell whether the list belongs to that
// title.
const char* const kSqlAnexos = R"sql(SELECT /*PRG #4044*/ ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO
  FROM KORVA_FIN.TITULO_PAGAR_ANEXOS
 WHERE SEQUENCIAL_TITULO_PAGAR = :CHAVE
 ORDER BY ID_TITULO_PAGAR_ANEXOS)sql";



} // namespace

namespace titulo_pagar {

// The invoice's own files, then those of its titles: the title that carries
// it (unless due-date rows or a livestock settlement link them), the titles
// of its due-date rows and those paying a settlement of the invoice.
const char* const kSqlAnexosNotaEntrada = R"sql(SELECT /*PRG #1754*/ 'N' TIPO, 'Nota Entrada' ORIGEM, A.DESCRICAO, A.NOME_ARQUIVO,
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

// Decoded as UTF-8 because the SQL itself holds accented text ("Título"). In its result TIPO tells
// which table a row comes from and ID_ANEXO is the key in that table, so the two must travel
// together to AbreAnexo. ORDER BY 1, 7 sorts on exactly those columns: 'N' comes before 'T', which
// puts the invoice's own files first. UNION drops identical rows, so an attachment reached through
// two branches is listed once.
QString SqlAnexosNotaEntrada()
{
    return QString::fromUtf8(kSqlAnexosNotaEntrada);
}

// The empty QVariant returned for other columns and roles leaves them without a style from here.
// colunaArquivo is the position of the file name in the calling grid: 1 in the title's tab, 2 in
// the invoice window.
QVariant EstiloLinkAnexo(int column, int role, int colunaArquivo)
{
    if (column != colunaArquivo)
        return {};
    if (role == Qt::ForegroundRole)
        return QColor(Qt::blue);
    if (role == Qt::FontRole) {
        QFont f;
        f.setUnderline(true);
        return f;
    }
    return {};
}

// Compares the text after the last dot, in lower case, with the list. "nota.pdf.exe" gives "exe"
// and true; "boleto.pdf" gives "pdf" and false.
bool ArquivoExecutavel(const QString& Nome)
{
    // Entries must be lower case and without the dot, because the extension is lowered and cut
    // after the dot before the look-up.
    static const QStringList tipos{
        QStringLiteral("exe"), QStringLiteral("bat"), QStringLiteral("cmd"),     QStringLiteral("com"),
        QStringLiteral("scr"), QStringLiteral("js"),  QStringLiteral("vbs"),     QStringLiteral("ps1"),
        QStringLiteral("sh"),  QStringLiteral("jar"), QStringLiteral("desktop"), QStringLiteral("msi")};
    // Trailing dots and blanks are dropped by some desktops before they choose the program.
    QString nome = Nome.trimmed();
    // Dots and blanks are removed in one loop because taking one off can uncover the other:
    // "setup.exe. ." becomes "setup.exe. ", then "setup.exe.", then "setup.exe".
    while (nome.endsWith(u'.') || nome.endsWith(u' '))
        nome.chop(1);
    // A name with no dot gives -1 and counts as not executable. A dot in first place still counts,
    // so ".sh" is read as the extension "sh".
    const qsizetype ponto = nome.lastIndexOf(u'.');
    return ponto >= 0 && tipos.contains(nome.mid(ponto + 1).toLower());
}

// Returns the path of the copy it opened, or an empty string when the row no longer exists or the
// file type is refused. A name that can't be used and a failed write are raised as exceptions
// instead. "N" reads the invoice's table and every other Tipo the title's, so an Id passed with
// the wrong Tipo would look up a different attachment.
QString AbreAnexo(const QString& Tipo, double Id)
{
    db::Query q;
    q.setSql(Tipo == QLatin1String("N")
                 ? QStringLiteral("SELECT /*PRG #4044*/ NOME_ARQUIVO, ARQUIVO FROM KORVA_MAT.NOTA_ENTRADA_ANEXOS"
                                  " WHERE ID_NOTA_ENTRADA_ANEXOS = :ID")
                 : QStringLiteral("SELECT /*PRG #4044*/ NOME_ARQUIVO, ARQUIVO FROM KORVA_FIN.TITULO_PAGAR_ANEXOS"
                                  " WHERE ID_TITULO_PAGAR_ANEXOS = :ID"));
    q.paramByName(QStringLiteral("ID")).setAsFloat(Id);
    q.open();
    if (q.isEmpty())
        return {};
    // Only the bare name: a stored "../x" or "/tmp/x" stays inside the folder.
    const QString nome = NomeArquivoSimples(q.fieldByName(QStringLiteral("NOME_ARQUIVO")).asString());
    // With an empty name the path built below would be the folder alone.
    if (nome.isEmpty())
        throw Exception(QStringLiteral("Nome de arquivo do anexo inválido."));
    // The desktop would run a program or script instead of showing it.
    if (ArquivoExecutavel(nome)) {
        ui::Dialogs::instance().warning(
            QStringLiteral("Arquivo executável: não será aberto. Salve-o e verifique antes de abrir."));
        return {};
    }
    const QString caminho = PastaPrivada() + nome;
    // The copy must be written in full before the desktop is asked to open it, so an error text
    // stops here as an exception and nothing is opened.
    const QString erro = GravaSemSeguirLink(caminho, q.fieldByName(QStringLiteral("ARQUIVO")).asBytes());
    if (!erro.isEmpty())
        throw Exception(erro);
    Shell::instance().open(caminho);
    return caminho;
}

// Builds the file and description fields on Tela. The caller gives the object names of the two
// fields, since screens look controls up by name. The returned pointers are not for the caller to
// delete: the controls are children of corpo, which is a child of Tela.
CamposAnexo MontaEditorAnexo(Form& Tela, ui::DataSource* Anexos, const char* NomeArquivo, const char* NomeDescricao)
{
    auto* corpo = new QWidget(&Tela);
    auto* g = new QGridLayout(corpo);
    auto* rotuloArquivo = new QLabel(QStringLiteral("Arquivo"), corpo);
    g->addWidget(rotuloArquivo, 0, 0);
    CamposAnexo c{new ui::DBEdit(corpo), new ui::SpeedButton(QStringLiteral("..."), corpo), new ui::DBMemo(corpo)};
    rotuloArquivo->setBuddy(c.Arquivo);
    c.Arquivo->setObjectName(QLatin1String(NomeArquivo));
    c.Arquivo->setDataSource(Anexos);
    c.Arquivo->setDataField(QStringLiteral("NOME_ARQUIVO"));
    // The name can't be typed; it is filled by EscolheArquivoAnexo, which keeps the stored name in
    // step with the file whose contents are saved.
    c.Arquivo->setReadOnly(true);
    g->addWidget(c.Arquivo, 0, 1);
    c.Botao->setObjectName(QStringLiteral("B_Anexo"));
    g->addWidget(c.Botao, 0, 2);
    auto* rotuloDescricao = new QLabel(QStringLiteral("Descrição"), corpo);
    g->addWidget(rotuloDescricao, 1, 0, Qt::AlignTop);
    rotuloDescricao->setBuddy(c.Descricao);
    c.Descricao->setObjectName(QLatin1String(NomeDescricao));
    c.Descricao->setDataSource(Anexos);
    c.Descricao->setDataField(QStringLiteral("DESCRICAO"));
    c.Descricao->setMaxLength(250);
    g->addWidget(c.Descricao, 1, 1, 1, 2);
    Tela.mainLayout()->addWidget(corpo, 1);
    Tela.resize(520, 260);
    ui::ligaTeclaBusca(c.Arquivo, c.Botao);
    return c;
}

// Puts just the bare name into the record and returns the full path, which the caller has to keep
// because the contents are read later. Choosing "/docs/boleto.pdf" stores "boleto.pdf". A
// cancelled dialog returns an empty string and leaves the record untouched.
QString EscolheArquivoAnexo(db::Dataset& Anexo)
{
    const QString caminho = ui::Dialogs::instance().openFileName(QStringLiteral("Abrir"), QStringLiteral("*.*"));
    if (caminho.isEmpty())
        return {};
    // A field can be written only while the record is being inserted or edited, so a record that
    // is merely being browsed is put into edit first. One already in either state is left alone,
    // which keeps a new row an insert.
    if (Anexo.state() != db::DatasetState::Insert && Anexo.state() != db::DatasetState::Edit)
        Anexo.edit();
    Anexo.fieldByName(QStringLiteral("NOME_ARQUIVO")).setAsString(QFileInfo(caminho).fileName());
    return caminho;
}

// Runs after the row itself is stored: it is an UPDATE by key, and without the row it would change
// nothing. Anexo must still stand on that row, as the key is read from its current record.
void GravaConteudoAnexo(db::Dataset& Anexo, const QString& Tipo, const QString& Caminho)
{
    // No path means no new file was chosen, as when only the description changes; the stored
    // contents then stay as they are.
    if (Caminho.isEmpty())
        return;
    QFile arquivo(Caminho);
    // The file is read now and not when it was chosen, so one moved or locked in between fails
    // here with the system's reason.
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(Caminho, arquivo.errorString()));
    const bool nota = Tipo == QLatin1String("N");
    db::Params p;
    p.add(QStringLiteral("ARQUIVO")).setAsBlob(arquivo.readAll());
    p.add(QStringLiteral("ID"))
        .setAsFloat(Anexo.fieldByName(nota ? QStringLiteral("ID_NOTA_ENTRADA_ANEXOS") : QStringLiteral("ID_TITULO_PAGAR_ANEXOS"))
                        .asFloat());
    // Uses the session of the attachment's own query, so the contents go through the same
    // connection as the row. The default session serves a dataset that is not a Query or has no
    // session set.
    auto* q = dynamic_cast<db::Query*>(&Anexo);
    db::Session* s = q && q->session() ? q->session() : db::Session::defaultSession();
    s->exec(nota ? QStringLiteral("UPDATE /*PRG #1754*/ KORVA_MAT.NOTA_ENTRADA_ANEXOS SET ARQUIVO = :ARQUIVO"
                                  " WHERE ID_NOTA_ENTRADA_ANEXOS = :ID")
                 : QStringLiteral("UPDATE /*PRG #4044*/ KORVA_FIN.TITULO_PAGAR_ANEXOS SET ARQUIVO = :ARQUIVO"
                                  " WHERE ID_TITULO_PAGAR_ANEXOS = :ID"),
            p);
}

} // namespace titulo_pagar

// ---- The editor ----

TF_Titulo_Pagar_Detalhe_Anexos::TF_Titulo_Pagar_Detalhe_Anexos(ui::DataSource* Anexos)
    // No parent: the detail finds its own controls by name, and these share some names.
    : TF_DetailGrid5(nullptr)
{
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Anexos"));
    setWindowTitle(QStringLiteral("Título Pagar Detalhe Anexos"));
    const titulo_pagar::CamposAnexo campos = titulo_pagar::MontaEditorAnexo(*this, Anexos, "DBEdit1", "DBMemo1");
    DBEdit1 = campos.Arquivo;
    B_Anexo = campos.Botao;
    DBMemo1 = campos.Descricao;
    FirstTabField = DBEdit1;
    ui::on(B_Anexo, &QAbstractButton::clicked, this, [this] { B_AnexoClick(); });
    // After a deletion there is no row left to receive contents, so the file is written for new
    // and altered rows only.
    OnCommit = [this](bool Exclusao) {
        if (!Exclusao)
            GravaArquivo();
    };
}

// The form is reused, so a path left from an earlier showing must be dropped. Otherwise changing
// just the description of another attachment would overwrite its contents with the earlier file.
void TF_Titulo_Pagar_Detalhe_Anexos::FormShow(QObject* Sender)
{
    arquivoAnexado.clear();
    DBEdit1->setFocus();
    TF_DetailGrid5::FormShow(Sender);
}

// The path needs no clearing here: a new row can't be posted without NOME_ARQUIVO, and on this
// form choosing the file that fills it also replaces the path.
void TF_Titulo_Pagar_Detalhe_Anexos::B_NovoClick(QObject* Sender)
{
    DBEdit1->setFocus();
    TF_DetailGrid5::B_NovoClick(Sender);
}

// Needs MainTable, which montaAnexos sets after constructing the form; without it the click does
// nothing. If the dialog is cancelled, a file chosen earlier in the same showing is kept.
void TF_Titulo_Pagar_Detalhe_Anexos::B_AnexoClick()
{
    if (!B_Anexo->isEnabled() || !MainTable)
        return;
    const QString caminho = titulo_pagar::EscolheArquivoAnexo(*MainTable);
    if (caminho.isEmpty())
        return;
    arquivoAnexado = caminho;
    // The description is the other value the post requires, so the cursor goes there next.
    DBMemo1->setFocus();
}

// Fixed to "T" because this editor works on the title's attachments; the invoice window only lists
// and opens files.
void TF_Titulo_Pagar_Detalhe_Anexos::GravaArquivo()
{
    titulo_pagar::GravaConteudoAnexo(*MainTable, QStringLiteral("T"), arquivoAnexado);
}

// ---- The window of an inbound invoice's files ----

TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(QWidget* parent)
    : TF_Single_Form(parent)
{
    setObjectName(QStringLiteral("F_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada"));
    setWindowTitle(QStringLiteral("Titulo Pagar Detalhe Anexos Nota Entrada"));
    Q_NotaEntradaAnexos = new db::Query(this);
    Q_NotaEntradaAnexos->setObjectName(QStringLiteral("Q_NotaEntradaAnexos"));
    Q_NotaEntradaAnexos->setSql(titulo_pagar::SqlAnexosNotaEntrada());
    cxGridAnexos = new ui::DBGrid(this);
    cxGridAnexos->setObjectName(QStringLiteral("cxGridAnexos"));
    cxGridAnexos->setDataSource(new ui::DataSource(Q_NotaEntradaAnexos, this));
    cxGridAnexos->setReadOnly(true);
    using ui::Coluna;
    // The file name is column 2 here. The link style and the click handler below both rely on that
    // position, so a change of the column order must reach all three.
    cxGridAnexos->setColumns({Coluna("ORIGEM", "Origem"), Coluna("DESCRICAO", "Descrição"), Coluna("NOME_ARQUIVO", "Arquivo")});
    cxGridAnexos->datasetModel()->cellStyle = [](int, int column, int role) { return titulo_pagar::EstiloLinkAnexo(column, role, 2); };
    mainLayout()->addWidget(cxGridAnexos, 1);
    resize(640, 320);
    ui::on(cxGridAnexos, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        // Clicks on the origin or description do nothing, and the query must be open with rows
        // before its fields are read.
        if (i.column() != 2 || !Q_NotaEntradaAnexos->active() || Q_NotaEntradaAnexos->isEmpty())
            return;
        // ID_ANEXO is used because ID_NOTA_ENTRADA_ANEXOS is null on the rows that come from
        // titles.
        titulo_pagar::AbreAnexo(Q_NotaEntradaAnexos->fieldByName(QStringLiteral("TIPO")).asString(),
                                Q_NotaEntradaAnexos->fieldByName(QStringLiteral("ID_ANEXO")).asFloat());
    });
}

TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::~TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada() = default;

// Closing first makes the reopened query run with the new invoice key. The parameter appears
// several times in the SQL under one name and is set once. False means no files were found, which
// lets the caller warn instead of showing an empty window.
bool TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada::Abre(double SequencialNotaEntrada)
{
    Q_NotaEntradaAnexos->close();
    Q_NotaEntradaAnexos->paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(SequencialNotaEntrada);
    Q_NotaEntradaAnexos->open();
    return !Q_NotaEntradaAnexos->isEmpty();
}

// ---- The detail's tab ----

void TF_Titulo_Pagar_Detalhe::montaAnexos()
{
    // PageControl1, TabSheet6, DBGrid5 and DBGrid7 must already exist when this runs: the tab is
    // placed by TabSheet6, and the double-click of the two grids is connected at the end.
    Q_TituloPagarAnexos = new db::Query(this);
    Q_TituloPagarAnexos->setObjectName(QStringLiteral("Q_TituloPagarAnexos"));
    Q_TituloPagarAnexos->setSql(QString::fromUtf8(kSqlAnexos));
    // Posted changes stay in the query's cache until applyUpdates sends them through the
    // statements below.
    Q_TituloPagarAnexos->setCachedUpdates(true);
    db::UpdateSql& u = Q_TituloPagarAnexos->updateSql();
    // ARQUIVO is missing from both the insert and the update on purpose of order: the row goes in
    // first and GravaConteudoAnexo fills the contents afterwards.
    u.insertSQL = QStringList{QStringLiteral(
        "INSERT /*PRG #4044*/ INTO KORVA_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO,"
        " NOME_ARQUIVO) VALUES (:ID_TITULO_PAGAR_ANEXOS, :SEQUENCIAL_TITULO_PAGAR, :DESCRICAO, :NOME_ARQUIVO)")};
    u.modifySQL = QStringList{QStringLiteral(
        "UPDATE /*PRG #4044*/ KORVA_FIN.TITULO_PAGAR_ANEXOS SET ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS,"
        " SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR, DESCRICAO = :DESCRICAO, NOME_ARQUIVO = :NOME_ARQUIVO"
        " WHERE ID_TITULO_PAGAR_ANEXOS = :OLD_ID_TITULO_PAGAR_ANEXOS")};
    u.deleteSQL = QStringList{QStringLiteral("DELETE /*PRG #4044*/ FROM KORVA_FIN.TITULO_PAGAR_ANEXOS"
                                             " WHERE ID_TITULO_PAGAR_ANEXOS = :OLD_ID_TITULO_PAGAR_ANEXOS")};
    // The key is taken from the sequence at insertion, before the row is stored, so the later
    // UPDATE of the contents can address it. The title's key is copied from the title's current
    // record, which is why gravaParaAnexo has to run before a new row is started.
    Q_TituloPagarAnexos->afterInsert = [this](db::Dataset& q) {
        q.fieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"))
            .setAsFloat(ProximoSequencial(QStringLiteral("KORVA_FIN.SQ_TITULO_PAGAR_ANEXOS")));
        q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
            .setValue(titulo().fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).value());
    };
    // Texts made only of blanks count as empty. Abort gives up the post at the first failure, so a
    // row lacking both values shows just the message about the file.
    Q_TituloPagarAnexos->beforePost = [](db::Dataset& q) {
        ui::Dialogs& d = ui::Dialogs::instance();
        if (q.fieldByName(QStringLiteral("NOME_ARQUIVO")).asString().trimmed().isEmpty()) {
            d.error(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."));
            ui::Abort();
        }
        if (q.fieldByName(QStringLiteral("DESCRICAO")).asString().trimmed().isEmpty()) {
            d.error(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique."));
            ui::Abort();
        }
    };
    DSQ_TituloPagarAnexos = new ui::DataSource(Q_TituloPagarAnexos, this);

    tabAnexos = new QWidget(PageControl1);
    tabAnexos->setObjectName(QStringLiteral("tabAnexos"));
    auto* v = new QVBoxLayout(tabAnexos);
    v->setContentsMargins(2, 2, 2, 2);
    auto* botoes = new QHBoxLayout;
    B_AdicionaAnexos = new ui::SpeedButton(QStringLiteral("&Adiciona"), tabAnexos);
    B_AdicionaAnexos->setObjectName(QStringLiteral("B_AdicionaAnexos"));
    B_ModificaAnexos = new ui::SpeedButton(QStringLiteral("&Modifica"), tabAnexos);
    B_ModificaAnexos->setObjectName(QStringLiteral("B_ModificaAnexos"));
    B_ExcluiAnexos = new ui::SpeedButton(QStringLiteral("E&xclui   "), tabAnexos);
    B_ExcluiAnexos->setObjectName(QStringLiteral("B_ExcluiAnexos"));
    botoes->addWidget(B_AdicionaAnexos);
    botoes->addWidget(B_ModificaAnexos);
    botoes->addWidget(B_ExcluiAnexos);
    botoes->addStretch(1);
    v->addLayout(botoes);
    using ui::Coluna;
    cxGridAnexos = new ui::DBGrid(tabAnexos);
    cxGridAnexos->setObjectName(QStringLiteral("cxGridAnexos"));
    cxGridAnexos->setDataSource(DSQ_TituloPagarAnexos);
    cxGridAnexos->setReadOnly(true);
    // The file name is column 1 here, the number used by the link style below and by the click
    // handler further down.
    cxGridAnexos->setColumns({Coluna("DESCRICAO", "Descrição"), Coluna("NOME_ARQUIVO", "Arquivo")});
    cxGridAnexos->datasetModel()->cellStyle = [](int, int column, int role) { return titulo_pagar::EstiloLinkAnexo(column, role, 1); };
    auto* popup = new QMenu(cxGridAnexos);
    MenuItem4 = popup->addAction(QStringLiteral("&Adiciona"));
    MenuItem4->setObjectName(QStringLiteral("MenuItem4"));
    MenuItem4->setShortcut(QKeySequence(Qt::Key_Insert));
    MenuItem5 = popup->addAction(QStringLiteral("&Modifica"));
    MenuItem5->setObjectName(QStringLiteral("MenuItem5"));
    MenuItem5->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Return));
    MenuItem7 = popup->addAction(QStringLiteral("&Exclui"));
    MenuItem7->setObjectName(QStringLiteral("MenuItem7"));
    MenuItem7->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    FormKeyboard::setPopupMenu(cxGridAnexos, popup);
    cxGridAnexos->setContextMenuPolicy(Qt::CustomContextMenu);
    // Qt reports this position in the coordinates of the grid's viewport, not of the grid with its
    // headers, so it is the viewport that converts it to screen coordinates.
    connect(cxGridAnexos, &QWidget::customContextMenuRequested, popup,
            [this, popup](const QPoint& p) { popup->popup(cxGridAnexos->viewport()->mapToGlobal(p)); });
    v->addWidget(cxGridAnexos, 1);
    // Places the tab just before TabSheet6. If that one were not in the control, indexOf would
    // give -1 and Qt would append the tab at the end.
    PageControl1->insertTab(PageControl1->indexOf(TabSheet6), tabAnexos, QStringLiteral("Anexos"));

    // The editor and the grid share one data source, so what is typed in the editor goes to the
    // grid's current row.
    F_Titulo_Pagar_Detalhe_Anexos = new TF_Titulo_Pagar_Detalhe_Anexos(DSQ_TituloPagarAnexos);
    F_Titulo_Pagar_Detalhe_Anexos->MainTable = Q_TituloPagarAnexos;
    ui::on(B_AdicionaAnexos, &QAbstractButton::clicked, this, [this] { B_AdicionaAnexosClick(); });
    ui::on(B_ModificaAnexos, &QAbstractButton::clicked, this, [this] { B_ModificaAnexosClick(); });
    ui::on(B_ExcluiAnexos, &QAbstractButton::clicked, this, [this] { B_ExcluiAnexosClick(); });
    // The menu actions are never disabled themselves. They call the same handlers as the buttons,
    // and each handler checks whether its button is enabled.
    ui::on(MenuItem4, &QAction::triggered, this, [this] { B_AdicionaAnexosClick(); });
    ui::on(MenuItem5, &QAction::triggered, this, [this] { B_ModificaAnexosClick(); });
    ui::on(MenuItem7, &QAction::triggered, this, [this] { B_ExcluiAnexosClick(); });
    ui::on(cxGridAnexos, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        if (i.column() == 1)
            AbreArquivoAnexo();
    });
    // The invoice and advance grids share the handler, as they always did.
    for (ui::DBGrid* g : {cxGridAnexos, DBGrid5, DBGrid7})
        ui::on(g, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex&) { B_ModificaAnexosClick(); });
}

// Reads the list again for the title's current key. The buttons are set last because their state
// depends on the rows just read.
void TF_Titulo_Pagar_Detalhe::AbreAnexos()
{
    Q_TituloPagarAnexos->close();
    Q_TituloPagarAnexos->paramByName(QStringLiteral("CHAVE"))
        .setAsFloat(titulo().fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat());
    Q_TituloPagarAnexos->open();
    BotoesAnexos();
}

void TF_Titulo_Pagar_Detalhe::BotoesAnexos()
{
    const bool linhas = Q_TituloPagarAnexos->active() && !Q_TituloPagarAnexos->isEmpty();
    B_ModificaAnexos->setEnabled(linhas);
    B_ExcluiAnexos->setEnabled(linhas);
}

// A title still being inserted is saved first, so the attachment carries its key.
void TF_Titulo_Pagar_Detalhe::gravaParaAnexo()
{
    // Acts only on a title being inserted; one that is already stored is not saved again just
    // because its attachments change.
    db::Query& t = titulo();
    if (t.state() != db::DatasetState::Insert)
        return;
    // The returns flow saves with Gravar, which leaves the title in edit by itself. Grava may end
    // the editing, so the title is put back into edit when needed.
    if (m_lista->utiliza_devolucao == 1) {
        Gravar(t);
    } else {
        Grava();
        if (!editando())
            t.edit();
    }
    // The list is reopened only if it was read for another key. When the keys already match, it is
    // left alone, which keeps its current row for the change that follows.
    if (Q_TituloPagarAnexos->paramByName(QStringLiteral("CHAVE")).asFloat() !=
        t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat())
        AbreAnexos();
}

// Leaves the title's state alone when v_nota_entrada_fechado is set, and otherwise resumes
// editing. The list is reread in both cases.
void TF_Titulo_Pagar_Detalhe::voltaAoTitulo()
{
    if (!v_nota_entrada_fechado && !editando())
        titulo().edit();
    AbreAnexos();
}

void TF_Titulo_Pagar_Detalhe::B_AdicionaAnexosClick()
{
    // A consulted title takes no new file; it goes back into editing all the same.
    if (B_AdicionaAnexos->isEnabled() && B_AdicionaAnexos->isVisible() && editando()) {
        // The title goes first: the new row copies its key on insertion, and the list must already
        // be the one for that key.
        gravaParaAnexo();
        F_Titulo_Pagar_Detalhe_Anexos->NovoRegistro(*Q_TituloPagarAnexos);
    }
    voltaAoTitulo();
}

// Also reached from double-clicks in the invoice and advance grids; whichever grid was clicked,
// the row altered is the current one of the attachments list.
void TF_Titulo_Pagar_Detalhe::B_ModificaAnexosClick()
{
    if (!B_ModificaAnexos->isEnabled() || Q_TituloPagarAnexos->isEmpty())
        return;
    gravaParaAnexo();
    // Tested again because saving the title may have reopened the list for its new key, leaving no
    // row to alter.
    if (Q_TituloPagarAnexos->isEmpty())
        return;
    F_Titulo_Pagar_Detalhe_Anexos->AlteraRegistro(*Q_TituloPagarAnexos);
    BotoesAnexos();
}

void TF_Titulo_Pagar_Detalhe::B_ExcluiAnexosClick()
{
    if (!B_ExcluiAnexos->isEnabled() || Q_TituloPagarAnexos->isEmpty())
        return;
    db::Query& a = *Q_TituloPagarAnexos;
    // The returns flow works without the editor: remove marks the row in the cache, applyUpdates
    // sends the DELETE and commitUpdates clears the cache. Leaving out applyUpdates would keep the
    // row in the database, and the reread below would bring it back.
    if (m_lista->utiliza_devolucao == 1) {
        a.remove();
        a.applyUpdates();
        a.commitUpdates();
    } else {
        F_Titulo_Pagar_Detalhe_Anexos->ExcluiRegistro(a, true, 0);
    }
    AbreAnexos();
}

// Opens the file of the list's current row, reading its contents by key since the list doesn't
// hold them.
void TF_Titulo_Pagar_Detalhe::AbreArquivoAnexo()
{
    if (!Q_TituloPagarAnexos->active() || Q_TituloPagarAnexos->isEmpty())
        return;
    titulo_pagar::AbreAnexo(QStringLiteral("T"),
                            Q_TituloPagarAnexos->fieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS")).asFloat());
}

void TF_Titulo_Pagar_Detalhe::B_AnexosNotaEntradaClick()
{
    if (!B_AnexosNotaEntrada->isEnabled() || !Q_NotaEntrada->active() || Q_NotaEntrada->isEmpty())
        return;
    // The window lasts for this call only: unique_ptr destroys it once showModal returns, or
    // straight away when there are no files, and Qt then takes it off its parent's list of
    // children.
    auto janela = std::make_unique<TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada>(this);
    if (janela->Abre(Q_NotaEntrada->fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).asFloat()))
        ui::Dialogs::instance().showModal(janela.get());
    else
        ui::Dialogs::instance().warning(QStringLiteral("ATENÇÃO! A Nota Fiscal selecionada não possue anexos."));
}

} // namespace korva
