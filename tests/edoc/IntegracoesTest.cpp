/*
 * Runs the card, credit, trip and traceability steps of the eDoc centre against a test database
 * and checks what each leaves behind. The fixture seeds company 3 with two load lists and one
 * invoice, and a test then changes rows, installs a factory in the shared clientesIntegracao() and
 * opens the centre through centro(). The steps run inside the centre's modal, after the invoices
 * are selected where a step works on the selection. Results are read from three places: the
 * coloured lines of the centre's log, the rows in the database and one list of calls that the
 * recording clients share. Since the factories outlive a test unless cleared, TearDown sets them
 * back to null.
 */
#include "edoc/actions/U_eDoc_Integracoes.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "edoc/U_eDoc.h"
#include "edoc/U_eDoc_Etapas.h"
#include "integrations/clientes/ClientesIntegracao.h"
#include "integrations/monitoramento/U_IntegracaoMonitoramentoViagens.h"
#include "support/FakePathfind.h"
#include "support/FakeRavex.h"
#include "support/FakeDocumentManager.h"
#include "support/NFe.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace korva {
namespace integracoes_t {

// The seed SQL in SetUp spells out 1180 and 1181 as literals, so a change here must be made there
// too. The second load list is written kRomaneio + 1.
constexpr int kRomaneio = 1180;
// The same digits, without punctuation, go into the access keys that nota() builds.
const QString kCnpj = u"33.444.555/0001-81"_s;
// These must equal the group, user and password that SetUp writes into korva_nfe.parametros, where
// the centre's company gets its settings. The password holds a '#', which changes under percent
// encoding, and the last test looks for both forms.
const test::FakeDocumentManager::Credentials kManager{u"grupo 3"_s, kCnpj, u"integra"_s, u"1nt#g"_s};

// A checkout that answers as scripted and records each call.
class CheckoutGravado : public CheckoutCartao {
public:
    // The list is kept by reference and must outlive the checkout; the tests pass the fixture's
    // m_chamadas. The two answers are owned copies, so the strings they came from may go away.
    CheckoutGravado(QStringList& chamadas, QString consulta, QString captura)
        : m_chamadas(chamadas), m_consulta(std::move(consulta)), m_captura(std::move(captura))
    {
    }
    // A double goes through arg() in its default format, which keeps six significant digits: 11801
    // is recorded as "consulta 11801", but an order of seven digits would come out in exponent
    // form and match no expected text.
    QString ConsultarPagamentoCheckoutOrderNumber(double pedido) override
    {
        m_chamadas << u"consulta %1"_s.arg(pedido);
        return m_consulta;
    }
    QString CapturarTransacao(double pedido) override
    {
        m_chamadas << u"captura %1"_s.arg(pedido);
        return m_captura;
    }
    // These four answer OK without recording anything, so a call to one of them would not show up
    // in a comparison of m_chamadas.
    QString CriarLinkPagamento(const QString&, QString&) override { return u"OK"_s; }
    QString ExcluirLinkPagamento(const QString&, QString&) override { return u"OK"_s; }
    QString ConsultarPagamentoIDLink(const QString&, QString&) override { return u"OK"_s; }
    QString CancelarTransacao(const QString&, QString&) override { return u"OK"_s; }

private:
    QStringList& m_chamadas;
    QString m_consulta;
    QString m_captura;
};

// Company 3's load lists 1180 and 1181; NF-e 11801 of order 11801 paid by
// the integrated card kind 119, of 1.000,01.
// A monitoring system that records each trip it is given.
class ViagemGravada : public ViagemMonitoramento {
public:
    explicit ViagemGravada(QStringList& chamadas) : m_chamadas(chamadas) {}
    // Records the load list first and the company second, as in "envia 1180 3". The REST recorder
    // below uses the opposite order, "rest 3 1180", following its own parameters.
    RetornoViagem EnviaViagemMonitoramento(double romaneio, double empresa) override
    {
        m_chamadas << u"envia %1 %2"_s.arg(romaneio).arg(empresa);
        return {1, u"Viagem %1 recebida"_s.arg(romaneio)};
    }
    // Keeps the protocol and the load list. The protocol is the one seeded on the load list's row,
    // so "cancela PR-1181 1181" also proves that the right row was read.
    RetornoViagem CancelaViagemMonitoramento(const QString& protocolo, double romaneio, const QString&, bool,
                                             double) override
    {
        m_chamadas << u"cancela %1 %2"_s.arg(protocolo).arg(romaneio);
        return {1, u"ok"_s};
    }

private:
    QStringList& m_chamadas;
};

// Stands in for the REST trip client. It reports success by its return value and hands its message
// back through retorno, which the centre shows as the last line of its log.
class ViagensRestGravadas : public IntegracaoViagens {
public:
    explicit ViagensRestGravadas(QStringList& chamadas) : m_chamadas(chamadas) {}
    bool enviar(double empresa, double romaneio, QString& retorno) override
    {
        m_chamadas << u"rest %1 %2"_s.arg(empresa).arg(romaneio);
        retorno = u"Viagem criada"_s;
        return true;
    }

private:
    QStringList& m_chamadas;
};

// The second argument is dropped, so the record tells which load list was sent and nothing more.
class SafeTraceGravado : public RastreabilidadeSafeTrace {
public:
    explicit SafeTraceGravado(QStringList& chamadas) : m_chamadas(chamadas) {}
    void EnviaRomaneioSafeTrace(double romaneio, double) override { m_chamadas << u"safetrace %1"_s.arg(romaneio); }

private:
    QStringList& m_chamadas;
};

// Each test starts with one invoice on load list 1180 and none on 1181. A test that needs the
// second list to have an invoice adds it with nota().
class IntegracoesTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        m_dialogos = std::make_unique<test::ScriptedDialogs>();
        m_manager = std::make_unique<test::FakeDocumentManager>(kManager);
        // The fake has to be running before the parameters are inserted below, because its port is
        // written into that row.
        m_manager->start();
        // One year after the server date fixed further down, so the certificate is still valid on
        // the date the tests run under.
        m_manager->setCertificateExpiry(u"17/12/2027 10:00:00"_s);
        // These tables are emptied whole, which lets the tests update nota_fiscal without a WHERE
        // clause and touch just their own invoices. Rows that refer to others go first: nota_saida
        // carries the id of nota_fiscal, and both go before the orders and load lists.
        for (const char* t : {"korva_ven.historico_transacao_cartao", "korva_mat.nota_saida", "korva_nfe.nota_fiscal"})
            exec(u"DELETE FROM "_s + QString::fromLatin1(t));
        // nota() numbers its rows 11800 + n, so this range clears up after any n from 0 to 99.
        exec(u"DELETE FROM korva_ven.pedido WHERE sequencial_pedido BETWEEN 11800 AND 11899"_s);
        exec(u"DELETE FROM korva_ven.romaneio WHERE sequencial_romaneio IN (1180, 1181)"_s);
        exec(u"DELETE FROM korva_ven.transportadora WHERE sequencial_transportadora = 118"_s);
        exec(u"DELETE FROM korva_fin.especie_cobranca WHERE id_especie_cobranca = 119"_s);
        // The links between titles and invoices go before the titles they point to.
        exec(u"DELETE FROM korva_fin.relacionamento_titulo_receber WHERE sequencial_titulo_receber BETWEEN 11800 AND "
             "11899"_s);
        exec(u"DELETE FROM korva_fin.titulo_receber WHERE sequencial_titulo_receber BETWEEN 11800 AND 11899"_s);
        exec(u"DELETE FROM korva_fin.cliente WHERE codigo_cliente = 1180"_s);
        exec(u"DELETE FROM korva_fin.tipo_analise_credito"_s);
        // The customer starts with credit analysis 0. The credit tests switch it to 2, the kind
        // inserted just below, so the other tests run without those steps.
        exec(u"INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, forma_analise_credito) "
             "VALUES (1180, 'CLIENTE SUPPLIER', '%1', 0)"_s.arg(test::cnpjDe(u"556667770001"_s)));
        exec(u"INSERT INTO korva_fin.tipo_analise_credito (forma_analise_credito, descricao) "
             "VALUES (2, 'SUPPLIER PAY')"_s);
        exec(u"DELETE FROM korva_nfe.parametros WHERE codigo_empresa = 3"_s);
        exec(u"DELETE FROM korva_ven.parametros WHERE codigo_empresa = 3"_s);
        exec(u"DELETE FROM korva_fis.empresa WHERE codigo_empresa = 3"_s);
        exec(u"INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, uf) VALUES (3, 'TRES', '%1', 'SP')"_s
                 .arg(kCnpj));
        exec(u"INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (3, 1)"_s);
        // Both load lists travel with this carrier, whose monitoring flag is on. The last test
        // relies on it when it asserts utilizaSistemaMonitoramento.
        exec(u"INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, "
             "utiliza_sistema_monitoramento) VALUES (118, 'MONITORADA', 1)"_s);
        // Each protocol ends in its load list's number, so a recorded cancellation shows at once
        // if the protocol of one list was sent with the number of the other.
        exec(u"INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_transportadora, "
             "protocolo_envio_moni) VALUES (1180, 3, 118, 'PR-1180'), (1181, 3, 118, 'PR-1181')"_s);
        exec(u"INSERT INTO korva_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, "
             "edoc_senha, edoc_delimitador) VALUES (3, 'http://127.0.0.1', %1, 'grupo 3', 'integra', '1nt#g', '|')"_s
                 .arg(m_manager->port()));
        // nota() gives this kind to its orders, and that is what brings them under the card steps.
        exec(u"INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, tipo_integracao_api) "
             "VALUES (119, 'CARTAO ONLINE', 'CT', 1)"_s);
        // Fixes the server date the tests count from: a validity of 2026-12-16 23:59:59 has ended,
        // one of 2026-12-18 10:00:00 has not. The last argument, false, makes the setting last for
        // the session and not just the current transaction.
        exec(u"SELECT set_config('korva.data_servidor', '2026-12-17 10:00:00', false)"_s);
        // One cent above a round thousand, so that an authorised 1000.00 falls short by the
        // smallest step and 1000.01 matches exactly.
        nota(1, kRomaneio, u"1000.01"_s);
        exec(u"SELECT korva.pkg_korva__set_empresa(3)"_s);
    }

    void TearDown() override
    {
        // The factories capture the fixture and locals of the test by reference, so one left
        // installed would point at dead objects. The test without an installed client also depends
        // on finding checkout null.
        clientesIntegracao().checkout = nullptr;
        clientesIntegracao().viagem = nullptr;
        clientesIntegracao().viagensRest = nullptr;
        clientesIntegracao().safeTrace = nullptr;
        m_manager.reset();
        m_dialogos.reset();
        DbTest::TearDown();
    }

    // Adds an order, its NF-e and its exit invoice, all under the id 11800 + n; n itself is the
    // invoice number. So n = 1 gives order 11801, and log lines end in "NFE 1". The total goes
    // into the SQL unquoted and needs a decimal point, as in "1000.01". Calling it twice with the
    // same n in one test would repeat the ids.
    void nota(int n, int romaneio, const QString& total)
    {
        const int id = 11800 + n;
        exec(u"INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, id_especie_cobranca) "
             "VALUES (%1, 3, 119)"_s.arg(id));
        // The access key is built from the same date, series and number as the row, and from the
        // digits of kCnpj. Its last argument moves with n, so two invoices of a test get different
        // keys.
        exec(u"INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, "
             "tipo_documento, numero, serie, especie, chave_acesso, origem, sequencial_nota, data_criacao, "
             "valor_total) VALUES (%1, 3, 'A', 1, 'S', %2, '1', 'NFE', '%3', 'A', %1, TIMESTAMP '2026-12-17 08:00:00', "
             "%4)"_s.arg(id)
                 .arg(n)
                 .arg(test::chaveAcesso(35, QDate(2026, 12, 17), u"33444555000181"_s, 55, 1, n, 1, 40000000 + n))
                 .arg(total));
        // The exit invoice starts as 'I', which the trip tests count as printed. They move it to
        // 'G' for an open invoice or 'C' for a cancelled one.
        exec(u"INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, "
             "sequencial_romaneio, sequencial_pedido, nota_saida, serie, data_saida, valor_total, situacao, "
             "codigo_cliente) VALUES (%1, %1, 3, %2, %1, %3, '1', TIMESTAMP '2026-12-17 08:00:00', %4, 'I', 1180)"_s
                 .arg(id)
                 .arg(romaneio)
                 .arg(n)
                 .arg(total));
    }

    // Writes the card pre-authorisation of order 11801. The id is fixed at 1, so a caller that
    // wants another one must delete the first, as the loop over the cases does.
    void historico(const QString& vigencia, int status, const QString& valor)
    {
        // The two strings are put in by one arg() call, which fills %1 and %2 together; the status
        // then takes the remaining %3.
        exec(u"INSERT INTO korva_ven.historico_transacao_cartao (id_historico_transacao_cartao, sequencial_pedido, "
             "operacao, data, vigencia_autorizacao, valor, status) VALUES (1, 11801, 'F', "
             "TIMESTAMP '2026-12-16 09:00:00', TIMESTAMP '%1', %2, %3)"_s.arg(vigencia, valor)
                 .arg(status));
    }

    // Opens the centre on the given load lists and runs passos while its modal is up. An ASSERT
    // that fails inside passos leaves just that lambda, so the checks a test makes after centro()
    // still run.
    void centro(const std::function<void(TF_eDoc&)>& passos, std::initializer_list<int> romaneios = {kRomaneio})
    {
        TF_eDoc c;
        for (int r : romaneios)
            InsereClausulaIn(14, r);
        // The expectation is set before gerenciarRomaneio(), since that call opens the modal and
        // comes back when it is over. The lambda uses c by reference, which is fine because c
        // lives until the end of this function.
        m_dialogos->expectModal([&](QWidget*) {
            db::Query& q = *c.Q_Romaneio;
            // Ticks each load list in the grid, so the steps see all of the lists that were passed
            // in.
            for (q.first(); !q.eof(); q.next()) {
                q.edit();
                q.fieldByName(u"SEL"_s).setAsInteger(1);
                q.post();
            }
            // The loop ends past the last row; without this the steps would start with no current
            // load list.
            q.first();
            passos(c);
            return 0;
        });
        c.gerenciarRomaneio();
        // Fails the test if the modal did not open, in which case passos would not have run and
        // its checks would have been skipped silently.
        m_dialogos->verify();
    }

    // One log line with the colour it was written in; the tests tell a refusal from progress by
    // red.
    struct Linha {
        QString texto;
        QColor cor;
    };
    // Reads the log block by block. Empty blocks are skipped, both because they say nothing and
    // because they have no first fragment to take a colour from. The colour is that of the first
    // fragment, so a line written in several colours would report the first.
    static QList<Linha> log(const TF_eDoc& c)
    {
        QList<Linha> r;
        for (QTextBlock b = c.RichProgresso->document()->begin(); b.isValid(); b = b.next())
            if (!b.text().isEmpty())
                r.append({b.text(), b.begin().fragment().charFormat().foreground().color()});
        return r;
    }

    std::unique_ptr<test::ScriptedDialogs> m_dialogos;
    std::unique_ptr<test::FakeDocumentManager> m_manager;
    // One list for all the recording clients, so the order of calls across different services can
    // be compared. GoogleTest builds a new fixture for each test, so it starts empty; a test that
    // opens the centre several times clears it in between.
    QStringList m_chamadas;
};

// Each case writes one pre-authorisation, runs the check and compares the log, the calls and the
// invoice's status. A refusal leaves the invoice in 'P' with a red line; a pass leaves it in 'A'.
TEST_F(IntegracoesTest, APreAuthorisationThatCannotPayTheInvoiceSendsItToProcessing)
{
    struct Caso {
        const char* nome;
        const char* vigencia;
        int status;
        const char* valor;
        const char* consulta;
        QString recusa; // empty: it passes
    };
    // Each refused case has one thing wrong, apart from the amounts and dates being well within
    // limits. The second and last cases bracket the limit: with an invoice of 1000.01, an
    // authorised 1000.00 is refused and 1000.01 passes, so equality is enough. Statuses 2 and 7
    // both get as far as the other checks, while 3 is refused by itself.
    const Caso casos[] = {
        {"validity ended yesterday", "2026-12-16 23:59:59", 7, "2000", "OK",
         u"A Pré Autorização do Cartão de Crédito do Pedido 11801 expirou!"_s},
        {"a cent over the authorised value", "2026-12-18 10:00:00", 2, "1000.00", "OK",
         u"O Valor da Nota Fiscal (1.000,01) ultrapassa o valor Pré Autorizado no Cartão de Crédito (1.000,00)"_s},
        {"denied", "2026-12-18 10:00:00", 3, "2000", "OK",
         u"A Pré Autorização do Cartão de Crédito do Pedido 11801 está com status (Negado)"_s},
        {"the checkout does not know the order", "2026-12-18 10:00:00", 7, "2000", "Pedido não encontrado",
         u"Pedido não encontrado"_s},
        {"authorised for the whole value", "2026-12-18 10:00:00", 7, "1000.01", "OK", QString()},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        exec(u"DELETE FROM korva_ven.historico_transacao_cartao"_s);
        // A refused case leaves the invoice in 'P', so the next one has to put it back in 'A' to
        // start from the same place.
        exec(u"UPDATE korva_nfe.nota_fiscal SET situacao = 'A'"_s);
        historico(QString::fromLatin1(k.vigencia), k.status, QString::fromLatin1(k.valor));
        m_chamadas.clear();
        clientesIntegracao().checkout = [&] {
            // The answer contains accented letters in one case and must be read as UTF-8; the
            // dates and amounts above are plain ASCII, so Latin-1 does for them.
            return std::make_unique<CheckoutGravado>(m_chamadas, QString::fromUtf8(k.consulta), u"OK"_s);
        };
        centro([&](TF_eDoc& c) {
            c.selecionarNFe();
            IntegracoesCentro(c).verificarPreAutorizacaoCartao();
            const QList<Linha> linhas = log(c);
            // The progress line is there either way and a refusal adds one more. The size is
            // asserted before indexing, since reading linhas[1] from a single-line log would be
            // out of range.
            ASSERT_EQ(linhas.size(), k.recusa.isEmpty() ? 1 : 2);
            EXPECT_EQ(linhas[0].texto, u"Integração Vendas Cartão - Consultando Pagamento ...NFE 1"_s);
            if (!k.recusa.isEmpty()) {
                EXPECT_EQ(linhas[1].texto, k.recusa);
                EXPECT_EQ(linhas[1].cor, QColor(Qt::red));
            }
        });
        // The checkout is asked exactly once in each case, also where the stored validity, amount
        // or status is what refuses the invoice.
        EXPECT_EQ(m_chamadas, QStringList{u"consulta 11801"_s});
        EXPECT_EQ(scalar(u"SELECT situacao FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 11801"_s),
                  k.recusa.isEmpty() ? u"A"_s : u"P"_s);
    }
}

// No pre-authorisation row is written here, so the outcome follows the checkout's answer alone.
// "OK" gives a green line and keeps 'A'; any other text is shown as it came, in red, and moves the
// invoice to 'P'.
TEST_F(IntegracoesTest, TheCaptureTakesTheValueOrSendsTheInvoiceBackToProcessing)
{
    for (const QString& resposta : {u"OK"_s, u"Transação recusada"_s}) {
        SCOPED_TRACE(resposta.toStdString());
        // The second answer would otherwise start from the state the first one left.
        exec(u"UPDATE korva_nfe.nota_fiscal SET situacao = 'A'"_s);
        m_chamadas.clear();
        clientesIntegracao().checkout = [&] { return std::make_unique<CheckoutGravado>(m_chamadas, u"OK"_s, resposta); };
        centro([&](TF_eDoc& c) {
            c.selecionarNFe();
            IntegracoesCentro(c).capturarVendasCartao();
            const QList<Linha> linhas = log(c);
            ASSERT_EQ(linhas.size(), 2);
            EXPECT_EQ(linhas[1].texto, resposta == u"OK"_s ? u"Integração Vendas Cartão - Transação OK"_s : resposta);
            EXPECT_EQ(linhas[1].cor, resposta == u"OK"_s ? QColor(Qt::darkGreen) : QColor(Qt::red));
        });
        EXPECT_EQ(m_chamadas, QStringList{u"captura 11801"_s});
        EXPECT_EQ(scalar(u"SELECT situacao FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 11801"_s),
                  resposta == u"OK"_s ? u"A"_s : u"P"_s);
    }
}

// No client installed: the module's own checkout answers (here a refusal,
// the order has no checkout order yet), so the invoice waits in processing.
TEST_F(IntegracoesTest, WithoutAnInstalledClientTheModulesCheckoutRefusesAndTheInvoiceWaits)
{
    centro([&](TF_eDoc& c) {
        c.selecionarNFe();
        IntegracoesCentro(c).verificarPreAutorizacaoCartao();
        const QList<Linha> linhas = log(c);
        ASSERT_EQ(linhas.size(), 2);
        // The wording belongs to the module's own checkout, so the test asks just for some text in
        // red.
        EXPECT_FALSE(linhas[1].texto.isEmpty());
        EXPECT_EQ(linhas[1].cor, QColor(Qt::red));
    });
    EXPECT_EQ(scalar(u"SELECT situacao FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 11801"_s), u"P"_s);
}

// SetUp leaves the term's document unset in the commercial parameters, so the first click ends in
// a message. The second part gives 1181 an invoice as well and checks that the two load lists come
// out separated by CR LF.
TEST_F(IntegracoesTest, TheCommitmentTermNeedsItsDocumentAndNamesEachLoadListOnALine)
{
    centro([&](TF_eDoc& c) {
        ASSERT_TRUE(c.btnTermoCompromisso->isEnabled());
        // The message must be expected before the click, because the click is what raises the
        // dialog.
        m_dialogos->expectMessage(u"É necessário parametrizar o documento referente ao Termo de Compromisso nos "
                                  "Parâmetros Comerciais aba Faturamento. Verifique!"_s,
                                  ui::Ok);
        c.btnTermoCompromisso->click();
    });
    nota(2, kRomaneio + 1, u"10"_s);
    centro(
        [&](TF_eDoc& c) {
            c.selecionarNFe();
            // This is a static function with no centre passed in: it works from the selection that
            // selecionarNFe() has just made and has to be called after it.
            EXPECT_EQ(IntegracoesCentro::romaneiosDaSelecao(), u"1180\r\n1181"_s);
        },
        {kRomaneio, kRomaneio + 1});
}

// Runs the two rules on the same data. For the sending, 1180 holds a printed and an open invoice
// and is held back, while 1181 holds a printed one and goes. For the cancelling, the states are
// changed so that 1181 is again the one that qualifies.
TEST_F(IntegracoesTest, OnlyALoadListWithoutOpenInvoicesHasItsTripSentAndOnlyOneWithoutPrintedOnesCancelled)
{
    nota(2, kRomaneio + 1, u"10"_s);
    nota(3, kRomaneio, u"10"_s);
    exec(u"UPDATE korva_mat.nota_saida SET situacao = 'G' WHERE nota_saida = 3"_s);
    clientesIntegracao().viagem = [&] { return std::make_unique<ViagemGravada>(m_chamadas); };
    centro(
        [&](TF_eDoc& c) {
            c.selecionarNFe();
            IntegracoesCentro(c).enviarXmlViagemMonitoramento();
        },
        {kRomaneio, kRomaneio + 1});
    EXPECT_EQ(m_chamadas, QStringList{u"envia 1181 3"_s});

    // Trips in 'A' and 'M': 1180 still has a printed invoice, 1181's is cancelled.
    m_chamadas.clear();
    // Invoice 3 is no longer open, so what keeps 1180 from being cancelled is its printed invoices
    // and not the open one of the first half.
    exec(u"UPDATE korva_mat.nota_saida SET situacao = 'I' WHERE nota_saida = 3"_s);
    exec(u"UPDATE korva_mat.nota_saida SET situacao = 'C' WHERE sequencial_romaneio = 1181"_s);
    exec(u"UPDATE korva_ven.romaneio SET status_monitoramento = CASE sequencial_romaneio WHEN 1180 THEN 'A' "
         "ELSE 'M' END"_s);
    centro(
        [&](TF_eDoc& c) {
            c.selecionarNFe();
            IntegracoesCentro(c).cancelarViagemMonitoramento();
        },
        {kRomaneio, kRomaneio + 1});
    EXPECT_EQ(m_chamadas, QStringList{u"cancela PR-1181 1181"_s});
}

// Both load lists have an invoice and the monitoring switch is on, so the status is what tells
// them apart: 1180 is at '0' and goes, 1181 is at 'A' and is left out.
TEST_F(IntegracoesTest, TheRestTripGoesOnlyForATripNotSentYet)
{
    nota(2, kRomaneio + 1, u"10"_s);
    exec(u"UPDATE korva_ven.parametros SET utiliza_monitoramento_viagem = 1"_s);
    exec(u"UPDATE korva_ven.romaneio SET status_monitoramento = CASE sequencial_romaneio WHEN 1180 THEN '0' "
         "ELSE 'A' END"_s);
    clientesIntegracao().viagensRest = [&] { return std::make_unique<ViagensRestGravadas>(m_chamadas); };
    centro(
        [&](TF_eDoc& c) {
            c.selecionarNFe();
            IntegracoesCentro(c).enviarViagemMonitoramento();
            const QList<Linha> linhas = log(c);
            // The size is checked in full, so a second trip being reported would fail here even
            // before the calls are compared.
            ASSERT_EQ(linhas.size(), 4);
            EXPECT_EQ(linhas[0].texto, u"Iniciando Integração Trafegus"_s);
            EXPECT_EQ(linhas[2].texto, u"Envio da Integração da Viagem Concluída!"_s);
            EXPECT_EQ(linhas[3].texto, u"Viagem criada"_s);
        },
        {kRomaneio, kRomaneio + 1});
    EXPECT_EQ(m_chamadas, QStringList{u"rest 3 1180"_s});
}

// Uses the real trip client against a fake server instead of a recorder. The credentials, route
// and delivery point must agree between the fake, the API row and the order, since the run goes
// through login, confirmation and liberation with them.
TEST_F(IntegracoesTest, TheRestTripRunsTheTripScreenWritingIntoTheCentresLog)
{
    test::FakePathfind pathfind(u"OPER-3"_s, u"korva.centro"_s, u"uuid-centro-3"_s);
    pathfind.adicionaRota(u"R-1180"_s, {u"P-1180"_s});
    pathfind.start();
    // SetUp does not remove this row, so it may be there from an earlier test; the conflict clause
    // lets it stay.
    exec(u"INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES (upper(session_user), 3) "
         "ON CONFLICT DO NOTHING"_s);
    ownerExec(u"DELETE FROM korva_mat.integracao_log; "
              "DELETE FROM korva_mat.integracao_recurso WHERE id_integracao_api = 1180; "
              "DELETE FROM korva_mat.integracao_api WHERE id_integracao_api = 1180"_s);
    ownerExec(u"INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, dominio) "
              "VALUES (1180, 'Pathfind', '%1', 'korva.centro', 'uuid-centro-3', 'OPER-3')"_s.arg(pathfind.baseUrl()));
    // One row for each request of the run, pointing at the path the fake serves for it. All three
    // hang on API 1180, which id_api_carga_pathfind selects below.
    ownerExec(u"INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
              "stored_procedure, codigo_empresa) VALUES (11801, 1180, 'Authenticate', '%1', 3), "
              "(11802, 1180, 'confirmarCarregamento', '%2', 3), (11803, 1180, 'consultarliberacaoViagem', '%3', 3)"_s
                  .arg(QLatin1String(test::FakePathfind::kLogin), QLatin1String(test::FakePathfind::kConfirmar),
                       QLatin1String(test::FakePathfind::kLiberar)));
    exec(u"UPDATE korva_ven.parametros SET utiliza_monitoramento_viagem = 1, layout_integracao = 'P', "
         "id_api_carga_pathfind = 1180 WHERE codigo_empresa = 3"_s);
    exec(u"INSERT INTO korva_fro.equipamento (codigo_equipamento) VALUES (1180) ON CONFLICT DO NOTHING"_s);
    exec(u"UPDATE korva_ven.romaneio SET codigo_veiculo = 1180, status_monitoramento = '0' "
         "WHERE sequencial_romaneio = 1180"_s);
    exec(u"UPDATE korva_ven.pedido SET sequencial_romaneio = 1180, rota_monitoramento_id = 'R-1180', "
         "rota_monitoramento_poi = 'P-1180' WHERE sequencial_pedido = 11801"_s);
    // Puts the module's own trip client in place, so it has to come before the centre is opened.
    InstalaIntegracaoViagens();
    QStringList linhas;
    centro([&](TF_eDoc& c) {
        c.selecionarNFe();
        IntegracoesCentro(c).enviarViagemMonitoramento();
        for (const Linha& l : log(c))
            linhas << l.texto;
    });
    // The screen's lines, then the centre's report of a trip that reached liberation.
    EXPECT_TRUE(linhas.contains(u"Integração Monitoramento de Viagens.."_s)) << linhas.join(u'\n').toStdString();
    EXPECT_TRUE(linhas.contains(u"Carregamento de Pedidos confirmado"_s));
    EXPECT_TRUE(linhas.contains(u"Envio da Integração da Viagem Concluída!"_s));
    // The API password must not reach a log that users read.
    EXPECT_FALSE(linhas.join(u'\n').contains(u"uuid-centro-3"_s));
    EXPECT_EQ(scalar(u"SELECT status_monitoramento FROM korva_ven.romaneio WHERE sequencial_romaneio = 1180"_s),
              u"2"_s);
    // One login serves the whole run, so the later requests reuse the session.
    EXPECT_EQ(pathfind.logins(), 1);
}

// A Ravex trip sent whole is a trip sent: the centre says so.
TEST_F(IntegracoesTest, TheRestTripAtRavexIsReportedSentWhenItsRunEndsWithoutError)
{
    test::FakeRavex ravex(u"korva.centro"_s, u"senha-centro-3"_s);
    ravex.start();
    exec(u"INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES (upper(session_user), 3) "
         "ON CONFLICT DO NOTHING"_s);
    // Makes sure the configuration table has a row, and leaves an existing one as it is.
    ownerExec(u"INSERT INTO korva.config_korva (ativa_log_auditoria) SELECT 0 "
              "WHERE NOT EXISTS (SELECT 1 FROM korva.config_korva)"_s);
    ownerExec(u"DELETE FROM korva_mat.integracao_log; "
              "DELETE FROM korva_mat.integracao_recurso WHERE id_integracao_api = 1181; "
              "DELETE FROM korva_mat.integracao_api WHERE id_integracao_api = 1181"_s);
    ownerExec(u"INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) "
              "VALUES (1181, 'Ravex', '%1', 'korva.centro', 'senha-centro-3')"_s.arg(ravex.baseUrl()));
    ownerExec(u"INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
              "stored_procedure, codigo_empresa) VALUES (11811, 1181, 'Authenticate', '%1', 3), "
              "(11812, 1181, 'localizarViagemFaturadaIdentificador', '%2', 3), "
              "(11813, 1181, 'enviarViagemFaturada', '%3', 3), (11814, 1181, 'localizarEntrega', '%4', 3), "
              "(11815, 1181, 'enviarEntregas', '%5', 3)"_s
                  .arg(QLatin1String(test::FakeRavex::kLogin), QLatin1String(test::FakeRavex::kLocalizarViagem),
                       QLatin1String(test::FakeRavex::kViagem), QLatin1String(test::FakeRavex::kLocalizarEntrega),
                       QLatin1String(test::FakeRavex::kEntrega)));
    exec(u"UPDATE korva_ven.parametros SET utiliza_monitoramento_viagem = 1, layout_integracao = 'X', "
         "id_api_ravex = 1181 WHERE codigo_empresa = 3"_s);
    // With no trip id on the load list, and no delivery id on the order below, the run has to
    // create both, which is what the two success lines then confirm.
    exec(u"UPDATE korva_ven.romaneio SET status_monitoramento = '0', id_viagem_monitoramento = NULL "
         "WHERE sequencial_romaneio = 1180"_s);
    exec(u"UPDATE korva_ven.pedido SET sequencial_romaneio = 1180, id_entrega_monitoramento = NULL "
         "WHERE sequencial_pedido = 11801"_s);
    // The invoices and their items get an integration id beforehand. The resources registered
    // above cover login, trip and delivery, with none for invoices or items.
    exec(u"UPDATE korva_nfe.nota_fiscal SET id_integracao_monitoramento = 1 WHERE id_nota_fiscal IN "
         "(SELECT id_nota_fiscal FROM korva_mat.nota_saida WHERE sequencial_romaneio = 1180)"_s);
    exec(u"UPDATE korva_nfe.item_nota_fiscal SET id_integracao_monitoramento = 1 WHERE id_nota_fiscal IN "
         "(SELECT id_nota_fiscal FROM korva_mat.nota_saida WHERE sequencial_romaneio = 1180)"_s);
    InstalaIntegracaoViagens();
    QStringList linhas;
    centro([&](TF_eDoc& c) {
        c.selecionarNFe();
        IntegracoesCentro(c).enviarViagemMonitoramento();
        for (const Linha& l : log(c))
            linhas << l.texto;
    });
    EXPECT_TRUE(linhas.contains(u"Viagem Faturada enviada com sucesso"_s)) << linhas.join(u'\n').toStdString();
    EXPECT_TRUE(linhas.contains(u"Entrega enviada com sucesso"_s)) << linhas.join(u'\n').toStdString();
    EXPECT_TRUE(linhas.contains(u"Envio da Integração da Viagem Concluída!"_s));
    EXPECT_FALSE(linhas.join(u'\n').contains(u"senha-centro-3"_s));
    // The server received one trip, so the success in the log is not just the centre's own claim.
    EXPECT_EQ(ravex.viagens().size(), 1);
}

// Follows one invoice through the credit service: refused without a transaction, then revalidated,
// billed and given its slips, and last cancelled. Charge kind 119 is removed first, so the order
// no longer counts as a card sale.
TEST_F(IntegracoesTest, SupplierPayChecksSendsAndCancelsTheInvoicesOfItsCustomers)
{
    exec(u"UPDATE korva_fin.cliente SET forma_analise_credito = 2 WHERE codigo_cliente = 1180"_s);
    exec(u"DELETE FROM korva_fin.especie_cobranca WHERE id_especie_cobranca = 119"_s);
    exec(u"INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, valor) "
         "VALUES (11801, 3, '1/1', 1000.01)"_s);
    // Links the title to the exit invoice. The billing step needs this path to find the title on
    // which it stores the authorisation code.
    exec(u"INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, "
         "sequencial_titulo_receber, sequencial_nota_saida) VALUES (11801, 11801, 11801)"_s);
    // Without a transaction on the order the revalidation stops.
    centro([&](TF_eDoc& c) {
        c.selecionarNFe();
        try {
            IntegracoesCentro(c).revalidarSupplierPay();
            // Reached just when nothing was thrown. It records a failure and does not throw, so
            // the catch below does not swallow it.
            ADD_FAILURE() << "no error";
        } catch (const std::exception& e) {
            EXPECT_TRUE(QString::fromUtf8(e.what()).contains(u"não possui pré-autorização Supplier Pay"_s))
                << e.what();
        }
    });
    // The value comes back later as the title's authorisation code, which shows that the
    // transaction was carried from the order to the title.
    exec(u"UPDATE korva_ven.pedido SET supplier_codigo_transacao = 'TX-11801' WHERE sequencial_pedido = 11801"_s);
    centro([&](TF_eDoc& c) {
        c.selecionarNFe();
        IntegracoesCentro i(c);
        i.revalidarSupplierPay();
        i.enviarFaturamentoSupplierPay();
        i.solicitarBoletosSupplierPay();
        QStringList textos;
        for (const Linha& l : log(c))
            textos << l.texto;
        EXPECT_EQ(textos, (QStringList{u"Supplier Pay - Validando Pré-Autorizações...NFE 1"_s,
                                       u"Supplier Pay - Pré-Autorizações - Ok"_s,
                                       u"Supplier Pay - Enviando Faturamento ...NFE 1"_s,
                                       u"Supplier Pay - Faturamento OK"_s,
                                       u"Supplier Pay - Solicitando Boletos ...NFE 1"_s,
                                       u"Supplier Pay - Boletos Ok"_s}));
    });
    EXPECT_EQ(scalar(u"SELECT supplier_codigo_autorizacao FROM korva_fin.titulo_receber "
                     "WHERE sequencial_titulo_receber = 11801"_s),
              u"TX-11801"_s);
    // The cancelled invoice is cancelled at the service once.
    exec(u"UPDATE korva_nfe.nota_fiscal SET situacao = 'C', data_cancelamento = TIMESTAMP '2026-12-17 09:00:00'"_s);
    centro([&](TF_eDoc& c) {
        // The invoice is named by its id, so this step needs no selection. The second call must go
        // through without an error and leave the cancellation date in place.
        IntegracoesCentro(c).cancelarSupplierPay(11801);
        IntegracoesCentro(c).cancelarSupplierPay(11801);
    });
    // The cancellation date is the server's 10:00, not the 09:00 at which the invoice itself was
    // cancelled. concat_ws skips nulls, so an invoice billed but not cancelled at the service
    // would read just "t".
    EXPECT_EQ(scalar(u"SELECT concat_ws(' ', supplier_pay_data_faturamento IS NOT NULL, "
                     "supplier_pay_data_cancelada) FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 11801"_s),
              u"t 2026-12-17 10:00:00"_s);
}

// The order has no transaction code, so the revalidation fails. Called directly, that step throws;
// behind the send button the same text ends up as a red line, no lot reaches the manager and the
// invoice stays in 'D'.
TEST_F(IntegracoesTest, AFailedRevalidationSendsNoLot)
{
    exec(u"UPDATE korva_fin.cliente SET forma_analise_credito = 2 WHERE codigo_cliente = 1180"_s);
    exec(u"UPDATE korva_nfe.nota_fiscal SET situacao = 'D'"_s);
    centro([&](TF_eDoc& c) {
        c.btnEnvia->click();
        bool vermelho = false;
        for (const Linha& l : log(c))
            vermelho = vermelho || (l.cor == QColor(Qt::red) && l.texto.contains(u"pré-autorização Supplier Pay"_s));
        EXPECT_TRUE(vermelho);
    });
    EXPECT_TRUE(m_manager->lots().isEmpty());
    EXPECT_EQ(scalar(u"SELECT situacao FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 11801"_s), u"D"_s);
}

// Turns on the credit, card, monitoring, REST and traceability steps together and checks their
// relative order, which the tests of single steps cannot show.
TEST_F(IntegracoesTest, WithEverySwitchOnTheStepsRunInTheSendsOrder)
{
    // Traceability takes two switches, this one on the customer and integra_safe_trace on the
    // company's parameters.
    exec(u"UPDATE korva_fin.cliente SET forma_analise_credito = 2, ativo_safe_trace = 1 WHERE codigo_cliente = 1180"_s);
    exec(u"UPDATE korva_ven.pedido SET supplier_codigo_transacao = 'TX-11801' WHERE sequencial_pedido = 11801"_s);
    exec(u"UPDATE korva_ven.parametros SET utiliza_monitoramento_viagem = 1, layout_integracao = 'R', "
         "integra_safe_trace = 1"_s);
    // Valid for another day and well above the invoice's 1000.01, so the card check passes and the
    // later steps are reached.
    historico(u"2026-12-18 10:00:00"_s, 7, u"2000"_s);
    clientesIntegracao().checkout = [&] { return std::make_unique<CheckoutGravado>(m_chamadas, u"OK"_s, u"OK"_s); };
    clientesIntegracao().viagem = [&] { return std::make_unique<ViagemGravada>(m_chamadas); };
    clientesIntegracao().viagensRest = [&] { return std::make_unique<ViagensRestGravadas>(m_chamadas); };
    clientesIntegracao().safeTrace = [&] { return std::make_unique<SafeTraceGravado>(m_chamadas); };
    QStringList passos;
    centro([&](TF_eDoc& c) {
        // Both flags are checked on the open centre, so a missing parameter shows up here and not
        // as a puzzling gap in the list of steps.
        ASSERT_TRUE(c.utilizaSistemaMonitoramento);
        ASSERT_TRUE(c.utilizaIntegracaoSafeTrace);
        c.selecionarNFe();
        // As the send runs them around its lot.
        c.etapas().antesDoEnvio(c);
        c.etapas().depoisDoEnvio(c);
        c.etapas().integracoesRomaneio(c);
        for (const Linha& l : log(c)) {
            // Keeps the lines that announce a step and drops those that report its result. The
            // last announcement has no dots, hence the second condition.
            if (l.texto.contains(u"..."_s) || l.texto.startsWith(u"Iniciando"_s))
                passos << l.texto;
            // The manager's password, plain or as the cookie carries it, is in no line.
            EXPECT_FALSE(l.texto.contains(u"1nt#g"_s) || l.texto.contains(u"1nt%23g"_s)) << l.texto.toStdString();
        }
    });
    EXPECT_EQ(passos, (QStringList{u"Supplier Pay - Validando Pré-Autorizações...NFE 1"_s,
                                   u"Integração Vendas Cartão - Consultando Pagamento ...NFE 1"_s,
                                   u"Supplier Pay - Enviando Faturamento ...NFE 1"_s,
                                   u"Supplier Pay - Solicitando Boletos ...NFE 1"_s,
                                   u"Integração Vendas Cartão - Atualizando valor da transação ...NFE 1"_s,
                                   u"Iniciando o envio do XML da Viagem... Romaneio: 1180"_s,
                                   u"Iniciando o envio do XML da Safe Trace... Romaneio: 1180"_s,
                                   u"Iniciando Integração Trafegus"_s}));
    // Confirms from the clients' side the order that the log claims. The credit service has no
    // recorder here, so its steps show up in the log alone.
    EXPECT_EQ(m_chamadas, (QStringList{u"consulta 11801"_s, u"captura 11801"_s, u"envia 1180 3"_s,
                                       u"safetrace 1180"_s, u"rest 3 1180"_s}));
}

} // namespace integracoes_t
} // namespace korva
