-- ---- Voiding of NF-e and NFS-e number ranges ----
-- One row per range the authority accepted as voided, with its protocol.
CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_inutilizacao_nfe;
CREATE TABLE IF NOT EXISTS korva_mat.inutilizacao_nfe (
  id_inutilizacao_nfe numeric PRIMARY KEY,
  serie               varchar(3),
  numero_inicial      numeric(9) NOT NULL,
  numero_final        numeric(9) NOT NULL,
  data_criacao        timestamp(0) without time zone,
  usuario_criacao     varchar(30),
  motivo              varchar(255),
  codigo_empresa      numeric,
  numero_protocolo    varchar(20),
  indicador_operacao  numeric(1),
  CONSTRAINT inutilizacao_nfe_faixa CHECK (numero_inicial <= numero_final),
  -- Reserved invoice numbers of an order go with it.
  sequencial_pedido numeric
);
-- The screen's list: a company's ranges, newest first.
CREATE INDEX IF NOT EXISTS inutilizacao_nfe_empresa ON korva_mat.inutilizacao_nfe (codigo_empresa, data_criacao);

