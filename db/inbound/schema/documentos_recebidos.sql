CREATE INDEX IF NOT EXISTS mde_consultaretorno_empresa
  ON korva_fis.mde_consultaretorno (codigo_empresa, id_mdeconsultaretorno DESC);
CREATE INDEX IF NOT EXISTS mde_consultaretorno_emissao
  ON korva_fis.mde_consultaretorno (codigo_empresa, dhemi);

CREATE INDEX IF NOT EXISTS mde_xmlnfe_chave ON korva_fis.mde_xmlnfe (chave, id_mde_xmlnfe);

-- The root folder of a company's XML export (the fiscal parameters screen writes it).
CREATE TABLE IF NOT EXISTS korva_fis.parametro_livros (
  codigo_empresa numeric PRIMARY KEY REFERENCES korva_fis.empresa,
  caminho_base   varchar(500)
);

-- Manifest events recorded by the package get ids above the hand-made ones.
CREATE SEQUENCE IF NOT EXISTS korva_nfe.sq_historico_manifesto START WITH 1000000;

CREATE INDEX IF NOT EXISTS item_reduvizo_emissao ON korva_ven.item_reduvizo (cte_data_emissao);

-- Complementary CT-e of the integration.
CREATE TABLE IF NOT EXISTS korva_ven.reduvizo_complementar (
  id_reduvizo_complementar numeric PRIMARY KEY,
  integrado                numeric(1),
  protocolo_integracao     numeric,
  cte_numero               numeric,
  cte_serie                varchar(3),
  cte_chave_acesso         varchar(44),
  cte_data_emissao         timestamp(0) without time zone,
  cte_situacao             varchar(1),
  cte_xml                  text,
  cte_log_erros            varchar(4000),
  cte_finalizado           numeric(1) DEFAULT 0
);
CREATE INDEX IF NOT EXISTS reduvizo_complementar_protocolo ON korva_ven.reduvizo_complementar (protocolo_integracao);
CREATE INDEX IF NOT EXISTS reduvizo_complementar_chave ON korva_ven.reduvizo_complementar (cte_chave_acesso);

