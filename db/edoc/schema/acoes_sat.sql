-- The point of sale's follow-up operations and CF-e SAT: the coupon's
-- cancellation, the cash closings it is checked against, the payment forms'
-- SEFAZ codes, and the SAT settings of the points of sale and companies.

CREATE TABLE IF NOT EXISTS korva_pdv.fechamento (
  id_fechamento   numeric PRIMARY KEY,
  sequencial_pdv  numeric NOT NULL REFERENCES korva_pdv.pdv,
  data_fechamento timestamp(0) without time zone NOT NULL
);
CREATE INDEX IF NOT EXISTS fechamento_pdv ON korva_pdv.fechamento (sequencial_pdv, data_fechamento);

