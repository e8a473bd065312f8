-- ---- CT-e cancellation and voiding ----
-- The state's time zone goes with a CT-e's cancellation event.
ALTER TABLE korva_mat.estado
  ADD COLUMN IF NOT EXISTS fuso_horario varchar(6) DEFAULT '-03:00';

-- The receivable titles a CT-e's freight made; a received one holds the
-- CT-e's cancellation back.
CREATE TABLE IF NOT EXISTS korva_fis.cte_titulo_receber (
  id_cte                    numeric NOT NULL REFERENCES korva_fis.cte,
  sequencial_titulo_receber numeric NOT NULL REFERENCES korva_fin.titulo_receber,
  PRIMARY KEY (id_cte, sequencial_titulo_receber)
);

-- One row per CT-e number range the authority accepted as voided.
CREATE SEQUENCE IF NOT EXISTS korva_fis.sq_cte_inutilizacao;
CREATE TABLE IF NOT EXISTS korva_fis.cte_inutilizacao (
  id_cte_inutilizacao numeric PRIMARY KEY,
  serie               varchar(3),
  numero_inicial      numeric(9) NOT NULL,
  numero_final        numeric(9) NOT NULL,
  data_criacao        timestamp(0) without time zone,
  usuario_criacao     varchar(30),
  motivo              varchar(255),
  codigo_empresa      numeric,
  numero_protocolo    varchar(20),
  id_entidade_emit    numeric NOT NULL,
  CONSTRAINT cte_inutilizacao_faixa CHECK (numero_inicial <= numero_final)
);
-- The screen's list: an emitter's ranges, newest first.
CREATE INDEX IF NOT EXISTS cte_inutilizacao_emitente ON korva_fis.cte_inutilizacao (id_entidade_emit, data_criacao);
