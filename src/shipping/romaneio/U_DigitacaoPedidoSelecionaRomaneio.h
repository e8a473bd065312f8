#pragma once

#include "framework/C_Form5.h"

#include <QString>

class QCloseEvent;

namespace korva {

class TNumEdit;
class TF_AdicionaPedidoRomaneio;
namespace ui {
class SpeedButton;
}

// Chooses an open (unsealed, at most 90 days old) load list of the builder's
// scope; "&Ok" writes it into the builder, "&Cancel" and the close box cancel.
class TF_DigitacaoPedidoSelecionaRomaneio : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_DigitacaoPedidoSelecionaRomaneio(QWidget* parent = nullptr);
    ~TF_DigitacaoPedidoSelecionaRomaneio() override;

    QString vFiltroDigitacaoPedido;
    bool cancela = false;

    TNumEdit* NumEdit1;
    ui::SpeedButton* SpeedButton1;
    ui::SpeedButton* SpeedButton3;

    void SpeedButton1Click();
    void B_SairClick(QObject* Sender) override;
    void SpeedButton3Click();

    // The candidates of the scope mode ("R" regions, else teams).
    static QString Candidatos(const QString& modo);

    // Esc writes no number: it cancels.
    void reject() override;

protected:
    // The close box likewise.
    void closeEvent(QCloseEvent* event) override;

private:
    // The builder the order list opened (by the company's loading-order parameter).
    static TF_AdicionaPedidoRomaneio* construtor();
    bool m_confirmado = false;
};

} // namespace korva
