#pragma once

#include "finance/titulo_receber/instrucao/U_Instrucao_Titulo.h"
#include "framework/C_Form.h"

#include <memory>

class QCheckBox;
class QLabel;

namespace korva {

namespace db {
class MemTable;
class Query;
}
namespace ui {
class DBGrid;
class DBLookupComboBox;
class DataSource;
class RadioGroup;
class SpeedButton;
}

class TNumEdit;
class TF_Titulo_Receber_Novo;

// The returns screen: the invoice returned, the kind and extent of the
// return, the returned items with their quantities, boxes and discounts, the
// supplier and value of a payable title; it fills the return context and
// walks the goods-return wizard.
class TF_DevolucaoMercadoria : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_DevolucaoMercadoria(QWidget* parent = nullptr);
    ~TF_DevolucaoMercadoria() override;

    TContextoDevolucao Contexto;

    db::Query* Q_Empresa;
    db::Query* Q_NotaSaida;
    db::Query* Q_ItemNota;
    db::Query* Q_Parametros;
    db::Query* Q_Representante;
    db::MemTable* Q_WorkItemPedido;
    ui::DataSource* DS_Empresa;
    ui::DataSource* DS_ItemNota;
    ui::DataSource* DS_WorkItemPedido;

    ui::DBLookupComboBox* DBLookupComboBox1;
    TNumEdit* Edit_Nota;
    ui::SpeedButton* b_nota;
    QLabel* Lb_Nota;
    ui::RadioGroup* AdrockRadioGroup1;
    ui::RadioGroup* AdrockRadioGroup2;
    QCheckBox* CheckBox1;
    ui::DBGrid* DBGrid1;
    ui::DBGrid* DBGrid2;
    ui::SpeedButton* b_adiciona;
    ui::SpeedButton* b_remove;
    TNumEdit* Edit_Fornecedor;
    QLabel* Lb_Fornecedor;
    TNumEdit* Edit_ValorDevolucao;
    ui::SpeedButton* b_assistente;
    QLabel* Lb_Situacao;

    void FormShow(QObject* Sender) override;
    void Edit_NotaExit(QObject* Sender);
    void b_notaClick(QObject* Sender);
    void b_adicionaClick(QObject* Sender);
    void b_removeClick(QObject* Sender);
    void Edit_FornecedorExit(QObject* Sender);
    void b_assistenteClick(QObject* Sender);

    // The invoice (its key) chosen: order, customer, load list and items.
    void CarregaNota(double SequencialNotaSaida);
    // The context the wizard reads, from the screen's state.
    void PreencheContexto();

private:
    void montaTela();
    void totais();

    std::unique_ptr<TF_Titulo_Receber_Novo> m_titulos;
};
extern TF_DevolucaoMercadoria* F_DevolucaoMercadoria;

} // namespace korva
