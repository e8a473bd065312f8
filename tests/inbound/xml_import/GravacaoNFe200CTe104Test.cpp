// The NF-e 2.00 / CT-e 1.04 screen's "&Importar" from the list's "Importar
// XML", the database read after: rows of one material merged wherever they
// stand, the items with their taxes and taxation rows, conversions and
// learned codes, titles, the invoice left open with its whole XML; a failure
// at the third item leaves nothing and a second save after the fix succeeds;
// on success the dialog's key is empty and the screen closed.
#include "inbound/xml_import/ImportacaoXml.h"

#include "db/Field.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal.h"
#include "inbound/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "ui/DBBandedTableView.h"
#include "ui/DatasetModel.h"
#include "ui/Edit.h"

#include <QDate>
#include <QDialog>

#include <functional>
#include <vector>

namespace korva::importacao_xml_teste {
// Named: the unity batches join anonymous namespaces of sibling tests.
namespace gravacao_antiga_escrita {

using TelaAntiga = TF_Nota_Entrada_DE_PARA_Produtos;
// Saves NF-e 2.00 and CT-e 1.04 documents through the mapping screen and compares the rows left in
// the database with values worked out from the documents. Builder functions produce the XML, the
// fixture seeds registers and from/to tables once, and nested callbacks drive the import dialog
// and then the screen. Message boxes are queued before the save button is pressed. Each test then
// finds its invoice by number and reads header, items, titles, conversions or costs as one joined
// string. Saved rows are shared between tests, so each document has its own number.
const QString kTituloTela = u"Importação de XML"_s;
const QString kSucesso = u"Dados Importados com sucesso."_s;

// One item of the document: code, quantity, value and ICMS rate.
struct ItemAntigo {
    // The supplier's code for the product. The seeded material_fornecedor rows use the material's
    // own code here, so each item finds its material without typing.
    const char* codigo;
    const char* quantidade;
    // Goes into the XML as written and is also parsed for the ICMS value and the document's
    // totals.
    const char* valor;
    const char* aliquotaIcms;
    // Boxes by default, while the seeded materials are kept in KG, so saving has a new conversion
    // to register.
    const char* unidade = "CX";
    // The IPI value at 10% (CST 50); none: not taxed (CST 53).
    const char* ipi = nullptr;
    // Null leaves the discount out of the XML altogether.
    const char* desconto = nullptr;
};

// Builds an invoice whose product total and invoice total are both the plain sum of the item
// values; discount and IPI do not change them. The installments are written as given and are not
// checked against that sum, so a caller has to pass values that agree.
DocumentoFiscalXml nfe200Gravada(int numero, const std::vector<ItemAntigo>& itens, const std::vector<const char*>& duplicatas)
{
    DocumentoFiscalXml d = DocumentoFiscalXml::NFe(u"2.00"_s);
    d.com(u"ide/nNF"_s, QString::number(numero)).com(u"ide/dEmi"_s, u"2026-12-10"_s);
    d.com(u"emit/CNPJ"_s, kCnpjFornecedor).com(u"dest/CNPJ"_s, kCnpjEmpresa);
    double total = 0;
    for (const ItemAntigo& i : itens) {
        const double valor = QString::fromLatin1(i.valor).toDouble();
        const double aliquota = QString::fromLatin1(i.aliquotaIcms).toDouble();
        total += valor;
        DocumentoFiscalXml::Grupo g = d.item();
        // The ICMS base is the whole item value and the tax is computed from it: 30.00 at 18.00
        // gives 5.40. The unit price is 1.00 whatever the quantity, so it cannot be used to work
        // out expected values.
        g.com(u"prod/cProd"_s, QLatin1String(i.codigo)).com(u"prod/xProd"_s, u"Produto "_s + QLatin1String(i.codigo))
            .com(u"prod/CFOP"_s, u"5102"_s).com(u"prod/uCom"_s, QLatin1String(i.unidade))
            .com(u"prod/qCom"_s, QLatin1String(i.quantidade)).com(u"prod/vUnCom"_s, u"1.00"_s)
            .com(u"prod/vProd"_s, QLatin1String(i.valor))
            .com(u"imposto/ICMS/ICMS00/orig"_s, u"0"_s).com(u"imposto/ICMS/ICMS00/CST"_s, u"00"_s)
            .com(u"imposto/ICMS/ICMS00/vBC"_s, QLatin1String(i.valor))
            .com(u"imposto/ICMS/ICMS00/pICMS"_s, QLatin1String(i.aliquotaIcms))
            .com(u"imposto/ICMS/ICMS00/vICMS"_s, QString::number(valor * aliquota / 100, 'f', 2))
            .com(u"imposto/COFINS/COFINSAliq/CST"_s, u"01"_s);
        if (i.desconto)
            g.com(u"prod/vDesc"_s, QLatin1String(i.desconto));
        // A taxed item has CST 50, the item value as base and a fixed rate of 10.00, but its IPI
        // value is the caller's text. For 100.00 the caller must therefore pass 10.00. An item
        // without IPI carries only CST 53, with no base or value.
        if (i.ipi)
            g.com(u"imposto/IPI/IPITrib/CST"_s, u"50"_s).com(u"imposto/IPI/IPITrib/vBC"_s, QLatin1String(i.valor))
                .com(u"imposto/IPI/IPITrib/pIPI"_s, u"10.00"_s).com(u"imposto/IPI/IPITrib/vIPI"_s, QLatin1String(i.ipi));
        else
            g.com(u"imposto/IPI/IPINT/CST"_s, u"53"_s);
    }
    d.com(u"total/ICMSTot/vProd"_s, QString::number(total, 'f', 2)).com(u"total/ICMSTot/vNF"_s, QString::number(total, 'f', 2));
    // Installments are numbered from 1, and that number ends up in the title: the first one of
    // invoice 98261 becomes 98261-1.
    int n = 0;
    for (const char* v : duplicatas)
        d.novo(u"cobr/dup"_s).com(u"nDup"_s, QString::number(++n)).com(u"dVenc"_s, u"2027-01-10"_s).com(u"vDup"_s, QLatin1String(v));
    return d;
}

// Shares one set of registers and several small helpers among the tests. What a save writes is not
// removed here, so a test that needs a row to be absent has to delete it itself.
class GravacaoAntigaEscritaTest : public ImportacaoXmlTest {
protected:
    void SetUp() override
    {
        ImportacaoXmlTest::SetUp();
        // The base class prepares each test, but the script below runs only for the first one,
        // because its plain inserts use fixed ids.
        if (s_escrita)
            return;
        s_escrita = true;
        // The from/to rows decide how each category treats an item. Category 98261 turns CFOP 5102
        // into 1102, CST 000 into 000 and PIS/COFINS 01 into 50. Categories 98262 to 98264 take
        // the same CFOP but turn the other two into 090 and 70, which give no credit. An IPI of
        // 050 becomes 49 under 98261 and 00 under 98264, so the same document is saved without the
        // IPI credit in one and with it in the other. Category 98265 is for freight and relies on
        // the two parameter rows at the end.
        exec(u"UPDATE korva_ven.entidade SET uf = 'SP', ativa = 1 WHERE id_entidade = 3001;"
             "INSERT INTO korva_fis.modelo_documento_efd (codigo_modelo_documento, modelo, eletronico) VALUES (55, '55', 1)"
             " ON CONFLICT DO NOTHING;"
             "INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('CX', 'Caixa'),"
             " ('KG', 'Quilograma') ON CONFLICT DO NOTHING;"
             "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario,"
             " devolucao, nota_complemento) VALUES (98261, 'Compra antiga gravada', 0, 0, 0);"
             "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, operacao, tipo_natureza, nome) VALUES"
             " (1102, 'E', 'DE', 'Compra para comercialização')"
             " ON CONFLICT (codigo_natureza_operacao) DO UPDATE SET operacao = EXCLUDED.operacao,"
             " tipo_natureza = EXCLUDED.tipo_natureza;"
             "INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao,"
             " codigo_tipo_reducao) VALUES ('000', 'Tributada', 1, 0)"
             " ON CONFLICT (codigo_situacao_tributaria) DO UPDATE SET codigo_tipo_tributacao = 1;"
             "INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, operacao,"
             " codigo_tipo_tributacao) VALUES ('00', 'Entrada com crédito', 'E', 1), ('49', 'Outras entradas', 'E', 3),"
             // The IPI code as the save pads it.
             " ('049', 'Outras entradas', 'E', 3)"
             " ON CONFLICT (codigo_situacao_ipi) DO UPDATE SET operacao = EXCLUDED.operacao,"
             " codigo_tipo_tributacao = EXCLUDED.codigo_tipo_tributacao;"
             "INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, descricao, operacao,"
             " codigo_tipo_tributacao) VALUES ('50', 'Crédito', 'E', 1)"
             " ON CONFLICT (codigo_situacao_tributaria) DO UPDATE SET operacao = 'E', codigo_tipo_tributacao = 1;"
             "INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao) VALUES"
             " (98261, 'Queijo antigo', 'KG', 'D'), (98262, 'Leite antigo', 'KG', 'D'), (98263, 'Manteiga antiga', 'kg', 'D');"
             // The butter's own unit in lower case, its register holding the unit in capitals too.
             "INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator) VALUES"
             " (98261, 'KG', 1), (98262, 'KG', 1), (98263, 'kg', 1), (98263, 'KG', 1);"
             "INSERT INTO korva_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor)"
             " VALUES (98261, 3001, '98261'), (98262, 3001, '98262'), (98263, 3001, '98263');"
             "INSERT INTO korva_mat.depara_natureza_operacao VALUES (98261, 98261, '5102', '1102');"
             "INSERT INTO korva_mat.depara_situacao_tributaria VALUES (98261, 98261, '000', '000');"
             "INSERT INTO korva_mat.depara_situacao_tributaria_ipi VALUES (98261, 98261, '053', '49');"
             "INSERT INTO korva_mat.depara_st_pis_cofins VALUES (98261, 98261, '01', '50');"
             "INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES (1, 301, 'Central')"
             " ON CONFLICT DO NOTHING;"
             "INSERT INTO korva_mat.estoque (codigo_empresa, codigo_almoxarifado, codigo_material, ativo) VALUES"
             " (301, 1, 98261, 1), (301, 1, 98262, 1), (301, 1, 98263, 1);"
             // Without credits: a complementary category, a return and a purchase taking the IPI credit.
             "INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao,"
             " codigo_tipo_reducao) VALUES ('090', 'Outras', 3, 0) ON CONFLICT (codigo_situacao_tributaria) DO NOTHING;"
             "INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, operacao, codigo_tipo_tributacao)"
             " VALUES ('000', 'Entrada com crédito', 'E', 1) ON CONFLICT (codigo_situacao_ipi) DO NOTHING;"
             "INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, descricao, operacao,"
             " codigo_tipo_tributacao) VALUES ('70', 'Sem crédito', 'E', 2)"
             " ON CONFLICT (codigo_situacao_tributaria) DO UPDATE SET operacao = 'E', codigo_tipo_tributacao = 2;"
             "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario,"
             " devolucao, nota_complemento) VALUES (98262, 'Complemento antigo', 0, 0, 1),"
             " (98263, 'Devolução antiga gravada', 0, 1, 0), (98264, 'Compra com IPI', 0, 0, 0);"
             "INSERT INTO korva_mat.depara_natureza_operacao VALUES (98262, 98262, '5102', '1102'),"
             " (98263, 98263, '5102', '1102'), (98264, 98264, '5102', '1102');"
             "INSERT INTO korva_mat.depara_situacao_tributaria VALUES (98262, 98262, '000', '090'),"
             " (98263, 98263, '000', '090'), (98264, 98264, '000', '090');"
             "INSERT INTO korva_mat.depara_situacao_tributaria_ipi VALUES (98262, 98262, '053', '49'),"
             " (98263, 98263, '053', '49'), (98264, 98264, '050', '00'), (98265, 98261, '050', '49');"
             "INSERT INTO korva_mat.depara_st_pis_cofins VALUES (98262, 98262, '01', '70'),"
             " (98263, 98263, '01', '70'), (98264, 98264, '01', '70');"
             "INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, uf, consumidor_final)"
             " VALUES (98263, 3001, 'PECUÁRIA BOA VISTA LTDA', '11222333000181', 'SP', 0);"
             // The freight category: its components' parameter rows.
             "INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('UN', 'Unidade')"
             " ON CONFLICT DO NOTHING;"
             "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, operacao, tipo_natureza, nome) VALUES"
             " (1353, 'E', 'DE', 'Frete no estado') ON CONFLICT (codigo_natureza_operacao) DO UPDATE SET"
             " operacao = EXCLUDED.operacao, tipo_natureza = EXCLUDED.tipo_natureza;"
             "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario,"
             " devolucao, nota_complemento) VALUES (98265, 'Frete antigo gravado', 0, 0, 0);"
             "INSERT INTO korva_mat.depara_natureza_operacao VALUES (98266, 98265, '5353', '1353');"
             "INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao) VALUES"
             " (98264, 'Frete peso antigo', 'UN', 'D'), (98265, 'Pedágio antigo', 'UN', 'D');"
             "INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator) VALUES"
             " (98264, 'UN', 1), (98265, 'UN', 1);"
             "INSERT INTO korva_mat.estoque (codigo_empresa, codigo_almoxarifado, codigo_material, ativo) VALUES"
             " (301, 1, 98264, 1), (301, 1, 98265, 1);"
             "INSERT INTO korva_mat.parametro_import_xml_cte (id_parametro_import_xml_cte, sequencial_categoria_entrada,"
             " material_descricao_de, codigo_material, unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi,"
             " cst_pis_cofins, aliquota_pis, aliquota_cofins) VALUES"
             " (98261, 98265, 'FRETE PESO', 98264, 'UN', '090', 0, '49', 0, '70', 0, 0),"
             " (98262, 98265, 'PEDAGIO', 98265, 'UN', '090', 0, '49', 0, '70', 0, 0);"_s);
    }

    // The list's clock stands at 16/12/2026.
    static QString hojeAntigo() { return QDate(2026, 12, 16).toString(u"ddMMyyyy"_s); }

    // The document fetched by its key; drive runs while the screen is shown
    // and the dialog's key edit is read after it closed.
    void gravaAntiga(const DocumentoFiscalXml& d, const std::function<void(TelaAntiga&, ScriptedDialogs&)>& drive,
                     QString* chaveDepois = nullptr)
    {
        // Stored under its key beforehand, because the dialog is given only the key and fetches
        // the document by it.
        guarda(d.chave(), d.xml());
        ScriptedDialogs dialogs;
        naImportacao(dialogs, [&](TF_Dados_XML_Novo& dlg) {
            // Registered before the import starts, since the screen opens and closes while importa
            // is running.
            esperaTela(dialogs, [&](Tela& t) { drive(*qobject_cast<TelaAntiga*>(&t), dialogs); }, kTituloTela);
            importa(dlg, d.chave());
            if (chaveDepois)
                *chaveDepois = dlg.edt_ChaveAcesso->text();
        });
    }

    // Every row: the stock location and the factor 2 typed.
    static void completaAntiga(Tela& t)
    {
        // Sets what the document does not bring. With a factor of 2 the converted quantity is
        // twice the document's, for example 3.0000 boxes become 6, so a mix-up of the two
        // quantities is visible.
        for (int linha = 0; linha < t.RxMemoryData->recordCount(); ++linha) {
            digita(t, linha, "CodigoAlmoxarifado", u"1"_s);
            digita(t, linha, "FatorConversao", u"2"_s);
        }
    }

    // Presses save and checks the boxes it raises. The caption is compared for the last box only,
    // so with two boxes titulo is the title of the second.
    static void pressionaGravar(TelaAntiga& t, ScriptedDialogs& dialogs, const QStringList& caixas, const QString& titulo)
    {
        // Queued in the order they must appear, before the press that raises them.
        for (const QString& c : caixas)
            dialogs.expectMessage(c, ui::Ok, ui::MsgType::Information);
        ASSERT_TRUE(test::UiDriver::pressButton(t.B_Grava));
        dialogs.verify();
        // With no box expected there may be no last record to read.
        if (!caixas.isEmpty()) {
            EXPECT_EQ(dialogs.records().last().caption, titulo);
        }
    }

    // Goes by the number alone and gives an empty text when nothing was saved, so callers assert
    // that it is not empty before putting it into another query.
    QString sequencialDa(int numero)
    {
        return scalar(u"SELECT sequencial_nota_entrada FROM korva_mat.nota_entrada WHERE nota_entrada = %1"_s.arg(numero));
    }

    // What the save leaves of a document's key and its materials: invoices,
    // items, titles, taxation rows, conversions and learned supplier codes.
    QString rastro(const QString& chave)
    {
        // Five counts joined by bars, so 0|0|0|0|0 means that the save left nothing. The first
        // four follow the document's key, but the last counts box conversions of the three
        // materials whatever document created them. It is zero only if the caller has removed
        // earlier ones.
        return scalar(u"SELECT concat_ws('|',"
                      " (SELECT count(*) FROM korva_mat.nota_entrada WHERE chave_acesso_nfe = '%1'),"
                      " (SELECT count(*) FROM korva_mat.item_entrada i JOIN korva_mat.nota_entrada n"
                      "   USING (sequencial_nota_entrada) WHERE n.chave_acesso_nfe = '%1'),"
                      " (SELECT count(*) FROM korva_fin.titulo_pagar p JOIN korva_mat.nota_entrada n"
                      "   USING (sequencial_nota_entrada) WHERE n.chave_acesso_nfe = '%1'),"
                      " (SELECT count(*) FROM korva_mat.tributacao_entrada x JOIN korva_mat.nota_entrada n"
                      "   USING (sequencial_nota_entrada) WHERE n.chave_acesso_nfe = '%1'),"
                      " (SELECT count(*) FROM korva_mat.conversao_unidade WHERE codigo_material BETWEEN 98261 AND 98263"
                      "   AND unidade_medida_conversao = 'CX'))"_s.arg(chave));
    }

    // Static, so that it outlives the fixture object, which is built anew for each test.
    static inline bool s_escrita = false;
};

// Four rows, the cheese at the first and third: merged into one item of the
// last row's rates; the butter's unit in lower case, which the units' table
// holds in capitals, stops the save at the third merged item and nothing
// stays; typed in capitals, the save writes everything.
TEST_F(GravacaoAntigaEscritaTest, AsLinhasDeUmMaterialNumItemEAFalhaNoTerceiroNaoDeixaNada)
{
    // Whichever case ran before: the boxes' conversions this save registers
    // and the titles' local company of the parameters are not there yet.
    exec(u"DELETE FROM korva_mat.conversao_unidade WHERE codigo_material BETWEEN 98261 AND 98263"
         " AND unidade_medida_conversao = 'CX';"
         "UPDATE korva_fin.parametros SET codigo_empresa_local_tit_pagar = NULL WHERE codigo_empresa = 301"_s);
    // The items add up to 200.00, as do the installments. The milk stands between the two cheese
    // rows, so merging cannot rely on neighbouring rows, and the rates 12 and 18 show which cheese
    // row supplied the rate.
    const DocumentoFiscalXml d = nfe200Gravada(98261,
                                               {{"98261", "2.0000", "20.00", "12.00"},
                                                {"98262", "10.0000", "100.00", "12.00"},
                                                {"98261", "3.0000", "30.00", "18.00"},
                                                {"98263", "1.0000", "50.00", "12.00"}},
                                               {"120.00", "80.00"});
    const QString chave = d.chave();
    // Starts with a text that the dialog would not hold, so an empty value afterwards proves that
    // the edit was really read.
    QString chaveDepois = u"não lida"_s;
    // A failed ASSERT inside the callback leaves only the callback. This flag tells the test that
    // the callback reached its end.
    bool fim = false;
    gravaAntiga(d, [&](TelaAntiga& t, ScriptedDialogs& dialogs) {
        preenche(t, hojeAntigo(), u"98261"_s);
        ASSERT_EQ(erros(), QStringList{});
        ASSERT_EQ(t.RxMemoryData->recordCount(), 4);
        completaAntiga(t);
        // Quantities are still per row at this point: 2.0000 and 3.0000 boxes at a factor of 2
        // give 4 and 6, which the save will add up to 10.
        ASSERT_EQ(campo(t, 0, "QuantidadeConvertida").asFloat(), 4);
        ASSERT_EQ(campo(t, 2, "QuantidadeConvertida").asFloat(), 6);
        // The unit comes from the material's register in lower case, and this is what the first
        // save stumbles over.
        ASSERT_EQ(campo(t, 3, "UnidadeMaterial").asString(), u"kg"_s);
        pressionaGravar(t, dialogs, {u"Unidade de Medida informada não existe! Por Favor verifique!"_s}, u"Nota Entrada"_s);
        EXPECT_EQ(erros(), QStringList{});
        EXPECT_TRUE(t.isVisible());
        // The cheese and the milk come before the butter among the merged items, so zero in each
        // place shows that their writes were undone together with the header.
        EXPECT_EQ(rastro(chave), u"0|0|0|0|0"_s);
        // The user's four rows are still there and not merged, so the second attempt starts from
        // what was filled in.
        EXPECT_EQ(t.RxMemoryData->recordCount(), 4);

        // Only the rejected unit is typed again; stock locations and factors are kept from the
        // first attempt.
        digita(t, 3, "UnidadeMaterial", u"KG"_s);
        pressionaGravar(t, dialogs, {kSucesso}, u"Informação"_s);
        EXPECT_EQ(erros(), QStringList{});
        EXPECT_FALSE(t.isVisible());
        fim = true;
    }, &chaveDepois);
    ASSERT_TRUE(fim);
    EXPECT_EQ(chaveDepois, QString());
    // The header check below compares the length of the stored XML in characters, so the expected
    // number is the size of the decoded text and not of its bytes.
    const QString nota = sequencialDa(98261);
    // In the items below, the unit cost is the value less ICMS over the converted quantity: milk
    // (100.00 - 12.00) / 20 = 4.40 and butter (50.00 - 6.00) / 2 = 22.00. The item's unit value
    // divides by the document's quantity and keeps the tax in: cheese 50.00 / 5 = 10.00, milk
    // 100.00 / 10 = 10.00 and butter 50.00 / 1 = 50.00.
    ASSERT_FALSE(nota.isEmpty());
    // Open, the document's values, the whole XML stored.
    EXPECT_EQ(scalar(u"SELECT concat_ws('|', situacao, codigo_fornecedor, codigo_cliente IS NULL, codigo_empresa,"
                     " total_produtos, valor_servico, valor_total, length(arquivo_xml)) FROM korva_mat.nota_entrada"
                     " WHERE sequencial_nota_entrada = %1"_s.arg(nota)),
              u"A|3001|t|301|200.00|0.00|200.00|%1"_s.arg(QString::fromUtf8(d.xml()).size()));
    // One item per material: the cheese's 2 + 3 (converted 4 + 6) for 20 + 30 at the last row's 18%;
    // VALOR_UNITARIO the unit cost recomputed with the ICMS credit: (50,00 - 18% of 50,00) / 10 = 4,10.
    EXPECT_EQ(scalar(u"SELECT string_agg(concat_ws('/', codigo_material, quantidade_conversao, quantidade,"
                     " valor_mercadoria, valor_total, valor_unitario, valor_unitario_item, icms, base_calculo_icms,"
                     " credita_ipi, valor_ipi, base_calculo_ipi, base_calculo_pis, base_calculo_icms_st,"
                     " codigo_unidade_medida, unidade_entrada, situacao_tributaria_icms, liberado_valor_icms_nfe),"
                     " ' ' ORDER BY codigo_material) FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = %1"_s.arg(nota)),
              u"98261/5.0000/10.000/50.00/50.00/4.1000000000/10.0000000000/18.0000/50.00/0/0.00/50.00/50.00/50.00/KG/KG/000/1 "
              "98262/10.0000/20.000/100.00/100.00/4.4000000000/10.0000000000/12.0000/100.00/0/0.00/100.00/100.00/100.00/KG/KG/000/1 "
              "98263/1.0000/2.000/50.00/50.00/22.0000000000/50.0000000000/12.0000/50.00/0/0.00/50.00/50.00/50.00/KG/KG/000/1"_s);
    // The taxation, the titles by due date, the box conversions (not the default unit).
    EXPECT_GT(scalar(u"SELECT count(*) FROM korva_mat.tributacao_entrada WHERE sequencial_nota_entrada = %1"_s.arg(nota)).toInt(), 0);
    // Both titles have 301 as company and as local company, because the parameter that could name
    // another local company was set to null at the start.
    EXPECT_EQ(scalar(u"SELECT string_agg(concat_ws('/', numero_titulo, valor, codigo_empresa, codigo_empresa_local), ' '"
                     " ORDER BY numero_titulo) FROM korva_fin.titulo_pagar WHERE sequencial_nota_entrada = %1"_s.arg(nota)),
              u"98261-1/120.00/301/301 98261-2/80.00/301/301"_s);
    // Each box conversion carries the typed factor 2 and is not marked as the default, including
    // the butter's, whose row failed the first time.
    EXPECT_EQ(scalar(u"SELECT string_agg(concat_ws('/', codigo_material, fator, unidade_default), ' ' ORDER BY codigo_material)"
                     " FROM korva_mat.conversao_unidade WHERE codigo_material BETWEEN 98261 AND 98263"
                     " AND unidade_medida_conversao = 'CX'"_s),
              u"98261/2.000000/0 98262/2.000000/0 98263/2.000000/0"_s);
}

// One item of 5 boxes for 100,00 per case, the database read after: the IPI
// credit refused (its value in VALOR_IPI, the base value less discount) and
// taken (VALOR_IPI 0, the value in VALOR_IPI_NFE, VALOR_TOTAL without it); a
// complementary category's converted quantity 0; a return under its
// customer; the titles' company for payables from the financial parameters.
TEST_F(GravacaoAntigaEscritaTest, CadaEscritaDoItemEDoCabecalho)
{
    const struct {
        const char* nome;
        int numero, categoria;
        // Null makes the builder write an item that is not taxed by IPI.
        const char* ipi;
        // The typed conversion factor. It is 0 only for the complementary category, whose invoice
        // adds value without quantity.
        const char* fator;
        // SQL run before the case, or an empty text. The last case sets the local company to 302
        // and nothing here takes it back, so a case added after it would get 302 as well.
        const char* prepara;
        // The header (supplier, customer, titles' local company) and the item.
        QString nota, item;
    } casos[] = {
        {"IPI sem crédito", 98271, 98261, "10.00", "2", "",
         u"3001||301"_s, u"10.000/5.0000/100.00/0/10.00/10.00/0.0000/100.00"_s},
        {"IPI com crédito", 98272, 98264, "10.00", "2", "",
         u"3001||301"_s, u"10.000/5.0000/100.00/1/0.00/10.00/10.0000/100.00"_s},
        {"complemento sem quantidade", 98273, 98262, nullptr, "0", "",
         u"3001||301"_s, u"0.000/0.0000/100.00/0/0.00/0.00/0.0000/100.00/100.0000000000"_s},
        {"devolução do cliente", 98274, 98263, nullptr, "2", "",
         u"|98263|301"_s, u"10.000/5.0000/100.00/0/0.00/0.00/0.0000/100.00/10.0000000000"_s},
        {"local dos parâmetros", 98275, 98262, nullptr, "2",
         "INSERT INTO korva_fin.parametros (codigo_empresa, codigo_empresa_local_tit_pagar) VALUES (301, 302)"
         " ON CONFLICT (codigo_empresa) DO UPDATE SET codigo_empresa_local_tit_pagar = 302",
         u"3001||302"_s, u"10.000/5.0000/100.00/0/0.00/0.00/0.0000/100.00/10.0000000000"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Skipped for an empty text, so only the case that needs its own parameters touches the
        // database first.
        if (*c.prepara)
            exec(QString::fromUtf8(c.prepara));
        // Each case saves this same item, so differences in the result come from the category, the
        // IPI, the factor or the parameters.
        ItemAntigo item{"98261", "5.0000", "100.00", "12.00"};
        item.ipi = c.ipi;
        const DocumentoFiscalXml d = nfe200Gravada(c.numero, {item}, {"100.00"});
        bool fim = false;
        gravaAntiga(d, [&](TelaAntiga& t, ScriptedDialogs& dialogs) {
            // The category is the main thing that varies: it selects the from/to rows and tells
            // whether the invoice is a purchase, a complement or a return.
            preenche(t, hojeAntigo(), QString::number(c.categoria));
            ASSERT_EQ(t.RxMemoryData->recordCount(), 1);
            digita(t, 0, "CodigoAlmoxarifado", u"1"_s);
            digita(t, 0, "FatorConversao", QLatin1String(c.fator));
            ASSERT_EQ(erros(), QStringList{});
            pressionaGravar(t, dialogs, {kSucesso}, u"Informação"_s);
            EXPECT_EQ(erros(), QStringList{});
            fim = true;
        });
        ASSERT_TRUE(fim);
        const QString nota = sequencialDa(c.numero);
        ASSERT_FALSE(nota.isEmpty());
        // concat_ws skips nulls, which would shift the values to the left. COALESCE keeps each
        // place, so a return without a supplier reads |98263|301 and a purchase without a customer
        // reads 3001||301.
        EXPECT_EQ(scalar(u"SELECT concat_ws('|', COALESCE(n.codigo_fornecedor::text, ''), COALESCE(n.codigo_cliente::text, ''),"
                         " (SELECT string_agg(t.codigo_empresa_local::text, ' ') FROM korva_fin.titulo_pagar t"
                         "   WHERE t.sequencial_nota_entrada = n.sequencial_nota_entrada))"
                         " FROM korva_mat.nota_entrada n WHERE n.sequencial_nota_entrada = %1"_s.arg(nota)),
                  c.nota);
        // Cases with nine expected values, that is eight slashes, also compare the unit value; the
        // two IPI cases have seven slashes and leave it out. Under categories without credit no
        // ICMS is deducted: 100.00 / 10 = 10.00. With a converted quantity of 0 the unit value is
        // the whole 100.00.
        const QString colunas = c.item.count(u'/') == 8 ? u", valor_unitario"_s : QString();
        // With the credit refused, the 10.00 of IPI stands in valor_ipi and the credit flag is 0.
        // With the credit taken, the flag is 1, valor_ipi is 0.00, and the document's value and
        // rate stand in the two nfe columns.
        EXPECT_EQ(scalar(u"SELECT concat_ws('/', quantidade, quantidade_conversao, valor_total, credita_ipi, valor_ipi,"
                         " valor_ipi_nfe, aliquota_ipi_nfe, base_calculo_ipi%2) FROM korva_mat.item_entrada"
                         " WHERE sequencial_nota_entrada = %1"_s.arg(nota, colunas)),
                  c.item);
    }
}

// The unit conversions of the items: a unit the material already converts
// has its factor replaced by the typed one (its default flag untouched); an
// item without a unit writes no conversion at all.
TEST_F(GravacaoAntigaEscritaTest, UmaConversaoExistenteAtualizadaEUmaUnidadeVaziaDeixada)
{
    // Factor 5 and default flag 1 both differ from what a newly learned conversion gets, 2 and 0.
    // The check at the end can therefore tell an updated row from a replaced one.
    exec(u"INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator, unidade_default)"
         " VALUES (98262, 'UN', 5, 1)"_s);
    // Counted beforehand, since conversions of this material may remain from other tests.
    const QString antes = scalar(u"SELECT count(*) FROM korva_mat.conversao_unidade WHERE codigo_material = 98261"_s);
    ItemAntigo existente{"98262", "5.0000", "100.00", "12.00"};
    existente.unidade = "UN";
    ItemAntigo semUnidade{"98261", "5.0000", "100.00", "12.00"};
    // The XML still has the unit's element, but with nothing in it.
    semUnidade.unidade = "";
    const DocumentoFiscalXml d = nfe200Gravada(98276, {existente, semUnidade}, {"200.00"});
    bool fim = false;
    gravaAntiga(d, [&](TelaAntiga& t, ScriptedDialogs& dialogs) {
        preenche(t, hojeAntigo(), u"98261"_s);
        ASSERT_EQ(t.RxMemoryData->recordCount(), 2);
        // Types factor 2 on both rows, including the one without a unit, so a missing conversion
        // there is not due to a missing factor.
        completaAntiga(t);
        ASSERT_EQ(erros(), QStringList{});
        pressionaGravar(t, dialogs, {kSucesso}, u"Informação"_s);
        EXPECT_EQ(erros(), QStringList{});
        fim = true;
    });
    ASSERT_TRUE(fim);
    ASSERT_FALSE(sequencialDa(98276).isEmpty());
    // The factor went from 5 to the typed 2 while the flag kept its 1.
    EXPECT_EQ(scalar(u"SELECT concat_ws('/', fator, unidade_default) FROM korva_mat.conversao_unidade"
                     " WHERE codigo_material = 98262 AND unidade_medida_conversao = 'UN'"_s),
              u"2.000000/1"_s);
    // The same count as before, so the typed factor of the item without a unit was not registered
    // under an empty unit.
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.conversao_unidade WHERE codigo_material = 98261"_s), antes);
}

// CT-e 1.04 of the carrier with its components, from a file.
DocumentoFiscalXml cte104Gravado(int numero, const std::vector<std::pair<const char*, const char*>>& componentes,
                                 const char* total)
{
    DocumentoFiscalXml d = DocumentoFiscalXml::CTe(u"1.04"_s);
    d.com(u"ide/nCT"_s, QString::number(numero)).com(u"ide/dhEmi"_s, u"2026-12-11T09:00:00"_s);
    // This is the code that freight category 98265 maps to 1353; the other seeded categories have
    // no row for it.
    d.com(u"ide/CFOP"_s, u"5353"_s);
    d.com(u"emit/CNPJ"_s, kCnpjFornecedor).com(u"dest/CNPJ"_s, kCnpjEmpresa);
    d.com(u"vPrest/vTPrest"_s, QLatin1String(total));
    // The document states only this CST for the whole service. The items' own ICMS code comes from
    // the parameter rows or from the user's typing.
    d.com(u"imp/ICMS/ICMS45/CST"_s, u"40"_s);
    for (const auto& [nome, valor] : componentes)
        d.novo(u"vPrest/Comp"_s).com(u"xNome"_s, QLatin1String(nome)).com(u"vComp"_s, QLatin1String(valor));
    // The bill repeats the CT-e's total, and the components are expected to add up to the same
    // amount.
    d.com(u"infCTeNorm/cobr/fat/nFat"_s, QString::number(numero)).com(u"infCTeNorm/cobr/fat/vOrig"_s, QLatin1String(total));
    return d;
}

// Each CT-e saved from its file: the services' value, no products, each item's
// ICMS base its own value (not the CT-e's total); a component without a
// parameter row, given a material by the user, teaches one, in each CT-e
// saved while the module stays loaded.
TEST_F(GravacaoAntigaEscritaTest, CadaCTeComSeusComponentesESeuParametro)
{
    const struct {
        int numero;
        // Component names and values. "Frete Peso" and "Pedagio" meet the parameter rows written
        // in capitals, so those two need no typing.
        std::vector<std::pair<const char*, const char*>> componentes;
        const char* total;
        QString itens;
    } casos[] = {
        {98281, {{"Frete Peso", "200.00"}, {"Pedagio", "120.00"}}, "320.00", u"98264/200.00/200.00 98265/120.00/120.00"_s},
        // The second component, carrying the first's row without its ICMS code: its material and codes typed.
        {98282, {{"Frete Peso", "20.00"}, {"Seguro", "30.00"}}, "50.00", u"98264/20.00/20.00 98265/30.00/30.00"_s},
        {98283, {{"Frete Peso", "10.00"}, {"Taxa", "20.00"}}, "30.00", u"98264/10.00/10.00 98265/20.00/20.00"_s},
    };
    // The cases run against one loaded module and follow each other on purpose. The second teaches
    // SEGURO and the third TAXA, and the query after the loop, which leaves out the two seeded
    // rows, must find exactly those two in that order.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        const DocumentoFiscalXml d = cte104Gravado(c.numero, c.componentes, c.total);
        // Written to disk because this test imports by path, unlike the NF-e tests, which fetch by
        // key.
        const QString caminho = arquivo(u"cte_"_s + QString::number(c.numero) + u".xml"_s, d.xml());
        bool fim = false;
        ScriptedDialogs dialogs;
        naImportacao(dialogs, [&](TF_Dados_XML_Novo& dlg) {
            // Switches the dialog to importing from a file, so that the path passed to importa
            // below is understood.
            escolhe(dlg.RGPTIPO, 1);
            esperaTela(dialogs, [&](Tela& tela) {
                auto& t = *qobject_cast<TelaAntiga*>(&tela);
                preenche(t, hojeAntigo(), u"98265"_s);
                ASSERT_EQ(erros(), QStringList{});
                // In 98281 both components have parameter rows. In the other two only the first
                // has one, so the material, ICMS and IPI codes of the second row are typed as a
                // user would.
                if (c.numero != 98281) {
                    digita(t, 1, "ProdutoPara", u"98265"_s);
                    digita(t, 1, "IcmsPara", u"090"_s);
                    digita(t, 1, "IpiPara", u"49"_s);
                }
                // Freight is measured in UN in the document's parameters and in the material, so
                // the factor is 1.
                for (int linha = 0; linha < t.RxMemoryData->recordCount(); ++linha) {
                    digita(t, linha, "CodigoAlmoxarifado", u"1"_s);
                    digita(t, linha, "FatorConversao", u"1"_s);
                }
                ASSERT_EQ(erros(), QStringList{});
                pressionaGravar(t, dialogs, {kSucesso}, u"Informação"_s);
                EXPECT_EQ(erros(), QStringList{});
                fim = true;
            }, kTituloTela);
            importa(dlg, caminho);
        });
        ASSERT_TRUE(fim);
        const QString nota = sequencialDa(c.numero);
        ASSERT_FALSE(nota.isEmpty());
        // A CT-e has no products: the total of products is 0.00 and the whole amount stands both
        // as service value and as invoice total.
        EXPECT_EQ(scalar(u"SELECT concat_ws('|', especie, total_produtos, valor_servico, valor_total)"
                         " FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = %1"_s.arg(nota)),
                  u"CTe|0.00|%1|%1"_s.arg(QLatin1String(c.total)));
        // The base has to equal each item's own value. In 98281 that means 200.00 and 120.00, and
        // not the CT-e's 320.00 on both.
        EXPECT_EQ(scalar(u"SELECT string_agg(concat_ws('/', codigo_material, valor_mercadoria, base_calculo_icms), ' '"
                         " ORDER BY codigo_material) FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = %1"_s.arg(nota)),
                  c.itens);
    }
    // The two components without a row of their own, each taught by its CT-e.
    EXPECT_EQ(scalar(u"SELECT string_agg(concat_ws('/', upper(material_descricao_de), codigo_material), ' '"
                     " ORDER BY id_parametro_import_xml_cte) FROM korva_mat.parametro_import_xml_cte"
                     " WHERE sequencial_categoria_entrada = 98265 AND id_parametro_import_xml_cte NOT IN (98261, 98262)"_s),
              u"SEGURO/98265 TAXA/98265"_s);
}

// Gloves of direct application, 1000,00 less 10,00 of discount: with the
// order listed (twice, linked once), whose requests weigh 750,00 and 250,00,
// two cost rows of the shares, each term rounded; with no order none. Both
// tell the user to distribute the cost on the invoice.
TEST_F(GravacaoAntigaEscritaTest, OCustoDoItemDeAplicacaoDiretaPelasOrdens)
{
    // The order has two items of the same material, 7.5 and 2.5 at 100, which give the weights 750
    // and 250. Each item has a request with its own commitment, but only the first names a cost
    // object, so a missing object is covered too.
    exec(u"INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (98267, 'Manutenção', 1)"
         " ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES"
         " (98267, 301, 98267, 'Material de consumo'), (98268, 301, 98268, 'Uniformes') ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, codigo_conta_contabil) VALUES"
         " (98267, 'Material de consumo', 1, 98267), (98268, 'Uniformes', 1, 98268) ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao, aplicacao_direta)"
         " VALUES (98266, 'Luvas antigas', 'KG', 'D', 1);"
         "INSERT INTO korva_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor)"
         " VALUES (98266, 3001, '98266');"
         "INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator) VALUES (98266, 'KG', 1);"
         "INSERT INTO korva_mat.estoque (codigo_empresa, codigo_almoxarifado, codigo_material, ativo) VALUES"
         " (301, 1, 98266, 1);"
         "INSERT INTO korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa,"
         " codigo_fornecedor, data_emissao, data_previsao_entrega, valor_total, enviada, aprovado, direta) VALUES"
         " (2026, 98266, 'OC-98266', 301, 3001, DATE '2026-12-01', DATE '2026-12-20', 1000, 1, 'S', 0);"
         "INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material,"
         " quantidade, quantidade_recebida, codigo_unidade_medida, valor_unitario, valor_total, aprovado) VALUES"
         " (982661, 2026, 98266, 98266, 7.5, 0, 'KG', 100, 750, 1), (982662, 2026, 98266, 98266, 2.5, 0, 'KG', 100, 250, 1);"
         "INSERT INTO korva_mat.solicitacao_compra (id_solicitacao_compra, id_item_compra, codigo_material,"
         " tipo, codigo_almoxarifado, codigo_empenho, codigo_objeto_custo) VALUES"
         " (982661, 982661, 98266, 2, 1, 98267, 98267), (982662, 982662, 98266, 2, 1, 98268, NULL);"_s);
    // The \r is part of the expected text: the box shows two lines, and the comparison is on the
    // exact string.
    const QString lembrete = u"No documento importado existem itens de aplicação direta.\rAntes de fechar esta nota de"
                             " entrada deverá ser informado a distribuição de custos do item."_s;
    const struct {
        int numero;
        bool ordem;
        // Expected costs as commitment/object/value. The value shared out is 1000.00 - 10.00 =
        // 990.00: three quarters make 742.50 and one quarter 247.50, which add up to 990.00 again.
        // The second row has no object, and concat_ws leaves the null out, so it has only two
        // parts.
        QString rateio;
    } casos[] = {{98291, true, u"98267/98267/742.50 98268/247.50"_s}, {98292, false, QString()}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        // The null in sixth place is the IPI, which has to be passed to reach the discount after
        // it. The unit is KG, so no box conversion is involved.
        const DocumentoFiscalXml d =
            nfe200Gravada(c.numero, {{"98266", "10.0000", "1000.00", "12.00", "KG", nullptr, "10.00"}}, {"1000.00"});
        bool fim = false;
        gravaAntiga(d, [&](TelaAntiga& t, ScriptedDialogs& dialogs) {
            preenche(t, hojeAntigo(), u"98261"_s);
            ASSERT_EQ(t.RxMemoryData->recordCount(), 1);
            // The costs and the reminder depend on this flag of the material, so it is checked
            // before anything is typed.
            ASSERT_EQ(campo(t, 0, "AplicacaoDireta").asInteger(), 1);
            digita(t, 0, "CodigoAlmoxarifado", u"1"_s);
            digita(t, 0, "FatorConversao", u"1"_s);
            // The order chosen twice: listed twice, linked once.
            for (int vez = 0; c.ordem && vez < 2; ++vez) {
                // The search is answered from a queued callback because it opens within the button
                // press below. It picks the row by its second column, the order's printed number.
                dialogs.expectModal([](QWidget*) {
                    db::Query& q = *F_PesquisaGlobal->Query;
                    EXPECT_TRUE(q.locate(q.fields().at(1)->fieldName(), u"OC-98266"_s));
                    return int(QDialog::Accepted);
                });
                ASSERT_TRUE(test::UiDriver::pressButton(t.B_OrdemCompra));
                dialogs.verify();
            }
            ASSERT_EQ(erros(), QStringList{});
            // Two boxes are expected, the success message first and then the reminder, whose title
            // is the one compared. The reminder comes with and without an order.
            pressionaGravar(t, dialogs, {kSucesso, lembrete}, u"Importação XML"_s);
            EXPECT_EQ(erros(), QStringList{});
            fim = true;
        });
        ASSERT_TRUE(fim);
        const QString nota = sequencialDa(c.numero);
        ASSERT_FALSE(nota.isEmpty());
        // Sorted by value from the highest, so the 742.50 row comes first. For the case without an
        // order there is no row to join, string_agg gives null, and the empty expected text
        // matches it.
        EXPECT_EQ(scalar(u"SELECT string_agg(concat_ws('/', codigo_empenho, codigo_objeto_custo, valor), ' '"
                         " ORDER BY valor DESC) FROM korva_mat.objeto_custo_item_entrada"
                         " WHERE sequencial_nota_entrada = %1"_s.arg(nota)),
                  c.rateio);
        // Choosing the order twice must still leave one link to the invoice; without an order
        // there is none.
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.ordem_compra_entregue WHERE sequencial_nota_entrada = %1"_s.arg(nota)),
                  c.ordem ? u"1"_s : u"0"_s);
    }
}

} // namespace gravacao_antiga_escrita
} // namespace korva::importacao_xml_teste
