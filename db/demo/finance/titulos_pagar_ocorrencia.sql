-- The occurrences of the payable titles (korva --tela titulos-pagar,
-- "Ocorrências"): two occurrence types, the demo users may delete them, and
-- the forecast PREV-01/27 holds one.
INSERT INTO korva_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento, tipo_complemento, atualiza_titulo)
VALUES (9681, 'Prorrogação acordada', 1, 'D', 0), (9682, 'Cobrança do fornecedor', 0, NULL, 0);
UPDATE korva_rh.funcionario SET permite_excluir_ocorrencia = 1 WHERE username IN ('DEMO', 'SUPERVISOR');
INSERT INTO korva_fin.historico_ocorrencia (id_historico_ocorrencia, sequencial_titulo_pagar, id_ocorrencia_pagar,
                                            complemento, usuario, data, data_criacao, observacao)
VALUES (9681, 96005, 9682, '.', 'DEMO', date_trunc('day', korva.sysdate()) - interval '3 days',
        korva.sysdate() - interval '3 days', 'Fornecedor ligou cobrando a previsão de fretes de janeiro.');
