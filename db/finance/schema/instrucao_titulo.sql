-- ---- Collection instructions of many titles, their returns mode, and the
-- complementary and substitute titles of a boleto ----

-- GERA_REMESSA 1: the instruction goes to the bank in a remittance;
-- COMPLEMENTO 1: it takes a complement of its TIPO_COMPLEMENTO.
ALTER TABLE korva_fin.instrucao_cobranca
  ADD COLUMN IF NOT EXISTS complemento            numeric(1),
  ADD COLUMN IF NOT EXISTS gera_remessa           numeric(1),
  ADD COLUMN IF NOT EXISTS visivel_titulo_receber numeric(1);

-- Columns of the host's table korva_fin.especie_cobranca that finance reads.
ALTER TABLE korva_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS cobranca_eletronica numeric(1);

-- REMESSA_BANCARIA 1: titles of the species go to the bank.
ALTER TABLE korva_fin.especie_titulo
  ADD COLUMN IF NOT EXISTS remessa_bancaria numeric(1);

-- The instructions recorded for a goods return.
CREATE TABLE korva_ven.devolucao_pedido_instrucao (
  id_devolucao_pedido          numeric NOT NULL REFERENCES korva_ven.devolucao_pedido,
  sequencial_instrucao_receber numeric NOT NULL REFERENCES korva_fin.instrucao_titulo ON DELETE CASCADE,
  PRIMARY KEY (id_devolucao_pedido, sequencial_instrucao_receber)
);
CREATE INDEX devolucao_pedido_instrucao_instrucao
  ON korva_ven.devolucao_pedido_instrucao (sequencial_instrucao_receber);

CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_conversao_receber;
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_item_conversao_receber;

-- The closed-folders list walks orders to the load lists that hold them.
CREATE INDEX IF NOT EXISTS item_romaneio_pedido ON korva_ven.item_romaneio (sequencial_pedido);
