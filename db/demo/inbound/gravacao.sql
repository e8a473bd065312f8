-- ---- Saving the mapped NF-e 7461 as an inbound invoice ----
-- What "&Importar" needs of company 3 beyond the mapping: the cheese enters
-- in kilograms at the general store 93 (the butter takes its material 96501
-- and store from the supplier's order 2026/96501). The save writes invoice
-- 7461, closes it and opens it in the detail; the next NF-e of Laticínios
-- Vale Verde then maps both items by themselves.
INSERT INTO korva_mat.estoque (codigo_empresa, codigo_almoxarifado, codigo_material, ativo)
VALUES (3, 93, 94611, 1);
-- The PIS/COFINS credit type and base the purchases from São Paulo take.
INSERT INTO korva_fis.tipo_credito_cfop (codigo_natureza_operacao, codigo_tipo_credito)
VALUES (2102, 1) ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.base_credito_cfop (codigo_natureza_operacao, codigo_base_credito)
VALUES (2102, 1) ON CONFLICT DO NOTHING;
