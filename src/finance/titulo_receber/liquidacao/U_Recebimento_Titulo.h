/*
 * Holds the queries, data sources and controls of a settlement run in one form, with most of its
 * members public. The bank receipt dialogs keep a pointer to this form and work directly on those
 * members. They edit the current row of Q_Recebimento_Titulo, ask EmpresaLocal and CodigoTipoBaixa
 * for the company and settlement type, and call Reativa_Sql once a receipt is confirmed.
 */
#pragma once

#include "framework/C_Form.h"

#include <QDate>
#include <QString>

class QDateEdit;
class QLabel;
class QTabWidget;

namespace korva {

namespace db {
class Query;
}
namespace ui {
class ComboBox;
class DBGrid;
class DBLookupComboBox;
class DataSource;
class Edit;
class SpeedButton;
}

// The settlement screen: the open titles of a local company at a base date,
// chosen by one of six criteria, settled by the type typed in Edit3; the work
// rows of a run live in WORK_RECEBIMENTO, private to the session.
class TS_Titulos_Liquidados;

class TF_Recebimento_Titulo : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Recebimento_Titulo(QWidget* parent = nullptr);
    ~TF_Recebimento_Titulo() override;

    QString sql_anterior;
    QString sql_anterior_titulo;
    QString sql_anterior_cheque;
    QString clausula_in_titulo;
    QDate v_data_base;
    QString v_tipo_baixa;
    double v_total_cheques_inserido = 0;
    int permite_cancelar = 0;
    // True while the returns wizard drives the screen and holds the transaction. The bank dialogs
    // then leave row edits pending and delete inside a savepoint, so code that reads or writes the
    // work rows must test this flag before it saves.
    bool devolucao = false;
    bool devolucao_integral = false;

    db::Query* Q_Local;
    db::Query* Q_Empresa;
    db::Query* Q_Titulo_Aberto;
    // The grid and both bank dialogs share this query and its current row, so moving the cursor
    // changes which title they edit.
    db::Query* Q_Recebimento_Titulo;
    db::Query* Q_Parametros;
    db::Query* Q_Movimento;
    db::Query* Q_Cheque_Pre;
    ui::DataSource* DS_Local;
    ui::DataSource* DS_Empresa;
    ui::DataSource* DS_Titulo_Aberto;
    ui::DataSource* DS_Recebimento_Titulo;
    ui::DataSource* DS_Cheque_Pre;

    QTabWidget* PageControl1;
    ui::DBLookupComboBox* DBLookupComboBox1; // "&Local"
    ui::DBLookupComboBox* DBLookupComboBox2; // "&Empresa"
    QDateEdit* DataBase;
    ui::ComboBox* ComboBox1; // "&Critério"
    ui::Edit* Edit1;
    ui::Edit* Edit2;
    ui::Edit* Edit4;
    ui::Edit* Edit_Mes;
    QLabel* Label_Mes;
    QLabel* Label_Nome;
    QDateEdit* DateEdit1;
    QDateEdit* DateEdit2;
    ui::SpeedButton* b_cliente;
    ui::SpeedButton* b_executa;
    ui::Edit* Edit3;
    QLabel* Label_Tipo;
    ui::SpeedButton* b_tipobaixa;
    ui::SpeedButton* B_Baixar;
    ui::SpeedButton* B_Detalhes;
    ui::DBGrid* DBGrid1;
    TS_Titulos_Liquidados* Liquidados; // "Títulos Liquidados"

    void FormShow(QObject* Sender) override;
    // The bank dialog also calls this after a confirmed receipt, passing itself as Sender.
    void Reativa_Sql(QObject* Sender);
    void ComboBox1Change(QObject* Sender);
    void Edit1Exit(QObject* Sender);
    void Edit4Exit(QObject* Sender);
    void Edit2Exit(QObject* Sender);
    void b_clienteClick(QObject* Sender);
    void b_executaClick(QObject* Sender);
    void DataBaseExit(QObject* Sender);
    void Edit3Exit(QObject* Sender);
    void b_tipobaixaClick(QObject* Sender);
    void B_BaixarClick(QObject* Sender);
    void B_DetalhesClick(QObject* Sender);

    // The local company (in returns mode the current open title's).
    double EmpresaLocal() const;
    // Selects the TIPO_BAIXA row that gives the bank dialog its default account and history and
    // says whether each may be changed.
    double CodigoTipoBaixa() const;

private:
    void montaTela();
    void abreTitulos(const QString& Filtro, const std::function<void(db::Query&)>& Binds);
    void insereTitulo(const QString& Condicao, const QString& Valor, const QString& Mensagem, bool Aberto);
    void criaLinhaTrabalho(double Titulo);
    void reabreTrabalho(const QString& Filtro);
    void baixaDireta();
    void baixaPorFormulario();
    void contasParaChaves(db::Query& Q);
    QList<double> titulosMarcados() const;
};
extern TF_Recebimento_Titulo* F_Recebimento_Titulo;

} // namespace korva
