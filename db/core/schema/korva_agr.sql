-- Agribusiness: rural properties named on invoices.

-- Columns of the host's table korva_agr.propriedade_rural that core reads.
ALTER TABLE korva_agr.propriedade_rural
  ADD COLUMN IF NOT EXISTS nome varchar(100),
  ADD COLUMN IF NOT EXISTS uf   varchar(2);
-- Read by the outbound print of invoices naming a property.
ALTER TABLE korva_agr.propriedade_rural
  ADD COLUMN IF NOT EXISTS endereco           varchar(100),
  ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20),
  ADD COLUMN IF NOT EXISTS cidade             varchar(60),
  ADD COLUMN IF NOT EXISTS cep                varchar(10);
