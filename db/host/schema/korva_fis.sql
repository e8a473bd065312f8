-- The host's tables of korva_fis, as the host has them: made for the demo and
-- the tests only; an installation on a host database finds them there.

CREATE SEQUENCE IF NOT EXISTS korva_fis.sq_mde_xmlnfe;

-- Tax situations (CST) and whether their ICMS is deferred (1).
CREATE TABLE korva_fis.situacao_tributaria (
  codigo_situacao_tributaria varchar(3) PRIMARY KEY,
  diferimento                numeric(1),
  substituicao_tributaria numeric(1) DEFAULT 0,
  -- The ICMS situation's text on the conference DACTE.
  descricao varchar(100),
  reducao_base_icms numeric(7,4),
  codigo_tipo_reducao numeric DEFAULT 0,
  codigo_tipo_tributacao numeric,
  -- Situations written by the fiscal registry outside the module.
  codigo_tipo_diferimento numeric
);

CREATE TABLE korva_fis.cte_viagem (
  id_cte_viagem              numeric PRIMARY KEY,
  subcontratacao             numeric(1),
  subcontratado_id_entidade  numeric,
  id_cte numeric,
  -- The trip's issuer (its CT-e are those of the same CPF/CNPJ) and what a trip
  -- order says about the previous documents' issuer.
  id_emitente    numeric,
  codigo_empresa numeric,
  -- A CT-e trip's issue date; its fuel orders are paid by one inbound invoice.
  data_emissao timestamp(0) without time zone
);

-- Freight modalities of the NF-e (9: no freight).
CREATE TABLE korva_fis.modalidade_frete_nfe (
  codigo_modalidade_frete numeric PRIMARY KEY,
  descricao               varchar(100)
);

-- Document models of the tax records (55 NF-e, ...).
CREATE TABLE IF NOT EXISTS korva_fis.modelo_documento_efd (
  codigo_modelo_documento numeric PRIMARY KEY,
  modelo varchar(5),
  eletronico numeric(1),
  -- The document model's defaults and series format, and the reversal
  -- category, read by the inbound-invoice detail's model and series exits.
  especie_padrao varchar(5),
  serie_padrao   varchar(3),
  formato_serie  varchar(20)
);

-- Item types of the tax records.
CREATE TABLE IF NOT EXISTS korva_fis.tipo_item_efd (
  id_tipo_item_efd numeric PRIMARY KEY
);

-- ---- Invoiced-documents list and outbound layouts ----
CREATE TABLE IF NOT EXISTS korva_fis.pais (
  id_pais     numeric PRIMARY KEY,
  codigo_pais varchar(5),
  nome        varchar(60),
  codigo_bacen numeric(5)
);

-- Fiscal classifications of products: the letter code printed on the items,
-- the NCM code and the IPI rate.
CREATE TABLE IF NOT EXISTS korva_fis.classificacao_fiscal (
  id_classificacao_fiscal numeric PRIMARY KEY,
  codigo_classificacao    varchar(5),
  codigo_ncm              varchar(10),
  descricao               varchar(100),
  aliquota_ipi            numeric(7,2),
  -- A fiscal classification may carry its own DIFAL form as an exception.
  forma_calculo_difal        varchar(2),
  possui_excecao_regra_difal numeric(1),
  -- The presumed PIS/COFINS credit of a fiscal classification, in percent
  -- (the fiscal registry's).
  credito_presumido_pis_cofins numeric(9,4)
);

-- ---- Load-list closing screen: the CT-e orders of carriers ----
CREATE TABLE IF NOT EXISTS korva_fis.cte_pedido (
  id_cte_pedido        numeric PRIMARY KEY,
  id_entidade_emitente numeric,
  situacao             varchar(1) DEFAULT 'A',
  valor_pedido         numeric(15,2),
  codigo_empresa numeric,
  data_emissao   timestamp(0) without time zone
);

CREATE TABLE IF NOT EXISTS korva_fis.tipo_imposto (
  codigo_tipo_imposto numeric PRIMARY KEY,
  descricao           varchar(40),
  entrada                     numeric(1),
  retencao_fonte              numeric(1),
  incluir_dirf                numeric(1),
  tipo_aliquota_imp_retencao  varchar(1),
  aliquota_fixa_imp_retencao  numeric(7,4),
  permitir_todas_categorias   numeric(1),
  base_calculo_cumulativa     numeric(1),
  -- Withheld taxes that make payable titles, and their title set-up by company.
  gera_titulo_pagar          numeric(1) DEFAULT 0,
  considera_valor_financeiro numeric(1) DEFAULT 0,
  -- Social-security retention of inbound service items (EFD-Reinf): the tax
  -- types' rates, the supplier's gross-revenue option, the suspension processes
  -- (kept by the fiscal registry, outside the module) and what each leaves
  -- unwithheld on an item. Then the additions of an import item.
  reinf_retencao_previdenciaria numeric(1),
  reinf_aliquota_principal      numeric(9,4),
  reinf_aliquota_cprb           numeric(9,4),
  reinf_aliquota_15_anos        numeric(9,4),
  reinf_aliquota_20_anos        numeric(9,4),
  reinf_aliquota_25_anos        numeric(9,4),
  permitir_aliquotas_diversas   numeric(1)
);

CREATE TABLE IF NOT EXISTS korva_fis.categoria_cte (
  id_categoria_cte               numeric PRIMARY KEY,
  descricao                      varchar(100),
  documento_manual               numeric(1) NOT NULL DEFAULT 0,
  documento_emitido_fora_sistema numeric(1) NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS korva_fis.cte_componente_transporte (
  id_cte_componente_transporte numeric PRIMARY KEY,
  codigo_material              numeric REFERENCES korva_mat.material
);

-- Named accounting parameters ('p$dias_emissao_titulo_avulso': days back a
-- hand-entered title may be dated).
CREATE TABLE korva_fis.parametro_contabil (
  nome    varchar(60) PRIMARY KEY,
  valor_n numeric,
  valor_c varchar(200)
);

-- The users who may print a letter again without the "Sem Valor" marks.
CREATE TABLE IF NOT EXISTS korva_fis.parametros_usuario_2via (
  usuario varchar(30) PRIMARY KEY
);

CREATE TABLE IF NOT EXISTS korva_fis.comprovante_retencao_iva (
  id_comprovante_retencao_iva numeric PRIMARY KEY,
  codigo_empresa              numeric NOT NULL,
  numero_comprovante          varchar(20) NOT NULL,
  data_comprovante            date NOT NULL,
  data_pagamento              date,
  codigo_fornecedor           numeric NOT NULL,
  codigo_indice               numeric,
  valor_transacao             numeric(15,2),
  valor_iva_incluido          numeric(15,2),
  valor_total_transacao       numeric(15,2),
  valor_retido_5              numeric(15,2),
  valor_retido_10             numeric(15,2)
);

CREATE TABLE IF NOT EXISTS korva_fis.relacionamento_retencao_iva (
  id_relacionamento_retencao_iva numeric PRIMARY KEY,
  id_comprovante_retencao_iva    numeric NOT NULL REFERENCES korva_fis.comprovante_retencao_iva ON DELETE CASCADE,
  sequencial_titulo_pagar        numeric NOT NULL
);

-- Stamped-paper control, connection types and voltage groups of utility
-- invoices, rural properties of producers.
CREATE TABLE IF NOT EXISTS korva_fis.controle_timbrado (
  id_controle_timbrado numeric PRIMARY KEY,
  numero_timbrado      varchar(20),
  data_validade        timestamp(0) without time zone,
  codigo_fornecedor numeric
);

CREATE TABLE IF NOT EXISTS korva_fis.v_tipo_ligacao (
  codigo    varchar(2) PRIMARY KEY,
  descricao varchar(60)
);

CREATE TABLE IF NOT EXISTS korva_fis.v_grupo_tensao (
  codigo    varchar(2) PRIMARY KEY,
  descricao varchar(60)
);

-- ---- Payable title: cost allocation and installments ----
-- Accounting histories a cost row may carry.
CREATE TABLE IF NOT EXISTS korva_fis.historico (
  id_historico     numeric PRIMARY KEY,
  codigo_historico numeric NOT NULL UNIQUE,
  descricao        varchar(100)
);

CREATE TABLE IF NOT EXISTS korva_fis.situacao_tributaria_ipi (
  codigo_situacao_ipi    varchar(3) PRIMARY KEY,
  descricao              varchar(200),
  codigo_tipo_tributacao numeric,
  operacao                varchar(1),
  tributado_aliquota_zero numeric(1)
);

-- The PIS/COFINS situations as the fiscal registry keeps them (written
-- outside the module): their kind, and whether a taxed one is at rate zero.
CREATE TABLE IF NOT EXISTS korva_fis.situacao_tributaria_pis_cofins (
  codigo_situacao_tributaria varchar(3) PRIMARY KEY,
  descricao                  varchar(200),
  codigo_tipo_tributacao     numeric,
  tributado_aliquota_zero    numeric(1),
  operacao              varchar(1),
  permite_pessoa_fisica numeric(1),
  -- Whether a credited PIS/COFINS leaves the average cost (the fiscal registry's, written outside the module).
  incide_custo_medio numeric(1),
  -- Default PIS/COFINS rates of a situation by regime, and the company's regime
  -- (1 or null non-cumulative); written by the fiscal registry outside the module.
  aliq_pis_nao_cumulativo    numeric(9,4),
  aliq_pis_cumulativo        numeric(9,4),
  aliq_cofins_nao_cumulativo numeric(9,4),
  aliq_cofins_cumulativo     numeric(9,4),
  -- A PIS/COFINS situation's own exclusions from the bases, copied into the
  -- item that takes it (the fiscal registry's, written outside the module).
  possui_excecao_base_pis_cofins numeric(1),
  deduz_icms_base_pis            numeric(1),
  deduz_icms_base_cofins         numeric(1),
  deduz_fecp_base_pis            numeric(1),
  deduz_fecp_base_cofins         numeric(1)
);

-- The stored XML of a key.
CREATE TABLE IF NOT EXISTS korva_fis.mde_xmlnfe (
  id_mde_xmlnfe    numeric PRIMARY KEY DEFAULT nextval('korva_fis.sq_mde_xmlnfe'),
  codigo_empresa   numeric,
  chave            varchar(44) NOT NULL,
  arquivo_zip_nome varchar(200),
  arquivo_xml      text
);

-- The inbound tax types a country knows.
CREATE TABLE IF NOT EXISTS korva_fis.pais_tipo_imposto (
  id_pais             numeric NOT NULL REFERENCES korva_fis.pais,
  codigo_tipo_imposto numeric NOT NULL REFERENCES korva_fis.tipo_imposto,
  PRIMARY KEY (id_pais, codigo_tipo_imposto)
);

-- The types a category allows when the type is not open to all of them.
CREATE TABLE IF NOT EXISTS korva_fis.tipo_imposto_categoria_entrada (
  codigo_tipo_imposto          numeric NOT NULL REFERENCES korva_fis.tipo_imposto,
  sequencial_categoria_entrada numeric NOT NULL,
  PRIMARY KEY (codigo_tipo_imposto, sequencial_categoria_entrada)
);

-- Withholding codes and the tax types each may be used with.
CREATE TABLE IF NOT EXISTS korva_fis.tipo_retencao_irrf (
  id_tipo_retencao_irrf numeric PRIMARY KEY,
  codigo_retencao       varchar(10) NOT NULL,
  descricao             varchar(120)
);

CREATE TABLE IF NOT EXISTS korva_fis.tipo_imposto_ret_permitido (
  id_tipo_retencao_irrf numeric NOT NULL REFERENCES korva_fis.tipo_retencao_irrf,
  codigo_tipo_imposto   numeric NOT NULL REFERENCES korva_fis.tipo_imposto,
  PRIMARY KEY (id_tipo_retencao_irrf, codigo_tipo_imposto)
);

-- Tax assessments of a company; a set closing date closes the period.
CREATE TABLE IF NOT EXISTS korva_fis.apuracao_icms (
  id_apuracao_icms numeric PRIMARY KEY,
  codigo_empresa   numeric NOT NULL,
  data_inicial     date NOT NULL,
  data_final       date NOT NULL,
  data_fechamento  date
);

CREATE TABLE IF NOT EXISTS korva_fis.apuracao_pis_cofins (
  id_apuracao_pis_cofins numeric PRIMARY KEY,
  codigo_empresa         numeric NOT NULL,
  data_inicial           date NOT NULL,
  data_final             date NOT NULL,
  data_fechamento        date
);

CREATE TABLE IF NOT EXISTS korva_fis.tipo_imposto_titulo (
  id_tipo_imposto_titulo numeric PRIMARY KEY,
  codigo_tipo_imposto    numeric NOT NULL REFERENCES korva_fis.tipo_imposto,
  codigo_empresa         numeric NOT NULL,
  codigo_fornecedor      numeric,
  UNIQUE (codigo_tipo_imposto, codigo_empresa)
);

-- PIS/COFINS credit types and bases, and the CFOPs that allow each.
CREATE TABLE IF NOT EXISTS korva_fis.tipo_credito_pis_cofins (
  codigo_credito numeric PRIMARY KEY,
  descricao      varchar(200)
);

CREATE TABLE IF NOT EXISTS korva_fis.tipo_credito_cfop (
  codigo_natureza_operacao numeric NOT NULL,
  codigo_tipo_credito      numeric NOT NULL REFERENCES korva_fis.tipo_credito_pis_cofins,
  PRIMARY KEY (codigo_natureza_operacao, codigo_tipo_credito)
);

CREATE TABLE IF NOT EXISTS korva_fis.base_credito_pis_cofins (
  codigo_credito numeric PRIMARY KEY,
  descricao      varchar(200)
);

CREATE TABLE IF NOT EXISTS korva_fis.base_credito_cfop (
  codigo_natureza_operacao numeric NOT NULL,
  codigo_base_credito      numeric NOT NULL REFERENCES korva_fis.base_credito_pis_cofins,
  PRIMARY KEY (codigo_natureza_operacao, codigo_base_credito)
);

CREATE TABLE IF NOT EXISTS korva_fis.empresa_beneficio_icms (
  codigo_empresa             numeric NOT NULL,
  codigo_situacao_tributaria varchar(3) NOT NULL,
  codigo_beneficio           varchar(10) NOT NULL,
  PRIMARY KEY (codigo_empresa, codigo_situacao_tributaria, codigo_beneficio)
);

-- The asset registry's own tables (kept outside the module).
CREATE TABLE IF NOT EXISTS korva_fis.categoria (
  id_categoria         numeric PRIMARY KEY,
  descricao            varchar(100),
  calcular_depreciacao numeric(1),
  taxa_depreciacao     numeric(9,4)
);

CREATE TABLE IF NOT EXISTS korva_fis.marca_bem (
  id_marca_bem     numeric PRIMARY KEY,
  codigo_marca_bem numeric UNIQUE,
  descricao        varchar(100)
);

CREATE TABLE IF NOT EXISTS korva_fis.modelo_bem (
  id_modelo_bem     numeric PRIMARY KEY,
  codigo_modelo_bem numeric,
  id_marca_bem      numeric NOT NULL REFERENCES korva_fis.marca_bem,
  descricao         varchar(100),
  UNIQUE (id_marca_bem, codigo_modelo_bem)
);

CREATE TABLE IF NOT EXISTS korva_fis.local (
  id_local            numeric PRIMARY KEY,
  descricao           varchar(100),
  codigo_objeto_custo numeric
);
