// Invoices of a company without NF-e printed on pre-printed forms from the
// centre's form panel, and the editor of their layouts.
#include "edoc/U_eDoc.h"

#include "core/Excecao.h"
#include "core/U_KORVA.h"
#include "db/Field.h"
#include "db/Query.h"
#include "edoc/actions/U_LayoutNotaFiscal.h"
#include "edoc/actions/U_eDocCancelamento.h"
#include "edoc/actions/U_eDocValidaNumeroNota.h"
#include "print/CurrentPrinter.h"
#include "print/FormularioPapel.h"
#include "print/PageReport.h"
#include "print/ReportPrinter.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/SpeedButton.h"
#include "Centro.h"
#include "ModeloPaginas.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace korva {
namespace formulario_t {

// Reports sent to the printer, kept as their pages; a set failure refuses them.
class Impressora : public print::ReportPrinter {
public:
    // The name and the number passed along with the pages are ignored. The failure is tested
    // before the pages are stored, so a refused job leaves `trabalhos` as it was and a test can
    // count only the jobs that went through.
    void print(const QList<print::ReportPage>& pages, const QString&, int) override
    {
        if (!falha.isEmpty())
            throw Exception(falha);
        trabalhos << pages;
    }
    // One entry per call to print, each holding that job's pages. `trabalhos[0][1]` is the second
    // page of the first job, so a run of two invoices in one job gives a size of 1 with 2 pages
    // inside.
    QList<QList<print::ReportPage>> trabalhos;
    // Serves both as the switch and as the exception's message. It stays set until cleared, but
    // Google Test builds a new fixture for each test, so a failure set in one does not reach the
    // next.
    QString falha;
};

// A line of the centre's progress text, with the colour that tells an error from an ordinary
// message.
struct LinhaLog {
    QString texto;
    QColor cor;
};

// Walks the blocks of the rich text in order. A QTextDocument has one block even with nothing
// written in it, so blocks without text are skipped; an empty result then means that nothing was
// logged.
QList<LinhaLog> log(TF_eDoc& centro)
{
    QList<LinhaLog> r;
    // The colour is taken from the block's first fragment, so a line that changed colour midway
    // would be reported with the colour it starts with. The text check comes first because a block
    // without text has no fragment to read.
    for (QTextBlock b = centro.RichProgresso->document()->begin(); b.isValid(); b = b.next())
        if (!b.text().isEmpty())
            r << LinhaLog{b.text(), b.begin().fragment().charFormat().foreground().color()};
    return r;
}

// Only these documents of the load list ticked.
void marca(TF_eDoc& centro, const QList<int>& ids)
{
    // This is the form's own query, so the loop moves the cursor the form uses and leaves it at
    // the end. A document not in the list is written 0, which removes an earlier tick: {15801} on
    // load list 1580 gives SEL 1 to 15801 and 0 to 15802, and an empty list unticks both.
    db::Query& q = *centro.Q_Romaneio;
    for (q.first(); !q.eof(); q.next()) {
        q.edit();
        q.fieldByName(u"SEL"_s).setAsInteger(ids.contains(q.fieldByName(u"ID_NOTA_FISCAL"_s).asInteger()) ? 1 : 0);
        q.post();
    }
}

// The number dialog answered with the number typed and its OK.
void confirmaNumero(test::ScriptedDialogs& d, const QString& numero)
{
    // This only queues the answer, so it has to be called before the click that opens the dialog.
    // The number is captured by value because the handler runs after this function has returned.
    d.expectModalDriven([numero](QWidget* w) {
        auto* dialogo = qobject_cast<TF_eDocValidaNumeroNota*>(w);
        // ASSERT returns from the handler alone, not from the test, but that is enough to keep a
        // dialog of another type from being dereferenced below. It compiles here because this
        // handler returns nothing; handlers that return a result use EXPECT and an explicit return
        // instead.
        ASSERT_NE(dialogo, nullptr);
        dialogo->Edit1->setText(numero);
        dialogo->SpeedButton2->click();
    });
}

// Company 1 of the demo has no NF-e: its load list 1580 holds invoices 15801
// and 15802 (numbers 5801, 5802) in typing, category "Venda" with the demo's
// layout; load list 1581 holds 51 more (ids 15901 to 15951, numbers 5901 on).
class FormularioTest : public test::DbTest {
protected:
    // Runs once for the suite, so its rows are shared by the tests, and what a test changes in
    // them has to be put back by `SetUp` or by the test itself.
    static void SetUpTestSuite()
    {
        DbTest::SetUpTestSuite();
        loadDemo(u"2026-12-17 10:00:00"_s);
        // Each row is a copy of invoice 15801's with only the listed columns replaced, so the 51
        // invoices share its customer data, category and amounts. g = 1 gives id 15901 with number
        // 5901, and g = 51 gives id 15951 with number 5951. The items take their ids from the
        // sequence because the same source item is copied once per invoice.
        ownerExec(uR"sql(
INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, sequencial_transportadora)
VALUES (1581, 1, '2026-12-17 07:00', 'A', 1);
INSERT INTO korva_nfe.nota_fiscal
SELECT (jsonb_populate_record(nf, jsonb_build_object('id_nota_fiscal', 15900 + g, 'numero', 5900 + g))).*
  FROM korva_nfe.nota_fiscal nf, generate_series(1, 51) g WHERE nf.id_nota_fiscal = 15801;
INSERT INTO korva_mat.nota_saida
SELECT (jsonb_populate_record(ns, jsonb_build_object('sequencial_nota_saida', 15900 + g, 'id_nota_fiscal', 15900 + g,
         'nota_saida', 5900 + g, 'numero_nota', 5900 + g, 'sequencial_romaneio', 1581))).*
  FROM korva_mat.nota_saida ns, generate_series(1, 51) g WHERE ns.sequencial_nota_saida = 15801;
INSERT INTO korva_nfe.item_nota_fiscal
SELECT (jsonb_populate_record(i, jsonb_build_object('id_item_nota_fiscal', nextval('korva_nfe.sq_item_nota_fiscal'),
         'id_nota_fiscal', 15900 + g))).*
  FROM korva_nfe.item_nota_fiscal i, generate_series(1, 51) g WHERE i.id_nota_fiscal = 15801;
)sql"_s);
    }

    // Puts the fake printer in place, points the file output at this test's temporary folder and
    // brings the shared invoices back to a known state. The base set-up goes first because the
    // updates below need its database session.
    void SetUp() override
    {
        DbTest::SetUp();
        ASSERT_TRUE(m_pasta.isValid());
        print::ReportPrinter::setInstance(&m_impressora);
        print::CurrentPrinter::setOutputFile(m_pasta.filePath(u"formularios.pdf"_s));
        // 'D' is an invoice in typing and 'A' a printed one. The range covers both load lists and
        // the inbound invoice 15990, so a test starts from 'D' whatever these rows held before.
        exec(u"UPDATE korva_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal BETWEEN 15801 AND 15999"_s);
        // `TheRunStopsAtAnInvoiceItCannotPrint` moves this invoice to a category without a layout;
        // here it goes back to the one that has the demo's.
        exec(u"UPDATE korva_mat.nota_saida SET sequencial_categoria_pedido = 1 WHERE sequencial_nota_saida = 15802"_s);
    }

    void TearDown() override
    {
        // The registered printer is a member of this fixture, so the pointer has to be withdrawn
        // before the fixture is destroyed. The output file and the paper forms are reset for the
        // same reason: they are set outside the fixture and would outlast the test.
        print::ReportPrinter::setInstance(nullptr);
        print::CurrentPrinter::reset();
        print::FormulariosPapel::limpa();
        DbTest::TearDown();
    }

    // Returns one letter per invoice, in id order with both ends included. "AD" for 15801 to 15802
    // means that the first is printed and the second still in typing; an id with no row adds no
    // letter, so the length also tells how many were found.
    QString situacoes(int de, int ate)
    {
        return scalar(u"SELECT string_agg(situacao, '' ORDER BY id_nota_fiscal) FROM korva_nfe.nota_fiscal "
                      "WHERE id_nota_fiscal BETWEEN %1 AND %2"_s.arg(de).arg(ate));
    }

    // Holds the file given to CurrentPrinter; QTemporaryDir deletes the folder when the fixture
    // goes.
    QTemporaryDir m_pasta;
    Impressora m_impressora;
};

// The demo's two invoices: both on the 18 x 18 cm form with the demo layout,
// in the selection's order and in one job (a file chosen keeps both), then
// printed; the list shows them so.
TEST_F(FormularioTest, TheLoadListsInvoicesPrintOnTheFormAndAreMarkedPrinted)
{
    test::ScriptedDialogs dialogos;
    // The test ticks nothing itself: both invoices are expected to print with the selection the
    // list opens with.
    test::abreCentroNoRomaneio(dialogos, 1580, [&](TF_eDoc& centro) {
        EXPECT_FALSE(centro.Pnl_Impressao->isHidden());
        ASSERT_TRUE(centro.btnImprimeFormulario->isEnabled());
        EXPECT_EQ(centro.btnImprimeFormulario->text(), u"Imprime"_s);
        // One confirmation covers the whole selection, and the number typed is that of its first
        // invoice.
        confirmaNumero(dialogos, u"5801"_s);
        centro.btnImprimeFormulario->click();
        EXPECT_EQ(centro.Q_Romaneio->recordCount(), 2);
        // Reads the list on the screen, where the database is read further down. Both have to show
        // 'A', so a run that updated the table without refreshing the list would fail here.
        for (centro.Q_Romaneio->first(); !centro.Q_Romaneio->eof(); centro.Q_Romaneio->next()) {
            EXPECT_EQ(centro.Q_Romaneio->fieldByName(u"SITUACAO"_s).asString(), u"A"_s);
            EXPECT_EQ(centro.Q_Romaneio->fieldByName(u"SEL"_s).asInteger(), 1);
        }
        EXPECT_TRUE(log(centro).isEmpty());
    });
    EXPECT_EQ(situacoes(15801, 15802), u"AA"_s);
    // One job with two pages, so one page per invoice. Two separate jobs would fail the first
    // check even if the same pages came out.
    ASSERT_EQ(m_impressora.trabalhos.size(), 1);
    ASSERT_EQ(m_impressora.trabalhos[0].size(), 2);
    EXPECT_EQ(m_impressora.trabalhos[0][0].size, QSizeF(180, 180));
    EXPECT_EQ(m_impressora.trabalhos[0][1].size, QSizeF(180, 180));
    // Only the first page is compared whole with the stored model. For the second it is enough
    // that its single "Nº " text is 5802, which proves both the order and that the page was filled
    // from its own invoice.
    test::expectModeloPaginas(u"formulario_nota_5801.txt"_s, m_impressora.trabalhos[0].mid(0, 1));
    EXPECT_EQ(test::textosDe(m_impressora.trabalhos[0].mid(1), QString()).filter(u"Nº "_s), QStringList{u"Nº 5802"_s});
}

// The checks before anything prints: each refusal leaves every invoice in typing.
TEST_F(FormularioTest, ARefusedSelectionPrintsNothing)
{
    struct Caso {
        const char* nome;
        QList<int> marcadas;
        QString mensagem;    // the check's warning; empty: the number dialog comes
        QString antes;       // SQL run first
    };
    // 15901 to 15951 are 51 ids, one more than the limit in the warning;
    // `FiftyInvoicesPrintInOneRun` covers the limit itself.
    QList<int> cinquentaEUma;
    for (int i = 15901; i <= 15951; ++i)
        cinquentaEUma << i;
    // mid(0, 3) ticks 15901, 15902 and 15903. In the third case the printed invoice is the middle
    // one, so a check that looked only at the first or the last of the selection would miss it.
    const Caso casos[] = {
        {"nothing ticked", {}, u"Atenção! Selecione uma nota para prosseguir! "_s, {}},
        {"51 invoices", cinquentaEUma, u"Atenção! Envio não permitido, selecione no máximo 50 Notas"_s, {}},
        {"one printed among them", cinquentaEUma.mid(0, 3),
         u"Atenção! Somente é permitido imprimir Notas em Digitação!"_s,
         u"UPDATE korva_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 15902"_s},
        {"the number not confirmed", cinquentaEUma.mid(0, 3), {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share the same 51 invoices, and the third marks one as printed, so each starts
        // by putting them back in typing before its own SQL runs.
        exec(u"UPDATE korva_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal BETWEEN 15901 AND 15951"_s);
        if (!c.antes.isEmpty())
            exec(c.antes);
        // Taken after the case's SQL, so the comparison at the end is with what the centre found.
        // In the third case that is "DAD" followed by 48 more D, not 51 D.
        const QString estado = situacoes(15901, 15951);
        test::ScriptedDialogs dialogos;
        test::abreCentroNoRomaneio(dialogos, 1581, [&](TF_eDoc& centro) {
            marca(centro, c.marcadas);
            // A case with a warning queues no number dialog, since the checks are expected to stop
            // the run before it is asked for. Without a warning the dialog does come, and
            // rejecting it has to stop the run just the same.
            if (c.mensagem.isEmpty())
                dialogos.expectModal([](QWidget*) { return QDialog::Rejected; });
            else
                dialogos.expectMessage(c.mensagem, ui::Ok, ui::MsgType::Warning);
            centro.btnImprimeFormulario->click();
        });
        EXPECT_TRUE(m_impressora.trabalhos.isEmpty());
        EXPECT_EQ(situacoes(15901, 15951), estado);
    }
}

TEST_F(FormularioTest, FiftyInvoicesPrintInOneRun)
{
    QList<int> cinquenta;
    // Leaves 15951 unticked, so the list still holds one invoice that must not print.
    for (int i = 15901; i <= 15950; ++i)
        cinquenta << i;
    test::ScriptedDialogs dialogos;
    test::abreCentroNoRomaneio(dialogos, 1581, [&](TF_eDoc& centro) {
        marca(centro, cinquenta);
        confirmaNumero(dialogos, u"5901"_s);
        centro.btnImprimeFormulario->click();
    });
    ASSERT_EQ(m_impressora.trabalhos.size(), 1);
    EXPECT_EQ(m_impressora.trabalhos[0].size(), 50);
    // Fifty A and a final D: the ticked invoices were marked and 15951, on the same load list but
    // not ticked, was left alone.
    EXPECT_EQ(situacoes(15901, 15951), QString(50, u'A') + u'D');
}

// A category without a layout stops the run at its invoice after the
// message, and the invoices before it print and are marked; a refused print
// stops it with the printer's error in red and marks none.
TEST_F(FormularioTest, TheRunStopsAtAnInvoiceItCannotPrint)
{
    {
        // Only the second invoice loses its layout, so the run has one it can print before the one
        // it cannot.
        exec(u"UPDATE korva_mat.nota_saida SET sequencial_categoria_pedido = 66 WHERE sequencial_nota_saida = 15802"_s);
        test::ScriptedDialogs dialogos;
        test::abreCentroNoRomaneio(dialogos, 1580, [&](TF_eDoc& centro) {
            confirmaNumero(dialogos, u"5801"_s);
            // Queued after the number dialog because it comes after it: the missing layout is met
            // during the run, when 15801 has already been dealt with, and not in the checks that
            // precede the confirmation.
            dialogos.expectMessage(u"Layout não cadastrado na Categoria Exportação formação de lote! Por favor, verifique!"_s,
                                   ui::Ok, ui::MsgType::Warning);
            centro.btnImprimeFormulario->click();
            EXPECT_TRUE(log(centro).isEmpty());
        });
        // Stopping at 15802 does not discard what was ready: 15801 still goes out as a job and
        // becomes 'A', while 15802 stays 'D'.
        EXPECT_EQ(m_impressora.trabalhos.size(), 1);
        EXPECT_EQ(situacoes(15801, 15802), u"AD"_s);
    }
    // The second half needs both invoices printable again. Without these updates 15801 would be
    // refused as already printed and 15802 would stop at its layout, and the job kept from the
    // first half would still be in the list.
    exec(u"UPDATE korva_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal IN (15801, 15802)"_s);
    exec(u"UPDATE korva_mat.nota_saida SET sequencial_categoria_pedido = 1 WHERE sequencial_nota_saida = 15802"_s);
    m_impressora.trabalhos.clear();
    m_impressora.falha = u"A impressora recusou o trabalho"_s;
    test::ScriptedDialogs dialogos;
    test::abreCentroNoRomaneio(dialogos, 1580, [&](TF_eDoc& centro) {
        confirmaNumero(dialogos, u"5801"_s);
        centro.btnImprimeFormulario->click();
        // The printer's exception has to end up as a single line in the log and not as a message
        // box, which is why no message is queued for it.
        const QList<LinhaLog> linhas = log(centro);
        ASSERT_EQ(linhas.size(), 1);
        EXPECT_EQ(linhas[0].texto, u"A impressora recusou o trabalho"_s);
        EXPECT_EQ(linhas[0].cor, QColor(Qt::red));
    });
    // The invoices are marked only once the job has been accepted. With the print refused both
    // stay 'D', so the user can print them again.
    EXPECT_EQ(situacoes(15801, 15802), u"DD"_s);
}

// "Formulário" comes back enabled after a cancellation only on the load-list
// tab, and hands the cancellation dialog its re-print flag 1.
TEST_F(FormularioTest, FormularioIsEnabledOnlyOnTheLoadListTab)
{
    // The invoice starts as printed and still is at the end, because both cancellation dialogs
    // below are closed without confirming.
    exec(u"UPDATE korva_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = 15801"_s);
    test::ScriptedDialogs dialogos;
    test::abreCentroNoRomaneio(dialogos, 1580, [&](TF_eDoc& centro) {
        EXPECT_FALSE(centro.btnCancelaImpressaoFormulario->isEnabled());
        marca(centro, {15801});
        dialogos.expectMessage(u"Deseja realmente Cancelar esta(s) Nota(s)?"_s, ui::Yes);
        // Starts at -1, a value neither button hands over, so the 0 expected after the first click
        // shows that a cancellation dialog really opened. The 1 expected later differs from that 0
        // and shows the same for the second button.
        int reimpressao = -1;
        dialogos.expectModal([&](QWidget* w) {
            if (auto* d = qobject_cast<TF_eDocCancelamento*>(w))
                reimpressao = d->imprime;
            return 0;
        });
        centro.BtnCancelaIntegral->click();
        EXPECT_EQ(reimpressao, 0);
        ASSERT_TRUE(centro.btnCancelaImpressaoFormulario->isEnabled());
        // Ticked again so that the second cancellation does not depend on the selection surviving
        // the first.
        marca(centro, {15801});
        dialogos.expectMessage(u"Deseja realmente Cancelar esta(s) Nota(s)?"_s, ui::Yes);
        dialogos.expectModal([&](QWidget* w) {
            if (auto* d = qobject_cast<TF_eDocCancelamento*>(w))
                reimpressao = d->imprime;
            return 0;
        });
        centro.btnCancelaImpressaoFormulario->click();
        EXPECT_EQ(reimpressao, 1);
    });
    EXPECT_EQ(situacoes(15801, 15801), u"A"_s);

    // On one invoice's tab the same step leaves it disabled.
    TF_eDoc centro;
    // Queued before `gerenciarNFe`, which opens the centre as a modal dialog and runs this handler
    // inside that call. The answer No ends the cancellation at its question, so no cancellation
    // dialog is queued here.
    dialogos.expectModal([&](QWidget*) {
        dialogos.expectMessage(u"Deseja realmente Cancelar esta(s) Nota(s)?"_s, ui::No);
        centro.BtnCancelaIntegral->click();
        EXPECT_TRUE(centro.BtnCancelaIntegral->isEnabled());
        EXPECT_FALSE(centro.btnCancelaImpressaoFormulario->isEnabled());
        return 0;
    });
    centro.gerenciarNFe(15801);
    dialogos.verify();
}

// The editor reached from its list: "A&brir Arquivo" opens the designer on
// the stored template; on closing a changed one Yes saves it (a text the
// print cannot read is refused and the designer stays), No keeps the old
// one, Cancel stays in the designer.
TEST_F(FormularioTest, TheDesignerSavesOnlyWhatTheUserKeeps)
{
    // Read before the cases run, as the template that the first one has to leave in place.
    const QString original = scalar(u"SELECT convert_from(layout, 'UTF8') FROM korva_fis.layout_nota_fiscal "
                                    "WHERE id_layout_nota_fiscal = 1580"_s);
    // A small template the print can read: a single band fed by the items' query, with one field
    // in it.
    const QString novo = uR"({"formato": "korva-relatorio", "versao": 1,
 "bandas": [{"consulta": "RBpp_ItemNota", "altura": 5, "elementos": [{"campo": "desc_item", "largura": 100, "altura": 5}]}]})"_s;
    // One visit to the designer: the text put in the editor, the answers given as it is closed and
    // the template expected in the database afterwards.
    struct Caso {
        const char* nome;
        QString texto;
        QList<int> respostas; // to "Deseja salvar as alterações?", in order
        bool recusado;        // the text is refused once before the No
        QString gravado;
    };
    // The order matters, because the cases work on the same stored row and nothing restores it in
    // between. The second one saves `novo`, so for the two refused texts after it the old template
    // to be kept is `novo`, not `original`. In the last case only the query's name is altered, so
    // the JSON is still well formed and the refusal comes from the name.
    const Caso casos[] = {
        {"No keeps the old template", novo, {ui::No}, false, original},
        {"Cancel stays, then Yes saves", novo, {ui::Cancel, ui::Yes}, false, novo},
        {"another format is refused", u"<?xml version=\"1.0\"?><report/>"_s, {ui::Yes, ui::No}, true, novo},
        {"a band naming another query is refused", QString(novo).replace(u"RBpp_ItemNota"_s, u"RBpp_Outra"_s),
         {ui::Yes, ui::No}, true, novo},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        test::ScriptedDialogs dialogos;
        test::asData(session(), [&] {
            TF_LayoutNotaFiscal lista;
            // Three windows are nested here: the list, the layout's detail and the designer. Each
            // handler queues the next window's handler before the click that opens it, because the
            // click does not return until that window has closed.
            dialogos.expectModal([&](QWidget*) {
                EXPECT_TRUE(lista.B_Print->isHidden());
                // `B_Altera` opens the list's current record, so the cursor has to be on 1580
                // first.
                EXPECT_TRUE(lista.MainTable.locate(u"ID_LAYOUT_NOTA_FISCAL"_s, 1580));
                dialogos.expectModal([&](QWidget* w) {
                    auto* detalhe = qobject_cast<TF_LayoutNotaFiscalDetalhe*>(w);
                    // EXPECT with an explicit return, because ASSERT can't be used in a handler
                    // that returns a value; without the return a window of another type would be
                    // dereferenced as null.
                    EXPECT_NE(detalhe, nullptr);
                    if (!detalhe)
                        return 0;
                    EXPECT_EQ(detalhe->DBEdit2->text(), u"NOTA FISCAL FORMULARIO 18X18"_s);
                    dialogos.expectModal([&](QWidget* g) {
                        auto* gerador = qobject_cast<TF_GeradorRelatorios*>(g);
                        EXPECT_NE(gerador, nullptr);
                        if (!gerador)
                            return 0;
                        EXPECT_EQ(gerador->windowTitle(), u"Gerador de Relatórios"_s);
                        // Compared with the row as it is now and not with `original`, since an
                        // earlier case may have saved another text.
                        EXPECT_EQ(gerador->Memo->toPlainText(), scalar(u"SELECT convert_from(layout, 'UTF8') FROM "
                                                                      "korva_fis.layout_nota_fiscal WHERE "
                                                                      "id_layout_nota_fiscal = 1580"_s));
                        // What the user types over the template.
                        gerador->Memo->selectAll();
                        // Inserting over the whole selection edits the document as typing does.
                        // setPlainText would also clear its modified state and its undo history,
                        // so it would not stand for a change made by the user.
                        gerador->Memo->insertPlainText(c.texto);
                        // Each answer belongs to one attempt to close. {Cancel, Yes} asks, stays
                        // open, asks again, saves and closes. {Yes, No} with a refused text asks,
                        // shows the refusal, stays open, then asks again and closes without
                        // saving.
                        for (int resposta : c.respostas) {
                            dialogos.expectMessage(u"Deseja salvar as alterações?"_s, resposta);
                            if (resposta == ui::Yes && c.recusado)
                                dialogos.expectMessageStartingWith(
                                    u"O formato do modelo de relatório não é suportado: "_s);
                            gerador->B_Fechar->click();
                            // The designer has to remain on screen after a Cancel or a refused
                            // Yes, so that the text typed is not lost, and to be gone after a No
                            // or an accepted Yes.
                            EXPECT_EQ(gerador->isVisible(), resposta == ui::Cancel || (c.recusado && resposta == ui::Yes));
                        }
                        return 0;
                    });
                    detalhe->B_AbrirArquivo->click();
                    return 0;
                });
                lista.B_Altera->click();
                return 0;
            });
            // Starts the chain queued above and returns when the list closes, so the checks that
            // follow see the final state of the row.
            ui::Dialogs::instance().showModal(&lista);
        });
        dialogos.verify();
        EXPECT_EQ(scalar(u"SELECT convert_from(layout, 'UTF8') FROM korva_fis.layout_nota_fiscal "
                         "WHERE id_layout_nota_fiscal = 1580"_s),
                  c.gravado);
    }
}

// The amounts in words the layouts print abroad.
TEST_F(FormularioTest, AmountsInSpanishAndEnglishWords)
{
    // The amount is kept as text and pasted into the SQL, so 1234567.89 reaches the function
    // exactly, without passing through a binary floating-point number.
    struct Caso {
        const char* valor;
        QString espanhol, ingles;
    };
    // The amounts are picked for irregular wording. Spanish shortens 21 to VEINTIÚN before MIL,
    // says MIL and not UN MIL for 1000, and uses CIEN for 100 but CIENTO in 115. 2000000115 has an
    // empty thousands group and differs by scale: DOS MIL MILLONES in Spanish, TWO BILLION in
    // English. Cents are written as two digits over 100, so 1001.5 gives 50/100, and whole amounts
    // carry none.
    const Caso casos[] = {
        {"0", u"REAL CERO"_s, u"REAL ZERO"_s},
        {"21000", u"REAL VEINTIÚN MIL"_s, u"REAL TWENTY-ONE THOUSAND"_s},
        {"1001.5", u"REAL MIL UNO CON 50/100"_s, u"REAL ONE THOUSAND ONE AND 50/100"_s},
        {"1234567.89", u"REAL UN MILLÓN DOSCIENTOS TREINTA Y CUATRO MIL QUINIENTOS SESENTA Y SIETE CON 89/100"_s,
         u"REAL ONE MILLION TWO HUNDRED THIRTY-FOUR THOUSAND FIVE HUNDRED SIXTY-SEVEN AND 89/100"_s},
        {"100", u"REAL CIEN"_s, u"REAL ONE HUNDRED"_s},
        {"2000000115", u"REAL DOS MIL MILLONES CIENTO QUINCE"_s, u"REAL TWO BILLION ONE HUNDRED FIFTEEN"_s},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(scalar(u"SELECT korva.extenso_espanhol(%1, 1)"_s.arg(QLatin1String(c.valor))), c.espanhol);
        EXPECT_EQ(scalar(u"SELECT korva.extenso_ingles(%1, 1)"_s.arg(QLatin1String(c.valor))), c.ingles);
    }
    // An unknown index names no currency.
    EXPECT_EQ(scalar(u"SELECT korva.extenso_espanhol(5, 999)"_s), u"CINCO"_s);
}

} // namespace formulario_t
} // namespace korva

namespace korva {
namespace formulario_t {

// What a layout reads: the export order of the invoice's container, the
// driver and vehicle of its load list, the payment terms and the IVA of its
// items; an inbound invoice reaches the same through its return occurrence.
TEST_F(FormularioTest, TheLayoutsQueriesReadTheInvoicesSurroundings)
{
    // Gives invoice 15801 a value for each thing a layout may ask for, mostly under id 1599. The
    // order's index 2 is what changes the currency in words to DÓLAR COMERCIAL. The inbound
    // invoice 15990 is a copy of 15801, tied to the order only by the last row, the occurrence
    // that joins order 15801 to its inbound note.
    exec(uR"sql(
INSERT INTO korva_ven.navio (id_navio, nome) VALUES (1599, 'MSC ARIANE');
INSERT INTO korva_ven.incoterms (id_incoterms, codigo, descricao) VALUES (1599, 'FOB', 'Free on board');
INSERT INTO korva_ven.ordem_venda (id_ordem_venda, descricao, numero_referencia_frigorifico, valor_adiantamento,
                                   id_navio, id_incoterms)
VALUES (1599, 'OV 1599 HARBOUR', 'REF-77', 250, 1599, 1599);
INSERT INTO korva_ven.invoice (id_invoice, numero_invoice, id_ordem_venda) VALUES (1599, 'INV-1599', 1599);
INSERT INTO korva_ven.container (id_container, sequencial_pedido, numero_container, id_invoice)
VALUES (1599, 15801, 'MSCU1234566', 1599);
INSERT INTO korva_ven.entidade (id_entidade, nome, rg_inscricao, endereco, numero)
VALUES (1599, 'João Motorista', '123456789', 'Rua das Palmeiras', '10');
INSERT INTO korva_rh.funcionario (codigo_funcionario, username, nome, id_entidade) VALUES (1599, 'JOAO.MOTORISTA', 'JOAO', 1599);
INSERT INTO korva_fro.marca (codigo_marca, descricao) VALUES (1599, 'VOLVO');
INSERT INTO korva_fro.equipamento (codigo_equipamento, descricao_equipamento, placa, codigo_marca)
VALUES (1599, 'CAVALO 1599', 'QAZ5F80', 1599);
UPDATE korva_ven.romaneio SET codigo_motorista = 1599, codigo_veiculo = 1599 WHERE sequencial_romaneio = 1580;
INSERT INTO korva_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao,
                                          tipo_condicao)
VALUES (1599, 1599, '30/60 DIAS', 1);
INSERT INTO korva_ven.parcela_condicao (id_parcela_condicao, sequencial_condicao_pagamento, numero_parcela,
                                        quantidade_dias)
VALUES (15991, 1599, 1, 30), (15992, 1599, 2, 60);
UPDATE korva_mat.nota_saida SET sequencial_condicao_pagamento = 1599 WHERE sequencial_nota_saida = 15801;
UPDATE korva_ven.pedido SET codigo_indice = 2 WHERE sequencial_pedido = 15801;
UPDATE korva_nfe.item_nota_fiscal SET aliquota_icms = 10, valor_icms = 125 WHERE id_nota_fiscal = 15801;
-- Invoice 5990 came back: inbound, its category with the same layout.
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, id_layout_nota_fiscal)
VALUES (1599, 'Devolução de venda', 1580);
INSERT INTO korva_nfe.nota_fiscal
SELECT (jsonb_populate_record(nf, jsonb_build_object('id_nota_fiscal', 15990, 'numero', 5990,
         'tipo_documento', 'E'))).*
  FROM korva_nfe.nota_fiscal nf WHERE nf.id_nota_fiscal = 15801;
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, codigo_empresa, numero_nota,
                                    sequencial_categoria)
VALUES (15990, 15990, 1, 5990, 1599);
INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, sequencial_nota_entrada)
VALUES (1599, 15801, 15990);
)sql"_s);
    // An invoice and the fields to check on it, each with the text it should display.
    struct Caso {
        int nota;
        QMap<QString, QString> campos;
    };
    // Some values are worked out rather than copied. The total of 1250 less the advance of 250
    // gives VALOR_LIQUIDO 1000; the instalments of 30 and 60 days give PRAZO 60; an item taxed at
    // 10 puts its 125 in VALOR_IVA_10 and leaves VALOR_IVA_5 at 0. For 15990 the ship, the load
    // list and the order number in RODAPE show that the occurrence was followed, while its total
    // is in words in REAL.
    const Caso casos[] = {
        {15801,
         {{u"TIPO"_s, u"Saída"_s}, {u"SAIDA"_s, u"X"_s}, {u"ENTRADA"_s, QString()},
          {u"DESC_CATEGORIA"_s, u"Venda"_s}, {u"ID_LAYOUT_NOTA_FISCAL"_s, u"1580"_s},
          {u"FORMA_PAGAMENTO"_s, u"30/60 DIAS"_s}, {u"CONDICAO_VENDA"_s, u"CREDITO"_s}, {u"PRAZO"_s, u"60"_s},
          {u"VALOR_TOTAL_EXTENSO"_s, u"DÓLAR COMERCIAL MIL DOSCIENTOS CINCUENTA"_s},
          {u"VALOR_TOTAL_EXTENSO_INGLES"_s, u"DÓLAR COMERCIAL ONE THOUSAND TWO HUNDRED FIFTY"_s},
          {u"VALOR_IVA_5"_s, u"0"_s}, {u"VALOR_IVA_10"_s, u"125"_s}, {u"VALOR_IVA"_s, u"125"_s},
          {u"NOME_MOTORISTA"_s, u"João Motorista"_s}, {u"RG_MOTORISTA"_s, u"123456789"_s},
          {u"ENDERECO_MOTORISTA"_s, u"Rua das Palmeiras, 10"_s}, {u"DESC_MARCA_VEICULO"_s, u"VOLVO"_s},
          {u"VALOR_LIQUIDO"_s, u"1000"_s}, {u"VALOR_ADIANTAMENTO"_s, u"250"_s},
          {u"NUMERO_REFERENCIA_FRIGORIFICO"_s, u"REF-77"_s}, {u"DESC_ORDEM_VENDA"_s, u"OV 1599 HARBOUR"_s},
          {u"NOME_NAVIO"_s, u"MSC ARIANE"_s}, {u"CODIGO_INCOTERMS"_s, u"FOB"_s},
          {u"DESC_INCOTERMS"_s, u"Free on board"_s}, {u"NUMERO_CONTAINER"_s, u"MSCU1234566"_s},
          {u"NUMERO_INVOICE"_s, u"INV-1599"_s}, {u"CODIGO_NATUREZA_OPERACAO"_s, u"5101"_s},
          {u"DESC_NATUREZA_OPERACAO"_s, u"VENDA DE PRODUCAO DO ESTABELECIMENTO"_s},
          {u"RODAPE"_s, u"EMBARQUE No.: 1580 Pedido: 15801 NF: 5801"_s},
          {u"OBSERVACOES_CORPO"_s, u"Pedido 15801 - formulário pré-impresso"_s}}},
        {15990,
         {{u"TIPO"_s, u"Entrada"_s}, {u"SAIDA"_s, QString()}, {u"ENTRADA"_s, u"X"_s},
          {u"DESC_CATEGORIA"_s, u"Devolução de venda"_s}, {u"ID_LAYOUT_NOTA_FISCAL"_s, u"1580"_s},
          {u"VALOR_TOTAL_EXTENSO"_s, u"REAL MIL DOSCIENTOS CINCUENTA"_s}, {u"OBSERVACOES_CORPO"_s, QString()},
          {u"RODAPE"_s, u"EMBARQUE No.: 1580 Pedido: 15801 NF: 5990"_s}, {u"NOME_NAVIO"_s, u"MSC ARIANE"_s}}},
    };
    // The same centre serves both invoices, so the second pass also shows that nothing of the
    // first stays in its queries.
    TF_eDoc centro;
    test::ScriptedDialogs dialogos;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nota);
        // Printed as the run prints it: the layout's pages carry the invoice.
        exec(u"UPDATE korva_nfe.nota_fiscal SET situacao = 'D' WHERE id_nota_fiscal = %1"_s.arg(c.nota));
        // Emptied for each invoice, so that the single job expected below is this one's.
        m_impressora.trabalhos.clear();
        // The number dialog opens on top of the centre, so its answer is queued in here, just
        // before the click. The number typed is the invoice's own, 5801 or 5990.
        dialogos.expectModal([&](QWidget*) {
            confirmaNumero(dialogos, QString::number(c.nota == 15801 ? 5801 : 5990));
            centro.btnImprimeFormulario->click();
            return 0;
        });
        centro.gerenciarNFe(c.nota);
        dialogos.verify();
        ASSERT_EQ(m_impressora.trabalhos.size(), 1);
        ASSERT_NE(centro.Q_NotaFiscal, nullptr);
        // Read after the dialog has closed: the centre outlives the modal call, and its query
        // still holds the row that was printed.
        db::Query& nota = *centro.Q_NotaFiscal;
        ASSERT_EQ(nota.recordCount(), 1);
        // The key is added to the failure text because one loop checks every field of the case.
        for (auto it = c.campos.begin(); it != c.campos.end(); ++it)
            EXPECT_EQ(nota.fieldByName(it.key()).displayText(), it.value()) << it.key().toStdString();
        if (c.nota != 15801)
            continue;
        // The item's IVA base by its rate, with the invoice's sums.
        db::Query& itens = *centro.Q_ItemNota;
        ASSERT_EQ(itens.recordCount(), 1);
        itens.first();
        // A base of 1250 at 10 % is the 125 of the invoice's IVA. With a single item the base and
        // the sum over the items are equal, and nothing falls in the exempt total.
        EXPECT_EQ(itens.fieldByName(u"BASE_IVA_10"_s).displayText(), u"1250"_s);
        EXPECT_EQ(itens.fieldByName(u"TOTAL_IVA_10"_s).displayText(), u"1250"_s);
        EXPECT_EQ(itens.fieldByName(u"TOTAL_IVA_ISENTAS"_s).displayText(), u"0"_s);
        EXPECT_EQ(itens.fieldByName(u"SITUACAO_TRIBUTARIA"_s).displayText(), u"000"_s);
    }
}

// The titles an IVA withholding receipt relates, for the receipts' layouts.
TEST_F(FormularioTest, AWithholdingReceiptListsItsTitlesByDueDate)
{
    // The title that falls due later, on 30 December, has the lower id and is linked first, so a
    // list in order of insertion would come out reversed. Receipt 1600 is created without titles
    // for the second check.
    exec(uR"sql(
INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo,
                                    data_vencimento, valor)
VALUES (159901, 1, 1, 'NF 7001-2', '2026-12-30', 100), (159902, 1, 1, 'NF 7001-1', '2026-12-20', 100);
INSERT INTO korva_fis.comprovante_retencao_iva (id_comprovante_retencao_iva, codigo_empresa, numero_comprovante,
                                                data_comprovante, codigo_fornecedor)
VALUES (1599, 1, '001-001-0000015', '2026-12-17', 1), (1600, 1, '001-001-0000016', '2026-12-17', 1);
INSERT INTO korva_fis.relacionamento_retencao_iva (id_relacionamento_retencao_iva, id_comprovante_retencao_iva,
                                                   sequencial_titulo_pagar)
VALUES (15991, 1599, 159901), (15992, 1599, 159902);
)sql"_s);
    EXPECT_EQ(scalar(u"SELECT korva_fis.pkg_comprovante_retencao_iva__retorna_titulos_comprovante(1599)"_s),
              u"NF 7001-1, NF 7001-2"_s);
    // The comparison is made in SQL, where a NULL on the left gives NULL and not true. The 't'
    // therefore also rules out a NULL, which could blank out a text it is joined to.
    EXPECT_EQ(scalar(u"SELECT korva_fis.pkg_comprovante_retencao_iva__retorna_titulos_comprovante(1600) = ''"_s),
              u"t"_s);
}

} // namespace formulario_t
} // namespace korva

namespace korva {
namespace formulario_t {

// A new layout: "A&brir Arquivo" asks its name first, then stores the row
// (its id from the layouts' sequence, the name in capitals) before the
// designer opens on an empty template.
TEST_F(FormularioTest, ANewLayoutIsStoredByItsNameBeforeItsDesign)
{
    test::ScriptedDialogs dialogos;
    // Filled in while the designer is open and declared out here because it is checked after the
    // windows have closed.
    QString idNovo;
    test::asData(session(), [&] {
        TF_LayoutNotaFiscal lista;
        dialogos.expectModal([&](QWidget*) {
            dialogos.expectModal([&](QWidget* w) {
                auto* detalhe = qobject_cast<TF_LayoutNotaFiscalDetalhe*>(w);
                EXPECT_NE(detalhe, nullptr);
                if (!detalhe)
                    return 0;
                // For the first click, made with the name still blank. Only the warning is queued,
                // so the designer must not open at this point.
                dialogos.expectMessage(u"É necessário preencher o campo Descrição! Por favor, verifique!"_s, ui::Ok,
                                       ui::MsgType::Warning);
                detalhe->B_AbrirArquivo->click();
                // Typed in lower case on purpose: the row is looked up below in capitals, so
                // finding it shows that the name was converted before it was stored.
                QTest::keyClicks(detalhe->DBEdit2, u"nota de exportacao"_s);
                dialogos.expectModal([&](QWidget* g) {
                    auto* gerador = qobject_cast<TF_GeradorRelatorios*>(g);
                    EXPECT_NE(gerador, nullptr);
                    if (gerador) {
                        EXPECT_TRUE(gerador->Memo->toPlainText().isEmpty());
                    }
                    // Looked up from inside the designer's handler. Finding the row at this moment
                    // proves that it was stored before the designer opened, which a lookup after
                    // closing could not tell.
                    idNovo = scalar(u"SELECT id_layout_nota_fiscal FROM korva_fis.layout_nota_fiscal "
                                    "WHERE descricao = 'NOTA DE EXPORTACAO'"_s);
                    return 0;
                });
                detalhe->B_AbrirArquivo->click();
                return 0;
            });
            lista.B_Novo->click();
            return 0;
        });
        ui::Dialogs::instance().showModal(&lista);
    });
    dialogos.verify();
    EXPECT_FALSE(idNovo.isEmpty());
    // A new id shows that a row was added and that the demo's layout was not renamed.
    EXPECT_NE(idNovo, u"1580"_s);
    // The designer was closed without any text, so the row keeps its name and has no template yet.
    EXPECT_EQ(scalar(u"SELECT layout IS NULL FROM korva_fis.layout_nota_fiscal WHERE id_layout_nota_fiscal = "_s + idNovo),
              u"t"_s);
}


// A user without the templates' role opens a layout in the designer: the
// open writes nothing, only a save needs korva_admin.
TEST_F(FormularioTest, AUserWithoutTheTemplatesRoleOpensALayout)
{
    test::ScriptedDialogs dialogos;
    // Keeps the designer's text for the checks made after the windows have been destroyed.
    QString mostrado;
    {
        // Opened without the `asData` wrapper the other designer tests use, so the windows run
        // with the test's ordinary user. The inner scope destroys the list before the checks.
        TF_LayoutNotaFiscal lista;
        dialogos.expectModal([&](QWidget*) {
            EXPECT_TRUE(lista.MainTable.locate(u"ID_LAYOUT_NOTA_FISCAL"_s, 1580));
            dialogos.expectModal([&](QWidget* w) {
                auto* detalhe = qobject_cast<TF_LayoutNotaFiscalDetalhe*>(w);
                EXPECT_NE(detalhe, nullptr);
                if (!detalhe)
                    return 0;
                dialogos.expectModal([&](QWidget* g) {
                    auto* gerador = qobject_cast<TF_GeradorRelatorios*>(g);
                    EXPECT_NE(gerador, nullptr);
                    if (gerador)
                        mostrado = gerador->Memo->toPlainText();
                    return 0;
                });
                detalhe->B_AbrirArquivo->click();
                return 0;
            });
            lista.B_Altera->click();
            return 0;
        });
        ui::Dialogs::instance().showModal(&lista);
    }
    dialogos.verify();
    // Checked on its own because the variable starts empty: had the designer never opened, this
    // fails with a clearer reason than the comparison below.
    EXPECT_FALSE(mostrado.isEmpty());
    EXPECT_EQ(mostrado, scalar(u"SELECT convert_from(layout, 'UTF8') FROM korva_fis.layout_nota_fiscal "
                               "WHERE id_layout_nota_fiscal = 1580"_s));
}

} // namespace formulario_t
} // namespace korva
