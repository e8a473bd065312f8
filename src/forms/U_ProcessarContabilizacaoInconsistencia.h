#pragma once

#include "framework/C_Form5.h"
#include "print/PageReport.h"

#include <QString>

class QLabel;

namespace korva {

namespace db {
class Query;
} // namespace db
namespace ui {
class DataSource;
class DBGrid;
class SpeedButton;
} // namespace ui

// The inconsistencies that on-line accounting found, listed after a
// "CTB_ONLINE" error.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* parent = nullptr);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    db::Query* Q_Inconsistencia = nullptr;
    ui::DataSource* DS_Inconsistencia = nullptr;
    ui::DBGrid* cxGrid1 = nullptr;
    // The grid's footer: the number of rows.
    QLabel* Rodape = nullptr;
    ui::SpeedButton* B_Imprime = nullptr;

    // Shown in the report's header.
    QString sEmpresaContabil;
    QString sPeriodoContabil;

    // The printed list over the same rows, with the full description.
    print::PageReport Relatorio;
    print::ReportElement* pplbEmpresa = nullptr;
    print::ReportElement* pplbPeriodo = nullptr;

    // Prints the report through the print dialog, without preview.
    void B_ImprimeClick(QObject* Sender);
    void RelatorioBeforePrint();

protected:
    // Runs after the base's.
    void FormCreate(QObject* Sender);

private:
    void setupUi();
    void setupRelatorio();
    void AtualizaRodape();
};

extern TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia;

} // namespace korva
