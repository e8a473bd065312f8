// The document manager's CT-e routes: lots in the CT-e's tx2 words, outcomes
// per key, and the authority's checks of a CT-e's key.
#include "support/FakeDocumentManager.h"

#include <QUrl>

namespace korva::test {

// Splits the text lines of a CT-e lot into a header and its documents. Lines before the first
// incluirCTe are header, and each incluirCTe opens a document that runs through its
// emaildestinatario line. After that line the parser is back in header state until the next
// incluirCTe. What the header does not recognise goes to unread, so nothing but empty lines is
// dropped silently.
FakeDocumentManager::Lot FakeDocumentManager::parseCteLot(const QStringList& lines)
{
    Lot lot;
    LotDocument* doc = nullptr;
    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        if (line == QLatin1String("incluirCTe")) {
            // An append may move the list's elements, so doc is taken again from last() each time
            // and must not be kept from an earlier document.
            lot.documents.append(LotDocument{});
            doc = &lot.documents.last();
            doc->lines.append(line);
            continue;
        }
        if (!doc) {
            // The prefix has seven characters, so "idLote=42" gives "42". The first number wins: a
            // second idLote line finds the number set and lands in unread.
            if (line.startsWith(QStringLiteral("idLote=")) && lot.number.isEmpty())
                lot.number = line.mid(7);
            else if (line == QLatin1String("Formato=tx2"))
                lot.tx2 = true;
            else
                lot.unread.append(line);
            continue;
        }
        // The line is stored before it is read, so the closing emaildestinatario line still
        // belongs to the document it ends.
        doc->lines.append(line);
        // Eight characters are cut, the field name and the "CTe" prefix of the id, which leaves
        // the bare key that m_documents is indexed by.
        if (line.startsWith(QStringLiteral("ID_3=CTe"), Qt::CaseInsensitive))
            doc->key = line.mid(8);
        else if (line.startsWith(QStringLiteral("TPEMIS_15="), Qt::CaseInsensitive))
            doc->tpEmis = line.mid(10);
        else if (line.startsWith(QStringLiteral("emaildestinatario=")))
            doc = nullptr;
    }
    // A document still open after the last line never reached its closing line; this is reported
    // through unread and the document stays in the lot.
    if (doc)
        lot.unread.append(QStringLiteral("incluirCTe without emaildestinatario"));
    return lot;
}

// Returns the refusal the authority would give this document, or nullopt when it finds none.
// cteReply hands it to receive for every document of a lot.
std::optional<FakeDocumentManager::Outcome> FakeDocumentManager::refusalCTe(const LotDocument& d)
{
    const QMap<QString, QString> cte = lotRecord(d, QStringLiteral("salvarCTe"));
    const QString cnpj = cte.value(QStringLiteral("CNPJ_95")).trimmed();
    // The key is compared first, so a document with both a wrong key and a wrong CNPJ gets the
    // key's refusal. The field names follow the order of the key's parts, with the CNPJ passed
    // apart, and 57 is the CT-e's document model.
    if (std::optional<Outcome> recusa =
            keyRefusal(d.key, cte, {"CUF_5", "DHEMI_13", "MOD_10", "SERIE_11", "NCT_12", "TPEMIS_15", "CCT_6", "CDV_16"},
                       cnpj, QStringLiteral("57")))
        return recusa;
    if (!validCnpj(cnpj))
        return Outcome::rejeitada(QStringLiteral("207"), QStringLiteral("Rejeição: CNPJ do emitente inválido"));
    return std::nullopt;
}

// Both %1 marks are filled by the one arg call, so the id and chCTe carry the same key. The
// protocol number is constant, the same for every key.
QString FakeDocumentManager::procXmlCTe(const QString& key)
{
    return QStringLiteral("<cteProc versao=\"3.00\"><CTe><infCte Id=\"CTe%1\"/></CTe><protCTe><infProt><chCTe>%1"
                          "</chCTe><nProt>135260000000001</nProt></infProt></protCTe></cteProc>")
        .arg(key);
}

// Answers one CT-e request by its path. nullopt means that no route here took the request, while
// an error the manager reports is an ordinary reply text.
std::optional<QByteArray> FakeDocumentManager::cteReply(const ManagerRequest& r)
{
    const QString& p = r.path;
    const QString chave = r.form.value(QStringLiteral("chaveNota"));
    if (p == QLatin1String("cte/envia") && r.form.contains(QStringLiteral("arquivo"))) {
        // Reads the newest lot, so the lot of this request must already be in m_lots when this
        // runs.
        const Lot lot = m_lots.last();
        if (lot.number.isEmpty() || !lot.tx2)
            return errorText(QStringLiteral("EspdManCTeException"), QStringLiteral("Lote inválido"));
        for (const LotDocument& d : lot.documents) {
            const QString numero = lotField(d, QStringLiteral("NCT_12"));
            receive(lot.number, d, numero, lotField(d, QStringLiteral("SERIE_11")), &refusalCTe);
            // This comes after receive, because the XML below depends on the nprotenvio found in
            // the record. Without a protocol the XML is stored empty, and cte/xml then answers
            // that it was not found.
            QMap<QString, QString>& f = m_documents[d.key];
            f.insert(QStringLiteral("nct"), numero);
            f.insert(QStringLiteral("xmlcteautorizado"),
                     f.value(QStringLiteral("nprotenvio")).isEmpty() ? QString() : procXmlCTe(d.key));
        }
        return QByteArray("OK");
    }
    if (p == QLatin1String("cte/resolve")) {
        if (std::optional<QByteArray> e = resolveError(chave, QStringLiteral("EspdManCTeHandleNotFoundException"),
                                                       QStringLiteral("CTe não encontrado no Manager")))
            return *e;
        // The number stored at the send is handed back to applyOutcome, since a resolve request
        // brings only the key.
        const QString numero = m_documents.value(chave).value(QStringLiteral("nct"));
        applyOutcome(chave, numero, QString());
        // The XML is worked out again once the outcome is applied, so it follows the protocol the
        // record holds now and not the one it held at the send.
        QMap<QString, QString>& f = m_documents[chave];
        f.insert(QStringLiteral("xmlcteautorizado"),
                 f.value(QStringLiteral("nprotenvio")).isEmpty() ? QString() : procXmlCTe(chave));
        return QByteArray("OK");
    }
    if (p == QLatin1String("cte/descarta"))
        return discard(chave, errorText(QStringLiteral("EspdManCTeHandleNotFoundException"),
                                        QStringLiteral("CTe não foi encontrado no Manager")));
    if (p == QLatin1String("cte/xml")) {
        // A group and issuer, when named, must be the CT-e's own.
        const QString cnpj = expectedCnpj();
        // True only for a parameter that is present and differs. A request without grupo passes,
        // one with another group than the expected one is refused.
        const auto nomeado = [&](const char* campo, const QString& valor) {
            return r.query.contains(QLatin1String(campo)) && r.query.value(QLatin1String(campo)) != valor;
        };
        if (nomeado("grupo", m_expected.grupo) || nomeado("cnpj", cnpj))
            return errorText(QStringLiteral("EspdManCTeException"), QStringLiteral("Grupo ou CNPJ inválido"));
        // value() gives an empty string for an unknown key and adds no record, so unknown and
        // unauthorised CT-e share the one answer below.
        const QString xml =
            m_documents.value(r.query.value(QStringLiteral("chavenota"))).value(QStringLiteral("xmlcteautorizado"));
        if (xml.isEmpty())
            return errorText(QStringLiteral("EspdManCTeHandleNotFoundException"), QStringLiteral("XML não encontrado"));
        return xml.toUtf8();
    }
    if (p == QLatin1String("cte/email"))
        return QByteArray("OK,Email enviado com sucesso");
    // ---- CT-e prints ----
    // cte/imprime: the address of the CT-e's PDF put with servePrintPdf
    // (url=1), or a print on the manager's printer (Url=2) of a CT-e it knows.
    if (p == QLatin1String("cte/imprime")) {
        const QString k = r.query.value(QStringLiteral("chavenota"));
        const QString url = r.query.value(QStringLiteral("url"));
        const QByteArray naoEncontrado = errorText(QStringLiteral("EspdManCTeHandleNotFoundException"),
                                                   QStringLiteral("CTe não encontrado no Manager"));
        // The PDF route looks only at the stored files, by key plus ".pdf"; it does not ask
        // whether m_documents holds the CT-e.
        if (url == QLatin1String("1")) {
            const QString nome = k + QStringLiteral(".pdf");
            if (!m_files.contains(nome))
                return naoEncontrado;
            return (baseUrl() + QStringLiteral("/arquivos/") + nome).toUtf8();
        }
        if (url == QLatin1String("2"))
            return m_documents.contains(k) ? QByteArray("OK") : naoEncontrado;
        return errorText(QStringLiteral("EspdManException"), QStringLiteral("Parâmetro Url inválido"));
    }
    // ---- CT-e cancellation and voiding ----
    if (p == QLatin1String("cte/cancela")) {
        // The form's names are case-sensitive: this is ChaveNota, not the chaveNota that resolve
        // and discard read. In the key, two digits of state and four of year and month come before
        // the CNPJ, hence mid(6, 14) below.
        const QString k = r.form.value(QStringLiteral("ChaveNota"));
        const QString fuso = r.form.value(QStringLiteral("fuso"));
        if (!m_documents.contains(k))
            return errorText(QStringLiteral("EspdManCTeHandleNotFoundException"),
                             QStringLiteral("CTe não encontrado no Manager"));
        // The authority's event checks: the issuer of the key, the reason's
        // length and the time zone's form.
        if (r.form.value(QStringLiteral("CNPJ")) != k.mid(6, 14))
            return (QString() + m_delimiter + QStringLiteral("229") + m_delimiter +
                    QStringLiteral("Rejeição: CNPJ do emitente difere do CNPJ da chave de acesso"))
                .toUtf8();
        // Spaces at the ends do not count, and 15 characters are enough. A refusal leaves the
        // first field of the reply empty, where a success puts the protocol.
        if (r.form.value(QStringLiteral("Justificativa")).trimmed().size() < 15)
            return (QString() + m_delimiter + QStringLiteral("229") + m_delimiter +
                    QStringLiteral("Rejeição: Justificativa com menos de 15 caracteres"))
                .toUtf8();
        // A value such as "-03:00" passes. The length is tested first, so at(0) and at(3) are
        // never read beyond the end of a short text.
        if (fuso.size() != 6 || (fuso.at(0) != u'-' && fuso.at(0) != u'+') || fuso.at(3) != u':')
            return errorText(QStringLiteral("EspdManCTeException"), QStringLiteral("Fuso horário inválido"));
        QMap<QString, QString>& f = m_documents[k];
        // Cancelling is possible only from Autorizada, and success changes that state, so the same
        // request sent twice gets 218 the second time.
        if (f.value(QStringLiteral("situacao")) != QLatin1String("Autorizada"))
            return (QString() + m_delimiter + QStringLiteral("218") + m_delimiter +
                    QStringLiteral("Rejeição: CT-e já está cancelado na base de dados da SEFAZ"))
                .toUtf8();
        // One constant serves the record, the event XML and the reply, so the three agree on the
        // protocol.
        const QString protocolo = QStringLiteral("135260000000777");
        f.insert(QStringLiteral("situacao"), QStringLiteral("Cancelada"));
        f.insert(QStringLiteral("cstat"), QStringLiteral("135"));
        f.insert(QStringLiteral("dtcancelamento"), QStringLiteral("17/12/2026 11:30:00"));
        f.insert(QStringLiteral("nprotcanc"), protocolo);
        f.insert(QStringLiteral("xmlctecancelamento"),
                 QStringLiteral("<![CDATA[<procEventoCTe><chCTe>%1</chCTe><nProt>%2</nProt></procEventoCTe>]]>")
                     .arg(k, protocolo));
        return (protocolo + m_delimiter + QStringLiteral("135") + m_delimiter +
                QStringLiteral("Evento registrado e vinculado a CT-e"))
            .toUtf8();
    }
    if (p == QLatin1String("cte/inutiliza")) {
        // The six lines of "arquivo" must say what the fields say.
        const QString arquivo = QUrl::fromPercentEncoding(r.form.value(QStringLiteral("arquivo")).toUtf8());
        // Order and spelling both count, as the two lists are compared whole. A line break after
        // the last line would add a seventh, empty element and make them differ.
        QStringList esperado;
        for (const char* c : {"Ano", "cnpj", "Serie", "CTIni", "CTFin", "Justificativa"})
            esperado.append(QLatin1String(c) + QLatin1Char('=') + r.form.value(QLatin1String(c)));
        if (arquivo.split(QStringLiteral("\r\n")) != esperado)
            return errorText(QStringLiteral("EspdManCTeException"), QStringLiteral("Arquivo inválido"));
        if (!validCnpj(r.form.value(QStringLiteral("cnpj"))))
            return QByteArray("Erro,EspdManCTeException,Rejeição: CNPJ do emitente inválido");
        if (r.form.value(QStringLiteral("Justificativa")).trimmed().size() < 15)
            return QByteArray("Erro,EspdManCTeException,Rejeição: Justificativa com menos de 15 caracteres");
        // The numbers are compared as integers, since as text "9" would come after "10". Equal
        // ends are accepted and void a single number.
        if (r.form.value(QStringLiteral("CTIni")).toLongLong() > r.form.value(QStringLiteral("CTFin")).toLongLong())
            return QByteArray("Erro,EspdManCTeException,Rejeição: Numeração inicial maior que a final");
        // Nothing is recorded for the range, so a valid request gets this same answer however
        // often it is sent.
        return QByteArray("135260000000888|102|Inutilização de número homologado");
    }
    return std::nullopt;
}

} // namespace korva::test
