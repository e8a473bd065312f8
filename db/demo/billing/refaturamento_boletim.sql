-- Re-invoicing an occurrence report (korva --tela refaturamento): Brasa Viva
-- (customer 97601) refused part of its order 97601 at delivery; report 97701
-- waits to be invoiced again: 8 kg of picanha, 4 boxes of alcatra (for Brasa
-- Viva itself) and one barbecue kit, brought back by truck MTZ4B21 with its
-- trailer. A new order for Brasa Viva (agent 97602, category 1, species 1)
-- takes the three lines, shipped, on a new load list with the truck's plates.
INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, codigo_empresa, sequencial_pedido, operacao,
                                              codigo_motivo_devolucao_venda, observacao, usuario, data, refaturamento,
                                              pendente_refaturamento, tipo_refaturamento, uf_placa, placa_veiculo,
                                              placa_carreta, numero_lacre, sequencial_transportadora)
VALUES (97701, 1, 97601, 'D', 97501, 'Caixas avariadas na descarga', 'DEMO',
        date_trunc('day', korva.sysdate()) - interval '1 day', 1, 1, 'T', 'MS', 'MTZ4B21', 'MTZ4B22', 'LC-977011', 1);
INSERT INTO korva_ven.boletim_ocorrencia_dev_item (id_boletim_ocorrencia_dev_item, id_boletim_ocorrencia_dev,
                                                   sequencial_pedido, sequencial_item_pedido, sequencial_produto,
                                                   quantidade, peso, valor_unitario, codigo_unidade_medida,
                                                   cliente_destino_refaturamento)
VALUES (97701, 97701, 97601, 97601, 601, 4, 8.000, 54.0000, 'KG', NULL),
       (97702, 97701, 97601, 97602, 602, 4, 20.000, 40.0000, 'UN', 97601),
       (97703, 97701, 97601, 97603, 97601, 1, 2.750, 100.0000, 'KG', NULL);
