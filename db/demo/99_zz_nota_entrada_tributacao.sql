-- Brazil's inbound tax types, the natures of the three kinds and a tax remark
-- of no company, for the taxes tab of the inbound invoices.
INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao) VALUES
  (1, 'ICMS'), (2, 'IPI'), (3, 'PIS'), (4, 'COFINS'), (11, 'ISS')
ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada, retencao_fonte, incluir_dirf,
                                    tipo_aliquota_imp_retencao, aliquota_fixa_imp_retencao,
                                    permitir_todas_categorias, base_calculo_cumulativa) VALUES
  (20, 'IRRF', 1, 1, 1, 'V', NULL, 1, 0),
  (21, 'INSS RETIDO', 1, 1, 0, 'F', 11, 1, 0),
  (22, 'FUNRURAL', 1, 0, 0, 'V', NULL, 0, 1)
ON CONFLICT (codigo_tipo_imposto) DO UPDATE SET entrada = EXCLUDED.entrada, retencao_fonte = EXCLUDED.retencao_fonte,
  incluir_dirf = EXCLUDED.incluir_dirf, tipo_aliquota_imp_retencao = EXCLUDED.tipo_aliquota_imp_retencao,
  aliquota_fixa_imp_retencao = EXCLUDED.aliquota_fixa_imp_retencao,
  permitir_todas_categorias = EXCLUDED.permitir_todas_categorias,
  base_calculo_cumulativa = EXCLUDED.base_calculo_cumulativa;
UPDATE korva_fis.tipo_imposto SET entrada = 1 WHERE codigo_tipo_imposto IN (1, 2, 3, 4, 11);
INSERT INTO korva_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto)
SELECT 1, codigo_tipo_imposto FROM korva_fis.tipo_imposto WHERE codigo_tipo_imposto IN (1, 2, 3, 4, 11, 20, 21, 22)
ON CONFLICT DO NOTHING;
-- FUNRURAL only on the purchases of cattle.
INSERT INTO korva_fis.tipo_imposto_categoria_entrada (codigo_tipo_imposto, sequencial_categoria_entrada)
SELECT 22, sequencial_categoria FROM korva_mat.categoria_nota_entrada ORDER BY sequencial_categoria LIMIT 1
ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.tipo_retencao_irrf (id_tipo_retencao_irrf, codigo_retencao, descricao) VALUES
  (1, '1708', 'Serviços profissionais prestados por pessoa jurídica'),
  (2, '8045', 'Comissões e corretagens pagas a pessoa jurídica')
ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.tipo_imposto_ret_permitido (id_tipo_retencao_irrf, codigo_tipo_imposto) VALUES (1, 20), (2, 20)
ON CONFLICT DO NOTHING;

INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, tipo_natureza, operacao) VALUES
  (1101, 'Compra para industrialização', 'DE', 'E'), (2101, 'Compra para industrialização', 'FE', 'E'),
  (3101, 'Compra para industrialização do exterior', 'EI', 'E'), (1352, 'Aquisição de serviço de transporte', 'DE', 'E'),
  (2352, 'Aquisição de serviço de transporte', 'FE', 'E')
ON CONFLICT (codigo_natureza_operacao) DO UPDATE SET nome = COALESCE(korva_mat.natureza_operacao.nome, EXCLUDED.nome),
  tipo_natureza = EXCLUDED.tipo_natureza, operacao = EXCLUDED.operacao;

INSERT INTO korva_mat.observacao_imposto (id_observacao_imposto, sequencial_natureza_operacao, codigo_tipo_imposto,
                                          codigo_tipo_tributacao, codigo_empresa, observacao)
VALUES (9701, 1101, 1, 2, NULL, 'ICMS isento conforme regulamento do estado')
ON CONFLICT DO NOTHING;

-- 4001 comes from Mato Grosso: its items are interstate purchases.
UPDATE korva_mat.item_entrada SET codigo_natureza_operacao = 2101 WHERE sequencial_nota_entrada = 9301;
DELETE FROM korva_mat.tributacao_entrada WHERE sequencial_nota_entrada = 9301 AND coalesce(origem, 'A') = 'A';
SELECT korva_mat.pkg_tributacao_entrada__gera_tributacao_item(9301);
