/*
 * Drives the TF_eDoc window over a test database, with a fake manager to answer its requests and
 * scripted dialogs in place of a user. SetUp rebuilds company 2's rows. A load-list test then
 * writes the list's number under clause key 14 and calls gerenciarRomaneio, while a test of one
 * document calls gerenciarNFe with its id. Clicks and checks on the shown window sit in the
 * expectModal callback, which has to be registered before that call. What outlasts the window,
 * such as key 14, the manager's requests or an exported file, is checked after the call returns.
 */
#include "edoc/U_eDoc.h"

#include "support/NFe.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "support/FakeDocumentManager.h"
#include "support/ScriptedDialogs.h"
#include "support/XlsxReader.h"
#include "support/TestDatabase.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <memory>

using namespace Qt::StringLiterals;

namespace korva {
namespace {

// The key of the authorised NF-e number 77 of company 2.
QString chave77()
{
    // SetUp stores this key on document 900 and the clipboard check builds it again, so both calls
    // must give the same text. The tax number is company 2's cgc with the punctuation taken out.
    return test::chaveAcesso(35, QDate(2026, 12, 17), u"22333444000262"_s, 55, 1, 77, 1, 10000077);
}

using test::FakeDocumentManager;

// Group, tax number, user and password repeat what SetUp writes to korva_fis.empresa and
// korva_nfe.parametros for company 2. Change them in both places.
const FakeDocumentManager::Credentials kManagerCentro{u"grupo 2"_s, u"22.333.444/0002-62"_s, u"centro"_s, u"s3nh@"_s};
constexpr double kEmpresa = 2;
// Its 51 invoices are one more than the 50 that the selection question offers, the smallest list
// on which answering Yes and No gives different counts.
constexpr int kRomaneioGrande = 500;
constexpr int kRomaneioPequeno = 600;

// Company 2 issues NF-e through a fake manager; load list 500 has 51 NF-e in
// typing, load list 600 one dated 17/12/2026; document 900 is alone.
class CentreTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A dialog no test step expects fails the test instead of waiting.
        m_dialogos = std::make_unique<test::ScriptedDialogs>();
        m_manager = std::make_unique<FakeDocumentManager>(kManagerCentro);
        // Started before the inserts because the korva_nfe.parametros row below stores its port().
        m_manager->start();
        m_manager->setCertificateExpiry(u"17/12/2027 10:00:00"_s);
        exec(u"DELETE FROM korva_mat.nota_saida WHERE codigo_empresa = 2"_s);
        // Has to run before the orders are deleted: the subselect finds the delivery controls
        // through korva_ven.pedido and would match nothing afterwards.
        exec(u"DELETE FROM korva_ven.controle_pedido_entregas WHERE sequencial_pedido IN "
             "(SELECT sequencial_pedido FROM korva_ven.pedido WHERE codigo_empresa = 2)"_s);
        exec(u"DELETE FROM korva_ven.pedido WHERE codigo_empresa = 2"_s);
        exec(u"DELETE FROM korva_ven.romaneio WHERE codigo_empresa = 2"_s);
        exec(u"DELETE FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 2"_s);
        exec(u"DELETE FROM korva_nfe.parametros WHERE codigo_empresa = 2"_s);
        exec(u"DELETE FROM korva_ven.parametros WHERE codigo_empresa = 2"_s);
        exec(u"DELETE FROM korva_fis.controle_data_faturamento WHERE codigo_empresa = 2"_s);
        exec(u"DELETE FROM korva_fis.empresa WHERE codigo_empresa = 2"_s);
        exec(u"INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, uf) "
             "VALUES (2, 'DOIS', '22.333.444/0002-62', 'SP')"_s);
        exec(u"INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (2, 1)"_s);
        // The reasons split at the semicolons into "Falha na SEFAZ", a blank and "Sem internet".
        // The blank one is dropped, so the combo box is expected to hold 2 entries.
        exec(u"INSERT INTO korva_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, "
             "edoc_senha, edoc_delimitador, edoc_motivos_contingencia) VALUES (2, 'http://127.0.0.1', %1, 'grupo 2', "
             "'centro', 's3nh@', '|', 'Falha na SEFAZ; ;Sem internet')"_s.arg(m_manager->port()));
        // Ids 1001 to 1052, matched one to one by the nota_saida rows of the next insert.
        exec(u"INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao) "
             "SELECT 1000 + n, 2, 'D', 1 FROM generate_series(1, 52) n"_s);
        // Only n = 52 goes to load list 600, so n = 1 to 51 make up load list 500. All leave on
        // 17/12/2026, the date the billing guard test compares with.
        exec(u"INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, "
             "sequencial_romaneio, nota_saida, data_saida, valor_total) "
             "SELECT 1000 + n, 1000 + n, 2, CASE WHEN n = 52 THEN 600 ELSE 500 END, n, "
             "TIMESTAMP '2026-12-17 08:00:00', 10 * n FROM generate_series(1, 52) n"_s);
        // Has no nota_saida row and so belongs to no load list; the tests reach it by id through
        // gerenciarNFe. The flag visualizar = 1 is what one test turns off to hide it.
        exec(u"INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, "
             "tipo_documento, numero, chave_acesso, origem, visualizar) VALUES (900, 2, 'A', 1, 'S', 77, "
             "'%1', 'A', 1)"_s.arg(chave77()));
        // The last argument, false, keeps the setting for the whole database session instead of
        // the current transaction. Another connection would not see it.
        exec(u"SELECT set_config('korva.data_servidor', '2026-12-17 10:00:00', false)"_s);
    }

    // The manager goes before the base class tears down the database. The dialogs of the fixture
    // stay until the fixture object itself is destroyed.
    void TearDown() override
    {
        m_manager.reset();
        DbTest::TearDown();
    }

    // string_agg over no rows is NULL, so a cleared key compares equal to an empty QString. With
    // several rows the order would be open, as the query sets none; the tests here store a single
    // number.
    QString chave14() { return scalar(u"SELECT string_agg(numero::text, ',') FROM korva.clausula_in WHERE chave = 14"_s); }
    // Adds up SEL over all rows, which equals the number of ticked rows as long as SEL is 0 or 1.
    // Rows are read by index, without first() and next().
    int marcados(db::Query& q)
    {
        int n = 0;
        for (int r = 0; r < q.recordCount(); ++r)
            n += q.fieldByName(u"SEL"_s).valueAt(r).toInt();
        return n;
    }

    std::unique_ptr<test::ScriptedDialogs> m_dialogos;
    std::unique_ptr<FakeDocumentManager> m_manager;
};

// Follows the ticks from none to 50, to 51 and back to none, and checks that key 14 survives while
// the window is open and is gone once it closes.
TEST_F(CentreTest, SelectingAllOfFiftyOneAsksForTheFirstFiftyAndTheKeyIsClearedAtTheEnd)
{
    // gerenciarRomaneio takes no argument: the load list to open is whatever stands under key 14,
    // so this has to come first.
    InsereClausulaIn(14, kRomaneioGrande);
    TF_eDoc centro;
    test::ScriptedDialogs dialogs;
    // The callback is only stored here and runs once gerenciarRomaneio shows the window. It
    // captures by reference, so centro and dialogs must still exist at that time.
    dialogs.expectModal([&](QWidget*) {
        db::Query& q = *centro.Q_Romaneio;
        EXPECT_EQ(q.recordCount(), 51);
        EXPECT_EQ(centro.PageControl1->currentWidget(), centro.tsRomaneio);
        EXPECT_FALSE(centro.Panel4->isHidden());
        EXPECT_FALSE(centro.FSemControle);
        EXPECT_EQ(centro.lblImpressaoAuxiliar->text(), u"DANFE"_s);
        EXPECT_EQ(centro.cbMotivoContingencia->count(), 2);
        EXPECT_TRUE(centro.textoMotivoContingencia().isEmpty());

        // Starts from zero ticks, so that the 50 counted next can come only from the select-all
        // button.
        centro.b_DesmarcarTodos->click();
        EXPECT_EQ(marcados(q), 0);
        // The answer is scripted ahead of the click, because the question comes up inside the
        // click handler.
        dialogs.expectMessage(u"Deseja selecionar apenas as 50 primeiras NFe´s ?"_s, ui::Yes);
        centro.b_SelecionarTodos->click();
        EXPECT_EQ(marcados(q), 50);
        // Row indexes start at 0: index 49 is the fiftieth invoice, the last one ticked, and index
        // 50 is the one left out.
        EXPECT_EQ(q.fieldByName(u"SEL"_s).valueAt(49).toInt(), 1);
        EXPECT_EQ(q.fieldByName(u"SEL"_s).valueAt(50).toInt(), 0);
        // The selection also reaches the database: the ticked invoices are written under clause
        // key 1, one row each, giving 50.
        db::Query* selecionadas = centro.selecionarNFe();
        EXPECT_EQ(selecionadas->recordCount(), 50);
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva.clausula_in WHERE chave = 1"_s), u"50"_s);

        // Answering No doesn't cancel the selection, it lifts the limit: all 51 rows are ticked,
        // and inverting them leaves none.
        dialogs.expectMessage(u"Deseja selecionar apenas as 50 primeiras NFe´s ?"_s, ui::No);
        centro.b_SelecionarTodos->click();
        EXPECT_EQ(marcados(q), 51);
        centro.b_InverterSelecao->click();
        EXPECT_EQ(marcados(q), 0);
        EXPECT_EQ(chave14(), QString::number(kRomaneioGrande));

        // Saves a picture of the window beside the test program. Only the saving is checked, the
        // image is compared with nothing.
        centro.resize(1100, 600);
        const QDir saida(QCoreApplication::applicationDirPath() + u"/output"_s);
        EXPECT_TRUE(saida.mkpath(u"."_s));
        EXPECT_TRUE(centro.grab().save(saida.filePath(u"centro_edoc.png"_s), "PNG"));
        return 0;
    });
    centro.gerenciarRomaneio();
    dialogs.verify();
    EXPECT_EQ(chave14(), QString());
    // The certificate's expiry, the probe and the service status, nothing else.
    QStringList caminhos;
    // Parameters without a value are appended to the path, so a request reads
    // "nfe/modo?GETVENCIMENTOCERTIFICADO", while one without them stays the bare "nfe/modo". A
    // parameter that has a value would not show in this list.
    for (const auto& r : m_manager->managerRequests())
        caminhos.append(r.path + (r.valueless.isEmpty() ? QString() : u"?"_s + r.valueless.join(u"&"_s)));
    // The list is compared whole and in order, so ticking and selecting must not cause a request
    // of their own.
    EXPECT_EQ(caminhos, (QStringList{u"nfe/modo?GETVENCIMENTOCERTIFICADO"_s, u"nfe/modo"_s, u"nfe/status"_s}));
    EXPECT_TRUE(m_manager->problems().isEmpty()) << m_manager->problems().join(u"; "_s).toStdString();
}

// Load list 700 holds an order of its own and three re-deliveries: one whose
// delivery control on this load list is closed, one whose control is still
// open and one closed on another load list. Only the closed one is listed,
// marked "Sim".
TEST_F(CentreTest, TheLoadListShowsARedeliveryOnlyOnceItsDeliveryControlIsClosed)
{
    // Order, NF-e and outbound invoice share the number 7000 + n. 7001 is the ordinary order and
    // has no control row; 7002 is closed on 700, 7003 is open on 700 and 7004 is closed on 701.
    exec(uR"sql(
INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, situacao) VALUES (700, 2, 'A'), (701, 2, 'A');
INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, situacao, reentrega)
SELECT 7000 + n, 2, 700, 'F', CASE WHEN n = 1 THEN 0 ELSE 1 END FROM generate_series(1, 4) n;
INSERT INTO korva_ven.controle_pedido_entregas (id_controle_pedido_entregas, sequencial_pedido,
                                                sequencial_romaneio_reentrega, situacao)
VALUES (7002, 7002, 700, 'F'), (7003, 7003, 700, 'A'), (7004, 7004, 701, 'F');
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao)
SELECT 7000 + n, 2, 'D', 1 FROM generate_series(1, 4) n;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, sequencial_pedido,
                                  sequencial_romaneio, nota_saida)
SELECT 7000 + n, 7000 + n, 2, 7000 + n, 700, 70 + n FROM generate_series(1, 4) n;
)sql"_s);
    InsereClausulaIn(14, 700);
    TF_eDoc centro;
    test::ScriptedDialogs dialogs;
    QStringList linhas;
    // The rows are collected while the window is shown and compared after it closes. The
    // comparison covers their order too: 7001 has to come before 7002.
    dialogs.expectModal([&](QWidget*) {
        db::Query& q = *centro.Q_Romaneio;
        for (q.first(); !q.eof(); q.next())
            linhas << q.fieldByName(u"ID_NOTA_FISCAL"_s).asString() + u':' + q.fieldByName(u"REENTREGA"_s).asString();
        return 0;
    });
    centro.gerenciarRomaneio();
    dialogs.verify();
    EXPECT_EQ(linhas, (QStringList{u"7001:Não"_s, u"7002:Sim"_s}));
}

// No invoice is on load list 999, so neither the window nor a message may appear. The key still
// has to go, or the next opening would find 999 in it.
TEST_F(CentreTest, AnEmptyLoadListShowsNothingAndStillClearsItsKey)
{
    InsereClausulaIn(14, 999);
    TF_eDoc centro;
    test::ScriptedDialogs dialogs;
    centro.gerenciarRomaneio();
    EXPECT_TRUE(dialogs.records().isEmpty());
    EXPECT_EQ(chave14(), QString());
}

// With visualizar = 0 the document counts as not found: a warning replaces the window, the
// returned record has id 0, and the manager isn't contacted, not even for the certificate's
// expiry.
TEST_F(CentreTest, ADocumentTheViewHidesIsNotManaged)
{
    exec(u"UPDATE korva_nfe.nota_fiscal SET visualizar = 0 WHERE id_nota_fiscal = 900"_s);
    TF_eDoc centro;
    test::ScriptedDialogs dialogs;
    dialogs.expectMessage(u"Nenhum documento eletrônico (Próprio) a ser gerenciado"_s, ui::Ok, ui::MsgType::Warning);
    const TNFe nfe = centro.gerenciarNFe(900);
    dialogs.verify();
    EXPECT_EQ(nfe.id_nota_fiscal, 0);
    EXPECT_EQ(m_manager->requestCount(), 0);
}

// Opening by id leaves the load-list tab and Panel4 hidden, the reverse of the load-list tests.
// The labels translate the stored codes, "S" to "Saída" and "A" to "Autorizada", and the record
// returned after closing still carries the raw "A".
TEST_F(CentreTest, OneNFeShowsItsDataAndCopiesItsKey)
{
    TF_eDoc centro;
    test::ScriptedDialogs dialogs;
    dialogs.expectModal([&](QWidget*) {
        EXPECT_EQ(centro.lblTipo->text(), u"Saída"_s);
        EXPECT_EQ(centro.lblSituacao->text(), u"Autorizada"_s);
        EXPECT_TRUE(centro.grpCancelamento->isHidden());
        EXPECT_FALSE(centro.btnCertificados->isHidden()); // an authorised invoice of the run
        EXPECT_TRUE(centro.Panel4->isHidden());
        EXPECT_FALSE(centro.PageControl1->isTabVisible(centro.PageControl1->indexOf(centro.tsRomaneio)));
        centro.CopiarChaveAcesso1->trigger();
        EXPECT_EQ(QGuiApplication::clipboard()->text(), chave77());
        return 0;
    });
    const TNFe nfe = centro.gerenciarNFe(900);
    EXPECT_EQ(nfe.id_nota_fiscal, 900);
    EXPECT_EQ(nfe.situacao, u"A"_s);
}

// Same document 900, but utiliza_nfe = 0 swaps the panels: the operations and certificate panels
// are hidden and the printing panel shows, with its cancel button disabled at first.
TEST_F(CentreTest, WithoutNFeTheOperationsPanelGivesWayToFormPrinting)
{
    exec(u"UPDATE korva_ven.parametros SET utiliza_nfe = 0 WHERE codigo_empresa = 2"_s);
    TF_eDoc centro;
    test::ScriptedDialogs dialogs;
    dialogs.expectModal([&](QWidget*) {
        EXPECT_TRUE(centro.Panel1->isHidden());
        EXPECT_TRUE(centro.pnlVerificaCertificado->isHidden());
        EXPECT_FALSE(centro.Pnl_Impressao->isHidden());
        EXPECT_FALSE(centro.btnCancelaImpressaoFormulario->isEnabled());
        return 0;
    });
    centro.gerenciarNFe(900);
    // No settings were read for the manager: the alive probe had nowhere to go.
    EXPECT_EQ(m_manager->requestCount(), 0);
}

// Five dates are refused with a message and one passes, all in the same open window. A refusal
// must leave the manager's request count as it was.
TEST_F(CentreTest, TheBillingDateGuardStopsEnviaBeforeAnyRequest)
{
    // 13/12 is closed, 14/12 not opened, 15/12 has no row, and 16/12 to 18/12 are open. The
    // invoice is dated 17/12, so 16/12 and 18/12 get past the state check and are refused for the
    // mismatch of dates.
    exec(u"INSERT INTO korva_fis.controle_data_faturamento (id_controle_data_faturamento, codigo_empresa, "
         "data_faturamento, situacao) VALUES (1, 2, '2026-12-13', 'F'), (2, 2, '2026-12-14', 'P'), "
         "(3, 2, '2026-12-16', 'A'), (4, 2, '2026-12-17', 'A'), (5, 2, '2026-12-18', 'A')"_s);
    // One invoice only, so each case compares the chosen date with a single known one.
    InsereClausulaIn(14, kRomaneioPequeno);
    // An empty mensagem means that the date must pass the guard.
    struct Caso {
        const char* nome;
        QString data;
        QString mensagem;
        ui::MsgType tipo = ui::MsgType::Error;
    };
    const QString naoAberta = u"Operação não permitida! A Data de Faturamento escolhida não foi aberta! "_s;
    const Caso casos[] = {
        {"no control row", u"15/12/2026"_s, naoAberta},
        {"not opened", u"14/12/2026"_s, naoAberta},
        {"closed", u"13/12/2026"_s, u"Operação não permitida! A Data de Faturamento escolhida está Fechada! "_s},
        {"invoice before the date", u"18/12/2026"_s,
         u"Operação não permitida! A nota selecionada não pertence a mesma data de faturamento escolhida na tela "
         "principal! (Data Saída Nota: 17/12/2026 Data de Faturamento: 18/12/2026)"_s},
        {"invoice after the date", u"16/12/2026"_s,
         u"A Data Movimento 17/12/2026 maior que a Data do Faturamento 16/12/2026"_s},
        // Past the guard the send itself runs (this document has no key to write).
        {"equal dates pass", u"17/12/2026"_s, {}},
    };
    TF_eDoc centro;
    // Set before the window opens, together with the company whose control rows the guard looks
    // up. The date itself changes with every case.
    centro.vParametroDataFaturamento = 1;
    centro.vCodigoEmpresa = kEmpresa;
    test::ScriptedDialogs dialogs;
    dialogs.expectModal([&](QWidget*) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            centro.vDataFaturamento = c.data;
            // Opening the window already makes requests, so a refusal is measured against the
            // count just before the click and not against zero.
            const int antes = m_manager->requestCount();
            if (!c.mensagem.isEmpty())
                dialogs.expectMessage(c.mensagem, ui::Ok, c.tipo);
            centro.btnEnvia->click();
            dialogs.verify();
            // The proof that the guard let the date through is a line that the send itself writes
            // to the log.
            if (c.mensagem.isEmpty())
                EXPECT_TRUE(centro.RichProgresso->toPlainText().contains(
                    u"Atenção! A Chave de acesso não foi gerada corretamente!"_s));
            else
                EXPECT_EQ(m_manager->requestCount(), antes);
            // The window is reused by the next case, which could not click a button left disabled.
            EXPECT_TRUE(centro.btnEnvia->isEnabled());
        }
        return 0;
    });
    centro.gerenciarRomaneio();
}

// Calls exibirLog directly, without showing the window, and reads the result from the text
// document.
TEST_F(CentreTest, TheLogIsBoldUnlessBlackAndKeepsEmptyLines)
{
    TF_eDoc centro;
    centro.exibirLog(u"Enviando lote"_s, Qt::black);
    centro.exibirLog(QString(), Qt::black);
    centro.exibirLog(u"Autorizada"_s, Qt::darkGreen);
    centro.exibirLog(u"Falhou"_s, Qt::red);
    const QTextDocument& d = *centro.RichProgresso->document();
    // Four calls give exactly four blocks: the first text fills the block an empty document starts
    // with, and the empty entry takes a block of its own.
    ASSERT_EQ(d.blockCount(), 4);
    const struct {
        int bloco;
        QString texto;
        QColor cor;
        bool negrito;
    } linhas[] = {{0, u"Enviando lote"_s, Qt::black, false}, {1, {}, Qt::black, false},
                  {2, u"Autorizada"_s, Qt::darkGreen, true}, {3, u"Falhou"_s, Qt::red, true}};
    for (const auto& l : linhas) {
        SCOPED_TRACE(l.bloco);
        const QTextBlock b = d.findBlockByNumber(l.bloco);
        EXPECT_EQ(b.text(), l.texto);
        // An empty block has no text fragment, so there is no character format to read from it.
        if (l.texto.isEmpty())
            continue;
        const QTextCharFormat f = b.begin().fragment().charFormat();
        EXPECT_EQ(f.foreground().color(), l.cor);
        EXPECT_EQ(f.fontWeight() == QFont::Bold, l.negrito);
    }
    // Closing the form empties the log, so a window opened again does not start with old lines.
    centro.FormClose(&centro);
    EXPECT_TRUE(centro.RichProgresso->toPlainText().isEmpty());
}

// "Exportar para Excel" on the load-list tab writes its grid as XLSX and
// refuses an ".xls" name as the grid export does.
TEST_F(CentreTest, TheLoadListGridExportsToXlsx)
{
    InsereClausulaIn(14, kRomaneioGrande);
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString arquivo = pasta.filePath(u"romaneio.xlsx"_s);
    TF_eDoc centro;
    test::ScriptedDialogs dialogs;
    dialogs.expectModal([&](QWidget*) {
        QPushButton* b = centro.btnExportaRomaneioExcel;
        // isVisible() is true only when the parents are shown as well, so this check works only
        // inside the modal callback.
        EXPECT_TRUE(b->isVisible() && b->isEnabled());
        EXPECT_EQ(b->toolTip(), u"Exportar para Excel"_s);
        // The refusal goes to the application's error handler.
        dialogs.expectSaveFile(pasta.filePath(u"romaneio.xls"_s));
        // The first click must be refused and leave no file behind, which is checked after the
        // window closes. The second, with the .xlsx name, must still work in the same window.
        b->click();
        dialogs.expectSaveFile(arquivo);
        dialogs.expectMessage(u"Exportação do grid concluída."_s, ui::Ok, ui::MsgType::Information);
        b->click();
        return 0;
    });
    centro.gerenciarRomaneio();
    dialogs.verify();
    EXPECT_FALSE(QFile::exists(pasta.filePath(u"romaneio.xls"_s)));
    const test::XlsxReader xlsx(arquivo);
    // One header row plus the 51 invoices of load list 500. Row 52 is therefore the last invoice,
    // and B52 shows that it was written.
    EXPECT_EQ(xlsx.rowCount(), 52);
    EXPECT_EQ(xlsx.cell(u"C1"_s).value.toString(), u"Documento"_s);
    EXPECT_EQ(xlsx.cell(u"K1"_s).value.toString(), u"Chave de Acesso"_s);
    EXPECT_TRUE(xlsx.has(u"B52"_s));
}

} // namespace
} // namespace korva
