#pragma once

#include "framework/U_Relatorio_Default.h"

#include <QObject>

namespace korva::db {
class Query;
}

namespace korva {

// The materials receipt of one inbound invoice: its items with the
// quantities invoiced and counted, under the invoice, its purchase orders,
// who authorised and bought them and who received them, repeated on every
// page. The caller opens the four queries and sets the receptor.
class TF_Relatorio_Recibo_Nota : public QObject, public TF_Relatorio_Default {
public:
    explicit TF_Relatorio_Recibo_Nota(QObject* parent = nullptr);

    db::Query* Q_Recibo;
    db::Query* Q_Ordem_Compra;
    db::Query* Q_Autorizante;
    db::Query* Q_Executor;

    print::ReportElement* QRDBTextNota;
    print::ReportElement* QRDBTextFornecedor;
    print::ReportElement* QRDBTextDataEntrada;
    print::ReportElement* QRLabel9;  // "O.C.:"
    print::ReportElement* QRLabel20; // "Autorizante Compra:"
    print::ReportElement* QRLabel21; // "Executor Compra:"
    print::ReportElement* QRLabel22; // "Receptor Compra:"

    // Opens the four queries on the invoice and empties the computed captions.
    void Abre(double sequencialNota);
    // The column header's captions, built anew before each page.
    void QRBand1BeforePrint();
};

} // namespace korva
