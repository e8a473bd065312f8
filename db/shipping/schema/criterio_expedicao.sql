-- ---- Sales orders: shipping criteria of an order line ----
-- Which production or validity dates, or which batch, may be loaded for a
-- line, and how many units each covers. AUTOMATICO rows are made by the
-- loading (FIFO campaigns); the order screens neither change nor delete them.
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_criterio_expedicao;
CREATE TABLE IF NOT EXISTS korva_ven.criterio_expedicao (
  id_criterio_expedicao  numeric PRIMARY KEY,
  sequencial_item_pedido numeric NOT NULL REFERENCES korva_ven.item_pedido ON DELETE CASCADE,
  data_inicial           timestamp(0) without time zone,
  data_final             timestamp(0) without time zone,
  quantidade             numeric(15,3),
  usuario_criacao        varchar(30),
  automatico             numeric(1) NOT NULL DEFAULT 0,
  numero_lote            varchar(30),
  criterio               varchar(1) CHECK (criterio IN ('P', 'V', 'L')),
  CHECK (data_final >= data_inicial)
);
CREATE INDEX IF NOT EXISTS criterio_expedicao_item ON korva_ven.criterio_expedicao (sequencial_item_pedido);
