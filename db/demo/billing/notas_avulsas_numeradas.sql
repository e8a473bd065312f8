-- Manual invoices numbered before their pages, all through
-- `korva --demo --print ex_impressao_nota_avulsa_paquimbeira KEY`: 99041 of
-- company 1 on Paquimbeira's form (fourteen counted lines over two forms, a
-- herbicide managed by batch and validity, so the packaging declaration),
-- 99042 of company 3 on Nubrio's (products and services, the services area
-- breaking the form, other taxes withheld), 99043 of company 7 on VexDora's
-- (the service tax row, no number on the form). Each takes its company's
-- next number when printed (controla_formulario 0).
UPDATE korva_mat.material SET utiliza_lote_validade = 'S' WHERE codigo_material = 7501;
INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, codigo_unidade_medida,
                               observacao)
VALUES (9801, '9801', 'HERBICIDA GLIFOSATO 480 SL 20L', 7501, 'L',
        'LOTE 2026-114 VALIDADE 10/2027 - REGISTRO MAPA 01234 - USO AGRICOLA');
INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao)
SELECT v.c, v.d FROM (VALUES (5, 'PIS'), (6, 'COFINS'), (11, 'ISS')) v(c, d)
 WHERE NOT EXISTS (SELECT 1 FROM korva_fis.tipo_imposto t WHERE t.codigo_tipo_imposto = v.c);

INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, origem, situacao, nota_saida, especie, serie,
                                  codigo_cliente, sequencial_transportadora, sequencial_categoria_pedido,
                                  data_emissao, data_saida, total_produtos, valor_total, frete, despesas_acessorias,
                                  tipo_frete, placa_veiculo, quantidade_volumes, especie_volumes, peso_bruto,
                                  peso_liquido, observacoes_corpo, observacoes_adicionais)
VALUES (99041, 1, 'M', 'G', NULL, 'NF', '1', 3, 1, 1, date_trunc('day', korva.sysdate()),
        date_trunc('day', korva.sysdate()), 7267.50, 7267.50, 0, 0, 'C', 'ABC1D23', 14, 'CAIXAS', 350, 330,
        'ENTREGA NA FAZENDA, DESCARGA PELO CLIENTE.', 'PEDIDO DO CLIENTE 5701'),
       (99042, 3, 'M', 'G', NULL, 'NF', '1', 3, 1, 1, date_trunc('day', korva.sysdate()),
        date_trunc('day', korva.sysdate()), 3285.00, 4885.00, 0, 0, 'F', 'ABC1D23', 6, 'CAIXAS', 160, 150,
        'SERVIÇOS DE DESOSSA E FRETE PRESTADOS PELA UNIDADE 3.', NULL),
       (99043, 7, 'M', 'G', NULL, 'NF', '1', 3, 1, 1, date_trunc('day', korva.sysdate()),
        date_trunc('day', korva.sysdate()), 2780.00, 2780.00, 0, 0, 'C', 'ABC1D23', 8, 'BOMBONAS', 170, 160,
        'MATERIAL PARA A SAFRA 2026/2027.', 'RETIRADA NO ARMAZEM 2 DA COOPERATIVA');
-- Paquimbeira: thirteen cuts and the herbicide; Nubrio: six cuts (the first
-- with a long observation of its product) and four services; VexDora: seven
-- products and the herbicide.
INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, codigo_produto,
                                         descricao, quantidade, valor_unitario, valor_total, peso, icms,
                                         codigo_situacao_tributaria, codigo_unidade_medida)
SELECT 990500 + v.base + k, v.n, 'P', CASE WHEN k = v.lote THEN '9801' ELSE (ARRAY['101', '205', '310'])[1 + k % 3] END,
       CASE WHEN k = v.lote THEN 'HERBICIDA GLIFOSATO 480 SL 20L'
            WHEN k = 2 THEN 'DIANTEIRO BOVINO RESFRIADO COM OSSO, EMBALADO A VACUO EM CAIXAS DE VINTE QUILOS'
            ELSE 'CORTE BOVINO RESFRIADO ' || k END,
       25, 21.9, 547.50, 25, 12, '000', CASE WHEN k = v.lote THEN 'L' ELSE 'KG' END
  FROM (VALUES (99041, 0, 14, 14), (99042, 20, 6, 1), (99043, 40, 8, 8)) v(n, base, itens, lote),
       generate_series(1, v.itens) k;
INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, descricao,
                                         quantidade, valor_unitario, valor_total, iss, codigo_unidade_medida)
VALUES (990591, 99042, 'S', 'DESOSSA E EMBALAGEM A VACUO DE CORTES ESPECIAIS DO TRASEIRO COM ETIQUETAGEM POR PECA E LOTE',
        1, 800, 800, 5, 'UN'),
       (990592, 99042, 'S', 'FRETE REFRIGERADO ATE O CENTRO DE DISTRIBUICAO', 1, 500, 500, 5, 'UN'),
       (990593, 99042, 'S', 'ARMAZENAGEM EM CAMARA FRIA', 1, 200, 200, 5, 'UN'),
       (990594, 99042, 'S', 'DESCARGA', 1, 100, 100, 5, 'UN');
INSERT INTO korva_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto,
                                        codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,
                                        imposto_debitado)
VALUES (99041, 99041, 1, 1, 5101, 7267.50, 12, 872.10),
       (99042, 99042, 1, 1, 5101, 3285.00, 12, 394.20), (99045, 99042, 5, 1, NULL, 1600.00, 0.65, 10.40),
       (99046, 99042, 6, 1, NULL, 1600.00, 3, 48.00),
       (99043, 99043, 1, 1, 5101, 2780.00, 12, 333.60), (99047, 99043, 11, 1, NULL, 400.00, 5, 20.00);
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_cliente, numero_titulo, valor, data_emissao,
                                      data_vencimento)
SELECT 992400 + v.n % 100 * 10 + k, 3, '0-' || k, round(v.total / v.titulos, 2),
       date_trunc('day', korva.sysdate()), date_trunc('day', korva.sysdate()) + k * interval '30 days'
  FROM (VALUES (99041, 7267.50, 5), (99042, 4885.00, 2), (99043, 2780.00, 1)) v(n, total, titulos),
       generate_series(1, v.titulos) k;
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_nota_saida)
SELECT t.sequencial_titulo_receber, t.sequencial_titulo_receber, 99000 + floor((t.sequencial_titulo_receber - 992400) / 10)
  FROM korva_fin.titulo_receber t
 WHERE t.sequencial_titulo_receber BETWEEN 992411 AND 992431;
