CREATE INDEX IF NOT EXISTS boletim_ocorrencia_dev_item_boletim
  ON korva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev, sequencial_produto);
CREATE INDEX IF NOT EXISTS boletim_pedido_refaturado_boletim
  ON korva_ven.boletim_pedido_refaturado (id_boletim_ocorrencia_dev, sequencial_romaneio);
