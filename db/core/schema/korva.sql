-- General schema: session hand-over, selection table, audit, preferences,
-- configuration.

CREATE TABLE korva.korva_session (
  name    varchar(200) NOT NULL,
  c_value varchar(4000),
  n_value numeric
);
SELECT korva.torna_tabela_sessao('korva.korva_session');

CREATE TABLE korva.clausula_in (
  chave    integer NOT NULL,
  numero   numeric,
  data     timestamp(0) without time zone,
  caracter varchar(4000)
);
SELECT korva.torna_tabela_sessao('korva.clausula_in');
CREATE INDEX clausula_in_chave ON korva.clausula_in (sessao, chave);

CREATE TABLE korva.log_korva (
  usuario    varchar(30),
  data       timestamp(0) without time zone,
  form       varchar(200),
  action     varchar(200),
  observacao varchar(4000)
);

CREATE SEQUENCE korva.sq_preferencia_usuario;
CREATE TABLE korva.preferencia_usuario (
  id_preferencia_usuario numeric PRIMARY KEY,
  username               varchar(30) NOT NULL,
  form                   varchar(200) NOT NULL,
  preferencia            bytea,
  UNIQUE (username, form)
);

-- The single configuration row of the installation.
CREATE TABLE korva.config_korva (
  ativa_log_auditoria          numeric(1),
  imprime_nota_saida           varchar(100),
  imprime_duplicata            varchar(100),
  imprime_certificado_inspecao varchar(100),
  imprime_guia_transito        varchar(100),
  imprime_ctrc                 varchar(100),
  imprime_nota_entrada         varchar(100),
  calculo_faturamento          varchar(20),
  calculo_mora                 varchar(20),
  calculo_multa                varchar(20),
  codigo_pais_empresa          numeric,
  moeda_nacional               numeric
);

CREATE TABLE korva.auto_texto (
  id_auto_texto           numeric PRIMARY KEY,
  id_processo_notificacao numeric NOT NULL REFERENCES korva.processo_notificacao,
  assunto                 varchar(200),
  mensagem                varchar(4000)
);
CREATE INDEX auto_texto_processo ON korva.auto_texto (id_processo_notificacao);

CREATE SEQUENCE korva.sq_notificacao;
CREATE TABLE korva.notificacao (
  id_notificacao          numeric PRIMARY KEY,
  id_processo_notificacao numeric REFERENCES korva.processo_notificacao,
  data_criacao            timestamp(0) without time zone,
  usuario_criacao         varchar(30),
  tipo                    varchar(1),
  remetente               varchar(200),
  destinatario            varchar(4000),
  assunto                 varchar(400),
  mensagem                text,
  enviado                 numeric(1) DEFAULT 0,
  tabela                  varchar(100),
  chave                   varchar(100),
  codigo_empresa          numeric
);
CREATE INDEX notificacao_enviado ON korva.notificacao (enviado);

CREATE SEQUENCE korva.sq_notificacao_anexo;
CREATE TABLE korva.notificacao_anexo (
  id_notificacao_anexo numeric PRIMARY KEY,
  id_notificacao       numeric NOT NULL REFERENCES korva.notificacao,
  anexo                bytea,
  nome_arquivo         varchar(255)
);
CREATE INDEX notificacao_anexo_notificacao ON korva.notificacao_anexo (id_notificacao);
CREATE INDEX grupo_documento_pasta_grupo ON korva.grupo_documento_pasta (id_grupo_documento);

CREATE TABLE korva.modelo_documento (
  id_modelo_documento      numeric PRIMARY KEY,
  descricao                varchar(200),
  tipo                     varchar(1),
  modelo                   bytea,
  nome_arquivo             varchar(200),
  id_grupo_documento_pasta numeric REFERENCES korva.grupo_documento_pasta
);
CREATE INDEX modelo_documento_pasta ON korva.modelo_documento (id_grupo_documento_pasta);

CREATE TABLE korva.modelo_documento_query (
  id_modelo_documento_query numeric PRIMARY KEY,
  id_modelo_documento       numeric NOT NULL REFERENCES korva.modelo_documento,
  nome                      varchar(30) NOT NULL,
  comando_sql               text,
  id_query_master           numeric REFERENCES korva.modelo_documento_query,
  pesquisa                  numeric(1)
);
CREATE INDEX modelo_documento_query_modelo ON korva.modelo_documento_query (id_modelo_documento);

CREATE TABLE korva.modelo_documento_parametro (
  id_modelo_documento       numeric NOT NULL REFERENCES korva.modelo_documento,
  nome                      varchar(30) NOT NULL,
  label                     varchar(100),
  tipo                      varchar(30),
  tamanho                   numeric,
  ordem                     numeric,
  valor_default             varchar(4000),
  pesquisa_descricao        numeric(1),
  id_modelo_documento_query numeric REFERENCES korva.modelo_documento_query,
  parametro_interno         numeric(1),
  PRIMARY KEY (id_modelo_documento, nome)
);
-- ---- Load-list billing ----
ALTER TABLE korva.config_korva
  ADD COLUMN IF NOT EXISTS forma_faturamento          varchar(20),
  ADD COLUMN IF NOT EXISTS utiliza_liberacao_romaneio numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_pedido_balcao      numeric(1);

-- ---- Invoicing run ----
ALTER TABLE korva.log_korva
  ADD COLUMN IF NOT EXISTS campo          varchar(200),
  ADD COLUMN IF NOT EXISTS valor_anterior varchar(4000),
  ADD COLUMN IF NOT EXISTS valor_atual    varchar(4000);

-- ---- Checks before invoicing ----
-- Taxpayer-registry replies, one row per CNPJ and state, used for a day.
-- DATA defaults to the server's clock (korva.sysdate_padrao(), set beside
-- korva.sysdate() in the routines).
CREATE TABLE korva.cache_cadastro (
  cnpj varchar(20) NOT NULL,
  uf   varchar(2) NOT NULL,
  xml  varchar(4000),
  data timestamp(0) without time zone NOT NULL
);
CREATE INDEX cache_cadastro_cnpj_uf ON korva.cache_cadastro (cnpj, uf, data);
CREATE INDEX cache_cadastro_data ON korva.cache_cadastro (data);

-- ---- Invoiced-documents list and outbound layouts ----
ALTER TABLE korva.config_korva
  ADD COLUMN IF NOT EXISTS controla_formulario numeric,
  ADD COLUMN IF NOT EXISTS faturamento_manual  numeric(1);

-- ---- Invoiced-documents list: the list's own screen ----
-- 1 shows the freight-bill button of the list for every load list.
ALTER TABLE korva.config_korva
  ADD COLUMN IF NOT EXISTS exportacao_frete numeric(1);
-- ---- Load-list closing screen ----
ALTER TABLE korva.config_korva
  ADD COLUMN IF NOT EXISTS mascara_cnpj varchar(30);
-- ---- Meatpacking invoice layouts ----
-- The price table whose prices are the reference (pauta) prices printed on the invoices.
ALTER TABLE korva.config_korva
  ADD COLUMN IF NOT EXISTS tabela_pauta numeric;
-- ---- Boleto layouts: the cooperative's code (above 0: the titles' remarks print on the slips) ----
ALTER TABLE korva.config_korva
  ADD COLUMN IF NOT EXISTS codigo_cooperativa numeric;
-- 'O': duplicates print the first due date.
ALTER TABLE korva.config_korva
  ADD COLUMN IF NOT EXISTS impressao_vencimento_fat varchar(1);
-- ---- E-document centre ----
-- A user's printing preference in the e-document centre, by the entity of
-- the user's employee row.
CREATE SEQUENCE IF NOT EXISTS korva.sq_usuario_preferencias;
CREATE TABLE IF NOT EXISTS korva.usuario_preferencias (
  id_usuario_preferencias numeric PRIMARY KEY,
  id_entidade             numeric NOT NULL,
  utiliza_impressao_edoc  numeric(1),
  impressora              varchar(200)
);
CREATE INDEX IF NOT EXISTS usuario_preferencias_entidade ON korva.usuario_preferencias (id_entidade);
