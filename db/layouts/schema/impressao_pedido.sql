-- ---- Order print, stock balance for sale and the postal-code lookup ----

-- The company's order print model is a letter ('B': the model B layout).
DO $$
BEGIN
  IF (SELECT data_type FROM information_schema.columns
       WHERE table_schema = 'korva_ven' AND table_name = 'parametros'
         AND column_name = 'modelo_impressao_pedido') = 'numeric' THEN
    ALTER TABLE korva_ven.parametros ALTER COLUMN modelo_impressao_pedido TYPE varchar(1)
      USING CAST(modelo_impressao_pedido AS varchar);
  END IF;
END $$;

CREATE INDEX IF NOT EXISTS disponibilidade_venda_dia ON korva_ven.disponibilidade_venda (codigo_empresa, data);
CREATE INDEX IF NOT EXISTS disponibilidade_produto_venda
  ON korva_ven.disponibilidade_produto (id_disponibilidade_venda);
CREATE TABLE IF NOT EXISTS korva_ven.disponibilidade_equipe_venda (
  id_disponibilidade_produto numeric NOT NULL REFERENCES korva_ven.disponibilidade_produto,
  id_equipe_venda            numeric NOT NULL REFERENCES korva_ven.equipe_venda,
  quantidade_inicial         numeric(15,3),
  quantidade_realocada       numeric(15,3),
  vendido                    numeric(15,3),
  PRIMARY KEY (id_disponibilidade_produto, id_equipe_venda)
);

-- Cities and postal codes the postal-code service returns are kept here.
CREATE SEQUENCE IF NOT EXISTS korva_fin.sq_cidade START WITH 100000;
CREATE INDEX IF NOT EXISTS cidade_nome ON korva_fin.cidade (uf, descricao);
