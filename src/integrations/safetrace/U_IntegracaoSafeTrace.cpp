/*
 * Builds the traceability document of each participating order of a load, stores it, sends the
 * stored text and records the outcome. EnviaRomaneioSafeTrace drives the order of work: settings,
 * then for each order the data, the XML, the sending and the mark. The SQL constants and select
 * builders above the methods supply the boxes and the slaughter entries they come from. The work
 * runs on the default session, with savepoints around building, storing and notifying, so that a
 * failed statement there can be undone without losing the caller's transaction. On a failure the
 * load is marked, a notice is queued and the error is raised again.
 */
#include "integrations/safetrace/U_IntegracaoSafeTrace.h"

#include "core/U_KORVA.h"
#include "integrations/safetrace/LigacoesSafeTrace.h"
#include "db/Params.h"
#include "db/Session.h"
#include "ui/Dialogs.h"

#include <QRegularExpression>

#include <libpq-fe.h>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace korva {

namespace {

db::Session& sessao()
{
    return *db::Session::defaultSession();
}

[[noreturn]] void falha(const QString& texto)
{
    throw std::runtime_error(texto.toStdString());
}

QString texto(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}

// A column of a row by its name (as the server folds it); empty when null.
QString campo(const db::Result& r, int linha, const char* nome)
{
    // PQfnumber answers -1 for a name the result lacks. That is raised, so a mistyped column is
    // told apart from a null value, which comes back as empty text.
    const int c = PQfnumber(r.get(), nome);
    if (c < 0)
        falha(u"Coluna %1 ausente"_s.arg(QString::fromLatin1(nome)));
    return r.isNull(linha, c) ? QString() : r.text(linha, c);
}

// A 64-bit number of the document; a text that is not a whole number stops
// the build, as the service would refuse it.
qint64 inteiro(const QString& valor, const QString& oque)
{
    bool ok = false;
    // An empty text fails as well, so a null code or tax number stops the build: "123 " gives 123,
    // while "12.5" and "" are refused.
    const qint64 n = valor.trimmed().toLongLong(&ok);
    if (!ok)
        falha(u"'%1' não é um número inteiro válido (%2)"_s.arg(valor, oque));
    return n;
}

// "9G990D000" holds at most 9,990.000: the database writes a wider weight as
// "#", which the service must never get.
QString peso(const QString& valor, const QString& oque)
{
    if (valor.contains(u'#'))
        falha(u"Peso acima de 9,990.000 kg (%1)"_s.arg(oque));
    return valor;
}

// A null flag reads as 0, so a company whose flag was never set counts as not integrated.
const QString kSqlParametros = uR"sql(SELECT NVL(P.INTEGRA_SAFE_TRACE, 0) INTEGRA_SAFE_TRACE, P.URL_SAFE_TRACE,
       P.USUARIO_SAFE_TRACE, P.DESTINATARIO_SAFE_TRACE, P.ID_AUTO_TEXTO_SAFE_TRACE
  FROM KORVA_VEN.PARAMETROS P
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA)sql"_s;

// Customers sharing the head office's tax number form a group; the group
// takes part when one of them does.
const QString kGrupoParticipa = uR"sql(EXISTS (SELECT 1 FROM KORVA_FIN.CLIENTE G
                WHERE coalesce(G.CGC_MATRIZ, G.CGC) = coalesce(C.CGC_MATRIZ, C.CGC)
                  AND NVL(G.ATIVO_SAFE_TRACE, 0) = 1))sql"_s;

// An order number of 0 lifts the order filter: 0 lists the participating orders of the load, 512
// only order 512, and that only if it belongs to the load. The sending loop uses the first form
// and the builder the second. The group condition refers to the customer as C, so that alias must
// stay.
const QString kSqlPedidos =
    uR"sql(SELECT P.SEQUENCIAL_PEDIDO, PV.DESTINATARIO_SAFE_TRACE, E.SIF, COUNT(1) OVER() QTDE_REG
  FROM KORVA_VEN.PEDIDO P
  JOIN KORVA_VEN.PARAMETROS PV ON PV.CODIGO_EMPRESA = P.CODIGO_EMPRESA
  JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
  JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND (CAST(:SEQUENCIAL_PEDIDO AS numeric) = 0 OR P.SEQUENCIAL_PEDIDO = CAST(:SEQUENCIAL_PEDIDO AS numeric))
   AND NVL(PV.INTEGRA_SAFE_TRACE, 0) = 1
   AND )sql"_s +
    kGrupoParticipa + uR"sql(
 ORDER BY P.SEQUENCIAL_PEDIDO)sql"_s;

// One registered slaughter anywhere in the table is enough for S. The answer decides whether a
// box's slaughter date and SIF come from its own batch or from its raw material.
const QString kSqlFrigorifico =
    u"SELECT CASE WHEN EXISTS (SELECT 1 FROM KORVA_PEC.REGISTRO_ABATE) THEN 'S' ELSE 'N' END"_s;

// One row per box and invoice of the order.
const QString kSqlCaixas = uR"sql(SELECT LE.ID_LOTE_ENTRADA, LE.ID_TABELA_PCP,
       SUBSTR(P.SEQUENCIAL_PEDIDO::text, 1, 10) NUMERO_PEDIDO,
       SUBSTR(NVL((SELECT PE.CODIGO_EAN FROM KORVA_VEN.PRODUTO_EAN PE
                    WHERE PE.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND PE.CODIGO_PRODUTO = PR.CODIGO_PRODUTO
                      AND PE.PADRAO_CODIGO_BARRA = '13'
                    ORDER BY PE.ID_PRODUTO_EAN LIMIT 1), PR.CODIGO_BARRA), 1, 13) CODIGO_PRODUTO,
       SUBSTR(PR.DESCRICAO, 1, 25) NOME_PRODUTO,
       TRIM(TO_CHAR(IPL.PESO, '9,990.000')) PESO_LIQUIDO,
       SUBSTR(LE.NUMERO_CAIXA::text, 1, 15) ID_CAIXA,
       concat(TO_CHAR(LE.DATA_PRODUCAO, 'YYYY-MM-DD HH24:MI:SS'), ' UTC') DATA_DESOSSA,
       CASE WHEN LE.DATA_ABATE IS NOT NULL THEN TO_CHAR(LE.DATA_ABATE, 'YYYY-MM-DD') || ' UTC' END INT,
       LE.CODIGO_SIF SIF_FRIGORIFICO, NS.NOTA_SAIDA, LE.ID_PALLET_EXPEDICAO,
       KORVA.SO_NUMERO(C.CGC) CNPJ_DESTINO
  FROM KORVA_PCP.LOTE_ENTRADA LE
  JOIN KORVA_VEN.ITEM_PEDIDO_LOTE IPL ON IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE
  JOIN KORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO
  JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO
  JOIN KORVA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO
  JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
  JOIN KORVA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
 WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND )sql"_s + kGrupoParticipa +
                           uR"sql(
 ORDER BY IP.SEQUENCIAL_ITEM_PEDIDO, LE.ID_LOTE_ENTRADA, NS.NOTA_SAIDA)sql"_s;

// Flag "N": the slaughter date and SIF of the box's raw material, from the
// production order of its table (made here) or its receipt item (received).
const QString kSqlMateriaPrima = uR"sql(SELECT
       CASE WHEN NVL(LE.DATA_ABATE, CASE WHEN LE.ID_ITEM_RECEPCAO_PRODUTO IS NULL THEN OP.DATA_ABATE
                                         ELSE IRP.DATA_ABATE END) IS NOT NULL
            THEN TO_CHAR(NVL(LE.DATA_ABATE, CASE WHEN LE.ID_ITEM_RECEPCAO_PRODUTO IS NULL THEN OP.DATA_ABATE
                                                 ELSE IRP.DATA_ABATE END), 'YYYY-MM-DD') || ' UTC' END INT_MATERIA_PRIMA,
       CASE WHEN LE.ID_ITEM_RECEPCAO_PRODUTO IS NULL THEN OP.SIF ELSE IRP.SIF END SIF
  FROM KORVA_PCP.LOTE_ENTRADA LE
  LEFT JOIN KORVA_PCP.ORDEM_PRODUCAO OP ON OP.ID_TABELA_PCP = LE.ID_TABELA_PCP
  LEFT JOIN KORVA_VEN.ITEM_RECEPCAO_PRODUTO IRP ON IRP.ID_ITEM_RECEPCAO_PRODUTO = LE.ID_ITEM_RECEPCAO_PRODUTO
 WHERE LE.ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA
 ORDER BY OP.ID_ORDEM_PRODUCAO
 LIMIT 1)sql"_s;

// The slaughter side of an entry, shared by the selects: the registration RA,
// the purchase order OC, the farm PRR with its entity ET and city CI, the
// slaughtering company E. @TP@, @PD@ and @LE@ name the production table, the
// deboning weighing and the batch the entry is reported under.
const QString kColunasEntrada = uR"sql(SELECT @TP@.ID_TABELA_PCP NUMERO_PEDIDO,
       concat(TO_CHAR(LA.DATA, 'YYYY-MM-DD HH24:MI:SS'), ' UTC') DATA_ABATE,
       LA.SEQUENCIA LOTE_ABATE, RA.SEQUENCIA_ABATE, RA.SEXO, Q.BANDA ID_BANDA, RA.NUMERO_DENTES QTDE_DENTES,
       QC.DESCRICAO ACABAMENTO,
       TRIM(TO_CHAR(CASE WHEN Q.BANDA = '1' THEN CP.PESO1 ELSE CP.PESO2 END, '9,990.000')) PESO_CARCACA_QUENTE,
       concat(TO_CHAR(@PD@.DATA_MOVIMENTO, 'YYYY-MM-DD HH24:MI:SS'), ' UTC') DATA_DESOSSA,
       @PD@.ID_PESAGEM_DESOSSA LOTE_DESOSSA, F.DESCRICAO NOME_QUARTO,
       E.SIF SIF_FRIGORIFICO, E.RAZAO_SOCIAL RAZAO_SOCIAL_FRIGORIFICO, KORVA.SO_NUMERO(E.CGC) CNPJ_FRIGORIFICO,
       E.UF UF_FRIGORIFICO, E.CIDADE MUNICIPIO_FRIGORIFICO,
       PRR.DESCRICAO NOME_PROPRIEDADE,
       CASE WHEN PRR.CNPJ_PROPRIEDADE IS NULL THEN ET.NOME ELSE PRR.DESCRICAO END RAZAO_SOCIAL_PROPRIEDADE,
       KORVA.SO_NUMERO(NVL(PRR.CNPJ_PROPRIEDADE, ET.CPF_CNPJ)) CNPJ_PROPRIEDADE,
       CI.UF UF_PROPRIEDADE, PRR.NIRF NIRF_PROPRIEDADE, CI.DESCRICAO MUNICIPIO_PROPRIEDADE,
       CI.LATITUDE LATITUDE_PROPRIEDADE, CI.LONGITUDE LONGITUDE_PROPRIEDADE, PRR.NUMERO_CAR CAR,
       PRR.ID_PROPRIEDADE_RURAL COD_PROPRIEDADE,
       (SELECT MAX(NFP.NUMERO_NOTA) FROM KORVA_PEC.RECEBIMENTO_GADO RG
          JOIN KORVA_PEC.NOTA_FISCAL_PRODUTOR NFP ON NFP.ID_RECEBIMENTO_GADO = RG.ID_RECEBIMENTO_GADO
         WHERE RG.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO) NF_PROPRIEDADE,
       (SELECT MAX(G.NUMERO_GTA) FROM KORVA_PEC.RECEBIMENTO_GADO RG
          JOIN KORVA_PEC.GTA G ON G.ID_RECEBIMENTO_GADO = RG.ID_RECEBIMENTO_GADO
         WHERE RG.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO) GTA,
       @LE@.CODIGO_SIF SIF_DESOSSA,
       (SELECT MAX(GE.DESCRICAO) FROM KORVA_PEC.RECEBIMENTO_GADO RG
          JOIN KORVA_PEC.ITEM_RECEBIMENTO_GADO IRG ON IRG.ID_RECEBIMENTO_GADO = RG.ID_RECEBIMENTO_GADO
          JOIN KORVA_PEC.ESPECIE_GADO EG ON EG.ID_ESPECIE_GADO = IRG.ID_ESPECIE_GADO
          JOIN KORVA_PEC.GRUPO_ESPECIE GE ON GE.ID_GRUPO_ESPECIE = EG.ID_GRUPO_ESPECIE
         WHERE RG.ID_ORDEM_COMPRA_GADO = OC.ID_ORDEM_COMPRA_GADO) TIPO_PROTEINA)sql"_s;

// Goes after a FROM that already defines Q, the quartering row from which the joins start. They
// are inner joins, so an entry lacking one of these records drops out. ET, CE and CI are left to
// each select, because the two reach the owner by different routes.
const QString kLadoAbate = uR"sql(
  JOIN KORVA_PEC.REGISTRO_ABATE RA ON RA.ID_REGISTRO_ABATE = Q.ID_REGISTRO_ABATE
  JOIN KORVA_PEC.CARCACA_PESAGEM CP ON CP.ID_CARCACA_PESAGEM = RA.ID_CARCACA_PESAGEM
  JOIN KORVA_PEC.QUALIDADE_CARCACA QC ON QC.ID_QUALIDADE_CARCACA = RA.ID_QUALIDADE_CARCACA
  JOIN KORVA_PEC.LOTE_ABATE LA ON LA.ID_LOTE_ABATE = RA.ID_LOTE_ABATE
  JOIN KORVA_PEC.ORDEM_COMPRA_GADO OC ON OC.ID_ORDEM_COMPRA_GADO = LA.ID_ORDEM_COMPRA_GADO
  JOIN KORVA_PEC.PROPRIEDADE_RURAL PRR ON PRR.ID_PROPRIEDADE_RURAL = OC.ID_PROPRIEDADE_RURAL
  JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = RA.CODIGO_EMPRESA)sql"_s;

// Works on a copy, leaving the shared template with its markers. For the local select
// @LE@.CODIGO_SIF becomes LE.CODIGO_SIF, for the intermediate cut LCMENOR.CODIGO_SIF. The aliases
// given must exist in the FROM that follows.
QString colunasEntrada(const QString& tp, const QString& pd, const QString& le)
{
    return QString(kColunasEntrada).replace(u"@TP@"_s, tp).replace(u"@PD@"_s, pd).replace(u"@LE@"_s, le);
}

// The entries deboned into the order's production tables.
QString sqlEntradaLocal()
{
    // Postal code and city are left joins here: a farm without them keeps its entry, with the city
    // columns null. The table list arrives as one text and is cast to an array, so the statement
    // is the same for one table or many.
    return colunasEntrada(u"TP"_s, u"PD"_s, u"LE"_s) + uR"sql(
  FROM KORVA_PCP.TABELA_PCP TP
  JOIN KORVA_PCP.FAMILIA F ON F.ID_FAMILIA = TP.ID_FAMILIA
  JOIN KORVA_PCP.ORDEM_PRODUCAO OP ON OP.ID_TABELA_PCP = TP.ID_TABELA_PCP
  JOIN KORVA_PEC.PESAGEM_DESOSSA PD ON PD.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO
  JOIN KORVA_PCP.LOTE_ENTRADA LE ON LE.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA
  JOIN KORVA_PCP.QUARTEIO Q ON Q.ID_LOTE_ENTRADA = LE.ID_LOTE_ENTRADA)sql"_s +
           kLadoAbate + uR"sql(
  JOIN KORVA_VEN.ENTIDADE ET ON ET.ID_ENTIDADE = PRR.ID_ENTIDADE
  LEFT JOIN KORVA_FIN.CEP CE ON CE.CEP = PRR.CEP
  LEFT JOIN KORVA_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CE.CODIGO_CIDADE
 WHERE TP.ID_TABELA_PCP = ANY (CAST(:LISTA AS numeric[])))sql"_s;
}

// Batches of an intermediate cut: the order's table was fed, without a
// slaughter registration, by batches of an earlier production table, whose
// own weighings carry the slaughter side; the owner of the purchase is the
// entity.
QString sqlEntradaCorteMenor()
{
    // Goes back one production step. From the order's table it takes the weighings without a
    // slaughter registration, follows their batch to the table that produced it, and reads that
    // table's weighings and quartering. The aliases passed to colunasEntrada make the entry carry
    // the earlier table's number, weighing and batch, while the family name is still that of the
    // order's table.
    return colunasEntrada(u"OPCMENOR"_s, u"PDCMENOR"_s, u"LCMENOR"_s) + uR"sql(
  FROM KORVA_PCP.TABELA_PCP TP
  JOIN KORVA_PCP.FAMILIA F ON F.ID_FAMILIA = TP.ID_FAMILIA
  JOIN KORVA_PCP.ORDEM_PRODUCAO OP ON OP.ID_TABELA_PCP = TP.ID_TABELA_PCP
  JOIN KORVA_PEC.PESAGEM_DESOSSA PD ON PD.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO AND PD.ID_REGISTRO_ABATE IS NULL
  JOIN KORVA_PCP.LOTE_ENTRADA LCMENOR ON LCMENOR.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA
  JOIN KORVA_PCP.ORDEM_PRODUCAO OPCMENOR ON OPCMENOR.ID_TABELA_PCP = LCMENOR.ID_TABELA_PCP
  JOIN KORVA_PEC.PESAGEM_DESOSSA PDCMENOR ON PDCMENOR.ID_ORDEM_PRODUCAO = OPCMENOR.ID_ORDEM_PRODUCAO
  JOIN KORVA_PCP.LOTE_ENTRADA LMP ON LMP.ID_LOTE_ENTRADA = PDCMENOR.ID_LOTE_ENTRADA
  JOIN KORVA_PCP.QUARTEIO Q ON Q.ID_LOTE_ENTRADA = LMP.ID_LOTE_ENTRADA)sql"_s +
           kLadoAbate + uR"sql(
  JOIN KORVA_VEN.ENTIDADE ET ON ET.ID_ENTIDADE = OC.ID_ENTIDADE_PROPRIETARIO
  JOIN KORVA_FIN.CEP CE ON CE.CEP = PRR.CEP
  JOIN KORVA_FIN.CIDADE CI ON CI.CODIGO_CIDADE = CE.CODIGO_CIDADE
 WHERE TP.ID_TABELA_PCP = ANY (CAST(:LISTA AS numeric[])))sql"_s;
}

// The local select with the slaughter side read in the other unit's
// database: the schema of the foreign server that stands for its link (a
// name checked against [a-z0-9_]); the production tables stay local.
QString sqlEntradaLigada(const QString& servidor)
{
    // Starting from the finished local select keeps the columns the same in number and order,
    // which the UNION ALL in sqlEntradas depends on.
    QString sql = sqlEntradaLocal();
    for (const char* tabela : {"KORVA_PEC.CARCACA_PESAGEM", "KORVA_PEC.QUALIDADE_CARCACA", "KORVA_PEC.REGISTRO_ABATE",
                               "KORVA_PEC.LOTE_ABATE", "KORVA_PEC.ORDEM_COMPRA_GADO", "KORVA_PEC.PROPRIEDADE_RURAL",
                               "KORVA_PEC.NOTA_FISCAL_PRODUTOR", "KORVA_PEC.RECEBIMENTO_GADO", "KORVA_PEC.GTA",
                               "KORVA_PEC.ITEM_RECEBIMENTO_GADO", "KORVA_PEC.ESPECIE_GADO", "KORVA_PEC.GRUPO_ESPECIE",
                               "KORVA_VEN.ENTIDADE", "KORVA_FIN.CEP", "KORVA_FIN.CIDADE", "KORVA_FIS.EMPRESA"}) {
        const QString t = QString::fromLatin1(tabela);
        // Only the schema is exchanged: with server unit2, KORVA_PEC.GTA becomes unit2.GTA. The
        // dot is escaped to match literally, and the word boundary keeps a table name from
        // matching the start of a longer one. Tables outside the list, such as
        // KORVA_PEC.PESAGEM_DESOSSA, stay local.
        sql.replace(QRegularExpression(QRegularExpression::escape(t) + u"\\b"_s), servidor + t.mid(t.indexOf(u'.')));
    }
    return sql;
}

QString sqlEntradas(const QString& servidor)
{
    // Duplicates are removed in the inner select because a window count is computed before the
    // DISTINCT of its own level. With five rows of which two are equal, four remain and QTDE_REG
    // is 4 on each.
    QString sql =
        u"SELECT DISTINCT TMP1.*, COUNT(1) OVER() QTDE_REG FROM (SELECT DISTINCT TMP.* FROM ("_s + sqlEntradaLocal();
    // Without a server the union has two parts; with one, the linked select is added between them.
    // Each part uses the same :LISTA.
    if (!servidor.isEmpty())
        sql += u"\n UNION ALL "_s + sqlEntradaLigada(servidor);
    return sql + u"\n UNION ALL "_s + sqlEntradaCorteMenor() +
           u") TMP) TMP1 ORDER BY NUMERO_PEDIDO, LOTE_DESOSSA, SEQUENCIA_ABATE, ID_BANDA"_s;
}

// Raw material of the order received from another unit: the link of that
// unit's database, through the direct path or an intermediate cut.
const QString kSqlLigacao = uR"sql(SELECT DISTINCT U.DBLINK
  FROM KORVA_PCP.LOTE_ENTRADA LF
  JOIN KORVA_VEN.ITEM_PEDIDO_LOTE IPL ON IPL.ID_ITEM_PEDIDO_LOTE = LF.ID_ITEM_PEDIDO_LOTE
  JOIN KORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO
  JOIN KORVA_PCP.ORDEM_PRODUCAO OP ON OP.ID_TABELA_PCP = LF.ID_TABELA_PCP
  JOIN KORVA_PEC.PESAGEM_DESOSSA PD ON PD.ID_ORDEM_PRODUCAO = OP.ID_ORDEM_PRODUCAO
  JOIN KORVA_PCP.LOTE_ENTRADA LR ON LR.ID_LOTE_ENTRADA = PD.ID_LOTE_ENTRADA
  LEFT JOIN KORVA_PCP.ORDEM_PRODUCAO OPM ON PD.ID_REGISTRO_ABATE IS NULL AND OPM.ID_TABELA_PCP = LR.ID_TABELA_PCP
  LEFT JOIN KORVA_PEC.PESAGEM_DESOSSA PDM ON PDM.ID_ORDEM_PRODUCAO = OPM.ID_ORDEM_PRODUCAO
  LEFT JOIN KORVA_PCP.LOTE_ENTRADA LRM ON LRM.ID_LOTE_ENTRADA = PDM.ID_LOTE_ENTRADA
  JOIN KORVA_VEN.CONSISTENCIA_ITEM_RECEPCAO CIR
    ON CIR.ID_ITEM_RECEPCAO_PRODUTO = CASE WHEN PD.ID_REGISTRO_ABATE IS NULL THEN LRM.ID_ITEM_RECEPCAO_PRODUTO
                                           ELSE LR.ID_ITEM_RECEPCAO_PRODUTO END
  JOIN KORVA.UNIDADE U ON U.CODIGO_EMPRESA = CIR.CODIGO_EMPRESA_ORIGEM
 WHERE IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND U.DBLINK IS NOT NULL
 ORDER BY U.DBLINK
 LIMIT 1)sql"_s;

// The upserts meet a second export of the same load list at the unique key.
const QString kSqlGravaRomaneio = uR"sql(INSERT INTO KORVA_VEN.SAFETRACE
       (ID_SAFETRACE, SEQUENCIAL_ROMANEIO, XML_REMESSA, DATA_GERACAO, USUARIO_GERACAO, SITUACAO, ENVIADO_MANUAL)
VALUES (nextval('korva_ven.sq_safetrace'), :SEQUENCIAL_ROMANEIO, :XML_REMESSA, korva.sysdate(), upper(session_user), 'E', 0)
ON CONFLICT (SEQUENCIAL_ROMANEIO) DO UPDATE
   SET XML_REMESSA = EXCLUDED.XML_REMESSA, DATA_GERACAO = EXCLUDED.DATA_GERACAO,
       USUARIO_GERACAO = EXCLUDED.USUARIO_GERACAO)sql"_s;

// A repeated export replaces the text, date and user of the order's row; its SITUACAO and
// ENVIADO_MANUAL keep their values.
const QString kSqlGravaPedido = uR"sql(INSERT INTO KORVA_VEN.SAFETRACE_PEDIDO
       (ID_SAFETRACE_PEDIDO, SEQUENCIAL_PEDIDO, XML_REMESSA, DATA_GERACAO, USUARIO_GERACAO, SITUACAO, ENVIADO_MANUAL)
VALUES (nextval('korva_ven.sq_safetrace_pedido'), :SEQUENCIAL_PEDIDO, :XML_REMESSA, korva.sysdate(),
        upper(session_user), 'E', 0)
ON CONFLICT (SEQUENCIAL_PEDIDO) DO UPDATE
   SET XML_REMESSA = EXCLUDED.XML_REMESSA, DATA_GERACAO = EXCLUDED.DATA_GERACAO,
       USUARIO_GERACAO = EXCLUDED.USUARIO_GERACAO)sql"_s;

// The stored documents of an order whose own customer takes part.
const QString kSqlArmazenados = uR"sql(SELECT SP.XML_REMESSA
  FROM KORVA_VEN.SAFETRACE_PEDIDO SP
  JOIN KORVA_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = SP.SEQUENCIAL_PEDIDO
  JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
 WHERE SP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO
   AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND SP.XML_REMESSA IS NOT NULL
   AND NVL(C.ATIVO_SAFE_TRACE, 0) = 1
 ORDER BY SP.ID_SAFETRACE_PEDIDO)sql"_s;

// The inner join means that a text whose process does not exist yields no row at all, and the
// notice then falls back to its built-in wording.
const QString kSqlAutoTexto = uR"sql(SELECT PN.REMETENTE_DEFAULT, PN.ID_PROCESSO_NOTIFICACAO, AT.ASSUNTO, AT.MENSAGEM
  FROM KORVA.AUTO_TEXTO AT
  JOIN KORVA.PROCESSO_NOTIFICACAO PN ON PN.ID_PROCESSO_NOTIFICACAO = AT.ID_PROCESSO_NOTIFICACAO
 WHERE AT.ID_AUTO_TEXTO = :ID_AUTO_TEXTO)sql"_s;

// TABELA and CHAVE together point back to the load's SAFETRACE row. The process number may be
// null; the caller clears the parameter in that case.
const QString kSqlNotificacao = uR"sql(INSERT INTO KORVA.NOTIFICACAO
       (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO, TIPO, REMETENTE, DESTINATARIO,
        ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)
VALUES (:ID_NOTIFICACAO, :ID_PROCESSO_NOTIFICACAO, TRUNC(korva.sysdate()), :USUARIO_CRIACAO, 'E', :REMETENTE,
        :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0, 'KORVA_VEN.SAFETRACE', :CHAVE, :CODIGO_EMPRESA))sql"_s;

// Starts the parameter list for statements keyed by one number; callers add further parameters to
// the returned list when they need them.
db::Params umNumero(const QString& nome, double valor)
{
    db::Params p;
    p.add(nome).setAsFloat(valor);
    return p;
}

QString numeroTexto(double v)
{
    // Fixed notation without decimals is needed for long keys: 1234567 gives "1234567", where the
    // default format would give "1.23457e+06".
    return QString::number(v, 'f', 0);
}

} // namespace

QString U_IntegracaoSafeTrace::SqlCaixas()
{
    return kSqlCaixas;
}
QString U_IntegracaoSafeTrace::SqlEntradas(const QString& servidor)
{
    // Gives out the very text the builder runs, for an empty or a given server name.
    return sqlEntradas(servidor);
}

// Takes ownership of the sender. It must not be null by the time an order is sent, since
// EnviaXMLArmazenadoSafeTrace calls it without a test.
U_IntegracaoSafeTrace::U_IntegracaoSafeTrace(std::unique_ptr<EnvioSafeTrace> envio) : m_envio(std::move(envio)) {}

// Handles the load's orders one after another, each built, stored, sent and marked before the next
// begins. The first failure ends the loop: with orders 101, 102 and 103 and a refusal at 102,
// order 101 has been sent and 103 is not built.
void U_IntegracaoSafeTrace::EnviaRomaneioSafeTrace(double sequencial_romaneio, double codigo_empresa)
{
    const db::Result par = sessao().exec(kSqlParametros, umNumero(u"CODIGO_EMPRESA"_s, codigo_empresa));
    // A company without a parameter row, or with the flag at anything but 1, ends here silently:
    // not integrating is no error.
    if (par.rows() == 0 || campo(par, 0, "integra_safe_trace").toDouble() != 1)
        return;
    const QString url = campo(par, 0, "url_safe_trace");
    const QString usuario = campo(par, 0, "usuario_safe_trace").trimmed();
    const QString destinatario = campo(par, 0, "destinatario_safe_trace");
    const double autoTexto = campo(par, 0, "id_auto_texto_safe_trace").toDouble();
    // The settings are checked before the try block, so an incomplete configuration is raised to
    // the caller without changing the load's state or creating a notice.
    if (url.trimmed().isEmpty())
        falha(u"URL do webservice não está parametrizado!"_s);
    if (usuario.isEmpty())
        falha(u"O Usuário do webservice não está parametrizado!"_s);
    const QString senha =
        sessao().call(u"korva.segredo"_s, {u"SENHA_SAFE_TRACE"_s, codigo_empresa}).toString().trimmed();
    // The check also protects the masking of the answer: replacing an empty text would insert
    // asterisks between the letters instead of hiding anything.
    if (senha.isEmpty())
        falha(u"A Senha do webservice não está parametrizado!"_s);
    if (destinatario.trimmed().isEmpty())
        falha(u"O email do destinatário de Notificação em caso de falha de envio/estrutura não está parametrizado!"_s);

    // Declared outside the try block so that the handler can put the service's answer into the
    // notice. It is empty when the failure comes before anything was sent.
    QString resposta;
    try {
        db::Params p = umNumero(u"SEQUENCIAL_ROMANEIO"_s, sequencial_romaneio);
        // Zero asks the shared statement for the load's participating orders instead of a single
        // one.
        p.add(u"SEQUENCIAL_PEDIDO"_s).setAsFloat(0);
        const db::Result pedidos = sessao().exec(kSqlPedidos, p);
        for (int i = 0; i < pedidos.rows(); ++i) {
            const double pedido = campo(pedidos, i, "sequencial_pedido").toDouble();
            romaneio r = GeraRomaneioSafeTrace(sequencial_romaneio, pedido);
            // Storing must come before sending, because the sender reads the document back from
            // the table and does not receive it as an argument.
            GravaXMLSafeTrace(r, sequencial_romaneio);
            resposta = EnviaXMLArmazenadoSafeTrace(url, usuario, senha, pedido, sequencial_romaneio);
            // A refusal arrives as ordinary text, not as an exception, so it is recognised by its
            // wording in any case: "Falha de acesso" is caught. Raising it joins this outcome to
            // the one error path below.
            if (resposta.toUpper().contains(u"FALHA"_s))
                falha(resposta + u" Pedido: "_s + numeroTexto(pedido));
            MarcaEnvioSafeTrace(u"E"_s, sequencial_romaneio);
        }
    } catch (const std::exception& e) {
        // The text is taken first, then the state is set, the notice queued and the error raised
        // anew. The notice comes after the state so that trouble in creating it cannot keep the
        // load from being marked P.
        const QString erro = texto(e);
        AtualizaSituacaoSafeTrace(u"P"_s, sequencial_romaneio);
        NotificaFalhaSafeTrace(destinatario, resposta, codigo_empresa, autoTexto, sequencial_romaneio);
        falha(u"Falha no envio do XML. Erro: "_s + erro);
    }
}

// On failure the half-filled structure is discarded, as the error is raised instead of returning;
// the caller gets a complete document or none.
romaneio U_IntegracaoSafeTrace::GeraRomaneioSafeTrace(double sequencial_romaneio, double sequencial_pedido)
{
    romaneio r;
    try {
        // A failed statement inside the caller's transaction must not take
        // the state and the notice with it.
        sessao().savepointCall([&] { MontaRomaneioSafeTrace(r, sequencial_romaneio, sequencial_pedido); });
    } catch (const std::exception& e) {
        falha(u"Erro na geração dos dados de Integração Safe Trace: "_s + texto(e));
    }
    return r;
}

// Fills r for the orders the statement lists: header, the link to another unit if there is one,
// the boxes, and last the entries. The boxes come before the entries because their production
// tables form the list with which the entries are searched.
void U_IntegracaoSafeTrace::MontaRomaneioSafeTrace(romaneio& r, double sequencial_romaneio, double sequencial_pedido)
{
    // Asked once, since the answer holds for the installation and not for the order.
    const bool abate = sessao().exec(kSqlFrigorifico).text(0, 0) == u"S"_s;
    db::Params p = umNumero(u"SEQUENCIAL_ROMANEIO"_s, sequencial_romaneio);
    p.add(u"SEQUENCIAL_PEDIDO"_s).setAsFloat(sequencial_pedido);
    const db::Result pedidos = sessao().exec(kSqlPedidos, p);
    for (int i = 0; i < pedidos.rows(); ++i) {
        pedido ped;
        ped.numeroPedido = campo(pedidos, i, "sequencial_pedido");
        ped.sifFrigorifico = campo(pedidos, i, "sif");
        ped.emailRetorno = campo(pedidos, i, "destinatario_safe_trace");
        ped.siglaWebService = u"SAFETRACE"_s;

        // Each link is the order's own: never carried to the next.
        QString servidor;
        // No row means that no raw material with a configured link was found, and the entries are
        // then searched in the local tables only.
        const db::Result ligacao =
            sessao().exec(kSqlLigacao, umNumero(u"SEQUENCIAL_PEDIDO"_s, ped.numeroPedido.toDouble()));
        if (ligacao.rows() > 0) {
            // Never a document silently lacking the other unit's entries.
            const QString link = ligacao.text(0, 0).trimmed();
            // The map holds its links in capitals, hence the conversion. A link it lacks gives an
            // empty name, which is refused here; passed on, it would read as "no other unit".
            servidor = LigacoesSafeTraceConfiguradas().value(link.toUpper());
            if (servidor.isEmpty())
                falha(u"A matéria-prima do pedido %1 veio da unidade da ligação %2, que não tem servidor em "
                      u"safetrace/ligacoes"_s.arg(ped.numeroPedido, link));
        }

        const db::Result caixas =
            sessao().exec(kSqlCaixas, umNumero(u"SEQUENCIAL_PEDIDO"_s, ped.numeroPedido.toDouble()));
        // Boxes from the same table repeat its number. That does no harm, since = ANY tests
        // membership only.
        QStringList lotes;
        for (int c = 0; c < caixas.rows(); ++c) {
            caixa cx;
            cx.idCaixa = campo(caixas, c, "id_caixa");
            // Prepared before the conversions so that their errors name the box; idCaixa is
            // therefore read first.
            const QString nomeCaixa = u"caixa "_s + cx.idCaixa;
            cx.numeroPedido = campo(caixas, c, "numero_pedido");
            cx.codigoProduto = inteiro(campo(caixas, c, "codigo_produto"), u"código do produto da "_s + nomeCaixa);
            cx.nomeProduto = campo(caixas, c, "nome_produto");
            cx.pesoLiquidoProduto = peso(campo(caixas, c, "peso_liquido"), nomeCaixa);
            cx.dataDesossa = campo(caixas, c, "data_desossa");
            // With local slaughter the batch itself holds date and SIF. Otherwise each box costs
            // one more query, which looks to its production order or, for received goods, its
            // receipt item.
            if (abate) {
                cx.loteDesossa.inter = campo(caixas, c, "int");
                cx.sifFrigorifico = campo(caixas, c, "sif_frigorifico");
            } else {
                const db::Result mp = sessao().exec(
                    kSqlMateriaPrima, umNumero(u"ID_LOTE_ENTRADA"_s, campo(caixas, c, "id_lote_entrada").toDouble()));
                // If the batch gives no row, both fields stay empty and the box is still reported.
                if (mp.rows() > 0) {
                    cx.loteDesossa.inter = campo(mp, 0, "int_materia_prima");
                    cx.sifFrigorifico = campo(mp, 0, "sif");
                }
            }
            cx.numeroNota = campo(caixas, c, "nota_saida");
            cx.palete = campo(caixas, c, "id_pallet_expedicao");
            cx.cnpjDestino = inteiro(campo(caixas, c, "cnpj_destino"), u"CNPJ do cliente da "_s + nomeCaixa);
            ped.caixas.push_back(cx);
            // A box without a production table is reported but contributes nothing to the search
            // for entries.
            if (const QString t = campo(caixas, c, "id_tabela_pcp"); !t.isEmpty())
                lotes << t;
        }

        // If no box names a table, the search is skipped and the order goes out with boxes and no
        // entries.
        if (!lotes.isEmpty()) {
            db::Params l;
            // Builds a PostgreSQL array literal: tables 7 and 9 give {7,9}. It is sent as text
            // because the statement does the cast to numeric[].
            l.add(u"LISTA"_s, db::DataType::String).setAsString(u"{"_s + lotes.join(u',') + u"}"_s);
            const db::Result entradas = sessao().exec(sqlEntradas(servidor), l);
            for (int e = 0; e < entradas.rows(); ++e) {
                entrada en;
                en.numeroPedido = campo(entradas, e, "numero_pedido");
                en.dataAbate = campo(entradas, e, "data_abate");
                en.loteAbate = campo(entradas, e, "lote_abate");
                en.sequencialAbateLote = campo(entradas, e, "sequencia_abate");
                en.sexo = campo(entradas, e, "sexo");
                en.idBanda = campo(entradas, e, "id_banda");
                // An empty value converts to 0 here, unlike the numbers read through inteiro,
                // which stop the build.
                en.qtdeDentes = campo(entradas, e, "qtde_dentes").toInt();
                en.acabamento = campo(entradas, e, "acabamento");
                en.loteDesossa = campo(entradas, e, "lote_desossa");
                // Must follow the reading of loteDesossa, which the error message uses to name the
                // carcass.
                en.pesoCarcacaQuente =
                    peso(campo(entradas, e, "peso_carcaca_quente"), u"carcaça da desossa "_s + en.loteDesossa);
                en.dataDesossa = campo(entradas, e, "data_desossa");
                en.nomeQuarto = campo(entradas, e, "nome_quarto");
                en.sifFrigorifico = campo(entradas, e, "sif_frigorifico");
                en.razaosocialFrigorifico = campo(entradas, e, "razao_social_frigorifico");
                // A company or farm without a tax number stops the whole document at these
                // conversions, as inteiro refuses an empty text.
                en.cnpjFrigorifico = inteiro(campo(entradas, e, "cnpj_frigorifico"), u"CNPJ do frigorífico"_s);
                en.ufFrigorifico = campo(entradas, e, "uf_frigorifico");
                en.municipioFrigorifico = campo(entradas, e, "municipio_frigorifico");
                en.nomePropriedade = campo(entradas, e, "nome_propriedade");
                en.razaoSocialPropriedade = campo(entradas, e, "razao_social_propriedade");
                en.cnpjPropriedade = inteiro(campo(entradas, e, "cnpj_propriedade"), u"CNPJ da propriedade"_s);
                en.ufPropriedade = campo(entradas, e, "uf_propriedade");
                en.nirfPropriedade = campo(entradas, e, "nirf_propriedade");
                en.municipioPropriedade = campo(entradas, e, "municipio_propriedade");
                en.latitudePropriedade = campo(entradas, e, "latitude_propriedade");
                en.longitudePropriedade = campo(entradas, e, "longitude_propriedade");
                en.CAR = campo(entradas, e, "car");
                en.codPropriedade = campo(entradas, e, "cod_propriedade");
                en.nfPropriedade = campo(entradas, e, "nf_propriedade");
                en.GTA = campo(entradas, e, "gta");
                en.sifDesossa = campo(entradas, e, "sif_desossa");
                ped.entradas.push_back(en);
                // A single value for the order, overwritten by each entry, so the last one in the
                // sort order decides.
                ped.tipoProteina = campo(entradas, e, "tipo_proteina");
            }
        }
        // Moved to spare copying the box and entry lists; ped is not used afterwards.
        r.pedidos.push_back(std::move(ped));
    }
}

// Stores two kinds of text: the document of the whole structure in the load's row and one document
// per order in the order's row. The latter is what is sent.
void U_IntegracaoSafeTrace::GravaXMLSafeTrace(const romaneio& r, double sequencial_romaneio)
{
    QString documento;
    try {
        // Serialised before the savepoint opens, so a failure here gets its own message and no
        // statement has run yet.
        documento = GeraXMLSafeTrace(r);
    } catch (const std::exception& e) {
        falha(u"Erro na gravação do XML de Integração Safe Trace - Serialização dos dados - "_s + texto(e));
    }
    try {
        // One savepoint covers the load's row and the order rows, so a failure at the second order
        // also undoes the first and the load's text.
        sessao().savepointCall([&] {
            db::Params p = umNumero(u"SEQUENCIAL_ROMANEIO"_s, sequencial_romaneio);
            p.add(u"XML_REMESSA"_s, db::DataType::Memo).setAsString(documento);
            sessao().exec(kSqlGravaRomaneio, p);
            for (const pedido& ped : r.pedidos) {
                db::Params q = umNumero(u"SEQUENCIAL_PEDIDO"_s, ped.numeroPedido.toDouble());
                // The overload for a single order is used here, giving a text that stands on its
                // own.
                q.add(u"XML_REMESSA"_s, db::DataType::Memo).setAsString(GeraXMLSafeTrace(ped));
                sessao().exec(kSqlGravaPedido, q);
            }
        });
    } catch (const std::exception& e) {
        falha(u"Erro na gravação do XML de Integração Safe Trace "_s + texto(e));
    }
}

// Sends the documents stored for the order one by one and joins the answers into one text, which
// the caller searches for a refusal. An exception from the sender passes through and ends the
// remaining calls.
QString U_IntegracaoSafeTrace::EnviaXMLArmazenadoSafeTrace(const QString& url, const QString& usuario,
                                                           const QString& senha, double sequencial_pedido,
                                                           double sequencial_romaneio)
{
    // Read on the attached connection: it holds the module's rights and sees
    // the documents just stored, in the caller's transaction too.
    db::Params p = umNumero(u"SEQUENCIAL_PEDIDO"_s, sequencial_pedido);
    // The load is part of the key as well: an order that does not belong to it finds no stored
    // document, nothing is sent and the answer is empty.
    p.add(u"SEQUENCIAL_ROMANEIO"_s).setAsFloat(sequencial_romaneio);
    const db::Result r = sessao().exec(kSqlArmazenados, p);
    QStringList respostas;
    for (int i = 0; i < r.rows(); ++i)
        respostas << m_envio->ChamaEnvioXML(url, r.text(i, 0), usuario, senha);
    // The answer goes to the notice and the messages: never the password.
    return respostas.join(u", "_s).replace(senha, u"****"_s);
}

// Records a completed sending: date and user are written whatever the state given, so it is called
// only after the answer has been examined.
void U_IntegracaoSafeTrace::MarcaEnvioSafeTrace(const QString& situacao, double sequencial_romaneio)
{
    db::Params p = umNumero(u"SEQUENCIAL_ROMANEIO"_s, sequencial_romaneio);
    p.add(u"SITUACAO"_s, db::DataType::String).setAsString(situacao);
    sessao().exec(u"UPDATE KORVA_VEN.SAFETRACE SET DATA_ENVIO = korva.sysdate(), "
                  u"USUARIO_ENVIO = upper(session_user), "
                  u"SITUACAO = :SITUACAO WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"_s,
                  p);
}

// Changes the state and touches the sending date and user only for E. With P, as the failure path
// calls it, both keep the values of the last sending.
void U_IntegracaoSafeTrace::AtualizaSituacaoSafeTrace(const QString& situacao, double sequencial_romaneio)
{
    db::Params p = umNumero(u"SEQUENCIAL_ROMANEIO"_s, sequencial_romaneio);
    p.add(u"SITUACAO"_s, db::DataType::String).setAsString(situacao);
    // The repeated casts give the parameter a definite type in each place, including the
    // comparisons with a literal.
    sessao().exec(u"UPDATE KORVA_VEN.SAFETRACE SET SITUACAO = CAST(:SITUACAO AS varchar), "
                  u"DATA_ENVIO = CASE WHEN CAST(:SITUACAO AS varchar) = 'E' THEN "
                  u"korva.sysdate() ELSE DATA_ENVIO END, "
                  u"USUARIO_ENVIO = CASE WHEN CAST(:SITUACAO AS varchar) = 'E' THEN "
                  u"upper(session_user) "
                  u"ELSE USUARIO_ENVIO END WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"_s,
                  p);
}

// Queues a notice for the configured recipient, taking sender, subject and text from the
// configured template where there is one. Its own errors are shown and not raised, so that the
// caller can still report the failure that brought it here.
void U_IntegracaoSafeTrace::NotificaFalhaSafeTrace(const QString& destinatario, const QString& resposta,
                                                   double codigo_empresa, double id_auto_texto,
                                                   double sequencial_romaneio)
{
    try {
        // If a statement of the notice fails, only the notice is undone; the state P set just
        // before remains in the caller's transaction.
        sessao().savepointCall([&] {
            QString remetente, assunto, mensagem;
            // Stays invalid when the template has no row or no process number, which later makes
            // the parameter null instead of 0.
            QVariant processo;
            const db::Result at = sessao().exec(kSqlAutoTexto, umNumero(u"ID_AUTO_TEXTO"_s, id_auto_texto));
            if (at.rows() > 0) {
                remetente = campo(at, 0, "remetente_default");
                if (const QString id = campo(at, 0, "id_processo_notificacao"); !id.isEmpty())
                    processo = id.toDouble();
                assunto = campo(at, 0, "assunto");
                mensagem = campo(at, 0, "mensagem");
            }
            // The row may not exist, for instance when the first build failed before anything was
            // stored. The notice is then written with an empty CHAVE.
            const db::Result chave = sessao().exec(
                u"SELECT ID_SAFETRACE FROM KORVA_VEN.SAFETRACE WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"_s,
                umNumero(u"SEQUENCIAL_ROMANEIO"_s, sequencial_romaneio));
            if (mensagem.isEmpty())
                mensagem = u"Falha ao enviar o XML de Integração Safe Trace para o romanenio <SEQUENCIAL_ROMANEIO>."_s;
            // The answer is appended before the marker is replaced, so the replacement covers the
            // complete text.
            mensagem += resposta;
            // The marker matches in any case: for load 512, both <SEQUENCIAL_ROMANEIO> and
            // <sequencial_romaneio> become 512. numeroTexto keeps a long number free of an
            // exponent.
            mensagem.replace(QRegularExpression(u"<SEQUENCIAL_ROMANEIO>"_s, QRegularExpression::CaseInsensitiveOption),
                             numeroTexto(sequencial_romaneio));
            // Subject and text fall back independently: a template may supply one and leave the
            // other to the built-in wording.
            if (assunto.isEmpty())
                assunto = u"Falha envio/estrutura Integração Safe Trace"_s;

            db::Params p;
            p.add(u"ID_NOTIFICACAO"_s).setAsFloat(ProximoSequencial(u"KORVA.SQ_NOTIFICACAO"_s));
            db::Param& proc = p.add(u"ID_PROCESSO_NOTIFICACAO"_s);
            if (processo.isValid())
                proc.setAsFloat(processo.toDouble());
            else
                proc.clear();
            p.add(u"USUARIO_CRIACAO"_s, db::DataType::String).setAsString(UsuarioBanco().trimmed());
            p.add(u"REMETENTE"_s, db::DataType::String).setAsString(remetente);
            p.add(u"DESTINATARIO"_s, db::DataType::String).setAsString(destinatario);
            p.add(u"ASSUNTO"_s, db::DataType::String).setAsString(assunto);
            p.add(u"MENSAGEM"_s, db::DataType::Memo).setAsString(mensagem);
            p.add(u"CHAVE"_s, db::DataType::String).setAsString(chave.rows() > 0 ? chave.text(0, 0) : QString());
            p.add(u"CODIGO_EMPRESA"_s).setAsFloat(codigo_empresa);
            sessao().exec(kSqlNotificacao, p);
        });
    } catch (const std::exception& e) {
        // Reached after the savepoint call has failed; from here the method returns normally and
        // the caller raises the sending error.
        ui::Dialogs::instance().error(u"Erro ao gerar Notificação. Erro: "_s + texto(e));
    }
}

} // namespace korva
