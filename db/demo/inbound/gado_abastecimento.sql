-- Company 3's cattle purchase and fuel invoices: 98501 of Pecuária Campo
-- Alegre (category 98501, asking for cattle purchase orders) is offered the
-- producer's order of 48.000,00 (the one of no value is not); 98502 of Posto
-- Pantanal (category 98502, asking for fuel orders) is offered the trip's
-- free fuel order 98501 (the cancelled 98502 is not).
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, ativa)
VALUES (98501, 98501, 'Pecuária Campo Alegre', 'J', 1), (98502, 98502, 'Posto Pantanal', 'J', 1);
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, nome_fantasia, cgc, tipo_pessoa, uf,
                                  situacao)
VALUES (98501, 98501, 'PECUÁRIA CAMPO ALEGRE LTDA', 'Campo Alegre', korva.demo_cnpj('985010000001'), 'J', 'MS', 'A'),
       (98502, 98502, 'POSTO PANTANAL LTDA', 'Posto Pantanal', korva.demo_cnpj('985020000001'), 'J', 'MS', 'A');
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario, devolucao,
                                              frete, imprime_nota, id_modelo_documento_efd,
                                              exige_ordem_compra_animais, exige_ordem_abastecimento)
VALUES (98501, 'Compra de gado com ordem', 0, 0, 0, 0, 1, 1, 0),
       (98502, 'Combustível com ordem de abastecimento', 0, 0, 0, 0, 1, 0, 1);

INSERT INTO korva_pec.pecuarista (id_pecuarista, id_entidade) VALUES (98501, 98501);
INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, id_pecuarista, descricao)
VALUES (98501, 98501, 'Fazenda Campo Alegre');
INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, id_propriedade_rural, valor_total, data_emissao)
VALUES (98501, 98501, 48000, CAST(korva.sysdate() AS date) - 6),
       (98502, 98501, 0, CAST(korva.sysdate() AS date) - 5);

INSERT INTO korva_fis.cte_viagem (id_cte_viagem, data_emissao) VALUES (98501, CAST(korva.sysdate() AS date) - 3);
INSERT INTO korva_fis.cte_viagem_abastecimento (id_cte_viagem_abastecimento, id_cte_viagem, codigo_ordem,
                                                fornecedor_id_entidade, data_cancelamento, sequencial_nota_entrada)
VALUES (98501, 98501, 98501, 98502, NULL, NULL),
       (98502, 98501, 98502, 98502, CAST(korva.sysdate() AS date) - 2, NULL);

INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, especie, codigo_empresa, situacao,
                                    origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,
                                    codigo_fornecedor, total_produtos, valor_total)
VALUES (98501, 98501, '1', 'NF', 3, 'A', 'M', CAST(korva.sysdate() AS date), CAST(korva.sysdate() AS date) - 1, 98501,
        1, 98501, 48000, 48000),
       (98502, 98502, '1', 'NF', 3, 'A', 'M', CAST(korva.sysdate() AS date), CAST(korva.sysdate() AS date) - 1, 98502,
        1, 98502, 1850, 1850);
