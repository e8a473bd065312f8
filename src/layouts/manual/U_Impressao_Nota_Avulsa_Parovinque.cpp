/*
 * Prints manual invoices on a wide continuous form, with callbacks for the header, the item area,
 * the last page and the stub. The callbacks keep no state of their own: the current row, the line
 * counters and the carried value live in the EstadoPagina of the NotaAvulsa passed to them. The
 * item area runs its own query, which returns the products followed by the body observation, and
 * calls QuebraPaginaItens before it uses a row. The last page then works downwards from the ICMS
 * observations to the legend, each variable block stopping short of the fixed one below it.
 */
#include "layouts/manual/U_Impressao_Nota_Avulsa_Parovinque.h"

#include "core/TabelaExportacoes.h"
#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "db/Query.h"
#include "layouts/manual/FamiliaNotaAvulsa.h"
#include "layouts/manual/FormularioContinuoLargo.h"
#include "layouts/outbound/PaginasProprias.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"

namespace korva {

namespace {

using namespace familia_nota_avulsa;
using blocos_nota::Posicao;

// It is a SQL comment, so placing it after SELECT leaves the result unchanged. The helpers that
// build or run the other queries receive it too, so it has to stay valid at that place in a
// statement.
const QString kPrograma = QStringLiteral("/*PRG#7593*/");
const QString kValor = QStringLiteral("###,###,##0.00");
constexpr TFontes kComp12{TFonte::comp12};
constexpr TFontes kExpandido{TFonte::expandido};

// The carrier and volumes: name, freight, plate, tax number, address, city,
// state, registration, volumes, species, gross and net weight.
const std::array<Posicao, 12> kTransporte{{{47, 1}, {47, 94}, {47, 102}, {47, 128}, {49, 1}, {49, 82}, {49, 120},
                                           {49, 128}, {51, 5}, {51, 20}, {51, 116}, {51, 142}}};

// Seventeen lines from row 19 end at row 35, clear of row 37, where the last page starts its ICMS
// observations. A change of limit or first row has to respect that gap.
RegraQuebra Regra()
{
    RegraQuebra r;
    r.limite = 17;
    r.primeiraLinha = 19;
    r.linhaContinuada = 18;
    return r;
}

// The items in the product form, then up to three rows of 130 of the body
// observation (no sort key: after the items).
QStringList SqlItensEObservacoes()
{
    // UNION ALL pairs columns by position, so a column added to one half needs a partner in the
    // other. The second half gives a null product code, by which AreaItens recognises an
    // observation row, and a null sequence, which PostgreSQL sorts last in ascending order. A text
    // of 200 characters gives two rows, starting at 1 and 131; 261 characters give a third row of
    // one, and anything past 390 is not read. A null or empty text gives no row. Unit '0' zeroes
    // quantity and unit value but keeps the total.
    return {QStringLiteral("SELECT ") + kPrograma + QStringLiteral(" * FROM ("),
            QStringLiteral("SELECT I.CODIGO_PRODUTO, I.DESCRICAO,"),
            QStringLiteral("       CASE WHEN I.CODIGO_UNIDADE_MEDIDA = '0' THEN 0 ELSE I.QUANTIDADE END QUANTIDADE, I.PESO,"),
            QStringLiteral("       CASE WHEN I.CODIGO_UNIDADE_MEDIDA = '0' THEN 0 ELSE I.VALOR_UNITARIO END VALOR_UNITARIO,"),
            QStringLiteral("       I.VALOR_TOTAL, I.INSS, I.IRRF, I.IPI, I.IPI_VALOR, I.ICMS, I.CODIGO_SITUACAO_TRIBUTARIA,"),
            QStringLiteral("       I.CODIGO_UNIDADE_MEDIDA, CF.CODIGO_CLASSIFICACAO, CF.CODIGO_NCM CLASSIFICACAO_FISCAL,"),
            QStringLiteral("       NULL::varchar OBSERVACAO_CORPO, I.SEQUENCIAL_ITEM_NOTA_SERVICO"),
            QStringLiteral("  FROM KORVA_MAT.ITEM_NOTA_SERVICO I"),
            QStringLiteral("  LEFT JOIN KORVA_VEN.PRODUTO P ON P.CODIGO_PRODUTO = I.CODIGO_PRODUTO"),
            QStringLiteral("  LEFT JOIN KORVA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL"),
            QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA"),
            QStringLiteral("UNION ALL"),
            QStringLiteral("SELECT NULL, NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, substr(N.OBSERVACOES_CORPO, O.INICIO, 130), NULL"),
            QStringLiteral("  FROM KORVA_MAT.NOTA_SAIDA N"),
            QStringLiteral("  CROSS JOIN (VALUES (1), (131), (261)) O(INICIO)"),
            QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA"),
            QStringLiteral("   AND length(N.OBSERVACOES_CORPO) >= O.INICIO"),
            QStringLiteral(") A ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO, OBSERVACAO_CORPO IS NULL")};
}

// Ten marks cover the two rows of totals and twelve the carrier block. The latter follow
// kTransporte, except that name and address are marked from column 2 instead of 1, so the two
// tables need to change together.
Asteriscos Anulacao()
{
    Asteriscos a;
    for (int linha : {42, 44})
        for (int coluna : {12, 44, 80, 110, 138})
            a.push_back({linha, coluna, QStringLiteral("******")});
    const auto estrelas = [&](int linha, int coluna, int n) { a.push_back({linha, coluna, QString(n, u'*')}); };
    estrelas(47, 2, 16);
    estrelas(47, 94, 2);
    estrelas(47, 102, 8);
    estrelas(47, 128, 8);
    estrelas(49, 2, 16);
    estrelas(49, 82, 16);
    estrelas(49, 120, 3);
    estrelas(49, 128, 9);
    estrelas(51, 5, 3);
    estrelas(51, 20, 5);
    estrelas(51, 116, 7);
    estrelas(51, 142, 7);
    return a;
}

// There is no test of the page number, so a continuation page gets the same complete header, with
// the form number padded to six digits: 123 prints as 000123.
void Cabecalho(NotaAvulsa& n)
{
    TRDprint& rd = n.rd;
    db::Query& q = n.nota;
    rd.ImpF(3, 103, QStringLiteral("XX"), kComp12);
    rd.ImpF(3, 144, FormatFloat(QStringLiteral("000000"), n.estado.NumeroFormulario), kComp12);
    rd.Imp(8, 1, Texto(q, "DESCRICAO_NATUREZA_OPERACAO").left(40));
    rd.Imp(8, 56, continuo_largo::Cfop(Texto(q, "CODIGO_NATUREZA_OPERACAO")));
    rd.Imp(11, 1, Texto(q, "NOME_CLIENTE"));
    rd.Imp(11, 104, continuo_largo::DocumentoCliente(q));
    rd.Imp(11, 146, Texto(q, "DATA_EMISSAO"));
    rd.Imp(13, 1, Texto(q, "ENDERECO_CLIENTE"));
    rd.Imp(13, 80, Texto(q, "BAIRRO_CLIENTE"));
    rd.Imp(13, 124, Texto(q, "CEP_CLIENTE"));
    rd.Imp(13, 146, Texto(q, "DATA_SAIDA"));
    rd.Imp(15, 1, Texto(q, "CIDADE_CLIENTE"));
    rd.Imp(15, 66, Texto(q, "FONE_CLIENTE"));
    rd.Imp(15, 97, Texto(q, "UF_CLIENTE"));
    // For person type "E" the fixed word replaces the registration, even if one is stored.
    rd.Imp(15, 106, Texto(q, "TIPO_PESSOA") == QLatin1String("E") ? QStringLiteral("ISENTO")
                                                                  : Texto(q, "INSCRICAO_ESTADUAL_CLIENTE"));
}

// An item's fields but its description; the quantity and weight by the
// unit, "KG" exactly.
void Produto(TRDprint& rd, db::Query& i, int r)
{
    // The comparison is case-sensitive, so "kg" takes the other path. The flag decides two places:
    // a KG item shows its quantity at column 58 and its weight at 91, while other units leave
    // column 58 blank and show the quantity at 94.
    const bool kg = Texto(i, "CODIGO_UNIDADE_MEDIDA") == QLatin1String("KG");
    const double quantidade = Numero(i, "QUANTIDADE");
    const QString mascaraQuantidade = QStringLiteral("00#.###");
    rd.Imp(r, 2, AlinhaDireita(Texto(i, "CODIGO_PRODUTO"), 7));
    if (kg)
        rd.Imp(r, 58, AlinhaDireita(FormatFloat(mascaraQuantidade, quantidade), 7));
    rd.Imp(r, 70, Texto(i, "CODIGO_CLASSIFICACAO").left(4));
    rd.Imp(r, 77, Texto(i, "CODIGO_SITUACAO_TRIBUTARIA"));
    rd.Imp(r, 85, Texto(i, "CODIGO_UNIDADE_MEDIDA").left(3));
    // Without KG a zero quantity prints nothing, which is what the query returns for unit '0'. A
    // KG item prints its weight without such a test.
    if (kg)
        rd.Imp(r, 91, AlinhaDireita(FormatFloat(QStringLiteral("#,###,###.000"), Numero(i, "PESO")), 12));
    else if (quantidade != 0)
        rd.Imp(r, 94, AlinhaDireita(FormatFloat(mascaraQuantidade, quantidade), 7));
    rd.Imp(r, 106, AlinhaDireita(FormatFloat(QStringLiteral("###,###,##0.0000"), Numero(i, "VALOR_UNITARIO")), 10));
    rd.Imp(r, 126, AlinhaDireita(FormatFloat(kValor, Numero(i, "VALOR_TOTAL")), 10));
    rd.Imp(r, 140, FormatFloat(QStringLiteral("#0.0"), Numero(i, "ICMS")));
    rd.Imp(r, 146, FormatFloat(QStringLiteral("#0.0"), Numero(i, "IPI")));
    rd.Imp(r, 150, AlinhaDireita(FormatFloat(kValor, Numero(i, "IPI_VALOR")), 8));
}

// The body observation's text in the item area: each carriage return a line
// of its own at column 1 (line feeds dropped), checked before it.
void ImprimeTextoItens(NotaAvulsa& n, const RegraQuebra& r, FolhaQuebra& folha, const QString& texto)
{
    EstadoPagina& e = n.estado;
    QString linha;
    // With true, the page check has already moved to the row to print on; with false, the lambda
    // moves down one row itself. Empty text returns before either, so it neither prints nor moves.
    const auto descarrega = [&](bool naLinhaAtual) {
        if (linha.isEmpty())
            return;
        if (!naLinhaAtual)
            e.LinhaAtual += 1;
        n.rd.Imp(e.LinhaAtual, 1, linha);
        linha.clear();
    };
    // The caller's check has already taken a row for this record. Stepping back lets the first
    // line use that row instead of skipping it: entering at row 19 with no page break, "AB", a
    // carriage return and "CD" print at rows 19 and 20. A text of line feeds alone gives the row
    // back.
    e.LinhaAtual -= 1;
    for (const QChar c : texto) {
        if (c == u'\r') {
            // The check runs before the text is flushed, so the line lands on the new page if one
            // is started. Two carriage returns in a row still take a row for the empty line
            // between them.
            QuebraPaginaItens(e, r, folha);
            e.ItensNaPagina += 1;
            e.LinhasItens += 1;
            descarrega(true);
        } else if (c != u'\n') {
            linha += c;
        }
    }
    // LinhasItens is not raised here because recordCount already counted one line for this record;
    // only the carriage returns add to it.
    if (!linha.isEmpty())
        e.ItensNaPagina += 1;
    descarrega(false);
}

// The check before every row and before each further description piece.
void AreaItens(NotaAvulsa& n, FolhaQuebra& folha)
{
    static const RegraQuebra r = Regra();
    EstadoPagina& e = n.estado;
    db::Query i;
    i.setSql(SqlItensEObservacoes());
    // Both halves of the union use the same parameter name, so it is set once.
    i.paramByName(QStringLiteral("SEQ_NOTA")).setAsFloat(Numero(n.nota, "SEQUENCIAL_NOTA_SAIDA"));
    i.open();
    // The record count, observation rows included, is the first estimate of lines, and the page
    // budget comes from it. Both must be set before the first page check; wrapped descriptions and
    // carriage returns raise LinhasItens later.
    e.LinhasItens = i.recordCount();
    e.PaginasRestantes = OrcamentoPaginas(e.LinhasItens, r.limite);
    // One row above the first item row, since the check at the top of the loop moves on before
    // anything is printed.
    e.LinhaAtual = 18;
    for (i.first(); !i.eof(); i.next()) {
        QuebraPaginaItens(e, r, folha);
        if (Nulo(i, "CODIGO_PRODUTO")) {
            if (!Nulo(i, "OBSERVACAO_CORPO"))
                ImprimeTextoItens(n, r, folha, Texto(i, "OBSERVACAO_CORPO"));
            continue;
        }
        e.ItensNaPagina += 1;
        Produto(n.rd, i, e.LinhaAtual);
        // Added after this item's check, so a page break there carries the earlier items only,
        // while a break inside the description already includes this item.
        e.ValorTransportado += Numero(i, "VALOR_TOTAL");
        // Special characters and line breaks go first, so that the pieces are measured on the text
        // as printed. A cleaned description of 90 characters gives pieces of 40, 40 and 10; past
        // 200 the rest is dropped.
        const QStringList pedacos = Fatias(UmaLinha(RemoveCaracteresEspeciais(Texto(i, "DESCRICAO"))), 40, 5);
        for (qsizetype p = 0; p < pedacos.size(); ++p) {
            // The first piece shares the row Produto has just filled. Each further one counts as a
            // line of its own and is checked, so a long description can continue on the next page.
            if (p > 0) {
                e.ItensNaPagina += 1;
                e.LinhasItens += 1;
                QuebraPaginaItens(e, r, folha);
            }
            n.rd.Imp(e.LinhaAtual, 14, pedacos[p]);
        }
    }
}

void UltimaPagina(NotaAvulsa& n)
{
    TRDprint& rd = n.rd;
    db::Query& q = n.nota;
    const double chave = Numero(q, "SEQUENCIAL_NOTA_SAIDA");
    // The ICMS observations stop above the totals.
    int linha = 37;
    for (const QString& o : continuo_largo::Linhas(SqlObservacoesIcms(kPrograma), chave, "OBSERVACAO")) {
        const QString texto = UmaLinha(o);
        // An observation of 200 characters takes two rows, 152 and 48; its empty third piece uses
        // none. Rows 37 to 41 are shared by all the observations, and once they are full the
        // remaining text is skipped, because the totals start at row 42.
        for (int k = 0; k < 3 && linha <= 41; ++k)
            if (!texto.mid(152 * k, 152).isEmpty())
                rd.Imp(linha++, 1, texto.mid(152 * k, 152));
    }
    continuo_largo::Totais(rd, q, 42);
    // A "J" or "F" carrier without a digit in its number raises here: the
    // pages composed go out and the invoice stays unmarked.
    continuo_largo::Transporte(rd, q, kTransporte, paginas_proprias::DocumentoTransportadora(q), QStringLiteral("###.000"));
    linha = 54;
    const int tributos = continuo_largo::Tributos(rd, chave, {54, 2}, kPrograma);
    // Leaves one blank row after the taxes: a count of 2 moves the next text from row 54 to 57.
    // With no taxes it stays at 54.
    if (tributos > 0)
        linha += tributos + 1;
    // The additional observations stop above the legend.
    if (!Nulo(q, "OBSERVACOES_ADICIONAIS")) {
        const QString texto = UmaLinha(RemoveCaracteresEspeciais(Texto(q, "OBSERVACOES_ADICIONAIS")));
        if (texto.size() <= 78) {
            rd.Imp(linha, 1, texto);
        } else {
            rd.Imp(linha, 1, texto.left(79));
            // The row is raised before printing, so the test against 58 makes row 58 the last one
            // used, just above the legend at 59. From row 54, a text of 200 characters prints 79,
            // 79 and 42 in rows 54 to 56; starting at row 57 there is room for two rows only.
            for (int k = 1; k < 5 && texto.size() > 79 * k && linha < 58; ++k)
                rd.Imp(++linha, 1, texto.mid(79 * k, 79));
        }
    }
    continuo_largo::Legenda(rd, chave, 59, {1, 18, 34, 50}, kPrograma);
}

// The receipt stub of every form.
void Stub(NotaAvulsa& n)
{
    // Cut at 60, the name ends at column 99 and cannot run into the total at 105.
    n.rd.Imp(63, 40, Texto(n.nota, "NOME_CLIENTE").left(60));
    n.rd.Imp(63, 105, QStringLiteral("Valor Total: ") + FormatFloat(kValor, Numero(n.nota, "VALOR_TOTAL")));
    n.rd.ImpF(63, 144, FormatFloat(QStringLiteral("000000"), n.estado.NumeroFormulario), kExpandido);
}

} // namespace

// The print dialog, 66 x 160 at 20 cpi, the set-up; the own number.
void impressao_nota_avulsa_parovinque(QObject* Owner, TRDprint* RD)
{
    LayoutAvulsa l;
    l.linhas = 66;
    l.colunas = 160;
    l.lpp = Seis;
    l.fonte = S20cpp;
    l.confirma = true;
    l.setup = true;
    l.numeracao = LayoutAvulsa::Numeracao::Propria;
    l.programaMarca = kPrograma;
    l.consultaNota.programa = kPrograma;
    // The alias has to remain NOME_CLIENTE, since Cabecalho and Stub read the name by it.
    // PostgreSQL's concat treats null as empty, so a missing part does not blank the whole name.
    l.consultaNota.substitui = {{QStringLiteral("concat(E.CODIGO_ENTIDADE, ' - ', E.NOME)"), QStringLiteral("NOME_CLIENTE")}};
    // The column added next depends on the alias ET made here. The left join keeps an invoice with
    // no matching entity, whose TIPO_PESSOA_TRANSP is then null.
    l.consultaNota.juncoes = {QStringLiteral("  LEFT JOIN KORVA_VEN.ENTIDADE ET ON ET.ID_ENTIDADE = T.ID_ENTIDADE")};
    l.consultaNota.acrescenta = {{QStringLiteral("ET.TIPO_ENTIDADE"), QStringLiteral("TIPO_PESSOA_TRANSP")}};
    l.asteriscos = Anulacao();
    l.cabecalho = Cabecalho;
    l.areaItens = AreaItens;
    l.ultimaPagina = UltimaPagina;
    l.numeroRodape = Stub;
    ImprimeNotasAvulsas(Owner, *RD, l);
}

} // namespace korva

KORVA_EXPORTACAO(C, impressao_nota_avulsa_parovinque);
