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

class MultiCteListaTest : public RecebidosTest {
protected:
    void SetUp() override
    {
        RecebidosTest::SetUp();
        exec(u"UPDATE korva.config_korva SET inicio_imposto_entrada_auto = TIMESTAMP '2026-01-01 00:00:00';"
             "UPDATE korva_ven.parametros SET reduvizo_categoria = 3001, reduvizo_comp_categoria = 3004,"
             " reduvizo_conta_contabil = 41, reduvizo_objeto_custo = NULL WHERE codigo_empresa = 301;"
             "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao,"
             " possui_centro_custo) VALUES (9041, 301, 41, 'Fretes sobre compras', 0) ON CONFLICT DO NOTHING;"
             "UPDATE korva_fis.conta_contabil SET possui_centro_custo = 0 WHERE codigo_conta_contabil = 9041;"
             "DELETE FROM korva_ven.item_reduvizo WHERE id_item_reduvizo >= 9000;"
             "DELETE FROM korva_ven.reduvizo_complementar;"_s);
    }

    void cteIntegrado(int id, int protocolo, const Documento& d, const QString& tabela = u"item_reduvizo"_s,
                      const QString& emissao = u"2026-12-16 07:00:00"_s)
    {
        const QString chaveId = tabela == u"item_reduvizo"_s ? u"id_item_reduvizo"_s : u"id_reduvizo_complementar"_s;
        exec(u"INSERT INTO korva_ven.%1 (%2, protocolo_integracao, cte_numero, cte_serie, cte_chave_acesso,"
             " cte_data_emissao, cte_situacao, cte_xml) VALUES (%3, %4, %3, '1', '%5', TIMESTAMP '%6', 'A', $x$%7$x$)"_s
                 .arg(tabela, chaveId)
                 .arg(id)
                 .arg(protocolo)
                 .arg(d.chave, emissao, QString::fromUtf8(d.xml)));
    }
    QString erro(int protocolo, const QString& tabela = u"item_reduvizo"_s)
    {
        return scalar(u"SELECT coalesce(cte_log_erros, '') FROM korva_ven.%1 WHERE protocolo_integracao = %2"_s.arg(
            tabela)
                          .arg(protocolo));
    }
    static void abaMultiCte(TF_Nota_Entrada_Novo& l)
    {
        QTabBar* b = l.pgPrincipal->tabBar();
        const int i = l.pgPrincipal->indexOf(l.tsReduvIzo);
        ASSERT_TRUE(l.pgPrincipal->isTabVisible(i));
        test::UiDriver::clickAt(b, b->tabRect(i).center());
        ASSERT_EQ(l.pgPrincipal->currentWidget(), l.tsReduvIzo);
    }
    static void escolheLinha(TF_Nota_Entrada_Novo& l, int id)
    {
        db::Query& q = *l.Q_ReduvIZO;
        for (int i = 0; i < q.recordCount(); ++i)
            if (q.fieldByName(u"ID_ITEM_REDUVIZO"_s).valueAt(i).toInt() == id) {
                ui::DBGrid* g = l.grd_ReduvIZO;
                test::UiDriver::clickAt(g->viewport(), g->visualRect(g->model()->index(i, 2)).center());
                ASSERT_EQ(q.recNo(), i + 1);
                return;
            }
        ADD_FAILURE() << "CT-e row " << id << " not listed";
    }
};

TEST_F(MultiCteListaTest, EachRefusalIsRecordedOnTheRowAndAPassingCteReachesTheMappingScreen)
{
    const Documento c300 = cte(8801, u"3.00"_s), c400 = cte(8802), comp = cte(8803), semXml = cte(8804),
                    v200 = cte(8805, u"2.00"_s);
    cteIntegrado(9001, 501, c300);
    cteIntegrado(9002, 502, c400);
    cteIntegrado(9003, 503, comp, u"reduvizo_complementar"_s);
    recebe(2803, comp, "CTE");
    cteIntegrado(9004, 504, semXml);
    exec(u"UPDATE korva_ven.item_reduvizo SET cte_xml = NULL WHERE id_item_reduvizo = 9004"_s);
    cteIntegrado(9005, 505, v200);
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
        {"3.00", 9001, 501, {}, {}, recusaFreteSemMaterial(8801)},
        {"4.00", 9002, 502, {}, {}, recusaFreteSemMaterial(8802)},
        {"complementary", 9003, 503, {}, {}, recusaFreteSemMaterial(8803), "reduvizo_complementar"},
    };
    test::ScriptedDialogs dialogs;
    abreLista(dialogs, [&](TF_Nota_Entrada_Novo& l) {
        abaMultiCte(l);
        ASSERT_EQ(l.Q_ReduvIZO->recordCount(), 5);
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            if (!c.sql.isEmpty())
                exec(c.sql);
            escolheLinha(l, c.id);
            ASSERT_TRUE(test::UiDriver::pressButton(l.btnImportarReduvIZO));
            if (!c.desfaz.isEmpty())
                exec(c.desfaz);
            // The error is committed: another connection reads it.
            EXPECT_EQ(erro(c.protocolo, QLatin1String(c.tabela)), c.erro);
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
            ASSERT_TRUE(q.locate(u"ID_ITEM_REDUVIZO"_s, c.id));
            EXPECT_EQ(q.fieldByName(u"CTE_LOG_ERROS"_s).asString(), c.erro);
        }
        // The handler of before the imports is back.
        ui::handleException(std::make_exception_ptr(std::runtime_error("depois da importação")));
        EXPECT_EQ(m_erros, QStringList{u"depois da importação"_s});
        m_erros.clear();
        l.close();
    });
    dialogs.verify();
    EXPECT_EQ(erro(503), QString());
}

TEST_F(MultiCteListaTest, PositioningFindsTheReceivedDocumentOrOpensTheOpenInvoice)
{
    const Documento semNota = cte(8901), comNota = cte(8902);
    cteIntegrado(9101, 601, semNota);
    recebe(2901, semNota, "CTE");
    cteIntegrado(9102, 602, comNota);
    exec(u"INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, situacao, origem,"
         " data_entrada, data_emissao, sequencial_categoria, codigo_indice, codigo_fornecedor, chave_acesso_nfe,"
         " especie, serie) VALUES (7201, 7201, 301, 'D', 'M', DATE '2026-12-16', DATE '2026-12-16', 3001, 1, 3001,"
         " '%1', 'CTE', '1')"_s.arg(comNota.chave));
    test::ScriptedDialogs dialogs;
    abreLista(dialogs, [&](TF_Nota_Entrada_Novo& l) {
        abaMultiCte(l);
        l.Word_Search->setText(u"123"_s);
        escolheLinha(l, 9101);
        ASSERT_TRUE(test::UiDriver::pressButton(l.btnPosicinarInconcistencia));
        EXPECT_EQ(l.pgPrincipal->currentWidget(), l.tsImportacaoXML);
        ASSERT_EQ(l.Q_ImportaXML->recordCount(), 1);
        EXPECT_EQ(l.Q_ImportaXML->fieldByName(u"CHAVE"_s).asString(), semNota.chave);
        EXPECT_EQ(l.Word_Search->text(), u"123"_s);
        EXPECT_EQ(l.ComboCampo->currentIndex(), 0);

        l.Word_Search->clear();
        abaMultiCte(l);
        escolheLinha(l, 9102);
        QString aberta;
        dialogs.expectModal([&](QWidget*) {
            aberta = l.Q_Nota_Entrada->fieldByName(u"NOTA_ENTRADA"_s).asString();
            return 0;
        });
        ASSERT_TRUE(test::UiDriver::pressButton(l.btnPosicinarInconcistencia));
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
    exec(u"UPDATE korva_ven.item_reduvizo SET cte_log_erros = $t$%1$t$ WHERE id_item_reduvizo = 9006"_s.arg(texto));
    test::ScriptedDialogs dialogs;
    abreLista(dialogs, [&](TF_Nota_Entrada_Novo& l) {
        abaMultiCte(l);
        auto* g = qobject_cast<ui::DBBandedTableView*>(l.grd_ReduvIZO);
        ASSERT_TRUE(g);
        QStringList bandas;
        for (int c = 0; c < g->columnCount(); ++c)
            if (!g->isColumnHidden(c))
                bandas << u"%1:%2"_s.arg(g->bands().value(g->columnBand(c)).caption,
                                         g->model()->headerData(c, Qt::Horizontal).toString());
        EXPECT_EQ(bandas.join(u" | "_s), u"Multi CTe:Documento | Multi CTe:Série | Multi CTe:Chave de Acesso | "
                                         "Multi CTe:Data Emissão | Multi CTe:Erro | Multi CTe:Situação | Multi CTe:Tipo | "
                                         "Nota Entrada:Série | Nota Entrada:Documento | Nota Entrada:Data Emissão"_s);
        escolheLinha(l, 9006);
        const int coluna = g->datasetModel()->columnOf(u"CTE_LOG_ERROS"_s);
        const QRect celula = g->visualRect(g->model()->index(l.Q_ReduvIZO->recNo() - 1, coluna));
        test::UiDriver::clickAt(g->viewport(), ui::MemoDelegate::buttonRect(celula).center());
        QPlainTextEdit* memo = l.MemoErro->memo();
        ASSERT_TRUE(memo);
        EXPECT_TRUE(memo->isVisible());
        EXPECT_TRUE(memo->isReadOnly());
        EXPECT_EQ(memo->toPlainText(), QString(texto).replace(u'\r', u'\n'));
        memo->window()->close();
        l.close();
    });
    dialogs.verify();
}

} // namespace
} // namespace korva::lista_entrada
