-- The host's tables of korva_mat, as the host has them: made for the demo and
-- the tests only; an installation on a host database finds them there.

-- Natures of operation (CFOP) with their substitution-tax operation codes.
CREATE TABLE korva_mat.natureza_operacao (
  codigo_natureza_operacao numeric PRIMARY KEY,
  tipo_natureza            varchar(2),
  operacao_st_dief         numeric,
  operacao_st_dief_sem     numeric,
  descricao varchar(100),
  remessa_formacao_lote numeric(1),
  operacao              varchar(1),
  nome                  varchar(100),
  codigo_natureza_reversa numeric(5,1),
  -- The IPI code an entry nature proposes when it is chosen as an item's CFOP.
  cst_padrao_ipi varchar(3)
);

CREATE TABLE IF NOT EXISTS korva_mat.item_nota_saida (
  sequencial_item_nota_saida numeric PRIMARY KEY,
  sequencial_nota_saida       numeric,
  -- The invoice's lines, as the returns screen reads them.
  sequencial_produto numeric,
  quantidade         numeric(15,3),
  quantidade_caixa   numeric(15,3),
  valor_unitario     numeric(15,4),
  valor_total        numeric(15,2),
  valor_desconto     numeric(15,2),
  valor_icms_st      numeric(15,2)
);

CREATE TABLE korva_mat.estado (
  uf   varchar(2) PRIMARY KEY,
  nome varchar(60),
  -- The region of a state, matched with the ICMS groups' destination.
  codigo_regiao_uf varchar(10),
  -- ---- CT-e cancellation and voiding ----
  -- The state's time zone goes with a CT-e's cancellation event.
  fuso_horario varchar(6) DEFAULT '-03:00',
  codigo_orgao_sefaz numeric(2)
);

CREATE TABLE IF NOT EXISTS korva_mat.material (
  codigo_material numeric PRIMARY KEY,
  id_tipo_item_efd numeric,
  codigo_unidade_medida varchar(5),
  codigo_grupo_material numeric,
  -- The material's own bar code.
  codigo_barra        varchar(20),
  tipo_material       varchar(1),
  padrao_codigo_barra varchar(5),
  -- A material shipped as a virtual composition of others.
  composicao_virtual numeric(1),
  nome varchar(120),
  id_classificacao_fiscal numeric,
  codigo_familia numeric,
  codigo_grupo   numeric,
  -- The manual invoices numbered before printing: a material managed by batch
  -- and validity (its product observation asks for the packaging declaration),
  -- the product's line.
  utiliza_lote_validade varchar(1),
  -- A material's unit weights (the materials register writes them).
  peso_liquido numeric(15,4),
  peso_bruto   numeric(15,4),
  -- The material register (materials' own module) writes these: whether it is
  -- usable ('D'), applied directly, its stock location and import code.
  situacao                  varchar(1),
  aplicacao_direta          numeric(1) DEFAULT 0,
  codigo_almoxarifado       numeric,
  codigo_produto_importacao varchar(60),
  -- The reception comparison's tolerance of a material (percent), kept by the materials register.
  tolerancia numeric(7,2),
  -- The material entry of an inbound item: what the stock register keeps of a
  -- material for it (situation, warehouse, direct application, IPI in the ICMS
  -- base, the IVA defaults), the company's automatic cost discount, the size
  -- grids of purchase-order items and their copies on inbound items, the fuel
  -- group and family of a company, and the storage-remittance flag of an order
  -- category. The stock register and the purchase module write these.
  destaca_ipi_base_calculo_icms numeric(1) DEFAULT 0,
  iva_codigo_cfop numeric,
  iva_rubro varchar(10),
  iva_inciso varchar(10),
  iva_caixa numeric,
  iva_aliquota numeric(7,2)
);

-- Units of measure and material groups; a material's base unit.
CREATE TABLE IF NOT EXISTS korva_mat.unidade_medida (
  codigo_unidade_medida varchar(5) PRIMARY KEY,
  descricao varchar(60)
);

CREATE TABLE IF NOT EXISTS korva_mat.grupo_material (
  codigo_grupo_material numeric PRIMARY KEY,
  nome varchar(60)
);

-- The company's homologated EAN ranges: contract prefix and first and last
-- product numbers, for codes of PADRAO digits.
CREATE TABLE IF NOT EXISTS korva_mat.ean_homologado (
  id_ean_homologado numeric PRIMARY KEY,
  codigo_empresa           numeric,
  prefixo_contrato         varchar(12),
  faixa_inicial            numeric,
  faixa_final              numeric,
  padrao                   numeric(2)
);

-- GTIN of a product per company and standard ('14' the package's GTIN-14).
CREATE TABLE IF NOT EXISTS korva_mat.produto_gtin (
  sequencial_produto numeric NOT NULL,
  codigo_empresa     numeric NOT NULL,
  padrao             varchar(2) NOT NULL,
  gtin               varchar(14) NOT NULL,
  PRIMARY KEY (sequencial_produto, codigo_empresa, padrao)
);

CREATE TABLE IF NOT EXISTS korva_mat.almoxarifado (
  codigo_almoxarifado numeric PRIMARY KEY,
  codigo_empresa      numeric,
  descricao           varchar(60),
  ativo               numeric(1) DEFAULT 1,
  -- A third party's own stock lives in a warehouse tied to its entity.
  id_entidade_relacionada numeric
);

-- Blocks of a material; the latest row (TIPO 'B' blocked) is in force.
CREATE TABLE IF NOT EXISTS korva_mat.historico_bloqueio_material (
  id_historico_bloqueio_material numeric PRIMARY KEY,
  codigo_material                numeric NOT NULL,
  tipo                           varchar(1) NOT NULL,
  data                           timestamp(0) without time zone NOT NULL,
  usuario                        varchar(30)
);

-- Tax observations printed for a nature of operation and tax type.
CREATE TABLE IF NOT EXISTS korva_mat.observacao_imposto (
  id_observacao_imposto        numeric PRIMARY KEY,
  sequencial_natureza_operacao numeric NOT NULL,
  codigo_tipo_imposto          numeric NOT NULL,
  observacao                   varchar(500),
  -- A tax observation for one company, or for every company (null).
  codigo_tipo_tributacao numeric,
  codigo_empresa         numeric,
  -- The credit rate of a tax observation (tax types 3 PIS and 4 COFINS), in percent.
  aliquota numeric(9,4)
);

CREATE TABLE IF NOT EXISTS korva_mat.familia (
  codigo_familia numeric PRIMARY KEY,
  nome           varchar(60)
);

CREATE TABLE IF NOT EXISTS korva_mat.grupo (
  codigo_familia numeric NOT NULL REFERENCES korva_mat.familia,
  codigo_grupo   numeric NOT NULL,
  nome           varchar(60),
  PRIMARY KEY (codigo_familia, codigo_grupo),
  -- The accounts a material's group allows (the materials register writes them).
  codigo_empenho               numeric,
  permite_todas_contas_consumo numeric(1) DEFAULT 0
);

-- ---- Pending delivery stubs ----
-- The stub number typed when an invoice's signed stub comes back.
CREATE TABLE IF NOT EXISTS korva_mat.nota_saida_canhoto (
  sequencial_nota_saida numeric PRIMARY KEY,
  numero_canhoto        varchar(30),
  data_recebimento      timestamp(0) without time zone,
  usuario_recebimento   varchar(30)
);

CREATE TABLE IF NOT EXISTS korva_mat.modalidade_transporte (
  codigo_modalidade_transporte numeric PRIMARY KEY,
  descricao                    varchar(60),
  utiliza_placa                numeric(1)
);

CREATE TABLE IF NOT EXISTS korva_mat.camara (
  id_camara            numeric PRIMARY KEY,
  codigo_camara        varchar(10),
  descricao            varchar(60),
  codigo_almoxarifado  numeric NOT NULL REFERENCES korva_mat.almoxarifado,
  nao_disponivel_venda numeric(1) NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS korva_mat.endereco_almoxarifado (
  id_endereco_almoxarifado numeric PRIMARY KEY,
  id_camara                numeric NOT NULL REFERENCES korva_mat.camara,
  descricao                varchar(60)
);

CREATE TABLE IF NOT EXISTS korva_mat.parametro_materiais (
  codigo_empresa           numeric PRIMARY KEY,
  gerar_titulo_pagar_difal numeric(1),
  -- Write-off of divergences: by whom, and how.
  permite_baixar_divergencia_ne numeric(1) DEFAULT 0,
  -- Whether an order's discount reaches the invoice.
  considera_desc_oc_ne       numeric(1) DEFAULT 0,
  sequencial_especie_default numeric,
  complemento_titulo         numeric(1) DEFAULT 0,
  -- "DIF (+)" marked by itself on the company's inbound items.
  marcar_auto_nota_entrada_difal numeric(1) DEFAULT 0,
  codigo_tipo_ligacao numeric,
  codigo_grupo_tensao numeric,
  desconto_automatico_custo numeric(1) DEFAULT 0,
  percentual_desconto_custo numeric(7,4)
);

-- The warehouses a company keeps a material in.
CREATE TABLE IF NOT EXISTS korva_mat.estoque (
  codigo_empresa      numeric NOT NULL,
  codigo_almoxarifado numeric NOT NULL,
  codigo_material     numeric NOT NULL,
  ativo               numeric(1) DEFAULT 1,
  PRIMARY KEY (codigo_material, codigo_almoxarifado, codigo_empresa)
);

-- Divergences sent to the purchasing console, as occurrences with items.
CREATE TABLE IF NOT EXISTS korva_mat.ocorrencias_compras (
  id_ocorrencias_compras  numeric PRIMARY KEY,
  descricao               varchar(200),
  necessita_justificativa numeric(1),
  necessita_aprovacao     numeric(1),
  operacao                varchar(1)
);

CREATE TABLE IF NOT EXISTS korva_mat.parametro_materiais_usuario_cp (
  codigo_empresa numeric NOT NULL,
  usuario        varchar(30) NOT NULL,
  PRIMARY KEY (codigo_empresa, usuario)
);

CREATE TABLE IF NOT EXISTS korva_mat.forma_pagamento (
  codigo_forma_pagamento numeric PRIMARY KEY,
  descricao              varchar(60),
  dias                   numeric NOT NULL
);

CREATE TABLE IF NOT EXISTS korva_mat.pagamento_compra (
  id_pagamento_compra    numeric PRIMARY KEY,
  ano_processo           numeric NOT NULL,
  numero_processo        numeric NOT NULL,
  codigo_fornecedor      numeric NOT NULL,
  codigo_forma_pagamento numeric NOT NULL REFERENCES korva_mat.forma_pagamento,
  data_vencimento        timestamp(0) without time zone
);

-- Purchase orders: the buying department writes them (approved, sent, their
-- items received); the inbound invoice reads them and generates its items.
CREATE TABLE IF NOT EXISTS korva_mat.condicao_pagamento_compra (
  id_condicao_pagamento_compra numeric PRIMARY KEY,
  descricao                    varchar(100)
);

CREATE TABLE IF NOT EXISTS korva_mat.cotacao_compra (
  id_cotacao_compra numeric PRIMARY KEY,
  ano_processo    numeric,
  numero_processo numeric
);

CREATE TABLE IF NOT EXISTS korva_mat.cotacao_compra_fornecedor (
  id_cotacao_compra_fornecedor numeric PRIMARY KEY,
  id_cotacao_compra            numeric NOT NULL REFERENCES korva_mat.cotacao_compra,
  codigo_fornecedor            numeric,
  id_condicao_pagamento_compra numeric REFERENCES korva_mat.condicao_pagamento_compra
);

CREATE TABLE IF NOT EXISTS korva_mat.usuario_alcada (
  sequencial_alcada numeric     NOT NULL,
  usuario           varchar(30) NOT NULL,
  PRIMARY KEY (sequencial_alcada, usuario)
);

CREATE TABLE IF NOT EXISTS korva_mat.usuario_alcada_especial (
  sequencial_alcada numeric     NOT NULL,
  usuario           varchar(30) NOT NULL,
  PRIMARY KEY (sequencial_alcada, usuario)
);

-- Purpose 'ID' is the relieved ICMS; the first row by its id is the one used.
CREATE TABLE IF NOT EXISTS korva_mat.categoria_ajustes_efd (
  id_categoria_ajustes_efd     numeric PRIMARY KEY,
  uf                           varchar(2) NOT NULL,
  finalidade                   varchar(2) NOT NULL,
  sequencial_categoria_entrada numeric NOT NULL,
  codigo_ajuste                varchar(10) NOT NULL,
  id_historico_icms            numeric
);

CREATE TABLE IF NOT EXISTS korva_mat.processo_compra (
  ano_processo    numeric NOT NULL,
  numero_processo numeric NOT NULL,
  PRIMARY KEY (ano_processo, numero_processo)
);

CREATE TABLE IF NOT EXISTS korva_mat.grupo_objeto_empenho (
  codigo_familia numeric NOT NULL,
  codigo_grupo   numeric NOT NULL,
  codigo_empenho numeric NOT NULL,
  PRIMARY KEY (codigo_familia, codigo_grupo, codigo_empenho)
);

-- Divergences the SEFAZ check found in imported NF-e, by company and day,
-- with the authority's return codes; the import's divergence report reads them.
CREATE TABLE IF NOT EXISTS korva_mat.divergencias_sefaz (
  codigo_retorno_sefaz numeric PRIMARY KEY,
  descricao_sefaz      varchar(400)
);

-- The stock account a composite row was put into.
CREATE TABLE IF NOT EXISTS korva_mat.conta_corrente_estoque (
  sequencial_estoque numeric PRIMARY KEY,
  codigo_material    numeric
);
