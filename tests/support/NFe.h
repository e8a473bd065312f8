#pragma once

#include "support/Faturamento.h"

namespace korva::test {

// The access key of a document as the authority composes it: state code,
// year and month of the emission, the issuer's CNPJ (a CPF left-padded to
// 14), model, series, number, emission form, the 8-digit code and the check
// digit (modulus 11). Every key of the tests is one of these.
QString chaveAcesso(int uf, const QDate& emissao, const QString& cnpj, int modelo, int serie, qint64 numero,
                    int forma, qint64 codigo);
// The same key with another check digit (for the authority's refusal).
QString comOutroDigito(const QString& chave);
// The CNPJ of its first 12 digits and their two check digits, as the
// authority checks them.
QString cnpjDe(const QString& doze);

// Builders of an NF-e as the invoicing run leaves it for the tx2 writer. Each
// fills the keys and links it is given and the columns the test names.
class DadosNFe {
public:
    explicit DadosNFe(db::Session& s) : m_s(s), m_f(s) {}

    double novoId() { return m_f.novoId(); }
    // A company with its NF-e and sales parameter rows.
    void empresa(double codigo, const Campos& empresa = {}, const Campos& parametrosNFe = {});
    // A technical note's version in force for the company from the date.
    void notaTecnica(double empresa, const QString& nota, const QString& versao, const QDateTime& desde,
                     const QString& ambiente = QStringLiteral("P"), const QString& modelo = QStringLiteral("55"));
    double nfe(double empresa, const Campos& campos = {});
    double item(double nfe, int sequencia, const Campos& campos = {});
    void adicao(double item, int numero, const Campos& campos = {});
    void exportacao(double item, const Campos& campos = {});
    void duplicata(double nfe, const QString& numero, const QDateTime& vencimento, double valor);
    void devolucao(double nfe, const Campos& campos);
    void referencia(double nfe, const QString& tipo, const Campos& campos = {});
    void autorizaXml(double nfe, const QString& documento);
    // An entity with 'FA' e-mail addresses.
    double entidade(const QStringList& emails);
    double transportadora(const Campos& campos = {});
    double categoria(const Campos& campos = {});
    // A card payment of the document's order: a collection species 'CT' with
    // its acquirer, an order, the outbound invoice linking them and the card
    // transaction of the brand.
    void pagamentoCartao(double nfe, double empresa, const QString& bandeira, const QString& adquirente);

private:
    db::Session& m_s;
    DadosFaturamento m_f;
};

} // namespace korva::test
