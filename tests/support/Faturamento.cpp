/*
 * Inserts the rows a billing test needs, one table row per insereLinha() call. The builders merge
 * their default columns with those of the test, which win, and most return the new key for the
 * caller to pass to the next builder. Parents therefore come first: a company and a romaneio, then
 * the order, then its items and invoices. notaSaida() goes further and reads the order back from
 * the database, so the order must already be inserted.
 */
#include "support/Faturamento.h"
#include "support/TestDatabase.h"

#include "db/Params.h"

#include <QStringList>

namespace korva::test {

void insereLinha(db::Session& s, const QString& tabela, const Campos& campos)
{
    // Placeholders are numbered by position, not named after the columns: columns a and b give
    // "(a,b) VALUES (:p0,:p1)". The list must not be empty, as the statement would then have no
    // columns.
    QStringList colunas, marcas;
    db::Params p;
    for (const auto& [coluna, valor] : campos) {
        const QString nome = QStringLiteral("p%1").arg(colunas.size());
        colunas << coluna;
        marcas << QLatin1Char(':') + nome;
        p.add(nome).setValue(valor);
    }
    asData(s, [&] {
        s.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(tabela, colunas.join(QLatin1Char(',')),
                                                                       marcas.join(QLatin1Char(','))),
               p);
    });
}

Campos operator+(Campos base, const Campos& extra)
{
    // Names are compared without case, as SQL treats unquoted ones; a column listed twice would
    // make the INSERT fail. {situacao: A, data: x} plus {SITUACAO: F, peso: 2} gives situacao F,
    // data x, peso 2. If extra repeats a column, its last value stays.
    for (const auto& c : extra) {
        bool trocou = false;
        for (auto& b : base)
            if (b.first.compare(c.first, Qt::CaseInsensitive) == 0) {
                b.second = c.second;
                trocou = true;
            }
        if (!trocou)
            base.push_back(c);
    }
    return base;
}

namespace {

// Lets the builders write their defaults as a braced list, which cannot stand as an operand of +.
Campos com(const Campos& base, const Campos& extra) { return base + extra; }

} // namespace

double DadosFaturamento::novoId()
{
    // Static, so all builders of the process share the sequence, whichever session they use. The
    // first key is 100001.
    static double proximo = 100000;
    return ++proximo;
}

void DadosFaturamento::empresa(double codigo, const QString& ramo, const Campos& parametros, const Campos& campos)
{
    insereLinha(m_s, QStringLiteral("korva_fis.empresa"),
                com({{"codigo_empresa", codigo},
                     {"razao_social", QStringLiteral("Empresa %1").arg(codigo)},
                     {"ramo_atividade", ramo}},
                    campos));
    insereLinha(m_s, QStringLiteral("korva_ven.parametros"), com({{"codigo_empresa", codigo}}, parametros));
    insereLinha(m_s, QStringLiteral("korva_nfe.parametros"), {{"codigo_empresa", codigo}});
}

double DadosFaturamento::cliente(const Campos& campos)
{
    const double id = novoId();
    insereLinha(m_s, QStringLiteral("korva_fin.cliente"),
                com({{"codigo_cliente", id}, {"razao_social", QStringLiteral("Cliente %1").arg(id)}}, campos));
    return id;
}

double DadosFaturamento::especieCobranca(const QString& tipo)
{
    const double id = novoId();
    insereLinha(m_s, QStringLiteral("korva_fin.especie_cobranca"), {{"id_especie_cobranca", id}, {"tipo", tipo}});
    return id;
}

double DadosFaturamento::categoria(const Campos& campos)
{
    const double id = novoId();
    insereLinha(m_s, QStringLiteral("korva_ven.categoria_pedido"), com({{"sequencial_categoria_pedido", id}}, campos));
    return id;
}

double DadosFaturamento::transportadora(const Campos& campos)
{
    const double id = novoId();
    insereLinha(m_s, QStringLiteral("korva_ven.transportadora"),
                com({{"sequencial_transportadora", id}, {"razao_social", QStringLiteral("Transportes %1").arg(id)}},
                    campos));
    return id;
}

double DadosFaturamento::romaneio(double empresa, const QDateTime& data, const Campos& campos)
{
    const double id = novoId();
    insereLinha(m_s, QStringLiteral("korva_ven.romaneio"),
                com({{"sequencial_romaneio", id}, {"codigo_empresa", empresa}, {"data", data}}, campos));
    return id;
}

// A null romaneio leaves the order outside any. The order number equals the key unless campos
// gives another.
double DadosFaturamento::pedido(double empresa, const QVariant& romaneio, const Campos& campos)
{
    const double id = novoId();
    insereLinha(m_s, QStringLiteral("korva_ven.pedido"),
                com({{"sequencial_pedido", id},
                     {"codigo_empresa", empresa},
                     {"numero_pedido", id},
                     {"sequencial_romaneio", romaneio}},
                    campos));
    return id;
}

double DadosFaturamento::item(double pedido, const Campos& campos)
{
    const double id = novoId();
    insereLinha(m_s, QStringLiteral("korva_ven.item_pedido"),
                com({{"sequencial_item_pedido", id}, {"sequencial_pedido", pedido}}, campos));
    return id;
}

double DadosFaturamento::pedidoContado(double empresa, const QVariant& romaneio, const Campos& campos)
{
    // Zero means not created yet; novoId() never returns it. Later orders of this builder reuse
    // the row, though an id_especie_cobranca in campos still wins.
    if (m_especie == 0)
        m_especie = especieCobranca();
    const double p = pedido(empresa, romaneio, com({{"id_especie_cobranca", m_especie}}, campos));
    item(p, {{"quantidade_faturar", 1}});
    return p;
}

double DadosFaturamento::notaSaida(double pedido, const QString& situacaoNf, int forma, const Campos& campos)
{
    const double nf = novoId();
    insereLinha(m_s, QStringLiteral("korva_nfe.nota_fiscal"),
                {{"id_nota_fiscal", nf}, {"situacao", situacaoNf}, {"forma_emissao", forma}});
    const db::Params p = [&] {
        db::Params q;
        q.add(QStringLiteral("p")).setAsFloat(pedido);
        return q;
    }();
    // The invoice takes company and romaneio from the stored order, so values changed through the
    // order's campos are followed too. Row 0 is read without a check: the order has to exist.
    const auto r = m_s.exec(QStringLiteral("SELECT codigo_empresa, sequencial_romaneio FROM korva_ven.pedido "
                                           "WHERE sequencial_pedido = :p"),
                            p);
    const double id = novoId();
    // The run gives both number columns one number: an invoice given its
    // number carries it in both.
    QVariant numero = id;
    // With nota_saida 500 in campos, numero_nota becomes 500 as well; without it, numero_nota is
    // the invoice's own key. The name is matched exactly, in lower case. A numero_nota in campos
    // overrides both.
    for (const auto& [coluna, valor] : campos)
        if (coluna == QLatin1String("nota_saida"))
            numero = valor;
    // A null romaneio is passed on as null, since converting its text to a number would give 0, a
    // link to no row.
    insereLinha(m_s, QStringLiteral("korva_mat.nota_saida"),
                com({{"sequencial_nota_saida", id},
                     {"id_nota_fiscal", nf},
                     {"sequencial_pedido", pedido},
                     {"codigo_empresa", r.text(0, 0).toDouble()},
                     {"sequencial_romaneio", r.isNull(0, 1) ? QVariant() : QVariant(r.text(0, 1).toDouble())},
                     {"origem", QStringLiteral("A")},
                     {"numero_nota", numero}},
                    campos));
    return id;
}

// The day is stored as a timestamp at midnight.
void DadosFaturamento::controleData(double empresa, const QDate& data, const QString& situacao)
{
    insereLinha(m_s, QStringLiteral("korva_fis.controle_data_faturamento"),
                {{"id_controle_data_faturamento", novoId()},
                 {"codigo_empresa", empresa},
                 {"data_faturamento", QDateTime(data, QTime(0, 0))},
                 {"situacao", situacao}});
}

} // namespace korva::test
