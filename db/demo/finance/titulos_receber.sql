-- Receivable titles of company 1 worth browsing (korva --tela titulos-receber,
-- or an invoice's "Títulos"): the real and the dollar, a revenue group for
-- the commitment, and hand-entered titles open, overdue, settled on their own
-- row, received partly by bank and by an invoice settlement awaiting
-- approval, and one in dollars negotiated in a bordereau.
INSERT INTO korva_fin.indice (codigo_indice, descricao, mascara, cifra) VALUES
  (1, 'Real', 'R$', 'R$'), (2, 'Dólar Comercial', 'US$', 'US$')
ON CONFLICT (codigo_indice) DO UPDATE SET cifra = excluded.cifra, mascara = excluded.mascara;
INSERT INTO korva_fin.indice_valor (codigo_indice, data, valor)
SELECT 2, date_trunc('day', korva.sysdate()) - d * interval '1 day', 5.40 + d * 0.01
  FROM generate_series(0, 60) d
ON CONFLICT DO NOTHING;
UPDATE korva.config_korva SET moeda_nacional = 1, moeda_estrangeira1 = 2, conta_moeda_internacional = 1,
                              utiliza_emitente_titulo = 1, conta_corrente_titulo_receber = 1;

-- The demo users see every title, not only those they created; DEMO may
-- change a title's header.
UPDATE korva_rh.funcionario SET visualizar_titulo_receber = 1 WHERE username IN ('DEMO', 'SUPERVISOR');
UPDATE korva_rh.funcionario SET alterar_titulo = '1' WHERE username = 'DEMO';

INSERT INTO korva_ger.grupo_empenho (sequencial_grupo_empenho, descricao, tipo) VALUES (1, 'Receitas', 'R');
UPDATE korva_ger.empenho SET sequencial_grupo_empenho = 1, ativo = 1, tipo_empenho_financeiro = 1
 WHERE codigo_empenho = 1;

INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo) VALUES
  (1, 'Liquidação bancária', 'LIQ'), (2, 'Baixa manual', 'MAN'), (3, 'Fatura', 'FAT');
INSERT INTO korva_fin.transacao_tipo_baixa (id_transacao_tipo_baixa, tipo, id_transacao_liquidacao) VALUES
  (1, 'LIQ', 'TRX-LIQ'), (2, 'MAN', 'TRX-MAN'), (3, 'FAT', 'TRX-FAT');

INSERT INTO korva_fin.titulo_receber
  (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente, codigo_representante,
   sequencial_especie_titulo, codigo_especie, codigo_empenho, id_especie_cobranca, codigo_banco,
   sequencial_conta_corrente, numero_titulo, data_emissao, data_vencimento_original, data_vencimento, valor,
   valor_recebido, codigo_indice, origem, manual, multa, mora_diaria, data_baixa, usuario_baixa, codigo_tipo_baixa,
   usuario_criacao)
SELECT 95000 + k, 1, 1, cliente, 10, 2, 'DM', 1, 2, 237, 1, numero,
       date_trunc('day', korva.sysdate()) - emissao * interval '1 day',
       date_trunc('day', korva.sysdate()) + vence * interval '1 day',
       date_trunc('day', korva.sysdate()) + vence * interval '1 day',
       valor, recebido, indice, 'D', 1, 2, round(valor * 0.001, 2),
       CASE WHEN baixa IS NOT NULL THEN date_trunc('day', korva.sysdate()) - baixa * interval '1 day' END,
       CASE WHEN baixa IS NOT NULL THEN 'DEMO' END, CASE WHEN baixa IS NOT NULL THEN 2 END, 'DEMO'
  FROM (VALUES (1, 1, 'AV-1001', 20, 25, 4800.00, 0, 1, NULL::integer),
               (2, 2, 'AV-1002', 45, -15, 1250.00, 0, 1, NULL),
               (3, 3, 'AV-1003', 60, -30, 3300.00, 3300.00, 1, 28),
               (4, 4, 'AV-1004', 30, 10, 9000.00, 5000.00, 1, NULL),
               (5, 3, 'EX-2001', 10, 50, 12000.00, 0, 2, NULL))
       AS t(k, cliente, numero, emissao, vence, valor, recebido, indice, baixa);

-- Title AV-1004: 5000 received by the bank, 2000 more by an invoice
-- settlement that waits for approval.
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente,
                                          codigo_especie_movimento, documento, data, valor)
VALUES (1, 1, 'CRE', 'DOC-884512', date_trunc('day', korva.sysdate()) - interval '4 days', 5000.00);
INSERT INTO korva_fin.recebimento_titulo (id_recebimento_titulo, sequencial_titulo_receber, valor_liquido, data, usuario,
                                          data_criacao, codigo_tipo_baixa, sequencial_movimento_bancario, valor_bruto,
                                          acrescimo1, desconto1, moeda_recebimento, valor_cotacao)
VALUES (95001, 95004, 5000.00, date_trunc('day', korva.sysdate()) - interval '5 days', 'DEMO',
        date_trunc('day', korva.sysdate()) - interval '5 days', 1, 1, 5000.00, 0, 0, 1, 1);
INSERT INTO korva_ger.recebimento_fatura_wf (id_recebimento_fatura_wf, sequencial_titulo_receber, situacao, data, usuario,
                                             data_criacao, codigo_tipo_baixa, valor_bruto, valor_liquido, valor_cotacao,
                                             numero_fatura, observacao)
VALUES (95001, 95004, 'P', date_trunc('day', korva.sysdate()) - interval '1 day', 'DEMO',
        date_trunc('day', korva.sysdate()) - interval '1 day', 3, 2000.00, 2000.00, 1, 'FT-77', 'Aguarda aprovação do gerente');

-- The dollar title sits in a bordereau of the bank's portfolio.
INSERT INTO korva_fin.bordero (sequencial_bordero, sequencial_conta_corrente, codigo_empresa, codigo_carteira, taxa, data,
                               custo_registro, valor_bruto, valor_juros, valor_tarifa, recompra, outras_taxas, valor_liquido)
VALUES (1, 1, 1, '09', 1.5, date_trunc('day', korva.sysdate()) - interval '8 days', 12.00, 64800.00, 972.00, 25.00, 0, 0,
        63803.00);
UPDATE korva_fin.carteira SET descricao = 'Cobrança simples' WHERE codigo_banco = 237 AND codigo_carteira = '09';
UPDATE korva_fin.titulo_receber SET sequencial_bordero = 1, id_especie_cobranca = 1 WHERE sequencial_titulo_receber = 95005;

-- The invoiced-documents list opens an invoice's detail ("&Modifica"), whose
-- titles tab reaches the title screen: load list 1008's generated invoice
-- has its duplicate title.
UPDATE korva.config_korva SET faturamento_manual = 1;
INSERT INTO korva_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente,
                                      codigo_representante, id_especie_cobranca, sequencial_especie_titulo,
                                      codigo_especie, codigo_empenho, numero_titulo, data_emissao,
                                      data_vencimento_original, data_vencimento, valor, codigo_indice, origem)
SELECT 95100 + n.sequencial_nota_saida, n.codigo_empresa, n.codigo_empresa, n.codigo_cliente, 10, 2, 2, 'DM', 1,
       concat(n.numero_nota, '-1'), n.data_emissao, n.data_emissao + interval '21 days',
       n.data_emissao + interval '21 days', p.valor_total, 1, 'F'
  FROM korva_mat.nota_saida n
  JOIN korva_ven.pedido p ON p.sequencial_pedido = n.sequencial_pedido
 WHERE n.sequencial_romaneio = 1008 AND n.situacao = 'G';
INSERT INTO korva_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receber, sequencial_titulo_receber,
                                                     sequencial_pedido, sequencial_nota_saida, titulo_adiantamento)
SELECT 95100 + n.sequencial_nota_saida, 95100 + n.sequencial_nota_saida, n.sequencial_pedido, n.sequencial_nota_saida, 0
  FROM korva_mat.nota_saida n
 WHERE n.sequencial_romaneio = 1008 AND n.situacao = 'G';
