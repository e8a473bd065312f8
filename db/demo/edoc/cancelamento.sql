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
    PERFORM korva.demo_nfe(n, 1200, n, 40000 + n, 950 + n % 10 * 100, 1, hoje);
    UPDATE korva_nfe.nota_fiscal
       SET situacao = 'A', protocolo = '15026000000' || n, data_autorizacao = hoje + interval '7 hours 10 minutes',
           usuario_transmissao = 'DEMO'
     WHERE id_nota_fiscal = n;
  END LOOP;
  UPDATE korva_ven.item_pedido SET modo_embarque = 'L' WHERE sequencial_item_pedido = 1201;
  INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, tipo_recepcao, data_recepcao,
                                          data_encerramento, sequencial_nota_saida)
  VALUES (1201, 3, 'N', hoje + interval '9 hours', hoje + interval '9 hours 40 minutes', 1201);
  INSERT INTO korva_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto) VALUES (1201, 1201);
END $$;
