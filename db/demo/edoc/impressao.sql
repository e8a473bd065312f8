-- ---- Printing, preview and observations in the e-document centre ----
-- Company 3's load list 1400 holds two authorised NF-e (the demo manager
-- serves their DANFE as PDF), one cancelled (printed and previewed by the
-- centre's own copy with the cancellation stripe) and one in typing (its
-- observation is edited with "Observações"; "Preview" shows its copy for
-- checking). The manager's printers are listed for "Utilizar Gerenciador eDoc".
UPDATE korva_ven.parametros SET nfe_tarja_cancelada = 1, imprime_documento_pdf = 0 WHERE codigo_empresa = 3;
UPDATE korva_nfe.parametros SET impressoras_edoc = 'Impressora Padrão eDoc; HP Expedição; Zebra Faturamento'
 WHERE codigo_empresa = 3;

DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
  c record;
BEGIN
  INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, placa_veiculo, uf_placa,
                                  sequencial_transportadora, observacoes)
  VALUES (1400, 3, hoje + interval '7 hours', 'A', 'QAZ1E40', 'MS', 1, 'Carga 1400 - impressão pelo gerenciador e-Doc');
  FOR c IN SELECT * FROM (VALUES (1401, 'A'), (1402, 'A'), (1403, 'C'), (1404, 'D')) AS t(n, situacao) LOOP
    PERFORM korva.demo_nfe(c.n, 1400, c.n, 40000 + c.n, 900 + c.n % 10 * 100, 1, hoje);
    UPDATE korva_mat.nota_saida SET observacoes_corpo = 'Pedido ' || (40000 + c.n) || ' - entregar pela manhã'
     WHERE sequencial_nota_saida = c.n;
    PERFORM korva_nfe.pkg_nota_fiscal__gerar_nfe(c.n, 'A', 0);
    UPDATE korva_nfe.nota_fiscal
       SET situacao = c.situacao, data_criacao = hoje + interval '7 hours',
           protocolo = CASE WHEN c.situacao <> 'D' THEN '150260000001' || c.n END,
           data_autorizacao = CASE WHEN c.situacao <> 'D' THEN hoje + interval '7 hours 30 minutes' END
     WHERE id_nota_fiscal = c.n;
  END LOOP;
END $$;
