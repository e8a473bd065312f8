-- The kind of each table of this concern (korva.classe_tabela: db/core/schema/guardas.sql).
-- A first classification by rule (per-session policy, document, lines by their key
-- to a document, history and queue names, a company column), reviewed; excecao
-- says why a kind's guard is not applied yet.
INSERT INTO korva.classe_tabela (tabela, classe, coluna_estado, estados_fechados, documento, chave_documento, excecao) VALUES
  ('korva_fis.parametro_retencao_iva', 'E', NULL, NULL, NULL, NULL, 'pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas'),
  ('korva_fis.layout_nota_fiscal', 'R', NULL, NULL, NULL, NULL, NULL),
  ('korva_ven.disponibilidade_equipe_venda', 'R', NULL, NULL, NULL, NULL, NULL);
