/*
 * Extends the base form's band with search, details, print and chart buttons, and gives derived
 * screens a common first step for a search and a title-click sort. Only the search button is
 * connected here; its handler is virtual, so a click reaches a derived screen's override.
 */
#include "framework/C_Consult_Form5.h"

#include "framework/SqlSort.h"
#include "framework/ToolBarBand.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"

namespace korva {

TF_Consult_Form5::TF_Consult_Form5(QWidget* parent) : TF_Single_Form5(parent)
{
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    B_Sair->setToolTip(QStringLiteral("Fechar a janela"));
    Band.addDivider();
    B_Localiza = Band.addButton(QStringLiteral("B_Localiza"), QStringLiteral("&Localizar"),
                                QStringLiteral("Localiza um registro"));
    b_detalhe = Band.addButton(QStringLiteral("b_detalhe"), QStringLiteral("&Detalhes"),
                               QStringLiteral("Exibir detalhes do item selecionado"));
    b_imprime = Band.addButton(QStringLiteral("b_imprime"), QStringLiteral("&Imprime"),
                               QStringLiteral("Imprimir os dados da consulta"));
    b_grafico = Band.addButton(QStringLiteral("b_grafico"), QStringLiteral("&Gráfico"),
                               QStringLiteral("Exibir o gráfico da consulta"));
    // The chart button exists but starts hidden, so a screen that has a chart must make it visible
    // itself.
    ToolBarBand::setButtonVisible(b_grafico, false);

    ui::on(B_Localiza, &QAbstractButton::clicked, this, [this] { B_LocalizaClick(B_Localiza); });
}

void TF_Consult_Form5::B_LocalizaClick(QObject*)
{
    // Abort keeps a derived search from running on after the focused control refused to let go.
    if (!ui::setActiveControl(this, nullptr))
        ui::Abort();
}

void TF_Consult_Form5::CliqueTitulo(ui::DBGrid* Grid, int Column)
{
    SqlSort::sortGrid(Grid, Column, SqlSort::AddWhere::WhenNoOrderMarker);
}

} // namespace korva
