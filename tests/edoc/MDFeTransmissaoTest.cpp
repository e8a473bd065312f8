/*
 * Covers sending manifests, settling those left in processing and asking for the service status,
 * all through the TF_eDoc window against the fake manager. A send takes a manifest from 'D' to 'P'
 * and, once the consultation answers, to 'A'; the resolve takes one in 'P' on to 'A' or back to
 * 'D'. The tests follow this through the log, the recorded requests and the stored columns. Two
 * plain tests check the reordering of a consultation's fields and the dates of technical notes
 * without any window.
 */
#include "MDFe.h"

#include "edoc/mdfe/U_eDoc_MDFe.h"

#include <QComboBox>
#include <QPushButton>

#include <libpq-fe.h>

using namespace Qt::StringLiterals;

namespace korva {
namespace mdfe_transmissao {

using test::FakeDocumentManager;

const QColor kVermelho(Qt::red);
const QColor kVerde(Qt::darkGreen);

class MDFeTransmissaoTest : public test::MDFeFixture {
protected:
    static void marca(db::Query& lista, int n, int valor)
    {
        ASSERT_TRUE(lista.locate(u"ID_MDFE"_s, double(9100 + n)));
        lista.edit();
        lista.fieldByName(u"SEL"_s).setAsInteger(valor);
        lista.post();
    }
};

// One click over two ticked manifests must give a single post and a single lot, yet a
// consultation, a log line and a stored result for each of them.
TEST_F(MDFeTransmissaoTest, TwoManifestsInTypingGoInOneLotAndAreAuthorised)
{
    mdfe(1);
    mdfe(2);
    abreMDFe({9101, 9102}, [&](TF_eDoc& centro) {
        EXPECT_EQ(centro.PageControl1->currentWidget(), centro.tsMDFe);
        EXPECT_FALSE(centro.btnInserirCondutor->isVisibleTo(&centro));
        ASSERT_TRUE(centro.btnEnvia->isEnabled());
        centro.btnEnvia->click();
        const auto log = logCTe(centro);
        EXPECT_TRUE(temLinha(log, u"MDFe 1 adicionado ao lote."_s, Qt::black));
        // The send path's consultation names no status code.
        EXPECT_TRUE(temLinha(log, u"MDFe: 1 : Resultado:   Autorizado o uso"_s, kVerde));
        EXPECT_TRUE(temLinha(log, u"MDFe: 2 : Resultado:   Autorizado o uso"_s, kVerde));
        // The log is on the user's screen, so the manager's password must not turn up in any line
        // of it.
        for (const test::LinhaLogCTe& l : log)
            EXPECT_FALSE(l.texto.contains(test::kManagerCTe.password)) << l.texto.toStdString();
        // The list shows the states the send left, the selection ticked again.
        EXPECT_EQ(centro.Q_MDFe->fieldByName(u"SITUACAO_MDFE"_s).asString(), u"A"_s);
        EXPECT_EQ(centro.Q_MDFe->fieldByName(u"SEL"_s).asInteger(), 1);
    });
    const QList<FakeDocumentManager::ManagerRequest> envios = m_manager->requestsTo(u"mdfe/envia"_s);
    ASSERT_EQ(envios.size(), 1);
    const QString tx2a = campoMDFe(1, u"arquivo_tx2"_s);
    const QString tx2b = campoMDFe(2, u"arquivo_tx2"_s);
    // The posted body is one format line followed by the two stored texts end to end, so
    // arquivo_tx2 holds exactly the part of the lot each manifest sent.
    EXPECT_EQ(envios.front().form.value(u"arquivo"_s), u"Formato=tx2\r\n"_s + tx2a + tx2b);
    const FakeDocumentManager::Lot lote = m_manager->lots().front();
    ASSERT_EQ(lote.documents.size(), 2);
    EXPECT_EQ(lote.documents[0].key, test::chaveMDFe(1));
    // The lot number is compared with the one the manager received, so the header in the stored
    // text and the lot itself cannot drift apart.
    EXPECT_TRUE(tx2a.startsWith(u"incluirenviMDFe\r\nidLote="_s + lote.number + u"\r\nversao=3.00\r\n"_s));
    // Each key of the send reply was consulted by the send path's fields.
    const QList<FakeDocumentManager::ManagerRequest> consultas = m_manager->requestsTo(u"mdfe/consulta"_s);
    // Consultations with another list of fields are left out. What remains must be each key once,
    // in the order of the selection.
    QStringList filtros;
    for (const auto& c : consultas)
        if (c.query.value(u"campos"_s) == kCamposEnvioMDFe)
            filtros.append(c.query.value(u"filtro"_s));
    EXPECT_EQ(filtros, (QStringList{u"chave="_s + test::chaveMDFe(1), u"chave="_s + test::chaveMDFe(2)}));
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(campoMDFe(n, u"situacao_mdfe"_s), u"A"_s);
        EXPECT_EQ(campoMDFe(n, u"numero_protocolo"_s), u"135260000000001"_s);
        EXPECT_EQ(campoMDFe(n, u"to_char(data_autorizacao, 'DD/MM/YYYY HH24:MI:SS')"_s), u"17/12/2026 10:05:00"_s);
        EXPECT_TRUE(campoMDFe(n, u"arquivo_mdfe"_s).contains(u"<chMDFe>"_s + test::chaveMDFe(n)));
        EXPECT_EQ(campoMDFe(n, u"forma_emissao"_s), u"1"_s);
        EXPECT_FALSE(campoMDFe(n, u"usuario_transmissao"_s).isEmpty());
    }
}

TEST_F(MDFeTransmissaoTest, AKeyOfAnotherNumberIsRefusedAndTheManifestWaitsForTheResolve)
{
    // The key belongs to number 9 while the row is number 1; this disagreement is all that sets
    // the manifest apart from one that would be authorised.
    mdfe(1, {{u"chave_acesso"_s, u"'"_s + test::chaveMDFe(9) + u"'"_s}});
    abreMDFe({9101}, [&](TF_eDoc& centro) {
        centro.btnEnvia->click();
        EXPECT_TRUE(temLinha(logCTe(centro), u"MDFe: 1 : Resultado:   Rejeição: Erro na Chave de Acesso"_s, kVermelho));
    });
    // A refusal on the send moves nothing: the resolve discards it.
    EXPECT_EQ(campoMDFe(1, u"situacao_mdfe"_s), u"P"_s);
}

// What the send refuses before anything reaches the manager.
TEST_F(MDFeTransmissaoTest, SendRefusals)
{
    // A refusing case fills either aviso or linha, according to where the refusal shows. A case
    // that is sent leaves both empty and sets envia.
    struct Caso {
        const char* nome;
        QMap<QString, QString> colunas;
        QString numeracao;
        QString aviso; // a warning box
        QString linha; // else a red line of the log
        // Runs with the window already open, just before the click, so it can change the combos or
        // add rows that the opening did not see.
        std::function<void(TF_eDoc&)> antes = {};
        bool envia = false;
    };
    const QString digitacao =
        u"Atenção! Somente é permitido enviar MDFe em Digitação!\rUtilize o botão resolver caso tenha MDFe em "
        "Processamento."_s;
    const QString pendente = u"Atenção! Não foi possível transmitir MDFe: Documento 1\rPossui nota(s) em que a "
                             "situação não está Autorizada, Cancelada ou Contingência."_s;
    // The note is in typing ('D') in both cases that use this, so the form of emission alone
    // decides: '1' blocks the send, '2' lets it pass. The lambda keeps only the pointer forma,
    // which stays valid because the callers pass string literals.
    const auto nota = [this](const char* forma) {
        return [this, forma](TF_eDoc&) {
            exec(u"INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao) "
                 "VALUES (9191, 3, 'D', %1)"_s.arg(QLatin1String(forma)));
            // The note is reached through the romaneio: the manifest names 9190, and this row ties
            // 9190 to note 9191.
            exec(u"INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_romaneio, "
                 "id_nota_fiscal) VALUES (9191, 3, 9190, 9191)"_s);
        };
    };
    const QList<Caso> casos = {
        {"processamento", {{u"situacao_mdfe"_s, u"'P'"_s}}, u"0"_s, digitacao, {}},
        {"numeração automática", {}, u"1"_s, {},
         u"Atenção! Operação não permitida!\r    O ducumento MDF-e está com numeração\r      automática ativa no "
         "ManagerEdoc."_s},
        {"contingência sem motivo", {}, u"0"_s, u"Atenção! Informe o motivo da Contingência para prosseguir! "_s, {},
         [](TF_eDoc& centro) {
             // Index 1 puts the window in contingency, and -1 leaves the reason combo with nothing
             // chosen.
             centro.comboModo->setCurrentIndex(1);
             centro.cbMotivoContingencia->setCurrentIndex(-1);
         }},
        {"nota do romaneio em digitação", {{u"sequencial_romaneio"_s, u"9190"_s}}, u"0"_s, pendente, {}, nota("1")},
        {"nota em contingência passa", {{u"sequencial_romaneio"_s, u"9190"_s}}, u"0"_s, {}, {}, nota("2"), true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // nota_saida refers to the note by id_nota_fiscal, so it is deleted before the note. Both
        // go in each round, or the note of one case would still be there for the next.
        exec(u"DELETE FROM korva_mat.nota_saida WHERE sequencial_nota_saida = 9191"_s);
        exec(u"DELETE FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 9191"_s);
        for (const char* t : {"korva_fis.mdfe_documento", "korva_fis.mdfe_local_carregamento", "korva_fis.mdfe_motorista",
                              "korva_fis.mdfe"})
            exec(u"DELETE FROM %1"_s.arg(QLatin1String(t)));
        mdfe(1, c.colunas);
        m_manager->setAutomaticNumbering(c.numeracao);
        // The manager's list of requests grows over the cases, so each case counts only what was
        // added after this point.
        const qsizetype antes = m_manager->requestsTo(u"mdfe/envia"_s).size();
        abreMDFe({9101}, [&](TF_eDoc& centro) {
            if (c.antes)
                c.antes(centro);
            if (!c.aviso.isEmpty())
                m_dialogos->expectMessage(c.aviso, ui::Ok, ui::MsgType::Warning);
            centro.btnEnvia->click();
            if (!c.linha.isEmpty()) {
                // Only the text before the first '\r' is looked for; in the numbering case that is
                // "Atenção! Operação não permitida!".
                EXPECT_TRUE(temLinha(logCTe(centro), c.linha.section(u'\r', 0, 0), kVermelho));
            }
        });
        EXPECT_EQ(m_manager->requestsTo(u"mdfe/envia"_s).size() - antes, c.envia ? 1 : 0);
        if (!c.envia) {
            // The column values are quoted SQL literals, and mid(1, 1) takes the letter out of the
            // quotes: 'P' gives P. A case that sets no state must still be in D.
            EXPECT_EQ(campoMDFe(1, u"situacao_mdfe"_s), c.colunas.value(u"situacao_mdfe"_s, u"'D'"_s).mid(1, 1));
        }
    }
}

// A manifest another workstation takes after the list opened is not posted.
TEST_F(MDFeTransmissaoTest, AManifestTakenByAnotherConnectionIsNotPostedTwice)
{
    mdfe(1);
    test::ConnPtr outra = database().connect();
    // The other connection acts while the manager answers a /modo request, when the list still
    // shows the row in typing. Without a BEGIN the update is committed at once, so the claim that
    // follows finds 'P'. A repeated request would only write the same state again.
    m_manager->setOnRequest([&](const FakeDocumentManager::ManagerRequest& r) {
        if (r.path.endsWith(u"/modo"_s) && r.query.contains(u"getconfig"_s))
            PQclear(PQexec(outra.get(), "UPDATE korva_fis.mdfe SET situacao_mdfe = 'P' WHERE id_mdfe = 9101"));
    });
    abreMDFe({9101}, [&](TF_eDoc& centro) {
        centro.btnEnvia->click();
        // The refusal is a log line naming the manifest here; a row already in 'P' when the list
        // is read gets the warning box instead, as in SendRefusals.
        EXPECT_TRUE(temLinha(logCTe(centro), u"MDFe 1: Atenção! Somente é permitido enviar MDFe em Digitação!"_s,
                             kVermelho));
    });
    EXPECT_TRUE(m_manager->requestsTo(u"mdfe/envia"_s).isEmpty());
}

// The resolve of a manifest left in processing, by what the manager says of it.
TEST_F(MDFeTransmissaoTest, ResolveByTheManagersAnswer)
{
    // postaResolve and descarta say whether one mdfe/resolve or one mdfe/descarta post is due; an
    // authorised document needs neither, as the consultation settles it.
    struct Caso {
        const char* nome;
        QMap<QString, QString> guardado; // what the consultation finds; empty: unknown to the manager
        QString situacao;
        bool postaResolve;
        bool descarta;
        QString linha;
        QColor cor;
    };
    const QString chave = test::chaveMDFe(1);
    const QMap<QString, QString> autorizada = {{u"chave"_s, chave},
                                               {u"situacao"_s, u"Autorizada"_s},
                                               {u"cstat"_s, u"100"_s},
                                               {u"motivo"_s, u"Autorizado o uso do MDF-e"_s},
                                               {u"nprotenvio"_s, u"958260000000005"_s},
                                               {u"dtautorizacao"_s, u"17/12/2026 11:00:00"_s},
                                               {u"nmdf"_s, u"1"_s}};
    // Unknown first: the later cases leave the key known to the manager.
    const QList<Caso> casos = {
        {"desconhecida", {}, u"D"_s, true, false, u"EspdManMDFeHandleNotFoundException"_s, kVermelho},
        {"autorizada", autorizada, u"A"_s, false, false, u"MDFe: 1 : Resultado: 100"_s, kVerde},
        {"registrada", {{u"chave"_s, chave}, {u"situacao"_s, u"Registrada"_s}, {u"nmdf"_s, u"1"_s}}, u"A"_s, true,
         false, u"MDFe: 1 : Resultado: 100"_s, kVerde},
        {"rejeitada",
         {{u"chave"_s, chave},
          {u"situacao"_s, u"Rejeitada"_s},
          {u"cstat"_s, u"611"_s},
          {u"motivo"_s, u"Rejeição: Existe MDF-e não encerrado"_s},
          {u"nmdf"_s, u"1"_s}},
         u"D"_s, false, true, u"MDFe: 1 : Resultado: 611"_s, kVermelho},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        for (const char* t : {"korva_fis.mdfe_documento", "korva_fis.mdfe_local_carregamento", "korva_fis.mdfe_motorista",
                              "korva_fis.mdfe"})
            exec(u"DELETE FROM %1"_s.arg(QLatin1String(t)));
        // The form of emission starts at '2' so that a return to typing can be seen to put it back
        // to '1'.
        mdfe(1, {{u"situacao_mdfe"_s, u"'P'"_s}, {u"forma_emissao"_s, u"2"_s}});
        if (!c.guardado.isEmpty())
            m_manager->storeDocument(chave, c.guardado);
        // What the authority answers once the resolve sends it again.
        if (c.postaResolve && !c.guardado.isEmpty()) {
            // Only the registered case gets here. The unknown one posts a resolve too, but the
            // manager holds no document for which an outcome could be scripted.
            FakeDocumentManager::Outcome autorizado;
            autorizado.motivo = u"Autorizado o uso do MDF-e"_s;
            m_manager->scriptOutcome(chave, autorizado);
        }
        const qsizetype resolves = m_manager->requestsTo(u"mdfe/resolve"_s).size();
        const qsizetype descartes = m_manager->requestsTo(u"mdfe/descarta"_s).size();
        abreMDFe({9101}, [&](TF_eDoc& centro) {
            centro.btnResolve->click();
            EXPECT_TRUE(temLinha(logCTe(centro), c.linha, c.cor));
        });
        EXPECT_EQ(m_manager->requestsTo(u"mdfe/resolve"_s).size() - resolves, c.postaResolve ? 1 : 0);
        EXPECT_EQ(m_manager->requestsTo(u"mdfe/descarta"_s).size() - descartes, c.descarta ? 1 : 0);
        EXPECT_EQ(campoMDFe(1, u"situacao_mdfe"_s), c.situacao);
        if (c.situacao == u"D"_s) {
            // Back in typing, the manifest must also have lost the '2' it was seeded with.
            EXPECT_EQ(campoMDFe(1, u"forma_emissao"_s), u"1"_s);
        }
    }
}

// A reply is rearranged by its list of field names into one fixed line of fourteen places, which
// the reader can then take by position.
TEST(LinhaMDFePorCampos, FieldsAreFoundByTheirNames)
{
    // The third place of the result stays empty, as the reply has no value for it, and the final
    // 33 has no place and is dropped.
    const QString ordemEnvio = u"PROT|CHAVE|motivo|Autorizada|S|a@b|dc|da|7|1|pc|de|pe|33"_s;
    const QString esperado = u"PROT|CHAVE||motivo|Autorizada|S|a@b|dc|da|7|1|pc|de|pe"_s;
    EXPECT_EQ(linhaMDFePorCampos(kCamposEnvioMDFe, ordemEnvio, u"|"_s), esperado);
    // The same fields in another order read the same.
    EXPECT_EQ(linhaMDFePorCampos(u"situacao,chave,nprotenvio,motivo,dtAutorizacao,nmdf,serie,envemail,email,"
                                 "dtCancelamento,nprotcanc,dtEncerramento,nprotenc"_s,
                                 u"Autorizada|CHAVE|PROT|motivo|da|7|1|S|a@b|dc|pc|de|pe"_s, u"|"_s),
              esperado);
    // Read by position, the send path's line would give "S" as the state.
    TRetornoManager r;
    // The reader takes the rearranged line by position: the word Autorizada comes out as the state
    // A, and the last two places give the closing's date and protocol.
    LeitorManagerEDoc leitor;
    leitor.delimitador = u"|"_s;
    leitor.tipo = TTipoDocumentoManager::MDFe;
    leitor.lerRetornoManager(linhaMDFePorCampos(kCamposEnvioMDFe, ordemEnvio, u"|"_s), r, 1);
    EXPECT_EQ(r.situacao, u"A"_s);
    EXPECT_EQ(r.numero_documento, u"7"_s);
    EXPECT_EQ(r.dataEncerramento, u"de"_s);
    EXPECT_EQ(r.protocoloEncerramento, u"pe"_s);
}

TEST(NotaTecnicaMDFe, InForceOnlyAfterTheFirstOf2021AndNotLaterThanToday)
{
    // Both ends of the range are tried: 01/01/2021 itself is too early, today itself is accepted
    // and tomorrow is not. A null date, which QDate() gives, is never in force.
    const QDate hoje(2026, 12, 17);
    EXPECT_TRUE(notaTecnicaMDFeVigente(QDate(2022, 6, 1), hoje));
    EXPECT_TRUE(notaTecnicaMDFeVigente(hoje, hoje));
    EXPECT_FALSE(notaTecnicaMDFeVigente(QDate(2021, 1, 1), hoje));
    EXPECT_FALSE(notaTecnicaMDFeVigente(hoje.addDays(1), hoje));
    EXPECT_FALSE(notaTecnicaMDFeVigente(QDate(), hoje));
}

// "Atualiza" on the MDF-e tab asks the MDF-e service, once its three minutes passed.
TEST_F(MDFeTransmissaoTest, TheStatusButtonAsksTheMDFeService)
{
    mdfe(1);
    abreMDFe({9101}, [&](TF_eDoc& centro) {
        // Calling the timer's handler directly stands for the wait, and the button is expected to
        // be enabled after it.
        centro.TimerAtualizaStatus->onTimer();
        // Counted after the opening, so whatever the window asked for by itself does not enter the
        // differences below.
        const qsizetype mdfe = m_manager->requestsTo(u"mdfe/status"_s).size();
        const qsizetype nfe = m_manager->requestsTo(u"nfe/status"_s).size();
        ASSERT_TRUE(centro.btnAtualizaStatus->isEnabled());
        centro.btnAtualizaStatus->click();
        EXPECT_EQ(m_manager->requestsTo(u"mdfe/status"_s).size() - mdfe, 1);
        EXPECT_EQ(m_manager->requestsTo(u"nfe/status"_s).size(), nfe);
        // The click disables the button again, so another query has to wait for the timer.
        EXPECT_FALSE(centro.btnAtualizaStatus->isEnabled());
    });
}

} // namespace mdfe_transmissao
} // namespace korva
