#pragma once

#include "framework/C_Filter5.h"

class QComboBox;
class QDateTimeEdit;
class QLineEdit;
class QPlainTextEdit;

namespace korva {

// The manifest event the user sends for the keys listed: its kind, date,
// time zone and justification. "Envia" accepts.
class TF_Notas_Destinadas_Mde : public TFilter5 {
    Q_OBJECT
public:
    explicit TF_Notas_Destinadas_Mde(QWidget* parent = nullptr);
    ~TF_Notas_Destinadas_Mde() override;

    QPlainTextEdit* Memo1;
    QDateTimeEdit* cxDataEvento;
    QLineEdit* edFuso;
    QComboBox* ComboBox1;
    QPlainTextEdit* Memo2;

    void FormCreate(QObject* Sender);
};
extern TF_Notas_Destinadas_Mde* F_Notas_Destinadas_Mde;

} // namespace korva
