-- Registrations of outside services and their operations.
CREATE TABLE korva_mat.integracao_api (
  id_integracao_api numeric PRIMARY KEY,
  nome              varchar(100) NOT NULL,
  url               varchar(500),
  usuario           varchar(100),
  senha             varchar(200),
  token             varchar(4000),
  validade_token    timestamp(0) without time zone
);

CREATE TABLE korva_mat.integracao_recurso (
  id_integracao_recurso numeric PRIMARY KEY,
  id_integracao_api     numeric NOT NULL REFERENCES korva_mat.integracao_api,
  nome_recurso          varchar(100) NOT NULL,
  recurso               varchar(500)
);
CREATE INDEX integracao_recurso_api ON korva_mat.integracao_recurso (id_integracao_api);

-- Outbound invoices.
CREATE TABLE korva_mat.nota_saida (
  sequencial_nota_saida numeric PRIMARY KEY,
  id_nota_fiscal        numeric REFERENCES korva_nfe.nota_fiscal
);

-- Natures of operation (CFOP) with their substitution-tax operation codes.
CREATE TABLE korva_mat.natureza_operacao (
  codigo_natureza_operacao numeric PRIMARY KEY,
  tipo_natureza            varchar(2),
  operacao_st_dief         numeric,
  operacao_st_dief_sem     numeric
);

-- Inbound (supplier) invoices and their items, with each item's share of the
-- invoice's discount and accessory expenses.
CREATE TABLE korva_mat.nota_entrada (
  sequencial_nota_entrada numeric PRIMARY KEY,
  codigo_indice           numeric,
  total_produtos          numeric(15,2),
  valor_servico           numeric(15,2)
);

CREATE TABLE korva_mat.item_entrada (
  sequencial_item_entrada numeric PRIMARY KEY,
  sequencial_nota_entrada numeric NOT NULL REFERENCES korva_mat.nota_entrada,
  valor_total             numeric(15,2),
  desconto_nota           numeric(15,2),
  despesas_acessorias     numeric(15,2)
);
CREATE INDEX item_entrada_nota ON korva_mat.item_entrada (sequencial_nota_entrada, valor_total DESC, sequencial_item_entrada);
