-- Unprinted returns for the one-page return forms, each over printed
-- invoices of beef cuts of its company to two customers in Goiás (a company
-- and a person, each on its entity):
--   9871 company 4 (Caxeru): four items, two invoices with a promotional
--        and a granted discount, an observation; 9872 company 5 (Suvedo);
--   9873 company 7 (the Quenvar form): a discount and the person's CPF;
--   9874 company 4: 19 items and an observation of two slices, 21 counted
--        lines, which the forms of 20 refuse;
--   9875 company 1 (DelvoSunta) over seven invoices, 9876 company 2 (Vurta)
--        over seven invoices, 9877 company 3 (CuxamBresto).
-- korva --demo --print ex_impressao_nota_devolucao_quenvar_continuo 9871 and
-- the other exports of these forms with their keys.
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, uf, cpf_cnpj)
VALUES (79870, 9870, 'Açougue Central Goiano Ltda', 'GO', '45678901000175'),
       (79871, 9871, 'Maria Aparecida Souza', 'GO', '52998224725');
INSERT INTO korva_fin.cliente (codigo_cliente, razao_social, nome_fantazia, endereco, numero, bairro, cidade, uf, cep,
                               fone, cgc, inscricao_estadual, tipo_pessoa, id_entidade)
VALUES (9870, 'Açougue Central Goiano Ltda', 'Açougue Central', 'Av. Anhanguera', '2150', 'Setor Central', 'Goiânia',
        'GO', '74043011', '(62) 3224-1100', '45678901000175', '104598421', 'J', 79870),
       (9871, 'Maria Aparecida Souza', 'Maria Souza', 'Rua 7', '88', 'Setor Oeste', 'Goiânia', 'GO', '74110090',
        '(62) 98811-4455', '52998224725', 'ISENTO', 'F', 79871);
UPDATE korva_ven.transportadora SET placa_veiculo = 'QWE4R56' WHERE sequencial_transportadora = 2;
INSERT INTO korva_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota)
SELECT e, 0 FROM unnest(ARRAY[1, 2, 3, 4, 5]) e
 WHERE NOT EXISTS (SELECT 1 FROM korva_mat.nota_saida_sequencia s WHERE s.codigo_empresa = e);

DO $$
DECLARE
  hoje timestamp := date_trunc('day', korva.sysdate());
  -- return: company, customer, items, returned invoices, observation
  empresas integer[] := ARRAY[4, 5, 7, 4, 1, 2, 3];
  clientes integer[] := ARRAY[9870, 9870, 9871, 9870, 9871, 9870, 9870];
  itens integer[] := ARRAY[4, 3, 3, 19, 2, 3, 5];
  notas integer[] := ARRAY[2, 1, 1, 1, 7, 7, 1];
  preco numeric;
  total numeric;
  id integer;
  nota integer := 0;
BEGIN
  FOR d IN 1..7 LOOP
    id := 9870 + d;
    total := 0;
    FOR k IN 1..itens[d] LOOP
      total := total + 2 * k * CASE 1 + (k - 1) % 3 WHEN 1 THEN 28.5 WHEN 2 THEN 19.9 ELSE 17.4 END;
    END LOOP;
    INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_cliente, situacao,
                                        data_entrada, data_emissao, total_produtos, valor_total, frete,
                                        despesas_acessorias, sequencial_transportadora, tipo_frete, especie_volumes,
                                        peso_bruto, peso_liquido, observacoes)
    VALUES (id, 3200 + d, empresas[d], clientes[d], 'N', hoje + interval '10 hours', hoje - interval '1 day', total,
            total, 0, 0, CASE WHEN d % 2 = 1 THEN 2 END, 'C', 'CAIXAS', 2.1 * itens[d], 2 * itens[d],
            CASE d WHEN 1 THEN 'PRODUTO DEVOLVIDO POR TEMPERATURA ACIMA DO LIMITE NA ENTREGA'
                   WHEN 4 THEN 'DEVOLUCAO INTEGRAL DA CARGA RECUSADA NA PORTARIA DO CLIENTE POR DIVERGENCIA ENTRE O '
                               || 'PEDIDO E A NOTA FISCAL, CONFORME REGISTRO DE OCORRENCIA DO MOTORISTA 4471' END);
    INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, valor_total,
                                        codigo_natureza_operacao)
    VALUES (id, id, total, 1202);
    INSERT INTO korva_mat.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto,
                                              codigo_tipo_tributacao, base_calculo, aliquota, imposto_creditado)
    VALUES (id, id, 1, 1, total, 17, round(total * 0.17, 2));
    INSERT INTO korva_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, situacao, tipo_nota)
    VALUES (id, id, 'P', 'D');
    FOR n IN 1..notas[d] LOOP
      nota := nota + 1;
      INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, origem, situacao, numero_nota, nota_saida,
                                        serie, especie, codigo_cliente, sequencial_categoria_pedido, data_emissao,
                                        data_saida)
      VALUES (98700 + nota, empresas[d], 'A', 'I', 4700 + nota, 4700 + nota, '1', 'NF', clientes[d], 1,
              hoje - interval '6 days', hoje - interval '6 days');
      INSERT INTO korva_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente,
                                                    sequencial_nota_saida)
      VALUES (98700 + nota, id, 98700 + nota);
      IF n = 1 THEN
        INSERT INTO korva_mat.item_saida_produto (sequencial_item_saida_produto, sequencial_nota_saida,
                                                  sequencial_produto, quantidade, codigo_unidade_medida, valor_unitario,
                                                  valor_total, peso_liquido, aliquota_ipi, valor_ipi)
        SELECT 987000 + 10 * nota + p, 98700 + nota, p, 100, 'KG', 20, 2000, 100, 0, 0 FROM generate_series(1, 3) p;
        FOR k IN 1..itens[d] LOOP
          preco := CASE 1 + (k - 1) % 3 WHEN 1 THEN 28.5 WHEN 2 THEN 19.9 ELSE 17.4 END;
          INSERT INTO korva_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota,
                                                        sequencial_produto, quantidade, peso, valor_unitario)
          VALUES (987000 + 100 * d + k, 98700 + nota, 1 + (k - 1) % 3, 2 * k, 2 * k, preco);
        END LOOP;
      END IF;
    END LOOP;
  END LOOP;
  INSERT INTO korva_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, valor)
  VALUES (98701, 98701, 'PR', 3, 41.13), (98702, 98701, 'CO', 1.5, 20.57), (98703, 98704, 'CO', 2, 11.76);
END $$;
