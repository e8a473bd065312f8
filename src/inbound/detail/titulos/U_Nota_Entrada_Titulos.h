#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;

namespace korva {

namespace db {
class Dataset;
class Query;
} // namespace db
namespace ui {
class DBTableView;
class DataSource;
class SpeedButton;
} // namespace ui

class TF_Nota_Entrada_Detalhe_Novo;
class TF_Titulo_Pagar;

// The group " Títulos a Pagar " of "Fin&anceiro": the invoice's payable
// titles (Q_Titulo_Pagar of the detail), made at once by the carrier's plan
// or typed on the payable-title screens opened pre-filled, changed there,
// deleted, and advances or contract titles unlinked.
class TF_Nota_Entrada_Titulos : public QObject {
    Q_OBJECT
public:
    TF_Nota_Entrada_Titulos(TF_Nota_Entrada_Detalhe_Novo& detalhe, QGroupBox* grupo);
    ~TF_Nota_Entrada_Titulos() override;

    ui::DataSource* DS_Titulo_Pagar;
    ui::DBTableView* view_Titulo_Pagar;
    QLabel* lblTotal; // the footer's sum of VALOR_TITULO
    QWidget* pnBotoes;
    ui::SpeedButton* b_add_vencimento;
    ui::SpeedButton* b_modifica_vencimento;
    ui::SpeedButton* b_exclui_vencimento;
    QMenu* PopupMenu3;
    QAction* Adiciona2;
    QAction* Modifica2;
    QAction* Exclui2;
    db::Query* Q_VerificaTransportadora;

    void b_add_vencimentoClick();
    void b_modifica_vencimentoClick();
    void b_exclui_vencimentoClick();
    // The buttons by the invoice's state (Ativa: it may be typed).
    void ativaDesativaTela(bool Ativa);
    void Q_Titulo_PagarAfterScroll(db::Dataset& d);

private:
    void Q_Titulo_PagarAfterOpen(db::Dataset& d);
    void Q_Titulo_PagarBeforePost(db::Dataset& d);
    // Reopens the carrier plan of the invoice; true when it makes the titles.
    bool planoAutomatico();
    // Creates the plan's titles of amount in one transaction.
    void geraTitulosAutomaticos(double valor, double retido, double credor, const QVariant& cobranca);
    // The new title typed on the payable-title screens, pre-filled.
    void geraTituloPelasTelas(double valor, double retido, double credor, const QVariant& cobranca);
    // The payable-title list opened on one title; null when the user may not see it.
    std::unique_ptr<TF_Titulo_Pagar> abreTituloPagar(double chave);
    QString numeroTitulo();
    bool especiePermitida(const QVariant& especie) const;
    void reabre();
    void atualizaTotal();
    db::Query& Nota() const;
    QVariant nota() const;

    // Stores the new title of the title screens at once, where the
    // installation asks it; true when it did.
    bool gravaTituloNovo(db::Query& t, double chave);
    // The distribution's lock of the buttons, after they were set.
    void travaComResto();

    TF_Nota_Entrada_Detalhe_Novo& m_detalhe;
};

} // namespace korva
