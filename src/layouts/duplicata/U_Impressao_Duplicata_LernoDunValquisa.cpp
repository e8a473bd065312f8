#include "layouts/duplicata/U_Impressao_Duplicata_LernoDunValquisa.h"

#include "core/TabelaExportacoes.h"
#include "core/Utilitarios.h"
#include "layouts/duplicata/FamiliaDuplicata.h"
#include "layouts/manual/FamiliaNotaAvulsa.h"

namespace korva {

using namespace familia_duplicata;
using namespace familia_duplicata::campos;

namespace {

using familia_nota_avulsa::CompletaDireita;

// Titles of collection kind 'CA' of the invoices under key 0, and one line per
// installment of the payment condition of those invoices with no title.
QString Consulta()
{
    return QStringLiteral(R"sql(select /*PRG#4492*/ v.* from (
select 'titulo' tipo,
       tit.sequencial_titulo_receber,
       tit.data_emissao,
       tit.numero_titulo,
       DECODE(c.impressao_vencimento_fat, 'O', tit.data_vencimento_original, tit.data_vencimento) data_vencimento,
       tit.desconto,
       tit.valor,
       TO_CHAR(tit.data_desconto, 'DD/MM/YYYY') data_desconto,
       nf.sequencial_nota_saida,
       nf.nota_saida,
       cli.razao_social,
       concat(cli.endereco, ' ', cli.numero) ENDERECO,
       cli.cep,
       cli.cgc,
       cli.inscricao_estadual,
       cid.descricao,
       cli.bairro,
       cid.uf
  from korva_fin.relacionamento_titulo_receber r,
       korva_fin.titulo_receber tit,
       korva_mat.nota_saida nf,
       korva_fin.cliente cli,
       korva_fin.cidade cid,
       korva_fin.especie_cobranca e,
       korva.config_korva c
 where tit.sequencial_titulo_receber = r.sequencial_titulo_receber
   and NVL(r.sequencial_nota_saida, nf.sequencial_nota_saida) = nf.sequencial_nota_saida
   and NVL(r.sequencial_pedido, 0) = NVL(nf.sequencial_pedido, 0)
   and e.id_especie_cobranca = tit.id_especie_cobranca
   and e.tipo = 'CA'
   and cli.codigo_cliente = nf.codigo_cliente
   and cid.codigo_cidade = cli.codigo_cidade
union all
select 'nota_fiscal' tipo,
       0 sequencial_titulo_receber,
       nf.data_emissao,
       TO_CHAR(nf.nota_saida) numero_titulo,
       nf.data_emissao + pc.quantidade_dias data_vencimento,
       nf.desconto,
       nf.valor_total valor,
       NULL data_desconto,
       nf.sequencial_nota_saida,
       nf.nota_saida,
       cli.razao_social,
       concat(cli.endereco, ' ', cli.numero) ENDERECO,
       cli.cep,
       cli.cgc,
       cli.inscricao_estadual,
       cli.cidade descricao,
       cli.bairro,
       cli.uf
  from korva_mat.nota_saida nf
  join korva_fin.cliente cli on cli.codigo_cliente = nf.codigo_cliente
  left join korva_fin.cidade cid on cid.codigo_cidade = cli.codigo_cidade
  join korva_ven.pedido p on p.sequencial_pedido = nf.sequencial_pedido
  join korva_ven.condicao_pagamento c on c.sequencial_condicao_pagamento = p.sequencial_condicao_pagamento
  join korva_ven.parcela_condicao pc on pc.sequencial_condicao_pagamento = c.sequencial_condicao_pagamento
 where not exists (select 1 from korva_fin.relacionamento_titulo_receber r
                    where NVL(r.sequencial_nota_saida, nf.sequencial_nota_saida) = nf.sequencial_nota_saida
                      and r.sequencial_pedido = nf.sequencial_pedido)
) v
 where v.sequencial_nota_saida in (SELECT NUMERO FROM KORVA.CLAUSULA_IN WHERE CHAVE = 0)
 order by v.nota_saida, v.numero_titulo, v.data_vencimento)sql");
}

const LayoutBruto kLayoutLernoDunValquisa{
    Consulta,
    false,
    {
        {7, {{98, DataEmissao}}},
        {11, Valores(35, 17, 17, 13)},
        {16, {{39, RazaoSocial}}},
        {17,
         {{39, [](const Duplicata& d) { return CompletaDireita(TiraEspacos(d.texto("endereco")), 66); }},
          {10, [](const Duplicata& d) { return d.texto("BAIRRO"); }}}},
        {18, {{39, [](const Duplicata& d) { return CompletaDireita(DescricaoAparada(d), 62); }}, {3, Uf}, {8, Cep}}},
        {19, {{39, CidadeUf}}},
        {20, {{39, Cgc}, {44, InscricaoEstadual}}},
        {22, {{39, Extenso1}}},
        {23, {{39, Extenso2}}},
        {24, {{39, Extenso3}}},
    },
};

} // namespace

void impressao_duplicata_lernodunvalquisa(TRepasseImpressao** Form) { RotinaBruta(Form, kLayoutLernoDunValquisa); }

} // namespace korva

KORVA_EXPORTACAO(A_NotaFaturada, impressao_duplicata_lernodunvalquisa);
