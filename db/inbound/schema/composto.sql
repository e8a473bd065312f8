CREATE INDEX IF NOT EXISTS item_entrada_composto_item ON korva_mat.item_entrada_composto (sequencial_item_entrada);

