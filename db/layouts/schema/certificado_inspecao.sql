-- ---- Sanitary certificates and transit guides of manual invoices ----
-- What the certificate screen and its layouts read besides the invoice.
ALTER TABLE korva_ven.produto
  ADD COLUMN IF NOT EXISTS descricao_certificado varchar(120),
  ADD COLUMN IF NOT EXISTS comestivel            numeric(1);
ALTER TABLE korva_fis.empresa
  ADD COLUMN IF NOT EXISTS estabelecimento_origem varchar(100);
-- The company's certificate defaults and its printing switches.
ALTER TABLE korva_ven.parametros
  ADD COLUMN IF NOT EXISTS imprime_dados_certificado numeric(1),
  ADD COLUMN IF NOT EXISTS serie_certificado         numeric,
  ADD COLUMN IF NOT EXISTS graus_certificado         numeric,
  ADD COLUMN IF NOT EXISTS vias_certificado          numeric,
  ADD COLUMN IF NOT EXISTS informar_numero_sif       numeric(1);
