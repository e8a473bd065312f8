-- Payment instructions (korva --tela titulos-pagar, "&Altera" on PAG-2026/77,
-- tab "Modalidade Pagamento"): the thirteen paying banks with their remittance
-- layouts, the codes that Banrisul, Safra, Sofisa and Sicoob keep in the
-- database, and a title paid through three instructions: one paid by the
-- bank, one rejected by it, one still to go.
INSERT INTO korva_fin.banco (codigo_banco, nome, leiaute_pagfor, remessa_pagamento_eletronico)
VALUES (1, 'BANCO DO BRASIL', 'CNAB 240', 1), (33, 'SANTANDER', 'CNAB 240', 1), (41, 'BANRISUL', 'CNAB 240', 1),
       (237, 'BRADESCO', 'CNAB 240', 1), (341, 'ITAÚ UNIBANCO', 'CNAB 240', 1), (356, 'BANCO REAL', 'CNAB 240', 1),
       (399, 'HSBC', 'CNAB 240', 1), (409, 'UNIBANCO', 'CNAB 240', 1), (422, 'SAFRA', 'CNAB 240', 1),
       (637, 'SOFISA', 'CNAB 240', 1), (745, 'CITIBANK', 'CNAB 240', 1), (756, 'SICOOB', 'CNAB 240', 1),
       (104, 'CAIXA ECONÔMICA FEDERAL', NULL, NULL)
ON CONFLICT (codigo_banco) DO UPDATE
  SET leiaute_pagfor = EXCLUDED.leiaute_pagfor, remessa_pagamento_eletronico = EXCLUDED.remessa_pagamento_eletronico;

INSERT INTO korva_fin.codigo_pagamento_banco (codigo_banco, lista, codigo, descricao, tipo)
VALUES (41, 'M', '01', 'Crédito em Conta Corrente', 'CC'), (41, 'M', '03', 'DOC/TED', 'CC'),
       (41, 'M', '45', 'Transferências via PIX', 'CC'), (41, 'M', '30', 'Liquidação de Títulos do Próprio Banco', 'TT'),
       (41, 'M', '31', 'Pagamento de Títulos de Outros Bancos', 'TT'),
       (41, 'M', '11', 'Pagamento de Contas e Tributos com Código de Barras', 'CB'),
       (41, 'M', '16', 'Tributo - DARF Normal', 'TR'),
       (422, 'M', 'CC', 'Crédito em Conta Corrente', 'CC'), (422, 'M', 'DOC', 'DOC', 'CC'),
       (422, 'M', 'TED', 'TED', 'CC'), (422, 'M', 'CHQ', 'Cheque Administrativo', 'CC'),
       (422, 'M', 'COB', 'Liquidação de Cobrança', 'TT'),
       (637, 'M', '01', 'Crédito em Conta Corrente', 'CC'), (637, 'M', '41', 'TED - Outra Titularidade', 'CC'),
       (637, 'M', '31', 'Pagamento de Títulos de Outros Bancos', 'TT'),
       (637, 'M', '11', 'Pagamento de Contas e Tributos com Código de Barras', 'CB'),
       (637, 'M', '17', 'Tributo - GPS', 'TR'), (637, 'M', '45', 'PIX Transferência', 'PX'),
       (756, 'M', '01', 'Crédito em Conta Corrente', 'CC'), (756, 'M', '03', 'DOC/TED', 'CC'),
       (756, 'M', '30', 'Liquidação de Títulos do Próprio Banco', 'TT'),
       (756, 'M', '11', 'Pagamento de Contas e Tributos com Código de Barras', 'CB'),
       (756, 'M', '16', 'Tributo - DARF Normal', 'TR'),
       (41, 'D', '20', 'Pagamento Fornecedor', NULL), (756, 'D', '20', 'Pagamento Fornecedor', NULL),
       (756, 'T', '10', 'Crédito em Conta', NULL)
ON CONFLICT DO NOTHING;
INSERT INTO korva_rh.parametro_pagamento_inss (id_parametro_pagamento_inss, codigo, descricao)
VALUES (96901, '2100', 'Empresas em Geral - CNPJ'), (96902, '2631', 'Contribuição retida sobre NF/Fatura da Empresa Prestadora de Serviço - CNPJ')
ON CONFLICT DO NOTHING;

INSERT INTO korva_fin.titulo_pagar
  (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor, sequencial_especie_titulo,
   codigo_empenho, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento_original, data_vencimento, valor,
   valor_pago, codigo_indice, origem, usuario_criacao, situacao_aprovacao, modalidade_pagamento)
VALUES (96901, 1, 1, 9601, 96, 1, 'PAG-2026/77', '.', date_trunc('day', korva.sysdate()) - interval '10 days',
        date_trunc('day', korva.sysdate()) + interval '20 days', date_trunc('day', korva.sysdate()) + interval '20 days',
        5000.00, 0, 1, 'D', 'DEMO', 'N', '00');
INSERT INTO korva_fin.titulo_pagar_modalidade
  (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, codigo_indice, codigo_banco_modalidade,
   modalidade_pagamento, descricao_modalidade, finalidade_doc, razao_social_favorecido, tipo_pessoa_favorecido,
   cnpj_cpf_favorecido, codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor,
   conta_corrente_fornecedor, digito_conta_fornecedor, tipo_conta, valor_receita_bruta_acumulada, pagamento_fgts,
   valor_outras_entidades)
VALUES (96901, 96901, 2000.00, 1, 237, '01', 'Crédito em Conta Corrente', '01', 'AGROPECUÁRIA VALE VERDE LTDA', 'J',
        '11222333000181', 237, '1234', '5', '987654', '3', '1', 0, 0, 0),
       (96902, 96901, 1500.00, 1, 237, '03', 'DOC/TED', '01', 'AGROPECUÁRIA VALE VERDE LTDA', 'J', '11222333000181',
        341, '0912', '0', '55443', '2', '1', 0, 0, 0),
       (96903, 96901, 1000.00, 1, 399, '01', 'Crédito Conta Corrente', '20', 'AGROPECUÁRIA VALE VERDE LTDA', 'J',
        '11222333000181', 399, '0456', '1', '334455', '7', '1', 0, 0, 0);
-- The bank paid the first and rejected the second.
INSERT INTO korva_fin.item_pagamento_eletronico (id_item_pagamento_eletronico, sequencial_titulo_pagar, data_envio,
                                                 retorno, id_titulo_pagar_modalidade)
VALUES (96901, 96901, korva.sysdate() - interval '3 days', 'O', 96901),
       (96902, 96901, korva.sysdate() - interval '3 days', 'R', 96902);
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente,
                                          codigo_especie_movimento, documento, data, valor)
VALUES (96901, 1, 'DEB', 'PAGFOR-0077', date_trunc('day', korva.sysdate()) - interval '2 days', -2000.00);
INSERT INTO korva_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario,
                                        data, codigo_tipo_baixa, usuario, data_criacao, moeda_pagamento, valor_bruto,
                                        valor_liquido, valor_cotacao, id_titulo_pagar_modalidade)
VALUES (96901, 96901, 96901, date_trunc('day', korva.sysdate()) - interval '2 days', '1', 'DEMO',
        korva.sysdate() - interval '2 days', 1, 2000.00, 2000.00, 1, 96901);
SELECT setval('korva_fin.sq_titulo_pagar_modalidade', GREATEST(96903, (SELECT last_value FROM korva_fin.sq_titulo_pagar_modalidade)));
-- The demo station's bar-code reader (the station is named by ClientName, as
-- a terminal session names it): a serial reader on the first USB adapter.
INSERT INTO korva_pcp.parametro_balanca (codigo_empresa, nome_estacao, tipo_leitor, porta_leitor, bits_segundos_leitor,
                                         bits_dados_leitor, bits_parada_leitor, paridade_leitor, controle_fluxo_leitor)
VALUES (1, 'KORVA-DEMO', 'S', '/dev/ttyUSB0', 9600, 8, 1, 'Nenhum', 'Nenhum')
ON CONFLICT DO NOTHING;
