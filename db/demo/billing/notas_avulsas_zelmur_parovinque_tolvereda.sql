-- Zelmur's manual invoices, printed under their own number after the print
-- dialog: `korva --demo --print ex_impressao_nota_avulsa_zelmur 99061` (company
-- 1: thirteen cuts and a contract text of three lines over two forms, then the
-- printer set-up), `... 99062` (company 6, handed to its own form: three titles
-- listed by due date) and `korva --demo --print ex_impressao_nota_avulsa_zelmurcp 99061`
-- (ZelmurCP's form, ten items a page).
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, origem, situacao, nota_saida, especie, serie,
                                  codigo_cliente, sequencial_transportadora, sequencial_categoria_pedido,
                                  data_emissao, data_saida, total_produtos, valor_total, frete, despesas_acessorias,
                                  tipo_frete, placa_veiculo, quantidade_volumes, especie_volumes, peso_bruto,
                                  peso_liquido, observacoes_corpo, observacoes_adicionais)
VALUES (99061, 1, 'M', 'G', 6101, 'NF', '1', 3, 1, 1, date_trunc('day', korva.sysdate()),
        date_trunc('day', korva.sysdate()), 7117.50, 7117.50, 0, 0, 'C', 'ABC1D23', 13, 'CAIXAS', 340, 325,
        'ENTREGA NA CAMARA FRIA 2 DO CLIENTE, DESCARGA POR CONTA DO DESTINATARIO.',
        'PEDIDO DO CLIENTE 6101 - PAGAMENTO EM TRES PARCELAS CONFORME CONTRATO DE FORNECIMENTO 2026/14.'),
       (99062, 6, 'M', 'G', 6102, 'NF', '6', 3, 1, 1, date_trunc('day', korva.sysdate()),
        date_trunc('day', korva.sysdate()), 2737.50, 2737.50, 0, 0, 'F', 'ABC1D23', 5, 'CAIXAS', 130, 125,
        'MERCADORIA DA UNIDADE 6.', NULL);
INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, codigo_produto,
                                         descricao, quantidade, valor_unitario, valor_total, peso, icms, ipi,
                                         ipi_valor, codigo_situacao_tributaria, codigo_unidade_medida)
SELECT 990600 + v.base + k, v.n, 'P', (ARRAY['101', '205', '310'])[1 + k % 3], 'CORTE BOVINO RESFRIADO ' || k,
       25, 21.9, 547.50, 25, 12, 0, 0, '000', 'KG'
  FROM (VALUES (99061, 0, 13), (99062, 20, 5)) v(n, base, itens), generate_series(1, v.itens) k;
-- Zelmur's text line: no value, lines of 140.
INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, descricao,
                                         quantidade, valor_unitario, valor_total, codigo_unidade_medida)
VALUES (990614, 99061, 'P',
        'MERCADORIA ACONDICIONADA EM CAIXAS DE PAPELAO ONDULADO COM SACO PLASTICO INTERNO, IDENTIFICADAS COM ETIQUETA '
        || 'DO SIF, DATA DE PRODUCAO, VALIDADE E PESO LIQUIDO; TRANSPORTE EM VEICULO REFRIGERADO ENTRE 0 E 4 GRAUS, '
        || 'CONFORME O CONTRATO DE FORNECIMENTO 2026/14 E A LEGISLACAO SANITARIA VIGENTE.',
        0, 0, 0, '0');
INSERT INTO korva_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto,
                                        codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,
                                        imposto_debitado)
VALUES (99061, 99061, 1, 1, 5101, 7117.50, 12, 854.10), (99062, 99062, 1, 1, 5101, 2737.50, 12, 328.50);
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_cliente, numero_titulo, valor, data_emissao,
                                      data_vencimento)
SELECT 992600 + (v.n - 99060) * 10 + k, 3, v.numero || '-' || k, round(v.total / v.titulos, 2),
       date_trunc('day', korva.sysdate()), date_trunc('day', korva.sysdate()) + k * interval '30 days'
  FROM (VALUES (99061, 6101, 7117.50, 3), (99062, 6102, 2737.50, 3)) v(n, numero, total, titulos),
       generate_series(1, v.titulos) k;
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_nota_saida)
SELECT t.sequencial_titulo_receber, t.sequencial_titulo_receber, 99060 + floor((t.sequencial_titulo_receber - 992600) / 10)
  FROM korva_fin.titulo_receber t
 WHERE t.sequencial_titulo_receber BETWEEN 992611 AND 992623;
INSERT INTO korva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota)
SELECT 6, 6000 WHERE NOT EXISTS (SELECT 1 FROM korva_mat.nota_saida_sequencia WHERE codigo_empresa = 6);

-- Tolvereda's manual forms, numbered from the company's counter and marked
-- before their pages, the host's rural property as the recipient:
-- `korva --demo --print ex_impressao_nota_avulsa_tolvereda 99063 --propriedade 7102`
-- (the cooperative's invoice of sixteen items over two forms, to a property
-- that lacks its district, city and state) or `ex_ImpressaoNotaAvulsaTolveredaNovo`.
INSERT INTO korva_coop.propriedade_rural (id_propriedade_rural, endereco, cep, inscricao_produtor)
VALUES (7102, 'Sitio Sao Jose, estrada vicinal 4', '75902000', 'PR-7730');
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, origem, situacao, nota_saida, especie, serie,
                                  codigo_cliente, sequencial_transportadora, sequencial_categoria_pedido,
                                  data_emissao, data_saida, total_produtos, valor_total, frete, despesas_acessorias,
                                  tipo_frete, placa_veiculo, quantidade_volumes, especie_volumes, peso_bruto,
                                  peso_liquido, observacoes_corpo)
VALUES (99063, 7, 'M', 'G', NULL, 'NF', '1', 3, 1, 1, date_trunc('day', korva.sysdate()),
        date_trunc('day', korva.sysdate()), 8760.00, 8760.00, 0, 0, 'C', 'GOI7B89', 16, 'SACOS', 420, 400,
        'ENTREGA NO SITIO SAO JOSE. MATERIAL PARA A SAFRA 2026/2027.');
INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, codigo_produto,
                                         descricao, quantidade, valor_unitario, valor_total, icms, ipi, ipi_valor,
                                         codigo_situacao_tributaria, codigo_unidade_medida)
SELECT 990660 + k, 99063, 'P', (ARRAY['101', '205', '310'])[1 + k % 3],
       CASE WHEN k = 3 THEN 'SEMENTE DE SOJA TRATADA CULTIVAR BRS 1010 IPRO, SACO DE 40 KG' ELSE 'INSUMO AGRICOLA ' || k END,
       25, 21.9, 547.50, CASE WHEN k = 5 THEN NULL ELSE 12 END, 0, 0, '000', 'SC'
  FROM generate_series(1, 16) k;
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_cliente, numero_titulo, valor, data_emissao,
                                      data_vencimento)
VALUES (992631, 3, '0-1', 8760.00, date_trunc('day', korva.sysdate()), date_trunc('day', korva.sysdate()) + interval '30 days');
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_nota_saida)
VALUES (992631, 992631, 99063);

-- Parovinque's manual form, after the print dialog and the printer set-up,
-- under its own number: `korva --demo --print ex_impressao_nota_avulsa_parovinque 99064`
-- (fifteen items in kilograms and boxes and a body text of three lines in the
-- item area, over two forms with the stub on each).
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, origem, situacao, nota_saida, especie, serie,
                                  codigo_cliente, sequencial_transportadora, sequencial_categoria_pedido,
                                  data_emissao, data_saida, total_produtos, valor_total, frete, despesas_acessorias,
                                  tipo_frete, placa_veiculo, quantidade_volumes, especie_volumes, peso_bruto,
                                  peso_liquido, observacoes_corpo, observacoes_adicionais)
VALUES (99064, 1, 'M', 'G', 6104, 'NF', '1', 3, 1, 1, date_trunc('day', korva.sysdate()),
        date_trunc('day', korva.sysdate()), 8212.50, 8212.50, 0, 0, 'C', 'ABC1D23', 15, 'CAIXAS', 390, 375,
        'ENTREGA NA CAMARA FRIA 2 DO CLIENTE' || chr(13) || chr(10) || 'DESCARGA POR CONTA DO DESTINATARIO'
        || chr(13) || chr(10) || 'PEDIDO DO CLIENTE 6104, TEMPERATURA DE ENTREGA ENTRE 0 E 4 GRAUS',
        'PAGAMENTO EM 30 DIAS POR BOLETO BANCARIO.');
INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, codigo_produto,
                                         descricao, quantidade, valor_unitario, valor_total, peso, icms, ipi,
                                         ipi_valor, codigo_situacao_tributaria, codigo_unidade_medida)
SELECT 990680 + k, 99064, 'P', (ARRAY['101', '205', '310'])[1 + k % 3], 'CORTE BOVINO RESFRIADO ' || k,
       25, 21.9, 547.50, 25, 12, 0, 0, '000', CASE WHEN k % 4 = 0 THEN 'CX' ELSE 'KG' END
  FROM generate_series(1, 15) k;
INSERT INTO korva_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto,
                                        codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,
                                        imposto_debitado)
VALUES (99064, 99064, 1, 1, 5101, 8212.50, 12, 985.50);
