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
