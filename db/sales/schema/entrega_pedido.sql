CREATE UNIQUE INDEX IF NOT EXISTS local_entrega_sequencial ON korva_fin.local_entrega (sequencial_local_entrega);
CREATE INDEX IF NOT EXISTS local_entrega_cliente ON korva_fin.local_entrega (codigo_cliente);
CREATE INDEX IF NOT EXISTS controle_pedido_entregas_boletim
  ON korva_ven.controle_pedido_entregas (sequencial_pedido, id_boletim_ocorrencia_dev);
