-- The chain distribution on company 4's order list ("korva --tela pedidos"):
-- the head office 86131 with four stores, 86135 blocked, 86133 named past
-- the column caption's 11 letters. The open order 25981 of the store 86132
-- is spread over 86132, 86133 and 86134 ("Distribuição Rede"); "Destinos"
-- lists the four stores, never the head office. Its "&Entrega": 86132
-- demands its order number (OC-4471), has two delivery places (the order
-- goes to the second) and a re-delivery; its own freight
-- modality 0 is charged to it.
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, cpf_cnpj, cidade, uf, cep, ativa)
SELECT 900000 + n, n, r, f, korva.demo_cnpj(d), 'CAMPINAS', 'SP', '13010-100', 1
  FROM (VALUES (86131, 'Rede Norte Carnes Matriz Ltda', 'Rede Norte Matriz', '445556680001'),
               (86132, 'Rede Norte Carnes Loja Centro Ltda', 'Norte Centro', '445556680002'),
               (86133, 'Rede Norte Carnes Loja Shopping Ltda', 'Norte Shopping Iguatemi', '445556680003'),
               (86134, 'Rede Norte Carnes Loja Bairro Ltda', 'Norte Bairro', '445556680004'),
               (86135, 'Rede Norte Carnes Loja Rodovia Ltda', 'Norte Rodovia', '445556680005')) v (n, r, f, d);
INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, cidade, uf, cep, cgc,
                               tipo_pessoa, id_situacao_cliente, sequencial_situacao_cliente, sequencial_regiao_venda,
                               bairro, limite_credito)
SELECT e.codigo_entidade, e.id_entidade, e.nome, e.fantasia, e.cidade, e.uf, e.cep, e.cpf_cnpj, 'J', 901, 901, 1,
       'Centro', 50000
  FROM korva_ven.entidade e WHERE e.id_entidade BETWEEN 986131 AND 986135;
UPDATE korva_fin.cliente SET cgc_matriz = (SELECT cgc FROM korva_fin.cliente WHERE codigo_cliente = 86131)
 WHERE codigo_cliente BETWEEN 86132 AND 86135;
INSERT INTO korva_fin.cliente_representante (codigo_cliente, codigo_representante)
SELECT n, 10 FROM generate_series(86131, 86135) n;
UPDATE korva_fin.cliente SET exige_inf_pedido_compra_xml = 1, codigo_modalidade_frete = 0, cobrar_frete_venda = 1,
                              endereco = 'Rua Barão de Jaguara', numero = '1200'
 WHERE codigo_cliente = 86132;
INSERT INTO korva_fin.local_entrega (id_local_entrega, sequencial_local_entrega, codigo_cliente, descricao, endereco,
                                     numero, bairro, cidade, cep, uf, numero_matricula, cnpj_cobranca, razao_social)
VALUES (98131, 98131, 86132, 'Depósito Centro', 'Rua Treze de Maio', '88', 'Centro', 'CAMPINAS', '13010-070', 'SP',
        'M-0131', korva.demo_cnpj('445556680002'), 'Rede Norte Carnes Loja Centro Ltda'),
       (98132, 98132, 86132, 'Doca Shopping', 'Avenida Iguatemi', '777', 'Vila Brandina', 'CAMPINAS', '13092-902', 'SP',
        'M-0132', korva.demo_cnpj('445556680002'), 'Rede Norte Carnes Loja Centro Ltda');
INSERT INTO korva_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, data, motivo, tipo, usuario)
SELECT nextval('korva_fin.sq_historico_bloqueio_cliente'), 86135, dia - interval '2 days', 'Títulos em atraso', 'B', 'DEMO'
  FROM korva.demo_carga;

DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
BEGIN
  INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, fechado, id_especie_cobranca,
                                sequencial_categoria_pedido, codigo_cliente, codigo_representante,
                                sequencial_tabela_preco, sequencial_condicao_pagamento, sequencial_regiao_venda,
                                codigo_modalidade_frete, data_emissao, data_entrega, data_criacao, usuario_digitacao,
                                usuario_criacao, distribuicao_rede, desconto_promocional)
  VALUES (5981, 4, 25981, 'A', 0, 1, 1, 86132, 10, 901, 901, 1, 0, hoje, hoje + interval '1 day',
          hoje + interval '8 hours', 'DEMO', 'DEMO', 1, 0);
  UPDATE korva_ven.pedido SET pedido_cliente = 'OC-4471', obs_cont = 'Loja Centro', sequencial_local_entrega = 98132,
                              cobrar_frete_venda = 1, valor_frete = 35
   WHERE sequencial_pedido = 5981;
  INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, operacao,
                                                codigo_motivo_devolucao_venda, observacao, usuario, data)
  VALUES (99981, 5981, 'R', 97504, 'Doca fechada na primeira entrega', 'DEMO', hoje - interval '2 days');
  INSERT INTO korva_ven.controle_pedido_entregas (id_controle_pedido_entregas, sequencial_pedido,
                                                  sequencial_romaneio_reentrega, situacao, id_boletim_ocorrencia_dev)
  VALUES (99981, 5981, NULL, 'R', 99981);
  INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                     quantidade_original, quantidade_und_pedido, quantidade_peso_pedido,
                                     quantidade_faturar, quantidade_expedido, quantidade_peso, valor_unitario,
                                     valor_total, modo_embarque, tipo_unidade_medida, expedido)
  VALUES (5981, 5981, 601, 30, 30, 30, 30, 30, 0, 0, 27.5, 825, 'L', 'P', 0),
         (5982, 5981, 602, 12, 12, 12, 12, 12, 0, 0, 27.5, 330, 'L', 'P', 0);
  INSERT INTO korva_ven.pedido_distribuicao_rede (id_pedido_distribuicao_rede, sequencial_item_pedido,
                                                  codigo_cliente_1, codigo_cliente_2, codigo_cliente_3,
                                                  quantidade_1, quantidade_2, quantidade_3)
  VALUES (nextval('korva_ven.sq_pedido_distribuicao_rede'), 5981, 86132, 86133, 86134, 12, 10, 8),
         (nextval('korva_ven.sq_pedido_distribuicao_rede'), 5982, 86132, 86133, 86134, 6, 6, NULL);
END $$;
