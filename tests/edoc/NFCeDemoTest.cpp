/*
 * Drives the demonstration window through its own buttons against a copy of the demo database and
 * local fakes of the document manager and the SAT. Each test queues a script for the modal window
 * and the answers to its prompts, then calls AbrePDVDemonstracao, which runs the script. The
 * script copies the statuses and the tape into the test's variables before closing the window, and
 * these are checked afterwards together with the database and the requests the fakes received.
 */
#include "core/Global_Library.h"
#include "edoc/nfce/U_PDV_Demonstracao.h"
#include "core/Shell.h"
#include "support/ConfiguracaoTeste.h"
#include "support/FakeDocumentManager.h"
#include "support/FakeSat.h"
#include "support/GerenciadorDemo.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"

#include <QComboBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace korva {
namespace {

// Notes the file names and reports success, so no viewer or printer is started and the test can
// count what was opened.
class ShellDemo : public Shell {
public:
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

// The demo's point-of-sale stand-in as korva --tela nfce opens it, on the
// demo's coupons and document manager.
class NFCeDemoTest : public test::DbTest {
protected:
    void SetUp() override
    {
        // Before the test's connection: a copy of the run's demo database.
        loadDemo();
        DbTest::SetUp();
        // A failure here skips the test's body, but TearDown still runs.
        ASSERT_TRUE(m_pasta.isValid());
        // A connection of the window's own, apart from the one DbTest uses for exec() and
        // scalar().
        m_conexao = test::connectWithPassFile(database().name(), m_pasta.path());
        m_sessao.attach(m_conexao.get());
        // AbrePDVDemonstracao takes no arguments, so the session has to be reachable as the
        // default one.
        db::Session::setDefaultSession(&m_sessao);
        m_manager = std::make_unique<test::FakeDocumentManager>(test::credenciaisGerenciadorDemo());
        test::preparaGerenciadorDemo(*m_manager, diaDemo());
        m_manager->start();
        // The port is read once the manager is running, then stored where company 3's settings are
        // kept.
        exec(u"UPDATE korva_pdv.parametros SET edoc_porta = '%1' WHERE codigo_empresa = 3"_s.arg(m_manager->port()));
        Shell::setInstance(&m_shell);
    }
    void TearDown() override
    {
        // Cleared first, since the instance points at a member of this fixture that dies with the
        // test.
        Shell::setInstance(nullptr);
        Global_Library::libera();
        m_manager.reset();
        // The session was given a bare pointer to the connection, so it lets go before the
        // connection is destroyed.
        m_sessao.detach();
        m_conexao.reset();
        DbTest::TearDown();
    }
    static void clica(QPushButton* b)
    {
        // Qt ignores clicks on a disabled button, and the test would then fail far from the cause.
        // A failure here leaves only clica(); the script goes on and can still close the window.
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << b->text().toStdString();
        test::UiDriver::click(b);
    }

    QTemporaryDir m_pasta;
    test::ConnPtr m_conexao;
    db::Session m_sessao;
    std::unique_ptr<test::FakeDocumentManager> m_manager;
    ShellDemo m_shell;
};

// Each demo coupon goes out by its button and comes back authorised, with
// the tape telling it; the status and the points of sale's mode follow.
TEST_F(NFCeDemoTest, TheDemosCouponsAreAuthorisedByTheirButtons)
{
    test::ScriptedDialogs dialogos;
    QString fita;
    QStringList situacoes;
    // Queued before the window is opened, because AbrePDVDemonstracao doesn't return until the
    // window is closed.
    dialogos.expectModal([&](QWidget* w) {
        auto* pdv = qobject_cast<TF_PDV_Demonstracao*>(w);
        // EXPECT with an explicit return, since ASSERT can't be used in a lambda that returns a
        // value.
        EXPECT_TRUE(pdv);
        if (!pdv)
            return 0;
        test::UiDriver::activate(pdv);
        EXPECT_LE(pdv->width(), 1366);
        EXPECT_LE(pdv->height(), 740);
        EXPECT_EQ(pdv->grdCupons->rowCount(), 6);
        EXPECT_EQ(pdv->cbMotivo->count(), 2);
        // The four in typing (the fifth is authorised, the sixth a CF-e).
        for (int r = 0; r < 4; ++r) {
            pdv->grdCupons->selectRow(r);
            // Column 2 holds the note's type, which decides the button.
            clica(pdv->grdCupons->item(r, 2)->text() == u"NFE"_s ? pdv->btnEnviarNFe : pdv->btnEnviarNFCe);
        }
        clica(pdv->btnStatusNFCe);
        // The mode is changed only after the four sends, so they go out in the mode the demo
        // starts with.
        pdv->cbModo->setCurrentIndex(2);
        pdv->cbMotivo->setCurrentIndex(1);
        clica(pdv->btnTipoEmissao);
        for (int r = 0; r < 4; ++r)
            situacoes << pdv->grdCupons->item(r, 3)->text();
        // Copied while the window is still open; the checks after it closes use only these copies.
        fita = pdv->mmFita->toPlainText();
        clica(pdv->btnFechar);
        return 1;
    });
    AbrePDVDemonstracao();
    dialogos.verify();
    EXPECT_EQ(situacoes, QStringList(4, u"Autorizada"_s)) << fita.toStdString();
    // Three NFC-e and one NF-e account for the four rows sent.
    EXPECT_EQ(fita.count(u"Autorizado o uso da NFCe"_s), 3) << fita.toStdString();
    EXPECT_EQ(fita.count(u"Autorizado o uso da NFe"_s), 1);
    EXPECT_TRUE(fita.contains(u"Consultando Status do Serviço..."_s));
    EXPECT_TRUE(fita.contains(u"Tipo de emissão dos PDVs: 9 - Contingência Offline"_s));
    EXPECT_EQ(scalar(u"SELECT string_agg(tipo_emissao::text, ',' ORDER BY sequencial_pdv) FROM korva_pdv.pdv"_s), u"9,9,9"_s);
    // One log row for each of the three points of sale changed above.
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_pdv.pdv_log_tipo_emissao"_s), u"3"_s);
    EXPECT_TRUE(m_manager->problems().isEmpty()) << m_manager->problems().join(u'\n').toStdString();
}


// The demo is loaded once per suite.
class NFCeDemoAcoesTest : public NFCeDemoTest {};

// The authorised coupon 3105 is previewed, reprinted, mailed and cancelled,
// and 3106 goes to the third till's SAT, all by the stand-in's buttons.
TEST_F(NFCeDemoAcoesTest, TheAuthorisedCouponsFollowUpsAndACfeByTheirButtons)
{
    test::FakeSat sat(test::credenciaisSATDemo());
    sat.start();
    // Written after start(), as the fake's port is needed, and before the window opens.
    exec(u"UPDATE korva_pdv.pdv SET sat_porta = '%1' WHERE sequencial_pdv = 3"_s.arg(sat.port()));
    test::ConfiguracaoTeste ini("[sat]\ncnpj=33222111000100\ngrupo=demo\nusuario=demo\nsenha=demo\n");
    test::ScriptedDialogs dialogos;
    QString fita;
    QStringList situacoes;
    dialogos.expectModal([&](QWidget* w) {
        auto* pdv = qobject_cast<TF_PDV_Demonstracao*>(w);
        EXPECT_TRUE(pdv);
        if (!pdv)
            return 0;
        test::UiDriver::activate(pdv);
        EXPECT_LE(pdv->width(), 1366);
        EXPECT_LE(pdv->height(), 740);
        // Makes sure the row number still means coupon 3105 before anything is done to it.
        EXPECT_EQ(pdv->grdCupons->item(4, 0)->text(), u"3105"_s);
        pdv->grdCupons->selectRow(4);
        clica(pdv->btnPreview);
        clica(pdv->btnImprimir);
        clica(pdv->btnEmail);
        // Cancelling comes last because it takes the coupon out of the authorised state that the
        // preview, reprint and e-mail start from.
        clica(pdv->btnCancelar);
        pdv->grdCupons->selectRow(5);
        clica(pdv->btnEnviarCFe);
        for (int r = 4; r < 6; ++r)
            situacoes << pdv->grdCupons->item(r, 3)->text();
        fita = pdv->mmFita->toPlainText();
        clica(pdv->btnFechar);
        return 1;
    });
    // The prompts appear while the window's script is running, in the order of its clicks: the
    // e-mail first, then the cancellation.
    dialogos.expectInput(u"E-mail do destinatário"_s, u"maria.souza@exemplo.com.br"_s);
    dialogos.expectInput(u"Justificativa do cancelamento"_s, u"Cliente desistiu da compra"_s);
    AbrePDVDemonstracao();
    dialogos.verify();
    EXPECT_EQ(situacoes, (QStringList{u"Cancelada"_s, u"Autorizada"_s})) << fita.toStdString();
    // Only the preview opens a file through the shell; the reprint is counted as a request to the
    // manager.
    EXPECT_EQ(m_shell.abertos.size(), 1);
    EXPECT_EQ(m_manager->requestsTo(u"printmanager"_s).size(), 1);
    EXPECT_EQ(m_manager->requestsTo(u"nfce/email"_s).size(), 1);
    EXPECT_TRUE(fita.contains(u"Evento Registrado e Vinculado a NFCe!"_s)) << fita.toStdString();
    EXPECT_TRUE(fita.contains(u"Autorizado o uso da CFe"_s));
    // Ordered by id, the earlier receipt row stays at 0 and the later one is at 1.
    EXPECT_EQ(scalar(u"SELECT string_agg(recebimento_enviado::text, ',' ORDER BY id_cupom_recebimento) "
                     "FROM korva_pdv.cupom_recebimento WHERE id_cupom = 3105"_s),
              u"0,1"_s);
    // The key stored on the coupon must be the one the fake SAT holds for 3106.
    EXPECT_EQ(scalar(u"SELECT chave_acesso FROM korva_pdv.cupom WHERE id_cupom = 3106"_s), sat.keyOf(u"3106"_s));
    EXPECT_TRUE(m_manager->problems().isEmpty()) << m_manager->problems().join(u'\n').toStdString();
    EXPECT_TRUE(sat.problems().isEmpty()) << sat.problems().join(u'\n').toStdString();
}

} // namespace
} // namespace korva
