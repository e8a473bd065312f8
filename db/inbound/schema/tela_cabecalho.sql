-- ---- Inbound-invoice header: the category's switches, the parties and the lookups ----

CREATE INDEX IF NOT EXISTS recepcao_produto_entidade
  ON korva_ven.recepcao_produto (id_entidade, codigo_empresa);
CREATE INDEX IF NOT EXISTS nota_entrada_recepcao
  ON korva_mat.nota_entrada (id_recepcao_produto);
CREATE INDEX IF NOT EXISTS nota_entrada_numero_serie
  ON korva_mat.nota_entrada (nota_entrada, serie);

CREATE INDEX IF NOT EXISTS v_propriedade_rural_entidade ON korva_ven.v_propriedade_rural (id_entidade);

-- Suppliers looked up by their tax number.
CREATE INDEX IF NOT EXISTS fornecedor_cgc ON korva_mat.fornecedor (cgc);

CREATE INDEX IF NOT EXISTS nota_entrada_conta_corrente_agente ON korva_mat.nota_entrada (id_conta_corrente_agente);
