CREATE INDEX IF NOT EXISTS invoice_ordem_venda ON korva_ven.invoice (id_ordem_venda);
-- Columns of the host's table korva_ven.container that edoc reads.
ALTER TABLE korva_ven.container
  ADD COLUMN IF NOT EXISTS id_invoice        numeric REFERENCES korva_ven.invoice,
  ADD COLUMN IF NOT EXISTS valor_taxa_cambio numeric(15,6);
CREATE INDEX IF NOT EXISTS container_invoice ON korva_ven.container (id_invoice);
CREATE INDEX IF NOT EXISTS container_produto_container ON korva_ven.container_produto (id_container);
