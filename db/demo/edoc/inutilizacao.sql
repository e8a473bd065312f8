-- ---- Voiding, e-mail and XML export in the e-document centre ----
-- Company 3's NF-e of load lists 1085 and 1086 go to Supermercado Exemplo,
-- whose two fiscal addresses each get the e-mail "Reenvia Email" asks the
-- demo manager for; "Exporta XML" saves the authorised ones under their keys.
-- "Inutiliza" lists two ranges voided earlier (one of the NFS-e series 900)
-- and voids a new one through the demo manager.
INSERT INTO korva_ven.entidade (id_entidade, codigo_entidade, nome)
VALUES (1301, 1301, 'Supermercado Exemplo Ltda');
INSERT INTO korva_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)
VALUES (1301, 1301, 'FA', 'fiscal@supermercadoexemplo.com.br'),
       (1302, 1301, 'FA', 'nfe@supermercadoexemplo.com.br'),
       (1303, 1301, 'CO', 'compras@supermercadoexemplo.com.br');
UPDATE korva_nfe.nota_fiscal SET id_entidade_dest = 1301 WHERE codigo_empresa = 3 AND id_nota_fiscal BETWEEN 8501 AND 8512;

UPDATE korva_ven.parametros SET serie_nfse = '900' WHERE codigo_empresa = 3;
INSERT INTO korva_mat.inutilizacao_nfe (id_inutilizacao_nfe, serie, numero_inicial, numero_final, data_criacao,
                                       usuario_criacao, motivo, codigo_empresa, numero_protocolo, indicador_operacao)
VALUES (1301, '1', 8490, 8495, (SELECT dia FROM korva.demo_carga) - interval '20 days', 'DEMO',
        'Numeração saltada na troca do servidor de faturamento', 3, '150260000001301', 1),
       (1302, '900', 41, 41, (SELECT dia FROM korva.demo_carga) - interval '5 days', 'DEMO',
        'Nota de serviço não emitida por falha no lote', 3, '150260000001302', 1);
