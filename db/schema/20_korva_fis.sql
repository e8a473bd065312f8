CREATE TABLE korva_fis.empresa (
  codigo_empresa  numeric PRIMARY KEY,
  razao_social    varchar(100),
  nome_fantasia   varchar(100),
  cnpj            varchar(20),
  ramo_atividade  varchar(10),
  logotipo        bytea
);
