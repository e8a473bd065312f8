-- The list's default open: a company's last days; a key search.
CREATE INDEX IF NOT EXISTS nota_entrada_empresa_data ON korva_mat.nota_entrada (codigo_empresa, data_entrada);
CREATE INDEX IF NOT EXISTS nota_entrada_chave_acesso ON korva_mat.nota_entrada (chave_acesso_nfe);
CREATE INDEX IF NOT EXISTS devolucao_cliente_nota_entrada ON korva_ven.devolucao_cliente (sequencial_nota_entrada);

CREATE TABLE IF NOT EXISTS korva_mat.categoria_entrada_usuario (
  sequencial_categoria numeric NOT NULL REFERENCES korva_mat.categoria_nota_entrada,
  usuario              varchar(30) NOT NULL,
  PRIMARY KEY (sequencial_categoria, usuario)
);

-- Who issued an NF-e row: 0 the firm itself, 1 a supplier.
-- Not in korva_nfe.nota_fiscal's CREATE TABLE: the view korva_nfe.vw_nfe2, made before, takes its columns by *.
ALTER TABLE korva_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS emitente numeric(1) DEFAULT 0;

-- Inbound-invoice parameters of a company.
CREATE TABLE IF NOT EXISTS korva_mat.nota_entrada_parametros (
  codigo_empresa               numeric PRIMARY KEY REFERENCES korva_fis.empresa,
  mascara_numero_documento     varchar(30),
  permite_varias_ordens_compra numeric(1) DEFAULT 0,
  utiliza_console_divergencia  numeric(1) DEFAULT 0,
  -- Whether a typed NF-e key of an inbound invoice of the company is checked at
  -- SEFAZ through the XML-storage service (0 or null: not checked); set by the
  -- company's materials parameters.
  consulta_chave_acesso_sefaz numeric(1) DEFAULT 0,
  forma_baixar_divergencia numeric(1) DEFAULT 0
);

-- Transfers between the firm's companies that an inbound invoice receives.
CREATE TABLE IF NOT EXISTS korva_mat.entrada_transferencia (
  id_entrada_transferencia numeric PRIMARY KEY,
  sequencial_nota_entrada  numeric NOT NULL REFERENCES korva_mat.nota_entrada,
  sequencial_nota_saida    numeric
);
CREATE INDEX IF NOT EXISTS entrada_transferencia_nota ON korva_mat.entrada_transferencia (sequencial_nota_entrada);

-- Recipient-manifest events of an access key; the last is the highest id.
CREATE TABLE IF NOT EXISTS korva_nfe.historico_manifesto (
  id_historico_manifesto numeric PRIMARY KEY,
  chave_acesso           varchar(44) NOT NULL,
  evento                 varchar(2) NOT NULL,
  data_evento            timestamp(0) without time zone,
  usuario                varchar(30),
  justificativa          varchar(255),
  webservice_retorno     varchar(4000),
  -- Manifest events: the company that registered the event.
  codigo_empresa numeric,
  tipo_consulta  varchar(5)
);
CREATE INDEX IF NOT EXISTS historico_manifesto_chave
  ON korva_nfe.historico_manifesto (chave_acesso, id_historico_manifesto);

-- Documents the tax authority reports as addressed to a company.
CREATE TABLE IF NOT EXISTS korva_fis.mde_consultaretorno (
  id_mdeconsultaretorno numeric PRIMARY KEY,
  codigo_empresa        numeric,
  chave                 varchar(44),
  situacao_nfe          varchar(30),
  tipo_consulta         varchar(5),
  -- 'S' when the stored XML could not be read.
  arquivo_xml_invalido  varchar(1) DEFAULT 'N',
  -- ---- Received documents, their stored XML and the Multi CT-e import ----
  -- The database's consultation at the tax authority writes one row per NF-e or
  -- CT-e key addressed to a company, and its XML (korva_fis.pkg_mde__pr_executar_mde
  -- marks whether it arrived); the list's "Importação XML" tab reads them.
  serie                      varchar(3),
  nnf                        numeric,
  handle                     numeric,
  cnpj_emitente              varchar(20),
  nome_emitente              varchar(100),
  valor_total                numeric(15,2),
  dhemi                      timestamp(0) without time zone,
  xml_download               varchar(1) DEFAULT 'N',
  xml_exportado              varchar(1) DEFAULT 'N',
  cienciaoperacao_confirmada varchar(1) DEFAULT 'N',
  -- ---- Authorised CT-e of a load list registered as received documents ----
  -- "Resolve" writes one row per CT-e key before importing it as an inbound
  -- invoice; the key's row is what keeps it from being tried twice.
  chave_importadamanual varchar(1) DEFAULT 'N',
  webservice_retorno    varchar(4000),
  data_hora_criacao     timestamp(0) without time zone
);
CREATE INDEX IF NOT EXISTS mde_consultaretorno_chave ON korva_fis.mde_consultaretorno (chave);

CREATE INDEX IF NOT EXISTS item_reduvizo_cte_chave ON korva_ven.item_reduvizo (cte_chave_acesso);
