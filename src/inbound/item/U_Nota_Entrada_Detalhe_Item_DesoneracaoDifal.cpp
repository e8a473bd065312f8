// The item's ICMS relief by the invoicing method and the company's benefits,
// its rate differential and the DIFAL page's sharing between the states, the
// ICMS-ST values and the IVA page.
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_NovoControles.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/item/CustoUnitarioItem.h"
#include "inbound/item/rules/U_ValidacaoItemEntrada.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "ui/Connect.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QTabWidget>

namespace korva {

namespace {

// Reads a null as 0, so a blank and a typed zero count as equal in the old/new comparisons and the
// sums need no null checks of their own.
double nulo0(const QVariant& v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

// isVisible() is also false while a parent is hidden, for instance when the field sits on a tab
// page that is not the current one. CKLIBERABASEDIFClick uses the result for more than focus:
// there it decides whether the base may be released or recomputed.
bool podeFocar(const QWidget* w)
{
    return w->isVisible() && w->isEnabled();
}

// What the relief does with the item: write an amount, clear it, or nothing.
struct Desoneracao {
    // Mantem is the default, so an empty Desoneracao{} leaves the item's fields as they are. Limpa
    // differs from it by wiping a relief already written.
    enum Tipo { Mantem, Limpa, Grava } tipo = Mantem;
    double valor = 0;
    // True when the outcome also sets COD_AJUSTE_ICMS_DESONERADO; false leaves the code the item
    // already has.
    bool comCodigo = false;
};

} // namespace

// True for four situations, matched exactly and in upper case. The three differential methods that
// call it then leave the item untouched, even in edit state; the relief and the DIFAL sharing test
// only MainTable and the edit state.
bool TF_Nota_Entrada_Detalhe_Item_Novo::notaTravada() const
{
    const QString s = situacao();
    return s == QLatin1String("C") || s == QLatin1String("F") || s == QLatin1String("O") || s == QLatin1String("R");
}

// Recomputes with only the two ICMS flags open to the caller. They go in as the fifth and sixth
// arguments, where recalculaTudo passes the ICMS release boxes; those boxes are not consulted
// here, so the caller alone decides what is overwritten.
void TF_Nota_Entrada_Detalhe_Item_Novo::recalcula(bool atualiza_base, bool atualiza_valor_imposto)
{
    db::Query& item = Item();
    verifica_situacao(item.fieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).asString(),
                      item.fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI")).asString(),
                      item.fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).asString(), false, atualiza_base,
                      atualiza_valor_imposto, false, false, false, false, false, false, false, false);
}

// Creates the DIFAL and IVA fields, then wires the handlers. The wiring dereferences its controls
// at once, so the ones used but not created here, such as Edt_AliquotaDesoneracao,
// DBEditAliquotaIVA and CKLIBERABASEDIF, must exist before this runs.
void TF_Nota_Entrada_Detalhe_Item_Novo::montaDesoneracaoDifal()
{
    ui::DataSource* ds = m_itens;
    auto edit = [ds](QWidget* pai, const char* nome, const char* campo, int x, int y, int w = 90) {
        return item_tela::edit(ds, pai, nome, campo, x, y, w);
    };
    auto rotulo = [](QWidget* pai, const QString& texto, int x, int y, int w = 130) {
        return item_tela::rotulo(pai, texto, x, y, w);
    };

    rotulo(tbDifal, QStringLiteral("Base Calc. UF Término"), 8, 100);
    edtDifaBaseCalcUFTermino = edit(tbDifal, "edtDifaBaseCalcUFTermino", "DIFAL_BASE_ICMS_DESTINO", 8, 116);
    rotulo(tbDifal, QStringLiteral("Alíquota UF Término"), 148, 100);
    edtDifaAliquotaUFDestino = edit(tbDifal, "edtDifaAliquotaUFDestino", "DIFAL_ALIQUOTA_ICMS_DESTINO", 148, 116, 60);
    rotulo(tbDifal, QStringLiteral("Alíquota InterEstadual"), 288, 100);
    edtDifaAliquotaInterEstadual =
        edit(tbDifal, "edtDifaAliquotaInterEstadual", "DIFAL_ALIQUOTA_INTERESTADUAL", 288, 116, 60);
    rotulo(tbDifal, QStringLiteral("Alíq. Redução UF Término"), 428, 100, 150);
    edtAliquotaReducaoUfDest = edit(tbDifal, "edtAliquotaReducaoUfDest", "DIFAL_ALIQUOTA_REDUCAO_DESTINO", 428, 116, 60);
    rotulo(tbDifal, QStringLiteral("Percentual Partilha"), 588, 100);
    edtDifaPercentualPartilha = edit(tbDifal, "edtDifaPercentualPartilha", "DIFAL_PERCENTUAL_PARTILHA", 588, 116, 60);
    rotulo(tbDifal, QStringLiteral("% Combate Pobreza"), 8, 144);
    edtDifaPercentualPobreza = edit(tbDifal, "edtDifaPercentualPobreza", "DIFAL_PERCENTUAL_POBREZA", 8, 160, 60);
    rotulo(tbDifal, QStringLiteral("Valor Combate Pobreza"), 148, 144);
    edtDifaValorCombatePobreza = edit(tbDifal, "edtDifaValorCombatePobreza", "DIFAL_VALOR_COMBATE_POBREZA", 148, 160);
    rotulo(tbDifal, QStringLiteral("Valor ICMS Início"), 288, 144);
    edtDifaValorICMSInicio = edit(tbDifal, "edtDifaValorICMSInicio", "DIFAL_VALOR_ICMS_INICIO", 288, 160);
    rotulo(tbDifal, QStringLiteral("Valor ICMS Término"), 428, 144);
    edtDifaValorICMSDestino = edit(tbDifal, "edtDifaValorICMSDestino", "DIFAL_VALOR_ICMS_DESTINO", 428, 160);
    btnCalculoDifal = item_tela::botao(tbDifal, "btnCalculoDifal", QStringLiteral("Calcular"), 588, 158, 90);

    rotulo(TSIVA, QStringLiteral("Base Cálculo"), 8, 56);
    // Bound to the item's ordinary ICMS base, as DBEditImpostoIVA is to VALOR_ICMS_NFE. A base
    // typed on this page is therefore the one the relief and the DIFAL sharing read.
    DBEditBaseIVA = edit(TSIVA, "DBEditBaseIVA", "BASE_CALCULO_ICMS", 8, 72);
    rotulo(TSIVA, QStringLiteral("Valor Imposto"), 148, 56);
    DBEditImpostoIVA = edit(TSIVA, "DBEditImpostoIVA", "VALOR_ICMS_NFE", 148, 72);
    rotulo(TSIVA, QStringLiteral("Inciso"), 288, 56);
    DBEditInciso = edit(TSIVA, "DBEditInciso", "IVA_INCISO", 288, 72, 120);
    rotulo(TSIVA, QStringLiteral("Casilla"), 428, 56);
    DBEditCasilla = edit(TSIVA, "DBEditCasilla", "IVA_CAIXA", 428, 72, 120);

    using T = TF_Nota_Entrada_Detalhe_Item_Novo;
    // The Enter handlers store the value found on entry and the matching Exit handlers compare
    // against it. Wiring an Exit without its Enter would compare with a value left over from an
    // earlier visit or item.
    auto entrada = [this](ui::DBEdit* e, void (T::*h)(QObject*)) {
        e->onEnter = [this, h](QObject* s) { (this->*h)(s); };
    };
    auto saida = [this](ui::DBEdit* e, void (T::*h)(QObject*)) {
        e->onExit = [this, h](QObject* s) { (this->*h)(s); };
    };
    entrada(Edt_AliquotaDesoneracao, &T::Edt_AliquotaDesoneracaoEnter);
    saida(Edt_AliquotaDesoneracao, &T::Edt_AliquotaDesoneracaoExit);
    entrada(Edt_AliquotaEstadoOrigem, &T::Edt_AliquotaEstadoOrigemEnter);
    saida(Edt_AliquotaEstadoOrigem, &T::Edt_AliquotaEstadoOrigemExit);
    saida(DBEditBASEDIFERENCIAL, &T::DBEditBASEDIFERENCIALExit);
    saida(DBEdit45, &T::DBEdit45Exit);
    saida(edtDifaValorCombatePobreza, &T::edtDifaValorCombatePobrezaExit);
    saida(DbEdtValorSAproveitamentoICMSST, &T::DbEdtValorSAproveitamentoICMSSTExit);
    // Both ICMS-ST amounts share one handler, which tells them apart only through the Sender it
    // passes on to the totals.
    saida(DbEdtValorAproveitamentoICMSST, &T::DbEdtValorSAproveitamentoICMSSTExit);
    entrada(DBEditBaseIVA, &T::DBEditBaseIVAEnter);
    saida(DBEditBaseIVA, &T::DBEditBaseIVAExit);
    entrada(DBEditAliquotaIVA, &T::DBEditAliquotaIVAEnter);
    saida(DBEditAliquotaIVA, &T::DBEditAliquotaIVAExit);
    entrada(DBEditImpostoIVA, &T::DBEditImpostoIVAEnter);
    saida(DBEditImpostoIVA, &T::DBEditImpostoIVAExit);
    // Qt emits clicked for the user's action, not when code calls setCheckState, so code that
    // changes a box must call its handler itself.
    ui::on(CKLIBERABASEDIF, &QAbstractButton::clicked, this, [this] { CKLIBERABASEDIFClick(CKLIBERABASEDIF); });
    ui::on(btnCalculoDifal, &QAbstractButton::clicked, this, [this] { btnCalculoDifalClick(btnCalculoDifal); });
    // activated fires when the user picks an entry, even the same one again, and not when code
    // sets the index, so filling the combo starts no recomputation.
    ui::on(DBLCBFormatoICMSST, &QComboBox::activated, this, [this](int) { DBLCBFormatoICMSSTCloseUp(DBLCBFormatoICMSST); });
    // Page changes made while the window is hidden or m_mostrando is set are skipped, so that they
    // do not move the focus.
    ui::on(PageControl4, &QTabWidget::currentChanged, this, [this](int i) {
        if (isVisible() && !m_mostrando && PageControl4->widget(i) == tbDifal)
            tbDifalShow(tbDifal);
    });
}

// ---- The relief --------------------------------------------------------------

int TF_Nota_Entrada_Detalhe_Item_Novo::EmpresaExigeBeneficioFiscal(double Empresa)
{
    // The lookup runs on the item's own session, like the others here, and so sees what that
    // session has written but not yet committed.
    db::Query q(nullptr, Item().session());
    q.setSql(QStringLiteral("SELECT /*PRG #1757*/ NVL(EXIGE_BENEFICIO_FISCAL_ICMS, 0) EXIGE_BENEFICIO_FISCAL_ICMS"
                            "  FROM KORVA_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(Empresa);
    q.open();
    // A company without a row counts as 0, the same as a null column. Callers compare the result
    // with 1, so any other value leaves the requirement off.
    return q.isEmpty() ? 0 : int(q.fieldByName(QStringLiteral("EXIGE_BENEFICIO_FISCAL_ICMS")).asFloat());
}

// Only the existence of a row for this company and CST counts; the code it selects is not read.
bool TF_Nota_Entrada_Detalhe_Item_Novo::PossuiBeneficioFiscalICMS(const QString& CST, double Empresa)
{
    db::Query q(nullptr, Item().session());
    q.setSql(QStringLiteral("SELECT /*PRG #1757*/ CODIGO_BENEFICIO FROM KORVA_FIS.EMPRESA_BENEFICIO_ICMS"
                            " WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA AND CODIGO_SITUACAO_TRIBUTARIA = :CST"));
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(Empresa);
    q.paramByName(QStringLiteral("CST")).setAsString(CST);
    q.open();
    return !q.isEmpty();
}

// Takes the first matching row by ID when several fit. Codigo is overwritten in either case: with
// no match it comes back empty, not with the value passed in.
void TF_Nota_Entrada_Detalhe_Item_Novo::BuscaCodigoAjusteDesoneracao(const QString& UF, QString& Codigo, double Categoria)
{
    db::Query q(nullptr, Item().session());
    q.setSql(QStringLiteral("SELECT /*PRG #1757*/ CODIGO_AJUSTE COD_AJUSTE_ICMS_DESONERADO, ID_HISTORICO_ICMS"
                            "  FROM KORVA_MAT.CATEGORIA_AJUSTES_EFD"
                            " WHERE UF = :UF AND FINALIDADE = 'ID' AND SEQUENCIAL_CATEGORIA_ENTRADA = :CATEGORIA"
                            " ORDER BY ID_CATEGORIA_AJUSTES_EFD"));
    q.paramByName(QStringLiteral("UF")).setAsString(UF);
    q.paramByName(QStringLiteral("CATEGORIA")).setAsFloat(Categoria);
    q.open();
    Codigo = q.isEmpty() ? QString() : q.fieldByName(QStringLiteral("COD_AJUSTE_ICMS_DESONERADO")).asString();
}

// Picks one of three outcomes (write, clear or keep) from the invoicing method, SUFRAMA, the
// company's benefit and the deferral, and applies it in the switch at the end. Nothing is written
// before that switch, so an early return leaves the item's relief as it was.
void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaDesoneracaoItem()
{
    if (!MainTable || !(editando() || inserindo()))
        return;
    db::Query& item = Item();
    auto f = [&item](const char* c) -> db::Field& { return item.fieldByName(QLatin1String(c)); };
    auto n = [&f](const char* c) { return nulo0(f(c).value()); };
    // Five method names are known. METODO_M and METODO_H look at SUFRAMA first, METODO_O and
    // METODO_P stop when the note has one, METODO_E ignores it, and with any other value the
    // relief is not touched.
    const QString M = BuscaConfig(QStringLiteral("calculo_faturamento")).toString();
    const bool porSuframa = M == QLatin1String("METODO_M") || M == QLatin1String("METODO_H");
    const bool semSuframa = M == QLatin1String("METODO_O") || M == QLatin1String("METODO_P");
    if (!porSuframa && !semSuframa && M != QLatin1String("METODO_E"))
        return;

    // A and R are percentages, not fractions: 18 means 18%. Nulls arrive as 0, so a missing rate
    // makes G false further down.
    const double A = n("ALIQUOTA_DESONERACAO"), R = n("REDUCAO_ICMS"), VM = n("VALOR_MERCADORIA"),
                 B = n("BASE_CALCULO_ICMS"), RES = n("POSSUI_RESOLUCAO_ICMS_SEFAZ");
    const int T = V_CodigoTipoTributacao;
    const double empresa = cabecalho("CODIGO_EMPRESA");
    // A code already on the item wins; the table is searched only when it is blank.
    QString AJ = f("COD_AJUSTE_ICMS_DESONERADO").asString().trimmed();
    if (AJ.isEmpty())
        BuscaCodigoAjusteDesoneracao(Nota().fieldByName(QStringLiteral("UF_EMPRESA")).asString(), AJ,
                                     cabecalho("SEQUENCIAL_CATEGORIA"));
    const int EX = EmpresaExigeBeneficioFiscal(empresa);
    // The benefit query runs only if the company requires a benefit and the rate is positive. With
    // G false the relief can still come from the SUFRAMA branch, which does not test it.
    const bool G = EX == 1 && A > 0 && PossuiBeneficioFiscalICMS(V_CodigoSituacaoTributaria, empresa);

    // A rate of 100 or more leaves no goods value to gross up: those outcomes keep.
    const bool divide = A < 100;
    // Straight share of the ICMS base: 18% of a base of 1000 gives 180.
    const double F1 = A / 100 * B;
    // Grosses the goods value up, taking it as net of the relief: 820 at 18% is 820 / 0.82 = 1000,
    // and 18% of that is 180.
    const double F2 = divide ? VM / (1 - A / 100) * (A / 100) : 0;
    // The same gross-up with the base reduction R. For 820 at 18% with R = 50 it is 820 * 0.91 /
    // 0.82 - 820 = 90. R = 100 gives the same 180 as F2 and R = 0 gives 0, which is why
    // diferimento() uses it only for R > 0.
    const double F3 = divide ? VM * (1 - (A / 100) * (1 - R / 100)) / (1 - A / 100) - VM : 0;
    // porDivisao marks the amounts that came from the division; at a rate of 100 or more they turn
    // into Mantem, so the placeholder 0 in F2 or F3 is never written as a real amount.
    auto grava = [divide](double x, bool porDivisao, bool comCodigo) {
        if (porDivisao && !divide)
            return Desoneracao{};
        return Desoneracao{Desoneracao::Grava, x, comCodigo};
    };
    const Desoneracao limpa{Desoneracao::Limpa, 0, false};

    // Reason written with a positive amount, unless the SUFRAMA branch replaces it with 7 or 8.
    int motivo = 9;
    Desoneracao d;
    const QString suframa = Nota().fieldByName(QStringLiteral("SUFRAMA")).asString().trimmed();
    const double orgaoPublico = cabecalho("ORGAO_PUBLICO");
    bool decidido = false;
    if (porSuframa) {
        const QDate entrada = Nota().fieldByName(QStringLiteral("DATA_ENTRADA")).asDateTime().date();
        const QVariant validade = Nota().fieldByName(QStringLiteral("DATA_VALIDADE_SUFRAMA")).value();
        // The validity date itself still counts, since the comparison is inclusive. A SUFRAMA
        // without a validity date does not qualify.
        const bool SV = !suframa.isEmpty() && !validade.isNull() && entrada <= validade.toDate();
        if (SV || orgaoPublico == 1) {
            // 8 needs ORGAO_PUBLICO = 1 and no SUFRAMA. When both are present the reason is 7,
            // even if the SUFRAMA has expired.
            motivo = orgaoPublico == 1 && suframa.isEmpty() ? 8 : 7;
            d = grava(F1, false, false);
            decidido = true;
        }
    } else if (semSuframa && !suframa.isEmpty()) {
        // Returns instead of clearing, so a relief already on the item survives.
        return;
    }
    if (!decidido) {
        // Deferral 1 takes F2. Deferral 0 with a reduction type of 1 or more takes F3, provided R
        // is positive; every other combination clears the relief.
        auto diferimento = [&] {
            if (V_Diferimento == 1)
                return grava(F2, true, true);
            if (V_Diferimento == 0 && V_CodigoTipoReducao >= 1)
                return R > 0 ? grava(F3, true, true) : limpa;
            return limpa;
        };
        // Without the benefit the relief is cleared. With it, METODO_M accepts any non-zero RES
        // and falls back to F1, while the other methods need RES to be exactly 1 and otherwise
        // keep what the item has. Only a T of 1 goes through the deferral rules; other types take
        // F2 directly.
        if (!G)
            d = limpa;
        else if (M == QLatin1String("METODO_M"))
            d = RES != 0 ? (T == 1 ? diferimento() : grava(F2, true, true)) : grava(F1, false, false);
        else
            d = RES == 1 ? (T == 1 ? diferimento() : grava(F2, true, true)) : Desoneracao{};
    }

    switch (d.tipo) {
    case Desoneracao::Mantem:
        break;
    case Desoneracao::Limpa:
        // Reason and code are cleared only along with a positive amount. If the amount is already
        // 0 or null, they stay as they are.
        if (n("VALOR_DESONERACAO") > 0) {
            f("VALOR_DESONERACAO").setAsFloat(0);
            f("MOTIVO_DESONERACAO_ICMS").clear();
            f("COD_AJUSTE_ICMS_DESONERADO").clear();
        }
        break;
    case Desoneracao::Grava:
        f("VALOR_DESONERACAO").setAsFloat(d.valor);
        // Tests the amount just written: an amount of 0 or less leaves the earlier reason and code
        // in place.
        if (n("VALOR_DESONERACAO") > 0) {
            f("MOTIVO_DESONERACAO_ICMS").setAsFloat(motivo);
            if (d.comCodigo) {
                // AJ may still be empty after the lookup; the field then becomes null instead of
                // keeping an older code.
                if (AJ.isEmpty())
                    f("COD_AJUSTE_ICMS_DESONERADO").clear();
                else
                    f("COD_AJUSTE_ICMS_DESONERADO").setAsString(AJ);
            }
        }
        break;
    }
}

// Sets which relief controls can be edited. With solicita_boletim_ocorrencia at 1, a reason on the
// item or a company that requires the benefit opens the rate; in the remaining cases
// PossuiRegimeEspecial must be 1. The amount follows the release box alone.
void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaCamposDesoneracao(ui::DBEdit* EditAliquota, ui::DBEdit* EditValor,
                                                                  double PossuiRegimeEspecial,
                                                                  ui::DBCheckBox* CheckLibera)
{
    if (!MainTable)
        return;
    db::Query& item = Item();
    const bool devolucao = m_detalhe.solicita_boletim_ocorrencia == 1;
    // Tested before the company lookup in the condition below, so an item that has a reason costs
    // no query.
    const bool comMotivo = !item.fieldByName(QStringLiteral("MOTIVO_DESONERACAO_ICMS")).asString().trimmed().isEmpty();
    const bool aliquota = devolucao && (comMotivo || EmpresaExigeBeneficioFiscal(cabecalho("CODIGO_EMPRESA")) == 1)
                              ? true
                              : PossuiRegimeEspecial == 1;
    const bool valor = CheckLibera->checkState() == Qt::Checked;
    AplicaEstadoEdicao(EditAliquota, aliquota ? EstadoEdicao::Editavel : EstadoEdicao::Desabilitado);
    AplicaEstadoEdicao(EditValor, valor ? EstadoEdicao::Editavel : EstadoEdicao::Desabilitado);
    CheckLibera->setEnabled(aliquota);
    // An item with no reason and no special regime must not carry a relief, so amount, rate and
    // release flag are zeroed through each control's own field. This happens only in edit or
    // insert state; just viewing an item changes nothing.
    if (m_detalhe.solicita_boletim_ocorrencia == 0 && !comMotivo && PossuiRegimeEspecial == 0 &&
        (editando() || inserindo()))
        for (ui::DBControl* c : std::initializer_list<ui::DBControl*>{EditValor, EditAliquota, CheckLibera})
            item.fieldByName(c->dataField()).setAsFloat(0);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_AliquotaDesoneracaoEnter(QObject*)
{
    // Starting value for the comparison in Edt_AliquotaDesoneracaoExit.
    aliq_Desoneracao_Old = nulo0(Item().fieldByName(QStringLiteral("ALIQUOTA_DESONERACAO")).value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_AliquotaDesoneracaoExit(QObject*)
{
    db::Query& item = Item();
    aliq_Desoneracao_New = nulo0(item.fieldByName(QStringLiteral("ALIQUOTA_DESONERACAO")).value());
    const bool mudou = aliq_Desoneracao_New != aliq_Desoneracao_Old;
    // The release is revoked before verifica_situacao is called, because the last argument there
    // reads the state of this same box.
    if (mudou)
        RevogaLiberacao(chkLiberadaValorDesoneracao);
    verifica_situacao(item.fieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).asString(),
                      item.fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI")).asString(),
                      item.fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).asString(), false, false, false,
                      false, false, false, false, false, false, false,
                      chkLiberadaValorDesoneracao->checkState() != Qt::Checked);
    // Runs after verifica_situacao, so the relief is worked out from the fields as that call left
    // them. An unchanged rate does not reach it, and leaving the field then does not rewrite the
    // amount.
    if (mudou)
        CalculaDesoneracaoItem();
}

// ---- The rate differential -----------------------------------------------------

bool TF_Nota_Entrada_Detalhe_Item_Novo::MarcaAutoDifalEmpresa(double Empresa)
{
    db::Query q(nullptr, Item().session());
    q.setSql(QStringLiteral("SELECT /*PRG #1757*/ NVL(MARCAR_AUTO_NOTA_ENTRADA_DIFAL, 0) MARCAR_AUTO_NOTA_ENTRADA_DIFAL"
                            "  FROM KORVA_MAT.PARAMETRO_MATERIAIS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(Empresa);
    q.open();
    // A company without a parameter row counts as not marking automatically.
    return !q.isEmpty() && q.fieldByName(QStringLiteral("MARCAR_AUTO_NOTA_ENTRADA_DIFAL")).asFloat() > 0;
}

int TF_Nota_Entrada_Detalhe_Item_Novo::FornecedorLiminarExcluiIcmsBasePis(double Fornecedor)
{
    db::Query q(nullptr, Item().session());
    q.setSql(QStringLiteral("SELECT /*PRG #1757*/ NVL(LIMINAR_EXCLUIR_ICMS_BASE_PIS, 0) LIMINAR_EXCLUIR_ICMS_BASE_PIS"
                            "  FROM KORVA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR"));
    q.paramByName(QStringLiteral("CODIGO_FORNECEDOR")).setAsFloat(Fornecedor);
    q.open();
    // A supplier without a row gives 0, which edtDifaValorCombatePobrezaExit treats as no
    // injunction.
    return q.isEmpty() ? 0 : int(q.fieldByName(QStringLiteral("LIMINAR_EXCLUIR_ICMS_BASE_PIS")).asFloat());
}

// Writes the differential rate from the internal rate (first argument) and the origin state's rate
// (second). The credit box is refreshed afterwards because its rule reads the field just written.
void TF_Nota_Entrada_Detalhe_Item_Novo::AtualizaDiferencialAliquota()
{
    if (!MainTable || notaTravada() || !(editando() || inserindo()))
        return;
    db::Query& item = Item();
    item.fieldByName(QStringLiteral("DIFERENCIAL_ALIQUOTA"))
        .setAsFloat(CalculaDiferencialAliquota(nulo0(item.fieldByName(QStringLiteral("ALIQUOTA_ICMS_INTERNO")).value()),
                                               nulo0(item.fieldByName(QStringLiteral("ALIQUOTA_ESTADO_ORIGEM")).value())));
    MarcaCreditoDiferencialAliquota();
}

// Brings the credit box in line with the company parameter and the differential rate. It works in
// both directions: with the parameter off or the rate at 0 or less, a ticked box is unticked.
void TF_Nota_Entrada_Detalhe_Item_Novo::MarcaCreditoDiferencialAliquota()
{
    if (!MainTable || notaTravada() || !(editando() || inserindo()))
        return;
    const bool marca = MarcaAutoDifalEmpresa(cabecalho("CODIGO_EMPRESA")) &&
                       nulo0(Item().fieldByName(QStringLiteral("DIFERENCIAL_ALIQUOTA")).value()) > 0;
    const Qt::CheckState estado = marca ? Qt::Checked : Qt::Unchecked;
    // Stops when the box is already right, so the click handler does not run again on every
    // recomputation.
    if (cbxDifAliquota->checkState() == estado)
        return;
    cbxDifAliquota->setCheckState(estado);
    // setCheckState does not emit clicked, so the handler is called directly; otherwise the box
    // would change without CreditoClick running.
    cbxDifAliquotaClick(cbxDifAliquota);
}

// Gate in front of CalculaValorDiferencialAliquota: it also refuses a locked note and an item on
// which material, fiscal classification, operation nature or CST is still blank.
void TF_Nota_Entrada_Detalhe_Item_Novo::RecalculaDiferencialAliquota()
{
    if (!MainTable || notaTravada() || !(editando() || inserindo()))
        return;
    db::Query& item = Item();
    for (const char* c : {"CODIGO_MATERIAL", "ID_CLASSIFICACAO_FISCAL", "CODIGO_NATUREZA_OPERACAO",
                          "CODIGO_SITUACAO_TRIBUTARIA"}) {
        // findField is checked for null, so a dataset lacking one of these columns is treated like
        // a blank value.
        db::Field* campo = item.findField(QLatin1String(c));
        if (!campo || campo->asString().trimmed().isEmpty())
            return;
    }
    CalculaValorDiferencialAliquota();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaValorDiferencialAliquota()
{
    if (!MainTable || !(editando() || inserindo()))
        return;
    // The qualified name is needed: unqualified, it would find this member function instead of the
    // shared one. The last argument tells it whether the user has released the base.
    item_entrada_custo::CalculaValorDiferencialAliquota(Item(), Nota(), m_detalhe.solicita_boletim_ocorrencia == 1,
                                                        CKLIBERABASEDIF->checkState() == Qt::Checked);
}

// ---- The DIFAL page ------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::CalculaDifalPartilha()
{
    if (!MainTable || !(editando() || inserindo()))
        return;
    db::Query& item = Item();
    auto f = [&item](const char* c) -> db::Field& { return item.fieldByName(QLatin1String(c)); };
    auto n = [&f](const char* c) { return nulo0(f(c).value()); };
    auto RT = [this](double x) { return RedondaValores(x, 2); };
    // Worked out before the try block, because every way out of it, including the catch, stores
    // this value in FORMA_CALCULO_DIFAL.
    const QString F = item_entrada_custo::FormaDifal(item, Nota(), m_detalhe.solicita_boletim_ocorrencia == 1);
    auto guardaForma = [&] { f("FORMA_CALCULO_DIFAL").setAsString(F); };
    try {
        // A missing share means everything goes to the destination state. A negative one is not
        // corrected and ends in the zeroing exit below.
        if (f("DIFAL_PERCENTUAL_PARTILHA").isNull() || n("DIFAL_PERCENTUAL_PARTILHA") == 0)
            f("DIFAL_PERCENTUAL_PARTILHA").setAsFloat(100);
        if (f("DIFAL_PERCENTUAL_POBREZA").isNull() || n("DIFAL_PERCENTUAL_POBREZA") <= 0)
            f("DIFAL_PERCENTUAL_POBREZA").setAsFloat(0);
        const double DEST = n("DIFAL_ALIQUOTA_ICMS_DESTINO"), INTER = n("DIFAL_ALIQUOTA_INTERESTADUAL"),
                     RED = n("DIFAL_ALIQUOTA_REDUCAO_DESTINO"), PART = n("DIFAL_PERCENTUAL_PARTILHA"),
                     POB = n("DIFAL_PERCENTUAL_POBREZA"), BC = n("BASE_CALCULO_ICMS");
        // Without both rates and a share there is nothing to divide, so results of an earlier
        // calculation are zeroed. Only a missing destination rate warns the user; the other two
        // cases are silent.
        if (DEST <= 0 || INTER <= 0 || PART <= 0) {
            for (const char* c : {"DIFAL_BASE_ICMS_DESTINO", "DIFAL_VALOR_ICMS_INICIO", "DIFAL_VALOR_ICMS_DESTINO",
                                  "DIFAL_VALOR_COMBATE_POBREZA"})
                f(c).setAsFloat(0);
            if (DEST <= 0) {
                ui::Dialogs::instance().warning(
                    QStringLiteral("A Alíquota UF Término não foi informada.\rPor Favor Verifique!"));
                if (podeFocar(edtDifaAliquotaUFDestino))
                    edtDifaAliquotaUFDestino->setFocus();
            }
            guardaForma();
            return;
        }
        // Unlike the exit above, this one keeps the amounts already on the item and stores only
        // the form.
        if (n("VALOR_MERCADORIA") <= 0) {
            guardaForma();
            return;
        }
        const double DIF = CalculaDiferencialAliquota(DEST, INTER);
        const double H = CalculaBaseDifal(F, BC, DIF, INTER, DEST, 0, 0);
        const double V = CalculaValorDifal(F, BC, DIF, INTER, DEST, H);
        // ICMS at the interstate rate, deducted from the destination tax below: 12% of 1000 is
        // 120.
        const double W = RT(INTER * BC / 100);
        if (F == QLatin1String("U")) {
            f("DIFAL_BASE_ICMS_DESTINO").setAsFloat(H);
            double R = H, B = V;
            if (RED > 0) {
                // The reduction lowers the base used for the tax and the poverty fund, but
                // DIFAL_BASE_ICMS_DESTINO keeps the full H. With H = 1000, RED = 10, DEST = 18 and
                // W = 120, R is 900 and B is 162 - 120 = 42.
                R = Redonda(H - RED * H / 100, 2);
                B = RT(DEST / 100 * R) - W;
            }
            // Splits B by the share: 42 with PART = 60 gives 25.20 to the destination and 16.80 to
            // the origin. The fund amount is not taken out of B in this form.
            f("DIFAL_VALOR_ICMS_DESTINO").setAsFloat(RT(PART / 100 * B));
            f("DIFAL_VALOR_ICMS_INICIO").setAsFloat(RT(B * (100 - PART) / 100));
            f("DIFAL_VALOR_COMBATE_POBREZA").setAsFloat(POB <= 0 ? 0 : RT(POB / 100 * R));
        } else {
            double B = V;
            // With neither reduction nor fund, the base and amount from the shared functions are
            // used unchanged.
            if (RED <= 0 && POB <= 0) {
                f("DIFAL_BASE_ICMS_DESTINO").setAsFloat(H);
            } else {
                // Otherwise the base is rebuilt with the tax inside it: BC less the interstate
                // ICMS, reduced by RED, then divided by 1 - J. For BC = 1000, W = 120, DEST = 18
                // and POB = 2, it is 880 / 0.80 = 1100, and B is 220 - 120 = 100.
                double G = RT(BC - W);
                if (RED > 0)
                    G = RT(G - RED * G / 100);
                double J = (POB + DEST) / 100;
                // Rates adding up to 100 would divide by zero. For DEST = 98 and POB = 2 the fund
                // rate is left out of J, which becomes 0.98.
                if (J >= 1 && DEST < 100)
                    J = DEST / 100;
                const double BASE = RT(G / (1 - J));
                f("DIFAL_BASE_ICMS_DESTINO").setAsFloat(BASE);
                B = RT(J * BASE) - W;
            }
            // The fund is charged on BC, not on the rebuilt base: 2% of 1000 is 20.
            f("DIFAL_VALOR_COMBATE_POBREZA").setAsFloat(POB <= 0 ? 0 : RT(POB / 100 * BC));
            const double FCP = n("DIFAL_VALOR_COMBATE_POBREZA");
            // The fund comes off before the split: (100 - 20) at PART = 60 gives 48 to the
            // destination.
            f("DIFAL_VALOR_ICMS_DESTINO").setAsFloat(RT((B - FCP) * PART / 100));
            // Taken by subtraction (100 - 20 - 48 = 32), so a cent lost in rounding the
            // destination part lands here and the parts still add up to B.
            f("DIFAL_VALOR_ICMS_INICIO").setAsFloat(RT(B - FCP - n("DIFAL_VALOR_ICMS_DESTINO")));
        }
        guardaForma();
    } catch (...) {
        // The form is stored even when the calculation throws; the exception then goes on to the
        // caller.
        guardaForma();
        throw;
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::btnCalculoDifalClick(QObject*)
{
    CalculaDifalPartilha();
    // Called by hand because the button changes the fund amount without the user leaving that
    // field.
    edtDifaValorCombatePobrezaExit(btnCalculoDifal);
}

// A supplier whose injunction takes the ICMS out of PIS/COFINS: their bases again.
void TF_Nota_Entrada_Detalhe_Item_Novo::edtDifaValorCombatePobrezaExit(QObject*)
{
    if (!MainTable || !(editando() || inserindo()))
        return;
    db::Query& item = Item();
    if (FornecedorLiminarExcluiIcmsBasePis(cabecalho("CODIGO_FORNECEDOR")) != 1 ||
        nulo0(item.fieldByName(QStringLiteral("VALOR_ICMS_DESTACADO_NFE")).value()) <= 0)
        return;
    // The ninth argument is the one recalculaTudo sets when a value changed. PIS and COFINS
    // follow, each left out when its own release box is ticked; the ICMS flags stay false.
    verifica_situacao(item.fieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).asString(),
                      item.fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI")).asString(),
                      item.fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).asString(), false, false, false,
                      false, false, true, false, chkLiberadoPIS->checkState() != Qt::Checked,
                      chkLiberadoCOFINS->checkState() != Qt::Checked, false, false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::tbDifalShow(QObject*)
{
    if (podeFocar(edtDifaBaseCalcUFTermino))
        edtDifaBaseCalcUFTermino->setFocus();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_AliquotaEstadoOrigemEnter(QObject*)
{
    aliq_estado_origem_old = nulo0(Item().fieldByName(QStringLiteral("ALIQUOTA_ESTADO_ORIGEM")).value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Edt_AliquotaEstadoOrigemExit(QObject*)
{
    aliq_estado_origem_new = nulo0(Item().fieldByName(QStringLiteral("ALIQUOTA_ESTADO_ORIGEM")).value());
    // Merely passing through the field must not overwrite a differential already on the item.
    if (aliq_estado_origem_new == aliq_estado_origem_old)
        return;
    // The rate has to be refreshed before the amount is calculated. The second call then applies
    // its own, stricter conditions.
    AtualizaDiferencialAliquota();
    RecalculaDiferencialAliquota();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditBASEDIFERENCIALExit(QObject*)
{
    // No old value is kept for this field, so every exit recomputes, changed or not.
    AtualizaDiferencialAliquota();
    RecalculaDiferencialAliquota();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit45Exit(QObject*)
{
    Valor_Unitario(DBEdit45);
    MarcaCreditoDiferencialAliquota();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::CKLIBERABASEDIFClick(QObject*)
{
    if (!MainTable || !(editando() || inserindo()))
        return;
    // Read once, before the read-only state is changed, so both tests below work from the same
    // answer.
    const bool podeBase = podeFocar(DBEditBASEDIFERENCIAL);
    if (CKLIBERABASEDIF->checkState() == Qt::Checked && podeBase) {
        DBEditBASEDIFERENCIAL->setReadOnly(false);
    } else {
        // Unticking puts the calculated base back in place of a typed one. If the field cannot
        // take the focus, it is locked without recalculating.
        if (podeBase)
            CalculaValorDiferencialAliquota();
        DBEditBASEDIFERENCIAL->setReadOnly(true);
    }
    HabilitaCampoLiberado(DBEditBASEDIFERENCIAL, CKLIBERABASEDIF);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::cbxDifAliquotaClick(QObject*)
{
    CreditoClick(cbxDifAliquota);
}

// ---- ICMS-ST ---------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::DbEdtValorSAproveitamentoICMSSTExit(QObject* Sender)
{
    if (!MainTable || !(editando() || inserindo()))
        return;
    // With format 1 or 2 the withheld amount also becomes VALOR_ICMS_ST. It is copied as a
    // variant, so a null stays null, and before the two total methods are called.
    db::Query& item = Item();
    const QString formato = item.fieldByName(QStringLiteral("FORMATO_ICMS_ST_RETIDO")).asString().trimmed();
    if (formato == QLatin1String("1") || formato == QLatin1String("2"))
        item.fieldByName(QStringLiteral("VALOR_ICMS_ST")).setValue(item.fieldByName(QStringLiteral("VALOR_ICMS_ST_RETIDO")).value());
    Valor_Total(Sender);
    Valor_Unitario(Sender);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBLCBFormatoICMSSTCloseUp(QObject*)
{
    // Both flags are false, so a change of format does not ask for a new ICMS base or amount. The
    // exit handler then applies the new format to VALOR_ICMS_ST.
    recalcula(false, false);
    DbEdtValorSAproveitamentoICMSSTExit(DbEdtValorSAproveitamentoICMSST);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::CBICMSSTClick(QObject*)
{
    CreditoClick(CBICMSST);
}

// ---- The IVA page ------------------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditBaseIVAEnter(QObject*)
{
    base_Old = nulo0(Item().fieldByName(QStringLiteral("BASE_CALCULO_ICMS")).value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditBaseIVAExit(QObject*)
{
    base_New = nulo0(Item().fieldByName(QStringLiteral("BASE_CALCULO_ICMS")).value());
    // Even without a change the situation is checked again, but with both update flags off.
    if (base_New == base_Old) {
        recalcula(false, false);
        return;
    }
    // The typed base is kept and only the tax is recomputed from it; passing true first would ask
    // for the base to be updated as well. The manual-change mark is set after that call.
    recalcula(false, true);
    if (editando() || inserindo())
        Item().fieldByName(QStringLiteral("TRIBUTACAO_ALTERADA_MANUAL")).setAsFloat(1);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditAliquotaIVAEnter(QObject*)
{
    aliq_Old = nulo0(Item().fieldByName(QStringLiteral("ICMS")).value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditAliquotaIVAExit(QObject* Sender)
{
    // Called before the new rate is read, so any change it makes to ICMS counts in the comparison.
    Valor_Unitario(Sender);
    aliq_New = nulo0(Item().fieldByName(QStringLiteral("ICMS")).value());
    if (aliq_New != aliq_Old)
        recalcula(true, true);
    else
        recalcula(false, false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditImpostoIVAEnter(QObject*)
{
    valor_icms_old = nulo0(Item().fieldByName(QStringLiteral("VALOR_ICMS_NFE")).value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditImpostoIVAExit(QObject*)
{
    valor_icms_new = nulo0(Item().fieldByName(QStringLiteral("VALOR_ICMS_NFE")).value());
    // A typed tax amount is only marked as manual. Nothing is recomputed here, so the user's
    // figure stands.
    if (valor_icms_new != valor_icms_old && (editando() || inserindo()))
        Item().fieldByName(QStringLiteral("TRIBUTACAO_ALTERADA_MANUAL")).setAsFloat(1);
}

} // namespace korva
