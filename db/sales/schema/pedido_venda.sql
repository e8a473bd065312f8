-- ---- Sales orders: the order list and the order header ----
-- The header record as the order screens read and write it, the tables its
-- list joins, and what the visibility rules and the record's defaults read.

-- The list reads one company's period by either date.
CREATE INDEX IF NOT EXISTS pedido_empresa_emissao ON korva_ven.pedido (codigo_empresa, data_emissao);
CREATE INDEX IF NOT EXISTS pedido_empresa_faturamento ON korva_ven.pedido (codigo_empresa, data_faturamento);
CREATE INDEX IF NOT EXISTS pedido_origem ON korva_ven.pedido (sequencial_pedido_origem);
CREATE INDEX IF NOT EXISTS nota_saida_sequencial_pedido ON korva_mat.nota_saida (sequencial_pedido);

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

