#include "billing/Fixture.h"

#include "billing/nota_faturada/U_Faturamento_Nota_Saida.h"
#include "billing/nota_faturada/U_Faturamento_Nota_Saida_Item.h"
#include "billing/nota_faturada/U_Nota_Faturada.h"
#include "billing/nota_faturada/U_Nota_Fiscal_Cancela.h"
#include "db/Field.h"
#include "db/Params.h"
#include "finance/titulo_receber/U_Titulo_Receber_Novo.h"
#include "framework/C_PesquisaGlobal.h"
#include "support/FaturamentoRun.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/DBDateEdit.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBRadioGroup.h"
#include "ui/Edit.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <gtest/gtest.h>
#include <libpq-fe.h>

using namespace korva;

namespace {

using test::n;
using test::UiDriver;

// An invoice of the load list being invoiced, opened in the invoice detail
// form from the invoiced-documents list. Every test has its own company.
class NotaSaidaDetalheTest : public test::FaturamentoFixture {
protected:
    void SetUp() override
    {
        FaturamentoFixture::SetUp();
        static int k = 0;
        ++k;
        m_empresa = 600 + k * 10;
        c = std::make_unique<test::CenarioFaturamento>(session(), 1500000.0 + k * 10000.0);
        relogio(QDateTime(QDate(2026, 12, 16), QTime(10, 0)));
        ui::setExceptionHandler([this](std::exception_ptr e) {
            if (!ui::isSilentAbort(e))
                erros << ui::exceptionText(e);
        });
    }

    void TearDown() override
    {
        ui::setExceptionHandler(nullptr);
        c.reset();
        FaturamentoFixture::TearDown();
    }

    // The company of the line, the method, a category and a customer in SP
    // with an ICMS rule of 12% and CFOP 5101 for the group of every product.
    void prepara(const QString& ramo, const QString& metodo = QStringLiteral("METODO_A"), const QString& mais = {})
    {
        c->empresa(m_empresa, ramo);
        empresaDaSessao(m_empresa);
        if (scalar(QStringLiteral("SELECT count(*) FROM korva.config_korva")) == QLatin1String("0"))
            exec(QStringLiteral("INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0)"));
        exec(QStringLiteral("UPDATE korva.config_korva SET faturamento_manual = 1, controla_formulario = 0, "
                            "calculo_faturamento = '%1', tabela_pauta = NULL, plano_contas_unificado = 0")
                 .arg(metodo) +
             mais);
        exec(QStringLiteral("INSERT INTO korva_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('SP', 'São Paulo', 'SE') "
                            "ON CONFLICT DO NOTHING"));
        categoria = c->novaChave();
        c->insere(QStringLiteral("korva_ven.categoria_pedido"),
                  {{QStringLiteral("sequencial_categoria_pedido"), categoria}, {QStringLiteral("descricao"), QStringLiteral("Venda")}});
        grupo = c->novaChave();
        c->insere(QStringLiteral("korva_ven.grupo_icms"), {{QStringLiteral("sequencial_grupo_icms"), grupo}});
        c->insere(QStringLiteral("korva_ven.item_grupo_icms"), {{QStringLiteral("id_item_grupo_icms"), c->novaChave()},
                                                                 {QStringLiteral("sequencial_grupo_icms"), grupo},
                                                                 {QStringLiteral("sequencial_categoria_pedido"), categoria},
                                                                 {QStringLiteral("destino"), QStringLiteral("SE")},
                                                                 {QStringLiteral("aliquota_icms"), 12},
                                                                 {QStringLiteral("reducao"), 0},
                                                                 {QStringLiteral("codigo_natureza_operacao"), 5101}});
        cliente = c->novaChave();
        c->insere(QStringLiteral("korva_fin.cliente"), {{QStringLiteral("codigo_cliente"), cliente},
                                                        {QStringLiteral("razao_social"), QStringLiteral("Cliente SP")},
                                                        {QStringLiteral("uf"), QStringLiteral("SP")}});
        romaneio = c->romaneio(m_empresa);
        pedido = c->pedido(m_empresa, romaneio, categoria, {}, {{QStringLiteral("situacao"), QStringLiteral("F")}});
        // The invoicing screen lists load lists with something to invoice.
        c->item(pedido, 1, 1);
    }

    double produto(const QString& codigo, const QVariant& unidade = {}, bool comGrupo = true)
    {
        const double p = c->novaChave();
        c->insere(QStringLiteral("korva_ven.produto"), {{QStringLiteral("sequencial_produto"), p},
                                                        {QStringLiteral("codigo_produto"), codigo},
                                                        {QStringLiteral("descricao"), QStringLiteral("Produto ") + codigo},
                                                        {QStringLiteral("codigo_unidade_medida"), unidade},
                                                        {QStringLiteral("sequencial_grupo_icms"), comGrupo ? QVariant(grupo) : QVariant()}});
        return p;
    }

    double nota(const test::CenarioFaturamento::Colunas& mais = {})
    {
        const double k = c->novaChave();
        test::CenarioFaturamento::Colunas col{{QStringLiteral("sequencial_nota_saida"), k},
                                              {QStringLiteral("codigo_empresa"), m_empresa},
                                              {QStringLiteral("sequencial_pedido"), pedido},
                                              {QStringLiteral("sequencial_romaneio"), romaneio},
                                              {QStringLiteral("origem"), QStringLiteral("A")},
                                              {QStringLiteral("situacao"), QStringLiteral("G")},
                                              {QStringLiteral("nota_saida"), 1234},
                                              {QStringLiteral("especie"), QStringLiteral("NF")},
                                              {QStringLiteral("serie"), QStringLiteral("1")},
                                              {QStringLiteral("codigo_cliente"), cliente},
                                              {QStringLiteral("sequencial_categoria_pedido"), categoria},
                                              {QStringLiteral("data_emissao"), QDateTime(QDate(2026, 12, 16), QTime())},
                                              {QStringLiteral("frete"), 0},
                                              {QStringLiteral("peso_liquido"), 0},
                                              {QStringLiteral("valor_total"), 0}};
        for (const auto& m : mais)
            for (auto& x : col)
                if (x.first == m.first)
                    x.second = m.second;
        c->insere(QStringLiteral("korva_mat.nota_saida"), col);
        return k;
    }

    double item(double nota, double produto, const test::CenarioFaturamento::Colunas& col)
    {
        const double k = c->novaChave();
        test::CenarioFaturamento::Colunas t{{QStringLiteral("sequencial_item_saida_produto"), k},
                                            {QStringLiteral("sequencial_nota_saida"), nota},
                                            {QStringLiteral("sequencial_produto"), produto}};
        t.insert(t.end(), col.begin(), col.end());
        c->insere(QStringLiteral("korva_mat.item_saida_produto"), t);
        return k;
    }

    void lote(double item, double peso)
    {
        c->insere(QStringLiteral("korva_mat.item_saida_produto_lote"), {{QStringLiteral("id_item_saida_produto_lote"), c->novaChave()},
                                                                         {QStringLiteral("sequencial_item_saida_produto"), item},
                                                                         {QStringLiteral("peso"), peso}});
    }

    // The list on the load list and the invoice, then the detail form on it
    // driven by drive.
    void abreNota(double nota, test::ScriptedDialogs& dialogs, const std::function<void(TF_Faturamento_Nota_Saida&)>& drive)
    {
        abre(m_empresa);
        test::listaTodosOsEstados(*tela);
        ASSERT_TRUE(tela->Q_Romaneio->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio));
        F_Nota_Faturada->Ativa_Query(romaneio);
        ASSERT_TRUE(F_Nota_Faturada->Q_Nota_Fiscal->locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), nota));
        dialogs.expectModal([&drive](QWidget* w) {
            auto* f = qobject_cast<TF_Faturamento_Nota_Saida*>(w);
            EXPECT_TRUE(f);
            if (f)
                drive(*f);
            return 0;
        });
        F_Faturamento_Nota_Saida->AlteraRegistro(*F_Nota_Faturada->Q_Nota_Fiscal);
    }

    // As a user reaches it: the invoicing screen's "Detalhes" on the load list, the list's "Modifica" on the
    // invoice, then the detail form driven by drive.
    void abreNotaPelaLista(double nota, test::ScriptedDialogs& dialogs,
                           const std::function<void(TF_Faturamento_Nota_Saida&)>& drive)
    {
        abre(m_empresa);
        test::listaTodosOsEstados(*tela);
        ASSERT_TRUE(tela->Q_Romaneio->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio));
        dialogs.expectModal([nota](QWidget* w) {
            EXPECT_EQ(w, F_Nota_Faturada);
            EXPECT_TRUE(F_Nota_Faturada->Q_Nota_Fiscal->locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), nota));
            UiDriver::pressButton(F_Nota_Faturada->b_modifica);
            return 0;
        });
        dialogs.expectModal([&drive](QWidget* w) {
            auto* f = qobject_cast<TF_Faturamento_Nota_Saida*>(w);
            EXPECT_TRUE(f);
            if (f)
                drive(*f);
            return 0;
        });
        tela->Detalhes1->trigger();
    }

    // The item form driven by drive; its answer is what drive leaves.
    static void itemForm(test::ScriptedDialogs& dialogs, const std::function<void(TF_Faturamento_Nota_Saida_Item&)>& drive)
    {
        dialogs.expectModal([drive](QWidget* w) {
            auto* f = qobject_cast<TF_Faturamento_Nota_Saida_Item*>(w);
            EXPECT_TRUE(f);
            if (f)
                drive(*f);
            return 0;
        });
    }

    static db::Field& campo(const char* nome)
    {
        return F_Nota_Faturada->Q_Nota_Fiscal->fieldByName(QString::fromLatin1(nome));
    }

    std::unique_ptr<test::CenarioFaturamento> c;
    double m_empresa = 0, categoria = 0, grupo = 0, cliente = 0, romaneio = 0, pedido = 0;
    QStringList erros;
};

TEST_F(NotaSaidaDetalheTest, TotalsFollowTheLineTheMethodFreightTaxesAndDiscounts)
{
    struct Desconto {
        const char* tipo;
        double valor;
    };
    struct Caso {
        const char* nome;
        const char* ramo;
        const char* metodo;
        double frete;
        int freteFixo;
        const char* unidadeProduto;
        bool comItem;
        const char* tipoUnidade;
        double ipi;
        std::vector<Desconto> descontos;
        double gradeItem, produtos, total, volumes;
    } casos[] = {
        {"empty invoice totals its freight", "OUTR", "METODO_A", 7, 0, nullptr, false, "P", 0, {}, 0, 0, 7, 0},
        {"a P item without unit shows its weight, counts its quantity", "OUTR", "METODO_A", 0, 0, nullptr, true, "P", 0, {}, 300, 20, 20, 2},
        {"METODO_D adds IPI, not freight", "OUTR", "METODO_D", 7, 0, nullptr, true, "U", 5, {}, 20, 20, 25, 2},
        {"FRIG adds fixed freight, not ES discounts", "FRIG", "METODO_A", 7, 1, "KG", true, "P", 0, {{"ES", 3}, {"PR", 2}}, 300, 300, 305, 2},
        {"FRIG without fixed freight", "FRIG", "METODO_A", 7, 0, "KG", true, "P", 0, {{"PR", 2}}, 300, 300, 298, 2},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        prepara(QString::fromLatin1(k.ramo), QString::fromLatin1(k.metodo));
        exec(QStringLiteral("UPDATE korva_ven.categoria_pedido SET frete_valor_fixo = %1 WHERE sequencial_categoria_pedido = %2")
                 .arg(k.freteFixo)
                 .arg(n(categoria)));
        const double x = nota({{QStringLiteral("frete"), k.frete}});
        if (k.comItem)
            item(x, produto(QStringLiteral("P%1").arg(n(x)), k.unidadeProduto ? QVariant(QString::fromLatin1(k.unidadeProduto)) : QVariant()),
                 {{QStringLiteral("quantidade"), 2}, {QStringLiteral("peso_liquido"), 30}, {QStringLiteral("valor_unitario"), 10},
                  {QStringLiteral("tipo_unidade_medida"), QString::fromLatin1(k.tipoUnidade)}});
        if (k.ipi > 0)
            c->insere(QStringLiteral("korva_fis.tributacao_saida"), {{QStringLiteral("id_tributacao_saida"), c->novaChave()},
                                                                     {QStringLiteral("sequencial_nota_saida"), x},
                                                                     {QStringLiteral("codigo_tipo_imposto"), 2},
                                                                     {QStringLiteral("codigo_tipo_tributacao"), 1},
                                                                     {QStringLiteral("imposto_debitado"), k.ipi}});
        double todos = 0;
        for (const Desconto& d : k.descontos) {
            c->insere(QStringLiteral("korva_mat.nota_saida_desconto"), {{QStringLiteral("id_nota_saida_desconto"), c->novaChave()},
                                                                        {QStringLiteral("sequencial_nota_saida"), x},
                                                                        {QStringLiteral("tipo"), QString::fromLatin1(d.tipo)},
                                                                        {QStringLiteral("valor"), d.valor}});
            todos += d.valor;
        }
        test::ScriptedDialogs dialogs;
        abreNota(x, dialogs, [&](TF_Faturamento_Nota_Saida& f) {
            if (k.comItem) {
                EXPECT_EQ(f.Q_Item_Saida->fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat(), k.gradeItem);
            }
            f.Atualiza_Totais();
            EXPECT_EQ(campo("TOTAL_PRODUTOS").asFloat(), k.produtos);
            EXPECT_EQ(campo("VALOR_TOTAL").asFloat(), k.total);
            EXPECT_EQ(campo("QUANTIDADE_VOLUMES").asFloat(), k.volumes);
            // The discounts figure counts every discount row.
            EXPECT_EQ(f.Q_Total_Desconto->fieldByName(QStringLiteral("TOTAL_DESCONTO")).asFloat(), todos);
            f.Grava();
        });
        dialogs.verify();
        EXPECT_EQ(scalar(QStringLiteral("SELECT valor_total FROM korva_mat.nota_saida WHERE sequencial_nota_saida = ") + n(x)).toDouble(),
                  k.total);
        tela.reset();
        F_Faturamento = nullptr;
        ++m_empresa;
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

TEST_F(NotaSaidaDetalheTest, SavedItemsTakeTheirIcmsGroupOrAreRefused)
{
    prepara(QStringLiteral("OUTR"));
    const double x = nota();
    produto(QStringLiteral("COM"));
    produto(QStringLiteral("SEM"), {}, false);
    struct Caso {
        const char* nome;
        const char* codigo;
        QVariant natureza, aliquota;
        const char* mensagem;
        const char* gravado; // natureza/aliquota of the stored item, or empty
    } casos[] = {
        {"the group fills CFOP and rates", "COM", {}, {}, nullptr, "5101/12.0000"},
        {"filled tax fields are kept", "COM", 6102, 4, nullptr, "6102/4.0000"},
        {"no group stores nothing", "SEM", {}, {}, "Grupo Icms não encontrado para o produto!", ""},
        {"an unknown product is named", "NAOEXISTE", {}, {}, "Produto não cadastrado!", ""},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        exec(QStringLiteral("DELETE FROM korva_mat.item_saida_produto WHERE sequencial_nota_saida = ") + n(x));
        test::ScriptedDialogs dialogs;
        abreNota(x, dialogs, [&](TF_Faturamento_Nota_Saida& f) {
            itemForm(dialogs, [&](TF_Faturamento_Nota_Saida_Item& i) {
                db::Query& q = *f.Q_Item_Saida;
                q.fieldByName(QStringLiteral("CODIGO_PRODUTO")).setAsString(QString::fromLatin1(k.codigo));
                q.fieldByName(QStringLiteral("QUANTIDADE")).setAsFloat(1);
                q.fieldByName(QStringLiteral("VALOR_UNITARIO")).setAsFloat(10);
                q.fieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).setValue(k.natureza);
                q.fieldByName(QStringLiteral("ALIQUOTA_ICMS")).setValue(k.aliquota);
                if (k.natureza.isValid())
                    q.fieldByName(QStringLiteral("ALIQUOTA_REDUCAO")).setAsFloat(0);
                if (k.mensagem)
                    dialogs.expectMessage(QString::fromUtf8(k.mensagem), ui::Ok,
                                          k.codigo == std::string("SEM") ? ui::MsgType::Information : ui::MsgType::Error);
                ui::guard([&] { i.Grava(); });
            });
            f.B_AdicionaClick(f.B_Adiciona);
        });
        dialogs.verify();
        EXPECT_EQ(scalar(QStringLiteral("SELECT concat(codigo_natureza_operacao, '/', aliquota_icms) FROM korva_mat.item_saida_produto "
                                        "WHERE sequencial_nota_saida = ") + n(x)),
                  QString::fromLatin1(k.gravado));
        tela.reset();
        F_Faturamento = nullptr;
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

TEST_F(NotaSaidaDetalheTest, MetodoBWeightsCountTheSavedItemAndKeepTheHeadersChanges)
{
    prepara(QStringLiteral("OUTR"), QStringLiteral("METODO_B"));
    const double x = nota();
    const double p = produto(QStringLiteral("B1"));
    item(x, p, {{QStringLiteral("quantidade"), 1}, {QStringLiteral("peso_liquido"), 5}, {QStringLiteral("valor_unitario"), 1},
                {QStringLiteral("codigo_natureza_operacao"), 5101}, {QStringLiteral("aliquota_icms"), 12},
                {QStringLiteral("aliquota_reducao"), 0}});
    test::ScriptedDialogs dialogs;
    abreNota(x, dialogs, [&](TF_Faturamento_Nota_Saida& f) {
        itemForm(dialogs, [&](TF_Faturamento_Nota_Saida_Item& i) {
            db::Query& q = *f.Q_Item_Saida;
            // A new item under METODO_B starts by unit with no weight.
            EXPECT_EQ(q.fieldByName(QStringLiteral("TIPO_UNIDADE_MEDIDA")).asString(), QStringLiteral("U"));
            EXPECT_EQ(q.fieldByName(QStringLiteral("PESO")).asFloat(), 0);
            // A change of the header not saved yet.
            campo("MARCA").setAsString(QStringLiteral("KORVA"));
            q.fieldByName(QStringLiteral("CODIGO_PRODUTO")).setAsString(QStringLiteral("B1"));
            q.fieldByName(QStringLiteral("QUANTIDADE")).setAsFloat(1);
            q.fieldByName(QStringLiteral("PESO")).setAsFloat(7);
            i.Grava();
        });
        f.B_AdicionaClick(f.B_Adiciona);
        EXPECT_EQ(campo("PESO_LIQUIDO").asFloat(), 12);
        EXPECT_EQ(campo("MARCA").asString(), QStringLiteral("KORVA"));
        f.Grava();
    });
    dialogs.verify();
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat(peso_liquido, '/', marca) FROM korva_mat.nota_saida WHERE sequencial_nota_saida = ") + n(x)),
              QStringLiteral("12.000/KORVA"));
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

// SOAP: the item's own quantity (the standard text shows the batches' sum
// as quantity), with the batches in view.
TEST_F(NotaSaidaDetalheTest, BatchesAgainstTheItemQuantity)
{
    prepara(QStringLiteral("SOAP"));
    const double x = nota();
    const double p = produto(QStringLiteral("L1"));
    struct Caso {
        const char* nome;
        const char* tipo;
        double quantidade;
        std::vector<double> pesos;
        const char* mensagem;
    } casos[] = {
        {"three unit batches for 3", "U", 3, {1, 1, 1}, nullptr},
        {"three unit batches for 4", "U", 4, {1, 1, 1}, "O total de pesagens ( 3 ), não confere com a quantidade do item ( 4 ) !"},
        {"100.0004 against 100", "P", 100, {50.0004, 50}, nullptr},
        {"100.001 against 100", "P", 100, {50.001, 50},
         "O total de pesagens ( 100,001 ), não confere com a quantidade do item ( 100,000 ) !"},
        {"no batches, no check", "P", 7, {}, nullptr},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        exec(QStringLiteral("DELETE FROM korva_mat.item_saida_produto_lote WHERE sequencial_item_saida_produto IN "
                            "(SELECT sequencial_item_saida_produto FROM korva_mat.item_saida_produto WHERE sequencial_nota_saida = %1)")
                 .arg(n(x)));
        exec(QStringLiteral("DELETE FROM korva_mat.item_saida_produto WHERE sequencial_nota_saida = ") + n(x));
        const double it = item(x, p, {{QStringLiteral("quantidade"), k.quantidade}, {QStringLiteral("valor_unitario"), 1},
                                      {QStringLiteral("tipo_unidade_medida"), QString::fromLatin1(k.tipo)}});
        for (double w : k.pesos)
            lote(it, w);
        test::ScriptedDialogs dialogs;
        abreNota(x, dialogs, [&](TF_Faturamento_Nota_Saida& f) {
            itemForm(dialogs, [&](TF_Faturamento_Nota_Saida_Item& i) {
                if (k.mensagem)
                    dialogs.expectMessage(QString::fromUtf8(k.mensagem), ui::Ok, ui::MsgType::Error);
                bool aceito = true;
                try {
                    i.Verifica_Pesagens();
                } catch (const ui::SilentAbort&) {
                    aceito = false;
                }
                EXPECT_EQ(aceito, k.mensagem == nullptr);
            });
            f.B_ModificaClick(f.B_Modifica);
        });
        dialogs.verify();
        tela.reset();
        F_Faturamento = nullptr;
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

TEST_F(NotaSaidaDetalheTest, ClosingChecksBatchesExceptUnderMetodoCWhereNovoStillDoes)
{
    for (const char* metodo : {"METODO_A", "METODO_C"}) {
        SCOPED_TRACE(metodo);
        prepara(QStringLiteral("SOAP"), QString::fromLatin1(metodo));
        const double x = nota();
        const double it = item(x, produto(QStringLiteral("C%1").arg(n(m_empresa))),
                               {{QStringLiteral("quantidade"), 4}, {QStringLiteral("valor_unitario"), 1},
                                {QStringLiteral("tipo_unidade_medida"), QStringLiteral("U")}});
        lote(it, 1);
        const QString erro = QStringLiteral("O total de pesagens ( 1 ), não confere com a quantidade do item ( 4 ) !");
        const bool c = QLatin1String(metodo) == QLatin1String("METODO_C");
        test::ScriptedDialogs dialogs;
        abreNota(x, dialogs, [&](TF_Faturamento_Nota_Saida& f) {
            itemForm(dialogs, [&](TF_Faturamento_Nota_Saida_Item& i) {
                dialogs.expectMessage(erro, ui::Ok, ui::MsgType::Error);
                ui::guard([&] { i.B_NovoClick(i.B_Novo); });
                if (!c)
                    dialogs.expectMessage(erro, ui::Ok, ui::MsgType::Error);
                i.close();
                EXPECT_EQ(i.isVisible(), !c);
            });
            f.B_ModificaClick(f.B_Modifica);
        });
        dialogs.verify();
        tela.reset();
        F_Faturamento = nullptr;
        ++m_empresa;
    }
}

TEST_F(NotaSaidaDetalheTest, BatchWeightsMoveTheInvoicesNetWeightByTheirDifference)
{
    prepara(QStringLiteral("OUTR"));
    const double x = nota({{QStringLiteral("peso_liquido"), 100}});
    item(x, produto(QStringLiteral("W1")), {{QStringLiteral("quantidade"), 1}, {QStringLiteral("valor_unitario"), 1},
                                             {QStringLiteral("tipo_unidade_medida"), QStringLiteral("P")}});
    test::ScriptedDialogs dialogs;
    abreNota(x, dialogs, [&](TF_Faturamento_Nota_Saida& f) {
        itemForm(dialogs, [&](TF_Faturamento_Nota_Saida_Item& i) {
            db::Query& l = *i.Q_Item_Lote;
            i.B_AdicionaClick(i.B_Adiciona);
            l.fieldByName(QStringLiteral("PESO")).setAsFloat(10);
            l.post();
            EXPECT_EQ(campo("PESO_LIQUIDO").asFloat(), 110);
            i.B_ModificaClick(i.B_Modifica);
            l.fieldByName(QStringLiteral("PESO")).setAsFloat(12);
            l.post();
            EXPECT_EQ(campo("PESO_LIQUIDO").asFloat(), 112);
            EXPECT_EQ(scalar(QStringLiteral("SELECT sum(l.peso) FROM korva_ven.item_saida_produto_lote l JOIN korva_ven.item_saida_produto i "
                                            "USING (id_item_saida_produto) WHERE i.sequencial_nota_saida = ") + n(x)),
                      QStringLiteral("12.000"));
            dialogs.expectMessage(QStringLiteral("Deseja excluir registro?"), ui::Yes, ui::MsgType::Confirmation);
            i.B_ExcluiClick(i.B_Exclui);
            EXPECT_EQ(campo("PESO_LIQUIDO").asFloat(), 100);
            // A batch whose write fails leaves the weight as it was, and the failure reaches the user.
            i.B_AdicionaClick(i.B_Adiciona);
            l.fieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).setAsFloat(-1);
            l.fieldByName(QStringLiteral("PESO")).setAsFloat(5);
            EXPECT_ANY_THROW(l.post());
            EXPECT_EQ(campo("PESO_LIQUIDO").asFloat(), 100);
            EXPECT_TRUE(l.isEmpty());
        });
        f.B_ModificaClick(f.B_Modifica);
    });
    dialogs.verify();
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_mat.item_saida_produto_lote l JOIN korva_mat.item_saida_produto i "
                                    "USING (sequencial_item_saida_produto) WHERE i.sequencial_nota_saida = ") + n(x)),
              QStringLiteral("0"));
}

} // namespace

namespace {

TEST_F(NotaSaidaDetalheTest, GerarWritesOneIcmsLinePerOperationAndRate)
{
    prepara(QStringLiteral("OUTR"));
    exec(QStringLiteral("INSERT INTO korva_fis.tipo_imposto VALUES (1, 'ICMS') ON CONFLICT DO NOTHING"));
    const double x = nota();
    const double p = produto(QStringLiteral("G%1").arg(n(m_empresa)));
    const auto comIcms = [&](double quantidade, double valor, double aliquota) {
        item(x, p, {{QStringLiteral("quantidade"), quantidade}, {QStringLiteral("valor_unitario"), valor},
                    {QStringLiteral("tipo_unidade_medida"), QStringLiteral("U")},
                    {QStringLiteral("codigo_natureza_operacao"), 5101}, {QStringLiteral("aliquota_icms"), aliquota},
                    {QStringLiteral("aliquota_reducao"), 0}});
    };
    comIcms(2, 10, 12);
    comIcms(1, 30, 12);
    comIcms(5, 1, 0);
    test::ScriptedDialogs dialogs;
    abreNota(x, dialogs, [&](TF_Faturamento_Nota_Saida& f) {
        f.PageControl1->setCurrentWidget(f.TabValores);
        UiDriver::pressButton(f.b_gerar);
        ASSERT_EQ(f.Q_Tributacao_Saida->recordCount(), 1);
        EXPECT_EQ(f.Q_Tributacao_Saida->fieldByName(QStringLiteral("TIPO_IMPOSTO")).asString(), QStringLiteral("ICMS"));
        EXPECT_EQ(f.Q_Tributacao_Saida->fieldByName(QStringLiteral("TIPO_TRIBUTACAO")).asString(), QStringLiteral("Tributado"));
        EXPECT_EQ(campo("CODIGO_NATUREZA_OPERACAO").asString(), QStringLiteral("5101"));
    });
    dialogs.verify();
    EXPECT_EQ(scalar(QStringLiteral("SELECT concat_ws('/', codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado) "
                                    "FROM korva_fis.tributacao_saida WHERE sequencial_nota_saida = ") + n(x)),
              QStringLiteral("5101/50.00/12.00/6.00"));
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

// A discount is typed as a value; the row keeps its percentage of the
// products, which the returns and the manual forms print.
TEST_F(NotaSaidaDetalheTest, ADiscountTypedAsAValueKeepsItsPercentageOfTheProducts)
{
    prepara(QStringLiteral("OUTR"));
    const double x = nota();
    item(x, produto(QStringLiteral("D%1").arg(n(m_empresa))),
         {{QStringLiteral("quantidade"), 3}, {QStringLiteral("valor_unitario"), 150},
          {QStringLiteral("tipo_unidade_medida"), QStringLiteral("U")}});
    struct Caso {
        const char* nome;
        double valor;
        const char* percentual;
    } casos[] = {
        {"a round share", 45, "10.00"},
        {"a share rounded at the hundredth", 10, "2.22"},
    };
    test::ScriptedDialogs dialogs;
    abreNota(x, dialogs, [&](TF_Faturamento_Nota_Saida& f) {
        f.Atualiza_Totais();
        f.PageControl1->setCurrentWidget(f.TabValores);
        for (const Caso& k : casos) {
            SCOPED_TRACE(k.nome);
            // The buttons are enabled for a distributed load list only; the handler as the other cases here.
            f.b_adiciona_descontoClick(f.b_adiciona_desconto);
            f.Q_Desconto_Nota->fieldByName(QStringLiteral("VALOR")).setAsFloat(k.valor);
            f.Q_Desconto_Nota->post();
            EXPECT_EQ(scalar(QStringLiteral("SELECT percentual FROM korva_mat.nota_saida_desconto WHERE "
                                            "sequencial_nota_saida = %1 AND valor = %2")
                                 .arg(n(x))
                                 .arg(k.valor)),
                      QString::fromLatin1(k.percentual));
        }
    });
    dialogs.verify();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

TEST_F(NotaSaidaDetalheTest, ShowFollowsTheCompanysLineSealAndCondition)
{
    struct Caso {
        const char* ramo;
        QVariant selo;
        bool especieSerie;
        int altura;
    } casos[] = {
        {"OUTR", QVariant(), true, 161},
        {"FRIG", 0, false, 161},
        {"SOAP", 1, false, 183},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.ramo);
        prepara(QString::fromLatin1(k.ramo));
        exec(QStringLiteral("UPDATE korva_ven.parametros SET utiliza_selo_fiscal = %1 WHERE codigo_empresa = %2")
                 .arg(k.selo.isValid() ? k.selo.toString() : QStringLiteral("NULL"), n(m_empresa)));
        const double x = nota();
        test::ScriptedDialogs dialogs;
        abreNota(x, dialogs, [&](TF_Faturamento_Nota_Saida& f) {
            const bool frig = !k.especieSerie;
            EXPECT_EQ(f.Q_Item_Saida->sqlText(), frig ? f.Q_Item_Saida_MetodoC : f.Q_Item_Saida_Padrao);
            EXPECT_EQ(f.Q_Titulos->sqlText(), frig ? f.Q_Titulos_MetodoC : f.Q_Titulos_Padrao);
            EXPECT_EQ(f.DBEdit2->isEnabled(), k.especieSerie);
            EXPECT_EQ(f.DBEdit3->isEnabled(), k.especieSerie);
            EXPECT_EQ(f.Panel1->height(), k.altura);
            EXPECT_EQ(f.DBEdit15->isVisible(), k.altura == 183);
            // No payment condition: "0" and no description.
            EXPECT_EQ(f.Edit3->text(), QStringLiteral("0"));
            EXPECT_TRUE(f.Label27->text().isEmpty());
            // The header is locked.
            EXPECT_FALSE(f.B_Adiciona->isEnabled());
            EXPECT_FALSE(f.DBEdit4->isEnabled());
        });
        dialogs.verify();
        tela.reset();
        F_Faturamento = nullptr;
        ++m_empresa;
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

TEST_F(NotaSaidaDetalheTest, OrderNumberDrivesTheCategory)
{
    prepara(QStringLiteral("FRIG"));
    const double x = nota();
    // Another order of the load list, of another category.
    const double outraCategoria = c->novaChave();
    c->insere(QStringLiteral("korva_ven.categoria_pedido"), {{QStringLiteral("sequencial_categoria_pedido"), outraCategoria},
                                                             {QStringLiteral("descricao"), QStringLiteral("Bonificação")}});
    const double outro = c->pedido(m_empresa, romaneio, outraCategoria, {});
    const QString numero = scalar(QStringLiteral("SELECT numero_pedido FROM korva_ven.pedido WHERE sequencial_pedido = ") + n(outro));
    test::ScriptedDialogs dialogs;
    abreNota(x, dialogs, [&](TF_Faturamento_Nota_Saida& f) {
        // Cleared: the category is free again.
        campo("NUMERO_PEDIDO").clear();
        f.DBEdit4Exit(f.DBEdit4);
        EXPECT_EQ(campo("SEQUENCIAL_CATEGORIA_PEDIDO").asFloat(), 0);
        EXPECT_TRUE(campo("DESCRICAO_CATEGORIA").asString().isEmpty());
        EXPECT_TRUE(f.DBEdit11->isEnabled());
        // An order of another load list is refused.
        campo("NUMERO_PEDIDO").setAsFloat(99999999);
        dialogs.expectMessage(QStringLiteral("O Pedido digitado não consta no Romaneio a ser Faturado !!!"), ui::Ok,
                              ui::MsgType::Custom);
        EXPECT_THROW(f.DBEdit4Exit(f.DBEdit4), ui::SilentAbort);
        // The load list's order brings its category and locks it.
        campo("NUMERO_PEDIDO").setAsString(numero);
        f.DBEdit4Exit(f.DBEdit4);
        EXPECT_EQ(campo("SEQUENCIAL_CATEGORIA_PEDIDO").asFloat(), outraCategoria);
        EXPECT_EQ(campo("SEQUENCIAL_PEDIDO").asFloat(), outro);
        EXPECT_EQ(campo("DESCRICAO_CATEGORIA").asString(), QStringLiteral("Bonificação"));
        EXPECT_FALSE(f.DBEdit11->isEnabled());
    });
    dialogs.verify();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

TEST_F(NotaSaidaDetalheTest, ReadOnlyFormReachesNoItemFormThroughTheCategorySearch)
{
    prepara(QStringLiteral("OUTR"));
    const double x = nota();
    exec(QStringLiteral("SELECT set_config('korva.no_update', '1', false)"));
    test::ScriptedDialogs dialogs;
    abreNota(x, dialogs, [&](TF_Faturamento_Nota_Saida& f) {
        dialogs.expectModal([&](QWidget*) {
            db::Query& q = *F_PesquisaGlobal->Query;
            EXPECT_TRUE(q.locate(q.field(1).fieldName(), categoria));
            return int(QDialog::Accepted);
        });
        f.DBEdit11->setFocus();
        QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        QCoreApplication::sendEvent(f.DBEdit11, &f3);
        // Picked, but no item form was scripted: none opened.
        EXPECT_EQ(campo("SEQUENCIAL_CATEGORIA_PEDIDO").asFloat(), categoria);
    });
    exec(QStringLiteral("SELECT set_config('korva.no_update', '', false)"));
    dialogs.verify();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

// The titles: an agent, a collection species of a title species and a
// commitment, a condition of two instalments.
class NotaSaidaTitulosTest : public NotaSaidaDetalheTest {
protected:
    void preparaTitulos(const QString& ramo)
    {
        prepara(ramo);
        agente = c->novaChave();
        c->insere(QStringLiteral("korva_fin.representante"),
                  {{QStringLiteral("codigo_representante"), agente}, {QStringLiteral("razao_social"), QStringLiteral("Agente")}});
        const double especieTitulo = c->novaChave();
        c->insere(QStringLiteral("korva_fin.especie_titulo"), {{QStringLiteral("sequencial_especie_titulo"), especieTitulo},
                                                               {QStringLiteral("codigo_especie"), QStringLiteral("DM")},
                                                               {QStringLiteral("descricao"), QStringLiteral("Duplicata")}});
        const double empenho = c->novaChave();
        const double grupo = c->novaChave();
        c->insere(QStringLiteral("korva_ger.grupo_empenho"),
                  {{QStringLiteral("sequencial_grupo_empenho"), grupo}, {QStringLiteral("descricao"), QStringLiteral("Receitas")},
                   {QStringLiteral("tipo"), QStringLiteral("R")}});
        c->insere(QStringLiteral("korva_ger.empenho"),
                  {{QStringLiteral("codigo_empenho"), empenho}, {QStringLiteral("descricao"), QStringLiteral("Vendas")},
                   {QStringLiteral("sequencial_grupo_empenho"), grupo}});
        especie = c->novaChave();
        c->insere(QStringLiteral("korva_fin.especie_cobranca"), {{QStringLiteral("id_especie_cobranca"), especie},
                                                                 {QStringLiteral("descricao"), QStringLiteral("Carteira")},
                                                                 {QStringLiteral("tipo"), QStringLiteral("CA")},
                                                                 {QStringLiteral("sequencial_especie_titulo"), especieTitulo},
                                                                 {QStringLiteral("codigo_empenho"), empenho}});
        condicao = c->condicao({30, 30});
    }

    QString titulos(double nota)
    {
        return scalar(QStringLiteral("SELECT string_agg(concat(t.numero_titulo, '=', t.valor, '/', r.sequencial_pedido), ' ' "
                                     "ORDER BY t.numero_titulo) FROM korva_fin.titulo_receber t "
                                     "JOIN korva_fin.relacionamento_titulo_receber r USING (sequencial_titulo_receber) "
                                     "WHERE r.sequencial_nota_saida = ") +
                      n(nota));
    }

    double agente = 0, especie = 0, condicao = 0;
};

TEST_F(NotaSaidaTitulosTest, GenerationRefusesMissingInputsThenMakesOneSetAndLocks)
{
    preparaTitulos(QStringLiteral("OUTR"));
    const double x = nota({{QStringLiteral("valor_total"), 100}});
    test::ScriptedDialogs dialogs;
    abreNota(x, dialogs, [&](TF_Faturamento_Nota_Saida& f) {
        struct Recusa {
            QString agente, especie, condicao;
            const char* mensagem;
        } recusas[] = {
            {"0", n(especie), n(condicao), "Agente de Vendas deve ser informado!"},
            {n(agente), "0", n(condicao), "Espécie de cobrança deve ser informada!"},
            {n(agente), n(especie), "0", "Condição de Pagamento deve ser informada!"},
            {n(agente), n(especie), "987654", "Condição de Pagamento não cadastrada!"},
        };
        f.PageControl1->setCurrentWidget(f.TabTitulos);
        for (const Recusa& r : recusas) {
            SCOPED_TRACE(r.mensagem);
            f.Edit2->setText(r.agente);
            f.Edit1->setText(r.especie);
            f.Edit3->setText(r.condicao);
            dialogs.expectMessage(QString::fromUtf8(r.mensagem), ui::Ok, ui::MsgType::Warning);
            UiDriver::pressButton(f.b_GerarTitulo);
            EXPECT_EQ(dialogs.remaining(), 0);
        }
        EXPECT_EQ(titulos(x), QString());
        f.Edit3->setText(n(condicao));
        UiDriver::pressButton(f.b_GerarTitulo);
        EXPECT_EQ(f.Q_Titulos->recordCount(), 2);
        EXPECT_FALSE(f.b_GerarTitulo->isEnabled());
        EXPECT_FALSE(f.Edit1->isEnabled());
        EXPECT_EQ(f.Edit2->text(), n(agente));
        EXPECT_EQ(f.Label24->text(), QStringLiteral("Carteira"));
    });
    dialogs.verify();
    EXPECT_EQ(titulos(x), QStringLiteral("1234-1=50.00/%1 1234-2=50.00/%1").arg(n(pedido)));
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

TEST_F(NotaSaidaTitulosTest, TwoWorkstationsGeneratingAtOnceMakeOneSet)
{
    preparaTitulos(QStringLiteral("OUTR"));
    const double x = nota({{QStringLiteral("valor_total"), 100}});
    const QString chamada = QStringLiteral("SELECT korva_ven.pkg_nota_saida__gera_titulo(%1, %2, %3, %4)")
                                .arg(n(x), n(agente), n(especie), n(condicao));
    test::ConnPtr outra = database().connect();
    PQclear(PQexec(outra.get(), "SET search_path = oracle, pg_catalog, public"));
    session().startTransaction();
    session().exec(chamada);
    // The second workstation waits for the first one's lock.
    ASSERT_EQ(PQsendQuery(outra.get(), chamada.toUtf8().constData()), 1);
    session().commit();
    QString erro;
    while (PGresult* r = PQgetResult(outra.get())) {
        if (PQresultStatus(r) == PGRES_FATAL_ERROR)
            erro = QString::fromUtf8(PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY));
        PQclear(r);
    }
    EXPECT_EQ(erro, QStringLiteral("A nota fiscal 1234 já possui títulos."));
    EXPECT_EQ(titulos(x), QStringLiteral("1234-1=50.00/%1 1234-2=50.00/%1").arg(n(pedido)));
}

TEST_F(NotaSaidaTitulosTest, MeatpackingTitleAddedByHandIsProposedAndTiedToInvoiceAndOrder)
{
    preparaTitulos(QStringLiteral("FRIG"));
    const double x = nota({{QStringLiteral("valor_total"), 100}});
    const double outra = nota({{QStringLiteral("valor_total"), 80}});
    session().exec(QStringLiteral("SELECT korva_ven.pkg_nota_saida__gera_titulo(%1, %2, %3, %4)")
                       .arg(n(outra), n(agente), n(especie), n(condicao)));
    struct Caso {
        double nota;
        const char* numero;
        double valor;
    } casos[] = {{x, "1234-1", 100}, {outra, "1234-3", 80}};
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.numero);
        test::ScriptedDialogs dialogs;
        abreNota(k.nota, dialogs, [&](TF_Faturamento_Nota_Saida& f) {
            f.Edit2->setText(n(agente));
            f.Edit1->setText(n(especie));
            dialogs.expectModal([&](QWidget* w) {
                auto* d = qobject_cast<TF_Titulo_Receber_Novo_Detalhe*>(w);
                EXPECT_TRUE(d);
                db::Query& t = *F_Titulo_Receber_Novo->Q_Titulo_Receber;
                EXPECT_EQ(t.fieldByName(QStringLiteral("NUMERO_TITULO")).asString(), QString::fromLatin1(k.numero));
                EXPECT_EQ(t.fieldByName(QStringLiteral("VALOR")).asFloat(), k.valor);
                EXPECT_EQ(t.fieldByName(QStringLiteral("ORIGEM")).asString(), QStringLiteral("F"));
                EXPECT_FALSE(d->AdrockDBRadioGroup1->isEnabled());
                EXPECT_FALSE(d->B_Novo->isVisible());
                t.fieldByName(QStringLiteral("DATA_VENCIMENTO")).setAsDateTime(QDateTime(QDate(2027, 1, 15), QTime()));
                d->Grava();
                return 0;
            });
            f.PageControl1->setCurrentWidget(f.TabTitulos);
            UiDriver::pressButton(f.b_adicionartitulo);
            EXPECT_EQ(F_Titulo_Receber_Novo, nullptr);
            EXPECT_EQ(f.MainTable, F_Nota_Faturada->Q_Nota_Fiscal);
        });
        dialogs.verify();
        EXPECT_TRUE(titulos(k.nota).contains(QStringLiteral("%1=%2.00/%3").arg(QString::fromLatin1(k.numero)).arg(k.valor).arg(n(pedido))))
            << titulos(k.nota).toStdString();
        tela.reset();
        F_Faturamento = nullptr;
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

// Titles stored by another workstation: the title screen opened from the
// invoice keeps their dates locked and their value open, and the database
// takes the typed value (an invoicing title's value is open only on an
// invoice's title).
TEST_F(NotaSaidaTitulosTest, AnInvoicesTitleStoredElsewhereTakesTheValueTypedOnTheInvoiceScreen)
{
    preparaTitulos(QStringLiteral("OUTR"));
    const double x = nota({{QStringLiteral("valor_total"), 100}});
    test::ConnPtr outra = database().connect();
    PQclear(PQexec(outra.get(), "SET search_path = oracle, pg_catalog, public"));
    PGresult* gera = PQexec(outra.get(), QStringLiteral("SELECT korva_ven.pkg_nota_saida__gera_titulo(%1, %2, %3, %4)")
                                             .arg(n(x), n(agente), n(especie), n(condicao))
                                             .toUtf8()
                                             .constData());
    ASSERT_EQ(PQresultStatus(gera), PGRES_TUPLES_OK) << PQresultErrorMessage(gera);
    PQclear(gera);
    // The screen's save checks that the customer and the agent are active entities.
    ownerExec(QStringLiteral("INSERT INTO korva_ven.entidade (id_entidade, ativa) VALUES (%1, 1); "
                             "UPDATE korva_fin.representante SET id_entidade = %1 WHERE codigo_representante = %1; "
                             "UPDATE korva_fin.cliente SET id_entidade = %1 WHERE id_entidade IS NULL AND codigo_cliente = "
                             "(SELECT codigo_cliente FROM korva_mat.nota_saida WHERE sequencial_nota_saida = %2)")
                  .arg(n(agente), n(x)));
    test::ScriptedDialogs dialogs;
    abreNota(x, dialogs, [&](TF_Faturamento_Nota_Saida& f) {
        dialogs.expectModal([&](QWidget* w) {
            auto* d = qobject_cast<TF_Titulo_Receber_Novo_Detalhe*>(w);
            EXPECT_TRUE(d);
            if (!d)
                return 0;
            EXPECT_TRUE(d->AdrockDBDateTimeEdit3->effectiveReadOnly());
            EXPECT_TRUE(d->DBEdit1->effectiveReadOnly());
            EXPECT_FALSE(d->DBEdit4->effectiveReadOnly());
            d->DBEdit4->setFocus();
            d->DBEdit4->selectAll();
            test::UiDriver::type(QStringLiteral("60"), d->DBEdit4);
            test::UiDriver::pressButton(d->B_Grava);
            return 0;
        });
        f.PageControl1->setCurrentWidget(f.TabTitulos);
        test::UiDriver::pressButton(f.b_modificartitulo);
    });
    dialogs.verify();
    const QString depois = titulos(x);
    EXPECT_EQ(depois.count(QStringLiteral("=60.00/")), 1) << depois.toStdString();
    EXPECT_EQ(depois.count(QStringLiteral("=50.00/")), 1) << depois.toStdString();
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

// Another workstation withdraws ALTERAR_NOTA_SAIDA while the detail is open: the database refuses the titles the
// detail generates, the user reads why, and nothing is written.
TEST_F(NotaSaidaTitulosTest, ARightWithdrawnWhileTheDetailIsOpenRefusesItsTitles)
{
    preparaTitulos(QStringLiteral("OUTR"));
    const double x = nota({{QStringLiteral("valor_total"), 100}});
    // The right comes back for the cases that run after this one.
    const auto restaura = qScopeGuard([] {
        ownerExec(QStringLiteral("UPDATE korva_rh.funcionario SET alterar_nota_saida = 1 WHERE username = upper('%1')")
                      .arg(test::testUser()));
    });
    test::ScriptedDialogs dialogs;
    abreNotaPelaLista(x, dialogs, [&](TF_Faturamento_Nota_Saida& tf) {
        TF_Faturamento_Nota_Saida* f = &tf;
        ownerExec(QStringLiteral("UPDATE korva_rh.funcionario SET alterar_nota_saida = 0 WHERE username = upper('%1')")
                      .arg(test::testUser()));
        f->PageControl1->setCurrentWidget(f->TabTitulos);
        f->Edit2->setText(n(agente));
        f->Edit1->setText(n(especie));
        f->Edit3->setText(n(condicao));
        UiDriver::pressButton(f->b_GerarTitulo);
        EXPECT_EQ(erros.size(), 1);
        EXPECT_TRUE(!erros.isEmpty() && erros.first().contains(QStringLiteral("Usuário sem permissão para alterar a nota fiscal 1234.")))
            << erros.join('\n').toStdString();
        erros.clear();
        EXPECT_EQ(f->Q_Titulos->recordCount(), 0);
        EXPECT_TRUE(f->b_GerarTitulo->isEnabled());
    });
    dialogs.verify();
    EXPECT_EQ(titulos(x), QString());
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

} // namespace

namespace {

class NotaCancelaTest : public NotaSaidaDetalheTest {
protected:
    // The list on the invoice, cancelled through its button with the dialog
    // driven: reason, re-print box and the answer to the confirmation.
    void cancela(double nota, bool reimprimir, bool confirma, const char* depois = "Cancelamento Concluído!")
    {
        abre(m_empresa);
        test::listaTodosOsEstados(*tela);
        ASSERT_TRUE(tela->Q_Romaneio->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio));
        F_Nota_Faturada->Ativa_Query(romaneio);
        ASSERT_TRUE(F_Nota_Faturada->Q_Nota_Fiscal->locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), nota));
        test::ScriptedDialogs dialogs;
        // The list opens from the load list's "Detalhes"; its button cancels.
        dialogs.expectModal([&](QWidget* w) {
            EXPECT_EQ(w, F_Nota_Faturada);
            EXPECT_TRUE(F_Nota_Faturada->Q_Nota_Fiscal->locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), nota));
            UiDriver::pressButton(F_Nota_Faturada->b_Cancelar);
            return 0;
        });
        dialogs.expectModal([&](QWidget* w) {
            auto* d = qobject_cast<TF_Nota_Fiscal_Cancela*>(w);
            EXPECT_TRUE(d);
            EXPECT_TRUE(d->CheckBox1->isEnabled());
            d->Edit1->setText(QStringLiteral("Erro de digitação"));
            d->CheckBox1->setChecked(reimprimir);
            dialogs.expectMessage(QStringLiteral("Confirma o cancelamento da Nota de Saida!"), confirma ? ui::Yes : ui::No,
                                  ui::MsgType::Information);
            if (confirma && depois)
                dialogs.expectMessage(QString::fromUtf8(depois), ui::Ok, ui::MsgType::Information);
            d->B_OK->click();
            return 0;
        });
        tela->Detalhes1->trigger();
        dialogs.verify();
        tela.reset();
        F_Faturamento = nullptr;
    }

    QString estado(double nota)
    {
        return scalar(QStringLiteral("SELECT concat_ws('/', n.situacao, n.observacoes_livros_fiscais, p.situacao, p.reimprimir_nota, "
                                     "(SELECT count(*) FROM korva_mat.nota_saida c WHERE c.sequencial_pedido = n.sequencial_pedido "
                                     "   AND c.situacao = 'G'), "
                                     "(SELECT count(*) FROM korva_fin.relacionamento_titulo_receber r WHERE r.sequencial_nota_saida = n.sequencial_nota_saida)) "
                                     "FROM korva_mat.nota_saida n JOIN korva_ven.pedido p USING (sequencial_pedido) "
                                     "WHERE n.sequencial_nota_saida = ") +
                      n(nota));
    }
};

TEST_F(NotaCancelaTest, CancellationTable)
{
    struct Caso {
        const char* nome;
        const char* ramo;
        bool outraValida, reimprimir, confirma;
        const char* esperado;
    } casos[] = {
        {"FRIG, another valid invoice keeps the order", "FRIG", true, false, true, "C/Erro de digitação/F/0/0"},
        {"FRIG, the last invoice cancels the order", "FRIG", false, false, true, "C/Erro de digitação/C/0/0/0"},
        {"FRIG with re-print: a copy in G keeps the order", "FRIG", false, true, true, "C/Erro de digitação/F/1/0"},
        {"OUTR: only the reason and the order change", "OUTR", false, false, true, "I/Erro de digitação/C/0/0/1"},
        {"No changes nothing", "FRIG", false, false, false, "I/F/0/1"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        prepara(QString::fromLatin1(k.ramo));
        exec(QStringLiteral("INSERT INTO korva_rh.funcionario (username, cancelar_pedido) VALUES (upper(session_user), 1) "
                            "ON CONFLICT (username) DO UPDATE SET cancelar_pedido = 1"));
        const double x = nota({{QStringLiteral("situacao"), QStringLiteral("I")}, {QStringLiteral("valor_total"), 100}});
        if (k.outraValida)
            nota({{QStringLiteral("situacao"), QStringLiteral("I")}, {QStringLiteral("nota_saida"), 1235}});
        const double t = c->novaChave();
        c->insere(QStringLiteral("korva_fin.titulo_receber"), {{QStringLiteral("sequencial_titulo_receber"), t},
                                                               {QStringLiteral("numero_titulo"), QStringLiteral("1234-1")},
                                                               {QStringLiteral("valor"), 100}});
        c->insere(QStringLiteral("korva_fin.relacionamento_titulo_receber"),
                  {{QStringLiteral("id_relacionamento_titulo_receber"), c->novaChave()},
                   {QStringLiteral("sequencial_titulo_receber"), t},
                   {QStringLiteral("sequencial_pedido"), pedido},
                   {QStringLiteral("sequencial_nota_saida"), x}});
        const QString antes = scalar(QStringLiteral("SELECT count(*) FROM korva.log_korva WHERE observacao LIKE '(Cancelamento) - Nota Saída: 1234%'"));
        cancela(x, k.reimprimir, k.confirma);
        EXPECT_EQ(estado(x), QString::fromUtf8(k.esperado));
        // The attempt is recorded even when the user says No.
        EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva.log_korva WHERE observacao LIKE '(Cancelamento) - Nota Saída: 1234%'")).toInt(),
                  antes.toInt() + 1);
        ++m_empresa;
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

TEST_F(NotaCancelaTest, AFailingCancellationRollsEverythingBack)
{
    prepara(QStringLiteral("FRIG"));
    exec(QStringLiteral("INSERT INTO korva_rh.funcionario (username, cancelar_pedido) VALUES (upper(session_user), 1) "
                        "ON CONFLICT (username) DO UPDATE SET cancelar_pedido = 1"));
    const double x = nota({{QStringLiteral("situacao"), QStringLiteral("I")}});
    ownerExec(QStringLiteral("CREATE OR REPLACE FUNCTION public.recusa_cancelamento_teste() RETURNS trigger LANGUAGE plpgsql AS $$ "
                             "BEGIN IF NEW.situacao = 'C' AND NEW.sequencial_nota_saida = %1 THEN RAISE EXCEPTION 'recusada'; END IF; "
                             "RETURN NEW; END $$")
                  .arg(n(x)));
    ownerExec(QStringLiteral("CREATE TRIGGER recusa_cancelamento_teste BEFORE UPDATE ON korva_mat.nota_saida "
                             "FOR EACH ROW EXECUTE FUNCTION public.recusa_cancelamento_teste()"));
    cancela(x, false, true, nullptr);
    ownerExec(QStringLiteral("DROP TRIGGER recusa_cancelamento_teste ON korva_mat.nota_saida"));
    EXPECT_EQ(estado(x), QStringLiteral("I/F/0/0"));
    ASSERT_EQ(erros.size(), 1);
    EXPECT_TRUE(erros.front().contains(QStringLiteral("recusada"))) << erros.front().toStdString();
    erros.clear();
}

} // namespace

namespace {

// Marchant and distributed load lists: batches of the orders tied to the
// invoices' items.
class NotaDistribuidaTest : public NotaCancelaTest {
protected:
    // A batch of a new order item, tied (distributed) to the invoice item or not.
    double lote(double itemSaida, bool distribuido)
    {
        const double itemPedido = c->item(pedido, 1, 1);
        const double l = c->novaChave();
        c->insere(QStringLiteral("korva_ven.item_pedido_lote"),
                  {{QStringLiteral("id_item_pedido_lote"), l},
                   {QStringLiteral("sequencial_item_pedido"), itemPedido},
                   {QStringLiteral("distribuido"), distribuido ? 1 : 0},
                   {QStringLiteral("id_item_saida_produto"), distribuido ? QVariant(itemSaida) : QVariant()}});
        return l;
    }

    QString estadoLote(double l)
    {
        return scalar(QStringLiteral("SELECT concat(distribuido, '/', coalesce(id_item_saida_produto::text, '-')) "
                                     "FROM korva_ven.item_pedido_lote WHERE id_item_pedido_lote = ") +
                      n(l));
    }

    void distribui() { exec(QStringLiteral("UPDATE korva_ven.romaneio SET distribuir = 'C' WHERE sequencial_romaneio = ") + n(romaneio)); }

    // The order's representative is the customer itself, paid by the
    // marchant composition: a marchant load list.
    void marchant()
    {
        const double entidade = c->novaChave(), tipo = c->novaChave(), representante = c->novaChave();
        c->insere(QStringLiteral("korva_ven.entidade"), {{QStringLiteral("id_entidade"), entidade}});
        c->insere(QStringLiteral("korva_fin.tipo_comissao"),
                  {{QStringLiteral("id_tipo_comissao"), tipo}, {QStringLiteral("composicao"), QStringLiteral("R")}});
        c->insere(QStringLiteral("korva_fin.representante"), {{QStringLiteral("codigo_representante"), representante},
                                                              {QStringLiteral("id_entidade"), entidade},
                                                              {QStringLiteral("id_tipo_comissao"), tipo}});
        exec(QStringLiteral("UPDATE korva_fin.cliente SET id_entidade = %1 WHERE codigo_cliente = %2").arg(n(entidade), n(cliente)));
        exec(QStringLiteral("UPDATE korva_ven.pedido SET codigo_representante = %1, codigo_cliente = %2 WHERE sequencial_pedido = %3")
                 .arg(n(representante), n(cliente), n(pedido)));
    }
};

TEST_F(NotaDistribuidaTest, ADistributedLoadListOpensTheHeaderUnlessABatchIsTiedToAnItem)
{
    struct Caso {
        const char* nome;
        bool distribuido, marchant, amarrado;
        bool adiciona;
    } casos[] = {
        {"a plain load list keeps the header closed", false, false, false, false},
        {"distributed without tied batches opens the header", true, false, false, true},
        {"marchant without tied batches opens the header", false, true, false, true},
        {"a batch tied to an item keeps the header closed, leaving allowed", true, false, true, false},
        {"the same on a marchant load list", false, true, true, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        prepara(QStringLiteral("FRIG"));
        if (k.distribuido)
            distribui();
        if (k.marchant)
            marchant();
        const double x = nota();
        const double p = produto(QStringLiteral("77"));
        const double i = item(x, p, {{QStringLiteral("quantidade"), 1}, {QStringLiteral("valor_unitario"), 1}});
        lote(i, k.amarrado);
        test::ScriptedDialogs dialogs;
        abreNota(x, dialogs, [&](TF_Faturamento_Nota_Saida& f) {
            // The header's lookups open; the panels the form closed stay closed.
            EXPECT_EQ(f.b_cliente->isEnabled(), k.adiciona);
            EXPECT_EQ(f.b_pedido->isEnabled(), k.adiciona);
            EXPECT_EQ(f.b_categoria->isEnabled(), k.adiciona);
            EXPECT_FALSE(f.B_Adiciona->isEnabled());
            EXPECT_TRUE(f.B_Sair->isEnabled());
        });
        dialogs.verify();
        tela.reset();
        F_Faturamento = nullptr;
        ++m_empresa;
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

// The invoice's own item buttons stay in their closed panel on every load list; a marchant load list with no
// batch tied yet opens the category search, which starts a new item. There the user types the item and two
// batches, and changes the first one's lot through the batches' "Modifica": stored with ALTERAR_NOTA_SAIDA; with
// the right withdrawn by another workstation meanwhile, the database's refusal reaches the user, the item screen
// cancels the change, and the batch stays as it was.
TEST_F(NotaDistribuidaTest, ABatchChangedOnTheItemScreenOfAMarchantInvoiceTakesTheRight)
{
    struct Caso {
        const char* nome;
        bool retirada;
        const char* lotes;
    } casos[] = {
        {"with the right the change is stored", false, "509/5.000 502/7.000"},
        {"the right withdrawn meanwhile: refused, nothing stored", true, "501/5.000 502/7.000"},
    };
    const auto direito = [](int alterar) {
        ownerExec(QStringLiteral("UPDATE korva_rh.funcionario SET alterar_nota_saida = %1 WHERE username = upper('%2')")
                      .arg(alterar)
                      .arg(test::testUser()));
    };
    // The staff record outlives the test.
    const auto restaura = qScopeGuard([&direito] { direito(1); });
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        direito(1);
        prepara(QStringLiteral("OUTR"));
        marchant();
        const QString descricao = QStringLiteral("MARCHANT ") + n(categoria);
        ownerExec(QStringLiteral("UPDATE korva_ven.categoria_pedido SET descricao = '%1' WHERE sequencial_categoria_pedido = %2")
                      .arg(descricao, n(categoria)));
        const QString codigo = QStringLiteral("M%1").arg(n(m_empresa));
        produto(codigo);
        const double x = nota();
        const auto lotes = [&] {
            return scalar(QStringLiteral("SELECT string_agg(concat(l.id_lote, '/', l.peso), ' ' ORDER BY l.id_item_saida_produto_lote) "
                                         "FROM korva_ven.item_saida_produto_lote l JOIN korva_ven.item_saida_produto i "
                                         "USING (id_item_saida_produto) WHERE i.sequencial_nota_saida = ") +
                          n(x));
        };
        test::ScriptedDialogs dialogs;
        abreNotaPelaLista(x, dialogs, [&](TF_Faturamento_Nota_Saida& tf) {
            TF_Faturamento_Nota_Saida* f = &tf;
            EXPECT_FALSE(f->B_Modifica->isEnabled());
            EXPECT_FALSE(f->B_Adiciona->isEnabled());
            dialogs.expectModalDriven([&](QWidget*) {
                F_PesquisaGlobal->RadioButton1->setChecked(true);
                F_PesquisaGlobal->Word_Search->setFocus();
                F_PesquisaGlobal->Word_Search->setText(descricao);
                UiDriver::press(Qt::Key_Return, F_PesquisaGlobal->Word_Search);
                UiDriver::press(Qt::Key_Return);
            });
            dialogs.expectModal([&](QWidget* w) {
                auto* i = qobject_cast<TF_Faturamento_Nota_Saida_Item*>(w);
                EXPECT_TRUE(i);
                if (!i)
                    return 0;
                ui::DBGrid* g = i->DBGrid1;
                const auto celula = [g](int linha, int coluna) {
                    return g->visualRect(g->model()->index(linha, coluna)).center();
                };
                const auto digita = [&](int linha, int coluna, const QString& texto) {
                    UiDriver::clickAt(g->viewport(), celula(linha, coluna));
                    QWidget* editor = QApplication::focusWidget();
                    EXPECT_TRUE(qobject_cast<QLineEdit*>(editor)) << "a click opens the cell";
                    UiDriver::press(Qt::Key_A, editor, Qt::ControlModifier);
                    UiDriver::type(texto, editor);
                };
                UiDriver::type(codigo, i->DBEdit1);
                i->DBEdit3->setFocus();
                UiDriver::type(QStringLiteral("12"), i->DBEdit3);
                i->DBEdit4->setFocus();
                UiDriver::type(QStringLiteral("2"), i->DBEdit4);
                // The first batch stores the item; the second posts the first; leaving it posts it.
                UiDriver::pressButton(i->B_Adiciona);
                digita(0, 0, QStringLiteral("501"));
                digita(0, 1, QStringLiteral("5"));
                UiDriver::pressButton(i->B_Adiciona);
                digita(1, 0, QStringLiteral("502"));
                digita(1, 1, QStringLiteral("7"));
                UiDriver::clickAt(g->viewport(), celula(0, 1));
                EXPECT_EQ(lotes(), QStringLiteral("501/5.000 502/7.000"));
                EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
                if (k.retirada)
                    direito(0);
                UiDriver::pressButton(i->B_Modifica);
                digita(0, 0, QStringLiteral("509"));
                UiDriver::clickAt(g->viewport(), celula(1, 1));
                if (k.retirada) {
                    EXPECT_EQ(erros.size(), 1);
                    EXPECT_TRUE(!erros.isEmpty() &&
                                erros.first().contains(QStringLiteral("Usuário sem permissão para alterar a nota fiscal 1234.")))
                        << erros.join('\n').toStdString();
                    erros.clear();
                    // Cancelled: the grid shows the stored lot again, and the invoice keeps its weight.
                    EXPECT_EQ(i->Q_Item_Lote->fieldByName(QStringLiteral("ID_LOTE")).asString(), QStringLiteral("501"));
                    EXPECT_FALSE(i->Q_Item_Lote->updatesPending());
                }
                EXPECT_EQ(campo("PESO_LIQUIDO").asFloat(), 12);
                EXPECT_EQ(lotes(), QString::fromLatin1(k.lotes));
                UiDriver::pressButton(i->B_Sair);
                EXPECT_FALSE(i->isVisible());
                return 0;
            });
            UiDriver::pressButton(f->b_categoria);
        });
        dialogs.verify();
        EXPECT_EQ(lotes(), QString::fromLatin1(k.lotes));
        EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
        tela.reset();
        F_Faturamento = nullptr;
        ++m_empresa;
    }
}

TEST_F(NotaDistribuidaTest, DeletingAnItemReleasesOnlyItsDistributedBatches)
{
    prepara(QStringLiteral("FRIG"));
    distribui();
    const double x = nota();
    const double p = produto(QStringLiteral("78"));
    const double i1 = item(x, p, {{QStringLiteral("quantidade"), 1}, {QStringLiteral("valor_unitario"), 1}});
    const double i2 = item(x, p, {{QStringLiteral("quantidade"), 2}, {QStringLiteral("valor_unitario"), 1}});
    const double l1 = lote(i1, true), l2 = lote(i2, true);
    test::ScriptedDialogs dialogs;
    abreNota(x, dialogs, [&](TF_Faturamento_Nota_Saida& f) {
        ASSERT_TRUE(f.Q_Item_Saida->locate(QStringLiteral("ID_ITEM_SAIDA_PRODUTO"), i1));
        dialogs.expectMessage(QStringLiteral("Deseja excluir registro?"), ui::Yes, ui::MsgType::Confirmation);
        f.B_ExcluiClick(f.B_Exclui);
    });
    dialogs.verify();
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_mat.item_saida_produto WHERE sequencial_nota_saida = ") + n(x)),
              QStringLiteral("1"));
    EXPECT_EQ(estadoLote(l1), QStringLiteral("0/-"));
    EXPECT_EQ(estadoLote(l2), QStringLiteral("1/") + n(i2));
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

TEST_F(NotaDistribuidaTest, CancellingReleasesTheInvoicesBatchesUnlessItIsPrintedAgain)
{
    exec(QStringLiteral("INSERT INTO korva_rh.funcionario (username, cancelar_pedido) VALUES (upper(session_user), 1) "
                        "ON CONFLICT (username) DO UPDATE SET cancelar_pedido = 1"));
    struct Caso {
        const char* nome;
        bool reimprimir;
        const char* lote;
    } casos[] = {
        {"cancelled for good: the batch is free again", false, "0/-"},
        {"printed again: the copy keeps the batch", true, "1/"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.nome);
        prepara(QStringLiteral("FRIG"));
        distribui();
        const double x = nota({{QStringLiteral("situacao"), QStringLiteral("I")}});
        // Another valid invoice keeps the order open.
        nota({{QStringLiteral("situacao"), QStringLiteral("I")}, {QStringLiteral("nota_saida"), 1235}});
        const double i = item(x, produto(QStringLiteral("79")), {{QStringLiteral("quantidade"), 1}});
        const double l = lote(i, true);
        const double outro = lote(item(nota({{QStringLiteral("nota_saida"), 1236}}), produto(QStringLiteral("80")),
                                       {{QStringLiteral("quantidade"), 1}}),
                                  true);
        const QString antes = estadoLote(outro);
        cancela(x, k.reimprimir, true);
        EXPECT_EQ(estadoLote(l), QString::fromLatin1(k.lote) + (k.reimprimir ? n(i) : QString()));
        EXPECT_EQ(estadoLote(outro), antes) << "another invoice's batch stays";
        EXPECT_EQ(scalar(QStringLiteral("SELECT situacao FROM korva_mat.nota_saida WHERE sequencial_nota_saida = ") + n(x)),
                  QStringLiteral("C"));
        ++m_empresa;
    }
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

} // namespace
