#pragma once

#include "framework/Form.h"

#include <memory>

class QComboBox;
class QPushButton;
class QTableWidget;

namespace korva {

class TF_IntegracaoMonitoramentoViagens;

// "Roteirização Ravex": the route planner's stand-in. It lists a Ravex
// company's open orders, its active vehicles and its imported routes, and
// runs the trip-monitoring screen's route-planning drivers for the row at
// hand: "Envia Pedidos", "Envia Carga", "Processa Retorno", "Cancelar Rotas".
class TF_IntegracaoPedidosRoteirizacao : public Form {
    Q_OBJECT
public:
    explicit TF_IntegracaoPedidosRoteirizacao(QWidget* parent = nullptr);
    ~TF_IntegracaoPedidosRoteirizacao() override;

    QComboBox* cbEmpresa;
    QTableWidget* grdPedidos;
    QTableWidget* grdVeiculos;
    QTableWidget* grdRotas;
    QPushButton* btnEnviaPedidos;
    QPushButton* btnEnviaCarga;
    QPushButton* btnProcessaRetorno;
    QPushButton* btnCancelarRotas;
    // The trip-monitoring screen of the last run, its log shown.
    TF_IntegracaoMonitoramentoViagens* monitoramento() const { return m_tela.get(); }

    void AtualizaDados();

private:
    TF_IntegracaoMonitoramentoViagens& prepara();

    std::unique_ptr<TF_IntegracaoMonitoramentoViagens> m_tela;
};

} // namespace korva
