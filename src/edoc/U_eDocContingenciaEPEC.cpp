/*
 * Shows the NF-e documents issued in EPEC contingency that still need authorisation, and sends or
 * rebuilds and resends the ticked ones through the TF_eDoc screen it is attached to. The
 * constructor builds one cached query with its grid, counters and log. Every run goes through
 * processarSelecionadas, which writes the ticked ids to numbered id lists, hands the query to the
 * centre's resolverNFeFacade, copies back its log and reopens the query with the ticks restored.
 * The query reads list 2 itself, so documents handled by a run stay on screen after their status
 * changes. The flag vEnviandoSefaz and the count qtdEnvio link the run to the query's scroll
 * event, which keeps the "sent / total" label moving.
 */
#include "edoc/U_eDocContingenciaEPEC.h"

#include "core/Excecao.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Tela.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "edoc/U_eDoc.h"
#include "framework/ToolBarBand.h"
#include "ui/Abort.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/SpeedButton.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace korva {

namespace {

// The filter itself lets in only statuses P and R; a document in another status, such as A,
// appears only because its id is in list 2. SEL is computed, so a fresh open ticks P, D and R rows
// and leaves the rest unticked. The three QTD columns are window counts over the whole result,
// repeated on every row: with two P, one R, one A and one D they read 3 errors, 1 authorised and 5
// in total. The left joins keep documents that have no model, shown as 55, or no matching entity.
const QString kSqlNota = QStringLiteral(R"sql(SELECT /*PRG# 8180*/ CASE WHEN NF.SITUACAO IN ('P', 'D', 'R') THEN 1 ELSE 0 END SEL,
       NVL(M.MODELO, '55') MODELO, NF.ESPECIE, NF.SERIE, NF.NUMERO NUMERO_DOCUMENTO,
       SUBSTR(korva_nfe.descricao_situacao(NF.SITUACAO), 1, 100) SITUACAO_NOTA,
       SUBSTR(korva_nfe.descricao_forma_emissao(NF.FORMA_EMISSAO), 1, 100) MODO,
       NF.CATEGORIA, NF.ID_ENTIDADE_DEST, NF.CODIGO_ENTIDADE CODIGO_ENTIDADE_DEST, NF.RAZAO_SOCIAL NOME_DEST,
       NF.DATA_EMISSAO, NF.DATA_SAIDA_ENTRADA, NF.VALOR_TOTAL,
       concat(NF.USUARIO_CRIACAO, ' ', TO_CHAR(NF.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI:SS')) CRIACAO,
       NF.ID_NOTA_FISCAL, NF.CHAVE_ACESSO, NF.SITUACAO, NF.CODIGO_EMPRESA, NF.TIPO_DOCUMENTO, NF.FORMA_EMISSAO,
       NF.PESO_BRUTO, E.NOME RAZAO,
       count(*) FILTER (WHERE NF.SITUACAO IN ('R', 'P')) OVER () QTD_ERROS,
       count(*) FILTER (WHERE NF.SITUACAO = 'A') OVER () QTD_AUTORIZADOS,
       count(*) OVER () QTD_TOTAL
  FROM KORVA_NFE.NOTA_FISCAL NF
  LEFT JOIN KORVA_FIS.MODELO_DOCUMENTO_EFD M ON M.CODIGO_MODELO_DOCUMENTO = NF.ID_MODELO_DOCUMENTO_EFD
  LEFT JOIN KORVA_VEN.ENTIDADE E ON E.ID_ENTIDADE = NF.ID_ENTIDADE_DEST
 WHERE NF.FORMA_EMISSAO = 4
   AND (NF.SITUACAO IN ('P', 'R')
        OR NF.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM KORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 2))
 ORDER BY NF.NUMERO, NF.ID_NOTA_FISCAL)sql");

const QString kSqlOrigem = QStringLiteral(
    "SELECT /*PRG# 8181*/ NF.SEQUENCIAL_NOTA, NF.ORIGEM FROM KORVA_NFE.NOTA_FISCAL NF WHERE NF.ID_NOTA_FISCAL = :id");

// The source items of each origin whose item table this version has: an
// outbound invoice's ('A' of the run, 'F') are its product items, which the
// NF-e's items are written from.
QString sqlItens(const QString& origem)
{
    // Both queries name their parameter :sequencial and return a single column, so regerarNFe can
    // bind and read them without knowing which one it got.
    if (origem == QLatin1String("F") || origem == QLatin1String("A"))
        return QStringLiteral("SELECT /*PRG# 8182*/ I.SEQUENCIAL_ITEM_SAIDA_PRODUTO FROM KORVA_MAT.ITEM_SAIDA_PRODUTO I "
                              "WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial ORDER BY 1");
    if (origem == QLatin1String("ES"))
        return QStringLiteral("SELECT /*PRG# 8182*/ I.SEQUENCIAL_ITEM_ENTRADA FROM KORVA_MAT.ITEM_ENTRADA I "
                              "WHERE I.SEQUENCIAL_NOTA_ENTRADA = :sequencial ORDER BY 1");
    // An empty string tells regerarNFe to skip the item step; the header has been regenerated by
    // then.
    return {};
}

} // namespace

// The centre is dereferenced in every run without a check, so it must not be null and must outlive
// this form, even when another widget is the parent.
TF_eDocContingenciaEPEC::TF_eDocContingenciaEPEC(TF_eDoc* centro, QWidget* parent)
    : TF_DetailGrid5(parent ? parent : centro), m_centro(centro)
{
    setObjectName(QStringLiteral("F_eDocContingenciaEPEC"));
    setWindowTitle(QStringLiteral("Documentos em Contingência EPEC não Autorizados"));
    ToolBarBand::setButtonVisible(B_Novo, false);
    B_Novo->setEnabled(false);
    B_Grava->setText(QStringLiteral("&Transmitir"));
    B_Grava->setToolTip(QStringLiteral("Transmitir NFe"));
    b_Resolver = Band.addButton(QStringLiteral("b_Resolver"), QStringLiteral("&Resolver"), QStringLiteral("Resolver NFe"));
    b_localiza = Band.addButton(QStringLiteral("b_localiza"), QStringLiteral("&Localiza"), QStringLiteral("Localizar NFe"));
    B_Sair->setToolTip(QStringLiteral("Fechar a janela"));

    Q_Nota = new db::Query(this);
    Q_Nota->setObjectName(QStringLiteral("Q_Nota"));
    Q_Nota->setSql(kSqlNota);
    // Posting a tick stays in the local cache instead of updating NOTA_FISCAL. The cache goes when
    // the query is closed, which is why reabreMantendoMarcas saves the ticks first.
    Q_Nota->setCachedUpdates(true);
    // This handler and the scroll handler below write to labels created further down, so the query
    // must not be opened before the constructor has built them.
    Q_Nota->afterOpen = [this](db::Dataset& d) {
        // The tick is the screen's own: it never reaches the database.
        d.fieldByName(QStringLiteral("SEL")).setMark(true);
        contadores();
    };
    Q_Nota->afterScroll = [this](db::Dataset& d) {
        // During a run each scroll to a row counts as one more document sent, capped at the total:
        // with 3 rows the label goes 1 / 3, 2 / 3, 3 / 3, and a fourth scroll leaves it at 3 / 3.
        // Outside a run, scrolling only rewrites the label.
        if (vEnviandoSefaz && !d.isEmpty())
            qtdEnvio = qMin(qtdEnvio + 1, d.fieldByName(QStringLiteral("QTD_TOTAL")).asInteger());
        lblTransmQTD->setText(QString::number(qtdEnvio) + QStringLiteral(" / ") +
                              (d.isEmpty() ? QStringLiteral("0") : d.fieldByName(QStringLiteral("QTD_TOTAL")).asString()));
    };
    DS_Nota = new ui::DataSource(Q_Nota, this);

    auto* contagem = new QHBoxLayout;
    // The label pointer is taken by reference, so the new label lands in the member that
    // contadores later writes to. The button helper further down works the same way.
    const auto contador = [&](const QString& titulo, QLabel*& rotulo, const char* nome) {
        contagem->addWidget(new QLabel(titulo, this));
        rotulo = new QLabel(this);
        rotulo->setObjectName(QLatin1String(nome));
        contagem->addWidget(rotulo);
        contagem->addSpacing(16);
    };
    contador(QStringLiteral("Documentos Enviados:"), lblTransmQTD, "lblTransmQTD");
    contador(QStringLiteral("Autorizados:"), lblAutorizadosQTD, "lblAutorizadosQTD");
    contador(QStringLiteral("Com Erro:"), lblErrosQTD, "lblErrosQTD");
    contagem->addStretch();
    mainLayout()->addLayout(contagem);

    cxGridNFe = new ui::DBGrid(this);
    cxGridNFe->setObjectName(QStringLiteral("cxGridNFe"));
    cxGridNFe->setDataSource(DS_Nota);
    // Columns are read-only unless told otherwise; only SEL passes false, so the tick is the one
    // thing the user can edit in the grid.
    const auto col = [](const char* campo, const char* titulo, bool somenteLeitura = true) {
        auto c = ui::Coluna(campo, titulo);
        c.readOnly = somenteLeitura;
        return c;
    };
    cxGridNFe->setColumns({col("SEL", "", false), col("MODELO", "Mod."), col("ESPECIE", "Esp."),
                           col("SERIE", "Serie "), col("NUMERO_DOCUMENTO", "Documento"), col("ID_NOTA_FISCAL", "Chave"),
                           col("MODO", "Modo "), col("SITUACAO_NOTA", "Situação"),
                           col("CODIGO_ENTIDADE_DEST", "Destinatário"), col("NOME_DEST", "Razão Social"),
                           col("DATA_EMISSAO", "Emissão"), col("DATA_SAIDA_ENTRADA", "Saída/Entrada"),
                           col("VALOR_TOTAL", "Valor Total"), col("CATEGORIA", "Categoria "),
                           col("CRIACAO", "Usuário Criação"), col("CHAVE_ACESSO", "Chave de Acesso")});
    mainLayout()->addWidget(cxGridNFe, 1);

    auto* barra = new QHBoxLayout;
    const auto botao = [&](QPushButton*& b, const char* nome, const QString& texto) {
        b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        barra->addWidget(b);
    };
    botao(b_SelecionarTodos, "b_SelecionarTodos", QStringLiteral("Selecionar Todos"));
    botao(b_DesmarcarTodos, "b_DesmarcarTodos", QStringLiteral("Desmarcar Todos"));
    botao(b_InverterSelecao, "b_InverterSelecao", QStringLiteral("Inverter Seleção"));
    botao(btnExportaRomaneioExcel, "btnExportaRomaneioExcel", QStringLiteral("Exportar para Excel"));
    btnExportaRomaneioExcel->setVisible(false);
    barra->addStretch();
    botao(btnGrava, "btnGrava", QStringLiteral("&Grava"));
    btnGrava->setToolTip(QStringLiteral("Gravar e fechar a tela"));
    mainLayout()->addLayout(barra);

    auto* grupo = new QGroupBox(QStringLiteral("Progresso"), this);
    auto* layGrupo = new QVBoxLayout(grupo);
    RichProgresso = new QTextEdit(grupo);
    RichProgresso->setObjectName(QStringLiteral("RichProgresso"));
    RichProgresso->setReadOnly(true);
    layGrupo->addWidget(RichProgresso);
    mainLayout()->addWidget(grupo);

    ui::on(btnGrava, &QAbstractButton::clicked, this, [this] { B_GravaClick(btnGrava); });
    ui::on(b_Resolver, &QAbstractButton::clicked, this, [this] { b_ResolverClick(b_Resolver); });
    ui::on(b_localiza, &QAbstractButton::clicked, this, [this] { b_localizaClick(b_localiza); });
    ui::on(b_SelecionarTodos, &QAbstractButton::clicked, this, [this] { b_SelecionarTodosClick(b_SelecionarTodos); });
    ui::on(b_DesmarcarTodos, &QAbstractButton::clicked, this, [this] { b_DesmarcarTodosClick(b_DesmarcarTodos); });
    ui::on(b_InverterSelecao, &QAbstractButton::clicked, this, [this] { b_InverterSelecaoClick(b_InverterSelecao); });
    ui::on(btnExportaRomaneioExcel, &QAbstractButton::clicked, this,
           [this] { btnExportaRomaneioExcelClick(btnExportaRomaneioExcel); });
    resize(1000, 560);
    FormCreate(this);
}

TF_eDocContingenciaEPEC::~TF_eDocContingenciaEPEC() = default;

void TF_eDocContingenciaEPEC::FormCreate(QObject*)
{
    vEnviandoSefaz = false;
    qtdEnvio = 0;
    // List 2 is emptied here and not at the start of a run, so it gathers the documents of every
    // run made while this form exists. It has to be empty before FormShow opens the query, or ids
    // left there earlier would bring in extra rows.
    LimpaClausulaIn(2);
}

void TF_eDocContingenciaEPEC::FormShow(QObject* Sender)
{
    TF_DetailGrid5::FormShow(Sender);
    Q_Nota->close();
    Q_Nota->open();
}

void TF_eDocContingenciaEPEC::contadores()
{
    // The totals are the same on every row, so the current one is enough. An empty result has no
    // row to read them from, hence the literal zero.
    const bool vazio = Q_Nota->isEmpty();
    const auto valor = [&](const char* campo) {
        return vazio ? QStringLiteral("0") : Q_Nota->fieldByName(QLatin1String(campo)).asString();
    };
    lblTransmQTD->setText(QString::number(qtdEnvio) + QStringLiteral(" / ") + valor("QTD_TOTAL"));
    lblAutorizadosQTD->setText(valor("QTD_AUTORIZADOS"));
    lblErrosQTD->setText(valor("QTD_ERROS"));
}

void TF_eDocContingenciaEPEC::b_SelecionarTodosClick(QObject*) { marcarSelecao(1); }
void TF_eDocContingenciaEPEC::b_DesmarcarTodosClick(QObject*) { marcarSelecao(0); }
void TF_eDocContingenciaEPEC::b_InverterSelecaoClick(QObject*) { marcarSelecao(2); }

void TF_eDocContingenciaEPEC::b_localizaClick(QObject*)
{
    // Reopening recomputes SEL from each document's status, so ticks changed by hand are lost
    // here, unlike after a run.
    Q_Nota->close();
    Q_Nota->open();
}

void TF_eDocContingenciaEPEC::btnExportaRomaneioExcelClick(QObject*)
{
    if (Q_Nota->active() && !Q_Nota->isEmpty())
        ExportaGrid(cxGridNFe);
}

void TF_eDocContingenciaEPEC::B_GravaClick(QObject*)
{
    processarSelecionadas(false);
}

void TF_eDocContingenciaEPEC::b_ResolverClick(QObject*)
{
    processarSelecionadas(true);
}

void TF_eDocContingenciaEPEC::B_SairClick(QObject* Sender)
{
    TF_DetailGrid5::B_SairClick(Sender);
}

// Modes 0 and 1 write that value to every row, and 2 flips each one: ticks 1, 0, 1 become 0, 1, 0.
// The field reference follows the cursor, so it is fetched once before the loop. The cursor ends
// on the first row, not where the user had it.
void TF_eDocContingenciaEPEC::marcarSelecao(int modo)
{
    if (!Q_Nota->active())
        Q_Nota->open();
    db::Field& sel = Q_Nota->fieldByName(QStringLiteral("SEL"));
    for (Q_Nota->first(); !Q_Nota->eof(); Q_Nota->next()) {
        Q_Nota->edit();
        if (modo == 2)
            sel.setAsInteger(sel.asInteger() == 1 ? 0 : 1);
        else
            sel.setAsInteger(modo);
        Q_Nota->post();
    }
    Q_Nota->first();
}

// Called with false at the start of a run, so that a second one cannot be started from these
// buttons and ticks cannot be edited in the grid meanwhile.
void TF_eDocContingenciaEPEC::habilitarControles(bool ativo)
{
    B_Grava->setEnabled(ativo);
    btnGrava->setEnabled(ativo);
    b_Resolver->setEnabled(ativo);
    cxGridNFe->setReadOnly(!ativo);
}

// Shared by transmit and resolve; the only difference is that resolve passes true and has each
// ticked document rebuilt from its source before it is queued.
void TF_eDocContingenciaEPEC::processarSelecionadas(bool regerar)
{
    habilitarControles(false);
    vEnviandoSefaz = true;
    // The guard also runs when something below throws, so a failed run still gives the buttons
    // back and stops scrolls from being counted as sends.
    const auto fim = qScopeGuard([this] {
        habilitarControles(true);
        vEnviandoSefaz = false;
        if (RichProgresso->isVisible() && RichProgresso->isEnabled())
            RichProgresso->setFocus();
    });
    if (!Q_Nota->active())
        Q_Nota->open();
    // List 1 must hold only this run's ids, so the previous run's are removed first. List 2 is
    // deliberately not cleared here, since it keeps earlier documents visible.
    LimpaClausulaIn(1);
    LimpaClausulaIn(10);
    const db::Field& sel = Q_Nota->fieldByName(QStringLiteral("SEL"));
    for (int r = 0; r < Q_Nota->recordCount(); ++r) {
        // Rows are read by index, which leaves the cursor out of the selection. With nothing
        // ticked, list 1 stays empty and the run still goes on.
        if (sel.valueAt(r).toInt() != 1)
            continue;
        const double id = Q_Nota->fieldByName(QStringLiteral("ID_NOTA_FISCAL")).valueAt(r).toDouble();
        // Rebuilding comes before queuing: if it throws, this id is not added to the lists, the
        // remaining rows are not visited and nothing is sent. Documents rebuilt earlier in the
        // loop in their own transaction remain committed.
        if (regerar)
            regerarNFe(int(id));
        InsereClausulaIn(1, id);
        InsereClausulaIn(2, id);
    }
    // Reset only now, because opening the query above may already have scrolled with the sending
    // flag on and been counted.
    qtdEnvio = 0;
    RichProgresso->clear();
    exibirLogEPEC(QStringLiteral("Aguarde o processamento em vermelho"), Qt::red);
    // The parameter is set before the query is reopened, so that the rows fetched for this run use
    // it.
    m_centro->Q_NFeSelecionada->paramByName(QStringLiteral("nfse")).setAsInteger(0);
    m_centro->Q_NFeSelecionada->close();
    m_centro->Q_NFeSelecionada->open();
    m_centro->resolverNFeFacade(*Q_Nota);
    // This replaces the whole log, including the red waiting message, so the closing message has
    // to be added after it.
    copiarLogGerenciador();
    reabreMantendoMarcas();
    exibirLogEPEC(QStringLiteral("Processo Concluído"), Qt::black);
}

// The counters show what the run left; the user's ticks stay where they were.
void TF_eDocContingenciaEPEC::reabreMantendoMarcas()
{
    // Ticks are keyed by document id because rows may shift or disappear on reopening. A document
    // sent while ticked may come back as A, with SEL computed as 0; the saved 1 is then written
    // back. A row whose id was not there before keeps its computed tick.
    QHash<double, int> marcas;
    const db::Field& sel = Q_Nota->fieldByName(QStringLiteral("SEL"));
    const db::Field& id = Q_Nota->fieldByName(QStringLiteral("ID_NOTA_FISCAL"));
    for (int r = 0; r < Q_Nota->recordCount(); ++r)
        marcas.insert(id.valueAt(r).toDouble(), sel.valueAt(r).toInt());
    const int envio = qtdEnvio;
    Q_Nota->close();
    Q_Nota->open();
    qtdEnvio = envio;
    for (Q_Nota->first(); !Q_Nota->eof(); Q_Nota->next()) {
        // The fields are looked up again after the reopen, so nothing depends on references taken
        // before the query was closed.
        const auto m = marcas.constFind(Q_Nota->fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat());
        if (m == marcas.cend() || Q_Nota->fieldByName(QStringLiteral("SEL")).asInteger() == *m)
            continue;
        Q_Nota->edit();
        Q_Nota->fieldByName(QStringLiteral("SEL")).setAsInteger(*m);
        Q_Nota->post();
    }
    Q_Nota->first();
    contadores();
}

// Regenerates the NF-e header and then its items from the source document, with replication mode
// switched on around the work. An id that finds no row generates nothing and raises no error.
void TF_eDocContingenciaEPEC::regerarNFe(int id_nota_fiscal)
{
    db::Session& s = *db::Session::defaultSession();
    // A transaction is started, committed or rolled back here only if none was open on entry;
    // otherwise its fate is left to the caller, who learns of a failure from the exception.
    const bool propria = !s.inTransaction();
    try {
        if (propria)
            s.startTransaction();
        s.call(QStringLiteral("korva.pkg_rpl__enable_replication_mode"));
        db::Query nota;
        nota.setSql(kSqlOrigem);
        nota.paramByName(QStringLiteral("id")).setAsInteger(id_nota_fiscal);
        nota.open();
        if (!nota.isEmpty()) {
            const QVariant sequencial = nota.fieldByName(QStringLiteral("SEQUENCIAL_NOTA")).value();
            const QString origem = nota.fieldByName(QStringLiteral("ORIGEM")).asString();
            s.call(QStringLiteral("korva_nfe.pkg_nota_fiscal__gerar_nfe"), {sequencial, origem, 1});
            const QString sql = sqlItens(origem);
            if (!sql.isEmpty()) {
                db::Query itens;
                itens.setSql(sql);
                itens.paramByName(QStringLiteral("sequencial")).setValue(sequencial);
                itens.open();
                // The item key is read by position because its column name differs between the two
                // item queries.
                for (itens.first(); !itens.eof(); itens.next())
                    s.call(QStringLiteral("korva_nfe.pkg_item_nota__gerar_item_nfe"),
                           {itens.field(0).value(), origem, 1});
            }
        }
        if (propria)
            s.commit();
        s.call(QStringLiteral("korva.pkg_rpl__disable_replication_mode"));
    } catch (const std::exception& e) {
        const QString erro = QString::fromUtf8(e.what());
        // The second test matters because the failure may come when no transaction is open: when
        // starting one fails, or when the call after the commit does. In that last case the
        // rebuild stays committed although an error is reported.
        if (propria && s.inTransaction())
            s.rollback();
        // Replication mode never stays on past a failed rebuild.
        try {
            s.call(QStringLiteral("korva.pkg_rpl__disable_replication_mode"));
        } catch (const std::exception&) {
        }
        throw Exception(QStringLiteral("Problemas ao regerar a NFe!\r") + erro);
    }
}

// Appends one line in the given colour, bold unless it is black. It writes through its own cursor,
// so the user's cursor in the log is not used for positioning.
void TF_eDocContingenciaEPEC::exibirLogEPEC(const QString& texto, const QColor& cor)
{
    QTextCharFormat formato;
    formato.setForeground(cor);
    formato.setFontWeight(cor == QColor(Qt::black) ? QFont::Normal : QFont::Bold);
    QTextCursor c(RichProgresso->document());
    c.movePosition(QTextCursor::End);
    // A new block is started only when there is text already, so the first message does not leave
    // a blank line above it.
    if (!RichProgresso->document()->isEmpty())
        c.insertBlock();
    c.insertText(texto, formato);
}

void TF_eDocContingenciaEPEC::copiarLogGerenciador()
{
    RichProgresso->clear();
    // Copying as HTML rather than plain text carries over the colours and weights of the centre's
    // log.
    RichProgresso->setHtml(m_centro->RichProgresso->toHtml());
}

} // namespace korva
