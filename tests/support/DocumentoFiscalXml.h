#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include <memory>
#include <vector>

namespace korva::test {

// The CPF of its first 9 digits and their two check digits.
QString cpfDe(const QString& nove);

// An authorised NF-e (nfeProc 4.00, 3.10, 2.00) or CT-e (cteProc 1.04, 2.00,
// 3.00, 4.00) as the authority returns it: its namespace, its elements in the
// published layout's order, an access key with its check digit built from
// the issuer's CNPJ (or CPF), and only the elements a test names besides the
// key, the identification, issuer and recipient.
class DocumentoFiscalXml {
public:
    // A group under the document (an item, a volume, a component ...) that a
    // test fills.
    class Grupo {
    public:
        // Sets the text of the element at the path (created when missing);
        // "@name" sets an attribute.
        Grupo& com(const QString& caminho, const QString& valor);
        // Appends a new element at the path (the last step is always new).
        Grupo novo(const QString& caminho);

    private:
        friend class DocumentoFiscalXml;
        struct No;
        explicit Grupo(No* no) : m_no(no) {}
        No* m_no;
    };

    static DocumentoFiscalXml NFe(const QString& versao = QStringLiteral("4.00"));
    static DocumentoFiscalXml CTe(const QString& versao = QStringLiteral("4.00"));
    DocumentoFiscalXml(DocumentoFiscalXml&&) noexcept;
    ~DocumentoFiscalXml();

    // Paths below infNFe or infCte.
    DocumentoFiscalXml& com(const QString& caminho, const QString& valor);
    DocumentoFiscalXml& sem(const QString& caminho);
    Grupo novo(const QString& caminho);
    // An NF-e det with nItem numbered on.
    Grupo item();
    // The issuer by CPF in place of its CNPJ.
    DocumentoFiscalXml& emitentePorCpf(const QString& cpf);

    // The 44 digits of the key (computed from the issuer as the document now
    // stands).
    QString chave() const;
    QByteArray xml() const;

private:
    DocumentoFiscalXml(bool nfe, const QString& versao);
    bool m_nfe;
    QString m_versao;
    std::unique_ptr<Grupo::No> m_inf;
    int m_itens = 0;
};

} // namespace korva::test
