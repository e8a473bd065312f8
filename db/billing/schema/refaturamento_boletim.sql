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
CREATE INDEX IF NOT EXISTS boletim_pedido_refaturado_boletim
  ON korva_ven.boletim_pedido_refaturado (id_boletim_ocorrencia_dev, sequencial_romaneio);
