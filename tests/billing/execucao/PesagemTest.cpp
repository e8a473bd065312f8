/*
 * Drives the truck weighing check of a load list through its messages, its difference dialog and
 * the release of a divergent load. Weighings, orders and limits are inserted first, the expected
 * dialogs are queued, and then the check runs and either returns or aborts silently. The recorded
 * difference is read back from the load list row. The release tests add a login, a justification
 * and a notice mailed to the superiors through a fake SMTP server. Dialog steps have to be queued
 * before the run, because the modals open and close inside it.
 */
#include "billing/execucao/U_PesagemJustificativaDivergenciaCarregamento.h"
#include "billing/execucao/U_VerificaPeso.h"
#include "billing/execucao/VerificaPesagem.h"
#include "db/Query.h"
#include "forms/U_Verifica_Senha.h"
#include "support/UiDriver.h"
#include "support/FakeSmtpServer.h"
#include "support/Faturamento.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "ui/Abort.h"
#include "ui/Edit.h"
#include "ui/Memo.h"
#include "ui/SpeedButton.h"

#include <QGroupBox>
#include <QLabel>

#include <functional>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace korva {
namespace {

using test::Campos;
using test::DadosFaturamento;
using test::FakeSmtpServer;
using test::insereLinha;
using test::ScriptedDialogs;

const QString kPesagemObrigatoria =
    u"Atenção! Para este romaneio é obrigatório a pesagem do caminhão. Por favor, informe a pesagem para continuar "
    "com o faturamento!"_s;
const QString kSemPermissao = u"Usuário sem permissão para Liberar Divergência de Peso!"_s;
const QString kJustificativaCurta = u"A justificativa deverá conter pelo menos 10 (Dez) caracteres!"_s;

// One company (limits 50 upper, 30 lower) with its weighings and load lists.
class PesagemTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        dados = std::make_unique<DadosFaturamento>(session());
        // The false makes the setting last for the session and not just for one transaction. The
        // release date and the date in the mail are later compared with this fixed moment.
        exec(u"SELECT set_config('korva.data_servidor', '2026-12-17 10:00:00', false)"_s);
        empresa = dados->novoId();
        // The module reads the company's mail password for the session's company.
        exec(u"SELECT korva.pkg_korva__set_empresa(%1)"_s.arg(empresa));
        // The limits 50 and 30 are repeated by hand in verifica(), so both places have to change
        // together. The pallet weight of 20 enters the first case of the band test.
        dados->empresa(empresa, u"FRIG"_s,
                       {{"peso_maximo_balancao", 50},
                        {"peso_minimo_balancao", 30},
                        {"desabilitar_pesagem_balancao", 0},
                        {"peso_medio_gancho", 2},
                        {"peso_medio_pallet", 20}});
        // Weighings refer to this category by default; without one the check takes another path,
        // tested further down.
        categoria = dados->novoId();
        insereLinha(session(), u"korva_pec.categoria_pesagem"_s, {{"id_categoria_pesagem", categoria}});
    }

public:
    // Public, like romaneio(), because the case table below calls both through a PesagemTest
    // reference, which protected access would refuse from a derived test class. The default
    // weighing is 20000 gross less 10000 tare, 10000 net; the given fields override the defaults.
    double pesagem(const Campos& campos = {})
    {
        const double id = dados->novoId();
        insereLinha(session(), u"korva_pec.pesagem"_s,
                    test::operator+(Campos{{"id_pesagem", id},
                                           {"id_categoria_pesagem", categoria},
                                           {"placa", u"ABC1D23"_s},
                                           {"tara", 10000},
                                           {"peso_bruto", 20000},
                                           {"peso_liquido", 10000},
                                           {"data_peso_bruto", QDateTime(QDate(2026, 12, 17), QTime(8, 0))},
                                           {"data_criacao", QDateTime(QDate(2026, 12, 16), QTime(7, 0))}},
                                    campos));
        return id;
    }

    // A load list with one shipped item of the given gross weight.
    double romaneio(const QVariant& idPesagem, double bruto, const Campos& campos = {})
    {
        const double r = dados->romaneio(empresa, QDateTime(QDate(2026, 12, 17), QTime(7, 0)),
                                         test::operator+(Campos{{"id_pesagem", idPesagem},
                                                                {"data_saida", QDateTime(QDate(2026, 12, 17), QTime(9, 0))}},
                                                         campos));
        const double p = dados->pedido(empresa, r, {{"expedido", 1}});
        // The net weight is set 100 below the gross. The expected differences in the tests follow
        // from the gross figure.
        dados->item(p, {{"expedido", 1}, {"quantidade_expedido", 10}, {"quantidade_peso", bruto - 100},
                        {"quantidade_peso_bruto", bruto}});
        return r;
    }

protected:
    void frota(double romaneio, const QVariant& maximo, const QVariant& minimo)
    {
        // Limits belong to the fleet type, the vehicle points to the type and the load list to the
        // vehicle, so all three are needed. The load list must already exist, as its row is
        // updated at the end.
        const double tipo = dados->novoId(), veiculo = dados->novoId();
        insereLinha(session(), u"korva_fro.tipo_frota"_s,
                    {{"codigo_tipo", tipo}, {"peso_maximo_frota_balancao", maximo}, {"peso_minimo_frota_balancao", minimo}});
        insereLinha(session(), u"korva_fro.equipamento"_s, {{"codigo_equipamento", veiculo}, {"codigo_tipo", tipo}});
        exec(u"UPDATE korva_ven.romaneio SET codigo_veiculo = %1 WHERE sequencial_romaneio = %2"_s.arg(veiculo).arg(romaneio));
    }

    // Runs the check; true when it returned (the run goes on).
    bool verifica(VerificaPesagem& v, double romaneio, double desabilita = 0, double obriga = 1)
    {
        VerificaPesagem::Romaneio r;
        r.SEQUENCIAL_ROMANEIO = romaneio;
        // The weighing is read back from the stored row, so the record handed to the check agrees
        // with the database. Empty text stands for no weighing and becomes a null variant rather
        // than 0.
        const QString idPesagem =
            scalar(u"SELECT id_pesagem FROM korva_ven.romaneio WHERE sequencial_romaneio = %1"_s.arg(romaneio));
        r.ID_PESAGEM = idPesagem.isEmpty() ? QVariant() : QVariant(idPesagem.toDouble());
        r.OBRIGA_CONFERENCIA_PESAGEM = obriga;
        r.CODIGO_EMPRESA = empresa;
        VerificaPesagem::Parametros p;
        p.DESABILITAR_PESAGEM_BALANCAO = desabilita;
        p.PESO_MAXIMO_BALANCAO = 50;
        p.PESO_MINIMO_BALANCAO = 30;
        // Only the silent abort is turned into false. Another exception passes through and fails
        // the test instead of looking like a refusal.
        try {
            v.Executa(r, p);
            return true;
        } catch (const ui::SilentAbort&) {
            return false;
        }
    }

    QString diferenca(double romaneio)
    {
        // The value comes as database text with a point and three decimals, such as 60.000, and as
        // empty text when nothing is recorded.
        return scalar(u"SELECT diferenca_peso FROM korva_ven.romaneio WHERE sequencial_romaneio = %1"_s.arg(romaneio));
    }

    std::unique_ptr<DadosFaturamento> dados;
    double empresa = 0;
    double categoria = 0;
};

TEST_F(PesagemTest, DifferenceAgainstTheBand)
{
    struct Caso {
        const char* nome;
        double bruto;               // shipped gross of the item
        int pallets = 0;            // 20 kg each
        std::optional<std::pair<double, double>> frota; // fleet type limits
        double desabilita = 0;
        bool semPesoBruto = false;  // the weighing lacks its gross weight
        QString diferenca;          // recorded
        bool dialogo;
    };
    // The difference is the net 10000 less the shipped gross and the pallets: 10000 - 9900 - 2 *
    // 20 = 60, above 50, so it is recorded and shown. Values inside the band, both ends included,
    // are recorded as 0: +50 and -30 pass, -31 does not. Fleet limits of 100 and 100 let 60
    // through, but with one of them at 0 the company's 50 applies again. With weighing disabled, a
    // missing gross weight does not stop the check, and the stored net still gives 60.
    const Caso casos[] = {
        {"diferença 60", 9900, 2, {}, 0, false, u"60.000"_s, true},
        {"diferença -25", 10025, 0, {}, 0, false, u"0.000"_s, false},
        {"exatamente +50", 9950, 0, {}, 0, false, u"0.000"_s, false},
        {"exatamente -30", 10030, 0, {}, 0, false, u"0.000"_s, false},
        {"-31", 10031, 0, {}, 0, false, u"-31.000"_s, true},
        {"frota com os dois limites", 9940, 0, std::pair{100.0, 100.0}, 0, false, u"0.000"_s, false},
        {"frota com um limite só", 9940, 0, std::pair{100.0, 0.0}, 0, false, u"60.000"_s, true},
        {"pesagem desabilitada sem peso bruto", 9940, 0, {}, 1, true, u"60.000"_s, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const double p = c.semPesoBruto ? pesagem({{"peso_bruto", QVariant()}}) : pesagem();
        const double r = romaneio(p, c.bruto, {{"quantidade_pallet", c.pallets}});
        if (c.frota)
            frota(r, c.frota->first, c.frota->second);
        ScriptedDialogs dialogs;
        bool mostrou = false;
        // Queued only for the cases that leave the band; the others must run through without a
        // dialog.
        if (c.dialogo)
            dialogs.expectModal([&](QWidget* w) {
                // The cast gives null for a different dialog class, so the flag proves which form
                // was opened and not merely that one was.
                mostrou = qobject_cast<TF_VerificaPeso*>(w) != nullptr;
                return int(QDialog::Rejected);
            });
        VerificaPesagem v;
        // Closing the dialog without a release aborts the run, so the run goes on exactly when no
        // dialog is expected.
        EXPECT_EQ(verifica(v, r, c.desabilita), !c.dialogo);
        dialogs.verify();
        EXPECT_EQ(mostrou, c.dialogo);
        EXPECT_EQ(diferenca(r), c.diferenca);
    }
}

TEST_F(PesagemTest, CompletenessAndMissingWeighingRow)
{
    struct Caso {
        const char* nome;
        // A function, so that the rows of a case are inserted when the loop reaches it and not
        // while the table is built.
        std::function<double(PesagemTest&)> prepara; // answers the load list
        QString mensagem;
        bool segue;
        QString diferenca;
        bool dialogo = false;
    };
    // A gross weight of 0 counts as missing, and the date in that message is the weighing's
    // creation date, the 16th, not the 17th of its gross weight. Without a category no new
    // difference is worked out: a stored 15 opens the dialog although it lies within 50, while
    // with nothing stored the run goes on and the field stays empty, even though 10000 - 9000
    // would be far outside the band.
    const Caso casos[] = {
        {"sem pesagem e obrigatória", [](PesagemTest& t) { return t.romaneio(QVariant(), 9000); }, kPesagemObrigatoria,
         false, {}},
        {"pesagem sem peso bruto",
         [](PesagemTest& t) { return t.romaneio(t.pesagem({{"peso_bruto", 0}}), 9000); },
         u"ATENÇÃO! A Pesagem número %1 do dia 16/12/2026 não possui \"Peso Bruto\" informado!"_s, false, {}},
        {"pesagem sem categoria, diferença guardada",
         [](PesagemTest& t) {
             return t.romaneio(t.pesagem({{"id_categoria_pesagem", QVariant()}}), 9000, {{"diferenca_peso", 15}});
         },
         {}, false, u"15.000"_s, true},
        {"pesagem sem categoria, nada guardado",
         [](PesagemTest& t) { return t.romaneio(t.pesagem({{"id_categoria_pesagem", QVariant()}}), 9000); }, {}, true,
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const double r = c.prepara(*this);
        ScriptedDialogs dialogs;
        QString mensagem = c.mensagem;
        // The number of the weighing is known only after the rows exist, so it is filled in here,
        // and only for the text that has a place for it.
        if (mensagem.contains(u"%1"_s))
            mensagem = mensagem.arg(scalar(u"SELECT id_pesagem FROM korva_ven.romaneio WHERE sequencial_romaneio = %1"_s.arg(r)));
        if (!mensagem.isEmpty())
            dialogs.expectMessage(mensagem);
        if (c.dialogo)
            dialogs.expectModal([](QWidget*) { return int(QDialog::Rejected); });
        VerificaPesagem v;
        EXPECT_EQ(verifica(v, r), c.segue);
        dialogs.verify();
        EXPECT_EQ(diferenca(r), c.diferenca);
    }
}

TEST_F(PesagemTest, PartialWeighingShowsEachLoadingPlace)
{
    // The loading place hangs on the product line, so each item reaches its place through product
    // and line: prod1 to place 1, prod2 to place 2.
    const double caixaria = dados->novoId(), tendal = dados->novoId();
    insereLinha(session(), u"korva_ven.linha"_s, {{"codigo_linha", caixaria}, {"local_embarque", 1}});
    insereLinha(session(), u"korva_ven.linha"_s, {{"codigo_linha", tendal}, {"local_embarque", 2}});
    const double prod1 = dados->novoId(), prod2 = dados->novoId();
    insereLinha(session(), u"korva_ven.produto"_s, {{"sequencial_produto", prod1}, {"codigo_linha", caixaria}});
    insereLinha(session(), u"korva_ven.produto"_s, {{"sequencial_produto", prod2}, {"codigo_linha", tendal}});
    // Place 1 loaded 12000 - 5000 = 7000 and place 2 loaded 20000 - 12000 = 8000. Against the
    // shipped 6900 and 7950 that leaves 100 and 50, together 150.
    const double p = pesagem({{"tara", 5000},
                              {"peso_bruto_parcial", 12000},
                              {"local_pesagem_parcial", 1},
                              {"peso_bruto", 20000},
                              {"local_pesagem_final", 2},
                              {"peso_liquido", 15000}});
    // Built directly rather than with romaneio(), which would add an item of its own and upset the
    // two sums.
    const double r = dados->romaneio(empresa, QDateTime(QDate(2026, 12, 17), QTime(7, 0)),
                                     {{"id_pesagem", p}, {"diferenca_peso", 150}});
    const double pd = dados->pedido(empresa, r, {{"expedido", 1}});
    dados->item(pd, {{"expedido", 1}, {"sequencial_produto", prod1}, {"quantidade_peso_bruto", 6900}});
    dados->item(pd, {{"expedido", 1}, {"sequencial_produto", prod2}, {"quantidade_peso_bruto", 7950}});

    ScriptedDialogs dialogs;
    QString caixa, tend, total, romaneios;
    // Both flags start at the opposite of what is expected, so a dialog that never ran cannot
    // pass.
    bool porLocal = false, unica = true;
    // Visibility and texts are read while the dialog is open, since a closed dialog reports its
    // group boxes as not visible.
    dialogs.expectModal([&](QWidget* w) {
        auto* f = static_cast<TF_VerificaPeso*>(w);
        porLocal = f->gbDiferencaLocalEmbarque->isVisible();
        unica = f->gbDiferenca->isVisible();
        caixa = f->texto(u"DIFERENCA_PESO_CAIXARIA"_s);
        tend = f->texto(u"DIFERENCA_PESO_TENDAL"_s);
        total = f->texto(u"DIFERENCA_PESO"_s);
        romaneios = f->texto(u"PESO_TOTAL_EXPEDIDO"_s);
        return int(QDialog::Rejected);
    });
    VerificaPesagem v;
    EXPECT_FALSE(verifica(v, r));
    dialogs.verify();
    EXPECT_TRUE(porLocal);
    EXPECT_FALSE(unica);
    EXPECT_EQ(caixa, u"100,000 kg"_s);
    EXPECT_EQ(tend, u"50,000 kg"_s);
    EXPECT_EQ(total, u"150,000 kg"_s);
    // 6900 + 7950 = 14850. The form writes a point for thousands and a comma for decimals, unlike
    // the database text in the next check.
    EXPECT_EQ(romaneios, u"14.850,000"_s);
    EXPECT_EQ(diferenca(r), u"150.000"_s);
}

// The release: the typed login, the right, the justification and the notice.
class LiberacaoTest : public PesagemTest {
protected:
    void SetUp() override
    {
        PesagemTest::SetUp();
        // Needs the company row made by the base SetUp and the port of the fake server, which as a
        // member already exists at this point.
        MailServerSetting();
        exec(u"DELETE FROM korva_rh.funcionario_subordinado"_s);
        // Clears employees left under these names, so that the inserts here and in superior()
        // start without them.
        exec(u"DELETE FROM korva_rh.funcionario WHERE username IN ('KORVA_TESTE2', 'CHEFE1', 'CHEFE2', 'CHEFE3')"_s);
        // The name is stored and later expected in upper case, while the login types it as the
        // test support gives it.
        usuario = test::testUser2().toUpper();
        // Code 9000 is the subordinate that superior() refers to, and the flag is the right to
        // release a divergent load.
        insereLinha(session(), u"korva_rh.funcionario"_s,
                    {{"username", usuario}, {"codigo_funcionario", 9000}, {"libera_carregamento_divergente", 1}});
    }

    void MailServerSetting()
    {
        // Called again by the refusal cases to restore the server after one of them has set it to
        // null.
        exec(u"UPDATE korva_fis.empresa SET smtp = '127.0.0.1', porta = %1, pop3 = 110, "
             "mail_faturamento_saida = 'faturamento@korva.test', senha_faturamento = 'senha-smtp-secreta', "
             "utiliza_autenticacao_servidor = 0, possui_conexao_segura_ssl = 0 WHERE codigo_empresa = %2"_s
                 .arg(smtp.port())
                 .arg(empresa));
    }

    // Makes superior n with code 9000 + n over employee 9000. Each gets two addresses of different
    // types, and only the 'PE' one is expected among the recipients, so the 'CO' one shows that
    // the type is filtered.
    void superior(int n, const QString& email)
    {
        const double entidade = dados->novoId();
        insereLinha(session(), u"korva_ven.entidade"_s, {{"id_entidade", entidade}, {"nome", u"Chefe %1"_s.arg(n)}});
        insereLinha(session(), u"korva_rh.funcionario"_s,
                    {{"username", u"CHEFE%1"_s.arg(n)}, {"codigo_funcionario", 9000 + n}, {"id_entidade", entidade}});
        insereLinha(session(), u"korva_rh.funcionario_subordinado"_s,
                    {{"codigo_funcionario", 9000 + n}, {"codigo_subordinado", 9000}});
        insereLinha(session(), u"korva_ven.entidade_email"_s,
                    {{"id_entidade_email", dados->novoId()}, {"id_entidade", entidade}, {"email", email}, {"tipo_mail", u"PE"_s}});
        insereLinha(session(), u"korva_ven.entidade_email"_s,
                    {{"id_entidade_email", dados->novoId()}, {"id_entidade", entidade},
                     {"email", u"outro%1@korva.test"_s.arg(n)}, {"tipo_mail", u"CO"_s}});
    }

    // Scripts the login with the second role's password.
    static void login(ScriptedDialogs& dialogs, const QString& senha)
    {
        // The password is captured by value because the step runs when the login opens, long after
        // this function has returned.
        dialogs.expectModalDriven([senha](QWidget* w) {
            auto* l = static_cast<TF_Verifica_Senha*>(w);
            l->Usuario->setText(test::testUser2());
            l->Senha->setText(senha);
            test::UiDriver::pressButton(l->B_OK);
        });
    }

    // The weighing dialog: click the release, the scripted steps run inside.
    static void libera(ScriptedDialogs& dialogs, int vezes = 1)
    {
        // The press returns only after the login and justification opened by it are done, so their
        // steps must be queued after this one. The visibility test stops further presses once a
        // release has closed the dialog.
        dialogs.expectModalDriven([vezes](QWidget* w) {
            auto* f = static_cast<TF_VerificaPeso*>(w);
            for (int i = 0; i < vezes && f->isVisible(); ++i)
                test::UiDriver::pressButton(f->btnLiberarDivergencia);
        });
    }

    static void justifica(ScriptedDialogs& dialogs, const QStringList& textos)
    {
        // Each text is typed and saved in turn. A refused text has to leave the dialog open for
        // the next one, so only the last should be acceptable.
        dialogs.expectModalDriven([textos](QWidget* w) {
            auto* j = static_cast<TF_PesagemJustificativaDivergenciaCarregamento*>(w);
            for (const QString& t : textos) {
                j->memoJustificativa->setPlainText(t);
                test::UiDriver::pressButton(j->btnGravar);
            }
        });
    }

    QString usuario;
    FakeSmtpServer smtp;
};

TEST_F(LiberacaoTest, ReleaseWritesEveryLoadListAndMailsTheSuperiors)
{
    superior(1, u"chefe1@korva.test"_s);
    superior(2, u"chefe2@korva.test"_s);
    superior(3, u"chefe3@korva.test"_s);
    smtp.accept(u"faturamento@korva.test"_s, u"senha-smtp-secreta"_s);
    const double p = pesagem();
    // Both load lists share one weighing and are judged together: 10000 - 5000 - 4940 = 60, above
    // the upper limit of 50.
    const double r1 = romaneio(p, 5000);
    const double r2 = romaneio(p, 4940);
    const QString texto = u"   123456789   "_s; // nine characters inside blanks
    // Stored with its outer blanks but mailed without them, which the two comparisons below check
    // separately.
    const QString justificativa = u"  Caminhão pesado com gelo a mais.  "_s;

    ScriptedDialogs dialogs;
    libera(dialogs);
    login(dialogs, test::testPassword2());
    justifica(dialogs, {texto, justificativa});
    // This message appears while the justification dialog is still open, caused by the first of
    // the two texts.
    dialogs.expectMessage(kJustificativaCurta);
    VerificaPesagem v;
    EXPECT_TRUE(verifica(v, r1));
    dialogs.verify();

    // The check ran for r1 alone, yet difference, user, justification and date must also be on r2.
    for (double r : {r1, r2}) {
        SCOPED_TRACE(r);
        EXPECT_EQ(diferenca(r), u"60.000"_s);
        EXPECT_EQ(scalar(u"SELECT usuario_liberacao_peso FROM korva_ven.romaneio WHERE sequencial_romaneio = %1"_s.arg(r)), usuario);
        EXPECT_EQ(scalar(u"SELECT justificativa_liberacao_peso FROM korva_ven.romaneio WHERE sequencial_romaneio = %1"_s.arg(r)),
                  justificativa);
        EXPECT_EQ(scalar(u"SELECT data_liberacao_peso FROM korva_ven.romaneio WHERE sequencial_romaneio = %1"_s.arg(r)),
                  u"2026-12-17 10:00:00"_s);
    }

    const auto entregues = smtp.delivered();
    // One mail carries the three recipients. The assertion ends the test here when none arrived,
    // before the first element is read.
    ASSERT_EQ(entregues.size(), 1);
    const auto& m = entregues.first();
    EXPECT_EQ(m.rcptTo, (QStringList{u"<chefe1@korva.test>"_s, u"<chefe2@korva.test>"_s, u"<chefe3@korva.test>"_s}));
    // The fake offers no STARTTLS, so the company's server here takes mail without login.
    EXPECT_TRUE(m.user.isEmpty());
    const QString romaneios = u"%1, %2"_s.arg(r1).arg(r2);
    EXPECT_EQ(FakeSmtpServer::decodeWords(FakeSmtpServer::header(m.data, "Subject")),
              u"Liberação Romaneio "_s + romaneios + u" com divergência de peso"_s);
    const QString corpo = QString::fromUtf8(FakeSmtpServer::body(m.data));
    // The comparison is exact, so runs of blanks and line ends count. The balance weight is the
    // net 10000, and the load weight is the sum over both load lists, 5000 + 4940 = 9940.
    const QString esperado =
        u"Em 17/12/2026 10:00:00 o usuário "_s + usuario + u", liberou para faturamento o romaneio "_s + romaneios +
        u" que apresenta uma diferença de pesagem no Balanção de      60,000 kg. \r\n"
        "\r\n"
        "Peso Balanção:       10000 kg \r\n"
        "Peso Carregamento:    9940,000 kg \r\n"
        "\r\n"
        "Justificativa da liberação: Caminhão pesado com gelo a mais.\r\n"
        "\r\n"
        "Para maiores detalhes sobre as diferenças apresentadas, utilizar o  \"Relatório de Divergências Balanção X "
        "Carregamento\"\r\n"_s;
    EXPECT_EQ(corpo, esperado);

    // The second load list of the weighing is not asked again, and a released
    // one keeps its difference on a later attempt.
    exec(u"UPDATE korva_ven.item_pedido SET quantidade_peso_bruto = 5030 WHERE sequencial_pedido IN "
         "(SELECT sequencial_pedido FROM korva_ven.pedido WHERE sequencial_romaneio = %1)"_s.arg(r1));
    // No step is queued, because neither run may open a dialog now.
    ScriptedDialogs nenhum;
    EXPECT_TRUE(verifica(v, r2));
    EXPECT_TRUE(verifica(v, r1));
    // With 5030 the difference would be 10000 - 5030 - 4940 = 30, which lies in the band and would
    // be recorded as 0. The kept 60 shows that a released load list is not calculated again.
    EXPECT_EQ(diferenca(r1), u"60.000"_s);
}

TEST_F(LiberacaoTest, RefusalsAndSilentNotices)
{
    struct Caso {
        const char* nome;
        bool semDireito = false;
        bool semSuperior = false;
        bool semConfiguracao = false;
        bool recusaEnvio = false;
        bool liberado;
        int mensagens; // mails delivered
        QString endereco = u"chefe1@korva.test"_s;
    };
    // Only the missing right blocks the release. In the other cases the load is released with no
    // mail delivered and no message shown, so a failing notice does not hold up billing.
    const Caso casos[] = {
        {"login bom sem o direito", true, false, false, false, false, 0},
        {"sem superior", false, true, false, false, true, 0},
        {"sem configuração de e-mail", false, false, true, false, true, 0},
        {"servidor recusa o e-mail", false, false, false, true, true, 0},
        // A stored address that would add a header: nothing is sent, nothing said.
        {"endereço com quebra de linha", false, false, false, false, true, 0,
         u"chefe1@korva.test\r\nBcc: fora@x.test"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share the same database, and superior(1) would otherwise insert the same
        // employee again; the missing-superior case also depends on none being left.
        exec(u"DELETE FROM korva_rh.funcionario_subordinado"_s);
        exec(u"DELETE FROM korva_rh.funcionario WHERE username LIKE 'CHEFE%'"_s);
        exec(u"UPDATE korva_rh.funcionario SET libera_carregamento_divergente = %1 WHERE username = '%2'"_s
                 .arg(c.semDireito ? u"NULL"_s : u"1"_s, usuario));
        if (!c.semSuperior)
            superior(1, c.endereco);
        if (c.semConfiguracao)
            exec(u"UPDATE korva_fis.empresa SET smtp = NULL WHERE codigo_empresa = %1"_s.arg(empresa));
        else
            MailServerSetting();
        smtp.refuse(c.recusaEnvio ? FakeSmtpServer::Step::Rcpt : FakeSmtpServer::Step::None);
        // The fake server keeps its deliveries over the loop, so each case is measured by the
        // increase.
        const int antes = int(smtp.delivered().size());

        const double r = romaneio(pesagem(), 9940);
        ScriptedDialogs dialogs;
        libera(dialogs);
        login(dialogs, test::testPassword2());
        // The right is checked after a correct login, so the refusal replaces the justification
        // dialog and no step may be queued for it.
        if (c.semDireito)
            dialogs.expectMessage(kSemPermissao);
        else
            justifica(dialogs, {u"Justificativa longa o bastante"_s});
        VerificaPesagem v;
        EXPECT_EQ(verifica(v, r), c.liberado);
        dialogs.verify();
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_ven.romaneio WHERE sequencial_romaneio = %1 AND "
                         "data_liberacao_peso IS NOT NULL"_s.arg(r)),
                  c.liberado ? u"1"_s : u"0"_s);
        EXPECT_EQ(int(smtp.delivered().size()) - antes, c.mensagens);
        // Goes through the sessions and not just the deliveries, so a conversation cut short by
        // the refused recipient is examined too.
        for (const auto& s : smtp.sessions()) {
            EXPECT_FALSE(s.data.contains("senha-smtp-secreta"));
            EXPECT_FALSE(s.data.contains("Bcc:"));
        }
        // Back to normal, so that a refusal does not outlive its case.
        smtp.refuse(FakeSmtpServer::Step::None);
        if (c.semConfiguracao)
            MailServerSetting();
    }
}

TEST(DestinatariosTest, AddressesThatWouldBeCutAreLeftOut)
{
    using J = TF_PesagemJustificativaDivergenciaCarregamento;
    // 94 letters and the 6 characters of the domain part.
    const QString a100 = QString(94, u'a') + u"@x.com"_s; // 100 characters
    struct Caso {
        const char* nome;
        QStringList enderecos;
        QString texto;
    };
    // Two long addresses with their semicolons take 202 characters. A third of 100 would pass 255
    // and is left out whole, while one of 53 gives exactly 255 and stays, though without room for
    // its closing semicolon.
    const Caso casos[] = {
        {"três", {u"a@x"_s, u"b@x"_s, u"c@x"_s}, u"a@x;b@x;c@x;"_s},
        {"o terceiro seria cortado", {a100, a100, a100}, a100 + u";"_s + a100 + u";"_s},
        {"cabe sem o último ponto e vírgula", {a100, a100, QString(53, u'b')}, a100 + u";"_s + a100 + u";"_s + QString(53, u'b')},
        {"nenhum", {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(J::TextoDestinatarios(c.enderecos), c.texto);
        EXPECT_LE(J::TextoDestinatarios(c.enderecos).size(), 255);
    }
}

} // namespace
} // namespace korva
