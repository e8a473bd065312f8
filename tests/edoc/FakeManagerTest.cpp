// The fake manager refuses what the authority refuses: a document's register
// (the same key or the same number again), an NFC-e's emission time, an
// MDF-e's unloading towns and its events out of order, an NF-e's
// cancellation it cannot take and a voiding of numbers it knows.
#include "support/FakeDocumentManager.h"
#include "support/NFe.h"

#include <QDate>
#include <QRegularExpression>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace korva {
namespace {

using test::FakeDocumentManager;

const FakeDocumentManager::Credentials kCredenciais{u"grupo 9"_s, u"33444555000181"_s, u"envio"_s, u"s3gr3d0"_s};
const QString kCnpj = u"33444555000181"_s;

class FakeManagerTest : public ::testing::Test {
protected:
    // Also called by hand for each case of the refusal test, so it must replace everything it
    // creates. The client is built after start() because it needs the port of the new manager.
    void SetUp() override
    {
        m_manager = std::make_unique<FakeDocumentManager>(kCredenciais);
        m_manager->start();
        m_cliente = std::make_unique<httplib::Client>("127.0.0.1", m_manager->port());
    }

    // Escapes "&", "=" and line breaks, so a whole lot fits in one form value and its own
    // NAME=value lines do not split the form. "grupo 9" becomes grupo%209.
    static std::string encode(const QString& s) { return QUrl::toPercentEncoding(s).toStdString(); }

    httplib::Headers cookie() const
    {
        // The credentials travel as pairs inside a single cookie; only the values are escaped, and
        // the "&" between them stays literal.
        return {{"Cookie", "ManagerAPIWeb=cnpj=" + encode(kCredenciais.cnpj) + "&grupo=" + encode(kCredenciais.grupo) +
                               "&usuario=" + encode(kCredenciais.user) + "&senha=" + encode(kCredenciais.password) +
                               ";"}};
    }

    QString post(const QString& path, const QList<QPair<QString, QString>>& form)
    {
        std::string corpo;
        for (const auto& [nome, valor] : form) {
            if (!corpo.empty())
                corpo += '&';
            corpo.append(encode(nome)).append(1, '=').append(encode(valor));
        }
        // Returns the body whatever the HTTP status is, because the tests read the authority's
        // code from the text. Without any response the fixed words come back, which hold no code
        // and so fail the check.
        const auto r = m_cliente->Post(("/ManagerAPIWeb/" + path).toStdString(), cookie(), corpo,
                                       "application/x-www-form-urlencoded");
        return r ? QString::fromStdString(r->body) : u"sem resposta"_s;
    }

    // The code the manager holds for the key after its send.
    QString cstat(const QString& tipo, const QString& chave)
    {
        // The filter is itself a pair, so its "=" is escaped along with the key. A failed request
        // gives an empty string, which equals no code.
        const auto r = m_cliente->Get(("/ManagerAPIWeb/" + tipo + u"/consulta?Filtro="_s).toStdString() +
                                          encode(u"chave="_s + chave) + "&Campos=cstat",
                                      cookie());
        return r ? QString::fromStdString(r->body) : QString();
    }

    // The code is a parameter so that two keys can share model, series and number and still
    // differ: chave(55, 1, 11111111) and chave(55, 1, 22222222) both name number 1.
    static QString chave(int modelo, int numero, qint64 codigo)
    {
        return test::chaveAcesso(35, QDate(2026, 12, 17), kCnpj, modelo, 1, numero, 1, codigo);
    }

    // One document of each kind, in the words of its lot.
    static QString nfe(const QString& k, const QString& dhEmi = u"2026-12-17T10:00:00-03:00"_s)
    {
        // The model sits at offset 20 of the key, so one builder serves both NF-e and NFC-e and
        // the prefix of the id follows the key.
        const bool nfce = k.mid(20, 2) == u"65"_s;
        // The fields are cut out of the key so that lot and key cannot disagree: nine digits of
        // number from offset 25, eight of code from 35, and the check digit last. toInt drops the
        // leading zeros, 000000001 becoming 1.
        return QStringList{u"NumLote=1"_s, u"Formato=tx2"_s, u"INCLUIR"_s,
                           (nfce ? u"ID_A03=NFCe"_s : u"ID_A03=NFe"_s) + k, u"CUF_B02=35"_s, u"CNF_B03="_s + k.mid(35, 8),
                           u"MOD_B06="_s + k.mid(20, 2), u"SERIE_B07=1"_s,
                           u"NNF_B08="_s + QString::number(k.mid(25, 9).toInt()), u"DHEMI_B09="_s + dhEmi,
                           u"TPEMIS_B22=1"_s, u"CDV_B23="_s + k.right(1), u"CNPJ_C02="_s + kCnpj, u"VPROD_W07=0.00"_s,
                           u"VNF_W16=0.00"_s, u"SALVAR"_s}
            .join(u"\r\n"_s);
    }
    // Cuts the key at the same offsets as nfe(), but with the field names of this document, and
    // its emission time has no offset from UTC.
    static QString cte(const QString& k)
    {
        return QStringList{u"idLote=5"_s, u"Formato=tx2"_s, u"incluirCTe"_s, u"ID_3=CTe"_s + k, u"CUF_5=35"_s,
                           u"CCT_6="_s + k.mid(35, 8), u"MOD_10=57"_s, u"SERIE_11=1"_s,
                           u"NCT_12="_s + QString::number(k.mid(25, 9).toInt()), u"DHEMI_13=2026-12-17T10:00:00"_s,
                           u"TPEMIS_15=1"_s, u"CDV_16="_s + k.right(1), u"CNPJ_95="_s + kCnpj, u"salvarCTe"_s,
                           u"emaildestinatario="_s}
            .join(u"\r\n"_s);
    }
    // The defaults fit each other: town 3550308 belongs to SP. Passing only another state is
    // enough to make the unloading disagree with the route.
    static QString mdfe(const QString& k, const QString& ufFim = u"SP"_s, const QString& municipio = u"3550308"_s)
    {
        return QStringList{u"Formato=tx2"_s, u"incluirenviMDFe"_s, u"idLote=7"_s, u"ID_3=MDFe"_s + k, u"CUF_5=35"_s,
                           u"MOD_8=58"_s, u"SERIE_9=1"_s, u"NMDF_10="_s + QString::number(k.mid(25, 9).toInt()),
                           u"CMDF_11="_s + k.mid(35, 8), u"CDV_12="_s + k.right(1),
                           u"DHEMI_14=2026-12-17T10:00:00-03:00"_s, u"TPEMIS_15=1"_s, u"UFFIM_19="_s + ufFim,
                           u"CNPJ_26="_s + kCnpj, u"salvarenviMDFe"_s, u"incluirinfMunDescarga"_s,
                           u"CMUNDESCARGA_46="_s + municipio, u"salvarinfMunDescarga"_s, u"incluircondutor"_s,
                           u"salvarcondutor"_s}
            .join(u"\r\n"_s);
    }

    // Drops the reply on purpose; the tests read the outcome afterwards with cstat().
    void envia(const QString& tipo, const QString& lote) { post(tipo + u"/envia"_s, {{u"arquivo"_s, lote}}); }

    // One form serves closing and cancelling, and the path picks which. An accepted closing starts
    // with 135|, while an accepted cancellation has |135| further in.
    QString evento(const QString& caminho, const QString& k)
    {
        return post(caminho, {{u"ChaveNota"_s, k},
                              {u"DHEvento"_s, u"2026-12-17T11:00:00-03:00"_s},
                              {u"Justificativa"_s, u"Carga devolvida ao remetente"_s}});
    }

    QString cancela(const QString& k)
    {
        return post(u"nfe/cancela"_s, {{u"ChaveNota"_s, k},
                                       {u"Justificativa"_s, u"Pedido cancelado pelo cliente"_s},
                                       {u"CNPJ"_s, kCnpj},
                                       {u"Grupo"_s, kCredenciais.grupo}});
    }
    // Both ends belong to the range: 1 to 3 includes number 1, and 5 to 6 overlaps 6 to 7.
    QString inutiliza(int serie, int de, int ate)
    {
        return post(u"nfe/inutiliza"_s, {{u"Grupo"_s, kCredenciais.grupo}, {u"CNPJ"_s, kCnpj}, {u"Ano"_s, u"26"_s},
                                         {u"Serie"_s, QString::number(serie)}, {u"NFIni"_s, QString::number(de)},
                                         {u"NFFin"_s, QString::number(ate)},
                                         {u"Justificativa"_s, u"Numeracao saltada na emissao"_s}});
    }

    std::unique_ptr<FakeDocumentManager> m_manager;
    std::unique_ptr<httplib::Client> m_cliente;
};

TEST_F(FakeManagerTest, RefusesWhatTheAuthorityRefuses)
{
    struct Caso {
        const char* nome;
        std::function<QString()> passos; // what comes back of the last request
        QString codigo;                  // the authority's code in it
    };
    // The pairs differ only in the code. The same key again is expected to give 204, the same
    // number under another key 539.
    const QString nfe1 = chave(55, 1, 11111111), nfe1b = chave(55, 1, 22222222);
    const QString cte1 = chave(57, 1, 11111111), cte1b = chave(57, 1, 22222222);
    const QString mdfe1 = chave(58, 1, 11111111), mdfe1b = chave(58, 1, 22222222);
    const QString nfce1 = chave(65, 1, 11111111), nfce2 = chave(65, 2, 11111112);
    // Equal to the emission time nfe() uses by default, so the NFC-e cases can state their
    // distance from it.
    const QDateTime recebimento = QDateTime::fromString(u"2026-12-17T10:00:00-03:00"_s, Qt::ISODate);
    // Sends a document and requires code 100, so a case whose first step fails reports that and
    // not just a wrong final code.
    const auto autorizada = [this](const QString& tipo, const QString& lote, const QString& k) {
        envia(tipo, lote);
        EXPECT_EQ(cstat(tipo, k), u"100"_s) << k.toStdString();
    };
    const QList<Caso> casos = {
        {"NF-e sent again after its authorisation",
         [&] {
             // The second send changes what the manager holds for this key, from 100 to 204, and
             // that is the value returned.
             autorizada(u"nfe"_s, nfe(nfe1), nfe1);
             envia(u"nfe"_s, nfe(nfe1));
             return cstat(u"nfe"_s, nfe1);
         },
         u"204"_s},
        {"NF-e number and series under another key",
         [&] {
             autorizada(u"nfe"_s, nfe(nfe1), nfe1);
             envia(u"nfe"_s, nfe(nfe1b));
             return cstat(u"nfe"_s, nfe1b);
         },
         u"539"_s},
        {"CT-e sent again after its authorisation",
         [&] {
             autorizada(u"cte"_s, cte(cte1), cte1);
             envia(u"cte"_s, cte(cte1));
             return cstat(u"cte"_s, cte1);
         },
         u"204"_s},
        {"CT-e number and series under another key",
         [&] {
             autorizada(u"cte"_s, cte(cte1), cte1);
             envia(u"cte"_s, cte(cte1b));
             return cstat(u"cte"_s, cte1b);
         },
         u"539"_s},
        {"MDF-e sent again after its authorisation",
         [&] {
             autorizada(u"mdfe"_s, mdfe(mdfe1), mdfe1);
             envia(u"mdfe"_s, mdfe(mdfe1));
             return cstat(u"mdfe"_s, mdfe1);
         },
         u"204"_s},
        {"MDF-e number and series under another key",
         [&] {
             autorizada(u"mdfe"_s, mdfe(mdfe1), mdfe1);
             envia(u"mdfe"_s, mdfe(mdfe1b));
             return cstat(u"mdfe"_s, mdfe1b);
         },
         u"539"_s},
        {"MDF-e unloading outside its final state",
         [&] {
             envia(u"mdfe"_s, mdfe(mdfe1, u"MS"_s, u"3550308"_s));
             return cstat(u"mdfe"_s, mdfe1);
         },
         u"612"_s},
        {"closing an MDF-e that is not authorised",
         [&] {
             // The scripted refusal must be in place before the send. The key then has no
             // authorisation, and closing it gives 217, the same code as cancelling an NF-e that
             // was never sent.
             m_manager->scriptOutcome(mdfe1, FakeDocumentManager::Outcome::rejeitada(u"999"_s, u"Rejeição"_s));
             envia(u"mdfe"_s, mdfe(mdfe1));
             return evento(u"mdfe/encerra"_s, mdfe1);
         },
         u"217"_s},
        {"closing a cancelled MDF-e",
         [&] {
             // The cancellation is checked for 135 first; otherwise a failed one would leave the
             // document open and the closing would be accepted.
             autorizada(u"mdfe"_s, mdfe(mdfe1), mdfe1);
             EXPECT_TRUE(evento(u"mdfe/cancela"_s, mdfe1).contains(u"|135|"_s));
             return evento(u"mdfe/encerra"_s, mdfe1);
         },
         u"218"_s},
        {"closing a closed MDF-e",
         [&] {
             autorizada(u"mdfe"_s, mdfe(mdfe1), mdfe1);
             EXPECT_TRUE(evento(u"mdfe/encerra"_s, mdfe1).startsWith(u"135|"_s));
             return evento(u"mdfe/encerra"_s, mdfe1);
         },
         u"609"_s},
        {"cancelling a closed MDF-e",
         [&] {
             // After a closing, cancelling gets the same 609 as a second closing, whereas closing
             // after a cancellation gets 218.
             autorizada(u"mdfe"_s, mdfe(mdfe1), mdfe1);
             EXPECT_TRUE(evento(u"mdfe/encerra"_s, mdfe1).startsWith(u"135|"_s));
             return evento(u"mdfe/cancela"_s, mdfe1);
         },
         u"609"_s},
        {"cancelling an NF-e the authority never received",
         [&] { return cancela(nfe1); },
         u"217"_s},
        {"cancelling an NF-e twice",
         [&] {
             autorizada(u"nfe"_s, nfe(nfe1), nfe1);
             EXPECT_TRUE(cancela(nfe1).contains(u"|135|"_s));
             return cancela(nfe1);
         },
         u"218"_s},
        {"voiding a number already authorised",
         [&] {
             // The range 1 to 3 is refused as a whole because number 1 is in use, although 2 and 3
             // are free.
             autorizada(u"nfe"_s, nfe(nfe1), nfe1);
             return inutiliza(1, 1, 3);
         },
         u"241"_s},
        {"voiding a range already voided",
         [&] {
             // Only number 6 is in both ranges, which shows that a partial overlap is enough.
             EXPECT_TRUE(inutiliza(1, 5, 6).contains(u"|102|"_s));
             return inutiliza(1, 6, 7);
         },
         u"256"_s},
        {"NFC-e emitted too long before its receipt",
         [&] {
             // One second past the tolerance, the nearest whole second on the refused side. It
             // follows kToleranceSeconds, so the case stays at the edge if that constant changes.
             m_manager->setReceiptTime(recebimento.addSecs(FakeDocumentManager::kToleranceSeconds + 1));
             envia(u"nfce"_s, nfe(nfce1, u"2026-12-17T10:00:00-03:00"_s));
             return cstat(u"nfce"_s, nfce1);
         },
         u"704"_s},
        {"NFC-e emitted after its receipt",
         [&] {
             // The receipt is at 10:00 and the emission at 10:10, ten minutes ahead of it.
             m_manager->setReceiptTime(recebimento);
             envia(u"nfce"_s, nfe(nfce2, u"2026-12-17T10:10:00-03:00"_s));
             return cstat(u"nfce"_s, nfce2);
         },
         u"703"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Gives each case a manager with an empty register. With a shared one, NF-e number 1 from
        // the first case would make the next case's first send a duplicate, and autorizada would
        // fail.
        SetUp();
        const QString resposta = c.passos();
        // The reply is split and a whole piece must equal the code. A plain search could find 204
        // inside an access key or a protocol number.
        EXPECT_TRUE(resposta.split(QRegularExpression(u"[|, ]"_s)).contains(c.codigo)) << resposta.toStdString();
        // An expected refusal must not be listed as a problem, so an entry here means that
        // something else went wrong in the case.
        EXPECT_TRUE(m_manager->problems().isEmpty()) << m_manager->problems().join(u"; "_s).toStdString();
    }
}

// Within the tolerance, and a document sent again after a refusal, go through.
TEST_F(FakeManagerTest, AcceptsWhatTheAuthorityTakes)
{
    const QString k = chave(65, 3, 11111113);
    // Four minutes after the emission at 10:00, on the accepted side of the edge the refusal test
    // checks.
    m_manager->setReceiptTime(QDateTime::fromString(u"2026-12-17T10:04:00-03:00"_s, Qt::ISODate));
    envia(u"nfce"_s, nfe(k));
    EXPECT_EQ(cstat(u"nfce"_s, k), u"100"_s);
    const QString m = chave(58, 4, 11111114);
    // The scripted outcome serves one send. The second send of the same key then gets 100 and not
    // 204, since a refused document does not occupy its number.
    m_manager->scriptOutcome(m, FakeDocumentManager::Outcome::rejeitada(u"215"_s, u"Rejeição: Falha no schema XML"_s));
    envia(u"mdfe"_s, mdfe(m));
    EXPECT_EQ(cstat(u"mdfe"_s, m), u"215"_s);
    envia(u"mdfe"_s, mdfe(m));
    EXPECT_EQ(cstat(u"mdfe"_s, m), u"100"_s);
    EXPECT_TRUE(evento(u"mdfe/encerra"_s, m).startsWith(u"135|"_s));
    // An authorised NF-e cancels once; a range never used voids once.
    const QString n = chave(55, 8, 11111118);
    // Number 8 lies just outside the range 9 to 12 voided below, so its authorisation does not
    // stand in the way of the voiding.
    envia(u"nfe"_s, nfe(n));
    EXPECT_EQ(cstat(u"nfe"_s, n), u"100"_s);
    EXPECT_TRUE(cancela(n).contains(u"|135|"_s));
    EXPECT_TRUE(inutiliza(1, 9, 12).contains(u"|102|"_s));
}

} // namespace
} // namespace korva
