#pragma once

#include "support/FakeHttpServer.h"

#include <QDateTime>
#include <QMap>
#include <QStringList>

#include <deque>
#include <functional>
#include <optional>

namespace korva::test {

// The outside document manager's HTTP API as a local fake: it checks what
// every request must carry and answers scripted replies in order. Beside
// conscad (basic authentication, replies from enqueue), every path under
// /ManagerAPIWeb/ checks the manager cookie and answers a reply scripted for
// its path, else what the manager answers: stored documents for any
// consulta, the certificate's expiry for GETVENCIMENTOCERTIFICADO, an
// acknowledgement otherwise. Files put with serveFile download from
// /arquivos/<name>.
class FakeDocumentManager : public FakeHttpServer {
public:
    // What the module must send.
    struct Credentials {
        QString grupo;
        QString cnpj; // the company's, as stored
        QString user;
        QString password;
    };

    struct Reply {
        int status = 200;
        QByteArray body;
        int delayMs = 0; // waits before answering
        bool closeConnection = false; // drops the connection instead of answering
    };

    // One request to a path under /ManagerAPIWeb/, as the manager reads it.
    struct ManagerRequest {
        QString method;
        QString path;                 // after /ManagerAPIWeb/, e.g. "nfe/modo"
        QMap<QString, QString> query; // names in lower case, values decoded
        QStringList valueless;        // names without "=", as sent
        QMap<QString, QString> headers; // names in lower case
        QByteArray body;              // raw
        QMap<QString, QString> form;  // the body as form fields, decoded
        QStringList text;             // the body as one encoded string, decoded and split at CR LF
        // The cookie's values, decoded; empty when it did not come in form.
        QMap<QString, QString> cookie;
    };

    // One registration of a taxpayer reply; a null text leaves its tag out.
    struct Cadastro {
        QString ie = QStringLiteral("110042490114");
        QString cnpj = QStringLiteral("12345678000195");
        QString uf = QStringLiteral("SP");
        QString cSit = QStringLiteral("1");
        QString xNome = QStringLiteral("FRIGORIFICO EXEMPLO LTDA");
        QString xFant = QStringLiteral("EXEMPLO");
        QString xRegApur = QStringLiteral("NORMAL - REGIME PERIÓDICO DE APURAÇÃO");
        QString cnae = QStringLiteral("1011201");
        bool ender = true;
        QString xLgr = QStringLiteral("RUA DAS FLORES");
        QString nro = QStringLiteral("100");
        QString xCpl;
        QString xBairro = QStringLiteral("CENTRO");
        QString cMun = QStringLiteral("3550308");
        QString xMun = QStringLiteral("SAO PAULO");
        QString cep = QStringLiteral("01001000");
    };

    // One document of a posted lot, from "INCLUIR" to "SALVAR".
    struct LotDocument {
        QString key;    // after "ID_A03=NFe"
        QString tpEmis; // TPEMIS_B22
        QStringList lines;
    };
    // A posted lot (form field "arquivo") as the manager reads it.
    struct Lot {
        QString path;
        QString number; // "NumLote="; empty when the lot has none
        bool tx2 = false; // "Formato=tx2"
        QList<LotDocument> documents;
        bool ignoreMode = false; // trailing "ignorarmodo=true"
        QStringList unread; // lines outside any document the manager would not take
    };

    // What the manager answers for one document, in the order it comes:
    // the send takes the first, each resolve the next.
    struct Outcome {
        QString situacao = QStringLiteral("Autorizada"); // the manager's word
        QString cstat = QStringLiteral("100");
        QString motivo = QStringLiteral("Autorizado o uso da NF-e");
        QString xml;       // the authorised proc XML (an Autorizada without one gets a generated one)
        QString exception; // the resolve answers this exception (with message) instead
        QString message;
        int delayMs = 0;   // the lot consultation holding it waits this long

        // The authority's rejection with its code and reason.
        static Outcome rejeitada(const QString& cstat, const QString& motivo)
        {
            Outcome o;
            o.situacao = QStringLiteral("Rejeitada");
            o.cstat = cstat;
            o.motivo = motivo;
            return o;
        }
    };

    explicit FakeDocumentManager(Credentials expected);
    // Stops the server before the handlers' state goes.
    ~FakeDocumentManager() override { stop(); }

    void enqueue(Reply reply);
    void enqueue(const QByteArray& body) { enqueue(Reply{200, body, 0}); }
    // The conscad reply for one consulted CNPJ (its digits), each time it is
    // asked while no enqueued reply is left.
    void answerRegistry(const QString& cnpj, Reply reply);

    // Replies for one path ("nfe/modo"), used in order before the defaults.
    void script(const QString& path, Reply reply);
    // nfe/envia of "Documento=dfe" (the DF-e synchronisation) answers a reply
    // scripted for "nfe/envia", else "137" (nothing more to fetch); a wrong
    // cookie gets the authentication EXCEPTION. A reply starting "137" or
    // "138" with the delimiter calls this with the company's CNPJ (the
    // storage learns its pending documents).
    void setOnDfe(std::function<void(const QString& cnpj)> sincroniza);
    // The delimiter of the manager's text replies (default "|").
    void setDelimiter(const QString& delimiter);
    // The certificate's expiry as GETVENCIMENTOCERTIFICADO answers it.
    void setCertificateExpiry(const QString& text);
    // A document any consulta answers, by its access key: its fields by
    // lower-case "Campos" name ("xmldestinatario" goes out in CDATA).
    void storeDocument(const QString& key, const QMap<QString, QString>& fields);
    // A file served at baseUrl() + "/arquivos/" + name, after delayMs.
    void serveFile(const QString& name, const QByteArray& content, int delayMs = 0);
    // Outcomes of the document with this key, in order. A document sent
    // with none left is checked as the authority checks it (refusal) and
    // authorised when it passes.
    void scriptOutcome(const QString& key, const Outcome& outcome);
    // nfe/descarta of the document with this key answers this exception
    // (with message) and keeps the document.
    void scriptDiscardFailure(const QString& key, const QString& exception, const QString& message);
    // What the authority refuses of one document of a lot, with its code and
    // text, in the order it checks: the key against the fields it is made of
    // (502) and its check digit (253), the issuer's and the recipient's CNPJ
    // or CPF (207, 407, 208, 237), the items' values against the products'
    // total (564), the payments against the total and the change (865, 866,
    // 869). Nothing when the document passes.
    static std::optional<Outcome> refusal(const LotDocument& document);
    // Check digits as the authority computes them: the access key's of its
    // first 43 digits, and whether a CNPJ (14 digits) or CPF (11) is valid.
    static QChar keyDigit(const QString& first43);
    static bool validCnpj(const QString& cnpj);
    static bool validCpf(const QString& cpf);
    // nfe/imprime of an authorised document with no PDF put for it serves a
    // DANFE drawn from its number and key (the demo's manager does).
    void setDrawDanfe(bool draw);
    // The authority's clock at a lot's receipt (default: the machine's); an
    // NFC-e in Normal emitted more than kToleranceSeconds before it (704) or
    // after it (703) is refused.
    void setReceiptTime(const QDateTime& time);
    static constexpr int kToleranceSeconds = 300;
    // Whether the stored document of the key is still known (descarta forgets it).
    bool knows(const QString& key) const;
    // The configuration's NumeroAutomatico (default "0").
    void setAutomaticNumbering(const QString& value);
    // The mode the status reports ("Normal" until a modo?Modo= changes it).
    QString mode() const;
    void setMode(const QString& mode);
    // The whole status reply, instead of one built from the mode.
    void setStatus(const QByteArray& reply);
    // Called on the server's thread for every manager request, before it is answered.
    void setOnRequest(std::function<void(const ManagerRequest&)> hook);
    // The paths (with the Modo value, when one came) in order.
    QStringList calls() const;
    // The requests to one path ("nfe/cancela"), in order.
    QList<ManagerRequest> requestsTo(const QString& path) const;
    // A proc XML of an authorised document with its key.
    static QString procXml(const QString& key);

    QList<ManagerRequest> managerRequests() const;
    // Every lot posted so far, in order.
    QList<Lot> lots() const;
    // Reads a lot's text (its lines without CR LF).
    static Lot parseLot(const QStringList& lines);
    // The text a status GET answers: "AMBIENTE=" ambiente "MODOATUAL=" modo
    // "SCAN=" and "NORMAL=" situations, each with the captions the manager
    // puts before its value, and the statistics block.
    static QByteArray statusReply(const QString& ambiente, const QString& modo = QStringLiteral("Normal"),
                                  const QString& scan = QStringLiteral("Inativo"),
                                  const QString& sefaz = QStringLiteral("Em operação"));
    // The manager's error reply: text, delimiter, name, delimiter, message.
    QByteArray errorReply(const QString& name, const QString& message) const;
    // Decodes a form or query value ("+" as a blank).
    static QString decode(const QByteArray& value);

    // The account of the XML fetch (nfe/xml with basic authentication and
    // the headers "encode" = "true", "cnpj" (digits) and "grupo"; 401
    // otherwise): the expected credentials unless set.
    void setXmlAccount(const Credentials& account);
    // The bytes the XML fetch of a key answers, as they were stored (a
    // document declared ISO-8859-1 keeps its Latin-1 accents); no consulta
    // lists it.
    void storeXml(const QString& key, const QByteArray& text);
    Credentials xmlAccount() const;

    // Requests that lacked or differed in what they must carry, in words.
    QStringList problems() const;

    // A registry reply (retConsCad) with its status, reason and registrations.
    static QByteArray consCad(const QString& cStat, const QString& xMotivo, const QList<Cadastro>& cadastros);
    // The manager's exception reply.
    static QByteArray exception(const QString& message);

    // nfe/inutiliza, nfse/inutiliza: "protocol|102|102,message", what the
    // manager answers by default.
    static QByteArray voidingAccepted(const QString& protocol, const QString& message);
    // ---- nfe/cancela ----
    // What the manager does with the cancellation of one key, in order (none
    // scripted: it cancels). "Cancelada" stores the key's cancellation date
    // (dtCancelamento), protocol (nprotcanc) and XML (xmlcancdestinatario,
    // CDATA-wrapped on one line); "Autorizada" leaves the document as it is;
    // an exception answers the error reply instead.
    struct CancelOutcome {
        QString situacao = QStringLiteral("Cancelada");
        QString protocol = QStringLiteral("135260000000099");
        QString date = QStringLiteral("17/12/2026 11:30:00");
        QString message = QStringLiteral("Cancelamento de NF-e homologado");
        QString xml; // empty: procCancXml(key)
        QString exception;
    };
    void scriptCancellation(const QString& key, const CancelOutcome& outcome);
    // A cancellation proc XML of the key.
    static QString procCancXml(const QString& key);
    // nfe/imprime: asked for its address (url=1), the document's PDF put
    // here is served at baseUrl() + "/arquivos/" + key + ".pdf"; a key without
    // one gets an error reply. Sent to a printer, any print is acknowledged.
    void servePrintPdf(const QString& key, const QByteArray& pdf);
    // A PDF of that many pages, each showing the text.
    static QByteArray pdf(const QString& text, int pages = 1);

    // ---- CT-e (cte/...) ----
    // A posted CT-e lot: "idLote=" its number, each CT-e from "incluirCTe" to
    // its "emaildestinatario=" line, its key after "ID_3=CTe".
    static Lot parseCteLot(const QStringList& lines);
    // What the authority refuses of one CT-e: its key (model 57) against its
    // fields (502) and its check digit (253), the issuer's CNPJ (207).
    static std::optional<Outcome> refusalCTe(const LotDocument& document);
    // A proc XML of an authorised CT-e with its key.
    static QString procXmlCTe(const QString& key);

    // ---- MDF-e (mdfe/...) ----
    // A posted MDF-e lot: each MDF-e from "incluirenviMDFe", the lot's number
    // its "idLote=", its key after "ID_3=MDFe".
    static Lot parseMdfeLot(const QStringList& lines);
    // What the authority refuses of one MDF-e: its key (model 58) against its
    // fields (502) and its check digit (253), the issuer's CNPJ (207), a
    // manifest without documents or driver (215), an unloading town outside
    // the unloading state (612).
    static std::optional<Outcome> refusalMDFe(const LotDocument& document);
    // A state's IBGE code ("50") by its letters ("MS"); empty when unknown.
    static QString codigoUf(const QString& uf);
    static QString procXmlMDFe(const QString& key);
    // mdfe/encerra of the key answers this exception.
    void scriptClosing(const QString& key, const QString& exception);

    // ---- NFS-e (nfse/...) ----
    // One NFS-e the manager holds: its handle, integration id (the invoice's
    // id), its company's CNPJ (digits), RPS number and series, and the other
    // consultation fields by lower-case "Campos" name (situacao, motivo, ...).
    struct Nfse {
        QString handle;
        QString idIntegracao;
        QString cnpj;
        QString nrps;
        QString serie;
        QMap<QString, QString> campos;
    };
    void storeNfse(const Nfse& nfse);
    // Whether the manager still holds the NFS-e of this handle (descarta forgets it).
    bool knowsNfse(const QString& handle) const;

private:
    // nfse/consulta (by handle, integration id, or CNPJ, RPS and series),
    // resolve and descarta; nothing for the other nfse paths.
    std::optional<QByteArray> nfseReply(const ManagerRequest& r);
    // nfse/envia: a line per RPS of the lot, its handle or the exception.
    QByteArray nfseEnvia(const ManagerRequest& r);
    QList<Nfse> m_nfse;
    // mdfe/envia (a reply line per key), resolve, descarta, encerra, email.
    std::optional<QByteArray> mdfeReply(const ManagerRequest& r);
    QMap<QString, QString> m_closingFailures;
    // An MDF-e event refused by the authority's register of the manifest
    // (217 not authorised, 218 cancelled, 609 closed); nothing when it may go.
    std::optional<QByteArray> mdfeEventRefusal(const QString& key, bool closing) const;
    // cte/envia, resolve, descarta, xml, email; nothing for the paths the
    // document types share (consulta, status, modo).
    std::optional<QByteArray> cteReply(const ManagerRequest& r);
    // nfce/cancela ("protocol|code|description"), nfce/inutiliza, nfce/email
    // (two lines), printmanager (its five fields) and nfce/imprime to a printer.
    QByteArray pdv(const ManagerRequest& r);
    QByteArray cancela(const ManagerRequest& r);
    // nfe/inutiliza: the authority's refusal of a range with a number it
    // knows (241) or already voided (256); an accepted range is kept.
    std::optional<QByteArray> voidingRefusal(const ManagerRequest& r);
    QMap<QString, std::deque<CancelOutcome>> m_cancelOutcomes;

    void conscad(const httplib::Request& req, httplib::Response& res);
    void manager(const httplib::Request& req, httplib::Response& res);
    QByteArray consulta(const ManagerRequest& r) const;
    // Takes the next outcome of the key into its stored fields; false when none is left.
    bool applyOutcome(const QString& key, const QString& number, const QString& serie);
    // One document of a sent lot as the manager takes it (lot: the lot's
    // number), with check as the authority's checks of its kind, then its
    // register: a key it authorised (204) and a number and series it
    // authorised under another key (539) are refused.
    void receive(const QString& lot, const LotDocument& d, const QString& number, const QString& serie,
                 const std::function<std::optional<Outcome>(const LotDocument&)>& check);
    // What the authority refuses of an NFC-e by its emission time (703, 704).
    std::optional<Outcome> lateRefusal(const LotDocument& d) const;
    // The register refusals of a key (204, 539), in the words of its model.
    std::optional<Outcome> duplicateRefusal(const QString& key) const;
    // The resolve of a key the manager does not hold (the error notFound with
    // message) or whose next outcome is an exception (taken); nothing when
    // the resolve goes on to its outcome.
    std::optional<QByteArray> resolveError(const QString& key, const QString& notFound, const QString& message);
    // descarta: the key's scripted failure, else notFound (when given) for a
    // key it does not hold, else the document forgotten and "OK".
    QByteArray discard(const QString& key, const QByteArray& notFound = {});
    // The value of the document's last "name=" line (name in any case).
    static QString lotField(const LotDocument& d, const QString& name);
    // A document's fields up to its line end, names in capitals.
    static QMap<QString, QString> lotRecord(const LotDocument& d, const QString& end);
    // The tags of the fields an access key is made of, in its order (the
    // issuer's document comes between the month and the model).
    struct KeyTags {
        const char* cuf;
        const char* dhemi;
        const char* mod;
        const char* serie;
        const char* numero;
        const char* tpemis;
        const char* codigo;
        const char* cdv;
    };
    // The authority's first checks of a document's key: against the fields it
    // is made of and, when given, the model (502), then its check digit (253).
    static std::optional<Outcome> keyRefusal(const QString& key, const QMap<QString, QString>& fields,
                                             const KeyTags& tags, const QString& issuer, const QString& model = {});
    // errorReply under the lock already held.
    QByteArray errorText(const QString& name, const QString& message) const;
    // The company's CNPJ as the manager compares it: its digits.
    QString expectedCnpj() const;
    QByteArray defaultReply(const ManagerRequest& r);
    void problem(const QString& text);

    Credentials m_expected;
    std::optional<Credentials> m_xmlAccount;
    QMap<QString, QByteArray> m_xmls;
    std::deque<Reply> m_replies;
    QMap<QString, Reply> m_registry;
    QMap<QString, std::deque<Reply>> m_scripts;
    QString m_delimiter = QStringLiteral("|");
    QString m_expiry;
    QMap<QString, QMap<QString, QString>> m_documents;
    QMap<QString, QByteArray> m_files;
    QMap<QString, int> m_fileDelays;
    QMap<QString, std::deque<Outcome>> m_outcomes;
    QMap<QString, QString> m_discardFailures; // key -> "exception" + delimiter + "message"
    QMap<QString, QString> m_lotOf;
    QMap<QString, int> m_delays;
    // The authority's register: key -> its state word, of each document it
    // authorised or denied; issuer, model, series and number (the key's
    // digits 7 to 34) -> that key.
    QMap<QString, QString> m_register;
    QMap<QString, QString> m_numbers;
    // Voided ranges by issuer's CNPJ and series ("cnpj|serie").
    QMap<QString, QList<std::pair<qint64, qint64>>> m_voided;
    QDateTime m_receiptTime;
    QString m_numbering = QStringLiteral("0");
    bool m_drawDanfe = false;
    QString m_mode = QStringLiteral("Normal");
    QByteArray m_status;
    std::function<void(const ManagerRequest&)> m_onRequest;
    std::function<void(const QString&)> m_onDfe;
    QList<ManagerRequest> m_managerRequests;
    QList<Lot> m_lots;
    QStringList m_problems;
    mutable std::mutex m_lock;
};

} // namespace korva::test
