-- The inbound item's taxes and unit cost: invoice 4381 of Moinho São Jorge
-- (a supplier whose court injunction takes the ICMS out of its PIS/COFINS
-- bases), entered 62 days ago, before the automatic tax rules started (60
-- days ago), so its tax fields are typed by hand; 4382, entered 4 days ago,
-- complements its price, so its tax fields are locked and its rules shown.
-- Both items of BOI GORDO EM PÉ cost (880.00 + 176.00) / 100 kg = 10.56.
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, ativa, cpf_cnpj, uf)
VALUES (99381, 99381, 'Moinho São Jorge', 'J', 1, korva.demo_cnpj('445566770381'), 'MS');
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, nome_fantasia, cgc, tipo_pessoa, uf,
                                  situacao, liminar_excluir_icms_base_pis)
VALUES (9381, 99381, 'MOINHO SÃO JORGE LTDA', 'São Jorge', korva.demo_cnpj('445566770381'), 'J', 'MS', 'A', 1);
-- Under such an injunction company 3 deducts the ICMS from both bases.
UPDATE korva_fis.empresa SET deduz_icms_pis = 1, deduz_icms_cofins = 1 WHERE codigo_empresa = 3;
INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, descricao, operacao,
                                                      codigo_tipo_tributacao, incide_custo_medio)
VALUES ('50', 'Operação com direito a crédito', 'E', 1, 1)
ON CONFLICT (codigo_situacao_tributaria) DO UPDATE SET incide_custo_medio = EXCLUDED.incide_custo_medio;

INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario, devolucao,
                                              livro_fiscal, ativa, imprime_nota, id_modelo_documento_efd, estoque,
                                              nota_complemento)
VALUES (9381, 'Complemento de preço', 0, 0, 1, 1, 0, 55, 0, 1);

INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, especie, codigo_empresa, situacao,
                                    origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,
                                    codigo_fornecedor, nota_complemento, serie_complemento, total_produtos, valor_total,
                                    descontos, despesas_acessorias, frete, valor_ipi, valor_servico, substituicao_icms)
VALUES (9381, 4381, '1', 'NFE', 3, 'A', 'M', CAST(korva.sysdate() AS date) - 62, CAST(korva.sysdate() AS date) - 63,
        9301, 1, 9381, NULL, NULL, 1000, 1000, 0, 0, 0, 0, 0, 0),
       (9382, 4382, '1', 'NFE', 3, 'A', 'M', CAST(korva.sysdate() AS date) - 4, CAST(korva.sysdate() AS date) - 5,
        9381, 1, 9381, 4381, '1', 200, 200, 0, 0, 0, 0, 0, 0);
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
                                    codigo_almoxarifado, codigo_unidade_medida, unidade_entrada, quantidade,
                                    quantidade_und, quantidade_conversao, quantidade_caixa, valor_unitario_item,
                                    valor_mercadoria, valor_total, valor_unitario, codigo_natureza_operacao,
                                    codigo_situacao_tributaria, icms, base_calculo_icms, valor_icms_nfe,
                                    valor_icms_destacado_nfe, situacao_tributaria_ipi, ipi, base_calculo_ipi,
                                    valor_ipi_nfe, situacao_tributaria_pis, situacao_tributaria_cofins,
                                    aliquota_percentual_pis, aliquota_percentual_cofins, base_calculo_pis,
                                    base_calculo_cofins, valor_pis_nfe, valor_cofins_nfe, codigo_base_credito,
                                    codigo_tipo_credito, credita_icms, credita_ipi, credita_pis, credita_cofins,
                                    credita_icms_st, credita_diferencial_aliquota, valor_icms_st, valor_frete,
                                    icms_diferido, valor_ipi)
VALUES (938101, 9381, 9401, 93, 'KG', 'KG', 100, 100, 100, 1, 10, 1000, 1000, 10.56, 1101, '000', 12, 1000, 120, 120,
        '02', 0, 1000, 0, '50', '50', 1.65, 7.6, 880, 880, 14.52, 66.88, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0),
       (938201, 9382, 9401, 93, 'KG', 'KG', 0, 0, 0, 0, 0, 200, 200, 10.56, 1101, '000', 12, 200, 24, 24,
        '02', 0, 200, 0, '50', '50', 1.65, 7.6, 176, 176, 2.90, 13.38, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
