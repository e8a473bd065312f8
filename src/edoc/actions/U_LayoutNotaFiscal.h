#pragma once

#include "db/Query.h"
#include "framework/C_DetailGrid5.h"
#include "framework/C_EntryGrid5.h"
#include "ui/DataSource.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace korva {

namespace ui {
class DBEdit;
class DBGrid;
}
class TF_LayoutNotaFiscalDetalhe;

// The layouts of invoices printed on pre-printed forms: report templates of
// the module's own format stored in KORVA_FIS.LAYOUT_NOTA_FISCAL by name.
class TF_LayoutNotaFiscal : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_LayoutNotaFiscal(QWidget* parent = nullptr);
    ~TF_LayoutNotaFiscal() override;

    ui::DBGrid* DBGrid1;
    TF_LayoutNotaFiscalDetalhe* F_LayoutNotaFiscalDetalhe;

    // Registers the paper form FormName, ax by ay centimetres, on the
    // module's printer and makes it the printer's form (nothing without a printer).
    static void SetCustomForm(const QString& FormName, int ax, int ay);

    void FormShow(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    void B_AlteraClick(QObject* Sender) override;
    void B_ExcluiClick(QObject* Sender) override;
};

// The report designer over a template's text: "Fechar" asks to save a changed
// template; a text the module cannot print is refused and the designer stays.
class TF_GeradorRelatorios : public QDialog {
    Q_OBJECT
public:
    explicit TF_GeradorRelatorios(QWidget* parent = nullptr);

    QPlainTextEdit* Memo;
    QPushButton* B_Fechar;
    // Checks and writes the text; false keeps the designer open.
    std::function<bool(const QByteArray&)> salvar;
    bool alterado() const;

    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // False when the designer stays open.
    bool DesignerClose();
};

class TF_LayoutNotaFiscalDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_LayoutNotaFiscalDetalhe(TF_LayoutNotaFiscal* lista);

    ui::DBEdit* DBEdit1;
    ui::DBEdit* DBEdit2;
    QPushButton* B_AbrirArquivo;

    // The editor's data: the print run's invoice and item queries and the
    // IVA withholding receipt, by the names a layout's bands give them.
    db::Query Q_NotaFiscal;
    db::Query Q_ItemNota;
    db::Query Q_Imprime_Comprovante_Retencao;
    db::Query pp_Reports;
    ui::DataSource DS_NotaFiscal;
    ui::DataSource DS_ItemNota;
    ui::DataSource DS_Imprime_Comprovante_Retencao;

    void AtualizaQuerysReport();
    void DestroiFonteDados();
    void NewReport();
    void LoadReport();
    void DesignReport();
    void B_AbrirArquivoClick(QObject* Sender);

    // The template being designed (empty for a new one).
    QByteArray m_modelo;
    // The designer while it is shown.
    TF_GeradorRelatorios* F_Gerador = nullptr;

private:
    // Raises FormatoNaoSuportado when the text is not a template the print reads.
    void verificaModelo(const QByteArray& modelo);
    bool gravaModelo(const QByteArray& modelo);
};

} // namespace korva
