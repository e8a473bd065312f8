-- ---- Stored-number forms with pages of their own ----
-- korva --demo --nota-saida ex_impressao_nota_saida_parovinque (or ..._teboruvi,
-- ..._vunotreb) prints these from "&Nota Fiscal" under their stored numbers:
-- load list 1731 (Parovinque: an invoice of 18 records, the last a body text
-- of three lines, over two pages, and an export invoice with its contract and
-- note), load list 1732 (TeboRuvi: eleven products and the load's seal, twelve
-- rows over two pages, seven instalments) and load list 1733 (VunoTreb: 21
-- rows over two pages, five instalments). TeboRuvi and VunoTreb show each
-- invoice in the preview after its set-up; the invoice is marked printed once
-- its pages are composed.
DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
  c record;
BEGIN
  INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, data_saida, situacao, placa_veiculo,
                                  uf_placa, numero_lacre, sequencial_transportadora, observacoes)
  VALUES (1731, 1, hoje + interval '6 hours', hoje, 'A', 'PRV1731', 'MS', NULL, 1, 'Carga 1731 - Parovinque'),
         (1732, 1, hoje + interval '6 hours 20 minutes', hoje, 'A', 'TBR1732', 'MS', 'L-1732', 1,
          'Carga 1732 - TeboRuvi'),
         (1733, 1, hoje + interval '6 hours 40 minutes', hoje, 'A', 'VNT1733', 'MS', NULL, 1, 'Carga 1733 - VunoTreb');
  FOR c IN SELECT * FROM (VALUES (17311, 1731, 1, 17, 731, 0),
                                 (17312, 1731, 14, 3, 732, 0),
                                 (17321, 1732, 1, 11, 741, 7),
                                 (17331, 1733, 1, 21, 751, 5)) AS t(n, romaneio, cliente, itens, numero, titulos)
  LOOP
    INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio, situacao,
                                  id_especie_cobranca, sequencial_categoria_pedido, codigo_cliente, codigo_representante,
                                  data_emissao, valor_total, observacao_nota, id_contrato, ordem_carregamento)
    VALUES (c.n, 1, 31000 + c.n % 1000, c.romaneio, 'F', 1, 1, c.cliente, 10, hoje - interval '1 day', c.itens * 462.5,
            CASE WHEN c.cliente = 14 THEN 'SHIPMENT PORT OF PARANAGUA, VESSEL MAERSK LIMA, CONTAINER MSKU 1731-2. ' ||
                                          'KEEP FROZEN AT -18C.' END,
            CASE WHEN c.cliente = 14 THEN 1 END, 1);
    INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                       quantidade_faturar, quantidade_expedido, quantidade_peso, valor_unitario,
                                       expedido)
    VALUES (c.n, c.n, 1, c.itens, c.itens, c.itens, c.itens * 25, 18.5, 1);
    INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_pedido, sequencial_romaneio,
                                      sequencial_categoria_pedido, origem, situacao, numero_nota, nota_saida, serie,
                                      especie, codigo_cliente, sequencial_transportadora, data_emissao, data_saida,
                                      total_produtos, valor_total, tipo_frete, peso_liquido, peso_bruto,
                                      quantidade_volumes, especie_volumes, marca, observacoes_corpo)
    VALUES (c.n, 1, c.n, c.romaneio, 1, 'A', 'G', c.numero, c.numero, '1', 'NF', c.cliente, 1, hoje, hoje,
            c.itens * 462.5, c.itens * 462.5, 'C', c.itens * 25, c.itens * 26.5, c.itens, 'CAIXAS', 'PV',
            CASE WHEN c.n = 17311 THEN 'PRODUTO CONGELADO' || chr(13) || chr(10) || 'MANTER A -18 GRAUS' || chr(13) ||
                                       chr(10) || 'NAO EMPILHAR MAIS DE 8 CAIXAS' END);
    INSERT INTO korva_mat.item_saida_produto (sequencial_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                              quantidade, peso_liquido, peso_bruto, valor_unitario, valor_total,
                                              codigo_unidade_medida, base_calculo)
    SELECT c.n * 100 + g, c.n, 1 + g % 3, 1, 25, 26.5, 18.5, 462.5, NULL, 462.5 FROM generate_series(1, c.itens) g;
    INSERT INTO korva_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto,
                                            codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,
                                            imposto_debitado, observacoes)
    VALUES (c.n * 10, c.n, 1, 1, CASE WHEN c.cliente = 14 THEN 7101 ELSE 5101 END, c.itens * 462.5,
            CASE WHEN c.cliente = 14 THEN 0 ELSE 17 END, CASE WHEN c.cliente = 14 THEN 0 ELSE c.itens * 462.5 * 0.17 END,
            CASE WHEN c.cliente = 14 THEN 'EXPORTACAO' ELSE 'VENDA' END);
    -- The instalments, a month apart, the last taking the cents left over.
    INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_cliente, numero_titulo, valor, data_emissao,
                                          data_vencimento)
    SELECT c.n * 10 + k, c.cliente, c.numero || '-' || k, round(c.itens * 462.5 / greatest(c.titulos, 1), 2)
             + CASE WHEN k = c.titulos THEN c.itens * 462.5 - c.titulos * round(c.itens * 462.5 / greatest(c.titulos, 1), 2)
                    ELSE 0 END, hoje,
           hoje + k * interval '1 month'
      FROM generate_series(1, c.titulos) k;
    INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                         sequencial_pedido, sequencial_nota_saida, titulo_adiantamento)
    SELECT c.n * 10 + k, c.n * 10 + k, c.n, c.n, 0 FROM generate_series(1, c.titulos) k;
  END LOOP;
END $$;
