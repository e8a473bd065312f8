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
