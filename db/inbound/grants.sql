-- Rights on the tables and routines of inbound, by concern (core/grants.sql
-- holds the helpers these use, the schemas' and the shared tables' rights).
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
-- ---- Payable title: inbound invoices paid and advance compensation ----
-- Read by the detail's invoice and advance tabs.
GRANT SELECT ON korva_mat.ordem_compra_entregue, korva_pec.acerto_forma_pagamento, korva_ven.adiantamento_viagem,
  korva_fin.pagamento_tit_com_adiantamento TO korva_user;
-- ---- Inbound-invoice list ----
-- The list only reads; its connection mark is a setting of its own session.
GRANT SELECT ON korva_mat.categoria_entrada_usuario, korva_mat.nota_entrada_parametros,
  korva_mat.entrada_transferencia, korva_mat.modalidade_transporte, korva_nfe.historico_manifesto,
  korva_fis.mde_consultaretorno, korva_fis.controle_timbrado, korva_fis.v_tipo_ligacao,
  korva_fis.v_grupo_tensao, korva_ven.v_propriedade_rural TO korva_user;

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
GRANT UPDATE (sequencial_material_fornecedor, descricao, codigo_unidade_medida)
  ON korva_mat.material_fornecedor TO korva_user;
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
-- ---- Multi CT-e: the load's authorised CT-e registered as received documents ----
GRANT INSERT (id_mdeconsultaretorno, chave, codigo_empresa, dhemi, tipo_consulta, serie, nnf, situacao_nfe,
  valor_total, cnpj_emitente, nome_emitente, cienciaoperacao_confirmada, xml_download, xml_exportado,
  arquivo_xml_invalido, chave_importadamanual, webservice_retorno, data_hora_criacao)
  ON korva_fis.mde_consultaretorno TO korva_user;
GRANT USAGE ON SEQUENCE korva_fis.sq_mdeconsultaretorno TO korva_user;
