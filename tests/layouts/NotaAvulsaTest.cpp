/*
 * Checks how loose invoices are numbered, laid out, printed and written back, starting with the
 * bare text and number rules, then the page breaks of the item area, then whole runs on a
 * database. The break tests drive DistribuiItens with Registro, which plays both the form and the
 * item source and logs what it is asked to do. A database test builds invoices, scripts the
 * dialogs it expects, selects keys, runs imprime and then compares the captured job and the stored
 * state. That state is one string of situation, invoice number, title numbers and counter, as in
 * I/4567/4567-2/4567. The dialogs must be scripted before the run and verified after it.
 */
#include "core/Excecao.h"
#include "core/TabelaExportacoes.h"
#include "core/U_KORVA.h"
#include "db/Query.h"
#include "db/Session.h"
#include "layouts/CadastroNota.h"
#include "layouts/NotaAvulsa.h"
#include "layouts/TravaNumeracao.h"
#include "layouts/manual/DesenhoLumoVask.h"
#include "layouts/manual/FamiliaNotaAvulsa.h"
#include "layouts/manual/U_Impressao_Nota_Avulsa_Dusmera.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "print/PreviewWindow.h"
#include "print/RecordingSink.h"
#include "print/TRDprint.h"
#include "support/Golden.h"
#include "support/ScriptedDialogs.h"
#include "support/TestDatabase.h"
#include "ui/Abort.h"

#include <QDialog>
#include <QObject>
#include <QPushButton>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <thread>

using namespace korva;
using namespace korva::test;
using namespace korva::familia_nota_avulsa;

namespace {

// ---- Rules of text and numbers ----

TEST(NotaAvulsaRegrasTest, DocumentMaskLastSixSkipAndPageBudget)
{
    // "J" selects the 14-digit mask, while "F" and an empty person type both get the 11-digit one.
    // Digits fill the mask from the left and the separators stay even when digits run out, so
    // "1234" becomes "12.34./-".
    struct Documento {
        const char* pessoa;
        const char* numero;
        const char* impresso;
    } documentos[] = {{"J", "12345678000195", "12.345.678/0001-95"},
                      {"F", "12345678901", "123.456.789-01"},
                      {"", "12345678901", "123.456.789-01"},
                      {"J", "1234", "12.34./-"},
                      // A foreign client's number is empty: the separators alone.
                      {"J", "", "../-"},
                      {"F", "", "..-"}};
    for (const Documento& d : documentos) {
        SCOPED_TRACE(d.numero);
        EXPECT_EQ(familia_nota_saida::DocumentoCliente(QString::fromLatin1(d.pessoa), QString::fromLatin1(d.numero)),
                  QString::fromLatin1(d.impresso));
    }
    // Two rules that belong together. UltimosSeis keeps the last six digits and does not pad a
    // shorter number, so 4567 stays "4567". PulaSeisZeros moves a number whose last six digits are
    // all zero on by one, because 1000000 would appear on a six-digit form as 000000; 999999 and
    // 1000001 pass unchanged.
    struct Numero {
        double numero;
        const char* seis;
        double pulado;
    } numeros[] = {{4567, "4567", 4567},       {123456, "123456", 123456},   {999999, "999999", 999999},
                   {1000000, "000000", 1000001}, {1234567, "234567", 1234567}, {2000000, "000000", 2000001},
                   {1000001, "000001", 1000001}};
    for (const Numero& n : numeros) {
        SCOPED_TRACE(n.numero);
        EXPECT_EQ(UltimosSeis(n.numero), QString::fromLatin1(n.seis));
        EXPECT_EQ(familia_nota_saida::PulaSeisZeros(n.numero), n.pulado);
    }
    // The budget is the row count divided by the rows per page, rounded up: 14 rows at 14 give one
    // page, 15 give two, and no rows give zero pages rather than one.
    struct Orcamento {
        double linhas;
        int porPagina;
        double paginas;
    } orcamentos[] = {{0, 14, 0}, {1, 14, 1}, {14, 14, 1}, {15, 14, 2}, {28, 14, 2}, {29, 14, 3}, {12, 11, 2}};
    for (const Orcamento& o : orcamentos)
        EXPECT_EQ(OrcamentoPaginas(o.linhas, o.porPagina), o.paginas) << o.linhas << "/" << o.porPagina;

    const QString descricao = QString(95, u'a');
    EXPECT_EQ(Fatias(descricao, 40, 5), (QStringList{QString(40, u'a'), QString(40, u'a'), QString(15, u'a')}));
    // 250 characters would need seven slices of 40; the cap of five keeps the first 200 and drops
    // the other 50.
    EXPECT_EQ(Fatias(QString(250, u'b'), 40, 5).size(), 5);
    // An empty text yields no slice at all, not one empty slice, so a loop over the pieces runs
    // zero times.
    EXPECT_TRUE(Fatias(QString(), 40, 5).isEmpty());
    // The two padding helpers treat a text that is too long differently. AlinhaDireita leaves the
    // eight characters of "1.234,50" whole in a width of six, so an amount loses no digits, while
    // CompletaDireita cuts "ABCDEF" to "ABCD".
    EXPECT_EQ(AlinhaDireita(QStringLiteral("1,50"), 6), QStringLiteral("  1,50"));
    EXPECT_EQ(AlinhaDireita(QStringLiteral("1.234,50"), 6), QStringLiteral("1.234,50"));
    EXPECT_EQ(CompletaDireita(QStringLiteral("AB"), 4), QStringLiteral("AB  "));
    EXPECT_EQ(CompletaDireita(QStringLiteral("ABCDEF"), 4), QStringLiteral("ABCD"));
}

// ---- Pagination, without a database ----

// The events of an item area in a compact notation: iK@L item K on line L,
// dK@L a further description line, T@L the carried total, D@L the brought-
// forward line, * the star fill, # the bottom number, | a new form, H the header.
class Registro : public FolhaQuebra, public ItensDaArea {
public:
    // valor feeds the carried total; caracteres sets only the length of the description and
    // thereby how many lines the item takes.
    struct Item {
        double valor;
        int caracteres;
    };
    Registro(std::vector<Item> itens) : m_itens(std::move(itens)) {}

    void Imp(int linha, int coluna, const QString& texto) override
    {
        // Whatever does not start with A TRANSPORTAR is logged as the brought-forward line, so
        // this class fits only callers that use Imp for the two carry lines.
        const bool transportar = texto.startsWith(QLatin1String("A TRANSPORTAR"));
        eventos << (transportar ? QStringLiteral("T@") : QStringLiteral("D@")) + QString::number(linha);
        // Place and wording go into a list of their own, which lets the break cases compare the
        // order of events without the amounts.
        textos << QStringLiteral("%1,%2:%3").arg(linha).arg(coluna).arg(texto);
    }
    void AnulaTotais() override { eventos << QStringLiteral("*"); }
    void NumeroRodape() override { eventos << QStringLiteral("#"); }
    void Novapagina() override { eventos << QStringLiteral("|"); }
    void ImprimeCabecalhoNota() override { eventos << QStringLiteral("H"); }

    int quantidade() override { return int(m_itens.size()); }
    // m_atual starts at -1, so the first call selects item 0. ImprimeItem and Pedacos index the
    // vector without a check, hence proximo has to come before them and must not be called more
    // than quantidade() times.
    void proximo() override { ++m_atual; }
    double ImprimeItem(int linha) override
    {
        // Events count items from one although m_atual counts from zero.
        eventos << QStringLiteral("i%1@%2").arg(m_atual + 1).arg(linha);
        return m_itens[m_atual].valor;
    }
    // The same cut as in a 40-column description with at most five lines: 20 characters give one
    // piece, 95 give three, and 200 give the full five.
    QStringList Pedacos() override { return Fatias(QString(m_itens[m_atual].caracteres, u'x'), 40, 5); }
    void ImprimePedaco(int linha, const QString&) override
    {
        if (m_pedaco != m_atual)
            m_pedaco = m_atual;
        else
            eventos << QStringLiteral("d%1@%2").arg(m_atual + 1).arg(linha);
    }

    QStringList eventos, textos;

private:
    std::vector<Item> m_itens;
    int m_atual = -1;
    int m_pedaco = -1;
};

// Items a..b on consecutive lines from linha.
QString Itens(int a, int b, int linha)
{
    QStringList s;
    // Itens(1, 3, 10) gives "i1@10 i2@11 i3@12", and a range with a greater than b gives an empty
    // string.
    for (int k = a; k <= b; ++k)
        s << QStringLiteral("i%1@%2").arg(k).arg(linha + k - a);
    return s.join(u' ');
}

// The defaults make the plainest row: 20 characters fit on one line, and a value other than zero
// makes the brought-forward line appear after a break.
std::vector<Registro::Item> Linhas(int n, double valor = 10, int caracteres = 20)
{
    return std::vector<Registro::Item>(std::size_t(n), Registro::Item{valor, caracteres});
}

TEST(NotaAvulsaPaginacaoTest, BreaksOfTheThreeFormsAndOfSyntheticLayouts)
{
    using desenho_lumovask::Regra;
    // These three rules come from the layouts themselves, so a changed first line or limit in a
    // layout shows up in the cases below.
    const RegraQuebra lumovask = Regra(desenho_lumovask::LumoVask());
    const RegraQuebra norte = Regra(desenho_lumovask::LumoVaskNorte());
    const RegraQuebra sorven = Regra(desenho_lumovask::SorvenPilo());
    RegraQuebra curta;
    curta.limite = 2;
    curta.primeiraLinha = 10;
    RegraQuebra semOrcamento;
    semOrcamento.limite = 3;
    semOrcamento.primeiraLinha = 10;
    semOrcamento.orcamento = false;
    semOrcamento.reinicio = 1;

    std::vector<Registro::Item> descricaoLonga = Linhas(13);
    descricaoLonga[0].caracteres = 95;
    // The order matters: the star fill and the bottom number belong to the form being left, so
    // they come before the new form, and the header comes after it.
    const QString quebra = QStringLiteral(" * # | H ");
    struct Caso {
        const char* caso;
        RegraQuebra regra;
        std::vector<Registro::Item> itens;
        QString eventos;
    } casos[] = {
        {"LumoVask at capacity", lumovask, Linhas(14), Itens(1, 14, 19)},
        {"LumoVask at capacity + 1", lumovask, Linhas(15),
         Itens(1, 14, 19) + QStringLiteral(" T@33") + quebra + QStringLiteral("D@19 ") + Itens(15, 15, 20)},
        {"LumoVaskNorte at capacity", norte, Linhas(11), Itens(1, 11, 22)},
        {"LumoVaskNorte at capacity + 1", norte, Linhas(12),
         Itens(1, 11, 22) + QStringLiteral(" T@33") + quebra + QStringLiteral("D@22 ") + Itens(12, 12, 23)},
        {"SorvenPilo at capacity", sorven, Linhas(14), Itens(1, 14, 20)},
        {"SorvenPilo at capacity + 1", sorven, Linhas(15),
         Itens(1, 14, 20) + QStringLiteral(" T@34") + quebra + QStringLiteral("D@20 ") + Itens(15, 15, 21)},
        // Three lines of the first page: thirteen rows fill fifteen lines.
        {"a 95-character description", lumovask, descricaoLonga,
         QStringLiteral("i1@19 d1@20 d1@21 ") + Itens(2, 12, 22) + QStringLiteral(" T@33") + quebra + QStringLiteral("D@19 ") + Itens(13, 13, 20)},
        // No brought-forward line: the next page holds fourteen lines again.
        {"items summing to 0", lumovask, Linhas(29, 0),
         Itens(1, 14, 19) + QStringLiteral(" T@33") + quebra + Itens(15, 28, 19) + QStringLiteral(" T@33") + quebra + Itens(29, 29, 19)},
        // One row allows one break; later the carried lines go on below.
        {"budget used up", curta, {{5, 200}},
         QStringLiteral("i1@10 d1@11 T@12") + quebra + QStringLiteral("D@10 d1@11 T@12 D@13 d1@14 T@15 D@16 d1@17 T@18 D@19")},
        // A continued page restarting two rows above its first line.
        {"Dusmera at capacity", RegraQuebraDusmera(), Linhas(14), Itens(1, 14, 28)},
        {"Dusmera at capacity + 1", RegraQuebraDusmera(), Linhas(15),
         Itens(1, 14, 28) + QStringLiteral(" T@42") + quebra + QStringLiteral("D@27 ") + Itens(15, 15, 28)},
        {"budget-less break", semOrcamento, Linhas(5),
         Itens(1, 3, 10) + QStringLiteral(" T@13") + quebra + QStringLiteral("D@10 ") + Itens(4, 5, 11)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        // One object serves as form and as item source, which puts the calls of both interfaces
        // into a single ordered log. Both it and the page state are new for each case, since they
        // carry the position and the total forward.
        Registro r(c.itens);
        EstadoPagina e;
        DistribuiItens(e, c.regra, r, r);
        EXPECT_EQ(r.eventos.join(u' '), c.eventos);
    }

    // The two lines' texts.
    Registro r(Linhas(15, 100.5));
    // The total is taken at the break, so it covers the fourteen items already printed, 14 x
    // 100,50 = 1.407,00, and not all fifteen. The same amount closes the first form and opens the
    // second.
    EstadoPagina e;
    DistribuiItens(e, lumovask, r, r);
    EXPECT_EQ(r.textos, (QStringList{QStringLiteral("33,28:A TRANSPORTAR....    1.407,00"),
                                     QStringLiteral("19,10:DE TRANSPORTE .....  1.407,00")}));
    // A total of zero is still printed at the foot of the form being left, as 0,00; only the
    // brought-forward line on the next form is dropped.
    Registro zero(Linhas(15, 0));
    EstadoPagina e0;
    DistribuiItens(e0, lumovask, zero, zero);
    EXPECT_EQ(zero.textos, QStringList{QStringLiteral("33,28:A TRANSPORTAR....    0,00")});
}

// ---- On the database ----

const QString kLumoVask = QStringLiteral("ex_impressao_nota_avulsa_lumovask");
const QString kLumoVaskNorte = QStringLiteral("ex_impressao_nota_avulsa_lumovasknorte");
const QString kSorvenPilo = QStringLiteral("ex_impressao_nota_avulsa_sorvenpilo");

// One database per suite: one test per suite.
class NotaAvulsaGoldenTest : public NotaAvulsaTest {};
class NotaAvulsaGoldenNorteTest : public NotaAvulsaTest {};
class NotaAvulsaGoldenSorvenTest : public NotaAvulsaTest {};

TEST_F(NotaAvulsaGoldenTest, LumoVaskFifteenItemsOnTwoForms)
{
    // Fifteen items are one more than LumoVask's item area holds, which is what makes the second
    // form and its carry lines appear in the golden file.
    nota(700, 15);
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET observacoes_corpo = rpad('OBSERVACAO DO CORPO ', 100, 'X'), "
                        "observacoes_adicionais = 'PEDIDO DO CLIENTE 4471' WHERE sequencial_nota_saida = 700"));
    ScriptedDialogs dialogs;
    dialogs.expectPrintSetup(true);
    seleciona({700});
    imprime(kLumoVask);
    dialogs.verify();
    ASSERT_EQ(sink.jobs.size(), 1);
    EXPECT_EQ(sink.jobs[0].job.pages.size(), 2);
    expectGoldenIn(goldenDir(QStringLiteral("layouts")), QStringLiteral("avulsa_lumovask_15_itens.txt"),
                   transcricao().toUtf8());
    // The fixture's counter stands at 4566, so the run takes 4567. It is written to the invoice,
    // to the counter and to the title, where it replaces the part before the dash: 123-2 becomes
    // 4567-2.
    EXPECT_EQ(estado(700), "I/4567/4567-2/4567");
}

TEST_F(NotaAvulsaGoldenNorteTest, LumoVaskNorteTwelveItems)
{
    // This form holds eleven items, so twelve are enough for a second page.
    nota(700, 12);
    ScriptedDialogs dialogs;
    dialogs.expectPrintSetup(true);
    seleciona({700});
    imprime(kLumoVaskNorte);
    dialogs.verify();
    ASSERT_EQ(sink.jobs.size(), 1);
    EXPECT_EQ(sink.jobs[0].job.pages.size(), 2);
    expectGoldenIn(goldenDir(QStringLiteral("layouts")), QStringLiteral("avulsa_lumovasknorte_12_itens.txt"),
                   transcricao().toUtf8());
}

TEST_F(NotaAvulsaGoldenSorvenTest, SorvenPiloRuralPropertyAndFourteenLinesOnItsLastPage)
{
    // The rows hang together by key: the postal code names city 9, the property names the postal
    // code, and the invoice is pointed at property 3 further down. City and state can reach the
    // form only through that chain.
    linha("korva_fin.cidade", {{"codigo_cidade", 9}, {"descricao", "TULIMBESA"}, {"uf", "SP"}});
    linha("korva_fin.cep", {{"cep", "14800-000"}, {"codigo_cidade", 9}});
    linha("korva_pec.propriedade_rural", {{"id_propriedade_rural", 3},
                                          {"descricao", "FAZENDA BOA VISTA"},
                                          {"endereco", "ESTRADA MUNICIPAL"},
                                          {"numero", "KM 12"},
                                          {"bairro", "ZONA RURAL"},
                                          {"cep", "14800-000"},
                                          {"inscricao_produtor", "PR-5544"}});
    // Fourteen items fill SorvenPilo's area exactly, so everything has to fit on one form without
    // carry lines.
    nota(700, 14);
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET id_propriedade_rural = 3, sequencial_transportadora = NULL, "
                        "observacoes_corpo = 'GADO DA PROPRIEDADE' WHERE sequencial_nota_saida = 700"));
    ScriptedDialogs dialogs;
    dialogs.expectPrintSetup(true);
    seleciona({700});
    imprime(kSorvenPilo);
    dialogs.verify();
    ASSERT_EQ(sink.jobs.size(), 1);
    EXPECT_EQ(sink.jobs[0].job.pages.size(), 1);
    expectGoldenIn(goldenDir(QStringLiteral("layouts")), QStringLiteral("avulsa_sorvenpilo_propriedade.txt"),
                   transcricao().toUtf8());
}

class NotaAvulsaNumeracaoTest : public NotaAvulsaTest {};
class NotaAvulsaDuasNotasTest : public NotaAvulsaTest {};

TEST_F(NotaAvulsaNumeracaoTest, FirstPrintReprintCancelPreviewAndLongNumbers)
{
    nota(700, 1);
    // All cases run on invoice 700, so each one first sets the situation, numbers and counter it
    // starts from. With the counter at 999999 the next number would be 1000000; its six zeros are
    // skipped, 1000001 is stored and the LumoVask form shows 000001. LumoVaskNorte prints all
    // seven digits, at a place of its own. The reprint keeps 4567 and leaves the counter alone.
    struct Caso {
        const char* caso;
        QString exportacao;
        const char* antes;  // situacao, nota_saida and the counter set before the run
        int confirma;       // 1 confirmed, 0 cancelled
        bool preview;
        const char* depois;
        // The form number's place and text (row 0: no job).
        int linha, coluna;
        const char* numero;
    } casos[] = {
        {"first print", kLumoVask, "G,123,4566", 1, false, "I/4567/4567-2/4567", 3, 86, "004567"},
        {"reprint", kLumoVask, "I,4567,4567", 1, false, "I/4567/4567-2/4567", 3, 86, "004567"},
        {"cancelled confirmation", kLumoVask, "G,123,4566", 0, false, "G/123/123-2/4566", 0, 0, ""},
        {"preview", kLumoVask, "G,123,4566", 1, true, "G/123/123-2/4566", 3, 86, "004567"},
        {"seven digits on LumoVask", kLumoVask, "G,123,999999", 1, false, "I/1000001/1000001-2/1000001", 3, 86,
         "000001"},
        {"seven digits on LumoVaskNorte", kLumoVaskNorte, "G,123,1234566", 1, false, "I/1234567/1234567-2/1234567", 2,
         88, "1234567"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        const QStringList antes = QString::fromLatin1(c.antes).split(u',');
        exec(QStringLiteral("UPDATE korva_mat.nota_saida SET situacao = '%1', nota_saida = %2 "
                            "WHERE sequencial_nota_saida = 700")
                 .arg(antes[0], antes[1]));
        // For a reprint the title must already carry the invoice's number; for the other cases it
        // goes back to 123-2, undoing what the case before wrote.
        exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET numero_titulo = '%1-2'")
                 .arg(antes[0] == QLatin1String("I") ? antes[1] : QStringLiteral("123")));
        exec(QStringLiteral("UPDATE korva_mat.nota_saida_sequencia SET sequencia_nota = %1").arg(antes[2]));
        // The sink keeps jobs from one run to the next, so without this the check for exactly one
        // job would count earlier cases.
        sink.jobs.clear();
        ScriptedDialogs dialogs;
        dialogs.expectPrintSetup(c.confirma == 1);
        // Starts as true so that the later check also fails when the preview handler never ran.
        bool botaoAtivo = true;
        if (c.preview)
            dialogs.expectModal([&](QWidget* w) {
                auto* p = qobject_cast<print::PreviewWindow*>(w);
                botaoAtivo = p && p->printButton()->isEnabled();
                return int(QDialog::Accepted);
            });
        seleciona({700});
        imprime(c.exportacao, c.preview);
        dialogs.verify();
        EXPECT_EQ(estado(700), QString::fromLatin1(c.depois));
        // Holds for the cancelled and previewed runs too: an open transaction would keep the
        // numbering lock and make other workstations wait.
        EXPECT_FALSE(session().inTransaction());
        if (c.confirma == 0) {
            // The printer was never opened.
            EXPECT_FALSE(rd->aberto());
            EXPECT_TRUE(sink.jobs.isEmpty());
            continue;
        }
        if (c.preview) {
            // The preview left the invoice at G/123 and stored no number, and with its print
            // button disabled no form can leave carrying a number the database does not hold.
            EXPECT_FALSE(botaoAtivo);
            EXPECT_TRUE(sink.jobs.isEmpty());
            continue;
        }
        ASSERT_EQ(sink.jobs.size(), 1);
        const auto textos = TextosDaPagina(sink.jobs[0].job);
        ConfereTextos(textos, {{c.linha, c.coluna, QString::fromLatin1(c.numero)}});
    }
}

TEST_F(NotaAvulsaDuasNotasTest, TwoInvoicesInOneRunEachFromAFreshPageState)
{
    nota(700, 15);
    nota(701, 1);
    // A title with another prefix and suffix shows what is replaced: 124-1 ends as 4568-1, so only
    // the part before the dash changes.
    exec(QStringLiteral("UPDATE korva_fin.titulo_receber SET numero_titulo = '124-1' WHERE sequencial_titulo_receber = 7011"));
    ScriptedDialogs dialogs;
    dialogs.expectPrintSetup(true);
    // Selected in reverse on purpose, to show that the keys and not the order of selection decide
    // who gets 4567 and who gets 4568.
    seleciona({701, 700});
    imprime(kLumoVask);
    dialogs.verify();
    ASSERT_EQ(sink.jobs.size(), 1);
    ASSERT_EQ(sink.jobs[0].job.pages.size(), 3);
    // In key order: 700 on two forms, 701 on the third, its item on the first item line.
    EXPECT_EQ(estado(700), "I/4567/4567-2/4568");
    EXPECT_EQ(estado(701), "I/4568/4568-1/4568");
    const auto terceira = TextosDaPagina(sink.jobs[0].job, 3);
    ConfereTextos(terceira, {{3, 86, QStringLiteral("004568")},
                             {19, 7, QStringLiteral("TRASEIRO BOVINO RESFRIADO 1")},
                             {19, 10, QString()},
                             {20, 28, QString()}});
}

class NotaAvulsaFalhaTest : public NotaAvulsaTest {};
class NotaAvulsaSemContadorTest : public NotaAvulsaTest {};

TEST_F(NotaAvulsaFalhaTest, TheSecondWriteBackFailsTheFirstStaysMarkedAndTheLockIsFree)
{
    nota(700, 1);
    nota(701, 1);
    // The second takes 4568, which a printed invoice of the company already holds.
    nota(702, 1, QStringLiteral("A"));
    // Invoice 702 is not selected; it is there only to hold 4568, so that the number for 701
    // collides when it is written.
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET situacao = 'I', nota_saida = 4568 WHERE sequencial_nota_saida = 702"));
    ScriptedDialogs dialogs;
    dialogs.expectPrintSetup(true);
    seleciona({700, 701});
    EXPECT_ANY_THROW(imprime(kLumoVask));
    dialogs.verify();
    // Each invoice is committed by itself. The failure of 701 undoes only its own number and
    // counter step, so the counter stands at 4567, the last number really stored.
    EXPECT_EQ(estado(700), "I/4567/4567-2/4567");
    EXPECT_EQ(estado(701), "G/123/123-2/4567");
    EXPECT_FALSE(session().inTransaction());
    EXPECT_TRUE(tabelaLivre());
    // What was composed went out.
    ASSERT_EQ(sink.jobs.size(), 1);
    EXPECT_EQ(sink.jobs[0].job.pages.size(), 2);
}

TEST_F(NotaAvulsaSemContadorTest, ACompanyWithoutACounterRowIsRefused)
{
    nota(700, 1);
    exec(QStringLiteral("DELETE FROM korva_mat.nota_saida_sequencia"));
    ScriptedDialogs dialogs;
    dialogs.expectPrintSetup(true);
    seleciona({700});
    // A try block instead of a throw macro, because the message has to be examined; reaching the
    // line after imprime is itself a failure.
    try {
        imprime(kLumoVask);
        ADD_FAILURE() << "printed without a counter";
    } catch (const korva::Exception& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("A empresa 1 não tem sequência de notas fiscais")));
    }
    dialogs.verify();
    // The last field is empty because there is no counter row left to read.
    EXPECT_EQ(estado(700), "G/123/123-2/");
    EXPECT_TRUE(sink.jobs.isEmpty());
    EXPECT_FALSE(session().inTransaction());
}

class NotaAvulsaConcorrenciaTest : public NotaAvulsaTest {};

TEST_F(NotaAvulsaConcorrenciaTest, APrintWaitsForTheOtherWorkstationsCommitAndTakesTheNextNumber)
{
    nota(700, 1);
    // The other workstation has read 4567 under the lock and stores it 400 ms later.
    auto conexao = database().connect2();
    // The helper is given the raw connection, which conexao owns. Declared after it, the helper is
    // destroyed first and does not outlive the connection.
    EstacaoQueGrava outra(conexao.get(), 1, 4567, std::chrono::milliseconds(400));
    // The lock must be held before the print starts; otherwise the print could go first and take
    // 4567 itself.
    ASSERT_TRUE(outra.travou());
    ScriptedDialogs dialogs;
    dialogs.expectPrintSetup(true);
    seleciona({700});
    imprime(kLumoVask);
    outra.espera();
    dialogs.verify();
    // The elapsed time shows that the print really waited, and the number 4568 that it read the
    // counter only after the other side had stored 4567.
    EXPECT_GE(std::chrono::steady_clock::now() - outra.inicio, std::chrono::milliseconds(400));
    EXPECT_EQ(estado(700), "I/4568/4568-2/4568");
    EXPECT_TRUE(tabelaLivre());
}

class NotaAvulsaConsultaTest : public NotaAvulsaTest {
protected:
    // Runs the invoice query afresh on each call, so changes made between two checks take effect.
    // The query takes no key and returns the rows of the current selection, hence the search for
    // chave. The two bracketed markers keep a null column and an absent row apart from an empty or
    // blank text.
    QString valor(const ConsultaNota& c, double chave, const char* campo)
    {
        db::Query q;
        q.setSql(SqlNotas(c));
        q.open();
        for (q.first(); !q.eof(); q.next())
            if (Numero(q, "SEQUENCIAL_NOTA_SAIDA") == chave)
                return Nulo(q, campo) ? QStringLiteral("<null>") : Texto(q, campo);
        return QStringLiteral("<no row>");
    }
};

TEST_F(NotaAvulsaConsultaTest, TheInvoiceQuerysSwitchesAndColumns)
{
    nota(700, 2);
    nota(701, 1);
    nota(702, 1, QStringLiteral("A"));
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET sequencial_transportadora = NULL WHERE sequencial_nota_saida = 701"));
    // The foreign client has a number, a state and a phone stored, so the nulls expected further
    // down come from the query and not from missing data.
    linha("korva_ven.entidade", {{"id_entidade", 12}, {"nome", "IMPORTADORA DEL SUR"}, {"uf", "EX"},
                                 {"cpf_cnpj", "99.888.777/0001-66"}, {"fone", "5411"}});
    linha("korva_fin.cliente", {{"codigo_cliente", 311}, {"id_entidade", 12}, {"uf", "EX"}, {"cgc", "998887770001"},
                                {"tipo_pessoa", "J"}});
    nota(703, 1);
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET codigo_cliente = 311 WHERE sequencial_nota_saida = 703"));
    // 702 is selected like the others, so its absence under the default query can be due only to
    // the origin filter.
    seleciona({700, 701, 702, 703});

    // Each variant differs from the default in a single switch, so a difference in a result points
    // to that switch.
    ConsultaNota padrao;
    ConsultaNota vazio;
    vazio.semTransportadora = ConsultaNota::SemTransportadora::Vazio;
    ConsultaNota branco;
    branco.semTransportadora = ConsultaNota::SemTransportadora::Branco;
    ConsultaNota todas;
    todas.filtraOrigem = false;
    struct Caso {
        const char* caso;
        const ConsultaNota* consulta;
        double nota;
        const char* campo;
        const char* valor;
    } casos[] = {
        {"carrier's name", &padrao, 700, "RAZAO_SOCIAL_TRANSPORTADORA", "TRANSPORTES RAPIDO LTDA"},
        {"no carrier", &padrao, 701, "RAZAO_SOCIAL_TRANSPORTADORA", "O PROPRIO"},
        {"no carrier, empty", &vazio, 701, "RAZAO_SOCIAL_TRANSPORTADORA", "<null>"},
        {"no carrier, blank", &branco, 701, "RAZAO_SOCIAL_TRANSPORTADORA", " "},
        {"origin filter", &padrao, 702, "SEQUENCIAL_NOTA_SAIDA", "<no row>"},
        {"no origin filter", &todas, 702, "SEQUENCIAL_NOTA_SAIDA", "702"},
        {"freight type C", &padrao, 700, "TIPO_FRETE", "1"},
        {"entity address", &padrao, 700, "ENDERECO_CLIENTE", "RUA DAS PALMEIRAS 120"},
        {"registration", &padrao, 700, "INSCRICAO_ESTADUAL_CLIENTE", "123456789012"},
        {"client's CGC", &padrao, 700, "CGC_CLIENTE", "12345678000195"},
        {"nature", &padrao, 700, "DESCRICAO_NATUREZA_OPERACAO", "VENDA DE PRODUCAO DO ESTABELECIMENTO"},
        {"ICMS rate", &padrao, 700, "ALIQUOTA_ICMS", "12"},
        {"ICMS", &padrao, 700, "IMPOSTO_ICMS", "2,52"},
        {"foreign client's CGC", &padrao, 703, "CGC_CLIENTE", "<null>"},
        {"foreign client's state", &padrao, 703, "UF_CLIENTE", "<null>"},
        {"foreign client's phone", &padrao, 703, "FONE_CLIENTE", "<null>"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        EXPECT_EQ(valor(*c.consulta, c.nota, c.campo), QString::fromLatin1(c.valor));
    }

    // Under METODO_C the entity's number, without its punctuation.
    exec(QStringLiteral("UPDATE korva.config_korva SET calculo_faturamento = 'METODO_C'"));
    // Client and entity hold the same digits at this point, so this check cannot tell which of
    // them was read. Changing the entity's number alone and getting 11222333000181 settles it.
    EXPECT_EQ(valor(padrao, 700, "CGC_CLIENTE"), "12345678000195");
    exec(QStringLiteral("UPDATE korva_ven.entidade SET cpf_cnpj = '11.222.333/0001-81' WHERE id_entidade = 10"));
    EXPECT_EQ(valor(padrao, 700, "CGC_CLIENTE"), "11222333000181");
    EXPECT_EQ(valor(padrao, 703, "CGC_CLIENTE"), "<null>");

    // A rural property: its address, postal code, city, state and registration.
    linha("korva_fin.cidade", {{"codigo_cidade", 9}, {"descricao", "TULIMBESA"}, {"uf", "MG"}});
    linha("korva_fin.cep", {{"cep", "14800-000"}, {"codigo_cidade", 9}});
    linha("korva_pec.propriedade_rural", {{"id_propriedade_rural", 3}, {"endereco", "ESTRADA MUNICIPAL"},
                                          {"numero", "KM 12"}, {"cep", "14800-000"}, {"inscricao_produtor", "PR-5544"}});
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET id_propriedade_rural = 3 WHERE sequencial_nota_saida = 700"));
    // The property was stored without a district, and the expected null shows that the client's
    // own district is not used to fill the gap.
    const std::pair<const char*, const char*> propriedade[] = {
        {"ENDERECO_CLIENTE", "ESTRADA MUNICIPAL KM 12"}, {"BAIRRO_CLIENTE", "<null>"}, {"CIDADE_CLIENTE", "TULIMBESA"},
        {"CEP_CLIENTE", "14800-000"},  {"UF_CLIENTE", "MG"},  {"INSCRICAO_ESTADUAL_CLIENTE", "PR-5544"}};
    for (const auto& [campo, esperado] : propriedade)
        EXPECT_EQ(valor(padrao, 700, campo), QString::fromLatin1(esperado)) << campo;

    // The items: unit '0' gives no quantity and no unit value; the product form opens.
    exec(QStringLiteral("UPDATE korva_mat.item_nota_servico SET codigo_unidade_medida = '0' "
                        "WHERE sequencial_item_nota_servico = 70002"));
    // Both forms of the item query must agree on these columns. The invoice's second item, key
    // 70002, has unit '0' and reads as zero although a quantity is stored, while the first keeps
    // its 2,5.
    for (bool produto : {false, true}) {
        ConsultaItens ci;
        ci.produto = produto;
        db::Query itens;
        itens.setSql(SqlItens(ci));
        itens.paramByName(QStringLiteral("SEQ_NOTA")).setAsFloat(700);
        itens.open();
        ASSERT_EQ(itens.recordCount(), 2);
        EXPECT_EQ(Numero(itens, "QUANTIDADE"), 2.5);
        itens.next();
        EXPECT_EQ(Numero(itens, "QUANTIDADE"), 0);
        EXPECT_EQ(Numero(itens, "VALOR_UNITARIO"), 0);
    }
    // The family's other queries run on the invoice.
    for (const QStringList& sql : {SqlTitulos(), SqlObservacoesIcms(), SqlTributacao(), SqlLegenda()}) {
        // Only opening is checked, which catches a bad column or parameter name. These queries
        // name their parameter sequencial_nota_saida, unlike the item query with SEQ_NOTA.
        db::Query q;
        q.setSql(sql);
        q.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(700);
        EXPECT_NO_THROW(q.open()) << sql.join(u'\n').toStdString();
    }
    // The formatting must match what the database function gives for the same three arguments.
    EXPECT_EQ(InscricaoEstadual(QStringLiteral("123456789012"), QStringLiteral("J"), QStringLiteral("SP")),
              scalar(QStringLiteral("SELECT korva.formata_rg_inscricao('123456789012', 'J', 'SP')")));
}

// The pieces later layouts use, proved on synthetic callers.
class NotaAvulsaFrameTest : public NotaAvulsaTest {};

// Irma is handed over as a plain function, which has no place for test state, so its calls are
// collected in a global. It must be cleared before each dispatch that is checked.
std::vector<std::pair<QObject*, TRDprint*>> g_irma;
void Irma(QObject* dono, TRDprint* rd) { g_irma.emplace_back(dono, rd); }

TEST_F(NotaAvulsaFrameTest, CompanyDispatchAndTheFixedAreaRefusal)
{
    nota(700, 1);
    nota(701, 1, QStringLiteral("A"));
    exec(QStringLiteral("UPDATE korva_mat.nota_saida SET codigo_empresa = 3 WHERE sequencial_nota_saida = 701"));
    QObject dono;
    TRDprint impressora;
    // The highest company of the selection, whatever the origin.
    seleciona({700, 701});
    EXPECT_EQ(EmpresaDaSelecao(), 3);
    g_irma.clear();
    // The entry for company 3 runs once with the same owner and printer, and then the silent abort
    // ends the caller's own print. The entry for company 2 is not called.
    EXPECT_THROW(DespachaEmpresa(&dono, &impressora, {{2, &Irma}, {3, &Irma}}), ui::SilentAbort);
    ASSERT_EQ(g_irma.size(), 1);
    EXPECT_EQ(g_irma[0], std::make_pair(static_cast<QObject*>(&dono), &impressora));
    g_irma.clear();
    // With company 1 the highest, no entry matches, so the dispatch returns quietly and the caller
    // goes on. An empty selection gives company 0.
    seleciona({700});
    EXPECT_NO_THROW(DespachaEmpresa(&dono, &impressora, {{3, &Irma}}));
    seleciona({});
    EXPECT_EQ(EmpresaDaSelecao(), 0);
    EXPECT_TRUE(g_irma.empty());

    // At the limit the area is accepted; one line more is refused, the
    // numbering transaction rolled back.
    EXPECT_NO_THROW(RecusaAreaFixa(20, 20));
    familia_nota_saida::TravaSequencia(session());
    session().exec(QStringLiteral("UPDATE korva_mat.nota_saida SET situacao = 'I' WHERE sequencial_nota_saida = 700"));
    ScriptedDialogs dialogs;
    dialogs.expectMessage(QStringLiteral("A nota possui mais itens que o permitido!"), ui::Ok,
                          ui::MsgType::Information);
    EXPECT_THROW(RecusaAreaFixa(21, 20), ui::SilentAbort);
    dialogs.verify();
    EXPECT_FALSE(session().inTransaction());
    EXPECT_EQ(estado(700), "G/123/123-2/4566");
    EXPECT_TRUE(tabelaLivre());
}

} // namespace
