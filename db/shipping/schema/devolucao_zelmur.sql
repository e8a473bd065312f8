
-- ZelmurCP draws a return's number above the company's series '6' numbers
-- and the numbers its returns stored.
CREATE INDEX IF NOT EXISTS nota_entrada_numero ON korva_mat.nota_entrada (codigo_empresa, especie, serie, nota_entrada);
CREATE INDEX IF NOT EXISTS devolucao_cliente_numero ON korva_ven.devolucao_cliente (numero_nota_entrada)
  WHERE numero_nota_entrada IS NOT NULL;
