// Ravex route planning: the order with its reference data, the vehicle with
// its type and carrier, the planned routes imported as load lists, and their
// cancellation. The route planner runs these through the hidden buttons.
#include "integrations/monitoramento/U_IntegracaoMonitoramentoViagens.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "integrations/monitoramento/RespostaMonitoramento.h"
#include "net/HttpClient.h"
#include "ui/Abort.h"

#include <QApplication>
#include <QPalette>

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korva {

namespace {

// A function rather than a constant: namespace-scope constants are initialised before main creates
// the application object, so the palette is asked for at each call. The answer therefore follows a
// change of theme, while the fixed green below needs no such care.
QColor destaqueRota() { return QApplication::palette().color(QPalette::Highlight); }
const QColor kVerdeRota(0x00, 0x80, 0x00);

// Reads a field as text and gives an empty string when the query has no rows, so callers may ask
// for a column without testing for a record first.
QString col(db::Query& q, const char* nome)
{
    return q.recordCount() > 0 ? q.fieldByName(QString::fromLatin1(nome)).asString() : QString();
}
// Spaces count as blank, and so does a query without rows. A caller that must tell a missing
// record from a missing id has to test recordCount itself, as OperacaoEnviaCarga does for the
// vehicle type.
bool nuloRota(db::Query& q, const char* nome) { return col(q, nome).trimmed().isEmpty(); }

// The address comes in by value, so the caller's template stays untouched and calls can be nested,
// one marker each. Every occurrence of the marker is replaced, and the value goes through
// pathSegment first because it becomes part of a URL path.
QString segmento(QString endereco, const QString& marcador, const QString& valor)
{
    return endereco.replace(marcador, net::HttpClient::pathSegment(valor));
}

// The delivery point: the order's place when it has one, else its customer
// (the remittance customer when the order names one).
const QString kSqlPedido = uR"sql(SELECT P.SEQUENCIAL_PEDIDO, P.DATA_ENTREGA, P.DATA_EMISSAO, P.VALOR_TOTAL VALOR,
       P.OBSERVACAO, C.CODIGO_CLIENTE, C.CGC, C.INSCRICAO_ESTADUAL, C.RAZAO_SOCIAL, C.E_MAIL, C.CONTATO,
       SUBSTR(KORVA_VEN.PKG_ENTIDADE__TELEFONE_ENTIDADE(C.ID_ENTIDADE), 1, 20) TELEFONE,
       CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL
            THEN concat(L.ENDERECO, CASE WHEN NULLIF(TRIM(L.NUMERO), '') IS NOT NULL THEN concat(', ', L.NUMERO) END)
            ELSE concat(C.ENDERECO, CASE WHEN NULLIF(TRIM(C.NUMERO), '') IS NOT NULL THEN concat(', ', C.NUMERO) END)
       END ENDERECO,
       NVL(CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN L.BAIRRO ELSE C.BAIRRO END, ' ') BAIRRO,
       SUBSTR(KORVA.SO_NUMERO(CASE WHEN L.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN L.CEP ELSE C.CEP END), 1, 10) CEP,
       NVL(L.LATITUDE, NVL(C.LATITUDE, 0)) LATITUDE, NVL(L.LONGITUDE, NVL(C.LONGITUDE, 0)) LONGITUDE,
       NVL(L.ID_CIDADE_RAVEX, C.ID_CIDADE_RAVEX) ID_CIDADE_RAVEX, NVL(L.ID_UF_RAVEX, C.ID_UF_RAVEX) ID_UF_RAVEX,
       TC.ID_INTEGRACAO_RAVEX GRUPOREFERENCIAID, C.ID_INTEGRACAO_RAVEX PONTOREFERENCIAID,
       P.ID_INTEGRACAO_RAVEX PED_INTEGRACAO_RAVEX,
       CASE WHEN NULLIF(TRIM(L.UF), '') IS NOT NULL THEN L.UF ELSE C.UF END UF,
       CASE WHEN NULLIF(TRIM(L.UF), '') IS NOT NULL THEN L.CIDADE ELSE C.CIDADE END CIDADE,
       CASE WHEN NULLIF(TRIM(L.UF), '') IS NOT NULL THEN 'localEntrega' ELSE 'cliente' END IDENTIFICAUF,
       L.SEQUENCIAL_LOCAL_ENTREGA
  FROM KORVA_VEN.PEDIDO P
  JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NVL(P.CODIGO_CLIENTE_REMESSA, P.CODIGO_CLIENTE)
  LEFT JOIN KORVA_FIN.TIPO_CLIENTE TC ON TC.SEQUENCIAL_TIPO_CLIENTE = C.SEQUENCIAL_TIPO_CLIENTE
  LEFT JOIN KORVA_FIN.LOCAL_ENTREGA L ON L.SEQUENCIAL_LOCAL_ENTREGA = P.SEQUENCIAL_LOCAL_ENTREGA
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)sql"_s;

// The left join keeps a customer that has no type. TIPO_CLIENTE_INTEGRACAO_RAVEX is then blank,
// exactly as it is for a type not yet sent, so the order driver treats both cases alike.
const QString kSqlValidaClienteRavex = uR"sql(SELECT C.CODIGO_CLIENTE, C.SEQUENCIAL_TIPO_CLIENTE,
       C.ID_INTEGRACAO_RAVEX CLIENTE_INTEGRACAO_RAVEX, TC.ID_INTEGRACAO_RAVEX TIPO_CLIENTE_INTEGRACAO_RAVEX
  FROM KORVA_FIN.CLIENTE C
  LEFT JOIN KORVA_FIN.TIPO_CLIENTE TC ON TC.SEQUENCIAL_TIPO_CLIENTE = C.SEQUENCIAL_TIPO_CLIENTE
 WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE)sql"_s;

// COUNT(*) OVER () repeats the number of lines on every row, which lets OperacaoEnviaPedido check
// at the end that it went through all of them. The ORDER BY matters too: the driver reopens this
// query in the middle of its loop and returns to its place by record number, which works only if
// the rows come back in the same order.
const QString kSqlItemPedido = uR"sql(SELECT I.QUANTIDADE, I.VALOR_UNITARIO, I.SEQUENCIAL_ITEM_PEDIDO,
       I.ID_INTEGRACAO_RAVEX ITEM_INTEGRACAO_RAVEX, P.ID_INTEGRACAO_RAVEX PED_INTEGRACAO_RAVEX,
       PR.ID_INTEGRACAO_RAVEX PROD_INTEGRACAO_RAVEX, PR.CODIGO_PRODUTO, PR.SEQUENCIAL_PRODUTO, PR.DESCRICAO,
       PR.UNIDADE_MEDIDA_INDEA, PR.PESO_BRUTO, PR.PESO_LIQUIDO, COUNT(*) OVER () TOTAL_REGISTRO
  FROM KORVA_VEN.ITEM_PEDIDO I
  JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
  JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
 ORDER BY I.SEQUENCIAL_ITEM_PEDIDO)sql"_s;

// Per product code of the order's lines, the boxes and the weight: a shipped
// line by its shipped weight, a unit line by its pieces' weight, any other by
// its quantity; written with two decimals and a point.
const QString kSqlPeso = uR"sql(SELECT PR.CODIGO_PRODUTO,
       to_char(SUM(NVL(I.QUANTIDADE, 0)), 'FM9999999999990.00') QUANTIDADE_CAIXA,
       to_char(SUM(CASE WHEN I.EXPEDIDO = 1 AND NVL(I.MODO_EMBARQUE, ' ') <> 'b'
                        THEN CASE WHEN NVL(I.QUANTIDADE_PESO, 0) = 0 THEN NVL(I.QUANTIDADE, 0) ELSE I.QUANTIDADE_PESO END
                        WHEN I.TIPO_UNIDADE_MEDIDA = 'u'
                        THEN NVL(I.QUANTIDADE, 0) * NVL(I.PESO_MEDIO_ESTOQUE, NVL(PR.PESO_LIQUIDO, 0))
                        ELSE NVL(I.QUANTIDADE, 0) END), 'FM9999999999990.00') PESO_BRUTO
  FROM KORVA_VEN.ITEM_PEDIDO I
  JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO
  JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
 GROUP BY PR.CODIGO_PRODUTO
 ORDER BY PR.CODIGO_PRODUTO)sql"_s;

// "peso" is the type's capacity in cubic metres and "cubagem" in kilograms,
// as the service's fields are named.
const QString kSqlTipoVeiculo = uR"sql(SELECT PRO.CNPJ_CPF, PRO.ID_INTEGRACAO_RAVEX TRANSPORTADORID,
       TF.ID_INTEGRACAO_RAVEX TIPOVEICULOID, TF.ID_INTEGRACAO_RAVEX, EQ.NUMERO_PATRIMONIO FROTA, EQ.NUMERO_PLACA,
       TF.CAPACIDADE_M3 PESO, TF.CAPACIDADE_KG CUBAGEM,
       (SELECT MAX(E2.TARA_KG) FROM KORVA_FRO.V_EQUIPAMENTO E2 WHERE E2.CODIGO_TIPO = TF.CODIGO_TIPO) TARA,
       TF.CODIGO_TIPO, PRO.DESCRICAO NOME, PRO.CODIGO_PROPRIETARIO
  FROM KORVA_FRO.V_EQUIPAMENTO EQ
  JOIN KORVA_FRO.TIPO_FROTA TF ON TF.CODIGO_TIPO = EQ.CODIGO_TIPO
  LEFT JOIN KORVA_FRO.PROPRIETARIO PRO ON PRO.CODIGO_PROPRIETARIO = EQ.CODIGO_PROPRIETARIO
 WHERE EQ.CODIGO_EQUIPAMENTO = :CODIGO_EQUIPAMENTO)sql"_s;

// TARA here is the vehicle's own, unlike the type query, which takes the highest tare of the type.
// The CASE gives 2 for wheel types '02' and '05' and 3 for all others, including a null one, and
// enviarVeiculoRavex sends that number as "eixos". A vehicle without an owner still comes back,
// with the owner's columns null; one without a matching fleet type does not.
const QString kSqlVeiculo = uR"sql(SELECT PRO.ID_INTEGRACAO_RAVEX TRANSPORTADORID, PRO.ID_INTEGRACAO_RAVEX,
       TF.ID_INTEGRACAO_RAVEX TIPOVEICULOID, EQ.NUMERO_PATRIMONIO FROTA, EQ.NUMERO_PLACA PLACA,
       TF.CAPACIDADE_M3 PESO, TF.CAPACIDADE_KG CUBAGEM, EQ.TARA_KG TARA,
       CASE WHEN EQ.TIPO_RODADO IN ('02', '05') THEN 2 ELSE 3 END TIPO_RODADO,
       PRO.CODIGO_PROPRIETARIO, PRO.CNPJ_CPF, EQ.CODIGO_EQUIPAMENTO, EQ.ID_INTEGRACAO_RAVEX EQUIPAMENTOID
  FROM KORVA_FRO.V_EQUIPAMENTO EQ
  JOIN KORVA_FRO.TIPO_FROTA TF ON TF.CODIGO_TIPO = EQ.CODIGO_TIPO
  LEFT JOIN KORVA_FRO.PROPRIETARIO PRO ON PRO.CODIGO_PROPRIETARIO = EQ.CODIGO_PROPRIETARIO
 WHERE EQ.CODIGO_EQUIPAMENTO = :CODIGO_EQUIPAMENTO)sql"_s;

db::Query* consultaRota(QObject* dono, const char* nome, const QString& sql)
{
    auto* q = new db::Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->setSql(sql);
    return q;
}

// ordered_json keeps the keys in the order they were assigned, so the body reads as the methods
// build it. dump() throws on text that is not valid UTF-8; the strings put in here come from
// QString or plain literals, which meet that.
QString json(const nlohmann::ordered_json& j) { return QString::fromStdString(j.dump()); }
// Returns text, so a number read through this goes out as a quoted JSON string: a quantity of 3 is
// sent as "3". Only the flags assigned directly as booleans go out unquoted.
std::string s(db::Query& q, const char* nome, bool ponto = false)
{
    return TF_IntegracaoMonitoramentoViagens::valorRavex(q, nome, ponto).toStdString();
}

} // namespace

// Only creates the queries and gives them their SQL; nothing is opened. It has to run before any
// method below, since they dereference these pointers without a test. Parameters are bound later,
// just before each opening, for example in enviarPedido and in the small opening lambdas of the
// drivers.
void TF_IntegracaoMonitoramentoViagens::criaConsultasRoteirizacao()
{
    Q_Pedido = consultaRota(this, "Q_Pedido", kSqlPedido);
    Q_ValidaClienteRavex = consultaRota(this, "Q_ValidaClienteRavex", kSqlValidaClienteRavex);
    Q_ItemPedido = consultaRota(this, "Q_ItemPedido", kSqlItemPedido);
    Q_Peso = consultaRota(this, "Q_Peso", kSqlPeso);
    Q_TipoVeiculo = consultaRota(this, "Q_TipoVeiculo", kSqlTipoVeiculo);
    Q_Veiculo = consultaRota(this, "Q_Veiculo", kSqlVeiculo);
}

// ---- The order's state and city ----

void TF_IntegracaoMonitoramentoViagens::gravaIdPonto(const char* coluna, const QString& id)
{
    // The place when the order's place has the state, else the customer.
    const bool local = col(*Q_Pedido, "IDENTIFICAUF") == u"localEntrega"_s && !nuloRota(*Q_Pedido, "SEQUENCIAL_LOCAL_ENTREGA");
    // The id must land on the row whose state and city were asked for. If an order has a delivery
    // place whose UF is blank, the order query takes UF and city from the customer and says
    // 'cliente', so the id is kept on the customer even though a place exists. gravaIdEm only
    // builds the writer; the trailing (id) runs it.
    if (local)
        gravaIdEm("KORVA_FIN.LOCAL_ENTREGA", "SEQUENCIAL_LOCAL_ENTREGA",
                  Q_Pedido->fieldByName(u"SEQUENCIAL_LOCAL_ENTREGA"_s).asFloat(), coluna)(id);
    else
        gravaIdEm("KORVA_FIN.CLIENTE", "CODIGO_CLIENTE", Q_Pedido->fieldByName(u"CODIGO_CLIENTE"_s).asFloat(), coluna)(id);
}

// Asks the service for the id of the state of the delivery point and keeps it through
// gravaIdPonto. Q_Pedido must be open on the order and stay on it until the reply is handled,
// because the writer reads the target row from that query only when it runs. The new id is not in
// the open query: the caller has to reopen it to see it.
bool TF_IntegracaoMonitoramentoViagens::ObterEstado(const QString& ARecurso, int AIdAPI)
{
    OperacaoRavex op;
    op.recurso = ARecurso;
    op.recursoFalha = u"ObterEstado"_s;
    op.estilo = EstiloRavex::Sinaliza;
    op.inicio = u"Buscando Estado..."_s;
    op.metodo = "GET";
    const QString uf = col(*Q_Pedido, "UF");
    // The inner call fills :sigla and the outer one :pais. With UF SP, for example, the template
    // gets SP in the first place and Brasil in the second; the country is fixed. The state is
    // captured by value, so the address does not depend on the query any more.
    op.endereco = [uf](const QString& e) { return segmento(segmento(e, u":sigla"_s, uf), u":pais"_s, u"Brasil"_s); };
    op.chaveId = u"id"_s;
    op.grava = [this](const QString& id) { gravaIdPonto("ID_UF_RAVEX", id); };
    op.sucesso = u"Estado encontrado com sucesso..."_s;
    op.identificador = u"ObterEstado"_s;
    op.chaveLog = col(*Q_Pedido, "SEQUENCIAL_PEDIDO");
    op.pendente = u"Localiza ObterEstado Pendente"_s;
    op.falha = u"Atenção! Falha no ObterEstado - "_s;
    op.sufixo = u", verifique no console de integração"_s;
    op.naoAceito = [this](const QString&) {
        exibirLog(u"Estado não encontrada"_s, destaqueRota());
        return true;
    };
    return chamaRavex(op, AIdAPI);
}

// The second half of the location lookup: it needs the service's own id for the state, not the
// two-letter code, so ObterEstado must have stored one, or an earlier run must have done so.
bool TF_IntegracaoMonitoramentoViagens::ObterCidade(const QString& ARecurso, int AIdAPI)
{
    OperacaoRavex op;
    op.recurso = ARecurso;
    op.estilo = EstiloRavex::Sinaliza;
    op.inicio = u"Buscando Cidade..."_s;
    op.inicioAposChecagem = true;
    op.propagaExcecao = true;
    op.metodo = "GET";
    // Taken from the open query, where the place's id comes before the customer's. After
    // ObterEstado this value is stale until the queries are reopened, which is why the driver does
    // so between the two calls.
    const QString estado = col(*Q_Pedido, "ID_UF_RAVEX");
    const QString cidade = col(*Q_Pedido, "CIDADE");
    op.endereco = [estado, cidade](const QString& e) {
        return segmento(segmento(e, u":estadoId"_s, estado), u":nome"_s, cidade);
    };
    op.chaveId = u"id"_s;
    op.grava = [this](const QString& id) { gravaIdPonto("ID_CIDADE_RAVEX", id); };
    op.sucesso = u"Cidade encontrado com sucesso..."_s;
    op.identificador = u"ObterCidade"_s;
    op.chaveLog = col(*Q_Pedido, "SEQUENCIAL_PEDIDO");
    op.naoAceito = [this](const QString&) {
        exibirLog(u"Cidade não encontrada"_s, destaqueRota());
        return true;
    };
    return chamaRavex(op, AIdAPI);
}

// ---- The order and its reference data ----

bool TF_IntegracaoMonitoramentoViagens::enviarGrupoReferencia(const QString& ARecurso, int AIdAPI)
{
    OperacaoRavex op;
    op.recurso = ARecurso;
    op.inicio = u"Enviando Tipo de Cliente..."_s;
    // nlohmann reads a list made of pairs that begin with a string as an object, so this body is
    // {"nome":"..."} and not an array. Dropping one pair of braces would change what is sent.
    op.corpo = json({{"nome", vEntradaRoteirizacao.DESCRICAO_TIPO_CLIENTE.toStdString()}});
    // The key is copied into a local and handed to gravaIdEm now, so the id goes to this customer
    // type whatever the member holds by the time the reply arrives.
    const double tipo = vSequencialTipoCliente;
    op.grava = gravaIdEm("KORVA_FIN.TIPO_CLIENTE", "SEQUENCIAL_TIPO_CLIENTE", tipo);
    op.objeto = u"o tipo de cliente "_s + db::floatToStr(tipo);
    op.sucesso = u"Tipo de Cliente enviado com sucesso..."_s;
    op.identificador = u"Confirmação de Envio do Grupo de Referência Concluído"_s;
    op.chaveLog = col(*Q_ValidaClienteRavex, "TIPO_CLIENTE_INTEGRACAO_RAVEX");
    op.pendente = u"Envio de Grupo de Referência Pendente"_s;
    op.falha = u"Atenção! Falha no Envio do Grupo de Referência - "_s;
    op.sufixo = u", verifique no console de integração"_s;
    return chamaRavex(op, AIdAPI);
}

namespace {

// The part of the body shared by the sending and the updating of a reference point. The city id is
// left out on purpose of the shared part: enviarPontoReferencia adds it, and
// alterarPontoReferencia sends the body as it stands here.
nlohmann::ordered_json pontoReferencia(db::Query& q)
{
    nlohmann::ordered_json j;
    j["codigo"] = s(q, "CODIGO_CLIENTE");
    j["tipoPessoa"] = "F";
    j["cnPjCpf"] = s(q, "CGC");
    j["numeroIdentificacao"] = s(q, "INSCRICAO_ESTADUAL");
    j["nome"] = s(q, "RAZAO_SOCIAL");
    j["telefone"] = s(q, "TELEFONE");
    j["email"] = s(q, "E_MAIL");
    j["contato"] = s(q, "CONTATO");
    j["endereco"] = s(q, "ENDERECO");
    j["complemento"] = "";
    j["bairro"] = s(q, "BAIRRO");
    j["cep"] = s(q, "CEP");
    j["latitude"] = s(q, "LATITUDE");
    j["longitude"] = s(q, "LONGITUDE");
    // The id of the customer's type at the service. It is blank unless that type has already been
    // sent and the query reopened since, so enviarGrupoReferencia has to come before the reference
    // point.
    j["grupoReferenciaId"] = s(q, "GRUPOREFERENCIAID");
    return j;
}

} // namespace

bool TF_IntegracaoMonitoramentoViagens::enviarPontoReferencia(const QString& ARecurso, int AIdAPI)
{
    nlohmann::ordered_json j = pontoReferencia(*Q_Pedido);
    // This id may come from the delivery place or from the customer, the place first. It is there
    // only if the city lookup stored one and Q_Pedido was reopened afterwards.
    j["cidadeId"] = s(*Q_Pedido, "ID_CIDADE_RAVEX");
    OperacaoRavex op;
    op.recurso = ARecurso;
    op.inicio = u"Enviando Ponto de Referencia..."_s;
    op.corpo = json(j);
    const double cliente = vCodigoCliente;
    op.grava = gravaIdEm("KORVA_FIN.CLIENTE", "CODIGO_CLIENTE", cliente);
    op.objeto = u"o cliente "_s + db::floatToStr(cliente);
    op.sucesso = u"Ponto de Referência enviado com sucesso..."_s;
    op.identificador = u"Envio de Ponto de Referência Concluído"_s;
    // This id is known only from the reply, so a function is given instead of a fixed chaveLog; it
    // hands the id back unchanged.
    op.chaveDoId = [](const QString& id) { return id; };
    op.pendente = u"Envio de Ponto de Referência Pendente"_s;
    op.falha = u"Atenção! Falha no Envio do Ponto de Referência - "_s;
    op.sufixo = u", verifique no console de integração"_s;
    return chamaRavex(op, AIdAPI);
}

bool TF_IntegracaoMonitoramentoViagens::alterarPontoReferencia(const QString& ARecurso, int AIdAPI)
{
    OperacaoRavex op;
    op.recurso = ARecurso;
    op.recursoFalha = u"AlterarPontoReferencia"_s;
    op.inicio = u"Alterando Ponto de Referência..."_s;
    op.metodo = "PUT";
    const QString ponto = col(*Q_Pedido, "PONTOREFERENCIAID");
    // The id is appended with no separator of its own, so the configured address has to end
    // exactly where the id begins. localizarTransportadora and alterarVeiculoRavex build theirs in
    // the same way.
    op.endereco = [ponto](const QString& e) { return e + net::HttpClient::pathSegment(ponto); };
    op.corpo = json(pontoReferencia(*Q_Pedido));
    op.chaveId = u"id"_s;
    const double cliente = vCodigoCliente;
    op.grava = gravaIdEm("KORVA_FIN.CLIENTE", "CODIGO_CLIENTE", cliente);
    op.objeto = u"o cliente "_s + db::floatToStr(cliente);
    op.sucesso = u"Ponto de Referência alterado com sucesso..."_s;
    op.identificador = u"Update de Ponto de Referência Concluído"_s;
    op.chaveDoId = [](const QString& id) { return id; };
    op.pendente = chave();
    op.falha = u"Atenção! Falha na Alteração do Ponto de Referência - "_s;
    op.sufixo.clear();
    return chamaRavex(op, AIdAPI);
}

// Sends the product of the line on which Q_ItemPedido stands. The body comes from that row but the
// key comes from vSequencialProduto, so the caller must set the member from the same row before
// calling; otherwise the returned id would be stored on another product.
bool TF_IntegracaoMonitoramentoViagens::enviarProdutos(const QString& ARecurso, int AIdAPI)
{
    db::Query& i = *Q_ItemPedido;
    nlohmann::ordered_json j;
    j["codigo"] = s(i, "CODIGO_PRODUTO");
    j["descricao"] = s(i, "DESCRICAO");
    j["unidade"] = s(i, "UNIDADE_MEDIDA_INDEA");
    j["pesoLiquido"] = s(i, "PESO_LIQUIDO");
    j["pesoBruto"] = s(i, "PESO_BRUTO");
    const QString produto = db::floatToStr(vSequencialProduto);
    OperacaoRavex op;
    op.recurso = ARecurso;
    op.estilo = EstiloRavex::Relata;
    op.inicio = u"Enviando Produto: "_s + produto;
    op.corpo = json(j);
    const double chaveProduto = vSequencialProduto;
    op.grava = gravaIdEm("KORVA_VEN.PRODUTO", "SEQUENCIAL_PRODUTO", chaveProduto);
    op.objeto = u"o produto "_s + produto;
    op.sucesso = u"Produto: "_s + produto + u" enviado com sucesso!"_s;
    op.identificador = u"Envio de Produto Concluído"_s;
    op.chaveLog = produto;
    op.falha = u"Atenção! Falha no Envio do Produto - "_s;
    op.sufixo = u", verifique no console de integração"_s;
    return chamaRavex(op, AIdAPI);
}

bool TF_IntegracaoMonitoramentoViagens::enviarPedido(const QString& ARecurso, int AIdAPI)
{
    // Closed before the parameters are bound and then opened again, so the weights are those of
    // the current order and not of one sent earlier. This method opens Q_Peso by itself; Q_Pedido
    // and Q_Parametros must already be open.
    Q_Peso->close();
    Q_Peso->paramByName(u"CODIGO_EMPRESA"_s).setAsInteger(vCodigoEmpresa);
    Q_Peso->paramByName(u"SEQUENCIAL_PEDIDO"_s).setAsFloat(vSequencialPedido);
    Q_Peso->open();
    Q_Peso->first();
    db::Query& p = *Q_Pedido;
    nlohmann::ordered_json j;
    j["numero"] = s(p, "SEQUENCIAL_PEDIDO");
    // An order without a delivery date sends an empty string, and the null test keeps a null date
    // away from dataRavex. The issue date below follows the same rule.
    j["estimativaEntrega"] =
        p.fieldByName(u"DATA_ENTREGA"_s).isNull() ? "" : dataRavex(p.fieldByName(u"DATA_ENTREGA"_s).asDateTime()).toStdString();
    j["dataPedido"] =
        p.fieldByName(u"DATA_EMISSAO"_s).isNull() ? "" : dataRavex(p.fieldByName(u"DATA_EMISSAO"_s).asDateTime()).toStdString();
    // The first product's weight, the lowest code, in both keys.
    j["pesoBruto"] = s(*Q_Peso, "PESO_BRUTO", true);
    j["pesoLiquido"] = s(*Q_Peso, "PESO_BRUTO", true);
    j["valorPedido"] = s(p, "VALOR", true);
    j["observacoes"] = s(p, "OBSERVACAO");
    j["unidadeId"] = s(*Q_Parametros, "ID_EMPRESA_RAVEX");
    // The customer's id at the service. The driver sends the customer first and reopens Q_Pedido
    // before this method; without that reopening the key would still be blank for a customer sent
    // in the same run.
    j["pontoReferenciaId"] = s(p, "PONTOREFERENCIAID");
    OperacaoRavex op;
    op.recurso = ARecurso;
    op.estilo = EstiloRavex::Relata;
    op.inicio = u"Enviando Pedido"_s;
    op.corpo = json(j);
    const double pedido = vSequencialPedido;
    // The id returned for the order is what later builds the address of its items, read back
    // through PED_INTEGRACAO_RAVEX. It also marks the order as sent, so the next run skips this
    // step.
    op.grava = gravaIdEm("KORVA_VEN.PEDIDO", "SEQUENCIAL_PEDIDO", pedido);
    op.objeto = u"o pedido "_s + db::floatToStr(pedido);
    op.identificador = u"Confirmação de Envio do Pedido Concluído"_s;
    op.chaveDoId = [](const QString& id) { return id; };
    op.falha = u"Atenção! Falha no Envio do Pedido - "_s;
    return chamaRavex(op, AIdAPI);
}

// Sends the line on which Q_ItemPedido stands. As with the products, vSequencialItemPedido must be
// set from that same row, because the body uses the query and the stored id uses the member.
bool TF_IntegracaoMonitoramentoViagens::enviarItensPedido(const QString& ARecurso, int AIdAPI)
{
    db::Query& i = *Q_ItemPedido;
    nlohmann::ordered_json j;
    j["quantidade"] = s(i, "QUANTIDADE");
    j["valorUnitario"] = s(i, "VALOR_UNITARIO", true);
    j["produtoId"] = s(i, "PROD_INTEGRACAO_RAVEX");
    const QString item = db::floatToStr(vSequencialItemPedido);
    OperacaoRavex op;
    op.recurso = ARecurso;
    op.estilo = EstiloRavex::Relata;
    op.inicio = u"Enviando Item: "_s + item;
    // The items live under their order at the service, so the path needs the order's id there.
    // Q_ItemPedido has to be reopened after enviarPedido; rows read before it would still show
    // this column blank on a first send.
    const QString pedido = col(i, "PED_INTEGRACAO_RAVEX");
    op.endereco = [pedido](const QString& e) { return segmento(e, u":id_pedido"_s, pedido); };
    op.corpo = json(j);
    const double chaveItem = vSequencialItemPedido;
    op.grava = gravaIdEm("KORVA_VEN.ITEM_PEDIDO", "SEQUENCIAL_ITEM_PEDIDO", chaveItem);
    op.objeto = u"o item "_s + item + u" do pedido"_s;
    op.sucesso = u"Itens do Pedido: "_s + item + u" enviado com sucesso..."_s;
    op.identificador = u"Confirmação de Envio de Itens do Pedido Concluído"_s;
    op.chaveLog = item;
    op.falha = u"Atenção! Falha no Envio de Itens do Pedido - "_s;
    op.sufixo = u", verifique no console de integração"_s;
    // Answers false where the state and city lookups answer true: a line that the service does not
    // accept is not a result the order can go on with.
    op.naoAceito = [](const QString&) { return false; };
    return chamaRavex(op, AIdAPI);
}

// ---- The vehicle, its type and carrier ----

bool TF_IntegracaoMonitoramentoViagens::enviarTipoVeiculo(const QString& ARecurso, int AIdAPI)
{
    db::Query& t = *Q_TipoVeiculo;
    nlohmann::ordered_json j;
    j["nome"] = s(t, "NOME");
    j["peso"] = s(t, "PESO");
    j["cubagem"] = s(t, "CUBAGEM");
    // The highest tare among all the equipment of this type, since the query asks for a MAX over
    // the type. Nulls are ignored, and the value is null only when no equipment of the type has a
    // tare.
    j["tara"] = s(t, "TARA");
    j["descricao"] = "";
    j["ehCavalo"] = false;
    OperacaoRavex op;
    op.recurso = ARecurso;
    op.inicio = u"Enviando Tipo Veículo..."_s;
    op.corpo = json(j);
    const double tipo = t.fieldByName(u"CODIGO_TIPO"_s).asFloat();
    op.grava = gravaIdEm("KORVA_FRO.TIPO_FROTA", "CODIGO_TIPO", tipo);
    op.objeto = u"o tipo de veículo "_s + db::floatToStr(tipo);
    op.sucesso = u"Tipo Veículo enviado com sucesso..."_s;
    op.identificador = u"Envio de Tipo Veículo Concluído"_s;
    op.chaveLog = db::floatToStr(tipo);
    op.pendente = u"Envio de Tipo Veículo Pendente"_s;
    op.falha = u"Atenção! Falha no Envio do Tipo Veículo - "_s;
    op.sufixo = u", verifique no console de integração"_s;
    return chamaRavex(op, AIdAPI);
}

// Looks the owner up by document and gives two answers. The returned value tells whether the
// driver may go on, and vExisteTransportadora tells whether the service knows the owner. The
// document comes from Q_TipoVeiculo and the owner's code from Q_Veiculo, so both must be open on
// the same equipment.
bool TF_IntegracaoMonitoramentoViagens::localizarTransportadora(const QString& ARecurso, int AIdAPI)
{
    OperacaoRavex op;
    op.recurso = ARecurso;
    op.inicio = u"Localizando Transportadora..."_s;
    op.metodo = "GET";
    const QString documento = col(*Q_TipoVeiculo, "CNPJ_CPF");
    op.endereco = [documento](const QString& e) { return e + net::HttpClient::pathSegment(documento); };
    op.chaveId = u"id"_s;
    const double dono = Q_Veiculo->fieldByName(u"CODIGO_PROPRIETARIO"_s).asFloat();
    // The flag is set here because this function runs with the id the service returned, which is
    // the proof that the owner exists there. The same id is then written to the owner's row, and
    // the driver reopens Q_Veiculo to pick it up.
    op.grava = [this, dono](const QString& id) {
        vExisteTransportadora = true;
        gravaIdEm("KORVA_FRO.PROPRIETARIO", "CODIGO_PROPRIETARIO", dono)(id);
    };
    op.objeto = u"a transportadora "_s + db::floatToStr(dono);
    op.sucesso = u"Atualização Transportadora enviado com sucesso..."_s;
    op.identificadorDoId = [](const QString& id) { return id; };
    op.chaveLog = db::floatToStr(dono);
    op.pendente = u"Consulta de Transportadora Pendente"_s;
    op.falha = u"Atenção! Falha na Consulta da Transportadora - "_s;
    op.sufixo = u", verifique no console de integração"_s;
    // An owner unknown to the service is an ordinary result and not a failure, so the answer is
    // true with the flag down. The driver then reports it and carries on instead of leaving.
    op.naoAceito = [this](const QString&) {
        vExisteTransportadora = false;
        return true;
    };
    return chamaRavex(op, AIdAPI);
}

bool TF_IntegracaoMonitoramentoViagens::enviarVeiculoRavex(const QString& ARecurso, int AIdAPI)
{
    db::Query& v = *Q_Veiculo;
    nlohmann::ordered_json j;
    j["transportadoraId"] = s(v, "TRANSPORTADORID");
    j["tipoVeiculoId"] = s(v, "TIPOVEICULOID");
    j["frota"] = s(v, "FROTA");
    j["placa"] = s(v, "PLACA");
    j["peso"] = s(v, "PESO", true);
    j["cubagem"] = s(v, "CUBAGEM");
    j["tara"] = s(v, "TARA", true);
    j["eixos"] = s(v, "TIPO_RODADO");
    j["spot"] = false;
    j["estrangeiro"] = false;
    // operacaoVeiculoRavex fills in what the sending and the update share, and the lines after it
    // add the texts that differ. The method and the address are left as they are here;
    // alterarVeiculoRavex replaces both.
    OperacaoRavex op = operacaoVeiculoRavex(v, ARecurso, json(j));
    op.inicio = u"Enviando Veículo"_s;
    op.pendente = u"Envio de Veículo Pendente"_s;
    op.falha = u"Atenção! Falha no Envio do Veículo - "_s;
    return chamaRavex(op, AIdAPI);
}

bool TF_IntegracaoMonitoramentoViagens::alterarVeiculoRavex(const QString& ARecurso, int AIdAPI)
{
    db::Query& v = *Q_Veiculo;
    nlohmann::ordered_json j;
    j["tipoVeiculoId"] = s(v, "TIPOVEICULOID");
    j["frota"] = s(v, "FROTA");
    j["peso"] = s(v, "PESO");
    j["cubagem"] = s(v, "CUBAGEM");
    j["tara"] = s(v, "TARA");
    j["spot"] = true;
    OperacaoRavex op = operacaoVeiculoRavex(v, ARecurso, json(j));
    op.recursoFalha = u"alterarVeiculo"_s;
    op.inicio = u"Enviando Atualização Veículo..."_s;
    op.metodo = "PUT";
    // The vehicle's id at the service, read from the open query. An update needs a vehicle that
    // already has one, because the id is the last part of the address.
    const QString equipamento = col(v, "EQUIPAMENTOID");
    op.endereco = [equipamento](const QString& e) { return e + net::HttpClient::pathSegment(equipamento); };
    op.pendente = u"Atualização de Veículo Pendente"_s;
    op.falha = u"Atenção! Falha na Atualização do Veículo - "_s;
    return chamaRavex(op, AIdAPI);
}

TF_IntegracaoMonitoramentoViagens::OperacaoRavex TF_IntegracaoMonitoramentoViagens::operacaoVeiculoRavex(
    db::Query& v, const QString& ARecurso, const QString& corpo)
{
    // The vehicle's send and its update keep the id on the same equipment row.
    OperacaoRavex op;
    op.recurso = ARecurso;
    op.corpo = corpo;
    // Read once, while the query stands on the vehicle, and then used for the stored id, the
    // messages and the log key, so the three agree even if the query is closed or reopened later.
    const double veiculo = v.fieldByName(u"CODIGO_EQUIPAMENTO"_s).asFloat();
    op.grava = gravaIdEm("KORVA_FRO.EQUIPAMENTO", "CODIGO_EQUIPAMENTO", veiculo);
    op.objeto = u"o veículo "_s + db::floatToStr(veiculo);
    op.sucesso = u"Veículo enviado com sucesso..."_s;
    op.identificadorDoId = [](const QString& id) { return id; };
    op.chaveLog = db::floatToStr(veiculo);
    op.sufixo = u", verifique no console de integração"_s;
    return op;
}

// ---- The drivers ----

void TF_IntegracaoMonitoramentoViagens::OperacaoEnviaPedido(const QString& AIntegracao, int AIdAPI)
{
    // The order of the tests counts: the parameters are checked before signing in, and the layout
    // comes last. A layout other than X has therefore been checked and signed in before the method
    // leaves without sending anything. The other drivers begin with the same test.
    if (!ValidaParametrizacao(AIdAPI, AIntegracao) || !Autenticacao(AIdAPI, u"Authenticate"_s) || AIntegracao != u"X"_s)
        return;
    // Set before the queries are opened: openQuerys is given no order number, and enviarPedido and
    // the items query below bind this member as well.
    vSequencialPedido = vEntradaRoteirizacao.sequencial_pedido;
    openQuerys(u"EnviaPedidoRavex"_s);
    // Each step of this driver is skipped when its id is already stored, so an interrupted order
    // can be sent again. If a run stopped at the third of five items, with the earlier ids stored,
    // the next one finds the customer, products, order and first two items done and starts at the
    // third.
    if (nuloRota(*Q_ValidaClienteRavex, "TIPO_CLIENTE_INTEGRACAO_RAVEX") &&
        !enviarGrupoReferencia(u"enviarGrupoReferencia"_s, AIdAPI))
        return;
    // Reopened because the ids stored by the calls are not in rows already read. The same
    // reopening returns after each step whose id a later step needs: type, state, city, customer,
    // products and order.
    openQuerys(u"EnviaPedidoRavex"_s);
    if (nuloRota(*Q_ValidaClienteRavex, "CLIENTE_INTEGRACAO_RAVEX")) {
        // A known city id is enough to skip both lookups. The state id only serves to ask for the
        // city, so it is not fetched for its own sake.
        if (!nuloRota(*Q_Pedido, "ID_CIDADE_RAVEX")) {
            exibirLog(u"Cidade e Estado já parametrizados..."_s, Qt::black);
        } else {
            if (nuloRota(*Q_Pedido, "ID_UF_RAVEX")) {
                if (!ObterEstado(u"obterEstado"_s, AIdAPI))
                    return;
                // The city is asked by the state id just stored.
                openQuerys(u"EnviaPedidoRavex"_s);
            }
            if (nuloRota(*Q_Pedido, "ID_CIDADE_RAVEX") && !ObterCidade(u"obterCidade"_s, AIdAPI))
                return;
        }
        openQuerys(u"EnviaPedidoRavex"_s);
        if (!enviarPontoReferencia(u"enviarPontoReferencia"_s, AIdAPI))
            return;
    }
    // Closes, binds, opens and goes back to the first line, so after each call the loop position
    // is lost. That is wanted before a new pass and has to be repaired by the caller in the middle
    // of one.
    const auto abreItens = [this] {
        Q_ItemPedido->close();
        Q_ItemPedido->paramByName(u"CODIGO_EMPRESA"_s).setAsInteger(vCodigoEmpresa);
        Q_ItemPedido->paramByName(u"SEQUENCIAL_PEDIDO"_s).setAsFloat(vSequencialPedido);
        Q_ItemPedido->open();
        Q_ItemPedido->first();
    };
    abreItens();
    for (; !Q_ItemPedido->eof(); Q_ItemPedido->next()) {
        vSequencialProduto = Q_ItemPedido->fieldByName(u"SEQUENCIAL_PRODUTO"_s).asFloat();
        if (nuloRota(*Q_ItemPedido, "PROD_INTEGRACAO_RAVEX")) {
            const int linha = Q_ItemPedido->recNo();
            if (!enviarProdutos(u"enviarProdutos"_s, AIdAPI))
                return;
            // A product of two lines goes once.
            abreItens();
            Q_ItemPedido->setRecNo(linha);
        }
    }
    openQuerys(u"EnviaPedidoRavex"_s);
    if (nuloRota(*Q_Pedido, "PED_INTEGRACAO_RAVEX") && !enviarPedido(u"enviarPedido"_s, AIdAPI))
        return;
    abreItens();
    // Counts the lines gone through, both those sent now and those that already had an id. A
    // failed line leaves the method at once, so the count reaches the total only when no line
    // failed.
    int passados = 0;
    for (; !Q_ItemPedido->eof(); Q_ItemPedido->next()) {
        ++passados;
        vSequencialItemPedido = Q_ItemPedido->fieldByName(u"SEQUENCIAL_ITEM_PEDIDO"_s).asFloat();
        if (nuloRota(*Q_ItemPedido, "ITEM_INTEGRACAO_RAVEX") && !enviarItensPedido(u"enviarItensPedido"_s, AIdAPI))
            return;
    }
    // Tested for emptiness first, so TOTAL_REGISTRO is not read from a query without rows; an
    // order with no lines is thus never marked as integrated. With three lines the count and the
    // total are both 3 and the method goes on. Every row has the same total, so it does not matter
    // on which one the query stands.
    if (Q_ItemPedido->recordCount() == 0 ||
        passados != int(Q_ItemPedido->fieldByName(u"TOTAL_REGISTRO"_s).asInteger()))
        return;
    db::Session& sessao = *db::Session::defaultSession();
    db::Params p;
    p.add(u"SEQUENCIAL_PEDIDO"_s).setAsFloat(vSequencialPedido);
    // Only the newest integration record counts, the one with the highest id. Column 0 is its id
    // and column 1 its state, which are the positions read below.
    const db::Result r = sessao.exec(u"SELECT ID_INTEGRACAO_PEDIDO_X.ID, ID_INTEGRACAO_PEDIDO_X.SITUACAO FROM ("
                                     "SELECT ID_PEDIDO_INTEGRACAO ID, SITUACAO_INTEGRACAO SITUACAO "
                                     "FROM KORVA_VEN.PEDIDO_INTEGRACAO WHERE SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO "
                                     "ORDER BY ID_PEDIDO_INTEGRACAO DESC LIMIT 1) ID_INTEGRACAO_PEDIDO_X"_s,
                                     p);
    if (r.rows() > 0) {
        // A record already in state 'E' is left alone, so sending an order again does not touch
        // it. Any other state, an empty one included, is changed to 'E'; an order without a record
        // gets a new one in the other branch.
        if (r.text(0, 1) != u"E"_s) {
            db::Params u;
            u.add(u"ID"_s).setAsFloat(r.text(0, 0).toDouble());
            sessao.exec(u"UPDATE KORVA_VEN.PEDIDO_INTEGRACAO SET SITUACAO_INTEGRACAO = 'E' WHERE ID_PEDIDO_INTEGRACAO = :ID"_s,
                        u);
        }
    } else {
        db::Params i;
        i.add(u"ID"_s).setAsFloat(Sequence(u"korva_ven.sq_pedido_integracao"_s));
        i.add(u"SEQUENCIAL_PEDIDO"_s).setAsFloat(vSequencialPedido);
        sessao.exec(u"INSERT INTO KORVA_VEN.PEDIDO_INTEGRACAO (ID_PEDIDO_INTEGRACAO, SEQUENCIAL_PEDIDO, SITUACAO_PEDIDO, "
                    "SITUACAO_INTEGRACAO, NOME_ARQUIVO) VALUES (:ID, :SEQUENCIAL_PEDIDO, 'F', 'E', 'API')"_s,
                    i);
    }
    exibirLog(u"Pedido integrado com sucesso..."_s, kVerdeRota);
}

void TF_IntegracaoMonitoramentoViagens::OperacaoEnviaCarga(const QString& AIntegracao, int AIdAPI)
{
    if (!ValidaParametrizacao(AIdAPI, AIntegracao) || !Autenticacao(AIdAPI, u"Authenticate"_s) || AIntegracao != u"X"_s)
        return;
    // Both vehicle queries take the same equipment code, so their rows describe the same vehicle,
    // type and owner. This lambda is called again whenever an id stored by a step has to be
    // visible to the next.
    const auto abre = [this](db::Query& q) {
        q.close();
        q.paramByName(u"CODIGO_EQUIPAMENTO"_s).setAsFloat(vEntradaRoteirizacao.CODIGO);
        q.open();
        q.first();
    };
    abre(*Q_TipoVeiculo);
    abre(*Q_Veiculo);
    // The row count comes first because nuloRota is also true for an empty query. Without it, a
    // code that finds no equipment would send a vehicle type with blank fields.
    if (Q_TipoVeiculo->recordCount() > 0 && nuloRota(*Q_TipoVeiculo, "ID_INTEGRACAO_RAVEX") &&
        !enviarTipoVeiculo(u"enviarTipoVeiculo"_s, AIdAPI))
        return;
    // Brings in the id that enviarTipoVeiculo may have just stored: the vehicle's body sends it as
    // tipoVeiculoId.
    abre(*Q_Veiculo);
    // Lowered before the lookup because the lookup is skipped for an owner without a document. The
    // value left by a previous vehicle would otherwise decide for this one.
    vExisteTransportadora = false;
    if (!nuloRota(*Q_Veiculo, "CNPJ_CPF")) {
        if (!localizarTransportadora(u"localizarTransportadora"_s, AIdAPI))
            return;
        // Said only when the service does not know the owner.
        if (!vExisteTransportadora)
            exibirLog(u"Transportadora não localizada"_s, destaqueRota());
        abre(*Q_Veiculo);
    }
    if (!vExisteTransportadora && nuloRota(*Q_Veiculo, "EQUIPAMENTOID"))
        enviarVeiculoRavex(u"enviarVeiculo"_s, AIdAPI);
}

void TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorRetorno(const QString& AIntegracao, int AIdAPI)
{
    if (!ValidaParametrizacao(AIdAPI, AIntegracao) || !Autenticacao(AIdAPI, u"Authenticate"_s) || AIntegracao != u"X"_s)
        return;
    obterRotas(u"obterRotas"_s, AIdAPI);
}

void TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorCancelaRotas(const QString& AIntegracao, int AIdAPI)
{
    if (!ValidaParametrizacao(AIdAPI, AIntegracao) || !Autenticacao(AIdAPI, u"Authenticate"_s) || AIntegracao != u"X"_s)
        return;
    // cancelarRota, cancelarPedido and chaveVeiculoRota all read the route's id from this member,
    // so it is set before any of them runs.
    vidRetornoRoteirizador = vEntradaRoteirizacao.vidRetornoRoteirizador;
    cancelarRota(u"cancelarRota"_s, AIdAPI);
}

void TF_IntegracaoMonitoramentoViagens::OperacaoRoteirizadorCancelaPedidos(const QString&, int) {}

// ---- The planned routes ----

namespace {

// What the three checks of an order read, under its row lock, so that two
// imports never place one order on two load lists.
QString recusaPedido(db::Session& sessao, int empresa, double pedido)
{
    // The same two parameters serve both statements. The lock taken by the first lasts until the
    // transaction ends, so the caller has to be in one and must commit only after it has placed
    // the order on the load list.
    db::Params p;
    p.add(u"CODIGO_EMPRESA"_s).setAsInteger(empresa);
    p.add(u"SEQUENCIAL_PEDIDO"_s).setAsFloat(pedido);
    // The lock first (waiting for another import), then the checks on what
    // that import committed.
    if (sessao.exec(u"SELECT 1 FROM KORVA_VEN.PEDIDO P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA "
                    "AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO FOR UPDATE"_s,
                    p)
            .rows() == 0)
        return u"Pedido não é da empresa corrente"_s;
    // EXISTS looks for the load list itself and not just for a number on the order. An order that
    // still points to a list that is gone counts as free and can be placed again.
    const db::Result r =
        sessao.exec(u"SELECT P.SITUACAO, CASE WHEN EXISTS (SELECT 1 FROM KORVA_VEN.ROMANEIO R "
                    "WHERE R.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO) THEN 1 ELSE 0 END EM_ROMANEIO "
                    "FROM KORVA_VEN.PEDIDO P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA "
                    "AND P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"_s,
                    p);
    if (r.text(0, 1) == u"1"_s)
        return u"Pedido já está vinculado a um romaneio"_s;
    // States C and R are refused with the same message. An order that is both cancelled and on a
    // load list gets the load list message, since that test comes first.
    if (r.text(0, 0) == u"C"_s || r.text(0, 0) == u"R"_s)
        return u"Pedido cancelado"_s;
    // An empty text means the order is accepted; obterItensRota tests exactly that.
    return {};
}

} // namespace

namespace {

// A refused order: the import ends after its route.
struct ParadaImportacao {};

} // namespace

// Asks for the routes of a one-day window and imports them while the reply is being handled. It
// returns false when an order was refused, after the routes already accepted have been kept, and
// passes any other exception on. Between orders there may or may not be a transaction, so each
// commit and rollback first tests for one.
bool TF_IntegracaoMonitoramentoViagens::obterRotas(const QString& ARecurso, int AIdAPI)
{
    db::Session& sessao = *db::Session::defaultSession();
    if (!sessao.inTransaction())
        sessao.startTransaction();
    m_pendentesRota.clear();
    // The test is needed because the inner steps finish transactions themselves: importaRotas
    // commits before it aborts on an unknown vehicle, and obterItensRota rolls back before it
    // throws again. In both cases nothing may be left to undo here.
    const auto desfaz = [&sessao] {
        if (sessao.inTransaction())
            sessao.rollback();
    };
    // The window starts at the last logged import, else at today's start.
    Q_ParametrosIntegracao->close();
    Q_ParametrosIntegracao->paramByName(u"ID_INTEGRACAO_API"_s).setAsInteger(AIdAPI);
    Q_ParametrosIntegracao->paramByName(u"NOME_RECURSO"_s).setAsString(ARecurso);
    Q_ParametrosIntegracao->open();
    QDateTime inicio = db::strToDateTime(col(*Q_ParametrosIntegracao, "DATAINICIAL"));
    if (!inicio.isValid())
        inicio = QDateTime(DataServidor().date(), QTime(0, 0));
    // The window is exactly one day long from its start, whatever the time now. If the last logged
    // import is of the 10th at 08:00, routes up to the 11th at 08:00 are asked for. The text is
    // appended to the configured address as it is, so that address must already be ready to take
    // query parameters.
    const QString janela = u"pDataInicial="_s + dataRavex(inicio) + u"&pDataFinal="_s + dataRavex(inicio.addDays(1));

    OperacaoRavex op;
    op.recurso = ARecurso;
    op.inicio = u"Localizando Rotas"_s;
    op.metodo = "GET";
    op.endereco = [janela](const QString& e) { return e + janela; };
    op.chaveId = u"id"_s;
    op.identificador = u"Rotas finalizada e Concluído"_s;
    op.chaveDoId = [](const QString& id) { return id; };
    op.pendente = u"Atualização de Rotas Pendente"_s;
    op.falha = u"Atenção! Falha na Atualização de Rotas - "_s;
    op.sufixo = u", verifique no console de integração"_s;
    // The id is ignored: the whole import works from the full reply in m_respostaRavex. A plain
    // false could not be passed on from here, since this function returns nothing, so a refusal
    // leaves through an exception that is caught below.
    op.grava = [&](const QString&) {
        if (!importaRotas(m_respostaRavex, AIdAPI))
            throw ParadaImportacao();
    };
    // Writes the refusals that obterItensRota set aside and then empties the list, so none is
    // logged twice. as_const keeps the loop from detaching the Qt container. It has to be called
    // after the rollback, which would otherwise take these records with it.
    const auto registraPendentes = [&] {
        for (const auto& [chaveLog, corpo] : std::as_const(m_pendentesRota))
            GravaLogIntegracao(u"obterItensRota"_s, 0, u"Atualização de Ítens Rotas Pendente"_s, corpo, u"{}"_s,
                               chaveLog, vStatusCode, AIdAPI);
        m_pendentesRota.clear();
    };
    try {
        chamaRavex(op, AIdAPI);
    } catch (const ParadaImportacao&) {
        // What the accepted orders committed stays; the refusals are logged
        // once the rest is undone, so their trace survives.
        desfaz();
        registraPendentes();
        return false;
    } catch (...) {
        // Any other exception, the abort for an unknown vehicle among them, gets the same clean-up
        // in the same order and is then passed on unchanged.
        desfaz();
        registraPendentes();
        throw;
    }
    // Closes what is still open after the last order, because obterItensRota starts a new
    // transaction after each commit. A route that came without items has its header and load list
    // confirmed here at the latest.
    if (sessao.inTransaction())
        sessao.commit();
    return true;
}

// Creates one load list for each route in the reply and has its orders placed on it. An empty
// reply is a normal end and answers true. False means that a route had a refused order: that route
// is completed as far as possible, and the ones after it are not started.
bool TF_IntegracaoMonitoramentoViagens::importaRotas(const QString& resposta, int AIdAPI)
{
    db::Session& sessao = *db::Session::defaultSession();
    const QList<monitoramento::RotaRavex> rotas = monitoramento::rotasRavex(resposta);
    if (rotas.isEmpty()) {
        exibirLog(u"Nenhuma Roteirização Disponível..."_s, destaqueRota());
        return true;
    }
    exibirLog(u"Rotas Localizadas"_s, Qt::black);
    for (const monitoramento::RotaRavex& rota : rotas) {
        exibirLog(u"Iniciando Roteirização"_s, Qt::black);
        // The freight is bound as text and cast to numeric in the INSERT, and an empty text cannot
        // be cast, so a blank default becomes "0".
        const QString frete =
            vEntradaRoteirizacao.FRETE_PADRAO.trimmed().isEmpty() ? u"0"_s : vEntradaRoteirizacao.FRETE_PADRAO.trimmed();
        // Drawn before the vehicle is looked up, because the inconsistency record written for an
        // unknown plate also takes this number. That number is then used up without a load list,
        // so gaps are normal.
        vSequencialRomaneio = Sequence(u"KORVA_VEN.SQ_ROMANEIO"_s);
        const QString& placa = rota.placa;
        const double metros = rota.metros;

        db::Params pv;
        pv.add(u"PLACA"_s, db::DataType::String).setAsString(placa);
        // Both plates are trimmed and their hyphens turned into spaces before they are compared:
        // ABC-1234 matches ABC 1234 but not ABC1234. Only active equipment counts, and if several
        // rows match, the lowest code is taken, so the choice is the same at every import.
        const db::Result v = sessao.exec(
            u"SELECT E.CODIGO_EQUIPAMENTO FROM KORVA_FRO.EQUIPAMENTO E "
            "LEFT JOIN KORVA_FIS.BEM B ON B.ID_BEM = E.ID_BEM LEFT JOIN KORVA_FRO.MODELO M ON M.CODIGO_MODELO = E.CODIGO_MODELO "
            "WHERE replace(trim(E.PLACA), '-', ' ') = replace(trim(CAST(:PLACA AS varchar)), '-', ' ') "
            "AND E.ATIVO_INATIVO = 'A' ORDER BY E.CODIGO_EQUIPAMENTO LIMIT 1"_s,
            pv);
        if (v.rows() == 0) {
            db::Params pi;
            pi.add(u"ID"_s).setAsFloat(Sequence(u"KORVA_VEN.SQ_RETORNO_ROTEIRIZADOR_INCON"_s));
            pi.add(u"ROMANEIO"_s).setAsFloat(vSequencialRomaneio);
            pi.add(u"EMPRESA"_s).setAsInteger(vCodigoEmpresa);
            pi.add(u"PLACA"_s, db::DataType::String).setAsString(placa.left(10));
            sessao.exec(u"INSERT INTO KORVA_VEN.RETORNO_ROTEIRIZADOR_INCONSIS (ID_INCONSISTENCIA, SEQUENCIAL_ROMANEIO, "
                        "DESCRICAO_INCONSISTENCIA, CODIGO_EMPRESA, DATA_IMPORTACAO, SEQUENCIAL_PEDIDO, PLACA) VALUES "
                        "(:ID, :ROMANEIO, 'Veículo não cadastrado.', :EMPRESA, korva.sysdate(), 0, :PLACA)"_s,
                        pi);
            // Committed before the abort, because obterRotas rolls back whatever is open when an
            // exception reaches it and the inconsistency record would be lost.
            if (sessao.inTransaction())
                sessao.commit();
            exibirLog(u"Atenção! Veículo não cadastrado, verifique no console de integração"_s, Qt::red);
            vStatusCode = 200;
            vJsonEnvio = u"{}"_s;
            vIdentificador = u"Atualização de Rotas Pendente"_s;
            vRecurso = u"obterRotas"_s;
            // Ends the whole import and not just this route: the routes after it in the reply are
            // not read. Those imported before it keep what was committed.
            ui::Abort();
        }
        // obterItensRota takes the route's id from this member to build its address, so it has to
        // be set before that call. It is also stored on the load list.
        vIdRota = rota.id;
        // The header's id is needed three times: in the header itself, in the load list and,
        // passed on to obterItensRota, in each order's return record. The header is inserted first
        // because the others refer to it.
        const double cabecalho = Sequence(u"KORVA_VEN.SQ_RETORNO_ROTEIRIZADOR"_s);
        db::Params ph;
        ph.add(u"ID"_s).setAsFloat(cabecalho);
        ph.add(u"EMPRESA"_s).setAsInteger(vCodigoEmpresa);
        sessao.exec(u"INSERT INTO KORVA_VEN.RETORNO_ROTEIRIZADOR (ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, DATA_IMPORTACAO, "
                    "NOME_ARQUIVO, SITUACAO) VALUES (:ID, :EMPRESA, korva.sysdate(), 'Retorno Integração RAVEX', 'F')"_s,
                    ph);
        db::Params pr;
        // Bound as text and converted in the statement, where NULLIF turns a blank id into null
        // instead of a failed cast.
        pr.add(u"ID_INTEGRACAO_RAVEX"_s, db::DataType::String).setAsString(vIdRota);
        pr.add(u"ID_RETORNO"_s).setAsFloat(cabecalho);
        pr.add(u"ROMANEIO"_s).setAsFloat(vSequencialRomaneio);
        pr.add(u"EMPRESA"_s).setAsInteger(vCodigoEmpresa);
        pr.add(u"FRETE_PADRAO"_s, db::DataType::String).setAsString(frete);
        // The route's length comes in metres and the load list keeps kilometres: 12500 becomes
        // 12.5. KM_INICIAL is written as 0, so KM_FINAL is the distance itself.
        pr.add(u"KM_FINAL"_s).setAsFloat(metros / 1000);
        pr.add(u"VEICULO"_s).setAsFloat(v.text(0, 0).toDouble());
        sessao.exec(u"INSERT INTO KORVA_VEN.ROMANEIO (ID_INTEGRACAO_RAVEX, ID_RETORNO_ROTEIRIZADOR, SEQUENCIAL_ROMANEIO, "
                    "CODIGO_EMPRESA, EXPORTACAO, TIPO_TRANSPORTE, EXPEDIDO, LIBERADO, VALOR_FRETE, LOCAL_EXPEDICAO, "
                    "POSSUI_ROMANEIO_TRANSBORDO, CODIGO_MODALIDADE_FRETE, FRETE, DATA, DATA_SAIDA, KM_FINAL, KM_INICIAL, "
                    "VALE, SOBRA, EM_EXPEDICAO, IMPRESSO_FATURAMENTO, IMPRESSO_ESTOQUE, NAO_POSSUI_BO, NAO_POSSUI_CHEQUE, "
                    "PAGAR_DESCARGA, PAGAR_ENTREGA, DESPESA_ADICIONAL_FRETE, EXPEDICAO_PALM, USUARIO_VISTO, "
                    "CODIGO_VEICULO, VALOR_PEDAGIO) VALUES (CAST(NULLIF(:ID_INTEGRACAO_RAVEX, '') AS numeric), "
                    ":ID_RETORNO, :ROMANEIO, :EMPRESA, 0, 'PR', 0, 1, 0, 'L', 0, CAST(:FRETE_PADRAO AS numeric), 'E', "
                    "korva.sysdate(), korva.sysdate(), :KM_FINAL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, upper(session_user), "
                    ":VEICULO, 0)"_s,
                    pr);
        // The header and the load list are still uncommitted here; the first accepted order
        // commits them together with itself. If a route's only order is refused, the rollback in
        // obterRotas removes both, so no empty load list stays behind.
        if (!obterItensRota(u"obterItensRota"_s, AIdAPI, placa, cabecalho))
            return false;
        exibirLog(u"Roteirização id: "_s + vIdRota + u" concluída..."_s, kVerdeRota);
    }
    return true;
}

bool TF_IntegracaoMonitoramentoViagens::obterItensRota(const QString& ARecurso, int AIdAPI, const QString& APlaca,
                                                       double idRetornoRoterizador)
{
    db::Session& sessao = *db::Session::defaultSession();
    if (!sessao.inTransaction())
        sessao.startTransaction();
    // Changed to false by the function below, which captures it by reference, when at least one
    // order is refused. It is returned only after chamaRavex has finished with the whole reply.
    bool resultado = true;
    OperacaoRavex op;
    op.recurso = ARecurso;
    op.inicio = u"Localizando Ítens Rotas..."_s;
    op.metodo = "GET";
    const QString rota = vIdRota;
    op.endereco = [rota](const QString& e) { return segmento(e, u":id_rota"_s, rota); };
    // The function below writes its own log entry for each accepted order, and the refused ones
    // are logged by obterRotas, so no general entry is asked for.
    op.registra = false;
    op.pendente = u"Atualização de Ítens Rotas Pendente"_s;
    op.falha = u"Atenção! Falha na Atualização de Ítens Rotas - "_s;
    op.sufixo = u", verifique no console de integração"_s;
    op.grava = [&](const QString&) {
        // Copied, so the loop, the log entries and the list of refusals use this route's reply
        // whatever happens to the member in the meantime.
        const QString corpo = m_respostaRavex;
        const QString chaveLog = getCamposJsonString(corpo, u"id"_s);
        // An item without its loading order takes the one before it.
        double ordem = 0;
        for (const monitoramento::ItemRotaRavex& item : monitoramento::itensRotaRavex(corpo)) {
            const double numero = item.pedido;
            if (item.ordem)
                ordem = *item.ordem;
            // The row lock in recusaPedido holds only inside a transaction. It has to last from
            // the check until the UPDATE below is committed, so one is guaranteed for each order.
            if (!sessao.inTransaction())
                sessao.startTransaction();
            const QString recusa = recusaPedido(sessao, vCodigoEmpresa, numero);
            if (!recusa.isEmpty()) {
                exibirLog(recusa, Qt::red);
                resultado = false;
                // Set aside instead of logged at once, because obterRotas rolls back after a
                // refusal. The loop goes on: of the orders 1, 2 and 3 with the second refused, 1
                // and 3 are committed and the method answers false.
                m_pendentesRota.append({chaveLog, corpo});
                continue;
            }
            db::Params p;
            p.add(u"ID"_s).setAsFloat(Sequence(u"KORVA_VEN.SQ_RETORNO_ROTEIRIZADOR_PEDIDO"_s));
            p.add(u"RETORNO"_s).setAsFloat(idRetornoRoterizador);
            p.add(u"EMPRESA"_s).setAsInteger(vCodigoEmpresa);
            p.add(u"PLACA"_s, db::DataType::String).setAsString(APlaca.left(10));
            p.add(u"ORDEM"_s).setAsFloat(ordem);
            p.add(u"PEDIDO"_s).setAsFloat(numero);
            sessao.exec(u"INSERT INTO KORVA_VEN.RETORNO_ROTEIRIZADOR_PEDIDO (ID_RETORNO_ROTEIRIZADOR_PEDIDO, "
                        "ID_RETORNO_ROTEIRIZADOR, CODIGO_EMPRESA, PLACA, ORDEM_CARREGAMENTO, SEQUENCIAL_PEDIDO) VALUES "
                        "(:ID, :RETORNO, :EMPRESA, :PLACA, :ORDEM, :PEDIDO)"_s,
                        p);
            // This link is what recusaPedido finds from now on, so a later import that returns the
            // same order is refused instead of moving it to another load list.
            db::Params u;
            u.add(u"ROMANEIO"_s).setAsFloat(vSequencialRomaneio);
            u.add(u"PEDIDO"_s).setAsFloat(numero);
            sessao.exec(u"UPDATE KORVA_VEN.PEDIDO SET SEQUENCIAL_ROMANEIO = :ROMANEIO, "
                        "USUARIO_INCLUSAO_ROMANEIO = upper(session_user), DATA_INCLUSAO_ROMANEIO = korva.sysdate() "
                        "WHERE SEQUENCIAL_PEDIDO = :PEDIDO"_s,
                        u);
            GravaLogIntegracao(ARecurso, 0, u"Atualização de Ítens Rotas Concluído"_s, corpo, u"{}"_s, chaveLog,
                               vStatusCode, AIdAPI);
            // One commit per order keeps those already placed if a later one fails, and releases
            // the order's lock to any import waiting for it. The log entry goes in before it and
            // is kept or lost together with the order. A new transaction starts at once for the
            // next one.
            sessao.commit();
            sessao.startTransaction();
        }
    };
    try {
        chamaRavex(op, AIdAPI);
    } catch (...) {
        // Undoes only the order in progress, and the header and load list too if no order of the
        // route was committed yet. The exception then goes on to obterRotas.
        if (sessao.inTransaction())
            sessao.rollback();
        throw;
    }
    return resultado;
}

// Cancels the orders of the route named by vidRetornoRoteirizador. It is called from cancelarRota
// once the route's own reply is there, and its answer decides whether that cancellation is logged
// as completed.
bool TF_IntegracaoMonitoramentoViagens::cancelarPedido(const QString& ARecurso, int AIdAPI)
{
    OperacaoRavex op;
    op.recurso = ARecurso;
    op.inicio = u"Cancelando Pedidos..."_s;
    op.metodo = "PUT";
    const QString rota = db::floatToStr(vidRetornoRoteirizador);
    op.endereco = [rota](const QString& e) { return segmento(e, u":roteiro_integracao_ravex"_s, rota); };
    op.sucesso = u"Roteirização Cancelada com sucesso..."_s;
    op.identificadorDoId = [](const QString& id) { return id; };
    op.chaveLog = chaveVeiculoRota();
    op.pendente = u"Cancelamento da Roteirização Pendente"_s;
    op.falha = u"Atenção! Falha no Cancelamento dos Pedidos da Roteirização - "_s;
    op.sufixo = u", verifique no console de integração"_s;
    return chamaRavex(op, AIdAPI);
}

bool TF_IntegracaoMonitoramentoViagens::cancelarRota(const QString& ARecurso, int AIdAPI)
{
    OperacaoRavex op;
    op.recurso = ARecurso;
    op.inicio = u"Cancelando Rota..."_s;
    op.metodo = "PUT";
    const QString rota = db::floatToStr(vidRetornoRoteirizador);
    op.endereco = [rota](const QString& e) { return segmento(e, u":roteiro_integracao_ravex"_s, rota); };
    // The route's entry is not written by the call itself: it is written below, and only once the
    // orders are cancelled as well.
    op.registra = false;
    op.pendente = u"Cancelamento da Roteirização Pendente"_s;
    op.falha = u"Atenção! Falha no Cancelamento da Roteirização - "_s;
    op.sufixo = u", verifique no console de integração"_s;
    // Must be the last field to be set. The function takes a copy of op as it is at this moment,
    // so pendente, falha and sufixo have to be filled in already, and depois is still empty in the
    // copy, which keeps the operation from containing itself.
    op.depois = [this, AIdAPI, op]() {
        // Reply and status are copied because cancelarPedido goes through chamaRavex as well and
        // its results take the place of the route's. The log entry and the error message below are
        // about the route.
        const QString resposta = m_respostaRavex;
        const int status = vStatusCode;
        bool pedidos = false;
        try {
            pedidos = cancelarPedido(u"cancelarPedido"_s, AIdAPI);
        } catch (const ui::SilentAbort&) {
            // The orders' failure is the route's.
            vStatusCode = status;
            vJsonEnvio = u"{}"_s;
            vIdentificador = op.pendente;
            exibirLog(op.falha + mascarado(resposta) + op.sufixo, Qt::red);
            throw;
        }
        // When the orders answer false there is no log entry and the whole cancellation answers
        // false too. On success the entry has the route's reply and status, not those of the
        // orders.
        if (pedidos)
            GravaLogIntegracao(op.recurso, 0, getCamposJsonString(resposta, u"data"_s), resposta, op.corpo,
                               chaveVeiculoRota(), status, AIdAPI);
        return pedidos;
    };
    return chamaRavex(op, AIdAPI);
}

QString TF_IntegracaoMonitoramentoViagens::chaveVeiculoRota() const
{
    // No vehicle loaded: the route's own id.
    return Q_Veiculo->recordCount() > 0 ? col(*Q_Veiculo, "CODIGO_EQUIPAMENTO") : db::floatToStr(vidRetornoRoteirizador);
}

// ---- The hidden buttons ----

void TF_IntegracaoMonitoramentoViagens::btn_EnviaPedidosClick(QObject*)
{
    // The four buttons work alike: executa gets a title and the work to run, and the layout and
    // the API id are read when that work runs, not when the button is set up.
    executa(u"Envia Pedido"_s, [this] { OperacaoEnviaPedido(layout(), vIdApi); });
}

void TF_IntegracaoMonitoramentoViagens::btn_EnviaCargaClick(QObject*)
{
    executa(u"Envia Carga"_s, [this] { OperacaoEnviaCarga(layout(), vIdApi); });
}

void TF_IntegracaoMonitoramentoViagens::btn_ProcessaRetornoClick(QObject*)
{
    executa(u"Processa Retorno"_s, [this] { OperacaoRoteirizadorRetorno(layout(), vIdApi); });
}

void TF_IntegracaoMonitoramentoViagens::btn_CancelarRotasClick(QObject*)
{
    executa(u"Cancela Rota"_s, [this] { OperacaoRoteirizadorCancelaRotas(layout(), vIdApi); });
}

} // namespace korva
