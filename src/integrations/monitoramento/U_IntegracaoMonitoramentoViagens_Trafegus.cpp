// Trafegus: vehicle, driver, assistant and carrier searched and registered,
// the trip inserted, confirmed and cancelled.
#include "integrations/monitoramento/U_IntegracaoMonitoramentoViagens.h"

#include "integrations/monitoramento/RespostaMonitoramento.h"

#include "core/Configuracao.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "net/FormatosJson.h"
#include "net/HttpClient.h"
#include "net/LeituraJson.h"
#include "ui/Abort.h"

#include <QDateTime>
#include <QRegularExpression>

#include <nlohmann/json.hpp>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korva {

namespace {

// Talks to the Trafegus REST service for one load list: looks up the vehicle, driver, assistants
// and carrier, registers what is not found, then sends, confirms or cancels the trip. Public
// methods fill a small description of the operation and hand it to a shared search, insert or
// update routine, and these, like the trip calls, end in chamaTrafegus, which checks the
// configuration, sends the request and turns failures into an abort record. What a reply means is
// decided by a function each routine passes in. The failure fields vStatusCode, vRecurso,
// vIdentificador and vJsonEnvio are shared, so a search has to set them before an insert can start
// from it. Rows are read from queries that criaConsultasTrafegus must have created first.
const QColor kVerdeT(Qt::darkGreen);
const QColor kPretoT(Qt::black);
const QColor kVermelhoT(Qt::red);

// Reads the current row's field as text, or a blank when the query returned no rows. Callers rely
// on this to build keys and bodies without testing for an empty result first.
QString valor(db::Query& q, const char* nome)
{
    return q.recordCount() > 0 ? q.fieldByName(QString::fromLatin1(nome)).asString() : QString();
}

// The trip's data, each bound to the company and the load list (and the key named).
const QString kSqlInserirViagem = uR"sql(SELECT R.SEQUENCIAL_ROMANEIO VIAG_CODIGO_EXTERNO,
       CASE WHEN EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_SAIDA N
                           JOIN KORVA_NFE.NOTA_FISCAL F ON F.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
                          WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
                            AND F.UF_DEST <> F.EMIT_UF) THEN '2' ELSE '1' END VIAG_TTRA_CODIGO,
       P.CODIGO_PGR_PADRAO VIAG_PGPG_CODIGO, T.CGC DOCUMENTO_TRANSPORTADOR, T.RAZAO_SOCIAL, T.ID_ENTIDADE,
       CAST((SELECT SUM(coalesce(N.VALOR_TOTAL, 0)) FROM KORVA_MAT.NOTA_SAIDA N
              WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) AS numeric(15,2)) VIAG_VALOR_CARGA
  FROM KORVA_VEN.ROMANEIO R
  JOIN KORVA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA
  LEFT JOIN KORVA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = R.CODIGO_EMPRESA
 WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND (:CODIGO_EMPRESA = 0 OR R.CODIGO_EMPRESA = :CODIGO_EMPRESA)
   AND coalesce(R.SITUACAO, ' ') <> 'C'
   AND EXISTS (SELECT 1 FROM KORVA_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO))sql"_s;

// Both keys must match exactly here, while the trip query accepts company 0 as any company. The
// inner join returns no row for a load list without a registered vehicle, which leaves the trip's
// "veiculos" array empty.
const QString kSqlVeiculo = uR"sql(SELECT E.NUMERO_PLACA PLACA, E.UF_PLACA
  FROM KORVA_VEN.ROMANEIO R
  JOIN KORVA_FRO.EQUIPAMENTO E ON E.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO
 WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND R.CODIGO_EMPRESA = :CODIGO_EMPRESA)sql"_s;

// The tax number comes from the ENTIDADE row linked to the employee, so a driver without that link
// gives no row and the trip's "motoristas" array stays empty.
const QString kSqlMotorista = uR"sql(SELECT F.NOME MOTORISTA_NOME, EN.CPF_CNPJ CPF_MOTO
  FROM KORVA_VEN.ROMANEIO R
  JOIN KORVA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA
  JOIN KORVA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = F.ID_ENTIDADE
 WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND R.CODIGO_EMPRESA = :CODIGO_EMPRESA)sql"_s;

// The customer row that stands for the company, by its tax number.
const QString kSqlOrigem = uR"sql(SELECT E.NOME_FANTASIA, E.ENDERECO, E.CEP, E.NUMERO, E.BAIRRO, E.CIDADE, E.UF,
       C.LATITUDE REFE_LATITUDE, C.LONGITUDE REFE_LONGITUDE, C.CODIGO_CLIENTE
  FROM KORVA_VEN.ROMANEIO R
  JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = R.CODIGO_EMPRESA
  LEFT JOIN KORVA_FIN.CLIENTE C ON C.CGC = E.CGC
 WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND R.CODIGO_EMPRESA = :CODIGO_EMPRESA
 ORDER BY C.CODIGO_CLIENTE
 LIMIT 1)sql"_s;

// The delivery points: the order's shipping customer, else its customer; the
// delivery place's address when the order has one. Abroad and stateless points out.
const QString kSqlPontos = uR"sql(WITH PONTOS AS (
  SELECT DISTINCT C.CODIGO_CLIENTE, C.NOME_FANTAZIA, C.CGC, PD.ORDEM_CARREGAMENTO,
         CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.ENDERECO ELSE L.ENDERECO END ENDERECO,
         CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.NUMERO ELSE L.NUMERO END NUMERO,
         CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.CIDADE ELSE L.CIDADE END CIDADE,
         CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.BAIRRO ELSE L.BAIRRO END BAIRRO,
         CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.UF ELSE L.UF END UF,
         CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.CEP ELSE L.CEP END CEP,
         CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.LATITUDE ELSE L.LATITUDE END LATITUDE,
         CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.LONGITUDE ELSE L.LONGITUDE END LONGITUDE,
         CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN C.CODIGO_CIDADE ELSE L.CODIGO_CIDADE END CODIGO_CIDADE
    FROM KORVA_VEN.PEDIDO PD
    JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = coalesce(PD.CODIGO_CLIENTE_REMESSA, PD.CODIGO_CLIENTE)
    LEFT JOIN KORVA_FIN.LOCAL_ENTREGA L ON L.SEQUENCIAL_LOCAL_ENTREGA = PD.SEQUENCIAL_LOCAL_ENTREGA
   WHERE PD.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND PD.CODIGO_EMPRESA = :CODIGO_EMPRESA),
PONTO AS (
  SELECT P.*, TRIM(TRANSLATE(P.ENDERECO, 'ÇÃÕ', 'CAO')) ENDERECO_T, TRIM(P.NUMERO) NUMERO_T
    FROM PONTOS P
   WHERE coalesce(TRIM(P.UF), '') NOT IN ('', 'EX'))
SELECT P.CODIGO_CLIENTE, SUBSTR(TRANSLATE(P.NOME_FANTAZIA, 'ÇÃÕ', 'CAO'), 1, 30) NOME_FANTASIA,
       %1 ENDERECO, P.NUMERO, SUBSTR(P.CIDADE, 1, 30) MUNICIPIO, SUBSTR(P.BAIRRO, 1, 30) BAIRRO, P.UF ESTADO,
       KORVA.SO_NUMERO(P.CEP) CEP, SUBSTR(CAST(P.LATITUDE AS varchar), 1, 10) LATITUDE,
       SUBSTR(CAST(P.LONGITUDE AS varchar), 1, 10) LONGITUDE, SUBSTR(TRANSLATE(P.CGC, './-', ''), 1, 14) CNPJ,
       CI.CODIGO_MUNICIPIO_IBGE%2
  FROM PONTO P
  LEFT JOIN KORVA_FIN.CIDADE CI ON CI.CODIGO_CIDADE = P.CODIGO_CIDADE
 ORDER BY P.ORDEM_CARREGAMENTO, P.CODIGO_CLIENTE%3)sql"_s;

// The address and its number in at most 50 characters: the address cut first.
const QString kEnderecoComNumero = uR"sql(concat(
       CASE WHEN coalesce(LENGTH(P.ENDERECO_T), 0) + 1 + coalesce(LENGTH(P.NUMERO_T), 0) > 50
                   THEN SUBSTR(P.ENDERECO_T, 1, LEAST(LENGTH(P.ENDERECO_T), 49) - coalesce(LENGTH(P.NUMERO_T), 0))
                   ELSE P.ENDERECO_T END, ',', P.NUMERO_T))sql"_s;

// Active documents covering this customer's invoices on the load list. EXISTS is used instead of a
// join so that a document covering three of those invoices comes back once, not three times.
const QString kSqlConhecimentos = uR"sql(SELECT C.NUMERO_DOCUMENTO, C.VALOR_PRESTACAO_SERVICO_TOTAL, C.ID_CTE
  FROM KORVA_FIS.CTE C
 WHERE C.SITUACAO = 'A'
   AND EXISTS (SELECT 1 FROM KORVA_FIS.CTE_VIAGEM_PEDIDO VP
                 JOIN KORVA_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM
                 JOIN KORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = VP.SEQUENCIAL_NOTA_SAIDA
                WHERE VP.ID_CTE = C.ID_CTE AND N.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
                  AND N.CODIGO_EMPRESA = :CODIGO_EMPRESA AND N.CODIGO_CLIENTE = :CODIGO_CLIENTE)
 ORDER BY C.ID_CTE)sql"_s;

// The invoices behind one transport document, limited to this load list and company. The document
// may also cover invoices of other load lists, and those must stay out of this trip.
const QString kSqlNFeConhecimentos = uR"sql(SELECT F.NUMERO_DOCUMENTO VNFI_NUMERO, N.SEQUENCIAL_PEDIDO VNFI_PEDIDO,
       F.VALOR_TOTAL VNFI_VALOR
  FROM KORVA_FIS.CTE_VIAGEM_PEDIDO VP
  JOIN KORVA_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM
  JOIN KORVA_FIS.CTE C ON C.ID_CTE = VP.ID_CTE AND C.SITUACAO = 'A'
  JOIN KORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = VP.SEQUENCIAL_NOTA_SAIDA
  JOIN KORVA_NFE.NOTA_FISCAL F ON F.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL
 WHERE VP.ID_CTE = :ID_CTE AND N.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND N.CODIGO_EMPRESA = :CODIGO_EMPRESA
 ORDER BY N.SEQUENCIAL_NOTA_SAIDA)sql"_s;

// A single active document for the destination: the one whose order has the lowest
// ORDEM_CARREGAMENTO, ties broken by ID_CTE. The query for the last delivery's customer sorts by
// the same loading order before its own LIMIT 1.
const QString kSqlConhecimentoUltimaEntrega =
    uR"sql(SELECT C.NUMERO_DOCUMENTO, C.VALOR_PRESTACAO_SERVICO_TOTAL, C.ID_CTE
  FROM KORVA_FIS.CTE C
  JOIN KORVA_FIS.CTE_VIAGEM_PEDIDO VP ON VP.ID_CTE = C.ID_CTE
  JOIN KORVA_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM
  JOIN KORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = VP.SEQUENCIAL_NOTA_SAIDA
  LEFT JOIN KORVA_VEN.PEDIDO PD ON PD.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO
 WHERE C.SITUACAO = 'A' AND N.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND N.CODIGO_EMPRESA = :CODIGO_EMPRESA
 ORDER BY PD.ORDEM_CARREGAMENTO, C.ID_CTE
 LIMIT 1)sql"_s;

// The database's clock: the trip's planned start and end.
const QString kSqlPrevisao = uR"sql(SELECT korva.sysdate() + interval '600 seconds' INICIO,
       korva.sysdate() + interval '24 hours' FIM)sql"_s;

// Creates a named query with its SQL but does not open it; binding and opening are left to the
// caller, as abreTrafegus does.
db::Query* consultaT(QObject* dono, const char* nome, const QString& sql)
{
    auto* q = new db::Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->setSql(sql);
    return q;
}

// Runs a statement on the default session. The parameters are taken by non-const reference, so
// callers need a named Params object, not a temporary.
void executaSql(const QString& sql, db::Params& p) { db::Session::defaultSession()->exec(sql, p); }

// A code written back: bound as text, the key as a number.
void gravaCodigo(const char* sql, const QString& codigo, double chave)
{
    db::Params p;
    // The type is given explicitly because the code may be stored in a text column or cast to
    // numeric by the statement itself. For the employee statement, a code that is not a number
    // makes the CAST fail and the exception goes to the caller.
    p.add(u"CODIGO"_s, db::DataType::String).setAsString(codigo);
    p.add(u"CHAVE"_s).setAsFloat(chave);
    executaSql(QString::fromLatin1(sql), p);
}

// The vehicle's code is stored as received, without a cast, and the key is the equipment code from
// the load list.
const char* const kGravaVeiculo =
    "UPDATE KORVA_FRO.EQUIPAMENTO SET ID_INTEGRACAO_TRAFEGUS = :CODIGO WHERE CODIGO_EQUIPAMENTO = :CHAVE";
// Serves both drivers and assistants, which is why the key is the entity and not the employee
// code. Callers pass ID_ENTIDADE_MOTORISTA or ID_ENTIDADE_ENTREGADOR.
const char* const kGravaFuncionario =
    "UPDATE KORVA_RH.FUNCIONARIO SET ID_MOTORISTA_TRAFEGUS = CAST(:CODIGO AS numeric) WHERE ID_ENTIDADE = :CHAVE";

// The JSON library expects UTF-8 and throws on dump when a string is not, so Qt text passes
// through here before it enters a document.
std::string utf8(const QString& t) { return t.toStdString(); }

// The reply's top-level "error" array as JSON text (none when absent); a reply
// that is no object, or whose "error" is no array, takes the exception path.
std::optional<QString> erroDoTopo(const QString& texto)
{
    const monitoramento::ErroResposta e = monitoramento::erroResposta(texto);
    if (!e.valida)
        throw std::runtime_error("resposta sem o formato esperado");
    return e.array;
}

// A member read at the top level only: its absence takes the exception path.
QString doTopo(const QString& texto, const QString& nome)
{
    const std::optional<QString> v = monitoramento::membroTopo(texto, nome);
    if (!v)
        throw std::runtime_error(("a resposta não traz \"" + nome + "\"").toStdString());
    return *v;
}

// An insert's object: every value a string, wrapped as {"<chave>":[object]}.
QString embrulha(const char* chave, const QList<QPair<const char*, QString>>& membros)
{
    // The ordered variant keeps the members in the order the caller listed them. For example,
    // "veiculo" with placa ABC1D23 and tipo_veiculo 3 gives
    // {"veiculo":[{"placa":"ABC1D23","tipo_veiculo":"3"}]}.
    nlohmann::ordered_json objeto = nlohmann::ordered_json::object();
    for (const auto& [nome, v] : membros)
        objeto[nome] = utf8(v);
    nlohmann::ordered_json raiz;
    raiz[chave] = nlohmann::ordered_json::array({objeto});
    return QString::fromStdString(raiz.dump());
}

// The bare object, used as the body of the updates, where the inserts send it wrapped in a named
// array. The same vehicle gives {"placa":"ABC1D23","tipo_veiculo":"3"}.
QString compacto(const QList<QPair<const char*, QString>>& membros)
{
    nlohmann::ordered_json objeto = nlohmann::ordered_json::object();
    for (const auto& [nome, v] : membros)
        objeto[nome] = utf8(v);
    return QString::fromStdString(objeto.dump());
}

} // namespace

// How one operation calls and what its failure leaves for the abort record.
struct TF_IntegracaoMonitoramentoViagens::OperacaoTrafegus {
    // Shown in the log before any check, so a configuration failure still appears under the
    // operation it stopped.
    QString inicio;
    QString nome;          // vRecurso of a configuration failure
    QByteArray metodo;
    std::optional<QString> chave; // appended to the address
    // Ignored when monta is set, because the body is then built at call time.
    QString corpo;
    // What a failed call leaves in vRecurso, vIdentificador and vJsonEnvio, and the text placed
    // before and after the reason in the red line. Configuration failures do not use these fields;
    // they take nome and their own identifier.
    QString recursoFalha, identificadorFalha, envioFalha, prefixoFalha, sufixoFalha;
    bool status999NaFalha = false;  // the vehicle search's failure record
    bool erroComumRecurso = false;  // the driver search raises an ordinary error
    bool abortaNaFalha = true;      // the cancellation returns False instead
    bool comIdViagem = false;       // ":id_viagem" replaced in the address
    // A body written after the console's checks (also the failure record's request).
    std::function<QString()> monta;
};

// Describes a lookup by key: what to request, what to show for either outcome, where a found code
// is stored, and which insert to run when there is none.
struct TF_IntegracaoMonitoramentoViagens::BuscaTrafegus {
    // chave completes the address, while chaveRegistro is the key under which the integration log
    // files the call. They can differ: the driver is searched by tax number and logged by entity
    // id.
    QString inicio, nome, chave, identificador, chaveRegistro;
    QString achou;
    QColor corAchou;
    QString naoAchou;
    QColor corNaoAchou;
    QString prefixoFalha, envioFalha;
    const char* gravaSql = nullptr; // nullptr: the carrier's code is not kept
    // Bound to :CHAVE in gravaSql. Callers leave it at 0 when their query has no row to take the
    // key from.
    double chaveGrava = 0;
    bool codigoDoTopo = false;      // the assistant's code read at the top level only
    // Copied to status999NaFalha: a failed search then records 999 in place of the HTTP status.
    bool status999 = false;
    // Called without a null test when the reply has no code, so every search must set it. Its
    // result is ignored; a refused insert is signalled through vErro.
    std::function<bool()> inclui;
};

// Describes a registration. codigoChave names the reply member whose presence means acceptance,
// and chaveAceita and chaveRecusada are the log keys for the two outcomes.
struct TF_IntegracaoMonitoramentoViagens::InclusaoTrafegus {
    QString inicio, nome, corpo, codigoChave, sucesso, identificador, chaveAceita, chaveRecusada, prefixoFalha;
    // May stay null, as for the carrier, and the returned code is then used only to recognise
    // success.
    const char* gravaSql = nullptr;
    double chaveGrava = 0;
    bool erroDoTopo = false;      // the vehicle and driver read the top-level "error" array
    bool registroAntes = false;   // the assistant's record written before the reply is tested
    // When false, a refusal is shown and logged but vErro is left alone.
    bool marcaErro = true;
};

// Describes an update. Unlike in the other two descriptions, gravaSql must be set here, because
// atualizaTrafegus runs it without a null test.
struct TF_IntegracaoMonitoramentoViagens::AtualizacaoTrafegus {
    // chave completes the address, chaveRegistro is the log key and chaveGrava below selects the
    // row that receives the code. Three different values are normal, as in the driver's update.
    QString inicio, nome, chave, corpo, codigoChave, identificador, chaveRegistro, prefixoFalha;
    bool codigoDoTopo = false;
    const char* gravaSql = nullptr;
    double chaveGrava = 0;
};

// Returns the configured application code if it is exactly three digits after trimming, otherwise
// a blank that chamaTrafegus treats as not configured. It stays text so leading zeros survive: "
// 042 " gives "042", while "42" and "0420" give a blank.
QString TF_IntegracaoMonitoramentoViagens::CodigoAplicacaoTrafegus()
{
    static const QRegularExpression tresDigitos(u"^[0-9]{3}$"_s);
    const QString c = LeConfiguracao(u"trafegus/codigo_aplicacao"_s).toString().trimmed();
    return tresDigitos.match(c).hasMatch() ? c : QString();
}

// Creates the queries without opening them. It has to run before any method that builds the trip
// or looks up the carrier, since those use the pointers directly.
void TF_IntegracaoMonitoramentoViagens::criaConsultasTrafegus()
{
    Q_InserirViagemTrafegus = consultaT(this, "Q_InserirViagemTrafegus", kSqlInserirViagem);
    Q_VeiculoTrafegus = consultaT(this, "Q_VeiculoTrafegus", kSqlVeiculo);
    Q_MotoristaTrafegus = consultaT(this, "Q_MotoristaTrafegus", kSqlMotorista);
    Q_OrigemEmpresaTrafegus = consultaT(this, "Q_OrigemEmpresaTrafegus", kSqlOrigem);
    // The delivery list joins address and number in one field and has no row limit. The
    // multi-argument arg() fills the three markers in one pass, so the inserted SQL is not scanned
    // for markers again.
    Q_LocalEntregaTrafegus =
        consultaT(this, "Q_LocalEntregaTrafegus", kSqlPontos.arg(kEnderecoComNumero, QString(), QString()));
    // The same SQL as the delivery list, but with the address alone, one more column and LIMIT 1,
    // so it returns just the first point in loading order.
    Q_ClienteUltimaEntregaTrafegus = consultaT(this, "Q_ClienteUltimaEntregaTrafegus",
                                               kSqlPontos.arg(u"P.ENDERECO_T"_s, u", P.NOME_FANTAZIA"_s,
                                                              u"\n LIMIT 1"_s));
    Q_ConhecimentosTrafegus = consultaT(this, "Q_ConhecimentosTrafegus", kSqlConhecimentos);
    Q_NFeConhecimentosTrafegus = consultaT(this, "Q_NFeConhecimentosTrafegus", kSqlNFeConhecimentos);
    Q_ConhecimentoUltimaEntregaTrafegus =
        consultaT(this, "Q_ConhecimentoUltimaEntregaTrafegus", kSqlConhecimentoUltimaEntrega);
}

// Closes, binds the current load list and company, and reopens, so the rows reflect the database
// at this moment. It suits queries whose parameters are those two; queries that also need a
// customer or document key are bound by hand in DocumentoViagemTrafegus.
void TF_IntegracaoMonitoramentoViagens::abreTrafegus(db::Query* q)
{
    q->close();
    q->paramByName(u"SEQUENCIAL_ROMANEIO"_s).setAsFloat(vSequencialRomaneio);
    q->paramByName(u"CODIGO_EMPRESA"_s).setAsInteger(vCodigoEmpresa);
    q->open();
}

// The common path of every call: check the console's settings, build body and address, send,
// require a JSON object, then let avalia interpret it. The return value is avalia's, or false when
// the call failed and the operation does not abort. A refusal by the service is not a failure
// here: avalia reports it and still returns true.
bool TF_IntegracaoMonitoramentoViagens::chamaTrafegus(const OperacaoTrafegus& op, const QString& ARecurso,
                                                      int AIdAPI,
                                                      const std::function<bool(const RespostaTrafegus&)>& avalia)
{
    exibirLog(op.inicio, kPretoT);
    Q_ParametrosIntegracao->close();
    Q_ParametrosIntegracao->paramByName(u"ID_INTEGRACAO_API"_s).setAsInteger(AIdAPI);
    Q_ParametrosIntegracao->paramByName(u"NOME_RECURSO"_s).setAsString(ARecurso);
    Q_ParametrosIntegracao->open();
    // Ends the call for a configuration problem, before anything is sent. It runs outside the try
    // block below, so it aborts even for the cancellation, whose abortaNaFalha is false.
    const auto configuracao = [&](const QString& identificador, const QString& mensagem) {
        vStatusCode = 999;
        vRecurso = op.nome;
        vJsonEnvio.clear();
        vIdentificador = identificador;
        exibirLog(mensagem, kVermelhoT);
        ui::Abort();
    };
    // With no settings row both values read as blank, so this message comes first and the resource
    // test below is not reached.
    if (valor(*Q_ParametrosIntegracao, "USUARIO").isEmpty() || valor(*Q_ParametrosIntegracao, "SENHA").isEmpty())
        configuracao(u"Autenticação Pendente"_s, u"Atenção, recurso login não parametrizado no Console de Integração"_s);
    // The returned name is compared with the upper-case form of the request: "EnviarVeiculo"
    // matches a row that reads "ENVIARVEICULO".
    if (valor(*Q_ParametrosIntegracao, "NOME_RECURSO") != ARecurso.toUpper()) {
        const QString m = u"Atenção, recurso "_s + ARecurso + u" não parametrizado na API "_s + QString::number(AIdAPI) +
                          u", verifique no console de Integração."_s;
        // Thrown outside the try block, so it reaches the caller as an ordinary error and leaves
        // vStatusCode, vRecurso and the other failure fields unchanged.
        if (op.erroComumRecurso)
            throw std::runtime_error(m.toStdString());
        configuracao(u"Recurso Pendente"_s, m);
    }
    const QString aplicacao = CodigoAplicacaoTrafegus();
    if (aplicacao.isEmpty())
        configuracao(u"Aplicação Pendente"_s,
                     u"Atenção, código de aplicação da Trafegus (trafegus/codigo_aplicacao) não configurado nesta "
                     "instalação"_s);
    // The password joins m_segredos before the request is sent, and is added once however many
    // calls follow.
    const QString senha = valor(*Q_ParametrosIntegracao, "SENHA");
    if (!m_segredos.contains(senha))
        m_segredos << senha;

    RespostaTrafegus r;
    // Built before the try block on purpose: a database error while assembling the trip is raised
    // as it is and not reported as a failed call to the service.
    r.corpo = op.monta ? op.monta() : op.corpo;
    // A body built by monta is itself what the failure record keeps. Otherwise the record takes
    // envioFalha, which for a search or an insert is not the body sent.
    const QString envioFalha = op.monta ? r.corpo : op.envioFalha;
    // The key is appended with no separator, so the configured resource must already end where the
    // key starts: "/veiculo/" with ABC1D23 becomes "/veiculo/ABC1D23".
    r.endereco = valor(*Q_ParametrosIntegracao, "RECURSO");
    if (op.chave)
        // Every address value encoded: a plate or document cannot change the address.
        r.endereco += QString::fromLatin1(net::HttpClient::percentEncode(*op.chave));
    bool resultado = false;
    // An empty reply or an HTML page reads as the service's failure, not as a blank.
    QString mostrado;
    // From here on, an exception of any origin, including a reply without an expected member or a
    // failed UPDATE inside avalia, ends in the one handler below.
    try {
        if (op.comIdViagem) {
            // Reopened and not just rewound, because InserirViagem writes ID_VIAGEM_TRAFEGUS to
            // the database after the load list may already have been read. Without a row, the trip
            // id sent is 0.
            abreTrafegus(Q_Romaneio);
            Q_Romaneio->first();
            const QString id = Q_Romaneio->recordCount() > 0 ? valor(*Q_Romaneio, "ID_VIAGEM_TRAFEGUS") : u"0"_s;
            r.endereco.replace(u":id_viagem"_s, net::HttpClient::pathSegment(id));
        }
        try {
            const Resposta resp =
                chama(op.metodo, r.endereco, r.corpo.toUtf8(), "application/json",
                      {{QByteArrayLiteral("X-App-Trafegus"), aplicacao.toLatin1()}});
            // Stored before the reply is examined, so the handler has the real status and text
            // even when a later check throws.
            r.status = resp.status;
            r.texto = resp.corpo;
        } catch (const net::HttpError& e) {
            // No reply read: status 0, unless a secret over http was refused (nothing sent).
            const bool recusa =
                e.text() == net::HttpClient::plainHttpRefusal(valor(*Q_ParametrosIntegracao, "INTEGRACAO"));
            r.status = recusa ? 999 : 0;
            r.texto = recusa ? e.text() : falhaDaChamada(e);
            throw;
        }
        // A reply refused as nested too deep already says why (chama).
        if (monitoramento::jsonNaoObjeto(r.texto) && !r.texto.contains(net::mensagemJsonProfundo())) {
            // The reply is repackaged to run the HTTP client's content check, which is wanted for
            // its explanation; the operation fails in any case through the throw that follows.
            net::HttpResponse lida;
            lida.status = r.status;
            lida.body = r.texto.toUtf8();
            try {
                net::HttpClient::confereConteudo(lida, net::HttpRequest::Conteudo::Json);
            } catch (const net::HttpError& invalida) {
                // The explanation replaces the text only for 2xx replies. A 200 carrying an HTML
                // page shows the content check's message, while a 502 carrying one shows the
                // page's own text.
                if (r.status >= 200 && r.status < 300)
                    mostrado = falhaDaChamada(invalida);
            }
            throw std::runtime_error("a resposta não é um objeto JSON");
        }
        // Reached with a non-object only when the text carries the depth message. It fails like
        // the others but leaves mostrado blank, so that message itself is shown.
        if (monitoramento::jsonNaoObjeto(r.texto))
            throw std::runtime_error("a resposta não é um objeto JSON");
        // Runs inside the try block, so a reply accepted with status 200 whose code cannot be
        // written is handled as a failed operation that keeps status 200.
        resultado = avalia(r);
    } catch (const std::exception&) {
        // The failure fields are filled before the abort, because control does not come back to
        // this method after it.
        vStatusCode = op.status999NaFalha ? 999 : r.status;
        vRecurso = op.recursoFalha;
        vJsonEnvio = envioFalha;
        vIdentificador = op.identificadorFalha;
        // An error status with a blank reply would leave the red line without a reason, so one is
        // derived from the status.
        if (mostrado.isEmpty() && r.status >= 400 && r.texto.trimmed().isEmpty())
            mostrado = falhaDaChamada(net::HttpError(QString(), r.status));
        exibirLog(op.prefixoFalha + (mostrado.isEmpty() ? mascarado(r.texto) : mostrado) + op.sufixoFalha, kVermelhoT);
        // The cancellation stops here with false, after leaving the same record and red line as
        // the others.
        if (!op.abortaNaFalha)
            return false;
        ui::Abort();
    }
    return resultado;
}

// Sends a GET for the key and branches on "codigo" in the reply: a code is stored locally, no code
// starts the insert. Updating the record at Trafegus is a separate call to one of the Atualizar
// methods.
bool TF_IntegracaoMonitoramentoViagens::buscaTrafegus(const BuscaTrafegus& b, const QString& ARecurso, int AIdAPI)
{
    OperacaoTrafegus op;
    op.inicio = b.inicio;
    op.nome = b.nome;
    op.metodo = "GET";
    op.chave = b.chave;
    op.recursoFalha = b.nome;
    op.identificadorFalha = b.identificador;
    op.envioFalha = b.envioFalha;
    op.prefixoFalha = b.prefixoFalha;
    op.status999NaFalha = b.status999;
    // Applies to the driver's search alone. The driver's insert goes through incluiTrafegus, which
    // leaves the flag off, so a missing resource there aborts like the rest.
    op.erroComumRecurso = b.nome == u"BuscarMotorista"_s;
    return chamaTrafegus(op, ARecurso, AIdAPI, [&](const RespostaTrafegus& r) {
        // Logged before the outcome is known, so a search is recorded whether or not it finds
        // something, and ahead of the insert it may start. The second argument is 2 for searches,
        // 1 for updates and 0 for inserts and trip calls.
        GravaLogIntegracao(ARecurso, 2, b.identificador, r.texto, r.endereco, b.chaveRegistro, r.status, AIdAPI);
        const QString codigo = getCamposJsonString(r.texto, u"codigo"_s);
        if (codigo.isEmpty()) {
            exibirLog(b.naoAchou, b.corNaoAchou);
            // The insert is a complete call of its own, nested in the evaluation of this reply.
            // The search returns true even if the insert was refused.
            b.inclui();
            return true;
        }
        exibirLog(b.achou, b.corAchou);
        // For the assistant, the first reading only shows that a code exists somewhere; the value
        // stored is read again at the top level. If it is missing there, doTopo throws and the
        // search fails.
        if (b.gravaSql)
            gravaCodigo(b.gravaSql, b.codigoDoTopo ? doTopo(r.texto, u"codigo"_s) : codigo,
                        b.chaveGrava);
        return true;
    });
}

// Sends a POST and treats the presence of the expected code as acceptance; the HTTP status alone
// does not decide. A refusal is shown, logged with 999 and optionally flagged, and the method
// still returns true.
bool TF_IntegracaoMonitoramentoViagens::incluiTrafegus(const InclusaoTrafegus& i, const QString& ARecurso, int AIdAPI)
{
    OperacaoTrafegus op;
    op.inicio = i.inicio;
    op.nome = i.nome;
    op.metodo = "POST";
    op.corpo = i.corpo;
    // The search that called the insert writes the failure record.
    op.recursoFalha = vRecurso;
    op.identificadorFalha = vIdentificador;
    op.envioFalha = vJsonEnvio;
    op.prefixoFalha = i.prefixoFalha;
    return chamaTrafegus(op, ARecurso, AIdAPI, [&](const RespostaTrafegus& r) {
        std::optional<QString> erros;
        // Read before the code, so an "error" member that is not an array stops the insert before
        // any code is stored or logged.
        if (i.erroDoTopo)
            erros = erroDoTopo(r.texto);
        // Filed under the accepted key with the real status whatever the outcome. A refused
        // assistant therefore leaves two records, this one and the 999 one below.
        if (i.registroAntes)
            GravaLogIntegracao(ARecurso, 0, i.identificador, r.texto, i.corpo, i.chaveAceita, r.status, AIdAPI);
        const QString codigo = getCamposJsonString(r.texto, i.codigoChave);
        if (!codigo.isEmpty()) {
            // Stored before the success line and its record, so a failed UPDATE cannot be
            // announced as a success.
            if (i.gravaSql)
                gravaCodigo(i.gravaSql, codigo, i.chaveGrava);
            exibirLog(i.sucesso, kVerdeT);
            if (!i.registroAntes)
                GravaLogIntegracao(ARecurso, 0, i.identificador, r.texto, i.corpo, i.chaveAceita, r.status, AIdAPI);
            return true;
        }
        QString erro;
        if (i.erroDoTopo) {
            // Neither a code nor an error list means the reply cannot be interpreted, so it goes
            // to the failure path and aborts instead of being shown as a refusal.
            if (!erros)
                throw std::runtime_error("a resposta recusada não traz o array \"error\"");
            erro = *erros;
        } else {
            // Assistant and carrier refusals are read leniently: a missing "error" member does not
            // throw, and the red line appears all the same.
            erro = getCamposJsonString(r.texto, u"error"_s);
        }
        exibirLog(u"Falha! "_s + mascarado(erro), kVermelhoT);
        if (i.marcaErro)
            vErro = true;
        // The log gets 999 in place of the HTTP status, so a refusal that arrived with 200 can
        // still be told apart from an acceptance.
        GravaLogIntegracao(ARecurso, 0, i.identificador, r.texto, i.corpo, i.chaveRecusada, 999, AIdAPI);
        return true;
    });
}

// Sends a PUT for a record that already has a key and stores the code that comes back. It does not
// depend on a preceding search, so the failure record uses its own name and body.
bool TF_IntegracaoMonitoramentoViagens::atualizaTrafegus(const AtualizacaoTrafegus& a, const QString& ARecurso,
                                                         int AIdAPI)
{
    OperacaoTrafegus op;
    op.inicio = a.inicio;
    op.nome = a.nome;
    op.metodo = "PUT";
    op.chave = a.chave;
    op.corpo = a.corpo;
    op.recursoFalha = a.nome;
    op.identificadorFalha = chave();
    op.envioFalha = a.corpo;
    op.prefixoFalha = a.prefixoFalha;
    return chamaTrafegus(op, ARecurso, AIdAPI, [&](const RespostaTrafegus& r) {
        // Any status other than 200, 201 included, leaves the stored code and the integration log
        // as they were and the caller gets true.
        if (r.status != 200)
            return true;
        // The top-level reading throws when the member is missing, which protects the stored code
        // from being replaced by a blank. The other reading has no such check.
        const QString codigo = a.codigoDoTopo ? doTopo(r.texto, a.codigoChave)
                                              : getCamposJsonString(r.texto, a.codigoChave);
        exibirLog(a.inicio, kPretoT);
        gravaCodigo(a.gravaSql, codigo, a.chaveGrava);
        GravaLogIntegracao(ARecurso, 1, a.identificador, r.texto, a.corpo, a.chaveRegistro, r.status, AIdAPI);
        return true;
    });
}

namespace {

// Search, insert and update all take the plate from here, so the address, the body and the log
// identifiers show the same value.
QString placa(db::Query& romaneio) { return valor(romaneio, "PLACA_VEICULO"); }

} // namespace

// Searches by plate on the load list's first row. A found vehicle has its code written to
// EQUIPAMENTO; otherwise EnviarVeiculoTrafegus runs with the same API id.
bool TF_IntegracaoMonitoramentoViagens::BuscarVeiculoTrafegus(const QString& ARecurso, int AIdAPI)
{
    Q_Romaneio->first();
    BuscaTrafegus b;
    b.inicio = u"Buscando veículo"_s;
    b.nome = u"BuscarVeiculo"_s;
    b.chave = placa(*Q_Romaneio);
    b.identificador = u"BuscarVeiculo Placa: "_s + b.chave;
    b.chaveRegistro = chave();
    b.achou = u"Veículo encontrado, iniciando atualização do veículo"_s;
    b.corAchou = kVerdeT;
    b.naoAchou = u"Veículo não encontrado, iniciando inclusão do veículo"_s;
    b.corNaoAchou = kPretoT;
    b.prefixoFalha = u"Atenção! Falha na Busca de Veículo - "_s;
    b.gravaSql = kGravaVeiculo;
    b.chaveGrava = Q_Romaneio->recordCount() > 0 ? Q_Romaneio->fieldByName(u"CODIGO_VEICULO"_s).asFloat() : 0;
    // The vehicle's search is the only one that sets this, so its failures are recorded as 999
    // even when the service answered with another status.
    b.status999 = true;
    b.inclui = [&] { return EnviarVeiculoTrafegus(u"EnviarVeiculo"_s, AIdAPI); };
    // The failure record's fields hold while the insert runs: it is the search's.
    vRecurso = b.nome;
    vIdentificador = b.identificador;
    vJsonEnvio.clear();
    return buscaTrafegus(b, ARecurso, AIdAPI);
}

// Registers the vehicle with its plate and wheel type. It takes the failure record from the fields
// BuscarVeiculoTrafegus set, so a call from elsewhere must fill vRecurso, vIdentificador and
// vJsonEnvio first.
bool TF_IntegracaoMonitoramentoViagens::EnviarVeiculoTrafegus(const QString& ARecurso, int AIdAPI)
{
    Q_Romaneio->first();
    InclusaoTrafegus i;
    i.inicio = u"Enviando veículo"_s;
    i.nome = u"EnviarVeiculo"_s;
    i.corpo = embrulha("veiculo", {{"placa", placa(*Q_Romaneio)}, {"tipo_veiculo", valor(*Q_Romaneio, "TIPO_RODADO")}});
    i.codigoChave = u"codigo_veiculo"_s;
    i.sucesso = u"Veículo enviado com sucesso!"_s;
    i.identificador = u"EnviarVeiculo Placa: "_s + placa(*Q_Romaneio);
    i.chaveAceita = chave();
    // Refusals carry a "Romaneio: " prefix in the log key, so a lookup by the bare key finds
    // accepted vehicles but not refused ones.
    i.chaveRecusada = u"Romaneio: "_s + chave();
    i.prefixoFalha = u"Atenção! Falha no Envio de Veículo - "_s;
    i.gravaSql = kGravaVeiculo;
    i.chaveGrava = Q_Romaneio->recordCount() > 0 ? Q_Romaneio->fieldByName(u"CODIGO_VEICULO"_s).asFloat() : 0;
    i.erroDoTopo = true;
    return incluiTrafegus(i, ARecurso, AIdAPI);
}

// Searches by the driver's tax number, but logs and stores by the driver's entity id. Of the
// searches, this is the one that raises an ordinary error when its resource is not configured.
bool TF_IntegracaoMonitoramentoViagens::BuscarMotorista(const QString& ARecurso, int AIdAPI)
{
    Q_Romaneio->first();
    BuscaTrafegus b;
    b.inicio = u"Buscando motorista"_s;
    b.nome = u"BuscarMotorista"_s;
    b.chave = valor(*Q_Romaneio, "CPF_CNPJ_MOTORISTA");
    b.identificador = u"BuscarMotorista Romaneio: "_s + chave();
    b.chaveRegistro = valor(*Q_Romaneio, "ID_ENTIDADE_MOTORISTA");
    b.achou = u"Motorista encontrado, iniciando atualização do motorista"_s;
    b.corAchou = kVerdeT;
    b.naoAchou = u"Motorista não encontrado, iniciando inclusão do motorista"_s;
    b.corNaoAchou = kPretoT;
    b.prefixoFalha = u"Atenção! Falha na Busca de Motorista - "_s;
    b.gravaSql = kGravaFuncionario;
    b.chaveGrava = Q_Romaneio->recordCount() > 0 ? Q_Romaneio->fieldByName(u"ID_ENTIDADE_MOTORISTA"_s).asFloat() : 0;
    b.inclui = [&] { return EnviarMotorista(u"EnviarMotorista"_s, AIdAPI); };
    vRecurso = b.nome;
    vIdentificador = b.identificador;
    vJsonEnvio.clear();
    return buscaTrafegus(b, ARecurso, AIdAPI);
}

// Registers the driver with tax number and name. The reply must carry "codigo_motorista", which
// then goes to the same employee column the search fills.
bool TF_IntegracaoMonitoramentoViagens::EnviarMotorista(const QString& ARecurso, int AIdAPI)
{
    Q_Romaneio->first();
    InclusaoTrafegus i;
    i.inicio = u"Enviando Motorista"_s;
    i.nome = u"EnviarMotorista"_s;
    i.corpo = embrulha("motorista", {{"cpf_motorista", valor(*Q_Romaneio, "CPF_CNPJ_MOTORISTA")},
                                     {"nome", valor(*Q_Romaneio, "NOME")}});
    i.codigoChave = u"codigo_motorista"_s;
    i.sucesso = u"Motorista enviado com sucesso!"_s;
    i.identificador = u"EnviarMotorista Romaneio: "_s + chave();
    i.chaveAceita = i.chaveRecusada = valor(*Q_Romaneio, "ID_ENTIDADE_MOTORISTA");
    i.prefixoFalha = u"Atenção! Falha no Envio do Motorista - "_s;
    i.gravaSql = kGravaFuncionario;
    i.chaveGrava = Q_Romaneio->recordCount() > 0 ? Q_Romaneio->fieldByName(u"ID_ENTIDADE_MOTORISTA"_s).asFloat() : 0;
    i.erroDoTopo = true;
    return incluiTrafegus(i, ARecurso, AIdAPI);
}

// Works on the current row of Q_BuscaAjudanteRomaneio and does not move it, so a caller with
// several assistants has to position the query before each call. The driver's search, in contrast,
// returns to the first row itself.
bool TF_IntegracaoMonitoramentoViagens::BuscarAjudante(const QString& ARecurso, int AIdAPI)
{
    db::Query& a = *Q_BuscaAjudanteRomaneio;
    BuscaTrafegus b;
    b.inicio = u"Buscando Ajudante"_s;
    b.nome = u"BuscarAjudante"_s;
    b.chave = valor(a, "CPF_CNPJ_ENTREGADOR");
    b.identificador = u"BuscarAjudante Romaneio:"_s + chave();
    b.chaveRegistro = valor(a, "ID_ENTIDADE_ENTREGADOR");
    b.achou = u"Ajudante encontrado, iniciando atualização do ajudante"_s;
    b.corAchou = kPretoT;
    b.naoAchou = u"Ajudante não encontrado, iniciando inclusão do ajudante"_s;
    b.corNaoAchou = kVerdeT;
    b.prefixoFalha = u"Atenção! Falha na Busca do Ajudante - "_s;
    // The failure record shows an empty JSON object as the request, although a GET sends no body.
    // vJsonEnvio receives the same text below so that a failed insert keeps it.
    b.envioFalha = u"{}"_s;
    b.gravaSql = kGravaFuncionario;
    b.chaveGrava = a.recordCount() > 0 ? a.fieldByName(u"ID_ENTIDADE_ENTREGADOR"_s).asFloat() : 0;
    b.codigoDoTopo = true;
    b.inclui = [&] { return EnviarAjudante(u"EnviarAjudante"_s, AIdAPI); };
    vRecurso = b.nome;
    vIdentificador = b.identificador;
    vJsonEnvio = b.envioFalha;
    return buscaTrafegus(b, ARecurso, AIdAPI);
}

bool TF_IntegracaoMonitoramentoViagens::EnviarAjudante(const QString& ARecurso, int AIdAPI)
{
    db::Query& a = *Q_BuscaAjudanteRomaneio;
    InclusaoTrafegus i;
    i.inicio = u"Enviando ajudante"_s;
    i.nome = u"EnviarAjudante"_s;
    i.corpo = embrulha("ajudante", {{"cpf_ajudante", valor(a, "CPF_CNPJ_ENTREGADOR")},
                                    {"nome", valor(a, "ENTREGADOR_NOME")}});
    // The insert and the update answer with "codigo_embarcador", while the search answers with
    // "codigo". The value goes to the same employee column in each case.
    i.codigoChave = u"codigo_embarcador"_s;
    i.sucesso = u"Ajudante enviado com sucesso!"_s;
    i.identificador = u"EnviarAjudante Romaneio: "_s + chave();
    i.chaveAceita = i.chaveRecusada = valor(a, "ID_ENTIDADE_ENTREGADOR");
    i.prefixoFalha = u"Atenção! Falha no Envio do Ajudante - "_s;
    i.gravaSql = kGravaFuncionario;
    i.chaveGrava = a.recordCount() > 0 ? a.fieldByName(u"ID_ENTIDADE_ENTREGADOR"_s).asFloat() : 0;
    i.registroAntes = true;
    // A refused assistant lets the send go on.
    i.marcaErro = false;
    return incluiTrafegus(i, ARecurso, AIdAPI);
}

// Searches by the carrier's tax number. It opens Q_InserirViagemTrafegus, which
// EnviarTransportador then reads as it stands. A cancelled load list, or one without invoices,
// gives no row and so a blank key.
bool TF_IntegracaoMonitoramentoViagens::BuscarTransportador(const QString& ARecurso, int AIdAPI)
{
    abreTrafegus(Q_InserirViagemTrafegus);
    BuscaTrafegus b;
    b.inicio = u"Buscando Transportador"_s;
    b.nome = u"BuscarTransportador"_s;
    b.chave = valor(*Q_InserirViagemTrafegus, "DOCUMENTO_TRANSPORTADOR");
    b.identificador = u"BuscarTransportador Romaneio: "_s + chave();
    b.chaveRegistro = b.chave;
    b.achou = u"Transportador encontrado"_s;
    b.corAchou = kVerdeT;
    b.naoAchou = u"Transportador não encontrado, iniciando inclusão do transportador"_s;
    b.corNaoAchou = kVerdeT;
    b.prefixoFalha = u"Atenção! Falha na Busca do Transportador - "_s;
    b.envioFalha = u"{}"_s;
    // gravaSql is left null, so a carrier that is found produces the green line and the search
    // record but no local update.
    b.inclui = [&] { return EnviarTransportador(u"EnviarTransportador"_s, AIdAPI); };
    vRecurso = b.nome;
    vIdentificador = b.identificador;
    vJsonEnvio = b.envioFalha;
    return buscaTrafegus(b, ARecurso, AIdAPI);
}

// Reads the row that BuscarTransportador left open, without reopening it, so that search must come
// first. The person type is fixed, and the registered name fills both "nome" and "razao_social".
bool TF_IntegracaoMonitoramentoViagens::EnviarTransportador(const QString& ARecurso, int AIdAPI)
{
    db::Query& t = *Q_InserirViagemTrafegus;
    InclusaoTrafegus i;
    i.inicio = u"Enviando Transportador"_s;
    i.nome = u"EnviarTransportador"_s;
    i.corpo = embrulha("transportador", {{"documento_transportador", valor(t, "DOCUMENTO_TRANSPORTADOR")},
                                         {"tipo_pessoa", u"pjur"_s},
                                         {"nome", valor(t, "RAZAO_SOCIAL")},
                                         {"razao_social", valor(t, "RAZAO_SOCIAL")}});
    i.codigoChave = u"codigo_transportador"_s;
    i.sucesso = u"Transportador enviado com sucesso!"_s;
    i.identificador = u"EnviarTransportador Romaneio: "_s + chave();
    i.chaveAceita = i.chaveRecusada = valor(t, "DOCUMENTO_TRANSPORTADOR");
    i.prefixoFalha = u"Atenção! Falha no Envio do Transportador - "_s;
    return incluiTrafegus(i, ARecurso, AIdAPI);
}

// Updates by plate, sending the plate and wheel type of the first row, and writes the returned
// code to EQUIPAMENTO again.
bool TF_IntegracaoMonitoramentoViagens::AtualizarVeiculo(const QString& ARecurso, int AIdAPI)
{
    Q_Romaneio->first();
    AtualizacaoTrafegus a;
    a.inicio = u"Atualizando veículo"_s;
    a.nome = u"AtualizarVeiculo"_s;
    a.chave = placa(*Q_Romaneio);
    a.corpo = compacto({{"placa", placa(*Q_Romaneio)}, {"tipo_veiculo", valor(*Q_Romaneio, "TIPO_RODADO")}});
    a.codigoChave = u"codigo"_s;
    a.identificador = placa(*Q_Romaneio);
    a.chaveRegistro = chave();
    a.prefixoFalha = u"Atenção! Falha na Busca de Veículo - "_s;
    a.gravaSql = kGravaVeiculo;
    a.chaveGrava = Q_Romaneio->recordCount() > 0 ? Q_Romaneio->fieldByName(u"CODIGO_VEICULO"_s).asFloat() : 0;
    return atualizaTrafegus(a, ARecurso, AIdAPI);
}

bool TF_IntegracaoMonitoramentoViagens::AtualizarMotorista(const QString& ARecurso, int AIdAPI)
{
    Q_Romaneio->first();
    AtualizacaoTrafegus a;
    a.inicio = u"Atualizando motorista"_s;
    a.nome = u"AtualizarMotorista"_s;
    // The address uses the Trafegus code kept on the employee, not the tax number, so that code
    // has to be in the load list's row before this runs.
    a.chave = valor(*Q_Romaneio, "ID_MOTORISTA_TRAFEGUS");
    a.corpo = compacto({{"cpf_motorista", valor(*Q_Romaneio, "CPF_CNPJ_MOTORISTA")},
                        {"nome", valor(*Q_Romaneio, "NOME")}});
    a.codigoChave = u"codigo"_s;
    a.codigoDoTopo = true;
    a.identificador = chave();
    a.chaveRegistro = valor(*Q_Romaneio, "ID_ENTIDADE_MOTORISTA");
    a.prefixoFalha = u"Atenção! Falha na Atualização do Motorista - "_s;
    a.gravaSql = kGravaFuncionario;
    a.chaveGrava = Q_Romaneio->recordCount() > 0 ? Q_Romaneio->fieldByName(u"ID_ENTIDADE_MOTORISTA"_s).asFloat() : 0;
    return atualizaTrafegus(a, ARecurso, AIdAPI);
}

// Updates the assistant on the query's current row, addressed by tax number, unlike the driver.
// The returned code has to be at the top level of the reply or the operation fails.
bool TF_IntegracaoMonitoramentoViagens::AtualizarAjudante(const QString& ARecurso, int AIdAPI)
{
    db::Query& q = *Q_BuscaAjudanteRomaneio;
    AtualizacaoTrafegus a;
    a.inicio = u"Atualizando judante"_s;
    a.nome = u"AtualizarAjudante"_s;
    a.chave = valor(q, "CPF_CNPJ_ENTREGADOR");
    a.corpo = compacto({{"cpf_ajudante", valor(q, "CPF_CNPJ_ENTREGADOR")}, {"nome", valor(q, "ENTREGADOR_NOME")}});
    a.codigoChave = u"codigo_embarcador"_s;
    a.codigoDoTopo = true;
    a.identificador = chave();
    a.chaveRegistro = valor(q, "ID_ENTIDADE_ENTREGADOR");
    a.prefixoFalha = u"Atenção! Falha na Atualização do Ajudante - "_s;
    a.gravaSql = kGravaFuncionario;
    a.chaveGrava = q.recordCount() > 0 ? q.fieldByName(u"ID_ENTIDADE_ENTREGADOR"_s).asFloat() : 0;
    return atualizaTrafegus(a, ARecurso, AIdAPI);
}

namespace {

using Ordenado = nlohmann::ordered_json;

// Builds one place of the trip. The column names are parameters because the company query and the
// delivery queries name them differently. With no row, every member is still present but blank.
Ordenado local(db::Query& q, const char* cidade, const char* estado, const char* latitude, const char* longitude)
{
    Ordenado o = Ordenado::object();
    o["vloc_descricao"] = utf8(valor(q, "NOME_FANTASIA"));
    o["logradouro"] = utf8(valor(q, "ENDERECO"));
    o["complemento"] = "";
    o["cep"] = utf8(valor(q, "CEP"));
    o["numero"] = utf8(valor(q, "NUMERO"));
    o["bairro"] = utf8(valor(q, "BAIRRO"));
    // The caller's column decides the content: the origin passes the city's name, while deliveries
    // and destination pass the IBGE municipality code.
    o["cida_descricao_ibge"] = utf8(valor(q, cidade));
    o["sigla_estado"] = utf8(valor(q, estado));
    o["pais"] = "";
    o["refe_latitude"] = utf8(valor(q, latitude));
    o["refe_longitude"] = utf8(valor(q, longitude));
    return o;
}

} // namespace

// Builds the whole trip document as indented JSON from fresh queries. If the trip query returns no
// row, for instance because the load list is cancelled or has no invoices, the result is a
// "viagem" array with one empty object.
QString TF_IntegracaoMonitoramentoViagens::DocumentoViagemTrafegus()
{
    // Opened together before building starts. The delivery points and the transport documents are
    // opened further down, where they are needed.
    for (db::Query* q : {Q_InserirViagemTrafegus, Q_VeiculoTrafegus, Q_MotoristaTrafegus, Q_OrigemEmpresaTrafegus,
                         Q_ClienteUltimaEntregaTrafegus})
        abreTrafegus(q);
    // Turns an open query of transport documents into an array, each entry with its invoices. It
    // serves both the delivery points and the destination, whose queries return the same three
    // columns.
    const auto conhecimentos = [this](db::Query& ctes) {
        Ordenado lista = Ordenado::array();
        for (ctes.first(); !ctes.eof(); ctes.next()) {
            Ordenado cte = Ordenado::object();
            cte["vlco_numero"] = utf8(valor(ctes, "NUMERO_DOCUMENTO"));
            cte["vlco_valor"] = utf8(valor(ctes, "VALOR_PRESTACAO_SERVICO_TOTAL"));
            db::Query& nfes = *Q_NFeConhecimentosTrafegus;
            // One query object is reused for each document, so it has to be closed and bound again
            // with the new ID_CTE before its rows are read.
            nfes.close();
            nfes.paramByName(u"ID_CTE"_s).setAsFloat(ctes.fieldByName(u"ID_CTE"_s).asFloat());
            nfes.paramByName(u"SEQUENCIAL_ROMANEIO"_s).setAsFloat(vSequencialRomaneio);
            nfes.paramByName(u"CODIGO_EMPRESA"_s).setAsInteger(vCodigoEmpresa);
            nfes.open();
            Ordenado notas = Ordenado::array();
            for (nfes.first(); !nfes.eof(); nfes.next())
                notas.push_back(Ordenado{{"vnfi_numero", utf8(valor(nfes, "VNFI_NUMERO"))},
                                         {"vnfi_pedido", utf8(valor(nfes, "VNFI_PEDIDO"))},
                                         {"vnfi_valor", utf8(valor(nfes, "VNFI_VALOR"))}});
            cte["notas_fiscais"] = notas;
            lista.push_back(cte);
        }
        return lista;
    };

    Ordenado viagem = Ordenado::object();
    db::Query& v = *Q_InserirViagemTrafegus;
    for (v.first(); !v.eof(); v.next()) {
        viagem["viag_codigo_externo"] = utf8(valor(v, "VIAG_CODIGO_EXTERNO"));
        // The query gives "2" when at least one invoice goes to a state other than its issuer's,
        // and "1" otherwise.
        viagem["viag_ttra_codigo"] = utf8(valor(v, "VIAG_TTRA_CODIGO"));
        viagem["viag_pgpg_codigo"] = utf8(valor(v, "VIAG_PGPG_CODIGO"));
        viagem["documento_transportador"] = utf8(valor(v, "DOCUMENTO_TRANSPORTADOR"));
        QString carga = valor(v, "VIAG_VALOR_CARGA");
        // The amount's text may carry a decimal comma, and the document uses a point: "1234,56"
        // becomes "1234.56". Text without a comma is left alone.
        const qsizetype virgula = carga.indexOf(u',');
        if (virgula >= 0)
            carga[virgula] = u'.';
        viagem["viag_valor_carga"] = utf8(carga);
        Ordenado veiculos = Ordenado::array();
        for (Q_VeiculoTrafegus->first(); !Q_VeiculoTrafegus->eof(); Q_VeiculoTrafegus->next())
            veiculos.push_back(Ordenado{{"placa", utf8(valor(*Q_VeiculoTrafegus, "PLACA"))}});
        viagem["veiculos"] = veiculos;
        Ordenado motoristas = Ordenado::array();
        for (Q_MotoristaTrafegus->first(); !Q_MotoristaTrafegus->eof(); Q_MotoristaTrafegus->next())
            motoristas.push_back(Ordenado{{"cpf_moto", utf8(valor(*Q_MotoristaTrafegus, "CPF_MOTO"))}});
        viagem["motoristas"] = motoristas;
        // Asking the database keeps the planned times independent of this machine's clock. Read at
        // 08:00, the start is 08:10 the same day and the end 08:00 the next day.
        db::Query previsao;
        previsao.setSql(kSqlPrevisao);
        previsao.open();
        viagem["viag_previsao_inicio"] =
            utf8(net::dataHoraComFuso(previsao.fieldByName(u"INICIO"_s).asDateTime()));
        viagem["viag_previsao_fim"] = utf8(net::dataHoraComFuso(previsao.fieldByName(u"FIM"_s).asDateTime()));
        Q_Romaneio->first();
        viagem["coordenadas"] = utf8(valor(*Q_Romaneio, "POLYLINE_ROTEIRIZADOR"));
        // The coordinates come from the customer row matching the company's tax number, so they
        // are blank when there is no such customer, while the address is still filled.
        viagem["origem"] = local(*Q_OrigemEmpresaTrafegus, "CIDADE", "UF", "REFE_LATITUDE", "REFE_LONGITUDE");

        Ordenado locais = Ordenado::array();
        db::Query& pontos = *Q_LocalEntregaTrafegus;
        abreTrafegus(&pontos);
        for (pontos.first(); !pontos.eof(); pontos.next()) {
            Ordenado ponto = local(pontos, "CODIGO_MUNICIPIO_IBGE", "ESTADO", "LATITUDE", "LONGITUDE");
            db::Query& ctes = *Q_ConhecimentosTrafegus;
            // Bound again for each delivery point, since the customer changes from point to point
            // and abreTrafegus does not set that parameter.
            ctes.close();
            ctes.paramByName(u"CODIGO_CLIENTE"_s).setAsFloat(pontos.fieldByName(u"CODIGO_CLIENTE"_s).asFloat());
            ctes.paramByName(u"SEQUENCIAL_ROMANEIO"_s).setAsFloat(vSequencialRomaneio);
            ctes.paramByName(u"CODIGO_EMPRESA"_s).setAsInteger(vCodigoEmpresa);
            ctes.open();
            // A point without transport documents is sent without the "conhecimentos" member, not
            // with an empty array. The destination follows the same rule.
            if (ctes.recordCount() > 0)
                ponto["conhecimentos"] = conhecimentos(ctes);
            locais.push_back(ponto);
        }
        viagem["locais"] = locais;

        // Already opened at the start and limited to one row, so it can be read without moving to
        // the first record.
        db::Query& ultima = *Q_ClienteUltimaEntregaTrafegus;
        Ordenado destino = local(ultima, "CODIGO_MUNICIPIO_IBGE", "ESTADO", "LATITUDE", "LONGITUDE");
        abreTrafegus(Q_ConhecimentoUltimaEntregaTrafegus);
        if (Q_ConhecimentoUltimaEntregaTrafegus->recordCount() > 0)
            destino["conhecimentos"] = conhecimentos(*Q_ConhecimentoUltimaEntregaTrafegus);
        viagem["destino"] = destino;
    }
    Ordenado raiz;
    raiz["viagem"] = Ordenado::array({viagem});
    return QString::fromStdString(raiz.dump(2));
}

// Sends the trip and, when a trip code comes back, stores it on the load list and marks it as
// sent. The hard case is a trip accepted by Trafegus whose code could not be saved, which the
// outer handler reports separately.
bool TF_IntegracaoMonitoramentoViagens::InserirViagem(const QString& ARecurso, int AIdAPI)
{
    const QString identificador = u"InserirViagem Romaneio: "_s + chave();
    OperacaoTrafegus op;
    op.inicio = u"Enviando Viagem"_s;
    op.nome = u"InserirViagem"_s;
    op.metodo = "POST";
    op.recursoFalha = u"enviarViagem"_s;
    op.identificadorFalha = identificador;
    op.prefixoFalha = u"Atenção! Falha no Envio de Viagem - "_s;
    op.sufixoFalha = u", verique no console de integração"_s;
    op.monta = [this] { return DocumentoViagemTrafegus(); };
    // Holds a value only between the acceptance and the successful UPDATE. Finding it filled in
    // the handler therefore means that the trip exists at Trafegus but not on the load list.
    std::optional<QString> codigoAceito;
    QString respostaAceita;
    try {
        return chamaTrafegus(op, ARecurso, AIdAPI, [&](const RespostaTrafegus& r) {
            const std::optional<QString> erros = erroDoTopo(r.texto);
            const QString codigo = getCamposJsonString(r.texto, u"cod_viagem"_s);
            if (!codigo.isEmpty()) {
                codigoAceito = codigo;
                respostaAceita = r.texto;
                // Set on acceptance because chamaTrafegus writes vStatusCode only when something
                // fails.
                vStatusCode = r.status;
                db::Params p;
                p.add(u"CODIGO"_s, db::DataType::String).setAsString(codigo);
                p.add(u"SEQUENCIAL_ROMANEIO"_s).setAsFloat(vSequencialRomaneio);
                executaSql(u"UPDATE KORVA_VEN.ROMANEIO SET STATUS_MONITORAMENTO = '1', "
                           "ID_VIAGEM_TRAFEGUS = CAST(:CODIGO AS numeric) "
                           "WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"_s,
                           p);
                // Cleared as soon as the UPDATE has succeeded, so a later error, such as one while
                // logging, is not reported as an unsaved trip.
                codigoAceito.reset();
                exibirLog(u"Viagem enviado com sucesso!"_s, kVerdeT);
                vViagemFaturada = true;
                GravaLogIntegracao(ARecurso, 0, identificador, r.texto, r.corpo, chave(), r.status, AIdAPI);
                return true;
            }
            // Without a trip code there must at least be an error array to show; otherwise the
            // reply counts as a failed call and aborts.
            if (!erros)
                throw std::runtime_error("a resposta recusada não traz o array \"error\"");
            exibirLog(mascarado(*erros), kVermelhoT);
            vErro = true;
            GravaLogIntegracao(ARecurso, 0, identificador, r.texto, r.corpo, chave(), 999, AIdAPI);
            return true;
        });
    } catch (const ui::SilentAbort&) {
        // Accepted by Trafegus but not written here: the next Envia would insert
        // the same trip again, so the code stays in the red line and the record.
        if (codigoAceito) {
            exibirLog(u"Atenção! A viagem "_s + *codigoAceito +
                          u" foi registrada na Trafegus, mas não foi gravada no romaneio"_s,
                      kVermelhoT);
            // Replaces the silent abort with an ordinary error whose text is the masked reply, so
            // the caller gets the service's answer with the trip code in it.
            throw std::runtime_error(mascarado(respostaAceita).toStdString());
        }
        // Configuration failures and failed calls also arrive as silent aborts; with no accepted
        // code pending they pass through unchanged.
        throw;
    }
}

// Confirms or cancels the trip already stored on the load list; the two differ in the status sent,
// the texts and the reaction to failure. Confirming sends status 1 and sets the local status to 2,
// and cancelling sends 2 and sets 3.
bool TF_IntegracaoMonitoramentoViagens::statusViagemTrafegus(bool cancela, const QString& ARecurso, int AIdAPI)
{
    OperacaoTrafegus op;
    op.inicio = cancela ? u"CancelarViagem"_s : u"Efetivando Viagem"_s;
    op.nome = cancela ? u"CancelarViagem"_s : u"AtualizarViagem"_s;
    op.metodo = "PUT";
    op.corpo = cancela ? u" {\"status_viagem\": {\"id_novo_status\": 2}}"_s
                       : u" {\"status_viagem\": {\"id_novo_status\": 1}}"_s;
    // The address carries ":id_viagem", which chamaTrafegus replaces with the id read fresh from
    // the load list, so a trip inserted just before can be confirmed.
    op.comIdViagem = true;
    op.recursoFalha = cancela ? u"CancelarViagem"_s : u"efetivarviagem"_s;
    op.identificadorFalha = cancela ? u"Cancelamento viagem Pendente"_s : u"Efetivando viagem Pendente"_s;
    op.envioFalha = op.corpo;
    op.prefixoFalha =
        cancela ? u"Atenção! Falha no cancelamento da viagem - "_s : u"Atenção! Falha na efetivação da viagem - "_s;
    op.sufixoFalha = u", verique no console de integração"_s;
    op.abortaNaFalha = !cancela;
    const QString identificador = cancela ? u"Cancelamento viagem"_s : u"Efetivando viagem"_s;
    return chamaTrafegus(op, ARecurso, AIdAPI, [&](const RespostaTrafegus& r) {
        // Only 201 counts as done. A 200 leaves the local status unchanged and shows the reply in
        // red.
        if (r.status == 201) {
            vStatusCode = 201;
            atualizaStatus(cancela ? 3 : 2);
            exibirLog(cancela ? u"Viagem Cancelada com sucesso!"_s : u"Viagem Efetivada com sucesso!"_s, kVerdeT);
            GravaLogIntegracao(ARecurso, 0, identificador, r.texto, r.corpo, chave(), 201, AIdAPI);
            return true;
        }
        exibirLog(mascarado(r.texto), kVermelhoT);
        // A refused confirmation is also logged, with its real status; a refused cancellation
        // appears only in the red line. Both return true, so false from a cancellation means that
        // the call itself failed.
        if (!cancela)
            GravaLogIntegracao(ARecurso, 0, identificador, r.texto, r.corpo, chave(), r.status, AIdAPI);
        return true;
    });
}

// Confirms the trip; a failed call aborts.
bool TF_IntegracaoMonitoramentoViagens::AtualizarViagem(const QString& ARecurso, int AIdAPI)
{
    return statusViagemTrafegus(false, ARecurso, AIdAPI);
}

// Cancels the trip. A failed call returns false so the caller can carry on, but missing
// configuration still aborts.
bool TF_IntegracaoMonitoramentoViagens::CancelarViagem(const QString& ARecurso, int AIdAPI)
{
    return statusViagemTrafegus(true, ARecurso, AIdAPI);
}

} // namespace korva
