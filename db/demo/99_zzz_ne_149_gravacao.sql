-- ---- Saving the mapped NF-e 7461 as an inbound invoice ----
-- What "&Importar" needs of company 3 beyond the mapping: the butter MT-02
-- is typed as the firm's material 96701, both items enter in kilograms at
-- the general store 93, and the conversions of the two materials exist (the
-- save never makes one). The save writes invoice 7461, closes it and opens
-- it in the detail; the next NF-e of Laticínios Vale Verde then maps both
-- items by themselves.
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida)
VALUES (96701, 'Manteiga 500g', 'KG');
INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator)
VALUES (94611, 'KG', 1), (96701, 'KG', 1);
INSERT INTO korva_mat.estoque (codigo_empresa, codigo_almoxarifado, codigo_material, ativo)
VALUES (3, 93, 94611, 1), (3, 93, 96701, 1);
-- The PIS/COFINS credit type and base the purchases from São Paulo take.
INSERT INTO korva_fis.tipo_credito_cfop (codigo_natureza_operacao, codigo_tipo_credito)
VALUES (2102, 1) ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.base_credito_cfop (codigo_natureza_operacao, codigo_base_credito)
VALUES (2102, 1) ON CONFLICT DO NOTHING;
