-- Closing inbound invoices: company 3 writes warnings off directly, company 1
-- through an approval request. Purchase order 2026/9361 has 20 head of
-- material 9401 open at 10.00; invoices 4061 (agrees with it, and a payable
-- title for its protocol), 4062 (priced 11.00: a warning), 4063 (30 head: a
-- mandatory divergence) of company 3 and 4064 (priced 11.00) of company 1.
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario, devolucao,
                                              livro_fiscal, obrigatorio_titulo_pagar, imprime_nota,
                                              id_modelo_documento_efd, ativa)
VALUES (9361, 'Compra conferida com a ordem', 0, 0, 1, 0, 0, 1, 1);
UPDATE korva_mat.nota_entrada_parametros SET forma_baixar_divergencia = 0 WHERE codigo_empresa = 3;
UPDATE korva_mat.nota_entrada_parametros SET forma_baixar_divergencia = 1 WHERE codigo_empresa = 1;

INSERT INTO korva_mat.ordem_compra (ano_ordem_compra, numero_ordem_compra, codigo_fornecedor)
VALUES (2026, 9361, 9301);
INSERT INTO korva_mat.item_compra (id_item_compra, ano_ordem_compra, numero_ordem_compra, codigo_material,
                                         quantidade, quantidade_recebida, valor_unitario)
VALUES (9361, 2026, 9361, 9401, 20, 0, 10);

INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, especie, codigo_empresa, situacao,
                                    origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,
                                    codigo_fornecedor, id_modelo_documento_efd,
                                    total_produtos, valor_total)
SELECT 9360 + v.n, 4060 + v.n, '1', 'NF', v.empresa, 'A', 'M', CAST(korva.sysdate() AS date) - 1,
       CAST(korva.sysdate() AS date) - 2, 9361, 1, 9301, 1, v.q * v.p, v.q * v.p
  FROM (VALUES (1, 3, 10.0, 10.0), (2, 3, 10.0, 11.0), (3, 3, 30.0, 10.0), (4, 1, 10.0, 11.0)) v (n, empresa, q, p);
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
                                    codigo_almoxarifado, codigo_unidade_medida, unidade_entrada, quantidade,
                                    quantidade_und, quantidade_conversao, valor_unitario_item, valor_mercadoria,
                                    valor_total, valor_unitario)
SELECT 936100 + v.n, 9360 + v.n, 9401, 93, 'KG', 'KG', v.q, v.q, v.q, v.p, v.q * v.p, v.q * v.p, v.p
  FROM (VALUES (1, 10.0, 10.0), (2, 10.0, 11.0), (3, 30.0, 10.0), (4, 10.0, 11.0)) v (n, q, p);
INSERT INTO korva_mat.ordem_compra_entregue (id_ordem_compra_entregue, sequencial_nota_entrada, numero_ordem_compra,
                                             ano_ordem_compra)
SELECT 9360 + n, 9360 + n, 9361, 2026 FROM generate_series(1, 4) n;

INSERT INTO korva_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
                                    sequencial_nota_entrada, numero_titulo, data_emissao, data_vencimento, valor,
                                    origem, observacao)
VALUES (93611, 3, 3, 9301, 9361, 4061, CAST(korva.sysdate() AS date) - 1, CAST(korva.sysdate() AS date) + 28, 100.00,
        'N', 'Pagamento do gado da ordem 9361');
