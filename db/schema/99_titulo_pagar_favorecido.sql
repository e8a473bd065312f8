-- ---- Payable title: payee, conversions and cancellation histories ----
-- The CPF's edit mask, beside the CNPJ's.
ALTER TABLE korva.config_korva
  ADD COLUMN IF NOT EXISTS mascara_cpf varchar(30);
