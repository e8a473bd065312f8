-- Unprinted returns for the Zelmur return forms, over printed invoices of
-- beef cuts to the Goiás butcher of the one-page returns' demo:
--   9791 company 1 (Zelmur): 24 items, a promotional and a granted discount
--        and the invoice's body observation, 27 lines over three forms;
--   9792 company 6 (the Quimica form, through the Zelmur export): 16 items
--        with their IPI;
--   9793 company 1 (ZelmurCP): 14 items; with form control off it draws the
--        number after the company's series '6' invoice 7120;
--   9794 company 1 (TeboRuvi): 14 items of an invoice billed from an order,
--        the traseiro under the order item's description, the reverse nature
--        1202, a discount under the free-zone article and the tax rule's
--        remark on its reduced ICMS base, over two forms of 11 lines;
--   9795 company 1 (VunoTreb): 18 items of such an invoice, two forms of 15.
-- korva --demo --print ex_impressao_nota_devolucao_zelmur 9791 (or 9792),
-- korva --demo --print ex_impressao_nota_devolucao_zelmurcp 9793,
-- korva --demo --print ex_impressao_nota_devolucao_teboruvi 9794 and
-- korva --demo --print ex_impressao_nota_devolucao_vunotreb 9795.
INSERT INTO korva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota)
SELECT 6, 6000 WHERE NOT EXISTS (SELECT 1 FROM korva_mat.nota_saida_sequencia WHERE codigo_empresa = 6);
UPDATE korva_ven.produto SET aliquota_ipi = 5 WHERE sequencial_produto = 1;
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, origem, situacao, numero_nota, nota_saida, serie,
                                  especie, codigo_cliente, sequencial_categoria_pedido, data_emissao, data_saida)
VALUES (97999, 1, 'A', 'I', 7120, 7120, '6', 'NF', 9870, 1, date_trunc('day', korva.sysdate()) - interval '30 days',
        date_trunc('day', korva.sysdate()) - interval '30 days');
-- The order category, its tax rule and nature with the reverse one, for the
-- invoices the TeboRuvi and VunoTreb returns take back.
INSERT INTO korva_ven.categoria_pedido (sequencial_categoria_pedido, descricao, valida_suframa)
VALUES (979, 'Venda ao varejo', 1);
INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao, codigo_natureza_reversa)
VALUES (5102, 'S', 'VENDA DE MERCADORIA ADQUIRIDA DE TERCEIROS', 1202);
INSERT INTO korva_ven.item_grupo_icms (id_item_grupo_icms, sequencial_grupo_icms, sequencial_categoria_pedido, destino,
                                       codigo_situacao_tributaria, aliquota_icms, codigo_natureza_operacao, observacao)
VALUES (979, 1, 979, 'CO', '000', 17, 5102, 'BASE DE CALCULO DO ICMS REDUZIDA EM 40%.');

DO $$
DECLARE
  hoje timestamp := date_trunc('day', korva.sysdate());
  empresas integer[] := ARRAY[1, 6, 1, 1, 1];
  itens integer[] := ARRAY[24, 16, 14, 14, 18];
  pedido integer;
  preco numeric;
  total numeric;
  id integer;
BEGIN
  FOR d IN 1..5 LOOP
    id := 9790 + d;
    total := 0;
    FOR k IN 1..itens[d] LOOP
      total := total + 2 * k * CASE 1 + (k - 1) % 3 WHEN 1 THEN 28.5 WHEN 2 THEN 19.9 ELSE 17.4 END;
    END LOOP;
    INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_cliente, situacao,
                                        data_entrada, data_emissao, total_produtos, valor_total, frete,
                                        despesas_acessorias, sequencial_transportadora, tipo_frete, especie_volumes,
                                        peso_bruto, peso_liquido)
    VALUES (id, 3790 + d, empresas[d], 9870, 'N', hoje + interval '10 hours', hoje - interval '1 day', total, total, 0, 0,
            2, 'C', 'CAIXAS', 2.1 * 2 * itens[d], 2 * 2 * itens[d]);
    INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, valor_total,
                                        codigo_natureza_operacao)
    VALUES (id, id, total, 1202);
    INSERT INTO korva_mat.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto,
                                              codigo_tipo_tributacao, base_calculo, aliquota, imposto_creditado)
    VALUES (id, id, 1, 1, CASE WHEN d > 3 THEN round(total * 0.6, 2) ELSE total END, 17,
            round(CASE WHEN d > 3 THEN total * 0.6 ELSE total END * 0.17, 2));
    INSERT INTO korva_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, situacao, tipo_nota)
    VALUES (id, id, 'P', 'D');
    pedido := CASE WHEN d > 3 THEN 97900 + d END;
    IF pedido IS NOT NULL THEN
      INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, situacao,
                                    sequencial_categoria_pedido, codigo_cliente, data_emissao)
      VALUES (pedido, empresas[d], 4790 + d, 'F', 979, 9870, hoje - interval '8 days');
      INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                         valor_unitario, descricao_faturamento)
      SELECT 979000 + 10 * d + p, pedido, p, 100, 20,
             CASE p WHEN 1 THEN 'PECA TRASEIRA BOVINA RESFRIADA' END
        FROM generate_series(1, 3) p;
    END IF;
    INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, origem, situacao, numero_nota, nota_saida,
                                      serie, especie, codigo_cliente, sequencial_categoria_pedido, sequencial_pedido,
                                      data_emissao, data_saida, observacoes_corpo)
    VALUES (97900 + d, empresas[d], 'A', 'I', 4790 + d, 4790 + d, '1', 'NF', 9870, CASE WHEN d > 3 THEN 979 ELSE 1 END,
            pedido, hoje - interval '6 days', hoje - interval '6 days',
            CASE d WHEN 1 THEN 'MERCADORIA TRANSPORTADA SOB REFRIGERACAO ENTRE 0 E 4 GRAUS. LOTES 4471 A 4476.' END);
    INSERT INTO korva_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida)
    VALUES (97900 + d, id, 97900 + d);
    INSERT INTO korva_mat.item_saida_produto (sequencial_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                              quantidade, codigo_unidade_medida, valor_unitario, valor_total,
                                              peso_liquido, aliquota_ipi, valor_ipi)
    SELECT 979000 + 10 * d + p, 97900 + d, p, 100, 'KG', 20, 2000, 100, CASE p WHEN 1 THEN 5 ELSE 0 END,
           CASE p WHEN 1 THEN 100 ELSE 0 END
      FROM generate_series(1, 3) p;
    FOR k IN 1..itens[d] LOOP
      preco := CASE 1 + (k - 1) % 3 WHEN 1 THEN 28.5 WHEN 2 THEN 19.9 ELSE 17.4 END;
      INSERT INTO korva_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota,
                                                    sequencial_produto, quantidade, peso, valor_unitario)
      VALUES (979000 + 100 * d + k, 97900 + d, 1 + (k - 1) % 3, 2 * k, 2 * k, preco);
    END LOOP;
  END LOOP;
  INSERT INTO korva_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, valor)
  VALUES (97901, 97901, 'PR', 3, 41.13), (97902, 97901, 'CO', 1.5, 20.57), (97904, 97904, 'SF', 7, 324.17);
END $$;
