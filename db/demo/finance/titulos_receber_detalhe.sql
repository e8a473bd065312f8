-- The receivable title detail's own tabs on AV-1001 (korva --tela
-- titulos-receber, "&Altera"): two follow-up comments (DEMO's own may be
-- changed and deleted), invoice observation rows, the approval of hand-entered
-- titles (AV-1001 waits in editing, "Enviar Aprovação") and the parcel
-- separator of the installments a new title is split into.
INSERT INTO korva_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT (codigo_empresa) DO NOTHING;
UPDATE korva_fin.parametros SET separador_sufixo_parcela = '-', obrig_aprov_receber_manuais = 1 WHERE codigo_empresa = 1;
UPDATE korva_fin.titulo_receber SET situacao_aprovacao = 'P' WHERE sequencial_titulo_receber = 95001;
UPDATE korva.config_korva SET codigo_cooperativa = 1;

INSERT INTO korva_ven.parametros (codigo_empresa, bo_permite_usuario_excluir, bo_permite_outros_excluir) VALUES (1, 1, 0)
ON CONFLICT (codigo_empresa) DO UPDATE SET bo_permite_usuario_excluir = 1, bo_permite_outros_excluir = 0;
INSERT INTO korva_ven.parametros_usuario_cobranca (codigo_empresa, usuario) VALUES (1, 'SUPERVISOR');

INSERT INTO korva_fin.comentario_titulo_receber (id_comentario_titulo_receber, sequencial_titulo_receber, data_ocorrencia,
                                                 data_prox_ocorrencia, comentario, usuario)
VALUES (nextval('korva_fin.sq_comentario_titulo_receber'), 95001, date_trunc('day', korva.sysdate()) - interval '3 days' + interval '10 hours',
        date_trunc('day', korva.sysdate()) + interval '2 days',
        'Cliente pediu a segunda via do boleto; enviada por e-mail ao financeiro. Retornar em dois dias para confirmar o pagamento.',
        'DEMO'),
       (nextval('korva_fin.sq_comentario_titulo_receber'), 95001, date_trunc('day', korva.sysdate()) - interval '1 day' + interval '15 hours',
        NULL, 'Contato com o comprador: pagamento programado para o vencimento.', 'SUPERVISOR');

INSERT INTO korva_fin.titulo_receber_observacao (id_titulo_receber_observacao, sequencial_titulo_receber, observacao1,
                                                 observacao2, observacao3, observacao4)
VALUES (nextval('korva_fin.sq_titulo_receber_observacao'), 95001, '05', '18734', '1', 2400.00),
       (nextval('korva_fin.sq_titulo_receber_observacao'), 95001, '12', '18790', '1', 2400.00);

-- AV-1001's collection instructions: a protest order already sent in
-- remittance 41 (no longer deletable) and a due-date extension still here.
INSERT INTO korva_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao, tipo_complemento,
                                          complemento, atualiza_titulo, visivel_titulo_receber)
VALUES (601, 'Protestar após 5 dias', 'P', 'C', 1, 0, 1), (602, 'Prorrogar vencimento', 'D', 'D', 1, 0, 1)
ON CONFLICT (codigo_instrucao_cobranca) DO NOTHING;
INSERT INTO korva_fin.remessa (sequencial_remessa, numero_remessa, data_remessa)
VALUES (41, 41, date_trunc('day', korva.sysdate()) - interval '6 days');
INSERT INTO korva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, codigo_instrucao_cobranca,
                                        complemento, observacao, data, data_criacao, usuario_criacao, sequencial_remessa)
VALUES (nextval('korva_fin.sq_instrucao_titulo'), 95001, 601, '5 dias', 'Pedido do gerente de crédito',
        date_trunc('day', korva.sysdate()) - interval '7 days', date_trunc('day', korva.sysdate()) - interval '7 days', 'DEMO', 41),
       (nextval('korva_fin.sq_instrucao_titulo'), 95001, 602, to_char(korva.sysdate() + interval '40 days', 'DD/MM/YYYY'), NULL,
        date_trunc('day', korva.sysdate()) - interval '2 days', date_trunc('day', korva.sysdate()) - interval '2 days', 'DEMO', NULL);
UPDATE korva_rh.funcionario SET permite_excluir_instrucoes = 1 WHERE username = 'DEMO';
