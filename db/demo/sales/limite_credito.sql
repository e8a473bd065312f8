-- Credit-limit requests of today, one of each situation, and the demo
-- user's right to ask for them in company 4.
UPDATE korva_ven.permissao_analise_credito SET solicitar_credito = 1 WHERE codigo_empresa = 4 AND usuario = 'DEMO';

DO $$
DECLARE
  hoje timestamp := (SELECT dia FROM korva.demo_carga);
BEGIN
  INSERT INTO korva_fin.limite_solicitacao (id_limite_solicitacao, codigo_cliente, data, usuario, valor_solicitado,
                                            motivo, situacao, origem, data_situacao, valor_anterior, valor_aprovado,
                                            data_aprovacao, usuario_aprovacao)
  VALUES (nextval('korva_fin.sq_limite_solicitacao'), 3, hoje + interval '8 hours', 'DEMO', 80000,
          'Abertura de duas lojas da rede', 'P', 'MA', NULL, 50000, NULL, NULL, NULL),
         (nextval('korva_fin.sq_limite_solicitacao'), 2, hoje + interval '8 hours 30 minutes', 'DEMO', 15000,
          'Compras de fim de ano', 'E', 'PD', hoje + interval '9 hours', 10000, NULL, NULL, NULL),
         (nextval('korva_fin.sq_limite_solicitacao'), 1, hoje + interval '9 hours 10 minutes', 'SUPERVISOR', 120000,
          'Contrato de fornecimento semanal', 'A', 'TE', hoje + interval '10 hours', 90000, 110000,
          hoje + interval '10 hours', 'CREDITO'),
         (nextval('korva_fin.sq_limite_solicitacao'), 4, hoje + interval '9 hours 40 minutes', 'DEMO', 40000,
          'Evento de inauguração', 'C', 'MA', hoje + interval '11 hours', 20000, NULL, NULL, NULL);
END $$;
