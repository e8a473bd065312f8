-- A service invoice of the Mirvossas plant (company 1) for
-- `korva --demo --print ex_impressao_nota_saida_avulsa_servico_Mirvossas 99101`:
-- three services, one described over three lines, one without a quantity, and
-- a body text with a line break; its e-document row 'G' becomes 'A' when printed.
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao, codigo_empresa)
VALUES (99101, 'G', 1, 1);
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, origem, situacao, nota_saida, especie, serie,
                                  codigo_cliente, sequencial_categoria_pedido, data_emissao, data_saida,
                                  total_produtos, valor_total, frete, tipo_frete, observacoes_corpo, id_nota_fiscal)
VALUES (99101, 1, 'M', 'G', 5120, 'NF', '1', 1, 1, date_trunc('day', korva.sysdate()),
        date_trunc('day', korva.sysdate()), 2380.00, 2380.00, 0, 'C',
        'SERVICOS DE ABATE E DESOSSA PRESTADOS NO MES, CONFORME CONTRATO 118/2026.' || chr(13) || chr(10) ||
        'PAGAMENTO POR DEPOSITO EM CONTA.', 99101);
INSERT INTO korva_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, tipo, codigo_produto,
                                         descricao, quantidade, valor_unitario, valor_total)
VALUES (991011, 99101, 'S', '9001', 'ABATE DE BOVINOS', 40, 35, 1400.00),
       (991012, 99101, 'S', '9002',
        'DESOSSA, REFILE E EMBALAGEM A VACUO DE CORTES BOVINOS EM CAIXAS DE PAPELAO ONDULADO, COM ETIQUETAGEM POR LOTE, '
        'PESAGEM INDIVIDUAL DAS PECAS E ARMAZENAGEM EM CAMARA FRIA ATE A EXPEDICAO', 28, 30, 840.00),
       (991013, 99101, 'S', '9003', 'TAXA DE INSPECAO SANITARIA', 0, 0, 140.00);
INSERT INTO korva_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, codigo_tipo_imposto,
                                        codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,
                                        imposto_debitado)
VALUES (99101, 99101, 1, 1, 5101, 2380.00, 12, 285.60);
