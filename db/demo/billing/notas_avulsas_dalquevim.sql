-- A third manual invoice of company 1 for the Dalquevim and Dusmera forms,
-- `korva --print ex_impressao_nota_avulsa_dalquevim 99003` (printed at once) or
-- `korva --print ex_impressao_nota_avulsa_dusmera 99003` (its preview): four
-- titles, two per row on the Dalquevim form, and a freight the Dusmera form
-- shows among its tax-nature lines. 99001 and 99002 print on both as well.
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, origem, situacao, nota_saida, especie, serie,
                                  codigo_cliente, sequencial_transportadora, sequencial_categoria_pedido,
                                  data_emissao, data_saida, total_produtos, valor_total, frete, despesas_acessorias,
                                  tipo_frete, placa_veiculo, quantidade_volumes, especie_volumes, peso_bruto,
                                  peso_liquido, observacoes_corpo, observacoes_adicionais)
VALUES (99003, 1, 'M', 'G', 0, 'NF', '1', 1, 1, 1, date_trunc('day', korva.sysdate()), date_trunc('day', korva.sysdate()),
        2190, 2310, 120, 0, 'C', 'ABC1D23', 4, 'CAIXAS', 102.4, 100,
        'CARGA RESFRIADA A 0 GRAUS. ENTREGA AGENDADA NA CAMARA 2.', 'PEDIDO DO CLIENTE 5530');
INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao,
                                         quantidade, valor_unitario, valor_total, peso, icms,
                                         codigo_situacao_tributaria, codigo_unidade_medida)
SELECT 990040 + k, 99003, (400 + k)::text, 'CORTE BOVINO RESFRIADO EMBALADO A VACUO ' || k, 25, 21.9, 547.50, 25, 12,
       '000', 'KG'
  FROM generate_series(1, 4) k;
INSERT INTO korva_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto,
                                        codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,
                                        imposto_debitado)
VALUES (99003, 99003, 1, 1, 5101, 2190, 12, 262.80);
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_cliente, numero_titulo, valor, data_emissao,
                                      data_vencimento)
SELECT 990030 + k, 1, '79-' || k, 577.50, date_trunc('day', korva.sysdate()),
       date_trunc('day', korva.sysdate()) + k * interval '15 days'
  FROM generate_series(1, 4) k;
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_nota_saida)
SELECT 990030 + k, 990030 + k, 99003 FROM generate_series(1, 4) k;
