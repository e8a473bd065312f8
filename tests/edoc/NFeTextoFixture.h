/*
 * Surrounds the NF-e generator with a test database, a temporary output folder and a recording
 * shell, so that a test can build invoices, run the generator and look at what it left behind.
 * SetUp puts the shared settings back to known values; nota, item and titulo then insert an
 * invoice's rows under keys worked out from a small number. The key that nota returns goes to
 * gera, which creates the form, runs it and hands back the error text. Results are read from the
 * folder or from the stored rows. An invoice's rows must be complete before gera is called.
 */
#pragma once

#include "edoc/U_NFe.h"
#include "edoc/U_NFe_Msg.h"

#include "core/Excecao.h"
#include "core/Shell.h"
#include "core/U_KORVA.h"
#include "db/Format.h"
#include "support/ConfiguracaoTeste.h"
#include "support/Faturamento.h"
#include "support/NFe.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTableWidget>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <vector>

namespace korva::test {

// The browser hand-over, recorded.
class ShellNavegador : public Shell {
public:
    // A false answer reports that nothing was opened or printed. Neither this call nor print is
    // recorded, so enderecos holds browser addresses and nothing else.
    bool open(const QString&) override { return false; }
    bool print(const QString&) override { return false; }
    bool openUrl(const QString& url) override
    {
        // Addresses pile up in call order until a test clears the list. The true answer lets the
        // caller go on as if a browser had started.
        enderecos << url;
        return true;
    }
    QStringList enderecos;
};

// One FRIG company in homologation writing the text file into a folder of
// the test; a customer, a carrier, a load list, and invoices built one by
// one with keys of their own. The server's clock is 17/12/2026 10:00:00.
class NFeTextoFixture : public DbTest {
protected:
    // The base class comes first because the statements below need its session. The company's
    // settings are written on each run, even when its row was already there, because the folder
    // path is new for each test and other tests change the same columns.
    void SetUp() override
    {
        DbTest::SetUp();
        Shell::setInstance(&shell);
        // The last argument, false, makes the setting last for the session instead of the current
        // transaction. File names and creation times can then be compared with fixed text such as
        // 17122026100000.
        exec(QStringLiteral("SELECT set_config('korva.data_servidor', '2026-12-17 10:00:00', false)"));
        // base() inserts under fixed keys, so it runs only when company 1 is missing; a second run
        // over the same rows would insert those keys again.
        if (scalar(QStringLiteral("SELECT count(*) FROM korva_fis.empresa WHERE codigo_empresa = 1")) == u"0")
            base();
        exec(QStringLiteral("SELECT korva.pkg_korva__set_empresa(1)"));
        // Emitter type 2 is the one that writes the text file; the web tests switch it to 1. With
        // the checking copy off, no preview window opens unless a test asks for it.
        parametros(QStringLiteral("pasta_destino_nfe = '%1', tipo_emissor = 2, identificacao_ambiente_nfe = 2, "
                                  "imprime_danfe_conferencia = 0")
                       .arg(pasta.path()));
        exec(QStringLiteral("UPDATE korva.config_korva SET recupera_ipi = 0, tabela_pauta = NULL"));
    }

    // The shell is a member of the fixture and is destroyed with it, so it is taken out of the
    // global place first; otherwise Shell would keep a pointer to a dead object.
    void TearDown() override
    {
        Shell::setInstance(nullptr);
        DbTest::TearDown();
    }

    // The text is pasted into the statement as it stands: string values need their own quotes, and
    // several columns are separated by commas. Only company 1 is touched.
    void parametros(const QString& sets)
    {
        exec(QStringLiteral("UPDATE korva_ven.parametros SET %1 WHERE codigo_empresa = 1").arg(sets));
    }

    void base()
    {
        DadosFaturamento d(session());
        d.empresa(1, QStringLiteral("FRIG"),
                  {{"utiliza_nfe", 1}, {"versao_xml_nfe", QStringLiteral("4.00")},
                   {"versao_processo_emissao_nfe", QStringLiteral("KORVA 1.0")}},
                  {{"razao_social", QStringLiteral("FRIGORIFICO KORVA LTDA")}, {"nome_fantasia", QStringLiteral("KORVA")},
                   {"cgc", QStringLiteral("11.222.333/0001-81")}, {"endereco", QStringLiteral("RUA DO FRIGORIFICO")},
                   {"numero", QStringLiteral("100")}, {"bairro", QStringLiteral("CENTRO")},
                   {"cep", QStringLiteral("79002-000")}, {"uf", QStringLiteral("MS")},
                   {"fone", QStringLiteral("(67) 3333-4444")}, {"inscricao_estadual", QStringLiteral("28.123.456-7")},
                   {"sif", QStringLiteral("1234")}, {"tipo_pessoa", QStringLiteral("J")}});
        // Postal codes are registered as digits while customers carry them with a hyphen, so
        // '13500-000' has to find '13500000'. City 9003 has an empty name on purpose, for the
        // recipient that must be refused. Category 50 is an ordinary sale and 51 has no fiscal
        // validity; representative 22 differs from 20 by its commission type.
        exec(QStringLiteral(
            "INSERT INTO korva.config_korva (controla_formulario) SELECT 0 WHERE NOT EXISTS (SELECT 1 FROM korva.config_korva);"
            "INSERT INTO korva_fin.cidade (codigo_cidade, descricao, uf, codigo_municipio_ibge) VALUES "
            " (9001, 'CAMPO GRANDE', 'MS', '5002704'), (9002, 'MIRQUELHO', 'SP', '3550308'), (9003, '', 'SP', '3500000');"
            "INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('79002000', 9001), ('13500000', 9002), ('13600000', 9003);"
            "INSERT INTO korva_fis.pais (id_pais, codigo_pais, nome, codigo_bacen) VALUES (1, '1058', 'Brasil', 1058),"
            " (2, '2496', 'Uruguai', 8451);"
            "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, tipo_pessoa, endereco, numero, bairro, uf, cep,"
            " inscricao_estadual, fone) VALUES (310, 'ACOUGUE BOI GORDO LTDA', '12.345.678/0001-95', 'J', 'RUA DAS PALMEIRAS',"
            " '120', 'CENTRO', 'SP', '13500-000', '110.042.490.114', '(19) 3333-4444');"
            "INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, cgc, inscricao_estadual, endereco,"
            " numero, cidade, uf) VALUES (70, 'TRANSPORTES RAPIDO LTDA', '98.765.432/0001-98', '123456789', 'RODOVIA BR 163',"
            " 'KM 5', 'Campo Grande', 'MS');"
            "INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, placa_veiculo, uf_placa, numero_lacre,"
            " nome_motorista) VALUES (800, 1, 'ABC-1234', 'MS', '555', 'JOAO');"
            "INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, gera_doc_sem_validade_fiscal)"
            " VALUES (50, 0), (51, 1);"
            "INSERT INTO korva_ven.condicao_pagamento (sequencial_condicao_pagamento, tipo_condicao) VALUES (60, 1);"
            "INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm) VALUES (30, '0201.30.00');"
            "INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao_faturamento,"
            " codigo_unidade_medida, id_classificacao_fiscal) VALUES (40, '1001', 'TRASEIRO BOVINO', 'KG', 30);"
            "INSERT INTO korva_ven.entidade (id_entidade, nome) VALUES (60002, 'REPRESENTANTE');"
            "INSERT INTO korva_fin.tipo_comissao (id_tipo_comissao, composicao) VALUES (21, 'R');"
            "INSERT INTO korva_fin.representante (codigo_representante, id_entidade) VALUES (20, 60002);"
            "INSERT INTO korva_fin.representante (codigo_representante, id_entidade, id_tipo_comissao)"
            " VALUES (22, 60002, 21);"));
    }

    // An invoice of the load list with one item; its key, NF-e id and the
    // invoice's number follow from n (key 1000 + n, number 100 + n).
    double nota(int n, const Campos& notaExtra = {}, const Campos& itemExtra = {})
    {
        // For n = 1 the invoice is 1001, its NF-e 5001, its order 901 and its number 101. The
        // order's key is therefore the invoice's key minus 100, which the tests use in their SQL.
        // Use an n once per test, or the keys collide.
        const double chave = 1000 + n;
        const double nfe = 5000 + n;
        const double pedido = 900 + n;
        // The loading order is n and the order number 7000 + n; both come back in the
        // complementary text as "Seq.:" and "Nro pedido:". The order keeps customer 310 even when
        // notaExtra gives the invoice another one.
        exec(QStringLiteral("INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, "
                            "sequencial_romaneio, ordem_carregamento, sequencial_categoria_pedido, "
                            "sequencial_condicao_pagamento, codigo_cliente) VALUES (%1, 1, %2, 800, %3, 50, 60, 310)")
                 .arg(pedido)
                 .arg(7000 + n)
                 .arg(n));
        // The access key is built from the same number, series, date and code that the other
        // columns hold, so number and code have to change in both places together.
        insereLinha(session(), QStringLiteral("korva_nfe.nota_fiscal"),
                    {{"id_nota_fiscal", nfe}, {"codigo_empresa", 1}, {"situacao", QStringLiteral("D")},
                     {"tipo_documento", QStringLiteral("S")}, {"numero", 100 + n}, {"serie", QStringLiteral("1")},
                     {"chave_acesso", test::chaveAcesso(50, QDate(2026, 12, 16), QStringLiteral("11222333000181"), 55, 1,
                                                        100 + n, 1, 10000100 + n)},
                     {"senha_chave_acesso", QString::number(10000100 + n)},
                     {"razao_social", QStringLiteral("ACOUGUE BOI GORDO LTDA")},
                     {"valor_total", 500}, {"data_emissao", QDateTime(QDate(2026, 12, 16), QTime(8, 0))}});
        // The extras are added after the defaults, and tests count on them to replace a default of
        // the same name: codigo_cliente 311 in notaExtra takes the place of 310.
        insereLinha(session(), QStringLiteral("korva_mat.nota_saida"),
                    Campos{{"sequencial_nota_saida", chave}, {"id_nota_fiscal", nfe}, {"codigo_empresa", 1},
                           {"sequencial_pedido", pedido}, {"sequencial_romaneio", 800}, {"nota_saida", 100 + n},
                           {"serie", QStringLiteral("1")}, {"codigo_cliente", 310}, {"sequencial_transportadora", 70},
                           {"data_emissao", QDateTime(QDate(2026, 12, 16), QTime(8, 0))},
                           {"data_saida", QDateTime(QDate(2026, 12, 17), QTime(7, 0))}, {"total_produtos", 500},
                           {"valor_total", 500}, {"peso_liquido", 50}, {"peso_bruto", 52.5}, {"frete", 0},
                           {"tipo_frete", QStringLiteral("F")}, {"quantidade_volumes", 5},
                           {"especie_volumes", QStringLiteral("CAIXA")}, {"marca", QStringLiteral("KORVA")},
                           {"situacao", QStringLiteral("I")}} +
                        notaExtra);
        item(chave, 1, itemExtra);
        // The invoice's tax row agrees with its item: 12 % of 500 is 60. It also feeds the "Nat.
        // Op.: 6101" sentence and the ICMS base, which falls to 0.00 when a test deletes this row.
        insereLinha(session(), QStringLiteral("korva_fis.tributacao_saida"),
                    {{"id_tributacao_saida", chave}, {"sequencial_nota_saida", chave}, {"codigo_tipo_imposto", 1},
                     {"codigo_tipo_tributacao", 1}, {"codigo_natureza_operacao", 6101}, {"base_calculo", 500},
                     {"aliquota", 12}, {"imposto_debitado", 60}});
        return chave;
    }

    // The amounts belong together: 50 of weight at 10 gives 500, of which ICMS at 12 % is 60, PIS
    // at 1.65 % is 8.25 and COFINS at 7.6 % is 38. The item's key is chave * 100 + i, so item 1 of
    // invoice 1001 is 100101.
    void item(double chave, int i, const Campos& extra = {})
    {
        insereLinha(session(), QStringLiteral("korva_mat.item_saida_produto"),
                    Campos{{"sequencial_item_saida_produto", chave * 100 + i}, {"sequencial_nota_saida", chave},
                           {"sequencial_produto", 40}, {"quantidade", 5}, {"peso_liquido", 50},
                           {"valor_unitario", 10}, {"tipo_unidade_medida", QStringLiteral("P")},
                           {"codigo_unidade_medida", QStringLiteral("KG")}, {"codigo_natureza_operacao", 6101},
                           {"situacao_tributaria_icms", QStringLiteral("000")}, {"base_icms", 500},
                           {"aliquota_icms_nfe", 12}, {"valor_icms_nfe", 60},
                           {"situacao_tributaria_pis", QStringLiteral("01")}, {"base_pis", 500},
                           {"aliquota_pis", 1.65}, {"valor_pis_nfe", 8.25},
                           {"situacao_tributaria_cofins", QStringLiteral("01")}, {"base_cofins", 500},
                           {"aliquota_cofins", 7.6}, {"valor_cofins_nfe", 38}} +
                        extra);
    }

    // Title t of invoice 1001 gets key 10010 + t and falls due on day 15 + t of January 2027, so t
    // = 1 is due on 16/01/2027. Keep t between 1 and 9: with t = 11 the key would be that of title
    // 1 of the next invoice.
    void titulo(double chave, int t, double valor, const Campos& extra = {})
    {
        const double id = chave * 10 + t;
        insereLinha(session(), QStringLiteral("korva_fin.titulo_receber"),
                    Campos{{"sequencial_titulo_receber", id}, {"numero_titulo", QStringLiteral("%1/%2").arg(chave).arg(t)},
                           {"valor", valor}, {"data_vencimento", QDateTime(QDate(2027, 1, 15 + t), QTime(0, 0))},
                           {"codigo_representante", 20}} +
                        extra);
        // The title row does not name its invoice; this second row ties the two together and
        // reuses the title's key.
        insereLinha(session(), QStringLiteral("korva_fin.relacionamento_titulo_receber"),
                    {{"id_relacionamento_titulo_receber", id}, {"sequencial_titulo_receber", id},
                     {"sequencial_nota_saida", chave}});
    }

    // One call of the generator as the list makes it; the error text, if any.
    QString gera(const std::vector<double>& chaves, const QString& tipo = QStringLiteral("F"), double nfini = -1,
                 const std::function<void(TF_NFe&)>& antes = {})
    {
        TNronf nronf;
        // The generator's list counts from 1, so the first key goes to position 1, and the count
        // is passed separately to gerarNFe.
        for (std::size_t i = 0; i < chaves.size(); ++i)
            nronf[int(i) + 1] = int(chaves[i]);
        // The form is reached through the global pointer, which is set before anything runs. The
        // local owner destroys it when gera returns, so a test can't look at the form afterwards.
        F_NFe = new TF_NFe;
        std::unique_ptr<TF_NFe> libera(F_NFe);
        F_NFe->show();
        // The hook runs on the finished form but before the generator, which is the moment to
        // alter one of its queries.
        if (antes)
            antes(*F_NFe);
        QString erro;
        try {
            F_NFe->gerarNFe(nronf, int(chaves.size()), tipo, nfini, 1);
        } catch (const Exception& e) {
            // An Exception becomes the returned text, so an empty result means that the run ended
            // without one. Exceptions of other types go on to the test.
            erro = e.Message();
        }
        // Copied while the form still exists, and after a failed run too.
        ultimoRotulo = F_NFe->lblBuscandoNFs->text();
        return erro;
    }

    // The success message of a file of invoices numbered menor to maior.
    QString sucesso(int menor, int maior, const QString& sufixo = QStringLiteral("(Romaneio_800)")) const
    {
        // The last two texts are filled in by one call, so a percent sign and digit inside the
        // suffix can't be taken for the folder's place. sucesso(112, 112) names
        // NFe_112-112_KORVA_TESTE_17122026100000(Romaneio_800).txt.
        return QStringLiteral("Arquivo NFe_%1-%2_KORVA_TESTE_17122026100000%3.txt gerado com sucesso!\rSalvo em: %4")
            .arg(menor)
            .arg(maior)
            .arg(sufixo, pasta.path());
    }

    QStringList arquivos() const { return QDir(pasta.path()).entryList(QDir::Files, QDir::Name); }

    QByteArray conteudo(const QString& nome) const
    {
        // Opened without text mode, so the bytes and their carriage returns arrive untouched. A
        // file that can't be opened gives the same empty result as an empty one.
        QFile f(pasta.filePath(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // The stored text of an outbound invoice.
    QString guardado(double chave)
    {
        // Tests take an empty result to mean that no row was stored for the invoice.
        return scalar(QStringLiteral("SELECT nfe FROM korva_mat.arquivo_texto_nfe WHERE sequencial_nota_saida = %1")
                          .arg(chave));
    }

    // The records of a stored text, one per line.
    QStringList linhas(double chave) { return guardado(chave).split(u'\r', Qt::SkipEmptyParts); }

    // Key 2 holds the invoices of a run in progress: the count is "0" after a finished run, while
    // a failed one leaves its rows behind.
    QString chave2() { return scalar(QStringLiteral("SELECT count(*) FROM korva.clausula_in WHERE chave = 2")); }

    // The failure window's rows, when it is shown.
    static std::function<int(QWidget*)> leFalhas(QStringList& linhas)
    {
        // The list is held by reference and only added to, so it must outlive the run and be
        // cleared by the test between two runs. A row becomes its three cells joined by bars.
        return [&linhas](QWidget* w) {
            auto* m = qobject_cast<TF_NFe_Msg*>(w);
            EXPECT_TRUE(m);
            // EXPECT_TRUE records the failure but does not stop, so the null pointer needs its own
            // way out.
            if (!m)
                return 0;
            for (int r = 0; r < m->StringGrid1->rowCount(); ++r)
                linhas << m->StringGrid1->item(r, 0)->text() + u'|' + m->StringGrid1->item(r, 1)->text() + u'|' +
                              m->StringGrid1->item(r, 2)->text();
            return 1;
        };
    }

    // A new folder for each test, removed with its contents when the fixture is destroyed.
    QTemporaryDir pasta;
    ShellNavegador shell;
    QString ultimoRotulo;
};

} // namespace korva::test
