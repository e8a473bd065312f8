-- The freight of a load list: 1065, pending, freight hired by the sender
-- (modality 0, freight code 'E'), carrier 1 with the Volvo of 28 t, two
-- orders of which one goes to São Paulo. "F&echamento" opens it for the
-- freight: typing the rate per kg on the tab "Frete" shares the freight among the
-- orders, the São Paulo order gets the retained ICMS, and "Fechar Frete"
-- closes it (the demo user may).
UPDATE korva_fis.empresa SET uf = 'MS' WHERE codigo_empresa = 1 AND uf IS NULL;
UPDATE korva_ven.parametros
   SET calcula_frete_automatico = 0, retencao_icms_frete = 1, retencao_icms_frete_aliquota = 12,
       retencao_icms_frete_cfop = 6353
 WHERE codigo_empresa = 1;
UPDATE korva_rh.funcionario SET permite_fechamento_frete_venda = 1 WHERE username IN ('DEMO', 'SUPERVISOR');
-- Carrier 1 issues the load's manifest: its load lists show the transport
-- page of tolls and freight payment.
UPDATE korva_ven.transportadora SET mdfe_gerar = 1 WHERE sequencial_transportadora = 1;
-- Carrier 1's table: any sector, 0.18 a kg for the Volvo's fleet type.
INSERT INTO korva_fro.tipo_frota (codigo_tipo, descricao) VALUES (65, 'Truck frigorífico') ON CONFLICT DO NOTHING;
UPDATE korva_fro.equipamento SET codigo_tipo = 65 WHERE codigo_equipamento = 1 AND codigo_tipo IS NULL;
INSERT INTO korva_ven.calculo_frete (id_calculo_frete, descricao, quantidade_entrega, valor_entrega)
VALUES (65, 'Tabela Pantanal', 3, 50000);
INSERT INTO korva_ven.transportadora_frete_venda (id_transportadora_frete_venda, codigo_empresa, sequencial_transportadora,
                                                  id_calculo_frete, utiliza_despesas_pedagio, permite_alterar_pedagio,
                                                  valor_pedagio, valor_descarga_tonelada, utiliza_despesas_descarga)
VALUES (65, 1, 1, 65, 1, 1, 85, 12000, 1);
INSERT INTO korva_ven.preco_frete_destino_item (id_preco_frete_destino_item, id_calculo_frete, tipo_valor)
VALUES (65, 65, 'P');
INSERT INTO korva_ven.preco_frete_destino_frota (id_preco_frete_destino_frota, id_preco_frete_destino_item, codigo_tipo, valor)
VALUES (65, 65, 65, 0.18);
DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
BEGIN
  INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, placa_veiculo,
                                  uf_placa, codigo_modalidade_frete, frete, sequencial_transportadora, codigo_veiculo,
                                  codigo_motorista, codigo_entregador, sequencial_regiao_venda, observacoes)
  VALUES (1065, 1, hoje + interval '9 hours', hoje, 'A', 'ABC1D23', 'MS', 0, 'E', 1, 1, 101, 102, 1,
          'Carga 65 - frete por conta do emitente');
  INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio, situacao,
                                id_especie_cobranca, sequencial_categoria_pedido, codigo_cliente,
                                codigo_modalidade_frete, data_emissao, data_entrega, valor_total, ordem_carregamento,
                                expedido, despesa_adicional)
  VALUES (5651, 1, 25651, 1065, 'A', 1, 1, 1, 0, hoje - interval '1 day', hoje, 13750, 1, 1, 0),
         (5652, 1, 25652, 1065, 'A', 1, 1, 3, 0, hoje - interval '1 day', hoje, 16500, 2, 1, 120);
  INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                     quantidade_original, quantidade_faturar, valor_unitario, modo_embarque,
                                     tipo_unidade_medida, expedido)
  VALUES (5651, 5651, 601, 500, 500, 500, 27.5, 'B', 'P', 1),
         (5652, 5652, 602, 600, 600, 600, 27.5, 'B', 'P', 1);
END $$;

-- The carriers are active entities: the freight tab's lookups accept them.
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, ativa)
VALUES (70201, 201, 'Transportes Pantanal Ltda', 1), (70202, 202, 'Rodoviário Cerrado S.A.', 1);
UPDATE korva_ven.transportadora SET id_entidade = 70200 + sequencial_transportadora
 WHERE sequencial_transportadora IN (1, 2);
-- So are the driver and the helper of the demo's load lists.
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, ativa)
VALUES (70101, 101, 'João da Silva', 1), (70102, 102, 'Pedro Souza', 1);
UPDATE korva_rh.funcionario SET id_entidade = 70000 + codigo_funcionario WHERE codigo_funcionario IN (101, 102);
