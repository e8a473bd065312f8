/*
 * Builds a report from a grid or grid view. Each public CriaRelatorio hands cria two flags:
 * whether the source is a view, which widens the set of right-aligned types, and whether hidden
 * columns are left out.
 */
#include "framework/U_Listagem5.h"

#include "db/Dataset.h"
#include "db/Field.h"
#include "framework/ListagemColunas.h"
#include "ui/DBBandedTableView.h"
#include "ui/DataSource.h"

namespace korva {

namespace {

// Which field types the listing aligns right.
bool aDireita(db::DataType type, bool daVisao)
{
    switch (type) {
    case db::DataType::Integer:
    case db::DataType::Float:
        return true;
    case db::DataType::String:
    case db::DataType::DateTime:
        // A String column stands right when it comes from a view and left when it comes from a
        // plain DBGrid.
        return daVisao;
    default:
        return false;
    }
}

} // namespace

TF_Listagem5::TF_Listagem5() : ColumnHeaderBand1(Report.columnHeader), DetailBand1(Report.detail)
{
    ColumnHeaderBand1.name = QStringLiteral("ColumnHeaderBand1");
    ColumnHeaderBand1.height = print::pixelsToMm(20);
    ColumnHeaderBand1.background = QColor(0xC0, 0xC0, 0xC0); // silver
    DetailBand1.name = QStringLiteral("DetailBand1");
    DetailBand1.height = print::pixelsToMm(17);
    DetailBand1.background = Qt::white;
    QRLabel1->font.pointSize = 14;
    for (print::ReportElement* e : {QRLabel4, QRLabel5, QRSysData1, QRLabel6, QRSysData2})
        e->font.pointSize = 10;
    QRShape1->enabled = false;
    ShapeRodape->enabled = false;
}

namespace {

void cria(TF_Listagem5& r, ui::DBGrid* grade, bool daVisao, bool soVisiveis)
{
    r.Report.dataset = DatasetDaGrade(grade);
    if (!r.Report.dataset)
        return;
    const db::Dataset& ds = *r.Report.dataset;
    for (const ColunaListagem& c : ColunasDaGrade(grade)) {
        if (soVisiveis && !c.visivel)
            continue;
        const db::Field* f = const_cast<db::Dataset&>(ds).findField(c.campo);
        // Title and values share this alignment, not the grid's own. A column whose field is not
        // found goes left.
        const Qt::Alignment a = f && aDireita(f->dataType(), daVisao) ? Qt::AlignRight : Qt::AlignLeft;
        r.AdicionaColuna(c.titulo, c.largura, c.campo, a, a);
    }
}

} // namespace

void TF_Listagem5::CriaRelatorio(ui::DBGrid* Grid) { cria(*this, Grid, false, false); }

// The pointer's declared type picks the overload: a view passed as DBGrid* is listed by the plain
// grid's rules.
void TF_Listagem5::CriaRelatorio(ui::DBTableView* cxGridTV) { cria(*this, cxGridTV, true, false); }

void TF_Listagem5::CriaRelatorio(ui::DBBandedTableView* cxGridBDTV) { cria(*this, cxGridBDTV, true, true); }

} // namespace korva
