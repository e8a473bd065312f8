-- ---- Cargo-insurance endorsement of CT-e ----
-- The insurer's endorsement-service settings; its password stays with the
-- owner (read through korva.segredo).
CREATE TABLE IF NOT EXISTS korva_fis.seguradora (
  id_seguradora numeric PRIMARY KEY,
  nome                          varchar(60),
  utiliza_web_service           numeric(1) DEFAULT 0,
  codigo_atm                    varchar(20),
  usuario_web_service           varchar(60),
  senha_web_service             varchar(60),
  bo_enviar_averbacao_pendente  numeric(1) DEFAULT 0,
  numero_dia_envio              numeric(4) DEFAULT 0
);

ALTER TABLE korva_fis.cte_seguro
  ADD COLUMN IF NOT EXISTS id_seguradora            numeric REFERENCES korva_fis.seguradora,
  ADD COLUMN IF NOT EXISTS origem_averbacao         varchar(1),
  ADD COLUMN IF NOT EXISTS xml_retorno_averbacao    text,
  ADD COLUMN IF NOT EXISTS xml_retorno_cancelamento text,
  ADD COLUMN IF NOT EXISTS usuario_averbacao        varchar(30),
  ADD COLUMN IF NOT EXISTS usuario_cancelamento     varchar(30),
  ADD COLUMN IF NOT EXISTS data_averbacao           timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS data_cancelamento        timestamp(0) without time zone;

-- The insurance of a trip order, by insurer.
CREATE TABLE IF NOT EXISTS korva_fis.cte_viagem_pedido_seguro (
  id_cte_viagem_pedido_seguro numeric PRIMARY KEY,
  id_cte_viagem_pedido numeric,
  id_seguradora        numeric,
  numero_averbacao     varchar(40)
);

CREATE SEQUENCE IF NOT EXISTS korva_fis.sq_mdfe_seguro_averbacao;
