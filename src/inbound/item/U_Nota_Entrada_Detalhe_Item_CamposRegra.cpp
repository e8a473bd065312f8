// The PIS and COFINS rate edits the automatic rules set: leaving one
// recomputes the taxes.
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "inbound/item/rules/U_ValidacaoItemEntrada.h"
#include "ui/Abort.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DataSource.h"

namespace korva {

// Every tax recomputed, the bases too when the value changed; released values kept.
void TF_Nota_Entrada_Detalhe_Item_Novo::recalculaTudo(bool mudou)
{
    db::Query& item = Item();
    auto s = [&item](const char* c) { return item.fieldByName(QLatin1String(c)).asString(); };
    auto livre = [](ui::DBCheckBox* c) { return c->checkState() != Qt::Checked; };
    verifica_situacao(s("CODIGO_SITUACAO_TRIBUTARIA"), s("SITUACAO_TRIBUTARIA_IPI"), s("SITUACAO_TRIBUTARIA_PIS"), false,
                      livre(chkLiberadaBaseICMS), livre(chkLiberadoICMS), mudou, livre(chkLiberadoIPI), mudou, mudou,
                      livre(chkLiberadoPIS), livre(chkLiberadoCOFINS), livre(chkLiberadoISS), false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit53Enter(QObject*) {}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit53Exit(QObject*)
{
    recalculaTudo(false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit54Enter(QObject*) {}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit54Exit(QObject*)
{
    recalculaTudo(false);
}

} // namespace korva
