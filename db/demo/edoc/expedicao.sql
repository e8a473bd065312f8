-- ---- Expedition file and carrier e-mail of load list 1089 ----
-- Supermercado Exemplo (customer 13) gets its invoice's expedition data as a
-- CSV file ("E" layout 1), and Transportes Pantanal (carrier 1) an e-mail
-- listing the authorised invoices of its load list: "Envia" on load list
-- 1089 queues both in the notification table.
INSERT INTO korva.processo_notificacao (id_processo_notificacao, remetente_default)
VALUES (7, 'expedicao@frigorificotres.com.br'), (8, 'transporte@frigorificotres.com.br')
ON CONFLICT DO NOTHING;
INSERT INTO korva.auto_texto (id_auto_texto, id_processo_notificacao, assunto, mensagem)
VALUES (9901, 7, 'Arquivo de expedição do pedido <NUMERO_PEDIDO>',
        'Segue em anexo o arquivo de expedição do pedido <NUMERO_PEDIDO>.'),
       (9902, 8, 'Carga <placa_veiculo> - romaneio <sequencial_romaneio>',
        '<razao_social_empresa> informa a <razao_social_transportadora> as notas autorizadas da carga:' || chr(13) ||
        chr(10) || chr(13) || chr(10) || '<lista_dados_notas>');
UPDATE korva_ven.parametros SET id_auto_texto_exped_fat_email = 9901 WHERE codigo_empresa = 3;

INSERT INTO korva_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, descricao, formato, ativo, expedicao)
VALUES (1, 'Supermercado Exemplo - CSV', 'E', 1, 1);
INSERT INTO korva_ven.layout_exp_rec_campos (id_layout_exp_rec_campos, id_layout_arquivo_exp_rec, campo, formato, ordem)
VALUES (1, 1, 'CNPJ_EMITENTE', 'XXXXXXXXXXXXXX', 1),
       (2, 1, 'NUMERO_NOTA', '000000000', 2),
       (3, 1, 'SERIE', 'XXX', 3),
       (4, 1, 'DATA_EMISSAO', 'dd/mm/yyyy', 4),
       (5, 1, 'CHAVE_ACESSO', 'X', 5),
       (6, 1, 'PLACA_VEICULO', 'XXXXXXX', 6),
       (7, 1, 'PESO_BRUTO', '99990,99', 7),
       (8, 1, 'VALOR_TOTAL', '9999990,99', 8);
UPDATE korva_fin.cliente SET enviar_arquivo_expedicao_email = 1, id_layout_arquivo_exp_rec = 1
 WHERE codigo_cliente = 13;
INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
SELECT 9901, C.id_entidade, 'FA', 'expedicao@supermercadoexemplo.com.br'
  FROM korva_fin.cliente C WHERE C.codigo_cliente = 13;

UPDATE korva_ven.transportadora SET id_auto_texto = 9902, enviar_email_transportadora = 1
 WHERE sequencial_transportadora = 1;
INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
SELECT 9902, T.id_entidade, 'CO', 'trafego@transportespantanal.com.br'
  FROM korva_ven.transportadora T WHERE T.sequencial_transportadora = 1;
