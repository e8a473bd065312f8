#include "layouts/certificados/U_Impressao_Guia_Transito_Avulso_Rebuz.h"

#include "core/TabelaExportacoes.h"
#include "core/Utilitarios.h"
#include "layouts/certificados/FamiliaComestivel.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"
#include "ui/Edit.h"

#include <QString>

using namespace Qt::StringLiterals;

namespace korva {

using namespace familia_certificado;

namespace {

constexpr LinhaItem kItem{.descricao = 20, .peso = 80, .quantidade = 101, .natureza = 122};

void Item(EstadoVariante& e, int linha)
{
    e.f.RDprint1->ImpF(linha, 7, Campo(e.f, "CODIGO_PRODUTO_SIF"), kComp17);
    ImprimeItem(e.f, linha, kItem);
}

// The closing block of a page, rows 27 to 40. Its copies differ in three
// places: the edible block of a page break among the items has the series at
// 60 and its date row in comp17; the inedible blocks after the item list have
// the copies at 104, the last one its date row in comp17.
void Bloco(EstadoVariante& e, Fecho fecho)
{
    Tela& f = e.f;
    TRDprint& rd = *f.RDprint1;
    auto imp = [&](int linha, int coluna, const QString& texto, TFontes fontes = kComp17) {
        rd.ImpF(linha, coluna, texto, fontes);
    };
    const bool quebraComestivel = e.comestivel && fecho == Fecho::Itens;
    const TFontes data = quebraComestivel || (!e.comestivel && fecho == Fecho::Final) ? kComp17 : kNormal;
    const QString embarque = Campo(f, "PONTO_EMBARQUE");

    imp(27, 26, Campo(f, "NOTAS"));
    imp(27, quebraComestivel ? 60 : 53, SerieVariante(f, true));
    imp(27, 80, Peso(e.peso));
    imp(27, 101, Quantidade(e.quantidade, 10));
    if (ImprimeGraus(f))
        imp(27, 116, Graus(f));
    imp(29, 40, embarque);
    imp(29, 104, Campo(f, "REMETENTE"));
    imp(30, 40, Campo(f, "MARCA"));
    imp(30, 104, e.consignatario);
    imp(31, 40, u"SIF - "_s + Campo(f, "SIF"));
    imp(31, 104, e.embarcador);
    imp(32, 40, TransporteVariante(f));
    imp(32, 104, Campo(f, "DESTINO"));
    if (HoraInformada(f))
        imp(33, 40, HoraLacre(f));
    imp(33, 104, f.edNumeroLacre->text());
    imp(34, !e.comestivel && fecho != Fecho::Itens ? 104 : 89, Vias(f));
    imp(40, 49, PreencheEsquerda(embarque, 30), data);
    imp(40, 99, FormatDateTime(u"DD"_s, Hoje()), data);
    imp(40, 113, MesExtenso(Hoje().date().month()), data);
    imp(40, 143, FormatDateTime(u"YY"_s, Hoje()), data);
}

} // namespace

void impressao_guia_transito_rebuz(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form)
{
    EstadoVariante e{**Form};
    // The date row reaches column 143 of the 136 the page is opened with.
    TextoLargo largo(*e.f.RDprint1, true);
    e.comestivel = VarianteComestivel(e.f);
    // 17 inedible rows reach into the closing block, whose later texts take
    // the cells.
    const QuadroVariante q{
        .primeiraLinha = 15,
        .linhasPorPagina = e.comestivel ? 13 : 17,
        .colunaRiscado = 7,
        .colunaObservacao = 8,
        .umRiscadoSemObservacao = e.comestivel,
        .item = Item,
        .bloco = Bloco,
    };
    ImprimeQuadroVariante(e, q);
}

} // namespace korva

KORVA_EXPORTACAO(A_CertificadoInspecao, impressao_guia_transito_rebuz);
