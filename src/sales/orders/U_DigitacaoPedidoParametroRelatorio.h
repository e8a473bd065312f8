#pragma once

#include "db/Query.h"
#include "framework/C_Print_Form5.h"
#include "print/PageReport.h"
#include "print/TRDprint.h"

#include <QString>

#include <memory>

class QCheckBox;
class QLabel;

namespace korva {

namespace ui {
class RadioGroup;
}
class TF_DigitacaoPedido;

// "Impressão de Pedidos": the orders of key 2 in the sale, distribution or
// dot-matrix layout (or model B for a company on it), previewed or printed.
// A print (never a preview) marks the orders printed right before the job
// goes out.
class TF_DigitacaoPedidoParametroRelatorio : public TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_DigitacaoPedidoParametroRelatorio(TF_DigitacaoPedido* lista, QWidget* parent = nullptr);
    ~TF_DigitacaoPedidoParametroRelatorio() override;

    QLabel* Label2;
    ui::RadioGroup* RadioGroup1;
    ui::RadioGroup* RadioGroup2;
    QCheckBox* CheckBox2;

    db::Query Q_Pedidos;
    db::Query Q_ItemPedido;
    print::PageReport Report1;
    print::PageReport Report2;
    print::PageReport RepModeloB;
    TRDprint RDprint1;
    int vQtdePedidos = 0;
    // The client filter of Q_Pedidos ("" none); it stays for later runs.
    QString Filtro;

    void FormShow(QObject* Sender) override;
    void B_VisualizaClick(QObject* Sender) override;
    void B_ImprimeClick(QObject* Sender) override;
    void ImprimePedidoMatricial(int LinhaInicial);
    void RadioGroup1Click();
    void RadioGroup2Click();

    // Q_Pedidos row passes the client filter.
    bool passaFiltro(int row) const;
    // MODELO_IMPRESSAO_PEDIDO of the list's current row is 'B'.
    bool modeloB() const;

private:
    void setupUi();
    void montaRelatorio(print::PageReport& r, int layout);
    void abreItens(int row);
    void marcaImpressos();
    void imprimeMatricial(bool visualiza);
    void imprimeRelatorio(print::PageReport& r, bool visualiza);

    TF_DigitacaoPedido* m_lista;
    bool m_logoCarregado = false;
    int m_ordensColocadas = 0;
    bool m_novaPagina = false;
    bool m_divergencia = false;
    // The group footer's totals, filled when an order's items open.
    struct Totais;
    std::unique_ptr<Totais> m_totais;
};

extern TF_DigitacaoPedidoParametroRelatorio* F_DigitacaoPedidoParametroRelatorio;

} // namespace korva
