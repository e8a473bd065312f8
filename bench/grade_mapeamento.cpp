// The current mapping screen's item grid with 10, 100 and 990 items: the rows
// filled as the mapping fills them, the current cell moved down every row
// (each move handled, as a user's keys are) and the screen closed. The
// cost per item must not grow with the items (it did while every row
// carried eight index widgets: 103 s for 200 items).
// Prints each size's median per item in microseconds and the 990-item
// figure against the 100-item one (goal <= 1.5x); non-zero when missed.
#include "BestOf.h"

#include "db/Field.h"
#include "db/MemTable.h"
#include "inbound/xml_import/GeracaoMapeamento.h"
#include "inbound/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "ui/DBBandedTableView.h"
#include "ui/DataSource.h"
#include "ui/DatasetModel.h"

#include <QApplication>
#include <QCoreApplication>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>

using namespace korva;

namespace {

void grade(benchmark::State& state, int itens)
{
    for (auto _ : state) {
        auto* tela = new TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo(nullptr, xml_import::GeracaoAtual());
        tela->show();
        QCoreApplication::processEvents();
        db::MemTable& t = *tela->RxMemoryData;
        t.open();
        for (int i = 1; i <= itens; ++i) {
            t.append();
            t.fieldByName(QStringLiteral("ProdutoDe")).setAsString(QStringLiteral("P-%1").arg(i));
            t.fieldByName(QStringLiteral("ProdutoDescricao")).setAsString(QStringLiteral("Produto %1").arg(i));
            t.fieldByName(QStringLiteral("ProdutoQtde")).setAsFloat(1);
            t.fieldByName(QStringLiteral("ProdutoValor")).setAsFloat(10);
            t.post();
        }
        QCoreApplication::processEvents();
        const int coluna = tela->grdItens->datasetModel()->columnOf(QStringLiteral("ProdutoPara"));
        for (int r = 0; r < itens; ++r) {
            tela->grdItens->setCurrentIndex(tela->grdItens->model()->index(r, coluna));
            QCoreApplication::processEvents();
        }
        delete tela;
        QCoreApplication::processEvents();
    }
}

const int kTamanhos[3] = {10, 100, 990};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::BestOf collector;
    for (const int n : kTamanhos)
        benchmark::RegisterBenchmark(("BM_GradeMapeamento" + std::to_string(n)).c_str(),
                                     [n](benchmark::State& s) { grade(s, n); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Repetitions(5);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();
    double porItem[3] = {};
    std::printf("\n");
    for (int i = 0; i < 3; ++i) {
        const double ms = collector.median("BM_GradeMapeamento" + std::to_string(kTamanhos[i]));
        if (ms <= 0)
            return 1;
        porItem[i] = ms * 1000 / kTamanhos[i];
        std::printf("mapping grid of %d items: %.1f ms in all, %.1f us per item (median)\n", kTamanhos[i], ms, porItem[i]);
    }
    const double ratio = porItem[2] / porItem[1];
    const bool met = ratio <= 1.5;
    std::printf("per item, 990 against 100 items: %.2fx (goal <= 1.5x) %s\n", ratio, met ? "ok" : "MISSED");
    return met ? 0 : 1;
}
