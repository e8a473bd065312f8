-- ---- Multi CT-e: load lists handed over to the transport-management system ----
-- Company 56 sends its load lists to the transport-management system (branch
-- 1 on the console's API 1156 "MultiCTe", korva --demo points its address at
-- the service it starts, which takes this token). Load list 1156 of today,
-- carrier Transportes Multi, the truck MCT1A56 with two registered trailers
-- and driver João Carreteiro, has three authorised invoices of chilled and
-- frozen cuts: ticked under "Autorizados", "&Multi CTe" lists them and
-- "Envia" sends them to the service as the orders of one load; "Resolve" hands
-- their stored files over and brings back the load's two CT-e (the first for
-- the first two orders) and its MDF-e.
INSERT INTO korva_fin.cidade (codigo_cidade, descricao, uf, codigo_municipio_ibge)
VALUES (5002704, 'CAMPO GRANDE', 'MS', '5002704'), (5003702, 'DOURADOS', 'MS', '5003702')
ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.cep (cep, codigo_cidade, logradouro)
VALUES ('79002000', 5002704, 'Centro'), ('79800000', 5003702, 'Centro')
ON CONFLICT (cep) DO UPDATE SET codigo_cidade = excluded.codigo_cidade;

INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, cgc, ramo_atividade, cep, uf, cidade,
                               endereco, numero, bairro, tipo_pessoa, inscricao_estadual)
VALUES (56, 'Frigorífico Multi CT-e Demonstração Ltda', 'Multi CT-e Demo', korva.demo_cnpj('112223330056'),
        korva.demo_cnpj('112223330056'), 'FRIG', '79002000', 'MS', 'CAMPO GRANDE', 'Rua das Indústrias', '560', 'Centro',
        'J', '283000056');
INSERT INTO korva_ven.parametros (codigo_empresa, ativar_integracao_multi_cte, codigo_filial_integ_multi_cte,
                                  id_integracao_api_multi_cte)
VALUES (56, 1, 1, 1156);
INSERT INTO korva_nfe.parametros (codigo_empresa) VALUES (56);
INSERT INTO korva.usuario_empresa (usuario, codigo_empresa) VALUES ('DEMO', 56), ('SUPERVISOR', 56)
ON CONFLICT DO NOTHING;

INSERT INTO korva_mat.integracao_api (id_integracao_api, nome, url, token)
VALUES (1156, 'MultiCTe', 'http://127.0.0.1:1/RUD.WebService', 'demo-token-1156');
INSERT INTO korva_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, codigo_empresa)
VALUES (11561, 1156, 'AdicionarCarga', 56), (11562, 1156, 'EnviarArquivoXMLNFe', 56),
       (11563, 1156, 'IntegrarNotasFiscais', 56), (11564, 1156, 'BuscarCTesPorCarga', 56),
       (11565, 1156, 'BuscarMDFesPorCarga', 56), (11566, 1156, 'SolicitarCancelamentoDaCarga', 56),
       (11567, 1156, 'ConsultarDetalhesCancelamentoDaCarga', 56);

INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, cpf_cnpj, tipo_entidade, cep, endereco,
                                numero, bairro, rg_inscricao)
VALUES (11561, 11561, 'Transportes Multi Ltda', 'Transportes Multi', korva.demo_cnpj('445556660056'), 'J', '79800000',
        'Avenida Marcelino Pires', '1500', 'Centro', '283100056'),
       (11562, 11562, 'João Carreteiro', 'João Carreteiro', '52998224725', 'F', '79002000', 'Rua dos Motoristas', '10',
        'Centro', NULL),
       (11563, 11563, 'Supermercado Multi Campo Grande', 'Multi CG', korva.demo_cnpj('223334440056'), 'J', '79002000',
        'Avenida Afonso Pena', '2000', 'Centro', '283200056'),
       (11564, 11564, 'Açougue Multi Dourados', 'Multi Dourados', korva.demo_cnpj('223334440156'), 'J', '79800000',
        'Rua Hayel Bon Faker', '300', 'Centro', '283300056'),
       (11565, 11565, 'Restaurante Multi', 'Multi Restaurante', korva.demo_cnpj('223334440256'), 'J', '79002000',
        'Rua 14 de Julho', '88', 'Centro', '283400056');
INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, cgc, endereco, numero, bairro, cidade, cep,
                                      uf, inscricao_estadual, rntrc, liberacao_pagamento, id_entidade)
VALUES (1156, 'Transportes Multi Ltda', korva.demo_cnpj('445556660056'), 'Avenida Marcelino Pires', '1500', 'Centro',
        'DOURADOS', '79800000', 'MS', '283100056', '45600056', 1, 11561);
INSERT INTO korva_rh.funcionario (username, codigo_funcionario, nome, id_entidade)
VALUES ('MOTORISTA1156', 1156, 'João Carreteiro', 11562);
INSERT INTO korva_fro.tipo_frota (codigo_tipo, descricao)
VALUES (11561, 'CAVALO MECÂNICO'), (11562, 'CARRETA FRIGORÍFICA 3 EIXOS'), (11563, 'CARRETA FRIGORÍFICA 2 EIXOS');
INSERT INTO korva_fro.equipamento (codigo_equipamento, descricao_equipamento, placa, numero_placa, uf_placa, codigo_tipo,
                                   tipo_rodado, tipo_carroceria, capacidade_carga, rntrc, renavam)
VALUES (11561, 'CAVALO MECÂNICO MULTI', 'MCT1A56', 'MCT-1A56', 'MS', 11561, '03', '02', 32000, '45600056', '00112233445'),
       (11562, 'CARRETA MULTI 1', 'MCT2B56', 'MCT2B56', 'MS', 11562, '00', '02', 0, '45600056', '00112233446'),
       (11563, 'CARRETA MULTI 2', 'MCT3C56', 'MCT 3C56', 'MS', 11563, '00', '02', 0, '45600056', '00112233447');
INSERT INTO korva_ven.tipo_operacao_transp (id_tipo_operacao_transp, codigo_integracao_reduvizo, descricao)
VALUES (1156, 'VENDA', 'Venda de mercadorias');

INSERT INTO korva_mat.familia (codigo_familia, nome) VALUES (1156, 'CORTES MULTI CT-E');
INSERT INTO korva_mat.grupo (codigo_familia, codigo_grupo, nome) VALUES (1156, 1, 'CORTES BOVINOS');
INSERT INTO korva_ven.tipo_conservacao (id_tipo_conservacao, descricao) VALUES (11561, 'RESFRIADO'), (11562, 'CONGELADO');
INSERT INTO korva_mat.material (codigo_material, nome, codigo_familia, codigo_grupo, peso_liquido, peso_bruto)
VALUES (11561, 'PICANHA BOVINA RESFRIADA', 1156, 1, 1, 1.02), (11562, 'CONTRAFILÉ BOVINO CONGELADO', 1156, 1, 1, 1.03);
INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, id_tipo_conservacao)
VALUES (11561, '5601', 'PICANHA BOVINA RESFRIADA', 11561, 11561),
       (11562, '5602', 'CONTRAFILÉ BOVINO CONGELADO', 11562, 11562);

DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
  n integer;
BEGIN
  INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, placa_veiculo, placa_carreta,
                                  placa_carreta2, uf_placa, numero_lacre, sequencial_transportadora, codigo_veiculo,
                                  codigo_motorista, tipo_transporte, id_tipo_operacao_transp, km_inicial, km_final,
                                  observacoes)
  VALUES (1156, 56, hoje + interval '8 hours', 'A', 'MCT 1A56', 'MCT2B56', 'MCT3C56', 'MS', 'L-1156', 1156, 11561,
          1156, 'PR', 1156, 0, 228, 'Carga 1156 - envio Multi CT-e');
  FOR n IN 1..3 LOOP
    INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio, situacao,
                                  id_especie_cobranca, sequencial_categoria_pedido, codigo_cliente, data_emissao,
                                  valor_total, ordem_carregamento)
    VALUES (115600 + n, 56, 115600 + n, 1156, 'F', 1, 30, 13, hoje - interval '1 day', 2945 * n, n);
    INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                       quantidade_faturar, quantidade_peso, valor_unitario, expedido)
    VALUES (115600 + n, 115600 + n, 11561, 50 * n, 50 * n, 50 * n, 58.9, 1);
    INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao, codigo_empresa, numero, serie,
                                       numero_documento, id_entidade_dest, data_emissao, arquivo_nfe)
    VALUES (115600 + n, 'A', 1, 56, 5600 + n, '1', 5600 + n, 11562 + n, hoje,
            concat('<?xml version="1.0" encoding="UTF-8"?><nfeProc versao="4.00"><NFe><infNFe Id="NFe', 5600 + n,
                   '"><emit><xNome>Frigorífico Multi CT-e Demonstração Ltda</xNome></emit></infNFe></NFe></nfeProc>'));
    INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, sequencial_romaneio,
                                      sequencial_categoria_pedido, origem, situacao, numero_nota, nota_saida, serie,
                                      especie, codigo_modelo_documento, codigo_cliente, sequencial_transportadora,
                                      data_emissao, data_saida, total_produtos, valor_total, peso_liquido, peso_bruto,
                                      quantidade_volumes, especie_volumes, id_nota_fiscal)
    VALUES (115600 + n, 56, 115600 + n, 1156, 30, 'A', 'I', 5600 + n, 5600 + n, '1', 'NFe', 55, 13, 1156, hoje, hoje,
            2945 * n + CASE n WHEN 3 THEN 827 ELSE 0 END, 2945 * n + CASE n WHEN 3 THEN 827 ELSE 0 END,
            50 * n + CASE n WHEN 3 THEN 20 ELSE 0 END, 51 * n + CASE n WHEN 3 THEN 21 ELSE 0 END, 5 * n, 'CAIXA',
            115600 + n);
    INSERT INTO korva_nfe.item_nota_fiscal (id_item_nota_fiscal, id_nota_fiscal, sequencia, sequencial_produto,
                                            codigo_produto, descricao, quantidade, unidade_medida, valor_unitario,
                                            valor_total)
    VALUES (1156000 + 10 * n + 1, 115600 + n, 1, 11561, '5601', 'PICANHA BOVINA RESFRIADA', 50 * n, 'KG', 58.9,
            2945 * n);
    -- The last invoice also carries frozen cuts.
    IF n = 3 THEN
      INSERT INTO korva_nfe.item_nota_fiscal (id_item_nota_fiscal, id_nota_fiscal, sequencia, sequencial_produto,
                                              codigo_produto, descricao, quantidade, unidade_medida, valor_unitario,
                                              valor_total)
      VALUES (1156000 + 10 * n + 2, 115600 + n, 2, 11562, '5602', 'CONTRAFILÉ BOVINO CONGELADO', 20, 'KG', 41.35, 827);
    END IF;
  END LOOP;
END $$;

-- Load list 1157: two authorised invoices, the second without its stored XML
-- file, so "Resolve" hands the first over and stops at the second.
DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
  n integer;
BEGIN
  INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, placa_veiculo, placa_carreta,
                                  uf_placa, numero_lacre, sequencial_transportadora, codigo_veiculo, codigo_motorista,
                                  tipo_transporte, id_tipo_operacao_transp, km_inicial, km_final, observacoes)
  VALUES (1157, 56, hoje + interval '9 hours', 'A', 'MCT 1A56', 'MCT2B56', 'MS', 'L-1157', 1156, 11561, 1156, 'PR',
          1156, 0, 228, 'Carga 1157 - Multi CT-e com uma NF-e sem XML');
  FOR n IN 11..12 LOOP
    INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio, situacao,
                                  id_especie_cobranca, sequencial_categoria_pedido, codigo_cliente, data_emissao,
                                  valor_total, ordem_carregamento)
    VALUES (115600 + n, 56, 115600 + n, 1157, 'F', 1, 30, 13, hoje - interval '1 day', 2945, n - 10);
    INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                       quantidade_faturar, quantidade_peso, valor_unitario, expedido)
    VALUES (115600 + n, 115600 + n, 11561, 50, 50, 50, 58.9, 1);
    INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao, codigo_empresa, numero, serie,
                                       numero_documento, id_entidade_dest, data_emissao, arquivo_nfe)
    VALUES (115600 + n, 'A', 1, 56, 5600 + n, '1', 5600 + n, 11563, hoje,
            CASE WHEN n = 11 THEN concat('<?xml version="1.0" encoding="UTF-8"?><nfeProc versao="4.00"><NFe><infNFe Id="NFe',
                                         5600 + n, '"/></NFe></nfeProc>') END);
    INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, sequencial_romaneio,
                                      sequencial_categoria_pedido, origem, situacao, numero_nota, nota_saida, serie,
                                      especie, codigo_modelo_documento, codigo_cliente, sequencial_transportadora,
                                      data_emissao, data_saida, total_produtos, valor_total, peso_liquido, peso_bruto,
                                      quantidade_volumes, especie_volumes, id_nota_fiscal)
    VALUES (115600 + n, 56, 115600 + n, 1157, 30, 'A', 'I', 5600 + n, 5600 + n, '1', 'NFe', 55, 13, 1156, hoje, hoje,
            2945, 2945, 50, 51, 5, 'CAIXA', 115600 + n);
    INSERT INTO korva_nfe.item_nota_fiscal (id_item_nota_fiscal, id_nota_fiscal, sequencia, sequencial_produto,
                                            codigo_produto, descricao, quantidade, unidade_medida, valor_unitario,
                                            valor_total)
    VALUES (1156000 + 10 * n + 1, 115600 + n, 1, 11561, '5601', 'PICANHA BOVINA RESFRIADA', 50, 'KG', 58.9, 2945);
  END LOOP;
END $$;
