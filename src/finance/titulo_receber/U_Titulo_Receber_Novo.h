#pragma once

#include "finance/titulo_receber/U_Titulo_Receber_Novo_Detalhe.h"
#include "framework/C_EntryGrid2.h"

#include <QDate>
#include <QMap>
#include <QString>

#include <memory>

class QCheckBox;
class QRadioButton;

namespace korva {

namespace db {
class Dataset;
class Query;
}
namespace print {
class PageReport;
struct ReportElement;
}
namespace ui {
class ComboBox;
class DBGrid;
class DBLookupComboBox;
class DataSource;
class Edit;
class SpeedButton;
}

// The receivable titles browse form. It owns the record of a receivable title
// (Q_Titulo_Receber) that the detail form edits, and the rules that run
// whenever that record is created, edited or saved, whoever drives it.
class TF_Titulo_Receber_Novo : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Titulo_Receber_Novo(QWidget* parent = nullptr);
    ~TF_Titulo_Receber_Novo() override;

    // False when the billing invoice screen opened the list.
    bool avulsa = true;
    // The calling context, which the original read from other screens'
    // instances: the invoice shown by billing's invoice screen (its current
    // row links a title saved from there), and the goods-return wizard's
    // return-title flag (the wizard commits the new title with its own work).
    db::Query* NotaOrigem = nullptr;
    bool TituloDevolucao = false;
    // The supplier advance the title being saved refunds; 0 when none.
    double id_adiantamento_fornecedor = 0;
    QString sql_anterior;

    db::Query* Q_Empresa;
    db::Query* Q_Titulo_Receber;
    ui::DataSource* DS_Empresa;
    ui::DataSource* DS_Titulo_Receber;

    ui::DBGrid* DBGrid1;
    QAction* Exportar1;
    ui::ComboBox* ComboBox1;
    ui::ComboBox* ComboBox2;
    ui::Edit* Word_Search;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;
    ui::SpeedButton* B_Pesquisa;
    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox3;
    ui::DBLookupComboBox* DBLookupComboBox1;
    ui::SpeedButton* b_reabertura;
    ui::SpeedButton* b_exportar;

    // The listing report and the labels its print sets.
    std::unique_ptr<print::PageReport> ppRelatorio;
    print::ReportElement* ppCheckAbertos = nullptr;
    print::ReportElement* ppCheckLiquidados = nullptr;
    print::ReportElement* ppCheckVencidos = nullptr;
    print::ReportElement* ppLabelUsuario = nullptr;
    print::ReportElement* ppLabelEmpresa = nullptr;
    print::ReportElement* ppTotalValor = nullptr;
    print::ReportElement* ppTotalRecebido = nullptr;
    print::ReportElement* ppTotalAtualizado = nullptr;

    // The approval report of one title: 0 previews it, 1 stores it as the
    // title's PDF (in the caller's transaction).
    std::unique_ptr<db::Query> Q_RelatorioTituloReceber;
    std::unique_ptr<print::PageReport> ppReport_Ocorrencia;
    print::ReportElement* ppLabelUsuarioAprovacao = nullptr;
    void GeraRelatorio(double Chave, const QDate& Data, int GeraArquivo);

    void FormShow(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    void B_AlteraClick(QObject* Sender) override;
    void B_ExcluiClick(QObject* Sender) override;
    void B_PrintClick(QObject* Sender) override;
    void B_PesquisaClick(QObject* Sender);
    void b_exportarClick(QObject* Sender);
    void DBLookupComboBox1Click(QObject* Sender);
    void ComboBox1Change(QObject* Sender);
    void CheckBoxClick(QCheckBox* Sender);

    // The rules of the record (save rules).
    bool habilitarDataEmissao(db::Dataset& DataSet);
    bool ValidaDataEmissao(db::Dataset& DataSet);
    int DiasEmissaoTituloAvulso();
    void Q_Titulo_ReceberAfterInsert();
    void Q_Titulo_ReceberAfterEdit();
    void Q_Titulo_ReceberBeforePost();
    void Q_Titulo_ReceberAfterPost();

private:
    void Q_Titulo_ReceberBeforeOpen();
    void Q_Titulo_ReceberAfterOpen();
    bool RestringeTitulosUsuario();
    // The search field's block and its parameter, of the operator and text typed.
    void aplicaPesquisa(int Campo, bool ComBloco);
    QVariant corDaCelula(int row, int column, int role) const;
    void montaRelatorio();
    void montaRelatorioAprovacao();
    QMap<QString, QString> m_formatosAprovacao;
    void verificaAdiantamento();
    void vinculaNotaFaturamento();

    bool m_passoVencimento = false;
};
extern TF_Titulo_Receber_Novo* F_Titulo_Receber_Novo;

} // namespace korva
