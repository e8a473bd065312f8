/*
 * Exercises the voiding, e-mail re-send and XML export of fiscal documents through the real
 * screens, with a fake document manager answering over HTTP, scripted dialogs and a test database.
 * The fixture seeds company 3 and points its parameters at the fake manager; the helpers then
 * insert entities and NF-e, open a screen and run the test's steps inside its modal loop. A dialog
 * has to be scripted before the click that raises it. Results are read back from three places: the
 * requests the manager recorded, the rows or files left behind, and the coloured progress log.
 */
#include "edoc/U_eDoc.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "edoc/U_eDoc_Etapas.h"
#include "edoc/actions/U_Inutilizacao_eDoc.h"
#include "edoc/cte/U_Inutilizacao_CTe.h"
#include "support/FakeDocumentManager.h"
#include "support/NFe.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "ui/DBEdit.h"
#include "ui/FocusTracker.h"
#include "ui/SpeedButton.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>
#include <memory>
#include <set>

using namespace Qt::StringLiterals;

namespace korva {
namespace acoes_b {

using test::FakeDocumentManager;

// These must agree with the korva_nfe.parametros and korva_fis.empresa rows written in SetUp,
// because the screens take their login from the database. The password holds characters that are
// reserved in a form body, so it only survives if it is encoded properly.
const FakeDocumentManager::Credentials kManagerAcoes{u"grupo 3"_s, u"33.444.555/0001-81"_s, u"acoes"_s,
                                                     u"s3nh@&=3"_s};
// Shared by nfe(), which files the notes under this load list, and centro(), which opens it; a
// note filed under another number would not show up in the grid.
constexpr int kRomaneioAcoes = 930;
const QString kQuestaoInutiliza = u"Deseja realmente Inutilizar essa faixa de numeração?"_s;
// The message the fake manager gives for a voiding when no reply was scripted; the screen shows it
// to the user as it is.
const QString kAceitaPadrao = u"Inutilizacao de numero homologado"_s;

// The access key of NF-e number n (44 digits).
QString chaveAcoes(int n)
{
    // Only the number and the last argument vary with n (n = 2 gives 10000002), so a test can
    // rebuild the same key later to compare it with a request or a file name.
    return test::chaveAcesso(35, QDate(2026, 12, 17), u"33444555000181"_s, 55, 1, n, 1, 10000000 + n);
}

// One paragraph of the progress log, with the colour of its first piece of text; see log().
struct LinhaLog {
    QString texto;
    QColor cor;
};

// Records the steps the e-mail re-send hands over.
class EtapasGravadas : public EtapasEnvioNFe {
public:
    // Keeps a reference, not a copy: the list has to outlive the centre, which takes ownership of
    // this object. The tests therefore declare it before calling centro().
    explicit EtapasGravadas(QStringList& chamadas) : m_chamadas(chamadas) {}
    // The hooks with empty bodies leave no trace, so the recorded list shows just the boleto and
    // expedition steps in their order.
    void antesDoEnvio(TF_eDoc&) override {}
    void depoisDoEnvio(TF_eDoc&) override {}
    void iniciarGeracaoBoletos(TF_eDoc&, db::Query&) override {}
    void integracoesRomaneio(TF_eDoc&) override {}
    void cancelarSupplierPay(TF_eDoc&, double) override {}
    void expedicao(TF_eDoc&) override { m_chamadas.append(u"expedicao"_s); }
    void reenviarBoletos(TF_eDoc&, db::Query& notas) override
    {
        // Walks the query from its first row whatever row it was on, and leaves it at the end.
        // With notes 1 and 2 ticked the entry reads "boletos 9301,9302", which proves both the
        // selection and its order.
        QStringList ids;
        for (notas.first(); !notas.eof(); notas.next())
            ids.append(notas.fieldByName(u"ID_NOTA_FISCAL"_s).asString());
        m_chamadas.append(u"boletos "_s + ids.join(u','));
    }

private:
    QStringList& m_chamadas;
};

// Company 3 (the session's company) voids, e-mails and exports its NF-e
// through a fake manager. NF-e are ids 9300 + number on load list 930.
class AcoesNFeTest : public test::DbTest {
protected:
    // Runs before each test and rebuilds company 3 from nothing, so rows left by an earlier test
    // cannot change counts or lists.
    void SetUp() override
    {
        DbTest::SetUp();
        m_dialogos = std::make_unique<test::ScriptedDialogs>();
        m_manager = std::make_unique<FakeDocumentManager>(kManagerAcoes);
        // The manager has to be started before the parameters are inserted further down, because
        // its port is written into them.
        m_manager->start();
        m_manager->setCertificateExpiry(u"17/12/2027 10:00:00"_s);
        // Dependent rows go first: notes before entities, e-mail addresses before the entity that
        // they name, and the company itself last.
        exec(u"DELETE FROM korva_mat.inutilizacao_nfe"_s);
        exec(u"DELETE FROM korva_mat.nota_saida WHERE codigo_empresa = 3"_s);
        exec(u"DELETE FROM korva_nfe.nota_fiscal WHERE codigo_empresa = 3"_s);
        exec(u"DELETE FROM korva_ven.entidade_email WHERE id_entidade >= 9300"_s);
        exec(u"DELETE FROM korva_ven.entidade WHERE id_entidade >= 9300"_s);
        exec(u"DELETE FROM korva_fin.parametros WHERE codigo_empresa = 3"_s);
        exec(u"DELETE FROM korva_nfe.parametros WHERE codigo_empresa = 3"_s);
        exec(u"DELETE FROM korva_ven.parametros WHERE codigo_empresa = 3"_s);
        exec(u"DELETE FROM korva_fis.empresa WHERE codigo_empresa = 3"_s);
        // The CNPJ is stored with punctuation on purpose for the voiding test, which expects it to
        // reach the manager as 14 bare digits.
        exec(u"INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, uf) "
             "VALUES (3, 'TRES', '33.444.555/0001-81', 'SP')"_s);
        // Series 900 marks the NFS-e of this company; the tab test relies on it to tell NFS-e
        // ranges from those of NF-e.
        exec(u"INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe, serie_nfse) VALUES (3, 1, '900')"_s);
        exec(u"INSERT INTO korva_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, "
             "edoc_senha, edoc_delimitador) VALUES (3, 'http://127.0.0.1', %1, 'grupo 3', 'acoes', 's3nh@&=3', '|')"_s.arg(
                 m_manager->port()));
        // Fixes the server clock for the whole session, since the last argument false makes the
        // setting outlive the transaction. Expected values such as year 26 and "17/12/2026
        // 10:00:00" derive from it.
        exec(u"SELECT set_config('korva.data_servidor', '2026-12-17 10:00:00', false)"_s);
        exec(u"SELECT korva.pkg_korva__set_empresa(3)"_s);
    }

    void TearDown() override
    {
        // Released in the reverse order of their creation, before the base class tears down its
        // own part.
        m_manager.reset();
        m_dialogos.reset();
        DbTest::TearDown();
    }

    // An entity with these 'FA' addresses (and one of another kind).
    double entidade(int id, const QStringList& emails)
    {
        // The id appears twice in the row, so 9301 is named E9301.
        exec(u"INSERT INTO korva_ven.entidade (id_entidade, nome) VALUES (%1, 'E%1')"_s.arg(id));
        // Address ids are id * 10 for the 'CO' one and id * 10 + 1 + i for the 'FA' ones: entity
        // 9301 gets 93010, 93011, 93012. More than nine 'FA' addresses would run into the ids of
        // the next entity. The 'CO' address is a decoy that must never be mailed.
        exec(u"INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) "
             "VALUES (%1, %2, 'CO', 'compras%2@exemplo.com.br')"_s.arg(id * 10).arg(id));
        for (int i = 0; i < emails.size(); ++i)
            exec(u"INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) "
                 "VALUES (%1, %2, 'FA', '%3')"_s.arg(id * 10 + 1 + i)
                     .arg(id)
                     .arg(emails[i]));
        // Handed back so that the call can be nested in nfe(); callers convert it to int.
        return id;
    }

    // NF-e number n of the load list in the state, for the entity.
    void nfe(int n, const QString& situacao, int entidade = 0, const QString& chave = {})
    {
        // Note 2 becomes id 9302, which also serves as its sequence in both tables and links the
        // two rows.
        const int id = 9300 + n;
        // The creation time moves on by n seconds, so note 2 is dated 08:00:02 and the notes have
        // distinct, ascending times. A null key asks for the regular one of chaveAcoes(), while a
        // given key is stored untouched, even if malformed. Entity 0 becomes SQL NULL, a note
        // without a linked recipient.
        exec(u"INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, "
             "tipo_documento, numero, serie, chave_acesso, origem, sequencial_nota, data_criacao, razao_social, "
             "id_entidade_dest) VALUES (%1, 3, '%2', 1, 'S', %3, '1', '%4', 'A', %1, "
             "TIMESTAMP '2026-12-17 08:00:00' + interval '%3 second', 'Cliente %3', %5)"_s.arg(id)
                 .arg(situacao)
                 .arg(n)
                 .arg(chave.isNull() ? chaveAcoes(n) : chave)
                 .arg(entidade ? QString::number(entidade) : u"NULL"_s));
        // The load list finds its notes through this outgoing-note row; nota_fiscal alone carries
        // no load list number.
        exec(u"INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, "
             "sequencial_romaneio, nota_saida, serie, data_saida, valor_total) VALUES (%1, %1, 3, %2, %3, '1', "
             "TIMESTAMP '2026-12-17 08:00:00', 100)"_s.arg(id)
                 .arg(kRomaneioAcoes)
                 .arg(n));
    }

    // The centre on the load list with the NF-e of these numbers ticked.
    void centro(const std::set<int>& marcadas, const std::function<void(TF_eDoc&)>& passos,
                std::unique_ptr<EtapasEnvioNFe> etapas = nullptr)
    {
        // The centre lives only for this call. Anything a test wants from it, such as the log,
        // must be copied out inside passos.
        TF_eDoc c;
        // Replaced before the screen opens; without an argument the centre keeps its own steps.
        if (etapas)
            c.defineEtapas(std::move(etapas));
        // gerenciarRomaneio() takes no argument, so the load list has to be put in place by this
        // call first.
        InsereClausulaIn(14, kRomaneioAcoes);
        // The handler is only registered here; it runs when gerenciarRomaneio() shows the screen.
        // Its return value ends the modal loop.
        m_dialogos->expectModal([&](QWidget*) {
            db::Query& q = *c.Q_Romaneio;
            // Writes SEL on every row, 0 as well as 1, so the result does not depend on what the
            // grid ticks by default. Just the last three digits of DOCUMENTO are compared with the
            // set, which is enough for the small numbers used here.
            for (q.first(); !q.eof(); q.next()) {
                q.edit();
                q.fieldByName(u"SEL"_s).setAsInteger(
                    marcadas.count(q.fieldByName(u"DOCUMENTO"_s).asInteger() % 1000) ? 1 : 0);
                q.post();
            }
            // Back to the first row, since the loop left the query at its end and the buttons
            // should start from a normal position.
            q.first();
            passos(c);
            return 0;
        });
        c.gerenciarRomaneio();
        // Checked once the screen has closed, so that expectations scripted inside passos are
        // covered too.
        m_dialogos->verify();
    }

    // The voiding screen shown with the NFS-e flag; passos drives it.
    void telaInutilizacao(double flag, const std::function<void(TF_Inutilizacao_eDoc&)>& passos)
    {
        TF_Inutilizacao_eDoc tela;
        // The flag is set before the screen is shown; the tests that open the screen directly pass
        // 0 and see their requests go to the NF-e path.
        tela.setarTipoInutilizacao(flag);
        m_dialogos->expectModal([&](QWidget*) {
            passos(tela);
            return 0;
        });
        ui::Dialogs::instance().showModal(&tela);
        m_dialogos->verify();
    }

    static void digita(QWidget* tela, ui::DBEdit* edit, const QString& texto)
    {
        // Focus moves through the application's own routine so that leaving the previous field has
        // its usual effects. A failed assertion here returns from digita() only, and the caller
        // carries on.
        ASSERT_TRUE(ui::setActiveControl(tela, edit));
        // Selecting the old content makes the typed text replace it instead of being added to it.
        edit->selectAll();
        test::UiDriver::type(texto, edit);
    }

    static void preenche(TF_Inutilizacao_eDoc& t, const QString& serie, const QString& inicial, const QString& final_,
                         const QString& motivo)
    {
        // An empty argument means that the field is not touched at all, neither focused nor
        // cleared. That is how the missing-field cases leave an entry unfilled.
        if (!serie.isEmpty())
            digita(&t, t.edtSerie, serie);
        if (!inicial.isEmpty())
            digita(&t, t.edtFaixaInicial, inicial);
        if (!final_.isEmpty())
            digita(&t, t.edtFaixaFinal, final_);
        if (!motivo.isEmpty())
            digita(&t, t.edtMotivo, motivo);
    }

    QList<FakeDocumentManager::ManagerRequest> pedidos(const QString& caminho) const
    {
        return m_manager->requestsTo(caminho);
    }

    // The stored ranges, newest key first.
    QString faixas()
    {
        // One text per range, joined in ascending id order, for example "1 10 12 3 135260000000777
        // 1 USER 17/12/2026 10:00:00 Numeracao pulad". concat_ws skips NULL columns, so a missing
        // value shortens the text and the comparison fails.
        return scalar(u"SELECT string_agg(concat_ws(' ', serie, numero_inicial, numero_final, codigo_empresa, "
                      "numero_protocolo, indicador_operacao, usuario_criacao, "
                      "to_char(data_criacao, 'DD/MM/YYYY HH24:MI:SS'), motivo), '; ' ORDER BY id_inutilizacao_nfe) "
                      "FROM korva_mat.inutilizacao_nfe"_s);
    }

    static QList<LinhaLog> log(const TF_eDoc& c)
    {
        QList<LinhaLog> r;
        const QTextDocument& d = *c.RichProgresso->document();
        // An empty line has no fragment: asking its end iterator for one
        // walks the document without end.
        for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
            const QTextBlock::iterator i = b.begin();
            // Testing atEnd() first keeps fragment() from being called on an empty block, which is
            // reported as black. Only the first fragment counts, so a line of several colours
            // gives the colour it begins with.
            r.append({b.text(), !i.atEnd() && i.fragment().isValid() ? i.fragment().charFormat().foreground().color()
                                                                     : QColor(Qt::black)});
        }
        return r;
    }
    static QColor corDe(const QList<LinhaLog>& linhas, const QString& texto)
    {
        for (const LinhaLog& l : linhas)
            if (l.texto == texto)
                return l.cor;
        // An invalid colour means that no line has this exact text. It differs from any real
        // colour, black included, so a comparison with QColor() asserts that the line is absent.
        return {};
    }

    void semProblemas() const
    {
        // The texts are joined into the failure message, so a failed run shows what the manager
        // objected to.
        EXPECT_TRUE(m_manager->problems().isEmpty()) << m_manager->problems().join(u"; "_s).toStdString();
    }

    std::unique_ptr<test::ScriptedDialogs> m_dialogos;
    std::unique_ptr<FakeDocumentManager> m_manager;
};

// ---- Voiding ----

TEST_F(AcoesNFeTest, TheEntryIsCheckedBeforeAnythingIsSent)
{
    struct Caso {
        const char* nome;
        QString serie, inicial, final_, motivo;
        QString mensagem; // empty: sent and accepted
        ui::MsgType tipo;
    };
    // Exactly 15 characters, the shortest reason accepted; chopping one off gives the 14 that are
    // refused.
    const QString motivo15 = u"Numeracao pulad"_s;
    const QList<Caso> casos = {
        {"no first number", u"1"_s, {}, u"12"_s, motivo15, u"O Campo faixa inicial deve ser preenchido!"_s,
         ui::MsgType::Error},
        {"no last number", u"1"_s, u"10"_s, {}, motivo15, u"O Campo faixa final deve ser preenchido!"_s,
         ui::MsgType::Error},
        {"no series", {}, u"10"_s, u"12"_s, motivo15, u"O Campo Série deve ser preenchido!"_s, ui::MsgType::Error},
        {"first above last", u"1"_s, u"13"_s, u"12"_s, motivo15,
         u"O campo faixa inicial não pode ser maior que o campo faixa final!"_s, ui::MsgType::Warning},
        {"reason of 14", u"1"_s, u"10"_s, u"12"_s, motivo15.chopped(1),
         u"O Campo motivo deve ser preenchido e ter mais de 15 caracteres!"_s, ui::MsgType::Error},
        {"reason of 15", u"1"_s, u"10"_s, u"12"_s, motivo15, {}, ui::MsgType::Information},
        {"first equal to last", u"2"_s, u"20"_s, u"20"_s, u"Numero nao utilizado na serie 2"_s, {},
         ui::MsgType::Information},
    };
    // Grows with each accepted case. Stored ranges are kept from one case to the next, so its size
    // is also the number of rows present before the current case.
    QStringList guardadas;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The manager keeps its requests for the whole test, so each case is judged by the
        // difference: no new one if refused, exactly one if accepted.
        const int antes = int(pedidos(u"nfe/inutiliza"_s).size());
        telaInutilizacao(0, [&](TF_Inutilizacao_eDoc& t) {
            preenche(t, c.serie, c.inicial, c.final_, c.motivo);
            // The question comes even for an incomplete entry: the fields are checked after the
            // user answers Yes.
            m_dialogos->expectMessage(kQuestaoInutiliza, ui::Yes, ui::MsgType::Confirmation);
            m_dialogos->expectMessage(c.mensagem.isEmpty() ? kAceitaPadrao : c.mensagem, ui::Ok, c.tipo);
            t.B_Grava->click();
            if (c.mensagem.isEmpty()) {
                // The list shows the range and the entry starts empty again.
                EXPECT_EQ(t.Q_Inutilizacoes->recordCount(), guardadas.size() + 1);
                EXPECT_EQ(t.Q_Inutilizacoes->fieldByName(u"NUMERO_INICIAL"_s).asString(), c.inicial);
                EXPECT_EQ(t.Q_Inutilizacoes->fieldByName(u"OPERACAO"_s).asString(), u"Saída"_s);
                EXPECT_TRUE(t.Q_inutilizacaoEdoc->isEmpty());
                EXPECT_EQ(t.ProtocoloInutilizacao, u"135260000000777"_s);
                EXPECT_EQ(t.RetornoInutilizacao, kAceitaPadrao);
            } else {
                // Nothing sent; the entry stays for correction.
                EXPECT_EQ(t.edtMotivo->text(), c.motivo);
            }
        });
        const auto feitos = pedidos(u"nfe/inutiliza"_s);
        if (!c.mensagem.isEmpty()) {
            EXPECT_EQ(feitos.size(), antes);
            continue;
        }
        // Stops the test here if nothing was sent, as last() must not be called on an empty list.
        ASSERT_EQ(feitos.size(), antes + 1);
        const auto& p = feitos.last();
        // The year is the two-digit 26 of the fixed server date, and the CNPJ has lost its
        // punctuation.
        const QMap<QString, QString> esperado{{u"Grupo"_s, u"grupo 3"_s},  {u"CNPJ"_s, u"33444555000181"_s},
                                              {u"Ano"_s, u"26"_s},         {u"Serie"_s, c.serie},
                                              {u"NFIni"_s, c.inicial},     {u"NFFin"_s, c.final_},
                                              {u"Justificativa"_s, c.motivo}};
        EXPECT_EQ(p.form, esperado);
        // The map comparison above ignores order, so the names are also taken from the raw body to
        // check the sequence in which they were sent.
        QStringList nomes;
        for (const QByteArray& par : p.body.split('&'))
            nomes.append(QString::fromLatin1(par.left(par.indexOf('='))));
        EXPECT_EQ(nomes, (QStringList{u"Grupo"_s, u"CNPJ"_s, u"Ano"_s, u"Serie"_s, u"NFIni"_s, u"NFFin"_s,
                                      u"Justificativa"_s}));
        // Must follow the column order of faixas(): series, first, last, company, protocol,
        // operation, user, time, reason. The operation is 1 because the entry opens on "Saída".
        guardadas.append(c.serie + u' ' + c.inicial + u' ' + c.final_ + u" 3 135260000000777 1 "_s +
                         test::testUser().toUpper() + u" 17/12/2026 10:00:00 "_s + c.motivo);
    }
    // Compares the whole table at once, so a row stored by one of the refused cases would show up
    // here.
    EXPECT_EQ(faixas(), guardadas.join(u"; "_s));
    semProblemas();
}

TEST_F(AcoesNFeTest, OnlyAnAcceptanceWithItsProtocolIsStored)
{
    struct Caso {
        const char* nome;
        FakeDocumentManager::Reply resposta;
        QString erro; // after "Problemas ao inutilizar faixa de numeração!" and the line break; empty: stored
        QString protocolo, mensagem;
    };
    const QString prefixo = u"Problemas ao inutilizar faixa de numeração!\r\n"_s;
    // A voiding counts only if the reply has code 102, a protocol before it and no rejection after
    // it. The second reply has both protocol and 102, yet its last part "241,Rejeicao,Numero ja
    // utilizado" turns it into an error, with the text after the last comma shown. The fifth has
    // 102 but nothing before the first bar, so the raw reply is shown.
    const QList<Caso> casos = {
        {"accepted with the message after the code", {200, "135260000000901|102|102,Inutilizacao homologada"}, {},
         u"135260000000901"_s, u"Inutilizacao homologada"_s},
        {"102 with a rejection, any case", {200, "135260000000902|102|241,Rejeicao,Numero ja utilizado"},
         u"Numero ja utilizado"_s},
        {"no 102", {200, "Lote,563,Rejeição: Faixa fora do permitido"}, u"Rejeição: Faixa fora do permitido"_s},
        {"exception", {200, FakeDocumentManager::exception(u"Certificado nao encontrado"_s)},
         u"br.com.espd.manager.EspdManNFeException: Certificado nao encontrado|;"_s},
        {"102 without a protocol", {200, "|102|102,Inutilizacao homologada"},
         u"Retorno sem protocolo de inutilização: |102|102,Inutilizacao homologada"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Cleared per case, so the final query sees this case's row or none.
        exec(u"DELETE FROM korva_mat.inutilizacao_nfe"_s);
        m_manager->script(u"nfe/inutiliza"_s, c.resposta);
        telaInutilizacao(0, [&](TF_Inutilizacao_eDoc& t) {
            preenche(t, u"1"_s, u"50"_s, u"55"_s, u"Falha na sequencia do lote 12"_s);
            m_dialogos->expectMessage(kQuestaoInutiliza, ui::Yes);
            if (c.erro.isEmpty())
                m_dialogos->expectMessage(c.mensagem, ui::Ok, ui::MsgType::Information);
            else
                m_dialogos->expectMessage(prefixo + c.erro, ui::Ok, ui::MsgType::Error);
            t.B_Grava->click();
            // After an error the typed range stays in the fields, ready for another attempt.
            if (!c.erro.isEmpty()) {
                EXPECT_EQ(t.edtFaixaInicial->text(), u"50"_s);
                EXPECT_EQ(t.edtFaixaFinal->text(), u"55"_s);
            }
        });
        // string_agg over no rows is NULL, which has to read as the empty protocolo of the error
        // cases.
        EXPECT_EQ(scalar(u"SELECT string_agg(numero_protocolo, ',') FROM korva_mat.inutilizacao_nfe"_s), c.protocolo);
    }
    semProblemas();
}

TEST_F(AcoesNFeTest, TheYearGoesWithoutItsLeadingZero)
{
    // Overrides the date of SetUp and has to precede the opening of the screen. 2005 shortened to
    // two digits as a number is 5, not 05.
    exec(u"SELECT set_config('korva.data_servidor', '2005-03-01 09:00:00', false)"_s);
    telaInutilizacao(0, [&](TF_Inutilizacao_eDoc& t) {
        preenche(t, u"1"_s, u"7"_s, u"9"_s, u"Numeracao saltada em 2005"_s);
        m_dialogos->expectMessage(kQuestaoInutiliza, ui::Yes);
        m_dialogos->expectMessage(kAceitaPadrao, ui::Ok);
        t.B_Grava->click();
    });
    const auto feitos = pedidos(u"nfe/inutiliza"_s);
    ASSERT_EQ(feitos.size(), 1);
    EXPECT_EQ(feitos[0].form.value(u"Ano"_s), u"5"_s);
}

TEST_F(AcoesNFeTest, TheOperationStoredIsTheOneShown)
{
    // A range of its own each: the authority voids a number once.
    struct Caso {
        const char* nome;
        bool antesDeDigitar;
        QString de, ate;
    };
    for (const Caso& c : {Caso{"chosen before typing", true, u"60"_s, u"61"_s},
                          Caso{"chosen after typing began", false, u"62"_s, u"63"_s}}) {
        SCOPED_TRACE(c.nome);
        exec(u"DELETE FROM korva_mat.inutilizacao_nfe"_s);
        telaInutilizacao(0, [&](TF_Inutilizacao_eDoc& t) {
            // Keys never change the operation.
            t.cmbOperacao->setFocus();
            test::UiDriver::press(Qt::Key_Up, t.cmbOperacao);
            test::UiDriver::type(u"0"_s, t.cmbOperacao);
            EXPECT_EQ(t.cmbOperacao->currentIndex(), 1);
            // The operation is changed once before the entry has data and once while it is being
            // edited, since either order must reach the stored record.
            if (c.antesDeDigitar)
                t.cmbOperacao->setCurrentIndex(0);
            preenche(t, u"1"_s, c.de, c.ate, u"Devolucao nao emitida no dia"_s);
            if (!c.antesDeDigitar)
                t.cmbOperacao->setCurrentIndex(0);
            m_dialogos->expectMessage(kQuestaoInutiliza, ui::Yes);
            m_dialogos->expectMessage(kAceitaPadrao, ui::Ok);
            t.B_Grava->click();
            EXPECT_EQ(t.Q_Inutilizacoes->fieldByName(u"OPERACAO"_s).asString(), u"Entrada"_s);
        });
        // With the table cleared for this case, a lone "0" proves that one row was stored, and
        // with the operation shown.
        EXPECT_EQ(scalar(u"SELECT string_agg(indicador_operacao::text, ',') FROM korva_mat.inutilizacao_nfe"_s), u"0"_s);
    }
}

TEST_F(AcoesNFeTest, EachTabOpensItsVoidingOrSaysWhyNot)
{
    // Two voided ranges of the company (NF-e series 1, NFS-e series 900), one
    // never accepted, one of another company.
    exec(u"INSERT INTO korva_mat.inutilizacao_nfe (id_inutilizacao_nfe, serie, numero_inicial, numero_final, "
         "data_criacao, usuario_criacao, motivo, codigo_empresa, numero_protocolo, indicador_operacao) VALUES "
         "(1, '1', 1, 2, TIMESTAMP '2026-12-01 10:00:00', 'A', 'Motivo da faixa um', 3, '111', 1), "
         "(2, '900', 5, 5, TIMESTAMP '2026-12-02 10:00:00', 'A', 'Motivo da faixa dois', 3, '222', 0), "
         "(3, '1', 8, 9, TIMESTAMP '2026-12-03 10:00:00', 'A', 'Motivo sem protocolo', 3, NULL, 1), "
         "(4, '900', 1, 1, TIMESTAMP '2026-12-04 10:00:00', 'A', 'Motivo de outra empresa', 4, '444', 1)"_s);
    nfe(1, u"A"_s);
    struct Caso {
        const char* nome;
        std::function<QWidget*(TF_eDoc&)> aba; // null: the load list
        QString caminho;                      // empty: no screen
        QString serie;
        QStringList lista; // protocols listed, newest first
        QString mensagem;
    };
    // The load list shows the company's ranges of both series, the NFS-e tab only those of series
    // 900. Range 3 has no protocol and range 4 belongs to company 4, so neither is listed. The
    // range added by the first case is of series 1 and therefore does not disturb the NFS-e list.
    const QList<Caso> casos = {
        {"load list", nullptr, u"nfe/inutiliza"_s, u"1"_s, {u"222"_s, u"111"_s}, {}},
        {"NFS-e", [](TF_eDoc& c) { return c.tsNFSe; }, u"nfse/inutiliza"_s, u"900"_s, {u"222"_s}, {}},
        {"MDF-e", [](TF_eDoc& c) { return c.tsMDFe; }, {}, {}, {}, u"Falta Desenvolver!"_s},
        // The CT-e tab opens the CT-e's own screen.
        {"CT-e", [](TF_eDoc& c) { return c.tsCTe; }, {}, {}, {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Counts requests to every path, as the starting index for the filtered scan after the
        // centre has closed.
        const int antes = int(m_manager->managerRequests().size());
        centro({1}, [&](TF_eDoc& e) {
            if (c.aba) {
                QWidget* aba = c.aba(e);
                // Shown before it is selected, so the case does not depend on whether the centre
                // displays this tab for a load list of NF-e.
                e.PageControl1->setTabVisible(e.PageControl1->indexOf(aba), true);
                e.PageControl1->setCurrentWidget(aba);
            }
            // With neither path nor message the case expects another modal screen; its type is
            // checked and it is closed at once.
            if (c.caminho.isEmpty() && c.mensagem.isEmpty()) {
                m_dialogos->expectModal([](QWidget* w) {
                    EXPECT_TRUE(qobject_cast<TF_Inutilizacao_CTe*>(w));
                    return 0;
                });
                e.btnInutiliza->click();
                return;
            }
            if (c.caminho.isEmpty()) {
                m_dialogos->expectMessage(c.mensagem, ui::Ok);
                e.btnInutiliza->click();
                return;
            }
            // A second modal inside that of the centre, so it is scripted from within passos, just
            // before the click.
            m_dialogos->expectModal([&](QWidget* w) {
                auto& t = *qobject_cast<TF_Inutilizacao_eDoc*>(w);
                QStringList lista;
                for (t.Q_Inutilizacoes->first(); !t.Q_Inutilizacoes->eof(); t.Q_Inutilizacoes->next())
                    lista.append(t.Q_Inutilizacoes->fieldByName(u"NUMERO_PROTOCOLO"_s).asString());
                EXPECT_EQ(lista, c.lista);
                preenche(t, c.serie, u"30"_s, u"31"_s, u"Numeracao nao utilizada"_s);
                m_dialogos->expectMessage(kQuestaoInutiliza, ui::Yes);
                m_dialogos->expectMessage(kAceitaPadrao, ui::Ok);
                t.B_Grava->click();
                // The new range joins the list without the screen being reopened.
                EXPECT_EQ(t.Q_Inutilizacoes->recordCount(), c.lista.size() + 1);
                return 0;
            });
            e.btnInutiliza->click();
        });
        QStringList inutilizacoes;
        const auto feitos = m_manager->managerRequests();
        // Opening the centre may send requests of its own; only paths ending in "/inutiliza"
        // matter here.
        for (int i = antes; i < feitos.size(); ++i)
            if (feitos[i].path.endsWith(u"/inutiliza"_s))
                inutilizacoes.append(feitos[i].path);
        EXPECT_EQ(inutilizacoes, c.caminho.isEmpty() ? QStringList() : QStringList{c.caminho});
    }
    semProblemas();
}

// ---- E-mail ----

TEST_F(AcoesNFeTest, EachAddressGetsOneRequestOfExactlyItsFields)
{
    // Two 'FA' addresses, one, and none: 2 + 1 + 0 = 3 requests expected. Note 2 is cancelled and
    // is still mailed.
    nfe(1, u"A"_s, int(entidade(9301, {u"fiscal@cliente1.com.br"_s, u"contas@cliente1.com.br"_s})));
    nfe(2, u"C"_s, int(entidade(9302, {u"nfe+cliente2@exemplo.com.br"_s})));
    nfe(3, u"A"_s, int(entidade(9303, {})));
    // One scripted reply serves one request, here the first address of note 1. The later requests
    // get the manager's default, hence the different wording logged for note 2.
    m_manager->script(u"nfe/email"_s, {200, "OK,Email agendado"});
    QList<LinhaLog> linhas;
    centro({1, 2, 3}, [&](TF_eDoc& c) {
        m_dialogos->expectMessage(u"Deseja reenviar o email da nota Fiscal eletrônica?"_s, ui::Yes,
                                  ui::MsgType::Confirmation);
        c.btnReenviaEmail->click();
        linhas = log(c);
        EXPECT_TRUE(c.btnReenviaEmail->isEnabled());
    });
    const auto feitos = pedidos(u"nfe/email"_s);
    ASSERT_EQ(feitos.size(), 3);
    // The plus sign in the third address would come back as a space if it were sent unencoded.
    const QStringList enderecos{u"fiscal@cliente1.com.br"_s, u"contas@cliente1.com.br"_s,
                                u"nfe+cliente2@exemplo.com.br"_s};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        // Requests 0 and 1 belong to the two addresses of note 1, request 2 to note 2.
        const int n = i < 2 ? 1 : 2;
        // The fields are lines of one text; the empty last element shows that it ends with a line
        // break.
        EXPECT_EQ(feitos[i].text, (QStringList{u"EmailDestinatario="_s + enderecos[i], u"ChaveNota="_s + chaveAcoes(n),
                                               u"Assunto=NOTA FISCAL ELETRÔNICA : "_s + QString::number(n),
                                               u"Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica"_s,
                                               u"AnexaPDF=1"_s, QString()}));
        // One encoded string: no field of it is a form field of its own.
        EXPECT_FALSE(feitos[i].body.contains('=')) << feitos[i].body.toStdString();
        EXPECT_FALSE(feitos[i].body.contains('&'));
    }
    EXPECT_EQ(corDe(linhas, u"Email agendado! Nota: 1 ! Destinatário :Cliente 1"_s), QColor(Qt::darkGreen));
    EXPECT_EQ(corDe(linhas, u"Email enviado com sucesso! Nota: 2 ! Destinatário :Cliente 2"_s), QColor(Qt::darkGreen));
    EXPECT_EQ(corDe(linhas, u"Não  existe email cadastrado para destinatário: Cliente 3, nota :3"_s), QColor(Qt::red));
    semProblemas();
}

TEST_F(AcoesNFeTest, AManagerErrorEndsOnlyThatDocument)
{
    nfe(1, u"A"_s, int(entidade(9301, {u"a@cliente1.com.br"_s, u"b@cliente1.com.br"_s})));
    nfe(2, u"A"_s, int(entidade(9302, {u"a@cliente2.com.br"_s})));
    // Hits only the first request. The second address of note 1 is then skipped, while note 2 is
    // still mailed.
    m_manager->script(u"nfe/email"_s,
                      {200, m_manager->errorReply(u"EspdManNFeException"_s, u"Servidor de e-mail indisponível"_s)});
    QList<LinhaLog> linhas;
    centro({1, 2}, [&](TF_eDoc& c) {
        m_dialogos->expectMessage(u"Deseja reenviar o email da nota Fiscal eletrônica?"_s, ui::Yes);
        c.btnReenviaEmail->click();
        linhas = log(c);
    });
    QStringList destinos;
    for (const auto& p : pedidos(u"nfe/email"_s))
        destinos.append(p.text.value(0));
    EXPECT_EQ(destinos, (QStringList{u"EmailDestinatario=a@cliente1.com.br"_s, u"EmailDestinatario=a@cliente2.com.br"_s}));
    EXPECT_EQ(corDe(linhas, u"EspdManNFeException Servidor de e-mail indisponível"_s), QColor(Qt::red));
    EXPECT_EQ(corDe(linhas, u"Email enviado com sucesso! Nota: 2 ! Destinatário :Cliente 2"_s), QColor(Qt::darkGreen));
}

TEST_F(AcoesNFeTest, OnlyAuthorisedOrCancelledDocumentsAreMailed)
{
    nfe(1, u"A"_s, int(entidade(9301, {u"a@cliente1.com.br"_s})));
    nfe(4, u"D"_s, int(entidade(9304, {u"a@cliente4.com.br"_s})));
    nfe(5, u"P"_s, int(entidade(9305, {u"a@cliente5.com.br"_s})));
    struct Caso {
        const char* nome;
        std::set<int> marcadas;
        QString aviso;
    };
    // One document in the wrong state blocks the whole selection: note 1 is authorised but is not
    // mailed either. The warning names just the offending numbers, and no question follows.
    const QList<Caso> casos = {
        {"typing and processing among them", {1, 4, 5},
         u"Para a(s) nota(s) 4,5 selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de "
         "notas fiscais Autorizadas ou Canceladas! "_s},
        {"none ticked", {}, u"Atenção! Selecione uma nota para prosseguir! "_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        centro(c.marcadas, [&](TF_eDoc& e) {
            m_dialogos->expectMessage(c.aviso, ui::Ok, ui::MsgType::Warning);
            e.btnReenviaEmail->click();
            EXPECT_TRUE(e.btnReenviaEmail->isEnabled());
        });
    }
    EXPECT_TRUE(pedidos(u"nfe/email"_s).isEmpty());
}

TEST_F(AcoesNFeTest, TheBoletosAndTheExpeditionFollowTheMail)
{
    nfe(1, u"A"_s, int(entidade(9301, {u"a@cliente1.com.br"_s})));
    nfe(2, u"C"_s, int(entidade(9302, {u"a@cliente2.com.br"_s})));
    // Without this row the centre asks only about the invoices, as the other e-mail tests show;
    // with it a second question about the boletos follows.
    exec(u"INSERT INTO korva_fin.parametros (codigo_empresa, enviar_email_boleto) VALUES (3, 1)"_s);
    QStringList chamadas;
    centro(
        {1, 2},
        [&](TF_eDoc& c) {
            // Answering No skips the invoice mail only. The boletos and the expedition still run,
            // in that order.
            m_dialogos->expectMessage(u"Deseja reenviar o email da nota Fiscal eletrônica?"_s, ui::No);
            m_dialogos->expectMessage(u"Deseja reenviar o email dos boletos das nota Fiscal eletrônica?"_s, ui::Yes);
            c.btnReenviaEmail->click();
        },
        std::make_unique<EtapasGravadas>(chamadas));
    EXPECT_EQ(chamadas, (QStringList{u"boletos 9301,9302"_s, u"expedicao"_s}));
    EXPECT_TRUE(pedidos(u"nfe/email"_s).isEmpty());

    // Invoices without boleto titles: the boleto re-send has nothing to send.
    centro({1}, [&](TF_eDoc& c) {
        m_dialogos->expectMessage(u"Deseja reenviar o email da nota Fiscal eletrônica?"_s, ui::No);
        m_dialogos->expectMessage(u"Deseja reenviar o email dos boletos das nota Fiscal eletrônica?"_s, ui::Yes);
        c.btnReenviaEmail->click();
        EXPECT_TRUE(c.btnReenviaEmail->isEnabled());
    });
}

// ---- XML export ----

TEST_F(AcoesNFeTest, EachDocumentIsSavedUnderItsKey)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    nfe(1, u"A"_s);
    nfe(2, u"C"_s);
    for (int n : {1, 2})
        m_manager->storeDocument(chaveAcoes(n), {{u"xmldestinatario"_s, u"<nfeProc>\n<NFe n=\"%1\"/>\n</nfeProc>"_s.arg(n)}});
    QList<LinhaLog> linhas;
    centro({1, 2}, [&](TF_eDoc& c) {
        m_dialogos->expectMessage(u"Deseja realmente Exportar o XML?"_s, ui::Yes, ui::MsgType::Confirmation);
        m_dialogos->expectDirectory(pasta.path());
        c.btnExportaXML->click();
        linhas = log(c);
        EXPECT_TRUE(c.btnExportaXML->isEnabled());
    });
    // Sorted by name, so the list order follows the keys rather than the file system.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{chaveAcoes(1) + u".xml"_s, chaveAcoes(2) + u".xml"_s}));
    for (int n : {1, 2}) {
        QFile f(pasta.filePath(chaveAcoes(n) + u".xml"_s));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The manager stores bare \n; the file is expected with \r\n throughout and a final line
        // break added. Reading without text mode keeps those bytes visible.
        EXPECT_EQ(f.readAll(), u"<nfeProc>\r\n<NFe n=\"%1\"/>\r\n</nfeProc>\r\n"_s.arg(n).toUtf8());
    }
    EXPECT_EQ(corDe(linhas, u"Xml gerado com Sucesso no caminho: "_s + pasta.path()), QColor(Qt::darkGreen));
    semProblemas();
}

TEST_F(AcoesNFeTest, AnErrorStopsTheExportAtThatDocument)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    for (int n : {1, 2, 3})
        nfe(n, u"A"_s);
    // The manager does not know the second.
    for (int n : {1, 3})
        m_manager->storeDocument(chaveAcoes(n), {{u"xmldestinatario"_s, u"<nfeProc/>"_s}});
    const QString erro = u"EspdManNFeHandleNotFoundException XML não encontrado"_s;
    QList<LinhaLog> linhas;
    centro({1, 2, 3}, [&](TF_eDoc& c) {
        m_dialogos->expectMessage(u"Deseja realmente Exportar o XML?"_s, ui::Yes);
        m_dialogos->expectDirectory(pasta.path());
        // The dialog joins heading and error with a lone \r, unlike the \r\n of the voiding
        // message.
        m_dialogos->expectMessage(u"Problemas ao exportar XML!\r"_s + erro, ui::Ok, ui::MsgType::Error);
        c.btnExportaXML->click();
        linhas = log(c);
    });
    // What was written before the error stays: document 1 is kept and nothing is rolled back.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList{chaveAcoes(1) + u".xml"_s});
    QStringList buscadas;
    for (const auto& p : pedidos(u"nfe/xml"_s))
        buscadas.append(p.query.value(u"chavenota"_s));
    // Document 3 exists in the manager but is never asked for, which shows that the loop stopped
    // at the second.
    EXPECT_EQ(buscadas, (QStringList{chaveAcoes(1), chaveAcoes(2)}));
    // Guards the access to the last two lines below.
    ASSERT_GE(linhas.size(), 2);
    EXPECT_EQ(linhas.last().texto, erro);
    EXPECT_EQ(linhas.last().cor, QColor(Qt::red));
    EXPECT_EQ(linhas[linhas.size() - 2].texto, u" "_s);
    // An invalid colour here means that the success line was never logged, even though one file
    // was saved.
    EXPECT_EQ(corDe(linhas, u"Xml gerado com Sucesso no caminho: "_s + pasta.path()), QColor());
}

TEST_F(AcoesNFeTest, NothingIsFetchedOrWrittenWhenTheExportCannotGo)
{
    QTemporaryDir base;
    ASSERT_TRUE(base.isValid());
    // A folder inside the temporary one, so that a file written beside it would be noticed at the
    // end.
    const QString pasta = base.filePath(u"xml"_s);
    ASSERT_TRUE(QDir().mkpath(pasta));
    nfe(1, u"A"_s);
    nfe(7, u"D"_s);
    // A key that would name a file outside the folder.
    const QString fora = u"../../../"_s + chaveAcoes(8).left(35);
    nfe(8, u"A"_s, 0, fora);
    m_manager->storeDocument(chaveAcoes(1), {{u"xmldestinatario"_s, u"<nfeProc/>"_s}});
    struct Caso {
        const char* nome;
        std::set<int> marcadas;
        // Kept as a function so that the expectations are scripted inside the open centre, right
        // before the click. The lambdas capture by reference, so pasta and fora must stay alive
        // until the loop ends.
        std::function<void()> dialogos;
    };
    const QList<Caso> casos = {
        {"a document in typing", {1, 7},
         [&] {
             m_dialogos->expectMessage(u"A(s) nota(s) 7 selecionada(s) não podem ser exportadas! Somente é permitido "
                                       "exportar XML de notas fiscais Autorizadas ou Canceladas! "_s,
                                       ui::Ok, ui::MsgType::Warning);
         }},
        {"none ticked", {}, [&] { m_dialogos->expectMessage(u"Atenção! Selecione uma nota para prosseguir! "_s); }},
        {"answered No", {1}, [&] { m_dialogos->expectMessage(u"Deseja realmente Exportar o XML?"_s, ui::No); }},
        {"folder chooser cancelled", {1},
         [&] {
             m_dialogos->expectMessage(u"Deseja realmente Exportar o XML?"_s, ui::Yes);
             // An empty path stands for a cancelled chooser.
             m_dialogos->expectDirectory(QString());
         }},
        {"a key that is no access key", {8},
         [&] {
             m_dialogos->expectMessage(u"Deseja realmente Exportar o XML?"_s, ui::Yes);
             m_dialogos->expectDirectory(pasta);
             m_dialogos->expectMessage(
                 u"Problemas ao exportar XML!\rChave de acesso inválida para o arquivo XML: \""_s + fora + u'"',
                 ui::Ok, ui::MsgType::Error);
         }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        centro(c.marcadas, [&](TF_eDoc& e) {
            c.dialogos();
            e.btnExportaXML->click();
            EXPECT_TRUE(e.btnExportaXML->isEnabled());
        });
    }
    // Covers the malformed key as well: it is refused before the manager is asked for the
    // document.
    EXPECT_TRUE(pedidos(u"nfe/xml"_s).isEmpty());
    QStringList escritos;
    for (const QFileInfo& f : QDir(base.path()).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
        escritos.append(f.fileName());
    EXPECT_EQ(escritos, QStringList{u"xml"_s});
    EXPECT_TRUE(QDir(pasta).isEmpty());
}

} // namespace acoes_b
} // namespace korva
