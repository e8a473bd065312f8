/*
 * Exercises the NFS-e tab of the document centre, from listing and sending to resolving,
 * cancelling, e-mail, export and print, against a fake manager and a test database. A fixture test
 * writes invoices for company 3, stores documents or replies at the manager, and clicks inside the
 * callback of abre(); it then compares rows, recorded requests and the progress log. Invoice n has
 * id 7800 + n, which is also its integration id at the manager and so links both sides. Dialogs
 * are queued before the click that raises them. Two plain tests cover the readers of the manager's
 * lines.
 */
#include "edoc/U_eDoc.h"

#include "core/Shell.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "edoc/actions/U_eDocCancelamento.h"
#include "edoc/nfse/U_eDoc_NFSe.h"
#include "edoc/nfse/U_eDocSetaChaveNFSe.h"
#include "support/Golden.h"
#include "ui/SpeedButton.h"
#include "ModeloPaginas.h"
#include "framework/U_Preview.h"
#include "print/ReportViewer.h"
#include "support/ConfiguracaoTeste.h"
#include "support/FakeDocumentManager.h"
#include "support/Pdf.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTabWidget>
#include <QTableView>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <chrono>
#include <functional>
#include <thread>
#include <memory>

using namespace Qt::StringLiterals;

namespace korva {
namespace {

using test::FakeDocumentManager;

// Group, user, password and CNPJ here have to match what SetUp() writes for company 3, or the
// centre would present itself with other credentials than the fake manager was given.
const FakeDocumentManager::Credentials kManagerNFSe{u"grupo 3"_s, u"33.444.555/0001-81"_s, u"envio"_s, u"s3gr3d0"_s};
// The same CNPJ as digits only, the form in which the requests carry it; the company's row keeps
// the punctuation.
const QString kCnpjNFSe = u"33444555000181"_s;
// nfse() collects invoice ids under this key and abre() opens the centre on it, so the tab shows
// what a test has collected.
constexpr int kChaveNFSe = 27;

TEST(NFSeRetornoTest, ConsultationLinesAreReadByTheirFieldNames)
{
    // campos names the order in which the values of linha arrive, and esperada is the one fixed
    // order they are brought into. A field that campos does not name leaves its place empty.
    struct Caso {
        const char* nome;
        QString campos;
        QString linha;
        QString esperada;
    };
    // The result has twelve places in these cases. The short line fills two and is padded:
    // "P1|7801" has one bar and ten more follow, eleven separators in total. In the second case
    // situacao arrives first and ends in the fifth place.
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
    // Number and series stand in brackets after "rps" and "série", in capitals or not, and the
    // series may hold letters, as in A1. The line that breaks off at "rps(12" must give nothing,
    // not a number of 12.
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
    // In order: handle, integration id, CNPJ, RPS number and series, then the fields a
    // consultation can return. For n = 1 these are 7801 as integration id and NFSE1 as protocol. A
    // state other than Autorizada gets "Lote recebido" and an empty authorisation date.
    return {handle, QString::number(7800 + n), cnpj, QString::number(n), u"1"_s,
            {{u"nprotocolo"_s, u"NFSE%1"_s.arg(n)},
             {u"situacao"_s, estado},
             {u"motivo"_s, estado == u"Autorizada"_s ? u"NFS-e autorizada"_s : u"Lote recebido"_s},
             {u"dtautorizacao"_s, estado == u"Autorizada"_s ? u"17/12/2026 10:05:00"_s : QString()}}};
}

// The document manager's own database, reached through a libpq service
// "EdocNFSe" of a service file and a password file of the test's own, as an
// installation reaches it; its NFS-e table holds the rows given.
class BancoManagerNFSe {
public:
    // Creates the table as the owner and grants the test user SELECT and UPDATE only, so an insert
    // or delete by the code under test would be refused. Each string in linhas is the inside of a
    // VALUES list, in the order of the columns. The object has to exist before the centre looks up
    // the service, and to live until it is done.
    explicit BancoManagerNFSe(const QStringList& linhas)
    {
        auto owner = m_banco.connectOwner();
        // Reports a failing statement but goes on, so the result is still released and later
        // statements may report failures of their own.
        const auto roda = [&](const QString& sql) {
            PGresult* r = PQexec(owner.get(), sql.toUtf8().constData());
            if (PQresultStatus(r) != PGRES_COMMAND_OK)
                ADD_FAILURE() << PQresultErrorMessage(r);
            PQclear(r);
        };
        roda(u"CREATE TABLE public.tspdnfse (nrps varchar(20), situacao varchar(20), nprotocolo varchar(200), "
             "dtautorizacao date, nnota varchar(20), codverificacao varchar(40))"_s);
        roda(u"GRANT SELECT, UPDATE ON public.tspdnfse TO %1"_s.arg(test::testUser()));
        for (const QString& l : linhas)
            roda(u"INSERT INTO public.tspdnfse VALUES ("_s + l + u')');
        escreve(u"pg_service.conf"_s, u"[EdocNFSe]\nhost=%1\nport=%2\ndbname=%3\nuser=%4\n"_s.arg(
                                          test::testHost(), QString::fromLocal8Bit(qgetenv("KORVA_PGPORT")),
                                          m_banco.name(), test::testUser()));
        escreve(u"pgpass"_s, u"*:*:*:%1:%2\n"_s.arg(test::testUser(), test::testPassword()));
        // libpq reads these variables when a connection is opened, so both files are written
        // before it is pointed to them.
        qputenv("PGSERVICEFILE", QFile::encodeName(m_pasta.filePath(u"pg_service.conf"_s)));
        qputenv("PGPASSFILE", QFile::encodeName(m_pasta.filePath(u"pgpass"_s)));
    }
    ~BancoManagerNFSe()
    {
        // The variables belong to the whole process. Left set, they would send later connections
        // to files that disappear with m_pasta.
        qunsetenv("PGSERVICEFILE");
        qunsetenv("PGPASSFILE");
    }
    // The rows as "nrps situacao nprotocolo dtautorizacao nnota codverificacao", in order of nrps and situacao.
    QStringList linhas() const
    {
        auto c = m_banco.connect();
        // concat_ws() skips NULL columns together with their separator, so a row with little in it
        // shortens to "1 REJEITADA [X3]". The brackets make an empty code visible as []; a NULL
        // code would vanish, because || with NULL gives NULL.
        PGresult* r = PQexec(c.get(), "SELECT concat_ws(' ', nrps, situacao, nprotocolo, dtautorizacao, nnota, "
                                      "'[' || codverificacao || ']') FROM public.tspdnfse ORDER BY nrps, situacao");
        QStringList l;
        for (int i = 0; i < PQntuples(r); ++i)
            l.append(QString::fromUtf8(PQgetvalue(r, i, 0)));
        PQclear(r);
        return l;
    }

private:
    void escreve(const QString& nome, const QString& texto)
    {
        QFile f(m_pasta.filePath(nome));
        if (f.open(QIODevice::WriteOnly))
            f.write(texto.toUtf8());
        f.close();
        // On Unix, libpq ignores a password file that group or others may read, so the rights are
        // cut down to the owner.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    test::TestDatabase m_banco;
    QTemporaryDir m_pasta;
};

// Files the centre hands to the station's programs.
class ShellNFSe : public Shell {
public:
    // Notes the path and reports success without starting a program; the test then opens the file
    // itself. print() does the same with its own list, so the two routes can be told apart.
    bool open(const QString& file) override
    {
        abertos << file;
        return true;
    }
    bool print(const QString& file) override
    {
        impressos << file;
        return true;
    }
    QStringList abertos, impressos;
};

// Company 3 (SP) resolves NFS-e ids 7800 + number through a fake manager.
class NFSeTest : public test::DbTest {
protected:
    // Rebuilds company 3 from nothing, whatever an earlier test left. The manager starts before
    // the settings are written because its port goes into them, and dependent rows are deleted
    // before the rows they refer to, the company last.
    void SetUp() override
    {
        DbTest::SetUp();
        m_dialogos = std::make_unique<test::ScriptedDialogs>();
        m_manager = std::make_unique<FakeDocumentManager>(kManagerNFSe);
        m_manager->start();
        m_manager->setCertificateExpiry(u"17/12/2027 10:00:00"_s);
        exec(u"DELETE FROM korva_mat.item_nota_servico WHERE sequencial_nota_saida IN "
             "(SELECT sequencial_nota_saida FROM korva_mat.nota_saida WHERE codigo_empresa = 3)"_s);
        exec(u"DELETE FROM korva_mat.nota_saida WHERE codigo_empresa = 3"_s);
        exec(u"DELETE FROM korva_fin.titulo_receber WHERE codigo_empresa = 3"_s);
        exec(u"DELETE FROM korva.usuario_preferencias WHERE id_entidade = 7890"_s);
        // Removes the employee row of the session's user, so a printer preference applies only
        // where a test writes one, as the case of the user's printer does.
        exec(u"DELETE FROM korva_rh.funcionario WHERE username = upper(session_user)"_s);
        exec(u"DELETE FROM korva_ven.entidade_email WHERE id_entidade IN (7891, 7890)"_s);
        exec(u"DELETE FROM korva_ven.entidade WHERE id_entidade IN (7891, 7890)"_s);
        exec(u"DELETE FROM korva_fin.cliente WHERE codigo_cliente = 7891"_s);
        exec(u"DELETE FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 3"_s);
        exec(u"DELETE FROM korva_nfe.parametros WHERE codigo_empresa = 3"_s);
        exec(u"DELETE FROM korva_ven.parametros WHERE codigo_empresa = 3"_s);
        exec(u"DELETE FROM korva_fis.empresa WHERE codigo_empresa = 3"_s);
        exec(u"INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, uf, codigo_uf, cidade, "
             "codigo_municipio, inscricao_municipal, email_financeiro) VALUES (3, 'TRES', '33.444.555/0001-81', 'SP', "
             "35, 'ARACATUBA', 3502804, '4471', 'financeiro@tres.com.br')"_s);
        exec(u"INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (3, 1)"_s);
        exec(u"INSERT INTO korva_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, "
             "edoc_senha, edoc_delimitador, edoc_motivos_contingencia) VALUES (3, 'http://127.0.0.1', %1, 'grupo 3', "
             "'envio', 's3gr3d0', '|', 'Falha na SEFAZ')"_s.arg(m_manager->port()));
        // Pins the session's server date, so results that carry it do not change with the day of
        // the run. The false keeps the setting for the whole session and not just for the current
        // transaction.
        exec(u"SELECT set_config('korva.data_servidor', '2026-12-17 10:00:00', false)"_s);
        // Starts with an empty id list; nfse() then adds to it.
        LimpaClausulaIn(kChaveNFSe);
    }

    void TearDown() override
    {
        // Takes the parts down in the reverse order of SetUp(), with the database last.
        m_manager.reset();
        m_dialogos.reset();
        DbTest::TearDown();
    }

    // Writes the fiscal document and its outbound invoice under the same id and adds that id to
    // the key. The number is n itself: nfse(2, ...) gives id 7802 and number 2, both with series
    // 1.
    void nfse(int n, const QString& situacao)
    {
        exec(u"INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, "
             "tipo_documento, numero, serie, especie, razao_social, origem, sequencial_nota, data_criacao, "
             "data_emissao, valor_total) VALUES (%1, 3, '%2', 1, 'S', %3, '1', 'NFS', 'TOMADOR %3', 'A', %1, "
             "TIMESTAMP '2026-12-17 08:00:00', TIMESTAMP '2026-12-17 08:00:00', 1500)"_s.arg(7800 + n)
                 .arg(situacao)
                 .arg(n));
        // The tab lists an NFS-e by its outbound invoice, as the billing writes them.
        exec(u"INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, numero_nota, "
             "serie) VALUES (%1, %1, 3, %2, '1')"_s.arg(7800 + n).arg(n));
        InsereClausulaIn(kChaveNFSe, 7800 + n);
    }
    void apaga(int n)
    {
        // The id stays in the key's list, so a loop that goes on with another invoice has to empty
        // the list itself.
        exec(u"DELETE FROM korva_mat.nota_saida WHERE id_nota_fiscal = %1"_s.arg(7800 + n));
        exec(u"DELETE FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = %1"_s.arg(7800 + n));
    }
    QString situacao(int n)
    {
        return scalar(u"SELECT situacao FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = %1"_s.arg(7800 + n));
    }
    // Service invoice n in typing to Tomador Exemplo (entity and customer
    // 7891, two "FA" addresses): two service items and the given titles of
    // R$ 600,00 each, due monthly from 15/01/2027.
    void servico(int n, int titulos)
    {
        nfse(n, u"D"_s);
        const int id = 7800 + n;
        // The taker is shared by the invoices of one test and is written on the first call only; a
        // second servico() would otherwise insert the same ids again.
        if (scalar(u"SELECT count(*) FROM korva_ven.entidade WHERE id_entidade = 7891"_s) == u"0"_s) {
            exec(u"INSERT INTO korva_ven.entidade (id_entidade, nome, cpf_cnpj, inscricao_municipal) "
                 "VALUES (7891, 'Tomador Exemplo Ltda', '11222333000181', '90210')"_s);
            exec(u"INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES "
                 "(78911, 7891, 'FA', 'compras@tomador.com.br'), (78912, 7891, 'FA', 'fiscal@tomador.com.br')"_s);
            exec(u"INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, endereco, numero, bairro, "
                 "cidade, uf, endereco_cobranca, numero_cobranca, bairro_cobranca, cidade_cobranca, uf_cobranca) "
                 "VALUES (7891, 7891, 'Tomador Exemplo Ltda', 'Rua das Palmeiras', '120', 'Centro', 'BIRIGUI', 'SP', "
                 "'Av. Nove de Julho', '45', 'Jardim', 'BIRIGUI', 'SP')"_s);
        }
        // Replaces the plain name given by nfse() with the full data of the taker, since the lot
        // is built from what the invoice itself holds as well as from the customer.
        exec(u"UPDATE korva_nfe.nota_fiscal SET id_entidade_dest = 7891, razao_social = 'Tomador Exemplo Ltda', "
             "documento_dest = '11222333000181', ie_dest = '110042490114', endereco_dest = 'Rua das Palmeiras', "
             "numero_dest = '120', bairro_dest = 'Centro', codigo_municipio_dest = 3506508, cidade_dest = 'BIRIGUI', "
             "uf_dest = 'SP', cep_dest = '16200000', fone_dest = '1836421000' WHERE id_nota_fiscal = %1"_s.arg(id));
        exec(u"UPDATE korva_mat.nota_saida SET codigo_cliente = 7891, codigo_atividade_servico = '0501', "
             "observacoes_corpo = 'Abate de 40 bovinos' WHERE sequencial_nota_saida = %1"_s.arg(id));
        // Item ids are the invoice id times ten plus 1 or 2, so invoice 7801 has 78011 and 78012
        // and two invoices never share one. The amounts follow from the quantities: 40 at 25.50 is
        // 1020.00, 12 at 15.00 is 180.00.
        exec(u"INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, "
             "descricao, quantidade, valor_unitario, valor_total, inss, irrf, csll, aliquota_issqn_nfe, base_pis, "
             "aliquota_pis, base_cofins, aliquota_cofins, codigo_natureza_operacao) VALUES "
             "(%1 * 10 + 1, %1, 'S', 'Abate de bovinos', 40, 25.50, 1020.00, 1.00, 1.50, 1.00, 2.00, 1020.00, 0.65, "
             "1020.00, 3.00, 5933), "
             "(%1 * 10 + 2, %1, 'S', 'Desossa de carcacas', 12, 15.00, 180.00, 1.00, 1.50, 1.00, 2.00, 180.00, 0.65, "
             "180.00, 3.00, 5933)"_s.arg(id));
        // For invoice 7801, title 1 gets id 78011, number 1/1 and 15/12/2026 plus one month, that
        // is 15/01/2027; title 2 gets 78012, 1/2 and 15/02/2027. With titulos at 0 the loop writes
        // none.
        for (int t = 1; t <= titulos; ++t) {
            exec(u"INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_cliente, "
                 "numero_titulo, data_vencimento, valor) VALUES (%1 * 10 + %2, 3, 7891, '%3/%2', "
                 "DATE '2026-12-15' + %2 * INTERVAL '1 month', 600.00)"_s.arg(id).arg(t).arg(n));
            // Titles reach the invoice through this relation alone, so without the row a title
            // would exist but not belong to the NFS-e.
            exec(u"INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, "
                 "sequencial_titulo_receber, sequencial_nota_saida) VALUES (%1 * 10 + %2, %1 * 10 + %2, %1)"_s.arg(id)
                     .arg(t));
        }
    }
    void birigui()
    {
        // Only the city and its code change. That is enough for the lot to take the other layout
        // and for the requests to name the city as BiriguiSP.
        exec(u"UPDATE korva_fis.empresa SET cidade = 'BIRIGUI', codigo_municipio = 3506508 WHERE codigo_empresa = 3"_s);
    }
    // Each case after the first starts from a fresh set-up.
    template <typename C>
    void novoCaso(const C& caso, const QList<C>& casos)
    {
        // Compares addresses, not values, so caso must be a reference into casos itself, as the
        // loops pass it. With a copy the addresses would differ and the first case would be set up
        // twice. The first case needs nothing because the framework has already run SetUp().
        if (&caso == &casos.front())
            return;
        TearDown();
        SetUp();
    }
    // The lot of the n-th send (from 0) as the manager read it.
    QString lote(int envio = 0)
    {
        // value() gives an empty request when there is none at that index, so a send that never
        // took place reads as an empty text instead of failing on the access.
        return m_manager->requestsTo(u"nfse/envia"_s).value(envio).form.value(u"arquivo"_s);
    }
    // "Envia" on the ticked NFS-e; each key dialog closed by Cancel.
    QStringList envia(int dialogos = 1)
    {
        QStringList linhas;
        abre([&](TF_eDoc& centro) {
            // The dialogs are queued before the click, because click() comes back only when the
            // whole send, dialogs included, is over. Cancel leaves the key unset and the send goes
            // on to the resolve.
            for (int i = 0; i < dialogos; ++i)
                m_dialogos->expectModal([](QWidget* w) {
                    auto* d = qobject_cast<TF_eDocSetaChaveNFSe*>(w);
                    EXPECT_TRUE(d);
                    if (d) {
                        EXPECT_EQ(d->windowTitle(), u"Informe Chave NFSe"_s);
                        d->B_Cancela->click();
                    }
                    return 0;
                });
            EXPECT_TRUE(centro.btnEnvia->isVisible() && centro.btnEnvia->isEnabled());
            centro.btnEnvia->click();
            linhas = log(centro);
        });
        return linhas;
    }
    static QStringList log(const TF_eDoc& centro)
    {
        QStringList r;
        // Takes one entry per text block, so a message can be compared as a whole line. The texts
        // are copied, because the box goes away with the centre.
        for (QTextBlock b = centro.RichProgresso->document()->begin(); b.isValid(); b = b.next())
            r.append(b.text());
        return r;
    }

    // The centre on the NFS-e of the key, as --tela nfse opens it.
    void abre(const std::function<void(TF_eDoc&)>& passos)
    {
        // The centre lives only within this call, so what a test wants to compare later has to be
        // copied out inside passos. The callback is queued before gerenciarNFSe(), which shows the
        // window and runs it.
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
    // Number 2 is written before number 1, yet row 0 below must show 1, so the list does not
    // simply follow the order of insertion. The one in processing comes ticked, the authorised one
    // does not.
    nfse(2, u"A"_s);
    nfse(1, u"P"_s);
    abre([&](TF_eDoc& centro) {
        EXPECT_EQ(centro.PageControl1->currentWidget(), centro.tsNFSe);
        EXPECT_TRUE(centro.abaNFSeAtiva());
        for (QWidget* t : {centro.tsNFe, centro.tsCTe, centro.tsMDFe, centro.tsRomaneio})
            EXPECT_FALSE(centro.PageControl1->isTabVisible(centro.PageControl1->indexOf(t)));
        QAbstractItemModel* m = centro.grdNFSe->model();
        // Inside a lambda an ASSERT leaves only the lambda. It still keeps the lines below from
        // reading rows that are not there; the test itself goes on after abre().
        ASSERT_EQ(m->rowCount(), 2);
        EXPECT_EQ(m->index(0, 3).data().toString(), u"1"_s);
        EXPECT_EQ(m->index(0, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        EXPECT_EQ(m->index(1, 0).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        EXPECT_EQ(m->index(0, 9).data().toString(), u"1.500,00"_s);
        EXPECT_TRUE(!centro.btnResolve->isHidden() && centro.btnResolve->isEnabled());
    });
}

// The tab reads each NFS-e through its outbound invoice: its model is the
// invoice's, else its order category's, beside the category; a document of
// the key without an outbound invoice has no RPS and is not listed.
TEST_F(NFSeTest, TheTabReadsEachNfseThroughItsOutboundInvoice)
{
    // Clears what an earlier run may have left under these fixed ids, since SetUp() does not touch
    // the two tables.
    exec(u"DELETE FROM korva_fis.modelo_documento_efd WHERE codigo_modelo_documento IN (9901, 9902)"_s);
    exec(u"DELETE FROM korva_ven.categoria_pedido WHERE sequencial_categoria_pedido = 9903"_s);
    exec(u"INSERT INTO korva_fis.modelo_documento_efd (codigo_modelo_documento, modelo) VALUES (9901, 'NFSE'), "
         "(9902, 'SERV')"_s);
    exec(u"INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, codigo_modelo_documento) "
         "VALUES (9903, 9902)"_s);
    nfse(1, u"D"_s);
    nfse(2, u"D"_s);
    nfse(3, u"D"_s);
    // Invoice 1 has a model of its own, 9901, beside category 9903, whose model is 9902: its own
    // wins and the tab shows NFSE. Invoice 2 has the category alone and falls back to SERV.
    // Invoice 3 stays in the key but loses its outbound invoice, so two rows remain.
    exec(u"UPDATE korva_mat.nota_saida SET codigo_modelo_documento = 9901, sequencial_categoria_pedido = 9903 "
         "WHERE id_nota_fiscal = 7801"_s);
    exec(u"UPDATE korva_mat.nota_saida SET sequencial_categoria_pedido = 9903 WHERE id_nota_fiscal = 7802"_s);
    exec(u"DELETE FROM korva_mat.nota_saida WHERE id_nota_fiscal = 7803"_s);
    abre([&](TF_eDoc& centro) {
        QAbstractItemModel* m = centro.grdNFSe->model();
        QStringList linhas;
        for (int r = 0; r < m->rowCount(); ++r)
            linhas << u"%1 %2 %3"_s.arg(m->index(r, 3).data().toString(), m->index(r, 11).data().toString(),
                                        m->index(r, 12).data().toString());
        EXPECT_EQ(linhas, (QStringList{u"1 NFSE 9903"_s, u"2 SERV 9903"_s}));
        EXPECT_EQ(m->headerData(11, Qt::Horizontal).toString(), u"Modelo"_s);
        EXPECT_EQ(m->headerData(12, Qt::Horizontal).toString(), u"Categoria"_s);
        EXPECT_EQ(centro.Q_NFSe->fieldByName(u"SEQUENCIAL_NOTA_SAIDA"_s).asInteger(), 7801);
    });
}

// A company that prints its invoices on forms gets the forms panel; the
// manager it has is still configured and asked for the certificate, and one
// without any manager is asked nothing and shown no error.
TEST_F(NFSeTest, AFormsCompanyStillReachesItsManagerWhenItHasOne)
{
    struct Caso {
        const char* nome;
        bool manager;
    };
    const QList<Caso> casos = {{"with a manager", true}, {"without one", false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        novoCaso(c, casos);
        // This flag alone makes it a company that prints on forms: Pnl_Impressao must then show
        // and Panel1 must not.
        exec(u"UPDATE korva_ven.parametros SET utiliza_nfe = 0 WHERE codigo_empresa = 3"_s);
        if (!c.manager)
            exec(u"UPDATE korva_nfe.parametros SET edoc_host = NULL, edoc_porta = NULL WHERE codigo_empresa = 3"_s);
        nfse(1, u"A"_s);
        abre([&](TF_eDoc& centro) {
            EXPECT_TRUE(centro.Pnl_Impressao->isVisible());
            EXPECT_FALSE(centro.Panel1->isVisible());
            EXPECT_EQ(centro.lblInfoDataCertificado->text(), c.manager ? u"17/12/2027 10:00:00"_s : QString());
        });
        // The certificate's date is fetched with the mode request, so its count tells whether the
        // manager was asked: once when it is configured, not at all when host and port are NULL.
        const auto certificado = m_manager->requestsTo(u"nfse/modo"_s);
        ASSERT_EQ(certificado.size(), c.manager ? 1 : 0);
        if (c.manager) {
            EXPECT_EQ(certificado[0].query.value(u"nomecidade"_s), u"ARACATUBA"_s);
        }
    }
}

// The selection of the tab carries the boleto lines of the NFS-e's titles
// (what "Envia" asks before generating boletos again); the list's column
// stays empty and a line stored on the document is not the NFS-e's.
TEST_F(NFSeTest, TheSelectionCarriesTheBoletoLinesOfTheNfseTitlesByDueDate)
{
    const QString l1 = u"34191.09008 00000.010001 00000.000000 1 93350000060000"_s;
    const QString l2 = u"34191.09008 00000.020002 00000.000000 2 93660000060000"_s;
    const QString boleto =
        u"UPDATE korva_fin.titulo_receber SET linha_digitavel_boleto = '%1' WHERE sequencial_titulo_receber = %2"_s;
    // Fills the line of the invoicing and leaves a single blank in the boleto's own column. That
    // blank must count as no line, so the title falls back to the other column.
    const QString faturamento = u"UPDATE korva_fin.titulo_receber SET linha_digitavel = '%1', linha_digitavel_boleto = ' '"
                                " WHERE sequencial_titulo_receber = %2"_s;
    struct Caso {
        const char* nome;
        int titulos;
        QStringList ajuste;
        QString linha;
    };
    // In the last case the line of title 78012 is written before that of 78011, but the expected
    // text starts with l1, because 78011 is due a month earlier. The lines are joined by one
    // space.
    const QList<Caso> casos = {
        {"no title", 0, {}, QString()},
        {"a title without a boleto", 1, {}, QString()},
        {"the boleto's line", 1, {boleto.arg(l1, u"78011"_s)}, l1},
        {"two titles by due date, one with the line of the invoicing", 2,
         {boleto.arg(l2, u"78012"_s), faturamento.arg(l1, u"78011"_s)}, l1 + u' ' + l2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        novoCaso(c, casos);
        servico(1, c.titulos);
        // Puts a line on the fiscal document too. It must show up neither in the list's column nor
        // in the selection, which takes its lines from the titles.
        exec(u"UPDATE korva_nfe.nota_fiscal SET linha_digitavel = 'GRAVADA NA NOTA' WHERE id_nota_fiscal = 7801"_s);
        for (const QString& sql : c.ajuste)
            exec(sql);
        abre([&](TF_eDoc& centro) {
            EXPECT_TRUE(centro.Q_NFSe->fieldByName(u"LINHA_DIGITAVEL"_s).isNull());
            // The test ticks nothing: the invoice is in typing and the tab has ticked it already,
            // so the selection holds that one record.
            db::Query& selecao = *centro.selecionarNFSe();
            ASSERT_EQ(selecao.recordCount(), 1);
            EXPECT_EQ(selecao.fieldByName(u"LINHA_DIGITAVEL"_s).asString(), c.linha);
        });
    }
}

TEST_F(NFSeTest, AnEmptyKeyWarnsAndShowsNothing)
{
    // SetUp() has emptied the key and no invoice follows. No modal window is queued here, only the
    // message, since the centre has to return without showing itself.
    m_dialogos->expectMessage(u"Nenhum documento eletrônico (Próprio) a ser gerenciado"_s);
    TF_eDoc centro;
    centro.gerenciarNFSe(kChaveNFSe);
    m_dialogos->verify();
}

TEST_F(NFSeTest, ResolveFindsTheNfseByIntegrationIdThenByRpsElseSendsItBackToTyping)
{
    // manager stores what the fake should know, or is null when it knows nothing. consultas is 1
    // when the integration id finds the document and 2 when the RPS has to be tried as well; a
    // discard also makes a second one, to look up the handle.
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
             // Stored under 7809 while the invoice is 7802, so the search by integration id misses
             // and RPS 2 with series 1 is what finds it.
             n.idIntegracao = u"7809"_s;
             m.storeNfse(n);
         },
         u"A"_s, 2, false, u"NFS-e: 2 : NFS-e autorizada"_s},
        {"neither", 3, nullptr, u"D"_s, 2, false, u"  NFSe não localizada, envie-a novamente..."_s},
        {"registered: back to typing and discarded", 4,
         [](FakeDocumentManager& m) { m.storeNfse(nfseGuardada(4, u"H4"_s, u"Registrada"_s)); }, u"D"_s, 2,
         true, u"NFS-e: 4 : Código   Lote recebido"_s},
    };
    // Found by RPS, the line names invoice 7809 of another send: the outcome
    // is the resolved invoice's, 7809 stays as it was.
    nfse(9, u"P"_s);
    // These cases share one set-up, unlike the loops with novoCaso(). That keeps invoice 9 in
    // place throughout, but the manager's requests add up, so consultations are counted as a
    // difference and the key is emptied for each case.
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
        // Counts the discards since the test began. That works because the one case that discards
        // comes last.
        EXPECT_EQ(m_manager->requestsTo(u"nfse/descarta"_s).size(), c.descartada ? 1 : 0);
        EXPECT_TRUE(linhas.contains(c.mensagem)) << linhas.join(u'\n').toStdString();
        apaga(c.n);
    }
    // The RPS consultation names the company, the number and the series.
    const auto porRps = m_manager->requestsTo(u"nfse/consulta"_s);
    // Searches the whole list, as consultations by integration id and those of other invoices are
    // in it too.
    EXPECT_TRUE(std::any_of(porRps.cbegin(), porRps.cend(), [](const FakeDocumentManager::ManagerRequest& r) {
        return r.query.value(u"filtro"_s) == u"cnpj=33444555000181 and nrps=2 and serie=1"_s;
    }));
    EXPECT_FALSE(m_manager->knowsNfse(u"H4"_s));
    EXPECT_EQ(situacao(9), u"P"_s);
}

TEST_F(NFSeTest, AnNfseWhoseHandleTheManagerDoesNotKnowIsNotDiscarded)
{
    // Found by RPS as registered, but the handle lookup by integration id
    // finds nothing: the discard stops with its message and the invoice
    // stays in processing.
    nfse(5, u"P"_s);
    auto n = nfseGuardada(5, u"H5"_s, u"Registrada"_s);
    // No invoice here has 998 as integration id. The search by RPS still finds the document, but
    // the lookup of the handle for 7805 does not.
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

TEST_F(NFSeTest, TheLotsOfAStandardAndABiriguiCompanyAreTheReviewedOnes)
{
    // golden names the stored text that the whole lot is compared with, so a change in the order,
    // presence or value of a line shows up here even if no other test looks at it.
    struct Caso {
        const char* nome;
        bool birigui;
        int titulos;
        const char* golden;
    };
    const QList<Caso> casos = {{"standard, one title", false, 1, "nfse_lote_padrao.txt"},
                               {"Birigui, two titles", true, 2, "nfse_lote_birigui.txt"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        novoCaso(c, casos);
        // Comes after novoCaso(), whose new set-up would put the old city back, and before the
        // send, which picks the layout by city.
        if (c.birigui)
            birigui();
        servico(1, c.titulos);
        const QStringList linhas = envia();
        test::expectGoldenIn(test::goldenDir(u"edoc"_s), QString::fromLatin1(c.golden), lote().toUtf8());
        // The manager authorised what it resolved, through the handle.
        EXPECT_EQ(situacao(1), u"A"_s) << linhas.join(u'\n').toStdString();
        // The second case has a new manager, so both see exactly one resolve and the same first
        // handle, 5001. The city goes along in the form the manager expects, which for Birigui is
        // not the name in the company's row.
        const auto resolve = m_manager->requestsTo(u"nfse/resolve"_s);
        ASSERT_EQ(resolve.size(), 1);
        EXPECT_EQ(resolve[0].form.value(u"Handle"_s), u"5001"_s);
        EXPECT_EQ(resolve[0].form.value(u"NomeCidade"_s), c.birigui ? u"BiriguiSP"_s : u"ARACATUBA"_s);
        EXPECT_TRUE(linhas.contains(u"NFS-e: 1 : NFS-e autorizada"_s)) << linhas.join(u'\n').toStdString();
    }
}

// A taker's stored address with a control character stops the lot before
// it is sent, the field named in red.
TEST_F(NFSeTest, AnAddressWithAControlCharacterSendsNoLot)
{
    // A lot separates its fields by line breaks, so the first address would add lines in the lot's
    // own form if it were copied as it stands. The other two show that a tab and U+0001 within the
    // address are refused as well.
    const QList<QString> enderecos = {u"fiscal@tomador.com.br\r\nxObs_PLANTADO=1\r\nSALVARRPS\r\nINCLUIRRPS"_s,
                                      u"fiscal@tomador.com.br\tINCLUIRRPS"_s, u"fiscal@\u0001tomador.com.br"_s};
    for (const QString& email : enderecos) {
        SCOPED_TRACE(email.toStdString());
        novoCaso(email, enderecos);
        servico(1, 0);
        // The address goes in as a parameter, so its control characters reach the column unchanged
        // and are not part of the SQL text. Only the second of the taker's two addresses is
        // altered: one bad address is enough to hold back the lot.
        db::Params p;
        p.add(u"EMAIL"_s).setAsString(email);
        test::asData(session(), [&] {
            session().exec(u"UPDATE korva_ven.entidade_email SET email = :EMAIL WHERE id_entidade_email = 78912"_s, p);
        });
        QStringList linhas;
        abre([&](TF_eDoc& centro) {
            EXPECT_TRUE(centro.btnEnvia->isVisible() && centro.btnEnvia->isEnabled());
            centro.btnEnvia->click();
            linhas = log(centro);
        });
        EXPECT_TRUE(m_manager->requestsTo(u"nfse/envia"_s).isEmpty());
        EXPECT_TRUE(std::any_of(linhas.cbegin(), linhas.cend(), [](const QString& l) {
            return l.contains(u"O campo EmailDestinatario contém caracteres de controle"_s);
        })) << linhas.join(u'\n').toStdString();
    }
}

TEST_F(NFSeTest, TheRpsLinesFollowTitlesEnvironmentAndPrinter)
{
    // tem lists complete lines the lot must contain. naoTem lists beginnings that no line may
    // have, which excludes a field whatever its value is.
    struct Caso {
        const char* nome;
        bool birigui;
        int titulos;
        QStringList ajuste; // SQL before the invoice
        QStringList tem;
        QStringList naoTem;
    };
    // The first three cases vary the titles, the last two the settings. In homologation the
    // provider's municipal registration goes as 555555 instead of the company's 4471. The printer
    // is found from the session's user through entity 7890 to the preferences, and must be the one
    // named there, not the first of the company's list.
    const QList<Caso> casos = {
        {"Birigui, one title: no instalments", true, 1, {}, {u"SALVARRPS"_s},
         {u"INCLUIRFATURA"_s}},
        {"Birigui, no title: no print data", true, 0, {}, {u"OBSERVACAO=Abate de 40 bovinos"_s},
         {u"DADOSIMPRESSAO="_s}},
        {"standard, no title: the observation alone", false, 0, {},
         {u"DADOSIMPRESSAO=|Observacao=Abate de 40 bovinos"_s}, {}},
        {"homologation", false, 0,
         {u"UPDATE korva_nfe.parametros SET identificacao_ambiente_nfe = 2 WHERE codigo_empresa = 3"_s},
         {u"INSCRICAOMUNICIPALPRESTADOR=555555"_s}, {u"INSCRICAOMUNICIPALPRESTADOR=4471"_s}},
        {"the user's printer", false, 0,
         {u"UPDATE korva_nfe.parametros SET impressoras_edoc = 'HP Expedição; HP Faturamento' WHERE codigo_empresa = 3"_s,
          u"INSERT INTO korva_ven.entidade (id_entidade, nome) VALUES (7890, 'Usuário do teste')"_s,
          u"INSERT INTO korva_rh.funcionario (username, id_entidade) VALUES (upper(session_user), 7890)"_s,
          u"INSERT INTO korva.usuario_preferencias (id_usuario_preferencias, id_entidade, utiliza_impressao_edoc, "
          "impressora) VALUES (7890, 7890, 2, 'HP Faturamento')"_s},
         {u"IMPRESSORA=HP Faturamento"_s}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        novoCaso(c, casos);
        if (c.birigui)
            birigui();
        for (const QString& sql : c.ajuste)
            exec(sql);
        servico(1, c.titulos);
        envia();
        // Splits at the lot's own line ends, so contains() compares whole fields and a value that
        // is merely longer does not pass.
        const QStringList linhas = lote().split(u"\r\n"_s);
        for (const QString& l : c.tem)
            EXPECT_TRUE(linhas.contains(l)) << l.toStdString() << "\n" << lote().toStdString();
        for (const QString& l : c.naoTem)
            EXPECT_FALSE(std::any_of(linhas.cbegin(), linhas.cend(), [&](const QString& x) { return x.startsWith(l); }))
                << l.toStdString();
    }
}

TEST_F(NFSeTest, ReplyLinesAreHandledOneByOne)
{
    // 1 exists at the manager (the reply names its RPS), 2 is new: the
    // first line is read from the consultation by RPS, the second leads to
    // the key dialog, the resolve and the consultation by handle.
    servico(1, 0);
    servico(2, 0);
    // Only RPS 1 is known beforehand. Its reply line therefore reports an existing NFS-e, while
    // RPS 2 gets a new handle; this is why envia() expects a single key dialog for two invoices.
    m_manager->storeNfse(nfseGuardada(1, u"H1"_s, u"Autorizada"_s));
    const QStringList linhas = envia();
    EXPECT_EQ(situacao(1), u"A"_s);
    EXPECT_EQ(situacao(2), u"A"_s);
    const auto consultas = m_manager->requestsTo(u"nfse/consulta"_s);
    EXPECT_TRUE(std::any_of(consultas.cbegin(), consultas.cend(), [](const FakeDocumentManager::ManagerRequest& r) {
        return r.query.value(u"filtro"_s) == u"cnpj=33444555000181 and nrps=1 and serie=1"_s;
    }));
    EXPECT_TRUE(linhas.contains(u"NFS-e: 1 : NFS-e autorizada"_s)) << linhas.join(u'\n').toStdString();
    EXPECT_TRUE(linhas.contains(u"NFS-e: 2 : NFS-e autorizada"_s)) << linhas.join(u'\n').toStdString();
    // RPS 1 came back authorised from the consultation and needs no resolve, so the single one
    // belongs to RPS 2.
    EXPECT_EQ(m_manager->requestsTo(u"nfse/resolve"_s).size(), 1);
}

TEST_F(NFSeTest, AFailingReplyLineIsRedTheNextFollowsAndAnEmptyHandleStops)
{
    // The manager refuses the first RPS, takes the second, and its reply
    // ends at an empty line before the third.
    servico(1, 0);
    servico(2, 0);
    servico(3, 0);
    // The scripted reply below names handles 5002 and 5003, so the documents behind them are
    // stored by hand. Storing 5003 as well shows that number 3 is left alone because of the empty
    // line and not because it is unknown.
    m_manager->storeNfse(nfseGuardada(2, u"5002"_s, u"Registrada"_s));
    m_manager->storeNfse(nfseGuardada(3, u"5003"_s, u"Registrada"_s));
    m_manager->script(u"nfse/envia"_s, {200, "Erro|EspdManNFSeException|RPS inválido\r\n5002|7802|2|1\r\n\r\n5003|7803|3|1"});
    const QStringList linhas = envia(1);
    // A refused RPS stays in processing and does not go back to typing. The third one has a valid
    // line, but the empty line before it ends the reading, so it stays at P too.
    EXPECT_EQ(situacao(1), u"P"_s);
    EXPECT_EQ(situacao(2), u"A"_s);
    EXPECT_EQ(situacao(3), u"P"_s);
    EXPECT_TRUE(std::any_of(linhas.cbegin(), linhas.cend(), [](const QString& l) { return l.contains(u"RPS inválido"_s); }))
        << linhas.join(u'\n').toStdString();
    const auto resolve = m_manager->requestsTo(u"nfse/resolve"_s);
    ASSERT_EQ(resolve.size(), 1);
    EXPECT_EQ(resolve[0].form.value(u"Handle"_s), u"5002"_s);
}

TEST_F(NFSeTest, TheKeyDialogWritesTheTypedKeyOnTheRejectedRowsOfItsNumberOnce)
{
    // Two new RPS: each reply line opens the dialog on the lot's last
    // number (2). A short key is refused; the full one changes the rejected
    // row of RPS 2 alone; the second line's OK finds nothing more to change.
    BancoManagerNFSe banco({u"'2', 'REJEITADA', NULL, NULL, NULL, 'X1'"_s, u"'2', 'AUTORIZADA', 'P1', NULL, '2', 'X2'"_s,
                            u"'1', 'REJEITADA', NULL, NULL, NULL, 'X3'"_s});
    servico(1, 0);
    servico(2, 0);
    // Sends key events instead of calling setText(), so the field's own handling of input takes
    // part: "abcd-xyzw" typed here reads ABCD-XYZW below.
    const auto digita = [](TF_eDocSetaChaveNFSe& d, const QString& chave) {
        d.edChave->clear();
        QTest::keyClicks(d.edChave, chave);
    };
    QStringList linhas;
    QStringList depoisDoPrimeiro;
    abre([&](TF_eDoc& centro) {
        m_dialogos->expectModal([&](QWidget* w) {
            auto& d = *qobject_cast<TF_eDocSetaChaveNFSe*>(w);
            EXPECT_EQ(d.edNFSe->text(), u"2"_s);
            EXPECT_FALSE(d.edNFSe->isEnabled());
            // Empty, then not in the city's format: each refused with what it lacks.
            const std::pair<QString, QString> recusas[] = {
                {QString(), u"Informe a chave!"_s},
                {u"abc"_s, u"A chave é composta por 8 letras separadas por um hífen, por exemplo: ABCD-XYZW."_s},
                {u"abcd-xy"_s, u"A chave é composta por 8 letras separadas por um hífen, por exemplo: ABCD-XYZW."_s},
                {u"abcdxyzw"_s, u"A chave é composta por 8 letras separadas por um hífen, por exemplo: ABCD-XYZW."_s},
            };
            // A refused key leaves the dialog open, so the same dialog takes the next attempt.
            // "abcdxyzw" has eight letters but no hyphen and is refused like the shorter ones.
            for (const auto& [chave, mensagem] : recusas) {
                digita(d, chave);
                m_dialogos->expectMessage(mensagem);
                d.B_OK->click();
                EXPECT_TRUE(d.isVisible()) << chave.toStdString();
            }
            digita(d, u"abcd-xyzw"_s);
            EXPECT_EQ(d.edChave->text(), u"ABCD-XYZW"_s);
            m_dialogos->expectMessage(u"Ok, chave aplicada!"_s);
            d.B_OK->click();
            // Read before the second dialog gets its turn. Comparing these rows and the final ones
            // with the same list shows that the second OK wrote nothing.
            depoisDoPrimeiro = banco.linhas();
            m_dialogos->expectModal([&](QWidget* w2) {
                auto& d2 = *qobject_cast<TF_eDocSetaChaveNFSe*>(w2);
                // Another key than the first, so that a second write would be visible in the rows.
                digita(d2, u"EFGH-IJKL"_s);
                m_dialogos->expectMessage(u"Ok, chave aplicada!"_s);
                d2.B_OK->click();
                return 0;
            });
            return 0;
        });
        centro.btnEnvia->click();
        linhas = log(centro);
    });
    // Of the two rows of RPS 2 only the rejected one changes: it becomes ENVIADA, its protocol
    // starts with the typed key, and date and number are filled. The [] means that its code X1 was
    // emptied, not set to NULL. The rejected row of RPS 1 is left as it was.
    const QStringList esperadas = {u"1 REJEITADA [X3]"_s, u"2 AUTORIZADA P1 2 [X2]"_s,
                                   u"2 ENVIADA ABCD-XYZW_17/12/2026 00:00:00_1_2705101 2026-12-17 2 []"_s};
    EXPECT_EQ(depoisDoPrimeiro, esperadas);
    EXPECT_EQ(banco.linhas(), esperadas);
    EXPECT_EQ(situacao(2), u"A"_s);
    // The manager's password reaches neither the log nor a dialog.
    const QString senha = test::testPassword();
    EXPECT_FALSE(linhas.join(u'\n').contains(senha));
    EXPECT_FALSE(m_dialogos->messages().join(u'\n').contains(senha));
}

TEST_F(NFSeTest, TheEmailGoesToEachAddressOfTheTakerByTheHandle)
{
    // envios counts requests, one for each of the taker's two addresses, not one per invoice.
    // aviso is the box that takes the place of the question. The cancelled NFS-e passes the check
    // of its state and stops only at the unknown handle.
    struct Caso {
        const char* nome;
        QString situacao;
        bool conhecida;
        QString aviso;
        int envios;
        QString linha;
    };
    const QList<Caso> casos = {
        {"authorised, known to the manager", u"A"_s, true, {}, 2,
         u"Email enviado com sucesso! Nota: 1 ! Destinatário :Tomador Exemplo Ltda"_s},
        {"in typing", u"D"_s, true,
         u"Para a(s) NFSe(s) 1 selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de "
         "NFSes Autorizadas ou Canceladas! "_s,
         0, {}},
        {"unknown handle", u"C"_s, false, {}, 0,
         u"NFSe não encontrada no Manager e-Doc! CNPJ 33444555000181Código Integração: 7801"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        novoCaso(c, casos);
        servico(1, 0);
        exec(u"UPDATE korva_nfe.nota_fiscal SET situacao = '%1' WHERE id_nota_fiscal = 7801"_s.arg(c.situacao));
        if (c.conhecida)
            m_manager->storeNfse(nfseGuardada(1, u"H1"_s, u"Autorizada"_s));
        QStringList linhas;
        abre([&](TF_eDoc& centro) {
            QAbstractItemModel* m = centro.grdNFSe->model();
            // The tab does not tick an authorised NFS-e by itself, so the row is ticked here to be
            // part of the selection.
            m->setData(m->index(0, 0), Qt::Checked, Qt::CheckStateRole);
            // One box comes up in either case: the refusal for an invoice in typing, otherwise the
            // question, answered with Yes.
            if (!c.aviso.isEmpty())
                m_dialogos->expectMessage(c.aviso);
            else
                m_dialogos->expectMessage(u"Deseja reenviar o email da NFS-e?"_s, ui::Yes);
            ASSERT_TRUE(centro.btnReenviaEmail->isVisible() && centro.btnReenviaEmail->isEnabled());
            centro.btnReenviaEmail->click();
            linhas = log(centro);
        });
        const auto envios = m_manager->requestsTo(u"nfse/email"_s);
        ASSERT_EQ(envios.size(), c.envios);
        // When mail is expected there are two requests, as the size was asserted above, so index 1
        // exists. It is the one for the second address and carries the handle H1, not the invoice
        // id.
        if (c.envios > 0) {
            EXPECT_EQ(envios[1].text,
                      QStringList({u"EmailTomador=fiscal@tomador.com.br"_s, u"Handle=H1"_s, u"CNPJ=33444555000181"_s,
                                   u"NomeCidade=ARACATUBA"_s, u"Assunto=Envio de Nota de Serviço Eletronica - 1"_s,
                                   u"Texto=Segue em anexo o XML e o PDF da Nota de Servico Eletronica, numero "
                                   "documento: 1"_s,
                                   QString()}));
        }
        if (!c.linha.isEmpty()) {
            EXPECT_TRUE(std::any_of(linhas.cbegin(), linhas.cend(), [&](const QString& l) { return l.endsWith(c.linha); }))
                << linhas.join(u'\n').toStdString();
        }
    }
}

TEST_F(NFSeTest, CancelPostsTheRpsAndTheManagersAnswerDecides)
{
    // conhecida decides whether the manager holds the document. If it does not, the cancel fails
    // there and the invoice must end at P, neither cancelled nor back at A, so that a resolve can
    // settle it.
    struct Caso {
        const char* nome;
        bool conhecida;
        QString situacao;
    };
    const QList<Caso> casos = {{"cancelled at the manager", true, u"C"_s},
                               {"the manager's exception: rolled back, left for the resolve", false, u"P"_s}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        novoCaso(c, casos);
        servico(1, 0);
        exec(u"UPDATE korva_nfe.nota_fiscal SET situacao = 'A', protocolo = 'NFSE1' WHERE id_nota_fiscal = 7801"_s);
        if (c.conhecida)
            m_manager->storeNfse(nfseGuardada(1, u"H1"_s, u"Autorizada"_s));
        QStringList linhas;
        abre([&](TF_eDoc& centro) {
            m_dialogos->expectMessage(u"Deseja realmente Cancelar esta(s) NFe(s)?"_s, ui::Yes);
            m_dialogos->expectModal([&](QWidget* w) {
                auto& d = *qobject_cast<TF_eDocCancelamento*>(w);
                // The text contains & and =, which separate fields in a posted form. The
                // comparison with the whole form further down would show a stray field made from
                // it.
                d.MemoJustificativaCancelamento->setPlainText(u"Serviço faturado em duplicidade & valor=errado"_s);
                // The error box comes up while the click on OK is still being handled, so it has
                // to be expected before that click.
                if (!c.conhecida)
                    m_dialogos->expectMessage(u"Ocorreu um erro durante o cancelamento da NFe.\rVerifique a mensagem "
                                              "destacada em vermelho no campo \"Progresso\" !"_s);
                d.B_OK->click();
                return 0;
            });
            ASSERT_TRUE(centro.btnCancela->isVisible() && centro.btnCancela->isEnabled());
            centro.btnCancela->click();
            linhas = log(centro);
        });
        EXPECT_EQ(situacao(1), c.situacao) << linhas.join(u'\n').toStdString();
        const auto pedidos = m_manager->requestsTo(u"nfse/cancela"_s);
        ASSERT_EQ(pedidos.size(), 1);
        // The complete form, compared as a map: a missing field fails the test and so does an
        // extra one. The justification is not part of it.
        const QMap<QString, QString> esperado{{u"NomeCidade"_s, u"ARACATUBA"_s}, {u"SerieRPS"_s, u"1"_s},
                                              {u"NumRPS"_s, u"1"_s},           {u"IDIntegracao"_s, u"7801"_s},
                                              {u"CNPJ"_s, u"33444555000181"_s}, {u"Grupo"_s, u"grupo 3"_s}};
        EXPECT_EQ(pedidos[0].form, esperado);
        EXPECT_EQ(linhas.contains(u"Cancelamento de NFSe feito com sucesso!"_s), c.conhecida)
            << linhas.join(u'\n').toStdString();
    }
}

TEST_F(NFSeTest, ExportSavesTheXmlOfTheAddressTheManagerAnswersUnderTheNumber)
{
    // The XML downloads within the manager's time-out; past it, the box.
    test::ConfiguracaoTeste tempos("[edoc]\ntempo_limite_ms=800\n");
    // The dash is outside ASCII, and the file is later compared byte by byte, so a change of
    // encoding or of line ends on the way to disk would show.
    const QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><CompNfse><Numero>1</Numero>"
                           "<Discriminacao>Abate de bovinos — desossa</Discriminacao></CompNfse>";
    struct Caso {
        const char* nome;
        bool lenta;
    };
    const QList<Caso> casos = {{"in time", false}, {"past its time-out", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        novoCaso(c, casos);
        servico(1, 0);
        exec(u"UPDATE korva_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 7801"_s);
        m_manager->storeNfse(nfseGuardada(1, u"H1"_s, u"Autorizada"_s));
        // Holds the file back for 3000 ms in the slow case, against the limit of 800 ms; otherwise
        // it is served at once.
        m_manager->serveFile(u"nfse-1.xml"_s, xml, c.lenta ? 3000 : 0);
        QTemporaryDir pasta;
        abre([&](TF_eDoc& centro) {
            m_dialogos->expectMessage(u"Deseja realmente Exportar o XML?"_s, ui::Yes);
            // The queue follows the course of the export: first the question, then the folder, and
            // the error box only when the download runs out of time.
            m_dialogos->expectDirectory(pasta.path());
            if (c.lenta)
                m_dialogos->expectMessageStartingWith(u"Problemas ao exportar XML!\rOperation timed out"_s);
            ASSERT_TRUE(centro.btnExportaXML->isVisible() && centro.btnExportaXML->isEnabled());
            centro.btnExportaXML->click();
        });
        QFile f(pasta.filePath(u"1.xml"_s));
        // After a time-out no file may remain under the number, not even an empty one, as it could
        // be taken for the exported XML.
        if (c.lenta) {
            EXPECT_FALSE(f.exists());
            continue;
        }
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), xml);
        const auto pedidos = m_manager->requestsTo(u"nfse/exportaxml"_s);
        ASSERT_EQ(pedidos.size(), 1);
        // First and last number are the same, and so are both dates, which narrows the export to
        // this one NFS-e. URL=1 asks for an address, from which the XML is then downloaded.
        EXPECT_EQ(pedidos[0].text, QStringList({u"DtInicial=17/12/2026"_s, u"DtFinal=17/12/2026"_s, u"NInicial=1"_s,
                                                u"NFinal=1"_s, u"Tipo=EMISSAO"_s, u"NomeCidade=ARACATUBA"_s, u"URL=1"_s,
                                                u"CNPJ=33444555000181"_s, QString()}));
    }
}

TEST_F(NFSeTest, PrintAndPreviewTakeTheNfseRoutesOfTheManager)
{
    // pdf is the company's setting for printing through a PDF, preview picks the other button.
    // With both false the manager prints on its own and no file comes to the station.
    struct Caso {
        const char* nome;
        bool pdf;
        bool preview;
    };
    const QList<Caso> casos = {{"on the manager's printer", false, false},
                               {"through the PDF", true, false},
                               {"preview", false, true}};
    QTemporaryDir temporaria;
    const QByteArray tmpdir = qgetenv("TMPDIR");
    // Temporary files now go to a folder of the test's own, which is deleted with its contents at
    // the end.
    qputenv("TMPDIR", temporaria.path().toLocal8Bit());
    ShellNFSe shell;
    Shell::setInstance(&shell);
    // Runs on any way out, also when an ASSERT ends the test early. It is declared after shell and
    // temporaria and so runs before they are destroyed: the global instance never points to a dead
    // object, and TMPDIR never stays on a deleted folder.
    const auto restaura = qScopeGuard([&] {
        Shell::setInstance(nullptr);
        qputenv("TMPDIR", tmpdir);
    });
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        novoCaso(c, casos);
        // The shell is shared by the three cases and would otherwise still hold the files of the
        // one before.
        shell.abertos.clear();
        shell.impressos.clear();
        servico(1, 0);
        exec(u"UPDATE korva_nfe.nota_fiscal SET situacao = 'A', chave_acesso = 'ABCD1234' WHERE id_nota_fiscal = 7801"_s);
        exec(u"UPDATE korva_ven.parametros SET imprime_documento_pdf = %1 WHERE codigo_empresa = 3"_s.arg(c.pdf ? 1 : 0));
        m_manager->storeNfse(nfseGuardada(1, u"H1"_s, u"Autorizada"_s));
        m_manager->serveFile(u"nfse-1.pdf"_s, FakeDocumentManager::pdf(u"NFS-e 1"_s));
        QStringList linhas;
        abre([&](TF_eDoc& centro) {
            QPushButton* botao = c.preview ? centro.btnPreview : centro.btnImprime;
            if (!c.preview)
                m_dialogos->expectMessage(u"Documentos impressos na impressora padrão!"_s);
            ASSERT_TRUE(botao->isVisible() && botao->isEnabled());
            botao->click();
            linhas = log(centro);
        });
        const auto pedidos = m_manager->requestsTo(u"nfse/imprime"_s);
        ASSERT_EQ(pedidos.size(), 1) << linhas.join(u'\n').toStdString();
        EXPECT_EQ(pedidos[0].query.value(u"nomecidade"_s), u"ARACATUBA"_s);
        EXPECT_EQ(pedidos[0].query.value(u"numrps"_s), u"1"_s);
        EXPECT_EQ(pedidos[0].query.value(u"serierps"_s), u"1"_s);
        EXPECT_EQ(pedidos[0].query.value(u"chavenota"_s), u"ABCD1234"_s);
        // url=1 makes the manager answer with an address for the PDF, which both the preview and
        // printing through the PDF need; with 0 it prints by itself.
        EXPECT_EQ(pedidos[0].query.value(u"url"_s), c.pdf || c.preview ? u"1"_s : u"0"_s);
        if (!c.pdf && !c.preview) {
            EXPECT_EQ(pedidos[0].query.value(u"modoimpressao"_s), u"Impressora"_s);
            EXPECT_TRUE(shell.abertos.isEmpty() && shell.impressos.isEmpty());
            continue;
        }
        // A preview opens the file and a print sends it to the printer, so just one of the two
        // lists is filled. Reading the text of the PDF shows that the file handed over is the one
        // the manager served.
        const QStringList& arquivos = c.preview ? shell.abertos : shell.impressos;
        ASSERT_EQ(arquivos.size(), 1);
        EXPECT_EQ(test::textoPdf(arquivos[0]).trimmed(), u"NFS-e 1"_s);
    }
}

TEST_F(NFSeTest, PreviewOfNfseInTypingShowsTheConferenceCopyWithTheLogoReadOnce)
{
    // NFS-e 1 and 2 in typing (the manager prints nothing yet); each preview
    // shows the current one's copy, the logo read for the first alone.
    test::ConfiguracaoTeste prefeitura(
        "[nfse]\nprefeitura=PREFEITURA DO MUNICIPIO DE ARACATUBA\nendereco_prefeitura=\"Rua Coelho Neto, 73 - Centro - "
        "16010-900 - Aracatuba/SP\"\n");
    exec(u"UPDATE korva_fis.empresa SET endereco = 'Rodovia Marechal Rondon', numero = 'km 532', bairro = 'Distrito "
         "Industrial', cep = '16072-000', fone = '(18) 3622-4000', inscricao_estadual = '177001234110' "
         "WHERE codigo_empresa = 3"_s);
    servico(1, 2);
    servico(2, 0);
    int leituras = 0;
    QList<QList<print::ReportPage>> copias;
    abre([&](TF_eDoc& centro) {
        // Takes the place of the usual source of the logo. It counts how often it is asked and
        // gives a picture of a known size, 40 by 20, to look for on the page.
        centro.LogotipoConferencia = [&leituras] {
            ++leituras;
            QImage logo(40, 20, QImage::Format_RGB32);
            logo.fill(Qt::darkRed);
            return std::optional<QImage>(logo);
        };
        for (int linha : {0, 1}) {
            // The preview shows the current row, not the ticked ones, so the test moves the
            // current index before each click.
            centro.grdNFSe->setCurrentIndex(centro.grdNFSe->model()->index(linha, 3));
            m_dialogos->expectModal([&](QWidget* w) {
                auto* p = qobject_cast<TF_Preview*>(w);
                EXPECT_TRUE(p);
                // The pages are copied here, since the viewer is not available once the window has
                // closed.
                if (p)
                    copias.append(p->ppViewer1->pages());
                return 0;
            });
            ASSERT_TRUE(centro.btnPreview->isVisible() && centro.btnPreview->isEnabled());
            centro.btnPreview->click();
        }
    });
    EXPECT_EQ(leituras, 1);
    ASSERT_EQ(copias.size(), 2);
    // The second copy has to show RPS 2. Without this, keeping the logo could hide that the whole
    // first copy was shown again.
    EXPECT_EQ(test::textosDe(copias[1], u"DBRPS"_s), QStringList{u"2"_s});
    EXPECT_TRUE(m_manager->requestsTo(u"nfse/imprime"_s).isEmpty());
    test::expectModeloPaginas(u"nfse_conferencia.txt"_s, copias[0]);
    // value(0) gives an empty page if there is none, so a missing page ends in the null check
    // below and not in an access beyond the list.
    const print::PlacedItem* logo = copias[0].value(0).find(u"ppImageLogo"_s);
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->image.size(), QSize(40, 20));
}

TEST_F(NFSeTest, TwoUsersSendingOneNfsePostItOnce)
{
    // The other user's send holds the invoice's row while this one checks
    // it (still in typing) and waits to take it; it commits 'P' and this
    // send finds nothing left to post.
    servico(1, 0);
    // A connection of a second database user, because the row records who sent it and the final
    // check has to tell the two users apart.
    auto outro = database().connect2();
    const auto roda = [](PGconn* c, const char* sql) {
        PGresult* r = PQexec(c, sql);
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
        if (!ok)
            ADD_FAILURE() << PQresultErrorMessage(r);
        PQclear(r);
    };
    // The transaction stays open after the UPDATE, so the row lock lasts until the thread commits.
    // Until then other sessions still read the old state, D, and can pass a check that merely
    // reads.
    roda(outro.get(), "BEGIN");
    roda(outro.get(), "UPDATE korva_nfe.nota_fiscal SET situacao = 'P', usuario_transmissao = upper(session_user) "
                      "WHERE id_nota_fiscal = 7801");
    // Written by the thread and read here only after join(), so the two never touch it at the same
    // time.
    bool esperou = false;
    std::thread libera([&] {
        // The thread watches over its own connection and leaves the test's session alone, which is
        // busy with the send. It looks up to 6000 times with pauses of 10 ms, at least a minute,
        // and commits even if it never saw anyone wait, so the send cannot stay blocked for ever.
        auto vigia = database().connect();
        for (int i = 0; i < 6000 && !esperou; ++i) {
            PGresult* r = PQexec(vigia.get(), "SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() "
                                              "AND wait_event_type = 'Lock'");
            // A count other than 0 means that some session of this database is waiting for a lock,
            // which here is the send trying to take the row.
            esperou = PQntuples(r) == 1 && QByteArray(PQgetvalue(r, 0, 0)) != "0";
            PQclear(r);
            if (!esperou)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        roda(outro.get(), "COMMIT");
    });
    // No key dialog is queued, as nothing is posted and so no reply line can open one.
    const QStringList linhas = envia(0);
    libera.join();
    EXPECT_TRUE(esperou) << "the claim waited for the other user's";
    EXPECT_TRUE(m_manager->requestsTo(u"nfse/envia"_s).isEmpty());
    // The state is P in either outcome; the name of the second user is what proves that this send
    // did not overwrite the other's claim.
    EXPECT_EQ(scalar(u"SELECT concat(situacao, ' ', usuario_transmissao) FROM korva_nfe.nota_fiscal "
                     "WHERE id_nota_fiscal = 7801"_s),
              u"P "_s + test::testUser2().toUpper());
    EXPECT_TRUE(linhas.contains(u"NFSe 1: já enviada por outro usuário."_s)) << linhas.join(u'\n').toStdString();
}

} // namespace
} // namespace korva
