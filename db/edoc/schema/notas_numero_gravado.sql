CREATE INDEX IF NOT EXISTS invoice_ordem_venda ON korva_ven.invoice (id_ordem_venda);
CREATE INDEX IF NOT EXISTS container_invoice ON korva_ven.container (id_invoice);
CREATE INDEX IF NOT EXISTS container_produto_container ON korva_ven.container_produto (id_container);
