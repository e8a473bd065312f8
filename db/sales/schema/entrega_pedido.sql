-- ---- An order's delivery: the customer's places, re-deliveries, freight ----
ALTER TABLE korva_fin.local_entrega
  ADD COLUMN IF NOT EXISTS sequencial_local_entrega numeric,
  ADD COLUMN IF NOT EXISTS codigo_cliente           numeric,
  ADD COLUMN IF NOT EXISTS descricao                varchar(100),
  ADD COLUMN IF NOT EXISTS numero_matricula         varchar(30),
  ADD COLUMN IF NOT EXISTS cnpj_cobranca            varchar(20);
CREATE UNIQUE INDEX IF NOT EXISTS local_entrega_sequencial ON korva_fin.local_entrega (sequencial_local_entrega);
CREATE INDEX IF NOT EXISTS local_entrega_cliente ON korva_fin.local_entrega (codigo_cliente);
-- A re-delivery's bulletin: its operation "R", reason and who wrote it.
ALTER TABLE korva_ven.boletim_ocorrencia_dev
  ADD COLUMN IF NOT EXISTS operacao                      varchar(1),
  ADD COLUMN IF NOT EXISTS codigo_motivo_devolucao_venda numeric,
  ADD COLUMN IF NOT EXISTS observacao                    varchar(400),
  ADD COLUMN IF NOT EXISTS usuario                       varchar(30),
  ADD COLUMN IF NOT EXISTS data                          timestamp(0) without time zone;
ALTER TABLE korva_ven.controle_pedido_entregas
  ADD COLUMN IF NOT EXISTS id_boletim_ocorrencia_dev numeric;
CREATE INDEX IF NOT EXISTS controle_pedido_entregas_boletim
  ON korva_ven.controle_pedido_entregas (sequencial_pedido, id_boletim_ocorrencia_dev);
-- The customer's own freight modality and whether it pays the freight.
ALTER TABLE korva_fin.cliente
  ADD COLUMN IF NOT EXISTS codigo_modalidade_frete numeric,
  ADD COLUMN IF NOT EXISTS cobrar_frete_venda      numeric(1) DEFAULT 0;
-- An inbound category whose invoices ask for an occurrence bulletin: the
-- return invoices a replacement order refers to.
ALTER TABLE korva_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS solicitar_boletim_ocorrencia numeric(1) DEFAULT 0;
ALTER TABLE korva_ven.porto
  ADD COLUMN IF NOT EXISTS uf varchar(2);
