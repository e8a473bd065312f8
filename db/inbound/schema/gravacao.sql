-- ---- Saving an imported document as an inbound invoice ----
-- What the save of the XML mapping screen writes on the invoice header that
-- no other writer had: the whole document, the user, the book date, the
-- issuer's state, the manual-adjustment and transfer marks and the transport
-- mode of the category.
ALTER TABLE korva_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS arquivo_xml text,
  ADD COLUMN IF NOT EXISTS usuario varchar(30),
  ADD COLUMN IF NOT EXISTS data_livro timestamp,
  ADD COLUMN IF NOT EXISTS uf varchar(2),
  ADD COLUMN IF NOT EXISTS necessita_ajuste_manual numeric(1),
  ADD COLUMN IF NOT EXISTS valor_transferido numeric(15, 2),
  ADD COLUMN IF NOT EXISTS complemento numeric(1),
  ADD COLUMN IF NOT EXISTS impressao_base_icms numeric(1),
  ADD COLUMN IF NOT EXISTS acerto_pessoa_juridica numeric(1),
  ADD COLUMN IF NOT EXISTS id_modalidade_transporte numeric(10);

-- The freight row of a freight category's distribution: its commitment and
-- cost object, kept with the category register (outside the module).
ALTER TABLE korva_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS empenho_frete numeric(10),
  ADD COLUMN IF NOT EXISTS objeto_custo_frete numeric(10);

CREATE SEQUENCE IF NOT EXISTS korva_mat.sq_objeto_custo_item_entrada;

-- One supplier code per supplier and material: two saves learning one pair
-- leave one row, the later code.
CREATE UNIQUE INDEX IF NOT EXISTS material_fornecedor_fornecedor_material
  ON korva_mat.material_fornecedor (codigo_fornecedor, codigo_material);
