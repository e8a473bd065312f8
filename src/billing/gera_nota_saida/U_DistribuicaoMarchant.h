#pragma once

#include "framework/C_Form.h"
#include "framework/DetailSave.h"

#include <QString>

class QCloseEvent;
class QLabel;
class QLineEdit;

namespace korva {

namespace db {
class Query;
}
namespace ui {
class DataSource;
class DBGrid;
class Edit;
class RadioGroup;
class SpeedButton;
} // namespace ui

class TF_DistribuicaoMarchantDetalhe;

// The split of a marchant's order among its end customers: a distribution per
// customer (with its payment condition) and the products given to it. The
// invoicing run later makes one invoice of each distribution. The screen
// works on the first order of the invoicing screen's current load list; every
// header and item save commits at once.
//
// TF_DistribuicaoMarchantPeso is the same screen by weight: porPeso() tells
// the two apart wherever they differ.
class TF_DistribuicaoMarchant : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_DistribuicaoMarchant(QWidget* parent = nullptr);
    ~TF_DistribuicaoMarchant() override;

    // The quantity of the item being changed (0 when adding): the item dialog
    // gives it back to what is available.
    double quantidade = 0;
    double sequencial_condicao = 0;
    double sequencial_distribuicao = 0;

    db::Query *Q_Pedido, *Q_Produto, *Q_Distribuicao, *Q_ItemDistribuicao;
    ui::DataSource *DS_Produto, *DS_Distribuicao, *DS_ItemDistribuicao;

    QLabel *lblPedido, *lblAgente, *lblCondicaoPedido, *lblCliente, *lblCondicao, *lblDistribuicao, *lblEspecie;
    QLabel *rotuloDistribuicao, *rotuloEspecie;
    ui::Edit *Edit_Cliente, *Edit_Condicao, *Edit_Distribuicao, *Edit_Especie;
    ui::SpeedButton *b_cliente, *b_Condicao, *b_distribuicao, *b_especie, *b_executa;
    ui::SpeedButton *b_adiciona, *b_modifica, *b_exclui, *b_desfaz;
    ui::DBGrid *grdProduto, *grdItens;
    // "Distribuição por peso:" (weight screen only).
    ui::RadioGroup* rgPeso = nullptr;

    bool porPeso() const { return m_peso; }
    // The order distributed (the first of the load list), 0 without one.
    double pedido() const;
    // The customer code typed, 0 when none (or no number).
    double cliente() const;
    double numeroDistribuicao() const;
    TF_DistribuicaoMarchantDetalhe* detalhe() const { return m_detalhe; }

    void FormShow(QObject* Sender) override;
    virtual void FormClose(QObject* Sender, TCloseAction& Action);
    void B_SairClick(QObject* Sender) override;

    void Edit_ClienteExit(QObject* Sender);
    void Edit_CondicaoExit(QObject* Sender);
    void Edit_DistribuicaoExit(QObject* Sender);
    void Edit_EspecieExit(QObject* Sender);
    virtual void b_clienteClick(QObject* Sender);
    virtual void b_CondicaoClick(QObject* Sender);
    virtual void b_distribuicaoClick(QObject* Sender);
    virtual void b_especieClick(QObject* Sender);
    virtual void b_executaClick(QObject* Sender);
    virtual void b_adicionaClick(QObject* Sender);
    virtual void b_modificaClick(QObject* Sender);
    virtual void b_excluiClick(QObject* Sender);
    virtual void b_desfazClick(QObject* Sender);

    bool LocalizaDistribuicao();
    void Grava();
    void ValidaItensDistribuicao(bool Sair);

    // What is left of each product of the order (umProduto: of
    // :CODIGO_PRODUTO, even when nothing is; semItem: leaving out the item
    // :ID_DISTRIBUICAO_MARCHANT_ITEM).
    static QString SqlProdutos(bool porPeso, bool umProduto, bool semItem = false);

    // The statements of the searches (numbers only are put in them).
    QString SqlPesquisaCliente() const;
    QString SqlPesquisaCondicao() const;
    QString SqlPesquisaDistribuicao() const;

    // The item dataset's handlers.
    void Q_ItemDistribuicaoAfterInsert();
    void Q_ItemDistribuicaoBeforePost();
    void Q_DistribuicaoBeforePost();

protected:
    TF_DistribuicaoMarchant(QWidget* parent, bool porPeso);
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void monta();
    void reabreProdutos();
    void reabreCabecalho(double numero);
    void reabreItens(double numero);
    void PreencheDistribuicao();
    void mostraNumero(bool visivel);
    void abreDetalhe(bool novo);
    // The global search on sql: a value picked goes into edit and its exit
    // handler runs.
    void pesquisa(const QString& sql, QLineEdit* edit, void (TF_DistribuicaoMarchant::*saida)(QObject*));
    TF_DistribuicaoMarchantDetalhe* m_detalhe = nullptr;
    bool m_peso = false;
    bool m_saindo = false;
};

// The distribution by weight: each item also carries the weight given to the
// customer, computed from the basis chosen once some weight was distributed.
class TF_DistribuicaoMarchantPeso : public TF_DistribuicaoMarchant {
    Q_OBJECT
public:
    explicit TF_DistribuicaoMarchantPeso(QWidget* parent = nullptr);
};

extern TF_DistribuicaoMarchant* F_DistribuicaoMarchant;
extern TF_DistribuicaoMarchantPeso* F_DistribuicaoMarchantPeso;

} // namespace korva
