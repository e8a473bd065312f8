-- The trip's id at Trafegus.
ALTER TABLE korva_ven.romaneio
  ADD COLUMN IF NOT EXISTS id_viagem_trafegus numeric;
