-- Utility bills (model 06) of company 3 take its usual connection type and
-- voltage group on the "Energia" tab.
INSERT INTO korva_fis.modelo_documento_efd (codigo_modelo_documento, modelo, eletronico)
VALUES (6, '06', 0)
ON CONFLICT (codigo_modelo_documento) DO NOTHING;
INSERT INTO korva_fis.v_tipo_ligacao (codigo, descricao)
VALUES ('1', 'Monofásico'), ('2', 'Bifásico'), ('3', 'Trifásico')
ON CONFLICT (codigo) DO NOTHING;
INSERT INTO korva_fis.v_grupo_tensao (codigo, descricao)
VALUES ('4', 'A4 - Subgrupo A4 (2,3 kV a 25 kV)'), ('7', 'B1 - Residencial'), ('8', 'B2 - Rural'),
       ('10', 'B3 - Demais classes')
ON CONFLICT (codigo) DO NOTHING;
INSERT INTO korva_mat.parametro_materiais (codigo_empresa, codigo_tipo_ligacao, codigo_grupo_tensao)
VALUES (3, 3, 4)
ON CONFLICT (codigo_empresa) DO UPDATE SET codigo_tipo_ligacao = EXCLUDED.codigo_tipo_ligacao,
                                           codigo_grupo_tensao = EXCLUDED.codigo_grupo_tensao;
