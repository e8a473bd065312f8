/*
 * Drives the manual invoicing screen of a load list through its own buttons and dialogs and checks
 * the stored result with SQL. A test first calls empresa(), whose codes the other helpers reuse,
 * then stores products, customers, orders, items and lots, and at last opens the screen with
 * abreGera(). Dialogs and messages are scripted on ScriptedDialogs before the press that raises
 * them, in the order they open, and verify() closes the step. Results come back as strings, with
 * '|' between columns and ';' between rows, so that one comparison covers several fields.
 */
#include "billing/Fixture.h"

#include "billing/gera_nota_saida/U_Gera_Nota_Saida.h"
#include "billing/gera_nota_saida/U_Gera_Nota_Saida_Produto.h"
#include "billing/nota_faturada/U_Nota_Faturada.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/CheckBox.h"
#include "ui/DBEdit.h"
#include "ui/Edit.h"

#include <QLabel>

#include <functional>
#include <optional>

using namespace korva;
using test::Campos;
using test::operator+;

namespace {

using test::n;

// Asked on each try to close the screen, so a test that closes it must script an answer.
const QString kSair = QStringLiteral("Deseja Sair?");

// The manual invoices of a load list: a FRIG company, an order category with
// its ICMS rule for the customers' region, a representative and his
// customers, products and a load list with its orders.
class GeraNotaSaidaTest : public test::FaturamentoFixture {
protected:
    // The builder was created on tela, so it goes before the base fixture takes down the rest. The
    // handler is cleared because those installed by clica() and executa() refer to a local string
    // that is gone once they return.
    void TearDown() override
    {
        gera.reset();
        ui::setExceptionHandler(nullptr);
        FaturamentoFixture::TearDown();
    }

    // Replaces the company, category, ICMS group and representative that the later helpers write
    // into their rows, so customers and orders made after a second call belong to the new ones.
    void empresa(double codigo, const Campos& parametros = {}, const Campos& campos = {})
    {
        m_empresa = codigo;
        dados->empresa(codigo, QStringLiteral("FRIG"), parametros, campos);
        empresaDaSessao(codigo);
        // GO is mapped to region CO, which ties the customers' state to the destination of the
        // ICMS rule. A test that calls empresa() several times finds the row already there, hence
        // the conflict clause.
        exec(QStringLiteral("INSERT INTO korva_mat.estado (uf, codigo_regiao_uf) VALUES ('GO', 'CO') "
                            "ON CONFLICT DO NOTHING"));
        // The numbering test overwrites this species and series, to tell the category's values
        // from the company's.
        m_categoria = dados->categoria(
            {{"descricao", "Venda"}, {"especie", "NFE"}, {"serie", "1"}, {"consulta_sit_cliente_sefaz", 0}});
        // Only a number is reserved here; the rule that gives the group a meaning is stored by the
        // first produto().
        m_grupo = dados->novoId();
        m_representante = dados->novoId();
        test::insereLinha(session(), QStringLiteral("korva_fin.representante"),
                          {{"codigo_representante", m_representante}, {"razao_social", "Agente"}});
    }

    // A customer of the representative (an entity of the same code).
    double cliente(double representante = 0)
    {
        // Two separate numbers: the customer's code, which the entity repeats in codigo_entidade,
        // and the entity's own key, by which the customer row points back to it.
        const double c = dados->novoId();
        const double e = dados->novoId();
        test::insereLinha(session(), QStringLiteral("korva_ven.entidade"),
                          {{"id_entidade", e}, {"codigo_entidade", c}, {"fantasia", QStringLiteral("Fantasia %1").arg(c)},
                           {"nome", QStringLiteral("Cliente %1").arg(c)}});
        // State GO puts the customer in region CO, where the rule stored by produto() applies.
        dados->cliente({{"codigo_cliente", c}, {"id_entidade", e}, {"uf", "GO"}});
        // With 0 the customer goes to the representative of empresa(). A code passed in is written
        // as it is and needs no representative row, which the mode C test uses for a customer
        // outside the list.
        test::insereLinha(session(), QStringLiteral("korva_fin.cliente_representante"),
                          {{"codigo_cliente", c}, {"codigo_representante", representante ? representante : m_representante}});
        return c;
    }

    // A product with the category's ICMS rule (unless semIcms).
    double produto(const char* codigo, const char* unidade, bool semIcms = false, const Campos& campos = {})
    {
        const double p = dados->novoId();
        // With semIcms the product gets a fresh group number that no rule row carries, so the
        // search for its rule finds nothing. The caller's campos are added after the defaults.
        test::insereLinha(session(), QStringLiteral("korva_ven.produto"),
                          Campos{{"sequencial_produto", p},
                                 {"codigo_produto", codigo},
                                 {"descricao", QStringLiteral("Produto %1").arg(QLatin1String(codigo))},
                                 {"codigo_unidade_medida", unidade},
                                 {"sequencial_grupo_icms", semIcms ? dados->novoId() : m_grupo}} +
                              campos);
        // One rule serves all products of the group, so it is written with the first product only,
        // even when that one is semIcms. It joins group, category and region CO, the three things
        // the item dialog needs to match.
        if (!m_temGrupo) {
            test::insereLinha(session(), QStringLiteral("korva_ven.item_grupo_icms"),
                              {{"id_item_grupo_icms", dados->novoId()}, {"sequencial_grupo_icms", m_grupo},
                               {"sequencial_categoria_pedido", m_categoria}, {"destino", "CO"},
                               {"codigo_situacao_tributaria", "000"}, {"codigo_natureza_operacao", 5101}});
            m_temGrupo = true;
        }
        return p;
    }

    double romaneio(const Campos& campos = {})
    {
        // The default situacao is 'F'; the full run passes 'A' instead, as its load lists are
        // still to be invoiced.
        return dados->romaneio(m_empresa, hoje(), Campos{{"situacao", "F"}} + campos);
    }

    double pedido(double romaneio, double cliente)
    {
        // Orders start at 'F', the state of an invoiced order. The closing test depends on it:
        // undoing the invoicing shows as a change from 'F' to 'A'.
        return dados->pedidoContado(m_empresa, romaneio,
                                    {{"situacao", "F"}, {"codigo_cliente", cliente},
                                     {"codigo_representante", m_representante},
                                     {"sequencial_categoria_pedido", m_categoria}});
    }

    double item(double pedido, double produto, double quantidade, double valor, double peso = 0)
    {
        // Shipped and still to be invoiced are the same quantity, so the balance starts at the
        // full amount. The callers leave peso at 0, and the weights they expect come from the
        // lots.
        return dados->item(pedido, {{"sequencial_produto", produto}, {"quantidade_expedido", quantidade},
                                    {"quantidade_faturar", quantidade}, {"quantidade_peso", peso},
                                    {"valor_unitario", valor}});
    }

    // count lots of the item (of produto) weighing peso with embalagem of packaging each.
    std::vector<double> lotes(double item, double produto, int count, double peso, double embalagem = 0)
    {
        // The keys are returned in the order of insertion, so a test can name the lots it expects,
        // such as the first three of four. The product may differ from the item's: the lots of a
        // composite's item belong to its components.
        std::vector<double> ids;
        for (int i = 0; i < count; ++i) {
            ids.push_back(dados->novoId());
            // A lot starts free, with distribuido 0 and no invoice item. The weight is gross: 10.5
            // with 0.5 of packaging counts as 10 net.
            test::insereLinha(session(), QStringLiteral("korva_ven.item_pedido_lote"),
                              {{"id_item_pedido_lote", ids.back()}, {"sequencial_item_pedido", item},
                               {"sequencial_produto", produto}, {"peso", peso}, {"peso_embalagem", embalagem},
                               {"distribuido", 0}});
        }
        return ids;
    }

    // The invoicing screen on the load list and the builder shown on it.
    TF_Gera_Nota_Saida& abreGera(double r)
    {
        abre(m_empresa);
        test::listaTodosOsEstados(*tela);
        // The builder is created over this screen, so the cursor must already stand on the load
        // list to be invoiced.
        EXPECT_TRUE(tela->Q_Romaneio->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), r));
        gera = std::make_unique<TF_Gera_Nota_Saida>(tela.get());
        // The item dialog's script reaches the item query through this global, so it must point to
        // the new screen before a button is pressed.
        F_Gera_Nota_Saida = gera.get();
        // Shown (its show runs FormShow), so that its buttons can be pressed.
        test::UiDriver::activate(gera.get());
        return *gera;
    }

    // Presses the button as a user does (it must be shown and enabled);
    // answers the error text the click met, if any.
    static QString clica(QWidget* botao)
    {
        QString erro;
        // Installed for this one press and removed before returning, since it writes to the local
        // erro. An empty answer means that no exception reached the handler; message boxes are
        // checked by ScriptedDialogs instead.
        ui::setExceptionHandler([&](std::exception_ptr e) { erro = ui::exceptionText(e); });
        test::UiDriver::pressButton(botao);
        ui::setExceptionHandler(nullptr);
        return erro;
    }
    // Runs a screen's step that is no button (its closing) under the guard;
    // answers the error text, if any.
    static QString executa(const std::function<void()>& acao)
    {
        QString erro;
        ui::setExceptionHandler([&](std::exception_ptr e) { erro = ui::exceptionText(e); });
        // The step is called directly and not from a button's event, so guard() is what passes its
        // exception to the handler.
        ui::guard(acao);
        ui::setExceptionHandler(nullptr);
        return erro;
    }

    // The item dialog's steps: the product code typed, the quantity (when
    // given) and the save.
    static std::function<int(QWidget*)> item(const QString& codigo, std::optional<double> quantidade = {})
    {
        // Copies its arguments, because the script is stored by expectModal() and runs later, when
        // the dialog opens. This overload takes a product code; the one with numbers stores an
        // order item.
        return [=](QWidget* w) {
            auto* d = qobject_cast<TF_Gera_Nota_Saida_Produto*>(w);
            EXPECT_NE(d, nullptr);
            // If another dialog came up, the failure is already recorded, and returning lets the
            // test go on instead of using a null pointer.
            if (!d)
                return 0;
            db::Query& i = *F_Gera_Nota_Saida->Q_Item_Saida;
            i.fieldByName(QStringLiteral("CODIGO_PRODUTO")).setAsString(codigo);
            // Writing the field moves no focus, so the exit step is called by hand. It looks the
            // code up in the load list and fills in the balance and the value.
            d->DBEdit1Exit(d->DBEdit1);
            // Comes after the exit step, which proposes the whole balance. Without a quantity the
            // proposal is saved as it stands.
            if (quantidade)
                i.fieldByName(QStringLiteral("QUANTIDADE")).setAsFloat(*quantidade);
            test::UiDriver::pressButton(d->B_Grava);
            return 0;
        };
    }
    // Leaves the item dialog without saving, so that an invoice header stays behind with no item.
    static std::function<int(QWidget*)> nenhum()
    {
        return [](QWidget*) { return 0; };
    }

    // "&Gerar Nota" for the customer, with the item dialog driven by dialogo.
    QString geraNota(test::ScriptedDialogs& dialogs, double cliente, const std::function<int(QWidget*)>& dialogo)
    {
        // Setting the text does not leave the field, so its exit step is called by hand, as it
        // would run for a user who tabs on.
        gera->Edit2->setText(n(cliente));
        gera->Edit2Exit(gera->Edit2);
        // The item dialog opens inside the click, once the header is stored, so its script must be
        // queued before the press.
        dialogs.expectModal(dialogo);
        return clica(gera->b_executa);
    }

    QString q(const QString& sql) { return scalar(sql); }
    QString notas(double r)
    {
        // Without invoices the aggregate is NULL and reads as an empty string, which is how the
        // tests state that nothing was stored. A row reads like 200|NF|U|customer|G|M, where the
        // last two are situacao and origem.
        return q(QStringLiteral("SELECT string_agg(concat_ws('|', nota_saida, especie, serie, codigo_cliente, situacao, "
                                "origem), ';' ORDER BY sequencial_nota_saida) FROM korva_mat.nota_saida "
                                "WHERE sequencial_romaneio = %1")
                     .arg(n(r)));
    }
    QString itens(double nota)
    {
        // The columns are quantity, unit type, net weight, gross weight, unit price, tax situation
        // and operation. The rows follow the item key, so an item added later comes later in the
        // string.
        return q(QStringLiteral("SELECT string_agg(concat_ws('|', i.quantidade, i.tipo_unidade_medida, i.peso_liquido, "
                                "i.peso_bruto, i.valor_unitario, i.codigo_situacao_tributaria, "
                                "i.codigo_natureza_operacao), ';' ORDER BY i.sequencial_item_saida_produto) "
                                "FROM korva_mat.item_saida_produto i WHERE i.sequencial_nota_saida = %1")
                     .arg(n(nota)));
    }
    // The lots tied to the invoice's items.
    std::vector<double> amarrados(double nota)
    {
        std::vector<double> ids;
        // A lot counts as tied only when it both points to an item of the invoice and is marked as
        // distributed.
        const QString t = q(QStringLiteral("SELECT string_agg(l.id_item_pedido_lote::text, ',' ORDER BY 1) "
                                           "FROM korva_ven.item_pedido_lote l JOIN korva_mat.item_saida_produto i "
                                           "ON i.sequencial_item_saida_produto = l.id_item_saida_produto "
                                           "WHERE i.sequencial_nota_saida = %1 AND l.distribuido = 1")
                                .arg(n(nota)));
        // With no lots the text is empty, and skipping empty parts gives an empty list rather than
        // one key of 0.
        for (const QString& s : t.split(QLatin1Char(','), Qt::SkipEmptyParts))
            ids.push_back(s.toDouble());
        return ids;
    }

    // Codes of the current company, set by empresa(); they mean nothing before that call.
    double m_empresa = 0, m_categoria = 0, m_grupo = 0, m_representante = 0;
    // Tells that the ICMS rule of m_grupo is stored, so that produto() does not write it twice.
    bool m_temGrupo = false;
    // A test that opens a second screen resets this one first and tela after it, since the builder
    // stands on tela.
    std::unique_ptr<TF_Gera_Nota_Saida> gera;
};

// Shows which numbering applies. With NF-e in use and environment 1, the number is the highest of
// its species plus 1, as in 41 to 42. In the other cases the invoice is NF, series U, and goes up
// in steps of 200, as in 1000 to 1200. A category without fiscal validity brings its own species
// and series.
TEST_F(GeraNotaSaidaTest, HeaderNumbersFollowTheEnvironmentAndTheCategory)
{
    // nfe and ambiente become parameters of the company and semValidade goes to the category;
    // esperado is the start of a notas() row, before the customer.
    struct Caso {
        const char* caso;
        int nfe, ambiente, semValidade;
        std::vector<std::pair<const char*, double>> existentes; // species (series '1') -> number
        QString esperado;                                       // number|species|series
    };
    const Caso casos[] = {
        {"outside production, no NF", 1, 2, 0, {}, QStringLiteral("200|NF|U")},
        {"outside production, highest NF 1000", 0, 1, 0, {{"NF", 1000}, {"NFE", 5000}}, QStringLiteral("1200|NF|U")},
        {"production, category without fiscal validity", 1, 1, 1, {{"NFS", 7}, {"NF", 1000}}, QStringLiteral("8|NFS|2")},
        {"production, category without fiscal validity, none", 1, 1, 1, {}, QStringLiteral("1|NFS|2")},
        {"production, NF-e number", 1, 1, 0, {{"NFE", 41}}, QStringLiteral("42|NFE|1")},
    };
    // A new company for each case keeps the numbers stored by one case out of the next.
    double codigo = 2500;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        empresa(++codigo, {{"utiliza_nfe", c.nfe}, {"identificacao_ambiente_nfe", c.ambiente}, {"especie", "NFE"},
                           {"serie", "1"}});
        // The category is NFS, series 2, in every case, while the company says NFE, series 1. The
        // species in the result therefore shows which of the two was used.
        exec(QStringLiteral("UPDATE korva_ven.categoria_pedido SET gera_doc_sem_validade_fiscal = %1, especie = 'NFS', "
                            "serie = '2' WHERE sequencial_categoria_pedido = %2")
                 .arg(c.semValidade)
                 .arg(n(m_categoria)));
        // The existing invoices sit on another load list: they count for the number but do not
        // show up in notas(r).
        const double outro = romaneio();
        const double antigo = pedido(outro, cliente());
        // Rows of other species are there to be ignored: NFE 5000 must not raise an NF number
        // above 1200, nor NF 1000 an NFS number above 8.
        for (const auto& [especie, numero] : c.existentes)
            dados->notaSaida(antigo, "D", 1,
                             {{"nota_saida", numero}, {"especie", especie},
                              {"serie", QString::fromLatin1(especie) == QLatin1String("NFS") ? "2" : "1"}});
        const double r = romaneio();
        const double cl = cliente();
        pedido(r, cl);
        abreGera(r);
        test::ScriptedDialogs dialogs;
        EXPECT_EQ(geraNota(dialogs, cl, nenhum()), QString());
        dialogs.verify();
        // origem 'M' marks an invoice made on this screen; those the run makes by itself carry
        // 'A', as the full run below shows.
        EXPECT_EQ(notas(r), c.esperado + QStringLiteral("|%1|G|M").arg(n(cl)));
        EXPECT_EQ(gera->lblNumero->text(), c.esperado.section(QLatin1Char('|'), 0, 0));
        // The header is complete without an item: its transaction has ended although the dialog
        // saved nothing.
        EXPECT_FALSE(session().inTransaction());
        // With a header on the screen, generating is switched off and adding items is switched on.
        EXPECT_FALSE(gera->b_executa->isEnabled());
        EXPECT_TRUE(gera->SpeedButton1->isEnabled());
        gera.reset();
        tela.reset();
    }
}

// Goes through the refusals on one open screen. After each one no invoice is stored, nota_saida is
// still 0 and the button stays enabled, so the next customer can be tried at once.
TEST_F(GeraNotaSaidaTest, EachRefusalOfTheHeaderStoresNothing)
{
    // With this parameter on, a customer needs an attachment that names the order.
    empresa(2601, {{"consulta_sintegra_marchant", 1}});
    const double r = romaneio();
    const double livre = cliente(), bloqueado = cliente(), semAnexo = cliente(), comNota = cliente();
    const double p = pedido(r, livre);
    // The order's number at characters 39-46 of the attachments (one that is no number matches nothing).
    const QString prefixo = QString(38, QLatin1Char('x'));
    // The blocked customer and the one with an invoice get a valid attachment too, so each is
    // refused for its own reason alone. The number is padded on the left to 8 characters: order
    // 1234 becomes four blanks and 1234, right after the 38 of the prefix.
    for (double c : {livre, bloqueado, comNota})
        test::insereLinha(session(), QStringLiteral("korva_fin.anexo_cliente"),
                          {{"id_anexo_cliente", dados->novoId()}, {"codigo_cliente", c},
                           {"observacao", prefixo + QStringLiteral("%1").arg(n(p), 8)}});
    // This customer does have an attachment of the right length, so the refusal depends on its
    // content. The mixed text must count as no match and not break the query.
    test::insereLinha(session(), QStringLiteral("korva_fin.anexo_cliente"),
                      {{"id_anexo_cliente", dados->novoId()}, {"codigo_cliente", semAnexo},
                       {"observacao", prefixo + QStringLiteral("12ab5678")}});
    // Blocked at the latest date; an older release does not count, nor a lower key of the same date.
    for (const auto& [dia, id, tipo] : {std::tuple{1, 5.0, "L"}, std::tuple{3, 1.0, "L"}, std::tuple{3, 2.0, "B"}})
        test::insereLinha(session(), QStringLiteral("korva_fin.historico_bloqueio_cliente"),
                          {{"id_historico_bloqueio", dados->novoId() + id}, {"codigo_cliente", bloqueado},
                           {"data", QDateTime(QDate(2026, 3, dia), QTime(0, 0))}, {"tipo", tipo}});
    const double outro = romaneio();
    // The earlier invoice is on another load list, so the question looks at customer and date and
    // not at the load list, and notas(r) can still be expected empty.
    dados->notaSaida(pedido(outro, comNota), "D", 1,
                     {{"codigo_cliente", comNota}, {"data_emissao", QDateTime(QDate(2026, 3, 11), QTime(0, 0))}});
    abreGera(r);

    // resposta is the button given to the message; only the question about the date can be
    // answered with No.
    struct Caso {
        const char* caso;
        QString cliente;
        QString mensagem;
        int resposta;
    };
    const Caso casos[] = {
        {"no customer", QString(), QStringLiteral("É necessário digitar os parâmetros corretamente! "), ui::Ok},
        {"blocked", n(bloqueado), QStringLiteral("Não é possível realizar esta operação com um Cliente Bloqueado!"),
         ui::Ok},
        {"no consultation for the order", n(semAnexo),
         QStringLiteral("Cliente sem consulta no Sintegra para este Pedido!"), ui::Ok},
        {"an invoice on that date, No", n(comNota),
         QStringLiteral("Já existe Nota para o cliente nesta data! Deseja continuar?"), ui::No},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // The exit step is left out here, so the refusal has to come from the press itself.
        gera->Edit2->setText(c.cliente);
        test::ScriptedDialogs dialogs;
        // No item dialog is scripted, because a refused header must not get as far as opening it.
        dialogs.expectMessage(c.mensagem, c.resposta);
        EXPECT_EQ(clica(gera->b_executa), QString());
        dialogs.verify();
        EXPECT_EQ(notas(r), QString());
        EXPECT_EQ(gera->nota_saida, 0);
        EXPECT_TRUE(gera->b_executa->isEnabled());
    }
    // The customer whose consultation names the order passes.
    test::ScriptedDialogs dialogs;
    // The number is still 200, the first one of a company without invoices, so the refused tries
    // used up none.
    EXPECT_EQ(geraNota(dialogs, livre, nenhum()), QString());
    EXPECT_EQ(notas(r), QStringLiteral("200|NF|U|%1|G|M").arg(n(livre)));
}

// Follows an invoice as items are added: the lots each one takes, the weight and value it gets,
// the header's totals after it, and the refusals that must leave the stored items as they were.
TEST_F(GeraNotaSaidaTest, ItemsTakeTheirLotsTheBalanceAndTheIcmsRule)
{
    empresa(2701);
    const double kg = produto("KG1", "KG"), un = produto("UN1", "UN"), semIcms = produto("SI1", "UN", true);
    const double r = romaneio();
    const double cl = cliente();
    const double p = pedido(r, cl);
    const double iKg = item(p, kg, 3, 10);
    const double iUn = item(p, un, 2, 7.5);
    item(p, semIcms, 1, 1);
    const std::vector<double> lKg = lotes(iKg, kg, 4, 10.5, 0.5); // one lot more than the quantity
    // These lots have no packaging, so net and gross weight come out equal, at 2 x 2 = 4.
    lotes(iUn, un, 2, 2);
    abreGera(r);

    // KG: weight type, valued by the net weight of the three lots taken (3 x 10); the balance proposed is 3.
    test::ScriptedDialogs dialogs;
    EXPECT_EQ(geraNota(dialogs, cl, item(QStringLiteral("KG1"))), QString());
    dialogs.verify();
    const double nota = gera->nota_saida;
    // The queries below all use this key, so the test stops here if no header was made.
    ASSERT_NE(nota, 0);
    // Gross weight is 3 x 10.5 = 31.500 and net weight 30.000. The price applies to the net
    // weight, 30 x 10.00, which gives the 300.00 in the header.
    EXPECT_EQ(itens(nota), QStringLiteral("3.000|P|30.000|31.500|10.0000|000|5101"));
    // The quantity of 3 takes the first three lots; the fourth stays free.
    EXPECT_EQ(amarrados(nota), std::vector<double>(lKg.begin(), lKg.begin() + 3));
    // The header's totals and weights after the addition.
    EXPECT_EQ(q(QStringLiteral("SELECT concat_ws('|', total_produtos, valor_total, peso_liquido, peso_bruto) "
                               "FROM korva_mat.nota_saida WHERE sequencial_nota_saida = %1")
                    .arg(n(nota))),
              QStringLiteral("300.00|300.00|30.000|31.500"));
    EXPECT_EQ(gera->lblPesoDistribuido->text(), QStringLiteral("30,00"));
    EXPECT_TRUE(gera->SpeedButton3->isEnabled());

    // One unit more than the balance is refused naming it; the exact balance is then accepted,
    // a unit type valued by the quantity.
    dialogs.expectModal([&](QWidget* w) {
        auto* d = qobject_cast<TF_Gera_Nota_Saida_Produto*>(w);
        db::Query& i = *gera->Q_Item_Saida;
        i.fieldByName(QStringLiteral("CODIGO_PRODUTO")).setAsString(QStringLiteral("UN1"));
        d->DBEdit1Exit(d->DBEdit1);
        EXPECT_EQ(i.fieldByName(QStringLiteral("QUANTIDADE")).asFloat(), 2);
        // The exit step also works out the value: 2 x 7.50 = 15.
        EXPECT_EQ(i.fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat(), 15);
        i.fieldByName(QStringLiteral("QUANTIDADE")).setAsFloat(3);
        // Refused, as 3 is above the balance of 2. The dialog stays open with the item still being
        // edited, so the same script can correct the quantity and save again.
        test::UiDriver::pressButton(d->B_Grava);
        i.fieldByName(QStringLiteral("QUANTIDADE")).setAsFloat(2);
        test::UiDriver::pressButton(d->B_Grava);
        return 0;
    });
    // Raised by the save pressed inside the dialog, so it is listed after the dialog. The message
    // names the balance, 2.
    dialogs.expectMessage(QStringLiteral("Quantidade maior que a existente no pedido!  O Saldo Atual o este produto é 2"),
                          ui::Ok, ui::MsgType::Information);
    EXPECT_EQ(clica(gera->SpeedButton1), QString());
    dialogs.verify();
    // Valued by quantity, 2 x 7.5, and not by the weight of 4, which would give 30.
    EXPECT_EQ(itens(nota), QStringLiteral("3.000|P|30.000|31.500|10.0000|000|5101;2.000|U|4.000|4.000|7.5000|000|5101"));
    // The header is summed over both items: 300 + 15 = 315.00 and 30 + 4 = 34.000.
    EXPECT_EQ(q(QStringLiteral("SELECT concat_ws('|', total_produtos, peso_liquido) FROM korva_mat.nota_saida "
                               "WHERE sequencial_nota_saida = %1")
                    .arg(n(nota))),
              QStringLiteral("315.00|34.000"));

    // Without an ICMS rule for the product, category and region nothing is saved.
    dialogs.expectModal(item(QStringLiteral("SI1")))
        .expectMessage(QStringLiteral("Não existe Item Grupo ICMS cadastrado para o produto e categoria informada ! "),
                       ui::Ok, ui::MsgType::Error);
    // SI1 is on the order with a balance of 1, so the refusal comes from the missing rule and not
    // from the code or the quantity.
    EXPECT_EQ(clica(gera->SpeedButton1), QString());
    dialogs.verify();
    EXPECT_EQ(q(QStringLiteral("SELECT count(*) FROM korva_mat.item_saida_produto WHERE sequencial_nota_saida = %1")
                    .arg(n(nota))),
              QStringLiteral("2"));
    // A code the load list does not hold fills nothing.
    dialogs.expectModal([&](QWidget* w) {
        auto* d = qobject_cast<TF_Gera_Nota_Saida_Produto*>(w);
        // The script only leaves the field and never saves: the message must come from the lookup
        // of the code.
        gera->Q_Item_Saida->fieldByName(QStringLiteral("CODIGO_PRODUTO")).setAsString(QStringLiteral("XX"));
        d->DBEdit1Exit(d->DBEdit1);
        EXPECT_EQ(gera->Q_Item_Saida->fieldByName(QStringLiteral("QUANTIDADE")).asFloat(), 0);
        return 0;
    });
    dialogs.expectMessage(QStringLiteral("Este produto não pertence a este pedido! "), ui::Ok, ui::MsgType::Error);
    EXPECT_EQ(clica(gera->SpeedButton1), QString());
    dialogs.verify();
    // Neither the refused save nor the unknown code leaves a transaction open.
    EXPECT_FALSE(session().inTransaction());
}

// Covers the items whose lots are not simply their own: a composite takes lots of its components,
// and a product with weightless lots borrows those of its substitute. Removal must then find
// exactly the lots tied to the removed item.
TEST_F(GeraNotaSaidaTest, CompositesTieTheirComponentsLotsSubstitutesLendTheirWeightAndRemoveFreesExactlyThose)
{
    empresa(2801);
    const double filhoA = produto("FA", "UN"), filhoB = produto("FB", "UN");
    const double composto = produto("CP", "UN", false, {{"romaneio_composicao", 1}});
    const double semPeso = produto("SP", "UN"), substituto = produto("SU", "UN");
    // One composite needs two lots of FA and one of FB.
    test::insereLinha(session(), QStringLiteral("korva_ven.composicao"),
                      {{"sequencial_produto", composto}, {"sequencial_produto_filho", filhoA}, {"quantidade", 2}});
    test::insereLinha(session(), QStringLiteral("korva_ven.composicao"),
                      {{"sequencial_produto", composto}, {"sequencial_produto_filho", filhoB}, {"quantidade", 1}});
    // Names SU as the product that stands in for SP when the lots of SP weigh nothing.
    test::insereLinha(session(), QStringLiteral("korva_ven.grupo_produto"),
                      {{"id_grupo_produto", dados->novoId()}, {"sequencial_produto", semPeso},
                       {"produto_substituido", substituto}});
    const double r = romaneio();
    const double cl = cliente();
    const double p = pedido(r, cl);
    const double iComposto = item(p, composto, 2, 5);
    // Five lots where four are needed, and three of FB where two are, so that taking too many
    // would show.
    const std::vector<double> la = lotes(iComposto, filhoA, 5, 1);
    const std::vector<double> lb = lotes(iComposto, filhoB, 3, 2);
    const double iSemPeso = item(p, semPeso, 2, 1);
    lotes(iSemPeso, semPeso, 2, 0);
    const double iSubstituto = item(p, substituto, 1, 1);
    // The order asks for one SU but there are three lots, enough to lend two. Each has 4 gross and
    // 1 of packaging, so 3 net.
    const std::vector<double> ls = lotes(iSubstituto, substituto, 3, 4, 1);
    abreGera(r);

    // 2 composites: 2 x 2 lots of FA and 2 x 1 of FB.
    test::ScriptedDialogs dialogs;
    EXPECT_EQ(geraNota(dialogs, cl, item(QStringLiteral("CP"))), QString());
    dialogs.verify();
    const double nota = gera->nota_saida;
    std::vector<double> esperados{la[0], la[1], la[2], la[3], lb[0], lb[1]};
    EXPECT_EQ(amarrados(nota), esperados);
    // The weight is that of the components: 4 lots x 1 and 2 lots x 2 make 8.000. The price is per
    // composite, not per component.
    EXPECT_EQ(itens(nota), QStringLiteral("2.000|U|8.000|8.000|5.0000|000|5101"));
    // Lots without weight: the substitute's free lots, as many as the quantity.
    dialogs.expectModal(item(QStringLiteral("SP")));
    EXPECT_EQ(clica(gera->SpeedButton1), QString());
    dialogs.verify();
    const QString antes = itens(nota);
    // Two lots of SU give 2 x 3 = 6.000 net and 2 x 4 = 8.000 gross, while the quantity and price
    // remain those of SP.
    EXPECT_EQ(antes.section(QLatin1Char(';'), 1), QStringLiteral("2.000|U|6.000|8.000|1.0000|000|5101"));

    // Removing the composite frees its six lots, and no other.
    ASSERT_TRUE(gera->Q_Item_Saida->locate(QStringLiteral("SEQUENCIAL_PRODUTO"), composto));
    dialogs.expectMessage(QStringLiteral("Deseja excluir registro?"), ui::Yes);
    EXPECT_EQ(clica(gera->SpeedButton2), QString());
    dialogs.verify();
    EXPECT_EQ(itens(nota), antes.section(QLatin1Char(';'), 1));
    const std::vector<double> restantes = amarrados(nota);
    EXPECT_EQ(restantes.size(), 4u); // the two weightless lots and two of the substitute
    // concat_ws leaves out NULL, so a plain "0" proves two things: the lot is marked free and its
    // link to the invoice item is gone.
    for (double l : esperados)
        EXPECT_EQ(q(QStringLiteral("SELECT concat_ws('|', distribuido, id_item_saida_produto) FROM "
                                   "korva_ven.item_pedido_lote WHERE id_item_pedido_lote = %1")
                        .arg(n(l))),
                  QStringLiteral("0"));
    // The lots borrowed from the substitute belong to the other item and stay taken.
    EXPECT_EQ(q(QStringLiteral("SELECT count(*) FROM korva_ven.item_pedido_lote WHERE id_item_pedido_lote IN (%1, %2) "
                               "AND distribuido = 1")
                    .arg(n(ls[0]), n(ls[1]))),
              QStringLiteral("2"));
}

// Closing first deletes the headers without items and then compares the number of invoices with
// that of orders. Some but too few refuse the close, enough let it through, and none at all undoes
// the invoicing.
TEST_F(GeraNotaSaidaTest, ClosingDeletesEmptyInvoicesInsistsOnOnePerOrderAndUndoesWhenNoneIsLeft)
{
    empresa(2901);
    const double pr = produto("P1", "UN");
    const double r = romaneio();
    const double c1 = cliente(), c2 = cliente();
    const double p1 = pedido(r, c1), p2 = pedido(r, c2);
    // The orders have no lots: closing depends only on invoices and their items.
    item(p1, pr, 2, 3);
    item(p2, pr, 2, 3);
    abreGera(r);

    // No: nothing happens.
    test::ScriptedDialogs dialogs;
    dialogs.expectMessage(kSair, ui::No, ui::MsgType::Confirmation);
    // FormClose answers through this argument. It starts as caFree, so caNone afterwards proves
    // that the close was stopped; it is set again before each try.
    TCloseAction acao = TCloseAction::caFree;
    EXPECT_EQ(executa([&] { gera->FormClose(gera.get(), acao); }), QString());
    EXPECT_EQ(acao, TCloseAction::caNone);

    // One invoice with an item and one empty header, for two orders: the empty one goes and the close is refused.
    EXPECT_EQ(geraNota(dialogs, c1, item(QStringLiteral("P1"), 1)), QString());
    const double cheia = gera->nota_saida;
    dialogs.verify();
    // Puts the screen back to a new header; without it the generate button would still be disabled
    // after the first invoice.
    EXPECT_EQ(clica(gera->SpeedButton3), QString());
    EXPECT_EQ(geraNota(dialogs, c2, nenhum()), QString());
    dialogs.verify();
    const double vazia = gera->nota_saida;
    // Once the empty header is deleted, one invoice stands against two orders, so the Yes is
    // followed by the error.
    dialogs.expectMessage(kSair, ui::Yes)
        .expectMessage(QStringLiteral("Quantidade de Notas inferior à Quantidade de Pedidos! "), ui::Ok,
                       ui::MsgType::Error);
    acao = TCloseAction::caFree;
    EXPECT_EQ(executa([&] { gera->FormClose(gera.get(), acao); }), QString());
    dialogs.verify();
    EXPECT_EQ(acao, TCloseAction::caNone);
    // Only the invoice with an item is left: the deletion holds even though the close was refused.
    EXPECT_EQ(q(QStringLiteral("SELECT string_agg(sequencial_nota_saida::text, ',') FROM korva_mat.nota_saida "
                               "WHERE sequencial_romaneio = %1")
                    .arg(n(r))),
              n(cheia));
    // Makes sure that a second header really existed, so that finding a single invoice above
    // proves a deletion.
    EXPECT_NE(vazia, cheia);

    // The refused close took the header shown away: the screen is back to a
    // new header ("Próxima" has no item to follow). A second invoice with an
    // item: the screen closes.
    EXPECT_EQ(gera->nota_saida, 0);
    EXPECT_FALSE(gera->SpeedButton3->isEnabled());
    EXPECT_FALSE(gera->SpeedButton1->isEnabled());
    EXPECT_TRUE(gera->b_executa->isEnabled());
    EXPECT_EQ(geraNota(dialogs, c2, item(QStringLiteral("P1"), 1)), QString());
    dialogs.expectMessage(kSair, ui::Yes);
    acao = TCloseAction::caFree;
    EXPECT_EQ(executa([&] { gera->FormClose(gera.get(), acao); }), QString());
    dialogs.verify();
    EXPECT_EQ(acao, TCloseAction::caFree);
    // Two invoices for two orders satisfy the check, although each bills only 1 of the 2 units
    // ordered.
    EXPECT_EQ(q(QStringLiteral("SELECT count(*) FROM korva_mat.nota_saida WHERE sequencial_romaneio = %1").arg(n(r))),
              QStringLiteral("2"));
    // Both orders keep 'F', since a normal close undoes nothing.
    EXPECT_EQ(q(QStringLiteral("SELECT string_agg(situacao, '') FROM korva_ven.pedido WHERE sequencial_romaneio = %1")
                    .arg(n(r))),
              QStringLiteral("FF"));
    gera.reset();

    // A header with nothing added is deleted on closing, and with no invoice left the invoicing is undone.
    const double r2 = romaneio();
    const double c3 = cliente();
    const double p3 = pedido(r2, c3);
    item(p3, pr, 1, 1);
    // The builder is already gone, so the load list screen can be replaced; abreGera() opens a new
    // one on the second load list.
    tela.reset();
    abreGera(r2);
    EXPECT_EQ(geraNota(dialogs, c3, nenhum()), QString());
    dialogs.expectMessage(kSair, ui::Yes);
    acao = TCloseAction::caFree;
    EXPECT_EQ(executa([&] { gera->FormClose(gera.get(), acao); }), QString());
    dialogs.verify();
    EXPECT_EQ(acao, TCloseAction::caFree);
    EXPECT_EQ(notas(r2), QString());
    // Zero invoices against one order is not the "too few" case: the screen closes without the
    // error, and the order goes back from 'F' to 'A'.
    EXPECT_EQ(q(QStringLiteral("SELECT situacao FROM korva_ven.pedido WHERE sequencial_pedido = %1").arg(n(p3))),
              QStringLiteral("A"));
    EXPECT_FALSE(session().inTransaction());
}

// Checks what distribuir 'C' changes on the screen, and that the customer search does not depend
// on values which other screens leave in the shared IN lists.
TEST_F(GeraNotaSaidaTest, ModeCLocksThePriceListAndOffersEveryRepresentativesCustomersAlsoAfterTheDetails)
{
    empresa(3001);
    const double outroRepresentante = dados->novoId();
    test::insereLinha(session(), QStringLiteral("korva_fin.representante"),
                      {{"codigo_representante", outroRepresentante}, {"razao_social", "Outro"}});
    const double pr = produto("P1", "UN");
    const double r = romaneio({{"distribuir", "C"}});
    // The third customer has no order here, and his representative's code has no row, so the
    // search must not offer him.
    const double c1 = cliente(), c2 = cliente(outroRepresentante), estranho = cliente(dados->novoId());
    const double p1 = pedido(r, c1);
    // Stored directly, because pedido() always writes the representative of empresa().
    const double p2 = dados->pedidoContado(m_empresa, r,
                                    {{"situacao", "F"}, {"codigo_cliente", c2},
                                     {"codigo_representante", outroRepresentante},
                                     {"sequencial_categoria_pedido", m_categoria}, {"ordem_carregamento", 9}});
    item(p1, pr, 2, 3);
    item(p2, pr, 3, 3);
    abreGera(r);
    EXPECT_TRUE(gera->modoC());
    EXPECT_TRUE(gera->CheckBox1->isChecked());
    EXPECT_FALSE(gera->CheckBox1->isEnabled());
    // One row per product over the whole load list.
    EXPECT_EQ(gera->Q_Item_Pedido->recordCount(), 1);
    // The 2 units of one order and the 3 of the other are added up, across customers and
    // representatives.
    EXPECT_EQ(gera->Q_Item_Pedido->fieldByName(QStringLiteral("QUANTIDADE")).asFloat(), 5);

    // Builds and runs the screen's search anew on each call, so the second call sees whatever the
    // step in between changed. Both sides are sorted as text, so the order of the rows does not
    // matter.
    const auto clientes = [&] {
        const db::Result res = session().exec(gera->SqlPesquisaCliente());
        QStringList l;
        for (int i = 0; i < res.rows(); ++i)
            l << res.text(i, 0);
        l.sort();
        return l.join(QLatin1Char(','));
    };
    QStringList esperado{n(c1), n(c2)};
    esperado.sort();
    EXPECT_EQ(clientes(), esperado.join(QLatin1Char(',')));
    (void)estranho;

    // The details' list shown in between (its prints fill key 0): the representatives are there again.
    tela->Timer1->stop();
    test::ScriptedDialogs dialogs;
    dialogs.expectModal([](QWidget* w) {
        EXPECT_EQ(w, F_Nota_Faturada);
        // Leaves a foreign value under key 0, as a print would. If the search took its
        // representatives from there without filling them in again, it would find 123456 and
        // neither customer.
        LimpaClausulaIn(0);
        InsereClausulaIn(0, 123456);
        return 0;
    });
    EXPECT_EQ(clica(gera->b_Detalhe), QString());
    dialogs.verify();
    EXPECT_TRUE(tela->distribuido);
    EXPECT_EQ(clientes(), esperado.join(QLatin1Char(',')));
}

// Two connections at once: the header's number waits for the company's
// numbering lock, so a header never takes a number another is storing; and
// lots another save holds are skipped, never shared.
TEST_F(GeraNotaSaidaTest, ConcurrentHeadersGetDistinctNumbersAndConcurrentItemsDisjointLots)
{
    // The company's number is repeated in the SQL and the message below, so a change must reach
    // them all.
    empresa(3101);
    const double pr = produto("P1", "UN");
    const double r = romaneio();
    const double cl = cliente();
    const double p = pedido(r, cl);
    const double i = item(p, pr, 2, 3);
    // Four lots for a quantity of 2: with two held by the other connection, exactly two are left
    // to take.
    const std::vector<double> l = lotes(i, pr, 4, 1);
    abreGera(r);

    // A second session is needed because a session does not wait for its own locks.
    test::ConnPtr outra = database().connect2();
    const auto roda = [&](const QString& sql) {
        test::runAsData(outra.get(), sql);
    };
    // The other holds the numbering lock while it stores number 1000.
    roda(QStringLiteral("BEGIN"));
    roda(QStringLiteral("SELECT korva_mat.trava_numeracao_nota_saida(3101)"));
    // Not yet committed, so the screen cannot see number 1000. Without waiting for the lock it
    // would number its invoice as if 1000 did not exist.
    roda(QStringLiteral("INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, especie, nota_saida) "
                        "VALUES (%1, 3101, 'NF', 1000)")
             .arg(n(dados->novoId())));
    // Limits the wait. The same thread drives both connections, so an endless wait would never see
    // the other's COMMIT. The last argument, false, keeps the setting for the session beyond the
    // current transaction.
    exec(QStringLiteral("SELECT set_config('korva.espera_numeracao', '200', false)"));
    gera->Edit2->setText(n(cl));
    // The refusal arrives as an exception, so it is in the answer of clica() and not in a scripted
    // message.
    EXPECT_EQ(clica(gera->b_executa),
              QStringLiteral("A numeração das notas fiscais da empresa 3101 está em uso por outro faturamento. "
                             "Tente novamente."));
    EXPECT_EQ(notas(r), QString());
    EXPECT_FALSE(session().inTransaction());
    // Frees the numbering lock and makes number 1000 visible to the screen.
    roda(QStringLiteral("COMMIT"));

    // The other now holds the first two free lots.
    roda(QStringLiteral("BEGIN"));
    // Holds the two lots that would be taken first; the transaction stays open while the screen
    // saves its item.
    roda(QStringLiteral("SELECT 1 FROM korva_ven.item_pedido_lote WHERE id_item_pedido_lote IN (%1, %2) FOR UPDATE")
             .arg(n(l[0]), n(l[1])));
    test::ScriptedDialogs dialogs;
    EXPECT_EQ(geraNota(dialogs, cl, item(QStringLiteral("P1"))), QString());
    dialogs.verify();
    roda(QStringLiteral("COMMIT"));
    // The highest number is now the other's 1000, so the header gets 1000 + 200 = 1200.
    EXPECT_EQ(notas(r), QStringLiteral("1200|NF|U|%1|G|M").arg(n(cl)));
    // The item got its full quantity without waiting, from the next two lots.
    EXPECT_EQ(amarrados(gera->nota_saida), (std::vector<double>{l[2], l[3]}));
}

// The run on a FRIG load list distributed by hand: Yes to its question opens
// the manual invoices; the manifest step failing afterwards undoes only what
// the run did after the screen (the screen's invoices, the child's invoice and
// the invoiced orders stay).
TEST_F(GeraNotaSaidaTest, TheRunOpensTheManualInvoicesAndALaterFailureKeepsWhatTheScreenCommitted)
{
    // The company has the same CNPJ as the carrier below, whose automatic manifest is switched on;
    // the test needs the run to reach that step.
    empresa(3201, {{"distribuicao_marchant", "M"}}, {{"cnpj", "11.222.333/0008-58"}});
    test::insereLinha(session(), QStringLiteral("korva_ven.transportadora"),
                      {{"sequencial_transportadora", dados->novoId()}, {"cnpj", "11.222.333/0008-58"},
                       {"gera_mdfe_automatico", 1}});
    const double pr = produto("P1", "UN");
    const Campos apto = {{"situacao", "A"}, {"placa_veiculo", "ABC1D23"}, {"uf_placa", "SP"}, {"numero_lacre", "L-1"}};
    const double r = romaneio(apto + Campos{{"distribuir", "C"}});
    // A child of the first load list, without distribuir 'C': the run invoices it by itself, while
    // the parent goes through the screen.
    const double filho = romaneio({{"situacao", "A"}, {"sequencial_romaneio_mestre", r}});
    const double cl = cliente();
    // Like pedido(), but at 'A', because here the run itself has to bring the orders to 'F'.
    const auto pedidoApto = [&](double romaneio, double cliente) {
        return dados->pedidoContado(m_empresa, romaneio,
                                    {{"situacao", "A"}, {"codigo_cliente", cliente},
                                     {"codigo_representante", m_representante},
                                     {"sequencial_categoria_pedido", m_categoria}});
    };
    const double p = pedidoApto(r, cl);
    const double i = item(p, pr, 2, 3);
    lotes(i, pr, 2, 5);
    const double pf = pedidoApto(filho, cliente());
    // The child already has a manifest: the manifest step fails.
    test::insereLinha(session(), QStringLiteral("korva_fis.mdfe"),
                      {{"id_mdfe", dados->novoId()}, {"sequencial_romaneio", filho}, {"codigo_empresa", m_empresa},
                       {"situacao_mdfe", "D"}});
    abre(m_empresa);
    test::UiDriver::activate(tela.get());
    test::listaTodosOsEstados(*tela);
    ASSERT_TRUE(tela->Q_Romaneio->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), r));
    // Marks the load list for the run; the mark has to be posted before the button is pressed.
    tela->Q_Romaneio->edit();
    tela->Q_Romaneio->fieldByName(QStringLiteral("SELECAO_EDOC")).setAsInteger(1);
    tela->Q_Romaneio->post();

    test::ScriptedDialogs dialogs;
    // Listed in the order of opening, nested ones included: the item dialog comes up inside the
    // builder's script, while the generate button is being pressed, and the question about leaving
    // when that script closes the screen.
    dialogs.expectMessage(QStringLiteral("Confirma a geração do Faturamento ?"), ui::Yes)
        .expectMessage(QStringLiteral("Deseja distribuir?"), ui::Yes)
        .expectModal([&](QWidget* w) {
            auto* g = qobject_cast<TF_Gera_Nota_Saida*>(w);
            EXPECT_NE(g, nullptr);
            if (!g)
                return 0;
            // The screen already proposes the customer of the order, so the script can generate
            // without typing a code.
            EXPECT_EQ(g->Edit2->text(), n(cl));
            test::UiDriver::pressButton(g->b_executa);
            g->close();
            return 0;
        })
        .expectModal(item(QStringLiteral("P1")))
        .expectMessage(kSair, ui::Yes);
    // The error names the child load list, whose manifest was stored beforehand, and not the
    // parent that was selected.
    EXPECT_EQ(clica(tela->b_faturar),
              QStringLiteral("O Romaneio %1 já possui MDFe.").arg(n(filho)));
    dialogs.verify();
    // Both invoices outlive the failure: 'A' is the child's, made by the run, and 'M' the one made
    // on the screen.
    EXPECT_EQ(q(QStringLiteral("SELECT string_agg(concat_ws('|', sequencial_romaneio, origem), ';' ORDER BY origem) "
                               "FROM korva_mat.nota_saida WHERE codigo_empresa = %1")
                    .arg(n(m_empresa))),
              QStringLiteral("%1|A;%2|M").arg(n(filho), n(r)));
    // Both orders went from 'A' to 'F' and stay there.
    EXPECT_EQ(q(QStringLiteral("SELECT string_agg(situacao, '' ORDER BY sequencial_pedido) FROM korva_ven.pedido "
                               "WHERE sequencial_pedido IN (%1, %2)")
                    .arg(n(p), n(pf))),
              QStringLiteral("FF"));
    // Only the manifest stored by the test exists; the failed step added none.
    EXPECT_EQ(q(QStringLiteral("SELECT count(*) FROM korva_fis.mdfe WHERE codigo_empresa = %1").arg(n(m_empresa))),
              QStringLiteral("1"));
    EXPECT_FALSE(session().inTransaction());
}

// F9 anywhere in the screen is "Gerar Nota", which has no visible menu item:
// it generates while the button is enabled, and does nothing once it is not.
TEST_F(GeraNotaSaidaTest, F9GeneratesTheInvoiceWhileTheButtonIsEnabled)
{
    empresa(2751);
    const double r = romaneio();
    const double cl = cliente();
    pedido(r, cl);
    abreGera(r);
    test::UiDriver::activate(gera.get());
    // The key goes to the widget with the focus, so pressing it from the edit shows that it works
    // away from the button.
    gera->Edit2->setFocus();
    gera->Edit2->setText(n(cl));
    gera->Edit2Exit(gera->Edit2);
    test::ScriptedDialogs dialogs;
    dialogs.expectModal(nenhum());
    test::UiDriver::press(Qt::Key_F9);
    dialogs.verify();
    EXPECT_EQ(notas(r), QStringLiteral("200|NF|U|%1|G|M").arg(n(cl)));
    // The second press proves something only if the button is disabled by now, so the test stops
    // otherwise.
    ASSERT_FALSE(gera->b_executa->isEnabled());
    // No dialog is scripted for this press, and the list of invoices must still hold just the
    // first one.
    test::UiDriver::press(Qt::Key_F9);
    dialogs.verify();
    EXPECT_EQ(notas(r), QStringLiteral("200|NF|U|%1|G|M").arg(n(cl)));
}

} // namespace
