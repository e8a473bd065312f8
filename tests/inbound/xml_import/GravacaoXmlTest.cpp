// The current mapping screen's "&Importar" as the user reaches it from the
// inbound list's "Importar XML": the refusals before anything is written,
// the mapped NF-e written as an inbound invoice with its items, taxes,
// titles and lessons, closed and opened in the detail; each failure of the
// transaction leaving nothing; two workstations on one key or one advance.
#include "inbound/xml_import/ImportacaoXml.h"

#include "db/Field.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal5.h"
#include "inbound/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "ui/DBBandedTableView.h"
#include "ui/SpeedButton.h"

#include <QAbstractItemModel>
#include <QDialog>

#include <functional>
#include <optional>

namespace korva::importacao_xml_teste {
namespace {

// Drives the real mapping screen through its widgets against a database and then reads the tables
// back with SQL, so both the screen's behaviour and the rows it writes are checked. A test builds
// an NF-e from XML groups, and naTela stores it and opens the screen on it. The callback then
// fills the date, category and grid cells before pressing the import button. Expected dialogs have
// to be scripted before the action that raises them. Database rows outlive a test, so document
// numbers differ between imports and a test puts back shared rows that others would trip over.
const int kCompra = 14901, kContrato = 14902, kComOrdem = 14903;

// Adds to the base fixture the catalogue rows that an import needs and the typing helpers shared
// by the tests. The helpers work on widgets and datasets of an open screen, so they are called
// from inside the callback given to naTela. An ASSERT failing in a void helper ends that helper
// alone, and the calling test continues.
class GravacaoTest : public ImportacaoXmlTest {
protected:
    // Runs the base setup for every test but seeds the catalogue once per process. Tests therefore
    // share these rows, and one that changes them must restore them itself.
    void SetUp() override
    {
        ImportacaoXmlTest::SetUp();
        // Several inserts below have no ON CONFLICT clause and use fixed identifiers, so running
        // the batch again for the next test would collide with the rows already there.
        if (s_gravacao)
            return;
        // Set before the batch runs, so a batch that fails is not attempted again by the following
        // tests.
        s_gravacao = true;
        // The seed keeps a few relations the tests lean on. Supplier codes 101, 102 and 103 point
        // to materials 14901 to 14903, while 14904 gets no supplier code and is what a user has to
        // type. Only stock location 1 is enabled for the four materials, and each converts from KG
        // with factor 1. CFOP 1102 has two credit types, 103 inserted before 101, and the saved
        // items are expected to carry 101. Categories 14901 to 14904 differ in the link or freight
        // they ask for.
        exec(u"UPDATE korva_ven.entidade SET uf = 'SP', ativa = 1 WHERE id_entidade = 3001;"
             "INSERT INTO korva_fis.modelo_documento_efd (codigo_modelo_documento, modelo, eletronico) VALUES (55, '55', 1)"
             " ON CONFLICT DO NOTHING;"
             "INSERT INTO korva_mat.estado (uf, nome, codigo_orgao_sefaz) VALUES ('SP', 'São Paulo', 35)"
             " ON CONFLICT DO NOTHING;"
             "INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('KG', 'Quilograma')"
             " ON CONFLICT DO NOTHING;"
             "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario,"
             " devolucao, nota_complemento, contrato_despesa, obrigatorio_ordem_compra) VALUES"
             " (14901, 'Compra importada', 0, 0, 0, 0, 0), (14902, 'Compra com contrato', 0, 0, 0, 1, 0),"
             " (14903, 'Compra com ordem', 0, 0, 0, 0, 1);"
             "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario,"
             " devolucao, frete, empenho_frete) VALUES (14904, 'Frete de compra', 0, 0, 1, 41);"
             "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, operacao, tipo_natureza, nome) VALUES"
             " (1102, 'E', 'DE', 'Compra para comercialização') ON CONFLICT (codigo_natureza_operacao) DO UPDATE"
             " SET operacao = EXCLUDED.operacao, tipo_natureza = EXCLUDED.tipo_natureza;"
             "INSERT INTO korva_fis.tipo_credito_pis_cofins (codigo_credito, descricao) VALUES (101, 'Alíquota básica'),"
             " (103, 'Alíquota diferenciada') ON CONFLICT DO NOTHING;"
             "INSERT INTO korva_fis.tipo_credito_cfop (codigo_natureza_operacao, codigo_tipo_credito) VALUES (1102, 103),"
             " (1102, 101);"
             "INSERT INTO korva_fis.situacao_tributaria (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao,"
             " codigo_tipo_reducao) VALUES ('000', 'Tributada', 1, 0), ('040', 'Isenta', 2, 0)"
             " ON CONFLICT (codigo_situacao_tributaria) DO UPDATE SET codigo_tipo_tributacao = EXCLUDED.codigo_tipo_tributacao;"
             "INSERT INTO korva_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, operacao, codigo_tipo_tributacao)"
             " VALUES ('49', 'Outras entradas', 'E', 3) ON CONFLICT (codigo_situacao_ipi) DO NOTHING;"
             "INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, descricao, operacao,"
             " codigo_tipo_tributacao, aliq_pis_nao_cumulativo, aliq_cofins_nao_cumulativo) VALUES"
             " ('50', 'Crédito', 'E', 1, 1.65, 7.6) ON CONFLICT (codigo_situacao_tributaria) DO UPDATE"
             " SET codigo_tipo_tributacao = 1;"
             "INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao) VALUES"
             " (14901, 'Queijo', 'KG', 'D'), (14902, 'Manteiga', 'KG', 'D'), (14903, 'Requeijão', 'KG', 'D'),"
             " (14904, 'Nata', 'KG', 'D');"
             "INSERT INTO korva_mat.material_fornecedor (codigo_material, codigo_fornecedor, codigo_material_fornecedor)"
             " VALUES (14901, 3001, '101'), (14902, 3001, '102'), (14903, 3001, '103');"
             "INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator) VALUES"
             " (14901, 'KG', 1), (14902, 'KG', 1), (14903, 'KG', 1), (14904, 'KG', 1);"
             // The freight category's account in the company's chart, which the distribution checks.
             "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES"
             " (14941, 301, 41, 'Fretes sobre compras') ON CONFLICT DO NOTHING;"
             "INSERT INTO korva_mat.estoque (codigo_empresa, codigo_almoxarifado, codigo_material, ativo) VALUES"
             " (301, 1, 14901, 1), (301, 1, 14902, 1), (301, 1, 14903, 1), (301, 1, 14904, 1);"_s);
    }

    // The NF-e's screen, driven while shown.
    void naTela(const DocumentoFiscalXml& d, const std::function<void(Tela&)>& drive, ScriptedDialogs* fora = nullptr,
                const std::function<void(ScriptedDialogs&)>& aoCarregar = {})
    {
        // Stored first, because the import below finds the document by its access key alone.
        guarda(d.chave(), d.xml());
        // One scripted service at a time: the latest made answers.
        std::optional<ScriptedDialogs> proprio;
        // Made only when the caller passed none. A second service created here would become the
        // latest one and answer in place of the caller's, leaving the caller's script unused.
        if (!fora)
            proprio.emplace();
        ScriptedDialogs& dialogs = fora ? *fora : *proprio;
        // The drive callback is registered first and what the loading asks second, both before
        // importa is called, because the screen is loaded, shown and driven within that call. When
        // naTela returns the screen has been dealt with, so callers check the database after it.
        naImportacao(dialogs, [&](TF_Dados_XML_Novo& dlg) {
            esperaTela(dialogs, drive);
            // What the screen's loading asks.
            if (aoCarregar)
                aoCarregar(dialogs);
            importa(dlg, d.chave());
        });
    }

    // Types through keyboard events so that the widget's own input handling takes part. The old
    // content is selected first and so replaced: typing 16122026 over an earlier date gives the
    // new date, not a mix of both. Nothing is selected in a widget that is not a QLineEdit.
    static void digitaEm(QWidget* e, const QString& texto)
    {
        e->setFocus();
        if (auto* l = qobject_cast<QLineEdit*>(e))
            l->selectAll();
        test::UiDriver::type(texto);
    }

    // Date and category typed, the category left as a user leaves it.
    static void preenche(Tela& t, const QString& data, const QString& categoria)
    {
        // Date before category: moving the focus to the category leaves the date edit, so whatever
        // the screen does on leaving the date happens before the category is known. The final Tab
        // then leaves the category, which sets off the mapping of the items.
        digitaEm(t.edt_Data, data);
        digitaEm(t.edt_CategoriaEntrada, categoria);
        test::UiDriver::tab();
    }

    // A cell typed over, as the grid's editor writes it, the row posted.
    static void digita(Tela& t, int linha, const char* nome, const QString& texto)
    {
        // A field without a grid column gives a negative index. The assertion stops here with the
        // field's name instead of writing through an invalid index.
        const int coluna = t.grdItens->datasetModel()->columnOf(QLatin1String(nome));
        ASSERT_GE(coluna, 0) << nome;
        const QModelIndex i = t.grdItens->model()->index(linha, coluna);
        // Makes the row current before writing, so the dataset edits the intended record. Rows
        // count from 0 here, whereas setRecNo counts from 1: linha 2 is record 3.
        t.grdItens->setCurrentIndex(i);
        // Calling setData directly goes past the view's own editing rules, so the flag is checked
        // to prove that a user could have typed in this cell.
        ASSERT_TRUE(t.grdItens->model()->flags(i) & Qt::ItemIsEditable) << nome;
        t.grdItens->model()->setData(i, texto);
        // Posts only if the write left the dataset in an edit state. After this the row is stored
        // and later reads, or a move to another record, see the typed value.
        if (t.RxMemoryData->state() != db::DatasetState::Browse)
            t.RxMemoryData->post();
    }

    // A titles' cell typed over, the row posted.
    static void digitaTitulo(Tela& t, int linha, const char* nome, const QString& texto)
    {
        // Same path as digita but on the titles' grid and its own dataset. The column is looked up
        // by field name, so reordering the grid's columns does not disturb the tests.
        const int coluna = t.grdTitulos->datasetModel()->columnOf(QLatin1String(nome));
        ASSERT_GE(coluna, 0) << nome;
        const QModelIndex i = t.grdTitulos->model()->index(linha, coluna);
        t.grdTitulos->setCurrentIndex(i);
        // A title cell locked by the screen fails here, rather than being changed in a way the
        // user could not.
        ASSERT_TRUE(t.grdTitulos->model()->flags(i) & Qt::ItemIsEditable) << nome;
        t.grdTitulos->model()->setData(i, texto);
        // The import reads the titles from this dataset, so the typed value has to be posted
        // before the button is pressed.
        if (t.RxMTitulos->state() != db::DatasetState::Browse)
            t.RxMTitulos->post();
    }

    // What the user types for each row the category did not map: the
    // codes, the unit, the factor and the stock location.
    static void completa(Tela& t, const char* semCampo = nullptr)
    {
        // Walks all item rows by position. The same linha serves as 0-based grid row for digita
        // and, plus one, as record number for setRecNo.
        for (int linha = 0; linha < t.RxMemoryData->recordCount(); ++linha) {
            // vazio reads the current record, so the cursor must stand on this row before the
            // first check.
            t.RxMemoryData->setRecNo(linha + 1);
            const auto vazio = [&t](const char* c) { return t.RxMemoryData->fieldByName(QLatin1String(c)).asString().isEmpty(); };
            // Only an empty code is filled, so a material that the supplier's code already mapped,
            // or that the test typed earlier, stays. Tests wanting another material for an unknown
            // code must type it before calling completa.
            if (vazio("ProdutoPara"))
                digita(t, linha, "ProdutoPara", u"14904"_s);
            // These are the codes a category may have learned from an earlier import. Filling just
            // the empty ones lets the same helper serve a first document and a later one that
            // arrives already mapped.
            for (const auto& [campo, valor] : {std::pair{"CfopPara", u"1102"_s}, std::pair{"IcmsPara", u"000"_s},
                                               std::pair{"IpiPara", u"49"_s}, std::pair{"CofinsPara", u"50"_s}}) {
                // Repeated for each field because digita moves the grid and posts, and vazio must
                // not depend on where that left the cursor.
                t.RxMemoryData->setRecNo(linha + 1);
                // The gap named by semCampo is left on the first row alone. With "CofinsPara", row
                // 0 keeps it empty while the other rows get 50, so a refusal can only come from
                // that one cell. With no semCampo nothing is left out.
                if (vazio(campo) && !(linha == 0 && semCampo && QLatin1String(semCampo) == QLatin1String(campo)))
                    digita(t, linha, campo, valor);
            }
            // Unit, factor and stock location are typed on every row, even when already filled,
            // unlike the codes above. A test that needs another value in these cells must type it
            // after completa.
            digita(t, linha, "UnidadeMaterial", u"KG"_s);
            // The material brings its factor: a factor of 0 leaves the item without quantity.
            const bool semFator = linha == 0 && semCampo && QLatin1String(semCampo) == QLatin1String("FatorConversao");
            // Typed after the material and the unit, since choosing the material brings its own
            // factor and would replace an earlier one. Factor 1 keeps the document's quantity:
            // 2.0000 KG stays 2.
            digita(t, linha, "FatorConversao", semFator ? u"0"_s : u"1"_s);
            digita(t, linha, "CodigoAlmoxarifado", u"1"_s);
        }
    }

    // Presses the real button, so the import runs as part of the click and callers read erros()
    // straight after. The assertion fails if the button could not be pressed, which keeps a
    // disabled button from looking like an import that raised no error.
    static void importar(Tela& t) { ASSERT_TRUE(test::UiDriver::pressButton(t.B_Grava)); }

    // Counts by access key rather than by document number, because another workstation may hold
    // the same key under a different number.
    int notasDaChave(const QString& chave)
    {
        return scalar(u"SELECT count(*) FROM korva_mat.nota_entrada WHERE chave_acesso_nfe = '%1'"_s.arg(chave)).toInt();
    }

    // Static because GoogleTest builds a new fixture object for each test; an ordinary member
    // would be false again every time and the seed would run again.
    static inline bool s_gravacao = false;
};

// Appends an item to the document and returns its group, so callers can add further taxes to the
// same item or ignore the result. The unit price is fixed at 10.00, so qtde and valor should
// agree: "2.0000" goes with "20.00".
DocumentoFiscalXml::Grupo produtoComIcms(DocumentoFiscalXml& d, const char* codigo, const char* qtde, const char* valor)
{
    // The item belongs to the document from this call on, which is why callers that drop the
    // returned group still get the product in the XML.
    DocumentoFiscalXml::Grupo i = d.item();
    i.com(u"prod/cProd"_s, QLatin1String(codigo)).com(u"prod/xProd"_s, u"Produto "_s + QLatin1String(codigo))
        .com(u"prod/CFOP"_s, u"5102"_s).com(u"prod/uCom"_s, u"KG"_s).com(u"prod/qCom"_s, QLatin1String(qtde))
        .com(u"prod/vUnCom"_s, u"10.00"_s).com(u"prod/vProd"_s, QLatin1String(valor));
    // Origin 0 and CST 00 together form the source code 000 that the category maps. The base
    // equals the item's value, which lets merged items be checked by adding values.
    i.com(u"imposto/ICMS/ICMS00/orig"_s, u"0"_s).com(u"imposto/ICMS/ICMS00/CST"_s, u"00"_s)
        .com(u"imposto/ICMS/ICMS00/vBC"_s, QLatin1String(valor)).com(u"imposto/ICMS/ICMS00/pICMS"_s, u"12.00"_s)
        .com(u"imposto/ICMS/ICMS00/vICMS"_s, u"0.00"_s);
    return i;
}

// ---- before the transaction ----

TEST_F(GravacaoTest, AsRecusasAntesDaTransacaoNaoGravamNada)
{
    // One row per refusal. An empty erro means that the checks before the transaction let the case
    // through and the save itself must refuse it. A null foco means that the focus is not
    // examined.
    const struct Caso {
        const char* nome;
        const char* emissao; // dhEmi; empty: none
        QString data, categoria;
        std::function<void(Tela&, ScriptedDialogs&)> prepara;
        QString erro;        // empty: past the checks
        const char* foco;
    } casos[] = {
        {"entry date tomorrow", "2026-12-10T08:00:00-03:00", u"17122026"_s, u"14901"_s, {},
         u" - Operação não realizada! Data Entrada não pode ser superior a data atual."_s, "edt_Data"},
        {"no emission date", "", u"16122026"_s, u"14901"_s, {},
         u" - Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão não informada."_s,
         "edt_DataEmi"},
        // The document's own date keeps its edit disabled: no focus to give.
        {"emission tomorrow", "2026-12-17T08:00:00-03:00", u"16122026"_s, u"14901"_s, {},
         u" - Operação não realizada! Data Emissão não pode ser superior a data atual ou Data Emissão não informada."_s,
         nullptr},
        {"no category", "2026-12-10T08:00:00-03:00", u"16122026"_s, u"0"_s, {},
         u" - Operação não realizada! Categoria de Entrada deve ser informada."_s, "edt_CategoriaEntrada"},
        {"order required, box shown", "2026-12-10T08:00:00-03:00", u"16122026"_s, u"14903"_s, {},
         u" - Operação não realizada! Ordem de Compra deve ser preenchida, pois na Categoria Informada é Obrigatório."_s,
         nullptr},
        {"order required, box hidden", "2026-12-10T08:00:00-03:00", u"16122026"_s, u"14903"_s,
         [](Tela& t, ScriptedDialogs&) { t.GBOrdemCompra->hide(); }, {}, nullptr},
        {"instalment a day before entry", "2026-12-10T08:00:00-03:00", u"16122026"_s, u"14902"_s,
         [](Tela& t, ScriptedDialogs&) {
             // Typing the contract and leaving it with Tab lets the screen react to the contract
             // before the due date is typed.
             digitaEm(t.edtContrato, u"77"_s);
             // Leaving the contract goes to its installment; the due date is clicked into.
             test::UiDriver::tab();
             // Entry is 16/12/2026, so an instalment due on 15/12 is one day too early and must be
             // refused. The next case puts it on the 16th to show that equal dates pass.
             digitaEm(t.edtDataVencimento, u"15/12/2026"_s);
         },
         u" - Operação não realizada! A data de entrada da nota não pode ser maior que a data de vencimento da parcela "
         u"do título do contrato!"_s,
         nullptr},
        {"instalment on the entry date", "2026-12-10T08:00:00-03:00", u"16122026"_s, u"14902"_s,
         [](Tela& t, ScriptedDialogs&) {
             // The boundary of the previous case: entry and due date are both 16/12/2026, which
             // the check accepts, so the case goes on to the save.
             digitaEm(t.edtContrato, u"77"_s);
             test::UiDriver::tab();
             digitaEm(t.edtDataVencimento, u"16/12/2026"_s);
         },
         {}, nullptr},
        {"titles' supplier answered No", "2026-12-10T08:00:00-03:00", u"16122026"_s, u"14901"_s,
         [](Tela& t, ScriptedDialogs& dialogs) {
             // The document's duplicate given to another supplier.
             digitaTitulo(t, 0, "Fornecedor", u"3002"_s);
             // Scripted now but asked during the import, after the lambda has returned. Answering
             // No cancels with the bare message and no reason after it.
             dialogs.expectMessageStartingWith(u"O Fornecedor informado no Título a Pagar é diferente"_s, ui::No);
         },
         u" - Operação não realizada!"_s, nullptr},
        {"titles' supplier answered Yes", "2026-12-10T08:00:00-03:00", u"16122026"_s, u"14901"_s,
         [](Tela& t, ScriptedDialogs& dialogs) {
             // The same change of supplier as above, so the answer alone separates the two cases:
             // Yes lets the import continue into the save.
             digitaTitulo(t, 0, "Fornecedor", u"3002"_s);
             dialogs.expectMessageStartingWith(u"O Fornecedor informado no Título a Pagar é diferente"_s, ui::Yes);
         },
         {}, nullptr},
    };
    // Incremented before use, so the ten cases are documents 14911 to 14920 and no case meets the
    // key of another.
    int numero = 14910;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DocumentoFiscalXml d = nfe(++numero);
        // Tests the first character, not the pointer: an empty string removes the emission date
        // from the document altogether, which differs from a date that is present but too late.
        if (*c.emissao)
            d.com(u"ide/dhEmi"_s, QLatin1String(c.emissao));
        else
            d.sem(u"ide/dhEmi"_s);
        // One item of 20.00 and one duplicate of 20.00, so the totals agree and do not add a
        // refusal of their own. The duplicate also supplies title row 0, whose supplier two of the
        // cases change.
        produtoComIcms(d, "101", "2.0000", "20.00");
        d.novo(u"cobr/dup"_s).com(u"nDup"_s, u"001"_s).com(u"dVenc"_s, u"2027-01-10"_s).com(u"vDup"_s, u"20.00"_s);
        ScriptedDialogs dialogs;
        naTela(d,
               [&](Tela& t) {
                   // Filling the fields may raise messages of its own, above all with the rows
                   // still unmapped. The erros() call after it discards them, so the single
                   // message counted later comes from the import.
                   preenche(t, c.data, c.categoria);
                   erros();
                   if (c.prepara)
                       c.prepara(t, dialogs);
                   // completa is not called in this test. Cases that pass the checks therefore
                   // reach the save with an unfinished mapping and are refused there, so they too
                   // write nothing.
                   importar(t);
                   const QStringList e = erros();
                   // An ASSERT because e[0] is read next; with no message the callback must stop
                   // here. Two messages would also fail, as a refusal has to end the import at its
                   // first reason.
                   ASSERT_EQ(e.size(), 1);
                   // The two kinds of refusal are told apart by their text. A check gives its
                   // message alone, while the save puts the document's number in front, such as
                   // "Erro ao importar nota 14915 - ". Only that prefix is compared, so the reason
                   // given by the save is left open.
                   if (c.erro.isEmpty()) {
                       // Past the checks: the save's own wrapped refusals.
                       EXPECT_TRUE(e[0].startsWith(u"Erro ao importar nota "_s + QString::number(numero) + u" - "_s))
                           << e[0].toStdString();
                   } else {
                       EXPECT_EQ(e[0], c.erro);
                   }
                   // With nothing focused, the name compared is an empty string and the case fails
                   // normally instead of dereferencing a null widget.
                   if (c.foco) {
                       EXPECT_EQ(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(),
                                 QLatin1String(c.foco));
                   }
                   // Looked at while the screen is still open: neither a check nor a refused save
                   // may leave its transaction pending for the next user action.
                   EXPECT_FALSE(db::Session::defaultSession()->inTransaction());
               },
               &dialogs);
        // Checked for the cases that were refused early and for those that reached the save alike.
        EXPECT_EQ(notasDaChave(d.chave()), 0);
    }
}


// ---- the document written ----

// An item with the taxes the second import maps by what the first taught.
DocumentoFiscalXml::Grupo comImpostos(DocumentoFiscalXml::Grupo i, const char* base)
{
    // The group is taken by value, yet the fields land in the document's item, as produtoComIcms
    // shows by the same use. IPI CST 01 is learned under the source code 001, and items without
    // this group are learned under 049.
    i.com(u"imposto/IPI/cEnq"_s, u"999"_s).com(u"imposto/IPI/IPINT/CST"_s, u"01"_s);
    // The PIS amount is written as 0.00 on purpose of the check: the saved amount has to come from
    // base and rate. A base of 20.00 at 1.65 % gives 0.33, which could not be read from the
    // document.
    i.com(u"imposto/PIS/PISAliq/CST"_s, u"01"_s).com(u"imposto/PIS/PISAliq/vBC"_s, QLatin1String(base))
        .com(u"imposto/PIS/PISAliq/pPIS"_s, u"1.65"_s).com(u"imposto/PIS/PISAliq/vPIS"_s, u"0.00"_s);
    // COFINS carries the same CST as PIS. A single screen field, CofinsPara, maps both, and the
    // lesson expected later is one pair, 01>50.
    i.com(u"imposto/COFINS/COFINSAliq/CST"_s, u"01"_s).com(u"imposto/COFINS/COFINSAliq/vBC"_s, QLatin1String(base))
        .com(u"imposto/COFINS/COFINSAliq/pCOFINS"_s, u"7.60"_s).com(u"imposto/COFINS/COFINSAliq/vCOFINS"_s, u"0.00"_s);
    return i;
}

// Follows one document through the whole import: mapped, saved, closed, opened in the detail, and
// learned from. A second document of the same supplier then shows that the lessons are applied
// without typing. Both parts must stay in one test and in this order, since the second relies on
// the rows the first one saved.
TEST_F(GravacaoTest, ODocumentoGravadoFechadoEAprendidoParaOProximo)
{
    // The supplier's settled advance, offered at the loading.
    exec(u"INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo,"
         " data_emissao, data_vencimento, valor, valor_pago, origem) VALUES (14950, 301, 3001, 'AD-1',"
         " DATE '2026-12-01', DATE '2027-01-10', 100, 100, 'A');"_s);
    // Seven items and two duplicates are built so that all totals meet at 290.00: material 14901
    // gives 50.00, 14902 gives 120.00, 14903 gives 110.00 with its freight and expenses, and 14904
    // gives 10.00. The duplicates are 190.00 and 100.00.
    DocumentoFiscalXml d = nfe(14931);
    // Issued in the month its key names, as the close checks.
    d.com(u"ide/dhEmi"_s, u"2026-03-10T08:00:00-03:00"_s).com(u"total/ICMSTot/vNF"_s, u"290.00"_s);
    // Code 101 appears twice and code 102 three times, so the save has to merge rows of one
    // material. Only the first row has IPI and PIS/COFINS groups, which covers items both with and
    // without those taxes in the document.
    comImpostos(produtoComIcms(d, "101", "2.0000", "20.00"), "20.00");
    produtoComIcms(d, "101", "3.0000", "30.00");
    produtoComIcms(d, "102", "2.0000", "20.00");
    produtoComIcms(d, "102", "3.0000", "30.00");
    // This row, the fifth, is the one flagged with AgruparMaterial below. Its quantity 7 differs
    // from the other two together (2 + 3 = 5), so the result shows which quantity was kept.
    produtoComIcms(d, "102", "7.0000", "70.00");
    // A base of 0: value, expenses and freight rounded give 110.00; PIS from rate and base.
    DocumentoFiscalXml::Grupo isento = d.item();
    // The unit value has three decimals, so rounding shows: goods are saved as 100.00 while the
    // unit price stays 99.996. With 10.00 freight and 0.004 expenses the ICMS base becomes 110.00,
    // although the exempt group states none.
    isento.com(u"prod/cProd"_s, u"103"_s).com(u"prod/xProd"_s, u"Requeijão"_s).com(u"prod/CFOP"_s, u"5102"_s)
        .com(u"prod/uCom"_s, u"KG"_s).com(u"prod/qCom"_s, u"1.0000"_s).com(u"prod/vUnCom"_s, u"99.996"_s)
        .com(u"prod/vProd"_s, u"99.996"_s).com(u"prod/vFrete"_s, u"10.00"_s).com(u"prod/vOutro"_s, u"0.004"_s);
    isento.com(u"imposto/ICMS/ICMS40/orig"_s, u"0"_s).com(u"imposto/ICMS/ICMS40/CST"_s, u"40"_s);
    // A base far from the item's 110.00 tells the two sources apart: 1000.00 at 1.65 % is 16.50,
    // whereas 110.00 would give about 1.82.
    comImpostos(isento, "1000.00");
    // A code that no material has yet. completa therefore types 14904 for it, and the save must
    // store A-104 as this supplier's code for that material.
    produtoComIcms(d, "A-104", "1.0000", "10.00");
    // A document longer than any limit.
    d.com(u"infAdic/infCpl"_s, QString(20000, u'x'));
    // Its duplicates: the advance comes off the first.
    d.novo(u"cobr/dup"_s).com(u"nDup"_s, u"001"_s).com(u"dVenc"_s, u"2027-01-05"_s).com(u"vDup"_s, u"190.00"_s);
    // Left whole by the advance: 190.00 less 100.00 gives 90.00 for the first duplicate, and this
    // one stays at 100.00.
    d.novo(u"cobr/dup"_s).com(u"nDup"_s, u"002"_s).com(u"dVenc"_s, u"2027-01-20"_s).com(u"vDup"_s, u"100.00"_s);
    ScriptedDialogs dialogs;
    naTela(
        d,
        [&](Tela& t) {
            // The loading has already asked about the advance by now, and the script given as the
            // last argument answered Yes.
            preenche(t, u"16122026"_s, QString::number(kCompra));
            ASSERT_EQ(erros(), QStringList{});
            // One record per item of the document. The merging of equal materials happens in the
            // save, not in this grid.
            ASSERT_EQ(t.RxMemoryData->recordCount(), 7);
            completa(t);
            // Row 4 is the fifth item, the one with quantity 7. Flagged after completa, when its
            // material is set to the same 14902 as the two rows before it.
            digita(t, 4, "AgruparMaterial", u"True"_s);
            ASSERT_EQ(erros(), QStringList{});
            // Collects each title as value/advance flag in grid order. The advance comes first
            // with flag 1, followed by the duplicates with flag 0.
            QStringList titulos;
            for (int r = 1; r <= t.RxMTitulos->recordCount(); ++r) {
                t.RxMTitulos->setRecNo(r);
                titulos << u"%1/%2"_s.arg(t.RxMTitulos->fieldByName(u"Valor"_s).asFloat())
                               .arg(t.RxMTitulos->fieldByName(u"Adiantamento"_s).asInteger());
            }
            ASSERT_EQ(titulos, (QStringList{u"100/1"_s, u"90/0"_s, u"100/0"_s}));
            // Typed within half a cent of the total.
            digitaTitulo(t, 1, "Valor", u"90,004"_s);
            // Moves to the edited title before reading. The dataset keeps 90.004 unrounded, so the
            // titles add up to 290.004 against 290.00, and the import must accept that difference
            // and save 90.00.
            t.RxMTitulos->setRecNo(2);
            ASSERT_EQ(t.RxMTitulos->fieldByName(u"Valor"_s).asFloat(), 90.004);
            // Both dialogs come up inside importar, so they are scripted before it: first the
            // success message, then the detail window.
            dialogs.expectMessage(u"Documento 14931 - Dados Importados com sucesso."_s);
            // The closed invoice opens in the detail; left untouched, it asks nothing.
            dialogs.expectModal([](QWidget* w) {
                // A wrong window type would make the cast null. The check reports it, and the
                // guard keeps the button from being read through a null pointer.
                auto* detalhe = qobject_cast<TF_Nota_Entrada_Detalhe_Novo*>(w);
                EXPECT_TRUE(detalhe);
                if (detalhe) {
                    EXPECT_TRUE(test::UiDriver::pressButton(detalhe->B_Sair));
                }
                return 0;
            });
            importar(t);
            EXPECT_EQ(erros(), QStringList{});
        },
        &dialogs,
        [](ScriptedDialogs& p) { p.expectMessageStartingWith(u"Foi localizado um título de adiantamento"_s, ui::Yes); });
    // Proves that every scripted dialog really appeared. Without it, an import that skipped the
    // success message or the detail window would go unnoticed.
    dialogs.verify();
    // The id is assigned by the save, so it is looked up by document number. It goes into the SQL
    // below, where an empty value would only produce malformed statements, hence the ASSERT.
    const QString nota = scalar(u"SELECT sequencial_nota_entrada FROM korva_mat.nota_entrada WHERE nota_entrada = 14931"_s);
    ASSERT_FALSE(nota.isEmpty());
    // F marks the invoice as closed, which is compared with A in the test of a failing close.
    // concat_ws leaves out NULL columns, so a value that was not saved shifts the text and fails
    // the comparison. The length check shows that the long XML was stored uncut.
    EXPECT_EQ(scalar(u"SELECT concat_ws('|', chave_acesso_nfe, especie, situacao, importada, senha IS NOT NULL,"
                     " codigo_fornecedor, sequencial_categoria, valor_total, usuario, length(arquivo_xml) > 20000)"
                     " FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = %1"_s.arg(nota)),
              u"%1|NFe|F|1|t|3001|14901|290.00|KORVA_TESTE|t"_s.arg(d.chave()));
    // Equal materials end up in one row. For 14901, 2 + 3 gives 5 and 20 + 30 gives 50.00, with
    // PIS 50.00 × 1.65 % = 0.825, saved as 0.83. For 14902 the values add up to 120.00 but the
    // quantity is the flagged row's 7, not 12, so the unit value is 120 / 7 = 17.1428571429 and
    // PIS is 1.98.
    EXPECT_EQ(scalar(u"SELECT string_agg(concat_ws('/', codigo_material, quantidade, valor_mercadoria, valor_unitario_item,"
                     " base_calculo_icms, valor_pis_nfe, codigo_tipo_credito), ' ' ORDER BY codigo_material)"
                     " FROM korva_mat.item_entrada WHERE sequencial_nota_entrada = %1"_s.arg(nota)),
              u"14901/5.000/50.00/10.0000000000/50.00/0.83/101 14902/7.000/120.00/17.1428571429/120.00/1.98/101 "
              u"14903/1.000/100.00/99.9960000000/110.00/16.50/101 14904/1.000/10.00/10.0000000000/10.00/0.17/101"_s);
    // The advance is linked to the invoice and keeps its own number and due date instead of being
    // copied. The new titles are numbered -1 and -3, with no -2, and the 90.004 typed in the grid
    // is stored as 90.00.
    EXPECT_EQ(scalar(u"SELECT string_agg(concat_ws('/', numero_titulo, valor, to_char(data_vencimento, 'DD/MM')), ' '"
                     " ORDER BY numero_titulo) FROM korva_fin.titulo_pagar WHERE sequencial_nota_entrada = %1"_s.arg(nota)),
              u"14931-1/90.00/05/01 14931-3/100.00/20/01 AD-1/100.00/10/01"_s);
    // What the save learned, limited to this category or this supplier. ICMS 040 comes from the
    // exempt item, and IPI has two sources, 001 and 049, both mapped to 49. The codes 101 to 103
    // were seeded and appear once each, so saving them again did not duplicate them; A-104 is new.
    EXPECT_EQ(scalar(u"SELECT concat_ws('|',"
                     " (SELECT string_agg(concat(codigo_st_de, '>', codigo_st_para), ',' ORDER BY codigo_st_de)"
                     "    FROM korva_mat.depara_situacao_tributaria WHERE sequencial_categoria_entrada = 14901),"
                     " (SELECT string_agg(concat(codigo_situacao_ipi_de, '>', codigo_situacao_ipi_para), ','"
                     "   ORDER BY codigo_situacao_ipi_de) FROM korva_mat.depara_situacao_tributaria_ipi"
                     "   WHERE sequencial_categoria_entrada = 14901),"
                     " (SELECT string_agg(concat(codigo_st_pis_cofins_de, '>', codigo_st_pis_cofins_para), ','"
                     "   ORDER BY codigo_st_pis_cofins_de) FROM korva_mat.depara_st_pis_cofins"
                     "   WHERE sequencial_categoria_entrada = 14901),"
                     " (SELECT string_agg(concat(codigo_material, '>', codigo_material_fornecedor), ','"
                     "   ORDER BY codigo_material) FROM korva_mat.material_fornecedor WHERE codigo_fornecedor = 3001))"_s),
              u"000>000,040>000|001>49,049>49|01>50|14901>101,14902>102,14903>103,14904>A-104"_s);

    // The next NF-e of the supplier: every item mapped by what the save taught.
    DocumentoFiscalXml d2 = nfe(14932);
    // One code that was seeded and one that exists only through the first import, both with the
    // taxes whose mappings were learned.
    comImpostos(produtoComIcms(d2, "101", "1.0000", "10.00"), "10.00");
    comImpostos(produtoComIcms(d2, "A-104", "1.0000", "10.00"), "10.00");
    // The screen is filled but completa and importar are not called: the mapped codes must already
    // be there after the category is left, and this document is not saved.
    naTela(d2, [&](Tela& t) {
        preenche(t, u"16122026"_s, QString::number(kCompra));
        ASSERT_EQ(t.RxMemoryData->recordCount(), 2);
        // Record numbers start at 1. Record 1 is code 101 and record 2 is A-104.
        for (int linha = 1; linha <= 2; ++linha) {
            t.RxMemoryData->setRecNo(linha);
            QStringList para;
            for (const char* c : {"ProdutoPara", "CfopPara", "IcmsPara", "IpiPara", "CofinsPara"})
                para << t.RxMemoryData->fieldByName(QLatin1String(c)).asString();
            // The two rows differ only in their material. The other four codes come from lessons
            // of the category, so they also serve a material which was imported just once.
            EXPECT_EQ(para.join(u'|'), linha == 1 ? u"14901|1102|000|49|50"_s : u"14904|1102|000|49|50"_s);
        }
        // The advance went whole into the first invoice: nothing of it is offered.
        EXPECT_EQ(t.RxMTitulos->recordCount(), 0);
    });
    // Its due-date row says what the first invoice took of it.
    EXPECT_EQ(scalar(u"SELECT string_agg(concat(sequencial_nota_entrada, '/', codigo_fornecedor, '/', valor_pago), ' ')"
                     " FROM korva_mat.vencimentos_nota WHERE sequencial_titulo_pagar = 14950"_s),
              nota + u"/3001/100.00"_s);
    // Offered no more to the other tests' loadings.
    exec(u"UPDATE korva_fin.titulo_pagar SET origem = NULL WHERE sequencial_titulo_pagar = 14950"_s);
}

// The supplier's codes learned as the document writes them: letters and
// leading zeros kept apart, two codes of one material both kept; the next
// document of the supplier maps every one of them, and a code given another
// material there maps to that one on the third.
TEST_F(GravacaoTest, OsCodigosDoFornecedorAprendidosComoODocumentoOsEscreve)
{
    // The order matters, because casos[linha] is compared with grid row linha. "0055" and "55"
    // would become one code if read as numbers, and X1 and X2 share a material to show that a
    // second code does not replace the first.
    const struct Caso {
        const char* codigo;
        int material;
    } casos[] = {{"AB-55", 14901}, {"0055", 14902}, {"55", 14903}, {"X1", 14904}, {"X2", 14904}};
    // Builds the same five items under a new number, so the three documents differ only in what
    // the supplier's codes have taught by then. Five items of 10.00 match the total of 50.00.
    const auto documento = [&](int numero) {
        DocumentoFiscalXml d = nfe(numero);
        d.com(u"ide/dhEmi"_s, u"2026-03-10T08:00:00-03:00"_s).com(u"total/ICMSTot/vNF"_s, u"50.00"_s);
        for (const Caso& c : casos)
            comImpostos(produtoComIcms(d, c.codigo, "1.0000", "10.00"), "10.00");
        return d;
    };
    // Limited to the five codes, since the supplier has other learned codes from the seed and from
    // other tests. Sorting by code and then material makes the text comparable even when a code
    // has two materials.
    const auto aprendidos = [this] {
        return scalar(u"SELECT string_agg(concat(codigo_material_fornecedor, '>', codigo_material), ','"
                      " ORDER BY codigo_material_fornecedor, codigo_material) FROM korva_mat.material_fornecedor"
                      " WHERE codigo_fornecedor = 3001 AND codigo_material_fornecedor IN ('AB-55', '0055', '55', 'X1', 'X2')"_s);
    };
    ScriptedDialogs dialogs;
    naTela(
        documento(14925),
        [&](Tela& t) {
            preenche(t, u"16122026"_s, QString::number(kCompra));
            // An ASSERT, as the loops below address five records and would read the wrong ones if
            // the grid held fewer.
            ASSERT_EQ(t.RxMemoryData->recordCount(), 5);
            for (int linha = 0; linha < 5; ++linha) {
                t.RxMemoryData->setRecNo(linha + 1);
                // On the first document none of the codes may match a material, not even "55" by
                // resembling another code.
                EXPECT_EQ(t.RxMemoryData->fieldByName(u"ProdutoPara"_s).asString(), QString()) << casos[linha].codigo;
                // Typed before completa, which would otherwise put 14904 into every empty
                // material.
                digita(t, linha, "ProdutoPara", QString::number(casos[linha].material));
            }
            completa(t);
            dialogs.expectMessage(u"Documento 14925 - Dados Importados com sucesso."_s);
            // The detail window is answered without being driven, since this test is about the
            // codes.
            dialogs.expectModal([](QWidget*) { return 0; });
            importar(t);
            EXPECT_EQ(erros(), QStringList{});
        },
        &dialogs);
    dialogs.verify();
    // One row per code, with leading zeros kept and both codes of 14904 present.
    EXPECT_EQ(aprendidos(), u"0055>14902,55>14903,AB-55>14901,X1>14904,X2>14904"_s);

    // Created after the first service, so it is the one that answers from here on. The first was
    // already verified and has nothing left to give.
    ScriptedDialogs segunda;
    naTela(
        documento(14926),
        [&](Tela& t) {
            preenche(t, u"16122026"_s, QString::number(kCompra));
            ASSERT_EQ(t.RxMemoryData->recordCount(), 5);
            for (int linha = 0; linha < 5; ++linha) {
                SCOPED_TRACE(casos[linha].codigo);
                t.RxMemoryData->setRecNo(linha + 1);
                // The source code is shown exactly as the document writes it, and the mapped
                // material follows from that text.
                EXPECT_EQ(t.RxMemoryData->fieldByName(u"ProdutoDe"_s).asString(), QLatin1String(casos[linha].codigo));
                EXPECT_EQ(t.RxMemoryData->fieldByName(u"ProdutoPara"_s).asString(),
                          QString::number(casos[linha].material));
            }
            // "55" given another material this time: the next document takes that one.
            digita(t, 2, "ProdutoPara", u"14902"_s);
            // The materials are all filled by now, so this adds the remaining codes, unit, factor
            // and stock location and leaves the correction of "55" alone.
            completa(t);
            segunda.expectMessage(u"Documento 14926 - Dados Importados com sucesso."_s);
            segunda.expectModal([](QWidget*) { return 0; });
            importar(t);
            EXPECT_EQ(erros(), QStringList{});
        },
        &segunda);
    segunda.verify();
    // The new pair 55>14902 is added beside 55>14903, not written over it. With two materials for
    // one code, the next document must follow the later choice, which the third import checks.
    EXPECT_EQ(aprendidos(), u"0055>14902,55>14902,55>14903,AB-55>14901,X1>14904,X2>14904"_s);
    // The third document is only opened and mapped, not saved, so the lessons compared above
    // remain the final ones.
    naTela(documento(14928), [&](Tela& t) {
        preenche(t, u"16122026"_s, QString::number(kCompra));
        ASSERT_EQ(t.RxMemoryData->recordCount(), 5);
        // Record 3 is "55", the third entry of casos.
        t.RxMemoryData->setRecNo(3);
        EXPECT_EQ(t.RxMemoryData->fieldByName(u"ProdutoPara"_s).asString(), u"14902"_s);
    });
    // Left as the other tests expect the supplier's lessons.
    exec(u"DELETE FROM korva_mat.material_fornecedor WHERE codigo_fornecedor = 3001"
         " AND codigo_material_fornecedor IN ('AB-55', '0055', '55', 'X1', 'X2')"_s);
}

// An impossible entry day is refused as such when it is left, before and
// after the mapping, and by the save; it changes neither the rules' switch
// nor the items, and once corrected "&Importar" writes the invoice.
TEST_F(GravacaoTest, UmDiaDeEntradaImpossivelRecusadoEACorrecaoDeixaOsItens)
{
    // One item with all its taxes, worth the document's 20.00, so the date is the only obstacle to
    // a successful import.
    DocumentoFiscalXml d = nfe(14927);
    d.com(u"ide/dhEmi"_s, u"2026-03-10T08:00:00-03:00"_s).com(u"total/ICMSTot/vNF"_s, u"20.00"_s);
    comImpostos(produtoComIcms(d, "101", "2.0000", "20.00"), "20.00");
    // Held once because it is expected in two forms: alone as a warning when the field is left,
    // and after the refusal's prefix when the import is pressed.
    const QString impossivel = u"Data de entrada inválida: 31/02/2026 não é uma data existente. Por favor, verifique!"_s;
    ScriptedDialogs dialogs;
    naTela(
        d,
        [&](Tela& t) {
            // Verifying inside the helper ties the warning to leaving the field, not to some later
            // step. The text must stay 31/02/2026: the screen neither clears it nor moves it to a
            // date in March.
            const auto impossivelDigitada = [&] {
                dialogs.expectMessage(impossivel, ui::Ok, ui::MsgType::Warning);
                digitaEm(t.edt_Data, u"31022026"_s);
                test::UiDriver::tab();
                dialogs.verify();
                EXPECT_EQ(t.edt_Data->text(), u"31/02/2026"_s);
            };
            // A snapshot of the mapped row, including the PIS and COFINS rates and the typed unit
            // and location. Comparing it before and after shows a remapping that would wipe or
            // change what the user typed.
            const auto item = [&t] {
                t.RxMemoryData->setRecNo(1);
                QStringList v;
                for (const char* c : {"ProdutoPara", "CfopPara", "IcmsPara", "IpiPara", "CofinsPara", "AliquotaPis",
                                      "AliquotaCofins", "UnidadeMaterial", "CodigoAlmoxarifado"})
                    v << t.RxMemoryData->fieldByName(QLatin1String(c)).asString();
                return v.join(u'|');
            };
            // First round, before any category is set. preenche then replaces the date with a
            // valid one and maps the item.
            impossivelDigitada();
            preenche(t, u"16122026"_s, QString::number(kCompra));
            ASSERT_EQ(t.RxMemoryData->recordCount(), 1);
            completa(t);
            // The reference for the comparisons below, taken once the row is complete.
            const QString mapeado = item();
            EXPECT_TRUE(mapeado.startsWith(u"14901|1102|000|49|50|"_s)) << mapeado.toStdString();
            // Read after the mapping with a valid date, so the next impossible date can be shown
            // not to flip it.
            const bool regras = t.vImpostoEntradaAutomatico;
            impossivelDigitada();
            EXPECT_EQ(t.vImpostoEntradaAutomatico, regras);
            EXPECT_EQ(item(), mapeado);
            importar(t);
            // The import checks the date again and refuses it through the error list; no warning
            // dialog is scripted for this step. The screen stays open and can be corrected.
            EXPECT_EQ(erros(), QStringList{u" - Operação não realizada! "_s + impossivel});
            // Only the date is retyped, not the category or the items. The row must still equal
            // the snapshot, and the import then succeeds from it.
            digitaEm(t.edt_Data, u"16122026"_s);
            test::UiDriver::tab();
            EXPECT_EQ(item(), mapeado);
            dialogs.expectMessage(u"Documento 14927 - Dados Importados com sucesso."_s);
            dialogs.expectModal([](QWidget*) { return 0; });
            importar(t);
            EXPECT_EQ(erros(), QStringList{});
        },
        &dialogs);
    dialogs.verify();
    // The PIS situation saved is 50, the mapped value, and the single result shows that the two
    // refusals and the success left one item in all.
    EXPECT_EQ(scalar(u"SELECT string_agg(i.situacao_tributaria_pis, ',') FROM korva_mat.item_entrada i"
                     " JOIN korva_mat.nota_entrada n USING (sequencial_nota_entrada) WHERE n.nota_entrada = 14927"_s),
              u"50"_s);
}

// An order added twice to the box is delivered once.
TEST_F(GravacaoTest, UmaOrdemListadaDuasVezesEntregueUmaVez)
{
    exec(u"INSERT INTO korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem, codigo_empresa,"
         " codigo_fornecedor, data_emissao, data_previsao_entrega, valor_total, enviada, aprovado, direta) VALUES"
         " (2026, 14991, 'OC-14991', 301, 3001, DATE '2026-12-01', DATE '2026-12-20', 20, 1, 'S', 0);"
         "INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material,"
         " quantidade, quantidade_recebida, valor_unitario, valor_total, aprovado, tipo_aplicacao) VALUES"
         " (149911, 2026, 14991, 14901, 2, 0, 10, 20, 1, 'E')"_s);
    // One item of 2 KG at 10.00, exactly the open quantity and price of the order, so the delivery
    // completes the order line.
    DocumentoFiscalXml d = nfe(14991);
    d.com(u"ide/dhEmi"_s, u"2026-03-10T08:00:00-03:00"_s).com(u"total/ICMSTot/vNF"_s, u"20.00"_s);
    produtoComIcms(d, "101", "2.0000", "20.00");
    ScriptedDialogs dialogs;
    naTela(
        d,
        [&](Tela& t) {
            preenche(t, u"16122026"_s, QString::number(kCompra));
            // Adds the same order twice through the real button and search window.
            for (int vez = 0; vez < 2; ++vez) {
                // The search opens from within the button press, so its answer is scripted just
                // before each press. The row is located by the query's first column, which holds
                // year and number as one text, 2026/14991.
                dialogs.expectModal([](QWidget*) {
                    db::Query& q = *F_PesquisaGlobal->Query;
                    EXPECT_TRUE(q.locate(q.fields().at(0)->fieldName(), u"2026/14991"_s));
                    return int(QDialog::Accepted);
                });
                EXPECT_TRUE(test::UiDriver::pressButton(t.b_add_ordem));
            }
            // The box accepts the repeated order and shows both lines; it is the save that must
            // treat them as one.
            EXPECT_EQ(t.RxMemoryOrdemCompra->recordCount(), 2);
            // Called after the orders are added, because adding one maps the items again and would
            // undo what was typed earlier.
            completa(t);
            dialogs.expectMessage(u"Documento 14991 - Dados Importados com sucesso."_s);
            dialogs.expectModal([](QWidget*) { return 0; });
            importar(t);
            EXPECT_EQ(erros(), QStringList{});
        },
        &dialogs);
    dialogs.verify();
    // A second delivery row would make the count 2. The minimum year and number identify the order
    // in the row that remains.
    EXPECT_EQ(scalar(u"SELECT concat(count(*), '/', min(e.ano_ordem_compra), '/', min(e.numero_ordem_compra))"
                     " FROM korva_mat.ordem_compra_entregue e JOIN korva_mat.nota_entrada n"
                     " ON n.sequencial_nota_entrada = e.sequencial_nota_entrada WHERE n.nota_entrada = 14991"_s),
              u"1/2026/14991"_s);
    // The order's whole quantity delivered: received, and closed without a
    // divergence (the balance is what the line had open before this invoice).
    EXPECT_EQ(scalar(u"SELECT concat(i.quantidade_recebida, '/', n.situacao, '/',"
                     " (SELECT count(*) FROM korva_mat.nota_entrada_divergencia d"
                     "   WHERE d.sequencial_nota_entrada = n.sequencial_nota_entrada))"
                     " FROM korva_mat.item_compra i, korva_mat.nota_entrada n"
                     " WHERE i.id_item_compra = 149911 AND n.nota_entrada = 14991"_s),
              u"2.0000/F/0"_s);
}


// A category's required link: refused without it, then saved with what the
// box's "Adicionar" found, linked to the invoice: an animal purchase's
// breeder order; a return's occurrence report, marked invoiced when the firm
// does not print the return itself.
TEST_F(GravacaoTest, OVinculoExigidoPelaCategoriaGravadoComANota)
{
    // Each category demands one kind of link. The report needs a customer of the same entity as
    // the supplier, so entity 3001 gets a customer row here, and the end of the test detaches it.
    exec(u"INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario,"
         " devolucao, exige_ordem_compra_animais, solicitar_boletim_ocorrencia, imprime_nota_devolucao) VALUES"
         " (14905, 'Compra de animais', 0, 0, 1, 0, 0), (14906, 'Devolução de venda', 0, 1, 0, 1, 0);"
         "INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, operacao, tipo_natureza, nome) VALUES"
         " (1202, 'E', 'DE', 'Devolução de venda') ON CONFLICT (codigo_natureza_operacao) DO NOTHING;"
         "INSERT INTO korva_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, uf) VALUES"
         " (14951, 'Pecuarista Santa Rita', 'F', '%1', 'SP');"
         "INSERT INTO korva_pec.pecuarista (id_pecuarista, id_entidade) VALUES (14951, 14951);"
         "INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, id_pecuarista, descricao) VALUES"
         " (14951, 14951, 'Fazenda Santa Rita');"
         "INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, id_propriedade_rural, valor_total,"
         " data_emissao) VALUES (14951, 14951, 20, DATE '2026-12-15');"
         // The supplier buys from the firm too: its report of a partial return.
         "INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, cgc, uf) VALUES"
         " (1496, 3001, 'Pecuária cliente', '%2', 'SP');"
         "INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, operacao,"
         " codigo_empresa, codigo_cliente, nota_entrada, gera_recepcao_fisica, data) VALUES"
         " (14961, 14961, 'P', 301, 1496, 0, 0, DATE '2026-12-10');"
         "INSERT INTO korva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev)"
         " VALUES (14961, 14961)"_s.arg(test::cpfDe(u"149510001"_s), kCnpjFornecedor));
    // The two cases run the same steps on different widgets, so the button and the table are given
    // as pointers to members of the screen. vinculo is the query that reads the saved link, and
    // vinculado is its expected text.
    const struct Caso {
        const char* nome;
        int numero;
        QString categoria, cfop;
        ui::SpeedButton* Tela::*adiciona;
        db::MemTable* Tela::*linhas;
        int escolhido;
        QString recusa, vinculo, vinculado;
    } casos[] = {
        {"an animal purchase", 14981, u"14905"_s, {}, &Tela::btnAdicionaOcAnimais, &Tela::RxMemoryOcAnimais, 14951,
         u" - Operação não realizada! Uma Ordem de Compra de Animais deve ser informada, pois na Categoria Informada é"
         " Obrigatório."_s,
         u"SELECT string_agg(CAST(g.id_ordem_compra_animal AS varchar), ',') FROM korva_mat.nota_entrada_ordem_compra_gado g"
         " JOIN korva_mat.nota_entrada n ON n.sequencial_nota_entrada = g.sequencial_nota_entrada"
         " WHERE n.nota_entrada = 14981"_s,
         u"14951"_s},
        {"a return", 14982, u"14906"_s, u"1202"_s, &Tela::btnAdicionaBO, &Tela::RxMemoryBO, 14961,
         u" - Operação não realizada! Um Boletim de Ocorrência deve ser informado, pois na Categoria Informada é"
         " Obrigatório."_s,
         u"SELECT concat(b.id_boletim_ocorrencia_dev, '/', b.nota_entrada) FROM korva_ven.boletim_ocorrencia_dev b"
         " JOIN korva_mat.nota_entrada n ON n.sequencial_nota_entrada = b.sequencial_nota_entrada"
         " WHERE n.nota_entrada = 14982"_s,
         u"14961/1"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DocumentoFiscalXml d = nfe(c.numero);
        // The total equals the single item, so nothing but the missing link can stop the first
        // import.
        d.com(u"ide/dhEmi"_s, u"2026-03-10T08:00:00-03:00"_s).com(u"total/ICMSTot/vNF"_s, u"20.00"_s);
        produtoComIcms(d, "101", "2.0000", "20.00");
        ScriptedDialogs dialogs;
        naTela(
            d,
            [&](Tela& t) {
                preenche(t, u"16122026"_s, c.categoria);
                // Typed before completa, which fills an empty CFOP with 1102. The return thus
                // keeps 1202, and the purchase, which has none here, receives 1102.
                if (!c.cfop.isEmpty())
                    digita(t, 0, "CfopPara", c.cfop);
                completa(t);
                ASSERT_EQ(erros(), QStringList{});
                ui::SpeedButton* adiciona = t.*c.adiciona;
                // The button must be showing for the chosen category; a hidden one could not be
                // reached by the user.
                ASSERT_TRUE(adiciona->isVisible());
                // Pressed once without the link. The screen survives the refusal with the mapping
                // intact, so the second press below needs nothing but the link.
                importar(t);
                EXPECT_EQ(erros(), QStringList{c.recusa});
                // This box uses another search window than the purchase orders do. The record is
                // located by its numeric identifier in the first column.
                dialogs.expectModal([&](QWidget*) {
                    db::Query& q = *F_PesquisaGlobal5->Query;
                    EXPECT_TRUE(q.locate(q.fields().at(0)->fieldName(), c.escolhido));
                    return int(QDialog::Accepted);
                });
                ASSERT_TRUE(test::UiDriver::pressButton(adiciona));
                // An ASSERT, because importing without the row would only repeat the refusal
                // already checked.
                ASSERT_EQ((t.*c.linhas)->recordCount(), 1);
                dialogs.expectMessage(u"Documento %1 - Dados Importados com sucesso."_s.arg(c.numero));
                dialogs.expectModal([](QWidget*) { return 0; });
                importar(t);
                EXPECT_EQ(erros(), QStringList{});
            },
            &dialogs);
        dialogs.verify();
        // Read through the invoice number, so the link must point to the invoice just saved. For
        // the return, the 1 after the slash is the report's mark as invoiced, which was seeded as
        // 0.
        EXPECT_EQ(scalar(c.vinculo), c.vinculado);
    }
    // The supplier's customer side is no other test's.
    exec(u"UPDATE korva_fin.cliente SET id_entidade = NULL WHERE codigo_cliente = 1496"_s);
}

// ---- failures inside the transaction ----

TEST_F(GravacaoTest, CadaFalhaDaTransacaoNaoDeixaNadaGravado)
{
    // A case fails in one of three ways: a gap left by completa, a change made in the screen, or a
    // change committed to the database once the screen has been filled. All of them start from the
    // same three-item document and must leave the same nothing behind.
    const struct Caso {
        const char* nome;
        const char* semCampo; // what the user leaves untyped on the first row
        std::function<void(Tela&, ScriptedDialogs&)> prepara;
        QString sql, desfaz;  // another workstation's change meanwhile, undone after
        QString erro;
    } casos[] = {
        {"an empty PARA field", "CofinsPara", {}, {}, {},
         u" - Existe campo Para do Pis/Cofins que deve ser informado."_s},
        // The listed order splits the directly applied cheese curd three
        // ways, each third rounded: 9.99 distributed for 10.00.
        {"a distribution off by a cent", nullptr,
         [this](Tela& t, ScriptedDialogs& dialogs) {
             // Material 14903 is made directly applied and its order line gets three requests with
             // different accounts. The 10.00 of the third item is split in three: 3.33 each adds
             // up to 9.99, one cent short of the item.
             exec(u"UPDATE korva_mat.material SET aplicacao_direta = 1 WHERE codigo_material = 14903;"
                  "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES"
                  " (14942, 301, 42, 'Insumos'), (14943, 301, 43, 'Embalagens') ON CONFLICT DO NOTHING;"
                  "INSERT INTO korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, numero_ordem,"
                  " codigo_empresa, codigo_fornecedor, data_emissao, data_previsao_entrega, valor_total, enviada,"
                  " aprovado, direta) VALUES (2026, 14992, 'OC-14992', 301, 3001, DATE '2026-12-01',"
                  " DATE '2026-12-20', 10, 1, 'S', 0);"
                  "INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra,"
                  " codigo_material, quantidade, quantidade_recebida, valor_unitario, valor_total, aprovado,"
                  " tipo_aplicacao) VALUES (149921, 2026, 14992, 14903, 1, 0, 10, 10, 1, 'E');"
                  "INSERT INTO korva_mat.solicitacao_compra (id_solicitacao_compra, id_item_compra, codigo_material,"
                  " tipo, codigo_empenho) VALUES (149921, 149921, 14903, 1, 41), (149922, 149921, 14903, 1, 42),"
                  " (149923, 149921, 14903, 1, 43)"_s);
             // Answers the order search opened by the next press with the order just inserted.
             dialogs.expectModal([](QWidget*) {
                 db::Query& q = *F_PesquisaGlobal->Query;
                 EXPECT_TRUE(q.locate(q.fields().at(0)->fieldName(), u"2026/14992"_s));
                 return int(QDialog::Accepted);
             });
             // The order must be added while the screen is open, since its requests supply the
             // accounts of the split.
             EXPECT_TRUE(test::UiDriver::pressButton(t.b_add_ordem));
             // The order maps the items again: what the user typed, typed
             // again, and the curd's material given once more.
             // The curd's material chosen again by the "..." of its code.
             dialogs.expectModal([](QWidget*) {
                 db::Query& q = *F_PesquisaGlobal5->Query;
                 EXPECT_TRUE(q.locate(q.fields().at(0)->fieldName(), 14903));
                 return int(QDialog::Accepted);
             });
             // Row 2 is the third item, code 103.
             EXPECT_TRUE(test::UiDriver::pressButton(t.botaoPara(u"ProdutoPara"_s, 2)));
             // Types again what the remapping dropped. The material just chosen is no longer empty
             // and stays as it is.
             completa(t);
         },
         {},
         u"DELETE FROM korva_mat.solicitacao_compra WHERE id_item_compra = 149921;"
         "DELETE FROM korva_mat.item_compra WHERE id_item_compra = 149921;"
         "DELETE FROM korva_mat.ordem_compra WHERE numero_ordem_compra = 14992;"
         "UPDATE korva_mat.material SET aplicacao_direta = 0 WHERE codigo_material = 14903"_s,
         u" - Valor da Distribuição Financeira 9,99 não confere com os itens da nota. Item:14903 = 10"_s},
        {"titles off by more than half a cent", nullptr,
         [](Tela& t, ScriptedDialogs&) { digitaTitulo(t, 0, "Valor", u"60,006"_s); }, {}, {},
         u"Valor dos Títulos não confere com os itens da nota."_s},
        {"a purchase issuer that is only a customer", nullptr, {},
         u"UPDATE korva_mat.fornecedor SET id_entidade = NULL WHERE codigo_fornecedor = 3001;"
         "INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social) VALUES (14901, 3001, 'PECUÁRIA')"_s,
         u"DELETE FROM korva_fin.cliente WHERE codigo_cliente = 14901;"
         "UPDATE korva_mat.fornecedor SET id_entidade = 3001 WHERE codigo_fornecedor = 3001"_s,
         u" - Atenção! Para notas de entrada a entidade cadastrada deve ser um Fornecedor."_s},
        {"an inactive issuer", nullptr, {}, u"UPDATE korva_ven.entidade SET ativa = 0 WHERE id_entidade = 3001"_s,
         u"UPDATE korva_ven.entidade SET ativa = 1 WHERE id_entidade = 3001"_s,
         u" - Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades!"_s},
        {"an item without quantity", "FatorConversao", {}, {}, {},
         u"Atenção! Existem itens sem quantidade informada!\r\nPara gravar o item é necessário que a quantidade esteja "
         u"preenchida! Por Favor Verifique os itens!"_s},
        {"a missing unit conversion", nullptr, {},
         u"DELETE FROM korva_mat.conversao_unidade WHERE codigo_material = 14902"_s,
         u"INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator)"
         " VALUES (14902, 'KG', 1)"_s,
         u"Atenção! Para a conversão de unidade automática é necessário cadastrar o tipo de unidade KG ou informar "
         u"manualmente um tipo de unidade já cadastrado."_s},
        {"a stock location not allowed", nullptr,
         [](Tela& t, ScriptedDialogs& dialogs) {
             // Location 2 is not among the stock rows seeded for material 14902. The cell accepts
             // it, and the message appears only during the import, so it can be scripted after the
             // typing.
             digita(t, 1, "CodigoAlmoxarifado", u"2"_s);
             dialogs.expectMessage(u"ATENÇÃO: O almoxarifado 2 não está permitido para o material/produto 14902!\r\n"
                                   u"Verifique no Cadastro de Materiais, aba Estoque, os almoxarifados permitidos."_s,
                                   ui::Ok, ui::MsgType::Information);
         },
         {}, {}, u"Operação cancelada."_s},
        // The material converts from a unit the unit register does not know:
        // the grid takes it, the save refuses it.
        {"an unknown unit at the third merged item", nullptr,
         [this](Tela& t, ScriptedDialogs&) {
             // With this row the unit passes as a conversion of the material, although no unit ZZ
             // is registered. That separates this refusal from the missing conversion tested
             // above.
             exec(u"INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator)"
                  " VALUES (14903, 'ZZ', 1)"_s);
             // On the third item, so two items have been handled before the failure and their rows
             // have to be undone as well.
             digita(t, 2, "UnidadeMaterial", u"ZZ"_s);
         },
         {}, u"DELETE FROM korva_mat.conversao_unidade WHERE codigo_material = 14903 AND unidade_medida_conversao = 'ZZ'"_s,
         u"Unidade de Medida informada não existe! Por Favor verifique!"_s},
    };
    // Row counts of the tables an import teaches or fills, joined in one text to compare before
    // and after. Conversions with factor 1 are not counted, as some cases add or remove such rows
    // themselves.
    const auto aprendidos = [this] {
        return scalar(u"SELECT concat((SELECT count(*) FROM korva_mat.material_fornecedor),"
                      " '/', (SELECT count(*) FROM korva_mat.depara_natureza_operacao),"
                      " '/', (SELECT count(*) FROM korva_mat.depara_situacao_tributaria),"
                      " '/', (SELECT count(*) FROM korva_mat.conversao_unidade WHERE fator <> 1),"
                      " '/', (SELECT count(*) FROM korva_fin.titulo_pagar))"_s);
    };
    // Incremented before use: the nine cases are documents 14941 to 14949.
    int numero = 14940;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DocumentoFiscalXml d = nfe(++numero);
        // 20.00 + 30.00 + 10.00 make the document's 60.00, and the duplicate repeats it. A title
        // of 60.006 is then off by 0.006, just over the half cent allowed, while the 0.004 used in
        // the successful import is under it.
        d.com(u"ide/dhEmi"_s, u"2026-03-10T08:00:00-03:00"_s).com(u"total/ICMSTot/vNF"_s, u"60.00"_s);
        produtoComIcms(d, "101", "2.0000", "20.00");
        produtoComIcms(d, "102", "3.0000", "30.00");
        produtoComIcms(d, "103", "1.0000", "10.00");
        d.novo(u"cobr/dup"_s).com(u"nDup"_s, u"001"_s).com(u"dVenc"_s, u"2027-01-05"_s).com(u"vDup"_s, u"60.00"_s);
        // Taken before the screen opens, so anything written from the loading onward would show.
        const QString antes = aprendidos();
        ScriptedDialogs dialogs;
        naTela(
            d,
            [&](Tela& t) {
                // A freight category: the save adds its freight row to the distribution.
                preenche(t, u"16122026"_s, u"14904"_s);
                // For a case that names a field this leaves the gap on the first row; for the
                // others it completes all three.
                completa(t, c.semCampo);
                ASSERT_EQ(erros(), QStringList{});
                // Runs after the grid is complete, so the case's own change is the last thing
                // typed.
                if (c.prepara)
                    c.prepara(t, dialogs);
                // Executed after the screen has loaded and mapped everything. The screen still
                // holds the old state, so the refusal has to come from what the save reads for
                // itself.
                if (!c.sql.isEmpty())
                    exec(c.sql);
                // The save appends rows to this in-memory dataset, which a database rollback does
                // not touch. The count is kept to show that the screen removes them itself.
                const int distribuidas = t.RxMDistribuicaoCusto->recordCount();
                importar(t);
                // Undone before the results are compared, so the counts match the earlier ones and
                // the next case starts from the seeded catalogue.
                if (!c.desfaz.isEmpty())
                    exec(c.desfaz);
                // One message, with the document's number and then the reason. Some reasons start
                // with " - " themselves, so the dash is doubled in those texts.
                EXPECT_EQ(erros(), QStringList{u"Erro ao importar nota "_s + QString::number(numero) + u" - "_s + c.erro});
                // The distribution as the user left it: none of the save's rows.
                EXPECT_EQ(t.RxMDistribuicaoCusto->recordCount(), distribuidas);
                // After the failure the transaction is closed and the screen is still open, which
                // lets the user correct the entry and try again.
                EXPECT_FALSE(db::Session::defaultSession()->inTransaction());
                EXPECT_TRUE(t.isVisible());
            },
            &dialogs);
        dialogs.verify();
        EXPECT_EQ(notasDaChave(d.chave()), 0);
        // Looks for items through their invoice number, in addition to the count by key.
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.item_entrada i JOIN korva_mat.nota_entrada n"
                         " ON n.sequencial_nota_entrada = i.sequencial_nota_entrada WHERE n.nota_entrada = %1"_s.arg(numero)),
                  u"0"_s);
        // No supplier code, tax mapping or title may survive a failed import, even when the
        // failure came after some were written.
        EXPECT_EQ(aprendidos(), antes);
    }
}


// ---- two workstations; a close that fails ----

TEST_F(GravacaoTest, OutraEstacaoGravouAChaveOuTomouOAdiantamento)
{
    // The supplier's settled advance, offered at every loading while it is free.
    exec(u"INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo,"
         " data_emissao, data_vencimento, valor, valor_pago, origem) VALUES (14951, 301, 3001, 'AD-2',"
         " DATE '2026-12-01', DATE '2027-01-10', 10, 10, 'A');"_s);
    // outra is committed after the screen has loaded its data and before the button is pressed.
    // The screen cannot know of it, so only a check made during the save can find it.
    const struct Caso {
        const char* nome;
        QString outra; // what the other workstation commits while the screen is open
        bool adiantamento;
        QString erro;
    } casos[] = {
        {"the key saved by another", u"INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada,"
                                     " codigo_empresa, data_entrada, chave_acesso_nfe) VALUES (14961, 99, 301,"
                                     " DATE '2026-12-16', '%1')"_s,
         false,
         u"Uma nota de entrada com esta chave de acesso já existe cadastrada no sistema\r\rDocumento: 99\rData de "
         u"Entrada: 16/12/2026"_s},
        {"the advance taken by another", u"UPDATE korva_fin.titulo_pagar SET sequencial_nota_entrada = 5001"
                                         " WHERE sequencial_titulo_pagar = 14951"_s,
         true, u"Título de adiantamento já vinculado a outra nota de entrada."_s},
    };
    // Incremented before use: 14961 for the key and 14962 for the advance, the number the last
    // check searches for.
    int numero = 14960;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DocumentoFiscalXml d = nfe(++numero);
        d.com(u"ide/dhEmi"_s, u"2026-03-10T08:00:00-03:00"_s).com(u"total/ICMSTot/vNF"_s, u"20.00"_s);
        produtoComIcms(d, "101", "2.0000", "20.00");
        // Worth 20.00, twice the advance, so a reduced duplicate is easy to tell from a whole one.
        d.novo(u"cobr/dup"_s).com(u"nDup"_s, u"001"_s).com(u"dVenc"_s, u"2027-01-05"_s).com(u"vDup"_s, u"20.00"_s);
        ScriptedDialogs dialogs;
        naTela(
            d,
            [&](Tela& t) {
                preenche(t, u"16122026"_s, QString::number(kCompra));
                completa(t);
                // Confirms the starting point: with the offer declined the duplicate is whole,
                // 20/0; with it accepted the advance 10/1 stands before the rest, 20 - 10 = 10/0.
                QStringList titulos;
                for (int r = 1; r <= t.RxMTitulos->recordCount(); ++r) {
                    t.RxMTitulos->setRecNo(r);
                    titulos << u"%1/%2"_s.arg(t.RxMTitulos->fieldByName(u"Valor"_s).asFloat())
                                   .arg(t.RxMTitulos->fieldByName(u"Adiantamento"_s).asInteger());
                }
                EXPECT_EQ(titulos, c.adiantamento ? (QStringList{u"10/1"_s, u"10/0"_s}) : QStringList{u"20/0"_s});
                // Only the first statement has a place for the access key. Calling arg on text
                // without a marker makes Qt print a warning, so the other is used as it is.
                exec(c.outra.contains(u"%1"_s) ? c.outra.arg(d.chave()) : c.outra);
                importar(t);
                EXPECT_EQ(erros(), QStringList{u"Erro ao importar nota "_s + QString::number(numero) + u" - "_s + c.erro});
            },
            &dialogs,
            // The loading offers the advance: taken, the duplicate is less it.
            [&](ScriptedDialogs& p) {
                p.expectMessageStartingWith(u"Foi localizado um título de adiantamento"_s, c.adiantamento ? ui::Yes : ui::No);
            });
        dialogs.verify();
        // By document number, so the other workstation's invoice, which was given number 99, is
        // not counted here.
        EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_mat.nota_entrada WHERE nota_entrada = %1"_s.arg(numero)),
                  u"0"_s);
        // In the first case the key exists once, in the other workstation's invoice; a second row
        // would mean that the import duplicated it. In the second case nothing holds the key.
        EXPECT_EQ(notasDaChave(d.chave()), c.adiantamento ? 0 : 1);
    }
    // The other workstation's link to invoice 5001 must stand; the failed import may neither take
    // over the advance nor clear it.
    EXPECT_EQ(scalar(u"SELECT sequencial_nota_entrada FROM korva_fin.titulo_pagar WHERE sequencial_titulo_pagar = 14951"_s),
              u"5001"_s);
    // The rest of the duplicate would have become a title numbered after the document. None may
    // remain.
    EXPECT_EQ(scalar(u"SELECT count(*) FROM korva_fin.titulo_pagar WHERE numero_titulo LIKE '14962-%'"_s), u"0"_s);
    // Offered no more to the other tests' loadings.
    exec(u"UPDATE korva_fin.titulo_pagar SET origem = NULL WHERE sequencial_titulo_pagar = 14951"_s);
}

// An advance larger than the first invoice: the next one of the supplier is
// offered what is left, takes it, and the one after is offered nothing.
TEST_F(GravacaoTest, OAdiantamentoEmParteTomadoOfereceSoORestoAProxima)
{
    exec(u"INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo,"
         " data_emissao, data_vencimento, valor, valor_pago, origem) VALUES (14952, 301, 3001, 'AD-3',"
         " DATE '2026-12-01', DATE '2027-01-10', 30, 30, 'A');"_s);
    // Three invoices of 20.00 against an advance of 30.00. The first takes 20 and has nothing left
    // to pay, so no duplicate is listed. The second is offered 30 - 20 = 10 and owes 10. The third
    // is offered nothing and owes its full 20. They must run in this order, each building on what
    // the previous one saved.
    const struct Caso {
        int numero;
        QStringList titulos; // offered at the loading: value/advance
    } casos[] = {{14985, {u"20/1"_s}}, {14986, {u"10/1"_s, u"10/0"_s}}, {14987, {u"20/0"_s}}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        DocumentoFiscalXml d = nfe(c.numero);
        d.com(u"ide/dhEmi"_s, u"2026-03-10T08:00:00-03:00"_s).com(u"total/ICMSTot/vNF"_s, u"20.00"_s);
        produtoComIcms(d, "101", "2.0000", "20.00");
        d.novo(u"cobr/dup"_s).com(u"nDup"_s, u"001"_s).com(u"dVenc"_s, u"2027-01-05"_s).com(u"vDup"_s, u"20.00"_s);
        // The first title has flag 1 exactly when the loading should offer the advance, so the
        // expected list also decides whether the question is scripted.
        const bool oferecido = c.titulos.first().endsWith(u"/1"_s);
        ScriptedDialogs dialogs;
        naTela(
            d,
            [&](Tela& t) {
                preenche(t, u"16122026"_s, QString::number(kCompra));
                completa(t);
                // Read after completa, so the list also shows that filling the items does not
                // disturb the titles.
                QStringList titulos;
                for (int r = 1; r <= t.RxMTitulos->recordCount(); ++r) {
                    t.RxMTitulos->setRecNo(r);
                    titulos << u"%1/%2"_s.arg(t.RxMTitulos->fieldByName(u"Valor"_s).asFloat())
                                   .arg(t.RxMTitulos->fieldByName(u"Adiantamento"_s).asInteger());
                }
                EXPECT_EQ(titulos, c.titulos);
                // Each import has to succeed and be saved, because the remainder offered to the
                // next one is worked out from what was taken.
                dialogs.expectMessage(u"Documento %1 - Dados Importados com sucesso."_s.arg(c.numero));
                dialogs.expectModal([](QWidget*) { return 0; });
                importar(t);
                EXPECT_EQ(erros(), QStringList{});
            },
            &dialogs,
            // Unscripted, an offer fails the test.
            [&](ScriptedDialogs& p) {
                if (oferecido)
                    p.expectMessageStartingWith(u"Foi localizado um título de adiantamento"_s, ui::Yes);
            });
        dialogs.verify();
    }
    // One due-date row per invoice that used the advance, 20.00 and 10.00, which together are its
    // 30.00. The third invoice has none.
    EXPECT_EQ(scalar(u"SELECT string_agg(concat(n.nota_entrada, '/', v.valor_pago), ' ' ORDER BY n.nota_entrada)"
                     " FROM korva_mat.vencimentos_nota v JOIN korva_mat.nota_entrada n"
                     " ON n.sequencial_nota_entrada = v.sequencial_nota_entrada WHERE v.sequencial_titulo_pagar = 14952"_s),
              u"14985/20.00 14986/10.00"_s);
    // With its origin cleared the advance is not offered at later loadings, where an unscripted
    // question would fail the test.
    exec(u"UPDATE korva_fin.titulo_pagar SET origem = NULL WHERE sequencial_titulo_pagar = 14952"_s);
}

// The import is saved first and closed afterwards, so a close that fails must not take the invoice
// with it. The user gets a warning in place of the success message, and the detail still opens.
TEST_F(GravacaoTest, UmFechamentoQueFalhaDeixaANotaGravadaComInconsistencias)
{
    // Switches on a validation that makes the close fail for an otherwise complete document. It is
    // a global setting and is switched off again below.
    exec(u"UPDATE korva.config_korva SET valida_situacao_ne_fechamento = 1"_s);
    DocumentoFiscalXml d = nfe(14971);
    d.com(u"ide/dhEmi"_s, u"2026-03-10T08:00:00-03:00"_s).com(u"total/ICMSTot/vNF"_s, u"20.00"_s);
    produtoComIcms(d, "101", "2.0000", "20.00");
    ScriptedDialogs dialogs;
    naTela(
        d,
        [&](Tela& t) {
            preenche(t, u"16122026"_s, QString::number(kCompra));
            completa(t);
            // Scripted with its type: it must be a warning, and the text differs from that of a
            // successful import. erros() stays empty, because the save itself did not fail.
            dialogs.expectMessage(u"Documento 14971 - Importado com inconsistências!"_s, ui::Ok, ui::MsgType::Warning);
            dialogs.expectModal([](QWidget* w) {
                EXPECT_TRUE(qobject_cast<TF_Nota_Entrada_Detalhe_Novo*>(w));
                return 0;
            });
            importar(t);
            EXPECT_EQ(erros(), QStringList{});
        },
        &dialogs);
    // Restored before the remaining checks, so the other tests find closing as they expect it.
    exec(u"UPDATE korva.config_korva SET valida_situacao_ne_fechamento = 0"_s);
    dialogs.verify();
    // A instead of F: the invoice is there but still open. The XML is stored with it, as it
    // belongs to the save and not to the close.
    EXPECT_EQ(scalar(u"SELECT concat(situacao, '/', length(arquivo_xml) > 0) FROM korva_mat.nota_entrada"
                     " WHERE chave_acesso_nfe = '%1'"_s.arg(d.chave())),
              u"A/t"_s);
}

} // namespace
} // namespace korva::importacao_xml_teste
