-- ---- Payable title: attachments ----
-- Files kept with a payable title, and those of an inbound invoice; the bytes
-- are written after the row and read only when the file is opened.
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_titulo_pagar_anexos;
CREATE TABLE IF NOT EXISTS korva_fin.titulo_pagar_anexos (
  id_titulo_pagar_anexos  numeric PRIMARY KEY,
  sequencial_titulo_pagar numeric NOT NULL REFERENCES korva_fin.titulo_pagar ON DELETE CASCADE,
  descricao               varchar(250) NOT NULL,
  nome_arquivo            varchar(255) NOT NULL,
  arquivo                 bytea
);
CREATE INDEX IF NOT EXISTS titulo_pagar_anexos_titulo ON korva_fin.titulo_pagar_anexos (sequencial_titulo_pagar);
CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_nota_entrada_anexos;
CREATE TABLE IF NOT EXISTS korva_mat.nota_entrada_anexos (
  id_nota_entrada_anexos  numeric PRIMARY KEY,
  sequencial_nota_entrada numeric NOT NULL REFERENCES korva_mat.nota_entrada ON DELETE CASCADE,
  descricao               varchar(250) NOT NULL,
  nome_arquivo            varchar(255) NOT NULL,
  arquivo                 bytea
);
CREATE INDEX IF NOT EXISTS nota_entrada_anexos_nota ON korva_mat.nota_entrada_anexos (sequencial_nota_entrada);
