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

-- 4091: Transportes Serra Azul's freight on 4001's goods, a freight category's
-- invoice (its grid shows no ISS; ISS and the INSS withheld sit among its
-- other taxes, typed by hand).
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario, devolucao,
                                              imprime_nota, frete, id_modelo_documento_efd, livro_fiscal,
                                              obrigatorio_titulo_pagar)
VALUES (9309, 'Frete sobre compras', 0, 0, 0, 1, 1, 1, 0)
ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, especie, codigo_empresa, situacao,
                                    origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,
                                    codigo_fornecedor, total_produtos, valor_servico, valor_total)
VALUES (9391, 4091, '1', 'NF', 3, 'A', 'M', CAST(korva.sysdate() AS date) - 2, CAST(korva.sysdate() AS date) - 3, 9309, 1,
        9303, 0, 850.00, 850.00);
INSERT INTO korva_mat.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto,
                                          codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,
                                          imposto_creditado, origem, destacado, liberado_imposto_creditado)
VALUES (nextval('korva_mat.sq_tributacao_entrada'), 9391, 1, 1, 2352, 850.00, 12, 102.00, 'A', NULL, NULL),
       (nextval('korva_mat.sq_tributacao_entrada'), 9391, 11, 1, 2352, 850.00, 2, 17.00, 'M', 1, 0),
       (nextval('korva_mat.sq_tributacao_entrada'), 9391, 21, 1, 2352, 850.00, 11, 93.50, 'M', 0, 0);

-- 4092: salt bought in the company's own state (a printed invoice, no key), its
-- lines generated under CFOP 1101.
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario, devolucao,
                                              imprime_nota, id_modelo_documento_efd, livro_fiscal,
                                              obrigatorio_titulo_pagar)
VALUES (9310, 'Compra de insumos', 0, 0, 0, 1, 1, 0)
ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, especie, codigo_empresa, situacao,
                                    origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,
                                    codigo_fornecedor, total_produtos, valor_total, frete, descontos,
                                    despesas_acessorias, valor_ipi, valor_servico, substituicao_icms)
VALUES (9392, 4092, '1', 'NF', 3, 'A', 'M', CAST(korva.sysdate() AS date) - 1, CAST(korva.sysdate() AS date) - 2, 9310, 1,
        9301, 1250.00, 1250.00, 0, 0, 0, 0, 0, 0);
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
                                    codigo_almoxarifado, codigo_unidade_medida, unidade_entrada, quantidade,
                                    quantidade_und, quantidade_conversao, valor_unitario_item, valor_mercadoria,
                                    valor_total, valor_unitario, codigo_natureza_operacao, codigo_situacao_tributaria,
                                    icms, base_calculo_icms, valor_icms_nfe, valor_icms_st, valor_frete, icms_diferido,
                                    situacao_tributaria_pis, situacao_tributaria_cofins, credita_icms, credita_ipi,
                                    credita_pis, credita_cofins)
VALUES (939201, 9392, 9403, 93, 'KG', 'KG', 500, 500, 500, 2.50, 1250.00, 1250.00, 2.50, 1101, '000', 12, 1250.00,
        150.00, 0, 0, 0, '70', '70', 1, 0, 0, 0);
SELECT korva_mat.pkg_tributacao_entrada__gera_tributacao_item(9392);

-- Both categories keep a tax book and a debit account: the taxes tab shows
-- the ICMS/IPI lines and the other taxes.
UPDATE korva_mat.categoria_nota_entrada SET ativa = 1, livro_fiscal = 1, conta_debito = 1
 WHERE sequencial_categoria IN (9309, 9310);
