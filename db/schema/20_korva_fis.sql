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

-- ---------------------------------------------------------------------------
-- CT-e and their trips, as far as the printing of a freight's documents reads
-- them (contract, declaration, freight letter, fuelling).
ALTER TABLE korva_fis.empresa ADD COLUMN cgc varchar(20);
CREATE INDEX empresa_cgc ON korva_fis.empresa (cgc);

CREATE TABLE korva_fis.cte (
  id_cte                   numeric PRIMARY KEY,
  codigo_empresa           numeric REFERENCES korva_fis.empresa,
  numero_documento         numeric,
  situacao                 varchar(1),
  forma_emissao            numeric(1),
  tipo_cte                 numeric(1),
  tomador_papel            numeric(1),
  remetente_id_entidade    numeric,
  expedidor_id_entidade    numeric,
  recebedor_id_entidade    numeric,
  destinatario_id_entidade numeric,
  tomador_id_entidade      numeric,
  id_cte_substituido       numeric REFERENCES korva_fis.cte
);
CREATE INDEX cte_substituido ON korva_fis.cte (id_cte_substituido);

CREATE TABLE korva_fis.cte_viagem (
  id_cte_viagem              numeric PRIMARY KEY,
  subcontratacao             numeric(1),
  subcontratado_id_entidade  numeric
);

CREATE TABLE korva_fis.cte_viagem_pedido (
  id_cte_viagem_pedido numeric PRIMARY KEY,
  id_cte_viagem        numeric NOT NULL REFERENCES korva_fis.cte_viagem,
  id_cte               numeric NOT NULL REFERENCES korva_fis.cte
);
CREATE INDEX cte_viagem_pedido_cte ON korva_fis.cte_viagem_pedido (id_cte);
CREATE INDEX cte_viagem_pedido_viagem ON korva_fis.cte_viagem_pedido (id_cte_viagem);

CREATE TABLE korva_fis.cte_carta_frete (
  id_cte_carta_frete        numeric PRIMARY KEY,
  id_cte                    numeric NOT NULL REFERENCES korva_fis.cte,
  subcontratado_id_entidade numeric
);
CREATE INDEX cte_carta_frete_cte ON korva_fis.cte_carta_frete (id_cte);

CREATE TABLE korva_fis.cte_viagem_abastecimento (
  id_cte_viagem_abastecimento numeric PRIMARY KEY,
  id_cte_viagem               numeric NOT NULL REFERENCES korva_fis.cte_viagem
);
CREATE INDEX cte_viagem_abastecimento_viagem ON korva_fis.cte_viagem_abastecimento (id_cte_viagem);
