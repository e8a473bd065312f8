/*
 * Prints invoices through the shared Quenvar routine on the member Tevoluma's form, to which it
 * adds a hook that prints the form number a second time.
 */
#include "layouts/manual/U_Impressao_Nota_Avulsa_Quenvar_Tevoluma.h"

#include "core/TabelaExportacoes.h"
#include "layouts/manual/ContinuoQuenvar.h"
#include "layouts/manual/FamiliaNotaAvulsa.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"

namespace korva {

namespace {

using namespace area_fixa;

// The member's row, and the form number again at (69, 108) in the default pitch.
const FormularioAreaFixa& Tevoluma()
{
    static const FormularioAreaFixa f = [] {
        FormularioAreaFixa f = ContinuoQuenvar(MembroContinuo::Tevoluma);
        // The hook captures nothing, because the form is static and outlives each run; it takes
        // the number from the invoice it is given, so 123 prints as 000123.
        f.depoisDoCanhoto = [](familia_nota_avulsa::NotaAvulsa& n) {
            n.rd.Imp(69, 108, FormatFloat(QStringLiteral("000000"), n.estado.NumeroFormulario));
        };
        return f;
    }();
    return f;
}

} // namespace

void impressao_nota_avulsa_quenvar_tevoluma(QObject* Owner, TRDprint* RD)
{
    ImprimeQuenvar(Owner, RD, Tevoluma());
}

} // namespace korva

KORVA_EXPORTACAO(C, impressao_nota_avulsa_quenvar_tevoluma);
