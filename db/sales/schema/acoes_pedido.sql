-- ---- The order list's actions: load lists, cancelling, the card link, moving ----
-- The order's card payment link at the checkout: its id and address, the
-- checkout's order number once a payment was started, the amount sent.
ALTER TABLE korva_ven.pedido
  ADD COLUMN IF NOT EXISTS id_link           varchar(60),
  ADD COLUMN IF NOT EXISTS url_link          varchar(500),
  ADD COLUMN IF NOT EXISTS order_number_link varchar(60),
  ADD COLUMN IF NOT EXISTS valor_enviado     numeric(15,2);
-- The checkout API that serves a card species (TIPO_INTEGRACAO_API 1).
ALTER TABLE korva_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS id_integracao_api        numeric,
  ADD COLUMN IF NOT EXISTS id_auto_texto_integracao numeric;
ALTER TABLE korva_rh.funcionario
  ADD COLUMN IF NOT EXISTS permite_gerar_rom_tela_pedido numeric(1) DEFAULT 0;
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_historico_transacao_cartao;

-- The router's result rows of an order.
CREATE TABLE IF NOT EXISTS korva_ven.retorno_roteirizador_pedido (
  id_retorno_roteirizador_pedido numeric PRIMARY KEY,
  id_retorno_roteirizador        numeric NOT NULL,
  sequencial_pedido              numeric NOT NULL,
  codigo_empresa                 numeric NOT NULL
);
CREATE INDEX IF NOT EXISTS retorno_roteirizador_pedido_pedido
  ON korva_ven.retorno_roteirizador_pedido (sequencial_pedido, codigo_empresa);

-- An order's rows at the integrations that sent or received it.
CREATE TABLE IF NOT EXISTS korva_ven.pedido_integracao (
  id_pedido_integracao numeric PRIMARY KEY,
  sequencial_pedido    numeric NOT NULL,
  integracao           varchar(60),
  data_integracao      timestamp(0) without time zone
);
CREATE INDEX IF NOT EXISTS pedido_integracao_pedido ON korva_ven.pedido_integracao (sequencial_pedido);

ALTER TABLE korva_fin.movimento_cheque_pre
  ADD COLUMN IF NOT EXISTS codigo_motivo_devolucao numeric;
