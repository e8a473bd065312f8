-- The category's tabs on company 4's order list ("korva --tela pedidos"):
-- the indirect export 25735 (category 41, "EXP") leaves from the port of
-- Santos ("E&xportação"). Order 25982 of category 42 "Venda Conta e Ordem"
-- ships on behalf of the Suframa customer 86136 of Manaus to the store 86132
-- ("Remessa por Conta e Ordem"); its "&Descontos" shows the Suframa rate of
-- 7 % on the promotional discount, its section "Atacado Norte" its table.
INSERT INTO korva_ven.porto (sequencial_porto, descricao, uf)
VALUES (1, 'Porto de Santos', 'SP'), (2, 'Porto de Paranaguá', 'PR'), (3, 'Porto de Itajaí', 'SC');
UPDATE korva_ven.pedido SET sequencial_porto = 1 WHERE sequencial_pedido = 5735;

INSERT INTO korva_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('AM', 'Amazonas', 'N') ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.cidade (codigo_cidade, descricao, uf, codigo_municipio_ibge)
VALUES (1302603, 'MANAUS', 'AM', '1302603') ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.cep (cep, codigo_cidade, logradouro) VALUES ('69005-010', 1302603, 'Avenida Eduardo Ribeiro')
ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, cpf_cnpj, cidade, uf, cep, ativa)
VALUES (986136, 86136, 'Frigo Manaus Distribuidora Ltda', 'Frigo Manaus', korva.demo_cnpj('445556680006'), 'MANAUS',
        'AM', '69005-010', 1);
INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, cidade, uf, cep, cgc,
                               tipo_pessoa, id_situacao_cliente, sequencial_situacao_cliente, sequencial_regiao_venda,
                               bairro, endereco, numero, limite_credito, suframa, data_validade_suframa)
SELECT 86136, 986136, 'Frigo Manaus Distribuidora Ltda', 'Frigo Manaus', 'MANAUS', 'AM', '69005-010',
       korva.demo_cnpj('445556680006'), 'J', 901, 901, 1, 'Centro', 'Avenida Eduardo Ribeiro', '520', 80000,
       '200123456', dia + interval '1 year'
  FROM korva.demo_carga;
INSERT INTO korva_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (86136, 10);
INSERT INTO korva_ven.secao_comercial (id_secao_comercial, descricao) VALUES (1, 'Atacado Norte');
INSERT INTO korva_ven.secao_comercial_cliente (codigo_cliente, id_secao_comercial, sequencial_tabela_preco)
VALUES (86136, 1, 901);

CREATE TEMPORARY TABLE categoria_remessa AS
  SELECT * FROM korva_ven.categoria_pedido WHERE sequencial_categoria_pedido = 1;
UPDATE categoria_remessa SET sequencial_categoria_pedido = 42, descricao = 'Venda Conta e Ordem', gerar_nota_remessa = 1;
INSERT INTO korva_ven.categoria_pedido SELECT * FROM categoria_remessa;
DROP TABLE categoria_remessa;
INSERT INTO korva_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante)
VALUES (42, 10);
INSERT INTO korva_ven.item_grupo_icms (id_item_grupo_icms, sequencial_grupo_icms, sequencial_categoria_pedido, destino,
                                       codigo_situacao_tributaria, aliquota_icms, codigo_natureza_operacao,
                                       desconto_suframa)
SELECT max(id_item_grupo_icms) + 1, 1, 42, 'N', '040', 0, 6101, 7 FROM korva_ven.item_grupo_icms;

INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, fechado, id_especie_cobranca,
                              sequencial_categoria_pedido, codigo_cliente, codigo_representante, sequencial_tabela_preco,
                              sequencial_condicao_pagamento, sequencial_regiao_venda, codigo_modalidade_frete,
                              data_emissao, data_entrega, data_criacao, usuario_digitacao, usuario_criacao,
                              desconto_promocional, id_secao_comercial, codigo_cliente_remessa,
                              observacao_nota_remessa, pedido_cliente)
SELECT 5982, 4, 25982, 'A', 0, 1, 42, 86136, 10, 901, 901, 1, 0, dia, dia + interval '3 days',
       dia + interval '9 hours', 'DEMO', 'DEMO', 7, 1, 86132, 'Mercadoria entregue na Loja Centro por conta e ordem de '
       'Frigo Manaus Distribuidora Ltda.', 'S/N'
  FROM korva.demo_carga;
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   quantidade_original, quantidade_und_pedido, quantidade_peso_pedido,
                                   quantidade_faturar, quantidade_expedido, quantidade_peso, valor_unitario,
                                   valor_total, modo_embarque, tipo_unidade_medida, expedido)
VALUES (5983, 5982, 601, 20, 20, 20, 20, 20, 0, 0, 27.5, 550, 'L', 'P', 0);
