-- A pair of load lists "&Agrupar" merges: 1095 and 1096 of the plant, of
-- today, invoiced and authorised, on one truck of carrier 2 with one driver,
-- without manifest, master or child. Each has one order and its invoice.
DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
BEGIN
  FOR i IN 1..2 LOOP
    INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, placa_veiculo,
                                    uf_placa, numero_lacre, codigo_modalidade_frete, sequencial_transportadora,
                                    codigo_veiculo, codigo_motorista, codigo_entregador, sequencial_regiao_venda,
                                    observacoes)
    VALUES (1094 + i, 1, hoje + interval '10 hours', hoje, 'A', 'XYZ9K87', 'SP', 'L-595' || i, 0, 2, 2, 101, 102, 1,
            'Carga para agrupar ' || i);
    INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio, situacao,
                                  id_especie_cobranca, sequencial_categoria_pedido, codigo_cliente,
                                  codigo_modalidade_frete, data_emissao, data_entrega, valor_total, ordem_carregamento)
    VALUES (5950 + i, 1, 25950 + i, 1094 + i, 'F', 2, 1, 2 + i, 0, hoje - interval '1 day', hoje, 1200 * i, 1);
    INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, quantidade, quantidade_faturar,
                                       quantidade_peso, expedido, tipo_unidade_medida, valor_unitario)
    VALUES (5950 + i, 5950 + i, 10, 10, 260, 1, 'U', 120 * i);
    INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao, codigo_empresa)
    VALUES (9950 + i, 'A', 1, 1);
    INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, sequencial_pedido,
                                      sequencial_romaneio, origem, situacao, numero_nota, serie, especie,
                                      codigo_modelo_documento, codigo_cliente, sequencial_categoria_pedido,
                                      data_emissao, data_saida)
    VALUES (9950 + i, 9950 + i, 1, 5950 + i, 1094 + i, 'A', 'I', 1950 + i, '1', 'NFe', 55, 2 + i, 1, hoje, hoje);
  END LOOP;
END $$;
