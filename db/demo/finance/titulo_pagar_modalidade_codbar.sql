-- Bar-code layouts of the bank register (korva --tela titulos-pagar, "&Altera"
-- on PAG-2026/77, "Modalidade Pagamento", "Ad&iciona", "Cadastro" beside the
-- paying bank): Bradesco, Itaú and Santander each with its default type, the
-- pieces of the 44-digit code and of the 47-digit line that go to the
-- modality's columns; a bank history pair and two financial products.
INSERT INTO korva_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao)
VALUES (237001, 237, 'BRADESCO - CARTEIRA 09', 1), (237002, 237, 'BRADESCO - CARTEIRA 26 (SEM REGISTRO)', 0),
       (341001, 341, 'ITAÚ - CARTEIRA 109', 1), (33001, 33, 'SANTANDER - COBRANÇA SIMPLES RCR', 1)
ON CONFLICT (id_tipo_codbar) DO NOTHING;
SELECT setval('korva_fin.sq_tipo_codbar', (SELECT max(id_tipo_codbar) FROM korva_fin.tipo_codbar)::bigint);

INSERT INTO korva_fin.config_boleto (sequencial_config_boleto, codigo_banco, id_tipo_codbar, ordem, descricao, nome_campo,
                                     posicao, tamanho, tipo)
VALUES
  -- Bradesco: agency, portfolio, our number and account in the free field.
  (2370011, 237, 237001, 1, 'Banco', 'CODIGO_BANCO', 1, 3, 0),
  (2370012, 237, 237001, 2, 'Moeda', 'MOEDA', 4, 1, 0),
  (2370013, 237, 237001, 3, 'Dígito Verificador', 'DIGITO_CODIGO_BARRA', 5, 1, 0),
  (2370014, 237, 237001, 4, 'Fator de Vencimento', 'FATOR_VENCIMENTO', 6, 4, 0),
  (2370015, 237, 237001, 5, 'Valor do Documento', 'VALOR_DOCUMENTO', 10, 10, 0),
  (2370016, 237, 237001, 6, 'Carteira', 'CARTEIRA', 24, 2, 0),
  (2370017, 237, 237001, 7, 'Nosso Número', 'NOSSO_NUMERO', 26, 11, 0),
  (2370021, 237, 237001, 1, 'Banco', 'CODIGO_BANCO', 1, 3, 1),
  (2370022, 237, 237001, 2, 'Carteira', 'CARTEIRA', 9, 1, 1),
  (2370023, 237, 237001, 3, 'Carteira', 'CARTEIRA', 11, 1, 1),
  (2370024, 237, 237001, 4, 'Fator de Vencimento', 'FATOR_VENCIMENTO', 34, 4, 1),
  (2370025, 237, 237001, 5, 'Valor do Documento', 'VALOR_DOCUMENTO', 38, 10, 1),
  (2370031, 237, 237002, 1, 'Valor do Documento', 'VALOR_DOCUMENTO', 10, 10, 0),
  -- Itaú: portfolio, our number and its digit.
  (3410011, 341, 341001, 1, 'Banco', 'CODIGO_BANCO', 1, 3, 0),
  (3410012, 341, 341001, 2, 'Fator de Vencimento', 'FATOR_VENCIMENTO', 6, 4, 0),
  (3410013, 341, 341001, 3, 'Valor do Documento', 'VALOR_DOCUMENTO', 10, 10, 0),
  (3410014, 341, 341001, 4, 'Carteira', 'CARTEIRA', 20, 3, 0),
  (3410015, 341, 341001, 5, 'Nosso Número', 'NOSSO_NUMERO', 23, 8, 0),
  (3410021, 341, 341001, 1, 'Fator de Vencimento', 'FATOR_VENCIMENTO', 34, 4, 1),
  (3410022, 341, 341001, 2, 'Valor do Documento', 'VALOR_DOCUMENTO', 38, 10, 1),
  -- Santander: our number of 13 and the portfolio at the end.
  (330011, 33, 33001, 1, 'Fator de Vencimento', 'FATOR_VENCIMENTO', 6, 4, 0),
  (330012, 33, 33001, 2, 'Valor do Documento', 'VALOR_DOCUMENTO', 10, 10, 0),
  (330013, 33, 33001, 3, 'Nosso Número', 'NOSSO_NUMERO', 28, 13, 0),
  (330014, 33, 33001, 4, 'Carteira', 'CARTEIRA', 42, 3, 0),
  (330021, 33, 33001, 1, 'Valor do Documento', 'VALOR_DOCUMENTO', 38, 10, 1)
ON CONFLICT (sequencial_config_boleto) DO NOTHING;
SELECT setval('korva_fin.sq_config_boleto', (SELECT max(sequencial_config_boleto) FROM korva_fin.config_boleto)::bigint);

INSERT INTO korva_fin.produto_financeiro (id_produto_financeiro, descricao)
VALUES (901, 'DESCONTO DE DUPLICATAS'), (902, 'CONTA GARANTIDA') ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.banco_produto_financeiro (id_banco_produto_financeiro, id_produto_financeiro, codigo_banco)
VALUES (901, 901, 237) ON CONFLICT DO NOTHING;
SELECT setval('korva_fin.sq_banco_produto_financeiro', 901);

-- Bradesco's statement: a transfer received is a receipt of titles; its fee a debit history.
INSERT INTO korva_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento, permite_alterar_especie)
VALUES (12, 'Tarifas bancárias', 'DEB', 0) ON CONFLICT DO NOTHING;
INSERT INTO korva_fin.historico_conciliacao_extrato (id_histor_conciliacao_extrato, codigo_banco, historico_correspondente,
                                                     codigo_historico_bancario, codigo_historico_bancario_deb, atualiza_extrato,
                                                     forma_busca_hist_bancario)
VALUES (1, 237, 'TED RECEBIDA', 10, 12, 1, 1) ON CONFLICT DO NOTHING;
SELECT setval('korva_fin.sq_histor_conciliacao_extrato', 1);
