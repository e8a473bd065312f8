#pragma once

#include "framework/C_Print_Form.h"

class QLabel;

namespace korva {

namespace db {
class Query;
}
namespace ui {
class Edit;
class SpeedButton;
}

// The one-invoice materials listing's parameters: the invoice and its
// company as read, and the destination company, which must exist.
class TF_Rel_Nota_Entrada_Unica : public TF_Print_Form {
    Q_OBJECT
public:
    // nota: the detail's main table, on the invoice to list.
    explicit TF_Rel_Nota_Entrada_Unica(db::Query& nota, QWidget* parent = nullptr);
    ~TF_Rel_Nota_Entrada_Unica() override;

    ui::Edit* NotaEntradaID;
    ui::Edit* EmpresaOrigemID;
    ui::Edit* EmpresaOrigemRazaoSocial;
    ui::Edit* EmpresaDestinoID;
    ui::SpeedButton* BtnPesquisaEmpresaDestino;
    QLabel* EmpresaDestinoRazaoSocial;
    db::Query* BuscaEmpresa;
    // The typed destination exists.
    bool EmpresaDestinoOK = false;

    void FormShow(QObject* Sender) override;
    void BtnPesquisaEmpresaDestinoClick(QObject* Sender);
    void EmpresaDestinoIDExit(QObject* Sender);
    // Both buttons: the preview button previews, the print button prints.
    void B_VisualizaClick(QObject* Sender) override;
    void B_ImprimeClick(QObject* Sender) override;

private:
    db::Query& m_nota;
};

extern TF_Rel_Nota_Entrada_Unica* F_Rel_Nota_Entrada_Unica;

} // namespace korva
