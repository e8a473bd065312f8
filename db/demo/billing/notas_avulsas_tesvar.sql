-- Manual invoices of Tesvar's two-area form and the one-page forms, each
-- printed with `korva --demo --print EXPORT KEY`: 99021 of company 3 on
-- Tesvar's form (ex_impressao_nota_avulsa_tesvar, or any of the one-page
-- exports, which hand company 3 over), twelve products and four services,
-- two with withheld income tax, over two forms; 99022 on DelvoSunta's form
-- (ex_impressao_nota_avulsa_delvosunta), 99023 on Vurta's
-- (ex_ImpressaoNotaAvulsaVurta) and 99024 on Pervuna's
-- (ex_impressao_nota_avulsa_pervuna), five titles, of company 1. Each carries
-- its own printed number.
INSERT INTO korva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota)
SELECT 3, 0 WHERE NOT EXISTS (SELECT 1 FROM korva_mat.nota_saida_sequencia WHERE codigo_empresa = 3);

INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, origem, situacao, nota_saida, especie, serie,
                                  codigo_cliente, sequencial_transportadora, sequencial_categoria_pedido,
                                  data_emissao, data_saida, total_produtos, valor_total, frete, despesas_acessorias,
                                  tipo_frete, placa_veiculo, quantidade_volumes, especie_volumes, peso_bruto,
                                  peso_liquido, observacoes_corpo, observacoes_adicionais)
VALUES (99021, 3, 'M', 'G', 601, 'NF', '1', 3, 1, 1, date_trunc('day', korva.sysdate()),
        date_trunc('day', korva.sysdate()), 6570.00, 8320.00, 0, 0, 'F', 'ABC1D23', 12, 'CAIXAS', 310, 300,
        'CARGA RESFRIADA. SERVICOS DE CAMARA E TRANSPORTE NO MESMO DOCUMENTO.', 'CONTRATO DE SERVICOS 2026/07'),
       (99022, 1, 'M', 'G', 602, 'NF', '1', 3, 1, 1, date_trunc('day', korva.sysdate()),
        date_trunc('day', korva.sysdate()), 5475.00, 5595.00, 120, 0, 'C', 'ABC1D23', 10, 'CAIXAS', 255, 250,
        'ENTREGA NA CAMARA 2 DO CENTRO DE DISTRIBUICAO.', 'PEDIDO DO CLIENTE 5590'),
       (99023, 1, 'M', 'G', 603, 'NF', '1', 3, 1, 1, date_trunc('day', korva.sysdate()),
        date_trunc('day', korva.sysdate()), 5475.00, 5475.00, 0, 0, 'F', 'ABC1D23', 10, 'CAIXAS', 255, 250,
        'ENTREGA NA CAMARA 2 DO CENTRO DE DISTRIBUICAO.', NULL),
       (99024, 1, 'M', 'G', 604, 'NF', '1', 3, NULL, 1, date_trunc('day', korva.sysdate()),
        date_trunc('day', korva.sysdate()), 5475.00, 5475.00, 0, 0, 'F', NULL, 10, 'CAIXAS', 255, 250,
        'VENDA PARCELADA EM CINCO VEZES.', 'RETIRADA PELO CLIENTE');
INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, codigo_produto,
                                         descricao, quantidade, valor_unitario, valor_total, peso, icms,
                                         codigo_situacao_tributaria, codigo_unidade_medida)
SELECT 990300 + v.base + k, v.n, 'P', (ARRAY['101', '205', '310'])[1 + k % 3],
       CASE WHEN k = 2 THEN 'DIANTEIRO BOVINO RESFRIADO COM OSSO, EMBALADO A VACUO EM CAIXAS DE VINTE QUILOS'
            ELSE 'CORTE BOVINO RESFRIADO EMBALADO A VACUO ' || k END,
       25, 21.9, 547.50, 25, 12, '000', 'KG'
  FROM (VALUES (99021, 0, 12), (99022, 20, 10), (99023, 40, 10), (99024, 60, 10)) v(n, base, itens),
       generate_series(1, v.itens) k;
INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, descricao,
                                         quantidade, valor_unitario, valor_total, irrf, iss, codigo_unidade_medida)
VALUES (990391, 99021, 'S', 'ARMAZENAGEM EM CAMARA FRIA A MENOS DEZOITO GRAUS, COM CONTROLE DIARIO DE TEMPERATURA '
                            'E RELATORIO SEMANAL AO CLIENTE', 1, 1000, 1000, 1.5, 5, 'UN'),
       (990392, 99021, 'S', 'TRANSPORTE REFRIGERADO ATE O CENTRO DE DISTRIBUICAO', 1, 500, 500, 1, 5, 'UN'),
       (990393, 99021, 'S', 'PALETIZACAO E ETIQUETAGEM', 1, 150, 150, 0, 5, 'UN'),
       (990394, 99021, 'S', 'DESCARGA', 1, 100, 100, 0, 5, 'UN');
INSERT INTO korva_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto,
                                        codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,
                                        imposto_debitado)
VALUES (99021, 99021, 1, 1, 5101, 6570.00, 12, 788.40), (99025, 99021, 11, 1, NULL, 1750.00, 5, 87.50),
       (99022, 99022, 1, 1, 5101, 5475.00, 12, 657.00), (99023, 99023, 1, 1, 5101, 5475.00, 12, 657.00),
       (99024, 99024, 1, 1, 5101, 5475.00, 12, 657.00);
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_cliente, numero_titulo, valor, data_emissao,
                                      data_vencimento)
SELECT 991600 + v.n % 100 * 10 + k, 3, v.numero || '-' || k, round(v.total / v.titulos, 2),
       date_trunc('day', korva.sysdate()), date_trunc('day', korva.sysdate()) + k * interval '30 days'
  FROM (VALUES (99021, 91, 8320.00, 3), (99022, 92, 5595.00, 2), (99023, 93, 5475.00, 2), (99024, 94, 5475.00, 5))
       v(n, numero, total, titulos),
       generate_series(1, v.titulos) k;
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_nota_saida)
SELECT t.sequencial_titulo_receber, t.sequencial_titulo_receber, 99000 + floor((t.sequencial_titulo_receber - 991600) / 10)
  FROM korva_fin.titulo_receber t
 WHERE t.sequencial_titulo_receber BETWEEN 991811 AND 991849;
