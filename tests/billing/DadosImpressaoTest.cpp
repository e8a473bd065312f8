/*
 * Checks that print queries of the invoice list form open on really invoiced data, with the
 * expected row counts and the columns the layouts ask for. The base fixture fills the tables, runs
 * the invoicing function in the database, reads back the key of each order's invoice and then
 * builds the form. The test finds the form's queries by object name and opens them one after the
 * other. Rows must be in place before the invoicing call, because the titles and invoices under
 * test come from it.
 */
#include "billing/U_Nota_Faturada.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "support/Faturamento.h"
#include "support/FaturamentoRun.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

using namespace korva;
using namespace korva::test;

namespace {

// A real run of one load list: order 1 with two products of one ICMS group in
// two instalments (30 and 60 days), order 2 with one product and no payment
// condition (one title at the date). Customers in SP, in the city 900; the
// orders' collection kind is a duplicate one ("CA").
class DadosImpressaoBase : public DbTest {
protected:
    void SetUp() override
    {
        // The base class goes first, since the calls below work on its session.
        DbTest::SetUp();
        // The last argument, false, keeps the setting for the whole session and not for one
        // transaction. The day is the same one passed to the invoicing call below.
        exec(QStringLiteral("SELECT set_config('korva.data_servidor', '2026-12-16 10:00:00', false)"));
        m_c = std::make_unique<CenarioFaturamento>(session(), 10000);
        c().empresa(1);
        linha("korva_mat.estado", {{"uf", "SP"}, {"codigo_regiao_uf", "SE"}});
        linha("korva_fin.cidade", {{"codigo_cidade", 900}, {"descricao", "MIRQUELHO"}, {"uf", "SP"}});
        categoria = c().categoria();
        // Two links must hold: destino SE is the region given to state SP above, and group 70 is
        // the one produto() puts on each product. The observation holds a line break on purpose of
        // the data, as text that spans two lines.
        linha("korva_ven.item_grupo_icms", {{"id_item_grupo_icms", 80},
                                            {"sequencial_grupo_icms", 70},
                                            {"sequencial_categoria_pedido", categoria},
                                            {"destino", "SE"},
                                            {"codigo_situacao_tributaria", "000"},
                                            {"aliquota_icms", 12},
                                            {"observacao", "ICMS CONFORME\r\n DECRETO 45.490/00"}});
        romaneio = c().romaneio(1);
        // The condition lists the gaps between instalments, not the days from the invoice: 30 and
        // 30 give titles at 30 and 60 days.
        pedido1 = c().pedido(1, romaneio, categoria, c().condicao({30, 30}));
        const double i1 = c().item(pedido1, 10, 17.5, 150.2);
        // The lot repeats its item's quantity 10 and weight 150.2.
        c().lote(i1, QStringLiteral("L1"), 10, 150.2);
        const double i2 = c().item(pedido1, 2, 16.9, 98.75);
        pedido2 = c().pedido(1, romaneio, categoria, {});
        const double i3 = c().item(pedido2, 1, 5, 10);
        produto(i1, "2050", "DIANTEIRO BOVINO");
        produto(i2, "101", "TRASEIRO BOVINO");
        produto(i3, "300", "COSTELA BOVINA");
        // Neither this update nor the next has a WHERE, so they reach the rows present at this
        // point. A kind or customer added further down would keep its own values.
        exec(QStringLiteral("UPDATE korva_fin.especie_cobranca SET tipo = 'CA'"));
        exec(QStringLiteral("UPDATE korva_fin.cliente SET uf = 'SP', codigo_cidade = 900, endereco = 'RUA A', "
                            "numero = '10', cidade = 'MIRQUELHO'"));

        db::Params p;
        p.add(QStringLiteral("r")).setValue(romaneio);
        p.add(QStringLiteral("d")).setAsDate(QDate(2026, 12, 16));
        // The function does its work as a side effect of the SELECT. Its result is not read; the
        // invoices are looked up by order instead.
        session().exec(QStringLiteral("SELECT korva_ven.pkg_nota_saida__faturamento(:r, :d)"), p);
        nota1 = scalar(QStringLiteral("SELECT sequencial_nota_saida FROM korva_mat.nota_saida WHERE sequencial_pedido = %1")
                           .arg(pedido1))
                    .toDouble();
        nota2 = scalar(QStringLiteral("SELECT sequencial_nota_saida FROM korva_mat.nota_saida WHERE sequencial_pedido = %1")
                           .arg(pedido2))
                    .toDouble();
        // Built last, when the invoices its queries will read exist.
        lista = std::make_unique<TF_Nota_Faturada>();
    }

    void TearDown() override
    {
        // The form holds the queries, so it is freed before the base class takes down what they
        // run on.
        lista.reset();
        DbTest::TearDown();
    }

    CenarioFaturamento& c() { return *m_c; }

    void linha(const char* tabela, const Campos& campos) { insereLinha(session(), QString::fromLatin1(tabela), campos); }

    // Adds a product under the key that c().item() returned, so the item and its product share one
    // number.
    void produto(double sequencial, const char* codigo, const char* descricao)
    {
        linha("korva_ven.produto", {{"sequencial_produto", sequencial},
                                    {"codigo_produto", codigo},
                                    {"descricao_faturamento", descricao},
                                    {"codigo_unidade_medida", "KG"},
                                    {"sequencial_grupo_icms", 70}});
    }

    // Throws with the query's name when the form has no such child, so a renamed query shows up by
    // name and not as a null pointer.
    db::Query& consulta(const char* nome)
    {
        auto* q = lista->findChild<db::Query*>(QString::fromLatin1(nome));
        if (!q)
            throw std::runtime_error(nome);
        return *q;
    }

    std::unique_ptr<CenarioFaturamento> m_c;
    std::unique_ptr<TF_Nota_Faturada> lista;
    // Keys are 0 until SetUp has filled them.
    double categoria = 0, romaneio = 0, pedido1 = 0, pedido2 = 0, nota1 = 0, nota2 = 0;
};

// Every print data set prepares and runs on the run's invoices: its rows and
// the columns the layouts read by name.
class DadosImpressaoTest : public DadosImpressaoBase {};

// The expected rows follow from the titles: invoice 1 has two and invoice 2 has one, so an
// unrestricted set gives 3. The set bound to key 1 gives 2, because only invoice 1 is entered
// under that key.
TEST_F(DadosImpressaoTest, EveryDataSetRunsWithTheColumnsTheLayoutsRead)
{
    // Selection of the duplicate layouts that restrict to key 1.
    exec(QStringLiteral("INSERT INTO korva.clausula_in (chave, numero) VALUES (1, %1)").arg(nota1));
    enum Nota { N1, N2, Nenhuma };
    struct Caso {
        const char* consulta;
        const char* parametro; // the invoice key's parameter, if any
        Nota nota;
        int linhas;
        const char* colunas;
    } casos[] = {
        // Titles of invoice 1 (two instalments) and of invoice 2 (one).
        {"Q_Impressao_Duplicata", nullptr, Nenhuma, 3,
         "sequencial_titulo_receber,data_emissao,numero_titulo,data_vencimento,desconto,valor,data_desconto,"
         "sequencial_nota_saida,nota_saida,razao_social,endereco,cep,cgc,inscricao_estadual,descricao,uf"},
        {"Q_Impressao_Duplicata_MetodoC", nullptr, Nenhuma, 3,
         "sequencial_titulo_receber,data_emissao,numero_titulo,data_vencimento,desconto,valor,data_desconto,"
         "sequencial_nota_saida,nota_saida,razao_social,endereco,cep,cgc,inscricao_estadual,descricao,uf"},
        {"Q_Duplicata_Marchant", nullptr, Nenhuma, 3,
         "sequencial_titulo_receber,data_emissao,numero_titulo,data_vencimento,desconto,valor,data_desconto,"
         "sequencial_nota_saida,nota_saida,razao_social,endereco,cep,cgc,inscricao_estadual,descricao,uf"},
        // Every invoice has titles.
        {"Q_DuplicataSemTitulo", nullptr, Nenhuma, 0,
         "data_emissao,numero_titulo,data_vencimento,desconto,valor,data_desconto,sequencial_nota_saida,"
         "nota_saida,razao_social,endereco,cep,cgc,inscricao_estadual,descricao,bairro,uf"},
        // Only invoice 1 is under key 1.
        {"Q_Impressao_Duplicata_Paquimbeira", nullptr, Nenhuma, 2,
         "sequencial_titulo_receber,Data_Emissao,nota_saida,valor_nota_saida,valor_duplicata,numero_titulo,"
         "data_vencimento,desconto,data_desconto,razao_social,endereco_cobranca,praca_pagamento,UF_Cobranca,"
         "CEP_Cobranca,Tipo_Pessoa,CGC,inscricao_estadual,mora_diaria"},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.consulta);
        db::Query& q = consulta(k.consulta);
        q.close();
        if (k.parametro)
            q.paramByName(QString::fromLatin1(k.parametro)).setAsFloat(k.nota == N1 ? nota1 : nota2);
        // An ASSERT, because the row and column checks below mean nothing on a query that did not
        // open.
        ASSERT_NO_THROW(q.open());
        EXPECT_EQ(q.recordCount(), k.linhas);
        // Columns are checked even for the set with no rows, as an open query has its fields
        // without any record. Each missing column is reported by name, and the loop goes on to the
        // next.
        for (const QString& coluna : QString::fromLatin1(k.colunas).split(u','))
            EXPECT_NE(q.findField(coluna), nullptr) << coluna.toStdString();
        q.close();
    }
}

} // namespace
