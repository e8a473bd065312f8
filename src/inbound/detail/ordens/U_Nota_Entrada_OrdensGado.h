#pragma once

#include <QObject>

class QAction;
class QGroupBox;
class QMenu;

namespace korva {

namespace db {
class Query;
}
namespace ui {
class DBTableView;
class DataSource;
class SpeedButton;
} // namespace ui

class TF_Nota_Entrada_Detalhe_Novo;

// The header's "Ordem Compra Animais" and "Ordem Abastecimento" groups: the
// cattle purchase orders an invoice settles and the CT-e trips' fuel orders
// it pays, each link written at once.
class TF_Nota_Entrada_OrdensGado : public QObject {
    Q_OBJECT
public:
    TF_Nota_Entrada_OrdensGado(TF_Nota_Entrada_Detalhe_Novo& detalhe, QGroupBox* gado, QGroupBox* abastecimento);
    ~TF_Nota_Entrada_OrdensGado() override;

    ui::DataSource* dsOrdCompAnimais;
    ui::DBTableView* view_OrdCompAnimais;
    ui::SpeedButton* btnAdicionaOc;
    ui::SpeedButton* btnExcluiOc;
    db::Query* Q_OrdemAbastecimento;
    ui::DataSource* DS_OrdemAbastecimento;
    ui::DBTableView* view_OrdemAbastecimento;
    ui::SpeedButton* btnAdicionaOrdemAbastecimento;
    ui::SpeedButton* btnExcluiOrdemAbastecimento;

    void abre();
    void ativaDesativaTela(bool Ativa);
    void btnAdicionaOcClick();
    void btnExcluiOcClick();
    void btnAdicionaOrdemAbastecimentoClick();
    void btnExcluiOrdemAbastecimentoClick();

private:
    void gravaCabecalho();
    db::Query& Nota() const;

    TF_Nota_Entrada_Detalhe_Novo& m_detalhe;
};

} // namespace korva
