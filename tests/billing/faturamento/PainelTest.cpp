/*
 * Tests the invoicing panel of the screen behind `tela`: its counters, the invoice list behind
 * each counter code, the return from that list to the main screen, and the date-control label and
 * buttons. The fixture seeds one company with two load lists and a set of invoices that differ in
 * order state, invoice state, emission form, origin or date, and keeps their numbers by a
 * descriptive key. Tests open the panel through `abrePainel` before reading counters or listing a
 * code. Dialog expectations are registered before the call that raises the dialog and verified
 * after it.
 */
#include "billing/Fixture.h"
#include "billing/faturamento/Aperta.h"

#include "billing/faturamento/U_DocumentosInconsistentes.h"
#include "ui/DBGrid.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QSignalBlocker>

using namespace korva;
using test::Campos;
using test::operator+;

namespace {

using test::aperta;

// Invoices of company 21 on the invoicing date, one or more per counter.
class PainelTest : public test::FaturamentoFixture {
protected:
    static constexpr double kEmpresa = 21;
    const QDateTime dia{QDate(2026, 3, 11), QTime(0, 0)};

    // Creates one order on the current load list and one invoice for it, returning the invoice
    // number. `romaneio` must already be set, so `SetUp` creates the load lists first.
    double nota(const QString& situacaoPedido, const QString& situacaoNf, int forma, const QDateTime& saida,
                const Campos& campos = {})
    {
        const double p = dados->pedido(kEmpresa, romaneio, {{"situacao", situacaoPedido}});
        return dados->notaSaida(p, situacaoNf, forma, Campos{{"data_saida", saida}} + campos);
    }

    void SetUp() override
    {
        FaturamentoFixture::SetUp();
        // The rows are seeded by the first test only. GoogleTest builds a new fixture object per
        // test, so the flag and the saved numbers are static; seeding again would raise the
        // counters the tests compare exactly.
        if (preparado)
            return;
        preparado = true;
        dados->empresa(kEmpresa, QStringLiteral("FRIG"), {{"ativar_controle_dt_faturamento", 1}});
        romaneio = dados->romaneio(kEmpresa, QDateTime(QDate(2026, 3, 9), QTime(7, 0)), {{"situacao", "A"}});
        antigo = dados->romaneio(kEmpresa, QDateTime(QDate(2026, 2, 20), QTime(7, 0)), {{"situacao", "A"}});
        notas["faturada"] = nota("F", "A", 1, dia);
        notas["autorizada sem pedido faturado"] = nota("A", "A", 1, dia);
        notas["digitacao"] = nota("A", "D", 1, dia);
        notas["processamento"] = nota("A", "P", 1, dia);
        // Same invoice state as "processamento"; only the emission form, 2 instead of 1, moves it
        // to the contingency counter.
        notas["contingencia"] = nota("A", "P", 2, dia);
        {
            // Built by hand because `nota` always uses `romaneio`, while this invoice belongs to
            // the older load list and leaves five days before the panel date.
            const double p = dados->pedido(kEmpresa, antigo, {{"situacao", "A"}});
            notas["contingencia anterior"] =
                dados->notaSaida(p, "P", 3, {{"data_saida", dia.addDays(-5)}});
        }
        notas["denegada"] = nota("A", "G", 1, dia);
        notas["cancelada"] = nota("A", "C", 4, dia);
        // This one and "outro dia" are controls: each matches "faturada" except for its origin or
        // its date, and neither may show up in a counter or a list.
        notas["manual"] = nota("F", "A", 1, dia, {{"origem", "M"}});
        notas["outro dia"] = nota("F", "A", 1, dia.addDays(-1));
    }

    void abrePainel(double empresa)
    {
        abre(kEmpresa);
        tela->FparametroControleDataFaturamento = 1;
        escolhe(empresa);
        // Signals are blocked so that setting the date does not run the handlers connected to it;
        // the refresh comes from the explicit call below.
        const QSignalBlocker b(tela->AdrockDateTimeEdit3_new);
        tela->AdrockDateTimeEdit3_new->setDate(dia.date());
        tela->AtualizaPainel();
    }

    QString contador(const QString& campo)
    {
        for (const auto& c : tela->contadores)
            if (c.campo == campo)
                return c.valor->text();
        // An unknown field name yields a text that no expected count equals, so a misspelt or
        // missing counter fails the comparison.
        return QStringLiteral("?");
    }

    // The invoice numbers listed for a code (the window answered by drive).
    QList<double> listadas(const QString& codigo)
    {
        QList<double> numeros;
        test::ScriptedDialogs dialogs;
        dialogs.expectModal([&](QWidget* w) {
            auto* j = qobject_cast<TF_DocumentosInconsistentes*>(w);
            EXPECT_NE(j, nullptr);
            // `EXPECT_NE` does not stop the function, so this return keeps a failed cast from
            // being dereferenced.
            if (!j)
                return 0;
            db::Query& q = *j->Q_DocumentosInconsistentes;
            for (int r = 0; r < q.recordCount(); ++r)
                numeros << q.fieldByName(QStringLiteral("NUMERO_DOCUMENTO")).valueAt(r).toDouble();
            return 0;
        });
        tela->ExibeNotasPainel(codigo);
        dialogs.verify();
        return numeros;
    }

    static inline bool preparado = false;
    static inline double romaneio = 0, antigo = 0;
    static inline std::map<std::string, double> notas;
};

TEST_F(PainelTest, EachCounterCountsItsInvoicesOfTheDate)
{
    abrePainel(kEmpresa);
    struct Caso {
        const char* campo;
        const char* esperado;
    };
    // QTD_AUTORIZADA is 2 because "faturada" and "autorizada sem pedido faturado" are both in
    // state A with form 1 on the date; QTD_FATURADA is 1 because only the first also has its order
    // in state F.
    const Caso casos[] = {{"QTD_FATURADA", "1"},     {"QTD_AUTORIZADA", "2"}, {"QTD_DIGITACAO", "1"},
                          {"QTD_PROCESSAMENTO", "1"}, {"QTD_CONTINGENCIA", "1"}, {"QTD_ANTERIORES", "1"},
                          {"QTD_DENEGADA", "1"},     {"QTD_CANCELADA", "1"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.campo);
        EXPECT_EQ(contador(QString::fromLatin1(c.campo)), QString::fromLatin1(c.esperado));
    }
    EXPECT_EQ(tela->Q_Painel->fieldByName(QStringLiteral("USUARIO_CONECTADO")).asString(),
              test::testUser().toUpper());

    // With company 0 chosen, every counter must fall back to "0" rather than keep the previous
    // company's figures.
    escolhe(0);
    tela->AtualizaPainel();
    for (const Caso& c : casos)
        EXPECT_EQ(contador(QString::fromLatin1(c.campo)), QStringLiteral("0")) << c.campo;
}

TEST_F(PainelTest, EachCodeListsTheInvoicesBehindItsCounter)
{
    abrePainel(kEmpresa);
    struct Caso {
        const char* codigo;
        std::vector<const char*> notas;
    };
    // "Faturadas" lists every normal invoice of the date, whatever the order's state.
    const Caso casos[] = {
        {"F", {"faturada", "autorizada sem pedido faturado", "digitacao", "processamento", "denegada"}},
        {"A", {"faturada", "autorizada sem pedido faturado"}},
        {"DI", {"digitacao"}},
        {"P", {"processamento"}},
        {"CO", {"contingencia"}},
        {"COA", {"contingencia anterior"}},
        {"D", {"denegada"}},
        {"C", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        QList<double> esperadas;
        // `at` throws on a key that was never seeded, where `operator[]` would quietly add a zero.
        for (const char* n : c.notas)
            esperadas << notas.at(n);
        // `listadas` keeps the window's row order, so comparing with a sorted list also checks
        // that invoices come in ascending number.
        std::sort(esperadas.begin(), esperadas.end());
        // A code without invoices raises a message instead of the list window, so it needs a
        // different dialog expectation.
        if (esperadas.isEmpty()) {
            test::ScriptedDialogs dialogs;
            dialogs.expectMessage(QStringLiteral("Sem dados para exibir!"), ui::Ok, ui::MsgType::Information);
            tela->ExibeNotasPainel(QString::fromLatin1(c.codigo));
            dialogs.verify();
        } else {
            EXPECT_EQ(listadas(QString::fromLatin1(c.codigo)), esperadas);
        }
    }
    // "Canceladas" lists normal-emission ones only: the contingency one above is not.
    escolhe(0);
    test::ScriptedDialogs dialogs;
    dialogs.expectMessage(QStringLiteral("Sem dados para exibir!"), ui::Ok, ui::MsgType::Information);
    tela->ExibeNotasPainel(QStringLiteral("A"));
    dialogs.verify();
}

TEST_F(PainelTest, ExibirNotasBringsTheLoadListsBackToTheScreen)
{
    abrePainel(kEmpresa);
    // A second invoice of the same load list is listed, and written, twice.
    test::ScriptedDialogs dialogs;
    dialogs.expectModal([&](QWidget* w) {
        auto* j = static_cast<TF_DocumentosInconsistentes*>(w);
        aperta(j->B_Localiza);
        return 0;
    });
    tela->ExibeNotasPainel(QStringLiteral("F"));
    dialogs.verify();

    // Code F lists five invoices, all on the same load list, so its number is expected five times;
    // `arg` fills every `%1` at once.
    EXPECT_EQ(scalar(QStringLiteral("SELECT string_agg(numero::text, ',') FROM korva.clausula_in WHERE chave = 99")),
              QStringLiteral("%1,%1,%1,%1,%1").arg(romaneio));
    for (QCheckBox* c : {tela->cbPendentes, tela->cbAptosFaturar, tela->cbFaturados, tela->cbAutorizados})
        EXPECT_TRUE(c->isChecked()) << c->objectName().toStdString();
    EXPECT_EQ(tela->exibindoNotasPaineis(), 1);
    // Both ends of the period become the load list's date, 9 March, not the invoicing date of 11
    // March.
    EXPECT_EQ(tela->DataInicial->date(), QDate(2026, 3, 9));
    EXPECT_EQ(tela->DataFinal->date(), QDate(2026, 3, 9));
}

TEST_F(PainelTest, TheDateControlDrivesTheLabelAndTheButtons)
{
    abrePainel(kEmpresa);
    dados->controleData(kEmpresa, QDate(2026, 4, 1), QStringLiteral("P"));
    dados->controleData(kEmpresa, QDate(2026, 4, 2), QStringLiteral("A"));
    dados->controleData(kEmpresa, QDate(2026, 4, 3), QStringLiteral("F"));
    struct Caso {
        const char* caso;
        QDate data;
        bool etiqueta;
        const char* texto;
        QColor cor;
        bool abrir, fechar;
    };
    // A date without a row behaves like a pending one: no label, and only opening is allowed. The
    // text and colour are compared only when the label is expected.
    const Caso casos[] = {
        {"pending", {2026, 4, 1}, false, "", {}, true, false},
        {"open", {2026, 4, 2}, true, "ABERTO", QColor(0, 128, 0), false, true},
        {"closed", {2026, 4, 3}, true, "FECHADO", QColor(128, 128, 128), true, false},
        {"no row", {2026, 4, 4}, false, "", {}, true, false},
    };
    empresaDaSessao(kEmpresa);
    // `isVisible` is true only if the ancestors are shown too, so the window has to be shown
    // before the visibility checks.
    tela->show();
    EXPECT_EQ(tela->pnlTopoPrincipalFaturamento->height(), 130);
    EXPECT_TRUE(tela->pnl_DataFaturamento->isVisible());
    EXPECT_FALSE(tela->pnl_dataFaturamentoOriginal->isVisible());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // Signals are left unblocked here, unlike in `abrePainel`: the date change alone must
        // update the label and buttons. Each case uses a new date, since setting an equal one
        // emits no change.
        tela->AdrockDateTimeEdit3_new->setDate(c.data);
        EXPECT_EQ(tela->pnl_EtiquetaSituacaoFat->isVisible(), c.etiqueta);
        if (c.etiqueta) {
            EXPECT_EQ(tela->pnl_EtiquetaSituacaoFat->text(), QString::fromLatin1(c.texto));
            EXPECT_EQ(tela->pnl_EtiquetaSituacaoFat->palette().color(QPalette::Window), c.cor);
        }
        EXPECT_EQ(tela->btn_abrir->isEnabled(), c.abrir);
        EXPECT_EQ(tela->btn_Fechar->isEnabled(), c.fechar);
    }
    tela->hide();
}

} // namespace
