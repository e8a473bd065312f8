// NFC-e modes, service status and the emission type of the points of sale.
#include "edoc/U_eDoc.h"

#include "core/Excecao.h"
#include "core/Global_Library.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "edoc/U_eDoc_Status.h"
#include "ui/Abort.h"
#include "ui/Dialogs.h"

#include <QComboBox>
#include <QTextEdit>

namespace korva {

namespace {

// Only tcDBE selects the point of sale's connection; any other value falls back to the default
// session. Callers keep the reference for both the statement and the commit, so the two can't end
// up on different connections.
db::Session& sessao(TTipoConexao tipo)
{
    return tipo == tcDBE ? Global_Library::DBXConnection() : *db::Session::defaultSession();
}

void commitDoBloco(db::Session& s)
{
    // Commits whatever is pending on the session, including work a caller started before. Without
    // an open transaction there is nothing to do.
    if (s.inTransaction())
        s.commit();
}

} // namespace

TStatusNFCe TF_eDoc::ConsultarStatusNFCe(QTextEdit* mmFita)
{
    try {
        corFitaNFCe(mmFita, Qt::black);
        RegistrarLogNFCe(QStringLiteral("Consultando Status do Serviço..."), mmFita, 0);
        const QString retorno = m_manager->get(QStringLiteral("/ManagerAPIWeb/nfce/status"));
        // The reader has no error path: a reply without the expected markers gives empty texts and
        // leaves Modo at its starting value, and the raw reply is still logged below.
        const TStatusNFCe result = ValidarStatusNFCe(retorno);
        RegistrarLogNFCe(QStringLiteral("   ") + retorno, mmFita, 0);
        return result;
    } catch (const std::exception& e) {
        // Callers get one exception type whatever failed underneath; only the message survives,
        // read as UTF-8.
        throw Exception(QString::fromUtf8(e.what()));
    }
}

TStatusNFCe TF_eDoc::ConsultarStatusNFe(QTextEdit* mmFita)
{
    try {
        RegistrarLogNFCe(QStringLiteral("Consultando Status do Serviço..."), nullptr, 0);
        const QString retorno = m_manager->get(QStringLiteral("/ManagerAPIWeb/nfe/status"));
        TStatusNFCe result;
        // When the certificate check answers true, both the validation and the reading are
        // skipped, and the caller gets a default result instead of an exception. The reply is
        // logged in either case.
        if (!verificarCertificadoVencido(retorno)) {
            m_manager->validaException(retorno);
            ValidarStatusNFeParametros(retorno, result);
        }
        corFitaNFCe(mmFita, Qt::black);
        RegistrarLogNFCe(QStringLiteral("   ") + retorno, mmFita, 0);
        return result;
    } catch (const std::exception& e) {
        throw Exception(QString::fromUtf8(e.what()));
    }
}

bool TF_eDoc::verificarManagerAtivoNFCe()
{
    // The check answers true for an error reply, hence the negation. The request has no try around
    // it, so an exception from get reaches the caller instead of becoming false.
    return !m_manager->validaExceptionSemRetornarExcecao(m_manager->get(QStringLiteral("/ManagerAPIWeb/nfce/modo")));
}

QString TF_eDoc::ConsultaFormaEmissaoNFCE()
{
    // The manager's reply is returned as it came, with no error check; interpreting it is up to
    // the caller.
    return m_manager->get(QStringLiteral("/ManagerAPIWeb/nfce/modo?GetConfig=1"));
}

void TF_eDoc::SetarModoManagerNFCe(const QString& modo)
{
    // Translates the emission type into the manager's own mode: "1" stays "1", "5" becomes "FSDA"
    // and "9" becomes "10". These three are the values expected here; for another one m stays
    // empty.
    QString m;
    if (modo == QLatin1String("1"))
        m = QStringLiteral("1");
    else if (modo == QLatin1String("5"))
        m = QStringLiteral("FSDA");
    else if (modo == QLatin1String("9"))
        m = QStringLiteral("10");
    // A failure is shown to the user and not raised, so the caller carries on and can't tell from
    // this method whether the mode changed.
    try {
        m_manager->get(QStringLiteral("/ManagerAPIWeb/nfce/modo"), {{QStringLiteral("modo"), m}});
    } catch (...) {
        ui::Dialogs::instance().error(QStringLiteral("Problemas ao alterar Modo!\r") +
                                      m_manager->mascara(ui::exceptionText(std::current_exception())));
    }
}

void TF_eDoc::AtualizarTipoEmissaoPDVs(const QString& TipoEmissao, TTipoConexao TipoConexao, double Codigo_Empresa,
                                       const QString& Motivo_Contingencia, const QDateTime& Data_Contingencia)
{
    db::Session& s = sessao(TipoConexao);
    db::Params p;
    // Sent as text and cast to numeric in the statement, so TipoEmissao has to hold a number.
    p.add(QStringLiteral("tipo"), db::DataType::String).setAsString(TipoEmissao);
    p.add(QStringLiteral("empresa")).setAsFloat(Codigo_Empresa);
    p.add(QStringLiteral("motivo"), db::DataType::String).setAsString(Motivo_Contingencia);
    // A date of 0 or less (the zero date-time) clears the contingency date.
    const bool semData = !Data_Contingencia.isValid() || Data_Contingencia <= QDateTime(QDate(1899, 12, 30), QTime(0, 0));
    // The parameter is added even when there is no date, because the statement names it; clearing
    // it sends null.
    db::Param& data = p.add(QStringLiteral("data"), db::DataType::String);
    if (semData)
        data.clear();
    else
        data.setAsString(Data_Contingencia.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    // Applies to the company's active points of sale all at once, not only to the one where the
    // change was made.
    s.exec(QStringLiteral("UPDATE /*PRG# 8640*/ KORVA_PDV.PDV SET TIPO_EMISSAO = :tipo::numeric, "
                          "CONTINGENCIA_DATA = KORVA_PDV.FORMAT_DATE_PDV(:data::varchar), "
                          "CONTINGENCIA_MOTIVO = :motivo WHERE CODIGO_EMPRESA = :empresa AND ATIVO = 1"),
           p);
    commitDoBloco(s);
}

// Writes one log row for each active ONLINE point of sale of the company, from a single INSERT ...
// SELECT. DATA is taken from the contingency date stored in PDV at that moment, or the current
// time when there is none. To log a new date, AtualizarTipoEmissaoPDVs has to run first.
void TF_eDoc::InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao, double IdUsuario, double CodigoEmpresa,
                                    const QString& Motivo, const QString& Usuario, const QString& ContingenciaForma,
                                    TTipoConexao TipoConexao)
{
    db::Session& s = sessao(TipoConexao);
    db::Params p;
    p.add(QStringLiteral("pdv")).setAsFloat(SequencialPDV);
    p.add(QStringLiteral("tipo")).setAsFloat(TipoEmissao);
    p.add(QStringLiteral("id_usuario")).setAsFloat(IdUsuario);
    p.add(QStringLiteral("empresa")).setAsFloat(CodigoEmpresa);
    p.add(QStringLiteral("motivo"), db::DataType::String).setAsString(Motivo);
    // The text for the other points of sale. If 3 makes the change for "Sem rede", row 3 stores
    // "Sem rede" and row 4 stores "Tipo Emissão Alterado pelo PDV:  3 Motivo: Sem rede". The
    // prefix makes it longer than the reason, and the statement cuts this version at 256
    // characters.
    p.add(QStringLiteral("outro"), db::DataType::String)
        .setAsString(QStringLiteral("Tipo Emissão Alterado pelo PDV:  ") +
                     QString::number(qint64(SequencialPDV)) + QStringLiteral(" Motivo: ") + Motivo);
    p.add(QStringLiteral("usuario"), db::DataType::String).setAsString(Usuario);
    p.add(QStringLiteral("forma"), db::DataType::String).setAsString(ContingenciaForma);
    s.exec(QStringLiteral("INSERT /*PRG# 8641*/ INTO KORVA_PDV.PDV_LOG_TIPO_EMISSAO (ID_PDV_LOG_TIPO_EMISSAO, "
                          "SEQUENCIAL_PDV, DATA, MOTIVO, TIPO_EMISSAO, USUARIO, ID_USUARIO, CONTINGENCIA_FORMA) "
                          "SELECT nextval('korva_pdv.sq_pdv_log_tipo_emissao'), PDV.SEQUENCIAL_PDV, "
                          "coalesce(PDV.CONTINGENCIA_DATA, localtimestamp(0)), "
                          "CASE WHEN PDV.SEQUENCIAL_PDV = :pdv THEN :motivo::varchar "
                          "ELSE substr(:outro::varchar, 1, 256) END, :tipo, :usuario, :id_usuario, :forma "
                          "FROM KORVA_PDV.PDV PDV WHERE PDV.CODIGO_EMPRESA = :empresa AND PDV.ATIVO = 1 "
                          "AND PDV.MODO_INTEGRACAO = 'ONLINE' ORDER BY PDV.SEQUENCIAL_PDV"),
           p);
    commitDoBloco(s);
}

void TF_eDoc::CarregarMotivosContingenciaNFCe(QComboBox* Combo)
{
    // Without the parameter query the combo is left exactly as it was.
    if (!Q_Parametros_NFCe_DBE)
        return;
    // Opened on demand and left open, since other operations read their settings from the same
    // query.
    if (!Q_Parametros_NFCe_DBE->active())
        Q_Parametros_NFCe_DBE->open();
    const QString motivos = Q_Parametros_NFCe_DBE->isEmpty()
                                ? QString()
                                : Q_Parametros_NFCe_DBE->fieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA")).asString();
    // Blank pieces are dropped, so "Sem rede; ;SEFAZ fora;" adds two items. They are appended to
    // whatever the combo already holds.
    for (const QString& m : motivos.split(QLatin1Char(';'))) {
        if (!m.trimmed().isEmpty())
            Combo->addItem(m.trimmed());
    }
    // Qt selects the first item added to an empty combo; resetting the index makes the user choose
    // a reason.
    Combo->setCurrentIndex(-1);
}

} // namespace korva
