CREATE TABLE korva_ven.parametros (
  codigo_empresa                  numeric PRIMARY KEY REFERENCES korva_fis.empresa,
  pesquisa_automatica_romaneio    numeric(1) DEFAULT 0,
  fechamento_frete_faturamento    numeric(1) DEFAULT 0,
  ativar_controle_dt_faturamento  numeric(1) DEFAULT 0,
  desabilitar_pesagem_balancao    numeric(1),
  permite_pesagem_mult_romaneio   numeric(1),
  -- ---------------------------------------------------------------------------
  -- Document models of a freight: the contract model of the company and the
  -- declaration model per company and payer; the entity's tax number tells an
  -- own company from a carrier.
  id_modelo_documento_contrato numeric REFERENCES korva.modelo_documento,
  -- ---- Load-list billing ----
  distribuicao_marchant         varchar(1),
  conferir_pesagem              numeric(1),
  fechamento_expedicao          numeric(1),
  desconto_abatimento_boleto    numeric(1),
  calcula_frete_automatico      numeric(1),
  peso_maximo_balancao          numeric(15,3),
  peso_minimo_balancao          numeric(15,3),
  solicita_placa_expedicao      numeric(1),
  incluir_linha_digitavel_danfe numeric(1),
  data_inicio_controle_fat      timestamp(0) without time zone,
  expedicao_manual_simplificada numeric(1),
  tipo_nome_cliente             varchar(1),
  validar_tipo_frete_romaneio   numeric(1) DEFAULT 0,
  hora_saida_faturamento        numeric(1),
  tipo_carga                    varchar(2),
  seq_produto_predominante      numeric,
  preencher_cep_automaticamente numeric(1),
  ativar_integracao_multi_cte   numeric(1),
  consiste_exped_peso_liquido   numeric(1),
  utiliza_monitoramento_viagem  numeric(1),
  layout_integracao             varchar(1),
  id_api_carga_pathfind         numeric,
  id_api_carga_trafegus         numeric,
  id_api_ravex                  numeric,
  id_empresa_ravex              numeric,
  id_embarcador_ravex           numeric,
  valida_cliente_dev_romaneio   numeric(1) DEFAULT 0,
  frete_padrao                  varchar(2),
  utiliza_ordem_entrega         numeric(1),
  versao_xml_nfe                varchar(10),
  identificacao_ambiente_nfe numeric(1),
  utiliza_nfe                numeric(1),
  -- ---- Checks before invoicing ----
  peso_medio_gancho numeric(15,3),
  peso_medio_pallet numeric(15,3),
  imprime_frete_nota          numeric(1),
  utiliza_selo_fiscal         numeric(1),
  percentual_base             numeric(7,2),
  serie                       varchar(3),
  imprime_tipo_nota           numeric(1),
  imprime_ipi_nota            numeric(1),
  desconto_frete_item         numeric(1),
  cfop_frete_de               numeric,
  cfop_frete_fe               numeric,
  fornecedor_frete            numeric,
  travar_fat_valor_divergente numeric(1),
  tipo_emissor                numeric(1),
  observacao_local_entrega varchar(200),
  importa_pesos_pedido         numeric(1),
  utiliza_controle_csn         numeric(1),
  retencao_icms_frete          numeric(1),
  retencao_icms_frete_aliquota numeric(7,2),
  retencao_icms_frete_cfop     numeric,
  inf_numero_lote_produto      numeric(1),
  utiliza_limite_credito_rpl   numeric(1),
  -- ---- Boleto data of a title ----
  valor_minimo_boleto        numeric(15,2),
  taxa_adicional             numeric(15,2),
  -- ---- E-document centre ----
  -- The company's sales parameters the centre reads when it opens.
  imprime_recibo_pgto_entrega    numeric(1),
  integra_safe_trace             numeric(1),
  nao_enviar_transp_op_intermun  numeric(1),
  id_documento_termo_compromisso numeric,
  -- A new meatpacking invoice takes the company's default carrier.
  sequencial_transportadora numeric,
  -- ---- Manual invoices of a load list and marchant distribution ----
  -- Sales parameters the manual invoices read; ESPECIE and SERIE are the
  -- company's NF-e species and series.
  utiliza_ordem_carregamento numeric(1),
  consulta_sintegra          numeric(1),
  consulta_sintegra_marchant numeric(1),
  utiliza_frete_pedido       numeric(1),
  especie                    varchar(5),
  -- The company's certificate defaults and its printing switches.
  imprime_dados_certificado numeric(1),
  serie_certificado         numeric,
  graus_certificado         numeric,
  vias_certificado          numeric,
  informar_numero_sif       numeric(1),
  -- Whether the company may switch its NF-e and CT-e to FS-DA (1 when null).
  permite_contigencia_fsda numeric(1),
  -- Whether a sale given up needs a closed reception of the goods, and whether
  -- the company makes that reception by itself.
  exige_recepcao_cancelamento numeric(1),
  realiza_recepcao_auto       numeric(1),
  -- Where the file goes, the web emitter's address, whether the conference
  -- copy is shown, and the header's settings.
  pasta_destino_nfe varchar(255),
  ip_nfe varchar(60),
  porta_nfe varchar(10),
  imprime_danfe_conferencia numeric(1) DEFAULT 0,
  formato_impressao_danfe numeric(1),
  versao_processo_emissao_nfe varchar(20),
  casa_decimal_peso_nfe numeric(1) DEFAULT 3,
  exibe_valor_frete_nfe numeric(1) DEFAULT 1,
  exibe_peso_nfe_saida numeric(1) DEFAULT 1,
  exibe_peso_nfe_entrada numeric(1) DEFAULT 1,
  imprime_icms_frete_nota numeric(1) DEFAULT 0,
  -- The company's NFS-e series: the voiding list of the NFS-e tab shows only it.
  serie_nfse varchar(3),
  -- ---- Printing, preview and observations of the e-document centre ----
  -- The company's print options: the manager's PDF printed by the workstation
  -- instead of the manager's printer, and the stripe copy of cancelled NF-e.
  imprime_documento_pdf numeric(1),
  nfe_tarja_cancelada   numeric(1),
  -- The carrier entity whose letters drop the issuer's header.
  retirar_cabecalho_carta_frete numeric(1) DEFAULT 0,
  -- Whether the company numbers its invoices itself (read beside the series).
  controla_numeracao_nota numeric(1),
  sq_pedido                     varchar(60),
  dias_maximo_entrega           numeric,
  tipo_dias_maximo_entrega      varchar(1) DEFAULT 'C',
  tabela_preco_descentralizada  numeric(1) DEFAULT 0,
  filtro_digitacao_pedido       varchar(1),
  filtro_categoria_pedido       numeric(1) DEFAULT 0,
  altera_comissao_item_pedido   numeric(1) DEFAULT 0,
  corte_automatico_pedido       numeric(1) DEFAULT 0,
  layout_exportacao_dados       numeric DEFAULT 0,
  emitir_alerta_pedido_pendente numeric(1) DEFAULT 0,
  emitir_alert_pedido_dt_futura numeric(1) DEFAULT 0,
  cancelar_aut_pedidos          numeric(1) DEFAULT 0,
  dias_cancelamento_pedido      numeric,
  busca_especie_cobranca_venda  numeric(1) DEFAULT 0,
  id_especie_cobranca_padrao    numeric,
  item_pedido_abaixo_tabela     numeric(1) DEFAULT 0,
  ped_exibir_obs_corpo          numeric(1) DEFAULT 0,
  ped_exibir_obs_faturamento    numeric(1) DEFAULT 0,
  utiliza_estoque_reservado     numeric(1) DEFAULT 0,
  bloqueia_forma_expedicao      numeric(1) DEFAULT 0,
  modelo_impressao_pedido       numeric,
  ativar_controle_anali_credito numeric(1) DEFAULT 0,
  almoxarifado_padrao           numeric,
  habilita_criterio_faturamento numeric(1) DEFAULT 0,
  -- Who may delete comments: their author, or the company's collection users.
  bo_permite_usuario_excluir numeric(1) DEFAULT 0,
  bo_permite_outros_excluir  numeric(1) DEFAULT 0,
  -- The code of the instruction that withdraws a title from the bank.
  codigo_instrucao_cancelamento numeric,
  id_auto_texto_exped_fat_email numeric,
  -- A company that lists, with "Documentos", the invoices of the load lists'
  -- customers whose stubs are missing after so many days.
  imprime_canhoto_pendente_fat numeric(1) DEFAULT 0,
  canhoto_pendente_dias       numeric(4) DEFAULT 0,
  -- ---- Freight parameters ----
  fornecedor_titulo_frete      numeric,
  observacao_ctrc              varchar(100),
  icms_pago_tomador            numeric(1) DEFAULT 0,
  especie_nota_frete           varchar(5),
  serie_nota_frete             varchar(3),
  controla_ctrc_empresa        numeric(1),
  utiliza_cte                  numeric(1),
  identificacao_ambiente_cte   numeric(1),
  serie_cte                    varchar(3),
  categoria_frete_saida        numeric,
  gerar_receber_frete_terceiro numeric(1) DEFAULT 0,
  objeto_custo_receber_frete   numeric,
  especie_cobranca_frete       numeric,
  empenho_receber_de_frete     numeric,
  empenho_receber_fe_frete     numeric,
  empenho_frete                numeric,
  liberar_preco_acordo_qtde_neg numeric(1) DEFAULT 0,
  -- ---- Trip monitoring (Pathfind, Trafegus, Ravex) ----
  -- The company's Trafegus risk plan.
  codigo_pgr_padrao numeric,
  -- The company's inbound flow ("EN": reception test before closing).
  fluxo_entrada varchar(2),
  -- Whether the company traces re-invoiced goods (loaded by reader again).
  rastreabilidade_refaturamento numeric(1) DEFAULT 0,
  id_camara_separacao numeric,
  -- ---- Traceability export ----
  -- The company's service settings; its password lives in a table of its own
  -- that only korva.segredo reads (the parameters are read whole by routines
  -- of the callers' rights, so a column grant there would break them).
  url_safe_trace           varchar(400),
  usuario_safe_trace       varchar(100),
  destinatario_safe_trace  varchar(400),
  id_auto_texto_safe_trace numeric REFERENCES korva.auto_texto,
  -- ---- Route-monitoring SOAP trip export ----
  -- The company's service: address, login, the cancellation's anomaly code and
  -- the trip's kind and temperatures. Its password lives in a table of its own
  -- that only korva.segredo reads (the parameters are read whole).
  web_service_url     varchar(400),
  web_service_usuario varchar(100),
  codigo_cancelamento varchar(20),
  tipo_monitoramento  varchar(20),
  temperatura_minima  numeric(5),
  temperatura_maxima  numeric(5),
  -- The company's branch at the service and the integration API it uses.
  codigo_filial_integ_multi_cte numeric,
  id_integracao_api_multi_cte   numeric,
  -- What a Multi CT-e becomes (the sales parameters screen writes them).
  reduvizo_categoria      numeric,
  reduvizo_comp_categoria numeric,
  reduvizo_conta_contabil numeric,
  reduvizo_objeto_custo   numeric,
  -- The species and series the company numbers its own inbound, return and
  -- producer invoices with.
  especie_materia_prima          varchar(5),
  serie_materia_prima            varchar(3),
  especie_devolucao_saida        varchar(5),
  serie_devolucao_saida          varchar(3),
  especie_nfe_ent_produtor_rural varchar(5),
  serie_nfe_ent_produtor_rural   varchar(3),
  limite_quebra_peso numeric(15,3) DEFAULT 0
);

CREATE TABLE korva_ven.categoria_pedido (
  sequencial_categoria_pedido numeric PRIMARY KEY,
  ativa                       numeric(1) DEFAULT 1,
  descricao                    varchar(100),
  gera_doc_sem_validade_fiscal numeric(1) DEFAULT 0,
  obriga_conferencia_pesagem   numeric(1) DEFAULT 0,
  codigo_objeto_custo          varchar(20),
  codigo_modelo_documento      numeric,
  -- ---- Invoicing run ----
  -- Species and series of the invoices of a category; the NF-e environment of
  -- the company (1 production) and whether it issues NF-e.
  especie                    varchar(5),
  serie                      varchar(3),
  consulta_sit_cliente_sefaz numeric(1),
  operacao                 varchar(1),
  destaca_icms             numeric(1),
  calcula_frete            numeric(1),
  categoria_serosa         numeric(1),
  calcula_icms_sobre_frete numeric(1),
  valida_suframa           numeric(1),
  venda_orgao_publico      numeric(1),
  vencimento_nota          varchar(1),
  tolerancia                numeric(7,2),
  bloqueio_por_limite       numeric(1),
  necessita_aprovacao       varchar(1),
  sub_operacao              varchar(10),
  venda_exportacao_indireta numeric(1),
  frete_valor_fixo numeric(1),
  -- ---- Lot-formation remittances ----
  venda_exportacao_lote numeric(1),
  -- The intermediary of the sales platform an order category sells through;
  -- the kind of export a category makes ('I' indirect export sale, 'L' lot
  -- shipment for export).
  cnpj_intermediador   varchar(14),
  identificacao_perfil varchar(60),
  tipo_exportacao      varchar(1),
  informar_qtde_aux_mov_estoque numeric(1) DEFAULT 0,
  utiliza_cota_estoque          numeric(1) DEFAULT 0,
  registro_70 numeric(1) DEFAULT 0,
  id_layout_nota_fiscal numeric,
  permissao_empresa              numeric(1) DEFAULT 0,
  categoria_default              numeric(1) DEFAULT 0,
  faturamento_produto_falta      numeric(1) DEFAULT 0,
  gerar_nota_remessa             numeric(1) DEFAULT 0,
  utiliza_numeracao_nf_reservada numeric(1) DEFAULT 0,
  retorno_benef_terceiro         numeric(1) DEFAULT 0,
  gera_consistencia_entrada      numeric(1) DEFAULT 0,
  -- Shipments for storage: the outbound invoices an inbound item returns.
  remessa_armazenagem numeric(1) DEFAULT 0
);

-- Load lists. A child names its master in sequencial_romaneio_mestre.
CREATE TABLE korva_ven.romaneio (
  sequencial_romaneio        numeric PRIMARY KEY,
  sequencial_romaneio_mestre numeric REFERENCES korva_ven.romaneio,
  id_pesagem                 numeric,
  codigo_empresa                numeric REFERENCES korva_fis.empresa,
  data                          timestamp(0) without time zone,
  data_saida                    timestamp(0) without time zone,
  situacao                      varchar(1) DEFAULT 'A',
  expedido                      numeric(1),
  liberado                      numeric(1),
  local_expedicao               varchar(60) DEFAULT 'L',
  distribuir                    varchar(1),
  transbordo_carga              numeric(1),
  possui_romaneio_transbordo    numeric(1) DEFAULT 0,
  observacoes                   varchar(4000),
  sequencial_regiao_venda       numeric,
  usuario_visto                 varchar(30),
  codigo_objeto_custo           varchar(20),
  placa_veiculo                 varchar(10),
  uf_placa                      varchar(2),
  numero_lacre                  varchar(60),
  numero_certificado            varchar(60),
  sequencial_transportadora     numeric,
  quantidade_gancho             numeric(15,3),
  quantidade_gancheira          numeric(15,3),
  codigo_veiculo                numeric,
  codigo_motorista              numeric,
  codigo_entregador             numeric,
  codigo_entregador2            numeric,
  nome_motorista                varchar(100),
  frete                         varchar(2),
  valor_frete                   numeric(15,4),
  valor_frete_tabela            numeric(15,4),
  horario_lacre                 varchar(10),
  numero_container              varchar(30),
  numero_lacre_agencia          varchar(60),
  placa_carreta                 varchar(10),
  placa_carreta2                varchar(10),
  carregamento                  varchar(60),
  id_setor_entrega              numeric REFERENCES korva_ven.setor_entrega,
  id_armazem_exportacao         numeric REFERENCES korva_ven.armazem_exportacao,
  pagar_descarga                numeric(1),
  pagar_entrega                 numeric(1),
  despesa_adicional_frete       numeric(15,2),
  justificativa_alteracao_frete varchar(4000),
  usuario_fechamento_frete      varchar(30),
  data_fechamento_frete         timestamp(0) without time zone,
  usuario_autorizacao_frete     varchar(30),
  data_autorizacao_frete        timestamp(0) without time zone,
  autorizacao_frete_pendente    numeric(1) DEFAULT 0,
  quantidade_pallet             numeric(15,3),
  id_cte_pedido                 numeric,
  selo_fiscal_numero            varchar(20),
  selo_fiscal_digito            varchar(2),
  selo_fiscal_serie             varchar(5),
  sequencial_nota_entrada       numeric,
  lacre_navio                   varchar(60),
  lacre_inspecao                varchar(60),
  codigo_modalidade_frete       numeric,
  valor_descarga                numeric(15,2),
  valor_pedagio                 numeric(15,2),
  valor_seguro                  numeric(15,2),
  sq_produto_predominante       numeric,
  tipo_carga                    varchar(2),
  cep_inicial                   varchar(10),
  cep_final                     varchar(10),
  data_liberacao_faturamento    timestamp(0) without time zone,
  usuario_liberacao_faturamento varchar(30),
  id_tipo_operacao_transp       numeric,
  status_monitoramento          varchar(1),
  id_integracao_ravex           numeric,
  id_viagem_monitoramento       numeric,
  -- The weight divergence of a load list and its release.
  diferenca_peso               numeric(15,3),
  usuario_liberacao_peso       varchar(30),
  data_liberacao_peso          timestamp(0) without time zone,
  justificativa_liberacao_peso varchar(1020),
  -- ---- Invoicing run ----
  -- Exit times typed on the load list (HH:MM); EXPORTACAO 1 an export load list.
  horario_saida         varchar(5),
  horario_saida_remessa varchar(5),
  exportacao            numeric(1) DEFAULT 0,
  embarcacao      varchar(60),
  tipo_transporte varchar(20),
  -- ---- Load-list closing screen ----
  arquivo_importado     bytea,
  polyline_roteirizador text,
  protocolo_envio_moni varchar(60),
  -- A closed load list (its "folder") carries the day it was closed.
  data_baixa timestamp(0) without time zone,
  marca_veiculo varchar(15),
  -- The trip's id at Trafegus.
  id_viagem_trafegus numeric,
  -- The trip sent for a load list: its record copies, who sent and cancelled
  -- it and when (the service's trip number is protocolo_envio_moni).
  xml_envio_monitoramento     text,
  xml_retorno_monitoramento   text,
  data_envio_monitoramento    timestamp(0) without time zone,
  usuario_envio_monitoramento varchar(30),
  data_cancelamento_moni      timestamp(0) without time zone,
  usuario_cancelamento_moni   varchar(30),
  -- The odometer readings of the trip (the route planner writes the final one).
  km_inicial numeric(15,2),
  km_final   numeric(15,2),
  id_retorno_roteirizador numeric,
  -- A load list the route import creates carries these as 0.
  vale                 numeric(15,2),
  sobra                numeric(15,2),
  em_expedicao         numeric(1),
  impresso_faturamento numeric(1),
  impresso_estoque     numeric(1),
  nao_possui_bo        numeric(1),
  nao_possui_cheque    numeric(1),
  expedicao_palm       numeric(1)
);
CREATE INDEX romaneio_pesagem ON korva_ven.romaneio (id_pesagem);
CREATE INDEX romaneio_mestre ON korva_ven.romaneio (sequencial_romaneio_mestre);

CREATE SEQUENCE korva_ven.sq_entidade_email;
CREATE TABLE korva_ven.entidade_email (
  id_entidade_email numeric PRIMARY KEY,
  id_entidade       numeric NOT NULL REFERENCES korva_ven.entidade,
  tipo_mail         varchar(2),
  email             varchar(200) NOT NULL
);
CREATE INDEX entidade_email_entidade ON korva_ven.entidade_email (id_entidade);

CREATE TABLE korva_ven.documentos_transportadora (
  codigo_empresa      numeric NOT NULL REFERENCES korva_fis.empresa,
  id_entidade         numeric NOT NULL REFERENCES korva_ven.entidade,
  id_modelo_documento numeric NOT NULL REFERENCES korva.modelo_documento,
  PRIMARY KEY (codigo_empresa, id_entidade)
);

-- Carriers.
CREATE TABLE korva_ven.transportadora (
  sequencial_transportadora     numeric PRIMARY KEY,
  razao_social                  varchar(100),
  cnpj                          varchar(20),
  gerar_conhecimento_transporte numeric(1) DEFAULT 0,
  gera_mdfe_automatico          numeric(1) DEFAULT 0,
  ativa                         numeric(1) DEFAULT 1,
  id_entidade        numeric,
  endereco           varchar(100),
  numero             varchar(10),
  bairro             varchar(60),
  cidade             varchar(60),
  cep                varchar(10),
  uf                 varchar(2),
  cgc                varchar(20),
  inscricao_estadual varchar(20),
  telefone           varchar(20),
  fax                varchar(20),
  -- The carrier's manifests: MDFE_GERAR and GERA_MDFE_AUTOMATICO both 1 show
  -- the closing screen's transport page.
  mdfe_gerar numeric(1),
  -- The carrier's vehicle plate on the return forms' carrier block.
  placa_veiculo varchar(10),
  id_auto_texto numeric,
  enviar_email_transportadora numeric(1) DEFAULT 0,
  -- ---- Trip monitoring and traceability of a load list ----
  utiliza_sistema_monitoramento numeric(1) DEFAULT 0,
  -- ---- Generation from invoiced notes ----
  aceita_obs_subcontrato numeric(1) DEFAULT 0,
  -- The carrier's registration at the transport authority and whether its
  -- freight is released for payment at once (the carrier register writes them).
  rntrc               varchar(20),
  liberacao_pagamento numeric(1),
  -- The vehicle a carrier usually sends.
  uf_placa      varchar(2),
  id_transp_parametros_regras numeric,
  criterio_aprovacao_parcelas varchar(1)
);

CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_romaneio;
-- Keys to korva_ven.transportadora, made after korva_ven.romaneio.
ALTER TABLE korva_ven.romaneio
  ADD FOREIGN KEY (sequencial_transportadora) REFERENCES korva_ven.transportadora;
-- The invoicing screen reads a period of one company.
CREATE INDEX romaneio_data_empresa ON korva_ven.romaneio (data, codigo_empresa);

-- Orders. Invoices match an order on
-- coalesce(sq_pedido_remessa_conta_ordem, sequencial_pedido) of the invoice.
CREATE TABLE korva_ven.pedido (
  sequencial_pedido             numeric PRIMARY KEY,
  codigo_empresa                numeric NOT NULL REFERENCES korva_fis.empresa,
  numero_pedido                 numeric,
  sequencial_romaneio           numeric REFERENCES korva_ven.romaneio,
  situacao                      varchar(1) DEFAULT 'A',
  reentrega                     numeric(1) DEFAULT 0,
  expedido                      numeric(1) DEFAULT 0,
  id_especie_cobranca           numeric,
  sequencial_categoria_pedido   numeric REFERENCES korva_ven.categoria_pedido,
  codigo_cliente                numeric,
  codigo_representante          numeric,
  id_equipe_venda               numeric,
  sequencial_regiao_venda       numeric,
  sequencial_tabela_preco       numeric,
  sequencial_condicao_pagamento numeric,
  codigo_modalidade_frete       numeric,
  data_emissao                  timestamp(0) without time zone,
  data_entrega                  timestamp(0) without time zone,
  despesa_adicional             numeric(15,2),
  valor_total                   numeric(15,2),
  observacao_nota               varchar(4000),
  ordem_carregamento            numeric,
  usuario_inclusao_romaneio     varchar(30),
  data_inclusao_romaneio        timestamp(0) without time zone,
  cobrar_frete_venda            numeric(1),
  id_integracao_ravex           numeric,
  id_entrega_monitoramento      numeric,
  -- H enabled, B blocked, N not checked at the registry.
  situacao_sefaz_faturamento varchar(1),
  pedido_cliente        varchar(30),
  observacao_corpo_nota varchar(2000),
  desconto_promocional  numeric(7,2),
  desconto_concedido    numeric(7,2),
  sequencial_redespacho numeric,
  valor_frete           numeric(15,4),
  desconto_duplicata    numeric(7,2),
  mercado               varchar(1),
  data_impressao_nota   timestamp(0) without time zone,
  data_faturamento timestamp(0) without time zone,
  local_expedicao varchar(1) DEFAULT 'L',
  -- The load list an order left when load lists were grouped, and the
  -- customer's registry status when its load list was released for shipping
  -- (H enabled, B blocked, N not checked).
  sequencial_romaneio_anterior numeric,
  situacao_sefaz_expedicao     varchar(1),
  -- ---- Freight of the closing screen ----
  -- Freight per order: VALOR_FRETE the rate charged to the customer, VALOR_FRETE_PAGAR
  -- what is paid to the carrier; the ICMS retained on the freight of an
  -- interstate order.
  valor_frete_pagar            numeric(15,4),
  rateio_frete                 numeric(1),
  frete_valor_servico_retencao numeric(15,2),
  frete_base_icms_retencao     numeric(15,2),
  frete_aliquota_icms_retencao numeric(7,2),
  frete_valor_icms_retencao    numeric(15,2),
  frete_cfop_retencao          numeric,
  -- Cancellation: whether the cancelled order wants a new invoice to print.
  reimprimir_nota numeric(1),
  id_contrato numeric REFERENCES korva_pcp.contrato,
  codigo_cliente_remessa         numeric,
  sequencial_transportadora      numeric,
  id_secao_comercial             numeric,
  sequencial_cota                numeric,
  comissao                       numeric(15,4),
  desconto_especial              numeric(15,6),
  condicao_desconto_valor        numeric(15,6),
  condicao_desconto_acrescer     numeric(15,6),
  valor                          numeric(15,2),
  valor_negociado                numeric(15,2),
  margem_pedido                  numeric(15,4),
  codigo_indice                  numeric,
  quantidade_prevista            numeric(15,3),
  data_chegada                   timestamp(0) without time zone,
  hora_chegada                   varchar(5),
  data_embarque                  timestamp(0) without time zone,
  data_aprovacao                 timestamp(0) without time zone,
  data_alteracao                 timestamp(0) without time zone,
  data_cancelamento              timestamp(0) without time zone,
  data_agendamento               timestamp(0) without time zone,
  data_vencimento                timestamp(0) without time zone,
  data_criacao                   timestamp(0) without time zone,
  data_destino                   timestamp(0) without time zone,
  hora_inicial                   varchar(5),
  hora_final                     varchar(5),
  usuario_digitacao              varchar(30),
  usuario_criacao                varchar(30),
  usuario_alteracao              varchar(30),
  usuario_aprovacao              varchar(30),
  usuario_cancelamento           varchar(30),
  usuario_agendamento            varchar(30),
  usuario_destino                varchar(30),
  bk_usuario_aprovacao           varchar(30),
  bk_usuario_cancelamento        varchar(30),
  fechado                        numeric(1) DEFAULT 0,
  impresso                       numeric(1) DEFAULT 0,
  codigo_erro                    numeric,
  motivo_pendencia               varchar(400),
  motivo_agendamento             varchar(400),
  sequencial_motivo_cancelamento numeric,
  situacao_sintegra              varchar(1),
  cartao_situacao                varchar(1),
  sequencial_romaneio_antecipado numeric,
  tipo_frete                     varchar(1),
  percentual_frete               numeric(15,4),
  valor_seguro                   numeric(15,2),
  destaca_frete_seguro_nota_exp  numeric(1),
  sequencial_local_entrega       numeric,
  sequencial_porto               numeric,
  entrega_imediata               numeric(1),
  caixa_postal                   varchar(20),
  distribuicao_rede              numeric(1) DEFAULT 0,
  quantidade_itens               numeric,
  aceita_pedido_parcial          numeric(1),
  forma_pedido                   varchar(1),
  preferencia_faturamento        varchar(1),
  percentual_faturamento         numeric(15,4),
  percentual_recebimento         numeric(15,4),
  codigo_natureza_operacao       numeric,
  codigo_natureza_remessa        numeric,
  sequencial_fatura              numeric,
  id_tipo_faturamento            numeric,
  nota_devolucao                 numeric,
  serie_reservado_nota           varchar(5),
  numero_reservado_nota          numeric,
  abatimento_titulo              numeric(15,2),
  abatimento_titulo_devolucao    numeric(15,2),
  id_movimento_cheque            numeric,
  id_cheque_troca                numeric,
  formato_troca                  varchar(1),
  sequencial_pedido_origem       numeric,
  sequencial_pedido_principal    numeric,
  origem                         varchar(1),
  pedido_plataforma              numeric(1) DEFAULT 0,
  numero_pedido_afv              varchar(30),
  codigo_empresa_transferencia   numeric,
  codigo_empresa_destino         numeric,
  id_safra_cultura               numeric,
  id_propriedade_rural           numeric,
  observacao                     varchar(4000),
  obs_cont                       varchar(4000),
  observacao_certificado         varchar(4000),
  observacao_frete               varchar(4000),
  observacao_pedido              varchar(4000),
  observacao_nota_remessa        varchar(4000),
  -- ---- The order list's actions: load lists, cancelling, the card link, moving ----
  -- The order's card payment link at the checkout: its id and address, the
  -- checkout's order number once a payment was started, the amount sent.
  id_link           varchar(60),
  url_link          varchar(500),
  order_number_link varchar(60),
  valor_enviado     numeric(15,2),
  -- The order's Supplier Pay transaction (its pre-authorisation) and the
  -- invoice's cancellation at the service.
  supplier_codigo_transacao varchar(60),
  supplier_validade_transacao timestamp(0) without time zone,
  -- Who enabled an order the tax registry did not answer, and when: written by
  -- korva_ven.pkg_pedido__habilita_sintegra alone (the confirming user's own
  -- connection) or, for a re-invoicing order, korva_ven.pkg_pedido__continua_sem_sintegra.
  usuario_habilitacao varchar(30),
  data_habilitacao    timestamp(0) without time zone,
  -- The planned route and point of interest of an order, given by the route planner.
  rota_monitoramento_id  varchar(100),
  rota_monitoramento_poi varchar(100),
  -- ---- An order's closing and reopening, and its customer's credit ----
  -- 0 when the order is closed; 1 once it is reopened, for the approval to
  -- validate it again.
  revalidar_pedido numeric(1) DEFAULT 0
);
CREATE INDEX pedido_romaneio ON korva_ven.pedido (sequencial_romaneio);
CREATE INDEX pedido_expedidos ON korva_ven.pedido (situacao, expedido) WHERE sequencial_romaneio IS NULL;

CREATE TABLE korva_ven.item_pedido (
  sequencial_item_pedido     numeric PRIMARY KEY,
  sequencial_pedido          numeric NOT NULL REFERENCES korva_ven.pedido,
  sequencial_produto         numeric,
  quantidade                 numeric(15,3),
  quantidade_und_pedido      numeric(15,3),
  quantidade_peso_pedido     numeric(15,3),
  quantidade_faturar         numeric(15,3),
  quantidade_expedido        numeric(15,3),
  quantidade_peso            numeric(15,3),
  quantidade_peso_bruto      numeric(15,3),
  valor_unitario             numeric(15,4),
  valor_total                numeric(15,2),
  expedido                   numeric(1) DEFAULT 0,
  modo_embarque              varchar(1),
  numero_lote_produto        varchar(30),
  seq_conta_corrente_entrada numeric,
  tipo_unidade_medida varchar(1),
  cancelado           numeric(1),
  rotulo              varchar(30),
  quantidade_original numeric(15,3),
  -- ---- Duplicate layouts: an order item's contractual discount ----
  desconto_contratual numeric(9,4) DEFAULT 0,
  -- The culture an order item is sold for.
  id_cultura numeric REFERENCES korva_agr.cultura,
  -- An order item's discount (percent).
  desconto numeric(9,4),
  peso_medio_estoque   numeric(15,3),
  quantidade_corte     numeric(15,3),
  composicao           numeric(1) DEFAULT 0,
  peso_minimo_embarque numeric(15,3),
  valor_unitario_tabela          numeric(15,4),
  valor_unitario_minimo          numeric(15,4),
  peso_minimo_negociado          numeric(15,3),
  acrescimo_financeiro           numeric(15,4) DEFAULT 0,
  data_validade                  timestamp(0) without time zone,
  preco_custo                    numeric(15,4) DEFAULT 0,
  peso_minimo_expedicao          numeric(15,3),
  comissao                       numeric(15,4),
  permite_carregar_producao_dia  numeric(1) DEFAULT 1,
  peso_bruto                     numeric(15,4),
  sequencial_produto_faturamento numeric,
  unidade_medida_faturamento     varchar(5),
  quantidade_faturamento         numeric(15,3),
  valor_unitario_faturamento     numeric(15,4),
  desativar_contrato             numeric(1) DEFAULT 0,
  id_ordem_venda                 numeric,
  id_destino_abate               numeric,
  limite_credito_cliente         numeric(15,2),
  codigo_item_pedido_cliente     numeric,
  codigo_produto_cliente         varchar(60),
  quantidade_auxiliar            numeric(15,3),
  observacao                     varchar(4000),
  numero_drawnback               varchar(30),
  id_campanha_fifo               numeric DEFAULT 0,
  sequencial_tabela_preco        numeric,
  id_contrato                    numeric,
  id_tabela_pcp                  numeric,
  valor_unitario_us              numeric(15,4),
  trava_qtde_item_refaturado     numeric(1) DEFAULT 0,
  -- Product cuts of order lines: what was cut, by whom and why, what has been
  -- reclaimed into another order since, and when a cut was given up.
  quantidade_resgatada numeric(15,3),
  data_corte           timestamp(0) without time zone,
  usuario_corte        varchar(30),
  justificativa_corte  varchar(100),
  data_descarte        timestamp(0) without time zone,
  usuario_descarte     varchar(30),
  -- What a return did to an order's line.
  quantidade_devolvida    numeric(15,3),
  codigo_motivo_devolucao numeric,
  tipo_devolucao          varchar(1),
  descricao_faturamento          varchar(100),
  id_integracao_ravex numeric
);
CREATE INDEX item_pedido_pedido ON korva_ven.item_pedido (sequencial_pedido);

-- Re-deliveries of an order: its invoicing per load list.
CREATE TABLE korva_ven.controle_pedido_entregas (
  id_controle_pedido_entregas    numeric PRIMARY KEY,
  sequencial_pedido              numeric NOT NULL REFERENCES korva_ven.pedido,
  sequencial_romaneio_reentrega  numeric REFERENCES korva_ven.romaneio,
  situacao                       varchar(1),
  id_boletim_ocorrencia_dev numeric
);
CREATE INDEX controle_pedido_entregas_pedido
  ON korva_ven.controle_pedido_entregas (sequencial_pedido, sequencial_romaneio_reentrega);

-- Multi CT-e items of a load list (stand-in).
CREATE TABLE IF NOT EXISTS korva_ven.item_reduvizo (
  id_item_reduvizo numeric PRIMARY KEY,
  sequencial_romaneio numeric,
  integrado           numeric(1),
  cte_chave_acesso    varchar(44),
  cte_situacao        varchar(1),
  sequencial_pedido          numeric,
  protocolo_integracao       numeric,
  protocolo_integracao_carga numeric,
  token_nf                   varchar(200),
  cte_numero                 numeric,
  cte_serie                  varchar(3),
  cte_data_emissao           timestamp(0) without time zone,
  cte_xml                    text,
  cte_pdf                    bytea,
  -- The CT-e the integration fetched: the last import error and whether the
  -- integration is done with it.
  cte_log_erros  varchar(4000),
  cte_finalizado numeric(1) DEFAULT 0
);
CREATE INDEX IF NOT EXISTS item_reduvizo_romaneio ON korva_ven.item_reduvizo (sequencial_romaneio);

-- Product accounts and the lots of order items (stand-ins).
CREATE TABLE IF NOT EXISTS korva_ven.conta_corrente_produto (
  seq_conta_corrente numeric PRIMARY KEY,
  sequencial_produto numeric,
  -- Product current accounts (stock drawn from inbound lots) and the lots an
  -- order item is drawn from.
  documento  numeric,
  operacao   varchar(1),
  quantidade numeric(15,3),
  peso       numeric(15,3)
);
CREATE TABLE IF NOT EXISTS korva_ven.item_pedido_lote (
  id_item_pedido_lote numeric PRIMARY KEY,
  sequencial_item_pedido numeric,
  sequencial_produto     numeric,
  numero_lote          varchar(30),
  codigo_almoxarifado  numeric,
  quantidade           numeric(15,3),
  peso                 numeric(15,3),
  -- A batch distributed (1) to the invoice item that took it.
  distribuido           numeric(1) DEFAULT 0,
  id_item_saida_produto numeric,
  -- A box of a weight file.
  id_lote           varchar(60),
  numero_caixa      varchar(20),
  data_producao     timestamp(0) without time zone,
  data_movimentacao timestamp(0) without time zone,
  peso_embalagem    numeric(15,3),
  -- The product current-account row a batch was drawn from.
  sequencial_conta_corrente numeric,
  -- What a box carries when it changes database.
  data_devolucao           timestamp(0) without time zone,
  id_item_recepcao_produto numeric,
  conta_corrente_cancelada numeric,
  liberado                 numeric(1),
  id_lote_validade         numeric,
  usuario_criacao          varchar(30),
  id_item_prateleira       numeric
);
CREATE INDEX IF NOT EXISTS item_pedido_lote_item ON korva_ven.item_pedido_lote (sequencial_item_pedido);

-- Per-customer export files: COMANDO names the export routine.
CREATE TABLE IF NOT EXISTS korva_ven.arquivo_faturamento (
  id_arquivo_faturamento numeric PRIMARY KEY,
  descricao varchar(100),
  comando   varchar(200)
);
CREATE TABLE IF NOT EXISTS korva_ven.envio_arquivo_faturamento (
  id_envio_arquivo_faturamento numeric PRIMARY KEY,
  sequencial_pedido numeric,
  situacao_envio    numeric(1) DEFAULT 0,
  arquivo           varchar(400)
);
CREATE INDEX IF NOT EXISTS envio_arquivo_faturamento_pedido ON korva_ven.envio_arquivo_faturamento (sequencial_pedido);

CREATE INDEX IF NOT EXISTS container_pedido ON korva_ven.container (sequencial_pedido);

-- Export allocations of order items.
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_item_pedido_expedir;
CREATE TABLE IF NOT EXISTS korva_ven.item_pedido_exportacao (
  id_item_pedido_exportacao numeric PRIMARY KEY,
  sequencial_item_pedido numeric,
  codigo_material        numeric,
  quantidade_exportada   numeric(15,3),
  numero_re              varchar(30),
  sequencial_nota_saida  numeric,
  sequencial_nota_entrada numeric
);
CREATE INDEX IF NOT EXISTS item_pedido_exportacao_item ON korva_ven.item_pedido_exportacao (sequencial_item_pedido);

-- Marchant distributions of an order to its end customers, and their items.
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_distribuicao_marchant;
CREATE TABLE IF NOT EXISTS korva_ven.distribuicao_marchant (
  id_distribuicao_marchant numeric PRIMARY KEY,
  codigo_cliente                numeric,
  sequencial_pedido             numeric,
  sequencial_condicao_pagamento numeric,
  id_especie_cobranca           numeric
);
CREATE INDEX IF NOT EXISTS distribuicao_marchant_pedido ON korva_ven.distribuicao_marchant (sequencial_pedido);
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_distribuicao_marchant_item;
CREATE TABLE IF NOT EXISTS korva_ven.distribuicao_marchant_item (
  id_distribuicao_marchant_item numeric PRIMARY KEY,
  id_distribuicao_marchant numeric,
  sequencial_produto       numeric,
  quantidade               numeric(15,3),
  valor_unitario           numeric(15,4),
  -- Distribution items: the weight given to the customer.
  peso_marchant numeric(15,3)
);
CREATE INDEX IF NOT EXISTS distribuicao_marchant_item_dist ON korva_ven.distribuicao_marchant_item (id_distribuicao_marchant);

CREATE INDEX IF NOT EXISTS item_grupo_icms_grupo
  ON korva_ven.item_grupo_icms (sequencial_grupo_icms, sequencial_categoria_pedido, destino);

-- Keys to korva_ven.linha, made after korva_ven.produto.
ALTER TABLE korva_ven.produto
  ADD FOREIGN KEY (codigo_linha) REFERENCES korva_ven.linha;

-- Entries of an entity's current account; an invoice's carry its number.
CREATE TABLE IF NOT EXISTS korva_ven.conta_corrente_entidade (
  id_conta_corrente_entidade numeric PRIMARY KEY,
  sequencial_nota_saida      numeric,
  documento                  varchar(30),
  id_entidade                    numeric,
  sequencial_especie_comissao    numeric REFERENCES korva_fin.especie_comissao,
  sequencial_titulo_pagar        numeric,
  tipo                           varchar(2),
  data_criacao                   timestamp(0) without time zone,
  id_historico_comissao_entidade numeric,
  origem                         varchar(1),
  valor                          numeric(15,2)
);
CREATE INDEX IF NOT EXISTS conta_corrente_entidade_nota ON korva_ven.conta_corrente_entidade (sequencial_nota_saida);
-- ---- Invoiced-documents list: the list's own screen ----
-- The invoices of a load list as loaded (meatpacking lines).
CREATE TABLE IF NOT EXISTS korva_ven.item_romaneio (
  id_item_romaneio      numeric PRIMARY KEY,
  sequencial_romaneio   numeric NOT NULL,
  sequencial_nota_saida numeric,
  -- ---- Outbound prints over the list's keys ----
  -- A load-list item's kind ('GE', 'EX', ...) and the order it carries.
  tipo_item         varchar(2),
  sequencial_pedido numeric
);
CREATE INDEX IF NOT EXISTS item_romaneio_nota ON korva_ven.item_romaneio (sequencial_romaneio, sequencial_nota_saida);
CREATE INDEX IF NOT EXISTS item_pedido_lote_item_saida ON korva_ven.item_pedido_lote (id_item_saida_produto);
-- Keys to korva_ven.embalagem, made after korva_ven.produto.
ALTER TABLE korva_ven.produto
  ADD FOREIGN KEY (id_embalagem) REFERENCES korva_ven.embalagem;
CREATE INDEX IF NOT EXISTS produto_codigo ON korva_ven.produto (codigo_produto);
CREATE INDEX IF NOT EXISTS pedido_cliente_emissao ON korva_ven.pedido (codigo_cliente, data_emissao);
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_item_pedido_lote;
CREATE INDEX IF NOT EXISTS layout_imp_registro_layout ON korva_ven.layout_imp_registro (id_layout_integracao);
CREATE INDEX IF NOT EXISTS layout_imp_campo_registro ON korva_ven.layout_imp_campo (id_layout_imp_registro);
-- Findings of a warehouse return file ('O' mandatory).
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_romaneio_divergencia;
CREATE TABLE IF NOT EXISTS korva_ven.romaneio_divergencia (
  id_romaneio_divergencia numeric PRIMARY KEY DEFAULT nextval('korva_ven.sq_romaneio_divergencia'),
  sequencial_romaneio     numeric NOT NULL REFERENCES korva_ven.romaneio ON DELETE CASCADE,
  tipo                    varchar(1) NOT NULL,
  descricao               varchar(1000)
);
CREATE INDEX IF NOT EXISTS romaneio_divergencia_romaneio ON korva_ven.romaneio_divergencia (sequencial_romaneio);
-- The lines of the warehouse return file being imported, one session's.
CREATE TABLE IF NOT EXISTS korva_ven.temp_remessa_armazenagem (
  codigo_produto    varchar(30),
  quantidade        numeric(15,3),
  unidade           varchar(10),
  peso              numeric(15,3),
  codigo_barras     varchar(60),
  carga             varchar(60),
  sequencial_pedido varchar(30),
  linha_entrega     varchar(60)
);
SELECT korva.torna_tabela_sessao('korva_ven.temp_remessa_armazenagem');
-- The replicated credit history of a customer.
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_historico_limite_credito_rpl;
CREATE TABLE IF NOT EXISTS korva_ven.historico_limite_credito_rpl (
  id_historico_limite_credito numeric PRIMARY KEY DEFAULT nextval('korva_ven.sq_historico_limite_credito_rpl'),
  codigo_cliente              numeric NOT NULL,
  codigo_empresa_local        numeric,
  data_atualizacao            timestamp(0) without time zone NOT NULL,
  valor_credito_total         numeric(15,2),
  valor_debito_financeiro     numeric(15,2),
  valor_debito_pedidos_pendentes numeric(15,2),
  valor_debito_total          numeric(15,2),
  valor_disponivel            numeric(15,2),
  observacao_atualizacao      varchar(200),
  situacao_atualizacao        numeric(1)
);
CREATE INDEX IF NOT EXISTS historico_limite_credito_rpl_cliente
  ON korva_ven.historico_limite_credito_rpl (codigo_cliente, data_atualizacao, id_historico_limite_credito);
-- Gross weight of an order item, as every freight query counts it.
CREATE OR REPLACE VIEW korva_ven.v_peso_bruto_item_pedido AS
SELECT i.sequencial_item_pedido, i.sequencial_pedido,
       CASE WHEN i.quantidade_peso_bruto IS NOT NULL THEN i.quantidade_peso_bruto
            ELSE coalesce(i.quantidade_faturar, 0)
                 + CASE WHEN coalesce(pr.tipo_classificacao, ' ') = 'CCO' THEN 0
                        ELSE ((coalesce(pr.embalagem_individual, 0) * coalesce(pr.quantidade_embalagem, 0))
                              + coalesce(e.peso, 0) + coalesce(pr.tara_producao, 0)) * coalesce(i.quantidade_faturar, 0)
                   END
       END peso_bruto
  FROM korva_ven.item_pedido i
  LEFT JOIN korva_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto
  LEFT JOIN korva_ven.embalagem e ON e.id_embalagem = pr.id_embalagem;
CREATE TABLE IF NOT EXISTS korva_ven.transportadora_frete_venda (
  id_transportadora_frete_venda numeric PRIMARY KEY,
  codigo_empresa                numeric NOT NULL REFERENCES korva_fis.empresa,
  sequencial_transportadora     numeric NOT NULL REFERENCES korva_ven.transportadora,
  id_calculo_frete              numeric NOT NULL REFERENCES korva_ven.calculo_frete,
  id_calculo_transbordo         numeric REFERENCES korva_ven.calculo_frete,
  utiliza_despesas_pedagio      numeric(1),
  utiliza_despesas_seguro       numeric(1),
  utiliza_despesas_descarga     numeric(1),
  utiliza_despesas_adicionais   numeric(1),
  permite_alterar_pedagio       numeric(1),
  permite_alterar_seguro        numeric(1),
  permite_alterar_descarga      numeric(1),
  permite_alterar_desp_adicio   numeric(1),
  valor_pedagio                 numeric(15,2),
  valor_seguro                  numeric(15,2),
  valor_despesas_adicionais     numeric(15,2),
  valor_descarga_tonelada       numeric(15,2),
  desconsiderar_capacidade      numeric(1),
  UNIQUE (codigo_empresa, sequencial_transportadora)
);
CREATE INDEX IF NOT EXISTS preco_frete_destino_item_calculo
  ON korva_ven.preco_frete_destino_item (id_calculo_frete, id_setor_entrega);
CREATE INDEX IF NOT EXISTS preco_frete_destino_frota_item
  ON korva_ven.preco_frete_destino_frota (id_preco_frete_destino_item, codigo_tipo);
-- National sanitary certificates (CSN) of a load list.
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_romaneio_certificado;
CREATE TABLE IF NOT EXISTS korva_ven.romaneio_certificado (
  id_romaneio_certificado        numeric PRIMARY KEY,
  sequencial_romaneio            numeric NOT NULL REFERENCES korva_ven.romaneio,
  certificado_sanitario_nacional varchar(60)
);
CREATE INDEX IF NOT EXISTS romaneio_certificado_romaneio ON korva_ven.romaneio_certificado (sequencial_romaneio);
