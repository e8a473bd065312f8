#include "integrations/api/Reclassificacao.h"

#include "db/Params.h"
#include "db/Session.h"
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

// A value of a numeric column as a JSON number (0 when null).
JsonDocumento numero(const db::Result& r, int linha, int coluna)
{
    if (r.isNull(linha, coluna))
        return 0;
    JsonDocumento n = JsonDocumento::parse(r.text(linha, coluna).toStdString(), nullptr, false);
    return n.is_number() ? n : JsonDocumento(0);
}

std::string texto(const db::Result& r, int linha, int coluna) { return r.text(linha, coluna).toStdString(); }

} // namespace

TReclassificacao::TReclassificacao(db::Session* sessao)
    : m_sessao(sessao ? sessao : db::Session::defaultSession())
{
}

QString TReclassificacao::Post_Reclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao,
                                               const QString& ATipoReclassificacao, const QString& AJsonRetorno)
{
    try {
        TConexao Conexao(m_sessao);
        if (!Conexao.RecursoHabilitado(kApi, kRecurso))
            return QStringLiteral("OK");
        // Only the load lists' document is built here; the production and
        // inbound-invoice documents come with their subsystems.
        if (ATipoReclassificacao != QLatin1String("FAT"))
            throw std::runtime_error(QStringLiteral("Reclassificação do tipo %1: não disponível ainda.")
                                         .arg(ATipoReclassificacao)
                                         .toStdString());
        bool ok = false;
        double id = AId_Reclassificacao.trimmed().toDouble(&ok);
        if (!ok)
            id = 0;
        db::Params p;
        p.add(QStringLiteral("ID")).setAsFloat(id);

        const db::Result cabecalho = m_sessao->exec(
            QStringLiteral("SELECT P.CODIGO_EMPRESA, TO_CHAR(P.DATA_EMISSAO, 'YYYY-MM-DD HH24:MI:SS') DATA") +
                QString::fromUtf8(kItensDaConta) + QStringLiteral(" ORDER BY P.DATA_EMISSAO LIMIT 1"),
            p);
        if (cabecalho.rows() == 0)
            return QStringLiteral("OK");
        const db::Result itens = m_sessao->exec(
            QStringLiteral("SELECT PO.CODIGO_PRODUTO ORIGEM, L.CODIGO_ALMOXARIFADO ALMOXARIFADO, "
                           "PD.CODIGO_PRODUTO DESTINO, COUNT(*) QUANTIDADE, SUM(NVL(L.PESO, 0)) PESO") +
                QString::fromUtf8(kItensDaConta) +
                QStringLiteral(" AND PO.CODIGO_PRODUTO IS DISTINCT FROM PD.CODIGO_PRODUTO "
                               "GROUP BY PO.CODIGO_PRODUTO, L.CODIGO_ALMOXARIFADO, PD.CODIGO_PRODUTO "
                               "ORDER BY 1, 3"),
            p);
        if (itens.rows() == 0)
            return QStringLiteral("Não foi encontrado o item para a Reclassificacao informada: ") + AId_Reclassificacao;

        const QString servico = Conexao.RetornaNomeServico(kApi, kRecurso);
        JsonDocumento documento = TConexao::RetornaHeadJson(QStringLiteral("Reclassificacao"),
                                                            TConexao::RetornaOperacao(AOperacao), AId_Reclassificacao);
        JsonDocumento dados;
        dados["codigo_empresa"] = numero(cabecalho, 0, 0);
        dados["data"] = cabecalho.isNull(0, 1) ? JsonDocumento() : JsonDocumento(texto(cabecalho, 0, 1));
        dados["documento"] = (QStringLiteral("ROM") + AId_Reclassificacao.trimmed()).toStdString();
        JsonDocumento lista = JsonDocumento::array();
        for (int i = 0; i < itens.rows(); ++i) {
            JsonDocumento item;
            item["codigo_produto_origem"] = texto(itens, i, 0);
            item["codigo_almoxarifado_origem"] = numero(itens, i, 1);
            item["id_endereco_origem"] = " ";
            item["codigo_produto_destino"] = texto(itens, i, 2);
            item["codigo_almoxarifado_destino"] = numero(itens, i, 1);
            item["id_endereco_destino"] = " ";
            item["quantidade"] = numero(itens, i, 3);
            item["peso"] = numero(itens, i, 4);
            lista.push_back(item);
        }
        dados["itens"] = lista;
        documento["dados"] = dados;

        int status = 0;
        return Conexao.RequestJson(kApi, QStringLiteral("I"), servico, AId_Reclassificacao, documento, status,
                                   AOperacao, AJsonRetorno);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
}

} // namespace korva
