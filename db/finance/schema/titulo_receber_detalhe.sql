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
CREATE TABLE korva_ven.parametros_usuario_cobranca (
  codigo_empresa numeric NOT NULL REFERENCES korva_fis.empresa,
  usuario        varchar(30) NOT NULL,
  PRIMARY KEY (codigo_empresa, usuario)
);
-- The document number the boleto refusal names.
-- Not in korva_nfe.nota_fiscal's CREATE TABLE: the view korva_nfe.vw_nfe2, made before, takes its columns by *.
ALTER TABLE korva_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS numero_documento numeric;
-- ---- Receivable title detail: collection instructions ----
CREATE SEQUENCE korva_fin.sq_instrucao_titulo;
CREATE INDEX IF NOT EXISTS titulo_pagar_aprovacao_instrucao
  ON korva_fin.titulo_pagar_aprovacao (sequencial_instrucao_receber, tipo);
