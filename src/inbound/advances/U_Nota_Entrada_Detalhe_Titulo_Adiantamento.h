#pragma once

#include "framework/C_Form.h"

namespace korva {

namespace db {
class Query;
}
namespace ui {
class DBGrid;
class DataSource;
class SpeedButton;
} // namespace ui

class TF_Nota_Entrada_Detalhe_Novo;

// "Titulo Adiantamento": the supplier group's settled advances and contract
// titles with an open amount; "Adiciona no Vencimento" attaches the chosen
// ones to the invoice's due dates, one by one.
class TF_Nota_Entrada_Detalhe_Titulo_Adiantamento : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Detalhe_Titulo_Adiantamento(TF_Nota_Entrada_Detalhe_Novo& detalhe);
    ~TF_Nota_Entrada_Detalhe_Titulo_Adiantamento() override;

    db::Query* Q_Titulo_Adiantamento;
    ui::DataSource* DS_Titulo_Adiantamento;
    ui::DBGrid* DBGrid1;
    ui::SpeedButton* SpeedButton1;

    // Reopens the list for the header's supplier group and company.
    void abre();
    void SpeedButton1Click(QObject* Sender);

private:
    TF_Nota_Entrada_Detalhe_Novo& m_detalhe;
};
extern TF_Nota_Entrada_Detalhe_Titulo_Adiantamento* F_Nota_Entrada_Detalhe_Titulo_Adiantamento;

// The advances' grid of both screens that list them (this one and the XML
// import's): titles multi-selected by key, sorted by a title's click;
// razaoSocial names the supplier's name column of the screen's query.
ui::DBGrid* GradeAdiantamentos(QWidget* pai, ui::DataSource* ds, const char* razaoSocial);

} // namespace korva
