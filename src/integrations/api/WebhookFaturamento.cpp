/*
 * Posts a load list's reclassification document during invoicing and turns any answer but "OK"
 * into an exception for the caller. It also derives the wait for the numbering lock from the
 * webhook's time-out and stores it as a session setting.
 */
#include "integrations/api/WebhookFaturamento.h"

#include "core/Excecao.h"
#include "core/U_KORVA.h"
#include "db/Params.h"
#include "db/Session.h"
#include "integrations/api/Reclassificacao.h"
#include "integrations/api/Webhooks_API_Conn.h"

namespace korva {

namespace {

// Some order of the load list has an item drawn from a product account whose
// product's material has a fiscal item type, with lots of an existing product.
bool possuiContaProduto(const QString& romaneio)
{
    db::Params p;
    // The id is bound as a number; a text that is no number becomes 0.
    p.add(QStringLiteral("ROMANEIO")).setAsFloat(romaneio.toDouble());
    const db::Result r = db::Session::defaultSession()->exec(QStringLiteral(R"sql(SELECT /*PRG# 4405*/ 1
  FROM KORVA_VEN.PEDIDO P
  JOIN KORVA_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO
  JOIN KORVA_VEN.CONTA_CORRENTE_PRODUTO CC ON CC.SEQ_CONTA_CORRENTE = IP.SEQ_CONTA_CORRENTE_ENTRADA
  JOIN KORVA_VEN.PRODUTO PD ON PD.SEQUENCIAL_PRODUTO = CC.SEQUENCIAL_PRODUTO
  JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = PD.CODIGO_MATERIAL
  JOIN KORVA_FIS.TIPO_ITEM_EFD T ON T.ID_TIPO_ITEM_EFD = M.ID_TIPO_ITEM_EFD
 WHERE P.SEQUENCIAL_ROMANEIO = :ROMANEIO
   AND EXISTS (SELECT 1 FROM KORVA_VEN.ITEM_PEDIDO_LOTE L
                 JOIN KORVA_VEN.PRODUTO PL ON PL.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO
                WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO)
 LIMIT 1)sql"),
                                                             p);
    return r.rows() > 0;
}

} // namespace

void EnviaWebhookFaturamento(const QString& romaneio, const QString& operacao)
{
    // The query runs first, so the resource's setting is looked up only for a list that has such
    // items. When either test fails the step ends quietly, without an exception.
    if (!possuiContaProduto(romaneio) ||
        !RecursoIntegracaoAtivo(QStringLiteral("DrovelinWebhooks"), QStringLiteral("Reclassificacao")))
        return;
    QString texto;
    try {
        TReclassificacao Reclassificacao;
        // The closing "N" asks for a verdict instead of the raw reply, so success is exactly "OK"
        // and the comparison below holds.
        texto = Reclassificacao.Post_Reclassificacao(romaneio, operacao, QStringLiteral("FAT"), QStringLiteral("N"));
    } catch (const std::exception& e) {
        // A failure while the object is built is caught here too, so it leaves with the same
        // prefix as a refused document.
        texto = QString::fromUtf8(e.what());
    }
    if (texto != QLatin1String("OK"))
        throw Exception(QStringLiteral("Erro ao comunicar com o WebHooks \r") + texto);
}

int EsperaNumeracaoMs()
{
    // The rest of the run between the numbering and its commit.
    constexpr int kMargemMs = 10000;
    // With the default time-out of 30000 ms the wait is 40000 ms.
    return TConexao::TempoLimiteMs() + kMargemMs;
}

void AjustaEsperaNumeracao(db::Session& sessao)
{
    sessao.setSetting(QStringLiteral("korva.espera_numeracao"), QString::number(EsperaNumeracaoMs()));
}

} // namespace korva
