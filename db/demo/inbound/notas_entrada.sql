-- Inbound invoices of company 3 (and three of company 1) over the last 90
-- days, as the inbound-invoice list shows them: every situation, one whose
-- divergences were written off, one cancelled 200 days ago, one with the
-- firm's own NF-e, manifest events, two restricted categories (DEMO may see
-- one), a customer return the list never shows.
UPDATE korva.config_korva SET ativa_nota_entrada_unificada = 1;
INSERT INTO korva_mat.nota_entrada_parametros (codigo_empresa, utiliza_console_divergencia) VALUES (3, 1), (1, 0);
UPDATE korva_ven.parametros SET fluxo_entrada = 'EN' WHERE codigo_empresa = 3;

INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario, devolucao,
                                              livro_fiscal, obrigatorio_titulo_pagar)
VALUES (9301, 'Compra de matéria-prima', 0, 0, 1, 1),
       (9302, 'Compra de gado para abate', 1, 0, 1, 1),
       (9303, 'Despesas da diretoria', 1, 0, 0, 0),
       (9304, 'Devolução de venda', 0, 1, 1, 0);
INSERT INTO korva_mat.categoria_entrada_usuario (sequencial_categoria, usuario) VALUES (9302, 'DEMO');

INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, simples_nacional)
VALUES (99301, 99301, 'Pecuária Três Lagoas', 'J', 1), (99302, 99302, 'Embalagens Pantanal', 'J', 0),
       (99303, 99303, 'Transportes Serra Azul', 'J', 0);
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, nome_fantasia, cgc, tipo_pessoa, uf)
VALUES (9301, 99301, 'PECUÁRIA TRÊS LAGOAS LTDA', 'Três Lagoas', korva.demo_cnpj('445566770001'), 'J', 'MS'),
       (9302, 99302, 'EMBALAGENS PANTANAL S.A.', 'Pantanal', korva.demo_cnpj('445566770002'), 'J', 'MT'),
       (9303, 99303, 'TRANSPORTES SERRA AZUL LTDA', 'Serra Azul', korva.demo_cnpj('445566770003'), 'J', 'SP');

-- Invoices 9301 to 9332: four of each situation, spread over 88 days.
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, especie, codigo_empresa, situacao,
                                    origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,
                                    codigo_fornecedor, chave_acesso_nfe, total_produtos, valor_total)
SELECT 9300 + n, 4000 + n, '1', 'NFE', 3, (ARRAY['A', 'D', 'V', 'O', 'L', 'F', 'C', 'R'])[1 + (n - 1) % 8], 'M',
       CAST(korva.sysdate() AS date) - (n * 88 / 32), CAST(korva.sysdate() AS date) - (n * 88 / 32) - 1, 9301, 1, 9301 + n % 3,
       korva_nfe.chave_acesso(50, CAST(korva.sysdate() AS date) - (n * 88 / 32) - 1,
                              (SELECT f.cgc FROM korva_mat.fornecedor f WHERE f.codigo_fornecedor = 9301 + n % 3),
                              '55', '1', 4000 + n, 1, (20000000 + n)::varchar),
       round(1000 + n * 137.35, 2), round(1000 + n * 137.35, 2)
  FROM generate_series(1, 32) n;
-- 9333 had divergences written off; 9334 was cancelled 200 days ago.
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, especie, codigo_empresa, situacao,
                                    origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,
                                    codigo_fornecedor, chave_acesso_nfe, data_baixa_divergencia, valor_total)
SELECT 9300 + n, 4000 + n, '1', 'NFE', 3, s, 'M', CAST(korva.sysdate() AS date) - d, CAST(korva.sysdate() AS date) - d - 1, 9301, 1,
       9302, korva_nfe.chave_acesso(50, CAST(korva.sysdate() AS date) - d - 1, korva.demo_cnpj('445566770002'), '55', '1',
                                    4000 + n, 1, (20000000 + n)::varchar),
       CASE WHEN n = 33 THEN CAST(korva.sysdate() AS date) - 3 END, 2500
  FROM (VALUES (33, 'D', 9), (34, 'C', 200)) v (n, s, d);
-- 9335: a return the firm issued its own NF-e for.
INSERT INTO korva_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, forma_emissao, emitente, tipo_documento,
                                   numero, serie, data_emissao, chave_acesso, usuario_criacao, data_criacao, valor_total,
                                   origem, sequencial_nota)
VALUES (993035, 3, 'A', 1, 0, 'E', 9035, '1', CAST(korva.sysdate() AS date) - 5, korva.demo_chave(9035, 1, CAST(korva.sysdate() AS date) - 5),
        'DEMO', CAST(korva.sysdate() AS date) - 5 + INTERVAL '9 hours', 830.40, 'FE', 9335);
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, especie, codigo_empresa, situacao,
                                    origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,
                                    codigo_cliente, id_nota_fiscal, chave_acesso_nfe, valor_total)
VALUES (9335, 9035, '1', 'NFE', 3, 'A', 'D', CAST(korva.sysdate() AS date) - 5, CAST(korva.sysdate() AS date) - 5, 9304, 1,
        (SELECT min(codigo_cliente) FROM korva_fin.cliente), 993035,
        korva.demo_chave(9035, 1, CAST(korva.sysdate() AS date) - 5), 830.40);
-- 9336 and 9337 in the restricted categories; 9338 a customer return.
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, especie, codigo_empresa, situacao,
                                    origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,
                                    codigo_fornecedor, codigo_cliente, valor_total)
VALUES (9336, 4036, '1', 'NFE', 3, 'A', 'M', CAST(korva.sysdate() AS date) - 2, CAST(korva.sysdate() AS date) - 3, 9302, 1, 9301, NULL,
        48200.00),
       (9337, 4037, '1', 'NFE', 3, 'A', 'M', CAST(korva.sysdate() AS date) - 2, CAST(korva.sysdate() AS date) - 3, 9303, 1, 9303, NULL,
        1250.00),
       (9338, 4038, '1', 'NFE', 3, 'A', 'M', CAST(korva.sysdate() AS date) - 4, CAST(korva.sysdate() AS date) - 4, 9304, 1, NULL,
        (SELECT min(codigo_cliente) FROM korva_fin.cliente), 310.00);
INSERT INTO korva_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, situacao, numero_nota_entrada)
VALUES (99338, 9338, 'A', 4038);
-- Company 1's three.
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, especie, codigo_empresa, situacao,
                                    origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,
                                    codigo_fornecedor, valor_total)
SELECT 9338 + n, 5000 + n, '1', 'NFE', 1, 'A', 'M', CAST(korva.sysdate() AS date) - n * 7, CAST(korva.sysdate() AS date) - n * 7 - 1,
       9301, 1, 9302, 700 + n
  FROM generate_series(1, 3) n;

-- The recipient's manifest events: 9301 confirmed after its awareness, 9302 aware only.
INSERT INTO korva_nfe.historico_manifesto (id_historico_manifesto, chave_acesso, evento, data_evento, usuario)
SELECT 99300 + v.i, n.chave_acesso_nfe, v.evento, CAST(korva.sysdate() AS date) - v.i, 'DEMO'
  FROM (VALUES (1, 9301, 'CC'), (2, 9301, 'CO'), (3, 9302, 'CC')) v (i, nota, evento)
  JOIN korva_mat.nota_entrada n ON n.sequencial_nota_entrada = v.nota;
