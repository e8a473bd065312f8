-- ---- Multi CT-e: the load's CT-e imported as inbound invoices ----
-- Company 56's Multi CT-e parameters: the inbound category "Frete Multi
-- CT-e", the account "Fretes sobre vendas" (with cost centres) and its cost
-- object "Expedição Multi CT-e". "Resolve" on load list 1156 registers each
-- authorised CT-e among the received documents and hands it to the XML
-- mapping's save; any refusal is on the order's row (inbound list, "Multi
-- CTe" tab).
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario, devolucao)
VALUES (97101, 'Frete Multi CT-e', 0, 0);
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, possui_centro_custo)
VALUES (97101, 56, 97101, 'Fretes sobre vendas', 1);
INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES (97101, 'Expedição Multi CT-e', 1);
UPDATE korva_ven.parametros SET reduvizo_categoria = 97101, reduvizo_conta_contabil = 97101,
                                reduvizo_objeto_custo = 97101
 WHERE codigo_empresa = 56;

-- What the import of the carrier's CT-e 801 needs to save and close it: the
-- freight line ("FRETE") mapped to a stocked freight material, the carrier's
-- CFOP 5353 taken as 1353, the category's rules within MS (in force like the
-- other demo rules), and the carrier as a supplier by its CNPJ.
UPDATE korva_fis.empresa SET id_pais = coalesce(id_pais, 1) WHERE codigo_empresa = 56;
UPDATE korva_ven.entidade SET uf = 'MS' WHERE id_entidade = 11561;
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf)
VALUES (97101, 11561, 'Transportes Multi Ltda', korva.demo_cnpj('445556660056'), 'MS');
INSERT INTO korva_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, descricao, ativo)
VALUES (97101, 56, 'Expedição Multi CT-e', 1);
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, situacao, aplicacao_direta,
                                codigo_almoxarifado)
VALUES (97101, 'Frete sobre vendas Multi CT-e', 'UN', 'D', 0, 97101);
INSERT INTO korva_mat.estoque (codigo_empresa, codigo_almoxarifado, codigo_material) VALUES (56, 97101, 97101);
INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator) VALUES (97101, 'UN', 1);
INSERT INTO korva_mat.parametro_import_xml_cte (id_parametro_import_xml_cte, sequencial_categoria_entrada,
  material_descricao_de, codigo_material, unidade_medida, cst_icms, aliquota_icms, cst_ipi, aliquota_ipi,
  cst_pis_cofins, aliquota_pis, aliquota_cofins)
VALUES (97101, 97101, 'FRETE', 97101, 'UN', '090', 0, '49', 0, '70', 0, 0);
INSERT INTO korva_mat.depara_natureza_operacao (id_depara_natureza_operacao, sequencial_categoria_entrada,
                                                codigo_natureza_operacao_de, codigo_natureza_operacao_para)
VALUES (97101, 97101, '5353', '1353');
INSERT INTO korva_fis.parametro_imp_ent_icms (id_parametro_imp_ent_icms, sequencial_categoria_entrada, uf_origem,
  uf_destino, data_inicial, codigo_natureza_operacao, codigo_situacao_tributaria, aliquota, aliquota_reducao,
  usuario_criacao, data_criacao, credita_icms)
VALUES (97101, 97101, 'MS', 'MS', date_trunc('day', korva.sysdate()) - interval '60 days', 1353, '090', 0, 0, 'DEMO',
        date_trunc('day', korva.sysdate()) - interval '60 days' + interval '11 hours', 0);
INSERT INTO korva_fis.parametro_imp_ent_ipi (id_parametro_imp_ent_ipi, sequencial_categoria_entrada, data_inicial,
  codigo_situacao_tributaria, aliquota, usuario_criacao, data_criacao, credita_ipi, debita_ipi)
VALUES (97101, 97101, date_trunc('day', korva.sysdate()) - interval '60 days', '49', 0, 'DEMO',
        date_trunc('day', korva.sysdate()) - interval '60 days' + interval '11 hours 5 minutes', 0, 0);
INSERT INTO korva_fis.parametro_imp_ent_piscofins (id_parametro_imp_ent_piscofins, sequencial_categoria_entrada,
  data_inicial, codigo_base_credito, codigo_tipo_credito, codigo_situacao_tributaria, aliquota_pis, aliquota_cofins,
  usuario_criacao, data_criacao, credita_pis, credita_cofins)
VALUES (97101, 97101, date_trunc('day', korva.sysdate()) - interval '60 days', '14', '101', '70', 0, 0, 'DEMO',
        date_trunc('day', korva.sysdate()) - interval '60 days' + interval '11 hours 10 minutes', 0, 0);
