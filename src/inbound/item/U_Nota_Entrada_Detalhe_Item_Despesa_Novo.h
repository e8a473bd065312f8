#pragma once

#include "framework/C_EntryGrid2.h"

#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;

namespace korva {

namespace ui {
class DataSource;
class DBBandedTableView;
class SpeedButton;
} // namespace ui

class TF_Nota_Entrada_Detalhe_Item_Novo;

// "Distribuição Financiera de Despesa": the trip expenses of the invoice's
// supplier that no inbound item uses yet; the ones selected become cost
// lines of the item.
class TF_Nota_Entrada_Detalhe_Item_Despesa_Novo : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Detalhe_Item_Despesa_Novo(TF_Nota_Entrada_Detalhe_Item_Novo& item);
    ~TF_Nota_Entrada_Detalhe_Item_Despesa_Novo() override;

    db::Query* Q_ViagemDespesa;
    ui::DataSource* ds_ViagemDespesa;
    ui::DBBandedTableView* grdClientes;
    QComboBox* ComboCampo;
    QComboBox* ComboBox2;
    QLineEdit* edPesquisa;
    QLabel* lblTotal;
    ui::SpeedButton* btnMarcarTodosImportar;
    ui::SpeedButton* btnDesmarcarTodosImportar;
    ui::SpeedButton* btnInverterTodosImportar;
    ui::SpeedButton* btnGravar;
    ui::SpeedButton* btnLocalizar;

    void FormShow(QObject* Sender) override;
    void btnLocalizarClick();
    void edPesquisaExit();
    // Valor already normalised; the value bound, never pasted.
    QString Predicado(const QString& campo, const QString& operador, QList<QPair<QString, QVariant>>& parametros,
                      const QString& valor) const;
    // The text of a text field upper-cased, of a number field as the number's
    // text; empty when a number field's text is not a number.
    QString NormalizaValorPesquisa(const QString& Campo, const QString& Texto) const;
    void btnMarcarTodosImportarClick();
    void btnDesmarcarTodosImportarClick();
    void btnInverterTodosImportarClick();
    void btnGravarClick();

private:
    void marca(int como);
    void totaliza();
    QString campoDaColuna(const QString& titulo) const;
    bool campoTexto(const QString& campo) const;

    TF_Nota_Entrada_Detalhe_Item_Novo& m_item;
};
extern TF_Nota_Entrada_Detalhe_Item_Despesa_Novo* F_Nota_Entrada_Detalhe_Item_Despesa_Novo;

} // namespace korva
