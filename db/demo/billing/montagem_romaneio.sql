-- Orders for the " Romaneio " and " Expedição " tabs: three shipped orders
-- waiting for a load list (two freight modalities, two regions) and one
-- approved order whose items are still being shipped without reader. They
-- belong to the shipping plant, company 4, whose simplified manual
-- shipping shows both tabs (its screen opens on " Expedição ", no search).
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, cgc, ramo_atividade, cep, uf)
VALUES (4, 'Frigorífico Expedição Demonstração Ltda', 'Expedição Demo', '11222333000505', '11222333000505', 'FRIG',
        '79000-000', 'MS');
INSERT INTO korva_ven.parametros (codigo_empresa, pesquisa_automatica_romaneio, expedicao_manual_simplificada,
                                  utiliza_ordem_entrega)
VALUES (4, 0, 1, 0);
INSERT INTO korva_nfe.parametros (codigo_empresa) VALUES (4);
DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
BEGIN
  INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao, id_especie_cobranca,
                                sequencial_categoria_pedido, codigo_cliente, codigo_modalidade_frete,
                                sequencial_regiao_venda, data_emissao, data_entrega, valor_total, expedido)
  VALUES (5701, 4, 25701, 'A', 1, 1, 2, 0, 1, hoje - interval '1 day', hoje + interval '1 day', 1375, 1),
         (5702, 4, 25702, 'A', 1, 1, 3, 0, 1, hoje - interval '1 day', hoje + interval '1 day', 825, 1),
         (5703, 4, 25703, 'A', 1, 1, 4, 1, 2, hoje, hoje + interval '2 days', 1100, 1),
         (5704, 4, 25704, 'A', 1, 1, 3, 0, 1, hoje, hoje + interval '1 day', 990, 0);
  INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                     quantidade_original, quantidade_und_pedido, quantidade_peso_pedido,
                                     quantidade_faturar, quantidade_expedido, quantidade_peso, valor_unitario,
                                     modo_embarque, tipo_unidade_medida, expedido)
  VALUES (5701, 5701, 601, 50, 50, 50, 50, 50, 50, 50, 27.5, 'B', 'P', 1),
         (5702, 5702, 602, 30, 30, 30, 30, 30, 30, 30, 27.5, 'B', 'P', 1),
         (5703, 5703, 601, 40, 40, 40, 40, 40, 40, 40, 27.5, 'B', 'P', 1),
         (5704, 5704, 601, 20, 20, 20, 20, 20, 0, 0, 27.5, 'B', 'P', 0),
         (5705, 5704, 602, 16, 16, 16, 16, 16, 0, 0, 27.5, 'B', 'P', 0);
END $$;
