/*
 * Runs the NF-e generator on invoices built by the fixture and checks what comes out: the text
 * file, the stored rows, the messages and windows, and the browser hand-over. Most tests insert or
 * alter rows, script the dialogs they expect, call gera and then verify that those dialogs took
 * place before comparing results. Two outputs are compared whole with golden files; the
 * conditional records are covered by tables of cases with one invoice each. Cases in a loop share
 * one database and one folder, so whatever they change there is put back or removed before the
 * next case.
 */
#include "NFeTextoFixture.h"

#include "support/NFe.h"
#include "framework/U_Preview.h"
#include "print/ReportViewer.h"
#include "support/Golden.h"

#include "db/Query.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>

using namespace Qt::StringLiterals;

namespace korva::test {
namespace {

// %1 is the file name and %2 the folder. The line break is a lone carriage return, as in the
// file's own records.
const QString kSucesso = u"Arquivo %1 gerado com sucesso!\rSalvo em: %2"_s;

// ---- the file of two invoices, numbered from 500 ----

class NFeTextoArquivoTest : public NFeTextoFixture {};

TEST_F(NFeTextoArquivoTest, TwoInvoicesGetTheNumbersTheirRowsAndOneFileEqualToTheReviewedOne)
{
    const double a = nota(1);
    // The second invoice differs by its freight type and has no titles, so the golden file holds
    // both forms of those records.
    const double b = nota(2, {{"tipo_frete", u"C"_s}});
    // 300 and 200 add up to the invoice's total of 500.
    titulo(a, 1, 300);
    titulo(a, 2, 200);
    const QString nome = u"NFe_500-501_KORVA_TESTE_17122026100000(Romaneio_800).txt"_s;
    ScriptedDialogs dialogs;
    dialogs.expectMessage(kSucesso.arg(nome, pasta.path()), ui::Ok, ui::MsgType::Information);
    // A first number of 500 in homologation replaces the invoices' own 101 and 102, so the file
    // name says 500-501.
    ASSERT_EQ(gera({a, b}, u"F"_s, 500), QString());
    dialogs.verify();
    ASSERT_EQ(arquivos(), QStringList{nome});
    const QByteArray bytes = conteudo(nome);
    // Covers the whole content, so a change in any record of these two invoices has to be
    // reflected in the golden file as well.
    expectGoldenIn(goldenDir(u"edoc"_s), u"nfe_texto_saida.txt"_s, bytes);
    EXPECT_FALSE(bytes.contains('\n'));

    // Each row is its invoice alone, behind its own header.
    const QString texto = db::fromWindows1252(bytes);
    // Drops the file's header, which ends at the first carriage return, leaving the records of
    // both invoices.
    const QString corpo = texto.mid(texto.indexOf(u'\r') + 1);
    const QString primeira = guardado(a), segunda = guardado(b);
    // The stored header "NOTA FISCAL|1|" has 14 characters and its carriage return makes 15, which
    // is why mid(15) below starts at the "A|" record. This check must hold for that cut to be
    // right.
    ASSERT_TRUE(primeira.startsWith(u"NOTA FISCAL|1|\rA|"_s)) << primeira.left(30).toStdString();
    EXPECT_EQ(corpo, primeira.mid(15) + segunda.mid(15));
    EXPECT_EQ(scalar(u"SELECT concat(usuario_criacao, ' ', to_char(data_criacao, 'DD/MM/YYYY HH24:MI')) FROM "
                     "korva_mat.arquivo_texto_nfe WHERE sequencial_nota_saida = %1"_s.arg(a)),
              u"KORVA_TESTE 17/12/2026 10:00"_s);
    // A finished run empties its working list under key 2, while the invoices selected for it stay
    // under key 1.
    EXPECT_EQ(chave2(), u"0"_s);
    EXPECT_EQ(scalar(u"SELECT string_agg(numero::text, ',' ORDER BY numero) FROM korva.clausula_in WHERE chave = 1"_s),
              u"1001,1002"_s);

    // Exported again: the same rows, replaced.
    exec(u"UPDATE korva_mat.nota_saida SET observacoes_adicionais = 'SEGUNDA VEZ' WHERE sequencial_nota_saida = %1"_s.arg(a));
    // The clock stands still and the numbers are the same, so the second file has the first one's
    // name.
    dialogs.expectMessage(kSucesso.arg(nome, pasta.path()));
    ASSERT_EQ(gera({a, b}, u"F"_s, 500), QString());
    dialogs.verify();
    // Still two rows after two runs of two invoices: the second run replaced the stored text
    // instead of adding to it.
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.arquivo_texto_nfe"_s), u"2"_s);
    EXPECT_TRUE(guardado(a).contains(u"SEGUNDA VEZ. "_s));
}

// Outside homologation, or without a first number, the invoice keeps its own.
TEST_F(NFeTextoArquivoTest, TheNumberIsTheInvoicesOwnInProductionAndWithoutAFirstNumber)
{
    // Keys 1003 and 1004, whose own numbers are 103 and 104.
    const double a = nota(3);
    const double b = nota(4);
    // A negative nfini means that no first number was given. Zero is a real one and numbers the
    // invoices 0 and 1. In environment 1, production, even 500 is ignored and the names keep
    // 103-104.
    struct Caso {
        int ambiente;
        double nfini;
        QString nome;
    } casos[] = {
        {2, -1, u"NFe_103-104_KORVA_TESTE_17122026100000(Romaneio_800).txt"_s},
        {1, 500, u"NFe_103-104_KORVA_TESTE_17122026100000(Romaneio_800).txt"_s},
        {2, 0, u"NFe_0-1_KORVA_TESTE_17122026100000(Romaneio_800).txt"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome.toStdString());
        // The first two cases expect the same file name, so a file left by the first would let the
        // second pass without writing anything.
        for (const QString& f : arquivos())
            QFile::remove(pasta.filePath(f));
        parametros(u"identificacao_ambiente_nfe = %1"_s.arg(c.ambiente));
        ScriptedDialogs dialogs;
        dialogs.expectMessage(kSucesso.arg(c.nome, pasta.path()));
        EXPECT_EQ(gera({a, b}, u"F"_s, c.nfini), QString());
        dialogs.verify();
        EXPECT_EQ(arquivos(), QStringList{c.nome});
    }
}

} // namespace
} // namespace korva::test

namespace korva::test {
namespace {

// ---- the records that depend on the invoice ----

// One invoice per row, each naming the lines that must appear and the
// records that must not.
class NFeTextoRegistrosTest : public NFeTextoFixture {};

TEST_F(NFeTextoRegistrosTest, EachConditionAddsOrDropsItsLines)
{
    // The rows hold the edge cases of the table below. Customer 311 has no house number, which is
    // written as SN. Carrier 72 has a tax id without digits, so the payer of the freight takes its
    // place. Two ICMS observations for region SE have equal text and are expected once, and the
    // one for NE not at all. The SUFRAMA registration ends on 16/12/2026, the day the invoices are
    // issued by default; an invoice of the 17th must leave it out.
    exec(u"INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, tipo_pessoa, endereco, numero, bairro, uf,"
         " cep, fone) VALUES (311, 'JOSE DA SILVA', '123.456.789-09', 'F', 'RUA B', NULL, 'VILA', 'SP', '13500-000', NULL),"
         " (312, 'IMPORTADORA SUR', NULL, 'E', 'AV. ITALIA', '22', 'POCITOS', 'EX', NULL, NULL);"
         "UPDATE korva_fin.cliente SET id_pais = 2 WHERE codigo_cliente = 312;"
         "INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, cgc, inscricao_estadual, endereco,"
         " numero, cidade, uf) VALUES (71, 'TRANSPORTES ISENTOS LTDA', '11.111.111/0001-91', 'ISENTO', 'RUA C', '1',"
         " 'Dourados', 'MS'), (72, 'MOTORISTA PROPRIO', 'sem documento', NULL, NULL, NULL, NULL, NULL);"
         "INSERT INTO korva_fin.local_entrega (id_local_entrega, sequencial_local_entrega, endereco, numero, bairro, uf, cep, cgc, tipo_pessoa)"
         " VALUES (95, 95, 'RUA ENTREGA', '50', 'DISTRITO', 'SP', '13500-000', '22.333.444/0001-81', 'J');"
         "INSERT INTO korva_agr.propriedade_rural (id_propriedade_rural, nome, uf, endereco, cep, inscricao_estadual)"
         " VALUES (96, 'FAZENDA SANTA RITA', 'MS', 'FAZENDA SANTA RITA', '79002-000', '28.765.432-1');"
         "INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, venda_orgao_publico) VALUES (52, 1);"
         "INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, valida_suframa) VALUES (53, 1);"
         "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, tipo_pessoa, endereco, numero, bairro, uf,"
         " cep, suframa, data_validade_suframa) VALUES (316, 'ZONA FRANCA LTDA', '12.345.678/0001-95', 'J', 'RUA Z', '1',"
         " 'CENTRO', 'SP', '13500-000', '1234567890', '2026-12-16');"
         "INSERT INTO korva_mat.estado (uf, nome, codigo_regiao_uf) SELECT 'SP', 'SAO PAULO', 'SE'"
         " WHERE NOT EXISTS (SELECT 1 FROM korva_mat.estado WHERE uf = 'SP');"
         "UPDATE korva_mat.estado SET codigo_regiao_uf = 'SE' WHERE uf = 'SP';"
         "INSERT INTO korva_ven.item_grupo_icms (id_item_grupo_icms, sequencial_grupo_icms, sequencial_categoria_pedido,"
         " destino, observacao) VALUES (1, 3, 52, 'SE', E'ICMS DIFERIDO\\r\\nART. 1'), (2, 3, 52, 'SE', E'ICMS DIFERIDO\\r\\nART. 1'),"
         " (3, 3, 52, 'NE', 'OUTRA REGIAO');"
         "INSERT INTO korva_fin.indice (codigo_indice) VALUES (5);"
         "INSERT INTO korva_fin.indice_valor (codigo_indice, data, valor) VALUES (5, '2026-12-16', 2);"_s);

    struct Caso {
        const char* nome;
        Campos nota;
        Campos item;
        // Runs with the invoice's key after nota has inserted the rows, for changes that need the
        // invoice or its order to exist.
        std::function<void(double)> prepara;
        QStringList presentes; // whole lines
        QStringList ausentes;  // line beginnings
    };
    // %1 in the text becomes the invoice's key, and "%1 - 100" reaches its order: 1101 gives 1001.
    // A text without %1 runs unchanged.
    const auto sql = [this](const QString& texto) { return [this, texto](double k) { exec(texto.arg(k)); }; };
    const auto ipi = [this](int v) {
        return [this, v](double) { exec(u"UPDATE korva.config_korva SET recupera_ipi = %1"_s.arg(v)); };
    };
    // A three-character ICMS code is split into origin and code, so 010 gives N03|0|10|; the
    // two-character 20 is expected with origin 0 too. An empty code is written as 40 in N06, and
    // 080, which belongs to none of the groups, as N06|0| with no code after it. The same holds
    // for PIS and COFINS: empty gives Q04|07|, and 05 gives a bare Q04|.
    const std::vector<Caso> casos = {
        {"ICMS 00", {}, {}, {}, {u"N02|0|00|3|500.00|12.00|60.00|"_s}, {u"O|"_s, u"G|"_s}},
        {"ICMS 10", {}, {{"situacao_tributaria_icms", u"010"_s}}, {}, {u"N03|0|10|3|500.00|12.00|60.00| | | | | | |"_s}, {}},
        {"ICMS 20 of two characters", {}, {{"situacao_tributaria_icms", u"20"_s}}, {},
         {u"N04|0|20|3| |500.00|12.00|60.00|"_s}, {}},
        {"ICMS 30", {}, {{"situacao_tributaria_icms", u"030"_s}}, {}, {u"N05|0|30| | | | | | |"_s}, {}},
        {"ICMS 40", {}, {{"situacao_tributaria_icms", u"040"_s}}, {}, {u"N06|0|40|"_s}, {}},
        {"ICMS 41", {}, {{"situacao_tributaria_icms", u"041"_s}}, {}, {u"N06|0|41|"_s}, {}},
        {"ICMS 50", {}, {{"situacao_tributaria_icms", u"050"_s}}, {}, {u"N06|0|50|"_s}, {}},
        {"ICMS empty", {}, {{"situacao_tributaria_icms", QVariant()}}, {}, {u"N06|0|40|"_s}, {}},
        {"ICMS 51", {}, {{"situacao_tributaria_icms", u"051"_s}}, {}, {u"N07|0|51|3| |500.00|12.00|60.00|"_s}, {}},
        {"ICMS 60", {}, {{"situacao_tributaria_icms", u"060"_s}}, {}, {u"N08|0|60| | |"_s}, {}},
        {"ICMS 70 with reduction", {}, {{"situacao_tributaria_icms", u"070"_s}, {"aliquota_reducao", 33.33}}, {},
         {u"N09|0|70|3|33.33|500.00|12.00|60.00| | | | | | |"_s}, {}},
        {"ICMS 90 with ST", {}, {{"situacao_tributaria_icms", u"090"_s}, {"modalidade_bc_st", 4}, {"base_icms_st", 600},
                                  {"aliquota_icms_st", 17}, {"valor_icms_st", 42}},
         {}, {u"N10|0|90|3| |500.00|12.00|60.00|4| | |600.00|17.00|42.00|"_s}, {}},
        {"ICMS outside the lists", {}, {{"situacao_tributaria_icms", u"080"_s}}, {}, {u"N06|0|"_s}, {}},
        {"no ICMS on the invoice", {}, {}, sql(u"DELETE FROM korva_fis.tributacao_saida WHERE sequencial_nota_saida = %1"_s),
         {u"N02|0|00|3|0.00|12.00|60.00|"_s}, {}},
        {"IPI recovered, CST 50", {}, {{"situacao_tributaria_ipi", u"050"_s}, {"valor_ipi", 5}, {"base_ipi", 50},
                                        {"aliquota_ipi_nfe", 10}},
         ipi(1), {u"O| | | | |999|"_s, u"O07|50|5.00|"_s, u"O10|50.00|10.00|"_s}, {u"O08|"_s}},
        {"IPI recovered, no CST", {}, {}, ipi(1), {u"O| | | | |999|"_s, u"O08|52|"_s}, {u"O07|"_s, u"O10|"_s}},
        {"IPI not recovered", {}, {{"situacao_tributaria_ipi", u"050"_s}}, ipi(0), {}, {u"O|"_s, u"O07|"_s}},
        {"PIS 03", {}, {{"situacao_tributaria_pis", u"03"_s}}, {}, {u"Q03|03|50.0000|8.2500|8.25|"_s, u"R|8.25|"_s}, {}},
        {"PIS 07", {}, {{"situacao_tributaria_pis", u"07"_s}}, {}, {u"Q04|07|"_s}, {u"R|"_s, u"R02|"_s}},
        {"PIS empty", {}, {{"situacao_tributaria_pis", QVariant()}}, {}, {u"Q04|07|"_s}, {u"R|"_s}},
        {"PIS and COFINS 99", {}, {{"situacao_tributaria_pis", u"99"_s}, {"situacao_tributaria_cofins", u"99"_s}}, {},
         {u"Q05|99|8.25|"_s, u"Q07|500.00|1.65|"_s, u"R|8.25|"_s, u"S05|99|38.00|"_s, u"S07|500.00|7.60|"_s}, {}},
        {"COFINS 03", {}, {{"situacao_tributaria_cofins", u"03"_s}}, {}, {u"S03|03|5.0000|38.0000|38.00|"_s}, {}},
        {"PIS outside the lists", {}, {{"situacao_tributaria_pis", u"05"_s}}, {}, {u"Q04|"_s, u"R|8.25|"_s}, {}},
        {"delivery place", {}, {},
         sql(u"UPDATE korva_ven.pedido SET sequencial_local_entrega = 95 WHERE sequencial_pedido = %1 - 100"_s),
         {u"G|22333444000181|RUA ENTREGA|50| |DISTRITO|3550308|Mirquelho|SP|"_s}, {}},
        {"natural person", {{"codigo_cliente", 311}}, {}, {},
         {u"E03|12345678909|"_s, u"E05|RUA B|SN| |VILA|3550308|Mirquelho|SP|13500000|1058|BRASIL| |"_s}, {u"E02|"_s}},
        {"foreign customer", {{"codigo_cliente", 312}}, {}, {},
         {u"E03| |"_s, u"E05|AV. ITALIA|22| |POCITOS|9999999|Exterior|EX| |8451|URUGUAI| |"_s}, {}},
        {"no carrier", {{"sequencial_transportadora", QVariant()}}, {}, {}, {u"X03| | | | | |"_s, u"X05||"_s}, {u"X04|"_s}},
        {"exempt carrier", {{"sequencial_transportadora", 71}}, {}, {},
         {u"X03|TRANSPORTES ISENTOS LTDA| |RUA C 1|MS|Dourados|"_s, u"X04|11111111000191|"_s}, {}},
        {"carrier without tax id, customer's freight", {{"sequencial_transportadora", 72}}, {}, {},
         {u"X03|ACOUGUE BOI GORDO LTDA|110042490114|RUA DAS PALMEIRAS 120|SP|Mirquelho|"_s, u"X04|12345678000195|"_s}, {}},
        {"carrier without tax id, company's freight", {{"sequencial_transportadora", 72}, {"tipo_frete", u"C"_s}}, {}, {},
         {u"X|0|"_s, u"X03|FRIGORIFICO KORVA LTDA|281234567|RUA DO FRIGORIFICO 100|MS|Campo Grande|"_s,
          u"X04|11222333000181|"_s},
         {}},
        {"indexed title", {}, {},
         [this](double k) {
             // Index 5 is worth 2 on the invoice's date, so a title of 100 is written as 200.00 in
             // both the invoice and the instalment record.
             titulo(k, 1, 100, {{"codigo_indice", 5}});
         },
         {u"Y02|%N|200.00| |200.00|"_s, u"Y07|%K/1|2027-01-16|200.00|"_s}, {}},
        {"a marchant representative's title", {}, {},
         [this](double k) {
             // The first title belongs to the ordinary representative and is the only one expected
             // as an instalment, with its full 300.00.
             titulo(k, 1, 300);
             // The second title still counts in the total: Y02 shows 500.00, a discount of 50.00
             // and 450.00 net. Its own Y07 line must be missing.
             titulo(k, 2, 200, {{"codigo_representante", 22}, {"desconto", 10}});
         },
         {u"Y02|%N|500.00|50.00|450.00|"_s, u"Y07|%K/1|2027-01-16|300.00|"_s}, {u"Y07|%K/2|"_s}},
        {"rural property of an agribusiness company", {{"id_propriedade_rural", 96}}, {},
         sql(u"UPDATE korva_fis.empresa SET ramo_atividade = 'AGRI' WHERE codigo_empresa = 1"_s),
         {u"E|ACOUGUE BOI GORDO LTDA|287654321| |"_s,
          u"E05|FAZENDA SANTA RITA|SN| |Sem bairro|5002704|Campo Grande|MS|79002000|1058|BRASIL|1933334444|"_s},
         {}},
        {"rural property of a meatpacking company", {{"id_propriedade_rural", 96}}, {}, {},
         {u"E|ACOUGUE BOI GORDO LTDA|110042490114| |"_s,
          u"E05|RUA DAS PALMEIRAS|120| |CENTRO|3550308|Mirquelho|SP|13500000|1058|BRASIL|1933334444|"_s},
         {}},
        {"price below the tax list's", {}, {},
         sql(u"UPDATE korva.config_korva SET tabela_pauta = 77;"
             "INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco)"
             " VALUES (77, 40, 12.5), (78, 40, 99)"_s),
         {u"H|1|Pauta Fiscal: Prod.: 1001 Valor Pauta: 12.50.|"_s}, {}},
        {"sale to a public body, ICMS group observations", {}, {},
         sql(u"UPDATE korva_ven.pedido SET sequencial_categoria_pedido = 52 WHERE sequencial_pedido = %1 - 100;"
             "UPDATE korva_ven.produto SET sequencial_grupo_icms = 3 WHERE sequencial_produto = 40"_s),
         {u"Z| |Romaneio: 800. Nro pedido: 7%N. Seq.: %S. Motorista: JOAO. Nro lacre: 555. "
          "VALOR DO ICMS DESCONTADO R$       60,00 Nat. Op.: 6101 Base Calc. Prod.: 500,00 Valor ICMS Prod.: 60,00 "
          "Aliq.: 12,00 ;  ICMS DIFERIDOART. 1 |"_s},
         {}},
        {"foreign customer's country", {{"codigo_cliente", 312}}, {}, {},
         {u"Z| |Pais destino: Uruguai. Romaneio: 800. Nro pedido: 7%N. Seq.: %S. Motorista: JOAO. Nro lacre: 555. "
          "Nat. Op.: 6101 Base Calc. Prod.: 500,00 Valor ICMS Prod.: 60,00 Aliq.: 12,00 ;  |"_s},
         {}},
        {"SUFRAMA in force", {{"codigo_cliente", 316}}, {},
         sql(u"UPDATE korva_ven.pedido SET sequencial_categoria_pedido = 53 WHERE sequencial_pedido = %1 - 100"_s),
         {u"E|ZONA FRANCA LTDA| |123456789|"_s,
          u"Z| |Romaneio: 800. Nro pedido: 7%N. Seq.: %S. Motorista: JOAO. Nro lacre: 555. Cadastro SUFRAMA nro: "
          "1234567890 Validade: 16/12/2026. Nat. Op.: 6101 Base Calc. Prod.: 500,00 Valor ICMS Prod.: 60,00 "
          "Aliq.: 12,00 ;  |"_s},
         {}},
        {"SUFRAMA expired", {{"codigo_cliente", 316}, {"data_emissao", QDateTime(QDate(2026, 12, 17), QTime(8, 0))}}, {},
         sql(u"UPDATE korva_ven.pedido SET sequencial_categoria_pedido = 53 WHERE sequencial_pedido = %1 - 100"_s),
         {u"Z| |Romaneio: 800. Nro pedido: 7%N. Seq.: %S. Motorista: JOAO. Nro lacre: 555. Nat. Op.: 6101 Base Calc. "
          "Prod.: 500,00 Valor ICMS Prod.: 60,00 Aliq.: 12,00 ;  |"_s},
         {}},
        {"weights hidden, freight shown", {{"frete", 1234.5}}, {},
         sql(u"UPDATE korva_ven.parametros SET exibe_peso_nfe_saida = 0"_s),
         {u"X26|5|CAIXA|KORVA| | | |"_s}, {}},
    };

    // Raised before use, so the first case gets n = 101: invoice 1101, number 201, order key 1001.
    // Rows are not deleted between cases, which is why each needs an n of its own.
    int n = 100;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ++n;
        const double k = nota(n, c.nota, c.item);
        // Comes after nota, because these changes address rows that nota has just inserted.
        if (c.prepara)
            c.prepara(k);
        ScriptedDialogs dialogs;
        dialogs.expectMessage(sucesso(100 + n, 100 + n));
        ASSERT_EQ(gera({k}), QString());
        dialogs.verify();
        // One key gives the singular wording; a run of several keys shows the plural.
        EXPECT_EQ(ultimoRotulo, u"Buscando dados da Nota Fiscal"_s);
        // The stored text is used instead of the file because it belongs to this invoice alone and
        // needs no decoding.
        const QStringList l = linhas(k);
        const auto troca = [&](QString s) {
            // "7%N" has to go first. With n = 101 it stands for order number 7101, while %N alone
            // is the invoice number 201; replaced the other way round, the order number would
            // become 7201.
            return s.replace(u"7%N"_s, QString::number(7000 + n))
                .replace(u"%S"_s, QString::number(n))
                .replace(u"%N"_s, QString::number(100 + n))
                .replace(u"%K"_s, QString::number(k));
        };
        // Expected lines must match a record from end to end, so an extra or missing field fails
        // the case.
        for (const QString& p : c.presentes)
            EXPECT_TRUE(l.contains(troca(p))) << troca(p).toStdString() << "\n" << l.join(u'\n').toStdString();
        // Unwanted records are given by their beginning. "O|" does not cover "O07|", so related
        // records are listed one by one.
        for (const QString& a : c.ausentes)
            for (const QString& linha : l)
                EXPECT_FALSE(linha.startsWith(troca(a))) << linha.toStdString();
        // These settings belong to the company or the whole installation, or to the product shared
        // by the invoices, and would change the cases that follow. Changes to an order need no
        // reset, as the next case has its own.
        exec(u"UPDATE korva.config_korva SET recupera_ipi = 0; UPDATE korva_ven.parametros SET exibe_peso_nfe_saida = 1;"
             "UPDATE korva_fis.empresa SET ramo_atividade = 'FRIG' WHERE codigo_empresa = 1;"
             "UPDATE korva.config_korva SET tabela_pauta = NULL; UPDATE korva_ven.produto SET sequencial_grupo_icms = NULL"_s);
        for (const QString& f : arquivos())
            QFile::remove(pasta.filePath(f));
    }
}

// The delivery place's document as the recipient's: blank for a foreign one,
// 14 digits for a company, 11 for a person; the recipient's registration for
// each kind of customer.
class NFeTextoEntregaTest : public NFeTextoFixture {};

TEST_F(NFeTextoEntregaTest, AForeignDeliveryPlaceHasABlankDocumentAndEachRecipientItsRegistration)
{
    // Places 97 and 98 are both foreign and differ in having a document, which must stay out of
    // the record either way. Customer 322 has its exemption in lower case and is expected as
    // ISENTO, and 323 has no registration at all.
    exec(u"INSERT INTO korva_fin.local_entrega (id_local_entrega, sequencial_local_entrega, endereco, numero, bairro, uf, cep, cgc, tipo_pessoa)"
         " VALUES (97, 97, 'AV. RAMBLA', '100', 'CENTRO', 'EX', NULL, NULL, 'E'),"
         " (98, 98, 'AV. RAMBLA', '100', 'CENTRO', 'EX', NULL, '215.555.444-0001', 'E'),"
         " (99, 99, 'RUA ENTREGA', '50', 'DISTRITO', 'SP', '13500-000', '123.456.789-09', 'F'),"
         " (100, 100, 'RUA ENTREGA', '50', 'DISTRITO', 'SP', '13500-000', '22.333.444/0001-05', 'J');"
         "INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, tipo_pessoa, endereco, numero, bairro, uf,"
         " cep, inscricao_estadual) VALUES"
         " (321, 'JOAO PRODUTOR', '123.456.789-09', 'F', 'RUA B', '1', 'VILA', 'SP', '13500-000', '12.345.678-9'),"
         " (322, 'MARIA ISENTA', '987.654.321-00', 'F', 'RUA B', '2', 'VILA', 'SP', '13500-000', 'isento'),"
         " (323, 'IMPORTADORA SUR', NULL, 'E', 'AV. ITALIA', '22', 'POCITOS', 'EX', NULL, NULL)"_s);
    struct Caso {
        const char* nome;
        Campos nota;
        // Goes to the order, not to the invoice, since the delivery place is a column of
        // korva_ven.pedido.
        double local; // 0: none
        QString linha;
    };
    const std::vector<Caso> casos = {
        {"a foreign delivery place", {}, 97, u"G| |AV. RAMBLA|100| |CENTRO|9999999|Exterior|EX|"_s},
        {"a foreign delivery place with a document", {}, 98, u"G| |AV. RAMBLA|100| |CENTRO|9999999|Exterior|EX|"_s},
        {"a person's delivery place", {}, 99, u"G|12345678909|RUA ENTREGA|50| |DISTRITO|3550308|Mirquelho|SP|"_s},
        {"a company's delivery place", {}, 100, u"G|22333444000105|RUA ENTREGA|50| |DISTRITO|3550308|Mirquelho|SP|"_s},
        {"a person with a registration", {{"codigo_cliente", 321}}, 0, u"E|JOAO PRODUTOR|123456789| |"_s},
        {"a person exempt", {{"codigo_cliente", 322}}, 0, u"E|MARIA ISENTA|ISENTO| |"_s},
        {"a foreign customer", {{"codigo_cliente", 323}}, 0, u"E|IMPORTADORA SUR| | |"_s},
        {"a company", {}, 0, u"E|ACOUGUE BOI GORDO LTDA|110042490114| |"_s},
    };
    int n = 100;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ++n;
        const double k = nota(n, c.nota, {});
        // Must come before gera, and uses the order's key: for invoice 1101 the order is 1001.
        if (c.local)
            exec(u"UPDATE korva_ven.pedido SET sequencial_local_entrega = %1 WHERE sequencial_pedido = %2 - 100"_s.arg(c.local).arg(k));
        ScriptedDialogs dialogs;
        dialogs.expectMessage(sucesso(100 + n, 100 + n));
        ASSERT_EQ(gera({k}), QString());
        dialogs.verify();
        const QStringList l = linhas(k);
        // The two characters are "G|" or "E|". With the bar included, "E|" does not pick up E03 or
        // E05.
        const QString inicio = c.linha.left(2);
        QStringList dessas;
        for (const QString& x : l)
            if (x.startsWith(inicio))
                dessas << x;
        // Comparing whole lists also proves that the record occurs exactly once.
        EXPECT_EQ(dessas, QStringList{c.linha});
        for (const QString& f : arquivos())
            QFile::remove(pasta.filePath(f));
    }
}

// The sentences of the complementary information and the observation text cut
// where the emitter's field ends.
TEST_F(NFeTextoRegistrosTest, ComplementaryInformationAndTheObservationTextCutAt4344)
{
    // The key of the entry is the company's own tax id from base(). Its name is the one expected
    // in "MERCADORIA PRODUZIDA POR", followed by the company's SIF, 1234.
    ConfiguracaoTeste config("[nfe_texto]\nprodutores=11.222.333/0001-81=FRIGORIFICO MATRIZ SA\n");
    ASSERT_TRUE(config.valida());
    // Freight of 1234.50 at 12 % gives the 148,14 expected below. The texts carry outer spaces and
    // line breaks on purpose: " CORPO " must come out as "CORPO. ", and a line break vanishes
    // without leaving a space.
    const double k = nota(200, {{"frete", 1234.5}, {"aliquota_frete", 12}, {"observacoes_corpo", u" CORPO "_s},
                                {"observacoes_adicionais", u"LINHA 1\r\nLINHA 2"_s}, {"selo_fiscal", u"S-9"_s},
                                {"observacoes", u"FISCO\r\nAQUI"_s}});
    // Both flags are needed for their sentences to appear, one for the ICMS on the freight and one
    // for the fiscal seal.
    parametros(u"imprime_icms_frete_nota = 1, utiliza_selo_fiscal = 1"_s);
    // 60 tax lines of some 90 characters each: more than the field holds.
    exec(u"INSERT INTO korva_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto,"
         " codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacoes)"
         " SELECT 900000 + g, %1, 3, 1, 5101, 1000 + g, 1.65, g, 'OBSERVACAO LONGA DA LINHA ' || g"
         " FROM generate_series(1, 60) g"_s.arg(k));
    ScriptedDialogs dialogs;
    dialogs.expectMessage(sucesso(300, 300));
    ASSERT_EQ(gera({k}), QString());
    dialogs.verify();
    // SetUp does not reset these two columns, so the test puts them back itself.
    parametros(u"imprime_icms_frete_nota = 0, utiliza_selo_fiscal = 0"_s);
    QString z;
    for (const QString& l : linhas(k))
        if (l.startsWith(u"Z|"_s))
            z = l;
    // A record ends with a bar, so its two texts give four pieces: the Z, the two texts and an
    // empty last one. A bar inside a text would add a piece and fail the count.
    const QStringList campos = z.split(u'|');
    ASSERT_EQ(campos.size(), 4) << z.toStdString();
    EXPECT_EQ(campos[1], u"FISCOAQUI"_s);
    const QString sentencas =
        u"MERCADORIA PRODUZIDA POR FRIGORIFICO MATRIZ SA SIF 1234. Romaneio: 800. Nro pedido: 7200. Seq.: 200. "
        "Motorista: JOAO. Valor frete: 1.234,50.  Base Calculo Frete: 1.234,50 Valor ICMS frete: 148,14 Aliq.: 12,00. "
        "Nro lacre: 555. CORPO. Esta NF-e acompanha selo fiscal nro. S-9. LINHA 1LINHA 2. "_s;
    // The length below is counted from the end of these sentences, so they have to match first.
    ASSERT_TRUE(campos[2].startsWith(sentencas)) << campos[2].left(400).toStdString();
    const QString obs = campos[2].mid(sentencas.size());
    // The limit applies to the observation part alone, not to the whole field. Sixty lines of
    // about 90 characters make some 5400, enough to reach it.
    EXPECT_EQ(obs.size(), 4344);
    // The first tax line has no observation, and its place before the semicolon stays empty. In
    // the next ones "OBSERVACAO LONGA DA LINHA 1" is cut after "DA ".
    EXPECT_TRUE(obs.startsWith(u"Nat. Op.: 6101 Base Calc. Prod.: 500,00 Valor ICMS Prod.: 60,00 Aliq.: 12,00 ;  "
                               "Nat. Op.: 5101 Base Calc. Prod.: 1.001,00 Valor PIS Prod.: 1,00 Aliq.: 1,65 "
                               "OBSERVACAO LONGA DA ; "_s))
        << obs.left(300).toStdString();
}

// ---- what is not written ----

class NFeTextoProducaoTest : public NFeTextoFixture {};

TEST_F(NFeTextoProducaoTest, DocumentsWithoutFiscalValidityAreListedAndAKeyNotFoundIsNowhere)
{
    // Production matters here: the same invoice is written in homologation, as the last part of
    // the test shows.
    parametros(u"identificacao_ambiente_nfe = 1"_s);
    const double sem = nota(11);
    const double com = nota(12);
    // 911 is the order of invoice 1011, 900 + 11. Category 51 marks its documents as having no
    // fiscal validity.
    exec(u"UPDATE korva_ven.pedido SET sequencial_categoria_pedido = 51 WHERE sequencial_pedido = 911"_s);

    // Alone: no file, no row, the window with its number, series and recipient.
    ScriptedDialogs dialogs;
    QStringList falhas;
    dialogs.expectModal(leFalhas(falhas));
    // Refused invoices are no error for the caller: the text is empty and the window alone reports
    // them.
    ASSERT_EQ(gera({sem}), QString());
    dialogs.verify();
    // The number is padded to nine digits and the series to three.
    EXPECT_EQ(falhas, QStringList{u"Nota: 000000111|Série: 001|Destinatário: 310 - ACOUGUE BOI GORDO LTDA"_s});
    EXPECT_TRUE(arquivos().isEmpty());
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.arquivo_texto_nfe"_s), u"0"_s);

    // Beside a valid one and a key that does not exist: the file holds one.
    falhas.clear();
    // The success message for the written invoice is expected as well as the window for the
    // refused one. The range is 112-112, so the refused number does not widen it.
    dialogs.expectMessage(sucesso(112, 112));
    dialogs.expectModal(leFalhas(falhas));
    // Key 99999 has no invoice. It stops nothing and shows up neither in the file nor in the
    // window.
    ASSERT_EQ(gera({sem, 99999, com}), QString());
    dialogs.verify();
    // The wording is plural because several keys were handed over, although one invoice was
    // written.
    EXPECT_EQ(ultimoRotulo, u"Buscando dados das Notas Fiscais"_s);
    EXPECT_EQ(falhas, QStringList{u"Nota: 000000111|Série: 001|Destinatário: 310 - ACOUGUE BOI GORDO LTDA"_s});
    ASSERT_EQ(arquivos().size(), 1);
    const QByteArray bytes = conteudo(arquivos()[0]);
    // The header counts the invoices written, 1, not the three keys asked for.
    EXPECT_TRUE(bytes.startsWith("NOTA FISCAL|1|\rA|")) << bytes.left(40).toStdString();
    EXPECT_EQ(bytes.count("\rA|"), 1);
    EXPECT_EQ(scalar(u"SELECT string_agg(sequencial_nota_saida::text, ',') FROM korva_mat.arquivo_texto_nfe"_s),
              u"1012"_s);

    // In homologation it is written.
    parametros(u"identificacao_ambiente_nfe = 2"_s);
    // The order still has category 51; the environment alone has changed.
    dialogs.expectMessage(sucesso(111, 111));
    ASSERT_EQ(gera({sem}), QString());
    dialogs.verify();
}

// Letters with accents and quotes reach the file as the emitter reads them.
TEST_F(NFeTextoProducaoTest, AccentsAndQuotesAreTransliteratedAndTheFileIsWindows1252)
{
    // The name mixes the cases to tell apart: letters that lose their accent, ü which stays,
    // straight and curly quotes, letters that Windows-1252 does not have, and a bar, which would
    // otherwise split the field.
    exec(u"INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, cgc, tipo_pessoa, endereco, numero, bairro, uf,"
         " cep) VALUES (313, 'São João Açúcar \"Müller\" ''Dias'' “Boi” Łódź|Filial', '12.345.678/0001-95', 'J',"
         " 'RUA', '1', 'CENTRO', 'SP', '13500-000')"_s);
    const double k = nota(13, {{"codigo_cliente", 313}});
    ScriptedDialogs dialogs;
    dialogs.expectMessage(sucesso(113, 113));
    ASSERT_EQ(gera({k}), QString());
    dialogs.verify();
    const QByteArray bytes = conteudo(arquivos().value(0));
    // The search includes the carriage return, so that it finds the start of a record, and the 1
    // steps over it. The record then runs to the next carriage return.
    const qsizetype e = bytes.indexOf("\rE|") + 1;
    // The literal is broken after \x93 because B is a hexadecimal digit and would be read as part
    // of the escape. The opening curly quote keeps its byte, while the closing one and the bar
    // become spaces.
    EXPECT_EQ(bytes.mid(e, bytes.indexOf('\r', e) - e).toStdString(),
              std::string("E|Sao Joao Acucar  M\xFCller   Dias  \x93"
                          "Boi  ?od? Filial| | |"));
    // 0xC3 begins the UTF-8 form of ã, ç and ü, so it would appear if the text were written in
    // that encoding.
    EXPECT_FALSE(bytes.contains('\xC3')) << "no UTF-8 sequences";
    // The stored text is Unicode and keeps the Ł; it turns into a question mark only on the way to
    // the file.
    EXPECT_TRUE(guardado(k).contains(u"E|Sao Joao Acucar  Müller   Dias  “Boi  Łod"_s));
}

// A recipient whose postal code is not registered, or whose city is empty,
// is not written; the window tells what to check.
TEST_F(NFeTextoProducaoTest, ARecipientWithoutARegisteredPostalCodeIsListedWithTheHint)
{
    // Customer 314's postal code is not registered. That of 315 is, but leads to city 9003, whose
    // name is empty. Both must end in the same refusal.
    exec(u"INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, uf, cep) VALUES"
         " (314, 'SEM CEP', 'J', 'SP', '99999-999'), (315, 'CIDADE VAZIA', 'J', 'SP', '13600-000')"_s);
    int n = 20;
    for (const int cliente : {314, 315}) {
        SCOPED_TRACE(cliente);
        const double k = nota(++n, {{"codigo_cliente", cliente}});
        ScriptedDialogs dialogs;
        QString dica, botao;
        QStringList falhas;
        // Runs while the window is open. The texts are copied into locals because the test
        // compares them after the window and the form are gone.
        dialogs.expectModal([&](QWidget* w) {
            auto* m = qobject_cast<TF_NFe_Msg*>(w);
            EXPECT_TRUE(m);
            if (!m)
                return 0;
            // The hint starts hidden and the window low. One click on the button shows the panel,
            // raises the height from 233 to 370 and turns the caption to "Dica <<".
            EXPECT_FALSE(m->Panel_Dica->isVisible());
            EXPECT_EQ(m->height(), 233);
            m->BitBtn_Dica->click();
            botao = m->BitBtn_Dica->text();
            EXPECT_TRUE(m->Panel_Dica->isVisible());
            EXPECT_EQ(m->height(), 370);
            dica = m->Memo_Dica->toPlainText();
            return leFalhas(falhas)(w);
        });
        ASSERT_EQ(gera({k}), QString());
        dialogs.verify();
        EXPECT_EQ(falhas.size(), 1);
        EXPECT_EQ(botao, u"Dica <<"_s);
        EXPECT_TRUE(dica.startsWith(u"Possivelmente as notas acima não foram geradas por ausência de dados obrigatórios "
                                    "para a Nota Fiscal"_s));
        EXPECT_TRUE(dica.contains(u"CEP"_s));
        EXPECT_TRUE(arquivos().isEmpty());
        // The refusal comes before storing, so the database has no text for the invoice either.
        EXPECT_EQ(guardado(k), QString());
    }
}

// A failing step stops the run with its words; the rows stored before stay,
// no file is written, and the next run starts from an empty key 2.
TEST_F(NFeTextoProducaoTest, AFailingStepStopsTheRunWithItsWordsAndWritesNoFile)
{
    const double a = nota(31);
    const double b = nota(32);
    ScriptedDialogs dialogs;
    // The added condition divides by the distance to the second key. For 1031 it is 1 / (1031 -
    // 1032) = -1, which is not 0, so the first invoice's items are read; for 1032 it divides by
    // zero and the server raises the error. The replaced fragment has to match the form's query
    // exactly, or nothing would fail.
    const QString erro = gera({a, b}, u"F"_s, -1, [b](TF_NFe& f) {
        // The second invoice's items cannot be read.
        f.Q_NFItem_Faturamento->setSql(f.Q_NFItem_Faturamento->sqlText().replace(
            u" WHERE i.sequencial_nota_saida = :chave"_s,
            u" WHERE i.sequencial_nota_saida = :chave AND 1 / (i.sequencial_nota_saida - %1) <> 0"_s.arg(b)));
    });
    dialogs.verify();
    EXPECT_TRUE(erro.startsWith(u" - Erro ao selecionar os dados do(s) item(ns) da nota: \r"_s)) << erro.toStdString();
    EXPECT_TRUE(erro.contains(u"division by zero"_s)) << erro.toStdString();
    EXPECT_TRUE(arquivos().isEmpty());
    // Texts are stored invoice by invoice, while the file is written once at the end. A failure at
    // the second invoice therefore leaves the first one's row and no file.
    EXPECT_NE(guardado(a), QString());
    EXPECT_EQ(guardado(b), QString());
    // Both invoices are still in the working list, which makes the check that follows meaningful.
    EXPECT_EQ(chave2(), u"2"_s) << "a failed run leaves its invoices";

    // The next run has no invoice to show: the copy shows none of the last.
    parametros(u"imprime_danfe_conferencia = 1"_s);
    // Starts with a dummy entry: the list can be empty at the end only if the preview really
    // opened and its handler cleared it.
    QStringList mostradas = {u"x"_s};
    dialogs.expectModal([&](QWidget* w) {
        auto* p = qobject_cast<TF_Preview*>(w);
        EXPECT_TRUE(p);
        mostradas.clear();
        if (p)
            for (const print::ReportPage& pg : p->ppViewer1->pages())
                mostradas << pg.textsOf(u"nota"_s);
        return 0;
    });
    // The key has no invoice, so a number in the preview could come only from the rows left by the
    // failed run.
    EXPECT_EQ(gera({99998}), QString());
    dialogs.verify();
    EXPECT_TRUE(mostradas.isEmpty()) << mostradas.join(u',').toStdString();
    // The finished run has also cleared what the failed one left.
    EXPECT_EQ(chave2(), u"0"_s);
}

TEST_F(NFeTextoProducaoTest, AFolderThatCannotBeWrittenGivesTheSaveMessage)
{
    const double k = nota(41);
    const QString nome = u"NFe_141-141_KORVA_TESTE_17122026100000(Romaneio_800).txt"_s;
    // The first folder has a parent that does not exist, and the second stands for a setting left
    // NULL. Both lead to the same message, the second with nothing where the path goes.
    for (const QString& destino : {pasta.filePath(u"nao-existe/sub"_s), QString()}) {
        SCOPED_TRACE(destino.toStdString());
        // NULL has to be written without quotes, or the column would hold the four letters as a
        // path.
        parametros(u"pasta_destino_nfe = %1"_s.arg(destino.isEmpty() ? u"NULL"_s : u"'%1'"_s.arg(destino)));
        // Nothing is scripted: the failure comes back as the error text, without a dialog of its
        // own.
        ScriptedDialogs dialogs;
        const QString erro = gera({k});
        dialogs.verify();
        EXPECT_TRUE(erro.startsWith(u" - Erro ao salvar o arquivo: "_s + nome + u"\rVerifique se o caminho "_s + destino +
                                    u" está acessível.\r"_s))
            << erro.toStdString();
        EXPECT_TRUE(arquivos().isEmpty());
        EXPECT_NE(guardado(k), QString()) << "stored before the file";
    }
}

TEST(NomeArquivoNFeTest, NoSeparatorOfTheUserOrTheSuffixReachesTheName)
{
    // One-digit hour, minute and second show that each is padded: 9:08:07 becomes 090807.
    const QDateTime quando(QDate(2026, 12, 17), QTime(9, 8, 7));
    // Characters that Windows does not allow in a file name are dropped from the user and the
    // suffix, and so are both slashes. Dots stay, so "A/../B" becomes "A..B", which is a plain
    // part of the name and no longer a path.
    struct Caso {
        QString usuario, sufixo, nome;
    } casos[] = {
        {u"KORVA_TESTE"_s, u"(Romaneio_800)"_s, u"NFe_1-2_KORVA_TESTE_17122026090807(Romaneio_800).txt"_s},
        {u"A/../B"_s, QString(), u"NFe_1-2_A..B_17122026090807.txt"_s},
        {u"..\\C:*?\"<>|D"_s, u"(Romaneio_/../x)"_s, u"NFe_1-2_..CD_17122026090807(Romaneio_..x).txt"_s},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(NomeArquivoNFe(1, 2, c.usuario, quando, c.sufixo), c.nome);
}

// ---- the web emitter ----

class NFeTextoEmissorWebTest : public NFeTextoFixture {};

TEST_F(NFeTextoEmissorWebTest, HandsTheInvoicesOverAndOffersTheBrowserOnlyWithTheCopyShown)
{
    const double a = nota(51);
    const double b = nota(52);
    // The copy takes its lines from the NF-e's own tables, so these rows use the ids 5051 and
    // 5052. The first invoice has one item and a duplicate, the second has two items and no
    // duplicate.
    exec(u"INSERT INTO korva_nfe.item_nota_fiscal (id_item_nota_fiscal, id_nota_fiscal, sequencia, codigo_produto,"
         " descricao, quantidade, valor_unitario, valor_total, cst_icms) VALUES"
         " (1, 5051, 1, '1001', 'TRASEIRO BOVINO', 5, 10, 50, '00'), (2, 5052, 1, '1001', 'DIANTEIRO BOVINO', 5, 8, 40, '00'),"
         " (3, 5052, 2, '1002', 'COSTELA', 1, 9, 9, '00');"
         "UPDATE korva_nfe.nota_fiscal SET numero_fatura = '151', valor_original_fatura = 500 WHERE id_nota_fiscal = 5051;"
         "INSERT INTO korva_nfe.nota_fiscal_duplicata (id_nota_fiscal_duplicata, id_nota_fiscal, numero, data_vencimento,"
         " valor) VALUES (1, 5051, '151/1', '2027-01-16', 500)"_s);
    // The address and the port have spaces around them on purpose; the expected URL has none.
    parametros(u"tipo_emissor = 1, ip_nfe = ' 10.0.0.5 ', porta_nfe = '8080 '"_s);

    // The question depends on the copy: with the copy off there is neither a preview nor an offer
    // to transmit, so the third case expects no dialog at all.
    struct Caso {
        int danfe;
        int resposta; // 0: no question
        QStringList enderecos;
    } casos[] = {
        {1, ui::Yes, {u"http://10.0.0.5:8080/korva-nfe/"_s}},
        {1, ui::No, {}},
        {0, 0, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.danfe * 10 + c.resposta);
        parametros(u"imprime_danfe_conferencia = %1"_s.arg(c.danfe));
        // The recorder lives as long as the test, so an address from an earlier case would still
        // be in it.
        shell.enderecos.clear();
        ScriptedDialogs dialogs;
        QList<print::ReportPage> paginas;
        if (c.danfe)
            dialogs.expectModal([&](QWidget* w) {
                auto* p = qobject_cast<TF_Preview*>(w);
                EXPECT_TRUE(p);
                if (p)
                    paginas = p->ppViewer1->pages();
                return 0;
            });
        if (c.resposta)
            dialogs.expectMessage(u"NF-e(s) gerada(s) com sucesso!\rDeseja transmití-la(s)?"_s, c.resposta,
                                  ui::MsgType::Confirmation);
        // The unknown key 99999 is passed over here as well, without an error or a window.
        ASSERT_EQ(gera({a, b, 99999}), QString());
        dialogs.verify();
        EXPECT_EQ(shell.enderecos, c.enderecos);
        EXPECT_TRUE(arquivos().isEmpty());
        // The web emitter works from the database, so neither a file nor a stored text is
        // expected, and the working list is empty afterwards.
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.arquivo_texto_nfe"_s), u"0"_s);
        EXPECT_EQ(chave2(), u"0"_s);
        // Without the copy there are no pages to compare.
        if (!c.danfe)
            continue;

        // One block per invoice, its items under it.
        QStringList numeros, tarjas, itens, faturas;
        for (const print::ReportPage& pg : paginas)
            for (const print::PlacedItem& it : pg.items) {
                // Items are gathered in page order, so the lists below also check the order of the
                // blocks. The number is printed with eight digits, 151 as 00000151.
                if (it.name == u"DBNUMERO"_s)
                    numeros << it.text;
                if (it.name.startsWith(u"ppLabel"_s))
                    tarjas << it.text;
                if (it.name == u"DB_descricao"_s)
                    itens << it.text;
                if (it.name == u"Faturas"_s)
                    faturas << it.text;
            }
        EXPECT_EQ(numeros, (QStringList{u"00000151"_s, u"00000152"_s}));
        // The stamp is three separate words per invoice, so two invoices give them twice.
        EXPECT_EQ(tarjas, (QStringList{u"Documento"_s, u"para"_s, u"Conferência"_s, u"Documento"_s, u"para"_s,
                                       u"Conferência"_s}));
        EXPECT_EQ(itens, (QStringList{u"TRASEIRO BOVINO"_s, u"DIANTEIRO BOVINO"_s, u"COSTELA"_s}));
        // The second invoice still has the box for its duplicates, with no text in it; a missing
        // box would make the list shorter.
        EXPECT_EQ(faturas, (QStringList{u"151/1  16/01/2027  500,00"_s, QString()}));
    }

    // Another emitter type writes nothing and lists nothing.
    parametros(u"tipo_emissor = 3, imprime_danfe_conferencia = 0"_s);
    // With type 3 the run ends without an error, and no dialog is scripted, so a message or window
    // would be unexpected.
    ScriptedDialogs dialogs;
    ASSERT_EQ(gera({a}), QString());
    dialogs.verify();
    EXPECT_TRUE(arquivos().isEmpty());
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.arquivo_texto_nfe"_s), u"0"_s);
}

// ---- an inbound invoice ----

class NFeTextoEntradaTest : public NFeTextoFixture {};

TEST_F(NFeTextoEntradaTest, AnInboundInvoiceHasItsOwnRecordsRowAndNoSuffix)
{
    // The supplier's data hang on the entity 60010, which supplier 80 points to. The single %1
    // takes the access key, built from the same number, 777, and date as the invoice. The long
    // name, the missing house number and the line break in the observations are there for the
    // golden file.
    exec(u"INSERT INTO korva_ven.entidade (id_entidade, nome, cpf_cnpj, rg_inscricao, endereco, numero, bairro, cep, uf,"
         " fone) VALUES (60010, 'FAZENDA BOA VISTA DO PRODUTOR RURAL JOSE DA SILVA E FILHOS LTDA ME', '123.456.789-09',"
         " '28.555.666-7', 'ESTRADA VICINAL', NULL, 'ZONA RURAL', '79002-000', 'MS', '(67) 99999-8888');"
         "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade) VALUES (80, 60010);"
         "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria) VALUES (90);"
         "INSERT INTO korva_mat.material (codigo_material, nome, id_classificacao_fiscal) VALUES (555, 'BOI GORDO', 30);"
         "INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, tipo_documento, numero, serie,"
         " chave_acesso) VALUES (6001, 1, 'D', 'E', 777, '1', '%1');"
         "INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada,"
         " serie, id_nota_fiscal, sequencial_categoria, sequencial_transportadora, placa_veiculo, uf_placa, tipo_frete,"
         " data_emissao, data_entrada, total_produtos, valor_total, descontos, despesas_acessorias, frete, peso_liquido,"
         " peso_bruto, especie_volumes, observacoes, observacoes_adicionais) VALUES (4001, 1, 80, 777, '1', 6001, 90, 70,"
         " 'XYZ-9876', 'MS', 'F', '2026-12-15', '2026-12-16', 25000, 25000, 0, 0, 0, 4500, 4600, 'CABECAS',"
         " 'GADO\r\nPARA ABATE', 'GTA 123');"
         "INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
         " unidade_entrada, quantidade, valor_unitario, valor_total, codigo_natureza_operacao, situacao_tributaria_icms,"
         " situacao_tributaria_pis, situacao_tributaria_cofins, base_calculo_icms, icms, valor_icms_nfe)"
         " VALUES (4101, 4001, 555, 'CB', 10, 2500, 25000, 1101, '000', '07', '07', 25000, 12, 3000);"
         "INSERT INTO korva_mat.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto,"
         " codigo_tipo_tributacao, base_calculo, aliquota, imposto_creditado) VALUES (1, 4001, 2, 1, 0, 0, 12.5)"_s
             .arg(test::chaveAcesso(50, QDate(2026, 12, 15), u"11222333000181"_s, 55, 1, 777, 1, 10000777)));
    ScriptedDialogs dialogs;
    // There is no load list in the name: the suffix in brackets belongs to outbound invoices.
    const QString nome = u"NFe_777-777_KORVA_TESTE_17122026100000.txt"_s;
    dialogs.expectMessage(kSucesso.arg(nome, pasta.path()));
    ASSERT_EQ(gera({4001}, u"ES"_s, -1), QString());
    dialogs.verify();
    ASSERT_EQ(arquivos(), QStringList{nome});
    const QByteArray bytes = conteudo(nome);
    expectGoldenIn(goldenDir(u"edoc"_s), u"nfe_texto_entrada.txt"_s, bytes);
    // Looked for behind a carriage return, so that only the start of a record counts and not the
    // same letters inside a field.
    for (const char* r : {"\rG|", "\rX33|", "\rY|", "\rY02|"})
        EXPECT_FALSE(bytes.contains(r)) << r;
    // The header is put in front again after the first 15 bytes are cut off, so this checks that
    // the stored text starts with a header for one invoice and then equals the file.
    EXPECT_EQ(u"NOTA FISCAL|1|\r"_s + db::fromWindows1252(bytes.mid(15)),
              scalar(u"SELECT nfe FROM korva_mat.arquivo_texto_nfe_entrada WHERE sequencial_nota_entrada = 4001"_s));
    // Inbound texts have a table of their own, and the outbound one must stay empty.
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.arquivo_texto_nfe"_s), u"0"_s);
}

} // namespace
} // namespace korva::test
