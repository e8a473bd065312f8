#pragma once

#include "framework/C_DetailGrid2.h"

#include <QString>

class QLabel;

namespace korva {

namespace db {
class Query;
}
namespace ui {
class DBEdit;
class DataSource;
class SpeedButton;
} // namespace ui

class TF_Nota_Entrada_Detalhe_Novo;
class TF_Nota_Entrada_Custo;

// "Detalhes Distribuição Financeira": one line of the invoice's financial
// distribution (the detail's Q_DistribuicaoCusto): value, commitment (the
// account number in the unified chart), cost object and, in the separate
// chart, the ledger account, with what is left to distribute.
class TF_Nota_Entrada_Detalhe_Custo_Novo : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Nota_Entrada_Detalhe_Custo_Novo(TF_Nota_Entrada_Detalhe_Novo& detalhe, TF_Nota_Entrada_Custo& custo);
    ~TF_Nota_Entrada_Detalhe_Custo_Novo() override;

    ui::DBEdit* DBEdit4; // VALOR
    QLabel* Label2;      // "Empenho" / "Conta Contábil"
    ui::DBEdit* DBEdit2; // CODIGO_EMPENHO
    ui::SpeedButton* b_empenho;
    ui::DBEdit* DBText2;
    ui::DBEdit* DBEdit1; // CODIGO_OBJETO_CUSTO
    ui::SpeedButton* b_ObjetoCusto;
    ui::DBEdit* DBText1;
    QWidget* Panel1;
    ui::DBEdit* DBEdit3; // CONTA
    ui::SpeedButton* b_ContaContabil;
    ui::DBEdit* DBText3;
    QWidget* Panel2;
    ui::DBEdit* DBText4; // A_DISTRIBUIR
    ui::DBEdit* DBText5; // VALOR_DISTRIBUIDO
    QWidget* GroupBox1;
    db::Query* Q_ContaContabil;

    int plano_contas_unificado = 0;
    bool vchecaFormShow = false;
    double new_conta = 0, old_conta = 0;

    void FormShow(QObject* Sender) override;
    void verifica_conta_contabil(double codigo_empenho);
    void DBEdit2Enter(QObject* Sender);
    void b_empenhoClick();
    void DBEdit2Exit(QObject* Sender);
    void b_ObjetoCustoClick();
    void DBEdit1Exit(QObject* Sender);
    void b_ContaContabilClick();
    void DBEdit3Exit(QObject* Sender);

    // The usable commitment (or, unified, the account number) of the user.
    QString sqlEmpenhos(const QString& condicao) const;
    // The user's active cost objects, restricted by the chart in use.
    QString sqlObjetos(const QString& condicao) const;
    // The active leaf accounts of the invoice's company.
    QString sqlContas(const QString& condicao) const;

private:
    // The line's account from the commitment (and its cost object).
    void consultaConta();
    bool mudouEmpenho() const;
    bool alterando() const;
    bool bloqueada() const;
    void travaObjeto(bool trava);
    QString empresaTexto() const;
    db::Query& Linha() const;
    db::Query& Nota() const;

    TF_Nota_Entrada_Detalhe_Novo& m_detalhe;
    TF_Nota_Entrada_Custo& m_custo;
};
extern TF_Nota_Entrada_Detalhe_Custo_Novo* F_Nota_Entrada_Detalhe_Custo_Novo;

} // namespace korva
