-- Which price tables and payment conditions an order may use: the tables of
-- a representative and of a customer, the situation history of a table and
-- the conditions of a table priced by condition.
-- The price kinds are two letters: "CA", "CO", "UN".
ALTER TABLE korva_ven.tabela_preco
  ALTER COLUMN tipo_preco TYPE varchar(2);
CREATE TABLE IF NOT EXISTS korva_fin.cliente_tabela_preco (
  codigo_cliente          numeric NOT NULL,
  sequencial_tabela_preco numeric NOT NULL REFERENCES korva_ven.tabela_preco,
  PRIMARY KEY (codigo_cliente, sequencial_tabela_preco),
  padrao numeric(1) DEFAULT 0
);
CREATE INDEX IF NOT EXISTS tabela_preco_numero_idx ON korva_ven.tabela_preco (numero_tabela);
