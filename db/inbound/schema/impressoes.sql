-- A cooperative's property belongs to a member (the cooperative register writes it).
ALTER TABLE korva_coop.propriedade_rural ADD COLUMN IF NOT EXISTS id_entidade numeric;
CREATE INDEX IF NOT EXISTS propriedade_rural_coop_entidade ON korva_coop.propriedade_rural (id_entidade);
