/*
 * Builds a complete billing scenario in the database and then runs the invoicing function on it.
 * Rows go in through insere(), with keys from novaChave() that the methods return so that later
 * calls can link to them. The order of calls follows those links: company, category and payment
 * condition, romaneio, order, item, lot. fatura() comes last, because it works on what the
 * database holds at that moment.
 */
#include "support/FaturamentoRun.h"

#include "support/Faturamento.h"
#include "support/TestDatabase.h"

#include "db/Params.h"

#include <QDateTime>
#include <QStringList>

namespace korva::test {

namespace {

// The later columns win, as in the screen's builders.
CenarioFaturamento::Colunas mais(CenarioFaturamento::Colunas base, const CenarioFaturamento::Colunas& extra)
{
    // Uses the merge operator declared in Faturamento.h: a column named on both sides appears
    // once, with the value of extra, whatever its case. The operator takes its left side by value,
    // so the move saves a copy.
    return std::move(base) + extra;
}

} // namespace

void CenarioFaturamento::insere(const QString& tabela, const Colunas& colunas)
{
    insereLinha(m_s, tabela, colunas);
}

void CenarioFaturamento::empresa(double codigo, const QString& ramo, const Colunas& parametros)
{
    // Each company gets a country row of its own, inserted first because the company row refers to
    // its key.
    const double pais = novaChave();
    insere(QStringLiteral("korva_fis.pais"), {{QStringLiteral("id_pais"), pais},
                                              {QStringLiteral("codigo_pais"), QStringLiteral("1058")},
                                              {QStringLiteral("nome"), QStringLiteral("Brasil")}});
    insere(QStringLiteral("korva_fis.empresa"), {{QStringLiteral("codigo_empresa"), codigo},
                                                 {QStringLiteral("razao_social"), QStringLiteral("Empresa %1").arg(codigo)},
                                                 {QStringLiteral("ramo_atividade"), ramo},
                                                 {QStringLiteral("id_pais"), pais}});
    // The invoiced-documents list shows the invoices only to a user with an employee row.
    test::asData(m_s, [&] {
        // The row belongs to the database user of the session, not to the company, so a second
        // empresa() meets it again. ON CONFLICT then keeps the existing row as it is, including
        // its alterar_nota_saida.
        m_s.exec(QStringLiteral("INSERT INTO korva_rh.funcionario (username, alterar_nota_saida)"
                                " VALUES (upper(session_user), 1) ON CONFLICT (username) DO NOTHING"));
    });
    insere(QStringLiteral("korva_ven.parametros"), mais({{QStringLiteral("codigo_empresa"), codigo}}, parametros));
    insere(QStringLiteral("korva_nfe.parametros"), {{QStringLiteral("codigo_empresa"), codigo}});
}

double CenarioFaturamento::categoria(const QString& especie, const QString& serie)
{
    const double id = novaChave();
    insere(QStringLiteral("korva_ven.categoria_pedido"), {{QStringLiteral("sequencial_categoria_pedido"), id},
                                                          {QStringLiteral("especie"), especie},
                                                          {QStringLiteral("serie"), serie}});
    return id;
}

// dias holds the days of each instalment, in order: {30, 60} gives instalment 1 at 30 days and
// instalment 2 at 60. An empty list leaves a condition without instalments. The condition's key
// also serves as its code.
double CenarioFaturamento::condicao(const std::vector<int>& dias)
{
    const double id = novaChave();
    insere(QStringLiteral("korva_ven.condicao_pagamento"), {{QStringLiteral("sequencial_condicao_pagamento"), id},
                                                            {QStringLiteral("codigo_condicao_pagamento"), id}});
    int parcela = 0;
    for (int d : dias)
        insere(QStringLiteral("korva_ven.parcela_condicao"), {{QStringLiteral("id_parcela_condicao"), novaChave()},
                                                              {QStringLiteral("sequencial_condicao_pagamento"), id},
                                                              {QStringLiteral("numero_parcela"), ++parcela},
                                                              {QStringLiteral("quantidade_dias"), d}});
    return id;
}

double CenarioFaturamento::cliente()
{
    const double id = novaChave();
    insere(QStringLiteral("korva_fin.cliente"), {{QStringLiteral("codigo_cliente"), id},
                                                 {QStringLiteral("razao_social"), QStringLiteral("Cliente %1").arg(id)}});
    return id;
}

// mestre is the key of the master romaneio, or a null value for none. The situation and the date
// are defaults that colunas may replace; the date is fixed, so the rows do not depend on the day
// the test runs.
double CenarioFaturamento::romaneio(double empresa, const QVariant& mestre, const Colunas& colunas)
{
    const double id = novaChave();
    insere(QStringLiteral("korva_ven.romaneio"),
           mais({{QStringLiteral("sequencial_romaneio"), id},
                 {QStringLiteral("sequencial_romaneio_mestre"), mestre},
                 {QStringLiteral("codigo_empresa"), empresa},
                 {QStringLiteral("situacao"), QStringLiteral("A")},
                 {QStringLiteral("data"), QDateTime(QDate(2026, 12, 16), QTime(8, 0))}},
                colunas));
    return id;
}

double CenarioFaturamento::pedido(double empresa, double romaneio, double categoria, const QVariant& condicao,
                                  const Colunas& colunas)
{
    // Zero means that the collection species is not there yet. It is inserted with the first
    // order, before the order row that refers to it, and shared by the later orders of the
    // scenario.
    if (m_especieCobranca == 0) {
        m_especieCobranca = novaChave();
        insere(QStringLiteral("korva_fin.especie_cobranca"), {{QStringLiteral("id_especie_cobranca"), m_especieCobranca},
                                                              {QStringLiteral("tipo"), QStringLiteral("CO")}});
    }
    const double id = novaChave();
    // The order number is deliberately not the key: key 120 gives number 50120, so a key used in
    // place of the number does not find the same order. Every call also inserts a new customer,
    // even if colunas names another codigo_cliente; that one then wins and the new customer stays
    // without this order.
    insere(QStringLiteral("korva_ven.pedido"), mais({{QStringLiteral("sequencial_pedido"), id},
                                                      {QStringLiteral("codigo_empresa"), empresa},
                                                      {QStringLiteral("numero_pedido"), id + 50000},
                                                      {QStringLiteral("sequencial_romaneio"), romaneio},
                                                      {QStringLiteral("situacao"), QStringLiteral("A")},
                                                      {QStringLiteral("sequencial_categoria_pedido"), categoria},
                                                      {QStringLiteral("sequencial_condicao_pagamento"), condicao},
                                                      {QStringLiteral("id_especie_cobranca"), m_especieCobranca},
                                                      {QStringLiteral("codigo_cliente"), cliente()}},
                                                     colunas));
    return id;
}

// One quantity fills both quantidade and quantidade_faturar, so the whole item is still to be
// invoiced. Likewise peso is both net and gross weight. The item's key doubles as the product key,
// which gives each item a different product; no product row is inserted here.
double CenarioFaturamento::item(double pedido, double quantidadeFaturar, double valorUnitario, double peso)
{
    const double id = novaChave();
    insere(QStringLiteral("korva_ven.item_pedido"), {{QStringLiteral("sequencial_item_pedido"), id},
                                                     {QStringLiteral("sequencial_pedido"), pedido},
                                                     {QStringLiteral("sequencial_produto"), id},
                                                     {QStringLiteral("quantidade"), quantidadeFaturar},
                                                     {QStringLiteral("quantidade_faturar"), quantidadeFaturar},
                                                     {QStringLiteral("quantidade_peso"), peso},
                                                     {QStringLiteral("quantidade_peso_bruto"), peso},
                                                     {QStringLiteral("valor_unitario"), valorUnitario}});
    return id;
}

// item is the key that item() returned. Nothing here compares the lots with the item: for an item
// of 5 split into lots of 3 and 2, the caller must see to the sum.
double CenarioFaturamento::lote(double item, const QString& numero, double quantidade, double peso)
{
    const double id = novaChave();
    insere(QStringLiteral("korva_ven.item_pedido_lote"), {{QStringLiteral("id_item_pedido_lote"), id},
                                                          {QStringLiteral("sequencial_item_pedido"), item},
                                                          {QStringLiteral("numero_lote"), numero},
                                                          {QStringLiteral("quantidade"), quantidade},
                                                          {QStringLiteral("peso"), peso}});
    return id;
}

// Everything to be invoiced must be inserted before this call. It runs directly on the session,
// not inside asData() as the inserts do, and data is bound as a date without a time. The result of
// the SELECT is not read, so a test looks at the tables to see what the run did.
void CenarioFaturamento::fatura(double romaneio, const QDate& data)
{
    db::Params p;
    p.add(QStringLiteral("r")).setValue(romaneio);
    p.add(QStringLiteral("d")).setAsDate(data);
    m_s.exec(QStringLiteral("SELECT korva_ven.pkg_nota_saida__faturamento(:r, :d)"), p);
}

} // namespace korva::test
