-- The kind of each table of this concern (korva.classe_tabela: db/core/schema/guardas.sql).
-- A first classification by rule (per-session policy, document, lines by their key
-- to a document, history and queue names, a company column), reviewed; excecao
-- says why a kind's guard is not applied yet.
INSERT INTO korva.classe_tabela (tabela, classe, coluna_estado, estados_fechados, documento, chave_documento, excecao) VALUES
  ('korva_ven.confirmacao_inclusao_romaneio', 'E', NULL, NULL, NULL, NULL, 'pendente: a política por empresa ainda não foi provada contra as vias das telas e das rotinas'),
  ('korva_agr.emissao_receituario', 'R', NULL, NULL, NULL, NULL, NULL);

-- Its SECURITY DEFINER routines with the rights and the company they check.
INSERT INTO korva.rotina_definidor (rotina, direito, excecao) VALUES
  ('korva_mat.pkg_nota_saida__renumera_titulos(numeric,numeric,numeric,boolean)', 'empresa', NULL),
  ('korva_mat.pkg_nota_saida__renumera_titulos_marchant(numeric)', 'empresa', NULL),
  ('korva_mat.pkg_nota_saida__renumera_titulos_nota(numeric,numeric)', NULL, 'pendente: não confere direito nem empresa do chamador'),
  ('korva_mat.pkg_nota_saida__renumera_titulos_romaneio(numeric)', 'empresa', NULL),
  ('korva_ven.nota_saida__altera_permitida()', 'ALTERAR_NOTA_SAIDA', NULL),
  ('korva_ven.pkg_nota_saida__copia_reimpressao(numeric)', 'empresa', NULL),
  ('korva_ven.pkg_nota_saida__desfazer_faturamento(numeric,numeric)', 'empresa', NULL),
  ('korva_ven.pkg_nota_saida__faturamento(numeric,timestamp without time zone)', NULL, 'pendente: não confere direito nem empresa do chamador'),
  ('korva_ven.pkg_nota_saida__gera_nota_marchant(numeric,timestamp without time zone)', NULL, 'pendente: não confere direito nem empresa do chamador'),
  ('korva_ven.pkg_nota_saida__nova_nota(numeric,numeric,numeric,numeric,numeric,numeric,timestamp without time zone,numeric)', 'empresa', NULL),
  ('korva_ven.pkg_romaneio__agrupa_pedido(numeric,numeric)', 'empresa', NULL),
  ('korva_ven.pkg_romaneio__autoriza_alteracao_frete(numeric,numeric)', 'PERMITE_FECHAMENTO_FRETE_VENDA, empresa', NULL),
  ('korva_ven.pkg_romaneio__confirma_inadimplente(numeric,numeric)', 'PERMITE_CLIENTE_DEV_ROMANEIO, empresa', NULL),
  ('korva_ven.pkg_romaneio__corte_item(numeric)', 'empresa', NULL),
  ('korva_ven.pkg_romaneio__inverte_ordem_carregamento(numeric)', 'empresa', NULL),
  ('korva_ven.pkg_romaneio__libera_peso(numeric,character varying)', 'LIBERA_CARREGAMENTO_DIVERGENTE, empresa', NULL),
  ('korva_ven.pkg_romaneio__montagem_inclui_pedido(numeric,numeric,numeric,character varying,timestamp without time zone)', 'empresa', NULL),
  ('korva_ven.pkg_romaneio__montagem_retira_pedido(numeric,numeric)', 'empresa', NULL),
  ('korva_ven.pkg_romaneio__permite_frete()', 'PERMITE_FECHAMENTO_FRETE_VENDA', NULL),
  ('korva_ven.pkg_romaneio__refaturamento_pedido(numeric,numeric,numeric)', 'empresa', NULL),
  ('korva_ven.pkg_romaneio__usa_confirmacao_inadimplente(numeric,numeric,numeric,character varying)', NULL, 'pendente: não confere direito nem empresa do chamador'),
  ('korva_ven.romaneio__confere_empresas(numeric,numeric)', 'empresa', NULL),
  ('korva_ven.romaneio__nome_roteirizador(numeric)', NULL, 'pendente: não confere direito nem empresa do chamador'),
  ('korva_ven.romaneio__roteirizador(numeric)', NULL, 'pendente: não confere direito nem empresa do chamador');
