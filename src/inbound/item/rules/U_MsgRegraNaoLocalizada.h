#pragma once

#include <QDialog>

class QGroupBox;
class QLineEdit;
class QPushButton;

namespace korva {

namespace db {
class Query;
}

// Tells which automatic tax rules an inbound item lacks, with the keys each
// lookup used: one group per missing tax, stacked, the window as tall as the
// groups shown.
class TF_MsgRegraNaoLocalizada : public QDialog {
    Q_OBJECT
public:
    // Nota is the invoice header, Item the item row.
    TF_MsgRegraNaoLocalizada(QWidget* owner, db::Query& Nota, db::Query& Item);

    void ChamaTela(bool FaltaICMS, bool FaltaIPI, bool FaltaPISCOFINS);

    QGroupBox* gbItem;
    QGroupBox* gbICMS;
    QGroupBox* gbIPI;
    QGroupBox* gbPISCOFINS;
    QLineEdit* DBEdit6;  // "Natureza"
    QLineEdit* DBEdit7;  // ICMS "Enquadramento"
    QLineEdit* DBEdit15; // PIS/COFINS "Enquadramento"
    QPushButton* cxButton1;

    static QString TextoNatureza(int natureza);
    static QString TextoEnquadramento(int enquadramento);

private:
    void arruma();
    db::Query& m_nota;
};

extern TF_MsgRegraNaoLocalizada* F_MsgRegraNaoLocalizada;

} // namespace korva
