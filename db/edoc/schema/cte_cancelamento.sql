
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

-- ---- Undo of invoicing ----
-- One row per use of an inbound item's retained ICMS-ST by an outbound invoice.
CREATE TABLE IF NOT EXISTS korva_ven.controle_icmsst_retido (
  id_controle_icmsst_retido numeric PRIMARY KEY,
  sequencial_nota_saida     numeric NOT NULL,
  sequencial_nota_entrada   numeric NOT NULL,
  codigo_material           numeric NOT NULL,
  unidades_utilizadas       numeric(15,3) NOT NULL DEFAULT 0,
  unidades_disponiveis      numeric(15,3) NOT NULL DEFAULT 0
);
CREATE INDEX IF NOT EXISTS controle_icmsst_retido_saida ON korva_ven.controle_icmsst_retido (sequencial_nota_saida);
CREATE INDEX IF NOT EXISTS controle_icmsst_retido_item
  ON korva_ven.controle_icmsst_retido (sequencial_nota_entrada, codigo_material);

-- Each undo of a CT-e's invoicing, as the centre asked it: 'V' from a trip,
-- 'R' from a load list's trip.
CREATE SEQUENCE IF NOT EXISTS korva_fis.sq_cte_desfaturamento;
CREATE TABLE IF NOT EXISTS korva_fis.cte_desfaturamento (
  id_cte_desfaturamento numeric PRIMARY KEY DEFAULT nextval('korva_fis.sq_cte_desfaturamento'),
  id_cte                numeric NOT NULL REFERENCES korva_fis.cte,
  id_cte_viagem         numeric,
  origem                varchar(1) NOT NULL,
  usuario               varchar(30) NOT NULL DEFAULT upper(session_user),
  data                  timestamp(0) without time zone NOT NULL
);

CREATE INDEX IF NOT EXISTS acerto_ordem ON korva_pec.acerto (id_ordem_compra_gado);
CREATE INDEX IF NOT EXISTS acerto_nota_fiscal_entrada ON korva_pec.acerto_nota_fiscal (sequencial_nota_entrada);
CREATE INDEX IF NOT EXISTS acerto_nota_fiscal_acerto ON korva_pec.acerto_nota_fiscal (id_acerto);
CREATE INDEX IF NOT EXISTS ordem_compra_guia_rec_icms_ordem ON korva_pec.ordem_compra_guia_rec_icms (id_ordem_compra_gado);
