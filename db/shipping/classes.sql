-- The kind of each table of this concern (korva.classe_tabela: db/core/schema/guardas.sql).
-- A first classification by rule (per-session policy, document, lines by their key
-- to a document, history and queue names, a company column), reviewed; excecao
-- says why a kind's guard is not applied yet.
INSERT INTO korva.classe_tabela (tabela, classe, coluna_estado, estados_fechados, documento, chave_documento, excecao) VALUES
  ('korva_mat.numero_cte', 'E', NULL, NULL, NULL, NULL, 'pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas'),
  ('korva_pec.manifesto_carga', 'E', NULL, NULL, NULL, NULL, 'pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas'),
  ('korva_ven.boletim_ocorrencia_dev', 'E', NULL, NULL, NULL, NULL, 'pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas'),
  ('korva_ven.parametros_monitoramento', 'E', NULL, NULL, NULL, NULL, 'pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas'),
  ('korva_ven.retorno_roteirizador', 'E', NULL, NULL, NULL, NULL, 'pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas'),
  ('korva_ven.retorno_roteirizador_inconsis', 'E', NULL, NULL, NULL, NULL, 'pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas'),
  ('korva_pec.frete_ctrc_nota', 'R', NULL, NULL, NULL, NULL, NULL),
  ('korva_pec.item_manifesto_carga', 'R', NULL, NULL, NULL, NULL, NULL),
  ('korva_ven.consistencia_item_recepcao', 'R', NULL, NULL, NULL, NULL, NULL),
  ('korva_ven.controle_etiqueta', 'R', NULL, NULL, NULL, NULL, NULL),
  ('korva_ven.criterio_expedicao', 'R', NULL, NULL, NULL, NULL, NULL),
  ('korva_ven.devolucao_cliente', 'R', NULL, NULL, NULL, NULL, NULL),
  ('korva_ven.devolucao_cliente_item', 'R', NULL, NULL, NULL, NULL, NULL),
  ('korva_ven.devolucao_cliente_item_lote', 'R', NULL, NULL, NULL, NULL, NULL),
  ('korva_ven.devolucao_cliente_nota', 'R', NULL, NULL, NULL, NULL, NULL),
  ('korva_ven.devolucao_pedido_pagar', 'R', NULL, NULL, NULL, NULL, NULL),
  ('korva_ven.devolucao_pedido_produto', 'R', NULL, NULL, NULL, NULL, NULL),
  ('korva_ven.motivo_devolucao_venda', 'R', NULL, NULL, NULL, NULL, NULL);

-- Its SECURITY DEFINER routines with the rights and the company they check.
INSERT INTO korva.rotina_definidor (rotina, direito, excecao) VALUES
  ('korva_ven.pkg_devolucao_pedido__atualiza_pedido(numeric,numeric,numeric,numeric,character varying,numeric,numeric,numeric)', 'empresa', NULL);
