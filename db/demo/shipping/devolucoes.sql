-- Two unprinted returns of customer 21 to the cooperative (company 7, its
-- counter at 4500) over its printed invoice 4390 of beef cuts: the first of
-- three items on one form, the second of 22 over two forms with the total
-- carried (korva --demo --print ex_impressao_nota_devolucao_tolvereda 9861 9862).
INSERT INTO korva_mat.estado (uf, nome, codigo_regiao_uf) VALUES ('GO', 'Goiás', 'CO') ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao, nome)
VALUES (1202, 'E', 'DEVOLUCAO DE VENDA', 'DEVOLUCAO DE VENDA DE PRODUCAO');
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, origem, situacao, numero_nota, nota_saida, serie,
                                  especie, codigo_cliente, sequencial_categoria_pedido, data_emissao, data_saida)
VALUES (9860, 7, 'A', 'I', 4390, 4390, '1', 'NF', 21, 1, date_trunc('day', korva.sysdate()) - interval '5 days',
        date_trunc('day', korva.sysdate()) - interval '5 days');
INSERT INTO korva_mat.item_saida_produto (sequencial_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                          quantidade, codigo_unidade_medida, valor_unitario, valor_total, peso_liquido,
                                          aliquota_ipi, valor_ipi)
VALUES (98601, 9860, 1, 120, 'KG', 28.5, 3420, 120, 0, 0),
       (98602, 9860, 2, 90, 'KG', 19.9, 1791, 90, 0, 0),
       (98603, 9860, 3, 60, 'KG', 17.4, 1044, 60, 0, 0);

DO $$
DECLARE
  hoje timestamp := date_trunc('day', korva.sysdate());
  itens integer;
  total numeric;
BEGIN
  FOR d IN 1..2 LOOP
    itens := CASE d WHEN 1 THEN 3 ELSE 22 END;
    total := 0;
    FOR k IN 1..itens LOOP
      total := total + 2.5 * k * CASE 1 + (k - 1) % 3 WHEN 1 THEN 28.5 WHEN 2 THEN 19.9 ELSE 17.4 END;
    END LOOP;
    INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_cliente, situacao,
                                        data_entrada, data_emissao, total_produtos, valor_total, frete,
                                        sequencial_transportadora, tipo_frete, especie_volumes, peso_bruto, peso_liquido)
    VALUES (9860 + d, 3100 + d, 7, 21, 'N', hoje + interval '9 hours', hoje - interval '1 day', total, total, 0,
            CASE d WHEN 2 THEN 2 END, 'C', 'CAIXAS', 2.6 * itens, 2.5 * itens);
    INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, valor_total,
                                        codigo_natureza_operacao)
    VALUES (9860 + d, 9860 + d, total, 1202);
    INSERT INTO korva_mat.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto,
                                              codigo_tipo_tributacao, base_calculo, aliquota, imposto_creditado)
    VALUES (9860 + d, 9860 + d, 1, 1, total, 17, round(total * 0.17, 2));
    INSERT INTO korva_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, situacao, observacao, tipo_nota)
    VALUES (9860 + d, 9860 + d, 'P', CASE d WHEN 1 THEN 'CARNE RECUSADA NA ENTREGA: TEMPERATURA ACIMA DO LIMITE'
                                           ELSE 'DEVOLUCAO PARCIAL DA NF 4390' END, 'D');
    INSERT INTO korva_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida)
    VALUES (9860 + d, 9860 + d, 9860);
    FOR k IN 1..itens LOOP
      INSERT INTO korva_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota,
                                                    sequencial_produto, quantidade, valor_unitario)
      VALUES (98600 + 100 * d + k, 9860 + d, 1 + (k - 1) % 3, 2.5 * k,
              CASE 1 + (k - 1) % 3 WHEN 1 THEN 28.5 WHEN 2 THEN 19.9 ELSE 17.4 END);
    END LOOP;
  END LOOP;
END $$;
