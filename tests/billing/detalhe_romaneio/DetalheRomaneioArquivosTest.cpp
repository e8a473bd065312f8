// The closing screen's files: the weight-file and warehouse-line readers
// (pure), and both imports on the database.
#include "DetalheRomaneioFixture.h"

#include "billing/detalhe_romaneio/ArquivosRomaneio.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>

#include <unistd.h>

using namespace korva;
using namespace korva::test;
namespace arq = korva::arquivos_romaneio;

namespace {

// A weight-file line by its columns (1-based), blanks elsewhere.
QString linhaPeso(const QString& pedido, const QString& caixa1, const QString& caixa2, const QString& produto,
                  const QString& peso, const QString& embalagem = QStringLiteral("000,500"),
                  const QString& quantidade = QStringLiteral("001"), const QString& data = QStringLiteral("20240305"),
                  const QString& hora = QStringLiteral("1430"))
{
    // The length is fixed at 75 because the last field, the minutes, fills columns 74 and 75.
    // Cutting the line to 70 characters, as one case does, takes away the time and leaves the date
    // whole.
    QString l(75, QLatin1Char(' '));
    // Overwrites as many characters as the text has, so the length stays 75 and the other columns
    // stay put. A text wider than its field is not cut: it would run over the columns that follow.
    const auto poe = [&](int coluna, const QString& t) { l.replace(coluna - 1, t.size(), t); };
    poe(1, pedido);
    poe(8, caixa1);
    poe(17, caixa2);
    poe(29, produto);
    poe(39, peso);
    poe(48, embalagem);
    poe(56, quantidade);
    poe(63, data);
    poe(72, hora.left(2));
    poe(74, hora.mid(2));
    return l;
}

TEST(ArquivoPesoTest, LinesGiveTheBoxNumberTheLotAndTheValues)
{
    struct Caso {
        const char* caso;
        QString linha;
        QString caixa, lote;  // empty caixa: refused
        double peso = 0;
        QString motivo = {};
    };
    const Caso casos[] = {
        {"the example", linhaPeso("000123", "12345678", "001", "0123", "0012,500"), QStringLiteral("12345678001"),
         QStringLiteral("12345678001000000000012300125000240305"), 12.5},
        {"no box number", linhaPeso("000123", "00000000", "001", "0123", "0012,500"), QStringLiteral("90123001250"),
         QStringLiteral("90123001250000000000012300125000240305"), 12.5},
        {"thousands point", linhaPeso("000123", "12345678", "001", "0123", "1.012,50"), QStringLiteral("12345678001"), {},
         1012.5},
        {"short line", linhaPeso("000123", "12345678", "001", "0123", "0012,500").left(70), {}, {}, 0,
         QStringLiteral("linha com 70 caracteres, são necessários 75")},
        {"text for the weight", linhaPeso("000123", "12345678", "001", "0123", "00AB,500"), {}, {}, 0,
         QStringLiteral("peso \"00AB,500\" inválido")},
        {"no such day", linhaPeso("000123", "12345678", "001", "0123", "0012,500", "000,500", "001", "20240231"), {}, {},
         0, QStringLiteral("data de produção \"20240231 1430\" inválida")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        QString motivo;
        const auto l = arq::leLinhaPeso(c.linha, &motivo);
        ASSERT_EQ(l.has_value(), !c.caixa.isEmpty()) << motivo.toStdString();
        if (!l) {
            EXPECT_EQ(motivo, c.motivo);
            continue;
        }
        // A line with a box number joins its two parts, 12345678 and 001. With zeros in the first
        // part the number is made up instead: 9, the product 0123 and the weight in hundredths as
        // six digits, so 12.5 gives 90123001250.
        EXPECT_EQ(l->numeroCaixa(), c.caixa);
        // The lot starts with the box number, made up or not, then nine zeros and the product, and
        // ends in the production date, 240305 for 5 March 2024. The thousands case gives no lot,
        // so the check is skipped there.
        if (!c.lote.isEmpty()) {
            EXPECT_EQ(l->idLote(), c.lote);
        }
        // The point groups thousands and the comma marks decimals, so "1.012,50" is 1012.5.
        EXPECT_DOUBLE_EQ(l->peso, c.peso);
        // The accepted lines share these fields, so fixed values do: leading zeros go and the
        // comma in "000,500" is a decimal one.
        EXPECT_EQ(l->pedido, 123);
        EXPECT_EQ(l->produto, 123);
        EXPECT_DOUBLE_EQ(l->pesoEmbalagem, 0.5);
        EXPECT_EQ(l->producao, QDateTime(QDate(2024, 3, 5), QTime(14, 30)));
    }
    // The order pads to six digits and is never cut.
    EXPECT_EQ(arq::nomeArquivoPeso(4512), QStringLiteral("004512.EXP"));
    EXPECT_EQ(arq::nomeArquivoPeso(1234567), QStringLiteral("1234567.EXP"));
}

TEST(ArquivoArmazemTest, LinesAreCutByTheLayout)
{
    // Name, first column counted from 1, and length. The five fields follow one another without
    // gaps, 6 + 6 + 4 + 8 + 4, so a full line has 28 characters.
    const QList<arq::CampoLayout> completo = {{QStringLiteral("SEQUENCIAL_PEDIDO"), 1, 6},
                                              {QStringLiteral("CODIGO_PRODUTO"), 7, 6},
                                              {QStringLiteral("QUANTIDADE"), 13, 4},
                                              {QStringLiteral("PESO"), 17, 8},
                                              {QStringLiteral("CODIGO_BARRA"), 25, 4}};
    const QList<arq::CampoLayout> semQuantidade = {{QStringLiteral("SEQUENCIAL_PEDIDO"), 1, 6},
                                                   {QStringLiteral("CODIGO_PRODUTO"), 7, 6}};
    struct Caso {
        const char* caso;
        QList<arq::CampoLayout> layout;
        QString linha;
        bool aceita;
        QString produto = {};
        double quantidade = 0;
        QVariant peso = {};
    };
    // A bad order number refuses the line, but a bad quantity does not: "  x3" is accepted as 0. A
    // layout with no quantity field gives 1 instead, so the two situations can be told apart.
    const Caso casos[] = {
        {"every field", completo, QStringLiteral("000042000123   3  12.500ABCD"), true, QStringLiteral("123"), 3, 12.5},
        {"no quantity field", semQuantidade, QStringLiteral("000042000123"), true, QStringLiteral("123"), 1, {}},
        {"quantity not a number", completo, QStringLiteral("000042000123  x3  12.500ABCD"), true, QStringLiteral("123"), 0,
         12.5},
        {"order not a number", completo, QStringLiteral("00A042000123   3  12.500ABCD"), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        QString motivo;
        const auto l = arq::leLinhaArmazem(c.layout, c.linha, &motivo);
        ASSERT_EQ(l.has_value(), c.aceita) << motivo.toStdString();
        if (!l)
            continue;
        EXPECT_EQ(l->codigoProduto.toString(), c.produto);
        // The order keeps its text as cut, zeros included, while the product loses them: columns 7
        // to 12 hold 000123 and the result is 123.
        EXPECT_EQ(l->sequencialPedido.toString(), QStringLiteral("000042"));
        EXPECT_DOUBLE_EQ(l->quantidade, c.quantidade);
        EXPECT_EQ(l->peso.isValid(), c.peso.isValid());
        if (c.peso.isValid()) {
            EXPECT_DOUBLE_EQ(l->peso.toDouble(), c.peso.toDouble());
        }
    }
}

class DetalheRomaneioArquivosTest : public DetalheRomaneioFixture {
protected:
    void SetUp() override
    {
        DetalheRomaneioFixture::SetUp();
        ASSERT_TRUE(pasta.isValid());
        // The variable belongs to the whole process, so TearDown removes it again; otherwise later
        // tests would be pointed at a folder that is gone.
        qputenv("KORVA_CONFIG", pasta.filePath(QStringLiteral("korva.ini")).toUtf8());
        QFile ini(pasta.filePath(QStringLiteral("korva.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[romaneio]\npasta_arquivos_peso=" + pasta.path().toUtf8() + "\n");
    }
    void TearDown() override
    {
        qunsetenv("KORVA_CONFIG");
        DetalheRomaneioFixture::TearDown();
    }
    // Replaces a file of the same name, as WriteOnly truncates. Latin-1 keeps one byte to a
    // character, so columns and bytes agree. An empty list would still write a line end, so a
    // missing file cannot be made this way.
    void grava(const QString& nome, const QStringList& linhas)
    {
        QFile f(pasta.filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write((linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    }
    // One text for the boxes of the whole load list, as number/weight/quantity joined by
    // semicolons. The order by number makes it comparable, and with no boxes the result equals an
    // empty string, as string_agg then gives null.
    QString caixas(double romaneio)
    {
        return scalar(QStringLiteral("SELECT string_agg(concat_ws('/', l.numero_caixa, l.peso, l.quantidade), ';' "
                                     "ORDER BY l.numero_caixa) FROM korva_ven.item_pedido_lote l "
                                     "JOIN korva_ven.item_pedido i ON i.sequencial_item_pedido = l.sequencial_item_pedido "
                                     "JOIN korva_ven.pedido p ON p.sequencial_pedido = i.sequencial_pedido "
                                     "WHERE p.sequencial_romaneio = %1")
                          .arg(romaneio, 0, 'f', 0));
    }
    QTemporaryDir pasta;
};

TEST_F(DetalheRomaneioArquivosTest, WeightFilesAreAllReadBeforeAnyBoxIsStored)
{
    CenarioFechamento c = monta(361);
    // The weight file has four digits for the product, so the code is cut to its last four and
    // padded: 20012 becomes 0012.
    const QString codigo = QString::number(qint64(c.produto) % 10000).rightJustified(4, QLatin1Char('0'));
    const QString p1 = arq::nomeArquivoPeso(c.pedido1), p2 = arq::nomeArquivoPeso(c.pedido2);
    const QString pedido1 = p1.left(p1.size() - 4), pedido2 = p2.left(p2.size() - 4);
    const QString boa1 = linhaPeso(pedido1, "12345678", "001", codigo, "0012,500");
    const QString boa2 = linhaPeso(pedido1, "00000000", "001", codigo, "0010,000");
    const QString boa3 = linhaPeso(pedido2, "22222222", "002", codigo, "0020,000");
    const QString antes = itens(c.romaneio);
    struct Caso {
        const char* caso;
        QStringList arquivo1, arquivo2; // empty: no file
        QString mensagem;
    };
    // In these cases the first file is good and the fault lies in the second. An import that
    // stored boxes file by file would leave those of the first behind, which the checks after the
    // screen would show.
    const Caso casos[] = {
        {"second file missing", {boa1}, {}, QStringLiteral("Arquivo: (%1) para importação não Encontrado!!!").arg(p2)},
        {"bad line in the second file", {boa1, boa2}, {boa3, boa3.left(60)},
         QStringLiteral("Arquivo: (%1) linha 2: linha com 60 caracteres, são necessários 75. Nenhum dado foi importado.")
             .arg(p2)},
        {"unknown product", {boa1}, {linhaPeso(pedido2, "22222222", "002", "9999", "0020,000")},
         QStringLiteral("Arquivo: (%1) linha 1: produto 9999 não cadastrado. Nenhum dado foi importado.").arg(p2)},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.caso);
        QFile::remove(pasta.filePath(p1));
        QFile::remove(pasta.filePath(p2));
        grava(p1, caso.arquivo1);
        if (!caso.arquivo2.isEmpty())
            grava(p2, caso.arquivo2);
        ScriptedDialogs dialogs;
        naTela(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
            dialogs.expectMessage(caso.mensagem);
            t.CheckBox1->click(); // the import is chosen first, which enables its button
            EXPECT_EQ(clica(t.b_ImportaPesos), QString());
        });
        dialogs.verify();
        EXPECT_EQ(caixas(c.romaneio), QString());
        EXPECT_EQ(itens(c.romaneio), antes);
    }

    grava(p2, {boa3});
    grava(p1, {boa1, boa2});
    ScriptedDialogs dialogs;
    naTela(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        t.CheckBox1->click(); // the import is chosen first, which enables its button
        EXPECT_EQ(clica(t.b_ImportaPesos), QString());
        EXPECT_EQ(t.lblStatus->text(), QString());
        // The screen's own query has to show the new weight, not just the table: the two boxes of
        // the first order, 12.5 and 10, make 22.5.
        ASSERT_TRUE(t.Q_Item_Pedido->locate(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"), c.item1));
        EXPECT_EQ(t.Q_Item_Pedido->fieldByName(QStringLiteral("QUANTIDADE_PESO")).asFloat(), 22.5);
    });
    dialogs.verify();
    EXPECT_EQ(caixas(c.romaneio), QStringLiteral("12345678001/12.500/1.000;22222222002/20.000/1.000;9") + codigo
                                      + QStringLiteral("001000/10.000/1.000"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT id_lote FROM korva_ven.item_pedido_lote WHERE numero_caixa = '12345678001'")),
              QStringLiteral("12345678001000000000") + codigo + QStringLiteral("00125000240305"));
    // Two boxes of quantity 1 give 2 dispatched and 22.5 net. The gross weight adds the 0.5 of
    // packaging for both boxes, 22.5 + 2 * 0.5 = 23.5.
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws('/', quantidade_expedido, quantidade_peso, quantidade_peso_bruto, "
                                    "expedido) FROM korva_ven.item_pedido WHERE sequencial_item_pedido = %1")
                         .arg(c.item1, 0, 'f', 0)),
              QStringLiteral("2.000/22.500/23.500/1"));
}

// Without the folder setting the import asks for the folder (cancelled, it
// stops without a word) instead of reading the shared temporary folder; a
// weight file another user owns, or a link, is refused by its name, nothing
// imported.
TEST_F(DetalheRomaneioArquivosTest, WithoutTheSettingTheFolderIsAskedAndAnotherUsersFileIsRefused)
{
    {
        // Leaves the section but not the key. The inner block closes the file, so the text is
        // written out before a screen is opened.
        QFile ini(pasta.filePath(QStringLiteral("korva.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write("[romaneio]\n");
    }
    CenarioFechamento c = monta(363);
    const QString codigo = QString::number(qint64(c.produto) % 10000).rightJustified(4, QLatin1Char('0'));
    const QString p1 = arq::nomeArquivoPeso(c.pedido1), p2 = arq::nomeArquivoPeso(c.pedido2);
    grava(p1, {linhaPeso(p1.left(p1.size() - 4), "12345678", "001", codigo, "0012,500")});
    grava(p2, {linhaPeso(p2.left(p2.size() - 4), "22222222", "002", codigo, "0020,000")});
    const QString titulo = QStringLiteral("Selecione a pasta dos arquivos de peso");
    struct Caso {
        const char* caso;
        QString resposta; // the folder chosen; empty cancels
        uid_t dono;       // of the second file
        QString mensagem;
        QString caixas;
        bool link = false; // the second file's name a link to a good copy
    };
    const uid_t eu = ::getuid(), outro = 65534;
    // The successful case has to be last: the cases share one scenario, and the boxes it stores
    // would spoil the checks of the others that none exist.
    const Caso casos[] = {
        {"cancelled", QString(), eu, QString(), QString()},
        {"another user's file", pasta.path(), outro,
         QStringLiteral("Arquivo: (%1) pertence a outro usuário e não será importado. Nenhum dado foi importado.")
             .arg(QDir(pasta.path()).filePath(p2)),
         QString()},
        {"a link at the second name", pasta.path(), eu,
         QStringLiteral("Arquivo: (%1) linha 0: o arquivo não pôde ser lido. Nenhum dado foi importado.").arg(p2),
         QString(), true},
        {"the chosen folder", pasta.path(), eu, QString(),
         QStringLiteral("12345678001/12.500/1.000;22222222002/20.000/1.000")},
    };
    const QString segundo = pasta.filePath(p2), copia = pasta.filePath(QStringLiteral("copia.txt"));
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.caso);
        // Only root gives a file away.
        if (caso.dono != eu && eu != 0)
            continue;
        // Run for cases with the test's own user too, which takes the file back after it was given
        // away. A group of -1 leaves the group unchanged.
        ASSERT_EQ(::chown(QFile::encodeName(segundo).constData(), caso.dono, gid_t(-1)), 0);
        if (caso.link) {
            // The good file moves aside and the link takes its name, so reading through the link
            // would succeed; the refusal is then due to the link itself.
            ASSERT_TRUE(QFile::rename(segundo, copia));
            ASSERT_TRUE(QFile::link(copia, segundo));
        }
        // Puts the real file back when the iteration ends, even if an ASSERT leaves early, because
        // the next case imports it. Here remove deletes the link and not the file it points to.
        const auto desfaz = qScopeGuard([&] {
            if (caso.link && QFile::remove(segundo))
                QFile::rename(copia, segundo);
        });
        ScriptedDialogs dialogs;
        naTela(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
            dialogs.expectDirectory(caso.resposta);
            if (!caso.mensagem.isEmpty())
                dialogs.expectMessage(caso.mensagem);
            const QString status = t.lblStatus->text();
            t.CheckBox1->click(); // the import is chosen first, which enables its button
            EXPECT_EQ(clica(t.b_ImportaPesos), QString());
            if (!caso.link) {
                EXPECT_EQ(t.lblStatus->text(), caso.resposta.isEmpty() ? status : QString());
            }
        });
        dialogs.verify();
        // Collects the captions of the folder dialogs, so the comparison also fails if the folder
        // is asked for twice or not at all.
        QStringList pastas;
        for (const ScriptedDialogs::Record& r : dialogs.records())
            if (r.kind == ScriptedDialogs::Kind::Directory)
                pastas << r.text;
        EXPECT_EQ(pastas, QStringList{titulo});
        EXPECT_EQ(caixas(c.romaneio), caso.caixas);
    }
}

TEST_F(DetalheRomaneioArquivosTest, WarehouseFileImportsWithoutMandatoryFindingsAndUndoes)
{
    CenarioFechamento c = monta(362, {}, {{"local_expedicao", "A"}});
    const double entidade = dados->novoId(), fornecedor = dados->novoId(), armazem = dados->novoId(),
                 registro = dados->novoId(), nota = dados->novoId();
    insereLinha(session(), QStringLiteral("korva_ven.entidade"), {{"id_entidade", entidade}, {"ativa", 1}});
    insereLinha(session(), QStringLiteral("korva_mat.fornecedor"), {{"codigo_fornecedor", fornecedor}, {"id_entidade", entidade}});
    insereLinha(session(), QStringLiteral("korva_mat.nota_entrada"),
                {{"sequencial_nota_entrada", nota}, {"codigo_fornecedor", fornecedor}, {"numero_nota", 77}});
    insereLinha(session(), QStringLiteral("korva_ven.armazem_exportacao"),
                {{"id_armazem_exportacao", armazem}, {"id_entidade", entidade}, {"id_layout_integracao_ret_fat", registro}});
    insereLinha(session(), QStringLiteral("korva_ven.layout_imp_registro"),
                {{"id_layout_imp_registro", registro}, {"id_layout_integracao", registro}});
    // The layout covers 12 + 6 + 4 + 8 = 30 characters. Field ids are ten times the record's plus
    // a counter, so a record 50 gets 501 to 504 and does not meet those of record 51.
    int campo = 0;
    for (const auto& [nome, pos, tam] : {std::tuple{"SEQUENCIAL_PEDIDO", 1, 12}, std::tuple{"CODIGO_PRODUTO", 13, 6},
                                         std::tuple{"QUANTIDADE", 19, 4}, std::tuple{"PESO", 23, 8}})
        insereLinha(session(), QStringLiteral("korva_ven.layout_imp_campo"),
                    {{"id_layout_imp_campo", registro * 10 + ++campo},
                     {"id_layout_imp_registro", registro},
                     {"nome", nome},
                     {"posicao_inicial", pos},
                     {"tamanho", tam}});
    // Ties the load list to the warehouse, and so to the layout, and to the entry note. It is done
    // before a screen is opened, so the screen finds the row already complete.
    exec(QStringLiteral("UPDATE korva_ven.romaneio SET id_armazem_exportacao = %1, sequencial_nota_entrada = %2 "
                        "WHERE sequencial_romaneio = %3")
             .arg(armazem)
             .arg(nota)
             .arg(c.romaneio, 0, 'f', 0));
    const QString codigo = QString::number(qint64(c.produto) % 10000).rightJustified(6, QLatin1Char('0'));
    // Pads to the widths of the layout above: the order to 12, the quantity to 4 and the weight to
    // 8, so a quantity of 10 becomes two blanks and 10. The product must come in with its 6
    // digits, as it is not padded here.
    const auto linha = [&](double pedido, const QString& produto, int qtd, const char* peso) {
        return QString::number(pedido, 'f', 0).rightJustified(12) + produto + QString::number(qtd).rightJustified(4)
               + QString::fromLatin1(peso).rightJustified(8);
    };
    const QString arquivo = pasta.filePath(QStringLiteral("retorno.txt"));
    const auto gravaRetorno = [&](const QStringList& linhas) {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(linhas.join(QStringLiteral("\n")).toLatin1());
    };

    // A line of an order outside the load list is mandatory: nothing imported.
    gravaRetorno({linha(c.pedido1, codigo, 10, "50.0"), linha(999999999, codigo, 1, "1.0")});
    ScriptedDialogs dialogs;
    naTela(c, dialogs, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        ASSERT_TRUE(t.PageControl1->isTabVisible(t.PageControl1->indexOf(t.TabExpedicaoArmazem)));
        EXPECT_EQ(t.B_importar->text(), QStringLiteral("&Importar"));
        dialogs.expectOpenFile(arquivo).expectMessage(QStringLiteral("O Arquivo possui inconsistências. Por favor, verifique! "));
        EXPECT_EQ(clica(t.B_importar), QString());
        // The button now offers the undo although no item was imported, so the next click needs no
        // file and no message is expected for it.
        EXPECT_EQ(t.B_importar->text(), QStringLiteral("Desfazer &Importar"));
        EXPECT_FALSE(t.B_Detalhes->isEnabled());
        EXPECT_TRUE(t.pgcArmazem->isTabVisible(t.pgcArmazem->indexOf(t.TabInconsistencias)));
        // Undo, then the corrected file: imported, with its success message.
        EXPECT_EQ(clica(t.B_importar), QString());
        EXPECT_EQ(t.B_importar->text(), QStringLiteral("&Importar"));
        EXPECT_TRUE(t.DBEditNotaRetorno->isEnabled());
        gravaRetorno({linha(c.pedido1, codigo, 10, "50.0"), linha(c.pedido2, codigo, 10, "48.5")});
        dialogs.expectOpenFile(arquivo).expectMessage(QStringLiteral("Arquivo Importado com Sucesso! "));
        EXPECT_EQ(clica(t.B_importar), QString());
        EXPECT_TRUE(t.B_Detalhes->isEnabled());
        EXPECT_FALSE(t.DBEditNotaRetorno->isEnabled());
    });
    dialogs.verify();
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(concat_ws('/', quantidade_expedido, quantidade_peso), ';' "
                                    "ORDER BY sequencial_item_pedido) FROM korva_ven.item_pedido "
                                    "WHERE sequencial_item_pedido IN (%1, %2)")
                         .arg(c.item1, 0, 'f', 0)
                         .arg(c.item2, 0, 'f', 0)),
              QStringLiteral("10.000/50.000;10.000/48.500"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_ven.romaneio WHERE sequencial_romaneio = %1 "
                                    "AND arquivo_importado IS NOT NULL")
                         .arg(c.romaneio, 0, 'f', 0)),
              QStringLiteral("1"));

    // An order field that is no number rolls the whole import back.
    exec(QStringLiteral("SELECT korva_ven.pkg_romaneio__desfazer_importacao_remessa(%1)").arg(c.romaneio, 0, 'f', 0));
    gravaRetorno({linha(c.pedido1, codigo, 10, "50.0"), QStringLiteral("ABC")});
    ScriptedDialogs d2;
    naTela(c, d2, [&](TF_Faturamento_Detalhe_Romaneio& t) {
        d2.expectOpenFile(arquivo).expectMessage(
            QStringLiteral("Arquivo: (retorno.txt) linha 2: pedido \"ABC\" inválido. Nenhum dado foi importado."));
        EXPECT_EQ(clica(t.B_importar), QString());
        // An unreadable order is not a finding to list but a failure, so the button keeps offering
        // the import. The good first line makes sure there was something to roll back.
        EXPECT_EQ(t.B_importar->text(), QStringLiteral("&Importar"));
        EXPECT_FALSE(session().inTransaction());
        // Cancelling the file choice leaves no transaction open.
        d2.expectOpenFile(QString());
        EXPECT_EQ(clica(t.B_importar), QString());
        EXPECT_FALSE(session().inTransaction());
    });
    d2.verify();
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_ven.romaneio WHERE sequencial_romaneio = %1 "
                                    "AND arquivo_importado IS NOT NULL")
                         .arg(c.romaneio, 0, 'f', 0)),
              QStringLiteral("0"));
}

// The staging table is private to each database session.
TEST_F(DetalheRomaneioArquivosTest, TwoConnectionsSeeOnlyTheirOwnStagedLines)
{
    auto outro = database().connect2();
    // Runs SQL on the second connection with plain libpq, since exec and scalar take no
    // connection. The value is copied before PQclear frees it. A failed statement has no rows and
    // gives an empty text, so it shows up in a later comparison.
    const auto roda = [](PGconn* c, const char* sql) {
        PGresult* r = PQexec(c, sql);
        const QString v = PQntuples(r) > 0 ? QString::fromUtf8(PQgetvalue(r, 0, 0)) : QString();
        PQclear(r);
        return v;
    };
    // Gives the second connection a session key of its own. The last argument, false, makes it
    // last beyond the current transaction, so the later statements still see it.
    roda(outro.get(), "SELECT set_config('korva.sessao', gen_random_uuid()::text, false)");
    exec(QStringLiteral("INSERT INTO korva_ven.temp_remessa_armazenagem (codigo_produto, quantidade) VALUES ('1', 1)"));
    // Neither insert says whose row it is, and the selects below do not filter, yet a connection
    // must get back just what it wrote: one row here, two there.
    roda(outro.get(), "INSERT INTO korva_ven.temp_remessa_armazenagem (codigo_produto, quantidade) VALUES ('2', 2), ('3', 3)");
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(codigo_produto, ',') FROM korva_ven.temp_remessa_armazenagem")),
              QStringLiteral("1"));
    EXPECT_EQ(roda(outro.get(), "SELECT string_agg(codigo_produto, ',' ORDER BY codigo_produto) FROM "
                                "korva_ven.temp_remessa_armazenagem"),
              QStringLiteral("2,3"));
    // Emptying at an import empties only this session's rows.
    exec(QStringLiteral("DELETE FROM korva_ven.temp_remessa_armazenagem"));
    // The DELETE above has no condition, yet both rows of the other connection remain.
    EXPECT_EQ(roda(outro.get(), "SELECT count(*) FROM korva_ven.temp_remessa_armazenagem"), QStringLiteral("2"));
}

} // namespace
