-- Agronomic prescriptions: agronomists and their registrations (ART), cultures,
-- pests, application forms, the prescription texts of a product and culture,
-- and the prescriptions issued per invoice item.

ALTER TABLE korva_agr.propriedade_rural
  ADD COLUMN IF NOT EXISTS endereco    varchar(100),
  ADD COLUMN IF NOT EXISTS cidade      varchar(60),
  ADD COLUMN IF NOT EXISTS cep         varchar(10),
  ADD COLUMN IF NOT EXISTS complemento varchar(200);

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
CREATE INDEX IF NOT EXISTS agronomo_art_agronomo ON korva_agr.agronomo_art (id_agronomo);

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
CREATE INDEX IF NOT EXISTS receituario_produto_cultura ON korva_agr.receituario (sequencial_produto, id_cultura);

CREATE SEQUENCE IF NOT EXISTS korva_agr.sq_emissao_receituario;
CREATE TABLE IF NOT EXISTS korva_agr.emissao_receituario (
  id_emissao_receituario numeric PRIMARY KEY,
  id_item_saida_produto  numeric NOT NULL
                         REFERENCES korva_mat.item_saida_produto (sequencial_item_saida_produto) ON DELETE CASCADE,
  id_receituario         numeric NOT NULL REFERENCES korva_agr.receituario,
  id_agronomo_art        numeric NOT NULL REFERENCES korva_agr.agronomo_art,
  numero_receita         numeric NOT NULL,
  data_emissao           timestamp(0) without time zone,
  UNIQUE (id_agronomo_art, numero_receita)
);
CREATE INDEX IF NOT EXISTS emissao_receituario_item ON korva_agr.emissao_receituario (id_item_saida_produto);

-- The culture an order item is sold for.
ALTER TABLE korva_ven.item_pedido ADD COLUMN IF NOT EXISTS id_cultura numeric REFERENCES korva_agr.cultura;
