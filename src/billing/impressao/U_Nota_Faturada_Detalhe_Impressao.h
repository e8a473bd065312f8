#pragma once

#include "framework/C_Filter.h"

#include <QString>
#include <QVariant>

#include <memory>

class QCheckBox;
class QDateEdit;
class QLabel;
class QShowEvent;

namespace korva {

class TF_eDocImpressaoBoleto;
class TNumEdit;
class TRDprint;
namespace db {
class Query;
}
namespace ui {
class DataSource;
class DBGrid;
class SpeedButton;
} // namespace ui

// The boletos of a load list's invoiced documents: its invoices with open
// collection titles, chosen in the grid, printed on the bank's pre-printed
// forms (the bank's own routine) or on the page printer, each title numbered
// by the database first. The list creates it, sets Empresa, Q_Nota, Q_Indice
// and the base date, shows it and releases it.
class TF_Nota_Faturada_Detalhe_Impressao : public TFilter {
    Q_OBJECT
public:
    explicit TF_Nota_Faturada_Detalhe_Impressao(QWidget* parent = nullptr);
    ~TF_Nota_Faturada_Detalhe_Impressao() override;

    // Set by the caller; 0 is the session's company.
    double Empresa = 0;
    double banco = 0;
    QString Metodo_Faturamento, Calculo_Mora, Calculo_Multa;
    QString RamoAtividade;
    QString clausula_in;
    QString sql_impressao_boleto, sql_boleto_laser;

    db::Query *Q_Nota, *Q_NotaMarchant, *Q_Indice, *Q_SequenciaBoleto;
    db::Query *Q_Impressao_Boleto, *Q_Impressao_Boleto_Laser;
    ui::DataSource* DS_Nota;
    ui::DBGrid* DBGrid1;
    QCheckBox* CheckBox1;
    TNumEdit *CurrencyEdit1, *boleto_1, *boleto_2;
    QLabel* Label5;
    ui::SpeedButton* b_banco;
    QDateEdit* AdrockDateTimeEdit1;
    ui::SpeedButton *b_imprime, *B_ImpressaoLaser, *b_Sair;
    std::unique_ptr<TRDprint> RDprint;
    // The boleto object and its queries: the boleto service's, refilled for
    // every title.
    std::unique_ptr<TF_eDocImpressaoBoleto> Boletos;

    static bool AcabouFaixaNN(const QVariant& CodigoBanco, const QVariant& SeqContaCorrente);

    void FormShow(QObject* Sender);
    void CheckBox1Click(QObject* Sender);
    void CurrencyEdit1Exit(QObject* Sender);
    void b_bancoClick(QObject* Sender);
    void b_imprimeClick(QObject* Sender);
    void B_ImpressaoLaserClick(QObject* Sender);

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool frigorifico() const;
    // The selected invoices under key 0 ("FRIG", "SOAP") or in clausula_in;
    // answers the condition that the boleto texts append.
    QString entregaSelecao(const QString& Coluna);
    // The first selected invoice's bank (0: none selected).
    double bancoPrimeiraSelecionada() const;
    void reabreNotas();
    void acompanhaSelecao();
};
extern TF_Nota_Faturada_Detalhe_Impressao* F_Nota_Faturada_Detalhe_Impressao;

} // namespace korva
