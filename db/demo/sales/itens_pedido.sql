-- The order lines: order 25720 of company 4 is open with two lines, one by
-- the kilo and one by the box, on "Tabela Geral"; its header's "&Adiciona"
-- opens "Detalhe Itens", where the table prices a new line. Products of two
-- lines released to agent 10; a promotion, a FIFO campaign and a blocked
-- material.
INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao)
VALUES ('KG', 'QUILOGRAMA'), ('CX', 'CAIXA') ON CONFLICT DO NOTHING;
UPDATE korva_ven.produto SET sequencial_linha = 1, tipo_unidade_expedicao = 'P', forma_expedicao_padrao = 'L',
                             quantidade_embalagem = 1
 WHERE sequencial_produto IN (601, 602);
INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_unidade_medida, peso_liquido,
                               sequencial_linha, tipo_unidade_expedicao, forma_expedicao_padrao, quantidade_embalagem,
                               codigo_material)
VALUES (603, '603', 'Fígado bovino congelado cx 10 kg', 'CX', 10, 2, 'U', 'L', 1, 6603),
       (604, '604', 'Cupim resfriado', 'KG', 1.1, 1, 'P', 'L', 1, 6604);
INSERT INTO korva_mat.material (codigo_material) VALUES (6603), (6604) ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.linha_representante (sequencial_linha, codigo_representante, desconto)
VALUES (1, 10, 0), (2, 10, 0) ON CONFLICT DO NOTHING;
-- Prices of "Tabela Geral" are the table's: the user does not type them.
INSERT INTO korva_ven.tipo_tabela (id_tipo_tabela, descricao, permitir_alterar_preco) VALUES (1, 'Preço fixo', 0);
UPDATE korva_ven.tabela_preco SET id_tipo_tabela = 1 WHERE sequencial_tabela_preco = 901;
INSERT INTO korva_ven.item_preco (sequencial_tabela_preco, sequencial_produto, preco, preco_minimo, preco_promocao)
VALUES (901, 601, 27.5, 26.8, NULL), (901, 602, 29.9, 28.9, 28.5), (901, 603, 15.0, 14.0, NULL),
       (901, 604, 24.0, 23.0, NULL)
ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.campanha_fifo (id_campanha_fifo, descricao, sequencial_produto, preco, data_inicial, data_final)
SELECT 1, 'Giro de estoque - Alcatra', 602, 28.0, dia - interval '7 days', dia + interval '7 days'
  FROM korva.demo_carga;
INSERT INTO korva_mat.historico_bloqueio_material (id_historico_bloqueio_material, codigo_material, tipo, data, usuario)
SELECT 1, 6604, 'B', dia - interval '1 day', 'DEMO' FROM korva.demo_carga;

DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
BEGIN
  INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, fechado,
                                id_especie_cobranca, sequencial_categoria_pedido, codigo_cliente,
                                codigo_representante, sequencial_tabela_preco, sequencial_condicao_pagamento,
                                sequencial_regiao_venda, codigo_modalidade_frete, data_emissao, data_entrega,
                                data_criacao, usuario_digitacao, usuario_criacao, desconto_promocional, valor_total)
  VALUES (5720, 4, 25720, 'E', 0, 1, 1, 2, 10, 901, 901, 1, 0, hoje, hoje + interval '2 days',
          hoje + interval '12 hours', 'DEMO', 'DEMO', 0, 390);
  INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                     quantidade_original, valor_unitario, valor_unitario_tabela, valor_unitario_minimo,
                                     modo_embarque, tipo_unidade_medida, expedido, permite_carregar_producao_dia,
                                     id_campanha_fifo, desconto)
  VALUES (5720, 5720, 601, 12, 12, 27.5, 27.5, 26.8, 'L', 'P', 0, 1, 0, 0),
         (5721, 5720, 603, 4, 4, 15.0, 15.0, 14.0, 'L', 'U', 0, 1, 0, 0);
END $$;
