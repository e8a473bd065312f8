/*
 * Exports the caller's query to Excel or the caller's report to PDF, on a consult form whose
 * search button is relabelled to save. The caller sets Q_Registro or ppRelatorio beforehand;
 * B_LocalizaClick chooses between them by the format and hands the one chosen to a hidden print
 * form. That print form lives from constructor to destructor and occupies the global F_Print_Form5
 * meanwhile, so nested instances must end in reverse order of their creation for the global to
 * come back right.
 */
#include "framework/U_RelatorioExportar.h"

#include "framework/C_Print_Form5.h"
#include "ui/Connect.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace korva {

TF_RelatorioExportar::TF_RelatorioExportar(QWidget* parent) : TF_Consult_Form5(parent)
{
    setObjectName(QStringLiteral("F_RelatorioExportar"));
    setWindowTitle(QStringLiteral("Exportar"));
    B_Localiza->setText(QStringLiteral("&Salvar"));
    B_Localiza->setToolTip(QStringLiteral("Salvar"));
    ToolBarBand::setButtonVisible(b_detalhe, false);
    ToolBarBand::setButtonVisible(b_imprime, false);

    auto* grade = new QGridLayout;
    grade->addWidget(new QLabel(QStringLiteral("Caminho"), this), 0, 0);
    caminho = new ui::Edit(this);
    caminho->setObjectName(QStringLiteral("caminho"));
    grade->addWidget(caminho, 0, 1);
    b_arquivo = new QPushButton(QStringLiteral("..."), this);
    b_arquivo->setObjectName(QStringLiteral("b_arquivo"));
    grade->addWidget(b_arquivo, 0, 2);
    grade->addWidget(new QLabel(QStringLiteral("Formato"), this), 1, 0);
    cxComboFormaExportar = new QComboBox(this);
    cxComboFormaExportar->setObjectName(QStringLiteral("cxComboFormaExportar"));
    cxComboFormaExportar->addItems({QStringLiteral("Excel"), QStringLiteral("PDF")});
    grade->addWidget(cxComboFormaExportar, 1, 1);
    mainLayout()->addLayout(grade);
    mainLayout()->addStretch();

    ui::on(b_arquivo, &QAbstractButton::clicked, this, [this] { b_arquivoClick(b_arquivo); });
    FormCreate(this);
}

TF_RelatorioExportar::~TF_RelatorioExportar() { FormDestroy(this); }

void TF_RelatorioExportar::FormCreate(QObject*)
{
    // The exports run on a hidden print form of its own; a print form the
    // caller keeps in the global comes back afterwards.
    m_anterior = F_Print_Form5;
    m_exportador = new TF_Print_Form5;
    F_Print_Form5 = m_exportador;
}

// If the global held form A on creation, it holds the exporter during this form's life and A again
// afterwards; a null global comes back as null.
void TF_RelatorioExportar::FormDestroy(QObject*)
{
    delete m_exportador;
    F_Print_Form5 = m_anterior;
}

void TF_RelatorioExportar::FormShow(QObject* Sender)
{
    TF_Consult_Form5::FormShow(Sender);
    // Each display starts with Excel, whatever was chosen in the display before.
    cxComboFormaExportar->setCurrentText(QStringLiteral("Excel"));
}

void TF_RelatorioExportar::b_arquivoClick(QObject*)
{
    const QString nome = ui::Dialogs::instance().saveFileName(QStringLiteral("Salvar"),
                                                              QStringLiteral("Excel XLSX (*.xlsx)|*.XLSX"),
                                                              QStringLiteral("xlsx"));
    // An empty name means that no file was chosen; the path already in the field then stays.
    if (!nome.isEmpty())
        caminho->setText(nome);
}

void TF_RelatorioExportar::B_LocalizaClick(QObject* Sender)
{
    TF_Consult_Form5::B_LocalizaClick(Sender);
    // Checked before either export runs, so nothing is written without a path, and the focus goes
    // to the field to be filled.
    if (caminho->text().isEmpty()) {
        ui::Dialogs::instance().information(
            QStringLiteral("Não foi informado o caminho para salvar o arquivo. Por favor, verifique!"));
        ui::setActiveControl(this, caminho);
        return;
    }
    // PDF adds the extension itself, so "vendas" is written as "vendas.pdf", while Excel takes the
    // path as typed. The source belonging to the format may be null, and then nothing is exported.
    if (cxComboFormaExportar->currentText() == QStringLiteral("PDF")) {
        if (ppRelatorio)
            m_exportador->exportar_pdf(*ppRelatorio, caminho->text() + QStringLiteral(".pdf"));
    } else if (cxComboFormaExportar->currentText() == QStringLiteral("Excel")) {
        if (Q_Registro)
            m_exportador->exportar_excel2(*Q_Registro, caminho->text());
    }
}

} // namespace korva
