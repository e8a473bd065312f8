// The document manager's MDF-e routes: lots in the MDF-e's tx2 words, a send
// reply line per key, outcomes per key, the authority's checks of an MDF-e's
// key, and the closing event.
#include "support/FakeDocumentManager.h"

#include <QRegularExpression>

namespace korva::test {

// Splits the text lines of an MDF-e lot. Unlike the CT-e's, a document has no closing line: it
// runs until the next incluirenviMDFe or the end of the text. The lot number is therefore read
// inside a document and not in the header.
FakeDocumentManager::Lot FakeDocumentManager::parseMdfeLot(const QStringList& lines)
{
    Lot lot;
    LotDocument* doc = nullptr;
    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        if (line == QLatin1String("incluirenviMDFe")) {
            lot.documents.append(LotDocument{});
            // Taken again after every append, because growing the list may move the documents it
            // already holds.
            doc = &lot.documents.last();
            doc->lines.append(line);
            continue;
        }
        // Ahead of the first document only the format line is known; anything else is kept in
        // unread.
        if (!doc) {
            if (line == QLatin1String("Formato=tx2"))
                lot.tx2 = true;
            else
                lot.unread.append(line);
            continue;
        }
        doc->lines.append(line);
        // The first idLote of the whole lot gives the number. Those of later documents change
        // nothing but are still kept among their lines.
        if (line.startsWith(QStringLiteral("idLote=")) && lot.number.isEmpty())
            lot.number = line.mid(7);
        else if (line.startsWith(QStringLiteral("ID_3=MDFe"), Qt::CaseInsensitive))
            doc->key = line.mid(9);
        else if (line.startsWith(QStringLiteral("TPEMIS_15="), Qt::CaseInsensitive))
            doc->tpEmis = line.mid(10);
    }
    return lot;
}

// Returns the first refusal that applies, or nullopt. The order decides which code a manifest with
// several errors gets: key, CNPJ, missing documents or driver, trailers, then unloading towns.
std::optional<FakeDocumentManager::Outcome> FakeDocumentManager::refusalMDFe(const LotDocument& d)
{
    const QMap<QString, QString> m = lotRecord(d, QStringLiteral("salvarenviMDFe"));
    const QString cnpj = m.value(QStringLiteral("CNPJ_26")).trimmed();
    // The field names stand in the same order as in refusalCTe, that of the key's parts; 58 is the
    // MDF-e's document model.
    if (std::optional<Outcome> recusa =
            keyRefusal(d.key, m, {"CUF_5", "DHEMI_14", "MOD_8", "SERIE_9", "NMDF_10", "TPEMIS_15", "CMDF_11", "CDV_12"},
                       cnpj, QStringLiteral("58")))
        return recusa;
    if (!validCnpj(cnpj))
        return Outcome::rejeitada(QStringLiteral("207"), QStringLiteral("Rejeição: CNPJ do emitente inválido"));
    // A manifest carries documents and a driver.
    if (!d.lines.contains(QStringLiteral("incluirinfMunDescarga")) || !d.lines.contains(QStringLiteral("incluircondutor")))
        return Outcome::rejeitada(QStringLiteral("215"), QStringLiteral("Rejeição: Falha no schema XML"));
    // A trailer states its plate, tare, body type and state (the schema's required fields).
    QMap<QString, QString> reboque;
    // True between incluirveicReboque and salvarveicReboque. Only lines in that stretch are
    // collected, so a field elsewhere in the manifest cannot fill a gap in a trailer.
    bool emReboque = false;
    for (const QString& linha : d.lines) {
        if (linha.compare(QStringLiteral("incluirveicReboque"), Qt::CaseInsensitive) == 0) {
            emReboque = true;
            // Cleared for each trailer; otherwise the plate of the first would satisfy the check
            // of a second that has none.
            reboque.clear();
        } else if (emReboque && linha.compare(QStringLiteral("salvarveicReboque"), Qt::CaseInsensitive) == 0) {
            emReboque = false;
            // The four fields are judged when the trailer is saved, and a value of spaces counts
            // as missing. A manifest without trailers never gets here and passes.
            for (const char* campo : {"PLACA_RODO_17", "TARA_RODO_18", "TPCAR_RODO_43", "UF_RODO_44"})
                if (reboque.value(QLatin1String(campo)).trimmed().isEmpty())
                    return Outcome::rejeitada(QStringLiteral("215"), QStringLiteral("Rejeição: Falha no schema XML"));
        } else if (emReboque && linha.contains(u'=')) {
            // Names are stored in upper case to match the list above, so "placa_rodo_17=ABC1D23"
            // is found as PLACA_RODO_17. The value is everything after the first equals sign,
            // further ones included.
            reboque.insert(linha.section(u'=', 0, 0).toUpper(), linha.section(u'=', 1));
        }
    }
    // Every unloading town lies in the unloading state (its IBGE code's first two digits).
    const QString ufFim = codigoUf(m.value(QStringLiteral("UFFIM_19")).trimmed());
    // The prefix has 16 characters, so mid(16, 2) takes the first two digits of the town. With SP
    // as the state, 3550308 gives 35 and passes, while 3304557 gives 33 and is refused. An unknown
    // state has an empty code, which no town's digits equal.
    for (const QString& linha : d.lines)
        if (linha.startsWith(QStringLiteral("cMunDescarga_46="), Qt::CaseInsensitive) && linha.mid(16, 2) != ufFim)
            return Outcome::rejeitada(QStringLiteral("612"), QStringLiteral("Rejeição: Código de Município diverge da "
                                                                            "UF de descarregamento do MDF-e"));
    return std::nullopt;
}

// Gives the two-digit IBGE code of a state, or an empty string for letters not in the table. Case
// does not matter, but spaces do, so the caller trims first.
QString FakeDocumentManager::codigoUf(const QString& uf)
{
    // Built once, on the first call, and only read afterwards.
    static const QMap<QString, QString> codigos = {
        {QStringLiteral("RO"), QStringLiteral("11")}, {QStringLiteral("AC"), QStringLiteral("12")},
        {QStringLiteral("AM"), QStringLiteral("13")}, {QStringLiteral("RR"), QStringLiteral("14")},
        {QStringLiteral("PA"), QStringLiteral("15")}, {QStringLiteral("AP"), QStringLiteral("16")},
        {QStringLiteral("TO"), QStringLiteral("17")}, {QStringLiteral("MA"), QStringLiteral("21")},
        {QStringLiteral("PI"), QStringLiteral("22")}, {QStringLiteral("CE"), QStringLiteral("23")},
        {QStringLiteral("RN"), QStringLiteral("24")}, {QStringLiteral("PB"), QStringLiteral("25")},
        {QStringLiteral("PE"), QStringLiteral("26")}, {QStringLiteral("AL"), QStringLiteral("27")},
        {QStringLiteral("SE"), QStringLiteral("28")}, {QStringLiteral("BA"), QStringLiteral("29")},
        {QStringLiteral("MG"), QStringLiteral("31")}, {QStringLiteral("ES"), QStringLiteral("32")},
        {QStringLiteral("RJ"), QStringLiteral("33")}, {QStringLiteral("SP"), QStringLiteral("35")},
        {QStringLiteral("PR"), QStringLiteral("41")}, {QStringLiteral("SC"), QStringLiteral("42")},
        {QStringLiteral("RS"), QStringLiteral("43")}, {QStringLiteral("MS"), QStringLiteral("50")},
        {QStringLiteral("MT"), QStringLiteral("51")}, {QStringLiteral("GO"), QStringLiteral("52")},
        {QStringLiteral("DF"), QStringLiteral("53")},
    };
    return codigos.value(uf.toUpper());
}

// Tells whether the manifest's state forbids an event, and returns the error reply if so. Closed
// and cancelled manifests refuse every event; closing also demands Autorizada. The other events
// leave that to their caller, which looks for the protocol before it asks here. An unknown key
// reads as an empty state and adds no record.
std::optional<QByteArray> FakeDocumentManager::mdfeEventRefusal(const QString& key, bool closing) const
{
    const QString situacao = m_documents.value(key).value(QStringLiteral("situacao"));
    // The code is plain ASCII, but the text has accents and must be read as UTF-8; as Latin-1 each
    // accented letter would turn into two wrong ones.
    const auto recusa = [this](const char* codigo, const char* texto) {
        return errorText(QStringLiteral("EspdManMDFeException"),
                         QLatin1String(codigo) + QStringLiteral(" - ") + QString::fromUtf8(texto));
    };
    if (situacao.compare(QStringLiteral("Encerrada"), Qt::CaseInsensitive) == 0)
        return recusa("609", "Rejeição: MDF-e já está encerrado na base de dados da SEFAZ");
    if (situacao.compare(QStringLiteral("Cancelada"), Qt::CaseInsensitive) == 0)
        return recusa("218", "Rejeição: MDF-e já está cancelado na base de dados da SEFAZ");
    // Reached only when the state is neither closed nor cancelled, so this catches a manifest that
    // was never authorised.
    if (closing && situacao.compare(QStringLiteral("Autorizada"), Qt::CaseInsensitive) != 0)
        return recusa("217", "Rejeição: MDF-e não consta na base de dados da SEFAZ");
    return std::nullopt;
}

// Fills the key into both %1 marks with one arg call. The protocol number is the same for every
// manifest.
QString FakeDocumentManager::procXmlMDFe(const QString& key)
{
    return QStringLiteral("<mdfeProc versao=\"3.00\"><MDFe><infMDFe Id=\"MDFe%1\"/></MDFe><protMDFe><infProt><chMDFe>%1"
                          "</chMDFe><nProt>958260000000001</nProt></infProt></protMDFe></mdfeProc>")
        .arg(key);
}

// Makes mdfe/encerra of this key fail with the given exception. The entry is not used up by a
// request, so every later closing of the key fails too; a second call for the key replaces the
// exception.
void FakeDocumentManager::scriptClosing(const QString& key, const QString& exception)
{
    std::lock_guard lock(m_lock);
    m_closingFailures.insert(key, exception);
}

// Answers one MDF-e request by its path, with nullopt when no route here takes it. Sending and
// resolving fill the record in m_documents, the events move its situacao, and the XML and print
// routes read it.
std::optional<QByteArray> FakeDocumentManager::mdfeReply(const ManagerRequest& r)
{
    const QString& p = r.path;
    const QString chave = r.form.value(QStringLiteral("chaveNota"));
    // What the manager keeps of a manifest after its outcome.
    const auto guarda = [this](const QString& key, const QString& numero) {
        // Must run after receive or applyOutcome, as it derives the XML from the nprotenvio then
        // in the record. An empty numero keeps the stored nmdf, which is what the resolve relies
        // on.
        QMap<QString, QString>& f = m_documents[key];
        if (!numero.isEmpty())
            f.insert(QStringLiteral("nmdf"), numero);
        const bool autorizada = !f.value(QStringLiteral("nprotenvio")).isEmpty();
        // Without a protocol both texts are overwritten with an empty string, so a record never
        // keeps the XML of an earlier authorisation.
        f.insert(QStringLiteral("xml"), autorizada ? procXmlMDFe(key) : QString());
        f.insert(QStringLiteral("xmldestinatario"), autorizada ? procXmlMDFe(key) : QString());
    };
    if (p == QLatin1String("mdfe/envia") && r.form.contains(QStringLiteral("arquivo"))) {
        // The lot of this request must already have been added to m_lots; the newest one is taken
        // as its own.
        const Lot lot = m_lots.last();
        if (lot.number.isEmpty() || !lot.tx2 || lot.documents.isEmpty())
            return errorText(QStringLiteral("EspdManMDFeException"), QStringLiteral("Lote inválido"));
        // One line per document, in the order of the lot. Each says that the lot was received,
        // whatever refusalMDFe finds in that document.
        QStringList linhas;
        for (const LotDocument& d : lot.documents) {
            const QMap<QString, QString> m = lotRecord(d, QStringLiteral("salvarenviMDFe"));
            receive(lot.number, d, m.value(QStringLiteral("NMDF_10")), m.value(QStringLiteral("SERIE_9")), &refusalMDFe);
            guarda(d.key, m.value(QStringLiteral("NMDF_10")));
            m_documents[d.key].insert(QStringLiteral("nlote"), lot.number);
            linhas.append(lot.number + m_delimiter + d.key + m_delimiter + QStringLiteral("Lote recebido"));
        }
        return linhas.join(QStringLiteral("\r\n")).toUtf8();
    }
    if (p == QLatin1String("mdfe/resolve")) {
        if (std::optional<QByteArray> e = resolveError(chave, QStringLiteral("EspdManMDFeHandleNotFoundException"),
                                                       QStringLiteral("MDFe não encontrado no Manager")))
            return *e;
        // The number is passed empty because the request has only the key; guarda then leaves the
        // stored one alone.
        applyOutcome(chave, QString(), QString());
        guarda(chave, QString());
        return QByteArray("OK");
    }
    if (p == QLatin1String("mdfe/descarta"))
        return discard(chave);
    if (p == QLatin1String("mdfe/encerra")) {
        const QString key = r.form.value(QStringLiteral("ChaveNota"));
        // A scripted failure comes before every other check, so it also answers for a key the
        // manager does not hold.
        if (m_closingFailures.contains(key))
            return errorText(m_closingFailures.value(key), QStringLiteral("Evento rejeitado"));
        if (!m_documents.contains(key))
            return errorText(QStringLiteral("EspdManMDFeHandleNotFoundException"),
                             QStringLiteral("MDFe não encontrado no Manager"));
        if (std::optional<QByteArray> recusa = mdfeEventRefusal(key, true))
            return *recusa;
        // Once the state is Encerrada, a second closing, a cancellation or a further driver is
        // refused with 609. The closing protocol stays in the record, since this reply has only
        // the code and the text.
        QMap<QString, QString>& f = m_documents[key];
        f.insert(QStringLiteral("situacao"), QStringLiteral("Encerrada"));
        f.insert(QStringLiteral("dtencerramento"), QStringLiteral("18/12/2026 09:00:00"));
        f.insert(QStringLiteral("nprotenc"), QStringLiteral("958260000000077"));
        return (QStringLiteral("135") + m_delimiter + QStringLiteral("Evento registrado e vinculado a MDF-e")).toUtf8();
    }
    // Events of an authorised MDF-e the manager holds: cancellation and a further driver.
    if (p == QLatin1String("mdfe/cancela") || p == QLatin1String("mdfe/inccond")) {
        const QString key = r.form.value(QStringLiteral("ChaveNota"));
        // contains() is asked first, so the operator[] after it cannot create an empty record for
        // an unknown key.
        if (!m_documents.contains(key) || m_documents[key].value(QStringLiteral("nprotenvio")).isEmpty())
            return errorText(QStringLiteral("EspdManMDFeHandleNotFoundException"),
                             QStringLiteral("MDFe não autorizado no Manager"));
        // closing is false because the protocol has just been checked; only the closed and
        // cancelled states are left to rule out.
        if (std::optional<QByteArray> recusa = mdfeEventRefusal(key, false))
            return *recusa;
        // Checks the form alone: "2026-12-18T09:00:00-03:00" passes, while a text ending in "Z" or
        // with fractions of a second does not.
        if (!r.form.value(QStringLiteral("DHEvento")).contains(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d$"))))
            return errorText(QStringLiteral("EspdManMDFeException"), QStringLiteral("DHEvento inválido"));
        // A further driver leaves here, before the reason is asked for, and changes nothing in the
        // record.
        if (p == QLatin1String("mdfe/inccond"))
            return (QStringLiteral("135") + m_delimiter + QStringLiteral("Evento registrado e vinculado a MDF-e")).toUtf8();
        // A refusal has "0" in the place of the protocol, so it has three fields like the success
        // below.
        if (r.form.value(QStringLiteral("Justificativa")).trimmed().size() < 15)
            return (QStringLiteral("0") + m_delimiter + QStringLiteral("215") + m_delimiter +
                    QStringLiteral("Justificativa com menos de 15 caracteres"))
                .toUtf8();
        QMap<QString, QString>& f = m_documents[key];
        f.insert(QStringLiteral("situacao"), QStringLiteral("Cancelada"));
        // The same number is written in the reply below; change both together, or the record and
        // the reply disagree.
        f.insert(QStringLiteral("nprotcanc"), QStringLiteral("958260000000099"));
        return (QStringLiteral("958260000000099") + m_delimiter + QStringLiteral("135") + m_delimiter +
                QStringLiteral("Evento registrado e vinculado a MDF-e"))
            .toUtf8();
    }
    // The authorised XML and the DAMDFE of a manifest the manager holds: on
    // its printer (Url=0) or as the address of a PDF put with servePrintPdf.
    if (p == QLatin1String("mdfe/xml") || p == QLatin1String("mdfe/imprime")) {
        const QString key = r.query.value(QStringLiteral("chavenota"));
        // A copy, empty for an unknown key, so looking up a manifest leaves m_documents as it was.
        const QMap<QString, QString> f = m_documents.value(key);
        const QString xml = f.value(QStringLiteral("xml"));
        // Either the XML or the protocol is enough. A record with a protocol and no XML is
        // accepted, and its XML is built from the key just below.
        if (xml.isEmpty() && f.value(QStringLiteral("nprotenvio")).isEmpty())
            return errorText(QStringLiteral("EspdManMDFeHandleNotFoundException"),
                             QStringLiteral("MDFe não encontrado no Manager"));
        if (p == QLatin1String("mdfe/xml"))
            return (xml.isEmpty() ? procXmlMDFe(key) : xml).toUtf8();
        // Only "1" asks for an address; any other value, or none, counts as a print on the
        // manager's printer.
        if (r.query.value(QStringLiteral("url")) != QLatin1String("1"))
            return QByteArray("OK");
        // The demo's manager draws the DAMDFE of one it holds.
        if (!m_files.contains(key + QStringLiteral(".pdf")) && m_drawDanfe)
            m_files.insert(key + QStringLiteral(".pdf"),
                           pdf(QStringLiteral("DAMDFE - MDF-e %1 - Chave %2").arg(f.value(QStringLiteral("nmdf")), key)));
        // Looked up again after the possible drawing. A drawn PDF stays in m_files, so later
        // prints reuse it, and one put there beforehand is not replaced. With m_drawDanfe off, a
        // missing file ends here.
        if (!m_files.contains(key + QStringLiteral(".pdf")))
            return errorText(QStringLiteral("EspdManMDFeException"), QStringLiteral("DAMDFE não gerado"));
        return (baseUrl() + QStringLiteral("/arquivos/") + key + QStringLiteral(".pdf")).toUtf8();
    }
    if (p == QLatin1String("mdfe/email"))
        return QByteArray("OK,Email enviado com sucesso");
    return std::nullopt;
}

} // namespace korva::test
