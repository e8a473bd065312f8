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

-- Inconsistencies that on-line accounting found, shown after a "CTB_ONLINE"
-- error; one session's rows, emptied after every such error.
CREATE TABLE korva_fis.inconsistencia_contabilizacao (
  codigo_empresa numeric,
  data           timestamp(0) without time zone,
  chave          varchar(200),
  especie        varchar(20),
  documento      varchar(60),
  descricao_erro varchar(4000)
);
SELECT korva.torna_tabela_sessao('korva_fis.inconsistencia_contabilizacao');
