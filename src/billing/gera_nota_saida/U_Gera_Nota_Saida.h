#pragma once

#include "framework/C_Form.h"
#include "framework/DetailSave.h"

#include <QDate>
#include <QString>
#include <vector>

class QCloseEvent;
class QDateEdit;
class QLabel;

namespace korva {

namespace db {
class Query;
}
namespace ui {
class CheckBox;
class DataSource;
class DBGrid;
class Edit;
class SpeedButton;
} // namespace ui

class TF_Gera_Nota_Saida_Produto;

// The manual invoices of a load list whose goods are split among customers by
// hand: a header per customer and category, the load list's products added to
// it from the shipped boxes (lots) of the order items, and the next invoice.
// It works on the invoicing screen's current load list; DISTRIBUIR 'C' splits
// the whole load list by product, any other value goes order item by item.
class TF_Gera_Nota_Saida : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Gera_Nota_Saida(QWidget* parent = nullptr);
    ~TF_Gera_Nota_Saida() override;

    double nota_saida = 0;
    double item_saida = 0;
    double item_saida_produto = 0;
    double peso_bruto = 0;
    double peso_liquido = 0;
    int utiliza_nfe = 0;
    int tipo_ambiente = 0;

    db::Query *Q_Pedido, *Q_Item_Pedido, *Q_Item_Saida, *Q_Peso_Romaneio, *Q_Totais, *Q_Parametros, *Q_NumeroNFe,
        *Q_CategoriaPedido, *Q_GrupoIcms, *Q_ExisteComposicao, *Q_ExisteSimilar;
    ui::DataSource *DS_Item_Pedido, *DS_Item_Saida;

    QLabel *lblNumero, *lblRomaneio, *lblCliente, *lblCategoria, *lblTotalPecas, *lblTotalQuilos, *lblPesoDistribuido;
    QDateEdit *dtEmissao, *dtSaida;
    ui::Edit *Edit2, *Edit3;
    ui::SpeedButton *b_cliente, *b_categoria, *b_executa, *SpeedButton1, *SpeedButton2, *SpeedButton3, *b_Detalhe;
    ui::CheckBox* CheckBox1;
    ui::DBGrid *DBGrid1, *DBGrid2;

    // The load list the screen works on, read from the invoicing screen when
    // it shows.
    double romaneio() const { return m_romaneio; }
    bool modoC() const { return m_distribuir == QLatin1String("C"); }

    void AtivaQuery();
    void Atualiza_Totais();
    void Atualiza_Pesos();
    // The customer search's statement (the representatives of the load list
    // in mode 'C', else the current order's).
    QString SqlPesquisaCliente() const;

    void FormShow(QObject* Sender) override;
    virtual void FormClose(QObject* Sender, TCloseAction& Action);
    virtual void b_executaClick(QObject* Sender);
    virtual void b_clienteClick(QObject* Sender);
    virtual void b_categoriaClick(QObject* Sender);
    void Edit2Exit(QObject* Sender);
    void Edit3Exit(QObject* Sender);
    virtual void SpeedButton1Click(QObject* Sender);
    virtual void SpeedButton2Click(QObject* Sender);
    virtual void SpeedButton3Click(QObject* Sender);
    virtual void b_DetalheClick(QObject* Sender);

    void Q_Item_SaidaAfterInsert();
    void Q_Item_SaidaBeforePost();
    void Q_Item_SaidaAfterPost();
    void Q_Item_SaidaAfterDelete();
    // The item dialog's commit step: ties the lots the saved item took.
    void MarcaLotesDistribuidos(bool Excluido);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void leRomaneio();
    void representantesNaChave0();
    void Tributacao();
    // The free lots chosen for the item being saved, in a fixed order and
    // locked (skipping those another save holds); adds their weights.
    void selecionaLotes(const QString& sql, double produtoOuItem, double limite);
    TF_Gera_Nota_Saida_Produto* m_dialogo = nullptr;
    std::vector<double> m_lotes;
    double m_pesoLotes = 0, m_embalagemLotes = 0;
    double m_romaneio = 0, m_empresa = 0, m_empresaTela = 0, m_transportadora = 0;
    QString m_distribuir;
    QDate m_data;
};

extern TF_Gera_Nota_Saida* F_Gera_Nota_Saida;

} // namespace korva
