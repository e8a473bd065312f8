#pragma once

#include "framework/C_DetailGrid2.h"

#include <QString>

namespace korva {

namespace db {
class Query;
}
namespace ui {
class DBEdit;
class SpeedButton;
} // namespace ui

class TF_DistribuicaoMarchant;

// The item dialog of a distribution: it edits the screen's item dataset
// directly and keeps the quantity within what is left of the product.
class TF_DistribuicaoMarchantDetalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_DistribuicaoMarchantDetalhe(TF_DistribuicaoMarchant* tela);
    ~TF_DistribuicaoMarchantDetalhe() override;

    // What is left of one product of the order (this item's quantity still
    // counted as given).
    db::Query *Q_Produto, *Q_valida_distribuicao;
    ui::DBEdit *DBEdit_Produto, *DBText_Descricao, *DBEdit_Quantidade, *DBEdit_Peso, *DBEdit_Valor;
    ui::SpeedButton* b_produto;

    // The product code as it was when the dialog showed.
    QString codigoProduto;

    void FormShow(QObject* Sender) override;
    void DBEdit_ProdutoExit(QObject* Sender);
    void DBEdit_QuantidadeExit(QObject* Sender);
    virtual void b_produtoClick(QObject* Sender);
    QString SqlPesquisaProduto() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void abreProduto(const QString& codigo);
    double disponivel() const;
    void calculaPeso();
    TF_DistribuicaoMarchant* m_tela;
};

using TF_DistribuicaoMarchantDetalhePeso = TF_DistribuicaoMarchantDetalhe;

} // namespace korva
