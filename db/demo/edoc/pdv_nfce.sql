-- Company 3's point of sale (Campo Grande, MS) and four coupons in typing for
-- korva --tela nfce: an identified buyer, an anonymous one, a card sale
-- through TEF and one the buyer asked as NF-e. The demo's document manager
-- (port 18090, account demo) authorises what passes the authority's checks.
INSERT INTO korva_pdv.empresa (codigo_empresa, razao_social, nome_fantasia, cgc, inscricao_estadual, endereco, numero,
  bairro, codigo_ibge_cidade, cidade, uf, cep, fone, regime_tributario)
VALUES (3, 'Frigorífico Três Demonstração Ltda', 'Casa de Carnes Três', '33.222.111/0001-00', '28.345.678-9',
        'Av. Afonso Pena', '1500', 'Centro', '5002704', 'Campo Grande', 'MS', '79002-070', '(67) 3321-1000', 3);
INSERT INTO korva_pdv.parametros (codigo_empresa, edoc_usuario, edoc_host, edoc_porta, edoc_grupo, edoc_senha,
  edoc_motivos_contingencia, edoc_delimitador, versao_xml_nfce, versao_xml, identificacao_ambiente_nfce)
VALUES (3, 'demo', 'http://127.0.0.1', '18090', 'demo', 'demo',
        'Falha de comunicação com a SEFAZ; Internet do caixa fora do ar', '|', '4.00', '4.00', '1');
INSERT INTO korva_pdv.parametros_venda (codigo_empresa, serie) VALUES (3, '1');
INSERT INTO korva_pdv.pdv (sequencial_pdv, codigo_empresa, descricao, ativo, modo_integracao, tipo_emissao,
  forma_impressao, nfce_impressora)
VALUES (1, 3, 'Caixa 1', 1, 'ONLINE', 1, 'P', NULL), (2, 3, 'Caixa 2', 1, 'ONLINE', 1, 'P', NULL);

INSERT INTO korva_pdv.cliente (id_cliente, razao_social, tipo_pessoa, cpf_cnpj, endereco, numero, bairro,
  codigo_ibge_cidade, cidade, uf, cep, fone)
VALUES (1, 'Maria Aparecida Souza', 'F', '52998224725', 'Rua 14 de Julho', '2200', 'Centro', '5002704',
        'CAMPO GRANDE', 'MS', '79002-333', '(67) 99123-4567');
INSERT INTO korva_pdv.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (1, 'Balcão');
INSERT INTO korva_pdv.natureza_operacao VALUES ('5102', 'Venda de mercadoria adquirida'),
  ('5405', 'Venda de mercadoria com ST');
INSERT INTO korva_pdv.classificacao_fiscal VALUES (1, '0201.30.00', NULL), (2, '1601.00.00', '17.077.00');
INSERT INTO korva_pdv.produto VALUES (1, '1001', 'Picanha bovina resfriada', 'KG', 1),
  (2, '1002', 'Alcatra bovina resfriada', 'KG', 1), (3, '2001', 'Linguiça toscana', 'KG', 2);
INSERT INTO korva_pdv.forma_pagamento VALUES (1, 'Dinheiro', '01', NULL), (2, 'Cartão de crédito', '03', NULL),
  (3, 'Cartão de débito', '04', NULL);
INSERT INTO korva_pdv.entidade VALUES (1, 'Rede Adquirência S.A.', korva.demo_cnpj('010270000001'));
INSERT INTO korva_pdv.operadora_cartao VALUES (1, 'MASTERCARD CREDITO', 'REDE', 1);

-- The coupons: number n, this day, key of model 65 (or 55 for the NF-e).
INSERT INTO korva_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, serie, numero_documento,
  serie_nfe, tipo_nota, codigo_modelo_documento, chave_acesso, senha_chave_acesso, situacao, tipo_emissao_nfce,
  data_emissao, valor_troco, cpf, id_cliente, sequencial_categoria_pedido, email, criacao_user)
SELECT 3100 + n, 3, 1, 3100 + n, '1', 3100 + n, '1', CASE WHEN n = 4 THEN 'NFE' ELSE 'NFCE' END,
       CASE WHEN n = 4 THEN '55' ELSE '65' END,
       korva_nfe.chave_acesso(50, korva.sysdate(), '33222111000100', CASE WHEN n = 4 THEN '55' ELSE '65' END, '1',
                              3100 + n, 1, (30000000 + n)::varchar),
       (30000000 + n)::varchar, 'D', 1, korva.sysdate(), CASE n WHEN 1 THEN 9.80 WHEN 2 THEN 2.00 ELSE 0 END,
       CASE WHEN n IN (1, 4) THEN '52998224725' WHEN n = 2 THEN '00000000000' END,
       CASE WHEN n IN (1, 4) THEN 1 END, 1,
       CASE WHEN n = 1 THEN 'maria.souza@exemplo.com.br' END, 'DEMO'
  FROM generate_series(1, 4) n;

-- Items: meat (CST 000, 17% ICMS) and sausage under substitution (CST 060).
INSERT INTO korva_pdv.cupom_item (id_cupom_item, id_cupom, sequencial_ins, sequencial_produto, codigo_barra,
  codigo_natureza_operacao, quantidade, valor_unitario, valor_bruto, origem, icms_cst, icms_base_calculo,
  icms_aliquota, icms_valor, valor_total_tributos)
VALUES (31011, 3101, 1, 1, NULL, '5102', 1.250, 72.90, 91.13, 0, '000', 91.13, 17, 15.49, 27.34),
       (31012, 3101, 2, 3, NULL, '5405', 0.800, 24.90, 19.92, 0, '060', 0, 0, 0, 5.98),
       (31021, 3102, 1, 2, NULL, '5102', 0.600, 49.90, 29.94, 0, '000', 29.94, 17, 5.09, 8.98),
       (31031, 3103, 1, 1, NULL, '5102', 2.000, 72.90, 145.80, 0, '000', 145.80, 17, 24.79, 43.74),
       (31032, 3103, 2, 2, NULL, '5102', 1.500, 49.90, 74.85, 0, '000', 74.85, 17, 12.72, 22.46),
       (31041, 3104, 1, 1, NULL, '5102', 5.000, 72.90, 364.50, 0, '000', 364.50, 17, 61.97, 109.35),
       (31042, 3104, 2, 3, NULL, '5405', 3.000, 24.90, 74.70, 0, '060', 0, 0, 0, 22.41);

-- Receipts: cash with change, a TEF card sale with its authorisation, and the
-- NF-e's debit card typed at the till.
INSERT INTO korva_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, id_forma_pagamento, valor, origem,
  id_operadora_cartao, rede, nome_adm_cartao, protocolo_autorizacao)
VALUES (31011, 3101, 1, 111.05, 'M', NULL, NULL, NULL, NULL),
       (31021, 3102, 1, 29.94, 'M', NULL, NULL, NULL, NULL),
       (31031, 3103, 2, 220.65, 'T', 1, 'REDE', 'MASTERCARD', '904512'),
       (31041, 3104, 3, 439.20, 'M', NULL, NULL, NULL, NULL);
INSERT INTO korva_pdv.tef_operacao VALUES (31031, 31031, 'CRT');
