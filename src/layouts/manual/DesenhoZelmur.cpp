/*
 * Prints the 66 x 166 continuous form for several members that differ in the positions, masks and
 * options of their Membro. Imprime turns the member into a LayoutAvulsa whose callbacks print the
 * header, the items, the last page and the foot number, and ImprimeNotasAvulsas runs them.
 * AreaItens leaves in NotaAvulsa::estado the row where the items ended, and UltimaPagina starts
 * from it to place the ICMS observations. Regra and Asteriscos derive the page break and the
 * voided totals from the same Membro fields that printing uses.
 */
#include "layouts/manual/DesenhoZelmur.h"

#include "core/U_KORVA_Texto.h"
#include "core/Utilitarios.h"
#include "db/Query.h"
#include "layouts/manual/FormularioContinuoLargo.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"

namespace korva::desenho_zelmur {

namespace {

using namespace familia_nota_avulsa;

constexpr TFontes kComp12{TFonte::comp12};
constexpr TFontes kExpandido{TFonte::expandido};
const QString kValor = QStringLiteral("###,###,##0.00");

void Cabecalho(const Membro& m, NotaAvulsa& n)
{
    TRDprint& rd = n.rd;
    db::Query& q = n.nota;
    const auto imp = [&](Posicao p, const QString& texto) { rd.Imp(p.linha, p.coluna, texto); };
    rd.ImpF(m.xx.linha, m.xx.coluna, QStringLiteral("XX"), kComp12);
    rd.ImpF(m.numero.linha, m.numero.coluna, FormatFloat(QStringLiteral("000000"), n.estado.NumeroFormulario), kComp12);
    imp(m.natureza, Texto(q, "DESCRICAO_NATUREZA_OPERACAO").left(40));
    imp(m.cfop, continuo_largo::Cfop(Texto(q, "CODIGO_NATUREZA_OPERACAO")));
    imp(m.cliente, Texto(q, "NOME_CLIENTE"));
    // TIPO_PESSOA 'E' prints ISENTO in the registration box whatever the client's record holds
    // there.
    const bool estrangeiro = Texto(q, "TIPO_PESSOA") == QLatin1String("E");
    imp(m.documento, continuo_largo::DocumentoCliente(q));
    imp(m.emissao, Texto(q, "DATA_EMISSAO"));
    imp(m.endereco, Texto(q, "ENDERECO_CLIENTE"));
    imp(m.bairro, Texto(q, "BAIRRO_CLIENTE"));
    imp(m.cep, Texto(q, "CEP_CLIENTE"));
    imp(m.saida, Texto(q, "DATA_SAIDA"));
    imp(m.cidade, Texto(q, "CIDADE_CLIENTE"));
    imp(m.fone, Texto(q, "FONE_CLIENTE"));
    imp(m.uf, Texto(q, "UF_CLIENTE"));
    imp(m.inscricao, estrangeiro ? QStringLiteral("ISENTO") : Texto(q, "INSCRICAO_ESTADUAL_CLIENTE"));
}

// A product line's fields but its code and description.
void Produto(const Membro& m, TRDprint& rd, db::Query& i, int r)
{
    // Column 0 drops a field for members whose form lacks it. The code and the description are
    // printed by AreaItens without this test, so those two columns need a real position.
    const auto col = [&](int coluna, const QString& texto) {
        if (coluna > 0)
            rd.Imp(r, coluna, texto);
    };
    col(m.colPeso, AlinhaDireita(FormatFloat(QStringLiteral("#####.00"), Numero(i, "PESO")), 6));
    col(m.colClassificacao, Texto(i, "CODIGO_CLASSIFICACAO").left(4));
    col(m.colSituacao, Texto(i, "CODIGO_SITUACAO_TRIBUTARIA"));
    col(m.colUnidade, Texto(i, "CODIGO_UNIDADE_MEDIDA").left(3));
    col(m.colQuantidade, AlinhaDireita(FormatFloat(QStringLiteral("00#.###"), Numero(i, "QUANTIDADE")), 7));
    col(m.colUnitario, AlinhaDireita(FormatFloat(QStringLiteral("###,###,##0.0000"), Numero(i, "VALOR_UNITARIO")), 10));
    col(m.colTotal, AlinhaDireita(FormatFloat(kValor, Numero(i, "VALOR_TOTAL")), 10));
    col(m.colIcms, FormatFloat(m.mascaraIcms, Numero(i, "ICMS")));
    col(m.colIpi, FormatFloat(m.mascaraIpi, Numero(i, "IPI")));
    col(m.colIpiValor, AlinhaDireita(FormatFloat(kValor, Numero(i, "IPI_VALOR")), m.larguraIpiValor));
}

void AreaItens(const Membro& m, NotaAvulsa& n, FolhaQuebra& folha)
{
    const RegraQuebra r = Regra(m);
    EstadoPagina& e = n.estado;
    db::Query& i = n.itens;
    // Closed first because the query belongs to NotaAvulsa and is run again here with this
    // invoice's key.
    i.close();
    i.paramByName(QStringLiteral("SEQ_NOTA")).setAsFloat(Numero(n.nota, "SEQUENCIAL_NOTA_SAIDA"));
    i.open();
    // Starts at one line per record; the extra description pieces are added below as they come up.
    e.LinhasItens = i.recordCount();
    e.PaginasRestantes = OrcamentoPaginas(e.LinhasItens, m.limite);
    e.LinhaAtual = m.primeiraLinha;
    for (i.first(); !i.eof(); i.next()) {
        e.ItensNaPagina += 1;
        if (!Nulo(i, "CODIGO_PRODUTO"))
            n.rd.Imp(e.LinhaAtual, m.colCodigo, AlinhaDireita(Texto(i, "CODIGO_PRODUTO"), 7));
        const QString descricao = UmaLinha(RemoveCaracteresEspeciais(Texto(i, "DESCRICAO")));
        // Without linhasDeTexto a row is a product whatever its quantity or type. The 200
        // characters equal five product pieces of 40, the default maximoLinhas; longer texts use
        // the wider textoLargura.
        const bool produto = !m.linhasDeTexto || (Numero(i, "QUANTIDADE") != 0 && Texto(i, "TIPO") == QLatin1String("P") &&
                                                  descricao.size() <= 200);
        if (produto) {
            Produto(m, n.rd, i, e.LinhaAtual);
            // Text lines leave the carried total alone, in keeping with their value not being
            // printed.
            e.ValorTransportado += Numero(i, "VALOR_TOTAL");
        }
        const QStringList pedacos = Fatias(descricao, produto ? 40 : m.textoLargura, m.maximoLinhas);
        for (qsizetype p = 0; p < pedacos.size(); ++p) {
            if (p > 0) {
                e.ItensNaPagina += 1;
                e.LinhasItens += 1;
                // The loop does not advance LinhaAtual itself and leaves that to
                // QuebraPaginaItens, so a printed line needs one call. A description in three
                // pieces makes two calls here and one after the loop.
                QuebraPaginaItens(e, r, folha);
            }
            n.rd.Imp(e.LinhaAtual, m.colDescricao, pedacos[p]);
        }
        QuebraPaginaItens(e, r, folha);
    }
    i.close();
}

void UltimaPagina(const Membro& m, NotaAvulsa& n)
{
    TRDprint& rd = n.rd;
    db::Query& q = n.nota;
    const double chave = Numero(q, "SEQUENCIAL_NOTA_SAIDA");
    // linhaIcms must be set by the member, since calling an empty std::function throws;
    // vencimentos below is tested first and may be left empty.
    int linha = m.linhaIcms(n.estado.LinhaAtual);
    QStringList icms = SqlObservacoesIcms(m.programa);
    // Added after the last line of the statement, so the filter must be a fragment that can follow
    // it.
    if (!m.filtroIcms.isEmpty())
        icms << m.filtroIcms;
    for (const QString& o : continuo_largo::Linhas(icms, chave, "OBSERVACAO")) {
        const QString texto = UmaLinha(o);
        // Slices of 139, 159 and 152 characters, up to 450. One of 300 prints 139, 159 and 2;
        // empty slices take no row, so short observations follow each other without gaps.
        for (const QString& pedaco : {texto.mid(0, 139), texto.mid(139, 159), texto.mid(298, 152)})
            if (!pedaco.isEmpty())
                rd.Imp(linha++, 6, pedaco);
    }
    continuo_largo::Totais(rd, q, m.linhaTotais);
    const QString corpo = UmaLinha(Texto(q, "OBSERVACOES_CORPO"));
    rd.Imp(m.corpo.linha, m.corpo.coluna, corpo.mid(0, 150));
    rd.Imp(m.corpo.linha + 1, m.corpo.coluna, corpo.mid(150, 150));
    continuo_largo::Transporte(rd, q, m.transporte, Texto(q, "CGC_TRANSPORTADORA"), QStringLiteral("###.000"));

    // The additional observations start on the heading's row when Tributos answers 0, and on
    // linhaAposTributos otherwise.
    linha = m.tributos.linha;
    if (continuo_largo::Tributos(rd, chave, m.tributos, m.programa) > 0)
        linha = m.linhaAposTributos;
    if (!Nulo(q, "OBSERVACOES_ADICIONAIS"))
        for (const auto& [r, pedaco] : Adicionais(UmaLinha(Texto(q, "OBSERVACOES_ADICIONAIS")), linha))
            rd.Imp(r, m.colAdicionais, pedaco);
    if (m.vencimentos)
        m.vencimentos(n);
    continuo_largo::Legenda(rd, chave, m.linhaLegenda, m.colLegenda, m.programa);
    // The limit of 60 includes the nine characters of the label, leaving 51 for the client's code
    // and name.
    rd.Imp(m.stubCliente.linha, m.stubCliente.coluna, (QStringLiteral("Cliente: ") + Texto(q, "NOME_CLIENTE")).left(60));
    rd.Imp(m.stubValor.linha, m.stubValor.coluna,
           QStringLiteral("Valor Total: ") + FormatFloat(kValor, Numero(q, "VALOR_TOTAL")));
}

} // namespace

// The fields not set here keep the defaults of RegraQuebra.
familia_nota_avulsa::RegraQuebra Regra(const Membro& m)
{
    RegraQuebra r;
    r.limite = m.limite;
    r.primeiraLinha = m.primeiraLinha;
    r.linhaContinuada = m.linhaContinuada;
    return r;
}

// Takes the positions that UltimaPagina prints at, so moving the totals or the carrier in a Membro
// moves the stars as well.
familia_nota_avulsa::Asteriscos Asteriscos(const Membro& m)
{
    return continuo_largo::Asteriscos(m.linhaTotais, m.transporte);
}

// Cuts the text into at most seven pieces on consecutive rows. A text of 300 characters from row
// 50 gives five, on rows 50 to 54, the last one with 20 characters.
std::vector<std::pair<int, QString>> Adicionais(const QString& texto, int linha)
{
    if (texto.size() <= 70)
        return {{linha, texto}};
    std::vector<std::pair<int, QString>> pedacos{{linha, texto.left(70)}, {linha + 1, texto.mid(70, 70)}};
    // From here on linha is the last row used, which is why the loop increments it before storing
    // a piece.
    linha += 1;
    for (int k = 2; k < 7 && texto.size() > k * 70; ++k) {
        // The fifth to the seventh stop above the legend.
        if (k >= 4 && linha >= 57)
            continue;
        pedacos.emplace_back(++linha, texto.mid(k * 70, 70));
    }
    return pedacos;
}

void Imprime(QObject* owner, TRDprint& rd, const Membro& m)
{
    LayoutAvulsa l;
    l.linhas = 66;
    l.colunas = 166;
    l.fonte = S20cpp;
    l.lpp = Seis;
    l.confirma = true;
    l.setup = m.setup;
    l.numeracao = LayoutAvulsa::Numeracao::Propria;
    l.programaMarca = m.programa;
    l.consultaNota.programa = m.programa;
    // Puts the entity's code before its name; both the header and the client stub print this
    // combined text.
    l.consultaNota.substitui = {{QStringLiteral("concat(E.CODIGO_ENTIDADE, ' - ', E.NOME)"), QStringLiteral("NOME_CLIENTE")}};
    l.consultaItens.programa = m.programa;
    l.consultaItens.produto = true;
    // AreaItens reads TIPO to tell products from text lines, so the item query has to bring it.
    l.consultaItens.acrescenta = {{QStringLiteral("I.TIPO"), QStringLiteral("TIPO")}};
    l.asteriscos = Asteriscos(m);
    l.cabecalho = [&m](NotaAvulsa& n) { Cabecalho(m, n); };
    l.areaItens = [&m](NotaAvulsa& n, FolhaQuebra& folha) { AreaItens(m, n, folha); };
    l.ultimaPagina = [&m](NotaAvulsa& n) { UltimaPagina(m, n); };
    // The foot repeats the header's six-digit form number in the expanded font.
    l.numeroRodape = [&m](NotaAvulsa& n) {
        n.rd.ImpF(m.stubNumero.linha, m.stubNumero.coluna, FormatFloat(QStringLiteral("000000"), n.estado.NumeroFormulario),
                  kExpandido);
    };
    ImprimeNotasAvulsas(owner, rd, l);
}

} // namespace korva::desenho_zelmur
