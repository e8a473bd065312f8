-- The host's tables of korva_acad, as the host has them: made for the demo and
-- the tests only; an installation on a host database finds them there.

CREATE TABLE IF NOT EXISTS korva_acad.pessoa (
  id_pessoa numeric PRIMARY KEY,
  nome      varchar(100)
);

CREATE TABLE IF NOT EXISTS korva_acad.curso (
  id_curso       numeric PRIMARY KEY,
  descricao      varchar(60),
  codigo_empresa numeric NOT NULL
);

CREATE TABLE IF NOT EXISTS korva_acad.serie (
  id_serie  numeric PRIMARY KEY,
  descricao varchar(60),
  id_curso  numeric NOT NULL REFERENCES korva_acad.curso
);

CREATE TABLE IF NOT EXISTS korva_acad.matricula (
  id_matricula           numeric PRIMARY KEY,
  id_pessoa_contratante  numeric REFERENCES korva_acad.pessoa,
  id_serie               numeric NOT NULL REFERENCES korva_acad.serie,
  ano                    numeric(4),
  situacao               varchar(20)
);
