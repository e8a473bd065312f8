-- Cooperative: the rural properties of its members, named on point-of-sale sales.
CREATE SCHEMA IF NOT EXISTS korva_coop;

CREATE TABLE IF NOT EXISTS korva_coop.propriedade_rural (
  id_propriedade_rural numeric PRIMARY KEY,
  inscricao_produtor   varchar(20),
  endereco             varchar(100),
  cidade               varchar(60),
  cep                  varchar(10),
  uf                   varchar(2)
);

-- Read by the outbound and return prints of invoices naming a property.
ALTER TABLE korva_coop.propriedade_rural
  ADD COLUMN IF NOT EXISTS bairro             varchar(60),
  ADD COLUMN IF NOT EXISTS cnpj               varchar(14),
  ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20),
  ADD COLUMN IF NOT EXISTS telefone           varchar(20);
