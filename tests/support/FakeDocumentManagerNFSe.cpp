// The document manager's NFS-e routes: consultations of the TspdNFSe view by
// handle, integration id, or CNPJ, RPS and series; the resolve of a handle;
// the discard, which forgets the NFS-e; the send of a lot of RPS, each
// refused when its company, number and series exist.
#include "support/FakeDocumentManager.h"

#include <QRegularExpression>

namespace korva::test {

namespace {

// One error line: the word Erro, the exception and the message. It stays a QString because the
// send joins several such lines; other callers encode it at once.
QString erro(const QString& delimitador, const QString& mensagem)
{
    return QStringLiteral("Erro") + delimitador + QStringLiteral("EspdManNFSeException") + delimitador + mensagem;
}

// "a=1 and b=2" as its pairs; empty when any part is not name=value.
QMap<QString, QString> filtro(const QString& texto)
{
    // "cnpj=123 and nrps=7" becomes cnpj to 123 and nrps to 7. Names are lowered, so they can be
    // written in any case; values keep theirs. A name given twice keeps the last value.
    QMap<QString, QString> m;
    for (const QString& parte : texto.split(QStringLiteral(" and "))) {
        const qsizetype igual = parte.indexOf(u'=');
        // Catches a part without an equals sign and one without a name. Empty text ends here too,
        // as splitting it gives one empty part.
        if (igual <= 0)
            return {};
        m.insert(parte.left(igual).trimmed().toLower(), parte.mid(igual + 1).trimmed());
    }
    return m;
}

} // namespace

// Reads the lot and answers with one line per SALVARRPS, in order. An RPS that is refused does not
// stop the others, so a reply can mix errors and handles. Accepted ones are added to m_nfse, where
// the routes of nfseReply find them.
QByteArray FakeDocumentManager::nfseEnvia(const ManagerRequest& r)
{
    const QStringList linhas = r.form.value(QStringLiteral("arquivo")).split(QStringLiteral("\r\n"));
    if (!linhas.contains(QStringLiteral("formato=tx2")) ||
        !std::any_of(linhas.cbegin(), linhas.cend(), [](const QString& l) { return l.startsWith(QStringLiteral("nomecidade=")); }))
        return erro(m_delimiter, QStringLiteral("Lote sem formato ou cidade")).toUtf8();
    // The company is the expected one, not one named in the lot, reduced to digits:
    // "12.345.678/0001-95" becomes "12345678000195". Consultations and cancellations compare with
    // this form.
    const QString cnpj = QString(m_expected.cnpj).remove(QRegularExpression(QStringLiteral("[^0-9]")));
    QStringList resposta;
    QMap<QString, QString> rps;
    // True between INCLUIRRPS and SALVARRPS, so header pairs such as nomecidade do not end up in
    // an RPS.
    bool aberto = false;
    for (const QString& l : linhas) {
        if (l == QLatin1String("INCLUIRRPS")) {
            aberto = true;
            // Starts each RPS empty, so a field missing from one is not filled from the one
            // before.
            rps.clear();
            continue;
        }
        if (l != QLatin1String("SALVARRPS")) {
            const qsizetype igual = l.indexOf(u'=');
            // Names are stored in upper case, hence the upper-case lookups below; a line without a
            // name or an equals sign is passed over.
            if (aberto && igual > 0)
                rps.insert(l.left(igual).toUpper(), l.mid(igual + 1));
            continue;
        }
        aberto = false;
        // The second name is used only when the first is absent. A NUMERORPS that is present but
        // empty stays empty and is refused below.
        const QString nrps = rps.value(QStringLiteral("NUMERORPS"), rps.value(QStringLiteral("NUMERORT")));
        const QString serie = rps.value(QStringLiteral("SERIERPS"), rps.value(QStringLiteral("CODIGOSERIERT")));
        const QString id = rps.value(QStringLiteral("IDINTEGRACAO"));
        if (nrps.isEmpty() || serie.isEmpty() || id.isEmpty()) {
            resposta.append(erro(m_delimiter, QStringLiteral("RPS sem número, série ou código de integração")));
            continue;
        }
        // Accepted RPS join m_nfse at once, so this also catches a repeat within the same lot. The
        // integration id plays no part: the same company, number and series are refused even with
        // a new one.
        if (std::any_of(m_nfse.cbegin(), m_nfse.cend(),
                        [&](const Nfse& n) { return n.cnpj == cnpj && n.nrps == nrps && n.serie == serie; })) {
            resposta.append(QStringLiteral("Erro") + m_delimiter + QStringLiteral("EspdManNFSeJaExisteException") +
                            m_delimiter + QStringLiteral("O RPS já existe: rps(%1) série(%2)").arg(nrps, serie));
            continue;
        }
        // The first RPS of an empty store gets 5001; with two already held the next gets 5003.
        const QString handle = QString::number(5000 + m_nfse.size() + 1);
        // The values follow the order of Nfse's members. Registrada is the state nfse/resolve
        // looks for, so another text here would leave the RPS unauthorised.
        m_nfse.append({handle, id, cnpj, nrps, serie,
                       {{QStringLiteral("situacao"), QStringLiteral("Registrada")},
                        {QStringLiteral("motivo"), QStringLiteral("RPS recebido")}}});
        resposta.append(handle + m_delimiter + id + m_delimiter + nrps + m_delimiter + serie);
    }
    return resposta.join(QStringLiteral("\r\n")).toUtf8();
}

// Adds the NFS-e as given, under m_lock and without the duplicate check that a sent RPS goes
// through.
void FakeDocumentManager::storeNfse(const Nfse& nfse)
{
    std::lock_guard lock(m_lock);
    m_nfse.append(nfse);
}

// Tells whether a handle is still held; after nfse/descarta it is not.
bool FakeDocumentManager::knowsNfse(const QString& handle) const
{
    std::lock_guard lock(m_lock);
    return std::any_of(m_nfse.cbegin(), m_nfse.cend(), [&](const Nfse& n) { return n.handle == handle; });
}

// Answers one NFS-e request by its path, or gives nullopt when no route here takes it. All of them
// work on the list m_nfse: the send adds to it, resolve and cancel change the situacao, discard
// removes, and the rest only read.
std::optional<QByteArray> FakeDocumentManager::nfseReply(const ManagerRequest& r)
{
    const QString& p = r.path;
    if (p == QLatin1String("nfse/consulta")) {
        if (r.query.value(QStringLiteral("visao")) != QLatin1String("TspdNFSe"))
            return erro(m_delimiter, QStringLiteral("Visão inválida")).toUtf8();
        const QMap<QString, QString> f = filtro(r.query.value(QStringLiteral("filtro")));
        static const QStringList nomes{QStringLiteral("handle"), QStringLiteral("idintegracao"), QStringLiteral("cnpj"),
                                       QStringLiteral("nrps"), QStringLiteral("serie")};
        // An empty map means the filter could not be read. An unknown column is refused too;
        // otherwise it would simply match nothing and look like a missing NFS-e.
        if (f.isEmpty() || std::any_of(f.keyBegin(), f.keyEnd(), [](const QString& k) { return !nomes.contains(k); }))
            return erro(m_delimiter, QStringLiteral("Filtro inválido")).toUtf8();
        const QStringList campos = r.query.value(QStringLiteral("campos")).split(u',', Qt::SkipEmptyParts);
        QStringList linhas;
        for (const Nfse& n : m_nfse) {
            // The fixed members under their column names, so that the filter and the requested
            // fields can both look them up by text.
            const QMap<QString, QString> valores{{QStringLiteral("handle"), n.handle},
                                                 {QStringLiteral("idintegracao"), n.idIntegracao},
                                                 {QStringLiteral("cnpj"), n.cnpj},
                                                 {QStringLiteral("nrps"), n.nrps},
                                                 {QStringLiteral("serie"), n.serie}};
            bool passa = true;
            // Every condition must hold, and values are compared as exact text: "007" does not
            // find "7".
            for (auto it = f.cbegin(); it != f.cend(); ++it)
                passa = passa && valores.value(it.key()) == it.value();
            if (!passa)
                continue;
            QStringList linha;
            for (const QString& c : campos) {
                const QString nome = c.trimmed().toLower();
                // A member comes before an entry of campos with the same name. A column known to
                // neither gives an empty field, which keeps the later ones in their places.
                linha.append(valores.contains(nome) ? valores.value(nome) : n.campos.value(nome));
            }
            linhas.append(linha.join(m_delimiter));
        }
        if (linhas.isEmpty())
            return QByteArray("Nenhum registro encontrado");
        // A limite that is missing, zero or not a number reads as 0 and limits nothing. With five
        // matches and limite=2, the first two in stored order are returned.
        const int limite = r.query.value(QStringLiteral("limite")).toInt();
        if (limite > 0)
            linhas = linhas.mid(0, limite);
        return linhas.join(QStringLiteral("\r\n")).toUtf8();
    }
    if (p == QLatin1String("nfse/envia"))
        return nfseEnvia(r);
    // Either spelling of the field is accepted, and the second is read only when the first is
    // absent.
    const QString handle = r.form.value(QStringLiteral("handle"), r.form.value(QStringLiteral("Handle")));
    // Searches when called, not here, so its answer reflects the list at that moment.
    const auto conhecida = [&] {
        return std::any_of(m_nfse.cbegin(), m_nfse.cend(), [&](const Nfse& n) { return n.handle == handle; });
    };
    if (p == QLatin1String("nfse/resolve")) {
        if (r.form.value(QStringLiteral("NomeCidade")).isEmpty())
            return erro(m_delimiter, QStringLiteral("Cidade não informada")).toUtf8();
        // Only an NFS-e still Registrada changes. Resolving it again finds nothing to change but
        // still answers OK, since the reply depends only on the handle being held.
        for (Nfse& n : m_nfse) {
            // The city hall's answer for a sent RPS: authorised.
            if (n.handle != handle || n.campos.value(QStringLiteral("situacao")) != QLatin1String("Registrada"))
                continue;
            n.campos.insert(QStringLiteral("situacao"), QStringLiteral("Autorizada"));
            n.campos.insert(QStringLiteral("motivo"), QStringLiteral("NFS-e autorizada"));
            // The protocol is made from the RPS number, so RPS 12 gets NFSE12.
            n.campos.insert(QStringLiteral("nprotocolo"), QStringLiteral("NFSE") + n.nrps);
            n.campos.insert(QStringLiteral("dtautorizacao"), QStringLiteral("17/12/2026 10:05:00"));
        }
        return conhecida() ? QByteArray("OK") : erro(m_delimiter, QStringLiteral("Handle não encontrado")).toUtf8();
    }
    // nfse/cancela: the NFS-e of the company, RPS and integration id.
    if (p == QLatin1String("nfse/cancela")) {
        // All of the fields must agree, and the first match is cancelled whatever its state. For
        // an RPS that was sent, CNPJ has to be digits only, as nfseEnvia stored it that way.
        const QMap<QString, QString>& f = r.form;
        for (Nfse& n : m_nfse)
            if (n.idIntegracao == f.value(QStringLiteral("IDIntegracao")) && n.nrps == f.value(QStringLiteral("NumRPS")) &&
                n.serie == f.value(QStringLiteral("SerieRPS")) && n.cnpj == f.value(QStringLiteral("CNPJ")) &&
                !f.value(QStringLiteral("NomeCidade")).isEmpty() && f.value(QStringLiteral("Grupo")) == m_expected.grupo) {
                n.campos.insert(QStringLiteral("situacao"), QStringLiteral("Cancelada"));
                return QByteArray("NFS-e cancelada");
            }
        return erro(m_delimiter, QStringLiteral("NFS-e não encontrada para cancelamento")).toUtf8();
    }
    // nfse/imprime of an NFS-e it holds: the address of the PDF put with
    // serveFile as "nfse-" + number + ".pdf" (url=1), or a print on the
    // manager's printer (Url=0).
    if (p == QLatin1String("nfse/imprime")) {
        const QString numero = r.query.value(QStringLiteral("numrps"));
        // A plain bool that hides the lambda of the same name above: a print names the RPS by
        // number and series, not by handle.
        const bool conhecida = std::any_of(m_nfse.cbegin(), m_nfse.cend(), [&](const Nfse& n) {
            return n.nrps == numero && n.serie == r.query.value(QStringLiteral("serierps"));
        });
        const QString nome = QStringLiteral("nfse-") + numero + QStringLiteral(".pdf");
        // Comes before the url is read, so a printer request for an unknown RPS, or one without a
        // city, is refused as well.
        if (!conhecida || r.query.value(QStringLiteral("nomecidade")).isEmpty())
            return erro(m_delimiter, QStringLiteral("NFS-e não encontrada para impressão")).toUtf8();
        if (r.query.value(QStringLiteral("url")) == QLatin1String("1"))
            return m_files.contains(nome) ? (baseUrl() + QStringLiteral("/arquivos/") + nome).toUtf8()
                                          : erro(m_delimiter, QStringLiteral("PDF indisponível")).toUtf8();
        return QByteArray("Impressão enviada");
    }
    // nfse/exportaxml: the address of the XML put with serveFile as
    // "nfse-" + number + ".xml", for an RPS of the company named by its range.
    if (p == QLatin1String("nfse/exportaxml")) {
        // This request is read from the text lines of its body, not from the form. Names are kept
        // as written, so their case must match exactly.
        QMap<QString, QString> f;
        for (const QString& l : r.text)
            if (const qsizetype igual = l.indexOf(u'='); igual > 0)
                f.insert(l.left(igual), l.mid(igual + 1));
        const QString numero = f.value(QStringLiteral("NInicial"));
        const QString nome = QStringLiteral("nfse-") + numero + QStringLiteral(".xml");
        const bool conhecida = std::any_of(m_nfse.cbegin(), m_nfse.cend(), [&](const Nfse& n) {
            return n.cnpj == f.value(QStringLiteral("CNPJ")) && n.nrps == numero;
        });
        // The range must be a single number, with NFinal equal to NInicial. A wrong field, an
        // unknown RPS and a missing file all get the same answer, so the reply does not tell which
        // it was.
        if (!conhecida || f.value(QStringLiteral("NFinal")) != numero || f.value(QStringLiteral("Tipo")) != QLatin1String("EMISSAO") ||
            f.value(QStringLiteral("DtInicial")).isEmpty() || f.value(QStringLiteral("NomeCidade")).isEmpty() ||
            f.value(QStringLiteral("URL")) != QLatin1String("1") || !m_files.contains(nome))
            return erro(m_delimiter, QStringLiteral("Nenhuma NFS-e para exportar")).toUtf8();
        return (baseUrl() + QStringLiteral("/arquivos/") + nome).toUtf8();
    }
    // nfse/email: the fields as one encoded text; the handle must be known.
    if (p == QLatin1String("nfse/email")) {
        // The body is split as for the export: a line counts only with a name before its first
        // equals sign, and the value may hold further ones.
        QMap<QString, QString> campos;
        for (const QString& l : r.text)
            if (const qsizetype igual = l.indexOf(u'='); igual > 0)
                campos.insert(l.left(igual), l.mid(igual + 1));
        const QString h = campos.value(QStringLiteral("Handle"));
        if (campos.value(QStringLiteral("EmailTomador")).isEmpty() ||
            !std::any_of(m_nfse.cbegin(), m_nfse.cend(), [&](const Nfse& n) { return n.handle == h; }))
            return erro(m_delimiter, QStringLiteral("Handle ou tomador inválido")).toUtf8();
        return QByteArray("OK,Email enviado com sucesso");
    }
    if (p == QLatin1String("nfse/descarta")) {
        // Asked before the removal, as afterwards the handle is gone and could not be told from
        // one never held.
        if (!conhecida())
            return erro(m_delimiter, QStringLiteral("Handle não encontrado")).toUtf8();
        // remove_if moves the kept entries forward and erase cuts off the rest. With the entry
        // gone, the same company, number and series can be sent again.
        m_nfse.erase(std::remove_if(m_nfse.begin(), m_nfse.end(), [&](const Nfse& n) { return n.handle == handle; }),
                     m_nfse.end());
        return QByteArray("Descartada");
    }
    return std::nullopt;
}

} // namespace korva::test
