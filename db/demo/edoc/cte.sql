-- ---- CT-e transmission: a load list's trip and the CT-e list ----
-- Company 3 carries the goods of its load list 1091 (one NF-e, authorised) on
-- trip 910 with two closed CT-e in typing. "&eDoc" on 1091 shows the "Viagem"
-- tab: "Envia" authorises CT-e 9101; CT-e 9102, whose truck's capacity has
-- seven digits, stays in typing with its red line. CT-e 9103 stands alone:
-- `korva --tela cte 9103` lists it, `korva --tela viagem 910` the trip.
UPDATE korva_nfe.parametros
   SET versao_cte_modal = '3.00', cnpj_resp_tecnico = '33222111000100', nome_resp_tecnico = 'SUPORTE KORVA',
       email_resp_tecnico = 'suporte@korva.example', fone_resp_tecnico = '6733211000'
 WHERE codigo_empresa = 3;
INSERT INTO korva_fis.categoria_cte (id_categoria_cte, descricao, documento_manual, documento_emitido_fora_sistema)
VALUES (1, 'NORMAL', 0, 0), (2, 'MANUAL', 1, 0), (3, 'EMITIDO FORA DO SISTEMA', 0, 1)
ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj, uf, rg_inscricao)
VALUES (79101, 9101, 'Frigorífico Demonstração Norte Ltda', '33.222.111/0001-00', 'MS', '283456787'),
       (79102, 9102, 'Supermercado Exemplo Ltda', korva.demo_cnpj('112223330013'), 'MS', '281234566'),
       (79103, 9103, 'Atacado Paulista Ltda', korva.demo_cnpj('445556660001'), 'SP', '110042490114');
INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
VALUES (nextval('korva_ven.sq_entidade_email'), 79102, 'FA', 'fiscal@supermercadoexemplo.com.br');

DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
  n integer;
  chave varchar;
BEGIN
  INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, situacao, placa_veiculo, uf_placa,
                                  sequencial_transportadora, observacoes)
  VALUES (1091, 3, hoje + interval '6 hours 45 minutes', 'A', 'QAZ9E91', 'MS', 1, 'Carga 91 - viagem com CT-e');
  PERFORM korva.demo_nfe(9191, 1091, 9191, 39191, 2400, 1, hoje);
  UPDATE korva_nfe.nota_fiscal
     SET situacao = 'A', protocolo = '150260000009191', data_autorizacao = hoje + interval '7 hours',
         usuario_transmissao = 'DEMO'
   WHERE id_nota_fiscal = 9191;
  INSERT INTO korva_fis.cte_viagem (id_cte_viagem, id_emitente, codigo_empresa) VALUES (910, 79101, 3);
  FOREACH n IN ARRAY ARRAY[9101, 9102, 9103] LOOP
    chave := korva_nfe.chave_acesso(50, hoje, '33222111000100', '57', '1', n, 1, (20000000 + n)::varchar);
    INSERT INTO korva_fis.cte (id_cte, codigo_empresa, numero_documento, serie, situacao, fechado, forma_emissao,
                               tipo_cte, tipo_servico, tomador_papel, id_categoria_cte, data_emissao,
                               usuario_criacao, chave_acesso, cct, cfop, cfop_descricao, forma_pagamento,
                               tipo_ambiente, processo_emissao_cte_versao, cidade_ini_cmun, cidade_ini_xmun,
                               cidade_ini_uf, cidade_fim_cmun, cidade_fim_xmun, cidade_fim_uf,
                               emitente_id_entidade, emitente_cnpj, emitente_inscricao_estadual,
                               emitente_razao_social, emitente_logradouro, emitente_numero, emitente_bairro,
                               emitente_cidade_codigo_ibge, emitente_cidade, emitente_cep, emitente_uf,
                               emitente_uf_codigo_ibge, remetente_id_entidade, remetente_cnpj,
                               remetente_inscricao_estadual, remetente_razao_social, remetente_uf,
                               rem_naocontribuinte_icms, destinatario_id_entidade, destinatario_cnpj,
                               destinatario_razao_social, destinatario_uf, valor_prestacao_servico_total,
                               valor_prestacao_serv_receber, valor_total_carga, produto_predominante, icms_cst,
                               icms_base_calculo, icms_aliquota, icms_valor, mrodo_rntrc, observacoes_gerais)
    VALUES (n, 3, n, '1', 'D', 1, 1, 0, 0, 0, 1, hoje + interval '7 hours 30 minutes', 'EXPEDICAO', chave,
            substr(chave, 36, 8), '5353', 'PRESTACAO DE SERVICO DE TRANSPORTE', 0, 2, 'KORVA 1.0', '5002704',
            'CAMPO GRANDE', 'MS', CASE WHEN n = 9103 THEN '3550308' ELSE '5002704' END,
            CASE WHEN n = 9103 THEN 'SAO PAULO' ELSE 'CAMPO GRANDE' END, CASE WHEN n = 9103 THEN 'SP' ELSE 'MS' END,
            79101, '33222111000100', '283456787', 'Frigorífico Demonstração Norte Ltda', 'Av. Duque de Caxias',
            '1500', 'Centro', '5002704', 'CAMPO GRANDE', '79002000', 'MS', '50', 79101, '33222111000100',
            '283456787', 'Frigorífico Demonstração Norte Ltda', 'MS', 0,
            CASE WHEN n = 9103 THEN 79103 ELSE 79102 END,
            CASE WHEN n = 9103 THEN korva.demo_cnpj('445556660001') ELSE korva.demo_cnpj('112223330013') END,
            CASE WHEN n = 9103 THEN 'Atacado Paulista Ltda' ELSE 'Supermercado Exemplo Ltda' END,
            CASE WHEN n = 9103 THEN 'SP' ELSE 'MS' END, 350 + n % 10 * 50, 350 + n % 10 * 50, 2400, 'CARNE BOVINA',
            '00', 350 + n % 10 * 50, 12, (350 + n % 10 * 50) * 0.12, '12345678', 'CARGA REFRIGERADA');
    INSERT INTO korva_fis.cte_veiculo (id_cte_veiculo, id_cte, codigo_equipamento, renavam, placa, tara,
                                       capacidade_kg, tipo_propriedade_veiculo, tipo_rodado, tipo_carroceria, uf)
    VALUES (n, n, 'EQ' || n, '00123456789', 'QAZ9E91', 8000, CASE WHEN n = 9102 THEN '1250000' ELSE '25000' END,
            'P', '03', '02', 'MS');
    INSERT INTO korva_fis.cte_motorista (id_cte_motorista, id_cte, nome, cpf)
    VALUES (n, n, 'JOAO MOTORISTA', '529.982.247-25');
    IF n <> 9103 THEN
      INSERT INTO korva_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, id_cte, sequencial_nota_saida)
      VALUES (n, 910, n, 9191);
    END IF;
  END LOOP;
END $$;
