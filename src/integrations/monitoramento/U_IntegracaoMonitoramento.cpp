/*
 * Sends a load list to the trip-monitoring SOAP service as a trip, or cancels one there, and can
 * record the outcome on the load's ROMANEIO row. configuracao first decides whether the company
 * uses the service; the trip is then filled by nested queries, from load to deliveries to invoices
 * to items, and the reply is turned into a code and a message. A code above zero counts as
 * accepted, and the writers choose their UPDATE by it. The XML texts are copies rebuilt from the
 * objects, not the bytes exchanged. Database work runs on the default session, which must exist
 * beforehand.
 */
#include "integrations/monitoramento/U_IntegracaoMonitoramento.h"

#include "core/EConvertError.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Session.h"
#include "integrations/monitoramento/WSIntegracaoRavex.h"
#include "net/FalhaServico.h"
#include "net/soap/Codec.h"

#include <libpq-fe.h>
#include <pugixml.hpp>

#include <QColor>
#include <QCoreApplication>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimeZone>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace korva {

namespace {

using net::soap::Objeto;
using net::soap::Valor;

db::Session& sessao() { return *db::Session::defaultSession(); }


// Reads a column by name, in lower case because PostgreSQL folds unquoted aliases that way. A null
// comes back as an empty text, so the numeric reads built on it turn null into 0, while a name the
// query does not return raises instead of passing for a null.
QString campo(const db::Result& r, int linha, const char* nome)
{
    const int c = PQfnumber(r.get(), nome);
    if (c < 0)
        throw std::runtime_error(u"Coluna %1 ausente"_s.arg(QString::fromLatin1(nome)).toStdString());
    return r.isNull(linha, c) ? QString() : r.text(linha, c);
}

db::Params umNumero(const QString& nome, double valor)
{
    db::Params p;
    p.add(nome).setAsFloat(valor);
    return p;
}

const QString kSqlParametros = uR"sql(SELECT P.UTILIZA_MONITORAMENTO_VIAGEM, P.LAYOUT_INTEGRACAO, P.WEB_SERVICE_URL,
       P.WEB_SERVICE_USUARIO, P.CODIGO_CANCELAMENTO
  FROM KORVA_VEN.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA)sql"_s;

// The load list itself unless it was split in transshipments, and its
// transshipment children.
const QString kRomaneiosViagem = uR"sql(SELECT RT.SEQUENCIAL_ROMANEIO FROM KORVA_VEN.ROMANEIO RT
        WHERE (RT.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO AND NVL(RT.POSSUI_ROMANEIO_TRANSBORDO, 0) = 0)
           OR (RT.SEQUENCIAL_ROMANEIO_MESTRE = :SEQUENCIAL_ROMANEIO AND RT.TRANSBORDO_CARGA = 1))sql"_s;

// The inner joins make the company, its parameters, the sales region and the city behind the
// company's CEP mandatory: without one of them there is no row. Driver, phone and weighing are
// outer joined and may be missing, the weight then reading 0.
const QString kSqlCabecalho = uR"sql(SELECT R.SEQUENCIAL_ROMANEIO, E.CGC, CD.CODIGO_MUNICIPIO_IBGE,
       RV.SEQUENCIAL_REGIAO_VENDA, RV.NOME DESTINO, F.NOME MOTORISTA, ET.FONE, R.PLACA_VEICULO,
       PR.TIPO_MONITORAMENTO, NVL(PR.TEMPERATURA_MINIMA, 0) TEMPERATURA_MINIMA,
       NVL(PR.TEMPERATURA_MAXIMA, 0) TEMPERATURA_MAXIMA, R.SEQUENCIAL_TRANSPORTADORA,
       NVL(PS.PESO_BRUTO, 0) PESO_BRUTO
  FROM KORVA_VEN.ROMANEIO R
  JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = R.CODIGO_EMPRESA
  JOIN KORVA_VEN.PARAMETROS PR ON PR.CODIGO_EMPRESA = R.CODIGO_EMPRESA
  JOIN KORVA_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA
  JOIN KORVA_FIN.CEP CP ON CP.CEP = E.CEP
  JOIN KORVA_FIN.CIDADE CD ON CD.CODIGO_CIDADE = CP.CODIGO_CIDADE
  LEFT JOIN KORVA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA
  LEFT JOIN KORVA_VEN.ENTIDADE ET ON ET.ID_ENTIDADE = F.ID_ENTIDADE
  LEFT JOIN KORVA_PEC.PESAGEM PS ON PS.ID_PESAGEM = R.ID_PESAGEM
 WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)sql"_s;

// One delivery per delivery place: the order's location, else the customer's
// own address ("C" and its code).
const QString kSqlEntregas = uR"sql(SELECT MAX(PD.ORDEM_CARREGAMENTO) SEQUENCIA,
       MAX(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN CL.CGC ELSE LE.CODIGO_LOCAL END) CODIGO,
       MAX(CL.RAZAO_SOCIAL) REFERENCIA,
       MAX(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN concat(CL.ENDERECO, ' ', CL.NUMERO)
                ELSE concat(LE.ENDERECO, ' ', LE.NUMERO) END) ENDERECO,
       MAX(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN CL.BAIRRO ELSE LE.BAIRRO END) BAIRRO,
       MAX(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN CL.CIDADE ELSE LE.CIDADE END) CIDADE,
       MAX(NVL(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN CL.LATITUDE ELSE LE.LATITUDE END, 0)) LATITUDE,
       MAX(NVL(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NULL THEN CL.LONGITUDE ELSE LE.LONGITUDE END, 0)) LONGITUDE,
       MAX(MAX(NVL(PD.DATA_ENTREGA, NS.DATA_SAIDA))) OVER () ESTIMATIVA,
       MAX(CL.CODIGO_CLIENTE) CODIGO_CLIENTE, MAX(NVL(LE.SEQUENCIAL_LOCAL_ENTREGA, 0)) SEQUENCIAL_LOCAL_ENTREGA,
       count(*) OVER () QUANTIDADE
  FROM KORVA_VEN.PEDIDO PD
  JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO AND NS.SITUACAO = 'I'
  JOIN KORVA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE
  LEFT JOIN KORVA_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = PD.SEQUENCIAL_LOCAL_ENTREGA
 WHERE NS.SEQUENCIAL_ROMANEIO IN ()sql"_s
                                   + kRomaneiosViagem + uR"sql()
 GROUP BY coalesce(LE.SEQUENCIAL_LOCAL_ENTREGA::text, concat('C', CL.CODIGO_CLIENTE))
 ORDER BY 1, 10, 11)sql"_s;

// The invoices of one delivery; an order without a representative gives none.
const QString kSqlNotas = uR"sql(SELECT PD.ORDEM_CARREGAMENTO, NS.NOTA_SAIDA, NS.SERIE, CL.RAZAO_SOCIAL,
       concat(NS.OBSERVACOES_CORPO, ' ', NS.OBSERVACOES_ADICIONAIS) OBSERVACOES, NS.PESO_BRUTO, NS.PESO_LIQUIDO,
       NS.VALOR_TOTAL, MAX(NVL(PD.DATA_ENTREGA, NS.DATA_SAIDA)) OVER () ESTIMATIVA, PD.CODIGO_REPRESENTANTE,
       RP.RAZAO_SOCIAL NOME_VENDEDOR, RP.FONE FONE_VENDEDOR, RP.E_MAIL EMAIL_VENDEDOR, NS.SEQUENCIAL_NOTA_SAIDA,
       count(*) OVER () QUANTIDADE
  FROM KORVA_MAT.NOTA_SAIDA NS
  JOIN KORVA_VEN.PEDIDO PD ON PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
  JOIN KORVA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE
  JOIN KORVA_FIN.REPRESENTANTE RP ON RP.CODIGO_REPRESENTANTE = PD.CODIGO_REPRESENTANTE
 WHERE NS.SITUACAO = 'I'
   AND NS.SEQUENCIAL_ROMANEIO IN ()sql"_s
                                + kRomaneiosViagem + uR"sql()
   AND (NVL(PD.SEQUENCIAL_LOCAL_ENTREGA, -1) = :SEQUENCIAL_LOCAL_ENTREGA
        OR (PD.CODIGO_CLIENTE = :CODIGO_CLIENTE AND PD.SEQUENCIAL_LOCAL_ENTREGA IS NULL))
 ORDER BY NS.SEQUENCIAL_NOTA_SAIDA)sql"_s;

// The invoice's lines with, per product, the batches and weights of its
// order's lines.
const QString kSqlItens = uR"sql(SELECT PR.CODIGO_PRODUTO, PR.DESCRICAO, UM.DESCRICAO UNIDADE, ISP.QUANTIDADE,
       ISP.VALOR_UNITARIO, ISP.PESO_LIQUIDO PESO,
       CASE WHEN NVL(LE.PESO_LOTE, 0) = 0 THEN LE.PESO_EMBARQUE
            ELSE NVL(LE.TARA_1, LE.TARA_2) + LE.PESO_LOTE END PESO_TOTAL_BRUTO,
       LE.DATA_PRODUCAO, LE.DATA_VALIDADE,
       trunc(EXTRACT(EPOCH FROM (LE.DATA_VALIDADE - korva.sysdate())) / 86400) DIAS_VALIDADE,
       count(*) OVER () QUANTIDADE_ITENS
  FROM KORVA_MAT.ITEM_SAIDA_PRODUTO ISP
  JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = ISP.SEQUENCIAL_PRODUTO
  LEFT JOIN KORVA_MAT.UNIDADE_MEDIDA UM ON UM.CODIGO_UNIDADE_MEDIDA = PR.CODIGO_UNIDADE_MEDIDA
  LEFT JOIN (SELECT IP.SEQUENCIAL_PRODUTO, MIN(L.DATA_PRODUCAO) DATA_PRODUCAO, MIN(L.DATA_VALIDADE) DATA_VALIDADE,
                    SUM(NVL(IPL.PESO, 0)) PESO_LOTE,
                    SUM(DECODE(IP.MODO_EMBARQUE, 'B', IP.QUANTIDADE_PESO_BRUTO,
                               NVL(IP.QUANTIDADE_PESO, 0)
                               + DECODE(P.TIPO_CLASSIFICACAO, 'CCO', 0,
                                        (((NVL(P.EMBALAGEM_INDIVIDUAL, 0) * NVL(P.QUANTIDADE_EMBALAGEM, 0))
                                          + NVL(EM.PESO, 0) + NVL(P.TARA_PRODUCAO, 0)) * IP.QUANTIDADE_FATURAR)))) PESO_EMBARQUE,
                    SUM(L.TARA_TOTAL) TARA_1,
                    SUM(NVL(NVL(NVL(L.QUANTIDADE, 0), NVL(P.QUANTIDADE_EMBALAGEM, 0)), 1) * NVL(P.EMBALAGEM_INDIVIDUAL, 0)
                        + NVL(EM.PESO, 0) + NVL(P.EMBALAGEM_COLETIVA, 0)) TARA_2
               FROM KORVA_VEN.ITEM_PEDIDO IP
               JOIN KORVA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
               LEFT JOIN KORVA_VEN.ITEM_PEDIDO_LOTE IPL ON IPL.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO
               LEFT JOIN KORVA_PCP.LOTE_ENTRADA L ON L.ID_ITEM_PEDIDO_LOTE = IPL.ID_ITEM_PEDIDO_LOTE
               LEFT JOIN KORVA_VEN.EMBALAGEM EM ON EM.ID_EMBALAGEM = P.ID_EMBALAGEM
              WHERE IP.SEQUENCIAL_PEDIDO = (SELECT N.SEQUENCIAL_PEDIDO FROM KORVA_MAT.NOTA_SAIDA N
                                             WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA)
              GROUP BY IP.SEQUENCIAL_PRODUTO) LE ON LE.SEQUENCIAL_PRODUTO = ISP.SEQUENCIAL_PRODUTO
 WHERE ISP.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA
 ORDER BY ISP.SEQUENCIAL_ITEM_SAIDA_PRODUTO)sql"_s;

// session_user is the role that logged in, so the user recorded is the connection's; PROTOCOLO is
// the code the service answered with.
const QString kSqlGravaEnvioAceito = uR"sql(UPDATE KORVA_VEN.ROMANEIO
   SET XML_ENVIO_MONITORAMENTO = :XML_ENVIO, XML_RETORNO_MONITORAMENTO = :XML_RETORNO, STATUS_MONITORAMENTO = 'A',
       DATA_ENVIO_MONITORAMENTO = korva.sysdate(), USUARIO_ENVIO_MONITORAMENTO = upper(session_user),
       PROTOCOLO_ENVIO_MONI = :PROTOCOLO
 WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)sql"_s;

// Keeps both XML texts but clears moment, user and protocol, so those of an earlier accepted
// sending do not remain. There is no :PROTOCOLO here, and GravaEnvioMonitoramento has to bind
// accordingly.
const QString kSqlGravaEnvioRecusado = uR"sql(UPDATE KORVA_VEN.ROMANEIO
   SET XML_ENVIO_MONITORAMENTO = :XML_ENVIO, XML_RETORNO_MONITORAMENTO = :XML_RETORNO, STATUS_MONITORAMENTO = 'P',
       DATA_ENVIO_MONITORAMENTO = NULL, USUARIO_ENVIO_MONITORAMENTO = NULL, PROTOCOLO_ENVIO_MONI = NULL
 WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)sql"_s;

// Only the state and the cancellation columns change; the XML texts, the moment and the protocol
// of the sending stay on the row.
const QString kSqlGravaCancelamentoAceito = uR"sql(UPDATE KORVA_VEN.ROMANEIO
   SET STATUS_MONITORAMENTO = 'C', DATA_CANCELAMENTO_MONI = korva.sysdate(),
       USUARIO_CANCELAMENTO_MONI = upper(session_user)
 WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)sql"_s;

const QString kSqlGravaCancelamentoRecusado = uR"sql(UPDATE KORVA_VEN.ROMANEIO
   SET STATUS_MONITORAMENTO = NULL, DATA_CANCELAMENTO_MONI = NULL, USUARIO_CANCELAMENTO_MONI = NULL
 WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)sql"_s;

struct Configuracao {
    QString url;
    QString usuario;
    // Kept as stored: only the test for blank trims it, unlike the address and the user.
    QString senha;
    QString anomalia;
};

// The company's service settings; false (code -1, the message set or empty)
// when the service is off, of another layout or not configured.
bool configuracao(double codigo_empresa, int& codigo, QString& mensagem, Configuracao& c)
{
    const db::Result r = sessao().exec(kSqlParametros, umNumero(u"CODIGO_EMPRESA"_s, codigo_empresa));
    // Set before any test, so that -1 also marks an operation that raised before the service's
    // code was read.
    codigo = -1;
    // A null flag reads as 0, hence off. These cases leave mensagem as the caller cleared it,
    // which tells a service not in use from one with a setting missing.
    if (r.rows() == 0 || campo(r, 0, "utiliza_monitoramento_viagem").toDouble() != 1
        || campo(r, 0, "layout_integracao") != u"R"_s)
        return false;
    c.url = campo(r, 0, "web_service_url").trimmed();
    c.usuario = campo(r, 0, "web_service_usuario").trimmed();
    c.anomalia = campo(r, 0, "codigo_cancelamento");
    if (c.url.isEmpty()) {
        mensagem = u"URL do webservice não está parametrizado!"_s;
        return false;
    }
    if (c.usuario.isEmpty()) {
        mensagem = u"O Usuário do webservice não está parametrizado!"_s;
        return false;
    }
    c.senha = sessao().call(u"korva.segredo"_s, {u"WEB_SERVICE_SENHA"_s, codigo_empresa}).toString();
    if (c.senha.trimmed().isEmpty()) {
        mensagem = u"A Senha do webservice não está parametrizado!"_s;
        return false;
    }
    return true;
}

// A numeric column in thousandths, exactly (the weights and values carry at
// most three decimals).
qint64 milesimos(const QString& t)
{
    const QString s = t.trimmed();
    if (s.isEmpty())
        return 0;
    // The sign is taken off first and put back at the end: the integer part of "-0.250" reads as 0
    // and would lose it, where the result must be -250.
    const bool negativo = s.startsWith(u'-');
    const QString abs = negativo ? s.mid(1) : s;
    const qsizetype ponto = abs.indexOf(u'.');
    const QString inteira = ponto < 0 ? abs : abs.left(ponto);
    QString fracao = ponto < 0 ? QString() : abs.mid(ponto + 1);
    // Padding with zeros and cutting at three gives the fraction a fixed scale: "12.5" becomes 12
    // and "500", so 12500, and "7" becomes 7000. A fourth decimal would be cut, not rounded.
    fracao = (fracao + u"000"_s).left(3);
    const qint64 v = inteira.toLongLong() * 1000 + fracao.toLongLong();
    return negativo ? -v : v;
}

// Pattern "0.0": one decimal, half away from zero, a point.
double umaDecimal(qint64 mil)
{
    // Adding 50 before the integer division rounds to tenths: 1250 gives 13, so 1.3, and 1249
    // gives 12, so 1.2. The magnitude is rounded and the sign restored afterwards, so -1250 gives
    // -1.3.
    const qint64 decimos = (std::llabs(mil) + 50) / 100;
    return double(mil < 0 ? -decimos : decimos) / 10.0;
}

// The database's wall-clock value carried as UTC, unconverted.
QDateTime dataUtc(const QString& t)
{
    // Nineteen characters hold the date and time to the second; a fraction behind them is dropped.
    // A text with the date alone falls to the second reading and gets midnight, and an empty one
    // gives an invalid value.
    QDateTime d = QDateTime::fromString(t.left(19), u"yyyy-MM-dd HH:mm:ss"_s);
    if (!d.isValid())
        d = QDateTime(QDate::fromString(t.left(10), u"yyyy-MM-dd"_s), QTime(0, 0));
    // Changes the zone but not the clock: 08:30 stays 08:30, now read as UTC.
    d.setTimeZone(QTimeZone::utc());
    return d;
}

// What a trip gets as start and end when no delivery gave it a valid moment; built once, on first
// use.
const QDateTime& dataZero()
{
    static const QDateTime z(QDate(1899, 12, 30), QTime(0, 0), QTimeZone::utc());
    return z;
}

// Read through double so that a column written with decimals, such as "3.00", still gives 3; null
// gives 0. The value must fit 16 bits.
qint32 int16(const QString& t) { return qint16(t.toDouble()); }

} // namespace

QString SqlNotasMonitoramento() { return kSqlNotas; }
QString SqlItensMonitoramento() { return kSqlItens; }

// Fills viagem level by level: one query for the header, one for the deliveries, then one per
// delivery for its invoices and one per invoice for its items. Children are built from the
// descriptors in d and moved into their parent's list once complete, while weights and values are
// summed upwards in whole thousandths. viagem is expected to be built from d.Viagem; when the
// header query gives no row, nothing is assigned to it, not even an empty Entregas.
void MontaViagemMonitoramento(Objeto& viagem, const DescritoresRavex& d, double sequencial_romaneio)
{
    const db::Params pr = umNumero(u"SEQUENCIAL_ROMANEIO"_s, sequencial_romaneio);
    const db::Result cab = sessao().exec(kSqlCabecalho, pr);
    if (cab.rows() == 0)
        return;
    viagem.atribui(u"Identificador"_s, Valor::texto(campo(cab, 0, "sequencial_romaneio")));
    viagem.atribui(u"CNPJUnidade"_s, Valor::texto(campo(cab, 0, "cgc")));
    viagem.atribui(u"CodigoOrigem"_s, Valor::texto(campo(cab, 0, "codigo_municipio_ibge")));
    // These members have no source column and go as one blank, which serializa writes as text,
    // where an empty string would leave a bare element.
    viagem.atribui(u"Origem"_s, Valor::texto(u" "_s));
    viagem.atribui(u"Produto"_s, Valor::texto(u" "_s));
    viagem.atribui(u"Observacoes"_s, Valor::texto(u" "_s));
    viagem.atribui(u"CodigoDestino"_s, Valor::texto(campo(cab, 0, "sequencial_regiao_venda")));
    viagem.atribui(u"Destino"_s, Valor::texto(campo(cab, 0, "destino")));
    viagem.atribui(u"Motorista"_s, Valor::texto(campo(cab, 0, "motorista")));
    viagem.atribui(u"FoneMotorista"_s, Valor::texto(campo(cab, 0, "fone")));
    viagem.atribui(u"Placa"_s, Valor::texto(campo(cab, 0, "placa_veiculo")));
    viagem.atribui(u"Tipo"_s, Valor::texto(campo(cab, 0, "tipo_monitoramento")));
    // The conversion drops decimals towards zero: "-18.5" goes as -18.
    viagem.atribui(u"TemperaturaMinima"_s, Valor::inteiro(qint32(campo(cab, 0, "temperatura_minima").toDouble())));
    viagem.atribui(u"TemperaturaMaxima"_s, Valor::inteiro(qint32(campo(cab, 0, "temperatura_maxima").toDouble())));
    viagem.atribui(u"IdTransportadora"_s,
                   Valor::inteiro(qint32(campo(cab, 0, "sequencial_transportadora").toDouble())));
    viagem.atribui(u"Peso"_s, Valor::decimal(campo(cab, 0, "peso_bruto").toDouble()));
    viagem.atribui(u"Cubagem"_s, Valor::decimal(0));

    qint64 valorViagem = 0;
    QDateTime inicio;
    QDateTime fim;
    net::soap::Lista entregas;
    const db::Result ent = sessao().exec(kSqlEntregas, pr);
    // Each row repeats the total as a window count, so the first one gives the size to reserve; an
    // empty result has no row to read it from.
    entregas.reserve(size_t(ent.rows() ? campo(ent, 0, "quantidade").toInt() : 0));
    for (int e = 0; e < ent.rows(); ++e) {
        std::unique_ptr<Objeto> en = novoObjetoRavex(d.Entrega);
        en->atribui(u"Sequencia"_s, Valor::inteiro(int16(campo(ent, e, "sequencia"))));
        en->atribui(u"Codigo"_s, Valor::texto(campo(ent, e, "codigo")));
        en->atribui(u"Referencia"_s, Valor::texto(campo(ent, e, "referencia")));
        en->atribui(u"Endereco"_s, Valor::texto(campo(ent, e, "endereco")));
        en->atribui(u"Bairro"_s, Valor::texto(campo(ent, e, "bairro")));
        en->atribui(u"Cidade"_s, Valor::texto(campo(ent, e, "cidade")));
        en->atribui(u"Latitude"_s, Valor::decimal(campo(ent, e, "latitude").toDouble()));
        en->atribui(u"Longitude"_s, Valor::decimal(campo(ent, e, "longitude").toDouble()));
        // The query spreads the latest date of the whole trip over all its deliveries: with
        // deliveries due on the 3rd and the 5th, both carry the 5th. Start and end are therefore
        // alike.
        const QDateTime estimativa = dataUtc(campo(ent, e, "estimativa"));
        en->atribui(u"EstimativaInicio"_s, Valor::dataHora(estimativa));
        en->atribui(u"EstimativaFim"_s, Valor::dataHora(estimativa));
        en->atribui(u"Cubagem"_s, Valor::decimal(0));
        if (!inicio.isValid() || estimativa < inicio)
            inicio = estimativa;
        if (!fim.isValid() || estimativa > fim)
            fim = estimativa;

        // A copy for each delivery: adding to pr itself would pile up parameters from one delivery
        // to the next.
        db::Params pn = pr;
        // A delivery at the customer's own address has 0 here. kSqlNotas puts -1 where an order
        // has no location, so the first condition fails and the customer's code finds the
        // invoices.
        pn.add(u"SEQUENCIAL_LOCAL_ENTREGA"_s).setAsFloat(campo(ent, e, "sequencial_local_entrega").toDouble());
        pn.add(u"CODIGO_CLIENTE"_s).setAsFloat(campo(ent, e, "codigo_cliente").toDouble());
        const db::Result nf = sessao().exec(kSqlNotas, pn);
        qint64 peso = 0;
        qint64 valor = 0;
        net::soap::Lista notas;
        notas.reserve(size_t(nf.rows() ? campo(nf, 0, "quantidade").toInt() : 0));
        for (int n = 0; n < nf.rows(); ++n) {
            std::unique_ptr<Objeto> no = novoObjetoRavex(d.NotaFiscal);
            no->atribui(u"Sequencia"_s, Valor::inteiro(int16(campo(nf, n, "ordem_carregamento"))));
            no->atribui(u"Numero"_s, Valor::texto(campo(nf, n, "nota_saida")));
            no->atribui(u"Serie"_s, Valor::inteiro(campo(nf, n, "serie").trimmed().toInt()));
            no->atribui(u"TipoOperacao"_s, Valor::texto(u"E"_s));
            no->atribui(u"Referencia"_s, Valor::texto(campo(nf, n, "razao_social")));
            no->atribui(u"Observacoes"_s, Valor::texto(campo(nf, n, "observacoes")));
            no->atribui(u"Peso"_s, Valor::decimal(campo(nf, n, "peso_bruto").toDouble()));
            no->atribui(u"PesoLiquido"_s, Valor::decimal(campo(nf, n, "peso_liquido").toDouble()));
            no->atribui(u"Valor"_s, Valor::decimal(campo(nf, n, "valor_total").toDouble()));
            no->atribui(u"Cubagem"_s, Valor::decimal(0));
            // Also a window maximum, but over the invoices of this delivery alone, so it can be
            // earlier than the delivery's own estimate.
            const QDateTime estNota = dataUtc(campo(nf, n, "estimativa"));
            no->atribui(u"EstimativaInicio"_s, Valor::dataHora(estNota));
            no->atribui(u"EstimativaFim"_s, Valor::dataHora(estNota));
            no->atribui(u"CodigoVendedor"_s, Valor::texto(campo(nf, n, "codigo_representante")));
            no->atribui(u"NomeVendedor"_s, Valor::texto(campo(nf, n, "nome_vendedor")));
            no->atribui(u"FoneVendedor"_s, Valor::texto(campo(nf, n, "fone_vendedor")));
            no->atribui(u"EmailVendedor"_s, Valor::texto(campo(nf, n, "email_vendedor")));
            // kSqlNotas has no columns for these twelve members; each goes as one blank.
            for (const char16_t* c : {u"CodigoPromotor", u"NomePromotor", u"FonePromotor", u"EmailPromotor",
                                      u"CodigoSupervisor", u"NomeSupervisor", u"FoneSupervisor", u"EmailSupervisor",
                                      u"CodigoGerente", u"NomeGerente", u"FoneGerente", u"EmailGerente"})
                no->atribui(QString::fromUtf16(c), Valor::texto(u" "_s));
            no->atribui(u"DivisaoEmpresarial"_s, Valor::inteiro(1));
            // Summed from the column's text, not from the double sent above, so no binary rounding
            // error builds up: "10.125" and "0.125" make 10250, which umaDecimal turns into 10.3.
            peso += milesimos(campo(nf, n, "peso_bruto"));
            valor += milesimos(campo(nf, n, "valor_total"));

            // The query goes from the invoice to its order to find the batches. Their figures are
            // grouped by product before the join, so several batches do not multiply the invoice's
            // lines.
            const db::Result it = sessao().exec(
                kSqlItens, umNumero(u"SEQUENCIAL_NOTA_SAIDA"_s, campo(nf, n, "sequencial_nota_saida").toDouble()));
            net::soap::Lista itens;
            itens.reserve(size_t(it.rows() ? campo(it, 0, "quantidade_itens").toInt() : 0));
            for (int i = 0; i < it.rows(); ++i) {
                std::unique_ptr<Objeto> io = novoObjetoRavex(d.Item);
                // A byte: line 256 is 0 and line 257 is 1.
                io->atribui(u"Sequencia"_s, Valor::inteiro(qint32(quint8(i + 1))));
                io->atribui(u"Codigo"_s, Valor::texto(campo(it, i, "codigo_produto")));
                io->atribui(u"Descricao"_s, Valor::texto(campo(it, i, "descricao")));
                io->atribui(u"Unidade"_s, Valor::texto(campo(it, i, "unidade")));
                io->atribui(u"Quantidade"_s, Valor::decimal(campo(it, i, "quantidade").toDouble()));
                io->atribui(u"ValorUnitario"_s, Valor::decimal(campo(it, i, "valor_unitario").toDouble()));
                io->atribui(u"PesoUnitario"_s, Valor::decimal(campo(it, i, "peso").toDouble()));
                io->atribui(u"PesoTotalLiquido"_s, Valor::decimal(campo(it, i, "peso").toDouble()));
                // The query gives tare plus batch weights, so a tare of 12 and batches of 500 make
                // 512; when the batches add up to 0 it gives the shipping weight worked out from
                // the order's lines. A product found in no line of the order has neither and goes
                // as 0.
                io->atribui(u"PesoTotalBruto"_s, Valor::decimal(campo(it, i, "peso_total_bruto").toDouble()));
                io->atribui(u"PesoLiquidoUnitario"_s, Valor::decimal(0));
                io->atribui(u"CubagemUnitaria"_s, Valor::decimal(0));
                io->atribui(u"Lote"_s, Valor::texto(u" "_s));
                const QString fabricado = campo(it, i, "data_producao");
                const QString valido = campo(it, i, "data_validade");
                // Without a batch date the member stays unassigned, instead of carrying the
                // invalid value dataUtc gives for an empty text.
                if (!fabricado.isEmpty())
                    io->atribui(u"FabricadoEm"_s, Valor::dataHora(dataUtc(fabricado)));
                if (!valido.isEmpty())
                    io->atribui(u"ValidoAte"_s, Valor::dataHora(dataUtc(valido)));
                // Whole days from now to the expiry, cut towards zero: 36 hours left give 1, 36
                // hours past give -1. Without an expiry date it is 0.
                io->atribui(u"DiasValidade"_s, Valor::inteiro(qint32(campo(it, i, "dias_validade").toDouble())));
                itens.push_back(Valor::objeto(std::move(io)));
            }
            no->atribui(u"Itens"_s, Valor::lista(std::move(itens)));
            notas.push_back(Valor::objeto(std::move(no)));
        }
        // Rounded once, on the sum: two invoices of 10.04 make 20.08 and go as 20.1, where
        // rounding each first would give 20.0.
        en->atribui(u"Peso"_s, Valor::decimal(umaDecimal(peso)));
        en->atribui(u"Valor"_s, Valor::decimal(umaDecimal(valor)));
        en->atribui(u"NotasFiscais"_s, Valor::lista(std::move(notas)));
        // The trip adds the exact thousandths, not the rounded Valor of the delivery, so its total
        // can differ slightly from the sum of the values sent per delivery.
        valorViagem += valor;
        entregas.push_back(Valor::objeto(std::move(en)));
    }
    viagem.atribui(u"Valor"_s, Valor::decimal(umaDecimal(valorViagem)));
    viagem.atribui(u"EstimativaInicio"_s, Valor::dataHora(inicio.isValid() ? inicio : dataZero()));
    viagem.atribui(u"EstimativaFim"_s, Valor::dataHora(fim.isValid() ? fim : dataZero()));
    viagem.atribui(u"Entregas"_s, Valor::lista(std::move(entregas)));
}

namespace {

QString nomeServico(TServico s)
{
    return s == TServico::ImportarViagem ? u"ImportarViagem"_s : u"CancelarViagem"_s;
}

// Writes an object's members below pai in the order of its contract, calling itself for the
// objects of a list, which leads from the trip down to the items. Index i must mean the same
// member in the description and in the values. Each member gets its element even when it has no
// value.
void serializa(pugi::xml_node pai, const Objeto& o)
{
    using net::soap::Especie;
    const net::soap::DescricaoContrato& d = o.descricao();
    for (size_t i = 0; i < d.membros.size(); ++i) {
        const net::soap::DescricaoMembro& m = d.membros[i];
        pugi::xml_node n = pai.append_child(m.nome.toUtf8().constData());
        const Valor& v = o.valor(int(i));
        QString t;
        // Elements of a list are named after their own contract, not after the member holding
        // them, and entries that are no objects are skipped. The list's element has no text of its
        // own, hence the continue.
        if (const net::soap::Lista* l = v.lista()) {
            for (const Valor& item : *l)
                if (const Objeto* e = item.objeto())
                    serializa(n.append_child(e->descricao().nome.toUtf8().constData()), *e);
            continue;
        }
        // Each kind of value has one written form. Decimals take at most 15 significant digits
        // without trailing zeros, so 10.30 is written "10.3". Of the members without a value only
        // an Int gets a text, "0"; the others stay empty.
        if (const auto* s = std::get_if<QString>(&v.c))
            t = *s;
        else if (const auto* x = std::get_if<qint32>(&v.c))
            t = QString::number(*x);
        else if (const auto* b = std::get_if<bool>(&v.c))
            t = *b ? u"True"_s : u"False"_s;
        else if (const auto* dt = std::get_if<QDateTime>(&v.c))
            // The value sent, as the service receives it.
            t = dt->toString(u"yyyy-MM-dd HH:mm:ss"_s);
        else if (const auto* dc = std::get_if<net::soap::Decimal>(&v.c))
            t = QString::number(dc->v, 'g', 15);
        else if (m.especie == Especie::Int && v.vazio())
            t = u"0"_s;
        // An empty text adds no node and leaves the bare element. pugixml escapes the value on
        // saving, so a name with & or < needs no treatment here.
        if (!t.isEmpty())
            n.append_child(pugi::node_pcdata).set_value(t.toUtf8().constData());
    }
}

} // namespace

// Builds the SOAP envelope as text for the row and the caller; the sending itself works from the
// objects. A request has Login and an empty Senha ahead of the object, which is named after its
// contract. A reply has neither, and its object sits in a second element with the operation's
// response name.
QString GeraXMLMonitoramento(const Objeto& objeto, const QString& login, TServico servico, bool resposta,
                             const QString& ns)
{
    pugi::xml_document doc;
    // Added by hand because save would otherwise write a default declaration that does not state
    // the encoding.
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version").set_value("1.0");
    decl.append_attribute("encoding").set_value("utf-8");
    pugi::xml_node env = doc.append_child("soap:Envelope");
    env.append_attribute("xmlns:soap").set_value("http://schemas.xmlsoap.org/soap/envelope/");
    env.append_attribute("xmlns:xsd").set_value("http://www.w3.org/2001/XMLSchema");
    env.append_attribute("xmlns:xsi").set_value("http://www.w3.org/2001/XMLSchema-instance");
    pugi::xml_node corpo = env.append_child("soap:Body");
    const QString op = nomeServico(servico) + (resposta ? u"Response"_s : QString());
    pugi::xml_node o = corpo.append_child(op.toUtf8().constData());
    // pugixml treats xmlns as a plain attribute. By XML's rules the namespace set here covers the
    // children, and the empty one on Login and Senha takes those two out of it.
    o.append_attribute("xmlns").set_value(ns.toUtf8().constData());
    if (!resposta) {
        pugi::xml_node l = o.append_child("Login");
        l.append_attribute("xmlns").set_value("");
        l.text().set(login.toUtf8().constData());
        // The copy never holds the password.
        o.append_child("Senha").append_attribute("xmlns").set_value("");
    }
    const QString nomeObjeto = resposta ? op : objeto.descricao().nome;
    serializa(o.append_child(nomeObjeto.toUtf8().constData()), objeto);
    // save may hand over the text in several pieces, so each one is appended to the buffer.
    struct Saida : pugi::xml_writer {
        QByteArray b;
        void write(const void* p, size_t n) override { b.append(static_cast<const char*>(p), qsizetype(n)); }
    } saida;
    doc.save(saida, "", pugi::format_raw, pugi::encoding_utf8);
    return QString::fromUtf8(saida.b);
}

// Above zero, codigo is both the sign of acceptance and the protocol, so 4512 is stored as "4512";
// zero or below takes the refused statement. Both XML texts are stored either way.
void GravaEnvioMonitoramento(const QString& xmlEnvio, const QString& xmlRetorno, int codigo,
                             double sequencial_romaneio)
{
    db::Params p;
    p.add(u"XML_ENVIO"_s, db::DataType::String).setAsString(xmlEnvio);
    p.add(u"XML_RETORNO"_s, db::DataType::String).setAsString(xmlRetorno);
    // Bound only for the accepted statement, as the refused one has no such parameter.
    if (codigo > 0)
        p.add(u"PROTOCOLO"_s, db::DataType::String).setAsString(QString::number(codigo));
    p.add(u"SEQUENCIAL_ROMANEIO"_s).setAsFloat(sequencial_romaneio);
    sessao().exec(codigo > 0 ? kSqlGravaEnvioAceito : kSqlGravaEnvioRecusado, p);
}

// The same threshold as for a sending: a codigo of 0 or below takes the refused statement, which
// empties the monitoring state along with the cancellation columns.
void GravaCancelamentoMonitoramento(int codigo, double sequencial_romaneio)
{
    sessao().exec(codigo > 0 ? kSqlGravaCancelamentoAceito : kSqlGravaCancelamentoRecusado,
                  umNumero(u"SEQUENCIAL_ROMANEIO"_s, sequencial_romaneio));
}

namespace {

// The reply's code and "Id - Mensagem".
void resultado(const Objeto& r, int& codigo, QString& mensagem)
{
    // An Id that is missing or no integer counts as 0, which the writers take as a refusal. Id
    // 4512 with "OK" gives "4512 - OK"; without a message the separator stays.
    const Valor& id = r.valor(u"Id"_s);
    codigo = std::holds_alternative<qint32>(id.c) ? std::get<qint32>(id.c) : 0;
    const Valor& m = r.valor(u"Mensagem"_s);
    mensagem = QString::number(codigo) + u" - "_s + (std::holds_alternative<QString>(m.c) ? std::get<QString>(m.c) : QString());
}

} // namespace

// The outputs are cleared first, so a call that stops early leaves nothing of a previous one.
// configuracao stands outside the try: an exception from it reaches the caller, whereas a standard
// one raised later becomes mensagem. With grava false the outcome is only returned and the load's
// row is left alone.
void EnviaViagemMonitoramento(QString& xmlEnvio, QString& xmlRetorno, int& codigo, double codigo_empresa,
                              double sequencial_romaneio, bool grava, QString& mensagem)
{
    xmlEnvio.clear();
    xmlRetorno.clear();
    mensagem.clear();
    Configuracao c;
    if (!configuracao(codigo_empresa, codigo, mensagem, c))
        return;
    try {
        const std::unique_ptr<SiviraFullWebServiceSoap> servico = GetSiviraFullWebServiceSoap(false, c.url);
        const DescritoresRavex& d = servico->descritores();
        std::unique_ptr<Objeto> viagem = novoObjetoRavex(d.Viagem);
        MontaViagemMonitoramento(*viagem, d, sequencial_romaneio);
        // Made before the call, so the caller has the request's text even when the call raises.
        xmlEnvio = GeraXMLMonitoramento(*viagem, c.usuario, TServico::ImportarViagem, false, d.ns);
        const std::unique_ptr<Objeto> r = servico->ImportarViagem(c.usuario, c.senha, viagem);
        xmlRetorno = GeraXMLMonitoramento(*r, QString(), TServico::ImportarViagem, true, d.ns);
        resultado(*r, codigo, mensagem);
        if (grava)
            GravaEnvioMonitoramento(xmlEnvio, xmlRetorno, codigo, sequencial_romaneio);
    } catch (const std::exception& e) {
        // A call that raised never reached GravaEnvioMonitoramento, so the row keeps its earlier
        // state and codigo stays -1. If the write itself raised, codigo already holds the
        // service's answer.
        mensagem = u"Falha no envio do XML. Erro: "_s + net::mensagemFalha(e, kServicoRotas);
    }
}

// identificador serves twice: it goes to the service as text and, when grava is set, is read back
// as the number of the load to update. Settings and failures are handled as in
// EnviaViagemMonitoramento. Only the reply's XML is produced, and it goes to the caller, not to
// the row.
void CancelaViagemMonitoramento(int idViagem, const QString& identificador, const QString& cnpj,
                                double codigo_empresa, QString& xmlRetorno, int& codigo, bool grava,
                                QString& mensagem)
{
    xmlRetorno.clear();
    mensagem.clear();
    Configuracao c;
    if (!configuracao(codigo_empresa, codigo, mensagem, c))
        return;
    try {
        const std::unique_ptr<SiviraFullWebServiceSoap> servico = GetSiviraFullWebServiceSoap(false, c.url);
        const std::unique_ptr<Objeto> r =
            servico->CancelarViagem(c.usuario, c.senha, idViagem, identificador, cnpj, c.anomalia);
        xmlRetorno = GeraXMLMonitoramento(*r, QString(), TServico::CancelarViagem, true, servico->descritores().ns);
        resultado(*r, codigo, mensagem);
        if (grava) {
            // A text that does not read as a number raises before the UPDATE, so no row is touched
            // on a misread load.
            bool ok = false;
            const double romaneio = db::strToFloat(identificador, &ok);
            if (!ok)
                throw EConvertError::invalidFloat(identificador);
            GravaCancelamentoMonitoramento(codigo, romaneio);
        }
    } catch (const std::exception& e) {
        mensagem = u"Falha no envio do XML. Erro: "_s + net::mensagemFalha(e, kServicoRotas);
    }
}

// Passes true for grava, so the outcome is recorded; the XML texts are dropped here because the
// row has them. The korva:: prefix is needed since the method's own name hides the free function,
// which puts the code straight into r.status.
RetornoViagem ViagemMonitoramentoSoap::EnviaViagemMonitoramento(double sequencial_romaneio, double codigo_empresa)
{
    QString envio;
    QString retorno;
    RetornoViagem r;
    korva::EnviaViagemMonitoramento(envio, retorno, r.status, codigo_empresa, sequencial_romaneio, true, r.mensagem);
    return r;
}

// A protocol that is no whole number is passed as 0. The load's number becomes text for the
// service, and the free function reads it back with db::strToFloat when gravaStatus is set.
RetornoViagem ViagemMonitoramentoSoap::CancelaViagemMonitoramento(const QString& protocolo, double sequencial_romaneio,
                                                                  const QString& cnpj, bool gravaStatus,
                                                                  double codigo_empresa)
{
    QString retorno;
    RetornoViagem r;
    korva::CancelaViagemMonitoramento(protocolo.trimmed().toInt(), db::floatToStr(sequencial_romaneio), cnpj,
                                      codigo_empresa, retorno, r.status, gravaStatus, r.mensagem);
    return r;
}

// Appends one line at the end of the log, black at normal weight and any other colour in bold. It
// works on the widget directly, so it must run in the GUI thread.
void AdicionaLogMonitoramento(QTextEdit* controle, const QString& texto, const QColor& cor)
{
    QTextCharFormat formato;
    formato.setForeground(cor);
    formato.setFontWeight(cor == QColor(Qt::black) ? QFont::Normal : QFont::Bold);
    // A separate cursor, so the place where the user last clicked or selected does not decide
    // where the text goes.
    QTextCursor c(controle->document());
    c.movePosition(QTextCursor::End);
    // The first line uses the block an empty document already has; inserting one there would leave
    // a blank line on top.
    if (!controle->document()->isEmpty())
        c.insertBlock();
    c.insertText(texto, formato);
    controle->setTextCursor(c);
    if (controle->isVisible() && controle->isEnabled() && controle->focusPolicy() != Qt::NoFocus)
        controle->setFocus();
    // Paints at once and lets waiting events run, so the line shows while a long operation keeps
    // the event loop busy. Other handlers may run before this returns, so callers must bear being
    // entered again.
    controle->repaint();
    QCoreApplication::processEvents();
}

} // namespace korva
