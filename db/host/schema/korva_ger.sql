-- The host's tables of korva_ger, as the host has them: made for the demo and
-- the tests only; an installation on a host database finds them there.

-- Commitments (accounts) and their groups; TIPO 'R' revenue, 'I' non-operating.
CREATE TABLE korva_ger.grupo_empenho (
  sequencial_grupo_empenho numeric PRIMARY KEY,
  descricao                varchar(60),
  tipo                     varchar(1)
);

-- Cost objects.
CREATE TABLE korva_ger.objeto_custo (
  codigo_objeto_custo numeric PRIMARY KEY,
  descricao           varchar(100),
  ativo               numeric(1) DEFAULT 1
);

-- The cost objects a staff member may post to.
CREATE TABLE IF NOT EXISTS korva_ger.objeto_custo_funcionario (
  codigo_objeto_custo numeric NOT NULL REFERENCES korva_ger.objeto_custo,
  codigo_funcionario  numeric NOT NULL,
  PRIMARY KEY (codigo_objeto_custo, codigo_funcionario)
);

-- Allocation tables: each item's percentage of the title's value.
CREATE TABLE IF NOT EXISTS korva_ger.tabela_rateio (
  id_tabela_rateio numeric PRIMARY KEY,
  descricao        varchar(100)
);

CREATE TABLE IF NOT EXISTS korva_ger.grupo_workflow (
  id_grupo_workflow numeric PRIMARY KEY,
  id_tabela_base    numeric NOT NULL,
  ativo             numeric(1)
);

-- Approval bands of payable titles: who approves a species' titles.
CREATE TABLE IF NOT EXISTS korva_ger.tipo_alcada (
  id_tipo_alcada numeric PRIMARY KEY,
  descricao      varchar(60)
);

CREATE TABLE IF NOT EXISTS korva_ger.alcada (
  id_alcada      numeric PRIMARY KEY,
  id_tipo_alcada numeric NOT NULL REFERENCES korva_ger.tipo_alcada
);

CREATE TABLE IF NOT EXISTS korva_ger.alcada_hierarquia (
  id_alcada_hierarquia numeric PRIMARY KEY,
  id_alcada            numeric NOT NULL REFERENCES korva_ger.alcada,
  codigo_funcionario   numeric NOT NULL,
  tipo                 varchar(1) NOT NULL
);
