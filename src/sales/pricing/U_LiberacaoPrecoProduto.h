#pragma once

#include "db/Query.h"
#include "framework/C_Form5.h"
#include "ui/DataSource.h"

class QAction;
class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QMenu;

namespace korva {

namespace db {
class Session;
}
class TNumEdit;
namespace ui {
class DBGrid;
class DBLookupComboBox;
class Edit;
class SpeedButton;
}

// The release sheet: one key (company, representative, customer, table,
// condition, window, chain) and its products; every row posted in the grid
// writes its release at once.
class TF_LiberacaoPrecoProduto : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_LiberacaoPrecoProduto(QWidget* parent = nullptr);
    ~TF_LiberacaoPrecoProduto() override;

    double v_codigo_representante = 0;
    double v_codigo_cliente = 0;
    double v_sequencial_tabela_preco = 0;
    double v_sequencial_condicao_pagamento = 0;
    double v_codigo_empresa = 0;
    double v_variacao_unidade_vendida = 0;

    ui::DBLookupComboBox* dblEmpresa;
    TNumEdit* NumEdit1;
    QLabel* Label2;
    ui::SpeedButton* SpeedButton2;
    TNumEdit* NumEdit2;
    QLabel* Label5;
    ui::SpeedButton* SpeedButton8;
    ui::Edit* NumEdit3;
    QLabel* Label6;
    ui::SpeedButton* SpeedButton3;
    ui::Edit* NumEdit4;
    QLabel* Label9;
    ui::SpeedButton* SpeedButton4;
    QDateEdit* AdrockDateTimeEdit1;
    QDateEdit* AdrockDateTimeEdit2;
    QCheckBox* CheckBox1;
    ui::SpeedButton* b_execute;
    QAction* Execute1;
    QGroupBox* GroupBox1;
    ui::SpeedButton* B_Adiciona;
    ui::SpeedButton* B_Exclui;
    ui::SpeedButton* b_produtos;
    QMenu* PopupMenu1;
    ui::DBGrid* DTVProduto;
    QLabel* Panel1;

    db::Query QEmpresa;
    ui::DataSource DSQEmpresa;
    db::Query Q_Produtos;
    ui::DataSource DSQ_Produtos;
    db::Query Q_Parametros;
    db::Query Q_PermissaoUsuario;
    db::Query Q_Entidade;

    void FormShow(QObject* Sender) override;
    void B_SairClick(QObject* Sender) override;
    void NumEdit1Exit();
    void NumEdit2Exit();
    void NumEdit3Exit();
    void NumEdit4Exit();
    void SpeedButton2Click();
    void SpeedButton8Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    void b_executeClick();
    void AdrockDateTimeEdit2Exit();
    void dblEmpresaClick();
    void CheckBox1Click();
    void B_AdicionaClick();
    void B_ExcluiClick();
    void b_produtosClick();
    void Q_ProdutosBeforeOpen(db::Dataset& d);
    void Q_ProdutosAfterOpen(db::Dataset& d);
    void Q_ProdutosAfterScroll(db::Dataset& d);
    void Q_ProdutosAfterInsert(db::Dataset& d);
    void Q_ProdutosBeforePost(db::Dataset& d);
    void DTVProdutoCODIGO_PRODUTOPropertiesButtonClick();
    void DTVProdutoFocusedItemChanged();
    void CarregaProdutoGrade(const QString& codigo);
    // Tab or Enter let go on "Comissão" of a new row: posted, and the next one begun.
    void FormKeyUp(int Key);

    // The statements of one posted row, in one transaction under a lock of
    // its key (the sheet's own and the benchmark's).
    struct Liberacao {
        double empresa = 0, cliente = 0, representante = 0, tabela = 0, condicao = 0, produto = 0;
        double precoAnterior = 0, precoLiberado = 0, comissao = 0, alteraComissao = 0, vendaLiberada = 0;
        double foraAlcada = 0;
        QVariant quantidade; // null for a chain release
        QDate inicio, fim;
        bool rede = false;
        double id = 0;
    };
    static void Q_Atualiza(const Liberacao& l);
    // The transaction's lock of a key (company, customer, representative,
    // table, condition, product), held until it ends.
    static void TravaChave(db::Session& s, const Liberacao& l);
    // The grid query's text (three parts).
    static QString SqlProdutos();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    double empresaCombo();
    bool parametroQuantidade();
    // The grid edits only while the combo shows the sheet's own company.
    bool editaEmpresa();
    void postaLinha();
    void ajustaBotoes();
    QVariant pesquisa(QWidget* e, const QString& sql, int resultado, int coluna, int operador);
    bool m_validando = false;
};

// The standard products, always listed on the sheet.
class TF_LiberacaoPrecoProdutoPadrao : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_LiberacaoPrecoProdutoPadrao(QWidget* parent = nullptr);
    ~TF_LiberacaoPrecoProdutoPadrao() override;

    ui::DBGrid* DBGrid1;
    ui::SpeedButton* B_Adiciona;
    ui::SpeedButton* B_Exclui;
    db::Query Q_ProdutosPadrao;
    ui::DataSource DSQ_ProdutosPadrao;

    void FormShow(QObject* Sender) override;
    void B_AdicionaClick();
    void B_ExcluiClick();
};

// Products not yet standard, for the searches of both screens.
QString SqlProdutosNaoPadrao();

extern TF_LiberacaoPrecoProduto* F_LiberacaoPrecoProduto;
extern TF_LiberacaoPrecoProdutoPadrao* F_LiberacaoPrecoProdutoPadrao;

} // namespace korva
