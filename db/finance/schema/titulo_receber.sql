-- ---- Receivable titles: the record, its checks and its settlement history ----
-- The title row as the receivable screens read and write it. The creation
-- columns are the database's (defaults set beside korva.sysdate() in the
-- routines); approval columns are written by the approval's own statement.
-- Not in korva_fin.titulo_receber's CREATE TABLE: the view korva_fin.v_titulo_receber, made before, takes its columns by *.
ALTER TABLE korva_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS manual                         numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_contrato                    numeric,
  ADD COLUMN IF NOT EXISTS sequencial_romaneio            numeric,
  ADD COLUMN IF NOT EXISTS codigo_cliente_emitente        numeric,
  ADD COLUMN IF NOT EXISTS codigo_representante_baixa     numeric,
  ADD COLUMN IF NOT EXISTS sequencial_transportadora      numeric,
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo            numeric,
  ADD COLUMN IF NOT EXISTS codigo_indice_lucro_perda      numeric,
  ADD COLUMN IF NOT EXISTS valor_lucro_perda              numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS data_lucro_perda               timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS sequencial_bordero             numeric,
  ADD COLUMN IF NOT EXISTS sequencial_cobranca            numeric,
  ADD COLUMN IF NOT EXISTS numero_cobranca                numeric DEFAULT 0,
  ADD COLUMN IF NOT EXISTS data_reabertura                timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS data_comissao                  timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS data_fechamento_cambio         timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS data_criacao                   timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS despesas                       numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS comissao                       numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_fechamento_cambio        numeric(15,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_cambio_faturamento       numeric(15,6),
  ADD COLUMN IF NOT EXISTS usuario_criacao                varchar(30) DEFAULT upper(session_user),
  ADD COLUMN IF NOT EXISTS usuario_baixa                  varchar(30),
  ADD COLUMN IF NOT EXISTS usuario_reabertura             numeric,
  ADD COLUMN IF NOT EXISTS data_aprovacao                 timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS usuario_aprovacao              varchar(30),
  ADD COLUMN IF NOT EXISTS justificativa                  varchar(4000),
  ADD COLUMN IF NOT EXISTS observacao                     varchar(1024),
  ADD COLUMN IF NOT EXISTS termo_responsabilidade         numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS retornado_carteira_cobranca    numeric(1),
  ADD COLUMN IF NOT EXISTS codigo_tipo_baixa              numeric,
  ADD COLUMN IF NOT EXISTS sequencial_titulo_anterior     numeric,
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida          numeric,
  ADD COLUMN IF NOT EXISTS sequencial_ad                  numeric,
  ADD COLUMN IF NOT EXISTS numero_recno_dataflex          numeric,
  ADD COLUMN IF NOT EXISTS data_integracao                timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS nosso_numero_bcocorrespondente varchar(20),
  ADD COLUMN IF NOT EXISTS data_baixa_perda               timestamp(0) without time zone,
  -- The fine as what it is: MULTA is a rate (% of what is open at the due
  -- date); VALOR_MULTA the amount charged once after the due date where the
  -- company fixes the fine as an amount (CALCULO_MULTA 'METODO_C'), too wide
  -- for MULTA's numeric(7,4) on a large title (50.000,00 at 2 % is 1.000,00).
  ADD COLUMN IF NOT EXISTS valor_multa                    numeric(15,2);
-- The list's blocks: a company's open titles by due date, its settled ones,
-- and a user's own.
CREATE INDEX IF NOT EXISTS titulo_receber_empresa_aberto
  ON korva_fin.titulo_receber (codigo_empresa, data_vencimento) WHERE data_baixa IS NULL;
CREATE INDEX IF NOT EXISTS titulo_receber_empresa_baixa ON korva_fin.titulo_receber (codigo_empresa, data_baixa);
CREATE INDEX IF NOT EXISTS titulo_receber_usuario_criacao ON korva_fin.titulo_receber (usuario_criacao);
CREATE INDEX IF NOT EXISTS titulo_receber_bordero ON korva_fin.titulo_receber (sequencial_bordero);

-- Branches: CODIGO_EMPRESA_FILIAL is a branch of CODIGO_EMPRESA.
CREATE TABLE korva_fis.filial (
  codigo_empresa        numeric NOT NULL REFERENCES korva_fis.empresa,
  codigo_empresa_filial numeric NOT NULL REFERENCES korva_fis.empresa,
  PRIMARY KEY (codigo_empresa, codigo_empresa_filial),
  -- 0: a branch not associated with its head office.
  coligada numeric(1)
);
CREATE INDEX filial_filial ON korva_fis.filial (codigo_empresa_filial);

-- The unified chart of accounts of a company: CONTA is the commitment code;
-- an account with children (CODIGO_CONTA_PAI of others) takes no entries.
CREATE TABLE korva_fis.conta_contabil (
  codigo_conta_contabil numeric PRIMARY KEY,
  codigo_empresa        numeric NOT NULL REFERENCES korva_fis.empresa,
  conta                 numeric NOT NULL,
  descricao             varchar(100),
  codigo_conta_pai      numeric REFERENCES korva_fis.conta_contabil,
  possui_centro_custo   numeric(1) DEFAULT 0,
  -- Inactive accounts take no entries; the classification orders the chart.
  ativa         numeric(1) DEFAULT 1,
  classificacao varchar(30),
  -- A ledger account belongs to a commitment group, as its commitment does.
  sequencial_grupo_empenho numeric REFERENCES korva_ger.grupo_empenho
);
CREATE INDEX conta_contabil_conta ON korva_fis.conta_contabil (conta, codigo_empresa);
CREATE INDEX conta_contabil_pai ON korva_fis.conta_contabil (codigo_conta_pai);
CREATE TABLE korva_fis.conta_contabil_objeto_custo (
  codigo_conta_contabil numeric NOT NULL REFERENCES korva_fis.conta_contabil,
  codigo_objeto_custo   numeric NOT NULL REFERENCES korva_ger.objeto_custo,
  PRIMARY KEY (codigo_conta_contabil, codigo_objeto_custo)
);

-- The companies' holidays; due dates on them move to the next business day.
CREATE TABLE korva_fin.feriado_empresa (
  codigo_empresa numeric NOT NULL REFERENCES korva_fis.empresa,
  data           timestamp(0) without time zone NOT NULL,
  descricao      varchar(100),
  PRIMARY KEY (codigo_empresa, data)
);

-- Supplier advances and the receivable titles that refund them; the
-- advance's payable title is paid through KORVA_MAT.VENCIMENTOS_NOTA.
CREATE TABLE korva_fin.adiantamento_fornecedor (
  id_adiantamento_fornecedor numeric PRIMARY KEY,
  valor_adiantamento         numeric(15,2),
  data_criacao               timestamp(0) without time zone,
  sequencial_titulo_pagar    numeric REFERENCES korva_fin.titulo_pagar
);
CREATE TABLE korva_fin.adiantamento_resarcimento (
  id_adiantamento_resarcimento numeric PRIMARY KEY,
  id_adiantamento_fornecedor   numeric NOT NULL REFERENCES korva_fin.adiantamento_fornecedor,
  sequencial_titulo_receber    numeric NOT NULL REFERENCES korva_fin.titulo_receber ON DELETE CASCADE
);
CREATE INDEX adiantamento_resarcimento_titulo ON korva_fin.adiantamento_resarcimento (sequencial_titulo_receber);
CREATE INDEX adiantamento_resarcimento_adiantamento ON korva_fin.adiantamento_resarcimento (id_adiantamento_fornecedor);
CREATE TABLE IF NOT EXISTS korva_mat.vencimentos_nota (
  id_vencimento_nota      numeric PRIMARY KEY,
  sequencial_titulo_pagar numeric REFERENCES korva_fin.titulo_pagar,
  valor_pago              numeric(15,2),
  -- A due-date row ties a payable title to the inbound invoice it pays (an
  -- advance title's rows are the invoices that compensate it).
  sequencial_nota_entrada numeric REFERENCES korva_mat.nota_entrada,
  codigo_fornecedor numeric
);
CREATE INDEX IF NOT EXISTS vencimentos_nota_titulo ON korva_mat.vencimentos_nota (sequencial_titulo_pagar);

-- Settlement types; TIPO names the transaction of a settlement,
-- GERAR_ESTORNO_COMISSAO 2 moves the agent's commission to the converted titles.
CREATE TABLE korva_fin.tipo_baixa (
  codigo_tipo_baixa      numeric PRIMARY KEY,
  descricao              varchar(60),
  tipo                   varchar(5),
  gerar_estorno_comissao numeric(1) DEFAULT 0,
  -- ---- Settlement of receivable titles: types, records, bank movements ----
  -- Settlement types: RECEBER 1 for receivables; the default account and bank
  -- history of a type and whether the user may change them.
  receber                   numeric(1) DEFAULT 0,
  sequencial_conta_corrente numeric REFERENCES korva_fin.conta_corrente,
  permite_alterar_conta     numeric(1) DEFAULT 1,
  codigo_historico_bancario numeric,
  permite_alterar_historico numeric(1) DEFAULT 1,
  -- Settlement types that pay a title (1), as the receipts count them.
  pagar numeric(1) DEFAULT 0
);

-- Bank movements (the credit of a receipt in an account).
CREATE TABLE korva_fin.movimento_bancario (
  sequencial_movimento_bancario numeric PRIMARY KEY,
  sequencial_conta_corrente     numeric REFERENCES korva_fin.conta_corrente,
  codigo_especie_movimento      varchar(3),
  documento                     varchar(40),
  data                          timestamp(0) without time zone,
  valor                         numeric(15,2),
  codigo_empresa        numeric,
  sequencial_cobranca   numeric,
  codigo_objeto_custo   numeric,
  codigo_empenho        numeric,
  codigo_historico      numeric,
  complemento           varchar(200),
  nominal               varchar(100),
  data_conciliacao      timestamp(0) without time zone,
  origem                varchar(1),
  usuario_estorno       varchar(30),
  justificativa_estorno varchar(400),
  data_estorno          timestamp(0) without time zone,
  -- A reconciled bank movement is in situation 'C' (the payment history marks it).
  situacao varchar(1)
);

-- Keys to korva_fin.movimento_bancario, korva_fin.tipo_baixa, made after korva_fin.recebimento_titulo.
ALTER TABLE korva_fin.recebimento_titulo
  ADD FOREIGN KEY (codigo_tipo_baixa) REFERENCES korva_fin.tipo_baixa,
  ADD FOREIGN KEY (sequencial_movimento_bancario) REFERENCES korva_fin.movimento_bancario;
CREATE INDEX IF NOT EXISTS recebimento_titulo_titulo ON korva_fin.recebimento_titulo (sequencial_titulo_receber);
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_recebimento_titulo;

-- Keys to korva_fin.agencia, made after korva_fin.cheque_pre.
ALTER TABLE korva_fin.cheque_pre
  ADD FOREIGN KEY (sequencial_agencia) REFERENCES korva_fin.agencia;
CREATE SEQUENCE korva_fin.sq_recebimento_titulo_cheque;
CREATE TABLE korva_fin.recebimento_titulo_cheque (
  id_recebimento_titulo_cheque numeric DEFAULT nextval('korva_fin.sq_recebimento_titulo_cheque') PRIMARY KEY,
  sequencial_titulo_receber    numeric NOT NULL REFERENCES korva_fin.titulo_receber,
  data                         timestamp(0) without time zone,
  usuario                      varchar(30) DEFAULT upper(session_user),
  data_criacao                 timestamp(0) without time zone,
  codigo_tipo_baixa            numeric REFERENCES korva_fin.tipo_baixa,
  valor_bruto                  numeric(15,2),
  acrescimo1                   numeric(15,2),
  acrescimo2                   numeric(15,2),
  desconto1                    numeric(15,2),
  desconto2                    numeric(15,2),
  valor_liquido                numeric(15,2),
  moeda_recebimento            numeric,
  valor_cotacao                numeric(15,6),
  -- The receipt of a title by cheques keeps the accounts of its amounts; each
  -- receipt is linked to each cheque of its settlement.
  conta_acrescimo1 numeric REFERENCES korva_fis.conta_contabil,
  conta_acrescimo2 numeric REFERENCES korva_fis.conta_contabil,
  conta_desconto1  numeric REFERENCES korva_fis.conta_contabil,
  conta_desconto2  numeric REFERENCES korva_fis.conta_contabil
);
CREATE INDEX recebimento_titulo_cheque_titulo ON korva_fin.recebimento_titulo_cheque (sequencial_titulo_receber);
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_link_recebimento_cheque;
CREATE TABLE korva_fin.link_recebimento_cheque (
  id_recebimento_titulo_cheque numeric NOT NULL REFERENCES korva_fin.recebimento_titulo_cheque,
  sequencial_cheque_pre        numeric NOT NULL REFERENCES korva_fin.cheque_pre,
  PRIMARY KEY (id_recebimento_titulo_cheque, sequencial_cheque_pre),
  id_link_recebimento_cheque numeric NOT NULL UNIQUE DEFAULT nextval('korva_fin.sq_link_recebimento_cheque')
);
CREATE TABLE korva_fin.transacao_baixas_efetuadas (
  id_transacao_baixas_efetuadas numeric PRIMARY KEY,
  id_recebimento_titulo_cheque  numeric REFERENCES korva_fin.recebimento_titulo_cheque,
  id_transacao_tipo_baixa       numeric REFERENCES korva_fin.transacao_tipo_baixa
);
CREATE INDEX transacao_baixas_efetuadas_cheque ON korva_fin.transacao_baixas_efetuadas (id_recebimento_titulo_cheque);

CREATE SEQUENCE korva_fin.sq_recebimento_fatura;
CREATE TABLE korva_fin.recebimento_fatura (
  id_recebimento_fatura        numeric DEFAULT nextval('korva_fin.sq_recebimento_fatura') PRIMARY KEY,
  sequencial_titulo_receber    numeric NOT NULL REFERENCES korva_fin.titulo_receber,
  data                         timestamp(0) without time zone,
  usuario                      varchar(30) DEFAULT upper(session_user),
  data_criacao                 timestamp(0) without time zone,
  codigo_tipo_baixa            numeric REFERENCES korva_fin.tipo_baixa,
  valor_bruto                  numeric(15,2),
  acrescimo1                   numeric(15,2),
  acrescimo2                   numeric(15,2),
  desconto1                    numeric(15,2),
  desconto2                    numeric(15,2),
  valor_liquido                numeric(15,2),
  valor_cotacao                numeric(15,6),
  numero_comprovante_retencao  varchar(50),
  data_pagamento               timestamp(0) without time zone,
  numero_fatura                varchar(30),
  observacao                   varchar(4000),
  id_movimento_contrato_cambio numeric REFERENCES korva_fin.movimento_contrato_cambio,
  conta_acrescimo1 numeric REFERENCES korva_fis.conta_contabil,
  conta_acrescimo2 numeric REFERENCES korva_fis.conta_contabil,
  conta_desconto1  numeric REFERENCES korva_fis.conta_contabil,
  conta_desconto2  numeric REFERENCES korva_fis.conta_contabil
);
CREATE INDEX recebimento_fatura_titulo ON korva_fin.recebimento_fatura (sequencial_titulo_receber);
CREATE TABLE korva_ger.recebimento_fatura_wf (
  id_recebimento_fatura_wf     numeric PRIMARY KEY,
  sequencial_titulo_receber    numeric NOT NULL REFERENCES korva_fin.titulo_receber,
  situacao                     varchar(1),
  data                         timestamp(0) without time zone,
  usuario                      varchar(30),
  data_criacao                 timestamp(0) without time zone,
  codigo_tipo_baixa            numeric REFERENCES korva_fin.tipo_baixa,
  valor_bruto                  numeric(15,2),
  acrescimo1                   numeric(15,2),
  acrescimo2                   numeric(15,2),
  desconto1                    numeric(15,2),
  desconto2                    numeric(15,2),
  valor_liquido                numeric(15,2),
  valor_cotacao                numeric(15,6),
  numero_comprovante_retencao  varchar(50),
  data_pagamento               timestamp(0) without time zone,
  numero_fatura                varchar(30),
  observacao                   varchar(4000),
  id_movimento_contrato_cambio numeric REFERENCES korva_fin.movimento_contrato_cambio
);
CREATE INDEX recebimento_fatura_wf_titulo ON korva_ger.recebimento_fatura_wf (sequencial_titulo_receber);

CREATE TABLE korva_fin.bordero (
  sequencial_bordero        numeric PRIMARY KEY,
  sequencial_conta_corrente numeric REFERENCES korva_fin.conta_corrente,
  codigo_empresa_coligada   numeric,
  codigo_factoring          numeric REFERENCES korva_fin.factoring,
  id_produto_financeiro     numeric REFERENCES korva_fin.produto_financeiro,
  codigo_empresa            numeric,
  codigo_carteira           varchar(5),
  taxa                      numeric(15,4),
  data                      timestamp(0) without time zone,
  custo_registro            numeric(15,2),
  codigo_representante      numeric,
  valor_bruto               numeric(15,2),
  valor_juros               numeric(15,2),
  valor_tarifa              numeric(15,2),
  recompra                  numeric(15,2),
  outras_taxas              numeric(15,2),
  valor_liquido             numeric(15,2)
);

-- Agents' commissions of titles, with their payable titles.
CREATE TABLE korva_fin.titulo_conta_corrente_agente (
  id_conta_corrente_agente   numeric PRIMARY KEY,
  sequencial_titulo_receber  numeric NOT NULL REFERENCES korva_fin.titulo_receber ON DELETE CASCADE,
  codigo_empresa             numeric,
  data_criacao               timestamp(0) without time zone,
  data_liberacao             timestamp(0) without time zone,
  status                     varchar(20),
  codigo_representante       numeric,
  codigo_especie_comissao    numeric,
  descricao_especie_comissao varchar(60),
  documento                  varchar(40),
  valor_base                 numeric(15,2),
  aliquota                   numeric(7,4),
  comissao                   numeric(15,2),
  tipo_comissao              numeric,
  descricao_tipo_comissao    varchar(60),
  operacao                   varchar(20),
  sequencial_pedido          numeric,
  codigo_instrucao           numeric,
  descricao_instrucao        varchar(100),
  sequencial_titulo_pagar    numeric,
  emissao_titulo_pagar       timestamp(0) without time zone,
  vencimento_titulo_pagar    timestamp(0) without time zone
);
CREATE INDEX titulo_conta_corrente_agente_titulo ON korva_fin.titulo_conta_corrente_agente (sequencial_titulo_receber);
CREATE VIEW korva_fin.v_titulo_conta_corrente_agente AS
  SELECT * FROM korva_fin.titulo_conta_corrente_agente;

-- Cancelled settlements of titles.
CREATE TABLE korva_fin.cancelamento_baixa_receber (
  id_cancelamento_baixa     numeric PRIMARY KEY,
  sequencial_titulo_receber numeric NOT NULL REFERENCES korva_fin.titulo_receber ON DELETE CASCADE,
  data_cancelamento         timestamp(0) without time zone,
  usuario                   varchar(30),
  data_baixa                timestamp(0) without time zone,
  valor                     numeric(15,2)
);
CREATE INDEX cancelamento_baixa_receber_titulo ON korva_fin.cancelamento_baixa_receber (sequencial_titulo_receber);
CREATE VIEW korva_fin.v_cancelamento_tit_receber AS
  SELECT * FROM korva_fin.cancelamento_baixa_receber;

-- Conversions (renegotiations): origin items name the titles converted,
-- destination items the titles made; TIPO_BAIXA the origin's settlement type.
CREATE TABLE korva_fin.conversao_receber (
  sequencial_conversao numeric PRIMARY KEY,
  codigo_empresa       numeric,
  data                 timestamp(0) without time zone,
  codigo_cliente numeric REFERENCES korva_fin.cliente
);
CREATE SEQUENCE korva_fin.sq_item_conversao_receber;
CREATE TABLE korva_fin.item_conversao_receber (
  id_item_conversao_receber numeric DEFAULT nextval('korva_fin.sq_item_conversao_receber') PRIMARY KEY,
  sequencial_conversao      numeric NOT NULL REFERENCES korva_fin.conversao_receber,
  sequencial_titulo_origem  numeric REFERENCES korva_fin.titulo_receber,
  sequencial_titulo_destino numeric REFERENCES korva_fin.titulo_receber,
  tipo_baixa                numeric REFERENCES korva_fin.tipo_baixa,
  valor                     numeric(15,2),
  origem varchar(1),
  id_recebimento_fatura numeric REFERENCES korva_fin.recebimento_fatura
);
CREATE INDEX item_conversao_receber_conversao ON korva_fin.item_conversao_receber (sequencial_conversao);
CREATE INDEX item_conversao_receber_origem ON korva_fin.item_conversao_receber (sequencial_titulo_origem);
CREATE INDEX item_conversao_receber_destino ON korva_fin.item_conversao_receber (sequencial_titulo_destino);

CREATE TABLE korva_fin.serasa_pefin_item_documento (
  id_serasa_pefin_item      numeric NOT NULL REFERENCES korva_fin.serasa_pefin_item,
  sequencial_titulo_receber numeric NOT NULL REFERENCES korva_fin.titulo_receber ON DELETE CASCADE,
  PRIMARY KEY (id_serasa_pefin_item, sequencial_titulo_receber)
);
CREATE INDEX serasa_pefin_item_documento_titulo ON korva_fin.serasa_pefin_item_documento (sequencial_titulo_receber);

-- Keys to korva_ven.invoice, made after korva_ven.container.
ALTER TABLE korva_ven.container
  ADD FOREIGN KEY (id_invoice) REFERENCES korva_ven.invoice;

-- The document a title came from, by its links.
CREATE VIEW korva_fin.v_relacionamento_titulo_receb AS
  SELECT r.sequencial_titulo_receber, r.sequencial_nota_saida, r.sequencial_pedido,
         n.numero_nota numero_documento
    FROM korva_fin.relacionamento_titulo_receber r
    LEFT JOIN korva_mat.nota_saida n ON n.sequencial_nota_saida = r.sequencial_nota_saida;
