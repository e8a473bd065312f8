-- ---- Sanitary certificates and transit guides of manual invoices ----
-- What the certificate screen and its layouts read besides the invoice.
ALTER TABLE korva_ven.produto
  ADD COLUMN IF NOT EXISTS descricao_certificado varchar(120),
  ADD COLUMN IF NOT EXISTS comestivel            numeric(1);
