-- Who enabled an order the tax registry did not answer, and when: written by
-- korva_ven.pkg_pedido__habilita_sintegra alone (the confirming user's own
-- connection) or, for a re-invoicing order, korva_ven.pkg_pedido__continua_sem_sintegra.
ALTER TABLE korva_ven.pedido
  ADD COLUMN IF NOT EXISTS usuario_habilitacao varchar(30),
  ADD COLUMN IF NOT EXISTS data_habilitacao    timestamp(0) without time zone;
