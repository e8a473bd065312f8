// The centre's MDF-e tab: its entry point, list and ticks, the send, the
// consultation and resolve, the discard and the state setters.
#include "edoc/U_eDoc.h"

#include "core/Excecao.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "edoc/U_eDoc_Tx2.h"
#include "edoc/mdfe/U_eDoc_MDFe.h"
#include "framework/SelectionGridModel.h"
#include "ui/Abort.h"
#include "ui/Coluna.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableView>

namespace korva {

namespace {

// Shared by the three list queries, which must therefore all name the table M. Grid columns and
// fieldByName calls use these aliases. Each document count passes through NVL before the sum,
// since one NULL would make the whole total NULL.
const QString kColunasMDFe = QStringLiteral(R"sql(M.ID_MDFE, M.CODIGO_EMPRESA, M.SEQUENCIAL_ROMANEIO, M.SITUACAO_MDFE,
       M.FORMA_EMISSAO, M.NUMERO_MDFE, M.SERIE, NVL(M.MODELO_CODIGO_DOCUMENTO, '58') MODELO_CODIGO_DOCUMENTO,
       M.CHAVE_ACESSO, M.EMITENTE_CNPJ, M.EMITENTE_RAZAO_SOCIAL, M.DATA_EMISSAO, M.DATA_CRIACAO, M.USUARIO_CRIACAO,
       M.USUARIO_TRANSMISSAO, M.TOTAL_VALOR_MERCADORIA_TRANSP, M.TOTAL_PESO_BRUTO_CARGA, M.VEICULO1_PLACA,
       M.UF_CARREGAMENTO_INICIAL, M.UF_DESCARREGAMENTO_FINAL, 'MDF' ESPECIE,
       SUBSTR(korva_fis.pkg_mdfe__descricao_situacao(M.SITUACAO_MDFE), 1, 100) DESCRICAO_SITUACAO,
       korva_fis.pkg_mdfe__descricao_forma_emissao(M.FORMA_EMISSAO) MODO,
       korva_fis.pkg_mdfe__descricao_tipo_emitente(M.TIPO_EMITENTE) DESCRICAO_TIPO_EMITENTE,
       NVL(M.TOTAL_CTE, 0) + NVL(M.TOTAL_CT, 0) + NVL(M.TOTAL_NFE, 0) + NVL(M.TOTAL_NF, 0) TOTAL_QUANTIDADE_DOC,
       NULL::varchar LINHA_DIGITAVEL)sql");

// The ids come from the work table under key 16, which has to be filled before the query opens; an
// empty list gives an empty grid. The constant 1 as SEL makes rows open ticked.
const QString kSqlMDFe = QStringLiteral("SELECT /*PRG# 8420*/ 1 SEL, ") + kColunasMDFe + QStringLiteral(R"sql(
  FROM KORVA_FIS.MDFE M
 WHERE M.ID_MDFE IN (SELECT CI.NUMERO FROM KORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 16)
   AND M.SITUACAO_FECHAMENTO = 'F'
 ORDER BY M.NUMERO_MDFE)sql");

// The manifests of a load list, or carrying a CT-e of a trip (0: none).
const QString kFiltroRomaneioViagem = QStringLiteral(R"sql(
  FROM KORVA_FIS.MDFE M
 WHERE M.SITUACAO_FECHAMENTO = 'F'
   AND (M.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
        OR M.ID_MDFE IN (SELECT D.ID_MDFE FROM KORVA_FIS.MDFE_DOCUMENTO D
                           JOIN KORVA_FIS.CTE C ON C.ID_CTE = D.ID_CTE
                           JOIN KORVA_FIS.CTE_VIAGEM_PEDIDO VP
                             ON VP.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO OR VP.ID_CTE = C.ID_CTE
                          WHERE VP.ID_CTE_VIAGEM = :ID_VIAGEM)))sql");
// Asks whether there is at least one manifest. It uses the same filter text as the list below, so
// the two cannot disagree.
const QString kSqlVerificaFatViaMDFe =
    QStringLiteral("SELECT /*PRG# 8433*/ M.ID_MDFE") + kFiltroRomaneioViagem + QStringLiteral("\n LIMIT 1");
// Returns the same columns as kSqlMDFe, SEL included, so Q_MDFe can swap one text for the other
// without touching the grid.
const QString kSqlMDFeRomaneioViagem = QStringLiteral("SELECT /*PRG# 8434*/ 1 SEL, ") + kColunasMDFe +
                                       kFiltroRomaneioViagem + QStringLiteral("\n ORDER BY M.NUMERO_MDFE");

// Key 1 of the work table holds the ticked rows that selecionarMDFe wrote. There is no SEL here,
// and the leading comma continues the shared column list.
const QString kSqlMDFeSelecionado = QStringLiteral("SELECT /*PRG# 8421*/ ") + kColunasMDFe + QStringLiteral(R"sql(,
       M.NUMERO_PROTOCOLO, replace(to_char(M.DATA_AUTORIZACAO, 'YYYY-MM-DD HH24:MI:SS'), ' ', 'T') DATA_HORA_EVENTO
  FROM KORVA_FIS.MDFE M
 WHERE M.ID_MDFE IN (SELECT CI.NUMERO FROM KORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 1)
 ORDER BY M.NUMERO_MDFE)sql");

// Counts the selected manifests in the wrong state: for operation E anything but D, for any other
// operation anything but P. NVL makes a NULL state count as wrong, where a plain <> would pass
// over it.
const QString kSqlForaDoEstado = QStringLiteral(R"sql(SELECT /*PRG# 8422*/ count(*) N
  FROM KORVA_FIS.MDFE M
 WHERE M.ID_MDFE IN (SELECT CI.NUMERO FROM KORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 1)
   AND NVL(M.SITUACAO_MDFE, ' ') <> CASE :OPERACAO WHEN 'E' THEN 'D' ELSE 'P' END)sql");

// One invoice of the load list not authorised, cancelled or in contingency.
const QString kSqlVerificaFatVia = QStringLiteral(R"sql(SELECT /*PRG# 8423*/ F.ID_NOTA_FISCAL
  FROM KORVA_FIS.MDFE M
  JOIN KORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_ROMANEIO = M.SEQUENCIAL_ROMANEIO
  JOIN KORVA_NFE.NOTA_FISCAL F ON F.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
 WHERE M.ID_MDFE = :ID_MDFE AND M.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND NVL(F.SITUACAO, ' ') NOT IN ('A', 'T', 'C')
   AND NOT (F.SITUACAO = 'D' AND F.FORMA_EMISSAO = 2)
 LIMIT 1)sql");

const QString kSomenteDigitacao = QStringLiteral(
    "Atenção! Somente é permitido enviar MDFe em Digitação!\rUtilize o botão resolver caso tenha MDFe em "
    "Processamento.");
const QString kSomenteProcessamento = QStringLiteral(
    "Atenção! Somente é permitido resolver MDFe em Processamento!\rUtilize o botão enviar caso tenha MDFe em "
    "Digitação.");
// These are the columns, in the same order, that linhaMDFePorCampos writes, with cstat third. A
// change here has to be made there as well.
const QString kCamposChave = QStringLiteral(
    "nprotenvio,chave,cstat,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nmdf,serie,nprotcanc,"
    "dtencerramento,nprotenc");
const QString kResolvido = QStringLiteral("MDFe Resolvido, faça as correções e transmita novamente");

QString texto(std::exception_ptr e)
{
    return ui::exceptionText(e);
}

// The manager reads MDF-e replies (closing fields, the consultation by key)
// while an MDF-e operation runs.
class ManagerEmMDFe {
public:
    // Keeps the manager's document type and callback before replacing both. The callback holds the
    // form by reference, so the guard must not outlive it. The id in r is passed by value, so it
    // survives whatever the consultation writes into r.
    explicit ManagerEmMDFe(TF_eDoc& centro) : m_m(centro.manager()), m_tipo(m_m.tipo), m_consulta(m_m.consultaPorChave)
    {
        m_m.tipo = TTipoDocumentoManager::MDFe;
        m_m.consultaPorChave = [&centro](const QString& chave, TRetornoManager& r) {
            centro.consultarMDFe(chave, r, r.id_documento);
        };
    }
    // Runs on every way out, exceptions and aborts included, so the other document tabs find the
    // manager as they left it.
    ~ManagerEmMDFe()
    {
        m_m.tipo = m_tipo;
        m_m.consultaPorChave = m_consulta;
    }
    // A copy would restore the saved values a second time.
    ManagerEmMDFe(const ManagerEmMDFe&) = delete;
    ManagerEmMDFe& operator=(const ManagerEmMDFe&) = delete;

private:
    // Must stay declared before the two saved values: members are initialised in declaration order
    // and those two are read through this reference.
    ManagerEDoc& m_m;
    TTipoDocumentoManager m_tipo;
    std::function<void(const QString&, TRetornoManager&)> m_consulta;
};

// Starts a parameter list with the key; callers add their other values to the copy they receive.
db::Params idMDFe(double id)
{
    db::Params p;
    p.add(QStringLiteral("ID_MDFE")).setAsFloat(id);
    return p;
}

// One statement committed at once; its failure's text follows the message.
db::Result bloco(const QString& mensagem, const QString& sql, const db::Params& p, bool replicacao = false)
{
    // Without replicacao the statement runs directly. With it, a transaction is opened,
    // replication mode is switched on, and the guard below sees to switching it off again.
    db::Session* s = db::Session::defaultSession();
    try {
        if (!replicacao)
            return s->exec(sql, p);
        s->startTransaction();
        s->call(QStringLiteral("korva.pkg_rpl__enable_replication_mode"));
        // The rollback has to come first: after a failed statement PostgreSQL refuses further
        // commands in that transaction, the call that ends replication mode included. After a
        // successful commit no transaction is open and the guard just switches the mode off.
        const auto desliga = qScopeGuard([s] {
            if (s->inTransaction())
                s->rollback();
            s->call(QStringLiteral("korva.pkg_rpl__disable_replication_mode"));
        });
        db::Result r = s->exec(sql, p);
        s->commit();
        return r;
    } catch (const std::exception& e) {
        // Callers see one message: their own text, then the database's.
        throw Exception(mensagem + QString::fromUtf8(e.what()));
    }
}

} // namespace

// Builds the queries, the grid and the buttons of the tab, then hooks the tab to the load list and
// trip queries. tsMDFe, Q_Romaneio and Q_Viagem must exist already, and their scroll handlers must
// be set before this runs, because the ones found here are kept and called first.
void TF_eDoc::setupMDFe()
{
    Q_MDFe = new db::Query(this);
    Q_MDFe->setObjectName(QStringLiteral("Q_MDFe"));
    Q_MDFe->setSql(kSqlMDFe);
    // SEL is a constant of the query and not a table column, so the ticks posted on it have to
    // stay in the dataset's cache.
    Q_MDFe->setCachedUpdates(true);
    // Applied after each open, so it holds for whichever of the two list texts is loaded; both
    // have these three fields.
    Q_MDFe->afterOpen = [](db::Dataset& d) {
        d.fieldByName(QStringLiteral("SEL")).setMark(true);
        d.fieldByName(QStringLiteral("TOTAL_VALOR_MERCADORIA_TRANSP")).setDisplayFormat(QStringLiteral("#,0.00"));
        d.fieldByName(QStringLiteral("TOTAL_QUANTIDADE_DOC")).setDisplayFormat(QStringLiteral("#,0"));
    };
    Q_MDFeSelecionado = new db::Query(this);
    Q_MDFeSelecionado->setObjectName(QStringLiteral("Q_MDFeSelecionado"));
    Q_MDFeSelecionado->setSql(kSqlMDFeSelecionado);
    m_fonteMDFe = new ui::DataSource(Q_MDFe, this);
    modeloMDFe = new SelectionGridModel(m_fonteMDFe, this);
    // Columns are read-only by default; the tick column is released further down.
    const auto coluna = [](const char* campo, const char* titulo) {
        auto c = ui::Coluna(campo, titulo);
        c.readOnly = true;
        return c;
    };
    QList<ui::DatasetModel::Column> colunas = {
        coluna("SEL", ""), coluna("MODELO_CODIGO_DOCUMENTO", "Mod"), coluna("ESPECIE", "Esp"),
        coluna("SERIE", "Série"), coluna("NUMERO_MDFE", "Número"), coluna("DESCRICAO_SITUACAO", "Situação"),
        coluna("MODO", "Modo"), coluna("SEQUENCIAL_ROMANEIO", "Romaneio"), coluna("DATA_EMISSAO", "Emissão"),
        coluna("UF_CARREGAMENTO_INICIAL", "UF Ini"), coluna("UF_DESCARREGAMENTO_FINAL", "UF Fim"),
        coluna("VEICULO1_PLACA", "Placa"), coluna("TOTAL_QUANTIDADE_DOC", "Documentos"),
        coluna("TOTAL_VALOR_MERCADORIA_TRANSP", "Valor Carga"), coluna("USUARIO_CRIACAO", "Usuário Criação"),
        coluna("CHAVE_ACESSO", "Chave Acesso")};
    // Relies on SEL being the first entry of the list above.
    colunas.front().readOnly = false;
    modeloMDFe->setColumns(colunas);
    modeloMDFe->setCheckColumn(true);
    grdMDFe = new QTableView(tsMDFe);
    grdMDFe->setObjectName(QStringLiteral("grdMDFe"));
    grdMDFe->setModel(modeloMDFe);
    grdMDFe->setSelectionMode(QAbstractItemView::NoSelection);
    grdMDFe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdMDFe->verticalHeader()->hide();
    if (auto* lay = qobject_cast<QBoxLayout*>(tsMDFe->layout()))
        lay->insertWidget(0, grdMDFe, 1);
    setupAcoesMDFe();
    // The load list's and the trip's manifests follow their current rows.
    const auto romaneio = Q_Romaneio->afterScroll;
    // The earlier handler is copied into the lambda and runs before the manifest lookup, so the
    // load list tab keeps its own behaviour.
    Q_Romaneio->afterScroll = [this, romaneio](db::Dataset& d) {
        if (romaneio)
            romaneio(d);
        // Without a current row there is no load list number to look up; the tab stays as it was.
        if (!d.isEmpty())
            mostraMDFeRomaneioViagem(d.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat(), 0);
    };
    const auto viagem = Q_Viagem->afterScroll;
    Q_Viagem->afterScroll = [this, viagem](db::Dataset& d) {
        if (viagem)
            viagem(d);
        // While the load list tab is visible, that list decides which manifests are shown and the
        // trip's scrolling is ignored.
        if (d.isEmpty() || PageControl1->isTabVisible(PageControl1->indexOf(tsRomaneio)))
            return;
        const double id = d.fieldByName(QStringLiteral("ID_CTE_VIAGEM")).asFloat();
        // A scroll event can come again for the same trip; the remembered id avoids a new lookup.
        if (id != v_sequencial_viagem_selecionada) {
            v_sequencial_viagem_selecionada = id;
            mostraMDFeRomaneioViagem(0, id);
        }
    };
}

// Shows the tab when the load list or the trip has closed manifests and hides it otherwise.
// Callers pass one of the two ids and 0 for the other.
void TF_eDoc::mostraMDFeRomaneioViagem(double romaneio, double viagem)
{
    // Scrolling fires often, so the same pair with the list still open costs no database access
    // and keeps the user's ticks.
    if (romaneio == m_romaneioMDFe && viagem == m_viagemMDFe && Q_MDFe->active())
        return;
    m_romaneioMDFe = romaneio;
    m_viagemMDFe = viagem;
    const int aba = PageControl1->indexOf(tsMDFe);
    // The lookup uses a query of its own, so Q_MDFe and its grid are not disturbed when there is
    // nothing to show.
    db::Query verifica;
    verifica.setSql(kSqlVerificaFatViaMDFe);
    verifica.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
    verifica.paramByName(QStringLiteral("ID_VIAGEM")).setAsFloat(viagem);
    verifica.open();
    if (verifica.isEmpty()) {
        PageControl1->setTabVisible(aba, false);
        return;
    }
    // The filter has two parameters that kSqlMDFe lacks, so the text is set before the values, and
    // both on a closed query.
    Q_MDFe->close();
    Q_MDFe->setSql(kSqlMDFeRomaneioViagem);
    Q_MDFe->paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).setAsFloat(romaneio);
    Q_MDFe->paramByName(QStringLiteral("ID_VIAGEM")).setAsFloat(viagem);
    Q_MDFe->open();
    PageControl1->setTabVisible(aba, !Q_MDFe->isEmpty());
}

// Reopening brings current states and ticks all rows again. Buttons are arranged even for an empty
// list; the manager is configured and its status asked just when there is a row to take the issuer
// from.
void TF_eDoc::abaMDFeSelecionada()
{
    Q_MDFe->close();
    Q_MDFe->open();
    for (QWidget* b : {btnInserirCondutor, btnComprovantes, btnDocumentos, btnTermoCompromisso, btnPreview,
                       btnInutiliza, btnCertificados})
        b->setVisible(false);
    for (QWidget* b : {btnEncerra, btnExportaXML})
        b->setVisible(true);
    lblImpressaoAuxiliar->setText(QStringLiteral("DAMDFE"));
    if (Q_MDFe->isEmpty())
        return;
    configurarManager(Q_MDFe->fieldByName(QStringLiteral("EMITENTE_CNPJ")).value());
    // Q_Parametros must already be open: gerenciarMDFe opens it, this path does not.
    carregarMotivosContingencia(Q_Parametros->fieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA")).asString());
    carregarModosMDFe();
    atualizarStatusMDFe();
}

// Entry for managing manifests alone: hides the other document tabs and loads the ids left under
// key 16 of the work table. The company's parameters and the manager come from the first row, so
// the list is taken to belong to one issuer.
void TF_eDoc::gerenciarMDFe()
{
    for (QWidget* t : {tsNFe, tsCTe, tsNFSe, tsOrdemCompra, tsRomaneio, tsViagem})
        PageControl1->setTabVisible(PageControl1->indexOf(t), false);
    PageControl1->setTabVisible(PageControl1->indexOf(tsMDFe), true);
    PageControl1->setCurrentWidget(tsMDFe);
    Panel4->setVisible(true);
    for (QWidget* b : {btnEncerra, btnPreview, btnExportaXML})
        b->setVisible(true);
    for (QWidget* b : {btnInserirCondutor, btnComprovantes, btnInutiliza, btnDocumentos, btnTermoCompromisso,
                       btnCertificados, btnExportaRomaneioExcel})
        b->setVisible(false);
    lblImpressaoAuxiliar->setText(QStringLiteral("DAMDFE"));
    Q_MDFe->close();
    // mostraMDFeRomaneioViagem may have left its own text in the query, so the key 16 version is
    // put back.
    Q_MDFe->setSql(kSqlMDFe);
    Q_MDFe->open();
    if (Q_MDFe->isEmpty()) {
        ui::Dialogs::instance().warning(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"));
        return;
    }
    Q_MDFe->first();
    // Comes before the contingency reasons, which are read from Q_Parametros.
    abreParametros(Q_MDFe->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    configurarManager(Q_MDFe->fieldByName(QStringLiteral("EMITENTE_CNPJ")).value());
    VerificaVencimentoCertificado(QStringLiteral("mdfe"));
    carregarMotivosContingencia(Q_Parametros->fieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA")).asString());
    carregarModosMDFe();
    exibe();
}

// Writes the ticked ids to key 1 of the work table and reopens the selection over them.
// verificarSelecaoMDFe counts over the same key, so this has to run before a send or a resolve.
// With no list open the key is just cleared and the selection comes back empty. The returned query
// belongs to the form.
db::Query* TF_eDoc::selecionarMDFe()
{
    LimpaClausulaIn(1);
    if (Q_MDFe->active()) {
        // Values are read by row number, so the grid's current row does not move.
        const db::Field& sel = Q_MDFe->fieldByName(QStringLiteral("SEL"));
        const db::Field& id = Q_MDFe->fieldByName(QStringLiteral("ID_MDFE"));
        for (int r = 0; r < Q_MDFe->recordCount(); ++r)
            if (sel.displayTextAt(r) == QLatin1String("1"))
                InsereClausulaIn(1, id.valueAt(r).toDouble());
    }
    Q_MDFeSelecionado->close();
    Q_MDFeSelecionado->open();
    return Q_MDFeSelecionado;
}

// Reopens the list first, so states changed meanwhile show up too, then writes the same mark on
// each row.
void TF_eDoc::marcarTodosMDFe(int marcar)
{
    Q_MDFe->close();
    Q_MDFe->open();
    db::Field& sel = Q_MDFe->fieldByName(QStringLiteral("SEL"));
    for (Q_MDFe->first(); !Q_MDFe->eof(); Q_MDFe->next()) {
        Q_MDFe->edit();
        sel.setAsInteger(marcar);
        Q_MDFe->post();
    }
    Q_MDFe->first();
}

// Does not reopen the list as marcarTodosMDFe does: that would tick all rows and lose the marks to
// be inverted.
void TF_eDoc::inverterSelecaoMDFe()
{
    db::Field& sel = Q_MDFe->fieldByName(QStringLiteral("SEL"));
    for (Q_MDFe->first(); !Q_MDFe->eof(); Q_MDFe->next()) {
        Q_MDFe->edit();
        sel.setAsInteger(sel.asInteger() == 1 ? 0 : 1);
        Q_MDFe->post();
    }
    Q_MDFe->first();
}

// Refreshes the list after an operation and puts back the ticks of the rows that took part.
// Callers use it inside their catch blocks, so its own failure is logged and not thrown; otherwise
// it would hide the first error.
void TF_eDoc::remarcarSelecaoMDFe(db::Query& selecao)
{
    try {
        // Collected before the list is touched.
        QList<double> ids;
        if (selecao.active())
            for (int r = 0; r < selecao.recordCount(); ++r)
                ids.append(selecao.fieldByName(QStringLiteral("ID_MDFE")).valueAt(r).toDouble());
        Q_MDFe->close();
        Q_MDFe->open();
        db::Field& sel = Q_MDFe->fieldByName(QStringLiteral("SEL"));
        // Every row opens ticked: only the selection stays so.
        for (Q_MDFe->first(); !Q_MDFe->eof(); Q_MDFe->next()) {
            Q_MDFe->edit();
            sel.setAsInteger(ids.contains(Q_MDFe->fieldByName(QStringLiteral("ID_MDFE")).asFloat()) ? 1 : 0);
            Q_MDFe->post();
        }
        Q_MDFe->first();
    } catch (...) {
        exibirLog(texto(std::current_exception()), Qt::black);
    }
}

// Tests the selection before a send (E) or a resolve (R). It does not stop at the first problem,
// so the user gets the warnings together and false at the end.
bool TF_eDoc::verificarSelecaoMDFe(const QString& operacao)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    bool result = true;
    if (!Q_MDFeSelecionado->active() || Q_MDFeSelecionado->isEmpty()) {
        d.warning(QStringLiteral("Atenção! Selecione um MDFe para prosseguir! "));
        result = false;
    }
    // Asks the database again instead of trusting the open dataset, since another user may have
    // changed a state. With nothing selected the count is 0 and just the first warning appears.
    db::Query conta;
    conta.setSql(kSqlForaDoEstado);
    conta.paramByName(QStringLiteral("OPERACAO")).setAsString(operacao);
    conta.open();
    if (conta.fieldByName(QStringLiteral("N")).asInteger() > 0) {
        d.warning(operacao == QLatin1String("E") ? kSomenteDigitacao : kSomenteProcessamento);
        result = false;
    }
    if (operacao == QLatin1String("E")) {
        TFormaEmissao forma;
        retornaFormaEmissaoMDFe(forma);
        // Form 2 requires a reason, and blanks alone do not count as one.
        if (forma.codigo == 2 && textoMotivoContingencia().trimmed().isEmpty()) {
            d.warning(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! "));
            result = false;
        }
    }
    return result;
}

// Checks the load list's invoices, then the selection, then sends the lot. The checks look at
// Q_MDFeSelecionado while the sending walks selecao, so the caller should pass the query that
// selecionarMDFe returned.
void TF_eDoc::enviarMDFe(db::Query& selecao)
{
    const ManagerEmMDFe emMDFe(*this);
    if (!selecao.isEmpty()) {
        db::Query pendente;
        pendente.setSql(kSqlVerificaFatVia);
        pendente.paramByName(QStringLiteral("ID_MDFE")).setValue(selecao.fieldByName(QStringLiteral("ID_MDFE")).value());
        pendente.paramByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))
            .setValue(selecao.fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).value());
        pendente.open();
        if (!pendente.isEmpty()) {
            ui::Dialogs::instance().warning(
                QStringLiteral("Atenção! Não foi possível transmitir MDFe: Documento ") +
                selecao.fieldByName(QStringLiteral("NUMERO_MDFE")).asString() + QStringLiteral("\r") +
                QStringLiteral("Possui nota(s) em que a situação não está Autorizada, Cancelada ou Contingência."));
            // Lies outside the try below, so the abort goes straight to the caller; the guard
            // above still restores the manager.
            ui::Abort();
        }
    }
    if (!verificarSelecaoMDFe(QStringLiteral("E")))
        return;
    try {
        if (!selecao.isEmpty())
            atualizarStatusMDFe();
        limparLog();
        TRetornoManager retorno;
        enviarLoteMDFe(selecao, retorno);
        exibirLog(QString(), Qt::black);
        remarcarSelecaoMDFe(selecao);
    } catch (const ui::SilentAbort&) {
        // An abort has already been explained to the user and must not appear in the log as an
        // error.
        throw;
    } catch (...) {
        // The text is taken first and written last, so the red line stays visible after the list
        // has been refreshed.
        const QString erro = texto(std::current_exception());
        remarcarSelecaoMDFe(selecao);
        exibirLog(erro, Qt::red);
    }
}

// The disabled button serves as a lock: while it is disabled, further calls return at once, so a
// send does not repeat a recent check. The timer starts after a reply that passed validation.
void TF_eDoc::atualizarStatusMDFe()
{
    if (!btnAtualizaStatus->isEnabled())
        return;
    btnAtualizaStatus->setEnabled(false);
    exibirLog(QStringLiteral("Consultando Status do Serviço..."), Qt::black);
    const QString retorno = m_manager->get(QStringLiteral("/ManagerAPIWeb/mdfe/status"));
    // Tested before the general validation so that an expired certificate gets its own treatment
    // and not a plain exception.
    if (verificarCertificadoVencido(retorno))
        return;
    m_manager->validaException(retorno);
    validarStatusMDFe(retorno);
    limparLog();
    TimerAtualizaStatus->start();
}

double TF_eDoc::gerarNumeroLoteMDFe()
{
    return ProximoSequencial(QStringLiteral("korva_fis.sq_mdfe_numero_lote"));
}

// Reserves each manifest, builds its tx2 and posts them together as one lot. The reply just yields
// keys; each key is then consulted, and that answer decides the state stored for the manifest.
// retorno ends up holding the last manifest read.
void TF_eDoc::enviarLoteMDFe(db::Query& selecao, TRetornoManager& retorno)
{
    QString numeracao;
    consultarConfiguracaoManager(QStringLiteral("MDFE"), numeracao);
    // The manifests carry their own numbers, so automatic numbering in the manager is refused.
    // This happens before any row is reserved, so nothing has to be undone.
    if (numeracao == QLatin1String("1"))
        throw Exception(QStringLiteral("Atenção! Operação não permitida!\r    O ducumento MDF-e está com numeração\r"
                                       "      automática ativa no ManagerEdoc."));
    exibirLog(QStringLiteral("Montando lote de envio MDFe..."), Qt::black);
    const double lote = gerarNumeroLoteMDFe();
    // The header line tells the manager how to read the rest of the lot.
    QStringList linhasLote{QStringLiteral("Formato=tx2")};
    TMDFe registro;
    // The manifests of this lot by their key: only they take a reply line.
    QMap<QString, double> enviados;
    for (selecao.first(); !selecao.eof(); selecao.next()) {
        // A fresh record each turn, so no text or key of the previous manifest is carried into
        // this one.
        registro = TMDFe();
        registro.id_mdfe = selecao.fieldByName(QStringLiteral("ID_MDFE")).asInteger();
        const QString numero = selecao.fieldByName(QStringLiteral("NUMERO_MDFE")).asString();
        // Another user may have sent it since the checks: it stays theirs.
        if (!reservarMDFeProcessamento(registro.id_mdfe)) {
            // Just this manifest is left out; the others go on.
            exibirLog(QStringLiteral("MDFe ") + numero + QStringLiteral(": ") + kSomenteDigitacao, Qt::red);
            continue;
        }
        // Must precede montarMDFe: the tx2 takes its emission type from the table's FORMA_EMISSAO,
        // which this call stores.
        setarFormaEmissaoMDFe(registro);
        montarMDFe(registro, lote);
        linhasLote.append(registro.MDFe);
        // The key is available here because montarMDFe has filled it into the record, which was
        // blank before.
        enviados.insert(registro.chave_acesso, registro.id_mdfe);
        exibirLog(QStringLiteral("MDFe ") + numero + QStringLiteral(" adicionado ao lote."), Qt::black);
    }
    // A lot without manifests would only be refused.
    if (enviados.isEmpty())
        return;
    exibirLog(QStringLiteral("Enviando Lote...aguardando retorno da SEFAZ"), Qt::black);
    // The manifests are already in state P. If the call fails they stay there, and the resolve,
    // which takes P, is the way on.
    const QString resposta = enviarLoteTx2(*m_manager, QStringLiteral("/ManagerAPIWeb/mdfe/envia"), linhasLote);
    m_manager->validaException(resposta);

    const QString& d = m_manager->delimitador;
    QStringList consultas;
    // The contingency code is a field of its own: a key or a lot number that
    // merely holds the digits 999 is no contingency line.
    static const QRegularExpression codigoContingencia(QStringLiteral("^\\s*999(\\D|$)"));
    // Each line is copied, because an ordinary one loses its first field below. Lines may end in
    // CRLF or in a bare LF.
    for (QString linha : resposta.split(QRegularExpression(QStringLiteral("\r\n|\n")))) {
        // A contingency line carries the key first.
        bool contingencia = linha.toUpper().contains(QStringLiteral("CONTINGÊNCIA"));
        // With ";" the field "999" or " 999 - texto" matches, while "9991" does not, because a
        // non-digit or the end must follow.
        for (const QString& campo : linha.split(d))
            contingencia = contingencia || codigoContingencia.match(campo).hasMatch();
        // An ordinary line has one field before the key: "77;KEY;text" becomes "KEY;text". A line
        // without a delimiter becomes empty and is skipped.
        if (!contingencia) {
            const qsizetype p = linha.indexOf(d);
            linha = p < 0 ? QString() : linha.mid(p + d.size());
        }
        const qsizetype fim = linha.indexOf(d);
        const QString chave = (fim < 0 ? linha : linha.left(fim)).trimmed();
        if (chave.isEmpty())
            continue;
        // All answers are gathered before any is applied, so a failure in this loop leaves the
        // stored states untouched.
        consultas.append(m_manager->get(QStringLiteral("/ManagerAPIWeb/mdfe/consulta"),
                                        {{QStringLiteral("Campos"), kCamposEnvioMDFe},
                                         {QStringLiteral("Filtro"), QStringLiteral("chave=") + chave}}));
    }
    TFormaEmissao forma;
    retornaFormaEmissaoMDFe(forma);
    // Brings in the state and emission form just written; key 1 still holds the same ids.
    selecao.close();
    selecao.open();
    for (const QString& consulta : consultas)
        for (const QString& linha : consulta.split(QStringLiteral("\r\n"))) {
            // The list sent has no cstat, so the line is brought to the common column order before
            // the manager's reader sees it.
            const QString lida = linhaMDFePorCampos(kCamposEnvioMDFe, linha, d);
            const QString chave = m_manager->chaveDaLinha(lida);
            if (chave.isEmpty() || !enviados.contains(chave))
                continue;
            const double id = enviados.value(chave);
            // Each line has its own try, so one manifest that fails does not keep the others from
            // being updated.
            try {
                retorno = TRetornoManager();
                m_manager->interpretarRetorno(int(id), chave, retorno, false, forma.descricao, lida);
                // What the reply says about the form wins; the form chosen on the screen fills the
                // gap.
                retorno.descricaoFormaEmissao = retorno.descricaoFormaEmissao.isEmpty() ? forma.descricao
                                                                                        : retorno.descricaoFormaEmissao;
                // With false a reply in state D changes nothing: the return to typing and the
                // discard belong to the resolve.
                aplicarRetornoMDFe(retorno, false);
                exibirRetornoMDFe(retorno);
            } catch (const ui::SilentAbort&) {
                throw;
            } catch (...) {
                const QString erro = texto(std::current_exception());
                // Stores the form again after a failure. A second failure here is swallowed on
                // purpose, so that the first error is the one shown.
                try {
                    TMDFe r;
                    r.id_mdfe = int(id);
                    setarFormaEmissaoMDFe(r);
                } catch (...) {
                }
                exibirLog(erro, Qt::red);
            }
        }
}

// Stores the form chosen on the screen together with the contingency text, and leaves the form's
// description in the record. The text is sent whatever the form is.
void TF_eDoc::setarFormaEmissaoMDFe(TMDFe& registro)
{
    TFormaEmissao forma;
    retornaFormaEmissaoMDFe(forma);
    registro.descricaoFormaEmissao = forma.descricao;
    db::Params p = idMDFe(registro.id_mdfe);
    p.add(QStringLiteral("FORMA")).setAsInteger(forma.codigo);
    p.add(QStringLiteral("JUSTIFICATIVA")).setAsString(textoMotivoContingencia());
    bloco(QStringLiteral("Problemas ao setar a forma de Emissão do MDFe! "),
          QStringLiteral("SELECT /*PRG# 8424*/ korva_fis.pkg_mdfe__setar_forma_emissao(:ID_MDFE, :FORMA::numeric, "
                         ":JUSTIFICATIVA::varchar)"),
          p);
}

// Reads the manager's view of one key into retorno and stores nothing. At most one record is asked
// for, and failures go to the caller.
void TF_eDoc::consultarMDFe(const QString& chave, TRetornoManager& retorno, double id_mdfe)
{
    configurarManager(QVariant());
    const QString resposta = m_manager->get(
        QStringLiteral("/ManagerAPIWeb/mdfe/consulta?limite=1"),
        {{QStringLiteral("Campos"), kCamposChave}, {QStringLiteral("Filtro"), QStringLiteral("chave=") + chave}});
    m_manager->lerRetornoManager(resposta, retorno, id_mdfe);
}

// Turns the manager's answer into database state. The XML is saved first, whatever the situation;
// then one setter runs. A situation not listed here leaves the stored state alone.
void TF_eDoc::aplicarRetornoMDFe(TRetornoManager& retorno, bool resolvendo)
{
    gravarXMLMDFe(retorno);
    const QString& s = retorno.situacao;
    const double id = retorno.id_documento;
    if (s == QLatin1String("E")) {
        setarSituacaoMDFeEncerrado(retorno);
    } else if (s == QLatin1String("A")) {
        setarSituacaoMDFeAutorizado(retorno);
    } else if (s == QLatin1String("G")) {
        setarSituacaoMDFeDenegado(id);
    } else if (s == QLatin1String("C")) {
        setarSituacaoMDFeCancelado(id, retorno.chaveAcesso);
    } else if (s == QLatin1String("P")) {
        setarSituacaoMDFeProcessamento(id);
    } else if (s == QLatin1String("D") && resolvendo) {
        // State first, discard second: if the manager refuses the discard, the manifest can
        // already be corrected.
        setarSituacaoMDFeDigitacao(id);
        descartarMDFe(retorno.chaveAcesso);
    }
}

// Uses the XML that came with the reply and asks the manager for it when there is none. Having no
// XML is no error: the column keeps its value and the state change goes on.
void TF_eDoc::gravarXMLMDFe(const TRetornoManager& retorno)
{
    QString xml = retorno.xmlDestinatario;
    if (xml.isEmpty()) {
        try {
            xml = m_manager->get(QStringLiteral("/ManagerAPIWeb/mdfe/consulta?limite=1"),
                                 {{QStringLiteral("Campos"), QStringLiteral("xml")},
                                  {QStringLiteral("Visao"), QStringLiteral("TspdMDFe")},
                                  {QStringLiteral("Filtro"), QStringLiteral("chave=") + retorno.chaveAcesso}});
        } catch (...) {
            // A failed request is treated as no XML.
            xml.clear();
        }
    }
    // Two blanks are not an empty text, so they pass the test below and are stored in place of the
    // error message.
    if (xml.toUpper().contains(QStringLiteral("EXCEPTION")))
        xml = QStringLiteral("  ");
    if (xml.isEmpty())
        return;
    db::Params p = idMDFe(retorno.id_documento);
    p.add(QStringLiteral("XML")).setAsString(xml);
    bloco(QStringLiteral("Problemas ao setar o XML no MDFe!\r"),
          QStringLiteral("UPDATE /*PRG# 8425*/ KORVA_FIS.MDFE SET ARQUIVO_MDFE = :XML WHERE ID_MDFE = :ID_MDFE"), p);
}

// Green marks a good end (A, E, C), red a manifest that still needs attention (P, D, G), black
// anything else. P in contingency counts as good, since waiting is normal there; that line and the
// cancelled one are shown without the return code.
void TF_eDoc::exibirRetornoMDFe(const TRetornoManager& r)
{
    const QString& s = r.situacao;
    const QString inicio = QStringLiteral("MDFe: ") + r.numero_documento + QStringLiteral(" : Resultado: ");
    if (s == QLatin1String("C") ||
        (s == QLatin1String("P") && r.descricaoFormaEmissao == QLatin1String("CONTINGENCIA"))) {
        exibirLog(inicio + r.descricaoRetorno, Qt::darkGreen);
        return;
    }
    const QString linha = inicio + r.codigoRetorno.trimmed() + QStringLiteral("  ") + r.descricaoRetorno;
    if (s == QLatin1String("P") || s == QLatin1String("D") || s == QLatin1String("G"))
        exibirLog(linha, Qt::red);
    else if (s == QLatin1String("A") || s == QLatin1String("E"))
        exibirLog(linha, Qt::darkGreen);
    else
        exibirLog(linha, Qt::black);
}

// Settles manifests stuck in state P by asking the manager about each. It needs the normal form,
// code 1, and changes nothing in any other.
void TF_eDoc::resolverMDFe(db::Query& selecao)
{
    const ManagerEmMDFe emMDFe(*this);
    limparLog();
    TFormaEmissao forma;
    retornaFormaEmissaoMDFe(forma);
    if (forma.codigo != 1) {
        ui::Dialogs::instance().warning(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!"));
        return;
    }
    try {
        if (!verificarSelecaoMDFe(QStringLiteral("R")))
            return;
        if (!selecao.isEmpty())
            atualizarStatusMDFe();
        // resolverDocumentoMDFe logs its own errors, so a failing manifest does not end the loop;
        // an abort does.
        for (selecao.first(); !selecao.eof(); selecao.next()) {
            TRetornoManager retorno;
            resolverDocumentoMDFe(selecao.fieldByName(QStringLiteral("ID_MDFE")).asInteger(),
                                  selecao.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString().trimmed(), retorno);
            exibirLog(QString(), Qt::black);
        }
        remarcarSelecaoMDFe(selecao);
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (...) {
        const QString erro = texto(std::current_exception());
        remarcarSelecaoMDFe(selecao);
        exibirLog(erro, Qt::red);
    }
}

// Consults the manager, asks it to resolve a manifest that is still open there, and applies the
// outcome. If the first consultation fails, the stored state stays as it was.
void TF_eDoc::resolverDocumentoMDFe(int id_mdfe, const QString& chave, TRetornoManager& retorno)
{
    try {
        exibirLog(QStringLiteral("Consultando MDFe ..."), Qt::black);
        consultarMDFe(chave, retorno, id_mdfe);
        const QString estado = retorno.situacao.toUpper();
        // Situations still open at the manager, by letter, by word or blank. Anything else, such
        // as A or C, is already final there and is applied directly without calling resolve.
        if (estado == QLatin1String("P") || estado.trimmed().isEmpty() || estado == QLatin1String("REGISTRADA") ||
            estado == QLatin1String("ENVIADA") || estado == QLatin1String("REJEITADA")) {
            exibirLog(QStringLiteral("Setando parâmetros ..."), Qt::black);
            exibirLog(QStringLiteral("Resolvendo MDFe..."), Qt::black);
            try {
                const QString resposta = m_manager->post(QStringLiteral("/ManagerAPIWeb/mdfe/resolve"),
                                                         {{QStringLiteral("chaveNota"), chave}});
                m_manager->validaException(resposta);
            } catch (...) {
                const QString erro = texto(std::current_exception());
                // A failed resolve gives the manifest back for typing before the error is
                // reported, so it does not remain stuck in P.
                setarSituacaoMDFeDigitacao(id_mdfe);
                // A manifest the manager does not know has nothing to discard there.
                if (!erro.contains(QStringLiteral("HandleNotFoundException"))) {
                    // A failed discard is logged apart, so that it does not replace the resolve's
                    // error, which is rethrown below.
                    try {
                        descartarMDFe(chave);
                    } catch (...) {
                        exibirLog(texto(std::current_exception()), Qt::red);
                    }
                }
                // Goes to the outer catch, which logs it; the steps after the resolve are skipped.
                throw;
            }
            m_manager->interpretarRetorno(id_mdfe, chave, retorno, true, QString(), QString());
        } else if (retorno.descricaoRetorno.trimmed().isEmpty()) {
            // Gives the user a line to read when the manager sent no description.
            retorno.descricaoRetorno = kResolvido;
        }
        exibirLog(QStringLiteral("Processando retorno..."), Qt::black);
        // With true a reply in state D puts the manifest back in typing and discards it at the
        // manager.
        aplicarRetornoMDFe(retorno, true);
        exibirRetornoMDFe(retorno);
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (...) {
        exibirLog(texto(std::current_exception()), Qt::red);
    }
}

void TF_eDoc::descartarMDFe(const QString& chave)
{
    try {
        // A refusal can come as the text of a normal reply, so the reply is validated as well;
        // both kinds of failure get the same prefix below.
        m_manager->validaException(
            m_manager->post(QStringLiteral("/ManagerAPIWeb/mdfe/descarta"), {{QStringLiteral("chaveNota"), chave}}));
    } catch (...) {
        throw Exception(QStringLiteral("Problemas ao descartar MDFe do Manager e-Doc!") +
                        texto(std::current_exception()));
    }
}

// Returns an empty text instead of throwing, so a cancellation can be recorded even when its XML
// cannot be fetched.
void TF_eDoc::buscarXMLCancelamentoMDFe(const QString& chave, QString& xml)
{
    try {
        const QString resposta = m_manager->get(QStringLiteral("/ManagerAPIWeb/mdfe/consulta?limite=1"),
                                                {{QStringLiteral("Campos"), QStringLiteral("xmlcancdestinatario")},
                                                 {QStringLiteral("Visao"), QStringLiteral("TspdMDFe")},
                                                 {QStringLiteral("Filtro"), QStringLiteral("chave=") + chave}});
        m_manager->validaException(resposta);
        const QString resto = resposta.mid(9);
        const QString fecho = QStringLiteral("</procCancMDFe>");
        // Keeps everything up to and including the closing tag and cuts what follows it. Without
        // that tag the document is incomplete and the result is empty.
        const qsizetype p = resto.indexOf(fecho);
        xml = p < 0 ? QString() : resto.left(p + fecho.size());
    } catch (...) {
        xml.clear();
    }
}

// Sets P whatever the current state is, because the manager has said so. For claiming a manifest
// before a send use reservarMDFeProcessamento, which tests the state.
void TF_eDoc::setarSituacaoMDFeProcessamento(double id_mdfe)
{
    bloco(QStringLiteral("Problemas ao setar a MDFe em processamento\r"),
          QStringLiteral("UPDATE /*PRG# 8426*/ KORVA_FIS.MDFE SET SITUACAO_MDFE = 'P', "
                         "USUARIO_TRANSMISSAO = trim(upper(session_user)) WHERE ID_MDFE = :ID_MDFE"),
          idMDFe(id_mdfe));
}

// The test and the change are one statement, and the number of rows affected tells whether this
// call won. False means the manifest was not in D or does not exist.
bool TF_eDoc::reservarMDFeProcessamento(double id_mdfe)
{
    // Under the row's lock a second sender waits here and then finds it no longer in typing.
    return bloco(QStringLiteral("Problemas ao setar a MDFe em processamento\r"),
                 QStringLiteral("UPDATE /*PRG# 8427*/ KORVA_FIS.MDFE SET SITUACAO_MDFE = 'P', "
                                "USUARIO_TRANSMISSAO = trim(upper(session_user)) "
                                "WHERE ID_MDFE = :ID_MDFE AND SITUACAO_MDFE = 'D'"),
                 idMDFe(id_mdfe))
               .affected() > 0;
}

// Does nothing for another situation, so a wrong call cannot mark a manifest as authorised. An
// empty date is stored as NULL through NULLIF.
void TF_eDoc::setarSituacaoMDFeAutorizado(const TRetornoManager& retorno)
{
    if (retorno.situacao != QLatin1String("A"))
        return;
    db::Params p = idMDFe(retorno.id_documento);
    p.add(QStringLiteral("DATA")).setAsString(retorno.dataAutorizacao.trimmed());
    p.add(QStringLiteral("PROTOCOLO")).setAsString(retorno.protocolo.trimmed());
    bloco(QStringLiteral("Problemas ao setar a MDFe para Autorizada\r"),
          QStringLiteral("UPDATE /*PRG# 8428*/ KORVA_FIS.MDFE SET SITUACAO_MDFE = 'A', "
                         "DATA_AUTORIZACAO = TO_DATE(NULLIF(:DATA, ''), 'dd/MM/YYYY HH24:MI:ss'), "
                         "NUMERO_PROTOCOLO = :PROTOCOLO WHERE ID_MDFE = :ID_MDFE"),
          p);
}

// Writes to the closing columns, so the authorisation's date and protocol are kept beside them.
void TF_eDoc::setarSituacaoMDFeEncerrado(const TRetornoManager& retorno)
{
    if (retorno.situacao != QLatin1String("E"))
        return;
    db::Params p = idMDFe(retorno.id_documento);
    p.add(QStringLiteral("DATA")).setAsString(retorno.dataEncerramento.trimmed());
    p.add(QStringLiteral("PROTOCOLO")).setAsString(retorno.protocoloEncerramento.trimmed());
    bloco(QStringLiteral("Problemas ao setar a MDFe para Encerrada\r"),
          QStringLiteral("UPDATE /*PRG# 8429*/ KORVA_FIS.MDFE SET SITUACAO_MDFE = 'E', "
                         "DATA_ENCERRAMENTO = TO_DATE(NULLIF(:DATA, ''), 'dd/MM/YYYY HH24:MI:ss'), "
                         "NUMERO_PROTOCOLO_ENCERRAMENTO = :PROTOCOLO, USUARIO_ENCERRAMENTO = trim(upper(session_user)) "
                         "WHERE ID_MDFE = :ID_MDFE"),
          p);
}

// Also returns the form to 1, the normal one, so a manifest sent in contingency starts again
// without it.
void TF_eDoc::setarSituacaoMDFeDigitacao(double id_mdfe)
{
    bloco(QStringLiteral("Problemas ao setar a MDFe em digitação\r"),
          QStringLiteral("UPDATE /*PRG# 8430*/ KORVA_FIS.MDFE SET SITUACAO_MDFE = 'D', FORMA_EMISSAO = 1 "
                         "WHERE ID_MDFE = :ID_MDFE"),
          idMDFe(id_mdfe));
}

// Runs in replication mode and adds no text before the database's message.
void TF_eDoc::setarSituacaoMDFeDenegado(double id_mdfe)
{
    bloco(QString(), QStringLiteral("UPDATE /*PRG# 8431*/ KORVA_FIS.MDFE SET SITUACAO_MDFE = 'G' WHERE ID_MDFE = :ID_MDFE"),
          idMDFe(id_mdfe), true);
}

// The cancellation date comes from a new consultation, so a failure there stops everything before
// the row is touched. A missing XML does not: it is stored empty. The update runs in replication
// mode, as for a denied manifest.
void TF_eDoc::setarSituacaoMDFeCancelado(double id_mdfe, const QString& chave_acesso)
{
    TRetornoManager consulta;
    consultarMDFe(chave_acesso, consulta, id_mdfe);
    QString xml;
    buscarXMLCancelamentoMDFe(chave_acesso, xml);
    db::Params p = idMDFe(id_mdfe);
    p.add(QStringLiteral("XML")).setAsString(xml);
    p.add(QStringLiteral("DATA")).setAsString(consulta.dataCancelamento.trimmed());
    bloco(QStringLiteral("Problemas ao setar a MDFe Cancelado\r"),
          QStringLiteral("UPDATE /*PRG# 8432*/ KORVA_FIS.MDFE SET SITUACAO_MDFE = 'C', "
                         "USUARIO_CANCELAMENTO = trim(upper(session_user)), XML_CANCELAMENTO = :XML, "
                         "DATA_CANCELAMENTO = TO_DATE(NULLIF(:DATA, ''), 'DD/MM/YYYY HH24:MI:SS') "
                         "WHERE ID_MDFE = :ID_MDFE"),
          p, true);
}

} // namespace korva
