#pragma once

#include "framework/C_DetailGrid5.h"

class QDateEdit;
class QLabel;

namespace korva {

namespace db {
class Query;
}
namespace ui {
class DataSource;
class DBGrid;
class DBLookupComboBox;
class SpeedButton;
}

// Writes the stored XML of the marked inbound invoices into the company's
// export folder: base / tax number / YYYY-MM / "NF" + key + ".xml". An
// existing file is kept; "&Exportar" runs it.
class TF_Nota_Entrada_ExportarXml : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_ExportarXml(QWidget* parent = nullptr);
    ~TF_Nota_Entrada_ExportarXml() override;

    db::Query* Q_Empresa;
    db::Query* Q_Nota_Entrada;
    ui::DataSource* DSEmpresa;
    ui::DataSource* DS_Nota_Entrada;
    ui::DBLookupComboBox* Combo_Empresa;
    QLabel* lbCaminho;
    QDateEdit* DataInicialEd;
    QDateEdit* DataFinalEd;
    ui::DBGrid* view_NotasEntrada;
    ui::SpeedButton* b_SelecionarTodos;
    ui::SpeedButton* b_DesmarcarTodos;
    ui::SpeedButton* b_InverterSelecao;
    QLabel *lbAbertas, *lbAdvertencias, *lbDivergentes, *lbCanceladas, *lbDenegadas, *lbFechadas;

    // Opening from the list: today's dates, the list's company, shown modally.
    void Abre();
    void AtualizaDados();
    void Combo_EmpresaCloseUp(QObject* Sender);
    void B_GravaClick(QObject* Sender) override;
    void FormShow(QObject* Sender) override;

private:
    void abreNotas(double empresa);
    void marca(int modo);
    QVariant estilo(int row, int role) const;
};
extern TF_Nota_Entrada_ExportarXml* F_Nota_Entrada_ExportarXml;

} // namespace korva
