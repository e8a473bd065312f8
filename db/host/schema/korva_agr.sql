-- The host's tables of korva_agr, as the host has them: made for the demo and
-- the tests only; an installation on a host database finds them there.

-- ---- Print data sets ----
CREATE TABLE IF NOT EXISTS korva_agr.propriedade_rural (
  id_propriedade_rural numeric PRIMARY KEY,
  nome varchar(100),
  uf   varchar(2),
  -- Read by the outbound print of invoices naming a property.
  endereco           varchar(100),
  inscricao_estadual varchar(20),
  cidade             varchar(60),
  cep                varchar(10),
  complemento varchar(200)
);

CREATE TABLE IF NOT EXISTS korva_agr.agronomo (
  id_agronomo numeric PRIMARY KEY,
  nome        varchar(100) NOT NULL,
  cpf         varchar(14),
  crea        varchar(20),
  visto       varchar(20),
  endereco    varchar(100),
  bairro      varchar(60),
  cidade      varchar(60),
  uf          varchar(2)
);

CREATE TABLE IF NOT EXISTS korva_agr.agronomo_art (
  id_agronomo_art numeric PRIMARY KEY,
  id_agronomo     numeric NOT NULL REFERENCES korva_agr.agronomo,
  numero          numeric NOT NULL,
  encerrado       numeric(1) NOT NULL DEFAULT 0
);

CREATE TABLE IF NOT EXISTS korva_agr.cultura (
  id_cultura numeric PRIMARY KEY,
  descricao  varchar(60) NOT NULL
);

CREATE TABLE IF NOT EXISTS korva_agr.praga (
  id_praga    numeric PRIMARY KEY,
  nome_vulgar varchar(100) NOT NULL
);

CREATE TABLE IF NOT EXISTS korva_agr.forma_aplicacao (
  id_forma_aplicacao numeric PRIMARY KEY,
  descricao          varchar(60) NOT NULL
);

-- The prescription of a base product for a culture.
CREATE TABLE IF NOT EXISTS korva_agr.receituario (
  id_receituario        numeric PRIMARY KEY,
  sequencial_produto    numeric NOT NULL REFERENCES korva_ven.produto,
  id_cultura            numeric NOT NULL REFERENCES korva_agr.cultura,
  id_praga              numeric REFERENCES korva_agr.praga,
  id_forma_aplicacao    numeric REFERENCES korva_agr.forma_aplicacao,
  dose                  numeric(15,4) NOT NULL CHECK (dose > 0),
  codigo_unidade_dose   varchar(5),
  codigo_unidade_area   varchar(5) REFERENCES korva_mat.unidade_medida,
  numero_aplicacao      numeric(3),
  formulacao            varchar(60),
  concentracao          varchar(60),
  epoca_aplicacao       varchar(60),
  intervalo_seguranca   varchar(60),
  manejo                varchar(4000),
  recomendacao          varchar(4000)
);
