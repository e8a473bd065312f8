#pragma once

#include "framework/C_Filter.h"

#include <QString>

class QLabel;

namespace korva {

namespace ui {
class DBEdit;
class Edit;
class SpeedButton;
}

class TF_Nota_Entrada_Novo;

// What an inbound invoice prints with, asked before it is printed: its
// client, rural property and carrier, saved on the invoice; the property and
// the client's kind are left on the list for the print.
class TF_Nota_Entrada_Impressao : public TFilter {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Impressao(TF_Nota_Entrada_Novo* lista, QWidget* parent = nullptr);
    ~TF_Nota_Entrada_Impressao() override;

    QLabel* lbCliente;
    ui::DBEdit* DBEdit1; // CODIGO_CLIENTE
    ui::SpeedButton* b_Cliente;
    QLabel* DBText1;     // RAZAO_SOCIAL_CLIENTE
    QLabel* lbPropriedade;
    ui::Edit* Edit_Propriedade;
    ui::SpeedButton* b_propriedade;
    QLabel* Lb_Propriedade;
    QLabel* lbTransportadora;
    ui::DBEdit* DBEdit2; // SEQUENCIAL_TRANSPORTADORA
    ui::SpeedButton* b_transportadora;
    QLabel* Lb_Transportadora;

    // calculo_faturamento of the configuration, read at show.
    QString vCalculoFaturamento;
    // Left with OK.
    bool ok = false;

    void FormShow(QObject* Sender);
    void b_ClienteClick(QObject* Sender);
    void DBEdit1Exit(QObject* Sender);
    void b_propriedadeClick(QObject* Sender);
    void Edit_PropriedadeExit(QObject* Sender);
    void b_transportadoraClick(QObject* Sender);
    void DBEdit2Exit(QObject* Sender);
    void B_OKClick(QObject* Sender) override;
    void B_CancelaClick(QObject* Sender) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    TF_Nota_Entrada_Novo* m_lista;
    bool m_mostrado = false;
    void mostraPropriedade(bool visivel);
    void mostraCliente(bool visivel);
};

extern TF_Nota_Entrada_Impressao* F_Nota_Entrada_Impressao;

} // namespace korva
