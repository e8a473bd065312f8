// The trip tab's "Desfazer Manifestação": the database's undo of each ticked
// CT-e's invoicing, each CT-e committed on its own.
#include "edoc/U_eDoc.h"

#include "core/U_KORVA_Fiscal.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "ui/Dialogs.h"

namespace korva {

void TF_eDoc::btnDesfazerFaturamentoCTeClick(QObject*)
{
    VerificaPermissaoCTe();
    db::Query& selecao = *selecionarCTe();
    verificaSelecaoFaturamento(selecao);
    ui::Dialogs& d = ui::Dialogs::instance();
    if (!d.question(QStringLiteral("Deseja desfazer o faturamento do(s) CTe(s) selecionado(s)?")))
        return;
    habilitarBotoes(false, false);
    db::Query* lista = queryAtiva();
    const double viagem = Q_Viagem->active() && !Q_Viagem->isEmpty()
                              ? Q_Viagem->fieldByName(QStringLiteral("ID_CTE_VIAGEM")).asFloat()
                              : 0;
    QList<int> ids;
    for (int r = 0; r < lista->recordCount(); ++r)
        if (lista->fieldByName(QStringLiteral("SEL")).displayTextAt(r) == QLatin1String("1"))
            ids.append(lista->fieldByName(QStringLiteral("ID_CTE")).valueAt(r).toInt());
    try {
        for (int id : ids)
            desfazerFaturamentoCTe(int(viagem), id);
    } catch (...) {
        habilitarBotoes(true, false);
        remarcarSelecaoCTe(selecao);
        throw;
    }
    d.information(QStringLiteral("Processamento Concluído!"));
    lista->close();
    lista->open();
    marcarSelecionados(*selecionarNFe());
    habilitarBotoes(true, false);
}

void TF_eDoc::desfazerFaturamentoCTe(int id_cte_viagem, int id_cte)
{
    const bool romaneio = Q_VerificaFat_NFe_CTe->active() && !Q_VerificaFat_NFe_CTe->isEmpty();
    db::Params p;
    p.add(QStringLiteral("viagem")).setAsInteger(romaneio ? 0 : id_cte_viagem);
    p.add(QStringLiteral("id_cte")).setAsInteger(id_cte);
    db::Session& s = *db::Session::defaultSession();
    s.transact([&] {
        s.exec(romaneio ? QStringLiteral("SELECT /*PRG# 8385*/ korva_fis.pkg_cte__desfaturar_cte_romaneio("
                                         ":viagem::numeric, :id_cte::numeric)")
                        : QStringLiteral("SELECT /*PRG# 8386*/ korva_fis.pkg_cte__desfaturar_cte(:viagem::numeric, "
                                         ":id_cte::numeric)"),
               p);
    });
}

} // namespace korva
