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
