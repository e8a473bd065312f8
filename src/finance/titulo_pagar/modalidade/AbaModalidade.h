#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace korva {

class TF_Titulo_Pagar;
class TF_Titulo_Pagar_Detalhe;
class TF_Titulo_Pagar_Detalhe_Modalidade;
namespace db {
class Query;
}
namespace ui {
class DBGrid;
class DataSource;
class SpeedButton;
}

// The payable detail's "Modalidade Pagamento" tab: the title's payment
// instructions (Q_Titulo_Modalidade, cached updates), their total and the
// commands that open the modality form on one of them.
class AbaModalidade : public QObject {
    Q_OBJECT
public:
    AbaModalidade(TF_Titulo_Pagar_Detalhe* Detalhe, TF_Titulo_Pagar* Lista);

    QWidget* TabSheet4;
    db::Query* Q_Titulo_Modalidade;
    db::Query* Q_Total_Modalidade;
    ui::DataSource* DS_Titulo_Modalidade;
    ui::DBGrid* DBGrid2;
    ui::SpeedButton *SpeedButton1, *SpeedButton2, *SpeedButton3;
    TF_Titulo_Pagar_Detalhe_Modalidade* Formulario();

    // Reopens the rows of the current title (the after-open rules run).
    void Abre();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();

private:
    void Q_Titulo_ModalidadeAfterOpen();
    void Q_Titulo_ModalidadeAfterInsert();
    void Q_Titulo_ModalidadeBeforePost();
    double comprometido();
    double chave() const;
    // After each command: the title back in edit, the rows and their total read again.
    void depois();
    void gravaTitulo(bool SoInserindo);
    void comando(const std::function<void()>& Passo);
    TF_Titulo_Pagar_Detalhe* m_detalhe;
    TF_Titulo_Pagar* m_lista;
    TF_Titulo_Pagar_Detalhe_Modalidade* m_form = nullptr;
};

} // namespace korva
