-- The kind of each table of this concern (korva.classe_tabela: db/core/schema/guardas.sql).
-- A first classification by rule (per-session policy, document, lines by their key
-- to a document, history and queue names, a company column), reviewed; excecao
-- says why a kind's guard is not applied yet.
INSERT INTO korva.classe_tabela (tabela, classe, coluna_estado, estados_fechados, documento, chave_documento, excecao) VALUES
  ('korva.unidade', 'E', NULL, NULL, NULL, NULL, 'pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas'),
  ('korva_pec.registro_abate', 'E', NULL, NULL, NULL, NULL, 'pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas'),
  ('korva_ven.parametros_safe_trace', 'E', NULL, NULL, NULL, NULL, 'pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas'),
  ('korva_pcp.familia', 'R', NULL, NULL, NULL, NULL, NULL),
  ('korva_pcp.ordem_producao', 'R', NULL, NULL, NULL, NULL, NULL),
  ('korva_pcp.quarteio', 'R', NULL, NULL, NULL, NULL, NULL),
  ('korva_pcp.tabela_pcp', 'R', NULL, NULL, NULL, NULL, NULL),
  ('korva_pec.carcaca_pesagem', 'R', NULL, NULL, NULL, NULL, NULL),
  ('korva_pec.pesagem_desossa', 'R', NULL, NULL, NULL, NULL, NULL),
  ('korva_pec.qualidade_carcaca', 'R', NULL, NULL, NULL, NULL, NULL),
  ('korva_ven.chamada_master', 'R', NULL, NULL, NULL, NULL, NULL),
  ('korva_ven.safetrace', 'R', NULL, NULL, NULL, NULL, NULL),
  ('korva_ven.safetrace_pedido', 'R', NULL, NULL, NULL, NULL, NULL);

-- Its SECURITY DEFINER routines with the rights and the company they check.
INSERT INTO korva.rotina_definidor (rotina, direito, excecao) VALUES
  ('korva_mat.pkg_integracao_api__grava_token(numeric,character varying,timestamp without time zone)', 'empresa (korva.segredo), serviço que renova token', NULL),
  ('korva_ven.pkg_supplier_pay__cancelarfaturamento(numeric)', NULL, 'pendente: não confere direito nem empresa do chamador'),
  ('korva_ven.pkg_supplier_pay__enviarfaturamento(numeric)', NULL, 'pendente: não confere direito nem empresa do chamador'),
  ('korva_ven.pkg_supplier_pay__revalidarpreautorizacao(numeric)', NULL, 'pendente: não confere direito nem empresa do chamador'),
  ('korva_ven.pkg_supplier_pay__solicitarboletos(numeric)', NULL, 'pendente: não confere direito nem empresa do chamador');
