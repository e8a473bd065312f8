// A return invoice taking its customer's return bulletins: what the search
// offers, what each link or unlink writes and leaves on the header, the
// refusals, a bulletin taken meanwhile by another workstation, and the
// financial rule a close needs.
#include "inbound/Detalhe.h"

#include "db/Field.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal5.h"
#include "inbound/detail/boletins/U_Nota_Entrada_Boletins.h"
#include "support/UiDriver.h"
#include "ui/DBRadioGroup.h"
#include "ui/DBTableView.h"
#include "ui/SpeedButton.h"

#include <QDialog>
#include <QGroupBox>

namespace korva::detalhe_entrada {
namespace {

constexpr int kNotaBoletins = 13420;

class BoletinsNotaEntradaTest : public DetalheTest {
protected:
    void SetUp() override
    {
        DetalheTest::SetUp();
        if (!s_boletins) {
            exec(QStringLiteral(
                "UPDATE korva.config_korva SET inicio_nova_dev_financeira = DATE '2026-12-01';"
                "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario,"
                " devolucao, imprime_nota, imprime_nota_devolucao, solicitar_boletim_ocorrencia, id_modelo_documento_efd)"
                " VALUES (13420, 'Devolução com boletim', 0, 1, 0, 0, 1, 1);"
                "INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, cgc_matriz, uf) VALUES"
                " (13420, 3002, 'MERCADO MATRIZ', '11444777000161', NULL, 'SP'),"
                " (13421, 3002, 'MERCADO FILIAL', '11444777000242', '11444777000161', 'SP'),"
                " (13422, 3003, 'MERCADO FECHADO', '11444777000323', '11444777000161', 'SP');"
                "INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES"
                " (13420, 'Boleto', 'BL'), (13421, 'Cartão', 'CT');"
                "INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, id_especie_cobranca) VALUES"
                " (13421, 301, 13420, 13420), (13422, 301, 13421, 13421), (13427, 301, 13420, 13420),"
                " (13428, 301, 13420, 13420);"
                "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, sequencial_pedido, codigo_cliente, nota_saida)"
                " VALUES (13421, 13421, 13420, 9421), (13422, 13422, 13421, 9422), (13427, 13427, 13420, 9427),"
                " (13428, 13428, 13420, 9428);"
                "INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, data, sequencial_pedido,"
                " codigo_cliente, codigo_empresa, operacao, nota_entrada, gera_recepcao_fisica) VALUES"
                " (13421, DATE '2026-12-10', 13421, 13420, 301, 'I', 0, 1),"
                " (13422, DATE '2026-12-11', 13422, 13421, 301, 'P', 0, 0),"
                " (13423, DATE '2026-12-11', 13421, 13420, 301, 'P', 0, 0),"
                " (13424, DATE '2026-12-11', 13421, 13420, 301, 'R', 0, 0),"
                " (13425, DATE '2026-12-11', 13421, 13420, 301, 'I', 1, 0),"
                " (13426, DATE '2026-12-11', 13421, 3001, 301, 'I', 0, 0),"
                " (13427, DATE '2026-12-12', 13427, 13420, 301, 'I', 0, 0),"
                " (13428, DATE '2026-12-12', 13428, 13420, 301, 'I', 0, 0),"
                " (13430, DATE '2026-12-12', 13421, 13422, 301, 'I', 0, 0);"
                "INSERT INTO korva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item,"
                " id_boletim_ocorrencia_dev, sequencial_produto, codigo_unidade_medida, peso, quantidade, valor_unitario)"
                " VALUES (134211, 13421, 1, 'KG', 10, 99, 5), (134212, 13421, 2, 'UN', 99, 2, 7.5),"
                " (134221, 13422, 1, NULL, 4, 1, 2.5), (134271, 13427, 1, 'KG', 1, 1, 1),"
                " (134281, 13428, 1, 'KG', 3, 1, 3), (134301, 13430, 1, 'KG', 2, 1, 4);"));
            // A live invoice of another category holds bulletin 13427 without the flag.
            nota(13429, 3004);
            exec(u"UPDATE korva_ven.boletim_ocorrencia_dev SET sequencial_nota_entrada = 13429"
                 " WHERE id_boletim_ocorrencia_dev = 13427"_s);
            s_boletins = true;
        }
        exec(u"UPDATE korva_ven.boletim_ocorrencia_dev SET sequencial_nota_entrada = NULL, nota_entrada = 0"
             " WHERE id_boletim_ocorrencia_dev IN (13421, 13422, 13423, 13428, 13430)"_s);
        nota(kNotaBoletins, 13420);
    }

    // An open return invoice of customer 13420 entered on 15/12/2026, its
    // products value typed before any bulletin.
    void nota(int n, int categoria, double produtos = 0)
    {
        exec(QStringLiteral("DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = %1;"
                            "INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa,"
                            " situacao, origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,"
                            " codigo_cliente, valor_total, total_produtos, especie, serie)"
                            " VALUES (%1, %1, 301, 'A', 'M', DATE '2026-12-15', NULL, %2, 1, 13420, %3, %3, 'NFE', '1')")
                 .arg(n)
                 .arg(categoria)
                 .arg(produtos));
    }

    // The search answered: what it offered (the "Número" column) into
    // oferecidas, escolhe chosen; antes runs while the dialog is open.
    static void pesquisa(test::ScriptedDialogs& dialogs, const QString& escolhe, QStringList* oferecidas = nullptr,
                         std::function<void()> antes = {})
    {
        dialogs.expectModal([escolhe, oferecidas, antes](QWidget* w) {
            auto* p = qobject_cast<TF_PesquisaGlobal5*>(w);
            EXPECT_TRUE(p);
            if (!p)
                return int(QDialog::Rejected);
            if (oferecidas) {
                oferecidas->clear();
                for (p->Query->first(); !p->Query->eof(); p->Query->next())
                    *oferecidas << p->Query->fields().at(0)->asString();
                oferecidas->sort();
            }
            if (antes)
                antes();
            EXPECT_TRUE(p->Query->locate(p->Query->fields().at(0)->fieldName(), escolhe));
            return int(QDialog::Accepted);
        });
    }

    // Bulletins as the database holds them: id:invoice:flag, by id.
    QString boletins()
    {
        return scalar(u"SELECT string_agg(concat(id_boletim_ocorrencia_dev, ':', sequencial_nota_entrada, ':',"
                      " nota_entrada), ' ' ORDER BY id_boletim_ocorrencia_dev) FROM korva_ven.boletim_ocorrencia_dev"
                      " WHERE id_boletim_ocorrencia_dev IN (13421, 13422, 13428)"_s);
    }

    static QString cabecalho(TF_Nota_Entrada_Detalhe_Novo& d)
    {
        QStringList s;
        for (const char* c : {"CODIGO_CLIENTE", "TOTAL_PRODUTOS", "VALOR_TOTAL", "REGRA_FINANCEIRA_DEVOLUCAO"})
            s << campo(d, c);
        return s.join(u'|');
    }

    static inline bool s_boletins = false;
};

// The customer's and its branches' free bulletins are offered; the first link
// sets the customer and the emission date and saves the invoice, the second
// adds its total; a card-paid order forces the refund; unlinking gives the
// bulletin back and takes its total off.
TEST_F(BoletinsNotaEntradaTest, LinkingSetsTheHeaderAndUnlinkingGivesTheBulletinBack)
{
    test::ScriptedDialogs dialogs;
    alteraLocalizada(dialogs, kNotaBoletins, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        ASSERT_TRUE(d.GroupBox6->isVisible());
        ASSERT_TRUE(d.GRB_RegraFinanceira->isVisible());
        TF_Nota_Entrada_Boletins& b = *d.Boletins;
        QStringList oferecidas;
        pesquisa(dialogs, u"13421"_s, &oferecidas);
        ASSERT_TRUE(test::UiDriver::pressButton(d.SpeedButton8));
        EXPECT_EQ(oferecidas, (QStringList{u"13421"_s, u"13422"_s, u"13423"_s, u"13427"_s, u"13428"_s, u"13430"_s}));
        EXPECT_EQ(b.Q_BO->recordCount(), 1);
        EXPECT_EQ(cabecalho(d), u"13420|65|65|"_s);
        EXPECT_FALSE(campo(d, "DATA_EMISSAO").isEmpty());
        EXPECT_EQ(boletins(), u"13421:13420:1 13422::0 13428::0"_s);
        EXPECT_EQ(scalar(u"SELECT concat(total_produtos, '|', data_emissao IS NOT NULL) FROM korva_mat.nota_entrada"
                         " WHERE sequencial_nota_entrada = 13420"_s),
                  u"65.00|t"_s);
        EXPECT_FALSE(b.cxDB_RegraFinanceira->readOnly());

        // The branch's bulletin of a card-paid order: added, and a refund.
        pesquisa(dialogs, u"13422"_s, &oferecidas);
        ASSERT_TRUE(test::UiDriver::pressButton(d.SpeedButton8));
        EXPECT_EQ(oferecidas, (QStringList{u"13422"_s, u"13423"_s, u"13427"_s, u"13428"_s, u"13430"_s}));
        EXPECT_EQ(cabecalho(d), u"13420|75|75|R"_s);
        EXPECT_TRUE(b.cxDB_RegraFinanceira->readOnly());

        // The card order's bulletin given back: the rule is free again.
        ASSERT_TRUE(b.Q_BO->locate(u"ID_BOLETIM_OCORRENCIA_DEV"_s, 13422));
        dialogs.expectMessage(u"Deseja excluir o registro selecionado?"_s, ui::Yes);
        ASSERT_TRUE(test::UiDriver::pressButton(d.SpeedButton9));
        EXPECT_EQ(cabecalho(d), u"13420|65|65|R"_s);
        EXPECT_FALSE(b.cxDB_RegraFinanceira->readOnly());
        EXPECT_EQ(boletins(), u"13421:13420:1 13422::0 13428::0"_s);

        // The only one given back leaves nothing.
        dialogs.expectMessage(u"Deseja excluir o registro selecionado?"_s, ui::Yes);
        ASSERT_TRUE(test::UiDriver::pressButton(d.SpeedButton9));
        EXPECT_TRUE(b.Q_BO->isEmpty());
        EXPECT_EQ(cabecalho(d), u"13420|0|0|R"_s);
        EXPECT_EQ(boletins(), u"13421::0 13422::0 13428::0"_s);
        d.Lista->Q_Nota_Entrada->cancel();
    });
    dialogs.verify();
}

// A bulletin without items, one a live invoice holds, and one another
// workstation takes while the search is open are refused, nothing written
// and the totals as they were; with a bulletin and no rule chosen the close
// is refused.
TEST_F(BoletinsNotaEntradaTest, RefusalsWriteNothingAndTheCloseNeedsTheRule)
{
    const QString tomado = u"Este B.O. já está cadastrado para a Nota Fiscal de Nº %1. Verifique esta Nota Fiscal ou"
                           " selecione um novo B.O. !"_s;
    test::ConnPtr outra = database().connect2();
    test::ScriptedDialogs dialogs;
    alteraLocalizada(dialogs, kNotaBoletins, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Boletins& b = *d.Boletins;
        pesquisa(dialogs, u"13423"_s);
        dialogs.expectMessage(u"Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. "_s,
                              ui::Ok, ui::MsgType::Warning);
        ASSERT_TRUE(test::UiDriver::pressButton(d.SpeedButton8));
        pesquisa(dialogs, u"13427"_s);
        dialogs.expectMessage(tomado.arg(13429), ui::Ok, ui::MsgType::Warning);
        ASSERT_TRUE(test::UiDriver::pressButton(d.SpeedButton8));
        // Listed free; the other workstation's invoice takes it first.
        pesquisa(dialogs, u"13428"_s, nullptr, [&] {
            naConexao(outra.get(), u"UPDATE korva_ven.boletim_ocorrencia_dev SET sequencial_nota_entrada = 13429,"
                                   " nota_entrada = 1 WHERE id_boletim_ocorrencia_dev = 13428"_s);
        });
        dialogs.expectMessage(tomado.arg(13429), ui::Ok, ui::MsgType::Warning);
        ASSERT_TRUE(test::UiDriver::pressButton(d.SpeedButton8));
        EXPECT_TRUE(b.Q_BO->isEmpty());
        EXPECT_EQ(cabecalho(d), u"13420|0|0|"_s);
        EXPECT_EQ(boletins(), u"13421::0 13422::0 13428:13429:1"_s);

        pesquisa(dialogs, u"13421"_s);
        ASSERT_TRUE(test::UiDriver::pressButton(d.SpeedButton8));
        ASSERT_EQ(b.Q_BO->recordCount(), 1);
        dialogs.expectMessage(u"Atenção! Para continuar escolha a Regra Financeira na aba Dados!"_s, ui::Ok,
                              ui::MsgType::Warning);
        ASSERT_TRUE(test::UiDriver::pressButton(d.b_conferir_nota));
        EXPECT_EQ(scalar(u"SELECT situacao FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 13420"_s),
                  u"A"_s);
        d.Lista->Q_Nota_Entrada->cancel();
    });
    dialogs.verify();
}

// The first bulletin's save refused (its customer's entity is inactive): the
// bulletin stays free and the products value and total are as they were.
TEST_F(BoletinsNotaEntradaTest, AFailedFirstLinkRestoresTheTotalsAndWritesNoLink)
{
    nota(kNotaBoletins, 13420, 12.5);
    test::ScriptedDialogs dialogs;
    alteraLocalizada(dialogs, kNotaBoletins, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        pesquisa(dialogs, u"13430"_s);
        // The identity's exit and the save both say so.
        dialogs.expectMessageStartingWith(u"Atenção! Esse Cliente encontra-se inativado no Sistema."_s);
        dialogs.expectMessageStartingWith(u"Atenção! Esse Cliente encontra-se inativado no Sistema."_s);
        ASSERT_TRUE(test::UiDriver::pressButton(d.SpeedButton8));
        EXPECT_TRUE(d.Boletins->Q_BO->isEmpty());
        EXPECT_EQ(d.Lista->Q_Nota_Entrada->fieldByName(u"TOTAL_PRODUTOS"_s).asFloat(), 12.5);
        EXPECT_EQ(d.Lista->Q_Nota_Entrada->fieldByName(u"VALOR_TOTAL"_s).asFloat(), 12.5);
        d.Lista->Q_Nota_Entrada->cancel();
    });
    dialogs.verify();
    EXPECT_EQ(scalar(u"SELECT concat(sequencial_nota_entrada, ':', nota_entrada) FROM korva_ven.boletim_ocorrencia_dev"
                     " WHERE id_boletim_ocorrencia_dev = 13430"_s),
              u":0"_s);
    EXPECT_EQ(scalar(u"SELECT total_produtos FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 13420"_s),
              u"12.50"_s);
}

} // namespace
} // namespace korva::detalhe_entrada
