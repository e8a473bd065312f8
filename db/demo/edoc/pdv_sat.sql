-- Company 3's point of sale, after its sends: coupon 3105 authorised as NFC-e
-- (paid partly with the shop's credit, SEFAZ code 05, and in cash) for the
-- stand-in's cancel, print, XML and e-mail, and a third till with its SAT
-- service (the demo manager's second port, 18091) and coupon 3106 to send
-- as CF-e.
INSERT INTO korva_pdv.forma_pagamento (id_forma_pagamento, descricao, codigo_forma_pgto_sefaz)
VALUES (4, 'Crediário da loja', '05');
INSERT INTO korva_pdv.modelo_documento_efd VALUES (59, '59', 'Cupom Fiscal Eletrônico - SAT');
INSERT INTO korva_pdv.parametro_empresa (codigo_empresa, sat_id_modelo_documento) VALUES (3, 59);
UPDATE korva_pdv.parametros SET sat_delimitador = '|', cnpj_software_house = korva.demo_cnpj('998887770001')
 WHERE codigo_empresa = 3;
INSERT INTO korva_pdv.pdv (sequencial_pdv, codigo_empresa, descricao, ativo, modo_integracao, tipo_emissao,
  forma_impressao, nfce_impressora, sat_ip, sat_porta, sat_serie, sat_versao, sat_sign_ac)
VALUES (3, 3, 'Caixa 3 (SAT)', 1, 'ONLINE', 1, 'E', 'Térmica do caixa 3', '127.0.0.1', '18091', '900001234', '0.08',
        'SGR-SAT SISTEMA DE GESTAO E RETAGUARDA DO SAT');

INSERT INTO korva_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, serie, numero_documento,
  serie_nfe, tipo_nota, codigo_modelo_documento, chave_acesso, senha_chave_acesso, situacao, tipo_emissao_nfce,
  data_emissao, data_autorizacao, numero_protocolo, valor_troco, cpf, id_cliente, sequencial_categoria_pedido, email,
  criacao_user, criacao_data)
VALUES (3105, 3, 1, 3105, '1', 3105, '1', 'NFCE', '65',
        korva_nfe.chave_acesso(50, korva.sysdate(), '33222111000100', '65', '1', 3105, 1, '30000005'), '30000005', 'A',
        1, korva.sysdate(), korva.sysdate(), '150260000003105', 0, '52998224725', 1, 1, 'maria.souza@exemplo.com.br',
        'DEMO', korva.sysdate()),
       (3106, 3, 3, 3106, '1', NULL, NULL, 'CFE', '59', NULL, NULL, 'D', 1, korva.sysdate(), NULL, NULL, 5.00,
        '00000000000', NULL, 1, NULL, 'DEMO', korva.sysdate());
INSERT INTO korva_pdv.cupom_item (id_cupom_item, id_cupom, sequencial_ins, sequencial_produto, codigo_barra,
  codigo_natureza_operacao, quantidade, valor_unitario, valor_bruto, origem, icms_cst, icms_base_calculo,
  icms_aliquota, icms_valor, valor_total_tributos)
VALUES (31051, 3105, 1, 2, NULL, '5102', 2.000, 49.90, 99.80, 0, '000', 99.80, 17, 16.97, 29.94),
       (31061, 3106, 1, 1, NULL, '5102', 1.000, 72.90, 72.90, 0, '000', 72.90, 17, 12.39, 21.87),
       (31062, 3106, 2, 3, NULL, '5405', 0.500, 24.90, 12.45, 0, '060', 0, 0, 0, 3.74);
INSERT INTO korva_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, valor, origem,
  recebimento_enviado)
VALUES (31051, 3105, 4, 60.00, 'M', 1), (31052, 3105, 1, 39.80, 'M', 1), (31061, 3106, 1, 85.35, 'M', 0);
