/*
 * Supplies the rows, the selection, the run and the read-back that the tests of manual invoice
 * printing share. SetUp() prepares the company, its customer and its counter; a test then makes
 * invoices with nota(), picks them with seleciona() and calls imprime(), which finds the routine
 * by name and runs it with a new printer. What was printed is read with transcricao(), what was
 * written with estadoDa() or estado(). Item and title keys are computed from the invoice key, so a
 * test can address a single row without a query.
 */
#pragma once

#include "core/TabelaExportacoes.h"
#include "core/U_KORVA.h"
#include "db/Query.h"
#include "db/Session.h"
#include "layouts/CadastroNota.h"
#include "layouts/TravaNumeracao.h"
#include "print/RecordingSink.h"
#include "print/TRDprint.h"
#include "print/Transcript.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QTime>
#include <gtest/gtest.h>
#include <initializer_list>
#include <libpq-fe.h>
#include <memory>

namespace korva::test {

// Company 1 with its counter at 4566, customer 310 and carrier 40; manual
// invoices made per test by nota().
class NotaAvulsaTest : public LayoutNotaSaidaTest {
protected:
    // The order matters: the configuration is emptied first so that one row remains, and the
    // UPDATE of entity 10 has to follow CadastraClienteETransportadora(), as it creates no row
    // itself. nota() refers to category 150, and estado() reads the counter row.
    // controla_formulario starts at 0; a test that needs form control turns it on itself.
    void SetUp() override
    {
        LayoutNotaSaidaTest::SetUp();
        exec(QStringLiteral("SELECT korva.pkg_korva__set_empresa(1)"));
        exec(QStringLiteral("DELETE FROM korva.config_korva"));
        exec(QStringLiteral("INSERT INTO korva.config_korva (ativa_log_auditoria, controla_formulario) VALUES (1, 0)"));
        CadastraClienteETransportadora(session());
        exec(QStringLiteral("UPDATE korva_ven.entidade SET endereco = 'RUA DAS PALMEIRAS', numero = '120', "
                            "bairro = 'CENTRO', cidade = 'MIRQUELHO', uf = 'SP', cep = '13500-000', "
                            "fone = '(19) 3333-4444', rg_inscricao = '123456789012', cpf_cnpj = '12.345.678/0001-95' "
                            "WHERE id_entidade = 10"));
        linha("korva_ven.categoria_pedido", {{"sequencial_categoria_pedido", 150}, {"descricao", "VENDA"}});
        linha("korva_mat.nota_saida_sequencia", {{"codigo_empresa", 1}, {"sequencia_nota", 4566}});
    }

    void linha(const char* tabela, const Campos& campos) { insereLinha(session(), QString::fromLatin1(tabela), campos); }

    // Invoice chave of n items of 10,50 each, number 123, its title "123-2".
    void nota(double chave, int n, const QString& origem = QStringLiteral("M"))
    {
        // The sums follow n: two items give products of 21,00 and a total of 28,25 with the
        // freight of 7,25. Number 123 is the same for each call, so a test that must tell invoices
        // apart by number has to update it.
        linha("korva_mat.nota_saida", {{"sequencial_nota_saida", chave},
                                       {"codigo_empresa", 1},
                                       {"origem", origem},
                                       {"situacao", "G"},
                                       {"nota_saida", 123},
                                       {"especie", "NF"},
                                       {"serie", "1"},
                                       {"codigo_cliente", 310},
                                       {"sequencial_transportadora", 40},
                                       {"sequencial_categoria_pedido", 150},
                                       {"data_emissao", QDateTime(QDate(2026, 3, 11), QTime())},
                                       {"data_saida", QDateTime(QDate(2026, 3, 11), QTime())},
                                       {"total_produtos", 10.5 * n},
                                       {"valor_total", 10.5 * n + 7.25},
                                       {"frete", 7.25},
                                       {"despesas_acessorias", 0},
                                       {"tipo_frete", "C"},
                                       {"placa_veiculo", "ABC1234"},
                                       {"quantidade_volumes", 12},
                                       {"especie_volumes", "CAIXAS"},
                                       {"peso_bruto", 260.4},
                                       {"peso_liquido", 250.125}});
        // The tax agrees with the items: 12% of 10,50 is 1,26 an item. The row takes the invoice's
        // key as its own, which allows one tax row per invoice.
        linha("korva_fis.tributacao_saida", {{"id_tributacao_saida", chave},
                                             {"sequencial_nota_saida", chave},
                                             {"codigo_tipo_imposto", 1},
                                             {"codigo_tipo_tributacao", 1},
                                             {"codigo_natureza_operacao", 5101},
                                             {"base_calculo", 10.5 * n},
                                             {"aliquota", 12},
                                             {"imposto_debitado", 1.26 * n}});
        // With n = 0 no item is made, but the invoice, its tax row and its title still are; a test
        // can then add items in its own form.
        for (int k = 1; k <= n; ++k)
            item(chave, k, QStringLiteral("TRASEIRO BOVINO RESFRIADO %1").arg(k));
        titulo(chave, 1, QStringLiteral("123-2"));
    }

    void item(double chave, int k, const QString& descricao, double valor = 10.5)
    {
        // Item 3 of invoice 700 gets key 70003; k has to stay below 100, or it runs into the keys
        // of the next invoice. Each fifth item has a null product code, so longer invoices also
        // cover lines without one. 2,5 at 4,20 makes the default 10,50; another valor changes the
        // total alone.
        linha("korva_mat.item_nota_servico", {{"sequencial_item_nota_servico", chave * 100 + k},
                                              {"sequencial_nota_saida", chave},
                                              {"codigo_produto", k % 5 == 0 ? QVariant() : QVariant(100 + k)},
                                              {"descricao", descricao},
                                              {"quantidade", 2.5},
                                              {"valor_unitario", 4.2},
                                              {"valor_total", valor},
                                              {"peso", 2.5},
                                              {"icms", 12},
                                              {"codigo_situacao_tributaria", "000"},
                                              {"codigo_unidade_medida", "KG"}});
    }

    void titulo(double chave, int k, const QString& numero)
    {
        // Title 1 of invoice 800 gets key 8001, used for the title and for its link to the
        // invoice. From k = 10 on the keys reach those of the next invoice: 800 with 11 gives
        // 8011, the first title of 801.
        const double id = chave * 10 + k;
        linha("korva_fin.titulo_receber", {{"sequencial_titulo_receber", id}, {"numero_titulo", numero}, {"valor", 10}});
        linha("korva_fin.relacionamento_titulo_receber", {{"id_relacionamento_titulo_receber", id},
                                                          {"sequencial_titulo_receber", id},
                                                          {"sequencial_nota_saida", chave}});
    }

    void seleciona(std::initializer_list<double> notas)
    {
        // Clearing list 0 first makes a call replace the earlier selection instead of adding to
        // it.
        LimpaClausulaIn(0);
        for (double n : notas)
            InsereClausulaIn(0, n);
    }

    // The host's call: an owner and its text printer.
    void imprime(const QString& exportacao, bool preview = false)
    {
        // The owner lives for this call alone, while the printer is kept in rd. The preview option
        // is set before the routine starts, since the routine gets the printer ready made. An
        // exception passes through to the test.
        QObject dono;
        rd = std::make_unique<TRDprint>();
        rd->OpcoesPreview.Preview = preview;
        TabelaExportacoes::Procura<RotinaDonoImpressora>(exportacao)(&dono, rd.get());
    }

    // Situation and number of the invoice, its titles, the company's counter.
    QString estadoDa(double chave, double empresa)
    {
        // A fresh invoice reads "G/123/123-2/4566". concat skips nulls, so an invoice without
        // titles leaves an empty place between its slashes and the other parts keep their
        // position. Titles come in key order, which keeps the list stable. arg() writes a double
        // with six significant digits, enough for the short keys used here.
        return scalar(QStringLiteral("SELECT concat(n.situacao, '/', n.nota_saida, '/', "
                                     "(SELECT string_agg(t.numero_titulo, ',' ORDER BY t.sequencial_titulo_receber) "
                                     "   FROM korva_fin.titulo_receber t "
                                     "   JOIN korva_fin.relacionamento_titulo_receber r "
                                     "     ON r.sequencial_titulo_receber = t.sequencial_titulo_receber "
                                     "  WHERE r.sequencial_nota_saida = n.sequencial_nota_saida), '/', "
                                     "(SELECT sequencia_nota FROM korva_mat.nota_saida_sequencia "
                                     "  WHERE codigo_empresa = %2)) "
                                     "FROM korva_mat.nota_saida n WHERE sequencial_nota_saida = %1")
                          .arg(chave)
                          .arg(empresa));
    }

    // The invoice, its titles and company 1's counter.
    QString estado(double chave) { return estadoDa(chave, 1); }

    bool tabelaLivre()
    {
        // Asked over a second connection, because a session is not held up by its own locks and
        // would find the table free in any case.
        auto outra = database().connect2();
        return TravaLivre(outra.get());
    }

    // Reads the first job; with none it gives an empty string instead of indexing an empty list.
    QString transcricao() const { return sink.jobs.isEmpty() ? QString() : print::Transcript::of(sink.jobs[0].job); }

    // Null until the first imprime(), and replaced by each further one.
    std::unique_ptr<TRDprint> rd;
};

} // namespace korva::test
