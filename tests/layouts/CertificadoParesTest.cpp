/*
 * Prints invoices through several certificate and guide layouts and compares the captured pages
 * with expected rows, columns and texts. A table holds the positions for a layout and product
 * kind, and the tests derive from it where items, totals, transport data and continuation marks
 * must land. The fixture creates an invoice under a fresh key, then selects the layout, opens the
 * screen, fills its fields and prints, in that order; the job left in the sink is what gets
 * checked. Separate tests cover long and blank observations, the mark line, page geometry,
 * invoices without products and the absence of database writes.
 */
#include "core/Utilitarios.h"
#include "layouts/CertificadoFixture.h"
#include "print/PrintFormat.h"

namespace {

// A layout of the certificate and guide pairs: its export and document, the
// products' kind it is printed for, its item area, observation width, the
// totals line (row, weight and quantity columns), the transport and seal
// places and, for certificates, the row of an observation page's
// "CONTINUA...".
struct Par {
    const char* nome;
    int tipo;
    int comestivel;
    // Item rows run from primeira to primeira + linhas - 1: 14 and 16 give rows 14 to 29.
    int primeira;
    int linhas;
    int descricao;
    int largura;
    int linhaTotais;
    int colunaPeso;
    int colunaQuantidade;
    int linhaTransporte;
    int colunaTransporte;
    int linhaHora;
    int colunaHora;
    int continuaObservacao;
};

// The order matters. Entries with the same name must stay adjacent, because the page test closes a
// golden file when the name changes, and other tests pick entries by index.
const Par kPares[] = {
    {"ex_impressao_certificado_sanitario_ruz_catelo", 1, 1, 14, 16, 5, 132, 31, 76, 97, 38, 34, 39, 34, 33},
    {"ex_impressao_guia_transito_ruz_catelo", 0, 1, 14, 16, 5, 132, 31, 76, 97, 38, 34, 39, 34, 0},
    {"ex_impressao_certificado_sanitario_avulso_kxcduvo", 1, 1, 14, 10, 5, 132, 24, 78, 95, 29, 25, 30, 29, 25},
    {"ex_impressao_guia_transito_avulso_kxcduvo", 0, 1, 16, 12, 8, 128, 29, 70, 90, 37, 28, 39, 36, 0},
    {"ex_impressao_guia_transito_avulso_kxcduvo", 0, 0, 15, 9, 8, 128, 25, 70, 90, 31, 30, 32, 39, 0},
    {"ex_impressao_certificado_sanitario_wzb_alimentos", 1, 1, 12, 11, 7, 130, 24, 75, 95, 29, 25, 30, 32, 25},
    {"ex_impressao_guia_transito_wzb_alimentos", 0, 1, 12, 12, 13, 125, 24, 75, 95, 28, 36, 29, 45, 0},
};

const char* ColunaPar(int tipo) { return tipo == 0 ? "imprime_guia_transito" : "imprime_certificado_inspecao"; }

class CertificadoParesTest : public CertificadoLayoutTest {
protected:
    // The key is raised before use, so a test's first invoice normally gets key 201 and number
    // 8201. imprimePar() rebuilds the number with the same offset of 8000, so both places must
    // change together.
    double notaPar(int n, int comestivel)
    {
        const double chave = ++m_chave;
        nota(chave, 8000 + chave, n, comestivel);
        return chave;
    }

    // The parameters are written before the screen opens and the fields are filled afterwards. The
    // job comes back by reference, and callers finish reading it before they print again.
    const print::PrintJob& imprimePar(const Par& p, double chave, const QString& memo, int dados = 0)
    {
        configura(ColunaPar(p.tipo), QString::fromLatin1(p.nome));
        exec(u"UPDATE korva_ven.parametros SET imprime_dados_certificado = %1"_s.arg(dados));
        abre(chave, 8000 + chave);
        tela->Memo1->setText(memo);
        // With dados set, transport, plate and seal time stay as the opened screen has them; the
        // seal number below is filled in both modes.
        if (!dados) {
            tela->edMeioTransporte->setText(u"CAMINHAO"_s);
            tela->edPlaca->setText(u"ABC1D23"_s);
            tela->AdrockDateTimeEdit3->setTime(QTime(14, 30));
        }
        tela->edNumeroLacre->setText(u"778"_s);
        // Counting first shows that this call added a job, so ultimo() is not mistaken for an
        // earlier print.
        const qsizetype antes = sink.jobs.size();
        imprime(p.tipo);
        EXPECT_EQ(sink.jobs.size(), antes + 1);
        return ultimo();
    }

    double m_chave = 200;
};

// A certificate shows three decimals in a field of 9, while a guide uses the family's own format
// with 10.
QString QuantidadePar(const Par& p, double valor)
{
    return p.tipo == 1 ? PreencheEsquerda(FormatFloat(u",0.000"_s, valor), 9) : familia_certificado::Quantidade(valor, 10);
}

class ParesPaginasTest : public CertificadoParesTest {};

// One page exactly, one item more, a full page and a memo (a certificate's
// observation page sums nothing, a guide's repeats the last items' totals),
// and company-data mode without transport or seal time.
TEST_F(ParesPaginasTest, OnePageOneMoreAFullPageWithAMemoAndCompanyData)
{
    const QString memo = Marcado(200);
    QString nome;
    // The name is still empty on the first pass, when there is no layout to close. mid(3) drops
    // "ex_" from the file name.
    auto fecha = [&] {
        if (!nome.isEmpty())
            golden((nome.mid(3) + u".txt"_s).toLatin1().constData());
    };
    for (const Par& p : kPares) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(p.nome)).arg(p.comestivel).toStdString());
        if (nome != QLatin1String(p.nome)) {
            fecha();
            nome = QString::fromLatin1(p.nome);
            sink.jobs.clear();
        }
        // The row just below the item area: 14 + 16 = 30, so fim - 1 = 29 is the last item row.
        const int fim = p.primeira + p.linhas;
        const QString estrelas = QString(p.largura, u'*');
        const double cheia = notaPar(p.linhas, p.comestivel);
        const double mais = notaPar(p.linhas + 1, p.comestivel);
        // Item k weighs 10.5 k and counts k, so a page of n items sums n(n + 1) / 2: 16 items give
        // 136 and a weight of 1428.
        const double soma = p.linhas * (p.linhas + 1) / 2.0;

        const print::PrintJob& um = imprimePar(p, cheia, {});
        ASSERT_EQ(um.pages.size(), 1);
        ConfereTextos(TextosDaPagina(um), {{fim - 1, 125, {}},
                                           {p.linhaTotais, p.colunaPeso, familia_certificado::Peso(10.5 * soma)},
                                           {p.linhaHora, p.colunaHora, u"14:30:00"_s}});

        const print::PrintJob& dois = imprimePar(p, mais, {});
        ASSERT_EQ(dois.pages.size(), 2);
        ConfereTextos(TextosDaPagina(dois, 1), {{fim - 1, 125, u"CONTINUA..."_s}});
        // The one item carried over is the invoice's first product, with weight 10.5 and quantity
        // 1, so these totals belong to page 2 alone.
        ConfereTextos(TextosDaPagina(dois, 2), {{p.primeira + 1, p.descricao, estrelas},
                                                {fim - 1, p.descricao, estrelas},
                                                {p.linhaTotais, p.colunaPeso, u"         10,500"_s},
                                                {p.linhaTotais, p.colunaQuantidade, QuantidadePar(p, 1)}});

        const print::PrintJob& tres = imprimePar(p, cheia, memo);
        ASSERT_EQ(tres.pages.size(), 2);
        const QString obs = u"OBS: "_s + memo;
        // A certificate puts the mark at its own row, below the item area (33 against a last item
        // row of 29 in the first entry); a guide uses the last item row.
        if (p.tipo == 1)
            ConfereTextos(TextosDaPagina(tres, 1), {{p.continuaObservacao, 125, u"CONTINUA..."_s}, {fim - 1, 125, {}}});
        else
            ConfereTextos(TextosDaPagina(tres, 1), {{fim - 1, 125, u"CONTINUA..."_s}});
        // "OBS: " and the memo make 205 characters. At width 132 that is 132 on the first row,
        // then 73 followed by 59 asterisks; every width in the table gives two pieces.
        ConfereTextos(TextosDaPagina(tres, 2),
                      {{p.primeira, p.descricao, obs.left(p.largura)},
                       {p.primeira + 1, p.descricao, obs.mid(p.largura).leftJustified(p.largura, u'*')},
                       {p.primeira + 2, p.descricao, estrelas},
                       {p.linhaTotais, p.colunaPeso, familia_certificado::Peso(p.tipo == 1 ? 0 : 10.5 * soma)},
                       {p.linhaTotais, p.colunaQuantidade, QuantidadePar(p, p.tipo == 1 ? 0 : soma)}});

        // Keys rise by one, so mais - 1 is the key of the full-page invoice made just before it.
        const print::PrintJob& dados = imprimePar(p, mais - 1, {}, 1);
        ConfereTextos(TextosDaPagina(dados), {{p.linhaTransporte, p.colunaTransporte, u"RODOVIARIO"_s},
                                              {p.linhaHora, p.colunaHora, {}}});
    }
    fecha();
}

class ParesObservacaoTest : public CertificadoParesTest {};

// A piece longer than the width goes on padded with "*"; a memo of blanks
// and line breaks prints no "OBS: " line, but a guide full at its last item
// still closes its page first.
TEST_F(ParesObservacaoTest, PaddedPiecesAndAMemoOfBlanks)
{
    for (const Par& p : kPares) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(p.nome)).arg(p.comestivel).toStdString());
        // With "OBS: " the text is one character wider than the row: at width 132, 128 + 5 = 133,
        // which leaves one character and 131 asterisks for the second row.
        const QString memo = Marcado(p.largura - 4);
        const QString obs = u"OBS: "_s + memo;
        const print::PrintJob& um = imprimePar(p, notaPar(1, p.comestivel), memo);
        ASSERT_EQ(um.pages.size(), 1);
        ConfereTextos(TextosDaPagina(um), {{p.primeira + 1, p.descricao, obs.left(p.largura)},
                                           {p.primeira + 2, p.descricao, obs.mid(p.largura) + QString(p.largura - 1, u'*')},
                                           {p.primeira + 3, p.descricao, QString(p.largura, u'*')}});

        // A truly empty memo keeps the same full invoice on one page in the page test; here the
        // blanks are enough to send a guide to a second page.
        const print::PrintJob& branco = imprimePar(p, notaPar(p.linhas, p.comestivel), u"  \n \n"_s);
        ASSERT_EQ(int(branco.pages.size()), p.tipo == 0 ? 2 : 1);
        if (p.tipo == 0)
            ConfereTextos(TextosDaPagina(branco, 2), {{p.primeira, p.descricao, QString(p.largura, u'*')}});
    }
}

class ParesRodapeTest : public CertificadoParesTest {};

// The mark line: RuzCatelo's installation text for a blank mark; the WZB
// guide's consignee cut to 34 characters.
TEST_F(ParesRodapeTest, MarkLineAndTheWZBConsignee)
{
    ConfiguracaoTeste ini("[certificados]\nmarca_ruz_catelo=SIF 4455 RUZ CATELO\n");
    ASSERT_TRUE(ini.valida());
    linha("korva_fin.cliente", {{"codigo_cliente", 312},
                                {"id_entidade", 10},
                                {"razao_social", "SUPERMERCADOS REUNIDOS DO VALE DO RIO GRANDE LTDA"},
                                {"cidade", "LAVRAS"},
                                {"uf", "MG"}});
    nota(1, 8001, 1, 1, 1, 312);
    m_chave = 1;
    configura("imprime_guia_transito", u"ex_impressao_guia_transito_wzb_alimentos"_s);
    abre(1, 8001);
    imprime(0);
    // The cut falls after the second "DO", so the expected text keeps its trailing blank as
    // character 34.
    ConfereTextos(TextosDaPagina(ultimo()), {{26, 104, u"SUPERMERCADOS REUNIDOS DO VALE DO "_s}});

    const Par& ruz = kPares[0];
    const print::PrintJob& branca = imprimePar(ruz, notaPar(1, 1), {});
    ConfereTextos(TextosDaPagina(branca), {{35, 34, u"SIF 4455 RUZ CATELO"_s}});
    exec(u"UPDATE korva_mat.nota_saida SET marca = 'BOI NOBRE'"_s);
    // m_chave still holds the key of the invoice just printed, so the same one prints again with
    // its mark now filled, and that mark replaces the configured text.
    const print::PrintJob& marcada = imprimePar(ruz, m_chave, {});
    ConfereTextos(TextosDaPagina(marcada), {{35, 34, u"BOI NOBRE"_s}});
}

class ParesGeometriaTest : public CertificadoParesTest {};

// The KXCDuvo guide's export gets the page of the products' kind, on a fresh
// screen and after another print; the product check within the company.
TEST_F(ParesGeometriaTest, KXCDuvoGuidesPageAndTheProductCheck)
{
    const double comestivel = notaPar(1, 1);
    const double naoComestivel = notaPar(1, 0);
    configura("imprime_guia_transito", u"ex_impressao_guia_transito_avulso_kxcduvo"_s);
    struct Caso {
        double chave;
        print::PageGeometry pagina;
        int primeira;
    } casos[] = {{comestivel, {63, 140, Oito, S17cpp}, 16}, {naoComestivel, {44, 136, Seis, S17cpp}, 15}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        abre(c.chave, 8000 + c.chave);
        imprime(0);
        imprime(0);
        ASSERT_EQ(sink.jobs.size() % 2, 0);
        // The last two jobs are the two prints of this invoice, the older first. The first entry
        // of the page's texts gives the topmost printed row, which must be the first item row of
        // the kind.
        for (int i : {2, 1}) {
            const print::PrintJob& job = sink.jobs[sink.jobs.size() - i].job;
            EXPECT_EQ(job.pages[0].geometry(), c.pagina);
            EXPECT_EQ(TextosDaPagina(job).begin()->first.first, c.primeira);
        }
    }

    // The same number in company 2 without a product row.
    empresa(2, "FRIGORIFICO SUL LTDA", "LAVRAS", "5678");
    linha("korva_ven.parametros", {{"codigo_empresa", 2}});
    // Key 50 lies below the generated ones, while the number repeats that of the edible invoice. A
    // product lookup by number alone would find company 1's product and print.
    nota(50, 8000 + comestivel, 1, 1, 2);
    exec(u"DELETE FROM korva_ven.produto WHERE codigo_produto LIKE '50-%'"_s);
    for (const Par& p : {kPares[0], kPares[1], kPares[2], kPares[5]}) {
        SCOPED_TRACE(p.nome);
        configura(ColunaPar(p.tipo), QString::fromLatin1(p.nome));
        abre(comestivel, 8000 + comestivel);
        imprime(p.tipo);
        abre(50, 8000 + comestivel, 2);
        // Drops the successful print of company 1's invoice, so the empty sink below speaks for
        // company 2 alone.
        sink.jobs.clear();
        ScriptedDialogs dialogs;
        dialogs.expectMessage(kSemProdutos, ui::Ok, ui::MsgType::Error);
        imprime(p.tipo); // the message, and the print stops there
        dialogs.verify();
        EXPECT_TRUE(sink.jobs.isEmpty());
    }
}

class ParesSemEscritaTest : public CertificadoParesTest {};

// A print and a preview of each pair write nothing to the database.
TEST_F(ParesSemEscritaTest, APrintAndAPreviewLeaveTheDatabaseUnchanged)
{
    const double chave = notaPar(2, 1);
    for (const Par& p : kPares) {
        SCOPED_TRACE(p.nome);
        // This first print puts the layout and parameters in place before the snapshot. The second
        // repeats the same values, so a difference would come from printing or previewing.
        imprimePar(p, chave, u"OBS"_s);
        const QString antes = estadoDasNotas();
        imprimePar(p, chave, u"OBS"_s);
        ScriptedDialogs dialogs;
        // The handler answers the preview's modal window with 1, so the button press can return.
        dialogs.expectModal([](QWidget*) { return 1; });
        UiDriver::pressButton(tela->B_Visualiza);
        dialogs.verify();
        EXPECT_EQ(estadoDasNotas(), antes);
    }
}

} // namespace
