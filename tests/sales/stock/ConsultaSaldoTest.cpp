/*
 * Checks the stock balance screen opened from the order list, and its printed report, against
 * three products with known figures. SetUp stores the same figures for a region and for a sales
 * team, so both filters must give the same rows. A test sets the company's filter mode with modo,
 * then saldo searches the list, opens the screen and returns the grid as text. The mode has to be
 * written first, because saldo opens and searches the list itself.
 */
#include "sales/Pedidos.h"

#include "framework/U_Preview.h"
#include "print/ReportViewer.h"
#include "sales/orders/U_DigitacaoPedidoConsultaSaldo.h"
#include "ui/DBGrid.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace korva::test {
namespace {

// The stock still for sale, from the list's "Est&oque", over one day's
// allocation of a region and of a sales team.
class ConsultaSaldoTest : public PedidosFixture {
protected:
    void SetUp() override
    {
        PedidosFixture::SetUp();
        mundo(7200 + (++s_empresa));
        equipe = id();
        insereLinha(session(), u"korva_ven.equipe_venda"_s,
                    {{"id_equipe_venda", equipe}, {"codigo_equipe_venda", equipe}, {"descricao", "Atacado"}});
        // A small key, 41 for the first test of the process, which the report header pads to three
        // digits.
        norte = 40 + s_empresa;
        insereLinha(session(), u"korva_fin.regiao_venda"_s,
                    {{"sequencial_regiao_venda", norte}, {"descricao", "Norte"}, {"nome", "Norte"}});
        // One allocation day for the company; the product rows hang from it, and the region and
        // team rows from those.
        const double dia = id();
        insereLinha(session(), u"korva_ven.disponibilidade_venda"_s,
                    {{"id_disponibilidade_venda", dia}, {"codigo_empresa", m_empresa},
                     {"data", QDateTime(QDate(2026, 3, 11), QTime(0, 0))}});
        // Products: allocated and partly sold; oversold; reallocated only.
        const struct {
            const char* codigo;
            const char* descricao;
            // Allocated is inicial plus realocada and the balance takes off vendido: Picanha 100 +
            // 20 - 30 = 90, Alcatra 10 + 0 - 15 = -5. Cupim, with 40 reallocated but nothing
            // initial, is absent from the expected rows.
            double inicial, realocada, vendido;
        } produtos[] = {{"120", "Picanha", 100, 20, 30}, {"7", "Alcatra", 10, 0, 15}, {"55", "Cupim", 0, 40, 0}};
        for (const auto& p : produtos) {
            const double prod = id();
            insereLinha(session(), u"korva_ven.produto"_s,
                        {{"sequencial_produto", prod}, {"codigo_produto", p.codigo}, {"descricao", p.descricao}});
            const double dp = id();
            insereLinha(session(), u"korva_ven.disponibilidade_produto"_s,
                        {{"id_disponibilidade_produto", dp}, {"id_disponibilidade_venda", dia}, {"sequencial_produto", prod}});
            // Shared by the region and the team row, so that the two modes can be held to one
            // expected list.
            const Campos q{{"quantidade_inicial", p.inicial}, {"quantidade_realocada", p.realocada}, {"vendido", p.vendido}};
            insereLinha(session(), u"korva_ven.disponibilidade_regiao"_s,
                        Campos{{"id_disponibilidade_produto", dp}, {"sequencial_regiao_venda", norte}} + q);
            insereLinha(session(), u"korva_ven.disponibilidade_equipe_venda"_s,
                        Campos{{"id_disponibilidade_produto", dp}, {"id_equipe_venda", equipe}} + q);
        }
    }

    // "R" filters by region and "E" by team; with another value the grid is expected to be empty.
    void modo(const char* m)
    {
        exec(u"UPDATE korva_ven.parametros SET filtro_digitacao_pedido = '%1' WHERE codigo_empresa = %2"_s.arg(
            QLatin1String(m), QString::number(m_empresa, 'f', 0)));
    }

    // The list searched by a field (-1: not searched by one), then the stock
    // screen: its grid rows as "description|allocated|sold|balance", and
    // its report's pages when asked.
    QStringList saldo(int campo, const QString& texto, QList<print::ReportPage>* paginas = nullptr)
    {
        abre();
        if (campo >= 0) {
            tela->cbCampo->setCurrentIndex(campo);
            // Setting the index from code does not emit activated, so the signal is sent by hand
            // to make the list react as it does to a user's choice.
            emit tela->cbCampo->activated(campo);
            tela->edtPesquisa->setText(texto);
        }
        localiza();
        QStringList linhas;
        ScriptedDialogs dialogs;
        // Queued before the click on B_Pesquisa_Principal, which blocks until B_Sair closes the
        // screen; linhas is therefore complete when the function returns.
        dialogs.expectModalDriven([&](QWidget* w) {
            auto* f = qobject_cast<TF_DigitacaoPedidoConsultaSaldo*>(w);
            ASSERT_TRUE(f);
            EXPECT_EQ(f->windowTitle(), u"Consulta Saldo Estoque"_s);
            EXPECT_LE(f->width(), 1366);
            EXPECT_LE(f->height(), 768);
            auto* m = f->DBGrid1->model();
            // Reads the cells as displayed, so the expected texts also pin the decimal comma, the
            // three decimals and the six-digit product code.
            for (int r = 0; r < m->rowCount(); ++r) {
                QStringList c;
                for (int k = 0; k < m->columnCount(); ++k)
                    c << m->index(r, k).data().toString();
                linhas << c.join(u'|');
            }
            if (paginas) {
                // Without a paginas pointer the report button is not pressed; a preview handler
                // queued in that case would be left unused.
                dialogs.expectModal([&](QWidget* p) {
                    *paginas = qobject_cast<TF_Preview*>(p)->ppViewer1->pages();
                    return int(QDialog::Accepted);
                });
                EXPECT_TRUE(f->SpeedButton1->isVisible() && f->SpeedButton1->isEnabled());
                f->SpeedButton1->click();
            }
            f->B_Sair->click();
        });
        EXPECT_TRUE(tela->B_Pesquisa_Principal->isVisible() && tela->B_Pesquisa_Principal->isEnabled());
        tela->B_Pesquisa_Principal->click();
        dialogs.verify();
        return linhas;
    }

    // Counts across the tests of the process and gives each its own company and region, 7201 with
    // 41, then 7202 with 42.
    static inline int s_empresa = 0;
    double equipe = 0;
    double norte = 0;
};

TEST_F(ConsultaSaldoTest, TheBalanceByRegionOrTeam)
{
    // Alcatra comes first although it is inserted second, so the order of the rows is checked too.
    // A negative balance is shown, not cut to zero.
    const QStringList esperado = {u" 000007-Alcatra|10,000|15,000|-5,000"_s, u" 000120-Picanha|120,000|30,000|90,000"_s};
    struct Caso {
        const char* caso;
        const char* modo;
        int campo; // the list's search field (5 team, 6 region; -1 none)
        QString texto;
        QStringList linhas;
    } casos[] = {
        {"region searched", "R", 6, QString::number(norte, 'f', 0), esperado},
        {"region mode, list not searched by region", "R", -1, {}, {}},
        {"team typed with blanks", "E", 5, u"  %1 "_s.arg(equipe, 0, 'f', 0), esperado},
        {"another mode", "X", 6, QString::number(norte, 'f', 0), {}},
    };
    // Rows appear only when the searched field agrees with the mode; otherwise the screen still
    // opens, with an empty grid. The blanks typed around the team key must not matter.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.caso);
        modo(c.modo);
        EXPECT_EQ(saldo(c.campo, c.texto), c.linhas);
    }
}

// The report: its header by mode, lines alternating grey (first) and white,
// the footer's texts.
TEST_F(ConsultaSaldoTest, TheReportAlternatesItsLines)
{
    modo("R");
    QList<print::ReportPage> paginas;
    saldo(6, QString::number(norte, 'f', 0), &paginas);
    ASSERT_EQ(paginas.size(), 1);
    const print::ReportPage& p = paginas[0];
    // The region key is padded with zeros to three digits: 42 prints as " 042 - Norte".
    EXPECT_EQ(p.textsOf(u"pageHeader"_s).join(u'|'),
              u"Saldo Estoque|Região de Venda:| %1 - Norte|Data:|11/03/2026"_s.arg(int(norte), 3, 10, QLatin1Char('0')));
    // Collects the filled boxes with their band. Two products give one box, since the white line
    // has its own band, detailBranca, and no box.
    QStringList fundos;
    for (const auto& i : p.items)
        if (i.kind == print::ReportElement::Kind::Box)
            fundos << i.band + u'=' + i.fill.name();
    EXPECT_EQ(fundos, QStringList({u"detail=#dbdbdb"_s}));
    EXPECT_EQ(p.textsOf(u"detailBranca"_s).join(u'|'), u" 000120-Picanha|120,000|30,000|90,000"_s);
    // Checked in pieces rather than as a whole because the text after "Emissão: " changes with
    // each run.
    const QString rodape = p.textsOf(u"pageFooter"_s).join(u'|');
    EXPECT_TRUE(rodape.startsWith(u"Korva - Sistemas Corporativos - RB|Emissão: "_s)) << rodape.toStdString();
    EXPECT_TRUE(rodape.contains(u"Usuário: %1"_s.arg(testUser().toUpper()))) << rodape.toStdString();
    EXPECT_TRUE(rodape.endsWith(u"Pag.: 1"_s)) << rodape.toStdString();
}

} // namespace
} // namespace korva::test
