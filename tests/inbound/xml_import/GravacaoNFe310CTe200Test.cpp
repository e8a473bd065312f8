// The NF-e 3.10 / CT-e 2.00 screen's "&Importar" from the list's "Importar
// XML": each row a run of the screen's button with the database read after:
// amounts compared in whole units, a short CFOP, a unit new to the material
// registered with the item's factor, QUANTIDADE_UND by the purchase unit,
// the invoice left open and opened in the detail, every failure a single
// "Importação não realizada!" with nothing stored; a folder's CT-e moved
// only once its invoice is stored.
#include "inbound/xml_import/ImportacaoXml.h"

#include "db/Field.h"
#include "db/Query.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "inbound/xml_import/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo.h"
#include "ui/DBBandedTableView.h"
#include "ui/Abort.h"
#include "ui/DBGrid.h"
#include "ui/DatasetModel.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace korva::importacao_xml_teste {
// Named: the unity batches join anonymous namespaces of sibling tests.
namespace gravacao_v2 {

// Each esperaTela call in these tests passes this title, so the callback is tied to the screen for
// the older layouts.
const QString kTitulo = u"Importação de XML CTe 2.00 e NFe 3.10"_s;
// Compared whole with the list erros() returns, so the two carriage returns are part of the
// expected text. A refused save must leave exactly this one entry: a second error, or a different
// one, fails the comparison.
const QString kNaoRealizada = u"Importação não realizada!\r\rOperação interrompida."_s;

// Fixture for the saves of the older screen. A test stores or writes a document, registers what to
// do on the screen, opens it through the import dialog, and reads the tables once the dialog has
// returned. Rows are not undone between tests, so each case takes an invoice number of its own and
// a test that depends on a missing row deletes it first.
class GravacaoV2Test : public ImportacaoXmlTest {
protected:
    void SetUp() override
    {
        // Called ahead of the early return, so the base class prepares each test, while the
        // inserts below run for the first one only.
        ImportacaoXmlTest::SetUp();
        if (s_dados)
            return;
        // Several inserts below carry no ON CONFLICT (categories, materials, supplier codes,
        // customer, stock). Running them again for a later test would add the same rows a second
        // time, and the flag prevents that.
        s_dados = true;
        // Supplier codes 9726 and 9727 lead to materials 97261 and 97263, both kept in KG with a
        // KG factor of 1 and no CX row, so CX starts as a unit unknown to the material. The three
        // categories differ only in the flags for return and auxiliary quantity. Operation 110 is
        // registered as an entry on purpose: when the screen refuses it, the cause is its length
        // and not a missing code. Where a test depends on a column of a shared row, the conflict
        // clause updates that column instead of skipping the row.
        exec(u"UPDATE korva_ven.entidade SET uf = 'SP', ativa = 1 WHERE id_entidade = 3001;"
             "INSERT INTO korva_fis.modelo_documento_efd (codigo_modelo_documento, modelo, eletronico) VALUES (55, '55', 1)"
             " ON CONFLICT DO NOTHING;"
             "INSERT INTO korva_mat.estado (uf, nome, codigo_orgao_sefaz) VALUES ('SP', 'São Paulo', 35)"
             " ON CONFLICT DO NOTHING;"
             "INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('CX', 'Caixa'),"
             " ('KG', 'Quilograma') ON CONFLICT DO NOTHING;"
             "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario,"
             " devolucao, nota_complemento, informar_qtde_aux_mov_estoque) VALUES"
             " (97261, 'Compra antiga', 0, 0, 0, 0), (97262, 'Devolução antiga', 0, 1, 0, 0),"
             " (97263, 'Compra com quantidade auxiliar', 0, 0, 0, 1);"
             "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, operacao, tipo_natureza, nome) VALUES"
             " (1102, 'E', 'DE', 'Compra para comercialização'), (110, 'E', 'DE', 'Código curto')"
             " ON CONFLICT (codigo_natureza_operacao) DO UPDATE SET operacao = EXCLUDED.operacao,"
             " tipo_natureza = EXCLUDED.tipo_natureza;"
             "INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao,"
             " codigo_tipo_reducao) VALUES ('040', 'Isenta', 2, 0)"
             " ON CONFLICT (codigo_situacao_tributaria) DO UPDATE SET codigo_tipo_tributacao = EXCLUDED.codigo_tipo_tributacao;"
             "INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, operacao, codigo_tipo_tributacao)"
             " VALUES ('49', 'Outras entradas', 'E', 3) ON CONFLICT (codigo_situacao_ipi) DO NOTHING;"
             "INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, descricao, operacao,"
             " codigo_tipo_tributacao) VALUES ('70', 'Sem crédito', 'E', 2)"
             " ON CONFLICT (codigo_situacao_tributaria) DO UPDATE SET operacao = 'E';"
             "INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao) VALUES"
             " (97261, 'Óleo de soja', 'KG', 'D'), (97263, 'Óleo de milho', 'KG', 'D');"
             "INSERT INTO korva_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor)"
             " VALUES (97261, 3001, '9726'), (97263, 3001, '9727');"
             "INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator) VALUES"
             " (97261, 'KG', 1), (97263, 'KG', 1);"
             // The supplier is a customer too, for the return category.
             "INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, uf) VALUES"
             " (97261, 3001, 'Fornecedor e cliente', 'SP');"
             "INSERT INTO korva_mat.estoque (codigo_empresa, codigo_almoxarifado, codigo_material, ativo) VALUES"
             " (301, 1, 97261, 1), (301, 1, 97263, 1);"_s);
    }

    // What the user types on the one mapped row.
    static void completa(Tela& t, const QString& cfop, const QString& unidade, const QString& icms = u"040"_s)
    {
        // Fills row 0 only and always types 12 as the factor. A case that needs another factor has
        // to type it after this call, as the return category does with 0 and the freight with 1;
        // typed before, it would be overwritten.
        for (const auto& [campo, valor] : {std::pair{"CfopPara", cfop}, std::pair{"IcmsPara", icms},
                                           std::pair{"IpiPara", u"49"_s}, std::pair{"CofinsPara", u"70"_s},
                                           std::pair{"UnidadeMaterial", unidade}, std::pair{"FatorConversao", u"12"_s},
                                           std::pair{"CodigoAlmoxarifado", u"1"_s}})
            digita(t, 0, campo, valor);
    }

    // Counts by invoice number alone, without supplier or company. The result is 0 or 1 per case
    // only because no two cases share a number.
    int notas(int numero)
    {
        return scalar(u"SELECT count(*) FROM korva_mat.nota_entrada WHERE nota_entrada = %1"_s.arg(numero)).toInt();
    }
    // Looks at material 97261 only, so what is saved for the other materials does not change the
    // count.
    int conversoesCX()
    {
        return scalar(u"SELECT count(*) FROM korva_mat.conversao_unidade WHERE codigo_material = 97261"
                      " AND unidade_medida_conversao = 'CX'"_s)
            .toInt();
    }

    // One NF-e of ten boxes (CX of 12) saved through "&Importar"; its invoice number.
    QString gravaDezCaixas(int numero, bool icms12);

    // The NF-e fetched by its key; drive reads the older screen while it is shown.
    void mapeiaNaTela(const DocumentoFiscalXml& d, const std::function<void(Tela&, ScriptedDialogs&)>& drive)
    {
        // The XML has to be stored before importa looks for its key, and the callback registered
        // before importa opens the screen. The dialogs object is handed on to drive so that it can
        // queue the boxes it is about to cause.
        guarda(d.chave(), d.xml());
        ScriptedDialogs dialogs;
        naImportacao(dialogs, [&](TF_Dados_XML_Novo& dlg) {
            esperaTela(dialogs, [&](Tela& t) { drive(t, dialogs); }, kTitulo);
            importa(dlg, d.chave());
        });
    }

    // Account and cost object 97264, the user's among the cost object's.
    void contaDeCusto()
    {
        // Two tests call this, so each insert tolerates rows that already exist. The employee is
        // the database user running the tests: if that user already has an employee code it is
        // kept, and 97264 is given only where the code is null. That is why the link to the cost
        // object selects the code from the table instead of writing 97264. That INSERT names no
        // columns, so it relies on the table's order: cost object, then employee.
        exec(u"INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (97264, 'Manutenção', 1)"
             " ON CONFLICT DO NOTHING;"
             "INSERT INTO korva_rh.funcionario (codigo_funcionario, nome, username) VALUES (97264, 'Comprador', upper(session_user))"
             " ON CONFLICT (username) DO UPDATE SET codigo_funcionario = COALESCE(korva_rh.funcionario.codigo_funcionario, 97264);"
             "INSERT INTO korva_ger.objeto_custo_funcionario SELECT 97264, f.codigo_funcionario FROM korva_rh.funcionario f"
             " WHERE f.username = upper(session_user) ON CONFLICT DO NOTHING;"
             "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES"
             " (97264, 301, 97264, 'Material de consumo') ON CONFLICT DO NOTHING;"
             "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, codigo_conta_contabil) VALUES"
             " (97264, 'Material de consumo', 1, 97264) ON CONFLICT DO NOTHING;"_s);
    }

    // Static because googletest builds a new fixture object for each test; a plain member would be
    // false again each time and the seed would be repeated.
    static inline bool s_dados = false;
};

// Ten boxes of oil for 1000.00 with one duplicate.
DocumentoFiscalXml nfe310(int numero, const char* duplicata, const QString& codigo = u"9726"_s,
                          const QString& valor = u"1000.00"_s, bool icms12 = false,
                          const std::function<void(DocumentoFiscalXml::Grupo&)>& noItem = {})
{
    // The title's amount is a parameter apart from the item's value, so a case can make the two
    // disagree while item, product total and invoice total stay equal. Both are written in the
    // XML's form, with a decimal point.
    DocumentoFiscalXml d = DocumentoFiscalXml::NFe(u"3.10"_s);
    d.com(u"ide/nNF"_s, QString::number(numero)).com(u"ide/dhEmi"_s, u"2026-12-10T08:00:00-03:00"_s);
    d.com(u"emit/CNPJ"_s, kCnpjFornecedor).com(u"dest/CNPJ"_s, kCnpjEmpresa);
    DocumentoFiscalXml::Grupo i = d.item();
    // The supplier's own figures: 10 CX at 100.00, under the exit code 5102. The entry code, the
    // unit and the factor are left for the screen, where completa types them.
    i.com(u"prod/cProd"_s, codigo).com(u"prod/xProd"_s, u"Óleo"_s).com(u"prod/CFOP"_s, u"5102"_s)
        .com(u"prod/uCom"_s, u"CX"_s).com(u"prod/qCom"_s, u"10.0000"_s).com(u"prod/vUnCom"_s, u"100.00"_s)
        .com(u"prod/vProd"_s, valor);
    // The ICMS amount is fixed at 120.00, which is 12% of 1000.00. The base follows the value
    // passed in, so this branch is consistent only for a value of 1000.00, the one gravaDezCaixas
    // uses.
    if (icms12)
        i.com(u"imposto/ICMS/ICMS00/orig"_s, u"0"_s).com(u"imposto/ICMS/ICMS00/CST"_s, u"00"_s)
            .com(u"imposto/ICMS/ICMS00/modBC"_s, u"3"_s).com(u"imposto/ICMS/ICMS00/vBC"_s, valor)
            .com(u"imposto/ICMS/ICMS00/pICMS"_s, u"12.00"_s).com(u"imposto/ICMS/ICMS00/vICMS"_s, u"120.00"_s);
    else
        i.com(u"imposto/ICMS/ICMS40/orig"_s, u"0"_s).com(u"imposto/ICMS/ICMS40/CST"_s, u"40"_s);
    // Runs on the same item once its product and ICMS fields are set, so a test can add groups
    // such as the order number or the IPI without another builder.
    if (noItem)
        noItem(i);
    d.com(u"total/ICMSTot/vProd"_s, valor).com(u"total/ICMSTot/vNF"_s, valor);
    d.com(u"cobr/dup/nDup"_s, u"001"_s).com(u"cobr/dup/dVenc"_s, u"2027-01-10"_s)
        .com(u"cobr/dup/vDup"_s, QLatin1String(duplicata));
    return d;
}

// Where and with what text the waiting panel was shown.
class PainelAguarde : public QObject {
public:
    // One entry for each time the panel is shown, as text and position, for example "Aguarde,
    // criando nota! 400,264". The list therefore checks the wording, the place and the number of
    // times together.
    QStringList vistos;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // Installed on the application, the filter sees the events of every object, so it first
        // narrows them to the show event of the one object name. The text and position are read at
        // that moment because the panel is hidden again by the time the button press returns.
        if (e->type() == QEvent::Show && o->objectName() == QLatin1String("pnlGerandoNota"))
            if (auto* l = qobject_cast<QLabel*>(o))
                vistos << u"%1 %2,%3"_s.arg(l->text()).arg(l->x()).arg(l->y());
        // False lets the event go on to its receiver; true would swallow it, and the filter would
        // change the screen it is watching.
        return false;
    }
};

// The cases run in order on one material. The refusals come first, each checking that the typed CX
// was not registered, and the one save comes last because it does register it. A saving case
// placed earlier would make the count of 0 fail for those after it.
TEST_F(GravacaoV2Test, CadaGravacaoPeloBotaoEOQueFicaGravado)
{
    // Whichever case ran before, the box unit its last save registers is not there yet.
    exec(u"DELETE FROM korva_mat.conversao_unidade WHERE codigo_material = 97261 AND unidade_medida_conversao = 'CX'"_s);
    // Titles and items are compared as whole units. Against items of 1000.00, titles of 999.40
    // round to 999 and are refused, while 999.60 rounds to 1000 and passes. Apart from the point
    // it tests, a refused case is filled in like the one that saves, so its box has a single
    // cause.
    const struct Caso {
        const char* nome;
        int numero;
        const char* duplicata;
        QString cfop, unidade;
        int categoria;
        // The box the save shows (empty: saved), its kind.
        QString caixa;
        // Used only for a refusal; the saved case expects an Information box of its own and leaves
        // this at its default.
        ui::MsgType tipo;
    } casos[] = {
        {"títulos 999,40 recusados", 97272, "999.40", u"1102"_s, u"CX"_s, 97261,
         u" - Valor dos Títulos não confere com os itens da nota."_s, ui::MsgType::Information},
        {"CFOP de 3 caracteres", 97273, "1000.00", u"110"_s, u"CX"_s, 97261,
         u" - O Campo CFOP Para 110 não pode ser menor que 4 dígitos."_s, ui::MsgType::Warning},
        {"unidade desconhecida", 97274, "1000.00", u"1102"_s, u"ZZ"_s, 97261,
         u" - Unidade de Medida informada não existe! Por Favor verifique!"_s, ui::MsgType::Information},
        {"devolução sem quantidade convertida", 97275, "1000.00", u"1102"_s, u"CX"_s, 97262,
         u" - Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é necessário que a quantidade"
         " esteja preenchida! Por Favor Verifique os itens!"_s,
         ui::MsgType::Information},
        // Looked up as typed, not upper-cased.
        {"unidade em minúsculas", 97270, "1000.00", u"1102"_s, u"cx"_s, 97261,
         u" - Unidade de Medida informada não existe! Por Favor verifique!"_s, ui::MsgType::Information},
        // Last: its save registers the unit the refusals above must not have left.
        {"títulos 999,60 contra 1000,00 passam", 97271, "999.60", u"1102"_s, u"CX"_s, 97261, {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const DocumentoFiscalXml d = nfe310(c.numero, c.duplicata);
        guarda(d.chave(), d.xml());
        const bool grava = c.caixa.isEmpty();
        bool fim = false;
        ScriptedDialogs dialogs;
        naImportacao(dialogs, [&](TF_Dados_XML_Novo& dlg) {
            // An ASSERT inside this lambda returns from the lambda only, and the test would carry
            // on. The flag fim is set on its last line and checked outside, so both an early exit
            // and a screen that never opened are reported.
            esperaTela(dialogs, [&](Tela& t) {
                preenche(t, u"16122026"_s, QString::number(c.categoria));
                ASSERT_EQ(erros(), QStringList{});
                ASSERT_EQ(t.RxMemoryData->recordCount(), 1);
                completa(t, c.cfop, c.unidade);
                // Typed after completa, over its 12: ten boxes by a factor of 0 give a converted
                // quantity of 0, which is what the return category refuses.
                if (c.categoria == 97262)
                    digita(t, 0, "FatorConversao", u"0"_s);
                ASSERT_EQ(erros(), QStringList{});
                if (grava) {
                    // The boxes appear while the button press is still being handled, so they have
                    // to be queued before it. First comes the success message, then the modal
                    // detail.
                    dialogs.expectMessage(u"Documento %1 - Dados Importados com sucesso."_s.arg(c.numero), ui::Ok,
                                          ui::MsgType::Information);
                    // The list opens the invoice, still open, in the detail.
                    dialogs.expectModal([](QWidget* w) {
                        auto* detalhe = qobject_cast<TF_Nota_Entrada_Detalhe_Novo*>(w);
                        EXPECT_TRUE(detalhe);
                        return 0;
                    });
                } else {
                    dialogs.expectMessage(c.caixa, ui::Ok, c.tipo);
                }
                PainelAguarde painel;
                // Watching starts just before the press and ends just after it, so a panel shown
                // while the screen was opening or being filled is not counted.
                qApp->installEventFilter(&painel);
                ASSERT_TRUE(test::UiDriver::pressButton(t.B_Grava));
                qApp->removeEventFilter(&painel);
                dialogs.verify();
                // The list was empty just before the press, so the entry found here comes from
                // this save.
                EXPECT_EQ(erros(), grava ? QStringList{} : QStringList{kNaoRealizada});
                // A save closes the screen; a refusal leaves it open with the rows the user typed.
                EXPECT_EQ(t.isVisible(), !grava);
                // While the list takes the stored invoice, then hidden.
                EXPECT_EQ(painel.vistos, grava ? QStringList{u"Aguarde, criando nota! 400,264"_s} : QStringList{});
                // The panel may not exist after a refusal, so a missing one is accepted here. For
                // the save, the list of what was shown already proves that it appeared.
                if (auto* p = t.findChild<QLabel*>(u"pnlGerandoNota"_s)) {
                    EXPECT_FALSE(p->isVisible());
                }
                fim = true;
            }, kTitulo);
            importa(dlg, d.chave());
        });
        EXPECT_TRUE(fim);
        EXPECT_EQ(notas(c.numero), grava ? 1 : 0);
        // In a refused case the unit had been typed with its factor, yet no conversion row may
        // remain: the registration belongs to the save and must not outlive its failure.
        EXPECT_EQ(conversoesCX(), grava ? 1 : 0);
        if (!grava)
            continue;
        const QString nota =
            scalar(u"SELECT sequencial_nota_entrada FROM korva_mat.nota_entrada WHERE nota_entrada = %1"_s.arg(c.numero));
        // An empty number would leave the queries below ending in "=" with nothing after it. The
        // count above has already reported the missing invoice, so the case just ends.
        if (nota.isEmpty())
            continue;
        // Left open; the whole document stored with it.
        EXPECT_EQ(scalar(u"SELECT concat_ws('|', situacao, valor_total, total_produtos, valor_servico,"
                         " length(arquivo_xml) > 0) FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = %1"_s.arg(nota)),
                  u"A|1000.00|1000.00|0.00|t"_s);
        // Ten boxes of 12: the conversion row the save registered gives the purchase quantity.
        EXPECT_EQ(scalar(u"SELECT concat_ws('|', quantidade, quantidade_conversao, quantidade_und, valor_total)"
                         " FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = %1"_s.arg(nota)),
                  u"120.000|10.0000|120.0000|1000.00"_s);
        // The factor comes from what was typed on the row, 12, since neither the seed nor the XML
        // gives one for CX.
        EXPECT_EQ(scalar(u"SELECT fator FROM korva_mat.conversao_unidade WHERE codigo_material = 97261"
                         " AND unidade_medida_conversao = 'CX'"_s),
                  u"12.000000"_s);
        // The title keeps its own 999.60. The comparison in whole units only lets it pass; it does
        // not adjust the title to the invoice's 1000.00.
        EXPECT_EQ(scalar(u"SELECT string_agg(concat_ws('/', valor, sequencial_nota_entrada), ' ') FROM korva_fin.titulo_pagar"
                         " WHERE sequencial_nota_entrada = %1"_s.arg(nota)),
                  u"999.60/%1"_s.arg(nota));
    }
}

// QUANTIDADE_UND of ten boxes of 12 kg mapped to the kilo: the ten by the
// kilo's factor, or the converted quantity when the category asks for the
// auxiliary quantity.
TEST_F(GravacaoV2Test, AQuantidadeAuxiliarPelaCategoria)
{
    // Both rows are typed with a factor of 12, so the quantity is 10 x 12 = 120 in each. They part
    // at the last figure: category 97261 takes the KG factor registered for the material, 10 x 1 =
    // 10, and category 97263, which asks for the auxiliary quantity, takes the converted 120.
    const struct {
        int numero, categoria;
        QString item;
    } casos[] = {{97276, 97261, u"120.000|10.0000|10.0000"_s}, {97277, 97263, u"120.000|10.0000|120.0000"_s}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.categoria);
        // Supplier code 9727 leads to material 97263, which never receives a CX row here, so this
        // test and the first do not depend on which runs first.
        const DocumentoFiscalXml d = nfe310(c.numero, "1000.00", u"9727"_s);
        guarda(d.chave(), d.xml());
        bool fim = false;
        ScriptedDialogs dialogs;
        naImportacao(dialogs, [&](TF_Dados_XML_Novo& dlg) {
            esperaTela(dialogs, [&](Tela& t) {
                preenche(t, u"16122026"_s, QString::number(c.categoria));
                ASSERT_EQ(t.RxMemoryData->recordCount(), 1);
                completa(t, u"1102"_s, u"KG"_s);
                ASSERT_EQ(erros(), QStringList{});
                dialogs.expectMessage(u"Documento %1 - Dados Importados com sucesso."_s.arg(c.numero), ui::Ok,
                                      ui::MsgType::Information);
                // The list opens the detail after a save, so the modal has to be expected even
                // where its content is of no interest. Its class is checked in the first test.
                dialogs.expectModal([](QWidget*) { return 0; });
                ASSERT_TRUE(test::UiDriver::pressButton(t.B_Grava));
                dialogs.verify();
                EXPECT_EQ(erros(), QStringList{});
                fim = true;
            }, kTitulo);
            importa(dlg, d.chave());
        });
        EXPECT_TRUE(fim);
        EXPECT_EQ(scalar(u"SELECT concat_ws('|', i.quantidade, i.quantidade_conversao, i.quantidade_und)"
                         " FROM korva_mat.item_entrada i JOIN korva_mat.nota_entrada n USING (sequencial_nota_entrada)"
                         " WHERE n.nota_entrada = %1"_s.arg(c.numero)),
                  c.item);
    }
}

// A gloves' item of direct application and its cost distribution typed in
// its grid: compared with the items in whole units, halves to even.
TEST_F(GravacaoV2Test, ADistribuicaoEmUnidadesInteiras)
{
    // Has to come before the screen is used: the account and the cost object typed into the grid
    // must exist, and the user must be linked to the object.
    contaDeCusto();
    exec(u"INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao, aplicacao_direta)"
         " VALUES (97264, 'Luvas', 'KG', 'D', 1);"
         "INSERT INTO korva_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor)"
         " VALUES (97264, 3001, '9728');"
         "INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator) VALUES (97264, 'KG', 1);"
         "INSERT INTO korva_mat.estoque (codigo_empresa, codigo_almoxarifado, codigo_material, ativo) VALUES"
         " (301, 1, 97264, 1);"_s);
    // Both sides are rounded before they are compared. Items of 1000.00 against 1000.40 give 1000
    // and 1000, so the first is saved. Items of 1000.40 against 1000.60 give 1000 and 1001, so the
    // second is refused, although its difference of 0.20 is the smaller one.
    const struct {
        int numero;
        QString itens, distribuido;
        // The box of a refusal; empty: saved.
        QString caixa;
    } casos[] = {
        {97278, u"1000.00"_s, u"1000,40"_s, {}},
        {97279, u"1000.40"_s, u"1000,60"_s, u"Valor da Distribuição Financeira não confere com os itens da nota. Item:97264"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        // The title is given the same amount as the items, so the check on titles passes and the
        // distribution alone decides. The temporary byte array behind the pointer lives until the
        // end of this statement, which covers the whole call.
        const DocumentoFiscalXml d = nfe310(c.numero, c.itens.toLatin1().constData(), u"9728"_s, c.itens);
        guarda(d.chave(), d.xml());
        const bool grava = c.caixa.isEmpty();
        bool fim = false;
        ScriptedDialogs dialogs;
        naImportacao(dialogs, [&](TF_Dados_XML_Novo& dlg) {
            esperaTela(dialogs, [&](Tela& t) {
                preenche(t, u"16122026"_s, u"97261"_s);
                ASSERT_EQ(t.RxMemoryData->recordCount(), 1);
                completa(t, u"1102"_s, u"KG"_s);
                digita(t, 0, "ProdutoPara", u"97264"_s);
                // The material is marked for direct application, and with it in the row the
                // distribution group has to be visible before a line can be added.
                ASSERT_TRUE(t.GBDistribuicao->isVisible());
                ASSERT_TRUE(test::UiDriver::pressButton(t.BIncluirDistribuicao));
                db::MemTable& m = *t.RxMDistribuicaoCusto;
                // Each value is set through the grid's model, as an edit by the user would be,
                // with a decimal comma. Valor goes first because a line with a zero value is
                // refused, as the last test shows. The line is posted after each field, if the
                // edit left it open, so the save reads stored values.
                for (const auto& [campo, texto] : {std::pair{"Valor", c.distribuido},
                                                   std::pair{"CodigoContaContabil", u"97264"_s},
                                                   std::pair{"CodigoObjetoCusto", u"97264"_s}}) {
                    // The column is found by field name, so rearranging the grid does not break
                    // the test; a field without a column stops it here.
                    const int coluna = t.grdDistribuicao->datasetModel()->columnOf(QLatin1String(campo));
                    ASSERT_GE(coluna, 0) << campo;
                    const QModelIndex i = t.grdDistribuicao->model()->index(0, coluna);
                    t.grdDistribuicao->setCurrentIndex(i);
                    t.grdDistribuicao->model()->setData(i, texto);
                    if (m.state() != db::DatasetState::Browse)
                        m.post();
                }
                ASSERT_EQ(erros(), QStringList{});
                if (grava) {
                    dialogs.expectMessage(u"Documento %1 - Dados Importados com sucesso."_s.arg(c.numero), ui::Ok,
                                          ui::MsgType::Information);
                    dialogs.expectModal([](QWidget*) { return 0; });
                } else {
                    dialogs.expectMessage(c.caixa, ui::Ok, ui::MsgType::Warning);
                }
                ASSERT_TRUE(test::UiDriver::pressButton(t.B_Grava));
                dialogs.verify();
                EXPECT_EQ(erros(), grava ? QStringList{} : QStringList{kNaoRealizada});
                fim = true;
            }, kTitulo);
            importa(dlg, d.chave());
        });
        EXPECT_TRUE(fim);
        // What is stored is the amount as typed, 1000.40, not the item's 1000.00. With no rows
        // string_agg yields null, which is compared with an empty string after the refusal.
        EXPECT_EQ(scalar(u"SELECT string_agg(concat_ws('/', o.codigo_empenho, o.codigo_objeto_custo, o.valor), ' ')"
                         " FROM korva_mat.objeto_custo_item_entrada o JOIN korva_mat.nota_entrada n"
                         " USING (sequencial_nota_entrada) WHERE n.nota_entrada = %1"_s.arg(c.numero)),
                  grava ? u"97264/97264/1000.40"_s : QString());
        EXPECT_EQ(notas(c.numero), grava ? 1 : 0);
    }
}

// The number must be new, since the invoice is found again by number alone. It works whether or
// not CX is already registered for the material, as the factor is 12 in both cases. With no
// invoice stored the result is empty, so callers assert on it before using it in SQL.
QString GravacaoV2Test::gravaDezCaixas(int numero, bool icms12)
{
    const DocumentoFiscalXml d = nfe310(numero, "1000.00", u"9726"_s, u"1000.00"_s, icms12);
    guarda(d.chave(), d.xml());
    bool fim = false;
    ScriptedDialogs dialogs;
    naImportacao(dialogs, [&](TF_Dados_XML_Novo& dlg) {
        esperaTela(dialogs, [&](Tela& t) {
            preenche(t, u"16122026"_s, u"97261"_s);
            ASSERT_EQ(t.RxMemoryData->recordCount(), 1);
            // The code typed has to agree with the group in the XML: 000 goes with ICMS00 and its
            // 12%, 040 with the exempt ICMS40.
            completa(t, u"1102"_s, u"CX"_s, icms12 ? u"000"_s : u"040"_s);
            ASSERT_EQ(erros(), QStringList{});
            dialogs.expectMessage(u"Documento %1 - Dados Importados com sucesso."_s.arg(numero), ui::Ok,
                                  ui::MsgType::Information);
            dialogs.expectModal([](QWidget*) { return 0; });
            ASSERT_TRUE(test::UiDriver::pressButton(t.B_Grava));
            dialogs.verify();
            EXPECT_EQ(erros(), QStringList{});
            fim = true;
        }, kTitulo);
        importa(dlg, d.chave());
    });
    // EXPECT and not ASSERT: googletest's ASSERT macros return without a value, which does not
    // compile in a function returning a QString. Inside the lambda, which returns nothing, they
    // can be used.
    EXPECT_TRUE(fim);
    return scalar(u"SELECT sequencial_nota_entrada FROM korva_mat.nota_entrada WHERE nota_entrada = %1"_s.arg(numero));
}

// The unit cost of the ten boxes (120 kg, 1000,00): with the ICMS credit of
// 12% taken, 1000,00 - 120,00 over the 120 kg is 7,3333; without a credit
// nothing is recomputed and the save's 1000,00 / 120 stays.
TEST_F(GravacaoV2Test, OCustoUnitarioRecalculadoQuandoHaCredito)
{
    // ICMS code 000 is given tax type 1, where the seed gives 040 type 2, and this is what sets
    // the two cases apart. The update on conflict makes sure of that type even if the code was
    // already registered.
    exec(u"INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao,"
         " codigo_tipo_reducao) VALUES ('000', 'Tributada integralmente', 1, 0)"
         " ON CONFLICT (codigo_situacao_tributaria) DO UPDATE SET codigo_tipo_tributacao = 1;"
         // The IPI code as the save pads it, without a credit.
         "INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, operacao, codigo_tipo_tributacao)"
         " VALUES ('049', 'Outras entradas', 'E', 3) ON CONFLICT (codigo_situacao_ipi) DO NOTHING;"
         "INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES (1, 301, 'Central')"
         " ON CONFLICT DO NOTHING;"_s);
    const struct {
        int numero;
        bool icms12;
        // Credit flag, rate and unit cost of the item. With the credit, 880.00 over 120 kg is
        // 7.3333333333; without it, 1000.00 over 120 kg is 8.3333333333, and the rate is stored as
        // 0. The trailing digits are part of the compared text.
        QString item;
    } casos[] = {{97281, true, u"1|12.0000|7.3333333333"_s}, {97282, false, u"0|0.0000|8.3333333333"_s}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        const QString nota = gravaDezCaixas(c.numero, c.icms12);
        ASSERT_FALSE(nota.isEmpty());
        EXPECT_EQ(scalar(u"SELECT concat_ws('|', credita_icms, icms, valor_unitario)"
                         " FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = %1"_s.arg(nota)),
                  c.item);
    }
}

// The titles' local company: the user's collection place, else the
// company's place for payables in the financial parameters, else the
// invoice's company.
TEST_F(GravacaoV2Test, OLocalDosTitulosPelaCobrancaDoUsuarioOuPelosParametros)
{
    // The settings build up from row to row, so the order matters. The first clears both sources
    // and falls back to the invoice's company, 301. The second adds the parameter with 303. The
    // third adds the user's place with 302 while the 303 is still there, which shows that the
    // user's place wins.
    const struct {
        int numero;
        const char* ajuste;
        const char* local;
    } casos[] = {
        {97283, "DELETE FROM korva_fin.parametro_local_cobranca; DELETE FROM korva_fin.parametros"
                " WHERE codigo_empresa = 301", "301"},
        {97284, "INSERT INTO korva_fin.parametros (codigo_empresa, codigo_empresa_local_tit_pagar) VALUES (301, 303)",
         "303"},
        {97285, "INSERT INTO korva_fin.parametro_local_cobranca (codigo_empresa, usuario, codigo_empresa_local)"
                " VALUES (301, upper(session_user), 302)", "302"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        exec(QString::fromUtf8(c.ajuste));
        const QString nota = gravaDezCaixas(c.numero, false);
        ASSERT_FALSE(nota.isEmpty());
        // Joins the company of every title of the invoice, so an extra title would show as "303
        // 303" and fail as well.
        EXPECT_EQ(scalar(u"SELECT string_agg(codigo_empresa_local::text, ' ') FROM korva_fin.titulo_pagar"
                         " WHERE sequencial_nota_entrada = %1"_s.arg(nota)),
                  QLatin1String(c.local));
    }
    // These rows outlive the test, so without this the titles of later saves would go on using
    // company 302 or 303.
    exec(u"DELETE FROM korva_fin.parametro_local_cobranca; DELETE FROM korva_fin.parametros WHERE codigo_empresa = 301"_s);
}

// A CT-e 2.00 found by its key in a folder: a failure after the item writes
// (a title of a supplier whose entity is inactive) stores nothing and leaves
// the file where it was; the save that succeeds moves it.
TEST_F(GravacaoV2Test, OCTeDaPastaSoSaiDelaComANotaGravada)
{
    // Supplier 3101 is made inactive for the first case only to fail on its title; the document
    // itself still comes from its own issuer.
    exec(u"INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, operacao, tipo_natureza, nome) VALUES"
         " (1353, 'E', 'DE', 'Frete no estado') ON CONFLICT (codigo_natureza_operacao) DO UPDATE SET operacao = 'E',"
         " tipo_natureza = 'DE';"
         "INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES (1, 301, 'Central')"
         " ON CONFLICT DO NOTHING;"
         "UPDATE korva_ven.entidade SET ativa = 0 WHERE id_entidade = 3101;"_s);
    const QString pasta = m_pasta.filePath(u"ctes"_s);
    const QString backup = m_pasta.filePath(u"processados"_s);
    const struct {
        int numero;
        // The title's supplier typed over the issuer's (empty: kept).
        QString fornecedor;
        QString caixa;
    } casos[] = {
        {97286, u"3101"_s,
         u"Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "_s},
        {97287, {}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.numero);
        DocumentoFiscalXml d = cte(c.numero, u"2.00"_s);
        d.com(u"ide/CFOP"_s, u"5353"_s).com(u"imp/ICMS/ICMS45/CST"_s, u"40"_s);
        const QString nome = u"cte_%1.xml"_s.arg(d.chave());
        // Written to disk in the folder the dialog will search, not stored by guarda like the NF-e
        // of the other tests. The file's path is kept to see later whether it moved.
        const QString origem = arquivo(u"ctes/"_s + nome, d.xml());
        const bool grava = c.caixa.isEmpty();
        bool fim = false;
        ScriptedDialogs dialogs;
        naImportacao(dialogs, [&](TF_Dados_XML_Novo& dlg) {
            escolhe(dlg.RGPTIPO, 1);
            escolhe(dlg.RGTipoImportacao, 1);
            // Each folder is queued just before the press that asks for it, so the source goes to
            // the first button and the destination of processed files to the second.
            dialogs.expectDirectory(pasta);
            ASSERT_TRUE(test::UiDriver::pressButton(dlg.btnImportacaoPasta));
            dialogs.expectDirectory(backup);
            ASSERT_TRUE(test::UiDriver::pressButton(dlg.btnCaminhoBackup));
            dlg.edtChaveAcesso->setText(d.chave());
            esperaTela(dialogs, [&](Tela& t) {
                preenche(t, u"16122026"_s, u"97261"_s);
                ASSERT_EQ(t.RxMemoryData->recordCount(), 1);
                digita(t, 0, "ProdutoPara", u"97261"_s);
                completa(t, u"1353"_s, u"KG"_s);
                // Replaces the 12 that completa has just typed: the freight is taken one to one.
                digita(t, 0, "FatorConversao", u"1"_s);
                // The user adds the one title of the freight.
                if (t.RxMTitulos->isEmpty()) {
                    ASSERT_TRUE(test::UiDriver::pressButton(t.sbInserirTitulo));
                }
                // Holds whether the line came with the document or was just added, so the loop
                // below can rely on row 0.
                ASSERT_EQ(t.RxMTitulos->recordCount(), 1);
                // Due date and amount are the same in both cases, and a case without a supplier
                // types 3001. The only difference between failing and saving is therefore the
                // supplier of the title.
                for (const auto& [campo, texto] : {std::pair{"fornecedor", c.fornecedor.isEmpty() ? u"3001"_s : c.fornecedor},
                                                   std::pair{"DataVencimento", u"10/01/2027"_s},
                                                   std::pair{"Valor", u"320,00"_s}}) {
                    const int coluna = t.grdTitulos->datasetModel()->columnOf(QLatin1String(campo));
                    ASSERT_GE(coluna, 0) << campo;
                    const QModelIndex i = t.grdTitulos->model()->index(0, coluna);
                    t.grdTitulos->setCurrentIndex(i);
                    t.grdTitulos->model()->setData(i, texto);
                    if (t.RxMTitulos->state() != db::DatasetState::Browse)
                        t.RxMTitulos->post();
                }
                ASSERT_EQ(erros(), QStringList{});
                if (grava) {
                    dialogs.expectMessage(u"Documento %1 - Dados Importados com sucesso."_s.arg(c.numero), ui::Ok,
                                          ui::MsgType::Information);
                    dialogs.expectModal([](QWidget*) { return 0; });
                } else {
                    dialogs.expectMessage(c.caixa, ui::Ok, ui::MsgType::Error);
                }
                ASSERT_TRUE(test::UiDriver::pressButton(t.B_Grava));
                dialogs.verify();
                EXPECT_EQ(erros(), grava ? QStringList{} : QStringList{kNaoRealizada});
                // The file is still in its folder while the screen is open after a failure.
                EXPECT_EQ(QFile::exists(origem), !grava);
                fim = true;
            }, kTitulo);
            ASSERT_TRUE(test::UiDriver::pressButton(dlg.B_Importa));
        });
        EXPECT_TRUE(fim);
        EXPECT_EQ(notas(c.numero), grava ? 1 : 0);
        // The refusal comes from the title, after the items were written, so a count of 0 shows
        // that those writes were undone together with the invoice.
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.item_entrada i JOIN korva_mat.nota_entrada n"
                         " USING (sequencial_nota_entrada) WHERE n.nota_entrada = %1"_s.arg(c.numero)),
                  grava ? u"1"_s : u"0"_s);
        // Checked again once the dialogs are closed, so the file was not moved on the way out
        // either. After the save it must be gone from the source and present in the other folder
        // under the same name.
        EXPECT_EQ(QFile::exists(origem), !grava);
        EXPECT_EQ(QFile::exists(QDir(backup).filePath(nome)), grava);
    }
}

// The order of an item's xPed, for a request of direct application, gives the item its cost row:
// the goods' share without the IPI (1000,00 of 1050,00). Then what the user
// types into the distribution and the titles, each refusal a box.
TEST_F(GravacaoV2Test, ORateioDaOrdemSemIpiEAsCaixasDaDistribuicaoEDosTitulos)
{
    contaDeCusto();
    // The chain that gives the item its cost row: the order number equals the xPed, its item holds
    // the material, and the request tied to that item brings the cost object and the commitment,
    // which leads to account 97264. Material 97265 itself is not marked for direct application, so
    // the row can only come from the request.
    exec(u"INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao)"
         " VALUES (97265, 'Botas', 'KG', 'D');"
         "INSERT INTO korva_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor)"
         " VALUES (97265, 3001, '9729');"
         "INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator) VALUES (97265, 'KG', 1);"
         "INSERT INTO korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa,"
         " codigo_fornecedor, data_emissao, data_previsao_entrega, valor_total, enviada, aprovado, direta) VALUES"
         " (2026, 97292, '2026/97292', 301, 3001, DATE '2026-12-01', DATE '2026-12-20', 1000, 1, 'S', 0);"
         "INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material,"
         " quantidade, quantidade_recebida, valor_unitario, valor_total, aprovado) VALUES"
         " (972921, 2026, 97292, 97265, 10, 0, 100, 1000, 1);"
         "INSERT INTO korva_mat.solicitacao_compra (id_solicitacao_compra, id_item_compra, codigo_material,"
         " tipo, codigo_almoxarifado, codigo_empenho, codigo_objeto_custo) VALUES"
         " (972921, 972921, 97265, 2, 1, 97264, 97264);"
         "INSERT INTO korva_mat.estoque (codigo_empresa, codigo_almoxarifado, codigo_material, ativo) VALUES"
         " (301, 1, 97265, 1);"_s);
    const DocumentoFiscalXml d =
        nfe310(97288, "1050.00", u"9729"_s, u"1000.00"_s, false, [](DocumentoFiscalXml::Grupo& i) {
            // An IPI of 5% on 1000.00 is 50.00, hence the title of 1050.00. The cost row must
            // leave that 50.00 out.
            i.com(u"prod/xPed"_s, u"2026/97292"_s).com(u"imposto/IPI/cEnq"_s, u"999"_s)
                .com(u"imposto/IPI/IPITrib/CST"_s, u"50"_s).com(u"imposto/IPI/IPITrib/vBC"_s, u"1000.00"_s)
                .com(u"imposto/IPI/IPITrib/pIPI"_s, u"5.00"_s).com(u"imposto/IPI/IPITrib/vIPI"_s, u"50.00"_s);
        });
    bool fim = false;
    mapeiaNaTela(d, [&](Tela& t, ScriptedDialogs& dialogs) {
        preenche(t, u"16122026"_s, u"97261"_s);
        ASSERT_EQ(t.RxMemoryData->recordCount(), 1);
        db::MemTable& m = *t.RxMDistribuicaoCusto;
        // The row is there before anything is typed and without pressing the button that adds one,
        // so it was created from the order.
        ASSERT_EQ(m.recordCount(), 1);
        m.first();
        EXPECT_EQ(m.fieldByName(u"Valor"_s).asFloat(), 1000.00);
        EXPECT_EQ(m.fieldByName(u"CodigoContaContabil"_s).asFloat(), 97264);

        // Each case types one bad value into row 0 of its grid. Nothing is saved in this test;
        // only the boxes are read, with their kind and caption.
        const struct {
            ui::DBGrid* grade;
            const char* campo;
            QString texto, caixa;
            ui::MsgType tipo;
            const char* titulo;
        } casos[] = {
            {t.grdDistribuicao, "CodigoContaContabil", u"97999"_s, u" - Conta Contábil não existe!"_s,
             ui::MsgType::Information, "Distribuição de Custo"},
            {t.grdDistribuicao, "CodigoObjetoCusto", u"97999"_s, u" - Objeto de Custo não existe!"_s,
             ui::MsgType::Information, "Distribuição de Custo"},
            {t.grdDistribuicao, "Valor", u"0"_s, u"É necessário informar o Valor! "_s, ui::MsgType::Error, "Erro"},
            {t.grdTitulos, "fornecedor", u"97999"_s, u" - Fornecedor não existe!"_s, ui::MsgType::Information,
             "Títulos"},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.campo);
            // Taken from the grid's own model, so the same steps serve both the distribution and
            // the titles.
            db::Dataset& tabela = *c.grade->datasetModel()->dataset();
            const int coluna = c.grade->datasetModel()->columnOf(QLatin1String(c.campo));
            ASSERT_GE(coluna, 0);
            const QModelIndex i = c.grade->model()->index(0, coluna);
            c.grade->setCurrentIndex(i);
            // Queued before the value is set, so the box is accepted whether it comes from the
            // edit itself or from posting the row.
            dialogs.expectMessage(c.caixa, ui::Ok, c.tipo);
            c.grade->model()->setData(i, c.texto);
            // The row posted as the grid posts it, through the application's handler.
            if (tabela.state() != db::DatasetState::Browse)
                ui::guard([&] { tabela.post(); });
            dialogs.verify();
            // The expectation covers text, button and kind but not the caption, which is read here
            // from the last box shown.
            EXPECT_EQ(dialogs.records().last().caption, QString::fromUtf8(c.titulo));
            // A box, then the silent cancel: nothing for the error handler.
            EXPECT_EQ(erros(), QStringList{});
            // A refused row may still be in edit. Cancelling restores its earlier values, so the
            // next case in the same grid starts from a valid row and meets only its own error.
            if (tabela.state() != db::DatasetState::Browse)
                tabela.cancel();
        }
        fim = true;
    });
    EXPECT_TRUE(fim);
}

} // namespace gravacao_v2
} // namespace korva::importacao_xml_teste
