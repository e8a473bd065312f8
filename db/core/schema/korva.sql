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
  observacao varchar(4000),
  -- ---- Invoicing run ----
  campo          varchar(200),
  valor_anterior varchar(4000),
  valor_atual    varchar(4000)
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
  moeda_nacional               numeric,
  -- ---- Load-list billing ----
  forma_faturamento          varchar(20),
  utiliza_liberacao_romaneio numeric(1),
  utiliza_pedido_balcao      numeric(1),
  -- ---- Invoiced-documents list and outbound layouts ----
  controla_formulario numeric,
  faturamento_manual  numeric(1),
  -- ---- Invoiced-documents list: the list's own screen ----
  -- 1 shows the freight-bill button of the list for every load list.
  exportacao_frete numeric(1),
  -- ---- Load-list closing screen ----
  mascara_cnpj varchar(30),
  -- ---- Meatpacking invoice layouts ----
  -- The price table whose prices are the reference (pauta) prices printed on the invoices.
  tabela_pauta numeric,
  -- ---- Boleto layouts: the cooperative's code (above 0: the titles' remarks print on the slips) ----
  codigo_cooperativa numeric,
  -- 'O': duplicates print the first due date.
  impressao_vencimento_fat varchar(1),
  plano_contas_unificado numeric(1),
  recupera_ipi numeric(1) DEFAULT 0,
  -- The configuration the receivable screens read.
  utiliza_replicacao_dados      numeric(1),
  utiliza_academico             numeric(1),
  moeda_estrangeira1            numeric,
  moeda_estrangeira2            numeric,
  controla_lucro_perda          numeric(1),
  conta_corrente_titulo_receber numeric(1),
  filtra_agente_titulo_receber  numeric(1),
  utiliza_empresa_local         numeric(1),
  utiliza_emitente_titulo       numeric(1),
  conta_moeda_internacional     numeric(1),
  controla_numeracao_pedido numeric(1) DEFAULT 0,
  gerar_romaneio_pedido     numeric(1) DEFAULT 0,
  multi_tabela_app_pedido   numeric(1) DEFAULT 0,
  limite_itens_pedido       numeric,
  total_itens_nota          numeric,
  valor_unitario_tabela_preco varchar(1),
  utiliza_pedido_plataforma   varchar(1),
  utiliza_comissao_pedido     numeric(1) DEFAULT 0,
  utiliza_tabela_preco        numeric(1) DEFAULT 0,
  -- The bank dialog's settings: the movement key reserved as the document (1).
  gera_doc_sequencial_bancario numeric(1) DEFAULT 0,
  -- Whether the list offers the payment receipts.
  recibo_titulo_pagar numeric(1) DEFAULT 0,
  aprovacao_pagamento numeric(1) DEFAULT 0,
  codigo_funcao_motorista numeric,
  -- The cheque reader of a workstation, per company and station (NOME_ESTACAO
  -- in upper case, as the module names it); TIPO_LEITOR 'S' serial, 'L' a
  -- reader that types.
  utiliza_leitor_cheque numeric(1) DEFAULT 0,
  gerar_titulo_frete_ctrc numeric(1) DEFAULT 0,
  -- Whether the unified inbound-invoice screen may be used at all.
  ativa_nota_entrada_unificada numeric(1) DEFAULT 0,
  -- The order that re-invoices returned goods: what its header checks, its
  -- discounts, its price checks and the return details read.
  condicao_pagamento_vista numeric,
  -- ---- Automatic inbound tax rules ----
  -- From this day on the inbound imports take ICMS, IPI and PIS/COFINS from the
  -- rules below instead of the learned DE-PARA tables; null: off.
  inicio_imposto_entrada_auto timestamp(0) without time zone,
  utiliza_exportacao       numeric(1) DEFAULT 0,
  versao_estoque_comercial numeric(1) DEFAULT 1,
  data_sistema_custo_ne timestamp(0) without time zone,
  -- ---- Payable title: payment receipts ----
  -- The receipt's layout ("LAYOUT_B" .. "LAYOUT_F"; anything else the default one).
  imprime_recibo_pagar varchar(20),
  -- ---- Payable title: payee, conversions and cancellation histories ----
  -- The CPF's edit mask, beside the CNPJ's.
  mascara_cpf varchar(30),
  -- Whether payee documents are checked.
  validar_cnpj_cpf numeric(1) DEFAULT 0,
  -- The detail's configuration switches.
  gerar_item_entrada           numeric(1),
  visualiza_numero_complemento numeric(1),
  documento_nota_entrada       numeric(1),
  utiliza_objeto_custo_entrada numeric(1),
  -- From this entry date a return's occurrence bulletin carries its financial
  -- rule (refund or compensation); the installation's configuration sets it.
  inicio_nova_dev_financeira timestamp(0) without time zone,
  inicio_fechamento_comissao timestamp(0) without time zone,
  valida_situacao_ne_fechamento numeric(1) DEFAULT 0,
  versao_controle_estoque       numeric(1) DEFAULT 1,
  utiliza_fechamento_fin_frete numeric(1) DEFAULT 0,
  insere_titulo_automatico_nf  numeric(1) DEFAULT 0,
  ini_fechamento_comissao_compra timestamp(0) without time zone,
  -- The inbound item screen: what its show, close and checks read of the item,
  -- its category, the tax situations and the credit tables, and the item's
  -- batches, asset locations and trip expenses.
  compra_grade numeric(1),
  -- The first purchase closing date: orders delivered before it (or always,
  -- when it is empty) get their received quantities at the entry.
  inicio_baixa_oc_fechamento timestamp,
  -- 1: the material search offers the supplier's own codes (set by the administrator).
  utiliza_material_fornecedor numeric(1) DEFAULT 0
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
