ALTER TABLE korva_fin.parametros
  ADD COLUMN IF NOT EXISTS imprime_boleto_laser numeric(1);
