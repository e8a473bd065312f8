#pragma once

#include <QColor>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

namespace korva {

class ManagerEDoc;

// One NF-e being written and sent; the centre also hands it back to the
// screen that opened it on one document.
struct TNFe {
    double id_nota_fiscal = 0;
    QString situacao;
    QString descricaoSituacao;
    // The writer's side.
    int id_nota = 0;
    QStringList NFe;
    QString chave_acesso;
    QString descricaoFormaEmissao;
    QString descricao_situacao;
};

// What the writer takes from the centre.
struct ContextoNFeTx2 {
    // The environment label of the centre ("Produção", "Homologação" or empty).
    QString ambiente;
    // The printer the manager prints on; null for none.
    QVariant impressora_edoc;
    std::function<void(const QString&, const QColor&)> log;
    // Asked for the environment when the label is empty.
    ManagerEDoc* manager = nullptr;
};

// Writes the tx2 text of one NF-e (header, references, billing, export,
// observations, downloaders, items, payments, e-mail lines) from the tag
// queries, and stores it in the document's arquivo_tx2.
class EscritorNFeTx2 {
public:
    explicit EscritorNFeTx2(ContextoNFeTx2 contexto);

    // Raises the writer's refusals; the payment codes before their date stop
    // silently with the document back in typing.
    void gerarTx2NFe(TNFe& nfe);

    void gerarReferenciasNFe(QStringList& lista, int id);
    void gerarCobrancaNFe(QStringList& lista, int id);
    void gerarExportacaoNFe(QStringList& lista, int id);
    void gerarObsContNFe(QStringList& lista, int id);
    void gerarAutXMLNFe(QStringList& lista, int id);
    void gerarItensNFe(QStringList& lista, int id);
    void gerarPagamentoNFe(QStringList& lista, int id);
    void montarEmailsNFe(TNFe& nfe);
    // Keeps the document's text as sent (the NFS-e writer's too).
    void gravarTx2NFe(const TNFe& nfe);
    void buscarEmailsNFe(int id_nota, QString& destinatarios, QString& numero, QString& transportadora);

    void validarCategoriaEntrada(int tpNF, int id);
    static void validarSerieEmitente(const QString& serie, bool pessoaFisica);

    // One-row look-ups by NF-e id.
    static QString modeloDocumentoNFe(int id);
    static QVariant empresaNFe(int id);
    static QString tipoDocumentoNFe(int id);
    static QString cnpjIntermediador(int id);
    static QString identificacaoPerfil(int id);

    // The first letter of the environment label, "P" when it is empty.
    QString letraAmbiente() const;
    // The technical responsible's hash: SHA-1 of the security code followed
    // by the access key, 40 lower-case hexadecimal digits; empty without code.
    static QString hashCSRT(const QString& codigo, const QString& chave);
    // The installation's security code of the technical responsible (a secret).
    static QString codigoCSRT();

private:
    // The item parts of the document, each read once.
    struct PartesItens;
    void gerarDINFe(QStringList& lista, PartesItens& partes, qint64 item);
    void gerarExportacaoItem(QStringList& lista, PartesItens& partes, qint64 item);
    void gerarDetExport(QStringList& lista, PartesItens& partes, qint64 item);

    void log(const QString& texto, const QColor& cor = Qt::black) const;
    // The environment of the payment parts: the label, else the manager's status.
    QString ambientePagamento();

    ContextoNFeTx2 m_c;
};

// Tells the manager whether the selected NF-e (key 1 of the selection table)
// print their taxable unit: "1" when an item's unit differs from it or the
// installation is KXCDUVO, "0" otherwise.
void configurarUnidadeTributada(ManagerEDoc& manager);

// Puts the NF-e back in typing ('D') at once.
void setarSituacaoNFeDigitacao(int id);

} // namespace korva
