// Saving, new and leaving the inbound-invoice detail as a user does: the
// footer's amounts make the total; "&Novo" on an invoice the close leaves
// with divergences stays on it; leaving one asks; a changed number is
// audited only with the row stored. Also the items' apportionment check and
// the suggested first due date the titles take.
#include "inbound/Detalhe.h"

#include "inbound/detail/U_Consulta_Divergencia_Detalhe_Novo.h"
#include "inbound/detail/itens/U_Nota_Entrada_Itens.h"
#include "db/Query.h"
#include "ui/SpeedButton.h"

#include <QCheckBox>

namespace korva::detalhe_entrada {
namespace {

class SalvaNotaEntradaTest : public DetalheTest {
protected:
    void nota(int n, const QString& colunas = {}, const QString& valores = {})
    {
        exec(QStringLiteral("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa,"
                            " situacao, origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,"
                            " codigo_fornecedor, valor_total, especie, serie%2) VALUES (%1, %1, 301, 'A', 'M',"
                            " DATE '2026-12-15', DATE '2026-12-06', 3001, 1, 3001, 77, 'NFE', '1'%3)")
                 .arg(n)
                 .arg(colunas.isEmpty() ? QString() : u", "_s + colunas, valores.isEmpty() ? QString() : u", "_s + valores));
    }

    void altera(test::ScriptedDialogs& dialogs, int n, const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& drive)
    {
        alteraLocalizada(dialogs, n, drive, todasSituacoes);
    }

    static double total(TF_Nota_Entrada_Detalhe_Novo& d)
    {
        return d.Lista->Q_Nota_Entrada->fieldByName(u"VALOR_TOTAL"_s).asFloat();
    }
};

// Products 1000, discount 50, freight 30, expenses 20, IPI 10, ST 5 and no
// service make 1015; without products the discount's exit leaves the total,
// the freight's and the IPI's always recompute it; an import invoice under
// CAT 108 keeps the total it was given.
TEST_F(SalvaNotaEntradaTest, TheFooterAmountsMakeTheTotal)
{
    nota(9301);
    test::ScriptedDialogs dialogs;
    altera(dialogs, 9301, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        struct Passo {
            ui::DBEdit* edit;
            const char* valor;
            double total;
        };
        const Passo semProdutos[] = {
            {d.Itens->DBEdit8, "5", 77},
            {d.DBEdit6, "3", -2},
            {d.DBEdit27, "10", 8},
        };
        for (const Passo& p : semProdutos) {
            SCOPED_TRACE(p.edit->objectName().toStdString());
            digita(p.edit, QLatin1String(p.valor));
            EXPECT_DOUBLE_EQ(total(d), p.total);
        }
        const Passo passos[] = {
            {d.DBEdit7, "1000", 1008},     {d.Itens->DBEdit8, "50", 963}, {d.DBEdit6, "30", 990},
            {d.Itens->DBEdit9, "20", 1010}, {d.DBEdit27, "10", 1010},      {d.DBEdit26, "5", 1015},
            {d.DBEdit29, "0", 1015},
        };
        for (const Passo& p : passos) {
            SCOPED_TRACE(p.edit->objectName().toStdString());
            digita(p.edit, QLatin1String(p.valor));
            EXPECT_DOUBLE_EQ(total(d), p.total);
        }
        d.v_nf_importacao_cat108 = true;
        digita(d.DBEdit6, u"40"_s);
        EXPECT_DOUBLE_EQ(total(d), 1015);
        d.v_nf_importacao_cat108 = false;
        d.Lista->Q_Nota_Entrada->cancel();
    });
    dialogs.verify();
}

// "&Novo" presses the close: an invoice left with divergences keeps the
// screen; leaving it then asks, and No keeps it open.
TEST_F(SalvaNotaEntradaTest, NewOnAnInvoiceLeftWithDivergencesStaysAndLeavingAsks)
{
    exec(u"INSERT INTO korva_mat.material (codigo_material, nome) VALUES (9301, 'BEZERRO') ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, codigo_fornecedor) VALUES"
         " (2026, 93, 3001) ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra,"
         " codigo_material, quantidade, valor_unitario) VALUES (9301, 2026, 93, 9301, 1, 10);"_s);
    nota(9311);
    exec(u"INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
         " quantidade, valor_unitario, valor_total) VALUES (9311, 9311, 9301, 3, 10, 30);"
         "INSERT INTO korva_mat.ordem_compra_entregue (id_ordem_compra_entregue, sequencial_nota_entrada,"
         " numero_ordem_compra, ano_ordem_compra) VALUES (9311, 9311, 93, 2026)"_s);
    test::ScriptedDialogs dialogs;
    altera(dialogs, 9311, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        dialogs.expectModal([](QWidget* w) {
            EXPECT_TRUE(qobject_cast<TF_Consulta_Divergencia_Detalhe_Novo*>(w));
            return 0;
        });
        EXPECT_TRUE(test::UiDriver::pressButton(d.B_Novo));
        EXPECT_EQ(d.Lista->Q_Nota_Entrada->state(), db::DatasetState::Edit);
        EXPECT_EQ(campo(d, "SEQUENCIAL_NOTA_ENTRADA"), u"9311"_s);
        EXPECT_EQ(campo(d, "SITUACAO"), u"D"_s);
        dialogs.expectMessage(u"Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?"_s, ui::No);
        EXPECT_TRUE(test::UiDriver::pressButton(d.B_Sair));
        EXPECT_TRUE(d.isVisible());
        dialogs.expectMessage(u"Ainda possue(m) divergência(s) para esta nota. Deseja realmente sair?"_s, ui::Yes);
        EXPECT_TRUE(test::UiDriver::pressButton(d.B_Sair));
        EXPECT_FALSE(d.isVisible());
    });
    dialogs.verify();
    EXPECT_EQ(scalar(u"SELECT situacao FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 9311"_s), u"D"_s);
}

// A changed number of an invoice the validation leaves open is audited with
// the save that stores it (the close's), whatever the close then finds; a
// refused save logs nothing.
TEST_F(SalvaNotaEntradaTest, AChangedNumberIsAuditedOnlyWithTheStoredRow)
{
    exec(u"UPDATE korva.config_korva SET ativa_log_auditoria = 0"_s);
    nota(9321, u"importacao_drovelin_api"_s, u"TIMESTAMP '2026-12-14 10:00:00'"_s);
    // Its reception weighs more than it under its old number: the warning keeps
    // it open, so the save presses the close.
    nota(9322);
    exec(u"INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, numero_nota, serie) VALUES"
         " (9322, 301, 9322, '1');"
         "INSERT INTO korva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, peso) VALUES"
         " (9322, 9322, 10)"_s);
    auto registros = [this] {
        return scalar(u"SELECT string_agg(observacao, ' / ' ORDER BY observacao) FROM korva.log_korva"
                      " WHERE form = 'F_Nota_Entrada_Detalhe'"_s);
    };
    for (int n : {9321, 9322}) {
        SCOPED_TRACE(n);
        test::ScriptedDialogs dialogs;
        altera(dialogs, n, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            digita(d.DBEdit4, QString::number(n + 70));
            if (n == 9322)
                dialogs.expectModal([](QWidget* w) {
                    EXPECT_TRUE(qobject_cast<TF_Consulta_Divergencia_Detalhe_Novo*>(w));
                    return 0;
                });
            if (n == 9321)
                dialogs.expectMessage(u"Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para "
                                      "manutenção utilizar o cadastro de Manutenção Nota Entrada! "_s);
            EXPECT_TRUE(test::UiDriver::pressButton(d.B_Grava));
            EXPECT_EQ(d.isVisible(), n == 9321);
            if (n == 9321)
                d.Lista->Q_Nota_Entrada->cancel();
        });
        dialogs.verify();
    }
    EXPECT_EQ(registros(), u"(Alteração) Numero Antigo da Nota: 9322 - Numero Novo da Nota: 9392 - Usuário: KORVA_TESTE"
                           " - Data: 16/12/2026"_s);
    EXPECT_EQ(scalar(u"SELECT string_agg(concat(nota_entrada, situacao), ' ' ORDER BY nota_entrada) FROM"
                     " korva_mat.nota_entrada WHERE sequencial_nota_entrada IN (9321, 9322)"_s),
              u"9321A 9392F"_s);
}

// Items examined (a category with cost objects per item, or a direct
// application) agree with their cost shares to the cent.
TEST_F(SalvaNotaEntradaTest, TheApportionmentCheckCountsCents)
{
    nota(9331, u"descontos, total_produtos"_s, u"1, 300"_s);
    exec(u"INSERT INTO korva_mat.material (codigo_material, nome) VALUES (9331, 'A'), (9332, 'B'), (9333, 'C'),"
         " (9334, 'D') ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES (9331, 301,"
         " 'Geral') ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
         " codigo_almoxarifado, quantidade, valor_total, desconto_nota, valor_frete, aplicacao_direta) VALUES"
         " (93311, 9331, 9331, 9331, 1, 100.10, 0, 0.20, 1), (93312, 9331, 9332, 9331, 1, 100, 0.01, 0, 1),"
         " (93313, 9331, 9333, 9331, 1, 0, 0, 0, 1), (93314, 9331, 9334, 9331, 1, 50, 0, 0, 0);"
         "INSERT INTO korva_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, sequencial_nota_entrada,"
         " codigo_material, codigo_almoxarifado, valor) VALUES (93311, 9331, 9331, 9331, 100.30),"
         " (93312, 9331, 9332, 9331, 100)"_s);
    test::ScriptedDialogs dialogs;
    altera(dialogs, 9331, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        // The first item's 100.10 + 0.20 is 100.30000000000001 in binary: the
        // difference past the cent does not count; the second's share of the
        // discount makes one cent.
        db::Query& itens = *d.Q_Item_Entrada;
        itens.last();
        dialogs.expectMessage(u"Existem os itens (9332) com divergência de rateio de custo. Necessário ajustar antes de "
                              "adicionar os títulos a pagar!"_s);
        bool recusou = false;
        try {
            d.verificaDivergenciaRateioItem();
        } catch (...) {
            recusou = ui::isSilentAbort(std::current_exception());
        }
        EXPECT_TRUE(recusou);
        EXPECT_EQ(itens.recNo(), 1);
    });
    dialogs.verify();
}

// The first due date: the purchase process's payment form after the
// emission, else the company's minimum days, else none; for sales orders the
// condition's first installment.
TEST_F(SalvaNotaEntradaTest, TheSuggestedDueDate)
{
    exec(u"INSERT INTO korva_mat.forma_pagamento (codigo_forma_pagamento, descricao, dias) VALUES (931, '30 dias', 30),"
         " (932, 'Antecipado', -5);"
         "INSERT INTO korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, codigo_fornecedor, ano_processo,"
         " numero_processo) VALUES (2026, 94, 3001, 2026, 940);"
         "INSERT INTO korva_mat.pagamento_compra (id_pagamento_compra, ano_processo, numero_processo, codigo_fornecedor,"
         " codigo_forma_pagamento, data_vencimento) VALUES (9401, 2026, 940, 3001, 932, DATE '2026-12-01'),"
         " (9402, 2026, 940, 3001, 931, DATE '2026-12-20');"
         "INSERT INTO korva_ven.condicao_pagamento (sequencial_condicao_pagamento, descricao) VALUES (9341, '28/56')"
         " ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_ven.parcela_condicao (id_parcela_condicao, sequencial_condicao_pagamento, numero_parcela,"
         " quantidade_dias) VALUES (93412, 9341, 2, 56), (93411, 9341, 1, 28);"
         "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, sequencial_condicao_pagamento) VALUES (9341, 301,"
         " 9341)"_s);
    nota(9341);
    nota(9342);
    exec(u"INSERT INTO korva_mat.ordem_compra_entregue (id_ordem_compra_entregue, sequencial_nota_entrada,"
         " numero_ordem_compra, ano_ordem_compra) VALUES (9341, 9341, 94, 2026)"_s);
    struct Caso {
        int nota, origem;
        const char* minimo; // the company's minimum days
        const char* vencimento;
    };
    const Caso casos[] = {{9341, 1, "NULL", "05/01/2027"}, {9342, 1, "10", "16/12/2026"}, {9342, 1, "0", ""},
                          {9342, 0, "0", "03/01/2027"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.vencimento);
        exec(u"INSERT INTO korva_fin.parametros (codigo_empresa, dias_minimo_vencimento) VALUES (301, %1)"
             " ON CONFLICT (codigo_empresa) DO UPDATE SET dias_minimo_vencimento = EXCLUDED.dias_minimo_vencimento"_s
                 .arg(QLatin1String(c.minimo)));
        test::ScriptedDialogs dialogs;
        altera(dialogs, c.nota, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            // The caller lists the sales orders under key 70 of its session.
            if (c.origem == 0)
                naConexao(u"INSERT INTO korva.clausula_in (chave, numero) VALUES (70, 9341)"_s);
            QString vencimento = u"x"_s;
            d.VencimentoSugerido(c.origem, vencimento);
            EXPECT_EQ(vencimento, QLatin1String(c.vencimento));
        });
        dialogs.verify();
    }
}

// "Selecionar Todos" and "Desmarcar Todos" tick and untick every item and
// leave the cursor on the item it was on.
TEST_F(SalvaNotaEntradaTest, SelectAllAndNoneTickEveryItem)
{
    nota(9351);
    exec(u"INSERT INTO korva_mat.material (codigo_material, nome) VALUES (9351, 'A'), (9352, 'B') ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES (9351, 301,"
         " 'Geral') ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
         " codigo_almoxarifado, quantidade, valor_total) VALUES (93511, 9351, 9351, 9351, 1, 10),"
         " (93512, 9351, 9352, 9351, 1, 20)"_s);
    test::ScriptedDialogs dialogs;
    altera(dialogs, 9351, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        db::Query& itens = *d.Q_Item_Entrada;
        ASSERT_EQ(itens.recordCount(), 2);
        itens.last();
        auto marcados = [&itens] {
            QString r;
            for (int i = 0; i < itens.recordCount(); ++i)
                r += itens.fieldByName(u"SELECIONADO"_s).valueAt(i).toString();
            return r;
        };
        EXPECT_TRUE(test::UiDriver::pressButton(d.b_MarcarTodos));
        EXPECT_EQ(marcados(), u"11"_s);
        EXPECT_EQ(itens.recNo(), 2);
        EXPECT_FALSE(d.vSelecao);
        EXPECT_TRUE(test::UiDriver::pressButton(d.b_DesmarcarTodos));
        EXPECT_EQ(marcados(), u"00"_s);
    });
    dialogs.verify();
}

} // namespace
} // namespace korva::detalhe_entrada
