-- ---- The XML import of an inbound NF-e or CT-e ----
-- Company 3's "Importar XML" fetches NF-e by their keys from the demo's
-- document manager (the XML_ settings of 99_zz_nota_entrada_sefaz.sql): 7461
-- of Laticínios Vale Verde, 7462 of an issuer no supplier is, and 7463,
-- already entered as invoice 7463. The CT-e of Transportes Vale Verde lie
-- in db/demo/xml_cte, to be read as a file or found by key in the folder.
-- The keys are in the README.
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, ativa, cpf_cnpj, uf)
VALUES (99461, 99461, 'Laticínios Vale Verde', 'J', 1, korva.demo_cnpj('445566770045'), 'SP'),
       (99462, 99462, 'Transportes Vale Verde', 'J', 1, korva.demo_cnpj('445566770046'), 'MS');
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, nome_fantasia, cgc, tipo_pessoa, uf,
                                  situacao, natureza_estabelecimento)
VALUES (9461, 99461, 'LATICÍNIOS VALE VERDE LTDA', 'Vale Verde', korva.demo_cnpj('445566770045'), 'J', 'SP', 'A', 2),
       (9462, 99462, 'TRANSPORTES VALE VERDE LTDA', 'Vale Verde Transportes', korva.demo_cnpj('445566770046'), 'J',
        'MS', 'A', 0);
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, especie, codigo_empresa, situacao,
                                    origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,
                                    codigo_fornecedor, chave_acesso_nfe, total_produtos, valor_total)
VALUES (9763, 7463, '1', 'NFE', 3, 'A', 'M', CAST(korva.sysdate() AS date) - 1, DATE '2026-03-10', 9301, 1, 9461,
        korva_nfe.chave_acesso(35, DATE '2026-03-10', korva.demo_cnpj('445566770045'), '55', '1', 7463, 1, '12345678'),
        980.00, 980.00);
