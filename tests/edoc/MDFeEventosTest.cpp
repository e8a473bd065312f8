/*
 * Drives the cancelling, closing and mailing of manifests from the TF_eDoc window against a fake
 * document manager and a PostgreSQL database. A test seeds rows, scripts the manager where its own
 * answer will not do, queues the dialogs it expects and clicks a button inside abreMDFe. It then
 * compares the recorded requests with the manifest's columns. Answers have to be queued before the
 * click, because the whole event runs within it.
 */
#include "MDFe.h"

#include "edoc/actions/U_eDocCancelamento.h"
#include "ui/SpeedButton.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <libpq-fe.h>

#include <chrono>
#include <thread>

using namespace Qt::StringLiterals;

namespace korva {
namespace mdfe_eventos {

using test::FakeDocumentManager;

const QColor kVermelho(Qt::red);
const QColor kVerde(Qt::darkGreen);
// Typed into the dialog, then looked for in the posted form and in the stored column.
const QString kJustificativa = u"Carga devolvida antes da viagem"_s;

class MDFeEventosTest : public test::MDFeFixture {
protected:
    // MDF-e n authorised, as the manager holds it.
    void autorizada(int n, const QMap<QString, QString>& extra = {})
    {
        // The values are SQL expressions, so a text carries its own quotes. An entry of extra
        // replaces the default of the same key: situacao_mdfe given as 'E' makes a closed manifest
        // that still has its protocol number.
        QMap<QString, QString> c = {{u"situacao_mdfe"_s, u"'A'"_s}, {u"numero_protocolo"_s, u"'958260000000005'"_s}};
        for (auto it = extra.cbegin(); it != extra.cend(); ++it)
            c.insert(it.key(), it.value());
        mdfe(n, c);
        // The manager's copy says Autorizada whatever extra put in the row.
        m_manager->storeDocument(test::chaveMDFe(n), {{u"chave"_s, test::chaveMDFe(n)},
                                                      {u"situacao"_s, u"Autorizada"_s},
                                                      {u"cstat"_s, u"100"_s},
                                                      {u"motivo"_s, u"Autorizado o uso do MDF-e"_s},
                                                      {u"nprotenvio"_s, u"958260000000005"_s},
                                                      {u"nmdf"_s, QString::number(n)}});
    }
    // "Cancela" answered Yes and the dialog confirmed with the justification.
    void cancela(TF_eDoc& centro, int saltadas = 0)
    {
        // Everything the click will raise is queued first: the question, the justification dialog,
        // then one warning for each manifest passed over.
        m_dialogos->expectMessage(u"Deseja realmente Cancelar esta(s) MDFe(s)?"_s, ui::Yes);
        m_dialogos->expectModal([&](QWidget* w) {
            auto& d = *qobject_cast<TF_eDocCancelamento*>(w);
            d.MemoJustificativaCancelamento->setPlainText(kJustificativa);
            d.B_OK->click();
            return 0;
        });
        // Each one skipped in the run has its warning.
        for (int i = 0; i < saltadas; ++i)
            m_dialogos->expectMessage(
                u"Atenção! Somente é permitido cancelar uma MDFe na situação \"Autorizada\"!"_s, ui::Ok,
                ui::MsgType::Warning);
        // A failed ASSERT leaves only this helper; the caller goes on to its own checks.
        ASSERT_TRUE(centro.btnCancela->isEnabled());
        centro.btnCancela->click();
    }
};

// The manager's reply decides what the cancellation stores; the 'P' is
// committed before the request, the 'C' only with a "135".
TEST_F(MDFeEventosTest, TheCancellationReplyDecidesWhatIsStored)
{
    struct Caso {
        const char* nome;
        QByteArray resposta; // empty: the fake's own
        QString situacao;
        QString protocolo;
        QString linha;
        QColor cor;
    };
    // The reply's fields are protocol, status and message. "p|135|ok" stores p as the protocol and
    // logs ok in green; "p|999|x" stores no protocol, leaves the row in 'P' and logs x in red.
    const QList<Caso> casos = {
        {"do gerenciador", {}, u"C"_s, u"958260000000099"_s, u"Evento registrado e vinculado a MDF-e"_s, kVerde},
        {"135", "p|135|ok", u"C"_s, u"p"_s, u"ok"_s, kVerde},
        {"999", "p|999|x", u"P"_s, {}, u"x"_s, kVermelho},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case inserts manifest 1 again under id 9101, so the previous one goes first, its
        // dependent rows before the manifest itself.
        for (const char* t : {"korva_fis.mdfe_documento", "korva_fis.mdfe_local_carregamento", "korva_fis.mdfe_motorista",
                              "korva_fis.mdfe"})
            exec(u"DELETE FROM %1"_s.arg(QLatin1String(t)));
        autorizada(1);
        if (!c.resposta.isEmpty())
            m_manager->script(u"mdfe/cancela"_s, {200, c.resposta, 0});
        // A second connection sees committed data only. Reading 'P' through it while the manager
        // is serving the request proves that the claim was committed before the post.
        test::ConnPtr outra = database().connect();
        QString vista;
        m_manager->setOnRequest([&](const FakeDocumentManager::ManagerRequest& r) {
            if (r.path == u"mdfe/cancela"_s) {
                PGresult* res = PQexec(outra.get(), "SELECT situacao_mdfe FROM korva_fis.mdfe WHERE id_mdfe = 9101");
                vista = QString::fromUtf8(PQgetvalue(res, 0, 0));
                PQclear(res);
            }
        });
        abreMDFe({9101}, [&](TF_eDoc& centro) {
            cancela(centro);
            EXPECT_TRUE(temLinha(logCTe(centro), c.linha, c.cor));
        });
        // The hook holds references to vista and outra, which end with this iteration, so it is
        // taken out here.
        m_manager->setOnRequest({});
        EXPECT_EQ(vista, u"P"_s);
        // Requests pile up over the cases; the last one belongs to the current case.
        const QList<FakeDocumentManager::ManagerRequest> pedidos = m_manager->requestsTo(u"mdfe/cancela"_s);
        ASSERT_FALSE(pedidos.isEmpty());
        EXPECT_EQ(pedidos.last().form.value(u"ChaveNota"_s), test::chaveMDFe(1));
        EXPECT_EQ(pedidos.last().form.value(u"Justificativa"_s), kJustificativa);
        // The time follows the clock, so only its shape is checked: seconds and a signed offset
        // with a colon, as in 2026-12-17T10:05:00-03:00.
        EXPECT_TRUE(pedidos.last().form.value(u"DHEvento"_s).contains(
            QRegularExpression(u"^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d$"_s)));
        EXPECT_EQ(campoMDFe(1, u"situacao_mdfe"_s), c.situacao);
        EXPECT_EQ(campoMDFe(1, u"coalesce(numero_protocolo_cancelamento, '')"_s), c.protocolo);
        // The justification was posted in every case, yet it is stored only when the row reaches
        // 'C', and so is the user. With coalesce a null column compares as an empty text.
        EXPECT_EQ(campoMDFe(1, u"coalesce(justificativa_cancelamento, '')"_s),
                  c.situacao == u"C"_s ? kJustificativa : QString());
        EXPECT_EQ(campoMDFe(1, u"coalesce(usuario_cancelamento, '')"_s).isEmpty(), c.situacao != u"C"_s);
    }
}

// A and E pass the check; the closed one is skipped with its warning, and
// one another workstation took meanwhile is not posted.
TEST_F(MDFeEventosTest, OnlyAnAuthorisedManifestStillAuthorisedIsCancelled)
{
    autorizada(1);
    autorizada(2, {{u"situacao_mdfe"_s, u"'E'"_s}});
    autorizada(3);
    test::ConnPtr outra = database().connect();
    // Declared outside the lambda so that it can be joined after the window closes; destroying a
    // std::thread that is still joinable ends the program.
    std::thread confirma;
    abreMDFe({9101, 9102, 9103}, [&](TF_eDoc& centro) {
        // Another workstation claimed 3 and commits only while this one
        // waits for the row to claim it too, after reading it authorised.
        PQclear(PQexec(outra.get(), "BEGIN; UPDATE korva_fis.mdfe SET situacao_mdfe = 'P' WHERE id_mdfe = 9103"));
        m_manager->setOnRequest([&](const FakeDocumentManager::ManagerRequest& r) {
            // joinable() is false until the thread starts, so only the first cancellation post
            // starts it. From then on the thread alone uses outra until the join, as a libpq
            // connection cannot serve two threads at once.
            if (r.path == u"mdfe/cancela"_s && !confirma.joinable())
                confirma = std::thread([&] {
                    // The open transaction's 'P' is invisible to the window, which still reads 3
                    // as 'A', but its row lock makes the window's own claim wait. The pause leaves
                    // time to reach that wait before COMMIT releases the row.
                    std::this_thread::sleep_for(std::chrono::milliseconds(800));
                    PQclear(PQexec(outra.get(), "COMMIT"));
                });
        });
        // Two warnings are due: one for the closed manifest 2, one for 3, lost to the other
        // connection.
        cancela(centro, 2);
        m_manager->setOnRequest({});
    });
    // The join makes sure the COMMIT has run before row 3 is read. If no cancellation was posted
    // there is no thread, and join() would throw.
    if (confirma.joinable())
        confirma.join();
    EXPECT_EQ(m_manager->requestsTo(u"mdfe/cancela"_s).size(), 1);
    EXPECT_EQ(campoMDFe(1, u"situacao_mdfe"_s), u"C"_s);
    EXPECT_EQ(campoMDFe(2, u"situacao_mdfe"_s), u"E"_s);
    EXPECT_EQ(campoMDFe(3, u"situacao_mdfe"_s), u"P"_s);
}

// One manifest in typing refuses the whole selection: the warning names number 2, no question is
// asked, and even the authorised 1 is neither posted nor changed.
TEST_F(MDFeEventosTest, CancelRefusesAManifestNotAuthorised)
{
    autorizada(1);
    mdfe(2);
    abreMDFe({9101, 9102}, [&](TF_eDoc& centro) {
        m_dialogos->expectMessage(u"Não é permitido o cancelamento da(s) MDFe(s) 2 pois somente é permitido o "
                                  "cancelamento de MDFe Autorizadas! "_s,
                                  ui::Ok, ui::MsgType::Warning);
        centro.btnCancela->click();
    });
    EXPECT_TRUE(m_manager->requestsTo(u"mdfe/cancela"_s).isEmpty());
    EXPECT_EQ(campoMDFe(1, u"situacao_mdfe"_s), u"A"_s);
}

// The closing sends the server's day when none is stored, and the
// consultation after it gives 'E'; a refused event rolls back with its box.
TEST_F(MDFeEventosTest, ClosingByTheManagersAnswer)
{
    autorizada(1);
    autorizada(2);
    // The refusal is tied to the key of 2, so the closing of 1 still gets the fake's normal
    // answer.
    m_manager->scriptClosing(test::chaveMDFe(2), u"EspdManMDFeException"_s);
    abreMDFe({9101}, [&](TF_eDoc& centro) {
        ASSERT_TRUE(centro.btnEncerra->isVisibleTo(&centro));
        m_dialogos->expectMessage(u"Deseja realmente Encerrar esta(s) MDFe(s)?"_s, ui::Yes);
        centro.btnEncerra->click();
        EXPECT_TRUE(temLinha(logCTe(centro), u"MDFe: 1"_s, kVerde));
    });
    const QList<FakeDocumentManager::ManagerRequest> pedidos = m_manager->requestsTo(u"mdfe/encerra"_s);
    ASSERT_EQ(pedidos.size(), 1);
    const QMap<QString, QString>& f = pedidos.front().form;
    // The expected day is asked of the same database function, so the test does not depend on the
    // clock of the machine it runs on.
    EXPECT_EQ(f.value(u"DataEncerramento"_s), scalar(u"SELECT to_char(korva.sysdate(), 'YYYY-MM-DD')"_s));
    EXPECT_EQ(f.value(u"NumProtocolo"_s), u"958260000000005"_s);
    EXPECT_EQ(f.value(u"SequenciaEvento"_s), u"1"_s);
    EXPECT_EQ(f.value(u"CodUfEncerramento"_s), u"35"_s);
    EXPECT_EQ(f.value(u"CodMunicipioEncerramento"_s), u"3550308"_s);
    EXPECT_EQ(campoMDFe(1, u"situacao_mdfe"_s), u"E"_s);
    // This time and the protocol below were not in the posted form; they come back from the
    // manager.
    EXPECT_EQ(campoMDFe(1, u"to_char(data_encerramento, 'DD/MM/YYYY HH24:MI:SS')"_s), u"18/12/2026 09:00:00"_s);
    EXPECT_EQ(campoMDFe(1, u"numero_protocolo_encerramento"_s), u"958260000000077"_s);
    EXPECT_FALSE(campoMDFe(1, u"usuario_encerramento"_s).isEmpty());

    abreMDFe({9102}, [&](TF_eDoc& centro) {
        m_dialogos->expectMessage(u"Deseja realmente Encerrar esta(s) MDFe(s)?"_s, ui::Yes);
        m_dialogos->expectMessage(u"Ocorreu um erro durante o Encerramento da MDFe.\rVerifique a mensagem destacada "
                                  "em vermelho no campo \"Progresso\" !"_s,
                                  ui::Ok, ui::MsgType::Error);
        centro.btnEncerra->click();
        EXPECT_TRUE(temLinha(logCTe(centro), u"Evento rejeitado"_s, kVermelho));
        EXPECT_TRUE(centro.btnEncerra->isEnabled());
    });
    EXPECT_EQ(campoMDFe(2, u"situacao_mdfe"_s), u"A"_s);
    // A transaction left open by the refusal would take in whatever the default session runs next.
    EXPECT_FALSE(db::Session::defaultSession()->inTransaction());
}

// One post per distinct 'FA' address of the documents' recipients and the
// issuer; a manifest in typing refuses the whole selection.
TEST_F(MDFeEventosTest, AuthorisedManifestIsMailedOncePerAddress)
{
    // Issuer and recipient are both entity 3002, so its addresses are reached by two ways and must
    // still get one post each.
    autorizada(1, {{u"emitente_id_entidade"_s, u"3002"_s}});
    mdfe(2);
    exec(u"INSERT INTO korva_fis.mdfe_documento (id_mdfe_documento, id_mdfe, modelo_tipo, municipio_descarregamento_id, "
         "destinatario_id_entidade) VALUES (91019, 9101, 3, 9501, 3002)"_s);
    // Two of the three addresses are 'FA'; the 'FI' one gets no post, hence the two requests
    // expected below.
    exec(u"INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES "
         "(nextval('korva_ven.sq_entidade_email'), 3002, 'FA', 'fiscal@remetente.example'), "
         "(nextval('korva_ven.sq_entidade_email'), 3002, 'FI', 'financeiro@remetente.example'), "
         "(nextval('korva_ven.sq_entidade_email'), 3002, 'FA', 'frete@remetente.example')"_s);
    abreMDFe({9101, 9102}, [&](TF_eDoc& centro) {
        m_dialogos->expectMessage(u"Para a(s) mdfe(s) 2 selecionada(s) não é permitido envio de email! Somente é "
                                  "permitido enviar e-mail de MDFes Autorizadas ou Canceladas! "_s,
                                  ui::Ok, ui::MsgType::Warning);
        centro.btnReenviaEmail->click();
        EXPECT_TRUE(m_manager->requestsTo(u"mdfe/email"_s).isEmpty());
        // Unticking 2 in the list's own dataset takes it out of the selection, and the same button
        // then goes on to the question.
        ASSERT_TRUE(centro.Q_MDFe->locate(u"ID_MDFE"_s, 9102.0));
        centro.Q_MDFe->edit();
        centro.Q_MDFe->fieldByName(u"SEL"_s).setAsInteger(0);
        centro.Q_MDFe->post();
        m_dialogos->expectMessage(u"Deseja reenviar o email da MDFe?"_s, ui::Yes);
        centro.btnReenviaEmail->click();
        EXPECT_TRUE(temLinha(logCTe(centro), u"! MDFe: 1 ! Destinatário :frete@remetente.example"_s, kVerde));
    });
    const QList<FakeDocumentManager::ManagerRequest> envios = m_manager->requestsTo(u"mdfe/email"_s);
    ASSERT_EQ(envios.size(), 2);
    // Both posts share these four parts. mid(0, 5) compares the address and these, and leaves out
    // whatever follows.
    const QStringList resto = {u"ChaveNota="_s + test::chaveMDFe(1),
                               u"Assunto=Envio de Manifesto Eletrônico de Documentos Fiscais"_s,
                               u"Texto=Segue em anexo o XML e o PDF do Manifesto Eletrônico de Documentos Fiscais"_s,
                               u"AnexaPDF=1"_s};
    EXPECT_EQ(envios.at(0).text.mid(0, 5), QStringList{u"EmailDestinatario=fiscal@remetente.example"_s} + resto);
    EXPECT_EQ(envios.at(1).text.mid(0, 5), QStringList{u"EmailDestinatario=frete@remetente.example"_s} + resto);
}

} // namespace mdfe_eventos
} // namespace korva
