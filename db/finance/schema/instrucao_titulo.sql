-- ---- Collection instructions of many titles, their returns mode, and the
-- complementary and substitute titles of a boleto ----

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
