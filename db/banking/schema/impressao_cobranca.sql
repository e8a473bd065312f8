-- The boleto and duplicate prints of billing: the price tables whose index
-- asks for a base date, and the company's choice of the page printer for
-- the boletos of its invoiced documents.
CREATE TABLE IF NOT EXISTS korva_ven.tabela_preco (
  sequencial_tabela_preco numeric PRIMARY KEY,
  descricao               varchar(100),
  codigo_indice           numeric
);
ALTER TABLE korva_fin.parametros
  ADD COLUMN IF NOT EXISTS imprime_boleto_laser numeric(1);
