-- ---- Received documents, their stored XML and the Multi CT-e import ----
-- The database's consultation at the tax authority writes one row per NF-e or
-- CT-e key addressed to a company, and its XML (korva_fis.pkg_mde__pr_executar_mde
-- marks whether it arrived); the list's "Importação XML" tab reads them.
ALTER TABLE korva_fis.mde_consultaretorno
  ADD COLUMN IF NOT EXISTS serie                      varchar(3),
  ADD COLUMN IF NOT EXISTS nnf                        numeric,
  ADD COLUMN IF NOT EXISTS handle                     numeric,
  ADD COLUMN IF NOT EXISTS cnpj_emitente              varchar(20),
  ADD COLUMN IF NOT EXISTS nome_emitente              varchar(100),
  ADD COLUMN IF NOT EXISTS valor_total                numeric(15,2),
  ADD COLUMN IF NOT EXISTS dhemi                      timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS xml_download               varchar(1) DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS xml_exportado              varchar(1) DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS cienciaoperacao_confirmada varchar(1) DEFAULT 'N';
-- The flags read "S"/"N".
ALTER TABLE korva_fis.mde_consultaretorno ALTER COLUMN arquivo_xml_invalido DROP DEFAULT;
ALTER TABLE korva_fis.mde_consultaretorno
  ALTER COLUMN arquivo_xml_invalido TYPE varchar(1)
  USING CASE WHEN arquivo_xml_invalido::text IN ('1', 'S') THEN 'S' ELSE 'N' END;
ALTER TABLE korva_fis.mde_consultaretorno ALTER COLUMN arquivo_xml_invalido SET DEFAULT 'N';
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

-- The CT-e the integration fetched: the last import error and whether the
-- integration is done with it.
ALTER TABLE korva_ven.item_reduvizo
  ADD COLUMN IF NOT EXISTS cte_log_erros  varchar(4000),
  ADD COLUMN IF NOT EXISTS cte_finalizado numeric(1) DEFAULT 0;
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

-- What a Multi CT-e becomes (the sales parameters screen writes them).
ALTER TABLE korva_ven.parametros
  ADD COLUMN IF NOT EXISTS reduvizo_categoria      numeric,
  ADD COLUMN IF NOT EXISTS reduvizo_comp_categoria numeric,
  ADD COLUMN IF NOT EXISTS reduvizo_conta_contabil numeric,
  ADD COLUMN IF NOT EXISTS reduvizo_objeto_custo   numeric;
