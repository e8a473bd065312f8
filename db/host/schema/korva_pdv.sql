-- The host's tables of korva_pdv, as the host has them: made for the demo and
-- the tests only; an installation on a host database finds them there.

-- Validity of technical notes by company (null: every company), model and
-- environment ('P' production, 'H' homologation).
CREATE TABLE IF NOT EXISTS korva_pdv.nota_tecnica_vigencia (
  id_nota_tecnica_vigencia numeric PRIMARY KEY,
  codigo_empresa numeric,
  modelo         varchar(2) NOT NULL,
  ambiente       varchar(1) NOT NULL,
  nota_tecnica   varchar(20) NOT NULL,
  versao         varchar(10) NOT NULL,
  data_vigencia  timestamp(0) without time zone NOT NULL
);

CREATE TABLE IF NOT EXISTS korva_pdv.empresa (
  codigo_empresa      numeric PRIMARY KEY,
  razao_social        varchar(100) NOT NULL,
  nome_fantasia       varchar(60),
  cgc                 varchar(20) NOT NULL,
  inscricao_estadual  varchar(20),
  endereco            varchar(100),
  numero              varchar(10),
  bairro              varchar(60),
  codigo_ibge_cidade  varchar(7) NOT NULL,
  cidade              varchar(60),
  uf                  varchar(2),
  cep                 varchar(10),
  fone                varchar(20),
  regime_tributario   numeric(1) NOT NULL DEFAULT 3
);

CREATE TABLE IF NOT EXISTS korva_pdv.parametros_venda (
  codigo_empresa numeric PRIMARY KEY REFERENCES korva_pdv.empresa,
  serie          varchar(3) NOT NULL DEFAULT '1'
);

CREATE TABLE IF NOT EXISTS korva_pdv.cliente (
  id_cliente            numeric PRIMARY KEY,
  razao_social          varchar(100) NOT NULL,
  tipo_pessoa           varchar(1) NOT NULL DEFAULT 'F',
  cpf_cnpj              varchar(14),
  inscricao_estadual    varchar(20),
  nao_contribuinte_icms numeric(1) NOT NULL DEFAULT 0,
  suframa               varchar(9),
  endereco              varchar(100),
  numero                varchar(10),
  bairro                varchar(60),
  codigo_ibge_cidade    varchar(7),
  cidade                varchar(60),
  uf                    varchar(2),
  cep                   varchar(10),
  fone                  varchar(20)
);

CREATE TABLE IF NOT EXISTS korva_pdv.propriedade_rural (
  id_propriedade_rural numeric PRIMARY KEY,
  id_cliente           numeric NOT NULL REFERENCES korva_pdv.cliente,
  nome                 varchar(100),
  cnpj                 varchar(14),
  inscricao_estadual   varchar(20),
  endereco             varchar(100),
  numero               varchar(10),
  bairro               varchar(60),
  codigo_ibge_cidade   varchar(7),
  cidade               varchar(60),
  uf                   varchar(2),
  cep                  varchar(10),
  fone                 varchar(20)
);

CREATE TABLE IF NOT EXISTS korva_pdv.categoria_pedido (
  sequencial_categoria_pedido numeric PRIMARY KEY,
  descricao                   varchar(60),
  utiliza_intermediador       numeric(1) NOT NULL DEFAULT 0,
  cnpj_intermediador          varchar(14),
  identificacao_perfil        varchar(60)
);

CREATE TABLE IF NOT EXISTS korva_pdv.modelo_documento_efd (
  id_modelo_documento_efd numeric PRIMARY KEY,
  codigo                  varchar(2) NOT NULL,
  descricao               varchar(60)
);

CREATE TABLE IF NOT EXISTS korva_pdv.natureza_operacao (
  codigo_natureza_operacao varchar(4) PRIMARY KEY,
  descricao                varchar(100) NOT NULL
);

CREATE TABLE IF NOT EXISTS korva_pdv.classificacao_fiscal (
  id_classificacao_fiscal numeric PRIMARY KEY,
  codigo_ncm              varchar(10) NOT NULL,
  codigo_cest             varchar(9)
);

CREATE TABLE IF NOT EXISTS korva_pdv.produto (
  sequencial_produto      numeric PRIMARY KEY,
  codigo_produto          varchar(20) NOT NULL,
  descricao               varchar(120) NOT NULL,
  codigo_unidade_medida   varchar(6) NOT NULL,
  id_classificacao_fiscal numeric NOT NULL REFERENCES korva_pdv.classificacao_fiscal
);

CREATE TABLE IF NOT EXISTS korva_pdv.forma_pagamento (
  id_forma_pagamento         numeric PRIMARY KEY,
  descricao                  varchar(60) NOT NULL,
  codigo_forma_pgto_sefaz    varchar(2) NOT NULL,
  desc_meio_pagamento_sefaz  varchar(60),
  ativo numeric(1) NOT NULL DEFAULT 1
);

-- Card operators of the TEF networks and the entity (its CNPJ) of each.
CREATE TABLE IF NOT EXISTS korva_pdv.entidade (
  id_entidade  numeric PRIMARY KEY,
  razao_social varchar(100),
  cpf_cnpj     varchar(14)
);

CREATE TABLE IF NOT EXISTS korva_pdv.operadora_cartao (
  id_operadora_cartao numeric PRIMARY KEY,
  descricao           varchar(60) NOT NULL,
  rede                varchar(30),
  id_entidade         numeric REFERENCES korva_pdv.entidade
);

CREATE TABLE IF NOT EXISTS korva_pdv.parametro_empresa (
  codigo_empresa          numeric PRIMARY KEY REFERENCES korva_pdv.empresa,
  sat_id_modelo_documento numeric REFERENCES korva_pdv.modelo_documento_efd
);
