-- A delivery place's city (its IBGE code sent with the trip's points), as the
-- customer has it.
ALTER TABLE korva_fin.local_entrega
  ADD COLUMN IF NOT EXISTS codigo_cidade numeric;
