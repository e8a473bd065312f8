/*
 * Prints the certificate and guide pairs by turning a MembroPar into the settings of the compact
 * page frame, ImprimeCompacto. ImprimePar fills those settings and passes ImprimeRodapePar as the
 * foot callback, which places the closing block relative to the row it finds in EstadoCompacto.
 * The guia flag separates the two kinds: certificates print the sums kept in that state, guides
 * the totals on the screen.
 */
#include "layouts/certificados/FamiliaPar.h"

#include "core/Configuracao.h"
#include "core/Utilitarios.h"
#include "layouts/certificados/FamiliaComestivel.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"
#include "ui/Edit.h"

using namespace Qt::StringLiterals;

namespace korva::familia_certificado {

namespace {

void ImprimeRodapePar(EstadoCompacto& e, const MembroPar& m)
{
    Tela& f = e.f;
    TRDprint& rd = *f.RDprint1;
    const RodapePar& r = m.rodape;
    // Taken once, before e.linha changes at the end. The rows in RodapePar are offsets from it:
    // totais 2 with base 40 prints at row 42.
    const int base = e.linha;
    auto imp = [&](int linha, int coluna, const QString& texto, TFontes fontes = kComp17) {
        rd.ImpF(base + linha, coluna, texto, fontes);
    };
    // Has to agree with somaDaPagina in ImprimePar, which is on for certificates and off for
    // guides.
    const double peso = m.guia ? f.Total_Peso : e.peso;
    const double quantidade = m.guia ? f.Total_Quantidade : e.quantidade;

    imp(r.totais, r.colunasTotais[0], Campo(f, "NOTAS"));
    imp(r.totais, r.colunasTotais[1], f.edSerie->text());
    imp(r.totais, r.colunasTotais[2], Peso(peso));
    imp(r.totais, r.colunasTotais[3],
        m.guia ? Quantidade(quantidade, 10) : PreencheEsquerda(FormatFloat(u",0.000"_s, quantidade), 9));
    imp(r.totais, r.colunasTotais[4], Graus(f));
    imp(r.embarque, r.colunasEmbarque[0], Campo(f, "PONTO_EMBARQUE"));
    imp(r.embarque, r.colunasEmbarque[1], Campo(f, "REMETENTE"));
    QString marca = Campo(f, "MARCA");
    // marcaEmBranco is the key of a setting, not the text to print. Without it a blank MARCA stays
    // blank.
    if (m.marcaEmBranco && marca.trimmed().isEmpty())
        marca = LeConfiguracao(QString::fromLatin1(m.marcaEmBranco)).toString();
    imp(r.marca, r.colunasMarca[0], marca);
    // 0 means the whole name, hence the test: left(0) would print nothing.
    imp(r.marca, r.colunasMarca[1], m.corteConsignatario ? e.consignatario.left(m.corteConsignatario) : e.consignatario);
    imp(r.origem, r.colunasOrigem[0], LinhaOrigem(f));
    imp(r.origem, r.colunasOrigem[1], Campo(f, "EMBARCADOR"));
    imp(r.transporte, r.colunasTransporte[0], LinhaTransporte(f));
    imp(r.transporte, r.colunasTransporte[1], Campo(f, "DESTINO"));
    if (HoraInformada(f))
        imp(r.lacre, r.colunasLacre[0], HoraLacre(f));
    imp(r.lacre, r.colunasLacre[1], f.edNumeroLacre->text());
    imp(r.vias, r.colunaVias, Vias(f));
    if (r.colunasData[0])
        imp(r.data, r.colunasData[0], PreencheEsquerda(Campo(f, "CIDADE"), 24) + u","_s, kNormal);
    imp(r.data, r.colunasData[1], FormatDateTime(u"DD"_s, Hoje()), kNormal);
    imp(r.data, r.colunasData[2], MesExtenso(Hoje().date().month()), kNormal);
    imp(r.data, r.colunasData[3], FormatDateTime(u"YY"_s, Hoje()), kNormal);
    // With base 40 and avanco 12 a certificate goes on at row 52; a guide keeps its row at base.
    if (!m.guia)
        e.linha = base + r.avanco;
}

} // namespace

void ImprimePar(Tela& f, const MembroPar& m)
{
    // Only to stop when no product is found.
    if (m.prg)
        VarianteComestivel(f, m.prg);
    // The fields not set here keep their defaults, so the observation is joined and padded. The
    // callback holds m by reference, so c must not outlive this call.
    const MembroCompacto c{
        .primeiraLinha = m.primeiraLinha,
        .linhasPorPagina = m.linhasPorPagina,
        .item = m.item,
        .colunaContinua = 125,
        .aposItens = m.guia ? MembroCompacto::AposItens::QuebraSeMemoCheia : MembroCompacto::AposItens::Nada,
        .larguraObservacao = m.larguraObservacao,
        .colunaObservacao = m.item.descricao,
        .continuaNaObservacao = !m.guia,
        .somaDaPagina = !m.guia,
        .rodape = [&m](EstadoCompacto& e) { ImprimeRodapePar(e, m); },
    };
    EstadoCompacto e{f};
    ImprimeCompacto(e, c);
}

} // namespace korva::familia_certificado
