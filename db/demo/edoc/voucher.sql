-- ---- Credit voucher of a return, from the e-document centre ----
-- Supermercado Exemplo (customer 13) sent back part of company 3's invoice
-- 8501 (load list 1085): company 3's inbound NF-e 3971 of the return is
-- authorised, and the return occurrence 9971 credits it (option "C") with its
-- voucher still unused. `korva --tela nfe 9971` opens the centre on that NF-e
-- and "Documentos" previews the credit voucher.
DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
BEGIN
  INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, tipo_documento, numero,
                                     serie, especie, razao_social, origem, sequencial_nota, chave_acesso, protocolo,
                                     data_autorizacao, data_criacao, data_emissao, data_saida_entrada, valor_total,
                                     usuario_criacao)
  VALUES (9971, 3, 'A', 1, 'E', 3971, '1', 'NFe', 'Supermercado Exemplo Ltda', 'D', 9971,
          korva.demo_chave(3971, 1, hoje), '150260000039711', hoje + interval '9 hours', hoje + interval '8 hours',
          hoje, hoje, 436.50, 'DEMO');
  INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, id_nota_fiscal, nota_entrada, serie, codigo_empresa,
                                      codigo_cliente, situacao, data_entrada, data_emissao, total_produtos,
                                      valor_total)
  VALUES (9971, 9971, 3971, '1', 3, 13, 'N', hoje + interval '8 hours', hoje, 436.50, 436.50);
  INSERT INTO korva_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, opcao_devolucao,
                                               sequencial_nota_entrada, sequencial_nota_saida, voucher_utilizado)
  SELECT 9971, NS.sequencial_pedido, 'C', 9971, NS.sequencial_nota_saida, 0
    FROM korva_mat.nota_saida NS WHERE NS.sequencial_nota_saida = 8501;
END $$;
