-- The point of sale's follow-up operations and CF-e SAT: the coupon's
-- cancellation, the cash closings it is checked against, the payment forms'
-- SEFAZ codes, and the SAT settings of the points of sale and companies.

-- SITUACAO_WS_OFFLINE 'P': a cancellation the point of sale's off-line side
-- has still to take.
ALTER TABLE korva_pdv.cupom
  ADD COLUMN IF NOT EXISTS criacao_data timestamp(0) without time zone NOT NULL DEFAULT localtimestamp(0),
  ADD COLUMN IF NOT EXISTS situacao_ws_offline varchar(1),
  ADD COLUMN IF NOT EXISTS cancelamento_protocolo varchar(20);

-- 1: the receipt reached the point of sale's off-line side.
ALTER TABLE korva_pdv.cupom_recebimento
  ADD COLUMN IF NOT EXISTS recebimento_enviado numeric(1) NOT NULL DEFAULT 0;

ALTER TABLE korva_pdv.forma_pagamento
  ADD COLUMN IF NOT EXISTS ativo numeric(1) NOT NULL DEFAULT 1;

CREATE TABLE IF NOT EXISTS korva_pdv.fechamento (
  id_fechamento   numeric PRIMARY KEY,
  sequencial_pdv  numeric NOT NULL REFERENCES korva_pdv.pdv,
  data_fechamento timestamp(0) without time zone NOT NULL
);
CREATE INDEX IF NOT EXISTS fechamento_pdv ON korva_pdv.fechamento (sequencial_pdv, data_fechamento);

-- The SAT device's service beside each point of sale.
ALTER TABLE korva_pdv.pdv
  ADD COLUMN IF NOT EXISTS sat_ip      varchar(60),
  ADD COLUMN IF NOT EXISTS sat_porta   varchar(10),
  ADD COLUMN IF NOT EXISTS sat_serie   varchar(9),
  ADD COLUMN IF NOT EXISTS sat_versao  varchar(10),
  ADD COLUMN IF NOT EXISTS sat_sign_ac varchar(344);

ALTER TABLE korva_pdv.parametros
  ADD COLUMN IF NOT EXISTS sat_delimitador     varchar(5),
  ADD COLUMN IF NOT EXISTS cnpj_software_house varchar(14);

-- A CF-e's series is the SAT device's nine-digit serial number.
ALTER TABLE korva_pdv.cupom ALTER COLUMN serie_nfe TYPE varchar(9);
