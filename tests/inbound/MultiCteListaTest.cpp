// The list's "Multi CTe" tab: each refusal of the import in the CT-e's own
// row, the import handed to the mapping screen with the integration's
// parameters, the error kept past the import's rollback, and the positioning.
#include "inbound/Recebidos.h"

#include "inbound/detail/itens/ImportacaoNotaEntrada.h"
#include "ui/Abort.h"
#include "ui/DBBandedTableView.h"
#include "ui/MemoDelegate.h"

#include <QPlainTextEdit>

#include <stdexcept>

namespace korva::lista_entrada {
namespace {

// Stores CT-e in korva_ven.item_reduvizo and korva_ven.reduvizo_complementar, works on them
// through the list's tsReduvIzo tab and checks both the form and what the database holds
// afterwards. SetUp lays down parameters that let an import past its first checks; the import
// tests' tables then break one setting at a time with sql and put it back with desfaz before the
// results are compared. escolheLinha() finds a row in the grid by its id, while erro() reads its
// error from the table by its protocol, so a case carries both numbers. The database is shared, so
// what a test changes must be undone or be reset by a set-up.
class MultiCteListaTest : public RecebidosTest {
protected:
    void SetUp() override
    {
        // Runs first, so that the statements below have the last word on the parameters.
        RecebidosTest::SetUp();
        // Rules in force since 01/01/2026, category 3001 for ordinary CT-e and 3004 for
        // complementary ones, and account 41, which asks for no cost object. If the account's row
        // exists already, the insert leaves it as it is, so the update after it is what resets
        // possui_centro_custo. reduvizo_objeto_custo can stay NULL because only the "no cost
        // object" case turns that demand on. The deletes take away the CT-e of earlier tests,
        // which would otherwise spoil the row counts.
        exec(u"UPDATE korva.config_korva SET inicio_imposto_entrada_auto = TIMESTAMP '2026-01-01 00:00:00';"
             "UPDATE korva_ven.parametros SET reduvizo_categoria = 3001, reduvizo_comp_categoria = 3004,"
             " reduvizo_conta_contabil = 41, reduvizo_objeto_custo = NULL WHERE codigo_empresa = 301;"
             "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao,"
             " possui_centro_custo) VALUES (9041, 301, 41, 'Fretes sobre compras', 0) ON CONFLICT DO NOTHING;"
             "UPDATE korva_fis.conta_contabil SET possui_centro_custo = 0 WHERE codigo_conta_contabil = 9041;"
             "DELETE FROM korva_ven.item_reduvizo WHERE id_item_reduvizo >= 9000;"
             "DELETE FROM korva_ven.reduvizo_complementar;"_s);
    }

    // Stores one authorised CT-e as a row of the given table. The id serves as cte_numero too,
    // since %3 stands twice in the statement.
    void cteIntegrado(int id, int protocolo, const Documento& d, const QString& tabela = u"item_reduvizo"_s,
                      const QString& emissao = u"2026-12-16 07:00:00"_s)
    {
        // The two tables name their key columns differently, so the column follows from the table.
        const QString chaveId = tabela == u"item_reduvizo"_s ? u"id_item_reduvizo"_s : u"id_reduvizo_complementar"_s;
        // The XML sits in $x$ quotes, so its apostrophes need no doubling. It goes in with the
        // last arg call, which replaces %5, %6 and %7 in one pass; in a call of its own before
        // others, a percent sign and digit inside the XML could be taken for a marker.
        exec(u"INSERT INTO korva_ven.%1 (%2, protocolo_integracao, cte_numero, cte_serie, cte_chave_acesso,"
             " cte_data_emissao, cte_situacao, cte_xml) VALUES (%3, %4, %3, '1', '%5', TIMESTAMP '%6', 'A', $x$%7$x$)"_s
                 .arg(tabela, chaveId)
                 .arg(id)
                 .arg(protocolo)
                 .arg(d.chave, emissao, QString::fromUtf8(d.xml)));
    }
    // A NULL error reads as an empty text, so a CT-e imported without error compares equal to an
    // empty QString.
    QString erro(int protocolo, const QString& tabela = u"item_reduvizo"_s)
    {
        return scalar(u"SELECT coalesce(cte_log_erros, '') FROM korva_ven.%1 WHERE protocolo_integracao = %2"_s.arg(
            tabela)
                          .arg(protocolo));
    }
    // Changes the tab by clicking the tab bar, as a user would, so a hidden tab fails instead of
    // being reached anyway. A failed ASSERT here leaves only this helper; the calling test goes
    // on.
    static void abaMultiCte(TF_Nota_Entrada_Novo& l)
    {
        QTabBar* b = l.pgPrincipal->tabBar();
        const int i = l.pgPrincipal->indexOf(l.tsReduvIzo);
        ASSERT_TRUE(l.pgPrincipal->isTabVisible(i));
        test::UiDriver::clickAt(b, b->tabRect(i).center());
        ASSERT_EQ(l.pgPrincipal->currentWidget(), l.tsReduvIzo);
    }
    // Selects a CT-e by clicking its grid row, so that the dataset's cursor moves the way it does
    // for a user. The dataset lists both tables under ID_ITEM_REDUVIZO, so ids must not repeat
    // between them.
    static void escolheLinha(TF_Nota_Entrada_Novo& l, int id)
    {
        db::Query& q = *l.Q_ReduvIZO;
        for (int i = 0; i < q.recordCount(); ++i)
            if (q.fieldByName(u"ID_ITEM_REDUVIZO"_s).valueAt(i).toInt() == id) {
                ui::DBGrid* g = l.grd_ReduvIZO;
                test::UiDriver::clickAt(g->viewport(), g->visualRect(g->model()->index(i, 2)).center());
                // recNo counts from 1 and grid rows from 0: a click on row 0 must leave the cursor
                // at record 1. The import acts on the current record, so a click that missed would
                // test another CT-e.
                ASSERT_EQ(q.recNo(), i + 1);
                return;
            }
        // Reached when no row matched. It marks the test as failed but does not stop it, so later
        // failures may speak of whichever row was current.
        ADD_FAILURE() << "CT-e row " << id << " not listed";
    }
};

TEST_F(MultiCteListaTest, EachRefusalIsRecordedOnTheRowAndAPassingCteReachesTheMappingScreen)
{
    // The layouts are the point of c300 and v200. semXml is built like the others, because its key
    // must appear in the error even after its XML is taken away.
    const Documento c300 = cte(8801, u"3.00"_s), c400 = cte(8802), comp = cte(8803), semXml = cte(8804),
                    v200 = cte(8805, u"2.00"_s);
    cteIntegrado(9001, 501, c300);
    cteIntegrado(9002, 502, c400);
    cteIntegrado(9003, 503, comp, u"reduvizo_complementar"_s);
    recebe(2803, comp, "CTE");
    cteIntegrado(9004, 504, semXml);
    // cteIntegrado writes an XML each time, so the missing one is made by an update afterwards.
    exec(u"UPDATE korva_ven.item_reduvizo SET cte_xml = NULL WHERE id_item_reduvizo = 9004"_s);
    cteIntegrado(9005, 505, v200);
    // The whole text recorded when no ICMS rule fits, with only the category left open. The
    // product code and the origin state are empty in it, and its lines are parted by a carriage
    // return alone.
    const auto semRegraIcms = [](const QString& categoria) {
        return u"Ocorreu um erro ao buscar as Regras de Impostos de ICMS: \rNão foi encontrado uma Regra de impostos de "
               "ICMS para entrada desse produto: \r Produto:  - FRETE\r Categoria: %1\r UF Origem: \r UF Destino: SP\r"
               " Natureza: 0\r Enquadramento: Simples Nacional\r Data Entrada: 16/12/2026"_s.arg(categoria);
    };
    // id picks the grid row and protocolo the table row; an empty sql or desfaz changes nothing.
    // Most cases reuse CT-e 9001, and two in a row never expect the same text on it, so an error
    // left by the case before cannot pass for the new one. For "issued before the rules" the
    // switch is set to 17/12/2026, one day after the CT-e's issue on the 16th.
    const struct Caso {
        const char* nome;
        int id, protocolo;
        QString sql; // what the row's company sets before the import, undone after
        QString desfaz;
        QString erro;
        const char* tabela = "item_reduvizo";
    } casos[] = {
        {"rules off", 9001, 501, u"UPDATE korva.config_korva SET inicio_imposto_entrada_auto = NULL"_s,
         u"UPDATE korva.config_korva SET inicio_imposto_entrada_auto = TIMESTAMP '2026-01-01 00:00:00'"_s,
         u"É necessário ativar as Regras de Imposto Automático para realizar a importação do Multi Cte"_s},
        {"issued before the rules", 9001, 501,
         u"UPDATE korva.config_korva SET inicio_imposto_entrada_auto = TIMESTAMP '2026-12-17 00:00:00'"_s,
         u"UPDATE korva.config_korva SET inicio_imposto_entrada_auto = TIMESTAMP '2026-01-01 00:00:00'"_s,
         u"Data de Emissão é \"anterior\" a data de ativação das Regras de Imposto Automático"_s},
        {"no category", 9001, 501, u"UPDATE korva_ven.parametros SET reduvizo_categoria = NULL"_s,
         u"UPDATE korva_ven.parametros SET reduvizo_categoria = 3001"_s,
         u"Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi Cte!\rVerifique em: Parâmetros "
         u"Módulo de Vendas -> Aba \"Multi CTe\" -> \"Categoria CTe\"."_s},
        {"no account", 9001, 501, u"UPDATE korva_ven.parametros SET reduvizo_conta_contabil = 0"_s,
         u"UPDATE korva_ven.parametros SET reduvizo_conta_contabil = 41"_s,
         u"Não foi configurado uma \"Conta Contábil\" para a importação do Multi Cte!\rVerifique em: Parâmetros Módulo "
         u"de Vendas -> Aba \"Multi CTe\" -> Distribuição Financeira -> \"Conta Contábil\"."_s},
        {"no cost object", 9001, 501,
         u"UPDATE korva_fis.conta_contabil SET possui_centro_custo = 1 WHERE codigo_conta_contabil = 9041"_s,
         u"UPDATE korva_fis.conta_contabil SET possui_centro_custo = 0 WHERE codigo_conta_contabil = 9041"_s,
         u"Não foi configurado um \"Objeto de Custo\" para a importação do Multi Cte!\rVerifique em: Parâmetros Módulo "
         u"de Vendas -> Aba \"Multi CTe\" -> Distribuição Financeira -> \"Objeto de Custo\"."_s},
        {"no XML", 9004, 504, {}, {}, u"Erro ao importar XML do CTe: Chave de Acesso: "_s + semXml.chave + u" não encontrada!"_s},
        {"layout 2.00", 9005, 505, {}, {},
         u"Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe! Chave de Acesso: "_s + v200.chave},
        // Mapped with the rules in force: the freight line finds no ICMS rule of its category.
        {"3.00", 9001, 501, {}, {}, semRegraIcms(u"3001 - Compra de gado"_s)},
        {"4.00", 9002, 502, {}, {}, semRegraIcms(u"3001 - Compra de gado"_s)},
        {"complementary", 9003, 503, {}, {}, semRegraIcms(u"3004 - Devolução de venda"_s), "reduvizo_complementar"},
    };
    test::ScriptedDialogs dialogs;
    abreLista(dialogs, [&](TF_Nota_Entrada_Novo& l) {
        abaMultiCte(l);
        // Four rows from item_reduvizo and one from reduvizo_complementar: the tab shows both
        // tables together.
        ASSERT_EQ(l.Q_ReduvIZO->recordCount(), 5);
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            if (!c.sql.isEmpty())
                exec(c.sql);
            // Chosen anew for each case, since the search after an import may leave the cursor
            // elsewhere.
            escolheLinha(l, c.id);
            ASSERT_TRUE(test::UiDriver::pressButton(l.btnImportarReduvIZO));
            // Undone before the results are compared, so that a wrong text in one case does not
            // leave its setting to the next.
            if (!c.desfaz.isEmpty())
                exec(c.desfaz);
            // The error is committed: another connection reads it.
            EXPECT_EQ(erro(c.protocolo, QLatin1String(c.tabela)), c.erro);
            // The list's session serves the next case too, and an open transaction would carry
            // this import's work into it.
            EXPECT_FALSE(db::Session::defaultSession()->inTransaction());
            // A passing CT-e went through the screen's load, its category's
            // mapping and its save, unshown (an unscripted screen fails the
            // test), which refused it and rolled back.
            if (c.erro.startsWith(u"Erro ao importar nota"_s)) {
                EXPECT_TRUE(ImportacaoNotaEntrada::atual().vImportandoReduvIZo);
                EXPECT_FALSE(ImportacaoNotaEntrada::atual().vImportacaoAutomatica);
            }
            // The grid shows the row's text after the search.
            db::Query& q = *l.Q_ReduvIZO;
            // The field is read from the current record, so the cursor is first brought back to
            // this CT-e.
            ASSERT_TRUE(q.locate(u"ID_ITEM_REDUVIZO"_s, c.id));
            EXPECT_EQ(q.fieldByName(u"CTE_LOG_ERROS"_s).asString(), c.erro);
        }
        // The handler of before the imports is back.
        ui::handleException(std::make_exception_ptr(std::runtime_error("depois da importação")));
        // The exception must arrive in the fixture's own list, with nothing from the imports
        // before it.
        EXPECT_EQ(m_erros, QStringList{u"depois da importação"_s});
        m_erros.clear();
        l.close();
    });
    dialogs.verify();
    // Protocol 503 was stored only in reduvizo_complementar. Asking the default table shows that
    // its error was not written to item_reduvizo.
    EXPECT_EQ(erro(503), QString());
}

// An authorised CT-e its category maps whole: the unattended save writes it,
// closes it through the list's detail and opens nothing; a close that fails
// (a finished inventory counted after the entry) leaves the invoice stored
// and the row saying so.
TEST_F(MultiCteListaTest, AnUnattendedImportClosesTheInvoiceOrRecordsTheFailingClose)
{
    // The carrier and the firm in one state.
    exec(u"UPDATE korva_ven.entidade SET uf = 'SP' WHERE id_entidade = 3001;"
         "INSERT INTO korva_mat.estado (uf, nome, codigo_orgao_sefaz) VALUES ('SP', 'São Paulo', 35) ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_fin.cidade (codigo_cidade, descricao, uf, codigo_municipio_ibge) VALUES"
         " (14981, 'São Paulo', 'SP', '3550308');"
         "INSERT INTO korva_fis.modelo_documento_efd (codigo_modelo_documento, modelo, eletronico) VALUES (57, '57', 1)"
         " ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('UN', 'Unidade')"
         " ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, operacao, tipo_natureza, nome) VALUES"
         " (1353, 'E', 'DE', 'Frete no estado') ON CONFLICT (codigo_natureza_operacao) DO UPDATE"
         " SET operacao = EXCLUDED.operacao, tipo_natureza = EXCLUDED.tipo_natureza;"
         "INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao,"
         " codigo_tipo_reducao) VALUES ('090', 'Outras', 3, 0) ON CONFLICT (codigo_situacao_tributaria) DO NOTHING;"
         "INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, operacao, codigo_tipo_tributacao)"
         " VALUES ('49', 'Outras entradas', 'E', 3) ON CONFLICT (codigo_situacao_ipi) DO NOTHING;"
         "INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, descricao, operacao,"
         " codigo_tipo_tributacao) VALUES ('70', 'Sem crédito', 'E', 2) ON CONFLICT (codigo_situacao_tributaria) DO NOTHING;"
         "INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES"
         " (14981, 301, 'Fretes') ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao, codigo_almoxarifado)"
         " VALUES (14981, 'Frete de gado', 'UN', 'D', 14981);"
         "INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator) VALUES"
         " (14981, 'UN', 1);"
         "INSERT INTO korva_mat.estoque (codigo_empresa, codigo_almoxarifado, codigo_material, ativo) VALUES"
         " (301, 14981, 14981, 1);"
         "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, codigo_material) VALUES"
         " (14981, 'FRETE', 14981);"
         // The category's freight parameter and the rules in force.
         "INSERT INTO korva_mat.parametro_import_xml_cte (id_parametro_import_xml_cte, sequencial_categoria_entrada,"
         " material_descricao_de, codigo_material, unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi,"
         " cst_pis_cofins, aliquota_pis, aliquota_cofins) VALUES"
         " (14981, 3001, 'FRETE', 14981, 'UN', '090', 0, '49', 0, '70', 0, 0);"
         "INSERT INTO korva_mat.depara_natureza_operacao VALUES (14981, 3001, '5353', '1353');"
         "INSERT INTO korva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada,"
         " uf_origem, uf_destino, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, aliquota_reducao)"
         " VALUES (14981, 3001, 'SP', 'SP', 1353, '090', 0, 0);"
         "INSERT INTO korva_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada,"
         " codigo_situacao_tributaria, aliquota) VALUES (14981, 3001, '49', 0);"
         "INSERT INTO korva_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins,"
         " sequencial_categoria_entrada, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins)"
         " VALUES (14981, 3001, '70', 0, 0);"_s);
    // Noted before any case runs. The inventory case inserts this row only if it is missing, and
    // its undo may delete it only then; otherwise it would take away parameters that were there
    // before the test.
    const bool tinhaParametros =
        scalar(u"SELECT count(*) FROM korva_pcp.parametros WHERE codigo_empresa = 301"_s) != u"0"_s;
    // numero is the CT-e's number and later the stored invoice's. An empty erro goes with situacao
    // F, a recorded one with A. The last three members have defaults, but the values are
    // positional: a case that changes only cfop must repeat inicio and emissao.
    const struct Caso {
        const char* nome;
        int id, protocolo, numero;
        QString sql, desfaz;
        QString erro, situacao;
        QString inicio = u"3550308"_s; // the route's first town (IBGE)
        QString emissao = u"2026-03-10 07:00:00"_s;
        QString cfop = u"5353"_s; // the document's own, learned as the rule's
    } casos[] = {
        {"closed", 9201, 701, 8821, {}, {}, {}, u"F"_s},
        {"a finished inventory after the entry", 9202, 702, 8822,
         u"UPDATE korva_mat.categoria_nota_entrada SET atualiza_estoque_entrada = 'N' WHERE sequencial_categoria = 3001;"
         "INSERT INTO korva_pcp.parametros (codigo_empresa, utiliza_data_base_inventario) VALUES (301, 1)"
         " ON CONFLICT (codigo_empresa) DO NOTHING;"
         "INSERT INTO korva_pcp.inventario (id_inventario, codigo_almoxarifado, situacao, data_base_estoque) VALUES"
         " (14981, 14981, 2, TIMESTAMP '2026-12-17 00:00:00');"
         "INSERT INTO korva_pcp.inventario_produto (id_inventario, sequencial_produto) VALUES (14981, 14981)"_s,
         u"UPDATE korva_mat.categoria_nota_entrada SET atualiza_estoque_entrada = 'S' WHERE sequencial_categoria = 3001;"
         "DELETE FROM korva_pcp.inventario_produto WHERE id_inventario = 14981;"
         "DELETE FROM korva_pcp.inventario WHERE id_inventario = 14981"_s
             + (tinhaParametros ? QString() : u";DELETE FROM korva_pcp.parametros WHERE codigo_empresa = 301"_s),
         u"Erro ao importar nota 8822 - Multi CTe importado com inconsistências"_s, u"A"_s},
        // The header's checks at the close: a refusal ends it with no box, the
        // invoice stays open and the row says so.
        {"no register row for the document's model", 9203, 703, 8823,
         u"UPDATE korva_fis.modelo_documento_efd SET modelo = '957' WHERE codigo_modelo_documento = 57"_s,
         u"UPDATE korva_fis.modelo_documento_efd SET modelo = '57' WHERE codigo_modelo_documento = 57"_s,
         u"Erro ao importar nota 8823 - Multi CTe importado com inconsistências"_s, u"A"_s},
        {"a first town the city register lacks", 9204, 704, 8824, {}, {},
         u"Erro ao importar nota 8824 - Multi CTe importado com inconsistências"_s, u"A"_s, u"3552205"_s},
        {"the carrier's state without its tax authority code", 9205, 705, 8825,
         u"UPDATE korva_mat.estado SET codigo_orgao_sefaz = 0 WHERE uf = 'SP'"_s,
         u"UPDATE korva_mat.estado SET codigo_orgao_sefaz = 35 WHERE uf = 'SP'"_s,
         u"Erro ao importar nota 8825 - Multi CTe importado com inconsistências"_s, u"A"_s},
        // A question no one can answer is not a Yes.
        {"the number saved before with its species in capitals", 9206, 706, 8826,
         u"INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, especie, origem,"
         " codigo_empresa, codigo_fornecedor, data_entrada) VALUES (14986, 8826, '1', 'CTE', 'M', 301, 3001,"
         " DATE '2026-03-10')"_s,
         u"DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 14986"_s,
         u"Erro ao importar nota 8826 - Multi CTe importado com inconsistências"_s, u"A"_s},
        // A key that does not match the issue date is only recorded: the close goes on.
        {"issued in a month its key does not name", 9207, 707, 8827, {}, {}, {}, u"F"_s, u"3550308"_s,
         u"2026-04-10 07:00:00"_s},
        // The rules give the CFOP: a document naming none teaches nothing,
        // one not learned yet is learned. Each follows a closed import, whose
        // close must not leave the next invoice to be reopened instead.
        {"a CT-e naming no CFOP", 9208, 708, 8828, {}, {}, {}, u"F"_s, u"3550308"_s, u"2026-03-10 07:00:00"_s, {}},
        {"a CFOP not learned yet", 9209, 709, 8829, {}, {}, {}, u"F"_s, u"3550308"_s, u"2026-03-10 07:00:00"_s,
         u"5932"_s},
    };
    // All nine documents are stored before the list opens, so one search for the period shows them
    // all.
    for (const Caso& c : casos) {
        test::DocumentoFiscalXml x = test::DocumentoFiscalXml::CTe(u"4.00"_s);
        // The number set here is the one by which the case later finds its invoice, so it must
        // differ from case to case.
        x.com(u"ide/nCT"_s, QString::number(c.numero)).com(u"emit/CNPJ"_s, kCnpjFornecedor);
        // An empty cfop sets nothing, which gives the CT-e that names none.
        if (!c.cfop.isEmpty())
            x.com(u"ide/CFOP"_s, c.cfop);

        // Matches the '090' that the freight parameter and the ICMS rule are seeded with.
        x.com(u"imp/ICMS/ICMS90/CST"_s, u"90"_s);
        // Only the starting town varies. 3550308 is put in the city register above; 3552205 is
        // not, and that alone must make the close of 8824 fail.
        x.com(u"ide/cMunIni"_s, c.inicio).com(u"ide/cMunFim"_s, u"3550308"_s);
        x.com(u"ide/UFIni"_s, u"SP"_s).com(u"ide/UFFim"_s, u"SP"_s);
        // Issued in the month its key names, as the close checks, but where a case says otherwise.
        cteIntegrado(c.id, c.protocolo, Documento{x.chave(), x.xml(), c.numero}, u"item_reduvizo"_s, c.emissao);
    }
    test::ScriptedDialogs dialogs;
    abreLista(dialogs, [&](TF_Nota_Entrada_Novo& l) {
        abaMultiCte(l);
        // The period from March on.
        l.cxDataInicialReduvIZO->setFocus();
        // The CT-e are issued on 10/03/2026 and one on 10/04/2026, so a period starting on
        // 01/03/2026 takes in all nine.
        l.cxDataInicialReduvIZO->setDate(QDate(2026, 3, 1));
        ASSERT_TRUE(test::UiDriver::pressButton(l.btnLocaliza));
        // One open form carries out the nine imports in turn, so anything a finished import leaves
        // behind meets the next one.
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            if (!c.sql.isEmpty())
                exec(c.sql);
            escolheLinha(l, c.id);
            // Unattended: no dialog opens (an unscripted one fails the test).
            ASSERT_TRUE(test::UiDriver::pressButton(l.btnImportarReduvIZO));
            // Undone before the invoices are counted, which matters for 8826: this removes the
            // seeded invoice 14986 with the same number, and the count then sees only the imported
            // one, giving "1/A/CTe".
            if (!c.desfaz.isEmpty())
                exec(c.desfaz);
            // A failing close records one general sentence with the invoice's number; the reason
            // for the failure is not part of it.
            EXPECT_EQ(erro(c.protocolo), c.erro);
            // Holds after a failed close too: the invoice is stored by then, and no transaction
            // may stay open behind it.
            EXPECT_FALSE(db::Session::defaultSession()->inTransaction());
            // The unattended mode must be off again after each import, whether its close passed or
            // failed.
            EXPECT_FALSE(ImportacaoNotaEntrada::atual().vImportacaoAutomatica);
            // Stored either way, closed only when its close passed.
            EXPECT_EQ(scalar(u"SELECT concat(count(*), '/', min(situacao), '/', min(especie))"
                             " FROM korva_mat.nota_entrada WHERE nota_entrada = %1 AND codigo_empresa = 301"_s.arg(c.numero)),
                      u"1/%1/CTe"_s.arg(c.situacao));
            // Mapped by the rules in force (the entry date set before their switch).
            EXPECT_EQ(scalar(u"SELECT string_agg(concat(i.id_parametro_imp_ent_icms), ',') FROM korva_mat.item_entrada i"
                             " JOIN korva_mat.nota_entrada n ON n.sequencial_nota_entrada = i.sequencial_nota_entrada"
                             " WHERE n.nota_entrada = %1 AND n.codigo_empresa = 301"_s.arg(c.numero)),
                      u"14981"_s);
        }
        l.close();
    });
    dialogs.verify();
    // The seeded pair 5353=1353 is still there just once after the seven imports that used it,
    // 5932 has been learned with the same target, and the CT-e without a CFOP has added nothing.
    // Sorting inside string_agg makes the text independent of the order of the rows.
    EXPECT_EQ(scalar(u"SELECT string_agg(concat(codigo_natureza_operacao_de, '=', codigo_natureza_operacao_para), ','"
                     " ORDER BY codigo_natureza_operacao_de) FROM korva_mat.depara_natureza_operacao"
                     " WHERE sequencial_categoria_entrada = 3001"_s),
              u"5353=1353,5932=1353"_s);
    // The invoices go with all that refers to them, as the other tests' set-up expects.
    ownerExec(u"DO $$ DECLARE n numeric[]; r record; BEGIN"
         " SELECT array_agg(sequencial_nota_entrada) INTO n FROM korva_mat.nota_entrada"
         "  WHERE codigo_empresa = 301 AND nota_entrada BETWEEN 8821 AND 8829;"
         " FOR r IN SELECT c.conrelid::regclass t, a.attname col FROM pg_constraint c"
         "  JOIN pg_attribute a ON a.attrelid = c.conrelid AND a.attnum = c.conkey[1]"
         "  WHERE c.contype = 'f' AND c.confrelid = 'korva_mat.item_entrada'::regclass LOOP"
         "  EXECUTE format('DELETE FROM %s WHERE %I IN (SELECT sequencial_item_entrada FROM korva_mat.item_entrada"
         "   WHERE sequencial_nota_entrada = ANY($1))', r.t, r.col) USING n;"
         " END LOOP;"
         " FOR r IN SELECT c.conrelid::regclass t, a.attname col FROM pg_constraint c"
         "  JOIN pg_attribute a ON a.attrelid = c.conrelid AND a.attnum = c.conkey[1]"
         "  WHERE c.contype = 'f' AND c.confrelid = 'korva_mat.nota_entrada'::regclass LOOP"
         "  EXECUTE format('DELETE FROM %s WHERE %I = ANY($1)', r.t, r.col) USING n;"
         " END LOOP;"
         " DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = ANY(n);"
         " END $$"_s);
    // The other tests' CT-e meet no freight parameter again.
    exec(u"DELETE FROM korva_mat.parametro_import_xml_cte WHERE id_parametro_import_xml_cte = 14981;"
         "DELETE FROM korva_mat.depara_natureza_operacao WHERE sequencial_categoria_entrada = 3001;"
         "DELETE FROM korva_mat.depara_situacao_tributaria WHERE sequencial_categoria_entrada = 3001;"
         "DELETE FROM korva_mat.depara_situacao_tributaria_ipi WHERE sequencial_categoria_entrada = 3001;"
         "DELETE FROM korva_mat.depara_st_pis_cofins WHERE sequencial_categoria_entrada = 3001;"
         "DELETE FROM korva_fis.parametro_imp_ent_icms WHERE id_parametro_imp_ent_icms = 14981;"
         "DELETE FROM korva_fis.parametro_imp_ent_ipi WHERE id_parametro_imp_ent_ipi = 14981;"
         "DELETE FROM korva_fis.parametro_imp_ent_piscofins WHERE id_parametro_imp_ent_piscofins = 14981"_s);
}

TEST_F(MultiCteListaTest, PositioningFindsTheReceivedDocumentOrOpensTheOpenInvoice)
{
    // Two CT-e for the button's two outcomes: semNota has only a received document, comNota an
    // invoice already entered.
    const Documento semNota = cte(8901), comNota = cte(8902);
    cteIntegrado(9101, 601, semNota);
    recebe(2901, semNota, "CTE");
    cteIntegrado(9102, 602, comNota);
    // The invoice carries comNota's access key, which is what ties it to CT-e 9102. Its situation
    // is D, so it has not been closed.
    exec(u"INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, situacao, origem,"
         " data_entrada, data_emissao, sequencial_categoria, codigo_indice, codigo_fornecedor, chave_acesso_nfe,"
         " especie, serie) VALUES (7201, 7201, 301, 'D', 'M', DATE '2026-12-16', DATE '2026-12-16', 3001, 1, 3001,"
         " '%1', 'CTE', '1')"_s.arg(comNota.chave));
    test::ScriptedDialogs dialogs;
    abreLista(dialogs, [&](TF_Nota_Entrada_Novo& l) {
        abaMultiCte(l);
        // Typed beforehand to show that positioning leaves the user's search alone: the text must
        // still be 123 afterwards, with ComboCampo on its first field.
        l.Word_Search->setText(u"123"_s);
        escolheLinha(l, 9101);
        ASSERT_TRUE(test::UiDriver::pressButton(l.btnPosicinarInconcistencia));
        EXPECT_EQ(l.pgPrincipal->currentWidget(), l.tsImportacaoXML);
        // Exactly one row means that the tab was narrowed to this document; the count is asserted
        // first because the key is then read from the current record.
        ASSERT_EQ(l.Q_ImportaXML->recordCount(), 1);
        EXPECT_EQ(l.Q_ImportaXML->fieldByName(u"CHAVE"_s).asString(), semNota.chave);
        EXPECT_EQ(l.Word_Search->text(), u"123"_s);
        EXPECT_EQ(l.ComboCampo->currentIndex(), 0);

        // The second half starts from an empty search line, without the 123 of the first.
        l.Word_Search->clear();
        // The first positioning moved the form to tsImportacaoXML, so the CT-e tab has to be
        // brought back before a row can be clicked.
        abaMultiCte(l);
        escolheLinha(l, 9102);
        QString aberta;
        // Scripted before the press that opens the dialog. The number is taken while the dialog is
        // up, which shows the invoice the list stood on at that moment, and it is compared after
        // the press returns.
        dialogs.expectModal([&](QWidget*) {
            aberta = l.Q_Nota_Entrada->fieldByName(u"NOTA_ENTRADA"_s).asString();
            return 0;
        });
        ASSERT_TRUE(test::UiDriver::pressButton(l.btnPosicinarInconcistencia));
        // Here the form ends on the invoices' tab, not on the received documents as for 9101.
        EXPECT_EQ(l.pgPrincipal->currentWidget(), l.tsNotasEntrada);
        EXPECT_EQ(aberta, u"7201"_s);
        l.close();
    });
    dialogs.verify();
}

// The CT-e columns and the registered invoice's stand under their bands; the
// error's button shows the whole text, read-only.
TEST_F(MultiCteListaTest, TheErrorButtonShowsTheWholeTextUnderTheMultiCteBand)
{
    cteIntegrado(9006, 506, cte(8806));
    const QString texto = u"Não foi configurado uma \"Categoria de Entrada\" para a importação do Multi Cte!\r"
                          "Verifique em: Parâmetros Módulo de Vendas"_s;
    // The error is written straight into the row and no import runs, so the test depends on the
    // display alone. The text keeps its carriage return, as the recorded errors do.
    exec(u"UPDATE korva_ven.item_reduvizo SET cte_log_erros = $t$%1$t$ WHERE id_item_reduvizo = 9006"_s.arg(texto));
    test::ScriptedDialogs dialogs;
    abreLista(dialogs, [&](TF_Nota_Entrada_Novo& l) {
        abaMultiCte(l);
        // Only the banded view has bands() and columnBand(), so the cast must succeed before the
        // headers are read.
        auto* g = qobject_cast<ui::DBBandedTableView*>(l.grd_ReduvIZO);
        ASSERT_TRUE(g);
        QStringList bandas;
        // Builds "band:title" for each visible column, in the model's order. Série, Documento and
        // Data Emissão stand under both bands, so the title alone would not tell "Multi CTe:Série"
        // from "Nota Entrada:Série".
        for (int c = 0; c < g->columnCount(); ++c)
            if (!g->isColumnHidden(c))
                bandas << u"%1:%2"_s.arg(g->bands().value(g->columnBand(c)).caption,
                                         g->model()->headerData(c, Qt::Horizontal).toString());
        EXPECT_EQ(bandas.join(u" | "_s), u"Multi CTe:Documento | Multi CTe:Série | Multi CTe:Chave de Acesso | "
                                         "Multi CTe:Data Emissão | Multi CTe:Erro | Multi CTe:Situação | Multi CTe:Tipo | "
                                         "Nota Entrada:Série | Nota Entrada:Documento | Nota Entrada:Data Emissão"_s);
        escolheLinha(l, 9006);
        // The column is looked up by its field, so the click still lands on the error if columns
        // are added or moved.
        const int coluna = g->datasetModel()->columnOf(u"CTE_LOG_ERROS"_s);
        // Turns the record number into a grid row: record 1 is row 0.
        const QRect celula = g->visualRect(g->model()->index(l.Q_ReduvIZO->recNo() - 1, coluna));
        // The button's place is worked out from the cell's rectangle, so the click goes to the
        // viewport at its centre and not to a widget of its own.
        test::UiDriver::clickAt(g->viewport(), ui::MemoDelegate::buttonRect(celula).center());
        QPlainTextEdit* memo = l.MemoErro->memo();
        // Without a memo the click did not open the text; the assertion stops before the null
        // pointer is used.
        ASSERT_TRUE(memo);
        EXPECT_TRUE(memo->isVisible());
        EXPECT_TRUE(memo->isReadOnly());
        // The row parts its lines with \r and the editor gives them back with \n, so the expected
        // text is converted before the comparison.
        EXPECT_EQ(memo->toPlainText(), QString(texto).replace(u'\r', u'\n'));
        // The memo's window is closed before the list, so that it does not stay open over a
        // closing form.
        memo->window()->close();
        l.close();
    });
    dialogs.verify();
}

} // namespace
} // namespace korva::lista_entrada
