/*
 * Lets the user choose which receipts to print and whether to preview them, without printing
 * anything itself. Both ways of confirming pass through escolhe, which refuses an empty choice;
 * the caller reads the dialog's result, vVisualiza and the two boxes.
 */
#include "edoc/actions/U_eDoc_Impressao_Comprovantes.h"

#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace korva {

TF_eDoc_Impressao_Comprovantes::TF_eDoc_Impressao_Comprovantes(QWidget* parent) : TF_Print_Form5(parent)
{
    setObjectName(QStringLiteral("F_eDoc_Impressao_Comprovantes"));
    setWindowTitle(QStringLiteral("Impressão Comprovantes"));
    B_Imprime->setText(QStringLiteral("Im&prime"));
    auto* corpo = new QWidget(this);
    auto* caixas = new QVBoxLayout(corpo);
    cbxComprovanteEntrega = new QCheckBox(QStringLiteral("Comprovante de Entrega"), corpo);
    cbxComprovanteEntrega->setObjectName(QStringLiteral("cbxComprovanteEntrega"));
    cbxRelacaoCanhotos = new QCheckBox(QStringLiteral("Relação de Canhotos"), corpo);
    cbxRelacaoCanhotos->setObjectName(QStringLiteral("cbxRelacaoCanhotos"));
    for (QCheckBox* c : {cbxComprovanteEntrega, cbxRelacaoCanhotos}) {
        c->setChecked(true);
        caixas->addWidget(c);
    }
    mainLayout()->addWidget(corpo, 1);
}

// Clears the last answer, so a dialog shown again does not start out accepted or in preview mode.
void TF_eDoc_Impressao_Comprovantes::FormShow(QObject* Sender)
{
    TF_Print_Form5::FormShow(Sender);
    setResult(QDialog::Rejected);
    vVisualiza = false;
}

void TF_eDoc_Impressao_Comprovantes::escolhe(bool visualiza)
{
    // The dialog stays open after the warning, with its result still unset, so the user can tick a
    // box and try again.
    if (!cbxComprovanteEntrega->isChecked() && !cbxRelacaoCanhotos->isChecked()) {
        ui::Dialogs::instance().warning(QStringLiteral("Não foi selecionado uma opção para impressão!"));
        return;
    }
    vVisualiza = visualiza;
    setModalResult(QDialog::Accepted);
}

void TF_eDoc_Impressao_Comprovantes::B_ImprimeClick(QObject*)
{
    escolhe(false);
}

void TF_eDoc_Impressao_Comprovantes::B_VisualizaClick(QObject* Sender)
{
    TF_Print_Form5::B_VisualizaClick(Sender);
    escolhe(true);
}

void TF_eDoc_Impressao_Comprovantes::B_SairClick(QObject*)
{
    setModalResult(QDialog::Rejected);
}

} // namespace korva
