/*
 * These SQL texts feed gerarNFSe, which binds the invoice id to each and picks the tag query by
 * the company's city. The print data is read first, and its text goes back in as a parameter of
 * the tag query. Both tag queries are joined at start-up from their own column list, the shared
 * kOrigem, a city condition and kAgrupa, so those two parts must stay defined above them.
 * gerarNFSe passes whole rows of the tag and item queries to adicionarCamposTx2, so a changed
 * alias or an extra column there changes what that call receives.
 */
#pragma once

// The NFS-e writer's queries: the print data, the standard and the Birigui
// RPS, Birigui's service items and instalments.

#include <QString>

namespace korva::sqlnfse {

// One text of print data over the invoice's receivable titles; null when it has none.
inline const QString kDadosImpressao = QStringLiteral(R"sql(SELECT /*PRG# 8691*/
       CASE WHEN count(t.sequencial_titulo_receber) > 0 THEN
         concat('NumeroFatura=', max(t.numero_titulo),
                '|ValorTotalLiquido=', to_char(sum(t.valor), 'FM9999999999990.00'),
                '|DataVencimentoFatura=',
                CASE WHEN count(t.sequencial_titulo_receber) = 1 THEN to_char(max(t.data_vencimento), 'DD/MM/YYYY')
                     ELSE 'Parcelado' END,
                '|PrestacaoServ=xxxxx',
                '|ValorExtenso=', trim(korva.extenso(sum(t.valor))),
                '|EndCobranca=', max(CASE WHEN c.endereco_cobranca IS NOT NULL
                                          THEN concat(c.endereco_cobranca, ', ', c.numero_cobranca, ' - ',
                                                      c.bairro_cobranca, ' - ', c.cidade_cobranca, '/', c.uf_cobranca)
                                          ELSE concat(c.endereco, ', ', c.numero, ' - ', c.bairro, ' - ', c.cidade,
                                                      '/', c.uf) END))
       END dados_impressao
  FROM korva_mat.nota_saida ns
  JOIN korva_fin.relacionamento_titulo_receber r ON r.sequencial_nota_saida = ns.sequencial_nota_saida
  JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
  LEFT JOIN korva_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
 WHERE ns.id_nota_fiscal = :id_nota_fiscal)sql");

// The invoice, its outbound invoice and its service items, once per invoice.
inline const QString kOrigem = QStringLiteral(R"sql(
  FROM korva_nfe.nota_fiscal nf
  JOIN korva_mat.nota_saida ns ON ns.id_nota_fiscal = nf.id_nota_fiscal
  JOIN korva_mat.item_nota_servico i ON i.sequencial_nota_saida = ns.sequencial_nota_saida
  JOIN korva_fis.empresa e ON e.codigo_empresa = nf.codigo_empresa
  LEFT JOIN korva_ven.entidade en ON en.id_entidade = nf.id_entidade_dest
  LEFT JOIN korva_nfe.parametros p ON p.codigo_empresa = nf.codigo_empresa
 WHERE nf.id_nota_fiscal = :id_nota_fiscal)sql");
// Grouping folds the service items into one row, so that they can be summed. Plain columns of nf,
// ns, e and en are selected without being listed here, which relies on the database deriving them
// from the grouped keys. The environment column of p is listed itself because no key of p is; a
// new column from p or i needs an aggregate or an entry here.
inline const QString kAgrupa = QStringLiteral(R"sql(
 GROUP BY nf.id_nota_fiscal, ns.sequencial_nota_saida, e.codigo_empresa, en.id_entidade, p.identificacao_ambiente_nfe)sql");

inline const QString kTagsNFSe = QStringLiteral(R"sql(SELECT /*PRG# 8692*/
       nf.numero NumeroRps, nf.serie SerieRps, to_char(nf.data_emissao, 'YYYY-MM-DD') DataEmissao,
       '6' TipoTributacao, e.codigo_municipio CodigoCidadePrestacao,
       nf.razao_social RazaoSocialTomador, nf.endereco_dest EnderecoTomador, nf.numero_dest NumeroTomador,
       nf.cidade_dest DescricaoCidadeTomador, nf.codigo_municipio_dest CodigoCidadeTomador, nf.uf_dest UfTomador,
       nf.pais_dest PaisTomador, nf.fone_dest TelefoneTomador, nf.cep_dest CepTomador, nf.bairro_dest BairroTomador,
       nf.documento_dest CpfCnpjTomador, nf.ie_dest InscricaoEstadualTomador,
       CASE WHEN p.identificacao_ambiente_nfe = 2 THEN '555555' ELSE e.inscricao_municipal END
         InscricaoMunicipalPrestador,
       e.razao_social razaoSocialPrestador, ns.codigo_atividade_servico CodigoTributacaoMunicipio,
       en.inscricao_municipal InscricaoMunicipalTomador,
       to_char(sum(round(nvl(i.base_pis, 0) * nvl(i.aliquota_pis, 0) / 100, 2)), 'FM9999999999990.00') ValorPis,
       to_char(sum(round(nvl(i.base_cofins, 0) * nvl(i.aliquota_cofins, 0) / 100, 2)), 'FM9999999999990.00')
         ValorCofins,
       to_char(sum(round(nvl(i.valor_total, 0) * nvl(i.csll, 0) / 100, 2)), 'FM9999999999990.00') ValorCsll,
       to_char(sum(round(nvl(i.valor_total, 0) * nvl(i.irrf, 0) / 100, 2)), 'FM9999999999990.00') ValorIr,
       to_char(sum(round(nvl(i.valor_total, 0) * nvl(i.inss, 0) / 100, 2)), 'FM9999999999990.00') ValorInss,
       to_char(sum(i.quantidade), 'FM9999999999990.###') QuantidadeServicos,
       max(i.descricao) DiscriminacaoServico,
       to_char(max(i.valor_unitario), 'FM9999999999990.0000') ValorUnitarioServico,
       to_char(max(i.aliquota_issqn_nfe), 'FM990.00') AliquotaISS,
       '2' IssRetido, nf.id_nota_fiscal idIntegracao,
       concat(:dados_impressao::varchar, '|Observacao=', ns.observacoes_corpo) dadosimpressao,
       nf.id_nota_fiscal)sql") + kOrigem + QStringLiteral("\n   AND upper(e.cidade) <> 'BIRIGUI'") + kAgrupa;

// The taker's type comes from the length of the document: 11 characters give 'F', anything else, a
// null included, gives 'J'. The notes travel in their own Observacao column here, not joined to
// the print data as in the standard query, and empty print data becomes NULL. Taxes follow the
// same rounding per item. Quantities, prices and descriptions are absent because kItensNFSeBirigui
// supplies them per item. The parameter's capitals match the name gerarNFSe binds in this branch.
inline const QString kTagsNFSeBirigui = QStringLiteral(R"sql(SELECT /*PRG# 8693*/
       nf.numero Numerort, nf.serie codigoseriert, to_char(nf.data_emissao, 'YYYY-MM-DD') DataEmissaoRT,
       '0' NumeroNfd, nf.serie CodSerieDocumento, max(i.codigo_natureza_operacao) CodNaturezaOperacao,
       e.codigo_municipio CodigoCidade,
       CASE WHEN p.identificacao_ambiente_nfe = 2 THEN '555555' ELSE e.inscricao_municipal END
         InscricaoMunicipalEmissor,
       to_char(nf.data_emissao, 'YYYY-MM-DD') DataEmissao,
       nf.razao_social RazaoTomador, nf.razao_social NomeFantasiaTomador, nf.endereco_dest EnderecoTomador,
       nf.numero_dest NumeroEnderecoTomador, nf.cidade_dest CidadeTomador, nf.uf_dest EstadoTomador,
       nf.pais_dest PaisTomador, nf.fone_dest FoneTomador, nf.fone_dest FaxTomador, nf.cep_dest CepTomador,
       nf.bairro_dest BairroTomador, e.email_financeiro EmailTomador,
       CASE WHEN length(nf.documento_dest) = 11 THEN 'F' ELSE 'J' END tppessoa,
       nf.documento_dest CpfCnpjTomador, nf.ie_dest InscricaoEstadualTomador,
       en.inscricao_municipal InscricaoMunicipalTomador, ns.observacoes_corpo Observacao,
       ''::varchar RazaoTransportadora, ''::varchar CpfCnpjTransportadora, ''::varchar EnderecoTransportadora,
       to_char(sum(round(nvl(i.base_pis, 0) * nvl(i.aliquota_pis, 0) / 100, 2)), 'FM9999999999990.00') Pis,
       to_char(sum(round(nvl(i.base_cofins, 0) * nvl(i.aliquota_cofins, 0) / 100, 2)), 'FM9999999999990.00') Cofins,
       to_char(sum(round(nvl(i.valor_total, 0) * nvl(i.csll, 0) / 100, 2)), 'FM9999999999990.00') Csll,
       to_char(sum(round(nvl(i.valor_total, 0) * nvl(i.irrf, 0) / 100, 2)), 'FM9999999999990.00') Irrf,
       to_char(sum(round(nvl(i.valor_total, 0) * nvl(i.inss, 0) / 100, 2)), 'FM9999999999990.00') Inss,
       ''::varchar DescDeducoesConstrucao, '0' TotalDeducoesConstrucao, 'True' TributadoNoMunicipio,
       nullif(:DADOS_IMPRESSAO::varchar, '') DADOSIMPRESSAO, nf.id_nota_fiscal idIntegracao,
       nf.id_nota_fiscal)sql") + kOrigem + QStringLiteral("\n   AND upper(e.cidade) = 'BIRIGUI'") + kAgrupa;

// Gives one row per service item, unsummed, in item order, and gerarNFSe wraps each row in its own
// INCLUIRSERVICO block. There is no city condition here: the choice is made by the caller, which
// opens this query in the Birigui branch alone. The formats fix the decimals with a point, so a
// unit price of 12.5 leaves as 12.5000 and a rate of 5 as 5.00.
inline const QString kItensNFSeBirigui = QStringLiteral(R"sql(SELECT /*PRG# 8694*/
       to_char(i.quantidade, 'FM9999999999990.###') Quantidade, i.descricao Descricao,
       ns.codigo_atividade_servico Codatividade, to_char(i.valor_unitario, 'FM9999999999990.0000') ValorUnitario,
       to_char(i.aliquota_issqn_nfe, 'FM990.00') Aliquota, 'False' ImpostoRetido
  FROM korva_mat.nota_saida ns
  JOIN korva_mat.item_nota_servico i ON i.sequencial_nota_saida = ns.sequencial_nota_saida
 WHERE ns.id_nota_fiscal = :id_nota_fiscal
 ORDER BY i.sequencial_item_nota_servico)sql");

// The window count puts the number of titles on each row, which lets gerarNFSe decide on
// instalment blocks before it loops. The joins are inner, so an invoice without titles gives no
// row, and the caller tests for that first. The sort names t.data_vencimento on purpose of order:
// the bare name would mean the formatted text, in which 02/03 comes before 10/01.
inline const QString kFaturaNFSe = QStringLiteral(R"sql(SELECT /*PRG# 8695*/
       to_char(t.valor, 'FM9999999999990.00') valor, t.numero_titulo, to_char(t.data_vencimento, 'DD/MM/YYYY')
       data_vencimento, count(*) OVER () cont
  FROM korva_mat.nota_saida ns
  JOIN korva_fin.relacionamento_titulo_receber r ON r.sequencial_nota_saida = ns.sequencial_nota_saida
  JOIN korva_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber
 WHERE ns.id_nota_fiscal = :id_nota_fiscal
 ORDER BY t.data_vencimento, t.numero_titulo)sql");

} // namespace korva::sqlnfse
