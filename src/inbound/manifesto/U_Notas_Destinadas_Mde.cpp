/*
 * Collects the particulars of a manifest event in a fixed-size dialog. It sends nothing itself:
 * the caller puts the keys in Memo1, which the user cannot edit, and reads the other fields once
 * the dialog is accepted. The event date starts from DataServidor and can be changed.
 */
#include "inbound/manifesto/U_Notas_Destinadas_Mde.h"

#include "core/U_KORVA.h"
#include "ui/SpeedButton.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace korva {

TF_Notas_Destinadas_Mde* F_Notas_Destinadas_Mde = nullptr;

TF_Notas_Destinadas_Mde::TF_Notas_Destinadas_Mde(QWidget* parent) : TFilter5(parent)
{
    setObjectName(QStringLiteral("F_Notas_Destinadas_Mde"));
    setWindowTitle(QString::fromUtf8("Manifestação do Destinatário"));
    SpeedButton2->setText(QStringLiteral("Envia"));
    auto* f = new QFormLayout;
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    f->addRow(QStringLiteral("Chaves"), Memo1);
    cxDataEvento = new QDateTimeEdit(this);
    cxDataEvento->setObjectName(QStringLiteral("cxDataEvento"));
    cxDataEvento->setDisplayFormat(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    f->addRow(QStringLiteral("Data Evento"), cxDataEvento);
    // The offset is free text beside the date, since the date field's display format has no room
    // for it. Nothing here checks what is typed.
    edFuso = new QLineEdit(QStringLiteral("-03:00"), this);
    edFuso->setObjectName(QStringLiteral("edFuso"));
    f->addRow(QStringLiteral("Fuso"), edFuso);
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The order sets the index of each event, from 0 for "Conhecimento da Operação" to 4 for
    // "Desacordo". Inserting or moving an entry changes the indexes that follow it.
    ComboBox1->addItems({QString::fromUtf8("Conhecimento da Operação"), QString::fromUtf8("Confirmação da Operação"),
                         QString::fromUtf8("Desconhecimento da Operação"), QString::fromUtf8("Operação não realizada"),
                         QStringLiteral("Desacordo")});
    f->addRow(QStringLiteral("Evento"), ComboBox1);
    Memo2 = new QPlainTextEdit(this);
    Memo2->setObjectName(QStringLiteral("Memo2"));
    f->addRow(QStringLiteral("Justificativa"), Memo2);
    mainLayout()->addLayout(f);
    setFixedSize(560, 420);
    // Runs last because it writes to cxDataEvento, which must already exist.
    FormCreate(this);
}

TF_Notas_Destinadas_Mde::~TF_Notas_Destinadas_Mde()
{
    // Leaves the global alone when it already refers to another instance.
    if (F_Notas_Destinadas_Mde == this)
        F_Notas_Destinadas_Mde = nullptr;
}

void TF_Notas_Destinadas_Mde::FormCreate(QObject*)
{
    cxDataEvento->setDateTime(DataServidor());
}

} // namespace korva
