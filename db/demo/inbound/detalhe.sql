-- The inbound-invoice detail of company 3: the models and states the header
-- checks read, the demo's invoices typed by hand (their categories do not
-- print the note), categories for a return printed by the firm, a return's
-- complement, one asking for a reception and an inactive one, an inactive
-- supplier and a reception dated apart from its invoice.
INSERT INTO korva_fis.modelo_documento_efd (codigo_modelo_documento, modelo, eletronico)
VALUES (1, '01', 0), (57, '57', 1)
ON CONFLICT (codigo_modelo_documento) DO UPDATE SET eletronico = EXCLUDED.eletronico;
UPDATE korva_fis.modelo_documento_efd SET eletronico = 1 WHERE codigo_modelo_documento = 55;
INSERT INTO korva_mat.estado (uf, nome) VALUES ('MT', 'Mato Grosso'), ('MS', 'Mato Grosso do Sul'), ('SP', 'São Paulo')
ON CONFLICT DO NOTHING;
UPDATE korva_mat.estado SET codigo_orgao_sefaz = CASE uf WHEN 'SP' THEN 35 WHEN 'MS' THEN 50 WHEN 'MT' THEN 51
                                                      WHEN 'MG' THEN 31 WHEN 'GO' THEN 52 WHEN 'PR' THEN 41 END;

UPDATE korva_mat.categoria_nota_entrada SET imprime_nota = 0, id_modelo_documento_efd = 55
 WHERE sequencial_categoria BETWEEN 9301 AND 9304;
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario, devolucao,
                                              imprime_nota, imprime_nota_devolucao, nota_complemento,
                                              solicita_numero_recepcao, ativa, atualiza_estoque_entrada,
                                              id_modelo_documento_efd)
VALUES (9305, 'Devolução emitida pela empresa', 0, 1, 1, 1, 0, 0, 1, 'N', 55),
       (9306, 'Complemento de devolução', 0, 1, 0, 0, 1, 0, 1, 'N', 1),
       (9307, 'Compra com recepção', 0, 0, 0, 0, 0, 1, 1, 'S', 1),
       (9308, 'Compra antiga (inativa)', 0, 0, 0, 0, 0, 0, 0, 'N', 1);

UPDATE korva_ven.entidade SET ativa = 1 WHERE id_entidade IN (99301, 99302, 99303);
UPDATE korva_mat.fornecedor SET situacao = 'A' WHERE codigo_fornecedor IN (9301, 9302, 9303);
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, ativa)
VALUES (99304, 99304, 'Frigorífico Velho', 'J', 0);
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, nome_fantasia, cgc, tipo_pessoa, uf,
                                  situacao)
VALUES (9304, 99304, 'FRIGORÍFICO VELHO LTDA', 'Velho', korva.demo_cnpj('445566770004'), 'J', 'SP', 'A');

-- Reception 9301 took in invoice 4001 three days after its entry.
INSERT INTO korva_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, data_recepcao, numero_nota, serie,
                                        id_entidade, tipo_documento)
SELECT 9301, 3, n.data_entrada + INTERVAL '3 days', n.nota_entrada, n.serie, 99302, 'N'
  FROM korva_mat.nota_entrada n WHERE n.sequencial_nota_entrada = 9301;
