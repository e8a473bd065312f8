#include "layouts/certificados/U_Impressao_Certificado_Avulso_KedVulo.h"

#include "core/TabelaExportacoes.h"
#include "layouts/certificados/FamiliaCertificado.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "core/Utilitarios.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"
#include "ui/Edit.h"

#include <QString>

namespace korva {

using namespace familia_certificado;

namespace {

// The foot block, on rows from the current one (25 for either kind).
void ImprimeCabecalhoCertificado(EstadoCompacto& e, int s)
{
    Tela& f = e.f;
    TRDprint& rd = *f.RDprint1;
    const bool comestivel = e.comestivel == 1;
    if (!comestivel)
        ++e.linha;
    const int r = e.linha;
    const QString diversos = QStringLiteral("DIVERSOS");
    rd.ImpF(r, 22, Campo(f, "NOTAS"), kComp17);
    rd.ImpF(r, 55, f.edSerie->text(), kComp17);
    rd.ImpF(r, 76 + s, Peso(f.Total_Peso), kComp17);
    rd.ImpF(r, 96 + s, PreencheEsquerda(FormatFloat(QStringLiteral(",0.000"), f.Total_Quantidade), 9), kComp17);
    rd.ImpF(r, 113 + s, Graus(f), kComp17);
    if (comestivel) {
        rd.ImpF(r + 2, 33, Campo(f, "PONTO_EMBARQUE"), kComp17);
        rd.ImpF(r + 3, 33, LinhaMarca(f), kComp17);
        rd.ImpF(r + 4, 33, LinhaOrigem(f), kComp17);
        rd.ImpF(r + 5, 33, LinhaTransporte(f), kComp17);
    }
    if (HoraInformada(f))
        rd.ImpF(r + 6, 33, HoraLacre(f), kComp17);
    rd.ImpF(r + 6, 89, f.edNumeroLacre->text(), kComp17);
    rd.ImpF(r + 2, 89, Campo(f, "REMETENTE"), kComp17);
    rd.ImpF(r + 3, 89, f.ImprimeDiversos ? diversos : e.consignatario, kComp17);
    rd.ImpF(r + 4, 89, Campo(f, "EMBARCADOR"), kComp17);
    rd.ImpF(r + 5, 89, f.ImprimeDiversos ? diversos : Campo(f, "DESTINO"), kComp17);
    if (comestivel) {
        rd.ImpF(r + 8, 71, Vias(f), kComp17);
        rd.ImpF(r + 10, 62, PreencheEsquerda(Campo(f, "CIDADE") + QStringLiteral(","), 30), kComp17);
    }
    const QDateTime hoje = Hoje();
    rd.ImpF(r + 10, comestivel ? 94 : 75, FormatDateTime(QStringLiteral("DD"), hoje), kNormal);
    rd.ImpF(r + 10, comestivel ? 107 : 103, MesExtenso(hoje.date().month()), kNormal);
    rd.ImpF(r + 10, comestivel ? 130 : 121, FormatDateTime(QStringLiteral("YY"), hoje), kNormal);
}

} // namespace

void impressao_certificado_sanitario_kedvulo(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form)
{
    Tela& f = **Form;
    EstadoCompacto e{f};
    e.comestivel = f.VerificaProdutoComestivelNaoComestivel();
    const bool comestivel = e.comestivel == 1;
    const int s = comestivel ? -4 : 0;
    MembroCompacto m{
        .primeiraLinha = comestivel ? 15 : 12,
        .linhasPorPagina = comestivel ? 10 : 12,
        .item = {.descricao = 4, .peso = 76 + s, .quantidade = 96 + s, .natureza = 113 + s},
        .colunaContinua = 124,
        .larguraObservacao = 132,
        .colunaObservacao = 4,
        .continuaNaObservacao = true,
        .rodape = [s](EstadoCompacto& estado) { ImprimeCabecalhoCertificado(estado, s); },
    };
    ImprimeCompacto(e, m);
}

} // namespace korva

KORVA_EXPORTACAO(A_CertificadoInspecao, impressao_certificado_sanitario_kedvulo);
