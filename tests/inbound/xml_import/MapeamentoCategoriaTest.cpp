// The current mapping screen as the user fills it: the entry date and the
// inbound category typed, whose exit maps every item through the supplier's
// products, the category's learned codes or the automatic tax rules; then the
// PARA tax codes typed into the grid or picked with their buttons.
#include "inbound/xml_import/ImportacaoXml.h"

#include "db/Field.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal5.h"
#include "inbound/tax_rules/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"
#include "ui/DBBandedTableView.h"
#include "ui/SpeedButton.h"

#include <QAbstractItemModel>
#include <QDialog>

#include <functional>

namespace korva::importacao_xml_teste {
namespace {

// Holds the category that has learned codes, as a number. The tests type the same category as the
// text "4601", so both spellings and the seeded rows keyed by it have to change together.
const int kCategoria = 4601;

// Fixture whose seeded rows are shared by the tests below. A test that registers something
// changing another test's mapping, such as a parameter row, a second supplier or the rules' start
// date, has to undo it before it ends.
class MapeamentoTest : public ImportacaoXmlTest {
protected:
    // The base SetUp runs before every test, while the seed goes in just once per process, guarded
    // by a static flag. That relies on the seeded rows outliving the base SetUp of later tests.
    void SetUp() override
    {
        ImportacaoXmlTest::SetUp();
        if (s_mapeamento)
            return;
        // Set before the insert, so a seed that fails is not tried again by the tests that follow
        // in the same process.
        s_mapeamento = true;
        // Four categories steer the tests: 4601 has learned codes, 4602 has none for CFOP or
        // taxes, 4603 gets automatic rules later and 4604 gets no ICMS rule. Supplier 3001 has one
        // material for P-100 and two for P-200, while P-300 belongs to supplier 3002. The learned
        // ICMS keys come in several widths, such as '020', '101' and '00', because an NF-e gives
        // origin plus CST or a CSOSN, and a CT-e gives the bare CST.
        exec(u"UPDATE korva_ven.entidade SET uf = 'SP' WHERE id_entidade = 3001;"
             "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario,"
             " devolucao) VALUES (4601, 'Compra mapeada', 0, 0), (4602, 'Outra compra', 0, 0),"
             " (4603, 'Compra pelas regras', 0, 0), (4604, 'Compra sem regra', 0, 0);"
             "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, operacao, tipo_natureza, nome) VALUES"
             " (1102, 'E', 'DE', 'Compra para comercialização'), (1101, 'E', 'DE', 'Compra para industrialização'),"
             " (1353, 'E', 'DE', 'Frete no estado'), (2102, 'E', 'FE', 'Compra de fora do estado'), (2353, 'E', 'FE', 'Frete de fora do estado'),"
             " (3102, 'E', 'FE', 'Compra do exterior'), (5102, 'S', 'DS', 'Venda')"
             " ON CONFLICT (codigo_natureza_operacao) DO UPDATE SET operacao = EXCLUDED.operacao,"
             " tipo_natureza = EXCLUDED.tipo_natureza, nome = EXCLUDED.nome;"
             "INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao,"
             " codigo_tipo_reducao) VALUES ('000', 'Tributada', 1, 0), ('020', 'Com redução', 1, 1),"
             " ('070', 'Redução com ST', 1, 1), ('040', 'Isenta', 2, 0), ('060', 'ST anterior', 3, 0),"
             " ('090', 'Outras', 3, 0)"
             " ON CONFLICT (codigo_situacao_tributaria) DO UPDATE SET codigo_tipo_tributacao = EXCLUDED.codigo_tipo_tributacao,"
             " codigo_tipo_reducao = EXCLUDED.codigo_tipo_reducao, descricao = EXCLUDED.descricao;"
             "INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, operacao,"
             " codigo_tipo_tributacao) VALUES ('00', 'Entrada com crédito', 'E', 1), ('49', 'Outras entradas', 'E', 3),"
             " ('50', 'Saída tributada', 'S', 1)"
             " ON CONFLICT (codigo_situacao_ipi) DO UPDATE SET operacao = EXCLUDED.operacao,"
             " codigo_tipo_tributacao = EXCLUDED.codigo_tipo_tributacao;"
             "INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, descricao, operacao,"
             " codigo_tipo_tributacao, aliq_pis_nao_cumulativo, aliq_cofins_nao_cumulativo, aliq_pis_cumulativo,"
             " aliq_cofins_cumulativo) VALUES ('50', 'Crédito', 'E', 1, 1.65, 7.6, 0.65, 3),"
             " ('70', 'Sem crédito', 'E', 2, NULL, NULL, NULL, NULL)"
             " ON CONFLICT (codigo_situacao_tributaria) DO UPDATE SET operacao = EXCLUDED.operacao,"
             " codigo_tipo_tributacao = EXCLUDED.codigo_tipo_tributacao,"
             " aliq_pis_nao_cumulativo = EXCLUDED.aliq_pis_nao_cumulativo,"
             " aliq_cofins_nao_cumulativo = EXCLUDED.aliq_cofins_nao_cumulativo;"
             "INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm) VALUES (4601, '02013000')"
             " ON CONFLICT DO NOTHING;"
             "INSERT INTO korva_mat.material (codigo_material, nome, id_classificacao_fiscal) VALUES"
             " (4601, 'Carcaça bovina', 4601), (4602, 'Sal grosso', NULL), (4603, 'Sal refinado', NULL),"
             " (4604, 'Frete de compra', NULL), (4605, 'Pedágio', NULL);"
             "UPDATE korva_mat.material SET situacao = 'D' WHERE codigo_material BETWEEN 4601 AND 4605;"
             "INSERT INTO korva_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor)"
             " VALUES (4601, 3001, 'P-100'), (4603, 3001, 'P-200'), (4602, 3001, 'P-200'), (4602, 3002, 'P-300');"
             "INSERT INTO korva_mat.depara_natureza_operacao VALUES (4601, 4601, '5102', '1102'), (4602, 4601, '5353', '1353');"
             "INSERT INTO korva_mat.depara_situacao_tributaria VALUES (4601, 4601, '020', '020'), (4602, 4601, '000', '000'),"
             " (4603, 4601, '030', '060'), (4604, 4601, '101', '090'), (4605, 4601, '00', '000');"
             "INSERT INTO korva_mat.depara_situacao_tributaria_ipi VALUES (4601, 4601, '050', '49'),"
             " (4602, 4601, '053', '49');"
             "INSERT INTO korva_mat.depara_st_pis_cofins VALUES (4601, 4601, '01', '50'), (4602, 4601, '07', '50');"
             "INSERT INTO korva_mat.parametro_import_xml_cte (id_parametro_import_xml_cte, sequencial_categoria_entrada,"
             " material_descricao_de, codigo_material, unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi,"
             " cst_pis_cofins, aliquota_pis, aliquota_cofins) VALUES"
             " (4601, 4601, 'Frete Peso', 4604, 'UN', '090', 0, '49', 0, '70', 0, 0),"
             " (4602, 4602, 'PEDAGIO', 4605, 'UN', '090', 0, '49', 0, '70', 0, 0);"
             // Two earlier items of material 4602, CFOP 1102: the later one counts.
             "INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, data_entrada)"
             " VALUES (46001, 301, 3001, DATE '2026-11-01'), (46002, 301, 3001, DATE '2026-11-20');"
             "INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
             " codigo_natureza_operacao, situacao_tributaria_ipi) VALUES (46001, 46002, 4602, 1102, '49'),"
             " (46002, 46001, 4602, 1102, '00');"_s);
    }

    // Asks the view's model for the flag of the cell in row 0, whichever row the test last typed
    // into. An unknown field name gives false, the same answer as a read-only column.
    bool editavel(Tela& t, const char* nome)
    {
        const int coluna = t.grdItens->datasetModel()->columnOf(QLatin1String(nome));
        return coluna >= 0 && (t.grdItens->model()->flags(t.grdItens->model()->index(0, coluna)) & Qt::ItemIsEditable);
    }

    // Looks the column up by field name and needs it both present and not hidden, so false can
    // mean either an unknown field or a hidden column.
    bool visivel(Tela& t, const char* nome)
    {
        const int coluna = t.grdItens->datasetModel()->columnOf(QLatin1String(nome));
        return coluna >= 0 && !t.grdItens->isColumnHidden(coluna);
    }

    // Static because googletest creates a new fixture object for every test; an ordinary member
    // would start false again and repeat the seed.
    static inline bool s_mapeamento = false;
};

// Keeps null apart from zero: null reads "nulo" and a stored 0 reads "0". QString::number gives
// six significant digits by default, so 1358.02 survives whole but 12345.67 would read 12345.7.
// Expected values have to fit in that.
QString numeroDe(db::Field& f) { return f.isNull() ? u"nulo"_s : QString::number(f.asFloat()); }

// ---- the mapping, rules off ----

TEST_F(MapeamentoTest, OsItensDaNFePelosCodigosAprendidos)
{
    DocumentoFiscalXml d = nfe(4611);
    // 1: mapped, ICMS20, IPI of 50 on 1000, PIS 02 and COFINS 01 on 1000.
    DocumentoFiscalXml::Grupo a = produto(d, "P-100", "5102", "1000.00");
    // Origin 0 and CST 20 together form the 020 expected in IcmsDe. The figures agree: 1000 less
    // 33.33% is 666.70, and 12% of that is 80.00.
    a.com(u"imposto/ICMS/ICMS20/orig"_s, u"0"_s).com(u"imposto/ICMS/ICMS20/CST"_s, u"20"_s)
        .com(u"imposto/ICMS/ICMS20/pRedBC"_s, u"33.33"_s).com(u"imposto/ICMS/ICMS20/vBC"_s, u"666.70"_s)
        .com(u"imposto/ICMS/ICMS20/pICMS"_s, u"12.00"_s).com(u"imposto/ICMS/ICMS20/vICMS"_s, u"80.00"_s);
    // The IPI is added to the item's value, so ProdutoValorLiquido expects 1000 + 50 = 1050. The
    // document writes CST 50 while the learned row is keyed '050', and IpiPara still has to reach
    // 49.
    a.com(u"imposto/IPI/cEnq"_s, u"999"_s).com(u"imposto/IPI/IPITrib/CST"_s, u"50"_s)
        .com(u"imposto/IPI/IPITrib/vBC"_s, u"1000.00"_s).com(u"imposto/IPI/IPITrib/pIPI"_s, u"5.00"_s)
        .com(u"imposto/IPI/IPITrib/vIPI"_s, u"50.00"_s);
    // PIS and COFINS carry different CSTs on purpose of the check: CofinsDe expects the PIS one,
    // 02, yet the learned rows know just 01 and 07, so CofinsPara 50 has to come through the
    // COFINS code.
    a.com(u"imposto/PIS/PISAliq/CST"_s, u"02"_s).com(u"imposto/PIS/PISAliq/vBC"_s, u"1000.00"_s)
        .com(u"imposto/PIS/PISAliq/pPIS"_s, u"1.65"_s).com(u"imposto/PIS/PISAliq/vPIS"_s, u"16.50"_s);
    a.com(u"imposto/COFINS/COFINSAliq/CST"_s, u"01"_s).com(u"imposto/COFINS/COFINSAliq/vBC"_s, u"1000.00"_s)
        .com(u"imposto/COFINS/COFINSAliq/pCOFINS"_s, u"7.60"_s).com(u"imposto/COFINS/COFINSAliq/vCOFINS"_s, u"76.00"_s);
    // 2: two materials for the code, ICMS00, no IPI group, PIS/COFINS NT without a base.
    DocumentoFiscalXml::Grupo b = produto(d, "P-200", "5102", "1000.00");
    // With P-200 registered for materials 4602 and 4603, ProdutoPara expects 4602, the one with
    // earlier entries. Those entries also explain IpiPara 49 on an item without IPI: the later
    // note used 49 and the older one 00.
    b.com(u"imposto/ICMS/ICMS00/orig"_s, u"0"_s).com(u"imposto/ICMS/ICMS00/CST"_s, u"00"_s)
        .com(u"imposto/ICMS/ICMS00/vBC"_s, u"1000.00"_s).com(u"imposto/ICMS/ICMS00/pICMS"_s, u"12.00"_s)
        .com(u"imposto/ICMS/ICMS00/vICMS"_s, u"120.00"_s);
    // The NT groups bring a CST and no figures. Code 07 maps to 50, whose registered
    // non-cumulative rates then apply to the net value: 1.65% of 1000 is 16.5 and 7.6% is 76.
    b.com(u"imposto/PIS/PISNT/CST"_s, u"07"_s).com(u"imposto/COFINS/COFINSNT/CST"_s, u"07"_s);
    // 3: a code the supplier never sent, ICMS30 with its ST reduction.
    DocumentoFiscalXml::Grupo c = produto(d, "P-999", "5102", "200.00");
    // The learned CFOP and ICMS codes are keyed by category and not by material, so this item
    // still expects 1102 and 030 to 060 while ProdutoPara stays empty. Without a plain ICMS base
    // its rate is 0 and its value null.
    c.com(u"imposto/ICMS/ICMS30/orig"_s, u"0"_s).com(u"imposto/ICMS/ICMS30/CST"_s, u"30"_s)
        .com(u"imposto/ICMS/ICMS30/pRedBCST"_s, u"10.00"_s).com(u"imposto/ICMS/ICMS30/vBCST"_s, u"50.00"_s)
        .com(u"imposto/ICMS/ICMS30/pICMSST"_s, u"18.00"_s).com(u"imposto/ICMS/ICMS30/vICMSST"_s, u"9.00"_s);
    // 4: a Simples Nacional credit.
    DocumentoFiscalXml::Grupo e = produto(d, "P-300", "5102", "100.00");
    // A CSOSN has three digits already, so IcmsDe expects 101 without the origin in front. The
    // credit's percentage and amount stand in for ICMS rate and value, both 2.5. P-300 is
    // registered for another supplier, so no material is found.
    e.com(u"imposto/ICMS/ICMSSN101/orig"_s, u"0"_s).com(u"imposto/ICMS/ICMSSN101/CSOSN"_s, u"101"_s)
        .com(u"imposto/ICMS/ICMSSN101/pCredSN"_s, u"2.50"_s).com(u"imposto/ICMS/ICMSSN101/vCredICMSSN"_s, u"2.50"_s);

    mapeia(d, [&](Tela& t, ScriptedDialogs&) {
        EXPECT_TRUE(t.lbPreenchimento->isVisible());
        // Types the date as day, month, year and then the category; leaving the category is what
        // starts the mapping. Everything checked after this call depends on that exit having run.
        preenche(t, u"16122026"_s, u"4601"_s);
        EXPECT_EQ(erros(), QStringList{});
        EXPECT_FALSE(t.lbPreenchimento->isVisible());
        EXPECT_EQ(t.lblCategoria->text(), u"Compra mapeada"_s);
        EXPECT_EQ(t.SeqCategoriaEntrada().toDouble(), kCategoria);
        ASSERT_EQ(t.RxMemoryData->recordCount(), 4);
        // One row per grid field and one expected text per item, in document order. Text fields
        // use "" for empty, numeric ones use "nulo" for null, so "0" in a numeric field means a
        // stored zero.
        const struct {
            const char* campo;
            QString esperado[4];
        } casos[] = {
            {"ProdutoPara", {u"4601"_s, u"4602"_s, u""_s, u""_s}},
            {"CfopPara", {u"1102"_s, u"1102"_s, u"1102"_s, u"1102"_s}},
            {"IcmsDe", {u"020"_s, u"000"_s, u"030"_s, u"101"_s}},
            {"IcmsPara", {u"020"_s, u"000"_s, u"060"_s, u"090"_s}},
            {"ReducaoIcms", {u"33.33"_s, u"nulo"_s, u"nulo"_s, u"nulo"_s}},
            {"AliquotaIcms", {u"12"_s, u"12"_s, u"0"_s, u"2.5"_s}},
            {"ValorIcms", {u"80"_s, u"120"_s, u"nulo"_s, u"2.5"_s}},
            {"ALIQUOTA_RED_ICMS_ST_RETIDO", {u"nulo"_s, u"nulo"_s, u"10"_s, u"nulo"_s}},
            {"FORMATO_ICMS_ST_RETIDO", {u"nulo"_s, u"nulo"_s, u"1"_s, u"nulo"_s}},
            {"IpiDe", {u"50"_s, u""_s, u""_s, u""_s}},
            {"IpiPara", {u"49"_s, u"49"_s, u""_s, u""_s}},
            {"ValorIPI", {u"50"_s, u"nulo"_s, u"nulo"_s, u"nulo"_s}},
            {"CofinsDe", {u"02"_s, u"07"_s, u""_s, u""_s}},
            {"CofinsPara", {u"50"_s, u"50"_s, u""_s, u""_s}},
            {"AliquotaPis", {u"1.65"_s, u"1.65"_s, u"0"_s, u"0"_s}},
            {"BaseCalculoPIS", {u"1050"_s, u"1000"_s, u"nulo"_s, u"nulo"_s}},
            {"ValorPIS", {u"16.5"_s, u"16.5"_s, u"nulo"_s, u"nulo"_s}},
            {"AliquotaCofins", {u"7.6"_s, u"7.6"_s, u"0"_s, u"0"_s}},
            {"BaseCalculoCofins", {u"1000"_s, u"1000"_s, u"nulo"_s, u"nulo"_s}},
            {"ValorCofins", {u"76"_s, u"76"_s, u"nulo"_s, u"nulo"_s}},
            {"ProdutoValorLiquido", {u"1050"_s, u"1000"_s, u"200"_s, u"100"_s}},
        };
        for (const auto& c : casos)
            for (int linha = 0; linha < 4; ++linha) {
                // Taken by reference from the current dataset record, so it is read at once and
                // not kept while another row is visited.
                db::Field& f = campo(t, linha, c.campo);
                // The field's type picks the form: codes are compared as text, because "020" as a
                // number would lose its leading zero, and amounts go through numeroDe so that null
                // and 0 stay distinct.
                const QString visto = f.dataType() == db::DataType::String ? f.asString() : numeroDe(f);
                EXPECT_EQ(visto, c.esperado[linha]) << c.campo << " linha " << linha;
            }
        // The freedom to change the PIS/COFINS rates is granted by the first mapping and taken
        // back by the second category typed further down, so the order of the two checks matters.
        EXPECT_TRUE(t.permiteAlterarAliqPISCOFINS);
        EXPECT_EQ(t.CstIPI, u""_s);
        EXPECT_FALSE(t.btnVisualizaRegrasImpostos->isVisible());
        // The column follows the current row's ICMS: the last item's 101 is no situation.
        EXPECT_FALSE(visivel(t, "ReducaoIcms"));

        // A later category maps nothing again and ends the default rates' freedom.
        preenche(t, u"16122026"_s, u"4602"_s);
        EXPECT_EQ(erros(), QStringList{});
        EXPECT_EQ(t.RxMemoryData->recordCount(), 4);
        EXPECT_EQ(campo(t, 0, "ProdutoPara").asString(), u"4601"_s);
        EXPECT_FALSE(t.permiteAlterarAliqPISCOFINS);
        // Still the category that did the mapping, not the 4602 now on the screen. The rows and
        // their codes therefore belong to 4601 even though the user sees another category.
        EXPECT_EQ(t.old_Categoria, kCategoria);
    });
}

TEST_F(MapeamentoTest, OsComponentesDoCTe)
{
    // No component: the freight row.
    DocumentoFiscalXml frete = cte(4621);
    // With no vPrest/Comp group the screen has to make one row itself, described as FRETE, with
    // quantity 1 and the service's total of 320 as both unit price and value.
    frete.com(u"ide/CFOP"_s, u"5353"_s).com(u"vPrest/vTPrest"_s, u"320.00"_s);
    frete.com(u"imp/ICMS/ICMS00/CST"_s, u"00"_s).com(u"imp/ICMS/ICMS00/vBC"_s, u"320.00"_s)
        .com(u"imp/ICMS/ICMS00/pICMS"_s, u"12.00"_s).com(u"imp/ICMS/ICMS00/vICMS"_s, u"38.40"_s);
    mapeiaCTe(frete, [&](Tela& t, ScriptedDialogs&) {
        preenche(t, u"16122026"_s, u"4601"_s);
        EXPECT_EQ(erros(), QStringList{});
        ASSERT_EQ(t.RxMemoryData->recordCount(), 1);
        EXPECT_EQ(campo(t, 0, "ProdutoDescricao").asString(), u"FRETE"_s);
        EXPECT_EQ(campo(t, 0, "ProdutoQtde").asFloat(), 1);
        EXPECT_EQ(campo(t, 0, "ProdutoUnitario").asFloat(), 320);
        EXPECT_EQ(campo(t, 0, "ProdutoValor").asFloat(), 320);
        EXPECT_EQ(campo(t, 0, "CfopPara").asString(), u"1353"_s);
        // A CT-e has no origin digit, so the code stays the two-digit 00. The learned row keyed
        // '00' turns it into 000; the NF-e's '000' row would not match this text.
        EXPECT_EQ(campo(t, 0, "IcmsDe").asString(), u"00"_s);
        EXPECT_EQ(campo(t, 0, "IcmsPara").asString(), u"000"_s);
        EXPECT_EQ(campo(t, 0, "IpiDe").asString(), u""_s);
    });
    // Read again after the screen's run has returned, to catch messages raised after the callback.
    // It also leaves the list empty for the next document.
    EXPECT_EQ(erros(), QStringList{});

    // Three components: one registered, one of another category, one unknown.
    DocumentoFiscalXml tres = cte(4622);
    tres.com(u"ide/CFOP"_s, u"5353"_s).com(u"vPrest/vTPrest"_s, u"160.00"_s);
    // The document writes FRETE PESO and the parameter row Frete Peso, so finding material 4604
    // shows the match ignores case. PEDAGIO is registered for category 4602 and has to stay
    // unmapped here. The three values add up to the 160 of vTPrest.
    for (auto [nome, valor] : {std::pair{"FRETE PESO", "100.00"}, {"PEDAGIO", "50.00"}, {"OUTROS", "10.00"}})
        tres.novo(u"vPrest/Comp"_s).com(u"xNome"_s, QLatin1String(nome)).com(u"vComp"_s, QLatin1String(valor));
    tres.com(u"imp/ICMS/ICMS00/CST"_s, u"00"_s).com(u"imp/ICMS/ICMS00/vBC"_s, u"160.00"_s)
        .com(u"imp/ICMS/ICMS00/pICMS"_s, u"12.00"_s).com(u"imp/ICMS/ICMS00/vICMS"_s, u"19.20"_s);
    mapeiaCTe(tres, [&](Tela& t, ScriptedDialogs&) {
        preenche(t, u"16122026"_s, u"4601"_s);
        EXPECT_EQ(erros(), QStringList{});
        ASSERT_EQ(t.RxMemoryData->recordCount(), 3);
        // For the registered component the material, unit, description, IPI and PIS/COFINS codes
        // come from its parameter row. Its ICMS does not: the row says 090, but 000 is expected,
        // learned from the document's 00. The description is the parameter's text too, not the
        // material's name.
        const struct {
            const char* campo;
            QString esperado[3];
        } casos[] = {
            {"ProdutoValor", {u"100"_s, u"50"_s, u"10"_s}},
            {"ProdutoPara", {u"4604"_s, u""_s, u""_s}},
            {"UnidadeMedida", {u"UN"_s, u""_s, u""_s}},
            {"DescricaoProdutoPara", {u"Frete Peso"_s, u""_s, u""_s}},
            {"IcmsPara", {u"000"_s, u"000"_s, u"000"_s}},
            {"IpiDe", {u""_s, u""_s, u"053"_s}},
            {"IpiPara", {u"49"_s, u""_s, u"49"_s}},
            {"CofinsPara", {u"70"_s, u""_s, u""_s}},
            // The document's 19,20 spread by value, written once.
            {"ValorIcms", {u"12"_s, u"6"_s, u"1.2"_s}},
            {"BaseCalculoIcms", {u"100"_s, u"50"_s, u"10"_s}},
        };
        for (const auto& c : casos)
            for (int linha = 0; linha < 3; ++linha) {
                db::Field& f = campo(t, linha, c.campo);
                const QString visto = f.dataType() == db::DataType::String ? f.asString() : numeroDe(f);
                EXPECT_EQ(visto, c.esperado[linha]) << c.campo << " linha " << linha;
            }
        // The 053 expected in IpiDe for the unknown component is also kept on the screen, and the
        // learned codes turn it into 49. After an NF-e the same member is expected empty.
        EXPECT_EQ(t.CstIPI, u"053"_s);
    });
    EXPECT_EQ(erros(), QStringList{});
}

// A CT-e's ICMS is the service's, counted once: whatever of its components
// are registered, the rows' ICMS and bases add up to the document's.
TEST_F(MapeamentoTest, OICMSDoCTeUmaVezPelosComponentes)
{
    // Registered for the category only within this test.
    exec(u"INSERT INTO korva_mat.parametro_import_xml_cte (id_parametro_import_xml_cte, sequencial_categoria_entrada,"
         " material_descricao_de, codigo_material, unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi,"
         " cst_pis_cofins, aliquota_pis, aliquota_cofins) VALUES"
         " (4691, 4601, 'PEDAGIO', 4605, 'UN', '090', 0, '49', 0, '70', 0, 0)"_s);
    // One entry per component in every list. The ICMS is split by value: 38.46 x 200 / 320.50 = 24
    // and 38.46 x 120.50 / 320.50 = 14.46, which add up to 38.46 again. A first ICMS of "0" also
    // tells the loop to build a document without an ICMS value.
    const struct Caso {
        const char* nome;
        std::vector<std::pair<const char*, const char*>> componentes;
        QStringList icms, bases, materiais;
    } casos[] = {
        {"um componente sem cadastro", {{"OUTROS", "320.50"}}, {u"38.46"_s}, {u"320.5"_s}, {u""_s}},
        {"dois sem cadastro", {{"OUTROS", "200.00"}, {"TAXA", "120.50"}}, {u"24"_s, u"14.46"_s},
         {u"200"_s, u"120.5"_s}, {u""_s, u""_s}},
        {"um cadastrado, um não", {{"FRETE PESO", "200.00"}, {"OUTROS", "120.50"}}, {u"24"_s, u"14.46"_s},
         {u"200"_s, u"120.5"_s}, {u"4604"_s, u""_s}},
        {"todos cadastrados", {{"FRETE PESO", "200.00"}, {"PEDAGIO", "120.50"}}, {u"24"_s, u"14.46"_s},
         {u"200"_s, u"120.5"_s}, {u"4604"_s, u"4605"_s}},
        {"sem o ICMS: a base é o preço", {{"OUTROS", "100.00"}, {"TAXA", "220.50"}}, {u"0"_s, u"0"_s},
         {u"100"_s, u"220.5"_s}, {u""_s, u""_s}},
    };
    // Incremented before use, so the five cases become documents 4681 to 4685, one number for
    // each.
    int numero = 4680;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DocumentoFiscalXml d = cte(++numero);
        // The total is the same in every case and equals the sum of its components, for example
        // 100.00 + 220.50. A new case has to keep that, or its bases could no longer add up to the
        // document's.
        d.com(u"ide/CFOP"_s, u"5353"_s).com(u"vPrest/vTPrest"_s, u"320.50"_s);
        for (const auto& [nome, valor] : c.componentes)
            d.novo(u"vPrest/Comp"_s).com(u"xNome"_s, QLatin1String(nome)).com(u"vComp"_s, QLatin1String(valor));
        // Picks the tax group from the expected result. ICMS00 carries base, rate and value, 12%
        // of 320.50 being 38.46; ICMS45 with CST 40 carries none of them, so the bases expected
        // there come from the component prices.
        if (c.icms.first() != u"0"_s)
            d.com(u"imp/ICMS/ICMS00/CST"_s, u"00"_s).com(u"imp/ICMS/ICMS00/vBC"_s, u"320.50"_s)
                .com(u"imp/ICMS/ICMS00/pICMS"_s, u"12.00"_s).com(u"imp/ICMS/ICMS00/vICMS"_s, u"38.46"_s);
        else
            d.com(u"imp/ICMS/ICMS45/CST"_s, u"40"_s);
        mapeiaCTe(d, [&](Tela& t, ScriptedDialogs&) {
            preenche(t, u"16122026"_s, u"4601"_s);
            EXPECT_EQ(erros(), QStringList{});
            // Stops the callback if the rows and components differ in number, since the loop below
            // reads a row for every component. A fatal check inside a lambda leaves just the
            // lambda, so the outer loop goes on with the next case.
            ASSERT_EQ(t.RxMemoryData->recordCount(), int(c.componentes.size()));
            QStringList icms, bases, materiais;
            for (int linha = 0; linha < int(c.componentes.size()); ++linha) {
                icms << numeroDe(campo(t, linha, "ValorIcms"));
                bases << numeroDe(campo(t, linha, "BaseCalculoIcms"));
                materiais << campo(t, linha, "ProdutoPara").asString();
            }
            // Whole lists are compared, so a share landing on the wrong component fails even when
            // the total is right.
            EXPECT_EQ(icms, c.icms);
            EXPECT_EQ(bases, c.bases);
            EXPECT_EQ(materiais, c.materiais);
        });
        EXPECT_EQ(erros(), QStringList{});
    }
    // The seed is shared, and the test of the three components expects PEDAGIO to be unknown to
    // category 4601. Leaving this row behind would give it material 4605 there.
    exec(u"DELETE FROM korva_mat.parametro_import_xml_cte WHERE id_parametro_import_xml_cte = 4691"_s);
}

// An NF-e the manager holds in ISO-8859-1, as its declaration says: its
// accents reach the items as written.
TEST_F(MapeamentoTest, UmaNFeEmLatin1ChegaComSeusAcentos)
{
    // The item is built by hand because it needs a description of its own with accents, which the
    // produto helper has no argument for.
    DocumentoFiscalXml d = nfe(4690);
    d.item().com(u"prod/cProd"_s, u"P-100"_s).com(u"prod/xProd"_s, u"Açúcar cristal, fração única"_s)
        .com(u"prod/CFOP"_s, u"5102"_s).com(u"prod/qCom"_s, u"1.0000"_s).com(u"prod/vProd"_s, u"10.00"_s);
    // The declaration and the bytes have to change together: the text is decoded from UTF-8, its
    // declaration renamed and the result written with one byte per character. Changing just one of
    // the two would make the reader decode the accents wrongly.
    const QByteArray latin1 =
        QString::fromUtf8(d.xml()).replace(u"encoding=\"UTF-8\""_s, u"encoding=\"ISO-8859-1\""_s).toLatin1();
    // Checks the input before the import: ç and ã in "fração" must be the single bytes E7 and E3.
    // In UTF-8 they would take two bytes each and the test would prove nothing about Latin-1.
    ASSERT_TRUE(latin1.contains("a\xE7\xE3o"));
    // Stores the prepared bytes under the document's key. The mapeia helper takes the document
    // object and not bytes, so the steps from storing to importing are spelled out here.
    guarda(d.chave(), latin1);
    ScriptedDialogs dialogs;
    naImportacao(dialogs, [&](TF_Dados_XML_Novo& dlg) {
        // The checks are registered before importa is called, because the import is what brings
        // the mapping screen up.
        esperaTela(dialogs, [&](Tela& t) {
            preenche(t, u"16122026"_s, u"4601"_s);
            EXPECT_EQ(erros(), QStringList{});
            ASSERT_EQ(t.RxMemoryData->recordCount(), 1);
            EXPECT_EQ(campo(t, 0, "ProdutoDescricao").asString(), u"Açúcar cristal, fração única"_s);
        });
        importa(dlg, d.chave());
    });
    EXPECT_EQ(erros(), QStringList{});
}

// The ICMS, ICMS ST and IPI rates, bases and values of an NF-e item and of a
// CT-e component without a parameter row, as the document writes them (a
// point before the decimals, a thousand without a mark); the ST base and
// value the document leaves out stay empty (its group reads the ST rate as 0).
TEST_F(MapeamentoTest, OsValoresDosImpostosComoODocumentoOsEscreve)
{
    // Shared by both documents: the ST rate reads 0 while its base and value are null, in the
    // order rate, base, value.
    const QStringList semST{u"0"_s, u"nulo"_s, u"nulo"_s};
    // monta fills in a new document, and cte chooses its kind and the way it is opened. An empty
    // liquido means the net value is not checked for that case.
    const struct {
        const char* nome;
        bool cte;
        std::function<void(DocumentoFiscalXml&)> monta;
        QStringList icms, ipi; // rate, base, value
        QString liquido;
    } casos[] = {
        {"item da NF-e", false,
         [](DocumentoFiscalXml& d) {
             // The amounts are rounded to cents as the document states them: 18% of 1234.56 is
             // 222.2208, written 222.22, and 10% is 123.456, written 123.46. The net value adds
             // the IPI: 1234.56 + 123.46 = 1358.02. A misread decimal point would show in any of
             // them.
             produto(d, "P-100", "5102", "1234.56").com(u"imposto/ICMS/ICMS00/orig"_s, u"0"_s)
                 .com(u"imposto/ICMS/ICMS00/CST"_s, u"00"_s).com(u"imposto/ICMS/ICMS00/vBC"_s, u"1234.56"_s)
                 .com(u"imposto/ICMS/ICMS00/pICMS"_s, u"18.00"_s).com(u"imposto/ICMS/ICMS00/vICMS"_s, u"222.22"_s)
                 .com(u"imposto/IPI/cEnq"_s, u"999"_s).com(u"imposto/IPI/IPITrib/CST"_s, u"50"_s)
                 .com(u"imposto/IPI/IPITrib/vBC"_s, u"1234.56"_s).com(u"imposto/IPI/IPITrib/pIPI"_s, u"10.00"_s)
                 .com(u"imposto/IPI/IPITrib/vIPI"_s, u"123.46"_s);
         },
         {u"18"_s, u"1234.56"_s, u"222.22"_s}, {u"10"_s, u"1234.56"_s, u"123.46"_s}, u"1358.02"_s},
        {"componente do CT-e sem parâmetro", true,
         [](DocumentoFiscalXml& d) {
             d.com(u"ide/CFOP"_s, u"5353"_s).com(u"vPrest/vTPrest"_s, u"1234.56"_s);
             // A single component worth the whole service takes the whole ICMS, so 148.15 arrives
             // undivided: 12% of 1234.56 is 148.1472. Its IPI figures are expected as stored zeros
             // and not as nulls.
             d.novo(u"vPrest/Comp"_s).com(u"xNome"_s, u"OUTROS"_s).com(u"vComp"_s, u"1234.56"_s);
             d.com(u"imp/ICMS/ICMS00/CST"_s, u"00"_s).com(u"imp/ICMS/ICMS00/vBC"_s, u"1234.56"_s)
                 .com(u"imp/ICMS/ICMS00/pICMS"_s, u"12.00"_s).com(u"imp/ICMS/ICMS00/vICMS"_s, u"148.15"_s);
         },
         {u"12"_s, u"1234.56"_s, u"148.15"_s}, {u"0"_s, u"0"_s, u"0"_s}, {}},
    };
    int numero = 4680;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        DocumentoFiscalXml d = c.cte ? cte(++numero) : nfe(++numero);
        c.monta(d);
        // One set of checks for both kinds of document, handed to mapeia or mapeiaCTe below, which
        // take the same callback form.
        const auto confere = [&](Tela& t, ScriptedDialogs&) {
            preenche(t, u"16122026"_s, u"4601"_s);
            EXPECT_EQ(erros(), QStringList{});
            ASSERT_EQ(t.RxMemoryData->recordCount(), 1);
            // Reads the named fields of the first row in the order given, which has to match the
            // rate, base, value order of the expected lists.
            const auto valores = [&t](std::initializer_list<const char*> campos) {
                QStringList v;
                for (const char* nome : campos)
                    v << numeroDe(campo(t, 0, nome));
                return v;
            };
            EXPECT_EQ(valores({"AliquotaIcms", "BaseCalculoIcms", "ValorIcms"}), c.icms);
            EXPECT_EQ(valores({"AliquotaIcmsST", "BaseCalculoIcmsST", "ValorIcmsST"}), semST);
            EXPECT_EQ(valores({"AliquotaIPI", "BaseCalculoIPI", "ValorIPI"}), c.ipi);
            if (!c.liquido.isEmpty()) {
                EXPECT_EQ(numeroDe(campo(t, 0, "ProdutoValorLiquido")), c.liquido);
            }
        };
        if (c.cte)
            mapeiaCTe(d, confere);
        else
            mapeia(d, confere);
    }
}

// The category exit's refusal and the filling hint as the date and category are typed.
TEST_F(MapeamentoTest, ACategoriaNaoCadastradaEADicaDePreenchimento)
{
    DocumentoFiscalXml d = nfe(4631);
    // CST 20 with a reduction makes the current row's ICMS 020, which the last check of this test
    // needs for the reduction column to show.
    produto(d, "P-100", "5102", "10.00").com(u"imposto/ICMS/ICMS20/orig"_s, u"0"_s)
        .com(u"imposto/ICMS/ICMS20/CST"_s, u"20"_s).com(u"imposto/ICMS/ICMS20/pRedBC"_s, u"10.00"_s);
    mapeia(d, [&](Tela& t, ScriptedDialogs&) {
        // Each step types into the date (D) or the category (C), or leaves the category (tab).
        const QString naoCadastrada = u"Categoria de entrada não cadastrada"_s;
        // The hint goes away once there is a date and a category number other than 0, whether or
        // not that category exists: 12 with a date hides it, while 12 without one, 0 and abc keep
        // it. The steps build on one another, so their order matters.
        const struct {
            char onde;
            QString texto;
            bool dica;
        } passos[] = {{'D', u""_s, true},  {'C', u"12"_s, true}, {'T', {}, true},     {'C', u"0"_s, true},
                      {'C', u"abc"_s, true}, {'D', u"16122026"_s, true}, {'C', u"12"_s, false}, {'T', {}, false}};
        for (const auto& p : passos) {
            SCOPED_TRACE(std::string(1, p.onde) + p.texto.toStdString());
            if (p.onde == 'T') {
                test::UiDriver::tab();
                // 12 is no category: the exit refuses and keeps the focus.
                EXPECT_EQ(erros(), QStringList{naoCadastrada});
                EXPECT_TRUE(t.edt_CategoriaEntrada->hasFocus());
            } else {
                ui::Edit* e = p.onde == 'D' ? t.edt_Data : t.edt_CategoriaEntrada;
                e->setFocus();
                e->selectAll();
                // Needed for the steps with empty text: typing nothing over a selection would
                // leave the old text in place.
                test::UiDriver::press(Qt::Key_Delete);
                test::UiDriver::type(p.texto);
            }
            EXPECT_EQ(t.lbPreenchimento->isVisible(), p.dica);
        }
        EXPECT_TRUE(t.edt_CategoriaEntrada->hasFocus());
        EXPECT_EQ(t.RxMemoryData->recordCount(), 0);
        // No category has mapped the items yet, so the valid one typed below still gets its
        // mapping despite the two refusals before it.
        EXPECT_EQ(t.old_Categoria, 0);
        // The current ICMS 020 reduces its base: the column shows.
        t.edt_CategoriaEntrada->selectAll();
        // The refused 12 holds the focus on its field, so it is cleared before date and category
        // are filled in again.
        test::UiDriver::press(Qt::Key_Delete);
        preenche(t, u"16122026"_s, u"4601"_s);
        EXPECT_EQ(erros(), QStringList{});
        EXPECT_TRUE(visivel(t, "ReducaoIcms"));
    });
}

// ---- the PARA codes as the user types them ----

TEST_F(MapeamentoTest, OsCodigosFiscaisDigitadosNaGrade)
{
    // The supplier's CFOP sets what each row accepts: 5102 asks for entry codes within the state,
    // 6102 for codes from outside it and 7101 for codes from abroad. The fourth item already has
    // an entry code, 1102, and a value of 500 for the PIS/COFINS check.
    DocumentoFiscalXml d = nfe(4641);
    produto(d, "P-100", "5102", "100.00");
    produto(d, "P-100", "6102", "100.00");
    produto(d, "P-100", "7101", "100.00");
    produto(d, "P-100", "1102", "500.00");
    mapeia(d, [&](Tela& t, ScriptedDialogs& dialogs) {
        // Category 4602 has no learned tax codes, so the codes compared below are the ones typed.
        preenche(t, u"16122026"_s, u"4602"_s);
        ASSERT_EQ(t.RxMemoryData->recordCount(), 4);
        const QString dentro = u" - O CFOP informado 2102 está inválido para esta operação! Somente é permitido gravar"
                               " CFOP de Entrada para utilização Dentro do Estado! Por favor, verifique!"_s;
        // The cases run in order on the same grid, each starting from what the last one left. For
        // example, 2102 is refused in row 0 before 1102 is accepted. IPI 50 is refused because it
        // is registered as an exit code, and an empty text is accepted as clearing the cell.
        const struct {
            int linha;
            const char* campo;
            QString digitado;
            QString erro; // empty: accepted
        } casos[] = {
            {0, "CfopPara", u"2102"_s, dentro},
            {0, "CfopPara", u"1102"_s, {}},
            {1, "CfopPara", u"1102"_s,
             u" - O CFOP informado 1102 está inválido para esta operação! Somente é permitido gravar CFOP de Entrada"
             " para utilização Fora do Estado! Por favor, verifique!"_s},
            {1, "CfopPara", u"2102"_s, {}},
            {2, "CfopPara", u"2102"_s,
             u" - O CFOP informado 2102 está inválido para esta operação! Somente é permitido gravar CFOP de Entrada"
             " para utilização em Exportação! Por favor, verifique!"_s},
            {2, "CfopPara", u"3102"_s, {}},
            // An entry CFOP as the supplier's: the general list of the supplier's state.
            {3, "CfopPara", u"2102"_s, u"CFOP Inválido, ou não cadastrado!"_s},
            {3, "CfopPara", u"1101"_s, {}},
            {3, "CfopPara", u""_s, {}},
            {0, "IcmsPara", u"999"_s, u"ICMS inválido."_s},
            {0, "IcmsPara", u"020"_s, {}},
            {0, "IpiPara", u"50"_s, u"IPI inválido."_s},
            {0, "IpiPara", u"49"_s, {}},
            {0, "CofinsPara", u"999"_s, u"PIS/Cofins inválido."_s},
            {0, "IcmsPara", u""_s, {}},
            {0, "IpiPara", u""_s, {}},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE((QLatin1String(c.campo) + u' ' + c.digitado).toStdString());
            // Taken before typing, because a refused code must leave the cell as it was and not
            // empty or half typed.
            const QString antes = campo(t, c.linha, c.campo).asString();
            digita(t, c.linha, c.campo, c.digitado);
            EXPECT_EQ(erros(), c.erro.isEmpty() ? QStringList{} : QStringList{c.erro});
            EXPECT_EQ(campo(t, c.linha, c.campo).asString(), c.erro.isEmpty() ? c.digitado : antes);
        }

        // The PIS/COFINS code brings its non-cumulative rates onto the net value.
        ASSERT_EQ(campo(t, 3, "BaseCalculoPIS").asFloat(), 0);
        // Code 50 has two pairs of rates, and the non-cumulative 1.65 and 7.6 are expected, not
        // 0.65 and 3. The empty base checked just before becomes the item's 500, while ValorPIS
        // stays null.
        digita(t, 3, "CofinsPara", u"50"_s);
        EXPECT_EQ(campo(t, 3, "AliquotaPis").asFloat(), 1.65);
        EXPECT_EQ(campo(t, 3, "AliquotaCofins").asFloat(), 7.6);
        EXPECT_EQ(campo(t, 3, "BaseCalculoPIS").asFloat(), 500);
        EXPECT_EQ(campo(t, 3, "BaseCalculoCofins").asFloat(), 500);
        EXPECT_TRUE(campo(t, 3, "ValorPIS").isNull());
        EXPECT_FALSE(editavel(t, "AliquotaPis"));
        EXPECT_FALSE(editavel(t, "AliquotaIcms"));

        // The base reduction by the row's ICMS code.
        const QString semIcms = u"Para informar uma % Redução é necessário informar o ICMS. Por Favor, Verifique!"_s;
        const QString naoReduz = u"Não é possível informar o % Redução para o ICMS Informado. Por Favor, Verifique!"_s;
        // Codes 020 and 070 are registered with a reduction type and 000 without one, which gives
        // the second message. An empty code gives the other message, asking for the ICMS first.
        const struct {
            QString icms;
            QString erro;
        } reducoes[] = {{u"020"_s, {}}, {u"070"_s, {}}, {u"000"_s, naoReduz}, {u""_s, semIcms}};
        for (const auto& r : reducoes) {
            SCOPED_TRACE(r.icms.toStdString());
            // Cleared while the previous code still stands, so every case starts with a null
            // reduction. Otherwise the 10 accepted for 070 could still be there when 000 is tried.
            digita(t, 1, "ReducaoIcms", u""_s);
            digita(t, 1, "IcmsPara", r.icms);
            // Announced before typing, since the message box comes up while the percentage is
            // being entered. This refusal is a dialog and not one of the collected messages, so
            // erros() must stay empty below.
            if (!r.erro.isEmpty())
                dialogs.expectMessage(r.erro, ui::Ok, ui::MsgType::Error);
            digita(t, 1, "ReducaoIcms", u"10"_s);
            dialogs.verify();
            EXPECT_EQ(erros(), QStringList{});
            EXPECT_EQ(numeroDe(campo(t, 1, "ReducaoIcms")), r.erro.isEmpty() ? u"10"_s : u"nulo"_s);
            if (!r.erro.isEmpty()) {
                // After the refusal the cursor stands in the ICMS column, the value the user has
                // to correct.
                EXPECT_EQ(t.grdItens->columnFieldName(t.grdItens->currentIndex().column()), u"IcmsPara"_s);
            }
        }
    });
}

// The search buttons of the PARA cells offer the allowed codes.
TEST_F(MapeamentoTest, OsBotoesParaOferecemOsCodigosPermitidos)
{
    // One item from outside the state and one from abroad, so the CFOP search has to offer a
    // different list for each row.
    DocumentoFiscalXml d = nfe(4651);
    produto(d, "P-100", "6102", "100.00");
    produto(d, "P-100", "7101", "100.00");
    mapeia(d, [&](Tela& t, ScriptedDialogs& dialogs) {
        preenche(t, u"16122026"_s, u"4602"_s);
        ASSERT_EQ(t.RxMemoryData->recordCount(), 2);
        // oferecidos names codes that must be in the list, without claiming to be the whole list.
        // escolhido is the one picked and then expected in the cell.
        const struct {
            int linha;
            const char* campo;
            QStringList oferecidos;
            QString recusado; // never offered
            QString escolhido;
        } casos[] = {
            {0, "CfopPara", {u"2102"_s, u"2353"_s}, u"1102"_s, u"2353"_s},
            {1, "CfopPara", {u"3102"_s}, u"2102"_s, u"3102"_s},
            {0, "IpiPara", {u"00"_s, u"49"_s}, u"50"_s, u"00"_s},
            {0, "CofinsPara", {u"50"_s, u"70"_s}, {}, u"70"_s},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.campo);
            QStringList vistos;
            // Runs while the search dialog is open. It notes the first column of the results,
            // places the query on the chosen code and accepts, so that the screen takes over the
            // record found there.
            dialogs.expectModal([&](QWidget*) {
                db::Query& q = *F_PesquisaGlobal5->Query;
                for (int r = 0; r < q.recordCount(); ++r)
                    vistos << q.fields().at(0)->valueAt(r).toString();
                EXPECT_TRUE(q.locate(q.fields().at(0)->fieldName(), c.escolhido));
                return int(QDialog::Accepted);
            });
            // The handler above has to be registered first: the press opens the modal dialog and
            // the test goes on after it has closed.
            ASSERT_TRUE(test::UiDriver::pressButton(t.botaoPara(QLatin1String(c.campo), c.linha)));
            dialogs.verify();
            // The first digit of an entry CFOP gives its direction, 2 for other states and 3 for
            // abroad. Offered codes must share the chosen one's digit, which also covers CFOPs not
            // named in the table.
            if (QLatin1String(c.campo) == QLatin1String("CfopPara")) {
                for (const QString& v : vistos)
                    EXPECT_EQ(v.left(1), c.escolhido.left(1));
            }
            EXPECT_FALSE(vistos.contains(c.recusado));
            for (const QString& o : c.oferecidos)
                EXPECT_TRUE(vistos.contains(o)) << o.toStdString();
            EXPECT_EQ(campo(t, c.linha, c.campo).asString(), c.escolhido);
        }
        EXPECT_EQ(erros(), QStringList{});
    });
}

// ---- the CT-e's CFOP direction and ICMS rate ----

TEST_F(MapeamentoTest, OCFOPDoCTePeloEstadoDoDestinatario)
{
    DocumentoFiscalXml d = cte(4661);
    d.com(u"ide/CFOP"_s, u"5353"_s).com(u"vPrest/vTPrest"_s, u"100.00"_s);
    mapeiaCTe(d, [&](Tela& t, ScriptedDialogs&) {
        preenche(t, u"16122026"_s, u"4602"_s);
        ASSERT_EQ(t.RxMemoryData->recordCount(), 1);
        // 2353 is an entry code for freight from outside the state, while this service is treated
        // as one within it, so the code is refused.
        digita(t, 0, "CfopPara", u"2353"_s);
        EXPECT_EQ(erros(), QStringList{u" - O CFOP informado 2353 está inválido para esta operação! Somente é permitido"
                                       " gravar CFOP de Entrada para utilização Dentro do Estado! Por favor, verifique!"_s});
        // An ICMS code that is not taxed: no rate, and none to type.
        digita(t, 0, "IcmsPara", u"000"_s);
        // 000 is registered as taxed, so the rate can be typed. The 12 entered next makes sure
        // that the 0 read after changing to 040 comes from the reset and not from a cell that was
        // empty all along.
        EXPECT_TRUE(editavel(t, "AliquotaIcms"));
        digita(t, 0, "AliquotaIcms", u"12"_s);
        digita(t, 0, "IcmsPara", u"040"_s);
        EXPECT_EQ(campo(t, 0, "AliquotaIcms").asFloat(), 0);
        EXPECT_FALSE(editavel(t, "AliquotaIcms"));
        EXPECT_EQ(erros(), QStringList{});
    });

    // Carrier and recipient in "RO": no direction refusal, every entry CFOP.
    exec(u"UPDATE korva_fis.empresa SET uf = 'RO' WHERE codigo_empresa = 301;"
         "UPDATE korva_ven.entidade SET uf = 'RO' WHERE id_entidade = 3001;"
         "UPDATE korva_mat.fornecedor SET uf = 'RO' WHERE codigo_fornecedor = 3001;"_s);
    DocumentoFiscalXml ro = cte(4662);
    ro.com(u"ide/CFOP"_s, u"5353"_s).com(u"vPrest/vTPrest"_s, u"100.00"_s);
    mapeiaCTe(ro, [&](Tela& t, ScriptedDialogs&) {
        preenche(t, u"16122026"_s, u"4602"_s);
        // The same code that was refused above for SP is accepted now that the registered state is
        // RO.
        digita(t, 0, "CfopPara", u"2353"_s);
        EXPECT_EQ(erros(), QStringList{});
        EXPECT_EQ(campo(t, 0, "CfopPara").asString(), u"2353"_s);
    });
    DocumentoFiscalXml nfeRo = nfe(4663);
    produto(nfeRo, "P-100", "1102", "100.00");
    // An NF-e in the same state has to show the whole list as well, not just accept a typed code.
    mapeia(nfeRo, [&](Tela& t, ScriptedDialogs& dialogs) {
        preenche(t, u"16122026"_s, u"4602"_s);
        QStringList vistos;
        dialogs.expectModal([&](QWidget*) {
            db::Query& q = *F_PesquisaGlobal5->Query;
            for (int r = 0; r < q.recordCount(); ++r)
                vistos << q.fields().at(0)->valueAt(r).toString();
            // Closing without a choice leaves the row as it was; here just the offered list
            // matters.
            return int(QDialog::Rejected);
        });
        ASSERT_TRUE(test::UiDriver::pressButton(t.botaoPara(u"CfopPara"_s, 0)));
        // These are the seeded entry codes, both the ones for within the state and the ones for
        // outside it, including 3102.
        for (const char* c : {"1101", "1102", "2102", "2353", "3102"})
            EXPECT_TRUE(vistos.contains(QLatin1String(c))) << c;
    });
    // Puts back SP, which the other tests' direction checks rely on. A fatal check inside the
    // callbacks above leaves just the lambda, so this restore still runs after one.
    exec(u"UPDATE korva_fis.empresa SET uf = 'SP' WHERE codigo_empresa = 301;"
         "UPDATE korva_ven.entidade SET uf = 'SP' WHERE id_entidade = 3001;"
         "UPDATE korva_mat.fornecedor SET uf = 'SP' WHERE codigo_fornecedor = 3001;"_s);
    EXPECT_EQ(erros(), QStringList{});
}

// ---- the automatic rules ----

TEST_F(MapeamentoTest, AsRegrasAutomaticasDaoCodigosETaxas)
{
    // Category 4603 gets a rule for every tax, with the ids 4601, 4602 and 4603, so a swapped id
    // shows. Category 4604 gets just an IPI rule, which leaves its ICMS search without a result.
    // The rules take effect from the start date set last.
    exec(u"DELETE FROM korva_fis.parametro_imp_ent_icms WHERE id_parametro_imp_ent_icms = 4601;"
         "INSERT INTO korva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada,"
         " uf_origem, uf_destino, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, aliquota_reducao)"
         " VALUES (4601, 4603, 'SP', 'SP', 1102, '020', 12, 33.33);"
         "INSERT INTO korva_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada,"
         " codigo_situacao_tributaria, aliquota) VALUES (4602, 4603, '49', 0), (4612, 4604, '49', 0)"
         " ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins,"
         " sequencial_categoria_entrada, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins)"
         " VALUES (4603, 4603, '50', 1.65, 7.6) ON CONFLICT DO NOTHING;"
         "UPDATE korva.config_korva SET inicio_imposto_entrada_auto = DATE '2026-12-01';"_s);
    // Clears the start date when the test ends, also after a failed ASSERT. The other tests enter
    // their notes after that date and would otherwise get rules instead of learned codes.
    struct Desliga {
        std::function<void()> f;
        ~Desliga() { f(); }
    } desliga{[this] { exec(u"UPDATE korva.config_korva SET inicio_imposto_entrada_auto = NULL"_s); }};

    // The first item has a registered material and an ICMS of 000, the second has neither. Both
    // must end with the same codes, since these rules are found by category and states; the 020
    // replaces the document's own 000.
    DocumentoFiscalXml d = nfe(4671);
    produto(d, "P-100", "5102", "100.00").com(u"imposto/ICMS/ICMS00/orig"_s, u"0"_s)
        .com(u"imposto/ICMS/ICMS00/CST"_s, u"00"_s);
    produto(d, "P-999", "5102", "100.00");
    mapeia(d, [&](Tela& t, ScriptedDialogs& dialogs) {
        preenche(t, u"16122026"_s, u"4603"_s);
        EXPECT_EQ(erros(), QStringList{});
        EXPECT_TRUE(t.vImpostoEntradaAutomatico);
        ASSERT_EQ(t.RxMemoryData->recordCount(), 2);
        for (int linha = 0; linha < 2; ++linha) {
            SCOPED_TRACE(linha);
            EXPECT_EQ(campo(t, linha, "id_parametro_imp_ent_ICMS").asFloat(), 4601);
            EXPECT_EQ(campo(t, linha, "id_parametro_imp_ent_IPI").asFloat(), 4602);
            EXPECT_EQ(campo(t, linha, "id_parametro_imp_ent_PISCOFINS").asFloat(), 4603);
            EXPECT_EQ(campo(t, linha, "CfopPara").asString(), u"1102"_s);
            EXPECT_EQ(campo(t, linha, "IcmsPara").asString(), u"020"_s);
            EXPECT_EQ(campo(t, linha, "AliquotaIcms").asFloat(), 12);
            EXPECT_EQ(campo(t, linha, "ReducaoIcms").asFloat(), 33.33);
            EXPECT_EQ(campo(t, linha, "IpiPara").asString(), u"49"_s);
            EXPECT_EQ(campo(t, linha, "CofinsPara").asString(), u"50"_s);
            EXPECT_EQ(campo(t, linha, "AliquotaPis").asFloat(), 1.65);
            EXPECT_EQ(campo(t, linha, "AliquotaCofins").asFloat(), 7.6);
        }
        // Codes given by the rules are not for the user to change, unlike the learned ones, so the
        // cells are locked.
        EXPECT_FALSE(editavel(t, "CfopPara"));
        EXPECT_FALSE(editavel(t, "IcmsPara"));
        // A search button opens nothing while the rules give the codes.
        ASSERT_TRUE(test::UiDriver::pressButton(t.botaoPara(u"IcmsPara"_s, 0)));
        EXPECT_EQ(erros(), QStringList{});
        // The rules of the current row in the viewer.
        dialogs.expectModal([](QWidget* w) {
            auto* v = qobject_cast<TF_Nota_Entrada_Detalhe_Item_RegrasImposto*>(w);
            // A non-fatal check followed by an if, because googletest's ASSERT macros need a
            // function returning void and this one returns the dialog's result.
            EXPECT_TRUE(v);
            if (v) {
                EXPECT_EQ(v->vID_ParametroICMS, 4601);
                EXPECT_EQ(v->vID_ParametroIPI, 4602);
                EXPECT_EQ(v->vID_ParametroPISCOFINS, 4603);
            }
            return 0;
        });
        ASSERT_TRUE(test::UiDriver::pressButton(t.btnVisualizaRegrasImpostos));
        dialogs.verify();
    });

    // No ICMS rule for the category: the run stops with the rule's message.
    DocumentoFiscalXml semRegra = nfe(4672);
    // Two items, yet one message is expected below: the run ends at the first item without a rule
    // and does not go on to report the second.
    produto(semRegra, "P-100", "5102", "100.00");
    produto(semRegra, "P-200", "5102", "100.00");
    mapeia(semRegra, [&](Tela& t, ScriptedDialogs&) {
        preenche(t, u"16122026"_s, u"4604"_s);
        // The message names material 4601, so the product was already mapped when the rule was
        // looked up.
        EXPECT_EQ(erros(), QStringList{u"Ocorreu um erro ao buscar as Regras de Impostos de ICMS: \r"
                                       "Não foi encontrado uma Regra de impostos de ICMS para entrada desse produto: \r"
                                       " Produto: 4601 - Produto P-100\r Categoria: 4604 - Compra sem regra\r"
                                       " UF Origem: SP\r UF Destino: SP\r Natureza: 0\r"
                                       " Enquadramento: Simples Nacional\r Data Entrada: 16/12/2026"_s});
        const int linhas = t.RxMemoryData->recordCount();
        // Leaving the same category again neither repeats the search nor adds rows. The empty
        // error list also shows that reading erros() above had used up the first message.
        preenche(t, u"16122026"_s, u"4604"_s);
        EXPECT_EQ(erros(), QStringList{});
        EXPECT_EQ(t.RxMemoryData->recordCount(), linhas);
    });

    // Entered before the rules' start: the learned codes.
    DocumentoFiscalXml antes = nfe(4673);
    produto(antes, "P-100", "5102", "100.00");
    mapeia(antes, [&](Tela& t, ScriptedDialogs&) {
        // One day before the rules' start date, which is still set at this point. The entry date
        // decides, so the same screen falls back to the learned codes and leaves the rule ids
        // null.
        preenche(t, u"30112026"_s, u"4601"_s);
        EXPECT_EQ(erros(), QStringList{});
        EXPECT_FALSE(t.vImpostoEntradaAutomatico);
        EXPECT_FALSE(t.btnVisualizaRegrasImpostos->isVisible());
        EXPECT_EQ(campo(t, 0, "CfopPara").asString(), u"1102"_s);
        EXPECT_TRUE(campo(t, 0, "id_parametro_imp_ent_ICMS").isNull());
    });
}

// Two suppliers of the issuer's CNPJ: the run stops with the database's error.
TEST_F(MapeamentoTest, UmCNPJDeDoisFornecedoresParaOMapeamento)
{
    // The new supplier repeats the issuer's registration number, so a lookup by that number finds
    // two rows where one is expected.
    exec(u"INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf) VALUES"
         " (4691, NULL, 'PECUÁRIA BOA VISTA FILIAL', '11222333000181', 'SP')"_s);
    // The unregistered P-999 comes first, so the failure is met at the first item, before the
    // P-100 that could be mapped.
    DocumentoFiscalXml d = nfe(4691);
    produto(d, "P-999", "5102", "100.00");
    produto(d, "P-100", "5102", "100.00");
    mapeia(d, [&](Tela& t, ScriptedDialogs&) {
        preenche(t, u"16122026"_s, u"4601"_s);
        const QStringList e = erros();
        // Fatal, because the next check reads the first element and would go past the end of an
        // empty list.
        ASSERT_EQ(e.size(), 1);
        // Part of PostgreSQL's own text for a subquery that returns several rows, so the check
        // depends on the server reporting in English.
        EXPECT_TRUE(e[0].contains(u"more than one row"_s)) << e[0].toStdString();
        // Moves to the first record before reading it, showing that the item's row is still there
        // after the failed run.
        t.RxMemoryData->first();
        EXPECT_EQ(t.RxMemoryData->fieldByName(u"ProdutoDe"_s).asString(), u"P-999"_s);
    });
    // With this supplier left in place, later tests importing from the same issuer would stop with
    // the same error.
    exec(u"DELETE FROM korva_mat.fornecedor WHERE codigo_fornecedor = 4691"_s);
}

} // namespace
} // namespace korva::importacao_xml_teste
