/*
 * Drives sales, printing, re-sending and cancellation of CF-e coupons against a local fake SAT
 * service and a test database. Each test creates a coupon, sends it through m_centro and then
 * compares four places: the returned record, the coupon's row, the tape shown to the cashier and
 * the requests the fake received. The fixture writes the fake's port and the shared credentials
 * into the settings, so the fake has to be running before the settings are stored. Local printing
 * goes to a recording Shell instead of a real printer.
 */
#include "NFCe.h"

#include "core/Shell.h"
#include "edoc/nfce/U_SAT.h"
#include "support/ConfiguracaoTeste.h"
#include "support/FakeSat.h"
#include "support/Golden.h"
#include "ui/Abort.h"

using namespace Qt::StringLiterals;

namespace korva {
namespace {

// These values must match the [sat] section written in SetUp and in the time-out test. The
// password holds &, = and ;, which act as separators in cookies and form data, so it arrives whole
// just when it is encoded properly.
const test::FakeDocumentManager::Credentials kSat{u"sat 3"_s, u"33444555000181"_s, u"caixa"_s, u"s@t&3=;x"_s};

// Records the files it is asked to open or print and reports success, so a test can tell local
// printing from printing done by the service.
class ShellSat : public Shell {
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

// Company 3's point of sale 1 with its SAT service (a local fake) and the
// cookie's four values in the installation's settings.
class SATTest : public test::NFCeTest {
protected:
    void SetUp() override
    {
        NFCeTest::SetUp();
        // Shell keeps a pointer to a fixture member, so TearDown has to clear it before the
        // fixture is destroyed.
        Shell::setInstance(&m_shell);
        m_ini = std::make_unique<test::ConfiguracaoTeste>(
            "[sat]\ncnpj=33444555000181\ngrupo=sat 3\nusuario=caixa\nsenha=\"s@t&3=;x\"\n");
        // A fatal failure here ends SetUp, and GoogleTest then skips the test body.
        ASSERT_TRUE(m_ini->valida());
        m_sat = std::make_unique<test::FakeSat>(kSat);
        m_sat->start();
        // Runs after start(), because the fake's port goes into sat_porta. The spaces around 0.08
        // and the accents in the product and printer names are deliberate input: the sale text
        // must lose the product's accents, while the printer's name must reach the service with
        // its own.
        exec(u"INSERT INTO korva_pdv.modelo_documento_efd VALUES (59, '59', 'CF-e SAT') ON CONFLICT DO NOTHING; "
             "INSERT INTO korva_pdv.parametro_empresa VALUES (3, 59); "
             "UPDATE korva_pdv.parametros SET sat_delimitador = '|', cnpj_software_house = '%1'; "
             "UPDATE korva_pdv.pdv SET sat_ip = '127.0.0.1', sat_porta = '%2', sat_serie = '900001234', "
             "sat_versao = ' 0.08 ', sat_sign_ac = 'SGR-SAT SISTEMA DE GESTAO E RETAGUARDA DO SAT', "
             "forma_impressao = 'E', nfce_impressora = 'Térmica caixa 1' WHERE sequencial_pdv = 1; "
             "UPDATE korva_pdv.produto SET descricao = 'LINGUIÇA ÚNICA APIMENTADÍSSIMA' WHERE sequencial_produto = 2"_s
                 .arg(test::cnpjDe(u"998887770001"_s))
                 .arg(m_sat->port()));
    }
    // Undoes SetUp roughly backwards. The database clean-up comes first, while the base fixture is
    // still set up, and the base TearDown comes last.
    void TearDown() override
    {
        exec(u"DELETE FROM korva_pdv.parametro_empresa"_s);
        m_sat.reset();
        m_ini.reset();
        Shell::setInstance(nullptr);
        NFCeTest::TearDown();
    }
    // Sends with the normal form of issue and writes to the shared tape, so text from earlier
    // sends in the same test is still there when the tape is searched.
    TRetornoManager envia(double id)
    {
        return m_centro->EnviarCFeSAT(id, m_fita.get(), forma(1, u"Normal"_s), TeCFE);
    }
    QString textoFita() const { return m_fita->toPlainText(); }

    // Held by value, so its address stays the same while it is registered as the Shell instance.
    ShellSat m_shell;
    std::unique_ptr<test::ConfiguracaoTeste> m_ini;
    std::unique_ptr<test::FakeSat> m_sat;
};

// Reviewed against the SAT's tag tables: the test CNPJs and registration in
// homologation, the accents replaced, the printer of form E.
TEST_F(SATTest, TheSaleTextInHomologation)
{
    exec(u"UPDATE korva_pdv.parametros SET identificacao_ambiente_nfce = '2'"_s);
    configura();
    const double id = cupomIdentificado(1);
    const TRetornoManager r = envia(id);
    EXPECT_EQ(r.situacao, u"A"_s) << textoFita().toStdString();
    // Fatal, because first() must not be called on an empty list.
    ASSERT_EQ(m_sat->sales().size(), 1);
    QStringList venda = m_sat->sales().first();
    // The sale text ends with a line break, so splitting it leaves an empty last element that
    // would add a blank line to the comparison.
    if (!venda.isEmpty() && venda.last().isEmpty())
        venda.removeLast(); // after the last CR LF
    test::expectGoldenIn(test::sourceDir() + u"/tests/edoc/golden"_s, u"cfe_sat_tx2.txt"_s,
                         venda.join(u'\n').toUtf8() + '\n');
    // Repeats one line of the golden text on purpose: if the golden file is ever regenerated with
    // accents in it, this check still fails.
    EXPECT_TRUE(venda.contains(u"xProd_I04=LINGUICA UNICA APIMENTADISSIMA"_s));
    // The row stores CR LF line ends, which the query turns into LF. What was stored must then
    // equal what the fake received, including the final line end.
    EXPECT_EQ(coluna(id, u"replace(txt2, E'\\r\\n', E'\\n')"_s), venda.join(u'\n') + u'\n');
    EXPECT_TRUE(m_sat->problems().isEmpty()) << m_sat->problems().join(u'\n').toStdString();
}

TEST_F(SATTest, AnAcceptedSaleIsConsultedStoredAndPrinted)
{
    configura();
    const double id = cupomIdentificado(2);
    const TRetornoManager r = envia(id);
    ASSERT_EQ(r.situacao, u"A"_s) << textoFita().toStdString();
    // The fake knows the sale of cupomIdentificado(2) as 902, just as the last test looks up
    // coupon 3 as 903.
    const QString chave = m_sat->keyOf(u"902"_s);
    // An empty or short key would make the comparisons below meaningless, so the test stops here.
    ASSERT_EQ(chave.size(), 44);
    // For a key K the expected text is A/K/1/900001234/ followed by today's date and 10:15:30. The
    // series is the sat_serie stored in SetUp, not the series of a normal NFC-e.
    EXPECT_EQ(coluna(id, u"concat(situacao, '/', chave_acesso, '/', numero_documento, '/', serie_nfe, '/', "
                         "to_char(data_autorizacao, 'DD/MM/YYYY HH24:MI:SS'))"_s),
              u"A/%1/1/900001234/%2 10:15:30"_s.arg(chave, QDate::currentDate().toString(u"dd/MM/yyyy"_s)));
    EXPECT_TRUE(naFita(u"   Autorizado o uso da CFe"_s, Qt::darkGreen));
    // Form E: the service prints on the point of sale's printer.
    const auto impressao = m_sat->http().requestsTo(u"nfce/imprime"_s);
    // Fatal, since the element is read by index below.
    ASSERT_EQ(impressao.size(), 1);
    EXPECT_EQ(impressao[0].query.value(u"impressora"_s), u"Térmica caixa 1"_s);
    EXPECT_EQ(impressao[0].query.value(u"url"_s), u"0"_s);
    // The local shell must stay idle when the service prints, otherwise the customer would get two
    // copies.
    EXPECT_TRUE(m_shell.impressos.isEmpty());

    // Another form: the downloaded PDF goes to the printer.
    exec(u"UPDATE korva_pdv.pdv SET forma_impressao = 'L'"_s);
    // Created after the update, so it finds form L whether it reads the setting on construction or
    // on printing.
    TSAT pdv(1.0);
    pdv.ImprimirCFE(chave);
    ASSERT_EQ(m_shell.impressos.size(), 1);
    EXPECT_TRUE(m_shell.impressos[0].endsWith(chave + u".pdf"_s));

    // No tape, log or request text holds the cookie's password.
    const QString log = coluna(id, u"concat(log_operacao_venda, log_operacao_envio)"_s);
    // Looks for the start of the password rather than all of it, so a copy cut short is found too.
    for (const QString& s : {textoFita(), log})
        EXPECT_FALSE(s.contains(u"s@t&3"_s));
}

TEST_F(SATTest, RefusedSalesLeaveTheCouponInProcessingWithTheText)
{
    configura();
    // A reply body, its delay in milliseconds and the text expected in both the record and the
    // tape. The cases cover a code other than 06000, an empty body, a body without the delimiter
    // and an exception reply. The last body carries 06000 but comes after 1500 ms, past the 400 ms
    // limit, so the sale must not count as accepted.
    struct Caso {
        QByteArray resposta;
        int espera;
        const char* texto;
    } casos[] = {
        {"123|CFe352612|06001|Código de ativação inválido", 0, "Problema ao Enviar CFe ao SAT: 123|CFe352612|06001"},
        {"", 0, "Problema ao Enviar CFe ao SAT: O retorno não foi preenchido pelo SAT"},
        {"Venda recebida sem campos", 0, "O Delimitador de arquivo, para documentos do tipo CFE, configurado no sitema"},
        {"Erro|EspdManSATException|SAT bloqueado pelo contribuinte", 0, "SAT bloqueado pelo contribuinte"},
        {"123|k|06000|ok", 1500, "não responde"},
    };
    // Gives the [sat] values again beside the shorter limit, so the credentials stay the same.
    // Being local, it is destroyed before TearDown resets the fixture's own settings.
    test::ConfiguracaoTeste tempos("[edoc]\ntempo_limite_ms=400\n[sat]\ncnpj=33444555000181\ngrupo=sat 3\n"
                                   "usuario=caixa\nsenha=\"s@t&3=;x\"\n");
    // The five cases use coupons 10 to 14, one each, so the state left by one refusal cannot
    // affect the next.
    int n = 10;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const double id = cupom(n++);
        // Queued before the send, which takes it as the answer to nfce/envia.
        m_sat->script(u"nfce/envia"_s, {200, c.resposta, c.espera});
        const TRetornoManager r = envia(id);
        EXPECT_NE(r.situacao, u"A"_s);
        EXPECT_TRUE(r.descricaoRetorno.startsWith(
            u"Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\r"_s));
        EXPECT_TRUE(r.descricaoRetorno.contains(QString::fromUtf8(c.texto))) << r.descricaoRetorno.toStdString();
        // The coupon stays in P rather than going back to D, which leaves it open to a re-send
        // such as the last test makes from that state.
        EXPECT_EQ(coluna(id, u"situacao"_s), u"P"_s);
        EXPECT_TRUE(naFita(QString::fromUtf8(c.texto), Qt::red));
    }
}

TEST_F(SATTest, CreationChecksBeforeAnyRequest)
{
    configura();
    // The customer of this coupon loses the address on the next line. With a CPF of zeros the
    // constructor must accept it anyway, whereas the coupon with a real CPF further down needs the
    // customer's data.
    const double anonimo = cupom(1, u"cpf = '00000000000', id_cliente = 1"_s);
    exec(u"UPDATE korva_pdv.cliente SET endereco = NULL, bairro = NULL WHERE id_cliente = 1"_s);
    EXPECT_NO_THROW({ TSAT sat(anonimo, tcDBE); });
    const double identificado = cupom(2, u"cpf = '52998224725', id_cliente = 1"_s);
    // The updates add up and are not undone, so the cases also fix the order of the checks. From
    // the third on, UF is still missing, yet the newest gap must be the one reported: connection
    // before delimiter, delimiter before model, model before signature, signature before the
    // customer's data. Reordering the cases changes the expected messages.
    struct Caso {
        QString ajuste;
        QString mensagem;
    } casos[] = {
        {u"UPDATE korva_pdv.cliente SET endereco = 'RUA A', bairro = NULL"_s,
         u"O bairro do cliente não foi informado. Por favor verifique se o bairro está informado no cadastro do cliente."_s},
        {u"UPDATE korva_pdv.cliente SET bairro = 'CENTRO', uf = NULL"_s,
         u"A UF do cliente não foi informada. Por favor verifique se o CEP do cliente está cadastrado."_s},
        {u"UPDATE korva_pdv.pdv SET sat_sign_ac = NULL"_s, u"A assinatura do SAT não está parametrizada."_s},
        {u"UPDATE korva_pdv.parametro_empresa SET sat_id_modelo_documento = NULL"_s,
         u"O modelo de documento utilizado para o SAT não está parametrizado."_s},
        {u"UPDATE korva_pdv.parametros SET sat_delimitador = NULL"_s,
         u"O delimitador de campo utilizado na leitura do arquivo de retorno não está configurado na "
         "korva_pdv.parametros campo sat_delimitador."_s},
        {u"UPDATE korva_pdv.pdv SET sat_ip = NULL"_s,
         u"Os parâmetros de comunicação do SAT não estão informados na Tela Parametros de PDV, aba SAT."_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        exec(c.ajuste);
        try {
            envia(identificado);
            ADD_FAILURE() << "created";
        } catch (const std::exception& e) {
            // what() returns UTF-8 bytes, so they are decoded before the accented text is
            // compared.
            EXPECT_EQ(QString::fromUtf8(e.what()), c.mensagem);
        }
    }
    // The checks have to finish before anything leaves the machine: no request, the coupon still
    // in D and nothing on the tape.
    EXPECT_EQ(m_sat->http().managerRequests().size(), 0);
    EXPECT_EQ(coluna(identificado, u"situacao"_s), u"D"_s);
    EXPECT_TRUE(m_fita->toPlainText().isEmpty());
}

TEST_F(SATTest, ReSendSendsWhatTheSatDoesNotKnowAndCancellationCommitsOnly07000)
{
    configura();
    const double id = cupomIdentificado(3);
    exec(u"UPDATE korva_pdv.cupom SET situacao = 'P' WHERE id_cupom = %1"_s.arg(id));
    // Declared outside the macro, whose statement has a scope of its own, so the result can be
    // read afterwards.
    bool reenviado = false;
    EXPECT_NO_THROW(reenviado = m_centro->ReenviarCFe(id, m_fita.get(), forma(1, u"Normal"_s), u"CAIXA1"_s, TeCFE));
    EXPECT_TRUE(reenviado) << textoFita().toStdString();
    // The consultation did not find the coupon, so exactly one sale was sent.
    EXPECT_EQ(m_sat->sales().size(), 1);
    EXPECT_EQ(coluna(id, u"situacao"_s), u"A"_s);
    // Known now: the consultation settles it without a second sale.
    exec(u"UPDATE korva_pdv.cupom SET situacao = 'P' WHERE id_cupom = %1"_s.arg(id));
    EXPECT_TRUE(m_centro->ReenviarCFe(id, m_fita.get(), forma(1, u"Normal"_s), u"CAIXA1"_s, TeCFE));
    // Still one: a second sale here would issue the same coupon twice.
    EXPECT_EQ(m_sat->sales().size(), 1);
    EXPECT_EQ(coluna(id, u"situacao"_s), u"A"_s);

    // Another status rolls back with the red line.
    m_sat->script(u"nfce/cancela"_s, {200, "0|07007|Cupom fora do prazo de cancelamento"});
    m_centro->CancelarCFe(id, QString(), u"Desistência"_s, m_fita.get(), u"CAIXA1"_s, TeCFE);
    // concat treats NULL as empty text, so "A/" means that the state was kept and no reason was
    // stored.
    EXPECT_EQ(coluna(id, u"concat(situacao, '/', cancelamento_motivo)"_s), u"A/"_s);
    EXPECT_TRUE(naFita(u"Cupom fora do prazo de cancelamento"_s, Qt::red));
    // 07000 commits the cancellation.
    m_centro->CancelarCFe(id, QString(), u"Desistência"_s, m_fita.get(), u"CAIXA1"_s, TeCFE);
    EXPECT_EQ(coluna(id, u"concat(situacao, '/', cancelamento_motivo, '/', cancelamento_user, '/', situacao_ws_offline)"_s),
              u"C/Desistência/CAIXA1/P"_s);
    EXPECT_TRUE(naFita(u"   Evento Registrado e Vinculado a CFe!"_s, Qt::darkGreen));
    // The cancellation names the sale by its key in the first line of the request's text, and it
    // must be the key of this coupon.
    EXPECT_EQ(m_sat->http().requestsTo(u"nfce/cancela"_s).last().text.value(0), u"chavenota="_s + m_sat->keyOf(u"903"_s));
    EXPECT_TRUE(m_sat->problems().isEmpty()) << m_sat->problems().join(u'\n').toStdString();
}

} // namespace
} // namespace korva
