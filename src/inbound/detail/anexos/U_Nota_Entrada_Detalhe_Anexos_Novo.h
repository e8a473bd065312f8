#pragma once

#include "framework/C_DetailGrid5.h"

#include <QObject>
#include <QString>

#include <memory>

class QAction;
class QMenu;
class QWidget;

namespace korva {

namespace db {
class Dataset;
class Query;
} // namespace db
namespace ui {
class DBEdit;
class DBGrid;
class DBMemo;
class DataSource;
class SpeedButton;
} // namespace ui

class TF_Nota_Entrada_Detalhe_Novo;

// "Detalhes Anexos": one file of the inbound invoice, on the detail's
// DS_NotaEntradaAnexos. The chosen file's bytes are written after the row,
// inside the save's transaction; a change that picks no file keeps them.
class TF_Nota_Entrada_Detalhe_Anexos_Novo : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Nota_Entrada_Detalhe_Anexos_Novo(ui::DataSource* DS_NotaEntradaAnexos);
    ~TF_Nota_Entrada_Detalhe_Anexos_Novo() override;

    // Full path of the file chosen since the screen was shown; empty when none was.
    QString arquivoAnexado;

    ui::DBEdit* edtArquivo;
    ui::SpeedButton* B_Anexo;
    ui::DBMemo* edtDescricao;

    void FormShow(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    void B_AnexoClick(QObject* Sender);
    // The chosen file into ARQUIVO of the current row (the save's commit step).
    void GravaArquivo();
};
extern TF_Nota_Entrada_Detalhe_Anexos_Novo* F_Nota_Entrada_Detalhe_Anexos_Novo;

// The detail's "Anexos": the invoice's own files and, to open only, those of
// its payable titles; a click on a file name opens a private copy.
class TF_Nota_Entrada_Anexos : public QObject {
    Q_OBJECT
public:
    TF_Nota_Entrada_Anexos(TF_Nota_Entrada_Detalhe_Novo& detalhe, QWidget* aba);
    ~TF_Nota_Entrada_Anexos() override;

    db::Query* Q_NotaEntradaAnexos;
    ui::DataSource* DS_NotaEntradaAnexos;
    ui::DBGrid* view_Anexos;
    QWidget* Panel26; // the buttons
    ui::SpeedButton* B_AdicionaAnexos;
    ui::SpeedButton* B_ModificaAnexos;
    ui::SpeedButton* B_ExcluiAnexos;
    QMenu* PopupMenuAnexos;
    QAction* MenuAdicionaAnexo;
    QAction* MenuModificaAnexo;
    QAction* MenuExcluiAnexo;

    // Reads the files of the header's invoice.
    void abre();
    // The buttons by the invoice's state (Ativa: it may be typed).
    void ativaDesativaTela(bool Ativa);
    // The tab change's step: change and delete for the invoice's own rows.
    void habilitaBotoes();

    void B_AdicionaAnexosClick(QObject* Sender);
    void B_ModificaAnexosClick(QObject* Sender);
    void B_ExcluiAnexosClick(QObject* Sender);
    void view_AnexosDblClick(QObject* Sender);
    void cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(QObject* Sender);

private:
    void Q_NotaEntradaAnexosAfterInsert(db::Dataset& d);
    void Q_NotaEntradaAnexosBeforePost(db::Dataset& d);
    void Q_NotaEntradaAnexosAfterScroll(db::Dataset& d);
    db::Query& Nota() const;

    TF_Nota_Entrada_Detalhe_Novo& m_detalhe;
    std::unique_ptr<TF_Nota_Entrada_Detalhe_Anexos_Novo> m_tela;
};

} // namespace korva
