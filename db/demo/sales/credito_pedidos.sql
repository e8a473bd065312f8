-- Customer 86151 of company 4 is held to its credit limit of 1.000,00, as its
-- category 46 "Venda a Prazo Controlada" holds it: its approved order 25996
-- of 900,00 (60 boxes of 603) leaves 100,00, so a line of ten boxes (140,00)
-- on its new order 25997 is refused on "Detalhe Itens".
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, cpf_cnpj, cidade, uf, cep, ativa)
SELECT 986151, 86151, 'Mercado Bom Limite Ltda', 'Bom Limite', korva.demo_cnpj('445556680051'), e.cidade, e.uf, e.cep, 1
  FROM korva_fin.cliente c JOIN korva_ven.entidade e ON e.id_entidade = c.id_entidade WHERE c.codigo_cliente = 2;
INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, cidade, uf, cep, cgc,
                               tipo_pessoa, id_situacao_cliente, sequencial_situacao_cliente, sequencial_regiao_venda,
                               bairro, endereco, numero, limite_credito, bloqueio_limite)
SELECT 86151, 986151, 'Mercado Bom Limite Ltda', 'Bom Limite', cidade, uf, cep, korva.demo_cnpj('445556680051'), 'J',
       id_situacao_cliente, sequencial_situacao_cliente, sequencial_regiao_venda, bairro, endereco, '77', 1000, 1
  FROM korva_fin.cliente WHERE codigo_cliente = 2;
INSERT INTO korva_fin.cliente_representante (codigo_cliente, codigo_representante) VALUES (86151, 10);

CREATE TEMPORARY TABLE categoria_limite AS
  SELECT * FROM korva_ven.categoria_pedido WHERE sequencial_categoria_pedido = 1;
UPDATE categoria_limite SET sequencial_categoria_pedido = 46, descricao = 'Venda a Prazo Controlada',
                            bloqueio_por_limite = 1;
INSERT INTO korva_ven.categoria_pedido SELECT * FROM categoria_limite;
DROP TABLE categoria_limite;
INSERT INTO korva_ven.categoria_pedido_representante (sequencial_categoria_pedido, codigo_representante)
VALUES (46, 10);
CREATE TEMPORARY TABLE icms_limite AS
  SELECT * FROM korva_ven.item_grupo_icms WHERE sequencial_categoria_pedido = 1;
UPDATE icms_limite SET sequencial_categoria_pedido = 46,
       id_item_grupo_icms = id_item_grupo_icms + (SELECT max(id_item_grupo_icms) FROM korva_ven.item_grupo_icms);
INSERT INTO korva_ven.item_grupo_icms SELECT * FROM icms_limite;
DROP TABLE icms_limite;

INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, fechado, id_especie_cobranca,
                              sequencial_categoria_pedido, codigo_cliente, codigo_representante, sequencial_tabela_preco,
                              sequencial_condicao_pagamento, sequencial_regiao_venda, codigo_modalidade_frete,
                              data_emissao, data_entrega, data_criacao, usuario_digitacao, usuario_criacao,
                              pedido_cliente)
SELECT 5996 + k, 4, 25996 + k, situacao, 0, 1, 46, 86151, 10, 901, 901, 1, 0, dia, dia + interval '3 days',
       dia + interval '9 hours', 'DEMO', 'DEMO', 'S/N'
  FROM korva.demo_carga, (VALUES (0, 'A'), (1, 'E')) AS t(k, situacao);
-- The approved order counts at the value of its line.
INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   quantidade_original, quantidade_faturar, quantidade_expedido, quantidade_peso,
                                   valor_unitario, valor_total, modo_embarque, tipo_unidade_medida, expedido)
VALUES (5996, 5996, 603, 60, 60, 60, 0, 0, 15.0, 900, 'L', 'U', 0);
