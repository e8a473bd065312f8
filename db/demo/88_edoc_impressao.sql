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
    INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio, situacao,
                                  id_especie_cobranca, codigo_cliente, data_emissao, valor_total)
    VALUES (c.n, 3, 40000 + c.n, 1400, 'F', 1, 3, hoje - interval '1 day', 900 + c.n % 10 * 100);
    INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, quantidade, quantidade_faturar)
    VALUES (c.n, c.n, 4, 4);
    INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao, codigo_empresa, tipo_documento, numero,
                                       serie, chave_acesso, origem, sequencial_nota, razao_social, data_emissao,
                                       data_saida_entrada, valor_total, natureza_operacao, usuario_criacao,
                                       data_criacao, protocolo, data_autorizacao)
    VALUES (c.n, c.situacao, 1, 3, 'S', c.n, '1',
            '50261233222111000144' || '55001' || lpad(c.n::text, 9, '0') || '1' || lpad(c.n::text, 8, '0') || '0',
            'A', c.n, 'Supermercado Exemplo Ltda', hoje, hoje, 900 + c.n % 10 * 100, 'VENDA DE PRODUCAO', 'DEMO',
            hoje + interval '7 hours',
            CASE WHEN c.situacao <> 'D' THEN '150260000001' || c.n END,
            CASE WHEN c.situacao <> 'D' THEN hoje + interval '7 hours 30 minutes' END);
    INSERT INTO korva_nfe.item_nota_fiscal (id_item_nota_fiscal, id_nota_fiscal, sequencia, codigo_produto, descricao,
                                            quantidade, valor_unitario, valor_total, cst_icms)
    VALUES (c.n, c.n, 1, '1001', 'TRASEIRO BOVINO RESFRIADO', 40, 22.5, 900 + c.n % 10 * 100, '00');
    INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, sequencial_pedido,
                                      sequencial_romaneio, origem, situacao, numero_nota, nota_saida, serie, especie,
                                      codigo_modelo_documento, codigo_cliente, data_emissao, data_saida, valor_total,
                                      observacoes_corpo)
    VALUES (c.n, c.n, 3, c.n, 1400, 'A', 'G', c.n, c.n, '1', 'NFe', 55, 3, hoje, hoje, 900 + c.n % 10 * 100,
            'Pedido ' || (40000 + c.n) || ' - entregar pela manhã');
  END LOOP;
END $$;
