// The mapping screen's payable titles (the document's duplicates less the
// advances taken, a CT-e's invoice or its carrier's plan), the advance-title
// dialog, the cost distribution, the DANFE and the divergence report.
#include "inbound/xml_import/ImportacaoXml.h"

#include "banking/ModeloPagina.h"
#include "core/PastaPrivada.h"
#include "core/Shell.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "framework/C_PesquisaGlobal5.h"
#include "framework/FormKeyboard.h"
#include "framework/U_Preview.h"
#include "inbound/xml_import/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"
#include "print/ReportViewer.h"
#include "support/Golden.h"
#include "ui/DBGrid.h"
#include "ui/DataSource.h"
#include "ui/DatasetModel.h"
#include "ui/GridFooter.h"
#include "ui/SpeedButton.h"

#include <QAction>
#include <QApplication>
#include <QBrush>
#include <QContextMenuEvent>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QRegularExpression>

#include <functional>

namespace korva::importacao_xml_teste {
namespace {

// Issuers by their advances: one settled advance; two settled; a settled
// and an unsettled one.
const QString kCnpjUm = test::cnpjDe(u"480100000001"_s);
const QString kCnpjDois = test::cnpjDe(u"480200000001"_s);
const QString kCnpjPendente = test::cnpjDe(u"480400000001"_s);

// One row of RxMTitulos, used both for what the screen holds and for what a test expects. In an
// expectation a null valor means the cell must be blank, which is not the same as 0.
struct Titulo {
    QVariant valor;
    QString numero;
    // Left invalid in an expectation, it means the due date is not compared.
    QDate vencimento;
    int aprovado;
    int adiantamento;
};

// Adds to the import fixture one set of seeded suppliers, advances and a carrier's plan, plus the
// helpers that build a document, drive the mapping screen and read its grids back. The seeded rows
// are shared by the tests here, so a test that changes one of them has to set the value it needs
// or put it back.
class TitulosImportacaoTest : public ImportacaoXmlTest {
protected:
    // The base set-up runs for every test, the inserts below only for the first one. They use
    // fixed ids and, in the main, no conflict clause, so the tests count on the rows still being
    // there from one test to the next.
    void SetUp() override
    {
        ImportacaoXmlTest::SetUp();
        if (s_titulos)
            return;
        // Set before the insert, so a seed that fails is not tried again by the next test.
        s_titulos = true;
        // Supplier 4801 has three settled advances, but 4812 belongs to company 303 and 4813 is
        // tied to an invoice by vencimentos_nota, which leaves only ADT-11 to be offered.
        // Registered names differ from entity names in case and suffix, so a test can tell where a
        // title's name came from. The plan's shares add up to 96.66 %, so its last installment
        // shows whether the rest was put on it (33.34 of 100.00) or its own share was used
        // (30.00).
        exec(u"INSERT INTO korva_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, uf) VALUES"
             " (4801, 'Adiantada Um', 'J', '%1', 'SP'), (4802, 'Adiantada Dois', 'J', '%2', 'SP'),"
             " (4804, 'Adiantada Pendente', 'J', '%3', 'SP');"
             "INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf) VALUES"
             " (4801, 4801, 'ADIANTADA UM LTDA', '%1', 'SP'), (4802, 4802, 'ADIANTADA DOIS LTDA', '%2', 'SP'),"
             " (4804, 4804, 'ADIANTADA PENDENTE LTDA', '%3', 'SP');"
             "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor,"
             " numero_titulo, data_emissao, data_vencimento, valor, origem, data_baixa, situacao_aprovacao) VALUES"
             " (4811, 301, 4801, 'ADT-11', DATE '2026-11-01', DATE '2026-11-05', 100, 'A', DATE '2026-11-05', 'A'),"
             " (4821, 301, 4802, 'ADT-21', DATE '2026-11-01', DATE '2026-11-05', 600, 'A', DATE '2026-11-05', 'N'),"
             " (4822, 301, 4802, 'ADT-22', DATE '2026-11-02', DATE '2026-11-06', 500, 'T', DATE '2026-11-06', 'A'),"
             " (4841, 301, 4804, 'ADT-41', DATE '2026-11-01', DATE '2026-11-05', 50, 'A', DATE '2026-11-05', 'A'),"
             " (4842, 301, 4804, 'ADT-42', DATE '2026-11-02', DATE '2026-11-06', 60, 'A', NULL, 'N'),"
             // Another company's advance and one already spent in an invoice.
             " (4812, 303, 4801, 'ADT-12', DATE '2026-11-01', DATE '2026-11-05', 70, 'A', DATE '2026-11-05', 'A'),"
             " (4813, 301, 4801, 'ADT-13', DATE '2026-11-01', DATE '2026-11-05', 80, 'A', DATE '2026-11-05', 'A');"
             "INSERT INTO korva_mat.vencimentos_nota (id_vencimento_nota, sequencial_titulo_pagar, valor_pago)"
             " VALUES (4813, 4813, 80);"
             // The carrier of supplier 3001 and its plan of three installments.
             "INSERT INTO korva_ven.transp_parametros_regras VALUES (4801, 'Três parcelas');"
             "INSERT INTO korva_ven.transp_parametros_parcelas VALUES (4801, 4801, 1, 33.33, 30),"
             " (4802, 4801, 2, 33.33, 60), (4803, 4801, 3, 30, 90);"
             "INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, id_entidade,"
             " id_transp_parametros_regras, criterio_aprovacao_parcelas) VALUES (4801, 'TRANSPORTES BOA VISTA', 3001, 4801, 'S');"
             "UPDATE korva.config_korva SET utiliza_fechamento_fin_frete = 1;"
             "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario,"
             " devolucao, frete) VALUES (4801, 'Frete de compra', 0, 0, 1), (4802, 'Serviço de transporte', 0, 0, 0);"_s
                 .arg(kCnpjUm, kCnpjDois, kCnpjPendente));
    }

    // Reads the rows by index and leaves the current record where it is, so a test can call it
    // between two steps that depend on the current row.
    static std::vector<Titulo> titulos(Tela& t)
    {
        std::vector<Titulo> r;
        db::MemTable& m = *t.RxMTitulos;
        for (int i = 0; i < m.recordCount(); ++i) {
            // Valor is kept as a variant so that a blank stays distinct from 0. The two flags go
            // through toInt, so a null flag reads as 0.
            auto v = [&m, i](const char* c) { return m.fieldByName(QLatin1String(c)).valueAt(i); };
            r.push_back({v("Valor"), v("NumeroDuplicata").toString(), v("DataVencimento").toDate(), v("Aprovado").toInt(),
                         v("Adiantamento").toInt()});
        }
        return r;
    }

    // The supplier code and name of every title.
    static QStringList fornecedores(Tela& t)
    {
        // Code and name go into one string, so comparing a single list checks the number of
        // titles, their order, the code and the name at once.
        QStringList r;
        db::MemTable& m = *t.RxMTitulos;
        for (int i = 0; i < m.recordCount(); ++i)
            r << m.fieldByName(u"Fornecedor"_s).valueAt(i).toString() + u' ' +
                     m.fieldByName(u"RazaoSocial"_s).valueAt(i).toString();
        return r;
    }

    static void confere(Tela& t, const std::vector<Titulo>& esperados)
    {
        const std::vector<Titulo> vistos = titulos(t);
        // A different count ends this helper before a row missing from either side is indexed. The
        // ASSERT returns from confere alone: the calling test goes on with its next line.
        ASSERT_EQ(vistos.size(), esperados.size());
        for (size_t i = 0; i < vistos.size(); ++i) {
            SCOPED_TRACE(i);
            // Blank against blank is checked first, because a null variant converts to 0.0 and
            // would pass for a real zero in the comparison below.
            EXPECT_EQ(vistos[i].valor.isNull(), esperados[i].valor.isNull());
            if (!esperados[i].valor.isNull()) {
                EXPECT_DOUBLE_EQ(vistos[i].valor.toDouble(), esperados[i].valor.toDouble());
            }
            EXPECT_EQ(vistos[i].numero, esperados[i].numero);
            // An expectation written with {} as its date skips this check, for cases where the due
            // date is not the point.
            if (esperados[i].vencimento.isValid()) {
                EXPECT_EQ(vistos[i].vencimento, esperados[i].vencimento);
            }
            EXPECT_EQ(vistos[i].aprovado, esperados[i].aprovado);
            EXPECT_EQ(vistos[i].adiantamento, esperados[i].adiantamento);
        }
    }

    // An NF-e of the issuer with these duplicates and total.
    static DocumentoFiscalXml nfeDe(int numero, const QString& cnpj, const QString& total,
                                    std::initializer_list<const char*> duplicatas)
    {
        // Starts from the base fixture's NF-e and overrides only the issuer and the total. An
        // empty list of duplicates leaves cobr out, so the titles seen can come only from an
        // advance.
        DocumentoFiscalXml d = nfe(numero);
        d.com(u"emit/CNPJ"_s, cnpj).com(u"total/ICMSTot/vNF"_s, total);
        int n = 0;
        for (const char* v : duplicatas) {
            ++n;
            // Number and month are both built from n: the third duplicate is "003", due
            // 2027-03-10. The month is a literal 0 followed by n, so this gives valid dates for at
            // most nine duplicates.
            d.novo(u"cobr/dup"_s).com(u"nDup"_s, u"00"_s + QString::number(n))
                .com(u"dVenc"_s, u"2027-0"_s + QString::number(n) + u"-10"_s).com(u"vDup"_s, QLatin1String(v));
        }
        return d;
    }

    // A CT-e of the issuer: its total, a first component and its cobr.
    static DocumentoFiscalXml cteDe(int numero, const QString& cnpj, const QString& total, bool fatura)
    {
        DocumentoFiscalXml d = cte(numero);
        d.com(u"emit/CNPJ"_s, cnpj).com(u"vPrest/vTPrest"_s, total);
        // This component's 150.00 differs from the 500.00 of each dup below, so a title's value
        // tells which of the two it was taken from.
        d.novo(u"vPrest/Comp"_s).com(u"xNome"_s, u"FRETE PESO"_s).com(u"vComp"_s, u"150.00"_s);
        if (fatura) {
            // With the 1300.00 total the tests pass, fat 1000.00 plus two dup taken at 150.00 each
            // match the document, while their own vDup would give 2000.00.
            d.com(u"infCTeNorm/cobr/fat/nFat"_s, u"77"_s).com(u"infCTeNorm/cobr/fat/vOrig"_s, u"1000.00"_s);
            d.novo(u"infCTeNorm/cobr/dup"_s).com(u"nDup"_s, u"001"_s).com(u"vDup"_s, u"500.00"_s);
            d.novo(u"infCTeNorm/cobr/dup"_s).com(u"nDup"_s, u"002"_s).com(u"vDup"_s, u"500.00"_s);
        }
        return d;
    }

    // The screen of the document, drive run while it shows; carga scripts
    // what its loading asks.
    void mapeia(const DocumentoFiscalXml& d, ScriptedDialogs& dialogs, const std::function<void(Tela&)>& drive,
                const std::function<void()>& carga = {})
    {
        // The document has to be stored under its key first, because importa is given nothing but
        // that key.
        guarda(d.chave(), d.xml());
        bool fim = false;
        // The handler for the screen is laid before importa, since the screen shows while importa
        // is still running. The drive therefore runs nested inside that call, and the lambdas may
        // capture locals by reference because they are done before this function returns.
        naImportacao(dialogs, [&](TF_Dados_XML_Novo& dlg) {
            esperaTela(dialogs, [&](Tela& t) {
                drive(t);
                fim = true;
            });
            // What the loading asks comes up before the screen can be driven, so it cannot be
            // scripted from drive and has to be laid here, ahead of importa.
            if (carga)
                carga();
            importa(dlg, d.chave());
        });
        // fim stays false when the screen never shows or drive throws. An ASSERT that fails inside
        // drive only returns from drive, so it is reported by itself and not by this line.
        EXPECT_TRUE(fim) << "the screen's drive stopped half-way";
    }

    // The CT-e counterpart of mapeia: the document is imported from a file on disk instead of
    // being looked up by key, and the rest of the sequence is the same.
    void mapeiaCTe(const DocumentoFiscalXml& d, ScriptedDialogs& dialogs, const std::function<void(Tela&)>& drive,
                   const std::function<void()>& carga = {})
    {
        // The name comes from a hash of the content, so documents that differ get files of their
        // own in practice, while importing the same document again reuses its file.
        const QString caminho = arquivo(u"cte_"_s + QString::number(qHash(d.xml())) + u".xml"_s, d.xml());
        bool fim = false;
        naImportacao(dialogs, [&](TF_Dados_XML_Novo& dlg) {
            // The document type has to be switched before importa, which here receives a path and
            // not an access key.
            escolhe(dlg.RGPTIPO, 1);
            esperaTela(dialogs, [&](Tela& t) {
                drive(t);
                fim = true;
            });
            if (carga)
                carga();
            importa(dlg, caminho);
        });
        EXPECT_TRUE(fim) << "the screen's drive stopped half-way";
    }

    // The category typed and left.
    static void categoria(Tela& t, const QString& codigo)
    {
        t.edt_CategoriaEntrada->setFocus();
        // Selecting everything makes the typed code replace what the field holds instead of being
        // added to it.
        t.edt_CategoriaEntrada->selectAll();
        test::UiDriver::type(codigo);
        // Callers compare the rebuilt titles straight after this helper, so whatever the category
        // changes has to happen while the field is being left.
        test::UiDriver::tab();
    }

    // A cell of a grid typed over and, unless the cell refused it (the
    // application shows the refusal), its row posted: the refusal's text,
    // empty when none.
    QString digita(ui::DBGrid* g, db::MemTable& m, int linha, const char* campo, const QString& texto)
    {
        // linha is a row of the grid, not a record number of m. In a grid that shows only some of
        // the records the two differ: row 0 of the second item's distribution is not record 0 of
        // the table.
        const int coluna = g->datasetModel()->columnOf(QLatin1String(campo));
        EXPECT_GE(coluna, 0) << campo;
        const QModelIndex i = g->model()->index(linha, coluna);
        // Making the cell current first also makes its row the current record, which is why
        // callers can read the outcome with asString on the same table right after.
        g->setCurrentIndex(i);
        g->model()->setData(i, texto);
        // A refusal returns before the post, so the row may still be in edit. The caller has to
        // cancel it before typing into another cell, or the refused value would go along with the
        // next post.
        const QStringList e = erros();
        if (!e.isEmpty())
            return e.join(u'\n');
        try {
            // A cell that ignores the input without an error may leave the table in Browse, and
            // then there is nothing to post.
            if (m.state() != db::DatasetState::Browse)
                m.post();
        } catch (const std::exception& x) {
            // A refusal raised by the post comes back as the same kind of text as one raised by
            // the cell, so callers compare one string whichever step refused.
            return QString::fromStdString(x.what());
        }
        return {};
    }

    // The footer under a grid's Valor column.
    static QString rodape(Tela& t, ui::DBGrid* g, const char* nome)
    {
        // The footer is found by its object name. A hidden one fails the check but its text is
        // still returned, and a missing one gives an empty string, so the caller's comparison
        // fails as well without a crash.
        auto* r = t.findChild<ui::GridFooter*>(QLatin1String(nome));
        EXPECT_TRUE(r && r->isVisible()) << nome;
        return r ? r->text(g->datasetModel()->columnOf(u"Valor"_s)) : QString();
    }

    // The pop-up menu a grid shows (the menu key), its visible entries.
    static QMenu* menuDe(QWidget* g)
    {
        // The grid takes the focus first, as it would have when the menu key is pressed. The
        // keyboard reason in the event separates this from a right click, and the position is
        // given both in the grid's and in screen coordinates.
        g->setFocus();
        QContextMenuEvent e(QContextMenuEvent::Keyboard, QPoint(4, 4), g->mapToGlobal(QPoint(4, 4)));
        // sendEvent returns once the grid has handled the event, so the menu is already the active
        // pop-up on the next line. When no menu opens the result is null, so callers check it
        // before use.
        QApplication::sendEvent(g, &e);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    static QStringList entradas(QMenu* m)
    {
        // Each entry is its text, ampersand included, then a space and its shortcut, as in
        // "&Adiciona Ins". An entry without a shortcut would end in a space.
        QStringList r;
        for (QAction* a : m->actions())
            if (a->isVisible() && !a->isSeparator())
                r << a->text() + u' ' + a->shortcut().toString();
        return r;
    }
    // An entry of the shown menu clicked.
    static void clicaMenu(QMenu* m, const QString& texto)
    {
        for (QAction* a : m->actions())
            if (a->text() == texto) {
                // A real click at the middle of the entry's rectangle, not a trigger of the
                // action, so the menu must still be open and the entry visible. The text is
                // matched whole, with its ampersand.
                test::UiDriver::clickAt(m, m->actionGeometry(a).center());
                return;
            }
        ADD_FAILURE() << "no entry " << texto.toStdString();
    }

    // Static because googletest builds a new fixture object for each test; an ordinary member
    // would be false again each time and the seed would run twice.
    static inline bool s_titulos = false;
};

// Asked when the issuer has exactly one advance to offer: Yes takes it at once, with no dialog to
// choose from.
const QString kPergunta1 =
    u"Foi localizado um título de adiantamento lançado para esse fornecedor. Deseja adicionar esse título na Nota Entrada?"_s;
// Asked when there are several: Yes opens the advance-title dialog, so a test that scripts this
// question with Yes also has to script a modal after it.
const QString kPergunta2 =
    u"Foram localizados adiantamentos lançados para esse fornecedor. Deseja selecionar os títulos para adicionar na Nota Entrada?"_s;

// Three duplicates and an advance of 100 taken: the advance comes off the
// first duplicate only, so the titles add up to the document.
TEST_F(TitulosImportacaoTest, AsDuplicatasMenosOAdiantamentoSomamADocumento)
{
    ScriptedDialogs dialogs;
    // Passed as the loading script: the question is put before the titles exist, and its answer
    // decides whether the advance row is among them.
    const auto sim = [&] { dialogs.expectMessage(kPergunta1, ui::Yes); };
    mapeia(nfeDe(4801, kCnpjUm, u"1000.00"_s, {"300.00", "300.00", "400.00"}), dialogs, [&](Tela& t) {
        // The advance keeps its own number and due date and comes first. Off the first duplicate,
        // 300 - 100 gives 200, and 100 + 200 + 300 + 400 is again the 1000.00 of the document.
        confere(t, {{100.0, u"ADT-11"_s, QDate(2026, 11, 5), 1, 1},
                    {200.0, u"001"_s, QDate(2027, 1, 10), 0, 0},
                    {300.0, u"002"_s, QDate(2027, 2, 10), 0, 0},
                    {400.0, u"003"_s, QDate(2027, 3, 10), 0, 0}});
        EXPECT_DOUBLE_EQ(t.somaTitulosAdiantamento(), 100.0);
        EXPECT_EQ(rodape(t, t.grdTitulos, "rodapeTitulos"), u"1.000,00"_s);
        // The loading's titles, the advance too, are the issuer's under its entity's name.
        EXPECT_EQ(fornecedores(t), QStringList(4, u"4801 Adiantada Um"_s));
        // Insert in an NF-e's titles adds none (nor is it the divergence report's key there).
        t.grdTitulos->setFocus();
        test::UiDriver::press(Qt::Key_Insert, t.grdTitulos);
        EXPECT_EQ(titulos(t).size(), 4u);
        // The advance row is blue and keeps its value.
        ui::DatasetModel* m = t.grdTitulos->datasetModel();
        EXPECT_EQ(m->data(m->index(0, 0), Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::blue));
        EXPECT_FALSE(m->data(m->index(1, 0), Qt::ForegroundRole).isValid());
        EXPECT_EQ(m->data(m->index(0, m->columnOf(u"AdiantamentoDescricao"_s))).toString(), u"Adiantamento"_s);
        // The empty result means the cell refused without an error: the 5,00 is dropped silently,
        // and the next line shows the 100 still in place.
        EXPECT_EQ(digita(t.grdTitulos, *t.RxMTitulos, 0, "Valor", u"5,00"_s), QString());
        EXPECT_DOUBLE_EQ(titulos(t)[0].valor.toDouble(), 100.0);
        // An NF-e's titles are edited in the grid only.
        EXPECT_FALSE(t.sbInserirTitulo->isVisible());
        EXPECT_FALSE(t.sbExcluirTitulo->isVisible());
        // A supplier typed that does not exist.
        EXPECT_EQ(digita(t.grdTitulos, *t.RxMTitulos, 1, "Fornecedor", u"999999"_s), u"Fornecedor não existe!"_s);
        // The refused supplier left the row in edit, so it is cancelled before the next value is
        // typed and posted.
        t.RxMTitulos->cancel();
        // This time the name is looked up from the supplier registration (ADIANTADA DOIS LTDA),
        // while the titles built at loading carried the entity's name.
        EXPECT_EQ(digita(t.grdTitulos, *t.RxMTitulos, 1, "Fornecedor", u"4802"_s), QString());
        EXPECT_EQ(t.RxMTitulos->fieldByName(u"RazaoSocial"_s).asString(), u"ADIANTADA DOIS LTDA"_s);
        // F3 in the supplier column: every supplier, the chosen one's name.
        t.grdTitulos->setFocus();
        t.grdTitulos->setCurrentIndex(t.grdTitulos->model()->index(2, 0));
        int oferecidos = 0;
        // Laid before F3 is pressed because the search is modal: the key press does not return
        // until this handler has positioned the search query on a supplier and accepted.
        dialogs.expectModal([&](QWidget*) {
            db::Query& q = *F_PesquisaGlobal5->Query;
            oferecidos = q.recordCount();
            EXPECT_TRUE(q.locate(q.fields().at(0)->fieldName(), 4804));
            return int(QDialog::Accepted);
        });
        test::UiDriver::press(Qt::Key_F3, t.grdTitulos);
        dialogs.verify();
        // Choosing a supplier may leave the row in edit, so it is posted before being read by
        // index.
        if (t.RxMTitulos->state() != db::DatasetState::Browse)
            t.RxMTitulos->post();
        // A lower bound and not an exact count: the three suppliers seeded here are certain, and
        // the base fixture has suppliers of its own.
        EXPECT_GE(oferecidos, 3);
        EXPECT_EQ(t.RxMTitulos->fieldByName(u"RazaoSocial"_s).valueAt(2).toString(), u"ADIANTADA PENDENTE LTDA"_s);
    }, sim);
    dialogs.verify();
}

// A single advance larger than the total is taken at the total; answered No
// nothing is taken.
TEST_F(TitulosImportacaoTest, UmAdiantamentoMaiorQueONotaValeOTotal)
{
    for (const bool sim : {true, false}) {
        SCOPED_TRACE(sim);
        ScriptedDialogs dialogs;
        // The number is 4803 for Yes and 4802 for No, so the second pass imports a document of its
        // own. With no duplicates and a total of 60.00, the advance of 100 comes in as a single
        // title of 60.00.
        mapeia(nfeDe(4802 + int(sim), kCnpjUm, u"60.00"_s, {}), dialogs, [&](Tela& t) {
            if (sim)
                confere(t, {{60.0, u"ADT-11"_s, {}, 1, 1}});
            else
                EXPECT_EQ(titulos(t).size(), 0u);
        }, [&] { dialogs.expectMessage(kPergunta1, sim ? ui::Yes : ui::No); });
        dialogs.verify();
    }
}

// The dialog: nothing selected, two beyond the total, an unsettled one (those
// before it kept), the taken ones leave the list and fill key 1 of this
// connection only.
TEST_F(TitulosImportacaoTest, ODialogoDeAdiantamentos)
{
    // Each case picks titles in the dialog and presses the button once. For supplier Dois, 600 +
    // 500 = 1100 exceeds 1000.00 and nothing at all is taken, whereas 600 alone against 550.00 is
    // taken at 550. For Pendente, ADT-41 is added before ADT-42 is found unsettled, and it stays
    // added.
    const struct {
        const char* nome;
        QString cnpj;
        QString total;
        QStringList escolhidos;
        // Empty when the button is expected to show no message.
        QString mensagem;
        // The titles on the screen after the dialog has closed. Aprovado follows the seeded
        // approval: ADT-21 has 'N' and gives 0, ADT-41 has 'A' and gives 1.
        std::vector<Titulo> esperados;
        // The titles still listed in the dialog after the button was pressed, while it is still
        // open.
        QStringList restantes;
    } casos[] = {
        {"nenhum", kCnpjDois, u"1000.00"_s, {}, u"ATENÇÃO: É necessário selecionar o(s) Titulo(s) !"_s, {},
         {u"ADT-21"_s, u"ADT-22"_s}},
        {"acima do total", kCnpjDois, u"1000.00"_s, {u"ADT-21"_s, u"ADT-22"_s},
         u"Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da nota!"_s,
         {},
         {u"ADT-21"_s, u"ADT-22"_s}},
        {"um acima do total", kCnpjDois, u"550.00"_s, {u"ADT-21"_s}, {}, {{550.0, u"ADT-21"_s, QDate(2026, 11, 5), 0, 1}},
         {u"ADT-22"_s}},
        {"não liquidado", kCnpjPendente, u"1000.00"_s, {u"ADT-41"_s, u"ADT-42"_s},
         u"O adiantamento não está liquidado! Efetue a liquidação deste título (ADT-42) para poder inclui-lo nos "
         u"Vencimentos desta Nota!"_s,
         {{50.0, u"ADT-41"_s, QDate(2026, 11, 5), 1, 1}},
         {u"ADT-42"_s}},
    };
    // Raised before each use, so the cases import documents 4811 to 4814 and none meets a document
    // already handled.
    int numero = 4810;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        ScriptedDialogs dialogs;
        QStringList restantes;
        QStringList chave1;
        // Runs while the dialog is open, inside its modal loop. What it sees is kept in the two
        // lists outside and compared after the import, once the dialog is gone.
        const auto dialogo = [&](QWidget* w) {
            auto* d = qobject_cast<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3*>(w);
            EXPECT_TRUE(d);
            if (!d)
                return 0;
            EXPECT_EQ(d->windowTitle(), u"Titulo Adiantamento"_s);
            db::Dataset& q = *d->DS_Titulo_Adiantamento->dataset();
            for (int i = 0; i < q.recordCount(); ++i)
                if (c.escolhidos.contains(q.fieldByName(u"NUMERO_TITULO"_s).valueAt(i).toString())) {
                    // Record numbers start at 1 while valueAt counts from 0, hence i + 1. The grid
                    // selects its current row, so the record has to be moved there first.
                    q.setRecNo(i + 1);
                    d->DBGrid1->setCurrentRowSelected(true);
                }
            // The message appears while the button press is being handled, so it has to be
            // scripted before the press.
            if (!c.mensagem.isEmpty())
                dialogs.expectMessage(c.mensagem);
            EXPECT_TRUE(test::UiDriver::pressButton(d->btnAdicionaVencimento));
            for (int i = 0; i < q.recordCount(); ++i)
                restantes << q.fieldByName(u"NUMERO_TITULO"_s).valueAt(i).toString();
            // Read through the application's own session, since the selection rows are visible to
            // that connection only. The sort puts the numbers in the order the expectations are
            // written in.
            const db::Result r = db::Session::defaultSession()->exec(
                u"SELECT t.numero_titulo FROM korva.clausula_in k JOIN korva_fin.titulo_pagar t"
                " ON t.sequencial_titulo_pagar = k.numero WHERE k.chave = 1 ORDER BY 1"_s);
            for (int i = 0; i < r.rows(); ++i)
                chave1 << r.text(i, 0);
            // The dialog closes with 0, a rejection, and the titles are still expected on the
            // screen: it is the button that takes them, not the way the dialog ends.
            return 0;
        };
        mapeia(nfeDe(++numero, c.cnpj, c.total, {}), dialogs, [&](Tela& t) {
            confere(t, c.esperados);
            // The dialog's titles carry their own supplier's registered name.
            const QString fornecedor = db::Session::defaultSession()->exec(
                u"SELECT concat(codigo_fornecedor, ' ', razao_social) FROM korva_mat.fornecedor WHERE cgc = '%1'"_s
                    .arg(c.cnpj)).text(0, 0);
            // The expected name is read from the supplier registration, unlike the single advance
            // answered with Yes, whose title shows the entity's name. With no titles expected both
            // lists are empty.
            EXPECT_EQ(fornecedores(t), QStringList(int(c.esperados.size()), fornecedor));
        }, [&] {
            // The order matters: the question comes first and only its Yes opens the dialog.
            dialogs.expectMessage(kPergunta2, ui::Yes);
            dialogs.expectModal(dialogo);
        });
        dialogs.verify();
        EXPECT_EQ(restantes, c.restantes);
        QStringList tomados;
        for (const Titulo& e : c.esperados)
            tomados << e.numero;
        // The comparison is exact, so key 1 must not carry anything over between documents: after
        // the case that took ADT-21, the next one has to show ADT-41 alone.
        EXPECT_EQ(chave1, tomados);
    }
    // Another workstation's selection table is its own.
    test::ConnPtr outra = database().connect();
    // Counted over a second connection, which must see no row even though the last case left
    // ADT-41 under key 1 of the first.
    EXPECT_EQ(naConexao(outra.get(), u"SELECT count(*) FROM korva.clausula_in WHERE chave = 1"_s), u"0"_s);
}

// A CT-e's fat and its two dup: three titles numbered with the CT-e, due on
// its emission, the dup at the first component's value; the category entered
// rebuilds them from the fat alone and drops the advance taken.
TEST_F(TitulosImportacaoTest, AFaturaDoCTeEOCategoriaQueAsRefaz)
{
    ScriptedDialogs dialogs;
    // The loading gives 1000 from the fat and 150 for each dup, 1300 in all. The advance of 100
    // leaves 900 on the first title, and 100 + 900 + 150 + 150 still makes the 1300.00 of the
    // CT-e.
    mapeiaCTe(cteDe(4851, kCnpjUm, u"1300.00"_s, true), dialogs, [&](Tela& t) {
        const QDate emissao(2026, 12, 11);
        // The advance is deducted once, from the first title.
        confere(t, {{100.0, u"ADT-11"_s, {}, 1, 1},
                    {900.0, u"4851"_s, emissao, 0, 0},
                    {150.0, u"4851"_s, emissao, 0, 0},
                    {150.0, u"4851"_s, emissao, 0, 0}});
        ASSERT_TRUE(t.sbInserirTitulo->isVisible() && t.sbInserirTitulo->isEnabled());
        // The button opens a new row but leaves it in insertion, so it is posted by hand before
        // being counted.
        EXPECT_TRUE(test::UiDriver::pressButton(t.sbInserirTitulo));
        t.RxMTitulos->post();
        EXPECT_EQ(titulos(t).size(), 5u);
        // A title added by hand starts with number 0 and value 0, not with the number of the CT-e
        // as the loaded ones do.
        EXPECT_EQ(titulos(t).back().numero, u"0"_s);
        EXPECT_DOUBLE_EQ(titulos(t).back().valor.toDouble(), 0.0);
        // Deletes the current record, which is still the row just added, so the four loaded titles
        // are left.
        EXPECT_TRUE(test::UiDriver::pressButton(t.sbExcluirTitulo));
        EXPECT_EQ(titulos(t).size(), 4u);
        categoria(t, u"4802"_s);
        // The first title is back at the full 1000 because the advance is gone, and the other two
        // exist with a blank value, not 0: the expectation uses a null variant for them.
        confere(t, {{1000.0, u"4851"_s, emissao, 0, 0}, {QVariant(), u"4851"_s, emissao, 0, 0},
                    {QVariant(), u"4851"_s, emissao, 0, 0}});
        // The rebuild leaves the name empty here, where the loading had filled it in.
        EXPECT_EQ(t.RxMTitulos->fieldByName(u"RazaoSocial"_s).valueAt(0).toString(), QString());
    }, [&] { dialogs.expectMessage(kPergunta1, ui::Yes); });
    dialogs.verify();
}

// A CT-e's titles by the grid's menu: Insert adds one, Ctrl+Del drops the
// one being inserted alone, or deletes the current one; the footer sums them.
TEST_F(TitulosImportacaoTest, OMenuEORodapeDosTitulosDoCTe)
{
    ScriptedDialogs dialogs;
    // This issuer is given no script for an advance question, so the loading is expected to ask
    // nothing and the three titles are the CT-e's own.
    mapeiaCTe(cteDe(4856, kCnpjFornecedor, u"1300.00"_s, true), dialogs, [&](Tela& t) {
        ASSERT_EQ(titulos(t).size(), 3u);
        EXPECT_EQ(rodape(t, t.grdTitulos, "rodapeTitulos"), u"1.300,00"_s);
        // Enter moves to the next cell: the menu takes no Enter of its own.
        t.grdTitulos->setFocus();
        t.grdTitulos->setCurrentIndex(t.grdTitulos->model()->index(0, 0));
        test::UiDriver::press(Qt::Key_Return, t.grdTitulos);
        EXPECT_EQ(t.grdTitulos->currentIndex().column(), 1);
        QMenu* menu = menuDe(t.grdTitulos);
        ASSERT_TRUE(menu);
        EXPECT_EQ(entradas(menu), (QStringList{u"&Adiciona Ins"_s, u"&Exclui Ctrl+Del"_s}));
        clicaMenu(menu, u"&Adiciona"_s);
        // The row is still being inserted and yet already counts as the fourth record, which is
        // the state that Ctrl+Del is tried on below.
        EXPECT_EQ(t.RxMTitulos->state(), db::DatasetState::Insert);
        EXPECT_EQ(t.RxMTitulos->recordCount(), 4);
        // A title added from the menu is given the issuer's code and name at once.
        EXPECT_EQ(fornecedores(t).last(), u"3001 Pecuária Boa Vista"_s);
        // The two grids are tied to one and the same menu, so a change to its entries shows in
        // both.
        EXPECT_EQ(FormKeyboard::popupMenu(t.view_OC), FormKeyboard::popupMenu(t.grdTitulos));
        t.grdTitulos->setFocus();
        // With a row in insertion the key only abandons that row. The current title must not be
        // deleted with it, so the three loaded ones are expected untouched.
        test::UiDriver::press(Qt::Key_Delete, t.grdTitulos, Qt::ControlModifier);
        confere(t, {{1000.0, u"4856"_s, {}, 0, 0}, {150.0, u"4856"_s, {}, 0, 0}, {150.0, u"4856"_s, {}, 0, 0}});
        test::UiDriver::press(Qt::Key_Insert, t.grdTitulos);
        // Row 3 is the one just inserted; giving it a value also posts it, and the footer goes
        // from 1.300,00 to 1.500,00.
        EXPECT_EQ(digita(t.grdTitulos, *t.RxMTitulos, 3, "Valor", u"200,00"_s), QString());
        EXPECT_EQ(rodape(t, t.grdTitulos, "rodapeTitulos"), u"1.500,00"_s);
        t.grdTitulos->setFocus();
        t.grdTitulos->setCurrentIndex(t.grdTitulos->model()->index(1, 0));
        // Now no row is being inserted, so the same key deletes the current title, the 150 in row
        // 1: 1500 - 150 leaves 1350.
        test::UiDriver::press(Qt::Key_Delete, t.grdTitulos, Qt::ControlModifier);
        confere(t, {{1000.0, u"4856"_s, {}, 0, 0}, {150.0, u"4856"_s, {}, 0, 0}, {200.0, u"0"_s, {}, 0, 0}});
        EXPECT_EQ(rodape(t, t.grdTitulos, "rodapeTitulos"), u"1.350,00"_s);
        EXPECT_EQ(erros(), QStringList{});
    });
    dialogs.verify();
}

// A CT-e issuer with an entity but no supplier registration: its first title
// finds no supplier and the loading stops there.
TEST_F(TitulosImportacaoTest, UmEmitenteSemFornecedorParaACarga)
{
    const QString cnpj = test::cnpjDe(u"480600000001"_s);
    exec(u"INSERT INTO korva_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj, uf) VALUES"
         " (4806, 'Transporte Avulso', 'J', '%1', 'SP') ON CONFLICT DO NOTHING"_s.arg(cnpj));
    ScriptedDialogs dialogs;
    // The CT-e has a fat and two dup, so three titles could have been built. A single error in the
    // list below shows that the loading stopped at the first one.
    mapeiaCTe(cteDe(4857, cnpj, u"1300.00"_s, true), dialogs, [&](Tela& t) {
        EXPECT_DOUBLE_EQ(t.codFornec, 0);
        // The message is compared as a whole list, so a second refusal for a later title would
        // fail the test.
        EXPECT_EQ(erros(), QStringList{u"Fornecedor não existe!"_s});
        EXPECT_FALSE(t.Confere);
    });
    dialogs.verify();
}

// The carrier's plan of 33.33, 33.33 and 30 % on 100.00: at loading by its
// criterion; entering the freight category, the rest always on the last and
// the first approved.
TEST_F(TitulosImportacaoTest, OPlanoDaTransportadora)
{
    const QDate emissao(2026, 12, 11);
    // What remains after 33.33 and 33.33 goes on the last installment: 100.00 - 66.66 = 33.34 and
    // not its own 30 %. Due dates count from the emission, and only the first title is approved.
    const std::vector<Titulo> resto = {{33.33, u"4861"_s, emissao.addDays(30), 1, 0},
                                       {33.33, u"4861"_s, emissao.addDays(60), 0, 0},
                                       {33.34, u"4861"_s, emissao.addDays(90), 0, 0}};
    const struct {
        const char* criterio;
        // The titles expected when the category is known before loading. Criterion S gives the
        // same as resto. With T every installment keeps its own share, so the last is 30.00, the
        // sum is 96.66 and none is approved.
        std::vector<Titulo> carga;
    } casos[] = {{"S", resto},
                 {"T", {{33.33, u"4861"_s, emissao.addDays(30), 0, 0},
                        {33.33, u"4861"_s, emissao.addDays(60), 0, 0},
                        {30.00, u"4861"_s, emissao.addDays(90), 0, 0}}}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.criterio);
        // Written before the screen is built, because the loading reads the criterion from the
        // carrier's record.
        exec(u"UPDATE korva_ven.transportadora SET criterio_aprovacao_parcelas = '%1' WHERE sequencial_transportadora = 4801"_s
                 .arg(QLatin1String(c.criterio)));
        const DocumentoFiscalXml d = cteDe(4861, kCnpjFornecedor, u"100.00"_s, false);
        // As the Multi CT-e import drives it: the category known before the loading.
        {
            ScriptedDialogs dialogs;
            Tela t;
            // The order matters: company, kind and XML are set first, ExecutaWS works on that
            // text, and the category has to be in place before CarregaDadosNotaFiscal builds the
            // titles.
            t.CodigoEmpresa = 301;
            t.nEspecie = u"CTE"_s;
            t.XMLDocument1.texto = QString::fromUtf8(d.xml());
            t.ExecutaWS(u"CTE"_s);
            t.setSeqCategoriaEntrada(4801);
            t.CarregaDadosNotaFiscal();
            confere(t, c.carga);
            // At loading the titles carry the entity's name. After the category is typed, further
            // down, the same supplier code comes with the carrier's name.
            EXPECT_EQ(fornecedores(t), QStringList(3, u"3001 Pecuária Boa Vista"_s));
            EXPECT_FALSE(t.sbInserirTitulo->isEnabled());
        }
        ScriptedDialogs dialogs;
        // The same document again, now through the import dialog, where the category is not known
        // until it is typed on the screen.
        mapeiaCTe(d, dialogs, [&](Tela& t) {
            // Without the category the CT-e's own cobr counts: it has none.
            EXPECT_EQ(titulos(t).size(), 0u);
            categoria(t, u"4801"_s);
            // Compared with resto under both criteria: with T the loading gave 30.00 and no
            // approval, but entering the category gives 33.34 and approves the first title.
            confere(t, resto);
            // Rebuilt, they are the supplier's under the carrier's name.
            EXPECT_EQ(fornecedores(t), QStringList(3, u"3001 TRANSPORTES BOA VISTA"_s));
            // The plan's titles get none by the grid's menu either.
            t.grdTitulos->setFocus();
            test::UiDriver::press(Qt::Key_Insert, t.grdTitulos);
            EXPECT_EQ(titulos(t).size(), 3u);
            EXPECT_FALSE(t.sbInserirTitulo->isEnabled());
            EXPECT_FALSE(t.sbExcluirTitulo->isEnabled());
        });
        dialogs.verify();
    }
    // A plan whose last share leaves nothing: skipped, the counter kept.
    exec(u"UPDATE korva_ven.transportadora SET criterio_aprovacao_parcelas = 'T' WHERE sequencial_transportadora = 4801;"
         "UPDATE korva_ven.transp_parametros_parcelas SET percentual = 0 WHERE id_transp_parametros_parcelas = 4802;"_s);
    ScriptedDialogs dialogs;
    Tela t;
    t.CodigoEmpresa = 301;
    t.nEspecie = u"CTE"_s;
    t.XMLDocument1.texto = QString::fromUtf8(cteDe(4862, kCnpjFornecedor, u"100.00"_s, false).xml());
    t.ExecutaWS(u"CTE"_s);
    t.setSeqCategoriaEntrada(4801);
    t.CarregaDadosNotaFiscal();
    // Installment 2 is at 0 %, so no title is made for it and the third installment becomes
    // Sequencial 2 instead of leaving a gap at 2. With criterion T it keeps its own 30.00.
    ASSERT_EQ(titulos(t).size(), 2u);
    EXPECT_EQ(t.RxMTitulos->fieldByName(u"Sequencial"_s).valueAt(0).toInt(), 1);
    EXPECT_EQ(t.RxMTitulos->fieldByName(u"Sequencial"_s).valueAt(1).toInt(), 2);
    EXPECT_DOUBLE_EQ(t.RxMTitulos->fieldByName(u"Valor"_s).valueAt(1).toDouble(), 30.0);
    // Puts the share back, since the plan is seeded once and shared by the tests of this fixture.
    exec(u"UPDATE korva_ven.transp_parametros_parcelas SET percentual = 33.33 WHERE id_transp_parametros_parcelas = 4802"_s);
}

// "&DANFE": the key asked of the manager, the PDF its address serves saved
// under the key in the session's folder and handed to the desktop; an
// address elsewhere, a body that is no PDF, a server error and a time-out
// each leave a message, no file and nothing opened.
TEST_F(TitulosImportacaoTest, ODanfeDoGerenciador)
{
    // The time-out is kept at 600 ms so that the case without an answer fails quickly. The delay
    // of the slow file below has to stay well above it.
    test::ConfiguracaoTeste config("[edoc]\ntempo_limite_ms=600\n");
    const struct {
        const char* nome;
        // Sets up the manager's answers for one case, after the document's key is known and before
        // the screen opens.
        std::function<void(test::FakeDocumentManager&, const QString& chave)> prepara;
        QString mensagem; // empty: opened
    } casos[] = {
        {"aberto", [](test::FakeDocumentManager& m, const QString& chave) {
             m.servePrintPdf(chave, test::FakeDocumentManager::pdf(u"DANFE"_s));
         }, {}},
        {"outro servidor", [](test::FakeDocumentManager& m, const QString& chave) {
             // The PDF really is served, and the address given on the next line names the same
             // port under the host localhost. The download itself would work, so the refusal has
             // to come from comparing the address with the configured server.
             m.serveFile(chave + u".pdf"_s, test::FakeDocumentManager::pdf(u"DANFE"_s));
             m.script(u"nfe/imprime"_s, {200, (u"http://localhost:%1/arquivos/"_s.arg(m.port()) + chave + u".pdf"_s).toUtf8()});
         }, u"O gerenciador indicou um endereço fora do servidor configurado para o DANFE."_s},
        {"não é PDF", [](test::FakeDocumentManager& m, const QString& chave) {
             // The address is accepted and the body arrives, so only a check of the content can
             // turn this one down.
             m.servePrintPdf(chave, "<html>erro</html>");
         }, u"O gerenciador não devolveu um PDF do DANFE."_s},
        {"erro do servidor", [](test::FakeDocumentManager& m, const QString&) {
             m.script(u"nfe/imprime"_s, {500, "falhou"});
         }, u"Não foi possível obter o DANFE do gerenciador"_s},
        {"sem resposta", [](test::FakeDocumentManager& m, const QString& chave) {
             // Served after 3000 ms against a limit of 600 ms. The address lies on the configured
             // server, so it passes the address check and only the time-out can fail it.
             m.serveFile(u"lento.pdf"_s, test::FakeDocumentManager::pdf(u"DANFE"_s), 3000);
             m.script(u"nfe/imprime"_s, {200, (m.baseUrl() + u"/arquivos/lento.pdf"_s).toUtf8()});
             Q_UNUSED(chave);
         }, u"Não foi possível obter o DANFE do gerenciador"_s},
    };
    int numero = 4870;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new number for each case gives a new key, and with it a file name that no other case
        // writes to.
        const DocumentoFiscalXml d = nfeDe(++numero, kCnpjFornecedor, u"10.00"_s, {});
        const QString chave = d.chave();
        const QString arquivo = PastaPrivada() + chave + u".pdf"_s;
        // A file left by an earlier run would make the check that no file exists fail, or let the
        // successful case read an old PDF.
        QFile::remove(arquivo);
        c.prepara(*manager, chave);
        // Stands in for the desktop and records in abertos what would have been opened. It has to
        // exist before the button is pressed.
        AbridorXml abridor;
        ScriptedDialogs dialogs;
        mapeia(d, dialogs, [&](Tela& t) {
            ASSERT_TRUE(t.btnPreview->isVisible() && t.btnPreview->isEnabled());
            EXPECT_TRUE(test::UiDriver::pressButton(t.btnPreview));
        });
        dialogs.verify();
        // The messages are gathered as one text and searched with contains, because the
        // application may add details such as the server's error after the fixed part.
        const QString mostrado = tudoMostrado(dialogs);
        if (c.mensagem.isEmpty()) {
            EXPECT_EQ(abridor.abertos, QStringList{arquivo});
            QFile f(arquivo);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_TRUE(f.readAll().startsWith("%PDF"));
            // The last request is the one checked, so earlier requests to the same path do not
            // matter. It must carry the document's key and url=1.
            const QList<test::FakeDocumentManager::ManagerRequest> pedidos = manager->requestsTo(u"nfe/imprime"_s);
            ASSERT_FALSE(pedidos.isEmpty());
            EXPECT_EQ(pedidos.last().query.value(u"chavenota"_s), chave);
            EXPECT_EQ(pedidos.last().query.value(u"url"_s), u"1"_s);
            EXPECT_EQ(erros(), QStringList{});
        } else {
            EXPECT_TRUE(mostrado.contains(c.mensagem)) << mostrado.toStdString();
            EXPECT_FALSE(QFileInfo::exists(arquivo));
            EXPECT_TRUE(abridor.abertos.isEmpty());
        }
        // Reads the errors and drops the result, so that those of a failing case do not linger
        // into the next one.
        erros();
    }
}

// The distribution of a direct-application item: a row at 0 without an
// account is kept, with an account it is refused; unknown accounts and cost
// objects are refused; the cost objects offered are the account's when it
// links more than one.
TEST_F(TitulosImportacaoTest, ADistribuicaoDoItemDeAplicacaoDireta)
{
    // The cost objects are linked to the employee whose username is the database user. If that
    // employee already exists its code is kept, and the links are inserted with whatever code it
    // has. Account 31101 links no cost object and 31102 links 4881 and 4882, which is what the
    // search is compared with below.
    exec(u"INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES"
         " (4881, 'Abate', 1), (4882, 'Desossa', 1), (4883, 'Expedição', 1) ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_rh.funcionario (codigo_funcionario, nome, username) VALUES (4881, 'Comprador', upper(session_user))"
         " ON CONFLICT (username) DO UPDATE SET codigo_funcionario = COALESCE(korva_rh.funcionario.codigo_funcionario, 4881);"
         "INSERT INTO korva_ger.objeto_custo_funcionario SELECT o, f.codigo_funcionario FROM korva_rh.funcionario f,"
         " unnest(ARRAY[4881, 4882, 4883]) o WHERE f.username = upper(session_user) ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES"
         " (4881, 301, 31101, 'Material de consumo'), (4882, 301, 31102, 'Serviços') ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_fis.conta_contabil_objeto_custo VALUES (4882, 4881), (4882, 4882) ON CONFLICT DO NOTHING;"
         // The accounts as commitments, linked to the chart's accounts and so to their cost objects.
         "INSERT INTO korva_ger.empenho (codigo_empenho, descricao, ativo, codigo_conta_contabil) VALUES"
         " (31101, 'Material de consumo', 1, 4881), (31102, 'Serviços', 1, 4882) ON CONFLICT DO NOTHING;"
         // A material of direct application, free to be given.
         "INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao, aplicacao_direta)"
         " VALUES (4881, 'Luvas', 'UN', 'D', 1) ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('UN', 'Unidade')"
         " ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator) VALUES (4881, 'UN', 1)"
         " ON CONFLICT DO NOTHING;"_s);
    DocumentoFiscalXml d = nfeDe(4880, kCnpjFornecedor, u"100.00"_s, {});
    // One item whose value equals the document's total, so the item table holds a single record
    // and the distribution box belongs to it.
    d.item().com(u"prod/cProd"_s, u"X-1"_s).com(u"prod/xProd"_s, u"Luvas"_s).com(u"prod/CFOP"_s, u"5102"_s)
        .com(u"prod/qCom"_s, u"1"_s).com(u"prod/vUnCom"_s, u"100.00"_s).com(u"prod/vProd"_s, u"100.00"_s);
    ScriptedDialogs dialogs;
    mapeia(d, dialogs, [&](Tela& t) {
        t.edt_Data->setFocus();
        t.edt_Data->selectAll();
        test::UiDriver::type(u"16122026"_s);
        categoria(t, u"4802"_s);
        ASSERT_EQ(t.RxMemoryData->recordCount(), 1);
        // The material's direct application comes with the item editing.
        t.RxMemoryData->edit();
        t.RxMemoryData->fieldByName(u"AplicacaoDireta"_s).setAsInteger(1);
        t.RxMemoryData->fieldByName(u"ProdutoPara"_s).setAsString(u"4881"_s);
        t.RxMemoryData->post();
        t.RxMemoryData->first();
        ASSERT_TRUE(t.GBDistribuicao->isVisible());
        db::MemTable& m = *t.RxMDistribuicaoCusto;
        // The first press opens a row and the second posts it and opens another. Both are at 0
        // without an account, and both are kept: two records and no error.
        ASSERT_TRUE(test::UiDriver::pressButton(t.BIncluirDistribuicao));
        EXPECT_EQ(m.fieldByName(u"ProdutoPara"_s).asString(), u"4881"_s);
        ASSERT_TRUE(test::UiDriver::pressButton(t.BIncluirDistribuicao));
        EXPECT_EQ(m.recordCount(), 2);
        m.post();
        EXPECT_EQ(erros(), QStringList{});
        // All three are typed into row 1, whose value is still 0. Account 31101 exists, so its
        // refusal comes from the missing value and not from the account. The trailing space is
        // part of that message.
        const struct {
            const char* campo;
            QString texto;
            QString erro;
        } recusas[] = {{"CodigoContaContabil", u"99999"_s, u"Conta Contábil não existe!"_s},
                       {"CodigoObjetoCusto", u"4899"_s, u"Objeto de Custo não existe!"_s},
                       {"CodigoContaContabil", u"31101"_s, u"É necessário informar o Valor! "_s}};
        for (const auto& r : recusas) {
            SCOPED_TRACE(r.campo);
            EXPECT_EQ(digita(t.grdDistribuicao, m, 1, r.campo, r.texto), r.erro);
            // Returns the row to its posted state, at 0 and without an account, so that each
            // refusal starts from the same row.
            if (m.state() != db::DatasetState::Browse)
                m.cancel();
        }
        // Account 31102 links two cost objects: only they are offered.
        EXPECT_EQ(digita(t.grdDistribuicao, m, 1, "Valor", u"40,00"_s), QString());
        // The value of 40,00 had to go in first, since an account on a row at 0 is refused, as the
        // last case above shows.
        EXPECT_EQ(digita(t.grdDistribuicao, m, 1, "CodigoContaContabil", u"31102"_s), QString());
        EXPECT_EQ(m.fieldByName(u"ContaContabil"_s).asString(), u"Serviços"_s);
        // 31102 comes first because the row already holds it. 31101, with no cost objects of its
        // own, then offers all three of the employee's.
        for (const auto& [conta, oferecidos] : std::initializer_list<std::pair<QString, QStringList>>{
                 {u"31102"_s, {u"4881"_s, u"4882"_s}}, {u"31101"_s, {u"4881"_s, u"4882"_s, u"4883"_s}}}) {
            SCOPED_TRACE(conta.toStdString());
            // Types the account only when it changes, so the first pass searches with the row just
            // as it was left.
            if (m.fieldByName(u"CodigoContaContabil"_s).asString() != conta) {
                EXPECT_EQ(digita(t.grdDistribuicao, m, 1, "CodigoContaContabil", conta), QString());
            }
            QStringList vistos;
            dialogs.expectModal([&](QWidget*) {
                db::Query& q = *F_PesquisaGlobal5->Query;
                for (int i = 0; i < q.recordCount(); ++i)
                    vistos << q.fields().at(0)->valueAt(i).toString();
                // 4882 is in both lists, so it can be chosen for either account, and its
                // description Desossa is checked after the dialog closes.
                EXPECT_TRUE(q.locate(q.fields().at(0)->fieldName(), u"4882"_s));
                return int(QDialog::Accepted);
            });
            ASSERT_TRUE(test::UiDriver::pressButton(t.btnPesquisaObjetoCusto));
            dialogs.verify();
            EXPECT_EQ(vistos, oferecidos);
            // The chosen cost object may leave the row in edit, and the next pass types into it
            // again, so it is posted here.
            if (m.state() != db::DatasetState::Browse)
                m.post();
            EXPECT_EQ(m.fieldByName(u"ObjetoCusto"_s).asString(), u"Desossa"_s);
        }
        // Removes the current row, the one filled in above, and leaves the empty first row.
        ASSERT_TRUE(test::UiDriver::pressButton(t.BExcluirDistribuicao));
        EXPECT_EQ(m.recordCount(), 1);
        EXPECT_EQ(erros(), QStringList{});
    });
    dialogs.verify();
}

// Two direct items: each shows its own distribution rows, adds and deletes
// among them by the grid's menu, and the footer sums what is shown.
TEST_F(TitulosImportacaoTest, ADistribuicaoDeCadaItem)
{
    exec(u"INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('UN', 'Unidade')"
         " ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao, aplicacao_direta)"
         " VALUES (4881, 'Luvas', 'UN', 'D', 1), (4884, 'Botas', 'UN', 'D', 1) ON CONFLICT DO NOTHING;"
         "INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator) VALUES"
         " (4881, 'UN', 1), (4884, 'UN', 1) ON CONFLICT DO NOTHING;"_s);
    DocumentoFiscalXml d = nfeDe(4885, kCnpjFornecedor, u"100.00"_s, {});
    // Two items of 50.00 add up to the document's 100.00. Their codes are the only way to tell
    // them apart on the screen, so the helpers below look rows up by code.
    for (const char* codigo : {"X-1", "X-2"})
        d.item().com(u"prod/cProd"_s, QLatin1String(codigo)).com(u"prod/xProd"_s, u"Item "_s + QLatin1String(codigo))
            .com(u"prod/CFOP"_s, u"5102"_s).com(u"prod/qCom"_s, u"1"_s).com(u"prod/vUnCom"_s, u"50.00"_s)
            .com(u"prod/vProd"_s, u"50.00"_s);
    ScriptedDialogs dialogs;
    mapeia(d, dialogs, [&](Tela& t) {
        t.edt_Data->setFocus();
        t.edt_Data->selectAll();
        test::UiDriver::type(u"16122026"_s);
        categoria(t, u"4802"_s);
        db::MemTable& itens = *t.RxMemoryData;
        ASSERT_EQ(itens.recordCount(), 2);
        // The materials' direct application comes with the item editing.
        const auto linhaDe = [&itens](const char* codigo) {
            // Searches by the supplier's product code instead of assuming that the items keep the
            // order of the XML. An unknown code gives -1, which is no valid row for the callers.
            for (int i = 0; i < itens.recordCount(); ++i)
                if (itens.fieldByName(u"ProdutoDe"_s).valueAt(i).toString() == QLatin1String(codigo))
                    return i;
            return -1;
        };
        // Each item gets a material of its own, 4881 or 4884. The distribution rows are tied to an
        // item by this ProdutoPara, so two items with the same material could not be told apart in
        // the checks below.
        for (const auto& [codigo, material] : {std::pair{"X-1", "4881"}, std::pair{"X-2", "4884"}}) {
            itens.setRecNo(linhaDe(codigo) + 1);
            itens.edit();
            itens.fieldByName(u"AplicacaoDireta"_s).setAsInteger(1);
            itens.fieldByName(u"ProdutoPara"_s).setAsString(QLatin1String(material));
            itens.post();
        }
        // The item chosen in its grid.
        const auto item = [&](const char* codigo) {
            // Moving in the grid moves the current item of the table, which the check on ProdutoDe
            // confirms. The distribution grid then shows the rows of that item.
            t.grdItens->setFocus();
            t.grdItens->setCurrentIndex(t.grdItens->model()->index(linhaDe(codigo), 0));
            EXPECT_EQ(itens.fieldByName(u"ProdutoDe"_s).asString(), QLatin1String(codigo));
            ASSERT_TRUE(t.GBDistribuicao->isVisible());
        };
        db::MemTable& m = *t.RxMDistribuicaoCusto;
        // Reads the cells through the grid's model and not from m, because m counts the rows of
        // both items while the grid shows only those of the current one.
        const auto mostrados = [&] {
            QStringList r;
            ui::DatasetModel* g = t.grdDistribuicao->datasetModel();
            for (int i = 0; i < g->rowCount(); ++i)
                r << g->data(g->index(i, g->columnOf(u"Valor"_s))).toString();
            return r;
        };
        item("X-1");
        QMenu* menu = menuDe(t.grdDistribuicao);
        ASSERT_TRUE(menu);
        EXPECT_EQ(entradas(menu), (QStringList{u"&Adiciona Ins"_s, u"&Exclui Ctrl+Del"_s}));
        clicaMenu(menu, u"&Adiciona"_s);
        // The new row is tied to the current item through its material, and that is what hides it
        // when another item is chosen.
        EXPECT_EQ(m.fieldByName(u"ProdutoPara"_s).asString(), u"4881"_s);
        EXPECT_EQ(digita(t.grdDistribuicao, m, 0, "Valor", u"60,00"_s), QString());
        EXPECT_EQ(rodape(t, t.grdDistribuicao, "rodapeDistribuicao"), u"60,00"_s);

        item("X-2");
        // The row of 60,00 still exists in the table but belongs to X-1, so this item shows no row
        // and its footer is 0,00, not 60,00.
        EXPECT_EQ(mostrados(), QStringList{});
        EXPECT_EQ(rodape(t, t.grdDistribuicao, "rodapeDistribuicao"), u"0,00"_s);
        // Nothing shown: nothing deleted.
        menu = menuDe(t.grdDistribuicao);
        ASSERT_TRUE(menu);
        clicaMenu(menu, u"&Exclui"_s);
        // The table's only record is X-1's. Deleting from the empty view must not fall through to
        // a record that is not shown.
        EXPECT_EQ(m.recordCount(), 1);
        t.grdDistribuicao->setFocus();
        test::UiDriver::press(Qt::Key_Insert, t.grdDistribuicao);
        EXPECT_EQ(m.fieldByName(u"ProdutoPara"_s).asString(), u"4884"_s);
        // Row 0 of the view is X-2's new row, although the table now holds two records. The footer
        // then shows 40,00 and not the 100,00 of both.
        EXPECT_EQ(digita(t.grdDistribuicao, m, 0, "Valor", u"40,00"_s), QString());
        EXPECT_EQ(mostrados(), QStringList{u"40,00"_s});
        EXPECT_EQ(rodape(t, t.grdDistribuicao, "rodapeDistribuicao"), u"40,00"_s);

        item("X-1");
        EXPECT_EQ(mostrados(), QStringList{u"60,00"_s});
        EXPECT_EQ(rodape(t, t.grdDistribuicao, "rodapeDistribuicao"), u"60,00"_s);
        t.grdDistribuicao->setFocus();
        // Back on X-1 the key deletes its 60,00. The table is left with one record, and its
        // material 4884 shows that X-2's row was not touched.
        test::UiDriver::press(Qt::Key_Delete, t.grdDistribuicao, Qt::ControlModifier);
        EXPECT_EQ(mostrados(), QStringList{});
        ASSERT_EQ(m.recordCount(), 1);
        EXPECT_EQ(m.fieldByName(u"ProdutoPara"_s).valueAt(0).toString(), u"4884"_s);
        EXPECT_EQ(erros(), QStringList{});
    });
    dialogs.verify();
}

// "&Imprimir Divergencias" by its Insert key: today's divergences of the
// company, not another's nor yesterday's, in the report's bands.
TEST_F(TitulosImportacaoTest, ORelatorioDeDivergencias)
{
    const QDate hoje = QDate::currentDate();
    // Three of the five rows belong in the report: company 301 and today, two under one key and
    // one under another. CARLA's row is of company 302 and DAVI's is dated yesterday, so each can
    // be left out by one condition alone.
    exec(u"INSERT INTO korva_mat.divergencias_sefaz VALUES (4891, 'Valor do ICMS difere do XML'),"
         " (4892, 'CFOP inexistente'), (4893, 'Emitente sem inscrição');"
         "INSERT INTO korva_mat.divergencia_xml (data_importacao, usuario_importacao, chave_nfe, codigo_empresa,"
         " codigo_retorno_sefaz) VALUES (DATE '%1', 'ANA', '%3', 301, 4891), (DATE '%1', 'ANA', '%3', 301, 4892),"
         " (DATE '%1', 'BRUNO', '%4', 301, 4893), (DATE '%1', 'CARLA', '%3', 302, 4891),"
         " (DATE '%2', 'DAVI', '%4', 301, 4892);"_s
             .arg(hoje.toString(Qt::ISODate), hoje.addDays(-1).toString(Qt::ISODate), lista_entrada::chave(4891),
                  lista_entrada::chave(4892)));
    // Declared outside the lambdas because it is filled while the preview is open and compared
    // after both the preview and the screen have closed.
    QString modelo;
    ScriptedDialogs dialogs;
    mapeia(nfeDe(4890, kCnpjFornecedor, u"10.00"_s, {}), dialogs, [&](Tela& t) {
        EXPECT_FALSE(t.B_Novo->isVisible());
        // The preview is modal, so it is read from this handler while the key press is still being
        // handled. Closing it with 0 lets the press return.
        dialogs.expectModal([&](QWidget* w) {
            auto* p = qobject_cast<TF_Preview*>(w);
            EXPECT_TRUE(p);
            // With no pages modelo stays empty and the comparison with the stored text fails,
            // instead of a missing page being read.
            if (p && !p->ppViewer1->pages().isEmpty())
                modelo = test::modeloPaginas(p->ppViewer1->pages());
            return 0;
        });
        test::UiDriver::press(Qt::Key_Insert, t.edt_Data);
        // Checked inside the drive as well, so a preview that did not open is reported at the key
        // press and not after the screen has closed.
        dialogs.verify();
    });
    dialogs.verify();
    // The date goes first because the pattern for the time looks for the <hoje> mark followed by
    // hh:mm:ss. With date, user and time replaced, the text is the same on any day and for any
    // database user.
    modelo.replace(hoje.toString(u"dd/MM/yyyy"_s), u"<hoje>"_s);
    modelo.replace(UsuarioBanco(), u"<usuario>"_s);
    static const QRegularExpression hora(u"<hoje> \\d\\d:\\d\\d:\\d\\d"_s);
    modelo.replace(hora, u"<hoje> <hora>"_s);
    // These two are checked by name besides the stored text, so rows of the wrong company or day
    // fail even if the stored text were regenerated with them in it.
    EXPECT_FALSE(modelo.contains(u"CARLA"_s));
    EXPECT_FALSE(modelo.contains(u"DAVI"_s));
    test::expectGoldenIn(test::goldenDir(u"inbound"_s), u"divergencias_importacao.txt"_s, modelo.toUtf8());
}

// The expense contract's installment: none searched without a contract; the
// chosen one's due date and value come in and the list's title number with
// them; a due date before the entry date is warned of.
TEST_F(TitulosImportacaoTest, AParcelaDoContratoDeDespesa)
{
    // The contract's titles are another supplier's: the issuer has no advance to offer.
    exec(u"INSERT INTO korva_fin.contrato (id_contrato, codigo_empresa, codigo_fornecedor, numero_contrato, valor)"
         " VALUES (4895, 301, 4805, 'CT-4895', 3000);"
         "INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo,"
         " data_emissao, data_vencimento, valor, origem, id_contrato, data_baixa) VALUES"
         " (4895, 301, 4805, 'CT-4895/1', DATE '2026-10-01', DATE '2026-10-10', 1000, 'T', 4895, DATE '2026-10-10'),"
         " (4896, 301, 4805, 'CT-4895/2', DATE '2026-10-01', DATE '2026-11-10', 1000, 'T', 4895, NULL),"
         " (4897, 301, 4805, 'CT-4895/3', DATE '2026-10-01', DATE '2026-12-20', 1250.5, 'T', 4895, NULL);"_s);
    DocumentoFiscalXml d = nfeDe(4895, kCnpjFornecedor, u"10.00"_s, {});
    d.item().com(u"prod/cProd"_s, u"S-1"_s).com(u"prod/xProd"_s, u"Aluguel"_s).com(u"prod/CFOP"_s, u"5102"_s)
        .com(u"prod/qCom"_s, u"1"_s).com(u"prod/vUnCom"_s, u"10.00"_s).com(u"prod/vProd"_s, u"10.00"_s);
    ScriptedDialogs dialogs;
    mapeia(d, dialogs, [&](Tela& t) {
        t.edt_Data->setFocus();
        t.edt_Data->selectAll();
        test::UiDriver::type(u"16122026"_s);
        // Under this category the screen shows the contract box, which holds the installment's
        // button and fields used below.
        categoria(t, u"3103"_s);
        ASSERT_TRUE(t.GBContratoDespesa->isVisible());
        ASSERT_TRUE(t.btnParcela->isVisible() && t.btnParcela->isEnabled());
        // No modal is scripted here, so the press must end at the message without opening a
        // search.
        dialogs.expectMessage(u"É necessário informar o contrato antes de pesquisar a parcela!"_s);
        EXPECT_TRUE(test::UiDriver::pressButton(t.btnParcela));
        dialogs.verify();
        t.edtContrato->setText(u"4895"_s);
        QStringList oferecidos;
        dialogs.expectModal([&](QWidget*) {
            db::Query& q = *F_PesquisaGlobal5->Query;
            // Field 1 of the search is the title's number, for comparing, and field 0 its
            // sequential, for choosing the row.
            for (int i = 0; i < q.recordCount(); ++i)
                oferecidos << q.fields().at(1)->valueAt(i).toString();
            EXPECT_TRUE(q.locate(q.fields().at(0)->fieldName(), 4897));
            return int(QDialog::Accepted);
        });
        EXPECT_TRUE(test::UiDriver::pressButton(t.btnParcela));
        dialogs.verify();
        // CT-4895/1 is already settled and is not offered. The other two come with the later due
        // date first, /3 of December before /2 of November.
        EXPECT_EQ(oferecidos, (QStringList{u"CT-4895/3"_s, u"CT-4895/2"_s}));
        EXPECT_EQ(t.edtParcela->text(), u"CT-4895/3"_s);
        EXPECT_EQ(t.txtValor->text(), u"1.250,50"_s);
        EXPECT_EQ(t.edtDataVencimento->text(), u"20/12/2026"_s);
        // The screen keeps the title's sequential besides the text shown, so the chosen
        // installment is known by its id and not only by its number.
        EXPECT_DOUBLE_EQ(t.SeqTituloPagar, 4897);
        // Asserted because the next line dereferences it.
        ASSERT_TRUE(t.contextoLista.v_numero_titulo);
        EXPECT_EQ(*t.contextoLista.v_numero_titulo, u"CT-4895/3"_s);
        // A due date before the entry date.
        t.edtDataVencimento->setFocus();
        t.edtDataVencimento->setText(u"10/12/2026"_s);
        // The new due date, 10/12/2026, is before the entry date of 16/12/2026 typed at the start.
        // Setting the text is not expected to warn yet: the check comes when the field loses the
        // focus, so the message is scripted just before the focus moves.
        dialogs.expectMessage(u"Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da "
                              u"parcela do título do contrato!"_s);
        t.edtParcela->setFocus();
        dialogs.verify();
        EXPECT_EQ(erros(), QStringList{});
    });
    dialogs.verify();
}

} // namespace
} // namespace korva::importacao_xml_teste
