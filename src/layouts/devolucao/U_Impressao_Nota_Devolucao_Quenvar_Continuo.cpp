/*
 * Picks the Caxeru or Suvedo form by the selected return's company and leaves the printing to that
 * form's own entry point.
 */
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Quenvar_Continuo.h"

#include "core/TabelaExportacoes.h"
#include "layouts/devolucao/FormularioUmaPagina.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Quenvar_Caxeru.h"
#include "layouts/devolucao/U_Impressao_Nota_Devolucao_Quenvar_Suvedo.h"
#include "ui/Dialogs.h"

#include <exception>

namespace korva {

void impressao_nota_devolucao_quenvar_continuo(QObject* Owner, TRDprint* RD)
{
    // Zero stays in place when the lookup throws, and so takes the branch of every company but 4.
    int empresa = 0;
    try {
        empresa = int(devolucao_uma_pagina::EmpresaDaDevolucaoSelecionada(QStringLiteral("/*PRG #7956*/")));
    } catch (const std::exception&) {
        // Not found: the Suvedo form, as for every company but 4.
        ui::Dialogs::instance().message(QStringLiteral("Nota Fiscal não encontrada para impressão."),
                                        ui::MsgType::Warning, ui::Ok, QStringLiteral(".:: Advertência ::."));
    }
    // No silent cancel follows: each branch is the last thing done, so the caller gets a normal
    // return.
    if (empresa == 4)
        impressao_nota_devolucao_quenvar_caxeru(Owner, RD);
    else
        impressao_nota_devolucao_quenvar_suvedo(Owner, RD);
}

} // namespace korva

KORVA_EXPORTACAO(C, impressao_nota_devolucao_quenvar_continuo);
