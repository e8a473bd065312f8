CREATE INDEX IF NOT EXISTS propriedade_rural_coop_entidade ON korva_coop.propriedade_rural (id_entidade);
