/*
 * Prints the KedVulo transit guide: ImprimeCompacto places the items from kGuiaKedVulo and gets
 * the foot block from a callback in this file. The product check runs first, so an invoice without
 * products stops before the print state is built.
 */
#include "layouts/certificados/U_Impressao_Guia_Transito_Avulso_KedVulo.h"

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

// The foot block, from the current row (25).
void ImprimeCabecalhoCertificado(EstadoCompacto& e)
{
    // The foot takes its place from e.linha, so its rows move with it if the item area changes.
    Tela& f = e.f;
    TRDprint& rd = *f.RDprint1;
    int r = e.linha;
    rd.ImpF(r + 1, 19, Campo(f, "NOTAS"), kComp17);
    rd.ImpF(r + 1, 52, f.edSerie->text(), kComp17);
    rd.ImpF(r + 1, 76, Peso(f.Total_Peso), kComp17);
    rd.ImpF(r + 1, 96, Quantidade(f.Total_Quantidade, 10), kComp17);
    rd.ImpF(r + 1, 113, Graus(f), kComp17);
    // The shared row moves on by one, and the offsets below count from the new value: from 25 the
    // totals went to row 26, and now r is 26, so r + 2 is row 28 and r + 10 is row 36.
    r = ++e.linha;
    const QString diversos = QStringLiteral("DIVERSOS");
    rd.ImpF(r + 2, 33, Campo(f, "PONTO_EMBARQUE"), kComp17);
    rd.ImpF(r + 3, 33, LinhaMarca(f), kComp17);
    rd.ImpF(r + 4, 33, LinhaOrigem(f), kComp17);
    rd.ImpF(r + 5, 33, LinhaTransporte(f), kComp17);
    // Without a seal time its cell stays blank; the seal number beside it is printed either way.
    if (HoraInformada(f))
        rd.ImpF(r + 6, 33, HoraLacre(f), kComp17);
    rd.ImpF(r + 6, 89, f.edNumeroLacre->text(), kComp17);
    rd.ImpF(r + 2, 89, Campo(f, "REMETENTE"), kComp17);
    rd.ImpF(r + 3, 89, f.ImprimeDiversos ? diversos : e.consignatario, kComp17);
    rd.ImpF(r + 4, 89, Campo(f, "EMBARCADOR"), kComp17);
    rd.ImpF(r + 5, 89, f.ImprimeDiversos ? diversos : Campo(f, "DESTINO"), kComp17);
    rd.ImpF(r + 8, 69, Vias(f), kComp17);
    // Read once, so that day, month and year agree even if midnight passes during the print.
    const QDateTime hoje = Hoje();
    rd.ImpF(r + 10, 94, FormatDateTime(QStringLiteral("DD"), hoje), kNormal);
    rd.ImpF(r + 10, 107, MesExtenso(hoje.date().month()), kNormal);
    rd.ImpF(r + 10, 130, FormatDateTime(QStringLiteral("YY"), hoje), kNormal);
}

// Ten rows from row 15 end at row 24, which leaves the foot to start from 25.
const MembroCompacto kGuiaKedVulo{
    .primeiraLinha = 15,
    .linhasPorPagina = 10,
    .item = {.descricao = 4, .peso = 76, .quantidade = 96, .natureza = 113},
    .colunaContinua = 124,
    .aposItens = MembroCompacto::AposItens::QuebraSeMemoCheia,
    .larguraObservacao = 133,
    .colunaObservacao = 4,
    .rodape = ImprimeCabecalhoCertificado,
};

} // namespace

void ImpressaoGuiaTransitoKedVulo(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form)
{
    Tela& f = **Form;
    // Only to stop when no product is found.
    f.VerificaProdutoComestivelNaoComestivel();
    EstadoCompacto e{f};
    ImprimeCompacto(e, kGuiaKedVulo);
}

} // namespace korva

KORVA_EXPORTACAO(A_CertificadoInspecao, ImpressaoGuiaTransitoKedVulo);
