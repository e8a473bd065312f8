// The NFS-e tab of the centre: its list by a selection key, the status that
// asks nothing, the resolve by integration id then by RPS, the outcome of a
// consultation line and the discard at the manager.
#include "edoc/U_eDoc.h"

#include "core/Excecao.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "edoc/nfe/U_eDoc_NFe.h"
#include "edoc/nfe/U_eDoc_NFe_Situacao.h"
#include "edoc/nfse/U_eDoc_NFSe.h"
#include "framework/SelectionGridModel.h"
#include "ui/Abort.h"
#include "ui/Coluna.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace korva {

namespace {

// The NFS-e of the key by their outbound invoices (an invoice without one has
// no RPS to send); the model is the invoice's, else its order category's.
const QString kSqlNFSe = QStringLiteral(R"sql(SELECT /*PRG# 8601*/ CASE WHEN NF.SITUACAO IN ('P', 'D') THEN 1 ELSE 0 END SEL,
       NVL(MD.MODELO, MDC.MODELO) MODELO, NF.ESPECIE, NF.SERIE, NF.NUMERO NUMERO_DOCUMENTO,
       SUBSTR(korva_nfe.descricao_situacao(NF.SITUACAO), 1, 100) SITUACAO_NOTA,
       SUBSTR(korva_nfe.descricao_forma_emissao(NF.FORMA_EMISSAO), 1, 100) MODO,
       N.SEQUENCIAL_CATEGORIA_PEDIDO CATEGORIA,
       NF.ID_ENTIDADE_DEST, NF.CODIGO_ENTIDADE CODIGO_ENTIDADE_DEST, NVL(NF.RAZAO_SOCIAL, EN.NOME) NOME_DEST,
       NF.DATA_EMISSAO, NF.DATA_SAIDA_ENTRADA, NF.VALOR_TOTAL,
       concat(NF.USUARIO_CRIACAO, ' - ', TO_CHAR(NF.DATA_CRIACAO, 'DD/MM/YYYY HH24:MI:SS')) CRIACAO,
       NF.ID_NOTA_FISCAL, NF.CHAVE_ACESSO, NF.SITUACAO, NF.CODIGO_EMPRESA, NF.TIPO_DOCUMENTO, NF.FORMA_EMISSAO,
       N.SEQUENCIAL_NOTA_SAIDA, NF.USUARIO_CRIACAO,
       (SELECT max(R.SEQUENCIAL_TITULO_RECEBER) FROM KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R
         WHERE R.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA) SEQUENCIAL_TITULO_RECEBER,
       NULL::varchar LINHA_DIGITAVEL
  FROM KORVA_NFE.NOTA_FISCAL NF
  JOIN LATERAL (SELECT S.SEQUENCIAL_NOTA_SAIDA, S.CODIGO_MODELO_DOCUMENTO, S.SEQUENCIAL_CATEGORIA_PEDIDO
                  FROM KORVA_MAT.NOTA_SAIDA S
                 WHERE S.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL
                 ORDER BY S.SEQUENCIAL_NOTA_SAIDA DESC LIMIT 1) N ON TRUE
  LEFT JOIN KORVA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO
  LEFT JOIN KORVA_FIS.MODELO_DOCUMENTO_EFD MD ON MD.CODIGO_MODELO_DOCUMENTO = N.CODIGO_MODELO_DOCUMENTO
  LEFT JOIN KORVA_FIS.MODELO_DOCUMENTO_EFD MDC ON MDC.CODIGO_MODELO_DOCUMENTO = CP.CODIGO_MODELO_DOCUMENTO
  LEFT JOIN KORVA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = NF.ID_ENTIDADE_DEST
 WHERE NF.ID_NOTA_FISCAL IN (SELECT CI.NUMERO FROM KORVA.CLAUSULA_IN CI WHERE CI.CHAVE = :chave)
 ORDER BY NF.ESPECIE, NF.SERIE, NF.NUMERO)sql");

const QString kConsulta = QStringLiteral("/ManagerAPIWeb/nfse/consulta");

QString texto(std::exception_ptr e)
{
    return ui::exceptionText(e);
}

} // namespace

// Query, source, model and grid are made in this order because each takes the one before it. The
// query stays closed here: gerenciarNFSe binds its key and opens it. The tab tsNFSe must exist
// already, as the grid and the layout are placed on it.
void TF_eDoc::setupNFSe()
{
    Q_NFSe = new db::Query(this);
    Q_NFSe->setObjectName(QStringLiteral("Q_NFSe"));
    Q_NFSe->setSql(kSqlNFSe);
    Q_NFSe->setCachedUpdates(true);
    // The field settings sit in this hook, so they are applied when the list opens and not at
    // set-up, where the query is still closed.
    Q_NFSe->afterOpen = [](db::Dataset& d) {
        d.fieldByName(QStringLiteral("SEL")).setMark(true);
        d.fieldByName(QStringLiteral("VALOR_TOTAL")).setDisplayFormat(QStringLiteral("#,0.00"));
    };
    m_fonteNFSe = new ui::DataSource(Q_NFSe, this);
    modeloNFSe = new SelectionGridModel(m_fonteNFSe, this);
    const auto coluna = [](const char* campo, const char* titulo) {
        auto c = ui::Coluna(campo, titulo);
        c.readOnly = true;
        return c;
    };
    QList<ui::DatasetModel::Column> colunas = {
        coluna("SEL", ""), coluna("ESPECIE", "Esp"), coluna("SERIE", "Série"),
        coluna("NUMERO_DOCUMENTO", "Documento"), coluna("SITUACAO_NOTA", "Situação"), coluna("MODO", "Modo"),
        coluna("CODIGO_ENTIDADE_DEST", "Entidade"), coluna("NOME_DEST", "Tomador"),
        coluna("DATA_EMISSAO", "Emissão"), coluna("VALOR_TOTAL", "Valor"), coluna("CRIACAO", "Criação"),
        coluna("MODELO", "Modelo"), coluna("CATEGORIA", "Categoria")};
    // Each column is made read-only above and this line frees the first one, so SEL must stay at
    // the head of the list.
    colunas.front().readOnly = false;
    modeloNFSe->setColumns(colunas);
    modeloNFSe->setCheckColumn(true);
    grdNFSe = new QTableView(tsNFSe);
    grdNFSe->setObjectName(QStringLiteral("grdNFSe"));
    // The model goes in before the connection below, because setModel gives the view a new
    // selection model and the signal must come from that one.
    grdNFSe->setModel(modeloNFSe);
    grdNFSe->setSelectionMode(QAbstractItemView::NoSelection);
    grdNFSe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdNFSe->verticalHeader()->hide();
    // The row the user is on is the list's current one (print, cancel, export).
    connect(grdNFSe->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex& i) {
        // Grid rows count from 0 and records from 1, so row 0 selects record 1. The other tests
        // ignore a change signalled while the list is closed or for a row past its last record.
        if (i.isValid() && Q_NFSe->active() && i.row() < Q_NFSe->recordCount())
            Q_NFSe->setRecNo(i.row() + 1);
    });
    auto* lay = new QVBoxLayout(tsNFSe);
    lay->addWidget(grdNFSe, 1);
}

// Both tests are needed, since being the current page does not by itself say that the tab is
// shown.
bool TF_eDoc::abaNFSeAtiva() const
{
    return PageControl1->isTabVisible(PageControl1->indexOf(tsNFSe)) && PageControl1->currentWidget() == tsNFSe;
}

// Shows the NFS-e tab alone among the document tabs, loads the list of the key, then sets the
// screen up from the parameters of the list's company. The parameters must be opened before
// anything reads Q_Parametros or Q_ParametrosVendas.
void TF_eDoc::gerenciarNFSe(int chave)
{
    for (QWidget* t : {tsMDFe, tsCTe, tsOrdemCompra, tsRomaneio, tsViagem, tsNFe})
        PageControl1->setTabVisible(PageControl1->indexOf(t), false);
    PageControl1->setTabVisible(PageControl1->indexOf(tsNFSe), true);
    PageControl1->setCurrentWidget(tsNFSe);
    btnExportaRomaneioExcel->setVisible(false);
    btnComprovantes->setVisible(false);
    Panel4->setVisible(true);
    Q_NFSe->close();
    Q_NFSe->paramByName(QStringLiteral("chave")).setAsInteger(chave);
    Q_NFSe->open();
    // An empty list leaves here with the tab already switched; neither the manager set-up nor
    // exibe() runs.
    if (Q_NFSe->isEmpty()) {
        ui::Dialogs::instance().warning(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado"));
        return;
    }
    Q_NFSe->first();
    // The company of the first row stands for the whole list: its parameters decide the manager,
    // the panels and later the city.
    abreParametros(Q_NFSe->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    const bool eletronica = Q_ParametrosVendas->fieldByName(QStringLiteral("UTILIZA_NFE")).asInteger() == 1;
    // A company that prints on forms still reaches its manager (the status,
    // the prints of NFS-e it sent before); one with no manager at all has
    // nothing to configure and is not told so.
    if (eletronica || !Q_Parametros->fieldByName(QStringLiteral("EDOC_HOST")).isNull()) {
        configurarManager(QVariant());
        VerificaVencimentoCertificado(QStringLiteral("nfse"));
        carregarMotivosContingencia(Q_Parametros->fieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA")).asString());
    }
    // Without electronic invoicing, the form-printing panel takes the place of Panel1, and the
    // window height drops by the height of that hidden panel; otherwise the height is 600.
    if (!eletronica) {
        Panel1->setVisible(false);
        Pnl_Impressao->setVisible(true);
        resize(width(), 607 - Panel1->height());
        btnCancelaImpressaoFormulario->setEnabled(false);
    } else {
        Panel1->setVisible(true);
        Pnl_Impressao->setVisible(false);
        resize(width(), 600);
    }
    carregarModosNFSe();
    exibe();
}

void TF_eDoc::carregarModosNFSe()
{
    comboModo->clear();
    comboModo->addItem(QStringLiteral("Normal"));
    comboModo->setCurrentIndex(0);
    comboModoTag = 0;
}

// Turns the ticks into a query: clears key 1, stores the id of each row whose SEL shows "1", and
// reopens the shared Q_NFeSelecionada. A new call therefore replaces the previous selection. With
// the list closed, nothing is stored after the clearing. The returned query is a member, so the
// caller must not delete it.
db::Query* TF_eDoc::selecionarNFSe()
{
    LimpaClausulaIn(1);
    if (Q_NFSe->active()) {
        const db::Field& sel = Q_NFSe->fieldByName(QStringLiteral("SEL"));
        const db::Field& id = Q_NFSe->fieldByName(QStringLiteral("ID_NOTA_FISCAL"));
        // Rows are read by index, 0 to recordCount() - 1, with no first()/next() walk over the
        // list the user is working on.
        for (int r = 0; r < Q_NFSe->recordCount(); ++r)
            if (sel.displayTextAt(r) == QLatin1String("1"))
                InsereClausulaIn(1, id.valueAt(r).toDouble());
    }
    Q_NFeSelecionada->paramByName(QStringLiteral("nfse")).setAsInteger(1);
    // Closed and opened again so that the rows reflect the ids just stored; an open query would
    // still hold the earlier selection.
    Q_NFeSelecionada->close();
    Q_NFeSelecionada->open();
    return Q_NFeSelecionada;
}

void TF_eDoc::atualizarStatusNFSe()
{
    // The manager's NFS-e module has no status: nothing is asked.
    if (!btnAtualizaStatus->isEnabled())
        return;
    try {
        btnAtualizaStatus->setEnabled(false);
        verificarCertificadoVencido(QString());
        lblAmbiente->setText(QStringLiteral("Produção"));
        comboModo->setCurrentIndex(comboModo->findText(QStringLiteral("Normal")));
        comboModo->setEnabled(false);
        grpMotivoContingencia->setVisible(false);
        lblSefaz->setText(QStringLiteral("-"));
        lblScan->setText(QStringLiteral("-"));
        TimerAtualizaStatus->stop();
    } catch (...) {
        // Whatever fails above leaves as an Exception with the same text, which enviarNFSeFacade
        // and resolverNFSe then write to the log.
        throw Exception(texto(std::current_exception()));
    }
}

// This consultation and the two after it request the same field list, so lerRetornoNFSe can read a
// line from any of them.
QString TF_eDoc::consultarNFSePorHandle(const QString& handle)
{
    return m_manager->get(kConsulta, {{QStringLiteral("Campos"), kCamposNFSe},
                                      {QStringLiteral("visao"), QStringLiteral("TspdNFSe")},
                                      {QStringLiteral("Filtro"), QStringLiteral("handle=") + handle}});
}

// The id is held as a double and converted to an integer before it becomes text. Without that,
// QString::number would turn 1234567 into "1.23457e+06" and the filter would not match.
QString TF_eDoc::consultarNFSePorIntegracao(double id_nota_fiscal)
{
    return m_manager->get(kConsulta,
                          {{QStringLiteral("Campos"), kCamposNFSe},
                           {QStringLiteral("visao"), QStringLiteral("TspdNFSe")},
                           {QStringLiteral("Filtro"), QStringLiteral("idintegracao=") + QString::number(qint64(id_nota_fiscal))}});
}

// Finds the invoice without its integration id: the three conditions are joined by "and", as the
// number and series identify an RPS just within one CNPJ. It serves as the second try of the
// resolve and for replies that say the RPS exists.
QString TF_eDoc::consultarNFSePorRPS(const QString& cnpj, const QString& numero, const QString& serie)
{
    return m_manager->get(kConsulta, {{QStringLiteral("Campos"), kCamposNFSe},
                                      {QStringLiteral("Visao"), QStringLiteral("TspdNFSe")},
                                      {QStringLiteral("Filtro"), QStringLiteral("cnpj=") + cnpj +
                                                                     QStringLiteral(" and nrps=") + numero +
                                                                     QStringLiteral(" and serie=") + serie}});
}

// The test is on the text alone: a reply with "nenhum" in any case means not found, and any other
// text counts as found. resolverLoteNFSe therefore runs validaException on a reply before asking
// this.
bool TF_eDoc::nfseEncontrada(const QString& retorno)
{
    return !retorno.toUpper().contains(QStringLiteral("NENHUM"));
}

QString TF_eDoc::cnpjNFSe() const
{
    return Q_Parametros->fieldByName(QStringLiteral("CNPJ")).asString();
}

// Returns the full consultation reply; the caller cuts it to its first line.
QString TF_eDoc::tratarNFSeJaExistente(const QString& linha)
{
    const RpsExistente rps = rpsDaLinha(linha);
    return consultarNFSePorRPS(cnpjNFSe(), rps.numero, rps.serie);
}

// The request asks for one field of at most one record, so the trimmed reply is the handle itself.
// When nothing is found it throws, so callers never go on with a "not found" text as a handle.
// Both the e-mail and the discard depend on this.
QString TF_eDoc::buscarHandleNFSe(double id)
{
    const QString cnpj = cnpjNFSe();
    const QString integracao = QString::number(qint64(id));
    const QString retorno = m_manager->get(
        kConsulta, {{QStringLiteral("limite"), QStringLiteral("1")},
                    {QStringLiteral("Campos"), QStringLiteral("handle")},
                    {QStringLiteral("Visao"), QStringLiteral("TspdNFSe")},
                    {QStringLiteral("Filtro"), QStringLiteral("cnpj=") + cnpj + QStringLiteral(" and idintegracao=") + integracao}});
    if (!nfseEncontrada(retorno))
        throw Exception(QStringLiteral("NFSe não encontrada no Manager e-Doc! CNPJ ") + cnpj +
                        QStringLiteral("Código Integração: ") + integracao);
    return retorno.trimmed();
}

// The discard is addressed by handle, so the invoice is looked up first. A failure of the lookup,
// the post or the check reaches the caller as one exception with the common prefix.
void TF_eDoc::descartarNFSe(double id)
{
    try {
        const QString handle = buscarHandleNFSe(id);
        m_manager->validaException(m_manager->post(QStringLiteral("/ManagerAPIWeb/nfse/descarta"),
                                                   {{QStringLiteral("NomeCidade"), cidadeDescarteNFSe()},
                                                    {QStringLiteral("handle"), handle}}));
    } catch (...) {
        throw Exception(QStringLiteral("Problemas ao descartar NFse do Manager e-Doc!") + texto(std::current_exception()));
    }
}

// Spaces around the name and its case do not matter: " Birigui " matches. The answer selects the
// lot header, the RPS layout and the city name of the resolve and discard requests, so these
// change together.
bool TF_eDoc::empresaBirigui() const
{
    return Q_Parametros->fieldByName(QStringLiteral("CIDADE")).asString().trimmed().toUpper() == QLatin1String("BIRIGUI");
}

QString TF_eDoc::cidadeDescarteNFSe() const
{
    // Birigui's own layout names itself; any other city goes by its name.
    return empresaBirigui() ? QStringLiteral("Birigui") : Q_Parametros->fieldByName(QStringLiteral("CIDADE")).asString();
}

// The line is put into its fixed positions before the shared reader sees it. The chaveAcesso it
// fills is then taken as the invoice id, which replaces id_documento; when it is blank,
// id_documento keeps what the reader left there.
void TF_eDoc::lerRetornoNFSe(const QString& linha, TRetornoManager& retorno)
{
    m_manager->lerRetornoManager(linhaNFSePorCampos(kCamposNFSe, linha, m_manager->delimitador), retorno, 0);
    if (!retorno.chaveAcesso.trimmed().isEmpty())
        retorno.id_documento = retorno.chaveAcesso.trimmed().toLongLong();
    const QString situacao = retorno.situacao.toUpper();
    // Both words become "D", so aplicarRetornoNFSe discards the invoice at the manager and puts it
    // back to digitação.
    if (situacao == QLatin1String("REGISTRADA") || situacao == QLatin1String("PENDENTE"))
        retorno.situacao = QStringLiteral("D");
    if (retorno.descricaoRetorno.isEmpty())
        retorno.descricaoRetorno = retorno.descricaoSituacao;
}

// Expects the one-letter states that lerRetornoNFSe leaves. Any other text matches no branch and
// changes nothing.
void TF_eDoc::aplicarRetornoNFSe(TRetornoManager& retorno)
{
    const QString& s = retorno.situacao;
    if (s == QLatin1String("A")) {
        setarSituacaoNFeAutorizada(retorno);
    } else if (s == QLatin1String("G")) {
        setarSituacaoNFeDenegada(retorno.id_documento);
    } else if (s == QLatin1String("C")) {
        setarSituacaoNFeCancelada(retorno.chaveAcesso, retorno.protocoloCancelamento, retorno.dataCancelamento,
                                  retorno.id_documento, true);
    } else if (s == QLatin1String("P")) {
        setarSituacaoNFeProcessamento(retorno.id_documento);
    } else if (s == QLatin1String("D")) {
        // The discard comes first: if it throws, the local state is not touched and the invoice
        // does not return to digitação while the manager still holds it.
        descartarNFSe(retorno.id_documento);
        setarSituacaoNFeDigitacao(int(retorno.id_documento));
    }
}

// Follows the same frame as enviarNFSeFacade, with the check for "R" in place of "E" and no
// boletos. A failed check returns before the log is cleared, so the earlier messages stay.
void TF_eDoc::resolverNFSe(db::Query& selecao)
{
    try {
        if (!verificaSelecaoNFe(QStringLiteral("R")))
            return;
        if (!selecao.isEmpty())
            atualizarStatusNFSe();
        limparLog();
        resolverLoteNFSe(selecao);
        exibirLog(QString(), Qt::black);
        marcarSelecionados(selecao);
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (...) {
        exibirLog(texto(std::current_exception()), Qt::red);
    }
}

// Looks for each invoice by its integration id, then by its RPS. Found, the manager's outcome is
// applied to it; missing from both, it goes back to digitação so that it can be sent again.
void TF_eDoc::resolverLoteNFSe(db::Query& selecao)
{
    exibirLog(QStringLiteral("Resolvendo..."), Qt::black);
    // The walk reads its own copy: the state setters reopen the lists.
    struct Nota {
        double id;
        QString numero;
        QString serie;
    };
    QList<Nota> notas;
    for (selecao.first(); !selecao.eof(); selecao.next())
        notas.append({selecao.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat(),
                      selecao.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString(),
                      selecao.fieldByName(QStringLiteral("SERIE")).asString()});
    for (const Nota& n : notas) {
        try {
            exibirLog(QStringLiteral("NFSe ") + n.numero, Qt::black);
            exibirLog(QStringLiteral("Consultando primeira tentativa..."), Qt::black);
            QString retorno = consultarNFSePorIntegracao(n.id);
            // This check comes before the "not found" test: an exception here goes to the handler
            // below, so a failed request does not send the invoice back to digitação.
            m_manager->validaException(retorno);
            if (!nfseEncontrada(retorno)) {
                exibirLog(QStringLiteral("  NFSe não localizada..."), Qt::black);
                exibirLog(QStringLiteral("Consultando segunda tentativa......"), Qt::black);
                retorno = consultarNFSePorRPS(cnpjNFSe(), n.numero, n.serie);
                m_manager->validaException(retorno);
            }
            // Asked again because the second try may have replaced the reply; after a successful
            // first try it gives the same answer as before.
            if (nfseEncontrada(retorno)) {
                exibirLog(QStringLiteral("Resolvendo NFSe..."), Qt::black);
                TRetornoManager r;
                lerRetornoNFSe(retorno.section(QStringLiteral("\r\n"), 0, 0), r);
                // Found by RPS, the line may carry another integration id:
                // the outcome is this invoice's.
                r.id_documento = n.id;
                aplicarRetornoNFSe(r);
                exibirRetornoDocumento(r, QStringLiteral("NFS-e"));
            } else {
                // Reached when both tries completed and neither found the invoice.
                setarSituacaoNFeDigitacao(int(n.id));
                exibirLog(QStringLiteral("  NFSe não localizada, envie-a novamente..."), Qt::black);
            }
        } catch (const ui::SilentAbort&) {
            throw;
        } catch (...) {
            // The handler is inside the loop, so a failing invoice is logged and the walk goes on
            // with the next one in the copied list.
            exibirLog(texto(std::current_exception()), Qt::red);
            marcarSelecionados(selecao);
        }
    }
}

} // namespace korva
