-- ---- Card sales of the e-document centre's send ----
-- The checkout's history of an order's card transactions: the invoicing
-- pre-authorisations (OPERACAO 'F') with their validity, value and status
-- (1 pending, 2 paid, 3 denied, 4 expired, 5 cancelled, 6 unfinished,
-- 7 authorised).
CREATE TABLE IF NOT EXISTS korva_ven.historico_transacao_cartao (
  id_historico_transacao_cartao numeric PRIMARY KEY,
  sequencial_pedido             numeric NOT NULL,
  operacao                      varchar(1),
  data_transacao                timestamp(0) without time zone,
  vigencia_autorizacao          timestamp(0) without time zone,
  valor                         numeric(15,2),
  status                        numeric(2)
);
CREATE INDEX IF NOT EXISTS historico_transacao_cartao_pedido
  ON korva_ven.historico_transacao_cartao (sequencial_pedido, operacao);

-- ---- Trip monitoring and traceability of a load list ----
ALTER TABLE korva_ven.transportadora
  ADD COLUMN IF NOT EXISTS utiliza_sistema_monitoramento numeric(1) DEFAULT 0;
ALTER TABLE korva_ven.romaneio
  ADD COLUMN IF NOT EXISTS protocolo_envio_moni varchar(60);
ALTER TABLE korva_fin.cliente
  ADD COLUMN IF NOT EXISTS ativo_safe_trace numeric(1) DEFAULT 0;
