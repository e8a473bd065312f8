-- ---- Payable title: payment transactions read by the receipts ----
-- What a payment transaction being prepared pays of each title, kept for the
-- session that prepares it; and the payments a transaction made. A receipt
-- of the transactions' values ('S') reads these instead of the titles'.
CREATE TABLE IF NOT EXISTS korva_fin.temp_transacao_titulo_pagar (
  id_transacao_titulo_pagar numeric NOT NULL,
  sequencial_titulo_pagar   numeric NOT NULL REFERENCES korva_fin.titulo_pagar ON DELETE CASCADE,
  valor_liquido             numeric(15,2) NOT NULL
);
SELECT korva.torna_tabela_sessao('korva_fin.temp_transacao_titulo_pagar');
CREATE INDEX IF NOT EXISTS temp_transacao_titulo_pagar_titulo
  ON korva_fin.temp_transacao_titulo_pagar (sequencial_titulo_pagar, id_transacao_titulo_pagar);
CREATE TABLE IF NOT EXISTS korva_fin.transacao_pagar_efetuada (
  id_transacao_pagar_efetuada numeric PRIMARY KEY,
  id_transacao_titulo_pagar   numeric NOT NULL,
  id_pagamento_titulo         numeric REFERENCES korva_fin.pagamento_titulo ON DELETE CASCADE,
  id_pagamento_fatura         numeric REFERENCES korva_fin.pagamento_fatura ON DELETE CASCADE,
  CHECK ((id_pagamento_titulo IS NULL) <> (id_pagamento_fatura IS NULL))
);
CREATE INDEX IF NOT EXISTS transacao_pagar_efetuada_transacao
  ON korva_fin.transacao_pagar_efetuada (id_transacao_titulo_pagar);
