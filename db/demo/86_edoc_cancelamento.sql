-- ---- Cancellation of NF-e through the e-document centre ----
-- Company 3's load list 1200 of today holds two authorised NF-e that the
-- demo manager knows: "Cancela" on both asks the justification and, since
-- NF-e 1201's order was shipped by bar-code reader, the reason; under
-- "Desistência da Venda" reception 1201 (closed) takes the goods back. The
-- manager confirms both cancellations; the centre then shows them cancelled.
-- The orders carry their collection species: the load-list grid joins it.
UPDATE korva_ven.parametros SET exige_recepcao_cancelamento = 1 WHERE codigo_empresa = 3;

DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
  n integer;
BEGIN
  INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, expedido, observacoes)
  VALUES (1200, 3, hoje + interval '7 hours', 'A', 0, 'Carga 1200 - NF-e autorizadas para cancelar');
  FOREACH n IN ARRAY ARRAY[1201, 1202] LOOP
    INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio, situacao,
                                  id_especie_cobranca, codigo_cliente, data_emissao, valor_total)
    VALUES (n, 3, 40000 + n, 1200, 'F', 1, 3, hoje - interval '1 day', 950 + n % 10 * 100);
    INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, quantidade, quantidade_faturar,
                                       modo_embarque)
    VALUES (n, n, 4, 4, CASE WHEN n = 1201 THEN 'L' END);
    INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao, codigo_empresa, tipo_documento, numero,
                                       serie, chave_acesso, origem, sequencial_nota, razao_social, data_emissao,
                                       data_saida_entrada, valor_total, natureza_operacao, protocolo,
                                       data_autorizacao, usuario_transmissao, usuario_criacao, data_criacao)
    VALUES (n, 'A', 1, 3, 'S', n, '1',
            '50261233222111000144' || '55001' || lpad(n::text, 9, '0') || '1' || lpad(n::text, 8, '0') || '0',
            'A', n, 'Supermercado Exemplo Ltda', hoje, hoje, 950 + n % 10 * 100, 'VENDA DE PRODUCAO',
            '15026000000' || n, hoje + interval '7 hours 10 minutes', 'DEMO', 'DEMO', hoje + interval '6 hours');
    INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, sequencial_pedido,
                                      sequencial_romaneio, origem, situacao, numero_nota, nota_saida, serie, especie,
                                      codigo_modelo_documento, codigo_cliente, data_emissao, data_saida, valor_total)
    VALUES (n, n, 3, n, 1200, 'A', 'G', n, n, '1', 'NFe', 55, 3, hoje, hoje, 950 + n % 10 * 100);
  END LOOP;
  INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao, data_recepcao,
                                          data_encerramento, sequencial_nota_saida)
  VALUES (1201, 3, 'N', hoje + interval '9 hours', hoje + interval '9 hours 40 minutes', 1201);
  INSERT INTO korva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto) VALUES (1201, 1201);
END $$;
