-- Marchant distributions: two FRIG companies whose marchant, Casa de Carnes
-- Marchant, buys through the agent Marcos for the butchers he serves. Their
-- load lists are pending (no seal yet), so "Dis&tribuir" shows: on company 5
-- it splits load list 1087 by quantity (customer 1 already has 4 of the
-- hindquarter); on company 6 it splits load list 1088 by weight (its boxes
-- weigh 25 to 27 kg). The payment conditions 1 and 30 are allowed for the
-- customers' situation, 2835 is not.
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, cgc, ramo_atividade, cep, uf)
VALUES (5, 'Frigorífico Marchant Demonstração Ltda', 'Marchant Quantidade', '11222333000343', '11222333000343',
        'FRIG', '79000-000', 'MS'),
       (6, 'Frigorífico Marchant Peso Ltda', 'Marchant Peso', '11222333000424', '11222333000424', 'FRIG',
        '79000-000', 'MS');
INSERT INTO korva_ven.parametros (codigo_empresa, pesquisa_automatica_romaneio, distribuicao_marchant)
VALUES (5, 0, 'A'), (6, 0, 'M');
INSERT INTO korva_nfe.parametros (codigo_empresa) VALUES (5), (6);

INSERT INTO korva_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao)
VALUES (8501, 1, 'À vista'), (8502, 30, '30 dias'), (8503, 2835, '28/35 dias');
INSERT INTO korva_ven.parcela_condicao (id_parcela_condicao, sequencial_condicao_pagamento, numero_parcela,
                                        quantidade_dias)
VALUES (8501, 8501, 1, 0), (8502, 8502, 1, 30), (8503, 8503, 1, 28), (8504, 8503, 2, 35);
INSERT INTO korva_fin.condicao_situacao (sequencial_situacao_cliente, sequencial_condicao_pagamento)
VALUES (1, 8501), (1, 8502);

-- The marchant and the agent; the agent serves the butchers of MS.
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, fantasia)
VALUES (70031, 31, 'Casa de Carnes Marchant Ltda', 'Marchant'),
       (70130, 130, 'Marcos Agenciamentos', 'Marcos');
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, nome_fantazia, endereco, numero, cidade, uf, id_entidade)
VALUES (31, 'Casa de Carnes Marchant Ltda', 'Marchant', 'Rua Barão do Rio Branco', '410', 'Campo Grande', 'MS',
        70031);
INSERT INTO korva_fin.representante (codigo_representante, id_entidade, razao_social, nome_fantasia)
VALUES (30, 70130, 'Marcos Agenciamentos', 'Marcos');
INSERT INTO korva_fin.cliente_representante (codigo_cliente, codigo_representante)
SELECT codigo_cliente, 30 FROM korva_fin.cliente WHERE uf = 'MS' ON CONFLICT DO NOTHING;
UPDATE korva_fin.cliente SET sequencial_situacao_cliente = 1 WHERE uf = 'MS';
UPDATE korva_ven.entidade e SET fantasia = c.nome_fantazia
  FROM korva_fin.cliente c WHERE c.id_entidade = e.id_entidade AND e.fantasia IS NULL;
-- The cuts' average weight in their register.
UPDATE korva_ven.produto SET peso_bruto = 26 WHERE sequencial_produto = 1;
UPDATE korva_ven.produto SET peso_bruto = 22 WHERE sequencial_produto = 2;

DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
  c record;
BEGIN
  FOR c IN SELECT * FROM (VALUES (5, 1087, 5851), (6, 1088, 5861)) AS t(empresa, romaneio, pedido) LOOP
    INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, placa_veiculo,
                                    uf_placa, numero_lacre, codigo_modalidade_frete, sequencial_transportadora,
                                    distribuir, horario_saida, data_fechamento_frete, observacoes)
    VALUES (c.romaneio, c.empresa, hoje + interval '9 hours', hoje, 'A', 'ABC1D23', 'MS', NULL, 0, 1,
            'C', '09:00', hoje, 'Carga do marchant - distribuir entre os clientes do agente');
    INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio, situacao,
                                  id_especie_cobranca, sequencial_categoria_pedido, codigo_cliente,
                                  codigo_representante, sequencial_condicao_pagamento, codigo_modalidade_frete,
                                  data_emissao, data_entrega, valor_total, ordem_carregamento)
    VALUES (c.pedido, c.empresa, 20000 + c.pedido, c.romaneio, 'A', 1, 1, 31, 30, 8502, 0, hoje - interval '1 day',
            hoje, 262 * 18.5 + 132 * 14, 1);
    INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                       quantidade_faturar, quantidade_expedido, quantidade_peso, valor_unitario,
                                       expedido)
    VALUES (c.pedido, c.pedido, 1, 10, 10, 10, 262, 18.5, 1), (c.pedido + 1, c.pedido, 2, 6, 6, 6, 132, 14, 1);
    -- One box per unit shipped.
    INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto,
                                            numero_lote, quantidade, peso, peso_embalagem, distribuido)
    SELECT c.pedido * 100 + (i.sequencial_item_pedido - c.pedido) * 20 + g, i.sequencial_item_pedido,
           i.sequencial_produto, 'M' || to_char(hoje, 'YYMMDD') || '-' || i.sequencial_item_pedido || '-' || g, 1,
           i.quantidade_peso / i.quantidade + CASE WHEN g % 2 = 0 THEN 0.5 ELSE -0.5 END, 0.6, 0
      FROM korva_ven.item_pedido i, generate_series(1, 10) g
     WHERE i.sequencial_pedido = c.pedido AND g <= i.quantidade;
  END LOOP;
  -- Butcher 1 already has part of 1087.
  INSERT INTO korva_ven.distribuicao_marchant (id_distribuicao_marchant, codigo_cliente, sequencial_pedido,
                                               sequencial_condicao_pagamento)
  VALUES (nextval('korva_ven.sq_distribuicao_marchant'), 1, 5851, 8502);
  INSERT INTO korva_ven.distribuicao_marchant_item (id_distribuicao_marchant_item, id_distribuicao_marchant,
                                                    sequencial_produto, quantidade, valor_unitario)
  VALUES (nextval('korva_ven.sq_distribuicao_marchant_item'), currval('korva_ven.sq_distribuicao_marchant'), 1, 4,
          18.5);
END $$;
