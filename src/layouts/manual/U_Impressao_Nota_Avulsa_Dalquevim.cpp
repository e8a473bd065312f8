/*
 * Prints invoices on a fixed form of 66 rows by 140 columns by filling a layout description with a
 * query, page rules and callbacks, then giving it to the family's shared printing routine. The
 * callbacks share a NotaAvulsa that holds the printer, the open invoice query and the page state.
 * Header and footer take the form number from that state, while the item area advances its row,
 * line counts and carried total and asks the shared page break whether a new form is due. Column
 * aliases set in the query are the names the callbacks read back, so both must change together.
 */
#include "layouts/manual/U_Impressao_Nota_Avulsa_Dalquevim.h"

#include "core/RelogioLocal.h"
#include "core/TabelaExportacoes.h"
#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "db/Query.h"
#include "layouts/manual/FamiliaNotaAvulsa.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"

namespace korva {

namespace {

using namespace familia_nota_avulsa;

const QString kValor = QStringLiteral("###,###,##0.00");
constexpr TFontes kComp17{TFonte::comp17};

QString Direita(const QString& texto, int largura) { return PreencheEsquerda(texto, largura); }
// Formats first and pads on the left afterwards, so the decimals of a column line up. With kValor
// and width 14, 1234.5 becomes eight characters and gets six blanks in front.
QString Valor(double v, const QString& mascara, int largura) { return Direita(FormatFloat(mascara, v), largura); }

// The items of :sequencial_nota, then the ICMS groups' observations of their
// products (a null product: after the products, before the observations).
QStringList SqlItensDalquevim()
{
    // The two halves of the union match by position, so a column added to one needs a placeholder
    // in the other. Observation rows carry 0 as their item id and a non-blank OBSERVACAO, item
    // rows a null one, and AreaItens tells them apart by these. DISTINCT prints a text once even
    // when several products share it. The left joins keep items whose product or classification is
    // not found.
    return {QStringLiteral("SELECT I.SEQUENCIAL_ITEM_NOTA_SERVICO ID_ITEM_SAIDA_PRODUTO, I.CODIGO_SITUACAO_TRIBUTARIA,"),
            QStringLiteral("       I.CODIGO_UNIDADE_MEDIDA, I.QUANTIDADE, I.VALOR_UNITARIO, I.DESCRICAO NOME_PRODUTO,"),
            QStringLiteral("       I.ICMS ALIQUOTA_ICMS, I.VALOR_TOTAL VALOR_TOTAL_PRODUTO, CF.CODIGO_CLASSIFICACAO,"),
            QStringLiteral("       I.CODIGO_PRODUTO, CAST(NULL AS varchar) OBSERVACAO"),
            QStringLiteral("  FROM KORVA_MAT.ITEM_NOTA_SERVICO I"),
            QStringLiteral("  LEFT JOIN KORVA_VEN.PRODUTO P ON P.CODIGO_PRODUTO = I.CODIGO_PRODUTO"),
            QStringLiteral("  LEFT JOIN KORVA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL"),
            QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota"),
            QStringLiteral(" UNION ALL"),
            QStringLiteral("SELECT 0, NULL, NULL, 0, 0, NULL, 0, 0, NULL, NULL, O.OBSERVACAO"),
            QStringLiteral("  FROM (SELECT DISTINCT IGI.OBSERVACAO"),
            QStringLiteral("          FROM KORVA_MAT.ITEM_NOTA_SERVICO I"),
            QStringLiteral("          JOIN KORVA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA"),
            QStringLiteral("          JOIN KORVA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE"),
            QStringLiteral("          JOIN KORVA_MAT.ESTADO EST ON EST.UF = C.UF"),
            QStringLiteral("          JOIN KORVA_VEN.PRODUTO P ON P.CODIGO_PRODUTO = I.CODIGO_PRODUTO"),
            QStringLiteral("          JOIN KORVA_VEN.GRUPO_ICMS G ON G.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS"),
            QStringLiteral("          JOIN KORVA_VEN.ITEM_GRUPO_ICMS IGI ON IGI.SEQUENCIAL_GRUPO_ICMS = G.SEQUENCIAL_GRUPO_ICMS"),
            QStringLiteral("           AND IGI.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO"),
            QStringLiteral("           AND IGI.DESTINO = EST.CODIGO_REGIAO_UF"),
            QStringLiteral("           AND IGI.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA"),
            QStringLiteral("         WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota"),
            QStringLiteral("           AND coalesce(trim(IGI.OBSERVACAO), '') <> '') O"),
            QStringLiteral(" ORDER BY CODIGO_PRODUTO, OBSERVACAO NULLS FIRST, ID_ITEM_SAIDA_PRODUTO, OBSERVACAO")};
}

// The client's own columns, each empty for a foreign client.
ConsultaNota ConsultaDalquevim()
{
    ConsultaNota c;
    c.filtraOrigem = false;
    c.semTransportadora = ConsultaNota::SemTransportadora::Vazio;
    // Splices a column name into the SQL, so it takes literals from this code only. For "CEP" it
    // yields CASE WHEN CLIENTE.UF = 'EX' THEN NULL ELSE CLIENTE.CEP END.
    const auto semEstrangeiro = [](const char* coluna) {
        return QStringLiteral("CASE WHEN CLIENTE.UF = 'EX' THEN NULL ELSE CLIENTE.%1 END").arg(QLatin1String(coluna));
    };
    c.substitui = {{QStringLiteral("concat(CLIENTE.ENDERECO, ' ', CLIENTE.NUMERO)"), QStringLiteral("ENDERECO_CLIENTE")},
                   {QStringLiteral("CLIENTE.BAIRRO"), QStringLiteral("BAIRRO_CLIENTE")},
                   {QStringLiteral("CLIENTE.CIDADE"), QStringLiteral("CIDADE_CLIENTE")},
                   {semEstrangeiro("CGC"), QStringLiteral("CGC_CLIENTE")},
                   {semEstrangeiro("INSCRICAO_ESTADUAL"), QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE")},
                   {semEstrangeiro("CEP"), QStringLiteral("CEP_CLIENTE")},
                   {semEstrangeiro("UF"), QStringLiteral("UF_CLIENTE")}};
    // UltimaPagina reads VALOR_IPI among its totals.
    c.acrescenta = {{QStringLiteral("NOTA_SAIDA.VALOR_IPI"), QStringLiteral("VALOR_IPI")}};
    return c;
}

void ImprimeNumero(NotaAvulsa& n, int linha, int coluna) { n.rd.Imp(linha, coluna, UltimosSeis(n.estado.NumeroFormulario)); }

// Two titles a row from row 17, with no limit.
void Titulos(NotaAvulsa& n)
{
    db::Query t;
    t.setSql(SqlTitulos());
    t.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(Numero(n.nota, "SEQUENCIAL_NOTA_SAIDA"));
    t.open();
    int linha = 17;
    int contador = 0;
    for (t.first(); !t.eof(); t.next()) {
        // The third title finds the counter at 3, which goes back to 1 and moves the row from 17
        // to 18. Odd titles therefore start at column 2 and even ones at column 70.
        if (++contador > 2) {
            contador = 1;
            ++linha;
        }
        const int c = contador == 1 ? 0 : 1;
        n.rd.Imp(linha, c ? 70 : 2, Texto(t, "NUMERO_TITULO"));
        n.rd.Imp(linha, c ? 89 : 24, Texto(t, "DATA_VENCIMENTO"));
        n.rd.Imp(linha, c ? 108 : 44, Valor(Numero(t, "VALOR"), kValor, 21));
    }
}

void Cabecalho(NotaAvulsa& n)
{
    TRDprint& rd = n.rd;
    db::Query& q = n.nota;
    const bool primeira = n.pagina == 1;
    rd.Imp(2, 90, QStringLiteral("X"));
    ImprimeNumero(n, 3, 124);
    rd.Imp(7, 2, Texto(q, "DESCRICAO_NATUREZA_OPERACAO").left(primeira ? 25 : 30));
    rd.Imp(7, 47, Texto(q, "CODIGO_NATUREZA_OPERACAO"));
    rd.Imp(10, 2, Texto(q, "RAZAO_SOCIAL_CLIENTE"));
    rd.Imp(10, 90, familia_nota_saida::DocumentoCliente(Texto(q, "TIPO_PESSOA"), Texto(q, "CGC_CLIENTE")));
    rd.Imp(10, 125, Texto(q, "DATA_EMISSAO"));
    rd.Imp(12, 2, Texto(q, "ENDERECO_CLIENTE"));
    rd.Imp(12, 65, Texto(q, "BAIRRO_CLIENTE"));
    rd.Imp(12, 104, Texto(q, "CEP_CLIENTE"));
    // Ten characters keep the date and drop a time that may follow it.
    rd.Imp(12, 125, Texto(q, "DATA_SAIDA").left(10));
    rd.Imp(14, 2, Texto(q, "CIDADE_CLIENTE"));
    rd.Imp(14, 84, Texto(q, "UF_CLIENTE"));
    rd.Imp(14, 90, Texto(q, "INSCRICAO_ESTADUAL_CLIENTE"));
    // This is the clock at the moment the header is printed, not a value of the invoice, so two
    // pages can show different times.
    rd.Imp(14, 126, FormatDateTime(QStringLiteral("hh:nn:ss"), RelogioLocal::Agora()));
    if (primeira)
        Titulos(n);
}

void LinhaItem(NotaAvulsa& n, db::Query& i)
{
    TRDprint& rd = n.rd;
    // The row is taken before the description's slices move LinhaAtual, so these columns stay on
    // the item's first row.
    const int r = n.estado.LinhaAtual;
    rd.Imp(r, 1, Direita(Texto(i, "CODIGO_PRODUTO"), 8));
    rd.Imp(r, 62, Texto(i, "CODIGO_CLASSIFICACAO"));
    rd.Imp(r, 67, Texto(i, "CODIGO_SITUACAO_TRIBUTARIA"));
    rd.Imp(r, 74, Texto(i, "CODIGO_UNIDADE_MEDIDA"));
    rd.Imp(r, 84, Valor(Numero(i, "QUANTIDADE"), QStringLiteral(",0.00"), 6));
    // The mask gives at least two decimals and at most six: 1.5 shows two, 0.123456 shows all six.
    rd.Imp(r, 95, Valor(Numero(i, "VALOR_UNITARIO"), QStringLiteral("#,##0.00####"), 12));
    rd.Imp(r, 115, Valor(Numero(i, "VALOR_TOTAL_PRODUTO"), kValor, 14));
    // A null rate differs from a rate of zero: the # mask has no digit for zero and leaves a bare
    // percent sign, while the other mask prints 0%. The field ends at column 136, within the
    // form's 140.
    rd.Imp(r, 132, Nulo(i, "ALIQUOTA_ICMS") ? Valor(0, QStringLiteral("##%"), 5)
                                             : Valor(Numero(i, "ALIQUOTA_ICMS"), QStringLiteral("0%"), 5));
}

// Items and observations in one list: an item row with its description's
// slices, an observation after an empty row in one or two pieces.
void AreaItens(NotaAvulsa& n, FolhaQuebra& folha, const RegraQuebra& regra)
{
    EstadoPagina& e = n.estado;
    db::Query i;
    i.setSql(SqlItensDalquevim());
    i.paramByName(QStringLiteral("sequencial_nota")).setAsFloat(Numero(n.nota, "SEQUENCIAL_NOTA_SAIDA"));
    i.open();
    // A first pass over the rows sizes the job before anything is printed, because the page budget
    // must be known when the first break is decided. An item counts as one line here, whatever the
    // length of its description.
    double linhas = 0;
    for (i.first(); !i.eof(); i.next())
        linhas += Nulo(i, "OBSERVACAO") ? 1 : (Texto(i, "OBSERVACAO").size() > 55 ? 2 : 1);
    e.LinhasItens = linhas;
    e.PaginasRestantes = OrcamentoPaginas(linhas, regra.limite);
    e.LinhaAtual = regra.primeiraLinha;
    // Call this after LinhaAtual has moved and before the line is printed. The break may start a
    // new form and reset the row, so printing first would put the line on the wrong side of it.
    const auto linhaAMais = [&] {
        e.ItensNaPagina += 1;
        QuebraPaginaItens(e, regra, folha);
    };
    for (i.first(); !i.eof(); i.next()) {
        e.ItensNaPagina += 1;
        if (Numero(i, "ID_ITEM_SAIDA_PRODUTO") != 0) {
            LinhaItem(n, i);
            // Added before the description's slices, so a break in the middle of a description
            // already includes this item's value.
            e.ValorTransportado += Numero(i, "VALOR_TOTAL_PRODUTO");
            const QStringList fatias = Fatias(UmaLinha(RemoveCaracteresEspeciais(Texto(i, "NOME_PRODUTO"))), 50, 4);
            for (qsizetype f = 0; f < fatias.size(); ++f) {
                if (f > 0) {
                    e.LinhaAtual += 1;
                    // The first pass could not foresee the further slices, so the total grows as
                    // each one appears.
                    e.LinhasItens += 1;
                    linhaAMais();
                }
                n.rd.Imp(e.LinhaAtual, 10, fatias[f]);
            }
        }
        // For an item this moves past its last slice. For an observation nothing has been printed
        // yet, so the step leaves the empty row above the text.
        e.LinhaAtual += 1;
        if (!Nulo(i, "OBSERVACAO")) {
            const QString observacao = Texto(i, "OBSERVACAO");
            linhaAMais();
            n.rd.ImpF(e.LinhaAtual, 7, observacao.left(55), kComp17);
            e.LinhaAtual += 1;
            if (observacao.size() > 55) {
                linhaAMais();
                // The second piece takes up to 100 characters. A text of 120 splits into 55 and
                // 65, and whatever lies beyond character 155 is not printed.
                n.rd.ImpF(e.LinhaAtual, 7, observacao.mid(55, 100), kComp17);
                e.LinhaAtual += 1;
            }
        }
        // This check covers the line counted at the top of the pass or the observation's last
        // piece. It comes after the row has moved because the page rule has avanca off.
        QuebraPaginaItens(e, regra, folha);
    }
}

void UltimaPagina(NotaAvulsa& n)
{
    TRDprint& rd = n.rd;
    db::Query& q = n.nota;
    // Four slices would fill rows 36 to 39, clear of the totals that begin at row 42.
    int linha = 36;
    for (const QString& fatia : Fatias(UmaLinha(Texto(q, "OBSERVACOES_CORPO")), 90, 4))
        rd.Imp(linha++, 7, fatia);
    using F = CampoFinal::Forma;
    // Built once and reused for every later invoice, so it may hold positions and column names but
    // no value read from the query. An entry with a null column prints its own literal text.
    static const std::vector<CampoFinal> kFinais = {
        {42, 10, "BASE_ICMS", F::Valor, 15}, {42, 35, "IMPOSTO_ICMS", F::Valor, 15}, {42, 72, nullptr, F::Texto, 0, QStringLiteral("0,00")},
        {42, 99, nullptr, F::Texto, 0, QStringLiteral("0,00")}, {42, 114, "TOTAL_PRODUTOS", F::Valor, 21}, {44, 10, "FRETE", F::Valor, 15},
        {44, 72, nullptr, F::Texto, 0, QStringLiteral("0,00")}, {44, 91, "VALOR_IPI", F::Valor, 12}, {44, 114, "VALOR_TOTAL", F::Valor, 21},
        {47, 2, "RAZAO_SOCIAL_TRANSPORTADORA"}, {47, 81, "TIPO_FRETE"}, {47, 85, "PLACA_VEICULO"},
        {47, 107, "CGC_TRANSPORTADORA"}, {49, 2, "ENDERECO_TRANSPORTADORA"}, {49, 64, "CIDADE_TRANSPORTADORA"},
        {49, 101, "UF_TRANSPORTADORA"}, {49, 107, "INSCRICAO_ESTADUAL_TRANSP"}, {51, 4, "QUANTIDADE_VOLUMES"},
        {51, 21, "ESPECIE_VOLUMES"}, {51, 103, "PESO_BRUTO", F::Peso, 9}, {51, 126, "PESO_LIQUIDO", F::Peso, 9}};
    ImprimeCamposFinais(rd, q, kFinais);
}

const Asteriscos& EstrelasDalquevim()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const Asteriscos a = [] {
        Asteriscos v;
        const QString seis = QStringLiteral("******");
        // Two rows by five columns give ten entries. Together with the list below they cover rows
        // 42 to 51, the same ones UltimaPagina fills with totals and carrier data, so moving a
        // field there usually means moving its asterisks too.
        for (int linha : {42, 44})
            for (int coluna : {14, 40, 63, 93, 123})
                v.push_back({linha, coluna, seis});
        const QString dezesseis(16, u'*');
        v.insert(v.end(), {{47, 6, dezesseis},
                           {47, 82, QStringLiteral("***")},
                           {47, 87, QStringLiteral("********")},
                           {47, 102, QStringLiteral("***")},
                           {47, 114, QStringLiteral("********")},
                           {49, 6, dezesseis},
                           {49, 65, dezesseis},
                           {49, 102, QStringLiteral("***")},
                           {49, 114, QStringLiteral("*********")},
                           {51, 6, QStringLiteral("***")},
                           {51, 28, QStringLiteral("*****")},
                           {51, 103, QStringLiteral("*******")},
                           {51, 127, QStringLiteral("*******")}});
        return v;
    }();
    return a;
}

} // namespace

// Fourteen lines from row 21; a continued page restarts at row 20 and the
// item loop moves the row itself.
paginador::RegraQuebra RegraQuebraDalquevim()
{
    RegraQuebra r;
    // Fourteen lines from row 21 end at row 34, which leaves row 35 free before the invoice text
    // at row 36. Raising the limit or the first row needs that gap checked.
    r.limite = 14;
    r.primeiraLinha = 21;
    r.linhaContinuada = 20;
    r.avanca = false;
    return r;
}

void impressao_nota_avulsa_dalquevim(QObject* Owner, TRDprint* RD)
{
    LayoutAvulsa l;
    l.linhas = 66;
    l.colunas = 140;
    l.lpp = Seis;
    l.fonte = S17cpp;
    l.confirma = false;
    l.consultaNota = ConsultaDalquevim();
    l.numeracao = LayoutAvulsa::Numeracao::Chamada;
    l.marcacao = LayoutAvulsa::Marcacao::Simples;
    l.quebra = RegraQuebraDalquevim();
    l.asteriscos = EstrelasDalquevim();
    l.cabecalho = Cabecalho;
    // The lambda holds a reference to the local layout and reads its break rule when called. That
    // works because the printing call below finishes before the layout goes out of scope; a stored
    // copy of the callback would outlive it.
    l.areaItens = [&l](NotaAvulsa& n, FolhaQuebra& folha) { AreaItens(n, folha, l.quebra); };
    l.ultimaPagina = UltimaPagina;
    l.numeroRodape = [](NotaAvulsa& n) { ImprimeNumero(n, 63, 124); };
    // The printer is dereferenced here, so RD must not be null.
    ImprimeNotasAvulsas(Owner, *RD, l);
}

} // namespace korva

KORVA_EXPORTACAO(C, impressao_nota_avulsa_dalquevim);
