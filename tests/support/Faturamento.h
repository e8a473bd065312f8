#pragma once

#include "db/Session.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

namespace korva::test {

// Columns and values of one row, for the builders below.
using Campos = std::vector<std::pair<QString, QVariant>>;

// The columns of a and b; b's value wins for a column both name.
Campos operator+(Campos a, const Campos& b);

// Inserts one row; column names are the test's own, values are bound.
void insereLinha(db::Session& s, const QString& tabela, const Campos& campos);

// Builders of billing data on the test's session. Each fills the keys, the
// links it is given and the columns the test names; nothing else. Keys come
// from one counter, so rows of one test never collide.
class DadosFaturamento {
public:
    explicit DadosFaturamento(db::Session& s) : m_s(s) {}

    double novoId();

    // A company with its sales and NF-e parameter rows (parametros: columns
    // of KORVA_VEN.PARAMETROS).
    void empresa(double codigo, const QString& ramo, const Campos& parametros = {}, const Campos& campos = {});
    double cliente(const Campos& campos = {});
    double especieCobranca(const QString& tipo = QStringLiteral("CO"));
    double categoria(const Campos& campos = {});
    double transportadora(const Campos& campos = {});
    double romaneio(double empresa, const QDateTime& data, const Campos& campos = {});
    double pedido(double empresa, const QVariant& romaneio, const Campos& campos = {});
    double item(double pedido, const Campos& campos = {});
    // An order the invoicing screen counts: a collection species (one per
    // builder, type 'CO') and one item with a quantity to invoice.
    double pedidoContado(double empresa, const QVariant& romaneio, const Campos& campos = {});
    // An outbound invoice of the order (ORIGEM 'A', the order's company),
    // with its electronic invoice in state situacaoNf and form forma.
    double notaSaida(double pedido, const QString& situacaoNf, int forma = 1, const Campos& campos = {});
    void controleData(double empresa, const QDate& data, const QString& situacao);

private:
    db::Session& m_s;
    double m_especie = 0;
};

} // namespace korva::test
