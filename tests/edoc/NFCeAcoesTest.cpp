/*
 * Runs the operations on NFC-e coupons against the fake manager: cancelling, voiding a range of
 * numbers, printing, previewing, fetching the XML, mailing, consulting and discarding, and the
 * print that follows a send. Results are checked in the requests the fake received, in the
 * coupon's row and in the lines of the tape or the files given to the shell. SetUp leaves an
 * authorised coupon that the database and the fake both know. A reply that departs from the fake's
 * usual one is scripted before the call it is meant for.
 */
#include "NFCe.h"

#include "core/Excecao.h"

#include "core/Shell.h"
#include "db/Session.h"
#include "support/ConfiguracaoTeste.h"
#include "ui/Abort.h"

#include <QFile>
#include <QFileInfo>

#include <thread>

using namespace Qt::StringLiterals;

namespace korva {
namespace {


// Company 3's authorised coupon 1: a receipt paid with the form of code 05
// and one in cash, both already sent to the off-line side.
class NFCeAcoesTest : public test::NFCeTest {
protected:
    void SetUp() override
    {
        NFCeTest::SetUp();
        // Payment forms are loaded once per suite and not cleared between tests, so from the
        // second test on this row already exists.
        exec(u"INSERT INTO korva_pdv.forma_pagamento (id_forma_pagamento, descricao, codigo_forma_pgto_sefaz) "
             "VALUES (5, 'CREDIARIO', '05') ON CONFLICT DO NOTHING"_s);
        // The coupon is two hours old, which leaves room for a cash closing after it: one test
        // inserts a closing dated one hour ago.
        m_id = cupom(1, u"criacao_data = localtimestamp(0) - interval '2 hours'"_s, u"A"_s);
        pagamento(m_id, 1, 5, 60);
        pagamento(m_id, 2, 1, 65.5);
        // Both receipts start at 1, so a test can see which of them the cancellation sets back to
        // 0.
        exec(u"UPDATE korva_pdv.cupom_recebimento SET recebimento_enviado = 1"_s);
        m_chave = chaveCupom(1);
        // The fake has to hold the same key as authorised, because the cancellation is decided by
        // consulting this document and the XML test reads its content.
        m_manager->storeDocument(m_chave, {{u"chave"_s, m_chave}, {u"situacao"_s, u"Autorizada"_s},
                                           {u"cstat"_s, u"100"_s}, {u"xmotivo"_s, u"Autorizado o uso da NF-e"_s},
                                           {u"nprotenvio"_s, u"135260000000001"_s},
                                           {u"xmldestinatario"_s, test::FakeDocumentManager::procXml(m_chave)}});
    }
    void TearDown() override
    {
        // The base fixture does not clear this table, and a closing left behind would block the
        // cancellations of later tests.
        exec(u"DELETE FROM korva_pdv.fechamento"_s);
        NFCeTest::TearDown();
    }
    void cancela()
    {
        m_centro->CancelarNFCe(m_id, m_chave, kMotivo, m_fita.get(), u"CAIXA1"_s, teNFCE);
    }

    // The ampersand, the equals sign and the accents have to survive the form encoding; the test
    // compares the reason as received with this text.
    const QString kMotivo = u"Troca de mercadoria & erro = preço não confere"_s;
    double m_id = 0;
    QString m_chave;
};

TEST_F(NFCeAcoesTest, CancellationCommitsOnlyWhenTheConsultationSaysCancelled)
{
    configura();
    // Cancelled: every column, the protocol and the code-05 receipt.
    cancela();
    const auto pedidos = m_manager->requestsTo(u"nfce/cancela"_s);
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0].form.value(u"Justificativa"_s), kMotivo);
    EXPECT_EQ(pedidos[0].form.value(u"ChaveNota"_s), m_chave);
    EXPECT_EQ(pedidos[0].form.value(u"CNPJ"_s), u"33444555000181"_s);
    // concat prints a true condition as "t", so the last part says that the cancellation date was
    // filled in. The CAIXA1 passed by cancela ends up as the cancelling user.
    EXPECT_EQ(coluna(m_id, u"concat(situacao, '/', situacao_ws_offline, '/', cancelamento_motivo, '/', "
                           "cancelamento_user, '/', cancelamento_protocolo, '/', cancelamento_data IS NOT NULL)"_s),
              u"C/P/%1/CAIXA1/135260000000099/t"_s.arg(kMotivo));
    // In id order, the code-05 receipt (9011) goes back to 0 to be sent again, and the cash one
    // (9012) keeps its 1.
    EXPECT_EQ(scalar(u"SELECT string_agg(recebimento_enviado::text, ',' ORDER BY id_cupom_recebimento) "
                     "FROM korva_pdv.cupom_recebimento"_s),
              u"0,1"_s);
    EXPECT_TRUE(naFita(u"   Evento Registrado e Vinculado a NFCe!"_s, Qt::darkGreen));
    EXPECT_TRUE(m_manager->problems().isEmpty()) << m_manager->problems().join(u'\n').toStdString();

    // A coupon no longer authorised: the warning only, nothing posted.
    m_dialogos->expectMessage(u"Atenção! Somente é permitido cancelar uma nota fiscal de consumidor eletrônica na "
                              "situação \"Autorizada\"!"_s);
    cancela();
    m_dialogos->verify();
    // The count includes the first cancellation, so 1 means that the second call posted nothing.
    EXPECT_EQ(m_manager->requestsTo(u"nfce/cancela"_s).size(), 1);
}

TEST_F(NFCeAcoesTest, CancellationRollsBackOnAConsultationStillAuthorisedOrAClosedCash)
{
    configura();
    // The manager takes the request but the document stays authorised. The row must follow the
    // consultation, not the mere fact that the event was received.
    test::FakeDocumentManager::CancelOutcome recusa;
    recusa.situacao = u"Autorizada"_s;
    recusa.message = u"Evento recebido, aguardando SEFAZ"_s;
    m_manager->scriptCancellation(m_chave, recusa);
    cancela();
    // concat writes NULL as nothing, so "A//" shows that neither the off-line state nor the reason
    // was kept after the rollback.
    EXPECT_EQ(coluna(m_id, u"concat(situacao, '/', situacao_ws_offline, '/', cancelamento_motivo)"_s), u"A//"_s);
    EXPECT_EQ(scalar(u"SELECT string_agg(recebimento_enviado::text, ',') FROM korva_pdv.cupom_recebimento"_s), u"1,1"_s);
    EXPECT_TRUE(naFita(u"   Evento recebido, aguardando SEFAZ"_s, Qt::red));

    // Dated one hour ago, the closing falls after the coupon's creation two hours ago, so the
    // coupon belongs to a cash period already closed.
    exec(u"INSERT INTO korva_pdv.fechamento VALUES (1, 1, localtimestamp(0) - interval '1 hour')"_s);
    m_dialogos->expectMessage(u"Ocorreu um erro durante o cancelamento do Cupom! Fechamento de caixa já realizado."_s);
    // The user has already seen the message, so the operation ends in SilentAbort, and the test
    // has to catch it.
    EXPECT_THROW(cancela(), ui::SilentAbort);
    m_dialogos->verify();
    EXPECT_EQ(coluna(m_id, u"situacao"_s), u"A"_s);
    // This is the request of the first attempt. The closing is checked before anything is posted.
    EXPECT_EQ(m_manager->requestsTo(u"nfce/cancela"_s).size(), 1);
    EXPECT_TRUE(naFita(u"   Fechamento de caixa já realizado."_s, Qt::red));
}

// Another connection cancels the coupon while this one has read it
// authorised: this one waits for its row, finds it taken and posts nothing.
TEST_F(NFCeAcoesTest, TwoConnectionsCancellingOneCouponPostOnce)
{
    configura(oeGerenciadoreDOC);
    // The fixture's second connection plays the other side here and keeps the row locked in an
    // open transaction. The cancellation under this origin has to run over a different connection,
    // or it would meet no lock.
    PGconn* outra = m_conexao.get();
    PQclear(PQexec(outra, u"BEGIN; UPDATE korva_pdv.cupom SET situacao = 'C' WHERE id_cupom = %1"_s.arg(m_id).toUtf8()));
    std::thread confirma([outra] {
        // The delay gives the cancellation time to read the coupon as authorised and reach the
        // locked row. With an early commit it would see the coupon cancelled from the start, and
        // the wait would not be tested.
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        PQclear(PQexec(outra, "COMMIT"));
    });
    m_dialogos->expectMessage(u"Atenção! Somente é permitido cancelar uma nota fiscal de consumidor eletrônica na "
                              "situação \"Autorizada\"!"_s);
    cancela();
    // Joined before the checks, so the commit is done and the thread no longer uses the
    // connection.
    confirma.join();
    m_dialogos->verify();
    EXPECT_TRUE(m_manager->requestsTo(u"nfce/cancela"_s).isEmpty());
    // The off-line state stays empty because the other side set just situacao; this call wrote
    // nothing.
    EXPECT_EQ(coluna(m_id, u"concat(situacao, '/', situacao_ws_offline)"_s), u"C/"_s);
}

TEST_F(NFCeAcoesTest, VoidingAcceptsOnlyAClean102)
{
    configura();
    // A reply has the protocol, the code and the text between bars. Code 102 alone is not enough:
    // the third case has it, but its text is a rejection and must raise. In the "Erro" form the
    // third part is again the text that is raised.
    struct Caso {
        const char* resposta;
        const char* erro; // null: accepted
    } casos[] = {
        {"135260000000888|102|Inutilizacao de numero homologado", nullptr},
        {"0|241|Rejeição: Um número da faixa já foi utilizado", "Rejeição: Um número da faixa já foi utilizado"},
        {"0|102|REJEICAO: faixa já inutilizada", "REJEICAO: faixa já inutilizada"},
        {"Erro|EspdManNFCeException|Série não habilitada", "Série não habilitada"},
        {"0|563|Ja existe pedido de inutilizacao", "Ja existe pedido de inutilizacao"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.resposta);
        // The HTTP status is 200 even for the refusals, so the decision has to come from the
        // reply's content.
        m_manager->script(u"nfce/inutiliza"_s, {200, c.resposta});
        if (c.erro) {
            try {
                m_centro->InutilizarNFCe(u"1"_s, u"10"_s, u"12"_s, u"Falha do sistema"_s, true, teNFCE);
                // ADD_FAILURE records the failure without throwing, so the catch below does not
                // swallow it.
                ADD_FAILURE() << "accepted";
            } catch (const std::exception& e) {
                EXPECT_EQ(QString::fromUtf8(e.what()), QString::fromUtf8(c.erro));
            }
        } else {
            const TRetornoManager r =
                m_centro->InutilizarNFCe(u"1"_s, u"10"_s, u"12"_s, u"Falha do sistema"_s, true, teNFCE);
            EXPECT_EQ(r.protocolo, u"135260000000888"_s);
        }
    }
    // The caller judges the reply itself.
    m_manager->script(u"nfce/inutiliza"_s, {200, "0|241|Rejeição: faixa usada"});
    // With false in the place of true, a 241 reply like the one that raised above comes back
    // parsed, code and full text included.
    const TRetornoManager r = m_centro->InutilizarNFCe(u"1"_s, u"10"_s, u"12"_s, u"Falha"_s, false, teNFCE);
    EXPECT_EQ(r.retorno_completo, u"0|241|Rejeição: faixa usada"_s);
    EXPECT_EQ(r.codigoRetorno, u"241"_s);
    const auto pedido = m_manager->requestsTo(u"nfce/inutiliza"_s).last();
    // The year goes out with two digits and is taken from the server's day, not the machine's.
    EXPECT_EQ(pedido.form.value(u"Ano"_s), emissao().toString(u"yy"_s));
    EXPECT_EQ(pedido.form.value(u"NFIni"_s), u"10"_s);
    EXPECT_EQ(pedido.form.value(u"NFFin"_s), u"12"_s);
    // Coupon 1 lies outside the voided range 10 to 12 and must keep its state.
    EXPECT_TRUE(coluna(m_id, u"situacao"_s) == u"A"_s);
}

TEST_F(NFCeAcoesTest, PrintsByThePointOfSalesForm)
{
    m_manager->servePrintPdf(m_chave, test::FakeDocumentManager::pdf(u"DANFE NFC-e"_s));
    // The printer's name has blanks, parentheses and an accent, so the query check below also
    // covers its encoding.
    exec(u"UPDATE korva_pdv.pdv SET forma_impressao = 'E', nfce_impressora = 'Caixa 1 (térmica)'"_s);
    configura();
    // Form E: the document text asked for the first print; a reprint asks for a second copy.
    EXPECT_EQ(m_centro->ImprimirNFe_NFCeManagerEdoc(QString(), m_chave, teNFCE, u"I"_s), QString());
    EXPECT_TRUE(m_manager->requestsTo(u"nfce/imprime"_s).isEmpty());
    m_centro->ImprimirNFCe(m_chave, m_fita.get());
    auto pedidos = m_manager->requestsTo(u"nfce/imprime"_s);
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos[0].query.value(u"impressora"_s), u"Caixa 1 (térmica)"_s);
    EXPECT_EQ(pedidos[0].query.value(u"textolivre"_s), u"SEGUNDA VIA"_s);
    EXPECT_EQ(pedidos[0].query.value(u"url"_s), u"0"_s);

    // Form L: the PDF comes down and goes to the printer.
    exec(u"UPDATE korva_pdv.pdv SET forma_impressao = 'L'"_s);
    // The new form was written to the table after the first configura, so the parameters are set
    // again before printing.
    configura();
    m_centro->ImprimirNFe_NFCeManagerEdoc(QString(), m_chave, teNFCE, u"I"_s);
    ASSERT_EQ(m_shell.impressos.size(), 1);
    EXPECT_TRUE(m_shell.impressos[0].endsWith(m_chave + u".pdf"_s));
    // The file is opened from the path given to the shell, which shows that the PDF was on disk
    // and complete enough to start with its signature.
    QFile pdf(m_shell.impressos[0]);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.readAll().startsWith("%PDF"));

    // Form P: the print service takes its five fields.
    exec(u"UPDATE korva_pdv.pdv SET forma_impressao = 'P'"_s);
    configura();
    EXPECT_EQ(m_centro->ImprimirNFe_NFCeManagerEdoc(QString(), m_chave, teNFCE, u"R"_s), u"OK"_s);
    const auto pm = m_manager->requestsTo(u"printmanager"_s);
    ASSERT_EQ(pm.size(), 1);
    EXPECT_EQ(pm[0].form.size(), 5);

    // The preview opens the PDF.
    m_centro->PreviewNFCe(m_chave, m_fita.get());
    // The earlier prints went to impressos, so a single entry here comes from the preview.
    ASSERT_EQ(m_shell.abertos.size(), 1);
    EXPECT_TRUE(m_shell.abertos[0].endsWith(m_chave + u".pdf"_s));

    // A download past its time-out raises its text.
    test::FakeHttpServer lento;
    // The server takes 1500 ms to answer against the limit of 300 ms set below, so the time-out
    // comes well before the content.
    lento.server().Get("/danfe.pdf", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        res.set_content("%PDF-1.4", "application/pdf");
    });
    lento.start();
    test::ConfiguracaoTeste ini("[edoc]\ntempo_limite_ms=300\n");
    // The manager's reply is the address from which the PDF is then fetched; pointing it at the
    // slow server makes the download fail, not the request to the manager.
    m_manager->script(u"nfe/imprime"_s, {200, (lento.baseUrl() + u"/danfe.pdf"_s).toUtf8()});
    EXPECT_ANY_THROW(m_centro->PreviewNFCe(m_chave, m_fita.get()));
    EXPECT_TRUE(m_manager->problems().isEmpty()) << m_manager->problems().join(u'\n').toStdString();
}

TEST_F(NFCeAcoesTest, XmlOfAnAuthorisedCouponIsWrittenAndOpenedOnYes)
{
    configura();
    m_dialogos->expectMessage(u"Deseja visualizar o arquivo XML referente ao cupom nº 901?"_s, ui::Yes);
    m_centro->RecuperarXMLNFCe(m_chave, m_fita.get(), m_id, teNFCE);
    m_dialogos->verify();
    ASSERT_EQ(m_shell.abertos.size(), 1);
    // Read back from disk under the path given to the shell, so the name and the content are both
    // those of the file actually written.
    QFile xml(m_shell.abertos[0]);
    EXPECT_EQ(QFileInfo(xml).fileName(), m_chave + u".xml"_s);
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(xml.readAll()), test::FakeDocumentManager::procXml(m_chave));

    // Not authorised: nothing found, nothing asked.
    const QString outra = chaveCupom(2);
    cupom(2);
    // No dialog is announced for this coupon: a question here would be an unexpected one. The
    // count of opened files stays at the 1 from the first half.
    m_manager->storeDocument(outra, {{u"chave"_s, outra}, {u"situacao"_s, u"Rejeitada"_s}});
    m_centro->RecuperarXMLNFCe(outra, m_fita.get(), 902, teNFCE);
    EXPECT_TRUE(naFita(u"  Não foi possível recuperar o xml."_s, Qt::black));
    EXPECT_EQ(m_shell.abertos.size(), 1);
}

TEST_F(NFCeAcoesTest, EmailPostsItsTwoLinesAndRaisesAnErrorAfterLoggingIt)
{
    configura();
    // An empty address is no error: the call returns without a request.
    m_centro->EnviarEmailNFCe(m_id, QString(), m_chave, m_fita.get(), teNFCE);
    EXPECT_TRUE(m_manager->requestsTo(u"nfce/email"_s).isEmpty());

    m_centro->EnviarEmailNFCe(m_id, u"joao@exemplo.com.br;ana@exemplo.com.br"_s, m_chave, m_fita.get(), teNFCE);
    const auto pedidos = m_manager->requestsTo(u"nfce/email"_s);
    ASSERT_EQ(pedidos.size(), 1);
    // Several addresses travel in one line, separated by semicolons. The order of the two lines is
    // part of what is checked.
    EXPECT_EQ(pedidos[0].text, (QStringList{u"EmailDestinatario=joao@exemplo.com.br;ana@exemplo.com.br"_s,
                                            u"ChaveNota="_s + m_chave}));

    m_manager->script(u"nfce/email"_s, {200, m_manager->errorReply(u"EspdManNFCeException"_s, u"Servidor SMTP recusou"_s)});
    EXPECT_ANY_THROW(m_centro->EnviarEmailNFCe(m_id, u"joao@exemplo.com.br"_s, m_chave, m_fita.get(), teNFCE));
    EXPECT_TRUE(naFita(u"Servidor SMTP recusou"_s, Qt::black));
    EXPECT_TRUE(naFita(u"   E-mail enviado para: joao@exemplo.com.br"_s, Qt::black));
}

// An address with a control character is refused before anything is sent
// or logged as sent.
TEST_F(NFCeAcoesTest, AnAddressWithAControlCharacterSendsNoMail)
{
    configura();
    // The body is made of Name=value lines, so the line break in the first address would add a
    // ChaveNota line of its own. The tab and the U+0001 show that the refusal is not limited to
    // line breaks.
    for (const QString& email : {u"joao@exemplo.com.br\r\nChaveNota=1"_s, u"joao@exemplo.com.br\tx"_s,
                                 u"joao@\u0001exemplo.com.br"_s}) {
        SCOPED_TRACE(email.toStdString());
        try {
            m_centro->EnviarEmailNFCe(m_id, email, m_chave, m_fita.get(), teNFCE);
            ADD_FAILURE() << "sent";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().startsWith(u"O campo EmailDestinatario contém caracteres de controle"_s))
                << e.Message().toStdString();
        }
        EXPECT_TRUE(m_manager->requestsTo(u"nfce/email"_s).isEmpty());
        EXPECT_FALSE(naFita(u"E-mail enviado para"_s, Qt::black));
    }
}

TEST_F(NFCeAcoesTest, ConsultAndDiscardLeaveTheCouponAlone)
{
    configura();
    const TRetornoManager r = m_centro->ConsultarNFCe(m_id, m_chave, m_fita.get(), teNFCE);
    // The manager's "Autorizada" comes back as "A", the same letter the coupon's column uses.
    EXPECT_EQ(r.situacao, u"A"_s);
    EXPECT_TRUE(naFita(u"Término da Consulta."_s, Qt::black));
    m_centro->DescartarNFCe(m_id, m_chave, m_fita.get(), teNFCE);
    // Discarding removes the document from the manager, while the coupon's row keeps its state, as
    // the last check shows.
    EXPECT_FALSE(m_manager->knows(m_chave));
    // Scripted after the successful discard, so it applies to the second call, whose error must
    // carry the prefix checked below.
    m_manager->scriptDiscardFailure(m_chave, u"EspdManNFCeException"_s, u"Documento autorizado"_s);
    try {
        m_centro->DescartarNFCe(m_id, m_chave, m_fita.get(), teNFCE);
        ADD_FAILURE() << "discarded";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(u"Problemas ao descartar no Manager e-Doc! "_s));
    }
    EXPECT_EQ(coluna(m_id, u"situacao"_s), u"A"_s);
}

// The send's first print goes by the same operation: form L prints the
// authorised coupon's PDF here.
TEST_F(NFCeAcoesTest, AnAuthorisedSendPrintsItsFirstCopy)
{
    exec(u"UPDATE korva_pdv.pdv SET forma_impressao = 'L'"_s);
    configura();
    // A second coupon, still in state "D", is needed because the one from SetUp is already
    // authorised. Its single payment of 125.5 covers both items.
    const double id = cupom(3);
    pagamento(id, 1, 1, 125.5);
    ASSERT_TRUE(m_centro->EnviarNFCe(id, m_fita.get(), forma(1, u"Normal"_s), teNFCE)) << m_fita->toPlainText().toStdString();
    ASSERT_EQ(m_shell.impressos.size(), 1);
    EXPECT_TRUE(m_shell.impressos[0].endsWith(chaveCupom(3) + u".pdf"_s));
    const auto pedido = m_manager->requestsTo(u"nfce/imprime"_s);
    ASSERT_EQ(pedido.size(), 1);
    // The first copy goes out without the free text, unlike the reprint above, which asks for
    // "SEGUNDA VIA".
    EXPECT_FALSE(pedido[0].query.contains(u"textolivre"_s));
}

} // namespace
} // namespace korva
