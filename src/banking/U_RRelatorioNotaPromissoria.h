#pragma once

#include "framework/U_Relatorio_Default.h"
#include "print/TExtenso.h"

#include <QObject>

namespace korva::db {
class Query;
}

namespace korva {

// Promissory notes, one per receivable title of selection key 0, on a half
// sheet each, with the titles a note refers to listed under it. The caller
// fills the key, reopens Q_Relatorio and shows the report.
class TF_RRelatorioNotaPromissoria : public QObject, public TF_Relatorio_Default {
public:
    explicit TF_RRelatorioNotaPromissoria(QObject* parent = nullptr);

    db::Query* Q_Relatorio = nullptr;
    db::Query* Q_Titulos = nullptr;
    TExtenso Extenso1; // the amount, in reais and centavos
    TExtenso Extenso2; // plain numbers: the day and the year

    print::ReportElement* Linha1ExtensoData = nullptr;
    print::ReportElement* Linha2ExtensoData = nullptr;
    print::ReportElement* Linha1ValorExtenso = nullptr;
    print::ReportElement* Linha2ValorExtenso = nullptr;
    print::ReportElement* QRLabelReferente = nullptr;

    // The note band's event: the note's referenced titles and its two texts
    // in words.
    void QRBandNotaBeforePrint(int linha);

    // A text in words over two labels: broken at the first label's width
    // with its font, each line filled with " *" up to its label's right edge.
    static void QuebraEmDuasLinhas(const QString& texto, print::ReportElement& linha1, print::ReportElement& linha2);

private:
    void montaNota();
    void montaTitulos();
};

} // namespace korva
