// The releases of the item's computed tax values (the "Liberar" boxes), their
// revocation when an input changes, and the exits that recompute the taxes.
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "db/Field.h"
#include "db/Query.h"
#include "framework/DetailSave.h"
#include "inbound/item/rules/U_ValidacaoItemEntrada.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "ui/Connect.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"

namespace korva {

namespace {

// Null counts as zero, so the enter and exit pairs below see no change when a field goes from null
// to 0.
double nulo0(const QVariant& v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

// Only a full tick counts; a box in the partial state is treated as not released.
bool marcado(const QCheckBox* c)
{
    return c->checkState() == Qt::Checked;
}

// Tested before each setFocus in the click handler. Qt reports a widget as visible and enabled
// only when its parents are too, so an edit on a hidden page is passed over.
bool focavel(const QWidget* w)
{
    return w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus;
}

} // namespace

// Withdraws one release and then runs the shared click handler with the box as sender. Unless that
// box is also the one held in m_liberacaoClicada, the handler only adjusts edits and flags, and
// the recalculation is left to the exit that revoked it.
void TF_Nota_Entrada_Detalhe_Item_Novo::RevogaLiberacao(ui::DBCheckBox* B)
{
    // Outside edit mode neither the field nor the box is touched, and the handler called below
    // returns at once as well.
    if (marcado(B) && DetailSave::editing(MainTable)) {
        Item().fieldByName(B->dataField()).setAsFloat(0);
        B->setCheckState(Qt::Unchecked);
    }
    chkLiberadoICMSClick(B);
}

// One handler for all the release boxes, told apart by the field each box is bound to. A branch
// stores the flag, sets the state of the edit it governs, and recomputes a value only when the
// user unticks the box, except for the manual taxation box, which recomputes on ticking too.
void TF_Nota_Entrada_Detalhe_Item_Novo::chkLiberadoICMSClick(QObject* Sender)
{
    if (!MainTable || !DetailSave::editing(MainTable))
        return;
    auto* caixa = qobject_cast<ui::DBCheckBox*>(Sender);
    // A sender that is no release box, or a null one, asks only for the automatic tax check.
    if (!caixa) {
        VerificaImpostoEntradaAutomatico();
        return;
    }
    db::Query& item = Item();
    auto f = [&item](const char* c) -> db::Field& { return item.fieldByName(QLatin1String(c)); };
    // The user's own click, not a call from code.
    const bool ativo = Sender == m_liberacaoClicada;
    // Upper case on both sides, so the spelling of the bound field name in the form does not
    // decide the branch.
    const QString campo = caixa->dataField().toUpper();
    auto grava = [&item](ui::DBCheckBox* c) { item.fieldByName(c->dataField()).setAsFloat(marcado(c) ? 1 : 0); };
    // Clears the field and the box together; clearing just one would leave the screen and the
    // record disagreeing.
    auto desmarca = [&item](ui::DBCheckBox* c) {
        item.fieldByName(c->dataField()).setAsFloat(0);
        c->setCheckState(Qt::Unchecked);
    };
    // The recalculation with only the flags named.
    enum Flag { Base, Valor, ValorIpi, BasePisCofins, ValorPis, ValorCofins, ValorIss, Desoneracao };
    // Flags not named stay false, so a caller lists just what may be recomputed. The array has one
    // slot for each of the eight Flag values and must grow with the enum.
    auto recalcula = [&](std::initializer_list<std::pair<Flag, bool>> flags) {
        bool v[8] = {};
        for (auto [flag, ligado] : flags)
            v[flag] = ligado;
        // The arguments are matched by position: after the three situation codes come eleven
        // switches, of which the first, fourth and seventh are fixed at false here. Swapping two
        // of them would compile and recompute the wrong tax.
        verifica_situacao(f("CODIGO_SITUACAO_TRIBUTARIA").asString(), f("SITUACAO_TRIBUTARIA_IPI").asString(),
                          f("SITUACAO_TRIBUTARIA_PIS").asString(), false, v[Base], v[Valor], false, v[ValorIpi],
                          v[BasePisCofins], false, v[ValorPis], v[ValorCofins], v[ValorIss], v[Desoneracao]);
    };
    // A category figure as a number; a closed or empty query, a column that is not there and a
    // null value all give 0.
    auto cat = [this](const char* c) {
        db::Field* campo = Q_Categoria->active() && !Q_Categoria->isEmpty() ? Q_Categoria->findField(QLatin1String(c)) : nullptr;
        return campo ? nulo0(campo->value()) : 0.0;
    };

    if (campo == QLatin1String("TRIBUTACAO_ALTERADA_MANUAL")) {
        grava(caixa);
        HabilitaCampoLiberado(DBEdit43, caixa);
        const bool liberada = marcado(caixa);
        if (liberada && focavel(DBEdit43))
            DBEdit43->setFocus();
        if (ativo) {
            // The base is changing hands, so a released ICMS value is withdrawn first. The nested
            // call has another sender than the clicked box, so it recomputes nothing itself and
            // the single recalculation below does the work.
            if (marcado(chkLiberadoICMS)) {
                desmarca(chkLiberadoICMS);
                chkLiberadoICMSClick(chkLiberadoICMS);
            }
            // On ticking, Base and the PIS/COFINS flags are false and only the ICMS value is
            // recomputed, over the base the user now owns. On unticking all five are true and the
            // base is calculated again.
            recalcula({{Base, !liberada}, {Valor, true}, {BasePisCofins, !liberada}, {ValorPis, !liberada},
                       {ValorCofins, !liberada}});
        }
    } else if (campo == QLatin1String("LIBERADO_VALOR_ICMS_NFE1")) {
        grava(caixa);
        // Without a situation code there is nothing to release: the flag just stored is taken
        // back, the edit is locked and the closing tax check is skipped.
        if (f("CODIGO_SITUACAO_TRIBUTARIA").isNull()) {
            desmarca(caixa);
            AplicaEstadoEdicao(DBEdit44, EstadoEdicao::Travado);
            return;
        }
        // The edit is opened before the validation, which receives both the edit and the box and
        // so has the last word on them.
        AplicaEstadoEdicao(DBEdit44, EstadoEdicao::Editavel);
        ValidaSituacaoTributariaICMS(f("CODIGO_SITUACAO_TRIBUTARIA").asString(), false, DBEdit4,
                                     cat("NOTA_TRANSFERENCIA_ICMS"), DBEdit44, caixa,
                                     Nota().fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA")).asString(),
                                     cat("POSSUI_REGIME_ESPECIAL"));
        // The box is read again because the validation was handed it. A ticked box that cannot
        // pass the focus on does nothing more; an unticked one recomputes the ICMS value alone.
        if (marcado(caixa) && focavel(DBEdit44))
            DBEdit44->setFocus();
        else if (!marcado(caixa) && ativo)
            recalcula({{Valor, true}});
    } else if (campo == QLatin1String("LIBERADO_VALOR_IPI_NFE1")) {
        grava(caixa);
        if (f("SITUACAO_TRIBUTARIA_IPI").isNull()) {
            desmarca(caixa);
            AplicaEstadoEdicao(DBEdit5, EstadoEdicao::Travado);
            return;
        }
        AplicaEstadoEdicao(DBEdit5, EstadoEdicao::Editavel);
        ValidaSituacaoTributariaIPI(f("SITUACAO_TRIBUTARIA_IPI").asString(), false, DBEdit5, DBEdit48, caixa);
        // This path runs the tax check itself and returns, so the check at the end of the method
        // is not run a second time.
        if (marcado(caixa) && focavel(DBEdit48)) {
            DBEdit48->setFocus();
            VerificaImpostoEntradaAutomatico();
            return;
        }
        if (!marcado(caixa) && ativo)
            recalcula({{ValorIpi, true}});
    } else if (campo == QLatin1String("LIBERADO_VALOR_ISS1")) {
        grava(caixa);
        // The ISS release needs a base and a rate above zero. With a base of 100 and a null rate
        // the rate reads as 0, so the tick is undone and the edit locked.
        if (nulo0(f("BASE_CALCULO_ISS").value()) <= 0 || nulo0(f("ALIQUOTA_ISS").value()) <= 0) {
            desmarca(caixa);
            AplicaEstadoEdicao(DBEdit60, EstadoEdicao::Travado);
            return;
        }
        AplicaEstadoEdicao(DBEdit60, EstadoEdicao::Editavel);
        HabilitaValorImpostoLiberado(DBEdit58, DBEdit59, DBEdit60, caixa);
        if (marcado(caixa) && focavel(DBEdit60)) {
            DBEdit60->setFocus();
            VerificaImpostoEntradaAutomatico();
            return;
        }
        if (!marcado(caixa) && ativo)
            recalcula({{ValorIss, true}});
    } else if (campo == QLatin1String("LIBERADO_VALOR_PIS_NFE1") || campo == QLatin1String("LIBERADO_VALOR_COFINS_NFE1")) {
        // Both flags are stored whichever box was clicked, since one situation code rules the two
        // taxes and the validation below takes both boxes.
        grava(chkLiberadoPIS);
        grava(chkLiberadoCOFINS);
        if (f("SITUACAO_TRIBUTARIA_PIS").isNull()) {
            desmarca(chkLiberadoPIS);
            desmarca(chkLiberadoCOFINS);
            AplicaEstadoEdicao(DBEdit56, EstadoEdicao::Travado);
            AplicaEstadoEdicao(DBEdit57, EstadoEdicao::Travado);
            return;
        }
        AplicaEstadoEdicao(DBEdit56, EstadoEdicao::Editavel);
        AplicaEstadoEdicao(DBEdit57, EstadoEdicao::Editavel);
        ValidaSituacaoTributariaPisCofins(f("SITUACAO_TRIBUTARIA_PIS").asString(), false, DBEdit53, DBEdit56, DBEdit54,
                                          DBEdit57, chkLiberadoPIS, chkLiberadoCOFINS);
        const bool pis = caixa == chkLiberadoPIS;
        if (marcado(caixa)) {
            if (pis && focavel(DBEdit56))
                DBEdit56->setFocus();
            else if (!pis && focavel(DBEdit57))
                DBEdit57->setFocus();
        } else if (ativo) {
            // Only the tax just unticked is recomputed: for PIS the flags are true and false, so a
            // COFINS value still released is not overwritten.
            recalcula({{ValorPis, pis}, {ValorCofins, !pis}});
        }
    } else if (campo == QLatin1String("LIBERA_VALOR_DESONERACAO1")) {
        grava(caixa);
        HabilitaCampoLiberado(Edt_ValorDesoneracao, caixa);
        if (f("CODIGO_SITUACAO_TRIBUTARIA").isNull()) {
            desmarca(caixa);
            AplicaEstadoEdicao(Edt_ValorDesoneracao, EstadoEdicao::Travado);
            return;
        }
        AplicaEstadoEdicao(Edt_ValorDesoneracao, EstadoEdicao::Editavel);
        if (marcado(caixa) && focavel(Edt_ValorDesoneracao))
            Edt_ValorDesoneracao->setFocus();
        else if (!marcado(caixa) && ativo)
            recalcula({{Desoneracao, true}});
        // The final state is set after the recalculation and replaces the temporary opening above,
        // which the edit needed in order to take the focus.
        AplicaEstadoEdicao(Edt_ValorDesoneracao, marcado(caixa) ? EstadoEdicao::Liberado : EstadoEdicao::Travado);
        Edt_ValorDesoneracao->setEnabled(marcado(caixa));
    }
    VerificaImpostoEntradaAutomatico();
}

// ---- The values kept on entering, compared on leaving -------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit43Enter(QObject*)
{
    base_Old = nulo0(Item().fieldByName(QStringLiteral("BASE_CALCULO_ICMS")).value());
}

// The typed base stands and is never recomputed here. When it changed, the ICMS, PIS and COFINS
// releases fall before the recalculation, so the value switch below sees the boxes as the
// revocations left them.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit43Exit(QObject*)
{
    db::Query& item = Item();
    base_New = nulo0(item.fieldByName(QStringLiteral("BASE_CALCULO_ICMS")).value());
    const bool mudou = base_New != base_Old;
    if (mudou)
        for (ui::DBCheckBox* c : {chkLiberadoICMS, chkLiberadoPIS, chkLiberadoCOFINS})
            RevogaLiberacao(c);
    // PIS and COFINS, base and values, follow only a changed ICMS base; the ICMS value is
    // recomputed even without a change unless it is still released.
    verifica_situacao(item.fieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).asString(),
                      item.fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI")).asString(),
                      item.fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).asString(), false, false,
                      !marcado(chkLiberadoICMS), false, false, mudou, false, mudou, mudou, false, false);
    // The rate differential is written to the item, so it runs only in edit mode, and last, over
    // the values just recomputed.
    if (DetailSave::editing(MainTable))
        CalculaValorDiferencialAliquota();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit16Enter(QObject*)
{
    aliq_red_Old = nulo0(Item().fieldByName(QStringLiteral("REDUCAO_ICMS")).value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit16Exit(QObject*)
{
    db::Query& item = Item();
    aliq_red_New = nulo0(item.fieldByName(QStringLiteral("REDUCAO_ICMS")).value());
    const bool mudou = aliq_red_New != aliq_red_Old;
    if (mudou)
        RevogaLiberacao(chkLiberadoICMS);
    // Two boxes guard two results: a released base and a released value are each left alone, even
    // when the reduction changed.
    verifica_situacao(item.fieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).asString(),
                      item.fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI")).asString(),
                      item.fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).asString(), false,
                      !marcado(chkLiberadaBaseICMS), !marcado(chkLiberadoICMS), false, false, false, false, false,
                      false, false, false);
    // The relief switch above is false, so the relief is computed here instead, and only for a
    // changed reduction.
    if (mudou)
        CalculaDesoneracaoItem();
}

// The value typed stays as typed; only the highlighted ICMS is brought into line, and only when
// the value differs from valor_icms_old.
void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit44Exit(QObject*)
{
    valor_icms_new = nulo0(Item().fieldByName(QStringLiteral("VALOR_ICMS_NFE")).value());
    if (valor_icms_new != valor_icms_old)
        AtualizaICMSDestacado();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit46Enter(QObject*)
{
    valor_frete_Old = nulo0(Item().fieldByName(QStringLiteral("VALOR_FRETE")).value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit46Exit(QObject* Sender)
{
    // A locked freight edit cannot have changed, so passing through it neither redoes the totals
    // nor drops a release.
    if (!DBEdit46->isEnabled() || DBEdit46->isReadOnly())
        return;
    // Total first, then unit value, and both before the taxes, which are recomputed further down.
    Valor_Total(Sender);
    Valor_Unitario(Sender);
    db::Query& item = Item();
    valor_frete_New = nulo0(item.fieldByName(QStringLiteral("VALOR_FRETE")).value());
    const bool mudou = valor_frete_New != valor_frete_Old;
    if (mudou)
        revogaSeis();
    // The released states as the revocations left them.
    verifica_situacao(item.fieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).asString(),
                      item.fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI")).asString(),
                      item.fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).asString(), false,
                      !marcado(chkLiberadaBaseICMS), !marcado(chkLiberadoICMS), mudou, !marcado(chkLiberadoIPI), mudou,
                      mudou, !marcado(chkLiberadoPIS), !marcado(chkLiberadoCOFINS), !marcado(chkLiberadoISS), false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit47Exit(QObject*)
{
    db::Query& item = Item();
    base_ipi_New = nulo0(item.fieldByName(QStringLiteral("BASE_CALCULO_IPI")).value());
    // A changed IPI base withdraws the IPI release, so the switch below turns true and the value
    // follows the new base. With the base unchanged, a released value is kept.
    if (base_ipi_New != base_ipi_old)
        RevogaLiberacao(chkLiberadoIPI);
    verifica_situacao(item.fieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).asString(),
                      item.fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI")).asString(),
                      item.fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).asString(), false, false, false,
                      false, !marcado(chkLiberadoIPI), false, false, false, false, false, false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit19Enter(QObject*)
{
    qtde_caixas_Old = nulo0(Item().fieldByName(QStringLiteral("QUANTIDADE_CAIXA")).value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit19Exit(QObject*)
{
    // Leaving a locked edit keeps the earlier qtde_caixas_New.
    if (DBEdit19->isEnabled() && !DBEdit19->isReadOnly())
        qtde_caixas_New = nulo0(Item().fieldByName(QStringLiteral("QUANTIDADE_CAIXA")).value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_ValorIcmsDestacadoNfeEnter(QObject*)
{
    Valor_Icms_Destacado_Nfe_Old = nulo0(Item().fieldByName(QStringLiteral("VALOR_ICMS_DESTACADO_NFE")).value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_ValorIcmsDestacadoNfeExit(QObject*)
{
    db::Query& item = Item();
    Valor_Icms_Destacado_Nfe_New = nulo0(item.fieldByName(QStringLiteral("VALOR_ICMS_DESTACADO_NFE")).value());
    // An unchanged value ends here without any recalculation, unlike the base, reduction and
    // freight exits.
    if (Valor_Icms_Destacado_Nfe_New == Valor_Icms_Destacado_Nfe_Old)
        return;
    // The PIS/COFINS base is always recomputed, while each of the two values is skipped if its box
    // is ticked; this exit revokes no release.
    verifica_situacao(item.fieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).asString(),
                      item.fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI")).asString(),
                      item.fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).asString(), false, false, false,
                      false, false, true, false, !marcado(chkLiberadoPIS), !marcado(chkLiberadoCOFINS), false, false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::edtIcmsDiferidoExit(QObject*)
{
    db::Query& item = Item();
    // No old value is compared: every exit recomputes the ICMS value unless it is released.
    verifica_situacao(item.fieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).asString(),
                      item.fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI")).asString(),
                      item.fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).asString(), false, false,
                      !marcado(chkLiberadoICMS), false, false, false, false, false, false, false, false);
}

// Ticking or unticking it recomputes every base and value but the relief.
void TF_Nota_Entrada_Detalhe_Item_Novo::cbNaoConsideraDescontoClick(QObject*)
{
    // Changes of the box while the screen is not shown are ignored, so filling the form does not
    // revoke releases.
    if (!isVisible() || !MainTable)
        return;
    // The releases go before the recalculation, since every switch but the last is passed as true
    // and would overwrite values still marked as released.
    if (DetailSave::editing(MainTable))
        revogaSeis();
    if (!DetailSave::editing(MainTable))
        return;
    db::Query& item = Item();
    // The new choice is stored in the item before the taxes are recomputed.
    item.fieldByName(cbNaoConsideraDesconto->dataField()).setAsFloat(marcado(cbNaoConsideraDesconto) ? 1 : 0);
    verifica_situacao(item.fieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).asString(),
                      item.fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI")).asString(),
                      item.fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).asString(), true, true, true, true,
                      true, true, true, true, true, true, false);
}

} // namespace korva
