-- The point of sale's schema as the centre's NFC-e operations read and write
-- it: its companies, points of sale and their parameters, the coupons with
-- their items and receipts, and the emission-type log.

-- The document manager's account of the company's points of sale.
CREATE TABLE IF NOT EXISTS korva_pdv.parametros (
  codigo_empresa              numeric PRIMARY KEY REFERENCES korva_pdv.empresa,
  edoc_usuario                varchar(60),
  edoc_host                   varchar(100),
  edoc_porta                  varchar(10),
  edoc_grupo                  varchar(60),
  edoc_senha                  varchar(100),
  edoc_serie_scan             varchar(3),
  edoc_motivos_contingencia   varchar(2000),
  edoc_delimitador            varchar(5),
  versao_xml_nfce             varchar(5) NOT NULL DEFAULT '4.00',
  versao_xml                  varchar(5) NOT NULL DEFAULT '4.00',
  impressoras_edoc            varchar(500),
  identificacao_ambiente_nfce varchar(1) NOT NULL DEFAULT '1',
  cnpj_resp_tecnico           varchar(14),
  nome_resp_tecnico           varchar(60),
  email_resp_tecnico          varchar(60),
  fone_resp_tecnico           varchar(14),
  sat_delimitador     varchar(5),
  cnpj_software_house varchar(14)
);

CREATE TABLE IF NOT EXISTS korva_pdv.pdv (
  sequencial_pdv            numeric PRIMARY KEY,
  codigo_empresa            numeric NOT NULL REFERENCES korva_pdv.empresa,
  descricao                 varchar(60),
  ativo                     numeric(1) NOT NULL DEFAULT 1,
  modo_integracao           varchar(10),
  tipo_emissao              numeric(1) NOT NULL DEFAULT 1,
  contingencia_data         timestamp(0) without time zone,
  contingencia_motivo       varchar(256),
  tipo_emissao_contingencia numeric(1),
  contingencia_forma        varchar(1),
  nfce_impressora           varchar(100),
  forma_impressao           varchar(1),
  serie_nota                varchar(3) NOT NULL DEFAULT '1',
  -- The SAT device's service beside each point of sale.
  sat_ip      varchar(60),
  sat_porta   varchar(10),
  sat_serie   varchar(9),
  sat_versao  varchar(10),
  sat_sign_ac varchar(344)
);
CREATE INDEX IF NOT EXISTS pdv_empresa ON korva_pdv.pdv (codigo_empresa);

CREATE TABLE IF NOT EXISTS korva_pdv.pdv_log_tipo_emissao (
  id_pdv_log_tipo_emissao numeric PRIMARY KEY,
  sequencial_pdv          numeric NOT NULL REFERENCES korva_pdv.pdv,
  data                    timestamp(0) without time zone NOT NULL,
  motivo                  varchar(256),
  tipo_emissao            numeric(1) NOT NULL,
  usuario                 varchar(60),
  id_usuario              numeric,
  contingencia_forma      varchar(1)
);
CREATE SEQUENCE IF NOT EXISTS korva_pdv.sq_pdv_log_tipo_emissao;
CREATE SEQUENCE IF NOT EXISTS korva_pdv.sq_numero_lote_nfce;
CREATE SEQUENCE IF NOT EXISTS korva_pdv.sq_numero_lote_nfe;

CREATE TABLE IF NOT EXISTS korva_pdv.cupom (
  id_cupom                      numeric PRIMARY KEY,
  codigo_empresa                numeric NOT NULL REFERENCES korva_pdv.empresa,
  sequencial_pdv                numeric REFERENCES korva_pdv.pdv,
  numero_cupom                  numeric NOT NULL,
  serie                         varchar(3),
  numero_documento              numeric,
  serie_nfe                     varchar(9),
  tipo_nota                     varchar(4) NOT NULL DEFAULT 'NFCE',
  codigo_modelo_documento       varchar(2) NOT NULL DEFAULT '65',
  id_modelo_documento_efd       numeric REFERENCES korva_pdv.modelo_documento_efd,
  chave_acesso                  varchar(44),
  senha_chave_acesso            varchar(8),
  situacao                      varchar(1) NOT NULL DEFAULT 'D',
  tipo_emissao_nfce             numeric(1) NOT NULL DEFAULT 1,
  id_transmitido                numeric,
  situacao_cupom_ignorado       varchar(1),
  data_emissao                  timestamp(0) without time zone NOT NULL,
  data_autorizacao              timestamp(0) without time zone,
  numero_protocolo              varchar(20),
  txt2                          text,
  xml_sefaz                     text,
  retorno_sefaz                 text,
  log_operacao_venda            text,
  log_operacao_envio            varchar(4000),
  resolver_contingencia_offline numeric(1) NOT NULL DEFAULT 0,
  cpf                           varchar(14),
  inscricao_estadual            varchar(20),
  id_cliente                    numeric REFERENCES korva_pdv.cliente,
  id_propriedade_rural          numeric REFERENCES korva_pdv.propriedade_rural,
  sequencial_categoria_pedido   numeric REFERENCES korva_pdv.categoria_pedido,
  desc_meio_pagamento_sefaz     varchar(60),
  observacoes                   varchar(2000),
  email                         varchar(200),
  valor_troco                   numeric(15,2),
  criacao_user                  varchar(60),
  cancelamento_data             timestamp(0) without time zone,
  cancelamento_motivo           varchar(255),
  cancelamento_user             varchar(60),
  -- SITUACAO_WS_OFFLINE 'P': a cancellation the point of sale's off-line side
  -- has still to take.
  criacao_data timestamp(0) without time zone NOT NULL DEFAULT localtimestamp(0),
  situacao_ws_offline varchar(1),
  cancelamento_protocolo varchar(20)
);
CREATE INDEX IF NOT EXISTS cupom_chave ON korva_pdv.cupom (chave_acesso);

CREATE TABLE IF NOT EXISTS korva_pdv.cupom_item (
  id_cupom_item               numeric PRIMARY KEY,
  id_cupom                    numeric NOT NULL REFERENCES korva_pdv.cupom,
  sequencial_ins              numeric NOT NULL,
  sequencial_produto          numeric NOT NULL REFERENCES korva_pdv.produto,
  codigo_barra                varchar(14),
  codigo_natureza_operacao    varchar(4) NOT NULL REFERENCES korva_pdv.natureza_operacao,
  quantidade                  numeric(15,4) NOT NULL,
  valor_unitario              numeric(15,4) NOT NULL,
  valor_bruto                 numeric(15,2) NOT NULL,
  origem                      numeric(1) NOT NULL DEFAULT 0,
  icms_cst                    varchar(3) NOT NULL,
  icms_modalidade             numeric(1),
  icms_base_calculo           numeric(15,2) NOT NULL DEFAULT 0,
  icms_aliquota               numeric(7,2) NOT NULL DEFAULT 0,
  icms_valor                  numeric(15,2) NOT NULL DEFAULT 0,
  icms_aliquota_reducao       numeric(7,2) NOT NULL DEFAULT 0,
  icms_st_base_calculo        numeric(15,2) NOT NULL DEFAULT 0,
  icms_st_valor               numeric(15,2) NOT NULL DEFAULT 0,
  icms_st_margem_lucro        numeric(7,2) NOT NULL DEFAULT 0,
  valor_desoneracao_beneficio numeric(15,2) NOT NULL DEFAULT 0,
  codigo_beneficio_icms       varchar(10),
  ipi_cst                     varchar(2),
  ipi_base_calculo            numeric(15,2) NOT NULL DEFAULT 0,
  ipi_aliquota                numeric(7,2) NOT NULL DEFAULT 0,
  ipi_valor                   numeric(15,2) NOT NULL DEFAULT 0,
  pis_cst                     varchar(2) NOT NULL DEFAULT '49',
  pis_base_calculo            numeric(15,2) NOT NULL DEFAULT 0,
  pis_aliquota                numeric(7,4) NOT NULL DEFAULT 0,
  pis_valor                   numeric(15,2) NOT NULL DEFAULT 0,
  cofins_cst                  varchar(2) NOT NULL DEFAULT '49',
  cofins_base_calculo         numeric(15,2) NOT NULL DEFAULT 0,
  cofins_aliquota             numeric(7,4) NOT NULL DEFAULT 0,
  cofins_valor                numeric(15,2) NOT NULL DEFAULT 0,
  valor_desconto              numeric(15,2) NOT NULL DEFAULT 0,
  valor_desconto_venda        numeric(15,2) NOT NULL DEFAULT 0,
  valor_acrescimo             numeric(15,2) NOT NULL DEFAULT 0,
  valor_acrescimo_venda       numeric(15,2) NOT NULL DEFAULT 0,
  valor_aproximado_tributos   numeric(15,2) NOT NULL DEFAULT 0,
  valor_total_tributos        numeric(15,2) NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS cupom_item_cupom ON korva_pdv.cupom_item (id_cupom);

-- ORIGEM 'T' through TEF, 'M' (or null) typed at the point of sale.
CREATE TABLE IF NOT EXISTS korva_pdv.cupom_recebimento (
  id_cupom_recebimento   numeric PRIMARY KEY,
  id_cupom               numeric NOT NULL REFERENCES korva_pdv.cupom,
  id_forma_pagamento     numeric NOT NULL REFERENCES korva_pdv.forma_pagamento,
  valor                  numeric(15,2) NOT NULL,
  origem                 varchar(1),
  id_operadora_cartao    numeric REFERENCES korva_pdv.operadora_cartao,
  rede                   varchar(30),
  nome_adm_cartao        varchar(60),
  protocolo_autorizacao  varchar(20),
  -- 1: the receipt reached the point of sale's off-line side.
  recebimento_enviado numeric(1) NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS cupom_recebimento_cupom ON korva_pdv.cupom_recebimento (id_cupom);

-- The TEF operations of a receipt: 'CRT' the card sale, 'CNC' its undoing.
CREATE TABLE IF NOT EXISTS korva_pdv.tef_operacao (
  id_tef_operacao      numeric PRIMARY KEY,
  id_cupom_recebimento numeric NOT NULL REFERENCES korva_pdv.cupom_recebimento,
  tipo_operacao        varchar(3) NOT NULL
);
