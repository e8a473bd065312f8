-- An inbound item distributed to cost objects: invoice 96401 of Moinho São
-- Jorge brings ten ROLAMENTO 6205 (500,00) for direct application in
-- maintenance; the material's group allows the commitment MANUTENÇÃO DE
-- MÁQUINAS; the table OFICINA E FRETES spreads 60/40 over it and FRETES E
-- CARRETOS; the supplier has two open trip expenses (300,00 and 150,00).
INSERT INTO korva_mat.familia (codigo_familia, nome) VALUES (96401, 'MANUTENÇÃO');
INSERT INTO korva_ger.grupo_empenho (sequencial_grupo_empenho, descricao, tipo)
VALUES (96401, 'Despesas de manutenção', 'D');
-- The unified chart's accounts of company 3, numbered as their commitments.
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, possui_centro_custo,
                                      sequencial_grupo_empenho)
VALUES (96401, 3, 96401, 'MANUTENÇÃO DE MÁQUINAS', 0, 96401),
       (96402, 3, 96402, 'FRETES E CARRETOS', 0, 96401);
INSERT INTO korva_ger.empenho (codigo_empenho, descricao, sequencial_grupo_empenho, ativo, tipo_empenho_financeiro,
                               codigo_conta_contabil)
VALUES (96401, 'MANUTENÇÃO DE MÁQUINAS', 96401, 1, 1, 96401),
       (96402, 'FRETES E CARRETOS', 96401, 1, 1, 96402);
-- The separate chart: the commitments of company 3, without cost object.
INSERT INTO korva_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo, codigo_conta_contabil)
VALUES (96401, 3, 0, 96401), (96402, 3, 0, 96402);
INSERT INTO korva_mat.grupo (codigo_familia, codigo_grupo, nome, codigo_empenho, permite_todas_contas_consumo)
VALUES (96401, 1, 'PEÇAS DE REPOSIÇÃO', 96401, 0);
INSERT INTO korva_mat.grupo_objeto_empenho (codigo_familia, codigo_grupo, codigo_empenho) VALUES (96401, 1, 96402);
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, utiliza_lote_validade, tipo_material,
                                codigo_familia, codigo_grupo)
VALUES (96401, 'ROLAMENTO 6205', 'KG', 'N', 'M', 96401, 1);
INSERT INTO korva_mat.conversao_unidade VALUES (96401, 'KG', 1);
INSERT INTO korva_mat.estoque (codigo_empresa, codigo_almoxarifado, codigo_material, ativo) VALUES (3, 93, 96401, 1);

INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario, devolucao,
                                              livro_fiscal, ativa, imprime_nota, id_modelo_documento_efd, estoque,
                                              objeto_custo_item_nota_entrada, informar_equipamento_item)
VALUES (96401, 'Manutenção - aplicação direta', 0, 0, 1, 1, 0, 55, 0, 1, 0);
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, especie, codigo_empresa, situacao,
                                    origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,
                                    codigo_fornecedor, total_produtos, valor_total, descontos, despesas_acessorias,
                                    frete, valor_ipi, valor_servico, substituicao_icms)
VALUES (96401, 96401, '1', 'NFE', 3, 'A', 'M', CAST(korva.sysdate() AS date) - 2, CAST(korva.sysdate() AS date) - 3,
        96401, 1, 9381, 500, 500, 0, 0, 0, 0, 0, 0);
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
                                    codigo_almoxarifado, codigo_unidade_medida, unidade_entrada, quantidade,
                                    quantidade_und, quantidade_conversao, quantidade_caixa, valor_unitario_item,
                                    valor_mercadoria, valor_total, valor_unitario, codigo_natureza_operacao,
                                    codigo_situacao_tributaria, icms, base_calculo_icms, valor_icms_nfe,
                                    situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins,
                                    codigo_base_credito, codigo_tipo_credito, credita_icms, credita_ipi, credita_pis,
                                    credita_cofins, credita_icms_st, credita_diferencial_aliquota, valor_frete,
                                    valor_ipi, aplicacao_direta)
VALUES (9640101, 96401, 96401, 93, 'KG', 'KG', 10, 10, 10, 1, 50, 500, 500, 50, 1101, '000', 12, 500, 60, '02', '70',
        '70', 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1);

INSERT INTO korva_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (96401, 'OFICINA E FRETES');
INSERT INTO korva_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho, percentual)
VALUES (96401, 96401, 96401, 60), (96402, 96401, 96402, 40);

INSERT INTO korva_fis.cte_viagem_despesa (id_cte_viagem_despesa, id_cte_viagem, codigo_fornecedor, quantidade,
                                          despesa_valor, codigo_conta_contabil)
VALUES (96401, 96401, 9381, 120, 300, 96401), (96402, 96402, 9381, 0, 150, 96402);
