/*
 * Shows one outgoing invoice in four tabs (items, transport, values, titles) over the current row
 * of the invoice list, and lets the user look up its pedido, client, category and carrier. The
 * constructor takes the list's data source, then builds queries, widgets and event links; nothing
 * is read until FormShow picks the SQL texts for the company's line of business and opens the
 * queries through reabre. The header fields belong to the list's Q_Nota_Fiscal, reached through
 * Nota(), so an edit here changes the list's own row. Each lookup button writes the chosen code
 * into that row and then runs the exit handler of its edit, so typed and searched codes take the
 * same path. FormClose posts a pending discount and refreshes the list's total.
 */
#include "billing/nota_faturada/NotaSaidaComum.h"
#include "billing/nota_faturada/U_Faturamento_Nota_Saida.h"

#include "billing/faturamento/U_Faturamento.h"
#include "billing/nota_faturada/U_Faturamento_Nota_Saida_Item.h"
#include "billing/nota_faturada/U_Nota_Faturada.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Tela.h"
#include "db/Field.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal2.h"
#include "framework/FormKeyboard.h"
#include "print/PrintFormat.h"
#include "ui/Abort.h"
#include "ui/CharCase.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBMemo.h"
#include "ui/DBRadioGroup.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/EditRotulado.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QVBoxLayout>

namespace korva {

using namespace nota_saida;

// The destructor clears this pointer, so code that tests it for null does not reach a destroyed
// form.
TF_Faturamento_Nota_Saida* F_Faturamento_Nota_Saida = nullptr;

namespace {

// The form's own texts.
const QString kPedidoFora = QStringLiteral("O Pedido digitado não consta no Romaneio a ser Faturado !!!");
const QString kClienteBloqueado = QStringLiteral("Não é possível realizar esta operação com um cliente bloqueado !");

// The value of an item under the standard text, without batches.
const char* const kValorSemLote =
    "CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U' THEN ROUND( (I.QUANTIDADE * (I.VALOR_UNITARIO - (I.VALOR_UNITARIO * (I.DESCONTO/100)) )) ,2)"
    " ELSE ROUND( ((CASE WHEN I.CODIGO_UNIDADE_MEDIDA IS NULL THEN I.PESO ELSE I.QUANTIDADE END) * (I.VALOR_UNITARIO - (I.VALOR_UNITARIO * (I.DESCONTO/100)) )) ,2) END";

// The base of an item with batches (standard text) and of every item of the
// meatpacking text; peso is the batches' sum or the item's weight.
QString baseKg(const QString& peso)
{
    return QStringLiteral("(CASE WHEN I.CODIGO_UNIDADE_MEDIDA IS NULL AND P.CODIGO_UNIDADE_MEDIDA = 'KG' THEN %1"
                          " WHEN I.CODIGO_UNIDADE_MEDIDA IS NULL THEN I.QUANTIDADE"
                          " WHEN I.CODIGO_UNIDADE_MEDIDA = 'KG' THEN P.PESO_BRUTO"
                          " ELSE I.QUANTIDADE END)")
        .arg(peso);
}

// Net unit price as an SQL fragment. DESCONTO is a percentage: 20.00 with DESCONTO 10 gives 20 -
// 20 * 0.10 = 18.00. A null DESCONTO makes the whole price null, and SUM then skips that item. The
// outer parentheses let callers multiply it directly.
QString liquido()
{
    return QStringLiteral("(I.VALOR_UNITARIO - (I.VALOR_UNITARIO * (I.DESCONTO/100)))");
}

// Both halves of the UNION in itemSaidaPadrao and the single query of itemSaidaMetodoC are built
// on this list, so their columns agree in number and order. The update and insert statements in
// criaDatasets take their parameters from these column names; removing or renaming one here breaks
// them as well.
QString colunasItem(const QString& quantidade, const QString& valor)
{
    // The two-argument arg() fills %1 and %2 in one pass, so a percent sign inside an inserted
    // expression is not taken for another placeholder. VALOR_TOTAL is calculated by the server, so
    // it is no column of the table and has no place in the update statements.
    return QStringLiteral("SELECT I.ID_ITEM_SAIDA_PRODUTO, I.SEQUENCIAL_NOTA_SAIDA, I.SEQUENCIAL_PRODUTO, %1 QUANTIDADE,\n"
                          "       I.VALOR_UNITARIO, I.VALOR_UNITARIO_PAUTA, I.TIPO_UNIDADE_MEDIDA, I.SEQUENCIAL_CONTA_CORRENTE,\n"
                          "       I.DESCONTO, I.PESO, I.CODIGO_NATUREZA_OPERACAO, I.ALIQUOTA_ICMS, I.ALIQUOTA_REDUCAO,\n"
                          "       P.CODIGO_UNIDADE_MEDIDA,\n"
                          "       DECODE(I.TIPO_UNIDADE_MEDIDA, 'U', 'Unidade','Peso') DESCRICAO_TIPO_UNIDADE,\n"
                          "       P.CODIGO_PRODUTO, P.DESCRICAO DESCRICAO_PRODUTO, P.ESPECIE_VOLUME, P.MARCA,\n"
                          "       %2 VALOR_TOTAL\n")
        .arg(quantidade, valor);
}

// Grouping by item leaves one row per item, so joining L does not repeat an item that has several
// batches: batches of 4.2 and 3.3 arrive as one row with PESO 7.5. Items without batches are
// missing from L, which is why the standard texts need a second branch for them. The alias L is
// part of the text and the callers rely on it.
const char* const kLotes = "(SELECT LOTE.ID_ITEM_SAIDA_PRODUTO, SUM(LOTE.PESO) PESO"
                           "   FROM KORVA_VEN.ITEM_SAIDA_PRODUTO_LOTE LOTE"
                           "  GROUP BY LOTE.ID_ITEM_SAIDA_PRODUTO) L";

// Items fall into two separate halves: NOT EXISTS keeps those without batches, the join with L
// keeps those with them. No item can appear in both, and since the item id is among the columns,
// UNION does not merge two different items. In the second half the column QUANTIDADE holds the
// weight of the batches, not the item's quantity. The invoice parameter occurs twice under one
// name.
QString itemSaidaPadrao()
{
    return QStringLiteral("/*PRG#4492*/ ") + colunasItem(QStringLiteral("I.QUANTIDADE"), QString::fromLatin1(kValorSemLote)) +
           QStringLiteral("  FROM KORVA_VEN.ITEM_SAIDA_PRODUTO I, KORVA_VEN.PRODUTO P\n"
                          " WHERE I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n"
                          "   AND I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
                          "   AND NOT EXISTS (SELECT 1 FROM KORVA_VEN.ITEM_SAIDA_PRODUTO_LOTE X\n"
                          "                    WHERE X.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO)\n"
                          "UNION\n") +
           colunasItem(QStringLiteral("L.PESO"),
                       QStringLiteral("ROUND(") + baseKg(QStringLiteral("L.PESO")) + QStringLiteral(" * ") + liquido() +
                           QStringLiteral(", 2)")) +
           QStringLiteral("  FROM KORVA_VEN.ITEM_SAIDA_PRODUTO I, KORVA_VEN.PRODUTO P, ") + QString::fromLatin1(kLotes) +
           QStringLiteral("\n WHERE I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n"
                          "   AND L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO\n"
                          "   AND I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida");
}

// One query covers all items here, because the weight comes from the item itself and batches play
// no part. PRODUTO must stay joined even apart from the descriptions, since baseKg reads the
// product's unit and gross weight through P.
QString itemSaidaMetodoC()
{
    return QStringLiteral("/*PRG#4492*/ ") +
           colunasItem(QStringLiteral("I.QUANTIDADE"), QStringLiteral("ROUND(") + baseKg(QStringLiteral("I.PESO")) +
                                                             QStringLiteral(" * ") + liquido() + QStringLiteral(", 2)")) +
           QStringLiteral("  FROM KORVA_VEN.ITEM_SAIDA_PRODUTO I, KORVA_VEN.PRODUTO P\n"
                          " WHERE I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n"
                          "   AND I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida");
}

// The totals: products, discounts and the invoice's total. Parameters in
// the arithmetic carry their type, as the server cannot infer it there.
QString totaisPadrao()
{
    // Each item is rounded before the sum, so the total adds up amounts in whole cents. Two items
    // of 1.004 count as 1.00 + 1.00 = 2.00, while rounding after the sum would give 2.01.
    const QString semLote = QStringLiteral("ROUND(I.QUANTIDADE * ") + liquido() + QStringLiteral(", 2)");
    // This is the same expression as in the batch half of itemSaidaPadrao. Change both together,
    // or the total of the products stops matching the values in the items grid.
    const QString comLote = QStringLiteral("ROUND(") + baseKg(QStringLiteral("L.PESO")) + QStringLiteral(" * ") +
                            liquido() + QStringLiteral(", 2)");
    // Each branch returns its own sum and a 0 in the other column, and the outer query adds them
    // up. With 100 without batches, 50 with batches, 15 of discounts, freight 10 and IPI 5,
    // TOTAL_NOTA is 150 - 15 + 10 + 5 = 150. It has to be UNION ALL: two branches of 100 each
    // would be equal rows, and a plain UNION would keep one of them. NVL covers empty branches but
    // not the parameters, so a null freight or IPI makes TOTAL_NOTA null.
    return QStringLiteral(
               "SELECT /*PRG#4492*/ SUM(TOTAL_PRODUTOS) TOTAL_PRODUTOS, SUM(TOTAL_DESCONTOS) TOTAL_DESCONTOS,\n"
               "       SUM(TOTAL_PRODUTOS) - SUM(TOTAL_DESCONTOS) + CAST(:valor_frete AS NUMERIC) + CAST(:Valor_IPI AS NUMERIC) TOTAL_NOTA\n"
               "  FROM (SELECT NVL(SUM(%1),0) TOTAL_PRODUTOS, 0 TOTAL_DESCONTOS\n"
               "          FROM KORVA_VEN.ITEM_SAIDA_PRODUTO I\n"
               "         WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
               "           AND NOT EXISTS (SELECT 1 FROM KORVA_VEN.ITEM_SAIDA_PRODUTO_LOTE X\n"
               "                            WHERE X.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO)\n"
               "        UNION ALL\n"
               "        SELECT NVL(SUM(%2),0), 0\n"
               "          FROM KORVA_VEN.ITEM_SAIDA_PRODUTO I, KORVA_VEN.PRODUTO P, %3\n"
               "         WHERE I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n"
               "           AND L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO\n"
               "           AND I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
               "        UNION ALL\n"
               "        SELECT 0, NVL(SUM(ND.VALOR),0)\n"
               "          FROM KORVA_MAT.NOTA_SAIDA_DESCONTO ND\n"
               "         WHERE ND.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida) T")
        .arg(semLote, comLote, QString::fromLatin1(kLotes));
}

// Differs from totaisPadrao in three ways: items are not split by batches, the substitution ICMS
// is added to the invoice's total, and discounts of type ES are left out.
QString totaisMetodoC()
{
    // The value is the one itemSaidaMetodoC gives each row, so the sum agrees with the column
    // shown in the grid. The two have to be changed together.
    const QString valor = QStringLiteral("ROUND(") + baseKg(QStringLiteral("I.PESO")) + QStringLiteral(" * ") + liquido() +
                          QStringLiteral(", 2)");
    // The condition on TIPO also drops discounts whose TIPO is null, since a comparison with null
    // is not true. Q_Total_Desconto has no such condition, so the two discount sums can differ:
    // with PR 10 and ES 5, TOTAL_DESCONTOS here is 10 and TOTAL_DESCONTO there is 15. The third
    // parameter, ICMS_Substituicao, exists in this text and not in the standard one.
    return QStringLiteral(
               "SELECT /*PRG#4492*/ SUM(TOTAL_PRODUTOS) TOTAL_PRODUTOS, SUM(TOTAL_DESCONTOS) TOTAL_DESCONTOS,\n"
               "       SUM(TOTAL_PRODUTOS) - SUM(TOTAL_DESCONTOS) + CAST(:valor_frete AS NUMERIC) + CAST(:Valor_IPI AS NUMERIC)"
               " + CAST(:ICMS_Substituicao AS NUMERIC) TOTAL_NOTA\n"
               "  FROM (SELECT NVL(SUM(%1),0) TOTAL_PRODUTOS, 0 TOTAL_DESCONTOS\n"
               "          FROM KORVA_VEN.ITEM_SAIDA_PRODUTO I, KORVA_VEN.PRODUTO P\n"
               "         WHERE I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO\n"
               "           AND I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
               "        UNION ALL\n"
               "        SELECT 0, NVL(SUM(ND.VALOR),0)\n"
               "          FROM KORVA_MAT.NOTA_SAIDA_DESCONTO ND\n"
               "         WHERE ND.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
               "           AND ND.TIPO <> 'ES') T")
        .arg(valor);
}

QString titulosPadrao()
{
    // A title reaches the invoice through RELACIONAMENTO_TITULO_RECEBER. A relation that names an
    // invoice must name this one; a relation without one is accepted on the pedido alone. The
    // pedidos must agree in either case, with null read as 0 on both sides. The inner joins drop a
    // title without a matching ESPECIE_TITULO or EMPENHO, while the left joins keep it with empty
    // descriptions. JOIN binds tighter than the comma, so the ON clauses can use T but not r or n.
    return QString::fromUtf8(R"sql(SELECT /*PRG#4492*/ T.*,
       ES.CODIGO_ESPECIE,
       SUBSTR(KORVA_FIN.DESCRICAO_TITULO_RECEBER(T.SEQUENCIAL_TITULO_RECEBER),0,40) DESCRICAO_TITULO,
       SUBSTR(KORVA_FIN.DESCRICAO_REPRESENTANTE(NVL(T.CODIGO_REPRESENTANTE,0)),0,40) RAZAO_SOCIAL_REPRESENTANTE,
       EM.DESCRICAO DESCRICAO_EMPENHO,
       E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA_ORIGEM,
       KORVA_FIN.DATA_LIQUIDACAO(T.SEQUENCIAL_TITULO_RECEBER) DATA_LIQUIDACAO,
       NVL(T.VALOR - T.VALOR_RECEBIDO,0) VALOR_LIQUIDO,
       ES.DESCRICAO DESCRICAO_ESPECIE_TITULO,
       I.DESCRICAO DESCRICAO_INDICE,
       I.MASCARA,
       EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA
  FROM KORVA_FIN.TITULO_RECEBER T
       JOIN KORVA_FIN.ESPECIE_TITULO ES ON ES.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO
       JOIN KORVA_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = T.CODIGO_EMPENHO
       LEFT JOIN KORVA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL
       LEFT JOIN KORVA_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE
       LEFT JOIN KORVA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = T.ID_ESPECIE_COBRANCA,
       KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER r,
       KORVA_MAT.NOTA_SAIDA n
 WHERE nvl(r.sequencial_nota_saida, n.sequencial_nota_saida) = n.sequencial_nota_saida
   and t.sequencial_titulo_receber   = r.sequencial_titulo_receber
   and nvl(r.sequencial_pedido,0)    = nvl(n.sequencial_pedido,0)
   AND n.sequencial_nota_saida       = :sequencial_nota_saida
ORDER BY t.numero_titulo)sql");
}

// Relations are matched more loosely than in titulosPadrao when they carry no pedido: the
// invoice's own is put in its place. For an invoice with pedido 55, a relation with a null pedido
// matches here, while the standard text compares 0 with 55 and leaves it out.
QString titulosMetodoC()
{
    // The window count repeats the number of titles plus one on every row, so with three titles
    // contador is 4 on each. With no titles there is no row at all, and so no contador to read.
    return QString::fromUtf8(R"sql(SELECT /*PRG#4492*/ count(1) over() + 1 contador,
        t.*,
        i.mascara
  FROM KORVA_FIN.V_TITULO_RECEBER t
       LEFT JOIN korva_fin.indice i ON t.codigo_indice = i.codigo_indice,
       KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER r,
       KORVA_MAT.NOTA_SAIDA n
 WHERE n.sequencial_nota_saida = :sequencial_nota_saida
 and nvl(r.sequencial_nota_saida, n.sequencial_nota_saida) = n.sequencial_nota_saida
 and t.sequencial_titulo_receber = r.sequencial_titulo_receber
 and nvl(r.sequencial_pedido,n.sequencial_pedido) = nvl(n.sequencial_pedido,0)
ORDER BY t.numero_titulo)sql");
}

// Gives the query its object name and SQL but does not open it. The form that is passed as parent
// is also the parent of the data sources built on these queries.
db::Query* consulta(QObject* parent, const char* nome, const QString& sql)
{
    auto* q = new db::Query(parent);
    q->setObjectName(QString::fromLatin1(nome));
    q->setSql(sql);
    return q;
}

// The column given is that of the label; the edit goes one further to the right. That is why the
// buttons are placed at column 2 when their edit was asked for at column 0.
ui::DBEdit* editor(QWidget* pai, QGridLayout* g, int linha, int coluna, const char* nome, const char* rotulo,
                   const char* campo, ui::DataSource* ds)
{
    return ui::EditRotulado(pai, g, linha, coluna, nome, rotulo, campo, ds);
}

// A bound text the user only reads.
ui::DBEdit* texto(QWidget* pai, QGridLayout* g, int linha, int coluna, const char* nome, const char* campo,
                  ui::DataSource* ds)
{
    // Takes one off the column because editor counts from the label and there is none here. A
    // caller that asks for column 3 therefore gets the text in column 3, right after the lookup
    // button in column 2.
    ui::DBEdit* e = editor(pai, g, linha, coluna - 1, nome, nullptr, campo, ds);
    e->setReadOnly(true);
    e->setFrame(false);
    // Without this the Tab key would stop at a text that cannot be changed.
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

ui::SpeedButton* botao(QWidget* pai, const char* nome, const char* texto = "...")
{
    // Captions go through fromUtf8 because some have accents, as in "Títulos"; read as Latin-1
    // they would come out garbled. The object names are plain ASCII, so fromLatin1 is enough for
    // them.
    auto* b = new ui::SpeedButton(QString::fromUtf8(texto), pai);
    b->setObjectName(QString::fromLatin1(nome));
    return b;
}

// Columns start out read-only, so a grid that takes input has to lift this column by column, as
// criaValores does for the discounts.
ui::DatasetModel::Column coluna(const char* campo, const char* titulo)
{
    auto c = ui::Coluna(campo, titulo);
    c.readOnly = true;
    return c;
}

// Uses findField and not fieldByName because a column may be missing from the SQL in use; then
// nothing is formatted. It is called from the afterOpen handlers, where the fields of the result
// exist.
void formata(db::Query* q, const char* campo, const char* formato)
{
    if (db::Field* f = q->findField(QString::fromLatin1(campo)))
        f->setDisplayFormat(QString::fromLatin1(formato));
}

} // namespace

TF_Faturamento_Nota_Saida::TF_Faturamento_Nota_Saida(QWidget* parent) : TF_DetailGrid2(parent)
{
    setObjectName(QStringLiteral("F_Faturamento_Nota_Saida"));
    setWindowTitle(QStringLiteral("Detalhes Nota Fiscal"));
    // The header is the list's row: the list creates this form as it is made.
    if (auto* lista = qobject_cast<TF_Nota_Faturada*>(parent))
        m_dsNota = lista->DS_Nota_Fiscal;
    else if (F_Nota_Faturada)
        m_dsNota = F_Nota_Faturada->DS_Nota_Fiscal;
    // The order of these calls matters. m_dsNota is already set because the header and the tabs
    // bind their edits to it, the data sources must exist before the grids take them, and
    // PageControl1 before the pages that are added to it. ligaEventos comes after all of them, as
    // it dereferences nearly every widget and query made here.
    criaDatasets();
    criaCabecalho();
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    criaItens();
    criaTransporte();
    criaValores();
    criaTitulos();
    mainLayout()->addWidget(PageControl1, 1);
    ligaEventos();
    resize(760, 560);
    // The item form hangs on this one and is reached through a global, so creating another invoice
    // form makes the global point to the new form's item form.
    F_Faturamento_Nota_Saida_Item = new TF_Faturamento_Nota_Saida_Item(this);
    // Under METODO_B the weights follow the items inside the item's own save,
    // once its change is written, so that they count it and nothing is
    // committed halfway.
    F_Faturamento_Nota_Saida_Item->OnCommit = [this](bool) {
        if (CalculoFaturamento() == QLatin1String("METODO_B"))
            CalculaPesoB();
    };
}

// The comparison matters when a second form has taken over the global: destroying the older one
// must not clear a pointer that belongs to the newer.
TF_Faturamento_Nota_Saida::~TF_Faturamento_Nota_Saida()
{
    if (F_Faturamento_Nota_Saida == this)
        F_Faturamento_Nota_Saida = nullptr;
}

// There is no check for null. The constructor can do without F_Nota_Faturada when its parent is
// the list, but every method that calls Nota() needs the global to be set.
db::Query& TF_Faturamento_Nota_Saida::Nota() const
{
    return *F_Nota_Faturada->Q_Nota_Fiscal;
}

// Decides by the company of the current invoice, not by the user's company or by
// calculo_faturamento. FormShow uses the answer to choose between the standard and the MetodoC
// texts and to lock two header fields, and DBEdit4Exit to demand that the pedido belongs to the
// romaneio.
bool TF_Faturamento_Nota_Saida::Frigorifico() const
{
    const QString r = RamoAtividade(Nota().fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat());
    return r == QLatin1String("FRIG") || r == QLatin1String("SOAP");
}

// Here METODO_B makes the weights follow the items and METODO_C lifts the representative filter in
// the client search. Despite the similar name it does not choose the Q_..._MetodoC texts in
// FormShow; that is done by Frigorifico.
QString TF_Faturamento_Nota_Saida::CalculoFaturamento() const
{
    return BuscaConfig(QStringLiteral("calculo_faturamento")).toString();
}

// Gives 0 when the billing form is missing, its romaneio query is closed or empty, or the field is
// unknown or null-like. Callers cannot tell these cases from a real 0; as an id it then simply
// serves as a key to search for.
double TF_Faturamento_Nota_Saida::romaneioValor(const char* nome) const
{
    if (!F_Faturamento || !F_Faturamento->Q_Romaneio->active() || F_Faturamento->Q_Romaneio->isEmpty())
        return 0;
    const db::Field* f = F_Faturamento->Q_Romaneio->findField(QString::fromLatin1(nome));
    return f ? f->asFloat() : 0;
}

// Two things count: a MARCHANT number above 0, or DISTRIBUIR equal to C. The guard is repeated
// here because DISTRIBUIR is read as text straight from the query and not through romaneioValor.
bool TF_Faturamento_Nota_Saida::romaneioMarchant() const
{
    if (!F_Faturamento || !F_Faturamento->Q_Romaneio->active() || F_Faturamento->Q_Romaneio->isEmpty())
        return false;
    const db::Field* d = F_Faturamento->Q_Romaneio->findField(QStringLiteral("DISTRIBUIR"));
    return romaneioValor("MARCHANT") > 0 || (d && d->asString() == QLatin1String("C"));
}

void TF_Faturamento_Nota_Saida::criaDatasets()
{
    Q_Item_Saida_Padrao = itemSaidaPadrao();
    Q_Item_Saida_MetodoC = itemSaidaMetodoC();
    Q_Item_Saida = consulta(this, "Q_Item_Saida", Q_Item_Saida_Padrao);
    // With cached updates a posted row stays in memory until the updates are applied, so posting
    // alone does not write to the table. The SELECT joins tables and calculates columns, hence the
    // hand-written statements below.
    Q_Item_Saida->setCachedUpdates(true);
    db::UpdateSql& u = Q_Item_Saida->updateSql();
    // The OLD_ parameter carries the key as it was before the edit. The invoice and product
    // numbers are not in the SET list, so changing them on an existing row does not reach the
    // table through this statement.
    u.modifySQL = QStringList{
        QStringLiteral("update /*PRG#4492*/ korva_ven.item_saida_produto"),
        QStringLiteral("set QUANTIDADE = :QUANTIDADE, VALOR_UNITARIO = :VALOR_UNITARIO, TIPO_UNIDADE_MEDIDA = :TIPO_UNIDADE_MEDIDA,"),
        QStringLiteral("    DESCONTO = :DESCONTO, PESO = :PESO, VALOR_UNITARIO_PAUTA = :VALOR_UNITARIO_PAUTA,"),
        QStringLiteral("    CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO, ALIQUOTA_ICMS = :ALIQUOTA_ICMS,"),
        QStringLiteral("    ALIQUOTA_REDUCAO = :ALIQUOTA_REDUCAO"),
        QStringLiteral("where ID_ITEM_SAIDA_PRODUTO = :OLD_ID_ITEM_SAIDA_PRODUTO")};
    // The id is taken from the row and not produced by the statement, so a new item must have its
    // ID_ITEM_SAIDA_PRODUTO before the updates are applied.
    u.insertSQL = QStringList{
        QStringLiteral("insert /*PRG#4492*/ into korva_ven.item_saida_produto"),
        QStringLiteral("  (ID_ITEM_SAIDA_PRODUTO, SEQUENCIAL_NOTA_SAIDA, SEQUENCIAL_PRODUTO, QUANTIDADE, VALOR_UNITARIO,"),
        QStringLiteral("   TIPO_UNIDADE_MEDIDA, DESCONTO, PESO, VALOR_UNITARIO_PAUTA, CODIGO_NATUREZA_OPERACAO, ALIQUOTA_ICMS, ALIQUOTA_REDUCAO)"),
        QStringLiteral("values"),
        QStringLiteral("  (:ID_ITEM_SAIDA_PRODUTO, :SEQUENCIAL_NOTA_SAIDA, :SEQUENCIAL_PRODUTO, :QUANTIDADE, :VALOR_UNITARIO,"),
        QStringLiteral("   :TIPO_UNIDADE_MEDIDA, :DESCONTO, :PESO, :VALOR_UNITARIO_PAUTA, :CODIGO_NATUREZA_OPERACAO, :ALIQUOTA_ICMS, :ALIQUOTA_REDUCAO)")};
    u.deleteSQL = QStringList{QStringLiteral("delete from /*PRG#4492*/ korva_ven.item_saida_produto"),
                              QStringLiteral("where ID_ITEM_SAIDA_PRODUTO = :OLD_ID_ITEM_SAIDA_PRODUTO")};
    DS_Item_Saida = new ui::DataSource(Q_Item_Saida, this);

    // orafce's DECODE takes at most three pairs: the longer ones are CASEs.
    Q_Tributacao_Saida = consulta(this, "Q_Tributacao_Saida", QString::fromUtf8(R"sql(SELECT /*PRG#4492*/ t.*,
       i.descricao TIPO_IMPOSTO,
       CASE t.codigo_tipo_tributacao WHEN 1 THEN 'Tributado' WHEN 2 THEN 'Isentas' WHEN 3 THEN 'Outras' WHEN 4 THEN 'Diferença' WHEN 5 THEN 'Substituição' END TIPO_TRIBUTACAO
  FROM korva_fis.tributacao_saida t
       LEFT JOIN korva_fis.tipo_imposto i ON t.codigo_tipo_imposto = i.codigo_tipo_imposto
 WHERE t.sequencial_nota_saida = :sequencial_nota_saida
 ORDER BY t.codigo_tipo_imposto, t.codigo_tipo_tributacao)sql"));
    DS_Tributacao_Saida = new ui::DataSource(Q_Tributacao_Saida, this);

    // VALOR_TOTAL is a window sum, so each row carries the total of all the invoice's discounts:
    // with 10 and 5, both rows show 15. A TIPO that is not listed gets a null description, since
    // the CASE has no ELSE.
    Q_Desconto_Nota = consulta(this, "Q_Desconto_Nota", QString::fromUtf8(R"sql(SELECT /*PRG#4492*/ nd.*,
       CASE nd.tipo WHEN 'PR' THEN 'Promocional' WHEN 'ES' THEN 'Especial' WHEN 'CO' THEN 'Concedido' WHEN 'TR' THEN 'Troca' WHEN 'SF' THEN 'Suframa' WHEN 'IC' THEN 'ICMS Dispensado' END DESCRICAO_TIPO,
       SUM( nvl(nd.valor,0) ) OVER() VALOR_TOTAL
  FROM KORVA_MAT.Nota_Saida_Desconto ND
 WHERE nd.sequencial_nota_saida = :sequencial_nota_saida)sql"));
    Q_Desconto_Nota->setCachedUpdates(true);
    db::UpdateSql& d = Q_Desconto_Nota->updateSql();
    // Writes the two-letter TIPO and not DESCRICAO_TIPO, which exists in the SELECT alone. A new
    // type of discount needs a branch in the CASE above, or its row appears without a description.
    d.modifySQL = QStringList{QStringLiteral("update /*PRG#4492*/ KORVA_MAT.Nota_Saida_Desconto"),
                              QStringLiteral("set TIPO = :TIPO, VALOR = :VALOR, PERCENTUAL = :PERCENTUAL"),
                              QStringLiteral("where ID_NOTA_SAIDA_DESCONTO = :OLD_ID_NOTA_SAIDA_DESCONTO")};
    d.insertSQL = QStringList{QStringLiteral("insert /*PRG#4492*/ into KORVA_MAT.Nota_Saida_Desconto"),
                              QStringLiteral("  (ID_NOTA_SAIDA_DESCONTO, SEQUENCIAL_NOTA_SAIDA, TIPO, VALOR, PERCENTUAL)"),
                              QStringLiteral("values (:ID_NOTA_SAIDA_DESCONTO, :SEQUENCIAL_NOTA_SAIDA, :TIPO, :VALOR, :PERCENTUAL)")};
    d.deleteSQL = QStringList{QStringLiteral("delete from /*PRG#4492*/ KORVA_MAT.Nota_Saida_Desconto"),
                              QStringLiteral("where ID_NOTA_SAIDA_DESCONTO = :OLD_ID_NOTA_SAIDA_DESCONTO")};
    DS_Desconto_Nota = new ui::DataSource(Q_Desconto_Nota, this);

    // A SUM without GROUP BY returns one row even when the invoice has no discounts, and NVL turns
    // its null into 0. The afterOpen handler depends on this, as it reads the field without
    // testing for an empty result.
    Q_Total_Desconto = consulta(this, "Q_Total_Desconto", QStringLiteral("SELECT /*PRG#4492*/ NVL(SUM(ND.VALOR),0) TOTAL_DESCONTO\n"
                                                                          "  FROM KORVA_MAT.Nota_Saida_Desconto ND\n"
                                                                          " WHERE nd.sequencial_nota_saida = :sequencial_nota_saida"));
    DS_Total_Desconto = new ui::DataSource(Q_Total_Desconto, this);
    Q_Totais_Padrao = totaisPadrao();
    Q_Totais_MetodoC = totaisMetodoC();
    Q_Totais = consulta(this, "Q_Totais", Q_Totais_Padrao);
    DS_Totais = new ui::DataSource(Q_Totais, this);

    // Both texts are kept as members so that FormShow can switch between them each time the form
    // is shown, as the next invoice may belong to another company.
    Q_Titulos_Padrao = titulosPadrao();
    Q_Titulos_MetodoC = titulosMetodoC();
    Q_Titulos = consulta(this, "Q_Titulos", Q_Titulos_Padrao);
    DS_Titulos = new ui::DataSource(Q_Titulos, this);

    // The selected 1 has no meaning of its own; DBEdit4Exit tests whether a row came back. Both
    // parameters must be set before each opening.
    Q_ValidaPedido = consulta(this, "Q_ValidaPedido", QStringLiteral("select 1\n"
                                                                      "  FROM KORVA_VEN.PEDIDO P\n"
                                                                      "     , KORVA_VEN.ROMANEIO R\n"
                                                                      " WHERE P.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO\n"
                                                                      "   AND P.NUMERO_PEDIDO = :PEDIDO\n"
                                                                      "   AND R.SEQUENCIAL_ROMANEIO = :ROMANEIO"));
}

void TF_Faturamento_Nota_Saida::criaCabecalho()
{
    ui::DataSource* ds = m_dsNota;
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* g = new QGridLayout(Panel1);
    g->setContentsMargins(4, 2, 4, 2);
    g->setVerticalSpacing(1);
    DBEdit1 = editor(Panel1, g, 0, 0, "DBEdit1", "Número", "NOTA_SAIDA", ds);
    DBEdit2 = editor(Panel1, g, 0, 2, "DBEdit2", "Espécie", "ESPECIE", ds);
    DBEdit3 = editor(Panel1, g, 0, 4, "DBEdit3", "Série", "SERIE", ds);
    AdrockDBDateTimeEdit1 = new ui::DBDateEdit(Panel1);
    AdrockDBDateTimeEdit1->setObjectName(QStringLiteral("AdrockDBDateTimeEdit1"));
    AdrockDBDateTimeEdit1->setDataSource(ds);
    AdrockDBDateTimeEdit1->setDataField(QStringLiteral("DATA_EMISSAO"));
    g->addWidget(new QLabel(QStringLiteral("Emissão"), Panel1), 0, 6);
    g->addWidget(AdrockDBDateTimeEdit1, 0, 7);
    AdrockDBDateTimeEdit2 = new ui::DBDateEdit(Panel1);
    AdrockDBDateTimeEdit2->setObjectName(QStringLiteral("AdrockDBDateTimeEdit2"));
    AdrockDBDateTimeEdit2->setDataSource(ds);
    AdrockDBDateTimeEdit2->setDataField(QStringLiteral("DATA_SAIDA"));
    g->addWidget(new QLabel(QStringLiteral("Saída"), Panel1), 0, 8);
    g->addWidget(AdrockDBDateTimeEdit2, 0, 9);

    DBEdit4 = editor(Panel1, g, 1, 0, "DBEdit4", "Pedido", "NUMERO_PEDIDO", ds);
    b_pedido = botao(Panel1, "b_pedido");
    g->addWidget(b_pedido, 1, 2);
    DBEdit5 = editor(Panel1, g, 2, 0, "DBEdit5", "Cliente", "CODIGO_CLIENTE", ds);
    b_cliente = botao(Panel1, "b_cliente");
    g->addWidget(b_cliente, 2, 2);
    DBText2 = texto(Panel1, g, 2, 3, "DBText2", "RAZAO_SOCIAL", ds);
    DBEdit11 = editor(Panel1, g, 3, 0, "DBEdit11", "Categoria Nota", "SEQUENCIAL_CATEGORIA_PEDIDO", ds);
    b_categoria = botao(Panel1, "b_categoria");
    g->addWidget(b_categoria, 3, 2);
    DBText9 = texto(Panel1, g, 3, 3, "DBText9", "DESCRICAO_CATEGORIA", ds);

    lblSeloFiscal = new QLabel(QStringLiteral("Selo Fiscal"), Panel1);
    lblSeloFiscal->setObjectName(QStringLiteral("lblSeloFiscal"));
    g->addWidget(lblSeloFiscal, 4, 0);
    // Number and check digit share the label in column 0 and take columns 1 and 2; the series has
    // its own label in column 3 and its box in column 4. FormShow shows or hides these three edits
    // and two labels together.
    DBEdit15 = editor(Panel1, g, 4, 0, "DBEdit15", nullptr, "SELO_FISCAL_NUMERO", ds);
    DBEdit16 = editor(Panel1, g, 4, 1, "DBEdit16", nullptr, "SELO_FISCAL_DIGITO", ds);
    lblSerieSelo = new QLabel(QStringLiteral("Série"), Panel1);
    lblSerieSelo->setObjectName(QStringLiteral("lblSerieSelo"));
    g->addWidget(lblSerieSelo, 4, 3);
    DBEdit17 = editor(Panel1, g, 4, 3, "DBEdit17", nullptr, "SELO_FISCAL_SERIE", ds);
    for (ui::DBEdit* e : {DBEdit15, DBEdit16, DBEdit17})
        e->setCharCase(ui::CharCase::Upper);
    mainLayout()->addWidget(Panel1);
}

void TF_Faturamento_Nota_Saida::criaItens()
{
    ui::DataSource* ds = m_dsNota;
    TabItens = new QWidget(PageControl1);
    TabItens->setObjectName(QStringLiteral("TabItens"));
    PageControl1->addTab(TabItens, QStringLiteral("&Itens"));
    auto* v = new QVBoxLayout(TabItens);
    auto* h = new QHBoxLayout;
    DBGrid1 = new ui::DBGrid(TabItens);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setDataSource(DS_Item_Saida);
    DBGrid1->setColumns({coluna("CODIGO_PRODUTO", "Produto"), coluna("DESCRICAO_PRODUTO", "Descrição"),
                         coluna("QUANTIDADE", "Qtde"), coluna("PESO", "Peso"), coluna("CODIGO_UNIDADE_MEDIDA", "Unidade"),
                         coluna("VALOR_UNITARIO", "Valor Unitário"), coluna("VALOR_UNITARIO_PAUTA", "Valor Unit. Pauta"),
                         coluna("DESCONTO", "Desc. (%)"), coluna("VALOR_TOTAL", "Valor Total")});
    // Items are not typed into the grid. They are added and changed through the buttons beside it.
    DBGrid1->setReadOnly(true);
    h->addWidget(DBGrid1, 1);
    Panel4 = new QFrame(TabItens);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    auto* pb = new QVBoxLayout(Panel4);
    B_Adiciona = botao(Panel4, "B_Adiciona", "&Adiciona");
    B_Modifica = botao(Panel4, "B_Modifica", "&Modifica");
    B_Exclui = botao(Panel4, "B_Exclui", "&Exclui");
    for (ui::SpeedButton* b : {B_Adiciona, B_Modifica, B_Exclui})
        pb->addWidget(b);
    pb->addStretch(1);
    h->addWidget(Panel4);
    v->addLayout(h, 1);

    auto* volumes = new QGroupBox(QStringLiteral("&Características dos Volumes"), TabItens);
    auto* g = new QGridLayout(volumes);
    DBEdit6 = editor(volumes, g, 0, 0, "DBEdit6", "Espécie", "ESPECIE_VOLUMES", ds);
    DBEdit7 = editor(volumes, g, 0, 2, "DBEdit7", "Quantidade", "QUANTIDADE_VOLUMES", ds);
    DBEdit8 = editor(volumes, g, 0, 4, "DBEdit8", "Marca", "MARCA", ds);
    DBEdit9 = editor(volumes, g, 1, 0, "DBEdit9", "Peso Líquido", "PESO_LIQUIDO", ds);
    DBEdit10 = editor(volumes, g, 1, 2, "DBEdit10", "Peso Bruto", "PESO_BRUTO", ds);
    DBEditTotalProdutos = editor(volumes, g, 1, 4, "DBEditTotalProdutos", "Total Produtos", "TOTAL_PRODUTOS", ds);
    DBEditTotalProdutos->setReadOnly(true);
    v->addWidget(volumes);
    auto* rotuloCorpo = new QLabel(QStringLiteral("&Observação Corpo"), TabItens);
    v->addWidget(rotuloCorpo);
    DBMemoCorpo = new ui::DBMemo(TabItens);
    // The ampersand in the caption makes Alt+O a shortcut only once the label has a buddy to pass
    // the focus to. The memo must therefore exist first, although its label is already in the
    // layout.
    rotuloCorpo->setBuddy(DBMemoCorpo);
    DBMemoCorpo->setObjectName(QStringLiteral("DBMemoCorpo"));
    DBMemoCorpo->setDataSource(ds);
    DBMemoCorpo->setDataField(QStringLiteral("OBSERVACOES_CORPO"));
    DBMemoCorpo->setMaximumHeight(60);
    v->addWidget(DBMemoCorpo);
}

void TF_Faturamento_Nota_Saida::criaTransporte()
{
    ui::DataSource* ds = m_dsNota;
    TabTransporte = new QWidget(PageControl1);
    TabTransporte->setObjectName(QStringLiteral("TabTransporte"));
    PageControl1->addTab(TabTransporte, QStringLiteral("Trans&porte"));
    auto* g = new QGridLayout(TabTransporte);
    DBEdit12 = editor(TabTransporte, g, 0, 0, "DBEdit12", "Transportadora", "SEQUENCIAL_TRANSPORTADORA", ds);
    b_transportadora = botao(TabTransporte, "b_transportadora");
    g->addWidget(b_transportadora, 0, 2);
    DBText4 = texto(TabTransporte, g, 0, 3, "DBText4", "RAZAO_SOCIAL_TRANSPORTADORA", ds);
    AdrockDBRadioGroup1 = new ui::DBRadioGroup(QStringLiteral("Tipo Frete"), TabTransporte);
    AdrockDBRadioGroup1->setObjectName(QStringLiteral("AdrockDBRadioGroup1"));
    // The captions and the stored values are matched by position: CIF is saved as C and FOB as F.
    // Reordering one list without the other would save the wrong freight type.
    AdrockDBRadioGroup1->setItems({QStringLiteral("CIF"), QStringLiteral("FOB")});
    AdrockDBRadioGroup1->setValues({QStringLiteral("C"), QStringLiteral("F")});
    AdrockDBRadioGroup1->setDataSource(ds);
    AdrockDBRadioGroup1->setDataField(QStringLiteral("TIPO_FRETE"));
    g->addWidget(AdrockDBRadioGroup1, 1, 0, 1, 3);
    DBEdit13 = editor(TabTransporte, g, 2, 0, "DBEdit13", "Valor Frete", "FRETE", ds);
    DBEdit14 = editor(TabTransporte, g, 3, 0, "DBEdit14", "Alíquota Frete", "ALIQUOTA_FRETE", ds);
    g->addWidget(new QLabel(QStringLiteral("%"), TabTransporte), 3, 2);
    g->setRowStretch(4, 1);
}

void TF_Faturamento_Nota_Saida::criaValores()
{
    ui::DataSource* ds = m_dsNota;
    TabValores = new QWidget(PageControl1);
    TabValores->setObjectName(QStringLiteral("TabValores"));
    PageControl1->addTab(TabValores, QStringLiteral("&Valores"));
    auto* v = new QVBoxLayout(TabValores);
    auto* trib = new QGroupBox(QStringLiteral("&Tributação de Impostos"), TabValores);
    auto* gt = new QGridLayout(trib);
    DBEditNatureza = editor(trib, gt, 0, 0, "DBEditNatureza", "Natureza Operação", "CODIGO_NATUREZA_OPERACAO", ds);
    DBEditDescricaoNatureza = texto(trib, gt, 0, 2, "DBEditDescricaoNatureza", "DESCRICAO_NATUREZA_OPERACAO", ds);
    DBEditNatureza->setReadOnly(true);
    b_gerar = botao(trib, "b_gerar", "Gerar");
    gt->addWidget(b_gerar, 0, 3);
    DBGrid2 = new ui::DBGrid(trib);
    DBGrid2->setObjectName(QStringLiteral("DBGrid2"));
    DBGrid2->setDataSource(DS_Tributacao_Saida);
    DBGrid2->setColumns({coluna("TIPO_IMPOSTO", "Imposto"), coluna("TIPO_TRIBUTACAO", "Tributação"),
                         coluna("CODIGO_NATUREZA_OPERACAO", "Natureza Operação"), coluna("BASE_CALCULO", "Base Cálculo"),
                         coluna("ALIQUOTA", "Alíquota"), coluna("IMPOSTO_DEBITADO", "Valor")});
    DBGrid2->setReadOnly(true);
    gt->addWidget(DBGrid2, 1, 0, 1, 4);
    v->addWidget(trib, 1);

    auto* h = new QHBoxLayout;
    auto* desc = new QGroupBox(QStringLiteral("&Descontos"), TabValores);
    auto* hd = new QHBoxLayout(desc);
    DBGrid3 = new ui::DBGrid(desc);
    DBGrid3->setObjectName(QStringLiteral("DBGrid3"));
    DBGrid3->setDataSource(DS_Desconto_Nota);
    // These two columns lift the read-only flag set by coluna, so discounts can be typed in the
    // grid. The grid itself starts disabled, so nothing can be typed until it is enabled.
    ui::DatasetModel::Column tipo = coluna("DESCRICAO_TIPO", "Tipo");
    tipo.readOnly = false;
    ui::DatasetModel::Column valor = coluna("VALOR", "Valor");
    valor.readOnly = false;
    DBGrid3->setColumns({tipo, valor});
    DBGrid3->setEnabled(false);
    hd->addWidget(DBGrid3, 1);
    Panel5 = new QFrame(desc);
    Panel5->setObjectName(QStringLiteral("Panel5"));
    auto* pd = new QVBoxLayout(Panel5);
    b_adiciona_desconto = botao(Panel5, "b_adiciona_desconto", "A&diciona");
    b_modifica_desconto = botao(Panel5, "b_modifica_desconto", "Modi&fica");
    b_exclui_desconto = botao(Panel5, "b_exclui_desconto", "E&xclui");
    for (ui::SpeedButton* b : {b_adiciona_desconto, b_modifica_desconto, b_exclui_desconto})
        pd->addWidget(b);
    hd->addWidget(Panel5);
    h->addWidget(desc, 1);
    auto* tot = new QGroupBox(QStringLiteral("Totais Nota"), TabValores);
    auto* g = new QGridLayout(tot);
    lblTotalProdutos = new QLabel(tot);
    lblTotalProdutos->setObjectName(QStringLiteral("lblTotalProdutos"));
    lblTotalDescontos = new QLabel(tot);
    lblTotalDescontos->setObjectName(QStringLiteral("lblTotalDescontos"));
    lblTotalNota = new QLabel(tot);
    lblTotalNota->setObjectName(QStringLiteral("lblTotalNota"));
    g->addWidget(new QLabel(QStringLiteral("Produtos"), tot), 0, 0);
    g->addWidget(lblTotalProdutos, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Descontos"), tot), 1, 0);
    g->addWidget(lblTotalDescontos, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Total"), tot), 2, 0);
    g->addWidget(lblTotalNota, 2, 1);
    h->addWidget(tot);
    v->addLayout(h);
    auto* rotuloObservacoes = new QLabel(QStringLiteral("&Observações"), TabValores);
    v->addWidget(rotuloObservacoes);
    DBMemoObservacoes = new ui::DBMemo(TabValores);
    rotuloObservacoes->setBuddy(DBMemoObservacoes);
    DBMemoObservacoes->setObjectName(QStringLiteral("DBMemoObservacoes"));
    DBMemoObservacoes->setDataSource(ds);
    DBMemoObservacoes->setDataField(QStringLiteral("OBSERVACOES"));
    DBMemoObservacoes->setMaximumHeight(60);
    v->addWidget(DBMemoObservacoes);
}

void TF_Faturamento_Nota_Saida::criaTitulos()
{
    TabTitulos = new QWidget(PageControl1);
    TabTitulos->setObjectName(QStringLiteral("TabTitulos"));
    PageControl1->addTab(TabTitulos, QStringLiteral("Tít&ulos"));
    auto* v = new QVBoxLayout(TabTitulos);
    auto* painel = new QFrame(TabTitulos);
    auto* g = new QGridLayout(painel);
    // Builds one lookup row: label, edit, button and description. The button and the description
    // are returned through reference parameters straight into the form's members, while the edit
    // is the return value. Passing members in the wrong order compiles without complaint, because
    // all rows have the same types.
    const auto linha = [&](int r, const char* rotulo, const char* edit, const char* b, QLabel*& desc, ui::SpeedButton*& bt) {
        auto* e = new ui::Edit(painel);
        e->setObjectName(QString::fromLatin1(edit));
        // 0 is the text for no choice; FormShow puts the same 0 in Edit3 when the invoice has no
        // payment condition.
        e->setText(QStringLiteral("0"));
        g->addWidget(new QLabel(QString::fromUtf8(rotulo), painel), r, 0);
        g->addWidget(e, r, 1);
        bt = botao(painel, b);
        g->addWidget(bt, r, 2);
        desc = new QLabel(painel);
        g->addWidget(desc, r, 3);
        return e;
    };
    Edit2 = linha(0, "Agente Venda", "Edit2", "b_agente", Label25, b_agente);
    Edit1 = linha(1, "Espécie Cobrança", "Edit1", "b_especie_cobranca", Label24, b_especie_cobranca);
    Edit3 = linha(2, "Condição Pagamento", "Edit3", "b_condicao", Label27, b_condicao);
    Label24->setObjectName(QStringLiteral("Label24"));
    Label25->setObjectName(QStringLiteral("Label25"));
    Label27->setObjectName(QStringLiteral("Label27"));
    b_GerarTitulo = botao(painel, "b_GerarTitulo", "G&erar Títulos ");
    b_adicionartitulo = botao(painel, "b_adicionartitulo", "Adiciona&r Títulos");
    b_modificartitulo = botao(painel, "b_modificartitulo", "&Modificar Títu&los");
    g->addWidget(b_GerarTitulo, 0, 4);
    g->addWidget(b_adicionartitulo, 1, 4);
    g->addWidget(b_modificartitulo, 2, 4);
    g->setColumnStretch(3, 1);
    v->addWidget(painel);
    DBGrid4 = new ui::DBGrid(TabTitulos);
    DBGrid4->setObjectName(QStringLiteral("DBGrid4"));
    DBGrid4->setDataSource(DS_Titulos);
    // FormShow retitles the column at index 5, counted from 0, which is CODIGO_EMPENHO here.
    // Inserting or moving a column before it means changing that index too.
    DBGrid4->setColumns({coluna("CODIGO_BANCO", "Banco"), coluna("DATA_EMISSAO", "Data Emissão"),
                         coluna("DATA_VENCIMENTO", "Vencimento"), coluna("NUMERO_TITULO", "Número Título"),
                         coluna("VALOR", "Valor"), coluna("CODIGO_EMPENHO", "Empenho"), coluna("DATA_BAIXA", "Data Baixa"),
                         coluna("VALOR_RECEBIDO", "Valor Recebido")});
    DBGrid4->setReadOnly(true);
    v->addWidget(DBGrid4, 1);
    auto* menu = new QMenu(DBGrid4);
    // The menu entries click the button instead of calling its handler, and click() does nothing
    // on a disabled button. The entries thus follow the buttons' state without being disabled
    // themselves. The double click linked in ligaEventos calls the handler directly and does not
    // depend on that state.
    const auto item = [this, menu](const char* texto, const QKeySequence& k, ui::SpeedButton* b) {
        QAction* a = menu->addAction(QString::fromUtf8(texto));
        a->setShortcut(k);
        ui::on(a, &QAction::triggered, this, [b] { b->click(); });
    };
    item("Gerar Títulos", QKeySequence(Qt::CTRL | Qt::Key_G), b_GerarTitulo);
    item("Adicionar Títulos", QKeySequence(Qt::Key_Insert), b_adicionartitulo);
    item("Modificar Títulos", QKeySequence(Qt::Key_Return), b_modificartitulo);
    FormKeyboard::setPopupMenu(DBGrid4, menu);
}

void TF_Faturamento_Nota_Saida::ligaEventos()
{
    // All button handlers share one signature, so a pointer to the member is enough to link them,
    // and each receives its button as the sender. The same handlers are also reached by F3, where
    // the sender is the edit.
    const auto clique = [this](ui::SpeedButton* b, void (TF_Faturamento_Nota_Saida::*h)(QObject*)) {
        ui::on(b, &QAbstractButton::clicked, this, [this, b, h] { (this->*h)(b); });
    };
    clique(b_pedido, &TF_Faturamento_Nota_Saida::b_pedidoClick);
    clique(b_cliente, &TF_Faturamento_Nota_Saida::b_clienteClick);
    clique(b_categoria, &TF_Faturamento_Nota_Saida::b_categoriaClick);
    clique(b_transportadora, &TF_Faturamento_Nota_Saida::b_transportadoraClick);
    clique(B_Adiciona, &TF_Faturamento_Nota_Saida::B_AdicionaClick);
    clique(B_Modifica, &TF_Faturamento_Nota_Saida::B_ModificaClick);
    clique(B_Exclui, &TF_Faturamento_Nota_Saida::B_ExcluiClick);
    clique(b_gerar, &TF_Faturamento_Nota_Saida::b_gerarClick);
    clique(b_adiciona_desconto, &TF_Faturamento_Nota_Saida::b_adiciona_descontoClick);
    clique(b_modifica_desconto, &TF_Faturamento_Nota_Saida::b_modifica_descontoClick);
    clique(b_exclui_desconto, &TF_Faturamento_Nota_Saida::b_exclui_descontoClick);
    clique(b_agente, &TF_Faturamento_Nota_Saida::b_agenteClick);
    clique(b_especie_cobranca, &TF_Faturamento_Nota_Saida::b_especie_cobrancaClick);
    clique(b_condicao, &TF_Faturamento_Nota_Saida::b_condicaoClick);
    clique(b_GerarTitulo, &TF_Faturamento_Nota_Saida::b_GerarTituloClick);
    clique(b_adicionartitulo, &TF_Faturamento_Nota_Saida::b_adicionartituloClick);
    clique(b_modificartitulo, &TF_Faturamento_Nota_Saida::b_modificartituloClick);
    ui::on(DBGrid4, &QAbstractItemView::doubleClicked, this, [this] { b_modificartituloClick(DBGrid4); });
    ui::on(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(PageControl1); });

    DBEdit4->onExit = [this](QObject* s) { DBEdit4Exit(s); };
    DBEdit5->onExit = [this](QObject* s) { DBEdit5Exit(s); };
    DBEdit11->onExit = [this](QObject* s) { DBEdit11Exit(s); };
    DBEdit12->onExit = [this](QObject* s) { DBEdit12Exit(s); };
    // Freight is added to the invoice's total as a query parameter and is not part of the items'
    // sum, so leaving either freight field has to work the totals out again.
    DBEdit13->onExit = [this](QObject*) { Atualiza_Totais(); };
    DBEdit14->onExit = [this](QObject*) { Atualiza_Totais(); };
    Edit1->onExit = [this](QObject* s) { Edit1Exit(s); };
    Edit2->onExit = [this](QObject* s) { Edit2Exit(s); };
    Edit3->onExit = [this](QObject* s) { Edit3Exit(s); };
    // F3 in a lookup edit runs its button's handler, whatever the button's state.
    const auto f3 = [this](QWidget* e, void (TF_Faturamento_Nota_Saida::*h)(QObject*)) {
        // Both steps are needed: the event filter brings the edit's keys to this form, and the
        // entry in m_f3 tells eventFilter which handler to run. An edit with the filter and no
        // entry gets the base class's treatment alone.
        e->installEventFilter(this);
        m_f3.insert(e, [this, e, h] { (this->*h)(e); });
    };
    f3(DBEdit4, &TF_Faturamento_Nota_Saida::b_pedidoClick);
    f3(DBEdit5, &TF_Faturamento_Nota_Saida::b_clienteClick);
    f3(DBEdit11, &TF_Faturamento_Nota_Saida::b_categoriaClick);
    f3(DBEdit12, &TF_Faturamento_Nota_Saida::b_transportadoraClick);
    f3(Edit1, &TF_Faturamento_Nota_Saida::b_especie_cobrancaClick);
    f3(Edit2, &TF_Faturamento_Nota_Saida::b_agenteClick);
    f3(Edit3, &TF_Faturamento_Nota_Saida::b_condicaoClick);

    // Hidden entries whose keys switch tabs.
    const auto aba = [this](const QKeySequence& k, QWidget* pagina) {
        auto* a = new QAction(this);
        a->setShortcut(k);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        ui::on(a, &QAction::triggered, this, [this, pagina] { PageControl1->setCurrentWidget(pagina); });
    };
    aba(QKeySequence(Qt::ALT | Qt::Key_I), TabItens);
    aba(QKeySequence(Qt::ALT | Qt::Key_P), TabTransporte);
    aba(QKeySequence(Qt::ALT | Qt::Key_V), TabValores);
    aba(QKeySequence(Qt::ALT | Qt::Key_U), TabTitulos);

    // Formats are set after every opening, as the query is closed and given new SQL when the form
    // is shown. The casts hold because each handler is attached to an object that was created as a
    // db::Query.
    Q_Item_Saida->afterOpen = [](db::Dataset& q) {
        formata(static_cast<db::Query*>(&q), "VALOR_UNITARIO", ",0.000");
        formata(static_cast<db::Query*>(&q), "VALOR_TOTAL", ",0.00");
        formata(static_cast<db::Query*>(&q), "QUANTIDADE", ",0.000");
        formata(static_cast<db::Query*>(&q), "DESCONTO", "0.00");
        formata(static_cast<db::Query*>(&q), "VALOR_UNITARIO_PAUTA", "0.000");
    };
    Q_Item_Saida->afterInsert = [this](db::Dataset&) { Q_Item_SaidaAfterInsert(); };
    Q_Item_Saida->beforePost = [this](db::Dataset&) { Q_Item_SaidaBeforePost(); };
    Q_Item_Saida->afterPost = [this](db::Dataset&) { Q_Item_SaidaAfterPost(); };
    Q_Item_Saida->afterDelete = [this](db::Dataset&) { Q_Item_SaidaAfterDelete(); };
    Q_Tributacao_Saida->afterOpen = [](db::Dataset& q) {
        formata(static_cast<db::Query*>(&q), "BASE_CALCULO", "0.00");
        formata(static_cast<db::Query*>(&q), "ALIQUOTA", "0.0000");
        formata(static_cast<db::Query*>(&q), "IMPOSTO_DEBITADO", "0.00");
    };
    Q_Desconto_Nota->afterOpen = [](db::Dataset& q) {
        formata(static_cast<db::Query*>(&q), "VALOR", ",0.00");
        formata(static_cast<db::Query*>(&q), "VALOR_TOTAL", ",0.00");
        formata(static_cast<db::Query*>(&q), "PERCENTUAL", "0.00");
    };
    Q_Desconto_Nota->afterInsert = [this](db::Dataset&) { Q_Desconto_NotaAfterInsert(); };
    Q_Desconto_Nota->beforePost = [this](db::Dataset&) { Q_Desconto_NotaBeforePost(); };
    Q_Desconto_Nota->afterPost = [this](db::Dataset&) { Q_Desconto_NotaAfterPost(); };
    // The format has to be set before the label is filled, since displayText returns the value as
    // the field's format shapes it.
    Q_Total_Desconto->afterOpen = [this](db::Dataset& q) {
        formata(static_cast<db::Query*>(&q), "TOTAL_DESCONTO", ",0.00");
        lblTotalDescontos->setText(q.fieldByName(QStringLiteral("TOTAL_DESCONTO")).displayText());
    };
    Q_Totais->afterOpen = [](db::Dataset& q) {
        for (const char* c : {"TOTAL_PRODUTOS", "TOTAL_DESCONTOS", "TOTAL_NOTA"})
            formata(static_cast<db::Query*>(&q), c, ",0.00");
    };
    Q_Titulos->afterOpen = [this](db::Dataset&) { Q_TitulosAfterOpen(); };
}

bool TF_Faturamento_Nota_Saida::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        const auto it = m_f3.constFind(watched);
        if (it != m_f3.constEnd()) {
            // The handler is copied out of the map, so it stays whole while it runs even if m_f3
            // changes in the meantime.
            const std::function<void()> h = it.value();
            ui::guard(h);
            // Returning true ends the treatment of the key here, so neither the edit nor the base
            // class sees this F3.
            return true;
        }
    }
    return TF_DetailGrid2::eventFilter(watched, event);
}

// ---- the form as a whole ----

void TF_Faturamento_Nota_Saida::DesabilitaAlteracoes()
{
    // Panels and their buttons are both listed on purpose of effect: in Qt a child disabled by
    // itself stays disabled when its panel is enabled again, so enabling Panel4 or Panel5 alone
    // does not bring the buttons back. Carrier, volumes, notes and the titles tab are not in the
    // list and keep their state.
    for (QWidget* w : std::initializer_list<QWidget*>{
             DBEdit13, DBEdit14, Panel4, B_Adiciona, B_Modifica, B_Exclui, DBEdit1, AdrockDBDateTimeEdit1,
             AdrockDBDateTimeEdit2, DBEdit4, b_pedido, DBEdit5, b_cliente, DBEdit11, b_categoria, Panel5,
             b_adiciona_desconto, b_modifica_desconto, b_exclui_desconto})
        w->setEnabled(false);
}

// Reopens a query for the current invoice. The query must be closed before its parameter changes,
// and its SQL must contain sequencial_nota_saida. It sets no other parameter, so the totals
// queries, which also need freight and IPI, cannot be opened by this alone.
void TF_Faturamento_Nota_Saida::reabre(db::Query* q)
{
    q->close();
    q->paramByName(QStringLiteral("sequencial_nota_saida"))
        .setAsFloat(Nota().fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).asFloat());
    q->open();
}

void TF_Faturamento_Nota_Saida::FormShow(QObject* Sender)
{
    // Set before the base class's FormShow runs, so that the field is already known there.
    FirstTabField = DBEdit1;
    DesabilitaAlteracoes();
    TF_DetailGrid2::FormShow(Sender);

    plano_contas_unificado = BuscaConfig(QStringLiteral("plano_contas_unificado")).toInt();
    {
        // The columns are copied, changed and handed back as a whole. Index 5 is the column
        // CODIGO_EMPENHO from criaTitulos, whose title depends on whether the chart of accounts is
        // unified.
        QList<ui::DatasetModel::Column> c = DBGrid4->columns();
        c[5].title = plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho");
        DBGrid4->setColumns(c);
    }
    const bool frig = Frigorifico();
    // Closed first because the SQL is replaced; reabre then sets the parameter on the new text.
    // Setting the parameter before setSql would be setting it on the old one.
    Q_Item_Saida->close();
    Q_Item_Saida->setSql(frig ? Q_Item_Saida_MetodoC : Q_Item_Saida_Padrao);
    reabre(Q_Item_Saida);
    reabre(Q_Tributacao_Saida);
    reabre(Q_Desconto_Nota);
    Q_Titulos->close();
    Q_Titulos->setSql(frig ? Q_Titulos_MetodoC : Q_Titulos_Padrao);
    reabre(Q_Titulos);

    DBEdit2->setEnabled(!frig);
    DBEdit3->setEnabled(!frig);

    // The invoice stores the condition's sequential number, while the edit shows the code the user
    // knows, so the one is translated into the other. Edit3Exit is then called by hand, because
    // setting text from code does not count as leaving the field.
    db::Field& condicao = Nota().fieldByName(QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"));
    if (condicao.isNull()) {
        Edit3->setText(QStringLiteral("0"));
        Label27->clear();
    } else {
        Edit3->setText(BuscaValor(QStringLiteral("Korva_Ven.Condicao_pagamento"), QStringLiteral("Codigo_Condicao_Pagamento"),
                                  QStringLiteral("Sequencial_Condicao_Pagamento"), {}, condicao.asString())
                           .toString());
        Edit3Exit(Edit3);
    }
    // Remembers the pedido as it was on opening. DBEdit4Exit compares with it, so leaving the
    // field unchanged does not overwrite the category stored in the invoice.
    numero_pedido = Nota().fieldByName(QStringLiteral("NUMERO_PEDIDO")).asString();
    PageControl1->setCurrentWidget(TabItens);

    // When nothing of the romaneio has been distributed yet, that is QUANTIDADE is 0 or less, the
    // whole form is enabled, which lifts the locks set earlier in this method. From the first
    // distributed unit on, just the exit button is enabled. This has to stay after
    // DesabilitaAlteracoes, which would otherwise undo it.
    if (romaneioMarchant()) {
        db::Query& d = *F_Nota_Faturada->Q_Distribuido;
        d.close();
        d.paramByName(QStringLiteral("sequencial_romaneio")).setAsFloat(romaneioValor("SEQUENCIAL_ROMANEIO"));
        d.open();
        if (d.fieldByName(QStringLiteral("QUANTIDADE")).asFloat() <= 0)
            HabilitaControles(this, true);
        else
            B_Sair->setEnabled(true);
    }

    // Only the value 1 turns the fiscal seal on; a null parameter becomes 0 through toInt and
    // hides the fields.
    const bool selo = BuscaValor(QStringLiteral("KORVA_VEN.PARAMETROS"), QStringLiteral("UTILIZA_SELO_FISCAL"),
                                 QStringLiteral("CODIGO_EMPRESA"), {},
                                 Nota().fieldByName(QStringLiteral("CODIGO_EMPRESA")).value())
                          .toInt() == 1;
    for (QWidget* w : std::initializer_list<QWidget*>{DBEdit15, DBEdit16, DBEdit17, lblSeloFiscal, lblSerieSelo})
        w->setVisible(selo);
    // The fixed height follows the seal's row: 183 with it and 161 without, 22 less.
    Panel1->setFixedHeight(selo ? 183 : 161);
}

void TF_Faturamento_Nota_Saida::FormClose(QObject* Sender, TCloseAction& Action)
{
    // The base class goes first because it can refuse to close by setting caNone. In that case
    // nothing below may run: the form stays open and the pending discount stays in edit.
    TF_DetailGrid2::FormClose(Sender, Action);
    if (Action == TCloseAction::caNone)
        return;
    // A discount still being typed is posted and saved on closing, not dropped. The invoice is put
    // in edit before Grava, so the header is open for changes when the save runs.
    if (editando(Q_Desconto_Nota)) {
        Q_Desconto_Nota->post();
        Nota().edit();
        Grava();
    }
    F_Nota_Faturada->novo_registro = 0;
    // The romaneio comes from the invoice if the list has a row, otherwise from the billing form.
    // The second source matters when the list is closed or has become empty, since the field could
    // not be read then.
    db::Query& total = *F_Nota_Faturada->Q_Total;
    total.close();
    total.paramByName(QStringLiteral("romaneio")).setAsFloat(Nota().active() && !Nota().isEmpty()
                                                                 ? Nota().fieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).asFloat()
                                                                 : romaneioValor("SEQUENCIAL_ROMANEIO"));
    total.open();
    F_Nota_Faturada->lbl_valor_total->setText(
        FormatFloat(QStringLiteral("###,###,##0.00"), total.fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat()));
}

// ---- header lookups ----

QVariant TF_Faturamento_Nota_Saida::pesquisa(const QString& colunas, const QString& tabela, const QString& busca)
{
    // The search form is created on first use and kept in the global for later searches, so each
    // caller must set its SQL and options anew, as is done below.
    if (!F_PesquisaGlobal)
        F_PesquisaGlobal = new TF_PesquisaGlobal();
    TF_PesquisaGlobal& p = *F_PesquisaGlobal;
    p.Query->close();
    // The column, table and search texts become part of the SQL itself. Callers pass fixed texts;
    // what the user types belongs in the wordsearch parameter.
    p.Query->setSql(QStringList{QStringLiteral("SELECT ") + colunas, QStringLiteral("FROM ") + tabela,
                                QStringLiteral("WHERE ") + busca + QStringLiteral(" like :wordsearch")});
    // The second column is the one returned, so callers must put the description first and the
    // code second, as in descricao, sequencial_categoria_pedido.
    p.ResultField = 2;
    p.WordSearch = true;
    return p.Open();
}

void TF_Faturamento_Nota_Saida::b_pedidoClick(QObject*)
{
    DBEdit4->setFocus();
    // The id is written with format 'f' and no decimals because it goes into the SQL as text:
    // 1234567 stays 1234567, while the default format would give 1.23457e+06. Without a romaneio
    // the id is 0.
    const QString sql = QStringLiteral("SELECT P.Numero_Pedido \"Número\", P.Data_Emissao \"Data Emissão\", "
                                       "P.Codigo_Cliente \"Cliente\", C.Razao_Social \"Razão Social\" "
                                       "FROM KORVA_VEN.Pedido P, KORVA_FIN.Cliente C "
                                       "WHERE P.Codigo_Cliente = C.Codigo_Cliente "
                                       "AND P.Sequencial_Romaneio = %1")
                            .arg(romaneioValor("SEQUENCIAL_ROMANEIO"), 0, 'f', 0);
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    // The first number is the column whose value comes back: 1 is the pedido's number here, and
    // b_clienteClick passes 3 for the client's code. A null result means nothing was chosen, and
    // the invoice is left untouched, not even put in edit.
    const QVariant r = F_PesquisaGlobal2->Open(sql, 1, 3, 1, pgWordSearch);
    if (r.isNull())
        return;
    Nota().edit();
    Nota().fieldByName(QStringLiteral("NUMERO_PEDIDO")).setAsString(r.toString());
    // Writing the field from code does not fire onExit, so the handler is called directly. Without
    // it the category and the pedido's internal number would stay those of the previous pedido.
    DBEdit4Exit(DBEdit4);
}

// The steps run from cheap to costly: an empty number frees the category, a meatpacking company
// must have the pedido in the romaneio, an unchanged number ends here, and a new one is looked up.
// A pedido that is found fixes the category and locks it; one that is not found leaves the
// category to the user.
void TF_Faturamento_Nota_Saida::DBEdit4Exit(QObject*)
{
    db::Query& n = Nota();
    const auto f = [&n](const char* c) -> db::Field& { return n.fieldByName(QString::fromLatin1(c)); };
    // Writes to the invoice's fields, so the row must already be in edit; both callers see to that
    // first.
    const auto categoriaLivre = [&] {
        f("SEQUENCIAL_CATEGORIA_PEDIDO").setAsFloat(0);
        f("DESCRICAO_CATEGORIA").clear();
        DBEdit11->setEnabled(true);
        b_categoria->setEnabled(true);
    };
    if (f("NUMERO_PEDIDO").asString().isEmpty()) {
        n.edit();
        categoriaLivre();
        return;
    }
    // This comes before the test for an unchanged number, so a meatpacking invoice is checked on
    // each exit, even when the pedido is the one it was opened with.
    if (Frigorifico()) {
        Q_ValidaPedido->close();
        Q_ValidaPedido->paramByName(QStringLiteral("ROMANEIO")).setAsFloat(romaneioValor("SEQUENCIAL_ROMANEIO"));
        Q_ValidaPedido->paramByName(QStringLiteral("PEDIDO")).setAsFloat(f("NUMERO_PEDIDO").asFloat());
        Q_ValidaPedido->open();
        if (Q_ValidaPedido->isEmpty()) {
            ui::Dialogs::instance().showMessage(kPedidoFora);
            DBEdit4->setFocus();
            ui::Abort();
        }
    }
    if (f("NUMERO_PEDIDO").asString() == numero_pedido)
        return;
    db::Params p;
    p.add(QStringLiteral("numero_pedido")).setAsString(f("NUMERO_PEDIDO").asString());
    // The company is the romaneio's, not the invoice's. It is needed because the search is by
    // pedido number together with company.
    p.add(QStringLiteral("codigo_empresa")).setAsFloat(romaneioValor("CODIGO_EMPRESA"));
    const db::Result r = sessao().exec(QStringLiteral("SELECT P.sequencial_pedido, P.Sequencial_Categoria_Pedido, C.Descricao "
                                                      "  FROM KORVA_VEN.Pedido P, KORVA_VEN.Categoria_Pedido C "
                                                      " WHERE P.numero_pedido = :numero_pedido"
                                                      "   AND P.codigo_empresa = :codigo_empresa"
                                                      "   AND P.sequencial_categoria_pedido = C.sequencial_categoria_pedido"),
                                       p);
    n.edit();
    // The first row is used. The join with the category means that a pedido without one is treated
    // as not found: SEQUENCIAL_PEDIDO becomes 0 and the category is opened for input.
    if (r.rows() > 0) {
        f("SEQUENCIAL_PEDIDO").setAsFloat(r.text(0, 0).toDouble());
        f("SEQUENCIAL_CATEGORIA_PEDIDO").setAsFloat(r.text(0, 1).toDouble());
        f("DESCRICAO_CATEGORIA").setAsString(r.text(0, 2));
        DBEdit11->setEnabled(false);
        b_categoria->setEnabled(false);
    } else {
        f("SEQUENCIAL_PEDIDO").setAsFloat(0);
        categoriaLivre();
    }
}

void TF_Faturamento_Nota_Saida::b_clienteClick(QObject*)
{
    DBEdit5->setFocus();
    // Leaves out clients whose latest entry in the blocking history is of type B, latest meaning
    // the last date and, within it, the highest id. A client with no history stays in the list.
    // ClienteBloqueado applies the same rule to a single client, so the two should be changed
    // together.
    QString sql = QStringLiteral(
        "SELECT C.Nome_Fantazia \"Fantasia\", C.Razao_social \"Razão Social\", C.Codigo_Cliente \"Código\" "
        "FROM KORVA_FIN.Cliente C "
        "WHERE NOT EXISTS (SELECT 1 FROM KORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE H1 "
        "                   WHERE H1.CODIGO_CLIENTE = C.CODIGO_CLIENTE "
        "                     AND H1.ID_HISTORICO_BLOQUEIO = (SELECT MAX(H2.ID_HISTORICO_BLOQUEIO) "
        "                                                       FROM KORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE H2 "
        "                                                      WHERE H2.CODIGO_CLIENTE = C.CODIGO_CLIENTE "
        "                                                        AND H2.DATA = (SELECT MAX(H3.DATA) "
        "                                                                         FROM KORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE H3 "
        "                                                                        WHERE H3.CODIGO_CLIENTE = C.CODIGO_CLIENTE)) "
        "                     AND H1.TIPO = 'B')");
    // Outside METODO_C, an invoice with a pedido offers just the clients linked to that pedido's
    // representative. The condition is added to the end of the WHERE above, so that text must not
    // gain an ORDER BY.
    const db::Field& pedido = Nota().fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO"));
    if (CalculoFaturamento() != QLatin1String("METODO_C") && !pedido.isNull())
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM KORVA_FIN.CLIENTE_REPRESENTANTE CR, KORVA_VEN.PEDIDO P WHERE P.SEQUENCIAL_PEDIDO = ") +
               QString::number(pedido.asFloat(), 'f', 0) +
               QStringLiteral("                AND CR.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE AND CR.CODIGO_CLIENTE = C.CODIGO_CLIENTE) ");
    if (!F_PesquisaGlobal2)
        F_PesquisaGlobal2 = new TF_PesquisaGlobal2();
    const QVariant r = F_PesquisaGlobal2->Open(sql, 3, 1, 1, pgWordSearch);
    if (r.isNull())
        return;
    Nota().edit();
    Nota().fieldByName(QStringLiteral("CODIGO_CLIENTE")).setValue(r);
    DBEdit5Exit(DBEdit5);
}

// The check is repeated here although the search already hides blocked clients, because the code
// can also be typed. For a blocked client the method returns before the name is replaced.
void TF_Faturamento_Nota_Saida::DBEdit5Exit(QObject*)
{
    if (ClienteBloqueado()) {
        ui::Dialogs::instance().error(kClienteBloqueado);
        DBEdit5->setFocus();
        return;
    }
    Nota().edit();
    Nota().fieldByName(QStringLiteral("RAZAO_SOCIAL"))
        .setValue(BuscaValor(QStringLiteral("KORVA_FIN.Cliente"), QStringLiteral("Razao_Social"), QStringLiteral("Codigo_Cliente"),
                             {}, Nota().fieldByName(QStringLiteral("CODIGO_CLIENTE")).value()));
}

// A client without any history gives no row and counts as not blocked. Suppose entry 10 of type B
// is from Monday and entries 7 and 9 are from Tuesday: the date is decided first, so entry 9
// applies although 10 is the higher id.
bool TF_Faturamento_Nota_Saida::ClienteBloqueado()
{
    db::Params p;
    p.add(QStringLiteral("CODIGO_CLIENTE")).setAsFloat(Nota().fieldByName(QStringLiteral("CODIGO_CLIENTE")).asFloat());
    // The latest entry: the only one of the latest day, else that day's highest id.
    const db::Result r = sessao().exec(
        QStringLiteral("SELECT H.TIPO FROM KORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE H "
                       " WHERE H.CODIGO_CLIENTE = :CODIGO_CLIENTE "
                       "   AND H.ID_HISTORICO_BLOQUEIO = "
                       "       (SELECT DECODE(COUNT(1), 1, MIN(X.ID_HISTORICO_BLOQUEIO), MAX(X.ID_HISTORICO_BLOQUEIO)) "
                       "          FROM KORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE X "
                       "         WHERE X.CODIGO_CLIENTE = H.CODIGO_CLIENTE "
                       "           AND X.DATA = (SELECT MAX(Y.DATA) FROM KORVA_FIN.HISTORICO_BLOQUEIO_CLIENTE Y "
                       "                          WHERE Y.CODIGO_CLIENTE = H.CODIGO_CLIENTE))"),
        p);
    return r.rows() > 0 && r.text(0, 0) == QLatin1String("B");
}

void TF_Faturamento_Nota_Saida::b_categoriaClick(QObject*)
{
    DBEdit11->setFocus();
    const QVariant r = pesquisa(QStringLiteral("descricao \"Descrição\", sequencial_categoria_pedido \"Código\""),
                                QStringLiteral("KORVA_VEN.categoria_pedido"), QStringLiteral("descricao"));
    if (r.isNull())
        return;
    Nota().edit();
    Nota().fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).setAsFloat(r.toDouble());
    // Fills in the category's description before the item form can open, so the header is complete
    // by then.
    DBEdit11Exit(DBEdit11);
    // The search reaches the item form whatever the button's state; a form
    // shown read-only goes no further.
    if (NO_Update)
        return;
    B_AdicionaClick(B_Adiciona);
}

// The description is held in the header row next to the code, so it has to be fetched again
// whenever the code changes. The row is put in edit even if the code is the same as before.
void TF_Faturamento_Nota_Saida::DBEdit11Exit(QObject*)
{
    Nota().edit();
    Nota().fieldByName(QStringLiteral("DESCRICAO_CATEGORIA"))
        .setValue(BuscaValor(QStringLiteral("KORVA_VEN.Categoria_Pedido"), QStringLiteral("Descricao"),
                             QStringLiteral("Sequencial_Categoria_Pedido"), {},
                             Nota().fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).value()));
}

// Same path as the category search, but it ends with the name of the carrier and opens nothing
// further.
void TF_Faturamento_Nota_Saida::b_transportadoraClick(QObject*)
{
    DBEdit12->setFocus();
    const QVariant r = pesquisa(QStringLiteral("razao_social \"Razão Social\", sequencial_transportadora \"Código\""),
                                QStringLiteral("KORVA_VEN.Transportadora"), QStringLiteral("razao_social"));
    if (r.isNull())
        return;
    Nota().edit();
    Nota().fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).setAsFloat(r.toDouble());
    DBEdit12Exit(DBEdit12);
}

// Runs when the user leaves the field and after a search, so the name beside the code follows both
// ways of entering it.
void TF_Faturamento_Nota_Saida::DBEdit12Exit(QObject*)
{
    Nota().edit();
    Nota().fieldByName(QStringLiteral("RAZAO_SOCIAL_TRANSPORTADORA"))
        .setValue(BuscaValor(QStringLiteral("KORVA_VEN.Transportadora"), QStringLiteral("Razao_Social"),
                             QStringLiteral("Sequencial_Transportadora"), {},
                             Nota().fieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).value()));
}

} // namespace korva
