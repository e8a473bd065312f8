#pragma once

#include "framework/C_EntryGrid2.h"

#include <QPixmap>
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

// The payable titles browse form. It owns the record of a payable title
// (Q_TituloPagar) that the detail form edits; other screens drive it
// without showing it (v_origem "O" until shown).
class TF_Titulo_Pagar : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar(QWidget* parent = nullptr);
    ~TF_Titulo_Pagar() override;

    QString sql_titulo_pagar;
    QString v_origem = QStringLiteral("O");
    bool titulo = false;
    int utiliza_devolucao = 0;
    double v_EmpresaDevolucao = 0, v_ClienteDevolucao = 0, v_ValorDevolucao = 0;
    // Raised while the title is saved from its payment instructions.
    bool v_atualiza_modalidade = false;

    db::Query* Q_Empresa;
    db::Query* Q_TituloPagar;
    db::Query* Q_BloqueiaAlteracaoTitulo;
    ui::DataSource* DS_Empresa;
    ui::DataSource* DS_TituloPagar;

    ui::DBLookupComboBox* Combo_Empresa;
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
    QCheckBox* CheckBox4;
    ui::DBGrid* DBGrid1;
    ui::SpeedButton* B_Recibo;
    ui::SpeedButton* b_solicitacao;
    // The PagFor column's two pictures: awaiting the bank's return, and not.
    QPixmap Image1, Image2;

    std::unique_ptr<print::PageReport> ppRelatorio;
    print::ReportElement* ppCheckAbertos = nullptr;
    print::ReportElement* ppCheckLiquidados = nullptr;
    print::ReportElement* ppCheckVencidos = nullptr;
    print::ReportElement* ppCheckPagFor = nullptr;
    print::ReportElement* ppLabelEmpresa = nullptr;
    print::ReportElement* ppLabelUsuario = nullptr;
    print::ReportElement* ppTotais[4] = {};

    void FormShow(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    void B_AlteraClick(QObject* Sender) override;
    void B_ExcluiClick(QObject* Sender) override;
    void B_PrintClick(QObject* Sender) override;
    void B_PesquisaClick(QObject* Sender);
    void Combo_EmpresaCloseUp(QObject* Sender);
    void ComboBox1Change(QObject* Sender);
    void CheckBox4Click(QObject* Sender);
    void CheckBox2Click(QObject* Sender);
    void b_solicitacaoClick(QObject* Sender);
    // The payment receipt of the selected titles, in the configured layout.
    void B_ReciboClick(QObject* Sender);

    // Whether the current title opens for editing (the alteration rule):
    // one without visa and approval always, else as ALTERA_TITULO_PAGAR of its company.
    bool AlteracaoPermitida();
    // The audit texts of an alteration and of a deletion of the current title.
    QString TextoLogAlteracao() const;
    QString TextoLogExclusao() const;
    void Registra_Log_Korva(QString& log, const QString& action, const QString& form);
    // Marks the titles of a cheque request, once it printed.
    static void MarcaPedidoCheque(const QList<double>& Chaves);

    // The issue-date window of a new title of other expenses.
    static int DiasEmissaoTituloAvulso();
    static bool habilitarDataEmissao(db::Dataset& dataSet);
    static bool ValidaDataEmissao(db::Dataset& dataSet);
    void AtualizaTipoDesconto();

private:
    void Q_TituloPagarBeforeOpen();
    void Q_TituloPagarAfterOpen();
    void Q_TituloPagarBeforeDelete();
    void Q_TituloPagarAfterInsert();
    void Q_TituloPagarBeforePost();
    void Q_TituloPagarAfterPost();
    void Q_TituloPagarAfterEdit();
    bool RestringeTitulosUsuario();
    // The search field's block and its parameter, of the operator and text typed.
    void aplicaPesquisa(int Campo, bool ComBloco);
    QVariant estiloCelula(int row, int column, int role) const;
    void montaRelatorio();
};
extern TF_Titulo_Pagar* F_Titulo_Pagar;

// The inbound-invoice detail screen: while it is open the payable title is handled from an invoice.
class TF_Nota_Entrada_Detalhe_Novo;
extern TF_Nota_Entrada_Detalhe_Novo* F_Nota_Entrada_Detalhe_Novo;

} // namespace korva
