-- The host's tables of korva_nfe, as the host has them: made for the demo and
-- the tests only; an installation on a host database finds them there.

-- The items of an NF-e as transmitted.
CREATE TABLE IF NOT EXISTS korva_nfe.item_nota (
  id_item_nota numeric PRIMARY KEY,
  id_nota_fiscal  numeric,
  codigo_material numeric,
  cfop            numeric,
  quantidade      numeric(15,4),
  unidade_medida  varchar(6)
);

CREATE TABLE IF NOT EXISTS korva_nfe.bandeira_cartao (
  descricao varchar(30) PRIMARY KEY,
  codigo    varchar(2) NOT NULL
);
