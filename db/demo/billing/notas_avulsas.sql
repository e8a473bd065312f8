-- Two manual invoices of company 1 for `korva --print ex_impressao_nota_avulsa_lumovask 99001 99002`:
-- one of three items to a customer in MS (a long description over three lines),
-- one of sixteen items in SP, which continues on a second form. Both unprinted,
-- each with two titles numbered from the order.
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, origem, situacao, nota_saida, especie, serie,
                                  codigo_cliente, sequencial_transportadora, sequencial_categoria_pedido,
                                  data_emissao, data_saida, total_produtos, valor_total, frete, despesas_acessorias,
                                  tipo_frete, placa_veiculo, quantidade_volumes, especie_volumes, peso_bruto,
                                  peso_liquido, observacoes_corpo, observacoes_adicionais)
VALUES (99001, 1, 'M', 'G', 0, 'NF', '1', 1, 1, 1, date_trunc('day', korva.sysdate()), date_trunc('day', korva.sysdate()),
        3420.60, 3420.60, 0, 0, 'C', 'ABC1D23', 3, 'CAIXAS', 182.5, 176.2,
        'VENDA DE SUBPRODUTOS DO ABATE. MERCADORIA ENTREGUE NA PLATAFORMA DO CLIENTE.',
        'PEDIDO DO CLIENTE 5521'),
       (99002, 1, 'M', 'G', 0, 'NF', '1', 3, NULL, 1, date_trunc('day', korva.sysdate()),
        date_trunc('day', korva.sysdate()), 0, 0, 0, 0, 'F', NULL, 16, 'CAIXAS', 420, 400, NULL, NULL);
INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao,
                                         quantidade, valor_unitario, valor_total, peso, icms,
                                         codigo_situacao_tributaria, codigo_unidade_medida)
VALUES (990011, 99001, '101', 'TRASEIRO BOVINO RESFRIADO', 60.5, 24.8, 1500.40, 60.5, 17, '000', 'KG'),
       (990012, 99001, '205', 'DIANTEIRO BOVINO RESFRIADO COM OSSO, EMBALADO A VACUO EM CAIXAS DE PAPELAO ONDULADO DE VINTE QUILOS', 80.7, 18.5, 1492.95, 80.7, 17, '000', 'KG'),
       (990013, 99001, NULL, 'SERVICO DE DESOSSA', 0, 0, 427.25, 0, 0, '090', '0');
INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao,
                                         quantidade, valor_unitario, valor_total, peso, icms,
                                         codigo_situacao_tributaria, codigo_unidade_medida)
SELECT 990020 + k, 99002, '310', 'COSTELA BOVINA RESFRIADA LOTE ' || k, 25, 21.9, 547.50, 25, 12, '000', 'KG'
  FROM generate_series(1, 16) k;
UPDATE korva_mat.nota_saida SET total_produtos = 8760, valor_total = 8760 WHERE sequencial_nota_saida = 99002;
INSERT INTO korva_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto,
                                        codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,
                                        imposto_debitado)
VALUES (99001, 99001, 1, 1, 5101, 2993.35, 17, 508.87), (99002, 99002, 1, 1, 6101, 8760, 12, 1051.20);
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_cliente, numero_titulo, valor, data_emissao,
                                      data_vencimento)
VALUES (990011, 1, '77-1', 1710.30, date_trunc('day', korva.sysdate()), date_trunc('day', korva.sysdate()) + interval '30 days'),
       (990012, 1, '77-2', 1710.30, date_trunc('day', korva.sysdate()), date_trunc('day', korva.sysdate()) + interval '60 days'),
       (990021, 3, '78-1', 8760, date_trunc('day', korva.sysdate()), date_trunc('day', korva.sysdate()) + interval '28 days');
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_nota_saida)
VALUES (990011, 990011, 99001), (990012, 990012, 99001), (990021, 990021, 99002);
-- The forms print the customer's entity address.
UPDATE korva_ven.entidade e
   SET endereco = c.endereco, numero = c.numero, bairro = c.bairro, cidade = c.cidade, uf = c.uf, cep = c.cep,
       fone = '(67) 3321-4455', rg_inscricao = '283456789'
  FROM korva_fin.cliente c
 WHERE e.id_entidade = c.id_entidade AND c.codigo_cliente IN (1, 3) AND e.endereco IS NULL;
