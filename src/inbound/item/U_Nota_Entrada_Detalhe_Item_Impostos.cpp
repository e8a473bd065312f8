// The item's taxes recomputed from its situations, its stock unit cost over
// the chain of complementary invoices, and the tax fields switched as a whole.
#include "inbound/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "inbound/item/CustoUnitarioItem.h"

#include "core/Excecao.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_ICMS.h"
#include "core/U_KORVA_Tela.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/DetailSave.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/detail/itens/U_Nota_Entrada_Itens.h"
#include "inbound/item/rules/U_ValidacaoItemEntrada.h"
#include "inbound/list/U_Nota_Entrada_Novo.h"
#include "inbound/tax_rules/U_RegraImpostoEntrada.h"
#include "print/PrintFormat.h"
#include "ui/Abort.h"
#include "ui/Connect.h"
#include "ui/DBCheckBox.h"
#include "ui/DBEdit.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/SpeedButton.h"
#include "ui/TeclaBusca.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QSet>
#include <QTabWidget>

namespace korva {

namespace {

// DBEdit38Exit compares this with paisEmpresa(): for this country an IPI situation that fails
// validation does not send the focus back, and the exit carries on.
constexpr int kPaisIva = 5860;

// The colours the tax fields take as a whole.
const QColor kFaceBotao(240, 240, 240);
const QColor kJanela(255, 255, 255);
// The grey of a field that liga turns off on its own. Fields locked as a group take kFaceBotao
// through CorCamposImpostos, so the two kinds of closed field look different.
const QColor kBordaInativa(212, 208, 200);

// A null field counts as zero, so a flag tested with == 1 reads as off when it was not filled in,
// and a sum can take in empty columns without turning null.
double nulo0(const QVariant& v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

// Sets two roles because line edits and lists draw their background from Base, labels and group
// boxes from Window. It starts from the widget's own palette, so the text colour and the other
// roles stay as they are.
void pinta(QWidget* w, const QColor& fundo)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, fundo);
    p.setColor(QPalette::Window, fundo);
    w->setPalette(p);
}

// On with the window colour, off with the inactive border's.
void liga(QWidget* w, bool ligado)
{
    // Changes access and colour, not the value. A step that closes a field and also wants it
    // emptied has to write the field itself, as the reduction step does.
    w->setEnabled(ligado);
    pinta(w, ligado ? kJanela : kBordaInativa);
}

// Each value is its own subselect on DUAL, so one row comes back even when a code is empty or
// unknown; its columns are then null and the reader turns them into 0. With joins, one unknown
// code would lose the other answers as well. :ICMS appears four times but is bound once, by name.
const char* const kSqlSituacoes = R"sql(SELECT /*PRG #1757*/
       (SELECT S.CODIGO_TIPO_TRIBUTACAO FROM KORVA_FIS.SITUACAO_TRIBUTARIA S
         WHERE S.CODIGO_SITUACAO_TRIBUTARIA = :ICMS) TIPO_ICMS,
       (SELECT S.SUBSTITUICAO_TRIBUTARIA FROM KORVA_FIS.SITUACAO_TRIBUTARIA S
         WHERE S.CODIGO_SITUACAO_TRIBUTARIA = :ICMS) SUBSTITUICAO_TRIBUTARIA,
       (SELECT S.CODIGO_TIPO_REDUCAO FROM KORVA_FIS.SITUACAO_TRIBUTARIA S
         WHERE S.CODIGO_SITUACAO_TRIBUTARIA = :ICMS) CODIGO_TIPO_REDUCAO,
       (SELECT S.DIFERIMENTO FROM KORVA_FIS.SITUACAO_TRIBUTARIA S
         WHERE S.CODIGO_SITUACAO_TRIBUTARIA = :ICMS) DIFERIMENTO,
       (SELECT I.CODIGO_TIPO_TRIBUTACAO FROM KORVA_FIS.SITUACAO_TRIBUTARIA_IPI I
         WHERE I.CODIGO_SITUACAO_IPI = :IPI) TIPO_IPI,
       (SELECT P.CODIGO_TIPO_TRIBUTACAO FROM KORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS P
         WHERE P.CODIGO_SITUACAO_TRIBUTARIA = :PIS) TIPO_PIS,
       (SELECT NVL(P.INCIDE_CUSTO_MEDIO, 0) FROM KORVA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS P
         WHERE P.CODIGO_SITUACAO_TRIBUTARIA = :PIS) INCIDE_CUSTO_MEDIO,
       (SELECT N.TIPO_NATUREZA FROM KORVA_MAT.NATUREZA_OPERACAO N
         WHERE N.CODIGO_NATUREZA_OPERACAO = CAST(:CFOP AS numeric)) TIPO_NATUREZA
  FROM DUAL)sql";

// Answers 0 for a category of imports or of complementary invoices, otherwise 1. A null flag falls
// into the ELSE and so also gives 1. An invoice whose category is not found gives no row, which
// BuscaBaseICMS reads as no.
const char* const kSqlBuscaBaseICMS = R"sql(SELECT /*PRG #1757*/
       CASE WHEN C.IMPORTACAO = 1 OR C.NOTA_COMPLEMENTO = 1 THEN 0 ELSE 1 END BUSCA_BASE_ICMS
  FROM KORVA_MAT.NOTA_ENTRADA N
  JOIN KORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA = N.SEQUENCIAL_CATEGORIA
 WHERE N.SEQUENCIAL_NOTA_ENTRADA = :seq_nota_entrada)sql";

// The company's default deductions from the PIS and COFINS bases, read by
// AplicaExclusaoBasePisCofins when the item has no exception of its own. A null setting means no
// deduction.
const char* const kSqlDeducoesEmpresa = R"sql(SELECT /*PRG #1757*/ NVL(E.DEDUZ_ICMS_PIS, 0) DEDUZ_ICMS_PIS,
       NVL(E.DEDUZ_ICMS_COFINS, 0) DEDUZ_ICMS_COFINS, NVL(E.DEDUZ_FECP_BASE_PIS, 0) DEDUZ_FECP_BASE_PIS,
       NVL(E.DEDUZ_FECP_BASE_COFINS, 0) DEDUZ_FECP_BASE_COFINS
  FROM KORVA_FIS.EMPRESA E
 WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA)sql";

// Sums the items' discounts and leaves one item out. With stored discounts of 10, 20 and 30,
// leaving out the second gives 40. Item 0 leaves none out, as for a new item. The outer NVL covers
// an invoice without rows, where SUM is null.
const char* const kSqlDescontoItens = R"sql(SELECT /*PRG #1757*/ NVL(SUM(NVL(I.VALOR_DESCONTO_ITEM, 0)), 0) DESCONTO
  FROM KORVA_MAT.ITEM_ENTRADA I
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND (CAST(:SEQUENCIAL_ITEM_ENTRADA AS numeric) = 0 OR I.SEQUENCIAL_ITEM_ENTRADA <> CAST(:SEQUENCIAL_ITEM_ENTRADA AS numeric)))sql";

} // namespace

// ---- The controls and their events ------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::montaImpostos()
{
    // The edits built below share this data source, so they show and change the current row of the
    // same item set that Item() methods read and write.
    ui::DataSource* ds = m_itens;
    auto rotulo = [](QWidget* pai, const QString& texto, int x, int y, int w = 110) {
        auto* l = new QLabel(texto, pai);
        l->setGeometry(x, y, w, 16);
        return l;
    };
    auto edit = [ds](QWidget* pai, const char* nome, const char* campo, int x, int y, int w = 90) {
        auto* e = new ui::DBEdit(pai);
        e->setObjectName(QLatin1String(nome));
        e->setDataSource(ds);
        e->setDataField(QLatin1String(campo));
        e->setGeometry(x, y, w, 21);
        return e;
    };
    auto botao = [](QWidget* pai, const char* nome, int x, int y) {
        auto* b = new ui::SpeedButton(QStringLiteral("..."), pai);
        b->setObjectName(QLatin1String(nome));
        b->setGeometry(x, y, 23, 21);
        return b;
    };
    auto grupo = [](QWidget* pai, const char* nome, const QString& titulo, int x, int y, int w, int h) {
        auto* g = new QGroupBox(titulo, pai);
        g->setObjectName(QLatin1String(nome));
        g->setGeometry(x, y, w, h);
        // The group is a sibling of the edits it frames, not their parent, and some of those edits
        // were placed before it. Without lower() it would lie on top of them and take their
        // clicks.
        g->lower();
        return g;
    };

    b_cfop = botao(GroupBox1, "b_cfop", 122, 16);
    b_STributaria = botao(TSICMS, "b_STributaria", 60, 24);
    rotulo(TSICMS, QStringLiteral("% Redução"), 220, 72, 60);
    DBEdit16 = edit(TSICMS, "DBEdit16", "REDUCAO_ICMS", 220, 88, 60);
    rotulo(TSICMS, QStringLiteral("ICMS Diferido"), 400, 72);
    edtIcmsDiferido = edit(TSICMS, "edtIcmsDiferido", "ICMS_DIFERIDO", 400, 88, 60);
    rotulo(TSICMS, QStringLiteral("ICMS Destacado Nota"), 520, 72, 130);
    Edt_ValorIcmsDestacadoNfe = edit(TSICMS, "Edt_ValorIcmsDestacadoNfe", "VALOR_ICMS_DESTACADO_NFE", 520, 88);
    cbNaoConsideraDesconto = new ui::DBCheckBox(QStringLiteral("Não Considerar Desconto nos Impostos"), TSICMS);
    cbNaoConsideraDesconto->setObjectName(QStringLiteral("cbNaoConsideraDesconto"));
    cbNaoConsideraDesconto->setDataSource(ds);
    cbNaoConsideraDesconto->setDataField(QStringLiteral("NAO_CONSIDERA_DESCONTO"));
    // The field holds 1 or 0, but verifica_situacao looks at the box's check state to decide
    // whether the discount leaves the IPI and ISS bases.
    cbNaoConsideraDesconto->setValueChecked(QStringLiteral("1"));
    cbNaoConsideraDesconto->setValueUnchecked(QStringLiteral("0"));
    cbNaoConsideraDesconto->setGeometry(8, 90, 200, 19);
    // "Imprime na OBS. dos Livros": the check box stands on its group.
    gbObsLivros = grupo(TSICMS, "gbObsLivros", QString(), 4, 116, 728, 64);
    // The group has just been lowered, and the box is lifted over its top edge so that it reads as
    // the group's title and can still be clicked.
    dbCheckImprimeObsLivros->raise();
    dbCheckImprimeObsLivros->move(8, 116);
    rotulo(gbObsLivros, QStringLiteral("CST"), 8, 20, 40);
    DBEditCSTOBS = edit(gbObsLivros, "DBEditCSTOBS", "IMPRIME_OBS_CST_ICMS_NOTA", 8, 36, 50);
    b_cst_obsicms = botao(gbObsLivros, "b_cst_obsicms", 60, 36);
    // Starts empty. DBEditCSTOBSExit fills it from the code, and HabilitaObservacaoLivros clears
    // it when the section is closed.
    lblDescCSTOBS = rotulo(gbObsLivros, QString(), 88, 39, 200);
    lblDescCSTOBS->setObjectName(QStringLiteral("lblDescCSTOBS"));
    rotulo(gbObsLivros, QStringLiteral("Alíquota"), 300, 20, 60);
    edtObsAliquota = edit(gbObsLivros, "edtObsAliquota", "IMPRIME_OBS_ALIQUOTA_ICMS", 300, 36, 60);
    rotulo(gbObsLivros, QStringLiteral("% Redução"), 370, 20, 64);
    edtObsReducao = edit(gbObsLivros, "edtObsReducao", "IMPRIME_OBS_ALIQUOTA_REDUCAO", 370, 36, 60);
    rotulo(gbObsLivros, QStringLiteral("Base Cálculo"), 440, 20, 90);
    edtObsBase = edit(gbObsLivros, "edtObsBase", "IMPRIME_OBS_BASE_CALCULO_ICMS", 440, 36);
    rotulo(gbObsLivros, QStringLiteral("Valor ICMS"), 540, 20, 90);
    edtObsValor = edit(gbObsLivros, "edtObsValor", "IMPRIME_OBS_VALOR_ICMS", 540, 36);

    // ICMS-ST: the credit group holds the edits already placed on the page.
    gbAproveitamentoCredito =
        grupo(TSICMSST, "gbAproveitamentoCredito", QStringLiteral("Aproveitamento de Crédito"), 2, 0, 360, 52);
    rotulo(TSICMSST, QStringLiteral("% Redução"), 270, 8, 80);
    DbEdtAliquotaReducaoICMSST = edit(TSICMSST, "DbEdtAliquotaReducaoICMSST", "ALIQUOTA_REDUCAO_ICMS_ST", 270, 24, 60);
    gbSemAproveitamentoCredito =
        grupo(TSICMSST, "gbSemAproveitamentoCredito", QStringLiteral("Sem Aproveitamento de Crédito"), 2, 48, 736, 100);
    rotulo(TSICMSST, QStringLiteral("Base Retido"), 8, 100);
    DbEdtBaseICMSSTRetido = edit(TSICMSST, "DbEdtBaseICMSSTRetido", "BASE_CALCULO_ICMS_ST_RETIDO", 8, 116);
    rotulo(TSICMSST, QStringLiteral("Alíquota Retido"), 104, 100);
    DbEdtAliquotaICMSSTRetido = edit(TSICMSST, "DbEdtAliquotaICMSSTRetido", "ALIQUOTA_ICMS_ST_RETIDO", 104, 116, 60);
    rotulo(TSICMSST, QStringLiteral("% Red. Retido"), 170, 100);
    DbEdtAliquotaRedICMSSTRetido =
        edit(TSICMSST, "DbEdtAliquotaRedICMSSTRetido", "ALIQUOTA_RED_ICMS_ST_RETIDO", 170, 116, 60);
    rotulo(TSICMSST, QStringLiteral("Valor Retido"), 236, 100);
    DbEdtValorSAproveitamentoICMSST = edit(TSICMSST, "DbEdtValorSAproveitamentoICMSST", "VALOR_ICMS_ST_RETIDO", 236, 116);

    SpeedButton11 = botao(TSIPI, "SpeedButton11", 60, 24);
    lblDescricaoSituacaoIPI = rotulo(TSIPI, QString(), 8, 50, 180);
    lblDescricaoSituacaoIPI->setObjectName(QStringLiteral("lblDescricaoSituacaoIPI"));
    // A QLabel does not fill its background by default, so without this the colour that
    // CorCamposImpostos gives the label would not show.
    lblDescricaoSituacaoIPI->setAutoFillBackground(true);
    rotulo(TSIPI, QStringLiteral("Base Cálculo"), 290, 8);
    DBEdit47 = edit(TSIPI, "DBEdit47", "BASE_CALCULO_IPI", 290, 24);

    b_sit_pis_cofins = botao(TSPISCOFINS, "b_sit_pis_cofins", 60, 24);
    b_base_credito = botao(TSPISCOFINS, "b_base_credito", 172, 4);
    b_tipo_credito = botao(TSPISCOFINS, "b_tipo_credito", 482, 4);
    rotulo(TSPISCOFINS, QStringLiteral("Base PIS"), 390, 56);
    DBEdit52 = edit(TSPISCOFINS, "DBEdit52", "BASE_CALCULO_PIS", 390, 72);
    rotulo(TSPISCOFINS, QStringLiteral("Base COFINS"), 490, 56);
    Edt_BaseCalculoCofins = edit(TSPISCOFINS, "Edt_BaseCalculoCofins", "BASE_CALCULO_COFINS", 490, 72);
    rotulo(TSPISCOFINS, QStringLiteral("Crédito Presumido"), 590, 56, 130);
    DBEdit55 = edit(TSPISCOFINS, "DBEdit55", "CREDITO_PRESUMIDO_PIS_COFINS", 590, 72);

    rotulo(TSISS, QStringLiteral("Base Cálculo"), 120, 8);
    DBEdit58 = edit(TSISS, "DBEdit58", "BASE_CALCULO_ISS", 120, 24);
    rotulo(TSISS, QStringLiteral("Alíquota"), 220, 8);
    DBEdit59 = edit(TSISS, "DBEdit59", "ALIQUOTA_ISS", 220, 24, 60);

    rotulo(tbDifal, QStringLiteral("Diferencial Alíquota"), 220, 8, 130);
    DBEdit45 = edit(tbDifal, "DBEdit45", "DIFERENCIAL_ALIQUOTA", 220, 24, 60);
    rotulo(tbDifal, QStringLiteral("Alíq. ICMS Interno"), 360, 8, 130);
    DBEdit37 = edit(tbDifal, "DBEdit37", "ALIQUOTA_ICMS_INTERNO", 360, 24, 60);
    rotulo(tbDifal, QStringLiteral("Base Diferencial"), 8, 56);
    DBEditBASEDIFERENCIAL = edit(tbDifal, "DBEditBASEDIFERENCIAL", "BASE_DIFERENCIAL_ALIQUOTA", 8, 72);
    rotulo(tbDifal, QStringLiteral("Alíq. Estado Origem"), 220, 56, 130);
    Edt_AliquotaEstadoOrigem = edit(tbDifal, "Edt_AliquotaEstadoOrigem", "ALIQUOTA_ESTADO_ORIGEM", 220, 72, 60);

    rotulo(TSIVA, QStringLiteral("Rubro"), 8, 8);
    // Bound to the same field that verifica_situacao receives as the ICMS situation. The rate edit
    // of this page is likewise bound to ICMS, so the IVA page works on the ICMS columns and goes
    // through the same recomputation.
    DBEditRubro = edit(TSIVA, "DBEditRubro", "CODIGO_SITUACAO_TRIBUTARIA", 8, 24, 50);
    B_Rubro = botao(TSIVA, "B_Rubro", 60, 24);
    lblDescricaoRubro = rotulo(TSIVA, QString(), 88, 27, 300);
    lblDescricaoRubro->setObjectName(QStringLiteral("lblDescricaoRubro"));
    rotulo(TSIVA, QStringLiteral("Alíquota IVA"), 400, 8);
    DBEditAliquotaIVA = edit(TSIVA, "DBEditAliquotaIVA", "ICMS", 400, 24, 60);

    // The form is the parent of these queries, so they are destroyed with it.
    auto query = [this](const char* nome) {
        auto* q = new db::Query(this);
        q->setObjectName(QLatin1String(nome));
        return q;
    };
    Q_NF_Complementar = query("Q_NF_Complementar");
    Q_NF_Origem = query("Q_NF_Origem");
    Q_NF_Item = query("Q_NF_Item");
    // The three queries are told apart by position: complementary, origin, item. Valor_Unitario
    // hands them over in this same order, and changing one list means changing the other.
    item_entrada_custo::PreparaConsultas({*Q_NF_Complementar, *Q_NF_Origem, *Q_NF_Item});
}

void TF_Nota_Entrada_Detalhe_Item_Novo::ligaImpostos()
{
    // Turns a member function pointer into the edit's exit handler. It is a plain assignment, so
    // an edit holds one handler for the event, and a second call for the same edit replaces the
    // first.
    auto saida = [this](ui::DBEdit* e, void (TF_Nota_Entrada_Detalhe_Item_Novo::*h)(QObject*)) {
        e->onExit = [this, h](QObject* s) { (this->*h)(s); };
    };
    auto entrada = [this](ui::DBEdit* e, void (TF_Nota_Entrada_Detalhe_Item_Novo::*h)(QObject*)) {
        e->onEnter = [this, h](QObject* s) { (this->*h)(s); };
    };
    // Enter and exit work in pairs: entering stores the value, leaving compares against it. A pair
    // with a missing half would compare with a value remembered from an earlier visit or another
    // item.
    entrada(DBEdit4, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit4Enter);
    saida(DBEdit4, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit4Exit);
    entrada(DBEdit5, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit5Enter);
    saida(DBEdit5, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit5Exit);
    entrada(DBEdit47, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit47Enter);
    entrada(DBEdit38, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit38Enter);
    saida(DBEdit38, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit38Exit);
    entrada(DBEditRubro, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEditRubroEnter);
    saida(DBEditRubro, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEditRubroExit);
    entrada(DBEdit37, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit37Enter);
    saida(DBEdit37, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit37Exit);
    entrada(DBEdit44, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit44Enter);
    entrada(DBEdit17, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit17Enter);
    saida(DBEditCSTOBS, &TF_Nota_Entrada_Detalhe_Item_Novo::DBEditCSTOBSExit);
    // Typing here leads through AtualizaICMSDestacado into verifica_situacao, so the PIS/COFINS
    // figures follow the ICMS value while it is typed and do not wait for the exit.
    ui::on(DBEdit44, &QLineEdit::textChanged, this, [this] {
        // Only what is typed or recomputed here, not the detail's scrolling.
        if (isVisible())
            DBEdit44Change(DBEdit44);
    });
    ui::ligaTeclaBusca(DBEdit38, SpeedButton11);
    ui::ligaTeclaBusca(DBEditRubro, B_Rubro);
    ui::ligaTeclaBusca(DBEditCSTOBS, b_cst_obsicms);
    ui::on(SpeedButton11, &QAbstractButton::clicked, this, [this] { SpeedButton11Click(SpeedButton11); });
    ui::on(B_Rubro, &QAbstractButton::clicked, this, [this] { B_RubroClick(B_Rubro); });
    ui::on(b_cst_obsicms, &QAbstractButton::clicked, this, [this] { b_cst_obsicmsClick(b_cst_obsicms); });
    // clicked comes from the user's click, not from a change of state made by code. Where code
    // needs the same effect it calls dbCheckImprimeObsLivrosClick itself, as DBEditRubroExit does.
    ui::on(dbCheckImprimeObsLivros, &QAbstractButton::clicked, this,
           [this] { dbCheckImprimeObsLivrosClick(dbCheckImprimeObsLivros); });
    // The pointer is captured by value, so each connection keeps its own box after the loop ends.
    // Marking by code does not pass through here: MarcaCreditosImpostos writes the flags itself.
    for (ui::DBCheckBox* c : {cbIcms, cbIpi, cbPis, cbCofins, CBICMSST, cbxDifAliquota})
        ui::on(c, &QAbstractButton::clicked, this, [this, c] { CreditoClick(c); });
    ui::on(PageControl4, &QTabWidget::currentChanged, this, [this](int) {
        // A page change made while m_mostrando is set, or before the form is visible, must not
        // pull the focus to that page's first edit.
        if (isVisible() && !m_mostrando)
            PageControl4Change(PageControl4);
    });
}

// ---- Small readers -----------------------------------------------------------

double TF_Nota_Entrada_Detalhe_Item_Novo::R(double x) const
{
    // Rounds by writing the number with two decimals and reading the text back, so the result is
    // the value as it would be shown: 1234.5678 gives 1234.57.
    return TextoParaValor(FormatFloat(QStringLiteral("0.00"), x), 0);
}

// The database does the rounding, at the price of one query per call. On a numeric, ROUND takes
// ties away from zero, whereas RedondaValores takes them to the even neighbour: 0.125 to two
// places gives 0.13 here and 0.12 there. The two are not interchangeable.
double TF_Nota_Entrada_Detalhe_Item_Novo::Redonda(double VR, int casasDecimais)
{
    db::Query q(nullptr, Item().session());
    q.setSql(QStringLiteral("select /*PRG #1757*/ round(CAST(:valor AS numeric), CAST(:casas_decimais AS integer))"
                            " valor from dual "));
    q.paramByName(QStringLiteral("valor")).setAsFloat(VR);
    q.paramByName(QStringLiteral("casas_decimais")).setValue(casasDecimais);
    q.open();
    return q.fieldByName(QStringLiteral("valor")).asFloat();
}

double TF_Nota_Entrada_Detalhe_Item_Novo::RedondaValores(double Vr, int Casas)
{
    // Ties to the even neighbour (Arredonda): the rule the system states for it.
    return Arredonda(Vr, Casas);
}

// Tells whether a computed ICMS base may replace one the item already has. Imports, complementary
// invoices and invoices without a row answer no, which keeps their base as entered.
bool TF_Nota_Entrada_Detalhe_Item_Novo::BuscaBaseICMS()
{
    db::Query q(nullptr, Item().session());
    q.setSql(QString::fromUtf8(kSqlBuscaBaseICMS));
    q.paramByName(QStringLiteral("seq_nota_entrada")).setValue(Item().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    q.open();
    return !q.isEmpty() && q.fieldByName(QStringLiteral("BUSCA_BASE_ICMS")).asInteger() == 1;
}

// ---- The recomputation from the situations -----------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::verifica_situacao(
    const QString& situacao_icms, const QString& situacao_ipi, const QString& situacao_pis_cofins, bool /*pergunta*/,
    bool atualiza_base, bool atualiza_valor_imposto, bool atualiza_base_ipi, bool atualiza_valor_ipi,
    bool atualiza_base_pis_cofins, bool atualiza_base_iss, bool atualiza_valor_pis, bool atualiza_valor_cofins,
    bool atualiza_valor_iss, bool atualiza_valor_desoneracao)
{
    // An invoice in situation "F" leaves here untouched, as does a call made while
    // executaVerificaSituacao is off. Past this point the bool arguments choose which bases and
    // values are rewritten; one passed as false keeps what the user typed or released. Access to
    // the edits, and the zeroing of rates that a situation does not allow, do not depend on them.
    if (!executaVerificaSituacao || !MainTable || situacao() == QLatin1String("F"))
        return;
    db::Query& item = Item();
    auto f = [&item](const char* c) -> db::Field& { return item.fieldByName(QLatin1String(c)); };
    // Reads the field anew at each call, so a later step sees what an earlier one wrote. The tax
    // values rely on this: they are taken from the base just stored, or from the typed one when
    // the base was not rewritten.
    auto n = [&f](const char* c) { return nulo0(f(c).value()); };
    auto poe = [&f](const char* c, double v) { f(c).setAsFloat(v); };
    const bool alterando = editando() || inserindo();

    // The category query is opened on first need and then kept, so a form that has not loaded it
    // yet still gets the right switches below.
    if (!Q_Categoria->active())
        reabreItem(Q_Categoria, "sequencial_categoria_entrada", Nota().fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA")).value());
    // An empty query or a column it does not have counts as 0, so the item is then treated as one
    // of an ordinary category.
    auto cat = [this](const char* c) {
        db::Field* campo = Q_Categoria->isEmpty() ? nullptr : Q_Categoria->findField(QLatin1String(c));
        return campo ? nulo0(campo->value()) : 0.0;
    };

    // 1. The default rate: a transfer or special-regime category's "090" keeps the rate typed.
    const bool especial = cat("NOTA_TRANSFERENCIA_ICMS") == 1 || cat("POSSUI_REGIME_ESPECIAL") == 1;
    const bool transferencia090 = especial && f("CODIGO_SITUACAO_TRIBUTARIA").asString() == QLatin1String("090");
    // Used in the reduction step, where situations of a type other than 1 have their rate reset. A
    // rate of 12 typed on "090" in a transfer category is written back as 12; without the
    // exception it would become 0. aliq_New has to be current by now, which DBEdit4Exit takes care
    // of before it calls.
    const double aliquotaPadrao = transferencia090 ? aliq_New : 0;

    // 2. The three situations and the CFOP's kind.
    db::Query s(nullptr, item.session());
    s.setSql(QString::fromUtf8(kSqlSituacoes));
    s.paramByName(QStringLiteral("ICMS")).setAsString(situacao_icms);
    s.paramByName(QStringLiteral("IPI")).setAsString(situacao_ipi);
    s.paramByName(QStringLiteral("PIS")).setAsString(situacao_pis_cofins);
    s.paramByName(QStringLiteral("CFOP")).setValue(f("CODIGO_NATUREZA_OPERACAO").value());
    s.open();
    // Unknown codes arrive as null and become 0, which matches none of the types tested below, so
    // they take the branches for untaxed situations.
    auto sn = [&s](const char* c) { return int(nulo0(s.fieldByName(QLatin1String(c)).value())); };
    const int tipoIcms = sn("TIPO_ICMS");
    const int substituicao = sn("SUBSTITUICAO_TRIBUTARIA");
    const int tipoIpi = sn("TIPO_IPI");
    const int tipoPis = sn("TIPO_PIS");
    const int incideCusto = sn("INCIDE_CUSTO_MEDIO");
    // These members outlive the call and hold the result for the last situation examined. The
    // reduction and deferral steps below already read them.
    V_Codigo_TipoTributacao = tipoIcms;
    V_Diferimento = sn("DIFERIMENTO");
    V_CodigoTipoReducao = sn("CODIGO_TIPO_REDUCAO");
    V_CodigoSituacaoTributaria = situacao_icms;
    const bool foraEstado = s.fieldByName(QStringLiteral("TIPO_NATUREZA")).asString() == QLatin1String("FE");

    // 3. The DIFAL edits.
    if (!vImpostoEntradaAutomatico) {
        // BloqueiaCamposImpostos has locked these edits when the taxes are automatic, and liga
        // would open them again, hence the guard. The differential rate itself stays closed for
        // either kind of CFOP; the two rates beside it open for an out-of-state one.
        liga(DBEdit45, false);
        liga(DBEdit37, foraEstado);
        liga(Edt_AliquotaEstadoOrigem, foraEstado);
    }
    // Outside the guard because the base is not among the fields locked by automatic taxes, so it
    // follows the CFOP in both modes.
    liga(DBEditBASEDIFERENCIAL, foraEstado);
    CKLIBERABASEDIF->setEnabled(foraEstado);

    // 4. The reduction.
    if (!vImpostoEntradaAutomatico) {
        // Three cases: a type other than 1 loses both rate and reduction; type 1 with a reduction
        // type opens the edit and keeps its value; type 1 without one closes the edit and drops a
        // leftover reduction.
        if (tipoIcms != 1) {
            liga(DBEdit16, false);
            poe("ICMS", aliquotaPadrao);
            poe("REDUCAO_ICMS", 0);
        } else if (V_CodigoTipoReducao != 0) {
            liga(DBEdit16, true);
        } else {
            liga(DBEdit16, false);
            if (alterando)
                poe("REDUCAO_ICMS", 0);
        }
    }

    // 5. ICMS-ST, with its credit taken or not.
    if (substituicao == 1) {
        // With substitution the credit side opens and the retained side closes; the other branch
        // does the reverse. The two are alternatives, so each branch also empties fields of the
        // side it closes.
        for (QWidget* w : std::initializer_list<QWidget*>{gbAproveitamentoCredito, DbEdtBaseCalculoAproveitamentoICMSST,
                                                          DbEdtValorAproveitamentoICMSST})
            liga(w, true);
        // These two rates are in the list that automatic taxes lock; the base and the value opened
        // just above are not.
        if (!vImpostoEntradaAutomatico) {
            liga(DbEdtAliquotaAproveitamentoICMSST, true);
            liga(DbEdtAliquotaReducaoICMSST, true);
        }
        for (QWidget* w : std::initializer_list<QWidget*>{gbSemAproveitamentoCredito, DBLCBFormatoICMSST,
                                                          DbEdtBaseICMSSTRetido, DbEdtAliquotaICMSSTRetido,
                                                          DbEdtAliquotaRedICMSSTRetido, DbEdtValorSAproveitamentoICMSST})
            liga(w, false);
        // A format left here would make a later pass without substitution open the retained edits
        // again, since that branch decides by this field.
        f("FORMATO_ICMS_ST_RETIDO").clear();
        for (const char* c : {"BASE_CALCULO_ICMS_ST_RETIDO", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO"})
            poe(c, 0);
    } else {
        for (QWidget* w : std::initializer_list<QWidget*>{gbAproveitamentoCredito, DbEdtBaseCalculoAproveitamentoICMSST,
                                                          DbEdtValorAproveitamentoICMSST})
            liga(w, false);
        if (!vImpostoEntradaAutomatico) {
            liga(DbEdtAliquotaAproveitamentoICMSST, false);
            liga(DbEdtAliquotaReducaoICMSST, false);
        }
        for (const char* c : {"BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST"})
            poe(c, 0);
        for (QWidget* w : std::initializer_list<QWidget*>{gbSemAproveitamentoCredito, DBLCBFormatoICMSST, DbEdtValorSAproveitamentoICMSST})
            liga(w, true);
        // Formats 1 and 2 open the retained edits. The value edit was switched on just above
        // together with the group, and the next loop switches it off again when the format is
        // neither, so the order of the two loops matters.
        const QString formato = f("FORMATO_ICMS_ST_RETIDO").asString().trimmed();
        const bool retido = formato == QLatin1String("1") || formato == QLatin1String("2");
        for (QWidget* w : std::initializer_list<QWidget*>{DbEdtBaseICMSSTRetido, DbEdtAliquotaICMSSTRetido,
                                                          DbEdtAliquotaRedICMSSTRetido, DbEdtValorSAproveitamentoICMSST})
            liga(w, retido);
        if (retido) {
            DbEdtValorSAproveitamentoICMSST->setDataField(QStringLiteral("VALOR_ICMS_ST_RETIDO"));
            // With no retained value there is no ST for the item. VALOR_ICMS_ST is a term of
            // VALOR_TOTAL in Valor_Total, so an old amount would stay in the item's total.
            if (n("VALOR_ICMS_ST_RETIDO") == 0)
                poe("VALOR_ICMS_ST", 0);
        }
    }

    // 6. Deferral.
    HabilitaDiferimento(situacao_icms, edtIcmsDiferido, V_Diferimento);

    // 7. The ICMS, unless the category credits it through CIAP.
    const bool comDesconto = cbNaoConsideraDesconto->checkState() != Qt::Checked;
    // Both stay 0 when the ICMS block is skipped for CIAP, and the IPI, PIS/COFINS and ISS bases
    // further down are then built without expenses or discount.
    double despesas = 0, desconto = 0;
    // The header's copy of the category's CIAP switch, where the header has one.
    const double ciap = Nota().findField(QStringLiteral("CREDITO_CIAP")) ? cabecalho("CREDITO_CIAP") : categoria("CREDITO_CIAP");
    if (ciap == 0) {
        // configurarCampoDesconto disables this edit once items carry discounts of their own. The
        // enabled test therefore passes 0 for the header discount in that case, and the same
        // reduction is not counted twice.
        ui::DBEdit* descontoNota = m_detalhe.Itens->DBEdit8;
        const double descontoCabecalho =
            descontoNota->isEnabled() && cabecalho("DESCONTOS") != 0 ? cabecalho("DESCONTOS") : 0;
        // Copies, because the call takes these as input and hands its results back in them. The
        // item changes only through the writes after the call, which lets the base and the value
        // be held back separately.
        double aliquota = n("ICMS"), reducao = n("REDUCAO_ICMS"), base = n("BASE_CALCULO_ICMS");
        double descontoItem = n("DESCONTO_NOTA"), despesasItem = n("DESPESAS_ACESSORIAS"), valorIcms = n("VALOR_ICMS_NFE");
        // The IPI joins the ICMS base only when the item says it does. Mind the sense of the
        // discount flag: 1 means the discount is not to be considered, the reverse of comDesconto.
        CalculaBaseICMSEntrada(aliquota, reducao, base, descontoCabecalho, n("VALOR_MERCADORIA"),
                               cabecalho("TOTAL_PRODUTOS") + cabecalho("VALOR_SERVICO"), cabecalho("DESPESAS_ACESSORIAS"),
                               n("VALOR_FRETE"), n("DESTACA_IPI_BASE_CALCULO_ICMS") == 1 ? n("VALOR_IPI") : 0,
                               n("CODIGO_TIPO_TRIBUTACAO"), 1, descontoItem, despesasItem, valorIcms,
                               atualiza_base ? 1 : 0, 1, n("SEQUENCIAL_NOTA_ENTRADA"), n("SEQUENCIAL_ITEM_ENTRADA"),
                               comDesconto ? 0 : 1, transferencia090 ? 1 : 0, n("ICMS_DIFERIDO"));
        poe("ICMS", aliquota);
        poe("REDUCAO_ICMS", reducao);
        // An empty base is filled whatever the category. One that is already there gives way only
        // if BuscaBaseICMS allows it, and the query is not run when the base is zero.
        if (n("BASE_CALCULO_ICMS") == 0 || BuscaBaseICMS())
            poe("BASE_CALCULO_ICMS", base);
        if (atualiza_valor_imposto)
            poe("VALOR_ICMS_NFE", valorIcms);
        poe("DESPESAS_ACESSORIAS", despesasItem);
        poe("DESCONTO_NOTA", descontoItem);
        poe("CODIGO_TIPO_TRIBUTACAO", tipoIcms);
        // The item's own expenses and discount as the calculation returned them, kept for the
        // other taxes so that they build on the same amounts.
        despesas = despesasItem;
        desconto = descontoItem;
        // Comes after the writes, when the item already holds the new rate, reduction and base.
        RecalculaDiferencialAliquota();
    }

    // 8. IPI.
    const double mercadoria = n("VALOR_MERCADORIA"), frete = n("VALOR_FRETE");
    // The discount for IPI and ISS, dropped when the box is checked. With goods 1000, expenses 50,
    // discount 100 and freight 30, the IPI base is 980, or 1080 with the box checked. The
    // PIS/COFINS base below uses the full discount and is 980 either way.
    const double descontoImposto = comDesconto ? desconto : 0;
    if (tipoIpi == 1) {
        if (atualiza_base_ipi)
            poe("BASE_CALCULO_IPI", mercadoria + despesas - descontoImposto + frete);
        // Works on the stored base, so a base typed by the user counts when atualiza_base_ipi is
        // off: 10% on 980 gives 98.
        if (atualiza_valor_ipi)
            poe("VALOR_IPI_NFE", n("IPI") * n("BASE_CALCULO_IPI") / 100);
    } else {
        // Without taxed IPI the rate goes to zero regardless of the flags, and the item's
        // VALOR_IPI becomes part of the base. Base and tax value still obey their flags.
        poe("IPI", 0);
        if (atualiza_base_ipi)
            poe("BASE_CALCULO_IPI", mercadoria + despesas - descontoImposto + n("VALOR_IPI") + frete);
        if (atualiza_valor_ipi)
            poe("VALOR_IPI_NFE", 0);
    }

    // 9-11. PIS/COFINS.
    if (atualiza_base_pis_cofins && cat("NOTA_COMPLEMENTO") == 0) {
        // Both contributions start from the same plain base. A complementary invoice is left out,
        // so that its bases stay as they were entered.
        poe("BASE_CALCULO_PIS", mercadoria + despesas - desconto + frete);
        poe("BASE_CALCULO_COFINS", mercadoria + despesas - desconto + frete);
    }
    // Has to stand between the plain bases and the tax values: earlier, the plain bases would
    // overwrite the deductions; later, the values would be computed on bases without them. It does
    // not depend on atualiza_base_pis_cofins.
    if (n("VALOR_ICMS_DESTACADO_NFE") > 0)
        AplicaExclusaoBasePisCofins(mercadoria, despesas, desconto, frete);
    if (tipoPis == 1 || tipoPis == 3) {
        if (atualiza_valor_pis)
            poe("VALOR_PIS_NFE", n("ALIQUOTA_PERCENTUAL_PIS") * n("BASE_CALCULO_PIS") / 100);
        if (atualiza_valor_cofins) {
            // Without highlighted ICMS nothing tells the two bases apart, so COFINS follows PIS,
            // including a PIS base typed by hand. With it, the exclusion may have left them
            // different and the COFINS base is kept.
            if (n("VALOR_ICMS_DESTACADO_NFE") == 0)
                poe("BASE_CALCULO_COFINS", n("BASE_CALCULO_PIS"));
            poe("VALOR_COFINS_NFE", n("ALIQUOTA_PERCENTUAL_COFINS") * n("BASE_CALCULO_COFINS") / 100);
        }
    } else {
        // Other types carry no contribution: rates and values are cleared even when the value
        // flags are off, while the bases remain.
        for (const char* c : {"ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE"})
            poe(c, 0);
    }

    // 12. ISS.
    if (atualiza_base_iss)
        poe("BASE_CALCULO_ISS", mercadoria + despesas - descontoImposto);
    // The ISS base leaves out the freight, unlike the IPI one: 1000 + 50 - 100 = 950, and a rate
    // of 5% gives 47.50. A base typed earlier is used when only the value is asked for.
    if (atualiza_valor_iss)
        poe("VALOR_ISS", n("ALIQUOTA_ISS") * n("BASE_CALCULO_ISS") / 100);

    // 13. A changed situation sets the credit boxes once.
    if (sit_trib_Old != sit_trib_New || sitTribIPIOld != sitTribIPINew || sit_trib_pis_cofins_old != sit_trib_pis_cofins_new)
        MarcaCreditosImpostos(tipoIcms, substituicao, incideCusto, tipoPis, tipoIpi);
    // From here on the situations count as seen. Without this the next recomputation, for instance
    // after a rate change, would mark the boxes again and undo what the user has clicked since.
    // Callers that need to know about the change must therefore take it before calling.
    sit_trib_Old = sit_trib_New;
    sitTribIPIOld = sitTribIPINew;
    sit_trib_pis_cofins_old = sit_trib_pis_cofins_new;

    // 14. The relief of a special regime.
    if (atualiza_valor_desoneracao && cat("POSSUI_REGIME_ESPECIAL") == 1 && alterando) {
        // Cleared first so that amounts from another item or an earlier pass do not linger in the
        // members when the item has no relief rate.
        V_Valor_ICMS = V_Valor_Desonerado = 0;
        if (n("ALIQUOTA_DESONERACAO") > 0) {
            // Takes the base and rate as the ICMS step left them and returns both the ICMS and the
            // relieved part. The ICMS value written next replaces the one from that step, so this
            // has to come last.
            CalculaDesoneracaoICMS(V_Valor_ICMS, V_Valor_Desonerado, n("BASE_CALCULO_ICMS"), n("ICMS"),
                                   n("ALIQUOTA_DESONERACAO"));
            poe("VALOR_ICMS_NFE", V_Valor_ICMS);
            poe("VALOR_DESONERACAO", V_Valor_Desonerado);
        } else if (n("VALOR_DESONERACAO") > 0) {
            // The rate was removed but an amount from before is still stored; without a rate there
            // is no relief.
            poe("VALOR_DESONERACAO", 0);
        }
    }
}

// The highlighted ICMS takes part in the PIS/COFINS bases, so a change of the ICMS value has to be
// carried on to them. It does nothing outside an edit or insert.
void TF_Nota_Entrada_Detalhe_Item_Novo::AtualizaICMSDestacado()
{
    if (!MainTable || !(editando() || inserindo()))
        return;
    db::Query& item = Item();
    if (V_CodigoTipoTributacao == 1)
        item.fieldByName(QStringLiteral("VALOR_ICMS_DESTACADO_NFE")).setValue(item.fieldByName(QStringLiteral("VALOR_ICMS_NFE")).value());
    // Decides whether the bases are rebuilt. For a supplier without this flag they stay as they
    // are, and the values are recomputed on them.
    const bool liminar =
        nulo0(BuscaValor(QStringLiteral("KORVA_MAT.FORNECEDOR"), QStringLiteral("LIMINAR_EXCLUIR_ICMS_BASE_PIS"),
                         QStringLiteral("CODIGO_FORNECEDOR"), QString(),
                         Nota().fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value())) == 1;
    // The flags for the ICMS base, the ICMS value and the relief are off: this runs from the text
    // change of the ICMS value, and rewriting that value here would start the chain again and
    // overwrite what is being typed. PIS and COFINS values follow unless they were released.
    verifica_situacao(item.fieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).asString(),
                      item.fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI")).asString(),
                      item.fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).asString(), false, false, false,
                      false, false, liminar, false, chkLiberadoPIS->checkState() != Qt::Checked,
                      chkLiberadoCOFINS->checkState() != Qt::Checked, false, false);
}

// Rebuilds both bases from the amounts passed in, not from the stored bases, so running it twice
// does not deduct twice. For a supplier without the flag it returns at once and the bases stay as
// they are.
void TF_Nota_Entrada_Detalhe_Item_Novo::AplicaExclusaoBasePisCofins(double ValorMercadoria, double Despesas,
                                                                   double Desconto, double ValorFrete)
{
    db::Query& item = Item();
    auto f = [&item](const char* c) -> db::Field& { return item.fieldByName(QLatin1String(c)); };
    const QVariant fornecedor = Nota().fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value();
    if (nulo0(BuscaValor(QStringLiteral("KORVA_MAT.FORNECEDOR"), QStringLiteral("LIMINAR_EXCLUIR_ICMS_BASE_PIS"),
                         QStringLiteral("CODIGO_FORNECEDOR"), QString(), fornecedor)) != 1)
        return;
    double icmsPis = 0, icmsCofins = 0, fecpPis = 0, fecpCofins = 0;
    // The item's exception replaces the company's settings as a whole. A deduction left empty on
    // the item then means no deduction and does not fall back to the company's.
    if (nulo0(f("POSSUI_EXCECAO_BASE_PIS_COFINS").value()) == 1) {
        icmsPis = nulo0(f("DEDUZ_ICMS_BASE_PIS").value());
        icmsCofins = nulo0(f("DEDUZ_ICMS_BASE_COFINS").value());
        fecpPis = nulo0(f("DEDUZ_FECP_BASE_PIS").value());
        fecpCofins = nulo0(f("DEDUZ_FECP_BASE_COFINS").value());
    } else {
        db::Query e(nullptr, item.session());
        e.setSql(QString::fromUtf8(kSqlDeducoesEmpresa));
        e.paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(Nota().fieldByName(QStringLiteral("CODIGO_EMPRESA")).value());
        e.open();
        // Without a company row the four switches keep their zeros, and both bases come out as the
        // full amount.
        if (!e.isEmpty()) {
            icmsPis = e.fieldByName(QStringLiteral("DEDUZ_ICMS_PIS")).asFloat();
            icmsCofins = e.fieldByName(QStringLiteral("DEDUZ_ICMS_COFINS")).asFloat();
            fecpPis = e.fieldByName(QStringLiteral("DEDUZ_FECP_BASE_PIS")).asFloat();
            fecpCofins = e.fieldByName(QStringLiteral("DEDUZ_FECP_BASE_COFINS")).asFloat();
        }
    }
    const double g = ValorMercadoria + Despesas - Desconto + ValorFrete;
    const double icms = nulo0(f("VALOR_ICMS_DESTACADO_NFE").value());
    const double fecp = nulo0(f("DIFAL_VALOR_COMBATE_POBREZA").value());
    // Each contribution has its own pair of switches. From 980, with ICMS 180 and poverty fund 20,
    // PIS deducting both gives 780, while COFINS deducting ICMS alone gives 800.
    const double pis = g - (icmsPis == 1 ? icms : 0) - (fecpPis == 1 ? fecp : 0);
    const double cofins = g - (icmsCofins == 1 ? icms : 0) - (fecpCofins == 1 ? fecp : 0);
    // Deductions larger than the amount would give a negative base and a negative tax; the base
    // stops at zero.
    f("BASE_CALCULO_PIS").setAsFloat(std::max(pis, 0.0));
    f("BASE_CALCULO_COFINS").setAsFloat(std::max(cofins, 0.0));
}

// ---- "Imprime na OBS. dos Livros" --------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaObservacaoLivros(bool Habilita)
{
    for (QWidget* w : std::initializer_list<QWidget*>{DBEditCSTOBS, edtObsAliquota, edtObsReducao, edtObsBase, edtObsValor})
        AplicaEstadoEdicao(w, Habilita ? EstadoEdicao::Editavel : EstadoEdicao::Desabilitado);
    b_cst_obsicms->setEnabled(Habilita);
    // Opening the section leaves the stored values alone; the emptying below belongs to closing
    // it.
    if (Habilita)
        return;
    lblDescCSTOBS->clear();
    // The label is screen state and has already been cleared; the item's fields are written just
    // while it is being edited or inserted.
    if (!(editando() || inserindo()))
        return;
    db::Query& item = Item();
    for (const char* c : {"IMPRIME_OBS_ALIQUOTA_ICMS", "IMPRIME_OBS_ALIQUOTA_REDUCAO", "IMPRIME_OBS_BASE_CALCULO_ICMS",
                          "IMPRIME_OBS_VALOR_ICMS"})
        item.fieldByName(QLatin1String(c)).setAsFloat(0);
    item.fieldByName(QStringLiteral("IMPRIME_OBS_CST_ICMS_NOTA")).clear();
    // The switch goes to zero together with the values it governs, so the item does not ask for a
    // note in the books that has no content.
    item.fieldByName(QStringLiteral("IMPRIME_OBS_LIVROS")).setAsFloat(0);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::dbCheckImprimeObsLivrosClick(QObject*)
{
    // The visibility test also covers the direct call from DBEditRubroExit, so a form that is not
    // on screen does not have its fields cleared.
    if (isVisible())
        HabilitaObservacaoLivros(dbCheckImprimeObsLivros->checkState() == Qt::Checked);
}

namespace {

QVariant pesquisaCodigo(const QString& sql)
{
    // One search window is created at first use and kept for later searches, also by other users
    // of this global. Callers must treat a null or empty result as nothing chosen and leave the
    // item as it is.
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    return F_PesquisaGlobal2->Open(sql, 2, 1, 1, pgWordSearch);
}

// Shared by the search for the CST of the books and the one for the rubro: both pick from the same
// table of situations.
const QString kSqlPesquisaSituacao =
    QStringLiteral("SELECT /*PRG #1757*/ DESCRICAO \"Descrição\", CODIGO_SITUACAO_TRIBUTARIA \"Código\""
                   " FROM KORVA_FIS.SITUACAO_TRIBUTARIA ORDER BY DESCRICAO");

} // namespace

void TF_Nota_Entrada_Detalhe_Item_Novo::b_cst_obsicmsClick(QObject*)
{
    const QVariant codigo = pesquisaCodigo(kSqlPesquisaSituacao);
    if (codigo.isNull() || codigo.toString().isEmpty())
        return;
    Item().fieldByName(QStringLiteral("IMPRIME_OBS_CST_ICMS_NOTA")).setValue(codigo);
    // Setting the field by code does not make the edit lose focus, so the exit handler is called
    // by hand to bring in the description.
    DBEditCSTOBSExit(DBEditCSTOBS);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditCSTOBSExit(QObject*)
{
    // Looked up with findField because the item set may lack this column; the label is then the
    // one place that shows the text.
    db::Field* descricao = Item().findField(QStringLiteral("DESC_CST_OBS_ICMS"));
    const QString cst = Item().fieldByName(QStringLiteral("IMPRIME_OBS_CST_ICMS_NOTA")).asString();
    QString texto;
    if (!cst.isEmpty())
        texto = BuscaValor(QStringLiteral("KORVA_FIS.SITUACAO_TRIBUTARIA"), QStringLiteral("descricao"),
                           QStringLiteral("codigo_situacao_tributaria"), QString(), cst)
                    .toString();
    // Runs for an empty code too, when the text is empty, so the description of the previous code
    // disappears.
    lblDescCSTOBS->setText(texto);
    if (descricao && (editando() || inserindo()))
        descricao->setAsString(texto);
}

// ---- The unit cost -----------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Unitario(QObject*)
{
    if (!MainTable || !MainTable->active() || !(editando() || inserindo()))
        return;
    // The return value is kept as the old cost, while the new one is read from VALOR_UNITARIO once
    // the call is done; reading it earlier would give the previous cost. The callback lets the
    // calculation ask this form for the rate differential while it runs.
    Custo_medio_unit_old = item_entrada_custo::ValorUnitario({*Q_NF_Complementar, *Q_NF_Origem, *Q_NF_Item}, Item(),
                                                             Nota(), [this] { CalculaValorDiferencialAliquota(); });
    Custo_medio_unit_new = nulo0(Item().fieldByName(QStringLiteral("VALOR_UNITARIO")).value());
    // Last, after the old and the new cost are both known.
    Base_Depreciacao_Bem();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Unitario_Item(QObject*)
{
    db::Query& item = Item();
    auto n = [&item](const char* c) { return nulo0(item.fieldByName(QLatin1String(c)).value()); };
    const double mercadoria = n("VALOR_MERCADORIA");
    // Fills in a missing price and leaves an existing one alone. Without a positive goods value
    // there is nothing to derive it from.
    if (!(mercadoria > 0 && n("VALOR_UNITARIO_ITEM") <= 0))
        return;
    const double percentual = n("PERCENTUAL_DESCONTO_ITEM");
    const double quantidade = n("QUANTIDADE_CONVERSAO");
    // A zero divisor is an error for the handler, never an infinite price.
    if (quantidade == 0 || (percentual > 0 && percentual == 100))
        throw Exception(QStringLiteral("Divisão por zero ao calcular o valor unitário do item."));
    // Undoes the discount to get back to the gross price, and the percentage wins over the amount.
    // Goods of 900 with 10% off are 900 / 0.9 = 1000, and a quantity of 10 gives 100 each; goods
    // of 900 with a discount of 100 lead to the same price.
    const double bruto = percentual > 0 ? mercadoria / ((100 - percentual) / 100) : mercadoria + n("VALOR_DESCONTO_ITEM");
    item.fieldByName(QStringLiteral("VALOR_UNITARIO_ITEM")).setAsFloat(bruto / quantidade);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Total_Item(QObject*)
{
    db::Query& item = Item();
    auto n = [&item](const char* c) { return nulo0(item.fieldByName(QLatin1String(c)).value()); };
    // Rounded to cents before the comparison and the percentage, so 3 x 33.333 = 99.999 counts as
    // 100.00 and a discount of 100.00 is still accepted.
    const double total = Redonda(n("QUANTIDADE_CONVERSAO") * n("VALOR_UNITARIO_ITEM"), 2);
    if (n("VALOR_DESCONTO_ITEM") > total) {
        ui::Dialogs::instance().warning(
            QStringLiteral("O Valor do Desconto não pode ser maior que o Total de Produtos/Serviços."));
        // Zeroed before the discount is read again below, so the refused amount no longer lowers
        // the goods value.
        item.fieldByName(QStringLiteral("VALOR_DESCONTO_ITEM")).setAsFloat(0);
        if (DBEdit17->isVisible() && DBEdit17->isEnabled())
            DBEdit17->setFocus();
    }
    const double percentual = n("PERCENTUAL_DESCONTO_ITEM");
    // A percentage takes precedence over the amount: on a total of 100.00, 10% takes off 10 and
    // the goods value becomes 90.
    const double desconto = percentual != 0 ? total * percentual / 100 : n("VALOR_DESCONTO_ITEM");
    // A total of zero, with no quantity or no price yet, leaves the goods value as it was;
    // Valor_Unitario_Item may need it to work out the price.
    if (total != 0)
        item.fieldByName(QStringLiteral("VALOR_MERCADORIA")).setAsFloat(total - desconto);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::Valor_Total(QObject*)
{
    if (!MainTable || !(editando() || inserindo()))
        return;
    db::Query& item = Item();
    auto n = [&item](const char* c) { return nulo0(item.fieldByName(QLatin1String(c)).value()); };
    // IPI and ST are charged on top of the goods, while the item's own ICMS is not added: 900 + 90
    // + 45 = 1035. The goods value is already net of the discount.
    item.fieldByName(QStringLiteral("VALOR_TOTAL")).setAsFloat(n("VALOR_MERCADORIA") + n("VALOR_IPI") + n("VALOR_ICMS_ST"));
}

void TF_Nota_Entrada_Detalhe_Item_Novo::configurarCampoDesconto(double sequencial_item_entrada, double desconto_item,
                                                                const QString& gravar_valor)
{
    db::Query& nota = Nota();
    db::Query q(nullptr, nota.session());
    q.setSql(QString::fromUtf8(kSqlDescontoItens));
    q.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).value());
    q.paramByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).setAsFloat(sequencial_item_entrada);
    q.open();
    // The other items come from the database and the current one from the argument, because its
    // new discount may not be saved yet. With 40 stored on the others and this item going from 10
    // to 15, the sum is 55; counting its stored row as well would give 65.
    const double soma = q.fieldByName(QStringLiteral("DESCONTO")).asFloat() + desconto_item;
    ui::DBEdit* descontoNota = m_detalhe.Itens->DBEdit8;
    // The discount is given either on the header or on the items. Once the items add up to
    // something, the header edit closes and just shows their sum.
    AplicaEstadoEdicao(descontoNota, soma == 0 ? EstadoEdicao::Editavel : EstadoEdicao::Desabilitado);
    // Set explicitly because verifica_situacao asks this edit whether it is enabled to decide if a
    // header discount takes part in the ICMS base.
    descontoNota->setEnabled(soma == 0);
    if (gravar_valor != QLatin1String("S"))
        return;
    // The invoice may still be in browse mode, and a field can be written only after edit(). One
    // already being edited is left in its current state.
    if (!DetailSave::editing(&nota))
        nota.edit();
    // The target field is taken from the edit, so the value lands in whatever column the edit
    // shows. With "S" a sum of zero is written too.
    nota.fieldByName(descontoNota->dataField()).setAsFloat(soma);
}

// ---- The rate exits ----------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit4Enter(QObject*)
{
    aliq_Old = nulo0(Item().fieldByName(QStringLiteral("ICMS")).value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit4Exit(QObject*)
{
    db::Query& item = Item();
    Valor_Unitario(DBEdit4);
    // Must be set before verifica_situacao, which writes this value back as the rate for "090" in
    // the special categories; an old one would undo what was just typed.
    aliq_New = nulo0(item.fieldByName(QStringLiteral("ICMS")).value());
    // A new rate revokes the released value.
    if (aliq_New != aliq_Old)
        RevogaLiberacao(chkLiberadoICMS);
    // The box is read after the possible revocation. A changed rate therefore recomputes the ICMS
    // value, while leaving the edit without a change keeps a value the user had released.
    verifica_situacao(item.fieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).asString(),
                      item.fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI")).asString(),
                      item.fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).asString(), false, false,
                      chkLiberadoICMS->checkState() != Qt::Checked, false, false, false, false, false, false, false,
                      false);
    const bool especial = !Q_Categoria->isEmpty() &&
                          (Q_Categoria->fieldByName(QStringLiteral("NOTA_TRANSFERENCIA_ICMS")).asFloat() == 1 ||
                           Q_Categoria->fieldByName(QStringLiteral("POSSUI_REGIME_ESPECIAL")).asFloat() == 1);
    if (especial && item.fieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).asString() == QLatin1String("090")) {
        // The rate belongs to the fields that automatic taxes lock, so it is opened in manual mode
        // alone. The edit and the release box that follow open in both modes.
        if (!vImpostoEntradaAutomatico)
            AplicaEstadoEdicao(DBEdit4, EstadoEdicao::Editavel);
        AplicaEstadoEdicao(DBEdit43, EstadoEdicao::Editavel);
        chkLiberadoICMS->setEnabled(true);
    }
    HabilitaCamposDesoneracao(Edt_AliquotaDesoneracao, Edt_ValorDesoneracao,
                              Q_Categoria->isEmpty()
                                  ? 0.0
                                  : Q_Categoria->fieldByName(QStringLiteral("POSSUI_REGIME_ESPECIAL")).asFloat(),
                              chkLiberadaValorDesoneracao);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit5Enter(QObject*)
{
    aliq_IPI_Old = nulo0(Item().fieldByName(QStringLiteral("IPI")).value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit5Exit(QObject*)
{
    db::Query& item = Item();
    aliq_IPI_New = nulo0(item.fieldByName(QStringLiteral("IPI")).value());
    if (aliq_IPI_New != aliq_IPI_Old)
        RevogaLiberacao(chkLiberadoIPI);
    // Asks for the IPI value and leaves its base alone. As with ICMS, a release that survived the
    // comparison above keeps the typed value.
    verifica_situacao(item.fieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).asString(),
                      item.fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI")).asString(),
                      item.fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).asString(), false, false, false,
                      false, chkLiberadoIPI->checkState() != Qt::Checked, false, false, false, false, false, false);
    // Comes after the recomputation, so that the cost is worked out with the new IPI value already
    // in the item.
    Valor_Unitario(DBEdit5);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit47Enter(QObject*)
{
    base_ipi_old = nulo0(Item().fieldByName(QStringLiteral("BASE_CALCULO_IPI")).value());
}

// ---- The tax fields as a whole -----------------------------------------------

namespace {

// One tax field: its edit (or list), its search button and its description.
struct CampoImposto {
    QWidget* controle;
    // Null for a field without a search; users of the list have to test it.
    QWidget* botao;
    // Name of the item field that holds the description, or null. It is looked up with findField,
    // so a column the item set lacks is passed over.
    const char* descricao;
    // False keeps the control out of CorCamposImpostos, as for the ST format list, which is locked
    // but keeps its own colours.
    bool colorido;
};

} // namespace

// Settles vImpostoEntradaAutomatico, on which verifica_situacao and MarcaCreditosImpostos rely to
// leave locked fields alone. It therefore has to run before them for the invoice at hand.
void TF_Nota_Entrada_Detalhe_Item_Novo::VerificaImpostoEntradaAutomatico()
{
    const double devolucao = categoria("DEVOLUCAO");
    // A return is taxed by hand whatever the company's setting, so the decision below is skipped
    // and the rules button is hidden.
    if (devolucao != 0) {
        vImpostoEntradaAutomatico = false;
        btnVisualizaRegrasImpostos->setVisible(false);
        return;
    }
    const bool utiliza = UtilizaImpostoEntradaAutomatico();
    // The start date is fetched just for a company that uses automatic taxes; otherwise a null
    // date goes in. The invoice's entry date is what gets weighed against it.
    const DecisaoImpostoEntrada d = DecideImpostoEntradaAutomatico(
        utiliza, utiliza ? RetornaInicioImpostoEntradaAuto() : QVariant(),
        Nota().fieldByName(QStringLiteral("DATA_ENTRADA")).asDateTime());
    vImpostoEntradaAutomatico = d.vImpostoEntradaAutomatico;
    if (utiliza)
        vDataImpostoEntradaAutomatico = d.vDataImpostoEntradaAutomatico;
    btnVisualizaRegrasImpostos->setVisible(d.btnVisualizaRegrasImpostosVisivel);
    if (vImpostoEntradaAutomatico)
        BloqueiaCamposImpostos();
}

namespace {

// The one list behind locking, clearing and colouring, so a field added here takes part in all
// three. It holds codes, rates and their lists; bases such as BASE_CALCULO_IPI are not in it and
// stay open when the taxes are automatic. Built anew at each call, since it copies pointers that
// must already exist.
std::vector<CampoImposto> camposImpostos(TF_Nota_Entrada_Detalhe_Item_Novo& t)
{
    return {
        {t.DBEdit18, t.b_cfop, "DESCRICAO_NATUREZA_OPERACAO", true},
        {t.DBEdit20, t.b_STributaria, "DESCRICAO_SITUACAO_TRIBUTARIA", true},
        {t.DBEdit4, nullptr, nullptr, true},
        {t.DBEdit16, nullptr, nullptr, true},
        {t.edtIcmsDiferido, nullptr, nullptr, true},
        {t.DBEdit45, nullptr, nullptr, true},
        {t.DBEdit37, nullptr, nullptr, true},
        {t.DbEdtAliquotaReducaoICMSST, nullptr, nullptr, true},
        {t.DbEdtAliquotaAproveitamentoICMSST, nullptr, nullptr, true},
        {t.Edt_AliquotaEstadoOrigem, nullptr, nullptr, true},
        {t.DBLCBFormatoICMSST, nullptr, nullptr, false},
        {t.DBEdit38, t.SpeedButton11, "DESCRICAO_SITUACAO_IPI", true},
        {t.DBEdit5, nullptr, nullptr, true},
        {t.DBEdit49, t.b_base_credito, "DESCRICAO_BASE_CREDITO", true},
        {t.DBEdit50, t.b_tipo_credito, "DESCRICAO_TIPO_CREDITO", true},
        {t.DBEdit51, t.b_sit_pis_cofins, "descricao_situacao_pis_cofins", true},
        {t.DBEdit53, nullptr, nullptr, true},
        {t.DBEdit54, nullptr, nullptr, true},
        {t.DBEdit55, nullptr, nullptr, true},
    };
}

} // namespace

// Closes the fields but keeps their values, unlike LimpaCamposImpostos. The credit boxes are not
// in the list and are locked separately, without a change of colour.
void TF_Nota_Entrada_Detalhe_Item_Novo::BloqueiaCamposImpostos()
{
    for (const CampoImposto& c : camposImpostos(*this)) {
        c.controle->setEnabled(false);
        if (c.botao)
            c.botao->setEnabled(false);
    }
    for (QWidget* c : std::initializer_list<QWidget*>{cbIcms, cbIpi, cbPis, cbCofins, CBICMSST, cbxDifAliquota})
        c->setEnabled(false);
    CorCamposImpostos(kFaceBotao);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::LimpaCamposImpostos()
{
    db::Query& item = Item();
    for (const CampoImposto& c : camposImpostos(*this)) {
        // The list holds plain widgets, so the cast finds the data-bound side that knows the field
        // name. A control without one, or a field the item set lacks, is skipped.
        if (auto* db = dynamic_cast<ui::DBControl*>(c.controle))
            if (db::Field* f = item.findField(db->dataField()))
                f->clear();
        if (c.descricao)
            if (db::Field* f = item.findField(QLatin1String(c.descricao)))
                f->clear();
        // Clearing also locks, leaving the same state as BloqueiaCamposImpostos for these fields.
        c.controle->setEnabled(false);
        if (c.botao)
            c.botao->setEnabled(false);
    }
    CorCamposImpostos(kFaceBotao);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::CorCamposImpostos(const QColor& cor)
{
    for (const CampoImposto& c : camposImpostos(*this))
        if (c.colorido)
            pinta(c.controle, cor);
    // In the list this label is present just as a field name, not as a widget, so it needs its own
    // call to match the IPI edit beside it.
    pinta(lblDescricaoSituacaoIPI, cor);
}

// Open just when the user has to supply the amount. For type 1 it is closed, because there the
// highlighted value is a copy of the item's ICMS. A negative type stands for none known and closes
// it too, as do the four invoice situations listed.
void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaIcmsDestacado(int TipoTributacao)
{
    ui::DBEdit* e = Edt_ValorIcmsDestacadoNfe;
    const QString sit = situacao();
    if (sit == QLatin1String("C") || sit == QLatin1String("F") || sit == QLatin1String("O") || sit == QLatin1String("R")) {
        e->setEnabled(false);
    } else if (TipoTributacao < 0) {
        e->setEnabled(false);
    } else {
        e->setEnabled(TipoTributacao != 1);
        // Keeps read-only in step with the enabled state, so that an edit opened here can also be
        // typed in.
        e->setReadOnly(!e->isEnabled());
    }
    QPalette p = e->palette();
    p.setColor(QPalette::Base, e->isEnabled() ? kJanela : CorFundo(EstadoEdicao::Desabilitado));
    p.setColor(QPalette::Text, e->isEnabled() ? QColor(Qt::black) : QApplication::palette().color(QPalette::WindowText));
    e->setPalette(p);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::MarcaCreditosImpostos(int TipoIcms, int SubstituicaoTributaria,
                                                              int IncideCustoMedio, int TipoPisCofins, int TipoIpi)
{
    if (!vImpostoEntradaAutomatico) {
        // The box's click: its flag, then the unit cost.
        auto marca = [this](ui::DBCheckBox* c, bool marcado) {
            // Outside an edit or insert no box is touched, since the flags are fields of the item.
            if (!(editando() || inserindo()))
                return;
            // The flag goes in before the cost is computed, because Valor_Unitario works from the
            // item's fields. The cost is thus recomputed after each of the five boxes, and the
            // last run sees them all.
            Item().fieldByName(c->dataField()).setAsFloat(marcado ? 1 : 0);
            Valor_Unitario(c);
        };
        marca(cbIcms, TipoIcms == 1);
        marca(CBICMSST, SubstituicaoTributaria == 1);
        marca(cbIpi, TipoIpi == 1);
        // Stricter than the tax itself: type 3 gets PIS/COFINS values in verifica_situacao but no
        // credit, and type 1 gets the credit only if the situation counts in the average cost.
        const bool pisCofins = TipoPisCofins == 1 && IncideCustoMedio == 1;
        marca(cbPis, pisCofins);
        marca(cbCofins, pisCofins);
    }
    // Done in automatic mode as well, so the change counts as handled even though no box was
    // marked.
    sit_trib_Old = sit_trib_New;
}

void TF_Nota_Entrada_Detalhe_Item_Novo::CreditoClick(ui::DBCheckBox* Caixa)
{
    if (!MainTable || !(editando() || inserindo()))
        return;
    // Written by hand so that the field has the new state when the cost is computed on the next
    // line, whether or not the box has passed it on yet.
    Item().fieldByName(Caixa->dataField()).setAsFloat(Caixa->checkState() == Qt::Checked ? 1 : 0);
    Valor_Unitario(Caixa);
}

// ---- IPI situation -----------------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit38Enter(QObject*)
{
    // The value to compare with on exit. verifica_situacao sets it equal to the new one, so it has
    // to be taken again at each entry.
    sitTribIPIOld = Item().fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI")).asString();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit38Exit(QObject*)
{
    db::Query& item = Item();
    auto f = [&item](const char* c) -> db::Field& { return item.fieldByName(QLatin1String(c)); };
    sitTribIPINew = f("SITUACAO_TRIBUTARIA_IPI").asString();
    // An empty code clears the description and ends here, without a recomputation; the rate and
    // values stay as they were.
    if (sitTribIPINew.isEmpty()) {
        if (editando() || inserindo())
            f("DESCRICAO_SITUACAO_IPI").clear();
        lblDescricaoSituacaoIPI->clear();
        return;
    }
    // Kept in a local because the old and new situations are made equal inside verifica_situacao,
    // while the decision about the base is needed in the arguments of that call.
    const bool mudou = sitTribIPIOld != sitTribIPINew;
    // The release goes first, so that the value is recomputed below.
    if (mudou)
        RevogaLiberacao(chkLiberadoIPI);
    if (!ValidaSituacaoTributariaIPI(sitTribIPINew, false, DBEdit5, DBEdit48, chkLiberadoIPI) &&
        paisEmpresa() != kPaisIva) {
        // The page comes to the front first: an edit on a hidden page is not visible, and the test
        // below would then skip the focus.
        PageControl4->setCurrentWidget(TSIPI);
        if (DBEdit38->isVisible() && DBEdit38->isEnabled())
            DBEdit38->setFocus();
        return;
    }
    const QString descricao = BuscaValor(QStringLiteral("KORVA_FIS.SITUACAO_TRIBUTARIA_IPI"), QStringLiteral("DESCRICAO"),
                                         QStringLiteral("CODIGO_SITUACAO_IPI"), QString(), sitTribIPINew)
                                  .toString();
    if (editando() || inserindo())
        f("DESCRICAO_SITUACAO_IPI").setAsString(descricao);
    lblDescricaoSituacaoIPI->setText(descricao);
    sitTribIPINew = f("SITUACAO_TRIBUTARIA_IPI").asString();
    // The IPI base is rebuilt just for a changed situation, so passing through the edit does not
    // overwrite a typed base. The value is rebuilt unless it is released.
    verifica_situacao(f("CODIGO_SITUACAO_TRIBUTARIA").asString(), sitTribIPINew, f("SITUACAO_TRIBUTARIA_PIS").asString(),
                      false, false, false, mudou, chkLiberadoIPI->checkState() != Qt::Checked, false, false, false,
                      false, false, false);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::SpeedButton11Click(QObject*)
{
    // Offers just the situations marked 'E', so the list is narrower than the table in which the
    // exit handler looks up the description.
    const QVariant codigo = pesquisaCodigo(QStringLiteral(
        "SELECT /*PRG #1757*/ DESCRICAO \"Descrição\", CODIGO_SITUACAO_IPI \"Código\""
        " FROM KORVA_FIS.SITUACAO_TRIBUTARIA_IPI WHERE OPERACAO = 'E' ORDER BY DESCRICAO"));
    if (codigo.isNull() || codigo.toString().isEmpty())
        return;
    Item().fieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI")).setValue(codigo);
    DBEdit38Exit(DBEdit38);
}

// ---- "Rubro" of the IVA page -------------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditRubroEnter(QObject*)
{
    sit_trib_Old = Item().fieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).asString();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEditRubroExit(QObject*)
{
    db::Query& item = Item();
    auto f = [&item](const char* c) -> db::Field& { return item.fieldByName(QLatin1String(c)); };
    const QString rubro = f("CODIGO_SITUACAO_TRIBUTARIA").asString();
    if (rubro.isEmpty()) {
        f("DESCRICAO_SITUACAO_TRIBUTARIA").clear();
        lblDescricaoRubro->clear();
        // Stops the event, so nothing below runs with an empty situation. The description and
        // label are cleared before it for that reason.
        ui::Abort();
    }
    // Returns the type as text, hence the comparisons with "1" below. An unknown code gives an
    // empty text and counts as not taxed.
    auto tipo = [](const QString& codigo) {
        return BuscaValor(QStringLiteral("KORVA_FIS.SITUACAO_TRIBUTARIA"), QStringLiteral("codigo_tipo_tributacao"),
                          QStringLiteral("codigo_situacao_tributaria"), QString(), codigo)
            .toString();
    };
    const QString descricao = BuscaValor(QStringLiteral("KORVA_FIS.SITUACAO_TRIBUTARIA"), QStringLiteral("descricao"),
                                         QStringLiteral("codigo_situacao_tributaria"), QString(), rubro)
                                  .toString();
    f("DESCRICAO_SITUACAO_TRIBUTARIA").setAsString(descricao);
    lblDescricaoRubro->setText(descricao);
    sit_trib_New = rubro;
    // Taken before verifica_situacao, which makes both values equal at its end.
    const bool mudou = sit_trib_Old != sit_trib_New;
    if (situacao() != QLatin1String("F")) {
        // The note for the books is offered when the rate edit is closed, that is, when no rate
        // can be typed on this page.
        dbCheckImprimeObsLivros->setEnabled(!DBEditAliquotaIVA->isEnabled());
        if (mudou) {
            const QString antes = sit_trib_Old.isEmpty() ? QString() : tipo(sit_trib_Old);
            const QString depois = tipo(sit_trib_New);
            // A first situation, or a move from type 1 to another type, applies the box's current
            // state to the section. The opposite move sets the flag itself, to 1 if the rate edit
            // is closed and to 0 if it is open. Between two situations of the same kind nothing
            // changes.
            if (sit_trib_Old.isEmpty() || (antes == QLatin1String("1") && depois != QLatin1String("1")))
                dbCheckImprimeObsLivrosClick(dbCheckImprimeObsLivros);
            else if (antes != QLatin1String("1") && depois == QLatin1String("1"))
                f("IMPRIME_OBS_LIVROS").setAsFloat(!DBEditAliquotaIVA->isEnabled() ? 1 : 0);
        }
    } else {
        dbCheckImprimeObsLivros->setEnabled(false);
    }
    // Searched by name and allowed to be absent: a form without this edit gives null, and the
    // recomputation then depends on the change alone.
    auto* inciso = findChild<QWidget*>(QStringLiteral("DBEditInciso"));
    const bool incisoFoca = inciso && inciso->isVisible() && inciso->isEnabled();
    // ICMS base and value are rebuilt for a changed situation, or when the inciso edit could take
    // the focus. IPI, PIS/COFINS and ISS keep their values, as their flags are off.
    verifica_situacao(rubro, f("SITUACAO_TRIBUTARIA_IPI").asString(), f("SITUACAO_TRIBUTARIA_PIS").asString(), false,
                      mudou || incisoFoca, mudou || incisoFoca, false, false, false, false, false, false, false, false);
    Valor_Unitario(DBEditRubro);
}

void TF_Nota_Entrada_Detalhe_Item_Novo::B_RubroClick(QObject*)
{
    const QVariant codigo = pesquisaCodigo(kSqlPesquisaSituacao);
    if (codigo.isNull() || codigo.toString().isEmpty())
        return;
    Item().fieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).setValue(codigo);
    DBEditRubroExit(DBEditRubro);
}

// ---- Pages and remembered values ---------------------------------------------

void TF_Nota_Entrada_Detalhe_Item_Novo::PageControl4Change(QObject*)
{
    QWidget* pagina = PageControl4->currentWidget();
    // A page without an entry here, such as the DIFAL one, gives null and leaves the focus where
    // it is.
    QWidget* alvo = pagina == TSICMS       ? static_cast<QWidget*>(DBEdit20)
                    : pagina == TSICMSST   ? static_cast<QWidget*>(DbEdtAliquotaAproveitamentoICMSST)
                    : pagina == TSIPI      ? static_cast<QWidget*>(DBEdit38)
                    : pagina == TSPISCOFINS ? static_cast<QWidget*>(DBEdit51)
                    : pagina == TSISS      ? static_cast<QWidget*>(DBEdit58)
                    : pagina == TSIVA      ? static_cast<QWidget*>(DBEditRubro)
                                           : nullptr;
    // An edit closed by the situation or by automatic taxes is passed over, and the focus stays
    // put.
    if (alvo && alvo->isVisible() && alvo->isEnabled())
        alvo->setFocus();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit37Enter(QObject*)
{
    aliq_icms_interno_old = nulo0(Item().fieldByName(QStringLiteral("ALIQUOTA_ICMS_INTERNO")).value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit37Exit(QObject*)
{
    aliq_icms_interno_new = nulo0(Item().fieldByName(QStringLiteral("ALIQUOTA_ICMS_INTERNO")).value());
    // Leaving the edit without a change recomputes nothing, which keeps a differential that was
    // adjusted by hand. After a change the differential is updated first and then recalculated.
    if (aliq_icms_interno_new != aliq_icms_interno_old) {
        AtualizaDiferencialAliquota();
        RecalculaDiferencialAliquota();
    }
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit44Enter(QObject*)
{
    valor_icms_old = nulo0(Item().fieldByName(QStringLiteral("VALOR_ICMS_NFE")).value());
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit44Change(QObject*)
{
    // The value remembered on entry is not consulted: each change of the text goes on to the
    // highlighted ICMS and the PIS/COFINS figures.
    AtualizaICMSDestacado();
}

void TF_Nota_Entrada_Detalhe_Item_Novo::DBEdit17Enter(QObject*)
{
    valorDescontoOld = nulo0(Item().fieldByName(QStringLiteral("VALOR_DESCONTO_ITEM")).value());
}

} // namespace korva
