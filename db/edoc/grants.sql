-- Rights on the tables and routines of edoc, by concern (core/grants.sql
-- holds the helpers these use, the schemas' and the shared tables' rights).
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
-- ---- NF-e transmission and the EPEC screen ----
GRANT SELECT ON korva_fis.mdfe_documento TO korva_user;
-- ---- Voiding of NF-e and NFS-e number ranges ----
GRANT SELECT, INSERT ON korva_mat.inutilizacao_nfe TO korva_user;
GRANT USAGE ON SEQUENCE korva_mat.sq_inutilizacao_nfe TO korva_user;
-- ---- Cancellation of NF-e and printed invoices ----
GRANT INSERT ON korva_nfe.nota_fiscal_cancelamento TO korva_user;
GRANT SELECT ON korva_ven.boletim_ocorrencia_dev_item TO korva_user;
GRANT SELECT ON korva_ven.recepcao_produto TO korva_user;
GRANT SELECT ON korva_ven.item_recepcao_produto TO korva_user;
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
-- ---- The point of sale's follow-up operations and CF-e SAT ----
GRANT UPDATE (situacao_ws_offline, cancelamento_protocolo, numero_documento, serie_nfe) ON korva_pdv.cupom TO korva_user;
GRANT UPDATE (recebimento_enviado) ON korva_pdv.cupom_recebimento TO korva_user;
GRANT SELECT ON korva_pdv.fechamento, korva_pdv.parametro_empresa TO korva_user;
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
