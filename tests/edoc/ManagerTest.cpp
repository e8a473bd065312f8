/*
 * Drives the e-Doc centre form, its HTTP client and the Tx2 writer against a fake manager and a
 * PostgreSQL test database, and checks the requests sent, the texts shown and the errors raised.
 * Settings travel from the korva_nfe.parametros row through configurarManager into the client, so
 * a changed row has no effect until a form is configured again. Most tests therefore change the
 * row, call centro(), script a reply and then act. The tests at the end need no database: they
 * call the client's address rules and its download directly.
 */
#include "edoc/U_eDoc.h"
#include "edoc/U_eDoc_Manager.h"
#include "edoc/U_eDoc_Tx2.h"

#include "core/Excecao.h"
#include "db/Query.h"
#include "net/HttpClient.h"
#include "support/ConfiguracaoTeste.h"
#include "support/FakeDocumentManager.h"
#include "support/FakeHttpServer.h"
#include "support/NFe.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTextEdit>

#include <chrono>
#include <optional>
#include <string_view>
#include <memory>

using namespace Qt::StringLiterals;

namespace korva {
namespace {

using test::FakeDocumentManager;

// A password that would break a cookie written without encoding.
const QString kSenha = u"s&nh=a;çã"_s;
// The CNPJ is punctuated here and in the company row, while the client is expected to send digits
// only. Group, user and password must match the settings row that SetUp writes.
const FakeDocumentManager::Credentials kManager{u"grupo 1"_s, u"11.222.333/0001-81"_s, u"manager"_s, kSenha};
// Used for both the connection and the whole request. The transport test allows this plus 1000 ms
// and scripts a reply delayed by 3000 ms, so a larger value must keep that sum below 3000 or
// waiting out the reply would pass.
constexpr int kTempoLimiteMs = 500;
// Ends in a carriage return because the specific reason is appended straight after it in the
// expected dialog text.
const QString kErroConfiguracao =
    u"Ocorreu um erro ao configurar os Parâmetros do eDoc. Segue abaixo o erro retornado.\r"_s;

// Company 1's manager settings point at a fake manager; the server's clock is
// fixed; the client's time-outs are short. Document 1 is the centre's NF-e.
class ManagerTest : public test::DbTest {
protected:
    // Rows are deleted and written again so that each test starts from known values whatever the
    // database held before.
    void SetUp() override
    {
        DbTest::SetUp();
        m_config = std::make_unique<test::ConfiguracaoTeste>("[edoc]\ntempo_limite_ms=" +
                                                             QByteArray::number(kTempoLimiteMs) + "\ntempo_conexao_ms=" +
                                                             QByteArray::number(kTempoLimiteMs) + "\n");
        // A fatal failure here skips the test body, but GoogleTest still calls TearDown, which
        // then resets pointers that are still null.
        ASSERT_TRUE(m_config->valida());

        // A dialog no test step expects fails the test instead of waiting.
        m_dialogos = std::make_unique<test::ScriptedDialogs>();
        m_manager = std::make_unique<FakeDocumentManager>(kManager);
        // Must come before the settings row is written, because that row stores the port the
        // running fake listens on.
        m_manager->start();
        exec(u"DELETE FROM korva_nfe.parametros"_s);
        exec(u"DELETE FROM korva_ven.parametros WHERE codigo_empresa = 1"_s);
        exec(u"DELETE FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 1"_s);
        exec(u"DELETE FROM korva_fis.empresa WHERE codigo_empresa = 1"_s);
        exec(u"INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, uf) "
             "VALUES (1, 'UM', '11.222.333/0001-81', 'SP')"_s);
        // The password is pasted between SQL quotes, so kSenha must not contain a single quote.
        // The port replaces %1 first and the password %2 second.
        exec(u"INSERT INTO korva_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, "
             "edoc_senha, edoc_delimitador, qtd_dias_notificacao) VALUES (1, 'http://127.0.0.1', %1, 'grupo 1', 'manager', "
             "'%2', '|', 10)"_s.arg(m_manager->port())
                 .arg(kSenha));
        exec(u"INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao) "
             "VALUES (1, 1, 'D', 1)"_s);
        // The false makes the setting last for the session instead of one transaction. Expected
        // day counts in the expiry test are measured from this date.
        exec(u"SELECT set_config('korva.data_servidor', '2026-12-17 10:00:00', false)"_s);
    }

    void TearDown() override
    {
        // The form goes first, since its client points at the fake manager and its query uses the
        // database that the base class tears down last.
        m_centro.reset();
        m_manager.reset();
        m_config.reset();
        DbTest::TearDown();
    }

    // The centre on document 1, its client configured.
    TF_eDoc& centro()
    {
        // Each call replaces the form, so a reference from an earlier call dangles. Loops take a
        // new reference on each pass for that reason.
        m_centro = std::make_unique<TF_eDoc>();
        m_centro->Q_NFe->paramByName(u"id_nota_fiscal"_s).setAsInteger(1);
        m_centro->Q_NFe->open();
        m_centro->configurarManager(QVariant());
        return *m_centro;
    }

    // No text the module showed or raised holds the password, as stored or encoded.
    void semSenha(const QStringList& textos)
    {
        // Both forms are searched because the cookie carries the encoded one, which a search for
        // the stored text would miss. Percent-encoded text is plain ASCII, so reading it as
        // Latin-1 loses nothing.
        const QString codificada = QString::fromLatin1(LeitorManagerEDoc::CodificaURL(kSenha));
        for (const QString& t : textos) {
            EXPECT_FALSE(t.contains(kSenha)) << t.toStdString();
            EXPECT_FALSE(t.contains(codificada)) << t.toStdString();
        }
    }

    std::unique_ptr<test::ConfiguracaoTeste> m_config;
    // Tests that expect a dialog put a second ScriptedDialogs on the stack for just the steps
    // concerned.
    std::unique_ptr<test::ScriptedDialogs> m_dialogos;
    std::unique_ptr<FakeDocumentManager> m_manager;
    // Stays empty until centro() is called; a test that wants gerenciarNFe to do the opening
    // itself builds a local form instead.
    std::unique_ptr<TF_eDoc> m_centro;
};

TEST_F(ManagerTest, ASettingsRowConfiguresTheClientAndTheCookieCarriesThePasswordWhole)
{
    TF_eDoc& c = centro();
    m_manager->setCertificateExpiry(u"17/12/2027 10:00:00"_s);
    c.VerificaVencimentoCertificado(u"nfe"_s);
    // Fatal because front() below needs an element. A count of one also shows that configuring the
    // client sends no request of its own.
    ASSERT_EQ(m_manager->managerRequests().size(), 1);
    const FakeDocumentManager::ManagerRequest r = m_manager->managerRequests().front();
    EXPECT_EQ(r.method, u"GET"_s);
    EXPECT_EQ(r.path, u"nfe/modo"_s);
    // The command travels as a bare query name, without an equals sign, so it is kept apart from
    // the name and value pairs.
    EXPECT_EQ(r.valueless, QStringList{u"GETVENCIMENTOCERTIFICADO"_s});
    EXPECT_EQ(r.query.value(u"grupo"_s), u"grupo 1"_s);
    EXPECT_EQ(r.query.value(u"cnpj"_s), u"11222333000181"_s);
    // Inside the password & becomes %26, = becomes %3D and ; becomes %3B; ç and ã become their
    // UTF-8 bytes %C3%A7 and %C3%A3. Unencoded, the & would start another pair and the ; would end
    // the cookie early. The blank in the group is %20, not a plus sign.
    EXPECT_EQ(r.headers.value(u"cookie"_s),
              u"ManagerAPIWeb=cnpj=11222333000181&grupo=grupo%201&usuario=manager&senha=s%26nh%3Da%3B%C3%A7%C3%A3;"_s);
    EXPECT_EQ(r.cookie.value(u"senha"_s), kSenha);
    EXPECT_EQ(c.lblInfoDataCertificado->text(), u"17/12/2027 10:00:00"_s);
    EXPECT_TRUE(m_manager->problems().isEmpty()) << m_manager->problems().join(u"; "_s).toStdString();

    // A stored document answers a consultation by key in the order of Campos.
    const QString chave = test::chaveAcesso(35, QDate(2026, 12, 17), u"11222333000181"_s, 55, 1, 123, 1, 10000123);
    // Only six of the twelve fields requested below are stored. The number is the tenth, after
    // four that have no value, so reading 123 back shows that the empty fields kept their places.
    m_manager->storeDocument(chave, {{u"nprotenvio"_s, u"135260000012345"_s}, {u"chave"_s, chave},
                                     {u"cstat"_s, u"100"_s}, {u"motivo"_s, u"Autorizado o uso da NF-e"_s},
                                     {u"situacao"_s, u"Autorizada"_s}, {u"numero"_s, u"123"_s}});
    const QString linha = c.manager().get(
        u"/ManagerAPIWeb/nfe/consulta"_s,
        {{u"limite"_s, u"1"_s},
         {u"Campos"_s, u"nprotenvio,chave,cstat,motivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,numero,"
                       "serie,nprotcanc"_s},
         {u"Filtro"_s, u"chave="_s + chave}});
    TRetornoManager retorno;
    c.manager().lerRetornoManager(linha, retorno, 1);
    EXPECT_EQ(retorno.situacao, u"A"_s);
    EXPECT_EQ(retorno.descricaoSituacao, u"Autorizada"_s); // the database's description
    EXPECT_EQ(retorno.numero_documento, u"123"_s);
    m_manager->serveFile(u"danfe.pdf"_s, "%PDF-1.4 teste");
    // get() also takes a path outside the manager's API and returns the body as text.
    EXPECT_EQ(c.manager().get(u"/arquivos/danfe.pdf"_s), u"%PDF-1.4 teste"_s);
}

// The client is configured once by centro() and then refused once per missing column; it must go
// on working with the first settings throughout.
TEST_F(ManagerTest, EachMissingSettingIsShownInItsFrameAndKeepsThePreviousServer)
{
    TF_eDoc& c = centro();
    const struct {
        const char* coluna;
        QString mensagem;
    } casos[] = {
        {"edoc_host", u"Atenção! Host não configurado!"_s},
        {"edoc_porta", u"Atenção! Porta não configurada!"_s},
        {"edoc_grupo", u"Atenção! Grupo não configurado!"_s},
        {"edoc_usuario", u"Atenção! Usuario não configurado!"_s},
        {"edoc_senha", u"Atenção! Senha não configurada!"_s},
        {"edoc_delimitador", u"Atenção! Delimitador não configurado!"_s},
    };
    // The column name is a char pointer, so it is compared through string_view; a plain == would
    // compare addresses. The host has its own statement because an UPDATE cannot assign the same
    // column twice.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.coluna);
        // Any other host would be taken if a refused setting changed the client.
        exec(caso.coluna == std::string_view("edoc_host")
                 ? u"UPDATE korva_nfe.parametros SET edoc_host = NULL"_s
                 : u"UPDATE korva_nfe.parametros SET edoc_host = '10.255.255.1', %1 = NULL"_s.arg(
                       QLatin1String(caso.coluna)));
        {
            // Lives only for the refused configuration, so the request made after this block runs
            // without its expectations.
            test::ScriptedDialogs dialogs;
            dialogs.expectMessage(kErroConfiguracao + caso.mensagem, ui::Ok, ui::MsgType::Error);
            c.configurarManager(QVariant());
            ASSERT_EQ(dialogs.records().size(), 1);
            EXPECT_EQ(dialogs.records().front().caption, u"Gerenciador e-Doc"_s);
            semSenha(dialogs.messages());
        }
        // One more request on the fake, answered with Normal, proves that the client still points
        // at the first server and not at the host written with the refused row.
        const int antes = int(m_manager->managerRequests().size());
        EXPECT_EQ(c.manager().get(u"/ManagerAPIWeb/nfe/modo"_s), u"Normal"_s);
        EXPECT_EQ(m_manager->managerRequests().size(), antes + 1);
        // Restores the whole row so that the next case lacks one column only and gets that
        // column's message.
        exec(u"UPDATE korva_nfe.parametros SET edoc_host = 'http://127.0.0.1', edoc_porta = %1, edoc_grupo = 'grupo 1', "
             "edoc_usuario = 'manager', edoc_senha = '%2', edoc_delimitador = '|'"_s.arg(m_manager->port())
                 .arg(kSenha));
    }
    EXPECT_TRUE(m_manager->problems().isEmpty()) << m_manager->problems().join(u"; "_s).toStdString();
}

TEST_F(ManagerTest, TheCertificateExpiryGivesItsWarningAndColour)
{
    struct Caso {
        const char* nome;
        // nullopt writes NULL to the column, which the form then treats as 50 days.
        std::optional<int> dias; // qtd_dias_notificacao
        FakeDocumentManager::Reply resposta;
        // Empty means that the warning label must be empty too.
        QString aviso;
        bool vermelho;
        // Empty means that no dialog may appear.
        QString erro = {};
    };
    // Three parts divided by bars: the error mark, the exception class and its message. The dialog
    // shows the last two, joined by a blank, below a fixed sentence.
    const QString excecao = u"Erro|EspdManNFeException|Certificado não cadastrado"_s;
    // Days are counted by calendar date from 17/12/2026, ignoring the hour: 27/12 at 00:00 is 10
    // days away although fewer than ten times 24 hours remain. A warning needs fewer days than the
    // limit, so 9 warns and 10 does not. For the NULL limit, 14 days of December, 31 of January
    // and 4 of February make 49, which warns; one day more makes 50 and does not.
    const Caso casos[] = {
        {"N - 1 days", 10, {200, "26/12/2026 23:59:59"}, u"Faltam 9 Dia(s) para vencer o Certificado Digital!"_s, true},
        {"N days", 10, {200, "27/12/2026 00:00:00"}, {}, false},
        {"today", 10, {200, "17/12/2026 23:00:00"}, u"O Certificado Digital Vence Hoje!"_s, true},
        {"past", 10, {200, "16/12/2026 09:00:00"}, u"O Certificado Digital expirou!"_s, true},
        {"null notice days are 50", std::nullopt, {200, "04/02/2027 10:00:00"},
         u"Faltam 49 Dia(s) para vencer o Certificado Digital!"_s, true},
        {"null notice days, 50 left", std::nullopt, {200, "05/02/2027 10:00:00"}, {}, false},
        {"empty reply", 10, {200, ""}, u"Data de Validade do Certificado não encontrada!"_s, false},
        {"exception reply", 10, {200, excecao.toUtf8()}, {}, false,
         u"Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager eDoc!\r"
         "EspdManNFeException Certificado não cadastrado"_s},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Written before centro() so that the new form works from this case's limit.
        exec(caso.dias ? u"UPDATE korva_nfe.parametros SET qtd_dias_notificacao = %1"_s.arg(*caso.dias)
                       : u"UPDATE korva_nfe.parametros SET qtd_dias_notificacao = NULL"_s);
        TF_eDoc& c = centro();
        // One scripted reply serves the single request made below; a spare one would be left for
        // the next case.
        m_manager->script(u"nfe/modo"_s, caso.resposta);
        test::ScriptedDialogs dialogs;
        if (!caso.erro.isEmpty())
            dialogs.expectMessage(caso.erro, ui::Ok, ui::MsgType::Error);
        c.VerificaVencimentoCertificado(u"nfe"_s);
        semSenha(dialogs.messages());
        EXPECT_EQ(c.lblInfoCertificado->text(), caso.aviso);
        // Comparing two booleans also checks that the cases without an alert are not red.
        EXPECT_EQ(c.lblInfoDataCertificado->palette().color(QPalette::WindowText) == QColor(Qt::red), caso.vermelho);
    }
}

// The centre still opens when the expiry cannot be read.
TEST_F(ManagerTest, TheCentreOpensAfterACertificateError)
{
    // SetUp deletes this row and adds none, so the test that opens the centre through gerenciarNFe
    // supplies it.
    exec(u"INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe) VALUES (1, 1)"_s);
    m_manager->script(u"nfe/modo"_s, {200, "Erro|EspdManNFeException|Certificado não cadastrado"});
    // Built without centro(), so gerenciarNFe itself has to open the document and configure the
    // client.
    TF_eDoc c;
    test::ScriptedDialogs dialogs;
    dialogs.expectMessage(u"Não foi possível localizar o certificado digital. Favor verifique o cadastro no Manager "
                          "eDoc!\rEspdManNFeException Certificado não cadastrado"_s);
    // Set only inside the modal handler, so it shows that the window really opened in spite of the
    // certificate error.
    bool aberto = false;
    dialogs.expectModal([&](QWidget*) {
        aberto = true;
        EXPECT_FALSE(c.FSemControle); // the alive probe reached the manager
        return 0;
    });
    const TNFe nfe = c.gerenciarNFe(1);
    EXPECT_TRUE(aberto);
    // The number and the situation D are those of the row SetUp wrote, returned after the window
    // closes.
    EXPECT_EQ(nfe.id_nota_fiscal, 1);
    EXPECT_EQ(nfe.situacao, u"D"_s);
    EXPECT_EQ(nfe.descricaoSituacao, u"Digitação"_s);
}

// A company whose parameters name no manager is told so, not "()".
TEST_F(ManagerTest, ACompanyWithoutAManagerIsToldSoInTheFailureLine)
{
    exec(u"UPDATE korva_nfe.parametros SET edoc_host = NULL"_s);
    // Created before centro(), because the error dialog appears while centro() configures the
    // client.
    test::ScriptedDialogs dialogs;
    dialogs.expectMessage(kErroConfiguracao + u"Atenção! Host não configurado!"_s, ui::Ok, ui::MsgType::Error);
    TF_eDoc& c = centro();
    // Confirms that the configuration error was shown before the test goes on to the communication
    // check.
    dialogs.verify();
    // A refused configuration leaves the server as it was. This form never had one, so the address
    // is still blank, and the failure line must give a reason where it normally gives the address.
    ASSERT_TRUE(c.manager().ServerURL.trimmed().isEmpty()) << c.manager().ServerURL.toStdString();
    c.verificarComunicacaoManager();
    EXPECT_FALSE(c.pnlFalhaComunicacao->isHidden());
    EXPECT_EQ(c.lblFalhaComunicacao->text(),
              u"Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo. "
              u"(nenhum endereço do Manager eDoc nos parâmetros da empresa)"_s);
    exec(u"UPDATE korva_nfe.parametros SET edoc_host = 'http://127.0.0.1'"_s);
}

TEST_F(ManagerTest, TransportFailuresEndWithinTheTimeOutAndNeverShowThePassword)
{
    struct Caso {
        const char* nome;
        bool parado;
        FakeDocumentManager::Reply resposta;
    };
    // The third value of a reply is its delay in milliseconds and the fourth drops the connection.
    // The stopped manager needs no reply because its port has no listener.
    const Caso casos[] = {
        {"stopped manager", true, {}},
        {"reply past the time-out", false, {200, "Normal", 3000}},
        {"HTTP 500", false, {500, "erro interno"}},
        {"connection dropped", false, {200, {}, 0, true}},
    };
    QStringList textos;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Nothing is scripted for this case, since the fake is never reached and unused replies
        // would spill into the next one.
        if (caso.parado)
            exec(u"UPDATE korva_nfe.parametros SET edoc_porta = %1"_s.arg(test::FakeHttpServer::closedPort()));
        else
            for (int i = 0; i < 2; ++i) // the probe and the failing call
                m_manager->script(u"nfe/modo"_s, caso.resposta);
        test::ScriptedDialogs dialogs;
        TF_eDoc& c = centro();
        // Started after the form is built, so only the probe is timed. The limit is 500 + 1000 =
        // 1500 ms: the extra second absorbs a slow machine, yet is too short for the 3000 ms reply
        // to be waited out.
        const auto inicio = std::chrono::steady_clock::now();
        c.verificarComunicacaoManager();
        EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::milliseconds(kTempoLimiteMs + 1000));
        EXPECT_TRUE(c.FSemControle);
        EXPECT_FALSE(c.pnlFalhaComunicacao->isHidden());
        // Read from the client because the port differs between the stopped case and the others.
        const QString endereco = c.manager().ServerURL;
        EXPECT_TRUE(endereco.startsWith(u"http://127.0.0.1:"_s)) << endereco.toStdString();
        EXPECT_EQ(c.lblFalhaComunicacao->text(),
                  u"Atenção! Falha de comunicação com o Manager eDoc! Verifique se ele está ativo. ("_s + endereco + u")"_s);
        // An action's failure as its facade logs it: red, in Portuguese, naming the manager.
        try {
            c.manager().get(u"/ManagerAPIWeb/nfe/modo"_s);
            ADD_FAILURE() << "no error";
        } catch (const net::HttpError& e) {
            // Only an answer with an HTTP error names its status. A refused connection, a time-out
            // and a dropped connection share the same text; the stopped case has an empty reply
            // and so takes that branch.
            EXPECT_EQ(e.text(), caso.resposta.status == 500
                                    ? u"O Manager eDoc em "_s + endereco + u" respondeu com o erro HTTP 500."_s
                                    : u"O Manager eDoc em "_s + endereco + u" não responde."_s);
            textos.append(e.text());
            c.exibirLog(e.text(), Qt::red);
        }
        // Reads back what exibirLog wrote, so the password check after the loop covers the log as
        // well as the exception text.
        textos.append(c.RichProgresso->toPlainText());
        // These failures are reported in the panel and the log, never in a dialog that would stop
        // the user.
        EXPECT_TRUE(dialogs.records().isEmpty());
        // Puts the fake's port back, or the cases after the stopped one would also meet a closed
        // port.
        exec(u"UPDATE korva_nfe.parametros SET edoc_porta = %1"_s.arg(m_manager->port()));
    }
    semSenha(textos);
}

TEST_F(ManagerTest, TheWriterTurnsRowsIntoFieldLinesAndTheLotArrivesWhole)
{
    struct Caso {
        const char* nome;
        QString sql;
        QStringList linhas;
    };
    // The last column is the key and is left out by position, whatever its name. NULL and empty
    // values give no line, but a single blank gives a name with nothing after the equals sign.
    // Line breaks and the blanks around them shrink to one blank. PostgreSQL lowers the unquoted
    // xTexto_Z02 and keeps the quoted xNome_C03 as typed, and both must come out in capitals.
    const Caso casos[] = {
        {"null, empty and blank", u"SELECT NULL::varchar nulo_a01, ''::varchar vazio_a02, ' '::varchar branco_a03, 1 chave"_s,
         {u"BRANCO_A03="_s}},
        {"two lines with blanks",
         u"SELECT E'  linha um \\r\\n   linha dois  '::varchar xTexto_Z02, 'ação' \"xNome_C03\", 2 chave"_s,
         {u"XTEXTO_Z02=linha um linha dois"_s, u"XNOME_C03=ação"_s}},
        {"key last", u"SELECT 'x' tpNF_B11, '123' id_nota_fiscal"_s, {u"TPNF_B11=x"_s}},
        {"one column", u"SELECT 'x' chave"_s, {}},
        {"all null but the key", u"SELECT NULL::varchar a, NULL::varchar b, 9 chave"_s, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        db::Query q;
        q.setSql(c.sql);
        q.open();
        QStringList lista;
        adicionarCamposTx2(lista, q);
        EXPECT_EQ(lista, c.linhas);
    }

    // The writer appends to the list it is given, so the opening command stays ahead of the fields
    // and SALVAR is added afterwards.
    QStringList documento{u"INCLUIR"_s};
    {
        db::Query q;
        q.setSql(u"SELECT 'Frigorífico São João' xNome_C03, '55' mod_B06, 1 chave"_s);
        q.open();
        adicionarCamposTx2(documento, q);
    }
    documento.append(u"SALVAR"_s);
    QStringList lote;
    // Also puts the NumLote line in the list, so it is called while the list is still empty to
    // make that the first line of the lot.
    const double numero = gerarNumeroLote(lote);
    EXPECT_GT(numero, 0);
    lote.append(u"Formato=tx2"_s);
    lote.append(documento);
    const QString texto = textoTx2(lote);
    // The number is a double; the cast to qint64 prints it as whole digits, where a large double
    // could come out in exponent form.
    EXPECT_TRUE(texto.startsWith(u"NumLote=%1\r\nFormato=tx2\r\nINCLUIR\r\n"_s.arg(qint64(numero))));
    // The last line is closed with CR LF like the ones before it.
    EXPECT_TRUE(texto.endsWith(u"SALVAR\r\n"_s));

    ManagerEDoc manager;
    // Configured directly, without a form or a settings row, so the CNPJ is already given as
    // digits.
    manager.configura({u"http://127.0.0.1"_s, QString::number(m_manager->port()), u"grupo 1"_s, u"manager"_s, kSenha, u"|"_s,
                       u"11222333000181"_s});
    EXPECT_EQ(enviarLoteTx2(manager, u"/ManagerAPIWeb/nfe/envia"_s, lote), u"OK"_s);
    const FakeDocumentManager::ManagerRequest r = m_manager->managerRequests().back();
    EXPECT_EQ(r.method, u"POST"_s);
    EXPECT_EQ(r.path, u"nfe/envia"_s);
    EXPECT_EQ(r.headers.value(u"content-type"_s), u"application/x-www-form-urlencoded"_s);
    // The raw body shows how the lot is encoded; the next check decodes the form field and
    // compares it with the original. Without encoding, an & in a field value would cut the lot
    // short.
    EXPECT_EQ(r.body, "arquivo=" + LeitorManagerEDoc::CodificaURL(texto));
    EXPECT_EQ(r.form.value(u"arquivo"_s).toUtf8(), texto.toUtf8());

    // One encoded string as the whole body arrives line by line.
    manager.postTexto(u"/ManagerAPIWeb/printmanager"_s, u"linha 1\r\nlinha ç"_s);
    EXPECT_EQ(m_manager->managerRequests().back().text, (QStringList{u"linha 1"_s, u"linha ç"_s}));
    EXPECT_TRUE(m_manager->problems().isEmpty()) << m_manager->problems().join(u"; "_s).toStdString();
}

// Kept outside the test because Qt's message handler is a plain function pointer, and a lambda
// that captured a local list could not be converted to one.
QStringList s_avisosUrl;

// A host without scheme is https; plain http only when the setting names it,
// and then the log says the password goes in clear.
TEST(ManagerUrlTest, AHostWithoutSchemeIsHttpsAndPlainHttpIsLogged)
{
    struct Caso {
        QString host, porta, url;
        bool aviso;
    };
    // Blanks around the host are trimmed. The scheme is recognised in any case and kept as typed,
    // and it needs its separator: httpmanager.local merely starts with the same letters, so it
    // gets https.
    const Caso casos[] = {
        {u"manager.local"_s, u"8080"_s, u"https://manager.local:8080"_s, false},
        {u" https://manager.local "_s, u"8443"_s, u"https://manager.local:8443"_s, false},
        {u"HTTP://manager.local"_s, u"80"_s, u"HTTP://manager.local:80"_s, true},
        {u"httpmanager.local"_s, u"80"_s, u"https://httpmanager.local:80"_s, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.host.toStdString());
        s_avisosUrl.clear();
        const QtMessageHandler anterior = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& m) { s_avisosUrl << m; });
        const QString url = ManagerEDoc::urlServidor(c.host, c.porta);
        // The earlier handler is put back before the checks, so only messages logged while the
        // address was built are collected.
        qInstallMessageHandler(anterior);
        EXPECT_EQ(url, c.url);
        if (c.aviso)
            EXPECT_EQ(s_avisosUrl, QStringList{u"Atenção: o gerenciador de documentos HTTP://manager.local é acessado por "
                                               "http, sem criptografia; a senha vai em texto claro."_s});
        else
            EXPECT_TRUE(s_avisosUrl.isEmpty());
    }
}

// The manager's answered addresses are fetched only from its own server.
TEST(ManagerOrigemTest, AnAddressIsFetchedOnlyFromTheManagersOwnServer)
{
    // Scheme, host and port must all agree. Host case is ignored, and a port left out counts as 80
    // for http or 443 for https. Comparing beginnings would wrongly accept the host that merely
    // starts with manager.local. An address with a user name, a relative path, or an empty value
    // on either side is refused.
    const struct {
        const char* endereco;
        const char* base;
        bool mesma;
    } casos[] = {
        {"http://manager.local:8080/arquivos/1.pdf", "http://manager.local:8080", true},
        {"http://MANAGER.local:8080/arquivos/1.pdf", "http://manager.local:8080", true},
        {"http://manager.local/a.pdf", "http://manager.local:80", true},
        {"https://manager.local/a.pdf", "https://manager.local:443", true},
        {"https://manager.local:8080/a.pdf", "http://manager.local:8080", false},
        {"http://manager.local:8081/a.pdf", "http://manager.local:8080", false},
        {"http://outro.local:8080/a.pdf", "http://manager.local:8080", false},
        {"http://manager.local.outro.com:8080/a.pdf", "http://manager.local:8080", false},
        {"http://user@manager.local:8080/a.pdf", "http://manager.local:8080", false},
        {"file:///etc/passwd", "http://manager.local:8080", false},
        {"/arquivos/1.pdf", "http://manager.local:8080", false},
        {"", "http://manager.local:8080", false},
        {"http://manager.local:8080/a.pdf", "", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.endereco) + " / " + c.base);
        EXPECT_EQ(ManagerEDoc::mesmaOrigem(QString::fromLatin1(c.endereco), QString::fromLatin1(c.base)), c.mesma);
    }

    // Both servers offer the same path, so a download from the wrong one would succeed and be
    // noticed by its content and its request count.
    test::FakeHttpServer proprio, outro;
    proprio.route("GET", u"/arquivos/1.pdf"_s, {{200, {}, "%PDF-1.4 proprio", "application/pdf"}});
    outro.route("GET", u"/arquivos/1.pdf"_s, {{200, {}, "%PDF-1.4 outro", "application/pdf"}});
    proprio.start();
    outro.start();
    ManagerEDoc manager;
    // Setting the address is enough here; the download is tried without group, user or password.
    manager.ServerURL = proprio.baseUrl();
    EXPECT_EQ(manager.baixaDocumento(proprio.baseUrl() + u"/arquivos/1.pdf"_s, u"PDF da NFS-e"_s),
              QByteArray("%PDF-1.4 proprio"));
    try {
        // The second argument names the document for the user and reappears at the end of the
        // error text.
        manager.baixaDocumento(outro.baseUrl() + u"/arquivos/1.pdf"_s, u"PDF da NFS-e"_s);
        ADD_FAILURE() << "an address elsewhere was fetched";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"O gerenciador indicou um endereço fora do servidor configurado para o PDF da NFS-e."_s);
    }
    // Zero requests shows that the address was refused before anything was sent, not after an
    // answer came back.
    EXPECT_EQ(outro.requestCount(), 0);
}

} // namespace
} // namespace korva
