-- The inbound item's social-security retention and import pages: invoice
-- 4144 (category 9374, services) carries a cleaning service with its
-- retention (INSS 11 %) and a judicial process that leaves R$ 50,00 of it
-- unwithheld; company 3's processes are offered, company 1's are not listed.
-- The first item of 4025 (imports) carries its declaration, customs values,
-- an intermediary and one addition.
INSERT INTO korva_mat.material (codigo_material, nome, codigo_unidade_medida, utiliza_lote_validade, tipo_material)
VALUES (9444, 'LIMPEZA E HIGIENIZAÇÃO DA DESOSSA', 'UN', 'N', 'S');
INSERT INTO korva_mat.conversao_unidade (codigo_material, unidade_medida_conversao) VALUES (9444, 'UN');
INSERT INTO korva_mat.estoque (codigo_empresa, codigo_almoxarifado, codigo_material, ativo) VALUES (3, 93, 9444, 1);
INSERT INTO korva_ven.entidade (id_entidade, nome, tipo_entidade, ativa, codigo_entidade)
VALUES (99444, 'Higiplan Serviços de Limpeza', 'J', 1, 99444), (99445, 'Hamburg Maschinen GmbH', 'J', 1, 99445),
       (99446, 'Comercial Importadora Pantanal', 'J', 1, 99446);
INSERT INTO korva_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, nome_fantasia, cgc, tipo_pessoa, uf,
                                  situacao, previdencia_sobre_receita_bru)
VALUES (9444, 99444, 'HIGIPLAN SERVIÇOS DE LIMPEZA LTDA', 'Higiplan', korva.demo_cnpj('445566771440'), 'J', 'MS', 'A', 0),
       (9445, 99445, 'HAMBURG MASCHINEN GMBH', 'Hamburg Maschinen', NULL, 'J', 'EX', 'A', 0);
INSERT INTO korva_mat.estado (uf, nome) VALUES ('EX', 'Exportação') ON CONFLICT DO NOTHING;
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario, devolucao,
                                              livro_fiscal, ativa, imprime_nota, id_modelo_documento_efd, estoque,
                                              importacao, controle_patrimonial)
VALUES (9374, 'Serviços tomados com retenção', 0, 0, 1, 1, 0, 55, 1, 0, 0);

INSERT INTO korva_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada, reinf_retencao_previdenciaria,
                                    reinf_aliquota_principal, reinf_aliquota_cprb, reinf_aliquota_15_anos,
                                    reinf_aliquota_20_anos, reinf_aliquota_25_anos, permitir_aliquotas_diversas,
                                    permitir_todas_categorias)
VALUES (9444, 'INSS RETIDO (EFD-REINF)', 1, 1, 11, 3.5, 4, 3, 2, 0, 1);
INSERT INTO korva_fis.reinf_processo (id_reinf_processo, codigo_empresa, codigo_tipo_processo, numero_processo,
                                      data_inicio_validade)
VALUES (9444, 3, 2, '50012345620248260100', DATE '2024-01-01'), (9445, 1, 1, '10000000000000000001', DATE '2024-01-01');
INSERT INTO korva_fis.reinf_processo_suspensao (id_reinf_processo_suspensao, id_reinf_processo, codigo_suspensao,
                                                codigo_indicativo_suspensao, data_decisao)
VALUES (9444, 9444, '1', '01', DATE '2024-03-05'), (9445, 9445, '1', '03', DATE '2024-02-01');

INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, especie, codigo_empresa, situacao,
                                    origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,
                                    codigo_fornecedor, chave_acesso_nfe, total_produtos, valor_total, descontos,
                                    despesas_acessorias, frete, valor_ipi, valor_servico, substituicao_icms)
VALUES (9444, 4144, '1', 'NFE', 3, 'A', 'M', CAST(korva.sysdate() AS date) - 2, CAST(korva.sysdate() AS date) - 3, 9374,
        1, 9444, korva_nfe.chave_acesso(50, CAST(korva.sysdate() AS date) - 3, korva.demo_cnpj('445566771440'), '55',
                                        '1', 4144, 1, '14400144'),
        5000, 5000, 0, 0, 0, 0, 0, 0);
INSERT INTO korva_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material,
                                    codigo_almoxarifado, codigo_unidade_medida, unidade_entrada, quantidade,
                                    quantidade_und, quantidade_conversao, valor_unitario_item, valor_mercadoria,
                                    valor_total, valor_unitario, codigo_natureza_operacao, codigo_situacao_tributaria,
                                    icms, base_calculo_icms, valor_icms_nfe, situacao_tributaria_ipi,
                                    situacao_tributaria_pis, situacao_tributaria_cofins, codigo_base_credito,
                                    codigo_tipo_credito, despesas_acessorias, desconto_nota, valor_icms_st, valor_frete,
                                    prev_possui_contribuicao, codigo_tipo_imposto, codigo_tipo_servico,
                                    prev_base_calculo, prev_aliquota, prev_retencao_principal,
                                    prev_retencao_subcontratado, prev_base_15_anos, prev_base_20_anos,
                                    prev_base_25_anos, prev_aliquota_15_anos, prev_aliquota_20_anos,
                                    prev_aliquota_25_anos, prev_retencao_adicional, libera_retencao_principal,
                                    libera_retencao_adicional)
VALUES (944401, 9444, 9444, 93, 'UN', 'UN', 1, 1, 1, 5000, 5000, 5000, 5000, 1101, '090', 0, 0, 0, '02', '70', '70',
        2, 1, 0, 0, 0, 0, 1, 9444, 100000001, 5000, 11, 550, 0, 0, 0, 0, 4, 3, 2, 0, 0, 0);
INSERT INTO korva_mat.item_entrada_processo (id_item_entrada_processo, sequencial_item_entrada, tipo,
                                             id_reinf_processo_suspensao, valor)
VALUES (9444, 944401, 'P', 9444, 50);

UPDATE korva_mat.item_entrada
   SET tipo_di = 0, numero_di = '2612345678', numero_acdraw = '20260001234',
       data_registro_di = CAST(korva.sysdate() AS date) - 10, uf_desembaraco = 'PR',
       local_desembaraco = 'Porto de Paranaguá', data_desembaraco = CAST(korva.sysdate() AS date) - 8,
       id_entidade_exportador = 99445, base_calculo_importacao = 1200, despesas_aduaneiras = 35,
       valor_imposto_importacao = 120, iof = 4.5, tpvia_transporte_intermediario = 1,
       import_valor_adicional_renov = 25, import_tipo_intermediador = 2, import_id_entidade_inter = 99446
 WHERE sequencial_item_entrada = 932501;
INSERT INTO korva_mat.item_entrada_adicao (id_item_entrada_adicao, sequencial_item_entrada, numero_adicao,
                                           codigo_fabricante, desconto)
VALUES (9444, 932501, '001', 99445, 0);
