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
-- ---- Agronomic prescriptions ----
GRANT SELECT ON korva_agr.agronomo, korva_agr.agronomo_art, korva_agr.cultura, korva_agr.praga,
                korva_agr.forma_aplicacao, korva_agr.receituario TO korva_user;
GRANT SELECT, INSERT ON korva_agr.emissao_receituario TO korva_user;
GRANT USAGE ON SEQUENCE korva_agr.sq_emissao_receituario TO korva_user;
-- ---- NF-e content of the tx2 text ----
-- The invoicing run and the rebuild of an NF-e write its items and instalments.
GRANT SELECT, INSERT, DELETE ON korva_nfe.item_nota_fiscal TO korva_user;
GRANT USAGE ON SEQUENCE korva_nfe.sq_item_nota_fiscal TO korva_user;
GRANT SELECT ON korva_nfe.item_nota_fiscal_adicao TO korva_user;
GRANT SELECT ON korva_nfe.item_nota_fiscal_exportacao TO korva_user;
GRANT SELECT, INSERT, DELETE ON korva_nfe.nota_fiscal_duplicata TO korva_user;
GRANT USAGE ON SEQUENCE korva_nfe.sq_nota_fiscal_duplicata TO korva_user;
GRANT SELECT ON korva_nfe.nota_fiscal_devolucao TO korva_user;
GRANT SELECT ON korva_nfe.nota_fiscal_referencia TO korva_user;
GRANT SELECT ON korva_nfe.nota_fiscal_autoriza_xml TO korva_user;
GRANT SELECT ON korva_nfe.bandeira_cartao TO korva_user;
GRANT SELECT ON korva_nfe.comercio_exterior TO korva_user;
GRANT SELECT ON korva_nfe.vw_nfe2 TO korva_user;
GRANT SELECT ON korva_nfe.vw_item_nfe2 TO korva_user;
GRANT SELECT ON korva_nfe.vw_fatura2 TO korva_user;
GRANT SELECT ON korva_nfe.vw_comercio_exterior2 TO korva_user;
GRANT SELECT ON korva_mat.categoria_nota_entrada TO korva_user;
GRANT SELECT ON korva_mat.produto_gtin TO korva_user;
GRANT SELECT ON korva_ven.item_pedido_container TO korva_user;
GRANT SELECT ON korva_ven.pedido_transacao_cartao TO korva_user;
GRANT SELECT ON korva_pdv.nota_tecnica_vigencia TO korva_user;
GRANT SELECT ON korva_pec.acerto_incentivo_precoce TO korva_user;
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
-- ---- Closing screen: transport lookups and lot-formation remittances ----
GRANT SELECT ON korva_ven.produto_ean TO korva_user;
GRANT SELECT ON korva_mat.ean_homologado TO korva_user;
GRANT SELECT ON korva_fis.v_tipo_carga TO korva_user;
GRANT SELECT ON korva_nfe.item_nota TO korva_user;
GRANT SELECT ON korva_ven.boletim_ocorrencia_dev TO korva_user;
GRANT INSERT, DELETE ON korva_ven.item_pedido_exportacao TO korva_user;
GRANT USAGE ON SEQUENCE korva_ven.sq_item_pedido_expedir TO korva_user;
GRANT SELECT ON korva_ven.preco_frete_faixa_km TO korva_user;
GRANT SELECT ON korva_ven.preco_frete_faixa_kg TO korva_user;
-- ---- NF-e text-layout export ----
GRANT INSERT, UPDATE (nfe, data_criacao, usuario_criacao) ON korva_mat.arquivo_texto_nfe TO korva_user;
GRANT SELECT, INSERT, UPDATE (nfe, data_criacao, usuario_criacao) ON korva_mat.arquivo_texto_nfe_entrada TO korva_user;
GRANT SELECT ON korva_mat.tributacao_entrada TO korva_user;
-- Inbound items: posted and deleted from the detail screen, their automatic
-- tax rows replaced after each post, the dependent rows removed with them.
GRANT INSERT, DELETE ON korva_mat.item_entrada TO korva_user;
GRANT UPDATE (
  acrescimo_nota, aliquota_cofins, aliquota_desoneracao, aliquota_estado_origem, aliquota_icms_interno,
  aliquota_icms_nfe, aliquota_icms_st, aliquota_icms_st_retido, aliquota_ipi_nfe, aliquota_iss,
  aliquota_percentual_cofins, aliquota_percentual_pis, aliquota_pis, aliquota_red_icms_st_retido,
  aliquota_reducao_icms_st, aplicacao_direta, base_calculo_cofins, base_calculo_icms, base_calculo_icms_st,
  base_calculo_icms_st_retido, base_calculo_importacao, base_calculo_ipi, base_calculo_iss, base_calculo_pis,
  base_diferencial_aliquota, cod_ajuste_icms_desonerado, codigo_almoxarifado, codigo_base_credito,
  codigo_bem_inicial, codigo_material, codigo_natureza_operacao, codigo_objeto_custo_bem,
  codigo_situacao_tributaria, codigo_tipo_credito, codigo_tipo_imposto, codigo_tipo_servico,
  codigo_unidade_medida, complemento_bem, credita_cofins, credita_diferencial_aliquota, credita_icms,
  credita_icms_st, credita_ipi, credita_pis, credito_presumido_pis_cofins, data_desembaraco, data_registro_di,
  desconto_nota, descricao_bem, despesas_acessorias, despesas_aduaneiras, destaca_ipi_base_calculo_icms,
  detalhes, difal_aliquota_icms_destino, difal_aliquota_interestadual, difal_aliquota_reducao_destino,
  difal_base_icms_destino, difal_percentual_partilha, difal_percentual_pobreza, difal_valor_combate_pobreza,
  difal_valor_icms_destino, difal_valor_icms_inicio, diferencial_aliquota, forma_calculo_difal,
  formato_icms_st_retido, gerar_ciap_bem, icms, icms_diferido, id_agregado, id_bem, id_categoria_bem,
  id_entidade_exportador, id_local_bem, id_marca_bem, id_modelo_bem, id_parametro_imp_ent_icms,
  id_parametro_imp_ent_ipi, id_parametro_imp_ent_piscofins, import_id_entidade_inter,
  import_tipo_intermediador, import_valor_adicional_renov, imprime_obs_aliquota_icms,
  imprime_obs_aliquota_reducao, imprime_obs_base_calculo_icms, imprime_obs_cst_icms_nota, imprime_obs_livros,
  imprime_obs_valor_icms, iof, ipi, iva_caixa, iva_inciso, libera_base_dif_aliquota,
  libera_retencao_adicional, libera_retencao_principal, libera_valor_desoneracao, liberado_valor_cofins_nfe,
  liberado_valor_icms_nfe, liberado_valor_ipi_nfe, liberado_valor_iss, liberado_valor_pis_nfe,
  local_desembaraco, motivo_desoneracao_icms, nao_considera_desconto, ncm, numero_acdraw, numero_di,
  numero_parcela_ciap_bem, numero_placa_registro, numero_serie_bem, observacao_local_bem, operacao_st_dief,
  percentual_acrescimo, percentual_desconto, percentual_desconto_item, prev_aliquota, prev_aliquota_15_anos,
  prev_aliquota_20_anos, prev_aliquota_25_anos, prev_base_15_anos, prev_base_20_anos, prev_base_25_anos,
  prev_base_calculo, prev_possui_contribuicao, prev_retencao_adicional, prev_retencao_principal,
  prev_retencao_subcontratado, quantidade, quantidade_auxiliar, quantidade_caixa, quantidade_conferida,
  quantidade_conversao, quantidade_und, reducao_icms, responsavel_bem, sequencial_nota_saida,
  situacao_tributaria_cofins, situacao_tributaria_icms, situacao_tributaria_ipi, situacao_tributaria_pis,
  taxa_depreciacao_bem, tipo_di, tpvia_transporte_intermediario, tributacao_alterada_manual, uf_desembaraco,
  unidade_entrada, utilizacao, valor_acrescimo, valor_base_ciap_bem, valor_base_depreciacao_bem,
  valor_cofins_nfe, valor_depreciacao_acumulada, valor_desconto, valor_desconto_item, valor_desoneracao,
  valor_diferencial_aliquota, valor_frete, valor_icms_destacado_nfe, valor_icms_nfe, valor_icms_st,
  valor_icms_st_retido, valor_imposto_importacao, valor_ipi, valor_ipi_nfe, valor_iss, valor_mercadoria,
  valor_original_ciap_bem, valor_pis_nfe, valor_total, valor_unitario, valor_unitario_item, vida_util_bem
) ON korva_mat.item_entrada TO korva_user;
GRANT USAGE ON SEQUENCE korva_mat.sq_item_entrada, korva_mat.sq_tributacao_entrada TO korva_user;
GRANT INSERT, DELETE ON korva_mat.tributacao_entrada TO korva_user;
GRANT SELECT, UPDATE (valor) ON korva_mat.objeto_custo_item_entrada TO korva_user;
GRANT SELECT ON korva_fis.situacao_tributaria_ipi, korva_fis.situacao_tributaria_pis_cofins, korva_fis.bem,
  korva_mat.parametro_materiais, korva_mat.material_fornecedor, korva_mat.estoque, korva_fis.v_nota_entrada_icms,
  korva_fis.v_nota_entrada_pis_cofins TO korva_user;
GRANT SELECT, DELETE ON korva_mat.lote_validade, korva_mat.conta_corrente_estoque_ajuste,
  korva_mat.item_entrada_adicao, korva_mat.item_entrada_bem, korva_fis.localizacao_bem TO korva_user;
-- ---- Boleto and duplicate prints of billing ----
GRANT SELECT ON korva_ven.tabela_preco TO korva_user;
-- ---- NF-e transmission and the EPEC screen ----
GRANT SELECT ON korva_fis.mdfe_documento TO korva_user;
-- ---- Marchant distributions by quantity and by weight ----
GRANT INSERT, UPDATE, DELETE ON korva_ven.distribuicao_marchant TO korva_user;
GRANT INSERT, UPDATE, DELETE ON korva_ven.distribuicao_marchant_item TO korva_user;
GRANT USAGE ON SEQUENCE korva_ven.sq_distribuicao_marchant TO korva_user;
GRANT USAGE ON SEQUENCE korva_ven.sq_distribuicao_marchant_item TO korva_user;
GRANT SELECT ON korva_fin.conta_corrente_especie TO korva_user;
-- ---- Voiding of NF-e and NFS-e number ranges ----
GRANT SELECT, INSERT ON korva_mat.inutilizacao_nfe TO korva_user;
GRANT USAGE ON SEQUENCE korva_mat.sq_inutilizacao_nfe TO korva_user;
-- ---- Cancellation of NF-e and printed invoices ----
GRANT INSERT ON korva_nfe.nota_fiscal_cancelamento TO korva_user;
GRANT SELECT ON korva_ven.boletim_ocorrencia_dev_item TO korva_user;
GRANT SELECT ON korva_ven.recepcao_produto TO korva_user;
GRANT SELECT ON korva_ven.item_recepcao_produto TO korva_user;
-- ---- Printing, preview and observations of the e-document centre ----
GRANT UPDATE (observacoes_adicionais) ON korva_mat.nota_entrada TO korva_user;
GRANT UPDATE (informacao_complementar) ON korva_fis.mdfe TO korva_user;
-- ---- NFC-e of the point of sale ----
SELECT pg_temp.le_sem_segredos('korva_pdv.parametros', ARRAY['edoc_senha']);
GRANT SELECT ON korva_pdv.empresa, korva_pdv.parametros_venda, korva_pdv.cliente, korva_pdv.propriedade_rural,
  korva_pdv.categoria_pedido, korva_pdv.modelo_documento_efd, korva_pdv.natureza_operacao,
  korva_pdv.classificacao_fiscal, korva_pdv.produto, korva_pdv.forma_pagamento, korva_pdv.entidade,
  korva_pdv.operadora_cartao, korva_pdv.cupom_item, korva_pdv.cupom_recebimento, korva_pdv.tef_operacao
  TO korva_user;
GRANT SELECT, UPDATE (tipo_emissao, contingencia_data, contingencia_motivo) ON korva_pdv.pdv TO korva_user;
GRANT SELECT, UPDATE (situacao, tipo_emissao_nfce, data_emissao, data_autorizacao, numero_protocolo, chave_acesso,
  txt2, xml_sefaz, retorno_sefaz, log_operacao_venda, log_operacao_envio, resolver_contingencia_offline,
  cancelamento_data, cancelamento_motivo, cancelamento_user) ON korva_pdv.cupom TO korva_user;
GRANT SELECT, INSERT ON korva_pdv.pdv_log_tipo_emissao TO korva_user;
GRANT USAGE ON SEQUENCE korva_pdv.sq_numero_lote_nfce, korva_pdv.sq_numero_lote_nfe,
  korva_pdv.sq_pdv_log_tipo_emissao TO korva_user;
-- ---- CT-e transmission, trip and CT-e lists ----
GRANT UPDATE (situacao, usuario_transmissao, forma_emissao, contingencia_data, contingencia_justificativa,
              chave_acesso, arquivo_cte, arquivo_tx2, data_autorizacao, numero_protocolo, xml_cancelamento, data_cancelamento,
              numero_protocolo_cancelamento, justificativa_cancelamento, usuario_cancelamento, observacoes_gerais)
  ON korva_fis.cte TO korva_user;
GRANT SELECT ON korva_fis.v_cte TO korva_user;
GRANT SELECT ON korva_fis.categoria_cte TO korva_user;
GRANT SELECT ON korva_fis.cte_carta_frete_emissao TO korva_user;
GRANT SELECT ON korva_fis.cte_documento TO korva_user;
GRANT SELECT ON korva_fis.cte_componente_transporte TO korva_user;
GRANT SELECT ON korva_fis.cte_servico_componente TO korva_user;
GRANT SELECT ON korva_fis.cte_carga TO korva_user;
GRANT SELECT ON korva_fis.v_cte_tipo_medida TO korva_user;
GRANT SELECT, UPDATE (situacao_averbacao) ON korva_fis.cte_seguro TO korva_user;
GRANT SELECT ON korva_fis.cte_docanterior TO korva_user;
GRANT SELECT ON korva_fis.viagem_pedido_docanterior TO korva_user;
GRANT SELECT ON korva_fis.cte_complemento TO korva_user;
GRANT SELECT ON korva_fis.cte_complemento_componente TO korva_user;
GRANT SELECT ON korva_fis.cte_vale_pedagio TO korva_user;
GRANT SELECT ON korva_fis.cte_veiculo TO korva_user;
GRANT SELECT ON korva_fis.cte_motorista TO korva_user;
GRANT USAGE ON SEQUENCE korva_fis.sq_cte_numero_lote TO korva_user;
-- ---- Sales orders: the order list and the order header ----
GRANT DELETE ON korva_ven.pedido TO korva_user;
SELECT pg_temp.escreve_sem('korva_ven.pedido', 'INSERT', ARRAY['usuario_habilitacao', 'data_habilitacao',
                           'usuario_aprovacao', 'data_aprovacao', 'bk_usuario_aprovacao']);
GRANT USAGE ON SEQUENCE korva_ven.sq_pedido TO korva_user;
GRANT DELETE ON korva_ven.item_pedido TO korva_user;
GRANT DELETE ON korva_mat.inutilizacao_nfe TO korva_user;
GRANT INSERT ON korva_ven.ocorrencia_pedido TO korva_user;
GRANT USAGE ON SEQUENCE korva_ven.sq_ocorrencia_pedido TO korva_user;
GRANT SELECT ON korva_ven.equipe_venda TO korva_user;
GRANT SELECT ON korva_ven.equipe_venda_usuario TO korva_user;
GRANT SELECT ON korva_fin.regiao_usuario TO korva_user;
GRANT SELECT ON korva_fin.especie_cobranca_repres TO korva_user;
GRANT SELECT ON korva_fin.especie_cobranca_cliente TO korva_user;
GRANT SELECT ON korva_ven.secao_comercial TO korva_user;
GRANT SELECT ON korva_ven.porto TO korva_user;
GRANT SELECT, DELETE ON korva_ven.boletim_pedido_refaturado TO korva_user;
GRANT SELECT ON korva_ven.item_distribuicao_pedido TO korva_user;
GRANT SELECT ON korva_ven.item_pedido_log TO korva_user;
GRANT SELECT ON korva_ven.parametros_excecao_agente_can TO korva_user;
GRANT SELECT ON korva_ven.permissao_analise_credito TO korva_user;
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
-- ---- The point of sale's follow-up operations and CF-e SAT ----
GRANT UPDATE (situacao_ws_offline, cancelamento_protocolo, numero_documento, serie_nfe) ON korva_pdv.cupom TO korva_user;
GRANT UPDATE (recebimento_enviado) ON korva_pdv.cupom_recebimento TO korva_user;
GRANT SELECT ON korva_pdv.fechamento, korva_pdv.parametro_empresa TO korva_user;
-- ---- Invoices printed under their stored number ----
GRANT SELECT ON korva_ven.tipo_faturamento, korva_ven.ordem_venda, korva_ven.invoice, korva_ven.container_produto,
  korva_pcp.contrato TO korva_user;
-- ---- Outbound prints over the list's keys ----
GRANT UPDATE (documento) ON korva_ven.conta_corrente_produto TO korva_user;
-- ---- MDF-e: content, transmission and states ----
GRANT UPDATE (situacao_mdfe, usuario_transmissao, forma_emissao, contingencia_data, contingencia_justificativa,
              chave_acesso, chave_acesso_digito, arquivo_tx2, arquivo_mdfe, data_autorizacao, numero_protocolo,
              data_encerramento, numero_protocolo_encerramento, usuario_encerramento, data_cancelamento,
              usuario_cancelamento, xml_cancelamento, numero_protocolo_cancelamento, justificativa_cancelamento)
  ON korva_fis.mdfe TO korva_user;
GRANT SELECT, INSERT ON korva_fis.mdfe_documento, korva_fis.mdfe_local_carregamento, korva_fis.mdfe_motorista
  TO korva_user;
-- The load list's toll vouchers and freight payments copied into its manifests.
GRANT INSERT ON korva_fis.mdfe_vale_pedagio, korva_fis.mdfe_pagamento_frete, korva_fis.mdfe_componentes_pag_frete,
  korva_fis.mdfe_pagamento_prazo TO korva_user;
GRANT SELECT ON korva_fis.mdfe_uf_percurso, korva_fis.mdfe_lacre, korva_fis.mdfe_vale_pedagio, korva_fis.mdfe_ciot,
  korva_fis.mdfe_contratante, korva_fis.mdfe_seguro, korva_fis.mdfe_seguro_averbacao, korva_fis.mdfe_pagamento_frete,
  korva_fis.mdfe_pagamento_prazo, korva_fis.mdfe_componentes_pag_frete TO korva_user;
GRANT USAGE ON SEQUENCE korva_fis.sq_mdfe_numero_lote, korva_fis.sq_mdfe_motorista, korva_fis.sq_mdfe_grupo
  TO korva_user;
-- ---- Two-area manual invoices ----
GRANT SELECT ON korva_mat.observacao_imposto TO korva_user;
-- ---- Settlement of receivable titles ----
-- The work rows are the session's own; the receipts and the bank movement
-- are written by the settlement, their sequences drawn by it.
GRANT SELECT, INSERT, UPDATE, DELETE ON public.work_recebimento TO korva_user;
GRANT SELECT ON korva_fin.v_titulo_receber_aberto, korva_fin.tipo_baixa_usuario, korva_fin.tipo_baixa_conta_corrente,
  korva_fin.tipo_baixa_especie_cobranca, korva_fin.historico_bancario, korva_fin.especie_movimento TO korva_user;
GRANT INSERT ON korva_fin.recebimento_titulo, korva_fin.recebimento_fatura, korva_fin.movimento_bancario TO korva_user;
GRANT USAGE ON SEQUENCE korva_fin.sq_movimento_bancario, korva_fin.sq_recebimento_titulo, korva_fin.sq_recebimento_fatura
  TO korva_user;
-- ---- Sales orders: the order lines ----
GRANT INSERT ON korva_ven.item_pedido TO korva_user;
GRANT USAGE ON SEQUENCE korva_ven.sq_item_pedido TO korva_user;
GRANT SELECT ON korva_ven.linha_representante, korva_ven.tipo_tabela, korva_mat.conversao_unidade,
  korva_mat.almoxarifado, korva_mat.v_almoxarifado, korva_mat.historico_bloqueio_material, korva_ven.campanha_fifo,
  korva_pec.destino_abate, korva_ven.ordem_venda, korva_ven.ordem_venda_item, korva_ven.distribuicao_pedido,
  korva_ven.usuario_forma_expedicao, korva_ven.devolucao_pedido, korva_ven.devolucao_pedido_refaturado,
  korva_fin.especie_comissao, korva_fin.conta_corrente_agente, korva_ven.composicao TO korva_user;
GRANT SELECT, INSERT, UPDATE (codigo_cliente_1, quantidade_1, codigo_cliente_2, quantidade_2, codigo_cliente_3, quantidade_3, codigo_cliente_4, quantidade_4, codigo_cliente_5, quantidade_5, codigo_cliente_6, quantidade_6, codigo_cliente_7, quantidade_7, codigo_cliente_8, quantidade_8, codigo_cliente_9, quantidade_9, codigo_cliente_10, quantidade_10, codigo_cliente_11, quantidade_11, codigo_cliente_12, quantidade_12, codigo_cliente_13, quantidade_13, codigo_cliente_14, quantidade_14, codigo_cliente_15, quantidade_15, codigo_cliente_16, quantidade_16, codigo_cliente_17, quantidade_17, codigo_cliente_18, quantidade_18, codigo_cliente_19, quantidade_19, codigo_cliente_20, quantidade_20, codigo_cliente_21, quantidade_21, codigo_cliente_22, quantidade_22, codigo_cliente_23, quantidade_23, codigo_cliente_24, quantidade_24, codigo_cliente_25, quantidade_25, codigo_cliente_26, quantidade_26, codigo_cliente_27, quantidade_27, codigo_cliente_28, quantidade_28, codigo_cliente_29, quantidade_29, codigo_cliente_30, quantidade_30, codigo_cliente_31, quantidade_31, codigo_cliente_32, quantidade_32, codigo_cliente_33, quantidade_33, codigo_cliente_34, quantidade_34, codigo_cliente_35, quantidade_35, codigo_cliente_36, quantidade_36, codigo_cliente_37, quantidade_37, codigo_cliente_38, quantidade_38, codigo_cliente_39, quantidade_39, codigo_cliente_40, quantidade_40, codigo_cliente_41, quantidade_41, codigo_cliente_42, quantidade_42, codigo_cliente_43, quantidade_43, codigo_cliente_44, quantidade_44, codigo_cliente_45, quantidade_45, codigo_cliente_46, quantidade_46, codigo_cliente_47, quantidade_47, codigo_cliente_48, quantidade_48, codigo_cliente_49, quantidade_49, codigo_cliente_50, quantidade_50, sequencial_item_pedido), DELETE ON korva_ven.pedido_distribuicao_rede TO korva_user;
GRANT USAGE ON SEQUENCE korva_ven.sq_pedido_distribuicao_rede TO korva_user;
-- ---- CT-e cancellation and voiding ----
GRANT SELECT ON korva_fis.cte_titulo_receber TO korva_user;
GRANT SELECT, INSERT ON korva_fis.cte_inutilizacao TO korva_user;
GRANT USAGE ON SEQUENCE korva_fis.sq_cte_inutilizacao TO korva_user;
GRANT SELECT, UPDATE (unidades_disponiveis), DELETE ON korva_ven.controle_icmsst_retido TO korva_user;
GRANT DELETE ON korva_fis.cte_titulo_receber TO korva_user;
GRANT UPDATE (fechado) ON korva_fis.cte TO korva_user;
GRANT SELECT, INSERT ON korva_fis.cte_desfaturamento TO korva_user;
GRANT USAGE ON SEQUENCE korva_fis.sq_cte_desfaturamento TO korva_user;
GRANT SELECT ON korva_pec.parametros, korva_pec.acerto, korva_pec.acerto_nota_fiscal, korva_pec.lote_abate,
  korva_pec.acerto_lote, korva_pec.ordem_compra_guia_rec_icms TO korva_user;
GRANT SELECT ON korva_pcp.sigsif_apuracao_abate, korva_pcp.sigsif_apuracao_abate_lote TO korva_user;
-- ---- CT-e freight letters ----
GRANT INSERT ON korva_fis.cte_carta_frete_emissao TO korva_user;
GRANT USAGE ON SEQUENCE korva_fis.sq_cte_carta_frete_emissao TO korva_user;
GRANT SELECT ON korva_fis.parametros_usuario_2via TO korva_user;
GRANT INSERT (sequencial_nota_entrada, codigo_empresa, numero_nota, nota_entrada, serie, data_emissao, data_entrada,
  total_produtos, valor_servico, sequencial_carta_frete) ON korva_mat.nota_entrada TO korva_user;
GRANT USAGE ON SEQUENCE korva_mat.sq_nota_entrada_carta_frete TO korva_user;
-- ---- CT-e cargo-insurance endorsement ----
GRANT SELECT (id_seguradora, utiliza_web_service, bo_enviar_averbacao_pendente, numero_dia_envio)
  ON korva_fis.seguradora TO korva_user;
-- The insurer's service access, without its password (korva.segredo).
GRANT SELECT (usuario_web_service, codigo_atm) ON korva_fis.seguradora TO korva_user;
GRANT UPDATE (origem_averbacao, xml_retorno_averbacao, xml_retorno_cancelamento, numero_averbacao, usuario_averbacao,
  usuario_cancelamento, data_averbacao, data_cancelamento) ON korva_fis.cte_seguro TO korva_user;
GRANT SELECT, UPDATE (numero_averbacao) ON korva_fis.cte_viagem_pedido_seguro TO korva_user;
GRANT SELECT ON korva_fis.mdfe_seguro TO korva_user;
GRANT SELECT, INSERT, DELETE ON korva_fis.mdfe_seguro_averbacao TO korva_user;
GRANT USAGE ON SEQUENCE korva_fis.sq_mdfe_seguro_averbacao TO korva_user;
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
-- ---- Returns of customers ----
-- A print marks a return: only its state and its form number change.
GRANT SELECT, UPDATE (situacao, numero_nota_entrada) ON korva_ven.devolucao_cliente TO korva_user;
GRANT SELECT ON korva_ven.devolucao_cliente_nota, korva_ven.devolucao_cliente_item TO korva_user;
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
-- ---- Returns numbered by the configuration ----
-- The Paquimbeira return reads its items' batches and the material's family
-- and group; its marking stamps the batches' documento (granted above).
GRANT SELECT ON korva_ven.devolucao_cliente_item_lote, korva_mat.familia, korva_mat.grupo TO korva_user;
-- ---- Expedition files and carrier e-mails of the e-document centre ----
-- The layouts and their data are read; the field names are checked against
-- the available fields before the module pastes them.
GRANT SELECT ON korva_ven.layout_arquivo_exp_rec, korva_ven.layout_exp_rec_campos, korva_ven.v_arquivo_expedicao,
  korva_ven.v_exp_expedicao_campos_disp, korva_ven.v_dados_layout_arquivo_exp_rec TO korva_user;
-- The card checks read the checkout's history.
GRANT SELECT ON korva_ven.historico_transacao_cartao TO korva_user;
-- Supplier Pay's credit types are read; its queue is written by its routines.
GRANT SELECT ON korva_fin.tipo_analise_credito TO korva_user;
-- The pending-stub list reads the stubs that came back.
GRANT SELECT ON korva_mat.nota_saida_canhoto TO korva_user;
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
-- ---- Credit-bureau boleto of a receivable title ----
GRANT UPDATE (sequencial_titulo_gerado) ON korva_fin.serasa_pefin_item TO korva_user;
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
-- ---- Payable title: inbound invoices paid and advance compensation ----
-- Read by the detail's invoice and advance tabs.
GRANT SELECT ON korva_mat.ordem_compra_entregue, korva_pec.acerto_forma_pagamento, korva_ven.adiantamento_viagem,
  korva_fin.pagamento_tit_com_adiantamento TO korva_user;
-- ---- Payable title: payee, conversions and cancellation histories ----
GRANT SELECT ON korva_fin.conversao_titulo_pagar, korva_fin.historico_cancelamento_liquida,
  korva_fin.pagamento_eletronico, korva_fin.historico_cancelamento_pagfor TO korva_user;
-- The order's parties: categories by agent, customer and company, team members, regions of agents and their
-- species, agreements, sections of customers; the reserved number and the enabling occurrence go with the save.
GRANT SELECT ON korva_ven.categoria_pedido_representante, korva_ven.categoria_pedido_cliente,
  korva_ven.categoria_pedido_empresa, korva_ven.equipe_venda_membro, korva_fin.regiao_representante,
  korva_fin.regiao_especie_cobranca, korva_ven.condicao_desconto, korva_ven.secao_comercial_cliente,
  korva_ven.v_entidade TO korva_user;
-- ---- Return reasons and the goods-return wizard ----
-- The reasons register writes the reasons; the wizard registers the return
-- and its payable title's link, and updates the returned lines.
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_ven.motivo_devolucao_venda TO korva_user;
GRANT USAGE ON SEQUENCE korva_ven.sq_motivo_devolucao_venda, korva_ven.sq_devolucao_pedido,
  korva_ven.sq_devolucao_pedido_pagar TO korva_user;
GRANT SELECT ON korva_ven.setor_ocorrencia_devolucao TO korva_user;
GRANT INSERT ON korva_ven.devolucao_pedido TO korva_user;
GRANT SELECT, INSERT ON korva_ven.devolucao_pedido_pagar TO korva_user;
-- ---- Invoices printed on pre-printed forms ----
-- A layout is a template the print runs: users read it, and only those who
-- maintain templates (korva_admin) write it through the layout editor. The
-- IVA withholding receipts, ships and incoterms are only read by the layouts.
GRANT SELECT ON korva_fis.layout_nota_fiscal TO korva_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_fis.layout_nota_fiscal TO korva_admin;
GRANT USAGE ON SEQUENCE korva_fis.sq_layout_nota_fiscal TO korva_admin;
GRANT SELECT ON korva_ven.navio, korva_ven.incoterms, korva_fis.parametro_retencao_iva,
  korva_fis.comprovante_retencao_iva, korva_fis.relacionamento_retencao_iva TO korva_user;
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
-- ---- Freight bills from invoiced notes and cargo manifests ----
-- The automatic freight reads the entry batches' tares; the manifest screens
-- write the manifests and their invoices.
GRANT SELECT ON korva_pcp.lote_entrada TO korva_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_pec.manifesto_carga, korva_pec.item_manifesto_carga TO korva_user;
GRANT USAGE ON SEQUENCE korva_pec.sq_manifesto_carga, korva_pec.sq_item_manifesto_carga TO korva_user;
-- ---- Order print, stock balance and the postal-code lookup ----
-- The stock balance reads the allocations; the postal-code lookup adds the
-- cities and postal codes the service returns.
GRANT SELECT ON korva_ven.disponibilidade_venda, korva_ven.disponibilidade_produto, korva_ven.disponibilidade_regiao,
  korva_ven.disponibilidade_equipe_venda TO korva_user;
GRANT INSERT ON korva_fin.cidade, korva_fin.cep TO korva_user;
GRANT USAGE ON SEQUENCE korva_fin.sq_cidade TO korva_user;
-- Closing a re-invoicing order marks its latest occurrence report as waiting for re-invoicing.
GRANT UPDATE (pendente_refaturamento) ON korva_ven.boletim_ocorrencia_dev TO korva_user;
-- ---- The order list's actions: cancelling, moving, the card link ----
-- The reasons and the router's rows are read; the list's public deletions
-- remove the router's and the integrations' rows of an order; the checkout
-- records each card operation in the order's history.
GRANT SELECT ON korva_ven.motivo_cancelamento, korva_fin.motivo_devolucao TO korva_user;
GRANT SELECT, DELETE ON korva_ven.retorno_roteirizador_pedido, korva_ven.pedido_integracao TO korva_user;
GRANT INSERT ON korva_ven.historico_transacao_cartao TO korva_user;
GRANT USAGE ON SEQUENCE korva_ven.sq_historico_transacao_cartao TO korva_user;
-- The card history screen explains the checkout's response codes; the checkout
-- stores a renewed token through its owner routine.
GRANT SELECT ON korva_ven.motivo_autorizacao_pagamento TO korva_user;
GRANT EXECUTE ON FUNCTION korva_mat.pkg_integracao_api__grava_token(numeric, varchar, timestamp) TO korva_user;
-- ---- The return order: its link to the return ----
GRANT INSERT, DELETE ON korva_ven.devolucao_pedido_refaturado TO korva_user;
GRANT USAGE ON SEQUENCE korva_ven.sq_devolucao_pedido_refaturado TO korva_user;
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
-- ---- Sales orders: shipping criteria of an order line ----
-- The item screen writes every column but AUTOMATICO, which the loading sets.
GRANT SELECT, DELETE ON korva_ven.criterio_expedicao TO korva_user;
GRANT INSERT (id_criterio_expedicao, sequencial_item_pedido, data_inicial, data_final, quantidade, usuario_criacao,
              numero_lote, criterio),
      UPDATE (id_criterio_expedicao, sequencial_item_pedido, data_inicial, data_final, quantidade, usuario_criacao,
              numero_lote, criterio)
  ON korva_ven.criterio_expedicao TO korva_user;
GRANT USAGE ON SEQUENCE korva_ven.sq_criterio_expedicao TO korva_user;
-- ---- Sales orders: stock, reservations and FIFO campaigns of an order line ----
-- The item screen reads the stored stock and the campaigns; reservations are
-- written by their routines (the caller's rights) and deleted by the screen.
GRANT SELECT ON korva_mat.camara, korva_mat.endereco_almoxarifado, korva_pcp.pallet,
  korva_ven.lote_separacao_ocorrencia, korva_ven.campanha_fifo_item, korva_ven.campanha_fifo_representante,
  korva_ven.campanha_fifo_tabela_preco TO korva_user;
GRANT SELECT, DELETE ON korva_ven.item_reserva_caixa, korva_ven.item_reserva_pallet TO korva_user;
GRANT INSERT (sequencial_item_pedido, id_lote_entrada, data_reserva, usuario_reserva) ON korva_ven.item_reserva_caixa
  TO korva_user;
GRANT INSERT (sequencial_item_pedido, id_pallet, data_reserva, usuario_reserva, quantidade_reservada)
  ON korva_ven.item_reserva_pallet TO korva_user;
GRANT USAGE ON SEQUENCE korva_ven.sq_item_reserva_caixa, korva_ven.sq_item_reserva_pallet TO korva_user;
-- The export rows of a line are written by its export dialog; the inbound
-- invoices and what the service invoices exported of them are read.
GRANT UPDATE (sequencial_item_pedido, sequencial_nota_entrada, codigo_material, quantidade_exportada, numero_re)
  ON korva_ven.item_pedido_exportacao TO korva_user;
GRANT USAGE ON SEQUENCE korva_ven.sq_item_pedido_exportacao TO korva_user;
GRANT SELECT ON korva_mat.item_nota_exportacao TO korva_user;
-- ---- Shipped boxes moved between orders ----
-- Each move writes or undoes its label-control row; the box's reception
-- consistency follows its order or is dropped by the source's category.
GRANT SELECT, INSERT, DELETE ON korva_ven.controle_etiqueta TO korva_user;
GRANT USAGE ON SEQUENCE korva_ven.sq_controle_etiqueta TO korva_user;
GRANT SELECT, UPDATE (sequencial_pedido), DELETE ON korva_ven.consistencia_item_recepcao TO korva_user;
GRANT SELECT ON korva_pcp.item_tabela_pcp TO korva_user;
-- A box leaving for the master database leaves this one; the master's own
-- routines and its next box key are reached by the plants through these.
GRANT DELETE ON korva_ven.item_pedido_lote TO korva_user;
GRANT INSERT ON korva_ven.chamada_master TO korva_user;
GRANT SELECT ON korva_ven.proximo_item_pedido_lote TO korva_user;

-- ---- Re-invoicing an occurrence report ----
-- The link of a re-invoicing order to its report and load list is written
-- by its own columns; only the order it names is changed afterwards.
GRANT INSERT (id_boletim_pedido_refaturado, id_boletim_ocorrencia_dev, sequencial_romaneio, sequencial_pedido),
  UPDATE (sequencial_pedido) ON korva_ven.boletim_pedido_refaturado TO korva_user;
GRANT USAGE ON SEQUENCE korva_ven.sq_boletim_pedido_refaturado TO korva_user;

-- ---- Inbound-invoice list ----
-- The list only reads; its connection mark is a setting of its own session.
GRANT SELECT ON korva_mat.categoria_entrada_usuario, korva_mat.nota_entrada_parametros,
  korva_mat.entrada_transferencia, korva_mat.modalidade_transporte, korva_nfe.historico_manifesto,
  korva_fis.mde_consultaretorno, korva_fis.controle_timbrado, korva_fis.v_tipo_ligacao,
  korva_fis.v_grupo_tensao, korva_ven.v_propriedade_rural TO korva_user;

-- ---- Traceability export ----
-- The export reads the boxes and their slaughter origins, keeps one document
-- per load list and per order with the sending state, and queues its notice;
-- the service's password is read through korva.segredo only.
GRANT SELECT ON korva.unidade, korva_pcp.familia, korva_pcp.tabela_pcp, korva_pcp.ordem_producao,
  korva_pcp.quarteio, korva_pec.pesagem_desossa, korva_pec.registro_abate, korva_pec.carcaca_pesagem,
  korva_pec.qualidade_carcaca, korva_pec.ordem_compra_gado, korva_pec.recebimento_gado,
  korva_pec.nota_fiscal_produtor, korva_pec.gta, korva_pec.item_recebimento_gado, korva_pec.especie_gado,
  korva_pec.grupo_especie TO korva_user;
GRANT SELECT, INSERT, UPDATE (xml_remessa, data_geracao, usuario_geracao, data_envio, usuario_envio, situacao)
  ON korva_ven.safetrace TO korva_user;
GRANT SELECT, INSERT, UPDATE (xml_remessa, data_geracao, usuario_geracao)
  ON korva_ven.safetrace_pedido TO korva_user;
GRANT USAGE ON SEQUENCE korva_ven.sq_safetrace, korva_ven.sq_safetrace_pedido TO korva_user;

-- ---- Inbound-invoice detail ----
-- The header's own columns (the divergence write-off's too); the key and the
-- ticket are set at insert only. Its own numbering locks both invoice tables
-- (their DELETE and UPDATE rights allow the lock).
GRANT UPDATE (codigo_fornecedor, codigo_empresa, nota_entrada, serie, especie, data_emissao, data_entrada,
  despesas_acessorias, valor_total, descontos, total_produtos, nota_saida, origem, conferida, valor_ipi, observacoes,
  frete, situacao, sequencial_categoria, codigo_objeto_custo, codigo_empenho, documento, substituicao_icms,
  codigo_cliente, valor_servico, numero_complemento, codigo_indice, id_propriedade_rural, uf_destino,
  nota_complemento, serie_complemento, codigo_funcionario, chave_acesso_nfe, id_boletim_ocorrencia_dev,
  placa_veiculo, uf_placa, tipo_frete, id_recepcao_produto, codigo_modalidade_transporte, sequencial_transportadora,
  id_conta_corrente_agente, peso_bruto, peso_liquido, id_ordem_compra_animal, valor_imposto_importacao,
  id_modelo_documento_efd, especie_volumes, quantidade_volumes, id_controle_timbrado, forma_pagamento, importada,
  tipo_documentos_relacionados, rateio_manual, id_contrato, sequencial_titulo_pagar, vencimento_parcela,
  tipo_ligacao, grupo_tensao, id_conta_corrente_entidade, origem_frete, destino_frete, regra_financeira_devolucao,
  usuario_baixa_divergencia, data_baixa_divergencia, justificativa_baixa_divergen)
  ON korva_mat.nota_entrada TO korva_user;
GRANT USAGE ON SEQUENCE korva_mat.sq_senha_nota TO korva_user;
GRANT SELECT ON korva_mat.v_ordem_compra_entregue, korva_mat.nota_entrada_ordem_compra_gado,
  korva_mat.item_entrada_composto, korva_pec.pecuarista, korva_ger.grupo_workflow TO korva_user;
-- A closed return marks its occurrence bulletin invoiced.
GRANT UPDATE (situacao) ON korva_ven.boletim_ocorrencia_dev TO korva_user;
-- The inbound invoice's tax lines as the detail's grid writes them.
GRANT SELECT ON korva_mat.v_tributacao_entrada TO korva_user;
GRANT UPDATE (sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao,
  base_calculo, aliquota, imposto_creditado, observacoes, reducao_base_icms, imposto_calculado, id_tributacao_base,
  aliquota_icms_corresp)
  ON korva_mat.tributacao_entrada TO korva_user;
-- The other taxes and withholdings: their checks, their flags, the closed assessments.
GRANT SELECT ON korva_fis.pais_tipo_imposto, korva_fis.tipo_imposto_categoria_entrada, korva_fis.tipo_retencao_irrf,
  korva_fis.tipo_imposto_ret_permitido, korva_fis.apuracao_icms, korva_fis.apuracao_pis_cofins TO korva_user;
GRANT UPDATE (destacado, id_tipo_retencao_irrf, liberado_imposto_creditado)
  ON korva_mat.tributacao_entrada TO korva_user;
-- Multi CT-e: the load integration screen's rows; the fetched CT-e and MDF-e
-- with their files.
GRANT SELECT ON korva_ven.romaneio_reduvizo TO korva_user;
GRANT INSERT (id_romaneio_reduvizo, sequencial_romaneio, protocolo_integracao, situacao_carga_reduvizo,
  mdfe_numero, mdfe_serie, mdfe_chave_acesso, mdfe_data_emissao, mdfe_situacao),
  UPDATE (protocolo_integracao, situacao_carga_reduvizo, mdfe_numero, mdfe_serie, mdfe_chave_acesso,
  mdfe_data_emissao, mdfe_situacao, mdfe_pdf, situacao_cancelamento, data_cancelamento, motivo_cancelamento,
  motivo_rejeicao_cancelamento, usuario_cancelamento)
  ON korva_ven.romaneio_reduvizo TO korva_user;
GRANT INSERT (id_item_reduvizo, sequencial_romaneio, sequencial_pedido, integrado, protocolo_integracao,
  protocolo_integracao_carga, token_nf, cte_numero, cte_serie, cte_chave_acesso, cte_data_emissao, cte_situacao),
  UPDATE (sequencial_pedido, integrado, protocolo_integracao, protocolo_integracao_carga, token_nf, cte_numero,
  cte_serie, cte_chave_acesso, cte_data_emissao, cte_situacao, cte_xml, cte_pdf)
  ON korva_ven.item_reduvizo TO korva_user;
GRANT USAGE ON SEQUENCE korva_ven.sq_romaneio_reduvizo, korva_ven.sq_item_reduvizo TO korva_user;
-- Ravex: the vehicles' owners; the ids it gave the NF-e lines of a trip.
GRANT SELECT ON korva_fro.proprietario TO korva_user;
GRANT UPDATE (id_integracao_monitoramento) ON korva_nfe.item_nota_fiscal TO korva_user;
-- Ravex route planning: the ids Ravex gives the reference data, orders and
-- fleet; the imported routes as load lists with their headers.
GRANT UPDATE (id_integracao_ravex) ON korva_fin.tipo_cliente, korva_ven.produto, korva_fro.tipo_frota,
  korva_fro.proprietario, korva_fro.equipamento TO korva_user;
GRANT UPDATE (id_integracao_ravex, id_uf_ravex, id_cidade_ravex) ON korva_fin.cliente TO korva_user;
GRANT UPDATE (id_uf_ravex, id_cidade_ravex) ON korva_fin.local_entrega TO korva_user;
GRANT INSERT (id_pedido_integracao, sequencial_pedido, situacao_pedido, situacao_integracao, nome_arquivo),
  UPDATE (situacao_integracao) ON korva_ven.pedido_integracao TO korva_user;
GRANT SELECT ON korva_fro.v_equipamento, korva_fro.modelo, korva_ven.retorno_roteirizador,
  korva_ven.retorno_roteirizador_inconsis TO korva_user;
GRANT INSERT ON korva_ven.retorno_roteirizador, korva_ven.retorno_roteirizador_pedido,
  korva_ven.retorno_roteirizador_inconsis TO korva_user;
GRANT USAGE ON SEQUENCE korva_ven.sq_pedido_integracao, korva_ven.sq_retorno_roteirizador,
  korva_ven.sq_retorno_roteirizador_pedido, korva_ven.sq_retorno_roteirizador_incon TO korva_user;
-- Trip monitoring at Trafegus: the codes it gives the load list's vehicle,
-- driver and assistant.
GRANT UPDATE (id_integracao_trafegus) ON korva_fro.equipamento TO korva_user;
GRANT UPDATE (id_motorista_trafegus) ON korva_rh.funcionario TO korva_user;
-- Inbound invoice: its own files (the bytes written after the row), the
-- equipment history of its charged assets, and its freight links.
GRANT INSERT (id_nota_entrada_anexos, sequencial_nota_entrada, descricao, nome_arquivo),
  UPDATE (descricao, nome_arquivo, arquivo), DELETE ON korva_mat.nota_entrada_anexos TO korva_user;
GRANT USAGE ON SEQUENCE korva_mat.sq_nota_entrada_anexos TO korva_user;
GRANT SELECT, INSERT (id_historico_nota_equipamento, id_bem, sequencial_nota_entrada, observacoes),
  UPDATE (id_bem, observacoes), DELETE ON korva_mat.historico_nota_equipamento TO korva_user;
GRANT USAGE ON SEQUENCE korva_mat.sq_historico_nota_equipamento TO korva_user;
GRANT SELECT, INSERT (sequencial_frete_nota_entrada, sequencial_nota_frete, sequencial_nota_entrada),
  UPDATE (sequencial_nota_frete, sequencial_nota_entrada), DELETE ON korva_mat.frete_nota_entrada TO korva_user;
GRANT USAGE ON SEQUENCE korva_mat.sq_frete_nota_entrada TO korva_user;
-- Received documents: the list reads them and their stored XML; the manifest
-- and the download go through korva_fis.pkg_mde; the export reads the root
-- folder; a Multi CT-e import records its last error on the CT-e's row.
GRANT SELECT ON korva_fis.mde_xmlnfe, korva_fis.parametro_livros, korva_ven.reduvizo_complementar TO korva_user;
GRANT UPDATE (cte_log_erros) ON korva_ven.item_reduvizo, korva_ven.reduvizo_complementar TO korva_user;
-- The inbound item screen: the situations' and credits' tables it checks
-- against, the item's trip expenses; the close
-- puts the item's assets at their location's cost object.
GRANT SELECT ON korva_fis.tipo_credito_pis_cofins, korva_fis.tipo_credito_cfop, korva_fis.base_credito_pis_cofins,
  korva_fis.base_credito_cfop, korva_fis.vw_formato_icms_st_retido, korva_fis.cte_viagem_despesa TO korva_user;
GRANT UPDATE (codigo_objeto_custo) ON korva_fis.bem TO korva_user;
-- The inbound invoice's financial distribution typed on its detail, its
-- apportionment tables and the documents it refers to.
GRANT SELECT ON korva_mat.grupo_conta_contabil, korva_ven.tipo_entidade, korva_mat.nota_entrada_documentos TO korva_user;
GRANT INSERT (id_nota_entrada_custo, sequencial_nota_entrada, codigo_objeto_custo, codigo_empenho,
  codigo_conta_contabil, valor, origem),
  UPDATE (codigo_objeto_custo, codigo_empenho, codigo_conta_contabil, valor), DELETE
  ON korva_mat.nota_entrada_custo TO korva_user;
GRANT INSERT (id_nota_entrada_documentos, sequencial_nota_entrada, nota_entrada_relacionada, nota_saida_relacionada,
  id_nota_fiscal_produtor, tipo, id_recebimento_gado, valor_rateio, sequencial_romaneio, np_modelo_documento_fiscal,
  np_especie, np_chave_acesso, np_numero_nota_fiscal_produtor, np_serie, np_id_propriedade_rural, np_id_entidade,
  np_data_emissao, id_cte),
  UPDATE (nota_entrada_relacionada, nota_saida_relacionada, id_nota_fiscal_produtor, tipo, id_recebimento_gado,
  valor_rateio, sequencial_romaneio, np_modelo_documento_fiscal, np_especie, np_chave_acesso,
  np_numero_nota_fiscal_produtor, np_serie, np_id_propriedade_rural, np_id_entidade, np_data_emissao, id_cte), DELETE
  ON korva_mat.nota_entrada_documentos TO korva_user;
GRANT UPDATE (codigo_empenho, codigo_objeto_custo, tipo_documentos_relacionados, rateio_manual)
  ON korva_mat.nota_entrada TO korva_user;
GRANT USAGE ON SEQUENCE korva_mat.sq_nota_entrada_custo, korva_mat.sq_nota_entrada_documentos TO korva_user;
-- Inbound invoice: the purchase orders it delivers (links written at once),
-- the carrier plans of automatic freight titles, the withheld taxes' title
-- set-up, the attached advances unlinked.
GRANT SELECT ON korva_mat.ordem_compra, korva_mat.item_compra, korva_mat.cotacao_compra,
  korva_mat.cotacao_compra_fornecedor, korva_mat.condicao_pagamento_compra, korva_ven.transp_parametros_regras,
  korva_ven.transp_parametros_parcelas, korva_fis.tipo_imposto_titulo TO korva_user;
GRANT INSERT, DELETE ON korva_mat.ordem_compra_entregue TO korva_user;
GRANT USAGE ON SEQUENCE korva_mat.sq_ordem_compra_entregue, korva_mat.sq_vencimentos_nota TO korva_user;
GRANT INSERT, DELETE ON korva_mat.vencimentos_nota TO korva_user;
-- The cattle purchase orders an invoice settles and the fuel orders it pays.
GRANT SELECT ON korva_pec.ordem_compra_gado, korva_pec.propriedade_rural, korva_fis.cte_viagem,
  korva_fis.cte_viagem_abastecimento TO korva_user;
GRANT INSERT, DELETE ON korva_mat.nota_entrada_ordem_compra_gado TO korva_user;
GRANT USAGE ON SEQUENCE korva_mat.sq_nota_entrada_ord_comp_gado TO korva_user;
GRANT UPDATE (sequencial_nota_entrada) ON korva_fis.cte_viagem_abastecimento TO korva_user;

-- ---- Closing and reopening inbound invoices ----
-- Divergences are the validation's (korva_mat.pkg_nota_entrada__validar_nota); a write-off's second user is
-- that user's routine's (korva_mat.pkg_nota_entrada__autoriza_baixa_divergencia); approval requests are filed
-- pending and decided outside the module.
GRANT SELECT ON korva_mat.nota_entrada_divergencia, korva_mat.nota_entrada_ocorrencia, korva_mat.nota_entrada_ocorr_item,
  korva_mat.ocorrencias_compras, korva_mat.entrada_nota_devolucao, korva_mat.nota_devolucao,
  korva_ven.lote_devolucao, korva_ven.motivo_devolucao_venda, korva_mat.parametro_materiais_usuario_cp,
  korva_pcp.parametros, korva_pcp.inventario, korva_pcp.inventario_produto, korva_ger.tipo_alcada, korva_ger.alcada,
  korva_ger.alcada_hierarquia, korva_mat.ordem_compra, korva_mat.forma_pagamento,
  korva_mat.pagamento_compra TO korva_user;
GRANT SELECT, INSERT ON korva_mat.aprovacao_divergencia_workflow TO korva_user;
GRANT USAGE ON SEQUENCE korva_mat.sq_aprovacao_diverg_workflow TO korva_user;
-- Return batches and receptions finished by a close, opened again by a reopen.
GRANT UPDATE (data_fim_processo, usuario_fim_processo) ON korva_ven.lote_devolucao TO korva_user;
GRANT UPDATE (data_fim_processo, usuario_fim_processo) ON korva_ven.recepcao_produto TO korva_user;

-- ---- Mapping an imported document by its inbound category ----
-- The learned tables are read here; the import's save writes them.
GRANT SELECT ON korva_mat.depara_natureza_operacao, korva_mat.depara_situacao_tributaria,
  korva_mat.depara_situacao_tributaria_ipi, korva_mat.depara_st_pis_cofins,
  korva_mat.parametro_import_xml_cte TO korva_user;
-- ---- Inbound items: social-security retentions and import additions ----
-- The Reinf processes are the fiscal registry's; an item's unwithheld amounts
-- and its import additions are written at once by the item screen's dialogs.
GRANT SELECT ON korva_fis.v_reinf_classificacao_servicos, korva_fis.v_reinf_tipo_processo,
  korva_fis.v_reinf_indicativo_suspensao, korva_fis.reinf_processo, korva_fis.reinf_processo_suspensao TO korva_user;
GRANT SELECT, INSERT, DELETE, UPDATE (valor, id_reinf_processo_suspensao, tipo, sequencial_item_entrada)
  ON korva_mat.item_entrada_processo TO korva_user;
GRANT INSERT, UPDATE (numero_adicao, codigo_fabricante, desconto, sequencial_item_entrada)
  ON korva_mat.item_entrada_adicao TO korva_user;
GRANT USAGE ON SEQUENCE korva_mat.sq_item_entrada_processo, korva_mat.sq_item_entrada_adicao TO korva_user;
-- ---- Inbound item assets, CIAP parcels and batches ----
-- Assets are made and removed only by korva_mat.pkg_item_entrada__incluir_bem and __excluir_bem, serial rows by
-- __gera_item_entrada_bem, parcels by korva_mat.pkg_item_entrada_bem_ciap__gerar_parcela_item_entrada; the item
-- screen updates what its user types on them, the locations and batches it adds, and a parcel's value.
GRANT SELECT ON korva_fis.categoria, korva_fis.marca_bem, korva_fis.modelo_bem, korva_fis.local,
  korva_mat.item_entrada_bem_ciap, korva_mat.lote_validade_transferencia TO korva_user;
GRANT UPDATE (descricao, complemento, id_categoria, id_marca_bem, id_modelo_bem, valor_aquisicao,
  valor_base_depreciacao, valor_depreciacao_acumulada, vida_util, taxa_depreciacao, codigo_objeto_custo, id_local,
  responsavel, observacao_local, valor_base_ciap, credita_pis, aliquota_pis, credita_cofins, aliquota_cofins,
  numero_parcela_ciap, valor_original_ciap) ON korva_fis.bem TO korva_user;
GRANT UPDATE (sequencial_item_entrada, id_bem, numero_serie, numero_placa_registro) ON korva_mat.item_entrada_bem
  TO korva_user;
GRANT INSERT, UPDATE (codigo_objeto_custo, quantidade) ON korva_fis.localizacao_bem TO korva_user;
GRANT UPDATE (valor), DELETE ON korva_mat.item_entrada_bem_ciap TO korva_user;
GRANT INSERT, UPDATE (sequencial_produto, quantidade, data_validade, numero_lote_fabrica, documento, referencia,
  referencia2) ON korva_mat.lote_validade TO korva_user;
GRANT USAGE ON SEQUENCE korva_fis.sq_localizacao_bem, korva_mat.sq_lote_validade TO korva_user;
-- ---- Export-order invoices, expense contracts and closings of inbound invoices ----
-- Contracts, their titles and the entities' closings are finance's and sales'; the invoice only names them.
GRANT SELECT, INSERT, UPDATE (id_invoice, valor), DELETE ON korva_mat.nota_entrada_invoice TO korva_user;
GRANT USAGE ON SEQUENCE korva_mat.sq_nota_entrada_invoice TO korva_user;
-- A bulletin taken or given back by an inbound invoice: its link and flag only.
GRANT UPDATE (sequencial_nota_entrada, nota_entrada) ON korva_ven.boletim_ocorrencia_dev TO korva_user;
-- Sending an inbound invoice's divergences to analysis keeps the situation it leaves.
GRANT UPDATE (situacao_anterior) ON korva_mat.nota_entrada TO korva_user;
-- ---- Prints of the inbound-invoice list ----
-- The receipt reads the purchase authorities' users; the print options write the header's client, property and
-- carrier through the header's own rights.
GRANT SELECT ON korva_mat.usuario_alcada, korva_mat.usuario_alcada_especial TO korva_user;
-- ---- Inbound item relief, DIFAL and direct application ----
-- The benefits and adjustment codes are read; unchecking "Aplicação Direta" deletes the item's cost lines.
GRANT SELECT ON korva_fis.empresa_beneficio_icms, korva_mat.categoria_ajustes_efd TO korva_user;
GRANT DELETE ON korva_mat.objeto_custo_item_entrada TO korva_user;
-- ---- XML import: materials, units, stock locations and purchase orders of the mapped items ----
-- Orders, requests and their cost shares are the buying department's; the mapping screen reads them and
-- writes only the documents the imported invoice refers to.
GRANT SELECT ON korva_mat.v_conversao_unidade, korva_mat.processo_compra, korva_mat.solicitacao_compra,
  korva_mat.item_compra_custo, korva_mat.grupo_objeto_empenho TO korva_user;
GRANT INSERT (id_nota_entrada_documentos, sequencial_nota_entrada, modelo, chave_acesso, tipo,
  nota_entrada_relacionada, nota_saida_relacionada, id_nota_fiscal_produtor, serie, numero_documento, data_emissao)
  ON korva_mat.nota_entrada_documentos TO korva_user;

-- The XML import's divergence report.
GRANT SELECT ON korva_mat.divergencia_xml, korva_mat.divergencias_sefaz TO korva_user;
-- ---- Saving an imported XML document as an inbound invoice ----
-- The save writes the header, items, cost rows, titles and links of the new invoice, stores its document, and
-- teaches the category's DE-PARA codes, the supplier's product codes, the CT-e parameters and the unit factors.
GRANT UPDATE (arquivo_xml, regra_financeira_devolucao) ON korva_mat.nota_entrada TO korva_user;
GRANT INSERT ON korva_mat.objeto_custo_item_entrada, korva_mat.parametro_import_xml_cte TO korva_user;
GRANT INSERT (modelo, serie, numero_documento, data_emissao, chave_acesso) ON korva_mat.nota_entrada_documentos
  TO korva_user;
GRANT INSERT, UPDATE (codigo_natureza_operacao_para) ON korva_mat.depara_natureza_operacao TO korva_user;
GRANT INSERT, UPDATE (codigo_st_para) ON korva_mat.depara_situacao_tributaria TO korva_user;
GRANT INSERT, UPDATE (codigo_situacao_ipi_para) ON korva_mat.depara_situacao_tributaria_ipi TO korva_user;
GRANT INSERT, UPDATE (codigo_st_pis_cofins_para) ON korva_mat.depara_st_pis_cofins TO korva_user;
GRANT INSERT, UPDATE (codigo_material_fornecedor) ON korva_mat.material_fornecedor TO korva_user;
GRANT UPDATE (fator) ON korva_mat.conversao_unidade TO korva_user;
GRANT UPDATE (quantidade_recebida) ON korva_mat.item_compra TO korva_user;
GRANT USAGE ON SEQUENCE korva_mat.sq_objeto_custo_item_entrada, korva_mat.sq_depara_natureza_operacao,
  korva_mat.sq_depara_situacao_tributaria, korva_mat.sq_depara_st_ipi, korva_mat.sq_depara_st_pis_cofins,
  korva_mat.sq_material_fornecedor, korva_mat.sq_parametro_import_xml_cte TO korva_user;
-- ---- Inbound item financial distribution ----
-- The item screen writes its lines (their item and key never change) and links the trip expenses it turns into
-- lines; service orders, fuel parameters and the groups' commitments are maintenance's, fleet's and purchasing's.
GRANT USAGE ON SCHEMA korva_man TO korva_user;
GRANT SELECT ON korva_man.objeto_industria, korva_man.ordem_servico, korva_fro.ordem_servico,
  korva_fro.parametro_empresa, korva_mat.grupo_objeto_empenho TO korva_user;
GRANT INSERT, DELETE, UPDATE (codigo_empenho, codigo_objeto_custo, valor, id_bem, quantidade_combustivel, km_atual,
  num_os_manutencao_industrial, quantidade_os_manutencao, num_os_frotas)
  ON korva_mat.objeto_custo_item_entrada TO korva_user;
GRANT USAGE ON SEQUENCE korva_mat.sq_objeto_custo_item_entrada TO korva_user;
GRANT UPDATE (id_objeto_custo_item_entrada) ON korva_fis.cte_viagem_despesa TO korva_user;
-- ---- Inbound item material entry ----
-- The size grids of purchase-order items are the purchase module's; the item screen copies them onto its item.
GRANT SELECT ON korva_mat.item_compra_grade, korva_fro.parametro_empresa TO korva_user;
GRANT SELECT, INSERT ON korva_mat.item_entrada_grade TO korva_user;
GRANT USAGE ON SEQUENCE korva_mat.sq_item_entrada_grade TO korva_user;
-- ---- Inbound item: a PIS/COFINS situation's base exclusions copied into the item ----
GRANT UPDATE (possui_excecao_base_pis_cofins, deduz_icms_base_pis, deduz_icms_base_cofins, deduz_fecp_base_pis,
  deduz_fecp_base_cofins) ON korva_mat.item_entrada TO korva_user;
-- ---- Inbound detail: composite items ----
-- The stock accounts of composite rows are the stock module's; the detail only reads them.
GRANT SELECT ON korva_mat.conta_corrente_estoque TO korva_user;
-- ---- XML import, NF-e 3.10 / CT-e 2.00 screen ----
-- Its save registers a unit new to the material with the item's factor.
GRANT INSERT (codigo_material, unidade_medida_conversao, fator) ON korva_mat.conversao_unidade TO korva_user;
-- ---- Multi CT-e: the load's authorised CT-e registered as received documents ----
GRANT INSERT (id_mdeconsultaretorno, chave, codigo_empresa, dhemi, tipo_consulta, serie, nnf, situacao_nfe,
  valor_total, cnpj_emitente, nome_emitente, cienciaoperacao_confirmada, xml_download, xml_exportado,
  arquivo_xml_invalido, chave_importadamanual, webservice_retorno, data_hora_criacao)
  ON korva_fis.mde_consultaretorno TO korva_user;
GRANT USAGE ON SEQUENCE korva_fis.sq_mdeconsultaretorno TO korva_user;
-- ---- A payable title's distribution built from its source ----
-- The owner routines spread rows they read themselves; spreading rows a caller passes is theirs alone.
REVOKE EXECUTE ON FUNCTION korva_fin.custo_titulo_pagar__reparte(numeric, varchar, numeric[], numeric[], numeric[],
  numeric[], numeric) FROM korva_user;
-- ---- Order changes held by their rights ----
-- The connection that closed an order is the database's to stamp.
REVOKE INSERT (sessao_fechamento), UPDATE (sessao_fechamento) ON korva_ven.pedido FROM korva_user;

-- The oldest XML screen's save: a unit new to the material, not its default.
GRANT INSERT (unidade_default) ON korva_mat.conversao_unidade TO korva_user;
-- ---- A shipped order's line quantity and discount, and the hand-shipped order ----
-- The connection that shipped an order's first line by hand is the database's to stamp.
REVOKE INSERT (sessao_embarque_manual), UPDATE (sessao_embarque_manual) ON korva_ven.pedido FROM korva_user;
-- ---- Load lists the route planner holds ----
-- The connection that stored a load list is the database's to stamp.
REVOKE INSERT (conexao_inclusao), UPDATE (conexao_inclusao) ON korva_ven.romaneio FROM korva_user;
