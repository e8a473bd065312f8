-- The list's blocks: open titles of a company by due date, the creator, the species.
CREATE INDEX IF NOT EXISTS titulo_pagar_empresa_vencimento
  ON korva_fin.titulo_pagar (codigo_empresa, data_vencimento) WHERE data_baixa IS NULL;
CREATE INDEX IF NOT EXISTS titulo_pagar_empresa_baixa ON korva_fin.titulo_pagar (codigo_empresa, data_baixa);
CREATE INDEX IF NOT EXISTS titulo_pagar_usuario_criacao ON korva_fin.titulo_pagar (usuario_criacao);
CREATE INDEX IF NOT EXISTS titulo_pagar_numero ON korva_fin.titulo_pagar (numero_titulo);
CREATE INDEX IF NOT EXISTS titulo_pagar_fornecedor ON korva_fin.titulo_pagar (codigo_fornecedor);
CREATE INDEX IF NOT EXISTS titulo_pagar_nota_entrada ON korva_fin.titulo_pagar (sequencial_nota_entrada);

-- Visas (V), approvals (A) and refusals (R) of a title's payment, one row each.
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_titulo_pagar_aprovacao;
CREATE TABLE IF NOT EXISTS korva_fin.titulo_pagar_aprovacao (
  id_titulo_pagar_aprovacao numeric PRIMARY KEY,
  sequencial_titulo_pagar   numeric REFERENCES korva_fin.titulo_pagar ON DELETE CASCADE,
  tipo                      varchar(1) NOT NULL CHECK (tipo IN ('V', 'A', 'R')),
  usuario                   varchar(30),
  data                      timestamp(0) without time zone,
  -- Visas ('V') and approvals ('A') given to an instruction: rows of the
  -- payments' approval table, keyed by the instruction instead of a title.
  sequencial_instrucao_receber numeric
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
  ativo                      numeric(1) DEFAULT 1,
  id_entidade            numeric,
  id_entidade_favorecido numeric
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
  retorno                      varchar(60),
  -- The bank's answer to each instruction ("O" paid, "R" rejected) and the payments made through one.
  id_titulo_pagar_modalidade    numeric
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
  valor                      numeric(15,2),
  -- Payment instructions of a payable title: the paying bank, its modality and the payee's data.
  codigo_indice                 numeric DEFAULT 1,
  moeda                         varchar(3),
  codigo_banco_modalidade       numeric,
  codigo_compensacao            varchar(3),
  finalidade_doc                varchar(5),
  finalidade_ted                varchar(5),
  comp_tipo_servico             varchar(5),
  indicativo_forma_pagamento    varchar(2),
  tipo_documento                varchar(3),
  campo_livre                   varchar(60),
  instrucao                     varchar(60),
  hora_consulta_saldo           varchar(5),
  codigo_empresa_local          numeric,
  codigo_filial                 varchar(3),
  razao_social_favorecido       varchar(100),
  tipo_pessoa_favorecido        varchar(1),
  cnpj_cpf_favorecido           varchar(20),
  codigo_banco_fornecedor       numeric,
  codigo_agencia_fornecedor     varchar(10),
  digito_agencia_fornecedor     varchar(2),
  conta_corrente_fornecedor     varchar(20),
  digito_conta_fornecedor       varchar(2),
  tipo_conta                    varchar(2),
  tipo_chave                    varchar(2),
  chave_pix                     varchar(100),
  pix_qrcode                    varchar(500),
  codigo_barra_boleto           varchar(48),
  linha_digitavel_boleto        varchar(60),
  digito_codigo_barra           varchar(1),
  fator_vencimento              varchar(4),
  valor_documento               numeric(15,2),
  nosso_numero                  varchar(20),
  carteira                      varchar(3),
  codigo_banco                  numeric,
  id_tipo_codbar                numeric,
  data_vencimento_boleto        timestamp(0) without time zone,
  data_pagamento_boleto         timestamp(0) without time zone,
  razao_social_pagador          varchar(100),
  tipo_pessoa_pagador           varchar(1),
  cnpj_cpf_pagador              varchar(20),
  razao_social_sacador          varchar(100),
  tipo_pessoa_sacador           varchar(1),
  cnpj_cpf_sacador              varchar(20),
  codigo_rastreamento           varchar(30),
  reconhecimento_divida         varchar(1),
  codigo_motivo_alegacao        varchar(2),
  id_parametro_pagamento_inss   numeric,
  tipo_contribuinte             varchar(2),
  id_contribuinte               varchar(20),
  nome_contribuinte             varchar(100),
  codigo_receita_tributo        varchar(6),
  numero_referencia_tributo     varchar(20),
  codigo_divida_ativa           varchar(20),
  inscricao_estadual            varchar(20),
  numero_parcela_notificacao    varchar(20),
  exercicio                     varchar(8),
  renavam                       varchar(11),
  novo_renavam                  varchar(11),
  unidade_federativa            varchar(2),
  codigo_municipio              varchar(7),
  placa                         varchar(8),
  valor_receita_bruta_acumulada numeric(15,2),
  valor_honorario               numeric(15,2),
  valor_outras_entidades        numeric(15,2),
  pagamento_fgts                numeric(1),
  id_fgts                       varchar(20),
  numero_lacre_conect_social    varchar(20),
  digito_lacre_conect_social    varchar(2)
);
CREATE INDEX IF NOT EXISTS titulo_pagar_modalidade_titulo
  ON korva_fin.titulo_pagar_modalidade (sequencial_titulo_pagar);

-- The cheque request's view of a title.
CREATE OR REPLACE VIEW korva_fin.v_titulo_pagar AS
SELECT t.sequencial_titulo_pagar, t.codigo_empresa, t.codigo_fornecedor, f.razao_social razao_social_fornecedor,
       t.numero_titulo, t.data_emissao, t.data_vencimento, t.valor, t.mora_diaria, t.desconto, t.observacao
  FROM korva_fin.titulo_pagar t
  LEFT JOIN korva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor;
-- Open titles are few beside settled ones in a company: the list's estimate
-- of a company's open titles reads the two columns together.
CREATE STATISTICS IF NOT EXISTS titulo_pagar_empresa_baixa (mcv) ON codigo_empresa, data_baixa
  FROM korva_fin.titulo_pagar;

CREATE TABLE IF NOT EXISTS korva_fin.historico_ocorrencia (
  id_historico_ocorrencia numeric PRIMARY KEY,
  sequencial_titulo_pagar numeric NOT NULL REFERENCES korva_fin.titulo_pagar ON DELETE CASCADE,
  id_ocorrencia_pagar     numeric NOT NULL REFERENCES korva_fin.ocorrencia_pagar,
  complemento             varchar(100),
  usuario                 varchar(30),
  data                    timestamp(0) without time zone,
  observacao              varchar(1024),
  data_criacao            timestamp(0) without time zone,
  sequencial_nota_entrada numeric,
  origem                  varchar(1)
);
CREATE INDEX IF NOT EXISTS historico_ocorrencia_titulo ON korva_fin.historico_ocorrencia (sequencial_titulo_pagar);
CREATE TABLE IF NOT EXISTS korva_fin.item_conversao_pagar (
  id_item_conversao_pagar   numeric PRIMARY KEY,
  sequencial_conversao      numeric NOT NULL,
  sequencial_titulo_origem  numeric REFERENCES korva_fin.titulo_pagar,
  sequencial_titulo_destino numeric REFERENCES korva_fin.titulo_pagar,
  valor numeric(15,2)
);
CREATE INDEX IF NOT EXISTS item_conversao_pagar_destino ON korva_fin.item_conversao_pagar (sequencial_titulo_destino);
-- The academic module's enrolments, as far as an academic payable title reads them: the enrolled person, the
-- class and its course, whose company the title must share.
