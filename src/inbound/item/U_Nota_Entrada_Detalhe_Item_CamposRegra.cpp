// The least of the tax-field handlers the automatic rules drive: each keeps
// its old value on entering, fills its description and recomputes the taxes
// on leaving. The field pages replace them with their full rules.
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

namespace {

double nulo0(const QVariant& v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

} // namespace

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

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit18Enter(QObject*)
{
    Cfop_Old = nulo0(Item().fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit18Exit(QObject*)
{
    db::Field& cfop = Item().fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO"));
    CFOP_new = nulo0(cfop.value());
    const QVariant nome = cfop.isNull() ? QVariant()
                                        : BuscaValor(QStringLiteral("KORVA_MAT.NATUREZA_OPERACAO"), QStringLiteral("NOME"),
                                                     QStringLiteral("CODIGO_NATUREZA_OPERACAO"), QString(), cfop.value());
    if (db::Field* d = Item().findField(QStringLiteral("DESCRICAO_NATUREZA_OPERACAO")))
        d->setValue(nome.isNull() ? QVariant(QString()) : nome);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20Enter(QObject*)
{
    sit_trib_Old = Item().fieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).asString();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit20Exit(QObject*)
{
    db::Query& item = Item();
    sit_trib_New = item.fieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).asString();
    const QVariant d = sit_trib_New.isEmpty()
                           ? QVariant()
                           : BuscaValor(QStringLiteral("KORVA_FIS.SITUACAO_TRIBUTARIA"), QStringLiteral("DESCRICAO"),
                                        QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"), QString(), sit_trib_New);
    if (db::Field* f = item.findField(QStringLiteral("DESCRICAO_SITUACAO_TRIBUTARIA")))
        f->setValue(d.isNull() ? QVariant(QString()) : d);
    // An unknown situation stops here, with its message.
    if (!sit_trib_New.isEmpty() && d.isNull() &&
        !ValidaSituacaoTributariaICMS(sit_trib_New, false, DBEdit4, 0, DBEdit44, chkLiberadoICMS,
                                      Nota().fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA")).asString(), 0)) {
        if (DBEdit20->isVisible() && DBEdit20->isEnabled())
            DBEdit20->setFocus();
        ui::Abort();
    }
    recalculaTudo(sit_trib_Old != sit_trib_New);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit16Enter(QObject*)
{
    aliq_red_Old = nulo0(Item().fieldByName(QStringLiteral("REDUCAO_ICMS")).value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit16Exit(QObject*)
{
    aliq_red_New = nulo0(Item().fieldByName(QStringLiteral("REDUCAO_ICMS")).value());
    recalculaTudo(aliq_red_New != aliq_red_Old);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtIcmsDiferidoExit(QObject*)
{
    recalculaTudo(false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit49Exit(QObject*)
{
    db::Query& item = Item();
    if (item.fieldByName(QStringLiteral("CODIGO_BASE_CREDITO")).isNull())
        return;
    ValidaBaseCreditoCFOP(item.findField(QStringLiteral("DESCRICAO_BASE_CREDITO")),
                          nulo0(item.fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).value()),
                          nulo0(item.fieldByName(QStringLiteral("CODIGO_BASE_CREDITO")).value()));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit50Exit(QObject*)
{
    db::Query& item = Item();
    if (item.fieldByName(QStringLiteral("CODIGO_TIPO_CREDITO")).isNull())
        return;
    ValidaTipoCreditoCFOP(item.findField(QStringLiteral("DESCRICAO_TIPO_CREDITO")),
                          nulo0(item.fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).value()),
                          nulo0(item.fieldByName(QStringLiteral("CODIGO_TIPO_CREDITO")).value()));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit51Enter(QObject*)
{
    sit_trib_pis_cofins_old = Item().fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).asString();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit51Exit(QObject*)
{
    db::Query& item = Item();
    sit_trib_pis_cofins_new = item.fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).asString();
    // One situation for both taxes.
    if (db::Field* cofins = item.findField(QStringLiteral("SITUACAO_TRIBUTARIA_COFINS")))
        cofins->setAsString(sit_trib_pis_cofins_new);
    recalculaTudo(sit_trib_pis_cofins_old != sit_trib_pis_cofins_new);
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
