-- ---- Multi CT-e: a load list's invoices sent to the transport-management system ----
-- One row per integration of a load list; a cancelled one stays, marked 'C'.
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_romaneio_reduvizo;
CREATE TABLE IF NOT EXISTS korva_ven.romaneio_reduvizo (
  id_romaneio_reduvizo          numeric PRIMARY KEY,
  sequencial_romaneio           numeric NOT NULL REFERENCES korva_ven.romaneio,
  protocolo_integracao          numeric,
  situacao_carga_reduvizo       varchar(30),
  mdfe_numero                   numeric,
  mdfe_serie                    varchar(3),
  mdfe_chave_acesso             varchar(44),
  mdfe_data_emissao             timestamp(0) without time zone,
  mdfe_situacao                 varchar(1),
  mdfe_pdf                      bytea,
  situacao_cancelamento         varchar(1),
  data_cancelamento             timestamp(0) without time zone,
  motivo_cancelamento           varchar(500),
  motivo_rejeicao_cancelamento  varchar(500),
  usuario_cancelamento          varchar(30)
);
-- One current integration a load list: two workstations sending at once
-- cannot make a second load at the service.
CREATE UNIQUE INDEX IF NOT EXISTS romaneio_reduvizo_atual
  ON korva_ven.romaneio_reduvizo (sequencial_romaneio)
  WHERE situacao_cancelamento IS NULL OR situacao_cancelamento <> 'C';
CREATE INDEX IF NOT EXISTS romaneio_reduvizo_romaneio ON korva_ven.romaneio_reduvizo (sequencial_romaneio, protocolo_integracao);

-- One row per order (invoice) of an integrated load list.
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_item_reduvizo;
ALTER TABLE korva_ven.item_reduvizo
  ADD COLUMN IF NOT EXISTS sequencial_pedido          numeric,
  ADD COLUMN IF NOT EXISTS protocolo_integracao       numeric,
  ADD COLUMN IF NOT EXISTS protocolo_integracao_carga numeric,
  ADD COLUMN IF NOT EXISTS token_nf                   varchar(200),
  ADD COLUMN IF NOT EXISTS cte_numero                 numeric,
  ADD COLUMN IF NOT EXISTS cte_serie                  varchar(3),
  ADD COLUMN IF NOT EXISTS cte_data_emissao           timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS cte_xml                    text,
  ADD COLUMN IF NOT EXISTS cte_pdf                    bytea;
CREATE INDEX IF NOT EXISTS item_reduvizo_pedido ON korva_ven.item_reduvizo (sequencial_romaneio, sequencial_pedido);
CREATE INDEX IF NOT EXISTS item_reduvizo_protocolo ON korva_ven.item_reduvizo (protocolo_integracao);

-- The company's branch at the service and the integration API it uses.
ALTER TABLE korva_ven.parametros
  ADD COLUMN IF NOT EXISTS codigo_filial_integ_multi_cte numeric,
  ADD COLUMN IF NOT EXISTS id_integracao_api_multi_cte   numeric;

-- Fleet data the load's vehicle and trailers carry (the fleet register writes them).
ALTER TABLE korva_fro.equipamento
  ADD COLUMN IF NOT EXISTS tipo_carroceria varchar(2),
  ADD COLUMN IF NOT EXISTS capacidade_m3   numeric(15,3),
  ADD COLUMN IF NOT EXISTS data_aquisicao  timestamp(0) without time zone;
CREATE INDEX IF NOT EXISTS equipamento_numero_placa
  ON korva_fro.equipamento (replace(replace(numero_placa, ' ', ''), '-', ''));

-- The odometer readings of the trip (the route planner writes the final one).
ALTER TABLE korva_ven.romaneio
  ADD COLUMN IF NOT EXISTS km_inicial numeric(15,2),
  ADD COLUMN IF NOT EXISTS km_final   numeric(15,2);

-- The carrier's registration at the transport authority and whether its
-- freight is released for payment at once (the carrier register writes them).
ALTER TABLE korva_ven.transportadora
  ADD COLUMN IF NOT EXISTS rntrc               varchar(20),
  ADD COLUMN IF NOT EXISTS liberacao_pagamento numeric(1);
-- A material's unit weights (the materials register writes them).
ALTER TABLE korva_mat.material
  ADD COLUMN IF NOT EXISTS peso_liquido numeric(15,4),
  ADD COLUMN IF NOT EXISTS peso_bruto   numeric(15,4);
-- A load list's re-delivered orders.
CREATE INDEX IF NOT EXISTS controle_pedido_entregas_reentrega
  ON korva_ven.controle_pedido_entregas (sequencial_romaneio_reentrega);
