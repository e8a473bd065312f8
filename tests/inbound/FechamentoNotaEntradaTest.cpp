// Closing and reopening an inbound invoice from its detail, as a user presses
// "&Fechar Nota" and "&Reabrir Nota": the database's validation decides F, V
// or D; the tax authority's status, the accounting API, automatic invoices,
// linked returns, approved titles and finished inventories refuse; whatever a
// refused action would have written stays as it was read.
#include "inbound/Detalhe.h"

#include "inbound/detail/U_Consulta_Divergencia_Detalhe_Novo.h"
#include "core/Excecao.h"
#include "db/Query.h"
#include "ui/DBTableView.h"
#include "ui/SpeedButton.h"

#include <QCheckBox>

namespace korva::detalhe_entrada {
namespace {

// Presses the one close or reopen button of the invoice detail, then reads the outcome from the
// database. nota and item build an invoice, altera opens it from the list, and pressiona queues
// the expected dialogs and presses b_conferir_nota. What the press does depends on the stored
// situation: an A or V invoice goes through the close, an F one through the reopen. Invoice
// numbers differ from test to test, because the rows are not removed afterwards and SetUp seeds
// the common order, materials and warehouse once.
class FechamentoNotaEntradaTest : public DetalheTest {
protected:
    void SetUp() override
    {
        DetalheTest::SetUp();
        // Order 91 and its items are inserted without ON CONFLICT, so a second run of the seed
        // would insert them again.
        if (s_fechamento)
            return;
        s_fechamento = true;
        // Order item 9101 has 10 ordered and 4 received, so 6 are open at 50; the validation cases
        // are measured against these numbers.
        exec(u"INSERT INTO korva_mat.material (codigo_material, nome, peso_liquido) VALUES (9101, 'BOI GORDO', 1),"
             " (9102, 'VACA', 1) ON CONFLICT DO NOTHING;"
             "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, codigo_material) VALUES"
             " (9101, 'BOI', 9101) ON CONFLICT DO NOTHING;"
             "INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES"
             " (9101, 301, 'Currais') ON CONFLICT DO NOTHING;"
             "INSERT INTO korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, codigo_fornecedor) VALUES"
             " (2026, 91, 3001);"
             "INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra,"
             " codigo_material, quantidade, quantidade_recebida, valor_unitario) VALUES"
             " (9101, 2026, 91, 9101, 10, 4, 50), (9102, 2026, 91, 9102, 10, 0, 80);"
             "INSERT INTO korva_pcp.parametros (codigo_empresa, utiliza_data_base_inventario) VALUES (301, 1);"_s);
    }

    // An open purchase from supplier 3001 numbered n, entered on 15/12/2026.
    void nota(int n, const char* situacao = "A", const QString& colunas = {}, const QString& valores = {})
    {
        // %3 takes the extra values and %4 the extra columns, so valores comes first in the last
        // arg call. The leading comma is added for non-empty text alone, which keeps the statement
        // valid without extras. A column already named here, such as origem, cannot be passed
        // again and needs an UPDATE afterwards.
        exec(QStringLiteral("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa,"
                            " situacao, origem, data_entrada, data_emissao, data_criacao, sequencial_categoria,"
                            " codigo_indice, codigo_fornecedor, valor_total, total_produtos, especie, serie%4)"
                            " VALUES (%1, %1, 301, '%2', 'M', DATE '2026-12-15', DATE '2026-12-06',"
                            " TIMESTAMP '2026-12-15 09:00:00', 3011, 1, 3001, 200, 200, 'NFE', '1'%3)")
                 .arg(n)
                 .arg(QLatin1String(situacao))
                 .arg(valores.isEmpty() ? QString() : u", "_s + valores, colunas.isEmpty() ? QString() : u", "_s + colunas));
    }

    // One item of material m: quantity and unit price; linked to order 91
    // when ligada.
    void item(int n, int m, double quantidade, double preco, bool ligada = true)
    {
        // The item's key is the invoice number followed by the material, so invoice 9111 with
        // material 9101 gives 91119101. It stays unique as long as an invoice has one item per
        // material.
        exec(QStringLiteral("INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada,"
                            " codigo_material, codigo_almoxarifado, quantidade, valor_unitario, valor_total) VALUES"
                            " (%1%2, %1, %2, 9101, %3, %4, %3 * %4)")
                 .arg(n)
                 .arg(m)
                 .arg(quantidade)
                 .arg(preco));
        // The link belongs to the invoice, not the item, and takes the invoice number as its key.
        // NOT EXISTS lets a second linked item be added without a duplicate.
        if (ligada)
            exec(QStringLiteral("INSERT INTO korva_mat.ordem_compra_entregue (id_ordem_compra_entregue,"
                                " sequencial_nota_entrada, numero_ordem_compra, ano_ordem_compra)"
                                " SELECT %1, %1, 91, 2026 WHERE NOT EXISTS (SELECT 1 FROM"
                                " korva_mat.ordem_compra_entregue WHERE id_ordem_compra_entregue = %1)")
                     .arg(n));
    }

    // Opens invoice n from the list with every situation listed.
    void altera(test::ScriptedDialogs& dialogs, int n, const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& drive,
                PGconn* conexao = nullptr)
    {
        abreLista(
            dialogs,
            [&](TF_Nota_Entrada_Novo& l) {
                // A ticked box is left alone, as a click would untick it, and hidden boxes are
                // skipped. After this the search finds an F invoice just as it finds an A one.
                for (QCheckBox* c : {l.CkbAbertas, l.CkbDivergentes, l.CkbAdvertencia, l.CkbCanceladas,
                                     l.CkbDenegadas, l.ChkAgAnalise, l.ChkAnalisado, l.CkbFechadas})
                    if (c->isVisible() && !c->isChecked())
                        test::UiDriver::click(c);
                ASSERT_TRUE(test::UiDriver::pressButton(l.btnLocaliza));
                clicaLinha(l, n);
                dialogs.expectModal([&](QWidget* w) {
                    auto* d = qobject_cast<TF_Nota_Entrada_Detalhe_Novo*>(w);
                    // An EXPECT and a null check, because a fatal assertion cannot be used in a
                    // handler that returns a value.
                    EXPECT_TRUE(d);
                    if (d)
                        drive(*d);
                    return 0;
                });
                ASSERT_TRUE(test::UiDriver::pressButton(l.B_Altera));
            },
            301, conexao);
    }

    // Presses the close or reopen button of invoice n; the messages the press
    // shows are answered in order; the divergence list, when it opens, is
    // read into shown.
    void pressiona(int n, const QStringList& mensagens = {}, QStringList* mostradas = nullptr)
    {
        test::ScriptedDialogs dialogs;
        altera(dialogs, n, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            for (const QString& m : mensagens)
                dialogs.expectMessage(m);
            // The list is scripted when the caller passes mostradas. Kinds are added in row order,
            // so OA means O was listed before A.
            if (mostradas)
                dialogs.expectModal([&](QWidget* w) {
                    auto* c = qobject_cast<TF_Consulta_Divergencia_Detalhe_Novo*>(w);
                    EXPECT_TRUE(c);
                    if (c)
                        for (int r = 0; r < c->Q_Compra->recordCount(); ++r)
                            *mostradas << c->Q_Compra->fieldByName(u"TIPO"_s).valueAt(r).toString();
                    return 0;
                });
            EXPECT_TRUE(test::UiDriver::pressButton(d.b_conferir_nota));
        });
        dialogs.verify();
    }

    QString situacao(int n)
    {
        return scalar(u"SELECT situacao FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = %1"_s.arg(n));
    }

    // Static, because googletest makes a new fixture object for each test and a plain member would
    // be false again.
    static inline bool s_fechamento = false;
};

// Each case closes a new invoice of one item and compares three things: its situation, the kinds
// on screen and the kinds stored.
TEST_F(FechamentoNotaEntradaTest, TheValidationDecidesClosedWarningOrDivergence)
{
    struct Caso {
        int nota;
        double quantidade, preco; // of material 9101 against the order's 6 open at 50
        const char* situacao;
        const char* mostradas; // the divergence list's kinds; empty: not shown
    };
    // Quantity 7 against 6 open gives O and a divergence; price 52 against 50 gives A and a mere
    // warning. With 8 at 55 both are found and the divergence prevails, so the invoice ends as D
    // and not V.
    const Caso casos[] = {
        {9111, 6, 50, "F", ""},
        {9112, 5, 52, "V", "A"},
        {9113, 7, 50, "D", "O"},
        {9114, 8, 55, "D", "OA"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        nota(c.nota);
        item(c.nota, 9101, c.quantidade, c.preco);
        QStringList mostradas;
        // An empty text means that no list is expected, so none is queued.
        pressiona(c.nota, {}, *c.mostradas ? &mostradas : nullptr);
        EXPECT_EQ(situacao(c.nota), QLatin1String(c.situacao));
        EXPECT_EQ(mostradas.join(QString()), QLatin1String(c.mostradas));
        // string_agg over no rows is NULL, which is compared here as an empty text for the invoice
        // that closed without divergences.
        EXPECT_EQ(scalar(u"SELECT string_agg(tipo, '' ORDER BY id_nota_entrada_divergencia) FROM"
                         " korva_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada = %1"_s.arg(c.nota)),
                  QLatin1String(c.mostradas));
    }
    // Fixed, the warning invoice closes: its divergences are found again.
    exec(u"UPDATE korva_mat.item_entrada SET valor_unitario = 50 WHERE sequencial_nota_entrada = 9112"_s);
    // No message or list is queued this time. The press on a V invoice runs the close again, not
    // the reopen, and the old A divergence must be gone from the table.
    pressiona(9112);
    EXPECT_EQ(situacao(9112), u"F"_s);
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.nota_entrada_divergencia WHERE sequencial_nota_entrada = 9112"_s),
              u"0"_s);
}

// Covers the checks that come from the invoice itself and not from its items; these invoices have
// none. A refusal has to leave the invoice at A.
TEST_F(FechamentoNotaEntradaTest, TheTaxAuthoritysStatusAndTheInvoicesOriginMayRefuse)
{
    exec(u"UPDATE korva.config_korva SET valida_situacao_ne_fechamento = 1"_s);
    struct Caso {
        const char* nome;
        int nota;
        const char* status; // stored by the last query; null: never queried
        const char* colunas;
        const char* valores;
        const char* mensagem; // empty: closes
        int eventos;          // confirmation events of the key afterwards
    };
    // The status is the text after the last separator, or the whole text without one:
    // 101|Cancelada|CANCELADA is reported as CANCELADA. A case without a stored row is refused as
    // NÃO LOCALIZADA. The CTE closes in spite of DENEGADA and records no event.
    const Caso casos[] = {
        {"authorised", 9121, "100|AUTORIZADA", "", "", "", 1},
        {"authorised, confirmed before", 9122, "AUTORIZADA", "", "", "", 1},
        {"cancelled", 9123, "101|Cancelada|CANCELADA", "", "", "CANCELADA", 0},
        {"denied, no separator", 9124, "DENEGADA", "", "", "DENEGADA", 0},
        {"never queried", 9125, nullptr, "", "", "NÃO LOCALIZADA", 0},
        {"another species", 9126, "DENEGADA", "especie", "'CTE'", "", 0},
        {"accounting API", 9127, "AUTORIZADA", "importacao_drovelin_api", "TIMESTAMP '2026-12-14 10:00:00'",
         "Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção utilizar o cadastro "
         "de Manutenção Nota Entrada! ",
         0},
        {"automatic", 9128, "AUTORIZADA", "origem", "'A'",
         "Essa Nota de Entrada foi gerada automaticamente pelo sistema e não poderá ser reaberta. Por favor Verifique.",
         0},
    };
    // 9122 already has its confirmation event, so a count of 1 afterwards shows that closing does
    // not add a second one.
    exec(u"INSERT INTO korva_nfe.historico_manifesto (id_historico_manifesto, chave_acesso, evento) VALUES (9122, '%1', '1')"_s
             .arg(chave(9122)));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        nota(c.nota, "A", u"chave_acesso_nfe"_s, u"'%1'"_s.arg(chave(c.nota)));
        // Set by UPDATE because nota already writes especie and origem. The value goes in as SQL
        // text, so a case supplies its own quotes.
        if (*c.colunas)
            exec(u"UPDATE korva_mat.nota_entrada SET %1 = %2 WHERE sequencial_nota_entrada = %3"_s
                     .arg(QLatin1String(c.colunas), QString::fromUtf8(c.valores))
                     .arg(c.nota));
        // A null pointer stores no row at all, which differs from a stored status that refuses.
        if (c.status)
            exec(u"INSERT INTO korva_fis.mde_consultaretorno (id_mdeconsultaretorno, codigo_empresa, chave, situacao_nfe)"
                 " VALUES (%1, 301, '%2', '%3')"_s.arg(c.nota)
                     .arg(chave(c.nota), QString::fromUtf8(c.status)));
        QString mensagem = QString::fromUtf8(c.mensagem);
        // The two complete messages end in a space or a full stop and are used as they are. A bare
        // status such as DENEGADA ends in neither and is placed in the refusal sentence.
        if (!mensagem.isEmpty() && !mensagem.endsWith(u' ') && !mensagem.endsWith(u'.'))
            mensagem = u"Nota de Entrada %1, Chave de Acesso %2 não pode ser fechada, pois encontra-se com a situação na "
                       "sefaz de: %3!"_s.arg(c.nota)
                           .arg(chave(c.nota), mensagem);
        pressiona(c.nota, mensagem.isEmpty() ? QStringList() : QStringList{mensagem});
        EXPECT_EQ(situacao(c.nota), mensagem.isEmpty() ? u"F"_s : u"A"_s);
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_nfe.historico_manifesto WHERE evento = '1' AND chave_acesso = '%1'"_s
                             .arg(chave(c.nota)))
                      .toInt(),
                  c.eventos);
    }
}

// Under import no message shows: a status that is not authorised is the
// importer's exception, with the refusal's text.
TEST_F(FechamentoNotaEntradaTest, AnImportedInvoicesStatusRefusalIsTheImportersException)
{
    // Switched on here too, so the test does not rely on the one before it.
    exec(u"UPDATE korva.config_korva SET valida_situacao_ne_fechamento = 1"_s);
    nota(9131, "A", u"chave_acesso_nfe"_s, u"'%1'"_s.arg(chave(9131)));
    exec(u"INSERT INTO korva_fis.mde_consultaretorno (id_mdeconsultaretorno, codigo_empresa, chave, situacao_nfe)"
         " VALUES (9131, 301, '%1', '110|DENEGADA')"_s.arg(chave(9131)));
    test::ScriptedDialogs dialogs;
    altera(dialogs, 9131, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        vNotaImportadaXML = true;
        d.SequenceNotaEntradaImportacao = 9131;
        try {
            // The handler is called directly and not through the button, so its exception arrives
            // in the catch below.
            d.b_conferir_notaClick(d.b_conferir_nota);
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      u"Nota de Entrada 9131, Chave de Acesso %1 não pode ser fechada, pois encontra-se com a situação "
                      "na sefaz de: DENEGADA!"_s.arg(chave(9131)));
        }
        // The flag is not a member of the screen and would outlive it, so it is lowered before the
        // next invoice is opened.
        vNotaImportadaXML = false;
    });
    dialogs.verify();
    EXPECT_EQ(situacao(9131), u"A"_s);
}

// A close stamps the invoice's return batches finished and puts its items in
// its titles' observations; a refused one leaves both as read; a reopen
// takes both back and reopens its receptions.
TEST_F(FechamentoNotaEntradaTest, ReturnBatchesReceptionsAndTitlesFollowTheActionOrNothing)
{
    // One invoice goes through a refused close, a close, a refused reopen and a reopen, and the
    // same text of related rows is compared after each step.
    nota(9141);
    item(9141, 9101, 6, 50);
    // Batch 9141 hangs on an occurrence whose order, 9141, matches that of the outgoing invoice.
    // Batch 9142 has order 9149, which the outgoing invoice does not, so it must stay unstamped
    // throughout. The reception starts as finished by X, which gives the reopen something to
    // clear.
    exec(u"INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, sequencial_pedido) VALUES (9141, 9141);"
         "INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_nota_entrada,"
         " sequencial_pedido) VALUES (9141, 9141, 9141), (9142, 9141, 9149);"
         "INSERT INTO korva_ven.lote_devolucao (id_lote_devolucao, id_boletim_ocorrencia_dev) VALUES (9141, 9141),"
         " (9142, 9142);"
         "INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, numero_nota, serie,"
         " data_fim_processo, usuario_fim_processo) VALUES (9141, 301, 9141, '1', TIMESTAMP '2026-12-15 11:00:00', 'X');"
         "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor,"
         " sequencial_nota_entrada, numero_titulo, valor, origem, observacao) VALUES (9141, 301, 3001, 9141, 9141, 300,"
         " 'N', 'Parcela 1');"
         // A finished inventory counted after the entry refuses the close.
         "INSERT INTO korva_pcp.inventario (id_inventario, codigo_almoxarifado, situacao, data_base_estoque) VALUES"
         " (9141, 9101, 2, TIMESTAMP '2026-12-16 00:00:00');"
         "INSERT INTO korva_pcp.inventario_produto (id_inventario, sequencial_produto) VALUES (9141, 9101)"_s);
    auto estado = [this] {
        // concat turns NULL into empty text, so a batch without a user shows as 9141: with nothing
        // after it. One string lets a refused step be compared with the reading before it.
        return scalar(u"SELECT concat(string_agg(concat(id_lote_devolucao, ':', usuario_fim_processo), ' '"
                      " ORDER BY id_lote_devolucao), ' / ', (SELECT usuario_fim_processo FROM korva_ven.recepcao_produto"
                      " WHERE id_recepcao_produto = 9141), ' / ', (SELECT observacao FROM korva_fin.titulo_pagar"
                      " WHERE sequencial_titulo_pagar = 9141)) FROM korva_ven.lote_devolucao"
                      " WHERE id_lote_devolucao IN (9141, 9142)"_s);
    };
    const QString lido = estado();
    EXPECT_EQ(lido, u"9141: 9142: / X / Parcela 1"_s);
    pressiona(9141, {u"Atenção! Não é possível Fechar a Nota pois existe o Inventário 9141 finalizado com data posterior "
                     "a data de Entrada da Nota."_s});
    EXPECT_EQ(situacao(9141), u"A"_s);
    EXPECT_EQ(estado(), lido);

    exec(u"DELETE FROM korva_pcp.inventario WHERE id_inventario = 9141"_s);
    pressiona(9141);
    EXPECT_EQ(situacao(9141), u"F"_s);
    // The close adds the item list behind the title's own text and stamps batch 9141 alone; the
    // reception keeps its X.
    EXPECT_EQ(estado(), u"9141:KORVA_TESTE 9142: / X / Parcela 1 [Itens NE: 9101 - BOI GORDO]"_s);

    // An inventory whose base date is the entry's refuses the reopen only.
    exec(u"INSERT INTO korva_pcp.inventario (id_inventario, codigo_almoxarifado, situacao, data_base_estoque) VALUES"
         " (9142, 9101, 2, TIMESTAMP '2026-12-15 00:00:00');"
         "INSERT INTO korva_pcp.inventario_produto (id_inventario, sequencial_produto) VALUES (9142, 9101)"_s);
    const QString fechado = estado();
    // Base date and entry date are both 15/12 here, so for the reopen an equal date is enough to
    // refuse.
    pressiona(9141, {u"Atenção! Não é possível Reabrir a Nota pois existe o Inventário 9142 finalizado com data "
                     "posterior a data de Entrada da Nota."_s});
    EXPECT_EQ(situacao(9141), u"F"_s);
    EXPECT_EQ(estado(), fechado);

    exec(u"DELETE FROM korva_pcp.inventario WHERE id_inventario = 9142"_s);
    pressiona(9141);
    EXPECT_EQ(situacao(9141), u"A"_s);
    // The two spaces between the slashes are the emptied user of the reception. The item list is
    // cut off again, leaving the observation as first read.
    EXPECT_EQ(estado(), u"9141: 9142: /  / Parcela 1"_s);
}

// A reopen is refused while a return invoice not cancelled is linked; a
// cancelled one lets it through and the invoice is no longer imported.
TEST_F(FechamentoNotaEntradaTest, ALinkedReturnInvoiceHoldsTheReopenUntilCancelled)
{
    nota(9151, "F", u"importada"_s, u"1"_s);
    // The situation that counts lies at the end of a chain: the entry leads through
    // entrada_nota_devolucao to the return, from there to the outgoing invoice and at last to
    // nota_fiscal.
    exec(u"INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao, codigo_empresa) VALUES (9151, 'A', 301);"
         "INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal) VALUES (9151, 9151);"
         "INSERT INTO korva_mat.nota_devolucao (sequencial_nota_devolucao, sequencial_nota_saida) VALUES (9151, 9151);"
         "INSERT INTO korva_mat.entrada_nota_devolucao (id_entrada_nota_devolucao, sequencial_nota_entrada,"
         " id_nota_devolucao) VALUES (9151, 9151, 9151)"_s);
    pressiona(9151, {u"Atenção! Não é possivel reabrir a Nota, pois a mesma esta vinculada a uma Nota de Devolução. "
                     "\r\nPor favor, verifique!"_s});
    EXPECT_EQ(situacao(9151), u"F"_s);
    exec(u"UPDATE korva_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = 9151"_s);
    pressiona(9151);
    // Both columns are read as one text: A for reopened and 0 for the importada that started as 1.
    EXPECT_EQ(scalar(u"SELECT concat(situacao, importada) FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = 9151"_s),
              u"A0"_s);
}

// A title already approved or endorsed holds the reopen of a typed invoice
// when the financial switches leave approval to nobody.
TEST_F(FechamentoNotaEntradaTest, ATitleThroughFinancialApprovalHoldsTheReopen)
{
    exec(u"UPDATE korva.config_korva SET aprovacao_pagamento = 1;"
         "INSERT INTO korva_fin.parametros (codigo_empresa, aprova_titulo_fechamento_nota, permite_aprovacao_criador)"
         " VALUES (301, 0, 0) ON CONFLICT (codigo_empresa) DO UPDATE SET aprova_titulo_fechamento_nota = 0,"
         " permite_aprovacao_criador = 0"_s);
    struct Caso {
        int nota;
        const char* origem;
        const char* aprovacao;
        bool recusa;
    };
    // V and A on the title hold the reopen, while P lets it through. Origin R shows that the
    // refusal is not limited to M.
    const Caso casos[] = {{9161, "M", "V", true}, {9162, "M", "P", false}, {9163, "R", "A", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        nota(c.nota, "F");
        // nota writes M as the origin, so the case's own is set afterwards.
        exec(u"UPDATE korva_mat.nota_entrada SET origem = '%2' WHERE sequencial_nota_entrada = %1;"
             "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor,"
             " sequencial_nota_entrada, numero_titulo, valor, origem, situacao_aprovacao) VALUES (%1, 301, 3001, %1,"
             " %1, 200, 'N', '%3')"_s.arg(c.nota)
                 .arg(QLatin1String(c.origem), QLatin1String(c.aprovacao)));
        pressiona(c.nota, c.recusa ? QStringList{u"Os títulos a pagar dessa nota já passaram por aprovação financeira! "
                                                 "Por favor efetue o cancelamento da aprovação para depois reabrir a "
                                                 "nota!"_s}
                                   : QStringList());
        EXPECT_EQ(situacao(c.nota), c.recusa ? u"F"_s : u"A"_s);
    }
    // config_korva is shared with the other tests, so payment approval is switched off again.
    exec(u"UPDATE korva.config_korva SET aprovacao_pagamento = 0"_s);
}

// Two workstations: the second close of one invoice, or a reopen from a
// screen opened before another's write-off, meets an invoice it did not read
// and is refused; what the other wrote stays.
TEST_F(FechamentoNotaEntradaTest, AnInvoiceAnotherWorkstationMovedIsRefused)
{
    const QString texto = u"Nota alterada por outro usuário. Reabra a tela."_s;
    nota(9171);
    nota(9172, "F");
    for (int n : {9171, 9172}) {
        SCOPED_TRACE(n);
        test::ScriptedDialogs dialogs;
        altera(dialogs, n, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            // The other workstation closes the open one, and writes off the
            // closed one, while this screen shows them.
            test::ConnPtr outra = database().connect2();
            naConexao(outra.get(), u"SELECT korva.pkg_korva__set_empresa(301)"_s);
            // The change comes after the detail was opened and before the press. For 9172 the
            // situation stays F and just the write-off columns move, so comparing the situation
            // alone would not notice it.
            naConexao(outra.get(),
                      n == 9171 ? u"UPDATE korva_mat.nota_entrada SET situacao = 'F' WHERE sequencial_nota_entrada = 9171"_s
                                : u"UPDATE korva_mat.nota_entrada SET usuario_baixa_divergencia = upper(session_user),"
                                  " data_baixa_divergencia = korva.sysdate(), justificativa_baixa_divergen = 'Baixada"
                                  " na outra estação' WHERE sequencial_nota_entrada = 9172"_s);
            dialogs.expectMessage(texto);
            EXPECT_TRUE(test::UiDriver::pressButton(d.b_conferir_nota));
        });
        dialogs.verify();
    }
    EXPECT_EQ(situacao(9171), u"F"_s);
    EXPECT_EQ(scalar(u"SELECT concat(situacao, '|', justificativa_baixa_divergen) FROM korva_mat.nota_entrada"
                     " WHERE sequencial_nota_entrada = 9172"_s),
              u"F|Baixada na outra estação"_s);
}

} // namespace
} // namespace korva::detalhe_entrada
