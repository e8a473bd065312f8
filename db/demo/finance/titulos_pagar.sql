-- Payable titles of company 1 worth browsing (korva --tela titulos-pagar):
-- one per origin, open, overdue and settled, a visaed and an approved one,
-- payments by bank and by invoice, a reversed payment, a title in dollars
-- under an exchange contract, one sent to the bank awaiting its return, and
-- a supplier whose payments go to a payee's account.
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, cgc, tipo_pessoa, codigo_banco,
                                  codigo_agencia, digito_agencia, conta_corrente, digito_conta_corrente)
VALUES (9601, 'AGROPECUÁRIA VALE VERDE LTDA', 'VALE VERDE', '11222333000181', 'J', 237, '1234', '5', '987654', '3'),
       (9602, 'TRANSPORTES RIO CLARO LTDA', 'RIO CLARO', '45997418000153', 'J', NULL, NULL, NULL, NULL, NULL),
       (9603, 'EMBALAGENS SUL PACK S.A.', 'SUL PACK', '60701190000104', 'J', 237, '0456', '7', '112233', '4')
ON CONFLICT (codigo_fornecedor) DO NOTHING;
INSERT INTO korva_fin.conta_corrente_entidade (id_conta_corrente_entidade, codigo_fornecedor, cgc, tipo_pessoa,
                                               codigo_banco, agencia, digito_agencia, conta, digito_conta)
VALUES (9601, 9603, '60701190000104', 'J', 237, '0456', '7', '778899', '0');

INSERT INTO korva_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
VALUES (96, 'DUP', 'Duplicata a Pagar'), (97, 'TIT', 'Título'), (98, 'REC', 'Recibo')
ON CONFLICT (sequencial_especie_titulo) DO NOTHING;
INSERT INTO korva_fin.especie_titulo_usuario (sequencial_especie_titulo, usuario)
SELECT e, u FROM (VALUES (96), (97), (98)) s(e) CROSS JOIN (VALUES ('DEMO'), ('SUPERVISOR')) w(u);
UPDATE korva_rh.funcionario SET visualizar_titulo_pagar = 1 WHERE username IN ('DEMO', 'SUPERVISOR');
INSERT INTO korva_fin.parametros (codigo_empresa, altera_titulo_pagar) VALUES (1, 0)
ON CONFLICT (codigo_empresa) DO UPDATE SET altera_titulo_pagar = 0;

INSERT INTO korva_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, sequencial_especie_titulo,
   codigo_empenho, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento_original, data_vencimento, valor,
   valor_pago, codigo_indice, origem, multa, mora_diaria, data_baixa, usuario_baixa, usuario_criacao,
   situacao_aprovacao, modalidade_pagamento, id_conta_corrente_entidade, codigo_favorecido)
SELECT 96000 + k, 1, 1, fornecedor, especie, 1, numero, '.',
       date_trunc('day', korva.sysdate()) - emissao * interval '1 day',
       date_trunc('day', korva.sysdate()) + vence * interval '1 day',
       date_trunc('day', korva.sysdate()) + vence * interval '1 day',
       valor, pago, indice, origem, round(valor * 0.02, 2), round(valor * 0.0003, 4),
       CASE WHEN baixa IS NOT NULL THEN date_trunc('day', korva.sysdate()) - baixa * interval '1 day' END,
       CASE WHEN baixa IS NOT NULL THEN 'DEMO' END, 'DEMO', situacao, '00', cce,
       CASE WHEN cce IS NOT NULL THEN 9603 END
  FROM (VALUES (1, 9601, 96, 'NF-55120/1', 20, 15, 8450.00, 0, 1, 'M', NULL::integer, 'N', NULL::integer),
               (2, 9602, 97, 'CT-2026/12', 35, -6, 3200.00, 0, 1, 'T', NULL, 'V', NULL),
               (3, 9601, 98, 'AD-0091', 12, 3, 15000.00, 0, 1, 'A', NULL, 'A', NULL),
               (4, 9603, 98, 'DESP-7781', 40, -20, 640.00, 640.00, 1, 'D', 18, 'A', 9601),
               (5, 9602, 97, 'PREV-01/27', 5, 40, 2100.00, 0, 1, 'P', NULL, 'N', NULL),
               (6, 9601, 98, 'ACAD-2026', 25, 10, 980.00, 0, 1, 'C', NULL, 'N', NULL),
               (7, 9603, 97, 'CONV-0012', 30, 5, 1890.00, 0, 1, 'O', NULL, 'N', 9601),
               (8, 9602, 98, 'FOLHA-12/26', 8, 2, 5600.00, 0, 1, 'L', NULL, 'N', NULL),
               (9, 9601, 96, 'INV-US-331', 45, 30, 2500.00, 0, 2, 'T', NULL, 'N', NULL),
               (10, 9603, 96, 'NF-55188/2', 22, -10, 4300.00, 0, 1, 'M', NULL, 'N', 9601))
       AS t(k, fornecedor, especie, numero, emissao, vence, valor, pago, indice, origem, baixa, situacao, cce);

INSERT INTO korva_fin.contrato_cambio (id_contrato_cambio, sequencial_titulo_pagar, numero_contrato, valor_cambio)
VALUES (9601, 96009, 'ACC-2026-118', 5.3500);
INSERT INTO korva_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, sequencial_titulo_pagar, tipo, usuario, data)
VALUES (96001, 96002, 'V', 'SUPERVISOR', korva.sysdate() - interval '2 days'),
       (96002, 96003, 'V', 'SUPERVISOR', korva.sysdate() - interval '3 days'),
       (96003, 96003, 'A', 'SUPERVISOR', korva.sysdate() - interval '2 days'),
       (96004, 96004, 'A', 'SUPERVISOR', korva.sysdate() - interval '20 days');
INSERT INTO korva_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar,
                                               modalidade_pagamento, descricao_modalidade, valor)
VALUES (96001, 96001, '01', 'CRÉDITO EM CONTA', 8450.00),
       (96002, 96010, '03', 'DOC/TED', 2000.00), (96003, 96010, '31', 'BOLETO', 2300.00);
-- Title NF-55120/1 went to the bank in the payment file and awaits its return.
INSERT INTO korva_fin.item_pagamento_eletronico (id_item_pagamento_eletronico, sequencial_titulo_pagar, data_envio)
VALUES (96001, 96001, korva.sysdate() - interval '1 day');

-- DESP-7781 paid by the bank; CT-2026/12 half paid by an invoice, and a
-- bank payment of it reversed; NF-55188/2 partly paid, partly awaiting approval.
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente,
                                          codigo_especie_movimento, documento, data, valor)
VALUES (96001, 1, 'DEB', 'CHQ-000451', date_trunc('day', korva.sysdate()) - interval '18 days', -640.00),
       (96002, 1, 'DEB', 'TED-778120', date_trunc('day', korva.sysdate()) - interval '9 days', -500.00),
       (96003, 1, 'EST', 'TED-778120', date_trunc('day', korva.sysdate()) - interval '8 days', 500.00),
       (96004, 1, 'DEB', 'TED-779001', date_trunc('day', korva.sysdate()) - interval '7 days', -1500.00);
INSERT INTO korva_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario,
                                        data, codigo_tipo_baixa, usuario, data_criacao, moeda_pagamento, valor_bruto,
                                        valor_liquido, valor_cotacao)
VALUES (96001, 96004, 96001, date_trunc('day', korva.sysdate()) - interval '18 days', '1', 'DEMO',
        korva.sysdate() - interval '18 days', 1, 640.00, 640.00, 1),
       (96002, 96010, 96004, date_trunc('day', korva.sysdate()) - interval '7 days', '1', 'DEMO',
        korva.sysdate() - interval '7 days', 1, 1500.00, 1500.00, 1);
INSERT INTO korva_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, data, codigo_tipo_baixa, usuario,
                                        data_criacao, valor_bruto, valor_liquido)
VALUES (96001, 96002, date_trunc('day', korva.sysdate()) - interval '4 days', '3', 'DEMO',
        korva.sysdate() - interval '4 days', 1600.00, 1600.00);
INSERT INTO korva_ger.pagamento_fatura_wf (id_pagamento_fatura_wf, sequencial_titulo_pagar, situacao, data,
                                           codigo_tipo_baixa, usuario, data_criacao, valor_bruto, valor_liquido)
VALUES (96001, 96010, 'P', date_trunc('day', korva.sysdate()) - interval '1 day', '3', 'DEMO',
        korva.sysdate() - interval '1 day', 800.00, 800.00);
INSERT INTO korva_fin.estorno_pagamento (id_estorno_pagamento, data, usuario, data_criacao, id_movimento_estornado,
                                         id_movimento_gerado)
VALUES (96001, date_trunc('day', korva.sysdate()) - interval '8 days', 'SUPERVISOR', korva.sysdate() - interval '8 days',
        96002, 96003);
INSERT INTO korva_fin.estorno_pagamento_titulo (id_estorno_pagamento_titulo, id_estorno_pagamento,
                                                sequencial_titulo_pagar, codigo_tipo_baixa, moeda_pagamento,
                                                valor_bruto, valor_liquido, valor_cotacao)
VALUES (96001, 96001, 96002, '1', 1, 500.00, 500.00, 1);

-- The suppliers a new title is entered for are active, and the user's
-- titles of inbound invoices of company 1 are collected at company 1.
UPDATE korva_mat.fornecedor SET situacao = 'A' WHERE codigo_fornecedor IN (9601, 9602, 9603);
INSERT INTO korva_fin.parametro_local_cobranca (codigo_empresa, usuario, codigo_empresa_local)
VALUES (1, 'DEMO', 1) ON CONFLICT DO NOTHING;
-- Company 1 keeps its books in reais, the currency its new payables take.
UPDATE korva_fis.empresa SET codigo_indice = 1 WHERE codigo_empresa = 1 AND codigo_indice IS NULL;
