// The NF-e 3.10 / CT-e 2.00 mapping screen as the user reaches it from the
// list's "Importar XML": the same engine as the current screen, with its own
// generation's differences (refusals in boxes, the rules' switch decided at
// the show, the first category fixing the mapping, no reductions, retained
// ST or default rates, each item's xPed kept).
#include "inbound/xml_import/ImportacaoXml.h"

#include "db/Field.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal5.h"
#include "inbound/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "ui/DBBandedTableView.h"
#include "ui/DBGrid.h"
#include "ui/SpeedButton.h"

#include <QDialog>
#include <QPlainTextEdit>

#include <functional>

namespace korva::importacao_xml_teste {
// Named: the unity batches join anonymous namespaces of sibling tests.
namespace mapeamento_v2 {

using TelaV2 = TF_Nota_Entrada_DE_PARA_Produtos_V2_Novo;
// Both helpers pass this caption to esperaTela before casting the screen to TelaV2, so a change to
// the caption has to be made here too.
const QString kTitulo = u"Importação de XML CTe 2.00 e NFe 3.10"_s;

// An NF-e 3.10 of the supplier addressed to company 301.
DocumentoFiscalXml nfe310(int numero)
{
    // The version given here is what makes the document a 3.10 one; the tests add their items to
    // the header built below.
    DocumentoFiscalXml d = DocumentoFiscalXml::NFe(u"3.10"_s);
    d.com(u"ide/nNF"_s, QString::number(numero)).com(u"ide/dhEmi"_s, u"2026-12-10T08:00:00-03:00"_s);
    d.com(u"emit/CNPJ"_s, kCnpjFornecedor).com(u"dest/CNPJ"_s, kCnpjEmpresa);
    // The total is fixed and does not follow the items. It equals the three items of the first
    // test (1000 + 100 + 100), while the tests with a single 100.00 item keep 1200.00 as well.
    d.com(u"total/ICMSTot/vNF"_s, u"1200.00"_s);
    return d;
}

// Fixture of the older screen. The helpers take a document through the import dialog and hand the
// typed screen to the test's lambda, so the checks on widgets and rows run while the screen is
// open.
class MapeamentoV2Test : public ImportacaoXmlTest {
protected:
    void SetUp() override
    {
        // The base preparation runs for each test; the data below is inserted once and the tests
        // that follow share it. A test that needs more rows adds them with keys of its own, such
        // as 97291 or 97209.
        ImportacaoXmlTest::SetUp();
        if (s_dados)
            return;
        // Set before the inserts, so a failing exec is not repeated by the next test, where the
        // rows already written would collide with the plain INSERTs.
        s_dados = true;
        // The learned pairs of category 97212 turn CFOP 5102 into 1102, ICMS 020 into 020, IPI 050
        // into 49 and PIS/COFINS 01 into 50 for material 97201. The pairs ending in ICMS 000
        // belong to materials 97202 and 97203, yet items of 97201 with CST 00 are expected to get
        // 000. Category 97215 has no pairs. The tables of fiscal codes are upserted because their
        // short codes may already exist, while the 972xx keys are inserted plainly.
        exec(u"UPDATE korva_ven.entidade SET uf = 'SP' WHERE id_entidade = 3001;"
             "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario,"
             " devolucao) VALUES (97212, 'Compra doze', 0, 0), (97215, 'Compra quinze', 0, 0);"
             "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, operacao, tipo_natureza, nome) VALUES"
             " (1102, 'E', 'DE', 'Compra para comercialização'), (1353, 'E', 'DE', 'Frete no estado'),"
             " (2102, 'E', 'FE', 'Compra de fora do estado'), (2353, 'E', 'FE', 'Frete de fora do estado'),"
             " (5102, 'S', 'DS', 'Venda')"
             " ON CONFLICT (codigo_natureza_operacao) DO UPDATE SET operacao = EXCLUDED.operacao,"
             " tipo_natureza = EXCLUDED.tipo_natureza, nome = EXCLUDED.nome;"
             "INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao,"
             " codigo_tipo_reducao) VALUES ('000', 'Tributada', 1, 0), ('020', 'Com redução', 1, 1), ('090', 'Outras', 3, 0)"
             " ON CONFLICT (codigo_situacao_tributaria) DO UPDATE SET codigo_tipo_tributacao = EXCLUDED.codigo_tipo_tributacao,"
             " codigo_tipo_reducao = EXCLUDED.codigo_tipo_reducao;"
             "INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, operacao,"
             " codigo_tipo_tributacao) VALUES ('00', 'Entrada com crédito', 'E', 1), ('49', 'Outras entradas', 'E', 3)"
             " ON CONFLICT (codigo_situacao_ipi) DO UPDATE SET operacao = EXCLUDED.operacao;"
             "INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, descricao, operacao,"
             " codigo_tipo_tributacao, aliq_pis_nao_cumulativo, aliq_cofins_nao_cumulativo) VALUES"
             " ('50', 'Crédito', 'E', 1, 1.65, 7.6), ('70', 'Sem crédito', 'E', 2, NULL, NULL)"
             " ON CONFLICT (codigo_situacao_tributaria) DO UPDATE SET operacao = EXCLUDED.operacao,"
             " aliq_pis_nao_cumulativo = EXCLUDED.aliq_pis_nao_cumulativo,"
             " aliq_cofins_nao_cumulativo = EXCLUDED.aliq_cofins_nao_cumulativo;"
             "INSERT INTO korva_mat.material (codigo_material, nome) VALUES (97201, 'Farelo de soja');"
             "UPDATE korva_mat.material SET situacao = 'D' WHERE codigo_material = 97201;"
             "INSERT INTO korva_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor)"
             " VALUES (97201, 3001, 'FS-1');"
             "INSERT INTO korva_mat.depara_natureza_operacao VALUES (97201, 97212, '5102', '1102');"
             "INSERT INTO korva_mat.depara_situacao_tributaria VALUES (97201, 97212, '020', '020'),"
             " (97202, 97212, '000', '000'), (97203, 97212, '00', '000');"
             "INSERT INTO korva_mat.depara_situacao_tributaria_ipi VALUES (97201, 97212, '050', '49');"
             "INSERT INTO korva_mat.depara_st_pis_cofins VALUES (97201, 97212, '01', '50');"
             // An earlier item of the material with IPI 00: the current screen would take it.
             "INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, data_entrada)"
             " VALUES (97201, 301, 3001, DATE '2026-11-01');"
             "INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,"
             " codigo_natureza_operacao, situacao_tributaria_ipi) VALUES (97201, 97201, 97201, 1102, '00');"_s);
    }

    // The NF-e fetched by its key, the older screen shown.
    void mapeiaV2(const DocumentoFiscalXml& d, const std::function<void(TelaV2&, ScriptedDialogs&)>& drive)
    {
        // The XML is stored under its key first, because importa receives nothing but the key.
        guarda(d.chave(), d.xml());
        ScriptedDialogs dialogs;
        naImportacao(dialogs, [&](TF_Dados_XML_Novo& dlg) {
            // The screen's handler is registered before importa, since the import is what opens
            // the screen; drive runs inside that call and not after it.
            esperaTela(dialogs, [&](Tela& t) { drive(*qobject_cast<TelaV2*>(&t), dialogs); }, kTitulo);
            importa(dlg, d.chave());
        });
    }

    // A CT-e 2.00 file, the older screen shown.
    void mapeiaCTeV2(const DocumentoFiscalXml& d, const std::function<void(TelaV2&, ScriptedDialogs&)>& drive)
    {
        // The name carries a hash of the content, so the two CT-es imported in one test go to
        // separate files, while the same XML gives the same name within a run.
        const QString caminho = arquivo(u"cte_"_s + QString::number(qHash(d.xml())) + u".xml"_s, d.xml());
        ScriptedDialogs dialogs;
        naImportacao(dialogs, [&](TF_Dados_XML_Novo& dlg) {
            // Index 1 switches the dialog to CT-e. It is chosen before importa, which here
            // receives a file path instead of a key.
            escolhe(dlg.RGPTIPO, 1);
            esperaTela(dialogs, [&](Tela& t) { drive(*qobject_cast<TelaV2*>(&t), dialogs); }, kTitulo);
            importa(dlg, caminho);
        });
    }

    // False has two meanings here: the dataset has no such column, or the grid hides it. A
    // misspelt name therefore also passes an EXPECT_FALSE.
    static bool visivel(Tela& t, const char* nome)
    {
        const int coluna = t.grdItens->datasetModel()->columnOf(QLatin1String(nome));
        return coluna >= 0 && !t.grdItens->isColumnHidden(coluna);
    }

    // Static because GoogleTest builds a new fixture object for each test; an ordinary member
    // would be false again and the inserts would run twice.
    static inline bool s_dados = false;
};

// The CFOP is a parameter because its first digit decides which entry CFOPs the screen accepts:
// 5353 leads to those beginning with 1, 6353 to those beginning with 2.
DocumentoFiscalXml cte200(int numero, const char* cfop)
{
    DocumentoFiscalXml d = cte(numero, u"2.00"_s);
    d.com(u"ide/CFOP"_s, QLatin1String(cfop)).com(u"vPrest/vTPrest"_s, u"320.00"_s);
    // The figures agree with each other: 12% of the 320.00 service value is 38.40.
    d.com(u"imp/ICMS/ICMS00/CST"_s, u"00"_s).com(u"imp/ICMS/ICMS00/vBC"_s, u"320.00"_s)
        .com(u"imp/ICMS/ICMS00/pICMS"_s, u"12.00"_s).com(u"imp/ICMS/ICMS00/vICMS"_s, u"38.40"_s);
    return d;
}

// Null becomes a word of its own so that the tables can tell it from zero. QString::number keeps
// six significant digits and drops trailing zeros, so 666.70 reads "666.7"; a value from a million
// up would come out in exponent form.
QString numeroDe(db::Field& f) { return f.isNull() ? u"nulo"_s : QString::number(f.asFloat()); }

TEST_F(MapeamentoV2Test, OsItensDaNFe310SemReducaoStRetidoNemTaxasPadrao)
{
    DocumentoFiscalXml d = nfe310(97211);
    // 1: ICMS20 with its reduction, IPI 50 on 1000, PIS/COFINS 01 whose PARA code has rates.
    DocumentoFiscalXml::Grupo a = produto(d, "FS-1", "5102", "1000.00");
    a.com(u"prod/xPed"_s, u"4500097201"_s);
    // The base is already reduced: 1000.00 less 33.33% is 666.70, and 12% of that is 80.00. The
    // screen is expected to keep this base and still leave ReducaoIcms null.
    a.com(u"imposto/ICMS/ICMS20/orig"_s, u"0"_s).com(u"imposto/ICMS/ICMS20/CST"_s, u"20"_s)
        .com(u"imposto/ICMS/ICMS20/pRedBC"_s, u"33.33"_s).com(u"imposto/ICMS/ICMS20/vBC"_s, u"666.70"_s)
        .com(u"imposto/ICMS/ICMS20/pICMS"_s, u"12.00"_s).com(u"imposto/ICMS/ICMS20/vICMS"_s, u"80.00"_s);
    // CST 50 finds the learned pair stored as 050 and becomes 49; 5% of 1000.00 gives the 50.00
    // expected in ValorIPI.
    a.com(u"imposto/IPI/cEnq"_s, u"999"_s).com(u"imposto/IPI/IPITrib/CST"_s, u"50"_s)
        .com(u"imposto/IPI/IPITrib/vBC"_s, u"1000.00"_s).com(u"imposto/IPI/IPITrib/pIPI"_s, u"5.00"_s)
        .com(u"imposto/IPI/IPITrib/vIPI"_s, u"50.00"_s);
    // The rate differs on purpose from the 1.65 registered for PARA code 50, so the expected 0.65
    // shows that the document's rate stays.
    a.com(u"imposto/PIS/PISAliq/CST"_s, u"01"_s).com(u"imposto/PIS/PISAliq/vBC"_s, u"1000.00"_s)
        .com(u"imposto/PIS/PISAliq/pPIS"_s, u"0.65"_s).com(u"imposto/PIS/PISAliq/vPIS"_s, u"6.50"_s);
    // Same contrast for COFINS: 3.00 in the document against 7.6 registered for code 50.
    a.com(u"imposto/COFINS/COFINSAliq/CST"_s, u"01"_s).com(u"imposto/COFINS/COFINSAliq/vBC"_s, u"1000.00"_s)
        .com(u"imposto/COFINS/COFINSAliq/pCOFINS"_s, u"3.00"_s).com(u"imposto/COFINS/COFINSAliq/vCOFINS"_s, u"30.00"_s);
    // 2: no order, no IPI group (no earlier item consulted).
    produto(d, "FS-1", "5102", "100.00").com(u"imposto/ICMS/ICMS00/orig"_s, u"0"_s)
        .com(u"imposto/ICMS/ICMS00/CST"_s, u"00"_s);
    // 3: the first item's order again.
    produto(d, "FS-1", "5102", "100.00").com(u"prod/xPed"_s, u"4500097201"_s)
        .com(u"imposto/ICMS/ICMS00/orig"_s, u"0"_s).com(u"imposto/ICMS/ICMS00/CST"_s, u"00"_s);

    mapeiaV2(d, [&](TelaV2& t, ScriptedDialogs&) {
        EXPECT_TRUE(t.isMaximized());
        EXPECT_EQ(t.L_Documento->text(), u"97211"_s);
        // The list's type is spelled out because the pointers are of different widget classes and
        // no common type would be deduced from them.
        for (QWidget* w : std::initializer_list<QWidget*>{t.Label2, t.memoOrdemCompra, t.B_OrdemCompra, t.B_LimpaOC})
            EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
        // Disabled for typing: in these tests the list changes through its two buttons.
        EXPECT_FALSE(t.memoOrdemCompra->isEnabled());
        EXPECT_FALSE(t.grpDocReferenciados->isVisible());
        // The entry date is typed as day, month and year without separators, then the category.
        // Entering the category is what fills the item rows checked below.
        preenche(t, u"16122026"_s, u"97212"_s);
        EXPECT_EQ(erros(), QStringList{});
        // An ASSERT, because the loops below read rows 0 to 2 by index.
        ASSERT_EQ(t.RxMemoryData->recordCount(), 3);
        // One line per field, one value per item. Items 2 and 3 have no IPI or PIS/COFINS groups:
        // their codes stay empty and their bases and values null, but the two rates are 0 and not
        // null. The 1000 in ProdutoValorLiquido leaves out the 50 of IPI.
        const struct {
            const char* campo;
            QString esperado[3];
        } casos[] = {
            {"ProdutoPara", {u"97201"_s, u"97201"_s, u"97201"_s}},
            {"CfopPara", {u"1102"_s, u"1102"_s, u"1102"_s}},
            {"IcmsPara", {u"020"_s, u"000"_s, u"000"_s}},
            {"ReducaoIcms", {u"nulo"_s, u"nulo"_s, u"nulo"_s}},
            {"BaseCalculoIcms", {u"666.7"_s, u"nulo"_s, u"nulo"_s}},
            {"FORMATO_ICMS_ST_RETIDO", {u"nulo"_s, u"nulo"_s, u"nulo"_s}},
            {"IpiPara", {u"49"_s, u""_s, u""_s}},
            {"ValorIPI", {u"50"_s, u"nulo"_s, u"nulo"_s}},
            {"ProdutoValorLiquido", {u"1000"_s, u"100"_s, u"100"_s}},
            {"CofinsPara", {u"50"_s, u""_s, u""_s}},
            {"AliquotaPis", {u"0.65"_s, u"0"_s, u"0"_s}},
            {"BaseCalculoPIS", {u"1000"_s, u"nulo"_s, u"nulo"_s}},
            {"ValorPIS", {u"6.5"_s, u"nulo"_s, u"nulo"_s}},
            {"AliquotaCofins", {u"3"_s, u"0"_s, u"0"_s}},
            {"ValorCofins", {u"30"_s, u"nulo"_s, u"nulo"_s}},
        };
        for (const auto& c : casos)
            for (int linha = 0; linha < 3; ++linha) {
                // Text fields are compared as they are and the others through numeroDe, so "nulo"
                // can be expected of numeric fields but an absent code is expected as an empty
                // string.
                db::Field& f = campo(t, linha, c.campo);
                const QString visto = f.dataType() == db::DataType::String ? f.asString() : numeroDe(f);
                EXPECT_EQ(visto, c.esperado[linha]) << c.campo << " linha " << linha;
            }
        // The items' references: two rows of the one order; the list of lines is the user's.
        db::MemTable& o = *t.RxMemoryOrdemCompra;
        // Items 1 and 3 each add a row although the number is the same, and item 2, without xPed,
        // adds none. The rows are per item and not per distinct order.
        ASSERT_EQ(o.recordCount(), 2);
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(o.fieldByName(u"NUMERO_ORDEM_COMPRA"_s).valueAt(i).toString(), u"4500097201"_s);
        EXPECT_TRUE(t.memoOrdemCompra->toPlainText().isEmpty());
        for (const char* c : {"ReducaoIcms", "QtdeCxPc", "NotaRemessa", "ALIQUOTA_ICMS_ST_RETIDO", "VALOR_ICMS_ST_RETIDO"})
            EXPECT_FALSE(visivel(t, c)) << c;
        // The counterpart of the hidden columns: it shows that visivel does find a column of this
        // grid, so the refusals above are not all due to a failed lookup.
        EXPECT_TRUE(visivel(t, "AliquotaIcms"));
    });
    // The global pointer has to be null again once the helper returns, that is, after the screen
    // has closed.
    EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos_V2_Novo, nullptr);
}

// The switch is decided at the show, when the entry date is still empty.
TEST_F(MapeamentoV2Test, AsRegrasFicamDesligadasPeloDocumentoInteiro)
{
    // The rule would give ICMS 090 where the learned pairs give 000, so the code in the row tells
    // which of the two was used. Its start, 1 December 2026, comes before the typed entry date of
    // the 16th, so the date alone would not keep the rules off.
    exec(u"INSERT INTO korva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada,"
         " uf_origem, uf_destino, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota)"
         " VALUES (97201, 97212, 'SP', 'SP', 1102, '090', 0) ON CONFLICT DO NOTHING;"
         "UPDATE korva.config_korva SET inicio_imposto_entrada_auto = DATE '2026-12-01';"_s);
    // The start date sits in a configuration table that the other tests also read. The destructor
    // clears it on whichever path the test body ends, including an early return or an exception.
    struct Desliga {
        std::function<void()> f;
        ~Desliga() { f(); }
    } desliga{[this] { exec(u"UPDATE korva.config_korva SET inicio_imposto_entrada_auto = NULL"_s); }};

    DocumentoFiscalXml d = nfe310(97221);
    produto(d, "FS-1", "5102", "100.00").com(u"imposto/ICMS/ICMS00/orig"_s, u"0"_s)
        .com(u"imposto/ICMS/ICMS00/CST"_s, u"00"_s);
    mapeiaV2(d, [&](TelaV2& t, ScriptedDialogs& dialogs) {
        // Checked before anything is typed, to pin the state at the show; the same two checks are
        // repeated after the date and the category.
        EXPECT_FALSE(t.vImpostoEntradaAutomatico);
        EXPECT_FALSE(t.btnVisualizaRegrasImpostos->isVisible());
        // A date after the rules' start, then the category: still the learned codes.
        preenche(t, u"16122026"_s, u"97212"_s);
        EXPECT_EQ(erros(), QStringList{});
        EXPECT_FALSE(t.vImpostoEntradaAutomatico);
        EXPECT_FALSE(t.btnVisualizaRegrasImpostos->isVisible());
        ASSERT_EQ(t.RxMemoryData->recordCount(), 1);
        EXPECT_EQ(campo(t, 0, "IcmsPara").asString(), u"000"_s);
        // No rule is recorded on the row either, which confirms that 000 came from the learned
        // pairs.
        EXPECT_TRUE(campo(t, 0, "id_parametro_imp_ent_ICMS").isNull());
        // The PARA search works: the entry CFOPs of the document's first digit.
        QStringList vistos;
        // The handler is queued before the button is pressed because it has to run while the
        // search is open. It reads the search's own query there and copies the codes out for the
        // checks that follow.
        dialogs.expectModal([&](QWidget*) {
            db::Query& q = *F_PesquisaGlobal5->Query;
            for (int r = 0; r < q.recordCount(); ++r)
                vistos << q.fields().at(0)->valueAt(r).toString();
            // Moves the query to the row that accepting will return. 1353 is picked because the
            // row already holds the learned 1102, so the last check can see the change.
            EXPECT_TRUE(q.locate(q.fields().at(0)->fieldName(), u"1353"_s));
            return int(QDialog::Accepted);
        });
        ASSERT_TRUE(test::UiDriver::pressButton(t.botaoPara(u"CfopPara"_s, 0)));
        dialogs.verify();
        // This loop proves nothing on an empty list; the next check, which wants both 1102 and
        // 1353, closes that gap.
        for (const QString& v : vistos)
            EXPECT_TRUE(v.startsWith(u'1')) << v.toStdString();
        EXPECT_TRUE(vistos.contains(u"1102"_s) && vistos.contains(u"1353"_s));
        EXPECT_EQ(campo(t, 0, "CfopPara").asString(), u"1353"_s);
    });
}

// A first registered category fixes the mapping; the later ones change the label and a CT-e's titles.
TEST_F(MapeamentoV2Test, APrimeiraCategoriaCadastradaFixaOMapeamento)
{
    const QString naoCadastrada = u" - Categoria de entrada não cadastrada"_s;
    DocumentoFiscalXml d = cte200(97231, "5353");
    // A fat without its original value: one title whose value is not set.
    d.com(u"infCTeNorm/cobr/fat/nFat"_s, u"31"_s);
    // One CT-e screen goes through three categories in a row: unregistered, first registered,
    // second registered. Each step relies on the state left by the one before.
    mapeiaCTeV2(d, [&](TelaV2& t, ScriptedDialogs& dialogs) {
        EXPECT_FALSE(t.memoOrdemCompra->isVisible());
        EXPECT_TRUE(t.grpDocReferenciados->isVisible());
        ASSERT_EQ(t.RxMTitulos->recordCount(), 1);
        // Null and not zero, and not filled from the 320.00 of the service either.
        EXPECT_TRUE(t.RxMTitulos->fieldByName(u"Valor"_s).isNull());

        // Category 97299 is never inserted. The box has to be expected before the typing that
        // raises it.
        dialogs.expectMessage(naoCadastrada, ui::Ok, ui::MsgType::Information);
        preenche(t, u"16122026"_s, u"97299"_s);
        dialogs.verify();
        EXPECT_EQ(dialogs.records().last().caption, u".:: Informação ::."_s);
        EXPECT_EQ(erros(), QStringList{});
        EXPECT_TRUE(t.edt_CategoriaEntrada->hasFocus());
        EXPECT_EQ(t.RxMemoryData->recordCount(), 0);
        // A refused category does not count as the first one: nothing is mapped and old_Categoria
        // stays 0, so the next registered category can still fix the mapping.
        EXPECT_EQ(t.old_Categoria, 0);

        // The refused number is still in the focused field, so it is selected and deleted before
        // another is typed.
        t.edt_CategoriaEntrada->selectAll();
        test::UiDriver::press(Qt::Key_Delete);
        preenche(t, u"16122026"_s, u"97212"_s);
        EXPECT_EQ(erros(), QStringList{});
        ASSERT_EQ(t.RxMemoryData->recordCount(), 1);
        EXPECT_EQ(t.SeqCategoriaEntrada().toDouble(), 97212);
        // The user drops the title; the next category rebuilds it but maps nothing again.
        ASSERT_TRUE(test::UiDriver::pressButton(t.sbExcluirTitulo));
        EXPECT_EQ(t.RxMTitulos->recordCount(), 0);
        t.edt_CategoriaEntrada->selectAll();
        test::UiDriver::press(Qt::Key_Delete);
        preenche(t, u"16122026"_s, u"97215"_s);
        EXPECT_EQ(erros(), QStringList{});
        // The screen now holds two answers: the label shows 97215's description while
        // SeqCategoriaEntrada and old_Categoria stay at 97212, the category whose codes are in the
        // row.
        EXPECT_EQ(t.SeqCategoriaEntrada().toDouble(), 97212);
        EXPECT_EQ(t.old_Categoria, 97212);
        EXPECT_EQ(t.lblCategoria->text(), u"Compra quinze"_s);
        EXPECT_EQ(t.RxMemoryData->recordCount(), 1);
        EXPECT_EQ(t.RxMTitulos->recordCount(), 1);
    });
}

// Refusals are boxes and the value typed is dropped; the CT-e's CFOP by its first digit.
TEST_F(MapeamentoV2Test, AsRecusasDosCodigosFiscaisEmCaixas)
{
    // 2353 is registered as an entry from outside the state, and the document's 5353 is an
    // operation inside it, hence this text.
    const QString dentro = u"O CFOP informado 2353 está inválido para esta operação! Somente é permitido gravar CFOP de"
                           " Entrada para utilização Dentro do Estado! Por favor, verifique!"_s;
    mapeiaCTeV2(cte200(97241, "5353"), [&](TelaV2& t, ScriptedDialogs& dialogs) {
        preenche(t, u"16122026"_s, u"97212"_s);
        ASSERT_EQ(t.RxMemoryData->recordCount(), 1);
        // The lines run in order on the same row, so each starts from what the previous one left.
        // An empty titulo means that the caption is not checked.
        const struct {
            const char* campo;
            QString digitado;
            QString caixa; // empty: accepted
            ui::MsgType tipo;
            const char* titulo;
            QString fica;
        } casos[] = {
            {"CfopPara", u"2353"_s, dentro, ui::MsgType::Warning, "", u""_s},
            {"CfopPara", u"1353"_s, {}, {}, "", u"1353"_s},
            {"IcmsPara", u"999"_s, u" - ICMS inválido."_s, ui::MsgType::Information, "ICMS", u"000"_s},
            {"IpiPara", u"77"_s, u" - IPI inválido."_s, ui::MsgType::Information, "IPI", u""_s},
            {"CofinsPara", u"99"_s, u" - PIS/Cofins inválido."_s, ui::MsgType::Information, "PIS/Cofins", u""_s},
            // A code with rates leaves the row's rates and bases alone.
            {"CofinsPara", u"50"_s, {}, {}, "", u"50"_s},
        };
        // What remains after a refusal depends on the field: ICMS goes back to the mapped 000,
        // while CFOP, IPI and PIS/COFINS, which had no code yet, stay empty.
        for (const auto& c : casos) {
            SCOPED_TRACE(c.campo + (u" "_s + c.digitado).toStdString());
            if (!c.caixa.isEmpty())
                dialogs.expectMessage(c.caixa, ui::Ok, c.tipo);
            digita(t, 0, c.campo, c.digitado);
            dialogs.verify();
            // The second condition looks at the first character of titulo, so the CFOP box, whose
            // titulo is "", skips the caption check.
            if (!c.caixa.isEmpty() && *c.titulo) {
                EXPECT_EQ(dialogs.records().last().caption, QString::fromUtf8(c.titulo));
            }
            EXPECT_EQ(campo(t, 0, c.campo).asString(), c.fica);
        }
        // Code 50 is registered with 1.65 and 7.6, but choosing it by hand leaves the PIS rate at
        // 0.
        EXPECT_EQ(campo(t, 0, "AliquotaPis").asFloat(), 0);
        EXPECT_EQ(campo(t, 0, "BaseCalculoPIS").asFloat(), 0);
        EXPECT_EQ(erros(), QStringList{});
    });

    // 6353: only the entry CFOPs beginning with 2 are offered.
    mapeiaCTeV2(cte200(97242, "6353"), [&](TelaV2& t, ScriptedDialogs& dialogs) {
        preenche(t, u"16122026"_s, u"97212"_s);
        QStringList vistos;
        dialogs.expectModal([&](QWidget*) {
            db::Query& q = *F_PesquisaGlobal5->Query;
            for (int r = 0; r < q.recordCount(); ++r)
                vistos << q.fields().at(0)->valueAt(r).toString();
            // Rejected because this part examines the list offered and picks nothing from it.
            return int(QDialog::Rejected);
        });
        ASSERT_TRUE(test::UiDriver::pressButton(t.botaoPara(u"CfopPara"_s, 0)));
        dialogs.verify();
        // The loop below would pass on an empty list, so emptiness stops the test first.
        ASSERT_FALSE(vistos.isEmpty());
        for (const QString& v : vistos)
            EXPECT_TRUE(v.startsWith(u'2')) << v.toStdString();
        EXPECT_TRUE(vistos.contains(u"2102"_s) && vistos.contains(u"2353"_s));
    });
}

// The order list's buttons and a material that cannot be used.
TEST_F(MapeamentoV2Test, AListaDeOrdensEUmMaterialBloqueado)
{
    // The order belongs to the same company and supplier as the document and has an approved item
    // of material 97201 with nothing received. Material 97209 exists but has situation B, which is
    // what the last part of the test needs.
    exec(u"INSERT INTO korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa,"
         " codigo_fornecedor, data_emissao, data_previsao_entrega, valor_total, enviada, aprovado, direta) VALUES"
         " (2026, 97291, 'OC-97291', 301, 3001, DATE '2026-12-01', DATE '2026-12-20', 100, 1, 'S', 0);"
         "INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material,"
         " quantidade, quantidade_recebida, valor_unitario, valor_total, aprovado) VALUES"
         " (972911, 2026, 97291, 97201, 10, 0, 10, 100, 1);"
         "INSERT INTO korva_mat.material (codigo_material, nome, situacao) VALUES (97209, 'Bloqueado', 'B');"_s);
    DocumentoFiscalXml d = nfe310(97281);
    // The document's own order number is unlike OC-97291, so the item's reference and the user's
    // list cannot be confused.
    produto(d, "FS-1", "5102", "100.00").com(u"prod/xPed"_s, u"4500097201"_s)
        .com(u"imposto/ICMS/ICMS00/orig"_s, u"0"_s).com(u"imposto/ICMS/ICMS00/CST"_s, u"00"_s);
    mapeiaV2(d, [&](TelaV2& t, ScriptedDialogs& dialogs) {
        preenche(t, u"16122026"_s, u"97212"_s);
        ASSERT_EQ(t.RxMemoryData->recordCount(), 1);
        // The same order twice: two lines of the search's "Documento".
        for (int vez = 0; vez < 2; ++vez) {
            dialogs.expectModal([&](QWidget*) {
                db::Query& q = *F_PesquisaGlobal->Query;
                // The order is located by the second column of the results, which holds the same
                // text that later appears in the list.
                EXPECT_TRUE(q.locate(q.fields().at(1)->fieldName(), u"OC-97291"_s));
                return int(QDialog::Accepted);
            });
            ASSERT_TRUE(test::UiDriver::pressButton(t.B_OrdemCompra));
            dialogs.verify();
        }
        // Choosing an order again adds another line; duplicates are not merged.
        EXPECT_EQ(t.memoOrdemCompra->toPlainText(), u"OC-97291\nOC-97291"_s);
        // "Limpar" empties the list only: the item's reference and the row stay.
        ASSERT_TRUE(test::UiDriver::pressButton(t.B_LimpaOC));
        EXPECT_TRUE(t.memoOrdemCompra->toPlainText().isEmpty());
        // The list is held twice, in the visible memo and in Memo_OrdemCompra, and "Limpar" has to
        // empty both.
        EXPECT_TRUE(t.Memo_OrdemCompra.isEmpty());
        EXPECT_EQ(t.RxMemoryOrdemCompra->recordCount(), 1);
        EXPECT_EQ(campo(t, 0, "ProdutoPara").asString(), u"97201"_s);
        // A blocked material: its box, and the row is left without a material.
        dialogs.expectMessage(u" - Material não existe ou está bloqueado!"_s, ui::Ok, ui::MsgType::Information);
        digita(t, 0, "ProdutoPara", u"97209"_s);
        dialogs.verify();
        EXPECT_EQ(dialogs.records().last().caption, u"Material"_s);
        // Unlike a refused ICMS code, which returns to the earlier value, a refused material does
        // not bring 97201 back.
        EXPECT_EQ(campo(t, 0, "ProdutoPara").asString(), u""_s);
        EXPECT_EQ(erros(), QStringList{});
    });
}

// An issuer who is no entity: the box, and nothing of the document is loaded.
TEST_F(MapeamentoV2Test, UmEmitenteQueNaoEEntidade)
{
    DocumentoFiscalXml d = cte200(97251, "5353");
    // The invoice group carries a number and a value, enough for a title to be built, so finding
    // no titles below means that loading stopped and not that there was nothing to load.
    d.com(u"emit/CNPJ"_s, kCnpjOutro).com(u"infCTeNorm/cobr/fat/nFat"_s, u"51"_s)
        .com(u"infCTeNorm/cobr/fat/vOrig"_s, u"320.00"_s);
    const QString caminho = arquivo(u"cte_sem_entidade.xml"_s, d.xml());
    // Written out instead of using mapeiaCTeV2 because the message has to be expected between
    // registering the screen and importing.
    ScriptedDialogs dialogs;
    naImportacao(dialogs, [&](TF_Dados_XML_Novo& dlg) {
        escolhe(dlg.RGPTIPO, 1);
        esperaTela(dialogs, [&](Tela& t) {
            // The screen still opens for an unknown issuer, but with Confere false and without
            // titles or related documents.
            EXPECT_FALSE(t.Confere);
            EXPECT_EQ(t.RxMTitulos->recordCount(), 0);
            EXPECT_EQ(t.RxMemoryDocRelacionados->recordCount(), 0);
        }, kTitulo);
        dialogs.expectMessage(u"Entidade não cadastrada"_s, ui::Ok, ui::MsgType::Information);
        importa(dlg, caminho);
    });
    // Counts the boxes after everything has closed. Records of other kinds are skipped, and
    // exactly one message has to remain, so a repeated warning would fail the test.
    int caixas = 0;
    for (const auto& r : dialogs.records())
        if (r.kind == ScriptedDialogs::Kind::Message) {
            ++caixas;
            EXPECT_EQ(r.caption, u"Importação XML"_s);
        }
    EXPECT_EQ(caixas, 1);
    EXPECT_EQ(erros(), QStringList{});
}

} // namespace mapeamento_v2
} // namespace korva::importacao_xml_teste
