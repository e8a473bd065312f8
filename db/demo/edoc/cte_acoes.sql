-- ---- CT-e cancellation and a cattle purchase order in the centre ----
-- CT-e 9104 of company 3 stands alone, authorised: `korva --tela cte 9104`,
-- "Cancela" cancels it at the demo manager (the state's time zone goes with
-- it). Cattle purchase order 1500 settles inbound invoice 1500, whose NF-e
-- 1501 is authorised; its slaughter day is closed in the SIGSIF assessment,
-- so `korva --tela ordem-compra 1500` lists the NF-e and refuses to cancel it.
INSERT INTO korva_mat.estado (uf, nome) VALUES ('MS', 'Mato Grosso do Sul') ON CONFLICT DO NOTHING;
UPDATE korva_mat.estado SET fuso_horario = '-04:00' WHERE uf = 'MS';

DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
  chave varchar := korva_nfe.chave_acesso(50, hoje, '33222111000100', '57', '1', 9104, 1, '20009104');
BEGIN
  CREATE TEMP TABLE demo_cte_9104 ON COMMIT DROP AS SELECT * FROM korva_fis.cte WHERE id_cte = 9103;
  UPDATE demo_cte_9104
     SET id_cte = 9104, numero_documento = 9104, chave_acesso = chave, cct = substr(chave, 36, 8), situacao = 'A',
         numero_protocolo = '150260000009104', data_autorizacao = hoje + interval '8 hours',
         usuario_transmissao = 'DEMO';
  INSERT INTO korva_fis.cte SELECT * FROM demo_cte_9104;
  INSERT INTO korva_fis.cte_veiculo (id_cte_veiculo, id_cte, codigo_equipamento, renavam, placa, tara,
                                     capacidade_kg, tipo_propriedade_veiculo, tipo_rodado, tipo_carroceria, uf)
  VALUES (9104, 9104, 'EQ9104', '00123456789', 'QAZ9E91', 8000, '25000', 'P', '03', '02', 'MS');
  INSERT INTO korva_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, nome_seguradora, numero_apolice,
                                    numero_averbacao, valor_carga, situacao_averbacao)
  VALUES (9104, 9104, 4, 'SEGURADORA DEMO', 'AP-9104', 'AV-9104', 2400, 'A');

  INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, tipo_documento, numero,
                                     serie, chave_acesso, senha_chave_acesso, origem, sequencial_nota, data_emissao,
                                     data_saida_entrada, razao_social, valor_total, protocolo, data_autorizacao,
                                     usuario_criacao, usuario_transmissao, data_criacao)
  VALUES (1501, 3, 'A', 1, 'E', 1501, '1', korva.demo_chave(1501, 1, hoje), '10001501', 'FE', 1500, hoje, hoje,
          'Fazenda Boa Vista', 48500, '150260000001501', hoje + interval '9 hours', 'DEMO', 'DEMO',
          hoje + interval '8 hours');
  INSERT INTO korva_pec.parametros (codigo_empresa, informar_guia_recolhimento) VALUES (3, 1);
  INSERT INTO korva_pec.acerto (id_acerto, id_ordem_compra_gado, codigo_empresa) VALUES (1500, 1500, 3);
  INSERT INTO korva_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, sequencial_nota_entrada)
  VALUES (1500, 1500, 1500);
  INSERT INTO korva_pec.lote_abate (id_lote_abate, codigo_empresa, data_abate) VALUES (1500, 3, hoje::date - 2);
  INSERT INTO korva_pec.acerto_lote (id_acerto, id_lote_abate) VALUES (1500, 1500);
  INSERT INTO korva_pcp.sigsif_apuracao_abate (id_sigsif_apuracao_abate, codigo_empresa, data_abate, fechamento_data,
                                               situacao)
  VALUES (1500, 3, hoje::date - 2, hoje - interval '1 day', 'F');
  INSERT INTO korva_pcp.sigsif_apuracao_abate_lote (id_sigsif_apuracao_abate, id_lote_abate) VALUES (1500, 1500);
END $$;
