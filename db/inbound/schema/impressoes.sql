-- The materials receipt of an inbound invoice names who authorised and who
-- bought its purchase orders. Purchasing (outside the module) writes the
-- orders' authority and the users of each authority.
ALTER TABLE korva_mat.ordem_compra
  ADD COLUMN IF NOT EXISTS tipo_alcada       varchar(1),
  ADD COLUMN IF NOT EXISTS sequencial_alcada numeric;
ALTER TABLE korva_mat.item_compra ADD COLUMN IF NOT EXISTS usuario varchar(30);
-- A cooperative's property belongs to a member (the cooperative register writes it).
ALTER TABLE korva_coop.propriedade_rural ADD COLUMN IF NOT EXISTS id_entidade numeric;
CREATE INDEX IF NOT EXISTS propriedade_rural_coop_entidade ON korva_coop.propriedade_rural (id_entidade);
