/*
 * Builds the SQL texts that list duplicates, each row joining an outgoing invoice to its customer
 * and, in all but one text, to a receivable title, plus a count over orders. Nothing is run here:
 * the functions return text, and the caller binds its parameter or appends its selection. The
 * title-based texts splice in the same two fragments, one choosing the due date and one tying a
 * title to an invoice, so a change to either reaches them all. The fragments name the aliases e,
 * tit, r and nf, which a text using them must therefore declare.
 */
#include "core/DuplicataSql.h"

namespace korva::duplicata_sql {

// A COUNT without GROUP BY gives exactly one row, so a load list with no matching order answers
// QUANTIDADE 0 rather than an empty result: test the value, not the presence of a row. An order
// without a representative fails the join and is not counted.
QString verificaMarchant()
{
    // This text is complete as it stands; SEQUENCIAL_ROMANEIO has to be bound before it runs.
    return QStringLiteral("SELECT /*PRG#4492*/ COUNT(1) QUANTIDADE\n"
                          "  FROM KORVA_VEN.PEDIDO P, KORVA_FIN.REPRESENTANTE R\n"
                          " WHERE P.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE\n"
                          "   AND R.ID_TIPO_COMISSAO = 3\n"
                          "   AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
}

// ---- duplicates ----
// The duplicate texts end inside their WHERE clause: the duplicate layouts
// append the selection. The due date printed is the first one when the
// collection kind says so.
const char* const kVencimentoTitulo =
    "       DECODE(e.impressao_vencimento_fat, 'O', tit.data_vencimento_original, tit.data_vencimento)"
    " data_vencimento,\n";

// The title's link names this invoice (or none) and the invoice's order.
const char* const kTituloDaNota =
    "   AND NVL(r.sequencial_nota_saida, nf.sequencial_nota_saida) = nf.sequencial_nota_saida\n"
    "   AND NVL(r.sequencial_pedido, 0) = NVL(nf.sequencial_pedido, 0)\n";

// Customer and city are reached from the invoice, not from the title. These are inner joins, so a
// title without a collection kind, or a customer without a matching city row, yields no duplicate.
// For a title first due on day 10 and moved to day 25, a kind marked 'O' prints day 10 and another
// mark, or none, prints day 25.
QString impressaoDuplicata()
{
    // The due-date fragment ends in a comma and a line break, so it must stand between two
    // columns. In the link fragment a null invoice matches whatever invoice is compared: a link
    // with no invoice and order 50 reaches each invoice of order 50, while one with invoice 700
    // and order 50 reaches only invoice 700, and only if that invoice also has order 50. A link
    // without an order pairs with an invoice without one, both counting as 0.
    return QStringLiteral("select /*PRG#4492*/ tit.sequencial_titulo_receber,\n"
                          "       tit.data_emissao,\n"
                          "       tit.numero_titulo,\n") +
           QString::fromLatin1(kVencimentoTitulo) +
           QStringLiteral("       tit.desconto,\n"
                          "       tit.valor,\n"
                          "       tit.data_desconto,\n"
                          "       nf.sequencial_nota_saida,\n"
                          "       nf.nota_saida,\n"
                          "       cli.razao_social,\n"
                          "       concat(cli.endereco, ' ', cli.numero) endereco,\n"
                          "       cli.cep,\n"
                          "       cli.cgc,\n"
                          "       cli.inscricao_estadual,\n"
                          "       cid.descricao,\n"
                          "       cid.uf\n"
                          "  from korva_fin.relacionamento_titulo_receber r,\n"
                          "       korva_fin.titulo_receber tit,\n"
                          "       korva_mat.nota_saida nf,\n"
                          "       korva_fin.especie_cobranca e,\n"
                          "       korva_fin.cliente cli,\n"
                          "       korva_fin.cidade cid\n"
                          " where tit.sequencial_titulo_receber = r.sequencial_titulo_receber\n") +
           QString::fromLatin1(kTituloDaNota) +
           QStringLiteral("   and e.id_especie_cobranca = tit.id_especie_cobranca\n"
                          "   and e.tipo = 'CA'\n"
                          "   and cli.codigo_cliente = nf.codigo_cliente\n"
                          "   and cid.codigo_cidade = cli.codigo_cidade\n");
}

// The customer's own city and state; "cliente" names whose customer prints,
// "numero" and "valor" the title number and value printed.
static QString duplicataPorCliente(const char* cliente, const char* numero, const char* valor)
{
    // The five texts go through one arg call, which fills the markers in a single pass, so a
    // marker's number and its argument's position must agree. JOIN binds tighter than the comma in
    // FROM, so each ON may name only the tables of its own item: e stays beside tit, and cid
    // beside cli. The left joins keep titles without a collection kind and customers without a
    // city row; with no kind the DECODE falls through to data_vencimento, and with no city row uf
    // is null.
    return QStringLiteral("select /*PRG#4492*/ tit.sequencial_titulo_receber,\n"
                          "       tit.data_emissao,\n"
                          "       %2 numero_titulo,\n"
                          "%4"
                          "       tit.desconto,\n"
                          "       %3 valor,\n"
                          "       tit.data_desconto,\n"
                          "       nf.sequencial_nota_saida,\n"
                          "       nf.nota_saida,\n"
                          "       cli.razao_social,\n"
                          "       concat(cli.endereco, ' ', cli.numero) endereco,\n"
                          "       cli.cep,\n"
                          "       cli.cgc,\n"
                          "       cli.inscricao_estadual,\n"
                          "       cli.cidade descricao,\n"
                          "       cid.uf\n"
                          "  from korva_fin.relacionamento_titulo_receber r,\n"
                          "       korva_fin.titulo_receber tit\n"
                          "       left join korva_fin.especie_cobranca e on e.id_especie_cobranca = tit.id_especie_cobranca,\n"
                          "       korva_mat.nota_saida nf,\n"
                          "       korva_fin.cliente cli\n"
                          "       left join korva_fin.cidade cid on cid.codigo_cidade = cli.codigo_cidade\n"
                          " where tit.sequencial_titulo_receber = r.sequencial_titulo_receber\n"
                          "%5"
                          "   and cli.codigo_cliente = %1\n")
        .arg(QString::fromLatin1(cliente), QString::fromLatin1(numero), QString::fromLatin1(valor),
             QString::fromLatin1(kVencimentoTitulo), QString::fromLatin1(kTituloDaNota));
}

// Differs from impressaoDuplicata where the title's customer is not the invoice's: the name and
// address printed are then those of the title's customer.
QString impressaoDuplicataMetodoC()
{
    // The arguments are column expressions spliced into the SQL, not bound values, so they may use
    // only aliases the shared text declares.
    return duplicataPorCliente("tit.codigo_cliente", "tit.numero_titulo", "tit.valor");
}

// Rows still come from the linked titles, so the issue date, due date and discount remain the
// title's. Only the number, the value and the choice of customer come from the invoice: a title of
// 450.00 on invoice 1234 totalling 900.00 prints as 1234-1 with 900.00.
QString duplicataMarchant()
{
    // concat joins the invoice number and the suffix as text, so numero_titulo is a text column
    // here.
    return duplicataPorCliente("nf.codigo_cliente", "concat(nf.nota_saida, '-1')", "nf.valor_total");
}

// One duplicate per installment of the order's payment condition, for
// invoices whose order has no title of theirs. Such a duplicate has no title
// to mark; it carries the columns every duplicate layout reads, the invoice's
// value as the duplicate's and the customer's billing address.
QString duplicataSemTitulo()
{
    // Each installment row adds its days to the issue date: installments of 30 and 60 days give
    // two rows, due 30 and 60 days after issue, and a condition without installments gives none.
    // The nulls are cast so that those columns keep a numeric or timestamp type. The NOT EXISTS
    // repeats the link rule of the title texts, but compares the order without NVL, since the join
    // to pedido has already left out invoices with no order. Alias r exists only inside that
    // subquery and tit not at all, so an appended filter can use neither.
    return QStringLiteral("select /*PRG#4492*/ CAST(NULL AS NUMERIC) sequencial_titulo_receber,\n"
                          "       nf.data_emissao,\n"
                          "       nf.nota_saida numero_titulo,\n"
                          "       nf.data_emissao + pc.quantidade_dias data_vencimento,\n"
                          "       nf.desconto, nf.valor_total valor, CAST(NULL AS TIMESTAMP(0)) data_desconto,\n"
                          "       nf.valor_total valor_duplicata, nf.valor_total valor_nota_saida,\n"
                          "       CAST(NULL AS NUMERIC) mora_diaria,\n"
                          "       nf.sequencial_nota_saida,\n"
                          "       nf.nota_saida,\n"
                          "       cli.razao_social,\n"
                          "       cli.tipo_pessoa,\n"
                          "       concat(cli.endereco, ' ', cli.numero) endereco,\n"
                          "       CASE WHEN cli.endereco_cobranca IS NULL THEN concat(cli.endereco, ' ', cli.numero)\n"
                          "            ELSE concat(cli.endereco_cobranca, ' ', cli.numero_cobranca) END endereco_cobranca,\n"
                          "       NVL(cli.cidade_cobranca, '') praca_pagamento,\n"
                          "       NVL(cli.uf_cobranca, '') uf_cobranca,\n"
                          "       NVL(cli.cep_cobranca, '') cep_cobranca,\n"
                          "       cli.cep,\n"
                          "       cli.cgc,\n"
                          "       cli.inscricao_estadual,\n"
                          "       cli.cidade descricao,\n"
                          "       cli.bairro,\n"
                          "       cli.uf\n"
                          "  from korva_mat.nota_saida nf,\n"
                          "       korva_fin.cliente cli,\n"
                          "       korva_ven.pedido p,\n"
                          "       korva_ven.condicao_pagamento c,\n"
                          "       korva_ven.parcela_condicao pc\n"
                          " where cli.codigo_cliente = nf.codigo_cliente\n"
                          "   and p.sequencial_pedido = nf.sequencial_pedido\n"
                          "   and c.sequencial_condicao_pagamento = p.sequencial_condicao_pagamento\n"
                          "   and pc.sequencial_condicao_pagamento = c.sequencial_condicao_pagamento\n"
                          "   and not exists (select 1 from korva_fin.relacionamento_titulo_receber r\n"
                          "                    where NVL(r.sequencial_nota_saida, nf.sequencial_nota_saida) = nf.sequencial_nota_saida\n"
                          "                      and r.sequencial_pedido = nf.sequencial_pedido)\n");
}

// Takes its invoices from KORVA.CLAUSULA_IN, so their keys must be there under CHAVE 1 before it
// runs; with none there it returns no rows. The title's value and the invoice's total come under
// separate names: a 450.00 title of a 900.00 invoice gives valor_duplicata 450.00 and
// valor_nota_saida 900.00.
QString impressaoDuplicataPaquimbeira()
{
    // With no billing street, endereco_cobranca takes the customer's main street and number. That
    // fallback covers the street line alone; the billing city, state and postal code are read from
    // their own columns.
    return QStringLiteral("select /*PRG#4492*/ tit.sequencial_titulo_receber,\n"
                          "       tit.data_emissao,\n"
                          "       tit.numero_titulo,\n") +
           QString::fromLatin1(kVencimentoTitulo) +
           QStringLiteral("       tit.desconto,\n"
                          "       tit.valor valor_duplicata,\n"
                          "       tit.data_desconto,\n"
                          "       tit.mora_diaria,\n"
                          "       nf.sequencial_nota_saida,\n"
                          "       nf.nota_saida,\n"
                          "       nf.valor_total valor_nota_saida,\n"
                          "       cli.razao_social,\n"
                          "       cli.tipo_pessoa,\n"
                          "       concat(cli.endereco, ' ', cli.numero) endereco,\n"
                          "       CASE WHEN cli.endereco_cobranca IS NULL THEN concat(cli.endereco, ' ', cli.numero)\n"
                          "            ELSE concat(cli.endereco_cobranca, ' ', cli.numero_cobranca) END endereco_cobranca,\n"
                          "       NVL(cli.cidade_cobranca, '') praca_pagamento,\n"
                          "       NVL(cli.uf_cobranca, '') uf_cobranca,\n"
                          "       NVL(cli.cep_cobranca, '') cep_cobranca,\n"
                          "       cli.cep,\n"
                          "       cli.cgc,\n"
                          "       cli.inscricao_estadual,\n"
                          "       cid.descricao,\n"
                          "       cid.uf\n"
                          "  from korva_fin.relacionamento_titulo_receber r,\n"
                          "       korva_fin.titulo_receber tit,\n"
                          "       korva_mat.nota_saida nf,\n"
                          "       korva_fin.especie_cobranca e,\n"
                          "       korva_fin.cliente cli,\n"
                          "       korva_fin.cidade cid\n"
                          " where tit.sequencial_titulo_receber = r.sequencial_titulo_receber\n") +
           QString::fromLatin1(kTituloDaNota) +
           // Titles of every collection kind.
           QStringLiteral("   and e.id_especie_cobranca = tit.id_especie_cobranca\n"
                          "   and cli.codigo_cliente = nf.codigo_cliente\n"
                          "   and cid.codigo_cidade = cli.codigo_cidade\n"
                          "   AND NF.sequencial_nota_saida in ( SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 1)\n");
}

} // namespace korva::duplicata_sql
