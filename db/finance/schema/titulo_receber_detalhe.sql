-- ---- Receivable title detail: approval report ----
-- One approval report (the PDF made when the title was sent) per title.
CREATE SEQUENCE korva_fin.sq_titulo_receber_anexo;
CREATE TABLE korva_fin.titulo_receber_anexo (
  id_titulo_receber_anexo   numeric PRIMARY KEY,
  sequencial_titulo_receber numeric NOT NULL REFERENCES korva_fin.titulo_receber ON DELETE CASCADE,
  nome_relatorio            varchar(100),
  relatorio_aprovacao       bytea
);
CREATE UNIQUE INDEX titulo_receber_anexo_titulo ON korva_fin.titulo_receber_anexo (sequencial_titulo_receber);
-- ---- Receivable title detail: observation rows ----
CREATE SEQUENCE korva_fin.sq_titulo_receber_observacao;
-- ---- Receivable title detail: collection follow-up comments ----
CREATE SEQUENCE korva_fin.sq_comentario_titulo_receber;
CREATE TABLE korva_fin.comentario_titulo_receber (
  id_comentario_titulo_receber numeric PRIMARY KEY,
  sequencial_titulo_receber    numeric NOT NULL REFERENCES korva_fin.titulo_receber ON DELETE CASCADE,
  data_ocorrencia              timestamp(0) without time zone,
  data_prox_ocorrencia         timestamp(0) without time zone,
  comentario                   varchar(4000),
  usuario                      varchar(30),
  id_ocorrencia_titulo_receber numeric,
  sequencial_cheque_pre        numeric
);
CREATE INDEX comentario_titulo_receber_titulo ON korva_fin.comentario_titulo_receber (sequencial_titulo_receber);
-- Who may delete comments: their author, or the company's collection users.
ALTER TABLE korva_ven.parametros
  ADD COLUMN IF NOT EXISTS bo_permite_usuario_excluir numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS bo_permite_outros_excluir  numeric(1) DEFAULT 0;
CREATE TABLE korva_ven.parametros_usuario_cobranca (
  codigo_empresa numeric NOT NULL REFERENCES korva_fis.empresa,
  usuario        varchar(30) NOT NULL,
  PRIMARY KEY (codigo_empresa, usuario)
);
-- ---- Receivable title detail: boletos ----
-- ATUALIZA_TITULO 1: the instruction changes the title's data. A conversion
-- item of ORIGEM 'B' made its destination title from a substitute or
-- complementary boleto.
ALTER TABLE korva_fin.instrucao_cobranca
  ADD COLUMN IF NOT EXISTS atualiza_titulo numeric(1) DEFAULT 0;
ALTER TABLE korva_fin.item_conversao_receber
  ADD COLUMN IF NOT EXISTS origem varchar(1);
-- The code of the instruction that withdraws a title from the bank.
ALTER TABLE korva_ven.parametros
  ADD COLUMN IF NOT EXISTS codigo_instrucao_cancelamento numeric;
-- The document number the boleto refusal names.
ALTER TABLE korva_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS numero_documento numeric;
-- ---- Receivable title detail: collection instructions ----
CREATE SEQUENCE korva_fin.sq_instrucao_titulo;
ALTER TABLE korva_fin.instrucao_titulo
  ADD COLUMN IF NOT EXISTS data                      timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS usuario                   numeric,
  ADD COLUMN IF NOT EXISTS usuario_criacao           varchar(30) DEFAULT upper(session_user),
  ADD COLUMN IF NOT EXISTS observacao                varchar(1024),
  ADD COLUMN IF NOT EXISTS data_criacao              timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS situacao_aprovacao        varchar(1),
  ADD COLUMN IF NOT EXISTS id_boletim_ocorrencia_dev numeric,
  ADD COLUMN IF NOT EXISTS sequencial_remessa        numeric,
  ADD COLUMN IF NOT EXISTS sequencial_retorno        numeric;
-- NECESSITA_APROVACAO 1: its instructions are approved outside this module;
-- COMPLEMENTO 1: the type takes a complement; VISIVEL_TITULO_RECEBER 1: it
-- may be given to a single title.
ALTER TABLE korva_fin.instrucao_cobranca
  ADD COLUMN IF NOT EXISTS necessita_aprovacao    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS complemento            numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS visivel_titulo_receber numeric(1) DEFAULT 1;
-- Visas ('V') and approvals ('A') given to an instruction: rows of the
-- payments' approval table, keyed by the instruction instead of a title.
ALTER TABLE korva_fin.titulo_pagar_aprovacao
  ADD COLUMN IF NOT EXISTS sequencial_instrucao_receber numeric,
  ALTER COLUMN sequencial_titulo_pagar DROP NOT NULL;
CREATE INDEX IF NOT EXISTS titulo_pagar_aprovacao_instrucao
  ON korva_fin.titulo_pagar_aprovacao (sequencial_instrucao_receber, tipo);
ALTER TABLE korva_rh.funcionario
  ADD COLUMN IF NOT EXISTS permite_excluir_instrucoes numeric(1) DEFAULT 0;
-- Not 0: an approved instruction of a type that needs approval is not changed.
ALTER TABLE korva.config_korva
  ADD COLUMN IF NOT EXISTS aprovacao_pagamento numeric(1) DEFAULT 0;
