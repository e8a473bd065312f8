/*
 * Answers two yes/no questions about a customer straight from the database and defines the message
 * texts that go with the return order's checks.
 */
#include "shipping/devolucao/RegrasPedidoDevolucao.h"

#include "core/U_KORVA.h"
#include "shipping/devolucao/ConsultaDevolucao.h"

namespace korva::devolucao {

const QString kMesmaData = QStringLiteral("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?");
const QString kBloqueado = QStringLiteral("Não é possível realizar esta operação com um Cliente Bloqueado!");
const QString kNaoRepresentante = QStringLiteral("Esse Cliente não é desse Representante!");
const QString kTabelaRepresentante = QStringLiteral("Essa Tabela de Preço não pertence a este Representante!");
const QString kCondicao = QStringLiteral("Esta Condição de Pagamento não é autorizada para este Cliente!");
const QString kEspecieCliente = QStringLiteral("Essa Espécie de Pagamento não é autorizada para este Cliente!");
const QString kEspecieRepresentante = QStringLiteral("Essa Espécie de Pagamento não é desse Representante!");

// Several history rows can share the latest date, so the highest ID among them decides. A customer
// without history yields an invalid value, which reads as an empty text and so as not blocked.
bool ClienteBloqueado(const QVariant& Cliente)
{
    return db::firstValue(QStringLiteral("SELECT H.TIPO FROM KORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE H WHERE H.CODIGO_CLIENTE = :cliente"
                                " AND H.DATA = (SELECT MAX(X.DATA) FROM KORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE X"
                                " WHERE X.CODIGO_CLIENTE = :cliente) ORDER BY H.ID_HISTORICO_BLOQUEIO DESC LIMIT 1"),
                 {{"cliente", Cliente}})
               .toString() == QLatin1String("B");
}

// A new order may have no number yet: NVL turns null into 0, because a comparison with null would
// reject the row and hide a real match. With order 120 open, row 120 is skipped while 121 on the
// same day counts.
bool PedidoDoClienteNoDia(const QVariant& Cliente, const QVariant& Pedido)
{
    return existe(QStringLiteral("SELECT 1 FROM KORVA_VEN.PEDIDO WHERE CODIGO_CLIENTE = :cliente"
                                 " AND TRUNC(DATA_EMISSAO) = TRUNC(CAST(:data AS timestamp))"
                                 " AND SEQUENCIAL_PEDIDO <> NVL(CAST(:pedido AS numeric), 0)"),
                  {{"cliente", Cliente}, {"data", DataServidor()}, {"pedido", Pedido}});
}

} // namespace korva::devolucao
