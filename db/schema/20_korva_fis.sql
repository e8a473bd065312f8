-- Tax situations (CST) and whether their ICMS is deferred (1).
CREATE TABLE korva_fis.situacao_tributaria (
  codigo_situacao_tributaria varchar(3) PRIMARY KEY,
  diferimento                numeric(1)
);

CREATE TABLE korva_fis.empresa (
  codigo_empresa  numeric PRIMARY KEY,
  razao_social    varchar(100),
  nome_fantasia   varchar(100),
  cnpj            varchar(20),
  ramo_atividade  varchar(10),
  logotipo        bytea
);
