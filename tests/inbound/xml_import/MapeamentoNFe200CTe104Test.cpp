// The NF-e 2.00 / CT-e 1.04 mapping screen ("Importação de XML") as the user
// reaches it from the list's "Importar XML": the engine with the oldest
// generation's row (no rules, no distribution, the first category fixing the
// mapping, a CT-e component carrying the last parameter row, the CFOP's
// default IPI code, the orders as a list of lines with their items' page).
#include "inbound/xml_import/ImportacaoXml.h"

#include "core/PastaPrivada.h"
#include "db/Field.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal5.h"
#include "inbound/xml_import/U_Nota_Entrada_DE_PARA_Produtos.h"
#include "ui/ComboBox.h"
#include "ui/DBBandedTableView.h"
#include "ui/DBGrid.h"
#include "ui/DatasetModel.h"
#include "ui/SpeedButton.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <functional>
#include <vector>

namespace korva::importacao_xml_teste {
// Named: the unity batches join anonymous namespaces of sibling tests.
namespace mapeamento_antigo {

using TelaAntiga = TF_Nota_Entrada_DE_PARA_Produtos;
// Passed to esperaTela by both mapping helpers and by the DANFE test, so a new caption of the
// screen is a change in this one place.
const QString kTituloAntigo = u"Importação de XML"_s;

// A minimal NF-e: number, issue date, the two CNPJs and a total, with neither items nor titles;
// the tests add what they need through produto and novo. The total stays 1200.00 whatever items
// are added, and OsTitulosContraOsItens leans on that mismatch. The key depends on nothing random:
// OsCasosDaCargaDoCTe104 builds number 98212 more than once and expects the same chave().
DocumentoFiscalXml nfe200(int numero)
{
    DocumentoFiscalXml d = DocumentoFiscalXml::NFe(u"2.00"_s);
    d.com(u"ide/nNF"_s, QString::number(numero)).com(u"ide/dEmi"_s, u"2026-12-10"_s);
    d.com(u"emit/CNPJ"_s, kCnpjFornecedor).com(u"dest/CNPJ"_s, kCnpjEmpresa);
    d.com(u"total/ICMSTot/vNF"_s, u"1200.00"_s);
    return d;
}

// The freight counterpart of nfe200, without components, carried documents or titles. Its figures
// agree with each other: 12% of the 320.00 base gives the ICMS of 38.40, which the component test
// then splits. CFOP 5353 has a DE-PARA in categories 98203 (to 1353) and 98201 (to 2353) but none
// in 98202, so the category typed decides what becomes of it.
DocumentoFiscalXml cte104(int numero)
{
    DocumentoFiscalXml d = DocumentoFiscalXml::CTe(u"1.04"_s);
    d.com(u"ide/nCT"_s, QString::number(numero)).com(u"ide/dhEmi"_s, u"2026-12-11T09:00:00"_s);
    d.com(u"ide/CFOP"_s, u"5353"_s);
    d.com(u"emit/CNPJ"_s, kCnpjFornecedor).com(u"dest/CNPJ"_s, kCnpjEmpresa);
    d.com(u"vPrest/vTPrest"_s, u"320.00"_s);
    d.com(u"imp/ICMS/ICMS00/CST"_s, u"00"_s).com(u"imp/ICMS/ICMS00/vBC"_s, u"320.00"_s)
        .com(u"imp/ICMS/ICMS00/pICMS"_s, u"12.00"_s).com(u"imp/ICMS/ICMS00/vICMS"_s, u"38.40"_s);
    return d;
}

// Writes null as "nulo" so that a missing value can't pass for a zero: ValorIPI is "nulo" for an
// item without the tag, while AliquotaPis is "0". QString::number keeps six significant digits and
// drops trailing zeros, so 200.00 reads "200" and 7.60 reads "7.6"; an expected value with more
// digits than that would not compare well.
QString numeroAntigo(db::Field& f) { return f.isNull() ? u"nulo"_s : QString::number(f.asFloat()); }

// Adds the rows of the old generation's mapping to the import fixture, and two helpers that take a
// document from the import dialog to the mapping screen and run a test's steps there. The rows are
// inserted once and then shared by the suite's tests, so a test that changes one of them, such as
// the supplier's state or a configuration switch, puts it back.
class MapeamentoAntigoTest : public ImportacaoXmlTest {
protected:
    void SetUp() override
    {
        // The base goes first on every test, while the script below runs on the first one alone:
        // its plain INSERTs, such as the categories', carry no ON CONFLICT and would collide with
        // their own rows on a second run.
        ImportacaoXmlTest::SetUp();
        if (s_antigo)
            return;
        // Set before the script runs, so the tests after a failed script don't run it a second
        // time on top of half its rows.
        s_antigo = true;
        // The rows are chosen for what they leave out. 98202 has no DE-PARA at all; the CASE has
        // no ELSE, so 1353 gets the default IPI '49' while 1102 and 2353 get null; 'FA-1' is the
        // one supplier code with a material, so other codes arrive without one; the freight
        // parameter exists for 'FRETE PESO' in 98203 alone. The DE-PARA inserts name no columns
        // and follow the tables' own order: id, category, DE, PARA. The two orders hold one item
        // each, of different materials.
        exec(u"UPDATE korva_ven.entidade SET uf = 'SP' WHERE id_entidade = 3001;"
             "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario,"
             " devolucao) VALUES (98201, 'Compra antiga', 0, 0), (98202, 'Outra compra', 0, 0),"
             " (98203, 'Frete antigo', 0, 0);"
             "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, operacao, tipo_natureza, nome) VALUES"
             " (1102, 'E', 'DE', 'Compra para comercialização'), (1353, 'E', 'DE', 'Frete no estado'),"
             " (2353, 'E', 'FE', 'Frete de fora do estado')"
             " ON CONFLICT (codigo_natureza_operacao) DO UPDATE SET operacao = EXCLUDED.operacao,"
             " tipo_natureza = EXCLUDED.tipo_natureza, nome = EXCLUDED.nome;"
             "UPDATE korva_mat.natureza_operacao SET cst_padrao_ipi = CASE codigo_natureza_operacao WHEN 1353 THEN '49'"
             " END WHERE codigo_natureza_operacao IN (1102, 1353, 2353);"
             "INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao,"
             " codigo_tipo_reducao) VALUES ('000', 'Tributada', 1, 0), ('090', 'Outras', 3, 0)"
             " ON CONFLICT (codigo_situacao_tributaria) DO NOTHING;"
             "INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, operacao,"
             " codigo_tipo_tributacao) VALUES ('00', 'Entrada com crédito', 'E', 1), ('49', 'Outras entradas', 'E', 3)"
             " ON CONFLICT (codigo_situacao_ipi) DO UPDATE SET operacao = EXCLUDED.operacao;"
             "INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, descricao, operacao,"
             " codigo_tipo_tributacao) VALUES ('50', 'Crédito', 'E', 1), ('70', 'Sem crédito', 'E', 2)"
             " ON CONFLICT (codigo_situacao_tributaria) DO UPDATE SET operacao = EXCLUDED.operacao;"
             "INSERT INTO korva_mat.material (codigo_material, nome, situacao) VALUES (98201, 'Farelo antigo', 'D'),"
             " (98202, 'Frete de compra antigo', 'D'), (98209, 'Bloqueado antigo', 'B');"
             "INSERT INTO korva_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor)"
             " VALUES (98201, 3001, 'FA-1');"
             "INSERT INTO korva_mat.depara_natureza_operacao VALUES (98201, 98201, '5102', '1102'),"
             " (98202, 98203, '5353', '1353'), (98203, 98201, '5353', '2353');"
             "INSERT INTO korva_mat.depara_situacao_tributaria VALUES (98201, 98201, '000', '000');"
             "INSERT INTO korva_mat.depara_situacao_tributaria_ipi VALUES (98201, 98201, '053', '00');"
             "INSERT INTO korva_mat.depara_st_pis_cofins VALUES (98201, 98201, '01', '50');"
             "INSERT INTO korva_mat.parametro_import_xml_cte (id_parametro_import_xml_cte, sequencial_categoria_entrada,"
             " material_descricao_de, codigo_material, unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi,"
             " cst_pis_cofins, aliquota_pis, aliquota_cofins) VALUES"
             " (98201, 98203, 'FRETE PESO', 98202, 'UN', '090', 12, '49', 0, '50', 1.65, 7.6);"
             "INSERT INTO korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa,"
             " codigo_fornecedor, data_emissao, data_previsao_entrega, valor_total, enviada, aprovado, direta) VALUES"
             " (2026, 98201, 'OC-98201', 301, 3001, DATE '2026-12-01', DATE '2026-12-20', 100, 1, 'S', 0),"
             " (2026, 98202, 'OC-98202', 301, 3001, DATE '2026-12-02', DATE '2026-12-20', 50, 1, 'S', 0);"
             "INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material,"
             " quantidade, quantidade_recebida, codigo_unidade_medida, valor_unitario, valor_total, aprovado) VALUES"
             " (982011, 2026, 98201, 98201, 10, 0, 'KG', 10, 100, 1),"
             " (982021, 2026, 98202, 98202, 5, 0, 'UN', 10, 50, 1);"_s);
    }

    // Puts the XML where the dialog can find it by its key, opens the dialog and imports that key;
    // drive then runs on the mapping screen. The expectation is set before importa, because the
    // screen opens while importa is still running. An ASSERT that fails inside drive leaves that
    // lambda alone: the rest of the test goes on.
    void mapeiaAntiga(const DocumentoFiscalXml& d, const std::function<void(TelaAntiga&, ScriptedDialogs&)>& drive)
    {
        guarda(d.chave(), d.xml());
        ScriptedDialogs dialogs;
        naImportacao(dialogs, [&](TF_Dados_XML_Novo& dlg) {
            esperaTela(dialogs, [&](Tela& t) { drive(*qobject_cast<TelaAntiga*>(&t), dialogs); }, kTituloAntigo);
            importa(dlg, d.chave());
        });
    }

    // Same path as mapeiaAntiga with two differences: the dialog is switched to its second
    // document type first, and the document is given as a file path instead of a key. The file
    // name comes from a hash of the content, which keeps the files of different documents apart.
    void mapeiaCTeAntiga(const DocumentoFiscalXml& d, const std::function<void(TelaAntiga&, ScriptedDialogs&)>& drive)
    {
        const QString caminho = arquivo(u"cte_"_s + QString::number(qHash(d.xml())) + u".xml"_s, d.xml());
        ScriptedDialogs dialogs;
        naImportacao(dialogs, [&](TF_Dados_XML_Novo& dlg) {
            escolhe(dlg.RGPTIPO, 1);
            esperaTela(dialogs, [&](Tela& t) { drive(*qobject_cast<TelaAntiga*>(&t), dialogs); }, kTituloAntigo);
            importa(dlg, caminho);
        });
    }

    // Each (field, expected per row) of the item table.
    struct Coluna {
        const char* campo;
        QStringList esperado;
    };
    // Compares the table column by column, for as many rows as each list holds. It doesn't look at
    // the row count: a list shorter than the table leaves the remaining rows unchecked, and one
    // longer asks for rows that aren't there. Callers therefore assert recordCount() first. EXPECT
    // rather than ASSERT, so one run shows all the cells that differ.
    static void confere(Tela& t, const QList<Coluna>& colunas)
    {
        for (const Coluna& c : colunas)
            for (int linha = 0; linha < c.esperado.size(); ++linha) {
                db::Field& f = campo(t, linha, c.campo);
                // Text fields are compared as they stand, since tax codes carry leading zeros that
                // a number would lose: "053", "00" and "090" have to stay distinct from 53, 0 and
                // 90. The other types go through numeroAntigo.
                const QString visto = f.dataType() == db::DataType::String ? f.asString() : numeroAntigo(f);
                EXPECT_EQ(visto, c.esperado[linha]) << c.campo << " linha " << linha;
            }
    }

    // One flag for this class and the classes derived from it, as a static member is not
    // duplicated by inheritance. GravacaoAntigaTest has to reset it for that reason.
    static inline bool s_antigo = false;
};

// Follows one CT-e through the whole screen: what loading fills, what leaving the category maps,
// then edits of the titles and a second category. The steps share the one open screen, so each one
// has to leave the titles and the items as the next expects them.
TEST_F(MapeamentoAntigoTest, OsComponentesDoCTe104ComOParametroLevadoAoSeguinte)
{
    // The three components add up to the document's total: 200.00 + 70.00 + 50.00 = 320.00. The
    // ICMS shares checked further down come out exact because of it.
    DocumentoFiscalXml d = cte104(98221);
    // A registered component, then two without a row of the category.
    for (const auto& [nome, valor] : {std::pair{"Frete Peso", "200.00"}, {"Pedagio", "70.00"}, {"Seguro", "50.00"}})
        d.novo(u"vPrest/Comp"_s).com(u"xNome"_s, QLatin1String(nome)).com(u"vComp"_s, QLatin1String(valor));
    d.com(u"rem/CNPJ"_s, kCnpjOutro);
    d.novo(u"rem/infNF"_s).com(u"nDoc"_s, u"98211"_s).com(u"serie"_s, u"1"_s).com(u"dEmi"_s, u"2026-12-01"_s)
        .com(u"vNF"_s, u"1000.00"_s).com(u"mod"_s, u"01"_s);
    d.com(u"infCTeNorm/cobr/fat/nFat"_s, u"98221"_s).com(u"infCTeNorm/cobr/fat/vOrig"_s, u"320.00"_s);
    d.novo(u"infCTeNorm/cobr/dup"_s).com(u"nDup"_s, u"1"_s).com(u"vDup"_s, u"320.00"_s);

    mapeiaCTeAntiga(d, [&](TelaAntiga& t, ScriptedDialogs& dialogs) {
        EXPECT_TRUE(t.isMaximized());
        EXPECT_EQ(t.ChaveAcessoNFe, d.chave());
        // Locked because the document brought a date; AsDatasEOEmitenteDaNFe200 shows the edit
        // open when it brings none.
        EXPECT_FALSE(t.edt_DataEmi->isEnabled());
        EXPECT_EQ(t.edt_DataEmi->text(), u"11/12/2026"_s);
        EXPECT_FALSE(t.GBDistribuicao->isVisible());
        EXPECT_FALSE(t.btnVisualizaRegrasImpostos->isVisible());
        EXPECT_FALSE(t.pgcItens->isTabVisible(t.pgcItens->indexOf(t.tabItensCompra)));
        // The carried documents under rem.
        db::MemTable& r = *t.RxMemoryDocRelacionados;
        // ASSERT, because the lines after it read row 0 by position.
        ASSERT_EQ(r.recordCount(), 1);
        EXPECT_EQ(r.fieldByName(u"Nota"_s).valueAt(0).toDouble(), 98211);
        // The species comes from the document's model: "01" gives NF here, and "04" gives NFP in
        // OsCasosDaCargaDoCTe104.
        EXPECT_EQ(r.fieldByName(u"especie"_s).valueAt(0).toString(), u"NF"_s);
        // The fat and its dup: two titles, the dup's without a value, at loading and at the exit.
        const auto titulos = [&t] {
            // Reads the rows by position, so the table's current record stays where it is. Null is
            // spelled out because the second title exists without a value, which is different from
            // a title of 0.
            db::MemTable& ti = *t.RxMTitulos;
            QStringList v;
            for (int i = 0; i < ti.recordCount(); ++i)
                v << (ti.fieldByName(u"Valor"_s).valueAt(i).isNull() ? u"nulo"_s
                                                                        : ti.fieldByName(u"Valor"_s).valueAt(i).toString());
            return v;
        };
        EXPECT_EQ(titulos(), (QStringList{u"320"_s, u"nulo"_s}));
        // Typing the entry date and leaving the category is what starts the mapping; before it the
        // screen holds only what was loaded. 98203 is the category with both the freight parameter
        // and the DE-PARA from 5353 to 1353.
        preenche(t, u"16122026"_s, u"98203"_s);
        EXPECT_EQ(erros(), QStringList{});
        EXPECT_EQ(titulos(), (QStringList{u"320"_s, u"nulo"_s}));
        // The ICMS shares below are 38.40 x 200 / 320 = 24, 38.40 x 70 / 320 = 8.4 and 38.40 x 50
        // / 320 = 6, which add up to 38.40 again. The component's "Frete Peso" finds the
        // parameter's 'FRETE PESO', so the case of the letters doesn't matter, while the unit and
        // the ICMS code stay with the row that matched.
        ASSERT_EQ(t.RxMemoryData->recordCount(), 3);
        // The second and third take the first's material, name, code and PIS rate; COFINS 0; no unit;
        // IPI "053" without a DE-PARA keeps the code the CFOP's default gave.
        confere(t, {{"ProdutoDescricao", {u"Frete Peso"_s, u"Pedagio"_s, u"Seguro"_s}},
                    {"ProdutoValor", {u"200"_s, u"70"_s, u"50"_s}},
                    {"ProdutoPara", {u"98202"_s, u"98202"_s, u"98202"_s}},
                    {"DescricaoProdutoPara", {u"FRETE PESO"_s, u"FRETE PESO"_s, u"FRETE PESO"_s}},
                    {"UnidadeMedida", {u"UN"_s, u""_s, u""_s}},
                    {"CfopPara", {u"1353"_s, u"1353"_s, u"1353"_s}},
                    {"IcmsPara", {u"090"_s, u""_s, u""_s}},
                    {"IpiDe", {u""_s, u"053"_s, u"053"_s}},
                    {"IpiPara", {u"49"_s, u"49"_s, u"49"_s}},
                    {"CofinsPara", {u"50"_s, u"50"_s, u"50"_s}},
                    {"AliquotaPis", {u"1.65"_s, u"1.65"_s, u"1.65"_s}},
                    {"AliquotaCofins", {u"7.6"_s, u"0"_s, u"0"_s}},
                    // The document's 38,40 counted once, spread by value.
                    {"ValorIcms", {u"24"_s, u"8.4"_s, u"6"_s}}});
        // A title's supplier that does not exist: the box, the title's row stopped.
        {
            ui::DatasetModel* m = t.grdTitulos->datasetModel();
            const QModelIndex i = m->index(0, m->columnOf(u"Fornecedor"_s));
            // Without this a read-only cell would make setData return without doing anything, and
            // the failure would show up as a missing box instead.
            ASSERT_TRUE(m->flags(i) & Qt::ItemIsEditable);
            // Expected before the edit, because the box opens inside setData and has to find its
            // answer ready.
            dialogs.expectMessage(u"Fornecedor não existe!"_s, ui::Ok, ui::MsgType::Information);
            t.grdTitulos->setCurrentIndex(i);
            m->setData(i, u"98298"_s);
            dialogs.verify();
            EXPECT_EQ(dialogs.records().last().caption, u"Títulos"_s);
            // The refused supplier can leave the row in editing. Cancelling drops the typed code,
            // so the insertion below starts from a table in browse with its titles unchanged; in
            // browse there is nothing to cancel.
            if (t.RxMTitulos->state() != db::DatasetState::Browse)
                t.RxMTitulos->cancel();
        }
        // "Inclui Titulo": the issuer's title of 0 posted, the focus left where it was.
        {
            const int antes = t.RxMTitulos->recordCount();
            // Gives the focus a known place, so that the comparison after the button is about the
            // button and not about where the previous block left it.
            t.edt_Data->setFocus();
            QWidget* foco = QApplication::focusWidget();
            ASSERT_TRUE(test::UiDriver::pressButton(t.sbInserirTitulo));
            EXPECT_EQ(t.RxMTitulos->state(), db::DatasetState::Browse);
            EXPECT_EQ(t.RxMTitulos->recordCount(), antes + 1);
            EXPECT_EQ(t.RxMTitulos->fieldByName(u"Valor"_s).asFloat(), 0);
            EXPECT_EQ(QApplication::focusWidget(), foco);
            // Takes the added title away again, leaving the two that came with the document.
            t.RxMTitulos->remove();
        }
        // A second category changes the label only.
        preenche(t, u"16122026"_s, u"98202"_s);
        EXPECT_EQ(t.lblCategoria->text(), u"Outra compra"_s);
        EXPECT_EQ(t.SeqCategoriaEntrada().toDouble(), 98203);
        EXPECT_EQ(t.RxMemoryData->recordCount(), 3);
        EXPECT_EQ(erros(), QStringList{});
    });
    // The global pointer to the screen has to be null again once it closes, or code that tests it
    // would take a closed screen for an open one.
    EXPECT_EQ(F_Nota_Entrada_DE_PARA_Produtos, nullptr);
}

// A table of small variations over the bare cte104. monta changes the document before its XML is
// written, and confere looks at the screen after the category has been left, so what was loaded
// must also survive the mapping.
TEST_F(MapeamentoAntigoTest, OsCasosDaCargaDoCTe104)
{
    struct Caso {
        const char* nome;
        std::function<void(DocumentoFiscalXml&)> monta;
        std::function<void(TelaAntiga&)> confere;
    };
    const Caso casos[] = {
        {"sem componentes: um FRETE pelo total", [](DocumentoFiscalXml&) {},
         [](TelaAntiga& t) {
             // With no vPrest/Comp the load makes up one item from vPrest/vTPrest; unit value and
             // value are both 320, that is, a quantity of one.
             ASSERT_EQ(t.RxMemoryData->recordCount(), 1);
             EXPECT_EQ(campo(t, 0, "ProdutoDescricao").asString(), u"FRETE"_s);
             EXPECT_EQ(campo(t, 0, "ProdutoUnitario").asFloat(), 320);
             EXPECT_EQ(campo(t, 0, "ProdutoValor").asFloat(), 320);
         }},
        {"Id de outro tamanho, inteiro", [](DocumentoFiscalXml& d) { d.com(u"@Id"_s, u"CTe98222"_s); },
         [](TelaAntiga& t) { EXPECT_EQ(t.ChaveAcessoNFe, u"CTe98222"_s); }},
        {"infNFe sob rem",
         [](DocumentoFiscalXml& d) {
             d.com(u"rem/CNPJ"_s, kCnpjOutro);
             // Only the key of the NF-e is given, with no number or date. The row built from it
             // has to carry that key and the model "NFe".
             d.novo(u"rem/infNFe"_s).com(u"chave"_s, nfe200(98212).chave());
         },
         [](TelaAntiga& t) {
             ASSERT_EQ(t.RxMemoryDocRelacionados->recordCount(), 1);
             EXPECT_EQ(t.RxMemoryDocRelacionados->fieldByName(u"chaveacesso"_s).valueAt(0).toString(),
                       nfe200(98212).chave());
             EXPECT_EQ(t.RxMemoryDocRelacionados->fieldByName(u"Mod"_s).valueAt(0).toString(), u"NFe"_s);
         }},
        {"infNF sob infCTeNorm quando rem não tem",
         [](DocumentoFiscalXml& d) {
             d.com(u"rem/CNPJ"_s, kCnpjOutro);
             // The fallback place: rem is present but has no infNF of its own, so the documents
             // are looked for under infCTeNorm.
             d.novo(u"infCTeNorm/infNF"_s).com(u"nDoc"_s, u"98213"_s).com(u"mod"_s, u"04"_s);
         },
         [](TelaAntiga& t) {
             ASSERT_EQ(t.RxMemoryDocRelacionados->recordCount(), 1);
             EXPECT_EQ(t.RxMemoryDocRelacionados->fieldByName(u"Nota"_s).valueAt(0).toDouble(), 98213);
             EXPECT_EQ(t.RxMemoryDocRelacionados->fieldByName(u"especie"_s).valueAt(0).toString(), u"NFP"_s);
         }},
    };
    int n = 98222;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Counts up before use, so the cases run from 98223 on and none repeats the 98221 of the
        // previous test or the 98222 written in the Id case.
        DocumentoFiscalXml d = cte104(++n);
        c.monta(d);
        mapeiaCTeAntiga(d, [&](TelaAntiga& t, ScriptedDialogs&) {
            preenche(t, u"16122026"_s, u"98203"_s);
            c.confere(t);
            EXPECT_EQ(erros(), QStringList{});
        });
    }
}

// Three items, each with a different gap: the first has a material and a DE-PARA for all its
// codes, the other two have a supplier code nobody registered and an ICMS group that isn't read.
// The same mapping run must fill the first and leave the others empty without an error.
TEST_F(MapeamentoAntigoTest, OsItensDaNFe200)
{
    DocumentoFiscalXml d = nfe200(98231);
    // The sum of the items' 5.00 and 7.00. Being different from either, it shows further down
    // whether a field holds the document's total or one item's value.
    d.com(u"total/ICMSTot/vIPI"_s, u"12.00"_s);
    // 1: ICMS00, an IPI CST of two digits (53), PIS/COFINS 01 without default rates.
    produto(d, "FA-1", "5102", "100.00").com(u"imposto/ICMS/ICMS00/orig"_s, u"0"_s)
        .com(u"imposto/ICMS/ICMS00/CST"_s, u"00"_s).com(u"imposto/IPI/IPINT/CST"_s, u"53"_s)
        .com(u"imposto/COFINS/COFINSAliq/CST"_s, u"01"_s).com(u"imposto/COFINS/COFINSAliq/pCOFINS"_s, u"3.00"_s);
    // 2 and 3: ICMSPart and ICMSST are not read; the last item's IPI value stays in ValorIPI.
    produto(d, "X-2", "5102", "50.00").com(u"imposto/ICMS/ICMSPart/orig"_s, u"0"_s)
        .com(u"imposto/ICMS/ICMSPart/CST"_s, u"10"_s).com(u"imposto/ICMS/ICMSPart/vICMS"_s, u"5.00"_s)
        .com(u"imposto/IPI/IPITrib/CST"_s, u"50"_s).com(u"imposto/IPI/IPITrib/vIPI"_s, u"5.00"_s);
    produto(d, "X-3", "5102", "50.00").com(u"imposto/ICMS/ICMSST/orig"_s, u"0"_s)
        .com(u"imposto/ICMS/ICMSST/CST"_s, u"41"_s).com(u"imposto/IPI/IPITrib/CST"_s, u"50"_s)
        .com(u"imposto/IPI/IPITrib/vIPI"_s, u"7.00"_s);
    d.novo(u"transp/vol"_s).com(u"esp"_s, u"CX"_s).com(u"pesoL"_s, u"9.000"_s).com(u"pesoB"_s, u"10.000"_s);
    d.novo(u"transp/vol"_s).com(u"esp"_s, u"PALETE"_s).com(u"pesoL"_s, u"18.000"_s).com(u"pesoB"_s, u"20.000"_s);

    mapeiaAntiga(d, [&](TelaAntiga& t, ScriptedDialogs& dialogs) {
        EXPECT_EQ(t.DataEmissao, u"10/12/2026"_s);
        EXPECT_FALSE(t.edt_DataEmi->isEnabled());
        // The second volume replaces the first: 20.000 and 18.000, not the sums 30.000 and 27.000,
        // and its species with them.
        EXPECT_EQ(t.PesoBruto, u"20.000"_s);
        EXPECT_EQ(t.PesoLiquido, u"18.000"_s);
        EXPECT_EQ(t.EspVol, u"PALETE"_s);
        // The order controls belong to the NF-e. The CT-e test checks the opposite for the items'
        // page, so a change to how the screen is arranged must be tried with both document types.
        for (QWidget* w : std::initializer_list<QWidget*>{t.Label2, t.memoOrdemCompra, t.B_OrdemCompra, t.B_LimpaOC,
                                                          t.btnPreview})
            EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
        EXPECT_TRUE(t.pgcItens->isTabVisible(t.pgcItens->indexOf(t.tabItensCompra)));
        EXPECT_FALSE(t.grpDocReferenciados->isVisible());
        EXPECT_FALSE(t.pTituloPagar->isVisible());
        preenche(t, u"16122026"_s, u"98201"_s);
        EXPECT_EQ(erros(), QStringList{});
        // How the codes below come about: origin 0 and CST 00 are joined into "000"; IPI "53" is
        // shown as it came but looked up with three digits, finding the '053' row that gives '00'.
        // IPI "50" has no row, and CFOP 1102 has no default IPI either, so IpiPara stays empty,
        // where the CT-e's 1353 would have supplied 49.
        ASSERT_EQ(t.RxMemoryData->recordCount(), 3);
        confere(t, {{"ProdutoPara", {u"98201"_s, u""_s, u""_s}},
                    {"DescricaoProdutoPara", {u"Farelo antigo"_s, u""_s, u""_s}},
                    {"CfopPara", {u"1102"_s, u"1102"_s, u"1102"_s}},
                    {"IcmsDe", {u"000"_s, u""_s, u""_s}},
                    {"IcmsPara", {u"000"_s, u""_s, u""_s}},
                    {"ValorIcms", {u"nulo"_s, u"nulo"_s, u"nulo"_s}},
                    {"IpiDe", {u"53"_s, u"50"_s, u"50"_s}},
                    {"IpiPara", {u"00"_s, u""_s, u""_s}},
                    {"ValorIPI", {u"nulo"_s, u"5"_s, u"7"_s}},
                    {"CofinsPara", {u"50"_s, u""_s, u""_s}},
                    {"AliquotaCofins", {u"3"_s, u"0"_s, u"0"_s}},
                    {"AliquotaPis", {u"0"_s, u"0"_s, u"0"_s}}});
        // Both values keep the document's own text, decimals included, and are not numbers written
        // back.
        EXPECT_EQ(t.ValorIPINota, u"12.00"_s);
        EXPECT_EQ(t.ValorIPI, u"7.00"_s);
        // The NF-e's titles take no new one: the buttons' panel hidden, Insert in the grid inert.
        const int titulos = t.RxMTitulos->recordCount();
        t.grdTitulos->setFocus();
        test::UiDriver::press(Qt::Key_Insert, t.grdTitulos);
        EXPECT_EQ(t.RxMTitulos->recordCount(), titulos);
        // A typed CFOP the supplier's state does not allow: the box, the old code kept.
        dialogs.expectMessage(u"CFOP inválido."_s, ui::Ok, ui::MsgType::Information);
        // 2353 is an 'FE' nature, for suppliers outside the state, and supplier 3001 is in the
        // company's state. The box opens while the cell is being typed, so it is expected on the
        // line before.
        digita(t, 0, "CfopPara", u"2353"_s);
        dialogs.verify();
        EXPECT_EQ(dialogs.records().last().caption, u"CFOP"_s);
        EXPECT_EQ(campo(t, 0, "CfopPara").asString(), u"1102"_s);
        // The nature's default IPI code follows an accepted CFOP.
        digita(t, 0, "CfopPara", u"1353"_s);
        // The default overwrites the '00' that the DE-PARA had given this row when the category
        // was left: changing the CFOP by hand changes the IPI code too.
        EXPECT_EQ(campo(t, 0, "IpiPara").asString(), u"49"_s);
        EXPECT_EQ(erros(), QStringList{});
    });
}

// Each document lacks something nfe200 gives, so the result shows where the date or the issuer was
// read from.
TEST_F(MapeamentoAntigoTest, AsDatasEOEmitenteDaNFe200)
{
    // The published 2.00 layout's dEmi; without it, the later dhEmi; without either, "//" and the edit to type.
    DocumentoFiscalXml comDhEmi = nfe200(98241);
    // The day differs from nfe200's 10/12, so 09/12/2026 can have come from dhEmi alone. The time
    // and the offset are dropped, without moving the date.
    comDhEmi.sem(u"ide/dEmi"_s).com(u"ide/dhEmi"_s, u"2026-12-09T10:00:00-03:00"_s);
    DocumentoFiscalXml semData = nfe200(98242);
    semData.sem(u"ide/dEmi"_s);
    // Pointers to the two documents above, which outlive the loop. The third field says whether
    // the user has to type the date: the edit opens just for the document that has none.
    const struct {
        const DocumentoFiscalXml* d;
        QString data;
        bool editavel;
    } casos[] = {{&comDhEmi, u"09/12/2026"_s, false}, {&semData, u"//"_s, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.data.toStdString());
        mapeiaAntiga(*c.d, [&](TelaAntiga& t, ScriptedDialogs&) {
            EXPECT_EQ(t.DataEmissao, c.data);
            EXPECT_EQ(t.edt_DataEmi->isEnabled(), c.editavel);
        });
    }
    // An issuer by CPF is no CNPJ of a supplier.
    DocumentoFiscalXml porCpf = nfe200(98243);
    porCpf.emitentePorCpf(kCpfProdutor);
    guarda(porCpf.chave(), porCpf.xml());
    ScriptedDialogs dialogs;
    // Goes through the dialog directly instead of mapeiaAntiga, because the import stops at the
    // supplier's box and no mapping screen opens to wait for.
    naImportacao(dialogs, [&](TF_Dados_XML_Novo& dlg) {
        dialogs.expectMessage(u"Fornecedor não cadastrado"_s, ui::Ok, ui::MsgType::Information);
        importa(dlg, porCpf.chave());
        dialogs.verify();
    });
    EXPECT_EQ(erros(), QStringList{});
}

// Runs as one sequence on one screen: the orders listed first decide what the material search
// offers, and clearing them changes that search. The blocks can't be swapped without changing
// their expectations.
TEST_F(MapeamentoAntigoTest, AListaDeOrdensEAPaginaItensCompra)
{
    DocumentoFiscalXml d = nfe200(98251);
    produto(d, "FA-1", "5102", "100.00").com(u"prod/qCom"_s, u"3.0000"_s).com(u"prod/uCom"_s, u"UN"_s)
        .com(u"imposto/ICMS/ICMS00/orig"_s, u"0"_s).com(u"imposto/ICMS/ICMS00/CST"_s, u"00"_s);
    mapeiaAntiga(d, [&](TelaAntiga& t, ScriptedDialogs& dialogs) {
        preenche(t, u"16122026"_s, u"98201"_s);
        ASSERT_EQ(t.RxMemoryData->recordCount(), 1);
        // Picks an order in the search by its document number, the second column, and accepts. The
        // modal is scripted before the button is pressed because the search runs inside that
        // press. Within this test the name hides the fixture's own escolhe, the one
        // mapeiaCTeAntiga uses on the dialog's radio group.
        const auto escolhe = [&](const char* documento) {
            dialogs.expectModal([documento](QWidget*) {
                db::Query& q = *F_PesquisaGlobal->Query;
                EXPECT_TRUE(q.locate(q.fields().at(1)->fieldName(), QLatin1String(documento)));
                return int(QDialog::Accepted);
            });
            ASSERT_TRUE(test::UiDriver::pressButton(t.B_OrdemCompra));
            dialogs.verify();
        };
        // A cancelled search lists nothing.
        dialogs.expectModal([](QWidget*) { return int(QDialog::Rejected); });
        ASSERT_TRUE(test::UiDriver::pressButton(t.B_OrdemCompra));
        dialogs.verify();
        EXPECT_TRUE(t.memoOrdemCompra->toPlainText().isEmpty());
        // The order chosen is listed as its year and number, twice when chosen twice.
        escolhe("OC-98201");
        escolhe("OC-98201");
        escolhe("OC-98202");
        EXPECT_EQ(t.memoOrdemCompra->toPlainText(), u"2026/98201\n2026/98201\n2026/98202"_s);
        db::Query& itens = *t.qryItensCompra;
        // Three lines in the list, two items on the page: order 98201 has one item and is listed
        // twice, yet the item comes once, followed by the one of 98202.
        ASSERT_EQ(itens.recordCount(), 2);
        EXPECT_EQ(itens.fieldByName(u"ORDEM_COMPRA"_s).valueAt(0).toString(), u"2026/98201"_s);
        EXPECT_EQ(itens.fieldByName(u"CODIGO_MATERIAL"_s).valueAt(1).toDouble(), 98202);
        // The material search offers the listed orders' materials first, each with its order.
        QStringList ordens;
        dialogs.expectModal([&](QWidget*) {
            db::Query& q = *F_PesquisaGlobal5->Query;
            // Just the first two rows are read, since the search goes on with materials that
            // belong to no listed order. The other limit keeps a shorter result from being read
            // past its end.
            for (int r = 0; r < q.recordCount() && r < 2; ++r)
                ordens << q.fieldByName(u"Ordem Compra"_s).valueAt(r).toString();
            return int(QDialog::Rejected);
        });
        ASSERT_TRUE(test::UiDriver::pressButton(t.botaoPara(u"ProdutoPara"_s, 0)));
        dialogs.verify();
        EXPECT_EQ(ordens, (QStringList{u"2026/98201"_s, u"2026/98202"_s}));
        // The search was cancelled, so the row keeps the material the supplier's code had given
        // it.
        EXPECT_EQ(campo(t, 0, "ProdutoPara").asString(), u"98201"_s);
        // "Limpar" empties the list and its page.
        ASSERT_TRUE(test::UiDriver::pressButton(t.B_LimpaOC));
        EXPECT_TRUE(t.memoOrdemCompra->toPlainText().isEmpty());
        // The page's query is emptied along with the text; with its rows left behind, the page
        // would still show items of orders no longer listed.
        EXPECT_EQ(t.qryItensCompra->recordCount(), 0);
        // Without orders: every material by code and name, searched by the name.
        QStringList colunas;
        int campoPadrao = 0;
        dialogs.expectModal([&](QWidget*) {
            colunas = F_PesquisaGlobal5->Query->fieldNames();
            // The combo counts from 0 and the check from 1: index 1, "Descrição", becomes 2. Read
            // inside the modal, while the search form is open.
            campoPadrao = F_PesquisaGlobal5->ComboBox1->currentIndex() + 1;
            return int(QDialog::Rejected);
        });
        ASSERT_TRUE(test::UiDriver::pressButton(t.botaoPara(u"ProdutoPara"_s, 0)));
        dialogs.verify();
        EXPECT_EQ(colunas, (QStringList{u"Código"_s, u"Descrição"_s}));
        EXPECT_EQ(campoPadrao, 2);
        // A blocked material typed: its box, the row without a material.
        dialogs.expectMessage(u"Material não existe ou está bloqueado!"_s, ui::Ok, ui::MsgType::Information);
        // The row had material 98201 until here. The refusal clears it instead of putting the old
        // one back, unlike a refused CFOP, which keeps its previous code.
        digita(t, 0, "ProdutoPara", u"98209"_s);
        dialogs.verify();
        EXPECT_EQ(campo(t, 0, "ProdutoPara").asString(), u""_s);
        // "&Importar" refuses the row left without a material.
        dialogs.expectMessage(u"Existe campo Para do produto que deve ser informado."_s, ui::Ok,
                              ui::MsgType::Information);
        // Relies on the step above having emptied the material. The entry date typed at the start
        // is the clock's own day, so it isn't the date that stops the save.
        ASSERT_TRUE(test::UiDriver::pressButton(t.B_Grava));
        dialogs.verify();
        EXPECT_EQ(erros(), QStringList{});
    });
}

// Checks how unit, factor and converted quantity follow the material, on an NF-e item of 3 UN, and
// then which columns answer F3 in a CT-e. The rows are inserted here and not in SetUp because no
// other test uses them.
TEST_F(MapeamentoAntigoTest, ABandaDoMaterial)
{
    // Both materials are kept in KG and differ in one thing: 98203 has a factor for the document's
    // unit UN, 98204 has not. CX, with its 12, is there to show a factor that must not be taken.
    exec(u"INSERT INTO korva_mat.material (codigo_material, nome, situacao, codigo_unidade_medida) VALUES"
         " (98203, 'Queijo antigo', 'D', 'KG'), (98204, 'Sal antigo', 'D', 'KG');"
         "INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('CX', 'Caixa')"
         " ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator) VALUES"
         " (98203, 'UN', 0.3333), (98203, 'KG', 1), (98203, 'CX', 12), (98204, 'KG', 1);"_s);
    DocumentoFiscalXml d = nfe200(98271);
    produto(d, "Q-1", "5102", "30.00").com(u"prod/uCom"_s, u"UN"_s).com(u"prod/qCom"_s, u"3.0000"_s)
        .com(u"imposto/ICMS/ICMS00/orig"_s, u"0"_s).com(u"imposto/ICMS/ICMS00/CST"_s, u"00"_s);
    mapeiaAntiga(d, [&](TelaAntiga& t, ScriptedDialogs& dialogs) {
        preenche(t, u"16122026"_s, u"98201"_s);
        ASSERT_EQ(t.RxMemoryData->recordCount(), 1);
        // Presses the search button of a PARA column. An empty escolhido cancels the search; any
        // other text is looked up in the first column and accepted.
        const auto botao = [&](const char* campo, const char* escolhido) {
            dialogs.expectModal([escolhido](QWidget*) {
                // Tests the first character: for "" that is the terminating zero, so the search is
                // rejected before anything is looked up.
                if (!*escolhido)
                    return int(QDialog::Rejected);
                db::Query& q = *F_PesquisaGlobal5->Query;
                EXPECT_TRUE(q.locate(q.fields().at(0)->fieldName(), QLatin1String(escolhido)));
                return int(QDialog::Accepted);
            });
            ASSERT_TRUE(test::UiDriver::pressButton(t.botaoPara(QLatin1String(campo), 0)));
            dialogs.verify();
            // An accepted search may leave the row in editing; posting it lets the next case start
            // from a stored row.
            if (t.RxMemoryData->state() != db::DatasetState::Browse)
                t.RxMemoryData->post();
        };
        // The cases are steps on the same row, not separate trials, and their order counts. The
        // 0.3333 expected with 98204, which has no UN, is the one left by 98203 in the first case,
        // and the last case still shows the 6 left by the typed factor of 2 (3 x 2). Moving or
        // removing a case changes what the later ones should expect.
        const struct {
            const char* nome;
            std::function<void()> faz;
            QString unidade, fator, quantidade;
        } casos[] = {
            // KG with UN listed: the material's unit and UN's factor; 3 x 0.3333 gives 1.000.
            {"material de KG com UN listada", [&] { digita(t, 0, "ProdutoPara", u"98203"_s); }, u"KG"_s, u"0.3333"_s,
             u"1"_s},
            {"pesquisa de unidade cancelada", [&] { botao("UnidadeMaterial", ""); }, u"KG"_s, u"0.3333"_s, u"1"_s},
            // The unit button sets the unit alone: CX's factor of 12 is not taken.
            {"botão da unidade", [&] { botao("UnidadeMaterial", "CX"); }, u"CX"_s, u"0.3333"_s, u"1"_s},
            // Without UN among the material's units the factor stays as it was.
            {"material de KG sem UN", [&] { digita(t, 0, "ProdutoPara", u"98204"_s); }, u"KG"_s, u"0.3333"_s,
             u"1"_s},
            {"fator digitado", [&] { digita(t, 0, "FatorConversao", u"2"_s); }, u"KG"_s, u"2"_s, u"6"_s},
            {"fator apagado: a quantidade fica", [&] { digita(t, 0, "FatorConversao", QString()); }, u"KG"_s,
             u"nulo"_s, u"6"_s},
            {"pesquisa de material cancelada", [&] { botao("ProdutoPara", ""); }, u"KG"_s, u"nulo"_s, u"6"_s},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.nome);
            c.faz();
            EXPECT_EQ(campo(t, 0, "UnidadeMaterial").asString(), c.unidade);
            EXPECT_EQ(numeroAntigo(campo(t, 0, "FatorConversao")), c.fator);
            // 3 x 0.3333 is 0.9999, which numeroAntigo would write as such; the "1" of the first
            // cases therefore shows that the screen rounded the quantity.
            EXPECT_EQ(numeroAntigo(campo(t, 0, "QuantidadeConvertida")), c.quantidade);
        }
        EXPECT_EQ(campo(t, 0, "ProdutoPara").asString(), u"98204"_s);
        EXPECT_FALSE(t.GBDistribuicao->isVisible());
        EXPECT_EQ(erros(), QStringList{});
    });

    // F3 in a CT-e: "Fator", "Und" and "Almox" do nothing; the material and PARA columns search.
    mapeiaCTeAntiga(cte104(98272), [&](TelaAntiga& t, ScriptedDialogs& dialogs) {
        preenche(t, u"16122026"_s, u"98203"_s);
        ASSERT_EQ(t.RxMemoryData->recordCount(), 1);
        const struct {
            const char* coluna;
            bool pesquisa;
        } casos[] = {{"FatorConversao", false}, {"UnidadeMaterial", false}, {"CodigoAlmoxarifado", false},
                     {"ProdutoPara", true}, {"IcmsPara", true}};
        for (const auto& c : casos) {
            SCOPED_TRACE(c.coluna);
            const int coluna = t.grdItens->datasetModel()->columnOf(QLatin1String(c.coluna));
            // A hidden column would make the cases that expect no search pass for the wrong
            // reason.
            ASSERT_FALSE(t.grdItens->isColumnHidden(coluna));
            t.grdItens->setFocus();
            // F3 acts on the current cell, so the cell is chosen before the key is pressed.
            t.grdItens->setCurrentIndex(t.grdItens->model()->index(0, coluna));
            // A search is scripted for the two columns that open one. For the other three nothing
            // is scripted, as no dialog should appear.
            if (c.pesquisa)
                dialogs.expectModal([](QWidget*) { return int(QDialog::Rejected); });
            test::UiDriver::press(Qt::Key_F3, t.grdItens);
            dialogs.verify();
        }
        EXPECT_EQ(erros(), QStringList{});
    });
}

// Reads the codes the CFOP search offers under different issuers. 1102 and 1353 are 'DE' natures
// and 2353 is 'FE', so the list tells on which side of the state border the screen placed the
// issuer.
TEST_F(MapeamentoAntigoTest, APesquisaDeCfopPelosEstados)
{
    // Opens the CFOP search of the first row, notes the codes in its first column and cancels, so
    // the row isn't changed by looking.
    const auto oferecidos = [&](TelaAntiga& t, ScriptedDialogs& dialogs) {
        QStringList vistos;
        dialogs.expectModal([&](QWidget*) {
            db::Query& q = *F_PesquisaGlobal5->Query;
            for (int r = 0; r < q.recordCount(); ++r)
                vistos << q.fields().at(0)->valueAt(r).toString();
            return int(QDialog::Rejected);
        });
        EXPECT_TRUE(test::UiDriver::pressButton(t.botaoPara(u"CfopPara"_s, 0)));
        dialogs.verify();
        // Leaves out natures unrelated to the three registered by SetUp. The filter goes by the
        // last two digits, so an outgoing code such as 5102 would stay in the list and fail the
        // comparison.
        vistos.removeIf([](const QString& c) { return !c.endsWith(u"02"_s) && !c.endsWith(u"53"_s); });
        return vistos;
    };
    // A CFOP without DE-PARA: nothing to refuse while mapping.
    DocumentoFiscalXml d = nfe200(98281);
    // Category 98201 maps 5102 and 5353 but not 6102. With a DE-PARA here, the mapped code could
    // be refused in the run for RO, before the search is reached.
    produto(d, "FA-1", "6102", "10.00");
    const struct {
        const char* nome;
        QString uf;
        QStringList esperado;
    } casos[] = {{"no estado da empresa", u"SP"_s, {u"1102"_s, u"1353"_s}},
                 // "RO" has no exception here: its state against the company's.
                 {"de RO", u"RO"_s, {u"2353"_s}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The state on the supplier's record is changed, not the one on the entity that SetUp set
        // to SP. The same document is mapped both times, so the difference in the list comes from
        // this update.
        exec(u"UPDATE korva_mat.fornecedor SET uf = '%1' WHERE codigo_fornecedor = 3001"_s.arg(c.uf));
        mapeiaAntiga(d, [&](TelaAntiga& t, ScriptedDialogs& dialogs) {
            preenche(t, u"16122026"_s, u"98201"_s);
            EXPECT_EQ(oferecidos(t, dialogs), c.esperado);
        });
    }
    // The supplier is shared with the tests that follow, several of which count on an issuer
    // inside the state.
    exec(u"UPDATE korva_mat.fornecedor SET uf = 'SP' WHERE codigo_fornecedor = 3001"_s);
    // A CT-e issuer that is an entity without a supplier of its CNPJ: "FE".
    const QString cnpj = test::cnpjDe(u"982990000001"_s);
    // The entity itself is in SP, the company's state, and still gets the 'FE' natures: without a
    // supplier record its own state isn't what counts.
    exec(u"INSERT INTO korva_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, uf) VALUES"
         " (98299, 'Transportes sem cadastro', 'J', '%1', 'SP')"_s.arg(cnpj));
    DocumentoFiscalXml c = cte104(98282);
    c.com(u"emit/CNPJ"_s, cnpj);
    mapeiaCTeAntiga(c, [&](TelaAntiga& t, ScriptedDialogs& dialogs) {
        // A category without DE-PARA rows: nothing refused while mapping.
        preenche(t, u"16122026"_s, u"98202"_s);
        EXPECT_EQ(oferecidos(t, dialogs), QStringList{u"2353"_s});
    });
    // The category whose DE-PARA gives 1353, refused for that issuer: its box, the mapping stopped there.
    DocumentoFiscalXml r = cte104(98283);
    // The same issuer with category 98203, whose DE-PARA turns 5353 into 1353, a 'DE' nature that
    // this issuer may not have.
    r.com(u"emit/CNPJ"_s, cnpj);
    r.novo(u"vPrest/Comp"_s).com(u"xNome"_s, u"Frete Peso"_s).com(u"vComp"_s, u"200.00"_s);
    r.novo(u"vPrest/Comp"_s).com(u"xNome"_s, u"Pedagio"_s).com(u"vComp"_s, u"120.00"_s);
    mapeiaCTeAntiga(r, [&](TelaAntiga& t, ScriptedDialogs& dialogs) {
        // Expected before preenche, because the refusal comes while the category is being left.
        dialogs.expectMessage(u"CFOP inválido."_s, ui::Ok, ui::MsgType::Information);
        preenche(t, u"16122026"_s, u"98203"_s);
        dialogs.verify();
        EXPECT_EQ(dialogs.records().last().caption, u"CFOP"_s);
        // The mapping stopped at the first component: "Pedagio" must not have been added. At most
        // one row is accepted, and the line after shows that it is the first component's.
        EXPECT_LE(t.RxMemoryData->recordCount(), 1);
        EXPECT_EQ(t.RxMemoryData->fieldByName(u"ProdutoDescricao"_s).asString(), u"Frete Peso"_s);
    });
    EXPECT_EQ(erros(), QStringList{});
}

// The carrier's plan at the category exit: 33.33, 33.33 and the rest, the first approved, whatever the criterion.
TEST_F(MapeamentoAntigoTest, OPlanoDaTransportadoraNaSaidaDaCategoria)
{
    // The percentages add up to 96.66, not 100, and that is the point: the third title takes what
    // is left, 100.00 - 66.66 = 33.34, and not its own 30%. The carrier is tied to the issuer
    // through entity 3001. The configuration switch and the category's freight flag are set along
    // with the plan.
    exec(u"INSERT INTO korva_ven.transp_parametros_regras VALUES (98201, 'Três parcelas antigas');"
         "INSERT INTO korva_ven.transp_parametros_parcelas VALUES (98201, 98201, 1, 33.33, 30),"
         " (98202, 98201, 2, 33.33, 60), (98203, 98201, 3, 30, 90);"
         "INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, id_entidade,"
         " id_transp_parametros_regras, criterio_aprovacao_parcelas) VALUES (98201, 'TRANSPORTES ANTIGOS', 3001, 98201, 'S');"
         "UPDATE korva.config_korva SET utiliza_fechamento_fin_frete = 1;"
         "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario,"
         " devolucao, frete) VALUES (98204, 'Frete com plano', 0, 0, 1);"_s);
    // The day in cte104's dhEmi. The due dates count from it and not from the entry date of 16/12,
    // so the first one is 10/01/2027.
    const QDate emissao(2026, 12, 11);
    for (const char* criterio : {"S", "T"}) {
        SCOPED_TRACE(criterio);
        exec(u"UPDATE korva_ven.transportadora SET criterio_aprovacao_parcelas = '%1' WHERE sequencial_transportadora = 98201"_s
                 .arg(QLatin1String(criterio)));
        DocumentoFiscalXml d = cte104(QLatin1String(criterio) == u"S"_s ? 98291 : 98292);
        // Replaces cte104's 320.00, so that the parts can be read as percentages.
        d.com(u"vPrest/vTPrest"_s, u"100.00"_s);
        mapeiaCTeAntiga(d, [&](TelaAntiga& t, ScriptedDialogs&) {
            preenche(t, u"16122026"_s, u"98204"_s);
            db::MemTable& ti = *t.RxMTitulos;
            // If this fails it leaves the lambda alone, so the loop and the restoring of the
            // configuration after it still run.
            ASSERT_EQ(ti.recordCount(), 3);
            const double valores[] = {33.33, 33.33, 33.34};
            for (int i = 0; i < 3; ++i) {
                EXPECT_DOUBLE_EQ(ti.fieldByName(u"Valor"_s).valueAt(i).toDouble(), valores[i]) << i;
                EXPECT_EQ(ti.fieldByName(u"Aprovado"_s).valueAt(i).toInt(), i == 0 ? 1 : 0) << i;
                EXPECT_EQ(ti.fieldByName(u"DataVencimento"_s).valueAt(i).toDate(), emissao.addDays(30 * (i + 1))) << i;
            }
            // With the titles coming from the plan, none can be added by hand; the CT-e test
            // without a plan presses this same button.
            EXPECT_FALSE(t.sbInserirTitulo->isEnabled());
            EXPECT_EQ(erros(), QStringList{});
        });
    }
    // The switch belongs to the configuration shared by the suite and would otherwise stay on for
    // the tests after this one.
    exec(u"UPDATE korva.config_korva SET utiliza_fechamento_fin_frete = 0"_s);
}

// An unattended driver fills what the dialog would lend and shows the screen: no dialog exists.
TEST_F(MapeamentoAntigoTest, OCaminhoSemDialogo)
{
    // Takes the dialog's part by hand: context first, then the XML text, then ExecutaWS to load
    // it, and the screen shown last. ExecutaWS uses what was set before it, so the order has to be
    // kept by any other caller of this path.
    DocumentoFiscalXml d = cte104(98261);
    QString destinatario;
    ScriptedDialogs dialogs;
    auto t = std::make_unique<TelaAntiga>();
    t->contextoDialogo.tipoDocumento = u"CTE"_s;
    t->contextoDialogo.codigoEmpresa = 301;
    // Keeps a reference to destinatario, which is declared before the screen and so is destroyed
    // after it.
    t->contextoDialogo.defineCNPJDestinatario = [&](const QString& v) { destinatario = v; };
    t->XMLDocument1.texto = QString::fromUtf8(d.xml());
    t->ExecutaWS();
    // Checked before the screen is shown: the recipient is reported by the loading, through the
    // callback, and not by showing the form.
    EXPECT_EQ(destinatario, kCnpjEmpresa);
    EXPECT_EQ(t->CNPJEmitente, kCnpjFornecedor);
    dialogs.expectModal([&](QWidget* w) {
        // The modal that opens must be this very object and not a second screen created on the
        // way.
        EXPECT_EQ(w, t.get());
        EXPECT_EQ(t->L_Documento->text(), u"98261"_s);
        EXPECT_EQ(t->CodigoEmpresa, 301);
        preenche(*t, u"16122026"_s, u"98203"_s);
        EXPECT_EQ(t->RxMemoryData->recordCount(), 1);
        EXPECT_EQ(campo(*t, 0, "CfopPara").asString(), u"1353"_s);
        return 0;
    });
    ui::Dialogs::instance().showModal(t.get());
    dialogs.verify();
    EXPECT_EQ(erros(), QStringList{});
}

// "&DANFE" of an NF-e 2.00 reached from the import dialog: the key typed in
// the dialog asked of the dialog company's manager, the PDF it serves saved
// under that key and opened; a key the manager holds no DANFE for gives its
// refusal; a file path typed in the developer mode is no key and reaches no
// manager.
TEST_F(MapeamentoAntigoTest, ODanfePelaChaveDoDialogo)
{
    // The third case gives the manager a PDF for the key as well, so its refusal can be due to
    // nothing but the path typed in place of a key.
    const struct {
        const char* nome;
        bool desenvolvedor;
        bool comPdf;
        QString mensagem; // empty: opened
    } casos[] = {
        {"aberto", false, true, {}},
        {"sem DANFE no gerenciador", false, false, u"NFe não encontrada no Manager"_s},
        {"caminho do modo desenvolvedor", true, true, u"A chave de acesso da nota não é válida para imprimir o DANFE."_s},
    };
    int numero = 99550;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // A manager for each case: the requests are counted at the end, and those of an earlier
        // case would spoil the count of 1 or 0.
        novoManager();
        ajustes();
        const DocumentoFiscalXml d = nfe200(++numero);
        const QString chave = d.chave();
        const QString pdf = PastaPrivada() + chave + u".pdf"_s;
        // A PDF left by an earlier run would make the opened case read an old file and the refused
        // cases find one that shouldn't exist.
        QFile::remove(pdf);
        guarda(chave, d.xml());
        if (c.comPdf)
            manager->servePrintPdf(chave, test::FakeDocumentManager::pdf(u"DANFE"_s));
        const QString digitado =
            c.desenvolvedor ? arquivo(u"nfe200_"_s + QString::number(numero) + u".xml"_s, d.xml()) : chave;
        // Lives until the end of the iteration, so the developer mode of the last case doesn't
        // reach the others, which get an empty configuration.
        test::ConfiguracaoTeste config(c.desenvolvedor ? "[importacao_xml]\nmodo_desenvolvedor=true\n" : "");
        AbridorXml abridor;
        ScriptedDialogs dialogs;
        naImportacao(dialogs, [&](TF_Dados_XML_Novo& dlg) {
            // Ctrl+Shift+M on the key's edit, pressed before the import, lets the dialog take a
            // file path there. The configuration above has to allow it.
            if (c.desenvolvedor)
                test::UiDriver::press(Qt::Key_M, dlg.edt_ChaveAcesso, Qt::ControlModifier | Qt::ShiftModifier);
            // mapeiaAntiga isn't used because it always types the key, and here the text typed is
            // what varies.
            esperaTela(dialogs, [&](Tela& t) {
                ASSERT_TRUE(qobject_cast<TelaAntiga*>(&t));
                ASSERT_TRUE(t.btnPreview->isVisible() && t.btnPreview->isEnabled());
                EXPECT_TRUE(test::UiDriver::pressButton(t.btnPreview));
            }, kTituloAntigo);
            importa(dlg, digitado);
        });
        dialogs.verify();
        const QString mostrado = tudoMostrado(dialogs);
        const QList<test::FakeDocumentManager::ManagerRequest> pedidos = manager->requestsTo(u"nfe/imprime"_s);
        // An empty message stands for success: the file opened is the one saved under the key, and
        // its content starts as a PDF does. Otherwise the refusal has to be among the texts shown,
        // with no file saved and none opened.
        if (c.mensagem.isEmpty()) {
            EXPECT_EQ(abridor.abertos, QStringList{pdf});
            QFile f(pdf);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_TRUE(f.readAll().startsWith("%PDF"));
            EXPECT_EQ(erros(), QStringList{});
        } else {
            EXPECT_TRUE(mostrado.contains(c.mensagem)) << mostrado.toStdString();
            EXPECT_FALSE(QFileInfo::exists(pdf));
            EXPECT_TRUE(abridor.abertos.isEmpty());
            // The result is dropped on purpose: in a refused case the list isn't required to be
            // empty.
            erros();
        }
        // The dialog's key, under the company's account (the manager refuses any other).
        ASSERT_EQ(pedidos.size(), c.desenvolvedor ? 0 : 1);
        if (!c.desenvolvedor) {
            EXPECT_EQ(pedidos.first().query.value(u"chavenota"_s), chave);
            EXPECT_EQ(pedidos.first().query.value(u"url"_s), u"1"_s);
        }
        EXPECT_EQ(manager->problems(), QStringList{});
    }
}

// "&Importar"'s checks, each a box with its caption and nothing written; what
// passes them goes into the transaction and meets its first refusal, the
// empty converted quantity (no factor typed), returns included.
class GravacaoAntigaTest : public MapeamentoAntigoTest {
protected:
    // A database of its own: the mapping's rows again.
    static void SetUpTestSuite()
    {
        MapeamentoAntigoTest::SetUpTestSuite();
        // GoogleTest calls this once, before the first test of the suite. If the base suite ran
        // earlier in the same process the flag is still true, and SetUp would skip its script and
        // leave the new database without the mapping's rows.
        s_antigo = false;
    }
    // One item whose codes all have a DE-PARA in category 98201 (5102, 000, 53 and 01), so a save
    // is stopped by what the test changes and not by the mapping. Each value in duplicatas becomes
    // a title numbered from 1; an empty list gives a document without titles.
    static DocumentoFiscalXml nota(int numero, const char* valor, const std::vector<const char*>& duplicatas)
    {
        DocumentoFiscalXml d = nfe200(numero);
        produto(d, "FA-1", "5102", valor).com(u"imposto/ICMS/ICMS00/orig"_s, u"0"_s)
            .com(u"imposto/ICMS/ICMS00/CST"_s, u"00"_s).com(u"imposto/IPI/IPINT/CST"_s, u"53"_s)
            .com(u"imposto/COFINS/COFINSAliq/CST"_s, u"01"_s);
        int n = 0;
        for (const char* v : duplicatas)
            d.novo(u"cobr/dup"_s).com(u"nDup"_s, QString::number(++n)).com(u"dVenc"_s, u"2027-01-10"_s)
                .com(u"vDup"_s, QLatin1String(v));
        return d;
    }
    // The list's clock stands at 16/12/2026.
    static QString hoje(int dias = 0) { return QDate(2026, 12, 16).addDays(dias).toString(u"ddMMyyyy"_s); }
    // "&Importar" pressed: the one box expected (the quantity's when the checks pass).
    static void pressionaImportar(TelaAntiga& t, ScriptedDialogs& dialogs, const QString& texto, const QString& titulo)
    {
        // An empty texto means that the checks should pass. The save then gets as far as the
        // quantity's box, so that box is the sign of success here; its caption is fixed, and
        // titulo is ignored.
        const QString esperado = texto.isEmpty() ? u"Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é"
                                                   " necessário que a quantidade esteja preenchida! Por Favor Verifique os"
                                                   " itens!"_s
                                                 : texto;
        dialogs.expectMessage(esperado, ui::Ok, ui::MsgType::Information);
        ASSERT_TRUE(test::UiDriver::pressButton(t.B_Grava));
        dialogs.verify();
        EXPECT_EQ(dialogs.records().last().caption, texto.isEmpty() ? u"Informação"_s : titulo);
        // A refusal leaves the screen open, which is what lets a test correct the data and press
        // the button again.
        EXPECT_TRUE(t.isVisible());
    }
    // The range covers the numbers this fixture uses, 98251 to 98255. Counting after the screen
    // has closed shows that the refused saves, the ones that got into the transaction included,
    // left no note behind.
    int notasGravadas() { return scalar(u"SELECT count(*) FROM korva_mat.nota_entrada WHERE nota_entrada BETWEEN 98250 AND 98299"_s).toInt(); }
};

// Starts from a document that passes all the checks (60.00 + 40.00 against an item of 100.00) and
// spoils one thing at a time, so the box that appears belongs to that one thing.
TEST_F(GravacaoAntigaTest, CadaRecusaEmSuaCaixa)
{
    mapeiaAntiga(nota(98251, "100.00", {"60.00", "40.00"}), [&](TelaAntiga& t, ScriptedDialogs& dialogs) {
        preenche(t, hoje(), u"98201"_s);
        ASSERT_EQ(t.RxMemoryData->recordCount(), 1);
        ASSERT_EQ(t.RxMTitulos->recordCount(), 2);
        // Selects everything first, so that typing replaces the old date. An empty text types
        // nothing, and for it the selection is removed with Delete.
        const auto data = [&t](const QString& texto) {
            t.edt_Data->setFocus();
            t.edt_Data->selectAll();
            if (texto.isEmpty())
                test::UiDriver::press(Qt::Key_Delete, t.edt_Data);
            test::UiDriver::type(texto);
        };
        // The argument goes into the SQL without quotes, so "NULL" unlinks the entity from the
        // supplier and "3001" links it again.
        const auto fornecedor = [this](const char* entidade) {
            exec(u"UPDATE korva_mat.fornecedor SET id_entidade = %1 WHERE codigo_fornecedor = 3001"_s.arg(QLatin1String(entidade)));
        };
        // prepara spoils the data, desfaz mends it for the next case, and a null foco means that
        // the focus isn't checked. The order matters: the fifth case needs the supplier linked
        // again by the fourth, and the last one restores nothing, so a case placed after it would
        // find the row without a material.
        const struct {
            const char* nome;
            std::function<void()> prepara;
            QString texto;
            QString titulo;
            QWidget* foco;
            std::function<void()> desfaz;
        } casos[] = {
            {"entrada vazia", [&] { data(u""_s); }, u"Operação não realizada! Data Entrada deve ser informada"_s,
             u".:: Informação ::."_s, t.edt_Data, [&] { data(hoje()); }},
            {"entrada amanhã", [&] { data(hoje(1)); },
             u"Operação não realizada! Data Entrada não pode ser superior a data atual."_s, u".:: Informação ::."_s,
             t.edt_Data, [&] { data(hoje()); }},
            {"sem Pis/Cofins", [&] { digita(t, 0, "CofinsPara", u""_s); },
             u"Existe campo Para do Pis/Cofins que deve ser informado."_s, u"Informação"_s, nullptr,
             [&] { digita(t, 0, "CofinsPara", u"50"_s); }},
            {"emitente que não é fornecedor", [&] { fornecedor("NULL"); },
             u"Atenção! Para notas de entrada a entidade cadastrada deve ser um Fornecedor."_s, u"Informação"_s,
             nullptr, [&] {
                 // The failed save left no supplier code, so the 3001 that the next case finds can
                 // only come from a new search at that save.
                 EXPECT_EQ(t.codFornec, 0);
                 fornecedor("3001");
             }},
            // The repeated save finds the supplier registered since.
            {"tudo informado, hoje", [] {}, QString(), QString(), nullptr, [&] { EXPECT_EQ(t.codFornec, 3001); }},
            {"sem material", [&] { digita(t, 0, "ProdutoPara", u""_s); },
             u"Existe campo Para do produto que deve ser informado."_s, u"informação"_s, nullptr, [] {}},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.nome);
            c.prepara();
            pressionaImportar(t, dialogs, c.texto, c.titulo);
            if (c.foco) {
                EXPECT_TRUE(c.foco->hasFocus());
            }
            c.desfaz();
        }
        EXPECT_EQ(erros(), QStringList{});
    });
    EXPECT_EQ(notasGravadas(), 0);
}

// The titles' sum is set against the items' sum: 60.00 + 40.00 matches 100.00 and is refused
// against 90.00. The third case is there for the arithmetic: 100.10, 200.20 and 300.30 have no
// exact binary form, so a plain comparison of doubles could refuse titles that are right.
TEST_F(GravacaoAntigaTest, OsTitulosContraOsItens)
{
    // The items' values decide, not the document total (1200.00); to the cent.
    const struct {
        int numero;
        const char* item;
        std::vector<const char*> duplicatas;
        bool passa;
    } casos[] = {{98252, "100.00", {"60.00", "40.00"}, true},
                 {98253, "90.00", {"60.00", "40.00"}, false},
                 {98254, "300.30", {"100.10", "200.20"}, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        mapeiaAntiga(nota(c.numero, c.item, c.duplicatas), [&](TelaAntiga& t, ScriptedDialogs& dialogs) {
            preenche(t, hoje(), u"98201"_s);
            ASSERT_EQ(t.RxMTitulos->recordCount(), 2);
            pressionaImportar(t, dialogs, c.passa ? QString() : u"Valor dos Títulos não confere com os itens da nota."_s,
                    u"Informação"_s);
        });
    }
    EXPECT_EQ(erros(), QStringList{});
    EXPECT_EQ(notasGravadas(), 0);
}

// Shows that the kind of category chooses the register the issuer is looked up in: with devolucao
// at 1 it is the customers', and being supplier 3001 doesn't help.
TEST_F(GravacaoAntigaTest, ADevolucaoPedeUmCliente)
{
    // The return category gets the same DE-PARA rows as 98201. Without them the save would be
    // stopped by an empty PARA field before reaching the customer check.
    exec(u"INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario,"
         " devolucao) VALUES (98251, 'Devolução antiga', 0, 1);"
         "INSERT INTO korva_mat.depara_natureza_operacao VALUES (98251, 98251, '5102', '1102');"
         "INSERT INTO korva_mat.depara_situacao_tributaria VALUES (98251, 98251, '000', '000');"
         "INSERT INTO korva_mat.depara_situacao_tributaria_ipi VALUES (98251, 98251, '053', '00');"
         "INSERT INTO korva_mat.depara_st_pis_cofins VALUES (98251, 98251, '01', '50');"_s);
    // No titles at all: the second save still reaches the quantity's box, so a document without
    // titles isn't refused for the difference from its items.
    mapeiaAntiga(nota(98255, "100.00", {}), [&](TelaAntiga& t, ScriptedDialogs& dialogs) {
        preenche(t, hoje(), u"98251"_s);
        ASSERT_EQ(t.RxMemoryData->recordCount(), 1);
        ASSERT_EQ(campo(t, 0, "CofinsPara").asString(), u"50"_s);
        pressionaImportar(t, dialogs, u"Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente."_s,
                          u"Informação"_s);
        // Registered as a customer since: the save goes on.
        exec(u"INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, uf, consumidor_final)"
             " VALUES (98251, 3001, 'PECUÁRIA BOA VISTA LTDA', '11222333000181', 'SP', 0)"_s);
        // Pressed on the same open screen, without importing again: the customer is looked up at
        // each save, not kept from the first one.
        pressionaImportar(t, dialogs, QString(), QString());
        // Entity 3001 is used by the whole suite, so it shouldn't remain a customer after this
        // test.
        exec(u"DELETE FROM korva_fin.cliente WHERE codigo_cliente = 98251"_s);
    });
    EXPECT_EQ(erros(), QStringList{});
    EXPECT_EQ(notasGravadas(), 0);
}

} // namespace mapeamento_antigo
} // namespace korva::importacao_xml_teste
