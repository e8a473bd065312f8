// The expense of an inbound invoice spread over export invoices on the
// detail's "Invoices" tab: each row written at once, never the same export
// invoice twice, the footer's sum checked against the invoice total and asked
// about on closing.
#include "inbound/Detalhe.h"

#include "db/Field.h"
#include "db/Query.h"
#include "framework/C_PesquisaGlobal5.h"
#include "inbound/detail/invoices/U_Nota_Entrada_Invoices.h"
#include "support/UiDriver.h"
#include "ui/DBBandedTableView.h"
#include "ui/SpeedButton.h"

#include <QDialog>
#include <QTabBar>
#include <QTabWidget>

namespace korva::detalhe_entrada {
namespace {

constexpr int kNotaInvoices = 13401;

class InvoicesNotaEntradaTest : public DetalheTest {
protected:
    void SetUp() override
    {
        DetalheTest::SetUp();
        if (!s_invoices) {
            exec(QStringLiteral(
                "INSERT INTO korva_ven.ordem_venda (id_ordem_venda, descricao) VALUES"
                " (13401, 'Exportação Xangai'), (13402, 'Exportação Valparaíso');"
                "INSERT INTO korva_ven.invoice (id_invoice, numero_invoice, id_ordem_venda) VALUES"
                " (13401, 'INV-2026-01', 13401), (13402, 'INV-2026-02', 13401), (13403, 'INV-2026-03', 13402);"
                "INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario,"
                " imprime_nota, utiliza_invoice, id_modelo_documento_efd) VALUES (13401, 'Despesa de exportação', 0, 0,"
                " 1, 1);"));
            s_invoices = true;
        }
    }

    // The invoice of the given total with its export rows (export invoice, value).
    void nota(double total, const QList<std::pair<int, double>>& linhas)
    {
        exec(QStringLiteral("DELETE FROM korva_mat.nota_entrada_invoice WHERE sequencial_nota_entrada = %1;"
                            "DELETE FROM korva_mat.nota_entrada WHERE sequencial_nota_entrada = %1;"
                            "INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa,"
                            " situacao, origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,"
                            " codigo_fornecedor, valor_total, total_produtos, especie, serie)"
                            " VALUES (%1, %1, 301, 'A', 'M', DATE '2026-12-15', DATE '2026-12-06', 13401, 1, 3001,"
                            " %2, %2, 'NFE', '1')")
                 .arg(kNotaInvoices)
                 .arg(total));
        int id = kNotaInvoices * 10;
        for (const auto& [invoice, valor] : linhas)
            exec(QStringLiteral("INSERT INTO korva_mat.nota_entrada_invoice (id_nota_entrada_invoice,"
                                " sequencial_nota_entrada, id_invoice, valor) VALUES (%1, %2, %3, %4)")
                     .arg(++id)
                     .arg(kNotaInvoices)
                     .arg(invoice)
                     .arg(valor));
    }

    // The rows as another connection reads them: invoice:value, by invoice.
    QString guardadas()
    {
        return scalar(u"SELECT string_agg(concat(id_invoice, ':', valor), ' ' ORDER BY id_invoice)"
                      " FROM korva_mat.nota_entrada_invoice WHERE sequencial_nota_entrada = 13401"_s);
    }

    // Opens the invoice on its "Invoices" tab, clicked as a user does; the
    // error naAba expected when the tab shows.
    void invoices(test::ScriptedDialogs& dialogs, const std::function<void(TF_Nota_Entrada_Detalhe_Novo&)>& drive,
                  const QString& naAba = {})
    {
        alteraLocalizada(dialogs, kNotaInvoices, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            QTabBar* abas = d.PageControl1->tabBar();
            const int i = d.PageControl1->indexOf(d.TabInvoice);
            ASSERT_TRUE(d.PageControl1->isTabVisible(i) && d.PageControl1->isTabEnabled(i));
            if (!naAba.isEmpty())
                dialogs.expectMessage(naAba, ui::Ok, ui::MsgType::Error);
            test::UiDriver::clickAt(abas, abas->tabRect(i).center());
            ASSERT_EQ(d.PageControl1->currentWidget(), d.TabInvoice);
            drive(d);
        });
    }

    static void clicaCelula(ui::DBGrid* g, int linha, int coluna)
    {
        const QRect r = g->visualRect(g->model()->index(linha, coluna));
        ASSERT_TRUE(r.isValid());
        test::UiDriver::clickAt(g->viewport(), r.center());
    }

    // The invoice search answered with the export invoice chosen; what it
    // offered (the "Código" column) into oferecidas.
    static void pesquisa(test::ScriptedDialogs& dialogs, const QString& escolhe, QStringList* oferecidas = nullptr)
    {
        dialogs.expectModal([escolhe, oferecidas](QWidget* w) {
            auto* p = qobject_cast<TF_PesquisaGlobal5*>(w);
            EXPECT_TRUE(p);
            if (!p)
                return int(QDialog::Rejected);
            if (oferecidas) {
                oferecidas->clear();
                for (p->Query->first(); !p->Query->eof(); p->Query->next())
                    *oferecidas << p->Query->fields().at(0)->asString();
            }
            EXPECT_TRUE(p->Query->locate(p->Query->fields().at(0)->fieldName(), escolhe));
            return int(QDialog::Accepted);
        });
    }

    // The invoice search of a row's "Número Invoice" cell, by F3.
    static void buscaInvoice(TF_Nota_Entrada_Invoices& t, int linha)
    {
        clicaCelula(t.view_NotaEntradaInvoice, linha, 0);
        test::UiDriver::press(Qt::Key_F3, t.view_NotaEntradaInvoice);
    }

    // The value typed into a row's "Valor Despesa" cell and confirmed by Enter.
    static void valor(TF_Nota_Entrada_Invoices& t, int linha, const QString& texto)
    {
        clicaCelula(t.view_NotaEntradaInvoice, linha, 3);
        test::UiDriver::type(texto);
        test::UiDriver::press(Qt::Key_Return);
    }

    // Closing the screen: the question answered, then what it leaves.
    static void fecha(test::ScriptedDialogs& dialogs, TF_Nota_Entrada_Detalhe_Novo& d, int resposta)
    {
        d.Lista->Q_Nota_Entrada->cancel();
        dialogs.expectMessage(u"A soma das despesas por Invoices deverá ser igual ao Valor total da Nota! Deseja continuar?"_s,
                              resposta);
        d.close();
    }

    static inline bool s_invoices = false;
};

// A new row choosing an export invoice already on the invoice is discarded;
// a stored row changed to one goes back to what it holds; a row of its own is
// written at once and deleted at once.
TEST_F(InvoicesNotaEntradaTest, RowsAreWrittenAtOnceAndAnInvoiceTakenTwiceIsRefused)
{
    nota(100, {{13401, 40}, {13402, 30}});
    const QString aviso =
        u"Operação não permitida ! Selecione uma invoice que não esteja relacionada para esta Nota de Entrada !"_s;
    test::ScriptedDialogs dialogs;
    invoices(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Invoices& t = *d.Invoices;
        db::Query& q = *t.Q_NotaEntradaInvoice;
        ASSERT_EQ(q.recordCount(), 2);
        EXPECT_EQ(t.view_NotaEntradaInvoice->footerText(u"VALOR"_s), u"70,00"_s);

        // A new row, the first stored invoice chosen: dropped.
        QStringList oferecidas;
        ASSERT_TRUE(test::UiDriver::pressButton(t.SpeedButton4));
        pesquisa(dialogs, u"13401"_s, &oferecidas);
        buscaInvoice(t, q.recNo() - 1);
        EXPECT_EQ(oferecidas, (QStringList{u"13401"_s, u"13402"_s, u"13403"_s}));
        dialogs.expectMessage(aviso, ui::Ok, ui::MsgType::Warning);
        valor(t, q.recNo() - 1, u"10"_s);
        EXPECT_EQ(q.recordCount(), 2);
        EXPECT_EQ(q.state(), db::DatasetState::Browse);

        // The second stored row changed to the first's invoice: restored.
        ASSERT_TRUE(q.locate(u"ID_INVOICE"_s, 13402));
        const int segunda = q.recNo() - 1;
        pesquisa(dialogs, u"13401"_s);
        buscaInvoice(t, segunda);
        EXPECT_EQ(q.fieldByName(u"NUMERO_INVOICE"_s).asString(), u"INV-2026-01"_s);
        dialogs.expectMessage(aviso, ui::Ok, ui::MsgType::Warning);
        valor(t, segunda, u"25"_s);
        ASSERT_EQ(q.recordCount(), 2);
        ASSERT_TRUE(q.locate(u"ID_INVOICE"_s, 13402));
        EXPECT_EQ(q.fieldByName(u"VALOR"_s).asFloat(), 30);
        EXPECT_EQ(q.fieldByName(u"NUMERO_INVOICE"_s).asString(), u"INV-2026-02"_s);
        EXPECT_EQ(guardadas(), u"13401:40.00 13402:30.00"_s);

        // A free invoice: a value posted before it is chosen is refused and
        // nothing stored; chosen, the row is stored with its order, then deleted.
        ASSERT_TRUE(test::UiDriver::pressButton(t.SpeedButton4));
        dialogs.expectMessage(u"Informe o Número Invoice !"_s, ui::Ok, ui::MsgType::Warning);
        valor(t, q.recNo() - 1, u"20"_s);
        EXPECT_EQ(q.state(), db::DatasetState::Insert);
        EXPECT_EQ(guardadas(), u"13401:40.00 13402:30.00"_s);
        pesquisa(dialogs, u"13403"_s);
        buscaInvoice(t, q.recNo() - 1);
        clicaCelula(t.view_NotaEntradaInvoice, q.recNo() - 1, 3);
        test::UiDriver::press(Qt::Key_Return);
        EXPECT_EQ(q.fieldByName(u"ID_ORDEM_VENDA"_s).asInteger(), 13402);
        EXPECT_EQ(q.fieldByName(u"DESCRICAO"_s).asString(), u"Exportação Valparaíso"_s);
        EXPECT_EQ(guardadas(), u"13401:40.00 13402:30.00 13403:20.00"_s);
        dialogs.expectMessage(u"Deseja excluir registro?"_s, ui::Yes);
        ASSERT_TRUE(test::UiDriver::pressButton(t.SpeedButton6));
        EXPECT_EQ(guardadas(), u"13401:40.00 13402:30.00"_s);
        EXPECT_EQ(d.valor_total_invoice.toDouble(), 70);

        // 70 against 100: closing asks; No keeps the screen.
        fecha(dialogs, d, ui::No);
        EXPECT_TRUE(d.isVisible());
        fecha(dialogs, d, ui::Yes);
        EXPECT_FALSE(d.isVisible());
    });
    dialogs.verify();
}

// The footer's error shows when the sum is above zero and above the invoice
// total, whether the rows were read or just typed; the rows stay stored.
TEST_F(InvoicesNotaEntradaTest, ASumAboveTheTotalShowsTheErrorAndIsStored)
{
    const QString erro = u"A soma das despesas por Invoice não pode ultrapassar o Valor Total da Nota! "_s;
    struct Caso {
        const char* oQue;
        double total;
        QList<std::pair<int, double>> linhas;
        bool erro;
    };
    const Caso casos[] = {
        {"below the total", 100, {{13401, 40}, {13402, 30}}, false},
        {"equal to the total", 100, {{13401, 60}, {13402, 40}}, false},
        {"above the total", 100, {{13401, 60}, {13402, 50}}, true},
        {"zero over a negative total", -50, {{13401, 0}}, false},
        {"negative over a lower total", -50, {{13401, -10}}, false},
        {"positive over a negative total", -50, {{13401, 10}}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.oQue);
        nota(c.total, c.linhas);
        test::ScriptedDialogs dialogs;
        invoices(
            dialogs,
            [&](TF_Nota_Entrada_Detalhe_Novo& d) {
            double soma = 0;
            for (const auto& l : c.linhas)
                soma += l.second;
            EXPECT_EQ(d.valor_total_invoice.toDouble(), soma);
            d.Lista->Q_Nota_Entrada->cancel();
            if (soma != c.total)
                dialogs.expectMessage(
                    u"A soma das despesas por Invoices deverá ser igual ao Valor total da Nota! Deseja continuar?"_s,
                    ui::Yes);
            d.close();
            },
            c.erro ? erro : QString());
        dialogs.verify();
    }

    // Typed above the total: the error, and the row is stored all the same.
    nota(100, {{13401, 60}});
    test::ScriptedDialogs dialogs;
    invoices(dialogs, [&](TF_Nota_Entrada_Detalhe_Novo& d) {
        TF_Nota_Entrada_Invoices& t = *d.Invoices;
        ASSERT_TRUE(test::UiDriver::pressButton(t.SpeedButton4));
        pesquisa(dialogs, u"13402"_s);
        buscaInvoice(t, t.Q_NotaEntradaInvoice->recNo() - 1);
        dialogs.expectMessage(erro, ui::Ok, ui::MsgType::Error);
        valor(t, t.Q_NotaEntradaInvoice->recNo() - 1, u"45"_s);
        EXPECT_EQ(guardadas(), u"13401:60.00 13402:45.00"_s);
        fecha(dialogs, d, ui::Yes);
    });
    dialogs.verify();
}

} // namespace
} // namespace korva::detalhe_entrada
