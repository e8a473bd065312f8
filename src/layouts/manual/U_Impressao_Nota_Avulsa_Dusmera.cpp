/*
 * Prints a loose invoice on a preprinted form by filling a LayoutAvulsa with queries, page-break
 * numbers, asterisk marks and callbacks, then handing it to ImprimeNotasAvulsas. One Dusmera
 * object stands behind the callbacks: Inicio loads the company's print switches, and the header,
 * item and last-page methods read them to choose columns. So Inicio has to run first for each
 * invoice. Text is placed by absolute row and column, which means a coordinate changed here has to
 * agree with the paper and with the asterisk positions.
 */
#include "layouts/manual/U_Impressao_Nota_Avulsa_Dusmera.h"

#include "core/TabelaExportacoes.h"
#include "core/U_KORVA.h"
#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "db/Query.h"
#include "layouts/manual/FamiliaNotaAvulsa.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"

#include <memory>

namespace korva {

namespace {

using namespace familia_nota_avulsa;

// The form's fixed values: the companies with a line of their own and the
// transport service's responsible.
struct ValoresDusmera {
    // Companies 6 and 60 are compared with CODIGO_EMPRESA: the first gets the ICMS base line, the
    // second the order number at the foot.
    double empresaBaseIcms = 6;
    double empresaPedido = 60;
    QString programa = QStringLiteral("/*PRG# 4453*/");
    QString responsavel = QStringLiteral("RESPONSAVEL PELO ICMS - CAVURO EXPORT. DE ALIM. E LOGISTICA LTDA.");
};
const ValoresDusmera kValores;

const QString kValorDusmera = QStringLiteral("###,###,##0.00");
const QString kTaxa = QStringLiteral("##0.00");
const QString kServico = QStringLiteral("#,###,##0.00");
constexpr TFontes kExpandidoDusmera{TFonte::expandido};

// The company's print switches, read once per invoice (0 without a row).
struct Parametros {
    double tipoNota = 0;
    double ipiNota = 0;
};

// Puts the program tag straight after SELECT, so the statement carries it as an SQL comment. The
// blank added after the tag keeps it apart from the column list.
QString Programa(const char* resto) { return QStringLiteral("SELECT ") + kValores.programa + u' ' + QLatin1String(resto); }

Parametros LeParametros(double empresa)
{
    db::Query q;
    q.setSql(QStringList{Programa("IMPRIME_TIPO_NOTA, IMPRIME_IPI_NOTA"), QStringLiteral("  FROM KORVA_VEN.PARAMETROS"),
                         QStringLiteral(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")});
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa);
    q.open();
    if (q.isEmpty())
        return {};
    return {Numero(q, "IMPRIME_TIPO_NOTA"), Numero(q, "IMPRIME_IPI_NOTA")};
}

// The client name is swapped for "code - name" under the same alias, so Cabecalho still reads
// NOME_CLIENTE. The added columns each have a reader: the rural property decides ISENTO, the
// freight rate feeds LinhasFiscais, and the two substitution amounts go to UltimaPagina. Dropping
// one of them here breaks that reader.
ConsultaNota ConsultaDusmera()
{
    ConsultaNota c;
    c.programa = kValores.programa;
    c.substitui = {{QStringLiteral("concat(E.CODIGO_ENTIDADE, ' - ', E.NOME)"), QStringLiteral("NOME_CLIENTE")}};
    c.acrescenta = {{QStringLiteral("NOTA_SAIDA.ID_PROPRIEDADE_RURAL"), QStringLiteral("ID_PROPRIEDADE_RURAL")},
                    {QStringLiteral("NOTA_SAIDA.ALIQUOTA_FRETE"), QStringLiteral("ALIQUOTA_FRETE")},
                    {QStringLiteral("KORVA_FIS.BASE_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA)"),
                     QStringLiteral("BASE_ICMS_SUBSTITUICAO")},
                    {QStringLiteral("KORVA_FIS.VALOR_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA)"),
                     QStringLiteral("IMPOSTO_ICMS_SUBSTITUICAO")}};
    return c;
}

ConsultaItens ItensDusmera()
{
    ConsultaItens c;
    c.programa = kValores.programa;
    // The code is kept as text: its number, with the sign's blank before it.
    c.codigoProduto = QStringLiteral("TO_CHAR(CAST(NULLIF(trim(I.CODIGO_PRODUTO), '') AS numeric), '9999999')");
    c.unitarioComUnidade = true;
    return c;
}

class Dusmera {
public:
    // Replaces the switches for each invoice, so a run that mixes companies does not print one
    // company's invoice with the columns of the one before.
    void Inicio(NotaAvulsa& n) { m_p = LeParametros(Numero(n.nota, "CODIGO_EMPRESA")); }

    void Cabecalho(NotaAvulsa& n)
    {
        TRDprint& rd = n.rd;
        db::Query& q = n.nota;
        // Only the values 1 and 3 print the mark. A company without a parameter row has 0 and
        // leaves the box empty.
        if (m_p.tipoNota == 1 || m_p.tipoNota == 3)
            rd.Imp(8, 105, QStringLiteral("XX"));
        // The mask pads the form number to six digits: 1234 prints as 001234. NumeroRodape repeats
        // it with the same mask and font, so change both together.
        rd.ImpF(7, 148, FormatFloat(QStringLiteral("000000"), n.estado.NumeroFormulario), kExpandidoDusmera);
        rd.ImpF(14, 5, Texto(q, "DESCRICAO_NATUREZA_OPERACAO").left(40), {TFonte::comp17});
        rd.Imp(14, 48, Texto(q, "CODIGO_NATUREZA_OPERACAO"));
        rd.Imp(17, 5, Texto(q, "NOME_CLIENTE"));
        rd.Imp(17, 115, familia_nota_saida::DocumentoCliente(Texto(q, "TIPO_PESSOA"), Texto(q, "CGC_CLIENTE")));
        rd.Imp(17, 150, Texto(q, "DATA_EMISSAO"));
        rd.Imp(19, 5, Texto(q, "ENDERECO_CLIENTE"));
        rd.Imp(19, 85, Texto(q, "BAIRRO_CLIENTE"));
        rd.Imp(19, 128, Texto(q, "CEP_CLIENTE"));
        rd.Imp(19, 150, Texto(q, "DATA_SAIDA"));
        rd.Imp(21, 5, Texto(q, "CIDADE_CLIENTE"));
        rd.Imp(21, 70, Texto(q, "FONE_CLIENTE"));
        rd.Imp(21, 98, Texto(q, "UF_CLIENTE"));
        // A natural person (type F) counts as exempt only without a rural property. With one
        // linked to the invoice, the state registration is printed as it is for a company.
        const bool isento = Texto(q, "TIPO_PESSOA") == QLatin1String("F") && Nulo(q, "ID_PROPRIEDADE_RURAL");
        rd.Imp(21, 120, isento ? QStringLiteral("ISENTO") : Texto(q, "INSCRICAO_ESTADUAL_CLIENTE"));
    }

    void Item(NotaAvulsa& n, db::Query& i)
    {
        TRDprint& rd = n.rd;
        // The row is only read here and never advanced, so everything this method prints for an
        // item stays on one line.
        const int r = n.estado.LinhaAtual;
        // Chooses between two column sets. With the switch on, the columns from the weight onwards
        // move left, the ICMS rate going from 159 to 142, which frees 148 and 154 for the IPI rate
        // and value. A new column needs a position in both sets.
        const bool ipi = m_p.ipiNota == 1;
        const auto f = [&](const char* campo, const QString& mascara) { return FormatFloat(mascara, Numero(i, campo)); };
        rd.Imp(r, 5, AlinhaDireita(Texto(i, "CODIGO_PRODUTO"), 7));
        rd.Imp(r, ipi ? 70 : 77, AlinhaDireita(f("PESO", QStringLiteral("#,###,###.000")), 12));
        rd.Imp(r, ipi ? 86 : 92, Texto(i, "CODIGO_SITUACAO_TRIBUTARIA"));
        rd.Imp(r, ipi ? 92 : 97, Texto(i, "CODIGO_UNIDADE_MEDIDA").left(3));
        rd.Imp(r, ipi ? 95 : 105, AlinhaDireita(f("QUANTIDADE", QStringLiteral("00#.###")), 7));
        rd.Imp(r, ipi ? 103 : 121, AlinhaDireita(f("VALOR_UNITARIO", kValorDusmera), 10));
        rd.Imp(r, ipi ? 127 : 147, AlinhaDireita(f("VALOR_TOTAL", kValorDusmera), 10));
        rd.Imp(r, ipi ? 142 : 159, f("ICMS", kTaxa));
        if (ipi) {
            rd.Imp(r, 148, f("IPI", kTaxa));
            rd.Imp(r, 154, PreencheEsquerda(f("IPI_VALOR", kTaxa), 8));
        }
    }

    void UltimaPagina(NotaAvulsa& n)
    {
        TRDprint& rd = n.rd;
        db::Query& q = n.nota;
        const double empresa = Numero(q, "CODIGO_EMPRESA");
        const QString corpo = UmaLinha(Texto(q, "OBSERVACOES_CORPO"));
        // Up to 120 characters stay on row 41. Longer text is cut at 150: with 200 characters, row
        // 41 takes 150 and row 42 the other 50. Between 121 and 150 characters the second piece is
        // empty, and anything past character 450 is not printed.
        if (corpo.size() <= 120) {
            rd.Imp(41, 9, corpo);
        } else {
            rd.Imp(41, 9, corpo.left(150));
            rd.Imp(42, 9, corpo.mid(150, 300));
        }

        const auto v = [&](const char* campo) { return FormatFloat(kValorDusmera, Numero(q, campo)); };
        const QString zero = QStringLiteral("0,00");
        // When the invoice has a substitution base and the company's line of business is not SOAP,
        // its ordinary ICMS base and tax print as 0,00. The substitution amounts beside them still
        // show their real values, so row 45 does not present both kinds of ICMS together.
        const bool semBase = Numero(q, "BASE_ICMS_SUBSTITUICAO") > 0 && RamoAtividade(empresa) != QLatin1String("SOAP");
        // This column pair follows the same switch as the item columns. It is used on rows 45 and
        // 47, so the two amounts stay aligned under each other.
        const int colIpi = m_p.ipiNota == 1 ? 116 : 120;
        rd.Imp(45, 26, semBase ? zero : v("BASE_ICMS"));
        rd.Imp(45, 60, semBase ? zero : v("IMPOSTO_ICMS"));
        rd.Imp(45, 85, v("BASE_ICMS_SUBSTITUICAO"));
        rd.Imp(45, colIpi, v("IMPOSTO_ICMS_SUBSTITUICAO"));
        rd.Imp(45, 148, v("TOTAL_PRODUTOS"));
        rd.Imp(47, 26, v("FRETE"));
        // No field feeds this box; it is a constant zero.
        rd.Imp(47, 60, zero);
        rd.Imp(47, 85, v("DESPESAS_ACESSORIAS"));
        rd.Imp(47, colIpi, v("VALOR_TOTAL_IPI"));
        rd.Imp(47, 148, v("VALOR_TOTAL"));
        rd.Imp(50, 9, Texto(q, "RAZAO_SOCIAL_TRANSPORTADORA"));
        rd.Imp(50, 94, Texto(q, "TIPO_FRETE"));
        rd.ImpF(50, 103, Texto(q, "PLACA_VEICULO"), {TFonte::comp12});
        rd.Imp(50, 138, Texto(q, "CGC_TRANSPORTADORA"));
        rd.Imp(52, 9, Texto(q, "ENDERECO_TRANSPORTADORA"));
        rd.Imp(52, 79, Texto(q, "CIDADE_TRANSPORTADORA"));
        rd.Imp(52, 122, Texto(q, "UF_TRANSPORTADORA"));
        rd.Imp(52, 138, Texto(q, "INSCRICAO_ESTADUAL_TRANSP"));
        rd.Imp(54, 20, Texto(q, "QUANTIDADE_VOLUMES"));
        rd.Imp(54, 34, Texto(q, "ESPECIE_VOLUMES"));
        rd.Imp(54, 130, FormatFloat(QStringLiteral("###.000"), Numero(q, "PESO_BRUTO")));
        rd.Imp(54, 152, FormatFloat(QStringLiteral("###.000"), Numero(q, "PESO_LIQUIDO")));

        // Fills the block that starts at row 57, either with freight lines or with a tax table. It
        // receives the company already read above, which it needs to look up the parameters.
        LinhasFiscais(n, empresa);

        // Holds the last row taken, and each later line increments it before printing. The
        // return-slip text therefore lands on row 62, or on row 63 when the ICMS base line has
        // used row 62.
        int linha = 61;
        if (!Nulo(q, "OBSERVACOES_ADICIONAIS")) {
            int l = 61;
            for (const QString& fatia : Fatias(UmaLinha(Texto(q, "OBSERVACOES_ADICIONAIS")), 80, 4))
                rd.Imp(l++, 1, fatia);
        }

        // Only the company with this line sums its ICMS.
        db::Query base;
        // Without a GROUP BY the whole result is one group, and HAVING removes it when the tax sum
        // is zero or null. An empty result therefore means there is nothing to print, and no
        // separate test of the amount is needed.
        base.setSql(QStringList{
            QStringLiteral("SELECT sum(T.BASE_CALCULO) BASE_CALCULO, sum(T.IMPOSTO_DEBITADO) IMPOSTO_DEBITADO"),
            QStringLiteral("  FROM KORVA_FIS.TRIBUTACAO_SAIDA T"),
            QStringLiteral("  JOIN KORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = T.SEQUENCIAL_NOTA_SAIDA"),
            QStringLiteral(" WHERE T.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
            QStringLiteral("   AND T.CODIGO_TIPO_IMPOSTO = 1"),
            QStringLiteral("   AND N.CODIGO_EMPRESA = :empresa"),
            QStringLiteral("HAVING sum(T.IMPOSTO_DEBITADO) > 0")});
        base.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(Numero(q, "SEQUENCIAL_NOTA_SAIDA"));
        // Binds the fixed company, not the invoice's own. For an invoice of another company the
        // join finds no rows, the sum is null and the line is left out.
        base.paramByName(QStringLiteral("empresa")).setAsFloat(kValores.empresaBaseIcms);
        base.open();
        if (!base.isEmpty()) {
            ++linha;
            rd.Imp(linha, 10,
                   QStringLiteral("BASE ICMS(R$ ") + FormatFloat(QStringLiteral("##,###,##0.00"), Numero(base, "BASE_CALCULO")) +
                       u')');
        }

        ++linha;
        rd.Imp(linha, 10, QStringLiteral("FAVOR DEVOLVER O CANHOTO CARIMBADO E ASSINADO POR EXTENSO E DATADO."));
        // Row 69 lies one below the footer number on row 68, so the two do not collide.
        if (empresa == kValores.empresaPedido)
            rd.Imp(69, 115, QStringLiteral("Pedido No. - ") + Texto(q, "SEQUENCIAL_PEDIDO"));
    }

    void NumeroRodape(NotaAvulsa& n)
    {
        n.rd.ImpF(68, 107, FormatFloat(QStringLiteral("000000"), n.estado.NumeroFormulario), kExpandidoDusmera);
    }

private:
    // The transport-service lines, or the invoice's ICMS per nature of operation.
    void LinhasFiscais(NotaAvulsa& n, double empresa)
    {
        TRDprint& rd = n.rd;
        db::Query& q = n.nota;
        // These parameters are queried apart from the switches in m_p, because only this block
        // uses them.
        db::Query p;
        p.setSql(QStringList{Programa("percentual_base, imprime_frete_nota"), QStringLiteral("  FROM KORVA_VEN.PARAMETROS"),
                             QStringLiteral(" WHERE codigo_empresa = :codigo_empresa")});
        p.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresa);
        p.open();
        // A company without a parameter row gets zeros, which fails the test below and leads to
        // the tax table.
        const double percentual = p.isEmpty() ? 0 : Numero(p, "percentual_base");
        const double imprimeFrete = p.isEmpty() ? 0 : Numero(p, "imprime_frete_nota");
        // Both conditions must hold: a positive percentage and the freight switch at exactly 1. A
        // freight of 1000 with a percentage of 80 gives a base of 800, and a freight rate of 12
        // then gives 96 of ICMS to withhold.
        if (percentual > 0 && imprimeFrete == 1) {
            const double frete = Numero(q, "FRETE");
            const double base = frete * percentual / 100;
            // Pads each amount to twelve characters, so the three values line up at their right
            // edge.
            const auto valor = [](double v) { return PreencheEsquerda(FormatFloat(kServico, v), 12); };
            rd.Imp(57, 10, QStringLiteral("SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)"));
            rd.Imp(58, 10, QStringLiteral("VALOR DA PRESTACAO R$        ") + valor(frete));
            rd.Imp(59, 10, QStringLiteral("BASE DE CALCULO    R$        ") + valor(base));
            rd.Imp(60, 10, QStringLiteral("ICMS A SER RETIDO  R$        ") + valor(base * Numero(q, "ALIQUOTA_FRETE") / 100));
            rd.Imp(61, 10, kValores.responsavel);
            // The freight text and the tax table both begin on row 57, so leaving here keeps the
            // second from printing over the first.
            return;
        }
        int linha = 57;
        rd.Imp(linha, 10, QStringLiteral("Nat. Op. Base Calculo dos PRODUTOS   Valor do ICMS PRODUTOS  Aliquota"));
        db::Query t;
        // TRUNC drops the decimals of the nature code, so 5102.1 and 5102.2 both read 5102.
        // DISTINCT then prints rows that agree in all five columns only once. Sorting by those
        // same five columns gives the lines a repeatable order when the invoice is printed again.
        t.setSql(QStringList{
            Programa("DISTINCT TRUNC(CODIGO_NATUREZA_OPERACAO) CODIGO_NATUREZA_OPERACAO, BASE_CALCULO, ALIQUOTA,"),
            QStringLiteral("       IMPOSTO_DEBITADO, substr(OBSERVACOES, 1, 20) OBSERVACAO"),
            QStringLiteral("  FROM KORVA_FIS.TRIBUTACAO_SAIDA"),
            QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
            QStringLiteral("   AND CODIGO_TIPO_IMPOSTO = 1"),
            QStringLiteral("   AND CODIGO_TIPO_TRIBUTACAO = 1"),
            QStringLiteral(" ORDER BY 1, 2, 3, 4, 5")});
        t.paramByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).setAsFloat(Numero(q, "SEQUENCIAL_NOTA_SAIDA"));
        t.open();
        for (t.first(); !t.eof(); t.next()) {
            // Moves down before printing, so the heading on row 57 is kept and the first tax row
            // lands on 58. With no tax rows the heading stands alone.
            ++linha;
            rd.Imp(linha, 10, PreencheEsquerda(Texto(t, "CODIGO_NATUREZA_OPERACAO"), 7));
            rd.Imp(linha, 19, PreencheEsquerda(FormatFloat(kServico, Numero(t, "BASE_CALCULO")), 12));
            rd.Imp(linha, 32, PreencheDireita(Texto(t, "OBSERVACAO"), 22));
            rd.Imp(linha, 57, PreencheEsquerda(FormatFloat(kServico, Numero(t, "IMPOSTO_DEBITADO")), 12));
            rd.Imp(linha, 74, FormatFloat(kTaxa, Numero(t, "ALIQUOTA")));
        }
    }

    // Zeros until Inicio has run, which would select the columns without IPI and no XX mark.
    Parametros m_p;
};

// Lists where asterisks stand in for the amounts and carrier data. The rows are those UltimaPagina
// fills, 45 to 54, so a box moved there has to be moved here as well. The list is built once, on
// the first call, and later calls return the same object.
const Asteriscos& EstrelasDusmera()
{
    static const Asteriscos a = [] {
        Asteriscos v;
        const QString seis = QStringLiteral("******");
        const QString dezesseis(16, u'*');
        // Two rows by five columns give ten marks of six asterisks. The carrier and volume boxes
        // follow one by one, because their widths differ.
        for (int linha : {45, 47})
            for (int coluna : {26, 60, 90, 120, 148})
                v.push_back({linha, coluna, seis});
        v.insert(v.end(), {{50, 9, dezesseis},
                           {50, 94, QStringLiteral("**")},
                           {50, 103, QStringLiteral("********")},
                           {50, 138, QStringLiteral("********")},
                           {52, 9, dezesseis},
                           {52, 79, dezesseis},
                           {52, 122, QStringLiteral("***")},
                           {52, 138, QStringLiteral("*********")},
                           {54, 20, QStringLiteral("***")},
                           {54, 34, QStringLiteral("*****")},
                           {54, 130, QStringLiteral("*******")},
                           {54, 152, QStringLiteral("*******")}});
        return v;
    }();
    return a;
}

} // namespace

// Fourteen lines from row 28; a continued page restarts at row 26 and the
// check moves the row itself, so the carried line stands at row 27.
paginador::RegraQuebra RegraQuebraDusmera()
{
    // This function stands outside the unnamed namespace, so it has external linkage and the rule
    // can be shared with other source files.
    paginador::RegraQuebra r;
    r.limite = 14;
    r.primeiraLinha = 28;
    r.linhaContinuada = 26;
    return r;
}

void impressao_nota_avulsa_dusmera(QObject* Owner, TRDprint* RD)
{
    // Each callback below copies this pointer, so the object lives as long as the layout holds any
    // of them. Since they share one object, the switches that Inicio stores are visible to the
    // others.
    auto d = std::make_shared<Dusmera>();
    LayoutAvulsa l;
    l.geometria = false;
    l.confirma = true;
    l.abrePreview = true;
    l.gravaNoPreview = true;
    l.consultaNota = ConsultaDusmera();
    l.consultaItens = ItensDusmera();
    l.programaNumero = kValores.programa;
    l.programaMarca = kValores.programa;
    l.quebra = RegraQuebraDusmera();
    l.asteriscos = EstrelasDusmera();
    // A description of 53 characters from column 15 ends at column 67, just before the weight at
    // column 70 in the layout with IPI. Widening it would run into that column.
    l.colunaDescricao = 15;
    l.larguraDescricao = 53;
    l.fatiasDescricao = 4;
    l.inicioNota = [d](NotaAvulsa& n) { d->Inicio(n); };
    l.cabecalho = [d](NotaAvulsa& n) { d->Cabecalho(n); };
    l.item = [d](NotaAvulsa& n, db::Query& item) { d->Item(n, item); };
    l.ultimaPagina = [d](NotaAvulsa& n) { d->UltimaPagina(n); };
    l.numeroRodape = [d](NotaAvulsa& n) { d->NumeroRodape(n); };
    ImprimeNotasAvulsas(Owner, *RD, l);
}

} // namespace korva

KORVA_EXPORTACAO(C, impressao_nota_avulsa_dusmera);
