/*
 * Drives the TF_eDoc screen through its print, preview, observation and receipt buttons and checks
 * what reaches the fake manager, the desktop, the printer, the database and the screen's log. A
 * test first writes its invoices, options and served PDFs, then queues the dialogs it expects, and
 * last opens the centre through abre. There the modal call is taken over by DialogosCentro, which
 * runs the test's steps while the centre is on the screen. The desktop and the printer are global
 * instances replaced by recorders, so a test reads their lists once the steps are over. Dialogs
 * must be queued before the click that raises them, and what is needed from the centre must be
 * copied inside the steps, because abre destroys it on return.
 */
#include "edoc/U_eDoc.h"

#include "core/Excecao.h"
#include "core/PastaPrivada.h"
#include "core/RelogioLocal.h"
#include "core/Shell.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "edoc/actions/U_eDocObservacao.h"
#include "edoc/actions/U_eDocValidaNumeroNota.h"
#include "edoc/actions/U_eDoc_Impressao_Comprovantes.h"
#include "framework/U_Preview.h"
#include "print/PageReport.h"
#include "print/ReportPrinter.h"
#include "print/ReportViewer.h"
#include "support/FakeDocumentManager.h"
#include "support/NFe.h"
#include "ModeloPaginas.h"
#include "support/Pdf.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/DBMemo.h"
#include "ui/SpeedButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>
#include <memory>
#include <utility>

using namespace Qt::StringLiterals;

namespace korva {
namespace impressao_c {

using test::FakeDocumentManager;

// SetUp repeats these values as literals in the row of korva_nfe.parametros that the centre reads,
// so a change here needs the same change there.
const FakeDocumentManager::Credentials kManagerImpressao{u"grupo 3"_s, u"33.444.555/0001-81"_s, u"imprime"_s,
                                                         u"s3nh4"_s};
// The load list number happens to equal the 1400 that nfe and observacao add to an invoice number,
// but those use their own literal. Changing this constant moves the list only.
constexpr int kRomaneioImpressao = 1400;

// The key depends on the number alone, so a test can compute it again to serve a PDF, find a file
// or compare a request. Number 1 gets the code 10000001. The fourteen digits are those of the
// company 3 row in SetUp without punctuation.
QString chaveImpressao(int n)
{
    return test::chaveAcesso(35, QDate(2026, 12, 17), u"33444555000181"_s, 55, 1, n, 1, 10000000 + n);
}

// The desktop's open and print, recorded.
class ShellImpressao : public Shell {
public:
    bool open(const QString& file) override
    {
        // Recorded before the result is known, so the path is there even when the opening is
        // reported as failed; the test of a station without a PDF program reads it from this list.
        abertos << file;
        return !semLancador;
    }
    bool print(const QString& file) override
    {
        impressos << file;
        return true;
    }
    // One entry per call, in call order, so the size of a list is the number of times the desktop
    // was asked.
    QStringList abertos, impressos;
    bool semLancador = false; // a station with no program for PDFs
};

// Reports sent to the printer, kept as their pages.
class ImpressoraRelatorios : public print::ReportPrinter {
public:
    void print(const QList<print::ReportPage>& pages, const QString&, int) override
    {
        // The failure comes before the job is stored, so a job that throws leaves trabalhos as it
        // was and an empty list means that nothing was printed.
        if (!falha.isEmpty())
            throw Exception(falha);
        trabalhos << pages;
    }
    // One entry per call of print, holding all the pages of that report; tests compare its size
    // with the number of reports, not of pages.
    QList<QList<print::ReportPage>> trabalhos;
    // While this text is not empty, every print throws it as the message of an Exception.
    QString falha;
};

// The script of the dialogs, except that the centre itself runs the test's
// steps while it is shown, whatever was scripted for the dialogs it opens.
class DialogosCentro : public test::ScriptedDialogs {
public:
    // Takes over only when the screen is a TF_eDoc and steps are waiting. Any other dialog, such
    // as the preview or the observation memo opened by a step, falls through to the script, so
    // both kinds can be nested in one run.
    int showModal(QWidget* screen) override
    {
        auto* centro = qobject_cast<TF_eDoc*>(screen);
        if (!centro || !passos)
            return ScriptedDialogs::showModal(screen);
        // The steps are taken out before they run, which makes them good for one showing: a second
        // showing of the centre would go to the script. The local copy keeps the function alive
        // while it executes.
        const auto executa = std::exchange(passos, nullptr);
        // The centre is really shown, because steps check whether its buttons and tabs are visible
        // and press them as a user would.
        centro->show();
        centro->activateWindow();
        executa(*centro);
        // Hiding sends no close event, so work the centre does on closing does not happen here. A
        // test that needs it calls close() within its steps.
        centro->hide();
        return 0;
    }
    // Set by abre, or directly by tests that open the centre by another entry; emptied as soon as
    // the centre is shown.
    std::function<void(TF_eDoc&)> passos;
};

// A line of the centre's progress log with the colour of its first piece of text; tests tell
// failures by red and ordinary progress by black.
struct LinhaLog {
    QString texto;
    QColor cor;
};

// The stripe texts of each copy, in page order.
QStringList tarjas(const QList<print::ReportPage>& paginas)
{
    // The stripe is made of three labels, so a cancelled copy gives "Documento", " " and
    // "Cancelado", and a conference copy gives "Documento", "para" and "Conferência". A report
    // without a stripe gives an empty list.
    QStringList r;
    for (const print::ReportPage& p : paginas)
        for (const print::PlacedItem& it : p.items)
            if (it.name.startsWith(u"ppLabel"_s))
                r << it.text;
    return r;
}

// The numbers come as printed, padded to eight digits: invoice 3 is "00000003". One entry per copy
// lets a test see which invoices were drawn by the centre itself.
QStringList numerosDanfe(const QList<print::ReportPage>& paginas)
{
    QStringList r;
    for (const print::ReportPage& p : paginas)
        for (const print::PlacedItem& it : p.items)
            if (it.name == u"DBNUMERO"_s)
                r << it.text;
    return r;
}

// Company 3 prints through a fake manager; its NF-e are ids 1400 + number on
// load list 1400. Downloads and merged files go to a folder of the test.
class ImpressaoObservacoesTest : public test::DbTest {
protected:
    static void SetUpTestSuite()
    {
        // The statements below can run again on a database that already has the function and the
        // trigger. The exception is raised for one invoice and one text only, so in a write to
        // 1401, 1402 and 1403 it is the third row alone that fails, and its text is compared
        // letter by letter by the test of the observations.
        DbTest::SetUpTestSuite();
        // A write the test makes fail: the observation of invoice 1403.
        ownerExec(uR"sql(
CREATE OR REPLACE FUNCTION korva_mat.teste_falha_observacao() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
  IF NEW.id_nota_fiscal = 1403 AND NEW.observacoes_corpo = 'FALHA' THEN
    RAISE EXCEPTION 'observação recusada pelo teste';
  END IF;
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS teste_falha_observacao ON korva_mat.nota_saida;
CREATE TRIGGER teste_falha_observacao BEFORE UPDATE ON korva_mat.nota_saida
  FOR EACH ROW EXECUTE FUNCTION korva_mat.teste_falha_observacao();
)sql"_s);
    }

    // Prepares one company, one manager and one fixed time for each test. The rows of company 3
    // are cleared here rather than left to TearDown, whose own statements remove only the user's
    // rows. The manager has to be running before its port is written into the parameters.
    void SetUp() override
    {
        DbTest::SetUp();
        ASSERT_TRUE(m_pasta.isValid());
        // The old value is kept before it is replaced; it stays null when the variable was not
        // set, which TearDown needs to know.
        m_tmpdir = qgetenv("TMPDIR");
        qputenv("TMPDIR", m_pasta.path().toLocal8Bit());
        Shell::setInstance(&m_shell);
        print::ReportPrinter::setInstance(&m_impressora);
        // File names carry this moment: 17/12/2026 10:30:15 becomes Danfe17122026103015.pdf in the
        // merge test. Another time here changes that expected name.
        RelogioLocal::Define([] { return QDateTime(QDate(2026, 12, 17), QTime(10, 30, 15)); });
        m_dialogos = std::make_unique<DialogosCentro>();
        m_manager = std::make_unique<FakeDocumentManager>(kManagerImpressao);
        m_manager->start();
        // One year after the fixed clock, so the certificate has not expired on the day the tests
        // pretend to run.
        m_manager->setCertificateExpiry(u"17/12/2027 10:00:00"_s);
        exec(u"DELETE FROM korva_mat.nota_saida WHERE codigo_empresa = 3"_s);
        // An earlier case's order of the company (the receipts' 7702) goes with it.
        exec(u"DELETE FROM korva_ven.pedido WHERE codigo_empresa = 3"_s);
        exec(u"DELETE FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 3"_s);
        exec(u"DELETE FROM korva_nfe.parametros WHERE codigo_empresa = 3"_s);
        exec(u"DELETE FROM korva_ven.parametros WHERE codigo_empresa = 3"_s);
        exec(u"DELETE FROM korva_fis.empresa WHERE codigo_empresa = 3"_s);
        exec(u"INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cgc, uf) "
             "VALUES (3, 'TRES', 'Frigorífico Três', '33.444.555/0001-81', 'SP')"_s);
        exec(u"INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (3, 1)"_s);
        // The printer list has two names with a blank after the semicolon; the screen is expected
        // to show two entries without that blank. The saved printer names used by the tests must
        // match one of them exactly.
        exec(u"INSERT INTO korva_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, "
             "edoc_senha, edoc_delimitador, impressoras_edoc) VALUES (3, 'http://127.0.0.1', %1, 'grupo 3', 'imprime', "
             "'s3nh4', '|', 'HP Expedição; Zebra Faturamento')"_s.arg(m_manager->port()));
        // The last argument false makes the setting last for the whole database session instead of
        // one transaction, so later statements of this connection still see it.
        exec(u"SELECT set_config('korva.data_servidor', '2026-12-17 10:00:00', false)"_s);
    }

    // The recorders are members of the test object and die after this method, so the global
    // pointers to them are cleared here; otherwise they would point to destroyed objects. The
    // fixed clock is withdrawn for the same reason, to keep it from reaching other tests.
    void TearDown() override
    {
        exec(u"DELETE FROM korva.usuario_preferencias WHERE id_entidade = 1490"_s);
        exec(u"DELETE FROM korva_rh.funcionario WHERE username = upper(session_user)"_s);
        exec(u"DELETE FROM korva_ven.entidade WHERE id_entidade = 1490"_s);
        m_manager.reset();
        m_dialogos.reset();
        RelogioLocal::Define({});
        print::ReportPrinter::setInstance(nullptr);
        Shell::setInstance(nullptr);
        // Null means that the variable did not exist before, which is not the same as existing
        // with an empty value, so it is removed instead of being set to an empty text.
        if (m_tmpdir.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_tmpdir);
        DbTest::TearDown();
    }

    // NF-e number n of the load list in the state and emission form.
    void nfe(int n, const QString& situacao, int forma = 1)
    {
        // Everything derives from n. For n = 3 the id is 1403, the customer 'Cliente 3' and the
        // creation time 08:00:03, so creation order follows number order. The same number cannot
        // be inserted twice without deleting the first rows, and tests that loop over cases do so.
        const int id = 1400 + n;
        exec(u"INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, "
             "tipo_documento, numero, serie, chave_acesso, origem, sequencial_nota, razao_social, data_criacao) VALUES "
             "(%1, 3, '%2', %3, 'S', %4, '1', '%5', 'A', %1, 'Cliente %4', "
             "TIMESTAMP '2026-12-17 08:00:00' + interval '%4 second')"_s.arg(id)
                 .arg(situacao)
                 .arg(forma)
                 .arg(n)
                 .arg(chaveImpressao(n)));
        // This row puts the invoice on the load list and carries its observation, 'Texto 3' for n
        // = 3. Its own sequence equals the invoice id, which is also what sequencial_nota holds in
        // the row above.
        exec(u"INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, "
             "sequencial_romaneio, nota_saida, serie, data_saida, valor_total, observacoes_corpo) VALUES "
             "(%1, %1, 3, %2, %3, '1', TIMESTAMP '2026-12-17 08:00:00', 100, 'Texto %3')"_s.arg(id)
                 .arg(kRomaneioImpressao)
                 .arg(n));
    }

    // The printable NF-e n whose PDF the manager serves with that many pages.
    void comPdf(int n, int paginas = 1)
    {
        // Without this call the manager answers that the NF-e was not found, which a test uses for
        // a failed download. The page count lets a test check a merge by adding: 2 pages and 1
        // page must give 3.
        m_manager->servePrintPdf(chaveImpressao(n), FakeDocumentManager::pdf(u"DANFE %1"_s.arg(n), paginas));
    }

    // With pdf at 1, printing goes as one merged file through the workstation; at 0 the manager's
    // printer is asked. With tarja at 1, cancelled invoices may be shown and printed as striped
    // copies; at 0 the preview refuses them.
    void opcoes(int pdf, int tarja)
    {
        exec(u"UPDATE korva_ven.parametros SET imprime_documento_pdf = %1, nfe_tarja_cancelada = %2 "
             "WHERE codigo_empresa = 3"_s.arg(pdf)
                 .arg(tarja));
    }

    // The centre on the load list; passos runs while it is shown.
    void abre(const std::function<void(TF_eDoc&)>& passos)
    {
        // A new centre for each call, so nothing ticked or logged in one case reaches the next;
        // the database rows and the recorders do carry over.
        TF_eDoc centro;
        // gerenciarRomaneio takes no argument: the load list reaches it through the numbers stored
        // under key 14, which must therefore be written first.
        InsereClausulaIn(14, kRomaneioImpressao);
        // The checks of a test sit inside the steps. If the centre were never shown they would not
        // run and the test could pass without testing anything, so the showing itself is checked
        // after the call.
        bool mostrado = false;
        m_dialogos->passos = [&](TF_eDoc& c) {
            mostrado = true;
            passos(c);
        };
        centro.gerenciarRomaneio();
        EXPECT_TRUE(mostrado);
    }

    // Ticks exactly the NF-e numbers given.
    static void marca(TF_eDoc& centro, const QList<int>& numeros)
    {
        // Walks the open dataset and writes the tick of every row, 1 for the numbers listed and 0
        // for the rest, so earlier ticks are undone and an empty list leaves nothing selected. The
        // comparison is with the document number, not with the id: {1} ticks invoice 1401.
        db::Query& q = *centro.Q_Romaneio;
        for (q.first(); !q.eof(); q.next()) {
            q.edit();
            q.fieldByName(u"SEL"_s).setAsInteger(numeros.contains(q.fieldByName(u"DOCUMENTO"_s).asInteger()) ? 1 : 0);
            q.post();
        }
    }

    static QList<LinhaLog> log(const TF_eDoc& centro)
    {
        // Empty blocks are skipped because they have no fragment to take a colour from. The result
        // is a copy and can outlive the centre.
        QList<LinhaLog> r;
        const QTextDocument& d = *centro.RichProgresso->document();
        for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
            if (!b.text().isEmpty())
                r.append({b.text(), b.begin().fragment().charFormat().foreground().color()});
        return r;
    }

    // Both routes ask this same path: the preview asks for an address with url 1 and mode PDF,
    // printing sends url 0 and mode Impressora. The list grows through a whole test, so a test
    // with several cases has to remember where each one starts.
    QList<FakeDocumentManager::ManagerRequest> impressoes() const { return m_manager->requestsTo(u"nfe/imprime"_s); }

    // Counts fetches of the files themselves, apart from the requests for their address. An
    // invoice without a PDF gives a request in impressoes but adds nothing here.
    int downloads() const
    {
        int n = 0;
        for (const auto& r : m_manager->requests())
            n += r.path.startsWith(u"/arquivos/"_s);
        return n;
    }

    QString observacao(int n)
    {
        // Read from the table and not from the centre's dataset, so it shows what was really
        // stored, also after the centre is gone.
        return scalar(u"SELECT observacoes_corpo FROM korva_mat.nota_saida WHERE id_nota_fiscal = %1"_s.arg(1400 + n));
    }

    // The test's user as an employee with an entity, and the preference row
    // when utiliza is given.
    void usuario(std::optional<int> utiliza, const QString& impressora = {})
    {
        // The employee is tied to the database login, whose name is stored in capitals, and entity
        // 1490 ties the employee to the preference. Without a value for utiliza no preference row
        // is made and the printer name is ignored.
        exec(u"INSERT INTO korva_ven.entidade (id_entidade, nome) VALUES (1490, 'Usuário do teste')"_s);
        exec(u"INSERT INTO korva_rh.funcionario (username, id_entidade) VALUES (upper(session_user), 1490)"_s);
        if (utiliza)
            exec(u"INSERT INTO korva.usuario_preferencias (id_usuario_preferencias, id_entidade, "
                 "utiliza_impressao_edoc, impressora) VALUES (1491, 1490, %1, '%2')"_s.arg(*utiliza)
                     .arg(impressora));
    }

    QTemporaryDir m_pasta;
    QByteArray m_tmpdir;
    ShellImpressao m_shell;
    ImpressoraRelatorios m_impressora;
    std::unique_ptr<DialogosCentro> m_dialogos;
    std::unique_ptr<FakeDocumentManager> m_manager;
};

TEST_F(ImpressaoObservacoesTest, PreviewWithoutAProgramForPdfsSaysWhereTheFileIs)
{
    opcoes(0, 1);
    nfe(1, u"A"_s);
    comPdf(1);
    m_shell.semLancador = true;
    QList<LinhaLog> linhas;
    abre([&](TF_eDoc& centro) {
        marca(centro, {1});
        centro.btnPreview->click();
        // The log is copied while the steps run, since the centre is destroyed before abre
        // returns.
        linhas = log(centro);
    });
    ASSERT_EQ(m_shell.abertos.size(), 1);
    const QString pdf = m_shell.abertos.front();
    EXPECT_EQ(test::paginasPdf(pdf), 1);
    // Becomes true only if the line has both the exact path and the red colour; the right text in
    // another colour leaves the test failing.
    bool dito = false;
    for (const LinhaLog& l : linhas)
        if (l.texto == u"Não foi possível abrir o arquivo; o PDF está em "_s + pdf)
            dito = l.cor == QColor(Qt::red);
    EXPECT_TRUE(dito);
    m_dialogos->verify();
}

TEST_F(ImpressaoObservacoesTest, TheConferenceCopiesCarryTheLogoReadOncePerReport)
{
    // Two invoices in typing: both are the centre's own copies, each with the
    // logo beside the issuer; a second preview reads it no more.
    opcoes(0, 1);
    nfe(1, u"D"_s);
    nfe(2, u"D"_s);
    // The counter sits in the function that supplies the logo, so it counts real readings. Two
    // previews of two invoices each would need four readings if every copy read it; one is
    // expected.
    int leituras = 0;
    QList<QList<print::ReportPage>> previas;
    abre([&](TF_eDoc& centro) {
        centro.LogotipoConferencia = [&leituras] {
            ++leituras;
            QImage logo(30, 18, QImage::Format_RGB32);
            logo.fill(Qt::darkBlue);
            return std::optional<QImage>(logo);
        };
        // Both previews are made in the same centre, because a new one would have to read the logo
        // again. Each round queues its own preview window before the click.
        for (int vez = 0; vez < 2; ++vez) {
            m_dialogos->expectModal([&](QWidget* w) {
                if (auto* p = qobject_cast<TF_Preview*>(w))
                    previas.append(p->ppViewer1->pages());
                return 0;
            });
            marca(centro, {1, 2});
            centro.btnPreview->click();
        }
    });
    m_dialogos->verify();
    EXPECT_EQ(leituras, 1);
    ASSERT_EQ(previas.size(), 2);
    for (const QList<print::ReportPage>& paginas : previas) {
        EXPECT_EQ(numerosDanfe(paginas), (QStringList{u"00000001"_s, u"00000002"_s}));
        int logos = 0;
        for (const print::ReportPage& p : paginas)
            for (const print::PlacedItem& i : p.items)
                if (i.name == u"ppImageLogo"_s) {
                    ++logos;
                    // The size is that of the supplied image, which shows that the copy holds the
                    // original picture and not one scaled beforehand.
                    EXPECT_EQ(i.image.size(), QSize(30, 18));
                    // The issuer's block starts right of it.
                    EXPECT_LE(i.rect.right(), p.find(u"DBFANTASIA"_s)->rect.left());
                }
        // One logo for each of the two copies; with the single reading checked above, the second
        // copy must have reused the first one's image.
        EXPECT_EQ(logos, 2);
    }
    // The reviewed page model of the copies with the logo (the image's place and size, no overlap).
    test::expectModeloPaginas(u"danfe_conferencia_logo.txt"_s, previas.front());
}

TEST_F(ImpressaoObservacoesTest, PreviewMergesTheDownloadedPdfsAndShowsTheCancelledCopyWithItsStripe)
{
    opcoes(0, 1);
    // The four invoices take the different ways through the preview: 1 and 2 are downloaded and
    // merged, 3 is drawn by the centre with its stripe, and 4 is asked for but cannot be fetched.
    nfe(1, u"A"_s);
    nfe(2, u"D"_s, 4); // contingency: printable before its authorisation
    nfe(3, u"C"_s);
    nfe(4, u"A"_s); // the manager has no PDF of it
    comPdf(1);
    comPdf(2);
    // Another user's link at the name the first PDF once had in the shared folder.
    const QString compartilhada = QDir(m_pasta.path()).filePath(chaveImpressao(1) + u".pdf"_s);
    // The link at the shared name leads to this file. Had the program written the PDF to the
    // shared folder by that name, it would have gone through the link and replaced the content,
    // which is read again further down.
    const QString alvo = QDir(m_pasta.path()).filePath(u"alvo"_s);
    {
        QFile f(alvo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("alheio");
    }
    ASSERT_TRUE(QFile::link(alvo, compartilhada));
    QList<print::ReportPage> paginas;
    QList<LinhaLog> linhas;
    m_dialogos->expectModal([&](QWidget* w) {
        auto* p = qobject_cast<TF_Preview*>(w);
        // EXPECT and an if are used here because this step returns a value, and the ASSERT macros
        // can only be used in functions returning void.
        EXPECT_TRUE(p);
        if (p)
            paginas = p->ppViewer1->pages();
        return 0;
    });
    abre([&](TF_eDoc& centro) {
        marca(centro, {1, 2, 3, 4});
        centro.btnPreview->click();
        linhas = log(centro);
        EXPECT_TRUE(centro.btnPreview->isEnabled());
    });
    m_dialogos->verify();

    // Invoices 1 and 2 alone; 3 is never asked for and 4 fails before there is a file to fetch.
    EXPECT_EQ(downloads(), 2);
    ASSERT_EQ(m_shell.abertos.size(), 1);
    // The PDFs and their merge are in the session's private folder.
    EXPECT_EQ(m_shell.abertos.front(), PastaPrivada() + u"Danfe17122026103015.pdf"_s);
    // One page from each of the two PDFs. The failed fourth does not stop the others from being
    // merged and opened.
    EXPECT_EQ(test::paginasPdf(m_shell.abertos.front()), 2);
    EXPECT_TRUE(QFile::exists(PastaPrivada() + chaveImpressao(1) + u".pdf"_s));
    EXPECT_FALSE(QFile::exists(PastaPrivada() + chaveImpressao(4) + u".pdf"_s));
    EXPECT_FALSE(QFile::exists(QDir(m_pasta.path()).filePath(u"Danfe17122026103015.pdf"_s)));
    QFile planted(alvo);
    ASSERT_TRUE(planted.open(QIODevice::ReadOnly));
    EXPECT_EQ(planted.readAll(), QByteArray("alheio"));
    // Only the cancelled one is the centre's own copy.
    EXPECT_EQ(numerosDanfe(paginas), QStringList{u"00000003"_s});
    // One set of three labels, so a single copy was drawn. The numbers behind it are stored under
    // key 5 as invoice ids, hence 1403 and not 3.
    EXPECT_EQ(tarjas(paginas), (QStringList{u"Documento"_s, u" "_s, u"Cancelado"_s}));
    EXPECT_EQ(scalar(u"SELECT string_agg(numero::text, ',' ORDER BY numero) FROM korva.clausula_in WHERE chave = 5"_s),
              u"1403"_s);

    // The failed download is told in red; the others in black.
    bool falha = false;
    for (const LinhaLog& l : linhas) {
        if (l.texto.startsWith(u"Falha no download da NF-e 4: "_s)) {
            falha = true;
            EXPECT_EQ(l.cor, QColor(Qt::red));
            EXPECT_TRUE(l.texto.contains(u"NFe não encontrada no Manager"_s)) << l.texto.toStdString();
        }
        if (l.texto.startsWith(u"Realizando download"_s)) {
            EXPECT_EQ(l.cor, QColor(Qt::black));
        }
    }
    EXPECT_TRUE(falha);
    QStringList textos;
    for (const LinhaLog& l : linhas)
        textos << l.texto;
    EXPECT_TRUE(textos.contains(u"Buscando documentos eletrônicos..."_s));
    EXPECT_TRUE(textos.contains(u"Realizando download da NF-e 1 ..."_s));
    EXPECT_TRUE(textos.contains(u"Donwload realizado com sucesso, abrindo arquivo ..."_s));
    EXPECT_FALSE(textos.contains(u"Realizando download da NF-e 3 ..."_s));

    // The downloads asked for the address of each PDF.
    const auto pedidos = impressoes();
    // Three and not four: the address is asked for 1, 2 and 4, while the cancelled 3 needs nothing
    // from the manager.
    ASSERT_EQ(pedidos.size(), 3);
    EXPECT_EQ(pedidos[0].query.value(u"chavenota"_s), chaveImpressao(1));
    EXPECT_EQ(pedidos[0].query.value(u"url"_s), u"1"_s);
    EXPECT_EQ(pedidos[0].query.value(u"modoimpressao"_s), u"PDF"_s);
    EXPECT_TRUE(m_manager->problems().isEmpty()) << m_manager->problems().join(u"; "_s).toStdString();
}

TEST_F(ImpressaoObservacoesTest, OnlyAPdfFetchedOverHttpCountsAsDownloaded)
{
    // A file the manager does serve, under an address that works, but whose content is not a PDF;
    // it shows that a successful fetch alone is not enough.
    m_manager->serveFile(u"pagina.html"_s, "<html>Erro 500</html>");
    struct Caso {
        const char* nome;
        QByteArray resposta; // the manager's answer to the address request
    };
    // Every answer comes with status 200, so the refusal cannot rest on the status of the address
    // request. The first is refused for its scheme, the second for its content, the third because
    // the fetch finds nothing, and the last because the answer is an error and not an address.
    const QList<Caso> casos = {
        {"another scheme", "file:///etc/hostname"},
        {"not a PDF", (m_manager->baseUrl() + u"/arquivos/pagina.html"_s).toUtf8()},
        {"no such file", (m_manager->baseUrl() + u"/arquivos/nada.pdf"_s).toUtf8()},
        {"the manager's error", m_manager->errorReply(u"EspdManNFeException"_s, u"DANFE indisponível"_s)},
    };
    opcoes(0, 0);
    nfe(1, u"A"_s);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The scripted answer serves the next request only, so it is set again for each case just
        // before the centre opens.
        m_manager->script(u"nfe/imprime"_s, {200, c.resposta});
        QList<LinhaLog> linhas;
        abre([&](TF_eDoc& centro) {
            marca(centro, {1});
            centro.btnPreview->click();
            linhas = log(centro);
        });
        m_dialogos->verify();
        int falhas = 0;
        for (const LinhaLog& l : linhas) {
            EXPECT_NE(l.texto, u"Donwload realizado com sucesso, abrindo arquivo ..."_s);
            if (l.texto.startsWith(u"Falha no download da NF-e 1: "_s)) {
                ++falhas;
                EXPECT_EQ(l.cor, QColor(Qt::red));
            }
        }
        // Exactly one red line, and neither an opened file nor one left under the key. All cases
        // use the same invoice, so a file left by one would also show in the next.
        EXPECT_EQ(falhas, 1);
        EXPECT_TRUE(m_shell.abertos.isEmpty());
        EXPECT_FALSE(QFile::exists(PastaPrivada() + chaveImpressao(1) + u".pdf"_s));
    }
}

TEST_F(ImpressaoObservacoesTest, PreviewRefusesACancelledCopyWithoutTheStripeOptionAfterOpeningThePdfs)
{
    opcoes(0, 0);
    nfe(1, u"C"_s);
    nfe(2, u"A"_s);
    nfe(3, u"D"_s);
    comPdf(2);
    // No preview window is queued: the refusal holds back the conference copy of invoice 3 as
    // well, while the PDF of invoice 2 has been opened by then.
    m_dialogos->expectMessage(u"ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!"_s, ui::Ok,
                              ui::MsgType::Warning);
    abre([&](TF_eDoc& centro) {
        marca(centro, {1, 2, 3});
        centro.btnPreview->click();
        EXPECT_TRUE(centro.btnPreview->isEnabled());
    });
    m_dialogos->verify();
    EXPECT_EQ(m_shell.abertos.size(), 1);
}

TEST_F(ImpressaoObservacoesTest, PreviewWithNothingPrintableShowsTheConferenceCopyOnly)
{
    opcoes(0, 0);
    nfe(1, u"D"_s);
    QList<print::ReportPage> paginas;
    m_dialogos->expectModal([&](QWidget* w) {
        if (auto* p = qobject_cast<TF_Preview*>(w))
            paginas = p->ppViewer1->pages();
        return 0;
    });
    abre([&](TF_eDoc& centro) {
        marca(centro, {1});
        centro.btnPreview->click();
    });
    m_dialogos->verify();
    EXPECT_TRUE(m_shell.abertos.isEmpty());
    EXPECT_EQ(downloads(), 0);
    // The middle label tells the two kinds of stripe apart: "para" on a conference copy, a single
    // blank on a cancelled one. The stripe option is off here, so it does not govern the
    // conference stripe.
    EXPECT_EQ(tarjas(paginas), (QStringList{u"Documento"_s, u"para"_s, u"Conferência"_s}));
}

TEST_F(ImpressaoObservacoesTest, PrintingThroughTheManagersPrinterCountsOnlyWhatWent)
{
    // A case gives the invoices and what must follow from one press of the print button: the
    // requests, the one message, the report and the log.
    struct Caso {
        const char* nome;
        QList<std::pair<int, QString>> notas; // number, state
        // The error is scripted for the next request, whatever invoice it is for, so this has to
        // be the first printable number of the case. The value is also put into the red line that
        // is looked for; 0 scripts nothing.
        int refusedBy = 0;                    // the manager refuses this number's print
        QStringList pedidos;                  // keys posted, in order
        QString mensagem;
        ui::MsgType tipo;
        // Empty means that no report at all may reach the printer, not a report without a stripe.
        QStringList tarjas; // of the report sent to the printer
        bool linhaVermelha = false;
    };
    const QString naoImpressos = u" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!"_s;
    // The message names the documents left out because of their state. A print refused by the
    // manager is not among them: it goes to the log in red. So in the fourth case the list inside
    // the message is empty, and in the fifth, where invoice 2 went through, the message is the
    // ordinary one.
    const QList<Caso> casos = {
        {"only cancelled, with the stripe", {{1, u"C"_s}}, 0, {}, u"Documentos impressos na impressora padrão!"_s,
         ui::MsgType::Information, {u"Documento"_s, u" "_s, u"Cancelado"_s}},
        {"an authorised and one in typing",
         {{1, u"A"_s}, {2, u"D"_s}},
         0,
         {chaveImpressao(1)},
         u"Os Documentos 2"_s + naoImpressos + u"\rOS outros Documentos Selecionados foram impressos!"_s,
         ui::MsgType::Warning,
         {}},
        {"only in typing", {{1, u"D"_s}, {2, u"D"_s}}, 0, {}, u"Os Documentos 1, 2"_s + naoImpressos,
         ui::MsgType::Warning, {}},
        {"the manager refuses the only one", {{1, u"A"_s}}, 1, {chaveImpressao(1)}, u"Os Documentos "_s + naoImpressos,
         ui::MsgType::Warning, {}, true},
        {"a refused one beside a printed one",
         {{1, u"A"_s}, {2, u"A"_s}},
         1,
         {chaveImpressao(1), chaveImpressao(2)},
         u"Documentos impressos na impressora padrão!"_s,
         ui::MsgType::Information,
         {},
         true},
    };
    opcoes(0, 1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases reuse numbers 1 and 2 and so the ids 1401 and 1402; the rows of the case
        // before must go first.
        exec(u"DELETE FROM korva_mat.nota_saida WHERE codigo_empresa = 3"_s);
        exec(u"DELETE FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 3"_s);
        QList<int> numeros;
        for (const auto& [n, s] : c.notas) {
            nfe(n, s);
            numeros << n;
        }
        if (c.refusedBy)
            m_manager->script(u"nfe/imprime"_s, {200, m_manager->errorReply(u"EspdManNFeException"_s,
                                                                            u"Impressora indisponível"_s)});
        // The manager keeps the requests of all cases. Those from this position on belong to the
        // present one.
        const int antes = int(impressoes().size());
        m_impressora.trabalhos.clear();
        m_dialogos->expectMessage(c.mensagem, ui::Ok, c.tipo);
        QList<LinhaLog> linhas;
        abre([&](TF_eDoc& centro) {
            marca(centro, numeros);
            centro.btnImprime->click();
            linhas = log(centro);
            EXPECT_TRUE(centro.btnImprime->isEnabled());
        });
        m_dialogos->verify();
        QStringList chaves;
        const auto pedidos = impressoes();
        for (int i = antes; i < pedidos.size(); ++i) {
            chaves << pedidos[i].query.value(u"chavenota"_s);
            EXPECT_EQ(pedidos[i].query.value(u"modoimpressao"_s), u"Impressora"_s);
            EXPECT_EQ(pedidos[i].query.value(u"url"_s), u"0"_s);
        }
        EXPECT_EQ(chaves, c.pedidos);
        if (c.tarjas.isEmpty()) {
            EXPECT_TRUE(m_impressora.trabalhos.isEmpty());
        } else {
            ASSERT_EQ(m_impressora.trabalhos.size(), 1);
            EXPECT_EQ(tarjas(m_impressora.trabalhos.front()), c.tarjas);
        }
        bool vermelha = false;
        // With refusedBy at 0 the text looked for names NF-e 0, which no case has, so the flag
        // stays false as those cases expect.
        for (const LinhaLog& l : linhas)
            if (l.texto == u"Falha ao imprimir a NF-e %1: EspdManNFeException Impressora indisponível"_s.arg(c.refusedBy))
                vermelha = l.cor == QColor(Qt::red);
        EXPECT_EQ(vermelha, c.linhaVermelha);
    }
    EXPECT_TRUE(m_manager->problems().isEmpty()) << m_manager->problems().join(u"; "_s).toStdString();
}

TEST_F(ImpressaoObservacoesTest, TheChosenPrinterGoesToTheManagerAndTheFirstEntryMeansItsDefault)
{
    opcoes(0, 0);
    nfe(1, u"A"_s);
    usuario(1, u"Zebra Faturamento"_s);
    // One message for each of the three presses below; they are the same because the message does
    // not depend on which printer was asked.
    m_dialogos->expectMessage(u"Documentos impressos na impressora padrão!"_s);
    m_dialogos->expectMessage(u"Documentos impressos na impressora padrão!"_s);
    m_dialogos->expectMessage(u"Documentos impressos na impressora padrão!"_s);
    abre([&](TF_eDoc& centro) {
        // The saved printer is chosen when the centre shows.
        EXPECT_TRUE(centro.chkUtilizarGerenciador->isChecked());
        EXPECT_EQ(centro.cbImpressoras->count(), 2);
        EXPECT_EQ(centro.cbImpressoras->currentText(), u"Zebra Faturamento"_s);
        marca(centro, {1});
        centro.btnImprime->click();
        // The first entry is HP Expedição, yet the request must carry an empty printer name.
        // Unticking the box gives the same empty name, whatever the list shows.
        centro.cbImpressoras->setCurrentIndex(0);
        centro.btnImprime->click();
        centro.chkUtilizarGerenciador->click();
        EXPECT_FALSE(centro.chkUtilizarGerenciador->isChecked());
        centro.btnImprime->click();
    });
    m_dialogos->verify();
    const auto pedidos = impressoes();
    ASSERT_EQ(pedidos.size(), 3);
    EXPECT_EQ(pedidos[0].query.value(u"impressora"_s), u"Zebra Faturamento"_s);
    for (int i : {1, 2}) {
        // A missing parameter would also read as an empty text, so its presence is checked
        // separately from its value.
        EXPECT_TRUE(pedidos[i].query.contains(u"impressora"_s));
        EXPECT_EQ(pedidos[i].query.value(u"impressora"_s), QString());
    }
}

TEST_F(ImpressaoObservacoesTest, ThePdfRoutePrintsOneMergedFileThroughTheWorkstation)
{
    opcoes(1, 1);
    nfe(1, u"A"_s);
    nfe(2, u"A"_s);
    nfe(3, u"D"_s);
    // Two pages and one page, so the merged file must have three. The sum also shows that both
    // PDFs are in the one file handed to the workstation.
    comPdf(1, 2);
    comPdf(2);
    m_dialogos->expectMessage(u"Os Documentos 3 não serão impressos pois não se encontram Autorizados, Cancelados ou "
                              u"Denegados!\rOS outros Documentos Selecionados foram impressos!"_s);
    abre([&](TF_eDoc& centro) {
        marca(centro, {1, 2, 3});
        centro.btnImprime->click();
    });
    m_dialogos->verify();
    ASSERT_EQ(m_shell.impressos.size(), 1);
    EXPECT_TRUE(m_shell.abertos.isEmpty());
    EXPECT_EQ(test::paginasPdf(m_shell.impressos.front()), 3);
    // Neither the opening of files nor the report printer is used on this route; the invoice in
    // typing is only named in the message.
    EXPECT_TRUE(m_impressora.trabalhos.isEmpty());
}

TEST_F(ImpressaoObservacoesTest, NothingSelectedIsRefusedBeforeAnyRequest)
{
    nfe(1, u"A"_s);
    // Pointers to members let both buttons go through the same steps although every round has a
    // new centre.
    for (QPushButton* TF_eDoc::*botao : {&TF_eDoc::btnImprime, &TF_eDoc::btnPreview}) {
        m_dialogos->expectMessage(u"Nenhum Documento Selecionado para ser Impresso!"_s, ui::Ok, ui::MsgType::Warning);
        abre([&](TF_eDoc& centro) {
            marca(centro, {});
            (centro.*botao)->click();
            EXPECT_TRUE((centro.*botao)->isEnabled());
        });
        m_dialogos->verify();
    }
    // Checked once after both rounds, which is enough because the manager keeps every request of
    // the test.
    EXPECT_TRUE(impressoes().isEmpty());
}

TEST_F(ImpressaoObservacoesTest, ThePrinterListKeepsTheSavedNameWhateverTheEmptyPieces)
{
    struct Caso {
        QString lista;
        QString atual;
        QStringList itens;
        QString escolhida;
    };
    // Blanks around a name are trimmed and empty pieces dropped, so the position in the raw text
    // is not the position in the list: B is the third piece of "A;;B" but the second entry. A
    // saved name that is not listed falls back to the first entry, and ";;" leaves the list empty.
    const QList<Caso> casos = {
        {u"A;;B"_s, u"B"_s, {u"A"_s, u"B"_s}, u"B"_s},
        {u" A ; B ;C"_s, u"C"_s, {u"A"_s, u"B"_s, u"C"_s}, u"C"_s},
        {u"A;B"_s, u"X"_s, {u"A"_s, u"B"_s}, u"A"_s},
        {u";;"_s, u""_s, {}, u""_s},
    };
    // One centre serves all cases, so loading must replace the entries of the case before and not
    // add to them.
    TF_eDoc centro;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.lista.toStdString());
        centro.carregarImpressoras(c.lista, c.atual);
        QStringList itens;
        for (int i = 0; i < centro.cbImpressoras->count(); ++i)
            itens << centro.cbImpressoras->itemText(i);
        EXPECT_EQ(itens, c.itens);
        EXPECT_EQ(centro.cbImpressoras->currentText(), c.escolhida);
    }
}

TEST_F(ImpressaoObservacoesTest, ThePreferenceIsWrittenWhenTheCentreCloses)
{
    struct Caso {
        const char* nome;
        std::optional<int> utiliza; // the row before, if any
        bool marcar;                // ticked on the screen
        int escolha;                // list entry chosen when ticked
        QString esperado;           // utiliza|impressora|entidade
    };
    // Unticked always ends with an empty printer, even in the third case, where the row held HP
    // Expedição before. When the box is ticked, the entry chosen in the list is stored by name.
    const QList<Caso> casos = {
        {"a new row, the second printer", std::nullopt, true, 1, u"1|Zebra Faturamento|1490"_s},
        {"a new row, not ticked", std::nullopt, false, 0, u"0||1490"_s},
        {"an existing row unticked", 1, false, 0, u"0||1490"_s},
        {"an existing row, the first printer", 0, true, 0, u"1|HP Expedição|1490"_s},
    };
    nfe(1, u"A"_s);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The user's rows have fixed ids and are made anew for each case; TearDown removes those
        // of the last one.
        exec(u"DELETE FROM korva.usuario_preferencias WHERE id_entidade = 1490"_s);
        exec(u"DELETE FROM korva_rh.funcionario WHERE username = upper(session_user)"_s);
        exec(u"DELETE FROM korva_ven.entidade WHERE id_entidade = 1490"_s);
        usuario(c.utiliza, u"HP Expedição"_s);
        abre([&](TF_eDoc& centro) {
            // A click toggles the box, so it is pressed only when its state differs from the
            // wanted one.
            if (centro.chkUtilizarGerenciador->isChecked() != c.marcar)
                centro.chkUtilizarGerenciador->click();
            EXPECT_EQ(centro.cbImpressoras->isVisibleTo(&centro), c.marcar);
            if (c.marcar) {
                centro.cbImpressoras->setCurrentIndex(c.escolha);
                // Setting the index from code does not open or close the drop-down, so the handler
                // of its closing is called here by hand.
                centro.ComboBoxImpressorasCloseUp(centro.cbImpressoras);
            }
            // The preference is written on closing, and the hiding that follows the steps would
            // not cause it.
            centro.close();
        });
        m_dialogos->verify();
        // All rows of the entity are joined, so a second row inserted by mistake would show as a
        // text with a semicolon. concat treats null as empty, so "0||1490" holds for a printer
        // that is null or empty.
        EXPECT_EQ(scalar(u"SELECT string_agg(concat(utiliza_impressao_edoc, '|', impressora, '|', id_entidade), ';') "
                         "FROM korva.usuario_preferencias WHERE id_entidade = 1490"_s),
                  c.esperado);
    }
}

TEST_F(ImpressaoObservacoesTest, ObservationsAreWrittenToEverySelectedInvoiceOrToNone)
{
    const QString pergunta = u"Atenção! Existe mais de uma NFe selecionada. Esta observação será aplicada em todas "
                             u"NFe´s selecionadas.\rCofirma a operação?"_s;
    struct Caso {
        const char* nome;
        QList<int> marcadas;
        std::optional<int> resposta; // to the question, when it comes
        QString texto;
        QStringList esperado; // observations of 1, 2, 3 afterwards
        QString erro;
    };
    // The cases build on each other, because the invoices are inserted once before the loop. "No"
    // leaves the text of the first case in place, and the failing write must leave all three texts
    // of the third case, also on the two rows that the trigger would accept. Changing the order
    // changes what is expected.
    const QList<Caso> casos = {
        {"one invoice asks nothing", {1}, std::nullopt, u"Só a primeira"_s, {u"Só a primeira"_s, u"Texto 2"_s, u"Texto 3"_s}},
        {"three, No", {1, 2, 3}, ui::No, u"Nada"_s, {u"Só a primeira"_s, u"Texto 2"_s, u"Texto 3"_s}},
        {"three, Yes", {1, 2, 3}, ui::Yes, u"Para todas & 100% \"ok\""_s,
         {u"Para todas & 100% \"ok\""_s, u"Para todas & 100% \"ok\""_s, u"Para todas & 100% \"ok\""_s}},
        {"the third fails", {1, 2, 3}, ui::Yes, u"FALHA"_s,
         {u"Para todas & 100% \"ok\""_s, u"Para todas & 100% \"ok\""_s, u"Para todas & 100% \"ok\""_s},
         u"Problemas ao gravar Observações!\r"_s},
    };
    for (int n : {1, 2, 3})
        nfe(n, u"D"_s);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QString mostrado;
        // The memo shows the observation of the first ticked invoice, so this is read before the
        // dialog can change it.
        const QString antes = observacao(c.marcadas.front());
        // Starts with the value the test rejects, so the check below also fails if the dialog
        // never opened.
        bool somenteLeitura = true;
        m_dialogos->expectModal([&](QWidget* w) {
            auto* d = qobject_cast<TF_eDocObservacao*>(w);
            EXPECT_TRUE(d);
            if (!d)
                return 0;
            mostrado = d->DBMemo1->text();
            somenteLeitura = d->DBMemo1->isReadOnly();
            d->DBMemo1->setPlainText(c.texto);
            d->B_Grava->click();
            return 0;
        });
        // The question comes from the save button, while the memo dialog is still running its
        // step, and only when more than one invoice is ticked. The error, if the case has one,
        // follows the answer "Yes".
        if (c.resposta)
            m_dialogos->expectMessage(pergunta, *c.resposta, ui::MsgType::Warning);
        if (!c.erro.isEmpty())
            m_dialogos->expectMessage(c.erro + u"observação recusada pelo teste"_s, ui::Ok, ui::MsgType::Error);
        abre([&](TF_eDoc& centro) {
            marca(centro, c.marcadas);
            centro.btnObservacoesRomaneio->click();
        });
        m_dialogos->verify();
        EXPECT_FALSE(somenteLeitura);
        EXPECT_EQ(mostrado, antes);
        EXPECT_EQ((QStringList{observacao(1), observacao(2), observacao(3)}), c.esperado);
    }
}

// The memo shows the first invoice's observation: when another workstation
// changes it while the dialog is open, nothing is written and its text stays.
TEST_F(ImpressaoObservacoesTest, AnotherWorkstationsChangeOfTheShownObservationIsKept)
{
    for (int n : {1, 2})
        nfe(n, u"D"_s);
    m_dialogos->expectModal([&](QWidget* w) {
        auto* d = qobject_cast<TF_eDocObservacao*>(w);
        EXPECT_TRUE(d);
        if (!d)
            return 0;
        {
            // The change is made on a connection of its own after the memo has read the text and
            // before it is saved, which is the moment the test is about.
            const test::ConnPtr outra = database().connect();
            test::runAsData(outra.get(), u"UPDATE korva_mat.nota_saida SET observacoes_corpo = 'Do outro' "
                                         "WHERE id_nota_fiscal = 1401"_s);
        }
        d->DBMemo1->setPlainText(u"Minha"_s);
        d->B_Grava->click();
        return 0;
    });
    // The question is still asked and answered "Yes"; the conflict is told only afterwards, when
    // the write is tried.
    m_dialogos->expectMessage(
        u"Atenção! Existe mais de uma NFe selecionada. Esta observação será aplicada em todas NFe´s selecionadas.\r"
        "Cofirma a operação?"_s,
        ui::Yes, ui::MsgType::Warning);
    m_dialogos->expectMessageStartingWith(
        u"Problemas ao gravar Observações!\rO registro foi alterado por outro usuário depois que esta tela foi aberta."_s);
    abre([&](TF_eDoc& centro) {
        marca(centro, {1, 2});
        centro.btnObservacoesRomaneio->click();
    });
    m_dialogos->verify();
    // Invoice 2 was not touched by the other connection, yet it keeps its old text: a conflict on
    // the shown invoice stops the write for all.
    EXPECT_EQ((QStringList{observacao(1), observacao(2)}), (QStringList{u"Do outro"_s, u"Texto 2"_s}));
}

TEST_F(ImpressaoObservacoesTest, ObservationsOpenOnlyForInvoicesInTypingAndReadOnlyWithACancelledOne)
{
    nfe(1, u"D"_s);
    nfe(2, u"A"_s);
    nfe(3, u"C"_s);
    struct Caso {
        const char* nome;
        QList<int> marcadas;
        QString recusa; // empty: the dialog opens read-only
    };
    const QList<Caso> casos = {
        {"nothing selected", {}, u"Selecione uma nota para prosseguir!"_s},
        {"typing with authorised", {1, 2}, u"Somente é permitido alterar observações de notas fiscais em digitaçao!"_s},
        {"typing with cancelled", {1, 3}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Both start opposite to what is expected, so a dialog that never opened cannot pass.
        bool somenteLeitura = false, gravaAtivo = true;
        if (c.recusa.isEmpty())
            m_dialogos->expectModal([&](QWidget* w) {
                auto* d = qobject_cast<TF_eDocObservacao*>(w);
                EXPECT_TRUE(d);
                if (d) {
                    somenteLeitura = d->DBMemo1->isReadOnly();
                    gravaAtivo = d->B_Grava->isEnabled();
                    // Pressed although it is expected to be disabled: the texts compared at the
                    // end show that nothing was stored by it.
                    d->B_Grava->click();
                }
                return 0;
            });
        else
            m_dialogos->expectMessage(c.recusa, ui::Ok, ui::MsgType::Warning);
        abre([&](TF_eDoc& centro) {
            marca(centro, c.marcadas);
            centro.btnObservacoesRomaneio->click();
        });
        m_dialogos->verify();
        if (c.recusa.isEmpty()) {
            EXPECT_TRUE(somenteLeitura);
            EXPECT_FALSE(gravaAtivo);
        }
        EXPECT_EQ((QStringList{observacao(1), observacao(2), observacao(3)}),
                  (QStringList{u"Texto 1"_s, u"Texto 2"_s, u"Texto 3"_s}));
    }
}

TEST_F(ImpressaoObservacoesTest, ACattlePurchasesInvoicesTakeTheAdditionalObservation)
{
    // The order's settlement settles inbound invoice 1450, whose NF-e are 1411 and 1412.
    exec(u"INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa) VALUES (1450, 1450, 3)"_s);
    // Links the settlement to inbound invoice 1450. The two NF-e below carry that number in
    // sequencial_nota, which is how the order leads to them without any load list.
    exec(u"INSERT INTO korva_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, sequencial_nota_entrada) "
         "VALUES (1450, 1450, 1450)"_s);
    for (int n : {11, 12}) {
        exec(u"INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, "
             "tipo_documento, numero, serie, origem, sequencial_nota, data_criacao) VALUES "
             "(%1, 3, 'D', 1, 'E', %2, '1', 'FE', 1450, TIMESTAMP '2026-12-17 08:00:00' + interval '%2 second')"_s
                 .arg(1400 + n)
                 .arg(n));
        exec(u"INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, observacoes_adicionais) "
             "VALUES (%1, %1, 'Compra %2')"_s.arg(1400 + n)
                 .arg(n));
    }
    m_dialogos->expectModal([&](QWidget* w) {
        auto* d = qobject_cast<TF_eDocObservacao*>(w);
        EXPECT_TRUE(d);
        if (d) {
            // Invoice 11 is created one second before invoice 12, 08:00:11 against 08:00:12, and
            // is the one whose text the memo shows.
            EXPECT_EQ(d->DBMemo1->text(), u"Compra 11"_s);
            d->DBMemo1->setPlainText(u"Gado da Fazenda Boa Vista"_s);
            d->B_Grava->click();
        }
        return 0;
    });
    m_dialogos->expectMessage(u"Atenção! Existe mais de uma NFe selecionada. Esta observação será aplicada em todas "
                              u"NFe´s selecionadas.\rCofirma a operação?"_s,
                              ui::Yes);
    TF_eDoc centro;
    // The steps are set directly, since abre would open the centre on the load list and this case
    // enters by the purchase order.
    m_dialogos->passos = [](TF_eDoc& c) { c.btnObservacoesOrdemCompra->click(); };
    centro.gerenciarOrdemCompra(1450);
    m_dialogos->verify();
    EXPECT_EQ(scalar(u"SELECT string_agg(observacoes_adicionais, ';' ORDER BY id_nota_fiscal) FROM korva_mat.nota_entrada "
                     "WHERE id_nota_fiscal IN (1411, 1412)"_s),
              u"Gado da Fazenda Boa Vista;Gado da Fazenda Boa Vista"_s);
    // SetUp does not clear korva_mat.nota_entrada, so the rows made here are removed by the test
    // itself.
    exec(u"DELETE FROM korva_mat.nota_entrada WHERE id_nota_fiscal IN (1411, 1412)"_s);
}

TEST_F(ImpressaoObservacoesTest, AManifestsObservationGoesToTheManifestNeverToTheInvoices)
{
    nfe(1, u"D"_s);
    exec(u"INSERT INTO korva_fis.mdfe (id_mdfe, codigo_empresa, informacao_complementar) VALUES (1480, 3, 'antes')"_s);
    // The click below opens the ordinary observation dialog, which is left at once; it serves to
    // get the invoice into the centre's selection.
    m_dialogos->expectModal([](QWidget*) { return 0; });
    abre([&](TF_eDoc& centro) {
        marca(centro, {1});
        centro.btnObservacoesRomaneio->click();
        // The manifest's row, as its tab opens it, with the invoice still selected.
        db::Query& obs = *centro.Q_Observacoes;
        // The query is closed, given the manifest in place of the invoice and opened again, since
        // new parameter values count only when it is run anew. The null invoice id keeps the
        // invoice's row out.
        obs.close();
        obs.paramByName(u"id_nota_fiscal"_s).setValue(QVariant());
        obs.paramByName(u"id_mdfe"_s).setValue(1480);
        obs.open();
        TF_eDocObservacao d(&centro);
        EXPECT_EQ(d.DBMemo1->text(), u"antes"_s);
        d.DBMemo1->setPlainText(u"Manifesto da carga"_s);
        d.gravaObservacoes();
        // The invoice is still selected after the save, so the manifest was written because of the
        // row that is open and not because the selection was empty.
        EXPECT_EQ(centro.Q_NFeSelecionada->recordCount(), 1);
    });
    m_dialogos->verify();
    EXPECT_EQ(scalar(u"SELECT informacao_complementar FROM korva_fis.mdfe WHERE id_mdfe = 1480"_s),
              u"Manifesto da carga"_s);
    EXPECT_EQ(observacao(1), u"Texto 1"_s);
}

TEST_F(ImpressaoObservacoesTest, TheNextNumberDialogClosesOnlyOnTheExpectedNumber)
{
    struct Caso {
        QString digitado;
        QString erro; // empty: accepted
    };
    // The expected number is 1235. The cases are an empty field, the number before it, a text that
    // is no number, and the right one; just the last may close the dialog.
    const QList<Caso> casos = {
        {u""_s, u"É necessário informar o número da Nota!"_s},
        {u"1234"_s, u"O Número de Documento informado (1234) não corresponde com a Sequencia correta de Numeração das "
                    u"Notas (1235). Por favor, verifique!"_s},
        {u"12a"_s, u"'12a' não é um valor numérico válido."_s},
        {u"1235"_s, u""_s},
    };
    // The errors of OK as the user is shown them.
    QStringList erros;
    // An exception raised by the button ends in the handler of the user interface and not in the
    // test, so the handler is replaced by one that collects the texts. The guard restores the old
    // one before erros, which the new one refers to, is destroyed.
    const ui::ExceptionHandler antes = ui::exceptionHandler();
    ui::setExceptionHandler([&erros](std::exception_ptr e) { erros << ui::exceptionText(e); });
    const auto restaura = qScopeGuard([&] { ui::setExceptionHandler(antes); });
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado.toStdString());
        erros.clear();
        TF_eDocValidaNumeroNota d;
        d.v_numero_nota = 1235;
        d.Edit1->setText(c.digitado);
        test::UiDriver::activate(&d);
        // Cleared after the dialog is shown, so an accepted result can come only from the press
        // that follows.
        d.setResult(0);
        test::UiDriver::pressButton(d.SpeedButton2);
        EXPECT_EQ(erros, c.erro.isEmpty() ? QStringList() : QStringList{c.erro});
        EXPECT_EQ(d.result() == QDialog::Accepted, c.erro.isEmpty());
        EXPECT_EQ(d.isVisible(), !c.erro.isEmpty()) << "a refused number keeps the dialog open";
    }
}

// The centre on the NFS-e of a key, the only tab shown; the NFS-e listed is
// gone from the database by the time the user presses (another station
// removed it), so nothing is selected: neither print nor preview has
// anything to do.
TEST_F(ImpressaoObservacoesTest, TheNfseTabWithNothingSelectedPrintsNothing)
{
    constexpr int kChaveNFSe = 27;
    // Numbers left under this key by another test would be listed too, so the key is emptied
    // before the one invoice is put under it.
    LimpaClausulaIn(kChaveNFSe);
    exec(u"INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, "
         "tipo_documento, numero, serie, especie, razao_social, origem, sequencial_nota, data_criacao, "
         "data_emissao, valor_total) VALUES (1470, 3, 'A', 1, 'S', 70, '1', 'NFS', 'TOMADOR 70', 'A', 1470, "
         "TIMESTAMP '2026-12-17 08:00:00', TIMESTAMP '2026-12-17 08:00:00', 1500)"_s);
    exec(u"INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, numero_nota, "
         "serie) VALUES (1470, 1470, 3, 70, '1')"_s);
    InsereClausulaIn(kChaveNFSe, 1470);
    TF_eDoc centro;
    bool mostrado = false;
    m_dialogos->passos = [&](TF_eDoc& c) {
        mostrado = true;
        ASSERT_EQ(c.PageControl1->currentWidget(), c.tsNFSe);
        // A tab is to be visible exactly when it is the one of the NFS-e, so a further tab left on
        // fails as much as this one being hidden.
        for (int i = 0; i < c.PageControl1->count(); ++i)
            EXPECT_EQ(c.PageControl1->isTabVisible(i), c.PageControl1->widget(i) == c.tsNFSe);
        // The list was read before the rows are deleted and still shows the invoice. The presses
        // that follow must notice that it is gone rather than rely on the list.
        EXPECT_EQ(c.Q_NFSe->recordCount(), 1);
        exec(u"DELETE FROM korva_mat.nota_saida WHERE id_nota_fiscal = 1470"_s);
        exec(u"DELETE FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 1470"_s);
        // Each message is queued just before its press, because the buttons are used one after the
        // other within the same showing.
        m_dialogos->expectMessage(u"Nenhum Documento Selecionado para ser Impresso!"_s);
        test::UiDriver::pressButton(c.btnImprime);
        m_dialogos->expectMessage(u"Nenhum Documento Selecionado para ser Impresso!"_s);
        test::UiDriver::pressButton(c.btnPreview);
        m_dialogos->verify();
    };
    centro.gerenciarNFSe(kChaveNFSe);
    EXPECT_TRUE(mostrado);
    EXPECT_TRUE(impressoes().isEmpty());
}

// ---- "Comprovantes": delivery receipts in blocks of 13 items, and stubs ----

// Invoice n's items: unit "KG" weighs 10 kg at 2.50, the others have 2
// volumes at 4.00; each carries 0.10 of ICMS-ST.
QString sqlItensComprovante(int n, int itens)
{
    // Odd items are in KG and even ones in CX. An odd item is worth 10 x 2.50 + 0.10 = 25.10 and
    // an even one 2 x 4.00 + 0.10 = 8.10. The id is the invoice id times 100 plus the position,
    // 140127 for item 27 of invoice 1, which stays unique up to 99 items per invoice.
    QStringList linhas;
    for (int i = 1; i <= itens; ++i)
        linhas << u"(%1, %2, %3, 'P%3', 'PRODUTO %3', '%4', %5, 2, %6, 0.10)"_s.arg((1400 + n) * 100 + i)
                      .arg(1400 + n)
                      .arg(i)
                      .arg(i % 2 ? u"KG"_s : u"CX"_s)
                      .arg(i % 2 ? u"10"_s : u"1"_s)
                      .arg(i % 2 ? u"2.5"_s : u"4"_s);
    return u"INSERT INTO korva_nfe.item_nota_fiscal (id_item_nota_fiscal, id_nota_fiscal, sequencia, codigo_produto, "
           "descricao, unidade_comercial, quantidade, volumes, valor_unitario, valor_icms_st) VALUES "_s +
           linhas.join(u", "_s);
}

TEST_F(ImpressaoObservacoesTest, ReceiptsPrintInBlocksOfThirteenItemsWithTheTotalsOnTheLastBlock)
{
    nfe(1, u"A"_s);
    // 27 items fill two blocks of 13 and leave one for a third, so the case covers full blocks and
    // a last one that is almost empty.
    exec(sqlItensComprovante(1, 27));
    exec(u"UPDATE korva_mat.nota_saida SET sequencial_pedido = 7701 WHERE id_nota_fiscal = 1401"_s);
    exec(u"INSERT INTO korva_nfe.nota_fiscal_duplicata (id_nota_fiscal_duplicata, id_nota_fiscal, numero, "
         "data_vencimento, valor) VALUES (1401, 1401, '1401/1', TIMESTAMP '2027-01-16 00:00:00', 377.70)"_s);
    QList<print::ReportPage> paginas;
    m_dialogos->expectModalDriven([](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), u"Impressão Comprovantes"_s);
        auto* d = qobject_cast<TF_eDoc_Impressao_Comprovantes*>(w);
        ASSERT_TRUE(d);
        EXPECT_TRUE(d->cbxComprovanteEntrega->isChecked());
        // The stub list is switched off so that the preview holds the receipts alone.
        d->cbxRelacaoCanhotos->setChecked(false);
        d->B_Visualiza->click();
    });
    m_dialogos->expectModal([&](QWidget* w) {
        if (auto* p = qobject_cast<TF_Preview*>(w))
            paginas = p->ppViewer1->pages();
        return 0;
    });
    abre([&](TF_eDoc& centro) {
        marca(centro, {1});
        ASSERT_TRUE(centro.btnComprovantes->isVisible());
        centro.btnComprovantes->click();
    });
    m_dialogos->verify();
    ASSERT_FALSE(paginas.isEmpty());
    EXPECT_EQ(test::textosDe(paginas, u"BLOCO"_s), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    EXPECT_EQ(test::textosDe(paginas, u"ULTIMO_BLOCO"_s), (QStringList{u"3"_s, u"3"_s, u"3"_s}));
    EXPECT_EQ(test::textosDe(paginas, u"lblVia"_s), (QStringList{u"1a. Via"_s, u"2a. Via"_s, u"2a. Via"_s}));
    EXPECT_EQ(test::textosDe(paginas, u"CODIGO_PRODUTO"_s).size(), 27);
    // The continuation label is on the first two blocks; the last one has the totals in its place.
    EXPECT_EQ(test::textosDe(paginas, u"lblContinua"_s).size(), 2);
    // 14 items of 10 kg at 2.50 and 13 of 2 volumes at 4.00, each with 0.10 of ICMS-ST.
    EXPECT_EQ(test::textosDe(paginas, u"TOTAL_VALOR"_s), QStringList{u"456,70"_s});
    EXPECT_EQ(test::textosDe(paginas, u"TOTAL_PESO"_s), QStringList{u"140,000"_s});
    EXPECT_EQ(test::textosDe(paginas, u"VALOR"_s).value(0), u"25,10"_s);
    EXPECT_EQ(test::textosDe(paginas, u"TITULOS"_s).value(0), u"1401/1 - 16/01/2027 - 377,70"_s);
    // The order numbers of the printed receipts are left under key 13; here that is the number
    // given to the invoice above.
    EXPECT_EQ(scalar(u"SELECT string_agg(numero::text, ',') FROM korva.clausula_in WHERE chave = 13"_s), u"7701"_s);
    test::expectModeloPaginas(u"comprovante_entrega.txt"_s, paginas);
}

// After the receipts, on a page of its own, the traceability summary: per
// order of the receipts, the slaughter days and SIF of its reserved boxes
// (a cancelled reservation, a cancelled box and a box of unknown slaughter
// are not traced).
TEST_F(ImpressaoObservacoesTest, ReceiptsEndWithTheTraceabilityOfTheOrdersBoxesOnANewPage)
{
    // Run before the data is made, for rows left by an interrupted run, and again when the test
    // ends by whatever way. The reservations go before the boxes and the order's items they point
    // to, and the invoice is detached first.
    const auto limpa = [this] {
        exec(u"UPDATE korva_mat.nota_saida SET sequencial_pedido = NULL WHERE sequencial_pedido = 7703"_s);
        exec(u"DELETE FROM korva_ven.item_reserva_caixa WHERE sequencial_item_pedido IN (77031, 77032)"_s);
        exec(u"DELETE FROM korva_pcp.lote_entrada WHERE id_lote_entrada BETWEEN 77031 AND 77036"_s);
        exec(u"DELETE FROM korva_ven.item_pedido WHERE sequencial_pedido = 7703"_s);
        exec(u"DELETE FROM korva_ven.pedido WHERE sequencial_pedido = 7703"_s);
    };
    limpa();
    const auto depois = qScopeGuard(limpa);
    nfe(1, u"A"_s);
    exec(sqlItensComprovante(1, 2));
    exec(u"INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao) VALUES (7703, 3, 'F')"_s);
    exec(u"INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, quantidade) VALUES "
         "(77031, 7703, 4), (77032, 7703, 2)"_s);
    // Boxes 77031 and 77032 share a slaughter day, 77033 and 77034 the next one. Box 77035 is
    // cancelled and 77036 has no slaughter date.
    exec(u"INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, numero_caixa, peso_liquido, codigo_sif, data_abate, "
         "cancelado) VALUES (77031, 77031, 20.5, 1234, DATE '2026-12-10', 0), "
         "(77032, 77032, 19.25, 1234, DATE '2026-12-10', 0), (77033, 77033, 18, 1234, DATE '2026-12-11', 0), "
         "(77034, 77034, 17, 1234, DATE '2026-12-11', 0), (77035, 77035, 16, 1234, DATE '2026-12-12', 1), "
         "(77036, 77036, 15, 1234, NULL, 0)"_s);
    // The reservation of 77034 is cancelled, so of its day only 77033 counts. The remaining boxes
    // belong to both items of the order, and the summary is expected to join them by day and not
    // by item.
    exec(u"INSERT INTO korva_ven.item_reserva_caixa (sequencial_item_pedido, id_lote_entrada, data_cancelamento) "
         "VALUES (77031, 77031, NULL), (77031, 77032, NULL), (77032, 77033, NULL), "
         "(77032, 77034, TIMESTAMP '2026-12-16 10:00:00'), (77032, 77035, NULL), (77032, 77036, NULL)"_s);
    exec(u"UPDATE korva_mat.nota_saida SET sequencial_pedido = 7703 WHERE id_nota_fiscal = 1401"_s);
    QList<print::ReportPage> paginas;
    m_dialogos->expectModalDriven([](QWidget* w) {
        auto* d = qobject_cast<TF_eDoc_Impressao_Comprovantes*>(w);
        ASSERT_TRUE(d);
        d->cbxRelacaoCanhotos->setChecked(false);
        d->B_Visualiza->click();
    });
    m_dialogos->expectModal([&](QWidget* w) {
        if (auto* p = qobject_cast<TF_Preview*>(w))
            paginas = p->ppViewer1->pages();
        return 0;
    });
    abre([&](TF_eDoc& centro) {
        marca(centro, {1});
        centro.btnComprovantes->click();
    });
    m_dialogos->verify();
    // One page of receipts and one of the summary; each title is looked for on its own page and
    // must be absent from the other.
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_TRUE(paginas[0].find(u"lblTitulo"_s) && !paginas[0].find(u"lblRastreabilidade"_s));
    ASSERT_TRUE(paginas[1].find(u"lblRastreabilidade"_s));
    EXPECT_EQ(paginas[1].find(u"lblRastreabilidade"_s)->text, u"RESUMO DE RASTREABILIDADE"_s);
    EXPECT_FALSE(paginas[1].find(u"lblTitulo"_s));
    QStringList linhas;
    for (const print::PlacedItem& i : paginas[1].itemsOf(u"rastreabilidade"_s))
        linhas << i.text;
    // Five texts per line: order, day, SIF, boxes and weight. The first day has two boxes, 20.5 +
    // 19.25 = 39.750, and the second has one of 18.000.
    EXPECT_EQ(linhas, (QStringList{u"7703"_s, u"10/12/2026"_s, u"1234"_s, u"2"_s, u"39,750"_s, u"7703"_s,
                                   u"11/12/2026"_s, u"1234"_s, u"1"_s, u"18,000"_s}));
}

TEST_F(ImpressaoObservacoesTest, ReceiptsOfRefusedInvoicesAndTheChoiceOfTheDialog)
{
    nfe(1, u"A"_s);
    nfe(2, u"D"_s);
    exec(sqlItensComprovante(1, 2));
    // The representative and the kind of charge belong to no company and are not cleared by SetUp,
    // so the insert accepts that they are there already.
    exec(u"INSERT INTO korva_fin.representante (codigo_representante, razao_social) VALUES (7702, 'REPRESENTANTE SUL') "
         "ON CONFLICT DO NOTHING"_s);
    exec(u"INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (7702, 'BOLETO', 'CO') "
         "ON CONFLICT DO NOTHING"_s);
    exec(u"INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, situacao, codigo_representante, "
         "id_especie_cobranca) SELECT 7702, nf.codigo_empresa, 'F', 7702, 7702 FROM korva_nfe.nota_fiscal nf "
         "WHERE nf.id_nota_fiscal = 1401"_s);
    exec(u"UPDATE korva_mat.nota_saida SET sequencial_pedido = 7702 WHERE id_nota_fiscal = 1401"_s);
    // An invoice in typing stops the receipts with the first sentence only.
    m_dialogos->expectMessage(u"Os Documentos 2 não serão impressos pois não se encontram Autorizados, Cancelados ou "
                              "Denegados!"_s,
                              ui::Ok, ui::MsgType::Warning);
    abre([&](TF_eDoc& centro) {
        marca(centro, {1, 2});
        centro.btnComprovantes->click();
    });
    m_dialogos->verify();
    // Invoice 1 is authorised, but it is not printed either: one invoice in typing stops the whole
    // run, unlike the print button, which sends the others.
    EXPECT_TRUE(m_impressora.trabalhos.isEmpty());

    // Nothing ticked: the message, the dialog stays; the stub list alone prints.
    m_dialogos->expectModalDriven([&](QWidget* w) {
        auto* d = qobject_cast<TF_eDoc_Impressao_Comprovantes*>(w);
        ASSERT_TRUE(d);
        d->cbxComprovanteEntrega->setChecked(false);
        d->cbxRelacaoCanhotos->setChecked(false);
        // Queued inside the step because the message comes while the dialog is open. The result
        // checked after the press shows that the dialog was not accepted, and the same dialog is
        // then used again.
        m_dialogos->expectMessage(u"Não foi selecionado uma opção para impressão!"_s, ui::Ok, ui::MsgType::Warning);
        d->B_Imprime->click();
        EXPECT_EQ(d->result(), QDialog::Rejected);
        d->cbxRelacaoCanhotos->setChecked(true);
        d->B_Imprime->click();
    });
    abre([&](TF_eDoc& centro) {
        marca(centro, {1});
        centro.btnComprovantes->click();
    });
    m_dialogos->verify();
    ASSERT_EQ(m_impressora.trabalhos.size(), 1);
    EXPECT_EQ(test::textosDe(m_impressora.trabalhos.front(), u"NUMERO"_s), QStringList{u"No. 1"_s});
    EXPECT_EQ(test::textosDe(m_impressora.trabalhos.front(), u"CHAVE_ACESSO"_s), QStringList{chaveImpressao(1)});
    EXPECT_EQ(test::textosDe(m_impressora.trabalhos.front(), u"REPRESENTANTE"_s), QStringList{u"REPRESENTANTE SUL"_s});
    EXPECT_EQ(test::textosDe(m_impressora.trabalhos.front(), u"ESPECIE_COBRANCA"_s), QStringList{u"BOLETO"_s});
    test::expectModeloPaginas(u"relacao_canhotos.txt"_s, m_impressora.trabalhos.front());
    // The key as a Code 128 C bar code: quiet zones, start C, 22 pairs, check value, stop.
    int barras = 0;
    for (const print::PlacedItem& i : m_impressora.trabalhos.front().front().items)
        if (i.name == u"imgCodigoBarras"_s) {
            ++barras;
            // One pixel per module: 20 for the two quiet zones, 24 symbols of 11 for the start,
            // the 22 digit pairs and the check value, and 13 for the stop, 297 in all.
            EXPECT_EQ(i.image.width(), 20 + 11 * 24 + 13);
            QString inicio;
            // The left quiet zone takes pixels 0 to 9, so the 11 modules of the start symbol are
            // pixels 10 to 20.
            for (int x = 10; x < 21; ++x)
                inicio += i.image.pixelColor(x, 0) == QColor(Qt::black) ? u'1' : u'0';
            EXPECT_EQ(inicio, u"11010011100"_s);
        }
    EXPECT_EQ(barras, 1);

    // A printer that fails: a red line, nothing printed.
    m_impressora.trabalhos.clear();
    m_impressora.falha = u"Não foi possível iniciar a impressão"_s;
    QList<LinhaLog> linhas;
    m_dialogos->expectModalDriven([](QWidget* w) {
        auto* d = qobject_cast<TF_eDoc_Impressao_Comprovantes*>(w);
        ASSERT_TRUE(d);
        d->B_Imprime->click();
    });
    abre([&](TF_eDoc& centro) {
        marca(centro, {1});
        centro.btnComprovantes->click();
        linhas = log(centro);
    });
    m_dialogos->verify();
    // Cleared before the last part: with the failure still set, the list would stay empty even if
    // leaving the dialog did print.
    m_impressora.falha.clear();
    EXPECT_TRUE(m_impressora.trabalhos.isEmpty());
    ASSERT_FALSE(linhas.isEmpty());
    EXPECT_EQ(linhas.back().texto, u"Falha na impressão dos comprovantes: Não foi possível iniciar a impressão"_s);
    EXPECT_EQ(linhas.back().cor, QColor(Qt::red));

    // Leaving the dialog prints nothing.
    m_dialogos->expectModalDriven([](QWidget* w) {
        auto* d = qobject_cast<TF_eDoc_Impressao_Comprovantes*>(w);
        ASSERT_TRUE(d);
        d->B_Sair->click();
    });
    abre([&](TF_eDoc& centro) {
        marca(centro, {1});
        centro.btnComprovantes->click();
    });
    m_dialogos->verify();
    EXPECT_TRUE(m_impressora.trabalhos.isEmpty());
}

} // namespace impressao_c
} // namespace korva
