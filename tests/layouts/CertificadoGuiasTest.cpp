#include "layouts/CertificadoFixture.h"

namespace {

// A transit guide of the compact frame: its export, billing method and
// company-data mode, its first item row and rows per page, where it prints
// "CONTINUA..." (in the item list, after the last item), the observation,
// the "*" line, and the page weight of its block (none: 0).
struct GuiaCompacta {
    const char* nome;
    const char* calculo;
    int dados;
    int primeira;
    int linhas;
    int continua;
    int continuaApos;
    int colunaObservacao;
    int colunaSeparador;
    int linhaPeso;
    int colunaPeso;
};

const GuiaCompacta kGuias[] = {
    {"ex_impressao_guia_transito_murtazela", "METODO_A", 0, 14, 10, 122, 60, 12, 5, 24, 71},
    {"ex_impressaoGuiaTransitoCavuro", "METODO_A", 0, 12, 12, 125, 125, 15, 15, 23, 76},
    {"ex_impressaoGuiaTransitoCavuro", "METODO_C", 0, 11, 12, 120, 120, 10, 10, 23, 71},
    {"ex_impressao_guia_transito_cavuro_perumbaleta", "METODO_A", 0, 11, 12, 120, 120, 10, 3, 24, 68},
    {"ex_impressao_guia_transito_cavuro_perumbaleta", "METODO_A", 1, 11, 12, 120, 120, 10, 3, 24, 68},
    {"ex_impressao_guia_transito_virquaso", "METODO_A", 0, 15, 22, 120, 120, 7, 0, 0, 0},
};

class CertificadoGuiasTest : public CertificadoLayoutTest {
protected:
    void preparaGuia(const GuiaCompacta& g)
    {
        configura("imprime_guia_transito", QString::fromLatin1(g.nome));
        configura("calculo_faturamento", QString::fromLatin1(g.calculo));
        exec(u"UPDATE korva_ven.parametros SET imprime_dados_certificado = %1"_s.arg(g.dados));
    }

    const print::PrintJob& imprimeGuia(const GuiaCompacta& g, double chave, const QString& memo)
    {
        preparaGuia(g);
        return imprimeNota(chave, 0, memo);
    }
};

// A guide of the table and the texts its block prints.
struct CasoBloco {
    int guia;
    std::vector<std::tuple<int, int, QString>> textos;
};

// The observation's lines as a guide prints them.
QStringList Pedacos(const GuiaCompacta& g, const QString& memo)
{
    QStringList r;
    if (g.colunaSeparador == 0) {
        const QString texto = u"OBS: "_s + memo;
        for (int i = 0; i < texto.size(); i += 150)
            r << texto.mid(i, 150).leftJustified(150, u'*');
        return r;
    }
    const int largura = QString::fromLatin1(g.nome).contains(u"murtazela"_s) ? 119 : 126;
    for (int i = 0; i < memo.size() && i < 3 * largura; i += largura)
        r << memo.mid(i, largura);
    return r;
}

class GuiasPaginasTest : public CertificadoGuiasTest {};

// One page exactly, one item more, a full page and a memo: the observation
// on page 2, whose block repeats page 1's totals.
TEST_F(GuiasPaginasTest, OnePageOneMoreAndAFullPageWithAMemo)
{
    const QString memo = Marcado(200);
    double chave = 0;
    QString nome;
    for (const GuiaCompacta& g : kGuias) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QLatin1String(g.nome), QLatin1String(g.calculo)).arg(g.dados).toStdString());
        if (nome != QLatin1String(g.nome)) {
            if (!nome.isEmpty())
                golden((nome.mid(3).toLower() + u".txt"_s).toLatin1().constData());
            nome = QString::fromLatin1(g.nome);
            sink.jobs.clear();
        }
        const double cheia = ++chave;
        nota(cheia, 500, g.linhas);
        const double mais = ++chave;
        nota(mais, 500, g.linhas + 1);
        const int fim = g.primeira + g.linhas;
        const QString peso = familia_certificado::Peso(10.5 * g.linhas * (g.linhas + 1) / 2);

        const print::PrintJob& um = imprimeGuia(g, cheia, {});
        ASSERT_EQ(um.pages.size(), 1);
        ConfereTextos(TextosDaPagina(um), {{fim - 1, g.continua, {}}, {fim, g.colunaSeparador, {}}});

        const print::PrintJob& dois = imprimeGuia(g, mais, {});
        ASSERT_EQ(dois.pages.size(), 2);
        ConfereTextos(TextosDaPagina(dois, 1), {{fim - 1, g.continua, u"CONTINUA..."_s}});
        if (g.colunaSeparador)
            ConfereTextos(TextosDaPagina(dois, 2), {{g.primeira + 1, g.colunaSeparador, QString(g.nome).contains(u"murtazela"_s) ? QString(74, u'*') : QString(70, u'*')}});

        const print::PrintJob& tres = imprimeGuia(g, cheia, memo);
        ASSERT_EQ(tres.pages.size(), 2);
        ConfereTextos(TextosDaPagina(tres, 1), {{fim - 1, g.continuaApos, u"CONTINUA..."_s}});
        const QStringList pedacos = Pedacos(g, memo);
        for (int i = 0; i < pedacos.size(); ++i)
            ConfereTextos(TextosDaPagina(tres, 2), {{g.primeira + i, g.colunaObservacao, pedacos[i]}});
        if (g.linhaPeso)
            ConfereTextos(TextosDaPagina(tres, 2), {{g.linhaPeso, g.colunaPeso, peso}});
    }
    golden((nome.mid(3).toLower() + u".txt"_s).toLatin1().constData());
}

class GuiasObservacaoTest : public CertificadoGuiasTest {};

// Observation lengths against each width; a one-character memo prints.
TEST_F(GuiasObservacaoTest, PiecesByLength)
{
    nota(1, 500, 1);
    struct Caso {
        int guia;
        int tamanho;
        int pedacos;
    } casos[] = {
        {3, 1, 1},   {3, 126, 1}, {3, 127, 2}, {3, 252, 2}, {3, 253, 3}, {3, 379, 3},
        {0, 119, 1}, {0, 120, 2}, {0, 239, 3},
        // With "OBS: ", 150 and 151 characters.
        {5, 145, 1}, {5, 146, 2},
    };
    for (const Caso& c : casos) {
        const GuiaCompacta& g = kGuias[c.guia];
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(g.nome)).arg(c.tamanho).toStdString());
        const QString memo = Marcado(c.tamanho);
        const print::PrintJob& job = imprimeGuia(g, 1, memo);
        ASSERT_EQ(job.pages.size(), 1);
        const QStringList pedacos = Pedacos(g, memo);
        ASSERT_EQ(pedacos.size(), c.pedacos);
        // After the item and the "*" line.
        const int inicio = g.primeira + (g.colunaSeparador ? 2 : 1);
        std::vector<std::tuple<int, int, QString>> esperado;
        for (int i = 0; i < pedacos.size(); ++i)
            esperado.emplace_back(inicio + i, g.colunaObservacao, pedacos[i]);
        // VirQuaso fills its rows with "*"; the others print no more.
        esperado.emplace_back(inicio + c.pedacos, g.colunaObservacao,
                              g.colunaSeparador ? QString() : QString(150, u'*'));
        ConfereTextos(TextosDaPagina(job), esperado);
    }
}

class GuiasRodapeTest : public CertificadoGuiasTest {};

// CavuroPerumbaleta's own block: the seal time also at zero, the short year,
// and in company-data mode the plate and the company's name over its city.
TEST_F(GuiasRodapeTest, CavuroPerumbaletasOwnBlock)
{
    nota(1, 500, 1);
    const CasoBloco casos[] = {
        {3, {{24, 20, u"500"_s}, {27, 20, u"CAVURO"_s}, {27, 85, u"ACOUGUE BOI GORDO LTDA"_s}, {29, 21, u"CAMINHAO"_s},
             {28, 22, u"- S.I.F 1234"_s}, {28, 32, {}}, {30, 31, u"00:00:00"_s}, {31, 55, u"04"_s},
             {34, 20, u"                BARRETOS,"_s}, {34, 115, u"26"_s}, {34, 90, u"Março"_s}}},
        {4, {{29, 21, u"Rodoviário - ABC1D23"_s}, {28, 32, u"BARRETOS - SP"_s}, {28, 22, u"FRIGORIFICO BARRETOS LTDA"_s}}},
    };
    for (const CasoBloco& c : casos) {
        SCOPED_TRACE(c.guia);
        preparaGuia(kGuias[c.guia]);
        abre(1, 500);
        tela->edPlaca->setText(u"ABC1D23"_s);
        tela->edMeioTransporte->setText(u"CAMINHAO"_s);
        imprime(0);
        ConfereTextos(TextosDaPagina(ultimo()), c.textos);
    }
}

class GuiasDiversosTest : public CertificadoGuiasTest {};

// Once the screen has found several consignees and destinations, every guide's
// block prints "DIVERSOS" for both (the flags outlive a print).
TEST_F(GuiasDiversosTest, DiversosAfterVerificaDiversos)
{
    nota(1, 500, 1);
    const CasoBloco casos[] = {
        {0, {{28, 90, u"DIVERSOS"_s}, {30, 87, u"DIVERSOS"_s}}},
        {3, {{27, 85, u"DIVERSOS"_s}, {29, 82, u"DIVERSOS"_s}}},
        {5, {{42, 103, u"DIVERSOS"_s}, {44, 98, u"DIVERSOS"_s}}},
    };
    for (const CasoBloco& c : casos) {
        SCOPED_TRACE(c.guia);
        preparaGuia(kGuias[c.guia]);
        abre(1, 500);
        tela->ChecouDiversos = true;
        tela->ImprimeDiversos = true;
        imprime(0);
        ConfereTextos(TextosDaPagina(ultimo()), c.textos);
    }
}

} // namespace
