-- The plant's invoicing run: a production NF-e environment without NF-e
-- issue of its own, and the sales category's species and series.
UPDATE korva_ven.parametros SET identificacao_ambiente_nfe = 1, utiliza_nfe = 0 WHERE codigo_empresa = 1;
UPDATE korva_ven.categoria_pedido SET especie = 'NFE', serie = '1' WHERE especie IS NULL;
