/*
 * Prints invoices on a numbered form with a single item area. The entry point takes its layout and
 * queries from the numerada helpers and hangs three hooks on one shared VexDora object, for the
 * header, the items and the last page. The hooks pass state through that object: the client's
 * document is kept from page 1 for the later pages, and the result of printing the items decides
 * whether the last page shows the additional observations.
 */
#include "layouts/manual/U_Impressao_Nota_Avulsa_VexDora.h"

#include "core/RelogioLocal.h"
#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "db/Query.h"
#include "layouts/manual/FamiliaNotaAvulsa.h"
#include "layouts/manual/FormularioNumerado.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"

#include <memory>

namespace korva {

namespace {

using namespace familia_nota_avulsa;

constexpr TFontes kComp12VexDora{TFonte::comp12};
const QString kValorVexDora = QStringLiteral("###,###,##0.00");

class VexDora {
public:
    // The same on every page, with the time it is printed at.
    void Cabecalho(NotaAvulsa& n)
    {
        TRDprint& rd = n.rd;
        db::Query& q = n.nota;
        const auto limpo = [&](const char* campo) { return RemoveCaracteresEspeciais(Texto(q, campo)); };
        // Worked out on page 1 and kept for the invoice's later pages, so page 1 must come first;
        // until then the field still holds the previous invoice's value.
        if (n.pagina == 1)
            m_documento = familia_nota_saida::DocumentoCliente(Texto(q, "TIPO_PESSOA"), Texto(q, "CGC_CLIENTE"));
        // The cut to 25 characters from column 2 ends at column 26, short of the code at column
        // 30.
        rd.Imp(8, 2, RemoveCaracteresEspeciais(Texto(q, "DESCRICAO_NATUREZA_OPERACAO").left(25)));
        rd.Imp(8, 30, Texto(q, "CODIGO_NATUREZA_OPERACAO"));
        rd.Imp(11, 2, limpo("NOME_CLIENTE"));
        rd.Imp(11, 62, m_documento);
        rd.Imp(11, 85, Texto(q, "DATA_EMISSAO"));
        rd.Imp(13, 2, limpo("ENDERECO_CLIENTE"));
        rd.Imp(13, 53, limpo("BAIRRO_CLIENTE"));
        rd.Imp(13, 71, Texto(q, "CEP_CLIENTE"));
        rd.Imp(13, 85, Texto(q, "DATA_SAIDA"));
        rd.Imp(15, 2, limpo("CIDADE_CLIENTE"));
        rd.Imp(15, 39, Texto(q, "FONE_CLIENTE"));
        rd.Imp(15, 58, Texto(q, "UF_CLIENTE"));
        rd.Imp(15, 63, InscricaoEstadual(Texto(q, "INSCRICAO_ESTADUAL_CLIENTE"), Texto(q, "TIPO_PESSOA"), Texto(q, "UF_CLIENTE")));
        // The clock is read for each page, so pages of one invoice can show different times; nn
        // stands for the minutes.
        rd.Imp(15, 86, FormatDateTime(QStringLiteral("hh:nn:ss"), RelogioLocal::Agora()));
    }

    void AreaItens(NotaAvulsa& n, FolhaQuebra& folha)
    {
        // Static, so it is built once, and the item lambda captures nothing from this call: it
        // works only on the invoice and query it is given. Its three numbers are right-aligned to
        // end at columns 63, 76 and 90, as in 57 + 7 - 1 = 63.
        static const numerada::Constantes c{
            .limite = 19, .primeiraLinha = 18, .colunaTransporte = 28, .colunaDescricao = 14, .larguraDescricao = 40,
            .colunaObservacao = 5, .limpaObservacao = true,
            .item = [](NotaAvulsa& n, db::Query& i, int linha) {
                n.rd.Imp(linha, 57, AlinhaDireita(FormatFloat(QStringLiteral("00#.###"), Numero(i, "QUANTIDADE")), 7));
                n.rd.Imp(linha, 69,
                         AlinhaDireita(FormatFloat(QStringLiteral("###,##0.0000"), Numero(i, "VALOR_UNITARIO")), 8));
                n.rd.Imp(linha, 81, AlinhaDireita(FormatFloat(kValorVexDora, Numero(i, "VALOR_TOTAL")), 10));
            },
            .rodape = {}};
        // Kept for UltimaPagina, which leaves out the additional observations when it is true.
        m_lote = numerada::ImprimeItens(n, folha, c);
    }

    void UltimaPagina(NotaAvulsa& n)
    {
        TRDprint& rd = n.rd;
        db::Query& q = n.nota;
        const auto limpo = [&](const char* campo) { return RemoveCaracteresEspeciais(Texto(q, campo)); };
        numerada::TextoEmFatias(n, UmaLinha(Texto(q, "OBSERVACOES_CORPO")), 38, 5, 90, 90, {}, true);
        db::Query iss;
        iss.setSql(QStringList{QStringLiteral("SELECT base_calculo, imposto_debitado"),
                               QStringLiteral("  FROM KORVA_FIS.TRIBUTACAO_SAIDA"),
                               QStringLiteral(" WHERE sequencial_nota_saida = :sequencial_nota_saida"),
                               QStringLiteral("   AND codigo_tipo_imposto = 11"),
                               QStringLiteral(" ORDER BY id_tributacao_saida")});
        iss.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(Numero(q, "SEQUENCIAL_NOTA_SAIDA"));
        iss.open();
        // Only the first tax record is printed, the one with the lowest id_tributacao_saida;
        // without a record both cells show zero.
        const bool tem = !iss.eof();
        rd.Imp(43, 6, FormatFloat(kValorVexDora, tem ? Numero(iss, "base_calculo") : 0));
        rd.Imp(43, 21, FormatFloat(kValorVexDora, tem ? Numero(iss, "imposto_debitado") : 0));
        rd.Imp(43, 75, FormatFloat(kValorVexDora, Numero(q, "VALOR_TOTAL")));
        rd.Imp(46, 2, limpo("RAZAO_SOCIAL_TRANSPORTADORA"));
        rd.Imp(46, 56, Texto(q, "TIPO_FRETE"));
        rd.Imp(46, 59, Texto(q, "PLACA_VEICULO"));
        rd.Imp(46, 77, Texto(q, "CGC_TRANSPORTADORA"));
        rd.Imp(48, 2, limpo("ENDERECO_TRANSPORTADORA"));
        rd.Imp(48, 50, limpo("CIDADE_TRANSPORTADORA"));
        rd.Imp(48, 73, Texto(q, "UF_TRANSPORTADORA"));
        rd.Imp(48, 77, Texto(q, "INSCRICAO_ESTADUAL_TRANSP"));
        rd.Imp(50, 6, Texto(q, "QUANTIDADE_VOLUMES"));
        rd.Imp(50, 15, Texto(q, "ESPECIE_VOLUMES"));
        rd.Imp(50, 71, FormatFloat(QStringLiteral("###.000"), Numero(q, "PESO_BRUTO")));
        rd.Imp(50, 86, FormatFloat(QStringLiteral("###.000"), Numero(q, "PESO_LIQUIDO")));
        if (!m_lote && !Nulo(q, "OBSERVACOES_ADICIONAIS"))
            numerada::TextoEmFatias(n, UmaLinha(Texto(q, "OBSERVACOES_ADICIONAIS")), 52, 2, 41, 42, kComp12VexDora, true);
    }

private:
    QString m_documento;
    bool m_lote = false;
};

Asteriscos EstrelasVexDora()
{
    const auto e = [](int n) { return QString(n, u'*'); };
    return {{43, 2, e(10)},  {43, 19, e(10)}, {43, 72, e(19)}, {46, 2, e(40)},  {46, 56, e(1)},
            {46, 59, e(10)}, {46, 76, e(12)}, {48, 2, e(40)},  {48, 50, e(21)}, {48, 73, e(2)},
            {48, 76, e(13)}, {50, 2, e(7)},   {50, 12, e(7)},  {50, 70, e(10)}, {50, 85, e(10)}};
}

} // namespace

// Every unprinted invoice takes the company's next number before its pages;
// the number is printed nowhere.
void impressao_nota_avulsa_vexdora(QObject* Owner, TRDprint* RD)
{
    // One object for the whole run, shared by the three hooks, since m_documento and m_lote must
    // survive from one hook to the next.
    auto v = std::make_shared<VexDora>();
    LayoutAvulsa l = numerada::LayoutNumerado(true);
    l.consultaNota = numerada::ConsultaNota(QStringLiteral("PR.ENDERECO"));
    l.consultaItens = numerada::ConsultaItens();
    l.asteriscos = EstrelasVexDora();
    l.cabecalho = [v](NotaAvulsa& n) { v->Cabecalho(n); };
    l.areaItens = [v](NotaAvulsa& n, FolhaQuebra& folha) { v->AreaItens(n, folha); };
    l.ultimaPagina = [v](NotaAvulsa& n) { v->UltimaPagina(n); };
    ImprimeNotasAvulsas(Owner, *RD, l);
}

} // namespace korva
