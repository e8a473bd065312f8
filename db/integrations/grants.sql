-- Rights on the tables and routines of integrations, by concern (core/grants.sql
-- holds the helpers these use, the schemas' and the shared tables' rights).
-- ---- Traceability export ----
-- The export reads the boxes and their slaughter origins, keeps one document
-- per load list and per order with the sending state, and queues its notice;
-- the service's password is read through korva.segredo only.
GRANT SELECT ON korva.unidade, korva_pcp.familia, korva_pcp.tabela_pcp, korva_pcp.ordem_producao,
  korva_pcp.quarteio, korva_pec.pesagem_desossa, korva_pec.registro_abate, korva_pec.carcaca_pesagem,
  korva_pec.qualidade_carcaca, korva_pec.ordem_compra_gado, korva_pec.recebimento_gado,
  korva_pec.nota_fiscal_produtor, korva_pec.gta, korva_pec.item_recebimento_gado, korva_pec.especie_gado,
  korva_pec.grupo_especie TO korva_user;
GRANT SELECT, INSERT, UPDATE (xml_remessa, data_geracao, usuario_geracao, data_envio, usuario_envio, situacao)
  ON korva_ven.safetrace TO korva_user;
GRANT SELECT, INSERT, UPDATE (xml_remessa, data_geracao, usuario_geracao)
  ON korva_ven.safetrace_pedido TO korva_user;
GRANT USAGE ON SEQUENCE korva_ven.sq_safetrace, korva_ven.sq_safetrace_pedido TO korva_user;
