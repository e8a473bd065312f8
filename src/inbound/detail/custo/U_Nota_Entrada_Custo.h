#pragma once

#include <QObject>
#include <QString>
#include <QVariant>

class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QWidget;

namespace korva {

namespace db {
class Dataset;
class Query;
} // namespace db
namespace ui {
class DBEdit;
class DBTableView;
class DataSource;
class SpeedButton;
} // namespace ui

class TF_Nota_Entrada_Detalhe_Novo;
class TF_Nota_Entrada_Detalhe_Custo_Novo;

// The detail's "Distribuição Financeira" (GrCusto on "Fin&anceiro"): the
// invoice's value spread over commitments, cost objects and accounts in
// Q_DistribuicaoCusto, each line typed on the line screen and checked before
// it is stored; the apportionment table applied to it; and the header's own
// commitment and cost object on the "Contábil" tab.
class TF_Nota_Entrada_Custo : public QObject {
    Q_OBJECT
public:
    TF_Nota_Entrada_Custo(TF_Nota_Entrada_Detalhe_Novo& detalhe, QGroupBox* grupo, QWidget* contabil);
    ~TF_Nota_Entrada_Custo() override;

    db::Query* Q_DistribuicaoCusto;
    ui::DataSource* DS_DistribuicaoCusto;
    db::Query* Q_Total_Custo;
    ui::DataSource* DS_Total_Custo;
    db::Query* Q_VerificaNotasReferenciadas;
    db::Query* Q_validaAlteracaoDistribuicao;
    ui::DBTableView* view_DistribuicaoCusto;
    ui::SpeedButton* b_AdicionaCusto;
    ui::SpeedButton* b_ModificaCusto;
    ui::SpeedButton* b_ExcluiCusto;
    QMenu* PopupMenu8;
    QAction* MenuItem2; // "Adiciona"
    QAction* MenuItem4; // "Modifica"
    QAction* MenuItem5; // "Exclui"
    QLabel* lblValorNota;
    QLabel* lblDistribuido;
    QLabel* lblADistribuir;
    // The apportionment table: its code, its search, its description, apply.
    QWidget* pnTabelaRateio;
    QLineEdit* Edit2;
    ui::SpeedButton* SpeedButton2;
    QLabel* Label39;
    ui::SpeedButton* SpeedButton3;
    // "Contábil": the header's commitment and cost object.
    QLabel* L_Empenho;
    ui::DBEdit* DBEdit23;
    ui::SpeedButton* b_empenho;
    ui::DBEdit* DBText_Empenho;
    ui::DBEdit* DBEdit24;
    ui::SpeedButton* b_objeto_custo;
    ui::DBEdit* DBText_ObjetoCusto;

    TF_Nota_Entrada_Detalhe_Custo_Novo* Linha;

    // The invoice's related-documents restriction of accounts (1, 2, other).
    int referenciada() const;
    void reabreReferenciadas();
    // The tab made current: the freight's distribution generated, the lines read.
    void abaAtivada();
    void reabre();
    void reabreTotal();
    // The titles stay unchangeable while part of the value is not distributed.
    void travaTitulosComResto();
    // Whether the distribution applies to the invoice by its entry date.
    bool distribuicaoAplica() const;
    // The group shown by the cost-system date (new invoice: the date is set).
    void exibeGrupo(bool inserindo);
    void ativaDesativaTela(bool Ativa);
    // The labels and columns of the chart in use.
    void configuraPlano(bool unificado);
    // The header's cost-object controls, locked or free.
    void travaObjetoCabecalho(bool trava);

    // The account restriction of the invoice's references for an account
    // aliased Alias (empty without restriction).
    QString restricaoReferencias(const QString& Alias) const;

    void b_AdicionaCustoClick();
    void b_ModificaCustoClick();
    void b_ExcluiCustoClick();
    void b_empenhoClick();
    void b_objeto_custoClick();
    void DBEdit23Exit(QObject* Sender);
    void DBEdit24Exit(QObject* Sender);
    void SpeedButton2Click();
    void Edit2Exit();
    void SpeedButton3Click();

private:
    void Q_DistribuicaoCustoAfterOpen(db::Dataset& d);
    void Q_DistribuicaoCustoAfterInsert(db::Dataset& d);
    void Q_DistribuicaoCustoBeforePost(db::Dataset& d);
    void Q_DistribuicaoCustoAfterScroll(db::Dataset& d);
    void Q_Total_CustoAfterOpen(db::Dataset& d);
    QList<QWidget*> botoesTitulos() const;
    void gravaCabecalho();
    bool dataCustoRecusada();
    bool funcionarioPermite(const char* coluna) const;
    bool tituloAprovadoBarra(bool atual) const;
    void montaGrupo(QGroupBox* grupo);
    void montaContabil(QWidget* contabil);
    QVariant nota() const;
    QVariant empresa() const;
    db::Query& Nota() const;

    TF_Nota_Entrada_Detalhe_Novo& m_detalhe;
};

} // namespace korva
