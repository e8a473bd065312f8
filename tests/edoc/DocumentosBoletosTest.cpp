/*
 * Drives the document centre's boleto, duplicate, certificate and voucher commands against a test
 * database, a fake document manager and scripted dialogs. The fixture seeds two invoices on one
 * load list and installs a recording form in the global services, so what the centre asks of the
 * boleto form comes back as text in a list. A test adjusts rows with SQL, opens the centre, runs a
 * command inside the modal callback and then compares the recorded calls, the log lines or the
 * printed pages. Invoice selections travel to the form as rows of korva.clausula_in under a
 * numeric key, and several tests also check that those rows are gone after the run.
 */
#include "edoc/actions/U_eDoc_Documentos.h"

#include "banking/U_EdocImpressaoBoleto_Centro.h"
#include "core/Exportacao.h"
#include "core/U_KORVA.h"
#include "core/Versao.h"
#include "db/Field.h"
#include "db/Query.h"
#include "edoc/U_eDoc.h"
#include "edoc/U_eDoc_Etapas.h"
#include "framework/U_Preview.h"
#include "layouts/RespostaSetup.h"
#include "print/JobSink.h"
#include "print/RecordingSink.h"
#include "print/ReportViewer.h"
#include "support/FakeDocumentManager.h"
#include "support/Golden.h"
#include "ModeloPaginas.h"
#include "support/NFe.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QPushButton>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace korva {
namespace documentos_t {

// Written into the outgoing invoices by nota() and handed to the centre by centro(). Both have to
// use the same number, or the centre opens on a load list without the seeded invoices.
constexpr int kRomaneio = 1152;
// Also the company's cgc in SetUp. The access keys built in this file carry the same number
// without punctuation, 33444555000181.
const QString kCnpj = u"33.444.555/0001-81"_s;
// SetUp repeats this group, user and password as SQL literals in korva_nfe.parametros, so a change
// here has to be made there too.
const test::FakeDocumentManager::Credentials kManager{u"grupo 3"_s, kCnpj, u"documentos"_s, u"d0c#1"_s};

// Records what the centre asks of the boleto form.
class BoletosGravados : public BoletosCentro {
public:
    // Keeps a reference to the list and a pointer to the callback instead of copies. Several forms
    // can therefore write to one list, and a callback assigned after the form was built is still
    // seen.
    BoletosGravados(QStringList& chamadas, bool resultado, const std::function<void()>* durante = nullptr)
        : m_chamadas(chamadas), m_resultado(resultado), m_durante(durante)
    {
    }
    // The company comes as a double, and arg() prints 3.0 as "3", which gives entries such as
    // "preparar 3 1".
    void preparar(double empresa, int apenas) override
    {
        m_chamadas << u"preparar %1 %2"_s.arg(empresa).arg(apenas);
    }
    // Reads the invoices of key 9 during the call, because the centre has removed those rows by
    // the time a test can look. The two flags print as 1 or 0, as in "gerar Enviar 1 0
    // [11701,11702]".
    bool gerenciarGeracaoBoleto(Operacao op, bool enviar, bool linha) override
    {
        // Indexed by the value of the operation, so the names must stay in the order of the
        // Operacao enum.
        static const char* nomes[] = {"Enviar", "Reenviar", "Visualizar"};
        QStringList notas;
        db::Query q;
        // The ORDER BY inside the aggregate fixes the order of the list, so the expected text does
        // not depend on the order the rows were inserted in.
        q.setSql(u"SELECT string_agg(numero::text, ',' ORDER BY numero) FROM korva.clausula_in WHERE chave = 9"_s);
        q.open();
        m_chamadas << u"gerar %1 %2 %3 [%4]"_s.arg(QString::fromLatin1(nomes[op])).arg(enviar).arg(linha).arg(
                          q.field(0).asString());
        return m_resultado;
    }
    // Works like the boleto call but reads key 8. After recording, it runs the callback while the
    // centre is still in the middle of its documents run, which is where the panel test looks at
    // the buttons.
    bool visualizarDuplicatas() override
    {
        db::Query q;
        q.setSql(u"SELECT string_agg(numero::text, ',' ORDER BY numero) FROM korva.clausula_in WHERE chave = 8"_s);
        q.open();
        m_chamadas << u"duplicatas ["_s + q.field(0).asString() + u']';
        // Both checks are needed: the pointer may be null, and calling an empty std::function
        // throws std::bad_function_call.
        if (m_durante && *m_durante)
            (*m_durante)();
        return true;
    }
    // Records title and bank number as they stand at the moment of sending, for example
    // "11701:00000000001". This shows whether the number was assigned before the call. The walk
    // leaves the dataset at its end.
    void enviarServico(db::Dataset& titulos, db::Dataset&, QTextEdit*) override
    {
        QStringList t;
        for (titulos.first(); !titulos.eof(); titulos.next())
            t << titulos.fieldByName(u"SEQUENCIAL_TITULO_RECEBER"_s).asString() + u':' +
                     titulos.fieldByName(u"NUMERO_TITULO_BANCO"_s).asString();
        m_chamadas << u"servico "_s + t.join(u',');
    }
    void gravarPdfServico(db::Dataset& t) override { m_chamadas << u"pdf %1"_s.arg(t.recordCount()); }
    void imprimirLoteServico(db::Dataset& t) override { m_chamadas << u"lote %1"_s.arg(t.recordCount()); }
    // Passes on the centre's own SQL, so the titles given to the recording methods above come from
    // a real query on the test database.
    QString sqlTitulosServico() const override { return SqlTitulosServicoCentro(); }

private:
    // Refers to the fixture's list, which has to outlive the form.
    QStringList& m_chamadas;
    bool m_resultado;
    const std::function<void()>* m_durante;
};

// Company 3's load list 1152: NF-e 11701 of an order collected by boleto
// (kind 117, account 1170 of bank 341), NF-e 11702 of an order with
// duplicates (kind 118, type "CA").
class DocumentosBoletosTest : public test::DbTest {
protected:
    // The base class is set up first because the rest runs SQL. The rows go in after the manager
    // has started, and the two invoices come after the company, customer, account and collection
    // kinds they refer to.
    void SetUp() override
    {
        DbTest::SetUp();
        m_dialogos = std::make_unique<test::ScriptedDialogs>();
        m_manager = std::make_unique<test::FakeDocumentManager>(kManager);
        // Started before the parameters row below stores port(), which is how the centre finds
        // this manager.
        m_manager->start();
        m_manager->setCertificateExpiry(u"17/12/2027 10:00:00"_s);
        // These tables are emptied completely, which lets tests update or aggregate them without a
        // filter. Linking rows go first: relationships before titles, outgoing invoices before the
        // NF-e they point to.
        for (const char* t : {"korva_fin.relacionamento_titulo_receber", "korva_fin.titulo_receber",
                              "korva_fin.homologacao_boleto", "korva_mat.nota_saida", "korva_nfe.nota_fiscal"})
            exec(u"DELETE FROM "_s + QString::fromLatin1(t));
        // Covers the orders nota() creates for n from 1 to 9.
        exec(u"DELETE FROM korva_ven.pedido WHERE sequencial_pedido BETWEEN 11701 AND 11709"_s);
        exec(u"DELETE FROM korva_fin.banco WHERE codigo_banco = 341"_s);
        exec(u"DELETE FROM korva_fin.conta_corrente WHERE sequencial_conta_corrente = 1170"_s);
        exec(u"DELETE FROM korva_fin.especie_cobranca WHERE id_especie_cobranca IN (117, 118)"_s);
        exec(u"DELETE FROM korva_fin.cliente WHERE codigo_cliente = 1170"_s);
        exec(u"INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, endereco, numero, cep, cidade, uf) "
             "VALUES (1170, 'CLIENTE', '%1', 'RUA A', '10', '01305000', 'SAO PAULO', 'SP')"_s.arg(
                 test::cnpjDe(u"445556660001"_s)));
        exec(u"DELETE FROM korva_nfe.parametros WHERE codigo_empresa = 3"_s);
        exec(u"DELETE FROM korva_ven.parametros WHERE codigo_empresa = 3"_s);
        exec(u"DELETE FROM korva_fis.empresa WHERE codigo_empresa = 3"_s);
        exec(u"INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade) "
             "VALUES (3, 'FRIGORIFICO TRES', '%1', 'SP', 'BAURU')"_s.arg(kCnpj));
        exec(u"INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (3, 1)"_s);
        exec(u"INSERT INTO korva_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, "
             "edoc_senha, edoc_delimitador) VALUES (3, 'http://127.0.0.1', %1, 'grupo 3', 'documentos', 'd0c#1', "
             "'|')"_s.arg(m_manager->port()));
        // The type, not the id, separates the two kinds: titles of 117 are expected in the boleto
        // call and titles of 118 in the duplicates call.
        exec(u"INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) "
             "VALUES (117, 'BOLETO', 'CO'), (118, 'CARTEIRA', 'CA')"_s);
        exec(u"INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, numero_conta, digito, codigo_empresa) "
             "VALUES (1170, '12345', '6', 3)"_s);
        exec(u"INSERT INTO korva_fin.banco (codigo_banco, sequencial_conta_corrente) VALUES (341, 1170)"_s);
        // Approves account 1170 for kind 117 only. Removing this row is what makes the boleto
        // start refuse in the approval case.
        exec(u"INSERT INTO korva_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente) "
             "VALUES (117, 1170)"_s);
        // Inserts a row only if the table is empty. The update that follows then gives 'padrao'
        // whether the row was new or left with another layout by an earlier test.
        exec(u"INSERT INTO korva.config_korva (imprime_duplicata) SELECT 'padrao' "
             "WHERE NOT EXISTS (SELECT 1 FROM korva.config_korva)"_s);
        exec(u"UPDATE korva.config_korva SET imprime_duplicata = 'padrao'"_s);
        nota(1, 117);
        nota(2, 118);
        exec(u"SELECT korva.pkg_korva__set_empresa(3)"_s);
        // Split out of SetUp because one test has to install the recorder again after the module
        // has put in its own services.
        instalaBoletos();
    }

    void instalaBoletos()
    {
        // The result is copied when the centre asks for a form, so m_resultado must be set before
        // the command runs. The callback goes in by address and may be set later.
        servicosCentro().boletos = [this] { return std::make_unique<BoletosGravados>(m_chamadas, m_resultado, &m_durante); };
    }

    void TearDown() override
    {
        // The services are global and the boleto factory captures this fixture, so the hooks are
        // cleared before the fixture is destroyed. Otherwise the next user of the services would
        // call into a dead object.
        servicosCentro().boletos = nullptr;
        servicosCentro().certificado = nullptr;
        m_manager.reset();
        m_dialogos.reset();
        DbTest::TearDown();
    }

    // Creates one invoice with its order, NF-e, title and the link between title and invoice, all
    // under the id 11700 + n. For n = 2 and kind 118 that is id 11702, title "2/1", created at
    // 08:00:02. The default situation 'A' is the one the documents run accepts as authorised.
    void nota(int n, int especie, const QString& situacao = u"A"_s)
    {
        const int id = 11700 + n;
        exec(u"INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, id_especie_cobranca) "
             "VALUES (%1, 3, %2)"_s.arg(id).arg(especie));
        exec(u"INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, "
             "tipo_documento, numero, serie, chave_acesso, origem, sequencial_nota, data_criacao, razao_social) "
             "VALUES (%1, 3, '%2', 1, 'S', %3, '1', '%4', 'A', %1, TIMESTAMP '2026-12-17 08:00:00' + "
             "interval '%3 second', 'CLIENTE')"_s.arg(id)
                 .arg(situacao)
                 .arg(n)
                 .arg(test::chaveAcesso(35, QDate(2026, 12, 17), u"33444555000181"_s, 55, 1, n, 1, 30000000 + n)));
        // The load list number in this row is what brings the invoice into centro(). The customer
        // code is left out, so tests that need it set it themselves.
        exec(u"INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, "
             "sequencial_romaneio, sequencial_pedido, nota_saida, serie, data_saida, valor_total) "
             "VALUES (%1, %1, 3, %2, %1, %3, '1', TIMESTAMP '2026-12-17 08:00:00', 100)"_s.arg(id)
                 .arg(kRomaneio)
                 .arg(n));
        exec(u"INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, "
             "id_especie_cobranca, codigo_banco, sequencial_conta_corrente, valor, codigo_cliente, data_emissao, "
             "data_vencimento) VALUES (%1, 3, '%2/1', %3, 341, 1170, 100, 1170, DATE '2026-12-17', "
             "DATE '2027-01-16')"_s.arg(id)
                 .arg(n)
                 .arg(especie));
        // Links the title to the outgoing invoice only. The order column stays null until a test
        // fills it.
        exec(u"INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, "
             "sequencial_titulo_receber, sequencial_nota_saida) VALUES (%1, %1, %1)"_s.arg(id));
    }

    // Opens the centre on the load list, ticks its rows and runs the steps while the window is
    // modal. The steps must do their checks on the centre inside the callback, since it is
    // destroyed when this method returns. An ASSERT in the steps leaves only the callback, not the
    // test.
    void centro(const std::function<void(TF_eDoc&)>& passos)
    {
        TF_eDoc c;
        // gerenciarRomaneio() takes no argument: the load list reaches it through key 14, so this
        // row has to exist before the call.
        InsereClausulaIn(14, kRomaneio);
        // Registered before the centre is opened, because that call does not return until the
        // modal has been answered.
        m_dialogos->expectModal([&](QWidget*) {
            db::Query& q = *c.Q_Romaneio;
            for (q.first(); !q.eof(); q.next()) {
                q.edit();
                q.fieldByName(u"SEL"_s).setAsInteger(1);
                q.post();
            }
            // The loop ends past the last row. Going back gives the steps a current record to work
            // on.
            q.first();
            passos(c);
            return 0;
        });
        c.gerenciarRomaneio();
        m_dialogos->verify();
    }

    // Returns the progress lines in order without the blank ones. An empty QTextDocument still has
    // one block, so without the filter a silent run would give one empty string instead of an
    // empty list.
    static QStringList log(const TF_eDoc& c)
    {
        QStringList r;
        for (QTextBlock b = c.RichProgresso->document()->begin(); b.isValid(); b = b.next())
            if (!b.text().isEmpty())
                r.append(b.text());
        return r;
    }

    std::unique_ptr<test::ScriptedDialogs> m_dialogos;
    std::unique_ptr<test::FakeDocumentManager> m_manager;
    // Grows through the whole test, across several centres and forms. Tests that loop over cases
    // clear it at the start of each one.
    QStringList m_chamadas;
    // What the recorded boleto call answers; false leads the centre to log the failure line.
    bool m_resultado = true;
    // Runs while the standard duplicates are in the preview.
    std::function<void()> m_durante;
};

// The cases run on the same rows and their changes add up: the digitable line set by the second is
// still there in the third. A line on one invoice is enough to turn the operation from Enviar to
// Reenviar for both.
TEST_F(DocumentosBoletosTest, TheBoletoStartGoesByTheDigitableLineAndTheApproval)
{
    struct Caso {
        const char* nome;
        const char* ajuste;
        bool resultado;
        QStringList chamadas;
        QStringList linhas;
    };
    const Caso casos[] = {
        {"first send", "", true, {u"preparar 3 1"_s, u"gerar Enviar 1 0 [11701,11702]"_s},
         {u"Iniciando geração e envio dos Boletos..."_s, u"Geração dos Boletos Concluída..."_s}},
        {"with a digitable line", "UPDATE korva_nfe.nota_fiscal SET linha_digitavel = '34191' WHERE numero = 1",
         false, {u"preparar 3 1"_s, u"gerar Reenviar 1 0 [11701,11702]"_s},
         {u"Iniciando geração e envio dos Boletos..."_s, u"Falha no Envio dos Boletos!"_s}},
        {"an unapproved account", "DELETE FROM korva_fin.homologacao_boleto", true, {}, {}},
    };
    // On the load-list tab the boleto invoices are every invoice of its load lists.
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        m_chamadas.clear();
        m_resultado = k.resultado;
        // The first case has no adjustment, and an empty string is not sent to the database.
        if (*k.ajuste)
            exec(QString::fromLatin1(k.ajuste));
        centro([&](TF_eDoc& c) {
            // An empty call list marks the refused case. The message joins account '12345' and
            // digit '6' as 12345-6 and pads kind 117 to 00117.
            if (k.chamadas.isEmpty())
                m_dialogos->expectMessage(
                    u"ATENÇÃO: Não está homologada a impressão de boleto para a conta 12345-6, espécie de cobrança "
                    "00117  e versão do sistema  "_s +
                        VersaoSistema() +
                        u" e não será possível a emissão do boleto, por favor, contacte o administrador do sistema!"_s);
            c.etapas().iniciarGeracaoBoletos(c, *c.selecionarNFe());
            EXPECT_EQ(log(c), k.linhas);
        });
        EXPECT_EQ(m_chamadas, k.chamadas);
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva.clausula_in WHERE chave IN (7, 9)"_s), u"0"_s);
    }
}

// Invoice 2 has a title of type "CA" and goes to the duplicates. Invoice 1 is collected by boleto
// and goes to the preview. The form is prepared once for each of the two, here with 0 as second
// argument where the sending run passes 1.
TEST_F(DocumentosBoletosTest, DocumentosShowsTheDuplicatesThenTheBoletosOfAuthorisedInvoices)
{
    centro([&](TF_eDoc& c) { c.btnDocumentos->click(); });
    EXPECT_EQ(m_chamadas, (QStringList{u"preparar 3 0"_s, u"duplicatas [11702]"_s, u"preparar 3 0"_s,
                                       u"gerar Visualizar 1 0 [11701]"_s}));
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva.clausula_in WHERE chave IN (7, 8, 9)"_s), u"0"_s);
}

// On the NFS-e tab "Documentos" previews the boletos of the NFS-e's invoice.
TEST_F(DocumentosBoletosTest, DocumentosOnTheNfseTabShowsTheBoletosOfItsInvoice)
{
    exec(u"UPDATE korva_nfe.nota_fiscal SET especie = 'NFS' WHERE id_nota_fiscal = 11701"_s);
    // Cleared first so that invoice 11701 is the only one under key 27, the key handed to
    // gerenciarNFSe() below.
    LimpaClausulaIn(27);
    InsereClausulaIn(27, 11701);
    TF_eDoc c;
    m_dialogos->expectModal([&](QWidget*) {
        EXPECT_EQ(c.PageControl1->currentWidget(), c.tsNFSe);
        EXPECT_TRUE(c.btnDocumentos->isVisible() && c.btnDocumentos->isEnabled());
        c.btnDocumentos->click();
        return 0;
    });
    c.gerenciarNFSe(27);
    m_dialogos->verify();
    // There is one prepare and no duplicates call, unlike the load list run: the selection holds
    // only invoice 1, whose title is of the boleto kind.
    EXPECT_EQ(m_chamadas, (QStringList{u"preparar 3 0"_s, u"gerar Visualizar 1 0 [11701]"_s}));
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva.clausula_in WHERE chave IN (7, 8, 9)"_s), u"0"_s);
}

// The expected calls show how far the run gets before it refuses. An unknown layout stops it
// before anything is prepared, while a wrong situation or settled titles are reported only after
// the duplicates were shown.
TEST_F(DocumentosBoletosTest, DocumentosRefusesWhatItMayNotPrint)
{
    struct Caso {
        const char* nome;
        const char* ajuste;
        const char* mensagem;
        QStringList chamadas;
    };
    // The layout name is stored as 'outro' but reported as OUTRO, so the centre puts it in upper
    // case before it compares or reports it.
    const Caso casos[] = {
        {"an unknown duplicate layout", "UPDATE korva.config_korva SET imprime_duplicata = 'outro'",
         "Layout de Duplicata (OUTRO) não homologado para o eDoc! Verifique os parametros de configuração do sistema.",
         {}},
        {"a typed invoice in normal form", "UPDATE korva_nfe.nota_fiscal SET situacao = 'D' WHERE numero = 2",
         "Não é permitido a impressão dos Documentos da(s) nota(s) 2 pois somente é permitido a impressão de "
         "Documentos de notas fiscais Autorizadas ou Emitidas em Contingência! ",
         {u"preparar 3 0"_s, u"duplicatas [11702]"_s}},
        {"every title settled", "UPDATE korva_fin.titulo_receber SET data_baixa = DATE '2026-12-17'",
         "Os Títulos a Receber estão baixados! Para reimprimir os boletos precisa ser feito direto no programa de "
         "Títulos a Receber.",
         {u"preparar 3 0"_s, u"duplicatas [11702]"_s}},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        m_chamadas.clear();
        // Undoes the adjustments of the previous case, so that a refusal can come only from the
        // current one.
        exec(u"UPDATE korva.config_korva SET imprime_duplicata = 'padrao'"_s);
        exec(u"UPDATE korva_nfe.nota_fiscal SET situacao = 'A', forma_emissao = 1"_s);
        exec(u"UPDATE korva_fin.titulo_receber SET data_baixa = NULL"_s);
        exec(QString::fromLatin1(k.ajuste));
        centro([&](TF_eDoc& c) {
            m_dialogos->expectMessage(QString::fromUtf8(k.mensagem), ui::Ok);
            c.btnDocumentos->click();
            // The button must be usable again after a refusal, so that the user can correct the
            // data and retry.
            EXPECT_TRUE(c.btnDocumentos->isEnabled());
        });
        EXPECT_EQ(m_chamadas, k.chamadas);
    }
    // A typed invoice issued in contingency passes.
    m_chamadas.clear();
    exec(u"UPDATE korva_nfe.nota_fiscal SET situacao = 'D', forma_emissao = 6 WHERE numero = 2"_s);
    exec(u"UPDATE korva_fin.titulo_receber SET data_baixa = NULL"_s);
    centro([&](TF_eDoc& c) { c.btnDocumentos->click(); });
    // Four calls are the complete run: prepare, duplicates, prepare, boletos. The refused case
    // with situation 'D' stopped after two.
    EXPECT_EQ(m_chamadas.size(), 4);
}

TEST_F(DocumentosBoletosTest, CertificadosOpensOneScreenForTheInvoiceWithItsCompany)
{
    QStringList telas;
    // Turns each certificate request into one line. The last arg() takes company name and city
    // together, so a percent sign in the name could not be taken for a placeholder.
    servicosCentro().certificado = [&](const CertificadoNota& n) {
        telas << u"%1 %2 %3 %4 %5"_s.arg(n.SequencialNotaSaida).arg(n.NotaSaida).arg(n.CodigoEmpresa).arg(
                     n.NomeEmpresa, n.Cidade);
    };
    TF_eDoc c;
    m_dialogos->expectModal([&](QWidget*) {
        EXPECT_TRUE(c.btnCertificados->isVisible());
        EXPECT_TRUE(c.btnCertificados->isEnabled());
        c.btnCertificados->click();
        return 0;
    });
    c.gerenciarNFe(11701);
    m_dialogos->verify();
    // The city arrives already joined with the state: BAURU and SP from the company row become
    // "BAURU - SP".
    EXPECT_EQ(telas, (QStringList{u"11701 1 3 FRIGORIFICO TRES BAURU - SP"_s}));
}

// "Certificados" shows on the NF-e tab, which holds one invoice; the run
// itself walks the whole selection: the load list's two authorised invoices
// open a screen each, in the selection's order.
TEST_F(DocumentosBoletosTest, CertificadosOpensAScreenForEachAuthorisedInvoiceOfTheSelection)
{
    QStringList telas;
    servicosCentro().certificado = [&](const CertificadoNota& n) {
        telas << u"%1 %2 %3 %4 %5"_s.arg(n.SequencialNotaSaida).arg(n.NotaSaida).arg(n.CodigoEmpresa).arg(
                     n.NomeEmpresa, n.Cidade);
    };
    // Calls the command directly because the button is not offered on the load list tab. It runs
    // inside centro() so that both invoices are ticked.
    centro([&](TF_eDoc& c) { DocumentosCentro(c).certificados(); });
    EXPECT_EQ(telas, (QStringList{u"11701 1 3 FRIGORIFICO TRES BAURU - SP"_s, u"11702 2 3 FRIGORIFICO TRES BAURU - SP"_s}));
}

// The account's remittance type alone moves the run to the service path: send, store the PDF,
// print the batch. Neither the prepare nor the duplicates call appears, and only title 11701 is
// sent although both invoices are ticked.
TEST_F(DocumentosBoletosTest, AServiceAccountOnlySendsAndPrintsThroughTheBoletoService)
{
    exec(u"UPDATE korva_fin.conta_corrente SET tipo_remessa = 'PM'"_s);
    // A lone dot does not count as a bank number: the title is still given 00000000001 before it
    // is sent.
    exec(u"UPDATE korva_fin.titulo_receber SET numero_titulo_banco = '.'"_s);
    centro([&](TF_eDoc& c) {
        c.btnDocumentos->click();
        EXPECT_EQ(log(c), (QStringList{u"Incluindo Boletos no PlugBoleto. Por Favor, Aguarde..."_s}));
    });
    // The collection title is numbered before it goes; no duplicate is shown.
    EXPECT_EQ(m_chamadas, (QStringList{u"servico 11701:00000000001"_s, u"pdf 1"_s, u"lote 1"_s}));
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva.clausula_in WHERE chave IN (9, 10, 12, 13)"_s), u"0"_s);
}

TEST_F(DocumentosBoletosTest, AFailedNossoNumeroSendsNothing)
{
    // The other remittance type that needs a bank number before sending. The title's number is set
    // to null, so the run has to generate one.
    exec(u"UPDATE korva_fin.conta_corrente SET tipo_remessa = 'PA'"_s);
    exec(u"UPDATE korva_fin.titulo_receber SET numero_titulo_banco = NULL"_s);
    // Another title of the bank and account already holds the next number.
    exec(u"INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, "
         "id_especie_cobranca, codigo_banco, sequencial_conta_corrente, valor, numero_titulo_banco) "
         "VALUES (11799, 3, '99/1', 117, 341, 1170, 10, '00000000001')"_s);
    centro([&](TF_eDoc& c) {
        c.etapas().iniciarGeracaoBoletos(c, *c.selecionarNFe());
        const QStringList linhas = log(c);
        // Has to stop the callback on failure, since the next check reads the first line.
        ASSERT_EQ(linhas.size(), 1) << linhas.join(u'\n').toStdString();
        // Only the start is compared; the text after the colon is left open.
        EXPECT_TRUE(linhas[0].startsWith(u"Falha ao gerar o nosso número do título 11701: "_s));
        // Reads the colour from the first piece of text in the first block, which is where the
        // failure line was written.
        EXPECT_EQ(c.RichProgresso->document()->begin().begin().fragment().charFormat().foreground().color(),
                  QColor(Qt::red));
    });
    EXPECT_TRUE(m_chamadas.isEmpty()) << m_chamadas.join(u"; "_s).toStdString();
    // The title must stay without a number after the failure. The coalesce turns null into a dash,
    // so that null can be told from an empty string.
    EXPECT_EQ(scalar(u"SELECT coalesce(numero_titulo_banco, '-') FROM korva_fin.titulo_receber "
                     "WHERE sequencial_titulo_receber = 11701"_s),
              u"-"_s);
}

TEST_F(DocumentosBoletosTest, DocumentosOnAReturnNFePreviewsItsCreditVoucher)
{
    // NF-e 11705 is company 3's inbound return of invoice 1 (NF-e 11701).
    exec(u"DELETE FROM korva_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev = 1170"_s);
    // SetUp does not clear the inbound invoices or the return reports, so the test removes its own
    // rows. The report goes first because it refers to the inbound invoice.
    exec(u"DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 11705"_s);
    exec(u"INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, "
         "tipo_documento, numero, serie, chave_acesso, origem, sequencial_nota, data_criacao, razao_social) "
         "VALUES (11705, 3, 'A', 1, 'E', 5, '1', '%1', 'D', 11705, TIMESTAMP '2026-12-17 09:00:00', 'CLIENTE')"_s.arg(
             test::chaveAcesso(35, QDate(2026, 12, 17), u"33444555000181"_s, 55, 1, 5, 1, 30000005)));
    exec(u"INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, "
         "codigo_cliente, nota_entrada, serie, data_entrada, valor_total) VALUES (11705, 11705, 3, 1170, 5, '1', "
         "DATE '2026-12-17', 1234.5)"_s);
    // Ties the inbound invoice 11705 to the original sale 11701 and its order. This row is the
    // voucher that the run looks up from the NF-e.
    exec(u"INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, "
         "opcao_devolucao, sequencial_nota_entrada, sequencial_nota_saida) VALUES (1170, 11701, 'C', 11705, 11701)"_s);
    QList<print::ReportPage> paginas;
    TF_eDoc c;
    m_dialogos->expectModal([&](QWidget*) {
        EXPECT_TRUE(c.btnDocumentos->isVisible());
        // The preview opens from within the click, while the centre's modal is still being
        // answered, so its answer has to be registered here, before the click.
        m_dialogos->expectModal([&](QWidget* w) {
            // The pages are copied out while the preview exists. If another kind of window opened,
            // the cast would give null, the list would stay empty and the size check below would
            // fail.
            if (auto* p = qobject_cast<TF_Preview*>(w))
                paginas = p->ppViewer1->pages();
            return 0;
        });
        c.btnDocumentos->click();
        return 0;
    });
    c.gerenciarNFe(11705);
    m_dialogos->verify();
    ASSERT_EQ(paginas.size(), 1);
    test::expectGoldenIn(test::goldenDir(u"edoc"_s), u"voucher_credito.txt"_s, test::modeloPaginas(paginas));
    // A return NF-e goes straight to its voucher: neither duplicates nor boletos are asked of the
    // form.
    EXPECT_TRUE(m_chamadas.isEmpty());

    // A used voucher is not shown again.
    exec(u"UPDATE korva_ven.boletim_ocorrencia_dev SET voucher_utilizado = 1 WHERE id_boletim_ocorrencia_dev = 1170"_s);
    // A new centre reads the changed row. Only the centre's own modal is scripted this time, not a
    // preview.
    TF_eDoc d;
    m_dialogos->expectModal([&](QWidget*) {
        d.btnDocumentos->click();
        return 0;
    });
    d.gerenciarNFe(11705);
    m_dialogos->verify();
}

TEST_F(DocumentosBoletosTest, DocumentosListsTheCustomersInvoicesWhoseStubsDidNotComeBack)
{
    exec(u"UPDATE korva_ven.parametros SET imprime_canhoto_pendente_fat = 1, canhoto_pendente_dias = 5"_s);
    // Fixes the server date so that the ages do not depend on the day of the run. Against 30/12
    // and a limit of 5 days, invoice 2 of 17/12 is 13 days old and is due, while invoice 3 of
    // 26/12 is 4 days old and is not. The false keeps the setting for the session, not just the
    // transaction.
    exec(u"SELECT set_config('korva.data_servidor', '2026-12-30 10:00:00', false)"_s);
    exec(u"UPDATE korva_mat.nota_saida SET codigo_cliente = 1170"_s);
    exec(u"DELETE FROM korva_mat.nota_saida_canhoto"_s);
    // Invoice 1's stub came back; invoice 3 of 26/12 is too recent.
    exec(u"INSERT INTO korva_mat.nota_saida_canhoto (sequencial_nota_saida, numero_canhoto) VALUES (11701, 'C-1')"_s);
    nota(3, 117);
    // The update above ran before invoice 3 existed, so it needs its customer set here. Without it
    // the invoice would drop out for lack of a customer instead of for its date.
    exec(u"UPDATE korva_mat.nota_saida SET codigo_cliente = 1170, data_saida = TIMESTAMP '2026-12-26 08:00:00' "
         "WHERE sequencial_nota_saida = 11703"_s);
    QList<print::ReportPage> paginas;
    centro([&](TF_eDoc& c) {
        m_dialogos->expectModal([&](QWidget* w) {
            if (auto* p = qobject_cast<TF_Preview*>(w))
                paginas = p->ppViewer1->pages();
            return 0;
        });
        c.btnDocumentos->click();
    });
    ASSERT_EQ(paginas.size(), 1);
    test::expectGoldenIn(test::goldenDir(u"edoc"_s), u"canhotos_pendentes.txt"_s, test::modeloPaginas(paginas));
}

// The per-client duplicate layouts get the centre's invoices of key 8 (NF-e
// 2's invoice 11702, whose title 2/1 is of kind "CA"), never the boleto one.
TEST_F(DocumentosBoletosTest, AnAcceptedDuplicateNamePrintsThroughItsLayout)
{
    // A layout's export starts the module, which installs the real services:
    // the recording boleto form goes in after it.
    CarregaModulo();
    instalaBoletos();
    print::RecordingSink sink;
    print::JobSink::setInstance(&sink);
    // The sink is a local variable while the job sink is global. The guard takes it out on any
    // exit, including a failed ASSERT.
    const auto solta = qScopeGuard([] { print::JobSink::setInstance(nullptr); });
    exec(u"INSERT INTO korva_fin.cidade (codigo_cidade, descricao, uf) VALUES (1170, 'SAO PAULO', 'SP') "
         "ON CONFLICT DO NOTHING"_s);
    exec(u"UPDATE korva_mat.nota_saida SET codigo_cliente = 1170"_s);
    // The titles belong to the invoices' orders too.
    exec(u"UPDATE korva_fin.relacionamento_titulo_receber SET sequencial_pedido = sequencial_nota_saida"_s);
    struct Caso {
        const char* nome;
        const char* ramo;   // the company's activity chooses the duplicate text
        const char* cidade; // the standard text joins the customer's city, method C does not need it
        bool titulos;     // the layout that reads titles asks the conditions and a setup per title
    };
    // The first two names reach the same kind of raw output with and without the EDOC part. Lower
    // case and the leading blank of the third are accepted too.
    const Caso casos[] = {
        {"ex_edoc_impressao_duplicata_sorvenpilo", "NULL", "1170", false},
        {"EX_IMPRESSAO_DUPLICATA_SORVENPILO", "'FRIG'", "NULL", false},
        {" EX_EDOC_IMPRESSAO_DUPLICATA_TOLVEREDA", "'SOAP'", "NULL", true},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        sink.jobs.clear();
        sink.raw.clear();
        m_chamadas.clear();
        // Puts both titles back to 'G', so that an 'I' found afterwards was written by this case's
        // printing.
        exec(u"UPDATE korva_fin.titulo_receber SET situacao_duplicata = 'G'"_s);
        // The value goes into the SQL as it stands, which is why the table can hold both a bare
        // NULL and a quoted literal.
        exec(u"UPDATE korva_fin.cliente SET codigo_cidade = %1 WHERE codigo_cliente = 1170"_s.arg(
            QString::fromLatin1(k.cidade)));
        exec(u"UPDATE korva_fis.empresa SET ramo_atividade = %1 WHERE codigo_empresa = 3"_s.arg(
            QString::fromLatin1(k.ramo)));
        exec(u"UPDATE korva.config_korva SET imprime_duplicata = '%1'"_s.arg(QString::fromLatin1(k.nome)));
        centro([&](TF_eDoc& c) {
            // Only the layout that reads titles opens dialogs. Both answers are queued in the
            // order they are asked for; the "2%" typed here is printed as "2% AO MES".
            if (k.titulos) {
                m_dialogos->expectInput(QString(), u"2%"_s);
                m_dialogos->expectModal(test::respostaSetup(true));
            }
            c.btnDocumentos->click();
        });
        // The two kinds of layout leave their output in different places: the titles layout
        // produces a print job, the others send raw bytes to the port PRN.
        if (k.titulos) {
            ASSERT_EQ(sink.jobs.size(), 1);
            EXPECT_TRUE(sink.transcript().contains(u"\"2/1\""_s)) << sink.transcript().toStdString();
            EXPECT_TRUE(sink.transcript().contains(u"PERMANEN.DE 2% AO MES"_s));
        } else {
            ASSERT_EQ(sink.raw.size(), 1);
            EXPECT_EQ(sink.raw[0].porta, u"PRN"_s);
            const QByteArray bytes = sink.raw[0].bytes;
            EXPECT_TRUE(bytes.contains("000002") && bytes.contains("2/1") && bytes.contains("CLIENTE")) << bytes.data();
            // Invoice 1 and its title 1/1 are paid by boleto and must not slip into the
            // duplicates.
            EXPECT_FALSE(bytes.contains("000001") || bytes.contains("1/1")) << bytes.data();
        }
        // Only the title that was printed changes: 11701 keeps 'G' and 11702 becomes 'I'.
        EXPECT_EQ(scalar(u"SELECT string_agg(situacao_duplicata, ' ' ORDER BY sequencial_titulo_receber) "
                         "FROM korva_fin.titulo_receber"_s),
                  u"G I"_s);
        // The run goes on to the boleto of NF-e 1; the layouts' keys are cleared.
        EXPECT_EQ(m_chamadas, (QStringList{u"preparar 3 0"_s, u"gerar Visualizar 1 0 [11701]"_s}));
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva.clausula_in WHERE chave IN (0, 2, 7, 8, 9)"_s), u"0"_s);
    }
}

// Under country code 5860 the documents run turns off the form-printing
// panel's buttons, elsewhere the manager panel's; "Formulário" comes back only
// on the load-list tab.
TEST_F(DocumentosBoletosTest, TheDocumentsRunTurnsOffThePanelOfItsCountry)
{
    struct Caso {
        const char* nome;
        int pais;
        int utilizaNfe;
        bool painelImpressao; // the button clicked and the buttons turned off
        bool porNFe;          // the centre opened on NF-e 2 instead of the load list
    };
    const Caso casos[] = {
        {"country 5860 without NF-e, on the load list", 5860, 0, true, false},
        {"country 5860 without NF-e, on an invoice", 5860, 0, true, true},
        {"another country", 1058, 1, false, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        m_chamadas.clear();
        exec(u"UPDATE korva.config_korva SET codigo_pais_empresa = %1"_s.arg(k.pais));
        exec(u"UPDATE korva_ven.parametros SET utiliza_nfe = %1 WHERE codigo_empresa = 3"_s.arg(k.utilizaNfe));
        // Shared by both ways of opening the centre. It checks the buttons twice: during the
        // duplicates call through the callback, and again once the click has returned.
        const auto documentos = [&](TF_eDoc& c) {
            QPushButton* botao = k.painelImpressao ? c.btnDocumentosFormulario : c.btnDocumentos;
            ASSERT_TRUE(botao->isVisible());
            ASSERT_TRUE(botao->isEnabled());
            const QList<QPushButton*> impressao{c.BtnCancelaIntegral, c.btnCancelaImpressaoFormulario,
                                                c.btnComprovanteFormulario, c.btnDocumentosFormulario};
            const QList<QPushButton*> manager{c.btnEnvia, c.btnDocumentos, c.btnComprovantes};
            // Turned on by hand so that all buttons of both lists start enabled, and a disabled
            // one during the run can only be the run's doing.
            c.btnCancelaImpressaoFormulario->setEnabled(true);
            m_durante = [&] {
                for (QPushButton* b : impressao)
                    EXPECT_EQ(b->isEnabled(), !k.painelImpressao) << b->objectName().toStdString();
                for (QPushButton* b : manager)
                    EXPECT_EQ(b->isEnabled(), k.painelImpressao) << b->objectName().toStdString();
            };
            botao->click();
            // The callback refers to variables of this lambda, so it must not outlive it.
            m_durante = nullptr;
            // All buttons come back, except that the cancel button of the form panel stays off
            // when the centre was opened on an NF-e. In the second case it is therefore the only
            // one expected to be disabled.
            for (QPushButton* b : impressao + manager)
                EXPECT_EQ(b->isEnabled(), b != c.btnCancelaImpressaoFormulario || !k.porNFe)
                    << b->objectName().toStdString();
        };
        if (k.porNFe) {
            TF_eDoc c;
            m_dialogos->expectModal([&](QWidget*) {
                documentos(c);
                return 0;
            });
            // Opens on NF-e 2 because its title is of the duplicate kind. With NF-e 1 there would
            // be no duplicates call, and the button checks in the callback would not run.
            c.gerenciarNFe(11702);
            m_dialogos->verify();
        } else {
            centro(documentos);
        }
        // Proves that the callback had its chance to run. value() gives an empty string if the
        // list is too short, where indexing would go out of range.
        EXPECT_EQ(m_chamadas.value(1), u"duplicatas [11702]"_s);
    }
}
// Each ticked NF-e of the load list has an unused voucher: only the last one's
// is shown.
TEST_F(DocumentosBoletosTest, OnlyTheLastNFesVoucherIsShown)
{
    exec(u"DELETE FROM korva_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev IN (1170, 1171, 1172)"_s);
    exec(u"DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada IN (11705, 11706, 11707)"_s);
    // Gives both sales a return and a voucher. For n = 2 these are inbound invoice 11707 with
    // number 82 and voucher 1172, pointing to order and sale 11702.
    for (int n : {1, 2}) {
        exec(u"INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, "
             "codigo_cliente, nota_entrada, serie, data_entrada, valor_total) VALUES (%1, %2, 3, 1170, %3, '1', "
             "DATE '2026-12-17', 10)"_s.arg(11705 + n).arg(11700 + n).arg(80 + n));
        exec(u"INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, "
             "opcao_devolucao, sequencial_nota_entrada, sequencial_nota_saida) VALUES (%1, %2, 'C', %3, %2)"_s
                 .arg(1170 + n)
                 .arg(11700 + n)
                 .arg(11705 + n));
    }
    // Gets one entry per preview, so its size tells how many vouchers were shown.
    QStringList textos;
    centro([&](TF_eDoc& c) {
        m_dialogos->expectModal([&](QWidget* w) {
            if (auto* p = qobject_cast<TF_Preview*>(w))
                textos << QString::fromUtf8(test::modeloPaginas(p->ppViewer1->pages()));
            return 0;
        });
        c.btnDocumentos->click();
    });
    ASSERT_EQ(textos.size(), 1);
    // Number and series of the inbound invoice: 82 belongs to NF-e 2, the last of the selection,
    // and 81 to NF-e 1.
    EXPECT_TRUE(textos[0].contains(u"82 / 1"_s)) << textos[0].toStdString();
    EXPECT_FALSE(textos[0].contains(u"81 / 1"_s));
    // SetUp leaves these two tables alone, so the rows are removed here and do not reach the tests
    // that follow.
    exec(u"DELETE FROM korva_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev IN (1171, 1172)"_s);
    exec(u"DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada IN (11706, 11707)"_s);
}

} // namespace documentos_t
} // namespace korva
