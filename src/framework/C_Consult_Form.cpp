/*
 * Puts the legend, chart, details and print buttons on the inherited band in that order; none is
 * connected here, so their clicks wait for a derived screen.
 */
#include "framework/C_Consult_Form.h"

#include "ui/SpeedButton.h"

namespace korva {

TF_Consult_Form::TF_Consult_Form(QWidget* parent) : TF_Single_Form(parent)
{
    b_legenda = Band.addButton(QStringLiteral("b_legenda"), QStringLiteral("&Legenda"));
    b_grafico = Band.addButton(QStringLiteral("b_grafico"), QStringLiteral("&Gráfico"));
    b_detalhe = Band.addButton(QStringLiteral("b_detalhe"), QStringLiteral("&Detalhes"));
    b_imprime = Band.addButton(QStringLiteral("b_imprime"), QStringLiteral("&Imprime"));
}

} // namespace korva
