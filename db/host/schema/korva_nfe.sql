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

INSERT INTO korva_nfe.bandeira_cartao (descricao, codigo) VALUES
  ('VISA', '01'), ('MASTERCARD', '02'), ('AMEREICAN EXPRESS', '03'), ('SOROCRED', '04'),
  ('DINERS CLUB', '05'), ('ELO', '06'), ('HIPERCARD', '07'), ('AURA', '08'), ('CABAL', '09'),
  ('ALELO', '10'), ('BANES CARD', '11'), ('CALCARD', '12'), ('CREDZ', '13'), ('DISCOVER', '14'),
  ('GOODCARD', '15'), ('GREENCARD', '16'), ('HIPER', '17'), ('JCB', '18'), ('MAIS', '19'),
  ('MAXVAN', '20'), ('POLICARD', '21'), ('REDECOMPRAS', '22'), ('SODEXO', '23'), ('VALECARD', '24'),
  ('VEROCHEQUE', '25'), ('VR', '26'), ('TICKET', '27')
ON CONFLICT DO NOTHING;
