-- Unprinted returns whose items run over several pages, over printed
-- invoices of beef cuts and frozen liver (its ICMS rule carries a remark) to
-- the customers of the one-page returns:
--   9781 company 7 (Dalquevime): 36 items over two invoices of 40 and 25
--        volumes, the return's own observation;
--   9782 company 7 (Lacurova): 30 items, a promotional discount and the
--        inbound invoice's observation; 9783 company 1 (Tevoluma): 26 items
--        over three invoices, the person's CPF;
--   9784 company 7 (Parovinque): 17 items and a promotional discount, 18
--        rows, and the return's own observation.
-- korva --demo --print ex_impressao_nota_devolucao_dalquevime 9781, and the
-- Lacurova, Tevoluma and Parovinque exports with 9782, 9783 and 9784.
INSERT INTO korva_ven.grupo_icms (sequencial_grupo_icms, codigo_grupo_icms) VALUES (9781, 'MIUDOS');
INSERT INTO korva_ven.item_grupo_icms (id_item_grupo_icms, sequencial_grupo_icms, sequencial_categoria_pedido, destino,
                                       codigo_situacao_tributaria, aliquota_icms, codigo_natureza_operacao, observacao)
VALUES (9781, 9781, 1, 'CO', '051', 17, 5101, 'ICMS DIFERIDO CONFORME' || chr(13) || chr(10) || 'ART. 9 DO RCTE');
INSERT INTO korva_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm, descricao)
VALUES (9781, '02062', '0206.22.00', 'Fígados de bovino, congelados');
INSERT INTO korva_ven.produto (sequencial_produto, codigo_produto, descricao, descricao_faturamento,
                               codigo_unidade_medida, sequencial_grupo_icms, id_classificacao_fiscal)
VALUES (9781, '978', 'Fígado bovino', 'FIGADO BOVINO CONGELADO', 'CX', 9781, 9781);

DO $$
DECLARE
  hoje timestamp := date_trunc('day', korva.sysdate());
  -- return: company, customer, items, returned invoices
  empresas integer[] := ARRAY[7, 7, 1, 7];
  clientes integer[] := ARRAY[9870, 9870, 9871, 9870];
  itens integer[] := ARRAY[36, 30, 26, 17];
  notas integer[] := ARRAY[2, 1, 3, 1];
  produto integer;
  preco numeric;
  total numeric;
  id integer;
  nota integer := 0;
BEGIN
  FOR d IN 1..4 LOOP
    id := 9780 + d;
    total := 0;
    FOR k IN 1..itens[d] LOOP
      total := total + 2 * k * CASE 1 + (k - 1) % 4 WHEN 1 THEN 28.5 WHEN 2 THEN 19.9 WHEN 3 THEN 17.4 ELSE 11.8 END;
    END LOOP;
    INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_cliente, situacao,
                                        data_entrada, data_emissao, total_produtos, valor_total, frete,
                                        despesas_acessorias, sequencial_transportadora, tipo_frete, especie_volumes,
                                        peso_bruto, peso_liquido, observacoes)
    VALUES (id, 3780 + d, empresas[d], clientes[d], 'N', hoje + interval '10 hours 35 minutes', hoje - interval '1 day',
            total, total, 0, 0, CASE WHEN d <> 2 THEN 2 END, 'C', 'CAIXAS', 2.1 * itens[d], 2 * itens[d],
            CASE d WHEN 2 THEN 'DEVOLUCAO PARCIAL: CAIXAS COM EMBALAGEM VIOLADA E TEMPERATURA ACIMA DO LIMITE NA '
                               || 'CONFERENCIA DE RECEBIMENTO DO CLIENTE, CONFORME TERMO DE RECUSA ASSINADO PELO '
                               || 'MOTORISTA E PELO CONFERENTE DO DEPOSITO' END);
    INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, valor_total,
                                        codigo_natureza_operacao)
    VALUES (id, id, total, 1202);
    INSERT INTO korva_mat.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto,
                                              codigo_tipo_tributacao, base_calculo, aliquota, imposto_creditado)
    VALUES (id, id, 1, 1, total, 17, round(total * 0.17, 2));
    INSERT INTO korva_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, situacao, tipo_nota,
                                             observacao)
    VALUES (id, id, 'P', 'D',
            CASE d WHEN 1 THEN 'MERCADORIA DEVOLVIDA PELO CLIENTE POR ATRASO NA ENTREGA SUPERIOR A 48 HORAS, '
                               || 'RECEBIDA NA DOCA 3 E CONFERIDA PELO SETOR DE EXPEDICAO'
                   WHEN 4 THEN 'RETORNO DE MERCADORIA POR DESACORDO COMERCIAL: PRECO FATURADO DIFERENTE DO '
                               || 'NEGOCIADO NO PEDIDO, CONFORME E-MAIL DO COMPRADOR' END);
    FOR n IN 1..notas[d] LOOP
      nota := nota + 1;
      INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, origem, situacao, numero_nota, nota_saida,
                                        serie, especie, codigo_cliente, sequencial_categoria_pedido, data_emissao,
                                        data_saida, quantidade_volumes)
      VALUES (97800 + nota, empresas[d], 'A', 'I', 4780 + nota, 4780 + nota, '1', 'NF', clientes[d], 1,
              hoje - interval '8 days', hoje - interval '8 days', CASE n WHEN 1 THEN 40 ELSE 25 END);
      INSERT INTO korva_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente,
                                                    sequencial_nota_saida)
      VALUES (97800 + nota, id, 97800 + nota);
      IF n = 1 THEN
        INSERT INTO korva_mat.item_saida_produto (sequencial_item_saida_produto, sequencial_nota_saida,
                                                  sequencial_produto, quantidade, codigo_unidade_medida, valor_unitario,
                                                  valor_total, peso_liquido, aliquota_ipi, valor_ipi)
        SELECT 978000 + 10 * nota + p, 97800 + nota, CASE p WHEN 4 THEN 9781 ELSE p END, 100, 'KG', 20, 2000, 100, 0, 0
          FROM generate_series(1, 4) p;
        FOR k IN 1..itens[d] LOOP
          produto := CASE 1 + (k - 1) % 4 WHEN 4 THEN 9781 ELSE 1 + (k - 1) % 4 END;
          preco := CASE 1 + (k - 1) % 4 WHEN 1 THEN 28.5 WHEN 2 THEN 19.9 WHEN 3 THEN 17.4 ELSE 11.8 END;
          INSERT INTO korva_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota,
                                                        sequencial_produto, quantidade, peso, valor_unitario)
          VALUES (978000 + 100 * d + k, 97800 + nota, produto, 2 * k, 2 * k, preco);
        END LOOP;
      END IF;
    END LOOP;
  END LOOP;
  INSERT INTO korva_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, valor)
  VALUES (97801, 97803, 'PR', 2.5, 38.40), (97802, 97807, 'PR', 3, 45.10);
END $$;
