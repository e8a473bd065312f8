// Ravex: the call shared by every operation, the invoiced trip with its
// deliveries, invoices and their items, and its cancellation.
#include "integrations/monitoramento/U_IntegracaoMonitoramentoViagens.h"

#include "integrations/monitoramento/RespostaMonitoramento.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "net/HttpClient.h"
#include "ui/Abort.h"

#include <QApplication>
#include <QPalette>
#include <QSet>

#include <nlohmann/json.hpp>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korva {

namespace {

// Sends an invoiced trip to Ravex in the order trip, deliveries, invoices, items, because each
// address needs the ids Ravex returned for the levels above. Each operation fills an OperacaoRavex
// and hands it to chamaRavex, which checks the parameters, sends, judges the answer, stores the
// returned id and writes the log. The stored ids mark what was already sent, so a later run
// resumes where an earlier one stopped; cancelling clears them. The steps share the query cursors,
// the vSequencial fields, m_notaItensRavex and vErro, so the queries must be reopened after ids
// are saved and before the next level reads them.
QColor destaque() { return QApplication::palette().color(QPalette::Highlight); }
const QColor kVerde(0x00, 0x80, 0x00);

QString campo(db::Query& q, const char* nome) { return q.fieldByName(QString::fromLatin1(nome)).asString(); }
// No rows, NULL and a text of spaces all count as empty. The row count is tested first so that no
// field is read from an empty result.
bool vazio(db::Query& q, const char* nome)
{
    return q.recordCount() == 0 || q.fieldByName(QString::fromLatin1(nome)).isNull() ||
           campo(q, nome).trimmed().isEmpty();
}

// Every query of the road takes the load list and the company (0: any),
// and a cancelled load list gives no rows.
const QString kSqlViagemFaturada = uR"sql(SELECT R.SEQUENCIAL_ROMANEIO IDENTIFICADOR,
       0 TEMPERATURAMINIMA, 0 TEMPERATURAMAXIMA, 'DIS' TIPO,
       NS.PESO_BRUTO PESOBRUTOTOTAL, NS.PESO_LIQUIDO PESOLIQUIDOTOTAL, NS.VALOR_TOTAL VALOR,
       NS.QUANTIDADE_VOLUMES QUANTIDADECAIXAS, R.KM_FINAL KMESTIMADO,
       0 DIVISAOEMPRESARIAL, 0 ORIGEMID, 0 DESTINOID, 0 TABELAFRETEID, 0 MOTORISTAID, 0 VIAGEMPLANEJADAID,
       0 PROJETOID, PAR.ID_EMBARCADOR_RAVEX, PAR.ID_EMPRESA_RAVEX UNIDADEID,
       PRO.ID_INTEGRACAO_RAVEX COOPERATIVAID, PRO.ID_INTEGRACAO_RAVEX TRANSPORTADORAID,
       EQ.ID_INTEGRACAO_RAVEX VEICULOID, NVL(R.ID_VIAGEM_MONITORAMENTO, 0) ID_MONITORAMENTO
  FROM KORVA_VEN.ROMANEIO R
  JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = R.CODIGO_EMPRESA
  JOIN (SELECT 1 UM FROM KORVA.CONFIG_KORVA LIMIT 1) CFG ON TRUE
  LEFT JOIN KORVA_FRO.EQUIPAMENTO EQ ON EQ.CODIGO_EQUIPAMENTO = R.CODIGO_VEICULO
  LEFT JOIN KORVA_FRO.PROPRIETARIO PRO ON PRO.CODIGO_PROPRIETARIO = EQ.CODIGO_PROPRIETARIO
  LEFT JOIN KORVA_VEN.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = R.CODIGO_EMPRESA
  LEFT JOIN LATERAL (SELECT SUM(N.PESO_BRUTO) PESO_BRUTO, SUM(N.PESO_LIQUIDO) PESO_LIQUIDO,
                            SUM(N.VALOR_TOTAL) VALOR_TOTAL, SUM(N.QUANTIDADE_VOLUMES) QUANTIDADE_VOLUMES
                       FROM KORVA_MAT.NOTA_SAIDA N
                      WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO) NS ON TRUE
 WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND (R.CODIGO_EMPRESA = :CODIGO_EMPRESA OR :CODIGO_EMPRESA = 0)
   AND NVL(R.SITUACAO, ' ') <> 'C'
   AND NVL(R.TRANSBORDO_CARGA, 0) = 0
   AND NOT EXISTS (SELECT 1
                     FROM KORVA_VEN.PEDIDO P
                     JOIN KORVA_MAT.NOTA_SAIDA N
                       ON NVL(N.SQ_PEDIDO_REMESSA_CONTA_ORDEM, N.SEQUENCIAL_PEDIDO) = P.SEQUENCIAL_PEDIDO
                     JOIN KORVA_MAT.NOTA_DEVOLUCAO D ON D.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA
                    WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO)
 ORDER BY R.DATA, R.SEQUENCIAL_ROMANEIO DESC)sql"_s;

// One delivery per order, the last loaded first.
const QString kSqlEntregas = uR"sql(SELECT ROW_NUMBER() OVER (ORDER BY P.ORDEM_CARREGAMENTO DESC NULLS LAST,
                                  P.SEQUENCIAL_PEDIDO) SEQUENCIA,
       1 QUANTIDADEESTIMADANOTASFISCAIS,
       CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN L.LATITUDE ELSE C.LATITUDE END LATITUDE,
       CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN L.LONGITUDE ELSE C.LONGITUDE END LONGITUDE,
       NS.PESO_BRUTO, NS.PESO_LIQUIDO, TC.DESCRICAO TIPOCLIENTE,
       CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN concat(L.CIDADE, '/', L.UF)
            ELSE concat(C.CIDADE, '/', C.UF) END CIDADE,
       CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN L.BAIRRO ELSE C.BAIRRO END BAIRRO,
       C.ID_INTEGRACAO_RAVEX PONTOREFERENCIAID, P.SEQUENCIAL_PEDIDO, P.ID_ENTREGA_MONITORAMENTO
  FROM KORVA_VEN.ROMANEIO R
  JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
  LEFT JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
  LEFT JOIN KORVA_FIN.TIPO_CLIENTE TC ON TC.SEQUENCIAL_TIPO_CLIENTE = C.SEQUENCIAL_TIPO_CLIENTE
  LEFT JOIN KORVA_FIN.LOCAL_ENTREGA L ON L.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA
  LEFT JOIN LATERAL (SELECT SUM(N.PESO_BRUTO) PESO_BRUTO, SUM(N.PESO_LIQUIDO) PESO_LIQUIDO
                       FROM KORVA_MAT.NOTA_SAIDA N
                      WHERE NVL(N.SQ_PEDIDO_REMESSA_CONTA_ORDEM, N.SEQUENCIAL_PEDIDO) = P.SEQUENCIAL_PEDIDO) NS ON TRUE
 WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND (R.CODIGO_EMPRESA = :CODIGO_EMPRESA OR :CODIGO_EMPRESA = 0)
   AND NVL(R.SITUACAO, ' ') <> 'C'
 ORDER BY 1)sql"_s;

// The authorised NF-e of the load list's invoices whose order is on it, with
// the authorised CT-e that carries each.
const QString kSqlNotasFiscais = uR"sql(SELECT 1 SEQUENCIA, 'E' TIPOOCORRENCIA, NF.NUMERO, NF.SERIE,
       SUM(NF.PESO_BRUTO) PESOBRUTO, SUM(NF.PESO_LIQUIDO) PESOLIQUIDO, SUM(NF.VALOR_TOTAL) VALOR,
       SUM(NF.QUANTIDADE_VOLUMES) QUANTIDADECAIXAS, CT.NUMERO_DOCUMENTO NUMEROCTE,
       CT.DATA_EMISSAO DATAEMISSAOCTE, NVL(CT.VALOR_TOTAL_CARGA, 0) VALORCTE,
       PAR.ID_EMBARCADOR_RAVEX REMETENDEID, SUM(NF.QUANTIDADE_VOLUMES) QUANTIDADEESTIMADAITENS,
       R.ID_VIAGEM_MONITORAMENTO, NS.SEQUENCIAL_NOTA_SAIDA, P.ID_ENTREGA_MONITORAMENTO NUMEROPEDIDO,
       NF.ID_INTEGRACAO_MONITORAMENTO ID_MONITORAMENTO_NOTA, NF.ID_NOTA_FISCAL
  FROM KORVA_VEN.ROMANEIO R
  JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
  JOIN KORVA_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL AND NF.SITUACAO = 'A'
  JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NVL(NS.SQ_PEDIDO_REMESSA_CONTA_ORDEM, NS.SEQUENCIAL_PEDIDO)
                         AND P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO
  LEFT JOIN KORVA_VEN.PARAMETROS PAR ON PAR.CODIGO_EMPRESA = R.CODIGO_EMPRESA
  LEFT JOIN (KORVA_FIS.CTE_VIAGEM_PEDIDO VP
             JOIN KORVA_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM
             JOIN KORVA_FIS.CTE CT ON CT.ID_CTE = VP.ID_CTE AND CT.SITUACAO = 'A')
    ON VP.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
 WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND (R.CODIGO_EMPRESA = :CODIGO_EMPRESA OR :CODIGO_EMPRESA = 0)
   AND NVL(R.SITUACAO, ' ') <> 'C'
 GROUP BY NF.NUMERO, NF.SERIE, CT.NUMERO_DOCUMENTO, CT.DATA_EMISSAO, CT.VALOR_TOTAL_CARGA, PAR.ID_EMBARCADOR_RAVEX,
          R.ID_VIAGEM_MONITORAMENTO, NS.SEQUENCIAL_NOTA_SAIDA, P.ID_ENTREGA_MONITORAMENTO,
          NF.ID_INTEGRACAO_MONITORAMENTO, NF.ID_NOTA_FISCAL
 ORDER BY NS.SEQUENCIAL_NOTA_SAIDA, NF.ID_NOTA_FISCAL)sql"_s;

// The lines of one NF-e as the invoicing run wrote them; a line not sold by
// the kilogram weighs its quantity times the product's gross weight.
const QString kSqlItensNotasFiscais = uR"sql(SELECT ROW_NUMBER() OVER (ORDER BY NS.SEQUENCIAL_NOTA_SAIDA,
                                  I.ID_ITEM_NOTA_FISCAL) SEQUENCIA,
       ROW_NUMBER() OVER (ORDER BY NS.SEQUENCIAL_NOTA_SAIDA, I.ID_ITEM_NOTA_FISCAL) PRIORIDADE,
       PR.CODIGO_PRODUTO REFERENCIAITEM, I.DESCRICAO DESCRICAOITEM, I.UNIDADE_MEDIDA UNIDADE,
       I.VALOR_UNITARIO VALORUNITARIO, I.QUANTIDADE,
       CASE WHEN upper(I.UNIDADE_MEDIDA) = 'KG' THEN I.QUANTIDADE ELSE I.QUANTIDADE * PR.PESO_BRUTO END PESOBRUTO,
       CASE WHEN upper(I.UNIDADE_MEDIDA) = 'KG' THEN I.QUANTIDADE ELSE I.QUANTIDADE * PR.PESO_BRUTO END PESOLIQUIDO,
       I.ID_ITEM_NOTA_FISCAL ID_ITEM_NOTA, I.ID_INTEGRACAO_MONITORAMENTO, I.ID_NOTA_FISCAL,
       PR.ID_INTEGRACAO_RAVEX PRODUTOID
  FROM KORVA_NFE.ITEM_NOTA_FISCAL I
  JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = I.ID_NOTA_FISCAL
  JOIN KORVA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO
  LEFT JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE I.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
   AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND (R.CODIGO_EMPRESA = :CODIGO_EMPRESA OR :CODIGO_EMPRESA = 0)
   AND NVL(R.SITUACAO, ' ') <> 'C'
 ORDER BY NS.SEQUENCIAL_NOTA_SAIDA, I.ID_ITEM_NOTA_FISCAL)sql"_s;

// The query is only prepared here. Its parameters are bound and it is opened later by
// abreConsultaRavex, so it must not be read before that.
db::Query* consultaRavex(QObject* dono, const char* nome, const QString& sql)
{
    auto* q = new db::Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->setSql(sql);
    return q;
}

// Searches from the first row and leaves the cursor on the match, which enviaRavex relies on to
// read that row afterwards; on false the cursor is at the end. Comparing doubles with == holds for
// whole-number ids up to 2^53, which a double represents exactly.
bool localiza(db::Query& q, const char* nome, double valor)
{
    for (q.first(); !q.eof(); q.next())
        if (q.fieldByName(QString::fromLatin1(nome)).asFloat() == valor)
            return true;
    return false;
}

// A placeholder's value as one path segment: every occurrence, as written.
QString substitui(QString endereco, const QString& marcador, const QString& valor)
{
    // No marker may be the beginning of another, or replacing the short one would cut into the
    // long one. With trip 12, "v/:id_viagem_monitoramento/e" becomes "v/12/e".
    return endereco.replace(marcador, net::HttpClient::pathSegment(valor));
}

// Where each object of the trip keeps the id Ravex gave it.
struct Destino {
    // These three names are placed into the SQL text by gravaIdEm and not bound as parameters, so
    // they must stay fixed constants and never come from data.
    const char* tabela;
    // Column compared with the record's own key in the WHERE clause.
    const char* chave;
    // Column that receives the Ravex id; NULL there means that the object has not been sent.
    const char* coluna;
};
const Destino kViagem{"KORVA_VEN.ROMANEIO", "SEQUENCIAL_ROMANEIO", "ID_VIAGEM_MONITORAMENTO"};
const Destino kEntrega{"KORVA_VEN.PEDIDO", "SEQUENCIAL_PEDIDO", "ID_ENTREGA_MONITORAMENTO"};
// Invoices and items use the same column name in different tables, so the table and key must be
// the right pair for each.
const Destino kNota{"KORVA_NFE.NOTA_FISCAL", "ID_NOTA_FISCAL", "ID_INTEGRACAO_MONITORAMENTO"};
const Destino kItem{"KORVA_NFE.ITEM_NOTA_FISCAL", "ID_ITEM_NOTA_FISCAL", "ID_INTEGRACAO_MONITORAMENTO"};

// Builds the update and runs it at once. An empty id clears the column, which is how the
// cancellation uses it.
void gravaId(const Destino& d, const QString& id, double chave)
{
    TF_IntegracaoMonitoramentoViagens::gravaIdEm(d.tabela, d.chave, chave, d.coluna)(id);
}

} // namespace

// The id is bound as text and turned into a number by the CAST in the statement, so it never
// passes through a double. An id that is not numeric therefore fails in the database, and within a
// send that failure reaches the handler of chamaRavex.
void TF_IntegracaoMonitoramentoViagens::gravaIdRavex(const QString& sql, const QString& id, double chave)
{
    db::Params p;
    db::Param& valor = p.add(u"ID"_s, db::DataType::String);
    // An empty id is written as NULL, not as an empty text, which the CAST would reject. The send
    // steps read NULL as not sent yet.
    if (id.isEmpty())
        valor.clear();
    else
        valor.setAsString(id);
    p.add(u"CHAVE"_s).setAsFloat(chave);
    db::Session::defaultSession()->exec(sql, p);
}

// Returns a function that stores an id in one fixed record, for callers that learn the id later.
// For kEntrega and key 10, calling it with "77" sets ID_ENTREGA_MONITORAMENTO to 77 where
// SEQUENCIAL_PEDIDO is 10.
std::function<void(const QString&)> TF_IntegracaoMonitoramentoViagens::gravaIdEm(const char* tabela, const char* chave,
                                                                                double valor, const char* coluna)
{
    const QString sql = u"UPDATE %1 SET %2 = CAST(:ID AS numeric) WHERE %3 = :CHAVE"_s.arg(
        QLatin1String(tabela), QLatin1String(coluna), QLatin1String(chave));
    // The text and the key are captured by value, so the function stays valid after this call has
    // ended and is not affected by later changes to the caller's fields.
    return [sql, valor](const QString& id) { gravaIdRavex(sql, id, valor); };
}

// Must run before any other Ravex step, since those dereference these four pointers without
// testing them.
void TF_IntegracaoMonitoramentoViagens::criaConsultasRavex()
{
    Q_ViagemFaturada = consultaRavex(this, "Q_ViagemFaturada", kSqlViagemFaturada);
    Q_Entregas = consultaRavex(this, "Q_Entregas", kSqlEntregas);
    Q_NotasFiscais = consultaRavex(this, "Q_NotasFiscais", kSqlNotasFiscais);
    Q_ItensNotasFiscais = consultaRavex(this, "Q_ItensNotasFiscais", kSqlItensNotasFiscais);
}

// Reads the row the query is on and gives an empty text when there are no rows. The result goes
// into the JSON as a string, also for numbers.
QString TF_IntegracaoMonitoramentoViagens::valorRavex(db::Query& q, const char* nome, bool ponto)
{
    QString t = q.recordCount() > 0 ? campo(q, nome) : QString();
    // Changes a decimal comma to the point: "1234,56" becomes "1234.56". The text must come
    // without thousands separators, because "1.234,56" would become "1.234.56".
    if (ponto)
        t.replace(u',', u'.');
    return t;
}

// Always writes three digits of milliseconds, so 5 March 2024 at 08:07:06 is sent as
// "2024-03-05T08:07:06.000Z".
QString TF_IntegracaoMonitoramentoViagens::dataRavex(const QDateTime& d)
{
    return d.toString(u"yyyy-MM-dd'T'HH:mm:ss.zzz"_s) + u"Z"_s;
}

// Closes first so that the query runs again with the current load list and company and sees ids
// saved since the last opening. It ends on the first row, so a caller in the middle of a walk
// loses its place.
void TF_IntegracaoMonitoramentoViagens::abreConsultaRavex(db::Query& q)
{
    q.close();
    q.paramByName(u"SEQUENCIAL_ROMANEIO"_s).setAsFloat(vSequencialRomaneio);
    q.paramByName(u"CODIGO_EMPRESA"_s).setAsInteger(vCodigoEmpresa);
    q.open();
    q.first();
}

void TF_IntegracaoMonitoramentoViagens::abreItensNotaRavex(double idNotaFiscal)
{
    Q_ItensNotasFiscais->close();
    // The invoice has to be bound before abreConsultaRavex, because that call binds the remaining
    // parameters and opens the query.
    Q_ItensNotasFiscais->paramByName(u"ID_NOTA_FISCAL"_s).setAsFloat(idNotaFiscal);
    abreConsultaRavex(*Q_ItensNotasFiscais);
}

// Does nothing unless the layout is "X". The process name picks which group of queries is
// reopened, and an unknown name opens none.
void TF_IntegracaoMonitoramentoViagens::openQuerys(const QString& vProcesso)
{
    if (layout() != u"X"_s)
        return;
    if (vProcesso == u"EnviaPedidoRavex"_s) {
        Q_Pedido->close();
        Q_Pedido->paramByName(u"CODIGO_EMPRESA"_s).setAsInteger(vCodigoEmpresa);
        Q_Pedido->paramByName(u"SEQUENCIAL_PEDIDO"_s).setAsFloat(vSequencialPedido);
        Q_Pedido->open();
        Q_Pedido->first();
        Q_ValidaClienteRavex->close();
        // When the order is not found, the customer query is opened with code 0 instead of reading
        // a field from an empty result.
        Q_ValidaClienteRavex->paramByName(u"CODIGO_CLIENTE"_s)
            .setAsFloat(Q_Pedido->recordCount() > 0 ? Q_Pedido->fieldByName(u"CODIGO_CLIENTE"_s).asFloat() : 0);
        Q_ValidaClienteRavex->open();
        Q_ValidaClienteRavex->first();
        vCodigoCliente = Q_ValidaClienteRavex->recordCount() > 0
                             ? Q_ValidaClienteRavex->fieldByName(u"CODIGO_CLIENTE"_s).asFloat()
                             : 0;
        vSequencialTipoCliente = Q_ValidaClienteRavex->recordCount() > 0
                                     ? Q_ValidaClienteRavex->fieldByName(u"SEQUENCIAL_TIPO_CLIENTE"_s).asFloat()
                                     : 0;
        vSequencialPedido = vEntradaRoteirizacao.sequencial_pedido;
    }
    if (vProcesso == u"MonitoramentoRavex"_s) {
        // All three lists are reopened together, which puts each one back on its first row.
        // Callers use this to pick up ids that were just saved, and must find their row again
        // afterwards.
        abreConsultaRavex(*Q_ViagemFaturada);
        abreConsultaRavex(*Q_Entregas);
        abreConsultaRavex(*Q_NotasFiscais);
    }
}

// Runs one operation from start to finish. True does not always mean that Ravex accepted it: a
// naoAceito handler may return true for a refusal, and then vErro is what tells the caller, where
// the handler sets it. False means a failed parameter check, an exception, or a handler that
// returned false.
bool TF_IntegracaoMonitoramentoViagens::chamaRavex(const OperacaoRavex& op, int AIdAPI)
{
    if (!op.inicio.isEmpty() && !op.inicioAposChecagem)
        exibirLog(op.inicio, Qt::black);
    db::Query& pi = *Q_ParametrosIntegracao;
    // The parameter query is shared by every operation, so it is reopened for this resource each
    // time and must not be assumed to hold an earlier one.
    pi.close();
    pi.paramByName(u"ID_INTEGRACAO_API"_s).setAsInteger(AIdAPI);
    pi.paramByName(u"NOME_RECURSO"_s).setAsString(op.recurso);
    pi.open();
    const bool temLinha = pi.recordCount() > 0;
    // The password joins the list of secrets before the request is made, so it is there before any
    // answer goes through mascarado. The contains test keeps the list from growing with each call.
    if (temLinha && !vazio(pi, "SENHA") && !m_segredos.contains(campo(pi, "SENHA")))
        m_segredos << campo(pi, "SENHA");

    // The console's checks: the abort and the report stop at the first, the
    // flag shows both and still sends.
    bool resultado = true;
    // Handles a failed parameter check. The console fields are filled first, then the line is
    // shown. Status 999 marks a refusal made here, before any answer from Ravex.
    const auto recusa = [&](const QString& identificador, const QString& linha) {
        vStatusCode = 999;
        vJsonEnvio.clear();
        vIdentificador = identificador;
        vRecurso = op.recursoFalha.isEmpty() ? op.recurso : op.recursoFalha;
        exibirLog(linha, Qt::red);
        // Relata also aborts here, although it only reports when the call itself fails. With
        // Sinaliza the code goes on, so both checks can fail in one run, and the second then
        // replaces vIdentificador.
        if (op.estilo != EstiloRavex::Sinaliza)
            ui::Abort();
        resultado = false;
        vErro = true;
    };
    if (!temLinha || vazio(pi, "USUARIO") || vazio(pi, "SENHA"))
        recusa(u"Autenticação Pendente"_s,
               u"Atenção, recurso login não parametrizado no Console de Integração"_s);
    // The stored name is compared in capitals, so "enviarEntregas" is found only as
    // "ENVIARENTREGAS".
    if (!temLinha || campo(pi, "NOME_RECURSO") != op.recurso.toUpper())
        recusa(u"Recurso Pendente"_s, u"Atenção, recurso "_s + op.recurso + u" não parametrizado na API "_s +
                                          QString::number(AIdAPI) + u", verifique no console de Integração."_s);

    if (!op.inicio.isEmpty() && op.inicioAposChecagem)
        exibirLog(op.inicio, Qt::black);
    const QString recurso = temLinha ? campo(pi, "RECURSO") : QString();
    // Operations whose address carries ids supply a function that completes the configured
    // resource; the others use it unchanged.
    const QString endereco = op.endereco ? op.endereco(recurso) : recurso;
    Resposta r;
    // chegou and idRecebido record how far the call got, so that the handler below can tell a
    // failed request, a refused one and a failure after acceptance apart.
    bool chegou = false;
    QString id;
    bool idRecebido = false;
    try {
        r = chama(op.metodo, endereco, op.corpo.toUtf8());
        chegou = true;
        // An answer that is not an object cannot be checked for success, so it takes the failure
        // path, where its body is what gets shown.
        if (monitoramento::jsonNaoObjeto(r.corpo))
            throw std::runtime_error("A resposta do Ravex não é um objeto JSON.");
        // Both conditions are needed: a status 200 whose "success" is false is still a refusal.
        const bool aceito = r.status == 200 && getCamposJsonString(r.corpo, u"success"_s) == u"true"_s;
        if (!aceito) {
            // Without a handler a refusal becomes a failure. The text "recusada" only carries
            // control to the catch below, which shows the body of the answer instead.
            if (!op.naoAceito)
                throw std::runtime_error("recusada");
            vStatusCode = r.status;
            // The handler stands before resultado so that it runs even when a parameter check has
            // failed; that failure still makes the result false.
            return op.naoAceito(mascarado(r.corpo)) && resultado;
        }
        vStatusCode = r.status;
        id = getCamposJsonString(r.corpo, op.chaveId);
        // From here on Ravex has accepted the object, so an exception is a local one, such as the
        // id not being saved, and the body of the answer no longer explains it.
        idRecebido = true;
        m_respostaRavex = r.corpo;
        // Saving comes before the success line and the log, so neither appears for an id that was
        // not stored.
        if (op.grava)
            op.grava(id);
        if (!op.sucesso.isEmpty())
            exibirLog(op.sucesso, kVerde);
        if (op.registra)
            GravaLogIntegracao(op.recurso, 0, op.identificadorDoId ? op.identificadorDoId(id) : op.identificador,
                               r.corpo, op.corpo, op.chaveDoId ? op.chaveDoId(id) : op.chaveLog, vStatusCode, AIdAPI);
    } catch (const ui::SilentAbort&) {
        // An abort has to pass untouched, or the general handler would report it as a failed call
        // and turn it into a return value.
        throw;
    } catch (const std::exception& e) {
        if (op.propagaExcecao)
            throw;
        // Shows the answer when one arrived and was not accepted. When nothing arrived, or the
        // failure came after acceptance, the exception is described instead.
        const QString resposta = chegou && !idRecebido ? r.corpo : falhaDaChamada(e);
        // Ravex kept what it accepted: say so, as the next run sends it again.
        if (idRecebido && op.grava && !op.objeto.isEmpty())
            exibirLog(u"Atenção! O Ravex registrou "_s + op.objeto + u" com o id "_s + id +
                          u", mas o id não foi gravado: o próximo envio o enviará de novo."_s,
                      Qt::red);
        if (op.estilo == EstiloRavex::Aborta || !op.pendente.isEmpty()) {
            // Status 0 says that no answer arrived.
            vStatusCode = chegou ? r.status : 0;
            vJsonEnvio = op.corpo;
            vIdentificador = op.pendente;
            if (!op.recursoFalha.isEmpty())
                vRecurso = op.recursoFalha;
        }
        exibirLog(op.falha + mascarado(resposta) + op.sufixo, Qt::red);
        // The styles part here: Aborta ends the whole run, Sinaliza sets vErro and returns false,
        // and Relata only returns false.
        if (op.estilo == EstiloRavex::Aborta)
            ui::Abort();
        if (op.estilo == EstiloRavex::Sinaliza)
            vErro = true;
        return false;
    }
    // depois runs outside the try, so an error in the follow-up work is not reported as a failure
    // of this send. It also runs when a parameter check had failed, since it stands before
    // resultado.
    return (op.depois ? op.depois() : true) && resultado;
}

// Not finding the trip is an expected answer, so the handler shows it and returns true, and
// enviaRavex can go on to send it. The decision to send rests on the id stored in the load list,
// not on this result.
bool TF_IntegracaoMonitoramentoViagens::localizarViagemFaturadaIdentificador(const QString& ARecurso, int AIdAPI)
{
    OperacaoRavex op;
    op.recurso = ARecurso;
    op.estilo = EstiloRavex::Sinaliza;
    op.inicio = u"Localizando Viagem Faturada"_s;
    op.metodo = "GET";
    const QString identificador = valorRavex(*Q_ViagemFaturada, "IDENTIFICADOR");
    // The identifier is appended directly, so the configured resource must already end where it
    // belongs. "trips/" with load list 123 gives "trips/123".
    op.endereco = [identificador](const QString& e) { return e + net::HttpClient::pathSegment(identificador); };
    op.sucesso = u"Viagem Faturada encontrada"_s;
    op.identificador = u"Localiza Viagem Faturada"_s;
    op.chaveLog = chave();
    op.falha = u"Atenção! Falha no Localiza Viagem Faturada - "_s;
    op.sufixo = u", verifique no console de integração"_s;
    op.naoAceito = [this](const QString&) {
        exibirLog(u"Viagem Faturada não encontrada"_s, destaque());
        return true;
    };
    return chamaRavex(op, AIdAPI);
}

bool TF_IntegracaoMonitoramentoViagens::enviarViagemFaturada(const QString& ARecurso, int AIdAPI)
{
    db::Query& v = *Q_ViagemFaturada;
    // The clock is read once, so the estimated end is one day after the start: 5 March 08:00 gives
    // 6 March 08:00.
    const QDateTime agora = DataServidor();
    nlohmann::ordered_json j;
    // Passing true asks for the decimal point, used here for the weights and the value.
    const auto s = [&](const char* nome, bool ponto = false) { return valorRavex(v, nome, ponto).toStdString(); };
    j["identificador"] = s("IDENTIFICADOR");
    j["estimativaInicio"] = dataRavex(agora).toStdString();
    j["estimativaFim"] = dataRavex(agora.addDays(1)).toStdString();
    j["temperaturaMinima"] = s("TEMPERATURAMINIMA");
    j["temperaturaMaxima"] = s("TEMPERATURAMAXIMA");
    j["produto"] = "";
    j["observacoes"] = "";
    j["tipo"] = s("TIPO");
    j["pesoBrutoTotal"] = s("PESOBRUTOTOTAL", true);
    j["pesoLiquidoTotal"] = s("PESOLIQUIDOTOTAL", true);
    j["valor"] = s("VALOR", true);
    j["numeroOrdemCarregamento"] = "";
    j["kmEstimado"] = s("KMESTIMADO");
    j["quantidadeCaixas"] = s("QUANTIDADECAIXAS");
    j["possuiOrdemEspecial"] = false;
    j["divisaoEmpresarial"] = s("DIVISAOEMPRESARIAL");
    j["computarIndicador"] = true;
    j["origemId"] = s("ORIGEMID");
    j["destinoId"] = s("DESTINOID");
    j["tabelaFreteId"] = s("TABELAFRETEID");
    j["motoristaId"] = s("MOTORISTAID");
    j["embarcadorId"] = s("ID_EMBARCADOR_RAVEX");
    j["unidadeId"] = s("UNIDADEID");
    j["cooperativaId"] = s("COOPERATIVAID");
    j["transportadoraId"] = s("TRANSPORTADORAID");
    j["veiculoId"] = s("VEICULOID");
    j["viagemPlanejadaId"] = s("VIAGEMPLANEJADAID");
    j["projetoId"] = s("PROJETOID");

    OperacaoRavex op;
    op.recurso = ARecurso;
    op.estilo = EstiloRavex::Sinaliza;
    op.inicio = u"Enviando Viagem Faturada"_s;
    op.corpo = QString::fromStdString(j.dump());
    // Storing the id in the load list is what makes the next run skip this send.
    op.grava = [this](const QString& id) { gravaId(kViagem, id, vSequencialRomaneio); };
    // Naming the object turns on the warning of chamaRavex for a trip that Ravex registered but
    // whose id could not be saved.
    op.objeto = u"a viagem faturada do romaneio "_s + chave();
    op.sucesso = u"Viagem Faturada enviada com sucesso"_s;
    op.identificador = u"Confirmação de Envio de Viagem Faturada Concluído"_s;
    op.falha = u"Atenção! Falha no Envio de Viagem Faturada - "_s;
    // Returns true although the trip was refused; the caller must test vErro before it sends
    // deliveries that depend on the trip.
    op.naoAceito = [this](const QString& resposta) {
        exibirLog(resposta, Qt::red);
        vErro = true;
        return true;
    };
    return chamaRavex(op, AIdAPI);
}

// Uses the current rows of both queries, so Q_Entregas must already stand on the delivery wanted.
// As with the trip, not found is shown and still returns true.
bool TF_IntegracaoMonitoramentoViagens::localizarEntrega(const QString& ARecurso, int AIdAPI)
{
    OperacaoRavex op;
    op.recurso = ARecurso;
    op.estilo = EstiloRavex::Sinaliza;
    op.metodo = "GET";
    const QString viagem = valorRavex(*Q_ViagemFaturada, "ID_MONITORAMENTO");
    const QString ponto = valorRavex(*Q_Entregas, "PONTOREFERENCIAID");
    op.endereco = [viagem, ponto](const QString& e) {
        return substitui(substitui(e, u":id_viagem_monitoramento"_s, viagem), u":id_integracao_ravex_pedido"_s, ponto);
    };
    op.sucesso = u"Entrega encontrada"_s;
    op.identificador = u"Localiza Entrega"_s;
    op.chaveLog = chave();
    op.falha = u"Atenção! Falha no Localiza Entrega - "_s;
    op.sufixo = u", verifique no console de integração"_s;
    op.naoAceito = [this](const QString&) {
        exibirLog(u"Entrega não encontrada"_s, destaque());
        return true;
    };
    return chamaRavex(op, AIdAPI);
}

// The body comes from the current row of Q_Entregas, but the id is stored under vSequencialPedido.
// The caller must set both to the same order, or the id would land on another one.
bool TF_IntegracaoMonitoramentoViagens::enviarEntrega(const QString& ARecurso, int AIdAPI)
{
    db::Query& e = *Q_Entregas;
    nlohmann::ordered_json j;
    const auto s = [&](const char* nome, bool ponto = false) { return valorRavex(e, nome, ponto).toStdString(); };
    j["sequencia"] = s("SEQUENCIA");
    j["quantidadeEstimadaNotasFiscais"] = s("QUANTIDADEESTIMADANOTASFISCAIS");
    j["latitude"] = s("LATITUDE");
    j["longitude"] = s("LONGITUDE");
    j["dataEstimadaInicioEntrega"] = nullptr;
    j["dataEstimadaFimEntrega"] = nullptr;
    j["pesoBruto"] = s("PESO_BRUTO", true);
    j["pesoLiquido"] = s("PESO_LIQUIDO", true);
    j["cubagem"] = 0;
    j["tipoCliente"] = s("TIPOCLIENTE");
    j["cidade"] = s("CIDADE");
    j["bairro"] = s("BAIRRO");
    j["pontoReferenciaId"] = s("PONTOREFERENCIAID");
    j["agendamentoDataHora"] = nullptr;

    OperacaoRavex op;
    op.recurso = ARecurso;
    op.estilo = EstiloRavex::Sinaliza;
    const QString viagem = valorRavex(*Q_ViagemFaturada, "ID_MONITORAMENTO");
    op.endereco = [viagem](const QString& en) { return substitui(en, u":id_viagem_monitoramento"_s, viagem); };
    op.corpo = QString::fromStdString(j.dump());
    // Copied so that the function that saves the id keeps this order even if vSequencialPedido
    // changes later.
    const double pedido = vSequencialPedido;
    op.grava = [pedido](const QString& id) { gravaId(kEntrega, id, pedido); };
    op.objeto = u"a entrega do pedido "_s + db::floatToStr(pedido);
    op.sucesso = u"Entrega enviada com sucesso"_s;
    op.identificador = u"Confirmação de Envio de Entrega Concluído"_s;
    op.chaveLog = db::floatToStr(pedido);
    op.falha = u"Atenção! Falha no Envio de Entrega - "_s;
    op.naoAceito = [this](const QString& resposta) {
        exibirLog(resposta, Qt::red);
        vErro = true;
        return true;
    };
    return chamaRavex(op, AIdAPI);
}

// Sends the items of invoice vSequencialNota that have no Ravex id yet. m_notaItensRavex must
// already hold the trip, delivery and invoice ids for the address. If item 1 has an id and items 2
// and 3 have none, only 2 and 3 are sent.
bool TF_IntegracaoMonitoramentoViagens::enviaItensPendentesRavex(int AIdAPI, const QString& inicio)
{
    abreItensNotaRavex(vSequencialNota);
    exibirLog(inicio, Qt::black);
    for (Q_ItensNotasFiscais->first(); !Q_ItensNotasFiscais->eof(); Q_ItensNotasFiscais->next()) {
        const QString item = campo(*Q_ItensNotasFiscais, "ID_ITEM_NOTA");
        if (vazio(*Q_ItensNotasFiscais, "ID_INTEGRACAO_MONITORAMENTO")) {
            // enviarItensNotasFiscais stores the returned id under this key, so it must match the
            // row the query is on.
            vSequencialItemNota = Q_ItensNotasFiscais->fieldByName(u"ID_ITEM_NOTA"_s).asFloat();
            exibirLog(u"Item Nota Fiscal: "_s + item, Qt::black);
            // Only a failed call stops the walk. An item that Ravex refuses returns true, and the
            // next item is still sent.
            if (!enviarItensNotasFiscais(u"enviarItensNotasFiscais"_s, AIdAPI))
                return false;
        } else {
            exibirLog(u"Item Nota Fiscal: "_s + item + u" já está integrado com Ravex"_s, destaque());
        }
    }
    return true;
}

// Sends the invoice on the current row of Q_NotasFiscais, then its items. There is no naoAceito,
// so a refusal is reported as a failure and gives false, which makes enviaRavex stop.
bool TF_IntegracaoMonitoramentoViagens::enviarNotasFiscais(const QString& ARecurso, int AIdAPI)
{
    db::Query& n = *Q_NotasFiscais;
    nlohmann::ordered_json j;
    const auto s = [&](const char* nome, bool ponto = false) { return valorRavex(n, nome, ponto).toStdString(); };
    j["sequencia"] = s("SEQUENCIA");
    j["numero"] = s("NUMERO");
    j["serie"] = s("SERIE");
    j["tipoOperacao"] = s("TIPOOCORRENCIA");
    j["estimativaInicio"] = nullptr;
    j["estimativaFim"] = nullptr;
    j["pesoBruto"] = s("PESOBRUTO", true);
    j["pesoLiquido"] = s("PESOLIQUIDO", true);
    j["cubagem"] = 0;
    j["valor"] = s("VALOR", true);
    j["quantidadeCaixas"] = s("QUANTIDADECAIXAS", true);
    j["observacoes"] = nullptr;
    j["numeroOrdem"] = nullptr;
    j["ordemEspecial"] = false;
    // An invoice without a transport document leaves these three keys out of the body altogether,
    // instead of sending them empty.
    if (!vazio(n, "NUMEROCTE")) {
        j["numeroCte"] = s("NUMEROCTE");
        j["dataEmissaoCte"] = dataRavex(n.fieldByName(u"DATAEMISSAOCTE"_s).asDateTime()).toStdString();
        j["valorCte"] = s("VALORCTE", true);
    }
    j["remetenteId"] = s("REMETENDEID");
    j["quantidadeEstimadaItens"] = s("QUANTIDADEESTIMADAITENS", true);
    j["gerenteId"] = 0;
    j["supervisorId"] = 0;
    j["vendedorId"] = 0;
    j["numeroPedido"] = s("NUMEROPEDIDO");

    OperacaoRavex op;
    op.recurso = ARecurso;
    op.estilo = EstiloRavex::Relata;
    const QString viagem = valorRavex(n, "ID_VIAGEM_MONITORAMENTO");
    // Despite its name, NUMEROPEDIDO is the alias the query gives to ID_ENTREGA_MONITORAMENTO, so
    // this is the Ravex id of the delivery. It is filled only if the list was reopened after the
    // deliveries were sent.
    const QString entrega = valorRavex(n, "NUMEROPEDIDO");
    op.endereco = [viagem, entrega](const QString& e) {
        return substitui(substitui(e, u":id_viagem_monitoramento"_s, viagem), u":id_entrega_monitoramento"_s, entrega);
    };
    op.corpo = QString::fromStdString(j.dump());
    const double nota = vSequencialNota;
    // The address for the items is set only once the invoice id is saved; if saving fails, the
    // items are not attempted.
    op.grava = [this, nota, viagem, entrega](const QString& id) {
        gravaId(kNota, id, nota);
        m_notaItensRavex = {viagem, entrega, id};
    };
    op.objeto = u"a nota fiscal "_s + valorRavex(n, "NUMERO") + u" série "_s + valorRavex(n, "SERIE");
    op.sucesso = u"Nota Fiscal enviada com sucesso"_s;
    op.identificador = u"Confirmação de Envio de Nota Fiscal Concluído"_s;
    op.chaveLog = db::floatToStr(nota);
    op.falha = u"Atenção! Falha no Envio de Notas Fiscais - "_s;
    op.depois = [this, AIdAPI] {
        // Puts Q_NotasFiscais back on its first row, so the caller has to look up its next invoice
        // again instead of calling next.
        openQuerys(u"MonitoramentoRavex"_s);
        // The walk of the items stops at a failed one; the invoice stays sent.
        enviaItensPendentesRavex(AIdAPI, u"Enviando Itens da Nota Fiscal"_s);
        return true;
    };
    return chamaRavex(op, AIdAPI);
}

bool TF_IntegracaoMonitoramentoViagens::enviarItensNotasFiscais(const QString& ARecurso, int AIdAPI)
{
    db::Query& i = *Q_ItensNotasFiscais;
    nlohmann::ordered_json j;
    const auto s = [&](const char* nome, bool ponto = false) { return valorRavex(i, nome, ponto).toStdString(); };
    j["sequencia"] = s("SEQUENCIA");
    j["referenciaItem"] = s("REFERENCIAITEM");
    j["descricaoItem"] = s("DESCRICAOITEM");
    j["unidade"] = s("UNIDADE");
    j["valorUnitario"] = s("VALORUNITARIO", true);
    j["quantidade"] = s("QUANTIDADE", true);
    j["pesoBruto"] = s("PESOBRUTO", true);
    j["pesoLiquido"] = s("PESOLIQUIDO", true);
    j["prioridade"] = s("PRIORIDADE");
    j["validoAte"] = nullptr;
    j["dataFabricacao"] = nullptr;
    j["produtoId"] = s("PRODUTOID");

    OperacaoRavex op;
    op.recurso = ARecurso;
    op.estilo = EstiloRavex::Relata;
    // Copied when the operation is built, so the address belongs to the invoice that was current
    // then.
    const NotaItensRavex alvo = m_notaItensRavex;
    op.endereco = [alvo](const QString& e) {
        return substitui(substitui(substitui(e, u":id_viagem_monitoramento"_s, alvo.viagem),
                                   u":id_entrega_monitoramento"_s, alvo.entrega),
                         u":id_integracao_monitoramento_nota"_s, alvo.nota);
    };
    op.corpo = QString::fromStdString(j.dump());
    // The key set by enviaItensPendentesRavex for this row; it is used for saving the id, for the
    // log and in the warning.
    const double item = vSequencialItemNota;
    op.grava = [item](const QString& id) { gravaId(kItem, id, item); };
    op.objeto = u"o item "_s + db::floatToStr(item) + u" da nota fiscal"_s;
    op.sucesso = u"Itens da Nota Fiscal enviado com sucesso..."_s;
    op.identificador = u"Envio Itens da Nota Fiscal Concluído"_s;
    op.chaveLog = db::floatToStr(item);
    op.falha = u"Atenção! Falha no Envio de Itens da Nota Fiscal - "_s;
    // A refused item is shown without setting vErro, so it neither stops the other items nor, by
    // itself, marks the run as failed.
    op.naoAceito = [this](const QString& resposta) {
        exibirLog(resposta, Qt::red);
        return true;
    };
    return chamaRavex(op, AIdAPI);
}

// Asks Ravex to cancel first and clears the local ids only after it has accepted. A refused or
// failed cancellation leaves every id in place.
bool TF_IntegracaoMonitoramentoViagens::cancelarViagemFaturada(const QString& ARecurso, int AIdAPI)
{
    OperacaoRavex op;
    op.recurso = ARecurso;
    op.estilo = EstiloRavex::Relata;
    op.inicio = u"Cancelando Viagem Faturada"_s;
    // The trip is read again because its stored id goes into the address; this has to happen
    // before the address is built.
    abreConsultaRavex(*Q_ViagemFaturada);
    op.metodo = "PUT";
    const QString viagem = valorRavex(*Q_ViagemFaturada, "ID_MONITORAMENTO");
    op.endereco = [viagem](const QString& e) { return substitui(e, u":id_viagem_monitoramento"_s, viagem); };
    op.corpo = QString::fromStdString(nlohmann::ordered_json{{"motivoId", 20020}}.dump());
    // Every id of the load list or none: a load list half cleared here while
    // cancelled at Ravex would skip the still-marked rows on its next send.
    op.grava = [this](const QString&) {
        // Everything runs in one transaction, and an exception leaving this function goes to the
        // failure handler of chamaRavex.
        db::Session::defaultSession()->transact([this] {
            gravaId(kViagem, QString(), vSequencialRomaneio);
            // The lists can be opened after the trip id is cleared, because they select by load
            // list and company and not by the Ravex ids.
            openQuerys(u"MonitoramentoRavex"_s);
            for (Q_Entregas->first(); !Q_Entregas->eof(); Q_Entregas->next()) {
                vSequencialPedido = Q_Entregas->fieldByName(u"SEQUENCIAL_PEDIDO"_s).asFloat();
                gravaId(kEntrega, QString(), vSequencialPedido);
            }
            for (Q_NotasFiscais->first(); !Q_NotasFiscais->eof(); Q_NotasFiscais->next()) {
                vSequencialNota = Q_NotasFiscais->fieldByName(u"ID_NOTA_FISCAL"_s).asFloat();
                gravaId(kNota, QString(), vSequencialNota);
                // Opens a separate query, so the walk over the invoices keeps its place while the
                // items are cleared.
                abreItensNotaRavex(vSequencialNota);
                for (Q_ItensNotasFiscais->first(); !Q_ItensNotasFiscais->eof(); Q_ItensNotasFiscais->next()) {
                    vSequencialItemNota = Q_ItensNotasFiscais->fieldByName(u"ID_ITEM_NOTA"_s).asFloat();
                    gravaId(kItem, QString(), vSequencialItemNota);
                }
            }
        });
    };
    op.sucesso = u"Viagem Faturada cancelada com sucesso"_s;
    op.identificador = u"Cancelamento Viagem Faturada Concluído"_s;
    op.falha = u"Atenção! Falha no Cancelamento da Viagem Faturada - "_s;
    op.naoAceito = [this](const QString& resposta) {
        if (getCamposJsonString(resposta, u"success"_s) == u"false"_s)
            exibirLog(resposta, Qt::red);
        return true;
    };
    return chamaRavex(op, AIdAPI);
}

// The driver of the whole send. Each level starts only if the one before raised no error, and the
// lists are reopened between levels. It returns nothing: the outcome is in vErro and, when the end
// is reached, in vViagemFaturada.
void TF_IntegracaoMonitoramentoViagens::enviaRavex(int AIdAPI)
{
    abreConsultaRavex(*Q_ViagemFaturada);
    if (!localizarViagemFaturadaIdentificador(u"localizarViagemFaturadaIdentificador"_s, AIdAPI))
        return;
    // The query turns a NULL id into 0, so 0 means that the trip has not been sent.
    if (Q_ViagemFaturada->fieldByName(u"ID_MONITORAMENTO"_s).asFloat() == 0) {
        if (!enviarViagemFaturada(u"enviarViagemFaturada"_s, AIdAPI))
            return;
    } else {
        exibirLog(u"Viagem já está integrado com Ravex"_s, destaque());
    }
    // Needed besides the return values, since a refused trip returns true and is known only by
    // this flag.
    if (vErro)
        return;
    // The trip id may have been saved a moment ago; without reopening, the addresses of the
    // deliveries would carry the old value 0.
    openQuerys(u"MonitoramentoRavex"_s);
    for (Q_Entregas->first(); !Q_Entregas->eof(); Q_Entregas->next()) {
        // Set before the calls below, because enviarEntrega saves the id under this order.
        vSequencialPedido = Q_Entregas->fieldByName(u"SEQUENCIAL_PEDIDO"_s).asFloat();
        const QString pedido = db::floatToStr(vSequencialPedido);
        exibirLog(u"Localizando Entrega: "_s + pedido, Qt::black);
        if (!localizarEntrega(u"localizarEntrega"_s, AIdAPI))
            return;
        exibirLog(u"Enviando Entrega"_s, Qt::black);
        if (!vazio(*Q_Entregas, "ID_ENTREGA_MONITORAMENTO") || vErro) {
            exibirLog(vSequencialPedido == 0 ? u"Entrega já está integrado com Ravex"_s
                                             : u"Entrega do pedido: "_s + pedido + u" já está integrado com Ravex"_s,
                      destaque());
            continue;
        }
        exibirLog(u"Entrega do pedido: "_s + pedido, Qt::black);
        if (!enviarEntrega(u"enviarEntregas"_s, AIdAPI))
            return;
    }
    // Invoices are not started when a delivery was refused, as their addresses need the delivery's
    // id.
    if (vErro)
        return;
    // The invoice rows carry the delivery ids, so they must be read again after the deliveries are
    // saved.
    openQuerys(u"MonitoramentoRavex"_s);
    exibirLog(u"Enviando Notas Fiscais"_s, Qt::black);
    // Each invoice once: a send re-opens the list, which would start it again.
    QList<double> notas;
    for (Q_NotasFiscais->first(); !Q_NotasFiscais->eof(); Q_NotasFiscais->next())
        notas << Q_NotasFiscais->fieldByName(u"ID_NOTA_FISCAL"_s).asFloat();
    for (const double nota : notas) {
        // Does two jobs: it skips an invoice that the reopened list no longer holds, and it puts
        // the cursor on the row that the lines below read. If an invoice id appears twice in the
        // list, the second pass finds its Ravex id stored and only checks its items.
        if (!localiza(*Q_NotasFiscais, "ID_NOTA_FISCAL", nota))
            continue;
        vSequencialNota = nota;
        const QString documento = u"Nota Fiscal Documento: "_s + valorRavex(*Q_NotasFiscais, "NUMERO") +
                                  u" Série: "_s + valorRavex(*Q_NotasFiscais, "SERIE");
        if (vazio(*Q_NotasFiscais, "ID_MONITORAMENTO_NOTA")) {
            exibirLog(documento, Qt::black);
            if (!enviarNotasFiscais(u"enviarNotasFiscais"_s, AIdAPI))
                return;
        } else {
            exibirLog(documento + u" já está integrado com Ravex"_s, destaque());
            // An invoice sent in an earlier run does not pass through enviarNotasFiscais, so the
            // address for its items is filled here from the stored ids.
            m_notaItensRavex = {valorRavex(*Q_NotasFiscais, "ID_VIAGEM_MONITORAMENTO"),
                                valorRavex(*Q_NotasFiscais, "NUMEROPEDIDO"),
                                valorRavex(*Q_NotasFiscais, "ID_MONITORAMENTO_NOTA")};
            // Completes an invoice whose items were only partly sent before, since a failed item
            // does not undo the invoice.
            if (!enviaItensPendentesRavex(AIdAPI, u"Verificando Itens Pendentes de Nota Fiscal Integrada"_s))
                return;
        }
    }
    exibirLog(u"Notas Fiscal Concluída"_s, kVerde);
    // Reached only when no step returned early; any error flagged along the way still leaves it
    // false.
    vViagemFaturada = !vErro;
}

} // namespace korva
