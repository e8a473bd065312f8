#pragma once

#include "framework/C_DetailGrid2.h"

class QLabel;
class QTabWidget;

namespace korva {

namespace db {
class Query;
}
namespace ui {
class DBEdit;
class DBGrid;
class DBMemo;
class DBRadioGroup;
class DataSource;
class SpeedButton;
}
class TF_Titulo_Pagar;

// The payable title detail over the list's record (F_Titulo_Pagar's
// DS_TituloPagar): the header, the "Documento" tab with the amounts and the
// net amount of today, and the payment history.
class TF_Titulo_Pagar_Detalhe : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Detalhe(TF_Titulo_Pagar* lista);
    ~TF_Titulo_Pagar_Detalhe() override;

    // True for a new title, an alteration and a deletion; False for consultation.
    bool AtivaOuDesativa = false;
    bool v_nota_entrada_fechado = false;

    QWidget* Panel1;
    QTabWidget* PageControl1;
    QWidget* TabSheet1;
    QWidget* TabSheet3;
    ui::DBRadioGroup* RG_Origem;
    ui::DBMemo* edmObservacao;
    QLabel* lblValorLiquido;
    ui::SpeedButton* b_parcela;
    db::Query* Q_Baixa;
    ui::DataSource* DSQ_Baixa;
    ui::DBGrid* DBGrid1;

    void FormShow(QObject* Sender) override;
    void B_GravaClick(QObject* Sender) override;
    void FormClose(QObject* Sender, TCloseAction& Action) override;
    // Which fields the title's state and context leave editable.
    void AtivaDesativaControle();
    // The origin items offered (the record's after-post and after-edit step).
    void EscolhasOrigem();
    void desabilita_origem_avulso();
    void desligaDataEmissao();
    void travaEmpresa();
    void focaCampo(const char* Nome);
    // Whether the "Adiantamento" origin may be chosen; no screen sets it.
    bool AdiantamentoFornecedorDetalhe = false;
    bool nao_gravou = false;
    // The net amount of today from the title's fields.
    double CalculaValorAtualizado() const;

private:
    void FornecedorExit();
    void EspecieExit();
    QVariant estiloBaixa(int row, int column, int role) const;
    TF_Titulo_Pagar* m_lista;
};
extern TF_Titulo_Pagar_Detalhe* F_Titulo_Pagar_Detalhe;

} // namespace korva
