/*
 * Supplies the transfer object through a replaceable factory; the default one refuses a transfer
 * with an exception and answers true to an undo.
 */
#include "edoc/actions/U_ExportacaoProdutosExpedidos.h"

#include "framework/NotAvailable.h"

namespace korva {

namespace {

class ExportacaoVersao : public TF_ExportacaoProdutosExpedidos {
public:
    void SetarPedidoOrigemDestino(double, double) override
    {
        throw NotAvailableYet(QStringLiteral("Transferir Expedição"));
    }
    // No transfer was ever made by this version.
    bool DesfazerTransferenciaPedidoOrigemDestino(double, double) override { return true; }
};

} // namespace

std::unique_ptr<TF_ExportacaoProdutosExpedidos> ExportacaoProdutosExpedidosVersao(QWidget*)
{
    return std::make_unique<ExportacaoVersao>();
}

FabricaExportacaoProdutosExpedidos& fabricaExportacaoProdutosExpedidos()
{
    // Returned by reference, so assigning to it changes the factory for later callers throughout
    // the process.
    static FabricaExportacaoProdutosExpedidos fabrica = ExportacaoProdutosExpedidosVersao;
    return fabrica;
}

} // namespace korva
