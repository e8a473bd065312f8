/*
 * Drives the CT-e list with scripted dialogs and a fake document manager to check cancelling, XML
 * export and the voiding of number ranges. A test queues the answers to the coming dialogs and
 * then clicks, since the click runs the whole flow before it returns. The outcome is read back
 * from the database, from the requests the manager received and, for cancelling and export, from
 * the coloured log on the screen. CTeCancelamentoTest also stands in for the insurer, while
 * CTeInutilizacaoTest fixes company, carriers and server date. The last test feeds the parser of
 * the voiding answer without a fixture.
 */
#include "CTe.h"

#include "edoc/actions/U_eDocCancelamento.h"
#include "edoc/cte/U_Inutilizacao_CTe.h"
#include "edoc/cte/U_eDoc_CTe_Averbacao.h"
#include "edoc/cte/U_eDoc_CTe_Retorno.h"
#include "support/UiDriver.h"
#include "ui/DBEdit.h"
#include "ui/Edit.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"

#include <QComboBox>
#include <QFile>
#include <QTemporaryDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QUrl>

#include <thread>
#include <unistd.h>

#include <libpq-fe.h>

using namespace Qt::StringLiterals;

namespace korva {
namespace cte_cancelamento {

using test::FakeDocumentManager;

const QColor kVermelho(Qt::red);
const QColor kVerde(Qt::darkGreen);
// "&" and "=" must stay in the justification, accents too.
const QString kJustificativa = u"Frete lançado em duplicidade & valor=errado"_s;
const QString kErroCTe = u"Ocorreu um erro durante o cancelamento da CTe.\rVerifique a mensagem destacada em vermelho "
                         "no campo \"Progresso\" !"_s;
const QString kSomenteAutorizada = u"Atenção! Somente é permitido cancelar uma CTe na situação \"Autorizada\"!"_s;

// Runs a statement on a connection of the caller's choosing, so a test can look at the data from
// outside the screen's session. A command without rows, such as BEGIN, and a failed one both give
// a null string.
QString valorEm(PGconn* c, const QString& sql)
{
    PGresult* r = PQexec(c, sql.toUtf8().constData());
    const QString v = PQntuples(r) > 0 ? QString::fromUtf8(PQgetvalue(r, 0, 0)) : QString();
    PQclear(r);
    return v;
}

// Company 3's authorised CT-e cancelled from the CT-e list through the fake
// manager, which checks the issuer, the reason and the time zone.
class CTeCancelamentoTest : public test::CTeFixture {
protected:
    // The base fixture goes first, as the statements below work on its database. Linked titles and
    // manifests are removed because either can block a cancellation and turn an unrelated test
    // into a refusal.
    void SetUp() override
    {
        CTeFixture::SetUp();
        exec(u"DELETE FROM korva_fis.cte_titulo_receber"_s);
        exec(u"DELETE FROM korva_fis.mdfe_documento WHERE id_cte IS NOT NULL"_s);
        exec(u"INSERT INTO korva_mat.estado (uf, nome, fuso_horario) VALUES ('SP', 'SAO PAULO', '-03:00') "
             "ON CONFLICT (uf) DO UPDATE SET fuso_horario = EXCLUDED.fuso_horario"_s);
        // The insurer accepts every endorsement and its cancellation.
        definirEnviarAverbacaoCTe([this](int operacao, TXMLAverbacao& r, double id) {
            // Id and operation are kept as one text, so the cancelled endorsement of CT-e 9001
            // reads 9001/1 and can be counted.
            m_averbacoes.append(QString::number(id) + QLatin1Char('/') + QString::number(operacao));
            r.tipoRetorno = TTipoRetorno::trAverbado;
            r.ProtocoloAverbacao = u"AV"_s + QString::number(id);
        });
    }
    void TearDown() override
    {
        // The hook captures this fixture, so it is cleared before the object goes away; a later
        // call would otherwise reach a dead test.
        definirEnviarAverbacaoCTe({});
        CTeFixture::TearDown();
    }
    QStringList m_averbacoes;

    // CT-e n authorised, known to the manager, with an endorsement.
    void autorizado(int n, const QMap<QString, QString>& extra = {})
    {
        // Values are SQL literals, hence the inner quotes below. The two fixed columns go in after
        // extra is copied and replace entries of the same name, so extra can't change the
        // authorised state.
        QMap<QString, QString> c = extra;
        c.insert(u"situacao"_s, u"'A'"_s);
        c.insert(u"numero_protocolo"_s, u"'135260000000001'"_s);
        cte(n, c);
        m_manager->storeDocument(test::chaveCTe(n), {{u"chave"_s, test::chaveCTe(n)},
                                                     {u"situacao"_s, u"Autorizada"_s},
                                                     {u"cstat"_s, u"100"_s},
                                                     {u"xmlcteautorizado"_s,
                                                      FakeDocumentManager::procXmlCTe(test::chaveCTe(n))}});
        exec(u"INSERT INTO korva_fis.cte_seguro (id_cte_seguro, id_cte, situacao_averbacao) VALUES (%1, %2, 'A')"_s
                 .arg(7000 + n)
                 .arg(9000 + n));
    }

    // "Cancela" on the ticked CT-e, answered Yes and confirmed with the
    // justification; antes scripts what comes after the dialog.
    void cancela(TF_eDoc& centro, const std::function<void()>& depois = {})
    {
        // Expectations are queued before the click because click() returns only when the dialogs
        // have been answered. Their order is that of the screen: the question first, then the
        // justification dialog.
        m_dialogos->expectMessage(u"Deseja realmente Cancelar esta(s) CTe(s)?"_s, ui::Yes);
        m_dialogos->expectModal([&](QWidget* w) {
            auto& d = *qobject_cast<TF_eDocCancelamento*>(w);
            d.MemoJustificativaCancelamento->setPlainText(kJustificativa);
            // Runs before OK is pressed, since whatever the cancellation shows next must already
            // have an answer waiting.
            if (depois)
                depois();
            d.B_OK->click();
            return 0;
        });
        marcaTodos(*centro.Q_Cte);
        ASSERT_TRUE(centro.btnCancela->isEnabled());
        centro.btnCancela->click();
    }
    // Ticks every row as clicks on their boxes do.
    static void marcaTodos(db::Query& q)
    {
        for (q.first(); !q.eof(); q.next()) {
            q.edit();
            q.fieldByName(u"SEL"_s).setAsInteger(1);
            q.post();
        }
    }

    QString campo(int n, const QString& coluna)
    {
        return scalar(u"SELECT %1 FROM korva_fis.cte WHERE id_cte = %2"_s.arg(coluna).arg(9000 + n));
    }
    QString averbacao(int n)
    {
        return scalar(u"SELECT situacao_averbacao FROM korva_fis.cte_seguro WHERE id_cte = %1"_s.arg(9000 + n));
    }
};

// An accepted answer ends in 'C' with protocol, date and justification stored and the endorsement
// cancelled. Code 999 leaves the CT-e at 'P', without protocol or date, and its endorsement
// untouched.
TEST_F(CTeCancelamentoTest, TheManagersCodeDecidesWhetherTheCancellationIsKept)
{
    struct Caso {
        const char* nome;
        QByteArray resposta; // empty: the fake manager's own answer
        QString situacao;
        QString protocolo;
        bool erro;
    };
    // Scripted answers read protocol|code|text: "p|135|ok" should store p as the protocol and log
    // ok in green, while "p|999|x" stores no protocol and logs x in red.
    const QList<Caso> casos = {
        {"the manager's own", {}, u"C"_s, u"135260000000777"_s, false},
        {"135", "p|135|ok", u"C"_s, u"p"_s, false},
        {"101", "p|101|ok", u"C"_s, u"p"_s, false},
        {"999", "p|999|x", u"P"_s, {}, true},
    };
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Runs from 1 to 4, so the cases use CT-e 9001 to 9004 and none meets what an earlier one
        // left in its row.
        ++n;
        autorizado(n);
        if (!c.resposta.isEmpty())
            m_manager->script(u"cte/cancela"_s, {200, c.resposta, 0});
        QString visto;
        // A separate session sees only committed data. Reading 'P' through it while the request is
        // being answered therefore proves that the claim was committed before the manager was
        // called, not merely written in the screen's own transaction.
        test::ConnPtr outra = database().connect();
        m_manager->setOnRequest([&](const FakeDocumentManager::ManagerRequest& r) {
            if (r.path == u"cte/cancela"_s)
                visto = valorEm(outra.get(), u"SELECT concat(situacao, '/', usuario_transmissao) FROM korva_fis.cte "
                                             "WHERE id_cte = %1"_s.arg(9000 + n));
        });
        QList<test::LinhaLogCTe> log;
        abreCTe({9000. + n}, [&](TF_eDoc& centro) {
            cancela(centro, [&] {
                if (c.erro)
                    m_dialogos->expectMessage(kErroCTe, ui::Ok, ui::MsgType::Error);
            });
            log = logCTe(centro);
            EXPECT_TRUE(centro.btnCancela->isEnabled());
        });
        // The callback refers to visto and outra, which end with this round of the loop.
        m_manager->setOnRequest({});
        EXPECT_TRUE(visto.startsWith(u"P/"_s)) << visto.toStdString();
        const auto pedidos = m_manager->requestsTo(u"cte/cancela"_s);
        ASSERT_FALSE(pedidos.isEmpty());
        // The whole form is compared, so an extra or missing field fails as well. The
        // justification has to arrive in one piece: an unescaped & or = would break it up.
        const QMap<QString, QString> esperado{{u"ChaveNota"_s, test::chaveCTe(n)},
                                              {u"Justificativa"_s, kJustificativa},
                                              {u"fuso"_s, u"-03:00"_s},
                                              {u"CNPJ"_s, u"33444555000181"_s},
                                              {u"Grupo"_s, u"grupo 3"_s}};
        EXPECT_EQ(pedidos.last().form, esperado);
        // Requests are counted by key rather than by list size, as the list can also hold those of
        // earlier cases.
        int destaChave = 0;
        for (const auto& r : pedidos)
            destaChave += r.form.value(u"ChaveNota"_s) == test::chaveCTe(n);
        EXPECT_EQ(destaChave, 1);
        EXPECT_EQ(situacaoCTe(n), c.situacao);
        EXPECT_EQ(campo(n, u"numero_protocolo_cancelamento"_s), c.protocolo);
        if (c.erro) {
            EXPECT_TRUE(temLinha(log, u"x"_s, kVermelho));
            EXPECT_EQ(averbacao(n), u"A"_s);
            EXPECT_TRUE(campo(n, u"data_cancelamento"_s).isEmpty());
        } else {
            EXPECT_TRUE(temLinha(log, u"ok"_s, kVerde) || temLinha(log, u"Evento registrado"_s, kVerde));
            EXPECT_EQ(campo(n, u"justificativa_cancelamento"_s), kJustificativa);
            EXPECT_FALSE(campo(n, u"data_cancelamento"_s).isEmpty());
            // The endorsement's cancellation followed, once.
            EXPECT_EQ(averbacao(n), u"C"_s);
            EXPECT_EQ(m_averbacoes.count(QString::number(9000 + n) + u"/1"_s), 1);
        }
    }
    // The manager's own answer came with its event XML.
    EXPECT_TRUE(campo(1, u"xml_cancelamento"_s).contains(u"<procEventoCTe>"_s));
}

// Two kinds of linked records block a cancellation. The warning is expected only after the
// justification has been filled in, and the CT-e must stay 'A' with no request sent.
TEST_F(CTeCancelamentoTest, SkippedCTeAreWarnedAndNeverReachTheManager)
{
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
        QString aviso;
    };
    const QList<Caso> casos = {
        {"a received title",
         [&] {
             exec(u"INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, valor) VALUES (93001, 1500) "
                  "ON CONFLICT DO NOTHING"_s);
             // A receipt of 200 on a title of 1500 is enough: part payment already blocks the
             // cancellation.
             exec(u"INSERT INTO korva_fin.recebimento_titulo (id_recebimento_titulo, sequencial_titulo_receber, "
                  "valor_liquido) VALUES (93001, 93001, 200) ON CONFLICT DO NOTHING"_s);
             exec(u"INSERT INTO korva_fis.cte_titulo_receber (id_cte, sequencial_titulo_receber) VALUES (9001, 93001)"_s);
         },
         u"Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por favor cancele a baixa do "
         "Titulo se quiser continuar o Cancelamento!"_s},
        {"an authorised manifest",
         [&] {
             exec(u"INSERT INTO korva_fis.mdfe (id_mdfe, situacao_mdfe) VALUES (93001, 'A') ON CONFLICT DO NOTHING"_s);
             exec(u"INSERT INTO korva_fis.mdfe_documento (id_mdfe_documento, id_mdfe, id_cte) VALUES (93001, 93001, "
                  "9001)"_s);
         },
         u"Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está com a situação \"Autorizado\"!"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Both cases use CT-e 9001. Without this cleaning the title of the first would still be
        // linked in the second and could bring up the wrong warning. Linked rows go before the
        // CT-e they point to.
        exec(u"DELETE FROM korva_fis.cte_titulo_receber"_s);
        exec(u"DELETE FROM korva_fis.mdfe_documento WHERE id_cte IS NOT NULL"_s);
        exec(u"DELETE FROM korva_fis.cte_seguro"_s);
        exec(u"DELETE FROM korva_fis.cte"_s);
        autorizado(1);
        c.prepara();
        abreCTe({9001}, [&](TF_eDoc& centro) {
            cancela(centro, [&] { m_dialogos->expectMessage(c.aviso, ui::Ok, ui::MsgType::Warning); });
        });
        EXPECT_EQ(situacaoCTe(1), u"A"_s);
        EXPECT_TRUE(m_manager->requestsTo(u"cte/cancela"_s).isEmpty());
    }
}

// Category 3 goes through the usual dialogs and ends at 'C' with no request to the manager. The
// endorsement is cancelled all the same, so that step doesn't depend on an answer from the
// manager.
TEST_F(CTeCancelamentoTest, ACTeIssuedOutsideTheSystemIsCancelledInTheDatabaseOnly)
{
    autorizado(1, {{u"id_categoria_cte"_s, u"3"_s}});
    abreCTe({9001}, [&](TF_eDoc& centro) { cancela(centro); });
    EXPECT_EQ(situacaoCTe(1), u"C"_s);
    EXPECT_EQ(averbacao(1), u"C"_s);
    EXPECT_TRUE(m_manager->requestsTo(u"cte/cancela"_s).isEmpty());
}

// The selection is judged as a whole: one CT-e that isn't authorised stops the run, and the
// authorised one beside it stays 'A'. The refusal comes straight after the click, before the
// question and the justification dialog.
TEST_F(CTeCancelamentoTest, TheSelectionCheckRefusesANonAuthorisedCTe)
{
    autorizado(1);
    cte(2);
    abreCTe({9001, 9002}, [&](TF_eDoc& centro) {
        marcaTodos(*centro.Q_Cte);
        m_dialogos->expectMessage(u"Não é permitido o cancelamento da(s) CTe(s) 2 pois somente é permitido o "
                                  "cancelamento de CTe Autorizadas! "_s,
                                  ui::Ok, ui::MsgType::Warning);
        centro.btnCancela->click();
    });
    EXPECT_EQ(situacaoCTe(1), u"A"_s);
    EXPECT_TRUE(m_manager->requestsTo(u"cte/cancela"_s).isEmpty());
}

// Reproduces a race on one row. The other session sets 9001 to 'P' without committing, so its row
// lock makes the screen's claim wait, and a thread commits once it sees that wait. The claim then
// finds the CT-e no longer at 'A', and the user gets a warning instead of a second request going
// out.
TEST_F(CTeCancelamentoTest, TwoUsersCancellingOneCTeMakeOneCall)
{
    autorizado(1);
    // The other user's run has taken the CT-e and not committed yet.
    test::ConnPtr outra = database().connect();
    test::ConnPtr observa = database().connect();
    valorEm(outra.get(), u"SET search_path = oracle, pg_catalog, public"_s);
    valorEm(outra.get(), u"BEGIN"_s);
    valorEm(outra.get(), u"UPDATE korva_fis.cte SET situacao = 'P', usuario_transmissao = 'OUTRO' "
                         "WHERE id_cte = 9001 AND situacao = 'A'"_s);
    // Written only by the thread; the test reads it after join(), which orders the two accesses.
    bool esperou = false;
    std::thread commit([&] {
        // 6000 rounds with pauses of 10 ms give about 60 seconds before giving up. The loop ends
        // sooner once a session of this database is seen waiting for a lock.
        for (int i = 0; i < 6000 && !esperou; ++i) {
            esperou = valorEm(observa.get(), u"SELECT count(*) FROM pg_stat_activity WHERE datname = "
                                             "current_database() AND wait_event_type = 'Lock'"_s)
                          .toInt() > 0;
            if (!esperou)
                usleep(10000);
        }
        // Commits even when no wait was seen, or the screen's claim could stay blocked and the
        // test would never end.
        valorEm(outra.get(), u"COMMIT"_s);
    });
    // Destroying a thread that is still joinable ends the program. The guard is declared after the
    // thread, so it runs first if the test is left early; after the normal join() it does nothing.
    const auto fim = qScopeGuard([&] {
        if (commit.joinable())
            commit.join();
    });
    abreCTe({9001}, [&](TF_eDoc& centro) {
        cancela(centro, [&] { m_dialogos->expectMessage(kSomenteAutorizada, ui::Ok, ui::MsgType::Warning); });
    });
    commit.join();
    EXPECT_TRUE(esperou) << "the claim waited for the other user's";
    EXPECT_TRUE(m_manager->requestsTo(u"cte/cancela"_s).isEmpty());
    EXPECT_EQ(campo(1, u"usuario_transmissao"_s), u"OUTRO"_s);
}

// A mixed selection is refused as a whole, naming CT-e 2. With that one unticked, the export asks
// for confirmation and then for a folder.
TEST_F(CTeCancelamentoTest, ExportXmlSavesEachAuthorisedCTeUnderItsKey)
{
    autorizado(1);
    cte(2);
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    abreCTe({9001, 9002}, [&](TF_eDoc& centro) {
        marcaTodos(*centro.Q_Cte);
        m_dialogos->expectMessage(u"A(s) CTe(s) 2 selecionada(s) não podem ser exportadas! Somente é permitido "
                                  "exportar XML de CTes Autorizadas ou Canceladas! "_s,
                                  ui::Ok, ui::MsgType::Warning);
        centro.btnExportaXML->click();
        db::Query& q = *centro.Q_Cte;
        ASSERT_TRUE(q.locate(u"ID_CTE"_s, 9002.));
        q.edit();
        q.fieldByName(u"SEL"_s).setAsInteger(0);
        q.post();
        m_dialogos->expectMessage(u"Deseja realmente Exportar o XML?"_s, ui::Yes);
        m_dialogos->expectDirectory(pasta.path());
        centro.btnExportaXML->click();
        EXPECT_TRUE(temLinha(logCTe(centro), u"Xml gerado com Sucesso no caminho: "_s + pasta.path(), kVerde));
    });
    QFile f(pasta.filePath(test::chaveCTe(1) + u".xml"_s));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains(u"<chCTe>"_s + test::chaveCTe(1)));
    const auto pedidos = m_manager->requestsTo(u"cte/xml"_s);
    // One request in total also shows that the refused first click fetched nothing.
    ASSERT_EQ(pedidos.size(), 1);
    EXPECT_EQ(pedidos.front().query.value(u"grupo"_s), u"grupo 3"_s);
}

// ---- Voiding of CT-e numbers ----

class CTeInutilizacaoTest : public test::CTeFixture {
protected:
    void SetUp() override
    {
        CTeFixture::SetUp();
        exec(u"DELETE FROM korva_fis.cte_inutilizacao"_s);
        exec(u"DELETE FROM korva_ven.transportadora WHERE sequencial_transportadora BETWEEN 3001 AND 3009"_s);
        // Gives the entities the codes typed and shown in the tests: 3001 - 3000 + 500 is 501, and
        // 3005 becomes 505.
        exec(u"UPDATE korva_ven.entidade SET codigo_entidade = id_entidade - 3000 + 500 "
             "WHERE id_entidade BETWEEN 3001 AND 3009"_s);
        exec(u"INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, id_entidade, "
             "gerar_conhecimento_transporte) VALUES (3001, 'TRES TRANSPORTES', 3001, 1), "
             "(3005, 'OUTRA TRANSPORTADORA', 3005, 1)"_s);
        exec(u"INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES (upper(session_user), 3) "
             "ON CONFLICT DO NOTHING"_s);
        // The false makes the setting last for the session instead of the current transaction. The
        // year 2005 is there for the case of a short year with a leading zero.
        exec(u"SELECT set_config('korva.data_servidor', '2005-03-01 10:00:00', false)"_s);
        exec(u"SELECT korva.pkg_korva__set_empresa(3)"_s);
    }

    // The field needs the focus to receive the keys, and selecting its content first makes the
    // text replace the old value instead of extending it.
    static void digita(QWidget* tela, ui::DBEdit* edit, const QString& texto)
    {
        ASSERT_TRUE(ui::setActiveControl(tela, edit));
        edit->selectAll();
        test::UiDriver::type(texto, edit);
    }

    // The screen from the centre's "Inutiliza" on the CT-e tab.
    void tela(const std::function<void(TF_Inutilizacao_CTe&)>& passos)
    {
        // Gives the list a row to open on. A test that calls tela again has to delete this CT-e
        // first, since the same id would be inserted twice.
        cte(1);
        abreCTe({9001}, [&](TF_eDoc& centro) {
            m_dialogos->expectModal([&](QWidget* w) {
                auto* t = qobject_cast<TF_Inutilizacao_CTe*>(w);
                // ASSERT_TRUE can't be used here, as it returns without a value and this handler
                // returns an int; hence the check followed by the if.
                EXPECT_TRUE(t);
                if (t)
                    passos(*t);
                return 0;
            });
            centro.btnInutiliza->click();
        });
    }
    void preenche(TF_Inutilizacao_CTe& t, const QString& inicial, const QString& final_, const QString& motivo)
    {
        digita(&t, t.edtSerie, u"1"_s);
        digita(&t, t.edtFaixaInicial, inicial);
        digita(&t, t.edtFaixaFinal, final_);
        digita(&t, t.edtMotivo, motivo);
    }
    // Joins the stored ranges into one text, such as 1:30-31/135260000000888/3001/3 for series,
    // numbers, protocol, emitter and company. Without rows string_agg yields NULL, so an empty
    // result means that no range was stored.
    QString faixas()
    {
        return scalar(u"SELECT string_agg(concat(serie, ':', numero_inicial, '-', numero_final, '/', numero_protocolo, "
                      "'/', id_entidade_emit, '/', codigo_empresa), ';' ORDER BY id_cte_inutilizacao) "
                      "FROM korva_fis.cte_inutilizacao"_s);
    }
};

TEST_F(CTeInutilizacaoTest, AnAcceptedRangeIsStoredWithItsProtocol)
{
    tela([&](TF_Inutilizacao_CTe& t) {
        // The company's own carrier is the default emitter, shown by its code.
        EXPECT_EQ(t.cmbEmpresa->currentText(), u"(03) TRES"_s);
        EXPECT_EQ(t.edtEmitente->text(), u"501"_s);
        EXPECT_EQ(t.lblNomeEmitente->text(), u"TRES TRANSPORTES"_s);
        preenche(t, u"30"_s, u"31"_s, u"Numeracao nao utilizada"_s);
        m_dialogos->expectMessage(u"Deseja realmente Inutilizar essa faixa de numeração?"_s, ui::Yes);
        m_dialogos->expectMessage(u"Inutilização de número homologado"_s, ui::Ok, ui::MsgType::Information);
        t.B_Grava->click();
        EXPECT_EQ(t.Q_Inutilizacoes->recordCount(), 1);
        EXPECT_TRUE(t.edtSerie->text().isEmpty());
    });
    EXPECT_EQ(faixas(), u"1:30-31/135260000000888/3001/3"_s);
    const auto pedidos = m_manager->requestsTo(u"cte/inutiliza"_s);
    ASSERT_EQ(pedidos.size(), 1);
    const auto& f = pedidos.front().form;
    // Year 2005 goes without its leading zero.
    EXPECT_EQ(f.value(u"Ano"_s), u"5"_s);
    EXPECT_EQ(f.value(u"cnpj"_s), u"33444555000181"_s);
    EXPECT_EQ(f.value(u"CTIni"_s), u"30"_s);
    EXPECT_EQ(f.value(u"CTFin"_s), u"31"_s);
    // "arquivo" decodes twice into the six lines.
    EXPECT_EQ(QUrl::fromPercentEncoding(f.value(u"arquivo"_s).toUtf8()).split(u"\r\n"_s),
              (QStringList{u"Ano=5"_s, u"cnpj=33444555000181"_s, u"Serie=1"_s, u"CTIni=30"_s, u"CTFin=31"_s,
                           u"Justificativa=Numeracao nao utilizada"_s}));
    EXPECT_TRUE(m_manager->problems().isEmpty()) << m_manager->problems().join(u'\n').toStdString();
}

// The question comes before the checks, so it is expected in the refused cases too. At the limits,
// 14 characters are refused and 15 pass; 7 to 6 is refused, while 5 to 5 is a range that reaches
// the manager. No case may leave a stored range.
TEST_F(CTeInutilizacaoTest, EntryChecksAndRefusals)
{
    struct Caso {
        const char* nome;
        QString inicial, final_, motivo;
        QString mensagem;
        ui::MsgType tipo;
        bool pedido;
    };
    const QString fraco = u"Problemas ao inutilizar faixa de numeração!\r\n"_s;
    const QList<Caso> casos = {
        {"14 characters", u"5"_s, u"6"_s, u"Numero perdido"_s,
         u"O Campo motivo deve ser preenchido e ter mais de 15 caracteres!"_s, ui::MsgType::Error, false},
        {"first above last", u"7"_s, u"6"_s, u"Numeracao nao utilizada"_s,
         u"O campo faixa inicial não pode ser maior que o campo faixa final!"_s, ui::MsgType::Warning, false},
        {"15 characters, refused", u"5"_s, u"5"_s, u"Numero perdido."_s, fraco + u"Rejeição: numeração já usada"_s,
         ui::MsgType::Error, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec(u"DELETE FROM korva_fis.cte"_s);
        // The user sees only the part after the second comma of this answer, placed behind the
        // fixed prefix.
        if (c.pedido)
            m_manager->script(u"cte/inutiliza"_s, {200, "Erro,EspdManCTeException,Rejeição: numeração já usada", 0});
        const int antes = int(m_manager->requestsTo(u"cte/inutiliza"_s).size());
        tela([&](TF_Inutilizacao_CTe& t) {
            preenche(t, c.inicial, c.final_, c.motivo);
            m_dialogos->expectMessage(u"Deseja realmente Inutilizar essa faixa de numeração?"_s, ui::Yes);
            m_dialogos->expectMessage(c.mensagem, ui::Ok, c.tipo);
            t.B_Grava->click();
        });
        EXPECT_EQ(int(m_manager->requestsTo(u"cte/inutiliza"_s).size()) - antes, c.pedido ? 1 : 0);
        EXPECT_TRUE(faixas().isEmpty());
    }
}

// Both refusals happen in one open screen, filled in once. The missing emitter is corrected in
// between, so that the second click gets as far as the parameters.
TEST_F(CTeInutilizacaoTest, WithoutParametersOrEmitterNothingIsSent)
{
    // No carrier of the company's own: the emitter stays empty.
    exec(u"DELETE FROM korva_ven.transportadora WHERE sequencial_transportadora = 3001"_s);
    tela([&](TF_Inutilizacao_CTe& t) {
        EXPECT_EQ(t.edtEmitente->text(), u"0"_s);
        preenche(t, u"5"_s, u"6"_s, u"Numeracao nao utilizada"_s);
        m_dialogos->expectMessage(u"Deseja realmente Inutilizar essa faixa de numeração?"_s, ui::Yes);
        m_dialogos->expectMessage(u"O Emitente deve ser preenchido!"_s, ui::Ok, ui::MsgType::Error);
        t.B_Grava->click();
        // Another carrier typed by its code.
        ASSERT_TRUE(ui::setActiveControl(&t, t.edtEmitente));
        t.edtEmitente->selectAll();
        test::UiDriver::type(u"505"_s, t.edtEmitente);
        ASSERT_TRUE(ui::setActiveControl(&t, t.edtSerie));
        EXPECT_EQ(t.lblNomeEmitente->text(), u"OUTRA TRANSPORTADORA"_s);
        // The parameters vanish while the screen is open and the click still notices it, so they
        // have to be looked up when saving, not kept from the opening.
        exec(u"DELETE FROM korva_nfe.parametros WHERE codigo_empresa = 3"_s);
        m_dialogos->expectMessage(u"Deseja realmente Inutilizar essa faixa de numeração?"_s, ui::Yes);
        m_dialogos->expectMessage(u"Parâmetros não cadastrados para empresa 3! Por Favor verifique!"_s, ui::Ok,
                                  ui::MsgType::Error);
        t.B_Grava->click();
    });
    EXPECT_TRUE(m_manager->requestsTo(u"cte/inutiliza"_s).isEmpty());
    EXPECT_TRUE(faixas().isEmpty());
}

// The parts are protocol|status|message. Blanks around the text and a closing semicolon are
// dropped, and "a;b" becomes "a b". Text without a separator leaves the protocol empty and becomes
// the message as a whole.
TEST(CTeRetornoInutilizacao, ProtocolStatusAndMessage)
{
    struct Caso {
        QString retorno, protocolo, mensagem;
    };
    const QList<Caso> casos = {
        {u"135260000000888|102|Inutilização de número homologado;"_s, u"135260000000888"_s,
         u"Inutilização de número homologado"_s},
        {u"  135|102|a;b  "_s, u"135"_s, u"a b"_s},
        {u"sem-separador"_s, {}, u"sem-separador"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.retorno.toStdString());
        const TRetornoInutilizacaoCTe r = LerRetornoInutilizacaoCTe(c.retorno);
        EXPECT_EQ(r.protocolo, c.protocolo);
        EXPECT_EQ(r.mensagem, c.mensagem);
    }
}

} // namespace cte_cancelamento
} // namespace korva
