/*
 * Drives the trip monitoring screen by button presses against a local HTTP server playing Pathfind
 * and a test database, then checks the traces a run leaves: coloured lines in the screen's log,
 * calls that reached the server, rows in integracao_log and the load list's status_monitoramento.
 * The fixture first writes a complete, valid setup; a test then changes rows or the server's
 * answers, opens the screen with abre() and presses a button, in that order. Table-driven tests
 * repeat this for each case by calling SetUp and TearDown by hand. Screen, server and rows are
 * shared through the fixture, so a case has to be checked before its TearDown.
 */
#include "db/Session.h"
#include "integrations/monitoramento/U_IntegracaoMonitoramentoViagens.h"
#include "net/LeituraJson.h"
#include "support/ConfiguracaoTeste.h"
#include "support/FakePathfind.h"
#include "support/RespostaProfunda.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "ui/Dialogs.h"

#include <QColor>
#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

using namespace korva;
using namespace Qt::StringLiterals;

namespace {

// Company and Pathfind API share the number 1590, so in the SQL below only the column
// (codigo_empresa or id_integracao_api) tells which one is meant.
constexpr int kEmpresaMv = 1590;
// The same number is also the id of the Authenticate resource that SetUp inserts. In the expected
// log rows the trailing 15901 is the load list: the confirmation's row carries it too, though its
// resource is 15902.
constexpr int kRomaneioMv = 15901;
constexpr int kApiPathfind = 1590;
// Stored as senha of the three APIs and sent as "uuid" in the login. semSegredos() searches for
// this exact text, so it has to stay distinctive enough not to turn up in a log for another
// reason.
const QString kUuidMv = u"segredo-uuid-42"_s;

struct LinhaMv {
    QString texto;
    QColor cor;
};

// Reads the log widget back block by block, leaving out empty blocks. The colour is that of the
// block's first fragment, so a line in several colours counts by its beginning. Text without a
// colour of its own gives a default brush, whose colour is black; such a line therefore equals
// Qt::black in the checks below.
QList<LinhaMv> linhasDe(QTextEdit* log)
{
    QList<LinhaMv> l;
    for (QTextBlock b = log->document()->begin(); b.isValid(); b = b.next())
        if (!b.text().isEmpty())
            l.append({b.text(), b.charFormat().foreground().color().isValid() && b.begin() != b.end()
                                    ? b.begin().fragment().charFormat().foreground().color()
                                    : QColor()});
    return l;
}

// Only the exact Qt::red counts, in the order the lines were written. The tests compare whole
// lists, so an extra red line fails a case just as an absent one does.
QStringList vermelhas(QTextEdit* log)
{
    QStringList r;
    for (const LinhaMv& l : linhasDe(log))
        if (l.cor == QColor(Qt::red))
            r << l.texto;
    return r;
}

// Company 1590 monitors its trips with Pathfind (API 1590, its six resources
// at the fake), load list 15901 of two orders on route R-1, points P-1 and P-2;
// the server's clock is fixed at 30/12/2026 10:00:00.
class MonitoramentoViagensTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The operator, user and uuid given here are the same ones stored in the API row further
        // down. Assigning a new object also destroys the one from an earlier SetUp, which matters
        // because the table-driven tests call SetUp repeatedly.
        m_fake = std::make_unique<test::FakePathfind>(u"OPER-1"_s, u"korva.teste"_s, kUuidMv);
        m_fake->adicionaRota(u"R-1"_s, {u"P-1"_s, u"P-2"_s, u"P-9"_s});
        // The server has to be running before the API rows are written, because they take their
        // address from baseUrl().
        m_fake->start();
        // Fixes the time against which the age of a token is measured: a pointer of 08:00:00 is
        // exactly 120 minutes old. It is also the time a login writes back as the new pointer.
        exec(u"SELECT set_config('korva.data_servidor', '2026-12-30 10:00:00', false)"_s);
        exec(u"DELETE FROM korva_mat.integracao_log"_s);
        // Rows are cleared before they are inserted, so SetUp can be repeated over what an earlier
        // case left. Rows that refer to others go first: orders before their load list, resources
        // before their API.
        exec(u"DELETE FROM korva_ven.pedido WHERE sequencial_romaneio = %1"_s.arg(kRomaneioMv));
        exec(u"DELETE FROM korva_ven.romaneio WHERE sequencial_romaneio = %1"_s.arg(kRomaneioMv));
        exec(u"DELETE FROM korva_mat.integracao_recurso WHERE id_integracao_api BETWEEN 1590 AND 1592"_s);
        exec(u"DELETE FROM korva_mat.integracao_api WHERE id_integracao_api BETWEEN 1590 AND 1592"_s);
        exec(u"DELETE FROM korva_ven.parametros WHERE codigo_empresa = %1"_s.arg(kEmpresaMv));
        exec(u"DELETE FROM korva_rh.funcionario WHERE codigo_funcionario = 159"_s);
        exec(u"DELETE FROM korva_fro.equipamento WHERE codigo_equipamento = 159"_s);
        // Company and user link are not deleted above, so they may exist already; ON CONFLICT DO
        // NOTHING lets the insert pass in that case.
        exec(u"INSERT INTO korva_fis.empresa (codigo_empresa, razao_social) VALUES (%1, 'MONITORADA') "
             "ON CONFLICT DO NOTHING"_s.arg(kEmpresaMv));
        exec(u"INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES (upper(session_user), %1) "
             "ON CONFLICT DO NOTHING"_s.arg(kEmpresaMv));
        exec(u"INSERT INTO korva_ven.parametros (codigo_empresa, layout_integracao, id_api_carga_pathfind, "
             "id_api_carga_trafegus, codigo_pgr_padrao, id_api_ravex) VALUES (%1, 'P', 1590, 1591, 7, 1592)"_s
                 .arg(kEmpresaMv));
        exec(u"INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, dominio) VALUES "
             "(1590, 'Pathfind', '%1', 'korva.teste', '%2', 'OPER-1'), "
             "(1591, 'Trafegus', '%1', 'korva.teste', '%2', NULL), (1592, 'Ravex', '%1', 'korva.teste', '%2', NULL)"_s
                 .arg(m_fake->baseUrl(), kUuidMv));
        // The order matters, because the ids are counted up from it: 15901 Authenticate, 15902
        // confirmarCarregamento, 15903 consultarliberacaoViagem, 15904 liberarViagem, 15905
        // consultaliberacaoViagem, 15906 reverterliberacaoViagem. Tests address 15901, 15903 and
        // 15904 directly. Two of the names differ by a single "r", and three resources share one
        // path, so a log row's resource name tells which of them was used while the path does not.
        const QList<std::pair<const char*, const char*>> recursos{
            {"Authenticate", test::FakePathfind::kLogin},
            {"confirmarCarregamento", test::FakePathfind::kConfirmar},
            {"consultarliberacaoViagem", test::FakePathfind::kLiberar},
            {"liberarViagem", test::FakePathfind::kLiberar},
            {"consultaliberacaoViagem", test::FakePathfind::kLiberar},
            {"reverterliberacaoViagem", test::FakePathfind::kReverter}};
        int id = 15900;
        // The owner's statement: a path's ":idRoute" is no parameter there.
        for (const auto& [nome, caminho] : recursos)
            ownerExec(u"INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
                 "stored_procedure, codigo_empresa) VALUES (%1, 1590, '%2', '%3', %4)"_s.arg(++id)
                     .arg(QLatin1String(nome), QLatin1String(caminho))
                     .arg(kEmpresaMv));
        exec(u"INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
             "stored_procedure, codigo_empresa) VALUES (15911, 1591, 'Authenticate', '/login', %1), "
             "(15921, 1592, 'Authenticate', '/token', %1)"_s.arg(kEmpresaMv));
        exec(u"INSERT INTO korva_fro.equipamento (codigo_equipamento, placa, tipo_rodado) VALUES (159, 'ABC1D23', '03')"_s);
        exec(u"INSERT INTO korva_rh.funcionario (username, codigo_funcionario, nome) VALUES ('MOT159', 159, "
             "'MOTORISTA MONITORADO')"_s);
        // The plate is stored with a space here and without one in equipamento. The label is
        // expected to show ABC1D23.
        exec(u"INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, codigo_veiculo, codigo_motorista, "
             "placa_veiculo, status_monitoramento) VALUES (%1, %2, 159, 159, 'ABC 1D23', '0')"_s.arg(kRomaneioMv)
                 .arg(kEmpresaMv));
        // Both orders share route R-1 and have one point each, so the usual confirmation carries
        // one route with the points P-1 and P-2.
        exec(u"INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_romaneio, "
             "rota_monitoramento_id, rota_monitoramento_poi) VALUES (159011, %1, %2, 'R-1', 'P-1'), "
             "(159012, %1, %2, 'R-1', 'P-2')"_s.arg(kEmpresaMv)
                 .arg(kRomaneioMv));
    }

    void TearDown() override
    {
        // The screen goes first, while the server and the database it works with still exist.
        m_tela.reset();
        m_fake.reset();
        DbTest::TearDown();
    }

    // Opens the screen on the test's company and load list. The layout is written and both codes
    // are set before show(), so whatever the screen reads while opening already finds them.
    // Changes a case makes to the parameters belong before this call; the layout itself is
    // overwritten here, with 'P' unless told otherwise.
    TF_IntegracaoMonitoramentoViagens& abre(const QString& layout = u"P"_s)
    {
        exec(u"UPDATE korva_ven.parametros SET layout_integracao = '%1' WHERE codigo_empresa = %2"_s.arg(layout)
                 .arg(kEmpresaMv));
        m_tela = std::make_unique<TF_IntegracaoMonitoramentoViagens>();
        m_tela->vCodigoEmpresa = kEmpresaMv;
        m_tela->vSequencialRomaneio = kRomaneioMv;
        m_tela->show();
        return *m_tela;
    }

    // Writes the state straight to the table, also while a screen is open. The server learns
    // nothing of it: after estado("3") the load list counts as released although Pathfind never
    // released the trip, which is how the 409 case is made.
    void estado(const QString& s)
    {
        exec(u"UPDATE korva_ven.romaneio SET status_monitoramento = '%1' WHERE sequencial_romaneio = %2"_s.arg(s)
                 .arg(kRomaneioMv));
    }
    QString estado() { return scalar(u"SELECT status_monitoramento FROM korva_ven.romaneio WHERE sequencial_romaneio = %1"_s.arg(kRomaneioMv)); }

    // A stored token and the login's pointer of that moment.
    void tokenGuardado(const QString& token, const QString& ponteiro)
    {
        // Three places have to agree: the server must accept the token, the API row must hold it,
        // and the login resource's pointer gives its age. With a pointer within two hours the run
        // skips the login and its first call is the confirmation.
        m_fake->emiteToken(token);
        ownerExec(u"UPDATE korva_mat.integracao_api SET token = '%1' WHERE id_integracao_api = 1590"_s.arg(token));
        exec(u"UPDATE korva_mat.integracao_recurso SET ponteiro_integracao = '%1' WHERE id_integracao_recurso = 15901"_s
                 .arg(ponteiro));
    }

    // The operations' calls (the login left out), as "METHOD path".
    QStringList operacoes() const
    {
        QStringList r;
        for (const auto& c : m_fake->chamadas())
            if (c.caminho != QLatin1String(test::FakePathfind::kLogin))
                r << c.metodo + u" "_s + c.caminho;
        return r;
    }

    // The log rows: resource name|identificador|situacao|status-free message.
    QStringList linhasLog()
    {
        // The fourth field is chave, the load list's number. concat() treats NULL as empty text,
        // so a row with an unset column still appears. Neither '|' nor ';' may occur in the
        // values, as they separate fields and rows.
        const QString t = scalar(
            u"SELECT string_agg(concat(r.nome_recurso, '|', l.identificador, '|', l.situacao, '|', l.chave), ';' "
            "ORDER BY l.id_integracao_log) FROM korva_mat.integracao_log l "
            "JOIN korva_mat.integracao_recurso r ON r.id_integracao_recurso = l.id_integracao_recurso"_s);
        // With no rows string_agg gives NULL. Splitting an empty text would return a list holding
        // one empty string, and comparisons with an empty QStringList would fail.
        return t.isEmpty() ? QStringList() : t.split(u';');
    }

    // No log column, line or token store holds a credential in clear.
    void semSegredos()
    {
        // The server's tokens are asked for at the moment of the check, so this has to run before
        // TearDown destroys the server.
        QStringList segredos{kUuidMv};
        segredos << m_fake->tokens();
        for (const QString& s : segredos) {
            SCOPED_TRACE(s.toStdString());
            // arg() replaces only the "%1" inside '%%1%', so for a token abc the pattern becomes
            // '%abc%'. The four columns are joined with concat, where a NULL column does not blank
            // out the others.
            EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.integracao_log WHERE concat(json_envio, json_retorno, "
                             "mensagem_retorno, identificador) LIKE '%%1%'"_s.arg(s)),
                      u"0"_s);
            if (m_tela) {
                EXPECT_FALSE(m_tela->RichEdit1->toPlainText().contains(s));
            }
        }
    }

    std::unique_ptr<test::FakePathfind> m_fake;
    std::unique_ptr<TF_IntegracaoMonitoramentoViagens> m_tela;
};

// Each case breaks one or two conditions and expects the full list of red messages. The checks
// come before any traffic: even the login must not be called, which is why chamadas() is tested
// and not operacoes(), which leaves logins out.
TEST_F(MonitoramentoViagensTest, EachCheckRefusesWithItsMessageSendingAndLoggingNothing)
{
    const QString apiFalta = u"Atenção, API para comunicação com sistema de monitoramento não parametrizada. "
                             "Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento"_s;
    // The trailing space is part of the message, and the comparison is exact.
    const QString semRota = u"Atenção, pedido 159012 não possui id de monitoramento informado "_s;
    struct Caso {
        const char* caso;
        QString layout;
        QString estado;
        const char* botao;
        QString ajuste; // SQL run before the screen opens
        QStringList mensagens;
        QString ajuste2 = {};
    };
    // Messages add up when several checks fail, with limits that the cases pin down. In "P two at
    // once" state 2 and the absent route are both reported, but the points of interest, NULL on
    // both orders, are not, since an order without route ends the checks before them. In "P no
    // point of interest" both orders lack one and only the first, 159011, is named.
    const Caso casos[] = {
        {"P without API", u"P"_s, u"0"_s, "Envia",
         u"UPDATE korva_ven.parametros SET id_api_carga_pathfind = NULL WHERE codigo_empresa = 1590"_s, {apiFalta}},
        {"P state 0 Cancela: rule 2 only", u"P"_s, u"0"_s, "Cancela", {}, {u"Atenção viagem não liberada!"_s}},
        {"P state 0 Resolve", u"P"_s, u"0"_s, "Resolve", {},
         {u"Atenção, viagem não enviada, utilize o botão Envia"_s}},
        {"P state 3 Envia", u"P"_s, u"3"_s, "Envia", {}, {u"Viagem Liberada"_s}},
        {"P state 2 Envia", u"P"_s, u"2"_s, "Envia", {}, {u"Viagem em Liberação, utilize a opção Resolve"_s}},
        {"P an order without route", u"P"_s, u"0"_s, "Envia",
         u"UPDATE korva_ven.pedido SET rota_monitoramento_id = NULL WHERE sequencial_pedido = 159012"_s, {semRota}},
        {"P two at once, rule 11 stops before 12", u"P"_s, u"2"_s, "Envia",
         u"UPDATE korva_ven.pedido SET rota_monitoramento_poi = NULL WHERE sequencial_romaneio = 15901"_s,
         {u"Viagem em Liberação, utilize a opção Resolve"_s, semRota},
         u"UPDATE korva_ven.pedido SET rota_monitoramento_id = NULL WHERE sequencial_pedido = 159012"_s},
        {"P no point of interest", u"P"_s, u"0"_s, "Envia",
         u"UPDATE korva_ven.pedido SET rota_monitoramento_poi = NULL WHERE sequencial_romaneio = 15901"_s,
         {u"Atenção, pedido 159011 não possui poi de monitoramento informado "_s}},
        {"T without risk plan and scheduled", u"T"_s, u"1"_s, "Envia",
         u"UPDATE korva_ven.parametros SET codigo_pgr_padrao = NULL WHERE codigo_empresa = 1590"_s,
         {u"Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não parametrizada. Verifique nos "
          "Parâmetros Comerciais, aba Sistema Monitoramento"_s,
          u"Atenção Viagem Agendada, utilize a opção resolve!"_s}},
        {"T state 2 Envia", u"T"_s, u"2"_s, "Envia", {}, {u"Atenção Viagem Enviada!"_s}},
        {"T state 3 Cancela", u"T"_s, u"3"_s, "Cancela", {}, {u"Atenção, Viagem Cancelada"_s}},
        {"X without API", u"X"_s, u"0"_s, "Envia",
         u"UPDATE korva_ven.parametros SET id_api_ravex = NULL WHERE codigo_empresa = 1590"_s, {apiFalta}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // The test framework has already run SetUp once, and each case starts again from the full
        // set of rows. Without this the NULLs written by one case would still be there in the
        // next.
        SetUp();
        for (const QString& sql : {c.ajuste, c.ajuste2})
            if (!sql.isEmpty())
                exec(sql);
        estado(c.estado);
        TF_IntegracaoMonitoramentoViagens& tela = abre(c.layout);
        test::ScriptedDialogs dialogs;
        QPushButton* botao = QLatin1String(c.botao) == QLatin1String("Envia")     ? tela.btn_Envia
                             : QLatin1String(c.botao) == QLatin1String("Resolve") ? tela.btn_Resolve
                                                                                  : tela.btn_Cancela;
        // Cancela asks for confirmation before its checks, so even a cancellation that will be
        // refused needs a Yes. The answer is scripted before the press because pressButton returns
        // only when the run is over.
        if (botao == tela.btn_Cancela)
            dialogs.expectMessage(u"Atenção! Confirma o cancelamento?!"_s, ui::Yes);
        test::UiDriver::pressButton(botao);
        dialogs.verify();
        EXPECT_EQ(vermelhas(tela.RichEdit1), c.mensagens);
        EXPECT_EQ(tela.vStatusCode, 999);
        EXPECT_TRUE(tela.vErro);
        EXPECT_TRUE(m_fake->chamadas().isEmpty());
        EXPECT_EQ(linhasLog(), QStringList());
        EXPECT_EQ(estado(), c.estado);
        TearDown();
    }
    // The framework calls TearDown after the body, and the loop has already done so for the last
    // case. This gives that final call a fixture to take down.
    SetUp();
}

// Covers when the stored token is used and what a login leaves behind. The limit is inclusive:
// with the clock at 10:00:00 a pointer of 08:00:00 needs no login, while 07:59:59, at 7201
// seconds, needs one.
TEST_F(MonitoramentoViagensTest, TheLoginReusesATokenForTwoHoursAndLogsNoSecret)
{
    struct Caso {
        const char* caso;
        QString ajuste;
        QString ponteiro;     // the login resource's pointer with a stored token (none when empty)
        bool semToken;        // the login answers without "token"
        QStringList vermelhas;
        int logins;
        bool operacoes;       // the run went on to the service
        QStringList log;      // the login resource's rows
    };
    const QString loginFalta = u"Atenção, recurso login não parametrizado no Console de Integração"_s;
    const Caso casos[] = {
        {"no user", u"UPDATE korva_mat.integracao_api SET usuario = NULL WHERE id_integracao_api = 1590"_s, {}, false,
         {loginFalta}, 0, false, {}},
        {"resource misnamed",
         u"UPDATE korva_mat.integracao_recurso SET nome_recurso = 'Autenticar' WHERE id_integracao_recurso = 15901"_s,
         {}, false,
         {loginFalta, u"Atenção, recurso Authenticate não parametrizado na API 1590, verifique no console de "
                      "Integração."_s},
         0, false, {}},
        {"token of exactly 120 minutes", {}, u"30/12/2026 08:00:00"_s, false, {}, 0, true, {}},
        {"one second older", {}, u"30/12/2026 07:59:59"_s, false, {}, 1, true,
         {u"Authenticate|Atualização Token INCLUSÃO|Integração Concluida|15901"_s}},
        {"a reply without token", {}, {}, true, {}, 1, false,
         {u"Authenticate|Atualização Token Falha INCLUSÃO|Integração Pendente (Falha)|15901"_s}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        SetUp();
        if (!c.ajuste.isEmpty())
            exec(c.ajuste);
        if (!c.ponteiro.isEmpty())
            tokenGuardado(u"tk-guardado"_s, c.ponteiro);
        m_fake->setLoginSemToken(c.semToken);
        TF_IntegracaoMonitoramentoViagens& tela = abre();
        test::UiDriver::pressButton(tela.btn_Envia);
        QStringList esperadas = c.vermelhas;
        // Without "token" in the reply the run shows the whole reply in red, ahead of any call to
        // an operation. "expiresIn" alone does not make the login count as done.
        if (c.semToken)
            esperadas << u"Erro ao executar {\"expiresIn\":7200}"_s;
        EXPECT_EQ(vermelhas(tela.RichEdit1), esperadas);
        EXPECT_EQ(m_fake->logins(), c.logins);
        EXPECT_EQ(!operacoes().isEmpty(), c.operacoes);
        QStringList doLogin;
        // Keeps only the login's rows, because a run that goes on also logs its operations.
        for (const QString& l : linhasLog())
            if (l.startsWith(u"Authenticate|"_s))
                doLogin << l;
        EXPECT_EQ(doLogin, c.log);
        if (c.operacoes) {
            // The operations carry the token in use.
            const QString token = c.logins ? u"pf-token-1"_s : u"tk-guardado"_s;
            for (const auto& ch : m_fake->chamadas())
                if (ch.caminho != QLatin1String(test::FakePathfind::kLogin)) {
                    EXPECT_EQ(ch.autorizacao, u"Bearer "_s + token);
                }
            if (c.logins) {
                // The new token is stored by the owner's routine, the login's copy masked.
                EXPECT_EQ(scalar(u"SELECT korva.segredo('API_TOKEN', 1590)"_s), u"pf-token-1"_s);
                EXPECT_EQ(scalar(u"SELECT json_envio FROM korva_mat.integracao_log WHERE id_integracao_recurso = 15901"_s),
                          u"{\"operationCode\":\"OPER-1\",\"userCode\":\"korva.teste\",\"uuid\":\"********\"}"_s);
                EXPECT_EQ(scalar(u"SELECT json_retorno FROM korva_mat.integracao_log WHERE id_integracao_recurso = 15901"_s),
                          u"{\"expiresIn\":7200,\"token\":\"********\"}"_s);
            }
        }
        if (c.semToken) {
            // A failed login moves the pointer too: the old token stays for two hours.
            EXPECT_EQ(scalar(u"SELECT ponteiro_integracao FROM korva_mat.integracao_recurso "
                             "WHERE id_integracao_recurso = 15901"_s),
                      u"30/12/2026 10:00:00"_s);
        }
        semSegredos();
        TearDown();
    }
    SetUp();
}

// Follows one trip through the states 0, 2, 2, 3, 0 on a single open screen. Later steps build on
// the counts of earlier ones, so a step added in the middle shifts the expected numbers of calls
// and rows after it.
TEST_F(MonitoramentoViagensTest, EnviaConfirmsTheLoadingAndAsksForTheLiberationThenResolveAndCancelaFollowTheTrip)
{
    TF_IntegracaoMonitoramentoViagens& tela = abre();
    EXPECT_EQ(tela.windowTitle(), u"Integração Monitoramento de Viagens"_s);
    EXPECT_EQ(tela.lbl_Placa->text(), u"Placa: ABC1D23"_s);
    EXPECT_EQ(tela.lbl_Transportador->text(), u"Transportador: 159 - MOTORISTA MONITORADO"_s);
    // The first status query answers pending and the second done, so Resolve has to be pressed
    // twice to reach state 3.
    m_fake->setConsultasPendentes(1);
    test::UiDriver::pressButton(tela.btn_Envia);
    EXPECT_EQ(estado(), u"2"_s);
    EXPECT_TRUE(tela.vViagemFaturada);
    EXPECT_EQ(operacoes(), (QStringList{u"POST /api/v1/loading/confirm"_s, u"POST /api/v1/routes/R-1/release"_s}));
    const auto chamadas = m_fake->chamadas();
    // The login is the first of the three calls. This is an ASSERT because the next lines index
    // into the list.
    ASSERT_EQ(chamadas.size(), 3);
    EXPECT_EQ(chamadas[1].corpo, QByteArray(R"([{"idRoute":"R-1","pois":["P-1","P-2"]}])"));
    EXPECT_EQ(chamadas[2].corpo, QByteArray("{}"));
    EXPECT_EQ(linhasLog(),
              (QStringList{u"Authenticate|Atualização Token INCLUSÃO|Integração Concluida|15901"_s,
                           u"confirmarCarregamento|Confirmação de Careregamento Concluído INCLUSÃO|Integração Concluida|15901"_s,
                           u"consultarliberacaoViagem|Liberação de Viagem Concluído INCLUSÃO|Integração Concluida|15901"_s}));
    bool destaque = false;
    for (const LinhaMv& l : linhasDe(tela.RichEdit1))
        destaque = destaque || (l.texto.startsWith(u"Liberação de Viagem enviada, utilize o botão Resolve"_s) &&
                                l.cor != QColor(Qt::black) && l.cor != QColor(Qt::red));
    EXPECT_TRUE(destaque);

    // Still pending at Pathfind: nothing written; then done.
    test::UiDriver::pressButton(tela.btn_Resolve);
    EXPECT_EQ(estado(), u"2"_s);
    EXPECT_EQ(linhasLog().size(), 3);
    EXPECT_TRUE(tela.RichEdit1->toPlainText().contains(u"Processo de Liberação Viagem pendente no Pathfind"_s));
    test::UiDriver::pressButton(tela.btn_Resolve);
    EXPECT_EQ(estado(), u"3"_s);
    EXPECT_EQ(linhasLog().size(), 4);
    // mid(2) skips Envia's confirmation and release request, leaving the two status queries. Both
    // reached the server, but only the second one wrote a log row, from 3 rows to 4.
    EXPECT_EQ(operacoes().mid(2), (QStringList{u"GET /api/v1/routes/R-1/release"_s, u"GET /api/v1/routes/R-1/release"_s}));

    // Cancela answered No sends nothing; Yes reverts the liberation.
    {
        test::ScriptedDialogs dialogs;
        dialogs.expectMessage(u"Atenção! Confirma o cancelamento?!"_s, ui::No);
        test::UiDriver::pressButton(tela.btn_Cancela);
        dialogs.verify();
    }
    EXPECT_EQ(operacoes().size(), 4);
    {
        test::ScriptedDialogs dialogs;
        dialogs.expectMessage(u"Atenção! Confirma o cancelamento?!"_s, ui::Yes);
        test::UiDriver::pressButton(tela.btn_Cancela);
        dialogs.verify();
    }
    EXPECT_EQ(estado(), u"0"_s);
    EXPECT_EQ(operacoes().last(), u"POST /api/v1/routes/R-1/release/revert"_s);
    EXPECT_EQ(linhasLog().last(),
              u"reverterliberacaoViagem|Processo de Cancelamento da Liberação de Viagem Concluído INCLUSÃO|"
              "Integração Concluida|15901"_s);
    // One login for the whole road: the token was reused.
    EXPECT_EQ(m_fake->logins(), 1);
    EXPECT_EQ(vermelhas(tela.RichEdit1), QStringList());
    semSegredos();
}

// State 1 lies between the two calls of Envia: the loading is confirmed, but the release has not
// been accepted. Only a 202 moves it on to 2, and from state 1 Resolve repeats the release request
// without a new confirmation.
TEST_F(MonitoramentoViagensTest, RefusalsOfPathfindLeaveTheStateAsItWas)
{
    // The liberation answered 200, not 202: the state stays 1 and the abort
    // row goes under the liberation's resource with that status.
    m_fake->setStatusLiberacao(200);
    TF_IntegracaoMonitoramentoViagens& tela = abre();
    test::UiDriver::pressButton(tela.btn_Envia);
    EXPECT_EQ(estado(), u"1"_s);
    EXPECT_FALSE(tela.vViagemFaturada);
    EXPECT_EQ(vermelhas(tela.RichEdit1), QStringList{u"Atenção! Falha na Liberação da Viagem - {\"status\":\"QUEUED\"}"_s});
    EXPECT_EQ(linhasDe(tela.RichEdit1).last().texto, u"Operação interrompida."_s);
    EXPECT_EQ(linhasDe(tela.RichEdit1).last().cor, QColor(Qt::black));
    EXPECT_EQ(linhasLog().last(), u"liberarViagem|Liberação de Viagem Pendente INCLUSÃO|Integração Concluida|15901"_s);
    EXPECT_EQ(scalar(u"SELECT concat(json_envio, '|', mensagem_retorno) FROM korva_mat.integracao_log "
                     "WHERE id_integracao_recurso = 15904"_s),
              u"Apenas url: "_s + m_fake->baseUrl() + u"/api/v1/routes/R-1/release|Operação interrompida."_s);
    // Resolve in state 1 asks for the liberation again.
    m_fake->setStatusLiberacao(0);
    test::UiDriver::pressButton(tela.btn_Resolve);
    EXPECT_EQ(estado(), u"2"_s);

    // A revert Pathfind refuses (409): said in red, state 3 kept, no row.
    estado(u"3"_s);
    // Counted before the press, since the earlier steps of this test have already written rows.
    const int linhas = linhasLog().size();
    test::ScriptedDialogs dialogs;
    dialogs.expectMessage(u"Atenção! Confirma o cancelamento?!"_s, ui::Yes);
    test::UiDriver::pressButton(tela.btn_Cancela);
    dialogs.verify();
    EXPECT_EQ(estado(), u"3"_s);
    EXPECT_EQ(vermelhas(tela.RichEdit1).last(),
              u"statuscode: 409 error: {\"message\":\"Trip not released\",\"status\":\"CONFLICT\"}"_s);
    EXPECT_EQ(linhasLog().size(), linhas);
}

// A reply nested far deeper than any Pathfind sends, at the confirmation and
// at the liberation's status: refused with the message, the state kept.
TEST_F(MonitoramentoViagensTest, ADeeplyNestedReplyIsRefusedWithAMessageAndChangesNothing)
{
    const QString recusa = net::mensagemJsonProfundo();
    TF_IntegracaoMonitoramentoViagens& tela = abre();
    // Scripts the answer for one path only, so the login before it still works and the refusal
    // comes from the confirmation.
    m_fake->roteiro(QString::fromLatin1(test::FakePathfind::kConfirmar), 200, test::respostaProfunda("status"));
    const QString antes = estado();
    test::UiDriver::pressButton(tela.btn_Envia);
    EXPECT_EQ(estado(), antes);
    EXPECT_FALSE(tela.vViagemFaturada);
    // Stops the test here if there is no red line, because first() on an empty list is not
    // allowed.
    ASSERT_EQ(vermelhas(tela.RichEdit1).size(), 1);
    EXPECT_TRUE(vermelhas(tela.RichEdit1).first().startsWith(
        u"Atenção! Falha na Confirmação do Carregamento de Pedidos - \""_s + recusa + u"\""_s));

    estado(u"2"_s);
    // The path is written with the route filled in, R-1 in place of :idRoute, as that is what the
    // request carries.
    m_fake->roteiro(u"/api/v1/routes/R-1/release"_s, 200, test::respostaProfunda("status"));
    test::UiDriver::pressButton(tela.btn_Resolve);
    EXPECT_EQ(estado(), u"2"_s);
    EXPECT_TRUE(vermelhas(tela.RichEdit1).last().contains(recusa)) << vermelhas(tela.RichEdit1).last().toStdString();
}

// Checks how the orders' routes and points become the confirmation's body and the release path.
// With 159011 on R-1/P-1 and 159012 on R-2/P-9, one entry is sent: the first order's route with
// the points of both, P-1 and P-9.
TEST_F(MonitoramentoViagensTest, RoutesAndAddressesAsTheOrdersGiveThem)
{
    struct Caso {
        const char* caso;
        QString ajuste;
        QString rota;       // the route the fake knows
        QStringList pois;
        QByteArray corpo;   // the confirmation sent
        QString liberacao;  // the liberation's raw path
    };
    const Caso casos[] = {
        {"two routes: the first row's, every point",
         u"UPDATE korva_ven.pedido SET rota_monitoramento_id = 'R-2', rota_monitoramento_poi = 'P-9' "
         "WHERE sequencial_pedido = 159012"_s,
         u"R-1"_s, {u"P-1"_s, u"P-9"_s}, R"([{"idRoute":"R-1","pois":["P-1","P-9"]}])", u"/api/v1/routes/R-1/release"_s},
        {"an address without :idRoute is used as it is",
         u"UPDATE korva_mat.integracao_recurso SET stored_procedure = '/api/v1/routes/R-1/release' "
         "WHERE id_integracao_recurso = 15903"_s,
         u"R-1"_s, {u"P-1"_s, u"P-2"_s}, R"([{"idRoute":"R-1","pois":["P-1","P-2"]}])", u"/api/v1/routes/R-1/release"_s},
        {"a route id with / and ? is one segment",
         u"UPDATE korva_ven.pedido SET rota_monitoramento_id = 'R/1?x=y' WHERE sequencial_romaneio = 15901"_s,
         u"R/1?x=y"_s, {u"P-1"_s, u"P-2"_s}, R"([{"idRoute":"R/1?x=y","pois":["P-1","P-2"]}])",
         u"/api/v1/routes/R%2F1%3Fx%3Dy/release"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        SetUp();
        // The server has to know the route before the press; R/1?x=y is not among those SetUp
        // adds.
        m_fake->adicionaRota(c.rota, c.pois);
        ownerExec(c.ajuste);
        TF_IntegracaoMonitoramentoViagens& tela = abre();
        test::UiDriver::pressButton(tela.btn_Envia);
        const auto chamadas = m_fake->chamadas();
        ASSERT_EQ(chamadas.size(), 3);
        EXPECT_EQ(chamadas[1].corpo, c.corpo);
        // caminho is the path as sent and rota the id the server read from it. For R/1?x=y the
        // path has %2F, %3F and %3D, so the slash does not start a new segment nor the question
        // mark a query, and decoding gives the same id back.
        EXPECT_EQ(chamadas[2].caminho, c.liberacao);
        EXPECT_EQ(chamadas[2].rota, c.rota);
        EXPECT_EQ(estado(), u"2"_s);
        TearDown();
    }
    SetUp();
}

TEST_F(MonitoramentoViagensTest, AServiceThatIsGoneOrSilentEndsTheRunWithOneRow)
{
    // Shortens the time-out to 300 ms, so the silent case ends quickly.
    test::ConfiguracaoTeste config("[monitoramento]\ntempo_limite_ms=300\n");
    ASSERT_TRUE(config.valida());
    for (const char* caso : {"stopped", "silent"}) {
        SCOPED_TRACE(caso);
        SetUp();
        // A token 30 minutes old keeps the login out of the run. The failure then hits the
        // confirmation, and the single log row belongs to that resource.
        tokenGuardado(u"tk-guardado"_s, u"30/12/2026 09:30:00"_s);
        if (QLatin1String(caso) == QLatin1String("stopped"))
            m_fake->stop();
        else
            // Far past the time-out: a run that waited for it would never end.
            m_fake->setAtrasoMs(600000);
        TF_IntegracaoMonitoramentoViagens& tela = abre();
        test::UiDriver::pressButton(tela.btn_Envia);
        const QList<LinhaMv> l = linhasDe(tela.RichEdit1);
        ASSERT_FALSE(l.isEmpty());
        EXPECT_EQ(l.last().texto, u"Operação interrompida."_s);
        // The user read the service and the cause; the call log keeps libcurl's words.
        EXPECT_TRUE(vermelhas(tela.RichEdit1).join(u'\n').contains(
            QLatin1String(caso) == QLatin1String("stopped") ? u"Falha na comunicação com o serviço Pathfind: conexão recusada"_s
                                                            : u"Falha na comunicação com o serviço Pathfind: sem resposta no tempo"_s))
            << vermelhas(tela.RichEdit1).join(u'\n').toStdString();
        EXPECT_FALSE(scalar(u"SELECT mensagem_retorno FROM korva_mat.integracao_log"_s).contains(u"Falha na comunicação"_s));
        EXPECT_EQ(l.last().cor, QColor(Qt::black));
        EXPECT_EQ(linhasLog(),
                  QStringList{u"confirmarCarregamento|Confirmação de Careregamento Pendente INCLUSÃO|ERRO DESCONHECIDO|15901"_s});
        EXPECT_EQ(estado(), u"0"_s);
        TearDown();
    }
    SetUp();
}

// Here no token is stored, so the login is the first call and the one that fails. Each cause must
// give exactly one red line, with the service's name and a short reason, and leave state 0.
TEST_F(MonitoramentoViagensTest, ALoginThatFailsNamesPathfindAndTheCauseInPortuguese)
{
    test::ConfiguracaoTeste config("[monitoramento]\ntempo_limite_ms=500\n");
    ASSERT_TRUE(config.valida());
    struct Caso {
        const char* caso;
        int status; // 0: nothing listens (refused), -1: TLS to a plain server
        QByteArray corpo;
        const char* tipo;
        int atrasoMs;
        QString causa;
    };
    // The time-out case answers after 3000 ms against a limit of 500. The last two cases answer
    // with status 200: a good status is not enough when the body is HTML or empty and cannot be
    // read as the login's JSON.
    const Caso casos[] = {
        {"time-out", 200, "{}", "application/json", 3000, u"sem resposta no tempo"_s},
        {"refused", 0, {}, "", 0, u"conexão recusada"_s},
        {"TLS", -1, {}, "", 0, u"certificado inválido"_s},
        {"HTTP 500 without a body", 500, {}, "text/plain", 0, u"erro do serviço 500"_s},
        {"HTML page", 200, "<!DOCTYPE html><html><body>Entrar</body></html>", "text/html", 0, u"resposta inválida"_s},
        {"empty body", 200, {}, "application/json", 0, u"resposta inválida"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        SetUp();
        test::FakeHttpServer bruto;
        // The handler answers a POST to any path. Cases with status 0 or -1 never get here, as
        // they are refused a connection or fail at the TLS handshake, so those markers are not
        // sent as HTTP statuses. It holds c by reference, which is valid because the server is
        // stopped within the same iteration.
        bruto.server().Post(".*", [&c](const httplib::Request&, httplib::Response& res) {
            if (c.atrasoMs)
                std::this_thread::sleep_for(std::chrono::milliseconds(c.atrasoMs));
            res.status = c.status;
            res.set_content(c.corpo.toStdString(), c.tipo);
        });
        bruto.start();
        const QString url = c.status == 0    ? u"http://127.0.0.1:%1"_s.arg(test::FakeHttpServer::closedPort())
                            : c.status == -1 ? u"https://127.0.0.1:%1"_s.arg(bruto.port())
                                             : bruto.baseUrl();
        // Replaces the address SetUp stored for Pathfind, so it has to come after SetUp and before
        // the press.
        exec(u"UPDATE korva_mat.integracao_api SET url = '%1' WHERE id_integracao_api = 1590"_s.arg(url));
        TF_IntegracaoMonitoramentoViagens& tela = abre();
        test::UiDriver::pressButton(tela.btn_Envia);
        EXPECT_EQ(vermelhas(tela.RichEdit1),
                  QStringList{u"Erro ao executar Falha na comunicação com o serviço Pathfind: "_s + c.causa});
        EXPECT_EQ(estado(), u"0"_s);
        bruto.stop();
        TearDown();
    }
    SetUp();
}

// Counts the paint events a widget receives.
class Pinturas : public QObject {
public:
    int n = 0;
    // Returns false so that the event still reaches the widget; true would swallow it and the
    // window would not be painted.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++n;
        return false;
    }
};

// Shows that the window keeps handling events while a call is waiting and that the user can end
// the wait. The stored token makes the delayed confirmation the first call, so there is a single
// wait to script.
TEST_F(MonitoramentoViagensTest, AServiceThatAnswersAfterTenSecondsLeavesTheWindowAliveAndCancelarEndsTheCall)
{
    tokenGuardado(u"tk-guardado"_s, u"30/12/2026 09:30:00"_s);
    m_fake->setAtrasoMs(10000);
    TF_IntegracaoMonitoramentoViagens& tela = abre();
    // Repaints asked for during the call reach the window only while its events turn.
    Pinturas pinturas;
    tela.installEventFilter(&pinturas);
    QTimer repinta;
    repinta.setInterval(30);
    QObject::connect(&repinta, &QTimer::timeout, &tela, [&tela] { tela.update(); });
    // A negative value marks that the wait has not begun. The first call of the condition below
    // takes the paint count as its starting point, so paints from opening the window do not count:
    // starting at 5, the cancel comes at 8.
    int antes = -1;
    QElapsedTimer espera;
    test::ScriptedDialogs dialogs;
    // The condition is asked during the wait, and true cancels the call. Three repaints at 30 ms
    // intervals take far less than the ten seconds of the reply. Should the window not repaint,
    // the 5000 ms limit ends the wait anyway and the paint check below reports it.
    dialogs.expectWait(u"Pathfind"_s, [&] {
        if (antes < 0) {
            antes = pinturas.n;
            espera.start();
            repinta.start();
        }
        // "Cancelar" once the window has repainted a few times.
        return pinturas.n - antes >= 3 || espera.elapsed() > 5000;
    });
    QElapsedTimer total;
    total.start();
    test::UiDriver::pressButton(tela.btn_Envia);
    repinta.stop();
    dialogs.verify();
    EXPECT_EQ(dialogs.waits().value(0), u"Aguardando a resposta do serviço Pathfind..."_s);
    EXPECT_GE(pinturas.n - antes, 3);
    // Less than the server's delay of 10000 ms, so the run cannot have waited for the reply; more
    // than the 5000 ms limit, so a window that does not repaint is told apart from a call that
    // cannot be cancelled.
    EXPECT_LT(total.elapsed(), 8000);
    // Nothing written: the state as it was; the call log says cancelled.
    EXPECT_EQ(estado(), u"0"_s);
    EXPECT_EQ(linhasLog(),
              QStringList{u"confirmarCarregamento|Confirmação de Careregamento Pendente INCLUSÃO|ERRO DESCONHECIDO|15901"_s});
    EXPECT_EQ(scalar(u"SELECT mensagem_retorno FROM korva_mat.integracao_log"_s), u"Chamada cancelada pelo usuário."_s);
    EXPECT_EQ(vermelhas(tela.RichEdit1),
              QStringList{u"Atenção! Falha na Confirmação do Carregamento de Pedidos - Falha na comunicação com o "
                          "serviço Pathfind: chamada cancelada pelo usuário, verique no console de integração"_s});
}

// Presses Envia a second time from inside the first run, through the log callback. A second run
// would show as a second confirmation at the server, and a refusal as a red line.
TEST_F(MonitoramentoViagensTest, AClickWhileARunIsInProgressStartsNothing)
{
    TF_IntegracaoMonitoramentoViagens& tela = abre();
    // The lines go to a log that, at the run's first line (the window's
    // messages being processed), clicks Envia again.
    QStringList linhas;
    tela.setLogCentro([&](const QString& t, const QColor& cor) {
        linhas << t;
        // The click is tied to the first line only. Clicking on every line would start again from
        // within itself if the second run were let through.
        if (linhas.size() == 1)
            tela.btn_Envia->click();
        EXPECT_NE(cor, QColor(Qt::red)) << t.toStdString();
    });
    test::UiDriver::pressButton(tela.btn_Envia);
    QStringList confirmacoes;
    for (const QString& o : operacoes())
        if (o.endsWith(u"/loading/confirm"_s))
            confirmacoes << o;
    EXPECT_EQ(confirmacoes.size(), 1);
    EXPECT_EQ(estado(), u"2"_s);
    // The centre's log took every line; the screen's own stayed empty.
    EXPECT_FALSE(linhas.isEmpty());
    EXPECT_TRUE(tela.RichEdit1->toPlainText().isEmpty());
}

} // namespace
