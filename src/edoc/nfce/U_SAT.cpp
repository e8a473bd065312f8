// CF-e SAT: the coupon's text for the SAT service beside the point of sale,
// its send, consultation, cancellation and print.
#include "edoc/nfce/U_SAT.h"

#include "core/Configuracao.h"
#include "core/PastaPrivada.h"
#include "core/Shell.h"
#include "core/U_KORVA_Texto.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "edoc/U_eDoc_Tx2.h"
#include "edoc/actions/U_eDoc_RetornoAcoes.h"
#include "edoc/nfce/U_SAT_Retorno.h"
#include "edoc/nfce/U_SAT_Sql.h"
#include "edoc/nfce/U_eDoc_NFCe_Banco.h"
#include "ui/Abort.h"

#include <QDateTime>

namespace korva {

// Carries one coupon or one point of sale through its HTTP exchange with the SAT service: builds
// tagged text from database rows, posts it, reads the delimited reply and copies the outcome to
// KORVA_PDV.CUPOM. TSAT drives the exchange, while the global F_SAT holds the queries and the HTTP
// client it works with. TSAT's constructor creates F_SAT and its destructor frees it, and the
// methods use it without a null test, so only one TSAT may be alive at a time. A send builds the
// text, posts it, stores it, reads the reply, consults the coupon and prints it, in that order.
TF_SAT* F_SAT = nullptr;

namespace {

// Paired by position with kPara, so both strings must keep the same length: 'ç' at index 1 becomes
// 'c', and 'º' at index 40 becomes '.'. An entry added to one needs its partner at the same place
// in the other.
const QString kDe = QStringLiteral("áçéíóúàèìòùâêîôûãõËÜÁÇÉÍÓÚÀÈÌÒÙÂÊÎÔÛÃÕËÜºª");
const QString kPara = QStringLiteral("aceiouaeiouaeiouaoeuACEIOUAEIOUAEIOUAOEU..");

db::Query* novaQuery(QObject* dono, const QString& sql)
{
    auto* q = new db::Query(dono);
    q->setSql(sql);
    return q;
}

QString texto(std::exception_ptr e)
{
    return ui::exceptionText(e);
}

void criaFSAT()
{
    if (!F_SAT)
        F_SAT = new TF_SAT;
}

// A creation that refuses never reaches Destroy: F_SAT goes with it.
template <typename F>
void criaOuLibera(F&& corpo)
{
    criaFSAT();
    try {
        corpo();
    } catch (...) {
        // C++ runs no destructor for an object whose constructor threw, so ~TSAT cannot do this.
        // Resetting the pointer makes the next criaFSAT build a new holder instead of reusing a
        // freed one.
        delete F_SAT;
        F_SAT = nullptr;
        throw;
    }
}

} // namespace

// ---- TF_SAT ----

TF_SAT::TF_SAT()
{
    setObjectName(QStringLiteral("F_SAT"));
    setWindowTitle(QStringLiteral("SAT"));
    Q_PDV_CUPOM = novaQuery(this, sqlsat::kPdvCupom);
    Q_PDV_CUPOM_DBE = novaQuery(this, sqlsat::kPdvCupom);
    Q_PARAMETRO_PDV = novaQuery(this, sqlsat::kParametroPdv);
    Q_TagsSAT = novaQuery(this, sqlsat::kTagsSAT);
    Q_TagsSatItem = novaQuery(this, sqlsat::kTagsSatItem);
    Q_TagsRecebCupom = novaQuery(this, sqlsat::kTagsRecebCupom);
    // Q_PDV_CUPOM_DBE is left out because carregaCupom gives it the default session when the
    // connection type is tcBDE.
    for (db::Query* q : {Q_PDV_CUPOM, Q_PARAMETRO_PDV, Q_TagsSAT, Q_TagsSatItem, Q_TagsRecebCupom})
        q->setSession(&nfce::dbe());
    IdHTTP1 = std::make_unique<ManagerEDoc>();
}

TF_SAT::~TF_SAT() = default;

QString TF_SAT::ReplaceCaracteres(const QString& value)
{
    QString r = value;
    for (QChar& c : r) {
        const qsizetype i = kDe.indexOf(c);
        if (i >= 0)
            c = kPara.at(i);
    }
    return r;
}

// Turns the columns of the current row into lines, in the order of the SELECT. That order matters:
// a column named FIM, in whatever case, ends the list, so columns after it are for the program and
// not for the SAT. Null columns give no line, and accents are replaced in the value but not in the
// name.
void TF_SAT::GerarTags(QStringList& arquivo, db::Query& Q_Tags)
{
    for (int i = 0; i < Q_Tags.fieldCount(); ++i) {
        db::Field& f = Q_Tags.field(i);
        if (f.fieldName().compare(QStringLiteral("FIM"), Qt::CaseInsensitive) == 0)
            break;
        if (!f.isNull())
            arquivo.append(UmaLinha(f.fieldName() + QLatin1Char('=') + ReplaceCaracteres(f.asString())).trimmed());
    }
}

// ---- TSAT ----

TSAT::TSAT(double id_cupom, TTipoConexao tipoConexao)
{
    criaOuLibera([&] { carregaCupom(id_cupom, tipoConexao); });
}

// Chooses the database session, loads the coupon with its point of sale's parameters, and refuses
// with a message for the user as soon as a required one is blank. The session chosen here is kept
// in m_sessao, so the tag queries and both UPDATEs later work on the connection the coupon was
// read from.
void TSAT::carregaCupom(double id_cupom, TTipoConexao tipoConexao)
{
    db::Query* q = F_SAT->Q_PDV_CUPOM;
    m_sessao = &nfce::dbe();
    if (tipoConexao == tcBDE) {
        q = F_SAT->Q_PDV_CUPOM_DBE;
        m_sessao = db::Session::defaultSession();
        q->setSession(m_sessao);
    }
    q->close();
    q->paramByName(QStringLiteral("id_cupom")).setAsFloat(id_cupom);
    q->open();
    // Trimming makes a parameter holding only spaces count as missing in the checks below.
    const auto campo = [q](const char* nome) { return q->fieldByName(QLatin1String(nome)).asString().trimmed(); };
    FPortaSat = campo("SAT_PORTA");
    FIpSat = campo("SAT_IP");
    FSequencialPDV = q->fieldByName(QStringLiteral("SEQUENCIAL_PDV")).asFloat();
    FNumeroCupom = campo("NUMERO_CUPOM");
    FDelimitador = campo("SAT_DELIMITADOR");
    FNomeImpressora = campo("NFCE_IMPRESSORA");
    FSerie = campo("SAT_SERIE");
    FFormaImpressao = campo("FORMA_IMPRESSAO");
    // Format 'f' with no decimals keeps large ids whole: 12345678 gives "12345678", where the
    // default format would give "1.23457e+07". This text is the coupon's IdIntegracao at the SAT
    // and also its key in the UPDATEs.
    FIdCupom = QString::number(id_cupom, 'f', 0);

    const auto exige = [&](const char* nome, const char* mensagem) {
        if (campo(nome).isEmpty())
            throw Exception(QString::fromUtf8(mensagem));
    };
    if (FPortaSat.isEmpty() || FIpSat.isEmpty())
        throw Exception(QStringLiteral("Os parâmetros de comunicação do SAT não estão informados na Tela Parametros "
                                       "de PDV, aba SAT."));
    exige("SAT_DELIMITADOR", "O delimitador de campo utilizado na leitura do arquivo de retorno não está configurado "
                             "na korva_pdv.parametros campo sat_delimitador.");
    exige("CNPJ_SOFTWARE_HOUSE", "O CNPJ da Software House não está parametrizado.");
    exige("SAT_VERSAO", "A versão do SAT utilizado não está parametrizada.");
    exige("SAT_ID_MODELO_DOCUMENTO", "O modelo de documento utilizado para o SAT não está parametrizado.");
    exige("SAT_SIGN_AC", "A assinatura do SAT não está parametrizada.");
    // The address is required only when the coupon names a customer; an anonymous sale passes
    // without it.
    if (q->fieldByName(QStringLiteral("INFORMADO_CLIENTE")).asInteger() == 1) {
        exige("CLI_UF", "A UF do cliente não foi informada. Por favor verifique se o CEP do cliente está cadastrado.");
        exige("CLI_MUNI", "O município do cliente não foi informado. Por favor verifique se o município está "
                          "informado no cadastro do cliente.");
        exige("CLI_BAIRRO", "O bairro do cliente não foi informado. Por favor verifique se o bairro está informado "
                            "no cadastro do cliente.");
        exige("CLI_END", "O endereço do cliente não foi informado. Por favor verifique se o endereço está informado "
                         "no cadastro do cliente.");
    }
    // Comes last because it copies the address, port and delimiter read above into the HTTP
    // client.
    configuraCliente();
}

TSAT::TSAT(double sequencialPDV)
{
    criaOuLibera([&] { carregaPDV(sequencialPDV); });
}

// Loads only what printing needs. FIdCupom and FDelimitador stay empty, so on an object built this
// way the reply readers of send, consultation and cancellation would raise the delimiter message.
void TSAT::carregaPDV(double sequencialPDV)
{
    m_sessao = &nfce::dbe();
    db::Query* q = F_SAT->Q_PARAMETRO_PDV;
    q->close();
    q->paramByName(QStringLiteral("sequencial_pdv")).setAsFloat(sequencialPDV);
    q->open();
    const auto campo = [q](const char* nome) { return q->fieldByName(QLatin1String(nome)).asString().trimmed(); };
    FPortaSat = campo("SAT_PORTA");
    FIpSat = campo("SAT_IP");
    FSequencialPDV = q->fieldByName(QStringLiteral("SEQUENCIAL_PDV")).asFloat();
    FNomeImpressora = campo("NFCE_IMPRESSORA");
    FSerie = campo("SAT_SERIE");
    FFormaImpressao = campo("FORMA_IMPRESSAO");
    if (FPortaSat.isEmpty() || FIpSat.isEmpty())
        throw Exception(QStringLiteral("Os parâmetros de comunicação do SAT não estão informados na Tela Parametros "
                                       "de PDV, aba SAT."));
    configuraCliente();
}

TSAT::~TSAT()
{
    delete F_SAT;
    F_SAT = nullptr;
}

void TSAT::configuraCliente()
{
    // The cookie's four values are the installation's; the password a secret of its file.
    TConfiguracaoManager c;
    c.host = QStringLiteral("http://") + FIpSat;
    c.porta = FPortaSat;
    c.cnpj = LeConfiguracao(QStringLiteral("sat/cnpj")).toString();
    c.grupo = LeConfiguracao(QStringLiteral("sat/grupo")).toString();
    c.usuario = LeConfiguracao(QStringLiteral("sat/usuario")).toString();
    c.senha = LeSegredoConfiguracao(QStringLiteral("sat/senha"));
    c.delimitador = FDelimitador;
    F_SAT->IdHTTP1->configura(c);
}

QString TSAT::endereco(const QString& caminho) const
{
    return QStringLiteral("/ManagerAPIWeb/nfce/") + caminho;
}

// Writes the header, the coupon's own tags, one INCLUIRITEM/SALVARITEM block per item, one
// INCLUIRPARTE/SALVARPARTE block per payment, and the closing SALVAR. A coupon with two items and
// one payment thus has three blocks between INCLUIR and SALVAR. Whatever rCFe.NFCe held before is
// replaced.
void TSAT::GerarTX2Sat(int, TNFCe& rCFe, db::Query& q_Parametros, QTextEdit*)
{
    try {
        QStringList& l = rCFe.NFCe;
        // IdIntegracao is the handle by which ConsultarCFeSAT later finds the coupon, so both must
        // use FIdCupom.
        l = QStringList{QStringLiteral("Formato=tx2"), QStringLiteral("IdIntegracao=") + FIdCupom,
                        QStringLiteral("INCLUIR")};
        for (db::Query* q : {F_SAT->Q_TagsSAT, F_SAT->Q_TagsSatItem, F_SAT->Q_TagsRecebCupom}) {
            // Closed first, since a failed earlier run leaves them open, then moved to the
            // coupon's session, because TF_SAT's constructor put them on nfce::dbe().
            q->close();
            q->setSession(m_sessao);
            q->paramByName(QStringLiteral("P_ID_CUPOM")).setAsString(FIdCupom);
            q->open();
        }
        F_SAT->GerarTags(l, *F_SAT->Q_TagsSAT);
        for (F_SAT->Q_TagsSatItem->first(); !F_SAT->Q_TagsSatItem->eof(); F_SAT->Q_TagsSatItem->next()) {
            l.append(QStringLiteral("INCLUIRITEM"));
            F_SAT->GerarTags(l, *F_SAT->Q_TagsSatItem);
            l.append(QStringLiteral("SALVARITEM"));
        }
        for (F_SAT->Q_TagsRecebCupom->first(); !F_SAT->Q_TagsRecebCupom->eof(); F_SAT->Q_TagsRecebCupom->next()) {
            l.append(QStringLiteral("INCLUIRPARTE=PAGAMENTO"));
            F_SAT->GerarTags(l, *F_SAT->Q_TagsRecebCupom);
            l.append(QStringLiteral("SALVARPARTE=PAGAMENTO"));
        }
        const QString impressora = q_Parametros.fieldByName(QStringLiteral("NFCE_IMPRESSORA")).asString();
        // The printer is named in the text only for form "E", the same form for which ImprimirCFE
        // asks the service itself to print.
        if (q_Parametros.fieldByName(QStringLiteral("FORMA_IMPRESSAO")).asString() == QLatin1String("E") &&
            !impressora.isEmpty())
            l.append(QStringLiteral("Impressora=") + impressora);
        l.append(QStringLiteral("SALVAR"));
        for (db::Query* q : {F_SAT->Q_TagsSAT, F_SAT->Q_TagsSatItem, F_SAT->Q_TagsRecebCupom})
            q->close();
    } catch (...) {
        throw Exception(texto(std::current_exception()));
    }
}

void TSAT::gravarTX2SAT(const QString& tx2)
{
    try {
        db::Params p;
        p.add(QStringLiteral("txt2"), db::DataType::String).setAsString(tx2);
        p.add(QStringLiteral("id"), db::DataType::String).setAsString(FIdCupom);
        m_sessao->exec(QStringLiteral("UPDATE /*PRG# 8675*/ KORVA_PDV.CUPOM SET TXT2 = :txt2 WHERE ID_CUPOM = :id"), p);
    } catch (...) {
        throw Exception(QStringLiteral("Erro ao atualizar o TX2!\r") + texto(std::current_exception()));
    }
}

// Sends the coupon and returns the result of the consultation that follows, not of the send's own
// reply. Any failure on the way leaves as a plain Exception with a common heading, so callers
// cannot tell a TRegistroNaoEncontrado raised in here from other errors.
TRetornoManager TSAT::enviarCFESat(int vExisteCST900, TNFCe& rCFe, db::Query& q_Parametros, QTextEdit* mmFita)
{
    try {
        GerarTX2Sat(vExisteCST900, rCFe, q_Parametros, mmFita);
        const QString tx2 = textoTx2(rCFe.NFCe);
        const QString resposta = F_SAT->IdHTTP1->postTexto(endereco(QStringLiteral("envia")), tx2);
        // Stored before the reply is examined, so the row keeps the text that was posted even when
        // the SAT refuses it.
        gravarTX2SAT(tx2);
        validaExceptionSAT(resposta, FDelimitador);
        // Tested before the reader, which would otherwise blame an empty reply on the delimiter.
        if (resposta.isEmpty())
            throw Exception(QStringLiteral("Problema ao Enviar CFe ao SAT: O retorno não foi preenchido pelo SAT"));
        const TRetornoSAT lido = lerRetornoEnvioSAT(resposta, FDelimitador);
        FProtocolo = lido.protocolo;
        FChave = lido.chave;
        FStat = lido.stat;
        FDescricao = lido.descricao;
        // 06000 is the one status taken as an accepted sale; with another, the whole reply goes
        // into the message and nothing is consulted or printed.
        if (FStat != QLatin1String("06000"))
            throw Exception(QStringLiteral("Problema ao Enviar CFe ao SAT: ") + resposta);
        TRetornoManager r = ConsultarCFeSAT();
        // Printing follows the consultation, which has by then confirmed the key and run the
        // coupon's UPDATE.
        ImprimirCFE(FChave);
        return r;
    } catch (...) {
        throw Exception(QStringLiteral("Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\r") +
                        F_SAT->IdHTTP1->mascara(texto(std::current_exception())));
    }
}

// Asks the SAT for the coupon by its IdIntegracao, refreshes the fields behind the getters and
// brings the coupon's row into line. Besides following a send, it lets TF_eDoc::ReenviarCFe learn
// whether a coupon already got through.
TRetornoManager TSAT::ConsultarCFeSAT()
{
    const QString resposta = F_SAT->IdHTTP1->get(
        endereco(QStringLiteral("consultaoffline")),
        {{QStringLiteral("consulta"), QStringLiteral("sat")}, {QStringLiteral("filtro"), QStringLiteral("idintegracao=") + FIdCupom}});
    if (resposta.isEmpty())
        throw Exception(QStringLiteral("Problema ao Consultar CFe no SAT: O retorno não foi preenchido pelo SAT"));
    // Has its own exception type because ReenviarCFe takes it as leave to send again. It is tested
    // before validaExceptionSAT, which would raise a plain Exception if the reply also held the
    // word "exception".
    if (resposta.contains(QStringLiteral("Nenhum registro foi encontrado"), Qt::CaseInsensitive))
        throw TRegistroNaoEncontrado(QStringLiteral("O Cupom Consultado não foi encontrado no SAT."));
    validaExceptionSAT(resposta, FDelimitador);
    const TRetornoSAT lido = lerRetornoConsultaSAT(resposta, FDelimitador);
    FChave = lido.chave;
    FStat = lido.stat;
    FDataEmissao = lido.dataEmissao;
    FHoraEmissao = lido.horaEmissao;
    FNumeroCupomConsulta = lido.numeroCupom;
    FNumeroCupom = lido.numeroCupom;
    FDescricao = lido.descricao;

    TRetornoManager r;
    r.numero_documento = FNumeroCupom;
    r.chaveAcesso = FChave;
    // Only these two statuses set a situation. With another one r.situacao stays empty,
    // atualizarCupomSAT leaves the row alone, and the caller sees neither "A" nor "C".
    if (FStat == QLatin1String("06000")) {
        r.situacao = QStringLiteral("A");
        r.codigoRetorno = QStringLiteral("100");
        r.descricaoRetorno = QStringLiteral("Autorizado o uso da CFe pelo SAT.");
    } else if (FStat == QLatin1String("07000")) {
        r.situacao = QStringLiteral("C");
        r.codigoRetorno = QStringLiteral("101");
        r.descricaoRetorno = QStringLiteral("Cancelamento Homologado pelo SAT.");
    }
    atualizarCupomSAT(r.situacao);
    return r;
}

void TSAT::atualizarCupomSAT(const QString& situacao)
{
    if (situacao.isEmpty())
        return;
    try {
        // The emission's date and time as read ("hh:mm:ss" or "hhmmss"); none when unreadable.
        QString hora = FHoraEmissao;
        // Without the colons both forms fit one pattern: "05/03/2024" with "14:05:09" becomes
        // "05/03/2024 140509" and is stored as "2024-03-05 14:05:09".
        hora.remove(QLatin1Char(':'));
        const QDateTime emissao = QDateTime::fromString(FDataEmissao + QLatin1Char(' ') + hora,
                                                        QStringLiteral("dd/MM/yyyy HHmmss"));
        db::Params p;
        p.add(QStringLiteral("situacao"), db::DataType::String).setAsString(situacao);
        p.add(QStringLiteral("chave"), db::DataType::String).setAsString(FChave);
        p.add(QStringLiteral("numero"), db::DataType::String).setAsString(FNumeroCupom.trimmed());
        p.add(QStringLiteral("serie"), db::DataType::String).setAsString(FSerie);
        // Added without a value, so an unreadable date leaves the parameter unset while the
        // statement still finds it.
        db::Param& data = p.add(QStringLiteral("data"), db::DataType::String);
        if (emissao.isValid())
            data.setAsString(emissao.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        p.add(QStringLiteral("id"), db::DataType::String).setAsString(FIdCupom);
        // Running it again changes nothing: a row already in the given situation is skipped by the
        // last condition, and coalesce keeps an authorisation date set earlier. A cancellation
        // does not touch that date. The casts are there because the parameters are bound as text.
        m_sessao->exec(QStringLiteral(R"sql(UPDATE /*PRG# 8676*/ KORVA_PDV.CUPOM
   SET SITUACAO = :situacao::varchar,
       CHAVE_ACESSO = :chave,
       NUMERO_DOCUMENTO = :numero::numeric,
       SERIE_NFE = :serie,
       DATA_AUTORIZACAO = CASE WHEN :situacao::varchar = 'A'
                               THEN coalesce(DATA_AUTORIZACAO, :data::timestamp) ELSE DATA_AUTORIZACAO END
 WHERE ID_CUPOM = :id::numeric
   AND SITUACAO <> :situacao::varchar)sql"),
                       p);
    } catch (...) {
        throw Exception(QStringLiteral("Falha ao atualizar o cupom! ") + texto(std::current_exception()));
    }
}

// Reports the SAT's answer without writing to the database; recording the cancellation is left to
// the caller. Only status 07000 sets the situation "C". A refusal raises nothing: it comes back
// with an empty situation and the status and description in descricaoRetorno, so callers must test
// situacao.
TRetornoManager TSAT::CancelarCFESAT(const QString& Chave_Acesso, const QString&)
{
    const QString resposta =
        F_SAT->IdHTTP1->postTexto(endereco(QStringLiteral("cancela")), QStringLiteral("chavenota=") + Chave_Acesso);
    validaExceptionSAT(resposta, FDelimitador);
    const TRetornoSAT lido = lerRetornoCancelamentoSAT(resposta, FDelimitador);
    FProtocolo = lido.protocolo;
    FStat = lido.stat;
    FDescricao = lido.descricao;
    TRetornoManager r;
    if (FStat == QLatin1String("07000")) {
        r.situacao = QStringLiteral("C");
        r.descricaoRetorno = FDescricao;
    } else {
        r.descricaoRetorno = QStringLiteral("\r Problema ao Cancelar CFe pelo SAT. \r") + FStat + QStringLiteral(": ") +
                             FDescricao;
    }
    return r;
}

// With form "E" the service prints on its own side and its reply is returned as it came. With
// other forms it is asked for a PDF, which is downloaded to the private folder and printed from
// this machine.
QString TSAT::ImprimirCFE(const QString& chaveAcesso)
{
    if (FFormaImpressao == QLatin1String("E")) {
        QList<QPair<QString, QString>> consulta{{QStringLiteral("ChaveNota"), chaveAcesso},
                                                {QStringLiteral("Url"), QStringLiteral("0")},
                                                {QStringLiteral("ModoImpressao"), QStringLiteral("impressora")}};
        // Without a configured name the parameter is left out rather than sent empty.
        if (!FNomeImpressora.isEmpty())
            consulta.append({QStringLiteral("Impressora"), FNomeImpressora});
        consulta.append({QStringLiteral("quantidade"), QStringLiteral("1")});
        return F_SAT->IdHTTP1->get(endereco(QStringLiteral("imprime")), consulta);
    }
    const QString resposta = F_SAT->IdHTTP1->get(endereco(QStringLiteral("imprime")),
                                                 {{QStringLiteral("ChaveNota"), chaveAcesso},
                                                  {QStringLiteral("Url"), QStringLiteral("1")},
                                                  {QStringLiteral("ModoImpressao"), QStringLiteral("PDF")}});
    // The reply is about to be used to fetch the PDF, so an error reply must stop here.
    validaExceptionSAT(resposta, FDelimitador);
    // Named only from a 44-digit key: nothing lands outside the folder.
    QString pasta = PastaPrivada();
    pasta.chop(1);
    Shell::instance().print(nfce::baixaPdfCupom(*F_SAT->IdHTTP1, resposta, arquivoDaChave(pasta, chaveAcesso, QStringLiteral("pdf"))));
    return resposta;
}

} // namespace korva
