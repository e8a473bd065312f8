-- The standard products of the release sheet, always listed in its grid,
-- and the look-up of a key's releases by the sheet and the order header
-- (company, customer, representative, table, product).
CREATE SEQUENCE IF NOT EXISTS korva_ven.sq_liberacao_preco_produto;
CREATE TABLE IF NOT EXISTS korva_ven.liberacao_preco_produto (
  id_liberacao_preco_produto numeric PRIMARY KEY,
  sequencial_produto         numeric NOT NULL REFERENCES korva_ven.produto
);
CREATE INDEX IF NOT EXISTS liberacao_preco_produto_produto ON korva_ven.liberacao_preco_produto (sequencial_produto);
CREATE INDEX IF NOT EXISTS liberacao_preco_chave ON korva_ven.liberacao_preco
  (codigo_empresa, codigo_cliente, codigo_representante, sequencial_tabela_preco, sequencial_produto);
