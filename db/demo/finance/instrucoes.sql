-- Collection instructions of many titles (korva --tela instrucoes): a type
-- of each complement kind, a species change, the withdrawal from the bank;
-- Bradesco's boleto species and Itaú's electronic one with its fine and
-- interest, Itaú's account of company 1; two boleto titles of Fogo Bravo at
-- Bradesco waiting for instructions.
UPDATE korva_fin.especie_cobranca SET codigo_banco = 237, percentual_mora_diaria = 0.033, multa = 2,
                                      cobranca_eletronica = 1
 WHERE id_especie_cobranca = 1;
INSERT INTO korva_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, codigo_banco, percentual_mora_diaria,
                                        multa, cobranca_eletronica, sequencial_especie_titulo, codigo_empenho)
VALUES (3, 'Boleto Itaú', 'CO', 341, 0.05, 2, 1, 1, 1);
INSERT INTO korva_fin.conta_corrente (sequencial_conta_corrente, sequencial_agencia, numero_conta, digito, nome,
                                      codigo_empresa)
VALUES (9901, 9802, '45678', '9', 'Cobrança Itaú', 1);
UPDATE korva_fin.especie_titulo SET remessa_bancaria = 1 WHERE sequencial_especie_titulo = 1;

INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao, tipo_complemento,
                                          complemento, gera_remessa, atualiza_titulo, visivel_titulo_receber)
VALUES (611, 'Conceder abatimento', 'A', 'N', 1, 1, 0, 1),
       (612, 'Alterar espécie de cobrança', 'I', NULL, 0, 1, 0, 0),
       (613, 'Instrução livre ao banco', 'O', 'C', 1, 1, 0, 1),
       (614, 'Pedido de baixa (retirada do banco)', 'B', 'V', 1, 1, 0, 1)
ON CONFLICT (codigo_instrucao_cobranca) DO NOTHING;
UPDATE korva_ven.parametros SET codigo_instrucao_cancelamento = 614
 WHERE codigo_empresa = 1 AND codigo_instrucao_cancelamento IS NULL;
UPDATE korva_fin.parametros SET codigo_instrucao_cobranca = 699 WHERE codigo_empresa = 1;

INSERT INTO korva_fin.titulo_receber
  (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente, codigo_representante,
   sequencial_especie_titulo, codigo_especie, codigo_empenho, id_especie_cobranca, codigo_banco,
   sequencial_conta_corrente, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento_original,
   data_vencimento, valor, valor_recebido, codigo_indice, origem, manual, multa, mora_diaria, usuario_criacao)
SELECT 99000 + k, 1, 1, 4, 10, 1, 'BL', 1, 1, 237, 1, numero, banco,
       date_trunc('day', korva.sysdate()) - 5 * interval '1 day',
       date_trunc('day', korva.sysdate()) + vence * interval '1 day',
       date_trunc('day', korva.sysdate()) + vence * interval '1 day',
       valor, 0, 1, 'D', 1, 2, round(valor * 0.00033, 2), 'DEMO'
  FROM (VALUES (1, 'IN-5001', '00000099001', 25, 3180.00), (2, 'IN-5002', '00000099002', 55, 3180.00))
       AS t(k, numero, banco, vence, valor);

-- CB-7001 of Fogo Bravo: its boleto stored, 800.00 received by Bradesco, then
-- withdrawn from the bank (614): "Complementar" issues the rest as CB-7002.
INSERT INTO korva_fin.titulo_receber
  (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente, codigo_representante,
   sequencial_especie_titulo, codigo_especie, codigo_empenho, id_especie_cobranca, codigo_banco,
   sequencial_conta_corrente, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento_original,
   data_vencimento, valor, valor_recebido, codigo_indice, origem, manual, multa, mora_diaria, usuario_criacao)
VALUES (99003, 1, 1, 4, 10, 1, 'BL', 1, 1, 237, 1, 'CB-7001', '00000099003',
        date_trunc('day', korva.sysdate()) - interval '20 days', date_trunc('day', korva.sysdate()) + interval '10 days',
        date_trunc('day', korva.sysdate()) + interval '10 days', 2400.00, 0, 1, 'D', 1, 2, 0.79, 'DEMO');
INSERT INTO korva_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, nome_arquivo,
                                             boleto_impresso, usuario_criacao, data_criacao, origem, valor_boleto)
VALUES (99003, 99003, 'CB-7001.pdf', convert_to('%PDF-1.4' || chr(10) || '%%EOF' || chr(10), 'UTF8'), 'DEMO',
        date_trunc('day', korva.sysdate()) - interval '20 days', 'M', 2400.00);
INSERT INTO korva_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente,
                                          codigo_especie_movimento, documento, data, valor)
VALUES (99003, 1, 'CRE', 'DOC-990031', date_trunc('day', korva.sysdate()) - interval '3 days', 800.00);
INSERT INTO korva_fin.recebimento_titulo (id_recebimento_titulo, sequencial_titulo_receber, valor_liquido, data, usuario,
                                          data_criacao, codigo_tipo_baixa, sequencial_movimento_bancario, valor_bruto,
                                          acrescimo1, desconto1, moeda_recebimento, valor_cotacao)
VALUES (99003, 99003, 800.00, date_trunc('day', korva.sysdate()) - interval '3 days', 'DEMO',
        date_trunc('day', korva.sysdate()) - interval '3 days', 1, 99003, 800.00, 0, 0, 1, 1);
INSERT INTO korva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, codigo_instrucao_cobranca,
                                        complemento, data, data_criacao, usuario_criacao)
VALUES (nextval('korva_fin.sq_instrucao_titulo'), 99003, 614, '.', date_trunc('day', korva.sysdate()) - interval '1 day',
        date_trunc('day', korva.sysdate()) - interval '1 day', 'DEMO');
SELECT setval('korva_fin.sq_movimento_bancario',
              greatest((SELECT last_value FROM korva_fin.sq_movimento_bancario),
                       (SELECT max(sequencial_movimento_bancario) FROM korva_fin.movimento_bancario))::bigint);
SELECT setval('korva_fin.sq_recebimento_titulo',
              greatest((SELECT last_value FROM korva_fin.sq_recebimento_titulo),
                       (SELECT max(id_recebimento_titulo) FROM korva_fin.recebimento_titulo))::bigint);
SELECT setval('korva_fin.sq_titulo_receber_boleto',
              greatest((SELECT last_value FROM korva_fin.sq_titulo_receber_boleto),
                       (SELECT max(id_titulo_receber_boleto) FROM korva_fin.titulo_receber_boleto))::bigint);
SELECT setval('korva_fin.sq_titulo_receber',
              greatest((SELECT last_value FROM korva_fin.sq_titulo_receber),
                       (SELECT max(sequencial_titulo_receber) FROM korva_fin.titulo_receber))::bigint);
