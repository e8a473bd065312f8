-- Re-invoicing an occurrence report: the report's items to invoice again,
-- the vehicle that brought them back, and the orders that re-invoice them.
ALTER TABLE korva_ven.boletim_ocorrencia_dev
  ADD COLUMN IF NOT EXISTS codigo_empresa            numeric,
  ADD COLUMN IF NOT EXISTS refaturamento             numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS tipo_refaturamento        varchar(1),
  ADD COLUMN IF NOT EXISTS uf_placa                  varchar(2),
  ADD COLUMN IF NOT EXISTS placa_veiculo             varchar(10),
  ADD COLUMN IF NOT EXISTS placa_carreta             varchar(10),
  ADD COLUMN IF NOT EXISTS placa_carreta2            varchar(10),
  ADD COLUMN IF NOT EXISTS numero_lacre              varchar(30),
  ADD COLUMN IF NOT EXISTS sequencial_transportadora numeric,
  ADD COLUMN IF NOT EXISTS codigo_veiculo            numeric;
-- A report item: the returned product (or the order line it came from),
-- what came back and the customer it goes to when invoiced again (empty:
-- whoever the re-invoicing order is for).
ALTER TABLE korva_ven.boletim_ocorrencia_dev_item
  ADD COLUMN IF NOT EXISTS sequencial_produto            numeric,
  ADD COLUMN IF NOT EXISTS sequencial_item_pedido        numeric,
  ADD COLUMN IF NOT EXISTS quantidade                    numeric(15,3),
  ADD COLUMN IF NOT EXISTS peso                          numeric(15,3),
  ADD COLUMN IF NOT EXISTS valor_unitario                numeric(15,4),
  ADD COLUMN IF NOT EXISTS codigo_unidade_medida         varchar(3),
  ADD COLUMN IF NOT EXISTS cliente_destino_refaturamento numeric;
CREATE INDEX IF NOT EXISTS boletim_ocorrencia_dev_item_boletim
  ON korva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev, sequencial_produto);
-- Whether the company traces re-invoiced goods (loaded by reader again).
ALTER TABLE korva_ven.parametros
  ADD COLUMN IF NOT EXISTS rastreabilidade_refaturamento numeric(1) DEFAULT 0;
-- The link order - report - load list of a re-invoicing.
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_boletim_pedido_refaturado;
ALTER TABLE korva_ven.boletim_pedido_refaturado
  ADD COLUMN IF NOT EXISTS id_boletim_pedido_refaturado numeric
    DEFAULT nextval('korva_ven.sq_boletim_pedido_refaturado'),
  ADD COLUMN IF NOT EXISTS sequencial_romaneio numeric;
CREATE INDEX IF NOT EXISTS boletim_pedido_refaturado_boletim
  ON korva_ven.boletim_pedido_refaturado (id_boletim_ocorrencia_dev, sequencial_romaneio);
