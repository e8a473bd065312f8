-- ---- Route-monitoring SOAP trip export ----
-- Company 18 sends its load lists to the route-monitoring service (layout
-- "R"): the demo's service korva_monitoramento_demo (started by scripts/run,
-- its address written into WEB_SERVICE_URL), login "demo.rotas". Its load
-- list 1880 of today, carried by a carrier that uses monitoring, has its NF-e
-- authorised: 8881 for Supermercado Exemplo at its delivery location, 8882
-- for an order without a representative at Açougue Central's own address, and
-- 8883 on the transshipment child 1881. "Monitoramento" in the e-document
-- centre sends it as a trip (number 77).
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, cgc, tipo_pessoa, uf, codigo_uf,
                               cidade, codigo_municipio, endereco, numero, bairro, cep, fone, inscricao_estadual,
                               ramo_atividade, id_pais)
-- The demo's manager holds one certificate, company 3's: company 18 is
-- registered under its tax number.
VALUES (18, 'Frigorífico Demonstração Rotas Ltda', 'Frigorífico Rotas', '33222111000100', '33.222.111/0001-00', 'J', 'MS', 50, 'CAMPO GRANDE', 5002704, 'Av. Duque de Caxias', '1800',
        'Centro', '79002000', '(67) 3321-1800', '283456787', 'FRIG', 1);
INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe, pesquisa_automatica_romaneio,
                                  utiliza_monitoramento_viagem, layout_integracao, web_service_url,
                                  web_service_usuario, codigo_cancelamento, tipo_monitoramento, temperatura_minima,
                                  temperatura_maxima)
VALUES (18, 1, 1, 1, 'R', 'http://127.0.0.1:18095/sivirafull/Service.asmx', 'demo.rotas', '9', 'RESFRIADO', 0, 4);
INSERT INTO korva_ven.parametros_monitoramento (codigo_empresa, web_service_senha) VALUES (18, 'demo.rotas');
INSERT INTO korva_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha,
                                  edoc_delimitador, versao_xml, identificacao_ambiente_nfe)
VALUES (18, 'http://127.0.0.1', 18090, 'demo', 'demo', 'demo', '|', '4.00', 2);
INSERT INTO korva.usuario_empresa (usuario, codigo_empresa)
VALUES ('DEMO', 18), ('SUPERVISOR', 18) ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.regiao_venda (sequencial_regiao_venda, descricao, nome)
VALUES (1880, 'Região Centro-Oeste', 'CENTRO-OESTE') ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, cnpj, cgc, utiliza_sistema_monitoramento)
VALUES (1880, 'Transportes Rota Fria Ltda', korva.demo_cnpj('556667770001'), korva.demo_cnpj('556667770001'), 1);
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, nome_fantazia, tipo_pessoa, cgc, endereco, numero,
                               bairro, cidade, uf, cep, codigo_cidade, latitude, longitude)
VALUES (1880, 'Açougue Central Ltda', 'Açougue Central', 'J', korva.demo_cnpj('667778880001'), 'Rua 14 de Julho',
        '250', 'Centro', 'Campo Grande', 'MS', '79002000', 5002704, -20.4630000, -54.6190000);
INSERT INTO korva_fin.local_entrega (id_local_entrega, sequencial_local_entrega, codigo_cliente, codigo_local,
                                     endereco, numero, bairro, cidade, uf, latitude, longitude)
VALUES (1880, 1880, 13, 'CD-EXEMPLO', 'Rua do Depósito', '40', 'Vila Alba', 'Campo Grande', 'MS', -20.4700000,
        -54.6400000);

DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
  c record;
BEGIN
  INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, placa_veiculo, uf_placa,
                                  sequencial_transportadora, sequencial_regiao_venda, possui_romaneio_transbordo,
                                  observacoes)
  VALUES (1880, 18, hoje + interval '7 hours', 'A', 'RFR1A88', 'MS', 1880, 1880, 0,
          'Carga 88 - viagem do monitoramento de rotas');
  INSERT INTO korva_ven.romaneio (sequencial_romaneio, sequencial_romaneio_mestre, codigo_empresa, data, situacao,
                                  sequencial_transportadora, transbordo_carga, observacoes)
  VALUES (1881, 1880, 18, hoje + interval '7 hours', 'A', 1880, 1, 'Carga 88 - transbordo');
  FOR c IN SELECT * FROM (VALUES (8881, 1880, 13, 1880, 10, 2), (8882, 1880, 1880, NULL, NULL, 1),
                                 (8883, 1881, 13, 1880, 10, 2)) AS t(n, romaneio, cliente, local, representante, ordem)
  LOOP
    INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio, situacao,
                                  id_especie_cobranca, sequencial_categoria_pedido, codigo_cliente, data_emissao,
                                  valor_total, codigo_representante, sequencial_local_entrega, ordem_carregamento,
                                  data_entrega)
    VALUES (c.n, 18, 60000 + c.n, c.romaneio, 'F', 1, 30, c.cliente, hoje - interval '1 day', 1250 + c.n % 10 * 100,
            c.representante, c.local, c.ordem, hoje + interval '1 day 8 hours');
    INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                       quantidade_faturar, quantidade_peso, valor_unitario, expedido)
    VALUES (c.n, c.n, 1, 4, 100, 100, (1250 + c.n % 10 * 100) / 100.0, 1);
    INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao, codigo_empresa, senha_chave_acesso,
                                       data_emissao, usuario_criacao, data_criacao)
    VALUES (c.n, 'D', 1, 18, (10000000 + c.n)::varchar, hoje, 'DEMO', hoje + interval '6 hours');
    INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, sequencial_pedido,
                                      sequencial_romaneio, sequencial_categoria_pedido, origem, situacao, numero_nota,
                                      nota_saida, serie, especie, codigo_modelo_documento, codigo_cliente,
                                      sequencial_transportadora, data_emissao, data_saida, total_produtos, valor_total,
                                      peso_liquido, peso_bruto, quantidade_volumes, especie_volumes)
    VALUES (c.n, c.n, 18, c.n, c.romaneio, 30, 'A', 'G', c.n, c.n, '1', 'NFe', 55, c.cliente, 1880, hoje, hoje,
            1250 + c.n % 10 * 100, 1250 + c.n % 10 * 100, 100, 106, 4, 'CAIXA');
    INSERT INTO korva_mat.item_saida_produto (sequencial_item_saida_produto, sequencial_nota_saida,
                                              sequencial_item_pedido, sequencial_produto, quantidade, peso_liquido,
                                              peso_bruto, valor_unitario, valor_total, codigo_unidade_medida)
    VALUES (c.n, c.n, c.n, 1, 100, 100, 106, (1250 + c.n % 10 * 100) / 100.0, 1250 + c.n % 10 * 100, 'KG');
    PERFORM korva_nfe.pkg_nota_fiscal__gerar_nfe(c.n, 'A', 0);
    -- Authorised and printed, as after the centre's send.
    UPDATE korva_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = c.n;
    UPDATE korva_mat.nota_saida SET situacao = 'I' WHERE sequencial_nota_saida = c.n;
  END LOOP;
END $$;
