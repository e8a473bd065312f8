-- The vehicle's RENAVAM, which the fleet register keeps and the load list's manifest lists.
ALTER TABLE korva_fro.equipamento ADD COLUMN IF NOT EXISTS renavam varchar(11);
