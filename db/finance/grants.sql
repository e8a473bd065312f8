-- Rights on the tables and routines of finance, by concern (core/grants.sql
-- holds the helpers these use, the schemas' and the shared tables' rights).
-- ---- Receivable titles: list, detail, save rules and settlement history ----
GRANT SELECT ON korva_ger.grupo_empenho TO korva_user;
GRANT SELECT ON korva_ger.objeto_custo TO korva_user;
GRANT SELECT ON korva_fis.filial TO korva_user;
GRANT SELECT ON korva_fis.conta_contabil TO korva_user;
GRANT SELECT ON korva_fis.conta_contabil_objeto_custo TO korva_user;
GRANT SELECT ON korva_fis.parametro_contabil TO korva_user;
GRANT SELECT ON korva_fin.feriado_empresa TO korva_user;
GRANT SELECT ON korva_fin.adiantamento_fornecedor TO korva_user;
GRANT SELECT ON korva_fin.adiantamento_resarcimento TO korva_user;
GRANT SELECT ON korva_mat.vencimentos_nota TO korva_user;
GRANT SELECT ON korva_fin.tipo_baixa TO korva_user;
GRANT SELECT ON korva_fin.transacao_tipo_baixa TO korva_user;
GRANT SELECT ON korva_fin.movimento_bancario TO korva_user;
GRANT SELECT ON korva_fin.recebimento_titulo_cheque TO korva_user;
GRANT SELECT ON korva_fin.link_recebimento_cheque TO korva_user;
GRANT SELECT ON korva_fin.transacao_baixas_efetuadas TO korva_user;
GRANT SELECT ON korva_fin.movimento_contrato_cambio TO korva_user;
GRANT SELECT ON korva_fin.recebimento_fatura TO korva_user;
GRANT SELECT ON korva_ger.recebimento_fatura_wf TO korva_user;
GRANT SELECT ON korva_fin.factoring TO korva_user;
GRANT SELECT ON korva_fin.produto_financeiro TO korva_user;
GRANT SELECT ON korva_fin.bordero TO korva_user;
GRANT SELECT ON korva_fin.v_titulo_conta_corrente_agente TO korva_user;
GRANT SELECT ON korva_fin.v_cancelamento_tit_receber TO korva_user;
GRANT SELECT ON korva_fin.conversao_receber TO korva_user;
GRANT SELECT ON korva_fin.item_conversao_receber TO korva_user;
GRANT SELECT ON korva_fin.serasa_pefin TO korva_user;
GRANT SELECT ON korva_fin.serasa_pefin_item_documento TO korva_user;
GRANT SELECT ON korva_ven.invoice TO korva_user;
GRANT SELECT ON korva_fin.v_relacionamento_titulo_receb TO korva_user;
-- ---- Settlement of receivable titles ----
-- The work rows are the session's own; the receipts and the bank movement
-- are written by the settlement, their sequences drawn by it.
GRANT SELECT, INSERT, UPDATE, DELETE ON public.work_recebimento TO korva_user;
GRANT SELECT ON korva_fin.v_titulo_receber_aberto, korva_fin.tipo_baixa_usuario, korva_fin.tipo_baixa_conta_corrente,
  korva_fin.tipo_baixa_especie_cobranca, korva_fin.historico_bancario, korva_fin.especie_movimento TO korva_user;
GRANT INSERT ON korva_fin.recebimento_titulo, korva_fin.recebimento_fatura, korva_fin.movimento_bancario TO korva_user;
GRANT USAGE ON SEQUENCE korva_fin.sq_movimento_bancario, korva_fin.sq_recebimento_titulo, korva_fin.sq_recebimento_fatura
  TO korva_user;
-- ---- Payable titles ----
GRANT DELETE ON korva_fin.titulo_pagar TO korva_user;
GRANT SELECT ON korva_fin.especie_titulo_usuario, korva_fin.titulo_pagar_aprovacao, korva_fin.tipo_contrato,
  korva_fin.contrato, korva_fin.contrato_cambio, korva_fin.conta_corrente_entidade, korva_fin.pagamento_titulo,
  korva_fin.estorno_pagamento, korva_fin.estorno_pagamento_titulo, korva_fin.pagamento_fatura,
  korva_ger.pagamento_fatura_wf, korva_fin.item_pagamento_eletronico, korva_fin.titulo_pagar_modalidade,
  korva_fin.v_titulo_pagar, korva_mat.fornecedor TO korva_user;
-- Manual invoices numbered before printing: the material's batch flag.
GRANT SELECT ON korva_mat.v_material TO korva_user;
-- ---- Settlement by post-dated cheque ----
-- The cheque dialog records, changes and deletes its cheques at once; its
-- confirmation writes the receipts and their links.
GRANT SELECT ON korva_fin.v_cheque_pre TO korva_user;
GRANT INSERT, UPDATE, DELETE ON korva_fin.cheque_pre TO korva_user;
GRANT INSERT ON korva_fin.recebimento_titulo_cheque, korva_fin.link_recebimento_cheque TO korva_user;
GRANT USAGE ON SEQUENCE korva_fin.sq_cheque_pre, korva_fin.sq_recebimento_titulo_cheque,
  korva_fin.sq_link_recebimento_cheque TO korva_user;
GRANT SELECT ON korva_pcp.parametro_balanca TO korva_user;
-- ---- Receivable title detail ----
-- The approval report is written with its title's new situation.
GRANT SELECT, INSERT, UPDATE ON korva_fin.titulo_receber_anexo TO korva_user;
GRANT USAGE ON SEQUENCE korva_fin.sq_titulo_receber_anexo TO korva_user;
-- The observation rows are typed in the title's detail and saved with it.
GRANT INSERT, UPDATE, DELETE ON korva_fin.titulo_receber_observacao TO korva_user;
GRANT USAGE ON SEQUENCE korva_fin.sq_titulo_receber_observacao TO korva_user;
-- Follow-up comments are written from the detail; who deletes them is read.
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_fin.comentario_titulo_receber TO korva_user;
GRANT USAGE ON SEQUENCE korva_fin.sq_comentario_titulo_receber TO korva_user;
GRANT SELECT ON korva_ven.parametros_usuario_cobranca TO korva_user;
-- An instruction is added, its observation changed, or deleted from the detail.
GRANT INSERT, DELETE ON korva_fin.instrucao_titulo TO korva_user;
GRANT UPDATE (observacao) ON korva_fin.instrucao_titulo TO korva_user;
GRANT USAGE ON SEQUENCE korva_fin.sq_instrucao_titulo TO korva_user;
GRANT SELECT ON korva_fin.instrucao_cobranca_usuario, korva_fin.remessa, korva_fin.retorno,
  korva_fin.titulo_pagar_aprovacao TO korva_user;
-- The payable title's rebate from its occurrences.
GRANT SELECT ON korva_fin.historico_ocorrencia, korva_fin.ocorrencia_pagar TO korva_user;
-- The payable detail: collection places by user, conversions, and unlinking a title's inbound invoices.
GRANT SELECT ON korva_fin.parametro_local_cobranca, korva_fin.item_conversao_pagar TO korva_user;
GRANT INSERT, DELETE ON korva_mat.vencimentos_nota TO korva_user;
GRANT SELECT ON korva_acad.pessoa, korva_acad.curso, korva_acad.serie, korva_acad.matricula TO korva_user;
GRANT SELECT ON korva_ven.tabela_preco_representante, korva_fin.cliente_tabela_preco,
  korva_ven.ocorrencia_tabela_preco, korva_ven.tabela_preco_condicao TO korva_user;
-- A release's user and its out-of-band mark are written by its trigger alone,
-- which checks the price against the session user's bands
-- (korva_ven.pkg_tabela_preco__confere_liberacao).
GRANT SELECT, DELETE ON korva_ven.liberacao_preco TO korva_user;
GRANT INSERT (id_liberacao_preco, codigo_empresa, codigo_cliente, codigo_representante, sequencial_tabela_preco,
  sequencial_condicao_pagamento, sequencial_produto, preco_anterior, preco_liberado, data_vencimento,
  data_vencimento_final, comissao, altera_comissao, preco_custo_anterior, preco_custo_liberado, altera_preco_custo,
  venda_liberada, peso_minimo_liberacao, rede, sequencial_item_pedido) ON korva_ven.liberacao_preco TO korva_user;
GRANT UPDATE (preco_liberado, preco_custo_liberado, altera_preco_custo, altera_comissao, comissao, venda_liberada,
  peso_minimo_liberacao, rede) ON korva_ven.liberacao_preco TO korva_user;
GRANT USAGE ON SEQUENCE korva_ven.sq_liberacao_preco TO korva_user;
-- The release sheet moves a key's window and table price; its standard products.
GRANT UPDATE (preco_anterior, data_vencimento, data_vencimento_final) ON korva_ven.liberacao_preco TO korva_user;
GRANT SELECT, INSERT, DELETE ON korva_ven.liberacao_preco_produto TO korva_user;
GRANT USAGE ON SEQUENCE korva_ven.sq_liberacao_preco_produto TO korva_user;
GRANT SELECT ON korva_ven.faixa_liberacao_preco, korva_ven.faixa_liberacao_preco_user,
  korva_ven.v_tabela_preco_variacao TO korva_user;
-- ---- Collection instructions of many titles and their returns mode ----
-- Species changes rewrite the titles' fine and interest (UPDATE on the title
-- above); a return's instructions are tied to it, and read back on closing.
GRANT SELECT, INSERT ON korva_ven.devolucao_pedido_instrucao TO korva_user;
-- ---- Freight bills ----
-- The list and its detail write the bill and its carried invoices; the
-- note generation makes the bill's inbound invoice and titles and removes them.
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_pec.frete_ctrc, korva_pec.frete_ctrc_nota TO korva_user;
GRANT USAGE ON SEQUENCE korva_pec.sq_frete_ctrc, korva_pec.sq_frete_ctrc_nota, korva_mat.sq_nota_entrada TO korva_user;
GRANT SELECT ON korva_pec.natureza_carga, korva_pec.preco_frete, korva_fro.marca, korva_ven.setup_entidade,
  korva_ven.item_setup_entidade, korva_ven.relacionamento_entidade, korva_ven.viagem_transportadora,
  korva_ven.natureza_operacao_frete, korva_ven.tipo_conservacao TO korva_user;
GRANT SELECT, INSERT, UPDATE ON korva_mat.numero_cte TO korva_user;
GRANT INSERT, DELETE ON korva_mat.nota_entrada TO korva_user;
-- Conversion of receivable titles: the header and items the dialog writes;
-- cancelling goes through korva_fin.pkg_conversao_receber__cancelar.
GRANT INSERT ON korva_fin.conversao_receber, korva_fin.item_conversao_receber TO korva_user;
GRANT USAGE ON SEQUENCE korva_fin.sq_conversao_titulo_receber, korva_fin.sq_item_conversao_receber TO korva_user;
-- Settled records: "&Modifica" changes only a receipt's four accounts; the
-- cancellations go through the korva_fin.pkg_liquidacao__* routines.
GRANT UPDATE (conta_acrescimo1, conta_acrescimo2, conta_desconto1, conta_desconto2)
  ON korva_fin.recebimento_fatura, korva_fin.recebimento_titulo, korva_fin.recebimento_titulo_cheque TO korva_user;
-- ---- Payment instructions of payable titles ----
-- Each instruction is added, changed or deleted from the modality form; its
-- paying banks, codes and the station's reader row are read.
GRANT INSERT, UPDATE, DELETE ON korva_fin.titulo_pagar_modalidade TO korva_user;
GRANT USAGE ON SEQUENCE korva_fin.sq_titulo_pagar_modalidade TO korva_user;
GRANT SELECT ON korva_rh.parametro_pagamento_inss, korva_fin.v_descricao_modalidade_pagto,
  korva_fin.v_finalidade_doc_pagto, korva_fin.v_comp_tipo_servico_pagto, korva_fin.v_finalidade_ted_pagto TO korva_user;
-- ---- Payable title: cost allocation and installments ----
-- Cost rows are typed, generated and copied to installments by the users.
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_fin.custo_titulo_pagar TO korva_user;
GRANT USAGE ON SEQUENCE korva_fin.sq_custo_titulo_pagar TO korva_user;
GRANT SELECT ON korva_fis.historico, korva_ger.empenho_conta, korva_ger.objeto_custo_funcionario,
  korva_fin.parametros_empenho, korva_ger.tabela_rateio, korva_ger.tabela_rateio_item,
  korva_mat.nota_entrada_custo TO korva_user;
-- ---- Payable title: occurrences ----
-- History rows are added and deleted from the title's detail.
GRANT INSERT, DELETE ON korva_fin.historico_ocorrencia TO korva_user;
GRANT USAGE ON SEQUENCE korva_fin.sq_historico_ocorrencia TO korva_user;
GRANT SELECT ON korva_fin.ocorrencia_pagar_usuario, korva_fin.ocorrencia_logistica TO korva_user;
-- ---- Payable title: attachments ----
-- A title's files are added, changed and deleted from its detail; an inbound
-- invoice's own files are only read there.
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_fin.titulo_pagar_anexos TO korva_user;
GRANT USAGE ON SEQUENCE korva_fin.sq_titulo_pagar_anexos TO korva_user;
GRANT SELECT ON korva_mat.nota_entrada_anexos TO korva_user;
-- ---- Payable title: payment transactions read by the receipts ----
-- A caller lists its session's transaction values; the payments a
-- transaction made are only read here.
GRANT SELECT, INSERT, DELETE ON korva_fin.temp_transacao_titulo_pagar TO korva_user;
GRANT SELECT ON korva_fin.transacao_pagar_efetuada TO korva_user;
-- ---- Bank register, bar-code layouts and the supplier's account written back ----
-- The register keeps the banks, their bar-code types and fields, financial
-- products and statement histories; the modality screen writes back only the
-- supplier's bank account and PIX key.
-- Only the columns the register edits: a bank's boleto counter moves by its routine alone.
DO $$
DECLARE
  colunas text := 'codigo_banco, nome, home_page, banco_correspondente, remessa_pagamento_eletronico,
    retorno_pagamento_eletronico, leiaute_pagfor, codigo_ispb, versao_leiaute_arquivo_pagfor, densidade_gravacao_pagfor,
    numero_inicial_remessa_pagfor, quantidade_linhas, largura, digito_impressora_cheque, quantidade_cheques, linha_valor,
    coluna_valor, linha_extenso1, coluna_extenso1, linha_extenso2, coluna_extenso2, linha_nominal, coluna_nominal,
    linha_data, coluna_data, linha_ano, coluna_ano, ano_quantidade_casas, linha_vencimento, coluna_vencimento,
    descricao_vencimento, impressao_oitavos, coluna_valor_cheque2, coluna_extenso1_cheque2, coluna_extenso2_cheque2,
    coluna_nominal_cheque2, coluna_data_cheque2, coluna_ano_cheque2, coluna_valor_cheque3, coluna_extenso1_cheque3,
    coluna_extenso2_cheque3, coluna_nominal_cheque3, coluna_data_cheque3, coluna_ano_cheque3, tipo_numeracao_boleto,
    numero_documento_boleto';
BEGIN
  EXECUTE format('GRANT INSERT (%s), UPDATE (%s) ON korva_fin.banco TO korva_user', colunas, colunas);
END $$;
GRANT DELETE ON korva_fin.banco TO korva_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_fin.tipo_codbar, korva_fin.config_boleto,
  korva_fin.historico_conciliacao_extrato TO korva_user;
GRANT SELECT ON korva_fin.v_config_boleto TO korva_user;
GRANT SELECT, INSERT, DELETE ON korva_fin.banco_produto_financeiro TO korva_user;
GRANT USAGE ON SEQUENCE korva_fin.sq_tipo_codbar, korva_fin.sq_config_boleto, korva_fin.sq_banco_produto_financeiro,
  korva_fin.sq_histor_conciliacao_extrato TO korva_user;
GRANT UPDATE (codigo_banco, codigo_agencia, digito_agencia, conta_corrente, digito_conta_corrente, tipo_chave, chave_pix)
  ON korva_mat.fornecedor TO korva_user;
-- ---- Credit-limit requests ----
-- Entered, changed (value and reason only) and deleted here; judged elsewhere.
GRANT SELECT, DELETE ON korva_fin.limite_solicitacao TO korva_user;
GRANT INSERT (id_limite_solicitacao, codigo_cliente, data, usuario, motivo, valor_solicitado, situacao, origem)
  ON korva_fin.limite_solicitacao TO korva_user;
GRANT UPDATE (motivo, valor_solicitado) ON korva_fin.limite_solicitacao TO korva_user;
GRANT USAGE ON SEQUENCE korva_fin.sq_limite_solicitacao TO korva_user;
-- ---- A payable title's distribution built from its source ----
-- The owner routines spread rows they read themselves; spreading rows a caller passes is theirs alone.
REVOKE EXECUTE ON FUNCTION korva_fin.custo_titulo_pagar__reparte(numeric, varchar, numeric[], numeric[], numeric[],
  numeric[], numeric) FROM korva_user;
