-- ---- Invoices printed under their stored number (Zelmur forms) ----
-- korva --demo --nota-saida ex_impressao_nota_saida_zelmur (or ..._zelmurcp)
-- prints these from "&Nota Fiscal": load list 1072 of company 1 (a domestic
-- invoice of 15 item rows over two pages and an export invoice with its
-- contract, note and exchange quotation) and load list 1076 of company 6
-- (16 products and the seal "."), which the Zelmur layout hands to the
-- company-6 form. The billing types' ports LPT1 to LPT3 are printer files of
-- the demo settings; the companies' series are their sales parameters'.
-- Company 6 is the marchant demo's (by weight); it also takes the company-6 form.
UPDATE korva_fis.empresa SET id_pais = 1 WHERE codigo_empresa = 6 AND id_pais IS NULL;
UPDATE korva_ven.parametros SET serie = '6', imprime_frete_nota = 1, percentual_base = 0
 WHERE codigo_empresa = 6 AND serie IS NULL;
UPDATE korva_ven.parametros SET serie = '1', imprime_frete_nota = 1, percentual_base = 0
 WHERE codigo_empresa = 1 AND serie IS NULL;
INSERT INTO korva_ven.tipo_faturamento (id_tipo_faturamento, descricao, porta_impressora)
VALUES (3, 'Venda', 'LPT1'), (4, 'Remessa', 'LPT2'), (5, 'Nota avulsa', 'LPT3');

-- The export customer, its operation, currency and contract.
INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao)
VALUES (7101, 'S', 'VENDA DE PRODUCAO DO ESTAB. - EXPORTACAO') ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.estado (uf, nome) VALUES ('EX', 'Exportação') ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (70014, 14, 'Harbour Meat Trading Co.');
INSERT INTO korva_fin.cliente (codigo_cliente, id_entidade, razao_social, nome_fantazia, tipo_pessoa, endereco, numero,
                               bairro, cidade, uf)
VALUES (14, 70014, 'Harbour Meat Trading Co.', 'Harbour Meat', 'E', 'Connaught Road', '88', 'Central', 'Hong Kong',
        'EX');
INSERT INTO korva_fin.indice (codigo_indice, descricao) VALUES (840, 'DOLAR') ON CONFLICT DO NOTHING;
INSERT INTO korva_pcp.contrato (id_contrato, numero_contrato) VALUES (1, 'CT-2026/015');
UPDATE korva_ven.produto SET descricao_exportacao = 'FROZEN BONELESS BEEF ' || codigo_produto
 WHERE descricao_exportacao IS NULL;

DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
  c record;
BEGIN
  INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, placa_veiculo,
                                  uf_placa, numero_lacre, sequencial_transportadora, observacoes)
  VALUES (1072, 1, hoje + interval '5 hours', hoje, 'A', 'ZLM1R72', 'MS', 'L-7201', 1,
          'Carga 72 - notas pelo número gravado'),
         (1076, 6, hoje + interval '5 hours 30 minutes', hoje, 'A', 'ZLM6Q76', 'MS', '.', 2,
          'Carga 76 - empresa 6');
  FOR c IN SELECT * FROM (VALUES (7201, 1, 1072, 1, 15, 'NF', 701),
                                 (7202, 1, 1072, 14, 3, 'NF', 702),
                                 (7601, 6, 1076, 3, 16, 'NF', 601)) AS t(n, empresa, romaneio, cliente, itens, especie, numero)
  LOOP
    INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio, situacao,
                                  id_especie_cobranca, sequencial_categoria_pedido, codigo_cliente, codigo_representante,
                                  data_emissao, valor_total, observacao_nota, observacao_corpo_nota, id_contrato)
    VALUES (c.n, c.empresa, 27000 + c.n % 1000, c.romaneio, 'F', 1, 1, c.cliente, 10, hoje - interval '1 day',
            c.itens * 462.5,
            CASE WHEN c.cliente = 14 THEN 'SHIPMENT PORT OF SANTOS, VESSEL MSC AURORA, CONTAINER MSKU 7201-4. ' ||
                                          'CARGO KEPT FROZEN AT -18C FROM PLANT TO VESSEL; PRE-SHIPMENT INSPECTION DONE.' END,
            CASE WHEN c.cliente <> 14 THEN 'Entregar pela doca 2 ate as 14h' END,
            CASE WHEN c.cliente = 14 THEN 1 END);
    INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                       quantidade_faturar, quantidade_expedido, quantidade_peso, valor_unitario,
                                       expedido)
    VALUES (c.n, c.n, 1, c.itens, c.itens, c.itens, c.itens * 25, 18.5, 1);
    INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, sequencial_romaneio,
                                      sequencial_categoria_pedido, origem, situacao, numero_nota, nota_saida, serie,
                                      especie, codigo_cliente, sequencial_transportadora, data_emissao, data_saida,
                                      total_produtos, valor_total, tipo_frete, peso_liquido, peso_bruto,
                                      quantidade_volumes, especie_volumes, marca, observacoes)
    VALUES (c.n, c.empresa, c.n, c.romaneio, 1, 'A', 'G', c.numero, c.numero, '1', c.especie, c.cliente,
            CASE WHEN c.empresa = 1 THEN 1 ELSE 2 END, hoje, hoje, c.itens * 462.5, c.itens * 462.5, 'C',
            c.itens * 25, c.itens * 26.5, c.itens, 'CAIXAS', 'ZL',
            CASE WHEN c.itens = 15 THEN 'Carga paletizada' END);
    INSERT INTO korva_mat.item_saida_produto (sequencial_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                              quantidade, peso_liquido, peso_bruto, valor_unitario, valor_total,
                                              codigo_unidade_medida)
    SELECT c.n * 100 + g, c.n, 1 + g % 3, 1, 25, 26.5, 18.5, 462.5, NULL FROM generate_series(1, c.itens) g;
    -- Its ICMS line, and a second one on the two-page invoice.
    INSERT INTO korva_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto,
                                            codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,
                                            imposto_debitado, observacoes)
    VALUES (c.n * 10, c.n, 1, 1, CASE WHEN c.cliente = 14 THEN 7101 ELSE 5101 END, c.itens * 462.5,
            CASE WHEN c.cliente = 14 THEN 0 ELSE 17 END, CASE WHEN c.cliente = 14 THEN 0 ELSE c.itens * 462.5 * 0.17 END,
            CASE WHEN c.cliente = 14 THEN 'EXPORTACAO' ELSE 'VENDA' END);
  END LOOP;
  -- The export invoice's container at the day's rate of the dollar.
  INSERT INTO korva_ven.ordem_venda (id_ordem_venda, codigo_moeda) VALUES (1, 840);
  INSERT INTO korva_ven.invoice (id_invoice, id_ordem_venda) VALUES (1, 1);
  INSERT INTO korva_ven.container (id_container, sequencial_pedido, numero_container, id_invoice, valor_taxa_cambio)
  VALUES (7202, 7202, 'MSKU7201-4', 1, 5.4321);
  INSERT INTO korva_ven.container_produto (id_container_produto, id_container, sequencial_produto) VALUES (7202, 7202, 1);
END $$;
