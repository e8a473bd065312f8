/*
 * Prints manual invoices on a numbered form of its own, with header, item area and closing blocks
 * at fixed rows and columns. The entry function fills a LayoutAvulsa with the queries, the
 * asterisk positions and three callbacks, then leaves the run to ImprimeNotasAvulsas. The
 * callbacks share one Paquimbeira object and write through the TRDprint held in the NotaAvulsa
 * they receive. Drawing the item area yields a flag that decides which text closes the last page,
 * so the items have to be drawn before it.
 */
#include "layouts/manual/U_Impressao_Nota_Avulsa_Paquimbeira.h"

#include "core/TabelaExportacoes.h"
#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "db/Query.h"
#include "layouts/manual/FamiliaNotaAvulsa.h"
#include "layouts/manual/FormularioNumerado.h"
#include "layouts/manual/U_Impressao_Nota_Avulsa_Nubrio.h"
#include "layouts/manual/U_Impressao_Nota_Avulsa_VexDora.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "layouts/outbound/U_Impressao_Nota_Saida_Paquimbeira.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"

#include <memory>

namespace korva {

namespace {

using namespace familia_nota_avulsa;

constexpr TFontes kComp17AvulsaPaquimbeira{TFonte::comp17};
constexpr TFontes kComp12AvulsaPaquimbeira{TFonte::comp12};
const QString kValorPaquimbeira = QStringLiteral("###,###,##0.00");

class Paquimbeira {
public:
    // Page 1 and continuation pages share this routine but differ: the form number in row 2
    // appears from page 2 on, while the state registration and the titles appear on page 1 alone.
    void Cabecalho(NotaAvulsa& n)
    {
        TRDprint& rd = n.rd;
        db::Query& q = n.nota;
        const bool primeira = n.pagina == 1;
        rd.Imp(2, 63, QStringLiteral("XX"));
        if (!primeira)
            rd.Imp(2, 86, FormatFloat(QStringLiteral("000000"), n.estado.NumeroFormulario));
        const QString natureza = Texto(q, "DESCRICAO_NATUREZA_OPERACAO");
        // The cut to 25 comes after the code is joined on, so on a continuation page a code of
        // five characters and the dash leave 19 for the description.
        rd.Imp(7, 1, (primeira ? natureza : Texto(q, "CODIGO_NATUREZA_OPERACAO") + u'-' + natureza).left(25));
        rd.Imp(7, 33, Texto(q, "CODIGO_NATUREZA_OPERACAO"));
        rd.Imp(10, 2, Texto(q, "NOME_CLIENTE"));
        rd.Imp(10, 63, familia_nota_saida::DocumentoCliente(Texto(q, "TIPO_PESSOA"), Texto(q, "CGC_CLIENTE")));
        rd.Imp(10, 86, Texto(q, "DATA_EMISSAO"));
        rd.Imp(12, 2, Texto(q, "ENDERECO_CLIENTE"));
        rd.Imp(12, 48, Texto(q, "BAIRRO_CLIENTE"));
        rd.Imp(12, 73, Texto(q, "CEP_CLIENTE"));
        rd.Imp(12, 86, Texto(q, "DATA_SAIDA"));
        rd.Imp(14, 2, Texto(q, "CIDADE_CLIENTE"));
        rd.Imp(14, 45, Texto(q, "FONE_CLIENTE"));
        rd.Imp(14, 59, Texto(q, "UF_CLIENTE"));
        // Continuation pages end here, which keeps the titles from being printed again.
        if (!primeira)
            return;
        rd.Imp(14, 63, InscricaoEstadual(Texto(q, "INSCRICAO_ESTADUAL_CLIENTE"), Texto(q, "TIPO_PESSOA"), Texto(q, "UF_CLIENTE")));
        numerada::QuatroTitulos(n);
    }

    void AreaItens(NotaAvulsa& n, FolhaQuebra& folha)
    {
        // Built once and reused by later invoices. That works because neither lambda captures
        // anything: the invoice, the item and the row all come in as arguments, and Item is
        // static.
        static const numerada::Constantes c{
            .limite = 13, .primeiraLinha = 22, .colunaTransporte = 1, .colunaDescricao = 7, .larguraDescricao = 36,
            .colunaObservacao = 7, .limpaObservacao = false,
            .item = [](NotaAvulsa& n, db::Query& i, int linha) { Item(n.rd, i, linha); },
            .rodape = [](NotaAvulsa& n) { n.rd.Imp(63, 5, UltimosSeis(n.estado.NumeroFormulario)); }};
        // Kept for UltimaPagina, which has no other way to learn how the items turned out.
        m_lote = numerada::ImprimeItens(n, folha, c);
    }

    void UltimaPagina(NotaAvulsa& n)
    {
        TRDprint& rd = n.rd;
        db::Query& q = n.nota;
        const QString corpo = UmaLinha(Texto(q, "OBSERVACOES_CORPO"));
        // UmaLinha comes first so that the slices are cut from a single line; a line break inside
        // a slice would upset the row positions.
        numerada::TextoEmFatias(n, corpo, 36, 7, 90, 90, {}, false);
        const auto valor = [&](const char* campo) { return FormatFloat(kValorPaquimbeira, Numero(q, campo)); };
        rd.Imp(42, 8, valor("BASE_ICMS"));
        rd.Imp(42, 24, valor("IMPOSTO_ICMS"));
        // The two boxes here and the one at row 44, column 24 hold a fixed zero; no field of the
        // invoice is read for them.
        rd.Imp(42, 50, QStringLiteral("0,00"));
        rd.Imp(42, 70, QStringLiteral("0,00"));
        rd.Imp(42, 82, valor("TOTAL_PRODUTOS"));
        rd.Imp(44, 8, valor("FRETE"));
        rd.Imp(44, 24, QStringLiteral("0,00"));
        rd.Imp(44, 50, valor("DESPESAS_ACESSORIAS"));
        rd.Imp(44, 70, valor("VALOR_TOTAL_IPI"));
        rd.Imp(44, 82, valor("VALOR_TOTAL"));
        rd.Imp(47, 4, Texto(q, "RAZAO_SOCIAL_TRANSPORTADORA"));
        rd.Imp(47, 58, Texto(q, "TIPO_FRETE"));
        rd.Imp(47, 60, Texto(q, "PLACA_VEICULO"));
        rd.Imp(47, 75, Texto(q, "CGC_TRANSPORTADORA"));
        rd.Imp(49, 4, Texto(q, "ENDERECO_TRANSPORTADORA"));
        rd.Imp(49, 48, Texto(q, "CIDADE_TRANSPORTADORA"));
        rd.Imp(49, 71, Texto(q, "UF_TRANSPORTADORA"));
        rd.Imp(49, 75, Texto(q, "INSCRICAO_ESTADUAL_TRANSP"));
        rd.Imp(51, 10, Texto(q, "QUANTIDADE_VOLUMES"));
        rd.Imp(51, 20, Texto(q, "ESPECIE_VOLUMES"));
        rd.Imp(51, 72, FormatFloat(QStringLiteral("###.000"), Numero(q, "PESO_BRUTO")));
        rd.Imp(51, 85, FormatFloat(QStringLiteral("###.000"), Numero(q, "PESO_LIQUIDO")));
        // The two texts share the area from row 54, so just one is printed: with m_lote set, the
        // additional observations are left out even when the invoice has some.
        if (m_lote) {
            // One row a piece: a text with line breaks would run off the form.
            const QString declaracao = DeclaracaoEmbalagemPaquimbeira();
            // Rows 54 to 60 take 60 characters each, except the last, which starts at character
            // 360 and takes 40. Text past 400 characters is not printed, and a shorter declaration
            // gives empty pieces.
            for (int s = 0; s < 7; ++s)
                rd.ImpF(54 + s, 2, declaracao.mid(s * 60, s < 6 ? 60 : 40), kComp17AvulsaPaquimbeira);
        } else if (!Nulo(q, "OBSERVACOES_ADICIONAIS")) {
            numerada::TextoEmFatias(n, UmaLinha(Texto(q, "OBSERVACOES_ADICIONAIS")), 54, 1, 42, 42, kComp12AvulsaPaquimbeira, false);
        }
    }

private:
    static void Item(TRDprint& rd, db::Query& i, int linha)
    {
        // A row without a product code leaves the code column blank, while the other columns are
        // still written.
        if (!Nulo(i, "CODIGO_PRODUTO"))
            rd.Imp(linha, 1, familia_nota_saida::CodigoProduto(Texto(i, "CODIGO_PRODUTO"), QStringLiteral("#####"), 5));
        rd.Imp(linha, 48, Texto(i, "CODIGO_SITUACAO_TRIBUTARIA"));
        rd.Imp(linha, 52, Texto(i, "CODIGO_UNIDADE_MEDIDA").left(3));
        rd.Imp(linha, 53, AlinhaDireita(FormatFloat(QStringLiteral("00#.###"), Numero(i, "QUANTIDADE")), 7));
        rd.Imp(linha, 65, AlinhaDireita(FormatFloat(QStringLiteral("###,##0.0000"), Numero(i, "VALOR_UNITARIO")), 8));
        rd.Imp(linha, 79, AlinhaDireita(FormatFloat(kValorPaquimbeira, Numero(i, "VALOR_TOTAL")), 10));
        rd.Imp(linha, 94, FormatFloat(QStringLiteral("#0"), Numero(i, "ICMS")));
    }

    // Overwritten by each AreaItens call and read by UltimaPagina. The object serves the whole
    // run, so without that assignment one invoice's value would reach the next.
    bool m_lote = false;
};

// The 22 positions are the same rows and columns that UltimaPagina fills with totals, carrier and
// volumes. Moving a field there means moving its asterisks here too.
Asteriscos EstrelasPaquimbeira()
{
    const QString seis = QStringLiteral("******");
    const QString dezesseis(16, u'*');
    return {{42, 8, seis},  {42, 24, seis}, {42, 50, seis}, {42, 70, seis}, {42, 82, seis},
            {44, 8, seis},  {44, 24, seis}, {44, 50, seis}, {44, 70, seis}, {44, 82, seis},
            {47, 4, dezesseis}, {47, 58, QStringLiteral("***")}, {47, 60, QStringLiteral("********")},
            {47, 75, QStringLiteral("***")}, {49, 4, dezesseis}, {49, 48, dezesseis}, {49, 71, QStringLiteral("***")},
            {49, 75, QStringLiteral("*********")}, {51, 10, QStringLiteral("***")}, {51, 20, QStringLiteral("*****")},
            {51, 72, QStringLiteral("*******")}, {51, 85, QStringLiteral("*******")}};
}

} // namespace

// Companies 3 and 7 print on their own forms; the rest here, each unprinted
// invoice numbered (with controla_formulario 0) before its pages.
void impressao_nota_avulsa_paquimbeira(QObject* Owner, TRDprint* RD)
{
    DespachaEmpresa(Owner, RD, {{3, impressao_nota_avulsa_nubrio}, {7, impressao_nota_avulsa_vexdora}});
    // Each of the three callbacks holds a copy of this pointer, so they work on the same m_lote
    // and keep the object alive as long as the layout does. A new run starts with a new object.
    auto p = std::make_shared<Paquimbeira>();
    LayoutAvulsa l = numerada::LayoutNumerado(false);
    l.consultaNota = numerada::ConsultaNota(QStringLiteral("concat(PR.NOME, '-', PR.ENDERECO)"));
    l.consultaItens = numerada::ConsultaItens();
    l.asteriscos = EstrelasPaquimbeira();
    l.cabecalho = [p](NotaAvulsa& n) { p->Cabecalho(n); };
    l.areaItens = [p](NotaAvulsa& n, FolhaQuebra& folha) { p->AreaItens(n, folha); };
    l.ultimaPagina = [p](NotaAvulsa& n) { p->UltimaPagina(n); };
    ImprimeNotasAvulsas(Owner, *RD, l);
}

} // namespace korva

KORVA_EXPORTACAO(C, impressao_nota_avulsa_paquimbeira);
