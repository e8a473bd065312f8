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
CREATE INDEX IF NOT EXISTS item_reduvizo_pedido ON korva_ven.item_reduvizo (sequencial_romaneio, sequencial_pedido);
CREATE INDEX IF NOT EXISTS item_reduvizo_protocolo ON korva_ven.item_reduvizo (protocolo_integracao);

CREATE INDEX IF NOT EXISTS equipamento_numero_placa
  ON korva_fro.equipamento (replace(replace(numero_placa, ' ', ''), '-', ''));

-- A load list's re-delivered orders.
CREATE INDEX IF NOT EXISTS controle_pedido_entregas_reentrega
  ON korva_ven.controle_pedido_entregas (sequencial_romaneio_reentrega);
