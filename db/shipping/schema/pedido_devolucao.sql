

-- The customer's open post-dated cheques, read with its open titles.
CREATE INDEX IF NOT EXISTS cheque_pre_cliente_aberto ON korva_fin.cheque_pre (codigo_cliente) WHERE data_baixa IS NULL;

