/*
 * Prints return invoices on the Zelmur client's forms, spreading a long return over several pages
 * and carrying its running total forward. ImprimeZelmur fills a MembroDevolucao with the item
 * query and callbacks, and ImprimeDevolucoes walks the selected returns and calls back for each.
 * The callback settles d.numero, reopens the returned-invoices query for that return and prints
 * through a fresh PaginasZelmur. That object prints header, items and last page in this order, and
 * is also the FolhaQuebra handed to the paging helpers, with m_estado as the state between them.
 * SqlItens builds one union of products, discounts and observation slices, which Itens tells apart
 * by their null columns.
 */
#include "layouts/devolucao/DevolucaoZelmur.h"

#include "core/Excecao.h"
#include "core/U_KORVA.h"
#include "db/Dataset.h"
#include "db/Params.h"
#include "db/Query.h"
#include "db/Session.h"
#include "layouts/ContextoImpressao.h"
#include "layouts/devolucao/FamiliaNotaDevolucao.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"

#include <QObject>
#include <cmath>

namespace korva::devolucao_zelmur {

namespace {

using blocos_nota::Imprime;
using familia_nota_devolucao::DevolucaoEmCurso;
using familia_nota_saida::Nulo;
using familia_nota_saida::Numero;
using familia_nota_saida::Texto;
using familia_nota_saida::Valor;

const QString kValor = QStringLiteral("###,###,##0.00");

// 14 lines on a page, 13 after its brought-forward line; a return of up to
// 13 lines never breaks.
paginador::RegraQuebra Regra(const MembroZelmur& m)
{
    paginador::RegraQuebra r;
    r.limite = 14;
    r.quebraAcima = 13;
    // With the default antes of 19 the first item goes on row 20, the same row as the default
    // continuada.
    r.primeiraLinha = m.antes + 1;
    r.linhaContinuada = m.continuada;
    r.mascaraTransporte = QStringLiteral("###,##0.00");
    r.anulacao = m.anulacao;
    return r;
}

// One object serves one return: its counters start at zero and nothing resets them. It keeps
// references to d and m, so both must outlive it; ImprimeDevolucao uses a temporary for that
// reason.
class PaginasZelmur : public paginador::FolhaQuebra {
public:
    // The number is turned into text here, once, so d.numero must be final before construction. A
    // number of 1234 becomes 001234 in the footer of the pages.
    PaginasZelmur(DevolucaoEmCurso& d, const MembroZelmur& m)
        : m_d(d), m_m(m), m_rd(d.rd), m_regra(Regra(m)), m_numero(FormatFloat(QStringLiteral("000000"), d.numero))
    {
    }

    // Itens must run before UltimaPagina, which reads the m_paginas computed there. This method's
    // name hides the imported blocos_nota::Imprime inside the class, so the calls that print a
    // cell have to be qualified.
    void Imprime(db::Dataset& notas)
    {
        ImprimeCabecalhoNota();
        Itens();
        UltimaPagina(notas);
    }

    void Imp(int linha, int coluna, const QString& texto) override { m_rd.Imp(linha, coluna, texto); }
    void Novapagina() override { m_rd.Novapagina(); }
    void ImprimeCabecalhoNota() override
    {
        devolucao_uma_pagina::ImprimeCabecalho(m_rd, m_d.devolucao, m_m.cabecalho, m_d.numero);
    }

    // The authorisation shares ZelmurCP's first carry row: the carried total
    // goes over it, so that it stays readable.
    void AnulaTotais() override
    {
        // front() needs at least one void mark, so a member whose authorisation row can be the
        // current row must fill anulacao. The column, label and mask of the total come from the
        // rule's defaults, as Regra does not set them.
        if (m_m.autorizada.linha == m_estado.LinhaAtual) {
            blocos_nota::Imprime(m_rd, m_m.autorizada, m_regra.anulacao.front().texto);
            m_rd.Imp(m_estado.LinhaAtual, m_regra.colunaTransportar,
                     m_regra.rotuloTransportar + FormatFloat(m_regra.mascaraTransportar, m_estado.ValorTransportado));
        }
        // Raised before use, so the first call marks sheet 1.
        ++m_pagina;
        blocos_nota::Imprime(m_rd, m_m.folha, paginador::MarcaFolha(m_pagina, m_paginas, true));
        blocos_nota::Imprime(m_rd, m_m.rodape, m_numero, TFontes{TFonte::expandido});
    }

private:
    void LinhaProduto(db::Dataset& i, int r)
    {
        const blocos_nota::ColunasProduto& c = m_m.produto;
        // Texts are cut or formatted to the width of their cell, such as 40 characters for the
        // description and 3 for the unit, so that they do not run into the next column.
        m_rd.Imp(r, c.codigo, familia_nota_saida::CodigoProduto(Texto(i, "CODIGO_PRODUTO"), QStringLiteral("#######"), 7));
        m_rd.Imp(r, c.descricao, Texto(i, "DESCRICAO_PRODUTO").left(40));
        if (c.peso > 0)
            m_rd.Imp(r, c.peso, Valor(Numero(i, "PESO"), QStringLiteral("#,###,###.000"), 12));
        m_rd.Imp(r, c.situacao, Texto(i, "CODIGO_SITUACAO_TRIBUTARIA"));
        m_rd.Imp(r, c.unidade, Texto(i, "CODIGO_UNIDADE_MEDIDA").left(3));
        m_rd.Imp(r, c.quantidade, Valor(Numero(i, "QUANTIDADE"), QStringLiteral("00#.###"), 7));
        m_rd.Imp(r, c.unitario, Valor(Numero(i, "VALOR_UNITARIO"), kValor, 10));
        m_rd.Imp(r, c.total, Valor(Numero(i, "VALOR_TOTAL_PRODUTO"), kValor, 10));
        m_rd.Imp(r, c.aliquota, FormatFloat(c.mascaraAliquota, Numero(i, "ALIQUOTA_ICMS")));
        // The IPI fields are in the item query only when m.ipi is set. A member that gives these
        // two columns a position above 0 must therefore set ipi too; at 0 the field is not even
        // read.
        if (c.aliquotaIpi > 0)
            m_rd.Imp(r, c.aliquotaIpi, FormatFloat(QStringLiteral("#0"), Numero(i, "ALIQUOTA_IPI")));
        if (c.valorIpi > 0)
            m_rd.Imp(r, c.valorIpi, FormatFloat(kValor, Numero(i, "VALOR_IPI")));
    }

    // Products, discounts and observation slices each count one line; a
    // slice's further lines push the rows down without counting.
    void Itens()
    {
        db::Dataset& i = m_d.itens;
        paginador::EstadoPagina& e = m_estado;
        // The rows are counted in a pass of their own because the page marks show the total number
        // of pages, which must be known before the first page ends.
        for (i.first(); !i.eof(); i.next())
            e.LinhasItens += 1;
        // A return without item rows gives 0 pages here; header, totals and footer are still
        // printed, without a page mark.
        m_paginas = int(std::ceil(e.LinhasItens / 13));
        e.PaginasRestantes = m_paginas;
        e.LinhaAtual = m_m.antes;
        for (i.first(); !i.eof(); i.next()) {
            paginador::AbreLinhaItens(e, m_regra, *this);
            e.ItensNaPagina += 1;
            // The product code is tested first because a product row can carry an OBSERVACAO of
            // its own, from its ICMS rule. Among the rows without a code, a null OBSERVACAO means
            // a discount and a filled one an observation slice.
            if (!Nulo(i, "CODIGO_PRODUTO")) {
                LinhaProduto(i, e.LinhaAtual);
            } else if (Nulo(i, "OBSERVACAO")) {
                m_rd.Imp(e.LinhaAtual, m_m.colDesconto, Texto(i, "DESCRICAO_PRODUTO").left(40));
                // A discount of zero keeps its description but leaves the value cell blank.
                if (Numero(i, "VALOR_DESCONTO") > 0)
                    m_rd.Imp(e.LinhaAtual, m_m.colValorDesconto,
                             Valor(Numero(i, "VALOR_DESCONTO"), QStringLiteral("#,0.00;0"), 10));
            } else {
                familia_nota_saida::AreaItens area{m_rd, e.LinhaAtual, 0};
                familia_nota_saida::ImprimeLinhasTexto(area, Texto(i, "OBSERVACAO"), m_m.colObservacao);
                // The row reached by the text is copied back, so that the next item starts below a
                // slice that took several lines.
                e.LinhaAtual = area.linha;
            }
            // Added before the page is closed, so that the total carried includes the row that
            // filled the page.
            e.ValorTransportado += Numero(i, "VALOR_TOTAL_PRODUTO");
            paginador::FechaPaginaItens(e, m_regra, *this);
        }
    }

    void UltimaPagina(db::Dataset& notas)
    {
        blocos_nota::Totais(m_rd, m_d.devolucao, m_m.totais, false);
        blocos_nota::Transporte(m_rd, m_d.devolucao, m_m.transporte);
        blocos_nota::Imprime(m_rd, m_m.marca, QStringLiteral("ZELMUR"));
        // A return that fits on one page carries no page mark.
        if (m_paginas > 1)
            blocos_nota::Imprime(m_rd, m_m.folha, paginador::MarcaFolha(m_paginas, m_paginas, false));
        devolucao_uma_pagina::ImprimeNotasDevolvidas(m_rd, notas, m_m.notas);
        blocos_nota::Imprime(m_rd, m_m.rodape, m_numero, TFontes{TFonte::expandido});
    }

    DevolucaoEmCurso& m_d;
    const MembroZelmur& m_m;
    TRDprint& m_rd;
    const paginador::RegraQuebra m_regra;
    const QString m_numero;
    paginador::EstadoPagina m_estado;
    int m_paginas = 0, m_pagina = 0;
};

// The form number of the return on the current row of d; the lock taken at
// the first number drawn, held to the run's commit.
double Numera(db::Dataset& d, const MembroZelmur& m, bool& travada)
{
    const double entrada = Numero(d, "NOTA_ENTRADA");
    // These early exits come before the lock, so a return that keeps its inbound number does not
    // make other runs wait.
    if (!m.numeroProprio || Texto(d, "SITUACAO_DEVOLUCAO") == QLatin1String("I"))
        return entrada;
    const QVariant controla = BuscaConfig(QStringLiteral("controla_formulario"));
    if (controla.isNull() || controla.toDouble() != 0)
        return entrada;
    // A number is drawn only where the write-back stores it.
    const QString situacao = Texto(d, "SITUACAO");
    if (situacao == QLatin1String("I") || situacao == QLatin1String("C"))
        return entrada;
    // The lock must come before ProximoNumeroCP: two runs reading the same maximum without it
    // would draw the same number. The flag belongs to the caller, so later returns of the run do
    // not lock again.
    if (!travada) {
        familia_nota_saida::TravaSequencia(*db::Session::defaultSession());
        travada = true;
    }
    return ProximoNumeroCP(Numero(d, "CODIGO_EMPRESA"));
}

} // namespace

devolucao_uma_pagina::Cabecalho CabecalhoDe(const blocos_nota::BlocoCabecalho& b)
{
    return {.xx = b.xx, .numero = b.numero, .natureza = b.natureza, .cfop = b.cfop, .cliente = b.cliente,
            .documento = b.documento, .emissao = b.emissao, .endereco = b.endereco, .bairro = b.bairro, .cep = b.cep,
            .entrada = b.saida, .cidade = b.cidade, .fone = b.fone, .uf = b.uf, .inscricao = b.inscricao,
            .hora = {}, .fonteNatureza = b.fonteNatureza};
}

blocos_nota::BlocoTransporte TransporteDe(const blocos_nota::BlocoTransporte& saida)
{
    using C = blocos_nota::BlocoTransporte;
    // The changes go to a copy; cells not named below stay where the outbound form has them.
    blocos_nota::BlocoTransporte b = saida;
    b.campos[C::Marca] = {};
    b.campos[C::Pedido] = {};
    b.volumesSeNaoZero = false;
    b.mascaraPeso = QStringLiteral("#,##0.000");
    b.larguraPeso = 9;
    return b;
}

QStringList SqlItens(const MembroZelmur& m)
{
    const QString ipi = m.ipi ? QStringLiteral(", 0, 0") : QString();
    QStringList sql = devolucao_uma_pagina::SqlItens(m.programa);
    // An ORDER BY may stand only after the last branch of a union, so it is removed here and a new
    // one is added at the end.
    sql.removeLast(); // its order
    // Columns after the ICMS rate: the IPI (company 6), then what orders the
    // discounts and slices: their kind, their returned invoice, their row.
    const qsizetype aliquota = sql.indexOf(QStringLiteral("       ITEM_GRUPO_ICMS.ALIQUOTA_ICMS"));
    // The branches of the union need the same number of columns in the same order. Three ordering
    // columns, and two for the IPI when ipi is set, are therefore added to products, discounts and
    // slices alike. The lines are found by their exact text: indexOf gives -1 for a changed line,
    // which is no valid index, so these texts must follow devolucao_uma_pagina::SqlItens.
    sql[aliquota] += (m.ipi ? QStringLiteral(", ITEM_SAIDA_PRODUTO.VALOR_IPI, PRODUTO.ALIQUOTA_IPI") : QString()) +
                     QStringLiteral(", 0 ORDEM_TIPO, 0 ORDEM_NOTA, 0 ORDEM_LINHA");
    if (m.ipi) {
        // A rule under decree 49113 has its remark only for a customer under it.
        const qsizetype observacao =
            sql.indexOf(QStringLiteral("       ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA, ITEM_GRUPO_ICMS.OBSERVACAO,"));
        // One line is split in two with the columns in their old order, so OBSERVACAO stays column
        // 17, where the slices put their text.
        sql[observacao] = QStringLiteral("       ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA,");
        sql.insert(observacao + 1,
                   QStringLiteral("       CASE WHEN ITEM_GRUPO_ICMS.REGIME_RICMS_DECRETO_49113 = 1"
                                  " AND NVL(CLIENTE.REGIME_RICMS_DECRETO_49113, 0) <> 1"
                                  " THEN NULL ELSE ITEM_GRUPO_ICMS.OBSERVACAO END OBSERVACAO,"));
    }
    // Looked up only now, because the insertion above moves the lines that follow it.
    const qsizetype desconto = sql.indexOf(QStringLiteral("       NULL, NULL, NULL, NULL, NULL, 0"));
    sql[desconto] += ipi + QStringLiteral(", 1, DCN.ID_DEVOLUCAO_CLIENTE_NOTA, NSD.ID_NOTA_SAIDA_DESCONTO");
    // The slices start at characters 1, 131 and 261 and reach character 390. A text of 300
    // characters gives three rows, the last with 40 characters; one of exactly 130 gives a single
    // row, because the second slice asks for a length above 130.
    for (int fatia = 0; fatia < 3; ++fatia) {
        sql << QStringLiteral(" UNION ALL")
            << QStringLiteral("SELECT 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL, NULL,")
            << QStringLiteral("       SUBSTR(N.OBSERVACOES_CORPO, %1, 130), 0%2, 2, DCN.ID_DEVOLUCAO_CLIENTE_NOTA, %3")
                   .arg(1 + 130 * fatia)
                   .arg(ipi)
                   .arg(fatia)
            << QStringLiteral("  FROM KORVA_MAT.NOTA_SAIDA N")
            << QStringLiteral("  JOIN KORVA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN ON DCN.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA")
            << QStringLiteral(" WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE AND N.OBSERVACOES_CORPO IS NOT NULL") +
                   (fatia > 0 ? QStringLiteral(" AND LENGTH(N.OBSERVACOES_CORPO) > %1").arg(130 * fatia) : QString());
    }
    // 11 and 1 are column positions, which hold because the columns added above stand at the end
    // of the list. The ORDEM names come from the first SELECT, whose names a union takes.
    sql << QStringLiteral(" ORDER BY 11, 1, ORDEM_TIPO, ORDEM_NOTA, ORDEM_LINHA");
    return sql;
}

void ImprimeDevolucao(DevolucaoEmCurso& d, const MembroZelmur& m, db::Dataset& notas)
{
    PaginasZelmur(d, m).Imprime(notas);
}

// Nothing is reserved or stored here: two calls without a number stored in between give the same
// result. With maxima of 120, 118 and 125 in the three branches the result is 126; a branch
// without rows gives a null that MAX ignores, and with no number at all the result is 0.
double ProximoNumeroCP(double empresa)
{
    db::Query proxima;
    proxima.setSql(QStringList{
        QStringLiteral("        SELECT NVL(MAX(nota_entrada)+1, 0) numero_nota "),
        QStringLiteral("  FROM (SELECT MAX(nota_entrada) nota_entrada FROM korva_mat.nota_entrada"),
        QStringLiteral("         WHERE serie = '6' AND especie = 'NF' AND codigo_empresa = :codigo_empresa"),
        QStringLiteral("        UNION"),
        QStringLiteral("        SELECT MAX(nota_saida) FROM korva_mat.nota_saida"),
        QStringLiteral("         WHERE serie = '6' AND especie = 'NF' AND codigo_empresa = :codigo_empresa"),
        QStringLiteral("        UNION"),
        QStringLiteral("        SELECT MAX(dc.numero_nota_entrada) FROM korva_ven.devolucao_cliente dc"),
        QStringLiteral("          JOIN korva_mat.nota_entrada ne ON ne.sequencial_nota_entrada = dc.sequencial_nota_entrada"),
        QStringLiteral("         WHERE ne.codigo_empresa = :codigo_empresa AND dc.numero_nota_entrada IS NOT NULL) t")});
    proxima.paramByName(QStringLiteral("codigo_empresa")).setAsFloat(empresa);
    proxima.open();
    return Numero(proxima, "numero_nota");
}

void ImprimeZelmur(QObject* owner, TRDprint* rd, const MembroZelmur& m)
{
    auto* notas = new db::Query(owner);
    notas->setSql(devolucao_uma_pagina::SqlNotasDevolvidas(m.programa));
    if (!layouts::ConfirmaImpressao())
        return;
    devolucao_uma_pagina::FormularioUmaPagina consulta{};
    consulta.programa = m.programa;
    consulta.hora = false;
    consulta.substituicao = false;
    familia_nota_devolucao::MembroDevolucao membro;
    membro.linhas = 66;
    membro.colunas = m.colunas;
    membro.lpp = Seis;
    membro.fonte = S20cpp;
    membro.numeraNoMembro = true;
    // The options are captured by value, so the callback holds its own copy of them.
    membro.devolucoes = [owner, consulta](db::Query& devolucoes) {
        devolucao_uma_pagina::PreparaDevolucoes(owner, devolucoes, consulta);
    };
    membro.itens = SqlItens(m);
    // Declared outside the callback, so that the lock state lasts from one return to the next.
    bool travada = false;
    membro.imprime = [&](DevolucaoEmCurso& d) {
        // Settled before ImprimeDevolucao, because the pages format the number as soon as their
        // object is built.
        d.numero = Numera(d.devolucao, m, travada);
        // One query serves all returns of the run; it is closed and reopened so that each return
        // lists its own invoices.
        notas->close();
        notas->paramByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).setAsFloat(Numero(d.devolucao, "ID_DEVOLUCAO_CLIENTE"));
        notas->open();
        ImprimeDevolucao(d, m, *notas);
        familia_nota_devolucao::GravaPelaEntrada(d.devolucao, d.numero, m.programa);
    };
    familia_nota_devolucao::ImprimeDevolucoes(owner, *rd, membro);
}

} // namespace korva::devolucao_zelmur
