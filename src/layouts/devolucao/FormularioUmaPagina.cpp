/*
 * Prints customer returns on a preprinted form, one page each, from a table of positions and
 * flags. ImprimeUmaPagina packs the queries and two callbacks into a MembroDevolucao and hands it
 * to ImprimeDevolucoes; one callback prepares the return query, the other has Pagina fill a page
 * from header to foot. The Sql functions build statement text from the same FormularioUmaPagina
 * that steers the printing, so a flag such as hora decides both whether a column is selected and
 * whether it is read. The rural property's query has to run before the return query's text can be
 * chosen, because its result selects the address columns.
 */
#include "layouts/devolucao/FormularioUmaPagina.h"

#include "core/Excecao.h"
#include "core/U_KORVA_Texto.h"
#include "db/Params.h"
#include "db/Query.h"
#include "layouts/ContextoImpressao.h"
#include "layouts/devolucao/FamiliaNotaDevolucao.h"
#include "layouts/manual/FamiliaNotaAvulsa.h"
#include "layouts/outbound/FamiliaNotaSaida.h"
#include "print/PrintFormat.h"
#include "print/TRDprint.h"

#include <QObject>

namespace korva::devolucao_uma_pagina {

namespace {

using blocos_nota::Imprime;
using familia_nota_devolucao::DevolucaoEmCurso;
using familia_nota_saida::Nulo;
using familia_nota_saida::Numero;
using familia_nota_saida::Texto;
using familia_nota_saida::Valor;

const QString kValor = QStringLiteral("###,###,##0.00");

// The statement's first word and the form's program comment.
QString Inicio(const char* palavra, const QString& programa)
{
    const QString p = QString::fromLatin1(palavra);
    return programa.isEmpty() ? p : p + u' ' + programa;
}


// Prints one product on row r. Only quantidade and classificacao are tested for column 0; the
// other columns are printed unconditionally, so a form has to give a real position for each of
// them.
void LinhaProduto(TRDprint& rd, int r, db::Dataset& i, const Itens& c)
{
    // The mask has one # per character of the code's width: a larguraCodigo of 5 gives "#####".
    rd.Imp(r, c.codigo,
           familia_nota_saida::CodigoProduto(Texto(i, "CODIGO_PRODUTO"), QString(c.larguraCodigo, u'#'), c.larguraCodigo));
    rd.Imp(r, c.descricao, Texto(i, "DESCRICAO_PRODUTO").left(40));
    if (c.quantidade > 0)
        rd.Imp(r, c.quantidade, Valor(Numero(i, "QUANTIDADE"), QStringLiteral("00#.###"), 7));
    if (c.classificacao > 0)
        rd.Imp(r, c.classificacao, Texto(i, "CLASSIFICACAO_FISCAL").left(5));
    rd.Imp(r, c.situacao, Texto(i, "CODIGO_SITUACAO_TRIBUTARIA"));
    rd.Imp(r, c.unidade, Texto(i, "CODIGO_UNIDADE_MEDIDA").left(3));
    rd.Imp(r, c.peso, Valor(Numero(i, "PESO"), QStringLiteral("#,###,###.000"), 7));
    rd.Imp(r, c.unitario, Valor(Numero(i, "VALOR_UNITARIO"), kValor, 10));
    rd.Imp(r, c.total, Valor(Numero(i, "VALOR_TOTAL_PRODUTO"), kValor, 10));
    // The 0 digits in the mask keep a rate of zero visible as a number with one decimal, where #
    // alone would leave the cell blank.
    rd.Imp(r, c.aliquota, FormatFloat(QStringLiteral("#0.0"), Numero(i, "ALIQUOTA_ICMS")));
}

// The item rows by their kind, then the observation slices; answers the
// counted lines (an observation row's further lines push the rows down
// without counting) and whether slices printed.
std::pair<int, bool> AreaDeItens(TRDprint& rd, db::Dataset& devolucao, db::Dataset& i, const Itens& c)
{
    // linha starts on the row above the area and is raised before printing, so with antes 21 the
    // first item lands on row 22. contagem runs beside it and is what the limit is compared with.
    familia_nota_saida::AreaItens area{rd, c.antes, 0};
    for (i.first(); !i.eof(); i.next()) {
        area.linha += 1;
        area.contagem += 1;
        // The kind of a row follows from its nulls. The discount half of SqlItens selects NULL for
        // both CODIGO_PRODUTO and OBSERVACAO and so reaches the second branch; a row without a
        // code but with a text goes to the third.
        if (!Nulo(i, "CODIGO_PRODUTO")) {
            LinhaProduto(rd, area.linha, i, c);
        } else if (Nulo(i, "OBSERVACAO")) {
            rd.Imp(area.linha, c.descontoTexto, Texto(i, "DESCRICAO_PRODUTO").left(40));
            // A discount of zero or less keeps its description and leaves the value cell empty.
            if (Numero(i, "VALOR_DESCONTO") > 0)
                rd.Imp(area.linha, c.descontoValor, Valor(Numero(i, "VALOR_DESCONTO"), QStringLiteral("#,0.00;0"), 10));
        } else {
            // The count is put back after the text is printed, so the row weighs 1 against the
            // limit whatever the helper adds, while its change to area.linha stays and keeps the
            // next row below the text.
            const int contagem = area.contagem;
            familia_nota_saida::ImprimeLinhasTexto(area, Texto(i, "OBSERVACAO"), c.linhasTexto);
            area.contagem = contagem;
        }
    }
    // Leaves the empty row before the observations, which is not counted. Three one-line items
    // after row 21 fill 22 to 24, row 25 stays empty and the first slice goes on 26, with a count
    // of 4.
    area.linha += 1;
    const QString observacoes = UmaLinha(Texto(devolucao, "OBSERVACOES")).trimmed();
    // Slices are cut by character count, not at words: 300 characters at a width of 141 give
    // pieces of 141, 141 and 18 on three rows. larguraObservacao must be above 0, or k would not
    // advance and the loop would not end. A blank text trims to nothing and prints no slice.
    for (int k = 0; k < observacoes.size(); k += c.larguraObservacao) {
        area.linha += 1;
        area.contagem += 1;
        rd.Imp(area.linha, c.observacao, observacoes.mid(k, c.larguraObservacao));
    }
    // The second value tells Pagina which of the two limits applies.
    return {area.contagem, !observacoes.isEmpty()};
}

// Fills one page for the return that d currently stands on. The item area has to be printed before
// the limit test because the count only exists once its rows have been walked; totals, carrier and
// foot follow only if the test lets the page through.
void Pagina(DevolucaoEmCurso& d, const FormularioUmaPagina& f, db::Query& notas)
{
    TRDprint& rd = d.rd;
    ImprimeCabecalho(rd, d.devolucao, f, d.numero);
    const auto [contagem, comObservacao] = AreaDeItens(rd, d.devolucao, d.itens, f.itens);
    // Refused before anything of the run is kept (the run's transaction).
    familia_nota_avulsa::RecusaAreaFixa(contagem, comObservacao ? f.itens.limiteComObservacao : f.itens.limite);
    blocos_nota::Totais(rd, d.devolucao, f.totais, false);
    blocos_nota::Transporte(rd, d.devolucao, f.transporte);
    if (f.notas.cabecalho > 0) {
        // The same query object serves each page of the run. It is closed before the new id is
        // bound and reopened, so the block lists this return's invoices and not those of the page
        // before.
        notas.close();
        notas.paramByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).setAsFloat(Numero(d.devolucao, "ID_DEVOLUCAO_CLIENTE"));
        notas.open();
        ImprimeNotasDevolvidas(rd, notas, f.notas);
    }
    // The number from the header again, padded with zeros to six digits: 123 prints as 000123.
    Imprime(rd, f.rodape, FormatFloat(QStringLiteral("000000"), d.numero), TFontes{TFonte::expandido});
    // Calling an empty std::function throws, so a form without an extra step is tested for here.
    if (f.depoisDoRodape)
        f.depoisDoRodape(d);
}

} // namespace

blocos_nota::BlocoTotais Totais(int linha1, const std::array<int, 5>& colunas1, int linha2,
                                const std::array<int, 5>& colunas2, bool substituicao)
{
    blocos_nota::BlocoTotais b;
    // Index k pairs the column with the cell, so the order of the arrays is the order of the
    // totals. With linha1 41 and colunas1 starting at 19, the first cell stands at row 41, column
    // 19.
    for (int k = 0; k < 5; ++k) {
        b.linha1[k] = {linha1, colunas1[k]};
        b.linha2[k] = {linha2, colunas2[k]};
    }
    b.substituicao = substituicao;
    return b;
}

blocos_nota::BlocoTransporte Transporte(const std::array<Posicao, 12>& campos)
{
    using C = blocos_nota::BlocoTransporte;
    blocos_nota::BlocoTransporte b;
    // Translates the callers' plain position list into the block's own field indexes. The third
    // position given is the plate's, for instance; changing this order would move cells on each
    // form that calls Transporte, without any compile error.
    const C::Campo ordem[12] = {C::Razao, C::TipoFrete, C::Placa,   C::Cgc,     C::Endereco,  C::Cidade,
                                C::Uf,    C::Inscricao, C::Volumes, C::Especie, C::PesoBruto, C::PesoLiquido};
    for (int k = 0; k < 12; ++k)
        b.campos[ordem[k]] = campos[k];
    b.fontePlaca = TFontes{TFonte::comp12};
    b.mascaraPeso = QStringLiteral("#,##0.000");
    b.larguraPeso = 9;
    return b;
}

// Both variants yield the same aliases, so the printing code need not know whose address it gets.
// The property variant holds parameters that must be bound before the query opens, which
// DevolucoesDaPropriedade does; the casts give these bare parameters a text type.
QStringList SqlEndereco(bool propriedade)
{
    if (propriedade)
        return {QStringLiteral("       CAST(:endereco AS VARCHAR) ENDERECO_CLIENTE, CAST(:bairro AS VARCHAR) BAIRRO_CLIENTE,"),
                QStringLiteral("       CAST(:inscricao_produtor AS VARCHAR) INSCRICAO_ESTADUAL_CLIENTE,"),
                QStringLiteral("       CAST(:cidade AS VARCHAR) CIDADE_CLIENTE, CAST(:cep AS VARCHAR) CEP_CLIENTE,"),
                QStringLiteral("       CAST(:uf AS VARCHAR) UF_CLIENTE,")};
    // For a customer whose UF is 'EX' the registration, postal code and state come back blank,
    // while street, district and city are kept.
    return {QStringLiteral("       concat(CLIENTE.ENDERECO, ' ', CLIENTE.NUMERO) ENDERECO_CLIENTE, CLIENTE.BAIRRO BAIRRO_CLIENTE,"),
            QStringLiteral("       DECODE(CLIENTE.UF, 'EX', '', CLIENTE.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_CLIENTE,"),
            QStringLiteral("       CLIENTE.CIDADE CIDADE_CLIENTE, DECODE(CLIENTE.UF, 'EX', '', CLIENTE.CEP) CEP_CLIENTE,"),
            QStringLiteral("       DECODE(CLIENTE.UF, 'EX', '', CLIENTE.UF) UF_CLIENTE,")};
}

// A null column is returned as '0', so that is the value bound and printed for it. The lower-case
// column names double as the parameter names in SqlEndereco.
QStringList SqlPropriedade(const QString& programa)
{
    return {Inicio("select", programa) + QStringLiteral(" nvl(endereco,'0') endereco, nvl(bairro,'0') bairro,"),
            QStringLiteral("       nvl(cidade,'0') cidade, nvl(cep,'0') cep, nvl(uf,'0') uf,"),
            QStringLiteral("       nvl(inscricao_produtor,'0') inscricao_produtor"),
            QStringLiteral("  from korva_coop.propriedade_rural"),
            QStringLiteral(" where id_propriedade_rural = :propriedade")};
}

QStringList SqlDevolucoes(const FormularioUmaPagina& f, bool propriedade)
{
    // The volume count is not a stored field: the subselect adds up the item quantities over all
    // invoices of the return. TIPO_FRETE becomes '1' for 'C' and '2' for anything else, null
    // included.
    QStringList sql{
        Inicio("SELECT", f.programa) + QStringLiteral(" DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE,"),
        QStringLiteral("       DEVOLUCAO_CLIENTE.SITUACAO SITUACAO_DEVOLUCAO, DEVOLUCAO_CLIENTE.TIPO_NOTA,"),
        QStringLiteral("       NOTA_ENTRADA.OBSERVACOES, NOTA_ENTRADA.NOTA_ENTRADA, NOTA_ENTRADA.CODIGO_EMPRESA,"),
        QStringLiteral("       NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA.SITUACAO,"),
        QStringLiteral("       NOTA_ENTRADA.DATA_ENTRADA, NOTA_ENTRADA.DATA_EMISSAO,"),
        QStringLiteral("       NOTA_ENTRADA.TOTAL_PRODUTOS, NOTA_ENTRADA.VALOR_TOTAL, NOTA_ENTRADA.FRETE,"),
        QStringLiteral("       NOTA_ENTRADA.DESPESAS_ACESSORIAS,"),
        QStringLiteral("       (SELECT SUM(DCI.QUANTIDADE) FROM KORVA_VEN.DEVOLUCAO_CLIENTE_ITEM DCI"),
        QStringLiteral("          JOIN KORVA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN ON DCN.ID_DEVOLUCAO_CLIENTE_NOTA = DCI.ID_DEVOLUCAO_CLIENTE_NOTA"),
        QStringLiteral("         WHERE DCN.ID_DEVOLUCAO_CLIENTE = DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE) QUANTIDADE_VOLUMES,"),
        QStringLiteral("       NOTA_ENTRADA.ESPECIE_VOLUMES, NOTA_ENTRADA.PESO_BRUTO, NOTA_ENTRADA.PESO_LIQUIDO,"),
        QStringLiteral("       DECODE(NOTA_ENTRADA.TIPO_FRETE, 'C', '1', '2') TIPO_FRETE,"),
        QStringLiteral("       concat(ENTIDADE.CODIGO_ENTIDADE, ' - ', ENTIDADE.NOME) RAZAO_SOCIAL_CLIENTE,")};
    sql << SqlEndereco(propriedade);
    // Under 'METODO_C' the tax number comes from ENTIDADE with dots, hyphens and slashes removed,
    // since TRANSLATE drops characters that have no counterpart: '12.345-6' becomes '123456'.
    // Otherwise CLIENTE.CGC is taken as stored. A return without a carrier row gets 'O PROPRIO' as
    // the carrier's name.
    sql << QStringList{
        QStringLiteral("       CASE WHEN CONFIG_KORVA.CALCULO_FATURAMENTO = 'METODO_C'"),
        QStringLiteral("            THEN DECODE(ENTIDADE.UF, 'EX', '', TRANSLATE(ENTIDADE.CPF_CNPJ, '0123456789.-/', '0123456789'))"),
        QStringLiteral("            ELSE DECODE(CLIENTE.UF, 'EX', '', CLIENTE.CGC) END CGC_CLIENTE,"),
        QStringLiteral("       CLIENTE.TIPO_PESSOA, CLIENTE.FONE FONE_CLIENTE, TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE,"),
        QStringLiteral("       DECODE(TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA, NULL, 'O PROPRIO', TRANSPORTADORA.RAZAO_SOCIAL)"
                       " RAZAO_SOCIAL_TRANSPORTADORA,"),
        QStringLiteral("       concat(TRANSPORTADORA.ENDERECO, ' ', TRANSPORTADORA.NUMERO) ENDERECO_TRANSPORTADORA,"),
        QStringLiteral("       TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,"),
        QStringLiteral("       TRANSPORTADORA.CGC CGC_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,"),
        QStringLiteral("       TRANSPORTADORA.PLACA_VEICULO,"),
        QStringLiteral("       KORVA_MAT.F_NATUREZA_OPERACAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) CODIGO_NATUREZA_OPERACAO,"),
        QStringLiteral("       NATUREZA_OPERACAO.NOME DESCRICAO_NATUREZA_OPERACAO,"),
        QStringLiteral("       KORVA_MAT.F_ALIQUOTA_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) ALIQUOTA_ICMS,"),
        QStringLiteral("       KORVA_MAT.F_BASE_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS,"),
        QStringLiteral("       KORVA_MAT.F_VALOR_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) IMPOSTO_ICMS,"),
        QStringLiteral("       KORVA_MAT.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_TOTAL_IPI")};
    // The fixed column list ends without a comma, so each optional column brings its own in front.
    // The time is taken from korva.sysdate() and not from the invoice.
    if (f.hora)
        sql << QStringLiteral("       , TO_CHAR(korva.sysdate(), 'HH24:MI:SS') HORA_ENTRADA");
    // This flag only adds the columns. The totals block has a substituicao flag of its own, set
    // through Totais, and a form has to keep the two in step.
    if (f.substituicao)
        sql << QStringLiteral("       , KORVA_FIS.BASE_ICMS_SUBSTITUICAO_ENTR(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS_SUBSTITUICAO")
            << QStringLiteral("       , KORVA_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) IMPOSTO_ICMS_SUBSTITUICAO");
    // Each entry is pasted in as SQL, so it may use the tables joined below and must carry its
    // alias.
    for (const QString& coluna : f.colunasDevolucao)
        sql << QStringLiteral("       , ") + coluna;
    // The inner joins drop a return that lacks its inbound invoice, customer or entity; carrier,
    // operation and customer type are left joins and may be missing. CONFIG_KORVA is cross joined
    // and must hold exactly one row: none would yield no returns, two would yield each return
    // twice. The ids have to be in korva.clausula_in under chave 0 before the query opens.
    sql << QStringList{
        QStringLiteral("  FROM KORVA_VEN.DEVOLUCAO_CLIENTE"),
        QStringLiteral("  JOIN KORVA_MAT.NOTA_ENTRADA ON NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = DEVOLUCAO_CLIENTE.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("  JOIN KORVA_FIN.CLIENTE ON CLIENTE.CODIGO_CLIENTE = NOTA_ENTRADA.CODIGO_CLIENTE"),
        QStringLiteral("  JOIN KORVA_VEN.ENTIDADE ON ENTIDADE.ID_ENTIDADE = CLIENTE.ID_ENTIDADE"),
        QStringLiteral("  CROSS JOIN KORVA.CONFIG_KORVA"),
        QStringLiteral("  LEFT JOIN KORVA_VEN.TRANSPORTADORA"),
        QStringLiteral("       ON TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA = NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA"),
        QStringLiteral("  LEFT JOIN KORVA_MAT.NATUREZA_OPERACAO ON NATUREZA_OPERACAO.CODIGO_NATUREZA_OPERACAO ="),
        QStringLiteral("       KORVA_MAT.NATUREZA_DEVOLUCAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)"),
        QStringLiteral("  LEFT JOIN KORVA_FIN.TIPO_CLIENTE ON TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE = CLIENTE.SEQUENCIAL_TIPO_CLIENTE"),
        QStringLiteral(" WHERE DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE IN (select numero from korva.clausula_in where chave = 0)")};
    return sql;
}

// Joins products and discounts with UNION ALL, which matches columns by position: both halves have
// 18, and a column added to one needs its partner at the same place in the other. Field names come
// from the first half. A product in 'KG' is totalled by weight, others by quantity: 4 units
// weighing 50.5 at 10.00 make 505.00 in KG and 40.00 otherwise.
QStringList SqlItens(const QString& programa)
{
    // Column 11 is the product code: the products by it, the discounts last.
    QStringList sql{
        Inicio("SELECT", programa) + QStringLiteral(" DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_ITEM ID_DEVOLUCAO_CLIENTE_ITEM,"),
        QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.ID_DEVOLUCAO_CLIENTE_NOTA, DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO,"),
        QStringLiteral("       DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE, DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO, DEVOLUCAO_CLIENTE_ITEM.PESO,"),
        QStringLiteral("       DECODE(PRODUTO.CODIGO_UNIDADE_MEDIDA, 'KG', DEVOLUCAO_CLIENTE_ITEM.PESO * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO,"),
        QStringLiteral("              DEVOLUCAO_CLIENTE_ITEM.QUANTIDADE * DEVOLUCAO_CLIENTE_ITEM.VALOR_UNITARIO) VALOR_TOTAL_PRODUTO,"),
        QStringLiteral("       ITEM_SAIDA_PRODUTO.DESCONTO, NOTA_SAIDA.NOTA_SAIDA, 0 VALOR_DESCONTO,"),
        QStringLiteral("       PRODUTO.CODIGO_PRODUTO, PRODUTO.DESCRICAO_FATURAMENTO DESCRICAO_PRODUTO, PRODUTO.CODIGO_UNIDADE_MEDIDA,"),
        QStringLiteral("       CLASSIFICACAO_FISCAL.CODIGO_CLASSIFICACAO CLASSIFICACAO_FISCAL, PRODUTO.EMBALAGEM,"),
        QStringLiteral("       ITEM_GRUPO_ICMS.CODIGO_SITUACAO_TRIBUTARIA, ITEM_GRUPO_ICMS.OBSERVACAO,"),
        QStringLiteral("       ITEM_GRUPO_ICMS.ALIQUOTA_ICMS")};
    // The frame's joins of a returned item to its outbound item and ICMS rule.
    const QStringList frame = familia_nota_devolucao::SqlItens();
    // The joins are found by comparing whole lines, so this text and the PRODUTO join below must
    // equal the frame's lines letter for letter.
    QStringList juncoes = frame.mid(frame.indexOf(QStringLiteral("  FROM KORVA_VEN.DEVOLUCAO_CLIENTE_ITEM")));
    // An ORDER BY may not stand before UNION ALL; the order for the combined rows is given after
    // the second half.
    juncoes.removeLast(); // its order
    const int produto = int(juncoes.indexOf(
        QStringLiteral("  JOIN KORVA_VEN.PRODUTO ON PRODUTO.SEQUENCIAL_PRODUTO = DEVOLUCAO_CLIENTE_ITEM.SEQUENCIAL_PRODUTO")));
    // The two lines go right after the PRODUTO join because their condition reads PRODUTO. As a
    // left join it keeps products that have no fiscal classification.
    juncoes.insert(produto + 1, QStringLiteral("  LEFT JOIN KORVA_FIS.CLASSIFICACAO_FISCAL"));
    juncoes.insert(produto + 2, QStringLiteral("       ON CLASSIFICACAO_FISCAL.ID_CLASSIFICACAO_FISCAL = PRODUTO.ID_CLASSIFICACAO_FISCAL"));
    // A 'PR' discount of 5 percent reads "DESCONTO PROMOCIONAL.....:  5.00%", which fits the 40
    // characters AreaDeItens prints. Types other than 'PR' and 'CO' show the percentage alone, and
    // 'ES' is left out. The NULL in column 11 puts discounts after the products where nulls sort
    // last, and the 0 in column 1 leaves their order among themselves open.
    return sql + juncoes + QStringList{
        QStringLiteral(" UNION ALL"),
        QStringLiteral("SELECT 0, 0, 0, 0, 0, 0, 0, 0, 0, NSD.VALOR, NULL,"),
        QStringLiteral("       concat(DECODE(NSD.TIPO, 'PR', 'DESCONTO PROMOCIONAL.....:  ', 'CO', 'DESCONTO CONCEDIDO.......:  '),"),
        QStringLiteral("              TRIM(TO_CHAR(NSD.PERCENTUAL, '990.00')), '%'),"),
        QStringLiteral("       NULL, NULL, NULL, NULL, NULL, 0"),
        QStringLiteral("  FROM KORVA_MAT.NOTA_SAIDA_DESCONTO NSD"),
        QStringLiteral("  JOIN KORVA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN ON DCN.SEQUENCIAL_NOTA_SAIDA = NSD.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral(" WHERE NSD.TIPO <> 'ES' AND DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE"),
        QStringLiteral(" ORDER BY 11, 1")};
}

QStringList SqlNotasDevolvidas(const QString& programa)
{
    return {Inicio(" SELECT", programa) + QStringLiteral(" NS.NOTA_SAIDA, NS.DATA_EMISSAO"),
            QStringLiteral("  FROM KORVA_MAT.NOTA_SAIDA NS"),
            QStringLiteral("  JOIN KORVA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN ON DCN.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"),
            QStringLiteral(" WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE")};
}

// Takes only positions, not a whole form, so it can serve a caller that has its own query. It
// leaves out the hora cell, which the overload for FormularioUmaPagina adds.
void ImprimeCabecalho(TRDprint& rd, db::Dataset& v, const struct Cabecalho& c, double numero)
{
    Imprime(rd, c.xx, QStringLiteral("XX"));
    Imprime(rd, c.numero, FormatFloat(QStringLiteral("000000"), numero), TFontes{TFonte::expandido});
    ImprimeCliente(rd, v, c);
}

// Reads its cells by alias, so whatever query stands behind v must supply the names that
// SqlDevolucoes and SqlEndereco give.
void ImprimeCliente(TRDprint& rd, db::Dataset& v, const struct Cabecalho& c)
{
    const auto t = [&](const char* campo) { return Texto(v, campo); };
    Imprime(rd, c.natureza, t("DESCRICAO_NATUREZA_OPERACAO").left(40), c.fonteNatureza);
    Imprime(rd, c.cfop, t("CODIGO_NATUREZA_OPERACAO"));
    Imprime(rd, c.cliente, t("RAZAO_SOCIAL_CLIENTE"));
    Imprime(rd, c.documento, familia_nota_saida::DocumentoCliente(t("TIPO_PESSOA"), t("CGC_CLIENTE")));
    Imprime(rd, c.emissao, t("DATA_EMISSAO"));
    Imprime(rd, c.endereco, t("ENDERECO_CLIENTE"));
    Imprime(rd, c.bairro, t("BAIRRO_CLIENTE"));
    Imprime(rd, c.cep, t("CEP_CLIENTE"));
    Imprime(rd, c.entrada, t("DATA_ENTRADA"));
    Imprime(rd, c.cidade, t("CIDADE_CLIENTE"));
    Imprime(rd, c.fone, t("FONE_CLIENTE"));
    Imprime(rd, c.uf, t("UF_CLIENTE"));
    Imprime(rd, c.inscricao, t("INSCRICAO_ESTADUAL_CLIENTE"));
}

void ImprimeNotasDevolvidas(TRDprint& rd, db::Dataset& notas, const NotasDevolvidas& b)
{
    // Without invoices not even the heading is printed.
    if (b.cabecalho == 0 || notas.isEmpty())
        return;
    rd.Imp(b.cabecalho, b.coluna, QStringLiteral("ENTRADA DEVOLUCAO REFERENTE A:"));
    notas.first();
    // Invoice k goes k rows below the heading: with cabecalho 30 and maximo 3 the rows are 31 to
    // 33, and further invoices are not listed.
    for (int k = 1; k <= b.maximo && !notas.eof(); ++k, notas.next())
        rd.Imp(b.cabecalho + k, b.coluna,
               QStringLiteral("NOTA FISCAL Nro. ") + Texto(notas, "NOTA_SAIDA") + QStringLiteral(" EMITIDA EM: ") +
                   Texto(notas, "DATA_EMISSAO"));
}

// Sets the text and address parameters of devolucoes but leaves it closed for the caller to open.
// sql is called once, before this returns, so it may capture locals by reference.
void DevolucoesDaPropriedade(QObject* owner, db::Query& devolucoes, const QString& programa,
                             const std::function<QStringList(bool)>& sql)
{
    auto* propriedade = new db::Query(owner);
    propriedade->setSql(SqlPropriedade(programa));
    // An unset property converts to 0, which normally finds no row and so leads to the customer's
    // address.
    propriedade->paramByName(QStringLiteral("propriedade")).setAsFloat(layouts::Contexto().propriedadeRural.toDouble());
    propriedade->open();
    const bool daPropriedade = !propriedade->isEmpty();
    devolucoes.setSql(sql(daPropriedade));
    // The parameters exist only in the property variant and only after setSql, hence the test and
    // the place of this loop. Each name serves both as the field read and as the parameter bound.
    if (daPropriedade)
        for (const char* campo : {"endereco", "bairro", "inscricao_produtor", "cidade", "cep", "uf"})
            devolucoes.paramByName(QString::fromLatin1(campo)).setAsString(Texto(*propriedade, campo));
}

void PreparaDevolucoes(QObject* owner, db::Query& devolucoes, const FormularioUmaPagina& f)
{
    DevolucoesDaPropriedade(owner, devolucoes, f.programa, [&](bool propriedade) { return SqlDevolucoes(f, propriedade); });
}

void ImprimeCabecalho(TRDprint& rd, db::Dataset& v, const FormularioUmaPagina& f, double numero)
{
    ImprimeCabecalho(rd, v, f.cabecalho, numero);
    // HORA_ENTRADA is selected under this same flag, so without it there is no such field to read.
    if (f.hora)
        Imprime(rd, f.cabecalho.hora, Texto(v, "HORA_ENTRADA"));
}

// Both callbacks keep a reference to f, so the form has to live until ImprimeDevolucoes returns.
// rd is dereferenced and must not be null.
void ImprimeUmaPagina(QObject* owner, TRDprint* rd, const FormularioUmaPagina& f)
{
    familia_nota_devolucao::MembroDevolucao membro;
    membro.linhas = f.linhas;
    membro.colunas = f.colunas;
    membro.lpp = f.lpp;
    membro.fonte = S20cpp;
    membro.spooler = f.spooler;
    membro.setup = true;
    membro.numeroDaEntrada = true;
    membro.programa = f.programa;
    membro.devolucoes = [owner, &f](db::Query& devolucoes) { PreparaDevolucoes(owner, devolucoes, f); };
    membro.itens = SqlItens(f.programa);
    // Created once with its text set; Pagina binds the id and opens it for each return. It belongs
    // to owner, so nothing here deletes it.
    auto* notas = new db::Query(owner);
    notas->setSql(SqlNotasDevolvidas(f.programa));
    membro.imprime = [&f, notas](DevolucaoEmCurso& d) { Pagina(d, f, *notas); };
    familia_nota_devolucao::ImprimeDevolucoes(owner, *rd, membro);
}

double EmpresaDaDevolucaoSelecionada(const QString& programa)
{
    const QVariant selecionada = layouts::Contexto().devolucao;
    if (selecionada.isNull())
        throw Exception(QStringLiteral("Nenhuma devolução selecionada para impressão."));
    db::Query empresa;
    empresa.setSql(QStringList{Inicio(" SELECT", programa) + QStringLiteral(" codigo_empresa"),
                               QStringLiteral("  FROM korva_mat.nota_saida ns"),
                               QStringLiteral("  JOIN korva_ven.devolucao_cliente_nota dcn ON dcn.sequencial_nota_saida = ns.sequencial_nota_saida"),
                               QStringLiteral(" WHERE dcn.id_devolucao_cliente = :ID_DEVOLUCAO_CLIENTE")});
    empresa.paramByName(QStringLiteral("ID_DEVOLUCAO_CLIENTE")).setAsFloat(selecionada.toDouble());
    empresa.open();
    // Only the first row is read and the query sets no order, so the result relies on the return's
    // invoices sharing one company.
    return empresa.isEmpty() ? 0 : Numero(empresa, "codigo_empresa");
}

} // namespace korva::devolucao_uma_pagina
