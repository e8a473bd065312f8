/*
 * Cancels NF-e through the centre's own forms, with a fake document manager and scripted dialog
 * boxes, and reads the outcome from the database. The nota, pedido and recepcao helpers insert the
 * rows, abre shows the centre, and cancela or a script written in the test answers the question
 * and drives the cancellation dialog. Boxes are queued in the order they will appear, before the
 * click that raises them. The checks then compare the invoice's columns, the database's
 * cancellation runs and the requests the manager received. The last tests cover the demo load list
 * and the parsing of the manager's reply.
 */
#include "edoc/U_eDoc.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "edoc/U_eDoc_Etapas.h"
#include "edoc/actions/U_ExportacaoProdutosExpedidos.h"
#include "edoc/actions/U_eDocCancelamento.h"
#include "edoc/actions/U_eDoc_Cancelamento_Retorno.h"
#include "support/FakeDocumentManager.h"
#include "support/NFe.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "Centro.h"
#include "DemoEDoc.h"
#include "support/GerenciadorDemo.h"
#include "support/Golden.h"
#include "ui/Abort.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/SpeedButton.h"

#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTextEdit>

#include <functional>
#include <memory>
#include <thread>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace korva {
namespace i41a {
namespace {

using test::FakeDocumentManager;

// Group, user and password must equal those SetUp writes to korva_nfe.parametros: the fake is
// built with these, and the company's settings come from that row.
const FakeDocumentManager::Credentials kManagerCancelamento{u"grupo 3"_s, u"33.444.555/0001-81"_s, u"cancela"_s,
                                                            u"c4nc3l4"_s};
// Holds &, =, %, spaces and accented letters, which a form body has to escape. The request is
// compared after decoding, so an unescaped & would cut the value short and fail the test.
const QString kJustificativa = u"Cliente desistiu & pediu = 100% ação"_s;
const QString kSomenteAutorizada =
    u"Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Autorizada\"!"_s;

// The key depends on n alone, so the database row and the manager's record meet on it. n = 12
// gives number 12 and numeric code 10000012.
QString chaveCancelamento(int n)
{
    return test::chaveAcesso(35, QDate(2026, 12, 17), u"33444555000181"_s, 55, 1, n, 1, 10000000 + n);
}

// One value on a connection of the test's own; empty on failure.
QString valorEm(PGconn* c, const QString& sql)
{
    // A statement that returns no rows, such as BEGIN or DELETE, gives an empty text without a
    // failure, and so does a NULL, which PQgetvalue hands over as an empty string. A failed
    // statement is reported as a non-fatal failure, so the caller carries on.
    PGresult* r = PQexec(c, sql.toUtf8().constData());
    QString v;
    if (PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0)
        v = QString::fromUtf8(PQgetvalue(r, 0, 0));
    else if (PQresultStatus(r) != PGRES_TUPLES_OK && PQresultStatus(r) != PGRES_COMMAND_OK)
        ADD_FAILURE() << PQerrorMessage(c);
    // The result of PQexec belongs to the caller; v holds its own copy by now, so the result can
    // be freed.
    PQclear(r);
    return v;
}

// The shipping transfer as the tests script it: records each call.
struct Transferencias {
    // Pairs of origin and destination order, in the order of the calls.
    QList<QPair<double, double>> feitas;
    // An undo is recorded before its answer is given, so a failed one counts here too.
    QList<QPair<double, double>> desfeitas;
    // Whether a transfer reports itself finished; false plays the case of boxes left behind.
    bool finaliza = true;
    // What an undo returns; false makes it fail.
    bool desfazOk = true;
};

// The factory set in SetUp makes a new one of these for a transfer form, so the record is kept in
// the fixture and held here by reference. That also lets a test change the answers while a dialog
// is open.
class TransferenciaRoteirizada : public TF_ExportacaoProdutosExpedidos {
public:
    explicit TransferenciaRoteirizada(Transferencias& t) : m_t(t) {}
    void SetarPedidoOrigemDestino(double o, double d) override
    {
        m_t.feitas.append({o, d});
        // The method returns nothing: the outcome is told through this inherited flag.
        vFinalizadaTransferencia = m_t.finaliza;
    }
    bool DesfazerTransferenciaPedidoOrigemDestino(double o, double d) override
    {
        m_t.desfeitas.append({o, d});
        return m_t.desfazOk;
    }

private:
    Transferencias& m_t;
};

// Company 3 cancels through a fake manager. Invoice n is NF-e 12000 + n of
// order 12000 + n on the given load list; the database's cancellation
// records its runs in korva_nfe.nota_fiscal_cancelamento.
class CancelamentoTest : public test::DbTest {
protected:
    // The order counts: the manager has to be started before its port is written to
    // korva_nfe.parametros, and the old rows of company 3 must go before the new ones are inserted
    // under the same code.
    void SetUp() override
    {
        DbTest::SetUp();
        m_dialogos = std::make_unique<test::ScriptedDialogs>();
        m_manager = std::make_unique<FakeDocumentManager>(kManagerCancelamento);
        m_manager->start();
        m_manager->setCertificateExpiry(u"17/12/2027 10:00:00"_s);
        // The owner's connection, on which the cancellation's own table is emptied and read. Its
        // statements commit by themselves, apart from the session the forms use.
        m_dono = database().connectOwner();
        valorEm(m_dono.get(), u"DELETE FROM korva_nfe.nota_fiscal_cancelamento"_s);
        // Rows that point at others go before the rows they point at: manifest links before
        // manifests, lots and items before orders, orders before load lists, and the company last.
        for (const char* sql :
             {"DELETE FROM korva_fis.mdfe_documento WHERE id_nfe >= 12000",
              "DELETE FROM korva_fis.mdfe WHERE id_mdfe >= 12000",
              "DELETE FROM korva_ven.boletim_ocorrencia_dev_item WHERE id_boletim_ocorrencia_dev_item >= 12000",
              "DELETE FROM korva_ven.item_recepcao_produto WHERE id_item_recepcao_produto >= 12000",
              "DELETE FROM korva_ven.recepcao_produto WHERE id_recepcao_produto >= 12000",
              "DELETE FROM korva_ven.item_pedido_lote WHERE id_item_pedido_lote >= 12000",
              "DELETE FROM korva_ven.item_pedido WHERE sequencial_item_pedido >= 12000",
              "DELETE FROM korva_mat.nota_saida WHERE codigo_empresa = 3",
              "DELETE FROM korva_ven.pedido WHERE sequencial_pedido >= 12000",
              "DELETE FROM korva_ven.romaneio WHERE sequencial_romaneio >= 12000",
              "DELETE FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 3",
              "DELETE FROM korva_nfe.parametros WHERE codigo_empresa = 3",
              "DELETE FROM korva_ven.parametros WHERE codigo_empresa = 3",
              "DELETE FROM korva_fis.empresa WHERE codigo_empresa = 3"})
            exec(QString::fromLatin1(sql));
        exec(u"INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, uf) "
             "VALUES (3, 'TRES', '33.444.555/0001-81', 'SP')"_s);
        // Both flags are on by default here; the test of a company without NF-e turns utiliza_nfe
        // off again.
        exec(u"INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe, exige_recepcao_cancelamento) "
             "VALUES (3, 1, 1)"_s);
        exec(u"INSERT INTO korva_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, "
             "edoc_senha, edoc_delimitador) VALUES (3, 'http://127.0.0.1', %1, 'grupo 3', 'cancela', 'c4nc3l4', '|')"_s.arg(
                 m_manager->port()));
        // The false argument gives the setting session scope, so it outlives the transactions that
        // the cancellation ends.
        exec(u"SELECT set_config('korva.data_servidor', '2026-12-17 10:00:00', false)"_s);
        // The lambda captures this fixture, so TearDown has to put the usual factory back before
        // the fixture goes.
        fabricaExportacaoProdutosExpedidos() = [this](QWidget*) {
            return std::make_unique<TransferenciaRoteirizada>(m_transferencias);
        };
    }

    void TearDown() override
    {
        // Done first, because the replacement factory points at this fixture. The manager, the
        // dialogs and the owner's connection are then released before the base class tears down.
        fabricaExportacaoProdutosExpedidos() = ExportacaoProdutosExpedidosVersao;
        m_manager.reset();
        m_dialogos.reset();
        m_dono.reset();
        DbTest::TearDown();
    }

    // An order of the load list (approved unless told), with one item.
    void pedido(int seq, int romaneio, bool leitor, const QString& situacao = u"A"_s)
    {
        // Orders may share a load list: it is inserted with the first of them and reused by the
        // others, and stays unshipped until a test sets expedido.
        if (scalar(u"SELECT count(*) FROM korva_ven.romaneio WHERE sequencial_romaneio = %1"_s.arg(romaneio)) == u"0"_s)
            exec(u"INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, situacao, expedido) "
                 "VALUES (%1, 3, 'A', 0)"_s.arg(romaneio));
        exec(u"INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, situacao) "
             "VALUES (%1, 3, %2, '%3')"_s.arg(seq).arg(romaneio).arg(situacao));
        // The quotes are part of the argument, so an order shipped without the reader gets a real
        // NULL and not a text. The item takes the order's number.
        exec(u"INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, quantidade, modo_embarque) "
             "VALUES (%1, %1, 1, %2)"_s.arg(seq).arg(leitor ? u"'L'"_s : u"NULL"_s));
    }

    // Invoice n of the load list in the state; the manager knows it authorised.
    double nota(int n, int romaneio, const QString& situacao = u"A"_s, bool leitor = false, int forma = 1)
    {
        // One number serves the invoice, its order, the order's item and the outgoing note:
        // nota(71, ...) makes 12071 in all four tables.
        const int id = 12000 + n;
        pedido(id, romaneio, leitor);
        // The creation time is 08:00:00 plus n seconds, so invoice 33 is dated 08:00:33 and
        // invoice 34 one second later.
        exec(u"INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, "
             "tipo_documento, numero, serie, chave_acesso, origem, sequencial_nota, data_criacao) VALUES "
             "(%1, 3, '%2', %3, 'S', %4, '1', '%5', 'A', %1, TIMESTAMP '2026-12-17 08:00:00' + interval '%4 second')"_s
                 .arg(id)
                 .arg(situacao)
                 .arg(forma)
                 .arg(n)
                 .arg(chaveCancelamento(n)));
        exec(u"INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, "
             "sequencial_romaneio, sequencial_pedido, nota_saida, serie, data_saida, valor_total) VALUES (%1, %1, 3, "
             "%2, %1, %3, '1', TIMESTAMP '2026-12-17 08:00:00', 100)"_s.arg(id)
                 .arg(romaneio)
                 .arg(n));
        const QString k = chaveCancelamento(n);
        // The manager's record says Autorizada whatever state the database row was given. A test
        // that wants another answer stores the document again under the same key.
        m_manager->storeDocument(k, {{u"chave"_s, k}, {u"situacao"_s, u"Autorizada"_s}, {u"cstat"_s, u"100"_s},
                                     {u"motivo"_s, u"Autorizado o uso da NF-e"_s}, {u"numero"_s, QString::number(n)},
                                     {u"serie"_s, u"1"_s}, {u"nprotenvio"_s, u"135260000000001"_s}});
        return id;
    }

    // A closed (or open) normal reception of invoice n with one item.
    void recepcao(int id, int n, bool encerrada)
    {
        // A NULL data_encerramento is what makes a reception open. The link to the invoice is the
        // outgoing note 12000 + n, and one invoice may have several receptions.
        exec(u"INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao, "
             "data_recepcao, data_encerramento, sequencial_nota_saida) VALUES (%1, 3, 'N', "
             "TIMESTAMP '2026-12-17 09:00:00', %2, %3)"_s.arg(id)
                 .arg(encerrada ? u"TIMESTAMP '2026-12-17 09:30:00'"_s : u"NULL"_s)
                 .arg(12000 + n));
        exec(u"INSERT INTO korva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto) "
             "VALUES (%1, %1)"_s.arg(id));
    }

    QString situacao(int n)
    {
        return scalar(u"SELECT situacao FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = %1"_s.arg(12000 + n));
    }
    // c goes into the SQL as it stands, so an expression such as to_char(...) works as well as a
    // column name.
    QString coluna(int n, const QString& c)
    {
        return scalar(u"SELECT %1 FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = %2"_s.arg(c).arg(12000 + n));
    }
    // The database cancellation's runs of invoice n, as "motivo/recepcao/destino" each.
    QStringList execucoes(int n)
    {
        // concat skips NULLs, so absent parts leave just their slashes: "D/12072/" is motive D
        // with reception 12072 and no destination, and "D//" has neither.
        const QString v = valorEm(m_dono.get(), u"SELECT string_agg(concat(motivo_cancelamento, '/', id_recepcao_fisica, "
                                                "'/', sequencia_pedido_destino), ',' ORDER BY 1) FROM "
                                                "korva_nfe.nota_fiscal_cancelamento WHERE id_nota_fiscal = %1"_s.arg(
                                                    12000 + n));
        // Splitting an empty text would give a list of one empty string, so "no runs" is turned
        // into an empty list by hand.
        return v.isEmpty() ? QStringList() : v.split(u',');
    }
    int caminhos(const QString& caminho) const { return int(m_manager->requestsTo(caminho).size()); }

    // The centre on the load list; passos runs while it is shown.
    void abre(int romaneio, const std::function<void(TF_eDoc&)>& passos)
    {
        test::abreCentroNoRomaneio(*m_dialogos, romaneio, passos);
    }

    // A load list's authorised invoices are not ticked when it opens.
    static void marcaTodas(TF_eDoc& centro)
    {
        db::Query& q = *centro.Q_Romaneio;
        // Each tick is posted before next() leaves its row.
        for (q.first(); !q.eof(); q.next()) {
            q.edit();
            q.fieldByName(u"SEL"_s).setAsInteger(1);
            q.post();
        }
    }

    // "Cancela" answered Yes, the dialog driven by dialogo (which confirms or leaves it).
    void cancela(TF_eDoc& centro, const std::function<void(TF_eDocCancelamento&)>& dialogo)
    {
        // The answers are queued first, and the click then runs the whole cancellation before it
        // returns, which is also why the lambda may hold dialogo by reference. A test that expects
        // another box after the dialog writes these steps itself, since that box has to be queued
        // before the click made here.
        m_dialogos->expectMessage(u"Deseja realmente Cancelar esta(s) NFe(s)?"_s, ui::Yes);
        m_dialogos->expectModal([&](QWidget* w) {
            dialogo(*qobject_cast<TF_eDocCancelamento*>(w));
            return 0;
        });
        marcaTodas(centro);
        centro.btnCancela->click();
    }
    // The dialog may refuse the text and stay open, so tests look at isVisible() afterwards and
    // may call this again on the same dialog.
    static void confirma(TF_eDocCancelamento& d, const QString& justificativa = kJustificativa)
    {
        d.MemoJustificativaCancelamento->setPlainText(justificativa);
        d.B_OK->click();
    }

    std::unique_ptr<test::ScriptedDialogs> m_dialogos;
    std::unique_ptr<FakeDocumentManager> m_manager;
    test::ConnPtr m_dono;
    Transferencias m_transferencias;
};

// Each case has an invoice and a load list of its own. The invoice first goes to 'P' in a
// committed step; the database's cancellation is kept when the manager's record ends up cancelled,
// and otherwise the invoice stays in 'P'.
TEST_F(CancelamentoTest, TheManagersAnswerDecidesWhetherTheDatabasesCancellationIsKept)
{
    struct Caso {
        const char* nome;
        int n;
        std::optional<FakeDocumentManager::CancelOutcome> manager; // none: it cancels
        QString situacao;
        QStringList execucoes;
        QString erro; // the error box, when one shows
    };
    // The manager answers, but its record stays authorised, so the cancellation must not be
    // stored.
    FakeDocumentManager::CancelOutcome mantida;
    mantida.situacao = u"Autorizada"_s;
    // The manager raises an error instead of answering; its text has to reach the progress log.
    FakeDocumentManager::CancelOutcome excecao;
    excecao.exception = u"EspdManNFeException"_s;
    excecao.message = u"Rejeição: Prazo de cancelamento superior ao previsto"_s;
    const QString erroNFe = u"Ocorreu um erro durante o cancelamento da NFe.\rVerifique a mensagem destacada em "
                            "vermelho no campo \"Progresso\" !"_s;
    // The closing tags are absent. The cancellation still counts, and just xml_cancelamento stays
    // empty.
    FakeDocumentManager::CancelOutcome semFecho;
    semFecho.xml = u"<procCancNFe><cancNFe>"_s;
    // 'P' with an empty list of runs means that the claim on the invoice stayed while the
    // database's cancellation did not.
    const QList<Caso> casos = {
        {"cancelled", 1, std::nullopt, u"C"_s, {u"D//"_s}, {}},
        {"cancelled, its XML cut short", 4, semFecho, u"C"_s, {u"D//"_s}, {}},
        {"kept authorised", 2, mantida, u"P"_s, {}, {}},
        {"an exception", 3, excecao, u"P"_s, {}, erroNFe},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const int romaneio = 12100 + c.n;
        nota(c.n, romaneio);
        if (c.manager)
            m_manager->scriptCancellation(chaveCancelamento(c.n), *c.manager);
        // What another connection sees while the manager is asked.
        QString vistoNoPedido;
        test::ConnPtr outra = database().connect();
        // Runs as the manager receives a request. Other paths are passed over, so the text caught
        // is the state at the moment of the cancellation.
        m_manager->setOnRequest([&](const FakeDocumentManager::ManagerRequest& r) {
            if (r.path != u"nfe/cancela"_s)
                return;
            // Read on a separate connection, which sees committed data alone.
            vistoNoPedido = valorEm(outra.get(), u"SELECT concat(situacao, '/', justificativa_cancelamento, '/', "
                                                 "usuario_cancelamento) FROM korva_nfe.nota_fiscal WHERE "
                                                 "id_nota_fiscal = %1"_s.arg(12000 + c.n));
            vistoNoPedido += u'/' + valorEm(m_dono.get(), u"SELECT count(*) FROM korva_nfe.nota_fiscal_cancelamento "
                                                          "WHERE id_nota_fiscal = %1"_s.arg(12000 + c.n));
        });
        QString log;
        abre(romaneio, [&](TF_eDoc& centro) {
            // The error box follows the dialog and must be queued before the click. cancela makes
            // that click itself, so this case is scripted step by step.
            if (!c.erro.isEmpty()) {
                m_dialogos->expectMessage(u"Deseja realmente Cancelar esta(s) NFe(s)?"_s, ui::Yes);
                m_dialogos->expectModal([&](QWidget* w) {
                    confirma(*qobject_cast<TF_eDocCancelamento*>(w));
                    return 0;
                });
                m_dialogos->expectMessage(c.erro, ui::Ok, ui::MsgType::Error);
                marcaTodas(centro);
                centro.btnCancela->click();
            } else {
                cancela(centro, [](TF_eDocCancelamento& d) { confirma(d); });
            }
            log = centro.RichProgresso->toPlainText();
            EXPECT_TRUE(centro.btnCancela->isEnabled());
        });
        // The callback holds references to locals of this iteration, so it is taken off before
        // they go out of scope.
        m_manager->setOnRequest({});
        // 'P' is already committed when the manager is asked, while the justification, the user
        // and the run can't be seen yet: concat gives "P//", and the count adds "/0".
        EXPECT_EQ(vistoNoPedido, u"P///0"_s);

        QList<FakeDocumentManager::ManagerRequest> pedidos;
        for (const auto& r : m_manager->managerRequests())
            if (r.path == u"nfe/cancela"_s && r.form.value(u"ChaveNota"_s) == chaveCancelamento(c.n))
                pedidos.append(r);
        // One request for this key, no more: the call is not repeated, not even after an
        // exception.
        ASSERT_EQ(pedidos.size(), 1);
        // The CNPJ goes out as bare digits although the company row stores it with punctuation.
        const QMap<QString, QString> esperado{{u"ChaveNota"_s, chaveCancelamento(c.n)},
                                              {u"Justificativa"_s, kJustificativa},
                                              {u"CNPJ"_s, u"33444555000181"_s},
                                              {u"Grupo"_s, u"grupo 3"_s}};
        EXPECT_EQ(pedidos[0].form, esperado);

        EXPECT_EQ(situacao(c.n), c.situacao);
        EXPECT_EQ(execucoes(c.n), c.execucoes);
        // With true as second argument current_setting gives NULL for a setting that was never
        // made, so that passes too; a value left at 1 fails.
        EXPECT_EQ(scalar(u"SELECT current_setting('korva.replicacao', true)"_s) == u"1"_s, false);
        EXPECT_FALSE(session().inTransaction());
        if (c.situacao == u"C"_s) {
            // Protocol and date are the manager's: 11:30:00, where SetUp put the server's clock at
            // 10:00:00.
            EXPECT_EQ(coluna(c.n, u"protocolo_cancelamento"_s), u"135260000000099"_s);
            EXPECT_EQ(coluna(c.n, u"to_char(data_cancelamento, 'DD/MM/YYYY HH24:MI:SS')"_s), u"17/12/2026 11:30:00"_s);
            // The one scripted case that reaches 'C' is the XML cut short, for which this column
            // must stay empty.
            EXPECT_EQ(coluna(c.n, u"xml_cancelamento"_s),
                      c.manager ? QString() : FakeDocumentManager::procCancXml(chaveCancelamento(c.n)));
            EXPECT_EQ(coluna(c.n, u"justificativa_cancelamento"_s), kJustificativa);
            EXPECT_EQ(coluna(c.n, u"usuario_cancelamento"_s), test::testUser().toUpper());
            EXPECT_TRUE(log.contains(u"Cancelamento de NF-e homologado"_s));
        } else {
            // No half of the cancellation may remain beside the 'P'.
            EXPECT_EQ(coluna(c.n, u"justificativa_cancelamento"_s), QString());
            EXPECT_EQ(coluna(c.n, u"xml_cancelamento"_s), QString());
        }
        if (!c.erro.isEmpty()) {
            EXPECT_TRUE(log.contains(excecao.message)) << log.toStdString();
        }
        // A reply that says "homologado" over a record still authorised: the
        // log says it was not stored, and why.
        EXPECT_EQ(log.contains(u"o cancelamento não foi gravado"_s), c.situacao == u"P"_s && c.erro.isEmpty())
            << log.toStdString();
        if (c.manager && c.manager->situacao == u"Autorizada"_s) {
            EXPECT_TRUE(log.contains(u"NF-e %1: a consulta ao gerenciador após o cancelamento mostra a situação "
                                     "\"Autorizada\""_s.arg(coluna(c.n, u"numero"_s))))
                << log.toStdString();
        }
    }
    EXPECT_TRUE(m_manager->problems().isEmpty()) << m_manager->problems().join(u"; "_s).toStdString();
}

// The other connection keeps invoice 12011 locked until the helper thread sees a session waiting,
// and then commits. The cancellation has to wait, find the invoice taken and refuse, without
// asking the manager.
TEST_F(CancelamentoTest, TwoUsersCancellingOneNFeMakeOneCancellation)
{
    nota(11, 12111);
    // The other user's run has taken the document and not committed yet.
    test::ConnPtr outra = database().connect();
    // outra is in the middle of its transaction, so the watching is done on a third connection.
    test::ConnPtr observa = database().connect();
    valorEm(outra.get(), u"SET search_path = oracle, pg_catalog, public"_s);
    valorEm(outra.get(), u"BEGIN"_s);
    // The update is not committed yet, so its row lock makes another update of this invoice wait.
    valorEm(outra.get(), u"UPDATE korva_nfe.nota_fiscal SET situacao = 'P', usuario_transmissao = 'OUTRO' "
                         "WHERE id_nota_fiscal = 12011 AND situacao = 'A'"_s);
    // Written by the helper thread and read by the test after the join, so it needs no lock.
    bool esperou = false;
    std::thread commit([&] {
        // Polls every 10 ms for at most 6000 rounds, about a minute plus the time of the queries.
        // The commit follows even if no wait was seen, so the click below is not left hanging on
        // the lock.
        for (int i = 0; i < 6000 && !esperou; ++i) {
            // 'Lock' is the wait type of a backend held up by another transaction's lock; the
            // count covers the whole test database.
            esperou = valorEm(observa.get(), u"SELECT count(*) FROM pg_stat_activity WHERE datname = "
                                             "current_database() AND wait_event_type = 'Lock'"_s)
                          .toInt() > 0;
            if (!esperou)
                usleep(10000);
        }
        valorEm(outra.get(), u"COMMIT"_s);
    });
    // Destroying a thread that is still joinable ends the program, so an early exit from the test
    // has to join it as well. The guard is declared after the thread and therefore runs before the
    // thread's destructor.
    const auto fim = qScopeGuard([&] {
        if (commit.joinable())
            commit.join();
    });
    abre(12111, [&](TF_eDoc& centro) {
        m_dialogos->expectMessage(u"Deseja realmente Cancelar esta(s) NFe(s)?"_s, ui::Yes);
        m_dialogos->expectModal([&](QWidget* w) {
            confirma(*qobject_cast<TF_eDocCancelamento*>(w));
            return 0;
        });
        // The invoice was authorised when the centre listed it, so this refusal comes from the
        // state found after the wait.
        m_dialogos->expectMessage(kSomenteAutorizada, ui::Ok, ui::MsgType::Warning);
        marcaTodas(centro);
        centro.btnCancela->click();
    });
    commit.join();
    EXPECT_TRUE(esperou) << "the claim waited for the other user's";
    EXPECT_EQ(caminhos(u"nfe/cancela"_s), 0);
    // The other user's claim must not be overwritten.
    EXPECT_EQ(coluna(11, u"usuario_transmissao"_s), u"OUTRO"_s);
    EXPECT_EQ(execucoes(11), QStringList());
}

// The invoice is stuck in 'P' while the manager already has it cancelled; resolving it has to
// finish the cancellation in the database.
TEST_F(CancelamentoTest, AConsultationThatFindsItCancelledRunsTheDatabasesCancellationOnce)
{
    nota(21, 12121, u"P"_s);
    const QString k = chaveCancelamento(21);
    // Takes the place of the authorised record that nota stored under the same key.
    m_manager->storeDocument(k, {{u"chave"_s, k}, {u"situacao"_s, u"Cancelada"_s}, {u"cstat"_s, u"135"_s},
                                 {u"motivo"_s, u"Cancelamento de NF-e homologado"_s}, {u"numero"_s, u"21"_s},
                                 {u"dtcancelamento"_s, u"17/12/2026 12:00:00"_s}, {u"nprotcanc"_s, u"135269"_s},
                                 {u"xmlcancdestinatario"_s, u"<![CDATA["_s + FakeDocumentManager::procCancXml(k) + u"]]>"_s}});
    abre(12121, [&](TF_eDoc& centro) { centro.btnResolve->click(); });
    EXPECT_EQ(situacao(21), u"C"_s);
    // No dialog was shown, so the single run carries neither motive, reception nor destination,
    // unlike the "D//" of a cancellation made by hand.
    EXPECT_EQ(execucoes(21), QStringList{u"//"_s});
    // Nobody typed a justification on this path, so a fixed text is stored.
    EXPECT_EQ(coluna(21, u"justificativa_cancelamento"_s), u"Erro na Digitação da Nota Fiscal"_s);
    EXPECT_EQ(coluna(21, u"protocolo_cancelamento"_s), u"135269"_s);
    // The stored XML is the document without its CDATA wrapper.
    EXPECT_EQ(coluna(21, u"xml_cancelamento"_s), FakeDocumentManager::procCancXml(k));
    // Must read 0 after the run; here an unset value would fail too.
    EXPECT_EQ(scalar(u"SELECT current_setting('korva.replicacao', true)"_s), u"0"_s);
}

// The cases share one way of being refused: the boxes listed appear at the click, the confirmation
// question is never scripted, and the invoices keep their states.
TEST_F(CancelamentoTest, TheSelectionChecksRefuseBeforeAnythingIsAsked)
{
    struct Caso {
        const char* nome;
        int romaneio;
        // Inserts the rows, before the centre opens.
        std::function<void()> dados;
        // Sets flags on the open form once the rows are ticked; null where the rows alone decide.
        std::function<void(TF_eDoc&)> tela;
        QStringList mensagens; // in order: information boxes, then the warning
    };
    // In the first case each invoice gets its own box and none is left selected, which brings the
    // warning. In the second, invoice 33 is authorised but is held back along with 34, the one
    // named. The third turns on forma_emissao 3, and the last two on flags of the form.
    const QList<Caso> casos = {
        {"only return occurrences", 12131,
         [&] {
             for (int n : {31, 32}) {
                 nota(n, 12131);
                 exec(u"INSERT INTO korva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, "
                      "sequencial_pedido) VALUES (%1, %1)"_s.arg(12000 + n));
             }
         },
         nullptr,
         {u"Nota fiscal [00000031] \rcontem Ocorrencia de Devolução não podendo ser cancelada!"_s,
          u"Nota fiscal [00000032] \rcontem Ocorrencia de Devolução não podendo ser cancelada!"_s,
          u"Atenção! Selecione uma nota para prosseguir! "_s}},
        {"one not authorised", 12133,
         [&] {
             nota(33, 12133);
             nota(34, 12133, u"D"_s);
         },
         nullptr,
         {u"Não é permitido o cancelamento da(s) nota(s) 34 pois somente é permitido o cancelamento de notas "
          "fiscais Autorizadas! "_s}},
        {"sent in SCAN", 12135, [&] { nota(35, 12135, u"A"_s, false, 3); }, nullptr,
         {u"Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe NFe selecionada transmitida em "
          "Contigência SCAN "_s}},
        {"slaughter date closed", 12136, [&] { nota(36, 12136); },
         [](TF_eDoc& c) { c.V_ValidaSigSifApuracaoFechamentoAbate = true; },
         {u"Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de Abate SIGSIF. Caso seja "
          "necessário reabra a apuração.!"_s}},
        {"ICMS guides", 12137, [&] { nota(37, 12137); }, [](TF_eDoc& c) { c.V_ExistGuiaRecolhimento = true; },
         {u"Atenção! Operação não permitida, Nota(s) de Entrada de Acerto selecionada(s) possui(em) Guia(s) de "
          "Recolhimento de ICMS vinculada(s). Deverá excluir todas as Guia Recolhimento ICMS Antes de prosseguir com o "
          "cancelamento."_s}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        c.dados();
        // Taken after dados has run, so the new invoices are part of the comparison.
        const QString antes = scalar(u"SELECT string_agg(concat(id_nota_fiscal, situacao), ',' ORDER BY 1) "
                                     "FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 3"_s);
        abre(c.romaneio, [&](TF_eDoc& centro) {
            marcaTodas(centro);
            if (c.tela)
                c.tela(centro);
            // The last box is the warning and those before it are information. With three texts, i
            // = 0 and 1 are information and i = 2 is the warning; a single text is the warning.
            for (int i = 0; i < c.mensagens.size(); ++i)
                m_dialogos->expectMessage(c.mensagens[i], ui::Ok,
                                          i + 1 < c.mensagens.size() ? ui::MsgType::Information : ui::MsgType::Warning);
            centro.btnCancela->click();
        });
        EXPECT_EQ(scalar(u"SELECT string_agg(concat(id_nota_fiscal, situacao), ',' ORDER BY 1) "
                         "FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 3"_s),
                  antes);
        EXPECT_EQ(caminhos(u"nfe/cancela"_s), 0);
    }
}

TEST_F(CancelamentoTest, AManifestHoldsTheInvoiceUnlessInTypingOrCancelled)
{
    // State of the manifest, and whether its invoice may still be cancelled.
    const QList<std::pair<QString, bool>> casos{{u"D"_s, true}, {u"C"_s, true}, {u"A"_s, false}};
    int n = 40;
    for (const auto& caso : casos) {
        const QString mdfe = caso.first;
        const bool cancela_ = caso.second;
        SCOPED_TRACE(mdfe.toStdString());
        // Raised before use, so the cases take invoices 41, 42 and 43 on load lists 12141 to
        // 12143.
        ++n;
        nota(n, 12100 + n);
        exec(u"INSERT INTO korva_fis.mdfe (id_mdfe, codigo_empresa, situacao_mdfe) VALUES (%1, 3, '%2')"_s.arg(12000 + n)
                 .arg(mdfe));
        // Link, manifest and invoice share one number, so %1 fills all three columns.
        exec(u"INSERT INTO korva_fis.mdfe_documento (id_mdfe_documento, id_mdfe, id_nfe) VALUES (%1, %1, %1)"_s.arg(
            12000 + n));
        abre(12100 + n, [&](TF_eDoc& centro) {
            m_dialogos->expectMessage(u"Deseja realmente Cancelar esta(s) NFe(s)?"_s, ui::Yes);
            m_dialogos->expectModal([&](QWidget* w) {
                confirma(*qobject_cast<TF_eDocCancelamento*>(w));
                return 0;
            });
            // The manifest is checked after the dialog is confirmed, so this box stands third in
            // the queue, behind the question and the dialog.
            if (!cancela_)
                m_dialogos->expectMessage(u"Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe "
                                          "que está com a situação \"Autorizado\"!"_s,
                                          ui::Ok, ui::MsgType::Warning);
            marcaTodas(centro);
            centro.btnCancela->click();
        });
        EXPECT_EQ(situacao(n), cancela_ ? u"C"_s : u"A"_s);
    }
}

TEST_F(CancelamentoTest, ACompanyWithoutNFeCancelsItsPrintedInvoiceInTheDatabaseOnly)
{
    exec(u"UPDATE korva_ven.parametros SET utiliza_nfe = 0 WHERE codigo_empresa = 3"_s);
    nota(51, 12151);
    abre(12151, [&](TF_eDoc& centro) {
        // The company has no manager: the centre runs without its control.
        marcaTodas(centro);
        m_dialogos->expectMessage(u"Deseja realmente Cancelar esta(s) NFe(s)?"_s, ui::Yes);
        m_dialogos->expectModal([&](QWidget* w) {
            confirma(*qobject_cast<TF_eDocCancelamento*>(w));
            return 0;
        });
        centro.cancelarFacade();
    });
    // The database's cancellation runs once with the dialog's motive, just as with a manager, but
    // no request goes out.
    EXPECT_EQ(situacao(51), u"C"_s);
    EXPECT_EQ(execucoes(51), QStringList{u"D//"_s});
    EXPECT_EQ(caminhos(u"nfe/cancela"_s), 0);
}

TEST_F(CancelamentoTest, TheJustificationNeedsFifteenCharacters)
{
    nota(61, 12161);
    abre(12161, [&](TF_eDoc& centro) {
        cancela(centro, [&](TF_eDocCancelamento& d) {
            // Queued from inside the dialog, since it is the first OK there that raises it.
            m_dialogos->expectMessage(u"A justificativa deve conter mais de 15 caracteres!"_s, ui::Ok,
                                      ui::MsgType::Error);
            // 14 characters are refused and leave the dialog up for a second try; 15 are enough.
            confirma(d, QString(14, u'a'));
            EXPECT_TRUE(d.isVisible());
            confirma(d, QString(15, u'a'));
            EXPECT_FALSE(d.isVisible());
        });
    });
    EXPECT_EQ(situacao(61), u"C"_s);
    EXPECT_EQ(coluna(61, u"justificativa_cancelamento"_s), QString(15, u'a'));
}

// At most what the column and the authority take: 256 characters are refused
// in the dialog, 255 go to the manager and are stored whole.
TEST_F(CancelamentoTest, TheJustificationTakesAtMost255Characters)
{
    nota(62, 12162);
    abre(12162, [&](TF_eDoc& centro) {
        cancela(centro, [&](TF_eDocCancelamento& d) {
            // The box counts what was typed, 256 here; the same dialog then takes 255.
            m_dialogos->expectMessage(u"A justificativa deve conter no máximo 255 caracteres (tem 256)!"_s, ui::Ok,
                                      ui::MsgType::Error);
            confirma(d, QString(256, u'b'));
            EXPECT_TRUE(d.isVisible());
            confirma(d, QString(255, u'b'));
            EXPECT_FALSE(d.isVisible());
        });
    });
    EXPECT_EQ(situacao(62), u"C"_s);
    EXPECT_EQ(coluna(62, u"justificativa_cancelamento"_s), QString(255, u'b'));
}

// A cancellation that fails before the manager is asked (here the database
// refuses what the cancellation writes) leaves the NF-e authorised, not in
// processing, and nothing goes to the manager.
TEST_F(CancelamentoTest, AFailureBeforeTheManagerIsAskedLeavesTheNFeAuthorised)
{
    nota(63, 12163);
    // 32 characters long, so the dialog lets it through and the refusal comes from the table's
    // constraint.
    const QString recusada = u"Justificativa que o banco recusa"_s;
    // The schema's owner adds the refusal.
    PGresult* r = PQexec(m_dono.get(), u"ALTER TABLE korva_nfe.nota_fiscal ADD CONSTRAINT teste_recusa_justificativa"
                                       " CHECK (justificativa_cancelamento IS DISTINCT FROM '%1')"_s.arg(recusada)
                                           .toUtf8()
                                           .constData());
    ASSERT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
    PQclear(r);
    abre(12163, [&](TF_eDoc& centro) {
        m_dialogos->expectMessage(u"Deseja realmente Cancelar esta(s) NFe(s)?"_s, ui::Yes);
        m_dialogos->expectModal([&](QWidget* w) {
            confirma(*qobject_cast<TF_eDocCancelamento*>(w), recusada);
            return 0;
        });
        // The same box as for an exception raised by the manager, so the state and the requests
        // below are what tell the two failures apart.
        m_dialogos->expectMessage(u"Ocorreu um erro durante o cancelamento da NFe.\rVerifique a mensagem destacada em "
                                  "vermelho no campo \"Progresso\" !"_s,
                                  ui::Ok, ui::MsgType::Error);
        marcaTodas(centro);
        centro.btnCancela->click();
    });
    // Back to 'A', where an exception from the manager leaves 'P': here the manager was never
    // asked, so its record can't have changed.
    EXPECT_EQ(situacao(63), u"A"_s);
    EXPECT_EQ(caminhos(u"nfe/cancela"_s), 0);
}

TEST_F(CancelamentoTest, UnderSaleGivenUpOnlyAClosedReceptionOfTheInvoicePasses)
{
    nota(71, 12171, u"A"_s, true);
    // Two receptions of the same invoice, the first still open and the second closed.
    recepcao(12071, 71, false);
    recepcao(12072, 71, true);
    abre(12171, [&](TF_eDoc& centro) {
        cancela(centro, [&](TF_eDocCancelamento& d) {
            // A single invoice shipped by reader uses the one reception field; the grid stays
            // hidden.
            EXPECT_FALSE(d.pnlMotivoCancelamento->isHidden());
            EXPECT_FALSE(d.pnlRecepcaoFisica->isHidden());
            EXPECT_TRUE(d.pnlDocumentosItensLeitor->isHidden());
            d.edtRecepcaoFisica->setText(u"12071"_s);
            m_dialogos->expectMessage(u"Não é possível cancelar a Nota porque a Recepção Física informada não foi "
                                      "Encerrado! Por favor, verifique!"_s,
                                      ui::Ok, ui::MsgType::Warning);
            // setText does not move the focus, so the field's exit handler is called by hand.
            ui::guard([&] { d.edtRecepcaoFisicaExit(d.edtRecepcaoFisica); });
            // Placed here so that the warning is tied to the open reception, before the closed one
            // is tried.
            m_dialogos->verify();
            d.edtRecepcaoFisica->setText(u"12072"_s);
            ui::guard([&] { d.edtRecepcaoFisicaExit(d.edtRecepcaoFisica); });
            confirma(d);
        });
    });
    // Motive D with the accepted reception, and no destination order.
    EXPECT_EQ(execucoes(71), QStringList{u"D/12072/"_s});
}

TEST_F(CancelamentoTest, UnderNewInvoicingTheDestinationOrderIsChecked)
{
    nota(81, 12181, u"A"_s, true);
    // 12090 is approved on a shipped load list whose other order has shipped lots.
    pedido(12090, 12190, false);
    pedido(12091, 12190, false);
    exec(u"UPDATE korva_ven.romaneio SET expedido = 1 WHERE sequencial_romaneio = 12190"_s);
    // Item 12091 belongs to order 12091, so the lot is on the neighbour: order 12090 has none of
    // its own and is refused through the load list they share.
    exec(u"INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido) VALUES (12091, 12091)"_s);
    abre(12181, [&](TF_eDoc& centro) {
        cancela(centro, [&](TF_eDocCancelamento& d) {
            // This motive asks for a destination order, so the field is enabled and the transfer
            // button appears.
            d.rdbNovoFaturamento->click();
            EXPECT_TRUE(d.edtPedidoDestino->isEnabled());
            EXPECT_FALSE(d.btnTranferenciaExpedicao->isHidden());
            // 12081 is the invoice's own order, 12000 + 81.
            d.edtPedidoDestino->setText(u"12081"_s);
            m_dialogos->expectMessage(u"O Pedido de Destino informado não pode ser o mesmo que o Pedido Origem! "_s,
                                      ui::Ok, ui::MsgType::Warning);
            ui::guard([&] { d.edtPedidoDestinoExit(d.edtPedidoDestino); });
            m_dialogos->verify();
            // A refused order must not stay behind as the chosen destination.
            EXPECT_EQ(d.newPedido, 0);
            d.edtPedidoDestino->setText(u"12090"_s);
            m_dialogos->expectMessage(u"Não é possível cancelar a Nota porque o Pedido informado possui Romaneio "
                                      "Expedido! Por favor, verifique!"_s,
                                      ui::Ok, ui::MsgType::Warning);
            ui::guard([&] { d.edtPedidoDestinoExit(d.edtPedidoDestino); });
            m_dialogos->verify();
            // The refused number is also cleared from the field.
            EXPECT_EQ(d.edtPedidoDestino->text(), QString());
            test::UiDriver::pressButton(d.B_Sair);
            EXPECT_FALSE(d.isVisible());
        });
    });
    // Leaving the dialog after the refusals neither cancels nor transfers.
    EXPECT_EQ(situacao(81), u"A"_s);
    EXPECT_TRUE(m_transferencias.feitas.isEmpty());
}

TEST_F(CancelamentoTest, LeavingAfterATransferUndoesItAndAFailedUndoKeepsTheDialogOpen)
{
    nota(91, 12191, u"A"_s, true);
    pedido(12095, 12195, false);
    abre(12191, [&](TF_eDoc& centro) {
        cancela(centro, [&](TF_eDocCancelamento& d) {
            d.rdbNovoFaturamento->click();
            d.edtPedidoDestino->setText(u"12095"_s);
            ui::guard([&] { d.edtPedidoDestinoExit(d.edtPedidoDestino); });
            m_dialogos->expectMessage(u"Transferência Concluída"_s, ui::Ok, ui::MsgType::Information);
            d.btnTranferenciaExpedicao->click();
            EXPECT_TRUE(d.ckbRealizaTransferencia->isChecked());
            // The origin is the invoice's own order, 12000 + 91.
            EXPECT_EQ(m_transferencias.feitas, (QList<QPair<double, double>>{{12091, 12095}}));
            // While the undo fails the dialog must not close, or the transfer would stand without
            // a cancellation to go with it. Leaving is tried again once the undo works.
            m_transferencias.desfazOk = false;
            d.B_Sair->click();
            EXPECT_TRUE(d.isVisible());
            m_transferencias.desfazOk = true;
            d.B_Sair->click();
            EXPECT_FALSE(d.isVisible());
        });
    });
    // One entry for the undo that failed and one for the undo that worked.
    EXPECT_EQ(m_transferencias.desfeitas, (QList<QPair<double, double>>{{12091, 12095}, {12091, 12095}}));
    EXPECT_EQ(situacao(91), u"A"_s);
    EXPECT_EQ(execucoes(91), QStringList());
}

TEST_F(CancelamentoTest, NewInvoicingIsConfirmedOnlyAfterTheWholeTransfer)
{
    nota(96, 12196, u"A"_s, true);
    pedido(12097, 12197, false);
    abre(12196, [&](TF_eDoc& centro) {
        cancela(centro, [&](TF_eDocCancelamento& d) {
            d.rdbNovoFaturamento->click();
            m_dialogos->expectMessage(u"ATENÇÃO! Para o motivo \"Novo Faturamento\" é obrigatório informar uma Pedido "
                                      "de Destino e o mesmo se encontra sem preenchimento! Por favor, verifique!"_s,
                                      ui::Ok, ui::MsgType::Warning);
            // The first OK comes with no destination order, which is refused before the transfer
            // is looked at.
            confirma(d);
            d.edtPedidoDestino->setText(u"12097"_s);
            ui::guard([&] { d.edtPedidoDestinoExit(d.edtPedidoDestino); });
            // Boxes left behind: the transfer must be run again.
            m_transferencias.finaliza = false;
            // After an unfinished transfer both the transfer button and OK refuse, each with a
            // text of its own, so one box is queued before each click.
            m_dialogos->expectMessage(u"Não é possível prosseguir com o Cancelamento porque restaram itens da "
                                      "expedição pra serem transferidos para o Pedido de Destino! Por favor, clique "
                                      "novamente em \"Transferência Expedição\""_s,
                                      ui::Ok, ui::MsgType::Warning);
            d.btnTranferenciaExpedicao->click();
            m_dialogos->expectMessage(u"ATENÇÃO!\rNão é possível prosseguir com o Cancelamento porque restaram itens "
                                      "da expedição pra serem transferidos para o Pedido de Destino! Por favor, clique "
                                      "novamente em \"Transferência Expedição."_s,
                                      ui::Ok, ui::MsgType::Warning);
            confirma(d);
            EXPECT_TRUE(d.isVisible());
            // The transfer can be run again on the same dialog, and once it finishes OK is
            // accepted.
            m_transferencias.finaliza = true;
            m_dialogos->expectMessage(u"Transferência Concluída"_s, ui::Ok, ui::MsgType::Information);
            d.btnTranferenciaExpedicao->click();
            confirma(d);
            EXPECT_FALSE(d.isVisible());
        });
    });
    // Confirmed: nothing is undone, the destination reaches the database.
    EXPECT_TRUE(m_transferencias.desfeitas.isEmpty());
    // Motive N has the destination in the third part and leaves the reception empty.
    EXPECT_EQ(execucoes(96), QStringList{u"N//12097"_s});
    EXPECT_EQ(situacao(96), u"C"_s);
}

TEST_F(CancelamentoTest, InSeveralDocumentModeEachInvoiceTakesItsOwnRowToTheDatabase)
{
    // Two invoices shipped by reader put the dialog in grid mode. Invoice 103, added without the
    // reader, goes through the same cancellation but takes no part in the grid.
    for (int n : {101, 102})
        nota(n, 12201, u"A"_s, true);
    nota(103, 12201);
    recepcao(12101, 101, true);
    recepcao(12102, 102, true);
    abre(12201, [&](TF_eDoc& centro) {
        cancela(centro, [&](TF_eDocCancelamento& d) {
            EXPECT_TRUE(d.vVariosDocumentosComLeitor);
            EXPECT_FALSE(d.pnlDocumentosItensLeitor->isHidden());
            EXPECT_TRUE(d.pnlRecepcaoFisica->isHidden());
            // The dialog's grid works on this query of the centre, so editing the query stands in
            // for typing in the grid.
            db::Query& q = *centro.Q_NFeSelecionada;
            // Only the reader-shipped invoices show in the grid.
            int mostradas = 0;
            // Invoice 103 is hidden in the grid and not filtered out of the query, so the test
            // counts the rows that are not hidden.
            for (int r = 0; r < q.recordCount(); ++r)
                mostradas += !d.grdDocumentosItensLeitor->isRowHidden(r);
            EXPECT_EQ(mostradas, 2);
            // Both rows still lack a reception; the first of them, 101, is the one named.
            m_dialogos->expectMessage(u"ATENÇÃO!\rPara o motivo \"Desistência da Venda\" é obrigatório informar uma "
                                      "Recepção Física encerrada para Documento Nº 101,\r e a mesma se encontra sem "
                                      "preenchimento! Por favor, verifique!"_s,
                                      ui::Ok, ui::MsgType::Warning);
            confirma(d);
            EXPECT_TRUE(d.isVisible());
            for (int n : {101, 102}) {
                // Receptions carry the number of their invoice, 12101 for 101, so a row that took
                // its neighbour's value would show in the runs below.
                ASSERT_TRUE(q.locate(u"ID_NOTA_FISCAL"_s, 12000 + n));
                q.edit();
                q.fieldByName(u"ID_RECEPCAO_PRODUTO"_s).setAsInteger(12000 + n);
                q.post();
            }
            confirma(d);
        });
    });
    EXPECT_EQ(execucoes(101), QStringList{u"D/12101/"_s});
    EXPECT_EQ(execucoes(102), QStringList{u"D/12102/"_s});
    // No reception is demanded or passed on for an invoice shipped without the reader.
    EXPECT_EQ(execucoes(103), QStringList{u"D//"_s});
}

TEST_F(CancelamentoTest, SwitchingToSaleGivenUpUndoesEachRowsTransferWithItsDestination)
{
    for (int n : {111, 112})
        nota(n, 12211, u"A"_s, true);
    pedido(12115, 12215, false);
    pedido(12116, 12215, false);
    abre(12211, [&](TF_eDoc& centro) {
        cancela(centro, [&](TF_eDocCancelamento& d) {
            d.rdbNovoFaturamento->click();
            db::Query& q = *centro.Q_NFeSelecionada;
            for (int n : {111, 112}) {
                ASSERT_TRUE(q.locate(u"ID_NOTA_FISCAL"_s, 12000 + n));
                q.edit();
                // 12004 + n gives 12115 for invoice 111 and 12116 for 112, so the two rows have
                // different destinations.
                q.fieldByName(u"SEQUENCIAL_PEDIDO_DESTINO"_s).setAsInteger(12004 + n);
                q.post();
                m_dialogos->expectMessage(u"Transferência Concluída"_s, ui::Ok, ui::MsgType::Information);
                // Transfers the row located above, the current one of the query.
                d.btnGradeTransferencia->click();
            }
            // Changing the motive already undoes both transfers, so leaving afterwards must not
            // undo them a second time.
            d.rdbDesistenciaVenda->click();
            test::UiDriver::pressButton(d.B_Sair);
            EXPECT_FALSE(d.isVisible());
        });
    });
    EXPECT_EQ(m_transferencias.feitas, (QList<QPair<double, double>>{{12111, 12115}, {12112, 12116}}));
    // Each pair appears once with its own destination; an undo that took its values from the
    // current row alone would repeat one of them.
    EXPECT_EQ(m_transferencias.desfeitas, (QList<QPair<double, double>>{{12111, 12115}, {12112, 12116}}));
}

// The demo's load list 1200 through the demo's manager, as scripts/run shows it.
class DemoCancelamentoTest : public test::DemoEDocBase {};

TEST_F(DemoCancelamentoTest, TheDemoLoadListsTwoNFeAreCancelled)
{
    test::ScriptedDialogs dialogs;
    TF_eDoc centro;
    // The load list is put in place before gerenciarRomaneio shows the centre.
    InsereClausulaIn(14, 1200);
    // This modal is the centre itself. The question and the cancellation dialog are queued from
    // inside it, ahead of the click that brings them up.
    dialogs.expectModal([&](QWidget*) {
        EXPECT_EQ(centro.Q_Romaneio->recordCount(), 2);
        db::Query& q = *centro.Q_Romaneio;
        for (q.first(); !q.eof(); q.next()) {
            q.edit();
            q.fieldByName(u"SEL"_s).setAsInteger(1);
            q.post();
        }
        dialogs.expectMessage(u"Deseja realmente Cancelar esta(s) NFe(s)?"_s, ui::Yes);
        dialogs.expectModal([&](QWidget* w) {
            auto& d = *qobject_cast<TF_eDocCancelamento*>(w);
            EXPECT_FALSE(d.pnlRecepcaoFisica->isHidden());
            d.edtRecepcaoFisica->setText(u"1201"_s);
            d.MemoJustificativaCancelamento->setPlainText(u"Cliente desistiu da compra"_s);
            d.B_OK->click();
            return 0;
        });
        centro.btnCancela->click();
        return 0;
    });
    centro.gerenciarRomaneio();
    dialogs.verify();
    // Joins id and state, so one comparison shows that both invoices reached 'C'.
    EXPECT_EQ(scalar(u"SELECT string_agg(id_nota_fiscal || situacao, ' ' ORDER BY id_nota_fiscal) FROM "
                     "korva_nfe.nota_fiscal WHERE id_nota_fiscal IN (1201, 1202)"_s),
              u"1201C 1202C"_s);
    EXPECT_TRUE(m_manager->problems().isEmpty()) << m_manager->problems().join(u"; "_s).toStdString();
}

// The two parsing functions need neither a form nor a database, so this is a plain TEST without a
// fixture.
TEST(CancelamentoRetornoTest, TheCancellationXmlIsKeptWholeOrNotAtAll)
{
    const QString xml = FakeDocumentManager::procCancXml(chaveCancelamento(1));
    // 40,027 characters with its two tags, well past the length named in the case below.
    const QString longo = u"<procCancNFe>"_s + QString(40000, u'x') + u"</procCancNFe>"_s;
    struct Caso {
        const char* nome;
        QString resposta;
        QString xml;
    };
    // A text that ends before its closing tag gives an empty result and not the part that arrived,
    // which fits the empty xml_cancelamento of the XML cut short in the first test.
    const QList<Caso> casos = {
        {"CDATA on one line", u"<![CDATA["_s + xml + u"]]>"_s, xml},
        {"past 32,767 characters", u"<![CDATA["_s + longo + u"]]>"_s, longo},
        {"without its closing tag", u"<![CDATA[<procCancNFe><cancNFe>"_s, QString()},
        {"empty", QString(), QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(XmlCancelamento(c.resposta), c.xml);
    }
    // The message is all that follows the second delimiter, even when it holds the delimiter
    // itself; a reply with just two fields gives an empty message.
    EXPECT_EQ(MensagemRetornoCancelamento(u"OK|135|Cancelamento homologado|x"_s, u"|"_s), u"Cancelamento homologado|x"_s);
    EXPECT_EQ(MensagemRetornoCancelamento(u"OK|135"_s, u"|"_s), QString());
}

} // namespace
} // namespace i41a
} // namespace korva
