// The freight-bill list's prints and the cargo manifests on the demo's
// company 1 (fixed clock): the bill page as previewed, the print's roads
// through the destination check, a named routine and the title step, and
// the manifests made from a printed bill.
#include "core/RelogioLocal.h"
#include "core/TabelaExportacoes.h"
#include "db/DbError.h"
#include "db/Field.h"
#include "db/Query.h"
#include "db/Session.h"
#include "print/PreviewWindow.h"
#include "print/PrintError.h"
#include "print/RecordingSink.h"
#include "print/TRDprint.h"
#include "print/Transcript.h"
#include "shipping/fretes/U_Fretes_CTRC.h"
#include "shipping/fretes/U_Fretes_CTRC_Titulo.h"
#include "shipping/fretes/U_ManifestoCarga.h"
#include "shipping/fretes/U_ManifestoCargaDetalhe.h"
#include "support/Golden.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/DBEdit.h"
#include "ui/DBGrid.h"
#include "ui/DBLookupComboBox.h"
#include "ui/DBMemo.h"
#include "ui/SpeedButton.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QScopeGuard>
#include <functional>
#include <gtest/gtest.h>

using namespace korva;
using namespace Qt::Literals::StringLiterals;

namespace fretes_impressao {

// Loaded with the demo, handed to the server session and visible again in the cancellation stamp
// the tests expect. SetUp gives the application clock the same instant as separate numbers, so a
// change here must be made there too.
const QString kRelogio = u"2026-12-16 10:00:00"_s;

// What the recording routine named by imprime_ctrc saw.
struct Visto {
    // Zero means the routine never ran since the last reset; the other fields then hold their
    // defaults and say nothing.
    int chamadas = 0;
    bool imprimir = false;
    QVariantList selecionados;
    QString frete;
};
// A global because the routine is registered as a plain function pointer and has no fixture to
// write to. SetUp and each case of the routine test reset it, otherwise counts would carry over.
Visto g_visto;

// Copies the form's values while the call lasts, so the test can compare them after the click has
// returned. It prints nothing, which is why the cases that go through it expect no job in the
// sink.
void rotinaGravada(TRepasseCtrc** repasse)
{
    ++g_visto.chamadas;
    g_visto.imprimir = (*repasse)->Imprimir;
    g_visto.selecionados = (*repasse)->Selecionados;
    g_visto.frete = (*repasse)->Q_Fretes->fieldByName(u"NUMERO_CTRC"_s).asString();
}
// The comma expression registers the routine during static initialization, before a test runs; the
// bool is there just to carry the call. The name must stay equal to the one the cases write into
// imprime_ctrc.
const bool registrada = (TabelaExportacoes::Registra("ex_teste_impressao_ctrc", &rotinaGravada), true);

// A sink whose send fails once the check passed.
class EnvioFalha : public print::RecordingSink {
public:
    // Just the sending step is replaced; the destination check is inherited and still passes.
    // Nothing is recorded before the throw, so the failure shows up as an error text and not as a
    // job.
    void send(const print::PrintJob&, const print::Destination&) override
    {
        throw print::PrintError(u"Falha ao enviar para a impressora"_s);
    }
};

// The demo is loaded once for the suite, and what a test writes stays in the database for the next
// one. TearDown therefore restores the rows the tests touch, by fixed id ranges; a test using ids
// outside them, or changing another table, has to clean up by itself.
class FretesImpressaoTest : public test::DbTest {
protected:
    static void SetUpTestSuite()
    {
        DbTest::SetUpTestSuite();
        loadDemo(kRelogio);
    }

    void SetUp() override
    {
        DbTest::SetUp();
        // The last argument, false, makes the setting last for the session instead of the
        // transaction, so statements run later by the screens still see the fixed time.
        exec(u"SELECT set_config('korva.data_servidor', '%1', false)"_s.arg(kRelogio));
        exec(u"SELECT korva.pkg_korva__set_empresa(1)"_s);
        RelogioLocal::Define([] { return QDateTime(QDate(2026, 12, 16), QTime(10, 0)); });
        // Errors raised behind a click arrive here and not in the test body. Silent aborts are
        // dropped, the other texts are collected in erros; a test that provokes an error must
        // compare the list and clear it, or TearDown fails.
        ui::setExceptionHandler([this](std::exception_ptr e) {
            if (!ui::isSilentAbort(e))
                erros << ui::exceptionText(e);
        });
        g_visto = {};
        print::JobSink::setInstance(&sink);
    }

    void TearDown() override
    {
        // The installed sink is a member of the fixture, or a local in some cases, so the global
        // pointer is cleared before the object it points to goes away.
        print::JobSink::setInstance(nullptr);
        // Keeps the demo's three manifests and removes those the tests made. Manifests carry the
        // bill's id, so they go before the bills below.
        exec(u"DELETE FROM korva_pec.manifesto_carga WHERE id_manifesto_carga NOT IN (99711, 99712, 99713)"_s);
        // Puts back the demo's situations: 99711 printed, 99712 generated, 99713 cancelled. The
        // ELSE would cancel whatever else was in the table, so this has to follow the delete
        // above.
        exec(u"UPDATE korva_pec.manifesto_carga SET situacao = CASE id_manifesto_carga WHEN 99711 THEN 'I'"
             " WHEN 99712 THEN 'G' ELSE 'C' END"_s);
        // The range kept for bills made by frete(); an id outside 99780 to 99799 would survive
        // into the next test.
        exec(u"DELETE FROM korva_pec.frete_ctrc WHERE id_frete_ctrc BETWEEN 99780 AND 99799"_s);
        exec(u"DELETE FROM korva_mat.nota_saida WHERE sequencial_nota_saida BETWEEN 99900 AND 99999"_s);
        // A routine name left here would send the next test's prints through that routine instead
        // of the form.
        exec(u"UPDATE korva.config_korva SET imprime_ctrc = NULL"_s);
        ui::setExceptionHandler(nullptr);
        RelogioLocal::Define({});
        // Checked after the restoring statements. A collected error that no test compared and
        // cleared fails the test here, with its text.
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        DbTest::TearDown();
    }

    // A pending bill copied from the demo's first one with other values.
    void frete(int id, const QString& valores = u"{}"_s)
    {
        // Three jsonb objects are merged and the right one wins: the copied bill, then the new id
        // and number, then valores. So {"aliquota": 12} changes the rate alone, and a JSON null
        // turns a copied column into SQL NULL. The bill's number equals its id. The text is put
        // inside a quoted literal, so it must hold no single quote.
        exec(u"INSERT INTO korva_pec.frete_ctrc SELECT (jsonb_populate_record(NULL::korva_pec.frete_ctrc,"
             " to_jsonb(f) || jsonb_build_object('id_frete_ctrc', %1, 'numero_ctrc', %1) || '%2'::jsonb)).*"
             " FROM korva_pec.frete_ctrc f WHERE f.id_frete_ctrc = 99701"_s.arg(id).arg(valores));
    }

    // The caller owns the window and keeps it alive while using it. The global F_Fretes_CTRC is
    // set before activation. Tests on printed bills pass true, which clicks the box for them once
    // the list is open.
    std::unique_ptr<TF_Fretes_CTRC> abreLista(bool impressos = false)
    {
        auto lista = std::make_unique<TF_Fretes_CTRC>();
        F_Fretes_CTRC = lista.get();
        test::UiDriver::activate(lista.get());
        if (impressos)
            lista->CheckBox_Impressos->click();
        return lista;
    }

    // Ticks from a clean start and leaves the cursor on the last id given; an empty list just
    // clears the ticks. A failed ASSERT returns from this helper alone: the failure is recorded
    // but the calling test goes on.
    static void seleciona(TF_Fretes_CTRC& l, std::initializer_list<int> ids)
    {
        l.DBGrid1->clearSelectedRows();
        for (int id : ids) {
            ASSERT_TRUE(l.Q_Fretes->locate(u"ID_FRETE_CTRC"_s, id)) << id;
            l.DBGrid1->setCurrentRowSelected(true);
        }
    }

    // Checks the button first, so a hidden or disabled one is reported by its object name. On
    // failure the click is skipped and the caller continues.
    static void clica(QAbstractButton* b)
    {
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString();
        test::UiDriver::click(b);
    }

    QString situacao(int id)
    {
        return scalar(u"SELECT situacao FROM korva_pec.frete_ctrc WHERE id_frete_ctrc = %1"_s.arg(id));
    }

    // Gives number and situation in order of number, for example "52:G,53:G". The argument goes
    // into the WHERE clause as it is; the default, true, takes the whole table.
    QString manifestos(const QString& onde = u"true"_s)
    {
        return scalar(u"SELECT string_agg(concat_ws(':', numero_manifesto, situacao), ',' ORDER BY numero_manifesto)"
                      " FROM korva_pec.manifesto_carga WHERE %1"_s.arg(onde));
    }

    // n invoices of company 1 (numbers 7001...) on a manifest of the bill.
    void manifestoComNotas(int manifesto, int numero, int idFrete, int primeira, int n, const QString& obs)
    {
        exec(u"INSERT INTO korva_pec.manifesto_carga (id_manifesto_carga, numero_manifesto, data_emissao, situacao,"
             " observacao, id_frete_ctrc, codigo_empresa) VALUES (%1, %2, '2026-12-16', 'G', '%3', %4, 1)"_s
                 .arg(manifesto).arg(numero).arg(obs).arg(idFrete));
        // primeira is an offset and k starts at 1: with 40 and 33 the ids run from 99941 to 99973
        // and the numbers from 7041 to 7073. Calls in one test need ranges that don't overlap and
        // end by 99999, where TearDown stops deleting. Customers alternate between odd and even k.
        // The space in "k % 2" matters: written together, arg() would take it for a placeholder.
        exec(u"INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, situacao, nota_saida, serie,"
             " especie, codigo_cliente, valor_total) SELECT 99900 + %1 + k, 1, 'I', 7000 + %1 + k, '1', 'NFE',"
             " CASE WHEN k % 2 = 0 THEN 99702 ELSE 99705 END, 1000 + k * 10.5 FROM generate_series(1, %2) k"_s
                 .arg(primeira).arg(n));
        // The item takes its invoice's id, and the value repeats the formula of the invoice total
        // (k = 1 gives 1010.5). The two formulas have to change together.
        exec(u"INSERT INTO korva_pec.item_manifesto_carga (id_item_manifesto_carga, id_manifesto_carga,"
             " sequencial_nota_saida, valor_nota) SELECT 99900 + %1 + k, %2, 99900 + %1 + k, 1000 + k * 10.5"
             " FROM generate_series(1, %3) k"_s.arg(primeira).arg(manifesto).arg(n));
    }

    print::RecordingSink sink;
    QStringList erros;
};

// Runs corpo on the next modal window, which must be a Tela.
template <class Tela>
void naJanela(test::ScriptedDialogs& dialogs, std::function<void(Tela*)> corpo)
{
    // Must be queued before the click that opens the window, since that click returns after the
    // window has closed. With a window of another type corpo is skipped and the test fails through
    // the EXPECT.
    dialogs.expectModal([corpo = std::move(corpo)](QWidget* w) {
        auto* t = qobject_cast<Tela*>(w);
        EXPECT_TRUE(t) << (w ? w->metaObject()->className() : "nenhuma janela");
        if (t)
            corpo(t);
        return 0;
    });
}

// One preview of three bills lets a single golden text cover the variants. The observation's
// pieces make 28 + 2 + 15 + 200 = 245 characters, cut to 200. Its line break is written as an
// escape before it enters the JSON, because a JSON string can't hold raw control characters.
TEST_F(FretesImpressaoTest, TheBillPagesAsPreviewedFollowTheConsigneeTheRuralPartiesAndTheObservation)
{
    // 200 characters of observation and the insurance texts: past 390 in all.
    QString longa = (u"PRIMEIRA LINHA DA OBSERVACAO\r\nSEGUNDA LINHA  "_s + QString(u"ABCDEFGHIJ"_s).repeated(20)).left(200);
    // The consignee with CNPJ and I.E., a rate, an insurer and an observation
    // past 390 characters; I.E. only, a rural sender and a rural recipient
    // without an address of its own, rate 0; no consignee documents.
    frete(99780, u"{\"nome_consignatario\": \"ARMAZEM CENTRAL DE CARNES LTDA\", \"endereco_consignatario\":"
                 " \"RUA DAS INDUSTRIAS 500\", \"cidade_consignatario\": \"CAMPINAS\", \"uf_consignatario\": \"SP\","
                 " \"cpf_cnpj_consignatario\": \"33.845.172/0001-15\", \"rg_insc_consignatario\": \"110042490114\","
                 " \"seguradora\": \"COMPANHIA DE SEGUROS DE CARGAS DO PANTANAL E CERRADO S.A.\","
                 " \"numero_apolice\": \"AP-7788-2026-0001-MS-FRIGORIF\", \"averbacao\": \"AV-12-2026-MS-0000000000000000000000001\", \"aliquota\": 12,"
                 " \"responsavel_seguro\": 4, \"observacao\": \"%1\"}"_s.arg(longa.replace(u"\r\n"_s, u"\\r\\n"_s)));
    // The nulls overwrite what was copied from the demo bill; without them the recipient would
    // keep that bill's address and the rural property's would not be put to the test.
    frete(99781, u"{\"quempaga\": 1, \"rg_insc_consignatario\": \"283001122\", \"propriedade_rural_remetente\": 1,"
                 " \"id_propriedade_remetente\": 99701, \"propriedade_rural_destinatario\": 1,"
                 " \"id_propriedade_destinatario\": 99701, \"endereco_destinatario\": null,"
                 " \"cidade_destinatario\": null, \"uf_destinatario\": null, \"aliquota\": 0, \"numero_rntrc\": null}"_s);
    frete(99782, u"{\"nome_consignatario\": \"SEM DOCUMENTOS\", \"codigo_frete\": 12}"_s);
    exec(u"UPDATE korva_fis.empresa SET cidade = 'DOURADOS' WHERE codigo_empresa = 1"_s);
    // TearDown doesn't touch the company's row, so the guard puts the city back to NULL on
    // whatever path the test ends.
    const auto semCidade = qScopeGuard([this] {
        exec(u"UPDATE korva_fis.empresa SET cidade = NULL WHERE codigo_empresa = 1"_s);
    });
    test::ScriptedDialogs dialogs;
    auto lista = abreLista();
    seleciona(*lista, {99780, 99781, 99782});
    QString transcricao;
    // The transcript is taken while the preview is open, because the job is reached through the
    // window. The button check shows that this preview offers no way to print.
    dialogs.expectModal([&](QWidget* w) {
        auto* p = qobject_cast<print::PreviewWindow*>(w);
        EXPECT_TRUE(p);
        if (p) {
            transcricao = print::Transcript::of(p->job());
            EXPECT_FALSE(p->printButton()->isEnabled());
        }
        return 0;
    });
    clica(lista->B_Visualiza);
    dialogs.verify();
    test::expectGoldenIn(test::goldenDir(u"shipping"_s), u"frete_ctrc_paginas.txt"_s, transcricao.toUtf8());
    // A preview generates nothing.
    for (int id : {99780, 99781, 99782})
        EXPECT_EQ(situacao(id), u"P"_s);
    // Each CR and each LF becomes a space of its own, so the pair CR LF leaves two spaces between
    // C and D.
    EXPECT_EQ(TF_Fretes_CTRC::RemoveChar(u"A\rB\nC\r\nD"_s), u"A B C  D"_s);
}

// "&Imprime" asks the destination before the title step: a print that
// cannot run generates nothing; one that fails sending leaves the bill
// printed. "&Visualiza" through a named routine: no title step.
TEST_F(FretesImpressaoTest, ThePrintsRoadsByDestinationAndRoutine)
{
    // One row per road. The last fields state what is left afterwards: "P" with no title step when
    // the print was stopped early, "I" once the title dialog was confirmed, even if the sending
    // then failed.
    struct Caso {
        const char* nome;
        const char* botao;   // "imprime" or "visualiza"
        QString rotina;      // imprime_ctrc
        // Runs after the list is open and the case's sink is installed, just before the click, so
        // it may alter the form's printer settings or replace the sink.
        std::function<void(TF_Fretes_CTRC&, print::RecordingSink&)> prepara;
        QString mensagem;    // the error dialog, when one
        QString erro;        // the error form's text, when one
        bool titulo;         // the title dialog is asked
        const char* situacao;
        int chamadas;        // of the named routine
        // Counted in the case's own recording sink; the case that swaps in the failing sink
        // therefore expects 0.
        int enviados;        // jobs sent
    };
    // Declared before the table because a case's lambda holds a reference to it.
    EnvioFalha falha;
    const QString ctrc = QString::fromUtf16(FalhasImpressao::Ctrc.Texto);
    const Caso casos[] = {
        {"porta desconhecida", "imprime", {},
         [](TF_Fretes_CTRC& l, print::RecordingSink&) {
             // Without a sink in place the destination check goes by the form's own settings, and
             // the port LPT9 has no configuration to resolve to.
             print::JobSink::setInstance(nullptr);
             l.RDprint1->UsaGerenciadorImpr = false;
             l.RDprint1->PortaComunicacao = u"LPT9"_s;
         },
         {}, u"Porta de impressão não configurada: LPT9"_s, false, "P", 0, 0},
        {"rotina desconhecida", "imprime", u"ex_nao_existe"_s, {}, ctrc, {}, false, "P", 0, 0},
        {"destino recusado", "imprime", {},
         [](TF_Fretes_CTRC&, print::RecordingSink& s) { s.refusal = u"Impressora não encontrada no sistema de impressão: epson"_s; },
         {}, u"Impressora não encontrada no sistema de impressão: epson"_s, false, "P", 0, 0},
        {"visualiza pela rotina", "visualiza", u"ex_teste_impressao_ctrc"_s, {}, {}, {}, false, "P", 1, 0},
        {"imprime pela rotina", "imprime", u"ex_teste_impressao_ctrc"_s, {}, {}, {}, true, "I", 1, 0},
        {"imprime no formulário", "imprime", {}, {}, {}, {}, true, "I", 0, 1},
        {"falha no envio", "imprime", {},
         [&falha](TF_Fretes_CTRC&, print::RecordingSink&) { print::JobSink::setInstance(&falha); },
         {}, u"Falha ao enviar para a impressora"_s, true, "I", 0, 0},
    };
    // Every case gets a new pending bill, so a bill printed by one case can't decide the next.
    // Seven cases use 99783 to 99789, inside the range TearDown deletes.
    int id = 99783;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        frete(id, u"{\"quempaga\": 1, \"id_entidade_destinatario\": 99702}"_s);
        exec(u"INSERT INTO korva_pec.frete_ctrc_nota (id_frete_ctrc_nota, id_frete_ctrc, modelo_nf, nota_fiscal_propria,"
             " sequencial_nota_saida, numero_documento, serie, data_emissao, valor_total_nf)"
             " VALUES (%1, %1, '55', 1, 99701, 4801, '1', '2026-12-15', 18420)"_s.arg(id));
        // The quotes are added just around a real name; an empty routine becomes a bare NULL,
        // which selects the form's own print.
        exec(u"UPDATE korva.config_korva SET imprime_ctrc = %1"_s.arg(c.rotina.isEmpty() ? u"NULL"_s
                                                                                       : u"'"_s + c.rotina + u"'"_s));
        // Declared before the list so that it outlives it, and new for each case so that the job
        // count starts from zero.
        print::RecordingSink gravado;
        print::JobSink::setInstance(&gravado);
        g_visto = {};
        test::ScriptedDialogs dialogs;
        auto lista = abreLista();
        seleciona(*lista, {id});
        if (c.prepara)
            c.prepara(*lista, gravado);
        if (c.titulo)
            naJanela<TF_Fretes_CTRC_Titulo>(dialogs, [](TF_Fretes_CTRC_Titulo* t) {
                t->Vencimento_Receber->setDateTime(QDateTime(QDate(2027, 1, 15), QTime()));
                clica(t->B_OK);
            });
        if (!c.mensagem.isEmpty())
            dialogs.expectMessage(c.mensagem, ui::Ok, ui::MsgType::Error);
        clica(QString::fromLatin1(c.botao) == u"imprime"_s ? lista->B_Imprime : lista->B_Visualiza);
        dialogs.verify();
        // Compares the whole list, so an additional error fails as well as a missing one. Clearing
        // it afterwards keeps the expected text from failing the next case or TearDown.
        EXPECT_EQ(erros, c.erro.isEmpty() ? QStringList() : QStringList{c.erro});
        erros.clear();
        EXPECT_EQ(situacao(id), QString::fromLatin1(c.situacao));
        EXPECT_EQ(g_visto.chamadas, c.chamadas);
        if (c.chamadas) {
            EXPECT_EQ(g_visto.imprimir, QString::fromLatin1(c.botao) == u"imprime"_s);
            // The selection arrives as doubles, so the expected id is wrapped as a double too.
            EXPECT_EQ(g_visto.selecionados, QVariantList{QVariant(double(id))});
            EXPECT_EQ(g_visto.frete, QString::number(id));
        }
        EXPECT_EQ(gravado.jobs.size(), c.enviados);
        // The fixture's sink goes back before gravado leaves scope at the end of the iteration.
        print::JobSink::setInstance(&sink);
        ++id;
    }
}

// "&Manifesto" of a printed bill: only the edit screen, a new manifest
// numbered after the greatest of any company, the bill's number; adding
// twice lists its invoice once, with the save.
TEST_F(FretesImpressaoTest, AManifestOfThePrintedBillTakesTheNextNumberAndItsInvoicesOnce)
{
    // Number 41 belongs to company 2 while the session works in company 1, whose demo manifests
    // stop at 3. Getting 42 and not 4 proves that the numbering spans companies.
    exec(u"INSERT INTO korva_pec.manifesto_carga (id_manifesto_carga, numero_manifesto, situacao, codigo_empresa)"
         " VALUES (99790, 41, 'C', 2)"_s);
    test::ScriptedDialogs dialogs;
    auto lista = abreLista(true);
    seleciona(*lista, {99703});
    naJanela<TF_ManifestoCargaDetalhe>(dialogs, [&](TF_ManifestoCargaDetalhe* d) {
        db::Query& m = *d->Lista->Q_ManifestoCarga;
        EXPECT_EQ(m.fieldByName(u"NUMERO_MANIFESTO"_s).asString(), u"42"_s);
        EXPECT_EQ(m.fieldByName(u"NUMERO_CTRC"_s).asString(), u"3"_s);
        EXPECT_EQ(m.fieldByName(u"DATA_EMISSAO"_s).asDateTime().date(), QDate(2026, 12, 16));
        // The click gives the memo the focus before the typing. The text goes in as "doca 3" and
        // is expected in the table as "DOCA 3".
        test::UiDriver::click(d->DBMemo1);
        test::UiDriver::type(u"doca 3"_s, d->DBMemo1);
        // Clicked twice on purpose: the second click must add neither a row nor another number to
        // notas.
        clica(d->SpeedButton2);
        clica(d->SpeedButton2);
        EXPECT_EQ(d->Q_ManifestoCargaItem->recordCount(), 1);
        EXPECT_EQ(d->Q_ManifestoCargaItem->fieldByName(u"NOTA_SAIDA"_s).asString(), u"4803"_s);
        EXPECT_EQ(d->notas, u"4803"_s);
        clica(d->B_Grava);
    });
    clica(lista->SpeedButton1);
    dialogs.verify();
    // The inner join means a manifest saved without its item would give no row at all, so this one
    // text proves the header, the item count and the value together.
    EXPECT_EQ(scalar(u"SELECT concat_ws('|', m.situacao, m.id_frete_ctrc, m.codigo_empresa, m.usuario_emissao,"
                     " m.observacao, count(i.*), sum(i.valor_nota)) FROM korva_pec.manifesto_carga m"
                     " JOIN korva_pec.item_manifesto_carga i ON i.id_manifesto_carga = m.id_manifesto_carga"
                     " WHERE m.numero_manifesto = 42 GROUP BY m.id_manifesto_carga"_s),
              u"G|99703|1|KORVA_TESTE|DOCA 3|1|12330.00"_s);
}

// The bill under the cursor is no selection: "&Manifesto" asks for one,
// focuses the grid and opens no manifest.
TEST_F(FretesImpressaoTest, AManifestWithNoBillTickedAsksForOneAndOpensNothing)
{
    // This local hides the fixture's method of the same name; here it is a query run before and
    // after the click, and equal counts show that nothing was created.
    const QString manifestos = u"SELECT count(*) FROM korva_pec.manifesto_carga"_s;
    const QString antes = scalar(manifestos);
    test::ScriptedDialogs dialogs;
    auto lista = abreLista(true);
    seleciona(*lista, {});
    // Moves the cursor to a printed bill without ticking it, so the message can't be explained by
    // an empty list.
    ASSERT_TRUE(lista->Q_Fretes->locate(u"ID_FRETE_CTRC"_s, 99703));
    // The focus is first put elsewhere; otherwise the later check on the grid could pass without
    // the handler having moved it.
    lista->B_Imprime->setFocus();
    dialogs.expectMessage(u"É necessário selecionar o(s) fretes !"_s);
    clica(lista->SpeedButton1);
    dialogs.verify();
    EXPECT_EQ(QApplication::focusWidget(), lista->DBGrid1);
    EXPECT_EQ(scalar(manifestos), antes);
}

TEST_F(FretesImpressaoTest, TheFirstManifestIsOneAndABillWithoutInvoicesSavesItWithItsMessage)
{
    // With the table empty there is no greatest number to add to, and the screen must show 1. This
    // removes the demo's rows as well, which TearDown can't recreate, hence the inserts at the
    // end.
    exec(u"DELETE FROM korva_pec.manifesto_carga"_s);
    frete(99790, u"{\"situacao\": \"I\", \"notas_manifesto\": null}"_s);
    test::ScriptedDialogs dialogs;
    auto lista = abreLista(true);
    seleciona(*lista, {99790});
    naJanela<TF_ManifestoCargaDetalhe>(dialogs, [&](TF_ManifestoCargaDetalhe* d) {
        EXPECT_EQ(d->Lista->Q_ManifestoCarga->fieldByName(u"NUMERO_MANIFESTO"_s).asString(), u"1"_s);
        // Queued inside the window's callback, ahead of the click that raises it. The manifest is
        // later found as "1:G" although B_Grava is never clicked.
        dialogs.expectMessage(u"Nenhuma Nota Fiscal Encontrada para o Frete Informado!"_s);
        clica(d->SpeedButton2);
        EXPECT_EQ(d->Q_ManifestoCargaItem->recordCount(), 0);
        clica(d->B_Sair);
    });
    clica(lista->SpeedButton1);
    dialogs.verify();
    EXPECT_EQ(manifestos(), u"1:G"_s);
    // The demo's manifests come back for the other tests.
    exec(u"DELETE FROM korva_pec.manifesto_carga"_s);
    // Ids and situations must match those TearDown keeps and resets. The manifests are inserted
    // before the items that refer to them.
    ownerExec(u"INSERT INTO korva_pec.manifesto_carga (id_manifesto_carga, numero_manifesto, data_emissao, situacao,"
              " observacao, id_frete_ctrc, codigo_empresa) VALUES (99711, 1, '2026-12-16', 'I', 'ENTREGA NA DOCA 3',"
              " 99703, 1), (99712, 2, '2026-12-16', 'G', 'SEGUNDA VIAGEM', 99703, 1), (99713, 3, '2026-12-16', 'C',"
              " NULL, 99701, 1)"_s);
    ownerExec(u"INSERT INTO korva_pec.item_manifesto_carga (id_item_manifesto_carga, id_manifesto_carga,"
              " sequencial_nota_saida, valor_nota) VALUES (99711, 99711, 99703, 12330.00),"
              " (99712, 99712, 99703, 12330.00), (99713, 99713, 99701, 18420.00)"_s);
}

// Another user saved the number the screen read: the save takes the next.
TEST_F(FretesImpressaoTest, TwoConnectionsSavingNewManifestsGetTwoNumbers)
{
    test::ScriptedDialogs dialogs;
    auto lista = abreLista(true);
    seleciona(*lista, {99703});
    naJanela<TF_ManifestoCargaDetalhe>(dialogs, [&](TF_ManifestoCargaDetalhe* d) {
        EXPECT_EQ(d->Lista->Q_ManifestoCarga->fieldByName(u"NUMERO_MANIFESTO"_s).asString(), u"4"_s);
        {
            // The other connection writes number 4 after the screen has read it and before the
            // save, and is closed by the end of this block. The save must then end up with 5
            // instead of repeating 4.
            const test::ConnPtr outra = database().connect();
            test::runAsData(outra.get(), u"INSERT INTO korva_pec.manifesto_carga (id_manifesto_carga, numero_manifesto,"
                                         " situacao, codigo_empresa) VALUES (99791, 4, 'G', 1)"_s);
        }
        clica(d->B_Grava);
    });
    clica(lista->SpeedButton1);
    dialogs.verify();
    EXPECT_EQ(manifestos(u"numero_manifesto >= 4"_s), u"4:G,5:G"_s);
}

// The manifest list's buttons by state, its cancel and release.
TEST_F(FretesImpressaoTest, TheManifestListsButtonsFollowTheStateAndItsCancelAndReleaseAsk)
{
    test::ScriptedDialogs dialogs;
    TF_ManifestoCarga lista;
    test::UiDriver::activate(&lista);
    // Both boxes are clicked so that the printed and the cancelled manifest can be located along
    // with the generated one.
    for (QCheckBox* c : {lista.cbImpressos, lista.cbCancelados})
        c->click();
    struct Caso {
        int id;
        bool altera, imprime, libera, cancela;
    };
    // In order: a generated manifest can be altered, printed and cancelled; a printed one released
    // or cancelled; a cancelled one just released. B_Exclui is checked against the same flag as
    // B_Altera.
    for (const Caso& c : {Caso{99712, true, true, false, true}, Caso{99711, false, false, true, true},
                          Caso{99713, false, false, true, false}}) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(lista.Q_ManifestoCarga->locate(u"ID_MANIFESTO_CARGA"_s, c.id));
        EXPECT_EQ(lista.B_Altera->isEnabled(), c.altera);
        EXPECT_EQ(lista.B_Exclui->isEnabled(), c.altera);
        EXPECT_EQ(lista.B_Print->isEnabled(), c.imprime);
        EXPECT_EQ(lista.B_Libera->isEnabled(), c.libera);
        EXPECT_EQ(lista.B_Cancela->isEnabled(), c.cancela);
    }
    // The loop left the cursor on 99713, which can't be cancelled, so the row has to be found
    // again.
    ASSERT_TRUE(lista.Q_ManifestoCarga->locate(u"ID_MANIFESTO_CARGA"_s, 99711));
    // Answering No must leave the row as it was; the same question is then answered Yes.
    dialogs.expectMessage(u"Deseja Realmente Cancelar o MANIFESTO ??"_s, ui::No);
    clica(lista.B_Cancela);
    EXPECT_EQ(manifestos(u"id_manifesto_carga = 99711"_s), u"1:I"_s);
    dialogs.expectMessage(u"Deseja Realmente Cancelar o MANIFESTO ??"_s, ui::Yes);
    clica(lista.B_Cancela);
    EXPECT_EQ(scalar(u"SELECT concat_ws('|', situacao, usuario_cancelamento, data_cancelamento)"
                     " FROM korva_pec.manifesto_carga WHERE id_manifesto_carga = 99711"_s),
              u"C|KORVA_TESTE|2026-12-16 10:00:00"_s);
    // Located again after the cancel, so the release is asked for this manifest. It shows that a
    // cancelled manifest, too, returns to 'G'.
    ASSERT_TRUE(lista.Q_ManifestoCarga->locate(u"ID_MANIFESTO_CARGA"_s, 99711));
    dialogs.expectMessage(u"Deseja Voltar o MANIFESTO para a Situação Gerada ??"_s, ui::Yes);
    clica(lista.B_Libera);
    EXPECT_EQ(manifestos(u"id_manifesto_carga = 99711"_s), u"1:G"_s);
    dialogs.verify();
}

// Two workstations on the manifest list: what another user did to a
// manifest after the list was read (printed it, cancelled it) is not
// overwritten by a cancel or a release from the list as it shows it.
TEST_F(FretesImpressaoTest, TheManifestListsCancelAndReleaseKeepAnotherUsersChange)
{
    struct Caso {
        const char* what;
        int id;
        // The SET part of the other workstation's update, placed in the statement as it is.
        const char* byB;
        bool libera; // else cancel
        // concat_ws skips NULL, so a manifest with no cancelling user reads "I" with no bar.
        const char* depois; // situation|cancelling user
    };
    const Caso casos[] = {
        {"release of a manifest B cancelled", 99711, "situacao = 'C', usuario_cancelamento = 'OUTRA_ESTACAO'", true,
         "C|OUTRA_ESTACAO"},
        {"cancel of a manifest B printed", 99712, "situacao = 'I'", false, "I"},
        {"cancel of a manifest B cancelled", 99711, "situacao = 'C', usuario_cancelamento = 'OUTRA_ESTACAO'", false,
         "C|OUTRA_ESTACAO"},
    };
    test::ConnPtr outra = database().connect2();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.what);
        // The same manifest serves two cases, so situations and the cancelling user are reset
        // before each list is opened; otherwise the first case's result would already satisfy the
        // third.
        exec(u"UPDATE korva_pec.manifesto_carga SET situacao = CASE id_manifesto_carga WHEN 99711 THEN 'I'"
             " WHEN 99712 THEN 'G' ELSE 'C' END, usuario_cancelamento = NULL"_s);
        test::ScriptedDialogs dialogs;
        TF_ManifestoCarga lista;
        test::UiDriver::activate(&lista);
        for (QCheckBox* b : {lista.cbImpressos, lista.cbCancelados})
            b->click();
        ASSERT_TRUE(lista.Q_ManifestoCarga->locate(u"ID_MANIFESTO_CARGA"_s, c.id));
        // The order makes the conflict: the list has read the row, then the other connection
        // changes it. The screen still shows the old situation, so its button is enabled and its
        // question is still asked.
        test::runAsData(outra.get(), u"UPDATE korva_pec.manifesto_carga SET %1 WHERE id_manifesto_carga = %2"_s
                                         .arg(QString::fromLatin1(c.byB))
                                         .arg(c.id));
        if (c.libera) {
            dialogs.expectMessage(u"Deseja Voltar o MANIFESTO para a Situação Gerada ??"_s, ui::Yes);
            clica(lista.B_Libera);
        } else {
            dialogs.expectMessage(u"Deseja Realmente Cancelar o MANIFESTO ??"_s, ui::Yes);
            clica(lista.B_Cancela);
        }
        dialogs.verify();
        // The refusal must be the one error raised, naming the table and the key of the row; the
        // query below then confirms that the other user's values are still there.
        EXPECT_EQ(erros, QStringList{db::RowConflict::text(u"KORVA_PEC.MANIFESTO_CARGA, ID_MANIFESTO_CARGA = %1"_s.arg(c.id))});
        erros.clear();
        EXPECT_EQ(scalar(u"SELECT concat_ws('|', situacao, usuario_cancelamento) FROM korva_pec.manifesto_carga"
                         " WHERE id_manifesto_carga = %1"_s.arg(c.id)),
                  QString::fromLatin1(c.depois));
    }
}

// Rows 9 to 41: forty rows as 33 and 7, each page with header and footer;
// exactly 33 leave a page with the footer alone; two manifests of one bill
// print together. The printed manifest becomes 'I'; a refused printer marks
// none.
TEST_F(FretesImpressaoTest, TheManifestPagesAndWhatAPrintMarks)
{
    frete(99792, u"{\"situacao\": \"I\", \"placa\": \"HQW4C81\"}"_s);
    frete(99793, u"{\"situacao\": \"I\"}"_s);
    frete(99794, u"{\"situacao\": \"I\"}"_s);
    exec(u"UPDATE korva_fis.empresa SET cidade = 'DOURADOS' WHERE codigo_empresa = 1"_s);
    const auto semCidade = qScopeGuard([this] {
        exec(u"UPDATE korva_fis.empresa SET cidade = NULL WHERE codigo_empresa = 1"_s);
    });
    // The offsets 0, 40, 80 and 90 keep the invoice ranges apart. The last two manifests share
    // bill 99794, which makes them the pair that prints together.
    manifestoComNotas(99792, 50, 99792, 0, 40, u"QUARENTA NOTAS"_s);
    manifestoComNotas(99793, 51, 99793, 40, 33, u"TRINTA E TRES"_s);
    manifestoComNotas(99794, 52, 99794, 80, 2, u"PRIMEIRO"_s);
    manifestoComNotas(99795, 53, 99794, 90, 1, u"SEGUNDO"_s);
    test::ScriptedDialogs dialogs;
    TF_ManifestoCarga lista;
    test::UiDriver::activate(&lista);
    struct Caso {
        int manifesto;
        const char* golden;
        int paginas;
    };
    for (const Caso& c : {Caso{99792, "manifesto_40_notas.txt", 2}, Caso{99793, "manifesto_33_notas.txt", 2},
                          Caso{99794, "manifesto_dois_do_frete.txt", 1}}) {
        SCOPED_TRACE(c.golden);
        // Emptied for each case so that a count of 1 and index 0 refer to the print just made.
        sink.jobs.clear();
        ASSERT_TRUE(lista.Q_ManifestoCarga->locate(u"ID_MANIFESTO_CARGA"_s, c.manifesto));
        clica(lista.B_Print);
        ASSERT_EQ(sink.jobs.size(), 1);
        EXPECT_EQ(sink.jobs[0].job.pages.size(), c.paginas);
        test::expectGoldenIn(test::goldenDir(u"shipping"_s), QString::fromLatin1(c.golden),
                             print::Transcript::of(sink.jobs[0].job).toUtf8());
    }
    // 53 stays 'G' although it was printed along with 52: from the manifest list, the print marks
    // the manifest under the cursor and not the other one of its bill.
    EXPECT_EQ(manifestos(u"id_manifesto_carga BETWEEN 99792 AND 99795"_s), u"50:I,51:I,52:I,53:G"_s);
    // A refused printer: nothing sent, the manifest stays generated, from
    // either screen.
    exec(u"UPDATE korva_pec.manifesto_carga SET situacao = 'G' WHERE id_manifesto_carga BETWEEN 99792 AND 99795"_s);
    sink.jobs.clear();
    sink.refusal = u"Impressora não encontrada no sistema de impressão: epson"_s;
    // The situations were changed directly in the table, so the list is read again before its row
    // is used.
    lista.Atualizar();
    ASSERT_TRUE(lista.Q_ManifestoCarga->locate(u"ID_MANIFESTO_CARGA"_s, 99794));
    clica(lista.B_Print);
    EXPECT_EQ(erros, QStringList{*sink.refusal});
    erros.clear();
    auto fretes = abreLista(true);
    seleciona(*fretes, {99794});
    // With the preview off, the print goes straight to the destination and meets the refusal. It
    // is turned on again below for the successful road.
    fretes->RDprint->OpcoesPreview.Preview = false;
    clica(fretes->B_ImprimeManifesto);
    EXPECT_EQ(erros, QStringList{*sink.refusal});
    erros.clear();
    EXPECT_TRUE(sink.jobs.isEmpty());
    EXPECT_EQ(manifestos(u"id_manifesto_carga BETWEEN 99794 AND 99795"_s), u"52:G,53:G"_s);
    // The bill list's print previews both manifests of the bill and marks both.
    sink.refusal.reset();
    fretes->RDprint->OpcoesPreview.Preview = true;
    dialogs.expectModal([](QWidget* w) {
        auto* p = qobject_cast<print::PreviewWindow*>(w);
        EXPECT_TRUE(p);
        if (p) {
            EXPECT_EQ(p->pageCount(), 1);
            // Here the print button is hidden, whereas the bill preview shows it disabled. Both
            // manifests end up marked although the preview offers no button to print them.
            EXPECT_FALSE(p->printButton()->isVisible());
        }
        return 0;
    });
    clica(fretes->B_ImprimeManifesto);
    dialogs.verify();
    EXPECT_EQ(manifestos(u"id_manifesto_carga BETWEEN 99794 AND 99795"_s), u"52:I,53:I"_s);
}

} // namespace fretes_impressao
