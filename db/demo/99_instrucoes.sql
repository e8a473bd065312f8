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
