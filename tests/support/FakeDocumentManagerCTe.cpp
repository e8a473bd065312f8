// The document manager's CT-e routes: lots in the CT-e's tx2 words, outcomes
// per key, and the authority's checks of a CT-e's key.
#include "support/FakeDocumentManager.h"

#include <QUrl>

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

} // namespace

FakeDocumentManager::Lot FakeDocumentManager::parseCteLot(const QStringList& lines)
{
    Lot lot;
    LotDocument* doc = nullptr;
    for (const QString& line : lines) {
        if (line.isEmpty())
            continue;
        if (line == QLatin1String("incluirCTe")) {
            lot.documents.append(LotDocument{});
            doc = &lot.documents.last();
            doc->lines.append(line);
            continue;
        }
        if (!doc) {
            if (line.startsWith(QStringLiteral("idLote=")) && lot.number.isEmpty())
                lot.number = line.mid(7);
            else if (line == QLatin1String("Formato=tx2"))
                lot.tx2 = true;
            else
                lot.unread.append(line);
            continue;
        }
        doc->lines.append(line);
        if (line.startsWith(QStringLiteral("ID_3=CTe"), Qt::CaseInsensitive))
            doc->key = line.mid(8);
        else if (line.startsWith(QStringLiteral("TPEMIS_15="), Qt::CaseInsensitive))
            doc->tpEmis = line.mid(10);
        else if (line.startsWith(QStringLiteral("emaildestinatario=")))
            doc = nullptr;
    }
    if (doc)
        lot.unread.append(QStringLiteral("incluirCTe without emaildestinatario"));
    return lot;
}

std::optional<FakeDocumentManager::Outcome> FakeDocumentManager::refusalCTe(const LotDocument& d)
{
    QMap<QString, QString> cte;
    for (const QString& linha : d.lines) {
        if (linha == QLatin1String("salvarCTe"))
            break;
        const qsizetype igual = linha.indexOf(u'=');
        if (igual > 0)
            cte.insert(linha.left(igual).toUpper(), linha.mid(igual + 1));
    }
    const QString cnpj = cte.value(QStringLiteral("CNPJ_95")).trimmed();
    const QString emissao = cte.value(QStringLiteral("DHEMI_13"));
    const QString composta = cte.value(QStringLiteral("CUF_5")) + emissao.mid(2, 2) + emissao.mid(5, 2) +
                             cnpj.rightJustified(14, u'0') + cte.value(QStringLiteral("MOD_10")) +
                             cte.value(QStringLiteral("SERIE_11")).rightJustified(3, u'0') +
                             cte.value(QStringLiteral("NCT_12")).rightJustified(9, u'0') +
                             cte.value(QStringLiteral("TPEMIS_15")) + cte.value(QStringLiteral("CCT_6")) +
                             cte.value(QStringLiteral("CDV_16"));
    if (!digitos(d.key, 44) || composta != d.key || d.key.mid(20, 2) != QLatin1String("57"))
        return Outcome::rejeitada(QStringLiteral("502"),
                                  QStringLiteral("Rejeição: Erro na Chave de Acesso - Campo Id não corresponde à "
                                                 "concatenação dos campos correspondentes"));
    if (keyDigit(d.key.left(43)) != d.key.at(43))
        return Outcome::rejeitada(QStringLiteral("253"),
                                  QStringLiteral("Rejeição: Digito Verificador da chave de acesso composta inválida"));
    if (!validCnpj(cnpj))
        return Outcome::rejeitada(QStringLiteral("207"), QStringLiteral("Rejeição: CNPJ do emitente inválido"));
    return std::nullopt;
}

QString FakeDocumentManager::procXmlCTe(const QString& key)
{
    return QStringLiteral("<cteProc versao=\"3.00\"><CTe><infCte Id=\"CTe%1\"/></CTe><protCTe><infProt><chCTe>%1"
                          "</chCTe><nProt>135260000000001</nProt></infProt></protCTe></cteProc>")
        .arg(key);
}

std::optional<QByteArray> FakeDocumentManager::cteReply(const ManagerRequest& r)
{
    const QString& p = r.path;
    const QString chave = r.form.value(QStringLiteral("chaveNota"));
    if (p == QLatin1String("cte/envia") && r.form.contains(QStringLiteral("arquivo"))) {
        const Lot lot = m_lots.last();
        if (lot.number.isEmpty() || !lot.tx2)
            return erro(m_delimiter, QStringLiteral("EspdManCTeException"), QStringLiteral("Lote inválido")).toUtf8();
        for (const LotDocument& d : lot.documents) {
            QString numero, serie;
            for (const QString& l : d.lines) {
                if (l.startsWith(QStringLiteral("NCT_12="), Qt::CaseInsensitive))
                    numero = l.mid(7);
                else if (l.startsWith(QStringLiteral("SERIE_11="), Qt::CaseInsensitive))
                    serie = l.mid(9);
            }
            m_documents.remove(d.key);
            if (m_outcomes.value(d.key).empty())
                if (const std::optional<Outcome> recusa = refusalCTe(d))
                    m_outcomes[d.key].push_back(*recusa);
            applyOutcome(d.key, numero, serie);
            QMap<QString, QString>& f = m_documents[d.key];
            f.insert(QStringLiteral("nct"), numero);
            f.insert(QStringLiteral("xmlcteautorizado"),
                     f.value(QStringLiteral("nprotenvio")).isEmpty() ? QString() : procXmlCTe(d.key));
            m_lotOf.insert(d.key, lot.number);
        }
        return QByteArray("OK");
    }
    if (p == QLatin1String("cte/resolve")) {
        if (!m_documents.contains(chave))
            return erro(m_delimiter, QStringLiteral("EspdManCTeHandleNotFoundException"),
                        QStringLiteral("CTe não encontrado no Manager"))
                .toUtf8();
        auto it = m_outcomes.find(chave);
        if (it != m_outcomes.end() && !it->empty() && !it->front().exception.isEmpty()) {
            const Outcome o = it->front();
            it->pop_front();
            return erro(m_delimiter, o.exception, o.message).toUtf8();
        }
        const QString numero = m_documents.value(chave).value(QStringLiteral("nct"));
        applyOutcome(chave, numero, QString());
        QMap<QString, QString>& f = m_documents[chave];
        f.insert(QStringLiteral("xmlcteautorizado"),
                 f.value(QStringLiteral("nprotenvio")).isEmpty() ? QString() : procXmlCTe(chave));
        return QByteArray("OK");
    }
    if (p == QLatin1String("cte/descarta")) {
        if (m_discardFailures.contains(chave))
            return (QStringLiteral("Erro") + m_delimiter + m_discardFailures.value(chave)).toUtf8();
        if (!m_documents.contains(chave))
            return erro(m_delimiter, QStringLiteral("EspdManCTeHandleNotFoundException"),
                        QStringLiteral("CTe não foi encontrado no Manager"))
                .toUtf8();
        m_documents.remove(chave);
        m_lotOf.remove(chave);
        return QByteArray("OK");
    }
    if (p == QLatin1String("cte/xml")) {
        // A group and issuer, when named, must be the CT-e's own.
        QString cnpj;
        for (QChar c : m_expected.cnpj)
            if (c.isDigit())
                cnpj += c;
        const auto nomeado = [&](const char* campo, const QString& valor) {
            return r.query.contains(QLatin1String(campo)) && r.query.value(QLatin1String(campo)) != valor;
        };
        if (nomeado("grupo", m_expected.grupo) || nomeado("cnpj", cnpj))
            return erro(m_delimiter, QStringLiteral("EspdManCTeException"), QStringLiteral("Grupo ou CNPJ inválido"))
                .toUtf8();
        const QString xml =
            m_documents.value(r.query.value(QStringLiteral("chavenota"))).value(QStringLiteral("xmlcteautorizado"));
        if (xml.isEmpty())
            return erro(m_delimiter, QStringLiteral("EspdManCTeHandleNotFoundException"),
                        QStringLiteral("XML não encontrado"))
                .toUtf8();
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
        const QByteArray naoEncontrado = erro(m_delimiter, QStringLiteral("EspdManCTeHandleNotFoundException"),
                                              QStringLiteral("CTe não encontrado no Manager"))
                                             .toUtf8();
        if (url == QLatin1String("1")) {
            const QString nome = k + QStringLiteral(".pdf");
            if (!m_files.contains(nome))
                return naoEncontrado;
            return (baseUrl() + QStringLiteral("/arquivos/") + nome).toUtf8();
        }
        if (url == QLatin1String("2"))
            return m_documents.contains(k) ? QByteArray("OK") : naoEncontrado;
        return erro(m_delimiter, QStringLiteral("EspdManException"), QStringLiteral("Parâmetro Url inválido")).toUtf8();
    }
    // ---- CT-e cancellation and voiding ----
    if (p == QLatin1String("cte/cancela")) {
        const QString k = r.form.value(QStringLiteral("ChaveNota"));
        const QString fuso = r.form.value(QStringLiteral("fuso"));
        if (!m_documents.contains(k))
            return erro(m_delimiter, QStringLiteral("EspdManCTeHandleNotFoundException"),
                        QStringLiteral("CTe não encontrado no Manager"))
                .toUtf8();
        // The authority's event checks: the issuer of the key, the reason's
        // length and the time zone's form.
        if (r.form.value(QStringLiteral("CNPJ")) != k.mid(6, 14))
            return (QString() + m_delimiter + QStringLiteral("229") + m_delimiter +
                    QStringLiteral("Rejeição: CNPJ do emitente difere do CNPJ da chave de acesso"))
                .toUtf8();
        if (r.form.value(QStringLiteral("Justificativa")).trimmed().size() < 15)
            return (QString() + m_delimiter + QStringLiteral("229") + m_delimiter +
                    QStringLiteral("Rejeição: Justificativa com menos de 15 caracteres"))
                .toUtf8();
        if (fuso.size() != 6 || (fuso.at(0) != u'-' && fuso.at(0) != u'+') || fuso.at(3) != u':')
            return erro(m_delimiter, QStringLiteral("EspdManCTeException"), QStringLiteral("Fuso horário inválido"))
                .toUtf8();
        QMap<QString, QString>& f = m_documents[k];
        if (f.value(QStringLiteral("situacao")) != QLatin1String("Autorizada"))
            return (QString() + m_delimiter + QStringLiteral("218") + m_delimiter +
                    QStringLiteral("Rejeição: CT-e já está cancelado na base de dados da SEFAZ"))
                .toUtf8();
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
        QStringList esperado;
        for (const char* c : {"Ano", "cnpj", "Serie", "CTIni", "CTFin", "Justificativa"})
            esperado.append(QLatin1String(c) + QLatin1Char('=') + r.form.value(QLatin1String(c)));
        if (arquivo.split(QStringLiteral("\r\n")) != esperado)
            return erro(m_delimiter, QStringLiteral("EspdManCTeException"), QStringLiteral("Arquivo inválido")).toUtf8();
        if (!validCnpj(r.form.value(QStringLiteral("cnpj"))))
            return QByteArray("Erro,EspdManCTeException,Rejeição: CNPJ do emitente inválido");
        if (r.form.value(QStringLiteral("Justificativa")).trimmed().size() < 15)
            return QByteArray("Erro,EspdManCTeException,Rejeição: Justificativa com menos de 15 caracteres");
        if (r.form.value(QStringLiteral("CTIni")).toLongLong() > r.form.value(QStringLiteral("CTFin")).toLongLong())
            return QByteArray("Erro,EspdManCTeException,Rejeição: Numeração inicial maior que a final");
        return QByteArray("135260000000888|102|Inutilização de número homologado");
    }
    return std::nullopt;
}

} // namespace korva::test
