-- ---- Trip monitoring at Trafegus ----
-- The vehicle's code at Trafegus, as its search or insert gave it.
ALTER TABLE korva_fro.equipamento
  ADD COLUMN IF NOT EXISTS id_integracao_trafegus varchar(30);
-- A delivery place's city (its IBGE code sent with the trip's points), as the
-- customer has it.
ALTER TABLE korva_fin.local_entrega
  ADD COLUMN IF NOT EXISTS codigo_cidade numeric;
