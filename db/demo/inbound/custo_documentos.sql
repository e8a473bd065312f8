-- Company 3's inbound invoices spread over commitments and cost objects
-- ("Fin&anceiro", "Distribuição Financeira"), and the documents they refer to
-- ("Documentos Relacionados"): the cost system starts 120 days back, the
-- separate chart is in use, and the accounts serve the unified one too (9691
-- takes one cost object, 9692 two, 9693 none, 9694 is the parent of 9695).
UPDATE korva.config_korva SET data_sistema_custo_ne = CAST(korva.sysdate() AS date) - 120, plano_contas_unificado = 0;

INSERT INTO korva_ger.empenho (codigo_empenho, descricao, sequencial_grupo_empenho, ativo, tipo_empenho_financeiro)
VALUES (9691, 'Energia elétrica', 9680, 1, 1), (9692, 'Manutenção de câmaras', 9680, 1, 1),
       (9693, 'Tarifas bancárias', 9680, 1, 1), (9694, 'Despesas gerais', 9680, 1, 1),
       (9695, 'Material de limpeza', 9680, 1, 1);
INSERT INTO korva_fis.conta_contabil (codigo_conta_contabil, codigo_empresa, conta, descricao, codigo_conta_pai,
                                      possui_centro_custo, classificacao)
VALUES (96910, 3, 9691, 'Energia elétrica', NULL, 1, '3.1.01'), (96920, 3, 9692, 'Manutenção de câmaras', NULL, 1, '3.1.02'),
       (96930, 3, 9693, 'Tarifas bancárias', NULL, 0, '3.1.03'), (96940, 3, 9694, 'Despesas gerais', NULL, 0, '3.2'),
       (96950, 3, 9695, 'Material de limpeza', 96940, 0, '3.2.01');
INSERT INTO korva_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo)
VALUES (96910, 9681), (96920, 9682), (96920, 9683);
INSERT INTO korva_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo, codigo_conta_contabil)
VALUES (9691, 3, 9681, 96910), (9692, 3, 9682, 96920), (9692, 3, 9683, 96920), (9681, 3, 9681, NULL),
       (9693, 3, 9681, 96930), (9695, 3, 9683, 96950);
INSERT INTO korva_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (9691, 'Energia e manutenção');
INSERT INTO korva_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho, codigo_objeto_custo,
                                          percentual)
VALUES (9691, 9691, 9691, 9681, 70), (9692, 9691, 9692, 9683, 30);

-- Categories whose invoices refer to documents typed by hand.
INSERT INTO korva_mat.categoria_nota_entrada (sequencial_categoria, descricao, utiliza_permissao_usuario, devolucao,
                                              livro_fiscal, obrigatorio_titulo_pagar, frete, relacionar_documentos,
                                              permitir_digitacao_manual, permite_relacionar_romaneio, imprime_nota,
                                              id_modelo_documento_efd)
VALUES (9351, 'Frete sobre vendas', 0, 0, 0, 0, 1, 1, 1, 0, 0, 1),
       (9352, 'Compra com notas relacionadas', 0, 0, 1, 0, 0, 1, 1, 0, 0, 1);
-- Serra Azul carried load list 99351: NF 9351 and 9352, and 9353, cancelled.
INSERT INTO korva_ven.transportadora (sequencial_transportadora, razao_social, cnpj, id_entidade)
VALUES (99351, 'TRANSPORTES SERRA AZUL LTDA', korva.demo_cnpj('445566770003'), 99303);
INSERT INTO korva_ven.romaneio (sequencial_romaneio, codigo_empresa, data, sequencial_transportadora, placa_veiculo, uf_placa)
VALUES (99351, 3, CAST(korva.sysdate() AS date) - 3, 99351, 'SAZ1A23', 'MS');
INSERT INTO korva_mat.nota_saida (sequencial_nota_saida, codigo_empresa, sequencial_romaneio, codigo_cliente, nota_saida,
                                  serie, especie, situacao, data_emissao, valor_total)
SELECT 99350 + n, 3, 99351, (SELECT min(codigo_cliente) FROM korva_fin.cliente), 9350 + n, '1', 'NFE',
       CASE WHEN n = 3 THEN 'C' ELSE 'A' END, CAST(korva.sysdate() AS date) - 3, 1500 * n
  FROM generate_series(1, 3) n;
-- 4051, Serra Azul's freight, refers to outbound invoices; 4052 to inbound
-- ones, its value apportioned by hand. Both are open and the newest.
INSERT INTO korva_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, serie, especie, codigo_empresa, situacao,
                                    origem, data_entrada, data_emissao, sequencial_categoria, codigo_indice,
                                    codigo_fornecedor, total_produtos, valor_total, tipo_documentos_relacionados,
                                    rateio_manual)
VALUES (9351, 4051, '1', 'NF', 3, 'A', 'M', CAST(korva.sysdate() AS date), CAST(korva.sysdate() AS date) - 1, 9351, 1,
        9303, 450.00, 450.00, 'NS', 0),
       (9352, 4052, '1', 'NF', 3, 'A', 'M', CAST(korva.sysdate() AS date), CAST(korva.sysdate() AS date) - 1, 9352, 1,
        9301, 3000.00, 3000.00, 'NE', 1);
SELECT setval('korva_mat.sq_nota_entrada_documentos', 9400);
-- 4052 is spread in part: 1.000,00 on energy at slaughter.
INSERT INTO korva_mat.nota_entrada_custo (id_nota_entrada_custo, sequencial_nota_entrada, codigo_empenho,
                                          codigo_objeto_custo, codigo_conta_contabil, valor, origem)
VALUES (9691, 9352, 9691, 9681, 96910, 1000.00, 'M');
SELECT setval('korva_mat.sq_nota_entrada_custo', 9700);

-- A cattle farmer with his property, for producer invoices typed by hand.
INSERT INTO korva_ven.tipo_entidade (id_tipo_entidade, codigo_tipo_entidade, descricao) VALUES (9351, 5, 'Pecuarista')
ON CONFLICT (codigo_tipo_entidade) DO NOTHING;
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj)
VALUES (99352, 99352, 'Sítio Boa Esperança', 'F', '52998224725');
INSERT INTO korva_ven.relacionamento_entidade (id_entidade, id_tipo_entidade)
SELECT 99352, id_tipo_entidade FROM korva_ven.tipo_entidade WHERE codigo_tipo_entidade = 5;
INSERT INTO korva_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade, inscricao_produtor)
VALUES (99352, 'Fazenda Boa Esperança', 99352, '283.456.789');
