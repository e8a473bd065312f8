-- BL-8001 of Açougue Boi Gordo (korva --tela titulos-receber, "&Altera", tab
-- "Boleto"): two stored boletos (the second copy is the newer), a protest
-- order sent in remittance 81 and an extension still here, a follow-up
-- comment; "Envia" notifies the butcher's financial address with the newer
-- boleto and company 1's boleto e-mail text.
INSERT INTO korva.processo_notificacao (id_processo_notificacao, remetente_default)
VALUES (1, 'cobranca@frigorificokorva.com.br')
ON CONFLICT DO NOTHING;
INSERT INTO korva.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem)
VALUES (9951, 1, 'Boleto - <EMPRESA_RAZAO_SOCIAL>',
        'Prezado cliente <CLIENTE_RAZAO_SOCIAL>,' || chr(13) || chr(10) ||
        'segue em anexo o boleto <LISTA_ANEXO>, com vencimento em <TITULO_DATA_VENCIMENTO>.');
UPDATE korva_fin.parametros SET enviar_email_boleto = 1, id_auto_texto = 9951 WHERE codigo_empresa = 1;
INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
VALUES (9951, 70002, 'FI', 'financeiro@boigordo.com.br');

INSERT INTO korva_fin.titulo_receber
  (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, codigo_cliente, codigo_representante,
   sequencial_especie_titulo, codigo_especie, codigo_empenho, id_especie_cobranca, codigo_banco,
   sequencial_conta_corrente, numero_titulo, numero_titulo_banco, data_emissao, data_vencimento_original,
   data_vencimento, valor, valor_recebido, codigo_indice, origem, manual, multa, mora_diaria, usuario_criacao)
VALUES (99611, 1, 1, 2, 10, 1, 'BL', 1, 1, 237, 1, 'BL-8001', '00000099611',
        date_trunc('day', korva.sysdate()) - interval '12 days', date_trunc('day', korva.sysdate()) + interval '15 days',
        date_trunc('day', korva.sysdate()) + interval '15 days', 1850.00, 0, 1, 'D', 1, 2, 0.62, 'DEMO');
INSERT INTO korva_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, nome_arquivo,
                                             boleto_impresso, usuario_criacao, data_criacao, origem, valor_boleto,
                                             justificativa)
VALUES (99611, 99611, 'BL-8001.pdf', convert_to('%PDF-1.4' || chr(10) || '%%EOF' || chr(10), 'UTF8'), 'DEMO',
        date_trunc('day', korva.sysdate()) - interval '12 days', 'M', 1850.00, NULL),
       (99612, 99611, 'BL-8001-2via.pdf', convert_to('%PDF-1.4' || chr(10) || '%%EOF' || chr(10), 'UTF8'), 'SUPERVISOR',
        date_trunc('day', korva.sysdate()) - interval '2 days', 'M', 1850.00, 'Segunda via pedida pelo cliente');
SELECT setval('korva_fin.sq_titulo_receber_boleto',
              greatest((SELECT last_value FROM korva_fin.sq_titulo_receber_boleto),
                       (SELECT max(id_titulo_receber_boleto) FROM korva_fin.titulo_receber_boleto))::bigint);
SELECT setval('korva_fin.sq_titulo_receber',
              greatest((SELECT last_value FROM korva_fin.sq_titulo_receber),
                       (SELECT max(sequencial_titulo_receber) FROM korva_fin.titulo_receber))::bigint);

INSERT INTO korva_fin.remessa (sequencial_remessa, numero_remessa, data_remessa)
VALUES (81, 81, date_trunc('day', korva.sysdate()) - interval '10 days');
INSERT INTO korva_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, codigo_instrucao_cobranca,
                                        complemento, observacao, data, data_criacao, usuario_criacao, sequencial_remessa)
VALUES (nextval('korva_fin.sq_instrucao_titulo'), 99611, 601, '5 dias',
        'Protesto combinado com o gerente de crédito depois de três contatos sem retorno do comprador; '
        'o cartório de Campo Grande recebe o título cinco dias após o vencimento se não houver pagamento.',
        date_trunc('day', korva.sysdate()) - interval '11 days', date_trunc('day', korva.sysdate()) - interval '11 days',
        'DEMO', 81),
       (nextval('korva_fin.sq_instrucao_titulo'), 99611, 602, to_char(korva.sysdate() + interval '15 days', 'DD/MM/YYYY'),
        NULL, date_trunc('day', korva.sysdate()) - interval '1 day', date_trunc('day', korva.sysdate()) - interval '1 day',
        'DEMO', NULL);
INSERT INTO korva_fin.comentario_titulo_receber (id_comentario_titulo_receber, sequencial_titulo_receber, data_ocorrencia,
                                                 data_prox_ocorrencia, comentario, usuario)
VALUES (nextval('korva_fin.sq_comentario_titulo_receber'), 99611,
        date_trunc('day', korva.sysdate()) - interval '2 days' + interval '9 hours', date_trunc('day', korva.sysdate()) + interval '3 days',
        'Cliente pediu a segunda via do boleto; gerada e enviada pelo botão Envia.', 'SUPERVISOR');
