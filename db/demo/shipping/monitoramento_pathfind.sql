-- ---- Trip monitoring with Pathfind ----
-- Company 59 follows its trips at Pathfind (layout "P"): the console's API
-- 1159 holds the login and the five operations at the demo's Pathfind
-- (korva --demo points its address at the service it starts; the service
-- takes operator OPER-DEMO, user korva.demo and this uuid). Load list 1159
-- of today, its two orders invoiced and printed, goes on route ROTA-1159 with
-- a point each. "Monitoramento" on it opens the trip screen: Envia confirms
-- the loading and asks for the liberation (state 2), Resolve finds it done
-- (3), Cancela reverts it (0).
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, cgc, ramo_atividade, cep, uf)
VALUES (59, 'Frigorífico Monitoramento Demonstração Ltda', 'Monitoramento Demo', korva.demo_cnpj('112223330059'),
        korva.demo_cnpj('112223330059'), 'FRIG', '79000-000', 'MS');
INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_monitoramento_viagem, layout_integracao, id_api_carga_pathfind)
VALUES (59, 1, 'P', 1159);
INSERT INTO korva_nfe.parametros (codigo_empresa) VALUES (59);
INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES ('DEMO', 59), ('SUPERVISOR', 59)
ON CONFLICT DO NOTHING;

INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, dominio)
VALUES (1159, 'Pathfind', 'http://127.0.0.1:1', 'korva.demo', 'demo-uuid-1159', 'OPER-DEMO');
INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure,
                                          codigo_empresa)
VALUES (11591, 1159, 'Authenticate', '/api/v1/auth/login', 59),
       (11592, 1159, 'confirmarCarregamento', '/api/v1/loading/confirm', 59),
       (11593, 1159, 'consultarliberacaoViagem', '/api/v1/routes/:idRoute/release', 59),
       (11594, 1159, 'liberarViagem', '/api/v1/routes/:idRoute/release', 59),
       (11595, 1159, 'consultaliberacaoViagem', '/api/v1/routes/:idRoute/release', 59),
       (11596, 1159, 'reverterliberacaoViagem', '/api/v1/routes/:idRoute/release/revert', 59);

INSERT INTO korva_fro.equipamento (codigo_equipamento, descricao_equipamento, placa, tipo_rodado)
VALUES (1159, 'CAMINHÃO TRUCK MONITORADO', 'MON1F59', '03');
INSERT INTO korva_rh.funcionario (username, codigo_funcionario, nome) VALUES ('MOTORISTA1159', 1159, 'João Motorista');

DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
  p integer;
BEGIN
  INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, placa_veiculo, uf_placa,
                                  numero_lacre, sequencial_transportadora, codigo_veiculo, codigo_motorista,
                                  status_monitoramento, observacoes)
  VALUES (1159, 59, hoje + interval '8 hours', 'A', 'MON1F59', 'MS', 'L-1159', 1, 1159, 1159, '0',
          'Carga 1159 - monitoramento de viagem Pathfind');
  FOREACH p IN ARRAY ARRAY[115901, 115902] LOOP
    INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio, situacao,
                                  id_especie_cobranca, sequencial_categoria_pedido, codigo_cliente, data_emissao,
                                  valor_total, rota_monitoramento_id, rota_monitoramento_poi)
    VALUES (p, 59, p, 1159, 'F', 1, 30, 13, hoje - interval '1 day', 1000, 'ROTA-1159',
            CASE p WHEN 115901 THEN 'POI-1159-A' ELSE 'POI-1159-B' END);
    INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                       quantidade_faturar, quantidade_peso, valor_unitario, expedido)
    VALUES (p, p, 1, 4, 100, 100, 10, 1);
    INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, sequencial_romaneio,
                                      sequencial_categoria_pedido, origem, situacao, numero_nota, nota_saida, serie,
                                      especie, codigo_modelo_documento, codigo_cliente, sequencial_transportadora,
                                      data_emissao, data_saida, total_produtos, valor_total, peso_liquido, peso_bruto,
                                      quantidade_volumes, especie_volumes)
    VALUES (p, 59, p, 1159, 30, 'A', 'I', p - 115000, p - 115000, '1', 'NFe', 55, 13, 1, hoje, hoje, 1000, 1000,
            100, 106, 4, 'CAIXA');
  END LOOP;
END $$;
