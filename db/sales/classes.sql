-- The kind of each table of this concern (korva.classe_tabela: db/core/schema/guardas.sql).
-- A first classification by rule (per-session policy, document, lines by their key
-- to a document, history and queue names, a company column), reviewed; excecao
-- says why a kind's guard is not applied yet.
INSERT INTO korva.classe_tabela (tabela, classe, coluna_estado, estados_fechados, documento, chave_documento, excecao) VALUES
  ('korva_ven.devolucao_pedido', 'D', NULL, NULL, NULL, NULL, 'pendente: as telas fecham, reabrem e cancelam por escrita direta; faltam as rotinas do dono'),
  ('korva_ven.categoria_pedido_empresa', 'E', NULL, NULL, NULL, NULL, 'pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas'),
  ('korva_ven.liberacao_preco', 'E', NULL, NULL, NULL, NULL, 'pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas'),
  ('korva_ven.ocorrencia_pedido', 'E', NULL, NULL, NULL, NULL, 'pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas'),
  ('korva_ven.retorno_roteirizador_pedido', 'E', NULL, NULL, NULL, NULL, 'pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas'),
  ('korva_mat.item_nota_exportacao', 'L', 'situacao', 'F,C', 'korva_mat.nota_entrada', NULL, 'pendente: as telas fecham, reabrem e cancelam por escrita direta; faltam as rotinas do dono'),
  ('korva_fin.cliente_tabela_preco', 'R', NULL, NULL, NULL, NULL, NULL),
  ('korva_mat.conversao_unidade', 'R', NULL, NULL, NULL, NULL, NULL),
  ('korva_ven.boletim_pedido_refaturado', 'R', NULL, NULL, NULL, NULL, NULL),
  ('korva_ven.categoria_pedido_cliente', 'R', NULL, NULL, NULL, NULL, NULL),
  ('korva_ven.categoria_pedido_representante', 'R', NULL, NULL, NULL, NULL, NULL),
  ('korva_ven.devolucao_pedido_refaturado', 'R', NULL, NULL, NULL, NULL, NULL),
  ('korva_ven.item_reserva_caixa', 'R', NULL, NULL, NULL, NULL, NULL),
  ('korva_ven.item_reserva_pallet', 'R', NULL, NULL, NULL, NULL, NULL),
  ('korva_ven.liberacao_preco_produto', 'R', NULL, NULL, NULL, NULL, NULL),
  ('korva_ven.pedido_distribuicao_rede', 'R', NULL, NULL, NULL, NULL, NULL),
  ('korva_ven.pedido_integracao', 'R', NULL, NULL, NULL, NULL, NULL);

-- Its SECURITY DEFINER routines with the rights and the company they check.
INSERT INTO korva.rotina_definidor (rotina, direito, excecao) VALUES
  ('korva_ven.pkg_conta_corrente_produto__quantidade_convertida(numeric,numeric)', NULL, 'pendente: não confere direito nem empresa do chamador'),
  ('korva_ven.pkg_pedido__alteracao_barrada(numeric)', NULL, 'pendente: não confere direito nem empresa do chamador'),
  ('korva_ven.pkg_pedido__continua_sem_sintegra(numeric)', 'empresa', NULL),
  ('korva_ven.pkg_pedido__gera_pedido_distribuicao_rede(numeric)', 'empresa', NULL),
  ('korva_ven.pkg_pedido__habilita_sintegra(numeric,character varying)', 'LIBERA_PEDIDO_SEM_SINTEGRA, empresa', NULL),
  ('korva_ven.pkg_pedido__marca_embarque_manual(numeric,character varying)', NULL, 'pendente: não confere direito nem empresa do chamador'),
  ('korva_ven.pkg_pedido__mover_pedido_empresa(numeric,numeric)', 'empresa', NULL),
  ('korva_ven.pkg_pedido__grava_historico_cartao(numeric,character varying,timestamp without time zone,timestamp without time zone,numeric,numeric,character varying,character varying,character varying)', 'empresa', NULL),
  ('korva_ven.pkg_pedido__registra_pagamento_cartao(numeric,character varying,character varying,character varying)', 'empresa', NULL),
  ('korva_ven.pkg_tabela_preco__confere_liberacao(numeric,numeric,numeric,numeric,numeric,numeric)', 'PERMITE_PREC_FORA_FX_LIBERACAO', NULL);
