-- The inbound item's CFOP, situations, PIS/COFINS and ISS fields and the
-- releases of its computed taxes: invoice 96101 of Frigorífico Paraná (a
-- supplier of another state) entered 61 days ago, before the automatic tax
-- rules started, so its tax fields are typed by hand. Its one item under CFOP
-- 2102 ("FE") is "BOI GORDO EM PÉ" with ICMS 000 at 12 % and PIS/COFINS 70.
-- CFOPs 1102 ("DE"), 2102 ("FE") and 3102 ("EI") allow credit bases and
-- types, 1949 none; PIS/COFINS 50 (type 1, in the average cost), 70 (type 2)
-- and 98 (type 3); company 3 is non-cumulative, company 1 cumulative; CFOP
-- 2102's credit rates are observed as 1,65 (PIS) and 7,60 (COFINS).
INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, tipo_natureza, operacao)
VALUES (1949, 'Outra entrada não especificada', 'DE', 'E')
ON CONFLICT (codigo_natureza_operacao) DO NOTHING;
INSERT INTO korva_fis.tipo_credito_cfop (codigo_natureza_operacao, codigo_tipo_credito)
VALUES (1102, 1), (2102, 1), (2102, 2), (3102, 1) ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.base_credito_cfop (codigo_natureza_operacao, codigo_base_credito)
VALUES (1102, 1), (2102, 1), (2102, 2), (3102, 2) ON CONFLICT DO NOTHING;
INSERT INTO korva_fis.situacao_tributaria_pis_cofins (codigo_situacao_tributaria, descricao, operacao,
                                                      codigo_tipo_tributacao, tributado_aliquota_zero, incide_custo_medio,
                                                      permite_pessoa_fisica)
VALUES ('98', 'Outras operações de entrada', 'E', 3, 0, 0, 1)
ON CONFLICT (codigo_situacao_tributaria) DO NOTHING;
UPDATE korva_fis.situacao_tributaria_pis_cofins
   SET incide_custo_medio = 1, aliq_pis_nao_cumulativo = 1.65, aliq_cofins_nao_cumulativo = 7.6,
       aliq_pis_cumulativo = 0.65, aliq_cofins_cumulativo = 3
 WHERE codigo_situacao_tributaria = '50';
UPDATE korva_fis.empresa SET incidencia_trib_pis_cofins = 2 WHERE codigo_empresa = 1;
INSERT INTO korva_mat.observacao_imposto (id_observacao_imposto, sequencial_natureza_operacao, codigo_tipo_imposto,
                                          observacao, codigo_empresa, aliquota)
VALUES (96101, 2102, 3, 'Crédito de PIS na aquisição', 3, 1.65),
       (96102, 2102, 4, 'Crédito de COFINS na aquisição', NULL, 7.6);

INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, ativa, cpf_cnpj, uf)
VALUES (96101, 96101, 'Frigorífico Paraná', 'J', 1, korva.demo_cnpj('445566796101'), 'PR');
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, nome_fantasia, cgc, tipo_pessoa, uf,
                                  situacao)
VALUES (96101, 96101, 'FRIGORÍFICO PARANÁ LTDA', 'Frigorífico Paraná', korva.demo_cnpj('445566796101'), 'J', 'PR', 'A');
INSERT INTO korva_mat.estado (uf, nome) VALUES ('PR', 'Paraná') ON CONFLICT DO NOTHING;

INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, especie, codigo_empresa, situacao,
                                    origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,
                                    codigo_fornecedor, chave_acesso_nfe, total_produtos, valor_total, descontos, despesas_acessorias, frete,
                                    valor_ipi, valor_servico, substituicao_icms)
VALUES (96101, 96101, '1', 'NFE', 3, 'A', 'M', CAST(korva.sysdate() AS date) - 61, CAST(korva.sysdate() AS date) - 62,
        9301, 1, 96101,
        korva_nfe.chave_acesso(41, CAST(korva.sysdate() AS date) - 62, korva.demo_cnpj('445566796101'), '55', '1',
                               96101, 1, '96101001'),
        1000, 1000, 0, 0, 0, 0, 0, 0);
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
                                    codigo_almoxarifado, codigo_unidade_medida, unidade_entrada, quantidade,
                                    quantidade_und, quantidade_conversao, quantidade_caixa, valor_unitario_item,
                                    valor_mercadoria, valor_total, valor_unitario, codigo_natureza_operacao,
                                    codigo_situacao_tributaria, icms, base_calculo_icms, valor_icms_nfe,
                                    situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins,
                                    codigo_base_credito, codigo_tipo_credito, credita_icms, credita_ipi, credita_pis,
                                    credita_cofins, credita_icms_st, credita_diferencial_aliquota, valor_icms_st,
                                    valor_frete, icms_diferido, valor_ipi)
VALUES (9610101, 96101, 9401, 93, 'KG', 'KG', 100, 100, 100, 1, 10, 1000, 1000, 10, 2102, '000', 12, 1000, 120, '02',
        '70', '70', 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

-- 4381 and 4382 (Moinho São Jorge) under PIS/COFINS 50, in the average cost:
-- the item shown ticks "PIS (-)" and "COFINS (-)", so their rows do too and
-- the unit cost leaves both credits out: (798,60 + 159,72) / 100 kg.
UPDATE korva_mat.item_entrada SET credita_pis = 1, credita_cofins = 1, valor_unitario = 9.5832
 WHERE sequencial_item_entrada IN (938101, 938201);
