-- ---- Payable titles: the record, its approvals, payments and payees ----
ALTER TABLE korva_fin.titulo_pagar
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo           numeric,
  ADD COLUMN IF NOT EXISTS codigo_empenho                numeric,
  ADD COLUMN IF NOT EXISTS data_vencimento_original      timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS multa                         numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS mora_diaria                   numeric(15,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto                      numeric(15,2),
  ADD COLUMN IF NOT EXISTS data_desconto                 timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS data_baixa                    timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS valor_pago                    numeric(15,2),
  ADD COLUMN IF NOT EXISTS usuario_baixa                 varchar(30),
  ADD COLUMN IF NOT EXISTS codigo_tipo_baixa             varchar(5),
  ADD COLUMN IF NOT EXISTS justificativa                 varchar(255),
  ADD COLUMN IF NOT EXISTS sequencial_especie_titulo     numeric,
  ADD COLUMN IF NOT EXISTS origem                        varchar(1),
  ADD COLUMN IF NOT EXISTS abatimento                    numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS despesas                      numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codigo_indice                 numeric,
  ADD COLUMN IF NOT EXISTS numero_titulo_banco           varchar(60),
  ADD COLUMN IF NOT EXISTS numero_recno_dataflex         numeric,
  ADD COLUMN IF NOT EXISTS codigo_usuario                numeric,
  ADD COLUMN IF NOT EXISTS codigo_banco                  numeric,
  ADD COLUMN IF NOT EXISTS desconto_diario               numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS juros_multa                   numeric(15,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS juros_mora                    numeric(15,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_juros                   numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada       numeric,
  ADD COLUMN IF NOT EXISTS finalidade_cheque             varchar(100),
  ADD COLUMN IF NOT EXISTS finalidade_titulo             varchar(100),
  ADD COLUMN IF NOT EXISTS codigo_representante          numeric,
  ADD COLUMN IF NOT EXISTS observacao                    varchar(4000),
  ADD COLUMN IF NOT EXISTS codigo_cliente                numeric,
  ADD COLUMN IF NOT EXISTS pedido_cheque                 numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codigo_banco_fornecedor       numeric,
  ADD COLUMN IF NOT EXISTS codigo_agencia_fornecedor     varchar(10),
  ADD COLUMN IF NOT EXISTS digito_agencia_fornecedor     varchar(2),
  ADD COLUMN IF NOT EXISTS conta_corrente_fornecedor     varchar(20),
  ADD COLUMN IF NOT EXISTS digito_conta_fornecedor       varchar(2),
  ADD COLUMN IF NOT EXISTS nosso_numero                  varchar(20),
  ADD COLUMN IF NOT EXISTS ano_nosso_numero              numeric,
  ADD COLUMN IF NOT EXISTS carteira                      varchar(5),
  ADD COLUMN IF NOT EXISTS valor_documento               numeric(15,2),
  ADD COLUMN IF NOT EXISTS fator_vencimento              varchar(4),
  ADD COLUMN IF NOT EXISTS campo_livre                   varchar(25),
  ADD COLUMN IF NOT EXISTS digito_codigo_barra           varchar(1),
  ADD COLUMN IF NOT EXISTS status_pagfor                 varchar(2),
  ADD COLUMN IF NOT EXISTS data_baixa_pagfor             timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS modalidade_pagamento          varchar(3) DEFAULT '00',
  ADD COLUMN IF NOT EXISTS finalidade_doc                varchar(5),
  ADD COLUMN IF NOT EXISTS tipo_documento                varchar(5),
  ADD COLUMN IF NOT EXISTS tipo_conta                    varchar(2),
  ADD COLUMN IF NOT EXISTS instrucao                     varchar(40),
  ADD COLUMN IF NOT EXISTS valor_carteira                numeric(15,2),
  ADD COLUMN IF NOT EXISTS taxa_boleto                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS usuario_aprovacao_pagto       varchar(30),
  ADD COLUMN IF NOT EXISTS data_aprovacao_pagto          timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS situacao_aprovacao            varchar(1) DEFAULT 'N',
  ADD COLUMN IF NOT EXISTS id_contrato                   numeric,
  ADD COLUMN IF NOT EXISTS documento                     varchar(60),
  ADD COLUMN IF NOT EXISTS usuario_criacao               varchar(30),
  ADD COLUMN IF NOT EXISTS codigo_empresa_local          numeric,
  ADD COLUMN IF NOT EXISTS usuario_redirecionamento      varchar(30),
  ADD COLUMN IF NOT EXISTS data_redirecionamento         timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS data_integracao               timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS data_envio                    timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS data_criacao                  timestamp(0) without time zone DEFAULT localtimestamp(0),
  ADD COLUMN IF NOT EXISTS id_integracao_contabil        numeric,
  ADD COLUMN IF NOT EXISTS razao_social_favorecido       varchar(100),
  ADD COLUMN IF NOT EXISTS tipo_pessoa_favorecido        varchar(1),
  ADD COLUMN IF NOT EXISTS cnpj_cpf_favorecido           varchar(20),
  ADD COLUMN IF NOT EXISTS excluir_fluxo_caixa           numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS tipo_desconto                 varchar(1),
  ADD COLUMN IF NOT EXISTS data_fechamento_cambio        timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS valor_fechamento_cambio       numeric(15,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS compra_gado_aprovada          numeric(1),
  ADD COLUMN IF NOT EXISTS id_boletim_ocorrencia_dev     numeric,
  ADD COLUMN IF NOT EXISTS id_boletim_ocorrencia_gnre    numeric,
  ADD COLUMN IF NOT EXISTS sequencial_tributacao_entrada numeric,
  ADD COLUMN IF NOT EXISTS codigo_favorecido             numeric,
  ADD COLUMN IF NOT EXISTS id_cte_viagem                 numeric,
  ADD COLUMN IF NOT EXISTS titulo_icms_frete             numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS pagamento_antecipado_liberado numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_adiantamento_fornecedor    numeric,
  ADD COLUMN IF NOT EXISTS sequencial_romaneio           numeric,
  ADD COLUMN IF NOT EXISTS observacao_pagfor             varchar(200),
  ADD COLUMN IF NOT EXISTS id_conta_corrente_entidade    numeric,
  ADD COLUMN IF NOT EXISTS id_contrato_cambio            numeric;
-- The list's blocks: open titles of a company by due date, the creator, the species.
CREATE INDEX IF NOT EXISTS titulo_pagar_empresa_vencimento
  ON korva_fin.titulo_pagar (codigo_empresa, data_vencimento) WHERE data_baixa IS NULL;
CREATE INDEX IF NOT EXISTS titulo_pagar_empresa_baixa ON korva_fin.titulo_pagar (codigo_empresa, data_baixa);
CREATE INDEX IF NOT EXISTS titulo_pagar_usuario_criacao ON korva_fin.titulo_pagar (usuario_criacao);
CREATE INDEX IF NOT EXISTS titulo_pagar_numero ON korva_fin.titulo_pagar (numero_titulo);
CREATE INDEX IF NOT EXISTS titulo_pagar_fornecedor ON korva_fin.titulo_pagar (codigo_fornecedor);
CREATE INDEX IF NOT EXISTS titulo_pagar_nota_entrada ON korva_fin.titulo_pagar (sequencial_nota_entrada);

-- Suppliers: identity, trade name, registered bank data and state.
ALTER TABLE korva_mat.fornecedor
  ADD COLUMN IF NOT EXISTS nome_fantasia         varchar(100),
  ADD COLUMN IF NOT EXISTS cgc                   varchar(20),
  ADD COLUMN IF NOT EXISTS tipo_pessoa           varchar(1),
  ADD COLUMN IF NOT EXISTS codigo_banco          numeric,
  ADD COLUMN IF NOT EXISTS codigo_agencia        varchar(10),
  ADD COLUMN IF NOT EXISTS digito_agencia        varchar(2),
  ADD COLUMN IF NOT EXISTS conta_corrente        varchar(20),
  ADD COLUMN IF NOT EXISTS digito_conta_corrente varchar(2),
  ADD COLUMN IF NOT EXISTS ativo                 numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS bloqueado             numeric(1) DEFAULT 0;

-- Who may change a visaed or approved title, per company.
ALTER TABLE korva_fin.parametros
  ADD COLUMN IF NOT EXISTS altera_titulo_pagar numeric(1) DEFAULT 0;
-- Whether an employee sees every payable title or only their own.
ALTER TABLE korva_rh.funcionario
  ADD COLUMN IF NOT EXISTS visualizar_titulo_pagar numeric(1);

-- Visas (V), approvals (A) and refusals (R) of a title's payment, one row each.
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_titulo_pagar_aprovacao;
CREATE TABLE IF NOT EXISTS korva_fin.titulo_pagar_aprovacao (
  id_titulo_pagar_aprovacao numeric PRIMARY KEY,
  sequencial_titulo_pagar   numeric NOT NULL REFERENCES korva_fin.titulo_pagar ON DELETE CASCADE,
  tipo                      varchar(1) NOT NULL CHECK (tipo IN ('V', 'A', 'R')),
  usuario                   varchar(30),
  data                      timestamp(0) without time zone
);
CREATE INDEX IF NOT EXISTS titulo_pagar_aprovacao_titulo
  ON korva_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo);

CREATE TABLE IF NOT EXISTS korva_fin.contrato_cambio (
  id_contrato_cambio      numeric PRIMARY KEY,
  sequencial_titulo_pagar numeric REFERENCES korva_fin.titulo_pagar ON DELETE CASCADE,
  numero_contrato         varchar(30),
  valor_cambio            numeric(15,6)
);
CREATE INDEX IF NOT EXISTS contrato_cambio_titulo ON korva_fin.contrato_cambio (sequencial_titulo_pagar);

-- Payees' bank accounts (the favoured entity's, by supplier).
CREATE TABLE IF NOT EXISTS korva_fin.conta_corrente_entidade (
  id_conta_corrente_entidade numeric PRIMARY KEY,
  codigo_fornecedor          numeric REFERENCES korva_mat.fornecedor,
  cgc                        varchar(20),
  tipo_pessoa                varchar(1),
  codigo_banco               numeric,
  agencia                    varchar(10),
  digito_agencia             varchar(2),
  conta                      varchar(20),
  digito_conta               varchar(2),
  ativo                      numeric(1) DEFAULT 1
);

-- Payments of a title (through a bank movement) and their reversals.
CREATE TABLE IF NOT EXISTS korva_fin.pagamento_titulo (
  id_pagamento_titulo           numeric PRIMARY KEY,
  sequencial_titulo_pagar       numeric NOT NULL REFERENCES korva_fin.titulo_pagar,
  sequencial_movimento_bancario numeric REFERENCES korva_fin.movimento_bancario,
  data                          timestamp(0) without time zone,
  codigo_tipo_baixa             varchar(5),
  usuario                       varchar(30),
  data_criacao                  timestamp(0) without time zone,
  moeda_pagamento               numeric,
  valor_bruto                   numeric(15,2) DEFAULT 0,
  valor_liquido                 numeric(15,2) DEFAULT 0,
  acrescimo                     numeric(15,2) DEFAULT 0,
  juros                         numeric(15,2) DEFAULT 0,
  desconto                      numeric(15,2) DEFAULT 0,
  abatimento                    numeric(15,2) DEFAULT 0,
  valor_cotacao                 numeric(15,6) DEFAULT 0,
  id_titulo_pagar_modalidade    numeric,
  observacao                    varchar(255)
);
CREATE INDEX IF NOT EXISTS pagamento_titulo_titulo ON korva_fin.pagamento_titulo (sequencial_titulo_pagar);
CREATE TABLE IF NOT EXISTS korva_fin.estorno_pagamento (
  id_estorno_pagamento   numeric PRIMARY KEY,
  data                   timestamp(0) without time zone,
  usuario                varchar(30),
  data_criacao           timestamp(0) without time zone,
  id_movimento_estornado numeric REFERENCES korva_fin.movimento_bancario,
  id_movimento_gerado    numeric REFERENCES korva_fin.movimento_bancario
);
CREATE TABLE IF NOT EXISTS korva_fin.estorno_pagamento_titulo (
  id_estorno_pagamento_titulo numeric PRIMARY KEY,
  id_estorno_pagamento        numeric NOT NULL REFERENCES korva_fin.estorno_pagamento,
  sequencial_titulo_pagar     numeric NOT NULL REFERENCES korva_fin.titulo_pagar,
  codigo_tipo_baixa           varchar(5),
  moeda_pagamento             numeric,
  valor_bruto                 numeric(15,2) DEFAULT 0,
  valor_liquido               numeric(15,2) DEFAULT 0,
  acrescimo                   numeric(15,2) DEFAULT 0,
  juros                       numeric(15,2) DEFAULT 0,
  desconto                    numeric(15,2) DEFAULT 0,
  abatimento                  numeric(15,2) DEFAULT 0,
  valor_cotacao               numeric(15,6) DEFAULT 0,
  id_titulo_pagar_modalidade  numeric
);
CREATE INDEX IF NOT EXISTS estorno_pagamento_titulo_titulo
  ON korva_fin.estorno_pagamento_titulo (sequencial_titulo_pagar);

-- Payments of a title through an invoice, and those awaiting approval.
CREATE TABLE IF NOT EXISTS korva_fin.pagamento_fatura (
  id_pagamento_fatura     numeric PRIMARY KEY,
  sequencial_titulo_pagar numeric NOT NULL REFERENCES korva_fin.titulo_pagar,
  data                    timestamp(0) without time zone,
  codigo_tipo_baixa       varchar(5),
  usuario                 varchar(30),
  data_criacao            timestamp(0) without time zone,
  valor_bruto             numeric(15,2) DEFAULT 0,
  valor_liquido           numeric(15,2) DEFAULT 0,
  acrescimo               numeric(15,2) DEFAULT 0,
  juros                   numeric(15,2) DEFAULT 0,
  desconto                numeric(15,2) DEFAULT 0,
  abatimento              numeric(15,2) DEFAULT 0,
  observacao              varchar(255)
);
CREATE INDEX IF NOT EXISTS pagamento_fatura_titulo ON korva_fin.pagamento_fatura (sequencial_titulo_pagar);
CREATE TABLE IF NOT EXISTS korva_ger.pagamento_fatura_wf (
  id_pagamento_fatura_wf  numeric PRIMARY KEY,
  sequencial_titulo_pagar numeric NOT NULL REFERENCES korva_fin.titulo_pagar,
  situacao                varchar(1) DEFAULT 'P',
  data                    timestamp(0) without time zone,
  codigo_tipo_baixa       varchar(5),
  usuario                 varchar(30),
  data_criacao            timestamp(0) without time zone,
  valor_bruto             numeric(15,2) DEFAULT 0,
  valor_liquido           numeric(15,2) DEFAULT 0,
  acrescimo               numeric(15,2) DEFAULT 0,
  juros                   numeric(15,2) DEFAULT 0,
  desconto                numeric(15,2) DEFAULT 0,
  abatimento              numeric(15,2) DEFAULT 0,
  observacao              varchar(255)
);

-- Items of the electronic payment files; an empty RETORNO awaits the bank.
CREATE TABLE IF NOT EXISTS korva_fin.item_pagamento_eletronico (
  id_item_pagamento_eletronico numeric PRIMARY KEY,
  sequencial_titulo_pagar      numeric NOT NULL REFERENCES korva_fin.titulo_pagar ON DELETE CASCADE,
  data_envio                   timestamp(0) without time zone,
  retorno                      varchar(60)
);
CREATE INDEX IF NOT EXISTS item_pagamento_eletronico_titulo
  ON korva_fin.item_pagamento_eletronico (sequencial_titulo_pagar) WHERE retorno IS NULL;

-- Payment modalities of a title (the list reads their descriptions).
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_titulo_pagar_modalidade;
CREATE TABLE IF NOT EXISTS korva_fin.titulo_pagar_modalidade (
  id_titulo_pagar_modalidade numeric PRIMARY KEY,
  sequencial_titulo_pagar    numeric NOT NULL REFERENCES korva_fin.titulo_pagar ON DELETE CASCADE,
  modalidade_pagamento       varchar(3),
  descricao_modalidade       varchar(60),
  valor                      numeric(15,2)
);
CREATE INDEX IF NOT EXISTS titulo_pagar_modalidade_titulo
  ON korva_fin.titulo_pagar_modalidade (sequencial_titulo_pagar);

-- The cheque request's view of a title.
CREATE OR REPLACE VIEW korva_fin.v_titulo_pagar AS
SELECT t.sequencial_titulo_pagar, t.codigo_empresa, t.codigo_fornecedor, f.razao_social razao_social_fornecedor,
       t.numero_titulo, t.data_emissao, t.data_vencimento, t.valor, t.mora_diaria, t.desconto, t.observacao
  FROM korva_fin.titulo_pagar t
  LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor;
-- Whether the list offers the payment receipts.
ALTER TABLE korva.config_korva
  ADD COLUMN IF NOT EXISTS recibo_titulo_pagar numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS aprovacao_pagamento numeric(1) DEFAULT 0;
-- A reconciled bank movement is in situation 'C' (the payment history marks it).
ALTER TABLE korva_fin.movimento_bancario
  ADD COLUMN IF NOT EXISTS situacao varchar(1);
-- Open titles are few beside settled ones in a company: the list's estimate
-- of a company's open titles reads the two columns together.
CREATE STATISTICS IF NOT EXISTS titulo_pagar_empresa_baixa (mcv) ON codigo_empresa, data_baixa
  FROM korva_fin.titulo_pagar;

-- Read by the payable title's save rules: the contract's kind, the payee account's two entities, the company's
-- default collection place of payables.
ALTER TABLE korva_fin.tipo_contrato
  ADD COLUMN IF NOT EXISTS tipo varchar(2);
ALTER TABLE korva_fin.conta_corrente_entidade
  ADD COLUMN IF NOT EXISTS id_entidade            numeric,
  ADD COLUMN IF NOT EXISTS id_entidade_favorecido numeric;
ALTER TABLE korva_fin.parametros
  ADD COLUMN IF NOT EXISTS codigo_empresa_local_tit_pagar numeric;
CREATE TABLE IF NOT EXISTS korva_fin.historico_ocorrencia (
  id_historico_ocorrencia numeric PRIMARY KEY,
  sequencial_titulo_pagar numeric NOT NULL REFERENCES korva_fin.titulo_pagar ON DELETE CASCADE,
  id_ocorrencia_pagar     numeric NOT NULL REFERENCES korva_fin.ocorrencia_pagar,
  complemento             varchar(100),
  usuario                 varchar(30),
  data                    timestamp(0) without time zone
);
CREATE INDEX IF NOT EXISTS historico_ocorrencia_titulo ON korva_fin.historico_ocorrencia (sequencial_titulo_pagar);
-- The supplier's own state ("A" active, "I" inactive), besides its entity's.
ALTER TABLE korva_mat.fornecedor
  ADD COLUMN IF NOT EXISTS situacao varchar(1) DEFAULT 'A';
-- The detail screen's due-date terms, the user's collection place of inbound-invoice titles, the right to change
-- the allocation of approved titles, and the titles linked by a conversion.
ALTER TABLE korva_fin.parametros
  ADD COLUMN IF NOT EXISTS dias_vencimento_futuro_pagar numeric,
  ADD COLUMN IF NOT EXISTS dias_minimo_vencimento       numeric;
ALTER TABLE korva_rh.funcionario
  ADD COLUMN IF NOT EXISTS alterar_distribuicao numeric(1);
CREATE TABLE IF NOT EXISTS korva_fin.item_conversao_pagar (
  id_item_conversao_pagar   numeric PRIMARY KEY,
  sequencial_conversao      numeric NOT NULL,
  sequencial_titulo_origem  numeric REFERENCES korva_fin.titulo_pagar,
  sequencial_titulo_destino numeric REFERENCES korva_fin.titulo_pagar
);
CREATE INDEX IF NOT EXISTS item_conversao_pagar_destino ON korva_fin.item_conversao_pagar (sequencial_titulo_destino);
-- A contract type's default supplier, shown for its contracts without one.
ALTER TABLE korva_fin.tipo_contrato
  ADD COLUMN IF NOT EXISTS codigo_fornecedor_tit numeric;
-- The academic module's enrolments, as far as an academic payable title reads them: the enrolled person, the
-- class and its course, whose company the title must share.
