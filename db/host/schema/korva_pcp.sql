-- The host's tables of korva_pcp, as the host has them: made for the demo and
-- the tests only; an installation on a host database finds them there.

-- Production planning: slaughter transfer orders that close a load list by
-- themselves (stand-in).
CREATE TABLE IF NOT EXISTS korva_pcp.ordem_transferencia (
  id_ordem_transferencia numeric PRIMARY KEY,
  transf_romaneio numeric,
  transf_sequencial_pedido numeric
);

-- The SIGSIF slaughter assessment of a day and the lots it covers; once
-- closed (and not reopened, 'A') the day's invoices are held.
CREATE TABLE IF NOT EXISTS korva_pcp.sigsif_apuracao_abate (
  id_sigsif_apuracao_abate numeric PRIMARY KEY,
  codigo_empresa           numeric,
  data_abate               date NOT NULL,
  fechamento_data          timestamp(0) without time zone,
  situacao                 varchar(1)
);

CREATE TABLE IF NOT EXISTS korva_pcp.sigsif_apuracao_abate_lote (
  id_sigsif_apuracao_abate numeric NOT NULL REFERENCES korva_pcp.sigsif_apuracao_abate,
  id_lote_abate            numeric NOT NULL,
  PRIMARY KEY (id_sigsif_apuracao_abate, id_lote_abate)
);

-- Export contracts; an order belongs to one.
CREATE TABLE IF NOT EXISTS korva_pcp.contrato (
  id_contrato     numeric PRIMARY KEY,
  numero_contrato varchar(30) NOT NULL
);

CREATE TABLE korva_pcp.parametro_balanca (
  codigo_empresa        numeric NOT NULL,
  nome_estacao          varchar(60) NOT NULL,
  tipo_leitor           varchar(1),
  porta_leitor          varchar(60),
  bits_segundos_leitor  numeric,
  bits_dados_leitor     numeric,
  bits_parada_leitor    numeric(3,1),
  paridade_leitor       varchar(20),
  controle_fluxo_leitor varchar(20),
  PRIMARY KEY (codigo_empresa, nome_estacao)
);

-- Entry batches: a batch's whole tare counts instead of the unit tares.
CREATE TABLE IF NOT EXISTS korva_pcp.lote_entrada (
  id_lote_entrada numeric PRIMARY KEY,
  numero_lote     varchar(30) NOT NULL,
  tara_total      numeric(15,3),
  -- When a box's carcasses were slaughtered, as production labels it: the
  -- receipts' traceability page names its day, the traceability export its date.
  data_abate timestamp(0) without time zone,
  numero_caixa             numeric,
  sequencial_produto       numeric,
  id_pallet                numeric,
  id_endereco_almoxarifado numeric REFERENCES korva_mat.endereco_almoxarifado,
  data_producao            timestamp(0) without time zone,
  data_etiqueta            timestamp(0) without time zone,
  data_impressao           timestamp(0) without time zone,
  data_validade            timestamp(0) without time zone,
  quantidade               numeric(15,3),
  peso_liquido             numeric(15,3),
  expedido                 numeric(1) NOT NULL DEFAULT 0,
  cancelado                numeric(1) NOT NULL DEFAULT 0,
  codigo_sif numeric,
  -- A batch (a box) is reserved for an order item, made in a production table.
  id_item_pedido_lote      numeric,
  id_tabela_pcp            numeric,
  id_item_recepcao_produto numeric,
  id_pallet_expedicao      numeric
);

CREATE TABLE IF NOT EXISTS korva_pcp.pallet (
  id_pallet                numeric PRIMARY KEY,
  situacao                 varchar(1),
  id_endereco_almoxarifado numeric REFERENCES korva_mat.endereco_almoxarifado
);

-- The production table's boxes carry the SIF they were made under; an entry
-- batch carries one of its own.
CREATE TABLE IF NOT EXISTS korva_pcp.item_tabela_pcp (
  id_item_tabela_pcp numeric PRIMARY KEY,
  numero_caixa       varchar(20) NOT NULL,
  codigo_sif         numeric
);

-- Stock inventories that freeze the entries before them.
CREATE TABLE IF NOT EXISTS korva_pcp.parametros (
  codigo_empresa               numeric PRIMARY KEY,
  utiliza_data_base_inventario numeric(1) DEFAULT 0
);

CREATE TABLE IF NOT EXISTS korva_pcp.inventario (
  id_inventario       numeric PRIMARY KEY,
  codigo_almoxarifado numeric NOT NULL,
  situacao            numeric(1) NOT NULL,
  data_base_estoque   timestamp(0) without time zone,
  data_fim_contagem   timestamp(0) without time zone
);

CREATE TABLE IF NOT EXISTS korva_pcp.inventario_produto (
  id_inventario      numeric NOT NULL REFERENCES korva_pcp.inventario ON DELETE CASCADE,
  sequencial_produto numeric NOT NULL,
  PRIMARY KEY (id_inventario, sequencial_produto)
);
