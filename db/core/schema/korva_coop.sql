-- Cooperative: the rural properties of its members, named on point-of-sale sales.

-- Read by the outbound and return prints of invoices naming a property.
ALTER TABLE korva_coop.propriedade_rural
  ADD COLUMN IF NOT EXISTS bairro             varchar(60),
  ADD COLUMN IF NOT EXISTS cnpj               varchar(14),
  ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20),
  ADD COLUMN IF NOT EXISTS telefone           varchar(20);
