-- ---- Trip monitoring with Ravex ----
-- Company 58 follows its invoiced trips at Ravex (layout "X"): the console's
-- API 1158 holds the login (a password grant) and the trip's operations at
-- the demo's Ravex (korva --demo points its address at the service it
-- starts, which takes user korva.demo and this password). Load list 1158 of
-- today, planned by the route planner (its route id), the truck RVX1E58 of
-- Transportes Ravex, has two orders with their authorised NF-e: Açougue
-- Ravex's at its own address, Mercado Ravex's at its delivery place, the
-- second's NF-e carried by an authorised CT-e. "Monitoramento" on it: "Envia"
-- sends the trip, its two deliveries, the two invoices and their lines;
-- "Cancela" (confirmed) withdraws it and clears every id, so "Envia" sends it
-- whole again.
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, cgc, ramo_atividade, cep, uf)
VALUES (58, 'Frigorífico Ravex Demonstração Ltda', 'Ravex Demo', korva.demo_cnpj('112223330058'),
        korva.demo_cnpj('112223330058'), 'FRIG', '79000-000', 'MS');
INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_monitoramento_viagem, layout_integracao, id_api_ravex,
                                  id_empresa_ravex, id_embarcador_ravex)
VALUES (58, 1, 'X', 1158, 580, 5801);
INSERT INTO korva_nfe.parametros (codigo_empresa) VALUES (58);
INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES ('DEMO', 58), ('SUPERVISOR', 58)
ON CONFLICT DO NOTHING;

INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha)
VALUES (1158, 'Ravex', 'http://127.0.0.1:1', 'korva.demo', 'demo-senha-1158');
INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure,
                                          codigo_empresa)
VALUES (11581, 1158, 'Authenticate', '/api/token', 58),
       (11582, 1158, 'localizarViagemFaturadaIdentificador', '/api/viagens-faturadas/identificador/', 58),
       (11583, 1158, 'enviarViagemFaturada', '/api/viagens-faturadas', 58),
       (11584, 1158, 'localizarEntrega',
        '/api/viagens-faturadas/:id_viagem_monitoramento/entregas/ponto/:id_integracao_ravex_pedido', 58),
       (11585, 1158, 'enviarEntregas', '/api/viagens-faturadas/:id_viagem_monitoramento/entregas', 58),
       (11586, 1158, 'enviarNotasFiscais',
        '/api/viagens-faturadas/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas-fiscais', 58),
       (11587, 1158, 'enviarItensNotasFiscais',
        '/api/viagens-faturadas/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas-fiscais/'
        ':id_integracao_monitoramento_nota/itens', 58),
       (11588, 1158, 'cancelarViagemFaturada', '/api/viagens-faturadas/:id_viagem_monitoramento/cancelar', 58);

INSERT INTO korva_fin.tipo_cliente (sequencial_tipo_cliente, descricao, id_integracao_ravex)
VALUES (1158, 'VAREJO', 91);
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, nome_fantazia, endereco, numero, bairro, cidade, uf, cgc,
                               sequencial_tipo_cliente, latitude, longitude, id_integracao_ravex)
VALUES (11581, 'Açougue Ravex Ltda', 'Açougue Ravex', 'Rua das Carnes', '58', 'Centro', 'CAMPO GRANDE', 'MS',
        korva.demo_cnpj('223334440058'), 1158, '-20.4697', '-54.6201', 581),
       (11582, 'Mercado Ravex Ltda', 'Mercado Ravex', 'Avenida Principal', '1000', 'Jardim', 'DOURADOS', 'MS',
        korva.demo_cnpj('223334440158'), 1158, '-22.2231', '-54.8120', 582);
INSERT INTO korva_fin.local_entrega (id_local_entrega, sequencial_local_entrega, codigo_cliente, descricao, endereco,
                                     numero, bairro, cidade, uf, latitude, longitude)
VALUES (11582, 11582, 11582, 'DEPÓSITO', 'Rua do Depósito', '12', 'Distrito Industrial', 'DOURADOS', 'MS', '-22.2500',
        '-54.7900');
INSERT INTO korva_fro.proprietario (codigo_proprietario, descricao, cnpj_cpf, id_integracao_ravex)
VALUES (1158, 'Transportes Ravex Ltda', korva.demo_cnpj('445556660058'), 5802);
INSERT INTO korva_fro.equipamento (codigo_equipamento, descricao_equipamento, placa, tipo_rodado, codigo_proprietario,
                                   id_integracao_ravex)
VALUES (1158, 'CAMINHÃO TRUCK RAVEX', 'RVX1E58', '03', 1158, 5803);
INSERT INTO korva_rh.funcionario (username, codigo_funcionario, nome) VALUES ('MOTORISTA1158', 1158, 'Pedro Motorista');
INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, peso_bruto, peso_liquido,
                               id_integracao_ravex)
VALUES (11581, '5801', 'COSTELA BOVINA RESFRIADA', 1, 1, 5811), (11582, '5802', 'LINGUIÇA TOSCANA 5 KG', 5.2, 5, 5812);

DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
  n integer;
BEGIN
  INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, placa_veiculo, uf_placa,
                                  numero_lacre, sequencial_transportadora, codigo_veiculo, codigo_motorista,
                                  status_monitoramento, km_inicial, km_final, id_integracao_ravex, observacoes)
  VALUES (1158, 58, hoje + interval '8 hours', 'A', 'RVX1E58', 'MS', 'L-1158', 1, 1158, 1158, '0', 0, 235, 58001,
          'Carga 1158 - monitoramento de viagem Ravex');
  FOR n IN 1..2 LOOP
    INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio, situacao,
                                  id_especie_cobranca, sequencial_categoria_pedido, codigo_cliente, data_emissao,
                                  valor_total, ordem_carregamento, sequencial_local_entrega, id_integracao_ravex)
    VALUES (115800 + n, 58, 115800 + n, 1158, 'F', 1, 30, 11580 + n, hoje - interval '1 day', 1200 * n, n,
            CASE n WHEN 2 THEN 11582 END, 58100 + n);
    INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                       quantidade_faturar, quantidade_peso, valor_unitario, expedido)
    VALUES (115800 + n, 115800 + n, 11581, 40 * n, 40 * n, 40 * n, 30, 1);
    INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao, codigo_empresa, numero, serie,
                                       data_emissao, valor_total, peso_bruto, peso_liquido, quantidade_volumes)
    VALUES (115800 + n, 'A', 1, 58, 5800 + n, '1', hoje, 1200 * n + CASE n WHEN 2 THEN 312 ELSE 0 END,
            41.5 * n + CASE n WHEN 2 THEN 62.4 ELSE 0 END, 40 * n + CASE n WHEN 2 THEN 60 ELSE 0 END,
            4 * n + CASE n WHEN 2 THEN 12 ELSE 0 END);
    INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, sequencial_romaneio,
                                      sequencial_categoria_pedido, origem, situacao, numero_nota, nota_saida, serie,
                                      especie, codigo_modelo_documento, codigo_cliente, sequencial_transportadora,
                                      data_emissao, data_saida, total_produtos, valor_total, peso_liquido, peso_bruto,
                                      quantidade_volumes, especie_volumes, id_nota_fiscal)
    SELECT 115800 + n, 58, 115800 + n, 1158, 30, 'A', 'I', nf.numero, nf.numero, '1', 'NFe', 55, 11580 + n, 1, hoje,
           hoje, nf.valor_total, nf.valor_total, nf.peso_liquido, nf.peso_bruto, nf.quantidade_volumes, 'CAIXA',
           nf.id_nota_fiscal
      FROM korva_nfe.nota_fiscal nf WHERE nf.id_nota_fiscal = 115800 + n;
    INSERT INTO korva_nfe.item_nota_fiscal (id_item_nota_fiscal, id_nota_fiscal, sequencia, sequencial_produto,
                                            codigo_produto, descricao, quantidade, unidade_medida, valor_unitario,
                                            valor_total)
    VALUES (1158000 + 10 * n + 1, 115800 + n, 1, 11581, '5801', 'COSTELA BOVINA RESFRIADA', 40 * n, 'KG', 30,
            1200 * n);
    -- The second also sells sausages by the piece: they weigh 5,2 kg each.
    IF n = 2 THEN
      INSERT INTO korva_nfe.item_nota_fiscal (id_item_nota_fiscal, id_nota_fiscal, sequencia, sequencial_produto,
                                              codigo_produto, descricao, quantidade, unidade_medida, valor_unitario,
                                              valor_total)
      VALUES (1158000 + 10 * n + 2, 115800 + n, 2, 11582, '5802', 'LINGUIÇA TOSCANA 5 KG', 12, 'UN', 26, 312);
    END IF;
  END LOOP;
  -- The CT-e the carrier issued for the second delivery.
  INSERT INTO korva_fis.cte (id_cte, codigo_empresa, numero_documento, serie, situacao, fechado, data_emissao,
                             valor_total_carga)
  VALUES (11581, 58, 58001, '1', 'A', 1, hoje + interval '7 hours', 2712);
  INSERT INTO korva_fis.cte_viagem (id_cte_viagem, id_cte, codigo_empresa) VALUES (11581, 11581, 58);
  INSERT INTO korva_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, id_cte, sequencial_nota_saida)
  VALUES (11581, 11581, 11581, 115802);
END $$;

-- Route planning at Ravex (korva --tela roteirizacao, company 58): two open
-- orders of Casa de Carnes Ravex, whose type and point Ravex does not know
-- yet (the second delivered at its warehouse), for "Envia Pedidos"; the
-- truck ABC 1234 of Transportes Rota, type TRUCK FRIGORÍFICO, for "Envia
-- Carga"; the demo's Ravex has planned both orders on it, which "Processa
-- Retorno" imports as a new load list; "Cancelar Rotas" cancels the
-- imported route.
INSERT INTO korva_fin.tipo_cliente (sequencial_tipo_cliente, descricao) VALUES (11582, 'CASA DE CARNES');
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj, tipo_entidade, fone)
VALUES (11583, 11583, 'Casa de Carnes Ravex Ltda', korva.demo_cnpj('223334440258'), 'J', '(67) 3422-5800');
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, nome_fantazia, endereco, numero, bairro, cidade, uf, cep,
                               cgc, inscricao_estadual, e_mail, contato, sequencial_tipo_cliente, id_entidade, latitude,
                               longitude)
VALUES (11583, 'Casa de Carnes Ravex Ltda', 'Casa de Carnes Ravex', 'Rua Hayel Bon Faker', '580', 'Centro', 'DOURADOS',
        'MS', '79800-000', korva.demo_cnpj('223334440258'), '283500058', 'compras@carnesravex.com.br', 'Marta',
        11582, 11583, '-22.2210', '-54.8050');
INSERT INTO korva_fin.local_entrega (id_local_entrega, sequencial_local_entrega, codigo_cliente, descricao, endereco,
                                     numero, bairro, cidade, uf, cep)
VALUES (11583, 11583, 11583, 'ARMAZÉM', 'Avenida Marcelino Pires', '9000', 'Vila Industrial', 'DOURADOS', 'MS',
        '79833-000');
INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, peso_bruto, peso_liquido,
                               unidade_medida_indea)
VALUES (11583, '5803', 'PICANHA BOVINA RESFRIADA', 1.02, 1, 'KG');
DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
  n integer;
BEGIN
  FOR n IN 11..12 LOOP
    INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, id_especie_cobranca,
                                  sequencial_categoria_pedido, codigo_cliente, data_emissao, data_entrega, valor_total,
                                  sequencial_local_entrega, observacao)
    VALUES (115800 + n, 58, 115800 + n, 'A', 1, 30, 11583, hoje - interval '1 day', hoje + interval '2 days',
            595 * (n - 10), CASE n WHEN 12 THEN 11583 END, 'Entregar pela manhã');
    INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                       valor_unitario)
    VALUES (115800 + n, 115800 + n, 11583, 10 * (n - 10), 59.5);
  END LOOP;
END $$;
INSERT INTO korva_fro.tipo_frota (codigo_tipo, descricao, capacidade_kg, capacidade_m3)
VALUES (11584, 'TRUCK FRIGORÍFICO', 14000, 48);
INSERT INTO korva_fro.proprietario (codigo_proprietario, descricao, cnpj_cpf)
VALUES (11584, 'Transportes Rota Ltda', korva.demo_cnpj('445556660158'));
INSERT INTO korva_fro.equipamento (codigo_equipamento, descricao_equipamento, placa, numero_placa, tipo_rodado,
                                   codigo_tipo, codigo_proprietario, tara, numero_patrimonio)
VALUES (11584, 'TRUCK FRIGORÍFICO ROTA', 'ABC 1234', 'ABC1234', '03', 11584, 11584, 8500.5, 'F-58');
-- The route planner's resources at the demo's Ravex.
INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure,
                                          codigo_empresa)
VALUES (11589, 1158, 'enviarGrupoReferencia', '/api/grupos-referencia', 58),
       (11681, 1158, 'obterEstado', '/api/estados/:sigla/:pais', 58),
       (11682, 1158, 'obterCidade', '/api/estados/:estadoId/cidades/:nome', 58),
       (11683, 1158, 'enviarPontoReferencia', '/api/pontos-referencia', 58),
       (11684, 1158, 'enviarProdutos', '/api/produtos', 58),
       (11685, 1158, 'enviarPedido', '/api/pedidos', 58),
       (11686, 1158, 'enviarItensPedido', '/api/pedidos/:id_pedido/itens', 58),
       (11687, 1158, 'enviarTipoVeiculo', '/api/tipos-veiculo', 58),
       (11688, 1158, 'localizarTransportadora', '/api/transportadoras/documento/', 58),
       (11689, 1158, 'enviarVeiculo', '/api/veiculos', 58),
       (11690, 1158, 'obterRotas', '/api/roteirizacoes?', 58),
       (11691, 1158, 'obterItensRota', '/api/roteirizacoes/:id_rota/pedidos', 58),
       (11692, 1158, 'cancelarRota', '/api/roteirizacoes/:roteiro_integracao_ravex/cancelar', 58),
       (11693, 1158, 'cancelarPedido', '/api/roteirizacoes/:roteiro_integracao_ravex/pedidos/cancelar', 58);
