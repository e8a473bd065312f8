-- ---- Sales orders: the order list and the order header ----
-- The header record as the order screens read and write it, the tables its
-- list joins, and what the visibility rules and the record's defaults read.

-- The list reads one company's period by either date.
CREATE INDEX IF NOT EXISTS pedido_empresa_emissao ON korva_ven.pedido (codigo_empresa, data_emissao);
CREATE INDEX IF NOT EXISTS pedido_empresa_faturamento ON korva_ven.pedido (codigo_empresa, data_faturamento);
CREATE INDEX IF NOT EXISTS pedido_origem ON korva_ven.pedido (sequencial_pedido_origem);
CREATE INDEX IF NOT EXISTS nota_saida_sequencial_pedido ON korva_mat.nota_saida (sequencial_pedido);

-- Columns of the host's table korva_fin.representante that sales reads.
ALTER TABLE korva_fin.representante
  ADD COLUMN IF NOT EXISTS tipo_agente  varchar(1),
  ADD COLUMN IF NOT EXISTS venda_padrao varchar(1);

-- Columns of the host's table korva_fin.regiao_venda that sales reads.
ALTER TABLE korva_fin.regiao_venda
  ADD COLUMN IF NOT EXISTS nome                   varchar(60),
  ADD COLUMN IF NOT EXISTS sequencial_setor_venda numeric;

-- Columns of the host's table korva_ven.tabela_preco that sales reads.
ALTER TABLE korva_ven.tabela_preco
  ADD COLUMN IF NOT EXISTS numero_tabela            numeric,
  ADD COLUMN IF NOT EXISTS tipo_preco               varchar(1),
  ADD COLUMN IF NOT EXISTS tipo_qtde_negociada      varchar(1),
  ADD COLUMN IF NOT EXISTS variacao_unidade_vendida numeric(1) DEFAULT 0;

-- Columns of the host's table korva_fin.especie_cobranca that sales reads.
ALTER TABLE korva_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS valida_minimo_parcelas numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_minimo_parcela   numeric(15,2),
  ADD COLUMN IF NOT EXISTS tipo_integracao_api    numeric;

CREATE INDEX IF NOT EXISTS inutilizacao_nfe_pedido ON korva_mat.inutilizacao_nfe (sequencial_pedido);

CREATE INDEX IF NOT EXISTS equipe_venda_usuario_username ON korva_ven.equipe_venda_usuario (username);

-- One row per order when the configuration controls the order numbers. No
-- key to the order: the return order entry writes it before the order exists.
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_pedido;
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_ocorrencia_pedido;
CREATE TABLE IF NOT EXISTS korva_ven.ocorrencia_pedido (
  id_ocorrencia_pedido   numeric PRIMARY KEY,
  sequencial_pedido      numeric NOT NULL,
  codigo_empresa         numeric,
  data_ult_alteracao     timestamp(0) without time zone,
  status_pedido          numeric,
  usuario_ult_alt_pedido varchar(30),
  status_faturamento     numeric,
  data_pedido            timestamp(0) without time zone
);
CREATE INDEX IF NOT EXISTS ocorrencia_pedido_pedido ON korva_ven.ocorrencia_pedido (sequencial_pedido);

CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_boletim_pedido_refaturado;
-- An order re-invoiced from a return occurrence report.
CREATE TABLE IF NOT EXISTS korva_ven.boletim_pedido_refaturado (
  sequencial_pedido          numeric NOT NULL,
  id_boletim_ocorrencia_dev  numeric,
  sequencial_item_pedido     numeric,
  -- The link order - report - load list of a re-invoicing.
  id_boletim_pedido_refaturado numeric DEFAULT nextval('korva_ven.sq_boletim_pedido_refaturado'),
  sequencial_romaneio numeric
);
CREATE INDEX IF NOT EXISTS boletim_pedido_refaturado_pedido ON korva_ven.boletim_pedido_refaturado (sequencial_pedido);

CREATE INDEX IF NOT EXISTS item_distribuicao_pedido_pedido ON korva_ven.item_distribuicao_pedido (sequencial_pedido);

CREATE INDEX IF NOT EXISTS item_pedido_log_item ON korva_ven.item_pedido_log (sequencial_item_pedido);

-- The currency sign of an index, shown beside the price table.
ALTER TABLE korva_fin.indice
  ADD COLUMN IF NOT EXISTS cifra varchar(5);
-- Columns of the host's table korva_pcp.ordem_transferencia that sales reads.
ALTER TABLE korva_pcp.ordem_transferencia
  ADD COLUMN IF NOT EXISTS transf_sequencial_pedido numeric;
