#include "layouts/CertificadoFixture.h"

namespace {

// One member of the forms with edible and inedible variants: its export, the
// document type, and per variant its first item row, rows per page, the row
// of its data block's first line and the observation's column.
struct MembroTeste {
    const char* nome;
    int tipo; // 0 guide, 1 certificate
    int largura;
    struct Forma {
        int primeira;
        int linhas;
        int bloco;
        int coluna;
    } comestivel, naoComestivel;
};

const MembroTeste kMembros[] = {
    {"ex_impressao_certificado_sanitario_quenvar", 1, 120, {16, 18, 35, 8}, {19, 14, 34, 8}},
    {"ex_impressao_certificado_sanitario_quenvar_lacurova", 1, 120, {17, 12, 29, 8}, {17, 12, 29, 8}},
    {"ex_impressao_certificado_sanitario_quenvar_tevoluma", 1, 120, {20, 16, 38, 8}, {20, 16, 38, 8}},
    {"ex_ImpressaoCertificadoSanitarioQuenvarRebuz", 1, 120, {16, 18, 35, 8}, {16, 18, 35, 8}},
    {"ex_impressao_certificado_sanitario_quiraz", 1, 120, {18, 16, 35, 12}, {18, 14, 34, 8}},
    {"ex_impressao_guia_transito_mirvossa", 0, 131, {17, 14, 33, 1}, {17, 14, 33, 1}},
    {"ex_impressao_guia_transito_quenvar", 0, 120, {17, 18, 36, 8}, {17, 17, 35, 8}},
    {"ex_impressao_guia_transito_quenvar_lacurova", 0, 120, {17, 12, 29, 8}, {17, 12, 29, 8}},
    {"ex_ImpressaoGuiaTransitoQuenvarRebuz", 0, 120, {16, 18, 35, 8}, {16, 18, 35, 8}},
};

const char* Coluna(int tipo) { return tipo == 0 ? "imprime_guia_transito" : "imprime_certificado_inspecao"; }

class CertificadoVariantesTest : public CertificadoLayoutTest {
protected:
    // A fresh invoice of n products of one kind, under a number of its own.
    double notaVariante(int n, int comestivel)
    {
        const double chave = ++m_chave;
        nota(chave, 7000 + chave, n, comestivel);
        return chave;
    }

    // Prints the document of invoice chave with the memo; the job.
    const print::PrintJob& imprimeVariante(const MembroTeste& m, double chave, const QString& memo)
    {
        configura(Coluna(m.tipo), QString::fromLatin1(m.nome));
        abre(chave, 7000 + chave);
        tela->Memo1->setText(memo);
        tela->edMeioTransporte->setText(u"CAMINHAO"_s);
        tela->edNumeroLacre->setText(u"778"_s);
        tela->AdrockDateTimeEdit3->setTime(QTime(14, 30));
        const qsizetype antes = sink.jobs.size();
        imprime(m.tipo);
        EXPECT_EQ(sink.jobs.size(), antes + 1);
        return ultimo();
    }

    double m_chave = 100;
};

// 200 characters: two lines of either width.
const QString kObservacao = Marcado(200);

class VariantesPaginasTest : public CertificadoVariantesTest {};

TEST_F(VariantesPaginasTest, EveryMemberAndVariantAtNMinusKAtNMinusKPlusOneAndOverflowing)
{
    for (const MembroTeste& m : kMembros) {
        SCOPED_TRACE(m.nome);
        sink.jobs.clear();
        for (int comestivel : {1, 0}) {
            SCOPED_TRACE(comestivel);
            const MembroTeste::Forma& f = comestivel ? m.comestivel : m.naoComestivel;
            const int k = 2;
            const int fim = f.primeira + f.linhas;
            const int coluna = f.coluna;
            const QString linha1 = kObservacao.left(m.largura);
            const QString linha2 = kObservacao.mid(m.largura);

            // N - k lines: the observation right below them, one page.
            const print::PrintJob& um = imprimeVariante(m, notaVariante(f.linhas - k, comestivel), kObservacao);
            ASSERT_EQ(um.pages.size(), 1);
            ConfereTextos(TextosDaPagina(um, 1), {{fim - 2, coluna, linha1}, {fim - 1, coluna, linha2}});

            // N - k + 1: the observation on both pages, one line on the second.
            const print::PrintJob& dois = imprimeVariante(m, notaVariante(f.linhas - k + 1, comestivel), kObservacao);
            ASSERT_EQ(dois.pages.size(), 2);
            ConfereTextos(TextosDaPagina(dois, 1), {{fim - 2, coluna, linha1}, {fim - 1, coluna, linha2}});
            ConfereTextos(TextosDaPagina(dois, 2), {{f.primeira + 1, coluna, QString(m.largura, u'x')},
                                                    {fim - 3, coluna, QString(m.largura, u'x')},
                                                    {fim - 2, coluna, linha1},
                                                    {fim - 1, coluna, linha2}});

            // 2N - k - 1: the last page full up to one row; the rest of the
            // observation on a page of crossed-out rows with zero totals.
            const print::PrintJob& tres =
                imprimeVariante(m, notaVariante(2 * f.linhas - k - 1, comestivel), kObservacao);
            ASSERT_EQ(tres.pages.size(), 3);
            ConfereTextos(TextosDaPagina(tres, 2), {{fim - 1, coluna, linha1}});
            ConfereTextos(TextosDaPagina(tres, 3), {{f.primeira, coluna, QString(m.largura, u'x')},
                                                    {fim - 3, coluna, QString(m.largura, u'x')},
                                                    {fim - 2, coluna, linha2}});
            const auto zero = TextosDaPagina(tres, 3);
            bool totaisZero = false;
            for (const auto& [lugar, texto] : zero)
                if (lugar.first == f.bloco && texto == u"          0,000"_s)
                    totaisZero = true;
            EXPECT_TRUE(totaisZero);
        }
        const QString arquivo = QString::fromLatin1(m.nome).remove(u"ex_"_s).toLower() + u".txt"_s;
        golden(arquivo.toLatin1().constData());
    }
}

// The variant comes from the invoice's own company, the inedible one when
// the products are of both kinds; without a product row nothing prints.
class VariantesEscolhaTest : public CertificadoVariantesTest {};

TEST_F(VariantesEscolhaTest, VariantByTheInvoicesCompanyMixedIsInedibleNoProductRowPrintsNothing)
{
    empresa(2, "FRIGORIFICO SUL LTDA", "LAVRAS", "5678");
    linha("korva_ven.parametros", {{"codigo_empresa", 2}});
    nota(10, 500, 1, 1, 1);
    nota(20, 500, 1, 0, 2);
    nota(30, 600, 2, 1);
    exec(u"UPDATE korva_ven.produto SET comestivel = 0 WHERE codigo_produto = '30-002'"_s);
    nota(40, 700, 1, 1);
    exec(u"DELETE FROM korva_ven.produto WHERE codigo_produto LIKE '40-%'"_s);
    const MembroTeste& quenvar = kMembros[0];
    configura("imprime_certificado_inspecao", QString::fromLatin1(quenvar.nome));
    struct Caso {
        double chave, numero, empresa;
        int primeira;
    } casos[] = {{10, 500, 1, 16}, {20, 500, 2, 19}, {30, 600, 1, 19}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        abre(c.chave, c.numero, c.empresa);
        imprime(1);
        EXPECT_EQ(TextosDaPagina(ultimo()).begin()->first.first, c.primeira);
    }

    for (const MembroTeste& m : kMembros) {
        SCOPED_TRACE(m.nome);
        configura(Coluna(m.tipo), QString::fromLatin1(m.nome));
        abre(40, 700);
        sink.jobs.clear();
        ScriptedDialogs dialogs;
        dialogs.expectMessage(kSemProdutos, ui::Ok, ui::MsgType::Error);
        imprime(m.tipo); // the message, and the print stops there
        dialogs.verify();
        EXPECT_FALSE(tela->RDprint1->aberto());
        EXPECT_TRUE(sink.jobs.isEmpty());
    }
}

// Line counts by memo length, the crossed-out rows down to T + N - 1 - k and
// a typed line break as two characters printed as two blanks.
class VariantesObservacaoTest : public CertificadoVariantesTest {};

TEST_F(VariantesObservacaoTest, ObservationLinesAndCrossedOutRows)
{
    const MembroTeste& quenvar = kMembros[0];
    const MembroTeste& mirvossa = kMembros[5];
    const double chave = notaVariante(1, 1);
    struct Caso {
        const MembroTeste* m;
        QString memo;
        QStringList linhas;
    } casos[] = {
        {&quenvar, {}, {}},
        {&quenvar, u"z"_s, {u"z"_s}},
        {&quenvar, Marcado(120), {Marcado(120)}},
        {&quenvar, Marcado(121), {Marcado(120), Marcado(121).mid(120)}},
        {&quenvar, u"  "_s + Marcado(960) + u"\n"_s, {}},
        {&quenvar, Marcado(961), {}},
        {&mirvossa, Marcado(131), {Marcado(131)}},
        {&mirvossa, Marcado(132), {Marcado(131), Marcado(132).mid(131)}},
        {&quenvar, u"CARNE\nBOVINA"_s, {u"CARNE  BOVINA"_s}},
        // The break at the end of a line goes with its blanks.
        {&quenvar, QString(119, u'a') + u"\nbbb"_s, {QString(119, u'a'), u"bbb"_s}},
    };
    for (int i : {4, 5})
        for (int l = 0; l < 8; ++l)
            casos[i].linhas << Marcado(960).mid(l * 120, 120);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.memo.left(20).toStdString());
        const MembroTeste::Forma& f = c.m->comestivel;
        const print::PrintJob& job = imprimeVariante(*c.m, chave, c.memo);
        ASSERT_EQ(job.pages.size(), 1);
        const int k = int(c.linhas.size());
        const int fim = f.primeira + f.linhas;
        std::vector<std::tuple<int, int, QString>> esperado;
        for (int r = f.primeira + 1; r < fim - k; ++r)
            esperado.emplace_back(r, f.coluna, QString(c.m->largura, u'x'));
        for (int l = 0; l < k; ++l)
            esperado.emplace_back(fim - k + l, f.coluna, c.linhas[l]);
        ConfereTextos(TextosDaPagina(job), esperado);
        EXPECT_EQ(linhasEm(job, 1, f.coluna, fim).size(), size_t(f.linhas));
    }
}

// The data block's fields as the user leaves them: temperature "0", no
// transport, a seal time of 00:00, a blank SIF, series "1".
class VariantesBlocoTest : public CertificadoVariantesTest {};

TEST_F(VariantesBlocoTest, DataBlockFieldsLeftAsTheyAre)
{
    struct Caso {
        const char* nome;
        int tipo;
        std::vector<std::tuple<int, int, QString>> textos;
    } casos[] = {
        {"ex_impressao_certificado_sanitario_quenvar", 1,
         {{35, 60, u"1"_s}, {35, 122, {}}, {43, 36, u"ROD: XYZ9A87"_s}, {45, 49, {}}, {41, 49, u"SIF - 1234"_s},
          {50, 150, u"2026"_s}, {39, 37, u"QUENVAR"_s}}},
        {"ex_impressao_certificado_sanitario_quenvar_lacurova", 1,
         {{29, 60, u"1"_s}, {29, 132, {}}, {39, 34, u"ROD: XYZ9A87"_s}, {41, 49, {}}, {37, 40, u"SIF - 1234"_s},
          {47, 150, u"2026"_s}}},
        {"ex_impressao_certificado_sanitario_quenvar_tevoluma", 1,
         {{38, 60, u"1"_s}, {38, 130, {}}, {46, 34, u"ROD: XYZ9A87"_s}, {48, 49, u"XXXXXX"_s},
          {44, 40, u"SIF - 1234"_s}, {53, 150, u"26"_s}}},
        {"ex_ImpressaoCertificadoSanitarioQuenvarRebuz", 1,
         {{35, 60, u"1"_s}, {35, 122, {}}, {43, 36, u"ROD: XYZ9A87"_s}, {45, 49, {}}, {50, 150, u"2026"_s}}},
        {"ex_impressao_certificado_sanitario_quiraz", 1,
         {{35, 64, u"1"_s}, {35, 126, {}}, {43, 40, u"ROD: XYZ9A87"_s}, {45, 53, {}}, {41, 53, u"SIF - 1234"_s},
          {49, 146, u"2026"_s}, {49, 57, QString(17, u' ') + u"BARRETOS - SP"_s}}},
        {"ex_impressao_guia_transito_mirvossa", 0,
         {{33, 41, u"1"_s}, {33, 115, {}}, {42, 25, u"ROD: XYZ9A87"_s}, {44, 42, {}}, {40, 32, u"SIF - 1234"_s},
          {49, 123, u"2026"_s}, {38, 22, u"DEREDEVAZOVA"_s}}},
        {"ex_impressao_guia_transito_quenvar", 0,
         {{36, 60, u"3"_s}, {36, 122, {}}, {44, 37, u"ROD: XYZ9A87"_s}, {46, 49, {}}, {51, 150, u"2026"_s}}},
        {"ex_impressao_guia_transito_quenvar_lacurova", 0,
         {{29, 60, u"3"_s}, {29, 132, {}}, {39, 34, u"ROD: XYZ9A87"_s}, {41, 49, {}}, {47, 150, u"2026"_s}}},
        {"ex_ImpressaoGuiaTransitoQuenvarRebuz", 0,
         {{35, 60, u"1"_s}, {35, 122, {}}, {43, 36, u"ROD: XYZ9A87"_s}, {45, 49, {}}, {50, 150, u"2026"_s}}},
        {"ex_impressao_guia_transito_rebuz", 0,
         {{27, 53, u"3"_s}, {27, 116, {}}, {32, 40, u"ROD: XYZ9A87"_s}, {33, 40, {}}, {31, 40, u"SIF - 1234"_s},
          {40, 143, u"26"_s}, {30, 40, u"MARCA X"_s}}},
    };
    nota(1, 500, 1);
    exec(u"UPDATE korva_mat.nota_saida SET marca = 'MARCA X'"_s);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        configura(Coluna(c.tipo), QString::fromLatin1(c.nome));
        abre(1, 500);
        tela->edSerie->setText(u"1"_s);
        tela->edGrau1->setText(u"0"_s);
        tela->edPlaca->setText(u"XYZ9A87"_s);
        tela->EdtSif->setText(u"  "_s);
        imprime(c.tipo);
        ConfereTextos(TextosDaPagina(ultimo()), c.textos);
        // Any other series as typed.
        tela->edSerie->setText(u"2"_s);
        imprime(c.tipo);
        const auto& [linha, coluna, serie] = c.textos.front();
        ConfereTextos(TextosDaPagina(ultimo()), {{linha, coluna, u"2"_s}});
    }
}

// Each page's block shows its own page's sums; Mirvossa's page of 48 lines
// at eight lines per inch keeps its date on row 49; the QuenvarRebuz guide's
// consignee stands at 107 on a page the list closes, at 106 on the last.
class VariantesTotaisTest : public CertificadoVariantesTest {};

TEST_F(VariantesTotaisTest, PageTotalsMirvossasRow49AndQuenvarRebuzConsignee)
{
    // 19 products: 10,5 k kg and k boxes each.
    const double chave = notaVariante(19, 0);
    const MembroTeste& rebuz = kMembros[8];
    const print::PrintJob& job = imprimeVariante(rebuz, chave, {});
    ASSERT_EQ(job.pages.size(), 2);
    // Page 1: products 19 down to 2 in the report's order (descriptions run
    // against the codes): 10,5 * 189 kg; page 2: product 1, 10,5 kg.
    ConfereTextos(TextosDaPagina(job, 1), {{35, 80, u"      1.984,500"_s}, {35, 103, u"    189,00"_s},
                                           {39, 107, u"ACOUGUE BOI GORDO LTDA"_s}, {37, 107, u"FRIGORIFICO BARRETOS LTDA"_s}});
    ConfereTextos(TextosDaPagina(job, 2), {{35, 80, u"         10,500"_s}, {35, 103, u"      1,00"_s},
                                           {39, 106, u"ACOUGUE BOI GORDO LTDA"_s}, {37, 106, u"FRIGORIFICO BARRETOS LTDA"_s}});

    const MembroTeste& mirvossa = kMembros[5];
    const print::PrintJob& m = imprimeVariante(mirvossa, chave, {});
    for (int p = 1; p <= int(m.pages.size()); ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(m.pages[p - 1].geometry(), (print::PageGeometry{48, 136, Oito, S17cpp}));
        ConfereTextos(TextosDaPagina(m, p), {{49, 123, u"2026"_s}, {49, 83, u"Março"_s}});
    }
    // Only for its own call.
    EXPECT_FALSE(tela->RDprint1->AceitaTextoLargo);
}

// The Rebuz guide: product codes, 13 edible or 17 inedible rows from row 15,
// its observation after A at column 8 and its crossed-out rows at column 7.
class VariantesRebuzTest : public CertificadoVariantesTest {};

TEST_F(VariantesRebuzTest, RebuzGuideEdibleAndInedible)
{
    const MembroTeste kRebuz{"ex_impressao_guia_transito_rebuz", 0, 120, {15, 13, 27, 8}, {15, 17, 27, 8}};
    const QString obs = Marcado(130);
    const QString xis = QString(120, u'x');
    struct Caso {
        int comestivel;
        int itens;
        QString memo;
        int paginas;
        std::vector<std::tuple<int, int, int, QString>> textos; // page, row, column, text
    } casos[] = {
        {1, 13, {}, 1, {{1, 15, 7, u"%1-013/1234"_s}, {1, 27, 20, u"CORTE BOVINO 99"_s}, {1, 28, 7, {}}}},
        {1, 14, {}, 2, {{1, 27, 60, u"2"_s}, {1, 34, 89, u"04"_s}, {2, 15, 20, u"CORTE BOVINO 99"_s}, {2, 16, 7, xis},
                        {2, 17, 7, {}}, {2, 27, 53, u"2"_s}, {2, 27, 80, u"         10,500"_s}}},
        {1, 11, obs, 1, {{1, 25, 20, u"CORTE BOVINO 99"_s}, {1, 26, 8, obs.left(120)}, {1, 27, 8, obs.mid(120)}}},
        {1, 13, obs, 2, {{1, 26, 8, obs.left(120)}, {2, 15, 20, u"CORTE BOVINO 98"_s}, {2, 17, 7, xis},
                         {2, 25, 7, xis}, {2, 26, 8, obs.left(120)}, {2, 27, 8, obs.mid(120)}}},
        {1, 14, obs, 2, {{1, 25, 20, u"CORTE BOVINO 96"_s}, {2, 17, 20, u"CORTE BOVINO 99"_s}, {2, 18, 7, xis}}},
        {0, 13, {}, 1, {{1, 27, 20, u"CORTE BOVINO 99"_s}, {1, 28, 7, xis}, {1, 31, 7, xis}, {1, 34, 104, u"04"_s},
                        {1, 40, 143, u"26"_s}}},
        {0, 14, {}, 1, {{1, 28, 20, u"CORTE BOVINO 99"_s}, {1, 29, 7, xis}}},
        {0, 13, obs, 1, {{1, 27, 20, u"CORTE BOVINO 99"_s}, {1, 28, 7, xis}, {1, 29, 7, xis},
                         {1, 30, 8, obs.left(120)}, {1, 31, 8, obs.mid(120)}}},
        {0, 14, obs, 1, {{1, 28, 20, u"CORTE BOVINO 99"_s}, {1, 29, 7, xis}, {1, 30, 8, obs.left(120)}}},
        // The inedible block of a page break keeps its copies at 89.
        {0, 16, obs, 2, {{1, 29, 20, u"CORTE BOVINO 98"_s}, {1, 30, 8, obs.left(120)}, {1, 34, 89, u"04"_s},
                         {1, 40, 143, u"26"_s}, {2, 15, 20, u"CORTE BOVINO 99"_s}, {2, 16, 7, xis}, {2, 29, 7, xis},
                         {2, 30, 8, obs.left(120)}, {2, 34, 104, u"04"_s}, {2, 27, 80, u"         10,500"_s}}},
    };
    // The company's series 2 and four copies.
    sink.jobs.clear();
    for (Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.comestivel).arg(c.itens).arg(c.memo.size()).toStdString());
        const double chave = notaVariante(c.itens, c.comestivel);
        const print::PrintJob& job = imprimeVariante(kRebuz, chave, c.memo);
        ASSERT_EQ(int(job.pages.size()), c.paginas);
        EXPECT_EQ(job.pages[0].geometry(), (print::PageGeometry{44, 136, Seis, S20cpp}));
        for (auto& [pagina, linha, coluna, texto] : c.textos) {
            const QString esperado = texto.contains(u"%1"_s) ? texto.arg(chave) : texto;
            ConfereTextos(TextosDaPagina(job, pagina), {{linha, coluna, esperado}});
        }
    }
    golden("guia_transito_rebuz.txt");
}

// A print and a preview write nothing to the database.
class VariantesSemEscritaTest : public CertificadoVariantesTest {};

TEST_F(VariantesSemEscritaTest, APrintAndAPreviewLeaveTheDatabaseUnchanged)
{
    const double chave = notaVariante(3, 1);
    const MembroTeste& m = kMembros[0];
    imprimeVariante(m, chave, u"OBS"_s);
    const QString antes = estadoDasNotas();
    imprimeVariante(m, chave, u"OBS"_s);
    ScriptedDialogs dialogs;
    dialogs.expectModal([](QWidget*) { return 1; });
    UiDriver::pressButton(tela->B_Visualiza);
    dialogs.verify();
    EXPECT_EQ(estadoDasNotas(), antes);
}

} // namespace
