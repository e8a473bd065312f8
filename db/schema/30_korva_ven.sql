CREATE TABLE korva_ven.parametros (
  codigo_empresa                  numeric PRIMARY KEY REFERENCES korva_fis.empresa,
  pesquisa_automatica_romaneio    numeric(1) DEFAULT 0,
  fechamento_frete_faturamento    numeric(1) DEFAULT 0,
  ativar_controle_dt_faturamento  numeric(1) DEFAULT 0,
  desabilitar_pesagem_balancao    numeric(1),
  permite_pesagem_mult_romaneio   numeric(1)
);

CREATE TABLE korva_ven.entidade (
  id_entidade numeric PRIMARY KEY,
  nome        varchar(100),
  ativa       numeric(1) DEFAULT 1
);

CREATE TABLE korva_ven.categoria_pedido (
  sequencial_categoria_pedido numeric PRIMARY KEY,
  ativa                       numeric(1) DEFAULT 1
);

-- Load lists. A child names its master in sequencial_romaneio_mestre.
CREATE TABLE korva_ven.romaneio (
  sequencial_romaneio        numeric PRIMARY KEY,
  sequencial_romaneio_mestre numeric REFERENCES korva_ven.romaneio,
  id_pesagem                 numeric
);
CREATE INDEX romaneio_pesagem ON korva_ven.romaneio (id_pesagem);
CREATE INDEX romaneio_mestre ON korva_ven.romaneio (sequencial_romaneio_mestre);

-- E-mail addresses of the entities, by type (TIPO_MAIL: 'FI' Financeiro,
-- 'FA' Faturamento, 'CO' Comercial, 'EX' Exportação, 'PE' Pessoal,
-- 'CP' Compras; a missing type counts as 'PE').
ALTER TABLE korva_ven.entidade ADD COLUMN IF NOT EXISTS codigo_entidade numeric;

CREATE SEQUENCE korva_ven.sq_entidade_email;
CREATE TABLE korva_ven.entidade_email (
  id_entidade_email numeric PRIMARY KEY,
  id_entidade       numeric NOT NULL REFERENCES korva_ven.entidade,
  tipo_mail         varchar(2),
  email             varchar(200) NOT NULL
);
CREATE INDEX entidade_email_entidade ON korva_ven.entidade_email (id_entidade);
-- ---------------------------------------------------------------------------
-- Document models of a freight: the contract model of the company and the
-- declaration model per company and payer; the entity's tax number tells an
-- own company from a carrier.
ALTER TABLE korva_ven.parametros ADD COLUMN id_modelo_documento_contrato numeric REFERENCES korva.modelo_documento;
ALTER TABLE korva_ven.entidade ADD COLUMN cpf_cnpj varchar(20);

CREATE TABLE korva_ven.documentos_transportadora (
  codigo_empresa      numeric NOT NULL REFERENCES korva_fis.empresa,
  id_entidade         numeric NOT NULL REFERENCES korva_ven.entidade,
  id_modelo_documento numeric NOT NULL REFERENCES korva.modelo_documento,
  PRIMARY KEY (codigo_empresa, id_entidade)
);
