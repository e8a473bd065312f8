/*
 * Runs the boleto form, and the invoicing step that uses it, against the test database and checks
 * what a run leaves: stored boletos, digitable lines, queued e-mails, dialogs and files handed to
 * the shell. A test selects invoices (key 9) or titles (key 10) in korva.clausula_in, sets the
 * form's fields and starts the run. The rows of dados() are shared by the suite and limpa() resets
 * just the results, so a test that changes accounts, approvals or senders must put them back
 * itself.
 */
#include "BoletoDadosTitulo.h"
#include "Comum.h"
#include "Titulos.h"

#include "banking/CobreBemX.h"
#include "banking/U_EdocImpressaoBoleto.h"
#include "banking/engine/TBoleto.h"
#include "billing/faturamento/U_Faturamento.h"
#include "core/Shell.h"
#include "core/Versao.h"
#include "db/Query.h"
#include "db/Session.h"
#include "edoc/U_eDoc.h"
#include "support/ConfiguracaoTeste.h"
#include "support/Golden.h"
#include "support/Pdf.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "ui/Abort.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace korva;
using namespace Qt::StringLiterals;

namespace {

using test::ShellGravador;

// The outside component as a recorder of what is set on it and called.
class CobreBemXGravador : public ObjetoCobreBemX {
public:
    // Keeps a reference to the test's list, because the run owns the component and the test reads
    // the list afterwards. The list must outlive the component.
    explicit CobreBemXGravador(QStringList& registro) : m_registro(registro) {}
    void definir(const QString& caminho, const QVariant& valor) override
    {
        // One line for each call, in order, so the list can be compared as text with the golden
        // file.
        m_registro << caminho + u" = "_s + valor.toString();
    }
    QVariant ler(const QString& caminho) override
    {
        m_registro << u"ler "_s + caminho;
        // The mask is the one value answered. Any other path gives an invalid QVariant.
        return caminho == u"MascaraNossoNumero" ? QVariant(u"99999999999"_s) : QVariant();
    }
    void chamar(const QString& caminho) override { m_registro << u"chamar "_s + caminho; }
    QString adicionar(const QString& lista) override
    {
        // The new item's path always has index 0, so a second item added to the same list would be
        // recorded under the same path.
        const QString item = lista + u"[0]"_s;
        m_registro << u"adicionar "_s + lista + u" -> "_s + item;
        return item;
    }

private:
    QStringList& m_registro;
};

// Titles 1 and 4 (invoice 5501) and 2 (invoice 5500, printed first) of bank
// 341; title 3 (invoice 5502) on an account set to the outside component.
// The company e-mails its boletos; the client's entity has two financial
// addresses and a commercial one.
class GeracaoBoletoTest : public test::SuiteBoleto<GeracaoBoletoTest> {
public:
    // Static, so the suite's base can ask for the rows without a test object. It gets this class
    // as its template argument.
    static QString dados()
    {
        // Titles 2 and 3 are the common title with parts of its SQL replaced: title 2 gets the
        // number 5500/1, the value 250 and invoice 101. QString::replace changes nothing when the
        // text is not found, so these pieces must follow the wording of tituloBoleto. Invoice 101
        // has the lower number, 5500, so order by number differs from order by key.
        return uR"sql(
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, sequencial_pedido, codigo_cliente)
VALUES (101, 1, 5500, 700, 10), (102, 1, 5502, 700, 10);
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, digito, nome,
                                      codigo_empresa, codigo_cedente, digito_cedente, utiliza_cobrebemx)
VALUES (3419, 341, '55555', '2', 'CONTA CBX', 1, '7654321', '8', 1);
UPDATE korva_fin.parametros SET caminho_imagens_cobrebemx = 'C:\Imagens' WHERE codigo_empresa = 1;
INSERT INTO korva_ven.entidade (id_entidade, nome) VALUES (900, 'AÇOUGUE');
INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
VALUES (1, 900, 'FI', 'financeiro@acougue.com.br'), (2, 900, 'CO', 'vendas@acougue.com.br'),
       (3, 900, 'FI', 'contas@acougue.com.br');
UPDATE korva_fin.cliente SET id_entidade = 900 WHERE codigo_cliente = 10;
INSERT INTO korva.processo_notificacao (id_processo_notificacao, remetente_default)
VALUES (1, 'boletos@korva.com.br');
INSERT INTO korva.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem)
VALUES (1, 1, 'Boleto <TITULO_NUMERO_NOTA>', 'Segue o boleto.');
UPDATE korva_fin.parametros SET enviar_email_boleto = 1, id_auto_texto = 1 WHERE codigo_empresa = 1;
)sql"_s + test::tituloBoleto(1, 341)
               + test::tituloBoleto(2, 341).replace(u"'5501/1', 150,"_s, u"'5500/1', 250,"_s)
                     .replace(u"700, 100);"_s, u"700, 101);"_s)
               + test::tituloBoleto(3, 341, u"sequencial_conta_corrente"_s, u"3419"_s)
                     .replace(u"700, 100);"_s, u"700, 102);"_s)
               + test::tituloBoleto(4, 341);
    }

protected:
    void SetUp() override
    {
        SuiteBoleto::SetUp();
        // After the base set-up, so that every test starts without boletos, e-mails or selection,
        // whatever the test before left.
        limpa();
    }
    void limpa()
    {
        // Attachments go before the notifications they belong to. The company's e-mail switch is
        // set on again here, so a test that wants it off must set it after this call.
        exec(u"DELETE FROM korva_fin.titulo_receber_boleto; DELETE FROM korva.notificacao_anexo; "
             "DELETE FROM korva.notificacao; UPDATE korva_fin.titulo_receber SET linha_digitavel_boleto = NULL; "
             "UPDATE korva_fin.parametros SET enviar_email_boleto = 1 WHERE codigo_empresa = 1; "
             "DELETE FROM korva.clausula_in"_s);
    }

    // Adds to the selection without clearing what is there. The key says what the numbers are: 9
    // for invoices, 10 for titles.
    void seleciona(int chave, const QList<int>& numeros)
    {
        for (int n : numeros)
            exec(u"INSERT INTO korva.clausula_in (chave, numero) VALUES (%1, %2)"_s.arg(chave).arg(n));
    }

    // Stored rows: title, file name, origin, justification, first message line.
    QStringList boletos()
    {
        // One text for each row in order of storing, such as "2|Tit....pdf|A||250.00|true"; the
        // last part tells whether the file has content. In SQL a null joined with || makes the
        // whole text null, so a row without a file name would come back empty. Just the
        // justification is guarded against that.
        db::Query q;
        q.setSql(u"SELECT sequencial_titulo_receber || '|' || nome_arquivo || '|' || origem || '|' || "
                 "coalesce(justificativa, '') || '|' || valor_boleto || '|' || (length(boleto_impresso) > 0) "
                 "FROM korva_fin.titulo_receber_boleto ORDER BY id_titulo_receber_boleto"_s);
        q.open();
        QStringList r;
        for (; !q.eof(); q.next())
            r << q.field(0).asString();
        return r;
    }
    QString linha(int titulo)
    {
        return session().exec(u"SELECT linha_digitavel_boleto FROM korva_fin.titulo_receber "
                               "WHERE sequencial_titulo_receber = %1"_s.arg(titulo))
            .text(0, 0);
    }
    int contagem(const QString& sql) { return session().exec(sql).text(0, 0).toInt(); }

    static QString textoPdf(const QString& arquivo)
    {
        // Needs the pdftotext program. If it does not start, the text is empty and indexOf gives
        // -1, so a test that compares positions must also ask for one of at least 0.
        QProcess p;
        p.start(u"pdftotext"_s, {u"-layout"_s, arquivo, u"-"_s});
        p.waitForFinished(60000);
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // A test announces the dialogs it expects, in order, and verify() checks that they came.
    test::ScriptedDialogs dialogs;
    // Stands in as the shell for as long as the test object lives. Google Test builds a new object
    // for each test, so the list of calls starts empty.
    ShellGravador shell;
};

const QRegularExpression NomeBoleto(u"^Tit.*\\.pdf$"_s);


// The invoices' titles in the run's order (by invoice number): stored with
// their digitable lines, merged in that order into one file in the private
// folder, opened for viewing.
TEST_F(GeracaoBoletoTest, GeraGuardaEJuntaNaOrdemDasNotas)
{
    test::RelogioFixo relogio(QDate(2024, 3, 1));
    // Invoice 100 is selected first but has number 5501, so its titles must come after the one of
    // invoice 101, number 5500.
    seleciona(9, {100, 101});
    TF_eDocImpressaoBoleto f;
    f.Imprimir = 0;
    EXPECT_TRUE(f.GerarBoleto(u"A"_s, u"I"_s, 0, QDate(2024, 3, 1), QString(), true, false, false));
    // No dialog was announced, so the run has to be silent.
    dialogs.verify();

    const QStringList linhas = boletos();
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_TRUE(linhas[0].startsWith(u"2|Tit"_s)) << linhas[0].toStdString();
    // Origin "A" as passed to the run, no justification, and the 250 that belongs to title 2.
    EXPECT_TRUE(linhas[0].endsWith(u"|A||250.00|true"_s)) << linhas[0].toStdString();
    EXPECT_TRUE(linhas[1].startsWith(u"1|Tit"_s)) << linhas[1].toStdString();
    EXPECT_TRUE(linhas[2].startsWith(u"4|Tit"_s)) << linhas[2].toStdString();
    // The line is stored as printed: 47 digits and 7 separators.
    EXPECT_EQ(linha(1).size(), 54);
    EXPECT_EQ(linha(2).size(), 54);
    EXPECT_EQ(linha(4).size(), 54);
    EXPECT_NE(linha(1), linha(2));

    ASSERT_EQ(shell.chamadas.size(), 1);
    // Cuts off "open ", five characters, which the next line checks.
    const QString juntado = shell.chamadas[0].mid(5);
    EXPECT_EQ(shell.chamadas[0].left(5), u"open "_s);
    EXPECT_EQ(juntado, PastaBoletos() + u"Merge.pdf"_s);
    EXPECT_EQ(test::paginasPdf(juntado), 3);
    const QString texto = textoPdf(juntado);
    // This alone would also pass with the first text missing, as -1 is less than any position. The
    // check after it rules that out.
    EXPECT_LT(texto.indexOf(u"5500-1"_s), texto.indexOf(u"5501-1"_s));
    EXPECT_GE(texto.indexOf(u"5500-1"_s), 0);
}

// The run of an invoiced load list: boletos stored with their lines,
// nothing opened or printed.
TEST_F(GeracaoBoletoTest, NoFaturamentoNadaEImpresso)
{
    // Invoice 100 carries titles 1 and 4, so two boletos are expected.
    seleciona(9, {100});
    TF_eDocImpressaoBoleto f;
    // Marks the run as part of invoicing. Viewing is asked for below, and still nothing may reach
    // the shell.
    f.Faturamento = 1;
    EXPECT_TRUE(f.GerenciarGeracaoBoleto(opVisualizar, false, true));
    EXPECT_EQ(boletos().size(), 2);
    EXPECT_EQ(linha(1).size(), 54);
    EXPECT_TRUE(shell.chamadas.isEmpty());
}

// Regenerating adds a row and the newest is the one loaded; a stored name
// with folders is cut to its last part, in the private folder.
TEST_F(GeracaoBoletoTest, RegerarAcrescentaENomeGuardadoFicaNaPastaPrivada)
{
    seleciona(10, {1});
    TF_eDocImpressaoBoleto f;
    f.Imprimir = 0;
    ASSERT_TRUE(f.GerarBoleto(u"M"_s, u"V"_s, 0, QDate(2024, 3, 1), u"primeira vez"_s, true, false, false));
    // Makes the first boleto a day older and gives it a content that is no PDF. If the older row
    // were loaded, the check for "%PDF" below would fail.
    exec(u"UPDATE korva_fin.titulo_receber_boleto SET data_criacao = data_criacao - interval '1 day', "
         "boleto_impresso = 'antigo'"_s);
    ASSERT_TRUE(f.GerarBoleto(u"M"_s, u"V"_s, 0, QDate(2024, 3, 1), u"segunda vez"_s, true, false, false));
    const QStringList linhas = boletos();
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_TRUE(linhas[1].contains(u"|M|segunda vez|"_s));
    // Returns the path of the file it wrote from the newest stored row, or an empty text if the
    // title has none.
    const QString novo = f.carregarBoleto(1);
    ASSERT_FALSE(novo.isEmpty());
    QFile arquivo(novo);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(arquivo.readAll().startsWith("%PDF"));

    // Without regenerating, the stored one is reused: no new row.
    ASSERT_TRUE(f.GerarBoleto(u"M"_s, u"V"_s, 0, QDate(2024, 3, 1), QString(), false, false, false));
    EXPECT_EQ(boletos().size(), 2);

    // The folders in the stored name must not count: of '../../x.pdf' only x.pdf is used, inside
    // the folder of the boletos.
    exec(u"UPDATE korva_fin.titulo_receber_boleto SET nome_arquivo = '../../x.pdf'"_s);
    EXPECT_EQ(f.carregarBoleto(1), PastaBoletos() + u"x.pdf"_s);
    exec(u"UPDATE korva_fin.titulo_receber_boleto SET nome_arquivo = NULL"_s);
    // With no stored name one is made up: "Tit", the title's number 1, fourteen digits and ".pdf".
    const QString temporario = QFileInfo(f.carregarBoleto(1)).fileName();
    EXPECT_TRUE(QRegularExpression(u"^Tit1\\d{14}\\.pdf$"_s).match(temporario).hasMatch()) << temporario.toStdString();
    // Title 2 was never generated in this test, so there is nothing to load or print.
    EXPECT_TRUE(f.carregarBoleto(2).isEmpty());
    EXPECT_FALSE(f.ImprimeBoletoGerado(2, true));
}

// A title whose approved configuration diverges is skipped, with the error
// and the divergence report; the next title is generated.
TEST_F(GeracaoBoletoTest, DivergenciaPulaOTituloEGeraOSeguinte)
{
    test::ConfiguracaoTeste config("[cipher]\nchave=ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstu\n");
    // Moves title 2 alone to a new account marked as approved, so that the divergence hits one of
    // the two selected titles and the other can go through.
    exec(u"INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, digito, "
         "nome, codigo_empresa, codigo_cedente, digito_cedente) "
         "VALUES (3412, 341, '44444', '3', 'CONTA HOMOLOGADA', 1, '7654321', '8'); "
         "UPDATE korva_fin.titulo_receber SET sequencial_conta_corrente = 3412 WHERE sequencial_titulo_receber = 2; "
         "INSERT INTO korva_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado, "
         "versao_chave_boleto) VALUES (1, 3412, 1, 1)"_s);
    seleciona(10, {1, 2});
    bool relatorio = false;
    // The order matters: the warning on the number of records, the refusal, then the report as a
    // modal window.
    dialogs.expectMessage(u"Houve Alteração na quantidade de registro que compõem a chave de homologação!"_s, ui::Ok,
                          ui::MsgType::Warning)
        .expectMessage(u"Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi "
                       "alterada!"_s,
                       ui::Ok, ui::MsgType::Error)
        .expectModal([&relatorio](QWidget*) {
            // Notes that the report was shown and closes it at once with result 0.
            relatorio = true;
            return 0;
        });
    {
        // The form lives in its own block, so it is gone before the dialogs are verified.
        TF_eDocImpressaoBoleto f;
        f.Imprimir = 0;
        f.GerarBoleto(u"M"_s, u"V"_s, 0, QDate(2024, 3, 1), QString(), true, false, false);
    }
    dialogs.verify();
    EXPECT_TRUE(relatorio);
    const QStringList linhas = boletos();
    ASSERT_EQ(linhas.size(), 1);
    EXPECT_TRUE(linhas[0].startsWith(u"1|Tit"_s)) << linhas[0].toStdString();
    EXPECT_EQ(linha(1).size(), 54);
    EXPECT_TRUE(linha(2).isEmpty());
    ASSERT_EQ(shell.chamadas.size(), 1);
    // Takes all after the first space, so it works for "open" as well as "print". One page: the
    // skipped title is not in the merged file.
    EXPECT_EQ(test::paginasPdf(shell.chamadas[0].mid(shell.chamadas[0].indexOf(u' ') + 1)), 1);
    // limpa() does not touch these rows. The title is taken off the account before the account is
    // deleted.
    exec(u"DELETE FROM korva_fin.homologacao_boleto; DELETE FROM korva_fin.historico_homologacao; "
         "DELETE FROM korva_fin.divergencia_homologacao_boleto; "
         "UPDATE korva_fin.titulo_receber SET sequencial_conta_corrente = NULL WHERE sequencial_titulo_receber = 2; "
         "DELETE FROM korva_fin.conta_corrente WHERE sequencial_conta_corrente = 3412"_s);
}

// A store that fails leaves neither the boleto row nor the line: both are
// one transaction.
TEST_F(GeracaoBoletoTest, FalhaAoGuardarNaoDeixaBoletoSemLinha)
{
    // The trigger makes any update that sets the digitable line fail, which breaks the store
    // halfway. It is created by the owner of the tables.
    test::DbTest::ownerExec(uR"sql(
CREATE FUNCTION korva_fin.teste_recusa_linha() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN RAISE EXCEPTION 'linha recusada'; END $$;
CREATE TRIGGER teste_recusa_linha BEFORE UPDATE OF linha_digitavel_boleto ON korva_fin.titulo_receber
FOR EACH ROW EXECUTE FUNCTION korva_fin.teste_recusa_linha();
)sql"_s);
    seleciona(10, {1});
    TF_eDocImpressaoBoleto f;
    // EXPECT and not ASSERT, so that the trigger is dropped even when no error comes. If it
    // stayed, limpa() in the next test would fail, since it updates the same column.
    EXPECT_ANY_THROW(f.GerarBoleto(u"M"_s, u"V"_s, 0, QDate(2024, 3, 1), QString(), true, false, false));
    test::DbTest::ownerExec(u"DROP TRIGGER teste_recusa_linha ON korva_fin.titulo_receber; "
                            "DROP FUNCTION korva_fin.teste_recusa_linha()"_s);
    EXPECT_TRUE(boletos().isEmpty());
    EXPECT_TRUE(linha(1).isEmpty());
    // The failed store must also be rolled back, or the next statements would run inside its
    // transaction.
    EXPECT_FALSE(db::Session::defaultSession()->inTransaction());
}

// An account of the outside component: the component gets the title as
// recorded here and prints it; the run ends there, storing nothing, and
// the title after it gets nothing either.
TEST_F(GeracaoBoletoTest, ContaDoComponenteExternoEncerraAExecucao)
{
    test::RelogioFixo relogio(QDate(2024, 3, 1));
    test::ConfiguracaoTeste config("[cobrebemx]\nsmtp_usuario=usuario\nsmtp_senha=senha-secreta\n"
                                   "url_imagens=http://imagens.exemplo/imagenscbe/\n"
                                   "url_logotipo=http://imagens.exemplo/banners/BannerCBE.gif\n");
    // Filled by both the factory and the component through references, so it is declared before
    // either exists.
    QStringList registro;
    // The factory is installed for the whole program and refers to the local list. It is taken out
    // again right after the run, before the list goes.
    InstalaFabricaCobreBemX([&registro](const QString& classe) {
        registro << u"criar "_s + classe;
        return std::make_unique<CobreBemXGravador>(registro);
    });
    // Title 3 is on the component's account, title 4 on an ordinary one. Title 4 would be stored
    // if the run went on.
    seleciona(10, {3, 4});
    TF_eDocImpressaoBoleto f;
    f.Imprimir = 0;
    EXPECT_THROW(f.GerarBoleto(u"M"_s, u"V"_s, 0, QDate(2024, 3, 1), QString(), true, false, false),
                 ui::SilentAbort);
    InstalaFabricaCobreBemX({});
    // The two date lines change from day to day, so their values are replaced and the name is kept
    // through \1.
    registro.replaceInStrings(QRegularExpression(u"(Data(Documento|Processamento)) = .*"_s), u"\\1 = <hoje>"_s);
    test::expectGoldenIn(test::goldenDir(u"banking"_s), u"cobrebemx.txt"_s, registro.join(u'\n').toUtf8() + '\n');
    EXPECT_TRUE(boletos().isEmpty());
    EXPECT_TRUE(linha(4).isEmpty());
    EXPECT_TRUE(shell.chamadas.isEmpty());

    // Without a component installed, its error ends the run.
    try {
        // The same run with the factory removed. ADD_FAILURE is reached only if no error is
        // thrown.
        f.GerarBoleto(u"M"_s, u"V"_s, 0, QDate(2024, 3, 1), QString(), true, false, false);
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  u"O componente de boleto \"CobreBemX.ContaCorrente\" não está instalado nesta estação."_s);
    }
    EXPECT_TRUE(boletos().isEmpty());
}

// The boleto e-mail: the financial addresses joined by ";", the stored
// boleto attached, the tags in their order.
TEST_F(GeracaoBoletoTest, NotificacaoDoBoleto)
{
    TF_eDocImpressaoBoleto f;
    // Of the entity's three addresses the two of type FI are taken, in the order of their keys.
    // The commercial one in between is left out.
    EXPECT_EQ(f.EmailsFinanceirosEntidade(900), u"financeiro@acougue.com.br;contas@acougue.com.br"_s);

    // enviar is the argument of the call, chave the company's switch in the database, and guardado
    // tells whether a boleto is stored beforehand.
    struct Caso {
        const char* nome;
        bool enviar;
        bool chave;
        bool guardado;
        int notificacoes;
        int anexos;
    };
    // An e-mail needs both the argument and the switch. A missing boleto does not stop it: the
    // notification is queued without an attachment.
    const Caso casos[] = {
        {"with a stored boleto", true, true, true, 1, 1},
        {"without a stored boleto", true, true, false, 1, 0},
        {"the company switch off", true, false, true, 0, 0},
        {"Enviar false", false, true, true, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Clears first and sets the switch after, because limpa() turns it on.
        limpa();
        exec(u"UPDATE korva_fin.parametros SET enviar_email_boleto = %1 WHERE codigo_empresa = 1"_s.arg(c.chave ? 1 : 0));
        if (c.guardado)
            exec(u"INSERT INTO korva_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, "
                 "nome_arquivo, boleto_impresso, data_criacao) VALUES (9001, 1, 'boleto1.pdf', '%PDF-1.4', now())"_s);
        TF_eDocImpressaoBoleto g;
        // Also true when nothing is to be sent: a switch that is off is no failure.
        EXPECT_TRUE(g.GerarNotificacaoEnvioBoleto(1, c.enviar));
        EXPECT_EQ(contagem(u"SELECT count(*) FROM korva.notificacao"_s), c.notificacoes);
        EXPECT_EQ(contagem(u"SELECT count(*) FROM korva.notificacao_anexo"_s), c.anexos);
        if (c.notificacoes) {
            // Recipients, sender, key and table. The key is the number of the title, 1.
            EXPECT_EQ(session()
                          .exec(u"SELECT destinatario || '|' || remetente || '|' || chave || '|' || tabela "
                                "FROM korva.notificacao"_s)
                          .text(0, 0),
                      u"financeiro@acougue.com.br;contas@acougue.com.br|boletos@korva.com.br|1|"
                      "KORVA_FIN.TITULO_RECEBER"_s);
        }
    }
    dialogs.verify();
}

// Under the e-document centre a missing sender is logged once per form:
// the first title answers false, the second true, and a new form logs again.
TEST_F(GeracaoBoletoTest, SemRemetenteOCentroRegistraUmaVezPorFormulario)
{
    // Takes the sender away and ties invoice 100 to an e-document, so that the message can name it
    // by number and series.
    exec(u"UPDATE korva.processo_notificacao SET remetente_default = NULL; "
         "INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao, numero, serie) VALUES (77, 'A', 8801, '1'); "
         "UPDATE korva_mat.nota_saida SET id_nota_fiscal = 77, situacao = 'I' WHERE sequencial_nota_saida = 100"_s);
    TF_eDoc edoc;
    // The global pointer leads to a local form. It has to be null again before that form is
    // destroyed, which the end of the test sees to.
    F_eDoc = &edoc;
    {
        TF_eDocImpressaoBoleto f;
        EXPECT_FALSE(f.GerarNotificacaoEnvioBoleto(1, true));
        // The same form remembers that it has logged the missing sender, so the next title is
        // passed over without a second line.
        EXPECT_TRUE(f.GerarNotificacaoEnvioBoleto(4, true));
    }
    EXPECT_EQ(edoc.RichProgresso->toPlainText(),
              u"É necessário informar o email do remetente(Processo Notificação 1) para a NFe 8801 série 1"_s);
    {
        // The memory belongs to the form: a new one answers false and logs again, even for title
        // 4.
        TF_eDocImpressaoBoleto f;
        EXPECT_FALSE(f.GerarNotificacaoEnvioBoleto(4, true));
    }
    // The word occurs once in each message, so two means one message from each form.
    EXPECT_EQ(edoc.RichProgresso->toPlainText().count(u"remetente"_s), 2);
    F_eDoc = nullptr;
    // limpa() leaves the sender as it is, so it is put back here for the tests that send.
    exec(u"UPDATE korva.processo_notificacao SET remetente_default = 'boletos@korva.com.br'; "
         "UPDATE korva_mat.nota_saida SET id_nota_fiscal = NULL, situacao = NULL WHERE sequencial_nota_saida = 100"_s);
    EXPECT_EQ(contagem(u"SELECT count(*) FROM korva.notificacao"_s), 0);
}

// A generated boleto of a title is e-mailed with its file; "N" on a stored
// one only queues the e-mail again; an empty selection is refused.
TEST_F(GeracaoBoletoTest, EnviarReaproveitaOGuardado)
{
    seleciona(10, {1});
    TF_eDocImpressaoBoleto f;
    f.Imprimir = 0;
    // Regenerating is off here, yet the boleto is made, since none is stored for the title.
    ASSERT_TRUE(f.GerarBoleto(u"M"_s, u"N"_s, 0, QDate(2024, 3, 1), QString(), false, true, false));
    EXPECT_EQ(boletos().size(), 1);
    EXPECT_EQ(contagem(u"SELECT count(*) FROM korva.notificacao_anexo"_s), 1);
    // The second run finds the stored boleto: still one row, but a second e-mail.
    ASSERT_TRUE(f.GerarBoleto(u"M"_s, u"N"_s, 0, QDate(2024, 3, 1), QString(), false, true, false));
    EXPECT_EQ(boletos().size(), 1);
    EXPECT_EQ(contagem(u"SELECT count(*) FROM korva.notificacao"_s), 2);

    // With no title selected the run shows its message and ends with SilentAbort, not with a false
    // result.
    exec(u"DELETE FROM korva.clausula_in"_s);
    dialogs.expectMessage(u"Não há boletos a serem impressos!"_s);
    EXPECT_THROW(f.GerarBoleto(u"M"_s, u"N"_s, 0, QDate(2024, 3, 1), QString(), false, true, false),
                 ui::SilentAbort);
    dialogs.verify();
}

// The boleto step of the invoicing run: the load list's invoices under keys
// 7 and 9, their titles' boletos stored with their lines, nothing opened,
// both keys cleared afterwards.
TEST_F(GeracaoBoletoTest, PassoDeBoletosDoFaturamento)
{
    test::ConfiguracaoTeste config("[cipher]\nchave=ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstu\n");
    // The load list gets invoices 100 and 102, both with an e-document in state 'A'. They bring
    // titles 1 and 4 on account 3410 and title 3 on account 3419. Both accounts have an approval
    // row that is not marked as approved.
    exec(u"INSERT INTO korva_ven.romaneio (sequencial_romaneio) VALUES (500); "
         "INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao) VALUES (78, 'A'); "
         "UPDATE korva_mat.nota_saida SET sequencial_romaneio = 500, id_nota_fiscal = 78 "
         "WHERE sequencial_nota_saida IN (100, 102); "
         "INSERT INTO korva_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente) "
         "VALUES (1, 3410), (1, 3419)"_s);
    TF_Faturamento tela;
    // Two messages for three titles, as the titles lie on two accounts.
    dialogs.expectMessage(u"ATENÇÃO! Conta Corrente em Homologação!"_s)
        .expectMessage(u"ATENÇÃO! Conta Corrente em Homologação!"_s);
    try {
        tela.GeraBoletosRomaneio(true, 500);
        ADD_FAILURE() << "no error";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  u"O componente de boleto \"CobreBemX.ContaCorrente\" não está instalado nesta estação."_s);
    }
    dialogs.verify();
    // The rows are put back before the results are checked. The boletos, the lines and the
    // selection are not touched by this.
    exec(u"DELETE FROM korva_fin.homologacao_boleto; DELETE FROM korva_fin.historico_homologacao; "
         "UPDATE korva_mat.nota_saida SET sequencial_romaneio = NULL, id_nota_fiscal = NULL; "
         "DELETE FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 78; "
         "DELETE FROM korva_ven.romaneio WHERE sequencial_romaneio = 500"_s);
    // Titles 1 and 4, then title 3 of the outside component's account, whose
    // error ends the run.
    EXPECT_EQ(boletos().size(), 2);
    // What was stored before the error stays: the run is not undone as a whole.
    EXPECT_EQ(linha(1).size(), 54);
    EXPECT_EQ(linha(4).size(), 54);
    EXPECT_TRUE(linha(3).isEmpty());
    EXPECT_TRUE(shell.chamadas.isEmpty());
    // The keys are cleared even though the run ended with an error, so a later run does not pick
    // up these invoices.
    EXPECT_EQ(contagem(u"SELECT count(*) FROM korva.clausula_in WHERE chave IN (7, 9)"_s), 0);
    EXPECT_EQ(F_eDoc, nullptr);
}

// An account without a check digit is still named in the refusal of a
// boleto kind not approved for it: its number and the dash.
TEST_F(GeracaoBoletoTest, PassoDeBoletosDoFaturamentoNomeiaAContaSemDigito)
{
    // Invoice 101 alone, whose title 2 is on account 3410. No approval row is added, so the boleto
    // kind is refused for the account.
    exec(u"INSERT INTO korva_ven.romaneio (sequencial_romaneio) VALUES (501); "
         "INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao) VALUES (79, 'A'); "
         "UPDATE korva_mat.nota_saida SET sequencial_romaneio = 501, id_nota_fiscal = 79 WHERE sequencial_nota_saida = 101; "
         "UPDATE korva_fin.conta_corrente SET digito = NULL WHERE sequencial_conta_corrente = 3410"_s);
    TF_Faturamento tela;
    // The account is "67890-" with nothing after the dash, and the kind 1 is filled to five
    // digits, 00001. The missing digit must not blank the whole name.
    dialogs.expectMessage(u"ATENÇÃO: Não está homologada a impressão de boleto para a conta 67890-, espécie de cobrança "
                          "00001  e versão do sistema  %1 e não será possível a emissão do boleto, por favor, contacte "
                          "o administrador do sistema!"_s.arg(VersaoSistema()));
    // The refusal is a message and not an exception: the step returns and stores nothing.
    tela.GeraBoletosRomaneio(true, 501);
    dialogs.verify();
    exec(u"UPDATE korva_fin.conta_corrente SET digito = '1' WHERE sequencial_conta_corrente = 3410; "
         "UPDATE korva_mat.nota_saida SET sequencial_romaneio = NULL, id_nota_fiscal = NULL; "
         "DELETE FROM korva_nfe.nota_fiscal WHERE id_nota_fiscal = 79; "
         "DELETE FROM korva_ven.romaneio WHERE sequencial_romaneio = 501"_s);
    EXPECT_TRUE(boletos().isEmpty());
    EXPECT_EQ(F_eDoc, nullptr);
}

// The e-document centre: after transmission only titles without a stored
// boleto get one, every title's e-mail is queued, and with the last title
// stored nothing is printed; its documents button then prints them all,
// stored ones reused, in the invoices' order.
TEST_F(GeracaoBoletoTest, CentroEDocDepoisDaTransmissaoENaImpressao)
{
    // Stores boletos for titles 2 and 4 beforehand. In the run's order, 2, 1, 4, this leaves a gap
    // in the middle and the last title already stored.
    seleciona(10, {2, 4});
    {
        TF_eDocImpressaoBoleto f;
        f.Imprimir = 0;
        ASSERT_TRUE(f.GerarBoleto(u"M"_s, u"V"_s, 0, QDate(2024, 3, 1), QString(), true, false, false));
    }
    // Clears the selection by title and the recorded calls, so that what follows comes from the
    // invoices alone.
    exec(u"DELETE FROM korva.clausula_in"_s);
    shell.chamadas.clear();
    seleciona(9, {100, 101});
    {
        TF_eDocImpressaoBoleto f;
        // Only title 1 has no boleto, so the rows go from two to three.
        f.EnviaBoletoApenasSeNaoExistir = 1;
        EXPECT_TRUE(f.GerenciarGeracaoBoleto(opEnviar, true, false));
    }
    EXPECT_EQ(boletos().size(), 3);
    // One for each title, with its file, whether the boleto was made now or before.
    EXPECT_EQ(contagem(u"SELECT count(*) FROM korva.notificacao"_s), 3);
    EXPECT_EQ(contagem(u"SELECT count(*) FROM korva.notificacao_anexo"_s), 3);
    EXPECT_TRUE(shell.chamadas.isEmpty());
    {
        // A new form, as for the documents button. The boletos are all there, so it adds no rows
        // and no e-mails and prints the merged file.
        TF_eDocImpressaoBoleto f;
        EXPECT_TRUE(f.GerenciarGeracaoBoleto(opVisualizar, true, false));
    }
    EXPECT_EQ(boletos().size(), 3);
    EXPECT_EQ(contagem(u"SELECT count(*) FROM korva.notificacao"_s), 3);
    ASSERT_EQ(shell.chamadas, QStringList{u"print "_s + PastaBoletos() + u"Merge.pdf"_s});
    const QString juntado = PastaBoletos() + u"Merge.pdf"_s;
    EXPECT_EQ(test::paginasPdf(juntado), 3);
    // The stored boletos must be merged in the same order as fresh ones: invoice 5500 before 5501.
    const QString texto = textoPdf(juntado);
    EXPECT_GE(texto.indexOf(u"5500-1"_s), 0);
    EXPECT_LT(texto.indexOf(u"5500-1"_s), texto.indexOf(u"5501-1"_s));
    dialogs.verify();
}

// A credit-bureau item's boleto goes into the item, not into the title's
// stored boletos; it is e-mailed with its file and opened.
TEST_F(GeracaoBoletoTest, BoletoDeItemDeNegativacao)
{
    exec(u"INSERT INTO korva_fin.serasa_pefin_item (id_serasa_pefin_item, sequencial_titulo_receber, data_base) "
         "VALUES (5, 1, '2024-03-01')"_s);
    seleciona(10, {1});
    TF_eDocImpressaoBoleto f;
    // Set before the run. It sends the boleto and its line to this item, while title 1 keeps
    // neither.
    f.ID_SERASA_PEFIN_ITEM = 5;
    f.Imprimir = 0;
    EXPECT_TRUE(f.GerarBoleto(u"M"_s, u"N"_s, 0, QDate(2024, 3, 1), QString(), true, true, false));
    EXPECT_TRUE(boletos().isEmpty());
    EXPECT_TRUE(linha(1).isEmpty());
    // Read into a text first, so that the item can be deleted before the check. A null in any part
    // would make the whole text empty and fail the comparison.
    const QString item = session()
                             .exec(u"SELECT length(linha_digitavel) || '|' || local_pagamento || '|' || "
                                   "(nome_arquivo LIKE 'Tit%.pdf') || '|' || (length(boleto_impresso) > 0) "
                                   "FROM korva_fin.serasa_pefin_item WHERE id_serasa_pefin_item = 5"_s)
                             .text(0, 0);
    exec(u"DELETE FROM korva_fin.serasa_pefin_item"_s);
    EXPECT_EQ(item, u"54|APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ|true|true"_s);
    // The title has no stored boleto here, so the attached file does not come from the title's
    // rows.
    EXPECT_EQ(contagem(u"SELECT count(*) FROM korva.notificacao_anexo"_s), 1);
    EXPECT_EQ(shell.chamadas, QStringList{u"open "_s + PastaBoletos() + u"Merge.pdf"_s});
}

} // namespace
