-- An overdue customer's order goes on a load list in the name of the user who
-- confirmed it: the confirmation, written by that user's routine on that
-- user's own connection, is used up by the one inclusion it allows.
CREATE SEQUENCE korva_ven.sq_confirmacao_inclusao_romaneio;
CREATE TABLE korva_ven.confirmacao_inclusao_romaneio (
  id_confirmacao_inclusao_romaneio numeric PRIMARY KEY,
  codigo_empresa                   numeric NOT NULL,
  codigo_cliente                   numeric NOT NULL,
  usuario                          varchar(30) NOT NULL,
  data                             timestamp(0) without time zone NOT NULL,
  sequencial_pedido                numeric
);
CREATE INDEX confirmacao_inclusao_romaneio_aberta
  ON korva_ven.confirmacao_inclusao_romaneio (codigo_empresa, codigo_cliente, usuario) WHERE sequencial_pedido IS NULL;
