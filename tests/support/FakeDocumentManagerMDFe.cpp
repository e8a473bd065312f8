// The document manager's MDF-e routes: lots in the MDF-e's tx2 words, a send
// reply line per key, outcomes per key, the authority's checks of an MDF-e's
// key, and the closing event.
#include "support/FakeDocumentManager.h"

#include <QRegularExpression>

namespace korva::test {

namespace {

bool digitos(const QString& s, qsizetype tamanho)
{
    return s.size() == tamanho && std::all_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); });
}

QString erro(const QString& delimitador, const QString& nome, const QString& mensagem)
{
    return QStringLiteral("Erro") + delimitador + nome + delimitador + mensagem;
}

// The record's fields of one MDF-e, names in capitals.
QMap<QString, QString> registro(const FakeDocumentManager::LotDocument& d)
{
    QMap<QString, QString> m;
    for (const QString& linha : d.lines) {
        if (linha == QLatin1String("salvarenviMDFe"))
            break;
        const qsizetype igual = linha.indexOf(u'=');
        if (igual > 0)
            m.insert(linha.left(igual).toUpper(), linha.mid(igual + 1));
    }
    return m;
}

} // namespace

FakeDocumentManager::Lot FakeDocumentManager::parseMdfeLot(const QStringList& lines)
{
    Lot lot;
    LotDocument* doc = nullptr;
    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        if (line == QLatin1String("incluirenviMDFe")) {
            lot.documents.append(LotDocument{});
            doc = &lot.documents.last();
            doc->lines.append(line);
            continue;
        }
        if (!doc) {
            if (line == QLatin1String("Formato=tx2"))
                lot.tx2 = true;
            else
                lot.unread.append(line);
            continue;
        }
        doc->lines.append(line);
        if (line.startsWith(QStringLiteral("idLote=")) && lot.number.isEmpty())
            lot.number = line.mid(7);
        else if (line.startsWith(QStringLiteral("ID_3=MDFe"), Qt::CaseInsensitive))
            doc->key = line.mid(9);
        else if (line.startsWith(QStringLiteral("TPEMIS_15="), Qt::CaseInsensitive))
            doc->tpEmis = line.mid(10);
    }
    return lot;
}

std::optional<FakeDocumentManager::Outcome> FakeDocumentManager::refusalMDFe(const LotDocument& d)
{
    const QMap<QString, QString> m = registro(d);
    const QString cnpj = m.value(QStringLiteral("CNPJ_26")).trimmed();
    const QString emissao = m.value(QStringLiteral("DHEMI_14"));
    const QString composta = m.value(QStringLiteral("CUF_5")) + emissao.mid(2, 2) + emissao.mid(5, 2) +
                             cnpj.rightJustified(14, u'0') + m.value(QStringLiteral("MOD_8")) +
                             m.value(QStringLiteral("SERIE_9")).rightJustified(3, u'0') +
                             m.value(QStringLiteral("NMDF_10")).rightJustified(9, u'0') +
                             m.value(QStringLiteral("TPEMIS_15")) + m.value(QStringLiteral("CMDF_11")) +
                             m.value(QStringLiteral("CDV_12"));
    if (!digitos(d.key, 44) || composta != d.key || d.key.mid(20, 2) != QLatin1String("58"))
        return Outcome::rejeitada(QStringLiteral("502"),
                                  QStringLiteral("Rejeição: Erro na Chave de Acesso - Campo Id não corresponde à "
                                                 "concatenação dos campos correspondentes"));
    if (keyDigit(d.key.left(43)) != d.key.at(43))
        return Outcome::rejeitada(QStringLiteral("253"),
                                  QStringLiteral("Rejeição: Digito Verificador da chave de acesso composta inválida"));
    if (!validCnpj(cnpj))
        return Outcome::rejeitada(QStringLiteral("207"), QStringLiteral("Rejeição: CNPJ do emitente inválido"));
    // A manifest carries documents and a driver.
    if (!d.lines.contains(QStringLiteral("incluirinfMunDescarga")) || !d.lines.contains(QStringLiteral("incluircondutor")))
        return Outcome::rejeitada(QStringLiteral("215"), QStringLiteral("Rejeição: Falha no schema XML"));
    return std::nullopt;
}

QString FakeDocumentManager::procXmlMDFe(const QString& key)
{
    return QStringLiteral("<mdfeProc versao=\"3.00\"><MDFe><infMDFe Id=\"MDFe%1\"/></MDFe><protMDFe><infProt><chMDFe>%1"
                          "</chMDFe><nProt>958260000000001</nProt></infProt></protMDFe></mdfeProc>")
        .arg(key);
}

void FakeDocumentManager::scriptClosing(const QString& key, const QString& exception)
{
    std::lock_guard lock(m_lock);
    m_closingFailures.insert(key, exception);
}

std::optional<QByteArray> FakeDocumentManager::mdfeReply(const ManagerRequest& r)
{
    const QString& p = r.path;
    const QString chave = r.form.value(QStringLiteral("chaveNota"));
    const auto guarda = [this](const QString& key, const QString& numero, const QString& serie) {
        applyOutcome(key, numero, serie);
        QMap<QString, QString>& f = m_documents[key];
        if (!numero.isEmpty())
            f.insert(QStringLiteral("nmdf"), numero);
        const bool autorizada = !f.value(QStringLiteral("nprotenvio")).isEmpty();
        f.insert(QStringLiteral("xml"), autorizada ? procXmlMDFe(key) : QString());
        f.insert(QStringLiteral("xmldestinatario"), autorizada ? procXmlMDFe(key) : QString());
    };
    if (p == QLatin1String("mdfe/envia") && r.form.contains(QStringLiteral("arquivo"))) {
        const Lot lot = m_lots.last();
        if (lot.number.isEmpty() || !lot.tx2 || lot.documents.isEmpty())
            return erro(m_delimiter, QStringLiteral("EspdManMDFeException"), QStringLiteral("Lote inválido")).toUtf8();
        QStringList linhas;
        for (const LotDocument& d : lot.documents) {
            const QMap<QString, QString> m = registro(d);
            m_documents.remove(d.key);
            if (m_outcomes.value(d.key).empty())
                if (const std::optional<Outcome> recusa = refusalMDFe(d))
                    m_outcomes[d.key].push_back(*recusa);
            guarda(d.key, m.value(QStringLiteral("NMDF_10")), m.value(QStringLiteral("SERIE_9")));
            m_documents[d.key].insert(QStringLiteral("nlote"), lot.number);
            m_lotOf.insert(d.key, lot.number);
            linhas.append(lot.number + m_delimiter + d.key + m_delimiter + QStringLiteral("Lote recebido"));
        }
        return linhas.join(QStringLiteral("\r\n")).toUtf8();
    }
    if (p == QLatin1String("mdfe/resolve")) {
        if (!m_documents.contains(chave))
            return erro(m_delimiter, QStringLiteral("EspdManMDFeHandleNotFoundException"),
                        QStringLiteral("MDFe não encontrado no Manager"))
                .toUtf8();
        auto it = m_outcomes.find(chave);
        if (it != m_outcomes.end() && !it->empty() && !it->front().exception.isEmpty()) {
            const Outcome o = it->front();
            it->pop_front();
            return erro(m_delimiter, o.exception, o.message).toUtf8();
        }
        guarda(chave, QString(), QString());
        return QByteArray("OK");
    }
    if (p == QLatin1String("mdfe/descarta")) {
        if (m_discardFailures.contains(chave))
            return (QStringLiteral("Erro") + m_delimiter + m_discardFailures.value(chave)).toUtf8();
        m_documents.remove(chave);
        m_lotOf.remove(chave);
        return QByteArray("OK");
    }
    if (p == QLatin1String("mdfe/encerra")) {
        const QString key = r.form.value(QStringLiteral("ChaveNota"));
        if (m_closingFailures.contains(key))
            return erro(m_delimiter, m_closingFailures.value(key), QStringLiteral("Evento rejeitado")).toUtf8();
        if (!m_documents.contains(key))
            return erro(m_delimiter, QStringLiteral("EspdManMDFeHandleNotFoundException"),
                        QStringLiteral("MDFe não encontrado no Manager"))
                .toUtf8();
        QMap<QString, QString>& f = m_documents[key];
        f.insert(QStringLiteral("situacao"), QStringLiteral("Encerrada"));
        f.insert(QStringLiteral("dtencerramento"), QStringLiteral("18/12/2026 09:00:00"));
        f.insert(QStringLiteral("nprotenc"), QStringLiteral("958260000000077"));
        return (QStringLiteral("135") + m_delimiter + QStringLiteral("Evento registrado e vinculado a MDF-e")).toUtf8();
    }
    // Events of an authorised MDF-e the manager holds: cancellation and a further driver.
    if (p == QLatin1String("mdfe/cancela") || p == QLatin1String("mdfe/inccond")) {
        const QString key = r.form.value(QStringLiteral("ChaveNota"));
        if (!m_documents.contains(key) || m_documents[key].value(QStringLiteral("nprotenvio")).isEmpty())
            return erro(m_delimiter, QStringLiteral("EspdManMDFeHandleNotFoundException"),
                        QStringLiteral("MDFe não autorizado no Manager"))
                .toUtf8();
        if (!r.form.value(QStringLiteral("DHEvento")).contains(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d$"))))
            return erro(m_delimiter, QStringLiteral("EspdManMDFeException"), QStringLiteral("DHEvento inválido"))
                .toUtf8();
        if (p == QLatin1String("mdfe/inccond"))
            return (QStringLiteral("135") + m_delimiter + QStringLiteral("Evento registrado e vinculado a MDF-e")).toUtf8();
        if (r.form.value(QStringLiteral("Justificativa")).trimmed().size() < 15)
            return (QStringLiteral("0") + m_delimiter + QStringLiteral("215") + m_delimiter +
                    QStringLiteral("Justificativa com menos de 15 caracteres"))
                .toUtf8();
        QMap<QString, QString>& f = m_documents[key];
        f.insert(QStringLiteral("situacao"), QStringLiteral("Cancelada"));
        f.insert(QStringLiteral("nprotcanc"), QStringLiteral("958260000000099"));
        return (QStringLiteral("958260000000099") + m_delimiter + QStringLiteral("135") + m_delimiter +
                QStringLiteral("Evento registrado e vinculado a MDF-e"))
            .toUtf8();
    }
    // The authorised XML and the DAMDFE of a manifest the manager holds: on
    // its printer (Url=0) or as the address of a PDF put with servePrintPdf.
    if (p == QLatin1String("mdfe/xml") || p == QLatin1String("mdfe/imprime")) {
        const QString key = r.query.value(QStringLiteral("chavenota"));
        const QMap<QString, QString> f = m_documents.value(key);
        const QString xml = f.value(QStringLiteral("xml"));
        if (xml.isEmpty() && f.value(QStringLiteral("nprotenvio")).isEmpty())
            return erro(m_delimiter, QStringLiteral("EspdManMDFeHandleNotFoundException"),
                        QStringLiteral("MDFe não encontrado no Manager"))
                .toUtf8();
        if (p == QLatin1String("mdfe/xml"))
            return (xml.isEmpty() ? procXmlMDFe(key) : xml).toUtf8();
        if (r.query.value(QStringLiteral("url")) != QLatin1String("1"))
            return QByteArray("OK");
        // The demo's manager draws the DAMDFE of one it holds.
        if (!m_files.contains(key + QStringLiteral(".pdf")) && m_drawDanfe)
            m_files.insert(key + QStringLiteral(".pdf"),
                           pdf(QStringLiteral("DAMDFE - MDF-e %1 - Chave %2").arg(f.value(QStringLiteral("nmdf")), key)));
        if (!m_files.contains(key + QStringLiteral(".pdf")))
            return erro(m_delimiter, QStringLiteral("EspdManMDFeException"), QStringLiteral("DAMDFE não gerado"))
                .toUtf8();
        return (baseUrl() + QStringLiteral("/arquivos/") + key + QStringLiteral(".pdf")).toUtf8();
    }
    if (p == QLatin1String("mdfe/email"))
        return QByteArray("OK,Email enviado com sucesso");
    return std::nullopt;
}

} // namespace korva::test
