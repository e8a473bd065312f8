#pragma once

#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace korva {

namespace db {
class Query;
}
class TF_DetailGrid2;

// What the detail screen asks of the item screen: its validators, its asset
// and unit-cost routines and the places it focuses. The item screen registers
// its factory; the detail never includes it. Until it exists a stand-in
// passes every check, keeps the posted unit cost and focuses nothing.
class ItemNotaEntrada {
public:
    virtual ~ItemNotaEntrada() = default;

    // "Adiciona" (novo) or "Modifica" on the row of itens: the modal screen.
    virtual void abre(TF_DetailGrid2& detalhe, db::Query& itens, bool novo) = 0;
    // True while the screen adds an item.
    virtual bool ClickAdiciona() const = 0;
    virtual int controle_patrimonial() const = 0;
    virtual QString vOperacaoControlePatrimonial() const = 0;
    // The intermediary type chosen on the import tab (empty: none).
    virtual QString tipoIntermediador() const = 0;

    // The item validators (a false has shown its own message).
    virtual bool ValidaCFOPEntrada() = 0;
    virtual bool validaCodigosFiscais() = 0;
    virtual bool validaSomaParcelaCIAPBem() = 0;
    virtual void GerarBem() = 0;
    virtual void atualizaDadosBemPatrimonio() = 0;
    virtual void Valor_Unitario() = 0;
    virtual void verifica_situacao() = 0;
    virtual void excluirCiapItem(double sequencialItemEntrada) = 0;
    virtual void configurarCampoDesconto(const QString& recalcula) = 0;
    // Shows the tab (and sub-tab) and focuses the control named.
    virtual void foca(const QString& aba, const QString& controle) = 0;
    // The credit rate of the current item for PIS (3) or COFINS (4), a fraction.
    virtual double BuscaAliquotaPisCofins(int Imposto) = 0;
};

using FabricaItemNotaEntrada = std::function<std::unique_ptr<ItemNotaEntrada>(QWidget* pai)>;
void registraFabricaItemNotaEntrada(FabricaItemNotaEntrada fabrica);
// The registered screen, else the stand-in.
std::unique_ptr<ItemNotaEntrada> criaItemNotaEntrada(QWidget* pai);

} // namespace korva
