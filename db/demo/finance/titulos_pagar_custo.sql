-- The cost allocation of the payable titles (korva --tela titulos-pagar,
-- "Distribuição Financeira"): the demo users' cost objects and commitments,
-- the forecast PREV-01/27 (2.100,00) spread over slaughter and boning, and an
-- allocation table for the titles still without rows.
INSERT INTO korva_ger.grupo_empenho (sequencial_grupo_empenho, descricao, tipo)
VALUES (9680, 'Despesas operacionais', 'D');
INSERT INTO korva_ger.empenho (codigo_empenho, descricao, sequencial_grupo_empenho, ativo, tipo_empenho_financeiro)
VALUES (9681, 'Fretes sobre compras', 9680, 1, 1), (9682, 'Manutenção industrial', 9680, 1, 1);
INSERT INTO korva_ger.objeto_custo (codigo_objeto_custo, descricao, ativo)
VALUES (9681, 'Abate', 1), (9682, 'Desossa', 1), (9683, 'Câmara fria', 1);
UPDATE korva_rh.funcionario SET codigo_funcionario = 9680 WHERE username = 'DEMO' AND codigo_funcionario IS NULL;
UPDATE korva_rh.funcionario SET codigo_funcionario = 9681 WHERE username = 'SUPERVISOR' AND codigo_funcionario IS NULL;
UPDATE korva_rh.funcionario SET permite_excluir_distrib_fin = 1, alterar_distribuicao = 1
 WHERE username IN ('DEMO', 'SUPERVISOR');
INSERT INTO korva_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario)
SELECT o, f.codigo_funcionario FROM (VALUES (9681), (9682), (9683)) v(o)
  CROSS JOIN korva_rh.funcionario f WHERE f.username IN ('DEMO', 'SUPERVISOR');
INSERT INTO korva_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo)
VALUES (9681, 1, 9681), (9681, 1, 9682), (9682, 1, 9683);
INSERT INTO korva_fis.historico (id_historico, codigo_historico, descricao)
VALUES (9681, 9681, 'Pagamento de fretes');
INSERT INTO korva_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,
                                          codigo_objeto_custo, valor, observacao, id_historico)
VALUES (9681, 96005, 9681, 9681, 1400.00, 'Fretes do gado para o abate', 9681),
       (9682, 96005, 9681, 9682, 700.00, 'Fretes da desossa', 9681);
SELECT setval('korva_fin.sq_custo_titulo_pagar', greatest(9700, (SELECT last_value FROM korva_fin.sq_custo_titulo_pagar)));
INSERT INTO korva_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (9681, 'Abate e desossa');
INSERT INTO korva_ger.tabela_rateio_item (id_tabela_rateio_item, id_tabela_rateio, codigo_empenho, codigo_objeto_custo,
                                          percentual)
VALUES (9681, 9681, 9681, 9681, 60), (9682, 9681, 9681, 9682, 40);
