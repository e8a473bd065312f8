-- The host's tables of korva_coop, as the host has them: made for the demo and
-- the tests only; an installation on a host database finds them there.

CREATE TABLE IF NOT EXISTS korva_coop.propriedade_rural (
  id_propriedade_rural numeric PRIMARY KEY,
  inscricao_produtor   varchar(20),
  endereco             varchar(100),
  cidade               varchar(60),
  cep                  varchar(10),
  uf                   varchar(2),
  -- Read by the outbound and return prints of invoices naming a property.
  bairro             varchar(60),
  cnpj               varchar(14),
  inscricao_estadual varchar(20),
  telefone           varchar(20),
  -- A cooperative's property belongs to a member (the cooperative register writes it).
  id_entidade numeric
);
