-- Fixed assets from inbound items: the asset registry's categories, brands,
-- models and places; invoices 4143 (category 9373, acquisition) and 4146
-- (9375, transfer), open, each with an item of three scales to make assets of;
-- 4001's salt in kilograms or in bags of 25, its batch of 100 kg dated.
INSERT INTO korva_fis.categoria (id_categoria, descricao, calcular_depreciacao, taxa_depreciacao)
VALUES (9431, 'MÁQUINAS E EQUIPAMENTOS', 1, 10), (9432, 'MÓVEIS E UTENSÍLIOS', 1, 0), (9433, 'TERRENOS', 0, 0);
INSERT INTO korva_fis.marca_bem (id_marca_bem, codigo_marca_bem, descricao) VALUES (9431, 1, 'TOLEDO'), (9432, 2, 'FILIZOLA');
INSERT INTO korva_fis.modelo_bem (id_modelo_bem, codigo_modelo_bem, id_marca_bem, descricao)
VALUES (9431, 1, 9431, 'PRIX 3'), (9432, 2, 9431, 'PRIX 4'), (9433, 1, 9432, 'BP 15');
INSERT INTO korva_fis.local (id_local, descricao, codigo_objeto_custo) VALUES (9431, 'GALPÃO DE ABATE', NULL);
INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo)
VALUES (9431, 'ABATE', 1), (9432, 'DESOSSA', 1) ON CONFLICT DO NOTHING;

INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario, devolucao,
                                              livro_fiscal, ativa, imprime_nota, id_modelo_documento_efd, estoque,
                                              importacao, controle_patrimonial, operacao_controle_patrimonial)
VALUES (9375, 'Transferência de ativo imobilizado', 0, 0, 1, 1, 0, 55, 1, 0, 1, 'T');
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, utiliza_lote_validade, tipo_material)
VALUES (9443, 'BALANÇA RODOVIÁRIA', 'UN', 'N', 'M');
INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao) VALUES (9443, 'UN')
ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.estoque (codigo_empresa, codigo_almoxarifado, codigo_material, ativo) VALUES (3, 93, 9443, 1);

INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, especie, codigo_empresa, situacao,
                                    origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,
                                    codigo_fornecedor, chave_acesso_nfe, total_produtos, valor_total, substituicao_icms,
                                    frete, descontos, despesas_acessorias, valor_ipi, valor_servico)
SELECT 9400 + v.n, 4100 + v.n, '1', 'NFE', 3, 'A', 'M', CAST(korva.sysdate() AS date) - 1,
       CAST(korva.sysdate() AS date) - 2, v.c, 1, 9302,
       korva_nfe.chave_acesso(51, CAST(korva.sysdate() AS date) - 2,
                              (SELECT f.cgc FROM korva_mat.fornecedor f WHERE f.codigo_fornecedor = 9302),
                              '55', '1', 4100 + v.n, 1, (20100000 + v.n)::varchar),
       75000, 75000, 0, 0, 0, 0, 0, 0
  FROM (VALUES (43, 9373), (46, 9375)) v (n, c);
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
                                    codigo_almoxarifado, codigo_unidade_medida, unidade_entrada, quantidade,
                                    quantidade_und, quantidade_conversao, quantidade_caixa, valor_unitario_item,
                                    valor_mercadoria, valor_total, valor_unitario, codigo_natureza_operacao,
                                    codigo_situacao_tributaria, icms, base_calculo_icms, valor_icms_nfe,
                                    situacao_tributaria_ipi, situacao_tributaria_pis, situacao_tributaria_cofins,
                                    codigo_base_credito, codigo_tipo_credito, valor_icms_st, valor_frete, icms_diferido)
SELECT n * 100 + 1, n, 9443, 93, 'UN', 'UN', 3, 3, 3, 1, 25000, 75000, 75000, 25000, 1101, '000', 12, 75000, 9000,
       '02', '70', '70', 2, 1, 0, 0, 0
  FROM (VALUES (9443), (9446)) v (n);

INSERT INTO korva_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('SC', 'Saco') ON CONFLICT DO NOTHING;
INSERT INTO korva_ven.produto (sequencial_produto, codigo_material, codigo_produto, descricao, descricao_faturamento,
                               codigo_unidade_medida, quantidade_caixa)
VALUES (94031, 9403, 'SAL-KG', 'SAL MINERAL KG', 'SAL MINERAL KG', 'KG', 1),
       (94032, 9403, 'SAL-SC25', 'SAL MINERAL SACO 25 KG', 'SAL MINERAL SACO 25 KG', 'SC', 25);
UPDATE korva_mat.lote_validade
   SET sequencial_produto = 94031, data_validade = CAST(korva.sysdate() AS date) + 180, numero_lote_fabrica = 'SM-2412'
 WHERE id_lote_validade = 930103;
