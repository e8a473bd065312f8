// What the detail shows for the invoice it opens on, its tax-observation
// lookup, a circle of complements, and the bulletin a closed return marks.
#include "inbound/Detalhe.h"

#include <QGroupBox>

namespace korva::detalhe_entrada {
namespace {

// Fixture for the detail screen. A test first puts its rows in the database, then opens the detail
// through the list and checks it inside a callback, because the form is modal and exists for the
// test only while that callback runs.
class TelaDetalheNotaEntradaTest : public DetalheTest {
protected:
    // Inserts an open invoice whose key and number are both n, so one number serves to click it,
    // query it and link to it. colunas and valores extend the two lists in the same order:
    // id_boletim_ocorrencia_dev with 7801 becomes an extra last column and an extra last value.
    // Left empty, they add no comma either.
    void nota(int n, const QString& colunas = {}, const QString& valores = {}, int categoria = 3001)
    {
        // The category is filled in after the extra columns and values, so a percent sign followed
        // by a digit in those texts would be taken for a placeholder.
        exec(QStringLiteral("INSERT INTO korva_mat.nota_entrada "
                            "(sequencial_nota_entrada, nota_entrada, codigo_empresa,"
                            " situacao, origem, data_entrada, data_emissao, "
                            "sequencial_categoria, codigo_indice,"
                            " codigo_fornecedor, valor_total, especie, serie%2) "
                            "VALUES (%1, %1, 301, 'A', 'M',"
                            " DATE '2026-12-15', DATE '2026-12-06', %4, 1, 3001, "
                            "10, 'NFE', '1'%3)")
                 .arg(n)
                 .arg(colunas.isEmpty() ? QString() : u", "_s + colunas,
                      valores.isEmpty() ? QString() : u", "_s + valores)
                 .arg(categoria));
    }

    // Opens the list, selects invoice n, presses the alter button and runs drive on the detail
    // that appears. Everything happens before it returns, so drive may capture the test's locals
    // by reference.
    void altera(int n, const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& drive)
    {
        test::ScriptedDialogs dialogs;
        abreLista(dialogs, [&](TF_Nota_Entrada_Novo& l) {
            clicaLinha(l, n);
            // Queued before the press, since the modal detail opens and ends within it.
            dialogs.expectModal([&](QWidget* w) {
                drive(*qobject_cast<TF_Nota_Entrada_Detalhe_Novo*>(w));
                return 0;
            });
            ASSERT_TRUE(test::UiDriver::pressButton(l.B_Altera));
        });
        dialogs.verify();
    }
};

TEST_F(TelaDetalheNotaEntradaTest, TheShowFollowsTheInvoiceAndTheConfiguration)
{
    // Category 3020 does not require a purchase order and validates the purchase commission. The
    // active workflow group is there in all three cases, so the differences between them come from
    // the invoice, its category or the configuration.
    exec(u"INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, "
         u"descricao, utiliza_permissao_usuario,"
         u" obrigatorio_ordem_compra, contrato_despesa, imprime_nota, "
         u"id_modelo_documento_efd, valida_comissao_compra)"
         u" VALUES (3020, 'Sem ordem de compra', 0, 0, 0, 0, 1, 1);"
         u"INSERT INTO korva_ger.grupo_workflow (id_grupo_workflow, id_tabela_base, ativo) VALUES (1, 1, 1)"_s);
    nota(7701);
    nota(7702, {}, {}, 3020);
    // Changed after the insert because nota already lists origem, and PostgreSQL refuses a column
    // named twice in an INSERT.
    exec(u"UPDATE korva_mat.nota_entrada SET origem = 'R' WHERE sequencial_nota_entrada = 7701"_s);
    struct Caso {
        const char* nome;
        int nota;
        const char* config; // korva.config_korva's columns set before the list opens
        std::function<void(TF_Nota_Entrada_Detalhe_Novo&)> confere;
    };
    // The invoices enter on 15/12/2026. The cost group shows with a cost start of 01/12 and is
    // hidden with 20/12 or with none; a start on the entry day itself is not covered. The tax
    // group's title goes by the country code.
    const Caso casos[] = {
        {"origem R", 7701, "data_sistema_custo_ne = NULL, codigo_pais_empresa = 1058",
         [](auto& d) {
             EXPECT_FALSE(d.GroupBox1->isEnabled());
             EXPECT_TRUE(d.GrCusto->isHidden());
             EXPECT_EQ(d.GrIcmsIpi->title(), u"ICMS/IPI/PIS/COFINS/ISS"_s);
             EXPECT_EQ(d.obriga_ordem_compra, 1);
             EXPECT_TRUE(d.panel_Solicitante->isHidden());
             EXPECT_TRUE(d.Pnl_FechamentoComissaEntidade->isHidden());
         }},
        {"custo anterior à entrada", 7702, "data_sistema_custo_ne = DATE '2026-12-01', codigo_pais_empresa = 5860",
         [](auto& d) {
             EXPECT_TRUE(d.GroupBox1->isEnabled());
             EXPECT_FALSE(d.GrCusto->isHidden());
             EXPECT_EQ(d.GrIcmsIpi->title(), u"IVA"_s);
             EXPECT_EQ(d.obriga_ordem_compra, 0);
             EXPECT_FALSE(d.panel_Solicitante->isHidden());
             EXPECT_FALSE(d.Pnl_FechamentoComissaEntidade->isHidden());
             EXPECT_EQ(d.Lb_ComissaoEntidade->text(), u"Fechamento Comissão Compra"_s);
         }},
        {"custo posterior à entrada", 7702, "data_sistema_custo_ne = DATE '2026-12-20', codigo_pais_empresa = 1058",
         [](auto& d) { EXPECT_TRUE(d.GrCusto->isHidden()); }},
    };
    // The configuration is written before altera opens the list, and each case opens both screens
    // afresh.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        exec(u"UPDATE korva.config_korva SET "_s + QLatin1String(c.config));
        altera(c.nota, c.confere);
    }
    // Reached even when an assertion fails above: ASSERT leaves only the lambda or function it
    // stands in, so the loop goes on to this clean-up.
    exec(u"UPDATE korva.config_korva SET data_sistema_custo_ne = NULL, "
         u"codigo_pais_empresa = 1058;"
         u"DELETE FROM korva_ger.grupo_workflow"_s);
}

// Row 1 names no company and answers for 301 and 302 alike; row 2 belongs to 302 and must not
// answer for 301.
TEST_F(TelaDetalheNotaEntradaTest, TheTaxObservationOfNoCompanyServesEveryCompany)
{
    exec(u"INSERT INTO korva_mat.observacao_imposto (id_observacao_imposto, "
         u"sequencial_natureza_operacao,"
         u" codigo_tipo_imposto, codigo_tipo_tributacao, codigo_empresa, "
         u"observacao) VALUES"
         u" (1, 1102, 1, 1, NULL, 'Crédito de ICMS'), (2, 1102, 1, 2, 302, 'Isenta na 302')"_s);
    test::ScriptedDialogs dialogs;
    abreLista(dialogs, [&](TF_Nota_Entrada_Novo&) {
        // The lookup is called on the detail that exists while the list is open, with no invoice
        // opened in it.
        ASSERT_TRUE(F_Nota_Entrada_Detalhe_Novo);
        TF_Nota_Entrada_Detalhe_Novo& d = *F_Nota_Entrada_Detalhe_Novo;
        EXPECT_EQ(d.Observacao_Imposto(301, 1, 1, 1102).toString(), u"Crédito de ICMS"_s);
        EXPECT_EQ(d.Observacao_Imposto(302, 1, 1, 1102).toString(), u"Crédito de ICMS"_s);
        // The arguments are company, taxation type, tax type and operation nature, so the two
        // types come in the reverse of the insert's order: 2, 1 here finds the row stored as tax
        // 1, taxation 2.
        EXPECT_EQ(d.Observacao_Imposto(302, 2, 1, 1102).toString(), u"Isenta na 302"_s);
        EXPECT_EQ(d.Observacao_Imposto(301, 2, 1, 1102).toString(), QString());
    });
    dialogs.verify();
}

// Two invoices that complement each other: the origin search of a third
// that complements one of them ends, and the save goes through.
TEST_F(TelaDetalheNotaEntradaTest, ACircleOfComplementsEnds)
{
    exec(u"INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, "
         u"descricao, utiliza_permissao_usuario,"
         u" nota_complemento, imprime_nota, atualiza_estoque_entrada, "
         u"id_modelo_documento_efd) VALUES"
         u" (3021, 'Complemento de compra', 0, 1, 0, 'N', 1)"_s);
    // With 8103 complementing 8101, the links run 8103, 8101, 8102, 8101 and so on: a search that
    // only followed them would never reach an invoice without a complement.
    nota(8101, u"nota_complemento, serie_complemento"_s, u"8102, '1'"_s, 3021);
    nota(8102, u"nota_complemento, serie_complemento"_s, u"8101, '1'"_s, 3021);
    test::ScriptedDialogs dialogs;
    QString chaveNota;
    novo(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        valida(d, 8103);
        digita(d.DBEdit28, u"3021"_s);
        poe(d, "NOTA_COMPLEMENTO", 8101);
        poe(d, "SERIE_COMPLEMENTO", u"1"_s);
        // Taken before the save, while the new row is surely the current one; the query after the
        // screen closes needs it.
        chaveNota = campo(d, "SEQUENCIAL_NOTA_ENTRADA");
        ASSERT_TRUE(test::UiDriver::pressButton(d.B_Grava));
    });
    dialogs.verify();
    EXPECT_EQ(
        scalar(u"SELECT nota_complemento FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = "_s + chaveNota),
        u"8101"_s);
}

// A closed return's bulletin is marked invoiced in the save's transaction:
// a save refused at the write leaves it open.
TEST_F(TelaDetalheNotaEntradaTest, TheBulletinOfAClosedInvoiceIsMarkedOnlyWhenTheSaveCommits)
{
    exec(u"INSERT INTO korva_ven.boletim_ocorrencia_dev "
         u"(id_boletim_ocorrencia_dev, situacao) VALUES"
         u" (7801, 'A'), (7802, 'A')"_s);
    nota(7811, u"id_boletim_ocorrencia_dev"_s, u"7801"_s);
    nota(7812, u"id_boletim_ocorrencia_dev"_s, u"7802"_s);
    // A second session, so that the change to 7811 comes from outside the connection the screen
    // works on.
    test::ConnPtr outra = database().connect();
    for (int n : {7811, 7812}) {
        SCOPED_TRACE(n);
        altera(n, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            // As the close leaves the row.
            poe(d, "SITUACAO", u"F"_s);
            poe(d, "DESCRICAO_SITUACAO", u"FECHADA"_s);
            // Changing 7811 behind the open detail makes its save fail at the write. 7812 goes
            // through the same steps without the interference and shows the commit.
            if (n == 7811)
                naConexao(outra.get(), u"UPDATE korva_mat.nota_entrada SET situacao = 'C'"
                                       u" WHERE sequencial_nota_entrada = 7811"_s);
            test::UiDriver::pressButton(d.B_Grava);
        });
    }
    // The refused write of 7811 is the one error expected; the save of 7812 adds none.
    ASSERT_EQ(m_erros.size(), 1);
    m_erros.clear();
    EXPECT_EQ(scalar(u"SELECT string_agg(id_boletim_ocorrencia_dev || situacao, ' ' ORDER "
                     u"BY 1)"
                     u" FROM korva_ven.boletim_ocorrencia_dev WHERE id_boletim_ocorrencia_dev IN (7801, 7802)"_s),
              u"7801A 7802I"_s);
}

} // namespace
} // namespace korva::detalhe_entrada
