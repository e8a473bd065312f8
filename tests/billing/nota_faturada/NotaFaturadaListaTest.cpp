#include "billing/Fixture.h"

#include "billing/impressao/U_Nota_Faturada_Detalhe_Impressao.h"
#include "billing/nota_faturada/U_Faturamento_Nota_Saida.h"
#include "billing/nota_faturada/U_Nota_Faturada.h"
#include "billing/nota_faturada/U_Nota_Faturada_Volumes.h"
#include "db/Field.h"
#include "db/Params.h"
#include "support/FaturamentoRun.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/DBGrid.h"

#include <QAction>
#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QSignalBlocker>
#include <gtest/gtest.h>

using namespace korva;
using test::UiDriver;

namespace {

const QString kExcluir = QStringLiteral("Deseja excluir registro?");
const QString kDesfazer = QStringLiteral("Deseja desfazer faturamento?");
using test::kConcluido;
const QString kSelecione = QStringLiteral("ATENÇÃO: É necessário selecionar a(s) nota(s) !");
const QString kLiberar = QStringLiteral("Deseja liberar as Notas Selecionadas para uma nova impressão? ");
const QString kLiberado = QStringLiteral("Processo concluído com sucesso!");

using test::n;

// The invoiced-documents list of a FRIG load list invoiced by the run, opened
// from the invoicing screen's "&Detalhes". Every test has its own company.
class NotaFaturadaListaTest : public test::FaturamentoFixture {
protected:
    void SetUp() override
    {
        FaturamentoFixture::SetUp();
        static int k = 0;
        ++k;
        m_empresa = 400 + k;
        cenario = std::make_unique<test::CenarioFaturamento>(session(), 900000.0 + k * 10000.0);
        cenario->empresa(m_empresa);
        empresaDaSessao(m_empresa);
        relogio(QDateTime(QDate(2026, 12, 16), QTime(10, 0)));
        configura(QStringLiteral("forma_faturamento = 'P', faturamento_manual = 1, controla_formulario = 0"));
        ui::setExceptionHandler([this](std::exception_ptr e) { erros << ui::exceptionText(e); });
        m_categoria = cenario->categoria();
    }

    void TearDown() override
    {
        ui::setExceptionHandler(nullptr);
        cenario.reset();
        FaturamentoFixture::TearDown();
    }

    void configura(const QString& valores)
    {
        if (scalar(QStringLiteral("SELECT count(*) FROM korva.config_korva")) == QLatin1String("0"))
            exec(QStringLiteral("INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0)"));
        exec(QStringLiteral("UPDATE korva.config_korva SET ") + valores);
    }

    // An order of the load list with one item of quantidade x valor.
    double pedido(double romaneio, double quantidade, double valor, const QVariant& condicao = {})
    {
        const double p = cenario->pedido(m_empresa, romaneio, m_categoria, condicao);
        cenario->item(p, quantidade, valor, quantidade * 10);
        return p;
    }

    void fatura(double romaneio) { cenario->fatura(romaneio, QDate(2026, 12, 16)); }

    // The invoice of an order.
    double nota(double pedido)
    {
        return scalar(QStringLiteral("SELECT sequencial_nota_saida FROM korva_mat.nota_saida WHERE sequencial_pedido = %1")
                          .arg(n(pedido)))
            .toDouble();
    }

    void situacao(double nota, const char* s)
    {
        exec(QStringLiteral("UPDATE korva_mat.nota_saida SET situacao = '%1' WHERE sequencial_nota_saida = %2")
                 .arg(QLatin1String(s), n(nota)));
    }

    // The invoicing screen on the company, standing on the load list.
    void telaNoRomaneio(double romaneio)
    {
        abre(m_empresa);
        test::listaTodosOsEstados(*tela);
        ASSERT_TRUE(tela->Q_Romaneio->locate(QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneio)) << romaneio;
    }

    // "&Detalhes" of the invoicing screen with the list driven by drive.
    void detalhes(test::ScriptedDialogs& dialogs, const std::function<void(TF_Nota_Faturada&)>& drive)
    {
        dialogs.expectModal([&drive](QWidget* w) {
            auto* lista = qobject_cast<TF_Nota_Faturada*>(w);
            EXPECT_TRUE(lista);
            if (lista)
                drive(*lista);
            return 0;
        });
        tela->Detalhes1->trigger();
        dialogs.verify();
    }

    static QStringList notas(TF_Nota_Faturada& l)
    {
        QStringList out;
        db::Query& q = *l.Q_Nota_Fiscal;
        for (int r = 0; r < q.recordCount(); ++r)
            out << n(q.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).valueAt(r).toDouble());
        return out;
    }

    static bool vai(TF_Nota_Faturada& l, double nota)
    {
        return l.Q_Nota_Fiscal->locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), nota);
    }

    std::unique_ptr<test::CenarioFaturamento> cenario;
    double m_empresa = 0;
    double m_categoria = 0;
    QStringList erros;
};

TEST_F(NotaFaturadaListaTest, DetalhesShowsTheLoadListsInvoicesWithTotalsOfTheValidOnes)
{
    const double r = cenario->romaneio(m_empresa);
    const double p1 = pedido(r, 1, 5), p2 = pedido(r, 2, 10), p3 = pedido(r, 3, 10);
    fatura(r);
    situacao(nota(p2), "C");
    telaNoRomaneio(r);

    test::ScriptedDialogs dialogs;
    detalhes(dialogs, [&](TF_Nota_Faturada& l) {
        EXPECT_EQ(l.windowTitle(), QStringLiteral("Notas Faturadas  -  Romaneio: ") + n(r));
        EXPECT_EQ(notas(l), (QStringList{n(nota(p1)), n(nota(p2)), n(nota(p3))}));
        QStringList titulos;
        for (int c = 0; c < l.DBGrid1->columnCount(); ++c)
            titulos << l.DBGrid1->model()->headerData(c, Qt::Horizontal).toString();
        EXPECT_EQ(titulos, (QStringList{"Pedido", "Categoria", "Nota Fiscal", "Cliente", "Razão Social", "Fantasia",
                                        "Valor", "Situação", "Boleto", "Duplicata", "Selo Fiscal", "Díg.", "Serie",
                                        "Emissão", "Saída"}));
        // A meatpacking list shows the trade name; no stamp column without stamps.
        EXPECT_TRUE(l.DBGrid1->isColumnHidden(4));
        EXPECT_FALSE(l.DBGrid1->isColumnHidden(5));
        EXPECT_TRUE(l.DBGrid1->isColumnHidden(10));
        EXPECT_EQ(l.DBGrid1->model()->index(2, 6).data().toString(), QStringLiteral("30,00"));
        EXPECT_EQ(l.DBGrid1->model()->index(1, 7).data().toString(), QStringLiteral("Cancelada"));
        EXPECT_EQ(l.DBGrid1->model()->index(0, 8).data().toString(), QStringLiteral("Sim"));
        EXPECT_EQ(l.lbl_quantidade->text(), QStringLiteral("3"));
        EXPECT_EQ(l.lbl_valor_total->text(), QStringLiteral("35,00"));
        // The items' weight of the valid invoices: 10 + 30.
        EXPECT_EQ(l.Q_Peso_Romaneio->fieldByName(QStringLiteral("PESO")).asFloat(), 40);
        EXPECT_EQ(l.Q_Nota_Fiscal->recNo(), 1);
    });
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    // The invoicing screen stands again on the load list.
    EXPECT_EQ(tela->RomaneioCorrente(), r);
}

TEST_F(NotaFaturadaListaTest, ButtonsAndColoursFollowTheCurrentInvoicesState)
{
    const double r = cenario->romaneio(m_empresa);
    pedido(r, 1, 5);
    const double ultimo = pedido(r, 1, 7);
    fatura(r);
    const double x = nota(ultimo);
    telaNoRomaneio(r);

    struct Caso {
        const char* situacao;
        bool imprime, modifica, exclui, cancela, desfaz, observacao;
        QColor cor;
    };
    const Caso casos[] = {
        {"G", true, true, true, false, true, true, Qt::darkGreen},
        {"I", true, false, false, false, false, false, Qt::black},
        {"C", false, false, false, false, true, false, Qt::gray},
        {"R", false, false, false, false, true, false, QColor(29, 158, 165)},
    };
    test::ScriptedDialogs dialogs;
    detalhes(dialogs, [&](TF_Nota_Faturada& l) {
        for (const Caso& k : casos) {
            SCOPED_TRACE(k.situacao);
            situacao(x, k.situacao);
            l.Ativa_Query(r);
            ASSERT_TRUE(vai(l, x));
            EXPECT_EQ(l.b_imprime_nota->isEnabled(), k.imprime);
            EXPECT_EQ(l.b_modifica->isEnabled(), k.modifica);
            EXPECT_EQ(l.b_excluir->isEnabled(), k.exclui);
            EXPECT_EQ(l.b_Cancelar->isEnabled(), k.cancela);
            EXPECT_EQ(l.B_Desfazer->isEnabled(), k.desfaz);
            EXPECT_EQ(l.SpeedButton2->isEnabled(), k.observacao);
            // The row's colour, seen from another row.
            l.Q_Nota_Fiscal->first();
            EXPECT_EQ(l.DBGrid1->model()->index(1, 2).data(Qt::ForegroundRole).value<QColor>(), k.cor);
            // A selected row is drawn in white.
            l.Q_Nota_Fiscal->last();
            l.DBGrid1->setCurrentRowSelected(true);
            l.Q_Nota_Fiscal->first();
            EXPECT_EQ(l.DBGrid1->model()->index(1, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
        }
        // Undo only for the highest number: not on the first row.
        situacao(x, "G");
        l.Ativa_Query(r);
        l.Q_Nota_Fiscal->first();
        EXPECT_FALSE(l.B_Desfazer->isEnabled());
        EXPECT_TRUE(l.b_excluir->isEnabled());
    });
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

TEST_F(NotaFaturadaListaTest, ListsOnlyTheCurrentLoadListsInvoicesNotItsChilds)
{
    const double mestre = cenario->romaneio(m_empresa);
    const double filho = cenario->romaneio(m_empresa, mestre);
    const double p1 = pedido(mestre, 1, 5), p2 = pedido(mestre, 1, 6);
    const double p3 = pedido(filho, 1, 7);
    fatura(mestre);
    fatura(filho);
    ASSERT_GT(nota(p3), 0);
    telaNoRomaneio(mestre);

    test::ScriptedDialogs dialogs;
    detalhes(dialogs, [&](TF_Nota_Faturada& l) {
        EXPECT_EQ(notas(l), (QStringList{n(nota(p1)), n(nota(p2))}));
        EXPECT_EQ(l.lbl_quantidade->text(), QStringLiteral("2"));
        EXPECT_EQ(l.lbl_valor_total->text(), QStringLiteral("11,00"));
    });
}

TEST_F(NotaFaturadaListaTest, DeleteTakesTheLoadListRowsAndTitlesOrKeepsThemAll)
{
    const double r = cenario->romaneio(m_empresa);
    const double condicao = cenario->condicao({30, 30});
    const double pa = pedido(r, 1, 50, condicao), pb = pedido(r, 1, 60, condicao), pc = pedido(r, 1, 70, condicao);
    fatura(r);
    const double a = nota(pa), b = nota(pb), c = nota(pc);
    for (double v : {a, a, b})
        cenario->insere(QStringLiteral("korva_ven.item_romaneio"), {{QStringLiteral("id_item_romaneio"), cenario->novaChave()},
                                                                    {QStringLiteral("sequencial_romaneio"), r},
                                                                    {QStringLiteral("sequencial_nota_saida"), v}});
    situacao(c, "C");
    // What stays of an invoice: the invoice, items, load-list rows, titles.
    const auto rastro = [this, r](double v) {
        return scalar(QStringLiteral("SELECT concat_ws('/',"
                                     " (SELECT count(*) FROM korva_mat.nota_saida WHERE sequencial_nota_saida = %2),"
                                     " (SELECT count(*) FROM korva_mat.item_saida_produto WHERE sequencial_nota_saida = %2),"
                                     " (SELECT count(*) FROM korva_ven.item_romaneio WHERE sequencial_romaneio = %1"
                                     "     AND sequencial_nota_saida = %2),"
                                     " (SELECT count(*) FROM korva_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = %2))")
                          .arg(n(r), n(v)));
    };
    ASSERT_EQ(rastro(a), "1/1/2/2");
    ASSERT_EQ(rastro(b), "1/1/1/2");
    const QString titulos = scalar(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber"));

    // The invoice's delete fails: nothing of it goes.
    ownerExec(QStringLiteral("CREATE FUNCTION korva_mat.teste_recusa_exclusao() RETURNS trigger LANGUAGE plpgsql AS $$"
                             " BEGIN RAISE EXCEPTION 'exclusao recusada'; END $$;"
                             "CREATE TRIGGER teste_recusa_exclusao BEFORE DELETE ON korva_mat.nota_saida FOR EACH ROW"
                             " WHEN (OLD.sequencial_nota_saida = %1) EXECUTE FUNCTION korva_mat.teste_recusa_exclusao()")
                  .arg(n(b)));
    telaNoRomaneio(r);
    test::ScriptedDialogs dialogs;
    detalhes(dialogs, [&](TF_Nota_Faturada& l) {
        ASSERT_TRUE(vai(l, b));
        ASSERT_TRUE(l.b_excluir->isEnabled());
        dialogs.expectMessage(kExcluir, ui::Yes);
        l.b_excluir->click();
        ASSERT_EQ(erros.size(), 1);
        EXPECT_TRUE(erros.first().contains(QStringLiteral("exclusao recusada"))) << erros.first().toStdString();
        EXPECT_EQ(rastro(b), "1/1/1/2");
        EXPECT_EQ(notas(l).size(), 3);

        // No: nothing asked goes.
        ASSERT_TRUE(vai(l, a));
        dialogs.expectMessage(kExcluir, ui::No);
        l.b_excluir->click();
        EXPECT_EQ(rastro(a), "1/1/2/2");

        // Yes (the grid's Ctrl+Del): the invoice goes with its items, load-list rows and titles.
        UiDriver::activate(&l);
        l.DBGrid1->setFocus();
        dialogs.expectMessage(kExcluir, ui::Yes);
        UiDriver::press(Qt::Key_Delete, l.DBGrid1, Qt::ControlModifier);
        EXPECT_EQ(rastro(a), "0/0/0/0");
        EXPECT_EQ(notas(l), (QStringList{n(b), n(c)}));
        EXPECT_EQ(l.lbl_valor_total->text(), QStringLiteral("60,00"));

        // A cancelled invoice: the menu entry does nothing.
        ASSERT_TRUE(vai(l, c));
        EXPECT_FALSE(l.b_excluir->isEnabled());
        l.Exclui2->trigger();
    });
    ownerExec(QStringLiteral("DROP TRIGGER teste_recusa_exclusao ON korva_mat.nota_saida;"
                             "DROP FUNCTION korva_mat.teste_recusa_exclusao()"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT count(*) FROM korva_fin.titulo_receber")).toInt(), titulos.toInt() - 2);
    EXPECT_EQ(erros.size(), 1);
}

TEST_F(NotaFaturadaListaTest, DeleteOnADistributedLoadListReleasesTheInvoicesBatches)
{
    const double r = cenario->romaneio(m_empresa, {}, {});
    const double pa = cenario->pedido(m_empresa, r, m_categoria, {});
    const double la = cenario->lote(cenario->item(pa, 1, 5, 10), QStringLiteral("L1"), 1, 10);
    const double pb = cenario->pedido(m_empresa, r, m_categoria, {});
    const double lb = cenario->lote(cenario->item(pb, 1, 6, 10), QStringLiteral("L2"), 1, 10);
    // Invoiced by the routine, then marked for distribution (a load list
    // marked before gets no invoice from it: the manual screen makes them).
    fatura(r);
    exec(QStringLiteral("UPDATE korva_ven.romaneio SET distribuir = 'C' WHERE sequencial_romaneio = %1").arg(n(r)));
    for (const auto& [lote, pedido] : {std::pair{la, pa}, std::pair{lb, pb}})
        exec(QStringLiteral("UPDATE korva_ven.item_pedido_lote SET distribuido = 1, id_item_saida_produto ="
                            " (SELECT i.sequencial_item_saida_produto FROM korva_mat.item_saida_produto i"
                            "    JOIN korva_mat.nota_saida n USING (sequencial_nota_saida) WHERE n.sequencial_pedido = %2)"
                            " WHERE id_item_pedido_lote = %1")
                 .arg(n(lote), n(pedido)));
    const auto lote = [this](double id) {
        return scalar(QStringLiteral("SELECT concat(distribuido, '/', id_item_saida_produto IS NULL)"
                                     "  FROM korva_ven.item_pedido_lote WHERE id_item_pedido_lote = %1").arg(n(id)));
    };
    ASSERT_EQ(lote(la), "1/f");
    telaNoRomaneio(r);

    test::ScriptedDialogs dialogs;
    detalhes(dialogs, [&](TF_Nota_Faturada& l) {
        ASSERT_TRUE(vai(l, nota(pa)));
        ASSERT_TRUE(l.b_excluir->isEnabled());
        dialogs.expectMessage(kExcluir, ui::Yes);
        l.b_excluir->click();
        EXPECT_EQ(notas(l), QStringList{n(nota(pb))});
    });
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    EXPECT_EQ(lote(la), "0/t");
    EXPECT_EQ(lote(lb), "1/f");
}

TEST_F(NotaFaturadaListaTest, UndoRemovesTheHighestInvoiceAndReapprovesItsOrder)
{
    const double r = cenario->romaneio(m_empresa);
    const double p1 = pedido(r, 1, 5), p2 = pedido(r, 1, 6);
    fatura(r);
    const double ultima = nota(p2);
    telaNoRomaneio(r);

    test::ScriptedDialogs dialogs;
    detalhes(dialogs, [&](TF_Nota_Faturada& l) {
        ASSERT_FALSE(l.B_Desfazer->isHidden());
        ASSERT_TRUE(vai(l, ultima));
        ASSERT_TRUE(l.B_Desfazer->isEnabled());
        dialogs.expectMessage(kDesfazer, ui::No);
        l.B_Desfazer->click();
        EXPECT_EQ(notas(l).size(), 2);

        dialogs.expectMessage(kDesfazer, ui::Yes).expectMessage(kConcluido);
        l.B_Desfazer->click();
        EXPECT_EQ(notas(l), QStringList{n(nota(p1))});
        EXPECT_EQ(l.lbl_quantidade->text(), QStringLiteral("1"));
        EXPECT_EQ(l.lbl_valor_total->text(), QStringLiteral("5,00"));
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT situacao FROM korva_ven.pedido WHERE sequencial_pedido = %1").arg(n(p2))), "A");
    EXPECT_EQ(scalar(QStringLiteral("SELECT situacao FROM korva_ven.pedido WHERE sequencial_pedido = %1").arg(n(p1))), "F");
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();

    // Without "P" invoicing there is no undo.
    configura(QStringLiteral("forma_faturamento = 'R'"));
    detalhes(dialogs, [&](TF_Nota_Faturada& l) { EXPECT_TRUE(l.B_Desfazer->isHidden()); });
}

TEST_F(NotaFaturadaListaTest, ReleaseReturnsTheSelectedPrintedInvoicesWithNumbersRaised)
{
    configura(QStringLiteral("controla_formulario = 1"));
    const double r = cenario->romaneio(m_empresa);
    const double p1 = pedido(r, 1, 5), p2 = pedido(r, 1, 6), p3 = pedido(r, 1, 7);
    fatura(r);
    const double a = nota(p1), b = nota(p2), c = nota(p3);
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET situacao = 'I', nota_saida = sequencial_nota_saida"
                        " WHERE sequencial_romaneio = %1").arg(n(r)));
    telaNoRomaneio(r);
    const auto estado = [this](double v) {
        return scalar(QStringLiteral("SELECT concat(nota_saida - sequencial_nota_saida, situacao) FROM korva_mat.nota_saida"
                                     " WHERE sequencial_nota_saida = %1").arg(n(v)));
    };

    test::ScriptedDialogs dialogs;
    detalhes(dialogs, [&](TF_Nota_Faturada& l) {
        ASSERT_FALSE(l.SpeedButton1->isHidden());
        ASSERT_TRUE(l.SpeedButton1->isEnabled());
        // Nothing selected, then the current row not among the selected.
        dialogs.expectMessage(kSelecione, ui::Ok, ui::MsgType::Information);
        l.SpeedButton1->click();
        ASSERT_TRUE(vai(l, a));
        l.DBGrid1->setCurrentRowSelected(true);
        ASSERT_TRUE(vai(l, c));
        l.DBGrid1->setCurrentRowSelected(true);
        ASSERT_TRUE(vai(l, b));
        dialogs.expectMessage(kSelecione);
        l.SpeedButton1->click();

        // No: nothing changes.
        ASSERT_TRUE(vai(l, c));
        dialogs.expectMessage(kLiberar, ui::No);
        l.SpeedButton1->click();
        EXPECT_EQ(estado(a), "0I");

        dialogs.expectMessage(kLiberar, ui::Yes).expectMessage(kLiberado);
        l.SpeedButton1->click();
        EXPECT_EQ(l.Q_Nota_Fiscal->fieldByName(QStringLiteral("SITUACAO")).asString(), "G");
        EXPECT_EQ(l.DBGrid1->selectedCount(), 0);
    });
    EXPECT_EQ(estado(a), "1000G");
    EXPECT_EQ(estado(b), "0I");
    EXPECT_EQ(estado(c), "1000G");
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

TEST_F(NotaFaturadaListaTest, SelectAllSelectsEveryRowAndStaysOnTheFirst)
{
    const double r = cenario->romaneio(m_empresa);
    pedido(r, 1, 5);
    pedido(r, 1, 6);
    pedido(r, 1, 7);
    fatura(r);
    telaNoRomaneio(r);
    test::ScriptedDialogs dialogs;
    detalhes(dialogs, [&](TF_Nota_Faturada& l) {
        l.Q_Nota_Fiscal->last();
        l.SelecionarTodos1->trigger();
        EXPECT_EQ(l.DBGrid1->selectedCount(), 3);
        EXPECT_EQ(l.Q_Nota_Fiscal->recNo(), 1);
    });
}

TEST_F(NotaFaturadaListaTest, StampTypedInTheGridIsSavedUnlessPrintedOnAnotherInvoice)
{
    exec(QStringLiteral("UPDATE korva_ven.parametros SET utiliza_selo_fiscal = 1 WHERE codigo_empresa = %1").arg(n(m_empresa)));
    const double r = cenario->romaneio(m_empresa);
    const double pa = pedido(r, 1, 5), pb = pedido(r, 1, 6);
    fatura(r);
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET selo_fiscal = 'S-1' WHERE sequencial_romaneio = %1").arg(n(r)));
    situacao(nota(pb), "I");
    telaNoRomaneio(r);
    const QString selo = QStringLiteral("SELECT concat(selo_fiscal_numero, '/', to_char(data_saida, 'YYYY-MM-DD HH24:MI'))"
                                        "  FROM korva_mat.nota_saida WHERE sequencial_nota_saida = %1")
                             .arg(n(nota(pa)));
    const QString antes = scalar(selo);

    test::ScriptedDialogs dialogs;
    detalhes(dialogs, [&](TF_Nota_Faturada& l) {
        EXPECT_FALSE(l.DBGrid1->isColumnHidden(10));
        ASSERT_TRUE(vai(l, nota(pb)));
        EXPECT_TRUE(l.DBGrid1->readOnly());
        ASSERT_TRUE(vai(l, nota(pa)));
        ASSERT_FALSE(l.DBGrid1->readOnly());
        QAbstractItemModel* m = l.DBGrid1->model();
        const int linha = l.Q_Nota_Fiscal->recNo() - 1;
        ASSERT_TRUE(m->setData(m->index(linha, 10), QStringLiteral("1234567")));

        // The same stamp is on the printed invoice: refused, the row stays in edit.
        dialogs.expectMessage(QStringLiteral("Este número de Selo Fiscal já foi impresso em outra nota! "
                                             "Informe o número correto! "),
                              ui::Ok, ui::MsgType::Information);
        ui::guard([&] { l.Q_Nota_Fiscal->post(); });
        EXPECT_EQ(l.Q_Nota_Fiscal->state(), db::DatasetState::Edit);
        EXPECT_EQ(scalar(selo), antes);

        l.Q_Nota_Fiscal->fieldByName(QStringLiteral("SELO_FISCAL")).setAsString(QStringLiteral("S-2"));
        ui::guard([&] { l.Q_Nota_Fiscal->post(); });
        EXPECT_FALSE(l.Q_Nota_Fiscal->updatesPending());
    });
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    // The stamp reached the database; the dates are kept as the day.
    EXPECT_EQ(scalar(selo), QStringLiteral("1234567/") + antes.section('/', 1));
}

TEST_F(NotaFaturadaListaTest, AnOrderTypedForAnInvoiceMustBeOnTheLoadListBeingInvoiced)
{
    const double r = cenario->romaneio(m_empresa);
    const double pa = pedido(r, 1, 5), pb = pedido(r, 1, 6);
    const double outro = cenario->romaneio(m_empresa);
    const double fora = pedido(outro, 1, 7);
    fatura(r);
    telaNoRomaneio(r);
    const double alvo = nota(pa);
    const QString gravado =
        QStringLiteral("SELECT sequencial_pedido FROM korva_mat.nota_saida WHERE sequencial_nota_saida = %1").arg(n(alvo));
    struct Caso {
        const char* caso;
        double pedido;
        bool aceito;
    };
    const Caso casos[] = {
        {"an order of another load list", fora, false},
        {"another order of this load list", pb, true},
    };
    test::ScriptedDialogs dialogs;
    detalhes(dialogs, [&](TF_Nota_Faturada& l) {
        ASSERT_TRUE(vai(l, alvo));
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.caso);
            l.Q_Nota_Fiscal->edit();
            l.Q_Nota_Fiscal->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setAsFloat(c.pedido);
            if (!c.aceito)
                dialogs.expectMessage(QStringLiteral("O Pedido digitado não consta no Romaneio a ser Faturado !"),
                                      ui::Ok, ui::MsgType::Information);
            ui::guard([&] { l.Q_Nota_Fiscal->post(); });
            EXPECT_EQ(l.Q_Nota_Fiscal->state(), c.aceito ? db::DatasetState::Browse : db::DatasetState::Edit);
            EXPECT_EQ(scalar(gravado), n(c.aceito ? c.pedido : pa));
            if (!c.aceito)
                l.Q_Nota_Fiscal->cancel();
        }
    });
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

TEST_F(NotaFaturadaListaTest, AnUninvoicedLoadListShowsNothingToPrint)
{
    const double r = cenario->romaneio(m_empresa);
    pedido(r, 1, 5);
    telaNoRomaneio(r);
    test::ScriptedDialogs dialogs;
    detalhes(dialogs, [&](TF_Nota_Faturada& l) {
        EXPECT_TRUE(l.Q_Nota_Fiscal->isEmpty());
        EXPECT_EQ(l.lbl_quantidade->text(), QStringLiteral("0"));
        EXPECT_EQ(l.lbl_valor_total->text(), QStringLiteral("0,00"));
        EXPECT_FALSE(l.b_imprime_nota->isEnabled());
        // Nothing selected to release.
        dialogs.expectMessage(kSelecione);
        l.SpeedButton1Click(l.SpeedButton1);
    });
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

TEST_F(NotaFaturadaListaTest, EachButtonReachesItsFunctionOrSaysItIsNotAvailableYet)
{
    const double r = cenario->romaneio(m_empresa);
    pedido(r, 1, 5);
    fatura(r);
    telaNoRomaneio(r);
    test::ScriptedDialogs dialogs;
    detalhes(dialogs, [&](TF_Nota_Faturada& l) {
        // Each names its function by the button's caption.
        const std::pair<ui::SpeedButton*, const char*> botoes[] = {
            {l.SpeedButton2, "Alterar Obs"},
        };
        for (const auto& [b, funcao] : botoes) {
            SCOPED_TRACE(b->objectName().toStdString());
            erros.clear();
            dialogs.expectMessage(QStringLiteral("A função \"%1\" ainda não está disponível nesta versão.")
                                      .arg(QString::fromUtf8(funcao)),
                                  ui::Ok, ui::MsgType::Information);
            b->setEnabled(true);
            b->click();
            EXPECT_EQ(dialogs.remaining(), 0);
            EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
        }
        // "&Boleto" opens the boleto print screen; "&Duplicata" with nothing
        // chosen asks for a choice.
        dialogs.expectModal([](QWidget* w) {
            EXPECT_TRUE(qobject_cast<TF_Nota_Faturada_Detalhe_Impressao*>(w));
            return 0;
        });
        l.b_imprime_boleto->setEnabled(true);
        l.b_imprime_boleto->click();
        EXPECT_EQ(dialogs.remaining(), 0);
        l.DBGrid1->clearSelectedRows();
        dialogs.expectMessage(QStringLiteral("ATENÇÃO: É necessário selecionar a(s) duplicata(s) !"));
        l.b_imprime_duplicata->setEnabled(true);
        l.b_imprime_duplicata->click();
        EXPECT_EQ(dialogs.remaining(), 0);
        // The volumes open on the list's own row, in edit.
        dialogs.expectModal([&l](QWidget* w) {
            EXPECT_TRUE(qobject_cast<TF_Nota_Faturada_Volumes*>(w));
            EXPECT_EQ(l.Q_Nota_Fiscal->state(), db::DatasetState::Edit);
            return 0;
        });
        l.b_volumes->setEnabled(true);
        l.b_volumes->click();
        EXPECT_EQ(dialogs.remaining(), 0);
        // Adding and modifying open the invoice detail form: on a new row
        // while adding, on the current one while modifying.
        for (ui::SpeedButton* b : {l.b_Adiciona, l.b_modifica}) {
            SCOPED_TRACE(b->objectName().toStdString());
            const bool novo = b == l.b_Adiciona;
            dialogs.expectModal([&l, novo](QWidget* w) {
                EXPECT_TRUE(qobject_cast<TF_Faturamento_Nota_Saida*>(w));
                EXPECT_EQ(l.Q_Nota_Fiscal->state(), novo ? db::DatasetState::Insert : db::DatasetState::Edit);
                EXPECT_EQ(l.novo_registro, novo ? 1 : 0);
                return 0;
            });
            b->setEnabled(true);
            b->click();
            EXPECT_EQ(dialogs.remaining(), 0);
            l.novo_registro = 0;
        }
        EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
    });
}

TEST_F(NotaFaturadaListaTest, FreightBillsCheckTheSelectionAndTheCaptionFollowsTheDatabase)
{
    configura(QStringLiteral("exportacao_frete = 1"));
    const double r = cenario->romaneio(m_empresa);
    const double p1 = pedido(r, 1, 5), p2 = pedido(r, 1, 6), p3 = pedido(r, 1, 7);
    fatura(r);
    situacao(nota(p3), "C");
    telaNoRomaneio(r);
    const auto frete = [this](double nota) {
        exec(QStringLiteral("INSERT INTO korva_pec.frete_ctrc (id_frete_ctrc, sequencial_nota_saida) VALUES (%1, %1)")
                 .arg(n(nota)));
    };
    const auto standIn = [](const char* botao) {
        return QStringLiteral("A função \"%1\" ainda não está disponível nesta versão.").arg(QString::fromUtf8(botao));
    };
    test::ScriptedDialogs dialogs;
    detalhes(dialogs, [&](TF_Nota_Faturada& l) {
        ASSERT_TRUE(vai(l, nota(p1)));
        EXPECT_FALSE(l.b_Exportacao_Frete->isHidden());
        EXPECT_EQ(l.b_Exportacao_Frete->text(), QStringLiteral("Gerar CTRC"));
        // Nothing chosen: the selection message, no freight screen.
        dialogs.expectMessage(kSelecione);
        l.b_Exportacao_Frete->click();
        EXPECT_EQ(dialogs.remaining(), 0);
        l.DBGrid1->setCurrentRowSelected(true);
        dialogs.expectMessage(standIn("Gerar CTRC"), ui::Ok, ui::MsgType::Information);
        l.b_Exportacao_Frete->click();
        EXPECT_EQ(dialogs.remaining(), 0);
        // One valid invoice left without a freight bill keeps "Gerar CTRC";
        // the cancelled one does not count.
        frete(nota(p1));
        dialogs.expectMessage(standIn("Gerar CTRC"), ui::Ok, ui::MsgType::Information);
        l.b_Exportacao_Frete->click();
        EXPECT_EQ(l.b_Exportacao_Frete->text(), QStringLiteral("Gerar CTRC"));
        frete(nota(p2));
        dialogs.expectMessage(standIn("Gerar CTRC"), ui::Ok, ui::MsgType::Information);
        l.b_Exportacao_Frete->click();
        EXPECT_EQ(l.b_Exportacao_Frete->text(), QStringLiteral("CTRC"));
        dialogs.expectMessage(standIn("CTRC"), ui::Ok, ui::MsgType::Information);
        l.b_Exportacao_Frete->click();
        EXPECT_EQ(dialogs.remaining(), 0);
        // A cancelled invoice disables the button: a click does nothing.
        ASSERT_TRUE(vai(l, nota(p3)));
        EXPECT_FALSE(l.b_Exportacao_Frete->isEnabled());
        l.b_Exportacao_FreteClick(l.b_Exportacao_Frete);
        EXPECT_EQ(dialogs.remaining(), 0);
    });
    EXPECT_TRUE(erros.isEmpty()) << erros.join('\n').toStdString();
}

} // namespace
