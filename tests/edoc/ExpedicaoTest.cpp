/*
 * Checks how ExpedicaoCentro turns the invoices of a load list into customer files and carrier
 * mails, against a test database and a fake document manager. The content tests call sqlDados and
 * conteudoArquivo directly and compare bytes. The sending tests work inside the modal that
 * gerenciarRomaneio opens, then read the progress log and the rows queued in korva.notificacao.
 * SetUp provides company, carrier, customer, addresses and texts, while each test adds its own
 * invoices and, for a file send, the layout before it enters the modal. A test that alters a view
 * or a constraint undoes it itself, because SetUp only resets rows.
 */
#include "edoc/actions/U_eDoc_Expedicao.h"

#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "edoc/U_eDoc.h"
#include "support/FakeDocumentManager.h"
#include "support/NFe.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace korva {
namespace expedicao_t {

constexpr int kRomaneio = 1150;
const QString kCnpjEmpresa = u"33.444.555/0001-81"_s;
// SetUp writes the same group, user and password into korva_nfe.parametros as literals, so a
// change here has to be made there too.
const test::FakeDocumentManager::Credentials kManager{u"grupo 3"_s, kCnpjEmpresa, u"expedicao"_s, u"x9#k"_s};

// Access key of NF-e n: model 55, series 1, code 20000000 + n. Number 501 gets code 20000501, so
// the code keeps its eight digits and both sides of a comparison can rebuild the key from n alone.
QString chave(int n)
{
    return test::chaveAcesso(35, QDate(2026, 12, 17), u"33444555000181"_s, 55, 1, n, 1, 20000000 + n);
}

// Company 3 sends load list 1150 of carrier 70; customer entity 7001
// (customer 701) wants layout 1's file.
class ExpedicaoTest : public test::DbTest {
protected:
    // The order matters: the fake manager starts first because its port goes into the parameters,
    // old rows are removed before the new ones go in, and the company is selected once its row
    // exists.
    void SetUp() override
    {
        DbTest::SetUp();
        m_dialogos = std::make_unique<test::ScriptedDialogs>();
        m_manager = std::make_unique<test::FakeDocumentManager>(kManager);
        m_manager->start();
        m_manager->setCertificateExpiry(u"17/12/2027 10:00:00"_s);
        // Dependent tables come before the ones they point to: attachments before notifications,
        // outgoing invoices before fiscal ones, layout fields before layouts. These tables are
        // emptied whole, which lets the tests count notifications without a filter.
        for (const char* t : {"korva.notificacao_anexo", "korva.notificacao", "korva_mat.nota_saida",
                              "korva_nfe.nota_fiscal", "korva_ven.layout_exp_rec_campos",
                              "korva_ven.layout_arquivo_exp_rec"})
            exec(u"DELETE FROM "_s + QString::fromLatin1(t));
        exec(u"DELETE FROM korva_fin.cliente WHERE codigo_cliente = 701"_s);
        exec(u"DELETE FROM korva_ven.romaneio WHERE sequencial_romaneio IN (1150, 1151)"_s);
        exec(u"DELETE FROM korva_ven.transportadora WHERE sequencial_transportadora = 70"_s);
        exec(u"DELETE FROM korva_ven.entidade_email WHERE id_entidade IN (7001, 7070)"_s);
        exec(u"DELETE FROM korva_ven.entidade WHERE id_entidade IN (7001, 7070)"_s);
        exec(u"DELETE FROM korva.auto_texto WHERE id_auto_texto IN (771, 772)"_s);
        exec(u"DELETE FROM korva_ven.parametros WHERE codigo_empresa = 3"_s);
        exec(u"DELETE FROM korva_nfe.parametros WHERE codigo_empresa = 3"_s);
        exec(u"DELETE FROM korva_fis.empresa WHERE codigo_empresa = 3"_s);
        exec(u"INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, cgc, uf, cidade, mail_faturamento_saida) "
             "VALUES (3, 'FRIGORIFICO TRES', '%1', 'SP', 'BAURU', 'faturamento@tres.com.br')"_s.arg(kCnpjEmpresa));
        // These two rows are not deleted above, so a row already there is kept as it is. The
        // sender expected by the file test comes from process 7.
        exec(u"INSERT INTO korva.processo_notificacao (id_processo_notificacao, remetente_default) "
             "VALUES (7, 'expedicao@tres.com.br'), (8, 'transporte@tres.com.br') ON CONFLICT DO NOTHING"_s);
        // The tags are written in both upper and lower case on purpose of coverage: the carrier
        // subject mixes <PLACA_VEICULO> with <sequencial_romaneio>, and both must be replaced.
        exec(u"INSERT INTO korva.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem) VALUES "
             "(771, 7, 'Expedição do pedido <numero_pedido>', 'Segue o arquivo do pedido <NUMERO_PEDIDO>.'), "
             "(772, 8, 'Carga <PLACA_VEICULO> romaneio <sequencial_romaneio>', "
             "'<razao_social_empresa> para <razao_social_transportadora>:\r\n<lista_dados_notas>')"_s);
        exec(u"INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe, id_auto_texto_exped_fat_email) "
             "VALUES (3, 1, 771)"_s);
        // The port is read from the running manager, so this insert cannot move above start().
        exec(u"INSERT INTO korva_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, "
             "edoc_senha, edoc_delimitador) VALUES (3, 'http://127.0.0.1', %1, 'grupo 3', 'expedicao', 'x9#k', '|')"_s
                 .arg(m_manager->port()));
        exec(u"INSERT INTO korva_ven.entidade (id_entidade, nome) VALUES (7001, 'MERCADO'), (7070, 'TRANSPORTES')"_s);
        exec(u"INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES "
             "(70011, 7001, 'FA', 'notas@mercado.com.br'), (70012, 7001, 'CO', 'compras@mercado.com.br'), "
             "(70701, 7070, 'FA', 'frota@transportes.com.br'), (70702, 7070, 'CO', 'sac@transportes.com.br')"_s);
        // The customer points to layout 1 before any layout exists; layout() creates it in the
        // tests that send files. The quotes in the name are part of the data.
        exec(u"INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, "
             "enviar_arquivo_expedicao_email, id_layout_arquivo_exp_rec) VALUES (701, 7001, 'MERCADO \"BOM\" LTDA', "
             "'%1', 1, 1)"_s.arg(test::cnpjDe(u"112223330001"_s)));
        exec(u"INSERT INTO korva_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, "
             "id_auto_texto, enviar_email_transportadora) VALUES (70, 7070, 'TRANSPORTES RAPIDO', 772, 1)"_s);
        exec(u"INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_transportadora, "
             "placa_veiculo) VALUES (1150, 3, 70, 'ABC1D23'), (1151, 3, 70, 'XYZ9K87')"_s);
        exec(u"SELECT korva.pkg_korva__set_empresa(3)"_s);
    }

    // Releases the manager and the dialogs in the reverse order of their creation, and the base
    // fixture last.
    void TearDown() override
    {
        m_manager.reset();
        m_dialogos.reset();
        DbTest::TearDown();
    }

    // NF-e n of the load list for the customer, with its invoice.
    void nota(int n, const QString& situacao = u"A"_s, int romaneio = kRomaneio, const QString& peso = u"1234.5"_s)
    {
        // One id serves the fiscal invoice, its origin and the outgoing invoice: number 501
        // becomes 11501. Tests that bind ID_NOTA_FISCAL or read the notification's key rely on
        // this sum.
        const int id = 11000 + n;
        exec(u"INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, "
             "tipo_documento, numero, serie, chave_acesso, origem, sequencial_nota, data_criacao, data_emissao, "
             "razao_social, id_entidade_dest) VALUES (%1, 3, '%2', 1, 'S', %3, '1', '%4', 'A', %1, "
             "TIMESTAMP '2026-12-17 08:00:00', TIMESTAMP '2026-12-17 08:00:00', 'MERCADO', 7001)"_s.arg(id)
                 .arg(situacao)
                 .arg(n)
                 .arg(chave(n)));
        // The weight is placed without quotes so that a caller can pass NULL as well as a number.
        // Both rows carry the same id, which is what links them.
        exec(u"INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, "
             "codigo_cliente, sequencial_romaneio, nota_saida, serie, data_saida, valor_total, peso_bruto) "
             "VALUES (%1, %1, 3, 701, %2, %3, '1', TIMESTAMP '2026-12-17 07:45:30', 1500.25, %4)"_s.arg(id)
                 .arg(romaneio)
                 .arg(n)
                 .arg(peso));
    }

    // Layout 1 of the type letter with fields (field, format) in order.
    void layout(const QString& tipo, const QList<QPair<QString, QString>>& campos)
    {
        // The id is fixed at 1 because customer 701 refers to it, so a second call needs the
        // earlier layout deleted first.
        exec(u"INSERT INTO korva_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, descricao, formato) "
             "VALUES (1, 'Mercado', '%1')"_s.arg(tipo));
        // The position in the list gives both the id and the order, starting at 1. A null QString
        // becomes SQL NULL, whereas an empty one would be stored as an empty text.
        for (int i = 0; i < campos.size(); ++i)
            exec(u"INSERT INTO korva_ven.layout_exp_rec_campos (id_layout_exp_rec_campos, id_layout_arquivo_exp_rec, "
                 "campo, formato, ordem) VALUES (%1, 1, '%2', %3, %1)"_s.arg(i + 1)
                     .arg(campos[i].first)
                     .arg(campos[i].second.isNull() ? u"NULL"_s : u"'"_s + campos[i].second + u"'"_s));
    }

    // Pairs each field with the title at the same index, so titulos must be at least as long as
    // lista. The result has the order field, title, format.
    static QList<CampoExpedicao> campos(const QList<QPair<QString, QString>>& lista, const QStringList& titulos)
    {
        QList<CampoExpedicao> r;
        for (int i = 0; i < lista.size(); ++i)
            r.append({lista[i].first, titulos[i], lista[i].second});
        return r;
    }

    // The centre on the load list, every NF-e ticked.
    void centro(const std::function<void(TF_eDoc&)>& passos)
    {
        TF_eDoc c;
        // The load list has to be registered before gerenciarRomaneio runs, since that call takes
        // no argument saying which one to open.
        InsereClausulaIn(14, kRomaneio);
        // The steps run inside the modal, while the form and its query are open. Capturing by
        // reference holds because gerenciarRomaneio is called from this same method, before c goes
        // out of scope.
        m_dialogos->expectModal([&](QWidget*) {
            db::Query& q = *c.Q_Romaneio;
            // Each row is posted before the cursor moves on, so the tick is stored in the row it
            // was set on.
            for (q.first(); !q.eof(); q.next()) {
                q.edit();
                q.fieldByName(u"SEL"_s).setAsInteger(1);
                q.post();
            }
            // The loop leaves the cursor past the last row; going back lets the steps start from a
            // current record.
            q.first();
            passos(c);
            return 0;
        });
        c.gerenciarRomaneio();
        // Without this check a modal that never opened would skip the steps, and the expectations
        // inside them would pass unseen.
        m_dialogos->verify();
    }

    static QStringList log(const TF_eDoc& c)
    {
        QStringList r;
        // Empty blocks are left out, so the expected lists hold only written lines, in the order
        // they were logged.
        for (QTextBlock b = c.RichProgresso->document()->begin(); b.isValid(); b = b.next())
            if (!b.text().isEmpty())
                r.append(b.text());
        return r;
    }
    // Gives the text colour of the first non-empty line that starts with inicio. If there is none
    // the colour is invalid, which differs from red, so one comparison checks both that the line
    // exists and that it is red.
    static QColor corDe(const TF_eDoc& c, const QString& inicio)
    {
        for (QTextBlock b = c.RichProgresso->document()->begin(); b.isValid(); b = b.next())
            if (b.text().startsWith(inicio) && !b.begin().atEnd())
                return b.begin().fragment().charFormat().foreground().color();
        return {};
    }

    std::unique_ptr<test::ScriptedDialogs> m_dialogos;
    std::unique_ptr<test::FakeDocumentManager> m_manager;
};

// The layout used by the byte-for-byte cases: a fixed text with ";", the
// number, the weight with a decimal comma, a null weight, a text of 10.
const QList<QPair<QString, QString>> kCampos{{u"TEXTO_FIXO"_s, u"EXP;01"_s},
                                              {u"NUMERO_NOTA"_s, u"000000000"_s},
                                              {u"PESO_BRUTO"_s, u"99990,99"_s},
                                              {u"VALOR_TOTAL"_s, u"999990,99"_s},
                                              {u"SERIE"_s, u"XXXXXXXXXX"_s},
                                              {u"DATA_EMISSAO"_s, u"yyyymmdd"_s}};
// Titles match kCampos by index; a field added there needs its title at the same place here.
const QStringList kTitulos{u"Texto Fixo"_s, u"Numero Nota"_s, u"Peso Bruto"_s,
                           u"Valor Total"_s, u"Serie"_s, u"Data Emissao"_s};

TEST_F(ExpedicaoTest, EachFileTypeIsWrittenByteForByte)
{
    nota(501, u"A"_s, kRomaneio, u"NULL"_s);
    exec(u"UPDATE korva_mat.nota_saida SET valor_total = 1234.5 WHERE nota_saida = 501"_s);
    struct Caso {
        const char* tipo;
        QByteArray esperado;
    };
    const Caso casos[] = {
        // Later fields of P, I and T take an integer column as it reads; the
        // "FM" number drops the decimals' trailing zeros; T's null number is
        // its formatted zero.
        {"F", "EXP;01000000501 1234,51         20261217\r\n"},
        {"P", "EXP;01;501;;1234,5;1;20261217\r\n"},
        {"T", "EXP;01,501,0.,1234.5,1,20261217\r\n"},
        {"I", "EXP;01|501||1234,5|1|20261217\r\n"},
        {"E", "Texto Fixo;Numero Nota;Peso Bruto;Valor Total;Serie;Data Emissao\r\n"
              "EXP;01;000000501; ;1234,5;1;20261217\r\n"},
        {"J", "[{\"Texto Fixo\":\"EXP;01\",\"Numero Nota\":\"501\",\"Peso Bruto\":null,\"Valor Total\":1234.5,"
              "\"Serie\":\"1\",\"Data Emissao\":\"20261217\"}]\r\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        // Each letter gets a newly opened query, so no case starts from a cursor the previous one
        // moved.
        db::Query dados;
        dados.setSql(ExpedicaoCentro::sqlDados(campos(kCampos, kTitulos)));
        dados.paramByName(u"ID_NOTA_FISCAL"_s).setAsFloat(11501);
        dados.open();
        // conteudoArquivo takes this variable as its last argument; the test compares only the
        // returned bytes.
        QString campo;
        EXPECT_EQ(QString::fromLatin1(ExpedicaoCentro::conteudoArquivo(dados, QString::fromLatin1(c.tipo),
                                                                       campos(kCampos, kTitulos), campo)),
                  QString::fromLatin1(c.esperado));
    }
}

// The separator of the file decides what is replaced. In P the fixed text "A;B,C" becomes "A B,C",
// in T it becomes "A;B.C", and the customer name "ABC,D" becomes "ABC.D" in both. F has no
// separator, so both texts stay whole: the name is padded from 5 to 10 characters and the fixed
// text is not padded.
TEST_F(ExpedicaoTest, AFixedTextLaterInTheLineLosesItsSeparatorAndATextOfTenIsPaddedOnlyInF)
{
    nota(502);
    const QList<QPair<QString, QString>> lista{{u"SERIE"_s, u"XXXXXXXXXX"_s}, {u"TEXTO_FIXO"_s, u"A;B,C"_s},
                                               {u"RAZAO_SOCIAL"_s, u"XXXXXXXXXX"_s}};
    const QStringList titulos{u"Serie"_s, u"Texto Fixo"_s, u"Razao Social"_s};
    exec(u"UPDATE korva_fin.cliente SET razao_social = 'ABC,D' WHERE codigo_cliente = 701"_s);
    const std::pair<const char*, QByteArray> casos[] = {
        {"F", "1         A;B,CABC,D     \r\n"},
        {"P", "1;A B,C;ABC.D\r\n"},
        {"T", "1,A;B.C,ABC.D\r\n"},
    };
    for (const auto& [tipo, esperado] : casos) {
        SCOPED_TRACE(tipo);
        db::Query dados;
        dados.setSql(ExpedicaoCentro::sqlDados(campos(lista, titulos)));
        dados.paramByName(u"ID_NOTA_FISCAL"_s).setAsFloat(11502);
        dados.open();
        QString campo;
        EXPECT_EQ(QString::fromLatin1(
                      ExpedicaoCentro::conteudoArquivo(dados, QString::fromLatin1(tipo), campos(lista, titulos), campo)),
                  QString::fromLatin1(esperado));
    }
}

TEST_F(ExpedicaoTest, ATitleWithAQuoteIsOneColumnAndAFieldThatIsNoNameIsRefused)
{
    nota(503);
    db::Query dados;
    dados.setSql(ExpedicaoCentro::sqlDados({{u"SERIE"_s, u"Série \"oficial\""_s, u"X"_s}}));
    dados.paramByName(u"ID_NOTA_FISCAL"_s).setAsFloat(11503);
    dados.open();
    // Stops here if the quotes split the title into more columns or broke the query, since the
    // next line reads column 0.
    ASSERT_EQ(dados.fieldCount(), 1);
    EXPECT_EQ(dados.field(0).fieldName(), u"Série \"oficial\""_s);
    // The field goes into the SQL as an identifier, which cannot be bound as a parameter. The
    // refusal must come while the text is built, before any query is opened.
    EXPECT_THROW(ExpedicaoCentro::sqlDados({{u"SERIE FROM korva.notificacao --"_s, u"S"_s, u"X"_s}}),
                 std::exception);
}

TEST_F(ExpedicaoTest, TheSendQueuesTheFileForEachAddressAndLeavesNoFile)
{
    layout(u"P"_s, {{u"NUMERO_NOTA"_s, u"000000000"_s}, {u"CHAVE_ACESSO"_s, QString()}});
    // Turns the carrier mail off so that the log and the notification table hold only what the
    // file send produces.
    exec(u"UPDATE korva_ven.transportadora SET enviar_email_transportadora = 0"_s);
    nota(504);
    centro([&](TF_eDoc& c) {
        ExpedicaoCentro e(c);
        e.enviarArquivosExpedicao(*c.selecionarNFe());
        EXPECT_EQ(log(c), (QStringList{u"Configurando Layout Da Expedição para envio de email..."_s,
                                       u"Carregando parâmetros..."_s,
                                       u"Envio de email com o Layout da Expedição finalizado."_s}));
        // Checked inside the modal because the temporary directory is asked of the form. The
        // attachment lives in the database, so the file on disk must be gone once the send
        // returns.
        EXPECT_FALSE(QFile::exists(QDir(c.GetNomeDiretorioTemp()).filePath(u"EXPEDICAO_NF504.txt"_s)));
    });
    // concat_ws skips nulls, so a column left null would shift the text and fail the comparison.
    // The number is the first field here and takes its format, 504 becoming 000000504, unlike the
    // later position in the byte-for-byte test. The subject ends in a space because the invoice
    // has no order number.
    EXPECT_EQ(scalar(u"SELECT concat_ws('|', n.id_processo_notificacao, n.tipo, n.remetente, n.destinatario, "
                     "n.assunto, n.tabela, n.chave, n.codigo_empresa, n.enviado, a.nome_arquivo, "
                     "convert_from(a.anexo, 'LATIN1')) FROM korva.notificacao n "
                     "JOIN korva.notificacao_anexo a ON a.id_notificacao = n.id_notificacao"_s),
              u"7|E|expedicao@tres.com.br|notas@mercado.com.br|Expedição do pedido |KORVA_NFE.NOTA_FISCAL|11504|3|0|"
              "EXPEDICAO_NF504.txt|000000504;"_s +
                  chave(504) + u"\r\n"_s);
}

TEST_F(ExpedicaoTest, ALayoutThatCannotBeUsedSaysWhyInRed)
{
    // ajuste is the one statement that spoils an otherwise usable setup, and linha is the start of
    // the log line it must cause. The 7001 in those lines is the entity's id, not customer code
    // 701.
    struct Caso {
        const char* nome;
        const char* ajuste;
        const char* linha;
    };
    const Caso casos[] = {
        {"inactive", "UPDATE korva_ven.layout_arquivo_exp_rec SET ativo = 0",
         "Arquivo Expedição não enviado porque o Layout 1 parametrizado nas Preferências do Cliente 7001 não está "
         "Ativo."},
        {"not of expedition", "UPDATE korva_ven.layout_arquivo_exp_rec SET expedicao = 0",
         "Arquivo Expedição não enviado porque o Layout 1 parametrizado nas Preferências do Cliente 7001 não é do "
         "tipo Expedição."},
        {"a field that is no name", "UPDATE korva_ven.layout_exp_rec_campos SET campo = 'SERIE||SERIE'",
         "Este cliente está configurado para enviar arquivo da Expedição por e-mail e o Layout configurado possui o "
         "campo 1 - "},
        {"no address", "DELETE FROM korva_ven.entidade_email WHERE id_entidade = 7001",
         "Este cliente não possui email parametrizado no cadastro de entidade, para o recebimento do documento 505!"},
        {"no text", "UPDATE korva_ven.parametros SET id_auto_texto_exped_fat_email = NULL",
         "Não foi possível enviar o arquivo da Expedição por E-mail, porque o Auto Texto não foi configurado!"},
    };
    // Every case rebuilds a usable layout and invoice first, because the change made by the
    // previous case is still in the database. Recreating the layout row also brings back the
    // columns that the first two cases set to 0.
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        exec(u"DELETE FROM korva.notificacao_anexo"_s);
        exec(u"DELETE FROM korva.notificacao"_s);
        exec(u"DELETE FROM korva_mat.nota_saida"_s);
        exec(u"DELETE FROM korva_nfe.nota_fiscal"_s);
        exec(u"DELETE FROM korva_ven.layout_exp_rec_campos"_s);
        exec(u"DELETE FROM korva_ven.layout_arquivo_exp_rec"_s);
        // Puts back the address the "no address" case removes; in the other cases the row is still
        // there and the conflict is ignored.
        exec(u"INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) "
             "VALUES (70011, 7001, 'FA', 'notas@mercado.com.br') ON CONFLICT DO NOTHING"_s);
        exec(u"UPDATE korva_ven.parametros SET id_auto_texto_exped_fat_email = 771"_s);
        layout(u"P"_s, {{u"SERIE"_s, u"X"_s}});
        nota(505);
        // A field list that offers an expression as a field.
        const bool expressao = QByteArray(k.nome) == "a field that is no name";
        // With the expression in the list of available fields, the refusal has to come from the
        // name itself and not from its absence in the view. The replacement view is a new object,
        // so it needs its own grant.
        if (expressao)
            ownerExec(u"ALTER VIEW korva_ven.v_exp_expedicao_campos_disp RENAME TO v_campos_disp_teste; "
                      "CREATE VIEW korva_ven.v_exp_expedicao_campos_disp AS SELECT * FROM "
                      "korva_ven.v_campos_disp_teste UNION ALL SELECT 'SERIE||SERIE', 'Serie', 0; "
                      "GRANT SELECT ON korva_ven.v_exp_expedicao_campos_disp TO korva_user"_s);
        // Runs after layout() and nota(), because the rows it updates must already exist.
        exec(QString::fromLatin1(k.ajuste));
        centro([&](TF_eDoc& c) {
            ExpedicaoCentro(c).enviarArquivosExpedicao(*c.selecionarNFe());
            EXPECT_EQ(corDe(c, QString::fromUtf8(k.linha)), QColor(Qt::red)) << log(c).join(u'\n').toStdString();
        });
        // Dropping the replacement and renaming the original back restores the view with its
        // grants. Left out, the change would reach later tests, as SetUp does not touch views.
        if (expressao)
            ownerExec(u"DROP VIEW korva_ven.v_exp_expedicao_campos_disp; ALTER VIEW korva_ven.v_campos_disp_teste "
                      "RENAME TO v_exp_expedicao_campos_disp"_s);
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva.notificacao"_s), u"0"_s);
    }
}

// Letter X matches none of the known types. The missing address is still reported in red, which
// shows that the address is looked at even when there is no content to send.
TEST_F(ExpedicaoTest, AnUnknownLetterMakesNoFileAndOnlyChecksTheAddress)
{
    layout(u"X"_s, {{u"SERIE"_s, u"X"_s}});
    exec(u"DELETE FROM korva_ven.entidade_email WHERE id_entidade = 7001"_s);
    nota(506);
    centro([&](TF_eDoc& c) {
        ExpedicaoCentro(c).enviarArquivosExpedicao(*c.selecionarNFe());
        EXPECT_EQ(corDe(c, u"Este cliente não possui email parametrizado"_s), QColor(Qt::red));
    });
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva.notificacao"_s), u"0"_s);
}

TEST_F(ExpedicaoTest, AFailingAttachmentLeavesNoNotification)
{
    layout(u"P"_s, {{u"SERIE"_s, u"X"_s}});
    nota(507);
    // The constraint rejects only this test's file name, so the notification can be written and
    // the attachment then fails. It can be added because SetUp has emptied the table.
    ownerExec(u"ALTER TABLE korva.notificacao_anexo ADD CONSTRAINT teste_sem_anexo CHECK (nome_arquivo <> "
              "'EXPEDICAO_NF507.txt')"_s);
    centro([&](TF_eDoc& c) {
        ExpedicaoCentro(c).enviarArquivosExpedicao(*c.selecionarNFe());
        EXPECT_EQ(corDe(c, u"ocorreu um erro e não foi possível gerar na Notificação o Layout da Expedição"_s),
                  QColor(Qt::red));
        EXPECT_FALSE(QFile::exists(QDir(c.GetNomeDiretorioTemp()).filePath(u"EXPEDICAO_NF507.txt"_s)));
    });
    ownerExec(u"ALTER TABLE korva.notificacao_anexo DROP CONSTRAINT teste_sem_anexo"_s);
    // The notification and its attachment stand or fall together; a row left here would be a mail
    // queued without its file.
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva.notificacao"_s), u"0"_s);
}

// Ten invoices fill a mail, so 601 to 612 split into 10 and 2. With the added address the carrier
// has three, which makes six notifications, while the log has one line per group of invoices and
// not per address.
TEST_F(ExpedicaoTest, TwelveInvoicesOfOneCarrierGoInTwoMailsPerAddress)
{
    exec(u"INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) "
         "VALUES (70703, 7070, 'FI', 'financeiro@transportes.com.br')"_s);
    for (int n = 601; n <= 612; ++n)
        nota(n);
    centro([&](TF_eDoc& c) {
        ExpedicaoCentro(c).EnviarEmailTransportadora(*c.selecionarNFe());
        EXPECT_EQ(log(c), (QStringList{u"Enviando e-mail para Transportadora ..."_s,
                                       u"E-mail do Romaneio (1150) enviado para Transportadora (70)."_s,
                                       u"E-mail do Romaneio (1150) enviado para Transportadora (70)."_s,
                                       u"Envio de email para Transportadora finalizado."_s}));
    });
    // Counts the invoices in a mail by removing "Nota: " and dividing the lost length by its six
    // characters: 60 characters less means 10 invoices. The order shows that each address gets the
    // first part before any gets the second, and only the first part ends in CONTINUE...
    EXPECT_EQ(scalar(u"SELECT string_agg(destinatario || ' ' || (length(mensagem) - "
                     "length(replace(mensagem, 'Nota: ', ''))) / 6 || ' ' || (mensagem LIKE '%CONTINUE...'), ', ' "
                     "ORDER BY id_notificacao) FROM korva.notificacao"_s),
              u"frota@transportes.com.br 10 true, sac@transportes.com.br 10 true, financeiro@transportes.com.br 10 true, "
              "frota@transportes.com.br 2 false, sac@transportes.com.br 2 false, financeiro@transportes.com.br 2 false"_s);
    EXPECT_EQ(scalar(u"SELECT DISTINCT assunto FROM korva.notificacao"_s), u"Carga ABC1D23 romaneio 1150"_s);
    // Only the start is compared, since nine more invoices follow in this mail. The order is
    // blank, and the numbers have a decimal comma and no thousands separator: 1500.25 reads
    // 1500,25.
    const QString primeira = scalar(u"SELECT mensagem FROM korva.notificacao ORDER BY id_notificacao LIMIT 1"_s);
    EXPECT_TRUE(primeira.startsWith(u"FRIGORIFICO TRES para TRANSPORTES RAPIDO:\r\n     Pedido: \r\n     Nota: 601\r\n"
                                    "     Data: 17/12/2026\r\n     Chave de Acesso: "_s +
                                    chave(601) + u"\r\n     Peso Bruto: 1234,5 Kg \r\n     Valor Total: R$ 1500,25\r\n"_s))
        << primeira.toStdString();
}

TEST_F(ExpedicaoTest, NoAuthorisedInvoiceSendsNoCarrierMail)
{
    // Situation D takes the place of the default A, and the invoice is still ticked in the modal.
    // The log must stay empty, so not even the opening line about the carrier may appear.
    nota(620, u"D"_s);
    centro([&](TF_eDoc& c) {
        ExpedicaoCentro(c).EnviarEmailTransportadora(*c.selecionarNFe());
        EXPECT_TRUE(log(c).isEmpty());
    });
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva.notificacao"_s), u"0"_s);
}

} // namespace expedicao_t
} // namespace korva
