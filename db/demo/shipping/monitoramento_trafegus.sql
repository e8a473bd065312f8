-- ---- Trip monitoring with Trafegus ----
-- Company 60 follows its trips at Trafegus (layout "T", risk plan 160): the
-- console's API 1160 holds the basic login and the eleven operations at the
-- demo's Trafegus (korva --demo points its address at the service it starts,
-- which takes user korva.demo, this password and the application code of the
-- settings' [trafegus]). It knows the carrier already; the truck, its driver
-- and the assistant are registered by the first send. Load list 1160 of
-- today: two orders of a customer in São Paulo (interstate, loading orders 1
-- and 2) under one authorised CT-e, and one of a customer abroad ("EX", not a
-- point of the trip). "Monitoramento" on it opens the trip screen: Envia sends
-- the trip and confirms it (state 2), Cancela, confirmed, cancels it (3).
INSERT INTO korva_fin.cidade (codigo_cidade, descricao, uf, codigo_municipio_ibge)
VALUES (5002704, 'CAMPO GRANDE', 'MS', '5002704'), (3550308, 'SÃO PAULO', 'SP', '3550308')
ON CONFLICT DO NOTHING;

INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, cgc, ramo_atividade, cep, uf, cidade,
                               endereco, numero, bairro, tipo_pessoa)
VALUES (60, 'Frigorífico Trafegus Demonstração Ltda', 'Trafegus Demo', korva.demo_cnpj('112223330060'),
        korva.demo_cnpj('112223330060'), 'FRIG', '79002-000', 'MS', 'CAMPO GRANDE', 'Rua das Indústrias', '600',
        'Centro', 'J');
INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_monitoramento_viagem, layout_integracao, id_api_carga_trafegus,
                                  codigo_pgr_padrao)
VALUES (60, 1, 'T', 1160, 160);
INSERT INTO korva_nfe.parametros (codigo_empresa) VALUES (60);
INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES ('DEMO', 60), ('SUPERVISOR', 60)
ON CONFLICT DO NOTHING;

INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha)
VALUES (1160, 'Trafegus', 'http://127.0.0.1:1', 'korva.demo', 'demo-senha-1160');
INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure,
                                          codigo_empresa)
VALUES (11601, 1160, 'Authenticate', '/api/login', 60),
       (11602, 1160, 'BuscarVeiculo', '/api/veiculo/', 60),
       (11603, 1160, 'EnviarVeiculo', '/api/veiculo', 60),
       (11604, 1160, 'BuscarMotorista', '/api/motorista/', 60),
       (11605, 1160, 'EnviarMotorista', '/api/motorista', 60),
       (11606, 1160, 'BuscarAjudante', '/api/ajudante/', 60),
       (11607, 1160, 'EnviarAjudante', '/api/ajudante', 60),
       (11608, 1160, 'BuscarTransportador', '/api/transportador/', 60),
       (11609, 1160, 'EnviarTransportador', '/api/transportador', 60),
       (11610, 1160, 'InserirViagem', '/api/viagem', 60),
       (11611, 1160, 'AtualizarViagem', '/api/viagem/:id_viagem/status', 60),
       (11612, 1160, 'cancelarViagem', '/api/viagem/:id_viagem/status', 60);

INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, cpf_cnpj, tipo_entidade)
VALUES (11601, 11601, 'Transportes Trafegus Ltda', 'Transportes Trafegus', korva.demo_cnpj('445556660060'), 'J'),
       (11602, 11602, 'Pedro Motorista', 'Pedro Motorista', '11144477735', 'F'),
       (11603, 11603, 'Paulo Ajudante', 'Paulo Ajudante', '39053344705', 'F');
INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, cgc, cidade, uf, id_entidade)
VALUES (1160, 'Transportes Trafegus Ltda', korva.demo_cnpj('445556660060'), 'CAMPO GRANDE', 'MS', 11601);
INSERT INTO korva_rh.funcionario (username, codigo_funcionario, nome, id_entidade)
VALUES ('MOTORISTA1160', 1160, 'Pedro Motorista', 11602), ('AJUDANTE1160', 1161, 'Paulo Ajudante', 11603);
INSERT INTO korva_fro.equipamento (codigo_equipamento, descricao_equipamento, placa, numero_placa, uf_placa, tipo_rodado)
VALUES (1160, 'CAMINHÃO TRUCK TRAFEGUS', 'TRF1G60', 'TRF1G60', 'MS', '01');
-- The company as a customer (its coordinates are the trip's origin) and the two customers.
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, nome_fantazia, cgc, endereco, numero, bairro, cidade, uf,
                               cep, latitude, longitude, codigo_cidade)
VALUES (11600, 'Frigorífico Trafegus Demonstração Ltda', 'Trafegus Demo', korva.demo_cnpj('112223330060'),
        'Rua das Indústrias', '600', 'Centro', 'CAMPO GRANDE', 'MS', '79002-000', -20.4697, -54.6201, 5002704),
       (11601, 'Açougue São João Ltda', 'AÇOUGUE SÃO JOÃO', korva.demo_cnpj('223334440060'), 'Avenida Paulista',
        '1234', 'Bela Vista', 'SÃO PAULO', 'SP', '01310-100', -23.5614, -46.6559, 3550308),
       (11602, 'Carnes del Sur S.A.', 'CARNES DEL SUR', NULL, 'Calle Mayor', '10', 'Centro', 'ASUNCION', 'EX',
        NULL, NULL, NULL, NULL);

DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
  n integer;
BEGIN
  INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, placa_veiculo, uf_placa,
                                  numero_lacre, sequencial_transportadora, codigo_veiculo, codigo_motorista,
                                  codigo_entregador, status_monitoramento, polyline_roteirizador, observacoes)
  VALUES (1160, 60, hoje + interval '8 hours', 'A', 'TRF 1G60', 'MS', 'L-1160', 1160, 1160, 1160, 1161, '0',
          'h~u{Bnhzjf@', 'Carga 1160 - monitoramento de viagem Trafegus');
  FOR n IN 1..3 LOOP
    INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio, situacao,
                                  id_especie_cobranca, sequencial_categoria_pedido, codigo_cliente, data_emissao,
                                  valor_total, ordem_carregamento)
    VALUES (116000 + n, 60, 116000 + n, 1160, 'F', 1, 30, CASE n WHEN 3 THEN 11602 ELSE 11601 END,
            hoje - interval '1 day', 1000 * n, n);
    INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                       quantidade_faturar, quantidade_peso, valor_unitario, expedido)
    VALUES (116000 + n, 116000 + n, 1, 10 * n, 100 * n, 100 * n, 10, 1);
    INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao, codigo_empresa, numero, serie,
                                       numero_documento, data_emissao, valor_total, emit_uf, uf_dest)
    VALUES (116000 + n, 'A', 1, 60, 6000 + n, '1', 6000 + n, hoje, 1000 * n, 'MS',
            CASE n WHEN 3 THEN 'EX' ELSE 'SP' END);
    INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, sequencial_romaneio,
                                      sequencial_categoria_pedido, origem, situacao, numero_nota, nota_saida, serie,
                                      especie, codigo_modelo_documento, codigo_cliente, sequencial_transportadora,
                                      data_emissao, data_saida, total_produtos, valor_total, peso_liquido, peso_bruto,
                                      quantidade_volumes, especie_volumes, id_nota_fiscal)
    VALUES (116000 + n, 60, 116000 + n, 1160, 30, 'A', 'I', 6000 + n, 6000 + n, '1', 'NFe', 55,
            CASE n WHEN 3 THEN 11602 ELSE 11601 END, 1160, hoje, hoje, 1000 * n, 1000 * n, 100 * n, 106 * n, n,
            'CAIXA', 116000 + n);
  END LOOP;
  -- One authorised CT-e for the two invoices of the customer in São Paulo.
  INSERT INTO korva_fis.cte (id_cte, codigo_empresa, numero_documento, serie, situacao, data_emissao,
                             valor_prestacao_servico_total)
  VALUES (1160, 60, 1160, '1', 'A', hoje, 450.5);
  INSERT INTO korva_fis.cte_viagem (id_cte_viagem, codigo_empresa) VALUES (1160, 60);
  INSERT INTO korva_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, id_cte, sequencial_nota_saida)
  VALUES (11601, 1160, 1160, 116001), (11602, 1160, 1160, 116002);
END $$;
