-- The inbound item's taxes recomputed from its situations and its stock unit
-- cost over the invoices that complement one another.

CREATE INDEX IF NOT EXISTS nota_entrada_complemento ON korva_mat.nota_entrada (nota_complemento, serie_complemento);
CREATE INDEX IF NOT EXISTS nota_entrada_numero_serie ON korva_mat.nota_entrada (nota_entrada, serie);
CREATE INDEX IF NOT EXISTS item_entrada_nota_material ON korva_mat.item_entrada (sequencial_nota_entrada, codigo_material);

