// The current mapping screen's purchase orders: the box that adds and
// deletes them, the list of year/number lines every query reads, their
// consolidation through the selection table, the cost rows they give the
// directly applied items, and the referenced documents the save writes.
#include "inbound/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

#include "core/U_KORVA.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/MemTable.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal.h"
#include "inbound/xml_import/OrdensCompraXml.h"
#include "ui/Coluna.h"
#include "ui/Connect.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"
#include "core/Utf8.h"

#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace korva {

namespace {

// Turns the newline-separated text in :ORDENS into (year, number) pairs, ready to stand after an
// IN. The line "2024/153" gives (2024, 153). The digit test comes before the cast because casting
// other text to numeric would abort the whole query; a part that fails it becomes NULL, and a pair
// holding a NULL matches no order. The outer parentheses belong to the text, so the queries that
// append it add none.
const QString kOrdensListadas = QStringLiteral(
    "(SELECT CASE WHEN split_part(btrim(l), '/', 1) ~ '^[0-9]+$' THEN split_part(btrim(l), '/', 1)::numeric END,"
    "        CASE WHEN split_part(btrim(l), '/', 2) ~ '^[0-9]+$' THEN split_part(btrim(l), '/', 2)::numeric END"
    "   FROM unnest(string_to_array(:ORDENS, chr(10))) l)");

const QString kMascara = QStringLiteral("'999G999G999G999D99'");

// The suppliers of the issuer's CNPJ, of its head office and its branches.
const QString kSqlOrdensAbertas = S(
    "SELECT /*PRG 1766*/ SUBSTR(CONCAT(O.ANO_ORDEM_COMPRA, '/', O.NUMERO_ORDEM_COMPRA), 1, 12) \"Ordem Compra\","
    " O.NUMERO_ORDEM \"Documento\", O.DATA_EMISSAO \"Data\","
    " SUBSTR(CASE WHEN P.NUMERO_PROCESSO IS NOT NULL THEN CONCAT(P.ANO_PROCESSO, '/', P.NUMERO_PROCESSO) END, 1, 12)"
    "   \"Processo Compra\","
    " O.DATA_PREVISAO_ENTREGA \"Previsão Entrega\", CURRENT_DATE - O.DATA_PREVISAO_ENTREGA::date \"Atraso\","
    " TO_CHAR(O.VALOR_TOTAL * F.FATOR, '999G999G999G999D99') \"Valor\","
    " TO_CHAR(SUM((I.QUANTIDADE - COALESCE(I.QUANTIDADE_RECEBIDA, 0)) * I.VALOR_UNITARIO) * F.FATOR,"
    "   '999G999G999G999D99') \"Vr.Pendente\","
    " X.DESCRICAO \"Índice\", TO_CHAR(O.VALOR_TOTAL, '999G999G999G999D99') \"Valor Índice\""
    "  FROM KORVA_MAT.ORDEM_COMPRA O"
    "  JOIN KORVA_MAT.ITEM_COMPRA I ON I.ANO_ORDEM_COMPRA = O.ANO_ORDEM_COMPRA"
    "   AND I.NUMERO_ORDEM_COMPRA = O.NUMERO_ORDEM_COMPRA"
    "  JOIN KORVA_MAT.MATERIAL M ON M.CODIGO_MATERIAL = I.CODIGO_MATERIAL"
    "  LEFT JOIN KORVA_MAT.GRUPO G ON G.CODIGO_FAMILIA = M.CODIGO_FAMILIA AND G.CODIGO_GRUPO = M.CODIGO_GRUPO"
    "  LEFT JOIN KORVA_FIN.INDICE X ON X.CODIGO_INDICE = O.CODIGO_INDICE"
    "  LEFT JOIN KORVA_MAT.PROCESSO_COMPRA P ON P.ANO_PROCESSO = O.ANO_PROCESSO AND P.NUMERO_PROCESSO = O.NUMERO_PROCESSO"
    "  CROSS JOIN LATERAL (SELECT COALESCE(NULLIF(CASE WHEN O.CODIGO_INDICE IS NOT NULL"
    "                       THEN KORVA_FIN.VALOR_INDICE(O.CODIGO_INDICE, CAST(:data_emissao AS timestamp)) END, 0), 1)"
    "                       FATOR) F"
    " WHERE COALESCE(I.QUANTIDADE_RECEBIDA, 0) < I.QUANTIDADE AND I.APROVADO = 1"
    "   AND O.ENVIADA = 1 AND O.DATA_BAIXA IS NULL AND O.APROVADO = 'S' AND O.CODIGO_EMPRESA = :codigo_empresa"
    "   AND O.CODIGO_FORNECEDOR IN ("
    "       SELECT F1.CODIGO_FORNECEDOR FROM KORVA_MAT.FORNECEDOR F1 WHERE F1.CGC = :fornecedor"
    "       UNION SELECT F2.CODIGO_FORNECEDOR FROM KORVA_MAT.FORNECEDOR F2"
    "        WHERE F2.CGC_MATRIZ IN (SELECT F3.CGC_MATRIZ FROM KORVA_MAT.FORNECEDOR F3 WHERE F3.CGC = :fornecedor)"
    "       UNION SELECT F4.CODIGO_FORNECEDOR FROM KORVA_MAT.FORNECEDOR F4"
    "        WHERE F4.CGC IN (SELECT F5.CGC_MATRIZ FROM KORVA_MAT.FORNECEDOR F5 WHERE F5.CGC = :fornecedor)"
    "       UNION SELECT F6.CODIGO_FORNECEDOR FROM KORVA_MAT.FORNECEDOR F6 WHERE F6.CGC_MATRIZ = :fornecedor)"
    " GROUP BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, O.NUMERO_ORDEM, O.DATA_EMISSAO, P.ANO_PROCESSO,"
    "   P.NUMERO_PROCESSO, O.DATA_PREVISAO_ENTREGA, O.VALOR_TOTAL, F.FATOR, X.DESCRICAO"
    " ORDER BY O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA");

// The chosen order with its payment terms: the supplier's quotation in the
// order's process, else what the order itself carries.
const QString kSqlOrdemEscolhida = QStringLiteral(
    "SELECT /*PRG 1766*/ O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, O.CODIGO_EMPENHO,"
    " SUBSTR(COALESCE((SELECT CP.DESCRICAO FROM KORVA_MAT.COTACAO_COMPRA C"
    "                    JOIN KORVA_MAT.COTACAO_COMPRA_FORNECEDOR CF ON CF.ID_COTACAO_COMPRA = C.ID_COTACAO_COMPRA"
    "                     AND CF.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR"
    "                    JOIN KORVA_MAT.CONDICAO_PAGAMENTO_COMPRA CP"
    "                      ON CP.ID_CONDICAO_PAGAMENTO_COMPRA = CF.ID_CONDICAO_PAGAMENTO_COMPRA"
    "                   WHERE C.ANO_PROCESSO = O.ANO_PROCESSO AND C.NUMERO_PROCESSO = O.NUMERO_PROCESSO"
    "                   ORDER BY CF.ID_COTACAO_COMPRA_FORNECEDOR LIMIT 1),"
    "                  KORVA_MAT.PKG_ORDEM_COMPRA__CONCATENA_FORMA_PAGAMENTO(O.NUMERO_ORDEM_COMPRA, O.ANO_ORDEM_COMPRA)),"
    "        1, 40) PRAZO_PAGAMENTO"
    "  FROM KORVA_MAT.ORDEM_COMPRA O WHERE (O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA) IN ")
    + kOrdensListadas;

// Year and number together identify the order; the value returned is its NUMERO_ORDEM, the same
// field the search shows as "Documento".
const QString kSqlExisteOrdem = QStringLiteral(
    "SELECT /*PRG 1766*/ NUMERO_ORDEM FROM KORVA_MAT.ORDEM_COMPRA"
    " WHERE ANO_ORDEM_COMPRA = :ANO AND NUMERO_ORDEM_COMPRA = :NUMERO");

// A null DIRETA counts as 0. The sort matters because verificaOrdemCompraDireta reads just the
// first row, so the listed order with the lowest year and number answers for the whole list.
const QString kSqlOrdemDireta = QStringLiteral(
    "SELECT /*PRG 1766*/ COALESCE(DIRETA, 0) FROM KORVA_MAT.ORDEM_COMPRA"
    " WHERE (ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA) IN ")
    + kOrdensListadas + QStringLiteral(" ORDER BY ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA");

// Reads both keys that carregaOrdensCompraSelecionadas fills, 98 and 99, as one list. DISTINCT
// makes a text stored under both keys come back once.
const QString kSqlOrdensConsolidadas = QStringLiteral(
    "SELECT /*PRG 1766*/ DISTINCT CARACTER FROM KORVA.CLAUSULA_IN WHERE CHAVE IN (98, 99) AND CARACTER IS NOT NULL"
    " ORDER BY CARACTER");

// The material's shares over the listed orders' items, by account and cost
// object: by the items' purchase requests or their own apportionment.
QString sqlRateio(bool direta)
{
    // Both variants give the same three columns under the same names, so the outer query fits
    // either one. Account and cost object must stay first, since the grouping added later is by
    // position (GROUP BY 1, 2). The LEFT JOIN on the requests keeps items that have none; they
    // fall into a group with null account and null cost object.
    const QString grupos =
        direta ? QStringLiteral("SELECT R.CODIGO_EMPENHO, R.CODIGO_OBJETO_CUSTO, SUM(R.VALOR) TOTAL"
                                "  FROM KORVA_MAT.ITEM_COMPRA I"
                                "  JOIN KORVA_MAT.ITEM_COMPRA_CUSTO R ON R.ID_ITEM_COMPRA = I.ID_ITEM_COMPRA")
               : QStringLiteral("SELECT S.CODIGO_EMPENHO, S.CODIGO_OBJETO_CUSTO, SUM(I.VALOR_TOTAL) TOTAL"
                                "  FROM KORVA_MAT.ITEM_COMPRA I"
                                "  LEFT JOIN KORVA_MAT.SOLICITACAO_COMPRA S ON S.ID_ITEM_COMPRA = I.ID_ITEM_COMPRA");
    // RATEIO is the group's total over the sum of all groups: totals of 300 and 100 give 0.75 and
    // 0.25. NULLIF turns a grand total of zero into a null share instead of a division error. The
    // same join keys can be null, hence the LEFT JOINs and the empty text in place of a missing
    // description.
    return QStringLiteral("SELECT /*PRG 1766*/ G.CODIGO_EMPENHO, G.CODIGO_OBJETO_CUSTO,"
                          " G.TOTAL / NULLIF(SUM(G.TOTAL) OVER (), 0) RATEIO,"
                          " COALESCE(E.DESCRICAO, '') CONTA, COALESCE(C.DESCRICAO, '') OBJETO FROM (")
           + grupos
           + QStringLiteral(" WHERE I.CODIGO_MATERIAL = :CODIGO_MATERIAL AND (I.ANO_ORDEM_COMPRA, I.NUMERO_ORDEM_COMPRA) IN ")
           + kOrdensListadas
           + QStringLiteral(" GROUP BY 1, 2) G"
                            "  LEFT JOIN KORVA_GER.EMPENHO E ON E.CODIGO_EMPENHO = G.CODIGO_EMPENHO"
                            "  LEFT JOIN KORVA_GER.OBJETO_CUSTO C ON C.CODIGO_OBJETO_CUSTO = G.CODIGO_OBJETO_CUSTO"
                            " ORDER BY G.CODIGO_EMPENHO NULLS LAST, G.CODIGO_OBJETO_CUSTO NULLS LAST");
}

// The separator has to be a plain line feed, because kOrdensListadas splits the text on chr(10).
QString ordensTexto(const QStringList& memo) { return memo.join(QLatin1Char('\n')); }

} // namespace

// A query that embeds this fragment must also bind :ORDENS, as lines of "year/number" joined by
// line feeds.
const QString& xml_import::OrdensListadas() { return kOrdensListadas; }
// Whoever runs this text must bind fornecedor (the issuer's CNPJ), data_emissao and
// codigo_empresa, as pesquisaOrdensAbertas does.
const QString& xml_import::SqlOrdensCompraAbertas() { return kSqlOrdensAbertas; }

// Fills the purchase order box and ties it to RxMemoryOrdemCompra, which must already exist and
// from here on is the source of Memo_OrdemCompra.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::criaMateriais()
{
    ui::on(b_Pesquisa, &QAbstractButton::clicked, this, [this] { b_PesquisaClick(b_Pesquisa); });

    auto* fonte = new ui::DataSource(RxMemoryOrdemCompra, this);
    auto* v = new QVBoxLayout(GBOrdemCompra);
    view_OC = new ui::DBGrid(GBOrdemCompra);
    view_OC->setObjectName(QStringLiteral("view_OC"));
    view_OC->setDataSource(fonte);
    view_OC->setReadOnly(true);
    view_OC->setColumns({ui::Coluna("ANO_ORDEM_COMPRA", "Ano"), ui::Coluna("NUMERO_ORDEM_COMPRA", "Número"),
                         ui::Coluna("CODIGO_EMPENHO", "Conta Contábil"), ui::Coluna("PRAZO_PAGAMENTO", "Prazo Pagamento")});
    v->addWidget(view_OC, 1);
    auto* h = new QHBoxLayout;
    b_add_ordem = new ui::SpeedButton(QStringLiteral("Adicionar"), GBOrdemCompra);
    b_add_ordem->setObjectName(QStringLiteral("b_add_ordem"));
    b_exclui_ordem = new ui::SpeedButton(QStringLiteral("Excluir"), GBOrdemCompra);
    b_exclui_ordem->setObjectName(QStringLiteral("b_exclui_ordem"));
    h->addWidget(b_add_ordem);
    h->addWidget(b_exclui_ordem);
    h->addStretch(1);
    v->addLayout(h);
    ui::on(b_add_ordem, &QAbstractButton::clicked, this, [this] { b_add_ordemClick(b_add_ordem); });
    ui::on(b_exclui_ordem, &QAbstractButton::clicked, this, [this] { b_exclui_ordemClick(b_exclui_ordem); });
    // These two hooks keep Memo_OrdemCompra in step with the table: whatever posts or deletes a
    // row rebuilds the text list that the cost queries bind. Code that adds or removes orders
    // therefore goes through the table and has no need to touch the memo itself.
    RxMemoryOrdemCompra->afterPost = [this](db::Dataset&) { atualizaMemoOrdemCompra(); };
    RxMemoryOrdemCompra->afterDelete = [this](db::Dataset&) { atualizaMemoOrdemCompra(); };
}

// The supplier's open orders up to the entry date; the chosen row's "Documento", Null when cancelled.
QVariant TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::pesquisaOrdensAbertas()
{
    // The search window is created on first use and then shared through the global pointer, so the
    // query, result field and word search option are set again below before it opens.
    if (!F_PesquisaGlobal)
        F_PesquisaGlobal = new TF_PesquisaGlobal();
    TF_PesquisaGlobal& p = *F_PesquisaGlobal;
    p.Query->close();
    p.Query->setSql(kSqlOrdensAbertas);
    p.Query->paramByName(QStringLiteral("fornecedor")).setAsString(CNPJEmitente);
    // The date only chooses the index value that converts the order totals; no condition in the
    // query compares it with the order's own dates. An order without an index, or whose index
    // value is null or 0, is converted with a factor of 1.
    const QDate entrada = QDate::fromString(edt_Data->text(), QStringLiteral("dd/MM/yyyy"));
    p.Query->paramByName(QStringLiteral("data_emissao")).setAsDate(entrada);
    p.Query->paramByName(QStringLiteral("codigo_empresa")).setAsFloat(CodigoEmpresa);
    // Result columns count from 1: 2 is "Documento", returned by Open, while b_add_ordemClick
    // later takes column 1, the "year/number" text, from the same window.
    p.ResultField = 2;
    p.WordSearch = false;
    p.resize(750, p.height());
    return p.Open();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::b_add_ordemClick(QObject*)
{
    const QVariant escolhido = pesquisaOrdensAbertas();
    // The document number returned serves only to tell a choice from a cancel; the order itself is
    // looked up by year and number.
    if (escolhido.isNull() || !escolhido.isValid())
        return;
    // The row chosen names its order by year and number.
    const QString ordem = F_PesquisaGlobal->GetResults(1).toString();
    db::Query q(this);
    q.setSql(kSqlOrdemEscolhida);
    // A single "year/number" text is a list of one line, so the query written for lists serves
    // here unchanged.
    q.paramByName(QStringLiteral("ORDENS")).setAsString(ordem);
    q.open();
    if (!q.isEmpty()) {
        // The four names are read from the query and written to the table alike, so a column
        // renamed on one side must be renamed on the other. The post fires
        // atualizaMemoOrdemCompra, so the memo already holds the new order when validaMaterial
        // runs.
        db::MemTable& o = *RxMemoryOrdemCompra;
        o.append();
        for (const char* c : {"ANO_ORDEM_COMPRA", "NUMERO_ORDEM_COMPRA", "CODIGO_EMPENHO", "PRAZO_PAGAMENTO"})
            o.fieldByName(QLatin1String(c)).setValue(q.fieldByName(QLatin1String(c)).value());
        o.post();
    }
    validaMaterial();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::b_exclui_ordemClick(QObject*)
{
    if (ui::Dialogs::instance().message(S("Confirma exclusão do registro selecionado?"), ui::MsgType::Confirmation,
                                        ui::Yes | ui::No)
        != ui::Yes)
        return;
    // Removing the row fires the afterDelete hook, which rebuilds Memo_OrdemCompra from the rows
    // that remain. validaMaterial is not called here, unlike after an addition.
    RxMemoryOrdemCompra->remove();
}

// Rebuilds the whole list from the table instead of patching one line, so additions, edits and
// deletions all take the same path. It moves the table's cursor and leaves it on the last row.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::atualizaMemoOrdemCompra()
{
    Memo_OrdemCompra.clear();
    db::MemTable& o = *RxMemoryOrdemCompra;
    for (int linha = 1; linha <= o.recordCount(); ++linha) {
        o.setRecNo(linha);
        // The year passes through qint64 so that it prints as plain digits: 2024 and "153" become
        // "2024/153", the form kOrdensListadas and existeOrdemCompra take apart.
        Memo_OrdemCompra << QString::number(qint64(o.fieldByName(QStringLiteral("ANO_ORDEM_COMPRA")).asFloat()))
                                + QLatin1Char('/') + o.fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).asString();
    }
}

// Expects a four-digit year, one separator character and then the number: "2024/153" is cut into
// 2024 and 153. Returns the order's NUMERO_ORDEM as text, or an empty string when no such order
// exists.
QString TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::existeOrdemCompra(const QString& ordem)
{
    db::Query q(this);
    q.setSql(kSqlExisteOrdem);
    q.paramByName(QStringLiteral("ANO")).setAsFloat(TextoParaValor(ordem.left(4), 0));
    q.paramByName(QStringLiteral("NUMERO")).setAsFloat(TextoParaValor(ordem.mid(5), 0));
    q.open();
    return q.isEmpty() ? QString() : q.fields().at(0)->asString();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::carregaOrdensCompraSelecionadas()
{
    db::MemTable& o = *RxMemoryOrdemCompra;
    if (!o.active() || o.isEmpty())
        return;
    o.first();
    // Both keys are emptied before anything is inserted, so entries from an earlier run don't mix
    // with the present orders.
    LimpaClausulaIn(99);
    LimpaClausulaIn(98);
    // The current lines must be stored under key 98 before the memo is cleared below, since they
    // come back only through the consolidated query. Blank lines are dropped here.
    for (const QString& linha : Memo_OrdemCompra)
        if (!linha.trimmed().isEmpty())
            InsereClausulaIn(98, QVariant(linha));
    Memo_OrdemCompra.clear();
    for (int linha = 1; linha <= o.recordCount(); ++linha) {
        o.setRecNo(linha);
        const QString documento = existeOrdemCompra(o.fieldByName(QStringLiteral("NUMERO_ORDEM_COMPRA")).asString());
        if (!documento.isEmpty())
            InsereClausulaIn(99, QVariant(documento));
    }
    db::Query q(this);
    q.setSql(kSqlOrdensConsolidadas);
    q.open();
    // The memo is filled directly, not through the table's hooks, so it now holds the consolidated
    // list. The next post or delete in RxMemoryOrdemCompra replaces it with the table's rows.
    for (q.first(); !q.eof(); q.next())
        Memo_OrdemCompra << q.fields().at(0)->asString();
    validaMaterial();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::verificaOrdemCompraDireta()
{
    // The flag is reset first, so an empty list leaves it at 0 and no value from an earlier set of
    // orders survives.
    ordemCompraDireta = 0;
    if (Memo_OrdemCompra.isEmpty())
        return;
    db::Query q(this);
    q.setSql(kSqlOrdemDireta);
    q.paramByName(QStringLiteral("ORDENS")).setAsString(ordensTexto(Memo_OrdemCompra));
    q.open();
    // The whole && test is the condition of the ?:, giving 1 only when a row came back and its
    // DIRETA is 1. With 2023/900 flagged and 2024/10 not, the row for 2023/900 comes first and the
    // result is 1.
    ordemCompraDireta = !q.isEmpty() && q.fields().at(0)->asInteger() == 1 ? 1 : 0;
}

namespace {

// The material's cost rows from the shares, for the current row of the
// item table (the document's rows, or the merged items).
void acrescentaRateio(TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo& t, double material, bool direta, db::MemTable& item)
{
    // The orders come from the memo, so it must be up to date. An empty result adds no cost rows
    // for this material.
    db::Query q(&t);
    q.setSql(sqlRateio(direta));
    q.paramByName(QStringLiteral("ORDENS")).setAsString(ordensTexto(t.Memo_OrdemCompra));
    q.paramByName(QStringLiteral("CODIGO_MATERIAL")).setAsFloat(material);
    q.open();
    db::MemTable& d = *t.RxMDistribuicaoCusto;
    // Reads from the item's current row, which the caller must have positioned; the cursor of that
    // table is not moved here.
    const auto i = [&item](const char* c) { return item.fieldByName(QLatin1String(c)).asFloat(); };
    for (q.first(); !q.eof(); q.next()) {
        const double rateio = q.fieldByName(QStringLiteral("RATEIO")).asFloat();
        d.append();
        d.fieldByName(QStringLiteral("Valor")).setAsFloat(0);
        d.fieldByName(QStringLiteral("id_item")).setAsInteger(item.fieldByName(QStringLiteral("id_item")).asInteger());
        // Written as a whole number in text, the same form temLinhasDoMaterial compares with.
        // Changing one without the other would stop existing rows from being recognised.
        d.fieldByName(QStringLiteral("ProdutoPara")).setAsString(QString::number(qint64(material)));
        d.fieldByName(QStringLiteral("CodigoAlmoxarifado")).setAsFloat(i("CodigoAlmoxarifado"));
        d.fieldByName(QStringLiteral("CodigoContaContabil")).setValue(q.fieldByName(QStringLiteral("CODIGO_EMPENHO")).value());
        d.fieldByName(QStringLiteral("ContaContabil")).setAsString(q.fieldByName(QStringLiteral("CONTA")).asString().left(100));
        const double objeto = q.fieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).asFloat();
        // Without a cost object the field is left unset, so the row does not carry a "0" code.
        if (objeto > 0)
            d.fieldByName(QStringLiteral("CodigoObjetoCusto")).setAsString(QString::number(qint64(objeto)));
        d.fieldByName(QStringLiteral("ObjetoCusto")).setAsString(q.fieldByName(QStringLiteral("OBJETO")).asString().left(19));
        // Each term rounded before the sum.
        const auto r = [rateio](double v) { return ArredondaDecimal(rateio * v, 2); };
        // When rateioSemIpiNemSt is set, IPI and the retained ICMS ST stay out of the cost; the
        // other terms are spread either way.
        const bool impostos = !t.geracao.rateioSemIpiNemSt;
        // The discount is the one term subtracted. This replaces the 0 put in Valor when the row
        // was appended.
        d.fieldByName(QStringLiteral("Valor"))
            .setAsFloat(r(i("ProdutoValor")) - r(i("DescontoItem")) + r(i("DespesasAcessorias")) + r(i("ValorFrete"))
                        + (impostos ? r(i("ValorIPI")) + r(i("VALOR_ICMS_ST_RETIDO")) : 0));
        d.post();
    }
}

// Looks for rows by material code alone, whatever item they belong to. valueAt counts rows from 0,
// while setRecNo elsewhere counts from 1, and reading this way needs no cursor move in the table.
bool temLinhasDoMaterial(db::MemTable& d, double material)
{
    const QString codigo = QString::number(qint64(material));
    for (int linha = 0; linha < d.recordCount(); ++linha)
        if (d.fieldByName(QStringLiteral("ProdutoPara")).valueAt(linha).toString() == codigo)
            return true;
    return false;
}

} // namespace

// Adds cost rows for one material, unless it already has some, which keeps repeated calls from
// doubling them. The values come from the current row of RxMemoryData, so that row must be the
// material's item. The split is by purchase requests here, whatever ordemCompraDireta says.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::buscaEmpenhoOrdemCompra(double material)
{
    if (temLinhasDoMaterial(*RxMDistribuicaoCusto, material))
        return;
    acrescentaRateio(*this, material, false, *RxMemoryData);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::buscaEmpenhoItensOrdemCompra()
{
    // Rows already in the distribution, whatever their origin, stop the automatic filling, so
    // existing entries are kept and nothing is added twice.
    if (!RxMDistribuicaoCusto->isEmpty() || Memo_OrdemCompra.isEmpty())
        return;
    db::MemTable& t = *RxMemoryData;
    for (int linha = 1; linha <= t.recordCount(); ++linha) {
        t.setRecNo(linha);
        if (t.fieldByName(QStringLiteral("AplicacaoDireta")).asInteger() != 1)
            continue;
        // The flag read here is the one verificaOrdemCompraDireta sets, so that method has to run
        // after the order list changes and before this loop. Each row passes its own id_item,
        // which keeps apart the cost rows of two items with the same material.
        acrescentaRateio(*this, TextoParaValor(t.fieldByName(QStringLiteral("ProdutoPara")).asString(), 0),
                         ordemCompraDireta == 1, *RxMemoryData);
        grdDistribuicao->setFocus();
    }
}

// Does the same for the merged items in RxMemoryDataAux and returns whether any is directly
// applied. The answer is true even when no order is listed and no cost row could be added. Cost
// rows already present are not checked, so a second call would append them again.
bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::buscaEmpenhoItensAgrupados()
{
    db::MemTable& w = *RxMemoryDataAux;
    bool direta = false;
    for (int linha = 1; linha <= w.recordCount(); ++linha) {
        w.setRecNo(linha);
        if (w.fieldByName(QStringLiteral("AplicacaoDireta")).asInteger() != 1)
            continue;
        direta = true;
        if (!Memo_OrdemCompra.isEmpty())
            acrescentaRateio(*this, TextoParaValor(w.fieldByName(QStringLiteral("ProdutoPara")).asString(), 0),
                             ordemCompraDireta == 1, w);
    }
    return direta;
}

// ---- the referenced documents ----

namespace {

// Accepts both forms a date can arrive in: "15/03/2024", or an ISO text of which the first ten
// characters count, so "2024-03-15T10:00:00-03:00" gives 15 March 2024. Text in neither form gives
// an invalid date, which callers must test.
QDate dataDocumento(const QString& texto)
{
    const QDate d = QDate::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    return d.isValid() ? d : QDate::fromString(texto.trimmed().left(10), QStringLiteral("yyyy-MM-dd"));
}

const QString kSqlInsereDocumento = QStringLiteral(
    "INSERT /*PRG 1766*/ INTO KORVA_MAT.NOTA_ENTRADA_DOCUMENTOS (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA,"
    " MODELO, CHAVE_ACESSO, TIPO, NOTA_ENTRADA_RELACIONADA, NOTA_SAIDA_RELACIONADA, ID_NOTA_FISCAL_PRODUTOR, SERIE,"
    " NUMERO_DOCUMENTO, DATA_EMISSAO) VALUES (:ID, :SEQUENCIAL_NOTA_ENTRADA, :MODELO, :CHAVE_ACESSO, :TIPO,"
    " :NOTA_ENTRADA_RELACIONADA, :NOTA_SAIDA_RELACIONADA, :ID_NOTA_FISCAL_PRODUTOR, :SERIE, :NUMERO_DOCUMENTO,"
    " CAST(:DATA_EMISSAO AS date))");

} // namespace

// Writes one row for each referenced document of the entry note whose sequence number is passed
// in. It does nothing unless the entry category is loaded and has RELACIONAR_DOCUMENTOS equal to
// 1.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::gravaDocumentosRelacionados(double SEQUENCIAL_NOTA_ENTRADA)
{
    db::Field* relacionar = q_CategoriaEntrada->active() && !q_CategoriaEntrada->isEmpty()
                                ? q_CategoriaEntrada->findField(QStringLiteral("RELACIONAR_DOCUMENTOS"))
                                : nullptr;
    if (!relacionar || relacionar->asInteger() != 1)
        return;
    db::MemTable& r = *RxMemoryDocRelacionados;
    for (int linha = 1; linha <= r.recordCount(); ++linha) {
        r.setRecNo(linha);
        const auto campo = [&r](const char* c) { return r.fieldByName(QLatin1String(c)).asString(); };
        db::Query ins(this);
        ins.setSql(kSqlInsereDocumento);
        // Every column of the row starts null.
        const auto nulo = [&ins](const char* nome, db::DataType tipo) {
            db::Param& p = ins.paramByName(QLatin1String(nome));
            // The type is given explicitly because a null value carries none, and the parameter
            // must still reach the database as text, number or date.
            p.setDataType(tipo);
            p.setValue(QVariant());
        };
        for (const char* texto : {"MODELO", "CHAVE_ACESSO", "TIPO", "SERIE"})
            nulo(texto, db::DataType::String);
        for (const char* numero : {"NOTA_ENTRADA_RELACIONADA", "NOTA_SAIDA_RELACIONADA", "ID_NOTA_FISCAL_PRODUTOR",
                                   "NUMERO_DOCUMENTO"})
            nulo(numero, db::DataType::Float);
        nulo("DATA_EMISSAO", db::DataType::Date);
        // ID and the note's sequence number are filled for every row, whichever branch below
        // applies.
        ins.paramByName(QStringLiteral("ID")).setAsFloat(ProximoSequencial(QStringLiteral("korva_mat.sq_nota_entrada_documentos")));
        ins.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(SEQUENCIAL_NOTA_ENTRADA);
        const QString chave = campo("chaveacesso");
        const QString modelo = campo("Mod");
        // An access key takes precedence over the model. The row starts as type "I" and keeps it,
        // with both note links null, when the key is not found among this company's notes.
        if (!chave.isEmpty()) {
            ins.paramByName(QStringLiteral("MODELO")).setAsString(QStringLiteral("NFE"));
            ins.paramByName(QStringLiteral("CHAVE_ACESSO")).setAsString(chave);
            ins.paramByName(QStringLiteral("TIPO")).setAsString(QStringLiteral("I"));
            db::Query q(this);
            q.setSql(QStringLiteral("SELECT /*PRG 1766*/ TIPO_DOCUMENTO, SEQUENCIAL_NOTA FROM KORVA_NFE.NOTA_FISCAL"
                                    " WHERE CHAVE_ACESSO = :CHAVE AND CODIGO_EMPRESA = :EMPRESA ORDER BY ID_NOTA_FISCAL"));
            q.paramByName(QStringLiteral("CHAVE")).setAsString(chave);
            q.paramByName(QStringLiteral("EMPRESA")).setAsFloat(CodigoEmpresa);
            q.open();
            // The last one found wins.
            if (!q.isEmpty()) {
                // The query sorts by ID_NOTA_FISCAL, so the last row is the one with the highest
                // id.
                q.last();
                // TIPO_DOCUMENTO "1" marks the row "S" and links it through
                // NOTA_SAIDA_RELACIONADA; any other value gives "E" and NOTA_ENTRADA_RELACIONADA.
                // Only one of the two links is filled.
                const bool saida = q.fieldByName(QStringLiteral("TIPO_DOCUMENTO")).asString().trimmed() == QLatin1String("1");
                ins.paramByName(QStringLiteral("TIPO")).setAsString(saida ? QStringLiteral("S") : QStringLiteral("E"));
                ins.paramByName(saida ? QStringLiteral("NOTA_SAIDA_RELACIONADA") : QStringLiteral("NOTA_ENTRADA_RELACIONADA"))
                    .setValue(q.fieldByName(QStringLiteral("SEQUENCIAL_NOTA")).value());
            }
        } else if (modelo == QLatin1String("1") || modelo == QLatin1String("01") || modelo == QLatin1String("4")
                   || modelo == QLatin1String("04")) {
            // Only 1, 01, 4 and 04 get here, so the last character is enough: "4" and "04" are
            // stored as NFP, "1" and "01" as NF. Both are then searched for in
            // NOTA_FISCAL_PRODUTOR.
            const bool produtor = modelo.endsWith(QLatin1Char('4'));
            ins.paramByName(QStringLiteral("MODELO")).setAsString(produtor ? QStringLiteral("NFP") : QStringLiteral("NF"));
            // A value of 0 puts no condition on the value.
            bool numero = false;
            const double v = campo("Valor").toDouble(&numero);
            const bool comValor = !(numero && v == 0);
            const QDate data = dataDocumento(campo("DataEmissao"));
            db::Query q(this);
            q.setSql(QStringLiteral("SELECT /*PRG 1766*/ ID_NOTA_FISCAL_PRODUTOR FROM KORVA_PEC.NOTA_FISCAL_PRODUTOR"
                                    " WHERE SERIE = :SERIE AND ESPECIE = :ESPECIE AND NUMERO_NOTA_FISCAL_PRODUTOR = :NOTA"
                                    "   AND DATA_EMISSAO::date = :DATA AND CHAVE_ACESSO IS NULL")
                     + (comValor ? QStringLiteral(" AND VALOR_TOTAL = :VALOR") : QString())
                     + QStringLiteral(" ORDER BY ID_NOTA_FISCAL_PRODUTOR"));
            q.paramByName(QStringLiteral("SERIE")).setAsString(campo("serie"));
            q.paramByName(QStringLiteral("ESPECIE")).setAsString(campo("especie"));
            q.paramByName(QStringLiteral("NOTA")).setAsFloat(r.fieldByName(QStringLiteral("Nota")).asFloat());
            q.paramByName(QStringLiteral("DATA")).setAsDate(data);
            if (comValor) {
                q.paramByName(QStringLiteral("VALOR")).setDataType(db::DataType::Float);
                // A value that could not be read is bound as null. A comparison with null matches
                // no row, so such a document goes to the branch for notes not found.
                q.paramByName(QStringLiteral("VALOR")).setValue(numero ? QVariant(v) : QVariant());
            }
            q.open();
            // A note found is stored as type "R" through its id alone. Otherwise the row is type
            // "I" and carries the series, number and date itself, since there is no record to take
            // them from.
            if (!q.isEmpty()) {
                q.last();
                ins.paramByName(QStringLiteral("ID_NOTA_FISCAL_PRODUTOR")).setValue(q.fields().at(0)->value());
                ins.paramByName(QStringLiteral("TIPO")).setAsString(QStringLiteral("R"));
            } else {
                ins.paramByName(QStringLiteral("TIPO")).setAsString(QStringLiteral("I"));
                ins.paramByName(QStringLiteral("SERIE")).setAsString(campo("serie"));
                ins.paramByName(QStringLiteral("NUMERO_DOCUMENTO")).setValue(r.fieldByName(QStringLiteral("Nota")).value());
                // An unreadable date leaves DATA_EMISSAO at the null set above.
                if (data.isValid())
                    ins.paramByName(QStringLiteral("DATA_EMISSAO")).setAsDate(data);
            }
        }
        // Runs for every row of the list: a document with no key and another model is still
        // written, with just its ID and the note's sequence number filled.
        ins.execSQL();
    }
}

} // namespace korva
