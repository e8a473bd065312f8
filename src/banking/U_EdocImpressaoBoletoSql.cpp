/*
 * Builds the SQL texts that feed the filling of a boleto: the title query in its four forms and
 * the smaller lookups around it. The title query is one shared text, Titulos, whose places between
 * # signs are filled by textoTitulos from two tables, first Diferencas and then Lugares, so a
 * change in Titulos reaches all four forms at once. The four functions build a new string at each
 * call, while the other texts are constants. Values stay as named parameters for the caller to
 * bind, and the selected titles and invoices are read from korva.clausula_in under keys 10 and 9,
 * so those rows must exist before the query opens.
 */
#include "banking/U_EdocImpressaoBoletoSql.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace korva::boleto_sql {

namespace {

// The two title texts differ in a few places only; each place is one row.
struct Diferenca {
    // The marker exactly as Titulos spells it, with both # signs. The leading sign matters: it
    // keeps #BANCO# from matching inside #INSTRUCAO_BANCO# or #FILTRO_BANCO#, which end in the
    // same letters.
    const char* marca;
    // Goes in when avulso is false, which includes both invoicing forms, so a change here reaches
    // three of the four title texts.
    QString laser;
    // Goes in only for BoletoAvulso. An empty string removes the place, so a row that can be empty
    // must carry its own comma or "and", as #PLUGBOLETO# and #INSTRUCAO_BANCO# do.
    QString avulso;
};

// The invoice of the title: the laser text reaches the invoices of the
// relation's order too, and the invoice selection stands inside it as well.
const QString NotaLaser = uR"sql(left join (select r.sequencial_titulo_receber, ns.sequencial_nota_saida, ns.nota_saida,
                    ns.valor_total, p.numero_pedido, p.codigo_representante
               from korva_fin.relacionamento_titulo_receber r
               join korva_mat.nota_saida ns
                 on ns.sequencial_nota_saida = r.sequencial_nota_saida
                 or (r.sequencial_nota_saida is null and ns.sequencial_pedido = r.sequencial_pedido)
               left join korva_ven.pedido p on p.sequencial_pedido = ns.sequencial_pedido
              where 1 = 1
              /*CRITERIO-01(I)*/ and ns.sequencial_nota_saida in (select numero from korva.clausula_in where chave = 9) /*CRITERIO-01(F)*/
            ) nf on nf.sequencial_titulo_receber = tr.sequencial_titulo_receber)sql"_s;
// An inner join, so a title with no invoice directly in its relation returns no row, where the
// laser text also tries the order and may leave the invoice columns null. It must expose the same
// column names as NotaLaser, because Titulos reads nf.nota_saida, nf.valor_total and
// nf.numero_pedido whichever is used. A title related to two invoices gives two rows: the select
// is distinct, but the invoice key is among its columns.
const QString NotaAvulso = uR"sql(join (select r.sequencial_titulo_receber, ns.sequencial_nota_saida, ns.nota_saida,
               ns.valor_total, p.numero_pedido, p.codigo_representante
          from korva_fin.relacionamento_titulo_receber r
          join korva_mat.nota_saida ns on ns.sequencial_nota_saida = r.sequencial_nota_saida
          left join korva_ven.pedido p on p.sequencial_pedido = ns.sequencial_pedido
       ) nf on nf.sequencial_titulo_receber = tr.sequencial_titulo_receber)sql"_s;

// Must stand after NotaLaser and NotaAvulso, since its rows copy them while the file's constants
// are built in order of definition. The rows change results as well as form. With #BANCO# as a
// left join, a title whose bank is not found is kept, and as a join it is dropped. The laser
// customer document loses its dots, slash and hyphen, while the avulso one stays as stored. Only
// the laser abatement sum leaves out instructions marked nao_enviar for the title's bank, and only
// the laser text returns tipo_impressao_plugboleto.
const Diferenca Diferencas[] = {
    {"#NOTA#", NotaLaser, NotaAvulso},
    {"#BANCO#", u"left join"_s, u"join"_s},
    {"#CNPJ_CLIENTE#", u"replace(replace(replace(cli.cgc, '.', ''), '/', ''), '-', '')"_s, u"cli.cgc"_s},
    {"#COBRANCA#", u"nullif(trim(concat(cli.endereco_cobranca, ' ', cli.numero_cobranca)), '') is not null"_s,
     u"nullif(cli.endereco_cobranca, '') is not null"_s},
    {"#REPRESENTANTE#", u"nf.codigo_representante"_s, u"tr.codigo_representante"_s},
    {"#ENDERECO_EMPRESA#",
     u"case when emp_ct.endereco is not null then concat(emp_ct.endereco, ', ', emp_ct.numero, ' ', emp_ct.bairro) "
     "else concat(emp.endereco, ', ', emp.numero, ' ', emp.bairro) end"_s,
     u"concat(emp.endereco, ', ', emp.numero, ' ', emp.bairro)"_s},
    {"#PLUGBOLETO#", u"nvl(cc.tipo_impressao_plugboleto, 0) tipo_impressao_plugboleto,"_s, QString()},
    {"#INSTRUCAO_BANCO#",
     u"and not exists (select 1 from korva_fin.instrucao_banco ib where ib.codigo_instrucao_cobranca = "
     "it.codigo_instrucao_cobranca and ib.codigo_banco = tr.codigo_banco and ib.nao_enviar = 1)"_s,
     QString()},
    {"#OPERACAO_DAYCOVAL#", u"ct.codigo_operacao"_s, u"pc.codigo_operacao"_s},
    {"#CEDENTE_DAYCOVAL#", u"nvl(ct.codigo_cedente, cc.codigo_cedente)"_s, u"pc.codigo_cedente"_s},
    {"#DIGITO_DAYCOVAL#", u"nvl(ct.digito_cedente, cc.digito_cedente)"_s, u"pc.digito_cedente"_s},
};

// The account is the title's own when it has one, else the bank's default
// (ca); ct, cc and ctc are the title's own, the default and the correspondent.
// Bank 756's parcel is "001" in both texts.
const QString Titulos = uR"sql(select /*PRG# 9070*/ t.*,
       case when nvl(t.dias_protesto, 0) > 0
            then to_char(t.data_vencimento + make_interval(days => t.dias_protesto::integer), 'DD/MM/YYYY') end data_protesto,
       round(t.valor * t.desconto / 100, 2) valor_desconto,
       concat(to_char(t.data_vencimento, 'DDD'), substr(to_char(t.data_vencimento, 'YYYY'), 4, 1)) vencimento_juliano,
       korva_fin.pkg_remessa__formata_codigo_cedente(t.codigo_banco, concat(t.codigo_cedente, t.digito_cedente))
         codigo_cedente_formatado
  from (select distinct
               tr.sequencial_titulo_receber, tr.data_emissao, tr.numero_titulo_banco, tr.desconto, tr.data_desconto,
               tr.mora_diaria, tr.seq_conta_correspondente, tr.banco_correspondente, tr.supplier_codigo_autorizacao,
               tr.codigo_empresa_local empresa_local,
               #NUMERO_TITULO# numero_titulo,
               (select nvl(case b.numero_documento_boleto when 'P' then p1.numero_pedido::text
                                                          when 'N' then n1.nota_saida::text
                                                          else tr.numero_titulo end, tr.numero_titulo)
                  from korva_fin.relacionamento_titulo_receber r1
                  left join korva_mat.nota_saida n1 on n1.sequencial_nota_saida = r1.sequencial_nota_saida
                  left join korva_ven.pedido p1 on p1.sequencial_pedido = r1.sequencial_pedido
                 where r1.sequencial_titulo_receber = tr.sequencial_titulo_receber
                 order by r1.id_relacionamento_titulo_receber
                 limit 1) numero_documento,
               case when :OPCAO_VALOR::integer = 2 then :DATA_BASE::timestamp
                    when e.impressao_vencimento_fat = 'O' then tr.data_vencimento_original
                    else tr.data_vencimento end data_vencimento,
               to_char(case when e.impressao_vencimento_fat = 'O' then tr.data_vencimento_original
                            else tr.data_vencimento end, 'DDMMYY') data_vencimento_hsbc,
               nvl(case :OPCAO_VALOR::integer
                     when 0 then #VALOR_TITULO#
                     when 1 then korva_fin.pkg_titulo_receber__valor_aberto(tr.sequencial_titulo_receber,
                                   case when nvl(tr.codigo_indice, 1) = 1 then korva.sysdate() else :DATA_BASE::timestamp end)
                     else korva_fin.pkg_titulo_receber__valor_atualizado(tr.sequencial_titulo_receber, :DATA_BASE::timestamp)
                   end, 0) valor,
               round(tr.valor * tr.multa / 100, 2) valor_multa,
               cli.razao_social, cli.razao_social nome_cliente,
               #CNPJ_CLIENTE# cnpj_cliente,
               cli.tipo_pessoa tipo_inscricao, cli.codigo_cliente,
               case when #COBRANCA# then concat(cli.endereco_cobranca, ' ', cli.numero_cobranca)
                    else concat(cli.endereco, ' ', cli.numero) end endereco,
               case when #COBRANCA# then cli.bairro_cobranca else cli.bairro end bairro,
               korva.so_numero(case when #COBRANCA# then cli.cep_cobranca else cli.cep end) cep,
               cid.descricao cidade, cid.uf,
               concat(cli.endereco, ' ', cli.numero, ' - ', cli.bairro) endereco_bairro_cliente,
               concat('CEP: ', cli.cep_cobranca, ' - ', cli.cidade_cobranca) cep_cidade_cliente,
               #REPRESENTANTE# codigo_representante,
               concat(cli.codigo_cliente, '/', #REPRESENTANTE#) codigo_cliente_representante,
               emp.codigo_empresa, emp.cgc cnpj, emp.razao_social nome_empresa, emp.email_financeiro,
               case when emp_ct.cep is not null then concat(emp_ct.cep, ' ', cid_ct.descricao, ' ', cid_ct.uf)
                    else concat(emp.cep, ' ', cid_emp.descricao, ' ', cid_emp.uf) end complemento_cedente,
               e.valor_minimo valor_minimo_boleto, e.taxa_adicional, e.multa, e.percentual_mora_diaria,
               e.impressao_vencimento_fat, e.id_especie_cobranca,
               nvl(e.nao_emite_boleto_faturamento, 0) nao_emite_boleto_faturamento,
               nvl(e.tipo_identificador_boleto, 4) tipo_identificador_boleto,
               nvl(e.cobranca_registrada, 1) cobranca_registrada,
               e.codigo_carteira carteira, ctr.carteira_impressao, ctr.especie_boleto, ctr.dias_protesto,
               nvl(ctr.tipo_cobranca, 0) tipo_cobranca_carteira,
               ' ' instrucao, ' ' observacao_especie,
               case when cli.utiliza_mora_diaria = 1 then cli.percentual_mora_diaria
                    else e.percentual_mora_diaria end / 100 mora,
               b.codigo_banco, b.numero_documento_boleto,
               case when tr.seq_conta_correspondente is not null then bc.local_pagamento
                    else b.local_pagamento end local_pagamento,
               ca.nome nome_cedente, ca.imprime_endereco_cedente, ca.uso_banco_cobranca, ca.imprime_digito_verificador,
               ca.nosso_numero_regra_padrao, ca.aceite_cobranca, ca.codigo_empresa_banco,
               ca.identificacao_empresa_cobranca, ca.utiliza_cobrebemx, ca.linha_digitavel_recib_pagador,
               ca.nome_beneficiario, ca.nosso_numero_ini, ca.nosso_numero_fim, ca.prefixo_boleto,
               ca.quantidade_resta_msg, ca.flag_mensagem,
               ca.sequencial_conta_corrente seq_conta_corrente_default, ca.numero_conta conta_corrente_default,
               ca.digito digito_conta_corrente_default, ca.id_tipo_conta tipo_conta,
               nvl(ca.cip, '000') cip,
               case when ca.imprime_endereco_cedente = 1
                    then concat(ca.endereco, ',', ca.numero, ' - ', ca.bairro, ' - ', ca.cidade, ' - ', ca.uf,
                                ' - CEP: ', ca.cep)
                    else #ENDERECO_EMPRESA# end endereco_cedente,
               case when b.tipo_numeracao_boleto = 'B' then b.codigo_empresa_banco else ca.codigo_cedente end codigo_cedente,
               case when b.tipo_numeracao_boleto = 'B' then b.digito_empresa_banco else ca.digito_cedente end digito_cedente,
               case when tr.seq_conta_correspondente is not null then ctc.imprime_sacador_avalista
                    else ca.imprime_sacador_avalista end imprime_sacador_avalista,
               case when tr.seq_conta_correspondente is not null then ctc.sacador_avalista
                    else ca.sacador_avalista end sacador_avalista,
               nvl(case when tr.seq_conta_correspondente is not null then ctc.cpf_cnpj_avalista
                        else ca.cpf_cnpj_avalista end, emp.cgc) sacador_avalista_cnpj,
               case when tr.seq_conta_correspondente is not null then ctc.boleto_responsabilidade
                    else nvl(ca.boleto_responsabilidade, 'B') end boleto_responsabilidade,
               ct.codigo_convenio_pagamento,
               #OPERACAO_DAYCOVAL# operacao_daycoval,
               #CEDENTE_DAYCOVAL# codigo_cedente_daycoval,
               #DIGITO_DAYCOVAL# digito_cedente_daycoval,
               nf.nota_saida, nf.sequencial_nota_saida,
               i.complemento,
               nvl((select sum(case when ic.tipo_modificacao = 'S' then -1 else 1 end
                               * nvl(nullif(replace(korva.retira_espacos(it.complemento), ',', '.'), '')::numeric, 0))
                      from korva_fin.instrucao_titulo it
                      join korva_fin.instrucao_cobranca ic on ic.codigo_instrucao_cobranca = it.codigo_instrucao_cobranca
                     where it.sequencial_titulo_receber = tr.sequencial_titulo_receber
                       and ic.campo_modificacao = 'A' and ic.tipo_complemento = 'N'
                       #INSTRUCAO_BANCO#), 0) desconto_abatimento,
               case when b.codigo_banco = 756 then '001' else korva_fin.parcela(tr.sequencial_titulo_receber) end parcela,
               #PLUGBOLETO#
               nvl(tr.situacao_aprovacao, 'A') situacao_aprovacao
          from korva_fin.titulo_receber tr
          join korva_fin.cliente cli on cli.codigo_cliente = tr.codigo_cliente
          left join korva_fin.cep cep on cep.cep = case when #COBRANCA# then cli.cep_cobranca else cli.cep end
          left join korva_fin.cidade cid on cid.codigo_cidade = cep.codigo_cidade
          join korva_fin.especie_cobranca e on e.id_especie_cobranca = tr.id_especie_cobranca and e.tipo = 'CO'
          join korva_fis.empresa emp on emp.codigo_empresa = tr.codigo_empresa
          left join korva_fin.cep cep_emp on cep_emp.cep = emp.cep
          left join korva_fin.cidade cid_emp on cid_emp.codigo_cidade = cep_emp.codigo_cidade
          #BANCO# korva_fin.banco b on b.codigo_banco = tr.codigo_banco
          left join korva_fin.conta_corrente cc on cc.sequencial_conta_corrente = b.sequencial_conta_corrente
          left join korva_fin.conta_corrente ct on ct.sequencial_conta_corrente = tr.sequencial_conta_corrente
          left join korva_fin.conta_corrente ca
            on ca.sequencial_conta_corrente = nvl(tr.sequencial_conta_corrente, b.sequencial_conta_corrente)
          left join korva_fin.conta_corrente ctc on ctc.sequencial_conta_corrente = tr.seq_conta_correspondente
          left join korva_fin.agencia agc on agc.sequencial_agencia = ctc.sequencial_agencia
          left join korva_fin.banco bc on bc.codigo_banco = agc.codigo_banco
          left join korva_fin.parametros_cobranca pc on pc.sequencial_conta_corrente = ca.sequencial_conta_corrente
          left join korva_fis.empresa emp_ct on emp_ct.codigo_empresa = ct.codigo_empresa
          left join korva_fin.cep cep_ct on cep_ct.cep = emp_ct.cep
          left join korva_fin.cidade cid_ct on cid_ct.codigo_cidade = cep_ct.codigo_cidade
          left join korva_fin.carteira ctr on ctr.codigo_banco = tr.codigo_banco and ctr.codigo_carteira = e.codigo_carteira
          left join korva_fin.instrucao_cliente i on i.codigo_cliente = tr.codigo_cliente
          #NOTA#
         where tr.data_baixa is null
           #FILTRO_BANCO#
           /*CRITERIO-00(I)*/ and tr.sequencial_titulo_receber in (select numero from korva.clausula_in where chave = 10) /*CRITERIO-00(F)*/
           /*CRITERIO-01(I)*/ and nf.sequencial_nota_saida in (select numero from korva.clausula_in where chave = 9) /*CRITERIO-01(F)*/
       ) t)sql"_s;

// The invoicing prints read the laser text with three places of their own:
// the title value by its index at the base date, the bank asked (0: every
// bank) and, for marchant load lists, the invoice as document and value.
enum class Variante { Servico, Faturamento, Marchant };
// Chosen by Variante, independently of the laser or avulso choice. A new Variante needs a field
// here, a value in each row of Lugares and a branch in textoTitulos; without the branch it
// silently gets the servico text.
struct Lugar {
    // Same rule as in Diferenca: the full marker with both # signs, and no marker shared between
    // the two tables, because the first loop would already have used it up.
    const char* marca;
    // Also the fallback, used for any Variante that the choice in textoTitulos does not name.
    QString servico;
    // May bring in parameters the service form lacks, such as :BANCO, which the caller of that
    // form then has to bind.
    QString faturamento;
    // Reads the invoice columns from nf, so it depends on the join that #NOTA# puts into the same
    // text.
    QString marchant;
};
// The bank's numero_documento_boleto decides: 'P' prints the order number, 'N' the invoice number
// and anything else the title's own. The outer nvl covers a missing order or invoice: a title
// numbered 500 at a 'P' bank prints order 81 when nf has it, and 500 when it does not. The casts
// to text let the three kinds of number share one case.
const QString NumeroTitulo = uR"sql(nvl(case b.numero_documento_boleto when 'P' then nf.numero_pedido::text
                                                  when 'N' then nf.nota_saida::text
                                                  else tr.numero_titulo end, tr.numero_titulo))sql"_s;
// Index 1, or none, keeps the value as it is; another index multiplies it by its value at the base
// date, so 200.00 at an index value of 5.5 becomes 1100.00. Titulos uses this place only when
// :OPCAO_VALOR is 0, and its nvl turns a null product into 0.
const QString ValorIndice = u"tr.valor * case when nvl(tr.codigo_indice, 1) = 1 then 1 "
                            "else korva_fin.valor_indice(tr.codigo_indice, :DATA_BASE::timestamp) end"_s;
// With :BANCO at 104 only that bank's titles pass. With 0 the bank is compared with itself, which
// is true for each title that has a bank row but not for a null, so titles without a bank are left
// out even then, although the laser join had kept them. A null :BANCO matches nothing. The casts
// give the parameter a type, since it is compared with constants inside decode.
const QString FiltroBanco =
    u"and b.codigo_banco = decode(:BANCO::numeric, 0::numeric, b.codigo_banco, :BANCO::numeric)"_s;
// Must stand after the three strings it copies. The service form has an empty bank filter, so its
// text holds no :BANCO parameter. The marchant form has no fallback for the number: it is the
// invoice's or null. Its value is the total of the whole invoice, not the title's share.
const Lugar Lugares[] = {
    {"#NUMERO_TITULO#", NumeroTitulo, NumeroTitulo, u"nf.nota_saida::text"_s},
    {"#VALOR_TITULO#", u"tr.valor"_s, ValorIndice, u"nf.valor_total"_s},
    {"#FILTRO_BANCO#", QString(), FiltroBanco, FiltroBanco},
};

// The only place where the title text is put together. No replacement text contains a marker, so
// neither the order of the rows nor the order of the two loops affects the result; a replacement
// holding a marker of its own would end that.
QString textoTitulos(bool avulso, Variante v = Variante::Servico)
{
    // The copy leaves Titulos untouched for the next call. Its outer select exists because it
    // reuses values worked out inside: 200.00 with a 5 percent discount gives valor_desconto
    // 10.00, a due date of 10/02/2025 with 5 protest days gives data_protesto 15/02/2025, and the
    // same date gives vencimento_juliano 0415, day 041 of the year and the year's last digit. With
    // :OPCAO_VALOR at 2 the due date becomes the base date, while data_vencimento_hsbc keeps the
    // title's. The fine is always worked out on tr.valor, not on the updated value.
    QString s = Titulos;
    // replace changes every occurrence, which the text relies on: #COBRANCA# stands in the street,
    // district and postal code columns and again in the join that finds the city, and all of them
    // must test the same condition or the address would mix the billing and the main one.
    for (const Diferenca& d : Diferencas)
        s.replace(QString::fromLatin1(d.marca), avulso ? d.avulso : d.laser);
    // Takes one column of each row by v. The service column comes last, as the case for whatever
    // is neither invoicing form.
    for (const Lugar& l : Lugares)
        s.replace(QString::fromLatin1(l.marca), v == Variante::Faturamento ? l.faturamento
                                                 : v == Variante::Marchant  ? l.marchant
                                                                            : l.servico);
    // By now each marker of Titulos has been replaced by a row of one of the tables. A marker
    // added to Titulos without a row would not be noticed here and would go to the database as it
    // stands.
    return s;
}

} // namespace

// Selection key 9 stands twice in this text, inside the invoice join and in the final filter. The
// inner one alone would not be enough, since the left join keeps titles with no selected invoice
// and just leaves their invoice columns null. Both places have to change together.
QString BoletoLaser() { return textoTitulos(false); }
// Here key 9 stands only in the final filter, because NotaAvulso has no selection of its own. The
// agent comes from the title instead of the order.
QString BoletoAvulso() { return textoTitulos(true); }
// Needs :BANCO bound besides :OPCAO_VALOR and :DATA_BASE, and the base date counts even with
// option 0, where it picks the index value.
QString BoletoFaturamento() { return textoTitulos(false, Variante::Faturamento); }
// Binds the same parameters as BoletoFaturamento. Only numero_titulo becomes the invoice number;
// numero_documento still follows the bank's rule. The invoice total is used with option 0 alone,
// since the other options ask the database functions for the title's own open or updated value.
QString BoletoFaturamentoMarchant() { return textoTitulos(false, Variante::Marchant); }

// Brings two accounts into one row: each branch of the union fills its own columns and leaves the
// other's null, and max, which ignores nulls, joins them. With a default account at agency 0012
// and a correspondent at 0340, the row holds both. As an aggregate without grouping it returns one
// row even when neither account exists, so a missing account shows as null columns and not as an
// empty result. A null :SEQ_CONTA_CORRESPONDENTE simply leaves the correspondent columns null.
const QString AgenciaBoleto = uR"sql(select /*PRG# 9070*/
       max(t.codigo_agencia_default) codigo_agencia_default, max(t.digito_agencia_default) digito_agencia_default,
       max(t.numero_conta_default) numero_conta_default, max(t.digito_conta_default) digito_conta_default,
       max(t.prefixo_boleto_default) prefixo_boleto_default,
       max(t.codigo_agencia_correspondente) codigo_agencia_correspondente,
       max(t.digito_agencia_correspondente) digito_agencia_correspondente,
       max(t.numero_conta_correspondente) numero_conta_correspondente,
       max(t.digito_conta_correspondente) digito_conta_correspondente,
       max(t.prefixo_boleto_correspondente) prefixo_boleto_correspondente,
       max(t.posto_agencia) posto_agencia
  from (select a.codigo_agencia::text codigo_agencia_default, a.digito::text digito_agencia_default,
               c.numero_conta::text numero_conta_default, c.digito::text digito_conta_default,
               c.prefixo_boleto::text prefixo_boleto_default,
               null::text codigo_agencia_correspondente, null::text digito_agencia_correspondente,
               null::text numero_conta_correspondente, null::text digito_conta_correspondente,
               null::text prefixo_boleto_correspondente, c.posto_agencia::text posto_agencia
          from korva_fin.conta_corrente c
          left join korva_fin.agencia a on a.sequencial_agencia = c.sequencial_agencia
         where c.sequencial_conta_corrente = :SEQUENCIAL_CONTA_CORRENTE
        union all
        select null, null, null, null, null,
               a.codigo_agencia, a.digito, c.numero_conta, c.digito, c.prefixo_boleto, c.posto_agencia
          from korva_fin.conta_corrente c
          left join korva_fin.agencia a on a.sequencial_agencia = c.sequencial_agencia
         where c.sequencial_conta_corrente = :SEQ_CONTA_CORRESPONDENTE) t)sql"_s;

// With the METODO_E invoicing the local companies 1 and 2 are read as 3 and 4.
const QString DadosCedente = uR"sql(select /*PRG# 9070*/ e.razao_social cedente, e.cgc, e.endereco, e.cep, e.bairro,
       e.cidade, e.uf
  from korva_fis.empresa e
 where e.codigo_empresa = case when (select c.calculo_faturamento from korva.config_korva c limit 1) = 'METODO_E'
                                    and :EMPRESA::numeric in (1, 2)
                               then :EMPRESA::numeric + 2 else :EMPRESA::numeric end)sql"_s;

// Returns no row for a company without sales parameters. valor_minimo_boleto and taxa_adicional
// exist under the same names in the title query, but there they come from the title's billing kind
// and here from the company, so the two sources can differ for one title.
const QString Parametros = uR"sql(select /*PRG# 9070*/ p.valor_minimo_boleto, p.taxa_adicional,
       p.desconto_abatimento_boleto
  from korva_ven.parametros p
 where p.codigo_empresa = :codigo_empresa)sql"_s;

// Kept apart from Parametros because the finance parameters are a table of their own, in another
// schema, and a company may have a row in one and not in the other.
const QString ParametrosFinanceiro = uR"sql(select /*PRG# 9070*/ p.imprime_comprovante_entrega,
       p.caminho_imagens_cobrebemx
  from korva_fin.parametros p
 where p.codigo_empresa = :CODIGO_EMPRESA)sql"_s;

// The account's flag decides, not its text: with the flag at 1 an empty account template is
// returned empty and the bank's is not tried, whereas the invoicing version below goes by the
// text. The gerar_obs_padrao_variaveis switch counts only together with the account's template and
// is 0 with the bank's. An unknown or null account falls back to the bank's template through the
// left join, while an unknown bank returns no row.
const QString ObservacaoBanco = uR"sql(select case when c.utiliza_observacao_boleto = 1 then c.observacao_boleto
            else b.observacao_boleto end observacao_boleto,
       case when c.utiliza_observacao_boleto = 1 then nvl(c.gerar_obs_padrao_variaveis, 0)
            else 0 end gerar_obs_padrao_variaveis
  from korva_fin.banco b
  left join korva_fin.conta_corrente c on c.sequencial_conta_corrente = :SEQUENCIAL_CONTA_CORRENTE
 where b.codigo_banco = :BANCO)sql"_s;

// The invoicing prints' template: the account's own when it holds more than
// blanks and line breaks, else the bank's; no sentence switch.
const QString ObservacaoBancoFaturamento = uR"sql(select /*PRG# 4405*/
       case when nullif(korva.retira_espacos_enter(c.observacao_boleto), '') is not null then c.observacao_boleto
            else b.observacao_boleto end observacao_boleto,
       0 gerar_obs_padrao_variaveis
  from korva_fin.banco b
  left join korva_fin.conta_corrente c on c.sequencial_conta_corrente = :SEQUENCIAL_CONTA_CORRENTE
 where b.codigo_banco = :BANCO)sql"_s;

// The template's lookups, by the title key.
const QString NumeroNota = uR"sql(select /*PRG# 9070*/ n.nota_saida
  from korva_fin.relacionamento_titulo_receber r
  join korva_mat.nota_saida n on n.sequencial_nota_saida = r.sequencial_nota_saida
 where r.sequencial_titulo_receber = :SEQUENCIAL_TITULO_RECEBER
 order by r.id_relacionamento_titulo_receber
 limit 1)sql"_s;

// The inner join drops relation rows without an order before the limit applies, so the first row
// that has one wins. With relation 1 holding only an invoice, 2 order 50 and 3 order 60, the
// result is 50. The numero_documento column of Titulos works differently: it takes the first
// relation row whatever it holds and falls back to the title number. Without any order there is no
// row.
const QString NumeroPedido = uR"sql(select /*PRG# 9070*/ p.numero_pedido
  from korva_fin.relacionamento_titulo_receber r
  join korva_ven.pedido p on p.sequencial_pedido = r.sequencial_pedido
 where r.sequencial_titulo_receber = :SEQUENCIAL_TITULO_RECEBER
 order by r.id_relacionamento_titulo_receber
 limit 1)sql"_s;

// The agent here is the one on the title. The laser title text takes codigo_representante from the
// invoice's order, so the two can differ for the same title.
const QString ClienteAgente = uR"sql(select /*PRG# 9070*/ t.codigo_cliente, t.codigo_representante
  from korva_fin.titulo_receber t
 where t.sequencial_titulo_receber = :SEQUENCIAL_TITULO_RECEBER)sql"_s;

// A select only in form: it runs a database function, and each opening runs it again, so it cannot
// be reopened as freely as the lookups above. Its parameter is named :p_sequencial_titulo_receber,
// unlike the :SEQUENCIAL_TITULO_RECEBER they use.
const QString GeraNossoNumero =
    u"select korva_fin.pkg_titulo_receber__geranossonumero(:p_sequencial_titulo_receber)"_s;

} // namespace korva::boleto_sql
