#pragma once

#include "framework/C_DetailGrid2.h"

class QTabWidget;

namespace korva {

class TF_Banco;
namespace db {
class Query;
}
namespace ui {
class DBCheckBox;
class DBEdit;
class DBGrid;
class DataSource;
class SpeedButton;
}

// The edit form of one bank of the register: identification, electronic
// payment, the cheque drawing, bar-code types, statement histories and
// financial products. It edits the browse query's current row.
class TF_Banco_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Banco_Detalhe(TF_Banco* lista);
    ~TF_Banco_Detalhe() override;

    ui::DBEdit* DBEdit1; // CODIGO_BANCO
    ui::DBEdit* DBEdit2; // NOME
    ui::DBCheckBox* ckbBancoCorrespondente;
    ui::DBEdit* edtCodigoISPB;
    QTabWidget* PageControl1;
    db::Query* Q_TipoCodBar;
    ui::DataSource* DS_TipoCodBar;
    ui::DBGrid* GridTipoCodBar;
    ui::SpeedButton* btnCopiaTipo;
    db::Query* Q_HistConcBanco;
    ui::DataSource* DS_HistConcBanco;
    db::Query* Q_ProdutoFinanceiro;
    ui::DataSource* DS_ProdutoFinanceiro;

    void FormShow(QObject* Sender) override;
    void DBEdit1Exit();
    bool BancoPossuiHomologacao(double CodigoBanco);
    void HabilitaIdentificacaoBanco(bool Habilitar);
    // A bank row being inserted or edited is stored, then put back into edit.
    void GravaBancoEmEdicao();
    void TipoCodBarComando(int Comando); // 0 Adiciona, 1 Modifica, 2 Exclui
    void CopiaTipoCodBar();
    void ExtratoComando(int Comando);
    void AdicionaProduto();
    void ExcluiProduto();
    void AbreCheque(int Posicao);
    // Another type of the bank is its default one.
    static bool ExisteOutroTipoCodBarPadrao(double CodigoBanco, double IdTipoCodBar);

private:
    void abreDetalhes();
    void Q_TipoCodBarBeforePost();
    TF_Banco* m_lista;
};
extern TF_Banco_Detalhe* F_Banco_Detalhe;

} // namespace korva
