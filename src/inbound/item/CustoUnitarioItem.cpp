// The unit cost of an inbound item over its chain of complementary invoices,
// with no screen: the item screen's recomputation and the import saves'.
#include "inbound/item/CustoUnitarioItem.h"

#include "core/Excecao.h"
#include "core/U_KORVA.h"
#include "core/Utilitarios.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "inbound/detail/itens/U_Nota_Entrada_ItensSql.h"
#include "inbound/item/ItemEntradaCustoSql.h"
#include "inbound/item/rules/U_ValidacaoItemEntrada.h"
#include "inbound/list/U_Nota_Entrada_NovoSql.h"
#include "print/PrintFormat.h"

#include <QDateTime>
#include <QSet>

namespace korva::item_entrada_custo {

namespace {

// A null value counts as zero, so an unfilled amount simply adds nothing to a cost.
double nulo0(const QVariant& v)
{
    return v.isNull() ? 0.0 : v.toDouble();
}

// Two places, halves away from zero, as the text "0.00" reads back.
double R(double x)
{
    return TextoParaValor(FormatFloat(QStringLiteral("0.00"), x), 0);
}

// A column the dataset lacks also reads as 0, with no error. That lets custoItem take both the
// screen's row and the rows of kSqlNFItem, but a misspelt name here goes unnoticed and yields
// zero.
double campo(db::Dataset& d, const char* nome)
{
    db::Field* f = d.findField(QLatin1String(nome));
    return f ? nulo0(f->value()) : 0.0;
}

// The three queries of the unit cost's walks, declared once and reopened.
const char* const kSqlNFComplementar = R"sql(SELECT /*PRG #1757*/ NE2.SEQUENCIAL_NOTA_ENTRADA, NE2.CODIGO_EMPRESA,
       NE2.NOTA_ENTRADA, NE2.SERIE, NE2.CODIGO_FORNECEDOR, NE2.CODIGO_CLIENTE,
       CASE WHEN NVL(C.DEVOLUCAO, 0) = 0 THEN NE2.CODIGO_FORNECEDOR ELSE NE2.CODIGO_CLIENTE END COD_CLI_FOR,
       NVL(C.DEVOLUCAO, 0) DEVOLUCAO
  FROM KORVA_MAT.NOTA_ENTRADA NE
  JOIN KORVA_MAT.NOTA_ENTRADA NE2 ON NE2.NOTA_COMPLEMENTO = NE.NOTA_ENTRADA AND NE2.SERIE_COMPLEMENTO = NE.SERIE
  LEFT JOIN KORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA = NE2.SEQUENCIAL_CATEGORIA
 WHERE NE.SEQUENCIAL_NOTA_ENTRADA = CAST(:sequencial_nota_entrada AS numeric)
   AND NE.CODIGO_EMPRESA = CAST(:empresa AS numeric)
   AND CAST(:cli_for AS numeric) = CASE WHEN CAST(:devolucao AS numeric) = 0 THEN NE2.CODIGO_FORNECEDOR
                                        ELSE NE2.CODIGO_CLIENTE END
 ORDER BY NE2.SEQUENCIAL_NOTA_ENTRADA)sql";

// The mirror of kSqlNFComplementar: here NE2 is the invoice in hand and NE the origin it names by
// number and series. Number and series may repeat between partners, so the supplier or customer
// must match too. Both queries answer the same column names, because one step function reads
// either.
const char* const kSqlNFOrigem = R"sql(SELECT /*PRG #1757*/ NE.SEQUENCIAL_NOTA_ENTRADA, NE.CODIGO_EMPRESA,
       NE.NOTA_ENTRADA, NE.SERIE,
       CASE WHEN NVL(C.DEVOLUCAO, 0) = 0 THEN NE.CODIGO_FORNECEDOR ELSE NE.CODIGO_CLIENTE END COD_CLI_FOR,
       NVL(C.DEVOLUCAO, 0) DEVOLUCAO
  FROM KORVA_MAT.NOTA_ENTRADA NE2
  JOIN KORVA_MAT.NOTA_ENTRADA NE ON NE.NOTA_ENTRADA = NE2.NOTA_COMPLEMENTO AND NE.SERIE = NE2.SERIE_COMPLEMENTO
  LEFT JOIN KORVA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA = NE.SEQUENCIAL_CATEGORIA
 WHERE NE2.SEQUENCIAL_NOTA_ENTRADA = CAST(:sequencial_nota_entrada AS numeric)
   AND NE2.CODIGO_EMPRESA = CAST(:empresa AS numeric)
   AND CAST(:cli_for AS numeric) = CASE WHEN CAST(:devolucao AS numeric) = 0 THEN NE.CODIGO_FORNECEDOR
                                        ELSE NE.CODIGO_CLIENTE END
 ORDER BY NE.SEQUENCIAL_NOTA_ENTRADA)sql";

// The header's columns carry the suffix _NOTA to keep them apart from those of I.*. custoItem
// reads them by these names, so a change here must be made there and in the copies of
// ValorUnitario.
const char* const kSqlNFItem = R"sql(SELECT /*PRG #1757*/ I.*, N.CODIGO_INDICE, N.DATA_EMISSAO,
       N.CODIGO_EMPRESA CODIGO_EMPRESA_NOTA, N.TOTAL_PRODUTOS TOTAL_PRODUTOS_NOTA, N.DESCONTOS DESCONTOS_NOTA,
       N.DESPESAS_ACESSORIAS DESPESAS_ACESSORIAS_NOTA, N.FRETE FRETE_NOTA
  FROM KORVA_MAT.ITEM_ENTRADA I
  JOIN KORVA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA
 WHERE I.SEQUENCIAL_NOTA_ENTRADA = CAST(:sequencial_nota_entrada AS numeric)
   AND I.CODIGO_MATERIAL = CAST(:codigo_material AS numeric)
 ORDER BY I.SEQUENCIAL_ITEM_ENTRADA)sql";


// The cost of one item row; Q takes its stock quantity.
double custoItem(db::Dataset& linha, const std::function<void()>& difal, double& Q)
{
    // Header amounts are shared out by the row's part of the products total, credited taxes are
    // taken off, and each part is rounded to cents before the sum.
    auto n = [&linha](const char* c) { return campo(linha, c); };
    // Q is overwritten and not added up: after a walk over several invoices it holds the quantity
    // of the last row costed.
    Q = n("QUANTIDADE_UND");
    const double mercadoria = n("VALOR_MERCADORIA");
    const double totalNota = n("TOTAL_PRODUTOS_NOTA");
    // The row's percentage of the invoice: merchandise of 200 in a total of 1000 gives 20, so a
    // header discount of 50 leaves 10.00 on this row. A total of zero gives no share rather than a
    // division by zero.
    const double parte = totalNota != 0 ? mercadoria * 100 / totalNota : 0;
    const double desc = R(n("DESCONTOS_NOTA") * parte / 100);
    const double desp = R(n("DESPESAS_ACESSORIAS_NOTA") * parte / 100);
    // Freight comes from the row's own VALOR_FRETE and is not shared out by parte, unlike the
    // discount and the expenses.
    const double frete = R(n("VALOR_FRETE"));
    const double ipi = n("CREDITA_IPI") == 1 ? R(mercadoria * n("IPI") / 100) : 0;
    double icms = 0;
    if (n("CREDITA_ICMS") == 1) {
        // The credit is worked on the merchandise less its discount: 200 - 10 = 190, reduced by
        // 10% gives a base of 171, and a rate of 18 gives 30.78.
        const double liquido = R(mercadoria) - desc;
        const double base = R(liquido - liquido * R(n("REDUCAO_ICMS")) / 100);
        icms = base != 0 ? R(R(n("ICMS")) * base / 100) : R(liquido * R(n("ICMS")) / 100);
    }
    const double pis = n("CREDITA_PIS") == 1 ? R(n("VALOR_PIS_NFE")) : 0;
    const double cofins = n("CREDITA_COFINS") == 1 ? R(n("VALOR_COFINS_NFE")) : 0;
    double st = 0, stRetido = 0;
    if (n("CREDITA_ICMS_ST") == 1) {
        st = R(n("VALOR_ICMS_ST"));
        // The withheld amount counts only when the row has no VALOR_ICMS_ST, so the two are never
        // added together.
        if (n("VALOR_ICMS_ST_RETIDO") > 0 && n("VALOR_ICMS_ST") == 0)
            stRetido = R(n("VALOR_ICMS_ST_RETIDO"));
    }
    // The edited item's differential, for every row of the chain; the row's
    // value counts whatever "DIF (+)" holds.
    if (difal)
        difal();
    // Read only after difal has run: when linha is the edited item, the callback may just have
    // rewritten this field, and an earlier read would cost the row with the old differential.
    const double dif = R(n("VALOR_DIFERENCIAL_ALIQUOTA"));
    // With merchandise 200, IPI of 20 not credited, ICMS credit 30.78, discount 10, expenses 4 and
    // nothing else, the row costs 183.22.
    return R(R(mercadoria) + R(n("VALOR_IPI")) - ipi - icms - pis - cofins - desc + desp + frete + st + stRetido + dif);
}

} // namespace

QString SqlNFComplementar() { return QString::fromUtf8(kSqlNFComplementar); }
QString SqlNFOrigem() { return QString::fromUtf8(kSqlNFOrigem); }
QString SqlNFItem() { return QString::fromUtf8(kSqlNFItem); }

// Must run once before the first ValorUnitario, which only fills parameters and reopens these
// queries.
void PreparaConsultas(const ConsultasCusto& q)
{
    q.complementar.setSql(SqlNFComplementar());
    q.origem.setSql(SqlNFOrigem());
    q.item.setSql(SqlNFItem());
}

// The walk's position is held in s, e, p and dev: invoice, company, partner and whether it is a
// return. It first moves forward without costing anything, then costs each invoice on the way
// back, and at last divides the sum by the quantity.
double ValorUnitario(const ConsultasCusto& q, db::Dataset& item, db::Dataset& nota, const std::function<void()>& difal)
{
    auto cab = [&nota](const char* c) { return campo(nota, c); };
    const double s0 = cab("SEQUENCIAL_NOTA_ENTRADA");
    double s = s0, e = cab("CODIGO_EMPRESA");
    double dev = 0;
    // An invoice without a key yet skips the category lookup and is treated as no return, so its
    // partner is the supplier.
    if (s0 != 0)
        dev = nulo0(BuscaValor(QStringLiteral("KORVA_MAT.CATEGORIA_NOTA_ENTRADA"), QStringLiteral("DEVOLUCAO"),
                               QStringLiteral("Sequencial_Categoria"), QString(),
                               nota.fieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA")).value()));
    double p = dev != 0 ? cab("CODIGO_CLIENTE") : cab("CODIGO_FORNECEDOR");

    // Moves the position to the first invoice the query finds, the one with the lowest key. All
    // four values change together because the next step filters by them. When nothing is found it
    // answers false and leaves the position as it was.
    auto passo = [&](db::Query& c) {
        c.close();
        c.paramByName(QStringLiteral("cli_for")).setAsFloat(p);
        c.paramByName(QStringLiteral("devolucao")).setAsFloat(dev);
        c.paramByName(QStringLiteral("sequencial_nota_entrada")).setAsFloat(s);
        c.paramByName(QStringLiteral("empresa")).setAsFloat(e);
        c.open();
        if (c.isEmpty())
            return false;
        c.first();
        s = c.fieldByName(QStringLiteral("sequencial_nota_entrada")).asFloat();
        e = c.fieldByName(QStringLiteral("codigo_empresa")).asFloat();
        p = c.fieldByName(QStringLiteral("cod_cli_for")).asFloat();
        dev = c.fieldByName(QStringLiteral("devolucao")).asFloat();
        return true;
    };

    // Forward to the last complement; a chain that comes back stops at the repeat.
    QSet<double> adiante{s0};
    // If 10 is complemented by 12 and 12 by 15, s goes 10, 12, 15 and stops there. If 15 led back
    // to 10, the repeat would be seen and the position put back on 15.
    for (;;) {
        // Kept before the step, since passo has already overwritten the position by the time a
        // repeat can be noticed.
        const double antes = s, antesE = e, antesP = p, antesDev = dev;
        if (!passo(q.complementar))
            break;
        if (adiante.contains(s)) {
            s = antes, e = antesE, p = antesP, dev = antesDev;
            break;
        }
        adiante.insert(s);
    }
    q.complementar.close();

    // Back to the first origin, each invoice counted once.
    double total = 0, quantidade = 0;
    bool algum = false;
    // A set of its own, because the way back passes again through invoices already in adiante.
    QSet<double> contadas;
    const QVariant material = item.fieldByName(QStringLiteral("CODIGO_MATERIAL")).value();
    for (;;) {
        // Ends a chain whose origins form a circle, before any invoice is costed twice.
        if (contadas.contains(s))
            break;
        contadas.insert(s);
        // Other invoices are read from the database, while the starting one uses the row in hand,
        // so values typed but not yet posted take part in the cost.
        if (s != s0) {
            q.item.close();
            q.item.paramByName(QStringLiteral("sequencial_nota_entrada")).setAsFloat(s);
            q.item.paramByName(QStringLiteral("codigo_material")).setValue(material);
            q.item.open();
            if (!q.item.isEmpty()) {
                // Only the material's first line in that invoice counts, the one with the lowest
                // SEQUENCIAL_ITEM_ENTRADA.
                q.item.first();
                total = R(total + custoItem(q.item, difal, quantidade));
                algum = true;
            }
            q.item.close();
        } else {
            // The row gets the header's current figures under the names custoItem reads, so this
            // must come before the cost. A target field the item's query does not have is skipped.
            for (auto [de, para] : {std::pair{"CODIGO_EMPRESA", "CODIGO_EMPRESA"}, std::pair{"TOTAL_PRODUTOS", "TOTAL_PRODUTOS_NOTA"},
                                    std::pair{"DESCONTOS", "DESCONTOS_NOTA"},
                                    std::pair{"DESPESAS_ACESSORIAS", "DESPESAS_ACESSORIAS_NOTA"},
                                    std::pair{"FRETE", "FRETE_NOTA"}})
                if (db::Field* alvo = item.findField(QLatin1String(para)))
                    alvo->setValue(nota.fieldByName(QLatin1String(de)).value());
            total = R(total + custoItem(item, difal, quantidade));
            algum = true;
        }
        if (!passo(q.origem))
            break;
    }
    q.origem.close();
    // With no row costed or no quantity the divisor becomes 1: the unit cost is then the whole
    // total, or zero when nothing was summed.
    if (!algum || quantidade == 0)
        quantidade = 1;
    db::Field& custo = item.fieldByName(QStringLiteral("VALOR_UNITARIO"));
    // Taken before the write below, as it is the answer to the caller.
    const double antes = nulo0(custo.value());
    // The quotient is not rounded here: 183.22 over 10 units is stored as 18.322.
    custo.setAsFloat(total / quantidade);
    return antes;
}

QString FormaDifal(db::Dataset& item, db::Dataset& nota, bool mantemForma)
{
    // A kept form is returned as the row holds it, without consulting the rules.
    if (mantemForma)
        return item.fieldByName(QStringLiteral("FORMA_CALCULO_DIFAL")).asString();
    auto f = [&item](const char* c) { return nulo0(item.fieldByName(QLatin1String(c)).value()); };
    auto h = [&nota](const char* c) { return campo(nota, c); };
    QString forma;
    // The form comes back through the last argument, forma, which starts empty.
    BuscaFormaCalculoDifal(item.fieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).asString(),
                           nota.fieldByName(QStringLiteral("UF_CLIENTE_FORNECEDOR")).asString(),
                           nota.fieldByName(QStringLiteral("UF_EMPRESA")).asString(), h("CODIGO_FORNECEDOR"),
                           f("CODIGO_MATERIAL"), h("SEQUENCIAL_CATEGORIA"), h("NATUREZA_ESTABELECIMENTO"),
                           h("ENQUADRAMENTO"), campo(item, "ID_CLASSIFICACAO_FISCAL"), f("CODIGO_NATUREZA_OPERACAO"),
                           nota.fieldByName(QStringLiteral("DATA_ENTRADA")).asDateTime(), forma);
    return forma;
}

void CalculaValorDiferencialAliquota(db::Dataset& item, db::Dataset& nota, bool mantemForma, bool liberaBase)
{
    auto f = [&item](const char* c) -> db::Field& { return item.fieldByName(QLatin1String(c)); };
    auto n = [&f](const char* c) { return nulo0(f(c).value()); };
    const QString forma = FormaDifal(item, nota, mantemForma);
    // The form is written before the test of the merchandise value, so a row worth nothing still
    // gets its form.
    if (!mantemForma)
        f("FORMA_CALCULO_DIFAL").setAsString(forma);
    // At zero or below, the value and the base stay as the row had them; they are not cleared.
    if (n("VALOR_MERCADORIA") <= 0)
        return;
    // Both are filled by the call below and then written to the row together, so that value and
    // base agree.
    double valor = 0, base = 0;
    CalculaBaseValorDifal(forma, valor, base, n("BASE_CALCULO_ICMS"), n("DIFERENCIAL_ALIQUOTA"),
                          n("ALIQUOTA_ESTADO_ORIGEM"), n("ALIQUOTA_ICMS_INTERNO"), liberaBase ? 1 : 0,
                          n("BASE_DIFERENCIAL_ALIQUOTA"));
    f("VALOR_DIFERENCIAL_ALIQUOTA").setAsFloat(valor);
    f("BASE_DIFERENCIAL_ALIQUOTA").setAsFloat(base);
}

void AtualizaCustoUnitarioNota(db::Session& sessao, double sequencialNota)
{
    // The header as the list reads it, the invoice alone.
    db::Query nota(nullptr, &sessao);
    nota.setSql(nota_entrada::SqlNotaEntrada());
    // The list's filters are all given a value: the date filter is lifted, each situation is set
    // to "S" and the dates are null, which leaves the invoice's key as the selecting one.
    nota.paramByName(QStringLiteral("ELIMINAR_FILTRO_DATA")).setAsFloat(1);
    for (const char* sim : {"ABERTA", "DIVERGENTE", "FECHADA", "ADVERTENCIA", "CANCELADA", "DENEGADA", "AG_ANALISE",
                            "ANALISADO"})
        nota.paramByName(QLatin1String(sim)).setAsString(QStringLiteral("S"));
    nota.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(0);
    nota.paramByName(QStringLiteral("CHAVE")).setAsFloat(0);
    nota.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(sequencialNota);
    for (const char* data : {"DATA_INICIAL", "DATA_FINAL"})
        nota.paramByName(QLatin1String(data)).clear();
    nota.open();
    // Stops before any item is touched, since without the header there are no totals to share out.
    if (nota.isEmpty())
        throw Exception(QStringLiteral("A nota de entrada %1 não foi encontrada para atualizar o custo dos itens.")
                            .arg(sequencialNota, 0, 'f', 0));

    // The items as the detail reads them; the post writes only what the cost
    // changed, and only over the row as read.
    db::Query itens(nullptr, &sessao);
    itens.setSql(itens_entrada::SqlItemEntrada());
    // Just these four columns reach the table. The header figures that ValorUnitario copies into
    // the row are not named here and stay in memory; a further field changed by the cost would
    // have to be added to be saved.
    itens.updateSql().modifySQL = QStringList{QStringLiteral(
        "UPDATE /*PRG #1757*/ KORVA_MAT.ITEM_ENTRADA SET VALOR_UNITARIO = :VALOR_UNITARIO,"
        " FORMA_CALCULO_DIFAL = :FORMA_CALCULO_DIFAL, VALOR_DIFERENCIAL_ALIQUOTA = :VALOR_DIFERENCIAL_ALIQUOTA,"
        " BASE_DIFERENCIAL_ALIQUOTA = :BASE_DIFERENCIAL_ALIQUOTA"
        " WHERE SEQUENCIAL_ITEM_ENTRADA = :OLD_SEQUENCIAL_ITEM_ENTRADA")};
    itens.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(sequencialNota);
    itens.open();
    // On the caller's session, so the walks see what its open transaction has already written. One
    // set of queries serves all the items.
    db::Query complementar(nullptr, &sessao), origem(nullptr, &sessao), item(nullptr, &sessao);
    const ConsultasCusto q{complementar, origem, item};
    PreparaConsultas(q);
    // The row must be in edit before ValorUnitario, which writes its fields. An invoice without
    // items writes nothing, and no commit is made here.
    for (itens.first(); !itens.eof(); itens.next()) {
        itens.edit();
        // The callback works on the row of itens even while another invoice of the chain is being
        // costed, and the form is sought by the rules each time.
        ValorUnitario(q, itens, nota, [&] {
            CalculaValorDiferencialAliquota(itens, nota, false, campo(itens, "LIBERA_BASE_DIF_ALIQUOTA") == 1);
        });
        itens.post();
    }
}

} // namespace korva::item_entrada_custo
