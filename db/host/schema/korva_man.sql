-- The host's tables of korva_man, as the host has them: made for the demo and
-- the tests only; an installation on a host database finds them there.

CREATE TABLE IF NOT EXISTS korva_man.objeto_industria (
  id_objeto_industria numeric PRIMARY KEY,
  id_bem              numeric,
  descricao           varchar(200)
);

CREATE TABLE IF NOT EXISTS korva_man.ordem_servico (
  sequencial_ordem_servico numeric PRIMARY KEY,
  descricao_ordem_servico  varchar(2000),
  data_abertura            timestamp(0) without time zone,
  data_encerramento        timestamp(0) without time zone,
  id_objeto_industria      numeric REFERENCES korva_man.objeto_industria
);
