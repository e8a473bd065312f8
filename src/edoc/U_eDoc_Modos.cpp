// The centre's transmission modes: the lists per document type, the change
// of mode on the manager, the service status, how a document is stamped with
// the mode, its result line, and the control of NF-e waiting in EPEC.
#include "edoc/U_eDoc.h"

#include "core/Excecao.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "edoc/U_eDocContingenciaEPEC.h"
#include "edoc/U_eDoc_Status.h"
#include "edoc/nfe/U_eDoc_NFe_Situacao.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

namespace korva {

namespace {

// Texts shared by the three mode changes below. The two success texts end in a blank because the
// mode name is appended to them.
const QString kPergunta = QStringLiteral("Deseja realmente mudar o Modo de Transmissão?");
const QString kSucesso = QStringLiteral("Modo de Emissão alterado com sucesso para ");
const QString kSucessoContingencia = QStringLiteral("Modo de Emissão alterado com sucesso para Contingência ");
const QString kInformeMotivo = QStringLiteral("Informe o Motivo da Contingência.");
const QString kProblemas =
    QStringLiteral("Problemas ao alterar Modo! Verifique a mensagem em vermelho no campo Progresso!\r");
// TrataIndicadoresContingencia puts the count in place of %s, so three waiting notes read
// "Documentos em Contingência não Autorizados: 3 (Transmitir)".
const QString kTextoPendentes = QStringLiteral("Documentos em Contingência não Autorizados: %s (Transmitir)");
// Item data role that marks a list entry as disabled. Qt still lets the user pick such an entry,
// so comboModoChange reads the mark and undoes the choice.
constexpr int kTagDesabilitado = Qt::UserRole + 1;

// A null parameter counts as 1, allowed, which agrees with permiteContingenciaFSDA treating a
// company without a row as allowed.
const QString kSqlPermiteFSDA = QStringLiteral(
    "SELECT /*PRG# 8178*/ NVL(P.PERMITE_CONTIGENCIA_FSDA, 1) PERMITE FROM KORVA_VEN.PARAMETROS P "
    "WHERE P.CODIGO_EMPRESA = :codigo_empresa");

// Counts the company's NF-e still in situation P that were issued in EPEC. SUBSTR counts from 1,
// so positions 21 and 22 of the access key are the document model, the same digits
// lerRetornoManager takes with mid(20, 2). FORMA_EMISSAO '4' is the EPEC code of TFormaEmissao.
const QString kSqlPendentesEPEC = QStringLiteral(R"sql(SELECT /*PRG# 8179*/ count(*) N
  FROM KORVA_NFE.NOTA_FISCAL NF
 WHERE SUBSTR(NF.CHAVE_ACESSO, 21, 2) = '55'
   AND NF.CHAVE_ACESSO IS NOT NULL
   AND NF.SITUACAO = 'P'
   AND NF.FORMA_EMISSAO = '4'
   AND NF.CODIGO_EMPRESA = :codigo_empresa)sql");

} // namespace

// Sets up the NF-e list for a company. The FS-DA permission must be read first, because
// carregarModosNFe uses it to decide whether entry 1 is disabled. The count of waiting notes is
// skipped only when the EPEC control is on but has no interval.
void TF_eDoc::preparaModosNFe(const QVariant& empresa)
{
    vPermiteContigenciaFSDA = permiteContingenciaFSDA(empresa.toDouble());
    carregarModosNFe();
    if (HabilitarControleContingenciaEPEC(true))
        TrataIndicadoresContingencia(formaEmissaoNFe());
}

bool TF_eDoc::permiteContingenciaFSDA(double codigoEmpresa)
{
    db::Query q;
    q.setSql(kSqlPermiteFSDA);
    q.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(codigoEmpresa);
    q.open();
    // Only an explicit value other than 1 forbids FS-DA; no row at all allows it.
    return q.isEmpty() || q.fieldByName(QStringLiteral("PERMITE")).asInteger() == 1;
}

// Marks one entry as disabled by data, text and colour; out-of-range items are ignored. It only
// ever adds the mark, so an entry becomes enabled again when the list is rebuilt. The suffix
// changes the entry's text, which is why FS-DA is recognised by position and not by name
// elsewhere.
void TF_eDoc::desabilitarItemModo(QComboBox* lista, int item, bool desabilitar)
{
    if (!desabilitar || item < 0 || item >= lista->count())
        return;
    lista->setItemData(item, 1, kTagDesabilitado);
    lista->setItemText(item, lista->itemText(item) + QStringLiteral(" (Desabilitado)"));
    lista->setItemData(item, QColor(Qt::gray), Qt::ForegroundRole);
    // -1 says that no accepted mode stands behind the selection; comboModoCloseUp turns it into
    // entry 0.
    if (lista->currentIndex() == item)
        comboModoTag = -1;
}

// Reopens the parameters for the company of the current row and rebuilds the list from them.
// Q_Parametros stays open afterwards, since the EPEC control reads its interval and switch from
// the same row. The selection goes back to Normal, so a caller that knows the real mode must set
// it after this call.
void TF_eDoc::carregarModosNFe()
{
    db::Query* lista = queryAtiva();
    Q_Parametros->close();
    // Without a current row the parameter is a null value, and the code below copes with an empty
    // result.
    Q_Parametros->paramByName(QStringLiteral("codigo_empresa"))
        .setValue(lista->active() && !lista->isEmpty() ? lista->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value()
                                                       : QVariant());
    Q_Parametros->open();
    comboModo->clear();
    // Entry 2 is whichever SVC the parameters name, with SVC-RS as the default when there is no
    // row or no value.
    QString svc = Q_Parametros->isEmpty() ? QString() : Q_Parametros->fieldByName(QStringLiteral("SVC")).asString();
    if (svc.isEmpty())
        svc = QStringLiteral("SVC-RS");
    // The order is a contract with IndiceModoNFe: 0 Normal, 1 FS-DA, 2 either SVC, 3 EPEC. Moving
    // an entry means changing both.
    comboModo->addItems({QStringLiteral("Normal"), QStringLiteral("FS-DA"), svc, QStringLiteral("EPEC")});
    comboModo->setCurrentIndex(0);
    // comboModoTag holds the last accepted position, the one restored when the user gives up a
    // change.
    comboModoTag = 0;
    if (!vPermiteContigenciaFSDA)
        desabilitarItemModo(comboModo, 1, true);
}

// The CT-e list is fixed and its positions must match both IndiceModoCTe and
// retornaFormaEmissaoCTe. It relies on vPermiteContigenciaFSDA being already loaded, as it does
// not query the parameter itself.
void TF_eDoc::carregarModosCTe()
{
    comboModo->clear();
    comboModo->addItems(
        {QStringLiteral("Normal"), QStringLiteral("FS-DA"), QStringLiteral("SVC-RS"), QStringLiteral("SVC-SP")});
    comboModo->setCurrentIndex(0);
    comboModoTag = 0;
    if (!vPermiteContigenciaFSDA)
        desabilitarItemModo(comboModo, 1, true);
}

// Two entries only; position 1 is the contingency for validarStatusMDFe, retornaFormaEmissaoMDFe
// and alterarModoTransmissao alike.
void TF_eDoc::carregarModosMDFe()
{
    comboModo->clear();
    comboModo->addItems({QStringLiteral("Normal"), QStringLiteral("Contingência")});
    comboModo->setCurrentIndex(0);
    comboModoTag = 0;
}

// Translates the selection into the code and name stamped on an NF-e. FS-DA goes by position
// because its text may carry " (Desabilitado)"; the SVC goes by text because position 2 may hold
// either SVC-AN (6) or SVC-RS (7). Anything else, an empty selection included, becomes Normal.
void TF_eDoc::retornaFormaEmissaoNFe(TFormaEmissao& forma) const
{
    const QString texto = comboModo->currentText();
    if (comboModo->currentIndex() == 1)
        forma = {5, QStringLiteral("FS-DA"), {}};
    else if (texto == QLatin1String("SVC-AN"))
        forma = {6, QStringLiteral("SVC-AN"), {}};
    else if (texto == QLatin1String("SVC-RS"))
        forma = {7, QStringLiteral("SVC-RS"), {}};
    else if (texto == QLatin1String("EPEC"))
        forma = {4, QStringLiteral("EPEC"), {}};
    else
        forma = {1, QStringLiteral("Normal"), {}};
}

// Positions are enough here because the CT-e list never varies; no selection (-1) falls into the
// default, Normal.
void TF_eDoc::retornaFormaEmissaoCTe(TFormaEmissao& forma) const
{
    switch (comboModo->currentIndex()) {
    case 1: forma = {5, QStringLiteral("FS-DA"), {}}; break;
    case 2: forma = {7, QStringLiteral("SVC-RS"), {}}; break;
    case 3: forma = {8, QStringLiteral("SVC-SP"), {}}; break;
    default: forma = {1, QStringLiteral("Normal"), {}};
    }
}

// The names are in capitals because they are the words alterarModoMDFe compares and sends.
void TF_eDoc::retornaFormaEmissaoMDFe(TFormaEmissao& forma) const
{
    if (comboModo->currentIndex() == 1)
        forma = {2, QStringLiteral("CONTINGENCIA"), {}};
    else
        forma = {1, QStringLiteral("NORMAL"), {}};
}

TFormaEmissao TF_eDoc::formaEmissaoNFe() const
{
    TFormaEmissao f;
    retornaFormaEmissaoNFe(f);
    return f;
}

// Undoes the choice of a disabled entry by going back to the last accepted position. With FS-DA
// allowed no entry is marked, so there is nothing to check.
void TF_eDoc::comboModoChange(QObject*)
{
    if (vPermiteContigenciaFSDA)
        return;
    if (comboModo->currentData(kTagDesabilitado).toInt() == 1)
        comboModo->setCurrentIndex(comboModoTag);
}

// Runs when the list closes and is where a choice becomes a request to the manager: first the
// FS-DA permission, then the user's confirmation, then the change itself.
void TF_eDoc::comboModoCloseUp(QObject*)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    if (!vPermiteContigenciaFSDA && comboModo->currentIndex() == 1) {
        comboModo->setCurrentIndex(0);
        d.warning(QStringLiteral("O Modo \"FS-DA\" está desabilitado nos Parâmetros Comerciais."));
        return;
    }
    // No puts the list back: the documents must not be stamped with a mode
    // the manager never got.
    if (!d.question(kPergunta)) {
        comboModo->setCurrentIndex(comboModoTag < 0 ? 0 : comboModoTag);
        return;
    }
    // Accepted by the user: from here on this is the position a later refusal returns to.
    comboModoTag = comboModo->currentIndex();
    alterarModoTransmissao();
}

// The open tab decides which manager service gets the change; the CT-e and Viagem tabs share one,
// and tabs not named here go to NF-e. The NF-e name comes from formaEmissaoNFe, not from the list
// text, so a suffix on the entry never reaches the manager.
void TF_eDoc::alterarModoTransmissao()
{
    QWidget* aba = PageControl1->currentWidget();
    if (aba == tsCTe || aba == tsViagem)
        alterarModoCTe(comboModo->currentText());
    else if (aba == tsMDFe)
        alterarModoMDFe(comboModo->currentIndex() == 1 ? QStringLiteral("CONTINGENCIA") : QStringLiteral("NORMAL"));
    else
        alterarModoNFe(formaEmissaoNFe().descricao);
}

// Asks the manager for the new NF-e mode, checks the reply for an error and shows the outcome.
// PalavraModoNFe turns the name on screen into the manager's word, for example "SVC-AN" into
// "SVCAN", while the messages keep the name on screen.
void TF_eDoc::alterarModoNFe(const QString& modo)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    try {
        limparLog();
        exibirLog(QStringLiteral("Solicitando alteração de modo ..."), Qt::black);
        const QString retorno =
            m_manager->get(QStringLiteral("/ManagerAPIWeb/nfe/modo"), {{QStringLiteral("Modo"), PalavraModoNFe(modo)}});
        exibirLog(QStringLiteral("recuperando retorno ..."), Qt::black);
        // Must come before validarModo: an error reply throws here and goes to the red log line
        // instead of being logged as a normal answer.
        m_manager->validaException(retorno);
        validarModo(retorno);
        // For NF-e every mode but Normal asks for a reason, the SVC ones included.
        if (modo.toUpper() != QLatin1String("NORMAL")) {
            grpMotivoContingencia->setVisible(true);
            d.information(kSucessoContingencia + modo + QLatin1Char('\r') + kInformeMotivo);
        } else {
            grpMotivoContingencia->setVisible(false);
            d.information(kSucesso + modo);
        }
    } catch (const ui::SilentAbort&) {
        // A silent abort passes on without a message; the general handler below would show it as a
        // failure.
        throw;
    } catch (...) {
        const QString erro = ui::exceptionText(std::current_exception());
        exibirLog(erro, Qt::red);
        d.error(kProblemas + erro);
        // The status query can fail as well, often for the same cause. Its own handler keeps that
        // second failure in the log, so that it does not escape from this one.
        try {
            atualizarStatusNFe();
        } catch (...) {
            exibirLog(ui::exceptionText(std::current_exception()), Qt::red);
        }
    }
    // Reached after success and after a reported failure, but not after a silent abort, which has
    // already left the method.
    HabilitarControleContingenciaEPEC(true);
}

// Same steps as the NF-e change, on the CT-e service. The word sent is the name without hyphens:
// "FS-DA" becomes "FSDA" and "SVC-SP" becomes "SVCSP".
void TF_eDoc::alterarModoCTe(const QString& modo)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    try {
        limparLog();
        exibirLog(QStringLiteral("Solicitando alteração de modo ..."), Qt::black);
        QString palavra = modo;
        palavra.remove(QLatin1Char('-'));
        const QString retorno =
            m_manager->get(QStringLiteral("/ManagerAPIWeb/cte/modo"), {{QStringLiteral("Modo"), palavra.trimmed()}});
        exibirLog(QStringLiteral("recuperando retorno ..."), Qt::black);
        m_manager->validaException(retorno);
        validarModo(retorno);
        // Only FS-DA asks for a reason in CT-e; the SVC modes hide the group, the same rule
        // validarStatusCTe applies.
        if (modo.toUpper() == QLatin1String("FS-DA")) {
            grpMotivoContingencia->setVisible(true);
            d.information(kSucessoContingencia + modo + QLatin1Char('\r') + kInformeMotivo);
        } else {
            grpMotivoContingencia->setVisible(false);
            d.information(kSucesso + modo);
        }
    } catch (...) {
        const QString erro = ui::exceptionText(std::current_exception());
        exibirLog(erro, Qt::red);
        d.error(kProblemas + erro);
    }
}

// Expects exactly "NORMAL" or "CONTINGENCIA", the words alterarModoTransmissao passes, and sends
// them unchanged. The comparison below is case-sensitive, so "Normal" would be taken for
// contingency.
void TF_eDoc::alterarModoMDFe(const QString& modo)
{
    ui::Dialogs& d = ui::Dialogs::instance();
    try {
        limparLog();
        exibirLog(QStringLiteral("Solicitando alteração de modo ..."), Qt::black);
        const QString retorno = m_manager->get(QStringLiteral("/ManagerAPIWeb/mdfe/modo"), {{QStringLiteral("Modo"), modo}});
        exibirLog(QStringLiteral("recuperando retorno ..."), Qt::black);
        m_manager->validaException(retorno);
        validarModo(retorno);
        if (modo != QLatin1String("NORMAL")) {
            grpMotivoContingencia->setVisible(true);
            d.information(kSucessoContingencia + QLatin1Char('\r') + kInformeMotivo);
        } else {
            grpMotivoContingencia->setVisible(false);
            d.information(kSucesso + QStringLiteral("Normal"));
        }
    } catch (...) {
        const QString erro = ui::exceptionText(std::current_exception());
        exibirLog(erro, Qt::red);
        d.error(kProblemas + erro);
    }
}

// Logs the manager's answer without its first field; a reply with no delimiter is logged whole.
void TF_eDoc::validarModo(const QString& retorno)
{
    exibirLog(TextoRetornoModo(retorno, m_manager->delimitador), Qt::black);
}

// Changes the NF-e mode without the screen's list: it does not touch comboModo, the log or the
// reason group. Only "FS-DA" is translated, so any other mode must come already in the manager's
// spelling. An empty mode does nothing.
void TF_eDoc::AlterarModoNFeParametros(const QString& modo)
{
    if (modo.isEmpty())
        return;
    ui::Dialogs& d = ui::Dialogs::instance();
    try {
        m_manager->get(QStringLiteral("/ManagerAPIWeb/nfe/modo"),
                       {{QStringLiteral("Modo"), modo == QLatin1String("FS-DA") ? QStringLiteral("FSDA") : modo}});
        if (modo.toUpper() != QLatin1String("NORMAL"))
            d.information(kSucessoContingencia + modo + QLatin1Char('\r'));
        else
            d.information(kSucesso + modo);
    } catch (...) {
        d.error(QStringLiteral("Problemas ao alterar Modo!\r") + ui::exceptionText(std::current_exception()));
    }
}

void TF_eDoc::btnAtualizaStatusClick(QObject*)
{
    atualizarStatusServico();
}

// Queries the service of the open tab. Failures end as a red log line and no dialog appears; only
// a silent abort goes on to the caller.
void TF_eDoc::atualizarStatusServico()
{
    try {
        // The NFS-e tab refreshes its own status.
        QWidget* aba = PageControl1->currentWidget();
        if (aba == tsCTe || aba == tsViagem) {
            statusServicoCTe();
            return;
        }
        if (aba == tsMDFe) {
            atualizarStatusMDFe();
            return;
        }
        if (aba == tsNFSe)
            return;
        atualizarStatusNFe();
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (...) {
        exibirLog(ui::exceptionText(std::current_exception()), Qt::red);
    }
}

// Queries the NF-e service and brings the list, labels and refresh timer in line with the reply.
// An error is thrown to the caller, and both callers in this unit log it.
void TF_eDoc::atualizarStatusNFe()
{
    if (BuscaConfig(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860 || !btnAtualizaStatus->isEnabled())
        return;
    const QString modo = formaEmissaoNFe().descricao;
    // With FS-DA or EPEC selected no query is made, so the selection stays as it is.
    if (modo == QLatin1String("FS-DA") || modo == QLatin1String("EPEC"))
        return;
    // The disabled button doubles as the busy mark: the test at the top makes a second call return
    // at once.
    btnAtualizaStatus->setEnabled(false);
    exibirLog(QStringLiteral("Consultando Status do Serviço..."), Qt::black);
    const QString retorno = m_manager->get(QStringLiteral("/ManagerAPIWeb/nfe/status"));
    // An expired certificate ends the query here, before the list is rebuilt, so the selected mode
    // survives.
    if (verificarCertificadoVencido(retorno))
        return;
    // Must run before validarStatus: rebuilding the list selects Normal, and validarStatus then
    // selects the mode the manager reported.
    carregarModosNFe();
    // The refresh timer runs on for every mode but EPEC, which stops it. An error reply throws
    // before the timer is started.
    if (validarStatus(retorno) != QLatin1String("EPEC")) {
        m_manager->validaException(retorno);
        TimerAtualizaStatus->start();
    } else {
        TimerAtualizaStatus->stop();
    }
    // Clears the "Consultando" line after success; when an error was thrown this is not reached
    // and the log keeps its text.
    limparLog();
}

// Applies an NF-e status reply to the screen and returns the manager's mode word. For example
// "SVCRS" gives position 2, the SVC entry.
QString TF_eDoc::validarStatus(const QString& retorno)
{
    const TStatusServico s = LeStatusNFe(retorno);
    lblAmbiente->setText(s.ambiente);
    const int item = IndiceModoNFe(s.modo);
    // An unknown mode gives -1 and leaves selection and tag alone. The two are set together so
    // that a refused change returns to the mode the manager reported.
    if (item >= 0 && item < comboModo->count()) {
        comboModo->setCurrentIndex(item);
        comboModoTag = item;
    }
    grpMotivoContingencia->setVisible(comboModo->currentIndex() != 0);
    lblScan->setText(s.scan);
    lblSefaz->setText(s.sefaz);
    return s.modo;
}

// Like validarStatus, but the reason group shows only for position 1, FS-DA.
void TF_eDoc::validarStatusCTe(const QString& retorno)
{
    const TStatusServico s = LeStatusCTe(retorno);
    lblAmbiente->setText(s.ambiente);
    const int item = IndiceModoCTe(s.modo);
    if (item >= 0 && item < comboModo->count()) {
        comboModo->setCurrentIndex(item);
        comboModoTag = item;
    }
    grpMotivoContingencia->setVisible(comboModo->currentIndex() == 1);
    lblScan->setText(s.scan);
    lblSefaz->setText(s.sefaz);
}

// Any mode other than the exact word "Normal" counts as contingency, an empty one included. The
// MDF-e reader fills no SCAN value, so that label is not written.
void TF_eDoc::validarStatusMDFe(const QString& retorno)
{
    const TStatusServico s = LeStatusMDFe(retorno);
    lblAmbiente->setText(s.ambiente);
    const int item = s.modo == QLatin1String("Normal") ? 0 : 1;
    if (item < comboModo->count()) {
        comboModo->setCurrentIndex(item);
        comboModoTag = item;
    }
    grpMotivoContingencia->setVisible(comboModo->currentIndex() == 1);
    lblSefaz->setText(s.sefaz);
}

// Gives back "NORMAL" or "CONTINGENCIA" from the CT-e configuration. The screen changes only for
// contingency; for "NORMAL" the list, label and reason group stay as they were.
void TF_eDoc::retornaModoCTe(QString& result)
{
    const QString retorno = m_manager->get(QStringLiteral("/ManagerAPIWeb/cte/modo?getconfig"));
    m_manager->validaException(retorno);
    QString ambiente;
    result = ModoConfiguracaoCTe(retorno, &ambiente);
    if (result != QLatin1String("CONTINGENCIA"))
        return;
    lblAmbiente->setText(ambiente == QLatin1String("2") ? QStringLiteral("Homologação") : QStringLiteral("Produção"));
    if (comboModo->count() > 1) {
        comboModo->setCurrentIndex(1);
        comboModoTag = 1;
    }
    grpMotivoContingencia->setVisible(true);
}

// Reports the outcome to exibirFalhaComunicacao in both cases, with false and an empty text when
// the reply has no expiry notice.
bool TF_eDoc::verificarCertificadoVencido(const QString& retorno)
{
    const QString texto = TextoCertificadoVencido(retorno);
    exibirFalhaComunicacao(!texto.isEmpty(), texto);
    return !texto.isEmpty();
}

// Hands over the manager's configuration reply as it came, neither checked nor parsed.
void TF_eDoc::ConsultaFormaEmissaoNFE(QString& result)
{
    result = m_manager->get(QStringLiteral("/ManagerAPIWeb/nfe/modo?GetConfig=1"));
}

// With an expired certificate the notice goes through verificarCertificadoVencido and nothing is
// thrown for the reply; any other error reply throws. Standard exceptions leave as Exception with
// the same text.
void TF_eDoc::ConsultarStatusNFeParametros(QString& result)
{
    try {
        result = m_manager->get(QStringLiteral("/ManagerAPIWeb/nfe/status"));
        if (!verificarCertificadoVencido(result))
            m_manager->validaException(result);
    } catch (const std::exception& e) {
        throw Exception(QString::fromUtf8(e.what()));
    }
}

// Reads the NumeroAutomatico setting of one document type. The type must be in capitals exactly as
// below; any other makes no request and leaves the result empty.
void TF_eDoc::consultarConfiguracaoManager(const QString& tipo, QString& result)
{
    result.clear();
    QString caminho;
    if (tipo == QLatin1String("NFCE"))
        caminho = QStringLiteral("/ManagerAPIWeb/nfce/modo?GetConfig=1");
    else if (tipo == QLatin1String("NFE"))
        caminho = QStringLiteral("/ManagerAPIWeb/nfe/modo?GetConfig=1");
    else if (tipo == QLatin1String("MDFE"))
        caminho = QStringLiteral("/ManagerAPIWeb/mdfe/modo?GetConfig=1");
    else if (tipo == QLatin1String("CTE"))
        caminho = QStringLiteral("/ManagerAPIWeb/cte/modo?GetConfig=1");
    else
        return;
    result = ValorConfiguracao(m_manager->get(caminho), QStringLiteral("NumeroAutomatico"));
}

// Stamps the selected mode on a note: the name goes into the structure, while the code and the
// reason typed by the user go through setarFormaEmissaoNFe under the note's id.
void TF_eDoc::atribuirFormaEmissaoNFe(TNFe& nfe)
{
    const TFormaEmissao f = formaEmissaoNFe();
    nfe.descricaoFormaEmissao = f.descricao;
    setarFormaEmissaoNFe(nfe.id_nota, f.codigo, textoMotivoContingencia());
}

// Writes a document's result line. Situation P is good news only when the document went out in
// contingency: with "EPEC" it is green, with "Normal" it is red and shows the return code. A and C
// are green, D and G red, and whatever remains is black with its code.
void TF_eDoc::exibirRetornoDocumento(const TRetornoManager& r, const QString& prefixo)
{
    const QString& s = r.situacao;
    const QString modo = r.descricaoFormaEmissao;
    const bool contingencia = modo == QLatin1String("FS-DA") || modo == QLatin1String("DPEC") ||
                              modo == QLatin1String("SCAN") || modo == QLatin1String("EPEC");
    const QString aceito = prefixo + QStringLiteral(": ") + r.numero_documento + QStringLiteral(" : ") + r.descricaoRetorno;
    const QString recusado = prefixo + QStringLiteral(": ") + r.numero_documento + QStringLiteral(" : Código ") +
                             r.codigoRetorno.trimmed() + QStringLiteral("  ") + r.descricaoRetorno;
    if ((s == QLatin1String("P") && contingencia) || s == QLatin1String("C"))
        exibirLog(aceito, Qt::darkGreen);
    else if (s == QLatin1String("P") || s == QLatin1String("D") || s == QLatin1String("G"))
        exibirLog(recusado, Qt::red);
    else if (s != QLatin1String("A"))
        exibirLog(recusado, Qt::black);
    else
        exibirLog(aceito, Qt::darkGreen);
}

// Shows or hides the strip of notes waiting in EPEC. They are counted only in Normal mode and with
// the control active; otherwise it returns and leaves the strip untouched.
void TF_eDoc::TrataIndicadoresContingencia(const TFormaEmissao& forma)
{
    if (!Q_Parametros->active())
        carregarModosNFe();
    if (forma.codigo != 1 || Q_Parametros->isEmpty() ||
        Q_Parametros->fieldByName(QStringLiteral("ATIVA_CONTROLE_EPEC")).asInteger() != 1)
        return;
    int n = 0;
    // This also runs from a timer, so a failing count is taken as zero and hides the strip instead
    // of interrupting the user.
    try {
        db::Query q;
        q.setSql(kSqlPendentesEPEC);
        q.paramByName(QStringLiteral("codigo_empresa")).setValue(Q_Parametros->fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
        q.open();
        n = q.fieldByName(QStringLiteral("N")).asInteger();
    } catch (const std::exception&) {
        n = 0;
    }
    lblTextoDocumentosPendentes->setText(QString(kTextoPendentes).replace(QStringLiteral("%s"), QString::number(n)));
    pnlAlerta->setVisible(n > 0);
    pnlAlerta->setEnabled(n > 0);
}

// Starts or stops the periodic check according to the parameters. False means only that the
// control is on without an interval; a control that is off stops the timer and still returns true.
bool TF_eDoc::HabilitarControleContingenciaEPEC(bool Habilitar)
{
    // Opening the parameters goes through carregarModosNFe, which also puts the list back on
    // Normal.
    if (!Q_Parametros->active())
        carregarModosNFe();
    const bool ativo = !Q_Parametros->isEmpty() &&
                       Q_Parametros->fieldByName(QStringLiteral("ATIVA_CONTROLE_EPEC")).asInteger() == 1;
    if (!ativo) {
        TimerStandBy->stop();
        return true;
    }
    const int intervalo = Q_Parametros->fieldByName(QStringLiteral("CONTROLE_EPEC_INTERVALO")).asInteger();
    if (intervalo == 0) {
        TimerStandBy->stop();
        ui::Dialogs::instance().warning(QStringLiteral("Intervalo para o Controle de Contingência EPEC não configurado "
                                                       "nos Parametros da NFe. Por favor Verique!"));
        return false;
    }
    // The parameter is in minutes and the timer in milliseconds: 5 becomes 300000.
    TimerStandBy->setInterval(intervalo * 60000);
    if (Habilitar)
        TimerStandBy->start();
    else
        TimerStandBy->stop();
    return true;
}

void TF_eDoc::TimerStandByTimer(QObject*)
{
    TrataIndicadoresContingencia(formaEmissaoNFe());
}

// Opens the screen for sending the waiting notes, which requires the list to be on Normal.
void TF_eDoc::btnContingenciaClick(QObject*)
{
    if (formaEmissaoNFe().descricao.toUpper() != QLatin1String("NORMAL")) {
        ui::Dialogs::instance().warning(QStringLiteral(
            "A forma de emissão deve estar no Modo Normal para realizar as transmissões. Por Favor Verifique"));
        return;
    }
    // The pointer destroys the screen when this method ends; Qt then takes it off its parent's
    // child list, so it is not deleted twice.
    auto tela = std::make_unique<TF_eDocContingenciaEPEC>(this);
    ui::Dialogs::instance().showModal(tela.get());
    // What the screen resolved leaves the strip now, not at the clock's next tick.
    TrataIndicadoresContingencia(formaEmissaoNFe());
}

} // namespace korva
