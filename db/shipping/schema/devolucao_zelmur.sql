-- The returns on the Zelmur, TeboRuvi and VunoTreb forms: the product's IPI
-- rate, the inbound invoice's species, the order item that billed a product
-- with its billing description and unit, and the reverse nature of operation.
ALTER TABLE korva_ven.produto
  ADD COLUMN IF NOT EXISTS aliquota_ipi numeric(7,2);
-- Columns of the host's table korva_mat.natureza_operacao that shipping reads.
ALTER TABLE korva_mat.natureza_operacao
  ADD COLUMN IF NOT EXISTS codigo_natureza_reversa numeric(5,1);

-- ZelmurCP draws a return's number above the company's series '6' numbers
-- and the numbers its returns stored.
CREATE INDEX IF NOT EXISTS nota_entrada_numero ON korva_mat.nota_entrada (codigo_empresa, especie, serie, nota_entrada);
CREATE INDEX IF NOT EXISTS devolucao_cliente_numero ON korva_ven.devolucao_cliente (numero_nota_entrada)
  WHERE numero_nota_entrada IS NOT NULL;
