#include "edoc/U_eDoc.h"

#include "core/U_KORVA.h"
#include "edoc/nfse/U_eDoc_NFSe.h"
#include "support/FakeDocumentManager.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace korva {
namespace {

using test::FakeDocumentManager;

const FakeDocumentManager::Credentials kManagerNFSe{u"grupo 3"_s, u"33.444.555/0001-81"_s, u"envio"_s, u"s3gr3d0"_s};
const QString kCnpjNFSe = u"33444555000181"_s;
constexpr int kChaveNFSe = 27;

TEST(NFSeRetornoTest, ConsultationLinesAreReadByTheirFieldNames)
{
    struct Caso {
        const char* nome;
        QString campos;
        QString linha;
        QString esperada;
    };
    const Caso casos[] = {
        {"the consultations' own order", kCamposNFSe,
         u"P1|7801|Autorizada NFS-e|Autorizada|S|a@b.com|||10|1|"_s,
         u"P1|7801||Autorizada NFS-e|Autorizada|S|a@b.com|||10|1|"_s},
        {"another order", u"situacao,idintegracao,nrps,serie,nprotocolo,motivo"_s, u"Autorizada|7801|10|1|P1|ok"_s,
         u"P1|7801||ok|Autorizada|||||10|1|"_s},
        {"a short line", kCamposNFSe, u"P1|7801"_s, u"P1|7801"_s + QString(10, u'|')},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(linhaNFSePorCampos(c.campos, c.linha, u"|"_s), c.esperada);
    }
}

TEST(NFSeRetornoTest, TheRpsOfAnExistingNfseComesFromItsLine)
{
    struct Caso {
        QString linha;
        QString numero;
        QString serie;
    } casos[] = {
        {u"Erro|EspdManNFSeJaExiste|RPS já existe: rps(123) série(1)"_s, u"123"_s, u"1"_s},
        {u"EspdManNFSeJaExiste RPS(77) SÉRIE(A1)"_s, u"77"_s, u"A1"_s},
        {u"EspdManNFSeJaExiste rps(12"_s, QString(), QString()},
        {u"nada"_s, QString(), QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha.toStdString());
        const RpsExistente r = rpsDaLinha(c.linha);
        EXPECT_EQ(r.numero, c.numero);
        EXPECT_EQ(r.serie, c.serie);
    }
}

// NFS-e n at the manager under the handle, in the state.
FakeDocumentManager::Nfse nfseGuardada(int n, const QString& handle, const QString& estado, const QString& cnpj = kCnpjNFSe)
{
    return {handle, QString::number(7800 + n), cnpj, QString::number(n), u"1"_s,
            {{u"nprotocolo"_s, u"NFSE%1"_s.arg(n)},
             {u"situacao"_s, estado},
             {u"motivo"_s, estado == u"Autorizada"_s ? u"NFS-e autorizada"_s : u"Lote recebido"_s},
             {u"dtautorizacao"_s, estado == u"Autorizada"_s ? u"17/12/2026 10:05:00"_s : QString()}}};
}

// Company 3 (SP) resolves NFS-e ids 7800 + number through a fake manager.
class NFSeTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        m_dialogos = std::make_unique<test::ScriptedDialogs>();
        m_manager = std::make_unique<FakeDocumentManager>(kManagerNFSe);
        m_manager->start();
        m_manager->setCertificateExpiry(u"17/12/2027 10:00:00"_s);
        exec(u"DELETE FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 3"_s);
        exec(u"DELETE FROM korva_nfe.parametros WHERE codigo_empresa = 3"_s);
        exec(u"DELETE FROM korva_ven.parametros WHERE codigo_empresa = 3"_s);
        exec(u"DELETE FROM korva_fis.empresa WHERE codigo_empresa = 3"_s);
        exec(u"INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, uf, codigo_uf, cidade) "
             "VALUES (3, 'TRES', '33.444.555/0001-81', 'SP', 35, 'ARACATUBA')"_s);
        exec(u"INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (3, 1)"_s);
        exec(u"INSERT INTO korva_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, "
             "edoc_senha, edoc_delimitador, edoc_motivos_contingencia) VALUES (3, 'http://127.0.0.1', %1, 'grupo 3', "
             "'envio', 's3gr3d0', '|', 'Falha na SEFAZ')"_s.arg(m_manager->port()));
        exec(u"SELECT set_config('korva.data_servidor', '2026-12-17 10:00:00', false)"_s);
        LimpaClausulaIn(kChaveNFSe);
    }

    void TearDown() override
    {
        m_manager.reset();
        m_dialogos.reset();
        DbTest::TearDown();
    }

    void nfse(int n, const QString& situacao)
    {
        exec(u"INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, "
             "tipo_documento, numero, serie, especie, razao_social, origem, sequencial_nota, data_criacao, "
             "data_emissao, valor_total) VALUES (%1, 3, '%2', 1, 'S', %3, '1', 'NFS', 'TOMADOR %3', 'A', %1, "
             "TIMESTAMP '2026-12-17 08:00:00', TIMESTAMP '2026-12-17 08:00:00', 1500)"_s.arg(7800 + n)
                 .arg(situacao)
                 .arg(n));
        InsereClausulaIn(kChaveNFSe, 7800 + n);
    }
    QString situacao(int n)
    {
        return scalar(u"SELECT situacao FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = %1"_s.arg(7800 + n));
    }
    static QStringList log(const TF_eDoc& centro)
    {
        QStringList r;
        for (QTextBlock b = centro.RichProgresso->document()->begin(); b.isValid(); b = b.next())
            r.append(b.text());
        return r;
    }

    // The centre on the NFS-e of the key, as --tela nfse opens it.
    void abre(const std::function<void(TF_eDoc&)>& passos)
    {
        TF_eDoc centro;
        m_dialogos->expectModal([&](QWidget*) {
            passos(centro);
            return 0;
        });
        centro.gerenciarNFSe(kChaveNFSe);
        m_dialogos->verify();
    }

    std::unique_ptr<test::ScriptedDialogs> m_dialogos;
    std::unique_ptr<FakeDocumentManager> m_manager;
};

TEST_F(NFSeTest, TheTabListsTheNfseOfItsKeyTickingThoseStillOpen)
{
    nfse(2, u"A"_s);
    nfse(1, u"P"_s);
    abre([&](TF_eDoc& centro) {
        EXPECT_EQ(centro.PageControl1->currentWidget(), centro.tsNFSe);
        EXPECT_TRUE(centro.abaNFSeAtiva());
        for (QWidget* t : {centro.tsNFe, centro.tsCTe, centro.tsMDFe, centro.tsRomaneio})
            EXPECT_FALSE(centro.PageControl1->isTabVisible(centro.PageControl1->indexOf(t)));
        QAbstractItemModel* m = centro.grdNFSe->model();
        ASSERT_EQ(m->rowCount(), 2);
        EXPECT_EQ(m->index(0, 3).data().toString(), u"1"_s);
        EXPECT_EQ(m->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        EXPECT_EQ(m->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        EXPECT_EQ(m->index(0, 9).data().toString(), u"1.500,00"_s);
        EXPECT_TRUE(!centro.btnResolve->isHidden() && centro.btnResolve->isEnabled());
    });
}

TEST_F(NFSeTest, AnEmptyKeyWarnsAndShowsNothing)
{
    m_dialogos->expectMessage(u"Nenhum documento eletrônico (Próprio) a ser gerenciado"_s);
    TF_eDoc centro;
    centro.gerenciarNFSe(kChaveNFSe);
    m_dialogos->verify();
}

TEST_F(NFSeTest, ResolveFindsTheNfseByIntegrationIdThenByRpsElseSendsItBackToTyping)
{
    struct Caso {
        const char* nome;
        int n;
        std::function<void(FakeDocumentManager&)> manager;
        QString situacao;
        int consultas;
        bool descartada;
        QString mensagem;
    };
    const QList<Caso> casos = {
        {"by integration id", 1,
         [](FakeDocumentManager& m) { m.storeNfse(nfseGuardada(1, u"H1"_s, u"Autorizada"_s)); }, u"A"_s, 1,
         false, u"NFS-e: 1 : NFS-e autorizada"_s},
        {"by RPS the second time", 2,
         [](FakeDocumentManager& m) {
             auto n = nfseGuardada(2, u"H2"_s, u"Autorizada"_s);
             n.idIntegracao = u"999"_s;
             m.storeNfse(n);
         },
         u"A"_s, 2, false, u"NFS-e: 2 : NFS-e autorizada"_s},
        {"neither", 3, nullptr, u"D"_s, 2, false, u"  NFSe não localizada, envie-a novamente..."_s},
        {"registered: back to typing and discarded", 4,
         [](FakeDocumentManager& m) { m.storeNfse(nfseGuardada(4, u"H4"_s, u"Registrada"_s)); }, u"D"_s, 2,
         true, u"NFS-e: 4 : Código   Lote recebido"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        LimpaClausulaIn(kChaveNFSe);
        nfse(c.n, u"P"_s);
        if (c.manager)
            c.manager(*m_manager);
        const qsizetype consultasAntes = m_manager->requestsTo(u"nfse/consulta"_s).size();
        QStringList linhas;
        abre([&](TF_eDoc& centro) {
            centro.btnResolve->click();
            linhas = log(centro);
        });
        EXPECT_EQ(situacao(c.n), c.situacao);
        EXPECT_EQ(m_manager->requestsTo(u"nfse/consulta"_s).size() - consultasAntes, c.consultas);
        EXPECT_EQ(m_manager->requestsTo(u"nfse/descarta"_s).size(), c.descartada ? 1 : 0);
        EXPECT_TRUE(linhas.contains(c.mensagem)) << linhas.join(u'\n').toStdString();
        exec(u"DELETE FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = %1"_s.arg(7800 + c.n));
    }
    // The RPS consultation names the company, the number and the series.
    const auto porRps = m_manager->requestsTo(u"nfse/consulta"_s);
    EXPECT_TRUE(std::any_of(porRps.cbegin(), porRps.cend(), [](const FakeDocumentManager::ManagerRequest& r) {
        return r.query.value(u"filtro"_s) == u"cnpj=33444555000181 and nrps=2 and serie=1"_s;
    }));
    EXPECT_FALSE(m_manager->knowsNfse(u"H4"_s));
}

TEST_F(NFSeTest, AnNfseWhoseHandleTheManagerDoesNotKnowIsNotDiscarded)
{
    // Found by RPS as registered, but the handle lookup by integration id
    // finds nothing: the discard stops with its message and the invoice
    // stays in processing.
    nfse(5, u"P"_s);
    auto n = nfseGuardada(5, u"H5"_s, u"Registrada"_s);
    n.idIntegracao = u"998"_s;
    m_manager->storeNfse(n);
    QStringList linhas;
    abre([&](TF_eDoc& centro) {
        centro.btnResolve->click();
        linhas = log(centro);
    });
    EXPECT_EQ(situacao(5), u"P"_s);
    EXPECT_TRUE(m_manager->knowsNfse(u"H5"_s));
    EXPECT_TRUE(m_manager->requestsTo(u"nfse/descarta"_s).isEmpty());
    EXPECT_TRUE(std::any_of(linhas.cbegin(), linhas.cend(), [](const QString& l) {
        return l.startsWith(u"Problemas ao descartar NFse do Manager e-Doc!NFSe não encontrada no Manager e-Doc! "
                            "CNPJ 33444555000181Código Integração: 7805"_s);
    })) << linhas.join(u'\n').toStdString();
}

} // namespace
} // namespace korva
