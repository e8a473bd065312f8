-- ---- An order's delivery: the customer's places, re-deliveries, freight ----
ALTER TABLE korva_fin.local_entrega
  ADD COLUMN IF NOT EXISTS sequencial_local_entrega numeric,
  ADD COLUMN IF NOT EXISTS codigo_cliente           numeric,
  ADD COLUMN IF NOT EXISTS descricao                varchar(100),
  ADD COLUMN IF NOT EXISTS numero_matricula         varchar(30),
  ADD COLUMN IF NOT EXISTS cnpj_cobranca            varchar(20);
CREATE UNIQUE INDEX IF NOT EXISTS local_entrega_sequencial ON korva_fin.local_entrega (sequencial_local_entrega);
CREATE INDEX IF NOT EXISTS local_entrega_cliente ON korva_fin.local_entrega (codigo_cliente);
CREATE INDEX IF NOT EXISTS controle_pedido_entregas_boletim
  ON korva_ven.controle_pedido_entregas (sequencial_pedido, id_boletim_ocorrencia_dev);
-- Columns of the host's table korva_ven.porto that sales reads.
ALTER TABLE korva_ven.porto
  ADD COLUMN IF NOT EXISTS uf varchar(2);
