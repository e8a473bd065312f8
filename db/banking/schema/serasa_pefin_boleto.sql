-- The boleto of a credit-bureau item: its own company, dates, value and
-- numbers, and the temporary title it is printed through while a boleto is
-- made (cleared once it is printed).
ALTER TABLE korva_fin.serasa_pefin_item
  ADD COLUMN IF NOT EXISTS codigo_empresa           numeric,
  ADD COLUMN IF NOT EXISTS data_emissao             timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS data_vencimento          timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS id_especie_cobranca      numeric,
  ADD COLUMN IF NOT EXISTS numero_titulo            varchar(60),
  ADD COLUMN IF NOT EXISTS numero_titulo_banco      varchar(20),
  ADD COLUMN IF NOT EXISTS sequencial_titulo_gerado numeric
    REFERENCES korva_fin.titulo_receber ON DELETE SET NULL;
