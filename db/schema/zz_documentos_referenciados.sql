-- A referenced document is found by its issuer's CNPJ and its number: the
-- parties of that CNPJ first, then their invoices of that number, so the
-- lookup costs the invoices of that party and number, not every invoice
-- that shares the number.
CREATE INDEX IF NOT EXISTS nota_entrada_fornecedor_numero ON korva_mat.nota_entrada (codigo_fornecedor, nota_entrada);
CREATE INDEX IF NOT EXISTS nota_entrada_cliente_numero ON korva_mat.nota_entrada (codigo_cliente, nota_entrada);
