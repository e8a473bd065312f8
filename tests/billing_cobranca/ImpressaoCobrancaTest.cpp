/*
 * Prints duplicates, boletos and delivery orders from the invoicing screen and from the list of
 * invoiced documents, over database rows built for the test at hand. Two exported routines stand
 * in for the configured duplicate layout and bank routine and log what they were handed in
 * g_chamadas, while a recording printer keeps the pages of the page printing. The fixture sets up
 * companies, banks, accounts and counters and scripts the dialogs. Expected dialogs are queued
 * before the button press that opens them, and the tests then read the log, the pages and the
 * titles' numbers in the database.
 */
#include "banking/engine/gbCobranca.h"
#include "billing/Fixture.h"

#include "banking/ModeloPagina.h"
#include "banking/U_MensagemNossoNumero.h"
#include "billing/impressao/U_Nota_Faturada_Detalhe_Impressao.h"
#include "billing/impressao/U_Ordem_Carregamento.h"
#include "billing/nota_faturada/U_Nota_Faturada.h"
#include "core/TabelaExportacoes.h"
#include "db/Field.h"
#include "db/Format.h"
#include "db/Params.h"
#include "db/Session.h"
#include "framework/NumEdit.h"
#include "framework/U_Preview.h"
#include "print/JobSink.h"
#include "print/RecordingSink.h"
#include "print/ReportPrinter.h"
#include "print/ReportViewer.h"
#include "support/FaturamentoRun.h"
#include "support/Golden.h"
#include "support/ScriptedDialogs.h"
#include "support/UiDriver.h"
#include "ui/Abort.h"
#include "ui/DBGrid.h"
#include "ui/RadioGroup.h"

#include <QAbstractButton>
#include <QDateEdit>
#include <QRadioButton>
#include <QLabel>
#include <QScopeGuard>
#include <gtest/gtest.h>

using namespace korva;
using namespace Qt::StringLiterals;

namespace korva {
namespace {

// What the test layouts saw when they were called.
struct Chamada {
    // chave0 and chave1 are read from the table korva.clausula_in at the moment of the call, while
    // clausula_in is the string held by the form. The tests compare the two because the routes
    // fill them differently.
    QString clausula_in, chave0, chave1;
    // Starts as true so that a test expecting false passes only when the layout really ran and
    // copied a cleared flag from the form.
    bool verificou = true;
    bool comLista = false;
    QString sql;
    QStringList titulos;
    QStringList brancos; // per title: the blank columns instrucao and observacao_especie
};
// Global because the layouts are free functions that cannot see the fixture. It outlives a test,
// so SetUp clears it, and loops that print several times clear it again before each print.
QList<Chamada> g_chamadas;

// Returns the numbers stored under one key as a comma list in numeric order, so the order in which
// the user chose the invoices is lost here. With no rows string_agg yields null, which reads as an
// empty string; tests use that to show that a key was not filled.
QString chave(int k)
{
    db::Query q;
    q.setSql(u"SELECT string_agg(numero::text, ',' ORDER BY numero) FROM korva.clausula_in WHERE chave = %1"_s.arg(k));
    q.open();
    return q.field(0).asString();
}

} // namespace

void teste_duplicata_cobranca(TRepasseImpressao** Form)
{
    // Copies the values instead of keeping the form pointer, because the tests look at them after
    // the print has returned and the form may have moved on.
    Chamada c;
    c.comLista = Form && *Form == F_Nota_Faturada;
    c.clausula_in = (*Form)->clausula_in;
    c.verificou = (*Form)->VerificouCondEspeciais;
    c.chave0 = chave(0);
    c.chave1 = chave(1);
    g_chamadas << c;
}

// As the banks' routines do: opens the query as handed, numbers the titles
// from the first number and marks them printed.
void teste_boleto_cobranca(db::Query** Query, TRDprint**)
{
    db::Query& q = **Query;
    Chamada c;
    c.sql = q.sqlText();
    c.chave0 = chave(0);
    q.close();
    q.open();
    // Read once from the first row, before the loop: the query carries the first number as a
    // column, and the numbers of the later titles are counted from it here.
    double numero = q.fieldByName(u"numero_primeiro_boleto"_s).asFloat();
    for (q.first(); !q.eof(); q.next()) {
        const QString titulo = q.fieldByName(u"sequencial_titulo_receber"_s).asString();
        c.titulos << titulo;
        QStringList b;
        for (const QString& coluna : {u"instrucao"_s, u"observacao_especie"_s}) {
            // A column that the query does not have is logged as a dash, and a present one in
            // quotes. A single blank in both columns therefore gives ' '|' ', which can be told
            // from an empty value and from a missing column.
            db::Field* f = q.findField(coluna);
            b << (f ? u"'"_s + f->asString() + u"'"_s : u"-"_s);
        }
        c.brancos << b.join(u'|');
        db::Params p;
        // Sent as text with no decimals and no exponent. A first number of 100000000000 has to
        // arrive as those twelve digits, since the tests compare the stored text.
        p.add(u"numero"_s).setAsString(QString::number(numero, 'f', 0));
        p.add(u"titulo"_s).setAsFloat(titulo.toDouble());
        db::Session::defaultSession()->exec(u"update KORVA_FIN.TITULO_RECEBER set NUMERO_TITULO_BANCO = :numero, "
                                            "SITUACAO = 'I' where SEQUENCIAL_TITULO_RECEBER = :titulo"_s,
                                            p);
        // Two titles with a first number of 8001 become 8001 and 8002. A double holds whole
        // numbers of this size exactly, so the count does not drift.
        numero += 1;
    }
    g_chamadas << c;
}

} // namespace korva

// The configuration columns name these routines as ex_ followed by the function name, as in
// ex_teste_duplicata_cobranca. Renaming a function means changing the SQL in the fixture and in
// the tests too.
KORVA_EXPORTACAO(A_NotaFaturada, teste_duplicata_cobranca);
KORVA_EXPORTACAO(B, teste_boleto_cobranca);

namespace {

// Writes a key or number held as double in plain digits. The default format would turn seven-digit
// keys into exponent form, which would break both the SQL and the expected strings.
QString n(double v) { return QString::number(v, 'f', 0); }

// A box or an option clicked as a user does: only when shown and enabled.
void clica(QAbstractButton* b)
{
    // A failed ASSERT returns from this helper only, so the button is not clicked but the calling
    // test goes on; the failure is still recorded against it.
    ASSERT_TRUE(b->isVisible()) << b->objectName().toStdString() << " is hidden";
    ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString() << " is disabled";
    b->click();
}

// The option of a radio group chosen by a click on it.
void escolheOpcao(ui::RadioGroup& g, int indice)
{
    // Finds the button by its text, so the order of the child widgets does not matter. An index
    // outside the items gives an empty text through value(), and when no button matches, the
    // failure after the loop is reported.
    for (QRadioButton* b : g.findChildren<QRadioButton*>())
        if (b->text() == g.items().value(indice)) {
            ASSERT_TRUE(g.isVisible()) << g.objectName().toStdString() << " is hidden";
            ASSERT_TRUE(g.isEnabled()) << g.objectName().toStdString() << " is disabled";
            clica(b);
            // Reads the index back from the group, which shows that the click reached the group's
            // own state and not just the button.
            EXPECT_EQ(g.itemIndex(), indice);
            return;
        }
    ADD_FAILURE() << "no option " << indice << " in " << g.objectName().toStdString();
}

// Boletos sent to the page printer, page by page.
class ImpressoraGravada : public print::ReportPrinter {
public:
    // Pages of successive jobs are joined in one flat list, and the jobs are counted apart. Two
    // pages with one job mean the boletos went out together; two pages with two jobs mean they
    // were printed separately.
    void print(const QList<print::ReportPage>& pages, const QString&, int) override
    {
        paginas << pages;
        ++trabalhos;
    }
    QList<print::ReportPage> paginas;
    int trabalhos = 0;
};

// The condition is tried on the text of one placed item at a time, so a text that the page splits
// over two items is not found. The search stops at the first match.
bool temTexto(const print::ReportPage& p, const std::function<bool(const QString&)>& teste)
{
    for (const print::PlacedItem& i : p.items)
        if (teste(i.text))
            return true;
    return false;
}

// Load lists of invoices made by the invoicing routine, each order one
// invoice of 300,00 in one title; banks 341 (numbered by the bank) and 107
// (by its account), each with an account of its own per test.
class ImpressaoCobrancaTest : public test::FaturamentoFixture {
protected:
    // Order matters here: the scenario has to exist before the categories and bank accounts that
    // take keys from it, and the company before the accounts that belong to it.
    void SetUp() override
    {
        FaturamentoFixture::SetUp();
        // Gives every test its own pair of companies and its own key range, so that rows of one
        // test do not meet those of the next. The first test in the process gets companies 3102
        // and 3103 and a key base of 3110000, the second 3104, 3105 and 3120000.
        static int k = 0;
        ++k;
        m_empresa = 3100 + k * 2;
        cenario = std::make_unique<test::CenarioFaturamento>(session(), 3100000.0 + k * 10000.0);
        cenario->empresa(m_empresa);
        // The second company is in another line of business. Tests use it for the paths where the
        // invoices travel as a list and not through the key table.
        cenario->empresa(m_empresa + 1, u"AGRI"_s);
        empresaDaSessao(m_empresa);
        // Fixes the day to 16/12/2026, the date romaneioFaturado invoices on and the base date
        // that the range dialog is expected to propose.
        relogio(QDateTime(QDate(2026, 12, 16), QTime(10, 0)));
        // The configuration is set below by an UPDATE, which would change nothing in an empty
        // table, so a row is put there first.
        if (scalar(u"SELECT count(*) FROM korva.config_korva"_s) == u"0")
            exec(u"INSERT INTO korva.config_korva (ativa_log_auditoria) VALUES (0)"_s);
        exec(u"UPDATE korva.config_korva SET forma_faturamento = 'P', controla_formulario = 0, "
             "calculo_faturamento = NULL, imprime_duplicata = 'ex_teste_duplicata_cobranca'"_s);
        // Errors that reach the handler are collected as text, except silent aborts. An empty
        // erros after a refusal therefore shows that the press ended with its message box and a
        // silent abort, not with an error of another kind.
        ui::setExceptionHandler([this](std::exception_ptr e) {
            if (!ui::isSilentAbort(e))
                erros << ui::exceptionText(e);
        });
        // Page printing goes to the recorder from here on. The instance is a plain pointer to a
        // member of this fixture, so TearDown has to take it back before the fixture is destroyed.
        print::ReportPrinter::setInstance(&impressora);
        g_chamadas.clear();
        m_categoria = cenario->categoria();
        bancos();
    }

    void TearDown() override
    {
        // The printer and the handler both point into this fixture, so they are withdrawn first.
        // The scenario was built on the session and is released before the base class tears down.
        print::ReportPrinter::setInstance(nullptr);
        ui::setExceptionHandler(nullptr);
        cenario.reset();
        FaturamentoFixture::TearDown();
    }

    // Places both counters next to the end of a range, so that printing shows a warning. Bank 341
    // counts on its own row: 99 leads to 100, the last number of the range 1 to 100. Bank 107
    // counts on its account: 499 leads to 500, with 505 as the end and a warning asked for when 10
    // or fewer remain.
    void bancos()
    {
        m_conta341 = cenario->novaChave();
        m_conta107 = cenario->novaChave();
        // Banks and agencies are shared between tests, so they are inserted only when absent,
        // while the accounts are new each time. The UPDATEs then put the counters back to their
        // starting values and point the banks at this test's accounts. Bank 341 names a routine
        // that is exported above, bank 107 one that no export has.
        exec(uR"sql(
INSERT INTO korva_fin.banco (codigo_banco, nome) VALUES (341, 'ITAÚ'), (107, 'BBM') ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, digito, nome)
VALUES (341, 341, '0057', '1', 'AG 341'), (107, 107, '0001', '2', 'AG 107') ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, digito, nome,
                                      codigo_empresa, codigo_cedente, digito_cedente, numero_boleto,
                                      nosso_numero_ini, nosso_numero_fim, flag_mensagem, quantidade_resta_msg)
VALUES (%1, 341, '12345', '6', 'CONTA ITAÚ', %3, '1234', '5', 0, 1, 100, 0, 0),
       (%2, 107, '67890', '1', 'CONTA BBM', %3, '4321', '0', 499, 1, 505, 1, 10);
UPDATE korva_fin.banco SET tipo_numeracao_boleto = 'B', numero_boleto = 99, sequencial_conta_corrente = %1,
                           local_pagamento = NULL, procedure_imprime_boleto = 'ex_teste_boleto_cobranca'
 WHERE codigo_banco = 341;
UPDATE korva_fin.banco SET tipo_numeracao_boleto = 'C', numero_boleto = 0, sequencial_conta_corrente = %2,
                           local_pagamento = NULL, procedure_imprime_boleto = 'ex_nao_existe'
 WHERE codigo_banco = 107;
)sql"_s.arg(n(m_conta341), n(m_conta107), n(m_empresa)));
    }

    // A load list of the company with one invoiced order per value.
    double romaneioFaturado(double empresa, int notas)
    {
        // The orders must be on the load list, with their items, before fatura runs, because it
        // invoices the list as a whole. An item of 10 by 30 gives the 300,00 of each invoice.
        const double r = cenario->romaneio(empresa);
        for (int i = 0; i < notas; ++i) {
            const double p = cenario->pedido(empresa, r, m_categoria, {});
            cenario->item(p, 10, 30, 100);
        }
        cenario->fatura(r, QDate(2026, 12, 16));
        return r;
    }

    // Sorted by invoice number, so that index 0 is the same invoice on each call. Tests rely on
    // this when they read the list again after a print.
    QList<double> notas(double romaneio)
    {
        db::Query q;
        q.setSql(u"SELECT sequencial_nota_saida FROM korva_mat.nota_saida WHERE sequencial_romaneio = %1 "
                 "ORDER BY nota_saida"_s.arg(n(romaneio)));
        q.open();
        QList<double> l;
        for (; !q.eof(); q.next())
            l << q.field(0).asFloat();
        return l;
    }

    // The invoice's titles at a bank, its collection kind on the bank's
    // wallet, and the kind approved for the bank's account.
    void titulosNoBanco(double nota, int banco)
    {
        // The titles take their company from the invoice, so the helper serves both companies. The
        // approval is tied to the collection kind and the account; two invoices may share a kind,
        // and ON CONFLICT lets the second call pass. A bank other than 341 gets the account of
        // bank 107.
        exec(uR"sql(
UPDATE korva_fin.titulo_receber t SET codigo_banco = %2, codigo_empresa = n.codigo_empresa
  FROM korva_fin.relacionamento_titulo_receber r, korva_mat.nota_saida n
 WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber AND r.sequencial_nota_saida = %1
   AND n.sequencial_nota_saida = r.sequencial_nota_saida;
UPDATE korva_fin.especie_cobranca e SET codigo_carteira = '109', codigo_banco = 341
  FROM korva_ven.pedido p, korva_mat.nota_saida n
 WHERE n.sequencial_nota_saida = %1 AND p.sequencial_pedido = n.sequencial_pedido
   AND e.id_especie_cobranca = p.id_especie_cobranca;
UPDATE korva_nfe.nota_fiscal f SET situacao = 'A'
  FROM korva_mat.nota_saida n WHERE n.sequencial_nota_saida = %1 AND f.id_nota_fiscal = n.id_nota_fiscal;
INSERT INTO korva_fin.homologacao_boleto (id_especie_cobranca, sequencial_conta_corrente, homologado)
SELECT p.id_especie_cobranca, %3, 1
  FROM korva_ven.pedido p JOIN korva_mat.nota_saida n ON n.sequencial_pedido = p.sequencial_pedido
 WHERE n.sequencial_nota_saida = %1
ON CONFLICT DO NOTHING;
)sql"_s.arg(n(nota))
                 .arg(banco)
                 .arg(n(banco == 341 ? m_conta341 : m_conta107)));
    }

    // Gives number and status joined by a slash, as in 8001/I. concat treats null as empty, so a
    // title never numbered reads as a lone slash, where the || operator would make the whole text
    // null. Several titles would be joined by a blank in no fixed order, so the callers use
    // invoices with one title.
    QString numeroBanco(double nota)
    {
        return scalar(u"SELECT string_agg(concat(t.numero_titulo_banco, '/', t.situacao), ' ') "
                      "FROM korva_fin.titulo_receber t JOIN korva_fin.relacionamento_titulo_receber r "
                      "ON r.sequencial_titulo_receber = t.sequencial_titulo_receber "
                      "WHERE r.sequencial_nota_saida = %1"_s.arg(n(nota)));
    }

    void situacao(double nota, const char* s)
    {
        exec(u"UPDATE korva_mat.nota_saida SET situacao = '%1' WHERE sequencial_nota_saida = %2"_s.arg(
            QLatin1String(s), n(nota)));
    }

    // The range dialog answered with these values and OK.
    static std::function<int(QWidget*)> intervalo(double inicial, double final_, double boleto = 0, double banco = 0,
                                                  int tipo = 0)
    {
        // Captures by value, because the dialog opens long after intervalo has returned. A dialog
        // of another type fails the test and is left without being touched. When the kind of print
        // is hidden, the value it still holds must equal tipo, so a leftover laser choice would be
        // noticed.
        return [=](QWidget* w) {
            auto* d = qobject_cast<TF_Faturamento_Impressao_Parametros*>(w);
            EXPECT_TRUE(d);
            if (!d)
                return 0;
            d->Romaneio_Inicial->SetValue(inicial);
            d->Romaneio_Final->SetValue(final_);
            // Hidden for the duplicates and delivery orders: nothing to choose.
            if (d->rgTipoImpressao->isVisible())
                escolheOpcao(*d->rgTipoImpressao, tipo);
            else
                EXPECT_EQ(d->rgTipoImpressao->itemIndex(), tipo);
            // Both fields get the same number, since the dialog asks for it twice and refuses a
            // difference.
            d->boleto_1->SetValue(boleto);
            d->boleto_2->SetValue(boleto);
            d->CurrencyEdit1->SetValue(banco);
            test::UiDriver::pressButton(d->B_OK);
            return 0;
        };
    }

    // The invoiced-documents list on the load list, the given invoices chosen.
    TF_Nota_Faturada& lista(double romaneio, const QList<double>& escolhidas = {})
    {
        // Works on the global list form, so the tests open the invoicing screen with abre before
        // calling this.
        TF_Nota_Faturada& l = *F_Nota_Faturada;
        // Shown, so that its buttons can be pressed.
        test::UiDriver::activate(&l);
        l.Ativa_Query(romaneio);
        for (double k : escolhidas) {
            // The selection acts on the current row, so each invoice is located first. The rows
            // are selected in the order given, and the cursor ends on the last one; both effects
            // matter to the duplicates tests.
            EXPECT_TRUE(l.Q_Nota_Fiscal->locate(u"SEQUENCIAL_NOTA_SAIDA"_s, k));
            l.DBGrid1->setCurrentRowSelected(true);
        }
        return l;
    }

    // "&Boleto" of the list with its screen driven by drive.
    void boletosDaLista(test::ScriptedDialogs& dialogs, double romaneio,
                        const std::function<void(TF_Nota_Faturada_Detalhe_Impressao&)>& drive)
    {
        // The handler is queued before the press because the press opens the screen modally and
        // returns only once it is closed. For the same reason drive can be captured by reference:
        // it is still alive while the screen runs.
        dialogs.expectModal([&drive](QWidget* w) {
            auto* t = qobject_cast<TF_Nota_Faturada_Detalhe_Impressao*>(w);
            EXPECT_TRUE(t);
            if (t)
                drive(*t);
            return 0;
        });
        test::UiDriver::pressButton(lista(romaneio).b_imprime_boleto);
    }

    // Writes the text of the range warning into the caller's string when the warning opens, so
    // that string must outlive the scripted dialogs. It stays empty when no warning came.
    static std::function<int(QWidget*)> avisoFaixa(QString& texto)
    {
        return [&texto](QWidget* w) {
            auto* m = qobject_cast<TF_MensagemNossoNumero*>(w);
            EXPECT_TRUE(m);
            if (m)
                texto = m->lblMensagem->text();
            return 0;
        };
    }

    // Hands out the keys of the test and builds its orders and invoices. Held by pointer so that
    // SetUp can create it once the session exists and TearDown can release it at a chosen moment.
    std::unique_ptr<test::CenarioFaturamento> cenario;
    ImpressoraGravada impressora;
    QStringList erros;
    double m_empresa = 0, m_categoria = 0, m_conta341 = 0, m_conta107 = 0;
};

const QString kZero = u"Romaneio inicial e/ou final deve ser maior que ZERO !"_s;
const QString kMaior = u"Romaneio inicial não pode ser maior que o final !"_s;
const QString kPrimeiro = u"Digite o número do primeiro boleto!"_s;
const QString kConfere = u"Número do boleto não confere! Digite novamente!"_s;
const QString kLaserZero = u"Na Impressão a Laser não é permitido o banco 0!"_s;

// The dialog's OK checks in their order; a refusal keeps it open.
TEST_F(ImpressaoCobrancaTest, ParametrosRecusasEmOrdem)
{
    struct Caso {
        const char* nome;
        bool boleto;   // the boleto print's fields shown
        int tipo;      // 0 dot matrix, 1 laser
        double inicial, final_, b1, b2, banco;
        QString mensagem; // empty: accepted
        bool limpos = false;
    };
    // Each row breaks one rule and satisfies those tested before it. The row with -3 shows that
    // negatives are refused like zero. Laser with bank 0 has no first number either, yet gets the
    // bank message, so the number is not demanded for laser. The duplicates row with a leftover
    // laser choice and bank 0 is accepted, so that check applies only while the boleto fields are
    // shown.
    const Caso casos[] = {
        {"0 to 5", true, 0, 0, 5, 7, 7, 0, kZero},
        {"-3 to 5", true, 0, -3, 5, 7, 7, 0, kZero},
        {"10 to 5", true, 0, 10, 5, 7, 7, 0, kMaior},
        {"no first boleto", true, 0, 1, 5, 0, 0, 0, kPrimeiro},
        {"1000 against 1001", true, 0, 1, 5, 1000, 1001, 0, kConfere, true},
        {"laser with bank 0", true, 1, 1, 5, 0, 0, 0, kLaserZero},
        {"dot matrix with bank 0", true, 0, 1, 5, 7, 7, 0, {}},
        {"laser with bank 341", true, 1, 1, 5, 0, 0, 341, {}},
        {"duplicates after a laser print", false, 1, 1, 5, 0, 0, 0, {}},
        {"duplicates, 10 to 5", false, 1, 10, 5, 0, 0, 0, kMaior},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TF_Faturamento_Impressao_Parametros d;
        // The kind is chosen with the boleto fields shown; for the duplicates
        // it stays as the last boleto print left it.
        d.MostraCamposBoleto(true);
        test::UiDriver::activate(&d);
        escolheOpcao(*d.rgTipoImpressao, c.tipo);
        // Closes the dialog and shows it again without the boleto fields, keeping the kind already
        // chosen, as happens when duplicates are printed after a boleto run.
        if (!c.boleto) {
            d.hide();
            d.MostraCamposBoleto(false);
            test::UiDriver::activate(&d);
        }
        d.Romaneio_Inicial->SetValue(c.inicial);
        d.Romaneio_Final->SetValue(c.final_);
        d.boleto_1->SetValue(c.b1);
        d.boleto_2->SetValue(c.b2);
        d.CurrencyEdit1->SetValue(c.banco);
        // An accepted case queues no message, and verify checks the script after the press, so
        // both a message that did not come and a wrong outcome are noticed.
        test::ScriptedDialogs dialogs;
        if (!c.mensagem.isEmpty())
            dialogs.expectMessage(c.mensagem);
        test::UiDriver::pressButton(d.B_OK);
        dialogs.verify();
        EXPECT_EQ(d.Confirmado, c.mensagem.isEmpty());
        // Checked for the refused cases too: the method is taken from the chosen option even when
        // the dialog stays open.
        EXPECT_EQ(d.Metodo_Impressao, c.tipo == 0 ? u"M"_s : u"L"_s);
        if (c.limpos) {
            // Both cleared, the cursor back in the first (which shows its zero).
            EXPECT_EQ(d.boleto_1->Value(), 0);
            EXPECT_TRUE(d.boleto_1->hasFocus());
            EXPECT_TRUE(d.boleto_2->text().isEmpty());
        }
        // The bank is compared only after an accepted OK, when the dialog hands its values over.
        if (c.mensagem.isEmpty()) {
            EXPECT_EQ(d.Banco, c.banco);
        }
    }
}

// The base date counts only when an order of the range is priced by an
// index other than 1.
TEST_F(ImpressaoCobrancaTest, DataBaseSoComIndice)
{
    // The first load list gets a price table with index 1, the second one with index 3. The three
    // ranges below cover the first alone, both together and the second alone, so one order with
    // another index is enough to enable the date.
    const double r1 = romaneioFaturado(m_empresa, 1);
    const double r2 = romaneioFaturado(m_empresa, 1);
    const double t1 = cenario->novaChave(), t2 = cenario->novaChave();
    exec(u"INSERT INTO korva_ven.tabela_preco (sequencial_tabela_preco, codigo_indice) VALUES (%1, 1), (%2, 3);"
         "UPDATE korva_ven.pedido SET sequencial_tabela_preco = %1 WHERE sequencial_romaneio = %3;"
         "UPDATE korva_ven.pedido SET sequencial_tabela_preco = %2 WHERE sequencial_romaneio = %4"_s.arg(
             n(t1), n(t2), n(r1), n(r2)));
    struct Caso {
        double inicial, final_;
        bool habilitada;
    };
    for (const Caso& c : {Caso{r1, r1, false}, Caso{r1, r2, true}, Caso{r2, r2, true}}) {
        SCOPED_TRACE(c.final_);
        TF_Faturamento_Impressao_Parametros d;
        // Starts from a date far from the session's day, so that finding 16/12/2026 afterwards
        // proves that the dialog filled it in.
        d.AdrockDateTimeEdit1->setDate(QDate(2020, 1, 1));
        d.Romaneio_Inicial->SetValue(c.inicial);
        d.Romaneio_Final->SetValue(c.final_);
        // The exit handler is called directly, as no real change of focus takes place in this
        // test. Both ends of the range must be set before it, since it looks up the orders between
        // them.
        d.Romaneio_FinalExit(d.Romaneio_Final);
        EXPECT_EQ(d.AdrockDateTimeEdit1->isEnabled(), c.habilitada);
        if (c.habilitada) {
            EXPECT_EQ(d.AdrockDateTimeEdit1->date(), QDate(2026, 12, 16));
        }
    }
}

// The range's valid invoices under keys 1 and 0 and in the list's
// clausula_in, the conditions unchecked; cancelled invoices stay out.
TEST_F(ImpressaoCobrancaTest, DuplicatasDoIntervalo)
{
    const double r1 = romaneioFaturado(m_empresa, 2);
    const double r2 = romaneioFaturado(m_empresa, 1);
    const QList<double> a = notas(r1), b = notas(r2);
    // Of the three invoices one is cancelled and one has status I. The expected list holds the
    // untouched one and the one with status I, so only C keeps an invoice out here.
    situacao(a[1], "C");
    situacao(b[0], "I");
    abre(m_empresa);
    // Set to true beforehand, so that the false seen by the layout shows that the range print
    // cleared it.
    F_Nota_Faturada->VerificouCondEspeciais = true;

    test::ScriptedDialogs dialogs;
    dialogs.expectModal(intervalo(r1, r2));
    tela->b_imprime_duplicataClick(nullptr);
    dialogs.verify();
    ASSERT_EQ(g_chamadas.size(), 1);
    const Chamada& c = g_chamadas[0];
    // The second list was invoiced later and has the higher key, so this order agrees with the
    // numeric sort of chave as well as with the order in clausula_in.
    const QString esperadas = n(a[0]) + u',' + n(b[0]);
    EXPECT_TRUE(c.comLista);
    EXPECT_EQ(c.chave1, esperadas);
    EXPECT_EQ(c.chave0, esperadas);
    EXPECT_EQ(c.clausula_in, esperadas);
    EXPECT_FALSE(c.verificou);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();

    // A range without invoices; a name no export has.
    struct Caso {
        double inicial, final_;
        const char* config;
        QString mensagem;
    };
    // The first row uses load lists 1000 to 2000 past the last one made here. The key bases of two
    // tests lie 10000 apart, so this gap stays away from the lists of the next test.
    const Caso casos[] = {
        {r2 + 1000, r2 + 2000, "ex_teste_duplicata_cobranca", u"Não há duplicatas a serem impressas !"_s},
        {r1, r2, "ex_nao_existe", u"Não foi possível executar a impressão da(s) duplicata(s)!"_s},
        {r1, r2, "", u"Não foi possível executar a impressão da(s) duplicata(s)!"_s},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.config);
        g_chamadas.clear();
        // Changed while the screen stays open: the name of the routine is looked up when printing,
        // so the next click already uses it.
        exec(u"UPDATE korva.config_korva SET imprime_duplicata = '%1'"_s.arg(QLatin1String(k.config)));
        test::ScriptedDialogs d;
        d.expectModal(intervalo(k.inicial, k.final_));
        d.expectMessage(k.mensagem);
        tela->b_imprime_duplicataClick(nullptr);
        d.verify();
        EXPECT_TRUE(g_chamadas.isEmpty());
    }
}

// Two load lists' delivery orders in the preview; a second print keeps the
// logo read by the first.
TEST_F(ImpressaoCobrancaTest, OrdemDeEntregaDeDoisRomaneios)
{
    // The company's data and logo appear on the printed order, so they are given fixed values that
    // the stored golden text can match.
    exec(u"UPDATE korva_fis.empresa SET razao_social = 'FRIGORÍFICO KORVA LTDA', cidade = 'Dourados', uf = 'MS', cgc = '11.222.333/0001-81', "
         "inscricao_estadual = '283.001.001', fone = '6734100000', endereco = 'Rodovia BR 163', numero = '12', "
         "cep = '79800000', logotipo = decode('89504e470d0a1a0a0000000d4948445200000001000000010802000000"
         "907753de0000000c49444154789c63f8cfc0000003010100c9fe92ef0000000049454e44ae426082', 'hex') "
         "WHERE codigo_empresa = %1"_s.arg(n(m_empresa)));
    const double r1 = romaneioFaturado(m_empresa, 1);
    const double r2 = romaneioFaturado(m_empresa, 2);
    // Departure, vehicle and driver are the same for both lists, which leaves the load-list
    // numbers and the invoices as what differs between them.
    exec(u"UPDATE korva_ven.romaneio SET data_saida = '2026-12-05 07:30', placa_veiculo = 'ABC1D23', "
         "nome_motorista = 'João Motorista' WHERE sequencial_romaneio IN (%1, %2)"_s.arg(n(r1), n(r2)));
    // Stable texts for the golden: the keys of this test's rows are its own.
    exec(u"UPDATE korva_mat.nota_saida n SET nota_saida = 900 + (SELECT count(*) FROM korva_mat.nota_saida m "
         "WHERE m.sequencial_romaneio IN (%1, %2) AND m.sequencial_nota_saida <= n.sequencial_nota_saida) "
         "WHERE n.sequencial_romaneio IN (%1, %2);"
         "UPDATE korva_fin.cliente c SET razao_social = 'Cliente da nota ' || n.nota_saida "
         "FROM korva_mat.nota_saida n WHERE n.codigo_cliente = c.codigo_cliente AND n.sequencial_romaneio IN (%1, %2);"
         "INSERT INTO korva_ven.produto (sequencial_produto, descricao, quantidade_caixa) "
         "SELECT DISTINCT i.sequencial_produto, 'Produto', 1 FROM korva_mat.item_saida_produto i "
         "JOIN korva_mat.nota_saida n ON n.sequencial_nota_saida = i.sequencial_nota_saida "
         "WHERE n.sequencial_romaneio IN (%1, %2)"_s.arg(n(r1), n(r2)));
    // "&Ordem Entrega" shows for an agribusiness company only.
    exec(u"UPDATE korva_fis.empresa SET ramo_atividade = 'AGRI' WHERE codigo_empresa = %1"_s.arg(n(m_empresa)));
    abre(m_empresa);
    test::UiDriver::activate(tela.get());
    test::listaTodosOsEstados(*tela);

    QList<print::ReportPage> paginas;
    // Copies the pages out of the preview while it is open. The second print uses the same handler
    // and replaces the pages of the first.
    const auto preview = [&paginas](QWidget* w) {
        auto* p = qobject_cast<TF_Preview*>(w);
        EXPECT_TRUE(p);
        if (p)
            paginas = p->ppViewer1->pages();
        return 0;
    };
    test::ScriptedDialogs dialogs;
    // Two dialogs in a fixed order: first the range, then the preview built from it.
    dialogs.expectModal(intervalo(r1, r2)).expectModal(preview);
    test::UiDriver::pressButton(tela->b_ordem_entrega);
    dialogs.verify();
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    ASSERT_FALSE(paginas.isEmpty());
    QString modelo = test::modeloPaginas(paginas);
    // The load-list numbers are the test's keys.
    modelo.replace(db::formatFloat(u"#,0;-#,0"_s, r1), u"<romaneio 1>"_s)
        .replace(db::formatFloat(u"#,0;-#,0"_s, r2), u"<romaneio 2>"_s);
    // Compared only after the keys have been replaced by marks, since the numbers depend on how
    // many tests ran before in the same process.
    test::expectGoldenIn(test::sourceDir() + u"/tests/billing_cobranca/golden"_s, u"ordem_entrega_faturamento.txt"_s,
                         modelo.toUtf8());
    // One invoice from the first list and two from the second: the delivery order leaves all three
    // under key 0.
    EXPECT_EQ(chave(0).split(u',').size(), 3);
    // The tag turns to 1 once the logo has been read. It is what keeps the second print below from
    // reading the company's logo again.
    ASSERT_EQ(tela->OrdemCarregamento->ppImage1->tag, 1);

    // Printed again the logo is not read again: a logo removed meanwhile stays.
    exec(u"UPDATE korva_fis.empresa SET logotipo = NULL WHERE codigo_empresa = %1"_s.arg(n(m_empresa)));
    dialogs.expectModal(intervalo(r1, r2)).expectModal(preview);
    test::UiDriver::pressButton(tela->b_ordem_entrega);
    dialogs.verify();
    ASSERT_FALSE(paginas.isEmpty());
    const print::PlacedItem* logo = paginas[0].find(u"ppImage1"_s);
    ASSERT_TRUE(logo);
    EXPECT_FALSE(logo->image.isNull());
}

// The list's "&Boleto" on a FRIG load list of two invoices whose titles are
// at banks 341 and 107, printed on the page printer bank by bank: each title
// numbered by its bank's counter kind, the range warnings shown, nothing
// stopped.
// Several boletos of one bank: one job with all of them, so a file chosen
// for the print holds every one.
TEST_F(ImpressaoCobrancaTest, BoletosDeUmBancoSaemNumTrabalhoSo)
{
    // This parameter switches the company to page printing: the laser button is used and, as the
    // next test checks, the dot-matrix button is disabled.
    exec(u"INSERT INTO korva_fin.parametros (codigo_empresa, imprime_boleto_laser) VALUES (%1, 1)"_s.arg(n(m_empresa)));
    const double r = romaneioFaturado(m_empresa, 2);
    const QList<double> l = notas(r);
    titulosNoBanco(l[0], 107);
    titulosNoBanco(l[1], 107);
    abre(m_empresa);

    QString aviso1, aviso2;
    test::ScriptedDialogs dialogs;
    boletosDaLista(dialogs, r, [&](TF_Nota_Faturada_Detalhe_Impressao& t) {
        // Both titles cause a warning. They get 500 and 501, which leaves 5 and 4 numbers before
        // the end at 505, below the 10 set on the account. The warnings are queued on the same
        // script while the boleto screen is still open.
        dialogs.expectModal(avisoFaixa(aviso1)).expectModal(avisoFaixa(aviso2));
        t.CurrencyEdit1->SetValue(107);
        t.B_ImpressaoLaser->click();
    });
    dialogs.verify();
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    // The count of jobs is the point of this test: two pages alone would also result from one job
    // per title.
    EXPECT_EQ(impressora.trabalhos, 1);
    ASSERT_EQ(impressora.paginas.size(), 2);
    const auto bradesco = [](const QString& s) { return s.startsWith(u"237-"_s); };
    EXPECT_TRUE(temTexto(impressora.paginas[0], bradesco));
    EXPECT_TRUE(temTexto(impressora.paginas[1], bradesco));
}

TEST_F(ImpressaoCobrancaTest, BoletosDaListaNaImpressoraDePagina)
{
    exec(u"INSERT INTO korva_fin.parametros (codigo_empresa, imprime_boleto_laser) VALUES (%1, 1)"_s.arg(n(m_empresa)));
    const double r = romaneioFaturado(m_empresa, 2);
    const QList<double> l = notas(r);
    titulosNoBanco(l[0], 341);
    titulosNoBanco(l[1], 107);
    abre(m_empresa);

    QString aviso341, aviso107;
    test::ScriptedDialogs dialogs;
    boletosDaLista(dialogs, r, [&](TF_Nota_Faturada_Detalhe_Impressao& t) {
        // The screen opens with all invoices of the load list selected and the box ticked, so the
        // first print needs no selection by hand.
        EXPECT_EQ(t.DBGrid1->selectedCount(), 2);
        EXPECT_TRUE(t.CheckBox1->isChecked());
        EXPECT_FALSE(t.b_imprime->isEnabled());
        EXPECT_FALSE(t.AdrockDateTimeEdit1->isEnabled());
        dialogs.expectModal(avisoFaixa(aviso341));
        // The bank typed here picks the titles: both invoices are selected, but only the one at
        // bank 341 is printed and numbered, and the other waits for the second press.
        t.CurrencyEdit1->SetValue(341);
        test::UiDriver::pressButton(t.B_ImpressaoLaser);
        // The list reopened after the print: nothing chosen, and the box says so.
        EXPECT_EQ(t.DBGrid1->selectedCount(), 0);
        EXPECT_FALSE(t.CheckBox1->isChecked());
        t.CheckBox1->click();
        EXPECT_EQ(t.DBGrid1->selectedCount(), 2);
        dialogs.expectModal(avisoFaixa(aviso107));
        t.CurrencyEdit1->SetValue(107);
        test::UiDriver::pressButton(t.B_ImpressaoLaser);
    });
    dialogs.verify();
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();

    // 341 counts for the bank, 107 for its account.
    EXPECT_EQ(numeroBanco(l[0]), u"00000000100/"_s);
    // The number is filled with zeros to eleven digits, and nothing follows the slash because page
    // printing leaves the status empty, unlike the dot-matrix routine, which sets I.
    EXPECT_EQ(numeroBanco(l[1]), u"00000000500/"_s);
    EXPECT_EQ(scalar(u"SELECT numero_boleto FROM korva_fin.banco WHERE codigo_banco = 341"_s), u"100"_s);
    EXPECT_EQ(scalar(u"SELECT numero_boleto FROM korva_fin.conta_corrente WHERE sequencial_conta_corrente = %1"_s.arg(
                  n(m_conta107))),
              u"500"_s);
    // The number 100 is the last of its range, so the text says that the range has ended. For the
    // account, 500 still leaves five numbers, so the text says that it is running out.
    EXPECT_TRUE(aviso341.startsWith(u"A faixa de nosso-número acabou!"_s)) << aviso341.toStdString();
    EXPECT_TRUE(aviso107.startsWith(u"A faixa de nosso-número atual da conta corrente 67890-1(CONTA BBM) está "
                                    "acabando!!"_s))
        << aviso107.toStdString();

    EXPECT_EQ(impressora.trabalhos, 2) << "one job per print";
    ASSERT_EQ(impressora.paginas.size(), 2);
    // One mark is a whole text and the other a prefix, since the item starting with 237- goes on
    // with more text. The pages are in the order of the two presses.
    const auto itau = [](const QString& s) { return s == u"APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ"_s; };
    const auto bradesco = [](const QString& s) { return s.startsWith(u"237-"_s); };
    EXPECT_TRUE(temTexto(impressora.paginas[0], itau));
    EXPECT_FALSE(temTexto(impressora.paginas[0], bradesco));
    EXPECT_TRUE(temTexto(impressora.paginas[1], bradesco));
}

// An invoice of the run with a 30/60/90 condition dated 01/12/2026: its
// titles, their boletos on the page printer and, collected by duplicate, its
// duplicates printed by the plant's dot-matrix layout are due 31/12/2026,
// 30/01/2027 and 01/03/2027.
TEST_F(ImpressaoCobrancaTest, EachInstalmentIsDueItsOwnDaysOnTheTitlesBoletosAndDuplicates)
{
    // Counted from 01/12/2026: 30 days end on 31/12, 60 on 30/01 and 90 on 01/03, as February 2027
    // has 28 days.
    const QStringList datas{u"31/12/2026"_s, u"30/01/2027"_s, u"01/03/2027"_s};
    // The boletos print the day they are made: a day none of the due dates is.
    gbDefinirRelogio([] { return QDateTime(QDate(2026, 12, 2), QTime(10, 0)); });
    // The clock is global to the boleto engine. The guard puts it back even when an ASSERT leaves
    // the test early, so later tests do not print with this day.
    const auto relogio = qScopeGuard([] { gbDefinirRelogio({}); });
    exec(u"INSERT INTO korva_fin.parametros (codigo_empresa, imprime_boleto_laser) VALUES (%1, 1);"
         "UPDATE korva.config_korva SET imprime_duplicata = 'ex_impressao_duplicata_dusmera'"_s.arg(n(m_empresa)));
    const double r = cenario->romaneio(m_empresa);
    const double p = cenario->pedido(m_empresa, r, m_categoria, cenario->condicao({30, 60, 90}));
    cenario->item(p, 10, 30, 100);
    cenario->fatura(r, QDate(2026, 12, 1));
    // value(0) gives 0 when no invoice was made, so the checks that follow fail in the ordinary
    // way and no access past the end of the list takes place.
    const double nota = notas(r).value(0);
    titulosNoBanco(nota, 341);
    // The bank's counter far from the end of its range: no warning.
    exec(u"UPDATE korva_fin.banco SET numero_boleto = 0 WHERE codigo_banco = 341"_s);
    // Checks the titles in the database first. When this fails, the dates were already wrong at
    // invoicing, before anything was printed.
    EXPECT_EQ(scalar(u"SELECT string_agg(to_char(t.data_vencimento, 'DD/MM/YYYY'), ' ' ORDER BY t.numero_titulo) "
                     "FROM korva_fin.titulo_receber t JOIN korva_fin.relacionamento_titulo_receber rt "
                     "USING (sequencial_titulo_receber) WHERE rt.sequencial_nota_saida = %1"_s.arg(n(nota))),
              datas.join(u' '));
    abre(m_empresa);

    test::ScriptedDialogs dialogs;
    boletosDaLista(dialogs, r, [&](TF_Nota_Faturada_Detalhe_Impressao& t) {
        t.CurrencyEdit1->SetValue(341);
        test::UiDriver::pressButton(t.B_ImpressaoLaser);
    });
    dialogs.verify();
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    // One page a title. Each page must show its own due date and neither of the other two, so
    // three pages with the same date would not pass.
    ASSERT_EQ(impressora.paginas.size(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(datas[i].toStdString());
        EXPECT_TRUE(temTexto(impressora.paginas[i], [&](const QString& s) { return s.contains(datas[i]); }));
        for (int j = 0; j < 3; ++j)
            if (j != i) {
                EXPECT_FALSE(temTexto(impressora.paginas[i], [&](const QString& s) { return s.contains(datas[j]); }));
            }
    }

    // The same titles collected by duplicate, to a customer with a city.
    exec(u"UPDATE korva_fin.especie_cobranca e SET tipo = 'CA' FROM korva_ven.pedido p "
         "WHERE p.sequencial_pedido = %1 AND e.id_especie_cobranca = p.id_especie_cobranca;"
         "INSERT INTO korva_fin.cidade (codigo_cidade, descricao, uf) VALUES (%2, 'MIRQUELHO', 'SP');"
         "UPDATE korva_fin.cliente c SET codigo_cidade = %2 FROM korva_ven.pedido p "
         "WHERE p.sequencial_pedido = %1 AND c.codigo_cliente = p.codigo_cliente"_s.arg(n(p), n(cenario->novaChave())));
    // The duplicates go out as raw printer bytes and not as pages, so a second recorder takes the
    // place of the job sink. The guard withdraws it before porta is destroyed, as it is declared
    // after it.
    print::RecordingSink porta;
    print::JobSink::setInstance(&porta);
    const auto semPorta = qScopeGuard([] { print::JobSink::setInstance(nullptr); });
    TF_Nota_Faturada& lst = lista(r, {nota});
    // The button depends on the current row as well as on the selection, so the cursor is placed
    // on the invoice before the press.
    ASSERT_TRUE(lst.Q_Nota_Fiscal->locate(u"SEQUENCIAL_NOTA_SAIDA"_s, nota));
    lst.VerificouCondEspeciais = true;
    test::UiDriver::pressButton(lst.b_imprime_duplicata);
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    ASSERT_EQ(porta.raw.size(), 1);
    // One duplicate of 36 lines a title, in the titles' order.
    const QString impresso = QString::fromLatin1(porta.raw[0].bytes);
    const QStringList linhas = impresso.split(u'\n');
    QStringList vistas;
    for (const QString& l : linhas)
        for (const QString& d : datas)
            if (l.contains(d))
                vistas << d;
    // The dates were gathered line by line. Equality with the whole list means that each date
    // stands in the print once and in the order of the instalments; a repeated or swapped one
    // would differ.
    EXPECT_EQ(vistas, datas) << impresso.toStdString();
}

// The page printing refuses bank 0 and an empty choice before anything.
TEST_F(ImpressaoCobrancaTest, BoletosDaListaRecusas)
{
    exec(u"INSERT INTO korva_fin.parametros (codigo_empresa, imprime_boleto_laser) VALUES (%1, 1)"_s.arg(n(m_empresa)));
    const double r = romaneioFaturado(m_empresa, 1);
    titulosNoBanco(notas(r)[0], 341);
    abre(m_empresa);
    test::ScriptedDialogs dialogs;
    // The refusals are met one after another in a single opening of the screen, each message
    // queued just before the press that causes it. The invoice is selected at the first press, so
    // only bank 0 can be the reason.
    boletosDaLista(dialogs, r, [&](TF_Nota_Faturada_Detalhe_Impressao& t) {
        dialogs.expectMessage(u"Não é possível imprimir os boletos para o banco 000!!!"_s);
        t.CurrencyEdit1->SetValue(0);
        // Each refusal shows its box and stops the press quietly.
        test::UiDriver::pressButton(t.B_ImpressaoLaser);
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        t.CurrencyEdit1->SetValue(341);
        t.DBGrid1->clearSelectedRows();
        // Ticking "Selecionar Todos" off keeps every row selected.
        ASSERT_TRUE(t.CheckBox1->isChecked());
        clica(t.CheckBox1);
        EXPECT_FALSE(t.CheckBox1->isChecked());
        EXPECT_EQ(t.DBGrid1->selectedCount(), 1);
        // Cleared once more because the click on the box selected the row again; the next press
        // needs a valid bank with nothing selected.
        t.DBGrid1->clearSelectedRows();
        dialogs.expectMessage(u"Selecione alguma Nota para poder imprimir o boleto!!!"_s);
        test::UiDriver::pressButton(t.B_ImpressaoLaser);
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        dialogs.expectMessage(u"Não há boletos a serem impressos para este banco!"_s);
        clica(t.CheckBox1);
        EXPECT_EQ(t.DBGrid1->selectedCount(), 1);
        // The invoice is selected but its title is at bank 341, so a print for 107 finds no
        // boletos.
        t.CurrencyEdit1->SetValue(107);
        test::UiDriver::pressButton(t.B_ImpressaoLaser);
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    });
    dialogs.verify();
    EXPECT_TRUE(impressora.paginas.isEmpty());
    // None of the refused presses may use up a number: the title is still without number and
    // status.
    EXPECT_EQ(numeroBanco(notas(r)[0]), u"/"_s);
}

// Dot matrix: a FRIG company hands the chosen invoices under key 0, another
// company as a list; the bank's routine numbers the titles from the first
// number. A 12-digit first number is refused for FRIG only; a routine name
// no export has shows its box and changes nothing.
TEST_F(ImpressaoCobrancaTest, BoletosDaListaMatricial)
{
    struct Caso {
        const char* nome;
        bool frig;
        // A double, because the twelve-digit 100000000000 does not fit a 32-bit integer.
        double primeiro;
        int banco;
        QString mensagem;
        bool chamada;
    };
    // The two twelve-digit rows differ only in the company, which shows that the limit belongs to
    // FRIG. In the last row the titles stay at bank 341 while 107 is typed, since that bank's
    // configured routine name has no export.
    const Caso casos[] = {
        {"FRIG", true, 7001, 341, {}, true},
        {"another company", false, 7001, 341, {}, true},
        {"FRIG, 12 digits", true, 100000000000, 341, u"Número de Boleto inválido!"_s, false},
        {"another company, 12 digits", false, 100000000000, 341, {}, true},
        {"unknown routine", true, 7001, 107, u"Não foi possível executar a impressão de boletos do banco"_s, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The session's company and the load list change with the case, while the screen is opened
        // once and reused; boletosDaLista loads the list anew for each case.
        const double empresa = c.frig ? m_empresa : m_empresa + 1;
        empresaDaSessao(empresa);
        const double r = romaneioFaturado(empresa, 2);
        const QList<double> l = notas(r);
        titulosNoBanco(l[0], 341);
        titulosNoBanco(l[1], 341);
        exec(u"UPDATE korva_fin.banco SET sequencial_conta_corrente = %1 WHERE codigo_banco = 107"_s.arg(
            n(m_conta107)));
        if (!tela)
            abre(m_empresa);
        g_chamadas.clear();
        test::ScriptedDialogs dialogs;
        boletosDaLista(dialogs, r, [&](TF_Nota_Faturada_Detalhe_Impressao& t) {
            // No parameter row for page printing exists in this test, so the dot-matrix button is
            // available.
            EXPECT_TRUE(t.b_imprime->isEnabled());
            // Only the second invoice chosen.
            t.DBGrid1->clearSelectedRows();
            ASSERT_TRUE(t.Q_Nota->locate(u"SEQUENCIAL_NOTA_SAIDA"_s, l[1]));
            t.DBGrid1->setCurrentRowSelected(true);
            t.boleto_1->SetValue(c.primeiro);
            t.boleto_2->SetValue(c.primeiro);
            t.CurrencyEdit1->SetValue(c.banco);
            if (!c.mensagem.isEmpty())
                dialogs.expectMessage(c.mensagem);
            // A refusal stops the press quietly after its box.
            test::UiDriver::pressButton(t.b_imprime);
        });
        dialogs.verify();
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        // One call at most for the press: the log was cleared before it, so a refused case has to
        // leave it empty.
        ASSERT_EQ(g_chamadas.size(), c.chamada ? 1 : 0);
        if (c.chamada) {
            const Chamada& k = g_chamadas[0];
            if (c.frig) {
                EXPECT_EQ(k.chave0, n(l[1]));
                EXPECT_TRUE(k.sql.contains(u"( SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 0)"_s));
            } else {
                // For the other company key 0 stays empty and the invoice's key is written into
                // the query itself, so the two ways of handing over the choice cannot be confused.
                EXPECT_TRUE(k.chave0.isEmpty());
                EXPECT_TRUE(k.sql.contains(u"in  ("_s + n(l[1]) + u")"_s)) << k.sql.toStdString();
            }
            // One invoice is chosen, so its title takes the first number itself, as in 7001/I. The
            // status comes from the test routine, which shows that it ran on the right title.
            EXPECT_EQ(numeroBanco(l[1]), n(c.primeiro) + u"/I"_s);
        } else {
            EXPECT_EQ(numeroBanco(l[1]), u"/"_s);
        }
        // The first invoice is at the same bank but was not chosen, so it has to stay without a
        // number.
        EXPECT_EQ(numeroBanco(l[0]), u"/"_s);
    }
}

// The list's duplicates: keys 1 and 0 for FRIG with clausula_in empty, key 1
// and clausula_in for another company; cancelled invoices go too.
TEST_F(ImpressaoCobrancaTest, DuplicatasDaLista)
{
    struct Caso {
        const char* nome;
        bool frig;
    };
    double valida = 0;
    for (const Caso& c : {Caso{"FRIG", true}, Caso{"another company", false}}) {
        SCOPED_TRACE(c.nome);
        const double empresa = c.frig ? m_empresa : m_empresa + 1;
        const double r = romaneioFaturado(empresa, 3);
        const QList<double> l = notas(r);
        // The middle of three invoices is cancelled and then selected. Unlike the print by range,
        // the list prints what the user chose, so it is expected in the keys.
        situacao(l[1], "C");
        // Collected by duplicate: the button is on for another company's invoices too.
        exec(u"UPDATE korva_fin.especie_cobranca e SET tipo = 'CA' FROM korva_ven.pedido p "
             "WHERE p.sequencial_romaneio = %1 AND e.id_especie_cobranca = p.id_especie_cobranca"_s.arg(n(r)));
        if (!tela)
            abre(m_empresa);
        g_chamadas.clear();
        // Selected in reverse on purpose. The key table is read back sorted, as l[1],l[2], while
        // clausula_in keeps the order of selection, l[2],l[1]; the expectations below tell the two
        // apart.
        TF_Nota_Faturada& lst = lista(r, {l[2], l[1]});
        // The button is off on the cancelled invoice: the user stands on the other.
        ASSERT_TRUE(lst.Q_Nota_Fiscal->locate(u"SEQUENCIAL_NOTA_SAIDA"_s, l[2]));
        valida = l[2];
        lst.VerificouCondEspeciais = true;
        test::UiDriver::pressButton(lst.b_imprime_duplicata);
        ASSERT_EQ(g_chamadas.size(), 1);
        const Chamada& k = g_chamadas[0];
        const QString chaves = n(l[1]) + u',' + n(l[2]);
        EXPECT_EQ(k.chave1, chaves);
        EXPECT_EQ(k.chave0, c.frig ? chaves : QString());
        EXPECT_EQ(k.clausula_in, c.frig ? QString() : n(l[2]) + u',' + n(l[1]));
        EXPECT_FALSE(k.verificou);
        // The list form is shared by the next case and by the last check, which needs it with
        // nothing selected.
        lst.DBGrid1->clearSelectedRows();
    }
    test::ScriptedDialogs dialogs;
    dialogs.expectMessage(u"ATENÇÃO: É necessário selecionar a(s) duplicata(s) !"_s);
    g_chamadas.clear();
    // Stands on a valid invoice, as the button is off on a cancelled one; being on a row does not
    // count as having selected it.
    ASSERT_TRUE(F_Nota_Faturada->Q_Nota_Fiscal->locate(u"SEQUENCIAL_NOTA_SAIDA"_s, valida));
    test::UiDriver::pressButton(F_Nota_Faturada->b_imprime_duplicata);
    dialogs.verify();
    EXPECT_TRUE(g_chamadas.isEmpty());
}

// The invoicing screen's boletos of a range: dot matrix hands every title of
// the range's valid invoices to the first title's bank routine; an empty
// range says so before any bank; the page printing numbers each title.
TEST_F(ImpressaoCobrancaTest, BoletosDoIntervalo)
{
    const double r1 = romaneioFaturado(m_empresa, 1);
    const double r2 = romaneioFaturado(m_empresa, 1);
    const QList<double> a = notas(r1), b = notas(r2);
    titulosNoBanco(a[0], 341);
    titulosNoBanco(b[0], 341);
    abre(m_empresa);

    test::ScriptedDialogs dialogs;
    // The number 5 is there to satisfy the dialog, which would refuse a dot-matrix print without a
    // first number, so the message comes from the empty range and not from the dialog.
    dialogs.expectModal(intervalo(r2 + 1000, r2 + 2000, 5, 0));
    dialogs.expectMessage(u"Não há boletos a serem impressos !"_s);
    tela->b_imprime_boletoClick(nullptr);
    dialogs.verify();

    // Bank 0 is accepted for dot matrix. Both titles go out in one call, so the routine can number
    // them in sequence, 8001 and 8002.
    dialogs.expectModal(intervalo(r1, r2, 8001, 0));
    tela->b_imprime_boletoClick(nullptr);
    dialogs.verify();
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    ASSERT_EQ(g_chamadas.size(), 1);
    EXPECT_EQ(numeroBanco(a[0]), u"8001/I"_s);
    EXPECT_EQ(numeroBanco(b[0]), u"8002/I"_s);
    // The routine also gets the blank instruction and species observation.
    EXPECT_EQ(g_chamadas[0].brancos, (QStringList{u"' '|' '"_s, u"' '|' '"_s}));

    // Page printing: each title numbered by the bank's counter.
    exec(u"UPDATE korva_fin.titulo_receber t SET numero_titulo_banco = NULL, situacao = NULL "
         "FROM korva_fin.relacionamento_titulo_receber r WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber "
         "AND r.sequencial_nota_saida IN (%1, %2)"_s.arg(n(a[0]), n(b[0])));
    QString aviso1, aviso2;
    // Kind 1 is laser, which needs a bank but no first number. The numbers come from the bank's
    // counter, still at 99 because the dot-matrix print numbered the titles from the typed value.
    dialogs.expectModal(intervalo(r1, r2, 0, 341, 1)).expectModal(avisoFaixa(aviso1)).expectModal(avisoFaixa(aviso2));
    tela->b_imprime_boletoClick(nullptr);
    dialogs.verify();
    EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
    EXPECT_EQ(numeroBanco(a[0]), u"00000000100/"_s);
    EXPECT_EQ(numeroBanco(b[0]), u"00000000101/"_s);
    // The range ends at the first number: a warning, and the second past it
    // still prints.
    EXPECT_TRUE(aviso1.contains(u"acabou!"_s));
    EXPECT_TRUE(aviso2.contains(u"acabou!"_s));
    // The recorder holds only the laser pages: the dot-matrix print before went to the exported
    // routine.
    EXPECT_EQ(impressora.paginas.size(), 2);
}

// The laser boleto's abatement (a numeric complement of 12,50 of an
// abatement instruction) follows the invoicing screen's company parameter,
// not the title's company's; "<Todas>" has none, so no abatement.
TEST_F(ImpressaoCobrancaTest, OAbatimentoDoBoletoLaserSegueOParametroDaEmpresaDaTela)
{
    // One title serves for all the cases below; between them only the parameters, the screen's
    // company and the title's numbering change.
    const double r = romaneioFaturado(m_empresa, 1);
    const QList<double> a = notas(r);
    titulosNoBanco(a[0], 107);
    exec(uR"sql(
INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao, tipo_complemento)
VALUES (%2, 'CONCEDER ABATIMENTO', 'A', 'N');
INSERT INTO korva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, codigo_instrucao_cobranca,
                                        complemento)
SELECT %3, r.sequencial_titulo_receber, %2, '12,50' FROM korva_fin.relacionamento_titulo_receber r
 WHERE r.sequencial_nota_saida = %1;
)sql"_s.arg(n(a[0]), n(cenario->novaChave()), n(cenario->novaChave())));
    struct Caso {
        const char* caso;
        double tela;
        // The values of the abatement parameter for the company on the screen and for the title's
        // company, in that order.
        int daTela, doTitulo;
        bool abatimento;
    };
    // The second and third rows carry opposite values for the two companies, and the result
    // follows the screen's value in both. In the last row the title's company has the parameter
    // on, yet no abatement is printed, as no company is chosen on the screen.
    const Caso casos[] = {
        {"the title's company on the screen", m_empresa, 1, 1, true},
        {"another company on the screen, without it", m_empresa + 1, 0, 1, false},
        {"another company on the screen, with it", m_empresa + 1, 1, 0, true},
        {"<Todas>", 0, 1, 1, false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.caso);
        // The screen's value is written last. In the first case both statements hit the same row,
        // so the order would decide if the values differed.
        exec(u"UPDATE korva_ven.parametros SET desconto_abatimento_boleto = %1 WHERE codigo_empresa = %2;"
             "UPDATE korva_ven.parametros SET desconto_abatimento_boleto = %3 WHERE codigo_empresa = %4"_s
                 .arg(k.doTitulo)
                 .arg(n(m_empresa))
                 .arg(k.daTela)
                 .arg(n(k.tela)));
        // Takes the number off the title, so that each case prints it as a new one and not as one
        // already numbered.
        exec(u"UPDATE korva_fin.titulo_receber t SET numero_titulo_banco = NULL, situacao = NULL "
             "FROM korva_fin.relacionamento_titulo_receber r WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber "
             "AND r.sequencial_nota_saida = %1"_s.arg(n(a[0])));
        abre(k.tela);
        test::listaTodosOsEstados(*tela);
        // The recorder adds up pages, so without this the second case would count two and look at
        // the page of the first.
        impressora.paginas.clear();
        test::ScriptedDialogs dialogs;
        QString aviso;
        // Each case uses up one number of the account, 500 to 503. All of them lie within the last
        // ten before 505, so the warning is expected every time.
        dialogs.expectModal(intervalo(r, r, 0, 107, 1)).expectModal(avisoFaixa(aviso));
        tela->b_imprime_boletoClick(nullptr);
        dialogs.verify();
        EXPECT_TRUE(erros.isEmpty()) << erros.join(u'\n').toStdString();
        erros.clear();
        ASSERT_EQ(impressora.paginas.size(), 1);
        EXPECT_EQ(temTexto(impressora.paginas[0], [](const QString& t) { return t == u"12,50"_s; }), k.abatimento);
        // Closes the screen so that the next case opens one with its own company and freshly read
        // parameters.
        tela.reset();
    }
}

} // namespace
