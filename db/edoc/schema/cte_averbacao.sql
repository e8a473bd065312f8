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

-- Keys to korva_fis.seguradora, made after korva_fis.cte_seguro.
ALTER TABLE korva_fis.cte_seguro
  ADD FOREIGN KEY (id_seguradora) REFERENCES korva_fis.seguradora;

-- The insurance of a trip order, by insurer.
CREATE TABLE IF NOT EXISTS korva_fis.cte_viagem_pedido_seguro (
  id_cte_viagem_pedido_seguro numeric PRIMARY KEY,
  id_cte_viagem_pedido numeric,
  id_seguradora        numeric,
  numero_averbacao     varchar(40)
);

CREATE SEQUENCE IF NOT EXISTS korva_fis.sq_mdfe_seguro_averbacao;
