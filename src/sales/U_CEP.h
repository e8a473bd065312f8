#pragma once

#include "db/MemTable.h"
#include "db/Query.h"
#include "framework/Form.h"

#include <QString>

#include <functional>
#include <memory>

class QLineEdit;
class QSpinBox;

namespace korva {

namespace ui {
class DataSource;
class DBGrid;
class SpeedButton;
} // namespace ui
class IQVRCep;

// The address of a postal code.
struct TDadosCEP {
    double IDCidade = 0;
    QString CodigoMunicipio;
    QString CEP;
    QString Endereco;
    QString UF;
    QString Municipio;
    QString Bairro;
};

// "Pesquisa CEP": postal codes looked up at the postal-code service, the
// local cities and postal codes kept in step with what it returns, and the
// search by address.
class TF_CEP : public Form {
    Q_OBJECT
public:
    explicit TF_CEP(QWidget* parent = nullptr);
    ~TF_CEP() override;

    TDadosCEP Dados;

    QLineEdit* edtUf;
    QLineEdit* edtMunic;
    QLineEdit* edtEnd;
    QLineEdit* edtBairro;
    QSpinBox* spnLimite;
    ui::DBGrid* grdCep;
    db::MemTable CDS;
    db::Query Q_CEP;
    db::Query Q_Cidade;
    ui::SpeedButton* B_OK;
    ui::SpeedButton* B_Cancela;
    ui::SpeedButton* B_Localiza;

    // 0 found (Dados filled, local tables in step), -1 not found or pCEP not
    // written as five digits, a hyphen and three, 9 any failure.
    int Consulta(const QString& pCEP);
    // Modal; -2 when not closed with OK, else Consulta of the chosen row.
    int Pesquisa();
    void Inicializa();
    void SincronizaTabelas();
    void B_LocalizaClick();

    // The service (the installation's unless a test sets another).
    static std::function<std::unique_ptr<IQVRCep>()> fabrica;

private:
    void setupUi();
    ui::DataSource* m_fonte;
};

} // namespace korva
