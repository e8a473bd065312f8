#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QDateEdit;
class QLabel;

namespace korva {

namespace db {
class Query;
}
namespace ui {
class DBGrid;
class DBLookupComboBox;
class DataSource;
class SpeedButton;
}

class TF_Recebimento_Titulo;

// The settlement screen's second tab, "Títulos Liquidados": the settlements
// of a period (direct, bank movement, post-dated cheque, conversion), the
// titles each settled, the change of a settled title's accounts and the
// cancellation of a settlement or of one title of a bank movement.
class TS_Titulos_Liquidados : public QWidget {
    Q_OBJECT
public:
    enum class Tipo { Nenhum, Fatura, Movimento, Cheque, Conversao };

    TS_Titulos_Liquidados(TF_Recebimento_Titulo* Tela, QWidget* parent);

    db::Query* Q_Baixa;
    db::Query* Q_Tipo_Baixa;
    db::Query* Q_Recebimento_Fatura;
    db::Query* Q_Recebimento;
    db::Query* Q_Recebimento_Titulo_Cheque;
    db::Query* Q_Recebimento_Conversao;
    ui::DataSource* DS_Baixa;
    ui::DataSource* DS_Tipo_Baixa;
    ui::DataSource* DS_Fatura;
    ui::DataSource* DS_Recebimento;
    ui::DataSource* DS_Cheque;
    ui::DataSource* DS_Conversao;
    QDateEdit* DateEdit3;
    QDateEdit* DateEdit4;
    ui::DBLookupComboBox* ComboBox_Tipo;
    ui::SpeedButton* SpeedButton1; // search
    ui::DBGrid* DBGrid2;           // settled list
    QLabel* Label_Quantidade;
    QLabel* Label_Valor_Total;
    ui::SpeedButton* b_cancelar;
    ui::SpeedButton* B_Imprime;
    ui::DBGrid* DBGrid3; // "Detalhes do Movimento"
    ui::SpeedButton* b_modifica;
    ui::SpeedButton* SpeedButton2; // "Ca&ncelar" of the details

    // Entering the tab (step 1 of the screen's tab change).
    void Entra();
    void SpeedButton1Click(QObject* Sender);
    void b_cancelarClick(QObject* Sender);
    void SpeedButton2Click(QObject* Sender);
    void b_modificaClick(QObject* Sender);
    void B_ImprimeClick(QObject* Sender);
    // The kind of the current settled row.
    Tipo TipoAtual() const;
    db::Query* DetalheAtual() const;

private:
    TF_Recebimento_Titulo* m_tela;
    void aposAbrir();
    void acompanha();
    void emTransacao(const std::function<void()>& Trabalho);
    double chave(const char* Campo) const;
};

// The settled list: :EMPRESA (0 all), :LOCAL, :DATA_INICIAL, :DATA_FINAL and
// :TIPO_BAIXA (0 all).
QString SqlTitulosLiquidados();

// A date edit that may be left empty (its minimum shows blank).
bool DataVazia(const QDateEdit* Data);

} // namespace korva
