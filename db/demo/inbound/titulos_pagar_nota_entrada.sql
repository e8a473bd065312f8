-- The payable titles' invoices, advance, payee, conversion and cancellation
-- histories (korva --tela titulos-pagar): NF-55120/1 and a second title of
-- inbound invoice 55120 ("Nota Entrada", "&Vencimentos"); the advance AD-0091
-- compensated by invoice 55301 and by part of NF-55188/2 ("Compensação",
-- "Títulos de Adiantamento"); NF-55120/1's payee, a person paid on his own
-- account ("Favorecido"); CONV-0012 made of two expense titles ("Conversão");
-- a cancelled settlement of DESP-7781 and a cancelled electronic payment of
-- NF-55120/1.
UPDATE korva.config_korva SET mascara_cnpj = coalesce(mascara_cnpj, '99.999.999/9999-99;0;_'),
                              mascara_cpf = coalesce(mascara_cpf, '999.999.999-99;0;_');
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao) VALUES (9691, 'Compra de gado e insumos');
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, especie, serie, data_entrada, data_emissao,
                                    sequencial_categoria, valor_total, codigo_empresa, codigo_fornecedor)
VALUES (9691, 55120, 'NFE', '1', date_trunc('day', korva.sysdate()) - interval '19 days',
        date_trunc('day', korva.sysdate()) - interval '20 days', 9691, 12000.00, 1, 9601),
       (9692, 55301, 'NFE', '1', date_trunc('day', korva.sysdate()) - interval '9 days',
        date_trunc('day', korva.sysdate()) - interval '10 days', 9691, 4200.00, 1, 9601);
INSERT INTO korva_mat.ordem_compra_entregue (id_ordem_compra_entregue, sequencial_nota_entrada, numero_ordem_compra)
VALUES (9691, 9691, 4471), (9692, 9691, 4480), (9693, 9692, 4502);
UPDATE korva_fin.titulo_pagar SET sequencial_nota_entrada = 9691 WHERE sequencial_titulo_pagar = 96001;
INSERT INTO korva_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, sequencial_especie_titulo,
   codigo_empenho, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento_original, data_vencimento, valor,
   valor_pago, codigo_indice, origem, data_baixa, usuario_baixa, usuario_criacao, situacao_aprovacao,
   modalidade_pagamento, sequencial_nota_entrada)
VALUES (96941, 1, 1, 9601, 96, 1, 'NF-55120/2', '.', date_trunc('day', korva.sysdate()) - interval '20 days',
        date_trunc('day', korva.sysdate()) + interval '45 days', date_trunc('day', korva.sysdate()) + interval '45 days',
        3550.00, 0, 1, 'M', NULL, NULL, 'DEMO', 'N', '00', 9691),
       (96942, 1, 1, 9603, 98, 1, 'DESP-7790', '.', date_trunc('day', korva.sysdate()) - interval '50 days',
        date_trunc('day', korva.sysdate()) - interval '25 days', date_trunc('day', korva.sysdate()) - interval '25 days',
        1200.00, 1200.00, 1, 'D', date_trunc('day', korva.sysdate()) - interval '30 days', 'DEMO', 'DEMO', 'N', '00', NULL),
       (96943, 1, 1, 9603, 98, 1, 'DESP-7791', '.', date_trunc('day', korva.sysdate()) - interval '48 days',
        date_trunc('day', korva.sysdate()) - interval '24 days', date_trunc('day', korva.sysdate()) - interval '24 days',
        690.00, 690.00, 1, 'D', date_trunc('day', korva.sysdate()) - interval '30 days', 'DEMO', 'DEMO', 'N', '00', NULL);

-- AD-0091: its cost row, invoice 55301 against it, 1.000,00 of NF-55188/2 paid with it.
INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,
                                          codigo_objeto_custo, valor, observacao)
VALUES (9691, 96003, 9681, 9681, 15000.00, 'Adiantamento de fretes do gado');
INSERT INTO korva_mat.vencimentos_nota (id_vencimento_nota, sequencial_titulo_pagar, sequencial_nota_entrada, valor_pago)
VALUES (9691, 96003, 9692, 4200.00);
INSERT INTO korva_fin.pagamento_tit_com_adiantamento (id_pagamento_tit_com_adiantamento, sequencial_titulo_pagar,
                                                      sequencial_titulo_adiantamento, codigo_fornecedor, valor_pago)
VALUES (9691, 96010, 96003, 9601, 1000.00);

-- NF-55120/1's supplier registered the account of a person who receives for it.
INSERT INTO korva_ven.entidade (id_entidade, ativa) VALUES (9691, 1), (9692, 1);
UPDATE korva_mat.fornecedor SET id_entidade = 9691 WHERE codigo_fornecedor = 9601 AND id_entidade IS NULL;
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, cgc, tipo_pessoa, situacao, id_entidade)
VALUES (9691, 'JOÃO BATISTA FERREIRA', '52998224725', 'F', 'A', 9692);
INSERT INTO korva_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, id_entidade_favorecido, cgc,
                                               tipo_pessoa, codigo_banco, agencia, digito_agencia, conta, digito_conta)
VALUES (9691, 9691, 9692, '52998224725', 'F', 237, '2210', '4', '30457', '1');

-- CONV-0012 replaced DESP-7790 and DESP-7791.
INSERT INTO korva_fin.conversao_titulo_pagar (sequencial_conversao, codigo_empresa, data_conversao, usuario)
VALUES (9691, 1, date_trunc('day', korva.sysdate()) - interval '30 days', 'SUPERVISOR');
INSERT INTO korva_fin.item_conversao_pagar (id_item_conversao_pagar, sequencial_conversao, sequencial_titulo_origem,
                                            sequencial_titulo_destino, valor)
VALUES (9691, 9691, 96942, 96007, 1200.00), (9692, 9691, 96943, 96007, 690.00);

-- A settlement of DESP-7781 cancelled before the one that stands; an electronic payment of NF-55120/1 rejected.
INSERT INTO korva_fin.historico_cancelamento_liquida (id_historico_cancelamento_liquida, tipo, id_documento, data, valor,
                                                      usuario, data_criacao)
VALUES (9691, 'P', 96004, date_trunc('day', korva.sysdate()) - interval '25 days', 640.00, 'SUPERVISOR',
        korva.sysdate() - interval '22 days');
INSERT INTO korva_fin.pagamento_eletronico (id_pagamento_eletronico, numero_pagamento, data_pagamento, codigo_banco)
VALUES (9691, 1207, date_trunc('day', korva.sysdate()) - interval '5 days', 237);
INSERT INTO korva_fin.historico_cancelamento_pagfor (id_historico_cancelamento_pagfor, sequencial_titulo_pagar,
                                                     id_pagamento_eletronico, id_titulo_pagar_modalidade, retorno,
                                                     usuario, data_cancelamento)
VALUES (9691, 96001, 9691, 96001, 'R', 'DEMO', korva.sysdate() - interval '3 days');
