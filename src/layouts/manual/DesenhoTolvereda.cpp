/*
 * Prints a manual invoice on a 68-row form by filling a LayoutAvulsa with a query, callbacks and
 * star marks and handing it to ImprimeNotasAvulsas. Cabecalho and UltimaPagina read the open
 * invoice query held in NotaAvulsa, while Nota runs two queries of its own, one for the item area
 * and one for the title. The current row, the lines used on the page and the running total live in
 * NotaAvulsa::estado, which the item loop and the page break both change. Lines are counted before
 * Quebra is called, because its decision rests on those counters.
 */
#include "layouts/manual/DesenhoTolvereda.h"

#include "core/Configuracao.h"
#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "db/Query.h"
#include "layouts/manual/FamiliaNotaAvulsa.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"

namespace korva::desenho_tolvereda {

namespace {

using namespace familia_nota_avulsa;

constexpr TFontes kComp17{TFonte::comp17};
const QString kValor = QStringLiteral("###,###,##0.00");
// Item-area lines of a page (one less after the carried line).
constexpr int kLimite = 14;

// The recipient: the host's rural property for every invoice when it has a
// row ("." for a district, city or state it lacks), else the client's.
ConsultaNota Consulta()
{
    ConsultaNota c;
    c.filtraOrigem = false;
    c.semConfiguracao = true;
    c.semTransportadora = ConsultaNota::SemTransportadora::Vazio;
    // A null :propriedade matches no row, and the LEFT JOIN ON TRUE then still keeps the invoice,
    // with the PC columns null. The '.' defaults matter beyond printing: they make PC.uf non-null
    // whenever a property was found.
    c.juncoes = {QStringLiteral("  LEFT JOIN (SELECT endereco, coalesce(bairro, '.') bairro,"),
                 QStringLiteral("                    coalesce(inscricao_estadual, inscricao_produtor) inscricao_produtor,"),
                 QStringLiteral("                    coalesce(cidade, '.') cidade, cep, coalesce(uf, '.') uf, cnpj"),
                 QStringLiteral("               FROM korva_coop.propriedade_rural"),
                 QStringLiteral("              WHERE id_propriedade_rural = :propriedade) PC ON TRUE")};
    const QString estrangeiro = QStringLiteral("CLIENTE.UF = 'EX'");
    // PC.uf stands for "a property row exists", since the join's coalesce never leaves it null on
    // a real row. Removing that coalesce would send a property without a state back to the
    // client's data.
    const auto porPropriedade = [](const QString& cliente, const QString& propriedade) {
        return QStringLiteral("CASE WHEN PC.uf IS NULL THEN %1 ELSE %2 END").arg(cliente, propriedade);
    };
    // Blanks a column for a client whose state is 'EX'. Wrapped around the client's side alone, it
    // leaves the property's value in force; wrapped around the whole expression, as for
    // CGC_CLIENTE, it also blanks the property's.
    const auto semEstrangeiro = [&](const QString& coluna) {
        return QStringLiteral("CASE WHEN %1 THEN NULL ELSE %2 END").arg(estrangeiro, coluna);
    };
    // CGC_CLIENTE tests its own column instead of PC.uf, so a property with a null or empty cnpj
    // keeps the client's number although its address is the one printed. The aliases are the names
    // Cabecalho reads.
    c.substitui = {
        {porPropriedade(QStringLiteral("concat(CLIENTE.ENDERECO, ' ', CLIENTE.NUMERO)"), QStringLiteral("PC.endereco")),
         QStringLiteral("ENDERECO_CLIENTE")},
        {porPropriedade(QStringLiteral("CLIENTE.BAIRRO"), QStringLiteral("PC.bairro")), QStringLiteral("BAIRRO_CLIENTE")},
        {porPropriedade(semEstrangeiro(QStringLiteral("CLIENTE.INSCRICAO_ESTADUAL")), QStringLiteral("PC.inscricao_produtor")),
         QStringLiteral("INSCRICAO_ESTADUAL_CLIENTE")},
        {porPropriedade(QStringLiteral("CLIENTE.CIDADE"), QStringLiteral("PC.cidade")), QStringLiteral("CIDADE_CLIENTE")},
        {porPropriedade(semEstrangeiro(QStringLiteral("CLIENTE.CEP")), QStringLiteral("PC.cep")), QStringLiteral("CEP_CLIENTE")},
        {porPropriedade(semEstrangeiro(QStringLiteral("CLIENTE.UF")), QStringLiteral("PC.uf")), QStringLiteral("UF_CLIENTE")},
        {semEstrangeiro(QStringLiteral("CASE WHEN coalesce(PC.cnpj, '') <> '' THEN PC.cnpj ELSE CLIENTE.CGC END")),
         QStringLiteral("CGC_CLIENTE")},
        {semEstrangeiro(QStringLiteral("CLIENTE.FONE")), QStringLiteral("FONE_CLIENTE")},
    };
    const QString chave = QStringLiteral("NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA");
    // UltimaPagina reads these three aliases in its totals rows, so a rename has to be made in
    // both places.
    c.acrescenta = {
        {QStringLiteral("KORVA_FIS.BASE_ICMS_SUBSTITUICAO(%1)").arg(chave), QStringLiteral("BASE_ICMS_SUBSTITUICAO")},
        {QStringLiteral("KORVA_FIS.VALOR_ICMS_SUBSTITUICAO(%1)").arg(chave), QStringLiteral("IMPOSTO_ICMS_SUBSTITUICAO")},
        {QStringLiteral("NOTA_SAIDA.VALOR_IPI"), QStringLiteral("VALOR_IPI")},
    };
    return c;
}

// The items, then the invoice's ICMS observations, in one area.
QStringList SqlItensEObservacoes(bool ipi)
{
    // Both halves of the UNION ALL need the same number of columns in the same order: ten, or
    // twelve with ipi. The names come from the first half, and its NULL::varchar gives the
    // observation column its type. A column added above needs a filler in the second half.
    QStringList sql{
        QStringLiteral("SELECT * FROM ("),
        QStringLiteral("SELECT NULL::varchar OBSERVACAO, I.SEQUENCIAL_ITEM_NOTA_SERVICO ID_ITEM_SAIDA_PRODUTO,"),
        QStringLiteral("       I.CODIGO_SITUACAO_TRIBUTARIA, I.CODIGO_UNIDADE_MEDIDA, I.QUANTIDADE, I.VALOR_UNITARIO,"),
        QStringLiteral("       I.DESCRICAO NOME_PRODUTO, I.ICMS ALIQUOTA_ICMS, I.VALOR_TOTAL VALOR_TOTAL_PRODUTO,"),
        QStringLiteral("       I.CODIGO_PRODUTO") + (ipi ? QStringLiteral(", I.IPI ALIQUOTA_IPI, I.IPI_VALOR VALOR_IPI") : QString()),
        QStringLiteral("  FROM KORVA_MAT.ITEM_NOTA_SERVICO I"),
        QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT O.OBSERVACAO, 0, NULL, NULL, 0, 0, NULL, 0, 0, NULL") + (ipi ? QStringLiteral(", 0, 0") : QString()),
        QStringLiteral("  FROM (")};
    sql << SqlObservacoesIcms();
    // False sorts before true, so the rows with a real key come first in key order and the
    // observations, all with key 0, follow alphabetically. The outer SELECT is there because
    // PostgreSQL does not accept an expression in the ORDER BY of a bare UNION.
    sql << QStringLiteral(") O) A ORDER BY ID_ITEM_SAIDA_PRODUTO = 0, ID_ITEM_SAIDA_PRODUTO, OBSERVACAO");
    return sql;
}

// Prints the item area of one invoice. It holds references only and is built as a temporary for a
// single Itens call, so what must outlast the area goes into m_n.estado.
class Nota {
public:
    Nota(const Membro& m, NotaAvulsa& n, FolhaQuebra& folha) : m_m(m), m_n(n), m_folha(folha) {}

    // Walks the same result twice: once to count lines for the page estimate, then to print. The
    // rows start at 19, and the loop moves LinhaAtual itself, one step for each line it writes.
    void Itens()
    {
        EstadoPagina& e = m_n.estado;
        TRDprint& rd = m_n.rd;
        db::Query q;
        q.setSql(SqlItensEObservacoes(m_m.ipi > 0));
        q.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(Numero(m_n.nota, "SEQUENCIAL_NOTA_SAIDA"));
        q.open();
        // A first count, with an item as one line whatever its name's length. An observation of 55
        // characters counts 1 and one of 56 counts 2, matching the two pieces printed below.
        for (q.first(); !q.eof(); q.next())
            e.LinhasItens += Item(q) ? 1 : (Texto(q, "OBSERVACAO").size() > 55 ? 2 : 1);
        e.PaginasRestantes = OrcamentoPaginas(e.LinhasItens, kLimite);
        Titulo();
        e.LinhaAtual = 19;
        for (q.first(); !q.eof(); q.next()) {
            e.ItensNaPagina += 1;
            if (Item(q)) {
                Campos(q, e.LinhaAtual);
                // Added before the name is cut, so when the name runs over to the next form the
                // carried total already includes this item.
                e.ValorTransportado += Numero(q, "VALOR_TOTAL_PRODUTO");
                const QStringList nome = Fatias(UmaLinha(RemoveCaracteresEspeciais(Texto(q, "NOME_PRODUTO"))), 40, 5);
                for (qsizetype p = 0; p < nome.size(); ++p) {
                    if (p > 0) {
                        // The row and both counters move before Quebra, which may close the form
                        // and reset LinhaAtual; the piece then prints on whatever row Quebra
                        // leaves. Raising LinhasItens lets ten items with five extra name lines
                        // reach 15 and pass the limit of 14, which the first count of 10 would
                        // not.
                        e.LinhaAtual += 1;
                        e.ItensNaPagina += 1;
                        e.LinhasItens += 1;
                        Quebra();
                    }
                    rd.Imp(e.LinhaAtual, 33, nome[p]);
                }
                e.LinhaAtual += 1;
            } else {
                // An empty line before each observation.
                e.LinhaAtual += 1;
                const QString texto = Texto(q, "OBSERVACAO");
                // The text is printed up to 155 characters. One of 130 gives a piece of 55 and
                // another of 75.
                Observacao(texto.left(55));
                if (texto.size() > 55)
                    Observacao(texto.mid(55, 100));
            }
            Quebra();
        }
    }

private:
    // Key 0 is the filler that SqlItensEObservacoes puts on observation rows, so it tells the two
    // kinds of row apart.
    static bool Item(db::Query& q) { return Numero(q, "ID_ITEM_SAIDA_PRODUTO") != 0; }

    // Unlike an item's first line, an observation piece is counted and checked for a break before
    // it is printed, so a full form is closed first and the piece opens the next one.
    void Observacao(const QString& pedaco)
    {
        EstadoPagina& e = m_n.estado;
        e.ItensNaPagina += 1;
        Quebra();
        m_n.rd.ImpF(e.LinhaAtual, 24, pedaco, kComp17);
        e.LinhaAtual += 1;
    }

    // The first title (earliest due) with the whole form number.
    void Titulo()
    {
        // Runs once per invoice, from Itens, so the title appears on the first form alone; an
        // invoice without a title prints nothing here.
        db::Query t;
        t.setSql(QStringList{QStringLiteral("SELECT T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR"),
                             QStringLiteral("  FROM KORVA_FIN.RELACIONAMENTO_TITULO_RECEBER R"),
                             QStringLiteral("  JOIN KORVA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"),
                             QStringLiteral(" WHERE R.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida"),
                             QStringLiteral(" ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_RECEBER")});
        t.paramByName(QStringLiteral("sequencial_nota_saida")).setAsFloat(Numero(m_n.nota, "SEQUENCIAL_NOTA_SAIDA"));
        t.open();
        if (t.eof())
            return;
        const QString numero = Texto(t, "NUMERO_TITULO");
        // What precedes the first dash is replaced by the form number. With form 1234, "987-2"
        // prints as 1234-2, while "987", having no dash, prints whole as 1234-987.
        const qsizetype traco = numero.indexOf(u'-');
        m_n.rd.Imp(16, 45, QStringLiteral("Titulo : ") + FormatFloat(QStringLiteral("0"), m_n.estado.NumeroFormulario) +
                               u'-' + (traco < 0 ? numero : numero.mid(traco + 1)) + QStringLiteral("  VENC : ") +
                               Texto(t, "DATA_VENCIMENTO") + QStringLiteral(" Valor : ") + Texto(t, "VALOR"));
    }

    void Campos(db::Query& q, int r)
    {
        TRDprint& rd = m_n.rd;
        rd.Imp(r, 24, PreencheEsquerda(Texto(q, "CODIGO_PRODUTO"), 7));
        rd.Imp(r, m_m.situacao, Texto(q, "CODIGO_SITUACAO_TRIBUTARIA"));
        rd.Imp(r, m_m.unidade, Texto(q, "CODIGO_UNIDADE_MEDIDA"));
        rd.Imp(r, m_m.quantidade, PreencheEsquerda(FormatFloat(QStringLiteral(",0.00"), Numero(q, "QUANTIDADE")), 10));
        rd.Imp(r, m_m.unitario,
               PreencheEsquerda(FormatFloat(QStringLiteral("#,##0.00####"), Numero(q, "VALOR_UNITARIO")), 12));
        rd.Imp(r, m_m.total, PreencheEsquerda(FormatFloat(kValor, Numero(q, "VALOR_TOTAL_PRODUTO")), 11));
        // A null rate takes the member's own mask and any other rate, zero included, takes "0%",
        // so the form can show a missing rate differently from a zero one.
        const auto taxa = [&](const char* campo, int coluna) {
            const QString mascara = Nulo(q, campo) ? m_m.mascaraNula : QStringLiteral("0%");
            rd.Imp(r, coluna, PreencheEsquerda(FormatFloat(mascara, Numero(q, campo)), m_m.larguraAliquota));
        };
        taxa("ALIQUOTA_ICMS", m_m.icms);
        // The same test chooses the columns of the query in Itens. ALIQUOTA_IPI and VALOR_IPI are
        // not in the result when ipi is 0, so the two conditions have to stay alike.
        if (m_m.ipi > 0) {
            taxa("ALIQUOTA_IPI", m_m.ipi);
            rd.Imp(r, m_m.valorIpi, PreencheEsquerda(FormatFloat(QStringLiteral("###,##0.00"), Numero(q, "VALOR_IPI")), 9));
        }
    }

    // The check moves the row only around its own two lines; the carried
    // line goes above the item area of the next form.
    void Quebra()
    {
        EstadoPagina& e = m_n.estado;
        // Both conditions are needed: the page is full and the invoice has more lines than one
        // form holds. With 20 single-line items the break comes after the 14th, at row 33, and the
        // carried line goes to row 34. An invoice of exactly 14 lines stays on one form.
        if (e.ItensNaPagina >= kLimite - e.LinhaDeTransporte && e.LinhasItens > kLimite) {
            e.TransportePendente = QStringLiteral("S");
            e.LinhaAtual += 1;
            m_folha.Imp(e.LinhaAtual, 32,
                        QStringLiteral("A TRANSPORTAR....    ") + FormatFloat(QStringLiteral("##,###,##0.00"), e.ValorTransportado));
            // With the estimate used up the items still go on on a new form,
            // never over the totals.
            m_folha.AnulaTotais();
            // The closing form must be finished, with its stars and foot number, before
            // Novapagina; the header belongs to the new form and follows it.
            m_folha.NumeroRodape();
            m_folha.Novapagina();
            m_folha.ImprimeCabecalhoNota();
            // Row 18 is one above the first item row: the carried line takes it and the next step
            // moves the items to 19.
            e.LinhaAtual = 18;
            e.PaginasRestantes -= 1;
            e.ItensNaPagina = 0;
        }
        if (e.TransportePendente == QLatin1String("S") && e.ValorTransportado != 0) {
            m_folha.Imp(e.LinhaAtual, 32,
                        QStringLiteral("DE TRANSPORTE .....  ") + FormatFloat(QStringLiteral("###,###,##0.00"), e.ValorTransportado));
            // Stays at 1 for the following breaks too, which lowers the capacity of later forms
            // from 14 lines to 13.
            e.LinhaDeTransporte = 1;
            e.TransportePendente = QStringLiteral("N");
            e.LinhaAtual += 1;
        }
    }

    const Membro& m_m;
    NotaAvulsa& m_n;
    FolhaQuebra& m_folha;
};

// The last form's blocks: the body text, totals, carrier and volumes.
void UltimaPagina(NotaAvulsa& n)
{
    TRDprint& rd = n.rd;
    db::Query& q = n.nota;
    // Four slices of 80 characters on rows 35 to 38, so up to 320 are printed; a shorter text
    // leaves the last slices empty.
    const QString corpo = UmaLinha(Texto(q, "OBSERVACOES_CORPO"));
    for (int k = 0; k < 4; ++k)
        rd.Imp(35 + k, 33, corpo.mid(k * 80, 80));
    using F = CampoFinal::Forma;
    // Row, column, query column, form and width. Entries with nullptr print their own literal
    // instead of a query column. The table is static because nothing in it depends on the invoice
    // or the member.
    static const std::vector<CampoFinal> kFinais = {
        {41, 24, "BASE_ICMS", F::Valor, 15}, {41, 41, "IMPOSTO_ICMS", F::Valor, 15},
        {41, 72, "BASE_ICMS_SUBSTITUICAO", F::Valor, 15}, {41, 102, "IMPOSTO_ICMS_SUBSTITUICAO", F::Valor, 15},
        {41, 105, "TOTAL_PRODUTOS", F::Valor, 21}, {43, 24, "FRETE", F::Valor, 15},
        {43, 52, nullptr, F::Texto, 0, QStringLiteral("0,00")}, {43, 94, "VALOR_IPI", F::Valor, 12},
        {43, 105, "VALOR_TOTAL", F::Valor, 21}, {46, 24, "RAZAO_SOCIAL_TRANSPORTADORA"}, {46, 91, "TIPO_FRETE"},
        {46, 95, "PLACA_VEICULO"}, {46, 109, "UF_TRANSPORTADORA"}, {46, 114, "CGC_TRANSPORTADORA"},
        {48, 24, "ENDERECO_TRANSPORTADORA"}, {48, 81, "CIDADE_TRANSPORTADORA"}, {48, 114, "INSCRICAO_ESTADUAL_TRANSP"},
        {50, 30, "QUANTIDADE_VOLUMES"}, {50, 46, "ESPECIE_VOLUMES"}, {50, 64, nullptr, F::Texto, 0, QStringLiteral("DIVERSAS")},
        {50, 102, "PESO_BRUTO", F::Peso, 9}, {50, 119, "PESO_LIQUIDO", F::Peso, 9}};
    ImprimeCamposFinais(rd, q, kFinais);
}

void Cabecalho(NotaAvulsa& n)
{
    TRDprint& rd = n.rd;
    db::Query& q = n.nota;
    rd.Imp(3, 130, UltimosSeis(n.estado.NumeroFormulario));
    rd.Imp(3, 104, QStringLiteral("X"));
    // Cut at 25 so that, from column 24, the text ends at column 48 and leaves a gap before the
    // code at 50.
    rd.Imp(8, 24, Texto(q, "DESCRICAO_NATUREZA_OPERACAO").left(25));
    rd.Imp(8, 50, Texto(q, "CODIGO_NATUREZA_OPERACAO"));
    rd.Imp(11, 24, Texto(q, "CODIGO_CLIENTE") + QStringLiteral("- ") + Texto(q, "RAZAO_SOCIAL_CLIENTE"));
    rd.Imp(11, 101, Texto(q, "CGC_CLIENTE"));
    rd.Imp(11, 126, Texto(q, "DATA_EMISSAO"));
    rd.Imp(13, 24, Texto(q, "ENDERECO_CLIENTE"));
    rd.Imp(13, 81, Texto(q, "BAIRRO_CLIENTE"));
    const QString cep = Texto(q, "CEP_CLIENTE");
    // The first page prints the postcode as the query gives it, later pages put a dash after the
    // fifth character: 12345678 becomes 12345-678.
    rd.Imp(13, 109, n.pagina == 1 ? cep : cep.left(5) + u'-' + cep.mid(5, 3));
    // One text feeds two boxes: its first 10 characters go to row 13 and up to 20 more to row 15.
    // A 16-character value splits into 10 and 6, and a bare 10-character one leaves the lower box
    // empty.
    const QString saida = Texto(q, "DATA_SAIDA");
    rd.Imp(13, 126, saida.left(10));
    rd.Imp(15, 24, Texto(q, "CIDADE_CLIENTE"));
    rd.Imp(15, 75, Texto(q, "FONE_CLIENTE"));
    rd.Imp(15, 92, Texto(q, "UF_CLIENTE"));
    rd.Imp(15, 102, Texto(q, "INSCRICAO_ESTADUAL_CLIENTE"));
    rd.Imp(15, 126, saida.mid(10, 20));
}

// The voided totals of a form that continues.
Asteriscos Anulacao()
{
    // These positions are a list separate from the table in UltimaPagina, and their columns are
    // not all the same, so moving a block on the form means changing both.
    Asteriscos a;
    const auto estrelas = [&](int linha, int coluna, int n) { a.push_back({linha, coluna, QString(n, u'*')}); };
    for (int c : {24, 52, 72, 94, 115})
        estrelas(41, c, 6);
    for (int c : {24, 52, 94, 115})
        estrelas(43, c, 6);
    estrelas(46, 24, 16);
    estrelas(46, 95, 3);
    estrelas(46, 114, 8);
    estrelas(48, 24, 16);
    estrelas(48, 81, 7);
    estrelas(48, 114, 9);
    estrelas(50, 30, 3);
    estrelas(50, 46, 5);
    a.push_back({50, 64, QStringLiteral("DIVERSAS")});
    for (int c : {83, 102, 119})
        estrelas(50, c, 7);
    return a;
}

} // namespace

void Imprime(QObject* owner, TRDprint& rd, const Membro& m)
{
    LayoutAvulsa l;
    l.linhas = 68;
    l.colunas = 80;
    l.lpp = Oito;
    l.fonte = S17cpp;
    l.confirma = false;
    l.numeracao = LayoutAvulsa::Numeracao::Antes;
    l.marcaAposPaginas = false;
    l.consultaNota = Consulta();
    l.parametrosNota = [](db::Query& nota) {
        const QVariant propriedade = Contexto().propriedadeRural;
        auto& p = nota.paramByName(QStringLiteral("propriedade"));
        if (propriedade.isNull())
            p.setValue(QVariant());
        else
            p.setAsFloat(propriedade.toDouble());
    };
    // A property without a state leaves the invoice's as it is.
    l.ufDaMarca = [](db::Dataset& nota) -> std::optional<QVariant> {
        // Three outcomes: "." is the join's default for a property without a state, an empty text
        // gives a null value, as for a foreign client without a property, and anything else is
        // passed on.
        const QString uf = Texto(nota, "UF_CLIENTE");
        if (uf == QLatin1String("."))
            return std::nullopt;
        return uf.isEmpty() ? QVariant() : QVariant(uf);
    };
    l.asteriscos = Anulacao();
    l.cabecalho = Cabecalho;
    // Capturing m by reference holds because the layout is local and is used within this call,
    // while the caller's Membro is still alive.
    l.areaItens = [&m](NotaAvulsa& n, FolhaQuebra& folha) { Nota(m, n, folha).Itens(); };
    l.ultimaPagina = UltimaPagina;
    // The fiscal post and the number at the foot of every form.
    l.numeroRodape = [](NotaAvulsa& n) {
        n.rd.Imp(53, 78, QStringLiteral("CODIGO DO POSTO FISCAL: ") +
                             LeConfiguracao(QStringLiteral("tolvereda/codigo_posto_fiscal")).toString());
        n.rd.Imp(64, 124, UltimosSeis(n.estado.NumeroFormulario));
    };
    // The form places fields up to column 137 at 17 cpi.
    rd.AceitaTextoLargo = true;
    ImprimeNotasAvulsas(owner, rd, l);
}

} // namespace korva::desenho_tolvereda
