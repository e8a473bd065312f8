CREATE TABLE korva_ven.parametros (
  codigo_empresa                  numeric PRIMARY KEY REFERENCES korva_fis.empresa,
  pesquisa_automatica_romaneio    numeric(1) DEFAULT 0,
  fechamento_frete_faturamento    numeric(1) DEFAULT 0,
  ativar_controle_dt_faturamento  numeric(1) DEFAULT 0,
  desabilitar_pesagem_balancao    numeric(1),
  permite_pesagem_mult_romaneio   numeric(1)
);

CREATE TABLE korva_ven.categoria_pedido (
  sequencial_categoria_pedido numeric PRIMARY KEY,
  ativa                       numeric(1) DEFAULT 1
);

-- Load lists. A child names its master in sequencial_romaneio_mestre.
CREATE TABLE korva_ven.romaneio (
  sequencial_romaneio        numeric PRIMARY KEY,
  sequencial_romaneio_mestre numeric REFERENCES korva_ven.romaneio,
  id_pesagem                 numeric
);
CREATE INDEX romaneio_pesagem ON korva_ven.romaneio (id_pesagem);
CREATE INDEX romaneio_mestre ON korva_ven.romaneio (sequencial_romaneio_mestre);

-- E-mail addresses of the entities, by type (TIPO_MAIL: 'FI' Financeiro,
-- 'FA' Faturamento, 'CO' Comercial, 'EX' Exportação, 'PE' Pessoal,
-- 'CP' Compras; a missing type counts as 'PE').
ALTER TABLE korva_ven.entidade ADD COLUMN IF NOT EXISTS codigo_entidade numeric;

CREATE SEQUENCE korva_ven.sq_entidade_email;
CREATE TABLE korva_ven.entidade_email (
  id_entidade_email numeric PRIMARY KEY,
  id_entidade       numeric NOT NULL REFERENCES korva_ven.entidade,
  tipo_mail         varchar(2),
  email             varchar(200) NOT NULL
);
CREATE INDEX entidade_email_entidade ON korva_ven.entidade_email (id_entidade);
-- ---------------------------------------------------------------------------
-- Document models of a freight: the contract model of the company and the
-- declaration model per company and payer; the entity's tax number tells an
-- own company from a carrier.
ALTER TABLE korva_ven.parametros ADD COLUMN id_modelo_documento_contrato numeric REFERENCES korva.modelo_documento;
ALTER TABLE korva_ven.entidade ADD COLUMN cpf_cnpj varchar(20);

CREATE TABLE korva_ven.documentos_transportadora (
  codigo_empresa      numeric NOT NULL REFERENCES korva_fis.empresa,
  id_entidade         numeric NOT NULL REFERENCES korva_ven.entidade,
  id_modelo_documento numeric NOT NULL REFERENCES korva.modelo_documento,
  PRIMARY KEY (codigo_empresa, id_entidade)
);
-- ---- Load-list billing ----
ALTER TABLE korva_ven.parametros
  ADD COLUMN IF NOT EXISTS distribuicao_marchant         varchar(1),
  ADD COLUMN IF NOT EXISTS conferir_pesagem              numeric(1),
  ADD COLUMN IF NOT EXISTS fechamento_expedicao          numeric(1),
  ADD COLUMN IF NOT EXISTS desconto_abatimento_boleto    numeric(1),
  ADD COLUMN IF NOT EXISTS calcula_frete_automatico      numeric(1),
  ADD COLUMN IF NOT EXISTS peso_maximo_balancao          numeric(15,3),
  ADD COLUMN IF NOT EXISTS peso_minimo_balancao          numeric(15,3),
  ADD COLUMN IF NOT EXISTS solicita_placa_expedicao      numeric(1),
  ADD COLUMN IF NOT EXISTS incluir_linha_digitavel_danfe numeric(1),
  ADD COLUMN IF NOT EXISTS data_inicio_controle_fat      timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS expedicao_manual_simplificada numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_nome_cliente             varchar(1),
  ADD COLUMN IF NOT EXISTS validar_tipo_frete_romaneio   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS hora_saida_faturamento        numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_carga                    varchar(2),
  ADD COLUMN IF NOT EXISTS seq_produto_predominante      numeric,
  ADD COLUMN IF NOT EXISTS preencher_cep_automaticamente numeric(1),
  ADD COLUMN IF NOT EXISTS ativar_integracao_multi_cte   numeric(1),
  ADD COLUMN IF NOT EXISTS consiste_exped_peso_liquido   numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_monitoramento_viagem  numeric(1),
  ADD COLUMN IF NOT EXISTS layout_integracao             varchar(1),
  ADD COLUMN IF NOT EXISTS id_api_carga_pathfind         numeric,
  ADD COLUMN IF NOT EXISTS id_api_carga_trafegus         numeric,
  ADD COLUMN IF NOT EXISTS id_api_ravex                  numeric,
  ADD COLUMN IF NOT EXISTS id_empresa_ravex              numeric,
  ADD COLUMN IF NOT EXISTS id_embarcador_ravex           numeric,
  ADD COLUMN IF NOT EXISTS valida_cliente_dev_romaneio   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS frete_padrao                  varchar(2),
  ADD COLUMN IF NOT EXISTS utiliza_ordem_entrega         numeric(1),
  ADD COLUMN IF NOT EXISTS versao_xml_nfe                varchar(10);

ALTER TABLE korva_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS descricao                    varchar(100),
  ADD COLUMN IF NOT EXISTS gera_doc_sem_validade_fiscal numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS obriga_conferencia_pesagem   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo          varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_modelo_documento      numeric;

ALTER TABLE korva_ven.produto
  ADD COLUMN IF NOT EXISTS codigo_produto  varchar(20),
  ADD COLUMN IF NOT EXISTS descricao       varchar(120),
  ADD COLUMN IF NOT EXISTS codigo_material numeric;

-- Carriers.
CREATE TABLE korva_ven.transportadora (
  sequencial_transportadora     numeric PRIMARY KEY,
  razao_social                  varchar(100),
  cnpj                          varchar(20),
  gerar_conhecimento_transporte numeric(1) DEFAULT 0,
  gera_mdfe_automatico          numeric(1) DEFAULT 0,
  ativa                         numeric(1) DEFAULT 1
);

CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_romaneio;
ALTER TABLE korva_ven.romaneio
  ADD COLUMN IF NOT EXISTS codigo_empresa                numeric REFERENCES korva_fis.empresa,
  ADD COLUMN IF NOT EXISTS data                          timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS data_saida                    timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS situacao                      varchar(1) DEFAULT 'A', -- born open: the invoicing lists leave out only 'C'
  ADD COLUMN IF NOT EXISTS expedido                      numeric(1),
  ADD COLUMN IF NOT EXISTS liberado                      numeric(1),
  ADD COLUMN IF NOT EXISTS local_expedicao               varchar(60) DEFAULT 'L', -- shipped from the plant unless a warehouse ('A', 'M') is named
  ADD COLUMN IF NOT EXISTS distribuir                    varchar(1),
  ADD COLUMN IF NOT EXISTS transbordo_carga              numeric(1),
  ADD COLUMN IF NOT EXISTS possui_romaneio_transbordo    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS observacoes                   varchar(4000),
  ADD COLUMN IF NOT EXISTS sequencial_regiao_venda       numeric,
  ADD COLUMN IF NOT EXISTS usuario_visto                 varchar(30),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo           varchar(20),
  ADD COLUMN IF NOT EXISTS placa_veiculo                 varchar(10),
  ADD COLUMN IF NOT EXISTS uf_placa                      varchar(2),
  ADD COLUMN IF NOT EXISTS numero_lacre                  varchar(60),
  ADD COLUMN IF NOT EXISTS numero_certificado            varchar(60),
  ADD COLUMN IF NOT EXISTS sequencial_transportadora     numeric REFERENCES korva_ven.transportadora,
  ADD COLUMN IF NOT EXISTS quantidade_gancho             numeric(15,3),
  ADD COLUMN IF NOT EXISTS quantidade_gancheira          numeric(15,3),
  ADD COLUMN IF NOT EXISTS codigo_veiculo                numeric,
  ADD COLUMN IF NOT EXISTS codigo_motorista              numeric,
  ADD COLUMN IF NOT EXISTS codigo_entregador             numeric,
  ADD COLUMN IF NOT EXISTS codigo_entregador2            numeric,
  ADD COLUMN IF NOT EXISTS nome_motorista                varchar(100),
  ADD COLUMN IF NOT EXISTS frete                         varchar(2),
  ADD COLUMN IF NOT EXISTS valor_frete                   numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_frete_tabela            numeric(15,4),
  ADD COLUMN IF NOT EXISTS horario_lacre                 varchar(10),
  ADD COLUMN IF NOT EXISTS numero_container              varchar(30),
  ADD COLUMN IF NOT EXISTS numero_lacre_agencia          varchar(60),
  ADD COLUMN IF NOT EXISTS placa_carreta                 varchar(10),
  ADD COLUMN IF NOT EXISTS placa_carreta2                varchar(10),
  ADD COLUMN IF NOT EXISTS carregamento                  varchar(60),
  ADD COLUMN IF NOT EXISTS id_setor_entrega              numeric REFERENCES korva_ven.setor_entrega,
  ADD COLUMN IF NOT EXISTS id_armazem_exportacao         numeric REFERENCES korva_ven.armazem_exportacao,
  ADD COLUMN IF NOT EXISTS pagar_descarga                numeric(1),
  ADD COLUMN IF NOT EXISTS pagar_entrega                 numeric(1),
  ADD COLUMN IF NOT EXISTS despesa_adicional_frete       numeric(15,2),
  ADD COLUMN IF NOT EXISTS justificativa_alteracao_frete varchar(4000),
  ADD COLUMN IF NOT EXISTS usuario_fechamento_frete      varchar(30),
  ADD COLUMN IF NOT EXISTS data_fechamento_frete         timestamp(0) without time zone,
  -- Who confirmed the last freight alteration, and whether that confirmation still awaits its save.
  ADD COLUMN IF NOT EXISTS usuario_autorizacao_frete     varchar(30),
  ADD COLUMN IF NOT EXISTS data_autorizacao_frete        timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS autorizacao_frete_pendente    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS quantidade_pallet             numeric(15,3),
  ADD COLUMN IF NOT EXISTS id_cte_pedido                 numeric,
  ADD COLUMN IF NOT EXISTS selo_fiscal_numero            varchar(20),
  ADD COLUMN IF NOT EXISTS selo_fiscal_digito            varchar(2),
  ADD COLUMN IF NOT EXISTS selo_fiscal_serie             varchar(5),
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada       numeric,
  ADD COLUMN IF NOT EXISTS lacre_navio                   varchar(60),
  ADD COLUMN IF NOT EXISTS lacre_inspecao                varchar(60),
  ADD COLUMN IF NOT EXISTS codigo_modalidade_frete       numeric,
  ADD COLUMN IF NOT EXISTS valor_descarga                numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_pedagio                 numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_seguro                  numeric(15,2),
  ADD COLUMN IF NOT EXISTS sq_produto_predominante       numeric,
  ADD COLUMN IF NOT EXISTS tipo_carga                    varchar(2),
  ADD COLUMN IF NOT EXISTS cep_inicial                   varchar(10),
  ADD COLUMN IF NOT EXISTS cep_final                     varchar(10),
  ADD COLUMN IF NOT EXISTS data_liberacao_faturamento    timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS usuario_liberacao_faturamento varchar(30),
  ADD COLUMN IF NOT EXISTS id_tipo_operacao_transp       numeric,
  ADD COLUMN IF NOT EXISTS status_monitoramento          varchar(1),
  ADD COLUMN IF NOT EXISTS id_integracao_ravex           numeric,
  ADD COLUMN IF NOT EXISTS id_viagem_monitoramento       numeric;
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
  id_entrega_monitoramento      numeric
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
  seq_conta_corrente_entrada numeric
);
CREATE INDEX item_pedido_pedido ON korva_ven.item_pedido (sequencial_pedido);

-- Re-deliveries of an order: its invoicing per load list.
CREATE TABLE korva_ven.controle_pedido_entregas (
  id_controle_pedido_entregas    numeric PRIMARY KEY,
  sequencial_pedido              numeric NOT NULL REFERENCES korva_ven.pedido,
  sequencial_romaneio_reentrega  numeric REFERENCES korva_ven.romaneio,
  situacao                       varchar(1)
);
CREATE INDEX controle_pedido_entregas_pedido
  ON korva_ven.controle_pedido_entregas (sequencial_pedido, sequencial_romaneio_reentrega);

-- Multi CT-e items of a load list (stand-in).
CREATE TABLE IF NOT EXISTS korva_ven.item_reduvizo (
  id_item_reduvizo numeric PRIMARY KEY
);
ALTER TABLE korva_ven.item_reduvizo
  ADD COLUMN IF NOT EXISTS sequencial_romaneio numeric,
  ADD COLUMN IF NOT EXISTS integrado           numeric(1),
  ADD COLUMN IF NOT EXISTS cte_chave_acesso    varchar(44),
  ADD COLUMN IF NOT EXISTS cte_situacao        varchar(1);
CREATE INDEX IF NOT EXISTS item_reduvizo_romaneio ON korva_ven.item_reduvizo (sequencial_romaneio);

-- Product accounts and the lots of order items (stand-ins).
CREATE TABLE IF NOT EXISTS korva_ven.conta_corrente_produto (
  seq_conta_corrente numeric PRIMARY KEY
);
ALTER TABLE korva_ven.conta_corrente_produto ADD COLUMN IF NOT EXISTS sequencial_produto numeric;
CREATE TABLE IF NOT EXISTS korva_ven.item_pedido_lote (
  id_item_pedido_lote numeric PRIMARY KEY
);
ALTER TABLE korva_ven.item_pedido_lote
  ADD COLUMN IF NOT EXISTS sequencial_item_pedido numeric,
  ADD COLUMN IF NOT EXISTS sequencial_produto     numeric;
CREATE INDEX IF NOT EXISTS item_pedido_lote_item ON korva_ven.item_pedido_lote (sequencial_item_pedido);

-- ---- Invoicing run ----
-- Species and series of the invoices of a category; the NF-e environment of
-- the company (1 production) and whether it issues NF-e.
ALTER TABLE korva_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS especie                    varchar(5),
  ADD COLUMN IF NOT EXISTS serie                      varchar(3),
  ADD COLUMN IF NOT EXISTS consulta_sit_cliente_sefaz numeric(1);
ALTER TABLE korva_ven.parametros
  ADD COLUMN IF NOT EXISTS identificacao_ambiente_nfe numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_nfe                numeric(1);

ALTER TABLE korva_ven.condicao_pagamento
  ADD COLUMN IF NOT EXISTS codigo_condicao_pagamento numeric,
  ADD COLUMN IF NOT EXISTS descricao                 varchar(100);

-- Per-customer export files: COMANDO names the export routine.
CREATE TABLE IF NOT EXISTS korva_ven.arquivo_faturamento (
  id_arquivo_faturamento numeric PRIMARY KEY
);
ALTER TABLE korva_ven.arquivo_faturamento
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS comando   varchar(200);
CREATE TABLE IF NOT EXISTS korva_ven.envio_arquivo_faturamento (
  id_envio_arquivo_faturamento numeric PRIMARY KEY
);
ALTER TABLE korva_ven.envio_arquivo_faturamento
  ADD COLUMN IF NOT EXISTS sequencial_pedido numeric,
  ADD COLUMN IF NOT EXISTS situacao_envio    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS arquivo           varchar(400);
CREATE INDEX IF NOT EXISTS envio_arquivo_faturamento_pedido ON korva_ven.envio_arquivo_faturamento (sequencial_pedido);

ALTER TABLE korva_ven.container
  ADD COLUMN IF NOT EXISTS sequencial_pedido       numeric,
  ADD COLUMN IF NOT EXISTS numero_container        varchar(30),
  ADD COLUMN IF NOT EXISTS valor_frete             numeric(15,2),
  ADD COLUMN IF NOT EXISTS faturamento_antecipado  numeric(1) DEFAULT 0;
CREATE INDEX IF NOT EXISTS container_pedido ON korva_ven.container (sequencial_pedido);

-- Export allocations of order items.
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_item_pedido_expedir;
CREATE TABLE IF NOT EXISTS korva_ven.item_pedido_exportacao (
  id_item_pedido_exportacao numeric PRIMARY KEY
);
ALTER TABLE korva_ven.item_pedido_exportacao
  ADD COLUMN IF NOT EXISTS sequencial_item_pedido numeric,
  ADD COLUMN IF NOT EXISTS codigo_material        numeric,
  ADD COLUMN IF NOT EXISTS quantidade_exportada   numeric(15,3),
  ADD COLUMN IF NOT EXISTS numero_re              varchar(30),
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida  numeric;
CREATE INDEX IF NOT EXISTS item_pedido_exportacao_item ON korva_ven.item_pedido_exportacao (sequencial_item_pedido);

-- Marchant distributions of an order to its end customers, and their items.
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_distribuicao_marchant;
CREATE TABLE IF NOT EXISTS korva_ven.distribuicao_marchant (
  id_distribuicao_marchant numeric PRIMARY KEY
);
ALTER TABLE korva_ven.distribuicao_marchant
  ADD COLUMN IF NOT EXISTS codigo_cliente                numeric,
  ADD COLUMN IF NOT EXISTS sequencial_pedido             numeric,
  ADD COLUMN IF NOT EXISTS sequencial_condicao_pagamento numeric,
  ADD COLUMN IF NOT EXISTS id_especie_cobranca           numeric;
CREATE INDEX IF NOT EXISTS distribuicao_marchant_pedido ON korva_ven.distribuicao_marchant (sequencial_pedido);
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_distribuicao_marchant_item;
CREATE TABLE IF NOT EXISTS korva_ven.distribuicao_marchant_item (
  id_distribuicao_marchant_item numeric PRIMARY KEY
);
ALTER TABLE korva_ven.distribuicao_marchant_item
  ADD COLUMN IF NOT EXISTS id_distribuicao_marchant numeric,
  ADD COLUMN IF NOT EXISTS sequencial_produto       numeric,
  ADD COLUMN IF NOT EXISTS quantidade               numeric(15,3),
  ADD COLUMN IF NOT EXISTS valor_unitario           numeric(15,4);
CREATE INDEX IF NOT EXISTS distribuicao_marchant_item_dist ON korva_ven.distribuicao_marchant_item (id_distribuicao_marchant);

-- Product current accounts (stock drawn from inbound lots) and the lots an
-- order item is drawn from.
ALTER TABLE korva_ven.conta_corrente_produto
  ADD COLUMN IF NOT EXISTS documento  numeric,
  ADD COLUMN IF NOT EXISTS operacao   varchar(1),
  ADD COLUMN IF NOT EXISTS quantidade numeric(15,3),
  ADD COLUMN IF NOT EXISTS peso       numeric(15,3);
ALTER TABLE korva_ven.item_pedido_lote
  ADD COLUMN IF NOT EXISTS numero_lote          varchar(30),
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado  numeric,
  ADD COLUMN IF NOT EXISTS quantidade           numeric(15,3),
  ADD COLUMN IF NOT EXISTS peso                 numeric(15,3);

-- Tax rules of a product's ICMS group per order category, destination region
-- and tax situation; CALCULA_ICMSST_RETIDO_ANT 1 computes the ICMS-ST retained earlier.
ALTER TABLE korva_ven.produto
  ADD COLUMN IF NOT EXISTS sequencial_grupo_icms numeric;
ALTER TABLE korva_ven.item_grupo_icms
  ADD COLUMN IF NOT EXISTS sequencial_grupo_icms       numeric,
  ADD COLUMN IF NOT EXISTS sequencial_categoria_pedido numeric,
  ADD COLUMN IF NOT EXISTS destino                     varchar(10),
  ADD COLUMN IF NOT EXISTS codigo_situacao_tributaria  varchar(3),
  ADD COLUMN IF NOT EXISTS calcula_icmsst_retido_ant   numeric(1);
CREATE INDEX IF NOT EXISTS item_grupo_icms_grupo
  ON korva_ven.item_grupo_icms (sequencial_grupo_icms, sequencial_categoria_pedido, destino);

-- ---- Checks before invoicing ----
ALTER TABLE korva_ven.parametros
  ADD COLUMN IF NOT EXISTS peso_medio_gancho numeric(15,3),
  ADD COLUMN IF NOT EXISTS peso_medio_pallet numeric(15,3);

ALTER TABLE korva_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS consulta_sit_cliente_sefaz numeric(1);

-- The weight divergence of a load list and its release.
ALTER TABLE korva_ven.romaneio
  ADD COLUMN IF NOT EXISTS diferenca_peso               numeric(15,3),
  ADD COLUMN IF NOT EXISTS usuario_liberacao_peso       varchar(30),
  ADD COLUMN IF NOT EXISTS data_liberacao_peso          timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS justificativa_liberacao_peso varchar(1020);

-- H enabled, B blocked, N not checked at the registry.
ALTER TABLE korva_ven.pedido
  ADD COLUMN IF NOT EXISTS situacao_sefaz_faturamento varchar(1);

ALTER TABLE korva_ven.linha
  ADD COLUMN IF NOT EXISTS descricao      varchar(100),
  ADD COLUMN IF NOT EXISTS local_embarque numeric(1);
ALTER TABLE korva_ven.produto
  ADD COLUMN IF NOT EXISTS codigo_linha numeric REFERENCES korva_ven.linha;

-- ---- Invoicing run ----
-- Exit times typed on the load list (HH:MM); EXPORTACAO 1 an export load list.
ALTER TABLE korva_ven.romaneio
  ADD COLUMN IF NOT EXISTS horario_saida         varchar(5),
  ADD COLUMN IF NOT EXISTS horario_saida_remessa varchar(5),
  ADD COLUMN IF NOT EXISTS exportacao            numeric(1) DEFAULT 0;

-- ---- Invoiced-documents list and outbound layouts ----
ALTER TABLE korva_ven.entidade
  ADD COLUMN IF NOT EXISTS tipo_entidade varchar(1),
  ADD COLUMN IF NOT EXISTS cpf_cnpj      varchar(20),
  ADD COLUMN IF NOT EXISTS rg_inscricao  varchar(20),
  ADD COLUMN IF NOT EXISTS endereco      varchar(100),
  ADD COLUMN IF NOT EXISTS numero        varchar(10),
  ADD COLUMN IF NOT EXISTS bairro        varchar(60),
  ADD COLUMN IF NOT EXISTS cidade        varchar(60),
  ADD COLUMN IF NOT EXISTS cep           varchar(10),
  ADD COLUMN IF NOT EXISTS uf            varchar(2),
  ADD COLUMN IF NOT EXISTS fone          varchar(20);
ALTER TABLE korva_ven.transportadora
  ADD COLUMN IF NOT EXISTS id_entidade        numeric,
  ADD COLUMN IF NOT EXISTS endereco           varchar(100),
  ADD COLUMN IF NOT EXISTS numero             varchar(10),
  ADD COLUMN IF NOT EXISTS bairro             varchar(60),
  ADD COLUMN IF NOT EXISTS cidade             varchar(60),
  ADD COLUMN IF NOT EXISTS cep                varchar(10),
  ADD COLUMN IF NOT EXISTS uf                 varchar(2),
  ADD COLUMN IF NOT EXISTS cgc                varchar(20),
  ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20),
  ADD COLUMN IF NOT EXISTS telefone           varchar(20),
  ADD COLUMN IF NOT EXISTS fax                varchar(20);
ALTER TABLE korva_ven.pedido
  ADD COLUMN IF NOT EXISTS pedido_cliente        varchar(30),
  ADD COLUMN IF NOT EXISTS observacao_corpo_nota varchar(2000),
  ADD COLUMN IF NOT EXISTS desconto_promocional  numeric(7,2),
  ADD COLUMN IF NOT EXISTS desconto_concedido    numeric(7,2),
  ADD COLUMN IF NOT EXISTS sequencial_redespacho numeric,
  ADD COLUMN IF NOT EXISTS valor_frete           numeric(15,2),
  ADD COLUMN IF NOT EXISTS desconto_duplicata    numeric(7,2),
  ADD COLUMN IF NOT EXISTS mercado               varchar(1),
  ADD COLUMN IF NOT EXISTS data_impressao_nota   timestamp(0) without time zone;
ALTER TABLE korva_ven.romaneio
  ADD COLUMN IF NOT EXISTS embarcacao      varchar(60),
  ADD COLUMN IF NOT EXISTS tipo_transporte varchar(20);
ALTER TABLE korva_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS operacao                 varchar(1),
  ADD COLUMN IF NOT EXISTS destaca_icms             numeric(1),
  ADD COLUMN IF NOT EXISTS calcula_frete            numeric(1),
  ADD COLUMN IF NOT EXISTS categoria_serosa         numeric(1),
  ADD COLUMN IF NOT EXISTS calcula_icms_sobre_frete numeric(1),
  ADD COLUMN IF NOT EXISTS valida_suframa           numeric(1),
  ADD COLUMN IF NOT EXISTS venda_orgao_publico      numeric(1),
  ADD COLUMN IF NOT EXISTS vencimento_nota          varchar(1);
ALTER TABLE korva_ven.parametros
  ADD COLUMN IF NOT EXISTS imprime_frete_nota          numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_selo_fiscal         numeric(1),
  ADD COLUMN IF NOT EXISTS percentual_base             numeric(7,2),
  ADD COLUMN IF NOT EXISTS serie                       varchar(3),
  ADD COLUMN IF NOT EXISTS imprime_tipo_nota           numeric(1),
  ADD COLUMN IF NOT EXISTS imprime_ipi_nota            numeric(1),
  ADD COLUMN IF NOT EXISTS desconto_frete_item         numeric(1),
  ADD COLUMN IF NOT EXISTS cfop_frete_de               numeric,
  ADD COLUMN IF NOT EXISTS cfop_frete_fe               numeric,
  ADD COLUMN IF NOT EXISTS fornecedor_frete            numeric,
  ADD COLUMN IF NOT EXISTS travar_fat_valor_divergente numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_emissor                numeric(1);
ALTER TABLE korva_ven.produto
  ADD COLUMN IF NOT EXISTS descricao_faturamento varchar(100),
  ADD COLUMN IF NOT EXISTS descricao_exportacao  varchar(100),
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(5),
  ADD COLUMN IF NOT EXISTS tipo_frete            varchar(1);
ALTER TABLE korva_ven.item_grupo_icms
  ADD COLUMN IF NOT EXISTS aliquota_icms numeric(7,2),
  ADD COLUMN IF NOT EXISTS observacao    varchar(2000);
ALTER TABLE korva_ven.parametros
  ADD COLUMN IF NOT EXISTS observacao_local_entrega varchar(200);

ALTER TABLE korva_ven.item_grupo_icms
  ADD COLUMN IF NOT EXISTS reducao                    numeric(7,4),
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao   numeric(6,1),
  ADD COLUMN IF NOT EXISTS regime_ricms_decreto_49113 numeric(1) DEFAULT 0;
-- Entries of an entity's current account; an invoice's carry its number.
CREATE TABLE IF NOT EXISTS korva_ven.conta_corrente_entidade (
  id_conta_corrente_entidade numeric PRIMARY KEY,
  sequencial_nota_saida      numeric,
  documento                  varchar(30)
);
CREATE INDEX IF NOT EXISTS conta_corrente_entidade_nota ON korva_ven.conta_corrente_entidade (sequencial_nota_saida);
-- Packing, retained-tax and PIS/Cofins data of a product (read on its base
-- product: same material, one per box, the material's unit).
ALTER TABLE korva_ven.produto
  ADD COLUMN IF NOT EXISTS quantidade_caixa          numeric(15,4),
  ADD COLUMN IF NOT EXISTS embalagem                 varchar(60),
  ADD COLUMN IF NOT EXISTS observacao                varchar(500),
  ADD COLUMN IF NOT EXISTS substituicao_pis_cofins   numeric(1),
  ADD COLUMN IF NOT EXISTS substituicao_retencao     numeric(1),
  ADD COLUMN IF NOT EXISTS valor_unitario_retencao   numeric(15,4),
  ADD COLUMN IF NOT EXISTS aliquota_retencao         numeric(7,4),
  ADD COLUMN IF NOT EXISTS metodo_conversao_unidade  varchar(1);
ALTER TABLE korva_ven.item_grupo_icms
  ADD COLUMN IF NOT EXISTS margem_lucro            numeric(7,4),
  ADD COLUMN IF NOT EXISTS reducao_substituicao    numeric(7,4),
  ADD COLUMN IF NOT EXISTS anulacao_proporcional   numeric(7,4),
  ADD COLUMN IF NOT EXISTS icms_interno            numeric(7,4),
  ADD COLUMN IF NOT EXISTS desconta_diferenca_icms numeric(1);
-- ---- Invoiced-documents list: the list's own screen ----
-- The invoices of a load list as loaded (meatpacking lines).
CREATE TABLE IF NOT EXISTS korva_ven.item_romaneio (
  id_item_romaneio      numeric PRIMARY KEY,
  sequencial_romaneio   numeric NOT NULL,
  sequencial_nota_saida numeric
);
CREATE INDEX IF NOT EXISTS item_romaneio_nota ON korva_ven.item_romaneio (sequencial_romaneio, sequencial_nota_saida);
-- A batch distributed (1) to the invoice item that took it.
ALTER TABLE korva_ven.item_pedido_lote
  ADD COLUMN IF NOT EXISTS distribuido           numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_item_saida_produto numeric;
CREATE INDEX IF NOT EXISTS item_pedido_lote_item_saida ON korva_ven.item_pedido_lote (id_item_saida_produto);
-- ---- Load-list closing screen ----
ALTER TABLE korva_ven.romaneio
  ADD COLUMN IF NOT EXISTS arquivo_importado     bytea,
  ADD COLUMN IF NOT EXISTS polyline_roteirizador text;
ALTER TABLE korva_ven.parametros
  ADD COLUMN IF NOT EXISTS importa_pesos_pedido         numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_controle_csn         numeric(1),
  ADD COLUMN IF NOT EXISTS retencao_icms_frete          numeric(1),
  ADD COLUMN IF NOT EXISTS retencao_icms_frete_aliquota numeric(7,2),
  ADD COLUMN IF NOT EXISTS retencao_icms_frete_cfop     numeric,
  ADD COLUMN IF NOT EXISTS inf_numero_lote_produto      numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_limite_credito_rpl   numeric(1);
ALTER TABLE korva_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS tolerancia                numeric(7,2),
  ADD COLUMN IF NOT EXISTS bloqueio_por_limite       numeric(1),
  ADD COLUMN IF NOT EXISTS necessita_aprovacao       numeric(1),
  ADD COLUMN IF NOT EXISTS sub_operacao              varchar(10),
  ADD COLUMN IF NOT EXISTS venda_exportacao_indireta numeric(1);
ALTER TABLE korva_ven.produto
  ADD COLUMN IF NOT EXISTS peso_liquido                  numeric(15,4),
  ADD COLUMN IF NOT EXISTS codigo_unidade_peso           varchar(5),
  ADD COLUMN IF NOT EXISTS inf_peso_bruto_fecha_romaneio numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_classificacao            varchar(5),
  ADD COLUMN IF NOT EXISTS id_embalagem                  numeric REFERENCES korva_ven.embalagem;
CREATE INDEX IF NOT EXISTS produto_codigo ON korva_ven.produto (codigo_produto);
-- The product's fiscal classification (NCM, letter code, IPI rate).
ALTER TABLE korva_ven.produto
  ADD COLUMN IF NOT EXISTS id_classificacao_fiscal numeric REFERENCES korva_fis.classificacao_fiscal;
ALTER TABLE korva_ven.pedido
  ADD COLUMN IF NOT EXISTS data_faturamento timestamp(0) without time zone;
CREATE INDEX IF NOT EXISTS pedido_cliente_emissao ON korva_ven.pedido (codigo_cliente, data_emissao);
ALTER TABLE korva_ven.item_pedido
  ADD COLUMN IF NOT EXISTS tipo_unidade_medida varchar(1),
  ADD COLUMN IF NOT EXISTS cancelado           numeric(1),
  ADD COLUMN IF NOT EXISTS rotulo              varchar(30),
  ADD COLUMN IF NOT EXISTS quantidade_original numeric(15,3);
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_item_pedido_lote;
-- A box of a weight file.
ALTER TABLE korva_ven.item_pedido_lote
  ADD COLUMN IF NOT EXISTS id_lote           varchar(60),
  ADD COLUMN IF NOT EXISTS numero_caixa      varchar(20),
  ADD COLUMN IF NOT EXISTS data_producao     timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS data_movimentacao timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS peso_embalagem    numeric(15,3);
ALTER TABLE korva_ven.armazem_exportacao
  ADD COLUMN IF NOT EXISTS id_entidade                  numeric,
  ADD COLUMN IF NOT EXISTS id_layout_integracao_ret_fat numeric;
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
ALTER TABLE korva_ven.pedido
  ADD COLUMN IF NOT EXISTS local_expedicao varchar(1) DEFAULT 'L'; -- 'A': shipped from the export warehouse
-- ---- Boleto data of a title ----
ALTER TABLE korva_ven.parametros
  ADD COLUMN IF NOT EXISTS valor_minimo_boleto        numeric(15,2),
  ADD COLUMN IF NOT EXISTS taxa_adicional             numeric(15,2);
-- ---- Duplicate layouts: an order item's contractual discount ----
ALTER TABLE korva_ven.item_pedido
  ADD COLUMN IF NOT EXISTS desconto_contratual numeric(9,4) DEFAULT 0;
-- ---- E-document centre ----
-- The company's sales parameters the centre reads when it opens.
ALTER TABLE korva_ven.parametros
  ADD COLUMN IF NOT EXISTS imprime_recibo_pgto_entrega    numeric(1),
  ADD COLUMN IF NOT EXISTS integra_safe_trace             numeric(1),
  ADD COLUMN IF NOT EXISTS nao_enviar_transp_op_intermun  numeric(1),
  ADD COLUMN IF NOT EXISTS id_documento_termo_compromisso numeric;
-- The load list an order left when load lists were grouped, and the
-- customer's registry status when its load list was released for shipping
-- (H enabled, B blocked, N not checked).
ALTER TABLE korva_ven.pedido
  ADD COLUMN IF NOT EXISTS sequencial_romaneio_anterior numeric,
  ADD COLUMN IF NOT EXISTS situacao_sefaz_expedicao     varchar(1);
-- ---- Freight of the closing screen ----
-- Freight per order: VALOR_FRETE the rate charged to the customer, VALOR_FRETE_PAGAR
-- what is paid to the carrier; the ICMS retained on the freight of an
-- interstate order.
ALTER TABLE korva_ven.pedido
  ADD COLUMN IF NOT EXISTS valor_frete_pagar            numeric(15,4),
  ADD COLUMN IF NOT EXISTS rateio_frete                 numeric(1),
  ADD COLUMN IF NOT EXISTS frete_valor_servico_retencao numeric(15,2),
  ADD COLUMN IF NOT EXISTS frete_base_icms_retencao     numeric(15,2),
  ADD COLUMN IF NOT EXISTS frete_aliquota_icms_retencao numeric(7,2),
  ADD COLUMN IF NOT EXISTS frete_valor_icms_retencao    numeric(15,2),
  ADD COLUMN IF NOT EXISTS frete_cfop_retencao          numeric;
ALTER TABLE korva_ven.pedido ALTER COLUMN valor_frete TYPE numeric(15,4);
ALTER TABLE korva_ven.produto
  ADD COLUMN IF NOT EXISTS embalagem_individual numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade_embalagem numeric(15,3),
  ADD COLUMN IF NOT EXISTS tara_producao        numeric(15,4);
ALTER TABLE korva_ven.setor_entrega
  ADD COLUMN IF NOT EXISTS distancia_km numeric(15,2);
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
-- The entity's trade name (who pays a load list's freight).
ALTER TABLE korva_ven.entidade
  ADD COLUMN IF NOT EXISTS fantasia varchar(100);
-- The carrier's manifests: MDFE_GERAR and GERA_MDFE_AUTOMATICO both 1 show
-- the closing screen's transport page.
ALTER TABLE korva_ven.transportadora
  ADD COLUMN IF NOT EXISTS mdfe_gerar numeric(1);
-- National sanitary certificates (CSN) of a load list.
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_romaneio_certificado;
CREATE TABLE IF NOT EXISTS korva_ven.romaneio_certificado (
  id_romaneio_certificado        numeric PRIMARY KEY,
  sequencial_romaneio            numeric NOT NULL REFERENCES korva_ven.romaneio,
  certificado_sanitario_nacional varchar(60)
);
CREATE INDEX IF NOT EXISTS romaneio_certificado_romaneio ON korva_ven.romaneio_certificado (sequencial_romaneio);
-- ---- Outbound prints over the list's keys ----
-- A load-list item's kind ('GE', 'EX', ...) and the order it carries.
ALTER TABLE korva_ven.item_romaneio
  ADD COLUMN IF NOT EXISTS tipo_item         varchar(2),
  ADD COLUMN IF NOT EXISTS sequencial_pedido numeric;
-- The product current-account row a batch was drawn from.
ALTER TABLE korva_ven.item_pedido_lote
  ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric;
