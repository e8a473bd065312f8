// The typed NF-e key of a new inbound invoice checked at SEFAZ from the
// detail: when the check is offered, what the XML storage's answer shows and
// leaves for the save, the document manager's DF-e synchronisation, missing
// settings, failures, the password and the result's timer.
#include "inbound/Detalhe.h"

#include "core/RelogioLocal.h"
#include "edoc/U_eDoc_Modos.h"
#include "inbound/sefaz/U_Nota_Entrada_Detalhe_Sefaz.h"
#include "support/ConfiguracaoTeste.h"
#include "support/FakeDocumentManager.h"
#include "support/FakeXmlStorage.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QPalette>

#include <memory>

namespace korva::detalhe_entrada {
namespace {

using Doc = test::FakeXmlStorage::Documento;

const QString kGrupo = u"grupo-305"_s;
const QString kUsuario = u"xml-usuario"_s;
// The account's password as the manager must receive it.
const QString kSenha = u"xml&=;72ç"_s;
// The seed is twelve digits. The rows, the fake manager's credentials and the expected cookie use
// the value test::cnpjDe returns, never the seed itself.
const QString kCnpjEmpresa = test::cnpjDe(u"556677880001"_s);
// Starting instant of the fixture's clock. The timer test adds milliseconds to it, so nothing here
// depends on the machine's own time.
const QDateTime kAgora(kHoje, QTime(10, 0));

// Fixture with two local fakes: the XML storage, whose address comes from the configuration, and
// the document manager, whose address and account come from the company's row in the database. A
// key typed in the form asks the storage. When the storage does not know the key, the form asks
// the manager to synchronise and then asks the storage again. Both fakes count what they receive,
// so the tests can check the traffic as well as the screen.
class ChaveSefazTest : public DetalheTest {
protected:
    void SetUp() override
    {
        DetalheTest::SetUp();
        // The rows of company 305 go in once per test process. Later tests find them there, and
        // conta() puts back the columns that tests change.
        if (!s_sefaz) {
            exec(u"INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, id_pais, uf, cgc) VALUES"
                 " (305, 'Frigorífico Centro', 1, 'SP', '%1');"
                 "INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES (upper(session_user), 305)"
                 " ON CONFLICT DO NOTHING;"
                 "INSERT INTO korva_mat.nota_entrada_parametros (codigo_empresa, utiliza_console_divergencia,"
                 " consulta_chave_acesso_sefaz) VALUES (305, 1, 1);"
                 "INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe, identificacao_ambiente_nfe,"
                 " tipo_emissor, fluxo_entrada) VALUES (305, 1, 2, 1, 'EN');"
                 "INSERT INTO korva_nfe.parametros (codigo_empresa) VALUES (305);"_s.arg(kCnpjEmpresa));
            s_sefaz = true;
        }
        // The storage must be started before the configuration is built, because endereco() is
        // written into it.
        armazenamento = std::make_unique<test::FakeXmlStorage>();
        armazenamento->start();
        // The fake gets the same group, CNPJ, user and password that conta() writes to the
        // company's row, so what the form sends can be compared with what the database holds.
        manager = std::make_unique<test::FakeDocumentManager>(
            test::FakeDocumentManager::Credentials{kGrupo, kCnpjEmpresa, kUsuario, kSenha});
        // A DF-e request to the manager releases the pending documents of that CNPJ in the
        // storage. This is how a key missing on the first look can be found on the second.
        manager->setOnDfe([this](const QString& cnpj) { armazenamento->sincroniza(cnpj); });
        manager->start();
        // Runs after manager->start(), since the port goes into the company's row.
        conta();
        // Both time-outs are 1500 ms, and the failure test derives its limit of 2500 ms from them.
        config = std::make_unique<test::ConfiguracaoTeste>(
            u"[armazenamento_xml]\nendereco=%1\ntempo_limite_ms=1500\n[edoc]\ntempo_limite_ms=1500\n"_s
                .arg(armazenamento->endereco())
                .toUtf8());
        // The wait hook is global, so the previous one is kept for TearDown. The empty replacement
        // makes the wait return at once.
        m_espera = EsperaSefaz;
        EsperaSefaz = [](int) {};
        // The clock reads m_agora at each call, so a test moves time by assigning to it.
        RelogioLocal::Define([this] { return m_agora; });
    }

    void TearDown() override
    {
        // The clock's function captures this fixture and must be removed before the fixture goes
        // away.
        RelogioLocal::Define({});
        EsperaSefaz = m_espera;
        config.reset();
        // The manager goes before the storage because its DF-e callback uses the storage.
        manager.reset();
        armazenamento.reset();
        DetalheTest::TearDown();
    }

    // Company 305's account at the manager and its check asked for; then
    // the columns named (as "a = NULL, b") cleared.
    void conta(const QString& nulos = {})
    {
        // Sets each account column and the company's request for the check, whatever an earlier
        // case left. Cases that clear columns therefore do not add up.
        exec(u"UPDATE korva_nfe.parametros SET xml_host = 'http://127.0.0.1', xml_porta = %1, xml_grupo = '%2',"
             " xml_usuario = '%3', xml_senha = '%4', edoc_delimitador = '|' WHERE codigo_empresa = 305;"
             "UPDATE korva_mat.nota_entrada_parametros SET consulta_chave_acesso_sefaz = 1 WHERE codigo_empresa = 305"_s
                 .arg(manager->port())
                 .arg(kGrupo, kUsuario, kSenha));
        // The text is spliced in front of the last "= NULL". For example, "xml_host = NULL,
        // edoc_delimitador" becomes "SET xml_host = NULL, edoc_delimitador = NULL".
        if (!nulos.isEmpty())
            exec(u"UPDATE korva_nfe.parametros SET %1 = NULL WHERE codigo_empresa = 305"_s.arg(nulos));
    }

    // A document addressed to the company, emitted with the header's date.
    static Doc documento(const QString& chave, const char* situacao)
    {
        Doc d;
        d.grupo = kGrupo;
        d.cnpj = kCnpjEmpresa;
        d.chave = chave;
        // Read as Latin-1, so a situation passed here must be plain ASCII. An accented UTF-8
        // literal would come out garbled.
        d.situacao = QLatin1String(situacao);
        d.emissao = kHoje.addDays(-10);
        return d;
    }

    // A new invoice of company 305 that the header checks let through, of
    // the electronic purchase category (model 55).
    void nova(test::ScriptedDialogs& dialogs, int numero, const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& drive)
    {
        novo(
            dialogs,
            [&](TF_Nota_Entrada_Detalhe_Novo& d) {
                // The order matters: the header is made valid first, then the category and the
                // model are typed, and the test's own steps run last, on a form that already
                // offers the check.
                valida(d, numero);
                digita(d.DBEdit28, u"3010"_s);
                digita(d.DBEdtModeloDocumento, u"55"_s);
                drive(d);
            },
            305);
    }

    // isHidden() looks at the widget's own flag, so the answer does not depend on whether its
    // parents are on screen.
    static bool oferecida(TF_Nota_Entrada_Detalhe_Novo& d) { return !d.PnConsultaChaveAcesso->isHidden(); }
    static bool rotuloVisivel(TF_Nota_Entrada_Detalhe_Novo& d) { return !d.LblResultadoSefaz->isHidden(); }
    static QColor corRotulo(TF_Nota_Entrada_Detalhe_Novo& d)
    {
        return d.LblResultadoSefaz->palette().color(QPalette::WindowText);
    }
    // Counts synchronisation requests since the fake was created for this test. Tests with several
    // cases compare before and after.
    int envios() const { return int(manager->requestsTo(u"nfe/envia"_s).size()); }
    int consultas() const { return int(armazenamento->consultas().size()); }

    // Text of the refusal when saving. It quotes the verdict held in ErroChaveAcessoSefaz, so it
    // serves both "CANCELADA" and "NÃO LOCALIZADA".
    static QString recusaGravacao(const QString& chave, const QString& situacao)
    {
        return u"Não é permitido gravar essa Nota com a Chave de acesso "_s + chave + u" pois ela se encontra com a situação "_s
               + situacao + u", na SEFAZ! Por favor,verifique! "_s;
    }

    std::unique_ptr<test::FakeXmlStorage> armazenamento;
    std::unique_ptr<test::FakeDocumentManager> manager;
    std::unique_ptr<test::ConfiguracaoTeste> config;
    // The wait hook found in SetUp, put back in TearDown.
    std::function<void(int)> m_espera;
    QDateTime m_agora = kAgora;
    // Shared by the tests of the process, unlike the other members, which each test gets anew.
    static inline bool s_sefaz = false;
};

// Message box text for a key that cannot be found. The shorter text in the label is a separate
// one.
const QString kNaoLocalizadaMensagem =
    u"Nota não localizada na SEFAZ! Pode ser que existam Documentos que não foram sincronizados!\rPor favor, informe a "
    u"Data de Entrada e Emissão da nota, verifique clicando no botão\r\"Sincronizar com SEFAZ\" e repita a operação! "_s;

// The panel shows only for a new, typed NF-e of a company that asks for the
// check; leaving the key unchanged looks nothing up again.
TEST_F(ChaveSefazTest, TheCheckIsOfferedOnlyForANewTypedNFeOfACompanyThatAsksForIt)
{
    struct Caso {
        const char* nome;
        // Changes one condition on a form that already shows the panel. Apart from the unchanged
        // first case, each change ends by typing the model, which makes the form decide again.
        std::function<void(TF_Nota_Entrada_Detalhe_Novo&)> muda;
        bool oferece;
    };
    const Caso casos[] = {
        {"model 55, asked, typed, new", [](auto&) {}, true},
        {"model 01", [](auto& d) { digita(d.DBEdtModeloDocumento, u"1"_s); }, false},
        {"the company does not ask",
         [this](auto& d) {
             // The form is already open when the row changes, so this case also needs the setting
             // to be read again when the model is typed.
             exec(u"UPDATE korva_mat.nota_entrada_parametros SET consulta_chave_acesso_sefaz = 0 WHERE codigo_empresa = 305"_s);
             digita(d.DBEdtModeloDocumento, u"55"_s);
         },
         false},
        {"a category printed by the firm (key edit off)",
         [](auto& d) {
             poe(d, "IMPRIME_NOTA", 1);
             digita(d.DBEdtModeloDocumento, u"55"_s);
         },
         false},
        {"imported",
         [](auto& d) {
             poe(d, "IMPORTADA", 1);
             digita(d.DBEdtModeloDocumento, u"55"_s);
         },
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        test::ScriptedDialogs dialogs;
        nova(dialogs, 7601, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            // Checked before the change too, so a hidden panel afterwards comes from the change
            // alone.
            EXPECT_TRUE(oferecida(d));
            c.muda(d);
            EXPECT_EQ(oferecida(d), c.oferece);
            // The result's timer runs exactly while the panel is offered.
            EXPECT_EQ(d.TimerSefaz->isActive(), c.oferece);
        });
        dialogs.verify();
        // One case turns the setting off in the database, so it goes back on before the next form
        // opens.
        exec(u"UPDATE korva_mat.nota_entrada_parametros SET consulta_chave_acesso_sefaz = 1 WHERE codigo_empresa = 305"_s);
    }
    // No key was typed in the cases above, so offering the panel must not ask the storage
    // anything.
    EXPECT_EQ(consultas(), 0);

    // The key typed once is looked up once; leaving it again unchanged asks nothing.
    armazenamento->adiciona(documento(chave(7602), "AUTORIZADA"));
    test::ScriptedDialogs dialogs;
    nova(dialogs, 7602, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        digita(d.DBEdit_ChaveAcessoNFe, chave(7602));
        EXPECT_EQ(consultas(), 1);
        // Leaving the field with the same key must not ask again, so the count stays at 1.
        digita(d.DBEdit_ChaveAcessoNFe, chave(7602));
        EXPECT_EQ(consultas(), 1);
        EXPECT_TRUE(d.SBConsultaSEFAZ->isEnabled());
        EXPECT_TRUE(d.SBSinconizaSEFAZ->isEnabled());
    });
    dialogs.verify();

    // An existing invoice never shows the panel.
    nota(7603, 305, "A", 1, 3010, u"id_modelo_documento_efd"_s, u"55"_s);
    test::ScriptedDialogs existente;
    abreLista(
        existente,
        [&](TF_Nota_Entrada_Novo& l) {
            clicaLinha(l, 7603);
            existente.expectModal([&](QWidget* w) {
                auto* d = qobject_cast<TF_Nota_Entrada_Detalhe_Novo*>(w);
                EXPECT_TRUE(d);
                if (!d)
                    return 0;
                // The key can be edited here, which shows that the panel is hidden because the
                // invoice exists and not because the field is locked.
                EXPECT_TRUE(d->DBEdit_ChaveAcessoNFe->isEnabled());
                EXPECT_FALSE(oferecida(*d));
                // Typing the model offers the panel again on a new invoice, but must not do so
                // here.
                digita(d->DBEdtModeloDocumento, u"55"_s);
                EXPECT_FALSE(oferecida(*d));
                return 0;
            });
            ASSERT_TRUE(test::UiDriver::pressButton(l.B_Altera));
        },
        305);
    existente.verify();
    // The single look is the one for key 7602. Opening the existing invoice added none.
    EXPECT_EQ(consultas(), 1);
    EXPECT_EQ(envios(), 0);
}

// The storage's answer for the key: its icon, label, message and what the
// save then does; a missing key is synchronised once and looked up again.
// The company typed again over a typed key: the key is looked up again for it.
TEST_F(ChaveSefazTest, AKeyIsCheckedAgainWhenTheCompanyIsTyped)
{
    armazenamento->adiciona(documento(chave(7603), "AUTORIZADA"));
    test::ScriptedDialogs dialogs;
    nova(dialogs, 7603, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        const int antes = consultas();
        digita(d.DBEdit_ChaveAcessoNFe, chave(7603));
        EXPECT_EQ(consultas(), antes + 1);
        // The key field is not touched here. Typing the company, even the same 305, is enough for
        // a second look.
        digita(d.DBEdit5, u"305"_s);
        EXPECT_EQ(consultas(), antes + 2);
        EXPECT_EQ(d.ErroChaveAcessoSefaz, u"N"_s);
        EXPECT_TRUE(d.SBResultadoSefazOk->isVisible());
    });
    dialogs.verify();
}

TEST_F(ChaveSefazTest, TheKeysSituationDecidesTheIconAndTheSave)
{
    // Three keys are registered: 7611 and 7612 answer at once, and 7613 stays unknown until a
    // synchronisation. Key 7614 is never registered, so its second look fails as well.
    armazenamento->adiciona(documento(chave(7611), "AUTORIZADA"));
    armazenamento->adiciona(documento(chave(7612), "CANCELADA"));
    armazenamento->adicionaPendente(documento(chave(7613), "AUTORIZADA"));
    struct Caso {
        const char* nome;
        int numero;
        QString chave;
        // Clears the emission date before the key is typed, to check the start of the date range.
        // Such a case stops before saving, so its "grava" is false without any refusal.
        bool semEmissao;
        // The verdict left in the form: "N" lets the save through, another text blocks it and is
        // quoted in the refusal.
        const char* erroChave;
        bool ok;
        QString rotulo; // empty: hidden
        QString mensagem;
        // Expected requests over the whole case, the save included. A found key costs 1 look and 0
        // synchronisations, and a missing one costs 2 looks and 1 synchronisation.
        int consultas, envios;
        bool grava;
    };
    const QString cancelada = u"Não é permitido gravar essa Nota pois ela se encontra CANCELADA na SEFAZ! Por favor, verifique!"_s;
    // The last case replaces the final character of a key with a letter. The length stays right,
    // yet the key is refused as not found without asking the storage or the manager.
    const Caso casos[] = {
        {"authorised", 7611, chave(7611), false, "N", true, {}, {}, 1, 0, true},
        {"cancelled", 7612, chave(7612), false, "CANCELADA", false, u"Nota Cancelada na SEFAZ!"_s, cancelada, 1, 0, false},
        {"found after one synchronisation", 7613, chave(7613), false, "N", true, {}, {}, 2, 1, true},
        {"still missing", 7614, chave(7614), false, "NÃO LOCALIZADA", false,
         u"Nota não localizada na SEFAZ! Tente a opção Sincronizar!"_s, kNaoLocalizadaMensagem, 2, 1, false},
        {"authorised, no emission date", 7615, chave(7611), true, "N", true, {}, {}, 1, 0, false},
        {"a key with a letter", 7616, chave(7616).left(43) + u"X"_s, false, "NÃO LOCALIZADA", false,
         u"Nota não localizada na SEFAZ! Tente a opção Sincronizar!"_s, kNaoLocalizadaMensagem, 0, 0, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The fakes and the invoices outlive each case of the loop, so the counts are compared as
        // differences.
        const int antesConsultas = consultas();
        const int antesEnvios = envios();
        const int antesNotas = notas();
        test::ScriptedDialogs dialogs;
        nova(dialogs, c.numero, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            if (c.semEmissao)
                d.Lista->Q_Nota_Entrada->fieldByName(u"DATA_EMISSAO"_s).clear();
            // The message appears while the key is being typed, so it must be expected beforehand.
            if (!c.mensagem.isEmpty())
                dialogs.expectMessage(c.mensagem, ui::Ok, ui::MsgType::Error);
            digita(d.DBEdit_ChaveAcessoNFe, c.chave);
            // The message must have come from typing the key and not from the save that follows.
            EXPECT_EQ(dialogs.remaining(), 0);
            EXPECT_EQ(d.ErroChaveAcessoSefaz, QString::fromUtf8(c.erroChave));
            // isVisibleTo() asks whether the icon would show if the form did, so it does not
            // depend on the form being on screen.
            EXPECT_EQ(d.SBResultadoSefazOk->isVisibleTo(&d), c.ok);
            EXPECT_EQ(d.SBResultadoSefazErro->isVisibleTo(&d), !c.ok);
            EXPECT_EQ(rotuloVisivel(d), !c.rotulo.isEmpty());
            if (!c.rotulo.isEmpty()) {
                EXPECT_EQ(d.LblResultadoSefaz->text(), c.rotulo);
                EXPECT_EQ(corRotulo(d), QColor(Qt::red));
            }
            // The wait cursor must be gone whatever the answer was.
            EXPECT_EQ(QApplication::overrideCursor(), nullptr);
            EXPECT_TRUE(d.TimerSefaz->isActive());
            if (c.semEmissao)
                return;
            // The refusal is a second message, shown on saving. For the cancelled key it quotes
            // "CANCELADA" and the key as typed.
            if (!c.grava)
                dialogs.expectMessage(recusaGravacao(c.chave, QString::fromUtf8(c.erroChave)), ui::Ok,
                                      ui::MsgType::Error);
            ASSERT_TRUE(test::UiDriver::pressButton(d.B_Grava));
        });
        dialogs.verify();
        EXPECT_TRUE(m_erros.isEmpty()) << m_erros.join(u"; "_s).toStdString();
        m_erros.clear();
        // Read after the save, so an extra look made while saving would show here.
        EXPECT_EQ(consultas() - antesConsultas, c.consultas);
        EXPECT_EQ(envios() - antesEnvios, c.envios);
        EXPECT_EQ(notas() - antesNotas, c.grava ? 1 : 0);
    }
    // What the storage was asked: the account's group, the company's CNPJ, the
    // emission to the entry date (entry - 15 days without one), 50, the key.
    const QList<test::FakeXmlStorage::Consulta> feitas = armazenamento->consultas();
    // The cases add up to 1 + 1 + 2 + 2 + 1 + 0 = 7 looks, in the order they ran. Index 0 is the
    // authorised key and index 6 the one without an emission date.
    ASSERT_EQ(feitas.size(), 7);
    for (const auto& f : feitas) {
        EXPECT_EQ(f.grupo, kGrupo);
        EXPECT_EQ(f.cnpj, kCnpjEmpresa);
        EXPECT_EQ(f.limit, u"50"_s);
    }
    EXPECT_EQ(feitas[0].datainicial, u"06/12/2026"_s);
    EXPECT_EQ(feitas[0].datafinal, u"16/12/2026"_s);
    EXPECT_EQ(feitas[0].customwhere, u" chave like '"_s + chave(7611) + u"'"_s);
    // With an entry date of 16/12/2026 and no emission date, the range starts 15 days earlier, on
    // 01/12/2026.
    EXPECT_EQ(feitas[6].datainicial, u"01/12/2026"_s);
    EXPECT_EQ(feitas[6].datafinal, u"16/12/2026"_s);
    // The synchronisation's request: the DF-e form field and the account's
    // cookie, the password whole.
    const auto pedidos = manager->requestsTo(u"nfe/envia"_s);
    // One synchronisation each for the keys ending up found late and still missing. The other four
    // cases send none.
    ASSERT_EQ(pedidos.size(), 2);
    EXPECT_EQ(pedidos[0].form.value(u"arquivo"_s), u"Documento=dfe"_s);
    // The password contains "&", "=", ";" and "ç", so a cookie cut at a separator or wrongly
    // encoded would differ here.
    EXPECT_EQ(pedidos[0].cookie.value(u"senha"_s), kSenha);
    EXPECT_EQ(pedidos[0].cookie.value(u"cnpj"_s), kCnpjEmpresa);
    EXPECT_TRUE(manager->problems().isEmpty()) << manager->problems().join(u"; "_s).toStdString();
}

// "Consultar" synchronises first: each reply of the manager and what follows.
TEST_F(ChaveSefazTest, TheManagersReplyToTheSynchronisation)
{
    struct Caso {
        const char* nome;
        // Raw body returned by the manager. The part before the "|" is the code, and the delimiter
        // is the one conta() stores for the company.
        QByteArray resposta;
        QString rotulo;
        QColor cor;
        bool erro;  // the error icon
        bool olha;  // a look at the storage follows
    };
    // After 137 and 138 the second look's settings check clears the label
    // again: their texts show only until the storage is asked.
    const QColor texto = QApplication::palette().color(QPalette::WindowText);
    // The codes count only when the delimiter follows: "1370 erro" begins with 137 but is shown
    // whole, in red, with no look after it. An exception shows its third comma-separated part. In
    // any other reply the delimiters become line breaks, as in "999\rFalha\rno gerenciador".
    const Caso casos[] = {
        {"138: more documents", "138|Documentos localizados", QString(), texto, false, true},
        {"137: nothing more", "137|Nenhum documento localizado", QString(), texto, false, true},
        {"656: too many", "656|Rejeição: Consumo Indevido", u"Consumo indevido, tente mais tarde."_s, Qt::red, false,
         false},
        {"137 without the delimiter", "1370 erro", u"1370 erro"_s, Qt::red, true, false},
        {"the manager's exception", "EXCEPTION,EspdAPIWebAuthenticationException,Usuário sem acesso ao grupo",
         u"Usuário sem acesso ao grupo"_s, Qt::red, true, false},
        {"another reply", "999|Falha|no gerenciador", u"999\rFalha\rno gerenciador"_s, Qt::red, true, false},
    };
    // The look after 137 and 138 fails: the label keeps what the reply showed.
    armazenamento->setModo(test::FakeXmlStorage::Modo::Http500);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        int antes = 0;
        test::ScriptedDialogs dialogs;
        nova(dialogs, 7621, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            // The key's own look fails first (nothing synchronised).
            digita(d.DBEdit_ChaveAcessoNFe, chave(7621));
            // A storage that fails is not the same as a key that is not found: it gives one error
            // and no synchronisation, which the total at the end of the test confirms.
            EXPECT_EQ(m_erros.size(), 1);
            m_erros.clear();
            manager->script(u"nfe/envia"_s, {200, c.resposta});
            // Taken after the key's own look, so the difference counts just the requests caused by
            // the button.
            antes = armazenamento->requestCount();
            ASSERT_TRUE(test::UiDriver::pressButton(d.SBConsultaSEFAZ));
            EXPECT_EQ(d.LblResultadoSefaz->text(), c.rotulo);
            // The label stays visible after 137 and 138 too, although its text is then empty.
            EXPECT_TRUE(rotuloVisivel(d));
            EXPECT_EQ(corRotulo(d), c.cor);
            EXPECT_EQ(d.SBResultadoSefazErro->isVisibleTo(&d), c.erro);
            EXPECT_FALSE(d.SBResultadoSefazOk->isVisibleTo(&d));
            EXPECT_EQ(d.SincronizaTecnoSpeed, 1);
            // The verdict is the same for the six replies, including 656, which shows no error
            // icon.
            EXPECT_EQ(d.ErroChaveAcessoSefaz, u"NÃO LOCALIZADA"_s);
            EXPECT_TRUE(d.TimerSefaz->isActive());
        });
        dialogs.verify();
        EXPECT_EQ(armazenamento->requestCount() - antes, c.olha ? 1 : 0);
        // The one error after 137 or 138 comes from the failing look. The other replies appear in
        // the label and raise no error.
        EXPECT_EQ(m_erros.size(), c.olha ? 1 : 0) << m_erros.join(u"; "_s).toStdString();
        m_erros.clear();
    }
    // One request per case, each from the button.
    EXPECT_EQ(manager->requestsTo(u"nfe/envia"_s).size(), std::size(casos));
}

// A missing setting of the manager's account sends nothing and the error
// names the host. The label names only a missing delimiter: once the
// delimiter is set it ends empty, whatever else is missing.
TEST_F(ChaveSefazTest, AMissingSettingIsNamedAndNothingIsSent)
{
    struct Caso {
        const char* nome;
        // Columns to clear, in the form conta() takes.
        QString nulos;
        QString rotulo;
    };
    const Caso casos[] = {
        {"host", u"xml_host"_s, QString()},
        {"port", u"xml_porta"_s, QString()},
        {"group", u"xml_grupo"_s, QString()},
        {"user", u"xml_usuario"_s, QString()},
        {"password", u"xml_senha"_s, QString()},
        {"delimiter", u"edoc_delimitador"_s, u"Atenção! Delimitador não configurado!"_s},
        {"host and delimiter", u"xml_host = NULL, edoc_delimitador"_s, u"Atenção! Delimitador não configurado!"_s},
        {"all but the delimiter", u"xml_host = NULL, xml_porta = NULL, xml_grupo = NULL, xml_usuario = NULL, xml_senha"_s,
         QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Restores the full account before clearing this case's columns.
        conta(c.nulos);
        test::ScriptedDialogs dialogs;
        // The number can be repeated from case to case because none of them saves the invoice.
        nova(dialogs, 7631, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            digita(d.DBEdit_ChaveAcessoNFe, chave(7631));
            EXPECT_EQ(d.LblResultadoSefaz->text(), c.rotulo);
            if (!c.rotulo.isEmpty()) {
                EXPECT_EQ(corRotulo(d), QColor(Qt::red));
            }
            // A missing setting is not an answer about the key, so the verdict stays "N".
            EXPECT_EQ(d.ErroChaveAcessoSefaz, u"N"_s);
            EXPECT_EQ(QApplication::overrideCursor(), nullptr);
            EXPECT_TRUE(d.TimerSefaz->isActive());
            // Drops what typing the key reported, so the single error checked below is the
            // button's.
            m_erros.clear();
            ASSERT_TRUE(test::UiDriver::pressButton(d.SBConsultaSEFAZ));
        });
        dialogs.verify();
        ASSERT_EQ(m_erros.size(), 1);
        // The host is named whichever column is missing. A missing password, for example, gives
        // this same text.
        EXPECT_EQ(m_erros.first(), u"Atenção! Host não configurado para CNPJ "_s + kCnpjEmpresa);
        m_erros.clear();
    }
    // Holds over the eight cases, for both typing the key and pressing the button.
    EXPECT_EQ(armazenamento->requestCount(), 0);
    EXPECT_EQ(manager->requestCount(), 0);
}

// A stopped, late or failing storage ends within its time-out and a second,
// with a Portuguese message, the cursor and the timer back and the verdict
// as it was; the password is in no message, label or log line.
TEST_F(ChaveSefazTest, FailuresEndInTimeAndKeepTheVerdict)
{
    struct Caso {
        const char* nome;
        std::function<void()> prepara;
    };
    // The order matters because each failure is left in place for the next case. With the manager
    // stopped the storage still answers, so the key is not found and the synchronisation fails. In
    // the later cases the storage itself fails first, and the manager is not reached.
    const Caso casos[] = {
        {"the manager stopped", [this] { manager->stop(); }},
        {"late", [this] { armazenamento->setModo(test::FakeXmlStorage::Modo::Atraso, 4000); }},
        {"HTTP 500", [this] { armazenamento->setModo(test::FakeXmlStorage::Modo::Http500); }},
        {"stopped", [this] { armazenamento->stop(); }},
    };
    // Static because a Qt message handler is a plain function pointer: the lambda cannot capture,
    // but it can use a static variable. It is cleared in case the test runs again in the same
    // process.
    static QStringList s_log;
    s_log.clear();
    const QtMessageHandler anterior = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& m) { s_log << m; });
    QStringList rotulos;
    test::ScriptedDialogs dialogs;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        c.prepara();
        nova(dialogs, 7641, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            // Sets a known verdict before the look, so that keeping it can be told from setting it
            // anew.
            d.ErroChaveAcessoSefaz = u"N"_s;
            QElapsedTimer relogio;
            relogio.start();
            digita(d.DBEdit_ChaveAcessoNFe, chave(7641));
            // The 1500 ms time-out plus one second of margin.
            EXPECT_LT(relogio.elapsed(), 2500);
            rotulos << d.LblResultadoSefaz->text();
            EXPECT_EQ(QApplication::overrideCursor(), nullptr);
            EXPECT_TRUE(d.TimerSefaz->isActive());
            // The manager's failure comes after the verdict that asks for it.
            EXPECT_EQ(d.ErroChaveAcessoSefaz, c.nome == std::string("the manager stopped") ? u"NÃO LOCALIZADA"_s : u"N"_s);
        });
        ASSERT_EQ(m_erros.size(), 1);
        // The first ending covers the stopped and late servers, the second the HTTP 500 answer.
        EXPECT_TRUE(m_erros.first().endsWith(u"não responde."_s) || m_erros.first().endsWith(u"erro HTTP 500."_s))
            << m_erros.first().toStdString();
        rotulos << m_erros;
        m_erros.clear();
    }
    // The previous handler returns before the checks below, so their own output is not collected.
    qInstallMessageHandler(anterior);
    dialogs.verify();
    for (const QStringList* textos : {&rotulos, &s_log})
        for (const QString& t : *textos) {
            EXPECT_FALSE(t.contains(kSenha)) << t.toStdString();
            // The password is also looked for percent-encoded, the form it could take in a URL or
            // a form body.
            EXPECT_FALSE(t.contains(QString::fromLatin1(QUrl::toPercentEncoding(kSenha)))) << t.toStdString();
        }
    for (const QString& t : dialogs.messages())
        EXPECT_FALSE(t.contains(kSenha));
}

// A result stays readable for 6000 ms of the clock; its icon stays after.
TEST_F(ChaveSefazTest, TheTimerHidesTheResultAfterSixSeconds)
{
    armazenamento->adiciona(documento(chave(7651), "CANCELADA"));
    test::ScriptedDialogs dialogs;
    nova(dialogs, 7651, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        dialogs.expectMessageStartingWith(u"Não é permitido gravar essa Nota pois ela se encontra CANCELADA"_s);
        digita(d.DBEdit_ChaveAcessoNFe, chave(7651));
        // The clock has not moved since the result was shown, so the six seconds count from
        // kAgora.
        ASSERT_TRUE(rotuloVisivel(d));
        // Leaves a picture of the form with the result showing in the temporary directory.
        const QImage tela = d.grab().toImage();
        EXPECT_TRUE(tela.save(QDir::tempPath() + u"/nota-entrada-chave-sefaz.png"_s));
        // The last millisecond before the limit: at 5999 the text must still show, and at 6000 it
        // must be gone. Calling verifica() directly avoids a real wait.
        m_agora = kAgora.addMSecs(5999);
        d.TimerSefaz->verifica();
        EXPECT_TRUE(rotuloVisivel(d));
        m_agora = kAgora.addMSecs(6000);
        d.TimerSefaz->verifica();
        EXPECT_FALSE(rotuloVisivel(d));
        EXPECT_TRUE(d.LblResultadoSefaz->text().isEmpty());
        EXPECT_TRUE(d.SBResultadoSefazErro->isVisibleTo(&d));
        // Hiding the text does not lift the refusal: the verdict stays "CANCELADA", the value that
        // blocks the save.
        EXPECT_EQ(d.ErroChaveAcessoSefaz, u"CANCELADA"_s);
    });
    dialogs.verify();
}

} // namespace
} // namespace korva::detalhe_entrada
