-- The settlement of receivable titles (korva --tela liquidacao): a type per
-- letter granted to the demo users, Bradesco's account for the bank type,
-- the receipt histories, the accounts of fine, interest and discounts of
-- company 1, and two customers' open and overdue titles with fine and interest.
INSERT INTO korva_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES
  ('CRE', 'Crédito em conta', 'C'), ('DEP', 'Depósito', 'C'), ('DEB', 'Débito em conta', 'D');
INSERT INTO korva_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento,
                                          permite_alterar_especie) VALUES
  (10, 'Recebimento de títulos', 'CRE', 1), (11, 'Depósito de clientes', 'DEP', 0);
UPDATE korva_fis.empresa SET codigo_historico_recebimento = 11 WHERE codigo_empresa = 1;
UPDATE korva_fin.conta_corrente SET ativa = 'S' WHERE sequencial_conta_corrente = 1;

INSERT INTO korva_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber, sequencial_conta_corrente,
                                  permite_alterar_conta, codigo_historico_bancario, permite_alterar_historico) VALUES
  (11, 'Recebimento em banco', 'B', 1, 1, 1, 10, 1),
  (12, 'Cheque pré-datado', 'C', 1, NULL, 1, NULL, 1),
  (13, 'Recebimento à vista', 'D', 1, NULL, 1, NULL, 1),
  (14, 'Desconto em folha', 'F', 1, NULL, 1, NULL, 1),
  (15, 'Cancelamento', 'N', 1, NULL, 1, NULL, 1),
  (16, 'Conversão em novos títulos', 'V', 1, NULL, 1, NULL, 1);
INSERT INTO korva_fin.tipo_baixa_usuario (codigo_tipo_baixa, usuario)
SELECT t, u FROM generate_series(11, 16) t, (VALUES ('DEMO'), ('SUPERVISOR')) AS x(u);
-- The demo user may cancel settlements ("C&ancelar" of "Títulos Liquidados").
UPDATE korva_rh.funcionario SET cancelar_liquidacao = 1 WHERE username = 'DEMO';
INSERT INTO korva_fin.tipo_baixa_conta_corrente (codigo_tipo_baixa, sequencial_conta_corrente) VALUES (11, 1);
-- Boletos (collection species 1) are not taken off a payroll.
INSERT INTO korva_fin.tipo_baixa_especie_cobranca (codigo_tipo_baixa, id_especie_cobranca) VALUES (14, 1);

INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao) VALUES
  (97001, 1, 3301, 'Multas recebidas'), (97002, 1, 3302, 'Juros recebidos'),
  (97003, 1, 4301, 'Descontos concedidos'), (97004, 1, 4302, 'Abatimentos concedidos');
INSERT INTO korva_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT (codigo_empresa) DO NOTHING;
UPDATE korva_fin.parametros
   SET rec_acrescimo1 = 97001, rec_acrescimo2 = 97002, rec_desconto1 = 97003, rec_desconto2 = 97004,
       rec_acrescimo1_multa = 1, rec_acrescimo2_mora = 1, rec_desconto1_desconto_ate = 1, rec_desconto2_abatimento = 1
 WHERE codigo_empresa = 1;

-- Bom Preço (1) and Boi Gordo (2): due in the month, a week and a month late,
-- one with an early-payment discount until next week, one with a rebate.
INSERT INTO korva_fin.titulo_receber
  (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente, codigo_representante,
   sequencial_especie_titulo, codigo_especie, codigo_empenho, id_especie_cobranca, codigo_banco,
   sequencial_conta_corrente, numero_titulo, data_emissao, data_vencimento_original, data_vencimento, valor,
   valor_recebido, codigo_indice, origem, manual, multa, mora_diaria, desconto, data_desconto, abatimento,
   usuario_criacao)
SELECT 97000 + k, 1, 1, cliente, 10, 2, 'DM', 1, especie, 237, 1, numero,
       date_trunc('day', korva.sysdate()) - 40 * interval '1 day',
       date_trunc('day', korva.sysdate()) + vence * interval '1 day',
       date_trunc('day', korva.sysdate()) + vence * interval '1 day',
       valor, 0, 1, 'D', 1, 2, round(valor * 0.0033, 2), desconto,
       CASE WHEN desconto > 0 THEN date_trunc('day', korva.sysdate()) + 7 * interval '1 day' END, abatimento, 'DEMO'
  FROM (VALUES (1, 1, 'LQ-3001', 12, 2150.00, 2, 5, 0),
               (2, 1, 'LQ-3002', -7, 980.00, 2, 0, 0),
               (3, 1, 'LQ-3003', -31, 4320.00, 1, 0, 40),
               (4, 2, 'LQ-4001', 20, 1500.00, 1, 0, 0),
               (5, 2, 'LQ-4002', -3, 760.00, 1, 0, 0),
               (6, 2, 'LQ-4003', -45, 2890.00, 2, 0, 0))
       AS t(k, cliente, numero, vence, valor, especie, desconto, abatimento);

-- The keys the demo wrote by hand stay behind the sequences.
SELECT setval('korva_fin.sq_movimento_bancario',
              greatest(1, (SELECT max(sequencial_movimento_bancario) FROM korva_fin.movimento_bancario))::bigint);
SELECT setval('korva_fin.sq_recebimento_titulo',
              greatest((SELECT last_value FROM korva_fin.sq_recebimento_titulo),
                       (SELECT max(id_recebimento_titulo) FROM korva_fin.recebimento_titulo))::bigint);
SELECT setval('korva_fin.sq_recebimento_fatura',
              greatest((SELECT last_value FROM korva_fin.sq_recebimento_fatura),
                       (SELECT max(id_recebimento_fatura) FROM korva_fin.recebimento_fatura))::bigint);
