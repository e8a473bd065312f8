-- Product cuts (`korva --demo --company 45 --tela pedidos`): company 45 cuts
-- its orders. Customer 2's open order 26051 of today sells picanha (601) and
-- cupim (604); its approved order 26052 of yesterday had 8 kg of cupim and 2
-- boxes of liver (603) cut, still pending, and 26053 of last week a cut of
-- alcatra (602) given up. Company 45 has 6 boxes of cupim stored, none of the
-- others, so only the cupim can be reclaimed into 26051.
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, cgc, ramo_atividade, cep, uf)
VALUES (45, 'Frigorífico Cortes Demonstração Ltda', 'Cortes Demo', korva.demo_cnpj('112223330045'),
        korva.demo_cnpj('112223330045'), 'FRIG', '79000-000', 'MS');
INSERT INTO korva_ven.parametros (codigo_empresa, corte_automatico_pedido, frete_padrao, dias_maximo_entrega,
                                  tipo_dias_maximo_entrega, almoxarifado_padrao)
VALUES (45, 1, '0', 7, 'C', 45);
INSERT INTO korva_nfe.parametros (codigo_empresa) VALUES (45);
INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES ('DEMO', 45), ('SUPERVISOR', 45)
ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.material (codigo_material) VALUES (6602) ON CONFLICT DO NOTHING;
UPDATE korva_ven.produto SET codigo_material = 6602 WHERE sequencial_produto = 602 AND codigo_material IS NULL;

INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao) VALUES (45, 45, 'Câmara Cortes');
INSERT INTO korva_mat.camara (id_camara, codigo_camara, descricao, codigo_almoxarifado, nao_disponivel_venda)
VALUES (4501, 'C1', 'Câmara 1', 45, 0);
INSERT INTO korva_mat.endereco_almoxarifado (id_endereco_almoxarifado, id_camara, descricao) VALUES (45011, 4501, 'C1-A01');
INSERT INTO korva_pcp.pallet (id_pallet, situacao, id_endereco_almoxarifado) VALUES (7451, 'C', 45011);
INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, numero_caixa, sequencial_produto, id_pallet, data_producao,
                                    data_validade, quantidade, peso_liquido)
SELECT 94500 + n, 94500 + n, 604, 7451, dia - interval '2 days', dia + interval '20 days', 1, 5
  FROM korva.demo_carga, generate_series(1, 6) n;

DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
BEGIN
  INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, fechado, id_especie_cobranca,
                                sequencial_categoria_pedido, codigo_cliente, codigo_representante,
                                sequencial_tabela_preco, sequencial_condicao_pagamento, sequencial_regiao_venda,
                                codigo_modalidade_frete, tipo_frete, data_emissao, data_entrega, data_criacao,
                                usuario_digitacao, usuario_criacao, valor_total)
  VALUES (6051, 45, 26051, 'E', 0, 1, 1, 2, 10, 901, 901, 1, 0, 'C', hoje, hoje + interval '1 day', hoje, 'DEMO',
          'DEMO', 838),
         (6052, 45, 26052, 'A', 1, 1, 1, 2, 10, 901, 901, 1, 0, 'C', hoje - interval '1 day', hoje, hoje - interval '1 day',
          'DEMO', 'DEMO', 270),
         (6053, 45, 26053, 'F', 1, 1, 1, 2, 10, 901, 901, 1, 0, 'C', hoje - interval '7 days', hoje - interval '6 days',
          hoje - interval '7 days', 'DEMO', 'DEMO', 299);
  INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                     quantidade_original, valor_unitario, valor_unitario_tabela, valor_total,
                                     modo_embarque, tipo_unidade_medida, expedido, peso_medio_estoque,
                                     quantidade_corte, quantidade_resgatada, data_corte, usuario_corte,
                                     justificativa_corte, data_descarte, usuario_descarte)
  VALUES (60511, 6051, 601, 20, 20, 27.5, 27.5, 550, 'L', 'P', 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
         (60512, 6051, 604, 12, 12, 24.0, 24.0, 288, 'L', 'P', 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
         (60521, 6052, 604, 10, 18, 24.0, 24.0, 240, 'L', 'P', 0, 1.1, 8, 0, hoje - interval '20 hours', 'SUPERVISOR',
          'Falta de cupim na expedição', NULL, NULL),
         (60522, 6052, 603, 2, 4, 15.0, 15.0, 30, 'L', 'U', 0, 10, 2, 0, hoje - interval '20 hours', 'SUPERVISOR',
          'Caixas avariadas', NULL, NULL),
         (60531, 6053, 602, 10, 15, 29.9, 29.9, 299, 'L', 'P', 1, 1.5, 5, 0, hoje - interval '7 days', 'SUPERVISOR',
          'Sem produção no dia', hoje - interval '5 days', 'SUPERVISOR');
END $$;
