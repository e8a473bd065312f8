-- ---- Traceability of a load list ----
-- Company 3 reports its shipments to the traceability service (through the
-- outside library; the demo's is the fake beside the host program, which takes
-- the user "demo" with the password "demo"). Its customer Supermercado
-- Exemplo takes part. Load list 1165 of today has two orders whose invoices
-- were printed and whose NF-e wait in typing: "&eDoc" on it, "Envia"
-- authorises them and then sends one document per order, each with its boxes
-- (from two production tables) and the slaughter origin of their meat.
UPDATE korva_ven.parametros
   SET integra_safe_trace = 1, url_safe_trace = 'https://rastreio.demo/ws', usuario_safe_trace = 'demo',
       destinatario_safe_trace = 'qualidade@frigorificonorte.demo'
 WHERE codigo_empresa = 3;
INSERT INTO korva_ven.parametros_safe_trace (codigo_empresa, senha_safe_trace) VALUES (3, 'demo');
UPDATE korva_fis.empresa SET sif = '1234' WHERE codigo_empresa = 3;
UPDATE korva_fin.cliente SET ativo_safe_trace = 1 WHERE codigo_cliente = 13;
INSERT INTO korva_ven.produto_ean (id_produto_ean, codigo_empresa, natureza, codigo_produto, codigo_ean,
                                   padrao_codigo_barra)
VALUES (116501, 3, 'P', '101', '7891234567895', '13');

DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
BEGIN
  INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, placa_veiculo, uf_placa,
                                  numero_lacre, sequencial_transportadora, observacoes)
  VALUES (1165, 3, hoje + interval '7 hours', 'A', 'QAZ1F65', 'MS', 'L-1165', 1,
          'Carga 1165 - rastreabilidade dos pedidos');
  PERFORM korva.demo_nfe(8961, 1165, 8961, 38961, 1900, 1, hoje);
  PERFORM korva.demo_nfe(8962, 1165, 8962, 38962, 2100, 1, hoje);
  -- Printed on the plant's forms before they go to the authority.
  UPDATE korva_mat.nota_saida SET situacao = 'I' WHERE sequencial_nota_saida IN (8961, 8962);

  -- The farm, its cattle purchase and receipts, the slaughter batch.
  INSERT INTO korva_fin.cidade (codigo_cidade, descricao, uf, codigo_municipio_ibge, latitude, longitude)
  VALUES (5005707, 'NAVIRAI', 'MS', '5005707', '-23.0618', '-54.1990') ON CONFLICT DO NOTHING;
  INSERT INTO korva_fin.cep (cep, codigo_cidade) VALUES ('79950-000', 5005707) ON CONFLICT DO NOTHING;
  INSERT INTO korva_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (116501, 'Antônio Criador', '529.982.247-25');
  INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao, cep, id_entidade, nirf, numero_car)
  VALUES (116501, 'Fazenda Santa Rita', '79950-000', 116501, '5432167-0', 'MS-5005707-0A1B');
  INSERT INTO korva_pec.ordem_compra_gado (id_ordem_compra_gado, id_propriedade_rural, id_entidade_proprietario)
  VALUES (116501, 116501, 116501);
  INSERT INTO korva_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado) VALUES (116501, 116501);
  INSERT INTO korva_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_recebimento_gado, numero_nota)
  VALUES (116501, 116501, 4521);
  INSERT INTO korva_pec.gta (id_gta, id_recebimento_gado, numero_gta) VALUES (116501, 116501, 778812);
  INSERT INTO korva_pec.grupo_especie (id_grupo_especie, descricao) VALUES (116501, 'BOVINO');
  INSERT INTO korva_pec.especie_gado (id_especie_gado, id_grupo_especie) VALUES (116501, 116501);
  INSERT INTO korva_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado)
  VALUES (116501, 116501, 116501);
  INSERT INTO korva_pec.lote_abate (id_lote_abate, codigo_empresa, data_abate, data, sequencia, id_ordem_compra_gado)
  VALUES (116501, 3, hoje - interval '3 days', hoje - interval '3 days' + interval '6 hours', 21, 116501);
  INSERT INTO korva_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES (116501, 'MEDIANA');

  -- Two production tables, each deboned from one quarter of an animal of the batch.
  INSERT INTO korva_pcp.familia (id_familia, descricao) VALUES (116501, 'TRASEIRO'), (116502, 'DIANTEIRO');
  INSERT INTO korva_pcp.tabela_pcp (id_tabela_pcp, id_familia) VALUES (116501, 116501), (116502, 116502);
  INSERT INTO korva_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, data_abate, sif)
  VALUES (116501, 116501, hoje - interval '3 days', '1234'), (116502, 116502, hoje - interval '3 days', '1234');
  INSERT INTO korva_pec.carcaca_pesagem (id_carcaca_pesagem, peso1, peso2)
  VALUES (116501, 128.6, 127.9), (116502, 131.2, 130.4);
  INSERT INTO korva_pec.registro_abate (id_registro_abate, codigo_empresa, id_lote_abate, id_carcaca_pesagem,
                                        id_qualidade_carcaca, sequencia_abate, sexo, numero_dentes)
  VALUES (116501, 3, 116501, 116501, 116501, 7, 'M', 2), (116502, 3, 116501, 116502, 116501, 8, 'F', 4);
  INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, numero_lote, codigo_sif, expedido)
  VALUES (116501, 'Q-116501', 1234, 1), (116502, 'Q-116502', 1234, 1);
  INSERT INTO korva_pcp.quarteio (id_quarteio, id_lote_entrada, id_registro_abate, banda)
  VALUES (116501, 116501, 116501, '1'), (116502, 116502, 116502, '2');
  INSERT INTO korva_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, id_lote_entrada, id_registro_abate,
                                         data_movimento)
  VALUES (116501, 116501, 116501, 116501, hoje - interval '2 days' + interval '7 hours'),
         (116502, 116502, 116502, 116502, hoje - interval '2 days' + interval '8 hours');

  -- The boxes reserved for the orders' items: order 8961 takes two of the
  -- first table and one of the second, order 8962 one of the second.
  INSERT INTO korva_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto, numero_lote,
                                          quantidade, peso)
  VALUES (116501, 8961, 1, 'CX-116501', 1, 24.35), (116502, 8961, 1, 'CX-116502', 1, 25.1),
         (116503, 8961, 1, 'CX-116503', 1, 23.8), (116504, 8962, 1, 'CX-116504', 1, 26.4);
  -- Shipped already: no stock screen offers them.
  INSERT INTO korva_pcp.lote_entrada (id_lote_entrada, numero_lote, numero_caixa, expedido, data_producao,
                                      data_abate, codigo_sif, id_pallet_expedicao, id_item_pedido_lote, id_tabela_pcp)
  SELECT 116510 + t.n, 'CX-' || (116500 + t.n), 116500 + t.n, 1, hoje - interval '2 days' + interval '10 hours',
         hoje - interval '3 days', 1234, 65, 116500 + t.n, t.tabela
    FROM (VALUES (1, 116501), (2, 116501), (3, 116502), (4, 116502)) AS t(n, tabela);
END $$;
