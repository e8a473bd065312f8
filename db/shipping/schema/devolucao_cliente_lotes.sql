
CREATE TABLE IF NOT EXISTS korva_ven.devolucao_cliente_item_lote (
  id_devolucao_cliente_item_lote numeric PRIMARY KEY,
  id_devolucao_cliente_item      numeric NOT NULL REFERENCES korva_ven.devolucao_cliente_item,
  sequencial_conta_corrente      numeric NOT NULL REFERENCES korva_ven.conta_corrente_produto,
  numero_lote                    varchar(30)
);
CREATE INDEX IF NOT EXISTS devolucao_cliente_item_lote_item
  ON korva_ven.devolucao_cliente_item_lote (id_devolucao_cliente_item);

-- Columns of the host's table korva_mat.material that shipping reads.
ALTER TABLE korva_mat.material
  ADD COLUMN IF NOT EXISTS codigo_familia numeric REFERENCES korva_mat.familia,
  ADD COLUMN IF NOT EXISTS codigo_grupo   numeric;

-- Columns of the host's table korva_ven.linha that shipping reads.
ALTER TABLE korva_ven.linha
  ADD COLUMN IF NOT EXISTS sequencial_linha numeric UNIQUE;

-- Columns of the host's table korva_ven.produto that shipping reads.
ALTER TABLE korva_ven.produto
  ADD COLUMN IF NOT EXISTS aliquota_ipi numeric(7,2);
