-- An interstate purchase of company 3 (Mato Grosso do Sul): invoice 96201 of
-- Doceria Paulista (São Paulo, its DIFAL in the double-base form), CFOP 2102,
-- ten boxes of twelve packets of BISCOITO RECHEADO at 100,00 a box. Its
-- "DIFAL" page shares the difference between 12 % and 18 % with the poverty
-- fund: "Calcular" gives a destination base of 1.100,00, 20,00 for the fund
-- and 80,00 for the destination state. Company 3 grants ICMS relief only for
-- its registered benefits ("000" has one) and reports the relieved ICMS of
-- purchases under the EFD code MS10000001.
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, ativa, cpf_cnpj, uf)
VALUES (96201, 96201, 'Doceria Paulista', 'J', 1, korva.demo_cnpj('445566796201'), 'SP');
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, nome_fantasia, cgc, tipo_pessoa, uf,
                                  situacao, forma_calculo_difal)
VALUES (96201, 96201, 'DOCERIA PAULISTA LTDA', 'Doceria Paulista', korva.demo_cnpj('445566796201'), 'J', 'SP', 'A',
        'D');
INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, nome, tipo_natureza, operacao)
VALUES (2102, 'Compra para comercialização', 'FE', 'E') ON CONFLICT (codigo_natureza_operacao) DO NOTHING;

-- Sold by the packet, bought by the box of twelve.
INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao)
VALUES ('UN', 'Unidade'), ('CX', 'Caixa') ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, utiliza_lote_validade, tipo_material)
VALUES (96201, 'BISCOITO RECHEADO', 'UN', 'N', 'P');
INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator)
VALUES (96201, 'CX', 12), (96201, 'UN', 1);
INSERT INTO korva_mat.estoque (codigo_empresa, codigo_almoxarifado, codigo_material, ativo)
SELECT 3, 93, 96201, 1 WHERE EXISTS (SELECT 1 FROM korva_mat.almoxarifado WHERE codigo_almoxarifado = 93);

UPDATE korva_fis.empresa SET exige_beneficio_fiscal_icms = 1 WHERE codigo_empresa = 3;
INSERT INTO korva_fis.empresa_beneficio_icms (codigo_empresa, codigo_situacao_tributaria, codigo_beneficio)
VALUES (3, '000', 'MS800001');
INSERT INTO korva_mat.categoria_ajustes_efd (id_categoria_ajustes_efd, uf, finalidade, sequencial_categoria_entrada,
                                            codigo_ajuste)
VALUES (96201, 'MS', 'ID', 9301, 'MS10000001');

INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, especie, codigo_empresa, situacao,
                                    origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,
                                    codigo_fornecedor, total_produtos, valor_total, descontos, despesas_acessorias,
                                    frete, valor_ipi, valor_servico, substituicao_icms)
VALUES (96201, 96201, '1', 'NFE', 3, 'A', 'M', CAST(korva.sysdate() AS date) - 2, CAST(korva.sysdate() AS date) - 3,
        9301, 1, 96201, 1000, 1000, 0, 0, 0, 0, 0, 0);
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
                                    codigo_almoxarifado, codigo_unidade_medida, unidade_entrada, quantidade,
                                    quantidade_und, quantidade_conversao, valor_unitario_item, valor_mercadoria,
                                    valor_total, valor_unitario, codigo_natureza_operacao, codigo_situacao_tributaria,
                                    icms, base_calculo_icms, valor_icms_nfe, valor_icms_destacado_nfe,
                                    situacao_tributaria_ipi, ipi, base_calculo_ipi, valor_ipi_nfe,
                                    situacao_tributaria_pis, situacao_tributaria_cofins, aliquota_percentual_pis,
                                    aliquota_percentual_cofins, base_calculo_pis, base_calculo_cofins, valor_pis_nfe,
                                    valor_cofins_nfe, codigo_base_credito, codigo_tipo_credito, credita_icms,
                                    credita_ipi, credita_pis, credita_cofins, credita_icms_st,
                                    credita_diferencial_aliquota, valor_icms_st, valor_frete, valor_ipi,
                                    aliquota_icms_interno, aliquota_estado_origem, diferencial_aliquota,
                                    difal_aliquota_icms_destino, difal_aliquota_interestadual,
                                    difal_percentual_pobreza, difal_percentual_partilha)
VALUES (9620101, 96201, 96201, 93, 'CX', 'CX', 10, 120, 10, 100, 1000, 1000, 8.33, 2102, '000', 12, 1000, 120, 120,
        '02', 0, 1000, 0, '50', '50', 1.65, 7.6, 880, 880, 14.52, 66.88, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0,
        18, 12, 6, 18, 12, 2, 100);
