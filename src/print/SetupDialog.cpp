/*
 * Asks for the printer, the copies and the preview switch. The dialog changes no setting itself:
 * the caller reads the three getters after it closes and applies them if it was accepted.
 */
#include "print/SetupDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QPrinterInfo>
#include <QSpinBox>

namespace korva::print {

SetupDialog::SetupDialog(const QString& caption, const QString& printer, int copies, bool preview, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("RDprintSetup"));
    setWindowTitle(caption);
    auto* form = new QFormLayout(this);

    m_printer = new QComboBox(this);
    m_printer->setObjectName(QStringLiteral("impressora"));
    // Editable, so that a name missing from the system's list can still be typed, and so that
    // setCurrentText() below shows the given printer even when it is not listed.
    m_printer->setEditable(true);
    m_printer->addItems(QPrinterInfo::availablePrinterNames());
    m_printer->setCurrentText(printer);
    form->addRow(QStringLiteral("Impressora:"), m_printer);

    m_copies = new QSpinBox(this);
    m_copies->setObjectName(QStringLiteral("copias"));
    // The range comes before the value: a spin box starts with 0 to 99 and would cut 150 copies to
    // 99.
    m_copies->setRange(1, 999);
    m_copies->setValue(copies);
    form->addRow(QStringLiteral("Cópias:"), m_copies);

    m_preview = new QCheckBox(QStringLiteral("Visualizar antes de imprimir"), this);
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setChecked(preview);
    form->addRow(m_preview);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

// May be empty when the field was cleared.
QString SetupDialog::printer() const { return m_printer->currentText().trimmed(); }
int SetupDialog::copies() const { return m_copies->value(); }
bool SetupDialog::preview() const { return m_preview->isChecked(); }

} // namespace korva::print
