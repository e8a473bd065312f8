
CREATE TABLE IF NOT EXISTS korva_ven.devolucao_cliente_item_lote (
  id_devolucao_cliente_item_lote numeric PRIMARY KEY,
  id_devolucao_cliente_item      numeric NOT NULL REFERENCES korva_ven.devolucao_cliente_item,
  sequencial_conta_corrente      numeric NOT NULL REFERENCES korva_ven.conta_corrente_produto,
  numero_lote                    varchar(30)
);
CREATE INDEX IF NOT EXISTS devolucao_cliente_item_lote_item
  ON korva_ven.devolucao_cliente_item_lote (id_devolucao_cliente_item);

-- Keys to korva_mat.familia, made after korva_mat.material.
ALTER TABLE korva_mat.material
  ADD FOREIGN KEY (codigo_familia) REFERENCES korva_mat.familia;

