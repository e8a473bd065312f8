#pragma once

#include "framework/C_DetailGrid2.h"

#include <QString>
#include <QVariantMap>

class QGroupBox;
class QLabel;

namespace korva {

namespace db {
class Query;
class Result;
} // namespace db
namespace ui {
class DBEdit;
class SpeedButton;
} // namespace ui

class TF_Nota_Entrada_Detalhe_Novo;
class TF_Nota_Entrada_Detalhe_Item_Novo;

// "Detalhes da Distribuição Financeira": one line of an inbound item's
// financial distribution (the item screen's Q_Objeto_Custo_Empenho): its
// value, its commitment or ledger account, cost object and asset, and by the
// category and the material the fuel data or a service order.
class TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo(TF_Nota_Entrada_Detalhe_Item_Novo& item,
                                                           TF_Nota_Entrada_Detalhe_Novo& detalhe);
    ~TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo() override;

    QWidget* PNtopo;
    ui::DBEdit* DBText3; // VALOR_DISTRIBUIDO
    ui::DBEdit* DBText4; // A_DISTRIBUIR
    ui::DBEdit* DBEdit3; // VALOR
    QGroupBox* GroupBox1; // "Destino"
    ui::DBEdit* DBEdit2; // CODIGO_EMPENHO
    ui::SpeedButton* b_empenho;
    ui::DBEdit* DBText2;
    QLabel* lblBem;
    ui::DBEdit* DBEdit4; // CODIGO_BEM
    ui::SpeedButton* b_equipamento;
    ui::DBEdit* DBText5;
    QLabel* lblObjetoCusto;
    ui::DBEdit* DBEdit1; // CODIGO_OBJETO_CUSTO
    ui::SpeedButton* b_objeto_custo;
    ui::DBEdit* DBText1;
    QGroupBox* gpbFrotas; // "Frotas"
    ui::DBEdit* edtQuantidadeComb;
    ui::DBEdit* edtKMAtual;
    QGroupBox* grpManutencaoIndustrial; // "Manutenção Industrial"
    ui::DBEdit* DBEditQTOS;
    ui::DBEdit* DBEditNROS;
    ui::SpeedButton* b_pesquisaOrdemServicoFrotas;
    ui::DBEdit* DBTextDescOS;
    QGroupBox* gpOrdemServicoFrotas; // "Ordem de Serviço Frotas"
    ui::DBEdit* DBEdit5;
    ui::DBEdit* DBEdit6;
    ui::SpeedButton* b_OrdemServicoFrotas;
    ui::DBEdit* DBText6;
    db::Query* Q_INFORMAR_EQUIPAMENTO;
    db::Query* Q_ObjCusto;
    db::Query* Q_ContaContabil;

    int plano_contas_unificado = 0;

    void FormShow(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    void Atualiza_Valores();
    void DBEdit3Exit(QObject* Sender);
    void b_objeto_custoClick();
    void DBEdit1Exit(QObject* Sender);
    void b_equipamentoClick();
    void DBEdit4Exit(QObject* Sender);
    void b_pesquisaOrdemServicoFrotasClick();
    void DBEditNROSExit(QObject* Sender);
    void b_OrdemServicoFrotasClick();
    void DBEdit6Exit(QObject* Sender);
    void b_empenhoClick();
    void DBEdit2Exit(QObject* Sender);
    void verifica_conta_contabil(double codigo_empenho);
    double CalculaTotais(double Valor, double& distribuido);
    // The checks of a line being posted, after its balance: asset, account,
    // fuel and service orders.
    void ConfereLinha();

private:
    // 'A' direct application, 'B' unified chart, 'C' commitments.
    QChar modo() const;
    // The commitments of the mode, matched by description (busca) or code.
    QString sqlEmpenhos(QChar m, bool busca, bool tipoGrupo) const;
    QString sqlObjetos(bool busca) const;
    // The accounts the invoice's related documents allow (x: the account column).
    QString restricao(const QString& x) const;
    QVariantMap valores() const;
    db::Result consulta(const QString& sql, const QVariantMap& valores) const;
    QVariant pesquisa(const QString& sql, const QVariantMap& valores, int resultado);
    bool podeFocar(QWidget* w) const;
    void travaObjeto(bool trava);
    void estiloDespesa(bool trava);
    db::Query& Linha() const;
    db::Query& Item() const;
    db::Query& Nota() const;

    TF_Nota_Entrada_Detalhe_Item_Novo& m_item;
    TF_Nota_Entrada_Detalhe_Novo& m_detalhe;
};
extern TF_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo* F_Nota_Entrada_Detalhe_Item_Objeto_Custo_Detalhe_Novo;

} // namespace korva
