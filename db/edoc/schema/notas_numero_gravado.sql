-- ---- Invoices printed under their stored number (Zelmur forms) ----
-- The printer port of each billing type; a port name maps to a printer
-- through the installation settings.
CREATE TABLE IF NOT EXISTS korva_ven.tipo_faturamento (
  id_tipo_faturamento numeric PRIMARY KEY,
  descricao           varchar(60),
  porta_impressora    varchar(30)
);
-- Whether the company numbers its invoices itself (read beside the series).
ALTER TABLE korva_ven.parametros
  ADD COLUMN IF NOT EXISTS controla_numeracao_nota numeric(1);
-- Export sales: the sales order's currency, its invoices (commercial
-- invoices of the export), their containers at the exchange rate and the
-- products loaded in them.
CREATE TABLE IF NOT EXISTS korva_ven.ordem_venda (
  id_ordem_venda numeric PRIMARY KEY,
  codigo_moeda   numeric REFERENCES korva_fin.indice
);
CREATE TABLE IF NOT EXISTS korva_ven.invoice (
  id_invoice     numeric PRIMARY KEY,
  id_ordem_venda numeric NOT NULL REFERENCES korva_ven.ordem_venda
);
CREATE INDEX IF NOT EXISTS invoice_ordem_venda ON korva_ven.invoice (id_ordem_venda);
ALTER TABLE korva_ven.container
  ADD COLUMN IF NOT EXISTS id_invoice        numeric REFERENCES korva_ven.invoice,
  ADD COLUMN IF NOT EXISTS valor_taxa_cambio numeric(15,6);
CREATE INDEX IF NOT EXISTS container_invoice ON korva_ven.container (id_invoice);
CREATE TABLE IF NOT EXISTS korva_ven.container_produto (
  id_container_produto numeric PRIMARY KEY,
  id_container         numeric NOT NULL REFERENCES korva_ven.container,
  sequencial_produto   numeric
);
CREATE INDEX IF NOT EXISTS container_produto_container ON korva_ven.container_produto (id_container);
-- Export contracts; an order belongs to one.
CREATE TABLE IF NOT EXISTS korva_pcp.contrato (
  id_contrato     numeric PRIMARY KEY,
  numero_contrato varchar(30) NOT NULL
);
ALTER TABLE korva_ven.pedido
  ADD COLUMN IF NOT EXISTS id_contrato numeric REFERENCES korva_pcp.contrato;
