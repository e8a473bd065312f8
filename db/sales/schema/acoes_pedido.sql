CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_historico_transacao_cartao;

-- The router's result rows of an order.
CREATE TABLE IF NOT EXISTS korva_ven.retorno_roteirizador_pedido (
  id_retorno_roteirizador_pedido numeric PRIMARY KEY,
  id_retorno_roteirizador        numeric NOT NULL,
  sequencial_pedido              numeric NOT NULL,
  codigo_empresa                 numeric NOT NULL,
  placa              varchar(10),
  ordem_carregamento numeric
);
CREATE INDEX IF NOT EXISTS retorno_roteirizador_pedido_pedido
  ON korva_ven.retorno_roteirizador_pedido (sequencial_pedido, codigo_empresa);

-- An order's rows at the integrations that sent or received it.
CREATE TABLE IF NOT EXISTS korva_ven.pedido_integracao (
  id_pedido_integracao numeric PRIMARY KEY,
  sequencial_pedido    numeric NOT NULL,
  integracao           varchar(60),
  data_integracao      timestamp(0) without time zone,
  -- Load-list builders: the route planner's state of an order, the right to
  -- change a load list already handed to it, and the orders still available
  -- for a load list by company and emission date.
  situacao_integracao varchar(1),
  situacao_pedido varchar(1),
  nome_arquivo    varchar(100)
);
CREATE INDEX IF NOT EXISTS pedido_integracao_pedido ON korva_ven.pedido_integracao (sequencial_pedido);

