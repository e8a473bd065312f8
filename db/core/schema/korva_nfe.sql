CREATE TABLE korva_nfe.parametros (
  codigo_empresa numeric PRIMARY KEY REFERENCES korva_fis.empresa
);

-- Electronic invoices: SITUACAO 'A' authorised; FORMA_EMISSAO 1 normal emission.
CREATE TABLE korva_nfe.nota_fiscal (
  id_nota_fiscal numeric PRIMARY KEY,
  situacao       varchar(1),
  forma_emissao  numeric(1)
);

-- ---- Load-list billing ----
ALTER TABLE korva_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric,
  ADD COLUMN IF NOT EXISTS chave_acesso   varchar(44);

-- ---- Invoicing run ----
CREATE SEQUENCE IF NOT EXISTS korva_nfe.sq_nota_fiscal;
ALTER TABLE korva_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS linha_digitavel varchar(4000);

-- ---- Checks before invoicing ----
-- The company's CNPJ and its account at the document manager.
ALTER TABLE korva_nfe.parametros
  ADD COLUMN IF NOT EXISTS cgc          varchar(20),
  ADD COLUMN IF NOT EXISTS edoc_host    varchar(200),
  ADD COLUMN IF NOT EXISTS edoc_porta   numeric,
  ADD COLUMN IF NOT EXISTS edoc_grupo   varchar(100),
  ADD COLUMN IF NOT EXISTS edoc_usuario varchar(100),
  ADD COLUMN IF NOT EXISTS edoc_senha   varchar(100);

-- ---- Received documents ----
-- The company's account at the XML-storage server (its DF-e synchronisation).
ALTER TABLE korva_nfe.parametros
  ADD COLUMN IF NOT EXISTS xml_usuario varchar(100),
  ADD COLUMN IF NOT EXISTS xml_host    varchar(200),
  ADD COLUMN IF NOT EXISTS xml_porta   numeric,
  ADD COLUMN IF NOT EXISTS xml_grupo   varchar(100),
  ADD COLUMN IF NOT EXISTS xml_senha   varchar(100);

-- ---- E-document centre ----
-- The rest of the company's document-manager settings: the reply delimiter,
-- contingency, printers, the certificate warning and the EPEC control.
ALTER TABLE korva_nfe.parametros
  ADD COLUMN IF NOT EXISTS edoc_delimitador           varchar(5),
  ADD COLUMN IF NOT EXISTS edoc_serie_scan            varchar(3),
  ADD COLUMN IF NOT EXISTS edoc_motivos_contingencia  varchar(4000),
  ADD COLUMN IF NOT EXISTS impressoras_edoc           varchar(4000),
  ADD COLUMN IF NOT EXISTS versao_cte_modal           varchar(10),
  ADD COLUMN IF NOT EXISTS qtd_dias_notificacao       numeric,
  ADD COLUMN IF NOT EXISTS identificacao_ambiente_nfe numeric(1),
  ADD COLUMN IF NOT EXISTS id_csrt_resp_tecnico       varchar(10),
  ADD COLUMN IF NOT EXISTS envia_hash_resp_tecnico    numeric(1),
  ADD COLUMN IF NOT EXISTS ativa_controle_epec        numeric(1),
  ADD COLUMN IF NOT EXISTS controle_epec_intervalo    numeric,
  ADD COLUMN IF NOT EXISTS permite_contigencia_fsda   numeric(1);
-- What the centre shows of a document: TIPO_DOCUMENTO 'S' outbound, 'E'
-- inbound; ORIGEM 'A' the invoicing run, 'FE' a cattle purchase; VISUALIZAR
-- 0 hides the document from the centre.
ALTER TABLE korva_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS tipo_documento         varchar(1),
  ADD COLUMN IF NOT EXISTS numero                 numeric,
  ADD COLUMN IF NOT EXISTS serie                  varchar(3),
  ADD COLUMN IF NOT EXISTS codigo_entidade        numeric,
  ADD COLUMN IF NOT EXISTS razao_social           varchar(100),
  ADD COLUMN IF NOT EXISTS data_emissao           timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS data_saida_entrada     timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS valor_total            numeric(15,2),
  ADD COLUMN IF NOT EXISTS protocolo              varchar(20),
  ADD COLUMN IF NOT EXISTS data_autorizacao       timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS protocolo_cancelamento varchar(20),
  ADD COLUMN IF NOT EXISTS data_cancelamento      timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS usuario_transmissao    varchar(30),
  ADD COLUMN IF NOT EXISTS usuario_cancelamento   varchar(30),
  ADD COLUMN IF NOT EXISTS origem                 varchar(2),
  ADD COLUMN IF NOT EXISTS sequencial_nota        numeric,
  ADD COLUMN IF NOT EXISTS visualizar             numeric(1) DEFAULT 1;
-- The number of each lot of documents sent to the manager.
CREATE SEQUENCE IF NOT EXISTS korva_nfe.sq_numero_lote;
