#include "inbound/detail/itens/ItemNotaEntrada.h"

#include "framework/NotAvailable.h"

namespace korva {

namespace {

// A function-local static is built on first use, so a registration made during static
// initialisation finds it ready.
FabricaItemNotaEntrada& fabrica()
{
    static FabricaItemNotaEntrada f;
    return f;
}

// Until the item screen is built: its buttons say so and its checks pass.
class ItemNotaEntradaProvisorio : public ItemNotaEntrada {
public:
    void abre(TF_DetailGrid2&, db::Query&, bool novo) override
    {
        // Leaves by exception, so the caller's reload after abre does not run.
        throw NotAvailableYet(novo ? QStringLiteral("Adiciona") : QStringLiteral("Modifica"));
    }
    bool ClickAdiciona() const override { return false; }
    int controle_patrimonial() const override { return 0; }
    QString vOperacaoControlePatrimonial() const override { return {}; }
    QString tipoIntermediador() const override { return {}; }
    bool ValidaCFOPEntrada() override { return true; }
    bool validaCodigosFiscais() override { return true; }
    bool validaSomaParcelaCIAPBem() override { return true; }
    void GerarBem() override {}
    void atualizaDadosBemPatrimonio() override {}
    void Valor_Unitario() override {}
    void verifica_situacao() override {}
    void excluirCiapItem(double) override {}
    void configurarCampoDesconto(const QString&) override {}
    void foca(const QString&, const QString&) override {}
    double BuscaAliquotaPisCofins(int) override { return 0; }
};

} // namespace

void registraFabricaItemNotaEntrada(FabricaItemNotaEntrada f)
{
    fabrica() = std::move(f);
}

std::unique_ptr<ItemNotaEntrada> criaItemNotaEntrada(QWidget* pai)
{
    // An empty std::function tests false; calling it would throw std::bad_function_call.
    if (fabrica())
        return fabrica()(pai);
    return std::make_unique<ItemNotaEntradaProvisorio>();
}

} // namespace korva
