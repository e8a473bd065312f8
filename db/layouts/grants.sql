-- Rights on the tables and routines of layouts, by concern (core/grants.sql
-- holds the helpers these use, the schemas' and the shared tables' rights).
-- ---- Invoices printed on pre-printed forms ----
-- A layout is a template the print runs: users read it, and only those who
-- maintain templates (korva_admin) write it through the layout editor. The
-- IVA withholding receipts, ships and incoterms are only read by the layouts.
GRANT SELECT ON korva_fis.layout_nota_fiscal TO korva_user;
GRANT SELECT, INSERT, UPDATE, DELETE ON korva_fis.layout_nota_fiscal TO korva_admin;
GRANT USAGE ON SEQUENCE korva_fis.sq_layout_nota_fiscal TO korva_admin;
GRANT SELECT ON korva_ven.navio, korva_ven.incoterms, korva_fis.parametro_retencao_iva,
  korva_fis.comprovante_retencao_iva, korva_fis.relacionamento_retencao_iva TO korva_user;
-- ---- Order print, stock balance and the postal-code lookup ----
-- The stock balance reads the allocations; the postal-code lookup adds the
-- cities and postal codes the service returns.
GRANT SELECT ON korva_ven.disponibilidade_venda, korva_ven.disponibilidade_produto, korva_ven.disponibilidade_regiao,
  korva_ven.disponibilidade_equipe_venda TO korva_user;
GRANT INSERT ON korva_fin.cidade, korva_fin.cep TO korva_user;
GRANT USAGE ON SEQUENCE korva_fin.sq_cidade TO korva_user;
-- Closing a re-invoicing order marks its latest occurrence report as waiting for re-invoicing.
GRANT UPDATE (pendente_refaturamento) ON korva_ven.boletim_ocorrencia_dev TO korva_user;
