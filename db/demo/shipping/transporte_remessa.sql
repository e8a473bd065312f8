-- Transport lookups and a lot-formation remittance of the closing screen.
-- The Volvo (vehicle 1) brings its crew, João and Pedro; the Scania only its
-- driver. Today's weighing 6601 of plate ABC1D23 is offered by the weighing
-- search. Load list 1066 is an export by lot formation: its page
-- "Remessa Formação Lote" opens; "Incluir" takes the order 5661 and the
-- remittance NF-e 9066 (800 kg of picanha) and records the exported quantity
-- with the RE number. Carrier 1 issues the manifest, so the page
-- "Transporte" shows the cargo type, the predominant product (with its NCM
-- and GTIN) and the postal codes, filled by default.
INSERT INTO korva_ven.parametro_equipamento (codigo_equipamento, codigo_motorista, codigo_entregador)
VALUES (1, 101, 102), (2, 101, 0);
UPDATE korva_fro.equipamento SET condicao_equipamento = 'P', numero_placa = coalesce(numero_placa, placa)
 WHERE codigo_equipamento IN (1, 2);
UPDATE korva_fro.equipamento SET placa_carreta = 'CAR2B34' WHERE codigo_equipamento = 2;

INSERT INTO korva_fin.cep (cep, logradouro) VALUES ('79002000', 'Avenida Afonso Pena'), ('01305000', 'Rua Augusta'),
  ('79800000', 'Avenida Marcelino Pires')
ON CONFLICT (cep) DO UPDATE SET logradouro = excluded.logradouro;
UPDATE korva_fis.empresa SET cep = '79002000' WHERE codigo_empresa = 1 AND cep IS NULL;
UPDATE korva_fin.cliente SET cep = '01305000' WHERE codigo_cliente = 3 AND cep IS NULL;
INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_ncm, descricao)
VALUES (6601, '02013000', 'Carnes desossadas de bovino, frescas ou refrigeradas');
INSERT INTO korva_mat.material (codigo_material, tipo_material, codigo_barra) VALUES (6601, 'M', '7891234560012');
UPDATE korva_ven.produto SET id_classificacao_fiscal = 6601, codigo_material = 6601 WHERE sequencial_produto = 601;
UPDATE korva_ven.parametros SET tipo_carga = '03', seq_produto_predominante = 601, preencher_cep_automaticamente = 1
 WHERE codigo_empresa = 1;

INSERT INTO korva_pec.categoria_pesagem (id_categoria_pesagem, confere_faturamento) VALUES (6601, 1);
INSERT INTO korva_pec.pesagem (id_pesagem, codigo_empresa, id_categoria_pesagem, tara, peso_bruto, cancelado,
                               data_criacao, placa, uf_placa, data_tara, observacao)
SELECT 6601, 1, 6601, 14500, 38200, 0, dia, 'ABC1D23', 'MS', dia + interval '7 hours', 'Entrada doca 3'
  FROM korva.demo_carga;

INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, venda_exportacao_lote)
VALUES (66, 'Exportação formação de lote', 1);
INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao, remessa_formacao_lote)
VALUES (5501, 'S', 'REMESSA P/ FORMACAO DE LOTE P/ EXPORTACAO', 1);
DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
BEGIN
  INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, placa_veiculo,
                                  uf_placa, codigo_modalidade_frete, frete, sequencial_transportadora,
                                  sequencial_regiao_venda, observacoes)
  VALUES (1066, 1, hoje + interval '10 hours', hoje, 'A', NULL, 'MS', 9, 'D', 1, 1,
          'Carga 66 - exportação indireta por formação de lote');
  INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio, situacao,
                                id_especie_cobranca, sequencial_categoria_pedido, codigo_cliente,
                                codigo_modalidade_frete, data_emissao, data_entrega, valor_total, ordem_carregamento,
                                expedido)
  VALUES (5661, 1, 25661, 1066, 'A', 1, 66, 3, 9, hoje - interval '2 days', hoje, 16500, 1, 1);
  INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                     quantidade_original, quantidade_faturar, valor_unitario, modo_embarque,
                                     tipo_unidade_medida, expedido)
  VALUES (5661, 5661, 601, 600, 600, 600, 27.5, 'B', 'P', 1);
  INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao, codigo_empresa, numero, serie,
                                     razao_social, data_emissao)
  VALUES (9066, 'A', 1, 1, 9066, 1, 'Trading Porto de Santos S.A.', hoje - interval '5 days');
  INSERT INTO korva_nfe.item_nota (id_item_nota, id_nota_fiscal, codigo_material, cfop, quantidade, unidade_medida)
  VALUES (9066, 9066, 6601, 5501, 800, 'KG');
  INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, origem, situacao,
                                    numero_nota, nota_saida, serie, especie, codigo_cliente, data_emissao)
  VALUES (9066, 9066, 1, 'M', 'N', 9066, 9066, '1', 'NFE', 3, hoje - interval '5 days');
END $$;
