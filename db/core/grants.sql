-- Rights of the module's roles, table by table.
--
-- korva_user (every user's login role is a member) gets on each table what
-- the module's own statements need, and nothing on a table it never touches.
-- korva_admin (granted to the users who maintain document models and the
-- other stored SQL and templates) may write the tables that hold SQL or
-- templates the module runs; korva_user only reads them. Definition tables of
-- the schema (korva.tabela_sessao) are written by the owner only. No user
-- role has any right on a secret column: the module reads a secret through
-- korva.segredo (routines/korva.sql), the one owner routine for it.
--
-- A table without its line here is refused to users ("permission denied for
-- table ..."): a new table gets its lines in its schema's section below.

-- Grants a right (SELECT, INSERT or UPDATE) on every column of the table
-- except the named ones, to the roles named.
CREATE FUNCTION pg_temp.concede_sem(tabela regclass, direito text, exceto text[], papeis text) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  c text;
BEGIN
  FOR c IN SELECT attname FROM pg_catalog.pg_attribute
            WHERE attrelid = tabela AND attnum > 0 AND NOT attisdropped AND attname <> ALL (exceto)
  LOOP
    EXECUTE format('GRANT %s (%I) ON %s TO %s', direito, c, tabela, papeis);
  END LOOP;
END $$;
-- Reads every column of the table except the named secret ones.
CREATE FUNCTION pg_temp.le_sem_segredos(tabela regclass, segredos text[]) RETURNS void
LANGUAGE sql AS $$ SELECT pg_temp.concede_sem(tabela, 'SELECT', segredos, 'korva_user, korva_admin') $$;
-- Writes (INSERT or UPDATE) every column of the table except the named ones,
-- which only an owner routine writes.
CREATE FUNCTION pg_temp.escreve_sem(tabela regclass, direito text, guardadas text[]) RETURNS void
LANGUAGE sql AS $$ SELECT pg_temp.concede_sem(tabela, direito, guardadas, 'korva_user') $$;

DO $$
DECLARE
  s text;
BEGIN
  FOR s IN SELECT nspname FROM pg_namespace WHERE nspname LIKE 'korva%' LOOP
    EXECUTE format('GRANT USAGE ON SCHEMA %I TO korva_user, korva_admin', s);
    -- Routines: none for PUBLIC; the module's users run the module's.
    EXECUTE format('REVOKE EXECUTE ON ALL FUNCTIONS IN SCHEMA %I FROM PUBLIC', s);
    EXECUTE format('GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA %I TO korva_user', s);
  END LOOP;
END $$;
-- Routines the owner makes later neither (a per-schema default cannot take
-- away the global one, so this one is global).
ALTER DEFAULT PRIVILEGES FOR ROLE korva_owner REVOKE EXECUTE ON FUNCTIONS FROM PUBLIC;
-- Routines of the owner alone.
REVOKE EXECUTE ON FUNCTION korva.torna_tabela_sessao(regclass) FROM korva_user;
REVOKE EXECUTE ON FUNCTION korva.configura_master(text, text, text, text, text) FROM korva_user;
REVOKE EXECUTE ON FUNCTION korva.configura_ligacao(text, text, text, text, text, text) FROM korva_user;
-- The secrets' one path.
GRANT EXECUTE ON FUNCTION korva.segredo(varchar, numeric) TO korva_user;

-- ---- korva ----
GRANT SELECT ON korva.tabela_sessao TO korva_user;
GRANT SELECT, INSERT, DELETE ON korva.korva_session TO korva_user;
GRANT SELECT, INSERT, DELETE ON korva.clausula_in TO korva_user;
GRANT SELECT, INSERT ON korva.log_korva TO korva_user;
GRANT SELECT, INSERT, UPDATE ON korva.preferencia_usuario TO korva_user;
GRANT USAGE ON SEQUENCE korva.sq_preferencia_usuario TO korva_user;
GRANT SELECT ON korva.config_korva TO korva_user;
-- korva.usuario_empresa: no right; users read their own rows through the view.
GRANT SELECT ON korva.empresas_permitidas TO korva_user;
GRANT SELECT ON korva.parameters TO korva_user;
GRANT SELECT ON korva.processo_notificacao TO korva_user;
GRANT SELECT, INSERT ON korva.notificacao TO korva_user;
GRANT USAGE ON SEQUENCE korva.sq_notificacao TO korva_user;
GRANT SELECT, INSERT ON korva.notificacao_anexo TO korva_user;
GRANT USAGE ON SEQUENCE korva.sq_notificacao_anexo TO korva_user;
GRANT SELECT ON korva.grupo_documento_pasta TO korva_user;
GRANT SELECT ON korva.grupo_documento_usuario TO korva_user;
-- The registry cache is written only by korva.grava_cache_cadastro (an owner
-- routine that dates the row itself), so no user plants a reply that outlives a day.
GRANT SELECT ON korva.cache_cadastro TO korva_user;
GRANT SELECT, INSERT, UPDATE ON korva.usuario_preferencias TO korva_user;
GRANT USAGE ON SEQUENCE korva.sq_usuario_preferencias TO korva_user;
GRANT SELECT ON korva.dual TO korva_user;
-- Templates and SQL the module runs.
GRANT SELECT ON korva.auto_texto TO korva_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON korva.auto_texto TO korva_admin;
GRANT SELECT ON korva.modelo_documento TO korva_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON korva.modelo_documento TO korva_admin;
GRANT SELECT ON korva.modelo_documento_query TO korva_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON korva.modelo_documento_query TO korva_admin;
GRANT SELECT ON korva.modelo_documento_parametro TO korva_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON korva.modelo_documento_parametro TO korva_admin;

-- ---- korva_fis ----
GRANT SELECT ON korva_fis.situacao_tributaria TO korva_user;
SELECT pg_temp.le_sem_segredos('korva_fis.empresa', ARRAY['senha_faturamento']);
GRANT SELECT, DELETE ON korva_fis.inconsistencia_contabilizacao TO korva_user;
GRANT SELECT ON korva_fis.cte TO korva_user;
GRANT SELECT ON korva_fis.cte_viagem TO korva_user;
GRANT SELECT ON korva_fis.cte_viagem_pedido TO korva_user;
GRANT SELECT ON korva_fis.cte_carta_frete TO korva_user;
GRANT SELECT ON korva_fis.cte_viagem_abastecimento TO korva_user;
GRANT SELECT, INSERT, UPDATE ON korva_fis.controle_data_faturamento TO korva_user;
GRANT USAGE ON SEQUENCE korva_fis.sq_controle_data_faturamento TO korva_user;
GRANT SELECT ON korva_fis.modalidade_frete_nfe TO korva_user;
GRANT SELECT ON korva_fis.modelo_documento_efd TO korva_user;
GRANT SELECT ON korva_fis.tipo_item_efd TO korva_user;
GRANT SELECT, INSERT ON korva_fis.mdfe TO korva_user;
GRANT USAGE ON SEQUENCE korva_fis.sq_mdfe TO korva_user;
GRANT SELECT ON korva_fis.v_mdfe TO korva_user;
GRANT SELECT ON korva_fis.pais TO korva_user;
GRANT SELECT ON korva_fis.tributacao_saida TO korva_user;
GRANT SELECT ON korva_fis.classificacao_fiscal TO korva_user;
-- The automatic inbound tax rules: maintained elsewhere, read by the imports.
GRANT SELECT ON korva_fis.parametro_imp_ent_icms, korva_fis.parametro_imp_ent_ipi,
  korva_fis.parametro_imp_ent_piscofins TO korva_user;
GRANT SELECT ON korva_fis.cte_pedido TO korva_user;
-- Tolls and freight payment of a load list, written row by row.
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_fis.romaneio_vale_pedagio TO korva_user;
GRANT USAGE ON SEQUENCE korva_fis.sq_romaneio_vale_pedagio TO korva_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_fis.romaneio_pagamento_frete TO korva_user;
GRANT USAGE ON SEQUENCE korva_fis.sq_romaneio_pagamento_frete TO korva_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_fis.rom_componentes_pag_frete TO korva_user;
GRANT USAGE ON SEQUENCE korva_fis.sq_rom_componentes_pag_frete TO korva_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_fis.romaneio_pagamento_prazo TO korva_user;
GRANT USAGE ON SEQUENCE korva_fis.sq_romaneio_pagamento_prazo TO korva_user;
GRANT SELECT ON korva_fis.v_tipo_vale_pedagio TO korva_user;
GRANT SELECT ON korva_fis.v_combinacao_veicular TO korva_user;
GRANT SELECT ON korva_fis.v_tipo_pagamento_frete TO korva_user;
GRANT SELECT ON korva_fis.v_tipo_componente_frete TO korva_user;

-- ---- korva_ven ----
GRANT SELECT ON korva_ven.parametros TO korva_user;
GRANT SELECT ON korva_ven.entidade TO korva_user;
GRANT SELECT, INSERT ON korva_ven.entidade_email TO korva_user;
GRANT USAGE ON SEQUENCE korva_ven.sq_entidade_email TO korva_user;
GRANT SELECT ON korva_ven.categoria_pedido TO korva_user;
-- A freight alteration's confirmation is written by the confirming user's
-- routine (korva_ven.pkg_romaneio__autoriza_alteracao_frete) alone.
GRANT SELECT, DELETE ON korva_ven.romaneio TO korva_user;
SELECT pg_temp.escreve_sem('korva_ven.romaneio', 'INSERT',
                           ARRAY['usuario_autorizacao_frete', 'data_autorizacao_frete', 'autorizacao_frete_pendente']);
SELECT pg_temp.escreve_sem('korva_ven.romaneio', 'UPDATE',
                           ARRAY['usuario_autorizacao_frete', 'data_autorizacao_frete', 'autorizacao_frete_pendente']);
GRANT USAGE ON SEQUENCE korva_ven.sq_romaneio TO korva_user;
GRANT SELECT ON korva_ven.documentos_transportadora TO korva_user;
GRANT SELECT ON korva_ven.produto TO korva_user;
GRANT SELECT ON korva_ven.transportadora TO korva_user;
GRANT SELECT ON korva_ven.parametro_equipamento TO korva_user;
GRANT SELECT ON korva_ven.setor_entrega TO korva_user;
GRANT SELECT ON korva_ven.armazem_exportacao TO korva_user;
-- The user and time that enabled an order without the tax registry are the
-- enabling routines' (korva_ven.pkg_pedido__habilita_sintegra); who approved
-- an order, and when, the approval's (outside the module's statements).
GRANT SELECT ON korva_ven.pedido TO korva_user;
SELECT pg_temp.escreve_sem('korva_ven.pedido', 'UPDATE', ARRAY['usuario_habilitacao', 'data_habilitacao',
                           'usuario_aprovacao', 'data_aprovacao', 'bk_usuario_aprovacao']);
GRANT SELECT, UPDATE ON korva_ven.item_pedido TO korva_user;
GRANT SELECT ON korva_ven.controle_pedido_entregas TO korva_user;
GRANT SELECT ON korva_ven.item_reduvizo TO korva_user;
GRANT SELECT ON korva_ven.conta_corrente_produto TO korva_user;
GRANT SELECT, UPDATE ON korva_ven.item_pedido_lote TO korva_user;
GRANT SELECT ON korva_ven.condicao_pagamento TO korva_user;
GRANT SELECT ON korva_ven.parcela_condicao TO korva_user;
GRANT SELECT, DELETE ON korva_ven.envio_arquivo_faturamento TO korva_user;
GRANT SELECT ON korva_ven.container TO korva_user;
GRANT SELECT ON korva_ven.item_pedido_exportacao TO korva_user;
GRANT SELECT ON korva_ven.distribuicao_marchant TO korva_user;
GRANT SELECT ON korva_ven.distribuicao_marchant_item TO korva_user;
GRANT SELECT ON korva_ven.item_grupo_icms TO korva_user;
GRANT SELECT ON korva_ven.linha TO korva_user;
GRANT SELECT ON korva_ven.grupo_icms TO korva_user;
GRANT SELECT ON korva_ven.item_preco TO korva_user;
GRANT SELECT, UPDATE ON korva_ven.conta_corrente_entidade TO korva_user;
GRANT SELECT, DELETE ON korva_ven.item_romaneio TO korva_user;
-- The load-list closing screen.
GRANT SELECT ON korva_ven.layout_imp_registro TO korva_user;
GRANT SELECT ON korva_ven.layout_imp_campo TO korva_user;
GRANT SELECT ON korva_ven.embalagem TO korva_user;
GRANT SELECT ON korva_ven.tipo_operacao_transp TO korva_user;
GRANT SELECT ON korva_ven.parametro_exportacao TO korva_user;
GRANT SELECT, INSERT, DELETE ON korva_ven.romaneio_divergencia TO korva_user;
GRANT USAGE ON SEQUENCE korva_ven.sq_romaneio_divergencia TO korva_user;
GRANT SELECT, INSERT, DELETE ON korva_ven.temp_remessa_armazenagem TO korva_user;
GRANT SELECT, INSERT ON korva_ven.historico_limite_credito_rpl TO korva_user;
GRANT USAGE ON SEQUENCE korva_ven.sq_historico_limite_credito_rpl TO korva_user;
GRANT INSERT ON korva_ven.item_pedido_lote TO korva_user;
GRANT USAGE ON SEQUENCE korva_ven.sq_item_pedido_lote TO korva_user;
-- COMANDO names the export routine the module runs.
GRANT SELECT ON korva_ven.arquivo_faturamento TO korva_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_ven.arquivo_faturamento TO korva_admin;
-- Freight of the closing screen: the carriers' calculations are read only.
GRANT SELECT ON korva_ven.v_peso_bruto_item_pedido TO korva_user;
GRANT SELECT ON korva_ven.calculo_frete TO korva_user;
GRANT SELECT ON korva_ven.transportadora_frete_venda TO korva_user;
GRANT SELECT ON korva_ven.preco_frete_destino_item TO korva_user;
GRANT SELECT ON korva_ven.preco_frete_destino_frota TO korva_user;
-- The load list's sanitary certificates, written row by row.
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_ven.romaneio_certificado TO korva_user;
GRANT USAGE ON SEQUENCE korva_ven.sq_romaneio_certificado TO korva_user;

-- ---- korva_nfe ----
SELECT pg_temp.le_sem_segredos('korva_nfe.parametros', ARRAY['edoc_senha', 'xml_senha']);
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_nfe.nota_fiscal TO korva_user;
GRANT USAGE ON SEQUENCE korva_nfe.sq_nota_fiscal TO korva_user;
GRANT USAGE ON SEQUENCE korva_nfe.sq_numero_lote TO korva_user;

-- ---- korva_mat ----
-- The services the module calls (address, account) and the routine each
-- resource runs: written by korva_admin; the module records a resource's
-- last outcome.
SELECT pg_temp.le_sem_segredos('korva_mat.integracao_api', ARRAY['senha', 'token']);
GRANT INSERT, UPDATE, DELETE ON korva_mat.integracao_api TO korva_admin;
GRANT SELECT ON korva_mat.integracao_recurso TO korva_user;
GRANT UPDATE (ponteiro_integracao, ultima_mensagem) ON korva_mat.integracao_recurso TO korva_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_mat.integracao_recurso TO korva_admin;
GRANT SELECT, INSERT, UPDATE ON korva_mat.integracao_log TO korva_user;
GRANT USAGE ON SEQUENCE korva_mat.sq_integracao_log TO korva_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_mat.nota_saida TO korva_user;
GRANT USAGE ON SEQUENCE korva_mat.sq_nota_saida TO korva_user;
GRANT SELECT ON korva_mat.natureza_operacao TO korva_user;
GRANT SELECT ON korva_mat.nota_entrada TO korva_user;
GRANT SELECT ON korva_mat.item_entrada TO korva_user;
GRANT SELECT ON korva_mat.item_nota_saida TO korva_user;
GRANT SELECT ON korva_mat.nota_devolucao TO korva_user;
GRANT SELECT ON korva_mat.estado TO korva_user;
GRANT SELECT ON korva_mat.material TO korva_user;
GRANT SELECT, INSERT, DELETE ON korva_mat.item_saida_produto TO korva_user;
-- The run's taxes of its items (korva_ven.pkg_nota_saida__tributa_itens).
GRANT UPDATE (situacao_tributaria_icms, base_calculo, modalidade_bc, base_icms, aliquota_icms_nfe, valor_icms_nfe,
              modalidade_bc_st, reducao_bc_st, base_icms_st, aliquota_icms_st, valor_icms_st,
              situacao_tributaria_pis, base_pis, aliquota_pis, valor_pis_nfe,
              situacao_tributaria_cofins, base_cofins, aliquota_cofins, valor_cofins_nfe, aliquota_ipi_nfe)
  ON korva_mat.item_saida_produto TO korva_user;
GRANT USAGE ON SEQUENCE korva_mat.sq_item_saida_produto TO korva_user;
GRANT SELECT, INSERT, DELETE ON korva_mat.item_saida_produto_lote TO korva_user;
GRANT USAGE ON SEQUENCE korva_mat.sq_item_saida_produto_lote TO korva_user;
GRANT SELECT ON korva_mat.arquivo_texto_nfe TO korva_user;
-- The numbering takes this table's lock (LOCK TABLE needs UPDATE).
GRANT SELECT, UPDATE ON korva_mat.nota_saida_sequencia TO korva_user;
GRANT SELECT ON korva_mat.nota_saida_desconto TO korva_user;
GRANT SELECT ON korva_mat.unidade_medida TO korva_user;
GRANT SELECT ON korva_mat.grupo_material TO korva_user;
GRANT SELECT ON korva_mat.fornecedor TO korva_user;

-- ---- korva_fin ----
GRANT SELECT ON korva_fin.conta_corrente TO korva_user;
GRANT SELECT ON korva_fin.banco TO korva_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_fin.titulo_receber TO korva_user;
GRANT USAGE ON SEQUENCE korva_fin.sq_titulo_receber TO korva_user;
GRANT SELECT, INSERT, DELETE ON korva_fin.relacionamento_titulo_receber TO korva_user;
GRANT USAGE ON SEQUENCE korva_fin.sq_relacionamento_titulo_receber TO korva_user;
GRANT SELECT ON korva_fin.homologacao_boleto TO korva_user;
GRANT SELECT ON korva_fin.link_recebimento_nota TO korva_user;
GRANT SELECT ON korva_fin.recebimento_titulo TO korva_user;
GRANT SELECT ON korva_fin.parametros TO korva_user;
GRANT SELECT ON korva_fin.liberacao_vencimento_pagar TO korva_user;
GRANT SELECT ON korva_fin.especie_cobranca TO korva_user;
GRANT SELECT ON korva_fin.cliente TO korva_user;
GRANT SELECT ON korva_fin.tipo_comissao TO korva_user;
GRANT SELECT ON korva_fin.representante TO korva_user;
GRANT SELECT ON korva_fin.regiao_venda TO korva_user;
GRANT SELECT ON korva_fin.local_entrega TO korva_user;
GRANT SELECT ON korva_fin.cheque_pre TO korva_user;
GRANT SELECT ON korva_fin.movimento_cheque_pre TO korva_user;
GRANT SELECT, INSERT, UPDATE ON korva_fin.titulo_pagar TO korva_user;
GRANT USAGE ON SEQUENCE korva_fin.sq_titulo_pagar TO korva_user;
GRANT SELECT, INSERT ON korva_fin.relacionamento_titulo_pagar TO korva_user;
GRANT USAGE ON SEQUENCE korva_fin.sq_relacionamento_titulo_pagar TO korva_user;
GRANT SELECT ON korva_fin.cidade TO korva_user;
GRANT SELECT, INSERT ON korva_fin.ocorrencia_cliente TO korva_user;
GRANT USAGE ON SEQUENCE korva_fin.sq_ocorrencia_cliente TO korva_user;
GRANT SELECT, INSERT ON korva_fin.historico_bloqueio_cliente TO korva_user;
GRANT USAGE ON SEQUENCE korva_fin.sq_historico_bloqueio_cliente TO korva_user;
GRANT SELECT ON korva_fin.tipo_cliente TO korva_user;
GRANT SELECT ON korva_fin.indice_valor TO korva_user;
GRANT SELECT ON korva_fin.situacao_cliente TO korva_user;
-- The nosso-número counters (numero_boleto of banks and accounts): no user
-- right; korva_fin.pkg_titulo_receber__geranossonumero, an owner routine,
-- advances them.
GRANT SELECT ON korva_fin.agencia TO korva_user;
GRANT SELECT ON korva_fin.parametros_cobranca TO korva_user;
GRANT SELECT ON korva_fin.carteira TO korva_user;
GRANT SELECT ON korva_fin.cep TO korva_user;
GRANT SELECT ON korva_fin.instrucao_cliente TO korva_user;
GRANT SELECT ON korva_fin.instrucao_cobranca TO korva_user;
GRANT SELECT ON korva_fin.instrucao_titulo TO korva_user;
GRANT SELECT ON korva_fin.instrucao_banco TO korva_user;
-- Approval of boleto configurations: rows are made and approved outside the
-- module; a boleto records the key of an account in approval.
GRANT UPDATE (homologado, chave_boleto, data_chave_boleto, usuario_chave_boleto, versao_chave_boleto)
  ON korva_fin.homologacao_boleto TO korva_user;
GRANT SELECT, INSERT ON korva_fin.historico_homologacao TO korva_user;
GRANT USAGE ON SEQUENCE korva_fin.sq_historico_homologacao TO korva_user;
GRANT SELECT, INSERT, DELETE ON korva_fin.divergencia_homologacao_boleto TO korva_user;
GRANT SELECT ON korva_fin.titulo_receber_observacao TO korva_user;
GRANT SELECT ON korva_fin.indice TO korva_user;
GRANT SELECT ON korva_fin.venda_pdv TO korva_user;

-- ---- korva_pec ----
GRANT SELECT ON korva_pec.categoria_pesagem TO korva_user;
GRANT SELECT ON korva_pec.pesagem TO korva_user;
GRANT SELECT ON korva_pec.frete_ctrc TO korva_user;

-- ---- korva_rh ----
GRANT SELECT ON korva_rh.funcionario TO korva_user;
GRANT SELECT ON korva_rh.funcionario_subordinado TO korva_user;

-- ---- korva_fro ----
GRANT SELECT ON korva_fro.equipamento TO korva_user;
GRANT SELECT ON korva_fro.tipo_frota TO korva_user;

-- ---- korva_pcp ----
GRANT SELECT ON korva_pcp.ordem_transferencia TO korva_user;

-- ---- korva_agr ----
GRANT SELECT ON korva_agr.propriedade_rural TO korva_user;

-- ---- korva_coop ----
GRANT SELECT ON korva_coop.propriedade_rural TO korva_user;
-- ---- Invoice detail: items, batches, discounts, taxes and titles ----
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_ven.item_saida_produto TO korva_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_ven.item_saida_produto_lote TO korva_user;
GRANT INSERT, UPDATE, DELETE ON korva_mat.nota_saida_desconto TO korva_user;
GRANT USAGE ON SEQUENCE korva_mat.sq_nota_saida_desconto TO korva_user;
GRANT INSERT, DELETE ON korva_fis.tributacao_saida TO korva_user;
GRANT USAGE ON SEQUENCE korva_fis.sq_tributacao_saida TO korva_user;
GRANT SELECT ON korva_fis.tipo_imposto TO korva_user;
GRANT UPDATE ON korva_fin.relacionamento_titulo_receber TO korva_user;
GRANT SELECT ON korva_fin.especie_titulo TO korva_user;
GRANT SELECT ON korva_fin.cliente_representante TO korva_user;
GRANT SELECT ON korva_fin.condicao_situacao TO korva_user;
GRANT SELECT ON korva_fin.v_titulo_receber TO korva_user;
GRANT SELECT ON korva_ger.empenho TO korva_user;
-- ---- Boleto generation, e-mail and web service ----
GRANT SELECT, INSERT ON korva_fin.titulo_receber_boleto TO korva_user;
GRANT USAGE ON SEQUENCE korva_fin.sq_titulo_receber_boleto TO korva_user;
GRANT SELECT ON korva_fin.serasa_pefin_item TO korva_user;
GRANT UPDATE (boleto_impresso, nome_arquivo, linha_digitavel, linha_instrucao_1, linha_instrucao_2,
              linha_instrucao_3, linha_instrucao_4, linha_instrucao_5, linha_instrucao_6, linha_instrucao_7,
              linha_instrucao_8, local_pagamento)
  ON korva_fin.serasa_pefin_item TO korva_user;
-- ---- Manual-invoice print layouts ----
GRANT SELECT ON korva_mat.item_nota_servico TO korva_user;
GRANT SELECT ON korva_pec.propriedade_rural TO korva_user;
-- ---- Manual invoices of a load list ----
GRANT SELECT ON korva_ven.composicao TO korva_user;
GRANT SELECT ON korva_ven.grupo_produto TO korva_user;
GRANT SELECT ON korva_fin.anexo_cliente TO korva_user;
-- ---- Boleto and duplicate prints of billing ----
GRANT SELECT ON korva_ven.tabela_preco TO korva_user;
-- ---- Marchant distributions by quantity and by weight ----
GRANT INSERT, UPDATE, DELETE ON korva_ven.distribuicao_marchant TO korva_user;
GRANT INSERT, UPDATE, DELETE ON korva_ven.distribuicao_marchant_item TO korva_user;
GRANT USAGE ON SEQUENCE korva_ven.sq_distribuicao_marchant TO korva_user;
GRANT USAGE ON SEQUENCE korva_ven.sq_distribuicao_marchant_item TO korva_user;
GRANT SELECT ON korva_fin.conta_corrente_especie TO korva_user;
-- ---- Printing, preview and observations of the e-document centre ----
GRANT UPDATE (observacoes_adicionais) ON korva_mat.nota_entrada TO korva_user;
GRANT UPDATE (informacao_complementar) ON korva_fis.mdfe TO korva_user;
-- ---- Invoices printed under their stored number ----
GRANT SELECT ON korva_ven.tipo_faturamento, korva_ven.ordem_venda, korva_ven.invoice, korva_ven.container_produto,
  korva_pcp.contrato TO korva_user;
-- ---- Outbound prints over the list's keys ----
GRANT UPDATE (documento) ON korva_ven.conta_corrente_produto TO korva_user;
-- ---- Two-area manual invoices ----
GRANT SELECT ON korva_mat.observacao_imposto TO korva_user;
-- ---- Credit-bureau boleto of a receivable title ----
GRANT UPDATE (sequencial_titulo_gerado) ON korva_fin.serasa_pefin_item TO korva_user;
-- ---- Prints of the inbound-invoice list ----
-- The receipt reads the purchase authorities' users; the print options write the header's client, property and
-- carrier through the header's own rights.
GRANT SELECT ON korva_mat.usuario_alcada, korva_mat.usuario_alcada_especial TO korva_user;
-- ---- Inbound item: a PIS/COFINS situation's base exclusions copied into the item ----
GRANT UPDATE (possui_excecao_base_pis_cofins, deduz_icms_base_pis, deduz_icms_base_cofins, deduz_fecp_base_pis,
  deduz_fecp_base_cofins) ON korva_mat.item_entrada TO korva_user;
-- ---- Inbound detail: composite items ----
-- The stock accounts of composite rows are the stock module's; the detail only reads them.
GRANT SELECT ON korva_mat.conta_corrente_estoque TO korva_user;
-- ---- Load lists the route planner holds ----
-- The connection that stored a load list is the database's to stamp.
REVOKE INSERT (conexao_inclusao), UPDATE (conexao_inclusao) ON korva_ven.romaneio FROM korva_user;
-- ---- NF-e number register ----
-- Written only by the documents' triggers (owner routines); read by the counters.
GRANT SELECT ON korva_mat.numero_nota_fiscal TO korva_user;
