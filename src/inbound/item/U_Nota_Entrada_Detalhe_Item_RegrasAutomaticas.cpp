// The automatic inbound tax rules applied to an item when its material is
// left: each rule's values go in through the field's own enter and exit, and
// what a rule sets stays locked.
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"

#include "core/Excecao.h"
#include "db/Field.h"
#include "db/Query.h"
#include "inbound/item/rules/U_MsgRegraNaoLocalizada.h"
#include "inbound/tax_rules/U_RegraImpostoEntrada.h"
#include "ui/Abort.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DataSource.h"
#include "ui/DBLookupComboBox.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <memory>
#include <utility>
#include <vector>

namespace korva {

namespace {

double numero(const TRetornaRegra& r, int pos)
{
    if (pos >= r.size() || r[pos].isNull())
        return 0;
    bool ok = false;
    const double v = r[pos].toDouble(&ok);
    return ok ? v : 0;
}

QString texto(const TRetornaRegra& r, int pos)
{
    return pos < r.size() && !r[pos].isNull() ? r[pos].toString() : QString();
}

// A credit flag from the value's text: 0 when it is not a whole number.
int inteiro(const TRetornaRegra& r, int pos)
{
    bool ok = false;
    const int v = texto(r, pos).trimmed().toInt(&ok);
    return ok ? v : 0;
}

// The lock or unlock each table row decides, kept to be applied again at
// the end: a later field's release refresh locks every tax field, and would
// shut the fields a rule left empty for the user to type.
using Travas = std::vector<std::pair<QWidget*, bool>>;

void trava(Travas& feitas, std::initializer_list<QWidget*> ws, bool travado)
{
    for (QWidget* w : ws) {
        w->setEnabled(!travado);
        feitas.emplace_back(w, travado);
    }
}

QString mensagemDe(const std::exception& e)
{
    if (auto* k = dynamic_cast<const Exception*>(&e))
        return k->Message();
    if (auto* n = dynamic_cast<const ui::Notice*>(&e))
        return n->text();
    // A handler that stopped after its own message.
    if (dynamic_cast<const ui::SilentAbort*>(&e))
        return QStringLiteral("Operação cancelada.");
    return QString::fromUtf8(e.what());
}

} // namespace

bool TF_Nota_Entrada_Detalhe_Item_Novo::AplicaRegrasImpostos(QObject* Sender, double Entidade)
{
    VerificaImpostoEntradaAutomatico();
    if (!vImpostoEntradaAutomatico)
        return true;
    db::Query& item = Item();
    db::Query& nota = Nota();
    auto f = [&item](const char* c) -> db::Field& { return item.fieldByName(QLatin1String(c)); };
    auto h = [&nota](const char* c) -> db::Field& { return nota.fieldByName(QLatin1String(c)); };
    using T = TF_Nota_Entrada_Detalhe_Item_Novo;
    using Handler = void (T::*)(QObject*);
    // Through E: its enter, the value, its exit, all with the material exit's Sender.
    auto poe = [&](const char* campo, const QVariant& valor, Handler entra, Handler sai) {
        if (entra)
            (this->*entra)(Sender);
        f(campo).setValue(valor);
        if (sai)
            (this->*sai)(Sender);
    };
    auto credito = [&](const char* campo, int valor, QWidget* caixa) {
        f(campo).setAsInteger(valor);
        if (valor > 0) {
            Valor_Unitario(Sender);
            caixa->setEnabled(false);
        }
    };
    const int categoria = h("SEQUENCIAL_CATEGORIA").asInteger();
    const int classificacao = f("ID_CLASSIFICACAO_FISCAL").asInteger();
    const QDateTime entrada = h("DATA_ENTRADA").asDateTime();
    const int enquadramento = h("ENQUADRAMENTO").asInteger();
    bool faltaICMS = false, faltaIPI = false, faltaPISCOFINS = false;
    Travas travas;

    auto falha = [&](const QString& texto, const std::exception& e, bool focaMaterial) {
        ui::Dialogs::instance().error(texto + QLatin1Char('\n') + mensagemDe(e));
        LimpaCamposImpostos();
        if (focaMaterial && DBEdit1->isEnabled() && DBEdit1->isVisible())
            DBEdit1->setFocus();
        ui::Abort();
    };

    const TRetornaRegra icms = RetornaRegraICMS(categoria, h("UF_CLIENTE_FORNECEDOR").asString(), h("UF_EMPRESA").asString(),
                                                h("NATUREZA_ESTABELECIMENTO").asInteger(), enquadramento, classificacao,
                                                entrada);
    if (numero(icms, 0) > 0) {
        try {
            f("ID_PARAMETRO_IMP_ENT_ICMS").setValue(icms[0]);
            const bool cfop = numero(icms, 8) > 0;
            if (cfop)
                poe("CODIGO_NATUREZA_OPERACAO", icms[8], &T::DBEdit18Enter, &T::DBEdit18Exit);
            trava(travas, {DBEdit18, b_cfop}, cfop);
            const bool cst = !texto(icms, 9).isEmpty();
            if (cst)
                poe("CODIGO_SITUACAO_TRIBUTARIA", icms[9], &T::DBEdit20Enter, &T::DBEdit20Exit);
            trava(travas, {DBEdit20, b_STributaria}, cst);
            const bool aliquota = numero(icms, 10) > 0;
            if (aliquota)
                poe("ICMS", icms[10], &T::DBEdit4Enter, &T::DBEdit4Exit);
            trava(travas, {DBEdit4}, aliquota);
            const bool reducao = numero(icms, 11) > 0;
            if (reducao)
                poe("REDUCAO_ICMS", icms[11], &T::DBEdit16Enter, &T::DBEdit16Exit);
            trava(travas, {DBEdit16}, reducao);
            const bool diferido = numero(icms, 15) > 0;
            if (diferido)
                poe("ICMS_DIFERIDO", icms[15], nullptr, &T::edtIcmsDiferidoExit);
            trava(travas, {edtIcmsDiferido}, diferido);
            if (numero(icms, 21) > 0) {
                poe("DIFERENCIAL_ALIQUOTA", icms[21], nullptr, &T::DBEdit45Exit);
                trava(travas, {DBEdit45}, true);
            }
            const bool reducaoSt = numero(icms, 14) > 0;
            if (reducaoSt)
                f("ALIQUOTA_REDUCAO_ICMS_ST").setValue(icms[14]);
            trava(travas, {DbEdtAliquotaReducaoICMSST}, reducaoSt);
            // The ICMS-ST rate is the MVA column, not the internal one.
            const bool aliquotaSt = numero(icms, 13) > 0;
            if (aliquotaSt)
                f("ALIQUOTA_ICMS_ST").setValue(icms[13]);
            trava(travas, {DbEdtAliquotaAproveitamentoICMSST}, aliquotaSt);
            credito("CREDITA_ICMS", inteiro(icms, 22), cbIcms);
            credito("CREDITA_ICMS_ST", inteiro(icms, 23), CBICMSST);
            credito("CREDITA_DIFERENCIAL_ALIQUOTA", inteiro(icms, 24), cbxDifAliquota);
            f("FORMATO_ICMS_ST_RETIDO").setValue(icms.value(25));
            if (!texto(icms, 25).isEmpty()) {
                DBLCBFormatoICMSSTCloseUp(Sender);
                DBLCBFormatoICMSST->setEnabled(false);
            }
            if (numero(icms, 26) > 0) {
                f("ALIQUOTA_ESTADO_ORIGEM").setValue(icms[26]);
                Edt_AliquotaEstadoOrigem->setEnabled(false);
            }
            if (numero(icms, 27) > 0) {
                f("ALIQUOTA_ICMS_INTERNO").setValue(icms[27]);
                DBEdit37->setEnabled(false);
            }
        } catch (const std::exception& e) {
            falha(QStringLiteral("Ocorreu um erro ao buscar as Regras de Impostos de ICMS para entrada desse produto: "), e,
                  true);
        }
    } else {
        faltaICMS = true;
    }

    const TRetornaRegra ipi = RetornaRegraIPI(categoria, classificacao, int(Entidade), entrada);
    if (numero(ipi, 0) > 0) {
        try {
            f("ID_PARAMETRO_IMP_ENT_IPI").setValue(ipi[0]);
            const bool cst = !texto(ipi, 5).isEmpty();
            if (cst)
                poe("SITUACAO_TRIBUTARIA_IPI", ipi[5], &T::DBEdit38Enter, &T::DBEdit38Exit);
            trava(travas, {DBEdit38, SpeedButton11}, cst);
            const bool aliquota = numero(ipi, 6) > 0;
            if (aliquota)
                poe("IPI", ipi[6], &T::DBEdit5Enter, &T::DBEdit5Exit);
            trava(travas, {DBEdit5}, aliquota);
            credito("CREDITA_IPI", inteiro(ipi, 12), cbIpi);
        } catch (const std::exception& e) {
            falha(QStringLiteral("Ocorreu um erro ao buscar as Regras de impostos de IPI para entrada desse produto: "), e,
                  false);
        }
    } else {
        faltaIPI = true;
    }

    const TRetornaRegra pis = RetornaRegraPISCOFINS(categoria, classificacao, enquadramento, int(Entidade), entrada);
    if (numero(pis, 0) > 0) {
        try {
            f("ID_PARAMETRO_IMP_ENT_PISCOFINS").setValue(pis[0]);
            const bool base = numero(pis, 6) > 0;
            if (base) {
                f("CODIGO_BASE_CREDITO").setValue(pis[6]);
                DBEdit49Exit(Sender);
            }
            trava(travas, {DBEdit49, b_base_credito}, base);
            const bool tipo = numero(pis, 7) > 0;
            if (tipo) {
                f("CODIGO_TIPO_CREDITO").setValue(pis[7]);
                DBEdit50Exit(Sender);
            }
            trava(travas, {DBEdit50, b_tipo_credito}, tipo);
            const bool cst = !texto(pis, 8).isEmpty();
            if (cst)
                poe("SITUACAO_TRIBUTARIA_PIS", pis[8], &T::DBEdit51Enter, &T::DBEdit51Exit);
            trava(travas, {DBEdit51, b_sit_pis_cofins}, cst);
            const bool aliquotaPis = numero(pis, 9) > 0;
            if (aliquotaPis)
                poe("ALIQUOTA_PERCENTUAL_PIS", pis[9], &T::DBEdit53Enter, &T::DBEdit53Exit);
            trava(travas, {DBEdit53}, aliquotaPis);
            const bool aliquotaCofins = numero(pis, 10) > 0;
            if (aliquotaCofins)
                poe("ALIQUOTA_PERCENTUAL_COFINS", pis[10], &T::DBEdit54Enter, &T::DBEdit54Exit);
            trava(travas, {DBEdit54}, aliquotaCofins);
            credito("CREDITA_PIS", inteiro(pis, 17), cbPis);
            credito("CREDITA_COFINS", inteiro(pis, 18), cbCofins);
        } catch (const std::exception& e) {
            falha(QStringLiteral("Ocorreu um erro ao buscar as Regras de impostos de PIS/COFINS para entrada desse "
                                 "produto: "),
                  e, true);
        }
    } else {
        faltaPISCOFINS = true;
    }

    if (!faltaICMS && !faltaIPI && !faltaPISCOFINS) {
        for (auto [w, travado] : travas)
            w->setEnabled(!travado);
        return true;
    }
    {
        auto janela = std::make_unique<TF_MsgRegraNaoLocalizada>(this, nota, item);
        F_MsgRegraNaoLocalizada = janela.get();
        janela->ChamaTela(faltaICMS, faltaIPI, faltaPISCOFINS);
        F_MsgRegraNaoLocalizada = nullptr;
    }
    LimpaCamposImpostos();
    if (DBEdit1->isEnabled() && DBEdit1->isVisible())
        DBEdit1->setFocus();
    return false;
}

} // namespace korva
