-- ---- Cargo-insurance endorsement at the insurer's service ----
-- Company 3's authorised CT-e 9106 to 9110 (`korva --tela cte 9106 9107 9108
-- 9109 9110`), all ticked, "Averbar Seguro": 9106, insured by the emitter with
-- the demo insurer of the endorsement service (the fake scripts/run starts,
-- setting averbacao/endereco), is endorsed with its protocol; 9107 (insured
-- by the taker), the complementary 9108, the cancelled 9109 whose endorsement
-- was cancelled already and 9110 (an insurer without the service) are not
-- sent.
INSERT INTO korva_fis.seguradora (id_seguradora, nome, utiliza_web_service, usuario_web_service, senha_web_service,
                                  codigo_atm, bo_enviar_averbacao_pendente, numero_dia_envio)
VALUES (1, 'PORTO CARGAS SEGUROS (ATM)', 1, 'korva.demo', 'atm-demo-senha', '00052281', 1, 5),
       (2, 'SEGURADORA BALCÃO', 0, NULL, NULL, NULL, 0, 0);

DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
  chave varchar;
  n int;
BEGIN
  FOREACH n IN ARRAY ARRAY[9106, 9107, 9108, 9109, 9110] LOOP
    chave := korva_nfe.chave_acesso(50, hoje, '33222111000100', '57', '1', n, 1, (20000000 + n)::varchar);
    CREATE TEMP TABLE demo_cte_seguro ON COMMIT DROP AS SELECT * FROM korva_fis.cte WHERE id_cte = 9103;
    UPDATE demo_cte_seguro
       SET id_cte = n, numero_documento = n, chave_acesso = chave, cct = substr(chave, 36, 8),
           situacao = CASE WHEN n = 9109 THEN 'C' ELSE 'A' END, tipo_cte = CASE WHEN n = 9108 THEN 1 ELSE 0 END,
           numero_protocolo = '1502600000' || n, data_autorizacao = hoje + interval '8 hours',
           usuario_transmissao = 'DEMO', id_cte_viagem_pedido = NULL,
           arquivo_cte = '<cteProc versao="3.00"><CTe><infCte Id="CTe' || chave || '"><ide><nCT>' || n
                         || '</nCT><xMunIni>CAMPO GRANDE</xMunIni><xMunFim>SÃO PAULO</xMunFim></ide>'
                         || '<infCTeNorm><infCarga><proPred>CARNE BOVINA — RESFRIADA</proPred></infCarga>'
                         || '</infCTeNorm></infCte></CTe></cteProc>',
           xml_cancelamento = CASE WHEN n = 9109 THEN '<procEventoCTe><eventoCTe><infEvento><chCTe>' || chave
                                   || '</chCTe><descEvento>Cancelamento</descEvento></infEvento></eventoCTe>'
                                   || '</procEventoCTe>' END;
    INSERT INTO korva_fis.cte SELECT * FROM demo_cte_seguro;
    DROP TABLE demo_cte_seguro;
    INSERT INTO korva_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, nome_seguradora, numero_apolice,
                                      valor_carga, id_seguradora, situacao_averbacao, numero_averbacao)
    VALUES (n, n, CASE WHEN n = 9107 THEN 3 ELSE 4 END,
            CASE WHEN n = 9110 THEN 'SEGURADORA BALCAO' ELSE 'PORTO CARGAS SEGUROS' END, 'AP-' || n, 2400,
            CASE WHEN n = 9110 THEN 2 ELSE 1 END, CASE WHEN n = 9109 THEN 'C' END,
            CASE WHEN n = 9109 THEN '06253322211100009109' END);
  END LOOP;
END $$;
