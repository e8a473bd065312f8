-- The host's tables of korva_fro, as the host has them: made for the demo and
-- the tests only; an installation on a host database finds them there.

-- ---- Checks before invoicing ----
-- Fleet types with their own scale limits.
CREATE TABLE IF NOT EXISTS korva_fro.tipo_frota (
  codigo_tipo numeric PRIMARY KEY,
  descricao                  varchar(100),
  peso_maximo_frota_balancao numeric(15,3),
  peso_minimo_frota_balancao numeric(15,3),
  -- ---- The carrier's price table by distance and weight bands ----
  capacidade_kg numeric(15,3),
  capacidade_m3       numeric(15,3),
  id_integracao_ravex numeric
);

CREATE TABLE IF NOT EXISTS korva_fro.marca (
  codigo_marca numeric PRIMARY KEY,
  descricao    varchar(60)
);

-- A vehicle's owner: the carrier Ravex knows the vehicle by.
CREATE TABLE IF NOT EXISTS korva_fro.proprietario (
  codigo_proprietario numeric PRIMARY KEY,
  descricao           varchar(100),
  cnpj_cpf            varchar(20),
  id_integracao_ravex numeric
);

CREATE TABLE IF NOT EXISTS korva_fro.modelo (
  codigo_modelo numeric PRIMARY KEY,
  descricao varchar(100)
);

CREATE TABLE IF NOT EXISTS korva_fro.parametro_empresa (
  codigo_empresa numeric PRIMARY KEY,
  codigo_grupo_combustivel numeric,
  codigo_familia_combustivel numeric
);
