/*
 * Tells a host whether a layout name can be called: a name pattern filters first, then a typed
 * lookup in the export table decides.
 */
#include "entry/LayoutNotaSaida.h"

#include "core/ErroCarregandoDll.h"
#include "core/TabelaExportacoes.h"

#include <QRegularExpression>

extern "C" bool layout_nota_saida(const char* Nome)
{
    const QString nome = QString::fromUtf8(Nome ? Nome : "");
    // The duplicates are of the same kind; only the invoice forms count.
    static const QRegularExpression nota(QStringLiteral("^ex_(impressao_nota_saida_|ImpressaoNotaSaida)[A-Za-z0-9_]+$"));
    if (!nota.match(nome).hasMatch())
        return false;
    try {
        // The routine found is dropped; only whether the lookup throws matters.
        korva::TabelaExportacoes::Procura<korva::RotinaNotaFaturada>(nome);
        return true;
    } catch (const korva::ErroCarregandoDll&) {
        return false;
    }
}
