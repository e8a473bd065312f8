// The centre's cancellation of NF-e and, for a company without NF-e, of
// printed invoices: the checks, the dialog's run and each document's steps.
#include "edoc/U_eDoc.h"

#include "core/Excecao.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "edoc/U_eDoc_Etapas.h"
#include "edoc/actions/U_eDocCancelamento.h"
#include "edoc/actions/U_eDoc_Cancelamento_Retorno.h"
#include "edoc/nfe/U_eDoc_NFe_Situacao.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>

namespace korva {

namespace {

// Read again for each invoice just before its cancellation. DATA_CANCELAMENTO_NFE is the stored
// cancellation date or, while that is null, korva.sysdate(); executaCancelamentoNFe passes it on
// to the package routine.
const QString kSqlCancelamento = QStringLiteral(R"sql(SELECT /*PRG# 8160*/ NF.CHAVE_ACESSO, NF.ID_NOTA_FISCAL,
       NF.NUMERO NUMERO_DOCUMENTO, NF.SERIE, NF.SITUACAO, NF.JUSTIFICATIVA_CANCELAMENTO, NF.DATA_EMISSAO,
       NVL(NF.DATA_CANCELAMENTO, korva.sysdate()) DATA_CANCELAMENTO_NFE
  FROM KORVA_NFE.NOTA_FISCAL NF
 WHERE NF.ID_NOTA_FISCAL = :id_nota_fiscal)sql");

// Takes one document of either kind, the other id being 0: with id_cte 0 and id_nota_fiscal 500
// only the first branch can match, on D.ID_NFE = 500. The descending order puts the highest
// manifest id first, the one row that situacaoMDFeDoDocumento looks at.
const QString kSqlMDFeDocumentos = QStringLiteral(R"sql(SELECT /*PRG# 8161*/ M.ID_MDFE, M.SITUACAO_MDFE,
       korva_fis.pkg_mdfe__descricao_situacao(M.SITUACAO_MDFE) DESCRICAO_SITUACAO
  FROM KORVA_FIS.MDFE M
  JOIN KORVA_FIS.MDFE_DOCUMENTO D ON D.ID_MDFE = M.ID_MDFE
 WHERE ((:id_cte = 0 AND D.ID_NFE = :id_nota_fiscal) OR (:id_nota_fiscal = 0 AND D.ID_CTE = :id_cte))
 ORDER BY M.ID_MDFE DESC)sql");

// Only a document still authorised goes to processing: a second user
// cancelling it at the same time waits for the row and then finds it taken.
const QString kProcessamentoCancelamento = QStringLiteral(
    "UPDATE /*PRG# 8162*/ korva_nfe.nota_fiscal SET situacao = 'P', usuario_transmissao = upper(session_user) "
    "WHERE id_nota_fiscal = :id_nota AND situacao = 'A'");

// Back from processing, when the cancellation failed before the manager was asked.
const QString kDevolveAutorizada = QStringLiteral(
    "UPDATE /*PRG# 8162*/ korva_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = :id_nota AND situacao = 'P'");

// EXISTS keeps an invoice counted once however many occurrence items its order has; the link runs
// through the order, not the invoice.
const QString kSqlOcorrencia = QStringLiteral(R"sql(SELECT /*PRG# 8163*/ count(*) N
  FROM KORVA_MAT.NOTA_SAIDA NS
 WHERE NS.ID_NOTA_FISCAL = :id_nota_fiscal
   AND EXISTS (SELECT 1 FROM KORVA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM B WHERE B.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO))sql");

// Has no parameter: the invoices come from the rows of KORVA.CLAUSULA_IN with CHAVE 9, which must
// be in place before titulosReceberBaixados runs.
const QString kSqlTitulosAbertos = QStringLiteral(R"sql(SELECT /*PRG# 8164*/ count(*) N
  FROM KORVA_FIN.TITULO_RECEBER T
  JOIN KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER
 WHERE T.DATA_BAIXA IS NULL
   AND R.SEQUENCIAL_NOTA_SAIDA IN (SELECT CI.NUMERO FROM KORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 9))sql");

// The casts give each argument a definite type, also when the reception or the destination order
// is bound as null.
const QString kSqlCancelarNFe = QStringLiteral(
    "SELECT /*PRG# 8165*/ korva_nfe.pkg_nota_fiscal__cancelar_nfe(:id_nota_fiscal::numeric, :reimprime_nota::integer, "
    ":justificativa::varchar, :data_cancelamento::timestamp, :motivo_cancelamento::varchar, "
    ":id_recepcao_fisica::numeric, :sequencia_pedido_destino::numeric)");

// Shown in two cases: the invoice was not authorised when read, or another run took it between
// that read and the UPDATE.
const QString kSomenteAutorizada = QStringLiteral(
    "Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Autorizada\"!");

// Meant for a catch block, where std::current_exception() still holds the error being handled.
QString texto(std::exception_ptr e)
{
    return ui::exceptionText(e);
}

// The dialog of one run, released when the run ends.
struct DialogoDaExecucao {
    // Publishes the dialog in the global F_eDocCancelamento, because gerenciaCancelamento and
    // executaCancelamentoNFe reach it there and not through a parameter. One must therefore be
    // alive before gerenciaCancelamento is called.
    explicit DialogoDaExecucao(TF_eDoc* centro) : dialogo(new TF_eDocCancelamento(centro))
    {
        F_eDocCancelamento = dialogo;
    }
    // Runs on an exception too, so a failed cancellation does not leave the dialog behind.
    ~DialogoDaExecucao() { delete dialogo; }
    TF_eDocCancelamento* dialogo;
};

} // namespace

void TF_eDoc::btnCancelaClick(QObject*)
{
    iniciaAcao(QStringLiteral(
        "Atenção! \"Não poder ser efetuado o Cancelamento do Documento Fiscal\"! Processo sem Controle."));
    cancelarFacade();
}

// Routes by the active tab: manifests and CT-e have their own routines, and the rest takes the
// NF-e path, including the NFS-e tab, which cancelaNFe tells apart later.
void TF_eDoc::cancelarFacade()
{
    QWidget* aba = PageControl1->currentWidget();
    if (aba == tsMDFe) {
        cancelarFacadeMDFe();
        return;
    }
    if (abaCTeAtiva()) {
        cancelarCTeFacade();
        return;
    }
    db::Query& selecao = *selecionarNFe();
    if (!verificaSelecaoCancelamento(selecao))
        return;
    if (!ui::Dialogs::instance().question(QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?")))
        return;
    habilitarBotoes(false, false);
    // Created only after the buttons go off, so the refusals above leave them untouched, while
    // from here each way out, exceptions included, turns them on again.
    const auto religa = qScopeGuard([this] { habilitarBotoes(true, false); });
    try {
        DialogoDaExecucao execucao(this);
        limparLog();
        JustificativaCancelamento.clear();
        // Forgets the previous run's answer; otherwise closing the new dialog without confirming
        // could still count as confirmed.
        CancelamentoConfirmado = false;
        gerenciaCancelamento(selecao);
        if (utilizaSistemaMonitoramento)
            m_etapas->monitoramentoCancelamento(*this);
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (const ui::Notice&) {
        throw;
    } catch (...) {
        const QString erro = texto(std::current_exception());
        // gerenciaCancelamento marks the selection as its last step, which an exception skips, so
        // it is done here.
        marcarSelecionados(selecao);
        exibirLog(QString(), Qt::red);
        exibirLog(erro, Qt::red);
    }
}

bool TF_eDoc::VerificaBO(int AID_NFe)
{
    db::Query q;
    q.setSql(kSqlOcorrencia);
    q.paramByName(QStringLiteral("id_nota_fiscal")).setAsInteger(AID_NFe);
    q.open();
    // A count without grouping yields exactly one row, so N can be read without testing for an
    // empty result.
    return q.fieldByName(QStringLiteral("N")).asInteger() > 0;
}

// Decides whether the run may start, and on the way fills NotasOcorrenciaDevolucao, by which
// gerenciaCancelamento later skips rows. An invoice with a return occurrence is only left out, but
// one unauthorised invoice stops the whole selection. With three selected, one with an occurrence
// and two authorised, contadas ends at 2 and those two can go on.
bool TF_eDoc::verificaSelecaoCancelamento(db::Query& Lista)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    NotasOcorrenciaDevolucao.clear();
    QStringList naoAutorizadas;
    int contadas = 0;
    int scan = 0;
    for (Lista.first(); !Lista.eof(); Lista.next()) {
        const double id = Lista.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat();
        const QString numero = Lista.fieldByName(QStringLiteral("NUMERO")).asString();
        if (VerificaBO(int(id))) {
            d.information(QStringLiteral("Nota fiscal [") + numero.rightJustified(8, QLatin1Char('0')) +
                          QStringLiteral("] \rcontem Ocorrencia de Devolução não podendo ser cancelada!"));
            NotasOcorrenciaDevolucao.append(id);
            continue;
        }
        // Rows left out above never get here, so a selection made up of them alone ends with
        // contadas 0 and the request to select an invoice.
        ++contadas;
        if (Lista.fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("A"))
            naoAutorizadas.append(numero);
        if (Lista.fieldByName(QStringLiteral("FORMA_EMISSAO")).asInteger() == 3)
            ++scan;
    }
    // The loop ended past the last row; the caller gets the list back on its first one.
    Lista.first();
    if (!naoAutorizadas.isEmpty()) {
        d.warning(QStringLiteral("Não é permitido o cancelamento da(s) nota(s) ") + naoAutorizadas.join(QLatin1Char(',')) +
                  QStringLiteral(" pois somente é permitido o cancelamento de notas fiscais Autorizadas! "));
        return false;
    }
    if (contadas == 0) {
        d.warning(QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
        return false;
    }
    // One selected invoice with FORMA_EMISSAO 3 is enough to require that the centre works in form
    // 3 as well. The reverse, form 3 active with other invoices selected, passes.
    if (formaEmissaoNFe().codigo != 3 && scan > 0) {
        d.warning(QStringLiteral("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe NFe "
                                 "selecionada transmitida em Contigência SCAN "));
        return false;
    }
    // This flag and the next are only read here and do not come from the loop, so they must be up
    // to date before the call.
    if (V_ValidaSigSifApuracaoFechamentoAbate) {
        d.warning(QStringLiteral("Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de "
                                 "Abate SIGSIF. Caso seja necessário reabra a apuração.!"));
        return false;
    }
    if (V_ExistGuiaRecolhimento) {
        d.warning(QStringLiteral("Atenção! Operação não permitida, Nota(s) de Entrada de Acerto selecionada(s) "
                                 "possui(em) Guia(s) de Recolhimento de ICMS vinculada(s). Deverá excluir todas as Guia "
                                 "Recolhimento ICMS Antes de prosseguir com o cancelamento."));
        return false;
    }
    return true;
}

// Runs the dialog and then cancels row by row. The first invoice that throws ends the loop: rows
// already done stay done, later ones are not touched, and the caller reports the error.
void TF_eDoc::gerenciaCancelamento(db::Query& Lista)
{
    // Closed first, so that the parameter row is read again for the company now in Q_Parametros.
    Q_ParametrosVendas->close();
    Q_ParametrosVendas->paramByName(QStringLiteral("codigo_empresa"))
        .setValue(Q_Parametros->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
    Q_ParametrosVendas->open();
    TF_eDocCancelamento& dialogo = *F_eDocCancelamento;
    dialogo.MemoJustificativaCancelamento->clear();
    dialogo.validaReimpressao(0);
    ui::Dialogs::instance().showModal(&dialogo);
    // The result of showModal is not looked at; what counts is the flag that dadosCancelamento
    // stores along with the answers.
    if (!CancelamentoConfirmado)
        return;
    // Without a parameter row the company counts as electronic; only a row whose UTILIZA_NFE reads
    // as 0 leads to the printed path.
    const bool eletronica =
        Q_ParametrosVendas->isEmpty() || Q_ParametrosVendas->fieldByName(QStringLiteral("UTILIZA_NFE")).asInteger() != 0;
    // A printed invoice has no manager to ask.
    if (eletronica)
        atualizarStatusNFe();
    for (Lista.first(); !Lista.eof(); Lista.next()) {
        const double id = Lista.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat();
        // The list was filled from this same field in verificaSelecaoCancelamento, so an exact
        // comparison of the doubles finds the row.
        if (NotasOcorrenciaDevolucao.contains(id))
            continue;
        if (eletronica)
            cancelaNFe(Lista.fieldByName(QStringLiteral("CHAVE_ACESSO")).asString(), id);
        else
            cancelaNotaImpressa(id);
    }
    marcarSelecionados(Lista);
}

namespace {

// Creates the query on first use, with dono as its owner, and returns it closed, ready for new
// parameters. The SQL is set just that once, so one pointer must always be passed with the same
// statement.
db::Query& abreConsulta(QObject* dono, db::Query*& q, const QString& sql)
{
    if (!q) {
        q = new db::Query(dono);
        q->setSql(sql);
    }
    q->close();
    return *q;
}

} // namespace

// A null string means that nothing blocks the document; a non-null one, even if empty, describes
// the situation of the manifest that does. Callers must test isNull, not isEmpty.
QString TF_eDoc::situacaoMDFeDoDocumento(double IdNotaFiscal, double IdCTe)
{
    db::Query& mdfe = abreConsulta(this, Q_MDFeDocumentos, kSqlMDFeDocumentos);
    mdfe.paramByName(QStringLiteral("id_nota_fiscal")).setAsFloat(IdNotaFiscal);
    mdfe.paramByName(QStringLiteral("id_cte")).setAsFloat(IdCTe);
    mdfe.open();
    if (mdfe.isEmpty())
        return {};
    // Only the first row, the highest manifest id, is judged; situations D and C do not block.
    const QString s = mdfe.fieldByName(QStringLiteral("SITUACAO_MDFE")).asString();
    if (s == QLatin1String("D") || s == QLatin1String("C"))
        return {};
    const QString descricao = mdfe.fieldByName(QStringLiteral("DESCRICAO_SITUACAO")).asString();
    // A manifest without a description must still block, so null becomes an empty string that is
    // not null.
    return descricao.isNull() ? QStringLiteral("") : descricao;
}

// Works in two database stages around one web request. A first, committed UPDATE moves the invoice
// from A to P; then the package routine runs in a transaction that stays open until the manager
// has answered, and is committed only if the answer bears out the cancellation. A failure in the
// second stage is shown and thrown on as an Exception, which stops the run.
void TF_eDoc::cancelaNFe(const QString& ChaveAcesso, double IdNotaFiscal)
{
    const bool nfse = PageControl1->currentWidget() == tsNFSe;
    ui::Dialogs& d = ui::Dialogs::instance();
    db::Query& canc = abreConsulta(this, Q_cancelamento, kSqlCancelamento);
    canc.paramByName(QStringLiteral("id_nota_fiscal")).setAsFloat(IdNotaFiscal);
    canc.open();
    if (canc.isEmpty() || canc.fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("A")) {
        d.warning(kSomenteAutorizada);
        return;
    }
    const QString manifesto = situacaoMDFeDoDocumento(IdNotaFiscal, 0);
    if (!manifesto.isNull()) {
        d.warning(QStringLiteral("Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe que está "
                                 "com a situação \"") +
                  manifesto + QStringLiteral("\"!"));
        return;
    }
    db::Session& s = *db::Session::defaultSession();
    int tomada = 0;
    try {
        db::Params p;
        p.add(QStringLiteral("id_nota")).setAsFloat(IdNotaFiscal);
        // Committed on its own, so other users see P at once and the rollbacks further down do not
        // undo it.
        s.transact([&] { tomada = s.exec(kProcessamentoCancelamento, p).affected(); });
    } catch (...) {
        throw Exception(QStringLiteral("Problemas ao setar a NFe em processamento\r") + texto(std::current_exception()));
    }
    if (tomada == 0) {
        // Another user's cancellation took it since it was read.
        d.warning(kSomenteAutorizada);
        return;
    }
    MensagemCancelamentoNFe.clear();
    if (!CancelamentoConfirmado)
        return;
    exibirLog(QStringLiteral("Configurando Cancelamento..."), Qt::black);
    // Opened by hand because it has to stay open across the web request, up to the commit or
    // rollback below.
    if (!s.inTransaction())
        s.startTransaction();
    // Until the request goes out the manager knows nothing of it: a failure
    // before then gives the document back its authorised state.
    bool enviado = false;
    try {
        // Comes before the request: if the package refuses, the manager is never asked. It also
        // fills in an empty justification, which the NF-e request then sends.
        executaCancelamentoNFe(int(IdNotaFiscal), canc.fieldByName(QStringLiteral("DATA_CANCELAMENTO_NFE")).asDateTime());
        exibirLog(QStringLiteral("Carregando dados Cancelamento..."), Qt::black);
        exibirLog(QStringLiteral("Recebendo Retorno..."), Qt::black);
        // Set before the call and not after it: when a request breaks off halfway, it is unknown
        // whether the manager acted, so the invoice must stay in P.
        enviado = true;
        if (nfse) {
            // A reply without the exception marker is the cancellation; the
            // package routine has set the invoice cancelled.
            m_manager->validaException(m_manager->post(
                QStringLiteral("/ManagerAPIWeb/nfse/cancela"),
                {{QStringLiteral("NomeCidade"), cidadeNFSe()},
                 {QStringLiteral("SerieRPS"), canc.fieldByName(QStringLiteral("SERIE")).asString()},
                 {QStringLiteral("NumRPS"), canc.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString()},
                 {QStringLiteral("IDIntegracao"), QString::number(qint64(IdNotaFiscal))},
                 {QStringLiteral("CNPJ"), cnpjNFSe()},
                 {QStringLiteral("Grupo"), Q_Parametros->fieldByName(QStringLiteral("EDOC_GRUPO")).asString()}}));
            s.commit();
            exibirLog(QString(), Qt::darkGreen);
            exibirLog(QStringLiteral("Cancelamento de NFSe feito com sucesso!"), Qt::darkGreen);
            MensagemCancelamentoNFe.clear();
            return;
        }
        // Every value goes as a form field of its own, encoded: a typed "&"
        // or "=" stays in the justification.
        const QString retorno = m_manager->post(
            QStringLiteral("/ManagerAPIWeb/nfe/cancela"),
            {{QStringLiteral("ChaveNota"), ChaveAcesso},
             {QStringLiteral("Justificativa"), JustificativaCancelamento},
             {QStringLiteral("CNPJ"), Q_Parametros->fieldByName(QStringLiteral("CNPJ")).asString()},
             {QStringLiteral("Grupo"), Q_Parametros->fieldByName(QStringLiteral("EDOC_GRUPO")).asString()}});
        // An error reply throws here, before anything is read from it, and ends in the rollback of
        // the handler.
        m_manager->validaException(retorno);
        TRetornoManager resultado;
        validaRetornoCancelamento(retorno, ChaveAcesso, resultado, IdNotaFiscal);
        // The manager's reply may say "homologado" while its own record is
        // not cancelled: the user is told what was (not) stored.
        QString naoGravado;
        // The rollback takes back the package's work only; the P from the first transaction
        // remains, as the message tells the user.
        if (resultado.situacao != QLatin1String("C")) {
            s.rollback();
            exibirLog(QString(), Qt::darkGreen);
            const QString situacao =
                resultado.descricaoSituacao.trimmed().isEmpty() ? resultado.situacao : resultado.descricaoSituacao;
            naoGravado = QStringLiteral("NF-e %1: a consulta ao gerenciador após o cancelamento mostra a situação "
                                        "\"%2\", não \"Cancelada\"; o cancelamento não foi gravado e a NF-e fica em "
                                        "processamento. Use \"Resolve\" para conferir a situação.")
                             .arg(canc.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).asString(),
                                  situacao.trimmed().isEmpty() ? QStringLiteral("sem situação") : situacao.trimmed());
        } else {
            s.commit();
            // The package has already run in the transaction just committed, hence false for
            // executarPacote: true would run it a second time.
            setarSituacaoNFeCancelada(ChaveAcesso, resultado.protocoloCancelamento, resultado.dataCancelamento,
                                      IdNotaFiscal, false);
            m_etapas->cancelarSupplierPay(*this, IdNotaFiscal);
            exibirLog(QString(), Qt::darkGreen);
        }
        exibirLog(MensagemCancelamentoNFe, Qt::darkGreen);
        MensagemCancelamentoNFe.clear();
        if (!naoGravado.isEmpty())
            exibirLog(naoGravado, Qt::red);
    } catch (...) {
        const QString erro = texto(std::current_exception());
        // The failed transaction must end before the UPDATE below can start one of its own. After
        // the commit there is nothing left to roll back, and the package's work stays.
        if (s.inTransaction())
            s.rollback();
        if (!enviado) {
            db::Params p;
            p.add(QStringLiteral("id_nota")).setAsFloat(IdNotaFiscal);
            // Should even this fail, "Resolve" still finds it in processing.
            try {
                s.transact([&] { s.exec(kDevolveAutorizada, p); });
            } catch (...) {
            }
        }
        // A caller other than gerenciaCancelamento may not have opened these parameters, which
        // decide the wording of the error.
        if (!Q_ParametrosVendas->active()) {
            Q_ParametrosVendas->paramByName(QStringLiteral("codigo_empresa"))
                .setValue(Q_Parametros->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
            Q_ParametrosVendas->open();
        }
        if (Q_ParametrosVendas->isEmpty() || Q_ParametrosVendas->fieldByName(QStringLiteral("UTILIZA_NFE")).asInteger() != 0)
            d.error(QStringLiteral("Ocorreu um erro durante o cancelamento da NFe.\rVerifique a mensagem destacada em "
                                   "vermelho no campo \"Progresso\" !"));
        else
            d.error(QStringLiteral("Ocorreu um erro durante o cancelamento da NFe.\rSegue abaixo o erro retornado.\r") +
                    erro);
        throw Exception(erro);
    }
}

// The printed counterpart of cancelaNFe, with no manager, manifest check or passage through P. The
// package call alone is the cancellation, in one transaction, and a failure is thrown on to stop
// the run.
void TF_eDoc::cancelaNotaImpressa(double IdNotaFiscal)
{
    db::Query& canc = abreConsulta(this, Q_cancelamento, kSqlCancelamento);
    canc.paramByName(QStringLiteral("id_nota_fiscal")).setAsFloat(IdNotaFiscal);
    canc.open();
    if (canc.isEmpty() || canc.fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("A")) {
        ui::Dialogs::instance().warning(
            QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Impressa\"!"));
        return;
    }
    if (!CancelamentoConfirmado)
        return;
    try {
        db::Session::defaultSession()->transact([&] {
            executaCancelamentoNFe(int(IdNotaFiscal),
                                   canc.fieldByName(QStringLiteral("DATA_CANCELAMENTO_NFE")).asDateTime());
        });
    } catch (...) {
        const QString erro = texto(std::current_exception());
        // The configured country code decides only about the dialog; the exception below goes out
        // in either case.
        if (BuscaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() != 5860)
            ui::Dialogs::instance().error(QStringLiteral("Ocorreu um erro durante o cancelamento da Nota.\rVerifique a "
                                                         "mensagem destacada em vermelho no campo \"\"Progresso\"\" !"));
        throw Exception(erro);
    }
}

// Takes over the dialog's answers for the later steps. RecepcaoFisica and PedidoDestino below 1
// count as not given when executaCancelamentoNFe builds its parameters.
void TF_eDoc::dadosCancelamento(const QString& Justificativa, const QString& Motivo, int Reimprime, int RecepcaoFisica,
                                int PedidoDestino, bool Confirmado)
{
    JustificativaCancelamento = Justificativa;
    MotivoCancelamento = Motivo;
    ReimprimeNotaCancelamento = Reimprime;
    RecepcaoFisicaCancelamento = RecepcaoFisica;
    PedidoDestinoCancelamento = PedidoDestino;
    CancelamentoConfirmado = Confirmado;
}

void TF_eDoc::validaRetornoCancelamento(const QString& Retorno, const QString& ChaveAcesso, TRetornoManager& Resultado,
                                        double IdNotaFiscal)
{
    // This is only the manager's wording for the log; the situation that decides over commit or
    // rollback comes back in Resultado from the query that follows.
    MensagemCancelamentoNFe = MensagemRetornoCancelamento(Retorno, m_manager->delimitador);
    consultarNFe(ChaveAcesso, Resultado, IdNotaFiscal);
}

// Stores the final cancelled state with protocol, date and XML. executarPacote is for callers that
// have not yet run the package routine; it then shares one transaction with the storing, so
// neither is kept without the other.
void TF_eDoc::setarSituacaoNFeCancelada(const QString& ChaveAcesso, const QString& Protocolo,
                                        const QString& DataCancelamento, double IdNotaFiscal, bool executarPacote)
{
    // An existing query is used as it stands, because abreConsulta would close it and force a new
    // read of the row cancelaNFe has just used.
    db::Query& canc = *(Q_cancelamento ? Q_cancelamento : &abreConsulta(this, Q_cancelamento, kSqlCancelamento));
    // The query may still hold an earlier invoice of the run.
    if (!canc.active() || canc.isEmpty() || canc.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat() != IdNotaFiscal) {
        canc.close();
        canc.paramByName(QStringLiteral("id_nota_fiscal")).setAsFloat(IdNotaFiscal);
        canc.open();
    }
    QString xml;
    // Fetched ahead of the transaction, so none is opened here just to wait for the web reply.
    buscaXmlCancelamento(ChaveAcesso, xml);
    db::Session& s = *db::Session::defaultSession();
    try {
        s.transact([&] {
            if (executarPacote && !canc.isEmpty())
                executaCancelamentoNFe(int(IdNotaFiscal),
                                       canc.fieldByName(QStringLiteral("DATA_CANCELAMENTO_NFE")).asDateTime());
            gravarNFeCancelada(ChaveAcesso, Protocolo, DataCancelamento, IdNotaFiscal, xml);
        });
    } catch (...) {
        const QString erro = texto(std::current_exception());
        s.call(QStringLiteral("korva.pkg_rpl__disable_replication_mode"));
        throw Exception(QStringLiteral("Problemas ao setar a NFe para Cancelada\r") + erro);
    }
}

void TF_eDoc::buscaXmlCancelamento(const QString& ChaveAcesso, QString& Xml)
{
    try {
        const QString resposta = m_manager->get(QStringLiteral("/ManagerAPIWeb/nfe/consulta?limite=1"),
                                                {{QStringLiteral("Campos"), QStringLiteral("xmlcancdestinatario")},
                                                 {QStringLiteral("Visao"), QStringLiteral("TspdNFe")},
                                                 {QStringLiteral("Filtro"), QStringLiteral("chave=") + ChaveAcesso}});
        // An error reply throws here and ends in the handler, so it is never taken for an XML.
        m_manager->validaException(resposta);
        Xml = XmlCancelamento(resposta);
    } catch (...) {
        // Without its XML the invoice is still stored as cancelled.
        Xml.clear();
    }
}

// Runs the package routine with the answers of the run. It opens no transaction itself:
// cancelaNFe, cancelaNotaImpressa and setarSituacaoNFeCancelada each call it inside one, which the
// savepoint needs.
void TF_eDoc::executaCancelamentoNFe(int IdNotaFiscal, const QDateTime& DataCancelamento)
{
    // The typed text comes first, then the one stored with the invoice, then the fixed sentence. A
    // typed text of spaces counts as none.
    if (JustificativaCancelamento.trimmed().isEmpty()) {
        const QString guardada = Q_cancelamento && Q_cancelamento->active() && !Q_cancelamento->isEmpty()
                                     ? Q_cancelamento->fieldByName(QStringLiteral("JUSTIFICATIVA_CANCELAMENTO")).asString()
                                     : QString();
        JustificativaCancelamento = guardada.isEmpty() ? QStringLiteral("Erro na Digitação da Nota Fiscal") : guardada;
    }
    // The row of the invoice being cancelled carries the several-document
    // mode's own reception and destination.
    db::Query& lista = *Q_NFeSelecionada;
    // Guards against a list that stands on another row, whose reception and destination would go
    // to the wrong invoice; without a match both count as 0.
    const bool linha = lista.active() && !lista.isEmpty() &&
                       lista.fieldByName(QStringLiteral("ID_NOTA_FISCAL")).asFloat() == double(IdNotaFiscal);
    const auto daLinha = [&](const char* campo) {
        return linha ? lista.fieldByName(QLatin1String(campo)).asInteger() : 0;
    };
    const bool varios = F_eDocCancelamento && F_eDocCancelamento->vVariosDocumentosComLeitor;
    // Null when neither source holds a value of 1 or more. Otherwise the mode chooses: with 120 in
    // the dialog and 57 in the row, 120 goes out for a single document and 57 in the
    // several-document mode.
    const auto parametro = [&](int doDialogo, const char* campo) -> QVariant {
        if (doDialogo < 1 && daLinha(campo) < 1)
            return {};
        return varios ? daLinha(campo) : doDialogo;
    };
    db::Params p;
    p.add(QStringLiteral("id_nota_fiscal")).setAsInteger(IdNotaFiscal);
    p.add(QStringLiteral("reimprime_nota")).setAsInteger(ReimprimeNotaCancelamento);
    p.add(QStringLiteral("justificativa")).setAsString(JustificativaCancelamento);
    p.add(QStringLiteral("data_cancelamento")).setAsDateTime(DataCancelamento);
    p.add(QStringLiteral("motivo_cancelamento")).setAsString(MotivoCancelamento);
    p.add(QStringLiteral("id_recepcao_fisica")).setValue(parametro(RecepcaoFisicaCancelamento, "ID_RECEPCAO_PRODUTO"));
    p.add(QStringLiteral("sequencia_pedido_destino"))
        .setValue(parametro(PedidoDestinoCancelamento, "SEQUENCIAL_PEDIDO_DESTINO"));
    db::Session& s = *db::Session::defaultSession();
    try {
        // Under a savepoint, so that the message routine can still run.
        s.savepointCall([&] {
            s.exec(QStringLiteral("SELECT /*PRG# 8166*/ korva.pkg_korva__set_usuario(upper(session_user)::varchar)"));
            s.exec(kSqlCancelarNFe, p);
        });
    } catch (...) {
        throw Exception(MensagemPacote(texto(std::current_exception())));
    }
}

bool TF_eDoc::titulosReceberBaixados()
{
    db::Query q;
    q.setSql(kSqlTitulosAbertos);
    q.open();
    // True also when no invoice is listed, since the count is then 0.
    return q.fieldByName(QStringLiteral("N")).asInteger() == 0;
}

} // namespace korva

namespace korva {

// ---- Cancellation from the form panel ----

void TF_eDoc::BtnCancelaIntegralClick(QObject*) { cancelarImpressao(0); }

// Differs from the other button only in the 1 that reaches the dialog's imprime.
void TF_eDoc::BtnCancelaFormularioClick(QObject*) { cancelarImpressao(1); }

// The same run as the NF-e part of cancelarFacade, started from the form panel: check, question,
// dialog, loop. It neither routes by tab nor clears the log nor calls the monitoring step.
void TF_eDoc::cancelarImpressao(int pImprime)
{
    // Stands ahead of the checks, so even a refused selection ends with the controls on.
    const auto religa = qScopeGuard([this] { habilitaControlesImpressao(true, false); });
    db::Query& selecao = *selecionarNFe();
    try {
        if (!verificaSelecaoCancelamento(selecao))
            return;
        if (!ui::Dialogs::instance().question(QStringLiteral("Deseja realmente Cancelar esta(s) Nota(s)?")))
            return;
        DialogoDaExecucao execucao(this);
        // Must be set before gerenciaCancelamento, which shows the dialog.
        execucao.dialogo->imprime = pImprime;
        JustificativaCancelamento.clear();
        CancelamentoConfirmado = false;
        habilitaControlesImpressao(false, false);
        gerenciaCancelamento(selecao);
        // The flag is tested because gerenciaCancelamento also returns normally when the user gave
        // up.
        if (CancelamentoConfirmado && PageControl1->isTabVisible(PageControl1->indexOf(tsNFe)))
            grpCancelamento->setVisible(true);
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (...) {
        const QString erro = texto(std::current_exception());
        marcarSelecionados(selecao);
        exibirLog(QString(), Qt::red);
        exibirLog(erro, Qt::red);
    }
}

void TF_eDoc::habilitaControlesImpressao(bool habilitar, bool habilitarCasoException)
{
    for (QWidget* b : {BtnCancelaIntegral, btnComprovanteFormulario, btnDocumentosFormulario})
        b->setEnabled(habilitar);
    // Needs the tsRomaneio tab to be active besides habilitar, so turning the others back on
    // elsewhere leaves this one off.
    btnCancelaImpressaoFormulario->setEnabled(habilitar && PageControl1->currentWidget() == tsRomaneio);
    // Overrides the first argument for two buttons: (false, true) leaves them usable while the
    // cancel buttons stay off. Both calls in cancelarImpressao pass false here.
    if (habilitarCasoException)
        for (QWidget* b : {btnComprovanteFormulario, btnDocumentosFormulario})
            b->setEnabled(true);
}

} // namespace korva
