#pragma once

#include "db/Session.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

namespace korva::test {

// Builders of what an invoicing run reads: a company, categories, payment
// conditions, load lists, approved orders with items to invoice and their lots.
// Each fills keys, links and the columns given; keys come from one counter per
// scenario, started high so that rows of two scenarios of one database differ.
class CenarioFaturamento {
public:
    using Colunas = std::vector<std::pair<QString, QVariant>>;

    explicit CenarioFaturamento(db::Session& s, double primeiraChave = 1000) : m_s(s), m_chave(primeiraChave) {}

    double novaChave() { return ++m_chave; }
    // Inserts one row; column names are the test's own, values are bound.
    void insere(const QString& tabela, const Colunas& colunas);

    // A company with its sales, NF-e and financial parameter rows.
    void empresa(double codigo, const QString& ramo = QStringLiteral("FRIG"), const Colunas& parametros = {});
    double categoria(const QString& especie = QStringLiteral("NFE"), const QString& serie = QStringLiteral("1"));
    // A payment condition with one instalment per entry (days after the invoice's date).
    double condicao(const std::vector<int>& dias);
    double cliente();
    double romaneio(double empresa, const QVariant& mestre = {}, const Colunas& colunas = {});
    double pedido(double empresa, double romaneio, double categoria, const QVariant& condicao,
                  const Colunas& colunas = {});
    double item(double pedido, double quantidadeFaturar, double valorUnitario, double peso = 0);
    double lote(double item, const QString& numero, double quantidade, double peso);

    // The invoicing routine on the load list at the date, as the run calls it.
    void fatura(double romaneio, const QDate& data);

private:
    db::Session& m_s;
    double m_chave;
    double m_especieCobranca = 0;
};

} // namespace korva::test
