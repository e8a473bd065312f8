/*
 * Builds a report from a DB grid: the constructor names and sizes the bands, then CriaRelatorio
 * takes the grid's dataset and adds its visible columns with the alignments the grid gives.
 */
#include "framework/U_Listagem.h"

#include "framework/ListagemColunas.h"

namespace korva {

TF_Listagem::TF_Listagem() : ColumnHeaderBand1(Report.columnHeader), DetailBand1(Report.detail)
{
    ColumnHeaderBand1.name = QStringLiteral("ColumnHeaderBand1");
    ColumnHeaderBand1.height = print::pixelsToMm(18);
    DetailBand1.name = QStringLiteral("DetailBand1");
    DetailBand1.height = print::pixelsToMm(14);
    QRShape1->enabled = false;
    QRShape2->enabled = false;
}

void TF_Listagem::CriaRelatorio(ui::DBGrid* Grid)
{
    Report.dataset = DatasetDaGrade(Grid);
    // Without a dataset no column is added.
    if (!Report.dataset)
        return;
    for (const ColunaListagem& c : ColunasDaGrade(Grid))
        if (c.visivel)
            AdicionaColuna(c.titulo, c.largura, c.campo, c.alinhamentoTitulo, c.alinhamento);
}

} // namespace korva
