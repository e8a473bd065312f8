#pragma once

#include "framework/C_Form.h"

namespace korva {

namespace ui {
class DBGrid;
class DataSource;
class SpeedButton;
} // namespace ui

class TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo;

// "Titulo Adiantamento" of the mapping screen: the supplier's open advance
// and contract titles (the screen's Q_Titulo_Adiantamento); "Adiciona no
// Vencimento" takes the chosen ones into the screen's titles.
class TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3 : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& tela);
    ~TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3() override;

    // The invoice total.
    double rVALOR_TOTAL = 0;

    ui::DataSource* DS_Titulo_Adiantamento;
    ui::DBGrid* DBGrid1;
    ui::SpeedButton* btnAdicionaVencimento;

    void btnAdicionaVencimentoClick(QObject* Sender);
    void DBGrid1TitleClick(int Column);

private:
    double somaValorAbertoSelecionados() const;

    TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& m_tela;
};

} // namespace korva
