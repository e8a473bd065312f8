-- ---- NF-e transmission through the e-document centre ----
-- Company 3 issues its NF-e through the demo's document manager
-- (korva_gerenciador_demo on 127.0.0.1:18090, started by scripts/run). Its
-- load list 1085 of today has three NF-e in typing: "Envia" authorises the
-- first, leaves the second processing (duplicity) and puts the third back to
-- typing (rejected); "Resolve" authorises the second, a second "Envia" the
-- third. Two NF-e issued in EPEC wait for the authority: the red strip counts
-- them and "Transmitir" opens their screen. The access keys are the ones the
-- demo manager knows.
INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, cgc, uf, cidade, ramo_atividade)
VALUES (3, 'Frigorífico Demonstração Norte Ltda', 'Frigorífico Norte', '33222111000144', '33.222.111/0001-44', 'MS',
        'CAMPO GRANDE', 'FRIG');
INSERT INTO korva_ven.parametros (codigo_empresa, utiliza_nfe, pesquisa_automatica_romaneio)
VALUES (3, 1, 1);
INSERT INTO korva_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha,
                                  edoc_delimitador, edoc_motivos_contingencia, versao_xml, identificacao_ambiente_nfe,
                                  ativa_controle_epec, controle_epec_intervalo)
VALUES (3, 'http://127.0.0.1', 18090, 'demo', 'demo', 'demo', '|',
        'Falha de comunicação com a SEFAZ; Indisponibilidade do serviço de autorização', '4.00', 2, 1, 1);

DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
  c record;
  p integer := 8500;
BEGIN
  INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, placa_veiculo, uf_placa,
                                  numero_lacre, sequencial_transportadora, observacoes)
  VALUES (1085, 3, hoje + interval '6 hours 30 minutes', 'A', 'QAZ8E85', 'MS', 'L-8500', 1,
          'Carga 85 - NF-e pelo gerenciador e-Doc');
  FOR c IN SELECT * FROM (VALUES (8501, 'D', 1, '1', 1085), (8502, 'D', 1, '1', 1085), (8503, 'D', 1, '1', 1085),
                                 (8511, 'P', 4, '4', 1086), (8512, 'P', 4, '4', 1086)) AS t(n, situacao, forma, tp, romaneio) LOOP
    p := p + 1;
    IF c.romaneio = 1086 AND c.n = 8511 THEN
      INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, sequencial_transportadora,
                                      observacoes)
      VALUES (1086, 3, hoje - interval '1 day' + interval '15 hours', 'A', 1, 'Carga 86 - emitida em EPEC');
    END IF;
    INSERT INTO korva_ven.pedido (sequencial_pedido, codigo_empresa, numero_pedido, sequencial_romaneio, situacao,
                                  id_especie_cobranca, codigo_cliente, data_emissao, valor_total)
    VALUES (p, 3, 30000 + p, c.romaneio, 'F', 1, 3, hoje - interval '1 day', 1800 + c.n % 10 * 100);
    INSERT INTO korva_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, quantidade, quantidade_faturar)
    VALUES (p, p, 6, 6);
    INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao, codigo_empresa, tipo_documento, numero,
                                       serie, chave_acesso, origem, sequencial_nota, razao_social, data_emissao,
                                       data_saida_entrada, valor_total, natureza_operacao, usuario_criacao,
                                       data_criacao)
    VALUES (c.n, c.situacao, c.forma, 3, 'S', c.n, '1',
            '50261233222111000144' || '55001' || lpad(c.n::text, 9, '0') || c.tp || lpad(c.n::text, 8, '0') || '0',
            'A', c.n, 'Supermercado Exemplo Ltda', hoje, hoje, 1800 + c.n % 10 * 100, 'VENDA DE PRODUCAO',
            'DEMO', hoje + interval '6 hours');
    INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, id_nota_fiscal, codigo_empresa, sequencial_pedido,
                                      sequencial_romaneio, origem, situacao, numero_nota, nota_saida, serie, especie,
                                      codigo_modelo_documento, codigo_cliente, data_emissao, data_saida, valor_total)
    VALUES (c.n, c.n, 3, p, c.romaneio, 'A', 'G', c.n, c.n, '1', 'NFe', 55, 3, hoje, hoje, 1800 + c.n % 10 * 100);
  END LOOP;
END $$;
