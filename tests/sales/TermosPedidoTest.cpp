/*
 * Checks what an order's header form accepts and refuses by driving the real form with simulated
 * keys and clicks against database rows, apart from one table-driven check of a plain function for
 * the maximum price. A form test inserts its rows, creates an order and hands a lambda to mostra,
 * which opens the list screen, opens the order's header modally and runs the lambda while that
 * form is up. The lambda queues an expected message on ScriptedDialogs before the action that
 * raises it, then reads the form's _OK flags and the fields of tela->MainTable. Rows must
 * therefore exist before mostra is called, because the form is opened anew on each call.
 */
#include "Pedidos.h"

#include "sales/items/PrecoItem.h"
#include "support/UiDriver.h"
#include "ui/DBEdit.h"

#include <QCoreApplication>
#include <QLineEdit>

using namespace korva;
using test::Campos;
using test::operator+;
using test::insereLinha;
using namespace Qt::StringLiterals;

namespace {

// The maximum price: exactly it passes, a ten-thousandth above fails, a
// release above the maximum raises the limit, a FIFO line is exempt.
TEST(PrecoMaximoTest, TheLimitAndWhatPasses)
{
    struct Caso {
        const char* caso;
        // A zero in liberado or maximo stands for "none given": 50.0 against a zero maximum
        // passes, and a zero release leaves the maximum as the limit.
        double unitario, liberado, maximo;
        bool fifo;
        bool excede;
        // The limit reported is checked for passing prices too. It is the release whenever one is
        // given, not the larger of the two: 9.5 with release 9.0 and maximum 10.0 passes, yet the
        // limit reported is 9.0.
        double limite;
    };
    // The rounding pair fixes the comparison at four decimals: 10.00004 becomes 10.0000 and
    // passes, while 10.0001 keeps its last digit and fails. The FIFO line shows that exemption
    // changes the verdict but not the limit, which stays 10.0.
    const Caso casos[] = {
        {"exactly the maximum", 10.0, 0, 10.0, false, false, 10.0},
        {"0.0001 above", 10.0001, 0, 10.0, false, true, 10.0},
        {"rounded to 4 places first", 10.00004, 0, 10.0, false, false, 10.0},
        {"release above the maximum raises it", 11.0, 12.0, 10.0, false, false, 12.0},
        {"above the release too", 12.5, 12.0, 10.0, false, true, 12.0},
        {"release under the maximum: the maximum decides", 9.5, 9.0, 10.0, false, false, 9.0},
        {"FIFO line exempt", 20.0, 0, 10.0, true, false, 10.0},
        {"no price", 0, 0, 10.0, false, false, 10.0},
        {"no maximum", 50.0, 0, 0, false, false, 0},
    };
    for (const Caso& c : casos) {
        // Names the case in a failure message, since all cases share the same two expectations.
        SCOPED_TRACE(c.caso);
        const LimitePreco l = ExcedePrecoMaximo(c.unitario, c.liberado, c.maximo, c.fifo);
        EXPECT_EQ(l.excede, c.excede);
        EXPECT_DOUBLE_EQ(l.limite, c.limite);
    }
}

// The header's price table and payment condition, typed and left.
class TermosPedidoTest : public test::PedidosFixture {
protected:
    void SetUp() override
    {
        PedidosFixture::SetUp();
        // Static, so the number advances with each set-up in the process: the first test gets 910,
        // the next 911. Settings that the tests update by company code then concern one test's
        // company.
        static int empresa = 910;
        mundo(empresa++);
        // Gives the customer the situation that the payment condition test later reads to
        // authorise its conditions. Keys are doubles, so they are printed with 'f' and no
        // decimals; the default format would turn 1234567 into 1.23457e+06 and break the SQL.
        exec(u"UPDATE korva_fin.cliente SET sequencial_situacao_cliente = id_situacao_cliente WHERE codigo_cliente = %1"_s
                 .arg(QString::number(cliente, 'f', 0)));
    }

    // Returns the table's key, which differs from numero, the number a user types. The extra
    // fields come after the defaults, and the test with another company's table relies on its own
    // codigo_empresa taking the place of m_empresa.
    double tabelaNova(double numero, const Campos& campos = {})
    {
        const double t = id();
        insereLinha(session(), u"korva_ven.tabela_preco"_s,
                    Campos{{"sequencial_tabela_preco", t}, {"descricao", u"Tabela %1"_s.arg(numero)},
                           {"numero_tabela", numero}, {"codigo_empresa", m_empresa}}
                        + campos);
        return t;
    }
    // Makes the table one of the agent's. A table given neither this row nor the one from
    // doCliente belongs to no party and is refused when typed.
    void doAgente(double t)
    {
        insereLinha(session(), u"korva_ven.tabela_preco_representante"_s,
                    {{"sequencial_tabela_preco", t}, {"codigo_representante", agente}});
    }
    void doCliente(double t)
    {
        insereLinha(session(), u"korva_fin.cliente_tabela_preco"_s,
                    {{"sequencial_tabela_preco", t}, {"codigo_cliente", cliente}});
    }
    // Records a block ("B") or a release ("L") on the given day of January 2026 at 08:00. Only the
    // day varies, so it alone decides which occurrence is the latest.
    void ocorrencia(double t, int dia, const char* situacao)
    {
        insereLinha(session(), u"korva_ven.ocorrencia_tabela_preco"_s,
                    {{"sequencial_tabela_preco", t}, {"data", QDateTime(QDate(2026, 1, dia), QTime(8, 0))},
                     {"situacao", situacao}});
    }

    // The order shown by "&Altera"; look types into the header.
    void mostra(double p, test::ScriptedDialogs& dialogs, const std::function<void(TF_DigitacaoPedidoDetalhe&)>& look)
    {
        // The earlier screen is dropped first, so that flags kept on it, such as
        // vQtdeNegociadaPorItem, do not carry over from one call to the next.
        tela.reset();
        abre();
        localiza();
        // A failed ASSERT returns from this function only, not from the calling test, and look is
        // then never run. Callers that take a result out of look need a starting value that shows
        // this.
        ASSERT_TRUE(tela->MainTable.locate(u"SEQUENCIAL_PEDIDO"_s, p));
        // Registered before the click because the click does not return until the modal form has
        // closed. The cast is unchecked: the modal opened by B_Altera has to be a
        // TF_DigitacaoPedidoDetalhe.
        dialogs.expectModal([look](QWidget* w) {
            look(*static_cast<TF_DigitacaoPedidoDetalhe*>(w));
            return int(ui::Cancel);
        });
        tela->B_Altera->click();
        dialogs.verify();
    }

    // Replaces the field's text and leaves it with Tab, since it is leaving the field that sets
    // off the check under test. Events are processed after focusing and again at the end, so
    // queued work is done before the caller looks at the result.
    static void digita(QWidget* campo, const QString& texto)
    {
        campo->setFocus();
        QCoreApplication::processEvents();
        // Without the selection, a second number typed into the same field would join the first:
        // "32" after "31" could become "3132". A widget that is not a QLineEdit is typed into as
        // it stands.
        if (auto* e = qobject_cast<QLineEdit*>(campo))
            e->selectAll();
        test::UiDriver::type(texto, campo);
        test::UiDriver::tab();
        QCoreApplication::processEvents();
    }
};

const QString kBloqueada = u"Não é possível realizar esta operação com uma Tabela Bloqueada!"_s;
const QString kNaoPertence = u"Essa Tabela de Preço não pertence ao Cliente ou ao Representante!"_s;

// Which tables the order may take: the agent's (even cancelled, typed), not
// one of no party, not one whose latest occurrence blocks it, only the
// customer's own once it has any; a refusal keeps the text and the focus.
TEST_F(TermosPedidoTest, ThePriceTableTypedIsCheckedAndCopied)
{
    // Kind "P" together with variacao_unidade_vendida 1 is what the later mix check depends on;
    // kind "I" switches on the other flag in the currency test.
    const double doAgente1 = tabelaNova(11, {{"tipo_preco", "UN"}, {"tipo_qtde_negociada", "P"},
                                             {"variacao_unidade_vendida", 1}});
    doAgente(doAgente1);
    const double cancelada = tabelaNova(12, {{"tipo_preco", "CA"}, {"cancelado", 1}});
    doAgente(cancelada);
    // Linked to nobody on purpose: its key is not needed, as the case types number 13 and expects
    // the refusal.
    tabelaNova(13, {{"tipo_preco", "UN"}});
    const double bloqueada = tabelaNova(14, {{"tipo_preco", "UN"}});
    doAgente(bloqueada);
    // Inserted newest first: the block of 2 January goes in before the release of 1 January. A
    // lookup that went by insertion order instead of date would take the release as the latest and
    // let the table through.
    ocorrencia(bloqueada, 2, "B");
    ocorrencia(bloqueada, 1, "L");
    const double liberada = tabelaNova(15, {{"tipo_preco", "UN"}});
    doAgente(liberada);
    // The mirror of the table above: blocked on the 1st, released on the 2nd, so an old block
    // alone must not refuse it.
    ocorrencia(liberada, 1, "B");
    ocorrencia(liberada, 2, "L");
    const double p = pedido({{"situacao", "E"}, {"fechado", 0}});
    struct Caso {
        const char* caso;
        const char* numero;
        QString aviso; // empty: accepted
        // Read only for accepted cases; refused ones leave it and tipoPreco at their defaults.
        double tabela = 0;
        const char* tipoPreco = "";
    };
    const Caso casos[] = {
        {"the agent's, per order mix", "11", {}, doAgente1, "UN"},
        {"the agent's cancelled, typed", "12", {}, cancelada, "CA"},
        {"of no party", "13", kNaoPertence},
        {"latest occurrence blocks", "14", kBloqueada},
        {"blocked once, released since", "15", {}, liberada, "UN"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        test::ScriptedDialogs dialogs;
        mostra(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
            // Queued before typing, because the message comes up inside digita, as Tab leaves the
            // field.
            if (!c.aviso.isEmpty())
                dialogs.expectMessage(c.aviso, ui::Ok, ui::MsgType::Warning);
            digita(h.edtNumeroTabela, QString::fromLatin1(c.numero));
            // The form edits the list screen's own dataset, so what was typed in the header is
            // read back from tela.
            db::Field& numero = tela->MainTable.fieldByName(u"NUMERO_TABELA"_s);
            EXPECT_EQ(numero.asString(), QString::fromLatin1(c.numero));
            if (c.aviso.isEmpty()) {
                EXPECT_TRUE(h.TabelaPreco_OK);
                EXPECT_EQ(tela->MainTable.fieldByName(u"SEQUENCIAL_TABELA_PRECO"_s).asFloat(), c.tabela);
                EXPECT_EQ(tela->MainTable.fieldByName(u"TIPO_PRECO"_s).asString(), QLatin1String(c.tipoPreco));
                EXPECT_EQ(tela->MainTable.fieldByName(u"DESCRICAO_TABELA_PRECO"_s).asString(),
                          u"Tabela "_s + QLatin1String(c.numero));
            } else {
                EXPECT_FALSE(h.TabelaPreco_OK);
                EXPECT_TRUE(h.edtNumeroTabela->hasFocus());
            }
        });
    }
    // The mix table switched the per-order negotiated quantity on.
    test::ScriptedDialogs mix;
    // Shown once more with table 11, because the loop's last screen had table 15 typed into it and
    // the flags belong to the screen.
    mostra(p, mix, [&](TF_DigitacaoPedidoDetalhe& h) {
        digita(h.edtNumeroTabela, u"11"_s);
        EXPECT_TRUE(tela->vExibirQtdeNegociadaMixProduto);
        EXPECT_FALSE(tela->vQtdeNegociadaPorItem);
    });
    // A customer with a table of its own may use only its own.
    const double propria = tabelaNova(16, {{"tipo_preco", "UN"}, {"cancelado", 1}});
    doCliente(propria);
    // Both pairs must deduce to the same type for the braced list to compile, hence QString()
    // rather than a bare literal for "no message".
    for (const auto& caso : {std::pair{"11", kNaoPertence}, std::pair{"16", QString()}}) {
        const char* numero = caso.first;
        const QString aviso = caso.second;
        SCOPED_TRACE(numero);
        test::ScriptedDialogs dialogs;
        mostra(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
            if (!aviso.isEmpty())
                dialogs.expectMessage(aviso, ui::Ok, ui::MsgType::Warning);
            digita(h.edtNumeroTabela, QString::fromLatin1(numero));
            EXPECT_EQ(h.TabelaPreco_OK, aviso.isEmpty());
        });
    }
}

// The condition typed: "0" as typed, unknown or without instalments not
// authorised, then the table's kind decides ("CA" its list, "CO" its item
// prices, "UN" any).
TEST_F(TermosPedidoTest, ThePaymentConditionTypedIsCheckedAgainstCustomerAndTable)
{
    // Returns the condition's key, not the code a user types. The authorisation row ties the
    // condition to the customer's situation, not to the customer, so it is copied from the
    // customer's current row.
    const auto condicaoNova = [&](double codigo, bool parcelas, bool autorizada) {
        const double c = id();
        insereLinha(session(), u"korva_ven.condicao_pagamento"_s,
                    {{"sequencial_condicao_pagamento", c}, {"codigo_condicao_pagamento", codigo},
                     {"descricao", u"Condição %1"_s.arg(codigo)}});
        if (parcelas)
            insereLinha(session(), u"korva_ven.parcela_condicao"_s,
                        {{"id_parcela_condicao", id()}, {"sequencial_condicao_pagamento", c}, {"numero_parcela", 1},
                         {"quantidade_dias", 30}});
        if (autorizada)
            exec(u"INSERT INTO korva_fin.condicao_situacao (sequencial_situacao_cliente, sequencial_condicao_pagamento) "
                 "SELECT sequencial_situacao_cliente, %1 FROM korva_fin.cliente WHERE codigo_cliente = %2"_s
                     .arg(QString::number(c, 'f', 0), QString::number(cliente, 'f', 0)));
        return c;
    };
    // Only condition 30 has both an instalment and an authorisation. Conditions 31 and 32 each
    // lack one of the two, so each refusal has a single cause.
    const double c30 = condicaoNova(30, true, true);
    condicaoNova(31, false, true);
    condicaoNova(32, true, false);
    // These tables need no link to a party: each order below is created with its table already
    // set, and only the condition is typed.
    const double ca = tabelaNova(21, {{"tipo_preco", "CA"}});
    const double co = tabelaNova(22, {{"tipo_preco", "CO"}});
    const double un = tabelaNova(23, {{"tipo_preco", "UN"}});
    const double caCom = tabelaNova(24, {{"tipo_preco", "CA"}});
    // For a "CA" table the condition has to be listed here; for the "CO" table below it has to
    // appear on an item price instead.
    insereLinha(session(), u"korva_ven.tabela_preco_condicao"_s,
                {{"sequencial_tabela_preco", caCom}, {"sequencial_condicao_pagamento", c30}});
    const double coCom = tabelaNova(25, {{"tipo_preco", "CO"}});
    insereLinha(session(), u"korva_ven.item_preco"_s,
                {{"sequencial_tabela_preco", coCom}, {"sequencial_produto", produto},
                 {"sequencial_condicao_pagamento", c30}, {"preco", 10}});
    const QString naoAutorizada = u"Esta Condição de Pagamento não é autorizada para este Cliente!"_s;
    const QString naTabela = u"Esta Condição de Pagamento não está cadastrada para a tabela de preço informada !"_s;
    struct Caso {
        const char* caso;
        double tabela;
        const char* codigo;
        QString aviso;
        // The two refusals differ in kind: a condition not authorised for the customer is an
        // Error, one missing from the price table a Warning.
        ui::MsgType tipo = ui::MsgType::Warning;
    };
    const Caso casos[] = {
        {"0 of no condition", un, "0", {}},
        {"unknown", un, "99", naoAutorizada, ui::MsgType::Error},
        {"without instalments", un, "31", naoAutorizada, ui::MsgType::Error},
        {"not for the customer's situation", un, "32", naoAutorizada, ui::MsgType::Error},
        {"UN takes any", un, "30", {}},
        {"CA without it", ca, "30", naTabela},
        {"CA listing it", caCom, "30", {}},
        {"CO without its prices", co, "30", naTabela},
        {"CO pricing items by it", coCom, "30", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // One order per case, since the price table under test is stored on the order itself.
        const double p = pedido({{"situacao", "E"}, {"fechado", 0}, {"sequencial_tabela_preco", c.tabela}});
        test::ScriptedDialogs dialogs;
        mostra(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
            ASSERT_TRUE(h.edtCondicaoPagamento->isEnabled());
            if (!c.aviso.isEmpty())
                dialogs.expectMessage(c.aviso, ui::Ok, c.tipo);
            digita(h.edtCondicaoPagamento, QString::fromLatin1(c.codigo));
            db::Dataset& m = tela->MainTable;
            EXPECT_EQ(m.fieldByName(u"CODIGO_CONDICAO_PAGAMENTO"_s).asString(), QString::fromLatin1(c.codigo));
            // "0" is a third outcome: no message appears, yet the condition does not count as
            // valid. An empty aviso alone would wrongly expect CondicaoPagamento_OK to be true for
            // it.
            const bool aceita = c.aviso.isEmpty() && QLatin1String(c.codigo) != QLatin1String("0");
            EXPECT_EQ(h.CondicaoPagamento_OK, aceita);
            if (aceita) {
                EXPECT_EQ(m.fieldByName(u"SEQUENCIAL_CONDICAO_PAGAMENTO"_s).asFloat(), c30);
                EXPECT_EQ(m.fieldByName(u"DESCRICAO_CONDICAO_PAGAMENTO"_s).asString(), u"Condição 30"_s);
            }
            if (!c.aviso.isEmpty()) {
                EXPECT_TRUE(h.edtCondicaoPagamento->hasFocus());
            }
        });
    }
}

// The charge species typed: one of no species or not allowed for the
// condition, one not the agent's, the customer's own once it has any; a
// card species shows the payment panel awaiting its link.
TEST_F(TermosPedidoTest, TheChargeSpeciesTypedIsChecked)
{
    // Returns the id, which is also what the user types, as a species has no separate number here;
    // texto below turns it into plain digits.
    const auto especieNova = [&](const char* tipo, const Campos& campos = {}) {
        const double e = id();
        insereLinha(session(), u"korva_fin.especie_cobranca"_s,
                    Campos{{"id_especie_cobranca", e}, {"descricao", u"Espécie %1"_s.arg(e, 0, 'f', 0)}, {"tipo", tipo}}
                        + campos);
        return e;
    };
    const double cartao = especieNova("CT");
    insereLinha(session(), u"korva_fin.especie_cobranca_repres"_s,
                {{"codigo_representante", agente}, {"id_especie_cobranca", cartao}});
    // The 1250 comes back on the form as "1.250,00", while the card species, with no minimum set,
    // shows "Não há".
    const double minimoParcela = especieNova("CH", {{"valida_minimo_parcelas", 1}, {"valor_minimo_parcela", 1250}});
    insereLinha(session(), u"korva_fin.especie_cobranca_repres"_s,
                {{"codigo_representante", agente}, {"id_especie_cobranca", minimoParcela}});
    // The species exists but has no row for the agent, which sets it apart from 999999: the two
    // are refused with different messages.
    const double deOutro = especieNova("CA");
    const auto texto = [](double v) { return QString::number(v, 'f', 0); };
    const QString naoPermitida = u"Essa Espécie Cobrança não localizada ou não permitida para a Condição de Pagamento!"_s;
    struct Caso {
        const char* caso;
        QString codigo;
        QString aviso;
        const char* valorMinimo = "";
        bool painel = false;
    };
    const Caso casos[] = {
        {"of no species", u"999999"_s, naoPermitida},
        {"not the agent's", texto(deOutro), u"Essa Espécie Cobrança não é deste Representante!"_s},
        {"the agent's card", texto(cartao), {}, "Não há", true},
        {"a minimum per instalment", texto(minimoParcela), {}, "1.250,00"},
    };
    const double p = pedido({{"situacao", "E"}, {"fechado", 0}});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        test::ScriptedDialogs dialogs;
        mostra(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
            ASSERT_TRUE(h.DBEdit11->isEnabled());
            if (!c.aviso.isEmpty())
                dialogs.expectMessage(c.aviso, ui::Ok, ui::MsgType::Warning);
            digita(h.DBEdit11, c.codigo);
            db::Dataset& m = tela->MainTable;
            EXPECT_EQ(m.fieldByName(u"ID_ESPECIE_COBRANCA"_s).asString(), c.codigo);
            EXPECT_EQ(h.EspeciePagamento_OK, c.aviso.isEmpty());
            if (!c.aviso.isEmpty()) {
                EXPECT_TRUE(h.DBEdit11->hasFocus());
                // Leaves the lambda, not the test; the minimum, the panel and the card text are
                // checked for accepted species only.
                return;
            }
            // valorMinimo may hold accented text ("Não há"), so it is decoded as UTF-8; Latin-1
            // would split each accented letter into two characters.
            EXPECT_EQ(m.fieldByName(u"DESCR_VALOR_MIN_PARCELA"_s).asString(), QString::fromUtf8(c.valorMinimo));
            EXPECT_EQ(h.pnlSituacaoPagamento->isVisible(), c.painel);
            EXPECT_EQ(m.fieldByName(u"DESCRICAO_CARTAO_SITUACAO"_s).asString(),
                      c.painel ? u"Aguardando geração do link."_s : QString());
        });
    }
    // A customer with species of its own (the order's among them): only those.
    for (double e : {especie, deOutro})
        insereLinha(session(), u"korva_fin.especie_cobranca_cliente"_s,
                    {{"codigo_cliente", cliente}, {"id_especie_cobranca", e}});
    // The outcomes swap: the agent's card, accepted above, is now refused, and deOutro, refused
    // above, now passes although the agent still lacks it. The customer's list takes over from the
    // agent's.
    for (const auto& caso : {std::pair{texto(cartao), u"Essa Espécie Cobrança não é autorizada para este Cliente!"_s},
                                        std::pair{texto(deOutro), QString()}}) {
        const QString codigo = caso.first, aviso = caso.second;
        SCOPED_TRACE(codigo.toStdString());
        test::ScriptedDialogs dialogs;
        mostra(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
            // Already set when the form opens, before anything is typed.
            EXPECT_NE(h.especie_pagamento_cliente, 0);
            if (!aviso.isEmpty())
                dialogs.expectMessage(aviso, ui::Ok, ui::MsgType::Warning);
            digita(h.DBEdit11, codigo);
            EXPECT_EQ(h.EspeciePagamento_OK, aviso.isEmpty());
        });
    }
}

// The species search: with the condition emptied none is allowed, and the
// message says whose species they were (the agent's, the customer's own);
// with the species derived the button does nothing, even when enabled.
TEST_F(TermosPedidoTest, TheChargeSpeciesSearch)
{
    const double p = pedido({{"situacao", "E"}, {"fechado", 0}});
    // Clears the condition as a user would and checks that its key went null with the text, since
    // the search depends on the order having no condition.
    const auto semCondicao = [&](const QString& aviso) {
        test::ScriptedDialogs dialogs;
        mostra(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
            ASSERT_TRUE(h.B_EspeciePagamento->isEnabled());
            h.edtCondicaoPagamento->setFocus();
            QCoreApplication::processEvents();
            h.edtCondicaoPagamento->selectAll();
            test::UiDriver::press(Qt::Key_Delete, h.edtCondicaoPagamento);
            test::UiDriver::tab();
            QCoreApplication::processEvents();
            EXPECT_TRUE(tela->MainTable.fieldByName(u"SEQUENCIAL_CONDICAO_PAGAMENTO"_s).isNull());
            // Queued only now, so that the message is tied to the search button and not to leaving
            // the emptied condition field.
            dialogs.expectMessage(aviso, ui::Ok, ui::MsgType::Warning);
            h.B_EspeciePagamento->click();
        });
    };
    semCondicao(u"As Espécies de Cobrança permitidas neste Representante não estão cadastradas na Condição, verifique!"_s);
    insereLinha(session(), u"korva_fin.especie_cobranca_cliente"_s,
                {{"codigo_cliente", cliente}, {"id_especie_cobranca", especie}});
    semCondicao(u"As Espécies de Cobrança permitidas neste Cliente não estão cadastradas na Condição, verifique!"_s);
    exec(u"UPDATE korva_ven.parametros SET busca_especie_cobranca_venda = 1 WHERE codigo_empresa = %1"_s.arg(
        QString::number(m_empresa, 'f', 0)));
    test::ScriptedDialogs derivada;
    mostra(p, derivada, [&](TF_DigitacaoPedidoDetalhe& h) {
        EXPECT_FALSE(h.B_EspeciePagamento->isEnabled());
        // The button is forced on to reach its handler, which must itself decline to search. No
        // message or dialog is queued for the click.
        h.B_EspeciePagamento->setEnabled(true);
        h.B_EspeciePagamento->click();
    });
}

// The default species: the customer's allowed for the condition (its
// default first), else its last invoiced order's of the category in the
// company, else the company's.
TEST_F(TermosPedidoTest, TheDefaultChargeSpecies)
{
    // The value is only compared with what the search returns; no species row numbered 77 is
    // inserted here.
    exec(u"UPDATE korva_ven.parametros SET id_especie_cobranca_padrao = 77 WHERE codigo_empresa = %1"_s.arg(
        QString::number(m_empresa, 'f', 0)));
    const double p = pedido({{"situacao", "E"}, {"fechado", 0}});
    const auto padrao = [&] {
        // Stays -1 if the form never opens, which matches none of the expected species.
        double r = -1;
        test::ScriptedDialogs dialogs;
        mostra(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
            r = h.buscaEspecieCobrancaPadrao(condicao, categoria, cliente, m_empresa);
        });
        return r;
    };
    EXPECT_EQ(padrao(), 77) << "the company's";
    const QDateTime ontem(QDate(2026, 3, 10), QTime(9, 0));
    // The newest invoiced order must win, not the newest order: "F" on 9 March has species 5, "F"
    // on 10 March at 09:00 has 6, and "A" an hour later has 8. The answer is 6.
    pedido({{"situacao", "F"}, {"id_especie_cobranca", 5}, {"data_criacao", ontem.addDays(-1)}});
    pedido({{"situacao", "F"}, {"id_especie_cobranca", 6}, {"data_criacao", ontem}});
    pedido({{"situacao", "A"}, {"id_especie_cobranca", 8}, {"data_criacao", ontem.addSecs(3600)}});
    EXPECT_EQ(padrao(), 6) << "the last invoiced order's";
    const double outra = id(), padraoCliente = id();
    for (double e : {outra, padraoCliente})
        insereLinha(session(), u"korva_fin.especie_cobranca"_s, {{"id_especie_cobranca", e}, {"descricao", "E"}, {"tipo", "CO"}});
    // The order's own species is one of them, as the header asks.
    for (double e : {especie, outra})
        insereLinha(session(), u"korva_fin.especie_cobranca_cliente"_s,
                    {{"codigo_cliente", cliente}, {"id_especie_cobranca", e}});
    // The customer now has three species, of which this one carries padrao 1. It must come before
    // the other two and also before species 6 from the invoiced order, which is still there.
    insereLinha(session(), u"korva_fin.especie_cobranca_cliente"_s,
                {{"codigo_cliente", cliente}, {"id_especie_cobranca", padraoCliente}, {"padrao", 1}});
    EXPECT_EQ(padrao(), padraoCliente) << "the customer's default";
}

// The species' minimum order value: a save below it is refused with the
// value; leaving offers to go on typing (OK) or to drop the lines (Cancel),
// which go with their export rows; a failure there leaves them all. Above
// it, leaving asks to save as any close does.
TEST_F(TermosPedidoTest, TheMinimumOrderOfTheChargeSpecies)
{
    // The minimum sits on the link between agent and species, so this sets it for all the agent's
    // species. An order from aberto is worth 20: below 1000, but above the 10 set later.
    exec(u"UPDATE korva_fin.especie_cobranca_repres SET pedido_minimo = 1000 WHERE codigo_representante = %1"_s.arg(
        QString::number(agente, 'f', 0)));
    const auto aberto = [&] {
        const double p = pedido({{"situacao", "E"}, {"fechado", 0}});
        const double i = item(p, {{"valor_total", 20}});
        insereLinha(session(), u"korva_ven.item_pedido_exportacao"_s,
                    {{"id_item_pedido_exportacao", id()}, {"sequencial_item_pedido", i}});
        return p;
    };
    // Gives "lines/export rows" as text, so one comparison covers both. Export rows are reached
    // through their line, and arg fills in both places marked %1.
    const auto resta = [&](double p) {
        return scalar(u"SELECT concat((SELECT count(*) FROM korva_ven.item_pedido WHERE sequencial_pedido = %1), '/', "
                      "(SELECT count(*) FROM korva_ven.item_pedido_exportacao e JOIN korva_ven.item_pedido i USING "
                      "(sequencial_item_pedido) WHERE i.sequencial_pedido = %1))"_s.arg(QString::number(p, 'f', 0)));
    };
    // The amount in the text is the pedido_minimo of 1000 set above; changing one means changing
    // the other.
    const QString abaixo = u"O Valor do pedido está abaixo do valor mínimo ( 1.000,00 ) para a Espécie Pagamento ( %1 )!"_s
                               .arg(QString::number(especie, 'f', 0));
    const QString continua = abaixo + u"\nDeseja continuar digitando o pedido?"_s;
    const double p = aberto();
    test::ScriptedDialogs dialogs;
    mostra(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
        // Saving and leaving raise different texts, so each expectation is queued right before its
        // own click. The two uses of B_Sair differ only in the answer: OK keeps the form open with
        // its line, Cancel deletes the line and closes.
        dialogs.expectMessage(abaixo, ui::Ok, ui::MsgType::Error);
        h.B_Grava->click();
        EXPECT_TRUE(h.isVisible());
        dialogs.expectMessage(continua, ui::Ok, ui::MsgType::Error);
        h.B_Sair->click();
        EXPECT_TRUE(h.isVisible()) << "OK goes on typing";
        EXPECT_EQ(resta(p), u"1/1"_s);
        dialogs.expectMessage(continua, ui::Cancel, ui::MsgType::Error);
        h.B_Sair->click();
        EXPECT_FALSE(h.isVisible());
    });
    EXPECT_EQ(resta(p), u"0/0"_s);

    // Above the minimum, leaving still asks to save what was changed.
    exec(u"UPDATE korva_fin.especie_cobranca_repres SET pedido_minimo = 10 WHERE codigo_representante = %1"_s.arg(
        QString::number(agente, 'f', 0)));
    const double acima = aberto();
    test::ScriptedDialogs acimaDialogs;
    mostra(acima, acimaDialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
        // Changing a field through the dataset gives the form something to save, which is what
        // makes leaving ask.
        tela->MainTable.fieldByName(u"PEDIDO_CLIENTE"_s).setValue(u"OC-77"_s);
        acimaDialogs.expectMessage(u"Dados alterados. Deseja gravar o registro?"_s, ui::Yes);
        h.B_Sair->click();
        EXPECT_FALSE(h.isVisible());
    });
    // Read from the database, not from the dataset, to show that answering Yes really stored the
    // value.
    EXPECT_EQ(scalar(u"SELECT pedido_cliente FROM korva_ven.pedido WHERE sequencial_pedido = %1"_s.arg(
                  QString::number(acima, 'f', 0))),
              u"OC-77"_s);
    // Back to 1000, so that the next order of 20 falls below the minimum again and leaving offers
    // to drop its lines.
    exec(u"UPDATE korva_fin.especie_cobranca_repres SET pedido_minimo = 1000 WHERE codigo_representante = %1"_s.arg(
        QString::number(agente, 'f', 0)));

    // The database refuses the delete: nothing goes.
    const double q = aberto();
    // Raises for lines of order q alone, which is why q is created first. Other deletes go on
    // because the function returns OLD; a BEFORE DELETE trigger that returns NULL would silently
    // skip the row.
    ownerExec(u"CREATE FUNCTION korva_ven.falha_minimo() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
              "IF OLD.sequencial_pedido = %1 THEN RAISE EXCEPTION 'falha de teste'; END IF; RETURN OLD; END $$; "
              "CREATE TRIGGER falha_minimo BEFORE DELETE ON korva_ven.item_pedido "
              "FOR EACH ROW EXECUTE FUNCTION korva_ven.falha_minimo()"_s.arg(QString::number(q, 'f', 0)));
    test::ScriptedDialogs falha;
    mostra(q, falha, [&](TF_DigitacaoPedidoDetalhe& h) {
        falha.expectMessage(continua, ui::Cancel, ui::MsgType::Error);
        // Called directly instead of through B_Sair, so the exception reaches this check without
        // having to pass through Qt's signal and event handling.
        EXPECT_ANY_THROW(h.FormCloseQuery(&h));
    });
    // The trigger goes before its function, because PostgreSQL refuses to drop a function that a
    // trigger still uses.
    ownerExec(u"DROP TRIGGER falha_minimo ON korva_ven.item_pedido; DROP FUNCTION korva_ven.falha_minimo()"_s);
    // Both counts matter: the export row must still be there as well, although only the delete of
    // the line was made to fail.
    EXPECT_EQ(resta(q), u"1/1"_s);
}

// Decentralised tables: an agent's table of another company is refused as
// not the party's. Under "5860" the description carries the table's currency
// index, which the lines then read; a per-item table switches the per-item
// negotiated quantity on.
TEST_F(TermosPedidoTest, AnotherCompanysTableAndTheCurrencyIndex)
{
    exec(u"UPDATE korva_ven.parametros SET tabela_preco_descentralizada = 1 WHERE codigo_empresa = %1"_s.arg(
        QString::number(m_empresa, 'f', 0)));
    // Linked to the agent like table 32, so the company is what is left to cause the refusal.
    const double outra = tabelaNova(31, {{"tipo_preco", "UN"}, {"codigo_empresa", m_empresa + 1000}});
    doAgente(outra);
    const double indice = id();
    insereLinha(session(), u"korva_fin.indice"_s, {{"codigo_indice", indice}, {"descricao", "Dólar"}});
    // Kind "I" is the per-item counterpart of the "P" used for table 11, so the two flags on the
    // screen are expected the other way round.
    const double dolar = tabelaNova(32, {{"tipo_preco", "UN"}, {"codigo_indice", indice}, {"tipo_qtde_negociada", "I"},
                                         {"variacao_unidade_vendida", 1}});
    doAgente(dolar);
    const double p = pedido({{"situacao", "E"}, {"fechado", 0}});
    test::ScriptedDialogs dialogs;
    mostra(p, dialogs, [&](TF_DigitacaoPedidoDetalhe& h) {
        dialogs.expectMessage(kNaoPertence, ui::Ok, ui::MsgType::Warning);
        // The refused number stays in the field, and the next digita replaces it within the same
        // form. This shows that a refusal does not stop a valid table from being accepted
        // afterwards.
        digita(h.edtNumeroTabela, u"31"_s);
        EXPECT_FALSE(h.TabelaPreco_OK);
        digita(h.edtNumeroTabela, u"32"_s);
        EXPECT_TRUE(h.TabelaPreco_OK);
        EXPECT_EQ(tela->MainTable.fieldByName(u"DESCRICAO_TABELA_PRECO"_s).asString(), u"Tabela 32"_s);
        EXPECT_EQ(tela->vCodigoIndiceTabelaPreco, 0) << "the index only under 5860";
        EXPECT_TRUE(tela->vQtdeNegociadaPorItem);
        EXPECT_FALSE(tela->vExibirQtdeNegociadaMixProduto);
    });
    // The UPDATE that follows would change nothing on an empty table, so a row is added first if
    // there is none.
    ownerExec(u"INSERT INTO korva.config_korva (ativa_log_auditoria) SELECT 1 WHERE NOT EXISTS (SELECT 1 FROM "
              "korva.config_korva)"_s);
    ownerExec(u"UPDATE korva.config_korva SET codigo_pais_empresa = 5860"_s);
    test::ScriptedDialogs pais;
    // The same order and table as before, now with the code set: the description gains " - Dólar"
    // and the index goes from 0 to the table's own. A new screen is opened, so the earlier 0 is
    // not carried along.
    mostra(p, pais, [&](TF_DigitacaoPedidoDetalhe& h) {
        digita(h.edtNumeroTabela, u"32"_s);
        EXPECT_EQ(tela->MainTable.fieldByName(u"DESCRICAO_TABELA_PRECO"_s).asString(), u"Tabela 32 - Dólar"_s);
        EXPECT_EQ(tela->vCodigoIndiceTabelaPreco, indice);
    });
    // This setting is not kept per company, so the fresh company number from SetUp would not
    // shield other tests from it; it is cleared here.
    ownerExec(u"UPDATE korva.config_korva SET codigo_pais_empresa = NULL"_s);
}

} // namespace
