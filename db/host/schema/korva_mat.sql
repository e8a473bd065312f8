-- The host's tables of korva_mat, as the host has them: made for the demo and
-- the tests only; an installation on a host database finds them there.

-- Natures of operation (CFOP) with their substitution-tax operation codes.
CREATE TABLE korva_mat.natureza_operacao (
  codigo_natureza_operacao numeric PRIMARY KEY,
  tipo_natureza            varchar(2),
  operacao_st_dief         numeric,
  operacao_st_dief_sem     numeric
);

CREATE TABLE IF NOT EXISTS korva_mat.item_nota_saida (
  sequencial_item_nota_saida numeric PRIMARY KEY
);

CREATE TABLE korva_mat.estado (
  uf   varchar(2) PRIMARY KEY,
  nome varchar(60)
);

CREATE TABLE IF NOT EXISTS korva_mat.material (
  codigo_material numeric PRIMARY KEY
);

-- Units of measure and material groups; a material's base unit.
CREATE TABLE IF NOT EXISTS korva_mat.unidade_medida (
  codigo_unidade_medida varchar(5) PRIMARY KEY
);

CREATE TABLE IF NOT EXISTS korva_mat.grupo_material (
  codigo_grupo_material numeric PRIMARY KEY
);

-- The company's homologated EAN ranges: contract prefix and first and last
-- product numbers, for codes of PADRAO digits.
CREATE TABLE IF NOT EXISTS korva_mat.ean_homologado (
  id_ean_homologado numeric PRIMARY KEY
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
  ativo               numeric(1) DEFAULT 1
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
  observacao                   varchar(500)
);

CREATE TABLE IF NOT EXISTS korva_mat.familia (
  codigo_familia numeric PRIMARY KEY,
  nome           varchar(60)
);

CREATE TABLE IF NOT EXISTS korva_mat.grupo (
  codigo_familia numeric NOT NULL REFERENCES korva_mat.familia,
  codigo_grupo   numeric NOT NULL,
  nome           varchar(60),
  PRIMARY KEY (codigo_familia, codigo_grupo)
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
  gerar_titulo_pagar_difal numeric(1)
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
  id_cotacao_compra numeric PRIMARY KEY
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
