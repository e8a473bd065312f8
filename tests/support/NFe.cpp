/*
 * Composes valid fiscal identifiers and inserts the database rows of an NF-e for tests. The key
 * and CNPJ functions are pure text arithmetic. The builders write one row or a small linked group
 * through the shared session, taking new ids from the DadosFaturamento member, and those that
 * return an id give it to the caller as the link for later rows. So a company comes first, then
 * the document, then its items, and last what hangs from an item.
 */
#include "support/NFe.h"

#include "support/FakeDocumentManager.h"

#include <QDate>

namespace korva::test {

// The padded fields are 2 + 4 + 14 + 2 + 3 + 9 + 1 + 8 = 43 characters, and the check digit makes
// 44. Padding only lengthens: a value wider than its field, or a forma of two digits, is not cut
// and would shift what follows. Number 4101 in series 1 becomes 001 and 000004101.
QString chaveAcesso(int uf, const QDate& emissao, const QString& cnpj, int modelo, int serie, qint64 numero,
                    int forma, qint64 codigo)
{
    const QString chave = QString::number(uf).rightJustified(2, u'0') + emissao.toString(QStringLiteral("yyMM")) +
                          cnpj.rightJustified(14, u'0') + QString::number(modelo).rightJustified(2, u'0') +
                          QString::number(serie).rightJustified(3, u'0') +
                          QString::number(numero).rightJustified(9, u'0') + QString::number(forma) +
                          QString::number(codigo).rightJustified(8, u'0');
    return chave + FakeDocumentManager::keyDigit(chave);
}

QString comOutroDigito(const QString& chave)
{
    // Needs a full 44-character key. Adding 1 modulo 10 always gives a different digit, with 9
    // turning into 0, while the first 43 characters stay as they were.
    const int digito = chave.back().digitValue();
    return chave.left(43) + QString::number((digito + 1) % 10);
}

// Expects exactly 12 digits, without punctuation. The second pass runs over 13 digits, since the
// first check digit has been appended by then, so the two cannot be computed in the other order.
QString cnpjDe(const QString& doze)
{
    QString cnpj = doze;
    for (int d = 0; d < 2; ++d) {
        int soma = 0;
        int peso = 2;
        for (qsizetype i = cnpj.size() - 1; i >= 0; --i) {
            soma += cnpj.at(i).digitValue() * peso;
            // Weights run from the rightmost digit, 2 up to 9 and then 2 again.
            peso = peso == 9 ? 2 : peso + 1;
        }
        // A remainder of 0 or 1 would give 11 or 10, which is no single digit, so it becomes 0.
        // For 334445586105 the first sum is 250, remainder 8, digit 3; for 332221110001 it is 78,
        // remainder 1, digit 0.
        const int resto = soma % 11;
        cnpj += QChar(u'0' + (resto < 2 ? 0 : 11 - resto));
    }
    return cnpj;
}

// The three rows share the code. The sales parameters get nothing but that key; the caller's extra
// columns go to the company and NF-e rows.
void DadosNFe::empresa(double codigo, const Campos& empresa, const Campos& parametrosNFe)
{
    insereLinha(m_s, QStringLiteral("korva_fis.empresa"),
                Campos{{"codigo_empresa", codigo}, {"razao_social", QStringLiteral("Empresa %1").arg(codigo)}} +
                    empresa);
    insereLinha(m_s, QStringLiteral("korva_ven.parametros"), {{"codigo_empresa", codigo}});
    insereLinha(m_s, QStringLiteral("korva_nfe.parametros"), Campos{{"codigo_empresa", codigo}} + parametrosNFe);
}

// Adds one row per call, so a company can hold several versions with different starting dates.
void DadosNFe::notaTecnica(double empresa, const QString& nota, const QString& versao, const QDateTime& desde, const QString& ambiente,
                           const QString& modelo)
{
    insereLinha(m_s, QStringLiteral("korva_pdv.nota_tecnica_vigencia"),
                {{"id_nota_tecnica_vigencia", novoId()},
                 {"codigo_empresa", empresa},
                 {"modelo", modelo},
                 {"ambiente", ambiente},
                 {"nota_tecnica", nota},
                 {"versao", versao},
                 {"data_vigencia", desde}});
}

// Starts as situacao D, emission form 1 and document type S, with the caller's columns added after
// these. The returned id links items, duplicates, references and the rest.
double DadosNFe::nfe(double empresa, const Campos& campos)
{
    const double id = novoId();
    insereLinha(m_s, QStringLiteral("korva_nfe.nota_fiscal"),
                Campos{{"id_nota_fiscal", id}, {"codigo_empresa", empresa}, {"situacao", QStringLiteral("D")},
                       {"forma_emissao", 1}, {"tipo_documento", QStringLiteral("S")}} +
                    campos);
    return id;
}

// Returns the item's own id, which adicao and exportacao take instead of the document's.
double DadosNFe::item(double nfe, int sequencia, const Campos& campos)
{
    const double id = novoId();
    insereLinha(m_s, QStringLiteral("korva_nfe.item_nota_fiscal"),
                Campos{{"id_item_nota_fiscal", id}, {"id_nota_fiscal", nfe}, {"sequencia", sequencia}} + campos);
    return id;
}

void DadosNFe::adicao(double item, int numero, const Campos& campos)
{
    insereLinha(m_s, QStringLiteral("korva_nfe.item_nota_fiscal_adicao"),
                Campos{{"id_item_nota_fiscal_adicao", novoId()}, {"id_item_nota_fiscal", item},
                       {"numero_adicao", numero}} +
                    campos);
}

void DadosNFe::exportacao(double item, const Campos& campos)
{
    insereLinha(m_s, QStringLiteral("korva_nfe.item_nota_fiscal_exportacao"),
                Campos{{"id_item_nota_fiscal_exportacao", novoId()}, {"id_item_nota_fiscal", item}} + campos);
}

void DadosNFe::duplicata(double nfe, const QString& numero, const QDateTime& vencimento, double valor)
{
    insereLinha(m_s, QStringLiteral("korva_nfe.nota_fiscal_duplicata"),
                {{"id_nota_fiscal_duplicata", novoId()},
                 {"id_nota_fiscal", nfe},
                 {"numero", numero},
                 {"data_vencimento", vencimento},
                 {"valor", valor}});
}

void DadosNFe::devolucao(double nfe, const Campos& campos)
{
    insereLinha(m_s, QStringLiteral("korva_nfe.nota_fiscal_devolucao"),
                Campos{{"id_nota_fiscal_devolucao", novoId()}, {"id_nota_fiscal", nfe}} + campos);
}

void DadosNFe::referencia(double nfe, const QString& tipo, const Campos& campos)
{
    insereLinha(m_s, QStringLiteral("korva_nfe.nota_fiscal_referencia"),
                Campos{{"id_nota_fiscal_referencia", novoId()}, {"id_nota_fiscal", nfe}, {"tipo", tipo}} + campos);
}

void DadosNFe::autorizaXml(double nfe, const QString& documento)
{
    insereLinha(m_s, QStringLiteral("korva_nfe.nota_fiscal_autoriza_xml"),
                {{"id_nota_fiscal_autoriza_xml", novoId()}, {"id_nota_fiscal", nfe}, {"documento", documento}});
}

// The entity goes in before its addresses because each of them carries its id. An empty list
// leaves an entity without e-mail.
double DadosNFe::entidade(const QStringList& emails)
{
    const double id = novoId();
    insereLinha(m_s, QStringLiteral("korva_ven.entidade"), {{"id_entidade", id}, {"nome", QStringLiteral("E%1").arg(id)}});
    for (const QString& e : emails)
        insereLinha(m_s, QStringLiteral("korva_ven.entidade_email"),
                    {{"id_entidade_email", novoId()}, {"id_entidade", id}, {"tipo_mail", QStringLiteral("FA")},
                     {"email", e}});
    return id;
}

double DadosNFe::transportadora(const Campos& campos) { return m_f.transportadora(campos); }

double DadosNFe::categoria(const Campos& campos) { return m_f.categoria(campos); }

// Each call creates its own collection species and order. From the document, the outbound invoice
// leads to the order, and the order to the acquirer through its species and to the brand through
// its card transaction. Rows are inserted in the order in which their ids are needed.
void DadosNFe::pagamentoCartao(double nfe, double empresa, const QString& bandeira, const QString& adquirente)
{
    const double especie = novoId();
    insereLinha(m_s, QStringLiteral("korva_fin.especie_cobranca"),
                {{"id_especie_cobranca", especie}, {"tipo", QStringLiteral("CT")}, {"cnpj_adquirente", adquirente}});
    const double pedido = m_f.pedido(empresa, QVariant(), {{"id_especie_cobranca", especie}});
    insereLinha(m_s, QStringLiteral("korva_mat.nota_saida"),
                {{"sequencial_nota_saida", novoId()},
                 {"id_nota_fiscal", nfe},
                 {"sequencial_pedido", pedido},
                 {"codigo_empresa", empresa},
                 {"origem", QStringLiteral("A")},
                 {"numero_nota", novoId()}});
    // The date, time and authorisation code are fixed, so tests can expect them literally.
    insereLinha(m_s, QStringLiteral("korva_ven.pedido_transacao_cartao"),
                {{"id_pedido_transacao_cartao", novoId()},
                 {"sequencial_pedido", pedido},
                 {"data_transacao", QDateTime(QDate(2026, 12, 16), QTime(15, 0))},
                 {"bandeira", bandeira},
                 {"codigo_autorizacao", QStringLiteral("AUT123")}});
}

} // namespace korva::test
