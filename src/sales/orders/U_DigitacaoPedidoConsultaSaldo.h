#pragma once

#include "db/Query.h"
#include "framework/C_Form5.h"
#include "print/PageReport.h"

#include <QString>

namespace korva {

namespace ui {
class DataSource;
class DBGrid;
class SpeedButton;
} // namespace ui
class TF_DigitacaoPedido;

// "Consulta Saldo Estoque": for the list's company and date, what was
// allocated to the searched region or sales team, what was sold and what is
// left for sale, product by product; "&Imprime" previews it.
class TF_DigitacaoPedidoConsultaSaldo : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_DigitacaoPedidoConsultaSaldo(TF_DigitacaoPedido* lista);
    ~TF_DigitacaoPedidoConsultaSaldo() override;

    db::Query Q_ConsultaEstoqueR;
    db::Query Q_ConsultaEstoqueE;
    ui::DBGrid* DBGrid1;
    ui::SpeedButton* SpeedButton1;
    print::PageReport RB_RelatorioR;
    print::PageReport RB_RelatorioE;

    void FormShow(QObject* Sender) override;
    void SpeedButton1Click();
    QString modo() const { return vFiltro_digitacao_pedido; }

private:
    void montaRelatorio(print::PageReport& r, db::Query& q, bool regiao);

    TF_DigitacaoPedido* m_lista;
    ui::DataSource* m_fonte;
    QString vFiltro_digitacao_pedido;
    bool m_logoCarregado = false;
};

} // namespace korva
