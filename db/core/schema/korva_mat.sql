-- Registrations of outside services and their operations.
CREATE TABLE korva_mat.integracao_api (
  id_integracao_api numeric PRIMARY KEY,
  nome              varchar(100) NOT NULL,
  url               varchar(500),
  usuario           varchar(100),
  senha             varchar(200),
  token             varchar(4000),
  validade_token    timestamp(0) without time zone,
  -- Integration console: the service path and last outcome of a resource, and
  -- one log row per call.
  dominio varchar(100)
);

CREATE TABLE korva_mat.integracao_recurso (
  id_integracao_recurso numeric PRIMARY KEY,
  id_integracao_api     numeric NOT NULL REFERENCES korva_mat.integracao_api,
  nome_recurso          varchar(100) NOT NULL,
  recurso               varchar(500),
  -- The company the resource serves: the service's secrets reach only users of it.
  codigo_empresa        numeric,
  stored_procedure    varchar(500),
  frequencia          numeric,
  id_job              numeric,
  resolve_automatico  numeric(1),
  ponteiro_integracao varchar(30),
  ultima_mensagem     varchar(200)
);
CREATE INDEX integracao_recurso_api ON korva_mat.integracao_recurso (id_integracao_api);

-- Outbound invoices.
CREATE TABLE korva_mat.nota_saida (
  sequencial_nota_saida numeric PRIMARY KEY,
  id_nota_fiscal        numeric REFERENCES korva_nfe.nota_fiscal,
  -- ---- Load-list billing ----
  -- ORIGEM 'A' invoices of the invoicing run, 'M' manual ones.
  codigo_empresa                numeric,
  sequencial_pedido             numeric,
  sq_pedido_remessa_conta_ordem numeric,
  sequencial_romaneio           numeric,
  origem                        varchar(1),
  situacao                      varchar(1),
  numero_nota                   numeric,
  serie                         varchar(3),
  especie                       varchar(5),
  codigo_modelo_documento       numeric,
  codigo_cliente                numeric,
  sequencial_transportadora     numeric,
  data_emissao                  timestamp(0) without time zone,
  data_saida                    timestamp(0) without time zone,
  nota_saida                  numeric,
  sequencial_categoria_pedido numeric,
  sequencial_condicao_pagamento numeric,
  sequencial_pedido_faturado  numeric,
  total_produtos              numeric(15,2),
  valor_total                 numeric(15,2),
  peso_liquido                numeric(15,3),
  peso_bruto                  numeric(15,3),
  -- The marchant distribution an invoice was made for.
  id_distribuicao_marchant numeric,
  -- ---- Invoiced-documents list and outbound layouts ----
  codigo_fornecedor          numeric,
  observacoes                varchar(2000),
  desconto                   numeric(15,2),
  frete                      numeric(15,2),
  despesas_acessorias        numeric(15,2),
  observacoes_livros_fiscais varchar(2000),
  observacoes_corpo          varchar(2000),
  observacoes_adicionais     varchar(2000),
  quantidade_volumes         numeric,
  especie_volumes            varchar(30),
  marca                      varchar(30),
  prorrogacao_vencimento     numeric,
  desconto_valor             numeric(15,2),
  valor_icms_frete           numeric(15,2),
  tipo_frete                 varchar(1),
  sequencial_lancamento      numeric,
  selo_fiscal                varchar(20),
  aliquota_frete             numeric(7,2),
  selo_fiscal_numero         varchar(10),
  selo_fiscal_digito         varchar(2),
  selo_fiscal_serie          varchar(5),
  -- ---- Print data sets ----
  uf varchar(2),
  id_propriedade_rural numeric,
  placa_veiculo varchar(10),
  valor_ipi     numeric(15,2),
  -- The municipal activity of the service an outbound invoice bills.
  codigo_atividade_servico varchar(20)
);

-- Inbound (supplier) invoices and their items, with each item's share of the
-- invoice's discount and accessory expenses.
CREATE TABLE korva_mat.nota_entrada (
  sequencial_nota_entrada numeric PRIMARY KEY,
  codigo_indice           numeric,
  total_produtos          numeric(15,2),
  valor_servico           numeric(15,2),
  numero_nota  numeric,
  data_entrada timestamp(0) without time zone,
  -- The inbound items' retained ICMS-ST and their company.
  codigo_empresa numeric,
  codigo_fornecedor numeric,
  data_emissao timestamp(0) without time zone,
  -- Inbound invoices as the text reads them.
  nota_entrada numeric,
  serie varchar(3),
  id_nota_fiscal numeric,
  sequencial_categoria numeric,
  codigo_cliente numeric,
  sequencial_transportadora numeric,
  id_propriedade_rural numeric,
  placa_veiculo varchar(10),
  uf_placa varchar(2),
  tipo_frete varchar(1),
  valor_total numeric(15,2),
  descontos numeric(15,2),
  despesas_acessorias numeric(15,2),
  frete numeric(15,2),
  peso_liquido numeric(15,3),
  peso_bruto numeric(15,3),
  especie_volumes varchar(60),
  observacoes varchar(4000),
  observacoes_adicionais varchar(4000),
  sequencial_carta_frete numeric,
  -- Returns of customers: the plant's own invoice for goods sent back, over an
  -- inbound invoice and the outbound invoices it returns.
  situacao varchar(1),
  especie varchar(5),
  -- ---- Inbound-invoice list ----
  -- The columns the list reads of an inbound invoice; the header rules write them.
  chave_acesso_nfe        varchar(44),
  data_baixa_divergencia  timestamp(0) without time zone,
  importada               numeric(1) DEFAULT 0,
  id_modelo_documento_efd numeric,
  codigo_objeto_custo     numeric,
  codigo_modalidade_transporte numeric,
  substituicao_icms       numeric(15,2),
  valor_ipi               numeric(15,2),
  quantidade_volumes      numeric(15,3),
  id_controle_timbrado numeric,
  tipo_ligacao         varchar(2),
  grupo_tensao         varchar(2),
  -- An inbound invoice's own cost distribution, from which its titles take theirs.
  origem      varchar(1),
  -- The inbound-invoice detail and its header rules (loads after the payables'
  -- purchase-order links, which its view reads).
  senha                        numeric,
  nota_saida                   numeric,
  conferida                    varchar(1),
  codigo_empenho               numeric,
  documento                    varchar(20),
  numero_complemento           numeric,
  uf_destino                   varchar(2),
  nota_complemento             numeric,
  serie_complemento            varchar(3),
  codigo_funcionario           numeric,
  id_boletim_ocorrencia_dev    numeric,
  id_recepcao_produto          numeric,
  id_conta_corrente_agente     numeric,
  id_ordem_compra_animal       numeric,
  valor_imposto_importacao     numeric(15,2),
  forma_pagamento              numeric,
  tipo_documentos_relacionados varchar(2),
  rateio_manual                numeric(1),
  id_contrato                  numeric,
  sequencial_titulo_pagar      numeric,
  vencimento_parcela           timestamp(0) without time zone,
  id_conta_corrente_entidade   numeric,
  voucher                      numeric,
  voucher_utilizado            numeric,
  origem_frete                 numeric,
  destino_frete                numeric,
  regra_financeira_devolucao   numeric,
  usuario_baixa_divergencia    varchar(30),
  justificativa_baixa_divergen varchar(4000),
  forma_calculo_difal          varchar(2),
  importacao_drovelin_api      timestamp(0) without time zone,
  -- An inbound invoice sent to the purchasing console's analysis keeps the
  -- situation it leaves, to go back to it when the sending is undone.
  situacao_anterior varchar(1),
  -- Closing and reopening inbound invoices: the divergences the validation
  -- writes, their write-off and approval requests, the returns, receptions and
  -- inventories a close or reopen touches, and the purchase orders it checks.
  data_criacao               timestamp(0) without time zone DEFAULT LOCALTIMESTAMP(0),
  autorizacao_baixa_pendente numeric(1) DEFAULT 0,
  usuario_autorizacao_baixa  varchar(30),
  suframa varchar(20),
  data_validade_suframa date,
  orgao_publico numeric(1) DEFAULT 0,
  -- ---- Saving an imported document as an inbound invoice ----
  -- What the save of the XML mapping screen writes on the invoice header that
  -- no other writer had: the whole document, the user, the book date, the
  -- issuer's state, the manual-adjustment and transfer marks and the transport
  -- mode of the category.
  arquivo_xml text,
  usuario varchar(30),
  data_livro timestamp,
  uf varchar(2),
  necessita_ajuste_manual numeric(1),
  valor_transferido numeric(15, 2),
  complemento numeric(1),
  impressao_base_icms numeric(1),
  acerto_pessoa_juridica numeric(1),
  id_modalidade_transporte numeric(10)
);

CREATE TABLE korva_mat.item_entrada (
  sequencial_item_entrada numeric PRIMARY KEY,
  sequencial_nota_entrada numeric NOT NULL REFERENCES korva_mat.nota_entrada,
  valor_total             numeric(15,2),
  desconto_nota           numeric(15,2),
  despesas_acessorias     numeric(15,2),
  codigo_material             numeric,
  quantidade                  numeric(15,3),
  valor_icms_st_retido        numeric(15,2),
  base_calculo_icms_st_retido numeric(15,2),
  detalhes varchar(500),
  unidade_entrada varchar(6),
  valor_unitario numeric(21,10),
  codigo_natureza_operacao numeric,
  situacao_tributaria_icms varchar(3),
  situacao_tributaria_ipi varchar(3),
  situacao_tributaria_pis varchar(3),
  situacao_tributaria_cofins varchar(3),
  -- Items of an inbound invoice as the detail screen lists, posts and deletes
  -- them, the tax rows generated from them and what the deletion removes.
  codigo_almoxarifado numeric,
  utilizacao varchar(200),
  icms numeric(9,4),
  aliquota_icms_nfe numeric(9,4),
  ipi numeric(9,4),
  aliquota_ipi_nfe numeric(9,4),
  quantidade_conferida numeric(15,4),
  percentual_desconto numeric(9,4),
  percentual_acrescimo numeric(9,4),
  valor_desconto numeric(15,2),
  valor_acrescimo numeric(15,2),
  reducao_icms numeric(9,4),
  credita_icms numeric,
  credita_ipi numeric,
  codigo_unidade_medida varchar(5),
  quantidade_conversao numeric(15,4),
  valor_mercadoria numeric(15,2),
  valor_ipi numeric(15,2),
  valor_unitario_item numeric(21,10),
  percentual_desconto_item numeric(9,4),
  valor_desconto_item numeric(15,2),
  quantidade_und numeric(15,4),
  quantidade_caixa numeric(15,4),
  aplicacao_direta numeric,
  codigo_situacao_tributaria varchar(3),
  id_bem numeric,
  descricao_bem varchar(200),
  complemento_bem varchar(200),
  id_categoria_bem numeric,
  id_marca_bem numeric,
  id_modelo_bem numeric,
  numero_serie_bem varchar(200),
  valor_base_depreciacao_bem numeric(15,2),
  vida_util_bem numeric,
  taxa_depreciacao_bem numeric(9,4),
  valor_depreciacao_acumulada numeric(15,2),
  codigo_objeto_custo_bem numeric,
  id_local_bem numeric,
  responsavel_bem varchar(200),
  credita_pis numeric,
  credita_cofins numeric,
  observacao_local_bem varchar(200),
  codigo_bem_inicial varchar(200),
  gerar_ciap_bem numeric,
  valor_base_ciap_bem numeric(15,2),
  aliquota_pis numeric(9,4),
  aliquota_cofins numeric(9,4),
  id_agregado numeric,
  numero_placa_registro varchar(200),
  base_calculo_icms_st numeric(15,2),
  aliquota_icms_st numeric(9,4),
  aliquota_reducao_icms_st numeric(9,4),
  valor_icms_st numeric(15,2),
  credita_icms_st numeric,
  base_calculo_icms numeric(15,2),
  valor_icms_nfe numeric(15,2),
  diferencial_aliquota numeric(9,4),
  valor_frete numeric(15,2),
  base_calculo_ipi numeric(15,2),
  valor_ipi_nfe numeric(15,2),
  aliquota_icms_interno numeric(9,4),
  codigo_tipo_credito numeric,
  codigo_base_credito numeric,
  credito_presumido_pis_cofins numeric(9,4),
  valor_iss numeric(15,2),
  aliquota_iss numeric(9,4),
  base_calculo_iss numeric(15,2),
  aliquota_percentual_cofins numeric(9,4),
  aliquota_percentual_pis numeric(9,4),
  valor_pis_nfe numeric(15,2),
  valor_cofins_nfe numeric(15,2),
  base_calculo_pis numeric(15,2),
  base_calculo_cofins numeric(15,2),
  numero_di varchar(200),
  data_registro_di timestamp(0) without time zone,
  tipo_di numeric,
  id_entidade_exportador numeric,
  numero_acdraw varchar(200),
  local_desembaraco varchar(200),
  uf_desembaraco varchar(2),
  data_desembaraco timestamp(0) without time zone,
  tributacao_alterada_manual numeric,
  numero_parcela_ciap_bem numeric,
  valor_original_ciap_bem numeric(15,2),
  destaca_ipi_base_calculo_icms numeric,
  base_calculo_importacao numeric(15,2),
  despesas_aduaneiras numeric(15,2),
  valor_imposto_importacao numeric(15,2),
  iof numeric(15,2),
  formato_icms_st_retido numeric,
  aliquota_icms_st_retido numeric(9,4),
  aliquota_red_icms_st_retido numeric(9,4),
  imprime_obs_livros numeric,
  imprime_obs_aliquota_icms numeric(9,4),
  imprime_obs_valor_icms numeric(15,2),
  imprime_obs_base_calculo_icms numeric(15,2),
  imprime_obs_cst_icms_nota varchar(3),
  imprime_obs_aliquota_reducao numeric(9,4),
  iva_inciso varchar(200),
  iva_caixa numeric,
  tpvia_transporte_intermediario numeric,
  credita_diferencial_aliquota numeric(1),
  import_valor_adicional_renov numeric(15,2),
  import_tipo_intermediador numeric,
  import_id_entidade_inter numeric,
  ncm varchar(200),
  quantidade_auxiliar numeric(15,4),
  nao_considera_desconto numeric,
  difal_base_icms_destino numeric(15,2),
  difal_aliquota_icms_destino numeric(9,4),
  difal_valor_icms_destino numeric(15,2),
  difal_aliquota_reducao_destino numeric(9,4),
  difal_percentual_partilha numeric(9,4),
  difal_percentual_pobreza numeric(9,4),
  difal_valor_combate_pobreza numeric(15,2),
  difal_valor_icms_inicio numeric(15,2),
  difal_aliquota_interestadual numeric(9,4),
  liberado_valor_icms_nfe numeric,
  liberado_valor_ipi_nfe numeric,
  liberado_valor_pis_nfe numeric,
  liberado_valor_cofins_nfe numeric,
  liberado_valor_iss numeric,
  prev_possui_contribuicao numeric,
  codigo_tipo_imposto numeric,
  codigo_tipo_servico numeric,
  prev_base_calculo numeric(15,2),
  prev_aliquota numeric(9,4),
  prev_retencao_subcontratado numeric(15,2),
  prev_base_15_anos numeric(15,2),
  prev_base_20_anos numeric(15,2),
  prev_base_25_anos numeric(15,2),
  prev_aliquota_15_anos numeric(9,4),
  prev_aliquota_20_anos numeric(9,4),
  prev_aliquota_25_anos numeric(9,4),
  prev_retencao_principal numeric(15,2),
  prev_retencao_adicional numeric(15,2),
  sequencial_nota_saida numeric,
  libera_retencao_principal numeric,
  libera_retencao_adicional numeric,
  libera_base_dif_aliquota numeric,
  base_diferencial_aliquota numeric(15,2),
  operacao_st_dief numeric,
  icms_diferido numeric(9,4),
  forma_calculo_difal varchar(1),
  id_parametro_imp_ent_icms numeric,
  id_parametro_imp_ent_ipi numeric,
  id_parametro_imp_ent_piscofins numeric,
  aliquota_desoneracao numeric(9,4),
  valor_desoneracao numeric(15,2),
  libera_valor_desoneracao numeric,
  valor_icms_destacado_nfe numeric(15,2),
  valor_diferencial_aliquota numeric(15,2),
  aliquota_estado_origem numeric(9,4),
  motivo_desoneracao_icms numeric,
  cod_ajuste_icms_desonerado varchar(200),
  sequencial_material numeric,
  acrescimo_nota numeric(15,2),
  -- An item's own exception to the company's deductions from the PIS/COFINS bases.
  possui_excecao_base_pis_cofins numeric(1),
  deduz_icms_base_pis            numeric(1),
  deduz_icms_base_cofins         numeric(1),
  deduz_fecp_base_pis            numeric(1),
  deduz_fecp_base_cofins         numeric(1),
  -- Set by the state authority's resolution outside the item screen.
  possui_resolucao_icms_sefaz integer DEFAULT 0
);
CREATE INDEX item_entrada_nota ON korva_mat.item_entrada (sequencial_nota_entrada, valor_total DESC, sequencial_item_entrada);

CREATE INDEX nota_saida_empresa_data ON korva_mat.nota_saida (codigo_empresa, data_saida);
CREATE INDEX nota_saida_pedido ON korva_mat.nota_saida ((coalesce(sq_pedido_remessa_conta_ordem, sequencial_pedido)));
CREATE INDEX nota_saida_romaneio ON korva_mat.nota_saida (sequencial_romaneio);

CREATE INDEX IF NOT EXISTS item_nota_saida_nota ON korva_mat.item_nota_saida (sequencial_nota_saida);

-- Return invoices of outbound invoices.
CREATE TABLE korva_mat.nota_devolucao (
  sequencial_nota_devolucao numeric PRIMARY KEY,
  sequencial_nota_saida     numeric NOT NULL REFERENCES korva_mat.nota_saida,
  -- The outbound return invoice an inbound invoice receives.
  id_nota_devolucao numeric GENERATED ALWAYS AS (sequencial_nota_devolucao) STORED
);
CREATE INDEX nota_devolucao_nota ON korva_mat.nota_devolucao (sequencial_nota_saida);

-- ---- Invoicing run ----
-- NOTA_SAIDA is the invoice's number, highest + 1 per company, species and
-- series (korva_mat.proximo_numero_nota_saida).
CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_nota_saida;
CREATE INDEX IF NOT EXISTS nota_saida_numero ON korva_mat.nota_saida (codigo_empresa, especie, serie, nota_saida);

-- Items of an outbound invoice and the lots they were drawn from.
CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_item_saida_produto;
CREATE TABLE IF NOT EXISTS korva_mat.item_saida_produto (
  sequencial_item_saida_produto numeric PRIMARY KEY,
  -- Deleting an invoice from the invoiced-documents list takes its items, their lots and its discounts with it.
  sequencial_nota_saida         numeric NOT NULL REFERENCES korva_mat.nota_saida ON DELETE CASCADE,
  sequencial_item_pedido        numeric,
  sequencial_produto            numeric,
  quantidade                    numeric(15,3),
  peso_liquido                  numeric(15,3),
  peso_bruto                    numeric(15,3),
  valor_unitario                numeric(15,4),
  valor_total                   numeric(15,2),
  desconto              numeric(7,2) DEFAULT 0,
  codigo_unidade_medida varchar(5),
  -- The item's IPI, as the invoice's taxes left it.
  aliquota_ipi numeric(7,2),
  valor_ipi    numeric(15,2),
  -- The item's own ICMS situation and rate, where the layouts print them.
  codigo_situacao_tributaria varchar(3),
  aliquota_icms              numeric(7,4),
  -- ---- Document report of the invoiced-documents list ----
  situacao_tributaria_icms varchar(3),
  aliquota_icms_nfe        numeric(7,2),
  -- ---- Invoice detail: items, batches and discounts ----
  -- The invoice detail reads and writes the invoicing run's items under the
  -- names it knows: korva_ven.item_saida_produto and its batches are views of
  -- the run's tables (one key, one sequence), updatable as plain tables.
  tipo_unidade_medida       varchar(1),
  valor_unitario_pauta      numeric(15,4),
  sequencial_conta_corrente numeric,
  codigo_natureza_operacao  numeric,
  aliquota_reducao          numeric(7,4),
  situacao_tributaria_ipi varchar(3),
  base_ipi numeric(15,2),
  aliquota_ipi_nfe numeric(7,4),
  base_icms numeric(15,2),
  valor_icms_nfe numeric(15,2),
  modalidade_bc numeric(1),
  modalidade_bc_st numeric(1),
  reducao_bc_st numeric(7,4),
  base_icms_st numeric(15,2),
  aliquota_icms_st numeric(7,4),
  valor_icms_st numeric(15,2),
  situacao_tributaria_pis varchar(3),
  base_pis numeric(15,2),
  aliquota_pis numeric(7,4),
  valor_pis_nfe numeric(15,2),
  situacao_tributaria_cofins varchar(3),
  base_cofins numeric(15,2),
  aliquota_cofins numeric(7,4),
  valor_cofins_nfe numeric(15,2),
  -- ---- Stored-number forms with pages of their own (TeboRuvi) ----
  -- The item's ICMS base: a sale to a public body prints the ICMS its rule's
  -- reduction takes off it.
  base_calculo numeric(15,2)
);
CREATE INDEX IF NOT EXISTS item_saida_produto_nota ON korva_mat.item_saida_produto (sequencial_nota_saida);
CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_item_saida_produto_lote;
CREATE TABLE IF NOT EXISTS korva_mat.item_saida_produto_lote (
  id_item_saida_produto_lote    numeric PRIMARY KEY,
  -- Goes with its item (the invoiced-documents list deletes invoices whole).
  sequencial_item_saida_produto numeric NOT NULL REFERENCES korva_mat.item_saida_produto ON DELETE CASCADE,
  id_item_pedido_lote           numeric,
  numero_lote                   varchar(30),
  quantidade                    numeric(15,3),
  peso                          numeric(15,3),
  id_lote       numeric,
  numero_caixa  numeric,
  data_producao timestamp(0) without time zone
);
CREATE INDEX IF NOT EXISTS item_saida_produto_lote_item ON korva_mat.item_saida_produto_lote (sequencial_item_saida_produto);

-- NF-e text files already written for an invoice.
CREATE TABLE IF NOT EXISTS korva_mat.arquivo_texto_nfe (
  id_arquivo_texto_nfe numeric PRIMARY KEY,
  sequencial_nota_saida numeric NOT NULL,
  nfe text,
  data_criacao timestamp(0) without time zone,
  usuario_criacao varchar(30)
);
CREATE INDEX IF NOT EXISTS arquivo_texto_nfe_nota ON korva_mat.arquivo_texto_nfe (sequencial_nota_saida);

CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_integracao_log;
CREATE TABLE IF NOT EXISTS korva_mat.integracao_log (
  id_integracao_log     numeric PRIMARY KEY,
  id_integracao_recurso numeric REFERENCES korva_mat.integracao_recurso,
  timestamp_log         varchar(30),
  identificador         varchar(200),
  chave                 varchar(200),
  situacao              varchar(200),
  json_envio            text,
  json_retorno          text,
  mensagem_retorno      text,
  resolve_integracao    numeric(1),
  id_resolve_integracao numeric,
  campo1                varchar(200),
  data_criacao_log      timestamp(0) without time zone
);
CREATE INDEX IF NOT EXISTS integracao_log_pendente
  ON korva_mat.integracao_log (id_integracao_recurso, identificador, chave) WHERE resolve_integracao = 1;
-- The load integration's writer looks a key's pending row up without its identificador.
CREATE INDEX IF NOT EXISTS integracao_log_pendente_chave
  ON korva_mat.integracao_log (id_integracao_recurso, chave) WHERE resolve_integracao = 1;

CREATE INDEX IF NOT EXISTS item_entrada_material ON korva_mat.item_entrada (codigo_material);

-- The last form number printed per company (read under an exclusive lock).
CREATE TABLE IF NOT EXISTS korva_mat.nota_saida_sequencia (
  codigo_empresa numeric PRIMARY KEY,
  sequencia_nota numeric NOT NULL
);
-- Discounts of an outbound invoice by kind (PR, CO, ES, SF, IC, SP, SC, TR).
CREATE TABLE IF NOT EXISTS korva_mat.nota_saida_desconto (
  id_nota_saida_desconto numeric PRIMARY KEY,
  -- Goes with its invoice (the invoiced-documents list deletes invoices whole).
  sequencial_nota_saida  numeric NOT NULL REFERENCES korva_mat.nota_saida ON DELETE CASCADE,
  tipo                   varchar(2) NOT NULL,
  percentual             numeric(7,2),
  valor                  numeric(15,2)
);
CREATE INDEX IF NOT EXISTS nota_saida_desconto_nota ON korva_mat.nota_saida_desconto (sequencial_nota_saida);

-- ---- Printed numbers ----
-- A printed invoice's number is unique in its company, species and series:
-- the print's write-back is refused rather than print a number twice
-- (unprinted invoices keep the run's provisional numbers, which may meet a
-- printed one).
CREATE UNIQUE INDEX IF NOT EXISTS nota_saida_numero_impresso
  ON korva_mat.nota_saida (codigo_empresa, especie, serie, nota_saida) WHERE situacao = 'I';
-- ---- Load-list closing screen: the supplier of a return invoice ----
CREATE TABLE IF NOT EXISTS korva_mat.fornecedor (
  codigo_fornecedor numeric PRIMARY KEY,
  id_entidade       numeric,
  razao_social      varchar(100),
  -- Suppliers: identity, trade name, registered bank data and state.
  nome_fantasia         varchar(100),
  cgc                   varchar(20),
  tipo_pessoa           varchar(1),
  codigo_banco          numeric,
  codigo_agencia        varchar(10),
  digito_agencia        varchar(2),
  conta_corrente        varchar(20),
  digito_conta_corrente varchar(2),
  ativo                 numeric(1) DEFAULT 1,
  bloqueado             numeric(1) DEFAULT 0,
  -- The supplier's own state ("A" active, "I" inactive), besides its entity's.
  situacao varchar(1) DEFAULT 'A',
  -- The supplier's address, printed as the payee of a receipt.
  endereco varchar(100),
  numero   varchar(20),
  cidade   varchar(60),
  uf       varchar(2),
  fone     varchar(30),
  -- The supplier's PIX key and account type.
  tipo_chave                    varchar(2),
  chave_pix                     varchar(100),
  tipo_conta                    varchar(1),
  forma_calculo_difal varchar(2),
  nome_vendedor varchar(60),
  cep           varchar(8),
  bairro        varchar(60),
  -- The head office of a branch supplier (the supplier register writes it).
  cgc_matriz varchar(20),
  -- The account a supplier's titles are booked to (the supplier register writes it).
  codigo_empenho numeric,
  -- A court injunction that takes the ICMS out of the supplier's PIS/COFINS bases (supplier registry, outside).
  liminar_excluir_icms_base_pis numeric(1),
  -- 1: the supplier pays its social security on gross revenue (CPRB).
  previdencia_sobre_receita_bru numeric(1),
  -- The XML import of inbound documents: the issuer's classification read by
  -- the mapping screen, the material parameters its save reads, and the
  -- lookups of a typed key (duplicate import) and of an issuer by its CNPJ.
  natureza_estabelecimento numeric(1) DEFAULT 0
);
-- Keys to korva_mat.fornecedor, made after korva_mat.nota_entrada.
ALTER TABLE korva_mat.nota_entrada
  ADD FOREIGN KEY (codigo_fornecedor) REFERENCES korva_mat.fornecedor;
CREATE OR REPLACE VIEW korva_ven.item_saida_produto AS
SELECT sequencial_item_saida_produto id_item_saida_produto, sequencial_nota_saida, sequencial_item_pedido,
       sequencial_produto, quantidade, peso_liquido peso, peso_bruto, valor_unitario, valor_unitario_pauta,
       tipo_unidade_medida, sequencial_conta_corrente, desconto, codigo_natureza_operacao, aliquota_icms,
       aliquota_reducao, codigo_unidade_medida, valor_total
  FROM korva_mat.item_saida_produto;
CREATE OR REPLACE VIEW korva_ven.item_saida_produto_lote AS
SELECT id_item_saida_produto_lote, sequencial_item_saida_produto id_item_saida_produto, id_lote, peso,
       numero_caixa, data_producao, numero_lote, quantidade, id_item_pedido_lote
  FROM korva_mat.item_saida_produto_lote;
CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_nota_saida_desconto;
CREATE INDEX IF NOT EXISTS tributacao_saida_nota ON korva_fis.tributacao_saida (sequencial_nota_saida);
CREATE SEQUENCE IF NOT EXISTS korva_fis.sq_tributacao_saida;
-- ---- Manual invoices: their service items, plate and own IPI ----
CREATE TABLE IF NOT EXISTS korva_mat.item_nota_servico (
  sequencial_item_nota_servico numeric PRIMARY KEY,
  sequencial_nota_saida        numeric NOT NULL REFERENCES korva_mat.nota_saida,
  tipo                         varchar(1) DEFAULT 'P',
  codigo_produto               varchar(20),
  descricao                    varchar(4000),
  quantidade                   numeric(15,3),
  valor_unitario               numeric(15,4),
  valor_total                  numeric(15,2),
  peso                         numeric(15,3),
  inss                         numeric(15,2),
  irrf                         numeric(15,2),
  ipi                          numeric(7,2),
  ipi_valor                    numeric(15,2),
  icms                         numeric(7,2),
  codigo_situacao_tributaria   varchar(3),
  codigo_unidade_medida        varchar(5),
  -- The service tax rate of a manual invoice's service item.
  iss numeric(7,2),
  -- The two-area manual invoices: the item's own CFOP, the base reduction of a
  -- tax situation and of an ICMS group entry.
  codigo_natureza_operacao numeric(5,1),
  -- ---- NFS-e: what the RPS texts read ----
  -- The service items' withholdings, ISS rate and PIS/COFINS bases.
  csll               numeric(15,2),
  aliquota_issqn_nfe numeric(7,2),
  base_pis           numeric(15,2),
  aliquota_pis       numeric(7,4),
  base_cofins        numeric(15,2),
  aliquota_cofins    numeric(7,4)
);
CREATE INDEX IF NOT EXISTS item_nota_servico_nota ON korva_mat.item_nota_servico (sequencial_nota_saida);
