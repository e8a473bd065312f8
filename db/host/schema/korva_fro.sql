-- The host's tables of korva_fro, as the host has them: made for the demo and
-- the tests only; an installation on a host database finds them there.

-- ---- Checks before invoicing ----
-- Fleet types with their own scale limits.
CREATE TABLE IF NOT EXISTS korva_fro.tipo_frota (
  codigo_tipo numeric PRIMARY KEY
);

CREATE TABLE IF NOT EXISTS korva_fro.marca (
  codigo_marca numeric PRIMARY KEY,
  descricao    varchar(60)
);

-- A vehicle's owner: the carrier Ravex knows the vehicle by.
CREATE TABLE IF NOT EXISTS korva_fro.proprietario (
  codigo_proprietario numeric PRIMARY KEY
);

CREATE TABLE IF NOT EXISTS korva_fro.modelo (
  codigo_modelo numeric PRIMARY KEY
);

CREATE TABLE IF NOT EXISTS korva_fro.parametro_empresa (
  codigo_empresa numeric PRIMARY KEY,
  codigo_grupo_combustivel numeric,
  codigo_familia_combustivel numeric
);
