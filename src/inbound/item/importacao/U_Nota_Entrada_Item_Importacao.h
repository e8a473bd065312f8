/*
 * Declares the import tab of the item screen and the form that edits one of its additions. The tab
 * works on the screen's item query and borrows the screen's Q_Adicao, while it creates DS_Adicao
 * and owns the form. Both the grid and the form use DS_Adicao, so they stay on the same row. The
 * click and exit handlers are public, and those that write to a record test for edit or insert
 * state first.
 */
#pragma once

#include "framework/C_DetailGrid5.h"

#include <QObject>

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QTabWidget;

namespace korva {

namespace db {
class Dataset;
class Query;
} // namespace db
namespace ui {
class DBBandedTableView;
class DBDateEdit;
class DBEdit;
class DBRadioGroup;
class DataSource;
class SpeedButton;
} // namespace ui

class TF_Nota_Entrada_Detalhe_Item_Novo;

// "Adição": one addition of the item's import declaration, on the item
// screen's DS_Adicao; saving it writes it at once.
class TF_NotaEntradaDetalheItemAdicao_Novo : public TF_DetailGrid5 {
    Q_OBJECT
public:
    // The caller has to assign MainTable after construction, because the handlers read and write
    // the addition through it.
    explicit TF_NotaEntradaDetalheItemAdicao_Novo(ui::DataSource* DS_Adicao);
    ~TF_NotaEntradaDetalheItemAdicao_Novo() override;

    ui::DBEdit* DBEdtNumeroAdicao;
    // Holds the supplier code; the entity id that is saved goes to CODIGO_FABRICANTE.
    ui::DBEdit* DBEdtCodFabricante;
    ui::SpeedButton* B_CodFabricante;
    QLabel* DBTxtFabricante;
    ui::DBEdit* DBEdtDesconto;

    void B_CodFabricanteClick(QObject* Sender);
    void DBEdtCodFabricanteExit(QObject* Sender);

private:
    void mostraFabricante();
};
// Set by the form's constructor and reset to null by its destructor, so it is null while no form
// exists.
extern TF_NotaEntradaDetalheItemAdicao_Novo* F_NotaEntradaDetalheItemAdicao_Novo;

// The item screen's "Importação": the import declaration, the customs values,
// the intermediary and the transport, and the declaration's additions.
class TF_Nota_Entrada_Item_Importacao : public QObject {
    Q_OBJECT
public:
    // Builds its pages inside aba and becomes a child of tela, whose Q_Adicao must already exist.
    TF_Nota_Entrada_Item_Importacao(TF_Nota_Entrada_Detalhe_Item_Novo& tela, QWidget* aba, ui::DataSource* itens);
    ~TF_Nota_Entrada_Item_Importacao() override;

    QTabWidget* pcImportacao;
    QWidget* tsDeclaracao; // "Declaração de Importação"
    QWidget* tsValores;    // "Valores"
    QWidget* tsIntermediador;
    QWidget* tsAdicao;
    ui::DBRadioGroup* cxDBRadioGroup2;
    ui::DBEdit* DBEdit62;
    ui::DBEdit* DBEdtDrawback;
    ui::DBDateEdit* cxDBDateEdit1;
    ui::DBEdit* DBEdit66; // UF_DESEMBARACO
    ui::SpeedButton* B_UF_Desembaracao;
    QLabel* DBTxtUFDesembaraco;
    ui::DBEdit* DBEdit67;
    ui::DBDateEdit* cxDBDateEdit2;
    ui::DBEdit* DBEdtExportador;
    ui::SpeedButton* B_exportador;
    QLabel* DBTxtExportador;
    ui::DBEdit* DBEdit26;
    ui::DBEdit* DBEdit36;
    ui::DBEdit* DBEdtImpostoImportacao;
    ui::DBEdit* DBEdit64;
    ui::DBRadioGroup* rgViaTransporteIntermediador;
    // Shown together with the edit below it, when the transport is "Marítima".
    QLabel* lblValorAdicionalRenovacao;
    ui::DBEdit* DBEValorAdicionalRenovacao;
    ui::DBRadioGroup* rgTipoIntermediador;
    QLabel* lbIntermediador;
    ui::DBEdit* DBIntermediador;
    ui::SpeedButton* b_Intermediador;
    QLabel* DBTxtIntermediador;
    ui::DBBandedTableView* cxGrid2DBTableView1;
    ui::SpeedButton* SpeedButton12; // "Adiciona"
    ui::SpeedButton* SpeedButton13; // "Modifica"
    ui::SpeedButton* SpeedButton14; // "Exclui"
    QMenu* PopupMenuAdicao;
    QAction* Adiciona4;
    QAction* Modifica4;
    QAction* Exclui4;

    // Owned by the screen, not by this class.
    db::Query* Q_Adicao;
    ui::DataSource* DS_Adicao;
    // The form is created in the constructor, so the reference is valid as long as this object
    // lives.
    TF_NotaEntradaDetalheItemAdicao_Novo& Adicao() const { return *m_adicao; }

    void B_UF_DesembaracaoClick(QObject* Sender);
    void DBEdit66Exit(QObject* Sender);
    void B_exportadorClick(QObject* Sender);
    void DBEdtExportadorExit(QObject* Sender);
    void b_IntermediadorClick(QObject* Sender);
    void DBIntermediadorExit(QObject* Sender);
    void rgTipoIntermediadorClick(QObject* Sender);
    void rgViaTransporteIntermediadorClick(QObject* Sender);
    void SpeedButton12Click(QObject* Sender);
    void SpeedButton13Click(QObject* Sender);
    void SpeedButton14Click(QObject* Sender);
    void cxGrid2DBTableView1DblClick(QObject* Sender);
    void Adiciona4Click(QObject* Sender);
    void Modifica4Click(QObject* Sender);
    void Exclui4Click(QObject* Sender);

private:
    void monta(QWidget* aba, ui::DataSource* ds);
    void Q_AdicaoAfterOpen(db::Dataset& d);
    void Q_AdicaoAfterInsert(db::Dataset& d);
    void Q_AdicaoBeforePost(db::Dataset& d);
    void mostraNomes();
    // Requires a MainTable that is not null; editando() is the usual test before it.
    db::Query& Item() const;
    bool editando() const;

    // Kept by reference, so the screen has to outlive the use of this object.
    TF_Nota_Entrada_Detalhe_Item_Novo& m_tela;
    // Sole owner of the form, which has no parent widget that would delete it.
    std::unique_ptr<TF_NotaEntradaDetalheItemAdicao_Novo> m_adicao;
};

} // namespace korva
