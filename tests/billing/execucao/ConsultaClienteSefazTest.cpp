/*
 * Runs the Sefaz customer check of the billing and shipping screens against a test database and a
 * document manager that answers with queued replies. The fixture creates a company, customers and
 * orders; a test then queues one reply for each customer it expects to be asked about, and
 * executa() drives the modal screen and brings back its coloured lines. Replies are used in
 * request order, so the order in which a test creates its orders and queues its replies must
 * agree. The tests compare the lines, the screen's totals and the rows written to the order,
 * occurrence and block history tables. One more test covers the permission and password needed to
 * go on without a check.
 */
#include "billing/execucao/U_FaturamentoConsultaClienteSefaz.h"
#include "forms/U_ExpedicaoLogin.h"
#include "shipping/U_ExpedicaoNovoConsultaClienteSefaz.h"
#include "support/UiDriver.h"
#include "support/FakeDocumentManager.h"
#include "support/Faturamento.h"
#include "support/RegistroFalso.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "ui/Abort.h"
#include "ui/Edit.h"
#include "ui/SpeedButton.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTextEdit>

#include <memory>

using namespace Qt::StringLiterals;

namespace korva {
namespace {

using test::DadosFaturamento;
using test::FakeDocumentManager;
using test::insereLinha;
using test::ScriptedDialogs;

// The colours carry meaning in the comparisons: green for a customer let through, red for a
// blocked one, and black for a failed query as well as for the borders and the header.
const QColor kVerde(0, 128, 0), kVermelho(255, 0, 0), kPreto(0, 0, 0);

// A load list's orders against a fake document manager, the screen shown
// through the scripted dialogs.
class ConsultaClienteSefazTest : public test::DbTest {
protected:
    // The order matters: the base class provides the session that dados and the SQL need, and
    // registro must be started before its manager can be taken from it.
    void SetUp() override
    {
        DbTest::SetUp();
        registro.inicia();
        // A borrowed pointer, owned by registro. The tests use it to queue replies and count
        // requests, and must not delete it.
        manager = registro.manager.get();
        dados = std::make_unique<DadosFaturamento>(session());
        // Pins the server date so that stored timestamps and the date in file names can be
        // compared exactly. The false argument makes the setting last for the whole session
        // instead of one transaction.
        exec(u"SELECT set_config('korva.data_servidor', '2026-12-17 10:00:00', false)"_s);
        empresa = dados->novoId();
        dados->empresa(empresa, u"FRIG"_s);
        exec(registro.sqlEmpresa(empresa));
        exec(u"SELECT korva.pkg_korva__set_empresa(%1)"_s.arg(empresa));
        // The two categories differ in the flag that decides whether an order takes part in the
        // check. With 1 the order gets a line in the table; with 0 it gets neither a line nor a
        // request.
        consulta = dados->categoria({{"consulta_sit_cliente_sefaz", 1}});
        semConsulta = dados->categoria({{"consulta_sit_cliente_sefaz", 0}});
    }

    void TearDown() override
    {
        // Ends the fake registration while the database fixture is still up, the reverse of the
        // order in SetUp.
        registro.encerra();
        DbTest::TearDown();
    }

    double cliente(const QString& tipo, const QString& nome)
    {
        // Pads a new id with zeros to the 14 digits of the customer's number: id 57 gives
        // 00000000000057. Each customer so gets its own number, which the expected file names are
        // built from.
        const QString cgc = u"%1"_s.arg(qint64(dados->novoId()), 14, 10, QLatin1Char('0'));
        return dados->cliente({{"cgc", cgc}, {"uf", u"SP"_s}, {"tipo_pessoa", tipo}, {"nome_fantazia", nome}});
    }
    double pedido(double romaneio, double cliente, double categoria)
    {
        return dados->pedido(empresa, romaneio, {{"codigo_cliente", cliente}, {"sequencial_categoria_pedido", categoria}});
    }
    QString cgc(double cliente)
    {
        return scalar(u"SELECT cgc FROM korva_fin.cliente WHERE codigo_cliente = %1"_s.arg(cliente));
    }
    // Builds the first two columns of an order line. The order takes 8 characters, and the
    // customer 8 for the code, 1 for the dash and 22 for the name, which makes the 31 of the
    // border. Order 57 starts the line as "|      57|". A name longer than 22 would not be cut and
    // would shift the columns.
    static QString prefixo(double pedido, double cliente, const QString& nome)
    {
        return u"|"_s + QString::number(qint64(pedido)).rightJustified(8) + u"|"_s +
               QString::number(qint64(cliente)).rightJustified(8) + u"-"_s + nome.leftJustified(22) + u"|"_s;
    }

    // Shows the screen as the run does; answers the result lines.
    QList<TF_FaturamentoConsultaClienteSefaz::Linha> executa(TF_FaturamentoConsultaClienteSefaz& tela, double romaneio)
    {
        ScriptedDialogs dialogs;
        QList<TF_FaturamentoConsultaClienteSefaz::Linha> linhas;
        // The callback is registered before the screen is started because it runs while the modal
        // call below is blocking. It is the one place where the test can act on the open window.
        dialogs.expectModalDriven([&](QWidget*) {
            // Lets the check work through its events until the text ends with the closing border.
            // The limit of 50 rounds keeps a check that does not finish from hanging the test; the
            // comparison of the lines then fails instead.
            for (int i = 0; i < 50 && !tela.redtResultado->toPlainText().endsWith(u"+------------+"_s); ++i)
                QCoreApplication::processEvents();
            // Taken before the window is activated again and closed, so the caller compares the
            // result of the first check.
            linhas = tela.linhasResultado();
            // Coming back to the window does not check again.
            tela.activateWindow();
            // Delivers the activation before the window closes. If it started a second check, the
            // request counts compared by the tests would rise.
            QCoreApplication::processEvents();
            tela.close();
        });
        tela.gerenciaConsultaClienteSefaz(romaneio);
        dialogs.verify();
        return linhas;
    }

    // The result table around its order lines.
    static QList<TF_FaturamentoConsultaClienteSefaz::Linha> tabela(
        const QList<TF_FaturamentoConsultaClienteSefaz::Linha>& pedidos)
    {
        const QString borda = u"+--------+-------------------------------+-----------------+------------+"_s;
        return QList<TF_FaturamentoConsultaClienteSefaz::Linha>{
                   {borda, kPreto},
                   {u"| PEDIDO | CLIENTE                       | SITUAÇÃO SEFAZ  |  BLOQUEADO |"_s, kPreto},
                   {borda, kPreto}}
             + pedidos + QList<TF_FaturamentoConsultaClienteSefaz::Linha>{{borda, kPreto}};
    }

    static void comparaLinhas(const QList<TF_FaturamentoConsultaClienteSefaz::Linha>& linhas,
                              const QList<TF_FaturamentoConsultaClienteSefaz::Linha>& esperadas)
    {
        // Stops here when the sizes differ, so the loop cannot index past the end of esperadas.
        // The assertion leaves this helper but not the test that called it, whose later checks
        // still run.
        ASSERT_EQ(linhas.size(), esperadas.size());
        for (int i = 0; i < linhas.size(); ++i) {
            // Adds the line's index to a failure message, since the expectations below are the
            // same for every line.
            SCOPED_TRACE(i);
            EXPECT_EQ(linhas[i].texto, esperadas[i].texto);
            EXPECT_EQ(linhas[i].cor, esperadas[i].cor);
        }
    }

    test::RegistroFalso registro;
    // Created in SetUp instead of with the fixture, because it takes the session that exists only
    // after the base class has connected.
    std::unique_ptr<DadosFaturamento> dados;
    FakeDocumentManager* manager = nullptr;
    double empresa = 0, consulta = 0, semConsulta = 0;
};

// Eight orders cover the outcomes of one check. Seven have the flag and get a line, but four
// requests are enough: the second order of the inactive customer, the customer blocked earlier and
// the person of type "F" are settled without asking.
TEST_F(ConsultaClienteSefazTest, EachOrderGetsItsLineSituationAndHistory)
{
    const double mestre = dados->romaneio(empresa, QDateTime(QDate(2026, 12, 17), QTime(8, 0)));
    // The child load list holds the order of cPessoa. The screen is started with the master alone,
    // so that order's line shows that the children's orders are included.
    const double filho = dados->romaneio(empresa, QDateTime(QDate(2026, 12, 17), QTime(8, 0)),
                                         {{"sequencial_romaneio_mestre", mestre}});
    const double cHabilitado = cliente(u"J"_s, u"HABILITADO"_s);
    const double cInativo = cliente(u"J"_s, u"INATIVO"_s);
    const double cIsento = cliente(u"J"_s, u"ISENTO"_s);
    const double cSemConexao = cliente(u"J"_s, u"SEM CONEXAO"_s);
    const double cBloqueadoAntes = cliente(u"J"_s, u"BLOQUEADO ANTES"_s);
    const double cPessoa = cliente(u"F"_s, u"PESSOA"_s);
    const double cForaDaConsulta = cliente(u"J"_s, u"FORA"_s);
    // An "L" row followed a day later by a "B" row. The customer is expected to count as blocked,
    // so the later row has to decide, not the mere presence of an "L".
    insereLinha(session(), u"korva_fin.historico_bloqueio_cliente"_s,
                {{"id_historico_bloqueio", dados->novoId()}, {"codigo_cliente", cBloqueadoAntes},
                 {"data", QDateTime(QDate(2026, 12, 1), QTime(8, 0))}, {"tipo", u"L"_s}});
    insereLinha(session(), u"korva_fin.historico_bloqueio_cliente"_s,
                {{"id_historico_bloqueio", dados->novoId()}, {"codigo_cliente", cBloqueadoAntes},
                 {"data", QDateTime(QDate(2026, 12, 2), QTime(8, 0))}, {"tipo", u"B"_s}});

    const double pHabilitado = pedido(mestre, cHabilitado, consulta);
    const double pInativo = pedido(mestre, cInativo, consulta);
    // A second order of the customer that the order before it gets blocked. The block then stands,
    // so this one is shown as not consulted but blocked, and causes no request.
    const double pInativo2 = pedido(mestre, cInativo, consulta);
    const double pIsento = pedido(mestre, cIsento, consulta);
    const double pSemConexao = pedido(mestre, cSemConexao, consulta);
    const double pBloqueadoAntes = pedido(mestre, cBloqueadoAntes, consulta);
    const double pPessoa = pedido(filho, cPessoa, consulta);
    const double pFora = pedido(mestre, cForaDaConsulta, semConsulta);

    FakeDocumentManager::Cadastro ativo, inativo;
    // The situation "0" is what turns an answered query into a block; the other registration keeps
    // the fake's default and gives HABILITADO.
    inativo.cSit = u"0"_s;
    const QByteArray rAtivo = FakeDocumentManager::consCad(u"111"_s, u"ok"_s, {ativo});
    const QByteArray rInativo = FakeDocumentManager::consCad(u"111"_s, u"ok"_s, {inativo});
    // An exception answered by the document manager is still an answer: the customer is shown as
    // ISENTO and let through, unlike the failed connection below.
    const QByteArray rIsento = FakeDocumentManager::exception(u"falhou"_s);
    // The replies must follow the order of the customers that are asked: HABILITADO, INATIVO,
    // ISENTO, SEM CONEXAO. Adding an order that sends a request in between moves every later reply
    // to another customer.
    manager->enqueue(rAtivo);
    manager->enqueue(rInativo);
    manager->enqueue(rIsento);
    manager->enqueue(FakeDocumentManager::Reply{500, "erro", 0});

    TF_FaturamentoConsultaClienteSefaz tela;
    const auto linhas = executa(tela, mestre);
    EXPECT_EQ(manager->requestCount(), 4);
    EXPECT_TRUE(manager->problems().isEmpty()) << manager->problems().join(u"; "_s).toStdString();

    const QList<TF_FaturamentoConsultaClienteSefaz::Linha> esperadas = tabela({
        {prefixo(pHabilitado, cHabilitado, u"HABILITADO"_s) + u" HABILITADO      |     NÃO    |"_s, kVerde},
        {prefixo(pInativo, cInativo, u"INATIVO"_s) + u" BLOQUEADO       |     SIM    |"_s, kVermelho},
        {prefixo(pInativo2, cInativo, u"INATIVO"_s) + u" NAO CONSULTADO  |     SIM    |"_s, kVermelho},
        {prefixo(pIsento, cIsento, u"ISENTO"_s) + u" ISENTO          |     NÃO    |"_s, kVerde},
        {prefixo(pSemConexao, cSemConexao, u"SEM CONEXAO"_s) + u" NAO CONSULTADO  |     NÃO    |"_s, kPreto},
        {prefixo(pBloqueadoAntes, cBloqueadoAntes, u"BLOQUEADO ANTES"_s) + u" NAO CONSULTADO  |     SIM    |"_s,
         kVermelho},
        {prefixo(pPessoa, cPessoa, u"PESSOA"_s) + u" HABILITADO      |     NAO    |"_s, kVerde},
    });
    comparaLinhas(linhas, esperadas);
    EXPECT_TRUE(tela.bloqueado);
    // One code and one '\r' for each blocked line, not for each blocked customer. With codes 12
    // for INATIVO and 15 for BLOQUEADO ANTES the text is "12\r12\r15\r".
    EXPECT_EQ(tela.sMsg, u"%1\r%1\r%2\r"_s.arg(qint64(cInativo)).arg(qint64(cBloqueadoAntes)));
    // Three lines read NAO CONSULTADO, but the counter takes just the one whose query failed. The
    // other two were not asked because they were already blocked.
    EXPECT_EQ(tela.qtdeNaoConsultado, 1);

    struct Pedido {
        double pedido;
        QString situacao;
    };
    // The order's column gets "H" when let through, "B" when blocked by this check and "N" when
    // the query failed. It stays empty for orders not asked because of an existing block and for
    // the category without the flag. The person gets "H" without a request.
    for (const Pedido& p : {Pedido{pHabilitado, u"H"_s}, Pedido{pInativo, u"B"_s}, Pedido{pInativo2, {}},
                            Pedido{pIsento, u"H"_s}, Pedido{pSemConexao, u"N"_s}, Pedido{pBloqueadoAntes, {}},
                            Pedido{pPessoa, u"H"_s}, Pedido{pFora, {}}}) {
        SCOPED_TRACE(p.pedido);
        EXPECT_EQ(scalar(u"SELECT situacao_sefaz_faturamento FROM korva_ven.pedido WHERE sequencial_pedido = %1"_s.arg(p.pedido)),
                  p.situacao);
    }

    struct Ocorrencia {
        double cliente;
        QString historico;
        QByteArray arquivo;
    };
    const QString automatica = u"Consulta Automática Sefaz"_s;
    // One occurrence is expected for each customer that was asked, the failed query included; that
    // one has its own text and no file.
    for (const Ocorrencia& o :
         {Ocorrencia{cHabilitado, automatica, rAtivo}, Ocorrencia{cInativo, automatica, rInativo},
          Ocorrencia{cIsento, automatica, rIsento},
          Ocorrencia{cSemConexao,
                     u"Não foi possível efetuar a consulta na Sefaz no momento da Expedição por problemas com "
                     "conexão na Internet."_s,
                     {}}}) {
        SCOPED_TRACE(o.cliente);
        const QString onde = u" FROM korva_fin.ocorrencia_cliente WHERE codigo_cliente = %1"_s.arg(o.cliente);
        EXPECT_EQ(scalar(u"SELECT count(*)"_s + onde), u"1"_s);
        // concat skips nulls, so an empty column shows up as a gap in the text instead of turning
        // the whole result null.
        EXPECT_EQ(scalar(u"SELECT concat(tipo_consulta, '|', tipo_ocorrencia, '|', historico, '|', usuario, '|', data)"_s + onde),
                  u"Z|0|"_s + o.historico + u"|"_s + test::testUser().toUpper() + u"|2026-12-17 10:00:00"_s);
        // The file is named after the customer's number and the pinned date as day, month and
        // year: 00000000000057 gives 0000000000005717122026.xml. A failed query leaves the name
        // empty.
        EXPECT_EQ(scalar(u"SELECT nome_arquivo"_s + onde),
                  o.arquivo.isEmpty() ? QString() : cgc(o.cliente) + u"17122026.xml"_s);
        EXPECT_EQ(scalar(u"SELECT arquivo"_s + onde), QString::fromUtf8(o.arquivo));
    }
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_fin.ocorrencia_cliente WHERE codigo_cliente IN (%1, %2)"_s
                         .arg(cPessoa)
                         .arg(cBloqueadoAntes)),
              u"0"_s);
    // This customer had no history before the run, so the row read here can only be the block
    // written by the check.
    EXPECT_EQ(scalar(u"SELECT concat(motivo, '|', tipo, '|', usuario, '|', tipo_motivo, '|', data) FROM "
                     "korva_fin.historico_bloqueio_cliente WHERE codigo_cliente = %1"_s.arg(cInativo)),
              u"NEGATIVADO - INATIVO NA SEFAZ|B|"_s + test::testUser().toUpper() + u"|7|2026-12-17 10:00:00"_s);
}

TEST_F(ConsultaClienteSefazTest, OnlyFlagZeroCategoriesShowNothing)
{
    const double r = dados->romaneio(empresa, QDateTime(QDate(2026, 12, 17), QTime(8, 0)));
    pedido(r, cliente(u"J"_s, u"X"_s), semConsulta);
    TF_FaturamentoConsultaClienteSefaz tela;
    // Both fields start with leftovers of an earlier run, so the expectations below prove that the
    // call resets them even when there is nothing to check.
    tela.bloqueado = true;
    tela.qtdeNaoConsultado = 3;
    ScriptedDialogs dialogs; // no screen shown
    tela.gerenciaConsultaClienteSefaz(r);
    EXPECT_FALSE(tela.bloqueado);
    EXPECT_EQ(tela.qtdeNaoConsultado, 0);
    EXPECT_EQ(manager->requestCount(), 0);
}

// Someone without a row or with the right at 0 gets the warning and the call ends in a
// SilentAbort. With the right at 1 the login opens, and the correct password makes the call return
// true.
TEST_F(ConsultaClienteSefazTest, ReleaseWithoutCheckNeedsTheRightAndThePassword)
{
    const QString eu = test::testUser().toUpper();
    struct Caso {
        const char* nome;
        const char* direito; // LIBERA_PEDIDO_SEM_SINTEGRA, or no row
        bool login;
        bool resposta;
    };
    const Caso casos[] = {
        {"sem linha", nullptr, false, false},
        {"sem o direito", "0", false, false},
        {"com o direito", "1", true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Removes the row left by the previous case, so each case sees exactly the right it sets,
        // or no row when direito is null.
        exec(u"DELETE FROM korva_rh.funcionario WHERE username = '%1'"_s.arg(eu));
        if (c.direito)
            exec(u"INSERT INTO korva_rh.funcionario (username, libera_pedido_sem_sintegra) VALUES ('%1', %2)"_s.arg(
                eu, QLatin1String(c.direito)));
        TF_FaturamentoConsultaClienteSefaz tela;
        ScriptedDialogs dialogs;
        if (c.login) {
            dialogs.expectModalDriven([](QWidget* w) {
                auto* l = static_cast<TF_ExpedicaoLogin*>(w);
                // The global pointer must name the open login screen while it is shown, and must
                // be null again after the call, which the end of the loop checks.
                EXPECT_EQ(F_ExpedicaoLogin, l);
                l->Senha->setText(test::testPassword());
                test::UiDriver::pressButton(l->B_OK);
            });
        } else {
            dialogs.expectMessage(u"Usuário sem permissão para Liberar Romaneio"_s, ui::Ok, ui::MsgType::Warning);
        }
        bool resposta = false, abortou = false;
        try {
            resposta = tela.validarPedidosSemConsulta();
        } catch (const ui::SilentAbort&) {
            abortou = true;
        }
        dialogs.verify();
        EXPECT_EQ(resposta, c.resposta);
        EXPECT_EQ(abortou, !c.login);
        EXPECT_EQ(F_ExpedicaoLogin, nullptr);
    }
}

// The shipping check, as the shipping screens call it (no transaction open):
// its own outcome column and texts, and of a load list shipped from "M" only
// the orders shipped from "L".
TEST_F(ConsultaClienteSefazTest, TheShippingCheckRecordsItsOwnOutcomeByTheShippingPlace)
{
    const QDateTime hoje(QDate(2026, 12, 17), QTime(8, 0));
    const double romaneio = dados->romaneio(empresa, hoje, {{"local_expedicao", u"M"_s}});
    const double cHabilitado = cliente(u"J"_s, u"HABILITADO"_s);
    const double cInativo = cliente(u"J"_s, u"INATIVO"_s);
    const double cIsento = cliente(u"J"_s, u"ISENTO"_s);
    const double cTempo = cliente(u"J"_s, u"SEM RESPOSTA"_s);
    const double cPessoa = cliente(u"F"_s, u"PESSOA"_s);
    const double cFabrica = cliente(u"J"_s, u"DA FABRICA"_s);
    // Gives each order its own shipping place while the load list stays at "M", so the two can
    // disagree.
    const auto doLocal = [&](double c, const char* local) {
        return dados->pedido(empresa, romaneio, {{"codigo_cliente", c}, {"sequencial_categoria_pedido", consulta},
                                                 {"local_expedicao", QString::fromLatin1(local)}});
    };
    const double pHabilitado = doLocal(cHabilitado, "L");
    const double pInativo = doLocal(cInativo, "L");
    const double pIsento = doLocal(cIsento, "L");
    const double pTempo = doLocal(cTempo, "L");
    const double pPessoa = doLocal(cPessoa, "L");
    const double pFabrica = doLocal(cFabrica, "M");

    FakeDocumentManager::Cadastro ativo, inativo;
    inativo.cSit = u"0"_s;
    // The last reply is a valid active registration, the same as the first, but delayed. That
    // order is still expected as NAO CONSULTADO, so the delay alone makes the difference.
    manager->enqueue(FakeDocumentManager::consCad(u"111"_s, u"ok"_s, {ativo}));
    manager->enqueue(FakeDocumentManager::consCad(u"111"_s, u"ok"_s, {inativo}));
    manager->enqueue(FakeDocumentManager::exception(u"falhou"_s));
    // Answered after the query's time limit.
    manager->enqueue(FakeDocumentManager::Reply{200, FakeDocumentManager::consCad(u"111"_s, u"ok"_s, {ativo}), 1500});

    // executa() takes the billing screen by reference, so the shipping screen is driven by the
    // same steps and compared with the same table.
    TF_ExpedicaoNovoConsultaClienteSefaz tela;
    const auto linhas = executa(tela, romaneio);
    EXPECT_EQ(manager->requestCount(), 4);
    const QList<TF_FaturamentoConsultaClienteSefaz::Linha> esperadas = tabela({
        {prefixo(pHabilitado, cHabilitado, u"HABILITADO"_s) + u" HABILITADO      |     NÃO    |"_s, kVerde},
        {prefixo(pInativo, cInativo, u"INATIVO"_s) + u" BLOQUEADO       |     SIM    |"_s, kVermelho},
        {prefixo(pIsento, cIsento, u"ISENTO"_s) + u" ISENTO          |     NÃO    |"_s, kVerde},
        {prefixo(pTempo, cTempo, u"SEM RESPOSTA"_s) + u" NAO CONSULTADO  |     NÃO    |"_s, kPreto},
        {prefixo(pPessoa, cPessoa, u"PESSOA"_s) + u" HABILITADO      |     NÃO    |"_s, kVerde},
    });
    comparaLinhas(linhas, esperadas);
    EXPECT_TRUE(tela.bloqueado);
    EXPECT_EQ(tela.sMsg, u"%1\r"_s.arg(qint64(cInativo)));
    EXPECT_EQ(tela.qtdeNaoConsultado, 1);
    EXPECT_EQ(tela.redtResultado->font().family(), u"Lucida Console"_s);

    struct Pedido {
        double pedido;
        QString situacao;
    };
    for (const Pedido& p : {Pedido{pHabilitado, u"H"_s}, Pedido{pInativo, u"B"_s}, Pedido{pIsento, u"H"_s},
                            Pedido{pTempo, u"N"_s}, Pedido{pPessoa, u"H"_s}, Pedido{pFabrica, {}}}) {
        SCOPED_TRACE(p.pedido);
        // The part after '|' is billing's column, which the shipping check must leave empty. The
        // consulted active customer gives "H|", and the order shipped from "M" gives just "|".
        EXPECT_EQ(scalar(u"SELECT concat(situacao_sefaz_expedicao, '|', situacao_sefaz_faturamento) "
                         "FROM korva_ven.pedido WHERE sequencial_pedido = %1"_s.arg(p.pedido)),
                  p.situacao + u"|"_s);
    }
    EXPECT_EQ(scalar(u"SELECT historico FROM korva_fin.ocorrencia_cliente WHERE codigo_cliente = %1"_s.arg(cTempo)),
              u"Não foi possível efetuar a consulta na Sefaz no momento da Expedição por problemas com conexão na "
              "Internet."_s);
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_fin.ocorrencia_cliente WHERE codigo_cliente IN (%1, %2)"_s
                         .arg(cPessoa)
                         .arg(cFabrica)),
              u"0"_s);
    EXPECT_EQ(scalar(u"SELECT tipo FROM korva_fin.historico_bloqueio_cliente WHERE codigo_cliente = %1"_s.arg(cInativo)),
              u"B"_s);

    // The block row stands: the next check of that customer asks nothing.
    const double outro = dados->romaneio(empresa, hoje);
    pedido(outro, cInativo, consulta);
    // A fresh screen object, so nothing remembered by the first one can explain the result; the
    // block has to come from the database.
    TF_ExpedicaoNovoConsultaClienteSefaz denovo;
    const auto segunda = executa(denovo, outro);
    // The count runs over the whole test, so staying at 4 means that the second check sent
    // nothing. No reply is queued for it either.
    EXPECT_EQ(manager->requestCount(), 4);
    // Four table lines plus one order. The size is asserted first because the next line reads
    // index 3, the order's line.
    ASSERT_EQ(segunda.size(), 5);
    EXPECT_TRUE(segunda[3].texto.endsWith(u" NAO CONSULTADO  |     SIM    |"_s));
    EXPECT_TRUE(denovo.bloqueado);
}

} // namespace
} // namespace korva
