// The payment protocol of a closed inbound invoice, as "Protocolo" shows it:
// a section per title (its own not linked, and those linked through its due
// dates, once), the payee's bank and seller when it has them, the numbers of
// a company of country 5860 through their masks.
#include "inbound/Detalhe.h"

#include "banking/ModeloPagina.h"
#include "framework/U_Preview.h"
#include "print/ReportViewer.h"
#include "support/Golden.h"
#include "ui/SpeedButton.h"

#include <QCheckBox>

namespace korva::detalhe_entrada {
namespace {

// Seeds three closed invoices and their payable titles once, then lets each test press the button
// on one of them and look at the pages or the notice that results.
class ProtocoloNotaEntradaTest : public DetalheTest {
protected:
    void SetUp() override
    {
        DetalheTest::SetUp();
        // gtest builds a new fixture object and calls SetUp for each test, so the flag is static;
        // without it the second test would insert the same keys again.
        if (s_protocolo)
            return;
        s_protocolo = true;
        // The two payees differ on purpose: 9401 has bank 941, an agency, an account and a seller,
        // while 9402 has bank 0 and NULL for the others, so one golden file covers a section with
        // these data and one without. Supplier 3001 gets an address here because the invoices and
        // most titles are its own.
        exec(u"INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (941, 'Banco Cooperativo') ON CONFLICT DO NOTHING;"
             "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, uf, nome_fantasia, endereco, numero,"
             " cep, bairro, cidade, codigo_banco, codigo_agencia, digito_agencia, conta_corrente,"
             " digito_conta_corrente, nome_vendedor, situacao) VALUES"
             " (9401, 'CONSIGNATÁRIA DO OESTE LTDA', '11444777000161', 'MS', 'Consignatária', 'Rua das Palmeiras', '45',"
             " '79000000', 'Centro', 'Campo Grande', 941, '3210', '7', '445566', '2', 'Marcos Souza', 'A'),"
             " (9402, 'TRANSPORTES SEM BANCO LTDA', '11222333000181', 'SP', NULL, 'Av. Brasil', '100', '01000000',"
             " 'Sé', 'São Paulo', 0, NULL, NULL, NULL, NULL, NULL, 'A');"
             "UPDATE korva_mat.fornecedor SET nome_fantasia = 'Boa Vista', endereco = 'Estrada Municipal', numero = 'km 4',"
             " cep = '75900000', bairro = 'Zona Rural', cidade = 'Rio Verde' WHERE codigo_fornecedor = 3001;"
             "INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES"
             " (941, 'DP', 'Duplicata') ON CONFLICT DO NOTHING"_s);
        // The loop number serves as both the key and the invoice number. The situation is 'F',
        // which is why protocolo() must list the closed invoices. For 9411 the own titles that are
        // not automatic add up to the invoice's total: 600 + 334.5 + 300 = 1234.5. Title 94115 is
        // also reached through its due date row, and 94114 through that row alone.
        for (int n : {9411, 9412, 9413})
            exec(QStringLiteral("INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa,"
                                " situacao, origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,"
                                " codigo_fornecedor, valor_total, especie, serie) VALUES (%1, %1, 301, 'F', 'M',"
                                " DATE '2026-12-15', DATE '2026-12-06', 3001, 1, 3001, 1234.5, 'NFE', '1')")
                     .arg(n));
        // 9411: two own titles, one paid to a payee with bank, one linked
        // advance, one both own and linked, one automatic; 9412: only an
        // automatic title; 9413: none.
        exec(u"INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local,"
             " codigo_fornecedor, codigo_favorecido, sequencial_nota_entrada, numero_titulo, data_emissao,"
             " data_vencimento, valor, origem, observacao, codigo_banco, numero_titulo_banco, sequencial_especie_titulo)"
             " VALUES"
             " (94111, 301, 301, 3001, 9401, 9411, 1234567890123, DATE '2026-12-15', DATE '2027-01-10', 600, 'N',"
             " 'Entregar ao escritório', 1, '00190000090', 941),"
             " (94112, 301, 301, 3001, 9402, 9411, 94112, DATE '2026-12-15', DATE '2027-01-05', 334.5, 'N', NULL, NULL,"
             " NULL, 941),"
             " (94113, 301, 301, 3001, NULL, 9411, 94113, DATE '2026-12-15', DATE '2027-01-01', 10, 'A', NULL, NULL,"
             " NULL, 941),"
             " (94114, 301, 301, 9401, NULL, NULL, 94114, DATE '2026-12-01', DATE '2027-01-20', 300, 'N', 'Adiantamento',"
             " NULL, NULL, 941),"
             " (94115, 301, 301, 3001, NULL, 9411, 94115, DATE '2026-12-15', DATE '2027-01-15', 300, 'N', NULL, NULL,"
             " NULL, 941),"
             " (94121, 301, 301, 3001, NULL, 9412, 94121, DATE '2026-12-15', DATE '2027-01-10', 10, 'A', NULL, NULL,"
             " NULL, 941);"
             "INSERT INTO korva_mat.vencimentos_nota (id_vencimento_nota, sequencial_nota_entrada,"
             " sequencial_titulo_pagar, valor_pago) VALUES (94114, 9411, 94114, 300), (94115, 9411, 94115, 300)"_s);
    }

    // Presses "Protocolo" of invoice n: the preview's pages, or none shown.
    QList<print::ReportPage> protocolo(int n, const QString& aviso = {})
    {
        // Stays empty unless a preview opens, which is what the tests of the refusal look for.
        QList<print::ReportPage> paginas;
        test::ScriptedDialogs dialogs;
        // A click toggles the box, so it is made only when the box is clear; the search after it
        // brings the closed invoices into the list before the row is clicked.
        abreLista(dialogs, [&](TF_Nota_Entrada_Novo& l) {
            if (!l.CkbFechadas->isChecked())
                test::UiDriver::click(l.CkbFechadas);
            ASSERT_TRUE(test::UiDriver::pressButton(l.btnLocaliza));
            clicaLinha(l, n);
            // A modal holds up the press that opens it until it closes, so each answer is
            // registered before its press: the detail before B_Altera, and the preview or the
            // message before btnProtocolo.
            dialogs.expectModal([&](QWidget* w) {
                auto& d = *qobject_cast<TF_Nota_Entrada_Detalhe_Novo*>(w);
                if (aviso.isEmpty())
                    dialogs.expectModal([&](QWidget* p) {
                        // This handler returns an int, where gtest's ASSERT macros do not compile;
                        // hence an EXPECT followed by an explicit test for null before the pages
                        // are read.
                        auto* preview = qobject_cast<TF_Preview*>(p);
                        EXPECT_TRUE(preview);
                        if (preview)
                            paginas = preview->ppViewer1->pages();
                        return 0;
                    });
                else
                    dialogs.expectMessage(aviso);
                // Pressed inside the detail's handler, while that window is still open; the return
                // after it ends the detail.
                EXPECT_TRUE(test::UiDriver::pressButton(d.btnProtocolo));
                return 0;
            });
            ASSERT_TRUE(test::UiDriver::pressButton(l.B_Altera));
        });
        dialogs.verify();
        return paginas;
    }

    static inline bool s_protocolo = false;
};

TEST_F(ProtocoloNotaEntradaTest, OneSectionPerTitleWithThePayeesBank)
{
    const QList<print::ReportPage> paginas = protocolo(9411);
    // The page count is checked first, so a missing preview stops the test here and not as a long
    // difference against the golden text.
    ASSERT_EQ(paginas.size(), 2);
    test::expectGoldenIn(test::goldenDir(u"inbound"_s), u"protocolo_pagamento.txt"_s,
                         test::modeloPaginas(paginas).toUtf8());
}

TEST_F(ProtocoloNotaEntradaTest, ACompanyOfCountry5860PrintsTheMaskedNumbers)
{
    // The country is a setting in the database that the other tests share. It is put back to 1058
    // right after the pages are taken and before any check, since a failing ASSERT leaves the test
    // at once and would otherwise leave 5860 to the tests that follow.
    exec(u"UPDATE korva.config_korva SET codigo_pais_empresa = 5860"_s);
    const QList<print::ReportPage> paginas = protocolo(9411);
    exec(u"UPDATE korva.config_korva SET codigo_pais_empresa = 1058"_s);
    ASSERT_FALSE(paginas.isEmpty());
    // Just the first page is compared; the ASSERT above keeps first() from being called on an
    // empty list.
    test::expectGoldenIn(test::goldenDir(u"inbound"_s), u"protocolo_pagamento_5860.txt"_s,
                         test::modeloPaginas({paginas.first()}).toUtf8());
}

TEST_F(ProtocoloNotaEntradaTest, NoTitleOrOnlyAutomaticOnesShowNoPreview)
{
    // 9412 has one title, 94121 of origin 'A', and 9413 has none; both must end in the same
    // notice. The trace names the invoice when one of them fails.
    for (int n : {9412, 9413}) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(protocolo(n, u"Não existe Protocolo a ser impresso!"_s).isEmpty());
    }
}

} // namespace
} // namespace korva::detalhe_entrada
