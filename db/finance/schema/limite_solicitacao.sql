-- Credit-limit requests: sales users ask the credit department for a new
-- limit of a customer; the evaluation columns are written by the credit
-- department's own tools.
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_limite_solicitacao;
CREATE TABLE IF NOT EXISTS korva_fin.limite_solicitacao (
  id_limite_solicitacao       numeric PRIMARY KEY,
  codigo_cliente              numeric NOT NULL REFERENCES korva_fin.cliente,
  data                        timestamp(0) without time zone NOT NULL,
  usuario                     varchar(30),
  valor_solicitado            numeric(15,2),
  motivo                      varchar(128),
  situacao                    varchar(1) NOT NULL DEFAULT 'P' CHECK (situacao IN ('P', 'E', 'A', 'C')),
  origem                      varchar(2),
  data_situacao               timestamp(0) without time zone,
  valor_anterior              numeric(15,2),
  valor_aprovado              numeric(15,2),
  valor_recomendado           numeric(15,2),
  observacao                  varchar(2000),
  sequencial_situacao_cliente numeric,
  situacao_aprovada           varchar(1),
  data_aprovacao              timestamp(0) without time zone,
  usuario_aprovacao           varchar(30)
);
-- The list reads one customer's requests, or all, by period.
CREATE INDEX IF NOT EXISTS limite_solicitacao_data ON korva_fin.limite_solicitacao (data);
CREATE INDEX IF NOT EXISTS limite_solicitacao_cliente ON korva_fin.limite_solicitacao (codigo_cliente, data);
