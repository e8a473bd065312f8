/*
 * Builds a JSON document describing stock that changes from one product code to another and sends
 * it through the webhook connection. Post_Reclassificacao picks a Documento by type, runs its
 * header query and then its item query with the same :ID, and maps the rows to JSON by column
 * position. Both queries of a kind share one FROM fragment, so they look at the same rows. The
 * outcome is always a text: "OK", a message, or what RequestJson returns.
 */
#include "integrations/api/Reclassificacao.h"

#include "db/Params.h"
#include "db/Session.h"
#include "integrations/api/ValorReclassificacao.h"
#include "integrations/api/Webhooks_API_Conn.h"

#include <stdexcept>

namespace korva {

namespace {

const QString kApi = QStringLiteral("DrovelinWebhooks");
const QString kRecurso = QStringLiteral("Reclassificacao");

// Order items drawn from a product current account whose product's material
// has a fiscal item type, with lots of an existing product.
const char* const kItensDaConta = R"sql(
  FROM KORVA_VEN.PEDIDO P
  JOIN KORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
  JOIN KORVA_VEN.CONTA_CORRENTE_PRODUTO CC ON CC.SEQ_CONTA_CORRENTE = IP.SEQ_CONTA_CORRENTE_ENTRADA
  JOIN KORVA_VEN.PRODUTO PD ON PD.SEQUENCIAL_PRODUTO = CC.SEQUENCIAL_PRODUTO
  JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = PD.CODIGO_MATERIAL
  JOIN KORVA_FIS.TIPO_ITEM_EFD T ON T.ID_TIPO_ITEM_EFD = M.ID_TIPO_ITEM_EFD
  JOIN KORVA_VEN.ITEM_PEDIDO_LOTE L ON L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO
  JOIN KORVA_VEN.PRODUTO PO ON PO.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
 WHERE P.SEQUENCIAL_ROMANEIO = :ID)sql";

// The products the receptions of an inbound invoice took in, each with the
// composition parent (as parent or child) whose material the invoice's
// items hold, the highest.
const char* const kItensRecebidos = R"sql(
  FROM (SELECT N.CODIGO_EMPRESA, N.DATA_ENTRADA, IR.CODIGO_ALMOXARIFADO, IR.PESO,
               CAST(PD.CODIGO_MATERIAL AS varchar) DESTINO,
               CAST((SELECT MAX(PP.CODIGO_MATERIAL)
                       FROM KORVA_VEN.COMPOSICAO C
                       JOIN KORVA_VEN.PRODUTO PP ON PP.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO
                      WHERE PD.SEQUENCIAL_PRODUTO IN (C.SEQUENCIAL_PRODUTO, C.SEQUENCIAL_PRODUTO_FILHO)
                        AND PP.CODIGO_MATERIAL IN (SELECT IE.CODIGO_MATERIAL FROM KORVA_MAT.ITEM_ENTRADA IE
                                                    WHERE IE.SEQUENCIAL_NOTA_ENTRADA = N.SEQUENCIAL_NOTA_ENTRADA))
                    AS varchar) ORIGEM,
               CASE WHEN PD.ROMANEIO_COMPOSICAO = 1
                    THEN (SELECT SUM(C.QUANTIDADE) FROM KORVA_VEN.COMPOSICAO C
                           WHERE C.SEQUENCIAL_PRODUTO = PD.SEQUENCIAL_PRODUTO)
                    WHEN NVL(PD.APURACAO_QUANTIDADE_EXPEDIDA, 0) = 0 THEN 1
                    ELSE NVL(NULLIF(IR.QUANTIDADE, 0), 1) END QUANTIDADE
          FROM KORVA_MAT.NOTA_ENTRADA N
          JOIN KORVA_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
          JOIN KORVA_VEN.RECEPCAO_PRODUTO R
            ON R.NUMERO_NOTA = N.NOTA_ENTRADA AND R.SERIE = N.SERIE AND R.ID_ENTIDADE = F.ID_ENTIDADE
          JOIN KORVA_VEN.ITEM_RECEPCAO_PRODUTO IR ON IR.ID_RECEPCAO_PRODUTO = R.ID_RECEPCAO_PRODUTO
          JOIN KORVA_VEN.PRODUTO PD ON PD.SEQUENCIAL_PRODUTO = IR.SEQUENCIAL_PRODUTO
         WHERE N.SEQUENCIAL_NOTA_ENTRADA = :ID) T
 WHERE T.ORIGEM IS NOT NULL)sql";

// The header and item queries of one kind of document.
struct Documento {
    const char* tipo;
    const char* prefixo;
    // Post_Reclassificacao reads the columns by position: company first, then the date as text.
    QString cabecalho;
    // Also read by position: origin, warehouse, destination, quantity, weight. Reordering a SELECT
    // list would put values under the wrong JSON keys without any error.
    QString itens;
};

// Matches the type exactly, case included, and gives null for an unknown one. The table is static,
// so the returned pointer stays valid. FAT counts lots: three lots with the same origin, warehouse
// and destination give quantity 3. NF uses the sum of the composition when ROMANEIO_COMPOSICAO is
// 1; otherwise a reception of 5 counts as 1 while APURACAO_QUANTIDADE_EXPEDIDA is null or 0, and
// as 5 when it is set, with a null or zero reception quantity then counting as 1.
const Documento* documentoDo(const QString& tipo)
{
    static const Documento documentos[] = {
        {"FAT", "ROM",
         QStringLiteral("SELECT P.CODIGO_EMPRESA, TO_CHAR(P.DATA_EMISSAO, 'YYYY-MM-DD HH24:MI:SS') DATA") +
             QString::fromUtf8(kItensDaConta) + QStringLiteral(" ORDER BY P.DATA_EMISSAO LIMIT 1"),
         QStringLiteral("SELECT PO.CODIGO_PRODUTO ORIGEM, L.CODIGO_ALMOXARIFADO ALMOXARIFADO, "
                        "PD.CODIGO_PRODUTO DESTINO, COUNT(*) QUANTIDADE, SUM(NVL(L.PESO, 0)) PESO") +
             QString::fromUtf8(kItensDaConta) +
             QStringLiteral(" AND PO.CODIGO_PRODUTO IS DISTINCT FROM PD.CODIGO_PRODUTO "
                            "GROUP BY PO.CODIGO_PRODUTO, L.CODIGO_ALMOXARIFADO, PD.CODIGO_PRODUTO "
                            "ORDER BY 1, 3")},
        {"NF", "NE",
         QStringLiteral("SELECT T.CODIGO_EMPRESA, TO_CHAR(T.DATA_ENTRADA, 'YYYY-MM-DD HH24:MI:SS') DATA") +
             QString::fromUtf8(kItensRecebidos) + QStringLiteral(" ORDER BY T.DATA_ENTRADA LIMIT 1"),
         QStringLiteral("SELECT T.ORIGEM, T.CODIGO_ALMOXARIFADO ALMOXARIFADO, T.DESTINO, SUM(T.QUANTIDADE) QUANTIDADE,"
                        " SUM(NVL(T.PESO, 0)) PESO") +
             QString::fromUtf8(kItensRecebidos) +
             QStringLiteral(" AND T.ORIGEM IS DISTINCT FROM T.DESTINO GROUP BY T.ORIGEM, T.CODIGO_ALMOXARIFADO,"
                            " T.DESTINO ORDER BY 1, 3")},
    };
    for (const Documento& d : documentos)
        if (tipo == QLatin1String(d.tipo))
            return &d;
    return nullptr;
}

// A value of a numeric column as a JSON number (0 when null).
JsonDocumento numero(const db::Result& r, int linha, int coluna)
{
    // Nulls are settled here so that the text conversion never sees one.
    if (r.isNull(linha, coluna))
        return 0;
    return numeroReclassificacao(r.text(linha, coluna));
}

std::string texto(const db::Result& r, int linha, int coluna) { return r.text(linha, coluna).toStdString(); }

} // namespace

// A null session falls back to the default one. The pointer is not owned and must stay valid as
// long as this object is used.
TReclassificacao::TReclassificacao(db::Session* sessao)
    : m_sessao(sessao ? sessao : db::Session::defaultSession())
{
}

QString TReclassificacao::Post_Reclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao,
                                               const QString& ATipoReclassificacao, const QString& AJsonRetorno)
{
    try {
        TConexao Conexao(m_sessao);
        // Comes before the type check, so with the resource switched off even an unknown type is
        // answered with "OK".
        if (!Conexao.RecursoHabilitado(kApi, kRecurso))
            return QStringLiteral("OK");
        // The production documents come with their subsystem.
        const Documento* tipo = documentoDo(ATipoReclassificacao);
        // The exception is caught at the end of this method, so the caller receives the message as
        // the return value.
        if (!tipo)
            throw std::runtime_error(QStringLiteral("Reclassificação do tipo %1: não disponível ainda.")
                                         .arg(ATipoReclassificacao)
                                         .toStdString());
        bool ok = false;
        // An id that is not a number, such as "12x", is searched as 0, while the messages and the
        // JSON keep the text as it was given.
        double id = AId_Reclassificacao.trimmed().toDouble(&ok);
        if (!ok)
            id = 0;
        db::Params p;
        p.add(QStringLiteral("ID")).setAsFloat(id);

        const db::Result cabecalho = m_sessao->exec(tipo->cabecalho, p);
        // No header row means that no line of this document qualifies, so there is nothing to send
        // and this counts as success.
        if (cabecalho.rows() == 0)
            return QStringLiteral("OK");
        const db::Result itens = m_sessao->exec(tipo->itens, p);
        // Reached when lines exist but none changes product: the item query adds the condition
        // that origin and destination differ, which the header query lacks.
        if (itens.rows() == 0)
            return QStringLiteral("Não foi encontrado o item para a Reclassificacao informada: ") + AId_Reclassificacao;

        const QString servico = Conexao.RetornaNomeServico(kApi, kRecurso);
        JsonDocumento documento = TConexao::RetornaHeadJson(QStringLiteral("Reclassificacao"),
                                                            TConexao::RetornaOperacao(AOperacao), AId_Reclassificacao);
        JsonDocumento dados;
        dados["codigo_empresa"] = numero(cabecalho, 0, 0);
        // A null date is sent as an empty JsonDocumento rather than as an empty text.
        dados["data"] = cabecalho.isNull(0, 1) ? JsonDocumento() : JsonDocumento(texto(cabecalho, 0, 1));
        // The prefix tells the kinds apart: id " 45 " becomes "ROM45" for FAT and "NE45" for NF.
        // Only this field uses the trimmed id.
        dados["documento"] = (QLatin1String(tipo->prefixo) + AId_Reclassificacao.trimmed()).toStdString();
        JsonDocumento lista = JsonDocumento::array();
        for (int i = 0; i < itens.rows(); ++i) {
            JsonDocumento item;
            item["codigo_produto_origem"] = texto(itens, i, 0);
            item["codigo_almoxarifado_origem"] = numero(itens, i, 1);
            item["id_endereco_origem"] = " ";
            item["codigo_produto_destino"] = texto(itens, i, 2);
            // Takes the same column as the origin warehouse, since only the product changes and
            // the goods stay where they are.
            item["codigo_almoxarifado_destino"] = numero(itens, i, 1);
            item["id_endereco_destino"] = " ";
            item["quantidade"] = numero(itens, i, 3);
            item["peso"] = numero(itens, i, 4);
            lista.push_back(item);
        }
        dados["itens"] = lista;
        documento["dados"] = dados;

        // Needed as an output argument only; the caller of this method learns the outcome from the
        // returned text, not from the status.
        int status = 0;
        return Conexao.RequestJson(kApi, QStringLiteral("I"), servico, AId_Reclassificacao, documento, status,
                                   AOperacao, AJsonRetorno);
    } catch (const std::exception& e) {
        // Covers database errors as well as the unknown type, so a std::exception raised in the
        // try block does not leave this method.
        return QString::fromUtf8(e.what());
    }
}

} // namespace korva
